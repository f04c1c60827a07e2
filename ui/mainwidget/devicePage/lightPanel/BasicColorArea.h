#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QWidget>

class ArrowWidget;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// One colour swatch: an opaque 12 by 12 square of its colour. Tab reaches
// it (a click does not take the focus from the colour fields); Enter or
// Space picks it, the arrow keys move to the next swatch of the strip.
class BasicColorItem : public QLabel
{
    Q_OBJECT
public:
    explicit BasicColorItem(const QColor &colour, QWidget *parent = nullptr);

    void setColor(const QColor &colour);
    QColor color() const { return m_color; }
    // Custom slot 0..8; -1 for a preset swatch.
    void setSlot(int slot);
    int slot() const { return m_slot; }
    // Names the swatch for a screen reader in the language in use.
    void updateName();
    // Picks the colour, as a left click does.
    void pick() { emit itemClickedSignal(m_color); }

signals:
    void itemClickedSignal(QColor colour);
    void sigBasicColorItemMouseRightButtonPress();
    void sigBasicColorItemMouseEnter();
    void sigBasicColorItemMouseLeave();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    int m_slot = -1;
};

// The content of a custom swatch's delete pop-up: one delete button.
class deleteBasicColorItemTool : public QWidget
{
    Q_OBJECT
public:
    explicit deleteBasicColorItemTool(QWidget *parent = nullptr);
    QPushButton *button() const { return m_button; }

signals:
    void sigDeleteBasicColor();

private:
    QPushButton *m_button = nullptr;
};

// The strip of swatches under a colour picker: preset colours and a row of
// custom slots, each holding an "add" button or a custom swatch. The host stores
// the custom colours, fills the slots with addCustomColor and adds or removes
// one when the area asks for it. Type 1 is the lighting panel's layout, type 0
// the mouse DPI page's.
class BasicColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit BasicColorArea(QWidget *parent = nullptr);
    ~BasicColorArea() override;

    // Builds the rows; taken once. Types other than 0 and 1 build nothing.
    void setAreaType(int type);
    int areaType() const { return m_areaType; }
    // Shows a custom swatch in an empty slot. Returns false (and adds nothing)
    // for a slot the layout does not have or one that is already filled.
    bool addCustomColor(int slot, int r, int g, int b);
    // Empties every slot; emits nothing.
    void clearCustomColors();

    // Number of custom slots of the layout (9 for type 1, 5 for type 0, 0 before setAreaType).
    int slotCount() const { return m_addButtons.size(); }
    QPushButton *addButton(int slot) const { return m_addButtons.value(slot); }
    QList<BasicColorItem *> presetItems() const { return m_presetItems; }
    QList<BasicColorItem *> customItems() const { return m_customItems; }
    BasicColorItem *customItem(int slot) const;
    QHBoxLayout *customRow() const { return m_customRow; }
    ArrowWidget *deletePopup() const;
    // Names the swatches and add buttons in the language in use.
    void retranslate();

signals:
    void colorItemSelcSignal(const QColor &colour);
    void sigAddColor(int slot);
    void sigDeleteColor(int slot);

public slots:
    void onAddColor01();
    void onAddColor02();
    void onAddColor03();
    void onAddColor04();
    void onAddColor05();
    void onAddColor06();
    void onAddColor07();
    void onAddColor08();
    void onAddColor09();
    void onBasicColorItemMouseRightButtonPress();
    void onDeleteBasicColor();
    void onBasicColorItemMouseEnter();
    void onBasicColorItemMouseLeave();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QHBoxLayout *newRow();
    void addPresetRow(const QList<QColor> &colours);
    void buildCustomRow(int slotTotal);
    void putAddButtonBack(int slot);
    void closeDeletePopup();

    int m_areaType = 1;
    bool m_built = false;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_customRow = nullptr;
    QList<BasicColorItem *> m_presetItems;
    QList<QPushButton *> m_addButtons;
    QPointer<ArrowWidget> m_deletePopup;
    QPointer<BasicColorItem> m_rightClickedItem;
    QList<BasicColorItem *> m_customItems;
};

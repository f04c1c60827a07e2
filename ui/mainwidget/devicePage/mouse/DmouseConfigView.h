#pragma once

#include "core/commonTypes.h"
#include "platform/log/logCategories.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QWidget>

#include <functional>

namespace Ui {
class DmouseConfigView;
}

class BasicColorArea;
class DDpiConfigListItem;
class QSlider;
class QVBoxLayout;
class SVColorArea;
class xmlInterface;

// The mouse's DPI page: one DDpiConfigListItem row per DPI level of the
// current profile (five levels and the sniper level 6), sliders for the
// edited level's resolution (200 to 5000 in steps of 100, one value or X and
// Y apart), and a colour wheel, red/green/blue edits and swatches for its
// colour. Every change is written to the profile file through the shared
// store (slider and wheel drags when they end) and then signalled; the
// device page reads the table back and sends it to the mouse. The device
// page builds the page once and keeps it; GUI thread only.
class DmouseConfigView : public QWidget
{
    Q_OBJECT
public:
    explicit DmouseConfigView(QWidget *parent = nullptr);
    ~DmouseConfigView() override;

    void setXmlInfo(const char *profilePath, xmlInterface *xml);
    void setProfileIndex(int index) { m_profileIndex = index; }
    // Who saves the level chosen as the one in use (the mouse's model): true
    // when it was saved. Without one the page writes it into the file itself.
    void setLevelSaver(std::function<bool(int level)> save) { m_saveLevel = std::move(save); }
    void setSupportEnableXY(bool enable);
    // On: the level rows are made when the page is shown, not when the
    // levels are read while it is hidden (the device page's DPI tab may
    // never be opened). Until then the DPI button and a profile reload
    // work on the levels as read. Off (the default): made at once.
    void setRowsWhenShown(bool on) { m_rowsWhenShown = on; }
    // Rebuilds the rows and the custom swatches from the profile; the row of
    // the level in use is edited and, with sendLevel, sent
    // (sigDpiConfigChanged). A new language or theme only redraws: nothing
    // is sent or stored.
    void reloadFromProfile(bool sendLevel = true);
    // The mouse's DPI button: the next selected level 1..5 becomes the one in use.
    void switchToNextDpiLevel();
    void retranslate();
    void applyThemeStyle();

    // For the device page and tests.
    int usingIndex() const { return m_usingIndex; }
    int profileIndex() const { return m_profileIndex; }
    // The rows, made now if the page was not shown since the levels were read.
    QList<DDpiConfigListItem *> rows() const { ensureRows(); return m_rows; }
    DDpiConfigListItem *currentItem() const { ensureRows(); return m_currentItem; }
    DDpiConfigListItem *rowOfLevel(int level) const { ensureRows(); return m_rowsByLevel.value(level); }
    Ui::DmouseConfigView *form() const { return ui; }
    SVColorArea *colorWheel() const { return m_wheel; }
    BasicColorArea *swatches() const { return m_swatches; }

signals:
    void sigDpiConfigChanged();
    // Something the user should hear of (a level that could not be saved).
    void sigNotice(const QString &text);

public slots:
    void onDpiConfigItemMouseClicked(int selIndex);
    void onDpiConfigSetToMouse();
    void onDpiConfigHaveChanged();
    void onSetValueX(int valueX);
    void onSetValueY(int valueY);
    void onSliderReleased();
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onColorItemSelcSignal(QColor colour);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);

private slots:
    void on_checkBox_EnableXY_clicked();
    void on_lineEdit_R_textChanged(const QString &text);
    void on_lineEdit_G_textChanged(const QString &text);
    void on_lineEdit_B_textChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void loadDpiRows(bool sendLevel);
    // Makes the rows of the levels read, once after each reading.
    void buildRows();
    void ensureRows() const;
    // The level in use without rows: stored and signalled.
    void setLevelInUse(int level);
    void clearDpiRows();
    void saveDpiItem(DDpiConfigListItem *row);
    void setCurrentColor(const QColor &colour);
    void applyColorEdits();
    void showBoundsLabels();
    // Sets a part's sheet unless it holds that one already.
    static void setSheet(QWidget *part, const QString &sheet);
    void colourEditChanged(const QString &text);
    void showSampleColour(const QColor &colour);
    // A key, page or wheel step of a slider: the level is saved once its value moved.
    void onSliderAction(QSlider *slider, int action);
    // Activates a row as the page's own emission would.
    void chooseLevel(DDpiConfigListItem *row);
    QByteArray profileKey() const { return QByteArray::number(m_profileIndex); }
    // Writes the level in use when the file holds another; false, told,
    // when the file could not be written.
    bool saveLevelInUse(int level);
    bool hasStore() const { return m_store && !m_profilePath.isEmpty(); }

    Ui::DmouseConfigView *ui;
    int m_usingIndex = 0;
    int m_profileIndex = 1;
    SVColorArea *m_wheel = nullptr;
    BasicColorArea *m_swatches = nullptr;
    bool m_wheelPressed = false;
    bool m_saveAfterStep = false;
    int m_baseRed = 0;
    int m_baseGreen = 0;
    int m_baseBlue = 0;
    int m_lastComponent = 0;
    QByteArray m_profilePath;
    xmlInterface *m_store = nullptr;
    std::function<bool(int level)> m_saveLevel;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<dpiItemInfo> m_levels;   // as read, for the rows still to be made
    bool m_rowsPending = false;
    bool m_rowsWhenShown = false;
    QList<DDpiConfigListItem *> m_rows;
    QMap<int, DDpiConfigListItem *> m_rowsByLevel;
    DDpiConfigListItem *m_currentItem = nullptr;
    const int m_dpiStep = 100;
    const int m_sliderMinX = 2;
    const int m_sliderMaxX = 50;
    const int m_sliderMinY = 2;
    const int m_sliderMaxY = 50;
};

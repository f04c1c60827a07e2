#pragma once

#include "core/commonTypes.h"
#include "core/layoutReader.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace Ui {
class DMousePage;
}

class QButtonGroup;
class QPushButton;
class xmlInterface;

// The mouse's button view: the mouse picture and, for each of its eight
// buttons, a leader line from the button to a caption that names the
// function the current profile gives it. A click on a caption selects that
// button and tells the device page, which opens the key-function editing for
// it. Positions come from the model's description (mouseInfo_<model>.config).
// The page sends and writes nothing; the device page creates it when a mouse
// is shown and rewrites the captions whenever the functions change.
class DMousePage : public QWidget
{
    Q_OBJECT
public:
    DMousePage(QString model, QWidget *parent = nullptr);
    // The device page's order of the arguments.
    DMousePage(QWidget *parent, QString model) : DMousePage(model, parent) {}
    ~DMousePage() override;

    void setKeyNameMap(QMap<int, QString> names) { m_keyNameMap = names; }
    void setSoftKeyButtonMap(QMap<int, QString> names) { setKeyNameMap(names); }
    void setXmlInterface(xmlInterface *xml) { m_store = xml; }
    void setProfilePath(const char *profilePath);
    // Reads the model's description and places the captions it names.
    void loadMouseInfo(QString model);
    // 1 when the description allows separate X and Y resolutions.
    int isSupportEnableXY() const { return m_supportEnableXY; }
    int getSupportEnableXY() const { return isSupportEnableXY(); }
    void setDefaultButtonTexts();
    // The caption of the button with that code shows the binding's function
    // (in two lines where one is too long, its line shortened where two
    // need more room; the whole text as tool tip).
    void setButtonAssignInfo(int buttonCode, const keyFunctionInfo &info);
    void setButtonText(int buttonCode, QString text);
    // The button's default caption again; its position, -1 for an unknown code.
    int resetButtonText(int buttonCode);
    void applyThemeStyle();

    // For the device page and tests.
    bool isLoaded() const { return m_loaded; }
    QPushButton *captionButton(int index) const { return m_buttons.value(index); }
    // The caption built for a binding (before elision).
    QString captionFor(const keyFunctionInfo &info) const;
    QRect pictureRect() const;
    const QPixmap &picture() const { return m_picture; }
    int selectedIndex() const { return m_isSelected ? m_selected.Index : -1; }
    QList<mouseButtonLayoutInfo> buttonEntries() const { return m_entries; }
    static QString picturePath(const QString &model);

signals:
    void sigMouseButtonClicked(int selIndex);
    void sigMouseInfoAlreadyLoad();

public slots:
    void onCurMouseIndexChanged(int selIndex);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int positionOf(int buttonCode) const { return m_buttonCodes.indexOf(buttonCode); }
    void placeCaptions();
    QStringList defaultCaptions() const;
    // The caption's tool tip: the caption, and for the right side buttons whose function they share.
    QString toolTipOf(int index, const QString &caption) const;

    Ui::DMousePage *ui;
    QMap<int, QString> m_keyNameMap;
    xmlInterface *m_store = nullptr;
    QByteArray m_profilePath;
    QString m_model;
    QPixmap m_picture;
    const QList<int> m_buttonCodes = {1, 32, 16, 8, 2, 4, 6, 7};
    keyFunctionInfo m_lastAssignment;
    QList<QPushButton *> m_buttons;
    // The page's size that the description's positions are given for.
    static constexpr QSize kDesignSize{700, 210};
    // Where the description's positions start: the page is centred on them.
    int designOffset() const;

    QStringList m_defaultCaptions;
    // The whole caption of each button given a function (by place), cut to
    // its room when placed.
    QMap<int, QString> m_assignedCaptions;
    // Where each button's line ends (the description's end, or nearer its
    // bend for a long caption), in the description's positions.
    QMap<int, int> m_lineEnds;
    // The least length left of a line's level part.
    static constexpr int kLineStub = 20;
    QButtonGroup *m_group = nullptr;
    bool m_loaded = false;
    bool m_isSelected = false;
    QList<mouseButtonLayoutInfo> m_entries;
    QMap<int, mouseButtonLayoutInfo> m_entryByIndex;
    mouseButtonLayoutInfo m_selected;
    int m_captionWidth = 110;
    int m_captionHeight = 20;
    int m_supportEnableXY = 1;
    int m_dotDiameter = 4;
    QFont m_captionFont;
    QColor m_bgColour;
    QColor m_lineColour{160, 160, 160};
    QColor m_dotColour{200, 200, 200};
    QColor m_leftLineColour{160, 160, 160};
    QColor m_leftDotColour{200, 200, 200};
    QColor m_selectedColour{255, 49, 53};
};

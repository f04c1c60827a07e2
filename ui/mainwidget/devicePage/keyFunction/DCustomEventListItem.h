#pragma once

#include "core/commonTypes.h"
#include "ui/mainwidget/devicePage/keyFunction/keyBindingText.h"

#include <QByteArray>
#include <QFont>
#include <QMap>
#include <QString>
#include <QWidget>

namespace Ui {
class DCustomEventListItem;
}

struct themeColorData;

// One chip of the custom-event list: the bound key's name on the left and a
// short description of its function on the right. The chip is as wide as its
// description needs, from its narrowest width up to the room the list gives
// it; a description wider than that room (or a key name wider than its box) is
// cut with an ellipsis, the whole text as tool tip. A press with any mouse button
// selects the key on the device page. Created by DCustomEventWidget; GUI
// thread only.
class DCustomEventListItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKeyWidth = 54;
    static constexpr int kDescriptionWidth = 190;
    // The chip's narrowest width, and what it needs besides its description.
    static constexpr int kNarrowestWidth = 266;
    static constexpr int kHeight = 32;
    static constexpr int kBesideDescription = kNarrowestWidth - kDescriptionWidth;

    explicit DCustomEventListItem(QWidget *parent = nullptr);
    ~DCustomEventListItem() override;

    // The description of a binding (operateType, mode and Value as stored).
    static QString describe(int operateType, int mode, const QByteArray &value, const QMap<int, QString> &keyNames,
                            const QString &profileName);
    // The chips' look, set once on the widget that holds them.
    static QString chipStyleSheet(const themeColorData &t);
    // The font the chips' labels are drawn with.
    static QFont chipFont(const themeColorData &t);

    void setProfileName(QString name) { m_profileName = name; }
    // The name of the macro a macro key plays (empty when unknown).
    void setMacroName(QString name) { m_macroName = name; }
    // Shown in place of the function when the key's macro or profile is gone.
    void setMissingText(QString text) { m_missingText = text; }
    void setKeyFunctionInfo(QMap<int, QString> keyNames, const keyFunctionInfo &binding);
    // The same with the labels' font given (the list passes the theme's).
    void setKeyFunctionInfo(const QMap<int, QString> &keyNames, const keyFunctionInfo &binding, const QFont &font);

    // The widest description the chip may show before cutting it (never
    // less than kDescriptionWidth); the chip fits itself again.
    void setDescriptionRoom(int width);

    int keyCode() const { return m_keyCode; }
    QString keyName() const { return m_keyName; }
    QString keyText() const;
    QString descriptionText() const;
    QString descriptionToolTip() const;
    QString keyToolTip() const;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The text elided to the width with the font; sets m_isElided when cut.
    QString elide(const QFont &font, const QString &text, int width);
    // Shows the description in the room and sizes the chip to it.
    void showDescription();

    Ui::DCustomEventListItem *ui;
    int m_operateType = -1;
    QByteArray m_value;
    QMap<int, QString> m_keyNames;
    bool m_isElided = false;
    int m_keyCode = -1;
    QString m_keyName;
    QString m_profileName;
    QString m_macroName;
    QString m_missingText;
    // What the labels show now, and with which font.
    bool m_hasShown = false;
    QString m_description;
    QFont m_shownFont;
    keyBindingText::description m_said;
    int m_descriptionRoom = kDescriptionWidth;
};

#pragma once

#include "core/commonTypes.h"
#include "model/keyBindingSave.h"
#include "platform/log/logCategories.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class MainHidInterFace;
class QAbstractButton;
class QWidget;
class xmlInterface;
struct themeColorData;

// One key's binding as a key-function page reads it from the profile file.
struct storedBinding
{
    bool exists = false;     // the key has an item in the profile
    int operateType = -1;
    int repeatNum = 1;
    int mode = 1;
    QByteArray value;        // the Value attribute as stored (UTF-8)
    QString keyChar;
};

// What every key-function page keeps and does alike: the key it edits, the
// device and the store the device page hands over, the profile and the two
// files, reading the key's binding and saving a new one. keyFunctionPage, the
// base of every page, holds one by value; GUI thread only.
class keyFunctionFrame
{
public:
    int keyCode = -1;
    QString keyName;
    MainHidInterFace *hid = nullptr;
    xmlInterface *xml = nullptr;
    int profileIndex = 1;
    QByteArray macroFilePath;
    QByteArray profileFilePath;
    int applyImmediately = 0;
    // What a binding of the page's profile is saved with (profile index,
    // binding) to true when the file took it; without one, the page writes
    // its profile file itself.
    std::function<bool(int profileIndex, const keyBindingSave::binding &binding)> saver;

    void setFilePaths(const char *macroFile, const char *profileFile);
    QByteArray profileKey() const { return QByteArray::number(profileIndex); }
    QByteArray keyCodeText() const { return QByteArray::number(keyCode); }
    // A store and a profile file to work on.
    bool hasFiles() const { return xml && !profileFilePath.isEmpty(); }

    // The key's binding in the page's profile; exists is false without one
    // (and without store, file or profile).
    storedBinding readBinding() const;

    // Replaces the key's binding by a new one (the old item removed, the new
    // one appended as the last item of the profile), saved once. True only
    // when the new binding is in the file on disk.
    [[nodiscard]] bool saveBinding(int operateType, int repeatNum, int mode, const QByteArray &value) const;

    // A decimal number at the start of a text (blanks skipped, 0 without digits).
    static int leadingInt(const char *text);
    static int leadingInt(const QByteArray &text) { return leadingInt(text.constData()); }
};

// A page's entry field that takes the keyboard focus when the page is shown.
// Profile loads reach the pages mostly while they are hidden: a hidden field
// given the focus would blink its caret unseen (a timer waking the program
// twice a second) and take the keys typed in the window, so the focus waits
// for the page's next showing. Owned by the page.
class shownFocus : public QObject
{
public:
    shownFocus(QWidget *page, QWidget *field);
    // The focus to the field: now if the page is shown, else when it is next shown.
    void request();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_page;
    QWidget *m_field;
    bool m_pending = false;
};

// The radio buttons of a page by the code each stands for; they are
// auto-exclusive siblings, so at most one is checked.
class codeButtons
{
public:
    void add(int code, QAbstractButton *button) { m_rows.append(qMakePair(code, button)); }
    // The code of the checked button; -1 when none is checked.
    int checkedCode() const;
    // Checks the button of the code; with no button for it none stays checked.
    void check(int code);
    void clear();

private:
    QList<QPair<int, QAbstractButton *>> m_rows;
};

// Style sheets the key-function pages share, filled from the active theme.
namespace keyFunctionStyle {

// The rounded OK/Cancel buttons (radius 8 px) or the square picker button (0 px).
QString buttonFrame(const themeColorData &t, int radius = 8);
// Labels and a line or text edit on the page.
QString labelsAndEdits(const themeColorData &t, const QString &editBackground);
// Labels and radio buttons with the checked indicator of the code pages.
QString labelsAndRadios(const themeColorData &t);
// A combo box with the theme's arrow pictures.
QString comboBox(const themeColorData &t);
// The page's frames without the panel border of the platform style.
QString plainFrames(const QStringList &names);
// The thin scroll bar of the text edits and lists.
QString thinScrollBar(const QString &pageColour);

} // namespace keyFunctionStyle

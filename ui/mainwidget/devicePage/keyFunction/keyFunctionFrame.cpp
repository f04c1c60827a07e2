/*
 * Carries what every key-function page shares. keyFunctionFrame holds the key, the store and the
 * file paths; it reads the key's binding through xmlInterface and saves a new one through the
 * page's saver or keyBindingSave::write. codeButtons pairs a page's radio buttons with their codes
 * and moves the check between them. keyFunctionStyle builds style sheets from the theme's colour
 * and font texts, and shownFocus holds a field's focus back until its page is shown.
 */
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionFrame.h"

#include "core/commonTypes.h"
#include "core/themeColorText.h"
#include "core/themeColorData.h"
#include "core/xmlInterface.h"
#include "platform/log/logCategories.h"

#include <QAbstractButton>
#include <QEvent>
#include <QWidget>
#include <QFile>

#include <cstdlib>
#include <memory>

void keyFunctionFrame::setFilePaths(const char *macroFile, const char *profileFile)
{
    // A null pointer becomes an empty path. An empty profile path makes hasFiles() false, so
    // readBinding then returns no binding and saveBinding fails.
    macroFilePath = QByteArray(macroFile ? macroFile : "");
    profileFilePath = QByteArray(profileFile ? profileFile : "");
}

int keyFunctionFrame::leadingInt(const char *text)
{
    if (!text)
        return 0;
    // strtol skips leading blanks and stops at the first non-digit: "12ab" gives 12 and "ab" gives
    // 0. A value beyond int's range is clamped to INT_MAX or INT_MIN.
    const long n = std::strtol(text, nullptr, 10);
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return int(n);
}

storedBinding keyFunctionFrame::readBinding() const
{
    storedBinding out;
    if (!hasFiles() || keyCode == -1)
        return out;
    auto info = std::make_unique<keyFunctionInfo>();
    // The key code is preset to "-1": a key code still reading -1 after the read is taken as no
    // item for this key in the profile.
    qstrncpy(info->keyCode, "-1", sizeof info->keyCode);
    xml->readKeyBinding(profileFilePath.constData(), profileKey().constData(), keyCodeText().constData(), info.get());
    if (leadingInt(info->keyCode) == -1)
        return out;
    out.exists = true;
    // The fields are stored as text; a field without leading digits reads as 0.
    out.operateType = leadingInt(info->operateType);
    out.repeatNum = leadingInt(info->repeatNum);
    out.mode = leadingInt(info->mode);
    out.value = QByteArray(info->Value);
    out.keyChar = QString::fromUtf8(info->keyChar);
    return out;
}

bool keyFunctionFrame::saveBinding(int operateType, int repeatNum, int mode, const QByteArray &value) const
{
    if (!hasFiles()) {
        qCWarning(lcUi) << "no profile file to save the key function in";
        return false;
    }
    keyBindingSave::binding b;
    b.keyCode = keyCode;
    b.keyName = keyName;
    b.operateType = operateType;
    b.repeatNum = repeatNum;
    b.mode = mode;
    b.value = value;
    // A saver handed over by the device page takes precedence; without one, the binding is written
    // to the page's own profile file.
    return saver ? saver(profileIndex, b) : keyBindingSave::write(xml, profileFilePath, profileIndex, b);
}

int codeButtons::checkedCode() const
{
    // Rows are walked in the order they were added, so the first checked one wins.
    for (const auto &row : m_rows)
        if (row.second->isChecked())
            return row.first;
    return -1;
}

void codeButtons::check(int code)
{
    // Clearing first means a code with no button leaves no button checked, rather than the
    // previous one.
    clear();
    for (const auto &row : m_rows)
        if (row.first == code) {
            row.second->setChecked(true);
            return;
        }
}

void codeButtons::clear()
{
    for (const auto &row : m_rows) {
        if (!row.second->isChecked())
            continue;
        // An auto-exclusive button cannot be unchecked on its own.
        const bool exclusive = row.second->autoExclusive();
        // Exclusivity is off only while unchecking; restoring it keeps the group exclusive for the
        // user's next click.
        row.second->setAutoExclusive(false);
        row.second->setChecked(false);
        row.second->setAutoExclusive(exclusive);
    }
}

namespace keyFunctionStyle {

QString buttonFrame(const themeColorData &t, int radius)
{
    // The first arg fills %1 to %6 in order and the second fills %7. So radius 8 gives
    // "border-radius: 8px", and 0 gives square corners.
    return QStringLiteral("QPushButton{border-radius: %7px; border: 1px solid rgb(%1); background-color: rgb(%2); "
                          "color: rgb(%4); font: bold 10pt \"%6\"; padding: 0px 6px;}"
                          "QPushButton:hover{background-color: rgba(%3, 130); border: 1px solid rgb(%5);}"
                          "QPushButton:pressed{color: rgb(%5); background-color: rgb(%3); border: 1px solid rgb(%5);}"
                          "QPushButton:focus{border: 2px solid rgb(%5);}")
        .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, themeColorText::rgb(t.DeviceControlHoverColor),
             t.TextDefaultColor, t.TextCheckedColor, t.TextFont)
        .arg(radius);
}

QString labelsAndEdits(const themeColorData &t, const QString &editBackground)
{
    // %5 is the default text colour passed through themeColorText::rgb, shown at alpha 110 inside
    // rgba() for a disabled line edit.
    return QStringLiteral("QLabel{color: rgb(%2); font: bold 10pt \"%4\";}"
                          "QLineEdit, QTextEdit{color: rgb(%2); font: bold 10pt \"%4\"; background-color: rgb(%1); "
                          "border: 1px solid rgb(%2);}"
                          "QLineEdit:hover, QTextEdit:hover{border: 1px solid rgb(%3);}"
                          "QLineEdit:focus, QTextEdit:focus{border: 1px solid rgb(%3);}"
                          "QLineEdit:disabled{color: rgba(%5, 110);}")
        .arg(editBackground, t.TextDefaultColor, t.TextCheckedColor, t.TextFont,
             themeColorText::rgb(t.TextDefaultColor));
}

QString labelsAndRadios(const themeColorData &t)
{
    return QStringLiteral("QLabel, QRadioButton{color: rgb(%1); font: bold 10pt \"%3\";}"
                          "QRadioButton:checked{color: rgb(%2);}"
                          "QRadioButton::indicator:checked{background-color: rgb(%2); border-radius: 6px; "
                          "border: 2px solid white;}")
        .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
}

QString comboBox(const themeColorData &t)
{
    return QStringLiteral("QComboBox{background-color: rgb(%1); padding-left: 5px; border: 1px solid rgb(%2); "
                          "font: bold 10pt \"%5\"; color: rgb(%3);}"
                          "QComboBox:hover{border: 1px solid rgb(%4);}"
                          "QComboBox QAbstractItemView::item{height: 40px; left: 10px;}"
                          "QComboBox::down-arrow{border-image: url(:/images/publicIco/comboxDef.png); width: 10px; "
                          "height: 10px;}"
                          "QComboBox::down-arrow:hover{border-image: url(:/images/publicIco/comboxDef.png);}"
                          "QComboBox::down-arrow:on{border-image: url(:/images/publicIco/comboxSel.png); "
                          "selection-background-color: rgb(255, 35, 76);}"
                          "QComboBox::drop-down{width: 20px; padding-right: 3px; background: transparent; "
                          "position: relative; top: 0px; right: 0px;}"
                          "QComboBox QAbstractItemView{outline: 0px; background-color: rgb(%1); color: rgb(%3); "
                          "selection-background-color: rgb(%1); selection-color: rgb(%4);}")
        .arg(t.DeviceControlDefaultColor, t.TextDefaultColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
}

QString plainFrames(const QStringList &names)
{
    // Each name becomes an object-name selector: {"frame", "frame_5"} gives "QFrame#frame,
    // QFrame#frame_5{border: none; background: transparent;}", so only the named frames lose the
    // platform border.
    QStringList selectors;
    for (const QString &name : names)
        selectors << QStringLiteral("QFrame#") + name;
    return selectors.join(QStringLiteral(", ")) + QStringLiteral("{border: none; background: transparent;}");
}

QString thinScrollBar(const QString &pageColour)
{
    return QStringLiteral("QScrollBar:vertical{width: 4px; background: transparent; margin: 3px 0px 3px 0px;}"
                          "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 51); min-height: 20px; "
                          "border-radius: 1px;}"
                          "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 77);}"
                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%1); "
                          "border-radius: 4px;}")
        .arg(pageColour);
}

} // namespace keyFunctionStyle

shownFocus::shownFocus(QWidget *page, QWidget *field)
    : QObject(page), m_page(page), m_field(field)
{
    // Parented to the page, the filter is deleted with it and sees the page's own events.
    page->installEventFilter(this);
}

void shownFocus::request()
{
    // A request made while the page is shown clears a pending one, so an older request cannot move
    // the focus at the next showing.
    m_pending = !m_page->isVisible();
    if (!m_pending)
        m_field->setFocus();
}

bool shownFocus::eventFilter(QObject *watched, QEvent *event)
{
    // The flag is cleared first, so later showings leave the focus where the user put it.
    if (watched == m_page && event->type() == QEvent::Show && m_pending) {
        m_pending = false;
        m_field->setFocus();
    }
    // The base result is returned, so the Show event still reaches the page.
    return QObject::eventFilter(watched, event);
}

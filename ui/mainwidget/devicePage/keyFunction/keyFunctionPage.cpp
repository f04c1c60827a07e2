/*
 * Carries the behaviour the key-function pages share. The setters fill the page's
 * keyFunctionFrame, and save() runs validate, binding, saveBinding, bindingSaved and the signals
 * in that order. keyNamePage adds the title and key-name labels and themes them once
 * setNameWidgets has named them.
 */
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"

#include "core/DDataManager.h"
#include "core/themeColorData.h"

#include <QLabel>

keyFunctionPage::keyFunctionPage(QWidget *parent)
    : QWidget(parent)
{
}

void keyFunctionPage::setInterfaces(MainHidInterFace *hid, xmlInterface *xml)
{
    m_frame.hid = hid;
    m_frame.xml = xml;
}

void keyFunctionPage::setCurrentKey(int keyDec, QString keyCharacter)
{
    m_frame.keyCode = keyDec;
    m_frame.keyName = keyCharacter;
}

void keyFunctionPage::setFilePaths(const char *macroPath, const char *profilePath)
{
    m_frame.setFilePaths(macroPath, profilePath);
}

void keyFunctionPage::setProfileIndex(int index)
{
    m_frame.profileIndex = index;
}

void keyFunctionPage::setApplyImmediately(int applyImmediately)
{
    m_frame.applyImmediately = applyImmediately;
    // With no hidable frame set, only the flag changes.
    if (m_hidableButtons)
        m_hidableButtons->setVisible(applyImmediately != 1);
}

bool keyFunctionPage::validate(QString *error)
{
    if (error)
        error->clear();
    return m_frame.keyCode != -1;
}

void keyFunctionPage::save()
{
    QString error;
    if (!validate(&error)) {
        // An empty error means nothing to say: no signal is emitted and the page stays as it is.
        if (!error.isEmpty())
            emit sigCustomKeyInfoSaveFailed(error);
        return;
    }
    saveAndReport(binding());
}

bool keyFunctionPage::saveAndReport(const storedBinding &binding)
{
    const bool saved = m_frame.saveBinding(binding.operateType, binding.repeatNum, binding.mode, binding.value);
    // bindingSaved runs before the signals, so the page's own state is updated before the device
    // page reacts to the save.
    if (saved)
        bindingSaved();
    reportSave(saved);
    return saved;
}

void keyFunctionPage::reportSave(bool saved)
{
    if (saved) {
        emit sigShoudUpdateKeyboard(m_frame.keyCode);
        emit sigCustomKeyInfoSaveSuccessful();
    } else {
        emit sigCustomKeyInfoSaveFailed(QString());
    }
}

void keyNamePage::setNameWidgets(QLabel *title, QLabel *keyName, QWidget *buttons)
{
    m_title = title;
    m_keyName = keyName;
    m_buttons = buttons;
}

void keyNamePage::setCurrentKey(int keyDec, QString keyCharacter)
{
    keyFunctionPage::setCurrentKey(keyDec, keyCharacter);
    if (m_keyName)
        m_keyName->setText(keyCharacter);
}

void keyNamePage::applyTheme()
{
    // Until setNameWidgets has given all three widgets, the theme is not applied.
    if (!m_title || !m_keyName || !m_buttons)
        return;
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(keyFunctionStyle::plainFrames({QStringLiteral("frame_5"), QStringLiteral("frame_12"), QStringLiteral("frame")}));
    // The object-name selector keeps the rule on this label, away from any widget inside it.
    m_title->setStyleSheet(QStringLiteral("QLabel#%1{color: rgb(%2); font: bold 11pt \"%3\";}")
                               .arg(m_title->objectName(), t.TextDefaultColor, t.TextFont));
    m_keyName->setStyleSheet(
        QStringLiteral("QLabel#%1{color: rgb(%2); font: bold 11pt \"%3\"; border: 1px solid rgb(%2);}")
            .arg(m_keyName->objectName(), t.TextCheckedColor, t.TextFont));
    m_buttons->setStyleSheet(keyFunctionStyle::buttonFrame(t));
}

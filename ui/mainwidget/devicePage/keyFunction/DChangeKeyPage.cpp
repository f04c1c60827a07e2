/*
 * Runs the "remap key" page, where the entry field records the key that the selected key should
 * send. While the entry has the focus, m_hook is installed, and the device page passes each
 * pressed HID usage to inputKey. inputKey looks the usage up in m_keyNames, shows its name and
 * keeps it in m_lastUsage. validate accepts only once a usage has been captured; binding() stores
 * it as a remap with the usage as decimal text, and bindingSaved forgets it. loadKeyFunction shows
 * the stored remap target and clears any earlier capture.
 */
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui_DChangeKeyPage.h"
#include "ui/mainwidget/keyboardReach.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/keyFunction/placeholderCaption.h"

#include <QDebug>
#include <QEvent>

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : keyFunctionPage(parent)
    , ui(new Ui::DChangeKeyPage)
    , m_hook(nullptr)
{
    ui->setupUi(this);
    setHidableButtons(ui->frame);
    ui->lineEdit_changForKey->installEventFilter(this);
    m_shownFocus = new shownFocus(this, ui->lineEdit_changForKey);
    m_prompt = new placeholderCaption(ui->lineEdit_changForKey);
    keyboardReach::describeKeyEntry(ui->lineEdit_changForKey);
    applyTheme();
}

DChangeKeyPage::~DChangeKeyPage()
{
    // m_isFocusIn is set on focus-in and by loadKeyFunction, and cleared on focus-out, which has
    // already removed the hook; so the hook is removed here only while the flag says it may still
    // be in place.
    if (m_isFocusIn)
        m_hook.uninstallHook();
    delete ui;
}

void DChangeKeyPage::setInterfacesAndFocus(MainHidInterFace *hid, xmlInterface *xml)
{
    setInterfaces(hid, xml);
    m_shownFocus->request();
}

void DChangeKeyPage::setKeyNameMap(QMap<int, QString> map)
{
    m_keyNames = map;
}

void DChangeKeyPage::retranslate()
{
    ui->retranslateUi(this);
    keyboardReach::describeKeyEntry(ui->lineEdit_changForKey);
    m_prompt->takePrompt();
}

void DChangeKeyPage::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(keyFunctionStyle::labelsAndEdits(t, t.DeviceRightBgColor)
                  + keyFunctionStyle::plainFrames({QStringLiteral("frame_6"), QStringLiteral("frame")}));
    ui->frame->setStyleSheet(keyFunctionStyle::buttonFrame(t));
}

void DChangeKeyPage::showName(const QString &name)
{
    ui->lineEdit_changForKey->clear();
    // The limit is the name's length but at least 1, so setText never cuts the name; for example
    // "Enter" gives 5. Clearing first keeps an older, longer text from being cut by the new limit.
    ui->lineEdit_changForKey->setMaxLength(qMax(1, name.size()));
    ui->lineEdit_changForKey->setText(name);
}

void DChangeKeyPage::loadKeyFunction()
{
    // The capture is forgotten, so validate fails until a new key arrives, even when a stored
    // target is shown.
    m_lastUsage = -1;
    ui->lineEdit_changForKey->clear();
    const storedBinding binding = m_frame.readBinding();
    // No binding, or one of another kind, leaves the entry empty and asks for no focus.
    if (!binding.exists || binding.operateType != KEY_OPERATE_REMAP)
        return;
    // The stored value is the usage as decimal text, for example "4" gives 4. A usage with no name
    // in the map shows nothing, but the focus is still asked for.
    const int usage = keyFunctionFrame::leadingInt(binding.value);
    if (m_keyNames.contains(usage))
        showName(m_keyNames.value(usage));
    m_shownFocus->request();
    m_isFocusIn = true;
}

void DChangeKeyPage::inputKey(int usage)
{
    // A repeat of the same key and any usage without a name are ignored, so m_lastUsage only ever
    // holds a usage that has a name.
    if (usage == m_lastUsage || !m_keyNames.contains(usage))
        return;
    showName(m_keyNames.value(usage));
    m_lastUsage = usage;
    // m_lastUsage is already set, so the binding that save writes carries this usage.
    if (m_frame.applyImmediately == 1)
        save();
}

void DChangeKeyPage::releaseEntryFocus()
{
    // Escape leaves the entry for OK: every other key is taken as the key.
    keyboardReach::leaveEntry(ui->lineEdit_changForKey, ui->pushButton_OK);
}

bool DChangeKeyPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lineEdit_changForKey) {
        if (event->type() == QEvent::FocusIn) {
            qCDebug(lcUi) << "Chang Key [FocusIn]";
            m_isFocusIn = true;
            emit sigChangKeyOrCombinationKeyFocusIn(true);
            // The signal tells listeners whether capture is on; the hook lives exactly as long as
            // the entry's focus.
            m_hook.installHook(2);
        } else if (event->type() == QEvent::FocusOut) {
            qCDebug(lcUi) << "Chang Key [FocusOut]";
            m_isFocusIn = false;
            emit sigChangKeyOrCombinationKeyFocusIn(false);
            m_hook.uninstallHook();
        }
    }
    // The event is passed on, not eaten, so the line edit still handles its own focus changes.
    return QWidget::eventFilter(watched, event);
}

bool DChangeKeyPage::validate(QString *error)
{
    return keyFunctionPage::validate(error) && m_lastUsage != -1;
}

storedBinding DChangeKeyPage::binding() const
{
    storedBinding out;
    out.operateType = KEY_OPERATE_REMAP;
    // For example usage 41 is stored as "41", which loadKeyFunction reads back with leadingInt.
    out.value = QByteArray::number(m_lastUsage);
    return out;
}

void DChangeKeyPage::bindingSaved()
{
    // After a save, another key must be captured before validate passes again.
    m_lastUsage = -1;
}

void DChangeKeyPage::onKeyboardRecviveStreamChangeKeyPage(int, WPARAM, LPARAM)
{
    qCDebug(lcUi) << "onKeyboardRecviveStream [Keyboard] Runing";
}

void DChangeKeyPage::onKeyboardRecviveStreamEX(int, int)
{
    qCDebug(lcUi) << "onKeyboardRecviveStreamEX [Keyboard 002] Runing";
}

void DChangeKeyPage::onMouseRecviveStreamChangeKeyPage(int, WPARAM, LPARAM)
{
    qCDebug(lcUi) << "onMouseRecviveStream [Mouse] Runing";
}

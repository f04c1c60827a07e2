/*
 * Captures a key combination of one or two modifiers and one ordinary key and stores it as
 * "mask,usage". Keys come from the computer's keyboard while the entry has the focus, or from the
 * soft keyboard through inputKey. inputKey builds the capture in m_captions, m_modifierMask and
 * m_keyUsage, and appendKeyName shows it. The ordinary key closes the capture; with apply
 * immediately it is saved at once. loadKeyFunction empties the capture and shows the stored
 * combination through combinationText. The event filter installs the keyboard hook on FocusIn and
 * removes it on FocusOut.
 */
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui_DKeyCombinationPage.h"
#include "ui/mainwidget/keyboardReach.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"

#include <QDebug>
#include <QEvent>

namespace {
// Usages 224..231 are the modifiers, and a modifier's bit is its usage minus 224: 226 is bit 2,
// adds 4 to the mask and shows L_ALT.
constexpr int kFirstModifier = 224;
constexpr int kLastModifier = 231;
} // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : keyFunctionPage(parent)
    , ui(new Ui::DKeyCombinationPage)
    , m_hook(nullptr)
{
    ui->setupUi(this);
    keyboardReach::describeKeyEntry(ui->lineEdit_keyCombination);
    setHidableButtons(ui->frame);
    // The hook follows this filter's FocusIn and FocusOut, so the filter is installed before the
    // entry can get the focus.
    ui->lineEdit_keyCombination->installEventFilter(this);
    m_shownFocus = new shownFocus(this, ui->lineEdit_keyCombination);
    applyTheme();
}

DKeyCombinationPage::~DKeyCombinationPage()
{
    // A hook installed on FocusIn is still in place if the page goes while the entry has the
    // focus.
    if (m_isFocusIn)
        m_hook.uninstallHook();
    delete ui;
}

QString DKeyCombinationPage::modifierCaption(int bit)
{
    static const char *const names[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
    // A bit outside 0..7 gives an empty caption.
    return bit >= 0 && bit < 8 ? QLatin1String(names[bit]) : QString();
}

QString DKeyCombinationPage::combinationText(const QByteArray &value, const QMap<int, QString> &keyNames)
{
    const QList<QByteArray> fields = value.split(',');
    // Example "5,4": mask 5 sets bits 0 and 2, so the captions are L_CTRL then L_ALT, and usage 4
    // adds its name when the map has one.
    const int mask = keyFunctionFrame::leadingInt(fields.value(0));
    QStringList parts;
    for (int bit = 0; bit < 8; ++bit)
        if (mask & (1 << bit))
            parts << modifierCaption(bit);
    // Without a second field there is no key to name.
    if (fields.size() > 1) {
        const int usage = keyFunctionFrame::leadingInt(fields.at(1));
        // A usage without a name adds nothing, so the text ends with the last modifier.
        if (keyNames.contains(usage))
            parts << keyNames.value(usage);
    }
    return parts.join(QLatin1Char('+'));
}

void DKeyCombinationPage::setInterfacesAndFocus(MainHidInterFace *hid, xmlInterface *xml)
{
    setInterfaces(hid, xml);
    // Asks for the entry's focus; once given, the event filter starts the capture.
    m_shownFocus->request();
}

void DKeyCombinationPage::setKeyNameMap(QMap<int, QString> map)
{
    m_keyNames = map;
}

QString DKeyCombinationPage::entryText() const
{
    return ui->lineEdit_keyCombination->text();
}

void DKeyCombinationPage::retranslate()
{
    ui->retranslateUi(this);
    keyboardReach::describeKeyEntry(ui->lineEdit_keyCombination);
}

void DKeyCombinationPage::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(keyFunctionStyle::labelsAndEdits(t, t.DeviceRightBgColor)
                  + keyFunctionStyle::plainFrames({QStringLiteral("frame_7"), QStringLiteral("frame")}));
    ui->frame->setStyleSheet(keyFunctionStyle::buttonFrame(t));
}

void DKeyCombinationPage::emptyCapture()
{
    ui->lineEdit_keyCombination->clear();
    m_captions.clear();
    m_captionCount = 0;
    m_modifierMask = 0;
    m_keyUsage = 0;
}

void DKeyCombinationPage::showText(const QString &text)
{
    // The maximum length follows the text's size, never below 1, so the whole caption always fits.
    ui->lineEdit_keyCombination->setMaxLength(qMax(1, text.size()));
    ui->lineEdit_keyCombination->setText(text);
}

void DKeyCombinationPage::clearKeyText()
{
    ui->lineEdit_keyCombination->clear();
}

void DKeyCombinationPage::loadKeyFunction()
{
    emit sigSoftKeyboardClickedKeyReset();
    emptyCapture();
    const storedBinding binding = m_frame.readBinding();
    // Any other binding leaves the entry empty.
    if (!binding.exists || binding.operateType != KEY_OPERATE_COMBINATION)
        return;
    showText(combinationText(binding.value, m_keyNames));
    m_shownFocus->request();
}

void DKeyCombinationPage::inputKey(int usage)
{
    // The first key after a completed capture starts a fresh one.
    if (!m_isCaptureOpen)
        emptyCapture();
    m_isCaptureOpen = true;
    // The bit is 0 for an ordinary key; 229 gives 1 << 5 = 32, R_SHIFT.
    const int bit = usage >= kFirstModifier && usage <= kLastModifier ? 1 << (usage - kFirstModifier) : 0;
    if (m_captionCount == 0 && bit == 0) {
        // An ordinary key before any modifier.
        emit sigSoftKeyboardClickedKeyReset();
        return;
    }
    if (m_captionCount > 0 && bit == 0) {
        // The ordinary key ends the capture, named or not.
        m_isCaptureOpen = false;
        // Only a named key is kept: its name ends the caption and the caption list is emptied for
        // the next capture, while the mask and usage stay for saving.
        if (m_keyNames.contains(usage)) {
            m_keyUsage = usage;
            appendKeyName(m_keyNames.value(usage));
            m_captionCount = 0;
            m_captions.clear();
            emit sigSoftKeyboardClickedKeyReset();
            if (m_frame.applyImmediately == 1)
                save();
        } else if (m_captionCount == 2) {
            // An unnamed key after two modifiers has its soft key reset to default.
            emit sigResetSoftKeyStatusToDefault(usage);
        }
        return;
    }
    if (m_captionCount == 2) {
        // A third modifier is refused.
        emit sigResetSoftKeyStatusToDefault(usage);
        return;
    }
    // A repeated modifier sets the same bit again, and appendKeyName drops its duplicate caption.
    m_modifierMask |= bit;
    appendKeyName(modifierCaption(usage - kFirstModifier));
}

void DKeyCombinationPage::appendKeyName(QString caption)
{
    // Pressing L_CTRL twice still counts one modifier, so the two-modifier limit counts distinct
    // captions.
    if (m_captions.contains(caption))
        return;
    m_captions.append(caption);
    m_captionCount = m_captions.size();
    showText(m_captions.join(QLatin1Char('+')));
}

void DKeyCombinationPage::saveKeyFunction()
{
    // An incomplete capture saves nothing and keeps the soft keyboard's marks.
    if (!validate(nullptr))
        return;
    saveAndReport(binding());
    emit sigSoftKeyboardClickedKeyReset();
}

bool DKeyCombinationPage::validate(QString *error)
{
    // After bindingSaved both are 0, so the same capture is not saved twice without being entered
    // again.
    return keyFunctionPage::validate(error) && m_modifierMask != 0 && m_keyUsage != 0;
}

storedBinding DKeyCombinationPage::binding() const
{
    storedBinding out;
    out.operateType = KEY_OPERATE_COMBINATION;
    // Mask 3 and usage 4 give "3,4".
    out.value = QByteArray::number(m_modifierMask) + ',' + QByteArray::number(m_keyUsage);
    return out;
}

void DKeyCombinationPage::bindingSaved()
{
    m_modifierMask = 0;
    m_keyUsage = 0;
}

void DKeyCombinationPage::releaseEntryFocus()
{
    // Escape leaves the entry for OK: every other key is taken as the key.
    keyboardReach::leaveEntry(ui->lineEdit_keyCombination, ui->pushButton_OK);
}

bool DKeyCombinationPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only the entry's focus changes matter; every event is passed on unfiltered.
    if (watched == ui->lineEdit_keyCombination) {
        if (event->type() == QEvent::FocusIn) {
            qCDebug(lcUi) << "Combination Key [FocusIn]";
            m_isFocusIn = true;
            emit sigChangKeyOrCombinationKeyFocusIn(true);
            // The hook runs only while the entry has the focus; m_isFocusIn tells the destructor
            // whether it is still installed.
            m_hook.installHook(3);
        } else if (event->type() == QEvent::FocusOut) {
            qCDebug(lcUi) << "Combination Key [FocusOut]";
            m_isFocusIn = false;
            emit sigChangKeyOrCombinationKeyFocusIn(false);
            m_hook.uninstallHook();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DKeyCombinationPage::save()
{
    saveKeyFunction();
}

void DKeyCombinationPage::cancel()
{
    emit sigSoftKeyboardClickedKeyReset();
    // Emptying zeroes the mask and usage as well, so a later OK finds nothing to save.
    emptyCapture();
    emit sigClickedCancel();
}

void DKeyCombinationPage::onKeyboardRecviveStreamCombinationPage(int, WPARAM, LPARAM)
{
    qCDebug(lcUi) << "onKeyboardRecviveStream [Keyboard] Runing";
}

void DKeyCombinationPage::onMouseRecviveStreamCombinationPage(int, WPARAM, LPARAM)
{
    qCDebug(lcUi) << "onMouseRecviveStream [Mouse] Runing";
}

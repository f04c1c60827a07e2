// The device page's key-function slots: selecting a key or a mouse button
// opens the page of its stored function, captured and soft-keyboard keys go
// to the remap or combination page in use, a saved function marks its key
// (or names it on the mouse and on the on-board view), and a macro edited in
// the macro editor refreshes the current profile's copy of it.

#include "DDevicePage.h"

#include "ArrowWidget.h"
#include "ui_DDevicePage.h"

#include "DChangeKeyPage.h"
#include "DCustomEventListPage.h"
#include "DKeyCombinationPage.h"
#include "DMousePage.h"
#include "mouseController.h"
#include "DOnboardPage.h"
#include "onboardController.h"
#include "DSoftKeyboardPage.h"
#include "SoftKeyboardButCustom.h"
#include "keyFunctionFrame.h"
#include "keyFunctionPage.h"
#include "keyFunctionPanel.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "xmlInterface.h"
#include "logCategories.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {

// The binding Value that marks a key as FN1 in an on-board layer; showOnboardKeyCaption compares
// both layers' Values with it to decide when the other layer's FN1 binding is deleted.
constexpr int kFn1Value = -20;

// One row of kMouseButtons, looked up by the button index that onMouseButtonClicked receives.
struct mouseButtonRow
{
    // Binding code taken as the selected button's function; two pairs of buttons share one code,
    // e.g. Forward_L and Forward_R both hold 16, Backward_L and Backward_R both hold 8.
    int code;
    // Untranslated text marked in the DDevicePage context, so tr() in onMouseButtonClicked can
    // translate it at click time.
    const char *caption;
};

// Index 0..7 of a mouse button: its binding code and default caption.
const mouseButtonRow kMouseButtons[8] = {
    {1, QT_TRANSLATE_NOOP("DDevicePage", "Left Click")},   {32, QT_TRANSLATE_NOOP("DDevicePage", "Dpi Loop")},
    {16, QT_TRANSLATE_NOOP("DDevicePage", "Forward_L")},   {8, QT_TRANSLATE_NOOP("DDevicePage", "Backward_L")},
    {2, QT_TRANSLATE_NOOP("DDevicePage", "Right Click")},  {4, QT_TRANSLATE_NOOP("DDevicePage", "Center Click")},
    {16, QT_TRANSLATE_NOOP("DDevicePage", "Forward_R")},   {8, QT_TRANSLATE_NOOP("DDevicePage", "Backward_R")},
};

} // namespace

// ---- the function-name tables --------------------------------------------------------

QString DDevicePage::getMacroModeName(const keyFunctionInfo &info)
{
    // Only modes whose leading number is 1 to 4 have a name; any other mode, or one that does not
    // start with a number, gives an empty caption.
    switch (keyFunctionFrame::leadingInt(info.mode)) {
    case 1: return tr("Play once");
    case 2: return tr("Play multiple times");
    case 3: return tr("Continuous playback on/off");
    case 4: return tr("Play while assigned key is pressed");
    default: return QString();
    }
}

// Builds the caption of a combination from the binding's Value bytes, naming its keys with the
// captions the caller passes in (the soft keyboard's here).
QString DDevicePage::getKeyCombinationName(const keyFunctionInfo &info, const QMap<int, QString> &captions)
{
    return DKeyCombinationPage::combinationText(QByteArray(info.Value), captions);
}

QString DDevicePage::getMouseFunctionName(const keyFunctionInfo &info)
{
    // Indexed by the binding's code, 0 to 7; the QT_TR_NOOP marks let tr() translate the picked
    // entry.
    static const char *const names[8] = {
        QT_TR_NOOP("Mouse Left"), QT_TR_NOOP("Mouse Center"), QT_TR_NOOP("Mouse Right"), QT_TR_NOOP("Scroll Up"),
        QT_TR_NOOP("Scroll Down"), QT_TR_NOOP("Forward"), QT_TR_NOOP("Backward"), QT_TR_NOOP("Sniper Key")};
    // A Value of 2 gives "Mouse Right"; a negative code or one of 8 or more gives "Unknow".
    const int code = keyFunctionFrame::leadingInt(info.Value);
    return code >= 0 && code < 8 ? tr(names[code]) : tr("Unknow");
}

QString DDevicePage::getMultimediaName(const keyFunctionInfo &info)
{
    // Entry 7 is null, so a code of 7 fails the check below and gives "Unknow", like codes outside
    // 0 to 12.
    static const char *const names[13] = {
        QT_TR_NOOP("Volume Up"), QT_TR_NOOP("Volume Down"), QT_TR_NOOP("Mute"), QT_TR_NOOP("Play/Pause"),
        QT_TR_NOOP("Next track"), QT_TR_NOOP("Prev track"), QT_TR_NOOP("Stop"), nullptr, QT_TR_NOOP("Player"),
        QT_TR_NOOP("Calculator"), QT_TR_NOOP("Computer"), QT_TR_NOOP("Browser"), QT_TR_NOOP("Email")};
    const int code = keyFunctionFrame::leadingInt(info.Value);
    return code >= 0 && code < 13 && names[code] ? tr(names[code]) : tr("Unknow");
}

// Reads one key's binding from a profile or layer file, passing the profile index and the key code
// as decimal strings, e.g. profile 2 and key 52 become "2" and "52".
std::unique_ptr<keyFunctionInfo> DDevicePage::readBindingOf(const QByteArray &file, int profileIndex, int keyDec) const
{
    auto info = std::make_unique<keyFunctionInfo>();
    // keyCode starts as "-1", the value every caller reads as no binding; with no xml interface or
    // an empty path the record comes back like that.
    qstrncpy(info->keyCode, "-1", sizeof info->keyCode);
    if (m_pXmlInterface && !file.isEmpty())
        m_pXmlInterface->readKeyBinding(file.constData(), QByteArray::number(profileIndex).constData(),
                                        QByteArray::number(keyDec).constData(), info.get());
    return info;
}

// ---- the pages ------------------------------------------------------------------------

void DDevicePage::connectKeyFunctionPages()
{
    // Each key-function kind has its own page, and every page is wired to the same four slots.
    for (int i = 0; i < keyFunctionKindCount(); ++i) {
        const keyFunctionKind &kind = keyFunctionKinds()[i];
        keyFunctionPage *page = m_keyFunctions->page(kind);
        // The default page removes the key's binding.
        connect(page, &keyFunctionPage::sigShoudUpdateKeyboard, this,
                kind.operateType == KEY_OPERATE_NONE ? &DDevicePage::onKeyboardAlreadyLoad
                                                     : &DDevicePage::onShoudUpdateKeyboard);
        // The save and cancel signals share one handler for all kinds, so these slots must not
        // depend on which page sent them.
        connect(page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful, this, &DDevicePage::onCustomKeyInfoSaveSuccessful);
        connect(page, &keyFunctionPage::sigClickedCancel, this, &DDevicePage::onClickedCancel);
        connect(page, &keyFunctionPage::sigCustomKeyInfoSaveFailed, this, &DDevicePage::onCustomKeyInfoSaveFailed);
    }
    // The remap and combination pages both report focus entering their key entries to one slot,
    // which decides whether captured or soft-keyboard keys are forwarded.
    auto *remap = m_keyFunctions->find<DChangeKeyPage>();
    auto *combination = m_keyFunctions->find<DKeyCombinationPage>();
    connect(remap, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn, this,
            &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
    connect(combination, &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn, this,
            &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
    // Only the combination page sends the soft keyboard's reset requests.
    connect(combination, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, this,
            &DDevicePage::onSoftKeyboardClickedKeyReset);
    connect(combination, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault, this,
            &DDevicePage::onResetSoftKeyStatusToDefault);
}

// ---- selecting a key or a button ------------------------------------------------------

void DDevicePage::openPageForBinding(int operateType, bool isMouseButton)
{
    // A known operate type opens the page of its kind; an unknown type opens page 0 for a mouse
    // button and changes nothing for a keyboard key.
    if (const keyFunctionKind *kind = keyFunctionKindOfOperateType(operateType))
        onCurIndexChanged_Key(kind->buttonId);
    else if (isMouseButton)
        onCurIndexChanged_Key(0);
}

// Opens the side panel on the Key Custom page with only its tab checked.
void DDevicePage::openKeyCustomPanel()
{
    // Nothing happens when the panel is already shown with the page's tab at 0, or when
    // isCurrentOpen() is false.
    if ((!ui->frame_Custom->isHidden() && m_stopPageIndexp == 0) || !isCurrentOpen())
        return;
    qCDebug(lcUi) << "------------------------ *** ui->frame_Custom->isHidden *** ------------------------";
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(true);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(false);
}

void DDevicePage::onKeyboardClicked(int keyDec, QString keyCharacter)
{
    // Double quotes are removed from the caption; key 52 is then given the caption "' \"" so that
    // its double quote still shows.
    QString caption = keyCharacter;
    caption.remove(QLatin1Char('"'));
    if (keyDec == 52)
        caption = QStringLiteral("' \"");
    // Kept for the key-function pages, which read the selected key when the page state is pushed.
    m_selectKeyDec = keyDec;
    m_strSelectKeyCharacter = caption;

    // Only when the profile path names an existing regular file: an unbound key opens page 0, a
    // bound one the page of its operate type, and then the panel opens.
    if (!m_proFilePath.isEmpty() && QFileInfo(QFile::decodeName(m_proFilePath)).isFile()) {
        const auto binding = readBindingOf(m_proFilePath, m_currentProfileIndex, keyDec);
        if (keyFunctionFrame::leadingInt(binding->keyCode) == -1)
            onCurIndexChanged_Key(0);
        else
            openPageForBinding(keyFunctionFrame::leadingInt(binding->operateType), false);
        openKeyCustomPanel();
    }

    // The highlight moves to the clicked button; the previously selected one is cleared unless it
    // is the same button.
    if (m_pKeyboardPage) {
        if (keyboardButCustom *key = m_pKeyboardPage->getKeyButtonMap().value(keyDec)) {
            if (m_pSelectKeyBut && m_pSelectKeyBut != key)
                m_pSelectKeyBut->setSelectStatus(false, true);
            m_pSelectKeyBut = key;
            key->setSelectStatus(true, true);
        }
    }
    // In work mode 1, the mode in which saved functions go to the on-board view's caption, the
    // keyboard area's margins are recomputed after a click.
    if (m_onboard->deviceWorkMode() == 1)
        updateKeyboardAreaMargins();
}

// Maps a button index to its code and caption: index 4 gives code 2 and "Right Click"; an index
// outside 0 to 7 keeps the controller's current function and an empty caption.
void DDevicePage::onMouseButtonClicked(int selIndex)
{
    m_selectMouseButIndex = selIndex;
    QString caption;
    int function = m_mouse->selectMouseButFunction();
    if (selIndex >= 0 && selIndex < 8) {
        function = kMouseButtons[selIndex].code;
        caption = tr(kMouseButtons[selIndex].caption);
    }
    m_mouse->setSelectedMouseButton(function, caption);
    m_selectKeyDec = function;
    m_strSelectKeyCharacter = caption;

    // The function is read back from the mouse controller, so the lookup uses whatever code it
    // stored for the selection.
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    const QByteArray code = QByteArray::number(m_mouse->selectMouseButFunction());
    // The binding is read only when hasKeyBinding finds one in the current profile; otherwise page
    // 0 opens.
    if (m_pXmlInterface && !m_proFilePath.isEmpty()
        && m_pXmlInterface->hasKeyBinding(m_proFilePath.constData(), key.constData(), code.constData())) {
        const auto binding = readBindingOf(m_proFilePath, m_currentProfileIndex, m_mouse->selectMouseButFunction());
        openPageForBinding(keyFunctionFrame::leadingInt(binding->operateType), true);
    } else {
        onCurIndexChanged_Key(0);
    }
    // The panel opens after either branch, still subject to openKeyCustomPanel's own checks.
    openKeyCustomPanel();
}

// ---- keys for the remap and combination entries --------------------------------------

void DDevicePage::onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag)
{
    Q_UNUSED(dataFrom)
    qCDebug(lcUi).noquote() << "------------------------- *** onHookKeyboardRecviveStreamToDevice ABS *** "
                          "-------------------------keyCode:"
                       << keyCode << "  flag:" << flag << " m_stopPageIndexp:" << m_stopPageIndexp
                       << " m_isChangKeyOrCombinationKeyFocusIn:" << m_isChangKeyOrCombinationKeyFocusIn
                       << " m_selectPage:" << m_selectPage;
    // Escape returns here, before the tab and flag checks below, so it never reaches
    // onSoftKeyboardClicked.
    if (keyCode == kEscapeUsage) {
        // Escape pressed on the keyboard never becomes a key's function: it
        // closes what it closes and takes the focus from the key entries.
        // The soft keyboard's Esc still picks Esc.
        if (flag != 0)
            releaseKeyEntryFocus();
        return;
    }
    // Other keys are forwarded only while the page's tab is 0 or 2, and only events with a
    // non-zero flag; events with flag 0 are dropped.
    if ((m_stopPageIndexp != 0 && m_stopPageIndexp != 2) || flag == 0)
        return;
    // Goes down the soft keyboard's path, so it is used only while a key entry has focus.
    onSoftKeyboardClicked(keyCode, QString());
}

// Takes focus from the key entries of every key-function page and clears the page's focus flag.
void DDevicePage::releaseKeyEntryFocus()
{
    // The on-board help and menus close as well.
    if (m_pOnboardExplainArrow)
        m_pOnboardExplainArrow->hide();
    // The on-board menu is closed on each call, whether or not it is open.
    m_onboard->closeOnboardMenu();
    for (keyFunctionPage *page : m_keyFunctions->pages())
        page->releaseEntryFocus();
    onChangKeyOrCombinationKeyFocusIn(false);
}

void DDevicePage::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyCharacter)
    if (!m_isChangKeyOrCombinationKeyFocusIn || !isCurrentOpen())
        return;
    // Only the function kind of the current key-function page that captures keys receives the key;
    // otherwise nothing happens.
    const keyFunctionKind *kind = keyFunctionKindOfSelectPage(m_selectPage);
    if (kind && kind->capturesKeys())
        m_keyFunctions->page(*kind)->inputKey(keyDec);
}

// Sets the flag that onSoftKeyboardClicked checks; the soft keyboard page shows the focus state
// only while the key-function page is 2.
void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool isFocus)
{
    m_isChangKeyOrCombinationKeyFocusIn = isFocus;
    if (m_selectPage == 2)
        m_pSoftKeyboardPage->setKeyFocusStatus(isFocus);
}

void DDevicePage::onClickedCancel()
{
    // Cancelling on any key-function page returns the panel to page 0.
    onCurIndexChanged_Key(0);
}

// An empty message gets a generic text; the text is logged and shown in a toast straight away
// through showNotice.
void DDevicePage::onCustomKeyInfoSaveFailed(QString message)
{
    const QString text = message.isEmpty() ? tr("The key function could not be saved: the profile file could not be written")
                                           : message;
    logLine(QStringLiteral("Key function not saved: %1").arg(text));
    showNotice(text);
}

// ---- a function was saved or removed --------------------------------------------------

void DDevicePage::onShoudUpdateKeyboard(int keyDec)
{
    // In work mode 1 the saved function is captioned on the on-board view, and the keyboard and
    // mouse views are left as they are.
    if (m_onboard->deviceWorkMode() == 1) {
        showOnboardKeyCaption(keyDec);
        return;
    }
    // Device kind 0 marks the key on the keyboard page; kind 1 renames the button on the mouse
    // page.
    if (deviceType() == 0) {
        keyboardButCustom *key = m_pKeyboardPage ? m_pKeyboardPage->getKeyButtonMap().value(keyDec) : nullptr;
        if (!key)
            return;
        const QString code = QString::number(keyDec);
        // Each bound key is listed once, as its decimal code in string form.
        if (!m_listBindKeyDec.contains(code))
            m_listBindKeyDec.append(code);
        key->setHaveCustom(true);
        m_pKeyboardPage->updateKeyNames();
        // The custom list is rebuilt only when it is the page the tool stack shows.
        if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
            m_pCustomEventListPage->rebuildList(m_pXmlInterface, m_proFilePath.constData(), m_currentProfileIndex,
                                                m_mapSoftKeyCaption);
    } else if (deviceType() == 1 && m_pMousePage) {
        // The saved binding is read again for the selected button (m_selectKeyDec, not keyDec): a
        // stored binding shows its details, and otherwise the controller's caption is shown.
        const auto binding = readBindingOf(m_proFilePath, m_currentProfileIndex, m_selectKeyDec);
        if (keyFunctionFrame::leadingInt(binding->keyCode) != -1)
            m_pMousePage->setButtonAssignInfo(m_selectKeyDec, *binding);
        else
            m_pMousePage->setButtonText(m_selectKeyDec, m_mouse->selectMouseButCaption());
    }
}

// Connected only to the pages whose operate type is KEY_OPERATE_NONE, so it runs after a key's
// binding has been removed.
void DDevicePage::onKeyboardAlreadyLoad(int keyDec)
{
    if (m_onboard->deviceWorkMode() == 1) {
        // In on-board mode the caption is drawn again from the layer files, which no longer hold
        // the binding, so it is cleared there.
        onShoudUpdateKeyboard(keyDec);
        return;
    }
    if (deviceType() == 0) {
        keyboardButCustom *key = m_pKeyboardPage ? m_pKeyboardPage->getKeyButtonMap().value(keyDec) : nullptr;
        if (!key)
            return;
        // Every entry with this code is removed, the reverse of onShoudUpdateKeyboard's single
        // add.
        m_listBindKeyDec.removeAll(QString::number(keyDec));
        key->setHaveCustom(false);
        m_pKeyboardPage->updateKeyNames();
        if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
            qCDebug(lcUi) << "------------------------ *** Into CustomList *** ------------------------";
            m_pCustomEventListPage->rebuildList(m_pXmlInterface, m_proFilePath.constData(), m_currentProfileIndex,
                                                m_mapSoftKeyCaption);
        }
    } else if (deviceType() == 1 && m_pMousePage) {
        m_pMousePage->resetButtonText(keyDec);
    }
}

void DDevicePage::showOnboardKeyCaption(int keyDec)
{
    // Both layers are read at the same on-board profile index, so a key's bindings in the two
    // layers can be compared.
    const QByteArray &thisLayer = m_onboard->currentOnboardLayerFile();
    const QByteArray &otherLayer = m_onboard->otherOnboardLayerFile();
    const auto mine = readBindingOf(thisLayer, m_onboard->onboardProfileIndex(), keyDec);
    const auto other = readBindingOf(otherLayer, m_onboard->onboardProfileIndex(), keyDec);
    const bool mineExists = keyFunctionFrame::leadingInt(mine->keyCode) != -1;
    const bool otherExists = keyFunctionFrame::leadingInt(other->keyCode) != -1;
    // The on-board page or its button may be missing; the layer files are still read and updated
    // then.
    SoftKeyboardButCustom *button = m_onboard->onboardPage() ? m_onboard->onboardPage()->getKeyButtonMap().value(keyDec) : nullptr;
    const QByteArray profile = QByteArray::number(m_onboard->onboardProfileIndex());
    const QByteArray code = QByteArray::number(keyDec);

    // A binding in this layer goes to the on-board controller and is captioned by its operate
    // type; kinds not listed get an empty caption.
    if (mineExists) {
        m_onboard->setOnboardKeyFunction(*mine);
        const int kind = keyFunctionFrame::leadingInt(mine->operateType);
        QString caption;
        switch (kind) {
        case KEY_OPERATE_REMAP: caption = m_mapSoftKeyCaption.value(keyFunctionFrame::leadingInt(mine->Value)); break;
        case KEY_OPERATE_MACRO: caption = getMacroModeName(*mine); break;
        case KEY_OPERATE_COMBINATION: caption = getKeyCombinationName(*mine, m_mapSoftKeyCaption); break;
        case KEY_OPERATE_MULTIMEDIA: caption = getMultimediaName(*mine); break;
        case KEY_OPERATE_MOUSE: caption = getMouseFunctionName(*mine); break;
        default: break;
        }
        if (button)
            button->setMappedKeyInfo(kind, caption);
        // FN1 stays in both layers only while both hold it as FN1.
        if (otherExists && keyFunctionFrame::leadingInt(mine->Value) != kFn1Value
            && keyFunctionFrame::leadingInt(other->Value) == kFn1Value && m_pXmlInterface)
            m_onboard->setOtherLayerNotSaved(
                !m_pXmlInterface->deleteKeyBinding(otherLayer.constData(), profile.constData(), code.constData()));
        return;
    }
    // With no binding here, the button's caption is cleared and an FN1 left in the other layer is
    // deleted the same way.
    if (button)
        button->setMappedKeyInfo(-1, QString());
    if (otherExists && keyFunctionFrame::leadingInt(other->Value) == kFn1Value && m_pXmlInterface)
        m_onboard->setOtherLayerNotSaved(
            !m_pXmlInterface->deleteKeyBinding(otherLayer.constData(), profile.constData(), code.constData()));
}

// ---- a macro changed in the macro editor -----------------------------------------------

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    qCDebug(lcUi).noquote() << "---------------onMacroListHaveChangedSendToDevice  strMacroIndex:" << strMacroIndex
                       << " strMacroName:" << strMacroName;
    // Needs the xml interface, the profile file and the macro file; without any of them the
    // profile's copy is left as it is.
    if (!m_pXmlInterface || m_proFilePath.isEmpty() || m_macroFilePath.isEmpty())
        return;
    const char *path = m_proFilePath.constData();
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    const QByteArray index = strMacroIndex.toLatin1();
    const QByteArray name = strMacroName.toUtf8();
    // Nothing is rewritten unless the current profile has at least one binding counted for this
    // macro index.
    if (m_pXmlInterface->countMacroBindings(path, key.constData(), "1", index.constData()) <= 0)
        return;
    QList<macroEventInfo> events;
    // The edited steps are read from the macro file, by index and name, before the batch begins.
    m_pXmlInterface->readMacroItems(m_macroFilePath.constData(), index.constData(), name.constData(), &events);
    // The old copy goes and the new one comes in one save.
    xmlBatchScope batch(m_pXmlInterface, path);
    m_pXmlInterface->deleteBindMacro(path, key.constData(), index.constData(), name.constData());
    const bool written = m_pXmlInterface->writeBindMacro(path, key.constData(), events, index.constData(), name.constData());
    // A failed commit or write is only logged; no toast is shown and the profile may keep its old
    // copy.
    if (!batch.commit() || !written)
        logLine(QStringLiteral("The profile's copy of macro %1 could not be refreshed")
                    .arg(strMacroIndex));
}

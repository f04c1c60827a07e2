/*
 * Drives the key-function side panel. A click on a key, a mouse button or a bound-key list entry
 * reads that key's stored binding and opens the matching function page; a click on a function
 * button opens that page with a context built from the device model. Pages report back through
 * signals (saved, removed, cancelled, failed), and the controller then marks the key on the
 * keyboard view, updates mouse button captions, or in on-board mode rebuilds the soft key's
 * caption and keeps FN1 consistent across the two layers. Physical or soft keyboard keys reach the
 * remap and combination entries only while one of them has focus. m_pageState supplies the
 * selected key, page, tab and captions; this file reads it but never writes it.
 */
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "model/onboardSelection.h"
#include "model/deviceModel.h"
#include "ui/mainwidget/devicePage/keyFunctionNames.h"

#include "ui/mainwidget/pressableButtonGroup.h"
#include "ui_keyFunctionArea.h"

#include "core/xmlInterface.h"
#include "device/MainHidInterFace.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/CustomButton.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionFrame.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPanel.h"
#include "ui/mainwidget/devicePage/keyboardView/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace {

// The binding Value treated as FN1 in the on-board layers; showOnboardKeyCaption compares both
// layers against it.
constexpr int kFn1Value = -20;

// The key functions' texts are the device page's: they keep its translations.
QString pageText(const char *text)
{
    // QT_TRANSLATE_NOOP only marks strings under this context; they are translated here at run
    // time.
    return QCoreApplication::translate("DDevicePage", text);
}

// A mouse button's binding code and caption. The codes repeat between the left and right forward
// and backward buttons, so m_selectMouseButIndex, not the code, tells those apart.
struct mouseButtonRow
{
    int code;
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

// ---- construction -------------------------------------------------------------------

keyFunctionController::keyFunctionController(QObject *parent, Ui::keyFunctionArea *form, QWidget *performanceHost,
                                             QWidget *customListHost)
    : QObject(parent)
    , ui(form)
{
    // Adds a created page to its host page's layout; the host must already have one.
    auto host = [](QWidget *hostPage, QWidget *child) { hostPage->layout()->addWidget(child); };
    // The panel must exist before connectKeyFunctionPages, which wires its pages.
    m_keyFunctions = new keyFunctionPanel(ui->stackedWidget_Customize, this);
    connectKeyFunctionPages();

    m_pPerformancePage = new DPerformancePage(performanceHost);
    host(performanceHost, m_pPerformancePage);
    connect(m_pPerformancePage, &DPerformancePage::sigNotice, this, &keyFunctionController::noticeWanted);
    m_pCustomEventListPage = new DCustomEventListPage(customListHost);
    host(customListHost, m_pCustomEventListPage);
    connect(m_pCustomEventListPage, &DCustomEventListPage::sigCustomEventItemMouseClicked, this,
            &keyFunctionController::onKeyboardClicked);

    // Ids 0 to 10 follow the order of keyFunctionButtons() and are the ids keyFunctionKindOfButton
    // maps. showFunctionSelected finds this group again by its name among the direct children.
    QButtonGroup *selector = makePressableGroup(
        this, QStringLiteral("keyFunction"),
        {{ui->toolButton_Default, 0}, {ui->toolButton_Macro, 1}, {ui->toolButton_RemapKey, 2},
         {ui->toolButton_Mouse, 3}, {ui->toolButton_Text, 4}, {ui->toolButton_Disable, 5},
         {ui->toolButton_Multimedia, 6}, {ui->toolButton_CombinationKey, 7}, {ui->toolButton_OpenApp, 8},
         {ui->toolButton_Shortcuts, 9}, {ui->toolButton_SwitchProfile, 10}});
    connect(selector, &QButtonGroup::idClicked, this, &keyFunctionController::onCurIndexChanged_Key);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    connect(ui->pushButton_CloseKeyCustom, &QPushButton::clicked, this,
            &keyFunctionController::on_pushButton_CloseKeyCustom_clicked);
}

keyFunctionController::~keyFunctionController() = default;

void keyFunctionController::showFunctionSelected(int id)
{
    QButtonGroup *functions = findChild<QButtonGroup *>(QStringLiteral("keyFunction"), Qt::FindDirectChildrenOnly);
    qobject_cast<CustomButton *>(functions->button(id))->setSelected(true);
}

bool keyFunctionController::isCurrentOpen() const
{
    MainHidInterFace *hid = m_model->hidInterface();
    // A missing or closed HID counts as not open, which blocks opening any function page.
    return hid && hid->isHidOpen();
}

deviceKind keyFunctionController::deviceType() const
{
    return m_model->hidInfo().type;
}


void keyFunctionController::unselectKeyButton()
{
    // Clears the remembered key's highlight and forgets it; nothing happens when no key is held.
    if (m_pSelectKeyBut) {
        m_pSelectKeyBut->setSelectStatus(false, true);
        m_pSelectKeyBut = nullptr;
    }
}

// ---- the selector ----------------------------------------------------------------------

QList<CustomButton *> keyFunctionController::keyFunctionButtons() const
{
    return {ui->toolButton_Default, ui->toolButton_Macro, ui->toolButton_RemapKey, ui->toolButton_Mouse,
            ui->toolButton_Text, ui->toolButton_Disable, ui->toolButton_Multimedia, ui->toolButton_CombinationKey,
            ui->toolButton_OpenApp, ui->toolButton_Shortcuts, ui->toolButton_SwitchProfile};
}

void keyFunctionController::initKeyFunctionList()
{
    const QList<CustomButton *> buttons = keyFunctionButtons();
    // Resets every button's icon and caption to its kind's and clears the selection;
    // onCurIndexChanged_Key then selects the chosen one through showFunctionSelected.
    for (int i = 0; i < buttons.size(); ++i) {
        const keyFunctionKind *kind = keyFunctionKindOfButton(i);
        buttons[i]->setIconAndText(QStringLiteral(":/images/device/%1Def.png").arg(QLatin1String(kind->icon)),
                                   kind->translatedCaption());
        buttons[i]->setSelected(false);
    }
}

void keyFunctionController::onCurIndexChanged_Key(int selIndex)
{
    // Nothing opens while the device is closed, not even the Default page.
    if (!isCurrentOpen()) {
        emit noticeWanted(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Please open hid first!")));
        return;
    }
    // Emitted before the key checks below, so it fires even when no key is selected.
    emit keyFunctionButtonChosen(selIndex);
    const keyFunctionKind *kind = keyFunctionKindOfButton(selIndex);
    keyFunctionContext context;
    context.hid = m_model->hidInterface();
    context.xml = m_model->store();
    context.macroFilePath = m_model->macroFilePath();
    context.keyNames = m_pageState.keyCaptions;
    context.deviceType = deviceType();

    // Mode 0 binds into the profile file and mode 1 into the on-board layer file; any other mode
    // opens nothing.
    if (m_model->deviceWorkMode() == 0) {
        if (m_pageState.selectKeyDec == -1) {
            emit noticeWanted(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Please select one Key first!")));
            return;
        }
        // Kinds that capture keys need the soft keyboard tab. Other kinds go to the mouse tab on a
        // mouse, or to tab 1 through toolTabChosen rather than toolTabWanted.
        if (kind && kind->capturesKeys()) {
            emit toolTabWanted(2);
        } else if (deviceType() == deviceKind::mouse) {
            emit toolTabWanted(4);
        } else {
            emit toolTabChosen(1);
        }
        initKeyFunctionList();
        // An id with no kind still resets the buttons but opens no page.
        if (!kind)
            return;
        emit selectPageChosen(kind->selectPage);
        context.keyCode = m_pageState.selectKeyDec;
        context.keyName = m_pageState.selectKeyCharacter;
        context.profileFilePath = m_model->profileFilePath();
        // The binding goes into the file the page was opened on, through its device's model.
        context.saveBinding = [model = QPointer<deviceModel>(m_model), file = context.profileFilePath](
                                  int profileIndex, const keyBindingSave::binding &binding) {
            // False once the model is gone or its profile file is no longer the one the page
            // opened on, so a binding never lands in another profile's file.
            return model && model->profileFilePath() == file && model->bindKey(profileIndex, binding).ok;
        };
    } else if (m_model->deviceWorkMode() == 1) {
        // Without a selection callback, a default-constructed selection is checked.
        const onboardSelection onboardKey = m_onboardSelection ? m_onboardSelection() : onboardSelection();
        if (onboardKey.keyDec == -1) {
            emit noticeWanted(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Please select one Key first!")));
            return;
        }
        initKeyFunctionList();
        if (!kind)
            return;
        emit selectPageChosen(kind->selectPage);
        // Kinds not offered on-board stop here: the select page has changed, but no function page
        // opens.
        if (!kind->onboard)
            return;
        context.keyCode = onboardKey.keyDec;
        // The kind with operate type NONE shows the key as "Empty".
        context.keyName = kind->operateType == KEY_OPERATE_NONE ? pageText(QT_TRANSLATE_NOOP("DDevicePage", "Empty"))
                                                                : onboardKey.keyCharacter;
        context.profileFilePath = onboardKey.layerFile();
        // A click on a function saves it at once; keys captured from the
        // keyboard wait for OK, as in the APP mode.
        context.applyImmediately = kind->capturesKeys() ? 0 : 1;
    } else {
        return;
    }
    // Only once every check has passed is the button marked and the page opened; capturing kinds
    // then set the soft keyboard's mode.
    showFunctionSelected(selIndex);
    m_keyFunctions->open(*kind, context);
    if (kind->capturesKeys())
        m_softKeyboard->setOperateIndex(kind->softKeyboardMode);
}

void keyFunctionController::on_pushButton_CloseKeyCustom_clicked()
{
    emit sidePanelCloseWanted();
    // A keyboard returns to tab 0 and a mouse to tab 4; other device kinds keep the current tab.
    if (deviceType() == deviceKind::keyboard) {
        emit toolTabWanted(0);
    } else if (deviceType() == deviceKind::mouse) {
        emit toolTabWanted(4);
    }
    // In on-board mode the keyboard area's margins are asked for again as the panel closes.
    if (m_model->deviceWorkMode() == 1)
        emit keyboardAreaMarginsWanted();
}

// ---- the function-name tables --------------------------------------------------------

QString keyFunctionController::getMacroModeName(const keyFunctionInfo &info)
{
    return keyFunctionNames::macroMode(info);
}

QString keyFunctionController::getKeyCombinationName(const keyFunctionInfo &info, const QMap<int, QString> &captions)
{
    return keyFunctionNames::keyCombination(info, captions);
}

QString keyFunctionController::getMouseFunctionName(const keyFunctionInfo &info)
{
    return keyFunctionNames::mouseFunction(info);
}

QString keyFunctionController::getMultimediaName(const keyFunctionInfo &info)
{
    return keyFunctionNames::multimedia(info);
}

std::unique_ptr<keyFunctionInfo> keyFunctionController::readBindingOf(const QByteArray &file, int profileIndex,
                                                                      int keyDec) const
{
    return m_model->readBinding(file, profileIndex, keyDec);
}

// ---- the pages ------------------------------------------------------------------------

void keyFunctionController::connectKeyFunctionPages()
{
    // Saves report through onShoudUpdateKeyboard, which marks the key. For the kind with operate
    // type NONE, the same signal goes to onKeyboardAlreadyLoad, which unmarks it.
    for (int i = 0; i < keyFunctionKindCount(); ++i) {
        const keyFunctionKind &kind = keyFunctionKinds()[i];
        keyFunctionPage *page = m_keyFunctions->page(kind);
        // The default page removes the key's binding.
        connect(page, &keyFunctionPage::sigShoudUpdateKeyboard, this,
                kind.operateType == KEY_OPERATE_NONE ? &keyFunctionController::onKeyboardAlreadyLoad
                                                     : &keyFunctionController::onShoudUpdateKeyboard);
        connect(page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful, this,
                &keyFunctionController::onCustomKeyInfoSaveSuccessful);
        connect(page, &keyFunctionPage::sigClickedCancel, this, &keyFunctionController::onClickedCancel);
        connect(page, &keyFunctionPage::sigCustomKeyInfoSaveFailed, this,
                &keyFunctionController::onCustomKeyInfoSaveFailed);
    }
    // Only the remap and combination pages have key entries, and their focus decides whether typed
    // keys are taken.
    auto *remap = m_keyFunctions->find<DChangeKeyPage>();
    auto *combination = m_keyFunctions->find<DKeyCombinationPage>();
    connect(remap, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn, this,
            &keyFunctionController::onChangKeyOrCombinationKeyFocusIn);
    connect(combination, &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn, this,
            &keyFunctionController::onChangKeyOrCombinationKeyFocusIn);
    connect(combination, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, this,
            &keyFunctionController::onSoftKeyboardClickedKeyReset);
    connect(combination, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault, this,
            &keyFunctionController::onResetSoftKeyStatusToDefault);
}

// ---- selecting a key or a button ------------------------------------------------------

void keyFunctionController::openPageForBinding(int operateType, bool isMouseButton)
{
    // A stored operate type with no kind opens Default for a mouse button and nothing for a key.
    if (const keyFunctionKind *kind = keyFunctionKindOfOperateType(operateType))
        onCurIndexChanged_Key(kind->buttonId);
    else if (isMouseButton)
        onCurIndexChanged_Key(0);
}

void keyFunctionController::openKeyCustomPanel()
{
    // Nothing happens when the panel is already open on tab 0 or the device is closed.
    if ((m_sidePanelOpen && m_pageState.currentTab == 0) || !isCurrentOpen())
        return;
    qCDebug(lcUi) << "The side panel opens on the key functions";
    emit sidePanelOnKeysWanted();
}

void keyFunctionController::onKeyboardClicked(int keyDec, QString keyCharacter)
{
    QString caption = keyCharacter;
    caption.remove(QLatin1Char('"'));
    // The removal above drops the quote, so key 52's caption is set back to the apostrophe and the
    // quote.
    if (keyDec == 52)
        caption = QStringLiteral("' \"");
    emit keySelected(keyDec, caption);

    const QByteArray profile = m_model->profileFilePath();
    // The binding is looked up only when the profile file exists. A keyCode of -1 means unbound
    // and opens Default.
    if (!profile.isEmpty() && QFileInfo(QFile::decodeName(profile)).isFile()) {
        const auto binding = readBindingOf(profile, m_model->currentProfileIndex(), keyDec);
        if (keyFunctionFrame::leadingInt(binding->keyCode) == -1)
            onCurIndexChanged_Key(0);
        else
            openPageForBinding(keyFunctionFrame::leadingInt(binding->operateType), false);
        openKeyCustomPanel();
    }

    if (keyboardPage *view = m_views.keys) {
        // The previous key is unhighlighted only when it is a different key, so clicking the same
        // key again keeps it selected.
        if (keyboardButCustom *key = view->getKeyButtonMap().value(keyDec)) {
            if (m_pSelectKeyBut && m_pSelectKeyBut != key)
                m_pSelectKeyBut->setSelectStatus(false, true);
            m_pSelectKeyBut = key;
            key->setSelectStatus(true, true);
        }
    }
    if (m_model->deviceWorkMode() == 1)
        emit keyboardAreaMarginsWanted();
}

void keyFunctionController::onMouseButtonClicked(int selIndex)
{
    m_selectMouseButIndex = selIndex;
    QString caption;
    // An index outside 0 to 7 keeps the previous binding code and gives an empty caption.
    if (selIndex >= 0 && selIndex < 8) {
        m_selectMouseButFunction = kMouseButtons[selIndex].code;
        caption = pageText(kMouseButtons[selIndex].caption);
    }
    m_strSelectMouseButFunction = caption;
    emit keySelected(m_selectMouseButFunction, caption);

    xmlInterface *xml = m_model->store();
    const QByteArray profile = m_model->profileFilePath();
    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    const QByteArray code = QByteArray::number(m_selectMouseButFunction);
    // hasKeyBinding is asked first; without a store, a profile file or a binding, Default opens.
    if (xml && !profile.isEmpty() && xml->hasKeyBinding(profile.constData(), key.constData(), code.constData())) {
        const auto binding = readBindingOf(profile, m_model->currentProfileIndex(), m_selectMouseButFunction);
        openPageForBinding(keyFunctionFrame::leadingInt(binding->operateType), true);
    } else {
        onCurIndexChanged_Key(0);
    }
    openKeyCustomPanel();
}

// ---- keys for the remap and combination entries --------------------------------------

void keyFunctionController::onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag)
{
    Q_UNUSED(dataFrom)
    qCDebug(lcUi).noquote() << "onHookKeyboardRecviveStreamToDevice ABS "
                               "keyCode:"
                            << keyCode << "  flag:" << flag << " m_stopPageIndexp:" << m_pageState.currentTab
                            << " m_isChangKeyOrCombinationKeyFocusIn:" << m_isChangKeyOrCombinationKeyFocusIn
                            << " m_selectPage:" << m_pageState.selectPage;
    if (keyCode == kEscapeUsage) {
        // Escape pressed on the keyboard never becomes a key's function: it
        // closes what it closes and takes the focus from the key entries.
        // The soft keyboard's Esc still picks Esc.
        if (flag != 0)
            releaseKeyEntryFocus();
        return;
    }
    // Other keys are taken only on tabs 0 and 2 and only with a non-zero flag; they then go the
    // same way as a soft-keyboard click.
    if ((m_pageState.currentTab != 0 && m_pageState.currentTab != 2) || flag == 0)
        return;
    onSoftKeyboardClicked(keyCode, QString());
}

void keyFunctionController::releaseKeyEntryFocus()
{
    // The on-board help and menus close as well.
    emit sigOnboardMenuToClose();
    // Every page gives up its entry focus, and the cleared flag makes later key presses be
    // ignored.
    for (keyFunctionPage *page : m_keyFunctions->pages())
        page->releaseEntryFocus();
    onChangKeyOrCombinationKeyFocusIn(false);
}

void keyFunctionController::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyCharacter)
    if (!m_isChangKeyOrCombinationKeyFocusIn || !isCurrentOpen())
        return;
    // The key goes to the page of the current select page, and only when that kind captures keys.
    const keyFunctionKind *kind = keyFunctionKindOfSelectPage(m_pageState.selectPage);
    if (kind && kind->capturesKeys())
        m_keyFunctions->page(*kind)->inputKey(keyDec);
}

void keyFunctionController::onChangKeyOrCombinationKeyFocusIn(bool isFocus)
{
    m_isChangKeyOrCombinationKeyFocusIn = isFocus;
    // The soft keyboard shows the entry focus only on select page 2.
    if (m_pageState.selectPage == 2)
        m_softKeyboard->setKeyFocusStatus(isFocus);
}

void keyFunctionController::onSoftKeyboardClickedKeyReset()
{
    m_softKeyboard->resetAllKeyStatus();
}

void keyFunctionController::onResetSoftKeyStatusToDefault(int keyDec)
{
    m_softKeyboard->resetKeyStatusToDefault(keyDec);
}

void keyFunctionController::onClickedCancel()
{
    onCurIndexChanged_Key(0);
}

void keyFunctionController::onCustomKeyInfoSaveFailed(QString message)
{
    // An empty message means the file could not be written, so the generic text is shown and the
    // panel returns to the stored function. A page's own message is shown as it is.
    const QString text =
        message.isEmpty()
            ? pageText(QT_TRANSLATE_NOOP("DDevicePage",
                                         "The key function could not be saved: the profile file could not be written"))
            : message;
    qCInfo(lcUi).noquote() << QStringLiteral("Key function not saved: %1").arg(text);
    if (message.isEmpty())
        showStoredFunctionOfSelection();
    emit noticeWanted(text);
}

void keyFunctionController::showStoredFunctionOfSelection()
{
    // The panel shows what the file holds for the selected key or button,
    // not the function that could not be saved.
    if (m_model->deviceWorkMode() == 1 || m_pageState.selectKeyDec == -1)
        return;
    // Running the click handlers again reads the file and opens the page of what is stored.
    if (deviceType() == deviceKind::mouse) {
        if (m_selectMouseButIndex >= 0 && m_selectMouseButIndex < 8)
            onMouseButtonClicked(m_selectMouseButIndex);
    } else {
        onKeyboardClicked(m_pageState.selectKeyDec, m_pageState.selectKeyCharacter);
    }
}

// ---- a function was saved or removed --------------------------------------------------

void keyFunctionController::onCustomKeyInfoSaveSuccessful()
{
    // A keyboard's function takes effect on its next press (or on-board
    // download): nothing is sent now.
    if (m_model->deviceWorkMode() == 1 && m_onboardOtherLayerNotSaved) {
        // showOnboardKeyCaption sets this flag when it could not remove the other layer's FN1;
        // clearing it here shows the notice once.
        m_onboardOtherLayerNotSaved = false;
        qCInfo(lcUi).noquote() << QStringLiteral("On-board: FN1 of the other layer not removed");
        emit noticeWanted(pageText(QT_TRANSLATE_NOOP(
            "DDevicePage", "Saved, but the other layer still has this key as FN1: the on-board file could not be written")));
        return;
    }
    // Keyboards, and a mouse with no selected button, get only the success notice.
    if (deviceType() != deviceKind::mouse || m_pageState.selectKeyDec == -1) {
        emit noticeWanted(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Operate successful")));
        return;
    }
    keyFunctionInfo binding;
    // Every field starts as "-1" (two characters and the terminator), so a binding that cannot be
    // read is downloaded as -1 values.
    for (char *s : {binding.keyCode, binding.keyChar, binding.operateType, binding.repeatNum, binding.mode, binding.Value})
        qstrncpy(s, "-1", 3);
    xmlInterface *xml = m_model->store();
    const QByteArray profile = m_model->profileFilePath();
    if (xml && !profile.isEmpty())
        xml->readKeyBinding(profile.constData(), QByteArray::number(m_model->currentProfileIndex()).constData(),
                            QByteArray::number(m_pageState.selectKeyDec).constData(), &binding);
    // The download goes by button index, since binding codes repeat between buttons.
    emit sigMouseButtonToDownload(m_selectMouseButIndex, binding);
}

void keyFunctionController::markKeyBound(int keyDec, bool bound)
{
    keyboardPage *view = m_views.keys;
    // Without the view or the key's button, neither the model nor the view changes.
    keyboardButCustom *key = view ? view->getKeyButtonMap().value(keyDec) : nullptr;
    if (!key)
        return;
    m_model->setKeyBound(keyDec, bound);
    key->setHaveCustom(bound);
    view->updateKeyNames();
    if (m_customListShown) {
        if (!bound)
            qCDebug(lcUi) << "Into CustomList";
        // The bound-key list is rebuilt from the file, for the current profile, only while it is
        // shown.
        m_pCustomEventListPage->rebuildList(m_model->store(), m_model->profileFilePath().constData(),
                                            m_model->currentProfileIndex(), m_pageState.keyCaptions);
    }
}

void keyFunctionController::onShoudUpdateKeyboard(int keyDec)
{
    if (m_model->deviceWorkMode() == 1) {
        // On-board keys get their caption from both layer files instead of a bound mark.
        showOnboardKeyCaption(keyDec);
        return;
    }
    if (deviceType() == deviceKind::keyboard) {
        markKeyBound(keyDec, true);
    } else if (DMousePage *mouse = m_views.mouseButtons; deviceType() == deviceKind::mouse && mouse) {
        const int selected = m_pageState.selectKeyDec;
        const auto binding = readBindingOf(m_model->profileFilePath(), m_model->currentProfileIndex(), selected);
        // A binding now stored shows its details; otherwise the button shows the caption
        // remembered by onMouseButtonClicked.
        if (keyFunctionFrame::leadingInt(binding->keyCode) != -1)
            mouse->setButtonAssignInfo(selected, *binding);
        else
            mouse->setButtonText(selected, m_strSelectMouseButFunction);
    }
}

void keyFunctionController::onKeyboardAlreadyLoad(int keyDec)
{
    if (m_model->deviceWorkMode() == 1) {
        // In on-board mode a removal takes the same path, which finds no binding in this layer and
        // clears the caption.
        onShoudUpdateKeyboard(keyDec);
        return;
    }
    if (deviceType() == deviceKind::keyboard) {
        markKeyBound(keyDec, false);
    } else if (DMousePage *mouse = m_views.mouseButtons; deviceType() == deviceKind::mouse && mouse) {
        mouse->resetButtonText(keyDec);
    }
}

void keyFunctionController::showOnboardKeyCaption(int keyDec)
{
    const onboardSelection selected = m_onboardSelection ? m_onboardSelection() : onboardSelection();
    const QByteArray thisLayer = selected.layerFile();
    const QByteArray otherLayer = selected.otherLayerFile();
    const int profileIndex = selected.profileIndex;
    const auto mine = readBindingOf(thisLayer, profileIndex, keyDec);
    const auto other = readBindingOf(otherLayer, profileIndex, keyDec);
    // A keyCode of -1 means the layer holds no binding for the key.
    const bool mineExists = keyFunctionFrame::leadingInt(mine->keyCode) != -1;
    const bool otherExists = keyFunctionFrame::leadingInt(other->keyCode) != -1;
    DOnboardPage *onboard = m_onboardPage ? m_onboardPage() : nullptr;
    SoftKeyboardButCustom *button = onboard ? onboard->getKeyButtonMap().value(keyDec) : nullptr;
    const QByteArray profile = QByteArray::number(profileIndex);
    const QByteArray code = QByteArray::number(keyDec);
    xmlInterface *xml = m_model->store();

    if (mineExists) {
        emit sigOnboardKeyFunctionChosen(*mine);
        const int kind = keyFunctionFrame::leadingInt(mine->operateType);
        const QMap<int, QString> captions = m_pageState.keyCaptions;
        QString caption;
        // Kinds with no case here get an empty caption.
        switch (kind) {
        case KEY_OPERATE_REMAP: caption = captions.value(keyFunctionFrame::leadingInt(mine->Value)); break;
        case KEY_OPERATE_MACRO: caption = getMacroModeName(*mine); break;
        case KEY_OPERATE_COMBINATION: caption = getKeyCombinationName(*mine, captions); break;
        case KEY_OPERATE_MULTIMEDIA: caption = getMultimediaName(*mine); break;
        case KEY_OPERATE_MOUSE: caption = getMouseFunctionName(*mine); break;
        default: break;
        }
        if (button)
            button->setMappedKeyInfo(kind, caption);
        // FN1 stays in both layers only while both hold it as FN1.
        if (otherExists && keyFunctionFrame::leadingInt(mine->Value) != kFn1Value
            && keyFunctionFrame::leadingInt(other->Value) == kFn1Value && xml)
            m_onboardOtherLayerNotSaved =
                !xml->deleteKeyBinding(otherLayer.constData(), profile.constData(), code.constData());
        return;
    }
    // With no binding in this layer the caption clears, and an FN1 left in the other layer is
    // removed as well. The flag records a failed delete for onCustomKeyInfoSaveSuccessful.
    if (button)
        button->setMappedKeyInfo(-1, QString());
    if (otherExists && keyFunctionFrame::leadingInt(other->Value) == kFn1Value && xml)
        m_onboardOtherLayerNotSaved = !xml->deleteKeyBinding(otherLayer.constData(), profile.constData(), code.constData());
}

// ---- a macro changed in the macro editor -----------------------------------------------

void keyFunctionController::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    qCDebug(lcUi).noquote() << "onMacroListHaveChangedSendToDevice strMacroIndex:" << strMacroIndex
                            << " strMacroName:" << strMacroName;
    xmlInterface *xml = m_model->store();
    const QByteArray profile = m_model->profileFilePath();
    const QByteArray macros = m_model->macroFilePath();
    // Nothing happens without a store, a profile file or a macro file.
    if (!xml || profile.isEmpty() || macros.isEmpty())
        return;
    const char *path = profile.constData();
    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    const QByteArray index = strMacroIndex.toLatin1();
    const QByteArray name = strMacroName.toUtf8();
    // Only a macro that some key of the current profile is bound to is copied again; otherwise the
    // profile is left alone.
    if (xml->countMacroBindings(path, key.constData(), "1", index.constData()) <= 0)
        return;
    QList<macroEventInfo> events;
    // The new events are read from the macro file before the batch opens.
    xml->readMacroItems(macros.constData(), index.constData(), name.constData(), &events);
    // The old copy goes and the new one comes in one save.
    xmlBatchScope batch(xml, path);
    // A failed delete is only logged: the write still runs, so a profile that held no copy gets
    // one.
    if (!xml->deleteBindMacro(path, key.constData(), index.constData(), name.constData()))
        qCDebug(lcUi) << "the profile kept no copy of macro" << strMacroIndex;
    const bool written = xml->writeBindMacro(path, key.constData(), events, index.constData(), name.constData());
    // The commit runs first and always, so a failed save is reported even when the write itself
    // succeeded.
    if (!batch.commit() || !written) {
        // The keys go on playing the copy the profile holds.
        qCInfo(lcUi).noquote() << QStringLiteral("The profile's copy of macro %1 could not be refreshed").arg(strMacroIndex);
        emit noticeWantedAfterOthers(
            pageText(QT_TRANSLATE_NOOP("DDevicePage", "The profile's copy of macro %1 could not be updated: the profile file could not be written"))
                .arg(strMacroName));
    }
}

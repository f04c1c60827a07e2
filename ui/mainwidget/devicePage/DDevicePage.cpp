/*
 * Builds the device page and wires its controllers together: device list, key functions, light
 * tab, profiles, mouse and on-board editor. Each gets its part of the form, and they reach one
 * another only through the signals and query callbacks set in connectAreas. The page hands all of
 * them the shown model (showModel), the shown views (showViews) and a copy of its selection state
 * (pushPageState). Loading a device runs through onInitLoadHid. The rest answers the controllers'
 * requests by switching stacked pages, tabs and the side panel.
 */
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/pressableButtonGroup.h"
#include "ui/mainwidget/frameBackground.h"
#include "ui_DDevicePage.h"
#include "ui/mainwidget/devicePage/areaTheme.h"
#include "ui/mainwidget/devicePage/profileArea.h"
#include "ui/mainwidget/devicePage/keyFunctionArea.h"
#include "ui/mainwidget/devicePage/lightArea.h"
#include "ui/mainwidget/devicePage/deviceListArea.h"
#include "ui/mainwidget/devicePage/onboardArea.h"
#include "ui/mainwidget/whenShown.h"

#include "ui/mainwidget/ArrowWidget.h"
#include "device/ackedReportSequence.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/CustomButton.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomLightListItem.h"
#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "lighting/music/DMusicInput.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/keyboardView/mouseLightButtonCustom.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "device/onboardDownload.h"
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/DTipInfoDia.h"
#include <QXmlStreamReader>
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "device/MainHidInterFace.h"
#include "core/damagedFiles.h"
#include "core/themeColorText.h"
#include "core/deviceFolderName.h"
#include "device/deviceLinkReadiness.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/shownDeviceViews.h"
#include "ui/mainwidget/devicePage/devicePageState.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImagePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPanel.h"
#include "ui/mainwidget/devicePage/deviceAreaGrowth.h"
#include "lighting/engine/lightDealMain.h"
#include "lighting/engine/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/onboard/onboardExplainDia.h"
#include "core/scratchFolder.h"
#include "core/xmlInterface.h"
#include "model/deviceModels.h"

#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <type_traits>

namespace {

// Pictures for the light switch button; showLightSwitchOn picks one of the two.
const QString kLedOnStyle = QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}");
const QString kLedOffStyle = QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}");

using areaTheme::fontRule;

} // namespace

// ---- construction ------------------------------------------------------------------

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDevicePage)
{
    // Times the constructor; the elapsed nanoseconds end up in m_constructionNs.
    QElapsedTimer construction;
    construction.start();
    ui->setupUi(this);
    m_pAreaGrowth = new deviceAreaGrowth(this, ui->frame_6);
    // The profile tab button stays hidden. openProfilesFromCaption and the tab switches still
    // check or uncheck it, so the main tab group shows which tab is chosen.
    ui->pushButton_PerformanceChang->hide();
    ui->checkBox_LightSynchronize->setChecked(false);
    // A press on the profile caption opens the profile panel. The handler returns false and shows
    // a toast when the device is not open or is in on-board mode.
    ui->widget_DeviceListArea->setCaptionPressHandler([this] { return openProfilesFromCaption(); });
    // The page filters its own events too. eventFilter acts only on the side panel and the
    // keyboard area, and forwards every event, this page's included.
    installEventFilter(this);
    // The on-board editor's rows: above the device view (under the header) and below it.
    onboardArea *onboard = ui->page_Onboard;
    // Both rows are inserted at the index the light frame had, mode row first, so they end up
    // above it in that order. The job row goes just above frame_6.
    const int viewRow = ui->verticalLayout_frame_5->indexOf(ui->lightOperateFrame);
    ui->verticalLayout_frame_5->insertWidget(viewRow, onboard->modeRow());
    ui->verticalLayout_frame_5->insertWidget(viewRow + 1, onboard->layerRow());
    ui->verticalLayout_frame_4->insertWidget(ui->verticalLayout_frame_4->indexOf(ui->frame_6), onboard->jobRow());
    // Entering the explain button shows the help pop-up; leaving hides it, but only if it has been
    // made.
    connect(onboard, &onboardArea::sigExplainHovered, this, [this](bool entered) {
        if (entered)
            showOnboardExplain();
        else if (m_pOnboardExplainArrow)
            m_pOnboardExplainArrow->hide();
    });

    // The default folder for profile exports and for the on-board editor.
    m_strDesktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);

    m_pCbNotice = new CbNotice(this);
    m_pCbNotice->setFontPixelSize(14);

    QFont nameFont = DDataManager::getInstance()->getFont(0);
    nameFont.setPointSize(14);
    ui->label_ProductName->setFont(nameFont);
    ui->label_DeviceName->setFont(nameFont);

    // The plugged devices' models; until one is shown, the model of no device.
    m_models = new deviceModels(this);
    // m_shown never becomes null, because showModel turns a null into the no-device model. The
    // members below therefore call it without checks.
    m_shown = m_models->noDevice();
    // A device that leaves while it is shown puts the page back on the no-device model.
    connect(m_models, &deviceModels::sigModelGone, this, [this](deviceModel *gone) {
        if (gone == m_shown)
            showModel(nullptr);
    });
    // What a device not shown could not do is told all the same, naming it.
    connect(m_models, &deviceModels::sigNotice, this, &DDevicePage::showNotice);
    connect(m_models, &deviceModels::sigNoticeAfterOthers, this, &DDevicePage::showNoticeAfterOthers);

    // Needs the form to have given each host page a layout already.
    auto host = [](QWidget *page, QWidget *child) { page->layout()->addWidget(child); };
    m_keyFunctionController =
        new keyFunctionController(this, ui->page_CustomKey->form(), ui->page_Performance, ui->page_CustomList);
    m_pSoftKeyboardPage = new DSoftKeyboardPage(ui->page_SoftKeyboard);
    host(ui->page_SoftKeyboard, m_pSoftKeyboardPage);
    connect(m_pSoftKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad, this, &DDevicePage::onSoftKeyboardAlreadyLoad);
    connect(m_pSoftKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardClicked, m_keyFunctionController,
            &keyFunctionController::onSoftKeyboardClicked);
    // Loaded after the connection above, so a load signal sent during this call still reaches the
    // page. The captions are read once now, and again by onSoftKeyboardAlreadyLoad.
    m_pSoftKeyboardPage->loadKeyboardInfo();
    m_keyFunctionController->setSoftKeyboard(m_pSoftKeyboardPage);
    m_mapSoftKeyCaption = m_pSoftKeyboardPage->getKeyCaptionMap();

    // The lighting engines, given to the areas that drive them.
    m_pLightDealMain = new lightDealMain(nullptr);
    // The music effect's capture and analysis, owned by the engine.
    DMusicInput::attachTo(m_pLightDealMain);
    m_pMouseLightDealMain = new mouseLightDealMain(nullptr);

    // Starts with the no-device model; showModel hands it each later model through setModel.
    m_mouse = new mouseController(this, m_shown, m_pMouseLightDealMain, ui->page_MousePerformance,
                                  ui->page_MouseDpiConfig);
    m_profiles = new profileController(this, ui->page_ProfileOperate->form(), m_pLightDealMain);

    // Main tabs: 0 keys, 1 lights, 2 profiles, all routed to onCurIndexChangedMainPage.
    connect(makePressableGroup(this, QStringLiteral("mainPage"),
                               {{ui->pushButton_Custom, 0}, {ui->pushButton_Led, 1}, {ui->pushButton_PerformanceChang, 2}}),
            &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedMainPage);
    ui->pushButton_Custom->setChecked(true);

    // The side panel starts closed; eventFilter reports each later show or hide to the areas.
    ui->frame_Custom->hide();
    // The keyboard area also changes width when the side panel opens or closes.
    ui->stackedWidget_KeyboardArea->installEventFilter(this);
    // The areas are told when the side panel opens or closes.
    ui->frame_Custom->installEventFilter(this);

    m_lightTab = new lightTabController(this, ui->page_CustomLed->form(), m_pLightDealMain, m_pMouseLightDealMain);
    // Both controls go out as the page's own signals, which connectAreas routes to the light tab.
    connect(ui->pushButton_LightOnOff, &QPushButton::clicked, this, &DDevicePage::sigLightSwitchClicked);
    connect(ui->checkBox_LightSynchronize, &QCheckBox::clicked, this, &DDevicePage::sigLightSynchronizeClicked);
    // The panel's mouse zones are the page's; a failed save restores the
    // zone after the light tab told it.
    ColorWheelTool *lightPanel = m_lightTab->colorWheelTool();
    // Only a mouse has light zones to restore after a failed save.
    connect(lightPanel, &ColorWheelTool::sigLightSaveFailed, this, [this] {
        if (deviceType() == deviceKind::mouse)
            m_mouse->restoreStoredMouseLight();
    });
    m_mouse->connectLightPanel(lightPanel);
    m_profiles->setViews({m_keyFunctionController->panel(), m_keyFunctionController->performancePage(),
                          m_keyFunctionController->customEventListPage()},
                         lightPanel);
    // Needs the key function controller and the light tab made above.
    initButtonLists();

    // Tool tab ids follow toolPage's order and onCurIndexChangedOperate's cases: 0 performance, 1
    // custom list, 2 soft keyboard, 3 mouse performance, 4 mouse DPI.
    m_toolTabs = makePressableGroup(this, QStringLiteral("operate"),
                                    {{ui->pushButton_Performance, 0}, {ui->pushButton_CustomList, 1},
                                     {ui->pushButton_SoftKeyboard, 2}, {ui->pushButton_MousePerformance, 3},
                                     {ui->pushButton_MouseDpiConfig, 4}});
    connect(m_toolTabs, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedOperate);
    m_onboard = new onboardController(this, ui->page_Onboard, m_shown, m_strDesktopPath);
    m_onboard->setKeyPanel(m_keyFunctionController->panel());

    // The device list and the devices' links.
    m_devices = new deviceListController(this, ui->widget_DeviceListArea->form(), m_models, m_pLightDealMain,
                                         m_pMouseLightDealMain, ui->hidDeviceShowFrame, ui->mouseLightFrame);
    // The connections come first, then the first hand-over of the page state.
    connectAreas();
    pushPageState();

    // Until a device is listed the keyboard area shows the tip page.
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
    m_constructionNs = construction.nsecsElapsed();
}

DDevicePage::~DDevicePage()
{
    // Links first: each releases its keys and joins its worker.
    qDeleteAll(m_devices->linkReadiness()->takeAll());
    // The engines have no parent, so they are deleted here, after the links that drive them.
    delete m_pLightDealMain;
    m_pLightDealMain = nullptr;
    delete m_pMouseLightDealMain;
    m_pMouseLightDealMain = nullptr;
    // The help pop-up has no parent either; the guarded pointer is null if it was never made.
    if (m_pOnboardExplainArrow)
        delete m_pOnboardExplainArrow.data();
    delete ui;
}

void DDevicePage::setMacroFile(const char *macroPath, xmlInterface *xml)
{
    // A null path becomes an empty one. The same file goes to the models, the profile store and
    // the custom list page.
    const QByteArray macroFile(macroPath ? macroPath : "");
    m_models->setFiles(xml, macroFile);
    m_profiles->setXmlStore(xml);
    m_keyFunctionController->customEventListPage()->setMacroFilePath(macroFile);
}

void DDevicePage::showModel(deviceModel *model)
{
    deviceModel *next = model ? model : m_models->noDevice();
    // Connections are swapped only on a real change. The old model loses its profile key
    // connection, and is marked not shown only if the model set still holds it.
    if (next != m_shown) {
        // The model going may be half destroyed (it goes with its link).
        disconnect(m_shownKeys);
        if (m_models->models().contains(m_shown))
            m_shown->setShown(false);
        m_shown = next;
        m_shown->setShown(true);
        // The shown device's own profile key is the page's to do.
        m_shownKeys = connect(m_shown, &deviceModel::sigProfileKeyPressed, m_profiles,
                              &profileController::onCustomEventChangProfile);
    }
    // Every call gives each controller the model, whether it changed or not, so calling this again
    // re-sends the current one.
    m_devices->setModel(m_shown);
    m_profiles->setModel(m_shown);
    m_keyFunctionController->setModel(m_shown);
    m_lightTab->setModel(m_shown);
    m_mouse->setModel(m_shown);
    m_onboard->setModel(m_shown);
}

void DDevicePage::showViews(const shownDeviceViews &views)
{
    // The raw view pointers are kept for the page's own use, and each controller gets the same
    // set.
    m_pCurrentDeviceItem = views.item;
    m_pKeyboardPage = views.keys;
    m_pKeyboardImagePage = views.picture;
    m_pMousePage = views.mouseButtons;
    m_pMouseLightPage = views.mouseLight;
    m_devices->setShownViews(views);
    m_profiles->setShownViews(views);
    m_keyFunctionController->setShownViews(views);
    m_lightTab->setShownViews(views);
    m_mouse->setShownViews(views);
    m_onboard->setShownViews(views);
}

void DDevicePage::pushPageState()
{
    // Nothing to hand until the areas are made.
    if (!m_devices)
        return;
    // A full snapshot each time: every setter below changes one field and sends all six, so no
    // controller holds a mix of old and new fields. The mouse controller is not among the
    // receivers.
    devicePageState state;
    state.currentTab = m_stopPageIndexp;
    state.selectPage = m_selectPage;
    state.lastSelectPage = m_lastSelectPage;
    state.selectKeyDec = m_selectKeyDec;
    state.selectKeyCharacter = m_strSelectKeyCharacter;
    state.keyCaptions = m_mapSoftKeyCaption;
    m_devices->setPageState(state);
    m_onboard->setPageState(state);
    m_keyFunctionController->setPageState(state);
    m_lightTab->setPageState(state);
    m_profiles->setPageState(state);
}

void DDevicePage::connectAreas()
{
    // The shown device's entry and views, handed to every area at once.
    connect(m_devices, &deviceListController::sigViewsBuilt, this, &DDevicePage::showViews);
    // The areas' toasts.
    connect(m_devices, &deviceListController::noticeWanted, this, &DDevicePage::showNotice);
    // The mouse controller's requests reach the page's own slots: toasts, shown zone effects, side
    // panel, tool tab, caption and the synchronise box.
    connect(m_mouse, &mouseController::noticeWanted, this, &DDevicePage::showNotice);
    connect(m_mouse, &mouseController::noticeWantedAfterOthers, this, &DDevicePage::showNoticeAfterOthers);
    connect(m_mouse, &mouseController::sigZoneEffectsShown, this, &DDevicePage::showMouseZoneEffects);
    connect(m_mouse, &mouseController::sigSidePanelShown, this, &DDevicePage::setSidePanelShown);
    connect(m_mouse, &mouseController::sigToolTabShown, this, &DDevicePage::showToolTab);
    connect(m_mouse, &mouseController::sigProfileCaptionShown, this, &DDevicePage::showProfileCaption);
    connect(m_mouse, &mouseController::sigLightSynchronizeChecked, this, &DDevicePage::setLightSynchronizeChecked);
    // The key function panel follows the profile index that the mouse or on-board controller
    // reports.
    connect(m_mouse, &mouseController::sigKeyPagesProfileIndex, this, &DDevicePage::giveKeyPagesProfileIndex);
    connect(m_onboard, &onboardController::noticeWanted, this, &DDevicePage::showNotice);
    connect(m_keyFunctionController, &keyFunctionController::noticeWanted, this, &DDevicePage::showNotice);
    connect(m_keyFunctionController, &keyFunctionController::noticeWantedAfterOthers, this,
            &DDevicePage::showNoticeAfterOthers);
    connect(m_lightTab, &lightTabController::noticeWanted, this, &DDevicePage::showNotice);
    connect(m_lightTab, &lightTabController::noticeInLanguageWanted, this, &DDevicePage::showNoticeInLanguage);
    connect(m_profiles, &profileController::noticeWanted, this, &DDevicePage::showNotice);
    connect(m_profiles, &profileController::noticeWantedAfterOthers, this, &DDevicePage::showNoticeAfterOthers);
    // What the areas change of the page's state.
    connect(m_onboard, &onboardController::sigSelectedKeyCleared, this,
            [this] { setSelectedKey(-1, m_strSelectKeyCharacter); });
    // Each of these setters stores its field and then pushes the whole page state again.
    connect(m_onboard, &onboardController::sigLastSelectPageChanged, this, &DDevicePage::setLastSelectPage);
    connect(m_keyFunctionController, &keyFunctionController::keySelected, this, &DDevicePage::setSelectedKey);
    connect(m_keyFunctionController, &keyFunctionController::selectPageChosen, this, &DDevicePage::setSelectPage);
    connect(m_keyFunctionController, &keyFunctionController::keyFunctionButtonChosen, this,
            &DDevicePage::setLastSelectPage);
    connect(m_profiles, &profileController::keySelected, this, &DDevicePage::setSelectedKey);
    connect(m_profiles, &profileController::selectPageChosen, this, &DDevicePage::setSelectPage);
    connect(m_lightTab, &lightTabController::tabShown, this, &DDevicePage::setCurrentTab);
    // What the on-board editor shows on the page.
    connect(m_onboard, &onboardController::sigDefaultKeyFunctionShown, this, &DDevicePage::showDefaultKeyFunction);
    connect(m_onboard, &onboardController::sigOnboardViewShown, this, &DDevicePage::showOnboardView);
    connect(m_onboard, &onboardController::sigAppOnlyFunctionsShown, this, &DDevicePage::setAppOnlyFunctionsShown);
    connect(m_onboard, &onboardController::sigToolTabChosen, this, &DDevicePage::chooseToolTab);
    // The keys tab goes through the same path as a press on its button, open-device check
    // included.
    connect(m_onboard, &onboardController::sigKeyTabWanted, this, [this] { onCurIndexChangedMainPage(0); });
    connect(m_onboard, &onboardController::sigKeyPanelWanted, this, &DDevicePage::openKeyPanel);
    connect(m_onboard, &onboardController::sigModeRowMarginsWanted, this, &DDevicePage::updateKeyboardAreaMargins);
    connect(m_onboard, &onboardController::sigDeviceListEnabled, this, &DDevicePage::setDeviceListEnabled);
    connect(m_onboard, &onboardController::sigKeyPagesProfileIndex, this, &DDevicePage::giveKeyPagesProfileIndex);
    connect(m_onboard, &onboardController::sigArrowShown, this, &DDevicePage::setShownArrow);
    connect(m_onboard, &onboardController::sigArrowCloseWanted, this, &DDevicePage::onCloseMenuWidow);
    // The device list: the device shown, links and views made, devices coming and going.
    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, m_devices, &deviceListController::onHomePageDeviceItemClicked);
    // The device list decides which model is shown; showModel then hands it to every controller.
    connect(m_devices, &deviceListController::sigModelToShow, this, &DDevicePage::showModel);
    connect(m_devices, &deviceListController::sigLoadWanted, this, &DDevicePage::onInitLoadHid);
    connect(m_devices, &deviceListController::sigDeviceAreaShown, this, &DDevicePage::showDeviceArea);
    connect(m_devices, &deviceListController::sigDeviceHeaderShown, this, &DDevicePage::showDeviceHeader);
    connect(m_devices, &deviceListController::sigDeviceViewGrows, this, &DDevicePage::letDeviceViewGrow);
    connect(m_devices, &deviceListController::sigKeyboardViewPlaced, m_pAreaGrowth, &deviceAreaGrowth::setKeyboardView);
    connect(m_devices, &deviceListController::sigSidePanelClosed, this, &DDevicePage::on_pushButton_CloseLedCustom_clicked);
    // A link that is about to go drops every connection from it to the page, including those made
    // in sigLinkMade below.
    connect(m_devices, &deviceListController::sigLinkGoing, this, [this](DDeviceKeyboardLink *link) { link->disconnect(this); });
    connect(m_devices, &deviceListController::sigHidDeviceListUpdate, this, &DDevicePage::sigHidDeviceListUpdate);
    connect(m_devices, &deviceListController::sigDeviceRescanWanted, this, &DDevicePage::sigDeviceRescanWanted);
    connect(m_devices, &deviceListController::sigFirmwareHandBackEnded, this, &DDevicePage::sigFirmwareHandBackEnded);
    // Connections per link, made as each link is made. Write refusals come back through
    // onHidWriteErrorInfo, which finds the link from sender().
    connect(m_devices, &deviceListController::sigLinkMade, this, [this](DDeviceKeyboardLink *link) {
        connect(link, &DDeviceKeyboardLink::sigHidWriteErrorInfo, this, &DDevicePage::onHidWriteErrorInfo);
        connect(link, &DDeviceKeyboardLink::sigCloseWindowForThis, this, &DDevicePage::sigCloseWindowForThis_DevicePage);
        m_mouse->connectLink(link);
        connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, m_onboard, &onboardController::onRuningOnboard0x19Cmd);
        connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, m_onboard, &onboardController::onRuningOnboard0x18Cmd);
    });
    // Likewise per keyboard view: its load signal, custom light updates and key clicks.
    connect(m_devices, &deviceListController::sigKeyboardViewMade, this, [this](keyboardPage *keys) {
        connect(keys, &keyboardPage::sigKeyboardAlreadyLoad, this, &DDevicePage::onKeyboardAlreadyLoad_Over);
        connect(keys, &keyboardPage::sigUpdateCustomLight, m_lightTab, &lightTabController::onUpdateCustomLight);
        connect(keys, &keyboardPage::sigKeyboardClicked, m_keyFunctionController, &keyFunctionController::onKeyboardClicked);
    });
    connect(m_devices, &deviceListController::sigMouseButtonsViewMade, this, [this](DMousePage *buttons) {
        connect(buttons, &DMousePage::sigMouseInfoAlreadyLoad, this, &DDevicePage::onMouseInfoAlreadyLoad);
        connect(buttons, &DMousePage::sigMouseButtonClicked, m_keyFunctionController,
                &keyFunctionController::onMouseButtonClicked);
    });
    connect(m_devices, &deviceListController::sigMouseLightViewMade, this, [this](DMouseLightPage *light) {
        connect(light, &DMouseLightPage::sigScrollLinkStatus, m_mouse, &mouseController::onScrollLinkStatus);
        connect(light, &DMouseLightPage::sigLogoLinkStatus, m_mouse, &mouseController::onLogoLinkStatus);
        connect(light, &DMouseLightPage::sigSelectMouseLightType, m_mouse, &mouseController::onSelectMouseLightType);
        // The engine paints the page's dots from the moment they exist.
        connect(light, &DMouseLightPage::sigLightButtonsReplaced, m_mouse, &mouseController::onMouseLightButtonsReplaced);
    });
    // The device list drives the light engines through the light tab: showing on screen,
    // synchronising, the worker in use and stopping.
    connect(m_devices, &deviceListController::sigEngineShowOnScreen, m_lightTab, &lightTabController::engineSetShowOnScreen);
    connect(m_devices, &deviceListController::sigEngineLightSynchronize, m_lightTab,
            &lightTabController::engineSetLightSynchronize);
    connect(m_devices, &deviceListController::sigEngineWorkerChanged, m_lightTab, &lightTabController::engineSetHidInterface);
    connect(m_devices, &deviceListController::sigEngineStopAll, m_lightTab, &lightTabController::engineStopAll);
    connect(m_devices, &deviceListController::sigDeviceLightingStopped, m_lightTab, &lightTabController::stopDeviceLighting);
    connect(m_devices, &deviceListController::sigLightPageShown, m_lightTab, &lightTabController::setLightPageShow);
    connect(m_devices, &deviceListController::sigLightChangesDropped, m_lightTab, &lightTabController::clearLightChangedFlag);
    connect(m_devices, &deviceListController::sigCustomLightRowsDropped, m_lightTab,
            &lightTabController::deleteCustomLightRows);
    // When the device list changes devices, it also closes the key panel and clears or unselects
    // the chosen key.
    connect(m_devices, &deviceListController::sigKeyPanelClosed, m_keyFunctionController,
            &keyFunctionController::on_pushButton_CloseKeyCustom_clicked);
    connect(m_devices, &deviceListController::sigKeySelectionForgotten, m_keyFunctionController,
            &keyFunctionController::forgetKeyButton);
    connect(m_devices, &deviceListController::sigKeyUnselected, m_keyFunctionController,
            &keyFunctionController::unselectKeyButton);
    connect(m_devices, &deviceListController::sigOnboardJobCancelled, m_onboard, &onboardController::cancelOnboardJob);
    connect(m_devices, &deviceListController::sigMouseDownloadsCancelled, m_mouse, &mouseController::cancelDownloadsOf);
    // Cancelling a mouse's downloads also cancels an on-board job running on the same link.
    connect(m_devices, &deviceListController::sigMouseDownloadsCancelled, this, &DDevicePage::cancelOnboardJobOf);
    deviceListController::onboardJobQuery onboardJob;
    // The device list asks the on-board controller whether a device must stay while its job runs,
    // and whether the job runs on a given link.
    onboardJob.keepsDevice = [this](const QString &hidPath, bool tell) {
        return m_onboard->keepsOnboardJobDevice(hidPath, tell);
    };
    onboardJob.runsOn = [this](const DDeviceKeyboardLink *link) { return m_onboard->onboardDownloader()->runsOn(link); };
    m_devices->setOnboardJobQuery(onboardJob);

    // What one area asks of another, answered here.
    onboardController::areaQueries onboardAsks;
    // An on-board export asks the profile controller where to write.
    onboardAsks.exportTarget = [this](const QString &startFolder, const QString &profileName) {
        return m_profiles->chooseExportTarget(startFolder, profileName);
    };
    // A device counts as gone when the list says it left, when it has no link or worker, or when
    // its worker is closed.
    onboardAsks.deviceGone = [this](const QString &hidPath) {
        DDeviceKeyboardLink *link = m_devices->linkReadiness()->link(hidPath);
        MainHidInterFace *worker = link ? link->getMainHidInterFace() : nullptr;
        return m_devices->hasLeft(hidPath) || !worker || !worker->isHidOpen();
    };
    m_onboard->setAreaQueries(onboardAsks);
    // The key function controller reads the on-board selection and page at the time it needs them,
    // not at set-up.
    m_keyFunctionController->setOnboardEditor([this] { return m_onboard->selection(); },
                                              [this] { return m_onboard->onboardPage(); });
    lightTabController::areaQueries lightAsks;
    // The light tab likewise reads the selected key, the selected mouse zone and the lights-off
    // state when it needs them.
    lightAsks.selectedKey = [this] { return m_keyFunctionController->selectedKeyButton(); };
    lightAsks.mouseZone = [this] { return m_mouse->selectedMouseLightZone(); };
    lightAsks.mouseLightsOff = [this] { return m_mouse->mouseLightsShownOff(); };
    m_lightTab->setAreaQueries(lightAsks);
    connect(m_lightTab, &lightTabController::lightPageShown, m_profiles, &profileController::setLightTabShown);
    // After the mouse buttons are reset, a selected button from 0 to 7 is shown again. With no key
    // selected, or any other index, the panel is cleared.
    connect(m_mouse, &mouseController::sigMouseButtonsReset, this, [this] {
        const int button = m_keyFunctionController->selectMouseButIndex();
        if (m_selectKeyDec != -1 && button >= 0 && button < 8)
            m_keyFunctionController->onMouseButtonClicked(button);
        else
            m_profiles->clearKeyFunctionPanel();
    });
    connect(m_mouse, &mouseController::sigProfileSwitchToCommit, this, [this](xmlBatchScope *batch, int profileIndex) {
        m_profiles->commitProfileSwitch(batch, profileIndex);
    });
    connect(m_keyFunctionController, &keyFunctionController::sigMouseButtonToDownload, this,
            [this](int buttonIndex, const keyFunctionInfo &binding) { m_mouse->downloadMouseButton(buttonIndex, binding); });

    // The side panel, the tool tab's page and the synchronise box as the
    // areas read them; the shown model and the page's profile-file work.
    connect(ui->stackedWidget_CustomAll, &QStackedWidget::currentChanged, this, &DDevicePage::showFrameStateToAreas);
    // Either stack changing page changes what the areas see as shown, so both refresh the frame
    // state.
    connect(ui->stackedWidget_Tool, &QStackedWidget::currentChanged, this, &DDevicePage::showFrameStateToAreas);
    connect(ui->checkBox_LightSynchronize, &QCheckBox::toggled, m_lightTab, &lightTabController::setSynchronizeBoxChecked);
    // showModel has not run yet, so these controllers get the no-device model here.
    m_keyFunctionController->setModel(m_shown);
    m_lightTab->setModel(m_shown);
    m_profiles->setModel(m_shown);
    // The first frame state, before any stack has changed.
    showFrameStateToAreas();
    m_lightTab->setSynchronizeBoxChecked(ui->checkBox_LightSynchronize->isChecked());
    m_profiles->setDesktopPath(m_strDesktopPath);
    profileController::profileFileActions profileFile;
    // The profile controller uses the page's own damaged-file and file-creation routines.
    profileFile.setAsideDamaged = [this](const QByteArray &file) { return setAsideDamagedFile(file); };
    profileFile.create = [this](const QString &model, QString *keptAs) { return createProfileFile(model, keptAs); };
    m_profiles->setProfileFileActions(profileFile);

    // What the areas ask of the page's frame.
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, m_keyFunctionController,
            &keyFunctionController::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigHookKeyboardRecviveStreamToDevice, m_keyFunctionController,
            &keyFunctionController::onHookKeyboardRecviveStreamToDevice);
    connect(this, &DDevicePage::sigLightSwitchClicked, m_lightTab, &lightTabController::on_pushButton_LightOnOff_clicked);
    connect(this, &DDevicePage::sigLightSynchronizeClicked, m_lightTab, &lightTabController::onLightSynchronizeClicked);
    connect(m_keyFunctionController, &keyFunctionController::toolTabWanted, this, &DDevicePage::showToolTab);
    connect(m_keyFunctionController, &keyFunctionController::toolTabChosen, this, &DDevicePage::chooseToolTab);
    connect(m_keyFunctionController, &keyFunctionController::sidePanelCloseWanted, this, &DDevicePage::closeSidePanel);
    connect(m_keyFunctionController, &keyFunctionController::sidePanelOnKeysWanted, this,
            &DDevicePage::openSidePanelOnKeys);
    connect(m_keyFunctionController, &keyFunctionController::keyboardAreaMarginsWanted, this,
            &DDevicePage::updateKeyboardAreaMargins);
    connect(m_lightTab, &lightTabController::lightSwitchShown, this, &DDevicePage::showLightSwitchOn);
    connect(m_lightTab, &lightTabController::synchronizeBoxCheckWanted, this, &DDevicePage::setLightSynchronizeChecked);
    connect(m_lightTab, &lightTabController::sidePanelShownWanted, this, &DDevicePage::setSidePanelShown);
    connect(m_lightTab, &lightTabController::sidePanelOnLightWanted, this, &DDevicePage::openSidePanelOnLight);
    // The switch page first, then the binding list height the light tab asks for.
    connect(m_lightTab, &lightTabController::lightSwitchToolWanted, this, [this](int bindingListHeight) {
        showLightSwitchTool();
        setBindingListHeight(bindingListHeight);
    });
    connect(m_profiles, &profileController::profileCaptionWanted, this, &DDevicePage::showProfileCaption);
    connect(m_profiles, &profileController::profileNameWanted, this, &DDevicePage::showProfileName);
    connect(m_profiles, &profileController::mainTabWanted, this, &DDevicePage::onCurIndexChangedMainPage);
    connect(m_profiles, &profileController::toolTabWanted, this, &DDevicePage::showToolTab);
    connect(m_profiles, &profileController::sidePanelCloseWanted, this, &DDevicePage::closeSidePanel);
    connect(m_profiles, &profileController::keyboardAreaMarginsWanted, this, &DDevicePage::updateKeyboardAreaMargins);
    connect(m_profiles, &profileController::synchronizeBoxCheckWanted, this, &DDevicePage::setLightSynchronizeChecked);
    connect(m_profiles, &profileController::musicalRhythmMarkWanted, this, &DDevicePage::markMusicalRhythmSelected);
    connect(m_profiles, &profileController::defaultKeyFunctionWanted, this, &DDevicePage::showDefaultKeyFunction);

    // The areas' own changes.
    connect(m_profiles, &profileController::sigLightEffectChosen, m_lightTab, &lightTabController::onCurIndexChanged_Led);
    connect(m_profiles, &profileController::sigLightSynchronizeShown, m_lightTab, &lightTabController::on_checkBox_LightSynchronize_clicked);
    connect(m_profiles, &profileController::sigCustomLightListWanted, m_lightTab, &lightTabController::buildCustomLightList);
    connect(m_profiles, &profileController::sigKeyboardLightToSend, m_lightTab, &lightTabController::onSendSetKeyboardColorData);
    connect(m_profiles, &profileController::sigSideLightToSend, m_lightTab, &lightTabController::onSendSetSideColorData);
    connect(m_profiles, &profileController::sigSynchronizeStatusRead, m_lightTab, &lightTabController::setSynchronizeStatus);
    connect(m_profiles, &profileController::sigKeyboardLightEffect, m_lightTab, &lightTabController::updateKeyboardLayerOrder);
    connect(m_profiles, &profileController::sigKeyUnselected, m_keyFunctionController, &keyFunctionController::unselectKeyButton);
    connect(m_profiles, &profileController::sigKeyFunctionListReset, m_keyFunctionController, &keyFunctionController::initKeyFunctionList);
    connect(m_profiles, &profileController::sigKeyShownAgain, m_keyFunctionController, &keyFunctionController::onKeyboardClicked);
    // Profile switches and button changes reach the mouse controller directly.
    connect(m_profiles, &profileController::sigMouseProfileToApply, m_mouse, &mouseController::applyMouseProfile);
    connect(m_profiles, &profileController::sigMouseButtonsChanged, m_mouse, &mouseController::reloadMouseButtons);
    connect(m_mouse, &mouseController::sigLightReportQueued, m_lightTab, &lightTabController::setLastLightReportQueued);
    connect(m_mouse, &mouseController::sigRingEffectsCleared, m_lightTab, &lightTabController::initKeyboardLightList);
    connect(m_mouse, &mouseController::sigScrollAndLogoEffectsCleared, m_lightTab, &lightTabController::initMouseScrollAndLogoLightList);
    // The light tab is the context, so these stop when it is destroyed. The mouse names the button
    // to select in the ring list or in the scroll and logo list.
    connect(m_mouse, &mouseController::sigRingEffectShown, m_lightTab,
            [this](int button) { m_lightTab->selectButton(QStringLiteral("keyboardLed"), button); });
    connect(m_mouse, &mouseController::sigScrollAndLogoEffectShown, m_lightTab,
            [this](int button) { m_lightTab->selectButton(QStringLiteral("scrollAndLogoLed"), button); });
    connect(m_mouse, &mouseController::sigLightChangesSaved, m_lightTab, &lightTabController::clearLightChangedFlag);
    connect(m_mouse, &mouseController::sigSynchronizeStatusRead, m_lightTab, &lightTabController::setSynchronizeStatus);
    connect(m_mouse, &mouseController::sigLightSynchronizeShown, m_lightTab, &lightTabController::on_checkBox_LightSynchronize_clicked);
    // The mouse controller asks the profile controller to load the key function pages.
    connect(m_mouse, &mouseController::sigKeyFunctionPagesToLoad, m_profiles, &profileController::loadKeyFunctionPages);
    connect(m_lightTab, &lightTabController::sigMouseLightStateChanged, m_mouse, &mouseController::showMouseLightState);
    connect(m_lightTab, &lightTabController::sigMouseDpiColorsWanted, m_mouse, &mouseController::refreshMouseDpiColors);
    connect(m_onboard, &onboardController::sigKeyFunctionListReset, m_keyFunctionController, &keyFunctionController::initKeyFunctionList);
    connect(m_onboard, &onboardController::sigKeyFunctionChosen, m_keyFunctionController, &keyFunctionController::onCurIndexChanged_Key);
    // Two connections to one signal: Qt runs them in the order they were made, so the pop-up hides
    // before the on-board menu closes.
    connect(m_keyFunctionController, &keyFunctionController::sigOnboardMenuToClose, this, [this] {
        if (m_pOnboardExplainArrow)
            m_pOnboardExplainArrow->hide();
    });
    connect(m_keyFunctionController, &keyFunctionController::sigOnboardMenuToClose, m_onboard, &onboardController::closeOnboardMenu);
    connect(m_keyFunctionController, &keyFunctionController::sigOnboardKeyFunctionChosen, m_onboard, &onboardController::setOnboardKeyFunction);
}

void DDevicePage::setMainWidget(QWidget *mainWindow)
{
    m_lightTab->setMainWidget(mainWindow);
}

void DDevicePage::setBindingListHeight(int height)
{
    m_pAreaGrowth->setBindingListHeight(height);
}

QString DDevicePage::currentHidPath() const
{
    // Empty when no device entry is shown.
    return m_pCurrentDeviceItem ? m_pCurrentDeviceItem->getHidPath() : QString();
}

QWidget *DDevicePage::onboardExplainPopup() const
{
    return m_pOnboardExplainArrow.data();
}

QWidget *DDevicePage::subPage(const QString &className) const
{
    // The first widget whose class name matches exactly wins. Entries not made yet are skipped,
    // and the key panel's pages are searched last. Returns null when nothing matches.
    QList<QWidget *> all = {m_keyFunctionController->performancePage(),
                            m_keyFunctionController->customEventListPage(),
                            m_pSoftKeyboardPage,
                            m_mouse->mouseConfigView(),
                            m_mouse->mousePerformanceView(),
                            m_pMousePage,
                            m_pMouseLightPage,
                            m_lightTab->colorWheelTool()};
    for (keyFunctionPage *page : m_keyFunctionController->panel()->pages())
        all.append(page);
    for (QWidget *w : all) {
        if (w && QString::fromLatin1(w->metaObject()->className()) == className)
            return w;
    }
    return nullptr;
}

void DDevicePage::setShownArrow(ArrowWidget *arrow)
{
    // The pop-up that onCloseMenuWidow hides.
    m_pArrowWidget = arrow;
}

void DDevicePage::giveKeyPagesProfileIndex(int index)
{
    m_keyFunctionController->panel()->setProfileIndex(index);
}


void DDevicePage::showNotice(const QString &text)
{
    // Kept as the last toast, shown to the right of the device list, and announced to listeners.
    m_lastNotice = text;
    m_pCbNotice->showNoticeAt(text, getNoticePoint());
    emit sigNoticeShown(text);
}

bool DDevicePage::isCurrentOpen() const
{
    // False for a model with no interface or a closed one. onInitLoadHid clears the interface
    // whenever a device cannot load.
    MainHidInterFace *hid = m_shown->hidInterface();
    return hid && hid->isHidOpen();
}

// ---- for the controllers ----------------------------------------------------------

void DDevicePage::setSelectedKey(int keyDec, const QString &keyCharacter)
{
    m_selectKeyDec = keyDec;
    m_strSelectKeyCharacter = keyCharacter;
    pushPageState();
}

void DDevicePage::setCurrentTab(int tab)
{
    m_stopPageIndexp = tab;
    pushPageState();
}

void DDevicePage::setSelectPage(int page)
{
    m_selectPage = page;
    pushPageState();
}

void DDevicePage::setLastSelectPage(int page)
{
    m_lastSelectPage = page;
    pushPageState();
}

void DDevicePage::showFrameStateToAreas()
{
    // The key panel counts as open only when the side panel is shown on its key page. The custom
    // list counts as shown when the tool stack shows it.
    const bool sidePanelOpen = !ui->frame_Custom->isHidden();
    const bool customListShown = ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList;
    m_keyFunctionController->setSidePanelOpen(sidePanelOpen);
    m_keyFunctionController->setCustomListShown(customListShown);
    m_profiles->setKeyPanelOpen(sidePanelOpen && ui->stackedWidget_CustomAll->currentWidget() == ui->page_CustomKey);
    m_profiles->setCustomListShown(customListShown);
}

// ---- the caption, event filter, resize, toast point, help pop-up ----------------

bool DDevicePage::openProfilesFromCaption()
{
    if (!isCurrentOpen()) {
        showNotice(tr("Please open hid first!"));
        return false;
    }
    // Work mode 1 is the on-board mode named in the notice.
    if (m_shown->deviceWorkMode() == 1) {
        showNotice(tr("Currently in On-board mode, please exit first"));
        return false;
    }
    ui->lightOperateFrame->hide();
    qCDebug(lcUi).noquote() << QStringLiteral("Label [profile name] Clicked");
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_ProfileOperate);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    // Tab 2 is the profiles tab. The hidden profile button is checked so the main tab buttons
    // agree with it.
    setCurrentTab(2);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(false);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(true);
    // The key view stops light and drag editing and shows key status. A keyboard shows the
    // performance tab with a 200 px binding list; a mouse shows the DPI tab with 240 px.
    if (deviceType() == deviceKind::keyboard) {
        if (m_pKeyboardPage) {
            m_pKeyboardPage->setLightEditMode(false);
            m_pKeyboardPage->setSideLightVisible(false);
            m_pKeyboardPage->setDragSelectEnabled(false);
            m_pKeyboardPage->clearDragSelection();
            m_pKeyboardPage->setKeyStatusDisplay(false, true);
        }
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->pushButton_Performance->setChecked(true);
        ui->frame_7->show();
        m_pAreaGrowth->setBindingListHeight(200);
    } else if (deviceType() == deviceKind::mouse) {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
        ui->frame_7->show();
        m_pAreaGrowth->setBindingListHeight(240);
    }
    m_profiles->loadProfileList(0);
    return true;
}

bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    // ShowToParent and HideToParent come only when the frame itself is shown or hidden, not an
    // ancestor, which matches the isHidden test in showFrameStateToAreas.
    if (watched == ui->frame_Custom && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        showFrameStateToAreas();
    if (watched == ui->stackedWidget_KeyboardArea && event->type() == QEvent::Resize)
        updateKeyboardAreaMargins();
    // Always forwarded: the filter watches events and consumes none.
    return QWidget::eventFilter(watched, event);
}

void DDevicePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateKeyboardAreaMargins();
}

QPoint DDevicePage::getNoticePoint() const
{
    const int custom = ui->frame_Custom->isHidden() ? 0 : ui->frame_Custom->width();
    // Example: page width 1200 (centre x 599), list frame 240 and an open side panel 300 wide give
    // x = 599 + 120 + 150 = 869, at y 125. With the panel closed, x is 719.
    return QPoint(rect().center().x() + ui->frame->width() / 2 + custom / 2, 125);
}

void DDevicePage::updateKeyboardAreaMargins()
{
    // Half the area's width less 380: an area 1000 px wide gives a 120 px indent for the on-board
    // rows.
    const int left = ui->stackedWidget_KeyboardArea->width() / 2 - 380;
    ui->page_Onboard->setRowIndent(left);
}

void DDevicePage::showOnboardExplain()
{
    // Made once and kept: every enter shows the same pop-up again.
    if (!m_pOnboardExplainArrow) {
        // No parent, so it is a window of its own; the destructor deletes it.
        auto *arrow = new ArrowWidget(0, nullptr);
        arrow->setObjectName(QStringLiteral("onboardExplainArrow"));
        auto *help = new onboardExplainDia(this);
        help->setWindowOpacity(1.0);
        arrow->setArrowStartX(408);
        arrow->setCenterWidget(help);
        m_pOnboardExplainArrow = arrow;
    }
    // As tall as the help's texts need in the language shown (the help
    // sizes the pop-up with it).
    if (auto *help = m_pOnboardExplainArrow->findChild<onboardExplainDia *>())
        help->fitToTexts();
    // Set so that onCloseMenuWidow hides this pop-up.
    m_pArrowWidget = m_pOnboardExplainArrow;
    QWidget *button = ui->page_Onboard->explainButton();
    // Placed under the button's bottom centre, 413 px to the left and raised by the button's
    // height less 12. Example: a button 30 high whose bottom centre is at (600, 420) puts the
    // pop-up at (187, 402).
    const QPoint g = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    QPoint at = g - QPoint(413, button->height() - 12);
    // Below the row of the layer buttons, which it would cover.
    if (const QWidget *layers = ui->page_Onboard->layerRow(); layers->isVisible())
        at.setY(qMax(at.y(), layers->mapToGlobal(QPoint(0, layers->height())).y()));
    m_pOnboardExplainArrow->move(at);
    m_pOnboardExplainArrow->show();
}

void DDevicePage::onCloseMenuWidow()
{
    if (m_pArrowWidget)
        m_pArrowWidget->hide();
}

// ---- lists and texts ---------------------------------------------------------------

void DDevicePage::initButtonLists()
{
    // Run at construction and by updateAllUI, so the lists are rebuilt in the current language.
    m_keyFunctionController->initKeyFunctionList();
    m_lightTab->initKeyboardLightList();
    m_lightTab->initSideLightList();
    m_lightTab->initMouseScrollAndLogoLightList();
}

void DDevicePage::updateAllUI()
{
    ui->retranslateUi(this);
    ui->page_ProfileOperate->retranslate();
    ui->page_CustomKey->retranslate();
    ui->page_CustomLed->retranslate();
    ui->widget_DeviceListArea->retranslate();
    ui->page_Onboard->retranslate();
    initButtonLists();
    // The header and the caption are refilled from the shown entry and model.
    if (m_pCurrentDeviceItem) {
        ui->label_ProductName->setText(m_pCurrentDeviceItem->getProductName());
        ui->label_DeviceName->setText(m_pCurrentDeviceItem->getDeviceName());
    }
    if (!m_shown->currentProfileName().isEmpty())
        ui->widget_DeviceListArea->setProfileCaption(m_shown->currentProfileName());
    // A remembered key function page from 0 to 10 is marked as selected again.
    if (m_lastSelectPage >= 0 && m_lastSelectPage <= 10)
        m_keyFunctionController->showFunctionSelected(m_lastSelectPage);
    m_lightTab->retranslate();

    m_keyFunctionController->panel()->retranslate();
    m_keyFunctionController->performancePage()->retranslate();
    m_keyFunctionController->customEventListPage()->retranslate();
    // Rebuilt so its rows take the new language.
    m_keyFunctionController->customEventListPage()->rebuildList(m_shown->store(), m_shown->profileFilePath().constData(), m_shown->currentProfileIndex(),
                                        m_mapSoftKeyCaption);

    // Mouse views are redone only when a mouse entry is shown: button texts go back to their
    // defaults, then the assignments are read again over them.
    if (deviceType() == deviceKind::mouse && m_pCurrentDeviceItem) {
        if (m_pMousePage)
            m_pMousePage->setDefaultButtonTexts();
        m_mouse->readMouseButtonAssignments();
        if (m_pMouseLightPage)
            m_pMouseLightPage->retranslate();
        m_mouse->mousePerformanceView()->retranslate();
        m_mouse->mouseConfigView()->retranslate();
    }
    // In on-board mode the shown layer is redrawn: layer index 0 stays 0, and any other becomes 1.
    if (m_shown->deviceWorkMode() == 1)
        m_onboard->onCurIndexChangedOn_board(m_onboard->onboardLayerIndex() == 0 ? 0 : 1);
}

// ---- theme -------------------------------------------------------------------------

void DDevicePage::changeAppTheme()
{
    DDataManager *data = DDataManager::getInstance();
    QFont bold = data->getFont(0);
    QFont normal = data->getFont(1);
    Q_UNUSED(normal)
    const themeColorData t = data->getThemeColor();

    // Toast colours: the background at alpha 200, the text opaque.
    m_pCbNotice->setBackgroundColor(themeColorText::toColor(t.AllBgColor, 200));
    m_pCbNotice->setTextColor(themeColorText::toColor(t.TextCheckedColor, 255));
    QFont toastFont(t.TextFont);
    toastFont.setPixelSize(14);
    toastFont.setWeight(QFont::Normal);
    m_pCbNotice->setTextFont(toastFont);

    m_devices->applyTheme();

    // Gives a widget one background colour. It is handed to the areas so they all colour their
    // parts the same way.
    auto one = [](QWidget *w, const QString &selector, const QString &colour) {
        // A colour with an alpha part of 0..255 ("0,0,0,1": nearly
        // transparent) goes as rgba() with the alpha as a fraction: rgb()
        // with four numbers is no colour to Qt, and an alpha of 1 would be
        // read as opaque.
        const QString value = themeColorText::css(colour);
        // A plain frame is filled by a painter: a sheet on it would restyle
        // everything inside it at each theme switch. A sheet the widget
        // holds already is not set again.
        auto *frame = qobject_cast<QFrame *>(w);
        if (frame && !qobject_cast<QAbstractScrollArea *>(w)) {
            frameBackground::of(frame, false)->setColours(themeColorText::toColor(colour));
            return;
        }
        const QString sheet = QStringLiteral("%1{background-color: %2;}").arg(selector, value);
        if (w->styleSheet() != sheet)
            w->setStyleSheet(sheet);
    };
    // The form's sheet on the list's frame (one colour for all inside it)
    // goes: the list area paints its own parts.
    if (!ui->frame_10->styleSheet().isEmpty())
        ui->frame_10->setStyleSheet(QString());
    // 12 pt bold for the device list; the header below takes the same font at 14 pt.
    bold.setPointSize(12);
    ui->widget_DeviceListArea->applyTheme(t, bold, one);

    using themeColorText::toColor;
    // The device list frame and the header frame are painted with a border edge: 2 px on the right
    // and 3 px at the bottom.
    frameBackground::of(ui->frame, Qt::RightEdge, 2)->setColours(toColor(t.DeviceLeftBgColor), toColor(t.DeviceBorderColor));
    ui->page_CustomKey->applyTheme(t, one);

    frameBackground::of(ui->frame_9, Qt::BottomEdge, 3)->setColours(toColor(t.MainWidgetBgColor), toColor(t.DeviceBorderColor));
    ui->label_ProductName->setStyleSheet(QStringLiteral("QLabel#label_ProductName{ color: rgb(%1); }").arg(t.TextCheckedColor));
    ui->label_DeviceName->setStyleSheet(QStringLiteral("QLabel#label_DeviceName{color: rgb(%1);}").arg(t.TextDefaultColor));
    bold.setPointSize(14);
    ui->label_ProductName->setFont(bold);
    ui->label_DeviceName->setFont(bold);

    // Tab rules with placeholders filled by one arg call: %1 default, %2 hover, %3 text, %4
    // checked text, %5 font. fontRule puts %5 inside both font rules, so the one arg fills them
    // too.
    const QString tabRules =
        QStringLiteral("QPushButton{border-radius:0px;border: 0px solid rgb(195, 160, 129);padding: 0px 8px;background-color: rgb(%1);"
                       "color: rgb(%3);") + fontRule(12, QStringLiteral("%5"))
        + QStringLiteral("}QPushButton:hover{background-color: rgba(%2, 130);}"
                         "QPushButton:pressed{color: rgb(%4);background-color: rgb(%2);}"
                         "QPushButton::unchecked{color: rgb(%3);") + fontRule(12, QStringLiteral("%5"))
        + QStringLiteral("}QPushButton::checked{color: rgb(%4);background-color: rgb(%2);}");
    const QString tabs = tabRules.arg(t.DeviceControlDefaultColor, t.DeviceControlHoverColor, t.TextDefaultColor,
                                      t.TextCheckedColor, t.TextFont);

    // A 3 px vertical scroll bar whose handle takes the theme colour on hover.
    const QString scrollRules =
        QStringLiteral("QScrollBar:vertical{background:transparent;width:3px;margin: 3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:rgba(0, 0, 0, 20%);min-height: 20px;border-radius: 1px;}"
                       "QScrollBar::handle:vertical:hover{background: rgb(%1);}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}")
            .arg(t.HomeScrollBarBgColor);
    ui->page_CustomLed->applyTheme(t, scrollRules, one);
    const QString checkRules =
        QStringLiteral("QCheckBox{color: rgb(%1);}QCheckBox:unchecked{color: rgb(%1);}"
                       "QCheckBox:checked{color: rgb(%2);}QCheckBox::indicator{width: 13px;height: 13px;}"
                       "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
            .arg(t.TextDefaultColor, t.TextCheckedColor);
    ui->lightOperateFrame->setStyleSheet(checkRules);
    ui->label_2->setStyleSheet(QStringLiteral("QLabel#label_2{color: rgb(%1);}").arg(t.TextDefaultColor));
    QFont lightFont = data->getFont(0);
    lightFont.setPointSize(11);
    ui->checkBox_LightSynchronize->setFont(lightFont);
    ui->label_2->setFont(lightFont);
    m_lightTab->applyTheme(tabs, scrollRules, one);

    // %7 comes first inside the block, so the radius rule each caller passes to framed opens the
    // button's rules.
    const QString framedRules =
        QStringLiteral("QPushButton{%7border: 1px solid rgb(%1);background-color: rgb(%2);color: rgb(%4);")
        + fontRule(10, QStringLiteral("%6"))
        + QStringLiteral("}QPushButton:hover{background-color: rgba(%3, 130);border: 1px solid rgb(%5);}"
                         "QPushButton:pressed{color: rgb(%5);background-color: rgb(%3);border: 1px solid rgb(%5);}");
    auto framed = [&](const QString &radius) {
        return QString(framedRules)
            .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, t.DeviceControlHoverColor, t.TextDefaultColor,
                 t.TextCheckedColor, t.TextFont, radius);
    };
    ui->page_ProfileOperate->applyTheme(t, scrollRules, framed, one);

    ui->frame_7->setStyleSheet(tabs);
    ui->page_Onboard->applyTheme(t, tabs);
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip { color:rgb(%1); }").arg(t.TextCheckedColor));
    QFont tipFont = data->getFont(0);
    tipFont.setPointSize(22);
    ui->label_Tip->setFont(tipFont);

    const bool bgImage = data->isBgImageUsing();
    // Over a background picture the rows keep the theme's alpha parts.
    const auto rowColour = [bgImage](const QString &text) {
        return bgImage ? themeColorText::toColor(text) : themeColorText::toColor(text, 255);
    };
    // Normal rows are almost transparent (alpha 1); the texts are opaque.
    const QColor selected = rowColour(t.DeviceLeftAreaItemSelectedColor);
    const QColor hover = rowColour(t.DeviceLeftAreaItemHoverColor);
    const QColor normalBg = themeColorText::toColor(t.DeviceLeftBgColor, 1);
    const QColor text = themeColorText::toColor(t.DeviceLeftAreaItemTextDefaultColor, 255);
    const QColor selectedText = themeColorText::toColor(t.DeviceLeftAreaItemTextSelectedColor, 255);
    for (CustomButton *b : m_keyFunctionController->keyFunctionButtons())
        b->setThemeColors(selected, hover, normalBg, text, selectedText, t.TextFont);
    m_lightTab->applyButtonTheme(selected, hover, normalBg, text, selectedText, t.TextFont);

    m_profiles->loadProfileList(0);

    // The soft keyboard is shown on its tab only: hidden, it takes the
    // theme when it appears.

    // The sub-pages not shown catch up when they are.
    auto restyleWhenShown = [](auto *subPage) { whenShown::run(subPage, "theme", [subPage] { subPage->applyTheme(); }); };
    for (keyFunctionPage *page : m_keyFunctionController->panel()->pages())
        restyleWhenShown(page);
    restyleWhenShown(m_keyFunctionController->performancePage());
    // The custom list is restyled now, then rebuilt so its rows take the new colours.
    m_keyFunctionController->customEventListPage()->applyTheme();
    m_keyFunctionController->customEventListPage()->rebuildList(m_shown->store(), m_shown->profileFilePath().constData(), m_shown->currentProfileIndex(),
                                        m_mapSoftKeyCaption);

    whenShown::run(m_pSoftKeyboardPage, "theme", [this] { m_pSoftKeyboardPage->applyThemeStyle(); });
    // The on-board page, when one exists, is restyled at once.
    if (m_onboard->onboardPage())
        m_onboard->onboardPage()->applyThemeStyle();
    // The help pop-up is made once: it takes the new theme here.
    if (m_pOnboardExplainArrow)
        if (auto *help = m_pOnboardExplainArrow->findChild<onboardExplainDia *>())
            help->applyThemeStyle();
    if (m_pKeyboardPage)
        m_pKeyboardPage->applyThemeStyle();
    // Button texts go back to their defaults, then the assignments are read again over them.
    if (m_pMousePage) {
        m_pMousePage->applyThemeStyle();
        m_pMousePage->setDefaultButtonTexts();
        m_mouse->readMouseButtonAssignments();
    }
    if (m_pMouseLightPage)
        whenShown::run(m_pMouseLightPage, "theme", [this] { m_pMouseLightPage->applyThemeStyle(); });
    whenShown::run(m_mouse->mousePerformanceView(), "theme", [this] { m_mouse->mousePerformanceView()->applyThemeStyle(); });
    whenShown::run(m_mouse->mouseConfigView(), "theme", [this] { m_mouse->mouseConfigView()->applyThemeStyle(); });
}

// ---- loading a device ----------------------------------------------------------------

bool DDevicePage::makeDeviceFolder(const QString &model, const QString &serial)
{
    // Builds <configuration>/<model>/<serial>. An existing folder is kept, and mkpath makes any
    // missing parent. Returns true only if the serial folder exists at the end.
    const QString root = DDataManager::getInstance()->getUserConfigPath();
    QDir dir(root);
    const QString modelFolder = root + QLatin1Char('/') + model;
    if (!QFileInfo(modelFolder).isDir() && !dir.mkpath(modelFolder))
        return false;
    const QString serialFolder = modelFolder + QLatin1Char('/') + serial;
    if (!QFileInfo(serialFolder).isDir() && !dir.mkpath(serialFolder))
        return false;
    return QFileInfo(serialFolder).isDir();
}

bool DDevicePage::createProfileFile(const QString &model, QString *keptAs)
{
    xmlInterface *xml = m_shown->store();
    const QByteArray file = m_shown->profileFilePath();
    const char *path = file.constData();
    // The store may fill keptAs with the name under which it kept an earlier file; onInitLoadHid
    // reports it.
    if (!xml->createXmlFile(path, keptAs))
        return false;
    // The new file starts on profile 1, set on the model before anything is written.
    m_shown->setCurrentProfileIndex(1);
    const bool mouse = deviceType() == deviceKind::mouse;
    // Profile 1 and its defaults in one save.
    xmlBatchScope batch(xml, path);
    // Profile 1 is named Profile1; the last argument is 1 for a mouse and 0 for a keyboard.
    if (!xml->addProfile(path, "1", "Profile1", "", "", mouse ? 1 : 0))
        return false;
    // The same defaults as a profile added later.
    Q_UNUSED(model)
    bool written = true;
    if (!mouse) {
        // Every step runs even after an earlier one failed, because each result is combined after
        // its call. Example: keyboard lights fail and custom lights pass, so written stays false.
        written = m_shown->addDefaultKeyboardLights(1);
        written = m_shown->addDefaultCustomLights(1) && written;
    } else {
        written = m_shown->addDefaultMouseSettings(1);
    }
    if (DDataManager::getInstance()->isSynchronize())
        written = xml->writeSynchronizeStatus(path, "1", 1) && written;
    // commit runs before written is read, so the batch is saved even when a step failed. The
    // result is true only if both succeeded.
    return batch.commit() && written;
}

void DDevicePage::showProfileName()
{
    proFileInfo info;
    // Reads the current profile's name from the file, keeps it on the model and shows it in the
    // caption.
    m_shown->store()->readProfileInfo(m_shown->profileFilePath().constData(),
                                      QByteArray::number(m_shown->currentProfileIndex()).constData(), &info);
    m_shown->setCurrentProfileName(QString::fromUtf8(info.name));
    ui->widget_DeviceListArea->setProfileCaption(m_shown->currentProfileName());
}

void DDevicePage::showModeSwitch()
{
    const QString model = QString::fromUtf8(m_shown->hidInfo().hidName);
    // The switch needs on-board support and an app index other than 789. Its second setting is on
    // for one model name only.
    m_isModeSwitchWanted = m_onboard->supportsOnboard() && DDataManager::getInstance()->getCurrentAppIndexNum() != 789;
    ui->page_Onboard->showModeSwitch(m_isModeSwitchWanted, model == QLatin1String("KBD05"));
}

void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    qCDebug(lcUi).noquote() << QStringLiteral("DDevicePage::onInitLoadHid 001 connectFrom:%1").arg(connectFrom);
    // Works on the shown model's link; strHidName only names the profile folder.
    deviceModel *shown = m_shown;
    DDeviceKeyboardLink *link = shown->link();
    // No link means nothing to load, and the model gets no interface, so isCurrentOpen is false.
    if (!link) {
        shown->setHidInterface(nullptr);
        return;
    }
    // Meanwhile the caption shows Profile 1, and the page treats the device as not open.
    if (!link->isLightListReceived() && m_devices->linkReadiness()->isWaiting(link)) {
        // Loaded when it has answered, or when waiting for it ends.
        shown->setHidInterface(nullptr);
        ui->widget_DeviceListArea->setProfileCaption(tr("Profile 1"));
        return;
    }
    qCDebug(lcUi).noquote() << QStringLiteral("DDevicePage::onInitLoadHid 002");
    m_currentDeviceSnInfo = link->getMainHidInterFace() ? link->getMainHidInterFace()->getDeviceSN() : QString();
    // No serial means no folder to keep profiles in, which is handled the same as waiting.
    if (m_currentDeviceSnInfo.isEmpty()) {
        shown->setHidInterface(nullptr);
        ui->widget_DeviceListArea->setProfileCaption(tr("Profile 1"));
        return;
    }
    // From here on, isCurrentOpen follows the worker's open state.
    shown->setHidInterface(link->getMainHidInterFace());
    qCDebug(lcUi).noquote() << "Device page loads the device with serial" << m_currentDeviceSnInfo;

    // Step 5: the page back to its start state.
    ui->page_CustomLed->hideCustomList();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    m_lightTab->colorWheelTool()->setDeviceType(deviceType());
    ui->page_Onboard->setProfileBoxShown(false);
    ui->page_Onboard->setEditorRowsShown(false);
    ui->page_Onboard->showAppModeChosen();
    ui->page_CustomKey->setAppOnlyFunctionsShown(true);
    setSelectedKey(-1, m_strSelectKeyCharacter);

    if (deviceType() == deviceKind::keyboard) {
        // App mode for a keyboard: on-board support comes from the key view, and any on-board job
        // is cancelled and its view dropped. The keyboard tool tabs are shown, the engine gets the
        // key matrix, and the light speed and brightness maxima go to the light tab.
        m_onboard->setSupportOnboard(m_pKeyboardPage && m_pKeyboardPage->isSupportOnboard());
        m_shown->setDeviceWorkMode(0);
        link->setOnboardMode(0);
        m_onboard->cancelOnboardJob(QStringLiteral("device loaded again"));
        m_onboard->dropOnboardView();
        ui->pushButton_Performance->show();
        ui->pushButton_CustomList->show();
        ui->pushButton_Performance->setChecked(true);
        ui->pushButton_MousePerformance->hide();
        ui->pushButton_MouseDpiConfig->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        m_lightTab->setKeyboardAndSideLightTypeList();
        link->setLightDealMain(m_pLightDealMain);
        if (m_pKeyboardPage)
            link->setKeyMatrixMap(m_pKeyboardPage->getKeyMatrixMap());
        const lightModeListInfo keys = link->getKeyboardLightModeList();
        const lightModeListInfo side = link->getSideLightModeList();
        m_lightTab->onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, side.speedMax, side.brightnessMax);
    } else if (deviceType() == deviceKind::mouse) {
        if (m_pMouseLightPage)
            m_pMouseLightPage->applyThemeStyle();
        // A mouse gets no on-board editor. Its link status stays marked not loaded until the
        // profile is applied below.
        m_onboard->setSupportOnboard(false);
        m_shown->setDeviceWorkMode(0);
        link->setOnboardMode(0);
        m_mouse->setMouseLinkStatusLoaded(false);
        m_keyFunctionController->setSelectMouseButIndex(0);
        ui->pushButton_MousePerformance->show();
        ui->pushButton_MouseDpiConfig->show();
        ui->pushButton_Performance->hide();
        ui->pushButton_CustomList->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        m_lightTab->setMouseLightTypeList();
        link->setMouseLightDealMain(m_pMouseLightDealMain);
    }

    // Step 8: the folder <user configuration>/<model>/<serial>/.
    const QString model = deviceFolderName(strHidName);
    const QString serial = deviceFolderName(m_currentDeviceSnInfo);
    // A name or serial that gives no usable folder name stops the load. Interface and path are
    // cleared, so the page treats the device as not open.
    if (model.isEmpty() || serial.isEmpty()) {
        qCInfo(lcUi).noquote() << QStringLiteral("Device [%1] not loaded: its name or serial cannot name a folder")
                    .arg(strHidName);
        showNotice(tr("This device cannot be loaded: its name or serial number is not usable"));
        shown->setHidInterface(nullptr);
        shown->setProfileFilePath(QByteArray());
        return;
    }
    const QByteArray profilePath = deviceListController::profilePathFor(model, serial);
    shown->setProfileFilePath(profilePath);
    // A folder that cannot be made is reported, but the load goes on with the file steps below.
    if (!makeDeviceFolder(model, serial)) {
        qCInfo(lcUi).noquote() << QStringLiteral("Device folder could not be made: %1")
                    .arg(QFile::decodeName(profilePath));
        showNotice(tr("The device's profile folder could not be created"));
    }
    // A damaged file is kept aside and the device gets the defaults.
    setAsideDamagedFile(profilePath);
    const xmlInterface::FileStatus status = shown->store()->fileStatus(profilePath.constData());
    // Any status other than FileOk gets a new file with defaults. A copy kept by the store is
    // reported after the other toasts.
    if (status != xmlInterface::FileOk) {
        QString keptAs;
        if (!createProfileFile(model, &keptAs)) {
            qCInfo(lcUi).noquote() << QStringLiteral("Profile file could not be written: %1")
                        .arg(QFile::decodeName(profilePath));
            showNotice(tr("The device's profile file could not be written"));
        } else if (!keptAs.isEmpty()) {
            showNoticeAfterOthers(DamagedFiles::report(QFile::decodeName(profilePath), keptAs, false));
        }
    }
    if (deviceType() == deviceKind::keyboard)
        setAsideDamagedOnboardFiles();
    // The link's reader is pointed at the file again only when the path changed.
    if (link->profilePath() != profilePath)
        link->setProfileReader(shown->store(), profilePath.constData());

    xmlInterface *xml = shown->store();
    int profileIndex = xml->readProfileIndex(profilePath.constData());
    {
        // A root index that names no profile: the first profile of the file.
        xmlIndexList profiles;
        xml->readProfileList(profilePath.constData(), &profiles);
        bool named = false;
        for (const auto &p : qAsConst(profiles))
            named = named || p.first.toInt() == profileIndex;
        // Example: root index 5 with profiles 2 and 3 names no profile, so 2 is used. Root index 0
        // with no profiles is clamped to 1.
        if (!named && !profiles.isEmpty() && profiles.first().first.toInt() > 0) {
            qCInfo(lcUi).noquote() << QStringLiteral("profileIndex %1 names no profile: profile %2 is used")
                        .arg(profileIndex)
                        .arg(profiles.first().first);
            profileIndex = profiles.first().first.toInt();
        }
        if (profileIndex < 1)
            profileIndex = 1;
    }
    // The model and the link keep the same index.
    shown->setCurrentProfileIndex(profileIndex);
    link->setCurrentProfileIndex(profileIndex);
    const QByteArray key = QByteArray::number(profileIndex);
    {
        proFileInfo loaded;
        xml->readProfileInfo(profilePath.constData(), key.constData(), &loaded);
        qCInfo(lcUi).noquote() << QStringLiteral("Profile loaded: %1, profile %2 (%3)")
                                      .arg(shown->displayName())
                                      .arg(profileIndex)
                                      .arg(QString::fromUtf8(loaded.name));
    }
    const char *path = profilePath.constData();

    if (deviceType() == deviceKind::keyboard) {
        m_lightTab->engineSetHidInterface(deviceKind::keyboard);
        // The key light type and side light type of this profile, given to the model and to the
        // link.
        m_shown->setKeyboardLedType(xml->readLightUsingIndex(path, key.constData(), 0));
        m_shown->setSideLedType(xml->readLightUsingIndex(path, key.constData(), 1));
        link->setKeyboardLedType(m_shown->keyboardLedType());
        m_lightTab->showStoredLightSwitches();
        m_keyFunctionController->performancePage()->setInterfaces(shown->hidInterface(), xml);
        m_keyFunctionController->performancePage()->setProfileIndex(profileIndex);
        m_keyFunctionController->performancePage()->setFilePaths(shown->macroFilePath().constData(), path);
        m_keyFunctionController->performancePage()->loadFeatureSettings();
        m_profiles->applyKeyboardProfile(profileIndex);
        if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
            m_keyFunctionController->customEventListPage()->rebuildList(xml, path, profileIndex, m_mapSoftKeyCaption);
        // Switching to the lights tab and then the keys tab runs both tabs' set-up and leaves the
        // keys tab shown. Both pass the open check only because the interface was set above.
        onCurIndexChangedMainPage(1);
        onCurIndexChangedMainPage(0);
    } else if (deviceType() == deviceKind::mouse) {
        m_lightTab->engineSetHidInterface(deviceKind::mouse);
        m_mouse->mouseConfigView()->setXmlInfo(path, xml);
        // Zone types 0 to 2 of this profile: the link takes zone 0 as the main light, 1 as the
        // scroll light and 2 as the logo light.
        m_shown->setMouseZoneLedType(0, xml->readLightUsingIndex(path, key.constData(), 0));
        m_shown->setMouseZoneLedType(1, xml->readLightUsingIndex(path, key.constData(), 1));
        m_shown->setMouseZoneLedType(2, xml->readLightUsingIndex(path, key.constData(), 2));
        link->setMouseLedType(m_shown->mouseZoneLedType(0));
        link->setMouseScrollLedType(m_shown->mouseZoneLedType(1));
        link->setMouseLogoLedType(m_shown->mouseZoneLedType(2));
        if (m_pMousePage)
            m_pMousePage->setProfilePath(path);
        m_mouse->mousePerformanceView()->setProfileIndex(profileIndex);
        m_mouse->mouseConfigView()->setProfileIndex(profileIndex);
        if (m_pMouseLightPage) {
            m_pMouseLightPage->setXmlInfo(path, xml);
            m_pMouseLightPage->setProfileIndex(profileIndex);
        }
        m_lightTab->showStoredLightSwitches();
        m_mouse->applyMouseProfile(profileIndex);
        onCurIndexChangedMainPage(1);
        onCurIndexChangedMainPage(0);
        // Marked loaded only after the profile and the tabs are applied.
        m_mouse->setMouseLinkStatusLoaded(true);
        if (m_pMouseLightPage)
            m_pMouseLightPage->loadLightLinkStatus();
    }
    showProfileName();
    showModeSwitch();
    // The device's path comes from the link, decoded in the local 8-bit encoding.
    emit sigDeviceLoaded(QString::fromLocal8Bit(link->hidInfo().hidPath));
}

void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    // Hides the key tips once the key view has loaded.
    if (m_pKeyboardPage)
        m_pKeyboardPage->hideKeyTips();
}

void DDevicePage::onSoftKeyboardAlreadyLoad()
{
    // The captions are read again and pushed, since the page state carries them.
    m_mapSoftKeyCaption = m_pSoftKeyboardPage->getKeyCaptionMap();
    pushPageState();
}

void DDevicePage::onMouseInfoAlreadyLoad()
{
    if (m_pMousePage)
        m_mouse->mouseConfigView()->setSupportEnableXY(m_pMousePage->isSupportEnableXY() == 1);
}

// ---- navigation --------------------------------------------------------------------

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    // Without an open device nothing changes; the user is told instead.
    if (!isCurrentOpen()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    ui->frame_6->show();
    ui->frame_Custom->show();
    if (deviceType() == deviceKind::keyboard) {
        if (selIndex == 0) {
            m_lightTab->setLightPageShow(false);
            if (m_pKeyboardPage) {
                // On the keys tab, key colours stop repainting while key functions are edited; the
                // lights tab turns repainting back on.
                for (auto &row : m_pKeyboardPage->keyButtons)
                    for (keyboardButCustom *b : row)
                        if (b)
                            b->setColorRepaintEnabled(false);
            }
            ui->lightOperateFrame->hide();
            ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
            if (m_pKeyboardPage) {
                m_pKeyboardPage->setLightEditMode(false);
                m_pKeyboardPage->setSideLightVisible(false);
            }
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
            ui->pushButton_Performance->setChecked(true);
            ui->frame_7->show();
            m_pAreaGrowth->setBindingListHeight(200);
            // Tab 0 is the keys tab.
            setCurrentTab(0);
            if (m_pKeyboardPage) {
                m_pKeyboardPage->setDragSelectEnabled(false);
                m_pKeyboardPage->clearDragSelection();
                m_pKeyboardPage->setKeyStatusDisplay(true, true);
            }
            if (m_shown->deviceWorkMode() == 0) {
                if (m_pKeyboardPage) {
                    // Key codes bound in the profile are compared as decimal strings: key 65 is
                    // marked when "65" is in the list.
                    const QMap<int, keyboardButCustom *> keys = m_pKeyboardPage->getKeyButtonMap();
                    const QStringList bound = m_shown->boundKeyCodes();
                    for (auto it = keys.begin(); it != keys.end(); ++it)
                        it.value()->setHaveCustom(bound.contains(QString::number(it.key())));
                }
                showModeSwitch();
                ui->page_Onboard->setProfileBoxShown(false);
                ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
                // App mode ends on the custom list tab, not on the performance tab checked above.
                onCurIndexChangedOperate(1);
                ui->pushButton_CustomList->setChecked(true);
            } else if (m_shown->deviceWorkMode() == 1) {
                showModeSwitch();
                ui->page_Onboard->setEditorRowsShown(true);
                updateKeyboardAreaMargins();
                ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
                ui->pushButton_SoftKeyboard->setChecked(true);
                onCurIndexChangedOperate(2);
            }
            if (m_pKeyboardPage)
                m_pKeyboardPage->raise();
        } else {
            if (m_pKeyboardPage) {
                for (auto &row : m_pKeyboardPage->keyButtons)
                    for (keyboardButCustom *b : row)
                        if (b)
                            b->setColorRepaintEnabled(true);
            }
            m_lightTab->setLightPageShow(true);
            ui->page_Onboard->setModeRowShown(false);
            ui->page_Onboard->setEditorRowsShown(false);
            m_lightTab->clearLightChangedFlag();
            if (DDeviceKeyboardLink *link = m_shown->link()) {
                // The light speed and brightness maxima are sent again each time the lights tab
                // opens.
                const lightModeListInfo keys = link->getKeyboardLightModeList();
                const lightModeListInfo side = link->getSideLightModeList();
                m_lightTab->onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, side.speedMax,
                                                             side.brightnessMax);
            }
            m_lightTab->showLightPage();
        }
    } else if (deviceType() == deviceKind::mouse) {
        // A mouse never shows the on-board rows.
        ui->page_Onboard->setModeRowShown(false);
        ui->page_Onboard->setEditorRowsShown(false);
        if (selIndex == 0) {
            setCurrentTab(0);
            ui->lightOperateFrame->hide();
            ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
            ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
            ui->frame_Custom->show();
            ui->pushButton_Custom->setChecked(true);
            ui->pushButton_Led->setChecked(false);
            ui->pushButton_PerformanceChang->setChecked(false);
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
            ui->pushButton_MouseDpiConfig->setChecked(true);
            ui->frame_7->show();
            // The mouse keys tab: the DPI tool with a 240 px binding list.
            m_pAreaGrowth->setBindingListHeight(240);
        } else {
            m_lightTab->clearLightChangedFlag();
            ui->lightOperateFrame->show();
            ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_MouseLight);
            ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
            ui->frame_Custom->show();
            ui->pushButton_Custom->setChecked(false);
            ui->pushButton_Led->setChecked(true);
            ui->pushButton_PerformanceChang->setChecked(false);
            ui->page_CustomLed->showEffects(lightArea::effects::keyboard);
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
            ui->frame_7->hide();
            m_pAreaGrowth->setBindingListHeight(100);
            ColorWheelTool *lightPanel = m_lightTab->colorWheelTool();
            xmlInterface *xml = m_shown->store();
            const QByteArray file = m_shown->profileFilePath();
            lightPanel->setProfileInfo(file.constData(), xml, m_shown->currentProfileIndex());
            const QByteArray key = QByteArray::number(m_shown->currentProfileIndex());
            // Zone 0's type is read again from the file and given to the link before the panel is
            // set.
            m_shown->setMouseZoneLedType(0, xml->readLightUsingIndex(file.constData(), key.constData(), 0));
            if (DDeviceKeyboardLink *link = m_shown->link())
                link->setMouseAroundLightMode(m_shown->mouseZoneLedType(0));
            m_mouse->refreshMouseDpiColors();
            m_shown->setLedOpenOrClose(xml->readLightOpenOrClose(file.constData(), key.constData()));
            m_lightTab->setLightSwitchPicture();
            const int ledOpenOrClose = m_shown->ledOpenOrClose();
            // The panel gets zones 1 and 2 first and zone 0 last.
            lightPanel->setLightArea(1, m_shown->mouseZoneLedType(1), ledOpenOrClose);
            lightPanel->setLightArea(2, m_shown->mouseZoneLedType(2), ledOpenOrClose);
            lightPanel->setLightArea(0, m_shown->mouseZoneLedType(0), ledOpenOrClose);
            if (m_pMouseLightPage)
                m_pMouseLightPage->loadLightLinkStatus();
            // Tab 1 is the lights tab.
            setCurrentTab(1);
            m_mouse->showMouseLightState();
        }
    }
}

void DDevicePage::onCurIndexChangedOperate(int selIndex)
{
    switch (selIndex) {
    case 0:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        break;
    case 1:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_CustomList);
        // Rebuilt each time the list is shown, from the shown model's current profile.
        m_keyFunctionController->customEventListPage()->rebuildList(m_shown->store(), m_shown->profileFilePath().constData(), m_shown->currentProfileIndex(),
                                            m_mapSoftKeyCaption);
        break;
    case 2:
        // The soft keyboard mode follows the selected page: page 1 gives 0, page 2 gives 1, and
        // any other gives 2.
        m_pSoftKeyboardPage->setOperateIndex(m_selectPage == 1 ? 0 : m_selectPage == 2 ? 1 : 2);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
        break;
    case 3:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MousePerformance);
        break;
    case 4:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        break;
    default:
        break;
    }
}

void DDevicePage::on_pushButton_CloseLedCustom_clicked()
{
    closeSidePanel();
    // In on-board mode the rows are re-indented for the keyboard area's new width.
    if (m_shown->deviceWorkMode() == 1)
        updateKeyboardAreaMargins();
}

void DDevicePage::on_pushButton_Test_clicked() {}

// ---- what one area asks of another ---------------------------------------------

void DDevicePage::showProfileCaption(const QString &name)
{
    ui->widget_DeviceListArea->setProfileCaption(name);
}

void DDevicePage::showToolTab(int id)
{
    // Only checks the button and turns the stack; chooseToolTab also runs the tab's set-up through
    // onCurIndexChangedOperate.
    if (QAbstractButton *button = m_toolTabs->button(id))
        button->setChecked(true);
    ui->stackedWidget_Tool->setCurrentWidget(toolPage(id));
}

void DDevicePage::chooseToolTab(int id)
{
    if (QAbstractButton *button = m_toolTabs->button(id))
        button->setChecked(true);
    onCurIndexChangedOperate(id);
}

void DDevicePage::showOnboardView(bool onboard)
{
    // Either the on-board editor or the normal device view.
    ui->stackedWidget_DeviceChang->setCurrentWidget(onboard ? static_cast<QWidget *>(ui->page_Onboard)
                                                            : ui->page_deviceShow);
}

void DDevicePage::setLightSynchronizeChecked(bool checked)
{
    ui->checkBox_LightSynchronize->setChecked(checked);
}

void DDevicePage::showLightSwitchOn(bool on)
{
    ui->pushButton_LightOnOff->setStyleSheet(on ? kLedOnStyle : kLedOffStyle);
}

void DDevicePage::showLightSwitchTool()
{
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
}

void DDevicePage::openSidePanelOnLight()
{
    ui->lightOperateFrame->show();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
}

void DDevicePage::showMouseZoneEffects(bool ring)
{
    // Either the ring effects or the scroll and logo effects.
    ui->page_CustomLed->showEffects(ring ? lightArea::effects::keyboard : lightArea::effects::scrollAndLogo);
}

void DDevicePage::markMusicalRhythmSelected()
{
    ui->page_CustomLed->markMusicalRhythmSelected();
}

void DDevicePage::showDefaultKeyFunction()
{
    ui->page_CustomKey->showDefaultFunction();
}

void DDevicePage::setAppOnlyFunctionsShown(bool shown)
{
    ui->page_CustomKey->setAppOnlyFunctionsShown(shown);
    // Hiding the app-only functions also hides the performance and custom list tabs.
    ui->pushButton_Performance->setVisible(shown);
    ui->pushButton_CustomList->setVisible(shown);
}

QWidget *DDevicePage::toolPage(int id) const
{
    const QList<QWidget *> pages = {ui->page_Performance, ui->page_CustomList, ui->page_SoftKeyboard,
                                    ui->page_MousePerformance, ui->page_MouseDpiConfig};
    // value() gives null for an id outside 0 to 4.
    return pages.value(id);
}

void DDevicePage::setDeviceListEnabled(bool on)
{
    ui->widget_DeviceListArea->setListEnabled(on);
}

void DDevicePage::showDeviceHeader(const QString &product, const QString &name)
{
    // A new header brings the keys tab button back to checked.
    ui->pushButton_Custom->setChecked(true);
    ui->label_ProductName->setText(product);
    ui->label_DeviceName->setText(name);
}

void DDevicePage::showDeviceArea(bool device)
{
    ui->stackedWidget_KeyboardArea->setCurrentWidget(device ? ui->page_KeyboardShow : ui->page_TipShow);
}

void DDevicePage::letDeviceViewGrow(bool grow)
{
    // Stretch 1 for item 1 of both layouts lets the device view take spare room; 0 gives that room
    // back.
    ui->horizontalLayout_page_deviceShow->setStretch(1, grow ? 1 : 0);
    ui->verticalLayout_frame_32->setStretch(1, grow ? 1 : 0);
}

void DDevicePage::closeSidePanel()
{
    ui->frame_Custom->hide();
}

void DDevicePage::setSidePanelShown(bool shown)
{
    ui->frame_Custom->setVisible(shown);
}

bool DDevicePage::isSidePanelOpen() const
{
    // Open means not explicitly hidden, the same state eventFilter reports to the areas.
    return !ui->frame_Custom->isHidden();
}

void DDevicePage::openSidePanelOnKeys()
{
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(true);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(false);
}

void DDevicePage::openKeyPanel()
{
    // Already open on the keys tab, so there is nothing to do.
    if (isSidePanelOpen() && m_stopPageIndexp == 0)
        return;
    qCDebug(lcUi) << "The side panel opens on the key functions";
    openSidePanelOnKeys();
}

// ---- the hidden buttons --------------------------------------

// Both buttons stay hidden from the page's construction on, so these never run.
void DDevicePage::on_pushButton_MoreOperate_clicked() {}
void DDevicePage::on_pushButton_selectAppPath_clicked() {}

// ---- a write the device refused ---------------------------------------------------

void DDevicePage::onHidWriteErrorInfo(QString errorInfo)
{
    // The sender is the link, because this slot is connected per link as each one is made. A
    // refusal goes to the mouse button download only when that download runs on this link's
    // worker; the on-board downloader is always told.
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    if (m_mouse->isMouseButtonDownloadRunning() && link
        && link->getMainHidInterFace() == m_mouse->mouseButtonSequence()->worker())
        m_mouse->mouseButtonSequence()->writeRefused(errorInfo);
    m_onboard->onboardDownloader()->writeRefused(link, errorInfo);
}

void DDevicePage::cancelOnboardJobOf(DDeviceKeyboardLink *link, const QString &why)
{
    // Only a job running on this very link is cancelled.
    if (m_onboard->onboardDownloader()->runsOn(link))
        m_onboard->onboardDownloader()->cancel(why);
}

#include "DDevicePage.h"
#include "pressableButtonGroup.h"
#include "frameBackground.h"
#include "ui_DDevicePage.h"
#include "whenShown.h"

#include "ArrowWidget.h"
#include "ackedReportSequence.h"
#include "onboardDownload.h"
#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DCustomEventListPage.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "logCategories.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "focusRing.h"
#include "dropDownListName.h"
#include "DKeyWithTextPage.h"
#include "DMusicInput.h"
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DOnboardPage.h"
#include "DPerformancePage.h"
#include "DSoftKeyboardPage.h"
#include "DTipInfoDia.h"
#include <QXmlStreamReader>
#include "exportFileName.h"
#include "firmwareHandBack.h"
#include "profileFiles.h"
#include "profileListItem.h"
#include "DmouseConfigView.h"
#include "MainHidInterFace.h"
#include "damagedFiles.h"
#include "deviceFolderName.h"
#include "hidPathLayer.h"
#include "keyboardButCustom.h"
#include "layoutRows.h"
#include "keyboardImagePage.h"
#include "keyboardPage.h"
#include "keyboardViewFrame.h"
#include "keyFunctionPage.h"
#include "keyFunctionController.h"
#include "keyFunctionPanel.h"
#include "deviceAreaGrowth.h"
#include "sideLightButtonCustom.h"
#include "lightDealMain.h"
#include "mouseLightButtonCustom.h"
#include "mouseLightDealMain.h"
#include "onboardExplainDia.h"
#include "questionSeam.h"
#include "scratchFolder.h"
#include "xmlInterface.h"

#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QDebug>
#include <QDir>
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


QColor colourOf(const QString &text, int alpha)
{
    const QStringList parts = text.split(QLatin1Char(','));
    return QColor(parts.value(0).trimmed().toInt(), parts.value(1).trimmed().toInt(),
                  parts.value(2).trimmed().toInt(), alpha);
}

int alphaOf(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    return parts.size() > 3 ? parts.at(3).trimmed().toInt() : 255;
}

// A font rule of the theme templates: bold (a bare 75 would be read as a
// nearly thin CSS weight), the size, the family.
QString fontRule(int points, const QString &placeholder)
{
    return QStringLiteral("font: bold %1pt \"%2\";").arg(points).arg(placeholder);
}

} // namespace

// ---- construction ------------------------------------------------------------------

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDevicePage)
{
    QElapsedTimer construction;
    construction.start();
    ui->setupUi(this);
    m_pAreaGrowth = new deviceAreaGrowth(this, ui->frame_6);
    ui->pushButton_MoreOperate->hide();
    ui->pushButton_PerformanceChang->hide();
    ui->checkBox_LightSynchronize->setChecked(false);
    ui->frame_24->hide();
    ui->label_currentProfileName->installEventFilter(this);
    installEventFilter(this);
    focusRing::attach(ui->scrollArea);
    nameDropDownList(ui->comboBox_OnboardProfile, "DDevicePage", QT_TRANSLATE_NOOP("DDevicePage", "On-board profiles"));

    m_strDesktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);

    m_pCbNotice = new CbNotice(this);
    m_pCbNotice->setFontPixelSize(14);

    QFont nameFont = DDataManager::getInstance()->getFont(0);
    nameFont.setPointSize(14);
    ui->label_ProductName->setFont(nameFont);
    ui->label_DeviceName->setFont(nameFont);

    auto host = [](QWidget *page, QWidget *child) { page->layout()->addWidget(child); };
    m_keyFunctionController = new keyFunctionController(this, ui);
    m_pSoftKeyboardPage = new DSoftKeyboardPage(ui->page_SoftKeyboard);
    host(ui->page_SoftKeyboard, m_pSoftKeyboardPage);
    connect(m_pSoftKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad, this, &DDevicePage::onSoftKeyboardAlreadyLoad);
    connect(m_pSoftKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardClicked, m_keyFunctionController,
            &keyFunctionController::onSoftKeyboardClicked);
    m_pSoftKeyboardPage->loadKeyboardInfo();
    m_mapSoftKeyCaption = m_pSoftKeyboardPage->getKeyCaptionMap();
    buildDpiCodeTable();

    m_pMouseConfigView = new DmouseConfigView(ui->page_MouseDpiConfig);
    m_pMouseConfigView->setRowsWhenShown(true);
    host(ui->page_MouseDpiConfig, m_pMouseConfigView);
    connect(m_pMouseConfigView, &DmouseConfigView::sigDpiConfigChanged, this, &DDevicePage::onMouseDpiInfoSet);
    m_pMousePerformanceView = new DMousePerformanceView(ui->page_MousePerformance);
    host(ui->page_MousePerformance, m_pMousePerformanceView);
    connect(m_pMousePerformanceView, &DMousePerformanceView::sigResetoreMouseCurrentProfile, this,
            &DDevicePage::onResetoreMouseCurrentProfile);
    connect(m_pMousePerformanceView, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex, this,
            &DDevicePage::onCurIndexChanged_MouseRateNumIndex);
    connect(m_pMousePerformanceView, &DMousePerformanceView::sigNotice, this, &DDevicePage::showNotice);
    connect(m_pMouseConfigView, &DmouseConfigView::sigNotice, this, &DDevicePage::showNotice);

    auto group = [this](const QString &name, const QList<QPair<QAbstractButton *, int>> &buttons,
                        void (DDevicePage::*slot)(int), QAccessible::Role role = QAccessible::PageTab) {
        QButtonGroup *g = addButtonGroup(name, buttons, role);
        connect(g, &QButtonGroup::idClicked, this, slot);
        return g;
    };
    group(QStringLiteral("mainPage"),
          {{ui->pushButton_Custom, 0}, {ui->pushButton_Led, 1}, {ui->pushButton_PerformanceChang, 2}},
          &DDevicePage::onCurIndexChangedMainPage);
    ui->pushButton_Custom->setChecked(true);

    m_pLightDealMain = new lightDealMain(nullptr);
    // The music effect's capture and analysis, owned by the engine.
    DMusicInput::attachTo(m_pLightDealMain);
    connect(m_pLightDealMain, &lightDealMain::sigMusicInputUnavailable, this, &DDevicePage::onMusicInputUnavailable);
    m_pMouseLightDealMain = new mouseLightDealMain(nullptr);

    ui->frame_Custom->hide();
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->pushButton_FN->hide();
    ui->toolButton_Explain->installEventFilter(this);
    // The keyboard area also changes width when the side panel opens or closes.
    ui->stackedWidget_KeyboardArea->installEventFilter(this);
    connect(ui->comboBox_OnboardProfile, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        onOnboardProfileComboxCurrentIndexChanged(ui->comboBox_OnboardProfile->itemText(index));
    });

    initButtonLists();
    setUpLightEffectColumn();

    m_pTipInfoDia = new DTipInfoDia(this);
    connect(m_pTipInfoDia, &DTipInfoDia::sigTipInfoDiaClose, this, &DDevicePage::onTipInfoDiaClose);

    group(QStringLiteral("ledSelect"), {{ui->pushButton_KeyboardLed, 0}, {ui->pushButton_SideLed, 1}},
          &DDevicePage::onCurIndexChanged_LedSelect);
    group(QStringLiteral("keyboardLed"),
          {{ui->toolButton_Static, 0}, {ui->toolButton_Neon, 1}, {ui->toolButton_Breath, 2}, {ui->toolButton_Wave, 3},
           {ui->toolButton_Twinkle, 4}, {ui->toolButton_Snack, 5}, {ui->toolButton_Radar, 6},
           {ui->toolButton_Aurora, 7}, {ui->toolButton_Ripple, 8}, {ui->toolButton_SpeedRespond, 9},
           {ui->toolButton_Reactive, 10}, {ui->toolButton_CustomLed, 11}, {ui->toolButton_Cross, 12},
           {ui->toolButton_MouseDPI, 13}, {ui->toolButton_MusicalRhythm, 14}, {ui->toolButton_AutoRipple, 15},
           {ui->toolButton_Striation, 16}, {ui->toolButton_Fireworks, 17}},
          &DDevicePage::onCurIndexChanged_Led, QAccessible::RadioButton);
    group(QStringLiteral("sideLed"),
          {{ui->toolButton_SideStatic, 0}, {ui->toolButton_SideNeon, 1}, {ui->toolButton_SideBreath, 2},
           {ui->toolButton_SideWave, 3}, {ui->toolButton_SideCollision, 4}},
          &DDevicePage::onCurIndexChanged_SideLed, QAccessible::RadioButton);
    group(QStringLiteral("scrollAndLogoLed"),
          {{ui->toolButton_MouseScrollAndLogoStatic, 0}, {ui->toolButton_MouseScrollAndLogoNeon, 1},
           {ui->toolButton_MouseScrollAndLogoBreath, 2}, {ui->toolButton_MouseScrollAndLogoDPI, 3}},
          &DDevicePage::onCurIndexChanged_ScrollAndLogoLed, QAccessible::RadioButton);
    group(QStringLiteral("operate"),
          {{ui->pushButton_Performance, 0}, {ui->pushButton_CustomList, 1}, {ui->pushButton_SoftKeyboard, 2},
           {ui->pushButton_MousePerformance, 3}, {ui->pushButton_MouseDpiConfig, 4}},
          &DDevicePage::onCurIndexChangedOperate);
    group(QStringLiteral("workMode"), {{ui->pushButton_AppMode, 0}, {ui->pushButton_OnboardMode, 1}},
          &DDevicePage::onCurIndexChangedSelMode);
    group(QStringLiteral("onboardLayer"), {{ui->pushButton_Default, 0}, {ui->pushButton_FN1, 1}},
          &DDevicePage::onCurIndexChangedOn_board);

    m_pColorWheelTool = new ColorWheelTool(ui->page);
    ui->page->layout()->addWidget(m_pColorWheelTool);
    connect(m_pColorWheelTool, &ColorWheelTool::sigSendUpdataColorBuildUp, this, &DDevicePage::onSendUpdataColorBuildUp);
    connect(m_pColorWheelTool, &ColorWheelTool::sigInitColorOver, this, &DDevicePage::onInitColorOver);
    connect(m_pColorWheelTool, &ColorWheelTool::sigSendSetKeyboardColorData, this, &DDevicePage::onSendSetKeyboardColorData);
    connect(m_pColorWheelTool, &ColorWheelTool::sigSendSetSideColorData, this, &DDevicePage::onSendSetSideColorData);
    connect(m_pColorWheelTool, &ColorWheelTool::sigSelectKeyboardLightType, this, &DDevicePage::onSelectKeyboardLightType);
    connect(m_pColorWheelTool, &ColorWheelTool::sigSelectSideLightType, this, &DDevicePage::onSelectSideLightType);
    connect(m_pColorWheelTool, &ColorWheelTool::sigLightOpenOrCloseType, this, &DDevicePage::onLightOpenOrCloseType);
    connect(m_pColorWheelTool, &ColorWheelTool::sigSetLightEffectSuccessful, this, &DDevicePage::onSetLightEffectSuccessful);
    connect(m_pColorWheelTool, &ColorWheelTool::sigLightCancelSettings, this, &DDevicePage::onLightCancelSettings);
    connect(m_pColorWheelTool, &ColorWheelTool::sigLightSaveFailed, this, [this] {
        showLightNotSaved();
        if (deviceType() == 1)
            restoreStoredMouseLight();
    });
    connect(m_pColorWheelTool, &ColorWheelTool::sigLightConfigHaveChanged, this, &DDevicePage::onLightConfigHaveChanged);
    connect(m_pColorWheelTool, &ColorWheelTool::sigSelectightTypeMouseAround, this, &DDevicePage::onSelectMouseAroundLightType);
    connect(m_pColorWheelTool, &ColorWheelTool::sigSelectightTypeMouseScroll, this, &DDevicePage::onSelectMouseScrollLightType);
    connect(m_pColorWheelTool, &ColorWheelTool::sigSelectightTypeMouseLogo, this, &DDevicePage::onSelectMouseLogoLightType);
    connect(m_pColorWheelTool, &ColorWheelTool::sigSendSetMouseColorData, this, &DDevicePage::onSendSetMouseColorData);

    m_isLightOn = true;
    m_pLight0x17Timer = new QTimer(this);
    connect(m_pLight0x17Timer, &QTimer::timeout, this, &DDevicePage::onSendLight0x17Cmd);
    ui->pushButton_Test->hide();
    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, this, &DDevicePage::onHomePageDeviceItemClicked);

    // The devices' links; what needs a device's answers goes on when it has
    // answered (or waiting for it ended), never in a wait of its own.
    m_pLinkReadiness = new deviceLinkReadiness(this);
    m_pProfileFiles = new profileFiles(this);
    m_pOnboardDownload = new onboardDownload(this);
    connect(m_pOnboardDownload, &onboardDownload::sigFinished, this, &DDevicePage::onOnboardSequenceFinished);
    m_pFirmwareHandBack = new firmwareHandBack([this](const QString &path) { return m_mapHidStructInfo.value(path); }, this);
    connect(m_pFirmwareHandBack, &firmwareHandBack::sigEnded, this, &DDevicePage::sigFirmwareHandBackEnded);
    connect(m_pLinkReadiness, &deviceLinkReadiness::sigLinkSettled, this, [this](DDeviceKeyboardLink *link) {
        // The device shown is loaded now (with what it told, if anything).
        if (link == m_pCurrentKeyboardLink && !m_pCurrentHidInterFace) {
            onInitLoadHid(QString::fromUtf8(link->hidInfo().hidName), 1);
            handToKeyboardView();
        }
    });
    connect(m_pLinkReadiness, &deviceLinkReadiness::sigAllSettled, this, [this] {
        // The first list with devices: every device opened, the shown one loaded.
        if (m_firstDeviceListNs < 0 && m_firstDeviceListCount > 0)
            m_firstDeviceListNs = m_elapsedTimer.nsecsElapsed();
    });

    // Until a device is listed the keyboard area shows the tip page.
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
    // The APP / on-board switch has no working slot yet: it stays hidden.
    ui->frame_HidDeviceTypeChang->hide();
    m_constructionNs = construction.nsecsElapsed();
}

DDevicePage::~DDevicePage()
{
    // Links first: each releases its keys and joins its worker.
    qDeleteAll(m_pLinkReadiness->takeAll());
    delete m_pLightDealMain;
    m_pLightDealMain = nullptr;
    delete m_pMouseLightDealMain;
    m_pMouseLightDealMain = nullptr;
    if (m_pOnboardExplainArrow)
        delete m_pOnboardExplainArrow.data();
    delete ui;
}

void DDevicePage::setMacroFile(const char *macroPath, xmlInterface *xml)
{
    m_macroFilePath = QByteArray(macroPath ? macroPath : "");
    m_pXmlInterface = xml;
    m_pProfileFiles->setStore(xml);
    m_keyFunctionController->customEventListPage()->setMacroFilePath(m_macroFilePath);
}

void DDevicePage::setMainWidget(QWidget *mainWindow)
{
    m_pMainWidget = mainWindow;
}

QButtonGroup *DDevicePage::buttonGroup(const QString &name) const
{
    return m_groups.value(name);
}

QString DDevicePage::currentHidPath() const
{
    return m_pCurrentDeviceItem ? m_pCurrentDeviceItem->getHidPath() : QString();
}

QWidget *DDevicePage::onboardExplainPopup() const
{
    return m_pOnboardExplainArrow.data();
}

QWidget *DDevicePage::subPage(const QString &className) const
{
    QList<QWidget *> all = {m_keyFunctionController->performancePage(),
                            m_keyFunctionController->customEventListPage(),
                            m_pSoftKeyboardPage,
                            m_pMouseConfigView,
                            m_pMousePerformanceView,
                            m_pMousePage,
                            m_pMouseLightPage,
                            m_pColorWheelTool};
    for (keyFunctionPage *page : m_keyFunctionController->panel()->pages())
        all.append(page);
    for (QWidget *w : all) {
        if (w && QString::fromLatin1(w->metaObject()->className()) == className)
            return w;
    }
    return nullptr;
}

void DDevicePage::logLine(const QString &text) const
{
    DDataManager::getInstance()->writeLog(lcUi(), text);
}

void DDevicePage::showNotice(const QString &text)
{
    m_lastNotice = text;
    m_pCbNotice->showNoticeAt(text, getNoticePoint());
}

bool DDevicePage::isCurrentOpen() const
{
    return m_pCurrentHidInterFace && m_pCurrentHidInterFace->isHidOpen();
}

// ---- for the controllers ----------------------------------------------------------

QButtonGroup *DDevicePage::addButtonGroup(const QString &name, const QList<QPair<QAbstractButton *, int>> &buttons,
                                          QAccessible::Role role)
{
    auto *g = new QButtonGroup(this);
    g->setObjectName(name);
    for (const auto &b : buttons)
        g->addButton(b.first, b.second);
    makeGroupPressable(g, role);
    m_groups.insert(name, g);
    return g;
}

void DDevicePage::setSelectedKey(int keyDec, const QString &keyCharacter)
{
    m_selectKeyDec = keyDec;
    m_strSelectKeyCharacter = keyCharacter;
}

void DDevicePage::setKeyBound(int keyDec, bool bound)
{
    const QString code = QString::number(keyDec);
    if (!bound)
        m_listBindKeyDec.removeAll(code);
    else if (!m_listBindKeyDec.contains(code))
        m_listBindKeyDec.append(code);
}

void DDevicePage::setOnboardKeyFunction(const keyFunctionInfo &info)
{
    m_onboardKeyFunctionInfo = std::make_unique<keyFunctionInfo>(info);
}

// ---- event filter, resize, toast point, help pop-up -----------------------------

bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->label_currentProfileName) {
        if (event->type() != QEvent::MouseButtonPress
            || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        if (!isCurrentOpen()) {
            showNotice(tr("Please open hid first!"));
            return false;
        }
        if (m_deviceWorkMode == 1) {
            showNotice(tr("Currently in On-board mode, please exit first"));
            return false;
        }
        ui->lightOperateFrame->hide();
        logLine(QStringLiteral("-------------- Label [profile name] Clicked ---------------"));
        ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_ProfileOperate);
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
        m_stopPageIndexp = 2;
        ui->frame_Custom->show();
        ui->pushButton_Custom->setChecked(false);
        ui->pushButton_Led->setChecked(false);
        ui->pushButton_PerformanceChang->setChecked(true);
        if (deviceType() == 0) {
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
        } else if (deviceType() == 1) {
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
            ui->pushButton_MouseDpiConfig->setChecked(true);
            ui->frame_7->show();
            m_pAreaGrowth->setBindingListHeight(240);
        }
        loadProfileList(0);
        return true;
    }
    if (watched == ui->stackedWidget_KeyboardArea && event->type() == QEvent::Resize)
        updateKeyboardAreaMargins();
    if (watched == ui->toolButton_Explain) {
        if (event->type() == QEvent::Enter)
            showOnboardExplain();
        else if (event->type() == QEvent::Leave && m_pOnboardExplainArrow)
            m_pOnboardExplainArrow->hide();
    }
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
    return QPoint(rect().center().x() + ui->frame->width() / 2 + custom / 2, 125);
}

void DDevicePage::updateKeyboardAreaMargins()
{
    const int left = ui->stackedWidget_KeyboardArea->width() / 2 - 380;
    ui->horizontalLayout_32->setContentsMargins(left, 0, 9, 0);
    ui->horizontalLayout_35->setContentsMargins(left, 0, 36, 0);
}

void DDevicePage::showOnboardExplain()
{
    // Made once and kept: every enter shows the same pop-up again.
    if (!m_pOnboardExplainArrow) {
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
    m_pArrowWidget = m_pOnboardExplainArrow;
    QToolButton *button = ui->toolButton_Explain;
    const QPoint g = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    m_pOnboardExplainArrow->move(g - QPoint(413, button->height() - 12));
    m_pOnboardExplainArrow->show();
}

void DDevicePage::onTipInfoDiaClose()
{
    if (m_pMaskWidget)
        m_pMaskWidget->hide();
}

void DDevicePage::onCloseMenuWidow()
{
    if (m_pArrowWidget)
        m_pArrowWidget->hide();
}

// ---- save-light prompt -------------------------------------------------------------

int DDevicePage::execSaveLightTipDialog()
{
    // The prompt dims the main window, centres itself on it and, however it
    // is left (Esc too), lifts the overlay again before it returns.
    const int result = m_pTipInfoDia->execOver(m_pMainWidget);
    m_pMaskWidget = m_pTipInfoDia->overlay();
    return result;
}

void DDevicePage::saveLightSettings()
{
    questionSeam::noteAction(QStringLiteral("saveLightSettings"));
    m_pColorWheelTool->applySettings();
}

// ---- lists and texts ---------------------------------------------------------------

QList<CustomButton *> DDevicePage::keyboardLightButtons() const
{
    return {ui->toolButton_Static, ui->toolButton_Neon, ui->toolButton_Breath, ui->toolButton_Wave,
            ui->toolButton_Twinkle, ui->toolButton_Snack, ui->toolButton_Radar, ui->toolButton_Aurora,
            ui->toolButton_Ripple, ui->toolButton_SpeedRespond, ui->toolButton_Reactive, ui->toolButton_CustomLed,
            ui->toolButton_Cross, ui->toolButton_MouseDPI, ui->toolButton_MusicalRhythm, ui->toolButton_AutoRipple,
            ui->toolButton_Striation, ui->toolButton_Fireworks};
}

QList<CustomButton *> DDevicePage::sideLightButtons() const
{
    return {ui->toolButton_SideStatic, ui->toolButton_SideNeon, ui->toolButton_SideBreath, ui->toolButton_SideWave,
            ui->toolButton_SideCollision};
}

QList<CustomButton *> DDevicePage::mouseLightButtons() const
{
    return {ui->toolButton_MouseScrollAndLogoStatic, ui->toolButton_MouseScrollAndLogoNeon,
            ui->toolButton_MouseScrollAndLogoBreath, ui->toolButton_MouseScrollAndLogoDPI};
}

void DDevicePage::initKeyboardLightList()
{
    const QList<CustomButton *> buttons = keyboardLightButtons();
    const QString captions[] = {tr("Static"), tr("Neon"), tr("Breath"), tr("Wave"), tr("Twinkle"), tr("Snack"),
                                tr("Radar"), tr("Aurora"), tr("Ripple"), tr("Speed Respond"), tr("Reactive"),
                                tr("Custom"), tr("Cross"), tr("DPI"), tr("Musical Rhythm"), tr("Auto Ripple"),
                                tr("Striation"), tr("Fireworks")};
    const char *icons[] = {"Static", "Neon", "Breath", "Wave", "Twinkle", "Snack", "Radar", "Aurora", "Ripple",
                           "SpeedRespond", "Reactive", "CustomLed", "Cross", "Dpi", "MusicalRhythm", "AutoRipple",
                           "Striation", "Fireworks"};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setIconAndText(QStringLiteral(":/images/deviceLed/%1Def.png").arg(QLatin1String(icons[i])),
                                   captions[i]);
        buttons[i]->setSelected(false);
    }
}

void DDevicePage::initSideLightList()
{
    const QList<CustomButton *> buttons = sideLightButtons();
    const QString captions[] = {tr("Static"), tr("Neon"), tr("Breath"), tr("Wave"), tr("Collision")};
    const char *icons[] = {"Static", "Neon", "Breath", "Wave", "Collision"};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setIconAndText(QStringLiteral(":/images/deviceLed/%1Def.png").arg(QLatin1String(icons[i])),
                                   captions[i]);
        buttons[i]->setSelected(false);
    }
}

void DDevicePage::initMouseScrollAndLogoLightList()
{
    const QList<CustomButton *> buttons = mouseLightButtons();
    const QString captions[] = {tr("Static"), tr("Neon"), tr("Breath"), tr("DPI")};
    const char *icons[] = {"Static", "Neon", "Breath", "Dpi"};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setIconAndText(QStringLiteral(":/images/deviceLed/%1Def.png").arg(QLatin1String(icons[i])),
                                   captions[i]);
        buttons[i]->setSelected(false);
    }
}

void DDevicePage::initButtonLists()
{
    m_keyFunctionController->initKeyFunctionList();
    initKeyboardLightList();
    initSideLightList();
    initMouseScrollAndLogoLightList();
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
}

void DDevicePage::updateAllUI()
{
    ui->retranslateUi(this);
    initButtonLists();
    if (m_pCurrentDeviceItem) {
        ui->label_ProductName->setText(m_pCurrentDeviceItem->getProductName());
        ui->label_DeviceName->setText(m_pCurrentDeviceItem->getDeviceName());
    }
    if (!m_strProfileName.isEmpty())
        ui->label_currentProfileName->setText(m_strProfileName);
    if (m_lastSelectPage >= 0 && m_lastSelectPage <= 10)
        qobject_cast<CustomButton *>(m_groups.value(QStringLiteral("keyFunction"))->button(m_lastSelectPage))
            ->setSelected(true);
    if (m_selectKeyboardLightType >= 0 && m_selectKeyboardLightType <= 17 && m_selectKeyboardLightType != 13)
        qobject_cast<CustomButton *>(m_groups.value(QStringLiteral("keyboardLed"))->button(m_selectKeyboardLightType))
            ->setSelected(true);
    if (m_selectSideLightType >= 0 && m_selectSideLightType <= 4)
        qobject_cast<CustomButton *>(m_groups.value(QStringLiteral("sideLed"))->button(m_selectSideLightType))
            ->setSelected(true);

    m_keyFunctionController->panel()->retranslate();
    m_keyFunctionController->performancePage()->retranslate();
    m_keyFunctionController->customEventListPage()->retranslate();
    m_keyFunctionController->customEventListPage()->rebuildList(m_pXmlInterface, m_proFilePath.constData(), m_currentProfileIndex,
                                        m_mapSoftKeyCaption);
    m_pColorWheelTool->retranslate();

    if (deviceType() == 1 && m_pCurrentDeviceItem) {
        if (m_pMousePage)
            m_pMousePage->setDefaultButtonTexts();
        readMouseButtonAssignments();
        if (m_pMouseLightPage)
            m_pMouseLightPage->retranslate();
        m_pMousePerformanceView->retranslate();
        m_pMouseConfigView->retranslate();
    }
    if (m_deviceWorkMode == 1)
        onCurIndexChangedOn_board(m_onboardLayerIndex == 0 ? 0 : 1);
}

// ---- theme -------------------------------------------------------------------------

void DDevicePage::changeAppTheme()
{
    DDataManager *data = DDataManager::getInstance();
    QFont bold = data->getFont(0);
    QFont normal = data->getFont(1);
    Q_UNUSED(normal)
    const themeColorData t = data->getThemeColor();

    m_pCbNotice->setBackgroundColor(colourOf(t.AllBgColor, 200));
    m_pCbNotice->setTextColor(colourOf(t.TextCheckedColor, 255));
    QFont toastFont(t.TextFont);
    toastFont.setPixelSize(14);
    toastFont.setWeight(QFont::Normal);
    m_pCbNotice->setTextFont(toastFont);

    if (!m_mapHidStructInfo.isEmpty()) {
        for (DDeviceListItem *item : qAsConst(m_listDeviceItem))
            item->applyTheme();
    }

    auto one = [](QWidget *w, const QString &selector, const QString &colour) {
        // A colour with an alpha part of 0..255 ("0,0,0,1": nearly
        // transparent) goes as rgba() with the alpha as a fraction: rgb()
        // with four numbers is no colour to Qt, and an alpha of 1 would be
        // read as opaque.
        const QStringList parts = colour.split(QLatin1Char(','));
        const QString value =
            parts.size() < 4 ? QStringLiteral("rgb(%1)").arg(colour)
                             : QStringLiteral("rgba(%1, %2, %3, %4)")
                                   .arg(parts.at(0).trimmed(), parts.at(1).trimmed(), parts.at(2).trimmed(),
                                        QString::number(qBound(0, parts.at(3).trimmed().toInt(), 255) / 255.0, 'f', 3));
        // A plain frame is filled by a painter: a sheet on it would restyle
        // everything inside it at each theme switch. A sheet the widget
        // holds already is not set again.
        auto *frame = qobject_cast<QFrame *>(w);
        if (frame && !qobject_cast<QAbstractScrollArea *>(w)) {
            frameBackground::of(frame, false)->setColours(
                colourOf(colour, parts.size() < 4 ? 255 : qBound(0, parts.at(3).trimmed().toInt(), 255)));
            return;
        }
        const QString sheet = QStringLiteral("%1{background-color: %2;}").arg(selector, value);
        if (w->styleSheet() != sheet)
            w->setStyleSheet(sheet);
    };
    ui->frame_10->setStyleSheet(QStringLiteral("QFrame#frame_ConfigSelect{background-color: rgb(%1);}"
                                               "QFrame#frame_DeviceList{background-color: rgb(%1);}")
                                    .arg(t.DeviceListAreaDefaultBgColor));
    one(ui->scrollArea, QStringLiteral("QScrollArea#scrollArea"), QStringLiteral("0,0,0,1"));
    one(ui->scrollAreaWidgetContents, QStringLiteral("QWidget#scrollAreaWidgetContents"), t.DeviceListAreaDefaultBgColor);
    ui->label_currentProfileName->setStyleSheet(
        QStringLiteral("QLabel#label_currentProfileName{color: rgb(%1);}").arg(t.TextDefaultColor));
    bold.setPointSize(12);
    ui->label_currentProfileName->setFont(bold);

    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color: rgb(%1);border: none;"
                                            "border-right: 2px solid rgb(%2);}")
                                 .arg(t.DeviceLeftBgColor, t.DeviceBorderColor));
    one(ui->frame_2, QStringLiteral("QFrame#frame_2"), t.DeviceCenterBgColor);
    one(ui->frame_18, QStringLiteral("QFrame#frame_18"), t.DeviceCenterBgColor);
    one(ui->frame_20, QStringLiteral("QFrame#frame_20"), t.DeviceCenterBgColor);
    one(ui->frame_31, QStringLiteral("QFrame#frame_31"), t.DeviceCenterBgColor);

    ui->frame_9->setStyleSheet(QStringLiteral("QFrame#frame_9{background-color: rgb(%1);border: none;"
                                              "border-bottom: 3px solid rgb(%2);}"
                                              "QLabel#label_ProductName{ color: rgb(%3); }"
                                              "QLabel#label_DeviceName{color: rgb(%4);}")
                                   .arg(t.MainWidgetBgColor, t.DeviceBorderColor, t.TextCheckedColor, t.TextDefaultColor));
    bold.setPointSize(14);
    ui->label_ProductName->setFont(bold);
    ui->label_DeviceName->setFont(bold);

    const QString tabRules =
        QStringLiteral("QPushButton{border-radius:0px;border: 0px solid rgb(195, 160, 129);background-color: rgb(%1);"
                       "color: rgb(%3);") + fontRule(12, QStringLiteral("%5"))
        + QStringLiteral("}QPushButton:hover{background-color: rgba(%2, 130);}"
                         "QPushButton:pressed{color: rgb(%4);background-color: rgb(%2);}"
                         "QPushButton::unchecked{color: rgb(%3);") + fontRule(12, QStringLiteral("%5"))
        + QStringLiteral("}QPushButton::checked{color: rgb(%4);background-color: rgb(%2);}");
    const QString tabs = tabRules.arg(t.DeviceControlDefaultColor, t.DeviceControlHoverColor, t.TextDefaultColor,
                                      t.TextCheckedColor, t.TextFont);
    ui->frame_19->setStyleSheet(tabs);

    const QString checkRules =
        QStringLiteral("QCheckBox{color: rgb(%1);}QCheckBox:unchecked{color: rgb(%1);}"
                       "QCheckBox:checked{color: rgb(%2);}QCheckBox::indicator{width: 13px;height: 13px;}"
                       "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
            .arg(t.TextDefaultColor, t.TextCheckedColor);
    ui->lightOperateFrame->setStyleSheet(checkRules);
    ui->label_2->setStyleSheet(QStringLiteral("QLabel#label_2{color: rgb(%1);}").arg(t.TextDefaultColor));
    bold.setPointSize(11);
    ui->checkBox_LightSynchronize->setFont(bold);
    ui->label_2->setFont(bold);

    const QString scrollRules =
        QStringLiteral("QScrollBar:vertical{background:transparent;width:3px;margin: 3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:rgba(0, 0, 0, 20%);min-height: 20px;border-radius: 1px;}"
                       "QScrollBar::handle:vertical:hover{background: rgb(%1);}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}")
            .arg(t.HomeScrollBarBgColor);
    ui->widget_4->setStyleSheet(scrollRules);
    if (QWidget *effects = findChild<QWidget *>(QStringLiteral("scrollArea_LightEffects")))
        effects->setStyleSheet(scrollRules + QStringLiteral("QScrollArea#scrollArea_LightEffects{background: transparent;}"));
    one(ui->scrollArea_3, QStringLiteral("QScrollArea#scrollArea_3"), QStringLiteral("0,0,0,1"));
    one(ui->scrollAreaWidgetContents_3, QStringLiteral("QWidget#scrollAreaWidgetContents_3"), QStringLiteral("0,0,0,1"));

    if (m_selectKeyboardLightType == 11) {
        for (DCustomLightListItem *row : qAsConst(m_listCustomLightItem))
            row->applyThemeStyle();
    }

    ui->label_MacroGroup->setStyleSheet(QStringLiteral("QLabel#label_MacroGroup{color: rgb(%1);")
                                            .arg(t.TextCheckedColor)
                                        + fontRule(12, t.TextFont) + QStringLiteral("}"));
    one(ui->frame_22, QStringLiteral("QFrame#frame_22"), t.DeviceCenterBgColor);
    ui->frame_27->setStyleSheet(
        QStringLiteral("QFrame#frame_27{border: none;border-bottom: 2px solid rgb(%1);}").arg(t.DeviceBorderColor));
    ui->widget_profile->setStyleSheet(scrollRules);
    one(ui->scrollArea_2, QStringLiteral("QScrollArea#scrollArea_2"), QStringLiteral("0,0,0,1"));
    one(ui->scrollAreaWidgetContents_2, QStringLiteral("QWidget#scrollAreaWidgetContents_2"), QStringLiteral("0,0,0,1"));
    one(ui->frame_13, QStringLiteral("QFrame#frame_13"), t.DeviceRightBgColor);
    ui->page_profileModify->setStyleSheet(
        (QStringLiteral("QLabel{color: rgb(%1);") + fontRule(10, QStringLiteral("%4"))
         + QStringLiteral("}QTextEdit{color: rgb(%1);") + fontRule(10, QStringLiteral("%4"))
         + QStringLiteral("background-color: rgb(%2);border: 1px solid rgb(%1);}"
                          "QTextEdit:hover{border: 1px solid rgb(%3);}QTextEdit:pressed{border: 1px solid rgb(%3);}"))
            .arg(t.TextDefaultColor, t.DeviceRightBgColor, t.TextCheckedColor, t.TextFont));
    ui->lineEdit_OnboardModifyProfileName->setStyleSheet(
        (QStringLiteral("QLineEdit{color: rgb(%2);") + fontRule(10, QStringLiteral("%4"))
         + QStringLiteral("background-color: rgb(%1);border: 1px solid rgb(%2);}"
                          "QLineEdit:hover{border: 1px solid rgb(%3);}QLineEdit:pressed{border: 1px solid rgb(%3);}"))
            .arg(t.MacroLeftBgColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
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
    ui->pushButton_selectAppPath->setStyleSheet(framed(QStringLiteral("border-radius:0px;")));
    ui->frame_26->setStyleSheet(framed(QStringLiteral("border-radius:8px;")));

    ui->frame_7->setStyleSheet(tabs);
    ui->frame_ModeSelect->setStyleSheet(tabs);
    ui->frame_Onboard->setStyleSheet(tabs);
    ui->comboBox_OnboardProfile->setStyleSheet(
        (QStringLiteral("QComboBox{background-color: rgb(%1);padding-left:5px ;border: 1px solid rgb(%2);")
         + fontRule(10, QStringLiteral("%5"))
         + QStringLiteral("color: rgb(%3);}QComboBox:hover{border: 1px solid rgb(%4);}"
                          "QComboBox QAbstractItemView::item{height:40px;left:10px;}"
                          "QComboBox::down-arrow{border-image: url(:/images/publicIco/comboxDef.png);width:  10px;height: 10px;}"
                          "QComboBox::down-arrow:hover{border-image: url(:/images/publicIco/comboxDef.png);}"
                          "QComboBox::down-arrow:on{border-image: url(:/images/publicIco/comboxSel.png);"
                          "selection-background-color: rgb(255, 35, 76);}"
                          "QComboBox::drop-down{width:20px;padding-right:3px;background:transparent;"
                          "position: relative;top: 0px; right: 0px;}"
                          "QComboBox QAbstractItemView{outline:0px;background-color: rgb(%1);color: rgb(%3);"
                          "selection-background-color: rgb(%1);selection-color: rgb(%4);}"))
            .arg(t.DeviceControlDefaultColor, t.TextDefaultColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
    const QString radius6 =
        QStringLiteral("%7{border-radius: 6px;border: 1px solid rgb(%2);background-color: rgb(%1);color: rgb(%3);")
        + fontRule(10, QStringLiteral("%6"))
        + QStringLiteral("}%7:hover{background-color: rgba(%4, 130);border: 1px solid rgb(%5);}"
                         "%7:pressed{color: rgb(%5);background-color: rgb(%4);border: 1px solid rgb(%5);}");
    auto r6 = [&](const QString &cls) {
        return QString(radius6).arg(t.DeviceControlDefaultColor, t.DeviceBorderColor, t.TextDefaultColor,
                                    t.DeviceControlHoverColor, t.TextCheckedColor, t.TextFont, cls);
    };
    ui->pushButton_Fn1Key->setStyleSheet(r6(QStringLiteral("QPushButton")));
    ui->toolButton_OnboardDownload->setStyleSheet(r6(QStringLiteral("QToolButton")));
    ui->toolButton_RestoreFactorySettings->setStyleSheet(r6(QStringLiteral("QToolButton")));
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip { color:rgb(%1); }").arg(t.TextCheckedColor));
    QFont tipFont = data->getFont(0);
    tipFont.setPointSize(22);
    ui->label_Tip->setFont(tipFont);

    const bool bgImage = data->isBgImageUsing();
    const QColor selected = colourOf(t.DeviceLeftAreaItemSelectedColor,
                                     bgImage ? alphaOf(t.DeviceLeftAreaItemSelectedColor) : 255);
    const QColor hover = colourOf(t.DeviceLeftAreaItemHoverColor, bgImage ? alphaOf(t.DeviceLeftAreaItemHoverColor) : 255);
    const QColor normalBg = colourOf(t.DeviceLeftBgColor, 1);
    const QColor text = colourOf(t.DeviceLeftAreaItemTextDefaultColor, 255);
    const QColor selectedText = colourOf(t.DeviceLeftAreaItemTextSelectedColor, 255);
    for (const QList<CustomButton *> &list :
         {m_keyFunctionController->keyFunctionButtons(), keyboardLightButtons(), sideLightButtons(), mouseLightButtons()}) {
        for (CustomButton *b : list)
            b->setThemeColors(selected, hover, normalBg, text, selectedText, t.TextFont);
    }

    loadProfileList(0);

    one(ui->frame_16, QStringLiteral("QFrame#frame_16"), t.DeviceRightBgColor);
    // The lighting panel and the soft keyboard are shown on their tabs
    // only: hidden, they take the theme when they appear.
    whenShown::run(m_pColorWheelTool, "theme", [this] { m_pColorWheelTool->applyThemeStyle(); });
    one(ui->frame_3, QStringLiteral("QFrame#frame_3"), t.DeviceRightBgColor);

    // The sub-pages not shown catch up when they are.
    auto restyleWhenShown = [](auto *subPage) { whenShown::run(subPage, "theme", [subPage] { subPage->applyTheme(); }); };
    for (keyFunctionPage *page : m_keyFunctionController->panel()->pages())
        restyleWhenShown(page);
    restyleWhenShown(m_keyFunctionController->performancePage());
    m_keyFunctionController->customEventListPage()->applyTheme();
    m_keyFunctionController->customEventListPage()->rebuildList(m_pXmlInterface, m_proFilePath.constData(), m_currentProfileIndex,
                                        m_mapSoftKeyCaption);

    whenShown::run(m_pSoftKeyboardPage, "theme", [this] { m_pSoftKeyboardPage->applyThemeStyle(); });
    if (m_pOnboardPage)
        m_pOnboardPage->applyThemeStyle();
    // The help pop-up is made once: it takes the new theme here.
    if (m_pOnboardExplainArrow)
        if (auto *help = m_pOnboardExplainArrow->findChild<onboardExplainDia *>())
            help->applyThemeStyle();
    if (m_pKeyboardPage)
        m_pKeyboardPage->applyThemeStyle();
    if (m_pMousePage) {
        m_pMousePage->applyThemeStyle();
        m_pMousePage->setDefaultButtonTexts();
        readMouseButtonAssignments();
    }
    if (m_pMouseLightPage)
        whenShown::run(m_pMouseLightPage, "theme", [this] { m_pMouseLightPage->applyThemeStyle(); });
    whenShown::run(m_pMousePerformanceView, "theme", [this] { m_pMousePerformanceView->applyThemeStyle(); });
    whenShown::run(m_pMouseConfigView, "theme", [this] { m_pMouseConfigView->applyThemeStyle(); });
}

// ---- the lighting engines ----------------------------------------------------------
// Every call of the page into the keyboard and mouse engines goes through these.

void DDevicePage::engineSetShowOnScreen(int kind, bool on)
{
    if (kind == 0)
        m_pLightDealMain->setShowOnScreen(on);
    else if (kind == 1)
        m_pMouseLightDealMain->setShowOnScreen(on && !m_mouseLightsShownOff);
}

void DDevicePage::engineSetLightSynchronize(int kind, bool on)
{
    if (kind == 0) {
        if (!on)
            m_pLightDealMain->setSendThreadRunning(false);
        m_pLightDealMain->setLightSynchronize(on);
    } else if (kind == 1) {
        if (!on)
            m_pMouseLightDealMain->setSendThreadRunning(false);
        m_pMouseLightDealMain->setLightSynchronize(on);
    }
}

void DDevicePage::engineStopAll(int kind)
{
    if (kind == 0) {
        m_pLightDealMain->stopAllThreads();
        m_pLightDealMain->setMusicalRhythmEnabled(false);
    } else if (kind == 1) {
        m_pMouseLightDealMain->stopAllThreads();
    }
}

void DDevicePage::engineSetHidInterface(int kind)
{
    if (kind == 0)
        m_pLightDealMain->setHidInterface(m_pCurrentHidInterFace);
    else if (kind == 1)
        m_pMouseLightDealMain->setHidInterface(m_pCurrentHidInterFace);
}

void DDevicePage::stopDeviceLighting()
{
    ui->checkBox_LightSynchronize->setChecked(false);
    engineStopAll(0);
    engineStopAll(1);
    engineSetLightSynchronize(deviceType() == 0 ? 0 : 1, false);
}

// ---- device list ---------------------------------------------------------------------

DDeviceListItem *DDevicePage::createDeviceListItem(const hidStructInfo &info)
{
    auto *item = new DDeviceListItem(ui->scrollAreaWidgetContents);
    item->setInfo(info.vid, info.pid, QString::fromLocal8Bit(info.hidPath), QString::fromUtf8(info.manufacturer),
                  QString::fromUtf8(info.product), QString::fromUtf8(info.hidName), info.type,
                  QString::fromUtf8(info.firmwareKey));
    m_pDeviceListLayout = ui->horizontalLayout_24;
    m_pDeviceListLayout->insertWidget(m_pDeviceListLayout->count() - 1, item);
    connect(item, &DDeviceListItem::sigDeviceItemPressed, this, &DDevicePage::onDeviceItemPressed);
    m_listDeviceItem.append(item);
    return item;
}

void DDevicePage::clearDeviceListItems()
{
    m_pDeviceListLayout = ui->horizontalLayout_24;
    if (!m_pDeviceListLayout)
        return;
    removeLayoutRows(m_pDeviceListLayout, rowExit::Detach);
}

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    m_listHidStructInfo = list;
    m_mapHidStructInfo.clear();
    bool built = false;
    if (m_isDeviceListInit) {
        m_listNewHidPath.clear();
        for (const hidStructInfo &info : qAsConst(list)) {
            const QString path = QString::fromLocal8Bit(info.hidPath);
            m_mapHidStructInfo.insert(path, info);
            if (!m_listNewHidPath.contains(path))
                m_listNewHidPath.append(path);
        }
    } else {
        if (m_firstDeviceListCount == 0 && !list.isEmpty())
            m_elapsedTimer.start();
        clearDeviceListItems();
        m_listDeviceItem.clear();
        m_mapDeviceItem.clear();
        m_listNewHidPath.clear();
        QList<QString> builtPaths;
        for (const hidStructInfo &info : qAsConst(list)) {
            const QString path = QString::fromLocal8Bit(info.hidPath);
            // One entry, one link and one open handle per device.
            if (m_mapDeviceItem.contains(path))
                continue;
            DDeviceListItem *item = createDeviceListItem(info);
            item->applyTheme();
            m_mapDeviceItem.insert(path, item);
            m_mapHidStructInfo.insert(path, info);
            builtPaths.append(path);
            m_listNewHidPath.append(path);
            createDeviceLink(info);
        }
        if (!m_listDeviceItem.isEmpty()) {
            m_isDeviceListInit = true;
            m_listHidPath = builtPaths;
            m_pCurrentDeviceItem = m_listDeviceItem.first();
            m_pCurrentDeviceItem->applyTheme();
            showCurrentDevice();
            if (m_listDeviceItem.size() > 1 && m_pCurrentDeviceItem) {
                for (DDeviceListItem *item : qAsConst(m_listDeviceItem)) {
                    if (item->getDeviceType() != m_pCurrentDeviceItem->getDeviceType()) {
                        showOtherKindOnceLoaded(item->getHidPath());
                        break;
                    }
                }
            }
        } else {
            showNoDevice();
        }
        built = true;
        // The first list with devices: timed until they have all answered.
        if (m_firstDeviceListCount == 0 && !m_listDeviceItem.isEmpty()) {
            m_firstDeviceListCount = m_listDeviceItem.size();
            if (!m_pLinkReadiness->anyWaiting())
                m_firstDeviceListNs = m_elapsedTimer.nsecsElapsed();
        }
    }
    emit sigHidDeviceListUpdate(list);
    return built;
}

void DDevicePage::showOtherKindOnceLoaded(const QString &path)
{
    // The first device shown is loaded (its profile applied) before the page
    // turns to the device of the other kind, as soon as it has answered.
    DDeviceKeyboardLink *first = m_pCurrentKeyboardLink;
    if (!first || !m_pLinkReadiness->isWaiting(first)) {
        onHomePageDeviceItemClicked(path);
        return;
    }
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(m_pLinkReadiness, &deviceLinkReadiness::sigLinkSettled, this,
                    [this, first, path, once](DDeviceKeyboardLink *link) {
                        if (link != first)
                            return;
                        disconnect(*once);
                        if (m_pCurrentKeyboardLink == first)
                            onHomePageDeviceItemClicked(path);
                    });
}

QByteArray DDevicePage::profilePathFor(const QString &model, const QString &serial) const
{
    const QString folderModel = deviceFolderName(model);
    const QString folderSerial = deviceFolderName(serial);
    if (folderModel.isEmpty() || folderSerial.isEmpty())
        return QByteArray();
    return QFile::encodeName(DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/') + folderModel
                             + QLatin1Char('/') + folderSerial + QStringLiteral("/zelvikProFile.xml"));
}

void DDevicePage::giveLinkProfilePath(DDeviceKeyboardLink *link)
{
    const QByteArray path = profilePathFor(QString::fromUtf8(link->hidInfo().hidName), link->getHidSN());
    if (!path.isEmpty())
        link->setProfileReader(m_pXmlInterface, path.constData());
}

DDeviceKeyboardLink *DDevicePage::createDeviceLink(hidStructInfo info)
{
    const QString path = QString::fromLocal8Bit(info.hidPath);
    // A device has one link and one open handle: a second arrival of the same
    // path keeps the link it has.
    if (DDeviceKeyboardLink *existing = m_pLinkReadiness->link(path)) {
        logLine(QStringLiteral("Link already open:") + path);
        return existing;
    }
    ++m_threadIndex;
    auto *link = new DDeviceKeyboardLink(m_threadIndex, nullptr);
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, this, &DDevicePage::onMouseTriggeredDPIkey);
    connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, this, &DDevicePage::onMouseActivatesSniperKey);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &DDevicePage::onRuningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigOnboardFactoryResetAcknowledged, this,
            &DDevicePage::onOnboardFactoryResetAcknowledged);
    connect(link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, this, &DDevicePage::onRuningMouse0x47Cmd);
    connect(link, &DDeviceKeyboardLink::sigHidWriteErrorInfo, this, &DDevicePage::onHidWriteErrorInfo);
    connect(link, &DDeviceKeyboardLink::sigCloseWindowForThis, this, &DDevicePage::sigCloseWindowForThis_DevicePage);
    connect(link, &DDeviceKeyboardLink::sigReadinessChanged, this, &DDevicePage::onLinkReadinessChanged);
    connect(link, &DDeviceKeyboardLink::sigDeviceDisconnected, this, [this](QString lostPath) {
        // Gone without a removal seen (yet): the window scans again.
        if (onDeviceLeft(lostPath))
            emit sigDeviceRescanWanted(lostPath);
    });
    m_pFirmwareHandBack->offer(info, link);
    link->openHidDevice(info);
    // Nothing waits for its answers here: they come to onLinkReadinessChanged,
    // and the readiness tells when the device may be loaded.
    m_pLinkReadiness->add(path, link);
    // Never a path with an empty serial: a serial that comes later gets its
    // path then (onLinkReadinessChanged).
    if (!link->getHidSN().isEmpty())
        giveLinkProfilePath(link);
    return link;
}

void DDevicePage::setFirmwareUpgradeInfo(bool upgrading, QString hidPath, QString serialNumber)
{
    m_pFirmwareHandBack->setUpgradeInfo(upgrading, hidPath, serialNumber);
}

void DDevicePage::setFirmwareHandBackTimeout(int ms)
{
    m_pFirmwareHandBack->setTimeout(ms);
}

bool DDevicePage::isFirmwareUpgrading() const
{
    return m_pFirmwareHandBack->isUpgrading();
}

QString DDevicePage::firmwareUpgradeSerial() const
{
    return m_pFirmwareHandBack->serial();
}

void DDevicePage::onLinkReadinessChanged()
{
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    m_pFirmwareHandBack->follow(link);
    if (!link || link->getHidSN().isEmpty())
        return;
    if (link->profilePath().isEmpty())
        giveLinkProfilePath(link);
    // The current device waited for its serial: load it now.
    if (link == m_pCurrentKeyboardLink && !m_pCurrentHidInterFace && link->isLightListReceived()) {
        onInitLoadHid(QString::fromUtf8(link->hidInfo().hidName), 1);
        // The keyboard view reads the key functions from the profile found now.
        handToKeyboardView();
    }
}

void DDevicePage::deleteKeyboardViews()
{
    // The engine paints the keys and dots it was given: it forgets them
    // before they go.
    if (m_pLightDealMain) {
        m_pLightDealMain->clearKeyButtons();
        m_pLightDealMain->setSideLedButtons(QList<lightPaintTarget *>());
    }
    if (m_pKeyboardPage) {
        for (auto &row : m_pKeyboardPage->keyButtons)
            for (auto &cell : row)
                cell = nullptr;
    }
    m_keyFunctionController->forgetKeyButton();
    // The links' key places go with the keys: no reaction until a view is back.
    for (DDeviceKeyboardLink *link : getDeviceLinkMap())
        link->setKeyMatrixMap({});
    delete m_pKeyboardPage;
    m_pKeyboardPage = nullptr;
    delete m_pKeyboardImagePage;
    m_pKeyboardImagePage = nullptr;
}

void DDevicePage::deleteMouseViews()
{
    if (m_pMouseLightDealMain)
        m_pMouseLightDealMain->setLedButtons(QList<lightPaintTarget *>());
    delete m_pMousePage;
    m_pMousePage = nullptr;
    delete m_pMouseLightPage;
    m_pMouseLightPage = nullptr;
}

void DDevicePage::buildDeviceViews(const hidStructInfo &info)
{
    const QString model = QString::fromUtf8(info.hidName);
    DDataManager *data = DDataManager::getInstance();
    if (info.type == 0) {
        delete m_pKeyboardShowWidget;
        m_pKeyboardShowWidget = nullptr;
        const hidListInfo listInfo = data->getHidListInfoMap().value(model);
        // The picture and its keys grow with the page from their own size.
        auto *view = new keyboardViewFrame(QSize(listInfo.SizeWidth + 20, listInfo.SizeHeight + 20),
                                           ui->hidDeviceShowFrame);
        m_pKeyboardShowWidget = view;
        m_pKeyboardShowWidget->setObjectName(QStringLiteral("keyboardShowWidget"));
        m_pKeyboardImagePage = new keyboardImagePage(m_pKeyboardShowWidget);
        m_pKeyboardPage = new keyboardPage(m_pKeyboardShowWidget);
        connect(m_pKeyboardPage, &keyboardPage::sigKeyboardAlreadyLoad, this, &DDevicePage::onKeyboardAlreadyLoad_Over);
        connect(m_pKeyboardPage, &keyboardPage::sigUpdateCustomLight, this, &DDevicePage::onUpdateCustomLight);
        connect(m_pKeyboardPage, &keyboardPage::sigKeyboardClicked, m_keyFunctionController,
                &keyFunctionController::onKeyboardClicked);
        view->setPages(m_pKeyboardImagePage, m_pKeyboardPage);
        ui->hidDeviceShowFrame->layout()->addWidget(m_pKeyboardShowWidget);
        // The view takes the room the spacers around it would.
        ui->horizontalLayout_page_deviceShow->setStretch(1, 1);
        ui->verticalLayout_frame_32->setStretch(1, 1);
        m_pAreaGrowth->setKeyboardView(view);
        const int keyCount = data->getKeyNumMap().value(model);
        m_pKeyboardImagePage->setKeyboardImage(model, keyCount);
        m_pKeyboardPage->setModel(model, keyCount);
        // The engine paints these keys and side dots until they are deleted.
        m_pLightDealMain->setKeyButtons(m_pKeyboardPage->keyButtons);
        m_pLightDealMain->setSideLedButtons(m_pKeyboardPage->getSideLightButtons());
    } else if (info.type == 1) {
        ui->horizontalLayout_page_deviceShow->setStretch(1, 0);
        ui->verticalLayout_frame_32->setStretch(1, 0);
        m_pMousePage = new DMousePage(model, ui->hidDeviceShowFrame);
        connect(m_pMousePage, &DMousePage::sigMouseButtonClicked, m_keyFunctionController,
                &keyFunctionController::onMouseButtonClicked);
        connect(m_pMousePage, &DMousePage::sigMouseInfoAlreadyLoad, this, &DDevicePage::onMouseInfoAlreadyLoad);
        ui->hidDeviceShowFrame->layout()->addWidget(m_pMousePage);
        m_pMousePage->setKeyNameMap(m_mapSoftKeyCaption);
        m_pMousePage->setXmlInterface(m_pXmlInterface);
        m_pMousePage->loadMouseInfo(model);
        m_pMouseLightPage = new DMouseLightPage(model, ui->mouseLightFrame);
        connect(m_pMouseLightPage, &DMouseLightPage::sigScrollLinkStatus, this, &DDevicePage::onScrollLinkStatus);
        connect(m_pMouseLightPage, &DMouseLightPage::sigLogoLinkStatus, this, &DDevicePage::onLogoLinkStatus);
        connect(m_pMouseLightPage, &DMouseLightPage::sigSelectMouseLightType, this, &DDevicePage::onSelectMouseLightType);
        // The engine paints the page's dots from the moment they exist.
        connect(m_pMouseLightPage, &DMouseLightPage::sigLightButtonsReplaced, this,
                &DDevicePage::onMouseLightButtonsReplaced);
        ui->mouseLightFrame->layout()->addWidget(m_pMouseLightPage);
        m_pMouseLightPage->loadMouseLightInfo(model);
    }
}

void DDevicePage::handToKeyboardView()
{
    if (deviceType() == 0 && m_pKeyboardPage) {
        m_pKeyboardPage->setProfileInfo(QFile::decodeName(m_proFilePath), QFile::decodeName(m_macroFilePath),
                                        m_pXmlInterface);
        m_pKeyboardPage->setProfileIndex(m_currentProfileIndex);
        m_pKeyboardPage->setKeyNameMap(m_mapSoftKeyCaption);
    }
}

void DDevicePage::showCurrentDevice()
{
    if (m_listHidStructInfo.isEmpty() || m_listDeviceItem.isEmpty()) {
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
        return;
    }
    if (m_isDeviceShowInit)
        return;
    m_isDeviceShowInit = true;
    m_isDeviceFirstShow = true;
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    m_pCurrentDeviceItem = m_listDeviceItem.first();
    for (DDeviceListItem *item : qAsConst(m_listDeviceItem))
        item->setSelected(item == m_pCurrentDeviceItem);
    deleteKeyboardViews();
    deleteMouseViews();
    const QString path = m_pCurrentDeviceItem->getHidPath();
    const hidStructInfo info = m_mapHidStructInfo.value(path);
    if (info.type == 0) {
        delete m_pKeyboardShowWidget;
        m_pKeyboardShowWidget = nullptr;
    }
    buildDeviceViews(info);
    engineSetShowOnScreen(info.type, true);
    engineSetShowOnScreen(info.type == 0 ? 1 : 0, false);
    ui->pushButton_Custom->setChecked(true);
    ui->label_ProductName->setText(m_pCurrentDeviceItem->getProductName());
    ui->label_DeviceName->setText(m_pCurrentDeviceItem->getLikeName());
    m_currentHidStructInfo = hidStructInfo();
    m_currentHidStructInfo = info;
    m_pCurrentKeyboardLink = m_pLinkReadiness->link(path);
    m_pCurrentHidInterFace = m_pCurrentKeyboardLink ? m_pCurrentKeyboardLink->getMainHidInterFace() : nullptr;
    onInitLoadHid(QString::fromUtf8(info.hidName), 0);
    handToKeyboardView();
    m_keyFunctionController->on_pushButton_CloseKeyCustom_clicked();
}

void DDevicePage::switchDeviceView(hidStructInfo info)
{
    if (m_pCurrentDeviceItem) {
        m_keyFunctionController->forgetKeyButton();
        qDeleteAll(m_listCustomLightItem);
        m_listCustomLightItem.clear();
        m_pCurrentCustomLightItem = nullptr;
        const int oldKind = m_pCurrentDeviceItem->getDeviceType();
        if (info.type != oldKind) {
            if (info.type == 0) {
                engineSetLightSynchronize(0, false);
                deleteMouseViews();
                engineSetShowOnScreen(0, true);
                engineSetShowOnScreen(1, false);
            } else {
                engineSetLightSynchronize(1, false);
                deleteKeyboardViews();
                engineSetShowOnScreen(0, false);
                engineSetShowOnScreen(1, true);
            }
        } else if (info.type == 0) {
            engineSetLightSynchronize(0, false);
            deleteKeyboardViews();
        } else {
            engineSetLightSynchronize(1, false);
            deleteMouseViews();
        }
    } else {
        deleteKeyboardViews();
        deleteMouseViews();
    }
    delete m_pKeyboardShowWidget;
    m_pKeyboardShowWidget = nullptr;
    buildDeviceViews(info);
    if (!m_pCurrentDeviceItem) {
        engineSetShowOnScreen(0, info.type == 0);
        engineSetShowOnScreen(1, info.type == 1);
    }
    m_currentHidStructInfo = info;
    const QString path = QString::fromLocal8Bit(info.hidPath);
    m_pCurrentKeyboardLink = m_pLinkReadiness->link(path);
    m_pCurrentHidInterFace = m_pCurrentKeyboardLink ? m_pCurrentKeyboardLink->getMainHidInterFace() : nullptr;
    if (m_pCurrentHidInterFace)
        m_pCurrentHidInterFace->setLightQueueMode(info.type);
    const QMap<QString, DDeviceKeyboardLink *> links = m_pLinkReadiness->links();
    for (DDeviceKeyboardLink *link : links) {
        link->setOnboardMode(0);
        if (MainHidInterFace *hid = link->getMainHidInterFace())
            hid->setAppMode(true);
    }
}

void DDevicePage::selectDevice(DDeviceListItem *item, int connectFrom)
{
    const QString path = item->getHidPath();
    // A download or reset on the keyboard shown ends with its view.
    cancelOnboardJob(QStringLiteral("device changed"));
    for (DDeviceListItem *other : qAsConst(m_listDeviceItem))
        other->setSelected(other == item);
    m_keyFunctionController->unselectKeyButton();
    switchDeviceView(m_mapHidStructInfo.value(path));
    m_pCurrentDeviceItem = item;
    onInitLoadHid(item->getHidName(), connectFrom);
    handToKeyboardView();
    m_keyFunctionController->on_pushButton_CloseKeyCustom_clicked();
    ui->pushButton_Custom->setChecked(true);
    ui->label_ProductName->setText(item->getProductName());
    ui->label_DeviceName->setText(item->getLikeName());
    engineSetShowOnScreen(item->getDeviceType(), true);
}

void DDevicePage::onDeviceItemPressed()
{
    auto *item = qobject_cast<DDeviceListItem *>(sender());
    if (!item || !m_mapDeviceItem.value(item->getHidPath()) || item == m_pCurrentDeviceItem)
        return;
    if (keepsOnboardJobDevice(item->getHidPath(), true))
        return;
    engineSetShowOnScreen(item->getDeviceType(), false);
    clearLightChangedFlag();
    m_isLightPageShow = false;
    selectDevice(item, 2);
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    DDeviceListItem *item = m_mapDeviceItem.value(hidPath);
    if (!item || item == m_pCurrentDeviceItem)
        return;
    if (keepsOnboardJobDevice(hidPath, true))
        return;
    m_isLightPageShow = false;
    if (!m_isDeviceFirstShow) {
        m_pCurrentDeviceItem = nullptr;
        m_isDeviceFirstShow = true;
        m_isDeviceShowInit = true;
    }
    engineSetShowOnScreen(item->getDeviceType(), false);
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    selectDevice(item, 1);
}

void DDevicePage::onHidDeviceInsertOrRemove(bool inserted, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (m_isDeviceListInit && !m_goneHidPaths.isEmpty()) {
        // Devices that left go first, whatever this list says: a device on
        // one of their paths now is another device and gets a link of its own.
        const QList<hidStructInfo> latest = m_listHidStructInfo;
        const QList<QString> fresh = m_listNewHidPath;
        const QList<QString> gone = m_goneHidPaths.values();
        // The device shown, back on its path, is shown again.
        const QString shown = currentHidPath();
        if (m_goneHidPaths.contains(shown) && fresh.contains(shown))
            m_reshowHidPath = shown;
        for (const QString &path : gone) {
            if (m_listHidPath.contains(path))
                removeDevice(path);
        }
        m_goneHidPaths.clear();
        if (m_isDeviceListInit && m_listNewHidPath != fresh)
            return;   // a newer change came meanwhile and is followed on its own
        if (!m_isDeviceListInit) {
            // No device was left: the list is built afresh.
            m_listNewHidPath = fresh;
            if (!latest.isEmpty())
                updateHidDeviceList(latest);
            return;
        }
    }
    if (!m_isDeviceListInit) {
        // The last device went and a new list came: build it afresh.
        if (!m_listHidStructInfo.isEmpty() && inserted)
            updateHidDeviceList(m_listHidStructInfo);
        return;
    }
    // Every difference between the known and the new paths is followed.
    const QList<QString> known = m_listHidPath;
    for (const QString &path : known) {
        if (!m_listNewHidPath.contains(path))
            removeDevice(path);
    }
    const QList<QString> fresh = m_listNewHidPath;
    for (const QString &path : fresh) {
        if (!m_listHidPath.contains(path) && m_isDeviceListInit)
            insertDevice(path);
    }
}

bool DDevicePage::onDeviceLeft(const QString &hidPath)
{
    const QString node = hidPathLayer::nodeFromPath(hidPath);
    bool closed = false;
    const QMap<QString, DDeviceKeyboardLink *> links = m_pLinkReadiness->links();
    for (auto it = links.constBegin(); it != links.constEnd(); ++it) {
        const QString path = it.key();
        if (path != hidPath && hidPathLayer::nodeFromPath(path) != node)
            continue;
        if (m_goneHidPaths.contains(path))
            continue;
        m_goneHidPaths.insert(path);
        logLine(QStringLiteral("Device left, its link is closed:") + path);
        DDeviceKeyboardLink *link = it.value();
        // A download or reset to it ends here, told as cut by the unplug.
        if (m_pOnboardDownload->runsOn(link))
            cancelOnboardJob(QStringLiteral("device unplugged"));
        if (link == m_pCurrentKeyboardLink)
            stopDeviceLighting();
        // Its keys are released and its worker and handle closed now; the
        // link itself goes with the next device list.
        link->closeHidDevice();
        closed = true;
    }
    return closed;
}

void DDevicePage::insertDevice(const QString &path)
{
    logLine(QStringLiteral("------------------------------------------ ****************************** Keyboard [ Insert ] "
                           "****************************** --------------------------------------------"));
    m_listHidPath.append(path);
    logLine(QStringLiteral("------------------------------------------ InsertHidPath FindHidPath:") + path);
    const hidStructInfo info = m_mapHidStructInfo.value(path);
    DDeviceListItem *item = m_mapDeviceItem.value(path);
    if (!item) {
        item = createDeviceListItem(info);
        item->applyTheme();
        m_mapDeviceItem.insert(path, item);
    }
    createDeviceLink(info);
    const bool reshow = path == m_reshowHidPath;
    if (reshow)
        m_reshowHidPath.clear();
    // A device that comes while a download or reset runs is listed, not shown.
    if ((!m_pCurrentDeviceItem || m_pCurrentDeviceItem->getDeviceType() != info.type || m_listNewHidPath.size() == 1
         || reshow)
        && !keepsOnboardJobDevice(path, false)) {
        m_isLightPageShow = false;
        onHomePageDeviceItemClicked(path);
    }
}

void DDevicePage::removeDevice(const QString &path)
{
    logLine(QStringLiteral("------------------------------------------ ****************************** Keyboard [ OutPut ] "
                           "****************************** --------------------------------------------"));
    m_listHidPath.removeAll(path);
    m_goneHidPaths.remove(path);
    logLine(QStringLiteral("------------------------------------------OutPutHidPath FindHidPath:") + path);
    if (m_pKeyboardPage)
        m_pKeyboardPage->hideKeyTips();
    DDeviceListItem *item = m_mapDeviceItem.value(path);
    const int removedKind = item ? item->getDeviceType() : 0;
    DDeviceKeyboardLink *link = m_pLinkReadiness->take(path);
    const bool wasCurrent = item && item == m_pCurrentDeviceItem;
    if (wasCurrent) {
        m_keyFunctionController->unselectKeyButton();
        m_isLightPageShow = false;
        m_deviceWorkMode = 0;
        m_keyFunctionController->on_pushButton_CloseKeyCustom_clicked();
        on_pushButton_CloseLedCustom_clicked();
        stopDeviceLighting();
        m_pCurrentDeviceItem = nullptr;
        m_pCurrentKeyboardLink = nullptr;
        m_pCurrentHidInterFace = nullptr;
        engineSetHidInterface(0);   // its worker goes with the link
        engineSetHidInterface(1);
    }
    // The link releases the keys and joins its worker, then goes with it.
    if (link) {
        cancelDownloadsOf(link, QStringLiteral("device removed"));
        link->disconnect(this);
        link->closeHidDevice();
        link->deleteLater();
    }
    m_listDeviceItem.removeAll(item);
    for (int i = ui->horizontalLayout_24->count() - 1; i >= 0; --i) {
        QLayoutItem *it = ui->horizontalLayout_24->itemAt(i);
        if (item && it->widget() == item) {
            delete ui->horizontalLayout_24->takeAt(i);
            item->setParent(nullptr);
            item->deleteLater();
        }
    }
    m_mapDeviceItem.remove(path);
    m_mapHidStructInfo.remove(path);
    if (m_mapDeviceItem.isEmpty()) {
        m_isDeviceListInit = false;
        m_isDeviceShowInit = false;
    }
    if (wasCurrent) {
        QString next;
        for (const QString &p : qAsConst(m_listNewHidPath)) {
            if (m_mapDeviceItem.contains(p) && m_mapDeviceItem.value(p)->getDeviceType() == removedKind) {
                next = p;
                break;
            }
        }
        if (next.isEmpty()) {
            for (const QString &p : qAsConst(m_listNewHidPath)) {
                if (m_mapDeviceItem.contains(p)) {
                    next = p;
                    break;
                }
            }
        }
        if (!next.isEmpty()) {
            onHomePageDeviceItemClicked(next);
        } else {
            showNoDevice();
        }
    } else {
        bool kindLeft = false;
        for (DDeviceListItem *other : qAsConst(m_listDeviceItem))
            kindLeft = kindLeft || other->getDeviceType() == removedKind;
        if (!kindLeft) {
            engineStopAll(removedKind);
            engineSetLightSynchronize(removedKind, false);
        }
    }
}

void DDevicePage::showNoDevice()
{
    m_pCurrentHidInterFace = nullptr;
    m_pCurrentKeyboardLink = nullptr;
    m_pCurrentDeviceItem = nullptr;
    m_listHidStructInfo.clear();
    deleteKeyboardViews();
    deleteMouseViews();
    delete m_pKeyboardShowWidget;
    m_pKeyboardShowWidget = nullptr;
    m_currentHidStructInfo = hidStructInfo();
    m_strProfileName.clear();
    m_proFilePath.clear();
    ui->label_currentProfileName->setText(tr("Profile 1"));
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
}

// ---- loading a device ----------------------------------------------------------------

bool DDevicePage::makeDeviceFolder(const QString &model, const QString &serial)
{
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

QString DDevicePage::customLightDefaultFile(int keyCount)
{
    switch (keyCount) {
    case 84:
    case 98:
    case 68:
    case 61:
    case 34:
        return QStringLiteral(":/images/configDir/customLightDefaultConfig_%1.xml").arg(keyCount);
    default:
        return QStringLiteral(":/images/configDir/customLightDefaultConfig.xml");
    }
}

void DDevicePage::addDefaultCustomLightItems(int profileIndex, int customIndex)
{
    const QString model = m_pCurrentDeviceItem ? m_pCurrentDeviceItem->getHidName() : QString();
    const int keyCount = m_pCurrentDeviceItem ? DDataManager::getInstance()->getKeyNumMap().value(model) : 0;
    // The store reads files from disk: the resource is read through a copy
    // beside the profile file.
    const QString resource = customLightDefaultFile(keyCount);
    ScratchFolder scratch(QFile::decodeName(m_proFilePath));
    const QByteArray source = QFile::encodeName(scratch.copyOf(resource));
    if (source.isEmpty())
        logLine(QStringLiteral("Default file could not be read: %1").arg(resource));
    QList<customLightKeyInfo> items;
    m_pXmlInterface->readDefaultCustomLightItems(source.constData(), QByteArray::number(customIndex).constData(), &items);
    if (items.isEmpty())
        return;
    // One write for the whole set.
    m_pXmlInterface->addCustomLightItems(m_proFilePath.constData(), QByteArray::number(profileIndex).constData(),
                                         QByteArray::number(customIndex).constData(), items);
}

void DDevicePage::addDefaultCustomLights(int profileIndex)
{
    if (!m_pXmlInterface || m_proFilePath.isEmpty())
        return;
    const QByteArray key = QByteArray::number(profileIndex);
    m_pXmlInterface->addCustomLight(m_proFilePath.constData(), key.constData(), "0", "Alphabets", "Using", 0);
    addDefaultCustomLightItems(profileIndex, 0);
    m_pXmlInterface->addCustomLight(m_proFilePath.constData(), key.constData(), "1", "WASD+Arrows", "Using", 1);
    addDefaultCustomLightItems(profileIndex, 1);
    for (int i = 2; i < 5; ++i) {
        const QByteArray name = tr("Custom %1").arg(i + 1).toUtf8();
        m_pXmlInterface->addCustomLight(m_proFilePath.constData(), key.constData(), QByteArray::number(i).constData(),
                                        name.constData(), "UnUsing", -1);
    }
}

bool DDevicePage::createProfileFile(const QString &model, QString *keptAs)
{
    const char *path = m_proFilePath.constData();
    if (!m_pXmlInterface->createXmlFile(path, keptAs))
        return false;
    m_currentProfileIndex = 1;
    const bool mouse = deviceType() == 1;
    if (!m_pXmlInterface->addProfile(path, "1", "Profile1", "", "", mouse ? 1 : 0))
        return false;
    // The same defaults as a profile added later.
    Q_UNUSED(model)
    if (!mouse) {
        addDefaultProfileLights(1);
        addDefaultCustomLights(1);
    } else {
        addDefaultMouseSettings(1);
    }
    if (DDataManager::getInstance()->isSynchronize())
        m_pXmlInterface->writeSynchronizeStatus(path, "1", 1);
    return true;
}

void DDevicePage::setLightSwitchPicture()
{
    ui->pushButton_LightOnOff->setStyleSheet(
        m_ledOpenOrClose == 0 ? QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}")
                              : QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}"));
}

void DDevicePage::showProfileName()
{
    m_strProfileIndex = QString::number(m_currentProfileIndex);
    proFileInfo info;
    m_pXmlInterface->readProfileInfo(m_proFilePath.constData(), m_strProfileIndex.toLatin1().constData(), &info);
    m_strProfileName = QString::fromUtf8(info.name);
    ui->label_currentProfileName->setText(m_strProfileName);
}

void DDevicePage::showModeSwitch()
{
    const QString model = QString::fromUtf8(m_currentHidStructInfo.hidName);
    m_isModeSwitchWanted = m_supportOnboard && DDataManager::getInstance()->getCurrentAppIndexNum() != 789;
    if (m_isModeSwitchWanted) {
        if (model == QLatin1String("KBD05")) {
            ui->toolButton_RestoreFactorySettings->setVisible(true);
        } else {
            ui->pushButton_AppMode->setVisible(true);
            ui->pushButton_OnboardMode->setVisible(true);
            ui->toolButton_RestoreFactorySettings->setVisible(false);
        }
    }
    ui->frame_HidDeviceTypeChang->setVisible(m_isModeSwitchWanted);
}

void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    logLine(QStringLiteral("-------------------------------- *** DDevicePage::onInitLoadHid *** "
                           "--------------------------------- 001 connectFrom:%1").arg(connectFrom));
    DDeviceKeyboardLink *link = m_pCurrentKeyboardLink;
    if (!link) {
        m_pCurrentHidInterFace = nullptr;
        return;
    }
    if (!link->isLightListReceived() && m_pLinkReadiness->isWaiting(link)) {
        // Loaded when it has answered, or when waiting for it ends.
        m_pCurrentHidInterFace = nullptr;
        ui->label_currentProfileName->setText(tr("Profile 1"));
        return;
    }
    logLine(QStringLiteral("-------------------------------- *** DDevicePage::onInitLoadHid *** "
                           "--------------------------------- 002"));
    m_currentDeviceSnInfo = link->getMainHidInterFace() ? link->getMainHidInterFace()->getDeviceSN() : QString();
    if (m_currentDeviceSnInfo.isEmpty()) {
        m_pCurrentHidInterFace = nullptr;
        ui->label_currentProfileName->setText(tr("Profile 1"));
        return;
    }
    m_pCurrentHidInterFace = link->getMainHidInterFace();
    qCDebug(lcUi).noquote() << "Device page loads the device with serial" << m_currentDeviceSnInfo;

    // Step 5: the page back to its start state.
    ui->frame_CustomLight->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    m_pColorWheelTool->setDeviceType(deviceType());
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->pushButton_AppMode->setChecked(true);
    for (QWidget *w : {static_cast<QWidget *>(ui->toolButton_Text), static_cast<QWidget *>(ui->toolButton_Disable),
                       static_cast<QWidget *>(ui->toolButton_Shortcuts), static_cast<QWidget *>(ui->toolButton_SwitchProfile),
                       static_cast<QWidget *>(ui->toolButton_OpenApp)})
        w->show();
    m_selectKeyDec = -1;

    if (deviceType() == 0) {
        m_supportOnboard = m_pKeyboardPage && m_pKeyboardPage->isSupportOnboard();
        m_deviceWorkMode = 0;
        link->setOnboardMode(0);
        cancelOnboardJob(QStringLiteral("device loaded again"));
        closeOnboardMenu();
        delete m_pOnboardPage;
        m_pOnboardPage = nullptr;
        ui->pushButton_Performance->show();
        ui->pushButton_CustomList->show();
        ui->pushButton_Performance->setChecked(true);
        ui->pushButton_MousePerformance->hide();
        ui->pushButton_MouseDpiConfig->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        setKeyboardAndSideLightTypeList();
        link->setLightDealMain(m_pLightDealMain);
        if (m_pKeyboardPage)
            link->setKeyMatrixMap(m_pKeyboardPage->getKeyMatrixMap());
        const lightModeListInfo keys = link->getKeyboardLightModeList();
        const lightModeListInfo side = link->getSideLightModeList();
        onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, side.speedMax, side.brightnessMax);
    } else if (deviceType() == 1) {
        if (m_pMouseLightPage)
            m_pMouseLightPage->applyThemeStyle();
        m_supportOnboard = false;
        m_deviceWorkMode = 0;
        link->setOnboardMode(0);
        m_isMouseLinkStatusLoaded = false;
        m_keyFunctionController->setSelectMouseButIndex(0);
        ui->pushButton_MousePerformance->show();
        ui->pushButton_MouseDpiConfig->show();
        ui->pushButton_Performance->hide();
        ui->pushButton_CustomList->hide();
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        setMouseLightTypeList();
        link->setMouseLightDealMain(m_pMouseLightDealMain);
    }

    // Step 8: the folder <user configuration>/<model>/<serial>/.
    const QString model = deviceFolderName(strHidName);
    const QString serial = deviceFolderName(m_currentDeviceSnInfo);
    if (model.isEmpty() || serial.isEmpty()) {
        logLine(QStringLiteral("Device [%1] not loaded: its name or serial cannot name a folder")
                    .arg(strHidName));
        showNotice(tr("This device cannot be loaded: its name or serial number is not usable"));
        m_pCurrentHidInterFace = nullptr;
        m_proFilePath.clear();
        return;
    }
    m_proFilePath = profilePathFor(model, serial);
    if (!makeDeviceFolder(model, serial)) {
        logLine(QStringLiteral("Device folder could not be made: %1")
                    .arg(QFile::decodeName(m_proFilePath)));
        showNotice(tr("The device's profile folder could not be created"));
    }
    // A damaged file is kept aside and the device gets the defaults.
    setAsideDamagedFile(m_proFilePath);
    const xmlInterface::FileStatus status = m_pXmlInterface->fileStatus(m_proFilePath.constData());
    if (status != xmlInterface::FileOk) {
        QString keptAs;
        if (!createProfileFile(model, &keptAs)) {
            logLine(QStringLiteral("Profile file could not be written: %1")
                        .arg(QFile::decodeName(m_proFilePath)));
            showNotice(tr("The device's profile file could not be written"));
        } else if (!keptAs.isEmpty()) {
            showNoticeAfterOthers(DamagedFiles::report(QFile::decodeName(m_proFilePath), keptAs, false));
        }
    }
    if (deviceType() == 0)
        setAsideDamagedOnboardFiles();
    if (link->profilePath() != m_proFilePath)
        link->setProfileReader(m_pXmlInterface, m_proFilePath.constData());

    m_currentProfileIndex = m_pXmlInterface->readProfileIndex(m_proFilePath.constData());
    {
        // A root index that names no profile: the first profile of the file.
        xmlIndexList profiles;
        m_pXmlInterface->readProfileList(m_proFilePath.constData(), &profiles);
        bool named = false;
        for (const auto &p : qAsConst(profiles))
            named = named || p.first.toInt() == m_currentProfileIndex;
        if (!named && !profiles.isEmpty() && profiles.first().first.toInt() > 0) {
            logLine(QStringLiteral("---------- *** profileIndex %1 names no profile: profile %2 is used *** ----------")
                        .arg(m_currentProfileIndex)
                        .arg(profiles.first().first));
            m_currentProfileIndex = profiles.first().first.toInt();
        }
        if (m_currentProfileIndex < 1)
            m_currentProfileIndex = 1;
    }
    link->setCurrentProfileIndex(m_currentProfileIndex);
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    const char *path = m_proFilePath.constData();

    if (deviceType() == 0) {
        engineSetHidInterface(0);
        m_keyboardLedType = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 0);
        m_sideLedType = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 1);
        link->setKeyboardLedType(m_keyboardLedType);
        m_ledOpenOrClose = m_pXmlInterface->readLightOpenOrClose(path, key.constData());
        setLightSwitchPicture();
        m_synchronizeStatus = m_pXmlInterface->readSynchronizeStatus(path, key.constData());
        ui->checkBox_LightSynchronize->setChecked(m_synchronizeStatus == 1);
        m_keyFunctionController->performancePage()->setInterfaces(m_pCurrentHidInterFace, m_pXmlInterface);
        m_keyFunctionController->performancePage()->setProfileIndex(m_currentProfileIndex);
        m_keyFunctionController->performancePage()->setFilePaths(m_macroFilePath.constData(), path);
        m_keyFunctionController->performancePage()->loadFeatureSettings();
        applyKeyboardProfile(m_currentProfileIndex);
        if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
            m_keyFunctionController->customEventListPage()->rebuildList(m_pXmlInterface, path, m_currentProfileIndex, m_mapSoftKeyCaption);
        logLine(QStringLiteral("------------------------------------------------------------ *** Light 01 *** ------------------------"));
        onCurIndexChangedMainPage(1);
        logLine(QStringLiteral("------------------------------------------------------------ *** Light 02 *** ------------------------"));
        onCurIndexChangedMainPage(0);
        logLine(QStringLiteral("------------------------------------------------------------ *** Light 03 *** ------------------------"));
    } else if (deviceType() == 1) {
        engineSetHidInterface(1);
        m_pMouseConfigView->setXmlInfo(path, m_pXmlInterface);
        m_mouseAroundLedType = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 0);
        m_mouseScrollLedType = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 1);
        m_mouseLogoLedType = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 2);
        link->setMouseLedType(m_mouseAroundLedType);
        link->setMouseScrollLedType(m_mouseScrollLedType);
        link->setMouseLogoLedType(m_mouseLogoLedType);
        if (m_pMousePage)
            m_pMousePage->setProfilePath(path);
        m_pMousePerformanceView->setProfileIndex(m_currentProfileIndex);
        m_pMouseConfigView->setProfileIndex(m_currentProfileIndex);
        if (m_pMouseLightPage) {
            m_pMouseLightPage->setXmlInfo(path, m_pXmlInterface);
            m_pMouseLightPage->setProfileIndex(m_currentProfileIndex);
        }
        m_ledOpenOrClose = m_pXmlInterface->readLightOpenOrClose(path, key.constData());
        setLightSwitchPicture();
        m_synchronizeStatus = m_pXmlInterface->readSynchronizeStatus(path, key.constData());
        ui->checkBox_LightSynchronize->setChecked(m_synchronizeStatus == 1);
        applyMouseProfile(m_currentProfileIndex);
        onCurIndexChangedMainPage(1);
        onCurIndexChangedMainPage(0);
        m_isMouseLinkStatusLoaded = true;
        if (m_pMouseLightPage)
            m_pMouseLightPage->loadLightLinkStatus();
    }
    showProfileName();
    showModeSwitch();
    emit sigDeviceLoaded(QString::fromLocal8Bit(link->hidInfo().hidPath));
}

void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    if (m_pKeyboardPage)
        m_pKeyboardPage->hideKeyTips();
}

void DDevicePage::onSoftKeyboardAlreadyLoad()
{
    m_mapSoftKeyCaption = m_pSoftKeyboardPage->getKeyCaptionMap();
}

void DDevicePage::onMouseInfoAlreadyLoad()
{
    if (m_pMousePage)
        m_pMouseConfigView->setSupportEnableXY(m_pMousePage->isSupportEnableXY() == 1);
}

// ---- navigation --------------------------------------------------------------------

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    if (!isCurrentOpen()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    ui->frame_6->show();
    ui->frame_Custom->show();
    if (deviceType() == 0) {
        if (selIndex == 0) {
            m_isLightPageShow = false;
            if (m_pKeyboardPage) {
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
            m_stopPageIndexp = 0;
            if (m_pKeyboardPage) {
                m_pKeyboardPage->setDragSelectEnabled(false);
                m_pKeyboardPage->clearDragSelection();
                m_pKeyboardPage->setKeyStatusDisplay(true, true);
            }
            if (m_deviceWorkMode == 0) {
                if (m_pKeyboardPage) {
                    const QMap<int, keyboardButCustom *> keys = m_pKeyboardPage->getKeyButtonMap();
                    for (auto it = keys.begin(); it != keys.end(); ++it)
                        it.value()->setHaveCustom(m_listBindKeyDec.contains(QString::number(it.key())));
                }
                showModeSwitch();
                ui->stackedWidget_Onboard->hide();
                ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
                onCurIndexChangedOperate(1);
                ui->pushButton_CustomList->setChecked(true);
            } else if (m_deviceWorkMode == 1) {
                showModeSwitch();
                ui->frame_OnboardProfile->show();
                ui->frame_OnboardDownload->show();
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
            m_isLightPageShow = true;
            ui->frame_HidDeviceTypeChang->hide();
            ui->frame_OnboardProfile->hide();
            ui->frame_OnboardDownload->hide();
            clearLightChangedFlag();
            if (m_pCurrentKeyboardLink) {
                const lightModeListInfo keys = m_pCurrentKeyboardLink->getKeyboardLightModeList();
                const lightModeListInfo side = m_pCurrentKeyboardLink->getSideLightModeList();
                onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, side.speedMax,
                                                             side.brightnessMax);
            }
            showLightPage();
        }
    } else if (deviceType() == 1) {
        ui->frame_HidDeviceTypeChang->hide();
        ui->frame_OnboardProfile->hide();
        ui->frame_OnboardDownload->hide();
        if (selIndex == 0) {
            m_stopPageIndexp = 0;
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
            m_pAreaGrowth->setBindingListHeight(240);
        } else {
            clearLightChangedFlag();
            ui->lightOperateFrame->show();
            ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_MouseLight);
            ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
            ui->frame_Custom->show();
            ui->pushButton_Custom->setChecked(false);
            ui->pushButton_Led->setChecked(true);
            ui->pushButton_PerformanceChang->setChecked(false);
            ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
            ui->frame_7->hide();
            m_pAreaGrowth->setBindingListHeight(100);
            m_pColorWheelTool->setProfileInfo(m_proFilePath.constData(), m_pXmlInterface, m_currentProfileIndex);
            const QByteArray key = QByteArray::number(m_currentProfileIndex);
            m_mouseAroundLedType = m_pXmlInterface->readLightUsingIndex(m_proFilePath.constData(), key.constData(), 0);
            if (m_pCurrentKeyboardLink)
                m_pCurrentKeyboardLink->setMouseAroundLightMode(m_mouseAroundLedType);
            updateDpiLightColors();
            m_ledOpenOrClose = m_pXmlInterface->readLightOpenOrClose(m_proFilePath.constData(), key.constData());
            setLightSwitchPicture();
            m_pColorWheelTool->setLightArea(1, m_mouseScrollLedType, m_ledOpenOrClose);
            m_pColorWheelTool->setLightArea(2, m_mouseLogoLedType, m_ledOpenOrClose);
            m_pColorWheelTool->setLightArea(0, m_mouseAroundLedType, m_ledOpenOrClose);
            if (m_pMouseLightPage)
                m_pMouseLightPage->loadLightLinkStatus();
            m_stopPageIndexp = 1;
            showMouseLightState();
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
        m_keyFunctionController->customEventListPage()->rebuildList(m_pXmlInterface, m_proFilePath.constData(), m_currentProfileIndex,
                                            m_mapSoftKeyCaption);
        break;
    case 2:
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
    ui->frame_Custom->hide();
    if (m_deviceWorkMode == 1)
        updateKeyboardAreaMargins();
}

void DDevicePage::on_pushButton_CloseProfile_clicked()
{
    ui->frame_Custom->hide();
    if (m_deviceWorkMode == 1)
        updateKeyboardAreaMargins();
}

void DDevicePage::on_pushButton_Test_clicked() {}

// ---- the hidden buttons --------------------------------------

// Both buttons stay hidden from the page's construction on, so these never run.
void DDevicePage::on_pushButton_MoreOperate_clicked() {}
void DDevicePage::on_pushButton_selectAppPath_clicked() {}

// ---- PC profiles --------------------------------------------------------------------

void DDevicePage::clearProfileList()
{
    if (!m_pProfileListLayout)
        return;
    removeLayoutRows(m_pProfileListLayout, rowExit::Stay);
}

void DDevicePage::loadProfileList(int from)
{
    if (!m_pProfileListLayout)
        m_pProfileListLayout = ui->verticalLayout_30;
    clearProfileList();
    m_listProfileItem.clear();
    m_pSelectProfileItem = nullptr;
    if (!m_pXmlInterface || m_proFilePath.isEmpty())
        return;
    // Index texts in byte order: "1", "10", "2", ...
    QMap<QString, QString> profiles;
    m_pXmlInterface->readProfileList(m_proFilePath.constData(), &profiles);
    auto *layout = static_cast<QBoxLayout *>(m_pProfileListLayout);
    for (auto it = profiles.constBegin(); it != profiles.constEnd(); ++it) {
        auto *row = new profileListItem(ui->scrollAreaWidgetContents_2);
        connect(row, &profileListItem::sigExportProfileChildList, this, &DDevicePage::onExportProfileChildList);
        connect(row, &profileListItem::sigDeleteProfile, this, &DDevicePage::onDeleteProfile);
        connect(row, &profileListItem::sigProfileItemMouseClicked, this, &DDevicePage::onProfileItemMouseClicked);
        row->setProfileInfo(it.key(), it.value());
        layout->insertWidget(layout->count() - 1, row);
        m_listProfileItem.append(row);
    }
    followCurrentProfile(false);
    if (from == 0 && deviceType() == 0 && m_pKeyboardPage) {
        const QMap<int, keyboardButCustom *> keys = m_pKeyboardPage->getKeyButtonMap();
        for (const QString &code : qAsConst(m_listBindKeyDec))
            if (keyboardButCustom *k = keys.value(code.toInt()))
                k->setHaveCustom(true);
    }
}

void DDevicePage::addDefaultProfileLights(int profileIndex)
{
    const QByteArray key = QByteArray::number(profileIndex);
    const char *path = m_proFilePath.constData();
    xmlBatchScope batch(m_pXmlInterface, path);
    for (int zone = 0; zone < 3; ++zone)
        m_pXmlInterface->addLightItem(path, key.constData(), zone, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0);
    const QString model = QString::fromUtf8(m_currentHidStructInfo.hidName);
    if (model == QLatin1String("KBD74") || model == QLatin1String("KBD79")) {
        // Their side strip starts with Breath: the side's one item becomes
        // Breath (a new file and a new or reset profile alike).
        m_pXmlInterface->updateLightItem(path, key.constData(), 1, 2, 1, 1, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0);
        m_pXmlInterface->writeLightUsingIndex(path, key.constData(), 1, 1);
    }
}

void DDevicePage::onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    profileListItem *row = nullptr;
    if (m_isProfileDeleted) {
        row = m_listProfileItem.value(0);
        m_isProfileDeleted = false;
    } else {
        row = qobject_cast<profileListItem *>(sender());
    }
    if (!row || row == m_pSelectProfileItem)
        return;
    // The selection's writes are saved once, after its last light report.
    xmlBatchScope batch(m_pXmlInterface, m_proFilePath.constData());
    const QByteArray key = strProfileIndex.toLatin1();
    proFileInfo info;
    m_pXmlInterface->readProfileInfo(m_proFilePath.constData(), key.constData(), &info);
    const QString name = QString::fromUtf8(info.name);
    fillProfileEditor(strProfileIndex.toInt());
    ui->label_currentProfileName->setText(name);
    m_keyFunctionController->panel()->find<DKeyWithTextPage>()->clearText();
    const int index = strProfileIndex.toInt();
    if (deviceType() == 0) {
        if (m_pKeyboardPage)
            m_pKeyboardPage->setProfileIndex(index);
        // The file's current index is saved with the profile's own writes.
        applyKeyboardProfile(index, true);
        resetKeyFunctionSelection();
    } else {
        applyMouseProfile(index);
        ui->pushButton_MouseDpiConfig->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
    }
    for (profileListItem *r : qAsConst(m_listProfileItem))
        r->setSelected(r == row);
    m_strProfileIndex = strProfileIndex;
    m_strProfileName = name;
    m_pSelectProfileItem = row;
    m_currentProfileIndex = index;
    if (deviceType() != 0)
        m_pXmlInterface->writeProfileIndex(m_proFilePath.constData(), index);
    if (m_pCurrentKeyboardLink)
        m_pCurrentKeyboardLink->setCurrentProfileIndex(index);
    if (deviceType() == 0) {
        colorInfoData keys, side;
        if (m_pXmlInterface->readLightItem(m_proFilePath.constData(), key.constData(), 0, m_keyboardLedType, &keys))
            m_pColorWheelTool->setColorInfoData(keys);
        if (m_pXmlInterface->readLightItem(m_proFilePath.constData(), key.constData(), 1, m_sideLedType, &side)) {
            m_pColorWheelTool->setColorInfoData(side);
            onSendSetSideColorData();
        }
    } else if (m_pMouseLightPage) {
        m_pMouseLightPage->setProfileIndex(index);
        m_pMouseLightPage->loadLightLinkStatus();
    }
    m_pColorWheelTool->clearCustomColors();
    commitProfileSwitch(&batch, index);
}

QString DDevicePage::chooseExportTarget(const QString &startFolder, const QString &profileName)
{
    const QString folder = questionSeam::existingDirectory(this, tr("Save directory"), startFolder);
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return QString();
    }
    QString base;
    if (!exportFileBaseName(profileName, &base)) {
        showNotice(tr("The profile name can't be used as a file name"));
        return QString();
    }
    const QString target = QDir(folder).filePath(base + QStringLiteral(".xml"));
    if (QFileInfo::exists(target)) {
        // Another file of that name is never appended to or overwritten
        // unasked: only a profile file, and only after a Yes.
        if (!profileFiles::isProfileDocument(target)) {
            showNotice(tr("Export profile failed"));
            return QString();
        }
        if (!questionSeam::askYesNo(this, tr("Tip"), tr("%1 already exists. Replace it?").arg(base + QStringLiteral(".xml"))))
            return QString();
    }
    return target;
}

void DDevicePage::onExportProfileChildList(QString strProfileIndex, QString strProfileName)
{
    const QString target = chooseExportTarget(questionSeam::desktopFolder(), strProfileName);
    if (target.isEmpty())
        return;
    const bool done = m_pProfileFiles->exportTo(m_proFilePath, strProfileIndex, target);
    showNotice(done ? tr("Export profile successful") : tr("Export profile failed"));
}

void DDevicePage::onResetoreCurrentProfile()
{
    if (!questionSeam::askYesNo(this, tr("Tip"), tr("Whether to reset the current profile?")))
        return;
    m_keyboardLedType = 2;
    m_sideLedType = 2;
    qCDebug(lcUi) << "--------------------------- Reset Profile ----------------------------";
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    const char *path = m_proFilePath.constData();
    {
        xmlBatchScope batch(m_pXmlInterface, path);
        proFileInfo info;
        m_pXmlInterface->readProfileInfo(path, key.constData(), &info);
        m_pXmlInterface->deleteElementByValue(path, key.constData());
        m_pXmlInterface->addProfile(path, key.constData(), info.name, "", "", 0);
        addDefaultProfileLights(m_currentProfileIndex);
        addDefaultCustomLights(m_currentProfileIndex);
    }
    applyKeyboardProfile(m_currentProfileIndex);
    resetKeyFunctionSelection();
    if (!sendLightReport(hidReport::resetProfile(), "Reset")) {
        logLine(QStringLiteral("---------- *** [Reset] Failed *** ----------"));
        showNotice(tr("Please open hid first!"));
        return;
    }
    logLine(QStringLiteral("---------- *** [Reset] Successful *** ---------- "));
    showNotice(tr("Reset the current profile successful"));
}

// The mouse's settings: the DPI levels and the sniper level (0x41), the
// polling rate (0x46), the zone lights and their links (0x42), applying a
// whole mouse profile and resetting it (0x14). The reports are built in
// hidReportData and queued on the current mouse's worker; nothing here waits
// for the mouse. The zone effects also go to the mouse lighting engine, so
// that the on-screen dots and the colour stream follow them.
//
// The button download: a saved key function goes to the mouse at once as its
// 0x47 assignment, sent by the mouse's model (deviceModel::sendMouseButton),
// each report waiting for the mouse's acknowledgement (at most 100 ms)
// before the next, without blocking the page; the page tells the user how
// it started and how it ended. The download is cancelled when the mouse goes
// or its profile changes, and fails when the mouse's worker refuses a write.

#include "ui/mainwidget/devicePage/mouseController.h"
#include "model/deviceModel.h"
#include "ui/mainwidget/devicePage/mouseRingButtons.h"


#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/ackedReportSequence.h"
#include "lighting/engine/mouseLightDealMain.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/keyboardView/mouseLightButtonCustom.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "model/mouseButtonSend.h"
#include "model/mouseButtonSteps.h"
#include "model/mouseLightValues.h"
#include "model/mouseProfileSend.h"
#include "model/mouseProfileValues.h"
#include "ui/mainwidget/questionSeam.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QSignalBlocker>


mouseController::mouseController(QWidget *page, deviceModel *shown, mouseLightDealMain *engine, QWidget *performanceTab,
                                 QWidget *dpiTab)
    : QObject(page)
    , m_page(page)
    , m_model(shown)
    , m_engine(engine)
{
    buildDpiCodeTable();
    auto host = [](QWidget *tab, QWidget *child) { tab->layout()->addWidget(child); };
    m_pMouseConfigView = new DmouseConfigView(dpiTab);
    m_pMouseConfigView->setRowsWhenShown(true);
    host(dpiTab, m_pMouseConfigView);
    connect(m_pMouseConfigView, &DmouseConfigView::sigDpiConfigChanged, this, &mouseController::onMouseDpiInfoSet);
    // The level chosen on the page is the shown mouse's, saved by its model.
    m_pMouseConfigView->setLevelSaver([this](int level) { return m_model->saveDpiLevel(level).ok; });
    m_pMousePerformanceView = new DMousePerformanceView(performanceTab);
    host(performanceTab, m_pMousePerformanceView);
    connect(m_pMousePerformanceView, &DMousePerformanceView::sigResetoreMouseCurrentProfile, this,
            &mouseController::onResetoreMouseCurrentProfile);
    connect(m_pMousePerformanceView, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex, this,
            &mouseController::onCurIndexChanged_MouseRateNumIndex);
    connect(m_pMousePerformanceView, &DMousePerformanceView::sigNotice, this, &mouseController::noticeWanted);
    connect(m_pMouseConfigView, &DmouseConfigView::sigNotice, this, &mouseController::noticeWanted);
}

void mouseController::connectLightPanel(ColorWheelTool *panel)
{
    m_lightPanel = panel;
    connect(panel, &ColorWheelTool::sigSelectightTypeMouseAround, this, &mouseController::onSelectMouseAroundLightType);
    connect(panel, &ColorWheelTool::sigSelectightTypeMouseScroll, this, &mouseController::onSelectMouseScrollLightType);
    connect(panel, &ColorWheelTool::sigSelectightTypeMouseLogo, this, &mouseController::onSelectMouseLogoLightType);
    connect(panel, &ColorWheelTool::sigSendSetMouseColorData, this, &mouseController::onSendSetMouseColorData);
}

void mouseController::connectLink(DDeviceKeyboardLink *link)
{
    connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, this, &mouseController::onMouseTriggeredDPIkey);
    connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, this, &mouseController::onMouseActivatesSniperKey);
}

bool mouseController::isMouseShown() const
{
    return m_model->hidInfo().type == deviceKind::mouse;
}

bool mouseController::isCurrentOpen() const
{
    const MainHidInterFace *worker = m_model->hidInterface();
    return worker && worker->isHidOpen();
}


// ---- DPI levels ----------------------------------------------------------------------

void mouseController::buildDpiCodeTable()
{
    m_dpiCodeTable.clear();
    for (int dpi = hidReport::dpiMinimum; dpi <= hidReport::dpiMaximum; dpi += hidReport::dpiStep)
        m_dpiCodeTable.insert(dpi, hidReport::dpiCode(dpi));
}

bool mouseController::readCurrentMouseDpi(QList<dpiItemInfo> *levels, int *level, QString *note) const
{
    return !m_model->profileFilePath().isEmpty() && m_model->readDpiLevels(levels, level, note);
}

void mouseController::onMouseDpiInfoSet()
{
    // The DPI page reloads on a theme change whatever device is shown: only
    // the current mouse gets its table (the sniper level while its key is held).
    if (!isMouseShown() || m_model->profileFilePath().isEmpty())
        return;
    if (m_model->sendDpiLevels().ok)
        qCDebug(lcUi, "USB serial port [Write DPI] Successful ...");
}

bool mouseController::isFromShownDevice() const
{
    // A mouse not shown does what its keys ask through its own model.
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    return !link || link == m_model->link();
}

void mouseController::onMouseActivatesSniperKey(bool set)
{
    if (!isFromShownDevice())
        return;
    m_isSniperKeyActive = set;
    if (!isMouseShown() || m_model->profileFilePath().isEmpty())
        return;
    if (m_model->setSniperKeyHeld(set).ok)
        qCDebug(lcUi, "USB serial port [Write DPI] Successful ...");
}

void mouseController::onMouseTriggeredDPIkey()
{
    if (!isMouseShown() || !isFromShownDevice())
        return;
    // The page moves to the next selected level and signals it, which sends it.
    m_pMouseConfigView->switchToNextDpiLevel();
}

void mouseController::refreshMouseDpiColors()
{
    QList<dpiItemInfo> levels;
    int level = 0;
    if (!readCurrentMouseDpi(&levels, &level, nullptr) || levels.isEmpty())
        return;
    QList<QColor> colours;
    int position = 1;
    for (const dpiItemInfo &l : levels) {
        colours.append(QColor(l.dpiColorR, l.dpiColorG, l.dpiColorB, 255));
        if (l.index == level)
            position = colours.size();
    }
    // The engine shows the colour of the level in use (its place in the list).
    m_engine->setDpiColorList(colours, position);
}

// ---- polling rate ------------------------------------------------------------------------

void mouseController::onCurIndexChanged_MouseRateNumIndex(int selIndex)
{
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    if (!isMouseShown() || !xml || file.isEmpty())
        return;
    if (selIndex < 0 || selIndex >= hidReport::pollingRateCount) {
        qCInfo(lcUi).noquote() << QStringLiteral("[Mouse RateReturn] no rate %1: nothing sent").arg(selIndex);
        return;
    }
    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    if (!m_model->savePollingRate(selIndex).ok) {
        // The page and the mouse keep the stored rate.
        const int stored = xml->readFunctionFeature(file.constData(), key.constData(), 0);
        if (stored >= 0 && stored < hidReport::pollingRateCount) {
            const QSignalBlocker quiet(m_pMousePerformanceView);
            m_pMousePerformanceView->setRateIndex(stored);
        }
        emit noticeWanted(QCoreApplication::translate(
            "DDevicePage", "The polling rate could not be saved: the profile file could not be written"));
        return;
    }
    if (m_model->sendPollingRate(selIndex).ok)
        qCDebug(lcUi, "USB serial port [Mouse RateReturn] Successful ...");
}

// ---- zone lights ---------------------------------------------------------------------------

bool mouseController::setMouseLightConfig(int ligetType)
{
    return setMouseLightConfigLinkChanged(ligetType, m_lightPanel->getColorInfoData());
}

bool mouseController::setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData)
{
    if (!isMouseShown() || ligetType < 0 || ligetType > 2)
        return false;
    const bool followsRing = ligetType == 1 ? m_isScrollLink : (ligetType == 2 ? m_isLogoLink : false);
    if (!m_model->sendMouseZoneLight(ligetType, colorData, followsRing).ok)
        return false;
    qCDebug(lcUi, "USB serial port [Write Mouse Light] Successful ... ledType:%d", colorData.ledType);
    return true;
}

void mouseController::giveMouseEngineZone(int zone, const colorInfoData &c)
{
    using Setter = void (mouseLightDealMain::*)(int, int, int, int, int, int, int, int, int, int, int, int, int, int);
    const Setter setters[3] = {&mouseLightDealMain::setAroundLightData, &mouseLightDealMain::setScrollLightData,
                               &mouseLightDealMain::setLogoLightData};
    if (zone < 0 || zone > 2)
        return;
    (m_engine->*setters[zone])(c.ledKeyboardOrSide, c.ledType, c.ledBrightness, c.ledSpeed,
                                                 c.ledModeR, c.ledModeG, c.ledModeB, c.ledBgR, c.ledBgG, c.ledBgB,
                                                 c.ledDirection, c.ledModeType, c.ledOpenOrClose, c.ledUpdate);
}

void mouseController::onSendSetMouseColorData(int area)
{
    // The success toast follows only a zone report that was queued.
    emit sigLightReportQueued(setMouseLightConfig(area));
    giveMouseEngineZone(area, m_lightPanel->getColorInfoData());
}

void mouseController::onSelectMouseAroundLightType(int selLedType)
{
    emit sigRingEffectsCleared();
    const int id = mouseRingButtons::ofEffect(selLedType);
    if (id >= 0)
        emit sigRingEffectShown(id);
    if (DDeviceKeyboardLink *link = m_model->link())
        link->setMouseLedType(selLedType);
}

void mouseController::onSelectMouseScrollLightType(int selLedType)
{
    emit sigScrollAndLogoEffectsCleared();
    if (selLedType >= 0 && selLedType <= 3)
        emit sigScrollAndLogoEffectShown(selLedType);
}

void mouseController::onSelectMouseLogoLightType(int selLedType)
{
    onSelectMouseScrollLightType(selLedType);
}

void mouseController::readMouseZoneLinks(const char *path, const char *key)
{
    xmlInterface *xml = m_model->store();
    m_isScrollLink = mouseProfileValues::followsRing(xml, path, key, 1);
    m_isLogoLink = mouseProfileValues::followsRing(xml, path, key, 2);
    m_engine->setScrollLink(m_isScrollLink);
    m_engine->setLogoLink(m_isLogoLink);
}

void mouseController::onScrollLinkStatus(int status)
{
    applyMouseZoneLink(1, status);
}

void mouseController::onLogoLinkStatus(int status)
{
    applyMouseZoneLink(2, status);
}

void mouseController::applyMouseZoneLink(int zone, int status)
{
    bool &isLinked = zone == 1 ? m_isScrollLink : m_isLogoLink;
    const bool linked = status == 1;
    const bool changed = linked != isLinked;
    isLinked = linked;
    if (zone == 1)
        m_engine->setScrollLink(linked);
    else
        m_engine->setLogoLink(linked);
    if (linked)
        emit sigZoneEffectsShown(true);
    // Loading a mouse shows the links its profile holds: the mouse got them
    // with the zones' reports already.
    if (!m_isMouseLinkStatusLoaded || !changed || !isMouseShown())
        return;
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    const int ledType = xml->readLightUsingIndex(file.constData(), key.constData(), zone);
    m_model->setMouseZoneLedType(zone, ledType);
    colorInfoData item;
    if (xml->readLightItem(file.constData(), key.constData(), zone, ledType, &item))
        setMouseLightConfigLinkChanged(zone, item);
}

void mouseController::onSelectMouseLightType(int zone)
{
    m_selectMouseLightZone = zone;
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    if (!xml || file.isEmpty())
        return;
    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    for (int z = 0; z < 3; ++z)
        m_model->setMouseZoneLedType(z, xml->readLightUsingIndex(file.constData(), key.constData(), z));
    if (zone < 0 || zone > 2)
        return;
    // A zone linked to the ring is edited as the ring.
    const int shown = (zone == 1 && m_isScrollLink) || (zone == 2 && m_isLogoLink) ? 0 : zone;
    emit sigZoneEffectsShown(shown == 0);
    ColorWheelTool *panel = m_lightPanel;
    panel->setLightArea(shown, m_model->mouseZoneLedType(shown), m_model->ledOpenOrClose());
    giveMouseEngineZone(shown, panel->getColorInfoData());
}

void mouseController::restoreStoredMouseLight()
{
    // Re-reads the effects in use, puts the panel on the zone's stored
    // setting (which marks its effect button) and gives it to the engine.
    onSelectMouseLightType(m_selectMouseLightZone);
    if (DDeviceKeyboardLink *link = m_model->link()) {
        link->setMouseLedType(m_model->mouseZoneLedType(0));
        link->setMouseScrollLedType(m_model->mouseZoneLedType(1));
        link->setMouseLogoLedType(m_model->mouseZoneLedType(2));
    }
    // Nothing is left to save on leaving the tab.
    emit sigLightChangesSaved();
}

void mouseController::showMouseLightState()
{
    const int ledOpenOrClose = m_model->ledOpenOrClose();
    const bool off = ledOpenOrClose != 0;
    m_mouseLightsShownOff = off;
    // The panel keeps its place, so that the switch stays under the pointer.
    emit sigSidePanelShown(true);
    m_lightPanel->setEnabled(!off);
    DMouseLightPage *zones = m_views.mouseLight;
    if (zones)
        zones->setFrameDisabled(ledOpenOrClose);
    m_engine->setShowOnScreen(!off);
    if (off && zones)
        for (mouseLightButtonCustom *dot : zones->getLightButtons())
            dot->setColor(QColor(0, 0, 0, 0));
}

void mouseController::onMouseLightButtonsReplaced(QList<mouseLightButtonCustom *> dots)
{
    m_engine->setLedButtons(dots);
}

// ---- buttons of a profile ---------------------------------------------------------------

void mouseController::readMouseButtonAssignments(QMap<int, keyFunctionInfo> *functions)
{
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    QStringList codes;
    const QByteArray key = QByteArray::number(m_model->currentProfileIndex());
    QMap<int, keyFunctionInfo> bound;
    if (xml && !file.isEmpty())
        bound = mouseProfileValues::bindings(xml, file.constData(), key.constData(), &codes);
    // Every bound code is the page's, whether or not its binding reads.
    m_model->setBoundKeyCodes(codes);
    DMousePage *buttons = m_views.mouseButtons;
    for (auto it = bound.cbegin(); it != bound.cend(); ++it) {
        if (buttons)
            buttons->setButtonAssignInfo(it.key(), it.value());
        if (functions)
            functions->insert(it.key(), it.value());
    }
}

void mouseController::reloadMouseButtons()
{
    const QMap<int, keyFunctionInfo> before = m_mapMouseButtonFunction;
    m_mapMouseButtonFunction.clear();
    if (DMousePage *buttons = m_views.mouseButtons)
        buttons->setDefaultButtonTexts();
    readMouseButtonAssignments(&m_mapMouseButtonFunction);
    emit sigKeyFunctionPagesToLoad();
    sendChangedMouseButtons(before);
}

void mouseController::setSelectedMouseButton(int function, const QString &caption)
{
    m_selectMouseButFunction = function;
    m_strSelectMouseButFunction = caption;
}

// ---- applying and resetting a profile -----------------------------------------------------

void mouseController::applyMouseProfile(int profileIndex)
{
    if (!applyMouseProfileSettings(profileIndex))
        return;
    // The buttons last: the mouse then holds the whole profile, the page's
    // captions included.
    if (!isMouseShown() || !isCurrentOpen())
        return;
    const mouseButtonJobSteps steps = mouseProfileButtonSteps();
    if (!steps.list.isEmpty() && !startMouseButtonJob(mouseButtonJob::Profile, steps)) {
        qCInfo(lcUi).noquote() << QStringLiteral("[Mouse 0x47] profile %1: buttons not sent").arg(profileIndex);
        emit noticeWanted(QCoreApplication::translate(
            "DDevicePage", "The profile's buttons could not be sent to the mouse"));
    }
}

void mouseController::showMouseButtonsAfterReset()
{
    if (DMousePage *buttons = m_views.mouseButtons)
        buttons->setDefaultButtonTexts();
    // The selected button's page shows its own function now.
    emit sigMouseButtonsReset();
    // The reset button's own tab stays shown.
    emit sigToolTabShown(3);
}

bool mouseController::correctMouseLightValues(int profileIndex, bool *saved)
{
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    mouseLightValues::zoneMaxima maxima[3];
    mouseProfileValues::zoneMaxima(m_model->link(), maxima);
    QStringList notes;
    bool writeFailed = false;
    const QByteArray key = QByteArray::number(profileIndex);
    // Saved on its own, before the rest of the switch: a correction the
    // file refuses is told as such.
    xmlBatchScope correction(xml, file.constData());
    if (!mouseLightValues::correctProfile(xml, file.constData(), key.constData(), maxima, &notes, &writeFailed))
        return false;
    writeFailed = !correction.commit() || writeFailed;
    for (const QString &note : qAsConst(notes))
        qCInfo(lcUi).noquote() << note;
    if (writeFailed)
        qCInfo(lcUi).noquote() << QStringLiteral("Profile %1: the corrected light values could not be saved")
                    .arg(profileIndex);
    *saved = !writeFailed;
    return true;
}

bool mouseController::applyMouseProfileSettings(int profileIndex)
{
    cancelMouseButtonDownload(QStringLiteral("profile switched"));
    m_model->setCurrentProfileIndex(profileIndex);
    m_mapMouseButtonFunction.clear();
    if (DMousePage *buttons = m_views.mouseButtons)
        buttons->setDefaultButtonTexts();
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    if (!xml || file.isEmpty() || !QFileInfo(QFile::decodeName(file)).isFile())
        return false;
    const QByteArray key = QByteArray::number(profileIndex);
    const char *path = file.constData();
    bool correctionSaved = true;
    const bool corrected = correctMouseLightValues(profileIndex, &correctionSaved);
    // What the application writes back (the level in use, the rate, the
    // synchronisation state) is saved once, after the reports were queued.
    xmlBatchScope batch(xml, path);

    readMouseButtonAssignments(&m_mapMouseButtonFunction);

    proFileInfo profile;
    xml->readProfileInfo(path, key.constData(), &profile);
    m_model->setCurrentProfileName(QString::fromUtf8(profile.name));
    emit sigProfileCaptionShown(m_model->currentProfileName());

    emit sigKeyPagesProfileIndex(profileIndex);
    m_pMouseConfigView->setProfileIndex(profileIndex);
    m_pMousePerformanceView->setProfileIndex(profileIndex);

    // The zone reports carry the links: they are read before anything is sent.
    readMouseZoneLinks(path, key.constData());

    // The DPI page selects the stored level, which sends 0x41.
    m_pMouseConfigView->reloadFromProfile();
    emit sigKeyFunctionPagesToLoad();

    // The rate: a stored index the slider cannot show is 500 Hz, never a rate
    // byte of 0; the slider is set quietly and the rate sent once.
    int storedRate = 0;
    const int rate = mouseProfileValues::pollingRate(xml, path, key.constData(), &storedRate);
    if (rate != storedRate) {
        qCInfo(lcUi).noquote() << QStringLiteral("Profile %1: polling rate index %2 is no rate, 500 Hz is used")
                    .arg(profileIndex)
                    .arg(storedRate);
        emit noticeWanted(QCoreApplication::translate(
            "DDevicePage", "The polling rate of this profile was out of range: 500 Hz is used"));
    }
    {
        const QSignalBlocker quiet(m_pMousePerformanceView);
        m_pMousePerformanceView->setRateIndex(rate);
    }
    onCurIndexChanged_MouseRateNumIndex(rate);

    if (corrected) {
        emit noticeWanted(
            QCoreApplication::translate(
                "DDevicePage", "Some light values of this profile were out of range: the nearest the mouse takes are used"));
        if (!correctionSaved)
            emit noticeWantedAfterOthers(
                QCoreApplication::translate(
                    "DDevicePage", "The corrected light values could not be saved: the profile file could not be written"));
    }
    // The corrected settings, whether or not their correction was saved.
    mouseLightValues::zoneMaxima maxima[3];
    mouseProfileValues::zoneMaxima(m_model->link(), maxima);
    ColorWheelTool *panel = m_lightPanel;
    for (int zone = 0; zone < 3; ++zone) {
        const mouseProfileValues::zoneLight light = mouseProfileValues::zone(xml, path, key.constData(), zone, maxima[zone]);
        m_model->setMouseZoneLedType(zone, light.effect);
        if (!light.inUse)
            continue;
        panel->setColorInfoData(light.item);
        setMouseLightConfig(zone);
        giveMouseEngineZone(zone, light.item);
    }
    if (DDeviceKeyboardLink *link = m_model->link()) {
        link->setMouseLedType(m_model->mouseZoneLedType(0));
        link->setMouseScrollLedType(m_model->mouseZoneLedType(1));
        link->setMouseLogoLedType(m_model->mouseZoneLedType(2));
    }
    panel->clearCustomColors();

    const int synchronizeStatus = xml->readSynchronizeStatus(path, key.constData());
    emit sigSynchronizeStatusRead(synchronizeStatus);
    emit sigLightSynchronizeChecked(synchronizeStatus == 1);
    emit sigLightSynchronizeShown();
    emit sigProfileSwitchToCommit(&batch, profileIndex);
    return true;
}

void mouseController::onResetoreMouseCurrentProfile()
{
    xmlInterface *xml = m_model->store();
    const QByteArray file = m_model->profileFilePath();
    if (!isMouseShown() || !xml || file.isEmpty())
        return;
    if (!questionSeam::askYesNo(m_page, QCoreApplication::translate("DDevicePage", "Tip"),
                                QCoreApplication::translate("DDevicePage", "Whether to reset the current profile?")))
        return;
    const int index = m_model->currentProfileIndex();
    // When the file could not be saved, the file, the page and the mouse
    // keep the profile as it is stored.
    if (!m_model->resetProfileFile(index).ok) {
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Reset the current profile failed"));
        return;
    }
    applyMouseProfileSettings(index);
    showMouseButtonsAfterReset();

    // The buttons (their own functions now), then the 0x14: the toast
    // follows when all of it was written.
    mouseButtonJobSteps steps = mouseProfileButtonSteps();
    steps.list << ackedReportSequence::step::send(hidReport::mouseResetProfile())
               << ackedReportSequence::step::pause(mouseProfileSend::resetSettleMs);
    if (!startMouseButtonJob(mouseButtonJob::Reset, steps)) {
        qCInfo(lcUi).noquote() << QStringLiteral("[Reset] Failed");
        emit noticeWanted(QCoreApplication::translate("DDevicePage", "Reset the current profile failed"));
    }
}

// ---- the button download (0x47) ------------------------------------------------------------

bool mouseController::downloadMouseButton(int buttonIndex, const keyFunctionInfo &binding)
{
    return tellMouseButtonSent(m_model->sendMouseButton(buttonIndex, binding));
}

bool mouseController::downloadMouseButton(int buttonIndex, const keyFunctionInfo &binding,
                                          const QList<macroEventInfo> &macroEvents)
{
    return tellMouseButtonSent(m_model->sendMouseButton(buttonIndex, binding, macroEvents));
}

bool mouseController::tellMouseButtonSent(const deviceResult &started)
{
    if (!started.ok) {
        if (!started.problem.isEmpty())
            emit noticeWanted(started.problem);
        return false;
    }
    followMouseButtonJob();
    emit noticeWanted(QCoreApplication::translate("DDevicePage", "Operate successful"));
    return true;
}

void mouseController::followMouseButtonJob()
{
    disconnect(m_mouseButtonJobEnd);
    m_mouseButtonJobModel = m_model;
    m_mouseButtonJobEnd = connect(m_model->mouseButtons(), &mouseButtonSend::sigFinished, this,
                                  &mouseController::onMouseButtonDownloadFinished);
}

bool mouseController::isMouseButtonDownloadRunning() const
{
    return m_mouseButtonJobModel && m_mouseButtonJobEnd && m_mouseButtonJobModel->isSendingButtons();
}

bool mouseController::isMouseProfileButtonsRunning() const
{
    return isMouseButtonDownloadRunning() && m_mouseButtonJobModel->mouseButtons()->running() == mouseButtonJob::Profile;
}

bool mouseController::isMouseResetRunning() const
{
    return isMouseButtonDownloadRunning() && m_mouseButtonJobModel->mouseButtons()->running() == mouseButtonJob::Reset;
}

ackedReportSequence *mouseController::mouseButtonSequence() const
{
    return m_mouseButtonJobModel ? m_mouseButtonJobModel->mouseButtons()->sequence() : nullptr;
}

bool mouseController::startMouseButtonJob(mouseButtonJob job, const mouseButtonJobSteps &steps)
{
    if (!isCurrentOpen() || !m_model->mouseButtons()->start(job, m_model->hidInterface(), steps.list))
        return false;
    followMouseButtonJob();
    return true;
}

mouseButtonJobSteps mouseController::mouseProfileButtonSteps(int exceptSlot)
{
    return mouseButtonStepsOf(mouseButtonSteps::profileButtons(exceptSlot));
}

mouseButtonJobSteps mouseController::mouseButtonStepsOf(const QList<int> &buttons)
{
    QStringList problems;
    mouseButtonJobSteps steps;
    steps.list = mouseButtonSteps::ofButtons(m_mapMouseButtonFunction, m_model->macroEventsReader(), buttons, &problems);
    for (const QString &p : qAsConst(problems))
        qCInfo(lcUi).noquote() << QStringLiteral("[Mouse 0x47] profile %1, %2: not sent")
                    .arg(m_model->currentProfileIndex())
                    .arg(p);
    return steps;
}

void mouseController::sendChangedMouseButtons(const QMap<int, keyFunctionInfo> &before)
{
    const QList<int> buttons = mouseButtonSteps::changedButtons(before, m_mapMouseButtonFunction);
    if (buttons.isEmpty() || !isMouseShown() || !isCurrentOpen())
        return;
    // What is on its way may be an old binding: then the whole profile again.
    const bool wholeProfile = m_model->isSendingButtons();
    if (wholeProfile)
        m_model->mouseButtons()->cancel(QStringLiteral("the profile's bindings changed"));
    const mouseButtonJobSteps steps = mouseButtonStepsOf(wholeProfile ? mouseButtonSteps::profileButtons() : buttons);
    if (steps.list.isEmpty())
        return;
    qCInfo(lcUi).noquote() << QStringLiteral("[Mouse 0x47] bindings changed: %1 report(s)").arg(steps.list.size());
    if (!startMouseButtonJob(mouseButtonJob::Profile, steps))
        emit noticeWanted(QCoreApplication::translate(
            "DDevicePage", "The profile's buttons could not be sent to the mouse"));
}

void mouseController::onMouseButtonDownloadFinished(int job, int result, const QString &reason,
                                                    const deviceResult &outcome)
{
    // The page follows the job it started, or the button it had sent, until it ends.
    disconnect(m_mouseButtonJobEnd);
    auto *buttons = qobject_cast<mouseButtonSend *>(sender());
    const int buttonIndex = buttons ? buttons->buttonIndex() : -1;
    if (job == mouseButtonJob::Reset) {
        if (result == ackedReportSequence::Done) {
            qCInfo(lcUi).noquote() << QStringLiteral("[Reset] Successful");
            emit noticeWanted(QCoreApplication::translate("DDevicePage", "Reset the current profile successful"));
            return;
        }
        qCInfo(lcUi).noquote() << QStringLiteral("[Reset] Failed: ") + reason;
        if (result == ackedReportSequence::Failed)
            emit noticeWanted(QCoreApplication::translate("DDevicePage", "Reset the current profile failed"));
        return;
    }
    if (job == mouseButtonJob::Profile) {
        if (result == ackedReportSequence::Done) {
            qCInfo(lcUi).noquote() << QStringLiteral("Mouse buttons of profile %1 sent (0x47)")
                        .arg(m_model->currentProfileIndex());
            return;
        }
        qCInfo(lcUi).noquote() << QStringLiteral("[Mouse 0x47] profile %1: buttons not sent: %2")
                    .arg(m_model->currentProfileIndex())
                    .arg(reason);
        if (result == ackedReportSequence::Failed)
            emit noticeWanted(QCoreApplication::translate(
                "DDevicePage", "The profile's buttons could not be sent to the mouse"));
        return;
    }
    switch (result) {
    case ackedReportSequence::Done:
        qCInfo(lcUi).noquote() << QStringLiteral("[Mouse 0x47] button %1 sent").arg(buttonIndex);
        break;
    case ackedReportSequence::Failed:
        qCInfo(lcUi).noquote() << QStringLiteral("[Mouse 0x47] button %1 failed: %2")
                    .arg(buttonIndex)
                    .arg(reason);
        emit noticeWanted(QCoreApplication::translate(
            "DDevicePage", "The button's function could not be sent to the mouse"));
        break;
    default:
        qCInfo(lcUi).noquote() << QStringLiteral("[Mouse 0x47] button %1 cancelled: %2")
                    .arg(buttonIndex)
                    .arg(reason);
        // A mouse unplugged before its button arrived: the user is told, naming it.
        if (reason == QLatin1String("device unplugged") || reason == QLatin1String("device removed")
            || reason == QLatin1String("device gone"))
            emit noticeWanted(outcome.problem);
        break;
    }
}

void mouseController::cancelMouseButtonDownload(const QString &why)
{
    if (isMouseButtonDownloadRunning())
        m_mouseButtonJobModel->mouseButtons()->cancel(why);
    if (m_model->isSendingButtons())
        m_model->mouseButtons()->cancel(why);
}

void mouseController::cancelDownloadsOf(DDeviceKeyboardLink *link, const QString &why)
{
    if (link && isMouseButtonDownloadRunning() && m_mouseButtonJobModel->link() == link)
        m_mouseButtonJobModel->mouseButtons()->cancel(why);
}

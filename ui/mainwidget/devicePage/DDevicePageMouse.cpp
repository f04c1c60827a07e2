// The device page's mouse settings: the DPI levels and the sniper level
// (0x41), the polling rate (0x46), the zone lights and their links (0x42),
// applying a whole mouse profile and resetting it (0x14). The reports are
// built in hidReportData and queued on the current mouse's worker; nothing
// here waits for the mouse. The zone effects also go to the mouse lighting
// engine, so that the on-screen dots and the colour stream follow them.

#include "DDevicePage.h"
#include "keyFunctionController.h"
#include "ui_DDevicePage.h"
#include "lightTabController.h"
#include "profileController.h"

#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DChangProfilePage.h"
#include "DChangeKeyPage.h"
#include "DDataManager.h"
#include "logCategories.h"
#include "DDeviceKeyboardLink.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DMultimediaPage.h"
#include "DResetDefaultPage.h"
#include "DmouseConfigView.h"
#include "MainHidInterFace.h"
#include "ackedReportSequence.h"
#include "mouseButtonSteps.h"
#include "mouseDpiLevels.h"
#include "mouseLightButtonCustom.h"
#include "mouseLightValues.h"
#include "mouseLightDealMain.h"
#include "questionSeam.h"
#include "xmlInterface.h"

#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>

#include <memory>

namespace {

// How long the reset waits to hear that its 0x14 was refused before it
// calls the reset done.
constexpr int kMouseResetSettleMs = 200;
constexpr int kDefaultRateIndex = 2;   // 500 Hz

// The speed and brightness maxima the mouse told for its three zones (none
// while no mouse link is there).
void mouseZoneMaxima(DDeviceKeyboardLink *link, mouseLightValues::zoneMaxima maxima[3])
{
    if (!link)
        return;
    const lightModeListInfo lists[3] = {link->getMouseAroundLightModeList(), link->getMouseScrollLightModeList(),
                                        link->getMouseLogoLightModeList()};
    for (int zone = 0; zone < 3; ++zone)
        maxima[zone] = {lists[zone].speedMax, lists[zone].brightnessMax};
}

} // namespace

// ---- DPI levels ----------------------------------------------------------------------

void DDevicePage::buildDpiCodeTable()
{
    m_dpiCodeTable.clear();
    for (int dpi = hidReport::dpiMinimum; dpi <= hidReport::dpiMaximum; dpi += hidReport::dpiStep)
        m_dpiCodeTable.insert(dpi, hidReport::dpiCode(dpi));
}

// The current mouse profile's usable DPI levels and the level in use; false
// when no mouse profile is shown.
bool DDevicePage::readCurrentMouseDpi(QList<dpiItemInfo> *levels, int *level, QString *note) const
{
    if (deviceType() != 1 || !m_pXmlInterface || m_proFilePath.isEmpty())
        return false;
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    QList<dpiItemInfo> stored;
    m_pXmlInterface->readDpiItems(m_proFilePath.constData(), key.constData(), &stored);
    *levels = mouseDpiLevels::usable(stored);
    *level = mouseDpiLevels::usingLevel(
        *levels, m_pXmlInterface->readDpiUsingIndex(m_proFilePath.constData(), key.constData()), note);
    return true;
}

void DDevicePage::onMouseDpiInfoSet()
{
    // The DPI page reloads on a theme change whatever device is shown: only
    // the current mouse gets its table.
    QList<dpiItemInfo> levels;
    int level = 0;
    QString note;
    if (!readCurrentMouseDpi(&levels, &level, &note))
        return;
    if (!note.isEmpty())
        logLine(note);
    if (m_isSniperKeyActive)
        level = hidReport::dpiSniperLevel;
    std::vector<hidReport::hidDpiLevel> sent;
    for (const dpiItemInfo &l : levels)
        sent.push_back(hidReport::hidDpiLevel{l.selectStatus, m_dpiCodeTable.value(l.dpiX), m_dpiCodeTable.value(l.dpiY),
                                              l.dpiColorR, l.dpiColorG, l.dpiColorB});
    if (m_lightTab->sendLightReport(hidReport::dpiTable(level, sent), "Write DPI"))
        qCDebug(lcUi, "USB serial port [Write DPI] Successful ...");
}

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    m_isSniperKeyActive = set;
    onMouseDpiInfoSet();
}

void DDevicePage::onMouseTriggeredDPIkey()
{
    if (deviceType() != 1)
        return;
    // The page moves to the next selected level and signals it, which sends it.
    m_pMouseConfigView->switchToNextDpiLevel();
}

void DDevicePage::refreshMouseDpiColors()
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
    m_pMouseLightDealMain->setDpiColorList(colours, position);
}

// ---- polling rate ------------------------------------------------------------------------

void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int selIndex)
{
    if (deviceType() != 1 || !m_pXmlInterface || m_proFilePath.isEmpty())
        return;
    if (selIndex < 0 || selIndex >= hidReport::pollingRateCount) {
        logLine(QStringLiteral("[Mouse RateReturn] no rate %1: nothing sent").arg(selIndex));
        return;
    }
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    if (!m_pXmlInterface->writeFunctionFeature(m_proFilePath.constData(), key.constData(), 0, selIndex)) {
        // The page and the mouse keep the stored rate.
        const int stored = m_pXmlInterface->readFunctionFeature(m_proFilePath.constData(), key.constData(), 0);
        logLine(QStringLiteral("[Mouse RateReturn] rate %1 could not be saved: nothing sent")
                    .arg(selIndex));
        if (stored >= 0 && stored < hidReport::pollingRateCount) {
            const QSignalBlocker quiet(m_pMousePerformanceView);
            m_pMousePerformanceView->setRateIndex(stored);
        }
        showNotice(tr("The polling rate could not be saved: the profile file could not be written"));
        return;
    }
    if (m_lightTab->sendLightReport(hidReport::pollingRate(selIndex), "Mouse RateReturn"))
        qCDebug(lcUi, "USB serial port [Mouse RateReturn] Successful ...");
}

// ---- zone lights ---------------------------------------------------------------------------

bool DDevicePage::setMouseLightConfig(int ligetType)
{
    return setMouseLightConfigLinkChanged(ligetType, m_lightTab->colorWheelTool()->getColorInfoData());
}

bool DDevicePage::setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData)
{
    if (deviceType() != 1 || ligetType < 0 || ligetType > 2)
        return false;
    const bool followsRing = ligetType == 1 ? m_isScrollLink : (ligetType == 2 ? m_isLogoLink : false);
    if (!m_lightTab->sendLightReport(hidReport::mouseZoneLight(ligetType, lightModeFieldsOf(colorData), followsRing),
                         "Write Mouse Light"))
        return false;
    qCDebug(lcUi, "USB serial port [Write Mouse Light] Successful ... ledType:%d", colorData.ledType);
    return true;
}

void DDevicePage::giveMouseEngineZone(int zone, const colorInfoData &c)
{
    using Setter = void (mouseLightDealMain::*)(int, int, int, int, int, int, int, int, int, int, int, int, int, int);
    const Setter setters[3] = {&mouseLightDealMain::setAroundLightData, &mouseLightDealMain::setScrollLightData,
                               &mouseLightDealMain::setLogoLightData};
    if (zone < 0 || zone > 2)
        return;
    (m_pMouseLightDealMain->*setters[zone])(c.ledKeyboardOrSide, c.ledType, c.ledBrightness, c.ledSpeed, c.ledModeR,
                                            c.ledModeG, c.ledModeB, c.ledBgR, c.ledBgG, c.ledBgB, c.ledDirection,
                                            c.ledModeType, c.ledOpenOrClose, c.ledUpdate);
}

void DDevicePage::onSendSetMouseColorData(int area)
{
    // The success toast follows only a zone report that was queued.
    m_lightTab->setLastLightReportQueued(setMouseLightConfig(area));
    giveMouseEngineZone(area, m_lightTab->colorWheelTool()->getColorInfoData());
}

void DDevicePage::onSelectMouseAroundLightType(int selLedType)
{
    m_lightTab->initKeyboardLightList();
    const int id = lightTabController::mouseRingButtonOfEffect(selLedType);
    if (id >= 0)
        if (auto *b = qobject_cast<CustomButton *>(m_groups.value(QStringLiteral("keyboardLed"))->button(id)))
            b->setSelected(true);
    if (m_pCurrentKeyboardLink)
        m_pCurrentKeyboardLink->setMouseLedType(selLedType);
}

void DDevicePage::onSelectMouseScrollLightType(int selLedType)
{
    m_lightTab->initMouseScrollAndLogoLightList();
    if (selLedType >= 0 && selLedType <= 3)
        if (auto *b = qobject_cast<CustomButton *>(m_groups.value(QStringLiteral("scrollAndLogoLed"))->button(selLedType)))
            b->setSelected(true);
}

void DDevicePage::onSelectMouseLogoLightType(int selLedType)
{
    onSelectMouseScrollLightType(selLedType);
}

void DDevicePage::readMouseZoneLinks(const char *path, const char *key)
{
    m_isScrollLink = m_pXmlInterface->readLightLinkStatus(path, key, 1) == 1;
    m_isLogoLink = m_pXmlInterface->readLightLinkStatus(path, key, 2) == 1;
    m_pMouseLightDealMain->setScrollLink(m_isScrollLink);
    m_pMouseLightDealMain->setLogoLink(m_isLogoLink);
}

void DDevicePage::onScrollLinkStatus(int status)
{
    applyMouseZoneLink(1, status);
}

void DDevicePage::onLogoLinkStatus(int status)
{
    applyMouseZoneLink(2, status);
}

void DDevicePage::applyMouseZoneLink(int zone, int status)
{
    bool &isLinked = zone == 1 ? m_isScrollLink : m_isLogoLink;
    int &ledType = zone == 1 ? m_lightTab->mouseZoneLedType(1) : m_lightTab->mouseZoneLedType(2);
    const bool linked = status == 1;
    const bool changed = linked != isLinked;
    isLinked = linked;
    if (zone == 1)
        m_pMouseLightDealMain->setScrollLink(linked);
    else
        m_pMouseLightDealMain->setLogoLink(linked);
    if (linked)
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    // Loading a mouse shows the links its profile holds: the mouse got them
    // with the zones' reports already.
    if (!m_isMouseLinkStatusLoaded || !changed || deviceType() != 1)
        return;
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    ledType = m_pXmlInterface->readLightUsingIndex(m_proFilePath.constData(), key.constData(), zone);
    colorInfoData item;
    if (m_pXmlInterface->readLightItem(m_proFilePath.constData(), key.constData(), zone, ledType, &item))
        setMouseLightConfigLinkChanged(zone, item);
}

void DDevicePage::onSelectMouseLightType(int zone)
{
    m_selectMouseLightZone = zone;
    if (!m_pXmlInterface || m_proFilePath.isEmpty())
        return;
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    const char *path = m_proFilePath.constData();
    m_lightTab->mouseZoneLedType(0) = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 0);
    m_lightTab->mouseZoneLedType(1) = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 1);
    m_lightTab->mouseZoneLedType(2) = m_pXmlInterface->readLightUsingIndex(path, key.constData(), 2);
    if (zone < 0 || zone > 2)
        return;
    // A zone linked to the ring is edited as the ring.
    const int shown = (zone == 1 && m_isScrollLink) || (zone == 2 && m_isLogoLink) ? 0 : zone;
    const int ledType = shown == 0 ? m_lightTab->mouseZoneLedType(0) : shown == 1 ? m_lightTab->mouseZoneLedType(1) : m_lightTab->mouseZoneLedType(2);
    ui->stackedWidget->setCurrentWidget(shown == 0 ? ui->page_KeyboardLed : ui->page_MouseScrollAndLogo);
    m_lightTab->colorWheelTool()->setLightArea(shown, ledType, m_lightTab->ledOpenOrClose());
    giveMouseEngineZone(shown, m_lightTab->colorWheelTool()->getColorInfoData());
}

void DDevicePage::restoreStoredMouseLight()
{
    // Re-reads the effects in use, puts the panel on the zone's stored
    // setting (which marks its effect button) and gives it to the engine.
    onSelectMouseLightType(m_selectMouseLightZone);
    if (m_pCurrentKeyboardLink) {
        m_pCurrentKeyboardLink->setMouseLedType(m_lightTab->mouseZoneLedType(0));
        m_pCurrentKeyboardLink->setMouseScrollLedType(m_lightTab->mouseZoneLedType(1));
        m_pCurrentKeyboardLink->setMouseLogoLedType(m_lightTab->mouseZoneLedType(2));
    }
    // Nothing is left to save on leaving the tab.
    m_lightTab->clearLightChangedFlag();
}

void DDevicePage::readMouseButtonAssignments(QMap<int, keyFunctionInfo> *functions)
{
    QStringList codes;
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    if (m_pXmlInterface && !m_proFilePath.isEmpty())
        m_pXmlInterface->readBoundKeyCodes(m_proFilePath.constData(), key.constData(), &codes);
    m_listBindKeyDec.clear();
    for (const QString &code : qAsConst(codes)) {
        auto info = std::make_unique<keyFunctionInfo>();
        qstrncpy(info->keyCode, "-1", sizeof(info->keyCode));
        m_pXmlInterface->readKeyBinding(m_proFilePath.constData(), key.constData(),
                                        QByteArray::number(code.toInt()).constData(), info.get());
        m_listBindKeyDec.append(code);
        if (QByteArray(info->keyCode) == "-1")
            continue;
        if (m_pMousePage)
            m_pMousePage->setButtonAssignInfo(code.toInt(), *info);
        if (functions)
            functions->insert(code.toInt(), *info);
    }
}

void DDevicePage::onMouseLightButtonsReplaced(QList<mouseLightButtonCustom *> dots)
{
    m_pMouseLightDealMain->setLedButtons(dots);
}

// ---- applying and resetting a profile -----------------------------------------------------

void DDevicePage::applyMouseProfile(int profileIndex)
{
    if (!applyMouseProfileSettings(profileIndex))
        return;
    // The buttons last: the mouse then holds the whole profile, the page's
    // captions included.
    if (deviceType() != 1 || !isCurrentOpen())
        return;
    const mouseButtonJobSteps steps = mouseProfileButtonSteps();
    if (!steps.list.isEmpty() && !startMouseButtonJob(mouseButtonJob::Profile, steps)) {
        logLine(QStringLiteral("[Mouse 0x47] profile %1: buttons not sent").arg(profileIndex));
        showNotice(tr("The profile's buttons could not be sent to the mouse"));
    }
}

void DDevicePage::showMouseButtonsAfterReset()
{
    if (m_pMousePage)
        m_pMousePage->setDefaultButtonTexts();
    const int button = m_keyFunctionController->selectMouseButIndex();
    if (m_selectKeyDec != -1 && button >= 0 && button < 8)
        m_keyFunctionController->onMouseButtonClicked(button);
    else
        m_profiles->clearKeyFunctionPanel();
    // The reset button's own tab stays shown.
    ui->pushButton_MousePerformance->setChecked(true);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_MousePerformance);
}

void DDevicePage::showMouseLightState()
{
    const bool off = m_lightTab->ledOpenOrClose() != 0;
    m_mouseLightsShownOff = off;
    // The panel keeps its place, so that the switch stays under the pointer.
    ui->frame_Custom->setVisible(true);
    m_lightTab->colorWheelTool()->setEnabled(!off);
    if (m_pMouseLightPage)
        m_pMouseLightPage->setFrameDisabled(m_lightTab->ledOpenOrClose());
    m_pMouseLightDealMain->setShowOnScreen(!off);
    if (off && m_pMouseLightPage)
        for (mouseLightButtonCustom *dot : m_pMouseLightPage->getLightButtons())
            dot->setColor(QColor(0, 0, 0, 0));
}

bool DDevicePage::correctMouseLightValues(int profileIndex, bool *saved)
{
    mouseLightValues::zoneMaxima maxima[3];
    mouseZoneMaxima(m_pCurrentKeyboardLink, maxima);
    QStringList notes;
    bool writeFailed = false;
    const QByteArray key = QByteArray::number(profileIndex);
    // Saved on its own, before the rest of the switch: a correction the
    // file refuses is told as such.
    xmlBatchScope correction(m_pXmlInterface, m_proFilePath.constData());
    if (!mouseLightValues::correctProfile(m_pXmlInterface, m_proFilePath.constData(), key.constData(), maxima, &notes,
                                          &writeFailed))
        return false;
    writeFailed = !correction.commit() || writeFailed;
    for (const QString &note : qAsConst(notes))
        logLine(note);
    if (writeFailed)
        logLine(QStringLiteral("---------- *** Profile %1: the corrected light values could not be saved *** ----------")
                    .arg(profileIndex));
    *saved = !writeFailed;
    return true;
}

bool DDevicePage::applyMouseProfileSettings(int profileIndex)
{
    cancelMouseButtonDownload(QStringLiteral("profile switched"));
    m_currentProfileIndex = profileIndex;
    m_mapMouseButtonFunction.clear();
    if (m_pMousePage)
        m_pMousePage->setDefaultButtonTexts();
    if (!m_pXmlInterface || m_proFilePath.isEmpty() || !QFileInfo(QFile::decodeName(m_proFilePath)).isFile())
        return false;
    const QByteArray key = QByteArray::number(profileIndex);
    const char *path = m_proFilePath.constData();
    bool correctionSaved = true;
    const bool corrected = correctMouseLightValues(profileIndex, &correctionSaved);
    // What the application writes back (the level in use, the rate, the
    // synchronisation state) is saved once, after the reports were queued.
    xmlBatchScope batch(m_pXmlInterface, path);

    readMouseButtonAssignments(&m_mapMouseButtonFunction);

    proFileInfo profile;
    m_pXmlInterface->readProfileInfo(path, key.constData(), &profile);
    m_strProfileName = QString::fromUtf8(profile.name);
    ui->label_currentProfileName->setText(m_strProfileName);

    giveKeyPagesProfileIndex(profileIndex);
    m_pMouseConfigView->setProfileIndex(profileIndex);
    m_pMousePerformanceView->setProfileIndex(profileIndex);

    // The zone reports carry the links: they are read before anything is sent.
    readMouseZoneLinks(path, key.constData());

    // The DPI page selects the stored level, which sends 0x41.
    m_pMouseConfigView->reloadFromProfile();
    m_profiles->loadKeyFunctionPages();

    // The rate: a stored index the slider cannot show is 500 Hz, never a rate
    // byte of 0; the slider is set quietly and the rate sent once.
    int rate = m_pXmlInterface->readFunctionFeature(path, key.constData(), 0);
    if (rate < 0 || rate >= hidReport::pollingRateCount) {
        logLine(QStringLiteral("---------- *** Profile %1: polling rate index %2 is no rate, 500 Hz is used *** ----------")
                    .arg(profileIndex)
                    .arg(rate));
        rate = kDefaultRateIndex;
        showNotice(tr("The polling rate of this profile was out of range: 500 Hz is used"));
    }
    {
        const QSignalBlocker quiet(m_pMousePerformanceView);
        m_pMousePerformanceView->setRateIndex(rate);
    }
    onCurIndexChanged_MouseRateNumIndex(rate);

    if (corrected) {
        showNotice(tr("Some light values of this profile were out of range: the nearest the mouse takes are used"));
        if (!correctionSaved)
            showNoticeAfterOthers(tr("The corrected light values could not be saved: the profile file could not be written"));
    }
    // The corrected settings, whether or not their correction was saved.
    mouseLightValues::zoneMaxima maxima[3];
    mouseZoneMaxima(m_pCurrentKeyboardLink, maxima);
    int *const zoneTypes[3] = {&m_lightTab->mouseZoneLedType(0), &m_lightTab->mouseZoneLedType(1), &m_lightTab->mouseZoneLedType(2)};
    for (int zone = 0; zone < 3; ++zone) {
        colorInfoData item;
        if (!mouseLightValues::inUseSetting(m_pXmlInterface, path, key.constData(), zone, maxima[zone], zoneTypes[zone],
                                            &item))
            continue;
        m_lightTab->colorWheelTool()->setColorInfoData(item);
        setMouseLightConfig(zone);
        giveMouseEngineZone(zone, item);
    }
    if (m_pCurrentKeyboardLink) {
        m_pCurrentKeyboardLink->setMouseLedType(m_lightTab->mouseZoneLedType(0));
        m_pCurrentKeyboardLink->setMouseScrollLedType(m_lightTab->mouseZoneLedType(1));
        m_pCurrentKeyboardLink->setMouseLogoLedType(m_lightTab->mouseZoneLedType(2));
    }
    m_lightTab->colorWheelTool()->clearCustomColors();

    m_lightTab->setSynchronizeStatus(m_pXmlInterface->readSynchronizeStatus(path, key.constData()));
    ui->checkBox_LightSynchronize->setChecked(m_lightTab->synchronizeStatus() == 1);
    m_lightTab->on_checkBox_LightSynchronize_clicked();
    m_profiles->commitProfileSwitch(&batch, profileIndex);
    return true;
}

void DDevicePage::onResetoreMouseCurrentProfile()
{
    if (deviceType() != 1 || !m_pXmlInterface || m_proFilePath.isEmpty())
        return;
    if (!questionSeam::askYesNo(this, tr("Tip"), tr("Whether to reset the current profile?")))
        return;
    const int index = m_currentProfileIndex;
    const QByteArray key = QByteArray::number(index);
    const char *path = m_proFilePath.constData();
    bool saved = false;
    {
        xmlBatchScope batch(m_pXmlInterface, path);
        proFileInfo info;
        m_pXmlInterface->readProfileInfo(path, key.constData(), &info);
        // Profiles are found by their index: one named like this index stays.
        m_pXmlInterface->deleteElementByValue(path, key.constData());
        m_pXmlInterface->addProfile(path, key.constData(), info.name, "", "", 1);
        addMouseProfileDefaults(index);
        saved = batch.commit();
    }
    if (!saved)
        logLine(QStringLiteral("[Reset] profile %1 could not be saved").arg(index));
    applyMouseProfileSettings(index);
    showMouseButtonsAfterReset();

    // The buttons (their own functions now), then the 0x14: the toast
    // follows when all of it was written.
    mouseButtonJobSteps steps = mouseProfileButtonSteps();
    steps.list << ackedReportSequence::step::send(hidReport::mouseResetProfile())
               << ackedReportSequence::step::pause(kMouseResetSettleMs);
    if (!saved || !startMouseButtonJob(mouseButtonJob::Reset, steps)) {
        logLine(QStringLiteral("---------- *** [Reset] Failed *** ----------"));
        showNotice(tr("Reset the current profile failed"));
    }
}

#include "ui/mainwidget/devicePage/deviceListController.h"
#include "model/deviceModel.h"
#include "model/deviceModels.h"

#include "ui_deviceListArea.h"

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/deviceAreaGrowth.h"
#include "core/deviceFolderName.h"
#include "device/deviceLinkReadiness.h"
#include "device/firmwareHandBack.h"
#include "platform/hidPathLayer.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImagePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardViewFrame.h"
#include "ui/mainwidget/layoutRows.h"
#include "lighting/engine/lightDealMain.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/keyboardView/mouseLightButtonCustom.h"
#include "lighting/engine/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/shownDeviceLeft.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace {


} // namespace

deviceListController::deviceListController(QWidget *page, Ui::deviceListArea *form, deviceModels *models,
                                           lightDealMain *keyboardEngine, mouseLightDealMain *mouseEngine,
                                           QWidget *deviceViewHost, QWidget *mouseLightHost)
    : QObject(page)
    , m_page(page)
    , m_models(models)
    , m_model(models->noDevice())
    , m_keyboardEngine(keyboardEngine)
    , m_mouseEngine(mouseEngine)
    , m_deviceViewHost(deviceViewHost)
    , m_mouseLightHost(mouseLightHost)
    , ui(form)
{
    // The devices' links; what needs a device's answers goes on when it has
    // answered (or waiting for it ended), never in a wait of its own.
    m_pLinkReadiness = new deviceLinkReadiness(this);
    m_pFirmwareHandBack =
        new firmwareHandBack([this](const QString &path) { return m_mapHidStructInfo.value(path); }, this);
    connect(m_pFirmwareHandBack, &firmwareHandBack::sigEnded, this, &deviceListController::sigFirmwareHandBackEnded);
    connect(m_pLinkReadiness, &deviceLinkReadiness::sigLinkSettled, this, [this](DDeviceKeyboardLink *link) {
        // The device shown is loaded now (with what it told, if anything).
        if (link == m_model->link() && !m_model->hidInterface())
            loadAnsweredDevice(link);
    });
    connect(m_pLinkReadiness, &deviceLinkReadiness::sigAllSettled, this, [this] {
        // The first list with devices: every device opened, the shown one loaded.
        if (m_firstDeviceListNs < 0 && m_firstDeviceListCount > 0)
            m_firstDeviceListNs = m_elapsedTimer.nsecsElapsed();
    });
}

QMap<QString, DDeviceKeyboardLink *> deviceListController::getDeviceLinkMap() const
{
    return m_pLinkReadiness->links();
}

void deviceListController::applyTheme()
{
    if (m_mapHidStructInfo.isEmpty())
        return;
    for (DDeviceListItem *item : qAsConst(m_listDeviceItem))
        item->applyTheme();
}

deviceKind deviceListController::deviceType() const
{
    return m_model->hidInfo().type;
}

void deviceListController::showItem(DDeviceListItem *item)
{
    shownDeviceViews views = m_views;
    views.item = item;
    emit sigViewsBuilt(views);
}

void deviceListController::showKeyboardViews(keyboardPage *keys, keyboardImagePage *picture)
{
    shownDeviceViews views = m_views;
    views.keys = keys;
    views.picture = picture;
    emit sigViewsBuilt(views);
}

void deviceListController::showMouseViews(DMousePage *buttons, DMouseLightPage *light)
{
    shownDeviceViews views = m_views;
    views.mouseButtons = buttons;
    views.mouseLight = light;
    emit sigViewsBuilt(views);
}

QString deviceListController::shownHidPath() const
{
    return m_views.item ? m_views.item->getHidPath() : QString();
}

// ---- device list ---------------------------------------------------------------------

DDeviceListItem *deviceListController::createDeviceListItem(const hidStructInfo &info)
{
    auto *item = new DDeviceListItem(ui->scrollAreaWidgetContents);
    item->setInfo(info.vid, info.pid, QString::fromLocal8Bit(info.hidPath), QString::fromUtf8(info.manufacturer),
                  QString::fromUtf8(info.product), QString::fromUtf8(info.hidName), info.type,
                  QString::fromUtf8(info.firmwareKey));
    m_pDeviceListLayout = ui->horizontalLayout_24;
    m_pDeviceListLayout->insertWidget(m_pDeviceListLayout->count() - 1, item);
    connect(item, &DDeviceListItem::sigDeviceItemPressed, this, &deviceListController::onDeviceItemPressed);
    m_listDeviceItem.append(item);
    return item;
}

void deviceListController::clearDeviceListItems()
{
    m_pDeviceListLayout = ui->horizontalLayout_24;
    if (!m_pDeviceListLayout)
        return;
    removeLayoutRows(m_pDeviceListLayout, rowExit::Detach);
}

bool deviceListController::updateHidDeviceList(QList<hidStructInfo> list)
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
            DDeviceListItem *current = m_listDeviceItem.first();
            showItem(current);
            current->applyTheme();
            showCurrentDevice();
            current = m_views.item;
            if (m_listDeviceItem.size() > 1 && current) {
                for (DDeviceListItem *item : qAsConst(m_listDeviceItem)) {
                    if (item->getDeviceType() != current->getDeviceType()) {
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

void deviceListController::showOtherKindOnceLoaded(const QString &path)
{
    // The first device shown is loaded (its profile applied) before the page
    // turns to the device of the other kind, as soon as it has answered.
    DDeviceKeyboardLink *first = m_model->link();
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
                        if (m_model->link() == first)
                            onHomePageDeviceItemClicked(path);
                    });
}

QByteArray deviceListController::profilePathFor(const QString &model, const QString &serial)
{
    const QString folderModel = deviceFolderName(model);
    const QString folderSerial = deviceFolderName(serial);
    if (folderModel.isEmpty() || folderSerial.isEmpty())
        return QByteArray();
    return QFile::encodeName(DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/') + folderModel
                             + QLatin1Char('/') + folderSerial + QStringLiteral("/zelvikProFile.xml"));
}

void deviceListController::giveLinkProfilePath(DDeviceKeyboardLink *link)
{
    const QByteArray path = profilePathFor(QString::fromUtf8(link->hidInfo().hidName), link->getHidSN());
    deviceModel *model = m_models->modelOf(link);
    if (!path.isEmpty() && model)
        link->setProfileReader(model->store(), path.constData());
}

void deviceListController::showModelOf(const hidStructInfo &info, DDeviceKeyboardLink *link)
{
    // A device without a link is shown through the model of none.
    deviceModel *model = link ? m_models->modelOf(link) : nullptr;
    if (!model)
        model = m_models->noDevice();
    model->setHidInfo(info);
    model->setHidInterface(link ? link->getMainHidInterFace() : nullptr);
    emit sigModelToShow(model);
}

DDeviceKeyboardLink *deviceListController::createDeviceLink(hidStructInfo info)
{
    const QString path = QString::fromLocal8Bit(info.hidPath);
    // A device has one link and one open handle: a second arrival of the same
    // path keeps the link it has.
    if (DDeviceKeyboardLink *existing = m_pLinkReadiness->link(path)) {
        qCInfo(lcUi).noquote() << QStringLiteral("Link already open:") + path;
        return existing;
    }
    ++m_threadIndex;
    auto *link = new DDeviceKeyboardLink(m_threadIndex, nullptr);
    emit sigLinkMade(link);
    connect(link, &DDeviceKeyboardLink::sigReadinessChanged, this, &deviceListController::onLinkReadinessChanged);
    connect(link, &DDeviceKeyboardLink::sigDeviceDisconnected, this, [this](QString lostPath) {
        // Gone without a removal seen (yet): the window scans again.
        if (onDeviceLeft(lostPath))
            emit sigDeviceRescanWanted(lostPath);
    });
    // The device's model lives as long as its link, shown or not.
    m_models->add(info, link);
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

void deviceListController::setFirmwareUpgradeInfo(bool upgrading, QString hidPath, QString serialNumber)
{
    m_pFirmwareHandBack->setUpgradeInfo(upgrading, hidPath, serialNumber);
}

void deviceListController::setFirmwareHandBackTimeout(int ms)
{
    m_pFirmwareHandBack->setTimeout(ms);
}

bool deviceListController::isFirmwareUpgrading() const
{
    return m_pFirmwareHandBack->isUpgrading();
}

QString deviceListController::firmwareUpgradeSerial() const
{
    return m_pFirmwareHandBack->serial();
}

void deviceListController::onLinkReadinessChanged()
{
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    m_pFirmwareHandBack->follow(link);
    if (!link || link->getHidSN().isEmpty())
        return;
    if (link->profilePath().isEmpty())
        giveLinkProfilePath(link);
    // The current device waited for its serial: load it now.
    if (link == m_model->link() && !m_model->hidInterface() && link->isLightListReceived())
        loadAnsweredDevice(link);
}

void deviceListController::loadAnsweredDevice(DDeviceKeyboardLink *link)
{
    emit sigLoadWanted(QString::fromUtf8(link->hidInfo().hidName), 1);
    // The keyboard view reads the key functions from the profile found now.
    handToKeyboardView();
    // The load passes through the key tab: no key is chosen, no panel stays.
    emit sigKeyPanelClosed();
}

// ---- the views of the device shown ------------------------------------------------

void deviceListController::deleteKeyboardViews()
{
    // The engine paints the keys and dots it was given: it forgets them
    // before they go.
    if (lightDealMain *engine = m_keyboardEngine) {
        engine->clearKeyButtons();
        engine->setSideLedButtons(QList<lightPaintTarget *>());
    }
    keyboardPage *keys = m_views.keys;
    if (keys) {
        for (auto &row : keys->keyButtons)
            for (auto &cell : row)
                cell = nullptr;
    }
    emit sigKeySelectionForgotten();
    // The links' key places go with the keys: no reaction until a view is back.
    for (DDeviceKeyboardLink *link : getDeviceLinkMap())
        link->setKeyMatrixMap({});
    keyboardImagePage *picture = m_views.picture;
    showKeyboardViews(nullptr, nullptr);
    delete keys;
    delete picture;
}

void deviceListController::deleteMouseViews()
{
    if (mouseLightDealMain *engine = m_mouseEngine)
        engine->setLedButtons(QList<lightPaintTarget *>());
    DMousePage *mouse = m_views.mouseButtons;
    DMouseLightPage *light = m_views.mouseLight;
    showMouseViews(nullptr, nullptr);
    delete mouse;
    delete light;
}

void deviceListController::buildDeviceViews(const hidStructInfo &info)
{
    const QString model = QString::fromUtf8(info.hidName);
    DDataManager *data = DDataManager::getInstance();
    if (info.type == deviceKind::keyboard) {
        delete m_pKeyboardShowWidget;
        m_pKeyboardShowWidget = nullptr;
        const hidListInfo listInfo = data->getHidListInfoMap().value(model);
        // The picture and its keys grow with the page from their own size.
        auto *view = new keyboardViewFrame(QSize(listInfo.SizeWidth + 20, listInfo.SizeHeight + 20),
                                           m_deviceViewHost);
        m_pKeyboardShowWidget = view;
        m_pKeyboardShowWidget->setObjectName(QStringLiteral("keyboardShowWidget"));
        auto *picture = new keyboardImagePage(m_pKeyboardShowWidget);
        auto *keys = new keyboardPage(m_pKeyboardShowWidget);
        showKeyboardViews(keys, picture);
        emit sigKeyboardViewMade(keys);
        view->setPages(picture, keys);
        m_deviceViewHost->layout()->addWidget(m_pKeyboardShowWidget);
        // The view takes the room the spacers around it would.
        emit sigDeviceViewGrows(true);
        emit sigKeyboardViewPlaced(view);
        const int keyCount = data->getKeyNumMap().value(model);
        picture->setKeyboardImage(model, keyCount);
        keys->setModel(model, keyCount);
        // The engine paints these keys and side dots until they are deleted.
        m_keyboardEngine->setKeyButtons(keys->keyButtons);
        m_keyboardEngine->setSideLedButtons(keys->getSideLightButtons());
    } else if (info.type == deviceKind::mouse) {
        // The mouse's captions take the width there is.
        emit sigDeviceViewGrows(true);
        auto *mouse = new DMousePage(model, m_deviceViewHost);
        showMouseViews(mouse, m_views.mouseLight);
        emit sigMouseButtonsViewMade(mouse);
        m_deviceViewHost->layout()->addWidget(mouse);
        mouse->setKeyNameMap(m_state.keyCaptions);
        mouse->setXmlInterface(m_model->store());
        mouse->loadMouseInfo(model);
        auto *light = new DMouseLightPage(model, m_mouseLightHost);
        showMouseViews(mouse, light);
        connect(light, &DMouseLightPage::sigNotice, this, &deviceListController::noticeWanted);
        emit sigMouseLightViewMade(light);
        m_mouseLightHost->layout()->addWidget(light);
        light->loadMouseLightInfo(model);
    }
}

void deviceListController::handToKeyboardView()
{
    keyboardPage *keys = m_views.keys;
    if (deviceType() == deviceKind::keyboard && keys) {
        keys->setProfileInfo(QFile::decodeName(m_model->profileFilePath()), QFile::decodeName(m_model->macroFilePath()),
                             m_model->store());
        keys->setProfileIndex(m_model->currentProfileIndex());
        keys->setKeyNameMap(m_state.keyCaptions);
    }
}

void deviceListController::showCurrentDevice()
{
    if (m_listHidStructInfo.isEmpty() || m_listDeviceItem.isEmpty()) {
        emit sigDeviceAreaShown(false);
        return;
    }
    if (m_isDeviceShowInit)
        return;
    m_isDeviceShowInit = true;
    m_isDeviceFirstShow = true;
    emit sigDeviceAreaShown(true);
    DDeviceListItem *current = m_listDeviceItem.first();
    showItem(current);
    for (DDeviceListItem *item : qAsConst(m_listDeviceItem))
        item->setSelected(item == current);
    deleteKeyboardViews();
    deleteMouseViews();
    const QString path = current->getHidPath();
    const hidStructInfo info = m_mapHidStructInfo.value(path);
    if (info.type == deviceKind::keyboard) {
        delete m_pKeyboardShowWidget;
        m_pKeyboardShowWidget = nullptr;
    }
    buildDeviceViews(info);
    emit sigEngineShowOnScreen(info.type, true);
    emit sigEngineShowOnScreen(info.type == deviceKind::keyboard ? deviceKind::mouse : deviceKind::keyboard, false);
    emit sigDeviceHeaderShown(current->getProductName(), current->getLikeName());
    DDeviceKeyboardLink *link = m_pLinkReadiness->link(path);
    showModelOf(info, link);
    emit sigLoadWanted(QString::fromUtf8(info.hidName), 0);
    handToKeyboardView();
    emit sigKeyPanelClosed();
}

void deviceListController::switchDeviceView(hidStructInfo info)
{
    DDeviceListItem *current = m_views.item;
    if (current) {
        emit sigKeySelectionForgotten();
        emit sigCustomLightRowsDropped();
        const deviceKind oldKind = current->getDeviceType();
        if (info.type != oldKind) {
            if (info.type == deviceKind::keyboard) {
                emit sigEngineLightSynchronize(deviceKind::keyboard, false);
                deleteMouseViews();
                emit sigEngineShowOnScreen(deviceKind::keyboard, true);
                emit sigEngineShowOnScreen(deviceKind::mouse, false);
            } else {
                emit sigEngineLightSynchronize(deviceKind::mouse, false);
                deleteKeyboardViews();
                emit sigEngineShowOnScreen(deviceKind::keyboard, false);
                emit sigEngineShowOnScreen(deviceKind::mouse, true);
            }
        } else if (info.type == deviceKind::keyboard) {
            emit sigEngineLightSynchronize(deviceKind::keyboard, false);
            deleteKeyboardViews();
        } else {
            emit sigEngineLightSynchronize(deviceKind::mouse, false);
            deleteMouseViews();
        }
    } else {
        deleteKeyboardViews();
        deleteMouseViews();
    }
    delete m_pKeyboardShowWidget;
    m_pKeyboardShowWidget = nullptr;
    buildDeviceViews(info);
    if (!current) {
        emit sigEngineShowOnScreen(deviceKind::keyboard, info.type == deviceKind::keyboard);
        emit sigEngineShowOnScreen(deviceKind::mouse, info.type == deviceKind::mouse);
    }
    const QString path = QString::fromLocal8Bit(info.hidPath);
    DDeviceKeyboardLink *link = m_pLinkReadiness->link(path);
    MainHidInterFace *hid = link ? link->getMainHidInterFace() : nullptr;
    showModelOf(info, link);
    if (hid)
        hid->setLightQueueMode(static_cast<int>(info.type));
    const QMap<QString, DDeviceKeyboardLink *> links = m_pLinkReadiness->links();
    for (DDeviceKeyboardLink *each : links) {
        each->setOnboardMode(0);
        if (MainHidInterFace *eachHid = each->getMainHidInterFace())
            eachHid->setAppMode(true);
    }
}

// ---- choosing the device shown --------------------------------------------------------

void deviceListController::selectDevice(DDeviceListItem *item, int connectFrom)
{
    const QString path = item->getHidPath();
    // A download or reset on the keyboard shown ends with its view.
    emit sigOnboardJobCancelled(QStringLiteral("device changed"));
    for (DDeviceListItem *other : qAsConst(m_listDeviceItem))
        other->setSelected(other == item);
    emit sigKeyUnselected();
    switchDeviceView(m_mapHidStructInfo.value(path));
    showItem(item);
    emit sigLoadWanted(item->getHidName(), connectFrom);
    handToKeyboardView();
    emit sigKeyPanelClosed();
    emit sigDeviceHeaderShown(item->getProductName(), item->getLikeName());
    emit sigEngineShowOnScreen(item->getDeviceType(), true);
}

void deviceListController::onDeviceItemPressed()
{
    auto *item = qobject_cast<DDeviceListItem *>(sender());
    if (!item || !m_mapDeviceItem.value(item->getHidPath()) || item == m_views.item)
        return;
    if (m_onboardJob.keepsDevice(item->getHidPath(), true))
        return;
    emit sigEngineShowOnScreen(item->getDeviceType(), false);
    emit sigLightChangesDropped();
    emit sigLightPageShown(false);
    selectDevice(item, 2);
}

void deviceListController::onHomePageDeviceItemClicked(QString hidPath)
{
    DDeviceListItem *item = m_mapDeviceItem.value(hidPath);
    if (!item || item == m_views.item)
        return;
    if (m_onboardJob.keepsDevice(hidPath, true))
        return;
    emit sigLightPageShown(false);
    if (!m_isDeviceFirstShow) {
        showItem(nullptr);
        m_isDeviceFirstShow = true;
        m_isDeviceShowInit = true;
    }
    emit sigEngineShowOnScreen(item->getDeviceType(), false);
    emit sigDeviceAreaShown(true);
    selectDevice(item, 1);
}

// ---- arrivals and departures ------------------------------------------------------------

void deviceListController::onHidDeviceInsertOrRemove(bool inserted, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (m_isDeviceListInit && !m_goneHidPaths.isEmpty()) {
        // Devices that left go first, whatever this list says: a device on
        // one of their paths now is another device and gets a link of its own.
        const QList<hidStructInfo> latest = m_listHidStructInfo;
        const QList<QString> fresh = m_listNewHidPath;
        const QList<QString> gone = m_goneHidPaths.values();
        // The device shown, back on its path, is shown again.
        const QString shown = shownHidPath();
        if (m_goneHidPaths.contains(shown) && fresh.contains(shown))
            m_reshowHidPath = shown;
        for (const QString &path : gone) {
            if (m_listHidPath.contains(path))
                removeDevice(path);
        }
        m_goneHidPaths.clear();
        if (m_isDeviceListInit && m_listNewHidPath != fresh)
            return;   // a newer change came meanwhile and is followed on its own
        // The removals took the records of their paths; a device back on one
        // of them is opened from the record the latest list has for it.
        for (const hidStructInfo &info : latest) {
            const QString path = QString::fromLocal8Bit(info.hidPath);
            if (fresh.contains(path) && !m_mapHidStructInfo.contains(path))
                m_mapHidStructInfo.insert(path, info);
        }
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

bool deviceListController::onDeviceLeft(const QString &hidPath)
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
        qCInfo(lcUi).noquote() << QStringLiteral("Device left, its link is closed:") + path;
        DDeviceKeyboardLink *link = it.value();
        // A download or reset to it ends here, told as cut by the unplug.
        if (m_onboardJob.runsOn(link)) {
            m_leftToldByOnboardJob.insert(path);
            emit sigOnboardJobCancelled(QStringLiteral("device unplugged"));
        }
        if (link == m_model->link())
            emit sigDeviceLightingStopped();
        if (deviceModel *model = m_models->modelOf(link))
            model->stopSendingProfile(QStringLiteral("device unplugged"));
        // Its keys are released and its worker and handle closed now; the
        // link itself goes with the next device list.
        link->closeHidDevice();
        closed = true;
    }
    return closed;
}

void deviceListController::insertDevice(const QString &path)
{
    // Never opened without its record (an empty path): the list that has it
    // adds it.
    if (!m_mapHidStructInfo.contains(path)) {
        qCInfo(lcUi).noquote() << QStringLiteral("No record for the device on ") + path + QStringLiteral("; left for the next device list");
        return;
    }
    m_listHidPath.append(path);
    qCInfo(lcUi).noquote() << QStringLiteral("Device plugged: ") + path;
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
    DDeviceListItem *current = m_views.item;
    if ((!current || current->getDeviceType() != info.type || m_listNewHidPath.size() == 1 || reshow)
        && !m_onboardJob.keepsDevice(path, false)) {
        emit sigLightPageShown(false);
        onHomePageDeviceItemClicked(path);
    }
}

void deviceListController::removeDevice(const QString &path)
{
    m_listHidPath.removeAll(path);
    m_goneHidPaths.remove(path);
    qCInfo(lcUi).noquote() << QStringLiteral("Device unplugged: ") + path;
    if (keyboardPage *keys = m_views.keys)
        keys->hideKeyTips();
    DDeviceListItem *item = m_mapDeviceItem.value(path);
    const deviceKind removedKind = item ? item->getDeviceType() : deviceKind::keyboard;
    DDeviceKeyboardLink *link = m_pLinkReadiness->take(path);
    const bool wasCurrent = item && item == m_views.item;
    // What was open for the device shown goes with it (a question answered
    // later would act on the device shown next).
    const bool dialogsClosed = wasCurrent && shownDeviceLeft::closeDialogs(m_page);
    const QString leftName = item ? item->getLikeName() : QString();
    // An on-board download or reset cut by the unplug names the device itself.
    const bool toldByOnboardJob = m_leftToldByOnboardJob.remove(path)
                                  || (link && m_onboardJob.runsOn(link));
    if (wasCurrent) {
        emit sigKeyUnselected();
        emit sigLightPageShown(false);
        m_model->setDeviceWorkMode(0);
        emit sigKeyPanelClosed();
        emit sigSidePanelClosed();
        emit sigDeviceLightingStopped();
        showItem(nullptr);
        m_model->forgetLink();
        emit sigEngineWorkerChanged(deviceKind::keyboard);   // its worker goes with the link
        emit sigEngineWorkerChanged(deviceKind::mouse);
    }
    // The link releases the keys and joins its worker, then goes with it.
    if (link) {
        emit sigMouseDownloadsCancelled(link, QStringLiteral("device removed"));
        if (deviceModel *model = m_models->modelOf(link))
            model->stopSendingProfile(QStringLiteral("device removed"));
        emit sigLinkGoing(link);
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
        if (!toldByOnboardJob)
            shownDeviceLeft::tell(
                this, [this](const QString &text) { emit noticeWanted(text); }, leftName, dialogsClosed);
    } else {
        bool kindLeft = false;
        for (DDeviceListItem *other : qAsConst(m_listDeviceItem))
            kindLeft = kindLeft || other->getDeviceType() == removedKind;
        if (!kindLeft) {
            emit sigEngineStopAll(removedKind);
            emit sigEngineLightSynchronize(removedKind, false);
        }
    }
}

void deviceListController::showNoDevice()
{
    showItem(nullptr);
    m_listHidStructInfo.clear();
    deleteKeyboardViews();
    deleteMouseViews();
    delete m_pKeyboardShowWidget;
    m_pKeyboardShowWidget = nullptr;
    // The page shows no device: the model of none, emptied.
    deviceModel *none = m_models->noDevice();
    none->setHidInfo(hidStructInfo());
    none->forgetLink();
    none->clearProfile();
    emit sigModelToShow(none);
    ui->label_currentProfileName->setText(QCoreApplication::translate("DDevicePage", "Profile 1"));
    emit sigDeviceAreaShown(false);
}

/*
 * Turns the input reports of one HID keyboard or mouse into the program's key functions and sends
 * back the reports the host should see. Each key-path report takes one binding snapshot and works
 * on the held-key state under m_keyLock. That state is the six-key, multimedia and mouse buffers
 * and a held action per key id. Answers are queued through DDeviceHidCmdSend, and anything that
 * must run on the owner thread is gathered into an ownerWork whose steps run after the lock is
 * left. Each step keeps the release epoch it was made in, and releaseAllLocked raises the epoch,
 * so a release of every key drops the functions still on their way. openHidDevice comes before any
 * report; closeHidDevice releases everything and waits for the macro threads and the emptied
 * reports before the handle closes.
 */
#include "device/DDeviceKeyboardLink.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "device/DDeviceHidCmdSend.h"
#include "platform/clipboardOwnership.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "device/keyFunctionEncoding.h"
#include "platform/launcher.h"
#include "lighting/engine/lightDealMain.h"
#include "lighting/engine/mouseLightDealMain.h"
#include "device/playMacroThread.h"
#include "core/xmlInterface.h"

#include <QCoreApplication>
#include <QThread>

#include <cstring>
#include <memory>
#include <utility>

namespace {

using keyFunctionEncoding::leadingNumber;

// Modifier usages 224..231 are bits 0..7 of report byte 0, so usage = kModifierFirst + bit; for
// example, usage 226 is bit 2.
const int kModifierFirst = 224;
const int kModifierLast = 231;
const int kLeftControl = 224;
const int kLeftAlt = 226;
const int kLeftGui = 227;
const int kUsageTab = 0x2B;
const int kUsageF4 = 0x3D;
const int kUsageV = 0x19;
const int kMouseDpiButton = MOUSE_BUTTON_DPI;

// Media, browser, tools byte and bit value of a multimedia function.
bool multimediaTarget(int function, int *byteIndex, int *bitValue)
{
    // Indexed by function 0..12: bytes picks one of the three multimedia bytes and bits is the
    // single bit set in it. sendMultimediaKeyLocked turns that bit value back into a bit position.
    static const int bytes[13] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 1, 1};
    static const int bits[13] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x01, 0x04, 0x10, 0x08, 0x01};
    // Functions outside 0..12 leave both outputs untouched and return false.
    if (function < 0 || function > 12)
        return false;
    *byteIndex = bytes[function];
    *bitValue = bits[function];
    return true;
}

// Button bit or wheel step of a mouse function.
bool mouseTarget(int function, int *buttonBit, int *wheelStep)
{
    *buttonBit = 0;
    *wheelStep = 0;
    // Each function sets either a button bit or a wheel step, never both. Both outputs are zeroed
    // first, so on false the caller reads zeros.
    switch (function) {
    case 0: *buttonBit = MOUSE_BUTTON_LEFT; return true;
    case 1: *buttonBit = MOUSE_BUTTON_MIDDLE; return true;
    case 2: *buttonBit = MOUSE_BUTTON_RIGHT; return true;
    case 3: *wheelStep = 1; return true;
    case 4: *wheelStep = -1; return true;
    case 5: *buttonBit = MOUSE_BUTTON_FORWARD; return true;
    case 6: *buttonBit = MOUSE_BUTTON_BACKWARD; return true;
    default: return false;
    }
}

// One modifier usage and one key usage, pressed and released together by runShortcutLocked.
struct shortcutKeys
{
    int modifier;
    int key;
};

bool shortcutTarget(int function, shortcutKeys *out)
{
    // Indexed by shortcut function 0..11. Function 0 is the one performPress first checks against
    // the program's own window.
    static const shortcutKeys table[12] = {
        {kLeftAlt, kUsageF4}, {kLeftAlt, kUsageTab}, {kLeftGui, 0x07}, {kLeftGui, 0x08},
        {kLeftGui, 0x0F}, {kLeftControl, 0x06}, {kLeftControl, 0x1B}, {kLeftControl, 0x19},
        {kLeftControl, 0x09}, {kLeftControl, 0x11}, {kLeftControl, 0x13}, {kLeftControl, 0x16}};
    if (function < 0 || function > 11)
        return false;
    *out = table[function];
    return true;
}

// The press of shortcut 0 left the report alone (our own window was closed).
const int kShortcutClosedOwnWindow = -1000;
// The held-key id of a text sent outside a key press (sendText).
const int kDirectTextId = -1001;
// How long a close waits for the released keys to reach the device.
const int kReleaseWrittenMs = 1000;

} // namespace

// The code lists are indexed by bit position. parseKeyboardLocked turns bit n of a multimedia byte
// into codes[n], and runKeyAction maps a code back with indexOf, which finds the first of two
// equal codes (128 stands at bits 0 and 7 of the media list). m_mouseButtonBits gives the button
// code of bit n of the mouse report's button byte.
DDeviceKeyboardLink::DDeviceKeyboardLink(int threadIndex, QObject *parent)
    : QObject(parent),
      m_threadIndex(threadIndex),
      m_modifierUsages{224, 225, 226, 227, 228, 229, 230, 231},
      m_mouseButtonBits{MOUSE_BUTTON_LEFT, MOUSE_BUTTON_RIGHT, MOUSE_BUTTON_MIDDLE, MOUSE_BUTTON_BACKWARD,
                        MOUSE_BUTTON_FORWARD, MOUSE_BUTTON_DPI},
      m_mediaBits{1, 2, 4, 8, 16, 32, 64, 128},
      m_mediaCodes{128, 129, 127, 153, 154, 155, 64, 128},
      m_browserBits{1, 2, 4, 8, 16, 32, 64, 128},
      m_browserCodes{1, 2, 4, 8, 16, 32, 64, 128},
      m_toolsBits{1, 2, 4, 8, 16, 32, 64, 128},
      m_toolsCodes{1, 2, 215, 8, 16, 32, 64, 128}
{
    // bindings() has a snapshot from the start, read with no xml source, an empty path and the
    // current index, before setProfileReader is ever called.
    std::atomic_store(&m_bindings, keyBindingSnapshot::read(nullptr, QByteArray(), m_currentProfileIndex));
    // On quit, held keys are released while the worker can still write the emptied reports.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &DDeviceKeyboardLink::onAboutToQuit);
}

// Teardown order: the reader loses its handler first, then the save connection goes, then
// closeHidDevice releases and waits. Only after that are the macro threads and the worker deleted.
DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    // The reader thread stops calling into the link before anything goes.
    if (m_mainHidInterFace)
        m_mainHidInterFace->setInputHandler(nullptr);
    if (m_fileSavedConnection)
        disconnect(m_fileSavedConnection);
    closeHidDevice();
    // Each thread is disconnected from this object before it is stopped and waited for, so none of
    // its signals reaches a link that is being destroyed.
    for (playMacroThread *t : qAsConst(m_allMacroThreads)) {
        t->disconnect(this);
        t->requestStop();
        t->wait();
        delete t;
    }
    m_allMacroThreads.clear();
    // The worker is deleted only after hidClose and after every macro thread has ended. The
    // sender, which points at it, is deleted right after.
    delete m_mainHidInterFace;
    delete m_hidCmdSend;
}

// finishWork uses this test to run steps in place or queue them to the thread this object lives
// in.
bool DDeviceKeyboardLink::onOwnerThread() const
{
    return QThread::currentThread() == thread();
}

// ---- set-up --------------------------------------------------------------------

void DDeviceKeyboardLink::openHidDevice(hidStructInfo info)
{
    // A worker still open from before ends before the record changes.
    if (m_mainHidInterFace && m_mainHidInterFace->isHidOpen())
        m_mainHidInterFace->hidClose();
    // The record is replaced only after an earlier open worker has closed, so no report of the old
    // device is parsed with the new type.
    m_hidInfo = info;
    m_deviceKind = info.type;
    {
        std::lock_guard<std::mutex> lock(m_keyLock);
        // Set under the key lock, so the reader's check in parseKeyboardReport and
        // parseMouseReport sees it together with the state it guards.
        m_acceptKeys = true;
    }
    // The sender is created once and reused by every later open.
    if (!m_hidCmdSend)
        m_hidCmdSend = new DDeviceHidCmdSend(nullptr);
    if (!m_mainHidInterFace) {
        // The worker is created only on the first open, with that open's name and the link's
        // thread index. Later opens reuse it, and its signals are connected only once.
        m_mainHidInterFace = new MainHidInterFace(m_threadIndex, QString::fromUtf8(info.hidName), nullptr);
        connect(m_mainHidInterFace, &MainHidInterFace::sigOpenHidSuccessful, this,
                &DDeviceKeyboardLink::onOpenHidSuccessful);
        connect(m_mainHidInterFace, &MainHidInterFace::sigHidDataArrived, this,
                &DDeviceKeyboardLink::onHidDataArrived);
        connect(m_mainHidInterFace, &MainHidInterFace::sigHidSnGetOver, this,
                &DDeviceKeyboardLink::onHidSNDataArrived);
        connect(m_mainHidInterFace, &MainHidInterFace::sigHidWriteErrorInfo, this,
                &DDeviceKeyboardLink::onHidWriteErrorInfo);
        connect(m_mainHidInterFace, &MainHidInterFace::sigHidDeviceDisconnected, this,
                &DDeviceKeyboardLink::onHidDeviceDisconnected);
    }
    // Cleared so that a disconnect of this opening is reported once more by
    // onHidDeviceDisconnected.
    m_disconnectTold = false;
    // The command sender answers from the reader thread: it is ready before
    // the worker starts.
    m_hidCmdSend->setHidInterface(m_mainHidInterFace);
    // The input handler is set before the worker starts, so the reader thread can call
    // handleInputReport from its first report.
    m_mainHidInterFace->setInputHandler(this);
    const QString path = QString::fromLocal8Bit(info.hidPath);
    const QString model = QString::fromUtf8(info.hidName);
    // A non-zero result is a failure. The worker thread is started only after a successful open.
    if (m_mainHidInterFace->hidOpenPath(ushort(info.vid), ushort(info.pid), path) != 0) {
        DDataManager::getInstance()->writeLog(lcDevice(),
                                              QStringLiteral("Open hid device failed: %1 at %2").arg(model, path));
    } else {
        DDataManager::getInstance()->writeLog(lcDevice(),
                                              QStringLiteral("Open hid device successful: %1 at %2").arg(model, path));
        m_mainHidInterFace->start(QThread::InheritPriority);
    }
}

// Counts any macro thread still registered (also one already asked to stop), any held action or
// sniper hold, and any non-zero byte of the six-key, multimedia or mouse buffers. The close and
// quit paths use it to decide whether the emptied reports must be waited for.
bool DDeviceKeyboardLink::isAnythingHeld() const
{
    if (!m_allMacroThreads.isEmpty())
        return true;
    std::lock_guard<std::mutex> lock(m_keyLock);
    if (!m_heldActions.isEmpty() || m_sniperHeld > 0)
        return true;
    for (uchar b : m_sixKeyBuf)
        if (b)
            return true;
    return m_multimediaBuf[0] || m_multimediaBuf[1] || m_multimediaBuf[2] || m_mouseSendBuf[0] || m_mouseSendBuf[1];
}

void DDeviceKeyboardLink::onAboutToQuit()
{
    // Read before the release, which empties everything it looks at.
    const bool held = isAnythingHeld();
    releaseAllHeldKeys();
    // The short pause is taken only when something was held and the device is open, while the
    // emptied reports are queued on the worker.
    if (held && m_mainHidInterFace && m_mainHidInterFace->isHidOpen())
        QThread::msleep(10);
}

void DDeviceKeyboardLink::closeHidDevice()
{
    // No key is taken any more: what the release below sends stays the last.
    {
        std::lock_guard<std::mutex> lock(m_keyLock);
        m_acceptKeys = false;
    }
    // Taken before releaseAllHeldKeys for the same reason as in onAboutToQuit: afterwards every
    // buffer is zero.
    const bool held = isAnythingHeld();
    releaseAllHeldKeys();
    // Every playback thread this link started has ended before it returns
    // (they stop at once when asked): none reads the store after a close.
    waitForMacroThreads();
    if (m_mainHidInterFace) {
        // The worker writes the emptied reports before the handle goes: a
        // close drops what is still queued, and a key the host saw pressed
        // would stay pressed. Bounded, for a device that stopped taking
        // writes.
        if (held && m_mainHidInterFace->isHidOpen() && !m_mainHidInterFace->waitCommandsWritten(kReleaseWrittenMs))
            DDataManager::getInstance()->writeLog(
                lcDevice(), QStringLiteral("The released keys could not all be written before the device closed"));
        // Also when the worker ended itself (its device went): its
        // handshake stops and its thread has ended when this returns.
        m_mainHidInterFace->hidClose();
    }
}

void DDeviceKeyboardLink::setProfileReader(xmlInterface *xml, const char *profilePath)
{
    // The save connection is rewired only when the reader itself changes. Passing the same reader
    // again keeps the existing connection.
    if (m_xmlInterface != xml) {
        if (m_fileSavedConnection)
            disconnect(m_fileSavedConnection);
        m_fileSavedConnection = QMetaObject::Connection();
        // Direct: the new key functions are in use before the save returns.
        if (xml)
            m_fileSavedConnection = connect(xml, &xmlInterface::sigFileSaved, this,
                                            &DDeviceKeyboardLink::onProfileFileSaved, Qt::DirectConnection);
    }
    m_xmlInterface = xml;
    // A null path is stored as an empty byte array.
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    {
        std::lock_guard<std::mutex> lock(m_sourceLock);
        // The source fields are copied under m_sourceLock because onProfileFileSaved and
        // rebuildBindings may read them on the saving thread.
        m_sourceXml = xml;
        m_sourcePath = m_profilePath;
    }
    rebuildBindings();
}

void DDeviceKeyboardLink::setCurrentProfileIndex(int index)
{
    // Toggle and while-held macros of the old profile are stopped only when the index really
    // changes. The bindings are rebuilt in either case.
    if (index != m_currentProfileIndex)
        stopAllMacros();
    m_currentProfileIndex = index;
    {
        std::lock_guard<std::mutex> lock(m_sourceLock);
        m_sourceIndex = index;
    }
    rebuildBindings();
}

// May run on the thread that saved the file.
void DDeviceKeyboardLink::onProfileFileSaved(const QByteArray &path)
{
    {
        std::lock_guard<std::mutex> lock(m_sourceLock);
        // Saves of any other file are ignored. The path is compared under the lock because
        // setProfileReader may change it at the same time.
        if (path != m_sourcePath)
            return;
    }
    rebuildBindings();
}

void DDeviceKeyboardLink::rebuildBindings()
{
    // One reading at a time, so that the last snapshot swapped in is read
    // after the last change.
    std::lock_guard<std::mutex> rebuild(m_rebuildLock);
    // The source is copied under m_sourceLock and read outside it, so a saving thread's path check
    // is not held up by the file read.
    xmlInterface *xml;
    QByteArray path;
    int index;
    {
        std::lock_guard<std::mutex> lock(m_sourceLock);
        xml = m_sourceXml;
        path = m_sourcePath;
        index = m_sourceIndex;
    }
    // Readers that already hold the previous snapshot keep it alive through their shared_ptr until
    // their report is done.
    std::atomic_store(&m_bindings, keyBindingSnapshot::read(xml, path, index));
}

std::shared_ptr<const keyBindingSnapshot> DDeviceKeyboardLink::bindings() const
{
    // Each report or action loads the snapshot once and uses it throughout, so a rebuild in
    // between cannot mix two profiles in one report.
    return std::atomic_load(&m_bindings);
}

void DDeviceKeyboardLink::setOnboardMode(int mode)
{
    // Only a change into mode 1 releases anything. Leaving mode 1 or setting the same mode again
    // only stores the value.
    if (mode != m_onboardMode.load() && mode == 1) {
        // The on-board mode takes over with nothing held by the PC mode.
        stopAllMacros();
        // Once- and count-mode threads are not in m_macroThreads, so every registered thread is
        // asked to stop as well. None is waited for here.
        for (playMacroThread *t : qAsConst(m_allMacroThreads))
            t->requestStop();
        bool sniper = false;
        {
            std::lock_guard<std::mutex> lock(m_keyLock);
            // The mode is stored inside the same lock as the release, so the next report parsed
            // sees both the new mode and the emptied state.
            m_onboardMode = mode;
            sniper = releaseAllLocked();
        }
        m_closedOwnWindow.clear();
        if (sniper)
            emit sigMouseActivatesSniperKey(false);
        return;
    }
    m_onboardMode = mode;
}

void DDeviceKeyboardLink::setLightDealMain(lightDealMain *engine)
{
    m_lightDealMain = engine;
    // The atomic flag lets reactToKey decide on the reader thread without reading the engine
    // pointer. keyReaction checks the pointer again on the GUI thread.
    m_hasLightDealMain = engine != nullptr;
}

void DDeviceKeyboardLink::setMouseLightDealMain(mouseLightDealMain *engine)
{
    m_mouseLightDealMain = engine;
    m_hasMouseLightDealMain = engine != nullptr;
}

void DDeviceKeyboardLink::setKeyMatrixMap(const QMap<int, keyMatrixInfo> &map)
{
    // Read by keyReaction on the GUI thread to turn a usage into a row and column.
    m_keyMatrixMap = map;
}

// ---- state ----------------------------------------------------------------------

QByteArray DDeviceKeyboardLink::sixKeyBuffer() const
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    // Copies of the report buffers taken under the key lock: 8 bytes of six-key report, 3
    // multimedia bytes, and the button and wheel bytes.
    return QByteArray(reinterpret_cast<const char *>(m_sixKeyBuf), 8);
}

QByteArray DDeviceKeyboardLink::multimediaBuffer() const
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    return QByteArray(reinterpret_cast<const char *>(m_multimediaBuf), 3);
}

QByteArray DDeviceKeyboardLink::mouseSendBuffer() const
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    return QByteArray(reinterpret_cast<const char *>(m_mouseSendBuf), 2);
}

int DDeviceKeyboardLink::temporaryMask(int kind) const
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    // Kind 0 is the mouse button bits taken out of the echoed mouse report. Kinds 1..3 are the
    // media, browser and tools bits taken out of the keyboard's own multimedia bytes. Any other
    // kind gives 0.
    switch (kind) {
    case 0: return m_temporaryNum;
    case 1: return m_mediaTemporaryNum;
    case 2: return m_browserTemporaryNum;
    case 3: return m_toolsTemporaryNum;
    default: return 0;
    }
}

int DDeviceKeyboardLink::heldKeyCount() const
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    return m_heldActions.size();
}

bool DDeviceKeyboardLink::isMouseEmulationActive() const
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    return m_mouseEmulationActive;
}

bool DDeviceKeyboardLink::isWinKeyOptionsActive() const
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    return m_winKeyOptionsActive;
}

int DDeviceKeyboardLink::runningMacroCount() const
{
    // A thread asked to stop counts until its run has ended: it may still be
    // reading the store.
    int n = 0;
    for (playMacroThread *t : m_allMacroThreads)
        if (t->isRunning())
            ++n;
    return n;
}

void DDeviceKeyboardLink::waitForMacroThreads()
{
    // The threads stay in m_allMacroThreads. onThreadFinished removes and deletes each one when
    // its finished signal arrives.
    for (playMacroThread *t : qAsConst(m_allMacroThreads)) {
        t->requestStop();
        t->wait();
    }
}

// ---- slots of the worker ----------------------------------------------------------

void DDeviceKeyboardLink::onOpenHidSuccessful()
{
    qCDebug(lcDevice).noquote() << "USB serial port [Open] successful:" << QString::fromUtf8(m_hidInfo.hidName);
}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo)
{
    DDataManager::getInstance()->writeLog(lcDevice(), errorInfo);
    emit sigHidWriteErrorInfo(errorInfo);
}

void DDeviceKeyboardLink::onHidDeviceDisconnected(QString hidPath)
{
    // One report per opening: the flag is cleared again only by openHidDevice.
    if (m_disconnectTold)
        return;
    m_disconnectTold = true;
    DDataManager::getInstance()->writeLog(
        lcDevice(), QStringLiteral("Hid device disconnected, its link is closed; hidPath:") + hidPath);
    // The link is closed before the signal goes out, so its receivers find no key held and no
    // macro running.
    closeHidDevice();
    emit sigDeviceDisconnected(hidPath);
}

void DDeviceKeyboardLink::onHidDataArrived(const QByteArray &data, int length, int threadIndex)
{
    Q_UNUSED(length)
    Q_UNUSED(threadIndex)
    if (data.size() < hidReportData::size)
        return;
    const auto *report = reinterpret_cast<const unsigned char *>(data.constData());
    if (m_hidInfo.type == deviceKind::mouse)
        parseMouseReport(report);
    else
        parseKeyboardReport(report);
}

bool DDeviceKeyboardLink::handleInputReport(const unsigned char *data, int length)
{
    // Both the command byte at data[1] and the link type decide the answer. A false return tells
    // the reader thread that the report was not taken here.
    if (length < 2)
        return false;
    const int command = data[1];
    if (isKeyboard()) {
        if (command != HID_CMD_HANDSHAKE && command != HID_CMD_KEY_REPORT && command != HID_CMD_FULL_KEY
            && command != HID_CMD_MULTIMEDIA)
            return false;
        parseKeyboardReport(data);
        return true;
    }
    if (command != HID_CMD_MOUSE_STATE)
        return false;
    parseMouseReport(data);
    return true;
}

void DDeviceKeyboardLink::onHidSNDataArrived(void *handle, const QByteArray &data, QString strHidName)
{
    Q_UNUSED(handle)
    Q_UNUSED(strHidName)
    if (data.size() < hidReportData::size)
        return;
    // When the device already holds a serial number, it is kept as read and nothing is written.
    const std::string read = hidReport::serialNumber(reinterpret_cast<const unsigned char *>(data.constData()));
    if (hidReport::serialNumberPresent(read)) {
        m_hidSN = QString::fromLatin1(read.c_str());
    } else {
        // A preset that could not stand as a serial number is replaced by a new one.
        const QString preset = hidReport::serialNumberPresent(m_presetSN.toStdString()) ? m_presetSN : QString();
        // An empty preset makes send0x16Cmd write a new serial number. An empty reply means the
        // report could not be queued.
        const QString written = m_hidCmdSend ? m_hidCmdSend->send0x16Cmd(preset) : QString();
        if (!hidReport::serialNumberPresent(written.toStdString())) {
            DDataManager::getInstance()->writeLog(
                lcDevice(), QStringLiteral("Device SN could not be written: the device stays not ready"));
            m_hidSN.clear();
            // With no serial number, the light-mode inquiry below is never sent, so the link never
            // becomes ready.
            updateReadiness();
            return;
        }
        m_hidSN = written;
    }
    if (m_mainHidInterFace)
        m_mainHidInterFace->setDeviceSN(m_hidSN);
    if (m_hidCmdSend) {
        // This is the first step of the readiness chain: the reply goes to handleLightModeReply,
        // which sets m_keyListsReceived.
        if (isKeyboard())
            m_hidCmdSend->send0x0ACmd();
        else
            m_hidCmdSend->send0x43Cmd();
    }
    updateReadiness();
}

void DDeviceKeyboardLink::updateReadiness()
{
    // Ready needs both the light-mode lists and a serial number. The signal is emitted on every
    // call, also when nothing changed.
    m_deviceInfoReady = m_keyListsReceived && !m_hidSN.isEmpty();
    emit sigReadinessChanged();
}

void DDeviceKeyboardLink::handleLightModeReply(const unsigned char *data)
{
    auto toInfo = [](const hidLightModeList &l) {
        lightModeListInfo info;
        for (int m : l.modes)
            info.lightTypeList.append(m);
        info.speedMax = l.speedMax;
        info.brightnessMax = l.brightnessMax;
        return info;
    };
    const QString name = QString::fromUtf8(m_hidInfo.hidName);
    // Keyboards answer in two steps: the key light list triggers the 0x02 inquiry, and only the
    // side light list completes the lists. A mouse answers with one report that carries three
    // lists.
    switch (data[1]) {
    case HID_CMD_LIGHT_MODE_LIST:
        m_keyboardLightModes = toInfo(hidReport::lightModeList(data));
        qCDebug(lcDevice, "Key light modes of %s: %d, speed max %d, brightness max %d", qUtf8Printable(name),
                int(m_keyboardLightModes.lightTypeList.size()), m_keyboardLightModes.speedMax,
                m_keyboardLightModes.brightnessMax);
        if (m_hidCmdSend)
            m_hidCmdSend->send0x02Cmd();
        break;
    case HID_CMD_SIDE_LIGHT_MODE_LIST:
        m_sideLightModes = toInfo(hidReport::lightModeList(data));
        qCDebug(lcDevice, "Side light modes of %s: %d, speed max %d, brightness max %d", qUtf8Printable(name),
                int(m_sideLightModes.lightTypeList.size()), m_sideLightModes.speedMax, m_sideLightModes.brightnessMax);
        m_keyListsReceived = true;
        // Key-reactive lighting stays off until the lists are in. reactToKey and keyReaction both
        // check this flag.
        m_lightReactionEnabled = true;
        updateReadiness();
        break;
    case HID_CMD_MOUSE_LIGHT_MODE_LISTS: {
        const auto lists = hidReport::mouseLightModeLists(data);
        m_mouseAroundLightModes = toInfo(lists[0]);
        m_mouseScrollLightModes = toInfo(lists[1]);
        m_mouseLogoLightModes = toInfo(lists[2]);
        qCDebug(lcDevice, "Mouse light modes of %s: ring %d, scroll %d, logo %d", qUtf8Printable(name),
                int(m_mouseAroundLightModes.lightTypeList.size()), int(m_mouseScrollLightModes.lightTypeList.size()),
                int(m_mouseLogoLightModes.lightTypeList.size()));
        m_keyListsReceived = true;
        m_lightReactionEnabled = true;
        updateReadiness();
        break;
    }
    default:
        break;
    }
}

// ---- the work the key path leaves to the GUI thread ----------------------------

void DDeviceKeyboardLink::finishWork(ownerWork work)
{
    // With no steps, nothing is queued.
    if (work.steps.empty())
        return;
    // All steps of one report run in one call, in the order they were pushed. For example, a text
    // press's paste runs before the answering report that follows it.
    auto run = [steps = std::move(work.steps)]() {
        for (const std::function<void()> &step : steps)
            step();
    };
    // On the owner thread the steps run here, after the key lock has been left. From the reader
    // thread they are queued as one call to this object.
    if (onOwnerThread())
        run();
    else
        QMetaObject::invokeMethod(this, std::move(run), Qt::QueuedConnection);
}

std::function<void()> DDeviceKeyboardLink::keyStateStep(std::function<void()> change)
{
    // Read without taking the lock: the caller already holds m_keyLock. Taking it here would
    // deadlock.
    const quint64 epoch = m_releaseEpoch;   // the caller holds m_keyLock
    // The change runs under the key lock, and only if no release of every key came in between. If
    // one did, the step does nothing.
    return [this, epoch, change = std::move(change)]() {
        std::lock_guard<std::mutex> lock(m_keyLock);
        if (epoch == m_releaseEpoch)
            change();
    };
}

bool DDeviceKeyboardLink::sameEpoch(quint64 epoch) const
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    return epoch == m_releaseEpoch;
}

// Needs m_keyLock: a report change the GUI thread makes goes there as a step
// too, after the steps before it.
void DDeviceKeyboardLink::sendOrFollow(ownerWork *work, void (DDeviceKeyboardLink::*send)())
{
    if (work->answerFollows)
        work->steps.push_back(keyStateStep([this, send]() { (this->*send)(); }));
    else
        (this->*send)();
}

// ---- keyboard reports ---------------------------------------------------------------

void DDeviceKeyboardLink::parseKeyboardReport(const unsigned char *data)
{
    const int command = data[1];
    // Key-path reports update the held-key state under one lock. Everything else is a reply to an
    // inquiry or an on-board notice.
    const bool keyPath = command == HID_CMD_HANDSHAKE || command == HID_CMD_KEY_REPORT || command == HID_CMD_FULL_KEY
                         || command == HID_CMD_MULTIMEDIA;
    if (keyPath) {
        // One profile for the whole report, as it is now.
        const std::shared_ptr<const keyBindingSnapshot> profile = bindings();
        ownerWork work;
        {
            std::lock_guard<std::mutex> lock(m_keyLock);
            // After closeHidDevice clears m_acceptKeys, reports are dropped, so the emptied state
            // sent by the release stays the last one the device sees.
            if (m_acceptKeys)
                parseKeyboardLocked(data, *profile, &work);
        }
        finishWork(std::move(work));
        return;
    }
    // In on-board mode, only the on-board macro, keymap and reset replies pass. Light-mode replies
    // are dropped too.
    if (m_onboardMode.load() == 1 && command != HID_CMD_ONBOARD_MACRO && command != HID_CMD_ONBOARD_KEYMAP
        && command != HID_CMD_RESET)
        return;
    switch (command) {
    case HID_CMD_LIGHT_MODE_LIST:
    case HID_CMD_SIDE_LIGHT_MODE_LIST:
        handleLightModeReply(data);
        break;
    case HID_CMD_WRITE_SERIAL_NUMBER:
        qCDebug(lcDevice, "Serial number written (0x16)");
        break;
    case HID_CMD_ONBOARD_MACRO:
        emit sigRuningOnboard0x19Cmd();
        break;
    case HID_CMD_ONBOARD_KEYMAP:
        emit sigRuningOnboard0x18Cmd();
        break;
    case HID_CMD_RESET:
        emit sigOnboardFactoryResetAcknowledged();
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::parseKeyboardLocked(const unsigned char *data, const keyBindingSnapshot &profile,
                                              ownerWork *work)
{
    const int command = data[1];
    const bool onboard = m_onboardMode.load() == 1;
    // In on-board mode, only key reports go on: they keep m_lastKeyState current and drive key
    // lighting. runKeyActionForBit returns after reactToKey and no answer is sent.
    if (onboard && command != HID_CMD_KEY_REPORT)
        return;
    switch (command) {
    case HID_CMD_HANDSHAKE: {
        bool changes = false;
        const bool filter = hidReport::handshakeReplyFilter(data, &changes);
        // The filter state changes only when the reply says it does.
        if (changes)
            m_winKeyOptionsActive = filter;
        break;
    }
    case HID_CMD_KEY_REPORT: {
        // now holds 8 bytes: byte 0 is the modifier bits, byte 1 is not compared, and bytes 2..7
        // are up to six usages.
        const uchar *now = data + 6;
        // Error usages (roll-over and the like) say the key state is unknown:
        // such a report changes nothing.
        bool errorState = false;
        for (int i = 2; i < 8; ++i)
            if (now[i] >= 1 && now[i] <= 3)
                errorState = true;
        if (errorState) {
            qCDebug(lcDevice, "Roll-over key report ignored");
        } else {
            const uchar *old = m_lastKeyState;
            auto occurs = [](const uchar *state, uchar usage) {
                for (int i = 2; i < 8; ++i)
                    if (state[i] == usage)
                        return true;
                return false;
            };
            // Order: new modifiers, new usages, dropped modifiers, dropped usages. For example,
            // old {bit 0, usage 4} and new {bit 1, usages 4 and 5} press 225 and 5, then release
            // 224.
            for (int bit = 0; bit < 8; ++bit)
                if ((now[0] & (1 << bit)) && !(old[0] & (1 << bit)))
                    runKeyActionForBit(HID_CMD_KEY_REPORT, -1, kModifierFirst + bit, 0, 1, profile, work);
            for (int i = 2; i < 8; ++i)
                if (now[i] && !occurs(old, now[i]))
                    runKeyActionForBit(HID_CMD_KEY_REPORT, -1, now[i], 0, 1, profile, work);
            for (int bit = 0; bit < 8; ++bit)
                if (!(now[0] & (1 << bit)) && (old[0] & (1 << bit)))
                    runKeyActionForBit(HID_CMD_KEY_REPORT, -1, kModifierFirst + bit, 0, 0, profile, work);
            for (int i = 2; i < 8; ++i)
                if (old[i] && !occurs(now, old[i]))
                    runKeyActionForBit(HID_CMD_KEY_REPORT, -1, old[i], 0, 0, profile, work);
            // Saved with byte 1 cleared, so the next report is compared only on modifiers and
            // usages.
            std::memcpy(m_lastKeyState, now, 8);
            m_lastKeyState[1] = 0;
        }
        if (onboard)
            break;
        // A 0x04 report always answers a 0x04 report; when a key function
        // of the GUI thread came with it, the answer follows that function.
        if (work->answerFollows) {
            const std::shared_ptr<const keyBindingSnapshot> kept = bindings();
            work->steps.push_back(keyStateStep([this, kept]() { sendAnsweringKeyReport(*kept); }));
        } else {
            sendAnsweringKeyReport(profile);
        }
        break;
    }
    case HID_CMD_FULL_KEY:
        // Full-key reports are echoed unchanged through the 0x05 command.
        if (m_hidCmdSend)
            m_hidCmdSend->send0x05Cmd(data);
        break;
    case HID_CMD_MULTIMEDIA: {
        // Kinds 1..3 are media, browser and tools, at data[6], data[7] and data[8]. For example,
        // bit 2 of the browser byte is kind 2, code m_browserCodes[2] = 4 and bit value 4.
        uchar *last[3] = {&m_lastMediaByte, &m_lastBrowserByte, &m_lastToolsByte};
        const QList<int> *codes[3] = {&m_mediaCodes, &m_browserCodes, &m_toolsCodes};
        for (int k = 0; k < 3; ++k) {
            const uchar now = data[6 + k];
            const uchar before = *last[k];
            if (now != before) {
                for (int bit = 0; bit < 8; ++bit)
                    if ((now & (1 << bit)) && !(before & (1 << bit)))
                        runKeyActionForBit(HID_CMD_MULTIMEDIA, k + 1, codes[k]->at(bit), 1 << bit, 1, profile, work);
                for (int bit = 0; bit < 8; ++bit)
                    if (!(now & (1 << bit)) && (before & (1 << bit)))
                        runKeyActionForBit(HID_CMD_MULTIMEDIA, k + 1, codes[k]->at(bit), 1 << bit, 0, profile, work);
            }
            *last[k] = now;
        }
        // Sent after every multimedia report, also when no bit changed.
        sendOrFollow(work, &DDeviceKeyboardLink::sendMultimedia);
        qCDebug(lcDevice, "Multimedia bits taken out: media %d, browser %d, tools %d", int(m_mediaTemporaryNum),
                int(m_browserTemporaryNum), int(m_toolsTemporaryNum));
        break;
    }
    default:
        break;
    }
}

void DDeviceKeyboardLink::sendAnsweringKeyReport(const keyBindingSnapshot &profile)
{
    uchar keys[8];
    // Filtered on a copy: m_sixKeyBuf keeps the keys, and only this answer loses them.
    std::memcpy(keys, m_sixKeyBuf, 8);
    if (m_winKeyOptionsActive)
        applyWinKeyFilter(keys, profile);
    if (m_hidCmdSend)
        m_hidCmdSend->send0x04Cmd(keys);
}

// Removes every slot with the usage and shifts the rest left. The index is stepped back so the
// shifted slot is checked again. For example, usages {0x2B, 0x2B, 5, 0, 0, 0} become {5, 0, 0, 0,
// 0, 0}.
void DDeviceKeyboardLink::removeUsage(uchar *keys, int usage)
{
    for (int i = 2; i < 8; ++i) {
        if (keys[i] == usage) {
            std::memmove(keys + i, keys + i + 1, size_t(7 - i));
            keys[7] = 0;
            --i;
        }
    }
}

void DDeviceKeyboardLink::applyWinKeyFilter(uchar *keys, const keyBindingSnapshot &profile) const
{
    // Bits 3 and 7 are usages 227 and 231. With either one set, only feature 4 applies, and the
    // usages stay as they are.
    const uchar gui = (1 << 3) | (1 << 7);
    if (keys[0] & gui) {
        if (profile.feature(4))
            keys[0] &= uchar(~gui);
        return;
    }
    // The alt bits are 2 and 6, the shift bits 1 and 5. Features 1 and 3 both remove Tab, and
    // feature 2 removes F4.
    const bool alt = keys[0] & ((1 << 2) | (1 << 6));
    const bool shift = keys[0] & ((1 << 1) | (1 << 5));
    if (alt && profile.feature(1))
        removeUsage(keys, kUsageTab);
    if (alt && profile.feature(2))
        removeUsage(keys, kUsageF4);
    if (shift && profile.feature(3))
        removeUsage(keys, kUsageTab);
}

// ---- mouse reports ----------------------------------------------------------------------

void DDeviceKeyboardLink::parseMouseReport(const unsigned char *data)
{
    const int command = data[1];
    if (command == HID_CMD_MOUSE_LIGHT_MODE_LISTS) {
        handleLightModeReply(data);
        return;
    }
    // This command only raises a signal; it changes no key state.
    if (command == HID_CMD_MOUSE_BUTTONS) {
        emit sigRuningMouse0x47Cmd();
        return;
    }
    if (command != HID_CMD_MOUSE_STATE)
        return;
    // Only mouse-state reports reach the key path, with one snapshot for the whole report.
    const std::shared_ptr<const keyBindingSnapshot> profile = bindings();
    ownerWork work;
    {
        std::lock_guard<std::mutex> lock(m_keyLock);
        if (m_acceptKeys)
            parseMouseLocked(data, *profile, &work);
    }
    finishWork(std::move(work));
}

void DDeviceKeyboardLink::parseMouseLocked(const unsigned char *data, const keyBindingSnapshot &profile,
                                           ownerWork *work)
{
    uchar out[hidReportData::size];
    std::memcpy(out, data, sizeof out);
    // The low six bits of byte 6 are the buttons, and byte 11 is the wheel. The mouse link keeps
    // its last buttons in m_lastKeyState[0].
    const uchar buttons = data[6] & 0x3F;
    const uchar wheelByte = data[11];
    uchar &last = m_lastKeyState[0];
    if (buttons != 0) {
        // Edges only. For example, last 0x01 and now 0x05 press bit 2, which is
        // m_mouseButtonBits[2], MOUSE_BUTTON_MIDDLE.
        if (buttons != last) {
            for (int bit = 0; bit < 6; ++bit)
                if ((buttons & (1 << bit)) && !(last & (1 << bit))) {
                    qCDebug(lcDevice, "Mouse button pressed: %d", int(m_mouseButtonBits[bit]));
                    runMouseKeyActionLocked(m_mouseButtonBits[bit], 1, profile, work);
                }
            for (int bit = 0; bit < 6; ++bit)
                if (!(buttons & (1 << bit)) && (last & (1 << bit))) {
                    qCDebug(lcDevice, "Mouse button released: %d", int(m_mouseButtonBits[bit]));
                    runMouseKeyActionLocked(m_mouseButtonBits[bit], 0, profile, work);
                }
        }
        last = buttons;
        qCDebug(lcDevice, "Mouse button bits taken out: %d", int(m_temporaryNum));
        // The bits of buttons bound to a function are taken out of the echoed report. Unbound
        // buttons pass through.
        out[6] = uchar(data[6] & ~m_temporaryNum);
        // While an emulated mouse function is held, the echo carries the emulated buttons and
        // wheel instead.
        if (m_mouseEmulationActive) {
            out[6] = m_mouseSendBuf[0];
            out[11] = m_mouseSendBuf[1];
        }
    } else if (wheelByte != 0) {
        qCDebug(lcDevice, "Mouse wheel %s", wheelByte == 1 ? "up" : "down");
    } else {
        if (last != 0) {
            qCDebug(lcDevice, "Mouse buttons all released (last %d)", int(last));
            // Every button still remembered is released, because the report has no button bit
            // left.
            const uchar held = last;
            last = 0;
            for (int bit = 0; bit < 6; ++bit)
                if (held & (1 << bit))
                    runMouseKeyActionLocked(m_mouseButtonBits[bit], 0, profile, work);
        }
    }
    // Every mouse-state report taken here is echoed, changed or not.
    if (m_mainHidInterFace)
        m_mainHidInterFace->hidWriteData(out, hidReportData::size);
}

// ---- the key-action executor ----------------------------------------------------------

int DDeviceKeyboardLink::heldKeyId(int kind, int code, int bitValue)
{
    // Keys by usage; multimedia events by kind and bit (two bits share a code);
    // mouse buttons (kind 0) by their code.
    if (kind == -1)
        return code & 0xFFFF;
    // The three id spaces stay apart. For example, browser bit 2 gives (3 << 16) | 4 = 196612,
    // mouse code c gives (1 << 16) | c, and a keyboard usage stays below 65536.
    return (kind + 1) << 16 | ((kind == 0 ? code : bitValue) & 0xFFFF);
}

// Key-reactive lighting, decided from what the reader may read; the engine
// itself is reached on the GUI thread.
void DDeviceKeyboardLink::reactToKey(int code, int pressed, ownerWork *work)
{
    // Decided on the reader thread from atomics only. The step then checks again on the GUI
    // thread, since the mode may change before it runs.
    if (!m_hasLightDealMain.load() || !m_lightReactionEnabled.load())
        return;
    const int mode = m_keyLightMode.load();
    const bool reactive = mode == 6 || mode == 7 || mode == 8 || mode == 11 || mode == 12 || mode == 16;
    // Presses react in each reactive mode; releases react only in mode 12.
    if ((pressed == 1 && reactive) || (pressed == 0 && mode == 12))
        work->steps.push_back([this, code, pressed]() { keyReaction(code, pressed); });
}

void DDeviceKeyboardLink::keyReaction(int code, int pressed)
{
    if (!m_lightDealMain || !m_lightReactionEnabled)
        return;
    const int mode = m_keyLightMode;
    const bool reactive = mode == 6 || mode == 7 || mode == 8 || mode == 11 || mode == 12 || mode == 16;
    if (pressed == 1 && reactive) {
        const auto place = m_keyMatrixMap.constFind(code);
        // A usage missing from the matrix map gets no reaction.
        if (place == m_keyMatrixMap.constEnd())
            return;
        // Mode 12 triggers at row 0, column 0 on both press and release. The other modes trigger
        // at the key's own place.
        if (mode == 12)
            m_lightDealMain->triggerKeyReaction(0, 0);
        else
            m_lightDealMain->triggerKeyReaction(place->row, place->column);
    } else if (pressed == 0 && mode == 12) {
        m_lightDealMain->triggerKeyReaction(0, 0);
    }
}

void DDeviceKeyboardLink::runKeyAction(int command, int kind, int code, int pressed)
{
    int bitValue = 0;
    if (command == HID_CMD_MULTIMEDIA) {
        // A code not found in the kind's list gives bit value 0. Two bits with the same code
        // resolve to the lower bit.
        const QList<int> *codes = kind == 1 ? &m_mediaCodes : kind == 2 ? &m_browserCodes : &m_toolsCodes;
        const int pos = codes->indexOf(code);
        bitValue = pos >= 0 ? (1 << pos) : 0;
    }
    const std::shared_ptr<const keyBindingSnapshot> profile = bindings();
    ownerWork work;
    {
        std::lock_guard<std::mutex> lock(m_keyLock);
        runKeyActionForBit(command, kind, code, bitValue, pressed, *profile, &work);
    }
    finishWork(std::move(work));
}

void DDeviceKeyboardLink::runKeyActionForBit(int command, int kind, int code, int bitValue, int pressed,
                                             const keyBindingSnapshot &profile, ownerWork *work)
{
    // Lighting reacts before the on-board check, so key lighting still follows key reports in
    // on-board mode.
    reactToKey(code, pressed, work);
    if (m_onboardMode.load() == 1)
        return;
    const bool media = command == HID_CMD_MULTIMEDIA;
    if (media && (kind < 1 || kind > 3))
        return;
    // Only multimedia events have a mask: the bits taken out of the keyboard's own byte of that
    // kind.
    int *mask = !media ? nullptr : kind == 1 ? &m_mediaTemporaryNum : kind == 2 ? &m_browserTemporaryNum : &m_toolsTemporaryNum;
    const int id = heldKeyId(media ? kind : -1, code, bitValue);
    if (pressed) {
        // A second press of a key already held is ignored, so a function is never pressed twice.
        if (m_heldActions.contains(id))
            return;
        const keyBinding b = profile.find(code);
        heldAction a;
        // An unbound keyboard usage goes into the six-key buffer as it is. An unbound multimedia
        // bit stays in the keyboard's own byte and leaves the mask alone.
        if (b.operateType == -1) {
            if (!media)
                putSixKeyLocked(code, 1);
        } else {
            a = performPress(b, profile, id, code, false, work);
        }
        a.operateType = b.operateType;
        a.kind = media ? kind : -1;
        if (media && b.operateType != -1) {
            a.bitValue = bitValue;
            *mask |= bitValue;
            sendOrFollow(work, &DDeviceKeyboardLink::sendSixKey);
        }
        // Also unbound keys get an entry with operateType -1, so their release finds it.
        m_heldActions.insert(id, a);
    } else {
        auto it = m_heldActions.find(id);
        // No entry means the press came before a release of every key. The keyboard usage is still
        // taken out of the buffer.
        if (it == m_heldActions.end()) {
            if (!media)
                putSixKeyLocked(code, 0);
            return;
        }
        // The release works from the stored action, not the profile, so a profile change while the
        // key is down still releases what was pressed.
        const heldAction a = it.value();
        m_heldActions.erase(it);
        if (a.operateType == -1) {
            if (!media)
                putSixKeyLocked(code, 0);
        } else {
            performRelease(a, id, code, false, work);
        }
        if (media && a.operateType != -1) {
            *mask &= ~a.bitValue;
            sendOrFollow(work, &DDeviceKeyboardLink::sendSixKey);
        }
    }
}

void DDeviceKeyboardLink::reactToMouseButton(int code, int pressed, ownerWork *work)
{
    if (!m_hasMouseLightDealMain.load())
        return;
    // Mode 8 of the ring reacts to any button edge. The counting modes react only to a press of
    // the DPI button.
    const bool ring = m_mouseAroundLightMode.load() == 8;
    const bool counts = (m_mouseAroundLightMode.load() == 7 || m_mouseScrollLightMode.load() == 3
                         || m_mouseLogoLightMode.load() == 3)
                        && code == kMouseDpiButton && pressed == 1;
    if (ring || counts)
        work->steps.push_back([this, code, pressed]() { mouseLighting(code, pressed); });
}

void DDeviceKeyboardLink::mouseLighting(int code, int pressed)
{
    if (!m_mouseLightDealMain)
        return;
    // Checked again on the GUI thread: the modes may have changed since the step was made.
    if (m_mouseAroundLightMode == 8)
        m_mouseLightDealMain->triggerKeyReaction();
    if ((m_mouseAroundLightMode == 7 || m_mouseScrollLightMode == 3 || m_mouseLogoLightMode == 3)
        && code == kMouseDpiButton && pressed == 1)
        m_mouseLightDealMain->countMouseKeyPress();
}

void DDeviceKeyboardLink::runMouseKeyAction(int code, int pressed)
{
    const std::shared_ptr<const keyBindingSnapshot> profile = bindings();
    ownerWork work;
    {
        std::lock_guard<std::mutex> lock(m_keyLock);
        runMouseKeyActionLocked(code, pressed, *profile, &work);
    }
    finishWork(std::move(work));
}

void DDeviceKeyboardLink::runMouseKeyActionLocked(int code, int pressed, const keyBindingSnapshot &profile,
                                                  ownerWork *work)
{
    reactToMouseButton(code, pressed, work);
    // Mouse buttons use kind 0, so their ids never meet keyboard usages or multimedia bits.
    const int id = heldKeyId(0, code, 0);
    if (pressed) {
        if (m_heldActions.contains(id))
            return;
        const keyBinding b = profile.find(code);
        // The DPI button raises its signal only when it is unbound, through a step on the GUI
        // thread.
        if (code == kMouseDpiButton && b.operateType == -1) {
            qCDebug(lcDevice, "DPI button pressed");
            work->steps.push_back([this]() { emit sigMouseTriggeredDPIkey(); });
        }
        heldAction a;
        if (b.operateType != -1) {
            // The code is used as its own bit in byte 6, so parseMouseLocked clears it from the
            // echo while the function is held.
            m_temporaryNum |= code & 0x3F;
            a = performPress(b, profile, id, code, true, work);
            // Set after performPress, whose returned action would otherwise overwrite it.
            a.bitValue = code & 0x3F;
        }
        a.operateType = b.operateType;
        a.kind = 0;
        m_heldActions.insert(id, a);
    } else {
        auto it = m_heldActions.find(id);
        if (it == m_heldActions.end())
            return;
        const heldAction a = it.value();
        m_heldActions.erase(it);
        if (a.operateType != -1) {
            // The bit is cleared before the release, so the next echo carries the device's own
            // state for that button again.
            m_temporaryNum &= ~a.bitValue;
            performRelease(a, id, code, true, work);
        }
    }
}

// The press of a bound key. Functions of the GUI thread become steps of the
// work; the clipboard's text and the close-window shortcut change the key
// report there, so the report's answer then follows them.
DDeviceKeyboardLink::heldAction DDeviceKeyboardLink::performPress(const keyBinding &b,
                                                                  const keyBindingSnapshot &profile, int id,
                                                                  int code, bool mouseButton, ownerWork *work)
{
    heldAction a;
    // The numeric start of the binding value: a usage, a function number or a macro number,
    // depending on the type.
    const int number = leadingNumber(b.value);
    // Read under the key lock. Steps made here check it again when they run.
    const quint64 epoch = m_releaseEpoch;
    switch (b.operateType) {
    case KEY_OPERATE_REMAP:
        a.number = number;
        putSixKeyLocked(number, 1);
        // Keyboard keys reach the host in the report's 0x04 answer. A mouse button gets no such
        // answer, so the buffer is sent here.
        if (mouseButton)
            sendSixKey();
        break;
    case KEY_OPERATE_MACRO: {
        // Mode, repeat count and macro number are kept so that the release reaches the same thread
        // in startMacro.
        a.number = b.mode;
        a.count = b.repeatNum;
        a.macroNumber = number;
        // Path and index come from the snapshot the key was looked up in, not from the link's
        // current fields.
        const QByteArray path = profile.profilePath();
        const int index = profile.profileIndex();
        const int mode = b.mode;
        const int count = b.repeatNum;
        work->steps.push_back([this, epoch, mode, count, number, code, path, index]() {
            if (sameEpoch(epoch))
                startMacro(mode, count, number, code, 1, path, index);
        });
        break;
    }
    case KEY_OPERATE_COMBINATION: {
        // The value is "modifiers,usage". For example, "5,4" gives bits 0 and 2 (usages 224 and
        // 226) plus usage 4. A value without exactly two parts stores zeros, and the press logs
        // and changes nothing.
        const QList<QByteArray> parts = b.value.split(',');
        a.modifiers = parts.size() == 2 ? leadingNumber(parts[0]) & 0xFF : 0;
        a.usage = parts.size() == 2 ? leadingNumber(parts[1]) : 0;
        sendKeyCombinationLocked(b.value, 1);
        if (mouseButton)
            sendSixKey();
        break;
    }
    case KEY_OPERATE_MULTIMEDIA:
        a.number = number;
        // Counted per bit and sent at once in a 0x06 report. No answer carries it.
        sendMultimediaKeyLocked(number, 1);
        break;
    case KEY_OPERATE_MOUSE:
        a.number = number;
        // A bound mouse button drives the emulated state echoed by parseMouseLocked. A keyboard
        // key sends its own 0x13 report.
        if (mouseButton) {
            emulateMouseKeyLocked(number, 1, work);
        } else {
            holdMouseTargetLocked(number, 1);
            sendMouse();
        }
        break;
    case KEY_OPERATE_TEXT: {
        // The text goes on the clipboard first (GUI thread); Ctrl+V goes with
        // the key only when a paste inserts that text.
        const QString text = QString::fromUtf8(b.value);
        work->steps.push_back([this, epoch, id, text, mouseButton]() {
            pasteTextForKey(id, text, mouseButton, epoch);
        });
        // The keyboard's 0x04 answer waits for the paste step, so it carries the held Ctrl+V.
        if (!mouseButton)
            work->answerFollows = true;
        break;
    }
    case KEY_OPERATE_SWITCH_PROFILE:
        // Profile switches and launches act on press only. performRelease has no case for them.
        work->steps.push_back([this, number]() { changeProfileByKey(number, 1); });
        break;
    case KEY_OPERATE_LAUNCH: {
        const QString path = QString::fromUtf8(b.value);
        work->steps.push_back([this, path]() { launchApplication(path, 1); });
        break;
    }
    case KEY_OPERATE_SHORTCUT:
        a.number = number;
        if (number == 0) {
            // Whether the program's own window is the active one is the GUI
            // thread's to tell.
            work->steps.push_back([this, epoch, id, mouseButton]() {
                if (!sameEpoch(epoch))
                    return;
                if (launcher::ownWindowActive()) {
                    // The id is remembered so that the key's release does not release a shortcut
                    // that was never pressed.
                    m_closedOwnWindow.insert(id);
                    qCDebug(lcDevice, "Close window: the active window is our own");
                    emit sigCloseWindowForThis();
                    return;
                }
                m_closedOwnWindow.remove(id);
                // The lock is taken only after the window check, which runs on the GUI thread
                // without it.
                std::lock_guard<std::mutex> lock(m_keyLock);
                runShortcutLocked(0, 1);
                if (mouseButton)
                    sendSixKey();
            });
            if (!mouseButton)
                work->answerFollows = true;
        } else {
            runShortcutLocked(number, 1);
            if (mouseButton)
                sendSixKey();
        }
        break;
    default:
        break;
    }
    return a;
}

void DDeviceKeyboardLink::performRelease(const heldAction &a, int id, int code, bool mouseButton, ownerWork *work)
{
    switch (a.operateType) {
    case KEY_OPERATE_REMAP:
        putSixKeyLocked(a.number, 0);
        if (mouseButton)
            sendSixKey();
        break;
    case KEY_OPERATE_MACRO: {
        const int mode = a.number;
        const int count = a.count;
        const int number = a.macroNumber;
        const quint64 epoch = m_releaseEpoch;
        // A release affects only while-held macros in startMacro. A release never starts a thread,
        // so no path is passed.
        work->steps.push_back([this, epoch, mode, count, number, code]() {
            if (sameEpoch(epoch))
                startMacro(mode, count, number, code, 0, QByteArray(), 0);
        });
        break;
    }
    case KEY_OPERATE_COMBINATION:
        // Releases exactly the modifiers and usage stored at press time. With zeros from an
        // unreadable value, putSixKeyLocked ignores usage 0.
        for (int bit = 0; bit < 8; ++bit)
            if (a.modifiers & (1 << bit))
                putSixKeyLocked(kModifierFirst + bit, 0);
        putSixKeyLocked(a.usage, 0);
        if (mouseButton)
            sendSixKey();
        break;
    case KEY_OPERATE_MULTIMEDIA:
        sendMultimediaKeyLocked(a.number, 0);
        break;
    case KEY_OPERATE_MOUSE:
        if (mouseButton) {
            emulateMouseKeyLocked(a.number, 0, work);
        } else {
            holdMouseTargetLocked(a.number, 0);
            sendMouse();
        }
        break;
    case KEY_OPERATE_TEXT:
        // After the press's paste, which the GUI thread made.
        work->steps.push_back(keyStateStep([this, id, mouseButton]() {
            if (!m_textPasteHeld.remove(id))
                return;   // no Ctrl+V went with the press
            putSixKeyLocked(kLeftControl, 0);
            putSixKeyLocked(kUsageV, 0);
            if (mouseButton)
                sendSixKey();
        }));
        if (!mouseButton)
            work->answerFollows = true;
        break;
    case KEY_OPERATE_SHORTCUT:
        if (a.number == 0) {
            // Ordered after the press step, which may have put the id in m_closedOwnWindow.
            work->steps.push_back(keyStateStep([this, id, mouseButton]() {
                // The key's press closed the window instead: nothing to release.
                if (m_closedOwnWindow.remove(id))
                    return;
                runShortcutLocked(0, 0);
                if (mouseButton)
                    sendSixKey();
            }));
            if (!mouseButton)
                work->answerFollows = true;
        } else {
            runShortcutLocked(a.number, 0);
            if (mouseButton)
                sendSixKey();
        }
        break;
    default:
        break;
    }
}

// ---- the function performers -------------------------------------------------------------

void DDeviceKeyboardLink::putSixKey(int usage, int pressed)
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    putSixKeyLocked(usage, pressed);
}

void DDeviceKeyboardLink::putSixKeyLocked(int usage, int pressed)
{
    // Modifiers are counted per bit, so two holders keep the bit until both release. For example,
    // Ctrl held by a remap and by a paste counts 2; one release leaves 1 and the bit set.
    if (usage >= kModifierFirst && usage <= kModifierLast) {
        const int bit = usage - kModifierFirst;
        if (pressed) {
            ++m_modifierHeld[bit];
            m_sixKeyBuf[0] |= uchar(1 << bit);
        } else {
            if (m_modifierHeld[bit] > 0)
                --m_modifierHeld[bit];
            if (m_modifierHeld[bit] == 0)
                m_sixKeyBuf[0] &= uchar(~(1 << bit));
        }
        return;
    }
    // Usages outside 1..255 change nothing.
    if (usage <= 0 || usage > 255)
        return;
    if (pressed) {
        // New usages fill slots from m_sixKeyCount up to 7. The release path resets the count to
        // 2, so up to six usages fit, and a seventh press is dropped.
        if (m_sixKeyCount < 8) {
            m_sixKeyBuf[m_sixKeyCount] = uchar(usage);
            ++m_sixKeyCount;
        }
        return;
    }
    // One press, one place: a release frees one place holding the usage.
    for (int i = 2; i < m_sixKeyCount; ++i) {
        if (m_sixKeyBuf[i] == usage) {
            std::memmove(m_sixKeyBuf + i, m_sixKeyBuf + i + 1, size_t(7 - i));
            m_sixKeyBuf[7] = 0;
            --m_sixKeyCount;
            break;
        }
    }
}

void DDeviceKeyboardLink::sendKeyCombination(QString value, int pressed)
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    // Changes the buffer only. The caller sends it.
    sendKeyCombinationLocked(value.toUtf8(), pressed);
}

void DDeviceKeyboardLink::sendKeyCombinationLocked(const QByteArray &value, int pressed)
{
    const QList<QByteArray> parts = value.split(',');
    // Without exactly one comma-separated pair, the value is logged and nothing is pressed.
    if (parts.size() != 2) {
        DDataManager::getInstance()->writeLog(
            lcDevice(), QStringLiteral("[Combination] unreadable value:") + QString::fromUtf8(value));
        return;
    }
    const int modifiers = leadingNumber(parts[0]) & 0xFF;
    const int usage = leadingNumber(parts[1]);
    for (int bit = 0; bit < 8; ++bit)
        if (modifiers & (1 << bit))
            putSixKeyLocked(kModifierFirst + bit, pressed);
    putSixKeyLocked(usage, pressed);
}

void DDeviceKeyboardLink::rebuildMultimediaBuf()
{
    for (int k = 0; k < 3; ++k) {
        uchar byte = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (m_multimediaHeld[k][bit] > 0)
                byte |= uchar(1 << bit);
        m_multimediaBuf[k] = byte;
    }
}

void DDeviceKeyboardLink::sendMultimedia()
{
    if (!m_hidCmdSend)
        return;
    // The keyboard's own bits that the program does not perform, with the
    // bits the program holds.
    const uchar bytes[3] = {uchar((m_lastMediaByte & ~m_mediaTemporaryNum) | m_multimediaBuf[0]),
                            uchar((m_lastBrowserByte & ~m_browserTemporaryNum) | m_multimediaBuf[1]),
                            uchar((m_lastToolsByte & ~m_toolsTemporaryNum) | m_multimediaBuf[2])};
    // For example, a keyboard media byte of 0x05 with mask 0x01 and held bits 0x10 sends (0x05 &
    // ~0x01) | 0x10 = 0x14.
    m_hidCmdSend->send0x06Cmd(bytes);
}

void DDeviceKeyboardLink::sendMultimediaKey(int function, int pressed)
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    sendMultimediaKeyLocked(function, pressed);
}

void DDeviceKeyboardLink::sendMultimediaKeyLocked(int function, int pressed)
{
    int byteIndex = 0;
    int bitValue = 0;
    if (multimediaTarget(function, &byteIndex, &bitValue)) {
        int bit = 0;
        // The bit value from multimediaTarget has exactly one bit set, so this loop ends at its
        // position.
        while ((1 << bit) != bitValue)
            ++bit;
        int &held = m_multimediaHeld[byteIndex][bit];
        // A release never takes the count below 0. An unknown function changes no count, but the
        // report is still sent.
        held = pressed ? held + 1 : qMax(0, held - 1);
        rebuildMultimediaBuf();
    }
    sendMultimedia();
}

void DDeviceKeyboardLink::changeButtonHold(int bits, int delta)
{
    for (int bit = 0; bit < 8; ++bit)
        if (bits & (1 << bit))
            m_mouseButtonHeld[bit] = qMax(0, m_mouseButtonHeld[bit] + delta);
}

void DDeviceKeyboardLink::rebuildMouseSendBuf()
{
    uchar buttons = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (m_mouseButtonHeld[bit] > 0)
            buttons |= uchar(1 << bit);
    m_mouseSendBuf[0] = buttons;
    // The summed wheel is clamped to -127..127 and stored as a byte, so -1 is sent as 0xFF.
    m_mouseSendBuf[1] = uchar(qBound(-127, m_mouseWheelHeld, 127));
}

void DDeviceKeyboardLink::sendMouse()
{
    if (m_hidCmdSend)
        m_hidCmdSend->send0x13Cmd(m_mouseSendBuf);
}

void DDeviceKeyboardLink::sendMouseKey(int function, int pressed)
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    holdMouseTargetLocked(function, pressed);
    sendMouse();
}

void DDeviceKeyboardLink::holdMouseTarget(int function, int pressed)
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    holdMouseTargetLocked(function, pressed);
}

void DDeviceKeyboardLink::holdMouseTargetLocked(int function, int pressed)
{
    int button = 0;
    int wheelStep = 0;
    if (mouseTarget(function, &button, &wheelStep)) {
        changeButtonHold(button, pressed ? 1 : -1);
        // The press of function 4 adds -1 and its release adds 1, so a press and release always
        // bring the wheel back to where it was.
        if (wheelStep)
            m_mouseWheelHeld += pressed ? wheelStep : -wheelStep;
        rebuildMouseSendBuf();
    }
}

void DDeviceKeyboardLink::emulateMouseKey(int function, int pressed)
{
    ownerWork work;
    {
        std::lock_guard<std::mutex> lock(m_keyLock);
        emulateMouseKeyLocked(function, pressed, &work);
    }
    finishWork(std::move(work));
}

void DDeviceKeyboardLink::emulateMouseKeyLocked(int function, int pressed, ownerWork *work)
{
    // Any press turns emulation on. parseMouseLocked then echoes the emulated bytes instead of the
    // device's own.
    if (pressed)
        m_mouseEmulationActive = true;
    if (function == 7) {
        if (pressed) {
            // The sniper signal goes out only on the first press and the last release, as
            // GUI-thread steps.
            if (m_sniperHeld++ == 0)
                work->steps.push_back([this]() { emit sigMouseActivatesSniperKey(true); });
        } else if (m_sniperHeld > 0 && --m_sniperHeld == 0) {
            work->steps.push_back([this]() { emit sigMouseActivatesSniperKey(false); });
        }
    } else {
        holdMouseTargetLocked(function, pressed);
    }
    // Emulation ends on a release that leaves no emulated button or wheel. A held sniper hold does
    // not keep it on.
    if (!pressed && m_mouseSendBuf[0] == 0 && m_mouseSendBuf[1] == 0)
        m_mouseEmulationActive = false;
}

void DDeviceKeyboardLink::sendText(QString text, int pressed)
{
    quint64 epoch = 0;
    {
        std::lock_guard<std::mutex> lock(m_keyLock);
        // The epoch is taken under the lock. pasteTextForKey checks it again before the paste.
        epoch = m_releaseEpoch;
        if (!pressed) {
            // Ctrl+V is released only when the press held it. A tapped or dropped paste left
            // nothing to release.
            if (m_textPasteHeld.remove(kDirectTextId)) {
                putSixKeyLocked(kLeftControl, 0);
                putSixKeyLocked(kUsageV, 0);
                sendSixKey();
            }
            return;
        }
    }
    pasteTextForKey(kDirectTextId, text, true, epoch);
}

// GUI thread. A paste follows only while the clipboard holds this text: where
// the program owns it at once, Ctrl+V is held with the key (released with it);
// where a helper takes it later (wl-copy), Ctrl+V is tapped then. A release of
// every key in between (a profile switch, the on-board mode) drops the paste.
void DDeviceKeyboardLink::pasteTextForKey(int id, const QString &text, bool sendNow, quint64 epoch)
{
    // A release of every key since the press drops the paste before the clipboard is touched.
    if (!sameEpoch(epoch))
        return;
    // Tells a callback run inside putTextForPaste from one run later. It is cleared as soon as the
    // call returns.
    auto inCall = std::make_shared<bool>(true);
    QPointer<DDeviceKeyboardLink> self(this);
    clipboardOwnership::putTextForPaste(text, [self, inCall, id, sendNow, epoch](bool owned) {
        // The QPointer keeps a late callback off a link that has already been destroyed.
        if (!self)
            return;
        if (!owned) {
            DDataManager::getInstance()->writeLog(
                lcDevice(), QStringLiteral("[Text] not pasted: the clipboard does not hold the text"));
            return;
        }
        std::lock_guard<std::mutex> lock(self->m_keyLock);
        // Checked again under the lock: a release may have come while the clipboard was being set.
        if (epoch != self->m_releaseEpoch)
            return;
        self->putSixKeyLocked(kLeftControl, 1);
        self->putSixKeyLocked(kUsageV, 1);
        // Inside the call, Ctrl+V is held with the key and released with it. For a keyboard key,
        // the report's answer sends it.
        if (*inCall) {
            self->m_textPasteHeld.insert(id);
            if (sendNow)
                self->sendSixKey();
            return;
        }
        // A late callback presses, sends, releases and sends Ctrl+V in one go, since the key may
        // already be up.
        self->sendSixKey();
        self->putSixKeyLocked(kLeftControl, 0);
        self->putSixKeyLocked(kUsageV, 0);
        self->sendSixKey();
    });
    *inCall = false;
}

void DDeviceKeyboardLink::changeProfileByKey(int index, int pressed)
{
    if (pressed)
        emit sigCustomEventChangProfile(index);
}

void DDeviceKeyboardLink::launchApplication(QString path, int pressed)
{
    if (!pressed)
        return;
    if (!launcher::launch(path))
        DDataManager::getInstance()->writeLog(lcDevice(), QStringLiteral("[Launch] could not start:") + path);
}

void DDeviceKeyboardLink::runShortcut(int function, int pressed)
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    runShortcutLocked(function, pressed);
}

void DDeviceKeyboardLink::runShortcutLocked(int function, int pressed)
{
    qCDebug(lcDevice, "Shortcut %d %s", function, pressed ? "pressed" : "released");
    shortcutKeys keys;
    // A function outside the table presses nothing.
    if (!shortcutTarget(function, &keys))
        return;
    putSixKeyLocked(keys.modifier, pressed);
    putSixKeyLocked(keys.key, pressed);
}

// Needs m_keyLock.
void DDeviceKeyboardLink::sendSixKey()
{
    if (m_hidCmdSend)
        m_hidCmdSend->send0x04Cmd(m_sixKeyBuf);
}

// ---- macros (GUI thread) -------------------------------------------------------------------

void DDeviceKeyboardLink::playMacro(int mode, int count, int macroNumber, int code, int pressed)
{
    // Uses the link's current path and index, not a key's snapshot.
    startMacro(mode, count, macroNumber, code, pressed, m_profilePath, m_currentProfileIndex);
}

// The macro is read from the profile the key was looked up in.
void DDeviceKeyboardLink::startMacro(int mode, int count, int macroNumber, int code, int pressed,
                                     const QByteArray &path, int profileIndex)
{
    auto startNew = [&]() {
        // Each thread is registered in m_allMacroThreads, so the close, quit and on-board paths
        // can stop and wait for it.
        auto *thread = new playMacroThread(this, nullptr);
        connect(thread, &playMacroThread::sigPlayMacroKeyDecSend, this, &DDeviceKeyboardLink::onPlayMacroKeyDecSend);
        connect(thread, &QThread::finished, this, &DDeviceKeyboardLink::onThreadFinished);
        thread->setMacroSource(m_xmlInterface, path.constData(), profileIndex);
        m_allMacroThreads.insert(thread);
        thread->setPlayControl(mode, count, macroNumber, 1);
        return thread;
    };
    if (pressed) {
        // Once and count macros start a new thread on each press and are not tracked per key. Only
        // the loops over m_allMacroThreads stop them.
        if (mode == playMacroThread::PlayOnce || mode == playMacroThread::PlayCount) {
            startNew();
        } else if (mode == playMacroThread::PlayToggle) {
            // A second press takes the running thread out of the map before giving it the toggle
            // control, so a third press starts a new thread.
            if (playMacroThread *running = m_macroThreads.take(code))
                running->setPlayControl(playMacroThread::PlayToggle, count, macroNumber, 1);
            else
                m_macroThreads.insert(code, startNew());
        } else if (mode == playMacroThread::PlayWhileHeld) {
            // A new press replaces an earlier while-held thread of the same key, which is asked to
            // stop.
            if (playMacroThread *earlier = m_macroThreads.take(code))
                earlier->requestStop();
            m_macroThreads.insert(code, startNew());
        }
    } else if (mode == playMacroThread::PlayWhileHeld) {
        // The release hands the thread a 0 and takes it out of the map.
        if (playMacroThread *running = m_macroThreads.take(code))
            running->setPlayControl(playMacroThread::PlayWhileHeld, count, macroNumber, 0);
    }
}

void DDeviceKeyboardLink::stopAllMacros()
{
    // Only the per-key threads are asked to stop. They stay registered until their finished signal
    // arrives.
    for (playMacroThread *t : qAsConst(m_macroThreads))
        t->requestStop();
    m_macroThreads.clear();
}

void DDeviceKeyboardLink::onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags)
{
    // Steps of a macro that has been told to stop are dropped.
    if (auto *thread = qobject_cast<playMacroThread *>(sender()))
        if (thread->isStopRequested())
            return;
    std::lock_guard<std::mutex> lock(m_keyLock);
    // Type 0 is a keyboard usage, pressed or released in the shared buffer and sent at once. Any
    // other type is a mouse button held in the low byte of keyDec.
    if (sendType == 0) {
        putSixKeyLocked(keyDec, keyFlags);
        sendSixKey();
        return;
    }
    changeButtonHold(keyDec & 0xFF, keyFlags == 1 ? 1 : -1);
    rebuildMouseSendBuf();
    // Macro mouse reports carry the held buttons with a wheel byte of 0.
    const uchar mouse[2] = {m_mouseSendBuf[0], 0};
    if (m_hidCmdSend)
        m_hidCmdSend->send0x13Cmd(mouse);
}

void DDeviceKeyboardLink::onClearnSixkeySendBuf()
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    // Empties the six-key buffer, the modifier counts and the mouse state, and sends both reports.
    // Held actions, multimedia state and m_lastKeyState are left as they are.
    std::memset(m_sixKeyBuf, 0, sizeof m_sixKeyBuf);
    m_sixKeyCount = 2;
    std::memset(m_modifierHeld, 0, sizeof m_modifierHeld);
    sendSixKey();
    std::memset(m_mouseSendBuf, 0, sizeof m_mouseSendBuf);
    std::memset(m_mouseButtonHeld, 0, sizeof m_mouseButtonHeld);
    m_mouseWheelHeld = 0;
    sendMouse();
}

void DDeviceKeyboardLink::forgetMacroThread(playMacroThread *thread)
{
    // Every map entry that points at the thread goes, whichever key it was stored under.
    for (auto it = m_macroThreads.begin(); it != m_macroThreads.end();) {
        if (it.value() == thread)
            it = m_macroThreads.erase(it);
        else
            ++it;
    }
    m_allMacroThreads.remove(thread);
}

void DDeviceKeyboardLink::onThreadFinished()
{
    // Runs for any finished thread, registered or not.
    onClearnSixkeySendBuf();
    if (auto *thread = qobject_cast<playMacroThread *>(sender())) {
        // Only registered threads are forgotten and deleted, and deleteLater lets this signal's
        // delivery end first.
        if (m_allMacroThreads.contains(thread)) {
            forgetMacroThread(thread);
            thread->deleteLater();
        }
    }
}

void DDeviceKeyboardLink::releaseAllHeldKeys()
{
    stopAllMacros();
    // Once and count threads are reached only through m_allMacroThreads. None is waited for here.
    for (playMacroThread *t : qAsConst(m_allMacroThreads))
        t->requestStop();
    bool sniper = false;
    {
        std::lock_guard<std::mutex> lock(m_keyLock);
        sniper = releaseAllLocked();
    }
    m_closedOwnWindow.clear();
    // The sniper signal goes out after the key lock is left.
    if (sniper)
        emit sigMouseActivatesSniperKey(false);
}

bool DDeviceKeyboardLink::releaseAllLocked()
{
    // Key functions of the GUI thread still on their way belong to keys
    // released here: they are dropped.
    ++m_releaseEpoch;
    m_heldActions.clear();
    m_textPasteHeld.clear();
    std::memset(m_sixKeyBuf, 0, sizeof m_sixKeyBuf);
    m_sixKeyCount = 2;
    std::memset(m_modifierHeld, 0, sizeof m_modifierHeld);
    // With m_lastKeyState cleared, every key still down in the next 0x04 report counts as a new
    // press, and its function runs again.
    std::memset(m_lastKeyState, 0, sizeof m_lastKeyState);
    std::memset(m_multimediaHeld, 0, sizeof m_multimediaHeld);
    std::memset(m_multimediaBuf, 0, sizeof m_multimediaBuf);
    m_lastMediaByte = m_lastBrowserByte = m_lastToolsByte = 0;
    m_mediaTemporaryNum = m_browserTemporaryNum = m_toolsTemporaryNum = 0;
    m_temporaryNum = 0;
    std::memset(m_mouseButtonHeld, 0, sizeof m_mouseButtonHeld);
    std::memset(m_mouseSendBuf, 0, sizeof m_mouseSendBuf);
    m_mouseWheelHeld = 0;
    m_mouseEmulationActive = false;
    const bool sniper = m_sniperHeld > 0;
    m_sniperHeld = 0;
    // Emptied reports are queued only while the device is open. The multimedia report goes only to
    // keyboards.
    if (m_mainHidInterFace && m_mainHidInterFace->isHidOpen() && m_hidCmdSend) {
        sendSixKey();
        if (isKeyboard())
            sendMultimedia();
        sendMouse();
    }
    return sniper;
}

// libFuzzer target over the input reports a keyboard or the mouse sends.
//
// The link is opened on a device of its own (fuzz/hid/hidapiStub.*, which
// stands in for hidapi) and gets each report as its worker's reader hands it
// over: a 64-byte block, zero after the bytes read, first to the link's
// reader entry point (handleInputReport), and when that does not take it, as
// the worker's signals (the serial number, then every report). The link
// reads its key functions from a profile that binds keys, multimedia keys
// and mouse buttons to every kind of function: remaps, combinations,
// multimedia and mouse functions, disabled keys, texts, profile switches, a
// program launch, shortcuts and macros in every play mode, with the
// Windows-key options on in one of its two profiles. Nothing is launched for
// real: a stand-in (launcher::setLaunchStandIn) takes the launch, and checks
// that it names the bound program. A fork of the sanitized, many-threaded
// process could stall in the child before it started anything.
// The first reports also answer the enumeration's identity inquiry, read by
// the program's own enumeration.
//
// Input: byte 0 picks the device and its state (bit 0: the mouse, bit 1:
// on-board mode, bit 2: profile 2), byte 1 the length of the first report,
// the rest is cut into reports of 64 bytes (the first one of that length, so
// short and long reports come too). Besides the sanitizers' findings it
// stops on: a release of everything that leaves a key, button or macro held,
// or leaves the device with a report that holds one; a macro that does not
// stop when asked; an identified device whose model is not one the program
// accepts.

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "platform/launcher.h"
#include "fuzz/hid/hidapiStub.h"

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const char *const kModels[] = {"KBD61", "KBD70", "MSE01"};

QTemporaryDir *g_home = nullptr;
xmlInterface *g_xml = nullptr;
QByteArray g_profilePath;
QString g_launchPath;
DDeviceKeyboardLink *g_keyboardLink = nullptr;
DDeviceKeyboardLink *g_mouseLink = nullptr;

// A link on the stand-in device, reading the profile file.
DDeviceKeyboardLink *openLink(bool mouse)
{
    auto *link = new DDeviceKeyboardLink(mouse ? 2 : 1);
    link->setProfileReader(g_xml, g_profilePath.constData());
    hidStructInfo info;
    info.vid = mouse ? 0x0C45 : 0x0416;
    info.pid = mouse ? 0xA21C : 0xC345;
    info.type = mouse ? deviceKind::mouse : deviceKind::keyboard;
    std::strcpy(info.hidPath, hidStub::kLinkNode);
    std::strcpy(info.hidName, kModels[mouse ? 2 : 1]);
    link->openHidDevice(info);
    if (!link->getMainHidInterFace() || !link->getMainHidInterFace()->isHidOpen())
        std::abort();
    return link;
}

// Every kind of key function, on keys of the keyboard (HID usages),
// multimedia keys (their codes) and mouse buttons (their bits).
QByteArray profileText(const QString &launchPath)
{
    struct binding
    {
        int code;
        int operateType;
        int repeatNum;
        int mode;
        const char *value;
    };
    const QByteArray launch = launchPath.toUtf8();
    // Mouse buttons are looked up by their bit (1, 2, 4, 8, 16, 32), which
    // keys share: profile 2 puts its mouse bindings first, so they win.
    const std::vector<binding> mouseFirst = {
        {1, 6, 1, 1, "click"},             // left button: text
        {2, 9, 1, 1, "0"},                 // right button: close window
        {4, 9, 1, 1, "5"},                 // middle button: a shortcut
        {8, 4, 1, 1, "7"},                 // back button: sniper
        {16, 2, 1, 1, "1,4"},              // forward button: Ctrl+A
        {32, 5, 1, 1, "0"},                // DPI button: disabled
    };
    const std::vector<binding> common = {
        {4, 0, 1, 1, "5"},                 // A, middle button: remap to B
        {5, 1, 1, 1, "1"},                 // B: macro 1 once
        {6, 1, 3, 2, "2"},                 // C: macro 2 three times
        {7, 1, 1, 3, "1"},                 // D: macro 1 toggled
        {8, 1, 1, 4, "2"},                 // E, back button: macro 2 while held
        {9, 2, 1, 1, "3,6"},               // F: Ctrl+Shift+C
        {10, 3, 1, 1, "4"},                // G: a multimedia function
        {11, 4, 1, 1, "0"},                // H: left button
        {12, 4, 1, 1, "3"},                // I: wheel up
        {13, 4, 1, 1, "7"},                // J: sniper
        {14, 5, 1, 1, "0"},                // K: disabled
        {15, 6, 1, 1, "h\xC3\xA9llo\nworld"}, // L: text
        {16, 7, 1, 1, "2"},                // M, forward button: profile 2
        {17, 8, 1, 1, launch.constData()}, // N: launch
        {18, 9, 1, 1, "0"},                // O: close window
        {19, 9, 1, 1, "5"},                // P: a shortcut
        {20, 2, 1, 1, "x"},                // Q: a combination it cannot read
        {21, 1, 2, 2, "3"},                // R: a macro with no events
        {22, 1, 1, 1, "9"},                // S: a macro the profile lacks
        {224, 0, 1, 1, "225"},             // left Ctrl: left Shift
        {227, 9, 1, 1, "11"},              // left GUI: a shortcut
        {128, 3, 1, 1, "1"},               // media code: a multimedia function
        {215, 3, 1, 1, "12"},              // tools code: a multimedia function
        {1, 4, 1, 1, "6"},                 // left button, browser bit 0: back button
        {2, 1, 1, 4, "1"},                 // right button, browser bit 1: macro while held
        {32, 4, 1, 1, "4"},                // DPI button: wheel down
        {4100, 0, 1, 1, "4"},              // a code no key has
    };
    auto items = [](const std::vector<binding> &list) {
        QByteArray out;
        for (const binding &b : list)
            out += QByteArray("            <item keyCode=\"") + QByteArray::number(b.code) + "\" keyChar=\"k\" operateType=\""
                   + QByteArray::number(b.operateType) + "\" repeatNum=\"" + QByteArray::number(b.repeatNum)
                   + "\" mode=\"" + QByteArray::number(b.mode) + "\" Value=\""
                   + QByteArray(b.value).replace('&', "&amp;").replace('"', "&quot;").replace('\n', "&#x0A;")
                   + "\" />\n";
        return out;
    };
    const QByteArray macros =
        "        <bindMacro>\n"
        "            <macro index=\"1\" name=\"one\">\n"
        "                <item mark=\"a\" delay=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />\n"
        "                <item mark=\"a\" delay=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\" />\n"
        "            </macro>\n"
        "            <macro index=\"2\" name=\"two\">\n"
        "                <item mark=\"b\" delay=\"1\" type=\"mouse\" keyCode=\"513\" codeName=\"Left Click Down\" operateExplain=\"down\" />\n"
        "                <item mark=\"b\" delay=\"1\" type=\"mouse\" keyCode=\"514\" codeName=\"Left Click Up\" operateExplain=\"up\" />\n"
        "                <item mark=\"c\" delay=\"1\" type=\"key\" keyCode=\"225\" codeName=\"Shift\" operateExplain=\"down\" />\n"
        "                <item mark=\"c\" delay=\"1\" type=\"key\" keyCode=\"225\" codeName=\"Shift\" operateExplain=\"up\" />\n"
        "            </macro>\n"
        "            <macro index=\"3\" name=\"empty\" />\n"
        "        </bindMacro>\n";
    auto config = [&](int index, const QByteArray &bound, const char *features) {
        return QByteArray("    <config index=\"") + QByteArray::number(index)
               + "\" name=\"P\" proFileAppName=\"\" proFileAppIco=\"\">\n"
                 "        <macro>\n"
               + bound + "        </macro>\n        <function>\n            <Setting " + features
               + " />\n        </function>\n" + macros + "    </config>\n";
    };
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n")
           + config(1, items(common), "feature1=\"1\" feature2=\"1\" feature3=\"1\" feature4=\"1\"")
           + config(2, items(mouseFirst) + items(common), "feature1=\"0\" feature2=\"1\" feature3=\"0\" feature4=\"0\"")
           + "</Parameters>\n";
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// What a launch key starts: only the program its binding names.
bool launchStandIn(const QString &path)
{
    if (path != g_launchPath)
        std::abort();
    return true;
}

bool terminated(const char *field, size_t size)
{
    return std::memchr(field, 0, size) != nullptr;
}
#define TERMINATED(record, name) terminated((record).name, sizeof((record).name))

// The program's enumeration, with the device answering the identity
// inquiry with the given reports.
void identify(const std::vector<hidStub::report> &answers, bool mouse)
{
    static MainHidInterFace *enumerator = [] {
        auto *e = new MainHidInterFace(0, QStringLiteral("mainThread"));
        e->setAcceptedModelNames({kModels[0], kModels[1], kModels[2]});
        return e;
    }();
    hidStub::setEnumerated(mouse ? 0x0C45 : 0x0416, mouse ? 0xA21C : 0xC345);
    hidStub::setIdentityAnswers(answers);
    enumerator->getHidList(10);
    for (const hidStructInfo &info : enumerator->getHidStructInfoList()) {
        if (!TERMINATED(info, hidName) || !TERMINATED(info, firmwareKey) || !TERMINATED(info, hidPath))
            std::abort();
        const QString model = QString::fromLatin1(info.hidName);
        if (model != QLatin1String(kModels[0]) && model != QLatin1String(kModels[1])
            && model != QLatin1String(kModels[2]))
            std::abort();
    }
    for (const hidDeviceInfoData &info : enumerator->getHidFirmwareInfoList())
        if (!TERMINATED(info, identity0) || !TERMINATED(info, identity1) || !TERMINATED(info, identity2)
            || !TERMINATED(info, identity3) || !TERMINATED(info, modelName) || !TERMINATED(info, firmwareVersion))
            std::abort();
}

// What the reader does with one report read: n bytes in a zeroed block.
void handOver(DDeviceKeyboardLink &link, const uint8_t *bytes, int n, const QString &name)
{
    if (n <= 0)
        return;   // the read timed out
    uint8_t block[hidReportData::size] = {};
    std::memcpy(block, bytes, size_t(std::min(n, hidReportData::size)));
    if (link.handleInputReport(block, n))
        return;
    const QByteArray report(reinterpret_cast<const char *>(block), hidReportData::size);
    if (block[1] == HID_CMD_SERIAL_NUMBER)
        link.onHidSNDataArrived(nullptr, report, name);
    link.onHidDataArrived(report, n, 1);
}

// The last report of a command the device got holds nothing pressed.
void checkNothingHeldSent(const std::vector<hidStub::report> &writes, bool mouse)
{
    const hidStub::report *lastKeys = nullptr;
    const hidStub::report *lastMedia = nullptr;
    const hidStub::report *lastMouse = nullptr;
    for (const hidStub::report &r : writes) {
        if (r.bytes[1] == HID_CMD_KEY_REPORT)
            lastKeys = &r;
        else if (r.bytes[1] == HID_CMD_MULTIMEDIA)
            lastMedia = &r;
        else if (r.bytes[1] == HID_CMD_MOUSE_REPORT)
            lastMouse = &r;
    }
    static const uint8_t zero[8] = {};
    // A release of everything always sends the key and mouse reports (and a
    // keyboard's multimedia report).
    if (!lastKeys || !lastMouse || (!mouse && !lastMedia))
        std::abort();
    if (std::memcmp(lastKeys->bytes + 6, zero, 8) != 0 || (lastMedia && std::memcmp(lastMedia->bytes + 6, zero, 3) != 0)
        || lastMouse->bytes[6] != 0 || lastMouse->bytes[11] != 0)
        std::abort();
}

} // namespace

// The font library keeps what the application object's font set-up asked of
// it until the process ends; the leak check at exit must not count that.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The data manager writes its log and preferences under the home folder.
    g_home = new QTemporaryDir;
    qputenv("HOME", QFile::encodeName(g_home->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(g_home->path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_home->path() + QStringLiteral("/config")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_hidReports";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    qInstallMessageHandler(quiet);
    DDataManager *data = DDataManager::getInstance();
    QList<hidSupportInfo> support;
    hidSupportInfo keyboard;
    std::strcpy(keyboard.hidType, "keyboard");
    std::strcpy(keyboard.Vid, "0416");
    std::strcpy(keyboard.Pid, "C345");
    std::strcpy(keyboard.nucName, "M252");
    hidSupportInfo mouse = keyboard;
    std::strcpy(mouse.hidType, "mouse");
    std::strcpy(mouse.Vid, "0C45");
    std::strcpy(mouse.Pid, "A21C");
    std::strcpy(mouse.nucName, "MSE01");
    mouse.type = static_cast<int32_t>(deviceKind::mouse);
    support << keyboard << mouse;
    data->setHidSupportList(support);

    // The program a launch key names; the stand-in takes the launch.
    g_launchPath = g_home->filePath(QStringLiteral("launched.sh"));
    launcher::setLaunchStandIn(launchStandIn);

    g_xml = new xmlInterface;
    g_profilePath = QFile::encodeName(g_home->filePath(QStringLiteral("zelvikProFile.xml")));
    QFile profile(QFile::decodeName(g_profilePath));
    if (!profile.open(QIODevice::WriteOnly) || profile.write(profileText(g_launchPath)) < 0)
        std::abort();
    profile.close();
    g_keyboardLink = openLink(false);
    g_mouseLink = openLink(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const bool mouse = data[0] & 1;
    const bool onboard = data[0] & 2;
    const int profileIndex = data[0] & 4 ? 2 : 1;
    const size_t firstLength = data[1];
    data += 2;
    size -= 2;

    // The reports, as reads return them.
    std::vector<hidStub::report> reports;
    for (size_t at = 0; at < size;) {
        hidStub::report r;
        const size_t length = std::min(reports.empty() ? firstLength : size_t(hidReportData::size), size - at);
        std::memcpy(r.bytes, data + at, std::min(length, sizeof r.bytes));
        r.length = int(length);
        reports.push_back(r);
        at += length;
    }

    // The first reports answer the identity inquiry.
    identify(std::vector<hidStub::report>(reports.begin(), reports.begin() + std::min<size_t>(reports.size(), 3)),
             mouse);

    // One keyboard and one mouse, open for the whole run: an input starts
    // from a link with nothing held, in the profile and mode it picks, and
    // with the Windows-key options off.
    DDeviceKeyboardLink &link = mouse ? *g_mouseLink : *g_keyboardLink;
    const QString name = QLatin1String(mouse ? kModels[2] : kModels[1]);
    link.setCurrentProfileIndex(profileIndex);
    link.setOnboardMode(onboard ? 1 : 0);
    if (!mouse) {
        uint8_t optionsOff[hidReportData::size] = {0x01, HID_CMD_HANDSHAKE, 0, 0, 0, 2, 0};
        handOver(link, optionsOff, hidReportData::size, name);
    }
    for (const hidStub::report &r : reports)
        handOver(link, r.bytes, r.length, name);

    // Whatever the reports held down, releasing lets go of all of it,
    // in the link and on the device.
    MainHidInterFace *worker = link.getMainHidInterFace();
    worker->waitCommandsWritten(5000);
    hidStub::takeLinkWrites();
    link.releaseAllHeldKeys();
    // Every macro asked to stop ends at once.
    const QDeadlineTimer deadline(5000);
    while (link.runningMacroCount() > 0 || link.macroThreadCount() > 0) {
        if (deadline.hasExpired())
            std::abort();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (link.isAnythingHeld())
        std::abort();
    worker->waitCommandsWritten(5000);
    checkNothingHeldSent(hidStub::takeLinkWrites(), mouse);
    return 0;
}

// libFuzzer target over the input reports a keyboard or the mouse sends: the
// reader thread hands the link each report as it came (any length), and the
// link parses key, multimedia, full-key, handshake, light-mode-list and mouse
// reports; the identity query's answers go through the parsers the device
// enumeration applies to them, the serial number through the link's own slot.
//
// Input: byte 0 picks the device (bit 0: the mouse, bit 1: on-board mode),
// byte 1 the length of the first report, the rest is cut into reports of 64
// bytes (the first one of that length, so short and long reports come too).

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "hidReportData.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The identity answer as the enumeration reads it: the text of the first
// report, split into model and version, the identity fields, and the build
// date from a second report.
void readIdentity(const uint8_t *first, const uint8_t *second)
{
    const QString text = QString::fromLatin1(hidReport::text(first).c_str());
    const QStringList parts = (QStringLiteral("1-") + text).split(QLatin1Char(','));
    if (parts.size() >= 2) {
        const QString key = parts.mid(0, parts.size() - 2).join(QString()) + QLatin1Char(',') + parts.at(parts.size() - 2);
        const QString value = parts.last() + QStringLiteral("---");
        if (key.toLatin1().size() < 1 || value.size() < 3)
            std::abort();
    }
    const hidIdentityFields fields = hidReport::identityFields(text.toLatin1().toStdString());
    for (const std::string &field : fields.field)
        if (field.size() > hidReportData::size)
            std::abort();
    const std::string date = hidReport::buildDate(hidReport::text(second));
    if (date.size() > 64)
        std::abort();
}

// Light-mode lists as the link keeps them.
void readLightModes(const uint8_t *report)
{
    int next = 0;
    const hidLightModeList list = hidReport::lightModeList(report, hidReportData::payloadOffset, &next);
    if (next < 0 || next > hidReportData::size)
        std::abort();
    (void)list;
    const auto lists = hidReport::mouseLightModeLists(report);
    (void)lists;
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
    static QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_hidReports";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    DDataManager::getInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const bool mouse = data[0] & 1;
    const bool onboard = data[0] & 2;
    size_t firstLength = data[1];
    data += 2;
    size -= 2;

    DDeviceKeyboardLink link(1);
    link.setOnboardMode(onboard ? 1 : 0);
    uint8_t previous[hidReportData::size] = {};
    bool firstReport = true;
    size_t at = 0;
    while (at < size) {
        const size_t length = std::min(firstReport ? firstLength : size_t(hidReportData::size), size - at);
        const QByteArray report(reinterpret_cast<const char *>(data + at), int(length));
        at += length;
        uint8_t full[hidReportData::size] = {};
        std::memcpy(full, report.constData(), std::min<size_t>(length, sizeof full));
        if (mouse) {
            // The link reads a mouse's reports only when they are whole.
            if (report.size() >= hidReportData::size)
                link.parseMouseReport(full);
        } else {
            link.onHidDataArrived(report, report.size(), 1);
        }
        if (firstReport)
            link.onHidSNDataArrived(nullptr, report, QStringLiteral("fuzz"));
        readIdentity(previous, full);
        readLightModes(full);
        std::memcpy(previous, full, sizeof previous);
        firstReport = false;
    }

    // Whatever the reports held down, releasing lets go of all of it.
    link.releaseAllHeldKeys();
    if (link.isAnythingHeld())
        std::abort();
    return 0;
}

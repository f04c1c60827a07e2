// libFuzzer target of the profile import: each input is the file a user
// picks to import a profile from. It goes through the device page's import
// (profileFiles::importFrom) into a device's profile file that holds two
// profiles. Besides the sanitizers' findings it stops on:
// - an import that is not done and still changed the device's file;
// - a done import that changed or lost a profile the file held (any of its
//   elements or attributes), added other
//   than one profile, gave it an index other than one above the highest, or
//   left a file the page no longer reads as a profile file;
// - an added profile whose content (its name, every element and attribute,
//   in order, texts and comments but for their white space) is not that of
//   the picked file's profile the import names (compared where the picked
//   file is UTF-8: other bytes are saved as U+FFFD).

#include "core/profileFiles.h"
#include "core/xmlInterface.h"
#include "core/xmlText.h"
#include "fuzz/common/harnessFiles.h"
#include "fuzz/common/strictUtf8.h"
#include "platform/safeFile.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <tinyxml.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The device's profile file before each import: two profiles, one with a
// key bound and a macro, one of a mouse with a linked program.
const char kDeviceFile[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<Parameters profileIndex=\"1\">\n"
    "    <config index=\"1\" name=\"Profile1\" proFileAppName=\"\" proFileAppIco=\"\">\n"
    "        <light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\" />\n"
    "        <macro>\n"
    "            <item keyCode=\"4\" keyChar=\"A\" operateType=\"1\" repeatNum=\"1\" mode=\"1\" Value=\"3\" />\n"
    "        </macro>\n"
    "        <function>\n"
    "            <Setting feature1=\"0\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />\n"
    "        </function>\n"
    "        <bindMacro>\n"
    "            <macro index=\"3\" name=\"Macro3\">\n"
    "                <item mark=\"a\" delay=\"50\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />\n"
    "                <item mark=\"a\" delay=\"50\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\" />\n"
    "            </macro>\n"
    "        </bindMacro>\n"
    "    </config>\n"
    "    <config index=\"7\" name=\"Maus &amp; Co\" proFileAppName=\"/usr/bin/app\" proFileAppIco=\"\">\n"
    "        <light1 usingIndex=\"2\" linkStatus=\"0\" />\n"
    "        <dpi usingIndex=\"3\" />\n"
    "    </config>\n"
    "</Parameters>\n";

struct Paths
{
    QTemporaryDir dir{memoryFolderTemplate(QStringLiteral("fuzz_profileImport"))};
    QByteArray device;
    QString picked;
    Paths()
    {
        device = QFile::encodeName(dir.filePath(QStringLiteral("zelvikProFile.xml")));
        picked = dir.filePath(QStringLiteral("picked.xml"));
    }
};

QByteArray fileBytes(const QByteArray &path)
{
    QFile f(QFile::decodeName(path));
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    return f.readAll();
}

// Runs of white space as one blank, none at the ends.
std::string squeezed(const char *text)
{
    std::string out;
    bool blank = false;
    for (const char *p = text ? text : ""; *p; ++p) {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += *p;
    }
    return out;
}

void outline(const TiXmlNode &node, std::string &out)
{
    out += char('0' + node.Type());
    out += squeezed(node.Value());
    if (const TiXmlElement *element = node.ToElement())
        for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next())
            out.append(" ").append(a->Name()).append("=").append(a->Value());
    out += '{';
    for (const TiXmlNode *child = node.FirstChild(); child; child = child->NextSibling())
        outline(*child, out);
    out += '}';
}

// The element's nodes in order, with the index it is given: every element
// and attribute as it is, texts, comments and the like with their white
// space squeezed (TinyXML keeps a blank at a text's end that its next
// reading of the saved file drops).
std::string printed(const TiXmlElement &element, const char *index)
{
    TiXmlElement copy(element);
    copy.SetAttribute("index", index);
    std::string out;
    outline(copy, out);
    return out;
}

void quietStore(const QString &)
{
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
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
    // The import logs what it refuses through the data manager, which keeps
    // its log and preferences under the home folder.
    static QTemporaryDir home(memoryFolderTemplate(QStringLiteral("fuzz_profileImport-home")));
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_profileImport";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    qInstallMessageHandler(quiet);
    xmlInterface::setLogHandler(quietStore);
    // Saves are checked as they are written; the sync to disk only adds waiting.
    SafeFile::setSyncToDisk(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Paths paths;
    static xmlInterface xml;
    static profileFiles files;
    static bool storeSet = (files.setStore(&xml), true);
    (void)storeSet;

    const char *device = paths.device.constData();
    const QByteArray picked = QFile::encodeName(paths.picked);
    writeWholeFile(paths.device, reinterpret_cast<const uint8_t *>(kDeviceFile), sizeof kDeviceFile - 1);
    writeWholeFile(picked, data, size);
    xml.clearCache();
    QMap<QString, QString> before;
    xml.readProfileList(device, &before);
    if (before.size() != 2)
        std::abort();
    QMap<QString, std::string> profilesBefore;
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        const QByteArray key = it.key().toUtf8();
        const std::shared_ptr<TiXmlElement> profile = xml.findElementByValue(device, key.constData());
        if (!profile)
            std::abort();
        profilesBefore.insert(it.key(), printed(*profile, key.constData()));
    }
    const QByteArray bytesBefore = fileBytes(paths.device);

    const profileFiles::outcome outcome = files.importFrom(paths.device, paths.picked);
    xml.clearCache();
    if (outcome != profileFiles::outcome::Done) {
        if (outcome != profileFiles::outcome::NotProfileFile && outcome != profileFiles::outcome::Failed)
            std::abort();
        if (fileBytes(paths.device) != bytesBefore)
            std::abort();
        return 0;
    }

    // One profile more, the others as they were, the new one numbered one
    // above the highest.
    if (!profileFiles::isProfileDocument(QFile::decodeName(paths.device)))
        std::abort();
    QMap<QString, QString> after;
    xml.readProfileList(device, &after);
    if (after.size() != before.size() + 1)
        std::abort();
    int highest = INT_MIN;
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        const QByteArray key = it.key().toUtf8();
        const std::shared_ptr<TiXmlElement> profile = xml.findElementByValue(device, key.constData());
        if (!after.contains(it.key()) || after.value(it.key()) != it.value() || !profile
            || printed(*profile, key.constData()) != profilesBefore.value(it.key()))
            std::abort();
        highest = std::max(highest, xmlText::toInt(it.key().toUtf8().constData()));
    }
    const QString added = QString::number(highest + 1);
    if (!after.contains(added))
        std::abort();

    // It is the picked file's profile of the greatest index in text order.
    QMap<QString, QString> source;
    xml.readProfileList(picked.constData(), &source);
    if (source.isEmpty() || source.size() > profileFiles::kMaxProfiles)
        std::abort();
    const QByteArray sourceKey = source.lastKey().toLatin1();
    const std::shared_ptr<TiXmlElement> original = xml.findElementByValue(picked.constData(), sourceKey.constData());
    const std::shared_ptr<TiXmlElement> copy = xml.findElementByValue(device, added.toUtf8().constData());
    if (!original || !copy)
        std::abort();
    const QByteArray pickedText(reinterpret_cast<const char *>(data), int(size));
    if (std::memchr(data, 0, size) == nullptr && isStrictUtf8(pickedText.constData())) {
        if (printed(*original, added.toUtf8().constData()) != printed(*copy, added.toUtf8().constData()))
            std::abort();
    }
    return 0;
}

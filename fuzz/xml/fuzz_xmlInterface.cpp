// libFuzzer target over the XML store: each input is written as a file and
// every reader runs on it, then a few writers. The store must neither crash
// nor write over a file it cannot parse; what it saves must parse again.

#include "core/xmlInterface.h"
#include "core/xmlPrint.h"
#include "fuzz/common/harnessFiles.h"
#include "fuzz/common/storeHarness.h"
#include "fuzz/common/strictUtf8.h"
#include "platform/safeFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <tinyxml.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Plain system calls: the harness's own reading and writing should cost little
// beside the store's.
QByteArray readFile(const QByteArray &path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.append(buffer, int(n));
    }
    ::close(fd);
    return bytes;
}

// Saves replace the file, so a save shows as a new inode.
ino_t inodeOf(const QByteArray &path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 ? st.st_ino : 0;
}

struct Paths
{
    QTemporaryDir dir{memoryFolderTemplate(QStringLiteral("fuzz_xmlInterface"))};
    QByteArray input;
    QByteArray target;
    Paths()
    {
        input = QFile::encodeName(dir.filePath(QStringLiteral("input.xml")));
        target = QFile::encodeName(dir.filePath(QStringLiteral("target.xml")));
    }
};

// The key path reads a profile's bindings at once: the same items, each
// text as readKeyBinding reads it for the first item of its key code.
void checkKeyBindings(xmlInterface &xml, const char *path, const char *key, const QStringList &codes)
{
    QList<xmlInterface::keyBindingText> all;
    xml.readKeyBindings(path, key, &all);
    if (all.size() != codes.size())
        std::abort();
    QSet<QByteArray> seen;
    for (const xmlInterface::keyBindingText &b : all) {
        if (seen.contains(b.keyCode))
            continue;
        seen.insert(b.keyCode);
        keyFunctionInfo one;
        for (char *text : {one.keyCode, one.operateType, one.repeatNum, one.mode, one.Value})
            std::strcpy(text, "-1");
        xml.readKeyBinding(path, key, b.keyCode.constData(), &one);
        if (b.keyCode.size() + 1 < int(sizeof one.keyCode) && QByteArray(one.keyCode) == b.keyCode
            && (QByteArray(one.operateType) != b.operateType || QByteArray(one.repeatNum) != b.repeatNum
                || QByteArray(one.mode) != b.mode || QByteArray(one.Value) != b.value))
            std::abort();
    }
}

void readEverything(xmlInterface &xml, const char *path, const char *key)
{
    xmlIndexList list;
    xml.readProfileIndex(path);
    xml.readProfileList(path, &list);
    xml.readMacroList(path, &list);
    proFileInfo info;
    xml.readProfileInfo(path, key, &info);
    keyFunctionInfo binding;
    xml.readKeyBinding(path, key, "4", &binding);
    xml.readKeyBinding(path, key, "-1", &binding);
    QStringList codes;
    xml.readBoundKeyCodes(path, key, &codes);
    for (const QString &code : codes)
        xml.readKeyBinding(path, key, code.toUtf8().constData(), &binding);
    checkKeyBindings(xml, path, key, codes);
    xml.hasKeyBinding(path, key, "4");
    xml.countMacroBindings(path, key, "1");
    QList<macroEventInfo> events;
    xml.readBindMacroItems(path, key, "1", &events);
    xml.readMacroItems(path, key, &events);
    macroNameInfo macro;
    xml.readMacroInfo(path, key, &macro);
    for (int zone = -1; zone <= 3; ++zone) {
        colorInfoData color;
        xml.readLightItem(path, key, zone, 2, &color);
        xml.hasLightItem(path, key, zone, 0);
        xml.readLightUsingIndex(path, key, zone);
        xml.readLightLinkStatus(path, key, zone);
    }
    xml.readLightOpenOrClose(path, key);
    xml.readSynchronizeStatus(path, key);
    QList<customColorInfo> colors;
    xml.readCustomColors(path, key, &colors);
    QList<customLightInfo> lights;
    xml.readCustomLightList(path, key, &lights);
    for (const customLightInfo &light : lights) {
        QList<customLightKeyInfo> keys;
        xml.readCustomLightItems(path, key, light.index, &keys);
    }
    xml.findUsingCustomLight(path, key);
    xml.readDpiUsingIndex(path, key);
    QList<dpiItemInfo> dpis;
    xml.readDpiItems(path, key, &dpis);
    functionSettingInfo setting;
    xml.readFunctionSetting(path, key, &setting);
    for (int n = -1; n <= 4; ++n)
        xml.readFunctionFeature(path, key, n);
    QList<hidListInfo> hidList;
    xml.readHidList(path, &hidList);
    QList<hidSupportInfo> support;
    xml.readHidListSupport(path, &support);
    QList<customLightKeyInfo> defaults;
    xml.readDefaultCustomLightItems(path, key, &defaults);
    xml.findElementByValue(path, key);
}

// TinyXML steps over a UTF-8 lead byte's whole length without looking, so a
// lead byte just before the end takes it past the terminating NUL: every text
// handed to it gets NULs enough behind it, as the store does.
std::string padded(const uint8_t *data, size_t size)
{
    std::string text;
    text.reserve(size + 4);
    text.append(reinterpret_cast<const char *>(data), size);
    text.append(4, '\0');
    return text;
}

// A saved file must be one the store itself reads as a document: TinyXML's
// parse of its bytes without error and with a root, within the store's own
// limits (NUL bytes, nesting). Saves are not parsed back by the store, so this
// is what holds it to that.
void checkSaved(const QByteArray &path)
{
    static xmlInterface fresh;
    const bool reads = fresh.fileStatus(path.constData()) == xmlInterface::FileOk;
    fresh.clearCache(); // an input frees what it allocated (see the end of an input)
    if (!reads)
        std::abort();
}

// The saved element keeps every attribute and child element of the one read,
// in their order.
bool keepsAll(const TiXmlElement *read, const TiXmlElement *saved)
{
    if (!sameAfterSave(read->Value(), saved->Value()))
        return false;
    const TiXmlAttribute *a = read->FirstAttribute();
    const TiXmlAttribute *b = saved->FirstAttribute();
    for (; a && b; a = a->Next(), b = b->Next())
        if (!sameAfterSave(a->Name(), b->Name()) || !sameAfterSave(a->Value(), b->Value()))
            return false;
    if (a || b)
        return false;
    const TiXmlElement *x = read->FirstChildElement();
    const TiXmlElement *y = saved->FirstChildElement();
    for (; x && y; x = x->NextSiblingElement(), y = y->NextSiblingElement())
        if (!keepsAll(x, y))
            return false;
    return !x && !y;
}

// The text as the store parses a file: without a byte-order mark, CR LF and
// CR as LF, NULs behind it.
std::string asStoreReads(const char *data, size_t size)
{
    size_t start = size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
    std::string text;
    text.reserve(size + 4);
    for (size_t i = start; i < size; ++i) {
        if (data[i] == '\r') {
            text.push_back('\n');
            if (i + 1 < size && data[i + 1] == '\n')
                ++i;
        } else {
            text.push_back(data[i]);
        }
    }
    text.append(4, '\0');
    return text;
}

// A writer that changes one attribute saves every other element and
// attribute of the file as it read them: the saved tree is the tree read,
// with the root's profileIndex set to index.
void checkSaveKeepsTree(const uint8_t *data, size_t size, const QByteArray &savedPath, int index)
{
    TiXmlDocument read;
    read.Parse(asStoreReads(reinterpret_cast<const char *>(data), size).c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (read.Error() || !read.RootElement())
        std::abort(); // the store read it as a document
    read.RootElement()->SetAttribute("profileIndex", index);
    const QByteArray bytes = readFile(savedPath);
    TiXmlDocument saved;
    saved.Parse(asStoreReads(bytes.constData(), size_t(bytes.size())).c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (saved.Error() || !saved.RootElement() || !keepsAll(read.RootElement(), saved.RootElement()))
        std::abort();
}

// Whether the byte occurs more than limit times (memchr: the count costs no
// instrumented step per byte).
bool moreThan(const uint8_t *data, size_t size, uint8_t byte, size_t limit)
{
    const uint8_t *p = data;
    const uint8_t *end = data + size;
    for (size_t seen = 0; p < end; ++seen) {
        const void *hit = std::memchr(p, byte, size_t(end - p));
        if (!hit)
            return false;
        if (seen == limit)
            return true;
        p = static_cast<const uint8_t *>(hit) + 1;
    }
    return false;
}

// The store's printer must give TinyXML's printer's bytes for any tree.
void checkPrinter(const uint8_t *data, size_t size)
{
    if (moreThan(data, size, '<', 2000))
        return; // the parser recurses per level; the store limits nesting before it parses
    const std::string text = padded(data, size);
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    doc.Accept(&printer);
    std::string ours;
    xmlPrintDocument(doc, &ours);
    if (ours != printer.Str())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Paths paths;
    static xmlInterface xml;
    writeWholeFile(paths.input, data, size);
    checkPrinter(data, size);
    const char *path = paths.input.constData();

    xmlIndexList list;
    xml.readProfileList(path, &list);
    const QByteArray firstKey = list.isEmpty() ? QByteArray("1") : list.first().first.toUtf8();
    {
        // Every reader on the document the batch holds: the file is read and
        // parsed once, and no reader looks at it again.
        xmlBatchScope batch(&xml, path);
        readEverything(xml, path, firstKey.constData());
        readEverything(xml, path, "");
    }

    const ino_t inode = inodeOf(paths.input);
    // A save that would write the bytes the file holds writes nothing, so the
    // store's own reading tells which branch applies, not a new inode.
    const bool usable = xml.fileStatus(path) == xmlInterface::FileOk;
    const bool indexSaved = xml.writeProfileIndex(path, 2);
    if (usable) {
        // Each file a save wrote is checked once.
        ino_t checked = inode;
        const auto checkIfSaved = [&checked](const QByteArray &file) {
            const ino_t now = inodeOf(file);
            if (now != checked) {
                checkSaved(file);
                checked = now;
            }
        };
        checkIfSaved(paths.input);
        if (indexSaved)
            checkSaveKeepsTree(data, size, paths.input, 2);
        else if (readFile(paths.input) != QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)))
            std::abort(); // a refused save leaves the file as it was
        // Written means parsed: every later writer works on a sound tree.
        // The page's writers run in one batch, saved once at its end.
        {
            xmlBatchScope batch(&xml, path);
            xml.addKeyBinding(path, firstKey.constData(), "4", "A\n<&>", "6", "1", "1", "text");
            xml.moveMacroItem(path, firstKey.constData(), "a", 1, false);
            xml.deleteMacroItemsByMark(path, firstKey.constData(), "a");
            xml.writeFunctionSetting(path, firstKey.constData(), "1", "0", "1", "0");
        }
        // The export goes to a new file: the previous input's export is the
        // store's own, checked when it was written, and not read again.
        ::unlink(paths.target.constData());
        xml.createXmlFile(paths.target.constData());
        xml.exportProfile(path, paths.target.constData(), firstKey.constData(), true);
        checkIfSaved(paths.input);
        checkSaved(paths.target);
    } else {
        // Unparsable, empty or without root: other writers leave it alone too.
        xml.addProfile(path, "1", "x", "", "", 0);
        xml.addMacro(path, "1", "x");
        if (inodeOf(paths.input) != inode
            || readFile(paths.input) != QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)))
            std::abort();
    }
    // Each input starts from an empty cache; emptied here, an input frees what
    // it allocated, so libFuzzer's leak check only runs on a real leak.
    xml.clearCache();
    return 0;
}

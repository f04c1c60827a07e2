// libFuzzer target of the macro import: each input is a file the user picks
// to import. It is read as the macro page reads it (macroFileReader::read:
// the events of its macro with the highest index, or the file refused), its
// events go through the import's check, and what the check keeps is added
// to a macro file as the page adds it. Besides the sanitizers' findings it stops
// on: an event the check keeps that a playback or the editor cannot use (a
// type, action or delay outside the editor's, a mark that is empty or that
// another press shares: deleting one press by its mark would take the other
// with it), a press without its release, events counted neither kept nor
// dropped, and a macro file that does not give back the events written.

#include "fuzz/common/harnessFiles.h"
#include "core/macroFileReader.h"
#include "core/macroEvents.h"
#include "platform/safeFile.h"
#include "fuzz/common/storeHarness.h"
#include "fuzz/common/strictUtf8.h"
#include "core/xmlInterface.h"
#include "core/xmlText.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const int kWheel = 522;

struct Paths
{
    QTemporaryDir dir{memoryFolderTemplate(QStringLiteral("fuzz_macroImport"))};
    QByteArray source;
    QByteArray macros;
    Paths()
    {
        source = QFile::encodeName(dir.filePath(QStringLiteral("import.xml")));
        macros = QFile::encodeName(dir.filePath(QStringLiteral("zelvikMacro.xml")));
    }
};

QByteArray field(const char *text, size_t size)
{
    return QByteArray(text, int(qstrnlen(text, uint(size))));
}
#define FIELD(e, name) field((e).name, sizeof((e).name))

// A text read back as written.
bool sameText(const QByteArray &written, const QByteArray &read)
{
    return sameAfterSave(written.constData(), read.constData());
}

bool sameEvent(const macroEventInfo &written, const macroEventInfo &read)
{
    return sameText(FIELD(written, mark), FIELD(read, mark)) && sameText(FIELD(written, delay), FIELD(read, delay))
           && sameText(FIELD(written, type), FIELD(read, type)) && sameText(FIELD(written, keyCode), FIELD(read, keyCode))
           && sameText(FIELD(written, codeName), FIELD(read, codeName))
           && sameText(FIELD(written, operateExplain), FIELD(read, operateExplain));
}

// Every kept event is one a playback plays and the editor edits.
void checkKept(const QList<macroEventInfo> &events)
{
    QHash<QByteArray, int> open;   // mark of a press waiting for its release -> its position
    QSet<QByteArray> used;         // marks of presses and wheel steps seen
    for (int i = 0; i < events.size(); ++i) {
        const macroEventInfo &e = events.at(i);
        const QByteArray type = FIELD(e, type);
        const QByteArray action = FIELD(e, operateExplain);
        const QByteArray mark = FIELD(e, mark);
        const QByteArray delay = FIELD(e, delay);
        bool isNumber = false;
        const int ms = delay.toInt(&isNumber);
        if ((type != "key" && type != "mouse") || (action != "down" && action != "up") || !isNumber || ms < 0
            || ms > macroEvents::kMaxDelay || QByteArray::number(ms) != delay)
            std::abort();
        if (mark.isEmpty())
            std::abort();
        // The code as a playback reads it: its leading number.
        const bool wheel = type == "mouse" && xmlText::toInt(FIELD(e, keyCode).constData()) == kWheel;
        if (wheel || action == "down") {
            if (used.contains(mark))
                std::abort();
            used.insert(mark);
            if (!wheel)
                open.insert(mark, i);
            continue;
        }
        // A release closes the press of its mark, of the same type.
        auto it = open.find(mark);
        if (it == open.end() || FIELD(events.at(it.value()), type) != type)
            std::abort();
        open.erase(it);
    }
    if (!open.isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Paths paths;
    static xmlInterface xml;
    // The usages of the keys the editor knows.
    static const QSet<int> usages = [] {
        QSet<int> s;
        for (int usage = 0x04; usage <= 0xE7; ++usage)
            s.insert(usage);
        return s;
    }();
    writeWholeFile(paths.source, data, size);

    // Read as the macro page reads the file it is given.
    const macroFileReader::Result source =
        macroFileReader::read(QFile::decodeName(paths.source), macroEvents::kMaxImportedEvents);
    if (source.verdict == macroFileReader::Verdict::Ok) {
        if (source.macroCount < 1 || source.events.size() > macroEvents::kMaxImportedEvents)
            std::abort();
        const macroEvents::importedEvents checked = macroEvents::checkImportedEvents(source.events, usages);
        if (checked.events.size() + checked.dropped != source.events.size() || checked.dropped < 0
            || checked.clamped < 0)
            std::abort();
        checkKept(checked.events);

        // The page refuses a macro that plays nothing; the rest is added to
        // the user's macro file as the page adds it: the macro with its
        // events, in one save.
        if (!checked.events.isEmpty()) {
            const char *macros = paths.macros.constData();
            if (!xml.createXmlFile(macros) || !xml.addMacro(macros, "1", "Macro1"))
                std::abort();
            bool ok;
            {
                xmlBatchScope batch(&xml, macros);
                ok = xml.addMacro(macros, "2", "import") && xml.writeMacroItems(macros, "2", checked.events);
                ok = batch.commit() && ok;
            }
            if (!ok)
                std::abort();
            xml.clearCache();
            QList<macroEventInfo> back;
            xml.readMacroItems(macros, "2", &back);
            if (back.size() != checked.events.size())
                std::abort();
            for (int i = 0; i < back.size(); ++i)
                if (!sameEvent(checked.events.at(i), back.at(i)))
                    std::abort();
        }
    }
    xml.clearCache();
    return 0;
}

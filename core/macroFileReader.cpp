#include "core/macroFileReader.h"

#include "core/macroEventAttributes.h"
#include "core/xmlText.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

namespace macroFileReader {

namespace {

template<size_t N>
void copyAttribute(const QXmlStreamAttributes &attributes, const char *name, char (&field)[N])
{
    const QStringRef value = attributes.value(QLatin1String(name));
    xmlText::copy(field, N, value.toUtf8().constData());
}

macroEventInfo eventOf(const QXmlStreamAttributes &attributes)
{
    macroEventInfo e;
    forEachEventAttribute(e, [&attributes](const char *name, auto &field) { copyAttribute(attributes, name, field); });
    return e;
}

// An index as the macro file's list reads it: at most 63 bytes, its leading
// number.
QByteArray indexText(const QXmlStreamAttributes &attributes)
{
    char index[64] = {};
    copyAttribute(attributes, "index", index);
    return QByteArray(index);
}

Result refused(Verdict verdict, const QString &problem)
{
    Result r;
    r.verdict = verdict;
    r.problem = problem;
    return r;
}

} // namespace

Result read(const QString &path, int maxEvents, const Watch &watch)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return refused(Verdict::Missing, QString());
    if (!info.isFile())
        return refused(Verdict::NotAMacroFile, QStringLiteral("it is not a file"));
    if (info.size() > kMaxFileSize)
        return refused(Verdict::NotAMacroFile, QStringLiteral("it is larger than %1 bytes").arg(kMaxFileSize));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return refused(Verdict::Missing, QString());
        return refused(Verdict::NotAMacroFile, QStringLiteral("it cannot be opened: %1").arg(file.errorString()));
    }
    return read(&file, maxEvents, watch);
}

Result read(QIODevice *device, int maxEvents, const Watch &watch)
{
    Result result;
    QXmlStreamReader xml(device);
    int depth = 0;
    int eventCount = 0;
    // The macro being read, and the one an import takes so far.
    bool chosenSet = false;
    int chosenNumber = 0;
    QByteArray currentIndex;
    QString currentName;
    QList<macroEventInfo> current;
    // Index texts met: the list takes the first macro of each.
    QSet<QByteArray> seen;
    bool currentIsNew = false;
    auto notOurs = [](const QString &why) { return refused(Verdict::NotAMacroFile, why); };

    const qint64 total = device->isSequential() ? 0 : device->size();
    // Looked at every so many tokens: often enough to stop within a few
    // milliseconds, rarely enough to cost nothing.
    constexpr int kTokensPerLook = 256;
    int tokens = 0;
    while (!xml.atEnd()) {
        if (++tokens == kTokensPerLook) {
            tokens = 0;
            if (watch.cancel && watch.cancel->load(std::memory_order_relaxed))
                return refused(Verdict::Cancelled, QString());
            if (watch.progress)
                watch.progress(device->pos(), total);
        }
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            return notOurs(QStringLiteral("it declares a document type"));
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QStringRef tag = xml.name();
            if (depth == 1 && tag != QLatin1String("Parameters"))
                return notOurs(QStringLiteral("its root is <%1>").arg(tag.toString()));
            if (depth == 2) {
                if (tag != QLatin1String("macro"))
                    return notOurs(QStringLiteral("it holds <%1> (line %2)").arg(tag.toString()).arg(xml.lineNumber()));
                // A file of more macros than a macro may hold events is none
                // of ours either.
                if (++result.macroCount > maxEvents)
                    return notOurs(QStringLiteral("it holds more than %1 macros").arg(maxEvents));
                currentIndex = indexText(xml.attributes());
                currentIsNew = !seen.contains(currentIndex);
                if (currentIsNew)
                    seen.insert(currentIndex);
                char name[64] = {};
                copyAttribute(xml.attributes(), "name", name);
                currentName = QString::fromUtf8(name);
                current.clear();
            }
            if (depth == 3) {
                if (tag != QLatin1String("item"))
                    return notOurs(QStringLiteral("a macro holds <%1> (line %2)").arg(tag.toString()).arg(xml.lineNumber()));
                if (++eventCount > maxEvents)
                    return refused(Verdict::TooManyEvents, QString());
                current.append(eventOf(xml.attributes()));
            }
            if (depth > 3)
                return notOurs(QStringLiteral("an event holds <%1> (line %2)").arg(tag.toString()).arg(xml.lineNumber()));
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == 2) {
                // Of equal numbers the list puts the index text met last at
                // its end.
                const int number = xmlText::toInt(currentIndex.constData());
                if (currentIsNew && (!chosenSet || number >= chosenNumber)) {
                    chosenSet = true;
                    chosenNumber = number;
                    result.index = QString::fromUtf8(currentIndex);
                    result.name = currentName;
                    result.events.swap(current);
                }
                current.clear();
            }
            --depth;
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        return notOurs(QStringLiteral("%1 (line %2, column %3)")
                           .arg(xml.errorString())
                           .arg(xml.lineNumber())
                           .arg(xml.columnNumber()));
    }
    auto *file = qobject_cast<QFileDevice *>(device);
    if (file && file->error() != QFileDevice::NoError)
        return notOurs(QStringLiteral("it could not be read: %1").arg(file->errorString()));
    if (watch.cancel && watch.cancel->load(std::memory_order_relaxed))
        return refused(Verdict::Cancelled, QString());
    if (result.macroCount == 0)
        return refused(Verdict::NoMacro, QString());
    result.verdict = Verdict::Ok;
    return result;
}

} // namespace macroFileReader

#include "core/macroEvents.h"

#include "core/utf8Text.h"
#include "core/xmlText.h"

#include <QHash>
#include <QUuid>

namespace macroEvents {

namespace {

const mouseButtonCodes kButtons[3] = {
    {513, 514, "Left Click Down", "Left Click Up"},
    {519, 520, "Center Click Down", "Center Click Up"},
    {516, 517, "Right Click Down", "Right Click Up"},
};

const int kWheel = 522;
const int kSideBack = 523;
const int kSideAhead = 524;

template<size_t N>
void copyText(char (&field)[N], const QString &text)
{
    xmlText::copy(field, N, text.toUtf8().constData());
}

QString textOf(const char *field, size_t size)
{
    return QString::fromUtf8(field, int(qstrnlen(field, uint(size))));
}

// A mark as an event's field keeps it: UTF-8, cut between characters to the
// field's width. Marks are told apart in this form: two that differ only
// past the cut (bytes that are not UTF-8 grow threefold as U+FFFD) are one
// mark once stored.
QString storedMark(const QString &mark)
{
    macroEventInfo e;
    copyText(e.mark, mark);
    return textOf(e.mark, sizeof(e.mark));
}

// The code a press of this kind and code expects its release to have; 0
// when the event is no press the editor knows.
int releaseCodeFor(bool key, int code, const QSet<int> &keyUsages)
{
    if (key)
        return keyUsages.contains(code) ? code : 0;
    if (code == kSideBack || code == kSideAhead)
        return code;
    const int button = mouseButtonOfCode(code);
    return button >= 0 && kButtons[button].down == code ? kButtons[button].up : 0;
}

} // namespace

int newMacroIndex(const QList<QPair<QString, QString>> &macros)
{
    int last = -1;
    for (int i = 0; i < macros.size(); ++i) {
        const int index = macros.at(i).first.toInt();
        if (i == 0 && index != 1)
            return 1;
        if (i > 0 && index > last + 1)
            return last + 1;
        last = index;
    }
    return macros.isEmpty() ? 1 : last + 1;
}

int clampDelay(qint64 ms)
{
    return int(qBound<qint64>(0, ms, kMaxDelay));
}

int delayOfText(const QString &text)
{
    return clampDelay(xmlText::toInt(text.toLatin1().constData()));
}

QString unusedName(const QString &name, const QStringList &names)
{
    if (!names.contains(name))
        return name;
    for (int n = 2;; ++n) {
        const QByteArray suffix = QStringLiteral(" (%1)").arg(n).toUtf8();
        QByteArray base = name.toUtf8();
        base.truncate(int(utf8Text::prefixLength(base.constData(), size_t(base.size()),
                                                 size_t(qMax(0, 63 - suffix.size())))));
        const QString candidate = QString::fromUtf8(base + suffix);
        if (!names.contains(candidate))
            return candidate;
    }
}

QString createMark()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(16);
}

macroEventInfo makeEvent(const QString &mark, int delay, const QString &type, int keyCode,
                         const QString &codeName, const QString &operateExplain)
{
    macroEventInfo e;
    copyText(e.mark, mark);
    copyText(e.delay, QString::number(delay));
    copyText(e.type, type);
    copyText(e.keyCode, QString::number(keyCode));
    copyText(e.codeName, codeName);
    copyText(e.operateExplain, operateExplain);
    return e;
}

const mouseButtonCodes &mouseButton(int which)
{
    return kButtons[qBound(0, which, 2)];
}

int mouseButtonOfCode(int code)
{
    for (int i = 0; i < 3; ++i)
        if (kButtons[i].down == code || kButtons[i].up == code)
            return i;
    return -1;
}

importedEvents checkImportedEvents(const QList<macroEventInfo> &events, const QSet<int> &keyUsages)
{
    struct openPress
    {
        int position;   // in the kept list
        QString mark;   // the mark it keeps
        bool key;
        int releaseCode;
    };
    importedEvents out;
    QList<bool> keep;
    QHash<QString, openPress> open;   // by the mark in the file
    QSet<QString> used;               // marks of pairs already kept or open
    for (const macroEventInfo &source : events) {
        macroEventInfo e = source;
        const QString type = textOf(e.type, sizeof(e.type));
        const QString mark = textOf(e.mark, sizeof(e.mark));
        const QString operate = textOf(e.operateExplain, sizeof(e.operateExplain));
        const int code = xmlText::toInt(e.keyCode);
        const QString delay = QString::number(clampDelay(xmlText::toInt(e.delay)));
        if (textOf(e.delay, sizeof(e.delay)) != delay) {
            copyText(e.delay, delay);
            ++out.clamped;
        }
        const bool key = type == QLatin1String("key");
        const bool mouse = type == QLatin1String("mouse");
        const bool down = operate == QLatin1String("down");
        const bool up = operate == QLatin1String("up");
        if ((!key && !mouse) || (!down && !up)) {
            ++out.dropped;
            continue;
        }
        if (mouse && code == kWheel) {
            QString kept = storedMark(mark);
            while (kept.isEmpty() || used.contains(kept))
                kept = createMark();
            used.insert(kept);
            copyText(e.mark, kept);
            out.events.append(e);
            keep.append(true);
            continue;
        }
        if (down) {
            const int releaseCode = releaseCodeFor(key, code, keyUsages);
            if (releaseCode == 0 || mark.isEmpty() || open.contains(mark)) {
                ++out.dropped;
                continue;
            }
            QString kept = storedMark(mark);
            while (used.contains(kept))
                kept = createMark();
            used.insert(kept);
            copyText(e.mark, kept);
            open.insert(mark, {out.events.size(), kept, key, releaseCode});
            out.events.append(e);
            keep.append(false);   // until its release comes
            continue;
        }
        auto it = open.find(mark);
        if (it == open.end() || it->key != key || it->releaseCode != code) {
            ++out.dropped;
            continue;
        }
        copyText(e.mark, it->mark);
        keep[it->position] = true;
        out.events.append(e);
        keep.append(true);
        open.erase(it);
    }
    // Presses whose release never came.
    QList<macroEventInfo> kept;
    kept.reserve(out.events.size());
    for (int i = 0; i < out.events.size(); ++i) {
        if (keep.at(i))
            kept.append(out.events.at(i));
        else
            ++out.dropped;
    }
    out.events = kept;
    return out;
}

} // namespace macroEvents

#pragma once

// Small helpers for tests that run the device layer against the emulated
// devices: the supported list from the model table, and the marked path under
// which the program sees an emulated device's command interface.

#include "core/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "emu/hidEmulator.h"
#include "platform/hidPathLayer.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QEventLoop>
#include <QTimer>
#include <cstring>

namespace emuFixture {

// The supported-interface list of the shipped models, as the device lists hold it.
inline QList<hidSupportInfo> supportList()
{
    QList<hidSupportInfo> out;
    for (const std::string &name : hidemu::modelNames()) {
        hidemu::ModelInfo m;
        if (!hidemu::modelInfo(name, &m) || (m.vid == 0 && m.pid == 0))
            continue;
        hidSupportInfo s;
        qstrncpy(s.Vid, QString::number(m.vid, 16).toUpper().toLatin1().constData(), sizeof s.Vid);
        qstrncpy(s.Pid, QString::number(m.pid, 16).toUpper().toLatin1().constData(), sizeof s.Pid);
        s.type = m.kind;
        qstrncpy(s.nucName, m.name.c_str(), sizeof s.nucName);
        out.append(s);
    }
    return out;
}

inline QStringList shippedModels()
{
    QStringList out;
    for (const hidSupportInfo &s : supportList())
        out << QString::fromLatin1(s.nucName);
    return out;
}

// The program's path of the emulated device's command interface.
inline QString commandPath(int id)
{
    const QString node = QString::fromStdString(hidemu::commandNode(id));
    for (const hidInterfaceEntry &e : hidPathLayer::enumerate())
        if (hidPathLayer::nodeFromPath(e.path) == node)
            return e.path;
    return QString();
}

// Reports received by a device with the given command byte.
inline QList<hidemu::ReceivedReport> receivedWith(int id, uint8_t command)
{
    QList<hidemu::ReceivedReport> out;
    for (const hidemu::ReceivedReport &r : hidemu::received(id))
        if (r.data.size() > 1 && r.data[1] == command)
            out.append(r);
    return out;
}

// Waits until every call queued to the test's thread so far has run: queued
// calls to one thread run in the order they were posted.
inline bool queuedCallsRan(int timeoutMs = 10000)
{
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QMetaObject::invokeMethod(&loop, [&loop] { loop.exit(0); }, Qt::QueuedConnection);
    limit.start(timeoutMs);
    return loop.exec() == 0;
}

// Waits until what the program has handed the worker so far has reached the
// device: the calls queued to the test's thread run first (a click may send
// from one), then the worker's commands are written out, and the writer goes
// through what else it may write (a lighting frame queued whole). After it, a
// report the device has not got was never sent.
inline bool handedCommandsWritten(MainHidInterFace *worker, int timeoutMs = 10000)
{
    return queuedCallsRan(timeoutMs) && worker && worker->waitCommandsWritten(timeoutMs)
           && worker->waitWriterIdle(timeoutMs);
}

inline QList<uint8_t> commandsReceived(int id)
{
    QList<uint8_t> out;
    for (const hidemu::ReceivedReport &r : hidemu::received(id))
        if (r.data.size() > 1)
            out.append(r.data[1]);
    return out;
}

// The control tool's line for a mouse's button slot ("slot 02 forward:
// key 04"), without its counter; empty when the slot was never set.
inline QString buttonSlotLine(int id, int slot)
{
    const QString text = QString::fromStdString(hidemu::execute("buttons @" + std::to_string(id)));
    const QString head = QStringLiteral("slot %1 ").arg(slot, 2, 16, QLatin1Char('0'));
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.startsWith(head))
            return line.left(line.lastIndexOf(QLatin1String(" (set")));
    return QString();
}

} // namespace emuFixture

#include "core/preferencesWriteQueue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace preferencesWriteQueue {

namespace {

// One thread: changes land in the order they were queued. It ends after a
// while without work and starts again with the next change.
QThreadPool &pool()
{
    static QThreadPool *writer = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *writer;
}

std::function<void()> &waitHook()
{
    static std::function<void()> hook;
    return hook;
}

void waitForAllAtEnd()
{
    waitForAll();
}

// The quit waits for the writes, and so does the end of the application
// object however it comes (a program that never runs its event loop to the
// quit included): Qt's shared settings state is torn down after it, and a
// writer still saving then would crash or leave the change unsaved.
void waitOnQuit()
{
    static bool connected = false;
    QCoreApplication *app = QCoreApplication::instance();
    if (connected || !app)
        return;
    connected = true;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { waitForAll(); }, Qt::DirectConnection);
    qAddPostRoutine(waitForAllAtEnd);
}

} // namespace

void queue(std::function<bool()> write, QObject *context, std::function<void(bool ok)> done)
{
    waitOnQuit();
    QPointer<QObject> receiver(context);
    pool().start([write = std::move(write), receiver, done = std::move(done)] {
        const bool ok = write();
        QCoreApplication *app = QCoreApplication::instance();
        if (!done || !app)
            return;
        // Through the application object, which outlives the receiver: the
        // receiver is only looked at on its own thread.
        QMetaObject::invokeMethod(
            app, [receiver, done, ok] {
                if (receiver)
                    done(ok);
            },
            Qt::QueuedConnection);
    });
}

void waitForAll()
{
    if (waitHook())
        waitHook()();
    pool().waitForDone();
}

void setWaitHook(std::function<void()> hook)
{
    waitHook() = std::move(hook);
}

} // namespace preferencesWriteQueue

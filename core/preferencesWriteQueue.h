#pragma once

#include <QObject>

#include <functional>

// Saves preference changes on a thread of its own, so that the GUI thread
// does not wait for the ini file to be synced. Changes are written in the
// order they were queued; each caller hears how its change ended on its own
// thread. When the application is about to quit, and when the application
// object is destroyed, that waits until every queued change is written.
namespace preferencesWriteQueue {

// Queues write (run on the writer's thread; returns whether the change was
// saved). done runs on context's thread with that result, unless context
// is gone by then.
void queue(std::function<bool()> write, QObject *context, std::function<void(bool ok)> done);

// Returns once every change queued so far is written (their done calls are
// still to come through the caller's event loop).
void waitForAll();

// Runs hook on the waiting thread each time waitForAll is about to wait, on
// the quit included (a test holding the writer lets it go there); empty:
// nothing runs.
void setWaitHook(std::function<void()> hook);

} // namespace preferencesWriteQueue

#pragma once

#include <pthread.h>

// Wakes one thread out of a blocking wait in a system call (poll, read,
// nanosleep): a signal of the program's own is sent to it, whose handler does
// nothing, so the call returns at once with EINTR. hidapi's hid_read_timeout
// then returns -1, which lets the HID worker's reader wait for input without
// a short timeout and still end at once when its device is closed.
namespace threadWake {

// Called on the thread that may be woken: installs the handler (once per
// process) and lets the signal through to this thread. Returns the thread's
// handle for wake().
pthread_t prepareThisThread();

// Sends the wake signal to the thread. The thread must still be running (not
// yet joined); a wake that comes while it is not waiting is lost.
void wake(pthread_t thread);

} // namespace threadWake

#include "platform/threadWake.h"

#include <csignal>
#include <mutex>

namespace threadWake {

namespace {

// SIGURG: ignored by default, so a stray one harms nothing, and sent by the
// kernel only to a socket's owner, which the program never sets.
constexpr int kWakeSignal = SIGURG;

void onWake(int)
{
}

} // namespace

pthread_t prepareThisThread()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action = {};
        action.sa_handler = onWake;
        sigemptyset(&action.sa_mask);
        // No SA_RESTART: the interrupted call returns with EINTR.
        action.sa_flags = 0;
        sigaction(kWakeSignal, &action, nullptr);
    });
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, kWakeSignal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    return pthread_self();
}

void wake(pthread_t thread)
{
    pthread_kill(thread, kWakeSignal);
}

} // namespace threadWake

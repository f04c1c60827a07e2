#include "platform/pulseLoopbackCapture.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

std::string contextError(pa_context *c)
{
    return pa_strerror(pa_context_errno(c));
}

long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

// Time between two reads while recording: the sound of packetsPerRead packets.
constexpr long long kReadPeriodNs = 10LL * 1000000 * pulseLoopbackCapture::packetsPerRead;

} // namespace

pulseLoopbackCapture::pulseLoopbackCapture()
    : m_assembler(packetBytes)
{
}

pulseLoopbackCapture::~pulseLoopbackCapture()
{
    stop();
}

bool pulseLoopbackCapture::start(int timeoutMs, int connectTimeoutMs, std::string *error)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    stop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_phase = Phase::Connecting;
        m_startReturned = false;
        m_error.clear();
        m_source.clear();
    }
    m_connectTimeoutMs = connectTimeoutMs;
    m_triedFallback = false;
    m_fallbackSinkFound = false;
    m_assembler.clear();

    auto giveUp = [&](const std::string &reason) {
        stop();
        if (error)
            *error = reason;
        return false;
    };

    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0)
        return giveUp("cannot create the capture thread's wake-up");
    m_nextReadNs = 0;
    m_urgent = 0;
    m_mainloop = pa_mainloop_new();
    if (!m_mainloop)
        return giveUp("cannot create the main loop");
    pa_mainloop_set_poll_func(m_mainloop, &pulseLoopbackCapture::pollStep, this);
    m_context = pa_context_new(pa_mainloop_get_api(m_mainloop), "zelvik lighting");
    if (!m_context)
        return giveUp("cannot create the context");
    pa_context_set_state_callback(m_context, &pulseLoopbackCapture::onContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return giveUp(contextError(m_context));
    m_connectTimer = pa_context_rttime_new(m_context, pa_rtclock_now() + pa_usec_t(connectTimeoutMs) * 1000,
                                           &pulseLoopbackCapture::onConnectTimeout, this);
    try {
        m_thread = std::thread([this] { runLoop(); });
    } catch (const std::system_error &) {
        return giveUp("cannot start the capture thread");
    }

    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_until(lock, deadline, [this] { return m_phase != Phase::Connecting; });
    if (m_phase == Phase::Recording)
        return true;
    if (m_phase == Phase::Connecting) {
        // The server is slow or stuck: let the start go on without us.
        m_startReturned = true;
        m_running = true;
        return true;
    }
    const std::string reason = m_error;
    lock.unlock();
    return giveUp(reason);
}

bool pulseLoopbackCapture::isRecording() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_phase == Phase::Recording;
}

void pulseLoopbackCapture::onConnectTimeout(pa_mainloop_api *api, pa_time_event *e, const struct timeval *,
                                            void *userdata)
{
    auto *self = static_cast<pulseLoopbackCapture *>(userdata);
    api->time_free(e);
    self->m_connectTimer = nullptr;
    bool connecting;
    {
        std::lock_guard<std::mutex> lock(self->m_mutex);
        connecting = self->m_phase == Phase::Connecting;
    }
    if (connecting)
        self->fail("no answer from the sound server within " + std::to_string(self->m_connectTimeoutMs) + " ms");
}

void pulseLoopbackCapture::stop()
{
    if (!m_mainloop) {
        if (m_wakeFd >= 0) {
            ::close(m_wakeFd);
            m_wakeFd = -1;
        }
        return;
    }
    m_running = false;
    {
        std::lock_guard<std::mutex> lock(m_loopLock);
        if (m_connectTimer) {
            pa_mainloop_get_api(m_mainloop)->time_free(m_connectTimer);
            m_connectTimer = nullptr;
        }
        dropStream();
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            // Cancels the operations still waiting for answers.
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
        pa_mainloop_quit(m_mainloop, 0);
    }
    // Joins the capture thread; it only waits in poll(), never on the server.
    wakeLoop();
    if (m_thread.joinable())
        m_thread.join();
    pa_mainloop_free(m_mainloop);
    m_mainloop = nullptr;
    ::close(m_wakeFd);
    m_wakeFd = -1;
    m_assembler.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_phase = Phase::Idle;
    m_startReturned = false;
    m_source.clear();
}

void pulseLoopbackCapture::wakeLoop()
{
    const uint64_t one = 1;
    if (m_wakeFd >= 0 && ::write(m_wakeFd, &one, sizeof one) < 0) {
        // Already signalled (the counter is full): the sleep ends anyway.
    }
}

void pulseLoopbackCapture::runLoop()
{
    pthread_setname_np(pthread_self(), threadName);
    std::unique_lock<std::mutex> lock(m_loopLock);
    int result = 0;
    while (pa_mainloop_iterate(m_mainloop, 1, &result) >= 0) {
    }
}

int pulseLoopbackCapture::pollStep(struct pollfd *fds, unsigned long count, int timeoutMs, void *userdata)
{
    // On the capture thread, with the loop's lock held: what it reads of the
    // capture's state is its own.
    auto *self = static_cast<pulseLoopbackCapture *>(userdata);
    const long long nextRead = self->m_nextReadNs;
    const bool paced = nextRead != 0 && self->m_urgent.load() == 0;
    const bool caughtUp = self->m_caughtUp;
    self->m_loopLock.unlock();
    int wait = timeoutMs;
    const long long now = monotonicNs();
    if (paced && nextRead > now) {
        if (caughtUp) {
            // Everything sent so far has been read: sleep until the next read
            // is due. What the server sends meanwhile waits in the connection;
            // the loop's own timer and the controlling thread end the sleep
            // sooner.
            long long sleepMs = (nextRead - now + 999999) / 1000000;
            if (timeoutMs >= 0)
                sleepMs = std::min<long long>(sleepMs, timeoutMs);
            struct pollfd wake = {self->m_wakeFd, POLLIN, 0};
            if (::poll(&wake, 1, int(sleepMs)) > 0) {
                uint64_t value;
                if (::read(self->m_wakeFd, &value, sizeof value) < 0) {
                    // Drained by an earlier read: nothing to do.
                }
            }
            if (timeoutMs >= 0)
                wait = int(std::max<long long>(0, timeoutMs - (monotonicNs() - now) / 1000000));
        } else {
            // Within a read: take what is there, do not wait for more.
            wait = 0;
        }
    }
    const int result = ::poll(fds, nfds_t(count), wait);
    self->m_loopLock.lock();
    // Caught up once a look within a read found nothing more; a sleep
    // starts a new read.
    self->m_caughtUp = paced && nextRead > now && !caughtUp && result == 0;
    return result;
}

std::string pulseLoopbackCapture::sourceName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_source;
}

std::string pulseLoopbackCapture::defaultSinkName(int timeoutMs)
{
    if (!m_mainloop || !isRecording())
        return {};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);

    struct Query
    {
        pulseLoopbackCapture *self;
        bool done = false;
        std::string name;
    } query{this, false, {}};
    auto onInfo = [](pa_context *, const pa_server_info *info, void *userdata) {
        auto *q = static_cast<Query *>(userdata);
        std::lock_guard<std::mutex> lock(q->self->m_mutex);
        if (info && info->default_sink_name)
            q->name = info->default_sink_name;
        q->done = true;
        q->self->m_changed.notify_all();
    };

    // The answer is read as it comes, not at the next paced read.
    struct urgentScope
    {
        std::atomic<int> &count;
        explicit urgentScope(std::atomic<int> &c) : count(c) { ++count; }
        ~urgentScope() { --count; }
    } urgent(m_urgent);
    pa_operation *op = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_loopLock);
        if (!m_context || pa_context_get_state(m_context) != PA_CONTEXT_READY)
            return {};
        op = pa_context_get_server_info(m_context, onInfo, &query);
    }
    if (!op)
        return {};
    wakeLoop();
    bool answered;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        answered = m_changed.wait_until(lock, deadline, [&] { return query.done; });
    }
    {
        // After the cancel the callback can no longer run, so `query` may go.
        std::lock_guard<std::mutex> lock(m_loopLock);
        if (!answered)
            pa_operation_cancel(op);
        pa_operation_unref(op);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return query.done ? query.name : std::string();
}

void pulseLoopbackCapture::onContextState(pa_context *c, void *userdata)
{
    auto *self = static_cast<pulseLoopbackCapture *>(userdata);
    switch (pa_context_get_state(c)) {
    case PA_CONTEXT_READY:
        self->connectStream("@DEFAULT_MONITOR@");
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        self->fail("sound server connection: " + contextError(c));
        break;
    default:
        break;
    }
}

void pulseLoopbackCapture::connectStream(const char *source)
{
    dropStream();
    const pa_sample_spec spec = {PA_SAMPLE_S16LE, uint32_t(sampleRate), uint8_t(channelCount)};
    m_stream = pa_stream_new(m_context, "Musical rhythm", &spec, nullptr);
    if (!m_stream) {
        fail("cannot create the record stream: " + contextError(m_context));
        return;
    }
    pa_stream_set_state_callback(m_stream, &pulseLoopbackCapture::onStreamState, this);
    pa_stream_set_read_callback(m_stream, &pulseLoopbackCapture::onStreamRead, this);
    // The default fragment is about 2 s; the music effect analyses the sound
    // every 180 ms, so reads of 90 ms keep it as current as packets of 10 ms
    // would, at a ninth of the wake-ups. The server may still send smaller
    // pieces more often; the loop's pacing reads them together.
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(-1);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(packetBytes * packetsPerRead);
    if (pa_stream_connect_record(m_stream, source, &attr, PA_STREAM_ADJUST_LATENCY) < 0)
        onStreamState(m_stream, this);
}

void pulseLoopbackCapture::dropStream()
{
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_read_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
    m_nextReadNs = 0;
}

void pulseLoopbackCapture::onStreamState(pa_stream *s, void *userdata)
{
    auto *self = static_cast<pulseLoopbackCapture *>(userdata);
    switch (pa_stream_get_state(s)) {
    case PA_STREAM_READY: {
        const char *device = pa_stream_get_device_name(s);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        if (self->m_phase != Phase::Connecting)
            return;
        self->m_source = device ? device : "";
        self->m_phase = Phase::Recording;
        self->m_startReturned = false;
        self->m_running = true;
        self->m_changed.notify_all();
        break;
    }
    case PA_STREAM_FAILED:
    case PA_STREAM_UNCONNECTED: // a connect call that failed at once
    case PA_STREAM_TERMINATED: {
        bool connecting;
        {
            std::lock_guard<std::mutex> lock(self->m_mutex);
            connecting = self->m_phase == Phase::Connecting;
        }
        const std::string reason = "record stream: " + contextError(self->m_context);
        // Servers that do not know "@DEFAULT_MONITOR@" get the default
        // sink's monitor by name.
        if (connecting && !self->m_triedFallback
            && pa_context_get_state(self->m_context) == PA_CONTEXT_READY) {
            self->m_triedFallback = true;
            self->dropStream();
            pa_operation *op = pa_context_get_server_info(
                    self->m_context, &pulseLoopbackCapture::onServerInfoForFallback, self);
            if (op) {
                pa_operation_unref(op);
                return;
            }
        }
        self->fail(reason);
        break;
    }
    default:
        break;
    }
}

void pulseLoopbackCapture::onServerInfoForFallback(pa_context *c, const pa_server_info *info,
                                                   void *userdata)
{
    auto *self = static_cast<pulseLoopbackCapture *>(userdata);
    if (!info || !info->default_sink_name || !*info->default_sink_name) {
        self->fail("the sound server names no default sink");
        return;
    }
    pa_operation *op = pa_context_get_sink_info_by_name(
            c, info->default_sink_name, &pulseLoopbackCapture::onSinkInfoForFallback, self);
    if (!op) {
        self->fail("default sink: " + contextError(c));
        return;
    }
    pa_operation_unref(op);
}

void pulseLoopbackCapture::onSinkInfoForFallback(pa_context *c, const pa_sink_info *info, int eol,
                                                 void *userdata)
{
    auto *self = static_cast<pulseLoopbackCapture *>(userdata);
    if (eol < 0) {
        self->fail("default sink: " + contextError(c));
        return;
    }
    if (eol > 0) {
        if (!self->m_fallbackSinkFound)
            self->fail("the default sink has gone");
        return;
    }
    if (self->m_fallbackSinkFound || !info->monitor_source_name)
        return;
    self->m_fallbackSinkFound = true;
    self->connectStream(info->monitor_source_name);
}

void pulseLoopbackCapture::fail(const std::string &reason)
{
    bool ended = false;
    bool recorded = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_phase == Phase::Connecting && !m_startReturned) {
            m_phase = Phase::Failed;
            m_error = reason;
            m_changed.notify_all();
        } else if (m_phase == Phase::Connecting || m_phase == Phase::Recording) {
            recorded = m_phase == Phase::Recording;
            m_phase = Phase::Ended;
            m_startReturned = false;
            m_error = reason;
            ended = true;
        }
        m_running = false;
    }
    m_assembler.clear();
    m_nextReadNs = 0;
    if (ended && m_endHandler)
        m_endHandler(reason, recorded);
}

void pulseLoopbackCapture::onStreamRead(pa_stream *s, size_t nbytes, void *userdata)
{
    static_cast<pulseLoopbackCapture *>(userdata)->readAvailable(s, nbytes);
}

void pulseLoopbackCapture::readAvailable(pa_stream *s, size_t nbytes)
{
    // `nbytes` is all the stream holds: nothing arrives while this runs on
    // the capture thread, so no further size query is needed. The next read
    // is one read period after the first piece of this one: the loop reads
    // on while the server's pieces are there, then sleeps until then.
    const long long now = monotonicNs();
    if (m_nextReadNs <= now)
        m_nextReadNs = now + kReadPeriodNs;
    while (nbytes > 0) {
        const void *data = nullptr;
        size_t size = 0;
        if (pa_stream_peek(s, &data, &size) < 0) {
            fail("record stream: " + contextError(m_context));
            return;
        }
        if (size == 0)
            break;
        // A hole in the record buffer (no data) keeps the rhythm with silence.
        if (m_running)
            m_assembler.push(static_cast<const char *>(data), size, [this](const char *packet, int n) {
                if (m_packetHandler)
                    m_packetHandler(packet, n);
                return m_running.load();
            });
        pa_stream_drop(s);
        nbytes -= std::min(size, nbytes);
    }
    if (!m_running)
        m_assembler.clear();
    else if (m_readHandler)
        m_readHandler();
}

pulsePacketAssembler::pulsePacketAssembler(int packetBytes)
    : m_packetBytes(size_t(std::max(packetBytes, 1)))
    , m_silence(m_packetBytes, 0)
{
    m_pending.reserve(m_packetBytes);
}

bool pulsePacketAssembler::push(const char *data, size_t size, const Deliver &deliver)
{
    auto append = [this](const char *from, size_t n) {
        if (from)
            m_pending.insert(m_pending.end(), from, from + n);
        else
            m_pending.resize(m_pending.size() + n, 0);
    };
    size_t offset = 0;
    // First complete the packet a previous piece began.
    if (!m_pending.empty()) {
        const size_t take = std::min(size, m_packetBytes - m_pending.size());
        append(data, take);
        offset = take;
        if (m_pending.size() < m_packetBytes)
            return true;
        const bool goOn = deliver(m_pending.data(), int(m_packetBytes));
        m_pending.clear();
        if (!goOn)
            return false;
    }
    // Whole packets straight from the piece, without a copy.
    while (size - offset >= m_packetBytes) {
        const bool goOn = deliver(data ? data + offset : m_silence.data(), int(m_packetBytes));
        offset += m_packetBytes;
        if (!goOn)
            return false;
    }
    if (offset < size)
        append(data ? data + offset : nullptr, size - offset);
    return true;
}

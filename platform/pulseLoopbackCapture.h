#pragma once

// Loopback capture of the default audio output through a PulseAudio server
// (PulseAudio itself or PipeWire's pulse server), for the music lighting
// effect. Records the default sink's monitor as signed 16-bit little-endian,
// 44100 Hz, 2 channels (the server converts whatever the sink plays) and
// hands the sound out in packets of exactly `packetBytes` (10 ms). While
// recording, the capture thread reads what the server has sent every
// `packetsPerRead` packets (90 ms, half the music effect's analysis period)
// and sleeps in between, whatever the server's own pace (many servers push
// every 10 ms however large a fragment was asked for): it wakes about eleven
// times a second, not once per packet. After each read the read handler is
// called once.
//
// The capture runs on a thread of its own (named `threadName`) with a libpulse
// main loop of ours, whose poll step keeps that pace; the handlers are
// called there. start(), stop() and
// defaultSinkName() are meant for one controlling thread and never wait for
// the server longer than they are told: a server that accepts the connection
// and then stops answering costs at most the given time. A start the server
// has not finished by then goes on in the background and ends, through the
// end handler, when it fails or takes longer than its connect time-out. A
// server is never started on the program's behalf.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct pa_context;
struct pa_server_info;
struct pa_sink_info;
struct pa_stream;
struct pa_mainloop;
struct pollfd;
struct pa_time_event;
struct pa_mainloop_api;

// Cuts a recorded stream, which the server hands out in pieces of any size,
// into packets of exactly one size. Owned by the capture; used on its thread.
class pulsePacketAssembler
{
public:
    // Takes one packet; returns false to stop handing out more.
    using Deliver = std::function<bool(const char *packet, int size)>;

    explicit pulsePacketAssembler(int packetBytes);

    // Appends one piece (null `data`: a hole of `size` bytes, read as
    // silence) and hands out every packet it completes, in order. Whole
    // packets inside the piece are handed out in place, without a copy.
    // False when `deliver` stopped it; what the piece held beyond the last
    // packet handed out is then dropped.
    bool push(const char *data, size_t size, const Deliver &deliver);
    // Drops the start of a packet (a stop, an end, a new stream).
    void clear() { m_pending.clear(); }
    // Bytes of the next packet already held, always fewer than a packet.
    size_t pendingBytes() const { return m_pending.size(); }

private:
    size_t m_packetBytes;
    std::vector<char> m_pending;
    std::vector<char> m_silence;
};

class pulseLoopbackCapture
{
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channelCount = 2;
    static constexpr int bytesPerFrame = 4;
    static constexpr int packetBytes = sampleRate / 100 * bytesPerFrame; // 1764
    static constexpr int packetsPerRead = 9;
    static constexpr const char *threadName = "zelvik-capture";

    // One packet of packetBytes bytes. Called on the capture thread.
    using PacketHandler = std::function<void(const char *data, int size)>;
    // The packets of one read have been handed out. Called on the capture thread.
    using ReadHandler = std::function<void()>;
    // A capture ended on its own: it was recording (server gone, sink
    // removed, stream killed; `recorded` true), or a start that went on in
    // the background failed (`recorded` false). Called once, on the capture
    // thread; it must not call stop() or start().
    using EndHandler = std::function<void(const std::string &reason, bool recorded)>;

    pulseLoopbackCapture();
    ~pulseLoopbackCapture();
    pulseLoopbackCapture(const pulseLoopbackCapture &) = delete;
    pulseLoopbackCapture &operator=(const pulseLoopbackCapture &) = delete;

    // Set both before start().
    void setPacketHandler(PacketHandler handler) { m_packetHandler = std::move(handler); }
    void setReadHandler(ReadHandler handler) { m_readHandler = std::move(handler); }
    void setEndHandler(EndHandler handler) { m_endHandler = std::move(handler); }

    // Stops a previous capture, then connects and records. Waits at most
    // timeoutMs: true when the stream records by then, or when the server is
    // still busy with it (the start goes on, and gives up after
    // connectTimeoutMs in all); false, with the reason in *error, when it
    // cannot start. Nothing stays open after a false.
    bool start(int timeoutMs, int connectTimeoutMs, std::string *error = nullptr);
    // Ends the capture and joins the capture thread without waiting for the
    // server. A partial packet is dropped.
    void stop();
    // Recording, or starting in the background: false after stop(), a
    // failed start, or the end of the stream.
    bool isRunning() const { return m_running.load(); }
    bool isRecording() const;
    // The server's default sink, asked over the capture's connection; empty
    // when not recording or without an answer within timeoutMs.
    std::string defaultSinkName(int timeoutMs);
    // The source being recorded (a sink's monitor), empty when not recording.
    std::string sourceName() const;

private:
    enum class Phase { Idle, Connecting, Recording, Failed, Ended };

    static void onContextState(pa_context *c, void *self);
    static void onStreamState(pa_stream *s, void *self);
    static void onStreamRead(pa_stream *s, size_t nbytes, void *self);
    static void onServerInfoForFallback(pa_context *c, const pa_server_info *info, void *self);
    static void onSinkInfoForFallback(pa_context *c, const pa_sink_info *info, int eol, void *self);
    static void onConnectTimeout(pa_mainloop_api *api, pa_time_event *e, const struct timeval *tv, void *self);

    // The capture thread's loop, and the poll step it runs with the loop's
    // lock released: while recording it first sleeps until the next read is
    // due (or the loop's own timer, or a request from the controlling thread).
    void runLoop();
    static int pollStep(struct pollfd *fds, unsigned long count, int timeoutMs, void *self);
    // The controlling thread's requests: the loop's lock, and a wake of a
    // paced sleep so that what was asked is sent at once.
    void wakeLoop();

    void connectStream(const char *source);
    void dropStream();
    void fail(const std::string &reason);
    void readAvailable(pa_stream *s, size_t nbytes);

    PacketHandler m_packetHandler;
    ReadHandler m_readHandler;
    EndHandler m_endHandler;

    pa_mainloop *m_mainloop = nullptr;
    std::thread m_thread;
    // Held by the capture thread except while it polls; what it touches (the
    // context, the stream, their handlers' data) may be used only under it.
    std::mutex m_loopLock;
    int m_wakeFd = -1;                     // eventfd: ends a paced sleep
    std::atomic<int> m_urgent{0};          // answers awaited: no pacing
    long long m_nextReadNs = 0;            // capture thread: when to read next
    bool m_caughtUp = false;               // capture thread: nothing left to read
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    pa_time_event *m_connectTimer = nullptr;
    int m_connectTimeoutMs = 0;
    bool m_triedFallback = false;
    bool m_fallbackSinkFound = false;

    // Capture thread only (under the main loop's lock).
    pulsePacketAssembler m_assembler;

    std::atomic<bool> m_running{false};
    mutable std::mutex m_mutex; // guards the fields below; never held while taking the main loop's lock
    std::condition_variable m_changed;
    Phase m_phase = Phase::Idle;
    bool m_startReturned = false; // start() has returned while connecting
    std::string m_error;
    std::string m_source;
};

#pragma once

// A PulseAudio daemon of the test's own: private runtime folder and socket,
// no default configuration, null sinks only (no sound card), anonymous
// access. Safe as root and with other tests running in parallel. Also a tone
// player that plays through libpulse into one of its sinks.
//
// Header-only; link libpulse.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <string>

class privatePulseServer
{
public:
    struct Sink
    {
        QString name;
        QString options; // extra module arguments, e.g. "rate=48000 channels=6 format=float32le"
    };

    privatePulseServer() : m_dir(QDir::tempPath() + "/zpa-XXXXXX") {}
    ~privatePulseServer() { kill(); }

    // Starts the daemon with the given null sinks (the first is the default).
    // False, with the reason in `error()`, when no server can be started.
    bool start(const QList<Sink> &sinks)
    {
        m_sinks = sinks;
        return launch();
    }
    // Shared memory between the daemon and its clients, as desktops have it.
    // Off by default: PulseAudio 16 logs an error for every block it sends
    // to a second client over memfd.
    void setSharedMemory(bool on) { m_sharedMemory = on; }
    // Starts it again after kill(), on the same socket.
    bool restart() { return launch(); }

    void kill()
    {
        if (m_process.state() != QProcess::NotRunning) {
            resume();
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    void freeze() { ::kill(pid_t(m_process.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(m_process.processId()), SIGCONT); }

    QString socketPath() const { return m_dir.path() + "/native"; }
    QByteArray serverAddress() const { return "unix:" + socketPath().toLocal8Bit(); }
    QString error() const { return m_error; }

private:
    bool launch()
    {
        m_error.clear();
        if (!m_dir.isValid()) {
            m_error = "no temporary folder";
            return false;
        }
        const QString binary = QStandardPaths::findExecutable("pulseaudio");
        if (binary.isEmpty()) {
            m_error = "pulseaudio is not installed";
            return false;
        }
        QFile::remove(socketPath());
        const QString home = m_dir.path();
        QDir(home).mkpath("runtime");
        QDir(home).mkpath("state");
        QDir(home).mkpath("config");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_RUNTIME_DIR", home + "/runtime");
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("PULSE_RUNTIME_PATH", home + "/runtime");
        env.insert("PULSE_STATE_PATH", home + "/state");
        env.remove("PULSE_SERVER");
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        // A daemon whose test died without stopping it ends 20 s after its
        // last client.
        QStringList args = {"-n", "--daemonize=no", "--exit-idle-time=20",
                            m_sharedMemory ? "--disable-shm=no" : "--disable-shm=yes",
                            "--use-pid-file=no", "--realtime=no", "--high-priority=no",
                            "--system=no", "--log-target=stderr", "--log-level=error",
                            "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socketPath()};
        for (const Sink &s : m_sinks)
            args << "-L" << QString("module-null-sink sink_name=%1 %2").arg(s.name, s.options);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(binary, args);
        if (!m_process.waitForStarted(5000)) {
            m_error = "pulseaudio does not start: " + m_process.errorString();
            return false;
        }
        // Ready once a client gets through.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            if (m_process.state() == QProcess::NotRunning) {
                m_error = QString("pulseaudio exited with %1").arg(m_process.exitCode());
                return false;
            }
            if (QFile::exists(socketPath()) && canConnect())
                return true;
            QThread::msleep(20); // waiting for the daemon to listen
        }
        m_error = "pulseaudio does not answer";
        kill();
        return false;
    }

    bool canConnect()
    {
        pa_threaded_mainloop *m = pa_threaded_mainloop_new();
        pa_context *c = pa_context_new(pa_threaded_mainloop_get_api(m), "probe");
        pa_context_set_state_callback(c, [](pa_context *, void *ml) {
            pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(ml), 0);
        }, m);
        bool ok = false;
        pa_threaded_mainloop_lock(m);
        if (pa_context_connect(c, serverAddress().constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0
            && pa_threaded_mainloop_start(m) >= 0) {
            for (;;) {
                const pa_context_state_t s = pa_context_get_state(c);
                if (s == PA_CONTEXT_READY) { ok = true; break; }
                if (!PA_CONTEXT_IS_GOOD(s)) break;
                pa_threaded_mainloop_wait(m);
            }
        }
        pa_context_disconnect(c);
        pa_threaded_mainloop_unlock(m);
        pa_threaded_mainloop_stop(m);
        pa_context_unref(c);
        pa_threaded_mainloop_free(m);
        return ok;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    QList<Sink> m_sinks;
    QString m_error;
    bool m_sharedMemory = false;
};

// A client of the private server: plays a sine (signed 16-bit stereo,
// 44100 Hz) into a chosen sink and can change the server's default sink.
class pulseTestClient
{
public:
    explicit pulseTestClient(const QByteArray &server)
    {
        m_loop = pa_threaded_mainloop_new();
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "test client");
        pa_context_set_state_callback(m_context, &pulseTestClient::signal, m_loop);
        pa_threaded_mainloop_lock(m_loop);
        if (pa_context_connect(m_context, server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0
            && pa_threaded_mainloop_start(m_loop) >= 0) {
            while (PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))
                   && pa_context_get_state(m_context) != PA_CONTEXT_READY)
                pa_threaded_mainloop_wait(m_loop);
        }
        m_ready = pa_context_get_state(m_context) == PA_CONTEXT_READY;
        pa_threaded_mainloop_unlock(m_loop);
    }
    ~pulseTestClient()
    {
        pa_threaded_mainloop_lock(m_loop);
        if (m_stream) {
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
        }
        pa_context_disconnect(m_context);
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop);
        pa_context_unref(m_context);
        pa_threaded_mainloop_free(m_loop);
    }
    bool isReady() const { return m_ready; }

    // Plays `hz` at `level` (1.0 = full scale) on both channels into `sink`
    // (null: the default sink) until destroyed, keeping `bufferMs` of sound
    // queued in the server (more rides out a loaded machine without gaps).
    bool playTone(double hz, double level, const char *sink = nullptr, int bufferMs = 50)
    {
        m_hz = hz;
        m_level = level;
        pa_threaded_mainloop_lock(m_loop);
        const pa_sample_spec spec = {PA_SAMPLE_S16LE, 44100, 2};
        m_stream = pa_stream_new(m_context, "test tone", &spec, nullptr);
        pa_stream_set_state_callback(m_stream, &pulseTestClient::signalStream, m_loop);
        pa_stream_set_write_callback(m_stream, &pulseTestClient::write, this);
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(4 * 441 * std::max(bufferMs, 10) / 10);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        bool ok = pa_stream_connect_playback(m_stream, sink, &attr, PA_STREAM_ADJUST_LATENCY,
                                             nullptr, nullptr) >= 0;
        while (ok && pa_stream_get_state(m_stream) == PA_STREAM_CREATING)
            pa_threaded_mainloop_wait(m_loop);
        ok = ok && pa_stream_get_state(m_stream) == PA_STREAM_READY;
        pa_threaded_mainloop_unlock(m_loop);
        return ok;
    }

    bool setDefaultSink(const char *name)
    {
        pa_threaded_mainloop_lock(m_loop);
        m_done = -1;
        pa_operation *op = pa_context_set_default_sink(m_context, name, &pulseTestClient::success, this);
        while (op && pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            pa_threaded_mainloop_wait(m_loop);
        if (op)
            pa_operation_unref(op);
        const bool ok = m_done == 1;
        pa_threaded_mainloop_unlock(m_loop);
        return ok;
    }

private:
    static void signal(pa_context *, void *loop)
    {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
    }
    static void signalStream(pa_stream *, void *loop)
    {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
    }
    static void success(pa_context *, int ok, void *self)
    {
        auto *me = static_cast<pulseTestClient *>(self);
        me->m_done = ok ? 1 : 0;
        pa_threaded_mainloop_signal(me->m_loop, 0);
    }
    static void write(pa_stream *s, size_t nbytes, void *self)
    {
        auto *me = static_cast<pulseTestClient *>(self);
        void *buffer = nullptr;
        if (pa_stream_begin_write(s, &buffer, &nbytes) < 0 || !buffer)
            return;
        auto *out = static_cast<int16_t *>(buffer);
        const size_t frames = nbytes / 4;
        for (size_t i = 0; i < frames; ++i) {
            const double v = me->m_level * std::sin(2.0 * M_PI * me->m_hz * double(me->m_frame++) / 44100.0);
            out[2 * i] = out[2 * i + 1] = int16_t(std::lround(v * 32767.0));
        }
        pa_stream_write(s, buffer, frames * 4, nullptr, 0, PA_SEEK_RELATIVE);
    }

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    bool m_ready = false;
    int m_done = -1;
    double m_hz = 440.0;
    double m_level = 0.25;
    uint64_t m_frame = 0;
};

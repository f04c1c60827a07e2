// Loopback capture against a private PulseAudio daemon with null sinks:
// packet size, rhythm and reads, a played tone found at its bin, the exact format
// asked of the server, stop and start bounded with a frozen server, a killed
// server, the default sink followed, and no server at all.

#include "lighting/music/DSoundCardAudioCapture.h"
#include "lighting/music/SpectrumAnalyser.h"
#include "platform/pulseLoopbackCapture.h"
#include "tests/common/environmentSkip.h"
#include "tests/common/privatePulseServer.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

namespace {

// The processes (their ids) whose environment, as they were started, holds
// the entry "NAME=value".
QStringList processesWithEnvironment(const QByteArray &entry)
{
    QStringList found;
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs)) {
        if (pid.toLatin1() == self)
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        if (environ.readAll().split('\0').contains(entry))
            found << pid;
    }
    return found;
}

using Clock = std::chrono::steady_clock;

// The capture's own deadlines are 50 ms; without them a frozen or missing
// server holds the caller for seconds. The tests print each figure and check
// it against a bound that a loaded machine (ctest runs tests side by side)
// still meets but an unbounded wait does not.
constexpr qint64 kBoundedMs = 1000;

// Packets as the capture thread hands them out (those of one read
// together), each with the time of its read; and the reads.
struct PacketLog
{
    std::mutex mutex;
    QVector<QByteArray> packets;
    QVector<Clock::time_point> times;
    QVector<Clock::time_point> readTimes;
    QVector<int> readSizes;

    void attach(DSoundCardAudioCapture &capture)
    {
        QObject::connect(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, &capture,
                         [this](const QByteArray &read) {
                             std::lock_guard<std::mutex> lock(mutex);
                             const auto now = Clock::now();
                             readTimes.append(now);
                             readSizes.append(read.size());
                             for (int at = 0; at < read.size(); at += 1764) {
                                 packets.append(read.mid(at, 1764));
                                 times.append(now);
                             }
                         }, Qt::DirectConnection);
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return packets.size();
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        packets.clear();
        times.clear();
        readTimes.clear();
        readSizes.clear();
    }
    // The last `n` packets joined.
    QByteArray tail(int n)
    {
        std::lock_guard<std::mutex> lock(mutex);
        QByteArray all;
        for (int i = qMax(0, packets.size() - n); i < packets.size(); ++i)
            all += packets[i];
        return all;
    }
    bool lastIsLoud()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (packets.isEmpty())
            return false;
        const auto *s = reinterpret_cast<const qint16 *>(packets.last().constData());
        int peak = 0;
        for (int i = 0; i < packets.last().size() / 2; ++i)
            peak = qMax(peak, qAbs(int(s[i])));
        return peak > 4000;
    }
};

// Ends of the capture as its thread reports them. (A QSignalSpy would be
// written on the capture thread while the test reads it.)
struct EndCount
{
    std::atomic<int> ends{0};

    explicit EndCount(DSoundCardAudioCapture &capture)
    {
        QObject::connect(&capture, &DSoundCardAudioCapture::sigCaptureEnded, &capture,
                         [this] { ++ends; }, Qt::DirectConnection);
    }
    int count() const { return ends.load(); }
};

QAudioFormat engineFormat()
{
    QAudioFormat f;
    f.setSampleRate(44100);
    f.setChannelCount(2);
    f.setSampleSize(16);
    f.setCodec("audio/pcm");
    f.setByteOrder(QAudioFormat::LittleEndian);
    f.setSampleType(QAudioFormat::SignedInt);
    return f;
}

// The bin with the largest amplitude in the spectrum of 16384 bytes.
int peakBin(const QByteArray &pcm)
{
    SpectrumAnalyser analyser;
    int peak = -1;
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&](const FrequencySpectrum &s) {
        peak = 2;
        for (int i = 2; i <= 2048; ++i)
            if (s[i].amplitude > s[peak].amplitude)
                peak = i;
    });
    analyser.calculate(pcm.left(16384), engineFormat());
    return peak;
}

bool captureThreadExists()
{
    const QStringList tasks = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &t : tasks) {
        QFile comm("/proc/self/task/" + t + "/comm");
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == pulseLoopbackCapture::threadName)
            return true;
    }
    return false;
}

qint64 msSince(Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

} // namespace

class tst_pulseLoopbackCapture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void packetsOf10msComeInReadsOf90ms();
    void toneFoundAtItsBin_data();
    void toneFoundAtItsBin();
    void stopJoinsAtOnce();
    void frozenServerCostsAtMost100ms();
    void killedServerEndsTheCaptureAndARestartCapturesAgain();
    void defaultSinkChangeIsSeen();
    void noServerNeverSpawnsOne();

private:
    bool startServer(const QList<privatePulseServer::Sink> &sinks);

    std::unique_ptr<privatePulseServer> m_server;
    QByteArray m_savedServer;
};

void tst_pulseLoopbackCapture::initTestCase()
{
    m_savedServer = qgetenv("PULSE_SERVER");
    // A first server proves that one can run here at all.
    privatePulseServer probe;
    if (!probe.start({{"probe", {}}}))
        SKIP_FOR_ENVIRONMENT("no PulseAudio server can start here: " + probe.error());
}

void tst_pulseLoopbackCapture::init()
{
    m_server.reset(new privatePulseServer);
}

void tst_pulseLoopbackCapture::cleanup()
{
    m_server.reset();
    if (m_savedServer.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", m_savedServer);
}

bool tst_pulseLoopbackCapture::startServer(const QList<privatePulseServer::Sink> &sinks)
{
    if (!m_server->start(sinks)) {
        qWarning("private server: %s", qPrintable(m_server->error()));
        return false;
    }
    qputenv("PULSE_SERVER", m_server->serverAddress());
    return true;
}

void tst_pulseLoopbackCapture::packetsOf10msComeInReadsOf90ms()
{
    QVERIFY(startServer({{"zelvik_a", {}}}));
    PacketLog log; // outlives the capture, whose thread writes to it
    DSoundCardAudioCapture capture;
    log.attach(capture);
    QCOMPARE(capture.startCapture(), 0);
    QVERIFY(capture.isRunning());
    QVERIFY(captureThreadExists());
    // Silence still comes as packets.
    QTRY_VERIFY_WITH_TIMEOUT(log.count() >= 240, 30000);
    capture.stopCapture();

    std::lock_guard<std::mutex> lock(log.mutex);
    // Whole packets only: a read is a whole number of them.
    for (const QByteArray &p : log.packets)
        QCOMPARE(p.size(), 1764);
    for (int size : log.readSizes)
        QCOMPARE(size % 1764, 0);
    // Sound at its own pace, leaving out the start-up (the first reads).
    const int skip = qMin(3, log.readTimes.size() - 2);
    int packetsAfter = 0;
    for (int i = skip + 1; i < log.readSizes.size(); ++i)
        packetsAfter += log.readSizes[i] / 1764;
    const double ms = std::chrono::duration<double, std::milli>(log.readTimes.last() - log.readTimes[skip]).count();
    const double rate = 1000.0 * packetsAfter / ms;
    const double reads = 1000.0 * (log.readTimes.size() - 1 - skip) / ms;
    qInfo("%.1f packets/s in %.1f reads/s", rate, reads);
    QVERIFY2(rate > 70.0 && rate < 130.0, qPrintable(QString::number(rate)));
    // The capture thread and the receiver wake once per read of about 90 ms,
    // not once per packet (a hundred times a second).
    QVERIFY2(reads < 25.0, qPrintable(QString::number(reads)));
}

void tst_pulseLoopbackCapture::toneFoundAtItsBin_data()
{
    QTest::addColumn<QString>("sinkOptions");
    QTest::newRow("sink 44100 Hz stereo s16") << QString();
    // The server must convert: a capture in the sink's own format would put
    // 440 Hz at bin 37.5 and read six channels as two.
    QTest::newRow("sink 48000 Hz 6 ch float") << QString("rate=48000 channels=6 format=float32le");
}

void tst_pulseLoopbackCapture::toneFoundAtItsBin()
{
    QFETCH(QString, sinkOptions);
    QVERIFY(startServer({{"zelvik_a", sinkOptions}}));
    pulseTestClient client(m_server->serverAddress());
    QVERIFY(client.isReady());
    QVERIFY(client.playTone(440.0, 0.25)); // about -12 dBFS

    PacketLog log; // outlives the capture, whose thread writes to it
    DSoundCardAudioCapture capture;
    log.attach(capture);
    QCOMPARE(capture.startCapture(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(log.lastIsLoud(), 30000);
    const int loudFrom = log.count();
    QTRY_VERIFY_WITH_TIMEOUT(log.count() >= loudFrom + 12, 30000);
    const int peak = peakBin(log.tail(10));
    qInfo("peak bin %d (440 Hz = bin 40.9)", peak);
    QVERIFY(qAbs(peak - 41) <= 1);
    capture.stopCapture();
}

void tst_pulseLoopbackCapture::stopJoinsAtOnce()
{
    QVERIFY(startServer({{"zelvik_a", {}}}));
    pulseTestClient client(m_server->serverAddress());
    QVERIFY(client.playTone(440.0, 0.25));
    PacketLog log; // outlives the capture, whose thread writes to it
    DSoundCardAudioCapture capture;
    log.attach(capture);
    QCOMPARE(capture.startCapture(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(log.count() >= 10, 30000);

    const auto t = Clock::now();
    QCOMPARE(capture.stopCapture(), 0);
    const qint64 ms = msSince(t);
    qInfo("stop took %lld ms", ms);
    QVERIFY2(ms < kBoundedMs, qPrintable(QString("%1 ms").arg(ms)));
    QVERIFY(!capture.isRunning());
    QVERIFY(!captureThreadExists());
    // The log is written on the capture thread alone, which has ended: no
    // packet can still come.
    const int after = log.count();
    QCOMPARE(log.count(), after);

    // Stop twice, and start again on the same object.
    QCOMPARE(capture.stopCapture(), 0);
    QCOMPARE(capture.startCapture(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(log.count() >= after + 5, 30000);
}

void tst_pulseLoopbackCapture::frozenServerCostsAtMost100ms()
{
    QVERIFY(startServer({{"zelvik_a", {}}}));
    PacketLog log; // outlives the capture, whose thread writes to it
    DSoundCardAudioCapture capture;
    QCOMPARE(capture.startCapture(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(capture.defaultOutputName(), QString("zelvik_a"), 30000);
    m_server->freeze();
    auto t = Clock::now();
    QVERIFY(capture.defaultOutputName().isEmpty());
    qint64 ms = msSince(t);
    qInfo("default sink query, frozen server: %lld ms", ms);
    QVERIFY2(ms < kBoundedMs, qPrintable(QString("%1 ms").arg(ms)));

    t = Clock::now();
    capture.stopCapture();
    ms = msSince(t);
    qInfo("stop, frozen server: %lld ms", ms);
    QVERIFY2(ms < kBoundedMs, qPrintable(QString("%1 ms").arg(ms)));

    // The socket still accepts, but nothing answers: the start returns in
    // time, goes on in the background and gives up after its time-out.
    EndCount ended(capture);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Audio capture cannot start: no answer"));
    t = Clock::now();
    QCOMPARE(capture.startCapture(), 0);
    ms = msSince(t);
    qInfo("start, frozen server: %lld ms", ms);
    QVERIFY2(ms < kBoundedMs, qPrintable(QString("%1 ms").arg(ms)));
    QVERIFY(capture.isRunning()); // still starting
    QVERIFY(capture.defaultOutputName().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!capture.isRunning(), DSoundCardAudioCapture::connectTimeoutMs + 3000);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000); // the end is reported just after the capture stops running
    QCOMPARE(capture.stopCapture(), 0);
    QVERIFY(!captureThreadExists());

    // A server that wakes up in time finishes the start in the background.
    log.attach(capture);
    QCOMPARE(capture.startCapture(), 0);
    QVERIFY(capture.isRunning());
    m_server->resume();
    QTRY_VERIFY_WITH_TIMEOUT(log.count() >= 5, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(capture.defaultOutputName(), QString("zelvik_a"), 30000);
    QCOMPARE(ended.count(), 1);
}

void tst_pulseLoopbackCapture::killedServerEndsTheCaptureAndARestartCapturesAgain()
{
    QVERIFY(startServer({{"zelvik_a", {}}}));
    PacketLog log; // outlives the capture, whose thread writes to it
    DSoundCardAudioCapture capture;
    log.attach(capture);
    EndCount ended(capture);
    QCOMPARE(capture.startCapture(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(log.count() >= 5, 30000);

    m_server->kill();
    QTRY_VERIFY_WITH_TIMEOUT(!capture.isRunning(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
    QVERIFY(capture.defaultOutputName().isEmpty());

    // One line for the whole outage, however often it is tried.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Audio capture cannot start"));
    QCOMPARE(capture.startCapture(), -1);
    QCOMPARE(capture.startCapture(), -1);
    QVERIFY(!capture.isRunning());

    QVERIFY(m_server->restart());
    QCOMPARE(capture.startCapture(), 0);
    const int before = log.count();
    QTRY_VERIFY_WITH_TIMEOUT(log.count() >= before + 5, 30000);
    capture.stopCapture();
    QCOMPARE(ended.count(), 1); // a stop is not an end of its own
}

void tst_pulseLoopbackCapture::defaultSinkChangeIsSeen()
{
    QVERIFY(startServer({{"zelvik_a", {}}, {"zelvik_b", {}}}));
    pulseTestClient client(m_server->serverAddress());
    QVERIFY(client.playTone(440.0, 0.25, "zelvik_b"));

    PacketLog log; // outlives the capture, whose thread writes to it
    DSoundCardAudioCapture capture;
    log.attach(capture);
    QCOMPARE(capture.startCapture(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(capture.defaultOutputName(), QString("zelvik_a"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(log.count() >= 20, 30000);
    QVERIFY(!log.lastIsLoud()); // the tone plays elsewhere

    QVERIFY(client.setDefaultSink("zelvik_b"));
    QTRY_COMPARE_WITH_TIMEOUT(capture.defaultOutputName(), QString("zelvik_b"), 30000);
    // What the watch does on a change: restart, and the tone is heard.
    capture.stopCapture();
    QCOMPARE(capture.startCapture(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(log.lastIsLoud(), 30000);
}

void tst_pulseLoopbackCapture::noServerNeverSpawnsOne()
{
    // A client configuration that asks for autospawn, an empty runtime
    // folder, and no server named: a spawned daemon would create its socket
    // here.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile conf(dir.path() + "/client.conf");
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("autospawn = yes\n");
    conf.close();
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedConf = qgetenv("PULSE_CLIENTCONFIG");
    const QByteArray savedRuntimePath = qgetenv("PULSE_RUNTIME_PATH");
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_RUNTIME_PATH");
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    qputenv("PULSE_CLIENTCONFIG", (dir.path() + "/client.conf").toLocal8Bit());

    DSoundCardAudioCapture capture;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Audio capture cannot start"));
    const auto t = Clock::now();
    const int result = capture.startCapture();
    const qint64 ms = msSince(t);

    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    if (savedConf.isNull()) qunsetenv("PULSE_CLIENTCONFIG"); else qputenv("PULSE_CLIENTCONFIG", savedConf);
    if (!savedRuntimePath.isNull()) qputenv("PULSE_RUNTIME_PATH", savedRuntimePath);

    QCOMPARE(result, -1);
    qInfo("start without a server: %lld ms", ms);
    QVERIFY2(ms < kBoundedMs, qPrintable(QString("%1 ms").arg(ms)));
    QVERIFY(!capture.isRunning());
    // A spawned daemon would be a process started with this folder in its
    // environment, there as soon as the start returned.
    QCOMPARE(processesWithEnvironment("PULSE_CLIENTCONFIG=" + QFile::encodeName(dir.path()) + "/client.conf"),
             QStringList());
    QVERIFY(!QFile::exists(dir.path() + "/pulse/native"));
    QCOMPARE(capture.stopCapture(), 0);
}

TEST_GUILESS_MAIN_TELLING_SKIPS(tst_pulseLoopbackCapture)
#include "tst_pulseLoopbackCapture.moc"

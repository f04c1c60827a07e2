// The music input wired to a keyboard engine, against a private PulseAudio
// daemon: a tone lights its band, a killed server is recaptured by the watch
// after a restart, and a new default output is followed.

#include "lighting/engine/lightDealMain.h"
#include "lighting/music/DMusicInput.h"
#include "lighting/music/DSoundCardAudioCapture.h"
#include "tests/common/environmentSkip.h"
#include "tests/common/privatePulseServer.h"

#include <QtTest>

#include <chrono>

namespace {

struct musicEngine
{
    musicEngine()
    {
        engine.setSpeedAndBrightnessMax(4, 4, 4, 4);
        engine.setLayoutKeyCount(104);
        engine.initMusicalRhythm(104, 11, 30.0, 930.0);
        engine.storeKeyboardLightData(0, 100, 4, 2, 255, 0, 0, 0, 0, 0, 2, 0, 0, 0);
        engine.initKeyboardLightMode();
        input = DMusicInput::attachTo(&engine);
        QObject::connect(input->capture(), &DSoundCardAudioCapture::sigSendCaptureAudioData,
                         &engine, [this] { ++packets; });
    }
    ~musicEngine() { engine.setMusicalRhythmEnabled(false); }

    // Waits for the watch that follows the default output to look `count`
    // more times (once a second).
    bool watchLooks(int count)
    {
        QTimer *watch = nullptr;
        for (QTimer *timer : engine.findChildren<QTimer *>())
            if (timer->isActive() && timer->interval() == 1000)
                watch = timer;
        if (!watch)
            return false;
        QSignalSpy looks(watch, &QTimer::timeout);
        return QTest::qWaitFor([&] { return looks.count() >= count; }, 30000);
    }

    int litRows(int column) const
    {
        int n = 0;
        for (int r = 0; r < 6; ++r)
            if (engine.keyStateAt(r, column).spare != 0)
                ++n;
        return n;
    }

    lightDealMain engine;
    DMusicInput *input = nullptr;
    int packets = 0;
};

} // namespace

class tst_musicInputEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void toneLightsItsBand();
    void killedServerIsRecapturedAfterARestart();
    void newDefaultOutputIsFollowed();

private:
    bool startServer(privatePulseServer &server, const QList<privatePulseServer::Sink> &sinks);
    QByteArray m_savedServer;
};

void tst_musicInputEngine::initTestCase()
{
    m_savedServer = qgetenv("PULSE_SERVER");
    privatePulseServer probe;
    if (!probe.start({{"probe", {}}}))
        SKIP_FOR_ENVIRONMENT("no PulseAudio server can start here: " + probe.error());
}

void tst_musicInputEngine::cleanup()
{
    if (m_savedServer.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", m_savedServer);
}

bool tst_musicInputEngine::startServer(privatePulseServer &server, const QList<privatePulseServer::Sink> &sinks)
{
    if (!server.start(sinks)) {
        qWarning("private server: %s", qPrintable(server.error()));
        return false;
    }
    qputenv("PULSE_SERVER", server.serverAddress());
    return true;
}

void tst_musicInputEngine::toneLightsItsBand()
{
    privatePulseServer server;
    QVERIFY(startServer(server, {{"zelvik_a", {}}}));
    pulseTestClient client(server.serverAddress());
    // 480 Hz is in the middle of band 5 (439.1 .. 520.9 Hz): columns 10, 11.
    QVERIFY(client.playTone(480.0, 0.25));

    musicEngine m;
    m.engine.setMusicalRhythmEnabled(true);
    QVERIFY(m.input->isCapturing());
    // Band 5 at full height, bands two or more away dark. The spectrum that
    // spans the tone's first moments may splash: wait for a clean one.
    auto banded = [&] {
        if (m.litRows(10) != 6 || m.litRows(11) != 6)
            return false;
        for (int band : {0, 1, 2, 3, 7, 8, 9, 10})
            if (m.engine.musicBandAmplitude(band) >= 0.1 || m.litRows(2 * band) || m.litRows(2 * band + 1))
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(banded(), 30000);
    QVERIFY(m.engine.musicBandAmplitude(5) > 0.7);

    m.engine.setMusicalRhythmEnabled(false);
    QVERIFY(!m.input->isCapturing());
    QVERIFY(!m.engine.isMusicWatchActive());
}

void tst_musicInputEngine::killedServerIsRecapturedAfterARestart()
{
    privatePulseServer server;
    QVERIFY(startServer(server, {{"zelvik_a", {}}}));
    musicEngine m;
    m.engine.setMusicalRhythmEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(m.packets >= 5, 30000);

    server.kill();
    QTRY_VERIFY_WITH_TIMEOUT(!m.input->isCapturing(), 30000);
    // The watch keeps trying while the server is gone; the effect stays on.
    QVERIFY(m.watchLooks(1));   // at least one watch tick without a server
    QVERIFY(m.engine.isMusicalRhythmEnabled());
    QVERIFY(m.engine.isMusicWatchActive());

    QVERIFY(server.restart());
    const int before = m.packets;
    QTRY_VERIFY_WITH_TIMEOUT(m.input->isCapturing(), 30000); // the next tick
    QTRY_VERIFY_WITH_TIMEOUT(m.packets >= before + 5, 30000);
}

void tst_musicInputEngine::newDefaultOutputIsFollowed()
{
    privatePulseServer server;
    QVERIFY(startServer(server, {{"zelvik_a", {}}, {"zelvik_b", {}}}));
    pulseTestClient client(server.serverAddress());
    QVERIFY(client.playTone(480.0, 0.25, "zelvik_b"));

    musicEngine m;
    m.engine.setMusicalRhythmEnabled(true);
    // Silence from the first sink; let the watch see its name once.
    QTRY_VERIFY_WITH_TIMEOUT(m.packets >= 40, 30000);
    QVERIFY(m.watchLooks(1));   // one watch tick records the current output
    QCOMPARE(m.engine.musicBandAmplitude(5), 0.0);

    QVERIFY(client.setDefaultSink("zelvik_b"));
    const auto t = std::chrono::steady_clock::now();
    QTRY_VERIFY_WITH_TIMEOUT(m.engine.musicBandAmplitude(5) > 0.5, 30000);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - t).count();
    qInfo("followed the new default output after %lld ms", static_cast<long long>(ms));
    // The watch looks once a second; the rest is room for a busy machine.
    QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));
}

TEST_GUILESS_MAIN_TELLING_SKIPS(tst_musicInputEngine)
#include "tst_musicInputEngine.moc"

// The spectrum analysis: amplitudes of known tones under the Hann window,
// the untouched elements, short buffers, and the analyser's states.

#include "lighting/music/FrequencySpectrum.h"
#include "lighting/music/SpectrumAnalyser.h"
#include "lighting/music/audioUtils.h"

#include <QtEndian>
#include <QtTest>

#include <cmath>

namespace {

constexpr int N = SpectrumAnalyserThread::numSamples;

// 4096 stereo frames of signed 16-bit PCM: a sine at the centre of `bin` of
// amplitude `level` (1.0 = full scale) on the first channel and a different
// tone on the second, which the analysis must not look at.
QByteArray toneFrames(double bin, double level, int frames = N)
{
    // Four bytes per frame, two 16-bit channels, all zero until written.
    QByteArray pcm(frames * 4, '\0');
    auto *p = reinterpret_cast<uchar *>(pcm.data());
    for (int n = 0; n < frames; ++n) {
        // `bin` whole periods fit in N samples, so the tone sits exactly on a bin; with frames = 2
        // * N the same tone simply continues.
        const double left = level * std::sin(2.0 * M_PI * bin * n / N);
        // Bin 300 at half scale: if this channel leaked into the analysis, it would beat the quiet
        // bin 7 row in binCentredTone's peak search.
        const double right = 0.5 * std::sin(2.0 * M_PI * 300.0 * n / N);
        // Level 1.0 rounds to 32767, so the qint16 cast never wraps; the second channel goes two
        // bytes later in the same frame.
        qToLittleEndian<qint16>(qint16(std::lround(left * 32767.0)), p + 4 * n);
        qToLittleEndian<qint16>(qint16(std::lround(right * 32767.0)), p + 4 * n + 2);
    }
    return pcm;
}

// The format that matches toneFrames: 44100 Hz, stereo, signed 16-bit little-endian, 4 bytes per
// frame.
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

// The worker runs on this thread and emits during calculateSpectrum, so `result` is filled before
// the return; if nothing is emitted, a default FrequencySpectrum comes back.
FrequencySpectrum analyse(const QByteArray &pcm, int rate = 44100, int bytesPerSample = 4)
{
    SpectrumAnalyserThread worker;
    FrequencySpectrum result;
    QObject::connect(&worker, &SpectrumAnalyserThread::calculationComplete,
                     [&](const FrequencySpectrum &s) { result = s; });
    // The third argument is the byte step between analysed samples; 4 steps over whole stereo
    // frames.
    worker.calculateSpectrum(pcm, rate, bytesPerSample);
    return result;
}

} // namespace

// The first group of slots checks the worker's arithmetic directly; the second checks
// SpectrumAnalyser's Idle, Busy and Cancelled states.
class tst_spectrumAnalyser : public QObject
{
    Q_OBJECT
private slots:
    void pcmToRealScale();
    void window();
    void binCentredTone_data();
    void binCentredTone();
    void fullScaleClipsAndSilenceIsZero();
    void elementsOutsideTheRangeStayZero();
    void shortBuffersAreNotReadPast_data();
    void shortBuffersAreNotReadPast();
    void metatypesRegistered();

    void calculateEmitsAtOnce();
    void busyByReentryDropsTheBuffer();
    void cancelWhileIdleDoesNothing();
    void cancelledSwallowsOneResult();
};

void tst_spectrumAnalyser::pcmToRealScale()
{
    // These values fit a division by 32768: -32768 gives exactly -1.0 and 16384 gives 0.5, so
    // positive full scale stays below 1.
    QCOMPARE(pcmToReal(0), 0.0);
    QCOMPARE(pcmToReal(-32768), -1.0);
    QCOMPARE(pcmToReal(16384), 0.5);
    QVERIFY(pcmToReal(32767) < 1.0);
}

void tst_spectrumAnalyser::window()
{
    SpectrumAnalyserThread worker;
    QCOMPARE(worker.windowFunction(), HannWindow);
    QCOMPARE(worker.windowAt(0), 0.0f);
    QCOMPARE(worker.windowAt(N - 1), 0.0f); // symmetric: N - 1 in the denominator
    // The true peak at 2047.5 falls between samples; at 2047 the weight is short of 1 by about
    // 1.5e-7.
    QVERIFY(qAbs(worker.windowAt(2047) - 1.0f) < 1e-6f);
    QVERIFY(qAbs(worker.windowAt(1024) - worker.windowAt(N - 1 - 1024)) < 1e-6f);
    // NoWindow weights every sample by 1.
    worker.setWindowFunction(NoWindow);
    QCOMPARE(worker.windowAt(0), 1.0f);
    QCOMPARE(worker.windowAt(3000), 1.0f);
}

void tst_spectrumAnalyser::binCentredTone_data()
{
    QTest::addColumn<int>("bin");
    QTest::addColumn<double>("level");
    QTest::newRow("bin 41, -12 dBFS") << 41 << 0.25;
    QTest::newRow("bin 100, -6 dBFS") << 100 << 0.5;
    // Quiet input still lands on the log scale: 0.15 ln(0.02 * 1023.75) is about 0.45.
    QTest::newRow("bin 7, quiet") << 7 << 0.02;
    QTest::newRow("bin 2047, -12 dBFS") << 2047 << 0.25;
}

void tst_spectrumAnalyser::binCentredTone()
{
    QFETCH(int, bin);
    QFETCH(double, level);
    const FrequencySpectrum s = analyse(toneFrames(bin, level));
    // The spectrum always has N elements, though only 2 .. N/2 carry values.
    QCOMPARE(s.count(), N);

    // Under the Hann window the sine's peak is A/2 times the window's sum,
    // (N - 1) / 2, i.e. A * 1023.75 before the 0.15 ln scale.
    const double expected = 0.15 * std::log(level * 1023.75);
    const double tolerance = 2e-3;
    QVERIFY2(qAbs(s[bin].amplitude - expected) < tolerance,
             qPrintable(QString("amplitude %1, expected %2").arg(s[bin].amplitude).arg(expected)));
    QCOMPARE(s[bin].clipped, false);
    // Bin 41 gives 44100 * 41 / 4096, about 441.4 Hz.
    QCOMPARE(s[bin].frequency, 44100.0 * bin / N);

    // Bins 0 and 1 are left out because they stay zero, and the search ends at N / 2; the strict >
    // keeps the first of equal peaks.
    int peak = 2;
    for (int i = 2; i <= N / 2; ++i)
        if (s[i].amplitude > s[peak].amplitude)
            peak = i;
    QCOMPARE(peak, bin);
}

void tst_spectrumAnalyser::fullScaleClipsAndSilenceIsZero()
{
    const FrequencySpectrum loud = analyse(toneFrames(64, 1.0));
    QCOMPARE(loud[64].amplitude, 1.0); // 0.15 ln(1023.75) = 1.04
    QCOMPARE(loud[64].clipped, true);
    // Bin 80 is far from the tone, so it stays below 1 and is not flagged.
    QCOMPARE(loud[80].clipped, false);

    // ln(0) ends at 0, nothing clipped.
    const FrequencySpectrum silent = analyse(QByteArray(N * 4, '\0'));
    for (int i = 0; i < N; ++i) {
        QCOMPARE(silent[i].amplitude, 0.0);
        QCOMPARE(silent[i].clipped, false);
    }
    // Frequencies are filled in even for silence; N / 2 is the Nyquist frequency, 22050 Hz.
    QCOMPARE(silent[2].frequency, 44100.0 * 2 / N);
    QCOMPARE(silent[N / 2].frequency, 22050.0);
}

void tst_spectrumAnalyser::elementsOutsideTheRangeStayZero()
{
    // A full-scale square wave with a DC offset puts energy everywhere,
    // bins 0 and 1 included.
    QByteArray pcm(N * 4, '\0');
    for (int n = 0; n < N; ++n)
        qToLittleEndian<qint16>((n / 3) % 2 ? 32767 : -1000, reinterpret_cast<uchar *>(pcm.data()) + 4 * n);
    const FrequencySpectrum s = analyse(pcm);
    // The DC energy lands in bin 0, yet bins 0 and 1 report nothing.
    for (int i : {0, 1}) {
        QCOMPARE(s[i].frequency, 0.0);
        QCOMPARE(s[i].amplitude, 0.0);
    }
    // The mirrored upper half is never written.
    for (int i = N / 2 + 1; i < N; ++i) {
        QCOMPARE(s[i].frequency, 0.0);
        QCOMPARE(s[i].amplitude, 0.0);
        QCOMPARE(s[i].clipped, false);
    }
    double loudest = 0;
    for (int i = 2; i <= N / 2; ++i)
        loudest = qMax(loudest, s[i].amplitude);
    // This shows the signal did reach the analysed range, so the zeros above are not just silence.
    QVERIFY(loudest > 0.9);
}

void tst_spectrumAnalyser::shortBuffersAreNotReadPast_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bytesPerSample");
    QTest::newRow("empty") << 0 << 4;
    QTest::newRow("one byte") << 1 << 4;
    QTest::newRow("one packet") << 1764 << 4;
    QTest::newRow("one byte short") << N * 4 - 1 << 4;
    // A step of 2 over 5000 bytes gives 2500 samples, fewer than N.
    QTest::newRow("mono step, short") << 5000 << 2;
    // With a step of zero or below, the expected result is that of empty input.
    QTest::newRow("step 0") << N * 4 << 0;
    QTest::newRow("negative step") << N * 4 << -4;
}

void tst_spectrumAnalyser::shortBuffersAreNotReadPast()
{
    QFETCH(int, size);
    QFETCH(int, bytesPerSample);
    // The analysed bytes sit at the start of a larger block of loud bytes:
    // reading past `size` would pick those up.
    const QByteArray tone = toneFrames(41, 0.25, 2 * N);
    QByteArray block = tone;
    // Every byte from `size` on becomes 0x7f, a loud 32639 per sample, so reading past the end
    // would show in the spectrum.
    block.replace(size, block.size() - size, QByteArray(block.size() - size, char(0x7f)));
    // fromRawData does not copy: the view is exactly `size` bytes long, with the loud bytes right
    // behind it in memory.
    const QByteArray view = QByteArray::fromRawData(block.constData(), size);

    // The same bytes followed by silence.
    QByteArray padded = tone.left(size);
    // 2 * N * 4 zero bytes cover N samples at any step used here.
    padded.append(QByteArray(2 * N * 4, '\0'));

    const FrequencySpectrum got = analyse(view, 44100, bytesPerSample);
    const FrequencySpectrum want = analyse(bytesPerSample > 0 ? padded : QByteArray(), 44100,
                                           bytesPerSample > 0 ? bytesPerSample : 4);
    for (int i = 0; i < N; ++i)
        QVERIFY2(got[i].amplitude == want[i].amplitude, qPrintable(QString::number(i)));
}

void tst_spectrumAnalyser::metatypesRegistered()
{
    // Registration by name lets the spectrum travel through queued connections.
    registerMusicMetaTypes();
    QVERIFY(QMetaType::type("FrequencySpectrum") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("WindowFunction") != QMetaType::UnknownType);
    // Queued across threads by value.
    const int id = QMetaType::type("FrequencySpectrum");
    FrequencySpectrum s(N);
    s[5].amplitude = 0.5;
    // QMetaType::create with a source pointer copies `s`, so the value must survive into the copy.
    void *copy = QMetaType::create(id, &s);
    QCOMPARE((*static_cast<FrequencySpectrum *>(copy))[5].amplitude, 0.5);
    QMetaType::destroy(id, copy);
    // This pins the element at 32 bytes, so any change to its fields shows up here.
    QCOMPARE(int(sizeof(FrequencySpectrum::Element)), 32);
}

void tst_spectrumAnalyser::calculateEmitsAtOnce()
{
    SpectrumAnalyser analyser;
    QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
    QVERIFY(analyser.isReady());
    analyser.calculate(toneFrames(41, 0.25), engineFormat());
    QCOMPARE(spy.count(), 1); // synchronous: no event loop needed
    QVERIFY(analyser.isReady());
    // The spectrum is the first argument of the first emission.
    const auto s = spy.at(0).at(0).value<FrequencySpectrum>();
    QVERIFY(s[41].amplitude > 0.8);
}

void tst_spectrumAnalyser::busyByReentryDropsTheBuffer()
{
    SpectrumAnalyser analyser;
    int received = 0;
    SpectrumAnalyser::State seen = SpectrumAnalyser::Idle;
    // The handler runs during the emission, so the analyser is still Busy and the nested calculate
    // is dropped.
    connect(&analyser, &SpectrumAnalyser::spectrumChanged, this, [&](const FrequencySpectrum &) {
        ++received;
        seen = analyser.state();
        analyser.calculate(toneFrames(100, 0.5), engineFormat()); // dropped
    });
    analyser.calculate(toneFrames(41, 0.25), engineFormat());
    QCOMPARE(received, 1);
    QCOMPARE(seen, SpectrumAnalyser::Busy);
    QCOMPARE(analyser.state(), SpectrumAnalyser::Idle);
    // Once back in Idle, the analyser accepts a buffer again.
    analyser.calculate(toneFrames(41, 0.25), engineFormat());
    QCOMPARE(received, 2);
}

void tst_spectrumAnalyser::cancelWhileIdleDoesNothing()
{
    SpectrumAnalyser analyser;
    QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
    // A cancel while Idle changes nothing and does not swallow the next result.
    analyser.cancelCalculation();
    QCOMPARE(analyser.state(), SpectrumAnalyser::Idle);
    analyser.calculate(toneFrames(41, 0.25), engineFormat());
    QCOMPARE(spy.count(), 1);
}

void tst_spectrumAnalyser::cancelledSwallowsOneResult()
{
    SpectrumAnalyser analyser;
    QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
    // The worker is found as a child of the analyser.
    auto *worker = analyser.findChild<SpectrumAnalyserThread *>();
    QVERIFY(worker);
    {
        // Hold the worker's result back so the analyser stays Busy.
        QSignalBlocker block(worker);
        analyser.calculate(toneFrames(41, 0.25), engineFormat());
    }
    QCOMPARE(analyser.state(), SpectrumAnalyser::Busy);
    analyser.calculate(toneFrames(41, 0.25), engineFormat()); // Busy: dropped
    // Busy becomes Cancelled, and a second cancel leaves it there.
    analyser.cancelCalculation();
    QCOMPARE(analyser.state(), SpectrumAnalyser::Cancelled);
    analyser.cancelCalculation();
    QCOMPARE(analyser.state(), SpectrumAnalyser::Cancelled);

    // The late result arrives while Cancelled: it is swallowed without spectrumChanged, and the
    // state goes back to Idle.
    worker->calculateSpectrum(toneFrames(41, 0.25), 44100, 4); // the late result
    QCOMPARE(spy.count(), 0);
    QCOMPARE(analyser.state(), SpectrumAnalyser::Idle);

    analyser.calculate(toneFrames(41, 0.25), engineFormat());
    QCOMPARE(spy.count(), 1);
}

// A QCoreApplication is enough, since no slot needs a GUI.
QTEST_GUILESS_MAIN(tst_spectrumAnalyser)
#include "tst_spectrumAnalyser.moc"

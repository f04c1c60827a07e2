/*
 * Turns a PCM buffer into a log-scaled spectrum. SpectrumAnalyser gates requests with its Idle,
 * Busy and Cancelled states and invokes the worker's calculateSpectrum. The worker windows the
 * first channel, transforms it with FFTRealWrapper and emits calculationComplete. The analyser
 * passes that on as spectrumChanged unless the request was cancelled, and then returns to Idle.
 * The worker keeps its window, input, output and spectrum buffers between calls and reuses them.
 */
#include "lighting/music/SpectrumAnalyser.h"

#include "lighting/music/FFTRealWrapper.h"
#include "lighting/music/audioUtils.h"

#include <QtEndian>
#include <QtMath>

#include <cmath>

SpectrumAnalyserThread::SpectrumAnalyserThread(QObject *parent)
    : QObject(parent)
    , m_fft(new FFTRealWrapper)
    , m_window(numSamples, 0.0f)
    , m_input(numSamples, 0.0f)
    , m_output(numSamples, 0.0f)
    , m_spectrum(numSamples)
{
    static_assert(numSamples == FFTRealWrapper::points, "one transform size");
    registerMusicMetaTypes();
    // The window is built once here, Hann by default, and rebuilt only by setWindowFunction.
    calculateWindow();
}

SpectrumAnalyserThread::~SpectrumAnalyserThread() = default;

void SpectrumAnalyserThread::setWindowFunction(WindowFunction type)
{
    m_windowFunction = type;
    calculateWindow();
}

void SpectrumAnalyserThread::calculateWindow()
{
    for (int i = 0; i < numSamples; ++i) {
        float x = 0.0f;
        switch (m_windowFunction) {
        case NoWindow:
            x = 1.0f;
            break;
        case HannWindow:
            // Dividing by numSamples − 1 makes the window symmetric: i = 0 and i = 4095 both give
            // 0, and values near the middle approach 1.
            x = float(0.5 * (1.0 - std::cos((2.0 * M_PI * i) / (numSamples - 1))));
            break;
        }
        m_window[i] = x;
    }
}

void SpectrumAnalyserThread::calculateSpectrum(const QByteArray &buffer, int inputFrequency,
                                               int bytesPerSample)
{
    const auto *data = reinterpret_cast<const uchar *>(buffer.constData());
    const qint64 size = buffer.size();
    const float *window = m_window.constData();
    float *input = m_input.data();
    for (int i = 0; i < numSamples; ++i) {
        // bytesPerSample is bytes per frame (4 for 16-bit stereo), so each step skips whole frames
        // and reads that frame's first channel. For example, frame 1000 is read at offset 4000.
        const qint64 offset = qint64(i) * bytesPerSample;
        qint16 sample = 0;
        // A 4000-byte buffer of 4-byte frames fills frames 0 to 999, and the rest stay 0. A
        // bytesPerSample of 0 or less gives pure silence.
        if (bytesPerSample > 0 && offset + 2 <= size)
            sample = qFromLittleEndian<qint16>(data + offset);
        input[i] = float(pcmToReal(sample) * window[i]);
    }

    float *output = m_output.data();
    m_fft->calculateFFT(output, input);

    constexpr int half = numSamples / 2;
    // Elements 0 and 1 and those above half are never written, so they keep their constructed zero
    // values.
    for (int i = 2; i <= half; ++i) {
        FrequencySpectrum::Element &e = m_spectrum[i];
        // The frequency is rate × i / N. At 44100 Hz, i = 2 gives about 21.5 Hz and i = 2048 gives
        // 22050 Hz.
        e.frequency = double(qint64(inputFrequency) * i) / numSamples;
        const double real = output[i];
        // The Nyquist bin at i = half has no imaginary part in the transform's output layout.
        const double imag = (i < half) ? double(output[half + i]) : 0.0;
        const double magnitude = std::sqrt(real * real + imag * imag);
        // ln(0) is -inf and ends at 0 below.
        double amplitude = 0.15 * std::log(magnitude);
        // Clipping is recorded before the value is clamped.
        e.clipped = amplitude > 1.0;
        if (!(amplitude > 0.0))
            amplitude = 0.0;
        else if (amplitude > 1.0)
            amplitude = 1.0;
        e.amplitude = amplitude;
    }

    emit calculationComplete(m_spectrum);
}

SpectrumAnalyser::SpectrumAnalyser(QObject *parent)
    : QObject(parent)
    , m_thread(new SpectrumAnalyserThread(this))
{
    registerMusicMetaTypes();
    connect(m_thread, &SpectrumAnalyserThread::calculationComplete,
            this, &SpectrumAnalyser::calculationComplete);
}

SpectrumAnalyser::~SpectrumAnalyser() = default;

void SpectrumAnalyser::calculate(const QByteArray &buffer, const QAudioFormat &format)
{
    if (m_state != Idle)
        return;
    // With 16-bit stereo this is 16 × 2 / 8 = 4 bytes per frame.
    const int bytesPerSample = format.sampleSize() * format.channelCount() / 8;
    // The state is set before invoking, because calculationComplete may run inside invokeMethod
    // and reads it.
    m_state = Busy;
    // The worker lives on this thread: the call runs at once.
    QMetaObject::invokeMethod(m_thread, "calculateSpectrum", Qt::AutoConnection,
                              Q_ARG(QByteArray, buffer), Q_ARG(int, format.sampleRate()),
                              Q_ARG(int, bytesPerSample));
}

void SpectrumAnalyser::cancelCalculation()
{
    // Idle stays Idle, so the next calculate still runs.
    if (m_state == Busy)
        m_state = Cancelled;
}

void SpectrumAnalyser::calculationComplete(const FrequencySpectrum &spectrum)
{
    // A Cancelled result is dropped, and the state returns to Idle in either case.
    if (m_state == Busy)
        emit spectrumChanged(spectrum);
    m_state = Idle;
}

#pragma once

// The music effect's spectrum analysis. SpectrumAnalyser is owned by the
// lighting engine's music input and runs on the GUI thread; its worker,
// SpectrumAnalyserThread, is its child and runs on the same thread, so a
// calculation is finished (and spectrumChanged emitted) before calculate()
// returns.

#include "lighting/music/FrequencySpectrum.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QVector>

#include <memory>

class FFTRealWrapper;

class SpectrumAnalyserThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int numSamples = 4096;

    explicit SpectrumAnalyserThread(QObject *parent = nullptr);
    ~SpectrumAnalyserThread() override;

    WindowFunction windowFunction() const { return m_windowFunction; }
    float windowAt(int i) const { return m_window[i]; }

public slots:
    // Turns the first channel of numSamples frames of signed 16-bit
    // little-endian PCM into a spectrum of amplitudes 0 .. 1 for elements
    // 2 .. numSamples / 2 and emits calculationComplete. Frames the buffer
    // does not hold in full count as silence.
    void calculateSpectrum(const QByteArray &buffer, int inputFrequency, int bytesPerSample);
    void setWindowFunction(WindowFunction type);

signals:
    void calculationComplete(const FrequencySpectrum &spectrum);

private:
    void calculateWindow();

    std::unique_ptr<FFTRealWrapper> m_fft;
    WindowFunction m_windowFunction = HannWindow;
    QVector<float> m_window;
    QVector<float> m_input;
    QVector<float> m_output;
    FrequencySpectrum m_spectrum;
};

class SpectrumAnalyser : public QObject
{
    Q_OBJECT
public:
    enum State { Idle = 0, Busy = 1, Cancelled = 2 };

    explicit SpectrumAnalyser(QObject *parent = nullptr);
    ~SpectrumAnalyser() override;

    // Analyses the buffer when Idle; otherwise drops it.
    void calculate(const QByteArray &buffer, const QAudioFormat &format);
    bool isReady() const { return m_state == Idle; }
    State state() const { return m_state; }
    // A Busy calculation's result is swallowed; other states stay.
    void cancelCalculation();

signals:
    void spectrumChanged(const FrequencySpectrum &spectrum);

private slots:
    void calculationComplete(const FrequencySpectrum &spectrum);

private:
    SpectrumAnalyserThread *m_thread;
    State m_state = Idle;
};

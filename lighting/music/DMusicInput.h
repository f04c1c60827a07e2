#pragma once

// The music effect's audio input as the keyboard lighting engine sees it
// (lightMusicInput): the loopback capture, the spectrum analyser and the
// format they share (44100 Hz, 2 channels, signed 16-bit little-endian PCM).
// Created for one engine, as the engine's child; captured packets reach the
// engine's onSendCaptureAudioData queued on the GUI thread, spectra its
// onSpectrumChanged.

#include "lighting/engine/lightMusicInput.h"
#include "lighting/music/SpectrumAnalyser.h"

#include <QAudioFormat>
#include <QObject>

class DSoundCardAudioCapture;
class lightDealMain;

class DMusicInput : public QObject, public lightMusicInput
{
    Q_OBJECT
public:
    // Creates the input, wires it to the engine and hands it over
    // (setMusicInput). The engine owns it.
    static DMusicInput *attachTo(lightDealMain *engine);

    explicit DMusicInput(lightDealMain *engine);
    ~DMusicInput() override;

    int startCapture() override;
    void stopCapture() override;
    bool isCapturing() const override;
    void calculate(const QByteArray &buffer) override;
    void cancelCalculation() override;
    QString outputDeviceName() override;

    const QAudioFormat &format() const { return audioFormat; }
    DSoundCardAudioCapture *capture() const { return audioCapture; }
    SpectrumAnalyser *analyser() { return &spectrumAnalyser; }

private:
    QAudioFormat audioFormat;
    DSoundCardAudioCapture *audioCapture;
    SpectrumAnalyser spectrumAnalyser;
};

#pragma once

#include <QByteArray>
#include <QString>

// The audio input of the music effect as the keyboard lighting engine holds
// it: the capture of what the computer plays and its analysis live in their
// own library, which implements this interface; the engine only switches the
// capture on and off and is fed packets and spectra through its slots.
class lightMusicInput
{
public:
    virtual ~lightMusicInput() = default;

    // Starts capturing; a negative result means the capture could not start.
    virtual int startCapture() = 0;
    virtual void stopCapture() = 0;
    virtual bool isCapturing() const = 0;

    // Analyses 4096 frames of the captured format (16384 bytes); the
    // spectrum reaches the engine's onSpectrumChanged before this returns,
    // unless an analysis is still busy, in which case the buffer is dropped.
    virtual void calculate(const QByteArray &buffer) { Q_UNUSED(buffer) }
    // A busy analysis delivers no spectrum.
    virtual void cancelCalculation() {}
    // The name of the output being captured (the default output device);
    // empty when unknown. Waits for the sound server only briefly.
    virtual QString outputDeviceName() { return QString(); }
};

#pragma once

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
};

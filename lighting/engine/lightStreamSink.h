#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>

// A keyboard engine whose frames the sink's own writer thread takes, one per
// beat, while nothing is painted: the frame is then computed and written on
// that one thread, and no other thread wakes for it.
class lightFrameSource
{
public:
    // Runs the effect frames that fell due and fills the current colours
    // (132 key cells and 60 side LEDs as red, green, blue bytes). Called on
    // the sink's writer thread. False when the source no longer hands its
    // frames over: nothing is sent for this beat.
    virtual bool pullKeyboardColourFrame(uint8_t *keyRgb, uint8_t *sideRgb) = 0;

protected:
    ~lightFrameSource() = default;
};

// Where the lighting engines stream their colours: the device's HID worker
// (MainHidInterFace) implements it, tests put a recorder in its place. The
// engines hand over colours; the worker builds the reports (0x0F, 0x48, 0x17)
// with the report builders every side shares.
class lightStreamSink
{
public:
    // One keyboard frame: 132 key cells and 60 side LEDs as red, green, blue
    // bytes; the side strip is streamed as long as the device's model takes
    // it. 0 when queued whole, above 0 when dropped whole (streaming off, or
    // the previous frame still being written), -1 when no device is open.
    virtual int offerKeyboardColourFrame(const uint8_t *keyRgb, const uint8_t *sideRgb) = 0;
    // One mouse frame: 18 positions as red, green, blue bytes; results as above.
    virtual int offerMouseColourFrame(const uint8_t *rgb) = 0;
    // Light synchronisation on or off (0x17) on the command queue; 0, or -1
    // when no device is open.
    virtual int queueLightSync(bool on) = 0;
    // The engine that the writer may take keyboard frames from (null: none).
    // True when this sink takes frames itself; a sink that cannot (the
    // default) is only offered frames. Returns once a frame being taken from
    // the previous source is done, so that source may go; never called with
    // the source's own state locked.
    virtual bool setKeyboardFrameSource(lightFrameSource *source)
    {
        Q_UNUSED(source)
        return false;
    }
    // Takes a frame from the source every intervalMs (on), or no more (off;
    // a frame being taken still asks the source, which then answers false).
    // Any thread; takes no lock that a frame being taken holds.
    virtual void setKeyboardFramePulling(bool on, int intervalMs)
    {
        Q_UNUSED(on)
        Q_UNUSED(intervalMs)
    }

protected:
    ~lightStreamSink() = default;
};

// The engines' hold on their sink: weak through the sink's QObject, so that
// once the worker is gone (the device was pulled out) nothing is sent.
class lightStreamTarget
{
public:
    template <typename Sink>
    void set(Sink *sink)
    {
        m_owner = sink;
        m_sink = sink;
    }
    void set(std::nullptr_t)
    {
        m_owner.clear();
        m_sink = nullptr;
    }
    lightStreamSink *get() const { return m_owner.isNull() ? nullptr : m_sink; }
    explicit operator bool() const { return get() != nullptr; }

private:
    QPointer<QObject> m_owner;
    lightStreamSink *m_sink = nullptr;
};

#pragma once

// DDeviceHidCmdSend: builds the fixed reports of the device layer (serial
// number, key, multimedia and mouse reports, light mode list inquiries) and
// queues them on one device's HID worker. Owned by the device's keyboard
// link; keeps no state besides the worker and never retries.

#include <QObject>
#include <QString>

class MainHidInterFace;

class DDeviceHidCmdSend : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceHidCmdSend(QObject *parent = nullptr);

    void setHidInterface(MainHidInterFace *hid) { m_hidInterface = hid; }
    MainHidInterFace *hidInterface() const { return m_hidInterface; }

    // Writes a serial number into the device (a new one when sn is empty).
    // Returns the serial number as it was written (at most 32 bytes), or an
    // empty text when the report could not be queued.
    QString send0x16Cmd(QString sn);
    // keys: the 8-byte six-key buffer.
    bool send0x04Cmd(const uchar *keys);
    // report: a received 0x05 report.
    bool send0x05Cmd(const uchar *report);
    // bytes: media, browser and tools bytes.
    bool send0x06Cmd(const uchar *bytes);
    // mouse: the button byte followed by the wheel byte.
    bool send0x13Cmd(const uchar *mouse);
    bool send0x0ACmd();
    bool send0x02Cmd();
    bool send0x43Cmd();

private:
    bool queue(unsigned char *report, const char *failure);

    MainHidInterFace *m_hidInterface = nullptr;
};

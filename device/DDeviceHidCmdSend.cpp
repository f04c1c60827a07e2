/*
 * Builds HID command reports and writes each through the HID interface. Each sendXXCmd gets a
 * hidReportData from a hidReport helper and passes its bytes to queue. queue writes
 * hidReportData::size bytes, and returns false after logging the given message when there is no
 * interface or the write returns a negative value.
 */
#include "device/DDeviceHidCmdSend.h"

#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "platform/log/logCategories.h"

#include <QDebug>
#include <QUuid>

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent) : QObject(parent) {}

bool DDeviceHidCmdSend::queue(unsigned char *report, const char *failure)
{
    // A null m_hidInterface counts as a failed write.
    if (!m_hidInterface || m_hidInterface->hidWriteData(report, hidReportData::size) < 0) {
        qCInfo(lcDevice, "%s", failure);
        return false;
    }
    return true;
}

QString DDeviceHidCmdSend::send0x16Cmd(QString sn)
{
    // An empty serial is replaced by a new UUID in its 32-hex-digit form, without braces or
    // dashes.
    if (sn.isEmpty())
        sn = QUuid::createUuid().toString(QUuid::Id128);
    // The serial is cut to hidReport::serialNumberLength bytes of the local 8-bit encoding. The
    // return value is built from these same bytes, so the caller gets the serial actually sent,
    // not the one requested.
    const QByteArray bytes = sn.toLocal8Bit().left(hidReport::serialNumberLength);
    hidReportData report = hidReport::writeSerialNumber(bytes.toStdString());
    if (!queue(report.bytes(), "USB serial port [Write SN] Failed ..."))
        return QString();
    return QString::fromLocal8Bit(bytes);
}

bool DDeviceHidCmdSend::send0x04Cmd(const uchar *keys)
{
    hidReportData report = hidReport::keyReport(keys);
    return queue(report.bytes(), "USB serial port [Write Key] Failed ...");
}

bool DDeviceHidCmdSend::send0x05Cmd(const uchar *received)
{
    hidReportData report = hidReport::fullKeyEcho(received);
    return queue(report.bytes(), "USB serial port [Write Key] Failed ...");
}

bool DDeviceHidCmdSend::send0x06Cmd(const uchar *bytes)
{
    hidReportData report = hidReport::multimediaReport(bytes);
    return queue(report.bytes(), "USB serial port [Write Multimedia] Failed ...");
}

bool DDeviceHidCmdSend::send0x13Cmd(const uchar *mouse)
{
    // Only the first two bytes of mouse are read.
    hidReportData report = hidReport::mouseReport(mouse[0], mouse[1]);
    return queue(report.bytes(), "USB serial port [Write MouseKey] Failed ...");
}

bool DDeviceHidCmdSend::send0x0ACmd()
{
    hidReportData report = hidReport::inquiry(HID_CMD_LIGHT_MODE_LIST);
    return queue(report.bytes(), "---------- *** Inquire [Light Mode] Failed *** ----------");
}

bool DDeviceHidCmdSend::send0x02Cmd()
{
    hidReportData report = hidReport::inquiry(HID_CMD_SIDE_LIGHT_MODE_LIST);
    return queue(report.bytes(), "---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

bool DDeviceHidCmdSend::send0x43Cmd()
{
    hidReportData report = hidReport::inquiry(HID_CMD_MOUSE_LIGHT_MODE_LISTS);
    return queue(report.bytes(), "USB serial port [Check Mouse Light mode list] Failed ...");
}

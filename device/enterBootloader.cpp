/*
 * Writes the enter-bootloader report through the device's link and logs the outcome; a null link,
 * or a negative write result, counts as failure and returns false.
 */
#include "device/enterBootloader.h"

#include "device/MainHidInterFace.h"
#include "device/hidReportData.h"
#include "platform/log/logCategories.h"

#include <QDebug>
#include <QLoggingCategory>

bool sendEnterBootloader(MainHidInterFace *link)
{
    hidReportData report = hidReport::enterBootloader();
    const int result = link ? link->hidWriteData(report.bytes(), hidReportData::size) : -1;
    if (result < 0) {
        qCInfo(lcFirmware, "USB serial port [Into firmware] Failed ...");
        return false;
    }
    qCDebug(lcFirmware) << "USB serial port [Into firmware] Successful ...";
    return true;
}

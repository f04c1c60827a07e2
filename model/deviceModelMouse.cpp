// A mouse's settings of its current profile, saved into its own file and sent
// to it, the mouse shown or not.

#include "model/deviceModel.h"

#include "core/xmlInterface.h"
#include "platform/log/logCategories.h"

#include <QCoreApplication>
#include <QFile>

// Shared failure of every send here: it logs the bracketed tag with the device's name and returns
// the user's "not open" text, even when the cause was a bad rate index rather than a closed
// device.
deviceResult deviceModel::notSent(const QString &what) const
{
    qCInfo(lcDevice).noquote() << QStringLiteral("%1 not sent to %2: it is not open").arg(what, displayName());
    return deviceResult::failed(
        QCoreApplication::translate("DDevicePage", "The setting could not be sent to %1: it is not open").arg(displayName()));
}

deviceResult deviceModel::savePollingRate(int rateIndex)
{
    const QByteArray file = profileFile();
    // The key is the current profile's number, not a parameter, so the rate always goes into the
    // current profile.
    const QByteArray key = QByteArray::number(m_profileIndex);
    const bool rate = rateIndex >= 0 && rateIndex < hidReport::pollingRateCount;
    // The checks short-circuit in order, so the store is written only for a valid rate, an
    // existing store and a known file. The rate goes into feature slot 0.
    if (!rate || !m_store || file.isEmpty() || !m_store->writeFunctionFeature(file.constData(), key.constData(), 0, rateIndex)) {
        qCInfo(lcDevice).noquote() << QStringLiteral("[Mouse RateReturn] rate %1 of %2 could not be saved: %3")
                                          .arg(rateIndex)
                                          .arg(displayName(), QFile::decodeName(file));
        return deviceResult::failed(
            QCoreApplication::translate("DDevicePage",
                                        "The polling rate of %1 could not be saved: its profile file could not be written")
                .arg(displayName()));
    }
    return deviceResult::done();
}

deviceResult deviceModel::sendPollingRate(int rateIndex)
{
    // A rate index outside 0..pollingRateCount-1 never reaches sendReport. For example, index 4
    // with a count of 4 fails here.
    if (rateIndex < 0 || rateIndex >= hidReport::pollingRateCount || !sendReport(hidReport::pollingRate(rateIndex), "Mouse RateReturn"))
        return notSent(QStringLiteral("[Mouse RateReturn]"));
    return deviceResult::done();
}

deviceResult deviceModel::setPollingRate(int rateIndex)
{
    // Saving comes first so a rate the file could not record is never sent. A failed send after a
    // good save leaves the file holding the new rate.
    const deviceResult saved = savePollingRate(rateIndex);
    if (!saved.ok)
        return saved;
    return sendPollingRate(rateIndex);
}

deviceResult deviceModel::sendDpiTable(int level, const std::vector<hidReport::hidDpiLevel> &levels)
{
    if (!sendReport(hidReport::dpiTable(level, levels), "Write DPI"))
        return notSent(QStringLiteral("[Write DPI]"));
    return deviceResult::done();
}

deviceResult deviceModel::sendMouseZoneLight(int zone, const colorInfoData &light, bool followsRing)
{
    // The zone index is passed through unchecked here.
    if (!sendReport(hidReport::mouseZoneLight(zone, lightModeFieldsOf(light), followsRing), "Write Mouse Light"))
        return notSent(QStringLiteral("[Write Mouse Light]"));
    return deviceResult::done();
}

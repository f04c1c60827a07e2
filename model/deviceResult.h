#pragma once

#include <QMetaType>
#include <QString>

// What an operation on a device did: done, or not, with the text that tells
// the user what was not done, naming the device.
struct [[nodiscard]] deviceResult
{
    bool ok = true;
    QString problem;

    static deviceResult done() { return deviceResult(); }
    static deviceResult failed(const QString &problem) { return deviceResult{false, problem}; }
};

Q_DECLARE_METATYPE(deviceResult)

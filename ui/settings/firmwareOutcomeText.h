#pragma once

// The words the upgrade dialog uses for how an upgrade ended, and for why
// an image was refused: one place, so the row, the toast and the log agree.

#include <QString>

namespace firmwareOutcomeText {

// Why the writer's attempts failed. code and block are the writer's (its
// failure code and the block an attempt failed at, -1 for none), total the
// image's block count; bootloaderGone: the bootloader interface is no longer
// present (it left during the upgrade).
QString writerFailure(int code, int block, int total, int attempts, bool bootloaderGone);

// Why an image file was refused, from the reader's own reason text
// ("line 10: wrong checksum"), for a person: "checksum wrong on line 10".
QString imageRefusal(const QString &readerReason);

// A text taken from a device or a file (an image's information block may
// hold any bytes), fit for the log and the screen: printable ASCII kept,
// every other byte as \xNN.
QString printable(const QByteArray &bytes);

} // namespace firmwareOutcomeText

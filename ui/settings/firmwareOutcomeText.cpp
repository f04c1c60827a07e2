/*
 * Turns the writer's failure codes, the image reader's reasons and raw device or file bytes into
 * text for people. Each string goes through a local tr bound to the fixed context
 * "firmwareOutcomeText". The functions share no state.
 */
#include "ui/settings/firmwareOutcomeText.h"

#include "device/firmwareWriter.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace firmwareOutcomeText {

namespace {

QString tr(const char *text)
{
    // Free functions have no QObject::tr, so the context is given by hand and must match the
    // translation files.
    return QCoreApplication::translate("firmwareOutcomeText", text);
}

} // namespace

QString writerFailure(int code, int block, int total, int attempts, bool bootloaderGone)
{
    QString why;
    // A vanished bootloader overrides any code: even a refused block is reported as a disconnect.
    if (bootloaderGone) {
        why = tr("the device was disconnected during the upgrade");
    } else {
        switch (code) {
        case firmwareWriter::BlockRefused:
        case firmwareWriter::BlockRefusedOther:
            // The writer's block is zero-based and is shown one-based, e.g. block 4 of total 40
            // reads "block 5 of 40". A block of -1 gives the text without numbers.
            why = block >= 0 ? tr("the bootloader refused block %1 of %2").arg(block + 1).arg(total)
                             : tr("the bootloader refused a block");
            break;
        case firmwareWriter::NoReply:
            why = block >= 0 ? tr("the bootloader stopped answering at block %1 of %2").arg(block + 1).arg(total)
                             : tr("the bootloader stopped answering");
            break;
        case firmwareWriter::BlockNotWritten:
        case firmwareWriter::EndNotWritten:
            why = tr("a block could not be sent to the bootloader");
            break;
        case firmwareWriter::BootloaderNotOpened:
            why = tr("the bootloader could not be opened");
            break;
        case firmwareWriter::Cancelled:
            // Returns at once, so a cancellation never carries the attempt count.
            return tr("the upgrade was cancelled");
        default:
            why = tr("the bootloader did not take the image");
            break;
        }
    }
    // Example: NoReply at block 0 of 10 after 3 attempts gives "the bootloader stopped answering
    // at block 1 of 10 (tried 3 times)"; one attempt gives no suffix.
    return attempts > 1 ? tr("%1 (tried %2 times)").arg(why).arg(attempts) : why;
}

QString imageRefusal(const QString &readerReason)
{
    static const QRegularExpression withLine(QStringLiteral("^line (\\d+): (.*)$"));
    const QRegularExpressionMatch m = withLine.match(readerReason);
    const QString why = m.hasMatch() ? m.captured(2) : readerReason;
    const QString line = m.hasMatch() ? m.captured(1) : QString();
    if (why == QLatin1String("wrong checksum"))
        return line.isEmpty() ? tr("checksum wrong") : tr("checksum wrong on line %1").arg(line);
    // Both the "data at " prefix and "lies past" must be present; any other wording falls to the
    // generic text.
    if (why.startsWith(QLatin1String("data at ")) && why.contains(QLatin1String("lies past")))
        return line.isEmpty() ? tr("the image is larger than the chip's memory")
                              : tr("line %1 lies past the chip's memory").arg(line);
    if (why == QLatin1String("the file ends without an end-of-file record"))
        return tr("the file is cut short");
    if (why.startsWith(QLatin1String("cannot be opened")))
        return tr("the file cannot be read");
    // Any reason not matched above keeps the reader's own text inside the message.
    return line.isEmpty() ? tr("the file is not a valid image (%1)").arg(why)
                          : tr("the file is not a valid image: %1 on line %2").arg(why, line);
}

QString printable(const QByteArray &bytes)
{
    QString out;
    // Reserved for the all-printable case; each escaped byte takes four characters.
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // Only 0x20 to 0x7E pass unchanged. Others become two-digit lowercase hex, e.g. a newline
        // gives "\x0a".
        if (u >= 0x20 && u < 0x7F)
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace firmwareOutcomeText

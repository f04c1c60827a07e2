/*
 * Writes time-stamped, tagged lines to a dated file under one mutex, folding runs of identical tag
 * and text into counted repeat lines. openLog opens the file or only switches logging off.
 * writeTaggedLine decides whether a line is a repeat to count or a new line to write. Every write
 * goes through writeStampedLocked, which builds the line in a stack buffer and writes it with one
 * fwrite and fflush. Methods ending in Locked expect m_mutex to be held already.
 */
#include "core/LogCollectClass.h"

#include "core/utf8Text.h"
#include "platform/log/logCategories.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

LogCollectClass::LogCollectClass(QObject *parent)
    : QObject(parent)
{
}

LogCollectClass::~LogCollectClass()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_file) {
        // A pending repeat count is written only while logging is on; otherwise it is dropped with
        // the file.
        if (m_enabled)
            writeRepeatCountLocked();
        fclose(m_file);
        m_file = nullptr;
    }
}

int LogCollectClass::openLog(const char *dir, bool enable)
{
    int result;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        result = openLocked(dir, enable);
    }
    // Outside the lock: the message may come back to this log.
    if (result == openFailed)
        qCWarning(lcCore, "The file can not be opened.");
    return result;
}

int LogCollectClass::openLocked(const char *dir, bool enable)
{
    // Disabling keeps the open file and the repeat state, so writeTaggedLine returns early until a
    // later openLog with enable true replaces the file.
    if (!enable) {
        m_enabled = false;
        return 0;
    }

    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);

    char path[maxPathBytes + 1];
    const int n = snprintf(path, sizeof(path), "%s/%d-%d-%d_Log.txt", dir ? dir : "",
                           local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // n is the length the whole path would have had, so a value above maxPathBytes means snprintf
    // cut it. In that case the open is refused rather than made on a truncated name.
    if (n < 0 || n > maxPathBytes) {
        return openFailed;
    }

    // The log names devices and files of the user's: for the user alone.
    const int fd = ::open(path, O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    FILE *file = fd >= 0 ? fdopen(fd, "ab+") : nullptr;
    if (fd >= 0 && !file)
        ::close(fd);
    if (!file) {
        return openFailed;
    }
    // The new file is opened before the old one is closed, so a failed open leaves the current
    // file in use. The old file's pending count goes into the old file first.
    if (m_file) {
        writeRepeatCountLocked();
        fclose(m_file);
    }
    m_file = file;
    m_path = QString::fromUtf8(path);
    m_enabled = enable;
    m_haveLastText = false;
    m_repeats = 0;
    return 0;
}

void LogCollectClass::writeStampedLocked(const std::string &tag, const std::string &text, const char *suffix)
{
    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);

    char stamp[maxStampBytes + 1];
    int stampLength = snprintf(stamp, sizeof(stamp), "%d-%d-%d %02d:%02d:%02d",
                               local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                               local.tm_hour, local.tm_min, local.tm_sec);
    if (stampLength < 0)
        return;
    if (stampLength > maxStampBytes)
        stampLength = maxStampBytes;

    char line[maxLineBytes + 1];
    size_t used = 0;
    memcpy(line, stamp, stampLength);
    used += stampLength;
    if (!tag.empty()) {
        // A tag is short; cut all the same so that the text keeps its room.
        const size_t tagLength = std::min(tag.size(), size_t(maxTagBytes));
        line[used++] = ' ';
        memcpy(line + used, tag.data(), tagLength);
        used += tagLength;
    }
    memcpy(line + used, "__", 2);
    used += 2;
    const size_t suffixLength = suffix ? strlen(suffix) : 0;
    // used is at most 127 + 1 + 63 + 2 = 193, so room stays positive. For example, a 17-byte stamp
    // with tag "info core" (9 bytes) gives used 29 and room 511 - 29 - 1 = 481.
    size_t room = maxLineBytes - used - 1;   // keep one byte for "\n"
    // The suffix is reserved before the text, so the text is cut instead of the suffix. With " ...
    // repeated 3 times" (21 bytes), the text gets at most 460 bytes.
    room = suffixLength < room ? room - suffixLength : 0;
    const size_t textLength = utf8Text::prefixLength(text.data(), text.size(), room);
    memcpy(line + used, text.data(), textLength);
    used += textLength;
    if (suffixLength > 0) {
        const size_t fit = std::min(suffixLength, size_t(maxLineBytes) - used - 1);
        memcpy(line + used, suffix, fit);
        used += fit;
    }
    line[used++] = '\n';
    fwrite(line, 1, used, m_file);
    fflush(m_file);
}

void LogCollectClass::writeRepeatCountLocked()
{
    // Nothing to write if no line has been written since the open, or if the count was already
    // reported.
    if (!m_haveLastText || m_repeats <= 0)
        return;
    char suffix[64];
    snprintf(suffix, sizeof suffix, " ... repeated %lld times", m_repeats);
    writeStampedLocked(m_lastTag, m_lastText, suffix);
    m_repeats = 0;
    m_lastReport = std::chrono::steady_clock::now();
}

void LogCollectClass::writeLine(const char *text)
{
    writeTaggedLine(nullptr, text);
}

void LogCollectClass::writeTaggedLine(const char *tag, const char *text)
{
    if (!text)
        text = "";
    std::string body(text);
    std::string head(tag ? tag : "");

    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_enabled || !m_file)
        return;
    const auto now = std::chrono::steady_clock::now();
    // A repeat needs the same tag and text, and it only raises the count. The count is written
    // once repeatReportMs has passed since the last report, so 500 repeats over two seconds give
    // about two count lines.
    if (m_haveLastText && body == m_lastText && head == m_lastTag) {
        ++m_repeats;
        if (now - m_lastReport >= std::chrono::milliseconds(repeatReportMs))
            writeRepeatCountLocked();
        return;
    }
    // A different line first writes the previous run's leftover count, so the count stays next to
    // its own text.
    writeRepeatCountLocked();
    writeStampedLocked(head, body, nullptr);
    m_lastText.swap(body);
    m_lastTag.swap(head);
    m_haveLastText = true;
    m_repeats = 0;
    m_lastReport = now;
}

#include "LogCollectClass.h"

#include "utf8Text.h"

#include <cstring>
#include <ctime>

LogCollectClass::LogCollectClass(QObject *parent)
    : QObject(parent)
{
}

LogCollectClass::~LogCollectClass()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_file) {
        fclose(m_file);
        m_file = nullptr;
    }
}

int LogCollectClass::openLog(const char *dir, bool enable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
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
    if (n < 0 || n > maxPathBytes) {
        fputs("The file can not be opened.\n", stdout);
        return openFailed;
    }

    FILE *file = fopen(path, "ab+");
    if (!file) {
        fputs("The file can not be opened.\n", stdout);
        return openFailed;
    }
    if (m_file)
        fclose(m_file);
    m_file = file;
    m_path = QString::fromUtf8(path);
    m_enabled = enable;
    return 0;
}

void LogCollectClass::writeLine(const char *text)
{
    if (!text)
        text = "";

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
    memcpy(line + used, "__", 2);
    used += 2;
    const size_t room = maxLineBytes - used - 1;   // keep one byte for "\n"
    const size_t textLength = utf8Text::prefixLength(text, strlen(text), room);
    memcpy(line + used, text, textLength);
    used += textLength;
    line[used++] = '\n';

    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_enabled || !m_file)
        return;
    fwrite(line, 1, used, m_file);
    fflush(m_file);
}

#pragma once

#include <QObject>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

// Appends time-stamped lines to one dated text file per run
// ("<Y>-<M>-<D>_Log.txt" in the log folder). Owned by DDataManager.
// Every line is flushed at once, lines from several threads never interleave,
// and over-long texts are cut so that a line never exceeds maxLineBytes.
//
// A line that repeats the one before it is written once and then counted:
// while it keeps coming, "<text> ... repeated N times" is written at most once
// a second, and the count left over is written before the next other line
// (or when the log closes). A device that fails hundreds of times a second
// therefore adds about one line a second, not hundreds.
class LogCollectClass : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxPathBytes = 4095;
    static constexpr int maxStampBytes = 127;
    static constexpr int maxTagBytes = 63;   // level and category
    static constexpr int maxLineBytes = 511;   // stamp, "__", text and "\n"
    static constexpr int openFailed = 201;
    static constexpr int repeatReportMs = 1000;

    explicit LogCollectClass(QObject *parent = nullptr);
    ~LogCollectClass() override;

    // With enable true opens today's file in dir for appending; 0 or 201.
    // With enable false only switches logging off.
    int openLog(const char *dir, bool enable);
    void writeLine(const char *text);
    // As writeLine, with tag (level and category) between the time stamp and
    // "__": "<stamp> <tag>__<text>". A repeat must match tag and text.
    void writeTaggedLine(const char *tag, const char *text);

    bool isEnabled() const { return m_enabled; }
    // The full path of the open file, empty when none.
    QString filePath() const { return m_path; }

private:
    int openLocked(const char *dir, bool enable);
    // Under m_mutex: one line with the current time stamp, the text cut to
    // fit after it and the suffix kept whole.
    void writeStampedLocked(const std::string &tag, const std::string &text, const char *suffix);
    void writeRepeatCountLocked();

    bool m_enabled = false;
    FILE *m_file = nullptr;
    QString m_path;
    std::mutex m_mutex;
    // The last text written and how often it came again since its last report.
    std::string m_lastTag;
    std::string m_lastText;
    bool m_haveLastText = false;
    long long m_repeats = 0;
    std::chrono::steady_clock::time_point m_lastReport;
};

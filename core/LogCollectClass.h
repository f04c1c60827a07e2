#pragma once

#include <QObject>
#include <cstdio>
#include <mutex>

// Appends time-stamped lines to one dated text file per run
// ("<Y>-<M>-<D>_Log.txt" in the log folder). Owned by DDataManager.
// Every line is flushed at once, lines from several threads never interleave,
// and over-long texts are cut so that a line never exceeds maxLineBytes.
class LogCollectClass : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxPathBytes = 4095;
    static constexpr int maxStampBytes = 127;
    static constexpr int maxLineBytes = 511;   // stamp, "__", text and "\n"
    static constexpr int openFailed = 201;

    explicit LogCollectClass(QObject *parent = nullptr);
    ~LogCollectClass() override;

    // With enable true opens today's file in dir for appending; 0 or 201.
    // With enable false only switches logging off.
    int openLog(const char *dir, bool enable);
    void writeLine(const char *text);

    bool isEnabled() const { return m_enabled; }
    // The full path of the open file, empty when none.
    QString filePath() const { return m_path; }

private:
    bool m_enabled = false;
    FILE *m_file = nullptr;
    QString m_path;
    std::mutex m_mutex;
};

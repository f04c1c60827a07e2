/*
 * Tests LogCollectClass. openLog(folder, enabled) returns 0 on success or openFailed. writeLine
 * appends lines of the form "stamp__text" with LF endings to a file named after the current day.
 * The tests check that overlong lines are cut on UTF-8 character boundaries and that concurrent
 * writers never mix bytes within a line. A run of identical consecutive lines is written once and
 * then reported as "... repeated N times". That count is written before the next different line,
 * when the object is destroyed, and during a long flood at most about once a second. Each test
 * uses its own QTemporaryDir so no two tests share a log file.
 */
#include "core/LogCollectClass.h"
#include "tests/common/logFileLines.h"

#include <QtTest>
#include <thread>
#include <vector>

class tst_LogCollect : public QObject
{
    Q_OBJECT
private slots:
    void lineFormatAndFileName();
    void appendsAcrossRuns();
    void cutsOverlongLines_data();
    void cutsOverlongLines();
    void unopenableFolderIsSilent();
    void disabledLogWritesNothing();
    void threadsNeverInterleave();
    void repeatedLineIsCounted();
    void floodIsCountedOnceASecond();

private:
    static QStringList readLines(const QString &path) { return logFileLines(path); }
};

void tst_LogCollect::lineFormatAndFileName()
{
    QTemporaryDir dir;
    LogCollectClass log;
    // openLog takes a C string, hence the conversion to UTF-8; a return of 0 means the file
    // opened.
    QCOMPARE(log.openLog(dir.path().toUtf8().constData(), true), 0);
    log.writeLine("hello");

    // File named after today without leading zeros; stamp with two-digit time.
    const QDate today = QDate::currentDate();
    // QString::arg on ints adds no padding, so a single-digit month or day stays one digit in the
    // expected name.
    const QString name = QStringLiteral("%1-%2-%3_Log.txt").arg(today.year()).arg(today.month()).arg(today.day());
    QCOMPARE(QFileInfo(log.filePath()).fileName(), name);
    const QStringList lines = readLines(log.filePath());
    QCOMPARE(lines.size(), 1);
    // Month and day are one or two digits with no leading zero, the time fields are exactly two
    // digits each, and "__" separates the stamp from the text.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-[1-9]\\d?-[1-9]\\d? \\d\\d:\\d\\d:\\d\\d__hello$"))
                 .match(lines.first()).hasMatch(), qPrintable(lines.first()));
    // LF only, no CR.
    QFile raw(log.filePath());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains('\r'));
}

void tst_LogCollect::appendsAcrossRuns()
{
    QTemporaryDir dir;
    {
        LogCollectClass first;
        QCOMPARE(first.openLog(dir.path().toUtf8().constData(), true), 0);
        first.writeLine("first run");
    }
    LogCollectClass second;
    QCOMPARE(second.openLog(dir.path().toUtf8().constData(), true), 0);
    second.writeLine("second run");
    const QStringList lines = readLines(second.filePath());
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).endsWith(QLatin1String("__first run")));
    QVERIFY(lines.at(1).endsWith(QLatin1String("__second run")));
}

void tst_LogCollect::cutsOverlongLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("ascii 2000") << QByteArray(2000, 'x');
    // Three-byte characters: the cut must not split one.
    QTest::newRow("utf-8 600 chars") << QString(600, QChar(0x4E2D)).toUtf8();
    // 511 − 19 − 2 − 1 = 489 bytes; 19 is the longest stamp the format allows and 2 is the "__".
    QTest::newRow("exactly fits") << QByteArray(511 - 19 - 2 - 1, 'y');
}

void tst_LogCollect::cutsOverlongLines()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    LogCollectClass log;
    QCOMPARE(log.openLog(dir.path().toUtf8().constData(), true), 0);
    log.writeLine(text.constData());
    log.writeLine("next");

    QFile f(log.filePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The cut line must still end in its own '\n', otherwise "next" would be joined onto it and
    // the count would differ.
    QCOMPARE(lines.size(), 3);   // two lines and the empty rest after the last "\n"
    // The +1 puts back the '\n' that split removed.
    QVERIFY(lines.at(0).size() + 1 <= LogCollectClass::maxLineBytes);
    const QByteArray written = lines.at(0).mid(lines.at(0).indexOf("__") + 2);
    // The body after the first "__" must be a prefix of the input, so the cut only drops bytes
    // from the end.
    QVERIFY(text.startsWith(written));
    // Still valid UTF-8 after the cut.
    QCOMPARE(QString::fromUtf8(written).toUtf8(), written);
    QVERIFY(lines.at(1).endsWith("__next"));
}

void tst_LogCollect::unopenableFolderIsSilent()
{
    QTemporaryDir dir;
    const QByteArray missing = (dir.path() + QStringLiteral("/no/such/folder")).toUtf8();
    LogCollectClass log;
    // Parent folders are missing; openLog reports openFailed, leaves the log disabled, and does
    // not create the folder, as the last check shows.
    QCOMPARE(log.openLog(missing.constData(), true), LogCollectClass::openFailed);
    QVERIFY(!log.isEnabled());
    log.writeLine("dropped");   // must not crash
    QVERIFY(!QFileInfo::exists(QString::fromUtf8(missing)));
}

void tst_LogCollect::disabledLogWritesNothing()
{
    QTemporaryDir dir;
    LogCollectClass log;
    QCOMPARE(log.openLog(dir.path().toUtf8().constData(), true), 0);
    log.writeLine("kept");
    // Reopening with enabled false still returns 0, yet the following write is dropped from the
    // same file.
    QCOMPARE(log.openLog(dir.path().toUtf8().constData(), false), 0);
    log.writeLine("dropped");
    const QStringList lines = readLines(log.filePath());
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().endsWith(QLatin1String("__kept")));
}

void tst_LogCollect::threadsNeverInterleave()
{
    QTemporaryDir dir;
    LogCollectClass log;
    QCOMPARE(log.openLog(dir.path().toUtf8().constData(), true), 0);
    constexpr int threads = 4;
    constexpr int perThread = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&log, t] {
            // Each line its own: a repeat of the line before would be counted.
            for (int i = 0; i < perThread; ++i) {
                // Thread digit, 300 copies of letter 'a'+t and a counter make each line unique, so
                // no two consecutive lines can be merged as repeats.
                const QByteArray text = QByteArray("thread-") + QByteArray::number(t) + ' ' + QByteArray(300, char('a' + t))
                                        + ' ' + QByteArray::number(i);
                log.writeLine(text.constData());
            }
        });
    }
    for (auto &w : workers)
        w.join();
    const QStringList lines = readLines(log.filePath());
    // 4 × 500 = 2000 lines exactly, so none was lost or merged.
    QCOMPARE(lines.size(), threads * perThread);
    // \2{299} after the captured letter requires 300 identical letters; bytes from another thread
    // inside a line would break the match, or break the digit-to-letter check below.
    const QRegularExpression shape(QStringLiteral("^[0-9: -]+__thread-(\\d) ([a-d])\\2{299} \\d+$"));
    for (const QString &line : lines) {
        const auto m = shape.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line.left(80)));
        QCOMPARE(m.captured(2).at(0).unicode() - 'a', m.captured(1).toInt());
    }
}

// A line that repeats the one before is written once, then counted; the
// count goes out before the next other line, and a line that merely looks
// alike is its own.
void tst_LogCollect::repeatedLineIsCounted()
{
    QTemporaryDir dir;
    QString path;
    {
        LogCollectClass log;
        QCOMPARE(log.openLog(dir.path().toUtf8().constData(), true), 0);
        path = log.filePath();
        log.writeLine("start");
        for (int i = 0; i < 500; ++i)
            log.writeLine("hid_write cmdData ERROR:[-1] device disconnected");
        // The trailing dot makes this a different line, so it flushes the count first: 500 writes
        // give 1 line written plus "repeated 499 times".
        log.writeLine("hid_write cmdData ERROR:[-1] device disconnected.");
        log.writeLine("other");
        log.writeLine("other");
        log.writeLine("last");
        log.writeLine("last");
        // Three "last" writes give one line plus a count of 2, which the destructor writes at the
        // end of the block.
        log.writeLine("last");
    }
    // The file is read only after the block closes, so the count written on destruction is already
    // in it.
    const QStringList lines = readLines(path);
    QStringList texts;
    for (const QString &line : lines)
        texts << line.mid(line.indexOf(QLatin1String("__")) + 2);
    QCOMPARE(texts, (QStringList{QStringLiteral("start"),
                                 QStringLiteral("hid_write cmdData ERROR:[-1] device disconnected"),
                                 QStringLiteral("hid_write cmdData ERROR:[-1] device disconnected ... repeated 499 times"),
                                 QStringLiteral("hid_write cmdData ERROR:[-1] device disconnected."),
                                 QStringLiteral("other"),
                                 QStringLiteral("other ... repeated 1 times"),
                                 QStringLiteral("last"),
                                 // written when the log closes
                                 QStringLiteral("last ... repeated 2 times")}));
}

// A flood of one line for over two seconds adds a count at most once a
// second, and the counts add up to every line that came.
void tst_LogCollect::floodIsCountedOnceASecond()
{
    QTemporaryDir dir;
    LogCollectClass log;
    QCOMPARE(log.openLog(dir.path().toUtf8().constData(), true), 0);
    QElapsedTimer timer;
    timer.start();
    int written = 0;
    while (timer.elapsed() < 2300) {
        log.writeLine("flood");
        ++written;
        // A 200 µs pause gives thousands of writes across the 2.3 s flood.
        QThread::usleep(200);
    }
    // A different line flushes the pending flood count before "end".
    log.writeLine("end");
    const qint64 seconds = timer.elapsed() / 1000;
    const QStringList lines = readLines(log.filePath());
    // The upper bound is one first line, one count per whole second elapsed, 2 more, and "end";
    // for example, 2300 ms elapsed allows at most 6 lines.
    QVERIFY2(lines.size() <= 1 + int(seconds) + 2 + 1, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(lines.size() >= 4);   // the line, at least two counts a second apart, "end"
    QVERIFY(lines.first().endsWith(QLatin1String("__flood")));
    QVERIFY(lines.last().endsWith(QLatin1String("__end")));
    // Starts at 1 for the first "flood" line written in full; every count line adds its N, and the
    // total must equal the number of writes.
    long long counted = 1;
    const QRegularExpression count(QStringLiteral("__flood \\.\\.\\. repeated (\\d+) times$"));
    // Every line between the first and the last must be a count line.
    for (int i = 1; i + 1 < lines.size(); ++i) {
        const auto m = count.match(lines.at(i));
        QVERIFY2(m.hasMatch(), qPrintable(lines.at(i)));
        counted += m.captured(1).toLongLong();
    }
    QCOMPARE(counted, (long long)written);
}

QTEST_GUILESS_MAIN(tst_LogCollect)
#include "tst_logCollect.moc"

// The macro page's import of a 60 MB file (under the store's 64 MB limit):
// how long the click takes until the page tells its verdict, the GUI
// thread's longest stall meanwhile (the longest gap between the beats of a
// 1 ms timer: what the window cannot answer for), and the process's memory
// before the click, at its peak during the import, and after it. Four files
// of 60 MB each:
//
//   events   one macro of about 600,000 events
//   macros   about 600,000 macros of one event each
//   foreign  a macro file whose first element is of another kind, then
//            60 MB of events
//   padded   one macro of 10,000 events (as many as an import takes), each
//            with a long comment beside it: read to its end and imported
//
// Each file is imported `rounds` times; prints every round and the medians,
// and the reference: the longest stall of the same window left idle for as
// long as an import took, measured in the same run.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_macroImportHuge [rounds=5]

#include "bench/common/percentile.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/questionSeam.h"
#include "core/xmlInterface.h"

#include "bench/common/processStatus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

// Lets the peak figure start again from the current size.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The longest gap between the beats of a 1 ms timer on the GUI thread while
// it runs, in milliseconds.
class stallWatch
{
public:
    stallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { beat(); });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double stop()
    {
        beat();
        m_timer.stop();
        return m_longest / 1e6;
    }

private:
    void beat()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = qMax(m_longest, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Whether the page still imports (a page that imports within the click
// never does after it).
bool importing(const DMacroPage &page)
{
    return page.property("importing").toBool();
}

QByteArray item(qint64 i)
{
    return "<item mark=\"" + QByteArray::number(i / 2, 16).rightJustified(16, '0') + "\" delay=\"10\" type=\"key\" "
           "keyCode=\"4\" codeName=\"A\" operateExplain=\"" + (i % 2 ? "up" : "down") + "\" />\n";
}

// About `bytes` of macro file text.
void writeHuge(const QString &path, const QString &kind, qint64 bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\">\n");
    if (kind == QLatin1String("foreign"))
        f.write("<config index=\"1\" name=\"Profile\" />\n");
    if (kind != QLatin1String("macros"))
        f.write("<macro index=\"1\" name=\"m\">\n");
    QByteArray chunk;
    qint64 i = 0;
    const int paddedEvents = 10000;
    const QByteArray comment = "<!-- " + QByteArray(int(bytes / paddedEvents) - 200, 'x') + " -->\n";
    while (kind == QLatin1String("padded") ? i < paddedEvents : f.size() + chunk.size() < bytes) {
        if (kind == QLatin1String("padded"))
            chunk += comment + item(i);
        else if (kind == QLatin1String("macros"))
            chunk += "<macro index=\"" + QByteArray::number(i + 1) + "\" name=\"m\">\n" + item(i) + "</macro>\n";
        else
            chunk += item(i);
        ++i;
        if (chunk.size() > (1 << 20)) {
            f.write(chunk);
            chunk.clear();
        }
    }
    f.write(chunk);
    if (kind != QLatin1String("macros"))
        f.write("</macro>\n");
    f.write("</Parameters>\n");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    DDataManager::getInstance();
    QTemporaryDir home;
    xmlInterface xml;
    const QByteArray macroPath = QFile::encodeName(home.filePath(QStringLiteral("zelvikMacro.xml")));
    if (!(xml.createXmlFile(macroPath.constData())))
        qFatal("a set-up file was not written");
    if (!(xml.addMacro(macroPath.constData(), "1", "One")))
        qFatal("a set-up file was not written");

    DMacroPage page;
    page.setMacroFile(macroPath.constData(), &xml);
    page.resize(1200, 791);
    page.show();
    page.setCurrentPageFlag(true);
    page.loadKeyNameTables();
    page.loadMacroList();
    app.processEvents();
    auto *import = page.findChild<QPushButton *>(QStringLiteral("pushButton_Import"));

    const qint64 size = 60LL * 1024 * 1024;
    stallWatch stalls;
    for (const QString &kind : {QStringLiteral("events"), QStringLiteral("macros"), QStringLiteral("foreign"),
                                QStringLiteral("padded")}) {
        const QString file = home.filePath(kind + QStringLiteral(".xml"));
        writeHuge(file, kind, size);
        std::vector<double> ms, stall, before, peak, after;
        QString notice;
        for (int r = 0; r < rounds; ++r) {
            questionSeam::setAnswer(QStringLiteral("Open macro file"), file);
            app.processEvents();
            resetPeak();
            before.push_back(processStatusKb("VmRSS") / 1024.0);
            QElapsedTimer t;
            t.start();
            stalls.start();
            import->click();
            while (importing(page))
                app.processEvents(QEventLoop::WaitForMoreEvents);
            ms.push_back(t.nsecsElapsed() / 1e6);
            stall.push_back(stalls.stop());
            peak.push_back(processStatusKb("VmHWM") / 1024.0);
            app.processEvents();
            after.push_back(processStatusKb("VmRSS") / 1024.0);
            notice = page.lastNoticeText();
            std::printf("%-8s round %d: %8.1f ms  longest stall %8.1f ms  RSS before %6.1f MB  peak %6.1f MB  "
                        "after %6.1f MB\n",
                        qPrintable(kind), r + 1, ms.back(), stall.back(), before.back(), peak.back(), after.back());
        }
        // The reference: the idle window for as long as an import took.
        std::vector<double> idle;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer t;
            t.start();
            stalls.start();
            while (t.nsecsElapsed() / 1e6 < ms.at(size_t(r)))
                app.processEvents(QEventLoop::WaitForMoreEvents);
            idle.push_back(stalls.stop());
        }
        const double idleStall = percentile(idle, 0.5);
        std::printf("%-8s %.1f MB file, median %8.1f ms  longest stall %8.1f ms (idle window %.1f ms, ratio %.2f)  "
                    "RSS before %6.1f MB  peak %6.1f MB  after %6.1f MB  \"%s\"\n\n",
                    qPrintable(kind), QFileInfo(file).size() / 1048576.0, percentile(ms, 0.5), percentile(stall, 0.5),
                    idleStall, idleStall > 0 ? percentile(stall, 0.5) / idleStall : 0.0, percentile(before, 0.5),
                    percentile(peak, 0.5), percentile(after, 0.5), qPrintable(notice));
        QFile::remove(file);
    }
    return 0;
}

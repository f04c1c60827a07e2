// The macro editor's speed, in the main window with an emulated KBD70 whose
// profile file is the realistic 2 MB file (20 macros bound to keys, with
// their copies):
//
//   select   a click on a macro of 1,000 events until its rows are laid out and painted
//   scroll   one wheel step down through those rows, laid out and painted (rows are built as they come)
//   import   the import of a 1,000-event file, the list rebuilt
//   insert, modify, move, delete
//            one edit of macro 1 in a file of 100 macros of 40 events, with
//            the device page's refresh of the macro's bound copy
//   record   a key typed into the window while recording until its row
//            exists (built) and until it is shown (laid out, painted)
//
// Prints the median and the 99th percentile per figure and round, then the
// median over rounds, and the memory the selects and scrolls of the first
// round took at their peak (the process's high-water mark over what it held
// before), per event row of the 1,000:
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_macroPage [rounds=3] [select|import|edit|record]

#include "bench/common/percentile.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"
#include "core/macroEvents.h"
#include "ui/mainwidget/questionSeam.h"
#include "bench/common/realisticProfile.h"
#include "core/xmlInterface.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWheelEvent>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void settle(QApplication &app, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        app.processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(500);
    }
}

// Pending layouts done and the page painted.
void layOutAndPaint(QApplication &app, QWidget *page)
{
    app.processEvents();
    page->repaint();
}

QList<macroEventInfo> events(int pairs, int salt)
{
    QList<macroEventInfo> list;
    for (int i = 0; i < pairs; ++i) {
        const QString mark = QStringLiteral("%1").arg(salt * 100000 + i, 16, 16, QLatin1Char('0'));
        const int usage = 4 + i % 26;
        const QString caption(QChar('A' + i % 26));
        list << macroEvents::makeEvent(mark, 20 + i % 50, "key", usage, caption, "down")
             << macroEvents::makeEvent(mark, 30 + i % 40, "key", usage, caption, "up");
    }
    return list;
}

struct figures
{
    std::map<std::string, std::vector<double>> samples;
    void add(const std::string &name, double ms) { samples[name].push_back(ms); }
};

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

QPushButton *button(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const std::string only = argc > 2 ? argv[2] : "";
    auto runs = [&only](const char *part) { return only.empty() || only == part; };
    DMainWidget::setExitFunction([](int) {});

    // The device: the realistic profile, its macros 1..20 bound to keys.
    const char *serial = "ZLVBENCH0000000000000000000000MM";
    const QString folder = DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/KBD70/") + QLatin1String(serial);
    QDir().mkpath(folder);
    const QByteArray profile = QFile::encodeName(folder + QStringLiteral("/zelvikProFile.xml"));
    writeRealisticProfile(profile.constData());
    const int device = hidemu::plug("KBD70");
    hidemu::setSerialNumber(device, serial);

    // The macro file: 100 macros of 40 events, and two of 1,000 events.
    const QByteArray macroPath = QFile::encodeName(DDataManager::getInstance()->getUserConfigPath()
                                                   + QStringLiteral("/zelvikMacro.xml"));
    {
        xmlInterface xml;
        xmlBatchScope batch(&xml, macroPath.constData());
        if (!(xml.createXmlFile(macroPath.constData())))
            qFatal("a set-up file was not written");
        for (int m = 1; m <= 100; ++m) {
            const QByteArray index = QByteArray::number(m);
            if (!(xml.addMacro(macroPath.constData(), index.constData(), ("Macro" + index).constData())))
                qFatal("a set-up file was not written");
            // Macro 1, the one edited, keeps room for the pair inserted.
            if (!(xml.writeMacroItems(macroPath.constData(), index.constData(), events(m == 1 ? 19 : 20, m))))
                qFatal("a set-up file was not written");
        }
        if (!(xml.addMacro(macroPath.constData(), "101", "Long A")))
            qFatal("a set-up file was not written");
        if (!(xml.writeMacroItems(macroPath.constData(), "101", events(500, 101))))
            qFatal("a set-up file was not written");
        if (!(xml.addMacro(macroPath.constData(), "102", "Long B")))
            qFatal("a set-up file was not written");
        if (!(xml.writeMacroItems(macroPath.constData(), "102", events(500, 102))))
            qFatal("a set-up file was not written");
        if (!batch.commit()) {
            std::fprintf(stderr, "bench_macroPage: the macro file could not be written\n");
            return 1;
        }
    }
    // The file to import: one macro of 1,000 events.
    const QString importFile = home.filePath(QStringLiteral("Imported.xml"));
    {
        xmlInterface xml;
        const QByteArray p = QFile::encodeName(importFile);
        if (!(xml.createXmlFile(p.constData())))
            qFatal("a set-up file was not written");
        if (!(xml.addMacro(p.constData(), "1", "Imported")))
            qFatal("a set-up file was not written");
        if (!(xml.writeMacroItems(p.constData(), "1", events(500, 7))))
            qFatal("a set-up file was not written");
    }

    auto *window = new DMainWidget;
    window->resize(1300, 960);
    window->show();
    // The devices come once the window is painted: wait until each has answered.
    while (!window->devicesSettled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle(app, 500);
    if (window->devicePage()->shownModel()->profileFilePath() != profile) {
        std::fprintf(stderr, "bench_macroPage: the emulated KBD70 did not load its profile file\n");
        return 1;
    }
    DMacroPage *page = window->macroPage();
    button(window, "pushButton_Macro")->click();
    settle(app, 300);
    QScrollArea *area = page->findChild<QScrollArea *>(QStringLiteral("scrollArea_3"));
    auto macroRow = [page](const QString &index) -> DMacroListItem * {
        for (DMacroListItem *r : page->macroRows())
            if (r->macroIndex() == index)
                return r;
        return nullptr;
    };

    std::map<std::string, std::vector<double>> medians;
    const long heldBeforeKb = statusKb("VmRSS");
    long selectPeakKb = -1;
    for (int round = 0; round < rounds; ++round) {
        figures f;

        // Selecting a macro of 1,000 events, and scrolling through it.
        for (int n = 0; n < 10 && runs("select"); ++n) {
            DMacroListItem *row = macroRow(n % 2 ? QStringLiteral("102") : QStringLiteral("101"));
            const double t0 = nowMs();
            emit row->sigMacroItemMouseClicked(row->macroIndex(), row->macroName());
            layOutAndPaint(app, page);
            f.add("select 1,000 events", nowMs() - t0);
            if (page->shownEventCount() != 1000) {
                std::fprintf(stderr, "bench_macroPage: %d events shown\n", page->shownEventCount());
                return 1;
            }
            if (n < 2) {
                QScrollBar *bar = area->verticalScrollBar();
                while (bar->value() < bar->maximum()) {
                    const QPoint at = area->viewport()->rect().center();
                    QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                      Qt::NoModifier, Qt::NoScrollPhase, false);
                    const double s0 = nowMs();
                    QApplication::sendEvent(area->viewport(), &wheel);
                    layOutAndPaint(app, page);
                    f.add("scroll step", nowMs() - s0);
                }
            }
        }
        if (round == 0 && runs("select"))
            selectPeakKb = statusKb("VmHWM");

        // Importing a file of 1,000 events.
        questionSeam::setAnswer(QStringLiteral("Open macro file"), importFile);
        for (int n = 0; n < 5 && runs("import"); ++n) {
            const double t0 = nowMs();
            button(page, "pushButton_Import")->click();
            layOutAndPaint(app, page);
            f.add("import 1,000 events", nowMs() - t0);
        }
        questionSeam::clearAnswers();
        {
            // The imports go again, so that every round starts alike.
            xmlInterface xml;
            for (const auto &m : xml.readMacroList(macroPath.constData()))
                if (m.first.toInt() > 102)
                    if (!(xml.deleteElementByValue(macroPath.constData(), m.first.toLatin1().constData())))
                        qFatal("a set-up file was not written");
            page->loadMacroList();
        }

        // Edits of macro 1 (40 events), bound in the device's profile.
        DMacroListItem *first = macroRow(QStringLiteral("1"));
        emit first->sigMacroItemMouseClicked(first->macroIndex(), first->macroName());
        layOutAndPaint(app, page);
        auto clickEvent = [&](DCatchKeyAndMouseItem *row) {
            emit row->sigKeyOrMouseEventClick(row->getDelay(), row->getType(), row->getKeyCode(), row->getCodeName(),
                                              row->getOperateExplain());
        };
        DCatchKeyAndMouseItem *anchor = page->eventRowAt(1);
        DCatchKeyAndMouseItem *mover = page->eventRowAt(6);
        page->findChild<QRadioButton *>(QStringLiteral("radioButton_Mouse"))->click();
        // A delete asks first: agreed to, as a person would.
        questionSeam::setAnswer(QStringLiteral("deleteEvent"), QStringLiteral("Yes"));
        for (int n = 0; n < 20 && runs("edit"); ++n) {
            clickEvent(anchor);
            double t0 = nowMs();
            button(page, "pushButton_InsertMacro")->click();
            f.add("insert", nowMs() - t0);
            page->findChild<QLineEdit *>(QStringLiteral("lineEdit_DelayNum"))->setText(QString::number(10 + n));
            t0 = nowMs();
            button(page, "pushButton_ModifyMacro")->click();
            f.add("modify", nowMs() - t0);
            clickEvent(mover);
            t0 = nowMs();
            button(page, n % 2 ? "pushButton_MoveDown" : "pushButton_MoveUp")->click();
            f.add("move", nowMs() - t0);
            DCatchKeyAndMouseItem *inserted = page->eventRowAt(2);
            t0 = nowMs();
            emit inserted->sigDeleteKeyAndMouseEvent();
            f.add("delete", nowMs() - t0);
            layOutAndPaint(app, page);
            if (page->shownEventCount() != 38) {
                std::fprintf(stderr, "bench_macroPage: the edits left %d events\n", page->shownEventCount());
                return 1;
            }
        }

        // A key typed while recording, to its row (into macro 2, emptied each time).
        DMacroListItem *target = macroRow(QStringLiteral("2"));
        emit target->sigMacroItemMouseClicked(target->macroIndex(), target->macroName());
        for (int n = 0; n < 10 && runs("record"); ++n) {
            page->findChild<QPushButton *>(QStringLiteral("pushButton_ClearMacroLst"))->click();
            page->toggleRecording();
            for (int k = 0; k < 10; ++k) {
                const Qt::Key key = Qt::Key(Qt::Key_A + k);
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                const int before = page->shownEventCount();
                const double t0 = nowMs();
                QApplication::sendEvent(window, &press);
                const double built = nowMs();
                layOutAndPaint(app, page);
                const double shown = nowMs();
                if (page->shownEventCount() != before + 1) {
                    std::fprintf(stderr, "bench_macroPage: the key was not recorded\n");
                    return 1;
                }
                f.add("record: row built", built - t0);
                f.add("record: row shown", shown - t0);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
                QApplication::sendEvent(window, &release);
            }
            page->toggleRecording();
            emit target->sigMacroItemMouseClicked(target->macroIndex(), target->macroName());
        }

        for (const auto &entry : f.samples) {
            const double med = percentile(entry.second, 0.5), p99 = percentile(entry.second, 0.99);
            std::printf("round %d %-22s median_ms %7.2f p99_ms %7.2f (%zu)\n", round + 1, entry.first.c_str(), med, p99,
                        entry.second.size());
            medians[entry.first].push_back(med);
        }
        std::fflush(stdout);
    }
    std::printf("-- median over %d rounds\n", rounds);
    for (const auto &entry : medians)
        std::printf("%-22s median_ms %7.2f\n", entry.first.c_str(), percentile(entry.second, 0.5));
    if (selectPeakKb > 0 && heldBeforeKb > 0)
        std::printf("select and scroll memory: %.1f MB before, peak %.1f MB, %.2f KB per event row\n",
                    heldBeforeKb / 1024.0, selectPeakKb / 1024.0, (selectPeakKb - heldBeforeKb) / 1000.0);
    delete window;
    hidemu::unplugAll();
    return 0;
}

#pragma once

// What the screenshot tools share: let the window settle, then grab it.

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <QWidget>

namespace shots {

// Runs the event loop for ms milliseconds, so timers, device answers and
// repaints have happened before a picture is taken.
inline void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Settles for settleMs, then writes the widget as <folder>/<name>.png.
inline bool save(QWidget *w, const QString &folder, const QString &name, int settleMs = 400)
{
    settle(settleMs);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool ok = w->grab().save(path);
    qInfo("%s %s", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace shots

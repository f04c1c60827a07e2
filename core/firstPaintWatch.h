#pragma once

#include <QObject>

class QWidget;

// Tells once when a window's first frame has been painted: a paint event of
// the window or of a widget on it has been handled (the paint pass it belongs
// to ends before the event loop's next turn). Used to measure start-up to
// what the user sees.
class firstPaintWatch : public QObject
{
    Q_OBJECT
public:
    firstPaintWatch(QWidget *window, QObject *parent = nullptr);

signals:
    void painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_done = false;
};

#pragma once

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

// A bare Qt window that repaints one rectangle in a new solid colour on a
// 30 ms beat and does nothing else: the least an animated picture of that
// size can cost on this machine and display, with no engine, no widgets
// around it and nothing beneath it to repaint. With repaint off, the beat
// runs and nothing is painted.
class paintFloorWindow : public QWidget
{
public:
    paintFloorWindow(const QSize &windowSize, const QRect &area, bool repaint = true)
        : m_area(new colourArea(this))
        , m_repaint(repaint)
    {
        resize(windowSize);
        m_area->setGeometry(area);
        m_beat.setTimerType(Qt::PreciseTimer);
        m_beat.setInterval(30);
        QObject::connect(&m_beat, &QTimer::timeout, this, [this] {
            ++m_area->frame;
            if (m_repaint)
                m_area->update();
        });
    }

    void startBeat() { m_beat.start(); }
    void stopBeat() { m_beat.stop(); }
    // One repaint of the rectangle in the next colour, as the beat asks it.
    void repaintOnce()
    {
        ++m_area->frame;
        m_area->update();
    }
    // The rectangle's paints so far.
    int paints() const { return m_area->paints; }

private:
    class colourArea : public QWidget
    {
    public:
        using QWidget::QWidget;
        int frame = 0;
        int paints = 0;

    protected:
        void paintEvent(QPaintEvent *event) override
        {
            ++paints;
            QPainter painter(this);
            painter.fillRect(event->rect(), QColor::fromHsv((frame * 7) % 360, 200, 200));
        }
    };

    colourArea *m_area;
    bool m_repaint;
    QTimer m_beat;
};

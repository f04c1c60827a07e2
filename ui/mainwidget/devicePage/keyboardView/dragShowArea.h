#pragma once

#include <QPoint>
#include <QWidget>

// The rubber band of the keyboard view: a transparent area over the keys on
// which a left-button drag draws a translucent rectangle and, on release,
// reports the dragged rectangle in its own coordinates. A view that lays an
// opaque layer over the band draws the band there (setDrawnByHost).
class dragShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit dragShowArea(QWidget *parent = nullptr);

    void setAreaColor(int red, int green, int blue);
    bool isDragging() const { return m_dragging; }
    QPoint startPoint() const { return m_start; }
    QPoint currentPoint() const { return m_current; }
    QPoint endPoint() const { return m_end; }
    // Drawn by the view it lies under (paintBand), not by itself: a change
    // of the band is told by sigBandChanged instead of a repaint.
    void setDrawnByHost(bool on) { m_drawnByHost = on; }
    // Draws the band as dragged so far, in the area's own coordinates.
    void paintBand(QPainter &painter) const;

signals:
    void sigDragArea(int startX, int startY, int endX, int endY);
    void sigDragAreaMousePress();
    // The band changed while drawn by its host (see setDrawnByHost).
    void sigBandChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void bandChanged();

    bool m_drawnByHost = false;
    bool m_dragging = false;
    QPoint m_start;
    QPoint m_current;
    QPoint m_end;
    int m_red = 255;
    int m_green = 49;
    int m_blue = 53;
};

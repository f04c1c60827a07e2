#pragma once

#include <QPoint>
#include <QWidget>

// The rubber band of the keyboard view: a transparent area over the keys on
// which a left-button drag draws a translucent rectangle and, on release,
// reports the dragged rectangle in its own coordinates.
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

signals:
    void sigDragArea(int startX, int startY, int endX, int endY);
    void sigDragAreaMousePress();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_start;
    QPoint m_current;
    QPoint m_end;
    int m_red = 255;
    int m_green = 49;
    int m_blue = 53;
};

#pragma once

#include "lighting/engine/lightPaintTarget.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QToolButton>

// One LED of the mouse, drawn as a radial glow over the mouse picture. The
// mouse lighting view creates one per LED entry of the mouse description and
// the mouse lighting engine colours them (a lightPaintTarget). A new colour
// repaints the dot only when it differs; the glow's shape is drawn once per
// size and only coloured again.
class mouseLightButtonCustom : public QToolButton, public lightPaintTarget
{
    Q_OBJECT
public:
    explicit mouseLightButtonCustom(QWidget *parent = nullptr);

    void setButtonSize(int width, int height);
    // Stores the position; the widget is not moved.
    void setButtonPos(int x, int y);
    // The LED's number (the description's "Index") and whether it exists.
    void setLedInfo(int index, int validStatus);
    int getIndex() const { return m_index; }
    int getValidStatus() const override { return m_validStatus; }
    QPoint getButtonPos() const { return m_pos; }
    void setColor(const QColor &colour) override;
    QColor getColor() const override { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_width = 10;
    int m_height = 10;
    int m_x = 0;
    int m_y = 0;
    QPoint m_pos;
    int m_index = 0;
    int m_validStatus = 0;
    QColor m_colour = QColor(0, 255, 0, 200);
    QImage m_falloff; // Alpha8: the glow's coverage at the widget's size
    QImage m_glow;    // the glow in m_colour
    bool m_glowStale = true;
};

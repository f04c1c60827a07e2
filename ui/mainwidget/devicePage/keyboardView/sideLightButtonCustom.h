#pragma once

#include <QColor>
#include <QPoint>
#include <QToolButton>

#include "lighting/engine/lightPaintTarget.h"

// One LED of a keyboard's side light, drawn over the keyboard picture as a
// soft glowing bar in the LED's current colour. The keyboard view creates one
// per side-LED entry of the layout; the lighting engine colours them.
class sideLightButtonCustom : public QToolButton, public lightPaintTarget
{
    Q_OBJECT
public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);

    void setButtonSize(int width, int height);
    void setPosition(int x, int y);
    void setIndexAndStatus(int index, int validStatus);
    void setRounded(bool rounded);
    int getValidStatus() const override { return m_validStatus; }
    int getIndex() const { return m_index; }
    bool isRounded() const { return m_rounded; }
    QPoint getPosition() const { return m_pos; }
    // The layout's size; the widget may be shown larger (a scaled view).
    int buttonWidth() const { return m_width; }
    int buttonHeight() const { return m_height; }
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
    QColor m_colour = QColor(0, 0, 0, 128);
    bool m_rounded = false;
};

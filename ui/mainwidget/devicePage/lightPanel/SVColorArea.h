#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// The round colour picker of the lighting panel and of the mouse DPI page: a
// colour disc inside a shaded ring with a knob.
//
// A press inside the disc picks the colour of the screen pixel under the
// cursor (what the user sees there) and reports it. A press or drag on the ring
// turns the knob; its position (0..100) is reported on every repaint and the
// hosts use it to darken the picked colour. Owned by its host.
class SVColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit SVColorArea(QWidget *parent = nullptr);

    // The knob's start colour (the theme accent); repaints.
    void setThemeColor(const QColor &accent);
    // Puts the knob back at the top (value 0); repaints.
    void resetRotateValue();

    double rotateValue() const { return m_rotateValue; }

public slots:
    // Reads the colour under the cursor and emits sigGetRGB and sigGetHexRGB.
    void print2();

signals:
    void svChangedSignal(int hue, int saturation, int value);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    void sigMoveingStatus(int valueRotate, int degRotate);
    void sigMouseIsPress(bool isMousePress);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildWheelImage();
    void applyRingPosition(const QPoint &pos);
    double knobAngle() const;

    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    int m_discDiameter = 120;
    QPixmap m_wheelImage;
    QColor m_accentColor{255, 49, 53};
    QColor m_markerColor{250, 250, 250};
    double m_rotateValue = 0;
    double m_rotateMax = 100;
    double m_rotateMin = 0;
    bool m_pressedInsideDisc = false;
};

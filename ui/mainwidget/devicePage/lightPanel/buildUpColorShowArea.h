#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// The keyboard view's preview strip of the lighting panel's gradient: paints
// the last stops it received as a horizontal gradient over its whole rectangle,
// and nothing before the first.
class buildUpColorShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit buildUpColorShowArea(QWidget *parent = nullptr);

    // Lists of different lengths are refused (the previous stops stay).
    void setColorStops(const QList<double> &positions, const QList<QColor> &colors);

    bool hasStops() const { return m_hasStops; }
    QList<double> positions() const { return m_positions; }
    QList<QColor> colors() const { return m_colors; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> m_positions;
    QList<QColor> m_colors;
    bool m_hasStops = false;
};

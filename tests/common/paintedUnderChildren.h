#pragma once

#include <QColor>
#include <QImage>
#include <QPair>
#include <QPoint>
#include <QRegion>
#include <QWidget>

// A widget as it paints itself under its children (its background, lines
// and gradient), for tests that read the colours a frame shows.
inline QImage paintedUnderChildren(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// Whether two colours differ by at most `within` in each channel (a
// gradient's pixel against the colour at its end).
inline bool nearColour(const QColor &a, const QColor &b, int within = 2)
{
    return qAbs(a.red() - b.red()) <= within && qAbs(a.green() - b.green()) <= within
        && qAbs(a.blue() - b.blue()) <= within && qAbs(a.alpha() - b.alpha()) <= within;
}

// The main window's title bar as painted: the colours at its gradient's two
// ends (bottom towards the left, top a little further right).
inline QPair<QColor, QColor> titleGradientEnds(QWidget *title)
{
    const QImage painted = paintedUnderChildren(title);
    return {painted.pixelColor(qRound(0.388273 * painted.width()), painted.height() - 1),
            painted.pixelColor(qRound(0.446909 * painted.width()), 0)};
}

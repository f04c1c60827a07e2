/*
 * Reads the colour at a global point. First it tries a one-pixel screen grab on the platforms
 * canGrabScreen names; if that yields no valid colour, it renders one pixel of the fallback
 * widget's top-level window. Both paths force alpha to 255, and an invalid QColor means failure.
 */
#include "platform/screenPixel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace ScreenPixel {

bool canGrabScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows")
           || platform == QLatin1String("cocoa");
}

static QColor grabScreenPixel(const QPoint &globalPos)
{
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        return QColor();
    const QRect geometry = screen->geometry();
    // Window 0 grabs the screen itself with screen-relative coordinates, hence subtracting the
    // origin: point (2000,100) on a screen at (1920,0) grabs (80,100).
    const QPixmap pixel = screen->grabWindow(0, globalPos.x() - geometry.x(), globalPos.y() - geometry.y(), 1, 1);
    if (pixel.isNull())
        return QColor();
    const QImage image = pixel.toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return QColor();
    QColor c = image.pixelColor(0, 0);
    c.setAlpha(255);
    return c;
}

static QColor renderedPixel(const QPoint &globalPos, QWidget *widget)
{
    if (!widget)
        return QColor();
    QWidget *window = widget->window();
    const QPoint local = window->mapFromGlobal(globalPos);
    // A point outside the window cannot be rendered from it, so it yields an invalid colour.
    if (!window->rect().contains(local))
        return QColor();
    // Render only the one pixel of the window under the point.
    const QPixmap pixmap = window->grab(QRect(local, QSize(1, 1)));
    if (pixmap.isNull())
        return QColor();
    const QImage image = pixmap.toImage();
    if (image.isNull())
        return QColor();
    QColor c = image.pixelColor(0, 0);
    c.setAlpha(255);
    return c;
}

QColor colorAt(const QPoint &globalPos, QWidget *fallbackWidget)
{
    if (canGrabScreen()) {
        const QColor c = grabScreenPixel(globalPos);
        if (c.isValid())
            return c;
    }
    return renderedPixel(globalPos, fallbackWidget);
}

QColor colorUnderCursor(QWidget *fallbackWidget)
{
    return colorAt(QCursor::pos(), fallbackWidget);
}

} // namespace ScreenPixel

/*
 * Gives the colour swatches a screen-reader presence and keyboard movement. makeSwatchesReachable
 * installs an accessibility factory that presents each BasicColorItem as a button whose press
 * action calls pick. swatchName builds its spoken name, and neighbourSwatch finds the swatch an
 * arrow key moves to among its siblings.
 */
#include "ui/mainwidget/devicePage/lightPanel/swatchAccess.h"

#include "ui/mainwidget/devicePage/lightPanel/BasicColorArea.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

#include <climits>

namespace {

// A swatch as a screen reader reaches it: a button named after its colour
// with one action, press, which picks the colour.
class swatchAccessible : public QAccessibleWidget
{
public:
    explicit swatchAccessible(BasicColorItem *item)
        : QAccessibleWidget(item, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &name) override
    {
        // Ignored while the swatch is disabled or hidden, so a screen reader cannot pick a colour
        // the user cannot see.
        if (name == pressAction() && widget()->isEnabled() && widget()->isVisible())
            static_cast<BasicColorItem *>(widget())->pick();
    }

    // No shortcut is announced for the press action.
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *swatchFactory(const QString &, QObject *object)
{
    // Other objects get nullptr, which leaves them to Qt's other factories.
    if (auto *item = qobject_cast<BasicColorItem *>(object))
        return new swatchAccessible(item);
    return nullptr;
}

} // namespace

QString swatchName(const QColor &colour, int slot)
{
    struct named
    {
        QRgb rgb;
        const char *name;
    };
    static const named names[] = {
        {qRgb(255, 0, 0), QT_TRANSLATE_NOOP("swatchAccess", "Red")},
        {qRgb(255, 128, 0), QT_TRANSLATE_NOOP("swatchAccess", "Orange")},
        {qRgb(255, 255, 0), QT_TRANSLATE_NOOP("swatchAccess", "Yellow")},
        {qRgb(0, 255, 0), QT_TRANSLATE_NOOP("swatchAccess", "Green")},
        {qRgb(0, 255, 255), QT_TRANSLATE_NOOP("swatchAccess", "Cyan")},
        {qRgb(0, 0, 255), QT_TRANSLATE_NOOP("swatchAccess", "Blue")},
        {qRgb(128, 0, 255), QT_TRANSLATE_NOOP("swatchAccess", "Purple")},
        {qRgb(255, 0, 255), QT_TRANSLATE_NOOP("swatchAccess", "Magenta")},
        {qRgb(0, 0, 0), QT_TRANSLATE_NOOP("swatchAccess", "Black")},
        {qRgb(255, 255, 255), QT_TRANSLATE_NOOP("swatchAccess", "White")},
    };
    // Alpha is forced to opaque so a partly transparent colour still matches the table. A colour
    // not in the table is named by its hex code, e.g. "#12AB34".
    const QRgb rgb = colour.rgb() | 0xff000000u;
    QString name = QColor(rgb).name().toUpper();
    for (const named &n : names)
        if (n.rgb == rgb)
            name = QCoreApplication::translate("swatchAccess", n.name);
    // Custom swatches are numbered from 1: slot 2 in red gives "Custom swatch 3, Red". A negative
    // slot gives "Red swatch".
    if (slot >= 0)
        return QCoreApplication::translate("swatchAccess", "Custom swatch %1, %2").arg(slot + 1).arg(name);
    return QCoreApplication::translate("swatchAccess", "%1 swatch").arg(name);
}

void makeSwatchesReachable()
{
    // The static local runs the installation once per process, however many panels call this.
    static const bool installed = [] {
        QAccessible::installFactory(swatchFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

BasicColorItem *neighbourSwatch(const BasicColorItem *item, int key)
{
    QWidget *strip = item->parentWidget();
    if (!strip)
        return nullptr;
    const QPoint from = item->geometry().center();
    BasicColorItem *best = nullptr;
    long bestScore = LONG_MAX;
    // Only direct children of the same parent are candidates, so arrows never leave the swatch
    // strip.
    const QList<BasicColorItem *> swatches = strip->findChildren<BasicColorItem *>(QString(), Qt::FindDirectChildrenOnly);
    for (BasicColorItem *s : swatches) {
        if (s == item || !s->isVisible())
            continue;
        const QPoint to = s->geometry().center();
        const int dx = to.x() - from.x();
        const int dy = to.y() - from.y();
        // The nearest along the arrow, then the least step across it.
        int along = 0;
        int across = 0;
        switch (key) {
        case Qt::Key_Left: along = -dx; across = dy; break;
        case Qt::Key_Right: along = dx; across = dy; break;
        case Qt::Key_Up: along = -dy; across = dx; break;
        case Qt::Key_Down: along = dy; across = dx; break;
        default: return nullptr;
        }
        if (along <= 0)
            continue;
        // Left and right stay in the row.
        if ((key == Qt::Key_Left || key == Qt::Key_Right) && across != 0)
            continue;
        // The distance along the arrow dominates, and the sideways offset only breaks ties.
        // Pressing Down with dy 30: a swatch straight below scores 300000, and one 40 pixels to
        // the side scores 300040, but any swatch only 20 below wins over both.
        const long score = long(along) * 10000 + qAbs(across);
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    // nullptr when no visible sibling lies in that direction, so focus stays put.
    return best;
}

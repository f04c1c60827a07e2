/*
 * Holds one key's layout, state and colours, and draws it as a cached cap image. Setters record
 * state, then call capChanged (mark stale and have the host redraw the key, or update() when there
 * is no host) or capStale (mark stale and only tell the host). capImage rebuilds the cap only
 * while it is stale: capLayers picks up to two fill/border layers for the current mode, and
 * renderCap draws them through the keyCapShape shared for the key's geometry. previewRows offers a
 * row-by-row path, but only for the plain lighting preview. paintEvent copies the cached cap when
 * Qt paints the key itself.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include "ui/mainwidget/devicePage/keyboardView/keyBindingMark.h"

#include <QVariant>

#include <QPainter>
#include <QRegion>

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
    // A transparent background lets the keyboard picture show around and through the cap.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

void keyboardButCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    // The widget takes the scaled pixel size from the geometry, while m_width and m_height keep
    // the unscaled layout size.
    const QSize size = capGeometry().pixelSize();
    setFixedSize(size);
    capChanged();
}

void keyboardButCustom::setViewScale(qreal scale)
{
    // A non-positive scale, or one equal to the current scale, changes nothing, so there is no
    // resize, mask rebuild or repaint.
    if (scale <= 0 || qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    setFixedSize(capGeometry().pixelSize());
    // The mask polygon is built from layout coordinates, so it must be scaled again whenever the
    // scale changes.
    applyEnterMask();
    capChanged();
}

void keyboardButCustom::setButtonPos(int x, int y)
{
    m_x = x;
    m_y = y;
    m_pos = QPoint(x, y);
}

void keyboardButCustom::setKeyInfo(int keyCode, const QString &legend)
{
    m_keyCode = keyCode;
    m_legend = legend;
}

void keyboardButCustom::setRowColumn(int row, int column)
{
    m_row = row;
    m_column = column;
}

void keyboardButCustom::setSpecialEnter(bool on)
{
    m_specialEnter = on;
    capChanged();
}

void keyboardButCustom::setEnterShape(int shape)
{
    m_shape = shape;
    capChanged();
}

void keyboardButCustom::setSpecialEnterShape(int x, int y)
{
    m_notchX = x;
    m_notchY = y;
    // These use the width and height set at this moment; a later setButtonSize does not recompute
    // them.
    m_lowerWidth = m_width - x;
    m_lowerHeight = m_height - y;
    applyEnterMask();
    capChanged();
}

void keyboardButCustom::applyEnterMask()
{
    // Only the L-shaped Enter (shape 1) gets a mask; every other key returns here with its mask
    // untouched.
    if (!m_specialEnter || m_shape != 1)
        return;
    QPolygon polygon = lEnterMaskPolygon(m_width, m_height, m_notchX, m_notchY);
    // Each corner is scaled and rounded: at scale 1.5 the point (33, 20) becomes (50, 30).
    if (!qFuzzyCompare(m_scale, 1.0)) {
        for (QPoint &point : polygon)
            point = QPoint(qRound(point.x() * m_scale), qRound(point.y() * m_scale));
    }
    const QRegion region(polygon, Qt::OddEvenFill);
    // The mask is set only when the region differs, so repeated calls do no widget work.
    if (mask() != region)
        setMask(region);
}

void keyboardButCustom::setThemeColors(const QColor &clicked, const QColor &haveCustom)
{
    m_clickedColor = clicked;
    m_haveCustomColor = haveCustom;
    capChanged();
}

void keyboardButCustom::setHaveCustom(bool on)
{
    m_haveCustom = on;
    capChanged();
}

void keyboardButCustom::setSelectStatus(bool selected, bool repaint)
{
    m_selected = selected;
    // The caller chooses between an immediate redraw and letting the next paint show the change,
    // for example during batch selection changes.
    if (repaint)
        capChanged();
    else
        capStale();
}

void keyboardButCustom::setShowStatus(bool on)
{
    m_showStatus = on;
    capStale();
}

void keyboardButCustom::setDragMode(bool on)
{
    m_dragMode = on;
    capStale();
}

void keyboardButCustom::setDragSelected(bool on)
{
    m_dragSelected = on;
    capStale();
}

void keyboardButCustom::setRepaintOnColor(bool on)
{
    m_repaintOnColor = on;
    // The lighting engines paint (and tick) only for keys whose colours show.
    if (property(kLightColoursShownProperty) != QVariant(on))
        setProperty(kLightColoursShownProperty, on);
}

void keyboardButCustom::setColor(const QColor &colour)
{
    // An unchanged colour returns at once, so a lighting frame that repeats a key's colour costs
    // nothing.
    if (colour == m_lightColor)
        return;
    m_lightColor = colour;
    if (m_repaintOnColor)
        capChanged();
    else
        capStale();
}

void keyboardButCustom::setCustomColor(const QColor &colour)
{
    // m_customColor outlives later setColor calls from the engine; customColor() keeps returning
    // it.
    m_customColor = colour;
    setColor(colour);
}

QPolygon keyboardButCustom::lEnterMaskPolygon(int width, int height, int notchX, int notchY)
{
    QPolygon polygon;
    // For width 60, height 80 and notch (20, 40) the outline is (0,43), (17,43), (17,80), (60,80),
    // (60,0), (0,0), (0,40). The lower-left area, inset by 3 pixels from the notch, is cut out.
    polygon << QPoint(0, notchY + 3) << QPoint(notchX - 3, notchY + 3) << QPoint(notchX - 3, height)
            << QPoint(width, height) << QPoint(width, 0) << QPoint(0, 0) << QPoint(0, notchY);
    return polygon;
}

void keyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    capChanged();
    emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    capChanged();
    emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}

void keyboardButCustom::setCapHost(keyCapHost *host)
{
    m_capHost = host;
    // The page draws the cap: Qt skips the key when it paints the page.
    setUpdatesEnabled(!host);
    // Redrawn at once, so whichever side now draws the key shows it.
    capChanged();
}

void keyboardButCustom::refreshCap()
{
    m_capStale = true;
    if (m_capHost)
        m_capHost->keyCapChanged(this);
    else
        update();
}

void keyboardButCustom::invalidateCap()
{
    // Only marks the cap stale; nothing is scheduled, and the next capImage call rebuilds it.
    m_capStale = true;
}

void keyboardButCustom::capStale()
{
    m_capStale = true;
    if (m_capHost)
        m_capHost->keyCapStale(this);
}

keyCapGeometry keyboardButCustom::capGeometry() const
{
    keyCapGeometry g;
    // Negative layout sizes are clamped to 0 before they reach the shape.
    g.width = qMax(0, m_width);
    g.height = qMax(0, m_height);
    g.lEnter = m_specialEnter;
    g.shape = m_shape;
    g.notchX = m_notchX;
    g.notchY = m_notchY;
    g.scale = m_scale;
    return g;
}

int keyboardButCustom::capLayers(keyCapLayer *layers) const
{
    QColor k50 = m_clickedColor;
    k50.setAlpha(50);
    QColor m50 = m_haveCustomColor;
    m50.setAlpha(50);

    int n = 0;
    if (m_dragMode) {
        // Whether the key is lit looks at RGB only, so a black light with any alpha counts as
        // unlit.
        const bool lit = m_lightColor.red() || m_lightColor.green() || m_lightColor.blue();
        if (lit) {
            const bool outlined = m_dragSelected || m_hovered || m_selected;
            layers[n++] = {m_lightColor, outlined ? m_haveCustomColor : m_lightColor};
        } else if (m_selected || m_hovered) {
            layers[n++] = {QColor(Qt::transparent), m_haveCustomColor};
        }
    } else if (m_showStatus) {
        // A bound key is tinted and carries its corner mark; the outline is
        // the pointer's (and the selection's).
        if (m_haveCustom)
            layers[n++] = {m50, Qt::transparent};
        // A bound key can give two layers (the tint, then the selection or hover layer), which
        // matches the two-entry array in renderCap.
        if (m_selected)
            layers[n++] = m_hovered ? keyCapLayer{m50, m_haveCustomColor} : keyCapLayer{k50, m_clickedColor};
        else if (m_hovered)
            layers[n++] = {m50, m_haveCustomColor};
    } else {
        // In the lighting preview the light colour fills and outlines the key; the default fully
        // transparent light draws nothing.
        layers[n++] = {m_lightColor, m_lightColor};
    }
    return n;
}

void keyboardButCustom::renderCap()
{
    keyCapLayer layers[2];
    const int count = capLayers(layers);
    bool drawn = false;
    for (int i = 0; i < count; ++i)
        drawn |= layers[i].fill.alpha() > 0 || layers[i].border.alpha() > 0;
    // When no layer has visible alpha the cap is a null image, and paintEvent and the host skip
    // the key.
    if (!drawn) {
        m_cap = QImage();
        return;
    }
    const keyCapGeometry geometry = capGeometry();
    // The shape is fetched again only when the geometry changes, so colour changes reuse the same
    // masks.
    if (m_capShape.geometry() != geometry || m_capShape.isNull())
        m_capShape = keyCapShape::forGeometry(geometry);
    m_capShape.render(layers, count, m_cap);
    // A bound key carries its corner mark in the status display.
    if (m_showStatus && m_haveCustom && !m_cap.isNull()) {
        QPainter painter(&m_cap);
        const qreal ratio = m_cap.devicePixelRatioF();
        // The mark's rectangle is in device-independent pixels: a 68-pixel-wide cap at ratio 2
        // gives a width of 34.
        keyBindingMark::paint(painter, QRect(0, 0, qRound(m_cap.width() / ratio), qRound(m_cap.height() / ratio)),
                              m_haveCustomColor);
    }
}

bool keyboardButCustom::previewRows(keyCapPreviewRows *rows)
{
    // Drag and status looks are layered, so only the lighting preview can be drawn row by row.
    if (m_dragMode || m_showStatus)
        return false;
    const keyCapGeometry geometry = capGeometry();
    if (m_capShape.geometry() != geometry || m_capShape.isNull())
        m_capShape = keyCapShape::forGeometry(geometry);
    // A false result from the shape (the L-shaped Enter, or too many pairs) sends the caller back
    // to capImage().
    return m_capShape.previewRows(m_lightColor, rows);
}

QImage keyboardButCustom::capImage()
{
    if (m_capStale) {
        renderCap();
        m_capStale = false;
    }
    return m_cap;
}

void keyboardButCustom::paintEvent(QPaintEvent *)
{
    const QImage cap = capImage();
    if (cap.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, cap);
}

/*
 * Draws every picture kind from a PictureRow's colours, glyph and text. render makes a transparent
 * premultiplied image, turns on antialiasing and sends the row to one draw function chosen by
 * row.kind. It then returns the image as plain ARGB32. The draw functions build their shapes from
 * shared helper paths: glyphPath for icon-font glyphs, textPath for text, hexagon for rounded
 * hexagons and mouseShell for the mouse outline. The icon font family is module state:
 * setIconFontFamily has to run before render for glyphs to come from the loaded font.
 */
#include "tools/imagegen/painters.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdint>

namespace Painters {

namespace {

// Used by glyphPath until setIconFontFamily replaces it.
QString g_iconFamily = QStringLiteral("FontAwesome");

const QString kTextFamily = QStringLiteral("DejaVu Sans");

// The outline of one glyph, scaled and centred into `target` (aspect kept).
QPainterPath glyphPath(uint code, const QRectF &target)
{
    // The glyph is laid out large and without hinting, so its outline is not snapped to a pixel
    // grid before it is scaled down.
    QFont font(g_iconFamily);
    font.setPixelSize(256);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1));
    const QRectF b = path.boundingRect();
    // An empty outline, such as a code the font lacks, is returned as it is; scaling it would
    // divide by zero.
    if (b.isEmpty())
        return path;
    // The glyph is fitted inside `target` by its tighter axis. Bounds of 200x100 in a 20x20 target
    // give a scale of 0.1, and the glyph is drawn 20x10, centred.
    const qreal scale = qMin(target.width() / b.width(), target.height() / b.height());
    // The steps apply last-first: the bounding box centre is moved to the origin, then scaled,
    // then moved to the target centre.
    QTransform t;
    t.translate(target.center().x(), target.center().y());
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

// A text outline scaled to `height` pixels of cap height, starting at `left`,
// vertically centred on `centreY`.
QPainterPath textPath(const QString &text, qreal left, qreal centreY, qreal capHeight, qreal letterSpacing)
{
    QFont font(kTextFamily);
    font.setPixelSize(200);
    font.setBold(true);
    // The spacing is given in output pixels, so it is multiplied by 200 / capHeight to express it
    // relative to the 200-pixel layout size before the outline is scaled down.
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing * 200.0 / capHeight);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    // The whole text's bounding box is scaled to capHeight pixels high. Its left edge is placed at
    // `left` and its vertical centre at `centreY`.
    const qreal scale = capHeight / b.height();
    QTransform t;
    t.translate(left, centreY);
    t.scale(scale, scale);
    t.translate(-b.left(), -b.center().y());
    return t.map(path);
}

QImage blank(const QSize &size)
{
    // Painting goes into a premultiplied image; render converts the result back to plain ARGB32 at
    // the end.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// A hexagon with rounded corners (pointy top), the outline of the mark.
QPainterPath hexagon(const QPointF &c, qreal radius, qreal cornerRadius)
{
    QPolygonF pts;
    for (int i = 0; i < 6; ++i) {
        // The first vertex is at -90 degrees, which is straight up because y grows downwards. The
        // others follow every 60 degrees.
        const qreal a = qDegreesToRadians(-90.0 + 60.0 * i);
        pts << QPointF(c.x() + radius * qCos(a), c.y() + radius * qSin(a));
    }
    QPainterPath path;
    // Each corner is cut cornerRadius along both of its edges, and the cut is joined by a
    // quadratic curve that uses the vertex as control point. A cornerRadius of 0 gives sharp
    // corners, which the honeycomb uses. In a regular hexagon the side equals `radius`, so the
    // cuts stay apart only while cornerRadius is under half the radius.
    for (int i = 0; i < 6; ++i) {
        const QPointF prev = pts[(i + 5) % 6];
        const QPointF cur = pts[i];
        const QPointF next = pts[(i + 1) % 6];
        const QPointF toPrev = prev - cur;
        const QPointF toNext = next - cur;
        const qreal lp = qSqrt(QPointF::dotProduct(toPrev, toPrev));
        const qreal ln = qSqrt(QPointF::dotProduct(toNext, toNext));
        const QPointF a = cur + toPrev * (cornerRadius / lp);
        const QPointF b = cur + toNext * (cornerRadius / ln);
        if (i == 0)
            path.moveTo(a);
        else
            path.lineTo(a);
        path.quadTo(cur, b);
    }
    path.closeSubpath();
    return path;
}

// The program's mark: a shell-like hexagon in a blue gradient with a white "Z".
void drawMark(QPainter &p, const QRectF &r, const QColor &fg, const QColor &bg, const QColor &accent)
{
    // The mark is sized by the shorter side of `r` and centred in it. The outer hexagon is 98% of
    // half that size, with corners rounded by 22% of it.
    const qreal s = qMin(r.width(), r.height());
    const QPointF c = r.center();
    const qreal radius = s * 0.5;
    const QPainterPath hex = hexagon(c, radius * 0.98, radius * 0.22);
    // Vertical gradient from the accent colour at the top to a darkened background at the bottom.
    QLinearGradient grad(c.x(), c.y() - radius, c.x(), c.y() + radius);
    grad.setColorAt(0.0, accent);
    grad.setColorAt(1.0, bg.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(grad);
    p.drawPath(hex);

    // Shell plates: an inner hexagon outline, faint, on larger sizes only.
    if (s >= 40) {
        // Drawn only from 40 pixels up, where the faint inner outline can still be seen.
        QColor plate = fg;
        plate.setAlphaF(0.18);
        p.setPen(QPen(plate, s * 0.025));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hexagon(c, radius * 0.72, radius * 0.12));
    }

    // The "Z".
    const qreal w = s * 0.40, h = s * 0.40;
    // The Z fills a centred box 40% of the mark's size, drawn top-left, top-right, bottom-left,
    // bottom-right.
    const QRectF z(c.x() - w / 2, c.y() - h / 2, w, h);
    QPainterPath zp;
    zp.moveTo(z.topLeft());
    zp.lineTo(z.topRight());
    zp.lineTo(z.bottomLeft());
    zp.lineTo(z.bottomRight());
    // The stroke is at least 1.6 pixels wide. Square caps and miter joins keep the Z's ends and
    // corners sharp.
    p.setPen(QPen(fg, qMax<qreal>(1.6, s * 0.10), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(zp);
}

void drawGlyph(QPainter &p, const PictureRow &row, const QSize &size)
{
    // For a 32-pixel image the pad is 2, so the glyph is fitted into a 28x28 box. At 16 pixels or
    // less the pad stays at 1.
    const qreal pad = qMax<qreal>(1.0, size.width() / 16.0);
    const QRectF target = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(pad, pad, -pad, -pad);
    p.setPen(Qt::NoPen);
    p.setBrush(row.fg);
    p.drawPath(glyphPath(row.glyph, target));
}

void drawGlyphTile(QPainter &p, const PictureRow &row, const QSize &size)
{
    // The disc is inset 1.5 pixels so that its 1.5-pixel ring is not clipped at the image edge.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0.0, row.bg.lighter(125));
    g.setColorAt(1.0, row.bg);
    p.setPen(QPen(row.fg, 1.5));
    p.setBrush(g);
    p.drawEllipse(r);
    // The glyph box leaves 24% of the width on each side: a 50-pixel tile leaves a 26x26 box.
    const qreal inset = size.width() * 0.24;
    p.setPen(Qt::NoPen);
    p.setBrush(row.fg);
    p.drawPath(glyphPath(row.glyph, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(inset, inset, -inset, -inset)));
}

void drawWordmark(QPainter &p, const PictureRow &row, const QSize &size)
{
    const qreal h = size.height();
    // The mark fills an (h - 4) square 2 pixels in from the left edge, always with a white Z.
    drawMark(p, QRectF(2, 2, h - 4, h - 4), QColor(255, 255, 255), row.bg, row.accent);
    p.setPen(Qt::NoPen);
    p.setBrush(row.fg);
    // The text starts 8 pixels right of the mark's square. Its cap height is 46% of h and its
    // letter spacing 12% of h.
    p.drawPath(textPath(row.text, h + 8, h / 2, h * 0.46, h * 0.12));
}

// Key rows of a full-size board in key units; a negative width is a gap.
struct KeyRect { qreal x, y, w, h; };

// Each row advances x by the absolute width, so a negative width leaves a gap and adds no key. The
// main block's rows end at 15 units, so the navigation cluster starts a quarter unit further on.
// The pad starts at 18.5 and ends at 22.5, and the rows reach 5.25 + 1 = 6.25; drawKeyboard fits
// exactly these extents.
QList<KeyRect> keyboardKeys()
{
    QList<KeyRect> keys;
    auto addRow = [&keys](qreal x, qreal y, std::initializer_list<qreal> widths) {
        for (qreal w : widths) {
            if (w > 0)
                keys.append({x, y, w, 1});
            x += qAbs(w);
        }
    };
    const qreal gapRow = 0.25;
    const qreal navX = 15.25, padX = 18.5;
    // main block
    addRow(0, 0, {1, -1, 1, 1, 1, 1, -0.5, 1, 1, 1, 1, -0.5, 1, 1, 1, 1});
    addRow(0, 1 + gapRow, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2});
    addRow(0, 2 + gapRow, {1.5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.5});
    addRow(0, 3 + gapRow, {1.75, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.25});
    addRow(0, 4 + gapRow, {2.25, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.75});
    addRow(0, 5 + gapRow, {1.25, 1.25, 1.25, 6.25, 1.25, 1.25, 1.25, 1.25});
    // navigation cluster
    addRow(navX, 0, {1, 1, 1});
    addRow(navX, 1 + gapRow, {1, 1, 1});
    addRow(navX, 2 + gapRow, {1, 1, 1});
    // Skips one unit and places a single key in the middle column.
    addRow(navX, 4 + gapRow, {-1, 1});
    addRow(navX, 5 + gapRow, {1, 1, 1});
    // numeric pad
    addRow(padX, 1 + gapRow, {1, 1, 1, 1});
    addRow(padX, 2 + gapRow, {1, 1, 1});
    // The pad's tall keys are added directly with a height of 2, spanning their row and the next
    // one.
    keys.append({padX + 3, 2 + gapRow, 1, 2});
    addRow(padX, 3 + gapRow, {1, 1, 1});
    addRow(padX, 4 + gapRow, {1, 1, 1});
    keys.append({padX + 3, 4 + gapRow, 1, 2});
    addRow(padX, 5 + gapRow, {2, 1});
    return keys;
}

void drawKeyboard(QPainter &p, const PictureRow &row, const QSize &size)
{
    // The key unit is the larger size at which the 22.5 by 6.25 layout still fits inside the body
    // less its inner margin. The origin then centres the layout.
    const qreal unitsW = 22.5, unitsH = 6.25;
    const qreal margin = size.height() * 0.06;
    const QRectF body = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin);
    const qreal inner = body.height() * 0.07;
    const qreal unit = qMin((body.width() - 2 * inner) / unitsW, (body.height() - 2 * inner) / unitsH);
    const QPointF origin(body.center().x() - unit * unitsW / 2, body.center().y() - unit * unitsH / 2);

    // Under-glow and case.
    QLinearGradient glow(body.left(), 0, body.right(), 0);
    // Six colour stops, spread evenly at 0, 0.2, up to 1 across the body's width.
    const QColor rainbow[] = {QColor(255, 40, 80), QColor(255, 170, 0), QColor(60, 220, 90),
                              QColor(0, 190, 255), row.accent, QColor(170, 60, 255)};
    for (int i = 0; i < 6; ++i)
        glow.setColorAt(i / 5.0, rainbow[i]);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The glow is drawn at 55% opacity and a little larger than the case, so it shows as a rim
    // around it.
    p.setOpacity(0.55);
    p.drawRoundedRect(body.adjusted(-margin * 0.6, -margin * 0.6, margin * 0.6, margin * 0.6), margin * 1.5, margin * 1.5);
    p.setOpacity(1.0);
    QLinearGradient caseGrad(0, body.top(), 0, body.bottom());
    caseGrad.setColorAt(0, row.bg.lighter(140));
    caseGrad.setColorAt(1, row.bg);
    p.setBrush(caseGrad);
    p.setPen(QPen(row.fg.lighter(130), 1));
    p.drawRoundedRect(body, margin, margin);

    // Keys, drawn on their own layer and then tinted by the lighting.
    QImage layer = blank(size);
    {
        // The keys are painted on a separate layer so that the tint below touches only pixels the
        // keys have covered.
        QPainter kp(&layer);
        prepare(kp);
        // At least one pixel is left between keys, half of it taken from each side of every key
        // rectangle.
        const qreal gap = qMax<qreal>(1.0, unit * 0.09);
        for (const KeyRect &k : keyboardKeys()) {
            const QRectF r(origin.x() + k.x * unit + gap / 2, origin.y() + k.y * unit + gap / 2,
                           k.w * unit - gap, k.h * unit - gap);
            QLinearGradient kg(0, r.top(), 0, r.bottom());
            kg.setColorAt(0, row.fg.lighter(125));
            kg.setColorAt(1, row.fg.darker(120));
            kp.setPen(Qt::NoPen);
            kp.setBrush(kg);
            kp.drawRoundedRect(r, unit * 0.12, unit * 0.12);
            kp.setBrush(row.fg.lighter(105));
            // A lighter inner cap, inset more at the bottom than at the top.
            kp.drawRoundedRect(r.adjusted(unit * 0.1, unit * 0.06, -unit * 0.1, -unit * 0.18), unit * 0.08, unit * 0.08);
        }
        // SourceAtop paints the glow only where the layer already has alpha, so the transparent
        // space between keys stays clear.
        kp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        kp.setOpacity(0.35);
        kp.fillRect(layer.rect(), glow);
    }
    // The painter on the layer was destroyed at the end of the block, so the layer is complete
    // before it is drawn.
    p.drawImage(0, 0, layer);
}

void drawNoDevice(QPainter &p, const PictureRow &row, const QSize &size)
{
    // Every size is taken from the width, so a square image is assumed.
    const qreal s = size.width();
    // A faint disc with a ring.
    QColor disc = row.bg;
    disc.setAlpha(90);
    p.setPen(QPen(row.fg, s * 0.02));
    p.setBrush(disc);
    p.drawEllipse(QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94));

    // A small grey keyboard with a cable that ends in the air.
    const QRectF kb(s * 0.19, s * 0.30, s * 0.62, s * 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(row.fg.darker(160));
    p.drawRoundedRect(kb, s * 0.02, s * 0.02);
    // Three rows of 10, 10 and 9 keys, one key unit apart. With ku = width / 10.6, even the second
    // row's last key, shifted 0.55 ku and ending at 10.35 ku, stays inside the keyboard.
    const int cols[3] = {10, 10, 9};
    const qreal ku = kb.width() / 10.6;
    p.setBrush(row.fg);
    for (int r = 0; r < 3; ++r) {
        const qreal y = kb.top() + ku * 0.35 + r * ku * 0.95;
        const qreal xoff = kb.left() + ku * 0.3 + r * ku * 0.25;
        for (int c = 0; c < cols[r]; ++c)
            p.drawRoundedRect(QRectF(xoff + c * ku, y, ku * 0.8, ku * 0.75), ku * 0.12, ku * 0.12);
    }
    // Cable from the keyboard up to a plug, and a loose socket further on.
    QPainterPath cable;
    // The cable leaves the top centre of the keyboard and curves up to a loose end at (0.30, 0.14)
    // of the size. Its round cap gives that end a rounded tip.
    cable.moveTo(kb.center().x(), kb.top());
    cable.cubicTo(kb.center().x(), s * 0.18, s * 0.30, s * 0.22, s * 0.30, s * 0.14);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(row.fg, s * 0.025, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);

    // The broken link, in the accent colour, under the keyboard.
    p.setPen(Qt::NoPen);
    p.setBrush(row.accent);
    // The glyph is fitted into a box 28% of the size, centred horizontally below the keyboard.
    p.drawPath(glyphPath(row.glyph, QRectF(s * 0.36, s * 0.60, s * 0.28, s * 0.28)));
}

// A QR-like square: finder, timing and alignment patterns of a 25-module symbol
// and data modules from a hash of the text, with a badge in the middle. It is a
// stand-in picture, not a readable code.
void drawQr(QPainter &p, const PictureRow &row, const QSize &size)
{
    const int modules = 25;
    // The module size is an integer that leaves room for two blank modules on each side. A
    // 200-pixel image gives mod = 200 / 29 = 6 and quiet = (200 - 150) / 2 = 25.
    const int mod = size.width() / (modules + 4);
    const int quiet = (size.width() - mod * modules) / 2;
    // Antialiasing is off while modules are filled, so each square has crisp edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(QPoint(0, 0), size), row.bg);

    // `grid` holds the dark modules. `fixed` marks those set by a pattern, so the data pass skips
    // them.
    bool grid[modules][modules] = {};
    bool fixed[modules][modules] = {};
    // Places a 7x7 pattern, an outer ring and a 3x3 core, with a one-module light border. The
    // border is clipped where it would fall outside the symbol.
    auto finder = [&](int ox, int oy) {
        for (int y = -1; y <= 7; ++y)
            for (int x = -1; x <= 7; ++x) {
                const int gx = ox + x, gy = oy + y;
                if (gx < 0 || gy < 0 || gx >= modules || gy >= modules)
                    continue;
                const bool inside = x >= 0 && y >= 0 && x <= 6 && y <= 6;
                const bool ring = inside && (x == 0 || y == 0 || x == 6 || y == 6);
                const bool core = x >= 2 && x <= 4 && y >= 2 && y <= 4;
                grid[gy][gx] = ring || core;
                fixed[gy][gx] = true;
            }
    };
    finder(0, 0);
    finder(modules - 7, 0);
    finder(0, modules - 7);
    // Row 6 and column 6 alternate between the finders: indices 8 to 16, dark where the index is
    // even.
    for (int i = 8; i < modules - 8; ++i) {
        grid[6][i] = grid[i][6] = (i % 2 == 0);
        fixed[6][i] = fixed[i][6] = true;
    }
    // A 5x5 block centred on (18, 18): dark everywhere except the ring at distance 1 from the
    // centre.
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x) {
            const int gx = 18 + x, gy = 18 + y;
            grid[gy][gx] = qMax(qAbs(x), qAbs(y)) != 1;
            fixed[gy][gx] = true;
        }
    // Data modules from a small xorshift generator seeded by the text.
    uint32_t state = 2166136261u;
    // Each character is mixed in by xor and multiply, so the same text always yields the same
    // pattern.
    for (QChar ch : row.text)
        state = (state ^ ch.unicode()) * 16777619u;
    // A zero state would stay zero under the xorshift steps, so it is replaced by 1.
    if (state == 0)
        state = 1;
    // With 25 modules this gives 9 to 15, a 7x7 area around the centre that is left light for the
    // badge.
    const int badgeLo = modules / 2 - 3, badgeHi = modules / 2 + 3;
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x) {
            if (fixed[y][x])
                continue;
            // One xorshift step per free module, in row-major order. About 48 values in 100 make
            // the module dark.
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const bool inBadge = x >= badgeLo && x <= badgeHi && y >= badgeLo && y <= badgeHi;
            grid[y][x] = !inBadge && (state % 100) < 48;
        }
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (grid[y][x])
                p.fillRect(QRect(quiet + x * mod, quiet + y * mod, mod, mod), row.fg);

    // Badge.
    p.setRenderHint(QPainter::Antialiasing, true);
    // The badge starts half a module inside the cleared area and spans 6 modules. Its
    // background-coloured outline separates it from the data modules.
    const QRectF badge(quiet + badgeLo * mod + mod * 0.5, quiet + badgeLo * mod + mod * 0.5,
                       mod * 6.0, mod * 6.0);
    p.setPen(QPen(row.bg, mod * 0.6));
    p.setBrush(row.accent);
    p.drawRoundedRect(badge, mod * 1.2, mod * 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(row.bg);
    p.drawPath(glyphPath(row.glyph, badge.adjusted(mod * 1.2, mod * 1.2, -mod * 1.2, -mod * 1.2)));
}

void drawWindowButton(QPainter &p, const PictureRow &row, const QSize &size)
{
    const qreal s = size.width();
    // The stroke is width / 11, but at least 1.5 pixels. The drawing spans 20% to 80% of the size.
    const qreal pen = qMax<qreal>(1.5, s / 11.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(row.fg, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal lo = s * 0.2, hi = s * 0.8;
    const QString &which = row.text;
    // row.text selects the button; any other text leaves the image transparent. "setting" fills
    // almost the whole square with the glyph.
    if (which == QLatin1String("setting")) {
        p.setPen(Qt::NoPen);
        p.setBrush(row.fg);
        p.drawPath(glyphPath(row.glyph, QRectF(1, 1, s - 2, s - 2)));
    } else if (which == QLatin1String("min")) {
        p.drawLine(QPointF(lo, s * 0.62), QPointF(hi, s * 0.62));
    } else if (which == QLatin1String("max")) {
        p.drawRect(QRectF(lo, lo, hi - lo, hi - lo));
        // A second line just under the top edge thickens the top like a title bar.
        p.drawLine(QPointF(lo, lo + pen * 0.6), QPointF(hi, lo + pen * 0.6));
    } else if (which == QLatin1String("restore")) {
        // The front window is moved down by d and narrowed by d. The back path draws only the rear
        // window's top and right edges that stay visible.
        const qreal d = s * 0.18;
        p.drawRect(QRectF(lo, lo + d, hi - lo - d, hi - lo - d));
        QPainterPath back;
        back.moveTo(lo + d, lo + d);
        back.lineTo(lo + d, lo);
        back.lineTo(hi, lo);
        back.lineTo(hi, hi - d);
        back.lineTo(hi - d, hi - d);
        p.drawPath(back);
    } else if (which == QLatin1String("close")) {
        p.setPen(QPen(row.fg, pen * 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(lo, lo), QPointF(hi, hi));
        p.drawLine(QPointF(hi, lo), QPointF(lo, hi));
    }
}

void drawTitleBackground(QPainter &p, const PictureRow &row, const QSize &size)
{
    const QRectF r(QPointF(0, 0), QSizeF(size));
    // The gradient runs from the foreground colour at the bottom to the background colour at the
    // top.
    QLinearGradient g(0, r.bottom(), 0, r.top());
    g.setColorAt(0, row.fg);
    g.setColorAt(1, row.bg);
    p.fillRect(r, g);
    // Slanted stripes fading in from the middle to the right.
    QLinearGradient fade(r.width() * 0.45, 0, r.right(), 0);
    QColor a0 = row.accent, a1 = row.accent;
    a0.setAlpha(0);
    a1.setAlpha(40);
    fade.setColorAt(0, a0);
    fade.setColorAt(1, a1);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    // Stripes 10 pixels wide start every 26 pixels from 45% of the width. Each leans right by its
    // own height, and the loop runs one height past the right edge so the top-right corner is
    // covered too.
    for (qreal x = r.width() * 0.45; x < r.right() + r.height(); x += 26) {
        QPolygonF stripe;
        stripe << QPointF(x, r.bottom()) << QPointF(x + 10, r.bottom())
               << QPointF(x + 10 + r.height(), r.top()) << QPointF(x + r.height(), r.top());
        p.drawPolygon(stripe);
    }
    // A thin accent line along the bottom edge, strongest in the middle.
    QLinearGradient line(0, 0, r.right(), 0);
    QColor l0 = row.accent, l1 = row.accent;
    l0.setAlpha(0);
    l1.setAlpha(200);
    line.setColorAt(0, l0);
    line.setColorAt(0.5, l1);
    line.setColorAt(1, l0);
    // A 2-pixel line on the bottom edge, transparent at both ends and reaching alpha 200 in the
    // middle.
    p.fillRect(QRectF(0, r.bottom() - 2, r.width(), 2), line);
}

void drawMainBackground(QPainter &p, const PictureRow &row, const QSize &size)
{
    const QRectF r(QPointF(0, 0), QSizeF(size));
    // A dark foreground colour is lightened at the top-left, and a light one is darkened towards
    // the bottom. The gradient runs diagonally to (0.3 width, height).
    const bool dark = row.fg.lightness() < 128;
    QLinearGradient g(0, 0, r.width() * 0.3, r.height());
    g.setColorAt(0, dark ? row.fg.lighter(130) : row.fg);
    g.setColorAt(1, dark ? row.fg : row.fg.darker(108));
    p.fillRect(r, g);

    // A glow of the accent colour in the lower right corner.
    QRadialGradient glow(QPointF(r.right() * 0.92, r.bottom() * 0.95), r.width() * 0.45);
    QColor c0 = row.accent, c1 = row.accent;
    c0.setAlpha(dark ? 55 : 40);
    c1.setAlpha(0);
    glow.setColorAt(0, c0);
    glow.setColorAt(1, c1);
    p.fillRect(r, glow);

    // A faint honeycomb, like plates of a shell.
    QColor line = dark ? QColor(255, 255, 255, 12) : QColor(0, 0, 0, 14);
    p.setPen(QPen(line, 1));
    p.setBrush(Qt::NoBrush);
    // Pointy-top hexagons of radius 34 lie sqrt(3) * 34 ≈ 58.9 pixels apart in a row. Rows are 51
    // pixels apart, and every odd row is shifted half a cell. The loops run one cell past each
    // edge, and corners are sharp.
    const qreal rad = 34;
    const qreal w = qSqrt(3.0) * rad;
    int rowIndex = 0;
    for (qreal y = 0; y < r.height() + rad; y += rad * 1.5, ++rowIndex) {
        const qreal off = (rowIndex % 2) ? w / 2 : 0;
        for (qreal x = -w; x < r.width() + w; x += w)
            p.drawPath(hexagon(QPointF(x + off, y), rad, 0));
    }
}

// The mouse seen from above in a 120 by 216 box (scaled to `r`): its shell,
// the two main buttons split down the middle, scroll wheel, DPI button,
// side buttons, the light ring round its lower half and the logo.
QPainterPath mouseShell(const QRectF &r)
{
    // The outline joins a top ellipse, a lower ellipse and a rectangle that bridges the waist
    // between them. simplified() merges them into a single outline, all in 120 by 216 units scaled
    // by sx and sy.
    const qreal sx = r.width() / 120.0;
    const qreal sy = r.height() / 216.0;
    QPainterPath shell;
    shell.addEllipse(QRectF(r.left() + 2 * sx, r.top() + 2 * sy, 116 * sx, 156 * sy));
    QPainterPath lower;
    lower.addEllipse(QRectF(r.left() + 2 * sx, r.top() + 85 * sy, 116 * sx, 130 * sy));
    QPainterPath middle;
    middle.addRect(QRectF(r.left() + 2 * sx, r.top() + 80 * sy, 116 * sx, 70 * sy));
    return shell.united(lower).united(middle).simplified();
}

void drawMouse(QPainter &p, const PictureRow &row, const QSize &size)
{
    const QRectF r(0, 0, size.width(), size.height());
    const qreal sx = r.width() / 120.0;
    const qreal sy = r.height() / 216.0;
    // Maps box units to pixels; the mouse fills the whole image, so its origin is the image's.
    auto box = [&](qreal x, qreal y, qreal w, qreal h) { return QRectF(x * sx, y * sy, w * sx, h * sy); };
    const QPainterPath shell = mouseShell(r);
    p.setPen(QPen(row.fg.lighter(160), 1.5 * sx));
    p.setBrush(row.fg);
    p.drawPath(shell);
    // The two main buttons, a little lighter, split at the middle.
    QPainterPath top;
    top.addRect(box(0, 0, 120, 86));
    // The button area is the shell clipped to its top 86 units. The two lines below split it down
    // the middle at x = 60 and close it off at y = 86.
    const QPainterPath buttons = shell.intersected(top);
    p.setPen(Qt::NoPen);
    p.setBrush(row.bg);
    p.drawPath(buttons);
    p.setPen(QPen(row.fg.darker(140), 2 * sx));
    p.drawLine(QPointF(60 * sx, 4 * sy), QPointF(60 * sx, 86 * sy));
    p.drawLine(QPointF(6 * sx, 86 * sy), QPointF(114 * sx, 86 * sy));
    // Scroll wheel and the DPI button below it.
    p.setPen(QPen(row.fg.darker(150), 1.2 * sx));
    p.setBrush(row.bg.darker(130));
    p.drawRoundedRect(box(53, 34, 14, 32), 6 * sx, 6 * sx);
    p.setBrush(row.bg.lighter(115));
    p.drawRoundedRect(box(54, 88, 12, 17), 4 * sx, 4 * sx);
    // Side buttons, forward above backward, on both flanks.
    p.setBrush(row.bg.lighter(110));
    // Two buttons on each flank, at x = 1 and x = 111, the right pair set a few units higher.
    for (const QRectF &b : {box(1, 84, 8, 19), box(1, 108, 8, 19), box(111, 81, 8, 19), box(111, 105, 8, 19)})
        p.drawRoundedRect(b, 3 * sx, 3 * sx);
    // The light ring round the lower half and the logo.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(row.accent, 3 * sx));
    // Angles are in sixteenths of a degree, counted counterclockwise from three o'clock. The arc
    // runs from 200 to 340 degrees, which is the bottom of the ellipse.
    p.drawArc(box(7, 93, 106, 118), 200 * 16, 140 * 16);
    p.setPen(QPen(row.accent, 1.5 * sx));
    p.setBrush(row.fg.darker(120));
    // The logo is an 8-unit circle, scaled separately on each axis.
    p.drawEllipse(QPointF(62 * sx, 161 * sy), 8 * sx, 8 * sy);
}

// The zone buttons' picture: the mouse's outline in fg, the chosen zone in accent.
void drawMouseZone(QPainter &p, const PictureRow &row, const QSize &size)
{
    // A 5:9 mouse centred in the square.
    const qreal h = size.height() * 0.92;
    // The width is derived from the height to keep the 120:216 proportion. The mouse is 92% of the
    // image height and centred.
    const qreal w = h * 120.0 / 216.0;
    const QRectF r((size.width() - w) / 2, (size.height() - h) / 2, w, h);
    const qreal sx = w / 120.0;
    const qreal sy = h / 216.0;
    auto at = [&](qreal x, qreal y) { return QPointF(r.left() + x * sx, r.top() + y * sy); };
    p.setBrush(Qt::NoBrush);
    // The outline is 7 units wide but at least 1 pixel, with rounded caps and joins.
    p.setPen(QPen(row.fg, qMax<qreal>(1.0, 7 * sx), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mouseShell(r));
    p.drawLine(at(60, 6), at(60, 86));
    const QString zone = row.text;
    p.setPen(Qt::NoPen);
    // Only "scroll", "logo" and "around" put a part in the accent colour; any other text draws
    // everything in fg. "around" adds a thick arc from 190 to 350 degrees round the lower half.
    p.setBrush(zone == QLatin1String("scroll") ? row.accent : row.fg);
    p.drawRoundedRect(QRectF(at(50, 30), at(70, 70)), 8 * sx, 8 * sx);
    p.setBrush(zone == QLatin1String("logo") ? row.accent : row.fg);
    p.drawEllipse(at(62, 158), 15 * sx, 15 * sy);
    if (zone == QLatin1String("around")) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(row.accent, 16 * sx, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(at(14, 96), at(106, 206)), 190 * 16, 160 * 16);
    }
}

} // namespace

// Read by glyphPath on every call, so it must be set before render is asked for any glyph picture.
void setIconFontFamily(const QString &family)
{
    g_iconFamily = family;
}

QImage render(const PictureRow &row, const QSize &size)
{
    // Every picture starts fully transparent, so parts a painter leaves untouched stay clear.
    QImage img = blank(size);
    QPainter p(&img);
    prepare(p);
    switch (row.kind) {
    case PictureKind::Glyph: drawGlyph(p, row, size); break;
    case PictureKind::GlyphTile: drawGlyphTile(p, row, size); break;
    case PictureKind::AppLogo: drawMark(p, QRectF(QPointF(0, 0), QSizeF(size)), row.fg, row.bg, row.accent); break;
    case PictureKind::Wordmark: drawWordmark(p, row, size); break;
    case PictureKind::NoDevice: drawNoDevice(p, row, size); break;
    case PictureKind::Keyboard: drawKeyboard(p, row, size); break;
    case PictureKind::QrCode: drawQr(p, row, size); break;
    case PictureKind::TitleBackground: drawTitleBackground(p, row, size); break;
    case PictureKind::MainBackground: drawMainBackground(p, row, size); break;
    case PictureKind::WindowButton: drawWindowButton(p, row, size); break;
    case PictureKind::Mouse: drawMouse(p, row, size); break;
    case PictureKind::MouseZone: drawMouseZone(p, row, size); break;
    // A CopyFile row yields a transparent image; writeRow copies such files without rendering
    // them.
    case PictureKind::CopyFile: break;
    }
    p.end();
    // The painter is ended before the conversion, so the image is no longer being painted. Callers
    // get plain ARGB32, which is the format isOpaque reads as QRgb.
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace Painters

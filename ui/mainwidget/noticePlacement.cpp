/*
 * Finds a place for a toast that covers no text. textRects walks root's widget tree through
 * collect, asks ownTextRects for each shown child's text rectangles, and moves them into root's
 * coordinates. freePlace takes such rectangles as `taken`. It tries the wanted spot held inside
 * the area first, then every point of a coarse grid, cheapest first. The two halves share no
 * state; the caller passes the result of one to the other.
 */
#include "ui/mainwidget/noticePlacement.h"

#include "ui/mainwidget/ownerDrawnText.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace noticePlacement {

namespace {

// Where a label draws its text inside its contents rectangle.
QRect labelTextRect(const QLabel *label)
{
    // The text is measured within the contents rectangle, so margins and frames are left out.
    const QRect room = label->contentsRect();
    QSize size;
    const QString text = label->text();
    // A label shows rich text when its format says so, or when the format is automatic and
    // Qt::mightBeRichText judges the text to be markup.
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        // With no margin, the document's size is the text's size alone.
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        // The width is only fixed when the label wraps; otherwise each paragraph lays out on one
        // line.
        if (label->wordWrap())
            doc.setTextWidth(room.width());
        // idealWidth is the widest line actually laid out, which can be less than the wrap width.
        // For example, with a room 300 wide and text needing 120, the width is 120.
        size = QSize(qCeil(qMin(doc.idealWidth(), doc.size().width())), qCeil(doc.size().height()));
    } else {
        const QFontMetrics fm(label->font());
        // The very tall bounding box leaves height unlimited. The width is at least 1, so an empty
        // contents rectangle still gives a box to wrap in.
        size = label->wordWrap() ? fm.boundingRect(QRect(0, 0, qMax(room.width(), 1), 1 << 20), Qt::TextWordWrap, text).size()
                                 : fm.size(0, text);
    }
    // A text larger than the label counts only as far as the contents rectangle it is drawn in.
    size = size.boundedTo(room.size());
    // visualAlignment turns leading and trailing alignment into left and right for the layout
    // direction, so the box sits where the label draws its text.
    return QStyle::alignedRect(label->layoutDirection(), QStyle::visualAlignment(label->layoutDirection(), label->alignment()),
                               size, room);
}

// A check box or radio button draws its box and caption at its start; the
// rest of a widened button is empty.
QRect checkableRect(const QAbstractButton *button)
{
    const QRect r = button->rect();
    // For example, a button 400 wide with a size hint 120 wide yields its first 120 pixels, or its
    // last 120 in a right-to-left layout.
    const QSize size(qMin(button->sizeHint().width(), r.width()), r.height());
    return QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, size, r);
}

// The text rectangles of w, in w's own coordinates.
QList<QRect> ownTextRects(const QWidget *w)
{
    // A widget that paints its own captions is asked first. dynamic_cast is used because
    // ownerDrawnText is not a QObject. Empty captions are skipped.
    if (const auto *drawn = dynamic_cast<const ownerDrawnText *>(w)) {
        QList<QRect> out;
        for (const ownerDrawnText::item &i : drawn->drawnTexts())
            if (!i.text.isEmpty())
                out << i.rect;
        return out;
    }
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text().isEmpty() ? QList<QRect>() : QList<QRect>{labelTextRect(label)};
    // Check boxes and radio buttons are tested before other buttons, since they are
    // QAbstractButtons too and would otherwise count their whole width.
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        const auto *button = static_cast<const QAbstractButton *>(w);
        return button->text().isEmpty() ? QList<QRect>() : QList<QRect>{checkableRect(button)};
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text().isEmpty() ? QList<QRect>() : QList<QRect>{button->rect()};
    // Input fields count as text whether or not they hold any, as the user types there.
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w))
        return {w->rect()};
    return {};
}

// Depth first. Windows, explicitly hidden widgets and widgets in `skip` are passed over with their
// whole subtree.
void collect(const QWidget *w, const QWidget *root, const QList<const QWidget *> &skip, QList<QRect> &out)
{
    for (const QObject *child : w->children()) {
        const auto *cw = qobject_cast<const QWidget *>(child);
        if (!cw || cw->isWindow() || cw->isHidden() || skip.contains(cw))
            continue;
        const QPoint offset = cw->mapTo(root, QPoint(0, 0));
        for (const QRect &r : ownTextRects(cw))
            out << r.translated(offset);
        // A text widget's inner parts (a combo box's line edit) are its own.
        if (!qobject_cast<const QComboBox *>(cw) && !qobject_cast<const QAbstractSpinBox *>(cw))
            collect(cw, root, skip, out);
    }
}

} // namespace

// A null root gives an empty list.
QList<QRect> textRects(const QWidget *root, const QList<const QWidget *> &skip)
{
    QList<QRect> out;
    if (root)
        collect(root, root, skip, out);
    return out;
}

QPoint freePlace(const QSize &size, const QPoint &centre, const QRect &area, const QList<QRect> &taken, bool *ok)
{
    // Each placed box is kept 4 pixels away from every taken rectangle.
    const int gap = 4;
    // For example, a 200×40 box around (500,300) wants its top-left at (400,280).
    const QPoint wanted = centre - QPoint(size.width() / 2, size.height() / 2);
    // Held inside the area where it fits (its top-left where it does not).
    const auto inside = [&](QPoint p) {
        // qMax is applied last, so a box wider or taller than the area is pinned to the area's
        // left or top edge.
        p.setX(qMax(area.left(), qMin(p.x(), area.right() + 1 - size.width())));
        p.setY(qMax(area.top(), qMin(p.y(), area.bottom() + 1 - size.height())));
        return p;
    };
    const auto isFree = [&](const QPoint &p) {
        // For example, a 200×40 box at (400,280) is tested as 208×48 at (396,276).
        const QRect box = QRect(p, size).adjusted(-gap, -gap, gap, gap);
        return std::none_of(taken.cbegin(), taken.cend(), [&box](const QRect &r) { return r.intersects(box); });
    };
    const QPoint first = inside(wanted);
    // ok is set before the early return, so it is true whenever the first place is free.
    if (ok)
        *ok = true;
    if (isFree(first))
        return first;

    // Every place on a grid over the area, nearest first (vertical moves
    // count a little less: a toast above or below reads as the same place).
    const int step = 6;
    QList<QPoint> places;
    // Points step 6 pixels from the area's top-left, and only points where the whole box fits are
    // kept. A box larger than the area gives no points, so the search fails.
    for (int y = area.top(); y + size.height() <= area.bottom() + 1; y += step)
        for (int x = area.left(); x + size.width() <= area.right() + 1; x += step)
            places << QPoint(x, y);
    const auto cost = [&wanted](const QPoint &p) {
        const qint64 dx = p.x() - wanted.x();
        const qint64 dy = p.y() - wanted.y();
        // Horizontal distance weighs double: 12 pixels sideways costs 288, while 12 pixels up or
        // down costs 144. qint64 keeps the squares of large distances from overflowing int.
        return dx * dx * 2 + dy * dy;
    };
    // A stable sort keeps the grid's row order among equal costs, so ties go to the higher place,
    // then the one further left.
    std::stable_sort(places.begin(), places.end(), [&cost](const QPoint &a, const QPoint &b) { return cost(a) < cost(b); });
    for (const QPoint &p : qAsConst(places))
        if (isFree(p))
            return p;
    // When no grid point is free, the clamped wanted place is returned, with ok false.
    if (ok)
        *ok = false;
    return first;
}

} // namespace noticePlacement

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a toast goes so that it covers no text: the texts shown in a widget's
// tree, and the free place nearest to where the toast would like to be.
namespace noticePlacement {

// The rectangles, in root's coordinates, where the shown widgets of root's
// tree draw a text (labels, buttons, check boxes, input fields, captions a
// widget paints itself). The subtrees in `skip` are left out.
QList<QRect> textRects(const QWidget *root, const QList<const QWidget *> &skip = {});

// The top-left corner for a box of `size` inside `area`, as near as can be to
// having its centre at `centre`, where it meets none of `taken` (each kept at
// a few pixels' distance). `ok` (when given) tells whether such a place was
// found; when none is, the box is put centred on `centre`, held inside `area`.
QPoint freePlace(const QSize &size, const QPoint &centre, const QRect &area, const QList<QRect> &taken,
                 bool *ok = nullptr);

} // namespace noticePlacement

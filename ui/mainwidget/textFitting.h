#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// Fitting a caption into a fixed room: the font shrinks in half-point steps
// down to a floor, and a text that is still too wide keeps its start and is
// cut with an ellipsis.
namespace textFitting {

struct fitted
{
    QFont font;
    QString text;       // the text as it is drawn (elided when it had to be)
    bool elided = false;
};

// The largest point size from font's own down to floorPointSize (half-point
// steps) at which text fits room, then the text elided at the right end at
// the floor size when even that is too wide. Lines are split at '\n'; each
// line must fit the width, all lines together the height. An empty room or
// text gives the font and text unchanged.
fitted fitCaption(const QFont &font, const QString &text, const QSize &room, qreal floorPointSize);

// The size text needs in font: the widest line and the lines' height.
QSize textSize(const QFont &font, const QString &text);

// text in at most two lines of width pixels in font: whole on one line when it
// fits, else broken at the last blank (which becomes the break) or after the
// last ':' that lets the first line fit, the second line cut with an
// ellipsis at the right when even it is too wide. A text without such a
// place is cut on one line.
QString inTwoLines(const QFont &font, const QString &text, int width);

// The least width at which inTwoLines shows text whole, as wide as the
// lines it gives: its width on one line, or the wider line of its best
// break (at a blank or after a ':').
int twoLinesWidth(const QFont &font, const QString &text);

// text with a break opportunity (a zero-width space) after each '/' and
// before each '.' that stand inside a word: a file path in a text broken at
// word boundaries then wraps at its folders instead of running out of its
// box. Nothing visible is added.
QString withPathBreaks(const QString &text);

} // namespace textFitting

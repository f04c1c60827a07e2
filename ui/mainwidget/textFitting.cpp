#include "ui/mainwidget/textFitting.h"

#include <QFontMetrics>
#include <QStringList>

namespace textFitting {

QSize textSize(const QFont &font, const QString &text)
{
    const QFontMetrics fm(font);
    return fm.size(0, text);
}

namespace {

bool fits(const QFont &font, const QString &text, const QSize &room)
{
    const QSize need = textSize(font, text);
    return need.width() <= room.width() && need.height() <= room.height();
}

// One step smaller; false when the floor is reached.
bool shrink(QFont &font, qreal floorPointSize)
{
    if (font.pointSizeF() > 0) {
        const qreal next = font.pointSizeF() - 0.5;
        if (next < floorPointSize - 0.001)
            return false;
        font.setPointSizeF(next);
        return true;
    }
    if (font.pixelSize() > 0) {
        const int next = font.pixelSize() - 1;
        if (next < qRound(floorPointSize * 4.0 / 3.0))
            return false;
        font.setPixelSize(next);
        return true;
    }
    return false;
}

} // namespace

fitted fitCaption(const QFont &font, const QString &text, const QSize &room, qreal floorPointSize)
{
    fitted out{font, text, false};
    if (text.isEmpty() || room.width() <= 0 || room.height() <= 0)
        return out;
    QFont f = font;
    while (!fits(f, text, room)) {
        if (!shrink(f, floorPointSize)) {
            // At the floor: keep as many lines as the height takes, each cut
            // to the width; the last kept line carries the ellipsis when
            // lines were dropped.
            const QFontMetrics fm(f);
            QStringList lines = text.split(QLatin1Char('\n'));
            int keep = 1;
            while (keep < lines.size() && fm.height() + keep * fm.lineSpacing() <= room.height())
                ++keep;
            const bool dropped = keep < lines.size();
            if (dropped) {
                lines = lines.mid(0, keep);
                lines.last() += QChar(0x2026);
            }
            for (QString &line : lines) {
                const QString cut = fm.elidedText(line, Qt::ElideRight, room.width());
                if (cut != line)
                    line = cut;
            }
            out.font = f;
            out.text = lines.join(QLatin1Char('\n'));
            out.elided = true;
            return out;
        }
    }
    out.font = f;
    return out;
}

QString inTwoLines(const QFont &font, const QString &text, int width)
{
    const QFontMetrics fm(font);
    // A line's width as drawn, which may pass its advance by a pixel.
    const auto drawn = [&fm](const QString &line) { return fm.size(0, line).width(); };
    if (drawn(text) <= width)
        return text;
    // The last place to break at that leaves a first line that fits: a blank
    // (which the break replaces) or the end of a "name:" lead.
    for (int at = text.size() - 1; at > 0; --at) {
        const QChar c = text.at(at);
        const bool blank = c == QLatin1Char(' ');
        if (!blank && c != QLatin1Char(':'))
            continue;
        const QString first = blank ? text.left(at) : text.left(at + 1);
        if (first.trimmed().isEmpty() || drawn(first) > width)
            continue;
        return first + QLatin1Char('\n') + fm.elidedText(text.mid(at + 1), Qt::ElideRight, width);
    }
    return fm.elidedText(text, Qt::ElideRight, width);
}

int twoLinesWidth(const QFont &font, const QString &text)
{
    const QFontMetrics fm(font);
    int best = fm.horizontalAdvance(text);
    for (int at = 1; at < text.size(); ++at) {
        const QChar c = text.at(at);
        const bool blank = c == QLatin1Char(' ');
        if (!blank && c != QLatin1Char(':'))
            continue;
        const QString first = blank ? text.left(at) : text.left(at + 1);
        if (first.trimmed().isEmpty())
            continue;
        best = qMin(best, qMax(fm.horizontalAdvance(first), fm.horizontalAdvance(text.mid(at + 1))));
    }
    // Eliding, and the size of the lines drawn, measure a line a pixel or
    // two wider than its advance.
    const QChar ellipsis(0x2026);
    const auto whole = [&](int width) {
        const QString shown = inTwoLines(font, text, width);
        return (!shown.endsWith(ellipsis) || text.endsWith(ellipsis)) && fm.size(0, shown).width() <= width;
    };
    for (const int wider = best + 16; best < wider && !whole(best);)
        ++best;
    return best;
}

QString withPathBreaks(const QString &text)
{
    const QChar zeroWidthSpace(0x200B);
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool inWord = i > 0 && i + 1 < text.size() && !text.at(i - 1).isSpace() && !text.at(i + 1).isSpace();
        if (inWord && c == QLatin1Char('.') && out.back() != zeroWidthSpace)
            out += zeroWidthSpace;
        out += c;
        if (inWord && c == QLatin1Char('/'))
            out += zeroWidthSpace;
    }
    return out;
}

} // namespace textFitting

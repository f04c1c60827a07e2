/*
 * Replaces a vertical layout with one that keeps a scrolled list showing whole rows. replace moves
 * the old layout's items onto this one. setGeometry lays the column out as a plain box, then moves
 * the cut part of the list's last visible row into the widget above. rowHeight, shownRows and
 * around measure the list from its content layout; frameHeightForRows and cutFor turn those
 * measures into heights. A LayoutRequest on the list's contents invalidates the column, so the cut
 * is worked out again whenever the rows change.
 */
#include "ui/mainwidget/wholeRowsColumn.h"

#include <QEvent>
#include <QScrollArea>

wholeRowsColumn *wholeRowsColumn::replace(QVBoxLayout *column, QWidget *above, QWidget *listFrame, QScrollArea *list,
                                          int rowsKept)
{
    QWidget *owner = column ? column->parentWidget() : nullptr;
    if (!owner || !above || !listFrame || !list || !list->widget() || !list->widget()->layout())
        return nullptr;
    struct taken
    {
        QLayoutItem *item;
        int stretch;
    };
    QList<taken> items;
    // Each stretch is read before takeAt(0), which shifts every index down by one; order and
    // stretch are rebuilt on the replacement.
    while (column->count() > 0) {
        const int stretch = column->stretch(0);
        items.append({column->takeAt(0), stretch});
    }
    const QMargins margins = column->contentsMargins();
    const int spacing = column->spacing();
    const QString name = column->objectName();
    // The old layout is deleted before the new one is made on owner, because a widget holds only
    // one layout.
    delete column;
    auto *replacement = new wholeRowsColumn(owner, above, listFrame, list, rowsKept);
    replacement->setObjectName(name);
    replacement->setContentsMargins(margins);
    replacement->setSpacing(spacing);
    for (const taken &t : qAsConst(items)) {
        replacement->addItem(t.item);
        replacement->setStretch(replacement->count() - 1, t.stretch);
    }
    return replacement;
}

wholeRowsColumn::wholeRowsColumn(QWidget *parent, QWidget *above, QWidget *listFrame, QScrollArea *list,
                                 int rowsKept)
    : QVBoxLayout(parent)
    , m_above(above)
    , m_listFrame(listFrame)
    , m_list(list)
    , m_rowsKept(rowsKept)
{
    // Rows added, taken away, shown, hidden or of a new height change what
    // is cut: the list's contents ask for a new layout then.
    list->widget()->installEventFilter(this);
}

bool wholeRowsColumn::eventFilter(QObject *watched, QEvent *event)
{
    if (m_list && watched == m_list->widget() && event->type() == QEvent::LayoutRequest)
        invalidate();
    return QVBoxLayout::eventFilter(watched, event);
}

int wholeRowsColumn::rowHeight() const
{
    const QLayout *rows = m_list->widget()->layout();
    // The first visible row's size hint stands for every row, the list being of equal rows; hidden
    // rows are skipped.
    for (int i = 0; i < rows->count(); ++i) {
        QLayoutItem *item = rows->itemAt(i);
        if (item->widget() && !item->widget()->isHidden())
            return item->sizeHint().height();
    }
    return 0;
}

int wholeRowsColumn::shownRows() const
{
    const QLayout *rows = m_list->widget()->layout();
    int shown = 0;
    for (int i = 0; i < rows->count(); ++i)
        if (rows->itemAt(i)->widget() && !rows->itemAt(i)->widget()->isHidden())
            ++shown;
    return shown;
}

int wholeRowsColumn::around() const
{
    int height = 2 * m_list->frameWidth();
    // Climbs from the scroll area up to the frame, adding each parent's own top and bottom margins
    // and those of its layout. Of the content layout only the top margin counts: the last row is
    // measured to its lower edge.
    for (QWidget *w = m_list; w && w != m_listFrame; w = w->parentWidget()) {
        QWidget *parent = w->parentWidget();
        if (!parent)
            break;
        const QMargins frame = parent->contentsMargins();
        height += frame.top() + frame.bottom();
        if (const QLayout *layout = parent->layout()) {
            const QMargins m = layout->contentsMargins();
            height += m.top() + m.bottom();
        }
    }
    height += m_list->widget()->layout()->contentsMargins().top();
    return height;
}

int wholeRowsColumn::frameHeightForRows(int rows) const
{
    if (!m_list || !m_listFrame)
        return 0;
    const int row = rowHeight();
    if (row <= 0 || rows <= 0)
        return 0;
    const int spacing = qMax(0, m_list->widget()->layout()->spacing());
    // The last row has no spacing below it. Example: around 10, row 30, spacing 4 and 3 rows give
    // 10 + 3 × 34 − 4 = 108.
    return around() + rows * (row + spacing) - spacing;
}

int wholeRowsColumn::cutFor(int frameHeight) const
{
    const int row = rowHeight();
    if (row <= 0)
        return 0;
    const int spacing = qMax(0, m_list->widget()->layout()->spacing());
    const int pitch = row + spacing;
    const int seen = frameHeight - around();
    // Adding the spacing back before the division counts a row whose trailing spacing is cut off.
    // Example: around 10, row 30, spacing 4, frame 100: seen is 90, whole is 94 / 34 = 2, and the
    // cut is 90 − (68 − 4) = 26.
    const int whole = (seen + spacing) / pitch;
    if (whole < 1 || whole >= shownRows())
        return 0;   // every row fits, or not even one: nothing to keep whole
    return seen - (whole * pitch - spacing);
}

void wholeRowsColumn::setGeometry(const QRect &rect)
{
    if (!m_above || !m_listFrame || !m_list) {
        QVBoxLayout::setGeometry(rect);
        return;
    }
    // The rows' height is known once the list has rows; the frame's least
    // height follows it (a change lays the column out once more).
    const int kept = frameHeightForRows(m_rowsKept);
    if (kept > 0 && m_listFrame->minimumHeight() != kept)
        m_listFrame->setMinimumHeight(kept);
    QVBoxLayout::setGeometry(rect);
    if (m_above->isHidden() || m_listFrame->isHidden())
        return;
    QRect list = m_listFrame->geometry();
    const int cut = cutFor(list.height());
    if (cut <= 0)
        return;
    QRect above = m_above->geometry();
    if (above.bottom() >= list.top())
        return;   // not the one above the list
    // The cut moves from the list's top to the bottom of the widget above. The list's bottom stays
    // at the column's bottom, and its height shrinks to whole rows plus around.
    above.setHeight(above.height() + cut);
    list.setTop(list.top() + cut);
    m_above->setGeometry(above);
    m_listFrame->setGeometry(list);
}

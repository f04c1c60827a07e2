/*
 * Places its items in rows that wrap at the right edge of the rectangle it is given, and reports
 * how tall those rows are for a given width. One routine, doLayout, does both jobs: setGeometry
 * runs it to move the items, and heightForWidth runs it in test mode only to measure. A spacing of
 * -1 is resolved first from the parent widget's style or the parent layout's spacing. If that
 * still gives -1, each item's own widget style decides, or 0 for an item with no widget. The
 * layout owns the items added to it and deletes them when it is destroyed.
 */
#include "ui/mainwidget/FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop; each item taken is deleted
    // here because the layout owns it.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_itemList.append(item);
}

int FlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::count() const
{
    return m_itemList.size();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // value() returns null for an index out of range, so callers can walk the indexes until they
    // get null.
    return m_itemList.value(index, nullptr);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index >= 0 && index < m_itemList.size())
        return m_itemList.takeAt(index);
    return nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // No expanding direction: the layout asks for no space beyond its size hint.
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    // The hint is the minimum: the largest item's minimum size plus the margins, not the size of
    // the wrapped rows.
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize size(0, 0);
    for (const QLayoutItem *item : m_itemList)
        size = size.expandedTo(item->minimumSize());
    // The uniform margin, or -1 when the four margins differ.
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const int margin = (left == top && top == right && right == bottom) ? left : -1;
    size += QSize(2 * margin, 2 * margin);
    return size;
}

int FlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = rect.adjusted(+left, +top, -right, -bottom);
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;

    for (QLayoutItem *item : m_itemList) {
        const QWidget *wid = item->widget();
        int spaceX = horizontalSpacing();
        if (spaceX == -1)
            spaceX = wid ? wid->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal) : 0;
        int spaceY = verticalSpacing();
        if (spaceY == -1)
            spaceY = wid ? wid->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical) : 0;

        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // A row always takes at least one item: the wrap test needs lineHeight above 0, so an item
        // wider than the row stays on it. Example: width 200, margins 10, items 80 by 30, spacing
        // 6: two items go to x 10 and 96; the third would end at 262, past right() 189, so it goes
        // to x 10, y 46.
        if (x + hint.width() > effective.right() && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // The height measured from the top of rect: the last row's bottom plus the bottom margin. In
    // the example above, 46 + 30 - 0 + 10 = 86.
    return y + lineHeight - rect.y() + bottom;
}

int FlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    // Without a parent the spacing stays -1, and doLayout then asks each item's widget style
    // instead.
    QObject *p = parent();
    if (!p)
        return -1;
    if (p->isWidgetType()) {
        QWidget *pw = static_cast<QWidget *>(p);
        return pw->style()->pixelMetric(pm, nullptr, pw);
    }
    return static_cast<QLayout *>(p)->spacing();
}

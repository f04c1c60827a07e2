#pragma once

#include <QPointer>
#include <QVBoxLayout>

class QScrollArea;

// A column whose lower part holds a scrolled list of equal rows (in a frame
// of its own) under an area that can take more height. The column is laid
// out as a plain vertical box; where that would leave the list's last row
// cut by its lower edge, the part of that row is taken from the list's top
// and given to the area above: the list keeps reaching the column's bottom
// and shows whole rows, the rest being reached by scrolling as before.
class wholeRowsColumn : public QVBoxLayout
{
public:
    // Takes over every item and setting of column (which is deleted) on
    // its widget. above and listFrame are widgets of that column, listFrame
    // holds list (in layouts of no other items) and is kept tall enough for
    // rowsKept rows however small the column.
    static wholeRowsColumn *replace(QVBoxLayout *column, QWidget *above, QWidget *listFrame, QScrollArea *list,
                                    int rowsKept);

    void setGeometry(const QRect &rect) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    wholeRowsColumn(QWidget *parent, QWidget *above, QWidget *listFrame, QScrollArea *list, int rowsKept);
    // The height of a list frame that shows rows whole rows, or 0 where the
    // list has no rows to measure.
    int frameHeightForRows(int rows) const;
    // The part of the last row seen in a list of frame height frameHeight
    // that would be cut, or 0.
    int cutFor(int frameHeight) const;
    int rowHeight() const;
    int shownRows() const;
    // Height around the list inside its frame: margins and frames.
    int around() const;

    QPointer<QWidget> m_above;
    QPointer<QWidget> m_listFrame;
    QPointer<QScrollArea> m_list;
    int m_rowsKept;
};

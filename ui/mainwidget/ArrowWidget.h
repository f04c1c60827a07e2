#pragma once

#include <QColor>
#include <QDialog>
#include <QPainterPath>

// The small floating frame that shows pop-up content (QR pictures, key tips,
// list and swatch menus) next to the control that opened it: a rounded body
// in the theme's background colour with an arrow on its top or bottom edge,
// a soft shadow, and one content widget. It hides itself when it loses
// activation; its owner keeps it.
class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    // arrowDirection: 0 arrow on the top edge, 1 on the bottom edge, other none.
    explicit ArrowWidget(int arrowDirection, QWidget *parent = nullptr);

    void setSize(int width, int height);
    void setArrowStartX(int x);
    void setCenterWidget(QWidget *content);

    int arrowStartX() const { return m_startX; }
    // Drawn opaque with its shape as a mask (no compositor at construction),
    // or translucent with a shadow.
    bool isMaskedShape() const { return m_masked; }
    int arrowDirection() const { return m_direction; }
    QColor fillColor() const { return m_fillColor; }

    // The outline that is filled: body and arrow as one path, for a pop-up of
    // width w and height h whose arrow base starts at startX.
    static QPainterPath framePath(int arrowDirection, int w, int h, int startX);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateShapeMask();

    int m_startX = 50;
    int m_direction = 0;
    bool m_masked = false;
    QColor m_fillColor;
};

#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QToolButton>

#include "lighting/engine/lightPaintTarget.h"
#include "ui/mainwidget/devicePage/keyboardView/keyCapShape.h"

class keyboardButCustom;

// The view that draws its keys' caps itself (keyboardPage): a key whose look
// changed tells it instead of repainting on its own.
class keyCapHost
{
public:
    virtual ~keyCapHost() = default;
    // The key's look changed and is to be shown.
    virtual void keyCapChanged(keyboardButCustom *key) = 0;
    // The key's look changed; the next paint that shows the key shows it.
    virtual void keyCapStale(keyboardButCustom *key) = 0;
};

// One key of the on-screen keyboard: a transparent, clickable overlay on the
// keyboard picture that knows its key code, legend and place in the 6 by 22
// lighting matrix. It paints the lighting preview (the colour the lighting
// engine gives it), the assignment view (keys with a function, the selected
// key, the key under the pointer) or the custom-colour editor (selected keys
// outlined). Owned by its keyboardPage; the device page, the lighting engine
// and the keyboard link read and set it.
//
// Inside a keyboardPage the key stays the widget that takes clicks, hover and
// tooltips, but draws nothing itself: the page draws its cap (capImage())
// with the others in one pass, and only when the cap changed. A key without
// a page paints its own cap.
class keyboardButCustom : public QToolButton, public lightPaintTarget
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget *parent = nullptr);

    void setButtonSize(int width, int height);
    void setButtonPos(int x, int y);
    void setKeyInfo(int keyCode, const QString &legend);
    void setRowColumn(int row, int column);
    void setSpecialEnter(bool on);
    void setEnterShape(int shape);
    // The L-Enter notch: the width of the missing lower-left part and the
    // height of the upper bar; call after the size is set.
    void setSpecialEnterShape(int x, int y);
    void setThemeColors(const QColor &clicked, const QColor &haveCustom);
    void setHaveCustom(bool on);
    void setSelectStatus(bool selected, bool repaint);
    void setShowStatus(bool on);
    void setDragMode(bool on);
    void setDragSelected(bool on);
    void setRepaintOnColor(bool on);
    void setColorRepaintEnabled(bool on) { setRepaintOnColor(on); }
    // Stores the light colour; repaints only while repaint-on-colour is set.
    void setColor(const QColor &colour) override;

    QColor getColor() const override { return m_lightColor; }
    // The key's colour in the custom set being edited, as the user picked it
    // (alpha included), and shown at once; the lighting engine's frames then
    // show it dimmed by the brightness, and leave this colour alone.
    void setCustomColor(const QColor &colour);
    QColor customColor() const override { return m_customColor.isValid() ? m_customColor : m_lightColor; }
    int getKeyDec() const { return m_keyCode; }
    QString getKeyCharacter() const { return m_legend; }
    int getRow() const { return m_row; }
    int getColumn() const { return m_column; }
    int getPosX() const { return m_x; }
    int getPosY() const { return m_y; }
    QPoint getPos() const { return m_pos; }
    bool isSelected() const { return m_selected; }
    bool isHaveCustom() const { return m_haveCustom; }
    bool isDragSelected() const { return m_dragSelected; }
    bool isSpecialEnter() const { return m_specialEnter; }
    int enterShape() const { return m_shape; }
    int notchX() const { return m_notchX; }
    int notchY() const { return m_notchY; }
    int buttonWidth() const { return m_width; }
    int buttonHeight() const { return m_height; }
    QColor clickedColor() const { return m_clickedColor; }
    QColor haveCustomColor() const { return m_haveCustomColor; }

    // The outline of the L-shaped Enter used as the widget's mask (the notch
    // area neither shows nor takes clicks).
    static QPolygon lEnterMaskPolygon(int width, int height, int notchX, int notchY);

    // Draws the key through the page from now on (null: paints itself).
    void setCapHost(keyCapHost *host);
    // The scale the key is shown at: its widget, cap and mask grow with it;
    // the stored size and position stay those of the layout.
    void setViewScale(qreal scale);
    qreal viewScale() const { return m_scale; }
    // The cap as the key looks now (transparent where it is not drawn; null
    // for a key that draws nothing), made again only after a change.
    QImage capImage();
    // Makes the cap ready to be drawn row by row over what lies beneath it
    // (keyCapShape::drawPreviewRow), when the key shows the lighting
    // preview in a shape drawn so; false for the other looks, which
    // capImage() gives. Valid until the key changes.
    bool previewRows(keyCapPreviewRows *rows);
    // Makes the cap again at the next capImage() (the theme or the language
    // changed what is drawn on it).
    void invalidateCap();
    // Draws the key again as it looks now.
    void refreshCap();

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyEnterMask();
    // The look changed: the page (or the key itself) draws it again.
    void capChanged() { refreshCap(); }
    // The look changed: the next paint of the key shows it.
    void capStale();
    keyCapGeometry capGeometry() const;
    // The fill and border pairs the key is drawn with now, bottom first.
    int capLayers(keyCapLayer *layers) const;
    // Everything drawn on a key cap is drawn here, into m_cap.
    void renderCap();

    bool m_hovered = false;
    int m_width = 34;
    int m_height = 38;
    bool m_haveCustom = false;
    bool m_selected = false;
    int m_x = 0;
    int m_y = 0;
    QPoint m_pos;
    int m_row = 0;
    int m_column = 0;
    int m_keyCode = 0;
    QString m_legend;
    int m_shape = 0;
    bool m_specialEnter = false;
    int m_notchX = 0;
    int m_notchY = 0;
    int m_lowerWidth = 0;
    int m_lowerHeight = 0;
    bool m_showStatus = true;
    bool m_dragMode = false;
    bool m_repaintOnColor = false;
    bool m_dragSelected = false;
    QColor m_clickedColor = QColor(255, 128, 0);
    QColor m_haveCustomColor = QColor(255, 49, 53);
    QColor m_lightColor = QColor(0, 0, 0, 0);
    QColor m_customColor;
    keyCapHost *m_capHost = nullptr;
    qreal m_scale = 1.0;
    keyCapShape m_capShape;
    QImage m_cap;
    bool m_capStale = true;
};

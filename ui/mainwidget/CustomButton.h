#pragma once

#include "ui/mainwidget/ownerDrawnText.h"

#include <QColor>
#include <QString>
#include <QToolButton>

// A tool button that paints itself: a tile with a small picture near its left
// edge and a bold caption to its right (made smaller, then cut, where it does
// not fit the button), in a normal, a hover and a selected
// look; right to left, the picture sits near the right edge and the caption to
// its left, and a picture whose arrow points along the line is mirrored. The selected look shows the picture's "Sel" twin (":/.../macroDef.png"
// becomes ":/.../macroSel.png").
class CustomButton : public QToolButton, public ownerDrawnText
{
    Q_OBJECT
public:
    explicit CustomButton(QWidget *parent = nullptr);

    void setIconAndText(const QString &iconPath, const QString &caption);
    void setSelected(bool selected);
    // Colours of the three looks and the caption font family; used from the next repaint.
    void setThemeColors(const QColor &selectedBackground, const QColor &hoverBackground,
                        const QColor &normalBackground, const QColor &textColor,
                        const QColor &selectedTextColor, const QString &fontFamily);

    QString iconPath() const { return m_iconPath; }
    QString caption() const { return m_caption; }
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }

    // The caption as the next paint draws it: bold 9 pt, smaller (down to
    // kCaptionFloorPointSize) when it is too wide for the button, then cut
    // with an ellipsis.
    QVector<ownerDrawnText::item> drawnTexts() const override;
    QRect captionRect() const;
    // Where the picture is drawn, in the look the button has now.
    QRect iconRect() const;
    // True for the pictures whose arrow follows the reading direction (drawn
    // mirrored right to left).
    static bool pictureCarriesDirection(const QString &iconPath);
    static constexpr qreal kCaptionFloorPointSize = 7.0;

    // The picture of the selected look: the three characters before the
    // first "." replaced by "Sel"; unchanged when there are not three.
    static QString selectedIconPath(const QString &iconPath);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_iconPath = QStringLiteral(":/images/device/defaultDef.png");
    QString m_caption;
    bool m_selected = false;
    bool m_hovered = false;
    QColor m_selectedBackground = QColor(25, 25, 25);
    QColor m_hoverBackground = QColor(40, 40, 40);
    QColor m_normalBackground = QColor(35, 35, 35);
    QColor m_textColor = QColor(185, 185, 185);
    QColor m_selectedTextColor = QColor(255, 49, 53);
    QString m_fontFamily = QStringLiteral("Microsoft YaHei");
};

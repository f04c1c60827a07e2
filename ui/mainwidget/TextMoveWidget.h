#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

// A marquee: one line of text that moves sideways on a timer, back and forth
// or running through and starting over; optionally it stands still and is
// underlined while the mouse is over it.
class TextMoveWidget : public QWidget
{
    Q_OBJECT
public:
    enum MoveStyle {
        MoveStyle_LeftAndRight = 0,   // back and forth
        MoveStyle_LeftToRight = 1,    // runs out to the right, re-enters from the left
        MoveStyle_RightToLeft = 2     // runs out to the left, re-enters from the right
    };
    Q_ENUM(MoveStyle)

    explicit TextMoveWidget(QWidget *parent = nullptr);
    ~TextMoveWidget() override;

    QString text() const { return m_text; }
    QPoint textPosition() const { return QPoint(m_x, m_y); }

public slots:
    void updatePos();
    void setText(const QString &text);
    void setTextFont(const QString &textFont, int textFontSize);
    void setStep(int step);
    void setInterval(int interval);
    void setMouseHoverStop(bool mouseHoverStop);
    void setForeground(const QColor &foreground);
    void setBackground(const QColor &background);
    void setMoveStyle(TextMoveWidget::MoveStyle moveStyle);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void fitLabel();

    QString m_text = QStringLiteral("0123456789");
    int m_step = 2;
    int m_interval = 20;
    bool m_mouseHoverStop = false;
    QColor m_foreground = QColor(200, 80, 0, 255);
    QColor m_background = QColor(30, 30, 30, 0);
    MoveStyle m_moveStyle = MoveStyle_LeftAndRight;
    bool m_hovered = false;
    bool m_moveRight = true;
    int m_x = 0;
    int m_y = 0;
    QLabel *m_label = nullptr;
    QTimer *m_timer = nullptr;
};

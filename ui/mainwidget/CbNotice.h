#pragma once

#include "ui/mainwidget/CbNoticeInterface.h"
#include "ui/mainwidget/ownerDrawnText.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The toast through which a page reports the result of an operation: a
// rounded, semi-transparent label that stays opaque for the hold time, fades
// out over the fade time and hides. Each owner keeps one, as its child.
//
// A toast covers no other text: it goes to the free place nearest to the
// point it is shown at, away from the texts of its owner's page and from the
// other toasts shown, and a text too long for the owner's width is broken
// into lines.
class CbNotice : public QWidget, public CbNoticeInterface, public ownerDrawnText
{
    Q_OBJECT
public:
    explicit CbNotice(QWidget *parent = nullptr);
    ~CbNotice() override;

    void showNoticeAgain() override;
    void showNotice(const QString &text) override;
    void showNoticeAt(const QString &text, const QPoint &centre) override;
    // The text that makeText gives, made again (in the new language) when
    // the language changes while the toast shows.
    void showNoticeAt(const std::function<QString()> &makeText, const QPoint &centre);

    // Shows the text once the texts queued before it have had their time,
    // at once when no toast is showing. A plain showNotice meanwhile cuts
    // the toast showing short, not the queue.
    void queueNoticeAt(const QString &text, const QPoint &centre);
    int queuedNoticeCount() const { return m_queue.size(); }

    void setBackgroundColor(const QColor &colour);
    void setTextColor(const QColor &colour);
    void setTextFont(const QFont &font);
    void setFontPixelSize(int pixelSize);

    QColor backgroundColor() const { return m_backgroundColor; }
    QColor textColor() const { return m_textColor; }
    QFont textFont() const { return font(); }
    // Where the toast centres itself when no point is given.
    QPoint noticeCenter() const { return m_centerPoint; }
    // A toast of its own window where no compositor runs: drawn opaque with
    // its rounded shape as a mask.
    bool isMaskedShape() const { return m_masked; }
    // The text as drawn, broken into its lines, in the part of the toast
    // its owner shows.
    QVector<item> drawnTexts() const override;

signals:
    void sigFinished();

public slots:
    void onHideAnimotionFinish();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initNotice();
    void startNotice();
    void placeAndSize(const QPoint &centre);
    QString brokenIntoLines(int width) const;
    QRect placeArea() const;
    int cornerRadius() const;

    int m_noticeHeight = 40;
    int m_holdTime = 1300;
    int m_fadeTime = 1000;
    QColor m_textColor = QColor(255, 49, 53, 255);
    QColor m_backgroundColor = QColor(25, 25, 25, 200);
    QPoint m_centerPoint;
    QString m_text;
    std::function<QString()> m_makeText;   // of m_text, while it shows
    QString m_shownText;   // m_text broken into the lines drawn
    QPropertyAnimation *m_animation = nullptr;
    QList<QPair<QString, QPoint>> m_queue;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
    bool m_masked = false;
};

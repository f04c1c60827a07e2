#pragma once

#include <QString>
#include <QWidget>

struct themeColorData;
namespace Ui {
class DCatchKeyAndMouseItem;
}

// One line of the macro editor's event list: one event of the selected macro
// with its delay, an icon for its kind (key, mouse, anything else a clock),
// an icon for press or release, its caption, and a delete button shown while
// the pointer is over the line. The row only stores and shows; the macro page
// creates it, marks it as the selected event or its partner (the other half
// of the pair, which carries the same mark) and answers its signals.
//
// The row takes its colours from the style sheet the page sets once on the
// list (eventListStyleSheet), through its properties: `look` ("normal",
// "hover", "selected") on the row, `kind` and `press` on its two icons.
class DCatchKeyAndMouseItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCatchKeyAndMouseItem(QString mark, QWidget *parent = nullptr);
    ~DCatchKeyAndMouseItem() override;

    // Whether w is one of a row's icons (the event's kind and its press),
    // which show what the row holds and do nothing: the keyboard passes them.
    static bool isIconOnly(const QWidget *w);

    // Shows and stores one event. The kind icon follows type ("key", "mouse",
    // anything else the clock); the press icon changes only for a key or
    // mouse event that is exactly "down" or "up". A mouse event's caption is
    // the click of the first of "Left", "Center", "Right" its name contains.
    void setEvent(int delay, QString type, int keyCode, QString codeName, QString operateExplain);
    // Only the delay changes.
    void setDelay(int ms);
    // The row shows another event pair: its mark, and the normal look.
    void setMark(const QString &mark);
    // The row's sheet paints every pixel of it in a solid colour: what lies
    // below need not be painted first.
    void setSolidBackground(bool solid);
    // Partner highlight, or the normal look; the last call of the two wins.
    void setHoverStyle(bool on);
    // Selected look, or the normal look.
    void setSelectedStyle(bool on);

    QString getMark() const { return m_mark; }
    QString getDelay() const { return m_delay; }
    QString getType() const { return m_type; }
    QString getKeyCode() const { return m_keyCode; }
    QString getCodeName() const { return m_codeName; }
    QString getOperateExplain() const { return m_operateExplain; }
    // "normal", "hover" or "selected".
    QString look() const;
    // The caption the row shows.
    QString caption() const;

    // The rows' style sheet for a theme, set once on the widget that holds
    // the rows.
    static QString eventListStyleSheet(const themeColorData &theme);

signals:
    void sigDeleteKeyAndMouseEvent();
    void sigKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                 QString operateExplain);
    // The pointer entered or left the row: its mark and press or release,
    // so that the page can light the partner up.
    void sigMouseEnter(QString selectMark, QString selectOperateExplain);
    void sigMouseLeave(QString selectMark, QString selectOperateExplain);

private slots:
    void on_pushButton_Delete_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The icons and the delete button named for a screen reader: the
    // event's kind, press or release, as the icons show them.
    void nameButtons();
    void setLook(const char *look);
    static void repolish(QWidget *widget);

    Ui::DCatchKeyAndMouseItem *ui;
    QString m_mark;
    QString m_delay;
    QString m_type;
    QString m_keyCode;
    QString m_codeName;
    QString m_operateExplain;
};

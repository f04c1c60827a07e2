#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// What the macro page shows while a macro file is read for import: a box in
// the theme's colours with the part of the file read and a Cancel button,
// over the page (which takes no clicks meanwhile). A child of the page,
// covering it; made for one import.
class macroImportBox : public QWidget
{
    Q_OBJECT
public:
    // title: the text beside the percent ("%1" stands for it); cancel: the
    // button's text.
    macroImportBox(const QString &title, const QString &cancel, QWidget *page);

    void setPercent(int percent);
    // Off once nothing can be called back.
    void setCancelEnabled(bool on);
    int percent() const;
    QString text() const;

signals:
    void cancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyTheme();

    QString m_title;
    QFrame *m_panel = nullptr;
    QLabel *m_label = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_cancel = nullptr;
};

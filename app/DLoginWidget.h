#pragma once

#include <QWidget>

namespace Ui {
class DLoginWidget;
}

// The start-up window: never shown; its Login button is pressed by the
// application object at once, which then creates the main window.
class DLoginWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DLoginWidget(QWidget *parent = nullptr);
    ~DLoginWidget() override;

    // Fades the window out over 100 ms and hides it.
    void fadeOut();

signals:
    void sigLoginFinished(bool);

public slots:
    void on_pushButton_Login_clicked();

private:
    Ui::DLoginWidget *ui;
};

#pragma once

#include <QWidget>

class QLabel;

// The program's main window.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

    // Restyles the window from the data manager's current theme.
    void changeAppTheme();

private:
    QLabel *m_title = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_notice = nullptr;
};

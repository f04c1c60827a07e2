#pragma once

#include <QWidget>

namespace Ui {
class DLinkagePage;
}

// The linkage page of the main window: one word on a dark panel, nothing more.
// Its texts are set once, when the form is built.
class DLinkagePage : public QWidget
{
    Q_OBJECT
public:
    explicit DLinkagePage(QWidget *parent = nullptr);
    ~DLinkagePage() override;

private:
    Ui::DLinkagePage *ui;
};

#pragma once

#include <QWidget>

namespace Ui {
class DLinkagePage;
}

// The linkage page of the main window: one word on a dark panel, nothing more.
// The main window renews its texts after a language change (retranslate()).
class DLinkagePage : public QWidget
{
    Q_OBJECT
public:
    explicit DLinkagePage(QWidget *parent = nullptr);
    ~DLinkagePage() override;

    void retranslate();

private:
    Ui::DLinkagePage *ui;
};

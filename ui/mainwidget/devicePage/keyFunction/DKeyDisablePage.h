#pragma once

#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"

namespace Ui {
class DKeyDisablePage;
}

// The key-function page "Disable": shows the selected key's name; OK stores
// a disable binding (operateType 5, Value -1), so that in the PC mode the
// key's presses no longer reach the computer. Created once by the device
// page and hosted on page_Disable; GUI thread only.
class DKeyDisablePage : public keyNamePage
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);
    ~DKeyDisablePage() override;

    void retranslate() override;

protected:
    storedBinding binding() const override;

private:
    Ui::DKeyDisablePage *ui;
};

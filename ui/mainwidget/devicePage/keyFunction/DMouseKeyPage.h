#pragma once

#include "ui/mainwidget/devicePage/keyFunction/codeChoicePage.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DMouseKeyPage;
}

// The key-function page "Mouse": one radio button per mouse function (the
// three buttons, a wheel step up or down, the two side buttons, and for the
// mouse itself the sniper key); OK stores the checked one's code
// (operateType 4). In the on-board editor (apply immediately) a click saves
// at once. Created once by the device page and hosted on page_Mouse; GUI
// thread only.
class DMouseKeyPage : public codeChoicePage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);
    ~DMouseKeyPage() override;

    // Checks the key's current code; the default for a key without a binding
    // of this kind, none for a stored code the page does not offer.
    void loadKeyFunction() override;
    // 1 (mouse) shows "Sniper Key"; any other value hides it.
    void setDeviceType(deviceKind deviceType) override;
    void retranslate() override;
    void applyTheme() override;

private slots:
    void on_radioButton_mouseLeft_clicked();
    void on_radioButton_mouseCenter_clicked();
    void on_radioButton_mouseRight_clicked();
    void on_radioButton_mouseWheelUp_clicked();
    void on_radioButton_mouseWheelDown_clicked();
    void on_radioButton_Going_clicked();
    void on_radioButton_Return_clicked();

private:
    void clickedCode();

    Ui::DMouseKeyPage *ui;
};

#pragma once

#include "ui/mainwidget/devicePage/keyFunction/codeChoicePage.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DHotKeyPage;
}

// The key-function page "Shortcuts": one radio button per system shortcut
// (close window, show desktop, open the computer folder, lock, copy, cut,
// paste, find, new, print, save); OK stores the checked one's code
// (operateType 9). A click only changes the choice. Created once by the
// device page and hosted on page_Shortcuts; GUI thread only.
class DHotKeyPage : public codeChoicePage
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
    ~DHotKeyPage() override;

    // Checks the key's current code; the default for a key without a binding
    // of this kind, none for a stored code the page does not offer.
    void loadKeyFunction() override;
    void retranslate() override;
    void applyTheme() override;

private slots:
    void on_radioButton_CloseWindow_clicked();
    void on_radioButton_ShowDesktop_clicked();
    void on_radioButton_OpenMyComputer_clicked();
    void on_radioButton_LockingComputer_clicked();
    void on_radioButton_Copy_clicked();
    void on_radioButton_Cut_clicked();
    void on_radioButton_Paste_clicked();
    void on_radioButton_Find_clicked();
    void on_radioButton_CreateNew_clicked();
    void on_radioButton_Print_clicked();
    void on_radioButton_Save_clicked();

public:
    // Switching windows (code 1) has no button on the page: does nothing.
    void on_radioButton_ChangWindow_clicked();

private:
    void clickedCode();

    Ui::DHotKeyPage *ui;
};

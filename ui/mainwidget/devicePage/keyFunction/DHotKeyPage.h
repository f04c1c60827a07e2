#pragma once

#include "keyFunctionFrame.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DHotKeyPage;
}

class MainHidInterFace;
class xmlInterface;

// The key-function page "Shortcuts": one radio button per system shortcut
// (close window, show desktop, open the computer folder, lock, copy, cut,
// paste, find, new, print, save); OK stores the checked one's code
// (operateType 9). A click only changes the choice. Created once by the
// device page and hosted on page_Shortcuts; GUI thread only.
class DHotKeyPage : public QWidget
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
    ~DHotKeyPage() override;

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    void setCurrentKey(int keyDec, QString keyCharacter);
    void setFilePaths(const char *macroPath, const char *profilePath);
    // The on-board editor does not offer this page: stored only.
    void setApplyImmediately(int applyImmediately) { m_frame.applyImmediately = applyImmediately; }
    void setProfileIndex(int index);
    // Checks the key's current code; the default for a key without a binding
    // of this kind, none for a stored code the page does not offer.
    void loadKeyFunction();
    // Stores the code for the key and tells the device page.
    void saveKeyFunction(int code);
    void retranslate();
    void applyTheme();

    int currentKeyCode() const { return m_frame.keyCode; }
    int profileIndex() const { return m_frame.profileIndex; }
    // The code of the checked button, -1 when none is checked.
    int checkedCode() const { return m_buttons.checkedCode(); }

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigClickedCancel();
    void sigCustomKeyInfoSaveSuccessful();
    // Nothing was saved: the message says why (empty: the profile file
    // could not be written).
    void sigCustomKeyInfoSaveFailed(QString message);

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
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
    keyFunctionFrame m_frame;
    codeButtons m_buttons;
};

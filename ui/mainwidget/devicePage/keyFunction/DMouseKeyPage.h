#pragma once

#include "keyFunctionFrame.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DMouseKeyPage;
}

class MainHidInterFace;
class xmlInterface;

// The key-function page "Mouse": one radio button per mouse function (the
// three buttons, a wheel step up or down, the two side buttons, and for the
// mouse itself the sniper key); OK stores the checked one's code
// (operateType 4). In the on-board editor (apply immediately) a click saves
// at once. Created once by the device page and hosted on page_Mouse; GUI
// thread only.
class DMouseKeyPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);
    ~DMouseKeyPage() override;

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    void setCurrentKey(int keyDec, QString keyCharacter);
    void setFilePaths(const char *macroPath, const char *profilePath);
    // 1 hides OK and Cancel and makes every click save; other values show them.
    void setApplyImmediately(int applyImmediately);
    void setProfileIndex(int index);
    // Checks the key's current code; the default for a key without a binding
    // of this kind, none for a stored code the page does not offer.
    void loadKeyFunction();
    // Stores the code for the key and tells the device page.
    void saveKeyFunction(int code);
    // 1 (mouse) shows "Sniper Key"; any other value hides it.
    void setDeviceType(int deviceType);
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
    keyFunctionFrame m_frame;
    codeButtons m_buttons;
};

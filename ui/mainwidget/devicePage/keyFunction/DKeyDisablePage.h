#pragma once

#include "keyFunctionFrame.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DKeyDisablePage;
}

class MainHidInterFace;
class xmlInterface;

// The key-function page "Disable": shows the selected key's name; OK stores
// a disable binding (operateType 5, Value -1), so that in the PC mode the
// key's presses no longer reach the computer. Created once by the device
// page and hosted on page_Disable; GUI thread only.
class DKeyDisablePage : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);
    ~DKeyDisablePage() override;

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    // Stores the key and shows its name.
    void setCurrentKey(int keyDec, QString keyCharacter);
    void setFilePaths(const char *macroPath, const char *profilePath);
    void setApplyImmediately(int applyImmediately) { m_frame.applyImmediately = applyImmediately; }
    void setProfileIndex(int index);
    // The page looks the same whether the key is disabled already or not.
    void loadKeyFunction() {}
    void retranslate();
    void applyTheme();

    int currentKeyCode() const { return m_frame.keyCode; }
    int profileIndex() const { return m_frame.profileIndex; }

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

private:
    Ui::DKeyDisablePage *ui;
    keyFunctionFrame m_frame;
};

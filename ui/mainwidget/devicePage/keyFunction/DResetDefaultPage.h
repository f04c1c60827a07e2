#pragma once

#include "keyFunctionFrame.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DResetDefaultPage;
}

class MainHidInterFace;
class xmlInterface;

// The key-function page "Default": OK gives the selected key its own
// function back by removing its binding from the profile (and the profile's
// copy of a macro that only this key used). The device page creates it once
// and hosts it on page_Default; GUI thread only.
class DResetDefaultPage : public QWidget
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);
    ~DResetDefaultPage() override;

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    // Stores the key and shows its name.
    void setCurrentKey(int keyDec, QString keyCharacter);
    void setFilePaths(const char *macroPath, const char *profilePath);
    // Stored only: the page always saves on OK.
    void setApplyImmediately(int applyImmediately);
    void setProfileIndex(int index);
    // The page looks the same whatever the key's binding is.
    void loadKeyFunction() {}
    void retranslate();
    void applyTheme();

    int currentKeyCode() const { return m_frame.keyCode; }
    QString currentKeyName() const { return m_frame.keyName; }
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
    Ui::DResetDefaultPage *ui;
    keyFunctionFrame m_frame;
};

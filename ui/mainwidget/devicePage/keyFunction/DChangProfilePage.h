#pragma once

#include "keyFunctionFrame.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;

namespace Ui {
class DChangProfilePage;
}

class MainHidInterFace;
class xmlInterface;

// The key-function page "Switch profile": the key switches the device page
// to another PC profile of the device, chosen in a combo box (operateType 7,
// Value the profile's index). Created once by the device page and hosted on
// page_SwitchProfile; GUI thread only.
class DChangProfilePage : public QWidget
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);
    ~DChangProfilePage() override;

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    void setCurrentKey(int keyDec, QString keyCharacter);
    void setFilePaths(const char *macroPath, const char *profilePath);
    // The on-board editor does not offer this page: stored only.
    void setApplyImmediately(int applyImmediately) { m_frame.applyImmediately = applyImmediately; }
    void setProfileIndex(int index);
    // Lists the device's profiles (by index text: 1, 10, 2) and shows the
    // key's target, or the first profile.
    void loadKeyFunction();
    void retranslate();
    void applyTheme();

    int currentKeyCode() const { return m_frame.keyCode; }
    int profileIndex() const { return m_frame.profileIndex; }
    // The index of the profile chosen, 0 when none.
    int chosenProfile() const;

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigClickedCancel();
    void sigCustomKeyInfoSaveSuccessful();
    // Nothing was saved: the message says why (empty: the profile file
    // could not be written).
    void sigCustomKeyInfoSaveFailed(QString message);

private slots:
    void on_comboBox_Profile_currentIndexChanged(const QString &text);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DChangProfilePage *ui;
    keyFunctionFrame m_frame;
    QMap<int, QString> m_mapProfile;
    // "Profile deleted" when the key's profile is gone.
    QLabel *m_missingProfile = nullptr;
};

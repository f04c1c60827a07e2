#pragma once

#include "keyFunctionFrame.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DMultimediaPage;
}

class MainHidInterFace;
class xmlInterface;

// The key-function page "Multimedia": one radio button per multimedia
// function (volume, playback, the player, calculator, computer, browser and
// mail keys); OK stores the checked one's code (operateType 3). In the
// on-board editor (apply immediately) a click saves at once. Created once by
// the device page and hosted on page_Multimedia; GUI thread only.
class DMultimediaPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
    ~DMultimediaPage() override;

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
    void on_radioButton_volAdd_clicked();
    void on_radioButton_volLower_clicked();
    void on_radioButton_mute_clicked();
    void on_radioButton_playOrPause_clicked();
    void on_radioButton_next_clicked();
    void on_radioButton_previous_clicked();
    void on_radioButton_videoStop_clicked();
    void on_radioButton_Player_clicked();
    void on_radioButton_Calculator_clicked();
    void on_radioButton_Computer_clicked();
    void on_radioButton_Browser_clicked();
    void on_radioButton_Email_clicked();

private:
    void clickedCode();

    Ui::DMultimediaPage *ui;
    keyFunctionFrame m_frame;
    codeButtons m_buttons;
};

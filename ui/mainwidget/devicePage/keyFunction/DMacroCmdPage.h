#pragma once

#include "keyFunctionFrame.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;

namespace Ui {
class DMacroCmdPage;
}

class MainHidInterFace;
class xmlInterface;

// The key-function page "Macro": binds one macro of the macro file to the
// selected key with one of four play modes (once, a number of times,
// toggled by successive presses, while held) and for the second mode a
// repeat count (operateType 1, Value the macro's index). The first key of a
// profile bound to a macro also stores a copy of its events in the
// profile's bindMacro element, which playback and the on-board download use.
// Created once by the device page and hosted on page_Macro; GUI thread only.
class DMacroCmdPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);
    ~DMacroCmdPage() override;

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    void setCurrentKey(int keyDec, QString keyCharacter);
    void setFilePaths(const char *macroPath, const char *profilePath);
    // 1 hides OK and Cancel and makes every change save at once.
    void setApplyImmediately(int applyImmediately);
    void setProfileIndex(int index);
    // Fills the macro list and shows the key's binding; never saves.
    void loadKeyFunction();
    // The macros of the macro file, by index text ("1", "10", "2"); the item
    // data is the index.
    void fillMacroComboBox();
    // Binds the macro to the key (with the profile's copy when the profile
    // has none for it yet), in one save.
    void saveKeyFunction(int repeatNum, int mode, int macroIndex);
    // Replaces the profile's copy of the macro by its current events; false
    // when the profile has no place for copies.
    bool copyMacroToProfile(int macroIndex);
    void retranslate();
    void applyTheme();

    int currentKeyCode() const { return m_frame.keyCode; }
    int profileIndex() const { return m_frame.profileIndex; }
    int macroIndex() const { return m_macroIndex; }
    int repeatCount() const { return m_repeatNum; }
    int playMode() const { return m_playMode; }

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigClickedCancel();
    void sigCustomKeyInfoSaveSuccessful();
    // Nothing was saved: the message says why (empty: the profile file
    // could not be written).
    void sigCustomKeyInfoSaveFailed(QString message);

private slots:
    void on_radioButton_playOne_clicked();
    void on_radioButton_playMany_clicked();
    void on_radioButton_playKeyPressRelStop_clicked();
    void on_radioButton_playWhellKeyPress_clicked();
    void on_lineEdit_playMany_textChanged(const QString &text);
    void on_comboBox_Macro_currentIndexChanged(const QString &text);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void setToolTips();
    void showRepeatCount(bool shown);
    void changedByUser();

    Ui::DMacroCmdPage *ui;
    keyFunctionFrame m_frame;
    QMap<int, QString> m_mapMacro;
    // "Macro deleted" when the key's macro is gone.
    QLabel *m_missingMacro = nullptr;
    int m_macroIndex = 0;
    int m_repeatNum = 1;
    int m_playMode = 1;
};

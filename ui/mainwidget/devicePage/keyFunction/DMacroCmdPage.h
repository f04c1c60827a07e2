#pragma once

#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;

namespace Ui {
class DMacroCmdPage;
}

// The key-function page "Macro": binds one macro of the macro file to the
// selected key with one of four play modes (once, a number of times,
// toggled by successive presses, while held) and for the second mode a
// repeat count (operateType 1, Value the macro's index). The first key of a
// profile bound to a macro also stores a copy of its events in the
// profile's bindMacro element, which playback and the on-board download use.
// Created once by the device page and hosted on page_Macro; GUI thread only.
class DMacroCmdPage : public keyFunctionPage
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);
    ~DMacroCmdPage() override;

    // Fills the macro list and shows the key's binding; never saves.
    void loadKeyFunction() override;
    // The macros of the macro file, by index text ("1", "10", "2"); the item
    // data is the index.
    void fillMacroComboBox();
    // Binds the macro to the key (with the profile's copy when the profile
    // has none for it yet), in one save.
    void saveKeyFunction(int repeatNum, int mode, int macroIndex);
    // Replaces the profile's copy of the macro by its current events; false
    // when the profile has no place for copies.
    [[nodiscard]] bool copyMacroToProfile(int macroIndex);
    void retranslate() override;
    void applyTheme() override;
    // A key and a macro chosen that is still in the macro file (a deleted
    // one reloads the list).
    bool validate(QString *error) override;
    // Binds the chosen macro with the checked play mode.
    void save() override;

    int macroIndex() const { return m_macroIndex; }
    int repeatCount() const { return m_repeatNum; }
    int playMode() const { return m_playMode; }

private slots:
    void on_radioButton_playOne_clicked();
    void on_radioButton_playMany_clicked();
    void on_radioButton_playKeyPressRelStop_clicked();
    void on_radioButton_playWhellKeyPress_clicked();
    void on_lineEdit_playMany_textChanged(const QString &text);
    void on_comboBox_Macro_currentIndexChanged(const QString &text);

private:
    bool macroChoiceValid(int macroIndex, QString *error);
    void setToolTips();
    void showRepeatCount(bool shown);
    void changedByUser();

    Ui::DMacroCmdPage *ui;
    QMap<int, QString> m_mapMacro;
    // "Macro deleted" when the key's macro is gone.
    QLabel *m_missingMacro = nullptr;
    int m_macroIndex = 0;
    int m_repeatNum = 1;
    int m_playMode = 1;
};

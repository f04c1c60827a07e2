#pragma once

#include "ui/mainwidget/devicePage/keyFunction/codeChoicePage.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DMultimediaPage;
}

// The key-function page "Multimedia": one radio button per multimedia
// function (volume, playback, the player, calculator, computer, browser and
// mail keys); OK stores the checked one's code (operateType 3). In the
// on-board editor (apply immediately) a click saves at once. Created once by
// the device page and hosted on page_Multimedia; GUI thread only.
class DMultimediaPage : public codeChoicePage
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
    ~DMultimediaPage() override;

    // Checks the key's current code; the default for a key without a binding
    // of this kind, none for a stored code the page does not offer.
    void loadKeyFunction() override;
    void retranslate() override;
    void applyTheme() override;

private slots:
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
};

#pragma once

#include <QWidget>

#include <functional>

namespace Ui {
class DMousePerformanceView;
}

// The mouse's performance view: a four-step slider for the polling rate
// (125, 250, 500, 1000 Hz), a button that resets the mouse's current profile
// and one that opens the desktop's own mouse settings. The view only reports:
// the device page stores the rate, sends it and carries out the reset. Built
// once by the device page and kept; GUI thread only.
class DMousePerformanceView : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePerformanceView(QWidget *parent = nullptr);
    ~DMousePerformanceView() override;

    // Opens the desktop's mouse settings without waiting for them; true when
    // something was started (`started` names it). The default (also after
    // a null opener) opens the running desktop's mouse panel.
    using settingsOpener = std::function<bool(QString *started)>;
    static void setMouseSettingsOpener(settingsOpener opener);

    void setProfileIndex(int index) { m_profileIndex = index; }
    int profileIndex() const { return m_profileIndex; }
    // The slider at a rate index 0..3; a change is signalled as a user's move.
    void setRateIndex(int index);
    int rateIndex() const;
    void retranslate();
    void applyThemeStyle();
    Ui::DMousePerformanceView *form() const { return ui; }

signals:
    void sigResetoreMouseCurrentProfile();
    void sigCurIndexChanged_MouseRateNumIndex(int valueNum);
    // A message for the user (the page shows it as a toast).
    void sigNotice(QString text);

private slots:
    void onValueChanged(int valueNum);
    void onSliderPressed();
    void onSliderReleased();
    void on_pushButton_MouseProfileRestore_clicked();
    void on_pushButton_MouseProperties_clicked();

private:
    Ui::DMousePerformanceView *ui;
    int m_profileIndex = 1;
};

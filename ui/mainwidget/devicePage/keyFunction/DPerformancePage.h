#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

namespace Ui {
class DPerformancePage;
}

class MainHidInterFace;
class QCheckBox;
class xmlInterface;

// The keyboard's "Performance" panel of the device page: the four switches
// of the current profile that the keyboard link applies while the keyboard
// asks for its Windows-key filter (ALT+TAB, ALT+F4, SHIFT+TAB, the Windows
// key), a button that asks the device page to reset the current profile and
// one that opens the desktop's keyboard settings. Created once by the device
// page on page_Performance; GUI thread only.
class DPerformancePage : public QWidget
{
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget *parent = nullptr);
    ~DPerformancePage() override;

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    void setProfileIndex(int index);
    void setFilePaths(const char *macroPath, const char *profilePath);
    // Ticks the boxes from the profile's switches (all off when it has none).
    void loadFeatureSettings();
    // Writes all four boxes to the profile; false when nothing was written.
    [[nodiscard]] bool saveFeatureSettings();
    void retranslate();
    void applyTheme();

    int profileIndex() const { return m_profileIndex; }

signals:
    void sigResetoreCurrentProfile();
    // A message for the user (the desktop has no keyboard settings to open,
    // the switches could not be saved).
    void sigNotice(QString text);

private slots:
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableWindowsKey_clicked();
    void on_pushButton_Restore_clicked();
    void on_pushButton_keyboardProperties_clicked();

private:
    void boxClicked(QCheckBox *box, const char *line);

    Ui::DPerformancePage *ui;
    MainHidInterFace *m_hid = nullptr;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    QByteArray m_macroFilePath;
    QByteArray m_profileFilePath;
};

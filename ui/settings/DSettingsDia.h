#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

#include <functional>

namespace Ui {
class DSettingsDia;
}
struct themeColorData;
class CbNotice;
class QCheckBox;
class QLabel;
class appPreferences;

// The modal settings window that the main window opens from its settings
// button: the general page (interface language, colour theme, start with the
// system, tray behaviour, firmware upgrade check) and the about page. Choices
// are stored at once in the user ini (and the autostart entry) and applied at
// once; the main window hears of them through the five signals. A left
// double-click on the title-bar logo opens the firmware information dialog.
// Deletes itself when closed.
class DSettingsDia : public QDialog
{
    Q_OBJECT
public:
    explicit DSettingsDia(QWidget *parent = nullptr);
    ~DSettingsDia() override;

    // Where the firmware information list comes from: read each time the
    // list is opened, so that it shows the devices as they are then.
    using firmwareInfoSource = std::function<QMap<QString, QString>()>;
    void setFirmwareInfoSource(firmwareInfoSource source);
    // A fixed list (the source then always gives this map).
    void setFirmwareInfoMap(QMap<QString, QString> map);
    QMap<QString, QString> firmwareInfoMap() const;
    // The manual firmware check found nothing to upgrade.
    void showNoUpgradeableDevice();
    // The manual firmware check found no firmware image at all.
    void showNoFirmwareImages();
    // No device can be upgraded because images were refused: why, one line
    // per image ("KBD70.hex is for another model"). Besides the toast, the
    // reasons stay under the check button until it is pressed again.
    void showFirmwareImagesRefused(const QStringList &why);
    // The reasons shown under the check button (empty when none are).
    QString upgradeCheckResultText() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The theme index the dialog works with (the ini's, until a theme is chosen).
    int currentThemeIndex() const { return m_currentThemeIndex; }
    // The text of the last toast shown (empty before the first).
    QString lastNoticeText() const { return m_lastNotice; }

    // How a language index is loaded and installed: the application object's
    // setLanguage; where there is none (tests, tools), a translator of the
    // dialogs' own. A test gives its own loader; an empty one restores that.
    using languageLoader = std::function<bool(int)>;
    static void setLanguageLoader(languageLoader loader);

    // The about page's texts and company link from a default ini (the
    // program's own when the about page opens).
    void readAboutInfo(const QString &iniPath);

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int);
    void sigFirmwareUpgradeCheck();

public slots:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString str);
    void onInstallEventFilterOpen();
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Minimize_clicked();
    void on_checkBox_Close_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckUpdate_clicked();
    void on_pushButton_feedbock_clicked();
    void on_pushButton_support_clicked();
    void on_pushButton_feedbock02_clicked();
    void on_pushButton_support02_clicked();
    void on_comboBox_Language_currentIndexChanged(QString text);
    void on_comboBox_Theme_currentIndexChanged(QString text);
    void on_pushButton_UpgradeCheck_clicked();

private:
    void loadAboutInfo();
    void applyThemeStyle();
    void showFirmwareInfo();
    void fillThemeList();
    void selectThemeItem();
    // The theme of index in the dialog, the data manager and (through
    // sigChangAppTheme) the window.
    void showTheme(int index);
    // How the save of the theme of request number `request` ended.
    void onThemeSaved(int index, int request, bool ok);
    QString languageText(int index) const;
    // The language number of a language list item's text (1 when none fits).
    int languageIndexOf(const QString &item) const;
    // The language list's item `row`, loaded already, in the dialog and
    // (through sigUpdataAllUI) the window.
    void showLanguage(int row);
    // How the save of the language of request number `request` ended.
    void onLanguageSaved(int row, int request, bool ok);
    void updateLinkLabel();
    // The about page's colours, set when it is shown.
    void applyAboutTheme();
    static QString buttonSheetOf(const themeColorData &t);
    void showNotice(const QString &text);
    // The user's preferences, where the dialog stores every choice.
    static appPreferences preferences();
    // A check box's value stored (stored true), or put back with the failure
    // toast.
    void tellCheckBoxStored(bool stored, QCheckBox *box);
    // The toast for a setting (named as the dialog shows it) that could not
    // be saved in the settings file.
    QString notSavedText(const QString &setting) const;

    Ui::DSettingsDia *ui;
    QString m_koreanName;
    QString m_russianName;
    QString m_spanishName;
    QString m_portugueseName;
    QString m_germanName;
    QString m_italianName;
    QString m_polishName;
    QString m_frenchName;
    QString m_arabicName;
    QString m_companyLink;
    QString m_companyName;
    CbNotice *m_notice = nullptr;
    firmwareInfoSource m_firmwareInfoSource;
    QLabel *m_upgradeCheckResult = nullptr;
    int m_currentThemeIndex = 0;
    // The theme the preferences file holds, and the theme choices made so far.
    int m_storedThemeIndex = 0;
    int m_themeRequests = 0;
    // The language list's item shown (shown again when another language
    // cannot be loaded).
    int m_languageRow = 0;
    // The language list's item the preferences file holds, and the language
    // choices made so far.
    int m_storedLanguageRow = 0;
    int m_languageRequests = 0;
    QString m_lastNotice;
};

#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The user's preferences, the ini file "ZelvikConfig.ini" in the UserConfig
// folder: every key the program keeps there, with its type, read and written
// here and nowhere else. A reader gives what the file holds, none when the
// key is missing (the caller's default then applies). A writer saves the file
// at once; when the save fails (a full disk, a file-size limit) the file and
// every reader in the program keep the former value, the failure is logged,
// and the writer returns false.
//
// The object holds nothing but the file's path: make one where it is needed.
class appPreferences
{
public:
    explicit appPreferences(const QString &userConfigFolder);

    static QString fileName() { return QStringLiteral("ZelvikConfig.ini"); }
    QString filePath() const { return m_path; }

    // "Language/selectLanguageIndex": the interface language, 1 to 13; a
    // stored text that is no number reads as 0.
    std::optional<int> language() const;
    [[nodiscard]] bool setLanguage(int index);

    // "Theme/selectThemeIndex": 0 Black, 1 Light, 2 Blue, 3 Pink, 4 Other; a
    // stored text that is no number reads as 0.
    std::optional<int> theme() const;
    [[nodiscard]] bool setTheme(int index);

    // "ThemeBgImage/BgImageIsUsing": background pictures on.
    std::optional<bool> backgroundImages() const;
    [[nodiscard]] bool setBackgroundImages(bool on);

    // "oldVersion/VersionInfo": the program version of the last run.
    std::optional<QString> lastVersion() const;
    [[nodiscard]] bool setLastVersion(const QString &version);

    // "AutoStart/isAutoStart": start with the system. Setting none removes
    // the key (as before a first run).
    std::optional<bool> autoStart() const;
    [[nodiscard]] bool setAutoStart(std::optional<bool> on);

    // "MinimizeToTray/isMinimizeToTray": the minimise button hides to the tray.
    std::optional<bool> minimizeToTray() const;
    [[nodiscard]] bool setMinimizeToTray(bool on);

    // "CloseToTray/isCloseToTray": the close button hides to the tray.
    std::optional<bool> closeToTray() const;
    [[nodiscard]] bool setCloseToTray(bool on);

    // "MainWinID/MainWinIdNum": the main window's native window id.
    [[nodiscard]] bool setMainWindowId(int id);

private:
    // The stored value of key; invalid when the key is missing.
    QVariant read(const QString &key) const;
    // Stores value (an invalid one removes the key) and saves the file.
    bool write(const QString &key, const QVariant &value);
    bool save(const QString &key, const QVariant &value);

    QString m_path;
};

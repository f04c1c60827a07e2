#include "core/appPreferences.h"

#include "core/preferencesFile.h"
#include "platform/log/logCategories.h"

#include <QSettings>

namespace {

const QString kLanguage = QStringLiteral("Language/selectLanguageIndex");
const QString kTheme = QStringLiteral("Theme/selectThemeIndex");
const QString kBackgroundImages = QStringLiteral("ThemeBgImage/BgImageIsUsing");
const QString kLastVersion = QStringLiteral("oldVersion/VersionInfo");
const QString kAutoStart = QStringLiteral("AutoStart/isAutoStart");
const QString kMinimizeToTray = QStringLiteral("MinimizeToTray/isMinimizeToTray");
const QString kCloseToTray = QStringLiteral("CloseToTray/isCloseToTray");
const QString kMainWindowId = QStringLiteral("MainWinID/MainWinIdNum");

std::optional<int> number(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok ? n : 0;
}

std::optional<bool> flag(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    return value.toBool();
}

std::optional<QString> text(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

} // namespace

appPreferences::appPreferences(const QString &userConfigFolder)
    : m_path(userConfigFolder + QLatin1Char('/') + fileName())
{
}

std::optional<int> appPreferences::language() const { return number(read(kLanguage)); }
bool appPreferences::setLanguage(int index) { return write(kLanguage, index); }

std::optional<int> appPreferences::theme() const { return number(read(kTheme)); }
bool appPreferences::setTheme(int index) { return write(kTheme, index); }

std::optional<bool> appPreferences::backgroundImages() const { return flag(read(kBackgroundImages)); }
bool appPreferences::setBackgroundImages(bool on) { return write(kBackgroundImages, on); }

std::optional<QString> appPreferences::lastVersion() const { return text(read(kLastVersion)); }
bool appPreferences::setLastVersion(const QString &version) { return write(kLastVersion, version); }

std::optional<bool> appPreferences::autoStart() const { return flag(read(kAutoStart)); }
bool appPreferences::setAutoStart(std::optional<bool> on)
{
    return write(kAutoStart, on ? QVariant(*on) : QVariant());
}

std::optional<bool> appPreferences::minimizeToTray() const { return flag(read(kMinimizeToTray)); }
bool appPreferences::setMinimizeToTray(bool on) { return write(kMinimizeToTray, on); }

std::optional<bool> appPreferences::closeToTray() const { return flag(read(kCloseToTray)); }
bool appPreferences::setCloseToTray(bool on) { return write(kCloseToTray, on); }

bool appPreferences::setMainWindowId(int id) { return write(kMainWindowId, id); }

QVariant appPreferences::read(const QString &key) const
{
    QSettings prefs(m_path, PreferencesFile::format());
    return prefs.contains(key) ? prefs.value(key) : QVariant();
}

bool appPreferences::write(const QString &key, const QVariant &value)
{
    const QVariant before = read(key);
    if (save(key, value))
        return true;
    // The file kept its former content. Qt keeps an unsaved value for every
    // reader of the file in the process and would save it with the next
    // change of any key: the former value goes back in its place. Its save
    // fails as well (the file already holds it); what counts is that no
    // reader sees the unsaved value.
    static_cast<void>(save(key, before));
    qCInfo(lcCore, "Settings: %s could not be saved in %s", qUtf8Printable(key), qUtf8Printable(m_path));
    return false;
}

bool appPreferences::save(const QString &key, const QVariant &value)
{
    // A fresh object each time: a QSettings keeps the first error it met.
    QSettings prefs(m_path, PreferencesFile::format());
    if (value.isValid())
        prefs.setValue(key, value);
    else
        prefs.remove(key);
    prefs.sync();
    return prefs.status() == QSettings::NoError;
}

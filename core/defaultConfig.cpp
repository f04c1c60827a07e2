/*
 * Wraps a read-only QSettings view of an INI file, read as UTF-8, and maps each setting to one
 * fixed section/key pair. Missing text keys fall back to built-in defaults, and missing flags and
 * the index read as false or 0.
 */
#include "core/defaultConfig.h"

#include <QFileInfo>
#include <QTextCodec>

defaultConfig::defaultConfig(const QString &iniPath)
    : m_path(iniPath)
    , m_ini(iniPath, QSettings::IniFormat)
{
    m_ini.setIniCodec(QTextCodec::codecForName("UTF-8"));
    // Both the file's existence and a clean QSettings status are required. If either fails,
    // readable() is false and every getter gives its default.
    m_readable = QFileInfo::exists(iniPath) && m_ini.status() == QSettings::NoError;
}

QString defaultConfig::text(const char *key, const QString &fallback) const
{
    const QString name = QString::fromLatin1(key);
    // contains() decides, so a key that is present with an empty value yields empty text rather
    // than the fallback.
    return m_ini.contains(name) ? m_ini.value(name).toString() : fallback;
}

bool defaultConfig::flag(const char *key) const
{
    // A missing key reads as false.
    return m_ini.value(QString::fromLatin1(key), false).toBool();
}

QString defaultConfig::version() const { return text("AppVersion/Version", QStringLiteral("V_1.00.00")); }
QString defaultConfig::companyName() const { return text("CompanyName/ComName", QStringLiteral("CompanyName")); }

QString defaultConfig::copyright() const
{
    QString copyright = text("Copyright/CopyrightStr", QStringLiteral("Copyright"));
    // The file writes '*' where a comma is meant: "A* B" reads as "A, B".
    copyright.replace(QLatin1Char('*'), QLatin1Char(','));
    return copyright;
}

bool defaultConfig::useLocalFont() const { return flag("UseLocalFont/useFontStatus"); }
bool defaultConfig::userConfig() const { return flag("MyselfConfig/userConfig"); }
bool defaultConfig::lightSynchronize() const { return flag("LightSynchronize/isSynchronize"); }
int defaultConfig::appIndexNum() const { return m_ini.value(QStringLiteral("AppIndexNum/CurrentAppIndexNum"), 0).toInt(); }

// Link texts are trimmed and have an empty fallback, so a missing key yields no link text.
QString defaultConfig::companyLink() const { return text("CompanyLink/ComLink").trimmed(); }
bool defaultConfig::showCompanyLink() const { return flag("CompanyLinkFrame/showStatus"); }

QString defaultConfig::webUrl() const { return text("Web/WebUrl", QStringLiteral("https://www.example.com/")); }
QString defaultConfig::jdUrl() const { return text("Jd/JdUrl", QStringLiteral("https://shop.example.net/")); }
QString defaultConfig::taoBaoUrl() const { return text("TaoBao/TaoBaoUrl", QStringLiteral("https://store.example.net/")); }
bool defaultConfig::showHomeLinks() const { return flag("HomeLinkFrame/showStatus"); }

QString defaultConfig::mainPageCompanyLink() const { return text("MainPageCompanyLink/ComLink").trimmed(); }
QString defaultConfig::mainPageCompanyLinkEn() const { return text("MainPageCompanyLinkEN/ComLink").trimmed(); }
bool defaultConfig::showMainPageCompanyLink() const { return flag("MainPageCompanyLinkFrame/showStatus"); }

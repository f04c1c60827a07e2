#pragma once

#include <QSettings>
#include <QString>

// The read-only defaults shipped with the program (company name, version,
// links, which frames show). Each key is named here once; a value the file
// lacks reads as its built-in default. Reading never writes the file.
class defaultConfig
{
public:
    static QString shippedPath() { return QStringLiteral(":/images/configDir/ZelvikDefaultConfig.ini"); }

    explicit defaultConfig(const QString &iniPath = shippedPath());

    // False when the file is missing or cannot be read: every value is then
    // its built-in default.
    bool readable() const { return m_readable; }
    QString path() const { return m_path; }

    QString version() const;
    QString companyName() const;
    QString copyright() const; // '*' in the file stands for ','
    bool useLocalFont() const;
    bool userConfig() const;
    bool lightSynchronize() const;
    int appIndexNum() const;

    // The about page's company link, and whether its frame shows.
    QString companyLink() const;
    bool showCompanyLink() const;

    // The home page's shop links and the frame holding them.
    QString webUrl() const;
    QString jdUrl() const;
    QString taoBaoUrl() const;
    bool showHomeLinks() const;

    // The home page's company line (and its English page), and whether it shows.
    QString mainPageCompanyLink() const;
    QString mainPageCompanyLinkEn() const;
    bool showMainPageCompanyLink() const;

private:
    QString text(const char *key, const QString &fallback = QString()) const;
    bool flag(const char *key) const;

    QString m_path;
    QSettings m_ini;
    bool m_readable = false;
};

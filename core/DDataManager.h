#pragma once

#include "core/commonTypes.h"
#include "core/themeColorData.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class LogCollectClass;
class QLoggingCategory;

// Process-wide holder of the program's folders, preferences flags, theme
// colours and fonts, device tables and log. Reached through getInstance(),
// created on first use and alive until the process ends.
class DDataManager : public QObject
{
    Q_OBJECT
public:
    static DDataManager *getInstance();

    // Builds a data manager on the current application-data folder. Normally
    // only getInstance() does this; tests build their own.
    DDataManager();
    ~DDataManager() override;

    QString getAppDataPath() const { return m_appDataPath; }
    QString getUserConfigPath() const { return m_userConfigPath; }
    QString getLogFilePath() const;

    QStringList getHidNameList() const { return m_hidNameList; }
    void setHidNameList(const QStringList &list) { m_hidNameList = list; }
    QMap<QString, QString> getLikeNameMap() const { return m_likeNameMap; }
    void setLikeNameMap(const QMap<QString, QString> &map) { m_likeNameMap = map; }
    QMap<QString, QString> getProductNameMap() const { return m_productNameMap; }
    void setProductNameMap(const QMap<QString, QString> &map) { m_productNameMap = map; }
    QMap<QString, int> getKeyNumMap() const { return m_keyNumMap; }
    void setKeyNumMap(const QMap<QString, int> &map) { m_keyNumMap = map; }
    QMap<QString, hidListInfo> getHidListInfoMap() const { return m_hidListInfoMap; }
    void setHidListInfoMap(const QMap<QString, hidListInfo> &map) { m_hidListInfoMap = map; }
    QList<hidSupportInfo> getHidSupportList() const { return m_hidSupportList; }
    void setHidSupportList(const QList<hidSupportInfo> &list) { m_hidSupportList = list; }

    // Appends one info line of category to the log (UTF-8), as
    // qCInfo(category) would: nothing while the logging rules turn the
    // category's info lines off (QT_LOGGING_RULES="zelvik.ui.info=false").
    // Safe from any thread.
    void writeLog(const QLoggingCategory &category, const QString &text);

    bool isUseLocalFont() const { return m_useLocalFont; }
    void setUseLocalFont(bool use) { m_useLocalFont = use; }
    // 0 bold theme font, 1 normal theme font, other kinds the fixed font; the
    // fixed font whatever the kind while local fonts are off.
    QFont getFont(int kind) const;
    static QString getElidedText(const QFont &font, const QString &text, int width);

    // Loads theme index (0 Black, 1 Light, 2 Blue, 3 Pink, 4 Other; others Black)
    // and rebuilds the theme fonts.
    void setTheme(int index);
    // Loads theme index from the file at path (tests: a theme file of their
    // own); a colour or font the file lacks or cannot give is the built-in
    // theme's, else the Black theme's, and the keys are logged.
    void setThemeFile(int index, const QString &path);
    // The theme in use (the last setTheme's index; at start the stored one,
    // or Dark when the stored one could not be used).
    int themeIndex() const { return m_themeIndex; }
    themeColorData getThemeColor() const { return m_themeColor; }
    // Replaces the current colours as a theme file would (tests: colours no
    // shipped theme has, such as an alpha part).
    void setThemeColor(const themeColorData &colours) { m_themeColor = colours; }
    // Cuts the alpha part of "r,g,b,a" unless background pictures are on.
    QString normalizeColor(const QString &colour) const;

    bool isUserConfig() const { return m_userConfig; }
    bool isBgImageUsing() const { return m_bgImageUsing; }
    void setBgImageUsing(bool use) { m_bgImageUsing = use; }
    bool isVersionChanged() const { return m_versionChanged; }
    bool isSynchronize() const { return m_synchronize; }
    // The default ini's light-synchronisation default, replaced (tests).
    void setSynchronize(bool on) { m_synchronize = on; }
    int getCurrentAppIndexNum() const { return m_appIndexNum; }
    void setCurrentAppIndexNum(int number) { m_appIndexNum = number; }

    static QString themeFilePath(int index, bool userConfig);

private:
    bool loadThemeFile(const QString &path, themeColorData *out);

    QString m_appDataPath;
    QString m_userConfigPath;
    QStringList m_hidNameList;
    QMap<QString, QString> m_likeNameMap;
    QMap<QString, QString> m_productNameMap;
    QMap<QString, int> m_keyNumMap;
    QMap<QString, hidListInfo> m_hidListInfoMap;
    QList<hidSupportInfo> m_hidSupportList;
    LogCollectClass *m_log = nullptr;
    bool m_useLocalFont = false;
    QFont m_boldFont;
    QFont m_normalFont;
    QFont m_fixedFont;
    themeColorData m_themeColor;
    bool m_userConfig = false;
    int m_themeIndex = 0;
    bool m_bgImageUsing = false;
    bool m_versionChanged = false;
    bool m_synchronize = false;
    int m_appIndexNum = 0;
};

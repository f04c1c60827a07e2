/*
 * Sets up the process-wide data manager: the constructor makes the data, UserConfig and LogCollect
 * folders, opens the log, sweeps leftovers of unfinished saves, reads and repairs the preferences,
 * validates and loads the theme, and ends by making the data folder private. The log opens before
 * anything writes to it, and the sweep runs before the preferences file is judged damaged. Theme
 * loading goes from setTheme through themeFilePath to setThemeFile, which reads colours with
 * loadThemeFile, fills gaps from built-in files and rebuilds the bold and normal fonts.
 */
#include "core/DDataManager.h"

#include "core/defaultConfig.h"
#include "core/themePictures.h"
#include "core/themeFallback.h"

#include "core/LogCollectClass.h"
#include "core/appLog.h"
#include "platform/log/logCategories.h"
#include "core/startupPreferences.h"
#include "core/appPaths.h"
#include "core/damagedFiles.h"
#include "platform/autoStart.h"
#include "core/appPreferences.h"
#include "core/preferencesFile.h"
#include "core/privateFolder.h"
#include "platform/safeFile.h"
#include "core/settingsLeftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QTextCodec>

DDataManager *DDataManager::getInstance()
{
    // Created on the first call and never deleted; the log is handed to AppLog only after the
    // constructor returns.
    static DDataManager *instance = nullptr;
    if (!instance) {
        instance = new DDataManager;
        AppLog::attach(instance->m_log);
    }
    return instance;
}

// The data folder, UserConfig, a model's folder and a device's folder.
static const int kSweepDepth = 3;

static bool ensureFolder(const QString &path)
{
    QDir dir(path);
    if (dir.exists())
        return true;
    return QDir().mkpath(path);
}

DDataManager::DDataManager()
{
    AppPaths::initResources();

    m_appDataPath = AppPaths::appDataPath();
    const bool appDataOk = ensureFolder(m_appDataPath);
    m_userConfigPath = QStringLiteral("%1/UserConfig").arg(m_appDataPath);
    const bool userConfigOk = ensureFolder(m_userConfigPath);
    const QString logPath = QStringLiteral("%1/LogCollect").arg(m_appDataPath);
    ensureFolder(logPath);

    m_log = new LogCollectClass;
    m_log->openLog(AppPaths::toLocal8Bit(logPath).constData(), true);
    const QString started =
        QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"));
    writeLog(lcCore(), QStringLiteral("********************--------------------Start collect log:") + started);
    if (!appDataOk || !userConfigOk)
        qCWarning(lcCore, "Cannot create the application-data folders under %s", qPrintable(m_appDataPath));
    // Damaged files found before the log was open (the preferences) are
    // logged now.
    DamagedFiles::attachLog(this, [this](const QString &line) { writeLog(lcCore(), line); });

    // Saves cut short by a crash or a kill left their temporary files (ours
    // and Qt's), scratch folders and locks; a failed save sweeps its own
    // folder again.
    SafeFile::setSweptFolders({m_appDataPath});
    appPreferences prefs(m_userConfigPath);
    const QString prefsPath = prefs.filePath();
    // Three sweeps: the data folder down to kSweepDepth levels, the auto-start entry, and the
    // preferences file; each returns what it removed, so all of it is logged together.
    const QStringList leftovers = SafeFile::removeLeftovers(m_appDataPath, kSweepDepth)
                                  + SafeFile::removeLeftoversOf(AutoStart::entryPath())
                                  + SettingsLeftovers::removeFor(prefsPath);
    for (const QString &left : leftovers)
        writeLog(lcCore(), QStringLiteral("Removed %1, left by a save that did not finish").arg(left));

    // A non-empty result is where the damaged file was moved; it is reported together with the
    // preferences path.
    const QString aside = PreferencesFile::setAsideIfCorrupt(prefsPath);
    if (!aside.isEmpty())
        DamagedFiles::report(prefsPath, aside, true);

    // A save that fails is logged by the preferences; the values in use stay.
    int themeIndex = 0;
    if (const std::optional<int> stored = prefs.theme())
        themeIndex = *stored;
    else
        static_cast<void>(prefs.setTheme(0));

    if (const std::optional<bool> stored = prefs.backgroundImages()) {
        m_bgImageUsing = *stored;
    } else {
        m_bgImageUsing = false;
        static_cast<void>(prefs.setBackgroundImages(false));
    }

    const defaultConfig defaults;
    if (!defaults.readable())
        writeLog(lcCore(), QStringLiteral("Default settings %1 unreadable; using built-in defaults").arg(defaults.path()));
    // Set before the theme check, which takes it, and before setTheme, whose file path depends on
    // it.
    m_userConfig = defaults.userConfig();

    // A theme index the program cannot use is replaced, stored and told.
    const startupPreferences::choice theme = startupPreferences::theme(themeIndex, m_userConfig);
    // Only a changed index is stored; with an empty notice the index is still replaced and stored,
    // but nothing is logged or told.
    if (theme.index != themeIndex) {
        if (!theme.notice.isEmpty()) {
            writeLog(lcCore(), QStringLiteral("Theme index %1 in the preferences is not valid; theme %2 is used")
                                   .arg(themeIndex).arg(theme.index));
            startupPreferences::tellLater(theme.notice);
        }
        themeIndex = theme.index;
        static_cast<void>(prefs.setTheme(themeIndex));
    }
    m_themeIndex = themeIndex;

    // The fixed font keeps the application font's size and style with only the family replaced;
    // setTheme builds only the bold and normal fonts.
    m_fixedFont = QGuiApplication::font();
    setTheme(themeIndex);
    m_fixedFont.setFamily(QStringLiteral("Microsoft YaHei"));

    const QString version = defaults.version();
    const std::optional<QString> oldVersion = prefs.lastVersion();
    // With no stored version, value_or compares against an empty string; the version is stored
    // only when the two differ.
    m_versionChanged = oldVersion.value_or(QString()) != version;
    if (m_versionChanged)
        static_cast<void>(prefs.setLastVersion(version));

    m_synchronize = defaults.lightSynchronize();
    m_appIndexNum = defaults.appIndexNum();

    // Files made before (by an older version, or by Qt's own save of the
    // preferences) lose their group and other permissions; later saves keep
    // the mode.
    PrivateFolder::makePrivate(m_appDataPath, kSweepDepth);
}

DDataManager::~DDataManager()
{
    DamagedFiles::detachLog(this);
    AppLog::detach(m_log);
    delete m_log;
}

QString DDataManager::getLogFilePath() const
{
    return m_log ? m_log->filePath() : QString();
}

void DDataManager::writeLog(const QLoggingCategory &category, const QString &text)
{
    if (category.isInfoEnabled())
        AppLog::write(m_log, QtInfoMsg, category, text);
}

QFont DDataManager::getFont(int kind) const
{
    if (!m_useLocalFont)
        return m_fixedFont;
    if (kind == 0)
        return m_boldFont;
    if (kind == 1)
        return m_normalFont;
    return m_fixedFont;
}

QString DDataManager::getElidedText(const QFont &font, const QString &text, int width)
{
    QFontMetrics metrics(font);
    // Only strictly narrower text skips eliding; if elidedText returns the text whole, the retry
    // one pixel narrower forces the cut.
    if (metrics.horizontalAdvance(text) < width)
        return text;
    // A text exactly as wide as the room still gets its ellipsis.
    QString elided = metrics.elidedText(text, Qt::ElideRight, width);
    if (elided == text)
        elided = metrics.elidedText(text, Qt::ElideRight, width - 1);
    return elided;
}

QString DDataManager::themeFilePath(int index, bool userConfig)
{
    switch (index) {
    case 1: return QStringLiteral(":/images/StyleQss/LightThemeConfig.ini");
    case 2: return QStringLiteral(":/images/StyleQss/BlueThemeConfig.ini");
    case 3: return QStringLiteral(":/images/StyleQss/PinkThemeConfig.ini");
    case 4:
        // Index 4 reads the file beside the executable only with userConfig set; without it, the
        // built-in Other theme.
        if (userConfig)
            return AppPaths::besideExecutable(QStringLiteral("configDir/OtherThemeConfig.ini"));
        return QStringLiteral(":/images/StyleQss/OtherThemeConfig.ini");
    default: return QStringLiteral(":/images/StyleQss/BlackThemeConfig.ini");
    }
}

bool DDataManager::loadThemeFile(const QString &path, themeColorData *out)
{
    *out = themeColorData();
    // A file that cannot be opened fails the load here, leaving out at its defaults.
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return false;
    probe.close();

    QSettings theme(path, QSettings::IniFormat);
    theme.setIniCodec(QTextCodec::codecForName("UTF-8"));
    if (theme.status() != QSettings::NoError)
        return false;
    theme.beginGroup(QStringLiteral("ThemeColor"));
    for (int slot = 0; slot < themeColorData::colorCount; ++slot) {
        QString value = theme.value(themeColorData::keyName(slot)).toString();
        // Dots become commas before normalizeColor, which counts commas to find an alpha part.
        value.replace(QLatin1Char('.'), QLatin1Char(','));
        out->slot(slot) = normalizeColor(value);
    }
    out->TextFont = theme.value(QStringLiteral("TextFont")).toString();
    theme.endGroup();
    return true;
}

void DDataManager::setTheme(int index)
{
    setThemeFile(index, themeFilePath(index, m_userConfig));
}

void DDataManager::setThemeFile(int index, const QString &path)
{
    // The index is recorded even when the file fails and Black's colours and pictures are used
    // instead.
    m_themeIndex = index;
    themeColorData colours;
    int pictures = index;
    if (!loadThemeFile(path, &colours)) {
        // A theme the user supplied may be missing or broken; the built-in dark
        // theme keeps the window readable.
        writeLog(lcCore(), QStringLiteral("Theme file %1 missing or unreadable; using the Black theme").arg(path));
        loadThemeFile(themeFilePath(0, false), &colours);
        pictures = 0;
    }
    // A colour the file lacks or cannot give is the built-in theme's, else the
    // Black theme's: an empty text would be drawn black on a dark window.
    QStringList filled;
    // Gaps are filled from the picture theme's built-in file, then Black's, skipping the file just
    // loaded; for a loaded user theme 4 that means built-in Other first, then Black.
    QStringList fallbacks{ themeFilePath(pictures, false), themeFilePath(0, false) };
    fallbacks.removeDuplicates();
    for (const QString &fallbackPath : qAsConst(fallbacks)) {
        themeColorData fallback;
        if (fallbackPath != path && loadThemeFile(fallbackPath, &fallback))
            filled << themeFallback::fill(&colours, fallback);
    }
    if (!filled.isEmpty())
        writeLog(lcCore(), QStringLiteral("Theme %1 (%2) has no readable value for %3; using the built-in ones")
                               .arg(index)
                               .arg(path, filled.join(QStringLiteral(", "))));
    themePictures::use(pictures);
    m_themeColor = colours;
    // Weights 75 and 50 are QFont's Bold and Normal, both at 10 points in the theme's TextFont
    // family.
    m_boldFont = QFont(m_themeColor.TextFont, 10, 75, false);
    m_normalFont = QFont(m_themeColor.TextFont, 10, 50, false);
}

QString DDataManager::normalizeColor(const QString &colour) const
{
    if (m_bgImageUsing)
        return colour;
    // Exactly three commas marks an alpha part: "10,20,30,128" becomes "10,20,30"; other forms
    // pass unchanged.
    if (colour.count(QLatin1Char(',')) == 3)
        return colour.left(colour.lastIndexOf(QLatin1Char(',')));
    return colour;
}

/*
 * Chooses the language and theme to start with, and keeps the notices about replaced settings in a
 * process-wide list behind a mutex. language() falls back to English when the wanted index is out
 * of range or its translation does not load, and adds a notice only when the index came from the
 * settings. startLanguage feeds it the stored value and stores the result back. tellLater drops
 * duplicates, and takePending hands over the list and leaves it empty.
 */
#include "core/startupPreferences.h"

#include "core/appPreferences.h"

#include <QCoreApplication>
#include <QMutex>

namespace startupPreferences {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("startupPreferences", text);
}

QMutex &pendingLock()
{
    static QMutex lock;
    return lock;
}

QStringList &pending()
{
    static QStringList list;
    return list;
}

} // namespace

choice language(int stored, int systemLanguage, const std::function<bool(int)> &load)
{
    choice c;
    const int wanted = stored == -1 ? systemLanguage : stored;
    // Example: no stored value (-1) and a system language of 20 make wanted 20. English is then
    // loaded and no notice is given.
    if (wanted < 1 || wanted > 13) {
        c.index = kEnglish;
        // A system language outside the list is no fault of the settings.
        if (stored != -1)
            c.notice = tr("Language setting was not valid; English is used");
        load(kEnglish);
        return c;
    }
    if (load(wanted)) {
        c.index = wanted;
        return c;
    }
    c.index = kEnglish;
    // When English itself failed to load, nothing is tried again and no notice is given.
    if (wanted != kEnglish) {
        if (stored != -1)
            c.notice = tr("The translation of the chosen language is missing; English is used");
        load(kEnglish);
    }
    return c;
}

choice theme(int stored, bool userConfig)
{
    choice c;
    if (stored < 0 || stored > 4) {
        c.index = kDarkTheme;
        c.notice = tr("Theme setting was not valid; the Dark theme is used");
    } else if (stored == 4 && !userConfig) {
        c.index = kDarkTheme;
    } else {
        c.index = stored;
    }
    return c;
}

int startLanguage(appPreferences &prefs, bool storedCounts, int systemLanguage,
                  const std::function<bool(int)> &load)
{
    int stored = -1;
    if (storedCounts)
        stored = prefs.language().value_or(-1);   // not a number: 0, not valid either
    const choice c = language(stored, systemLanguage, load);
    if (!c.notice.isEmpty())
        tellLater(c.notice);
    // A failed save is logged; the language in use stays.
    static_cast<void>(prefs.setLanguage(c.index));
    return c.index;
}

void tellLater(const QString &text)
{
    QMutexLocker hold(&pendingLock());
    if (!text.isEmpty() && !pending().contains(text))
        pending().append(text);
}

QStringList takePending()
{
    QMutexLocker hold(&pendingLock());
    QStringList taken;
    taken.swap(pending());
    return taken;
}

} // namespace startupPreferences

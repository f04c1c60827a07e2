#pragma once

// The language and the theme that the program starts with, from what the
// preferences hold. A stored value the program cannot use (out of range, or
// a language whose translation is missing) is replaced by one it can: the
// caller uses and stores the replacement, and the user is told once, in the
// main window, what is used instead. The next start finds the stored
// replacement and says nothing.

#include <QString>
#include <QStringList>

#include <functional>

class appPreferences;

namespace startupPreferences {

constexpr int kEnglish = 3;      // the translation manager's English
constexpr int kDarkTheme = 0;

struct choice
{
    int index = 0;      // what to use and to store
    QString notice;     // what to tell the user; empty when the stored value was used
};

// stored: the stored language index, or -1 when there is none (the system's
// language is then taken); load: loads a language's translation, false when
// it cannot. An index outside 1..13, or a translation that does not load,
// gives English.
choice language(int stored, int systemLanguage, const std::function<bool(int)> &load);

// stored: the stored theme index (0 when there is none). Outside 0..4, or 4
// (a theme beside the executable) without user configuration: Dark.
choice theme(int stored, bool userConfig);

// At start: reads the stored language from prefs (none when it has no such
// key, or when storedCounts is false: the preferences folder is new), loads
// the language to use through load, stores it and queues the notice
// (tellLater). The index in use.
int startLanguage(appPreferences &prefs, bool storedCounts, int systemLanguage,
                  const std::function<bool(int)> &load);

// Notices for the main window, told once when it shows; taking them empties
// the list.
void tellLater(const QString &text);
QStringList takePending();

} // namespace startupPreferences

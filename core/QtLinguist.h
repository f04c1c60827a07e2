#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class QTranslator;

// Knows the thirteen interface languages, loads "<language>.qm" from the
// translation folder beside the executable and installs it in the application.
class QtLinguist : public QObject
{
    Q_OBJECT
public:
    enum Language {
        Zh_SM = 1,
        Zh_TR,
        English,
        Japanese,
        Korean,
        Russian,
        Arabic,
        Spanish,
        Portugal,
        German,
        Italian,
        Polish,
        French
    };
    Q_ENUM(Language)

    QtLinguist();
    ~QtLinguist() override;

    // Loads and installs language index and lays the application out in the
    // language's direction (right to left for Arabic); false (current
    // translation and direction kept) when the index is unknown or its file
    // cannot be loaded.
    bool setLanguage(int index);
    // The direction the windows are laid out in for language index.
    static Qt::LayoutDirection layoutDirectionOf(int index);
    // The language number that fits the system locale (English when none fits).
    static int getSystemLanguage();
    static int languageForLocale(const QLocale &locale);

    // The face that draws Chinese characters (and Kana, Hangul) in language
    // index: the regional variant of the CJK fonts the install step brings,
    // empty for the languages that need none.
    static QString hanFontFamily(int index);
    // Makes the program's own font names (which no Linux system has) draw
    // in the desktop's sans face with the language's CJK face behind it
    // for the characters that face lacks. Needs a QGuiApplication.
    static void applyLanguageFonts(int index);
    // The desktop's sans face: what fontconfig gives for "sans-serif".
    static QString desktopSansFamily();

    QString fileNameOf(int index) const { return m_languageMap.value(index); }
    int languageCount() const { return m_languageMap.size(); }
    // The folder the .qm files are read from: translation/ beside the
    // executable unless set otherwise (tests).
    QString translationFolder() const;
    void setTranslationFolder(const QString &folder) { m_folder = folder; }

private:
    QString m_folder;
    QTranslator *m_translator = nullptr;
    QMap<int, QString> m_languageMap;
};

#include "core/QtLinguist.h"

#include "core/appPaths.h"
#include "platform/log/logCategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMetaEnum>
#include <QTranslator>

QtLinguist::QtLinguist()
{
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    for (int i = 0; i < languages.keyCount(); ++i)
        m_languageMap.insert(languages.value(i), QStringLiteral("%1.qm").arg(QLatin1String(languages.key(i))));
    qCDebug(lcCore) << "language mapCount:" << m_languageMap.size();
}

QtLinguist::~QtLinguist()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

QString QtLinguist::translationFolder() const
{
    if (!m_folder.isEmpty())
        return m_folder;
    return AppPaths::besideExecutable(QStringLiteral("translation"));
}

bool QtLinguist::setLanguage(int index)
{
    if (!m_languageMap.contains(index))
        return false;
    const QString path = translationFolder() + QLatin1Char('/') + m_languageMap.value(index);

    // Load into a fresh translator so that a failed load leaves the one in use intact.
    auto *translator = new QTranslator;
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = translator;
    // The faces first: the language-change event that installing sends has
    // the windows renew their texts.
    applyLanguageFonts(index);
    QCoreApplication::installTranslator(m_translator);
    // Mirrored as a whole: every layout, the title bar's buttons and the
    // pages' columns. After installing: the application takes the direction
    // its language-change event finds in the translations (none of ours
    // names one), and this one replaces it.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(layoutDirectionOf(index));
    return true;
}

Qt::LayoutDirection QtLinguist::layoutDirectionOf(int index)
{
    return index == Arabic ? Qt::RightToLeft : Qt::LeftToRight;
}

QString QtLinguist::hanFontFamily(int index)
{
    switch (index) {
    case Zh_SM: return QStringLiteral("Noto Sans CJK SC");
    case Zh_TR: return QStringLiteral("Noto Sans CJK TC");
    case Japanese: return QStringLiteral("Noto Sans CJK JP");
    case Korean: return QStringLiteral("Noto Sans CJK KR");
    default: return QString();
    }
}

void QtLinguist::applyLanguageFonts(int index)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // The names the application font, the themes and some style sheets ask for.
    static const QStringList ownFamilies = {QStringLiteral("Microsoft YaHei"),
                                            QString::fromUtf8("\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91")};
    const QString han = hanFontFamily(index);
    // Asked for by name, so that no face is looked for that is not there;
    // the CJK face is the first fallback, ahead of whatever the system would
    // pick.
    static const QString sans = desktopSansFamily();
    QStringList faces{sans};
    if (!han.isEmpty())
        faces << han;
    for (const QString &family : ownFamilies) {
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, faces);
    }
}

QString QtLinguist::desktopSansFamily()
{
    QFont sans(QStringLiteral("sans-serif"));
    sans.setStyleHint(QFont::SansSerif);
    return QFontInfo(sans).family();
}

int QtLinguist::languageForLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Arabic: return Arabic;
    case QLocale::Chinese: return locale.country() == QLocale::China ? Zh_SM : Zh_TR;
    case QLocale::English: return English;
    case QLocale::French: return French;
    case QLocale::German: return German;
    case QLocale::Italian: return Italian;
    case QLocale::Japanese: return Japanese;
    case QLocale::Korean: return Korean;
    case QLocale::Polish: return Polish;
    case QLocale::Portuguese: return Portugal;
    case QLocale::Russian: return Russian;
    case QLocale::Spanish: return Spanish;
    default: return English;
    }
}

int QtLinguist::getSystemLanguage()
{
    return languageForLocale(QLocale::system());
}

#include "QtLinguist.h"

#include "appPaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QMetaEnum>
#include <QTranslator>

QtLinguist::QtLinguist()
{
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    for (int i = 0; i < languages.keyCount(); ++i)
        m_languageMap.insert(languages.value(i), QStringLiteral("%1.qm").arg(QLatin1String(languages.key(i))));
    qDebug() << "--------------------language mapCount:" << m_languageMap.size();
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
    QCoreApplication::installTranslator(m_translator);
    return true;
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

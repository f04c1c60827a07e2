/*
 * Tests QtLinguist's table of 13 numbered languages, its switching of the installed translation,
 * and its static mapping from a locale to a language number. Each test builds its own QtLinguist.
 * It checks the effect through QCoreApplication::translate, so what is verified is the translation
 * installed in the application, not state held inside the object. setLanguage returns false for an
 * index outside 1..13 and for a file that is missing or unreadable, and in each of those cases the
 * translation that was active stays in place.
 */
#include "core/QtLinguist.h"
#include "core/appPaths.h"

#include <QtTest>

class tst_Linguist : public QObject
{
    Q_OBJECT
private slots:
    void mapHoldsThirteenLanguages();
    void unknownIndexKeepsLanguage_data();
    void unknownIndexKeepsLanguage();
    void switchesBetweenLanguages();
    void failedLoadKeepsCurrentTranslation();
    void systemLanguage_data();
    void systemLanguage();
};

// Looks up "Login" in context "DLoginWidget" through whatever translator is installed at the time
// of the call, so each comparison sees the latest setLanguage that succeeded.
static QString login() { return QCoreApplication::translate("DLoginWidget", "Login"); }

void tst_Linguist::mapHoldsThirteenLanguages()
{
    QtLinguist linguist;
    QCOMPARE(linguist.languageCount(), 13);
    // Indexes are 1-based: 1 and 13 are the two ends of the table, and the loop below walks 1..13.
    QCOMPARE(linguist.fileNameOf(1), QStringLiteral("Zh_SM.qm"));
    QCOMPARE(linguist.fileNameOf(9), QStringLiteral("Portugal.qm"));
    QCOMPARE(linguist.fileNameOf(13), QStringLiteral("French.qm"));
    // Every language ships a compiled file beside the executable.
    for (int i = 1; i <= 13; ++i)
        QVERIFY2(QFile::exists(linguist.translationFolder() + QLatin1Char('/') + linguist.fileNameOf(i)),
                 qPrintable(linguist.fileNameOf(i)));
}

void tst_Linguist::unknownIndexKeepsLanguage_data()
{
    QTest::addColumn<int>("index");
    // Probes just below the range (0), just above it (14), and a negative index.
    QTest::newRow("zero") << 0;
    QTest::newRow("fourteen") << 14;
    QTest::newRow("negative") << -1;
}

void tst_Linguist::unknownIndexKeepsLanguage()
{
    QFETCH(int, index);
    QtLinguist linguist;
    // German is set first so that a rejected index has a visible translation to keep; "Anmelden"
    // before and after shows the failed call removed nothing.
    QVERIFY(linguist.setLanguage(QtLinguist::German));
    QCOMPARE(login(), QStringLiteral("Anmelden"));
    QVERIFY(!linguist.setLanguage(index));
    QCOMPARE(login(), QStringLiteral("Anmelden"));
}

void tst_Linguist::switchesBetweenLanguages()
{
    QtLinguist linguist;
    QVERIFY(linguist.setLanguage(QtLinguist::German));
    QCOMPARE(login(), QStringLiteral("Anmelden"));
    QVERIFY(linguist.setLanguage(QtLinguist::French));
    QCOMPARE(login(), QStringLiteral("Connexion"));
    QVERIFY(linguist.setLanguage(QtLinguist::Zh_SM));
    QCOMPARE(login(), QString::fromUtf8("登录"));
    // Returning to German after two other languages shows that a switch loads again, not only the
    // first load.
    QVERIFY(linguist.setLanguage(QtLinguist::German));
    QCOMPARE(login(), QStringLiteral("Anmelden"));
}

void tst_Linguist::failedLoadKeepsCurrentTranslation()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QtLinguist linguist;
    const QString shipped = linguist.translationFolder();
    // Only German is copied in, French is junk and Italian is absent, so the test reaches both
    // failure paths: a file that is unreadable and a file that is missing.
    QVERIFY(QFile::copy(shipped + QStringLiteral("/German.qm"), dir.filePath(QStringLiteral("German.qm"))));
    // A file that is not a translation at all.
    QFile junk(dir.filePath(QStringLiteral("French.qm")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a translation");
    junk.close();

    // Redirects every later lookup to the temporary folder, so this must come before the
    // setLanguage calls.
    linguist.setTranslationFolder(dir.path());
    QVERIFY(linguist.setLanguage(QtLinguist::German));
    QCOMPARE(login(), QStringLiteral("Anmelden"));
    QVERIFY(!linguist.setLanguage(QtLinguist::French));    // unreadable
    QCOMPARE(login(), QStringLiteral("Anmelden"));
    QVERIFY(!linguist.setLanguage(QtLinguist::Italian));   // missing
    QCOMPARE(login(), QStringLiteral("Anmelden"));
}

void tst_Linguist::systemLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("China") << "zh_CN" << 1;
    // Taiwan and Hong Kong both map to 2, and unlisted locales fall back to 3, the same number as
    // en_US.
    QTest::newRow("Taiwan") << "zh_TW" << 2;
    QTest::newRow("Hong Kong") << "zh_HK" << 2;
    QTest::newRow("US English") << "en_US" << 3;
    QTest::newRow("Japanese") << "ja_JP" << 4;
    QTest::newRow("Arabic") << "ar_EG" << 7;
    QTest::newRow("Brazil") << "pt_BR" << 9;
    QTest::newRow("German") << "de_DE" << 10;
    QTest::newRow("French") << "fr_FR" << 13;
    QTest::newRow("unlisted: Swahili") << "sw_KE" << 3;
    QTest::newRow("unlisted: Dutch") << "nl_NL" << 3;
}

void tst_Linguist::systemLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    // languageForLocale is static and is called without an instance.
    QCOMPARE(QtLinguist::languageForLocale(QLocale(locale)), language);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, which translate needs to find installed
// translators.
QTEST_GUILESS_MAIN(tst_Linguist)
#include "tst_linguist.moc"

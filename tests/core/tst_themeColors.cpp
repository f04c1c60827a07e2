/*
 * Tests the theme colours a DDataManager gives, with HOME on a temporary folder and Qt's
 * standard-path test mode on. initTestCase creates a single manager that every test shares, so
 * each test first sets the background-picture flag and theme it reads, and puts the flag back off
 * afterwards. The flag matters because it decides whether a colour keeps its fourth (alpha)
 * number. The built-in themes are checked for completeness. Then user theme files with lines
 * dropped or spoiled are loaded through setThemeFile and compared slot by slot with the built-in
 * theme, and their text colour must still contrast with three backgrounds.
 */
#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "tests/common/textContrast.h"
#include "tests/common/themeFileText.h"

#include <QtTest>

class tst_ThemeColors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyThemeIsComplete_data();
    void everyThemeIsComplete();
    void alphaFollowsBackgroundPictures();
    void normalizeColor_data();
    void normalizeColor();
    void unreadableColoursTakeTheBuiltInOnes_data();
    void unreadableColoursTakeTheBuiltInOnes();

private:
    // Becomes HOME and lives as long as the test object, so the manager's files stay inside it.
    QTemporaryDir m_home;
    // Created once and shared, so a setting left by one test carries over into the next.
    DDataManager *m_data = nullptr;
};

void tst_ThemeColors::initTestCase()
{
    // Both are set before the manager exists, so any standard or HOME-based path it uses leads
    // into test locations.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    m_data = new DDataManager;
}

void tst_ThemeColors::everyThemeIsComplete_data()
{
    // index is the number given to setTheme; allBg is the AllBgColor expected for it. Other (4)
    // expects the same value as Black.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("allBg");
    QTest::newRow("Black") << 0 << "50,50,50";
    QTest::newRow("Light") << 1 << "180,180,180";
    QTest::newRow("Blue") << 2 << "0,70,140";
    QTest::newRow("Pink") << 3 << "130,60,130";
    QTest::newRow("Other") << 4 << "50,50,50";
}

void tst_ThemeColors::everyThemeIsComplete()
{
    QFETCH(int, index);
    QFETCH(QString, allBg);
    // Pictures off, so no slot keeps a fourth number and the three-number pattern below can hold.
    m_data->setBgImageUsing(false);
    m_data->setTheme(index);
    const themeColorData theme = m_data->getThemeColor();
    QCOMPARE(theme.AllBgColor, allBg);
    QCOMPARE(theme.TextFont, QStringLiteral("Microsoft YaHei"));
    const QRegularExpression rgb(QStringLiteral("^\\d{1,3},\\d{1,3},\\d{1,3}$"));
    // Every colour slot must be exactly three numbers of one to three digits with no blanks. A
    // failure names the key and its text.
    for (int slot = 0; slot < themeColorData::colorCount; ++slot)
        QVERIFY2(rgb.match(theme.slot(slot)).hasMatch(),
                 qPrintable(themeColorData::keyName(slot) + QLatin1Char('=') + theme.slot(slot)));
}

void tst_ThemeColors::alphaFollowsBackgroundPictures()
{
    m_data->setBgImageUsing(false);
    m_data->setTheme(0);
    QCOMPARE(m_data->getThemeColor().MainWidgetBgColor, QStringLiteral("30,30,30"));
    QCOMPARE(m_data->getThemeColor().DeviceKeyClickedColor, QStringLiteral("255,128,0"));
    // Once the flag is on and setTheme runs again, MainWidgetBgColor carries alpha 128 while
    // DeviceKeyClickedColor stays three numbers.
    m_data->setBgImageUsing(true);
    m_data->setTheme(0);
    QCOMPARE(m_data->getThemeColor().MainWidgetBgColor, QStringLiteral("30,30,30,128"));
    QCOMPARE(m_data->getThemeColor().DeviceKeyClickedColor, QStringLiteral("255,128,0"));
    // Off again, since the manager is shared with the tests that follow.
    m_data->setBgImageUsing(false);
}

void tst_ThemeColors::normalizeColor_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // The alpha is dropped only with pictures off and exactly four numbers: "30,30,30,128" becomes
    // "30,30,30". Five numbers, three numbers and the empty text pass unchanged.
    QTest::newRow("four numbers, pictures off") << false << "30,30,30,128" << "30,30,30";
    QTest::newRow("four numbers, pictures on") << true << "30,30,30,128" << "30,30,30,128";
    QTest::newRow("five numbers off") << false << "1,2,3,4,5" << "1,2,3,4,5";
    QTest::newRow("five numbers on") << true << "1,2,3,4,5" << "1,2,3,4,5";
    QTest::newRow("three numbers") << false << "255,128,0" << "255,128,0";
    QTest::newRow("empty") << false << "" << "";
}

void tst_ThemeColors::normalizeColor()
{
    QFETCH(bool, pictures);
    QFETCH(QString, in);
    QFETCH(QString, out);
    m_data->setBgImageUsing(pictures);
    QCOMPARE(m_data->normalizeColor(in), out);
    m_data->setBgImageUsing(false);
}

void tst_ThemeColors::unreadableColoursTakeTheBuiltInOnes_data()
{
    QTest::addColumn<int>("index");
    // The line of the built-in file replaced ("*": the whole file), and by what
    // (nothing: the line is dropped).
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fromBuiltIn");
    // The usual expectation: only TextDefaultColor comes from the built-in theme.
    const QStringList text{ QStringLiteral("TextDefaultColor") };
    QStringList all;
    // For the rows whose file is empty, every slot name must fall back.
    for (int slot = 0; slot < themeColorData::slotCount; ++slot)
        all << themeColorData::keyName(slot);
    QTest::newRow("Other: key missing") << 4 << "TextDefaultColor" << "" << text;
    QTest::newRow("Other: empty value") << 4 << "TextDefaultColor" << "TextDefaultColor =" << text;
    // Two numbers where three are needed, so the value is unreadable like the empty one.
    QTest::newRow("Other: two numbers") << 4 << "TextDefaultColor" << "TextDefaultColor = 205.205" << text;
    QTest::newRow("Other: not numbers") << 4 << "MainWidgetBgColor" << "MainWidgetBgColor = dark"
                                        << QStringList{ QStringLiteral("MainWidgetBgColor") };
    QTest::newRow("Other: font missing") << 4 << "TextFont" << "" << QStringList{ QStringLiteral("TextFont") };
    QTest::newRow("Other: whole file empty") << 4 << "*" << "" << all;
    QTest::newRow("Light: key missing") << 1 << "TextDefaultColor" << "" << text;
    QTest::newRow("Light: whole file empty") << 1 << "*" << "" << all;
    QTest::newRow("Black: whole file empty") << 0 << "*" << "" << all;
}

// A theme file of the user's with a colour missing or unreadable still gives
// every widget a colour: that of the built-in theme, key by key, so its texts
// stay readable; the colours the file does give are kept.
void tst_ThemeColors::unreadableColoursTakeTheBuiltInOnes()
{
    QFETCH(int, index);
    QFETCH(QString, key);
    QFETCH(QString, line);
    QFETCH(QStringList, fromBuiltIn);
    // The built-in theme, read with pictures off, is the reference that replaced slots must match.
    m_data->setBgImageUsing(false);
    m_data->setTheme(index);
    const themeColorData builtIn = m_data->getThemeColor();

    const QString kept = QStringLiteral("AllThemeColor");
    // AllThemeColor is always given the dotted value "1.2.3", which the manager must keep rather
    // than replace, and give back as "1,2,3".
    QHash<QString, QString> replaced{ { kept, kept + QStringLiteral(" = 1.2.3") } };
    if (key != QLatin1String("*"))
        replaced.insert(key, line);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("OtherThemeConfig.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // For "*" nothing is written, so the file stays empty and every slot must come from the
    // built-in theme.
    if (key != QLatin1String("*"))
        file.write(themeFileText::edited(index, replaced));
    file.close();

    m_data->setThemeFile(index, path);
    const themeColorData theme = m_data->getThemeColor();
    // Loading a user file must not change which theme index is reported.
    QCOMPARE(m_data->themeIndex(), index);
    // Slots in fromBuiltIn match the built-in theme and AllThemeColor reads "1,2,3". Every other
    // slot must also equal the built-in value.
    for (int slot = 0; slot < themeColorData::slotCount; ++slot) {
        const QString name = themeColorData::keyName(slot);
        if (fromBuiltIn.contains(name))
            QVERIFY2(theme.slot(slot) == builtIn.slot(slot), qPrintable(name + QLatin1Char('=') + theme.slot(slot)));
        else if (name == kept)
            QCOMPARE(theme.slot(slot), QStringLiteral("1,2,3"));
        else
            QVERIFY2(theme.slot(slot) == builtIn.slot(slot), qPrintable(name));
    }
    // TextDefaultColor against each of the three main backgrounds must reach 4.5:1, the usual
    // minimum for normal text, fallbacks included.
    for (const QString &background : { theme.MainWidgetBgColor, theme.HomeBgColor, theme.SettingsBgColor }) {
        const double contrast = textContrast::ratio(themeColorText::toColor(theme.TextDefaultColor).rgb(),
                                                    themeColorText::toColor(background).rgb());
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                 .arg(theme.TextDefaultColor, background)
                                                 .arg(contrast)));
    }
    // Back to the built-in theme 0, so the next row or test does not start from the user file set
    // above.
    m_data->setTheme(0);
}

QTEST_MAIN(tst_ThemeColors)
#include "tst_themeColors.moc"

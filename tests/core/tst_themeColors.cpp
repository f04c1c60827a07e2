#include "core/DDataManager.h"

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

private:
    QTemporaryDir m_home;
    DDataManager *m_data = nullptr;
};

void tst_ThemeColors::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    m_data = new DDataManager;
}

void tst_ThemeColors::everyThemeIsComplete_data()
{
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
    m_data->setBgImageUsing(false);
    m_data->setTheme(index);
    const themeColorData theme = m_data->getThemeColor();
    QCOMPARE(theme.AllBgColor, allBg);
    QCOMPARE(theme.TextFont, QStringLiteral("Microsoft YaHei"));
    const QRegularExpression rgb(QStringLiteral("^\\d{1,3},\\d{1,3},\\d{1,3}$"));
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
    m_data->setBgImageUsing(true);
    m_data->setTheme(0);
    QCOMPARE(m_data->getThemeColor().MainWidgetBgColor, QStringLiteral("30,30,30,128"));
    QCOMPARE(m_data->getThemeColor().DeviceKeyClickedColor, QStringLiteral("255,128,0"));
    m_data->setBgImageUsing(false);
}

void tst_ThemeColors::normalizeColor_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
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

QTEST_MAIN(tst_ThemeColors)
#include "tst_themeColors.moc"

// The theme's colour texts as every widget reads them: three or four whole
// numbers, each clamped to 0..255, anything else the stated fallback (black,
// opaque), and the two texts style sheets are given.

#include "core/themeColorText.h"

#include <QtTest>

class tst_ThemeColorText : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
};

// Each row gives a text, whether parse accepts it, the colour expected, and the rgb and css texts.
// Every rejected row expects opaque black, "0,0,0" and "rgb(0,0,0)".
void tst_ThemeColorText::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("css");
    const QColor black(0, 0, 0);
    QTest::newRow("plain") << "255,49,53" << true << QColor(255, 49, 53) << "255,49,53" << "rgb(255,49,53)";
    QTest::newRow("blanks") << " 12, 34,56" << true << QColor(12, 34, 56) << "12,34,56" << "rgb(12,34,56)";
    QTest::newRow("above 255") << "300,0,0" << true << QColor(255, 0, 0) << "255,0,0" << "rgb(255,0,0)";
    QTest::newRow("below 0") << "-5,7,0" << true << QColor(0, 7, 0) << "0,7,0" << "rgb(0,7,0)";
    // css writes the alpha as a fraction of 255 with three decimals: 4 / 255 ≈ 0.0157 gives 0.016.
    // rgb drops the fourth number.
    QTest::newRow("alpha") << "1,2,3,4" << true << QColor(1, 2, 3, 4) << "1,2,3" << "rgba(1, 2, 3, 0.016)";
    // 999 is clamped to 255, which css writes as 1.000.
    QTest::newRow("alpha above 255") << "30,30,30,999" << true << QColor(30, 30, 30, 255) << "30,30,30"
                                     << "rgba(30, 30, 30, 1.000)";
    QTest::newRow("letters") << "a,b,c" << false << black << "0,0,0" << "rgb(0,0,0)";
    QTest::newRow("two numbers") << "1,2" << false << black << "0,0,0" << "rgb(0,0,0)";
    QTest::newRow("five numbers") << "1,2,3,4,5" << false << black << "0,0,0" << "rgb(0,0,0)";
    QTest::newRow("empty part") << "1,,3" << false << black << "0,0,0" << "rgb(0,0,0)";
    // Dots as separators are rejected even though every number is in range.
    QTest::newRow("dots, as in the file") << "30.30.30" << false << black << "0,0,0" << "rgb(0,0,0)";
    QTest::newRow("empty") << "" << false << black << "0,0,0" << "rgb(0,0,0)";
}

void tst_ThemeColorText::texts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QColor, colour);
    QFETCH(QString, rgb);
    QFETCH(QString, css);
    const std::optional<QColor> parsed = themeColorText::parse(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, colour);
    // toColor falls back to opaque black wherever parse gives no value, so the same expected
    // colour covers valid and invalid rows.
    QCOMPARE(themeColorText::toColor(text), colour);
    // A given alpha replaces the text's own.
    QCOMPARE(themeColorText::toColor(text, 200), QColor(colour.red(), colour.green(), colour.blue(), 200));
    // A given alpha above 255 is clamped too: 400 gives 255, also for invalid texts.
    QCOMPARE(themeColorText::toColor(text, 400).alpha(), 255);
    // hasAlpha is expected only for accepted texts with exactly three commas. "1,2,3,4,5" has four
    // commas and is rejected anyway, so it expects false on both counts.
    QCOMPARE(themeColorText::hasAlpha(text), valid && text.count(QLatin1Char(',')) == 3);
    QCOMPARE(themeColorText::rgb(text), rgb);
    QCOMPARE(themeColorText::css(text), css);
}

QTEST_GUILESS_MAIN(tst_ThemeColorText)

#include "tst_themeColorText.moc"

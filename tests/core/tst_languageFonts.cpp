// The faces a language draws with: the program asks for font names no Linux
// system has ("Microsoft YaHei"); once a language is loaded, its texts are
// drawn with real glyphs (no boxes): Chinese, Japanese and Korean with the
// regional CJK face the install step brings, Latin text in the same face
// and size as before, Arabic in a face that has Arabic letters.

#include "core/QtLinguist.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

class tst_languageFonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void drawsWithRealGlyphs_data();
    void drawsWithRealGlyphs();
    void latinInTheDesktopSans_data();
    void latinInTheDesktopSans();

private:
    QString m_latinFamily;
};

namespace {

struct run
{
    QString family;
    QVector<quint32> glyphs;
};

// The faces and glyphs text is drawn with in font (each pixel size is asked
// for once, so that no face cached for an earlier language answers).
QList<run> runsOf(const QString &text, int pixelSize)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(pixelSize);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<run> runs;
    for (const QGlyphRun &r : layout.glyphRuns())
        runs.append({r.rawFont().familyName(), r.glyphIndexes()});
    return runs;
}

} // namespace

void tst_languageFonts::initTestCase()
{
    m_latinFamily = QFontInfo(QFont(QStringLiteral("Microsoft YaHei"))).family();
    QVERIFY(!m_latinFamily.isEmpty());
}

void tst_languageFonts::drawsWithRealGlyphs_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");      // in the language's own script
    QTest::addColumn<QString>("face");      // the face of that script, empty: any face with the glyphs
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("Simplified Chinese") << int(QtLinguist::Zh_SM) << QString::fromUtf8("设置 灯光") << "Noto Sans CJK SC" << 13;
    QTest::newRow("Traditional Chinese") << int(QtLinguist::Zh_TR) << QString::fromUtf8("設定 燈光") << "Noto Sans CJK TC" << 14;
    QTest::newRow("Japanese") << int(QtLinguist::Japanese) << QString::fromUtf8("設定 ライト") << "Noto Sans CJK JP" << 15;
    QTest::newRow("Korean") << int(QtLinguist::Korean) << QString::fromUtf8("설정 조명") << "Noto Sans CJK KR" << 16;
    QTest::newRow("Arabic") << int(QtLinguist::Arabic) << QString::fromUtf8("الإعدادات") << QString() << 17;
    QTest::newRow("Russian") << int(QtLinguist::Russian) << QString::fromUtf8("Настройки") << QString() << 18;
}

void tst_languageFonts::drawsWithRealGlyphs()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);

    QtLinguist linguist;
    QVERIFY(linguist.setLanguage(language));
    QCOMPARE(QtLinguist::hanFontFamily(language), face);

    const QList<run> runs = runsOf(QStringLiteral("Ab ") + text, pixelSize);
    QVERIFY(!runs.isEmpty());
    bool latinSeen = false;
    for (const run &r : runs) {
        // Glyph 0 is the box a face draws for a character it lacks.
        QVERIFY2(!r.glyphs.contains(0), qPrintable(r.family));
        if (r.family.compare(m_latinFamily, Qt::CaseInsensitive) == 0)
            latinSeen = true;
        else if (!face.isEmpty())
            QCOMPARE(r.family, face);
    }
    QVERIFY2(latinSeen, qPrintable(m_latinFamily));
    if (!face.isEmpty())
        QVERIFY(runs.size() >= 2);
}

void tst_languageFonts::latinInTheDesktopSans_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("English") << int(QtLinguist::English) << 19;
    QTest::newRow("German") << int(QtLinguist::German) << 20;
    QTest::newRow("Japanese") << int(QtLinguist::Japanese) << 21;
}

// The theme's face is the one fontconfig gives for sans-serif, asked for by
// its name (no face is looked for that the system does not have).
void tst_languageFonts::latinInTheDesktopSans()
{
    QFETCH(int, language);
    QFETCH(int, pixelSize);
    QFont sansFont(QStringLiteral("sans-serif"));
    sansFont.setStyleHint(QFont::SansSerif);
    const QString sans = QFontInfo(sansFont).family();
    QVERIFY(!sans.isEmpty());

    QtLinguist linguist;
    QVERIFY(linguist.setLanguage(language));
    const QStringList faces = QFont::substitutes(QStringLiteral("Microsoft YaHei"));
    QVERIFY(!faces.isEmpty());
    QCOMPARE(faces.first().toLower(), sans.toLower());   // kept in lower case
    const QList<run> runs = runsOf(QStringLiteral("Settings"), pixelSize);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().family.toLower(), sans.toLower());
}

QTEST_MAIN(tst_languageFonts)
#include "tst_languageFonts.moc"

// The file name an export gets from a name the user gave.

#include "platform/exportFileName.h"

#include <QtTest>

// The tests call exportFileBaseName with a name from a user and check both its result and the name
// it gives back. names shows that each slash, NUL, C0 or C1 control character, DEL, line separator
// and paragraph separator becomes one '_', and that everything else stays as it was. The names "",
// "." and ".." are refused with an empty output. cutOnACharacterBoundary shows that a name is cut
// to at most 200 UTF-8 bytes, dropping whole characters only.
class tst_exportFileName : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void cutOnACharacterBoundary();
};

void tst_exportFileName::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "Profile1" << true << "Profile1";
    QTest::newRow("spaces and dots kept") << " my .profile " << true << " my .profile ";
    QTest::newRow("slash") << "a/b/../c" << true << "a_b_.._c";
    QTest::newRow("only slashes") << "//" << true << "__";
    QTest::newRow("NUL") << QString::fromUtf16(u"a\0b", 3) << true << "a_b";
    QTest::newRow("newlines and tab") << "line1\nline2\r\tx" << true << "line1_line2__x";
    QTest::newRow("DEL and C1") << QString::fromUtf16(u"a\u007f\u0085\u009fb") << true << "a___b";
    QTest::newRow("line separators") << QString::fromUtf16(u"a\u2028b\u2029") << true << "a_b_";
    QTest::newRow("backslash and colon stay") << "a\\b:c" << true << "a\\b:c";
    QTest::newRow("non-ASCII") << QString::fromUtf16(u"配置 Ünïcode 🎹") << true << QString::fromUtf16(u"配置 Ünïcode 🎹");
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("dot") << "." << false << "";
    QTest::newRow("dot dot") << ".." << false << "";
    QTest::newRow("three dots") << "..." << true << "...";
}

void tst_exportFileName::names()
{
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    // The output is given a value first, so that a refused name is seen to empty it rather than
    // leave it unchanged.
    QString out = QStringLiteral("stale");
    QCOMPARE(exportFileBaseName(name, &out), ok);
    QCOMPARE(out, expected);
}

void tst_exportFileName::cutOnACharacterBoundary()
{
    // 199 ASCII bytes, then a 4-byte character: it does not fit and goes whole.
    QString out;
    // 199 + 4 = 203 bytes is over 200, so the emoji is dropped, and so is the 'b' after it, even
    // though one more byte would still fit.
    QVERIFY(exportFileBaseName(QString(199, QLatin1Char('a')) + QString::fromUtf16(u"🎹b"), &out));
    QCOMPARE(out, QString(199, QLatin1Char('a')));

    // 3-byte characters: 66 fit in 198 bytes, the 67th would make 201.
    const QString cjk = QString(300, QChar(0x914D));
    QVERIFY(exportFileBaseName(cjk, &out));
    QCOMPARE(out.toUtf8().size(), 198);
    // A byte-for-byte round trip through UTF-8 shows that no character was split at the cut.
    QVERIFY(QString::fromUtf8(out.toUtf8()) == out);

    // Exactly 200 bytes stay whole; the name with ".xml" is a valid file name.
    QVERIFY(exportFileBaseName(QString(250, QLatin1Char('n')), &out));
    QCOMPARE(out.toUtf8().size(), 200);
    QTemporaryDir dir;
    QFile f(dir.filePath(out + QStringLiteral(".xml")));
    // 200 bytes plus ".xml" makes 204; the temporary folder's file system must accept a file of
    // that name.
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
}

QTEST_GUILESS_MAIN(tst_exportFileName)
#include "tst_exportFileName.moc"

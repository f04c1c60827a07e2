// Style sheets read a bare font weight as a CSS weight (100..900) and divide it
// by 8 for QFont: "font: 75 8pt" or "font-weight:75" draws at weight 9, near
// thin, where bold was meant. No style sheet of the program may set a numeric
// weight below 100; "bold" (or 600 and up) is the way to ask for bold.

#include <QDirIterator>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The numeric weights below 100 that `text` sets through "font-weight:" or the
// "font:" shorthand (a bare number without a unit is the weight there).
QStringList lowNumericWeights(const QString &text)
{
    QStringList found;
    static const QRegularExpression weight(QStringLiteral("font-weight\\s*:\\s*(\\d+)"));
    for (auto it = weight.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).toInt() < 100)
            found << m.captured(0);
    }
    static const QRegularExpression shorthand(QStringLiteral("font\\s*:\\s*([^;}\\n]*)"));
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    for (auto it = shorthand.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QStringList tokens = m.captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString &t : tokens) {
            if (number.match(t).hasMatch() && t.toInt() < 100)
                found << m.captured(0).trimmed();
        }
    }
    return found;
}

} // namespace

class tst_StyleSheetWeights : public QObject
{
    Q_OBJECT
private slots:
    void checkerAgreesWithQt_data();
    void checkerAgreesWithQt();
    void noSourceSetsALowNumericWeight();
};

void tst_StyleSheetWeights::checkerAgreesWithQt_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("low");
    QTest::newRow("shorthand 75") << "font: 75 8pt;" << true;
    QTest::newRow("shorthand 75 family") << "font: 75 12pt \"Sans\";" << true;
    QTest::newRow("weight 75") << "font-weight:75;" << true;
    QTest::newRow("weight 99") << "font-weight: 99;" << true;
    QTest::newRow("shorthand bold") << "font: bold 12pt \"Sans\";" << false;
    QTest::newRow("weight bold") << "font-weight:bold;font-size:11pt;" << false;
    QTest::newRow("weight 600") << "font-weight: 600;" << false;
    QTest::newRow("size only") << "font: 12pt;" << false;
    QTest::newRow("size in px") << "font-size: 75px;" << false;
}

// The checker calls a weight low exactly when Qt draws it lighter than normal.
void tst_StyleSheetWeights::checkerAgreesWithQt()
{
    QFETCH(QString, style);
    QFETCH(bool, low);
    QCOMPARE(!lowNumericWeights(style).isEmpty(), low);

    QLabel label(QStringLiteral("Text"));
    label.setStyleSheet(QStringLiteral("QLabel{") + style + QLatin1Char('}'));
    label.ensurePolished();
    QCOMPARE(label.font().weight() < QFont::Normal, low);
}

// Every style sheet text in the program's sources and forms.
void tst_StyleSheetWeights::noSourceSetsALowNumericWeight()
{
    const QDir root(QStringLiteral(APP_SOURCE_DIR));
    QStringList offenders;
    int files = 0;
    int fontRules = 0;
    for (const char *dir : {"app", "core", "device", "platform", "ui"}) {
        QDirIterator it(root.filePath(QLatin1String(dir)), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
            ++files;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                fontRules += lines[i].count(QStringLiteral("font"));
                for (const QString &hit : lowNumericWeights(lines[i]))
                    offenders << QStringLiteral("%1:%2: %3").arg(root.relativeFilePath(path)).arg(i + 1).arg(hit);
            }
        }
    }
    QVERIFY(files > 50);
    QVERIFY(fontRules > 20);
    QVERIFY2(offenders.isEmpty(), qPrintable("numeric font weight below 100 (use \"bold\"):\n"
                                             + offenders.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_StyleSheetWeights)
#include "tst_styleSheetWeights.moc"

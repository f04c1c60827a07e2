// The udev rules file grants the seat's user every supported device of the
// shipped device list and every bootloader the firmware upgrade looks for.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

class tst_udevRules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everySupportedAndBootloaderIdIsGranted();
};

void tst_udevRules::everySupportedAndBootloaderIdIsGranted()
{
    QFile rulesFile(QStringLiteral(APP_SOURCE_DIR "/udev/60-zelvik.rules"));
    QVERIFY(rulesFile.open(QIODevice::ReadOnly));
    QSet<QString> granted;
    const QRegularExpression rule(QStringLiteral(
        "^SUBSYSTEM==\"hidraw\", ATTRS\\{idVendor\\}==\"([0-9a-f]{4})\", ATTRS\\{idProduct\\}==\"([0-9a-f]{4})\", TAG\\+=\"uaccess\"$"));
    for (const QString &line : QString::fromUtf8(rulesFile.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const auto m = rule.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        granted.insert(m.captured(1) + QLatin1Char(':') + m.captured(2));
    }

    QSet<QString> wanted{QStringLiteral("0416:3f00"), QStringLiteral("0416:3f02"), QStringLiteral("0c45:6565"),
                         QStringLiteral("0c45:4560")};
    QFile list(QStringLiteral(APP_SOURCE_DIR "/resources/images/configDir/hidListSupport.xml"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&list);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("item"))
            wanted.insert(xml.attributes().value(QLatin1String("Vid")).toString().toLower() + QLatin1Char(':')
                          + xml.attributes().value(QLatin1String("Pid")).toString().toLower());
    }
    QVERIFY(wanted.size() > 4);
    for (const QString &ids : qAsConst(wanted))
        QVERIFY2(granted.contains(ids), qPrintable(ids));
}

QTEST_GUILESS_MAIN(tst_udevRules)
#include "tst_udevRules.moc"

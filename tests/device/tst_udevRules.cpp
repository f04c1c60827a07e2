// The udev rules file grants the seat's user every supported device of the
// shipped device list and every bootloader of the model table, and nothing
// else. (That it is what the model table generates is the staleness test's.)

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

class tst_udevRules : public QObject
{
    Q_OBJECT
private slots:
    // Switches QStandardPaths to test locations so that running the test does not touch the user's
    // own configuration.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everySupportedAndBootloaderIdIsGranted();
};

void tst_udevRules::everySupportedAndBootloaderIdIsGranted()
{
    // APP_SOURCE_DIR points at the source tree, so the rules file, the model table and the device
    // list are read as shipped, not from an install.
    QFile rulesFile(QStringLiteral(APP_SOURCE_DIR "/udev/60-zelvik.rules"));
    QVERIFY(rulesFile.open(QIODevice::ReadOnly));
    QSet<QString> granted;
    // Each rule must match this exact form: a hidraw subsystem match, four lower-case hex digits
    // each for vendor and product, and the uaccess tag.
    const QRegularExpression rule(QStringLiteral(
        "^SUBSYSTEM==\"hidraw\", ATTRS\\{idVendor\\}==\"([0-9a-f]{4})\", ATTRS\\{idProduct\\}==\"([0-9a-f]{4})\", TAG\\+=\"uaccess\"$"));
    for (const QString &line : QString::fromUtf8(rulesFile.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const auto m = rule.match(line);
        // Any non-blank, non-comment line that is not such a rule fails the test and names the
        // line.
        QVERIFY2(m.hasMatch(), qPrintable(line));
        granted.insert(m.captured(1) + QLatin1Char(':') + m.captured(2));
    }

    QFile table(QStringLiteral(APP_SOURCE_DIR "/tools/models/models.json"));
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QJsonArray bootloaders = QJsonDocument::fromJson(table.readAll()).object().value(QLatin1String("bootloaders")).toArray();
    // An empty or unparsable table would leave nothing to check, so it fails here instead of
    // passing vacuously.
    QVERIFY(!bootloaders.isEmpty());
    QSet<QString> wanted;
    // IDs are lower-cased to match the rules, which the pattern above only accepts in lower case.
    for (const QJsonValue &b : bootloaders)
        wanted.insert(b[QLatin1String("vid")].toString().toLower() + QLatin1Char(':')
                      + b[QLatin1String("pid")].toString().toLower());
    const int bootloaderCount = wanted.size();
    QFile list(QStringLiteral(APP_SOURCE_DIR "/resources/images/configDir/hidListSupport.xml"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&list);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("item"))
            wanted.insert(xml.attributes().value(QLatin1String("Vid")).toString().toLower() + QLatin1Char(':')
                          + xml.attributes().value(QLatin1String("Pid")).toString().toLower());
    }
    // Only IDs that differ from every bootloader add to the set, so this shows the device list
    // contributed at least one.
    QVERIFY(wanted.size() > bootloaderCount);
    for (const QString &ids : qAsConst(wanted))
        QVERIFY2(granted.contains(ids), qPrintable(ids));
    // Together with the loop above this makes the granted set equal the wanted set: no missing
    // device and no extra grant.
    for (const QString &ids : qAsConst(granted))
        QVERIFY2(wanted.contains(ids), qPrintable(ids));
}

QTEST_GUILESS_MAIN(tst_udevRules)
#include "tst_udevRules.moc"

// The data files shipped among the resources load through the XML store and
// hold what the device search, the device page and the on-board editor expect.

#include "core/xmlInterface.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// A write the test relies on (or, with !, one it expects to be refused):
// checked without leaving the function, which may return a value.
#define VERIFY_WRITE(x) do { if (!(x)) QTest::qFail(#x, __FILE__, __LINE__); } while (false)
namespace {

// Checks the bundled XML resources by copying each one out of the Qt resource tree into a
// temporary folder and reading the copy through one xmlInterface that every case shares. Each copy
// gets a name prefixed by a running counter, so no two cases share a file, even when they copy the
// same resource. The reading cases compare the parsed structs field by field with the values the
// resources hold. The layer-flow and printing cases also write through the store, then read the
// result back or compare the bytes on disk. kConfigDir is the resource prefix that every copied
// path starts from.
const char *const kConfigDir = ":/images/configDir/";

// Returns an empty array when the file cannot be opened, so an unreadable copy fails the non-empty
// check in printedAsTheStorePrints instead of comparing equal.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Turns each key into "code:row,column" from keyCode, indexX and indexY, in the order read, so a
// whole group can be compared with one QStringList; key 26 at 2,2 gives "26:2,2".
QStringList places(const QList<customLightKeyInfo> &keys)
{
    QStringList out;
    for (const customLightKeyInfo &k : keys)
        out << QStringLiteral("%1:%2,%3").arg(QString::fromLatin1(k.keyCode)).arg(k.indexX).arg(k.indexY);
    return out;
}

// key code -> "operateType:Value"
typedef QMap<QString, QString> Expectations;

} // namespace

class tst_xmlDataFiles : public QObject
{
    Q_OBJECT

private:
    // Holds every copy and every file the cases create; QTemporaryDir removes the folder when the
    // test object goes.
    QTemporaryDir m_dir;
    // A single store for all cases, so documents it cached in one case may still be held in the
    // next; each case reads files with new names.
    xmlInterface m_xml;
    // Only grows, which keeps each copied or created name new within one run.
    int m_counter = 0;

    // The store reads real files only: copy the resource, as the program does.
    QByteArray copyOf(const QString &resource)
    {
        // Only the last path section of the resource is kept:
        // "onboardDeviceConfig/KBD70_DefMac.xml" with the counter at 5 becomes
        // "5_KBD70_DefMac.xml" directly in the temporary folder.
        const QString target = m_dir.filePath(QString::number(++m_counter) + QLatin1Char('_')
                                              + resource.section(QLatin1Char('/'), -1));
        // QFile::copy fails on a missing resource or an existing target; the empty path returned
        // then is what the callers' isEmpty checks catch.
        if (!QFile::copy(resource, target))
            return QByteArray();
        // A file copied from the resource tree keeps its read-only permissions, and the cases that
        // save through the store need write access for the owner.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return QFile::encodeName(target);
    }

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths lookups to test locations, away from the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void deviceList()
    {
        const QByteArray path = copyOf(QString::fromLatin1(kConfigDir) + "hidList.xml");
        QVERIFY(!path.isEmpty());
        QList<hidListInfo> list;
        m_xml.readHidList(path, &list);
        // The three items come back in file order.
        QCOMPARE(list.size(), 3);
        QCOMPARE(QByteArray(list[0].hidName), QByteArray("KBD61"));
        QCOMPARE(list[0].SizeWidth, 136);
        QCOMPARE(list[0].SizeHeight, 210);
        QCOMPARE(list[0].keyNum, 21);
        QCOMPARE(QByteArray(list[0].likeName), QByteArray("LineA"));
        // The first item has no productName in the file, which reads back as an empty string.
        QCOMPARE(QByteArray(list[0].productName), QByteArray());
        QCOMPARE(QByteArray(list[1].hidName), QByteArray("KBD70"));
        QCOMPARE(list[1].SizeWidth, 665);
        QCOMPARE(list[1].SizeHeight, 230);
        QCOMPARE(list[1].keyNum, 98);
        QCOMPARE(QByteArray(list[1].likeName), QByteArray("LineB"));
        QCOMPARE(QByteArray(list[2].hidName), QByteArray("MSE01"));
        QCOMPARE(QByteArray(list[2].hidType), QByteArray("mouse"));
    }

    void deviceListIgnoresItsCount()
    {
        // Written by hand rather than copied: the root claims 2 items but holds 3, so the reader
        // must count the item elements it finds rather than trust hidTotalNumber.
        const QString path = m_dir.filePath(QStringLiteral("count.xml"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<hidList hidTotalNumber=\"2\" name=\"HidList\"><item hidName=\"A\"/><item keyNum=\"3\"/>"
                "<item hidName=\"C\"/></hidList>");
        f.close();
        QList<hidListInfo> list;
        m_xml.readHidList(QFile::encodeName(path), &list);
        QCOMPARE(list.size(), 3);
        QCOMPARE(QByteArray(list[1].hidName), QByteArray()); // a missing attribute does not drop the item
        QCOMPARE(list[1].keyNum, 3);
    }

    void supportedInterfaces()
    {
        QList<hidSupportInfo> list;
        m_xml.readHidListSupport(copyOf(QString::fromLatin1(kConfigDir) + "hidListSupport.xml"), &list);
        QStringList rows;
        for (const hidSupportInfo &s : list)
            rows << QStringLiteral("%1 %2:%3 %4 %5").arg(QString::fromLatin1(s.hidType), QString::fromLatin1(s.Vid),
                                                        QString::fromLatin1(s.Pid)).arg(s.type).arg(QString::fromLatin1(s.nucName));
        QCOMPARE(rows, QStringList({"keyboard 0416:B23C 0 NUC121", "keyboard 0416:C345 0 M252",
                                    "keyboard 2E88:B30A 0 M252 HUADA", "mouse 0C45:A21C 1 MSE01"}));
    }

    void customLightDefaults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("firstCount");
        QTest::addColumn<QStringList>("second");
        // The first four keys of the red group sit in the same places in every file except the
        // 34-key one.
        const QStringList wasd{"26:2,2", "4:3,1", "22:3,2", "7:3,3"};
        const QStringList arrows75{"82:4,14", "80:5,13", "81:5,14", "79:5,15"};
        // Only the file without a key count puts the last four red keys two columns further right,
        // at columns 15 to 17 instead of 13 to 15.
        QTest::newRow("any other count") << "customLightDefaultConfig.xml" << 34
                                         << wasd + QStringList({"82:4,16", "80:5,15", "81:5,16", "79:5,17"});
        QTest::newRow("84 keys") << "customLightDefaultConfig_84.xml" << 34 << wasd + arrows75;
        QTest::newRow("98 keys") << "customLightDefaultConfig_98.xml" << 34 << wasd + arrows75;
        QTest::newRow("68 keys") << "customLightDefaultConfig_68.xml" << 34 << wasd + arrows75;
        QTest::newRow("61 keys") << "customLightDefaultConfig_61.xml" << 34 << wasd;
        // The 34-key file has an 11-key first group, and its red group is just four keys at
        // columns 0 to 2.
        QTest::newRow("34 keys") << "customLightDefaultConfig_34.xml" << 11
                                 << QStringList({"82:4,1", "80:5,0", "81:5,1", "79:5,2"});
    }
    void customLightDefaults()
    {
        QFETCH(QString, file);
        QFETCH(int, firstCount);
        QFETCH(QStringList, second);
        const QByteArray path = copyOf(QString::fromLatin1(kConfigDir) + file);
        QVERIFY(!path.isEmpty());

        QList<customLightKeyInfo> first;
        m_xml.readDefaultCustomLightItems(path, "0", &first);
        QCOMPARE(first.size(), firstCount);
        for (const customLightKeyInfo &k : first) {
            // Every key of the first group is pure blue at transparency 128.
            QCOMPARE(k.colorB, 255);
            QCOMPARE(k.colorR + k.colorG, 0);
            QCOMPARE(k.transparentNum, 128);
            // Groups of 34 are checked by code as well: 4 to 29 or one of the eight listed, on
            // rows 2 to 4; the 11-key group is checked by place alone.
            if (firstCount == 34) {
                const int code = QByteArray(k.keyCode).toInt();
                QVERIFY((code >= 4 && code <= 29) || QList<int>({47, 48, 49, 51, 52, 54, 55, 56}).contains(code));
                QVERIFY(k.indexX >= 2 && k.indexX <= 4);
            } else {
                QVERIFY(k.indexX >= 2 && k.indexX <= 5 && k.indexY >= 3 && k.indexY <= 5);
            }
        }
        QList<customLightKeyInfo> red;
        m_xml.readDefaultCustomLightItems(path, "1", &red);
        QCOMPARE(places(red), second);
        for (const customLightKeyInfo &k : red)
            QVERIFY(k.colorR == 255 && k.colorG == 0 && k.colorB == 0 && k.transparentNum == 128);
        // Groups 2 to 4 read back empty from every file.
        for (const char *empty : {"2", "3", "4"}) {
            QList<customLightKeyInfo> none;
            m_xml.readDefaultCustomLightItems(path, empty, &none);
            QVERIFY(none.isEmpty());
        }
    }

    void onboardLayouts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("firstIndex");
        QTest::addColumn<int>("keys");
        // key code -> (operateType, Value) that the base layer must hold
        QTest::addColumn<Expectations>("expected");
        // firstIndex is the number of the layout's base config (QWERTY 1, Mac 2, Dvorak 3); the
        // next number is its Fn layer.
        QTest::newRow("KBD70 QWERTY") << "KBD70" << "_DefQWERTY.xml" << 1 << 98
                                      << Expectations{{"4", "0:4"}, {"226", "0:226"}, {"-10", "0:-10"}};
        // In the Mac layout, keys 227 and 226 carry each other's values, and 230 carries 231.
        QTest::newRow("KBD70 Mac") << "KBD70" << "_DefMac.xml" << 2 << 98
                                   << Expectations{{"227", "0:226"}, {"226", "0:227"}, {"230", "0:231"}, {"4", "0:4"}};
        QTest::newRow("KBD70 Dvorak") << "KBD70" << "_DefDvorak.xml" << 3 << 98
                                      << Expectations{{"20", "0:52"}, {"22", "0:18"}, {"56", "0:29"}, {"227", "0:227"}};
        for (const char *suffix : {"_DefQWERTY.xml", "_DefMac.xml", "_DefDvorak.xml"}) {
            // Gives each KBD61 suffix the same number as the matching KBD70 row: "_DefMac.xml"
            // gives 2.
            const int index = QByteArray(suffix) == "_DefQWERTY.xml" ? 1 : QByteArray(suffix) == "_DefMac.xml" ? 2 : 3;
            QTest::newRow(qPrintable(QStringLiteral("KBD61 %1").arg(QLatin1String(suffix))))
                << "KBD61" << suffix << index << 21
                << Expectations{{"215", "3:9"}, {"95", "0:95"}, {"-10", "0:-10"}};
        }
    }
    void onboardLayouts()
    {
        QFETCH(QString, model);
        QFETCH(QString, suffix);
        QFETCH(int, firstIndex);
        QFETCH(int, keys);
        QFETCH(Expectations, expected);
        const QByteArray path = copyOf(QString::fromLatin1(kConfigDir) + "onboardDeviceConfig/" + model + suffix);
        QVERIFY(!path.isEmpty());
        // Every layout opens at profile index 1, whatever number its first config has.
        QCOMPARE(m_xml.readProfileIndex(path), 1);
        xmlIndexList configs;
        m_xml.readProfileList(path, &configs);
        QCOMPARE(configs.size(), 2);
        QCOMPARE(configs[0].first.toInt(), firstIndex);
        QCOMPARE(configs[1].first.toInt(), firstIndex + 1);

        const QByteArray base = QByteArray::number(firstIndex);
        QStringList codes;
        m_xml.readBoundKeyCodes(path, base, &codes);
        // The base layer always holds 132 bindings; those beyond the model's keys carry code "-1",
        // so KBD70 has 132 - 98 = 34 of them and KBD61 has 111.
        QCOMPARE(codes.size(), 132);
        QCOMPARE(codes.count(QStringLiteral("-1")), 132 - keys);
        keyFunctionInfo empty;
        // Looking up code "-1" finds one of those filler entries, whose operateType is "-1" too.
        m_xml.readKeyBinding(path, base, "-1", &empty);
        QCOMPARE(QByteArray(empty.operateType), QByteArray("-1"));
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            keyFunctionInfo info;
            // Each expected value is operateType and Value joined by ':', so KBD61 binds key 215
            // to type 3 with value 9.
            m_xml.readKeyBinding(path, base, it.key().toLatin1(), &info);
            QCOMPARE(QString::fromLatin1(info.operateType) + ':' + QString::fromLatin1(info.Value), it.value());
        }
        QCOMPARE(m_xml.readLightUsingIndex(path, base, 0), 20);
        QCOMPARE(m_xml.readSynchronizeStatus(path, base), 1);

        const QByteArray fn = QByteArray::number(firstIndex + 1);
        QStringList fnCodes;
        m_xml.readBoundKeyCodes(path, fn, &fnCodes);
        // The Fn layer holds a single binding, for code -10.
        QCOMPARE(fnCodes, QStringList({"-10"}));
    }

    // Filling, exporting and importing on-board layers as the device page does.
    void onboardLayerFlow()
    {
        const QByteArray mac = copyOf(QString::fromLatin1(kConfigDir) + "onboardDeviceConfig/KBD70_DefMac.xml");
        // Two layer files, each with profiles 1, 2 and 4 named "old" and one binding for key 4, so
        // the store has entries to replace and to leave alone.
        QByteArray layers[2];
        for (QByteArray &layer : layers) {
            layer = QFile::encodeName(m_dir.filePath(QStringLiteral("layer%1.xml").arg(++m_counter)));
            VERIFY_WRITE(m_xml.createXmlFile(layer));
            for (const char *n : {"1", "2", "4"}) {
                VERIFY_WRITE(m_xml.addProfile(layer, n, "old", "", "", 0));
                VERIFY_WRITE(m_xml.addKeyBinding(layer, n, "4", "A", "0", "1", "1", "5"));
            }
        }
        // Fill profile 4 of the default layer from the Mac layout (its base layer is config 2).
        VERIFY_WRITE(m_xml.deleteElementByValue(layers[0], "4"));
        // Profile 4 was deleted just before, so the copy of the Mac file's config 2 comes back as
        // the list's last entry, with all 132 bindings and the Mac profile's name.
        QVERIFY(m_xml.copyProfileWithIndex(layers[0], 4, mac, "2"));
        QStringList codes;
        m_xml.readBoundKeyCodes(layers[0], "4", &codes);
        QCOMPARE(codes.size(), 132);
        xmlIndexList list;
        m_xml.readProfileList(layers[0], &list);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.last().second, QStringLiteral("Profile_Mac"));

        // Export on-board profile 2: default layer as 2, FN1 layer as 3.
        const QByteArray exported = QFile::encodeName(m_dir.filePath(QStringLiteral("export.xml")));
        VERIFY_WRITE(m_xml.createXmlFile(exported));
        // The last argument sets the number the exported profile gets: false keeps 2, and true
        // writes the FN1 layer's profile 2 as 3.
        QVERIFY(m_xml.exportProfile(layers[0], exported, "2", false));
        QVERIFY(m_xml.exportProfile(layers[1], exported, "2", true));
        list.clear();
        m_xml.readProfileList(exported, &list);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].first, QStringLiteral("2"));
        QCOMPARE(list[1].first, QStringLiteral("3"));
        // Exporting leaves the source layer file as it was: it still has 2 and has gained no 3.
        QVERIFY(m_xml.findElementByValue(layers[1], "2"));
        QVERIFY(!m_xml.findElementByValue(layers[1], "3"));

        // Import into layer files holding 1 and 2: both layers become number 3.
        QByteArray targets[2];
        for (QByteArray &target : targets) {
            target = QFile::encodeName(m_dir.filePath(QStringLiteral("target%1.xml").arg(++m_counter)));
            VERIFY_WRITE(m_xml.createXmlFile(target));
            VERIFY_WRITE(m_xml.addProfile(target, "1", "a", "", "", 0));
            VERIFY_WRITE(m_xml.addProfile(target, "2", "b", "", "", 0));
        }
        // Each import takes one exported profile by its number; in targets already holding 1 and
        // 2, each arrives as 3 whichever number it had in the export.
        QVERIFY(m_xml.importProfile(targets[0], exported, "2"));
        QVERIFY(m_xml.importProfile(targets[1], exported, "3"));
        for (const QByteArray &target : targets) {
            list.clear();
            m_xml.readProfileList(target, &list);
            QCOMPARE(list.last().first, QStringLiteral("3"));
        }
    }

    // The generated files are printed exactly as the store prints: saving one
    // unchanged gives the same bytes.
    void printedAsTheStorePrints_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files{"hidList.xml", "hidListSupport.xml", "customLightDefaultConfig.xml",
                                "customLightDefaultConfig_34.xml", "onboardDeviceConfig/KBD70_DefMac.xml",
                                "onboardDeviceConfig/KBD61_DefQWERTY.xml"};
        for (const QString &f : files)
            QTest::newRow(qPrintable(f)) << f;
    }
    void printedAsTheStorePrints()
    {
        QFETCH(QString, file);
        const QByteArray path = copyOf(QString::fromLatin1(kConfigDir) + file);
        // Read from the disk path, so these are the bytes of the writable copy, not of the
        // resource.
        const QByteArray before = readAll(QFile::decodeName(path));
        QVERIFY(!before.isEmpty());
        VERIFY_WRITE(m_xml.renameElement(path, "no such index", "x")); // saves the document unchanged
        // Any byte the store would print differently from the shipped file, in layout, attribute
        // order or header, makes this comparison fail.
        QCOMPARE(readAll(QFile::decodeName(path)), before);
    }
};

QTEST_GUILESS_MAIN(tst_xmlDataFiles)
#include "tst_xmlDataFiles.moc"

// Marked paths for hidraw nodes: report descriptors, interface numbers and
// ids in the path text, and the node opened for a path.

#include "platform/hidPathLayer.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray bytes(std::initializer_list<int> list)
{
    // Each int is cut to one char, so the lists below can be written as plain numbers.
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}

// A report descriptor that is expected to give one top-level collection and no report id.
const QByteArray kKeyboard = bytes({0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29, 0xE7,
                                    0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0xC0});
// A report descriptor that is expected to give two top-level collections with report ids 3 and 6.
const QByteArray kConsumerAndVendor6 = bytes({0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x03, 0x81, 0x00, 0xC0,
                                              0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x06, 0x09, 0x01,
                                              0xA1, 0x02, 0x81, 0x02, 0xC0, 0xC0});
// A report descriptor that is expected to give one top-level collection with report id 1.
const QByteArray kVendor1 = bytes({0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x01, 0x95, 0x3F, 0x81, 0x02, 0xC0});
} // namespace

class tst_hidPathLayer : public QObject
{
    Q_OBJECT
private slots:
    // Test mode redirects QStandardPaths to test locations for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void descriptors_data();
    void descriptors();
    void decoratePath_data();
    void decoratePath();
    void nodeFromPath_data();
    void nodeFromPath();
    void hidId_data();
    void hidId();
    void descriptorFromSysfs();
};

void tst_hidPathLayer::descriptors_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<int>("collections");
    QTest::addColumn<QList<int>>("reportIds");
    QTest::newRow("boot keyboard") << kKeyboard << 1 << QList<int>{};
    QTest::newRow("consumer and vendor") << kConsumerAndVendor6 << 2 << QList<int>{3, 6};
    QTest::newRow("vendor id 1") << kVendor1 << 1 << QList<int>{1};
    QTest::newRow("empty") << QByteArray() << 0 << QList<int>{};
    // The first eight bytes still count the collection, but the item they cut short yields no id.
    QTest::newRow("cut inside an item") << kVendor1.left(8) << 1 << QList<int>{};
    QTest::newRow("long item skipped") << bytes({0xFE, 0x02, 0x10, 0xAA, 0xBB, 0xA1, 0x01, 0x85, 0x06, 0xC0}) << 1
                                       << QList<int>{6};
    // An id seen before any collection is not recorded, while the collection after it is still
    // counted.
    QTest::newRow("report id outside a collection") << bytes({0x85, 0x06, 0xA1, 0x01, 0xC0}) << 1 << QList<int>{};
    // Ends with no open collection are passed over. The collection after them, though unclosed,
    // and its id 2 still count.
    QTest::newRow("unbalanced end") << bytes({0xC0, 0xC0, 0xA1, 0x01, 0x85, 0x02}) << 1 << QList<int>{2};
}

void tst_hidPathLayer::descriptors()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(int, collections);
    QFETCH(QList<int>, reportIds);
    const hidPathLayer::descriptorSummary s = hidPathLayer::parseReportDescriptor(descriptor);
    QCOMPARE(s.topLevelCollections, collections);
    // The ids are copied in the container's own iteration order, so they must come out in the
    // order listed.
    QCOMPARE(QList<int>(s.reportIds.begin(), s.reportIds.end()), reportIds);
}

void tst_hidPathLayer::decoratePath_data()
{
    QTest::addColumn<int>("interfaceNumber");
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<QString>("path");
    // Vendor and product are printed as four lower-case hex digits, and the interface as two
    // digits after mi_.
    QTest::newRow("interface 2") << 2 << kVendor1 << "/dev/hidraw3#vid_0416&pid_b23c&mi_02";
    // With two top-level collections the path gains col and the id 06; a single collection adds
    // nothing.
    QTest::newRow("collection with id 6") << 1 << kConsumerAndVendor6 << "/dev/hidraw3#vid_0416&pid_b23c&mi_01&col06";
    QTest::newRow("plain interface") << 0 << kKeyboard << "/dev/hidraw3#vid_0416&pid_b23c&mi_00";
    // An interface of -1 leaves out the mi_ part.
    QTest::newRow("not USB, no descriptor") << -1 << QByteArray() << "/dev/hidraw3#vid_0416&pid_b23c";
}

void tst_hidPathLayer::decoratePath()
{
    QFETCH(int, interfaceNumber);
    QFETCH(QByteArray, descriptor);
    QFETCH(QString, path);
    const QString got = hidPathLayer::decoratePath(QStringLiteral("/dev/hidraw3"), 0x0416, 0xB23C, interfaceNumber, descriptor);
    QCOMPARE(got, path);
    // The node must come back unchanged from every marked path built here.
    QCOMPARE(hidPathLayer::nodeFromPath(got), QStringLiteral("/dev/hidraw3"));
}

void tst_hidPathLayer::nodeFromPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("node");
    QTest::newRow("marked") << "/dev/hidraw12#vid_0c45&pid_a21c&mi_01&col06" << "/dev/hidraw12";
    QTest::newRow("plain") << "/dev/hidraw0" << "/dev/hidraw0";
    QTest::newRow("empty") << "" << "";
}

void tst_hidPathLayer::nodeFromPath()
{
    QFETCH(QString, path);
    QFETCH(QString, node);
    QCOMPARE(hidPathLayer::nodeFromPath(path), node);
    // openPathBytes gives the node as Latin-1 bytes, so the marks are never part of what is
    // opened.
    QCOMPARE(hidPathLayer::openPathBytes(path), node.toLatin1());
}

void tst_hidPathLayer::hidId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("vid");
    QTest::addColumn<int>("pid");
    // The text is bus, vendor and product as colon-separated hex. Vendor and product must fit 16
    // bits, so 00010416 is refused.
    QTest::newRow("usb") << "0003:00000416:0000B23C" << true << 0x0416 << 0xB23C;
    QTest::newRow("too few fields") << "0003:00000416" << false << 0 << 0;
    QTest::newRow("not hex") << "0003:zz:0000B23C" << false << 0 << 0;
    QTest::newRow("too large") << "0003:00010416:0000B23C" << false << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0;
}

void tst_hidPathLayer::hidId()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, vid);
    QFETCH(int, pid);
    // Both start at 0, and the failing rows expect 0 back.
    unsigned short v = 0, p = 0;
    QCOMPARE(hidPathLayer::parseHidId(text, &v, &p), ok);
    QCOMPARE(int(v), vid);
    QCOMPARE(int(p), pid);
}

void tst_hidPathLayer::descriptorFromSysfs()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // A sysfs-shaped tree under a temporary root. The descriptor for /dev/hidraw5 is read from
    // class/hidraw/hidraw5/device/report_descriptor.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("class/hidraw/hidraw5/device")));
    QFile f(root.path() + QStringLiteral("/class/hidraw/hidraw5/device/report_descriptor"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(kConsumerAndVendor6);
    f.close();
    const QString old = hidPathLayer::sysfsRoot();
    hidPathLayer::setSysfsRoot(root.path());
    QCOMPARE(hidPathLayer::reportDescriptor(QStringLiteral("/dev/hidraw5")), kConsumerAndVendor6);
    // There is no file for hidraw6, and /etc/passwd and the path with ".." both yield nothing
    // rather than reading some other file.
    QCOMPARE(hidPathLayer::reportDescriptor(QStringLiteral("/dev/hidraw6")), QByteArray());
    QCOMPARE(hidPathLayer::reportDescriptor(QStringLiteral("/etc/passwd")), QByteArray());
    QCOMPARE(hidPathLayer::reportDescriptor(QStringLiteral("/dev/hidraw5/../../x")), QByteArray());
    // Restores the earlier root so that later tests see it.
    hidPathLayer::setSysfsRoot(old);
}

QTEST_GUILESS_MAIN(tst_hidPathLayer)
#include "tst_hidPathLayer.moc"

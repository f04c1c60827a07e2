// Where a hidraw node sits on the USB tree, read from a fake sysfs tree laid
// out as the kernel lays it out (relative links from class/hidraw into
// devices/), and how two locations compare.

#include "platform/usbPortLocation.h"

#include <QtTest>

// Every test reads the same sysfs tree, which initTestCase builds once in m_root. Each call to
// usbPortLocator::fromSysfs gets m_root.path() as the place to look instead of /sys.
class tst_usbPortLocation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fromSysfs_data();
    void fromSysfs();
    void twoKeyboardsOfOneModelAreToldApart();

private:
    // A USB HID interface: devices/.../<chain>/<chain>:1.<iface>/0003:VID:PID.000N/hidraw/<node>,
    // and class/hidraw/<node> linking to it.
    void addUsbNode(const QString &node, const QString &parentOfChain, const QString &chain, int iface,
                    const QString &vid, const QString &pid, bool interfaceFile = true);
    // The node sits under devices/virtual with no USB device directory above its HID directory, so
    // there is no idVendor or idProduct to find.
    void addNonUsbNode(const QString &node);
    // QFile::link does not create the link's directory, so it is made first. The target is stored
    // as given, so a relative target resolves from the link's own directory.
    void link(const QString &target, const QString &at);
    // A failed QVERIFY in a helper returns from the helper only. The failure is still recorded
    // against the running test function.
    void write(const QString &file, const QByteArray &text);

    QTemporaryDir m_root;
    // This gives each HID directory its own suffix. It is incremented before use, so the first is
    // .0001.
    int m_hidCount = 0;
};

void tst_usbPortLocation::write(const QString &file, const QByteArray &text)
{
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void tst_usbPortLocation::link(const QString &target, const QString &at)
{
    QVERIFY(QDir().mkpath(QFileInfo(at).path()));
    QVERIFY2(QFile::link(target, at), qPrintable(at));
}

void tst_usbPortLocation::addUsbNode(const QString &node, const QString &parentOfChain, const QString &chain,
                                     int iface, const QString &vid, const QString &pid, bool interfaceFile)
{
    // For hidraw2 this is devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2.3. parentOfChain must end
    // in '/'.
    const QString usbDevice = QStringLiteral("devices/pci0000:00/0000:00:14.0/") + parentOfChain + chain;
    write(m_root.filePath(usbDevice + QStringLiteral("/idVendor")), vid.toLatin1() + "\n");
    write(m_root.filePath(usbDevice + QStringLiteral("/idProduct")), pid.toLatin1() + "\n");
    // Example: 1-2.3/1-2.3:1.2 for interface 2.
    const QString usbInterface = usbDevice + QLatin1Char('/') + chain + QStringLiteral(":1.%1").arg(iface);
    // The number is written as two hex digits, so iface 2 gives "02\n". Without this file, the row
    // for hidraw11 expects the number to come from the ":1.1" at the end of the directory name.
    if (interfaceFile)
        write(m_root.filePath(usbInterface + QStringLiteral("/bInterfaceNumber")),
              QByteArray::number(iface, 16).rightJustified(2, '0') + "\n");
    // Example: the second node added gets 0003:3151:4002.0002.
    const QString hid = QStringLiteral("0003:%1:%2.%3").arg(vid.toUpper(), pid.toUpper())
                            .arg(++m_hidCount, 4, 16, QLatin1Char('0'));
    // Example: ...:1.2/0003:3151:4002.0002/hidraw/hidraw2.
    const QString hidraw = usbInterface + QLatin1Char('/') + hid + QStringLiteral("/hidraw/") + node;
    QVERIFY(QDir().mkpath(m_root.filePath(hidraw)));
    // As the kernel links them: both relative.
    link(QStringLiteral("../../../") + hid, m_root.filePath(hidraw + QStringLiteral("/device")));
    // From class/hidraw, two levels up is the root, so the link resolves to the node's directory
    // under devices/.
    link(QStringLiteral("../../") + hidraw, m_root.filePath(QStringLiteral("class/hidraw/") + node));
}

void tst_usbPortLocation::addNonUsbNode(const QString &node)
{
    const QString hidraw = QStringLiteral("devices/virtual/misc/uhid/0003:3151:4002.00FF/hidraw/") + node;
    QVERIFY(QDir().mkpath(m_root.filePath(hidraw)));
    // Resolves to the uhid HID directory, which has no USB interface or device directories above
    // it.
    link(QStringLiteral("../../../0003:3151:4002.00FF"), m_root.filePath(hidraw + QStringLiteral("/device")));
    link(QStringLiteral("../../") + hidraw, m_root.filePath(QStringLiteral("class/hidraw/") + node));
}

void tst_usbPortLocation::initTestCase()
{
    QVERIFY(m_root.isValid());
    // A keyboard behind a hub (bus 1, root port 2, hub port 3), its three
    // interfaces; another of the same model behind the same hub's port 4; one
    // in a root port of bus 3 without bInterfaceNumber files; a uhid device.
    addUsbNode(QStringLiteral("hidraw0"), QStringLiteral("usb1/1-2/"), QStringLiteral("1-2.3"), 0,
               QStringLiteral("3151"), QStringLiteral("4002"));
    // Same chain as hidraw0 and differs only in interface. twoKeyboardsOfOneModelAreToldApart
    // needs both.
    addUsbNode(QStringLiteral("hidraw2"), QStringLiteral("usb1/1-2/"), QStringLiteral("1-2.3"), 2,
               QStringLiteral("3151"), QStringLiteral("4002"));
    // Same ids as hidraw2 but another chain, 1-2.4: the same model on another hub port.
    addUsbNode(QStringLiteral("hidraw5"), QStringLiteral("usb1/1-2/"), QStringLiteral("1-2.4"), 2,
               QStringLiteral("3151"), QStringLiteral("4002"));
    addUsbNode(QStringLiteral("hidraw11"), QStringLiteral("usb3/"), QStringLiteral("3-1"), 1,
               QStringLiteral("0416"), QStringLiteral("c345"), false);
    addNonUsbNode(QStringLiteral("hidraw7"));
    // Something named like a node outside class/hidraw.
    write(m_root.filePath(QStringLiteral("class/other/device")), "x");
}

void tst_usbPortLocation::fromSysfs_data()
{
    // An empty chain stands for "no location". Failing rows also expect interface -1 and ids 0.
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("chain");
    QTest::addColumn<int>("iface");
    QTest::addColumn<int>("vid");
    QTest::addColumn<int>("pid");

    QTest::newRow("behind a hub, interface 2") << "/dev/hidraw2" << "1-2.3" << 2 << 0x3151 << 0x4002;
    QTest::newRow("same device, interface 0") << "/dev/hidraw0" << "1-2.3" << 0 << 0x3151 << 0x4002;
    // A name without /dev/ is accepted as well.
    QTest::newRow("bare node name") << "hidraw5" << "1-2.4" << 2 << 0x3151 << 0x4002;
    QTest::newRow("root port, interface from the name") << "/dev/hidraw11" << "3-1" << 1 << 0x0416 << 0xc345;
    QTest::newRow("not on USB") << "/dev/hidraw7" << "" << -1 << 0 << 0;
    // No class/hidraw entry exists for this node.
    QTest::newRow("node that is not there") << "/dev/hidraw9" << "" << -1 << 0 << 0;
    // class/other/device does exist, but a name that reaches it through ".." must still give no
    // location.
    QTest::newRow("not a hidraw name") << "/dev/../class/other" << "" << -1 << 0 << 0;
    QTest::newRow("empty") << "" << "" << -1 << 0 << 0;
}

void tst_usbPortLocation::fromSysfs()
{
    QFETCH(QString, node);
    QFETCH(QString, chain);
    QFETCH(int, iface);
    QFETCH(int, vid);
    QFETCH(int, pid);
    const usbPortLocation l = usbPortLocator::fromSysfs(node, m_root.path());
    QCOMPARE(l.portChain, chain);
    // isValid must agree with whether the chain is empty.
    QCOMPARE(l.isValid(), !chain.isEmpty());
    QCOMPARE(l.interfaceNumber, iface);
    // The ids are cast to int to compare with the int columns.
    QCOMPARE(int(l.vid), vid);
    QCOMPARE(int(l.pid), pid);
}

void tst_usbPortLocation::twoKeyboardsOfOneModelAreToldApart()
{
    const usbPortLocation a = usbPortLocator::fromSysfs(QStringLiteral("hidraw2"), m_root.path());
    // The /dev/ form and the bare name must give the same location.
    const usbPortLocation aAgain = usbPortLocator::fromSysfs(QStringLiteral("/dev/hidraw2"), m_root.path());
    const usbPortLocation aOtherInterface = usbPortLocator::fromSysfs(QStringLiteral("hidraw0"), m_root.path());
    const usbPortLocation b = usbPortLocator::fromSysfs(QStringLiteral("hidraw5"), m_root.path());
    QVERIFY(a.sameDeviceAs(aAgain));
    QVERIFY(!a.sameDeviceAs(b));               // same model, other socket
    QVERIFY(!a.sameDeviceAs(aOtherInterface)); // same socket, other interface
    QVERIFY(!usbPortLocation().sameDeviceAs(usbPortLocation()));   // unknown is never the same
    // Only pid changes in the copy, so the ids alone must make sameDeviceAs false.
    usbPortLocation otherIds = a;
    otherIds.pid = 0x4003;
    QVERIFY(!a.sameDeviceAs(otherIds));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_usbPortLocation)
#include "tst_usbPortLocation.moc"

// Damaged files of the user, one table over every kind the program keeps:
// the device's profile file (garbage, cut short, 0 bytes, a folder in its
// place), the macro file, the preferences and the on-board files. Each is
// moved aside under a dated name with its bytes, the log says so once, the
// user is told once in the toast of the page that uses it, and the program
// goes on with the defaults: the keyboard still gets its default lights.

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "core/damagedFiles.h"
#include "emu/hidEmulator.h"
#include "tests/common/testMainWindow.h"
#include "core/xmlInterface.h"

#include <QPushButton>
#include <QtTest>

namespace {

const char *const kSerial = "ZLVDAMAGED0123456789ABCDEFGHIJKL";

// A profile file as the program writes it, to cut short.
QByteArray soundProfile()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("p.xml")));
    xmlInterface store;
    bool written = store.createXmlFile(path.constData());
    written = store.addProfile(path.constData(), "1", "Mine", "", "", 0) && written;
    written = store.addProfile(path.constData(), "2", "Other", "", "", 0) && written;
    if (!written)
        QTest::qFail("the profile was not written", __FILE__, __LINE__);
    QFile f(QFile::decodeName(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class tst_DamagedFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void keptAsideToldOnceDefaultsUsed_data();
    void keptAsideToldOnceDefaultsUsed();

private:
    QString userConfig() const { return DDataManager::getInstance()->getUserConfigPath(); }
    QString deviceFolder() const { return userConfig() + QStringLiteral("/KBD70/") + QLatin1String(kSerial); }
    void startWindow();
    QString logText() const;

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_id = -1;
};

void tst_DamagedFiles::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    DDataManager::getInstance();
}

void tst_DamagedFiles::cleanupTestCase()
{
    QCOMPARE(hidemu::misuseCount(), 0);
}

void tst_DamagedFiles::cleanup()
{
    delete m_window;
    m_window = nullptr;
    hidemu::unplugAll();
    QDir(userConfig()).removeRecursively();
    QDir().mkpath(userConfig());
    DamagedFiles::takePending();
}

void tst_DamagedFiles::startWindow()
{
    m_id = hidemu::plug("KBD70");
    QVERIFY(m_id > 0);
    QVERIFY(hidemu::setSerialNumber(m_id, kSerial));
    testMainWindow::show(&m_window);
    if (QTest::currentTestFailed())
        return;
    DDevicePage *page = m_window->devicePage();
    QTRY_VERIFY(page->shownModel()->hidInterface() && page->shownModel()->hidInterface()->isHidOpen());
    QTRY_VERIFY(!page->shownModel()->profileFilePath().isEmpty());
    // The device page, where its files' toasts are shown.
    m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Device"))->click();
    QTRY_VERIFY(page->isVisible());
}

QString tst_DamagedFiles::logText() const
{
    QFile f(DDataManager::getInstance()->getLogFilePath());
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

void tst_DamagedFiles::keptAsideToldOnceDefaultsUsed_data()
{
    QTest::addColumn<QString>("file");        // below UserConfig; %1 is the device's folder
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder");         // a folder holding the content stands there
    QTest::addColumn<bool>("devicePage");     // told by the device page (else by the window)

    const QByteArray profile = soundProfile();
    const QByteArray garbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR not a profile at all <<<", 38);
    QTest::newRow("profile: garbage") << "%1/zelvikProFile.xml" << garbage << false << true;
    QTest::newRow("profile: cut in an element") << "%1/zelvikProFile.xml" << profile.left(profile.size() / 2) << false << true;
    QTest::newRow("profile: cut before the root's end")
        << "%1/zelvikProFile.xml" << profile.left(profile.lastIndexOf("</Parameters>")) << false << true;
    QTest::newRow("profile: 0 bytes") << "%1/zelvikProFile.xml" << QByteArray() << false << true;
    QTest::newRow("profile: only the declaration")
        << "%1/zelvikProFile.xml" << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n") << false << true;
    QTest::newRow("profile: a folder in its place") << "%1/zelvikProFile.xml" << QByteArray("kept") << true << true;
    QTest::newRow("macro file: garbage") << "zelvikMacro.xml" << garbage << false << false;
    QTest::newRow("macro file: 0 bytes") << "zelvikMacro.xml" << QByteArray() << false << false;
    QTest::newRow("preferences: binary") << "ZelvikConfig.ini" << garbage << false << false;
    QTest::newRow("preferences: not UTF-8") << "ZelvikConfig.ini" << QByteArray("[Theme]\nselectThemeIndex=\xff\xfe\n") << false
                                            << false;
    QTest::newRow("on-board list: garbage") << "%1/zelvikOnboardProFile.xml" << garbage << false << true;
    QTest::newRow("on-board layer: cut short") << "%1/OnboardDefaultProFile.xml" << profile.left(100) << false << true;
    QTest::newRow("on-board FN1 layer: 0 bytes") << "%1/OnboardFN1ProFile.xml" << QByteArray() << false << true;
}

void tst_DamagedFiles::keptAsideToldOnceDefaultsUsed()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    QFETCH(bool, devicePage);
    const QString path = userConfig() + QLatin1Char('/') + file.arg(QStringLiteral("KBD70/") + QLatin1String(kSerial));
    const QFileInfo info(path);
    QVERIFY(QDir().mkpath(info.path()));
    if (folder) {
        QVERIFY(QDir().mkpath(path));
        QFile inside(path + QStringLiteral("/inside.txt"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.write(content);
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), qint64(content.size()));
    }

    // The log is kept across rows, and the dated name of an earlier row
    // may be this row's when both run within one second: only this row's
    // lines count.
    const int logBefore = logText().size();
    const bool preferences = info.suffix() == QLatin1String("ini");
    if (preferences) {
        // As at start: the data manager's check, which logs through it.
        DDataManager startUp;
    }
    DamagedFiles::attachLog(DDataManager::getInstance(),
                            [](const QString &line) { DDataManager::getInstance()->writeLog(lcCore(), line); });
    startWindow();

    // Kept aside under a dated name, whole.
    const QString pattern = preferences ? info.fileName() + QStringLiteral(".corrupt-*")
                                        : info.completeBaseName() + QStringLiteral("-unreadable-*.") + info.suffix();
    const QFileInfoList aside = QDir(info.path()).entryInfoList({pattern}, QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(aside.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("\\d{8}-\\d{6}")).match(aside.first().fileName()).hasMatch());
    if (folder) {
        QFile inside(aside.first().filePath() + QStringLiteral("/inside.txt"));
        QVERIFY(inside.open(QIODevice::ReadOnly));
        QCOMPARE(inside.readAll(), content);
    } else {
        QFile kept(aside.first().filePath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
    }

    // Logged once, with both paths.
    const QString line = QStringLiteral("Damaged file %1 could not be read; it was kept as %2 and defaults are used")
                             .arg(path, aside.first().filePath());
    QTRY_COMPARE(logText().mid(logBefore).count(line), 1);

    // Told once, in the toast of the page that uses the file.
    const QString told = QStringLiteral("%1 was damaged and has been kept as %2; defaults are used")
                             .arg(info.fileName(), aside.first().fileName());
    if (devicePage)
        QTRY_COMPARE(m_window->devicePage()->lastNoticeText(), told);
    else
        QTRY_COMPARE(m_window->toldNotices(), QStringList{told});

    // The defaults: a sound file where one is kept, and the keyboard gets
    // the default profile's lights.
    xmlInterface store;
    const QByteArray profile = QFile::encodeName(deviceFolder() + QStringLiteral("/zelvikProFile.xml"));
    QCOMPARE(store.fileStatus(profile.constData()), xmlInterface::FileOk);
    QTRY_VERIFY(hidemu::lightSettings(m_id).keyReports > 0);
    const hidLightModeFields keys = hidemu::lightSettings(m_id).keys;
    QCOMPARE(keys.type, 2);
    QCOMPARE(keys.red, 255);
    QCOMPARE(keys.openOrClose, 0);
    if (info.fileName() == QLatin1String("zelvikMacro.xml"))
        QCOMPARE(store.fileStatus(QFile::encodeName(path).constData()), xmlInterface::FileOk);
    if (preferences) {
        QSettings prefs(path, QSettings::IniFormat);
        QCOMPARE(prefs.status(), QSettings::NoError);
        QVERIFY(prefs.contains(QStringLiteral("AutoStart/isAutoStart")));
    }

    // A second start finds nothing damaged: nothing more is logged or told.
    const int damagedLines = logText().count(QStringLiteral("Damaged file "));
    delete m_window;
    m_window = nullptr;
    hidemu::unplugAll();
    startWindow();
    // Loaded as the first start was when it told: the devices settled, the
    // keyboard's lights sent from its profile, and what that queued done.
    QTRY_VERIFY(m_window->devicesSettled());
    QTRY_VERIFY(hidemu::lightSettings(m_id).keyReports > 0);
    QVERIFY(emuFixture::handedCommandsWritten(m_window->devicePage()->shownModel()->hidInterface()));
    QCOMPARE(logText().count(QStringLiteral("Damaged file ")), damagedLines);
    QCOMPARE(QDir(info.path()).entryInfoList({pattern}, QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    QVERIFY(m_window->toldNotices().isEmpty());
    QVERIFY(!m_window->devicePage()->lastNoticeText().contains(QStringLiteral("was damaged")));
}

QTEST_MAIN(tst_DamagedFiles)
#include "emu_tst_damagedFiles.moc"

// The device page's profile file against emulated devices, page alone: the
// defaults by model name and by key count (models that ship no layout come
// from a test model table and are never shipped), an unreadable file kept
// aside, a root index naming no profile, names that cannot be folders, and a
// folder that cannot be made.

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "device/deviceLinkReadiness.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "emu/hidEmulator.h"
#include "ui_onboardArea.h"
#include "ui/mainwidget/devicePage/onboardArea.h"
#include "tests/common/devicePageAreas.h"
#include <QCheckBox>
#include "ui_deviceListArea.h"
#include "ui_profileArea.h"
#include "core/xmlInterface.h"
#include "tests/device/emuDeviceFixture.h"
#include "tests/common/fileSizeLimit.h"

#include <QtTest>

#include <functional>

namespace {
const char *const kSerial = "ZLVTEST0123456789ABCDEFGHIJKLMNO";
} // namespace

class tst_DevicePageFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void sideDefaultByModel_data();
    void sideDefaultByModel();
    void customDefaultsByKeyCount_data();
    void customDefaultsByKeyCount();
    void unreadableFileKeptAside();
    void rootIndexNamingNoProfile();
    void unsafeModelNameIsListedNotLoaded();
    void folderThatCannotBeMade();
    void mouseAddGetsTheMouseDefaults();
    void modeSwitchByModel_data();
    void modeSwitchByModel();
    void existingFileShownUnwritten_data();
    void existingFileShownUnwritten();

private:
    // Plugs an emulated device of `model` and shows it on a new page.
    void showDevice(const QString &model, int keyCount = 0,
                    const std::function<void(const QByteArray &file)> &before = {});
    QByteArray profileFile(const QString &model) const;
    QByteArray copyOf(const QString &name);
    // The page closed and the device unplugged; the files stay.
    void closeDevice();

    QTemporaryDir m_home;
    xmlInterface m_xml;
    DDevicePage *m_page = nullptr;
    int m_id = -1;
    QString m_model;
};

void tst_DevicePageFiles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    DDataManager::getInstance();
    QDir().mkpath(DDataManager::getInstance()->getUserConfigPath());
    // The test model table: keyboards named by rule, never shipped.
    hidemu::ModelInfo base;
    QVERIFY(hidemu::modelInfo("KBD70", &base));
    for (const char *name : {"KBD74", "KBD79", "KBD05", "KBD28"}) {
        hidemu::ModelInfo m = base;
        m.name = name;
        hidemu::addModel(m);
    }
}

void tst_DevicePageFiles::closeDevice()
{
    delete m_page;
    m_page = nullptr;
    hidemu::unplugAll();
    m_xml.clearCache();
}

void tst_DevicePageFiles::cleanup()
{
    closeDevice();
    // Every case starts without profile files.
    QDir config(DDataManager::getInstance()->getUserConfigPath());
    for (const QString &name : config.entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot))
        QFileInfo(config.filePath(name)).isDir() ? QDir(config.filePath(name)).removeRecursively()
                                                 : QFile::remove(config.filePath(name));
    m_xml.clearCache();
}

void tst_DevicePageFiles::showDevice(const QString &model, int keyCount,
                                     const std::function<void(const QByteArray &file)> &before)
{
    m_model = model;
    DDataManager *data = DDataManager::getInstance();
    QMap<QString, int> keys = data->getKeyNumMap();
    keys.insert(model, keyCount);
    data->setKeyNumMap(keys);
    m_id = hidemu::plug(model.toStdString());
    QVERIFY(m_id > 0);
    // A known serial, so that the file can be prepared before the page looks.
    QVERIFY(hidemu::setSerialNumber(m_id, kSerial));
    if (before)
        before(profileFile(model));
    hidemu::ModelInfo m;
    hidemu::modelInfo(model.toStdString(), &m);
    hidStructInfo info;
    info.vid = m.vid;
    info.pid = m.pid;
    qstrncpy(info.hidPath, QFile::encodeName(emuFixture::commandPath(m_id)).constData(), sizeof info.hidPath);
    qstrncpy(info.hidName, model.toUtf8().constData(), sizeof info.hidName);
    info.type = static_cast<deviceKind>(m.kind);
    m_page = new DDevicePage;
    m_page->setMacroFile(QFile::encodeName(m_home.filePath(QStringLiteral("macro.xml"))).constData(), &m_xml);
    QVERIFY(m_page->devices()->updateHidDeviceList({info}));
    // Loaded (where it may be) once it has answered: its answers may come
    // after the readiness stopped waiting for them, and the page loads it then.
    const QString path = emuFixture::commandPath(m_id);
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->devices()->linkReadiness()->anyWaiting() && m_page->devices()->getDeviceLinkMap().value(path)
                                 && m_page->devices()->getDeviceLinkMap().value(path)->isDeviceInfoReady(),
                             10000);
}

void tst_DevicePageFiles::mouseAddGetsTheMouseDefaults()
{
    showDevice(QStringLiteral("MSE01"));
    const QByteArray file = profileFile(QStringLiteral("MSE01"));
    QCOMPARE(m_page->shownModel()->profileFilePath(), file);
    areaForm<profileArea>(m_page)->pushButton_Add->click();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Add profile successful"));
    for (const char *key : {"1", "2"}) {
        QList<dpiItemInfo> levels;
        m_xml.readDpiItems(file.constData(), key, &levels);
        QCOMPARE(levels.size(), 6);
        QCOMPARE(m_xml.readDpiUsingIndex(file.constData(), key), 3);
        for (int zone = 0; zone < 3; ++zone)
            QVERIFY(m_xml.hasLightItem(file.constData(), key, zone, 2));
        // No keyboard custom lights on a mouse.
        QList<customLightInfo> sets;
        m_xml.readCustomLightList(file.constData(), key, &sets);
        QVERIFY(sets.isEmpty());
    }
}

QByteArray tst_DevicePageFiles::profileFile(const QString &model) const
{
    return QFile::encodeName(DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/') + model
                             + QLatin1Char('/') + QLatin1String(kSerial) + QStringLiteral("/zelvikProFile.xml"));
}

QByteArray tst_DevicePageFiles::copyOf(const QString &name)
{
    const QString target = m_home.filePath(name);
    QFile::remove(target);
    QFile::copy(QStringLiteral(":/images/configDir/") + name, target);
    return QFile::encodeName(target);
}

void tst_DevicePageFiles::sideDefaultByModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("sideType");
    QTest::newRow("KBD74") << "KBD74" << 1;
    QTest::newRow("KBD79") << "KBD79" << 1;
    QTest::newRow("KBD70") << "KBD70" << 2;
}

void tst_DevicePageFiles::sideDefaultByModel()
{
    QFETCH(QString, model);
    QFETCH(int, sideType);
    showDevice(model, 98);
    const QByteArray file = profileFile(model);
    QCOMPARE(m_page->shownModel()->profileFilePath(), file);
    // A new file, and a profile added later, agree: the side's item in use is
    // its one item, Breath on KBD74 and KBD79, Wave elsewhere.
    m_page->profiles()->on_pushButton_Add_clicked();
    for (const char *key : {"1", "2"}) {
        QCOMPARE(m_xml.readLightUsingIndex(file.constData(), key, 1), sideType);
        colorInfoData side;
        QVERIFY(m_xml.readLightItem(file.constData(), key, 1, sideType, &side));
        QCOMPARE(side.ledType, sideType);
        QCOMPARE(side.ledKeyboardOrSide, 1);
        QCOMPARE(side.ledBrightness, 3);
        QCOMPARE(m_xml.hasLightItem(file.constData(), key, 1, 3 - sideType), false);
        QCOMPARE(m_xml.readLightUsingIndex(file.constData(), key, 0), 2);
    }
}

void tst_DevicePageFiles::customDefaultsByKeyCount_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QString>("defaults");
    QTest::newRow("84") << 84 << "customLightDefaultConfig_84.xml";
    QTest::newRow("61") << 61 << "customLightDefaultConfig_61.xml";
    QTest::newRow("34") << 34 << "customLightDefaultConfig_34.xml";
    QTest::newRow("other") << 104 << "customLightDefaultConfig.xml";
}

void tst_DevicePageFiles::customDefaultsByKeyCount()
{
    QFETCH(int, keyCount);
    QFETCH(QString, defaults);
    showDevice(QStringLiteral("KBD74"), keyCount);
    const QByteArray file = profileFile(QStringLiteral("KBD74"));
    const QByteArray source = copyOf(defaults);
    for (const char *set : {"0", "1"}) {
        QList<customLightKeyInfo> expected, written;
        m_xml.readDefaultCustomLightItems(source.constData(), set, &expected);
        m_xml.readCustomLightItems(file.constData(), "1", set, &written);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(written.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(written.at(i).indexX, expected.at(i).indexX);
            QCOMPARE(written.at(i).indexY, expected.at(i).indexY);
            QCOMPARE(written.at(i).colorR, expected.at(i).colorR);
        }
    }
}

void tst_DevicePageFiles::unreadableFileKeptAside()
{
    const QByteArray garbage("<Parameters profileIndex=\"1\"><config index=\"1\" name=\"Mine\"");
    showDevice(QStringLiteral("KBD70"), 98, [&](const QByteArray &file) {
        QDir().mkpath(QFileInfo(QFile::decodeName(file)).path());
        QFile f(QFile::decodeName(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    });
    const QByteArray file = profileFile(QStringLiteral("KBD70"));
    // A new file with the defaults, the old one kept aside whole, and the user told.
    QCOMPARE(m_xml.fileStatus(file.constData()), xmlInterface::FileOk);
    QCOMPARE(areaForm<deviceListArea>(m_page)->label_currentProfileName->text(), QStringLiteral("Profile1"));
    const QDir folder(QFileInfo(QFile::decodeName(file)).path());
    const QStringList aside = folder.entryList({QStringLiteral("zelvikProFile-unreadable-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    // Told when the page is shown.
    m_page->show();
    QCOMPARE(m_page->lastNoticeText(),
             QStringLiteral("zelvikProFile.xml was damaged and has been kept as %1; defaults are used").arg(aside.first()));
    QFile kept(folder.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), garbage);
}

void tst_DevicePageFiles::rootIndexNamingNoProfile()
{
    showDevice(QStringLiteral("KBD70"), 98, [&](const QByteArray &file) {
        QDir().mkpath(QFileInfo(QFile::decodeName(file)).path());
        QVERIFY(m_xml.createXmlFile(file.constData()));
        QVERIFY(m_xml.addProfile(file.constData(), "3", "Third", "", "", 0));
        QVERIFY(m_xml.addProfile(file.constData(), "5", "Fifth", "", "", 0));
        QVERIFY(m_xml.writeProfileIndex(file.constData(), 7));
    });
    QCOMPARE(m_page->shownModel()->currentProfileIndex(), 3);
    QCOMPARE(areaForm<deviceListArea>(m_page)->label_currentProfileName->text(), QStringLiteral("Third"));
    QCOMPARE(m_page->shownModel()->link()->currentProfileIndex(), 3);
    // The existing file is used as it is: nothing was added to it.
    xmlIndexList profiles;
    m_xml.readProfileList(profileFile(QStringLiteral("KBD70")).constData(), &profiles);
    QCOMPARE(profiles.size(), 2);
}

void tst_DevicePageFiles::unsafeModelNameIsListedNotLoaded()
{
    // A model name that would climb out of the user configuration folder.
    hidemu::ModelInfo m;
    QVERIFY(hidemu::modelInfo("KBD70", &m));
    m.name = "..";
    hidemu::addModel(m);
    showDevice(QStringLiteral(".."), 98);
    QCOMPARE(m_page->devices()->deviceItems().size(), 1);
    QVERIFY(m_page->shownModel()->profileFilePath().isEmpty());
    QVERIFY(m_page->shownModel()->hidInterface() == nullptr);
    QCOMPARE(m_page->lastNoticeText(),
             QStringLiteral("This device cannot be loaded: its name or serial number is not usable"));
    const QDir config(DDataManager::getInstance()->getUserConfigPath());
    QVERIFY(!QFileInfo::exists(config.filePath(QStringLiteral("../") + QLatin1String(kSerial))));
    QVERIFY(!QFileInfo::exists(config.filePath(QStringLiteral("zelvikProFile.xml"))));
}

void tst_DevicePageFiles::folderThatCannotBeMade()
{
    // A regular file where the model's folder should be (holds for root too).
    const QString modelFolder = DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/KBD79");
    {
        QFile f(modelFolder);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    showDevice(QStringLiteral("KBD79"), 98);
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The device's profile file could not be written"));
    QVERIFY(QFileInfo(modelFolder).isFile());
    // The page stands: the device is listed and shown.
    QCOMPARE(m_page->devices()->deviceItems().size(), 1);
    QFile::remove(modelFolder);
}

void tst_DevicePageFiles::modeSwitchByModel_data()
{
    // The layout says whether a model has the on-board mode (KBD05's comes
    // from the test layouts); application index 789 never offers it. What a
    // load shows and hides, from all shown and from all hidden: -1 left as it
    // was, 0 hidden, 1 shown.
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("appIndex");
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<int>("reset");
    QTest::addColumn<int>("modeButtons");
    QTest::newRow("KBD70: the mode buttons") << "KBD70" << 0 << true << 0 << 1;
    QTest::newRow("KBD70, index 789") << "KBD70" << 789 << false << -1 << -1;
    QTest::newRow("KBD05: the reset button") << "KBD05" << 0 << true << 1 << -1;
    QTest::newRow("KBD05, index 789") << "KBD05" << 789 << false << -1 << -1;
    QTest::newRow("KBD28: no on-board mode") << "KBD28" << 0 << false << -1 << -1;
}

void tst_DevicePageFiles::modeSwitchByModel()
{
    QFETCH(QString, model);
    QFETCH(int, appIndex);
    QFETCH(bool, wanted);
    QFETCH(int, reset);
    QFETCH(int, modeButtons);
    DDataManager *data = DDataManager::getInstance();
    const int before = data->getCurrentAppIndexNum();
    data->setCurrentAppIndexNum(appIndex);
    showDevice(model, 98);
    QVERIFY(m_page->shownModel()->hidInterface());
    for (bool shownBefore : {true, false}) {
        for (QWidget *w : {static_cast<QWidget *>(areaForm<onboardArea>(m_page)->toolButton_RestoreFactorySettings),
                           static_cast<QWidget *>(areaForm<onboardArea>(m_page)->pushButton_AppMode),
                           static_cast<QWidget *>(areaForm<onboardArea>(m_page)->pushButton_OnboardMode)})
            w->setVisible(shownBefore);
        m_page->onInitLoadHid(model, 2);
        QCOMPARE(m_page->isModeSwitchWanted(), wanted);
        QCOMPARE(!areaForm<onboardArea>(m_page)->toolButton_RestoreFactorySettings->isHidden(), reset < 0 ? shownBefore : reset == 1);
        QCOMPARE(!areaForm<onboardArea>(m_page)->pushButton_AppMode->isHidden(), modeButtons < 0 ? shownBefore : modeButtons == 1);
        QCOMPARE(!areaForm<onboardArea>(m_page)->pushButton_OnboardMode->isHidden(), modeButtons < 0 ? shownBefore : modeButtons == 1);
        // The switch is shown with the buttons it offers (none with AppIndexNum 789).
        QCOMPARE(!areaForm<onboardArea>(m_page)->frame_HidDeviceTypeChang->isHidden(), wanted);
    }
    data->setCurrentAppIndexNum(before);
}

void tst_DevicePageFiles::existingFileShownUnwritten_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keysEffect");   // the keys' (or the ring's) effect in use
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("synchronize");
    QTest::newRow("keyboard, Wave") << "KBD70" << 2 << 1 << 0;
    QTest::newRow("keyboard, Radar, synchronised") << "KBD70" << 4 << 7 << 1;
}

void tst_DevicePageFiles::existingFileShownUnwritten()
{
    QFETCH(QString, model);
    QFETCH(int, keysEffect);
    QFETCH(int, direction);
    QFETCH(int, synchronize);
    // A file the program made, with the effect in use stored with its own
    // direction and the synchronisation as the row has it.
    showDevice(model, 98);
    const QByteArray file = profileFile(model);
    const char *f = file.constData();
    if (!m_xml.hasLightItem(f, "1", 0, keysEffect))
        QVERIFY(m_xml.addLightItem(f, "1", 0, keysEffect, 2, 1, 0, 128, 255, 0, 0, 0, direction, 1, 0, 0));
    colorInfoData item;
    QVERIFY(m_xml.readLightItem(f, "1", 0, keysEffect, &item));
    item.ledDirection = direction;
    item.ledBrightness = 2;
    item.ledSpeed = 1;
    QVERIFY(m_xml.updateLightItem(f, "1", 0, keysEffect, item));
    QVERIFY(m_xml.writeLightUsingIndex(f, "1", 0, keysEffect));
    QVERIFY(m_xml.writeSynchronizeStatus(f, "1", synchronize));
    m_xml.flushWrites();
    closeDevice();
    // Laid out by hand (tabs): a save of the document would lay it out anew.
    QFile read(QFile::decodeName(file));
    QVERIFY(read.open(QIODevice::ReadOnly));
    const QByteArray mine = read.readAll().replace("    ", "\t");
    read.close();
    const auto writeMine = [&](const QByteArray &path) {
        QFile out(QFile::decodeName(path));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(mine), qint64(mine.size()));
    };

    // Shown, the device takes the stored lights and the file keeps its bytes.
    showDevice(model, 98, writeMine);
    QCOMPARE(m_page->shownModel()->profileFilePath(), file);
    QCOMPARE(pagePart<QCheckBox>(m_page, "checkBox_LightSynchronize")->isChecked(), synchronize == 1);
    QVERIFY(emuFixture::handedCommandsWritten(m_page->shownModel()->hidInterface()));
    if (model.startsWith(QLatin1String("KBD"))) {
        const hidemu::LightSettings sent = hidemu::lightSettings(m_id);
        QCOMPARE(sent.keys.type, keysEffect);
        QCOMPARE(sent.keys.direction, direction);
        QCOMPARE(sent.keys.speed, 1);
    }
    m_xml.flushWrites();
    QVERIFY(read.open(QIODevice::ReadOnly));
    QCOMPARE(read.readAll(), mine);
    read.close();
    closeDevice();

    // Shown while no file can grow: nothing to save, so nothing is told.
    QStringList told;
    {
        FileSizeLimit limit(1);
        QVERIFY(limit.ok());
        showDevice(model, 98);
        connect(m_page, &DDevicePage::sigNoticeShown, this, [&](const QString &text) { told << text; });
        QVERIFY(emuFixture::handedCommandsWritten(m_page->shownModel()->hidInterface()));
        m_xml.flushWrites();
        QCoreApplication::processEvents();
    }
    QCOMPARE(told, QStringList());
    QCOMPARE(m_page->lastNoticeText(), QString());
}

QTEST_MAIN(tst_DevicePageFiles)
#include "emu_tst_devicePageFiles.moc"

// 100 plug and unplug cycles, a keyboard staying plugged throughout, told to
// the page as the main window tells it (the new device list, then the arrival
// or removal) but without the window's settling delay: after each step the
// page holds one link and one list entry per present device, each present
// device one open handle, and the link of a device that went is freed. Run
// under AddressSanitizer and ThreadSanitizer as well (scripts/sanitize.sh).

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "ui_DDevicePage.h"
#include "tests/common/devicePageAreas.h"
#include "ui_deviceListArea.h"
#include "core/xmlInterface.h"

#include <QPointer>
#include <QtTest>

class tst_DevicePageCycles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void hundredPlugCycles();

private:
    struct plugged
    {
        int id;
        QString model;
        QString path;
    };
    plugged plug(const QString &model);
    // The new device list and the change in it, as the main window hands them over.
    void tell(bool inserted, const QString &path);
    // Every present device has its link, its entry and one open handle; nothing else.
    bool onlyPresentDevices(QString *why) const;

    QTemporaryDir m_home;
    xmlInterface m_xml;
    DDevicePage *m_page = nullptr;
    QList<plugged> m_present;
};

void tst_DevicePageCycles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    QDir().mkpath(DDataManager::getInstance()->getUserConfigPath());
    m_page = new DDevicePage;
    m_page->setMacroFile(QFile::encodeName(m_home.filePath(QStringLiteral("macro.xml"))).constData(), &m_xml);
    m_page->show();
}

void tst_DevicePageCycles::cleanupTestCase()
{
    hidemu::unplugAll();
    delete m_page;   // closes and frees the links left
    QCOMPARE(hidemu::misuseCount(), 0);
}

tst_DevicePageCycles::plugged tst_DevicePageCycles::plug(const QString &model)
{
    const int id = hidemu::plug(model.toStdString());
    return {id, model, emuFixture::commandPath(id)};
}

void tst_DevicePageCycles::tell(bool inserted, const QString &path)
{
    QList<hidStructInfo> list;
    for (const plugged &p : qAsConst(m_present)) {
        hidemu::ModelInfo m;
        hidemu::modelInfo(p.model.toStdString(), &m);
        hidStructInfo info;
        info.vid = m.vid;
        info.pid = m.pid;
        info.type = static_cast<deviceKind>(m.kind);
        qstrncpy(info.hidPath, QFile::encodeName(p.path).constData(), sizeof info.hidPath);
        qstrncpy(info.hidName, p.model.toUtf8().constData(), sizeof info.hidName);
        list.append(info);
    }
    if (!m_page->devices()->updateHidDeviceList(list))
        m_page->devices()->onHidDeviceInsertOrRemove(inserted, path);
}

bool tst_DevicePageCycles::onlyPresentDevices(QString *why) const
{
    const QMap<QString, DDeviceKeyboardLink *> links = m_page->devices()->getDeviceLinkMap();
    const int n = m_present.size();
    const int layoutEntries = areaForm<deviceListArea>(m_page)->horizontalLayout_24->count();
    if (links.size() != n || m_page->devices()->deviceItems().size() != n || layoutEntries != n + 1) {
        *why = QStringLiteral("%1 links, %2 entries, %3 layout items for %4 devices")
                   .arg(links.size()).arg(m_page->devices()->deviceItems().size()).arg(layoutEntries).arg(n);
        return false;
    }
    for (const plugged &p : m_present) {
        if (!links.contains(p.path) || hidemu::openHandleCount(p.id) != 1) {
            *why = QStringLiteral("%1: link %2, %3 open handles")
                       .arg(p.path).arg(links.contains(p.path)).arg(hidemu::openHandleCount(p.id));
            return false;
        }
    }
    return true;
}

void tst_DevicePageCycles::hundredPlugCycles()
{
    m_present.append(plug(QStringLiteral("KBD61")));
    tell(true, m_present.first().path);
    QString why;
    QVERIFY2(onlyPresentDevices(&why), qPrintable(why));
    const QString models[] = {QStringLiteral("KBD70"), QStringLiteral("MSE01")};
    for (int cycle = 0; cycle < 100; ++cycle) {
        m_present.append(plug(models[cycle % 2]));
        const plugged added = m_present.last();
        tell(true, added.path);
        QVERIFY2(QTest::qWaitFor([&]() { return onlyPresentDevices(&why); }, 5000),
                 qPrintable(QStringLiteral("cycle %1 plugged: %2").arg(cycle).arg(why)));
        QPointer<DDeviceKeyboardLink> link = m_page->devices()->getDeviceLinkMap().value(added.path);
        QVERIFY(hidemu::unplug(added.id));
        m_present.removeLast();
        tell(false, added.path);
        QTRY_VERIFY_WITH_TIMEOUT(link.isNull(), 5000);   // closed, then freed
        QVERIFY2(QTest::qWaitFor([&]() { return onlyPresentDevices(&why); }, 5000),
                 qPrintable(QStringLiteral("cycle %1 unplugged: %2").arg(cycle).arg(why)));
    }
    // The keyboard that stayed is shown, loaded.
    QCOMPARE(m_page->currentHidPath(), m_present.first().path);
    QVERIFY(m_page->shownModel()->hidInterface());
}

QTEST_MAIN(tst_DevicePageCycles)
#include "emu_tst_devicePageCycles.moc"

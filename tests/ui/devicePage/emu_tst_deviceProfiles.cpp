// The PC profile list of the device page on an emulated KBD70: rows in text
// order, selecting, deleting, resetting (0x14), exporting through the
// question seam, and a key switch to a profile that is gone.

#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DHomePage.h"
#include "DMainWidget.h"
#include "MainHidInterFace.h"
#include "../../device/emuDeviceFixture.h"
#include "hidEmulator.h"
#include "profileListItem.h"
#include "questionSeam.h"
#include "xmlInterface.h"

#include <QtTest>

class tst_DeviceProfiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { questionSeam::clearAnswers(); }
    void tenProfilesInTextOrder();
    void selectingWritesTheIndex();
    void deletingTheCurrentSelectsTheLowest();
    void resetWritesDefaultsAndSends0x14();
    void exportIsSafeAndAsked();
    void keySwitchToAMissingProfileIsIgnored();
    void theLastProfileStays();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    QByteArray file() const { return page()->profileFilePath(); }
    profileListItem *row(const QString &index) const;
    bool open() const
    {
        DDeviceKeyboardLink *link = page()->currentKeyboardLink();
        return link && link->getMainHidInterFace() && link->getMainHidInterFace()->isHidOpen();
    }

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
    xmlInterface m_xml;
};

// The row of a profile index: a row tells its index only through its
// signals, so each is asked through its menu's export slot (with the export
// signal caught before the page sees it).
profileListItem *tst_DeviceProfiles::row(const QString &index) const
{
    for (profileListItem *r : page()->profileItems()) {
        QString got;
        const QSignalBlocker block(r);
        r->blockSignals(false);
        QSignalSpy spy(r, &profileListItem::sigExportProfileChildList);
        r->disconnect(page());
        QMetaObject::invokeMethod(r, "onProfileExport", Qt::DirectConnection);
        got = spy.value(0).value(0).toString();
        // connect the page again as loadProfileList does
        connect(r, &profileListItem::sigExportProfileChildList, page(), &DDevicePage::onExportProfileChildList);
        connect(r, &profileListItem::sigDeleteProfile, page(), &DDevicePage::onDeleteProfile);
        connect(r, &profileListItem::sigProfileItemMouseClicked, page(), &DDevicePage::onProfileItemMouseClicked);
        if (got == index)
            return r;
    }
    return nullptr;
}

void tst_DeviceProfiles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    DMainWidget::setExitFunction([](int) {});
    m_kbd = hidemu::plug("KBD70");
    m_window = new DMainWidget;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_kbd));
    QTRY_VERIFY(open());
    QVERIFY(!file().isEmpty());
}

void tst_DeviceProfiles::cleanupTestCase()
{
    delete m_window;
    hidemu::unplugAll();
}

void tst_DeviceProfiles::tenProfilesInTextOrder()
{
    for (int i = 2; i <= 10; ++i) {
        const QByteArray key = QByteArray::number(i);
        QVERIFY(m_xml.addProfile(file(), key, "Profile" + key, "", "", 0));
        for (int zone = 0; zone < 3; ++zone)
            m_xml.addLightItem(file(), key, zone, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0);
    }
    page()->loadProfileList(0);
    QStringList order;
    // Export answers nothing here: no folder, so only a toast.
    questionSeam::setAnswer(QStringLiteral("Save directory"), QString());
    for (profileListItem *r : page()->profileItems()) {
        QSignalSpy spy(r, &profileListItem::sigExportProfileChildList);
        QMetaObject::invokeMethod(r, "onProfileExport", Qt::DirectConnection);
        order << spy.value(0).value(0).toString();
    }
    QCOMPARE(order, (QStringList{"1", "10", "2", "3", "4", "5", "6", "7", "8", "9"}));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Please select save directory first"));
}

void tst_DeviceProfiles::selectingWritesTheIndex()
{
    const uint64_t side = hidemu::lightSettings(m_kbd).sideReports;
    profileListItem *three = row(QStringLiteral("3"));
    QVERIFY(three);
    emit three->sigProfileItemMouseClicked(QStringLiteral("3"), QStringLiteral("Profile3"));
    QCOMPARE(m_xml.readProfileIndex(file()), 3);
    QCOMPARE(page()->currentProfileName(), QStringLiteral("Profile3"));
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).sideReports, side + 1);   // its side light
}

void tst_DeviceProfiles::deletingTheCurrentSelectsTheLowest()
{
    profileListItem *three = row(QStringLiteral("3"));
    QVERIFY(three);
    emit three->sigDeleteProfile(QStringLiteral("3"), QStringLiteral("Profile3"));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Delete profile successful"));
    QMap<QString, QString> left;
    m_xml.readProfileList(file(), &left);
    QVERIFY(!left.contains(QStringLiteral("3")));
    QCOMPARE(m_xml.readProfileIndex(file()), 1);
    QCOMPARE(page()->profileItems().size(), 9);
}

void tst_DeviceProfiles::resetWritesDefaultsAndSends0x14()
{
    const QByteArray key = QByteArray::number(1);
    m_xml.writeLightUsingIndex(file(), key, 0, 0);
    m_xml.renameCustomLight(file(), key, "2", "Mine");
    questionSeam::setAnswer(QStringLiteral("Whether to reset the current profile?"), QStringLiteral("No"));
    page()->onResetoreCurrentProfile();
    QCOMPARE(m_xml.readLightUsingIndex(file(), key, 0), 0);

    const uint64_t resets = hidemu::lightSettings(m_kbd).resets;
    questionSeam::setAnswer(QStringLiteral("Whether to reset the current profile?"), QStringLiteral("Yes"));
    page()->onResetoreCurrentProfile();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Reset the current profile successful"));
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).resets, resets + 1);
    QCOMPARE(m_xml.readLightUsingIndex(file(), key, 0), 2);
    QList<customLightInfo> sets;
    m_xml.readCustomLightList(file(), key, &sets);
    QCOMPARE(sets.size(), 5);
    QCOMPARE(QString::fromUtf8(sets.at(2).name), QStringLiteral("Custom 3"));
    proFileInfo info;
    m_xml.readProfileInfo(file(), key, &info);
    QCOMPARE(QByteArray(info.name), QByteArray("Profile1"));
}

void tst_DeviceProfiles::exportIsSafeAndAsked()
{
    QTemporaryDir out;
    questionSeam::setAnswer(QStringLiteral("Save directory"), out.path());
    const QString target = out.filePath(QStringLiteral("a_b.xml"));
    page()->onExportProfileChildList(QStringLiteral("2"), QStringLiteral("a/b"));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Export profile successful"));
    QMap<QString, QString> exported;
    m_xml.readProfileList(QFile::encodeName(target), &exported);
    QCOMPARE(exported.keys(), QStringList{QStringLiteral("2")});
    // It imports.
    QVERIFY(m_xml.importProfile(file(), QFile::encodeName(target), "2"));

    // Again: asked; No leaves the file, Yes replaces it (still one profile).
    const QString question = QStringLiteral("a_b.xml already exists. Replace it?");
    questionSeam::setAnswer(question, QStringLiteral("No"));
    const int before = int(QFileInfo(target).size());
    page()->onExportProfileChildList(QStringLiteral("4"), QStringLiteral("a/b"));
    QCOMPARE(questionSeam::askedCount(question), 1);
    QCOMPARE(int(QFileInfo(target).size()), before);
    questionSeam::setAnswer(question, QStringLiteral("Yes"));
    page()->onExportProfileChildList(QStringLiteral("4"), QStringLiteral("a/b"));
    exported.clear();
    m_xml.readProfileList(QFile::encodeName(target), &exported);
    QCOMPARE(exported.keys(), QStringList{QStringLiteral("4")});

    // A file of that name that is no profile file is left alone.
    QFile other(out.filePath(QStringLiteral("notes.xml")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("<notes>mine</notes>\n");
    other.close();
    page()->onExportProfileChildList(QStringLiteral("2"), QStringLiteral("notes"));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Export profile failed"));
    QFile again(other.fileName());
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), QByteArray("<notes>mine</notes>\n"));

    // A folder that cannot take the file: failure, not success.
    QFile blocker(out.filePath(QStringLiteral("plain")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    questionSeam::setAnswer(QStringLiteral("Save directory"), out.filePath(QStringLiteral("plain")));
    page()->onExportProfileChildList(QStringLiteral("2"), QStringLiteral("x"));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Export profile failed"));

    // A name that makes no file name.
    questionSeam::setAnswer(QStringLiteral("Save directory"), out.path());
    page()->onExportProfileChildList(QStringLiteral("2"), QStringLiteral(".."));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("The profile name can't be used as a file name"));
}

void tst_DeviceProfiles::keySwitchToAMissingProfileIsIgnored()
{
    const int index = m_xml.readProfileIndex(file());
    page()->onCustomEventChangProfile(42);
    QCOMPARE(m_xml.readProfileIndex(file()), index);
    page()->onCustomEventChangProfile(5);
    QCOMPARE(m_xml.readProfileIndex(file()), 5);
    QCOMPARE(page()->currentKeyboardLink()->currentProfileIndex(), 5);
}

void tst_DeviceProfiles::theLastProfileStays()
{
    QMap<QString, QString> all;
    m_xml.readProfileList(file(), &all);
    for (const QString &k : all.keys())
        if (k != QLatin1String("5"))
            m_xml.deleteElementByValue(file(), k.toLatin1());
    page()->loadProfileList(0);
    QCOMPARE(page()->profileItems().size(), 1);
    profileListItem *only = page()->profileItems().first();
    emit only->sigDeleteProfile(QStringLiteral("5"), QStringLiteral("Profile5"));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Need keep at least one profile"));
    all.clear();
    m_xml.readProfileList(file(), &all);
    QCOMPARE(all.size(), 1);
}

QTEST_MAIN(tst_DeviceProfiles)
#include "emu_tst_deviceProfiles.moc"

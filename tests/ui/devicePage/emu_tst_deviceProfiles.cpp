// The PC profiles of the device page on an emulated KBD70: rows in text
// order, selecting (the profile's lights sent), deleting, resetting (0x14),
// exporting through the question seam, key switches, applying a profile
// (marks, Musical Rhythm, a missing light item), adding, importing and
// renaming.

#include "ui/mainwidget/CustomButton.h"
#include "core/DDataManager.h"
#include "core/appLog.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/onboard/profileListItem.h"
#include "ui/mainwidget/questionSeam.h"
#include "platform/safeFile.h"
#include "tests/common/testMainWindow.h"
#include "tests/common/devicePageAreas.h"
#include "ui_lightArea.h"
#include "ui_deviceListArea.h"
#include "ui_keyFunctionArea.h"
#include "ui_profileArea.h"
#include "core/xmlInterface.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// A disk with no room left.
ssize_t fullDiskWrite(int, const void *, size_t)
{
    // Follows the write(2) failure contract, -1 with errno set, so the caller's error path formats
    // strerror(ENOSPC); aSwitchThatCannotBeSavedIsTold compares its toast against exactly that
    // text.
    errno = ENOSPC;
    return -1;
}

// Writes of the program's other threads take a while; the test's own are at once.
QThread *g_testThread = nullptr;
// Only threads other than the one stored in g_testThread sleep 200 ms before writing. g_testThread
// must be set before this is installed: while it is null, every caller's thread differs from it,
// so every write is slowed.
ssize_t slowWrite(int fd, const void *buffer, size_t count)
{
    // The xmlInterface writes that the test makes itself run on the test thread, so they stay fast
    // while the program's background saves lag behind.
    if (QThread::currentThread() != g_testThread)
        QThread::msleep(200);
    // After the delay the real write runs, so the data still reaches the disk complete, only late.
    return ::write(fd, buffer, count);
}

// The profile file as it is when the program ends.
QByteArray g_fileToRead;
// Filled only by readFileAtExit; quittingWritesPendingSaves clears it before each run so a
// previous capture cannot pass the check.
QByteArray g_fileAtExit;
// Installed as the main widget's exit function, so it runs at the point where the program would
// end; its int argument is ignored.
void readFileAtExit(int)
{
    QFile f(QFile::decodeName(g_fileToRead));
    // g_fileToRead holds the encoded bytes from file(), so it is decoded back to a QString path.
    // An unopenable file is recorded as the marker "(missing)", which then shows in the QVERIFY2
    // message.
    g_fileAtExit = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Returns the whole log as UTF-8, or an empty string when the log cannot be opened. Callers count
// a line before and after an action, so lines left by earlier tests do not matter.
QString logText()
{
    QFile f(DDataManager::getInstance()->getLogFilePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A row shows itself selected with a fixed background, not one on hover.
bool looksSelected(profileListItem *row)
{
    // A row without a child QFrame named "frame" counts as not selected.
    QFrame *frame = row->findChild<QFrame *>(QStringLiteral("frame"));
    // A stylesheet with a ":hover" rule is the unselected look; a selected row's frame has a fixed
    // background and no hover rule.
    return frame && !frame->styleSheet().contains(QStringLiteral(":hover"));
}

} // namespace

// Qt Test runs the private slots in declaration order against one window, one emulated keyboard
// and one profile file, all made in initTestCase. Each test starts from what the one before left.
// For example, deletingTheCurrentSelectsTheLowest deletes profile 3, which
// tenProfilesInNumberOrder created and selectingWritesTheIndex made current.
class tst_DeviceProfiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs after every test function and after every data row. It drops the canned answers, the
    // question counts and the replaced write and exit functions, so a fake disk or quit hook
    // cannot leak into the next test.
    void cleanup()
    {
        questionSeam::clearAnswers();
        questionSeam::clearCounts();
        SafeFile::setWriteFunction(nullptr);
        DMainWidget::setExitFunction(nullptr);
    }
    void tenProfilesInNumberOrder();
    void selectingWritesTheIndex();
    void deletingTheCurrentSelectsTheLowest();
    void resetWritesDefaultsAndSends0x14();
    void exportIsSafeAndAsked();
    void keySwitchToAMissingProfileIsIgnored();
    void theLastProfileStays();
    void applyingAProfile();
    // The rows feed add(); each row runs add() from scratch through setProfiles, with cleanup()
    // between rows.
    void add_data();
    void add();
    void addOnAMissingFile();
    void import_data();
    void import();
    void importCancelledOrFull();
    void rename_data();
    void rename();
    void aSwitchThatCannotBeSavedIsTold();
    void quittingWritesPendingSaves();
    void profilePanelOpensAndCloses();
    // Last: it closes the device.
    void resetWithTheDeviceClosed();

private:
    // The file holds exactly these profiles, each with the three default lights.
    void setProfiles(const QList<int> &indexes);
    // Probes each row for its index through the export signal, because a row only reveals its
    // index there.
    QStringList listed() const;
    bool switchByKey(int profile);
    // All helpers go through the window's device page, so they act on whichever model the page is
    // showing at the time.
    DDevicePage *page() const { return m_window->devicePage(); }
    // Re-read on every call from the shown model. The tests pass it straight to xmlInterface,
    // which reads and writes the same file the page uses.
    QByteArray file() const { return page()->shownModel()->profileFilePath(); }
    profileListItem *row(const QString &index) const;
    // True only when the link, its HID interface and an open HID all exist; the && chain stops at
    // the first null.
    bool open() const
    {
        // Null before the device page has a model link, which open() reports as closed.
        DDeviceKeyboardLink *link = page()->shownModel()->link();
        return link && link->getMainHidInterFace() && link->getMainHidInterFace()->isHidOpen();
    }

    // Used as the private home, so the profile file and the log live in a folder that is removed
    // when the test object is destroyed.
    QTemporaryDir m_home;
    // Created by testMainWindow::show in initTestCase and deleted in cleanupTestCase.
    DMainWidget *m_window = nullptr;
    // Handle of the emulated KBD70 returned by hidemu::plug; -1 until then.
    int m_kbd = -1;
    // Edits and checks the profile file directly, apart from the page, so a test can set up a
    // state and then verify what the page wrote.
    xmlInterface m_xml;
};

// The row of a profile index: a row tells its index only through its
// signals, so each is asked through its menu's export slot (with the export
// signal caught before the page sees it).
void tst_DeviceProfiles::setProfiles(const QList<int> &indexes)
{
    // Every listed profile is deleted before the wanted ones are added, so the file ends up with
    // exactly the given indexes. A QVERIFY failing inside this void helper records the failure and
    // returns only from the helper.
    QMap<QString, QString> all;
    m_xml.readProfileList(file(), &all);
    for (const QString &k : all.keys())
        QVERIFY(m_xml.deleteElementByValue(file(), k.toLatin1()));
    // Each index i gets the name "Profile<i>" and one light item for each of zones 0, 1 and 2.
    for (int i : indexes) {
        const QByteArray key = QByteArray::number(i);
        QVERIFY(m_xml.addProfile(file(), key, "Profile" + key, "", "", 0));
        for (int zone = 0; zone < 3; ++zone)
            QVERIFY(m_xml.addLightItem(file(), key, zone, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0));
    }
    // The page's rows are rebuilt from the file; without this the rows would still show the
    // profiles from before the edit.
    page()->profiles()->loadProfileList(0);
}

// The indexes the rows show, in list order.
QStringList tst_DeviceProfiles::listed() const
{
    // For an empty list the result is empty. A row that does not emit the export signal adds an
    // empty string, because spy.value(0) then yields a default QList.
    QStringList order;
    for (profileListItem *r : page()->profiles()->profileItems()) {
        // The page's own signals stay blocked while each row is probed.
        const QSignalBlocker block(page());
        QSignalSpy spy(r, &profileListItem::sigExportProfileChildList);
        // Cutting the row from the controller keeps the probe from running a real export, which
        // would ask for a save directory and show a toast.
        r->disconnect(page()->profiles());
        // A direct call, so the spy holds the emission as soon as invokeMethod returns.
        QMetaObject::invokeMethod(r, "onProfileExport", Qt::DirectConnection);
        order << spy.value(0).value(0).toString();
        // Disconnecting dropped all three links between the row and the controller, so all three
        // are made again; without them later clicks and deletes on the row would do nothing.
        connect(r, &profileListItem::sigExportProfileChildList, page()->profiles(), &profileController::onExportProfileChildList);
        connect(r, &profileListItem::sigDeleteProfile, page()->profiles(), &profileController::onDeleteProfile);
        connect(r, &profileListItem::sigProfileItemMouseClicked, page()->profiles(), &profileController::onProfileItemMouseClicked);
    }
    return order;
}

profileListItem *tst_DeviceProfiles::row(const QString &index) const
{
    // Returns the first row whose probed index equals the argument, or nullptr when none does.
    for (profileListItem *r : page()->profiles()->profileItems()) {
        QString got;
        // The blocker remembers the row's blocked state and restores it at the end of each pass;
        // blockSignals(false) lets the row reach the spy in the meantime.
        const QSignalBlocker block(r);
        r->blockSignals(false);
        QSignalSpy spy(r, &profileListItem::sigExportProfileChildList);
        // As in listed(): the controller must not see the export, or a real export with its
        // questions would run.
        r->disconnect(page()->profiles());
        QMetaObject::invokeMethod(r, "onProfileExport", Qt::DirectConnection);
        got = spy.value(0).value(0).toString();
        // connect the profile rows again as loadProfileList does
        connect(r, &profileListItem::sigExportProfileChildList, page()->profiles(), &profileController::onExportProfileChildList);
        connect(r, &profileListItem::sigDeleteProfile, page()->profiles(), &profileController::onDeleteProfile);
        connect(r, &profileListItem::sigProfileItemMouseClicked, page()->profiles(), &profileController::onProfileItemMouseClicked);
        if (got == index)
            return r;
    }
    return nullptr;
}

void tst_DeviceProfiles::initTestCase()
{
    // As the program does: the page's lines reach the log through the
    // logging categories.
    AppLog::install();
    // Must come before the window is shown, so the program's settings and profile file are made
    // inside the temporary home.
    testMainWindow::usePrivateHome(m_home.path());
    // The keyboard is plugged before the window exists, so the window finds it among the devices.
    m_kbd = hidemu::plug("KBD70");
    testMainWindow::show(&m_window);
    // If showing the window failed, m_window may be null and the steps below could not run.
    if (QTest::currentTestFailed())
        return;
    // Asks the home page to open the device page for the emulated keyboard's command path, as
    // choosing the device would.
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_kbd));
    // QTRY_VERIFY polls, by default for up to five seconds, because the HID is opened
    // asynchronously.
    QTRY_VERIFY(open());
    // An empty path would mean the page has no profile file, and every test below works on that
    // file.
    QVERIFY(!file().isEmpty());
    // The load's own lights have arrived before any test counts reports.
    QTRY_VERIFY(hidemu::lightSettings(m_kbd).sideReports >= 1);
}

// The window is deleted before the keyboard is unplugged, so the page closes its HID while the
// emulated device still exists.
void tst_DeviceProfiles::cleanupTestCase()
{
    delete m_window;
    hidemu::unplugAll();
}

// Profile 1 comes from the first load. Adding 2 to 10 gives ten profiles, the number the add tests
// treat as full.
void tst_DeviceProfiles::tenProfilesInNumberOrder()
{
    for (int i = 2; i <= 10; ++i) {
        const QByteArray key = QByteArray::number(i);
        QVERIFY(m_xml.addProfile(file(), key, "Profile" + key, "", "", 0));
        for (int zone = 0; zone < 3; ++zone)
            QVERIFY(m_xml.addLightItem(file(), key, zone, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0));
    }
    // Profile 3: Neon in green on the keys, side Collision.
    QVERIFY(m_xml.addLightItem(file(), "3", 0, 3, 4, 1, 0, 255, 0, 0, 0, 0, 0, 1, 0, 0));
    QVERIFY(m_xml.writeLightUsingIndex(file(), "3", 0, 3));
    QVERIFY(m_xml.addLightItem(file(), "3", 1, 3, 2, 2, 0, 0, 255, 0, 0, 0, 0, 1, 0, 0));
    QVERIFY(m_xml.writeLightUsingIndex(file(), "3", 1, 3));
    // The list is reloaded after the file edits so that a row exists for each new profile.
    page()->profiles()->loadProfileList(0);
    QStringList order;
    // Export answers nothing here: no folder, so only a toast.
    questionSeam::setAnswer(QStringLiteral("Save directory"), QString());
    // Unlike listed(), the rows stay connected here, so each probe also runs the controller's
    // export; hence the empty directory answer above.
    for (profileListItem *r : page()->profiles()->profileItems()) {
        QSignalSpy spy(r, &profileListItem::sigExportProfileChildList);
        QMetaObject::invokeMethod(r, "onProfileExport", Qt::DirectConnection);
        order << spy.value(0).value(0).toString();
    }
    // Profile1 .. Profile10, the numbers of their names in number order.
    QCOMPARE(order, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // All ten exports met the empty answer, so the last notice is the directory toast.
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Please select save directory first"));
}

void tst_DeviceProfiles::selectingWritesTheIndex()
{
    // A key chosen before: the choice of a profile forgets it.
    pageArea<keyFunctionController>(page())->onKeyboardClicked(4, QStringLiteral("A"));
    // Both sub-pages are checked below to show that selecting a profile resets them.
    auto *defaultPage = qobject_cast<DResetDefaultPage *>(page()->subPage(QStringLiteral("DResetDefaultPage")));
    auto *textPage = qobject_cast<DKeyWithTextPage *>(page()->subPage(QStringLiteral("DKeyWithTextPage")));
    QVERIFY(defaultPage && textPage);

    // The counters are cumulative, so the expected values are counted from this snapshot.
    const hidemu::LightSettings before = hidemu::lightSettings(m_kbd);
    profileListItem *three = row(QStringLiteral("3"));
    QVERIFY(three);
    // Emitted directly, as the row does when clicked, so the controller handles it as a real
    // click.
    emit three->sigProfileItemMouseClicked(QStringLiteral("3"), QStringLiteral("Profile3"));
    QCOMPARE(m_xml.readProfileIndex(file()), 3);
    QCOMPARE(page()->shownModel()->currentProfileName(), QStringLiteral("Profile3"));
    QCOMPARE(areaForm<deviceListArea>(page())->label_currentProfileName->text(), QStringLiteral("Profile3"));
    // Its keys' light once, its side light by the profile and again by the selection.
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).sideReports, before.sideReports + 2);
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keyReports, before.keyReports + 1);
    const hidemu::LightSettings after = hidemu::lightSettings(m_kbd);
    // These values are profile 3's key and side items written in tenProfilesInNumberOrder (key
    // type 3 with green 255, side type 3), so the page sent the new profile's lights and not the
    // ones held before.
    QCOMPARE(after.keys.type, 3);
    QCOMPARE(after.keys.green, 255);
    QCOMPARE(after.side.type, 3);
    QVERIFY(looksSelected(three));
    const QList<profileListItem *> rows = page()->profiles()->profileItems();
    // Exactly one row may look selected; the previous current row must have lost its look.
    QCOMPARE(int(std::count_if(rows.begin(), rows.end(), looksSelected)), 1);

    // The key chosen at the start is forgotten by the page state, the key function area, both
    // sub-pages and the key button itself.
    QCOMPARE(shownPageState(page()).selectKeyDec, -1);
    QCOMPARE(shownPageState(page()).selectPage, 10);
    QCOMPARE(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(page())->page_Default);
    QVERIFY(areaForm<keyFunctionArea>(page())->toolButton_Default->isSelected());
    QCOMPARE(defaultPage->currentKeyCode(), -1);
    QCOMPARE(defaultPage->currentKeyName(), QStringLiteral("Default"));
    QVERIFY(textPage->savedText().isEmpty());
    // The text page now refers to profile 3.
    QCOMPARE(textPage->profileIndex(), 3);
    QVERIFY(!page()->currentKeyboardPage()->getKeyButtonMap().value(4)->isSelected());

    // The selected row again: nothing happens.
    const uint64_t side = hidemu::lightSettings(m_kbd).sideReports;
    emit three->sigProfileItemMouseClicked(QStringLiteral("3"), QStringLiteral("Profile3"));
    // Waits until the commands handed to the HID have been written, so a late report from the
    // first click cannot be taken for one from the second.
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    QCOMPARE(hidemu::lightSettings(m_kbd).sideReports, side);
}

void tst_DeviceProfiles::deletingTheCurrentSelectsTheLowest()
{
    // Profile 3 is current here, left so by selectingWritesTheIndex.
    profileListItem *three = row(QStringLiteral("3"));
    QVERIFY(three);
    // Asked first: No keeps it.
    questionSeam::setAnswer(QStringLiteral("deleteProfile"), QStringLiteral("No"));
    emit three->sigDeleteProfile(QStringLiteral("3"), QStringLiteral("Profile3"));
    // The question names the profile in quotes.
    QCOMPARE(questionSeam::lastQuestionText(), QStringLiteral("Whether to delete the profile \"Profile3\"?"));
    // After No, all ten rows remain.
    QCOMPARE(page()->profiles()->profileItems().size(), 10);
    questionSeam::setAnswer(QStringLiteral("deleteProfile"), QStringLiteral("Yes"));
    emit three->sigDeleteProfile(QStringLiteral("3"), QStringLiteral("Profile3"));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Delete profile successful"));
    QMap<QString, QString> left;
    m_xml.readProfileList(file(), &left);
    QVERIFY(!left.contains(QStringLiteral("3")));
    // With 3 gone, the lowest index left, 1, becomes current and is written to the file.
    QCOMPARE(m_xml.readProfileIndex(file()), 1);
    QCOMPARE(page()->profiles()->profileItems().size(), 9);
}

void tst_DeviceProfiles::resetWritesDefaultsAndSends0x14()
{
    // Profile 1 is current after the deletion above, so the reset applies to it.
    const QByteArray key = QByteArray::number(1);
    // Zone 0's light index is set to 0 and custom set "2" is renamed, so the reset has something
    // to undo.
    QVERIFY(m_xml.writeLightUsingIndex(file(), key, 0, 0));
    QVERIFY(m_xml.renameCustomLight(file(), key, "2", "Mine"));
    questionSeam::setAnswer(QStringLiteral("Whether to reset the current profile?"), QStringLiteral("No"));
    page()->profiles()->onResetoreCurrentProfile();
    // Saying No leaves the zone's index at 0.
    QCOMPARE(m_xml.readLightUsingIndex(file(), key, 0), 0);

    // Counted from here, because resets may already have happened earlier in the run.
    const uint64_t resets = hidemu::lightSettings(m_kbd).resets;
    questionSeam::setAnswer(QStringLiteral("Whether to reset the current profile?"), QStringLiteral("Yes"));
    page()->profiles()->onResetoreCurrentProfile();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Reset the current profile successful"));
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).resets, resets + 1);
    // The zone is back at index 2.
    QCOMPARE(m_xml.readLightUsingIndex(file(), key, 0), 2);
    QList<customLightInfo> sets;
    m_xml.readCustomLightList(file(), key, &sets);
    // Five custom sets remain, and the one at position 2 has its default name "Custom 3" again
    // instead of "Mine".
    QCOMPARE(sets.size(), 5);
    QCOMPARE(QString::fromUtf8(sets.at(2).name), QStringLiteral("Custom 3"));
    proFileInfo info;
    m_xml.readProfileInfo(file(), key, &info);
    // The profile's own name is kept.
    QCOMPARE(QByteArray(info.name), QByteArray("Profile1"));
}

void tst_DeviceProfiles::exportIsSafeAndAsked()
{
    QTemporaryDir out;
    questionSeam::setAnswer(QStringLiteral("Save directory"), out.path());
    // The name "a/b" is exported as "a_b.xml": the slash becomes an underscore, so no subfolder is
    // created.
    const QString target = out.filePath(QStringLiteral("a_b.xml"));
    page()->profiles()->onExportProfileChildList(QStringLiteral("2"), QStringLiteral("a/b"));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Export profile successful"));
    QMap<QString, QString> exported;
    m_xml.readProfileList(QFile::encodeName(target), &exported);
    // The exported file holds only the chosen profile, 2.
    QCOMPARE(exported.keys(), QStringList{QStringLiteral("2")});
    // It imports.
    QVERIFY(m_xml.importProfile(file(), QFile::encodeName(target), "2"));

    // Again: asked; No leaves the file, Yes replaces it (still one profile).
    const QString question = QStringLiteral("a_b.xml already exists. Replace it?");
    questionSeam::setAnswer(question, QStringLiteral("No"));
    // The size before the second export shows whether No left the file untouched.
    const int before = int(QFileInfo(target).size());
    page()->profiles()->onExportProfileChildList(QStringLiteral("4"), QStringLiteral("a/b"));
    // Exactly one question was asked for the existing file.
    QCOMPARE(questionSeam::askedCount(question), 1);
    QCOMPARE(int(QFileInfo(target).size()), before);
    questionSeam::setAnswer(question, QStringLiteral("Yes"));
    page()->profiles()->onExportProfileChildList(QStringLiteral("4"), QStringLiteral("a/b"));
    exported.clear();
    m_xml.readProfileList(QFile::encodeName(target), &exported);
    // Yes replaced the file: it now holds only profile 4, not 2 and 4.
    QCOMPARE(exported.keys(), QStringList{QStringLiteral("4")});

    // A file of that name that is no profile file is left alone.
    QFile other(out.filePath(QStringLiteral("notes.xml")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("<notes>mine</notes>\n");
    other.close();
    // The name "notes" points at notes.xml, which is not a profile file; the export fails and the
    // file's bytes stay as written.
    page()->profiles()->onExportProfileChildList(QStringLiteral("2"), QStringLiteral("notes"));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Export profile failed"));
    QFile again(other.fileName());
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), QByteArray("<notes>mine</notes>\n"));

    // A folder that cannot take the file: failure, not success.
    QFile blocker(out.filePath(QStringLiteral("plain")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The chosen directory is a plain file, so the export cannot create anything there and must
    // report failure.
    questionSeam::setAnswer(QStringLiteral("Save directory"), out.filePath(QStringLiteral("plain")));
    page()->profiles()->onExportProfileChildList(QStringLiteral("2"), QStringLiteral("x"));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Export profile failed"));

    // A name that makes no file name.
    questionSeam::setAnswer(QStringLiteral("Save directory"), out.path());
    // ".." cannot serve as a file name, and the page answers with its own message instead of a
    // generic failure.
    page()->profiles()->onExportProfileChildList(QStringLiteral("2"), QStringLiteral(".."));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("The profile name can't be used as a file name"));
}

void tst_DeviceProfiles::keySwitchToAMissingProfileIsIgnored()
{
    // Index 42 matches no profile.
    const int index = m_xml.readProfileIndex(file());
    const uint64_t keyReports = hidemu::lightSettings(m_kbd).keyReports;
    page()->profiles()->onCustomEventChangProfile(42);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("The profile this key switches to was deleted"));
    QCOMPARE(m_xml.readProfileIndex(file()), index);
    // Flushed before comparing, so no key report still on its way can be counted.
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    // Nothing was sent to the keyboard for the missing profile.
    QCOMPARE(hidemu::lightSettings(m_kbd).keyReports, keyReports);

    // Profile 5 gets Radar; the switch sends it and writes the file, and the
    // list and its name box follow it.
    QVERIFY(m_xml.addLightItem(file(), "5", 0, 4, 3, 3, 9, 9, 9, 0, 0, 0, 0, 1, 0, 0));
    QVERIFY(m_xml.writeLightUsingIndex(file(), "5", 0, 4));
    page()->profiles()->loadProfileList(0);
    // The order before the switch; a switch must not reorder the rows.
    const QStringList order = listed();
    QList<bool> selected;
    for (profileListItem *r : page()->profiles()->profileItems())
        selected << looksSelected(r);
    // At least one row looked selected before the switch.
    QVERIFY(selected.contains(true));
    page()->profiles()->onCustomEventChangProfile(5);
    QCOMPARE(m_xml.readProfileIndex(file()), 5);
    // The model's link takes over the switched index as well as the file.
    QCOMPARE(page()->shownModel()->link()->currentProfileIndex(), 5);
    // Polled, because the light report reaches the emulator asynchronously.
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keys.type, 4);
    QCOMPARE(areaForm<deviceListArea>(page())->label_currentProfileName->text(), QStringLiteral("Profile5"));
    QCOMPARE(page()->currentKeyboardPage()->profileIndex(), 5);   // its key tips
    QCOMPARE(listed(), order);
    for (profileListItem *r : page()->profiles()->profileItems())
        QCOMPARE(looksSelected(r), r->profileIndex() == QLatin1String("5"));
    QCOMPARE(areaForm<profileArea>(page())->textEdit_profileName->toPlainText(), QStringLiteral("Profile5"));
}

void tst_DeviceProfiles::theLastProfileStays()
{
    // Profile 5, current after the previous test, is the only one kept.
    QMap<QString, QString> all;
    m_xml.readProfileList(file(), &all);
    for (const QString &k : all.keys())
        if (k != QLatin1String("5"))
            QVERIFY(m_xml.deleteElementByValue(file(), k.toLatin1()));
    page()->profiles()->loadProfileList(0);
    QCOMPARE(page()->profiles()->profileItems().size(), 1);
    profileListItem *only = page()->profiles()->profileItems().first();
    // Deleting the only row is refused with a notice, and the file still holds one profile.
    emit only->sigDeleteProfile(QStringLiteral("5"), QStringLiteral("Profile5"));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Need keep at least one profile"));
    all.clear();
    m_xml.readProfileList(file(), &all);
    QCOMPARE(all.size(), 1);
}

// A key switch to a profile with a side light, until its 0x08 (the last
// report of the switch) reached the keyboard.
bool tst_DeviceProfiles::switchByKey(int profile)
{
    // The side reports are counted from before the switch.
    const uint64_t side = hidemu::lightSettings(m_kbd).sideReports;
    page()->profiles()->onCustomEventChangProfile(profile);
    // qWaitFor polls for up to five seconds and needs exactly one more side report. If a switch
    // sent two between polls, the count would pass the target and the wait would time out and
    // return false.
    return QTest::qWaitFor([&] { return hidemu::lightSettings(m_kbd).sideReports == side + 1; });
}

void tst_DeviceProfiles::applyingAProfile()
{
    // Four profiles, each with the three default lights and no key bindings.
    setProfiles({1, 2, 3, 4});
    // Button 4 is the key the binding below is stored on.
    keyboardButCustom *a = page()->currentKeyboardPage()->getKeyButtonMap().value(4);
    QVERIFY(a);
    // Only profile 2 gets a binding on key 4, so the key's mark must appear on switching to 2 and
    // disappear on switching to 1.
    QVERIFY(m_xml.addKeyBinding(file(), "2", "4", "A", "0", "1", "1", "5"));
    // 3: Musical Rhythm, stored as not synchronised.
    QVERIFY(m_xml.addLightItem(file(), "3", 0, 100, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0));
    QVERIFY(m_xml.writeLightUsingIndex(file(), "3", 0, 100));
    QVERIFY(m_xml.writeSynchronizeStatus(file(), "3", 0));
    // 4: its keys' effect has no stored item.
    QVERIFY(m_xml.writeLightUsingIndex(file(), "4", 0, 7));

    QVERIFY(switchByKey(2));
    QVERIFY(a->isHaveCustom());
    QVERIFY(switchByKey(1));
    QVERIFY(!a->isHaveCustom());

    // Musical Rhythm: streamed, so no 0x07; synchronisation on whatever is stored.
    pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->setChecked(false);
    // The light reports of the switches above may still be on their way to
    // the device: count from when they have arrived.
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    uint64_t keyReports = hidemu::lightSettings(m_kbd).keyReports;
    QVERIFY(switchByKey(3));
    // No key report was sent for Musical Rhythm.
    QCOMPARE(hidemu::lightSettings(m_kbd).keyReports, keyReports);
    QVERIFY(pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->isChecked());
    QVERIFY(areaForm<lightArea>(page())->toolButton_MusicalRhythm->isSelected());
    // The light tab is shown with the Musical Rhythm button selected.
    QCOMPARE(page()->currentTab(), 0);
    QCOMPARE(m_xml.readSynchronizeStatus(file(), "3"), 1);
    QCOMPARE(m_xml.readProfileIndex(file()), 3);

    // No item for the effect in use: the keyboard and the box stay as they are.
    keyReports = hidemu::lightSettings(m_kbd).keyReports;
    QVERIFY(switchByKey(4));
    // Profile 4's index 7 has no stored item: no key report is sent, and the box stays checked
    // from profile 3.
    QCOMPARE(hidemu::lightSettings(m_kbd).keyReports, keyReports);
    QVERIFY(pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->isChecked());
    // The switch is still written to the file.
    QCOMPARE(m_xml.readProfileIndex(file()), 4);

    // Custom: the set in use goes to its slot (eight 0x09) before the 0x07.
    QVERIFY(page()->shownModel()->addDefaultCustomLights(4));
    QVERIFY(m_xml.writeLightUsingIndex(file(), "4", 0, 10));
    QVERIFY(m_xml.addLightItem(file(), "4", 0, 10, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0));
    const hidemu::LightSettings before = hidemu::lightSettings(m_kbd);
    QVERIFY(switchByKey(4));
    // One key report of type 10 and one custom transfer arrive, so the set reached its slot before
    // the effect was chosen.
    QCOMPARE(hidemu::lightSettings(m_kbd).keyReports, before.keyReports + 1);
    QCOMPARE(hidemu::lightSettings(m_kbd).keys.type, 10);
    QCOMPARE(hidemu::lightSettings(m_kbd).customTransfers, before.customTransfers + 1);

    // Synchronised as stored: on for 1, off again for a profile with 0.
    QVERIFY(m_xml.writeSynchronizeStatus(file(), "1", 1));
    QVERIFY(switchByKey(1));
    QVERIFY(pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->isChecked());
    // The emulator's own synchronisation state follows the box in both directions.
    QTRY_VERIFY(hidemu::lightState(m_kbd).syncOn);
    QVERIFY(switchByKey(2));
    QVERIFY(!pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->isChecked());
    QTRY_VERIFY(!hidemu::lightState(m_kbd).syncOn);
    // Switching away from profile 1 leaves its stored 1 unchanged.
    QCOMPARE(m_xml.readSynchronizeStatus(file(), "1"), 1);

    // On the light tab the marks go and stay off.
    QVERIFY(a->isHaveCustom());
    // Tab 1 is the light tab, where the marks are hidden.
    page()->onCurIndexChangedMainPage(1);
    // A switch made while the light tab is shown must not bring the marks back.
    QVERIFY(switchByKey(2));
    QVERIFY(!a->isHaveCustom());
    // Back on tab 0 the marks return for the current profile.
    page()->onCurIndexChangedMainPage(0);
    QVERIFY(a->isHaveCustom());
}

void tst_DeviceProfiles::add_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<bool>("syncDefault");
    // The new index is one above the highest in use, not the lowest free one. For {2, 10} it is
    // 11, not 1. The limit is on the count: two profiles with 11 is allowed, while ten refuses.
    QTest::addColumn<int>("added");   // 0: refused
    QTest::newRow("1..9") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << false << 10;
    QTest::newRow("ten") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << false << 0;
    QTest::newRow("2 and 10") << QList<int>{2, 10} << false << 11;
    QTest::newRow("9 and 10") << QList<int>{9, 10} << false << 11;
    QTest::newRow("synchronised by default") << QList<int>{1} << true << 2;
}

void tst_DeviceProfiles::add()
{
    QFETCH(QList<int>, existing);
    QFETCH(bool, syncDefault);
    QFETCH(int, added);
    setProfiles(existing);
    // The first existing profile is made current so the test can check that adding does not change
    // it.
    QVERIFY(m_xml.writeProfileIndex(file(), existing.first()));
    // The default is set only around the click and put back to false, so the other rows and tests
    // start with synchronisation off.
    DDataManager::getInstance()->setSynchronize(syncDefault);
    areaForm<profileArea>(page())->pushButton_Add->click();
    DDataManager::getInstance()->setSynchronize(false);
    QMap<QString, QString> all;
    m_xml.readProfileList(file(), &all);
    // A refused add leaves the profile count unchanged.
    if (!added) {
        QCOMPARE(page()->lastNoticeText(), QStringLiteral("The number of profile has reached the maximum"));
        QCOMPARE(all.size(), existing.size());
        return;
    }
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Add profile successful"));
    QCOMPARE(all.size(), existing.size() + 1);
    const QByteArray key = QByteArray::number(added);
    // The new profile is named "Profile" followed by its index, e.g. "Profile10".
    QCOMPARE(all.value(QString::fromLatin1(key)), QStringLiteral("Profile%1").arg(added));
    // The rows were rebuilt and include the new one.
    QVERIFY(listed().contains(QString::fromLatin1(key)));
    // The added profile is not the current one.
    QCOMPARE(m_xml.readProfileIndex(file()), existing.first());
    // Its defaults: Wave on all three lights, five custom sets.
    for (int zone = 0; zone < 3; ++zone) {
        colorInfoData item;
        // Each zone has an item at index 2 and uses that index.
        QVERIFY(m_xml.readLightItem(file(), key, zone, 2, &item));
        QCOMPARE(m_xml.readLightUsingIndex(file(), key, zone), 2);
    }
    QList<customLightInfo> sets;
    m_xml.readCustomLightList(file(), key, &sets);
    QCOMPARE(sets.size(), 5);
    // The new profile's stored synchronisation follows the default set above.
    QCOMPARE(m_xml.readSynchronizeStatus(file(), key), syncDefault ? 1 : 0);
}

void tst_DeviceProfiles::addOnAMissingFile()
{
    // The path is kept, because file() is read from the model and the file is about to be removed.
    const QByteArray path = file();
    // With no file, adding must start one from scratch.
    QVERIFY(QFile::remove(QFile::decodeName(path)));
    areaForm<profileArea>(page())->pushButton_Add->click();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Add profile successful"));
    QMap<QString, QString> all;
    m_xml.readProfileList(path, &all);
    // With nothing left, the only profile is 1.
    QCOMPARE(all.keys(), QStringList{QStringLiteral("1")});
    QCOMPARE(listed(), QStringList{QStringLiteral("1")});
    proFileInfo info;
    m_xml.readProfileInfo(path, "1", &info);
    QCOMPARE(QByteArray(info.name), QByteArray("Profile1"));
    // The keyboard's full defaults, as a first load writes them.
    for (int zone = 0; zone < 3; ++zone) {
        colorInfoData item;
        QVERIFY(m_xml.readLightItem(path, "1", zone, 2, &item));
    }
    QList<customLightInfo> sets;
    m_xml.readCustomLightList(path, "1", &sets);
    QCOMPARE(sets.size(), 5);
    QList<customLightKeyInfo> keys;
    // Custom set "0" has key entries, so the full defaults were written, not just the profile
    // entry.
    m_xml.readCustomLightItems(path, "1", "0", &keys);
    QVERIFY(!keys.isEmpty());
}

void tst_DeviceProfiles::import_data()
{
    // The "exported" row leaves the content empty; import() then makes the file through the page's
    // own export.
    QTest::addColumn<QByteArray>("content");   // empty: a profile exported by the page
    QTest::addColumn<bool>("imports");
    // A file of the right form, but with twenty profiles, which cannot be imported into a list of
    // at most ten.
    QByteArray twenty = "<?xml version=\"1.0\"?>\n<Parameters profileIndex=\"1\">";
    for (int i = 1; i <= 20; ++i)
        twenty += "<config index=\"" + QByteArray::number(i) + "\" name=\"P" + QByteArray::number(i) + "\"/>";
    twenty += "</Parameters>\n";
    QTest::newRow("exported") << QByteArray() << true;
    QTest::newRow("another program's XML")
        << QByteArray("<notes><config index=\"1\" name=\"x\"/></notes>\n") << false;
    QTest::newRow("no XML") << QByteArray("\x01\x02 not xml at all") << false;
    QTest::newRow("no profiles") << QByteArray("<?xml version=\"1.0\"?>\n<Parameters profileIndex=\"1\"/>\n") << false;
    // Only the file written by the page's own export may be imported.
    QTest::newRow("twenty profiles") << twenty << false;
}

void tst_DeviceProfiles::import()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, imports);
    // Three profiles, and profile 2 gets an extra light item at index 9, so an imported copy of 2
    // can be recognised by that item.
    setProfiles({1, 2, 3});
    QVERIFY(m_xml.addLightItem(file(), "2", 0, 9, 1, 1, 1, 2, 3, 0, 0, 0, 0, 1, 0, 0));
    QTemporaryDir out;
    QString source = out.filePath(QStringLiteral("other.xml"));
    if (content.isEmpty()) {
        questionSeam::setAnswer(QStringLiteral("Save directory"), out.path());
        // Profile 2 is exported as "Mine", so the file is Mine.xml in the temporary folder.
        page()->profiles()->onExportProfileChildList(QStringLiteral("2"), QStringLiteral("Mine"));
        QCOMPARE(page()->lastNoticeText(), QStringLiteral("Export profile successful"));
        source = out.filePath(QStringLiteral("Mine.xml"));
    } else {
        // f is closed at the end of this block, before the import reads the file, so its bytes are
        // flushed.
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const QFileInfo before(QFile::decodeName(file()));
    questionSeam::setAnswer(QStringLiteral("Open profile file"), source);
    areaForm<profileArea>(page())->pushButton_Import->click();
    // The import asked for a file exactly once.
    QCOMPARE(questionSeam::askedCount(QStringLiteral("Open profile file")), 1);
    QMap<QString, QString> all;
    m_xml.readProfileList(file(), &all);
    if (!imports) {
        QCOMPARE(page()->lastNoticeText(), QStringLiteral("Import profile failed"));
        // A refused import leaves both the file and the rows as they were.
        QCOMPARE(all.keys(), (QStringList{"1", "2", "3"}));
        QCOMPARE(listed(), (QStringList{"1", "2", "3"}));
        return;
    }
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Import profile successful"));
    // The import got index 4, one above the highest in use.
    QCOMPARE(all.keys(), (QStringList{"1", "2", "3", "4"}));
    // By name: the import, a second Profile2, after the first.
    QCOMPARE(listed(), (QStringList{"1", "2", "4", "3"}));
    // The imported copy keeps its source's name, "Profile2".
    QCOMPARE(all.value(QStringLiteral("4")), QStringLiteral("Profile2"));
    colorInfoData item;
    // The copy carries profile 2's extra light item, so the lights came along with the profile.
    QVERIFY(m_xml.readLightItem(file(), "4", 0, 9, &item));
}

void tst_DeviceProfiles::importCancelledOrFull()
{
    // Ten profiles fill the list.
    setProfiles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // An empty answer means the file dialog was cancelled.
    questionSeam::setAnswer(QStringLiteral("Open profile file"), QString());
    areaForm<profileArea>(page())->pushButton_Import->click();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Please select import file first"));
    // The profile file itself is offered as the source; with ten profiles the import is refused
    // before anything is added.
    questionSeam::setAnswer(QStringLiteral("Open profile file"), QFile::decodeName(file()));
    areaForm<profileArea>(page())->pushButton_Import->click();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("The number of profile has reached the maximum"));
    QMap<QString, QString> all;
    m_xml.readProfileList(file(), &all);
    // Still ten profiles.
    QCOMPARE(all.size(), 10);
}

void tst_DeviceProfiles::rename_data()
{
    QTest::addColumn<QString>("typed");
    // An empty value means the name is refused and the old one must stay.
    QTest::addColumn<QString>("stored");   // empty: refused
    QTest::newRow("plain") << QStringLiteral("Gaming") << QStringLiteral("Gaming");
    // Blanks only are no name (the header and the row would show none).
    QTest::newRow("spaces only") << QStringLiteral("   ") << QString();
    // Blanks and line ends around the name are trimmed.
    QTest::newRow("spaces around") << QStringLiteral("  Gaming \n") << QStringLiteral("Gaming");
    QTest::newRow("empty") << QString() << QString();
    // "\n", "\r\n" and U+2028 each become a single space, giving "a b c d".
    QTest::newRow("lines") << QStringLiteral("a\nb\r\nc\u2028d") << QStringLiteral("a b c d");
    // 31 two-byte characters fit in the 63 bytes a list keeps; a 32nd would be cut in half.
    QTest::newRow("huge") << QString(5000, QChar(0xE9)) << QString(31, QChar(0xE9));
}

void tst_DeviceProfiles::rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Profile 2 is given an application path and an icon, so the test can check which fields a
    // rename keeps.
    setProfiles({1, 2});
    QVERIFY(m_xml.updateProfileInfo(file(), "2", "Profile2", "/opt/game/run", "game.png"));
    QVERIFY(m_xml.writeProfileIndex(file(), 2));
    // Profile 2 is made current, then the list is reloaded, so the name box shows "Profile2"
    // before the typed text replaces it.
    page()->profiles()->onCustomEventChangProfile(2);
    page()->profiles()->loadProfileList(0);
    areaForm<profileArea>(page())->textEdit_profileName->setPlainText(typed);
    areaForm<profileArea>(page())->pushButton_OK->click();
    proFileInfo info;
    m_xml.readProfileInfo(file(), "2", &info);
    // When refused, the name and the icon stay as they were.
    if (stored.isEmpty()) {
        QCOMPARE(page()->lastNoticeText(), QStringLiteral("The profile name cannot be empty"));
        QCOMPARE(QByteArray(info.name), QByteArray("Profile2"));
        QCOMPARE(QByteArray(info.proFileAppIco), QByteArray("game.png"));
        return;
    }
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Modify profile info successful"));
    QCOMPARE(QString::fromUtf8(info.name), stored);
    // The application path is kept and the icon is cleared.
    QCOMPARE(QByteArray(info.proFileAppName), QByteArray("/opt/game/run"));
    QCOMPARE(QByteArray(info.proFileAppIco), QByteArray());
    // The header label and the profile list both show the stored name.
    QCOMPARE(areaForm<deviceListArea>(page())->label_currentProfileName->text(), stored);
    QMap<QString, QString> all;
    m_xml.readProfileList(file(), &all);
    QCOMPARE(all.value(QStringLiteral("2")), stored);
}

// The disk refuses the save of a switch, which is written after the lights
// were sent: the switch happens, a toast and the log say the profile could
// not be saved once the write failed, and the file keeps the index it had.
void tst_DeviceProfiles::aSwitchThatCannotBeSavedIsTold()
{
    setProfiles({1, 2});
    QVERIFY(m_xml.writeProfileIndex(file(), 1));
    page()->profiles()->onCustomEventChangProfile(1);
    QCOMPARE(page()->shownModel()->currentProfileName(), QStringLiteral("Profile1"));
    profileListItem *two = row(QStringLiteral("2"));
    QVERIFY(two);
    const QString line = QStringLiteral("Profile 2 could not be saved");
    // The log persists across tests, so the line is counted from its current number.
    const int before = logText().count(line);
    const hidemu::LightSettings lights = hidemu::lightSettings(m_kbd);
    // Every write through SafeFile fails as on a full disk from here on.
    SafeFile::setWriteFunction(fullDiskWrite);
    emit two->sigProfileItemMouseClicked(QStringLiteral("2"), QStringLiteral("Profile2"));
    // The shown model switches at once, before the save has failed.
    QCOMPARE(page()->shownModel()->currentProfileName(), QStringLiteral("Profile2"));
    // Polled, because the save fails after the switch and the notice arrives later; it includes
    // the system's text for ENOSPC.
    QTRY_COMPARE(page()->lastNoticeText(), QStringLiteral("Profile 2 could not be saved: write: %1")
                                               .arg(QString::fromLocal8Bit(std::strerror(ENOSPC))));
    // The failure is logged exactly once.
    QTRY_COMPARE(logText().count(line), before + 1);
    // Normal writes are restored before the remaining waits, so nothing later meets the full disk.
    SafeFile::setWriteFunction(nullptr);
    // The lights were sent even though the save failed.
    QTRY_VERIFY(hidemu::lightSettings(m_kbd).keyReports > lights.keyReports);
    // The file keeps index 1, because the failed save did not write 2.
    QCOMPARE(m_xml.readProfileIndex(file()), 1);
}

// The program quits while the save of a switch is still being written: the
// file holds the switch when the process ends.
void tst_DeviceProfiles::quittingWritesPendingSaves()
{
    setProfiles({1, 2});
    QVERIFY(m_xml.writeProfileIndex(file(), 1));
    page()->profiles()->onCustomEventChangProfile(1);
    profileListItem *two = row(QStringLiteral("2"));
    QVERIFY(two);
    // Set before slowWrite is installed, so only the program's other threads are slowed.
    g_testThread = QThread::currentThread();
    // readFileAtExit reads this path when the quit reaches its exit point.
    g_fileToRead = file();
    g_fileAtExit.clear();
    // With the exit function set, onQuitApp calls readFileAtExit instead of ending the run, and
    // control comes back to the test.
    DMainWidget::setExitFunction(readFileAtExit);
    SafeFile::setWriteFunction(slowWrite);
    emit two->sigProfileItemMouseClicked(QStringLiteral("2"), QStringLiteral("Profile2"));
    // The slow background save from the click is still running when the quit starts. The file
    // captured at exit must already hold the switch.
    m_window->onQuitApp();
    SafeFile::setWriteFunction(nullptr);
    DMainWidget::setExitFunction(nullptr);
    // Later tests drive the same window, so it is shown again after the quit.
    m_window->show();
    // On failure the message shows the first 200 bytes captured, or "(missing)".
    QVERIFY2(g_fileAtExit.contains("profileIndex=\"2\""), g_fileAtExit.left(200).constData());
}

// Last: it closes the device. A reset whose 0x14 cannot be queued says so;
// the file is reset all the same.
void tst_DeviceProfiles::resetWithTheDeviceClosed()
{
    setProfiles({1});
    // Profile 1 is the only profile and is made current.
    QVERIFY(m_xml.writeProfileIndex(file(), 1));
    page()->profiles()->onCustomEventChangProfile(1);
    // Zone 0's index is set to 0, so the reset's effect on the file can be seen.
    QVERIFY(m_xml.writeLightUsingIndex(file(), "1", 0, 0));
    // The HID is closed and no later test reopens it.
    page()->shownModel()->hidInterface()->hidClose();
    QVERIFY(!open());
    questionSeam::setAnswer(QStringLiteral("Whether to reset the current profile?"), QStringLiteral("Yes"));
    page()->profiles()->onResetoreCurrentProfile();
    // The reset command cannot be queued, and the notice says so.
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Please open hid first!"));
    // The file was still reset: zone 0 uses index 2 again.
    QCOMPARE(m_xml.readLightUsingIndex(file(), "1", 0), 2);
}

// A click on the profile's name opens the profile panel with the list and
// the current profile in its editor; its close button hides the panel.
void tst_DeviceProfiles::profilePanelOpensAndCloses()
{
    setProfiles({1, 2});
    QVERIFY(m_xml.writeProfileIndex(file(), 2));
    page()->profiles()->onCustomEventChangProfile(2);
    // The panel is hidden first, so showing it can only come from the click.
    pagePart<QFrame>(page(), "frame_Custom")->hide();
    // A real mouse click on the header's profile name label.
    QTest::mouseClick(areaForm<deviceListArea>(page())->label_currentProfileName, Qt::LeftButton);
    QVERIFY(!pagePart<QFrame>(page(), "frame_Custom")->isHidden());
    // The panel's stacked widget shows the profile page.
    QCOMPARE(pagePart<QStackedWidget>(page(), "stackedWidget_CustomAll")->currentWidget(), pagePart<profileArea>(page(), "page_ProfileOperate"));
    // The opened panel lists both profiles.
    QCOMPARE(listed(), (QStringList{"1", "2"}));
    QCOMPARE(areaForm<profileArea>(page())->textEdit_profileName->toPlainText(), QStringLiteral("Profile2"));
    // The panel's close button hides the frame again.
    areaForm<profileArea>(page())->pushButton_CloseProfile->click();
    QVERIFY(pagePart<QFrame>(page(), "frame_Custom")->isHidden());
}

// Supplies main(): it builds the Qt application and runs the private slots in declaration order,
// each followed by cleanup().
QTEST_MAIN(tst_DeviceProfiles)
#include "emu_tst_deviceProfiles.moc"

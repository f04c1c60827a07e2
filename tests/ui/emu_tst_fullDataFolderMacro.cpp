// Every action of the macro page that saves, in the main window with an
// emulated KBD70, on a data folder that is full (a file-size limit no save
// can fit under): every file of the data folder keeps its bytes, the page
// shows what the files hold (the macro list, the selected macro's events,
// the name of a row, the key that plays a macro), the page's toast says what
// failed, and nothing says "successful".

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "emu/hidEmulator.h"
#include "tests/common/dataFolderFiles.h"
#include "tests/common/fileSizeLimit.h"
#include "tests/common/testMainWindow.h"
#include "tests/device/emuDeviceFixture.h"
#include "tests/ui/devicePage/keyFunctionFixture.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/questionSeam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Key code of Z: the same id ("29") that init binds in the profile file, and the key into the
// keyboard page's button map checked at the end of each row.
constexpr int kZ = 29;

// Turns each event into one "mark:type:keyCode:operateExplain:delay" string, in list order, so two
// event lists can be compared with QCOMPARE and a mismatch prints readable rows.
QStringList describe(const QList<macroEventInfo> &events)
{
    QStringList out;
    for (const macroEventInfo &e : events)
        out << QStringLiteral("%1:%2:%3:%4:%5")
                   .arg(QLatin1String(e.mark), QLatin1String(e.type), QLatin1String(e.keyCode),
                        QLatin1String(e.operateExplain), QLatin1String(e.delay));
    return out;
}

} // namespace

// Data-driven. initTestCase opens the window once. init rebuilds the macro file and the Z binding
// before each row of savesOnAFullDataFolder_data. cleanup undoes what a row may have left behind.
class tst_fullDataFolderMacro : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void savesOnAFullDataFolder_data();
    void savesOnAFullDataFolder();

private:
    DDevicePage *device() const { return m_window->devicePage(); }
    DMacroPage *page() const { return m_window->macroPage(); }
    // Looks up a named child of the macro page. If it is missing, it warns with the name and
    // returns null, so the log names the widget that is absent.
    template<class T>
    T *w(const char *name) const
    {
        T *widget = page()->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no widget %s", name);
        return widget;
    }
    // Linear search of the page's macro rows by index; null when no row has that index.
    DMacroListItem *macroRow(const QString &index) const;
    void selectEvent(int position);
    void act(const QString &action);

    // Private home handed to plugAndShow, so the data folder the test snapshots is the window's
    // own.
    QTemporaryDir m_home;
    // Second temporary folder, apart from the data folder. It holds the file to import and is
    // where export is pointed, so neither shows up in the data folder snapshots.
    QTemporaryDir m_outside;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
    QByteArray m_macroFile;
    QByteArray m_profileFile;
    // The current profile index as text, the key under which the profile file stores Z's binding.
    QByteArray m_profileKey;
    QString m_importFile;
    // Fake tick clock installed in init. The record action moves it 50 before each key event, so
    // recorded delays do not depend on real time.
    qint64 m_clock = 1000;
};

// Runs once. Every row shares this window, the selected KBD70 and the import file.
void tst_fullDataFolderMacro::initTestCase()
{
    testMainWindow::plugAndShow(m_home.path(), "KBD70", &m_kbd, &m_window);
    // Nothing below can run without the window, so a failed plug ends here.
    if (QTest::currentTestFailed())
        return;
    m_window->resize(1300, 960);
    QApplication::setActiveWindow(m_window);
    // Selecting the emulated keyboard the way the home page does. The next lines wait until the
    // device page shows it and has a profile file path to remember.
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_kbd));
    QTRY_COMPARE(device()->currentHidPath(), emuFixture::commandPath(m_kbd));
    QTRY_VERIFY(!device()->shownModel()->profileFilePath().isEmpty());
    m_profileFile = device()->shownModel()->profileFilePath();
    m_macroFile = QFile::encodeName(m_window->macroFilePath());

    // A macro file to import, outside the data folder.
    xmlInterface xml;
    // Built once with a separate xmlInterface. It holds one macro, "Imported", with a press and
    // release of C.
    m_importFile = m_outside.filePath(QStringLiteral("Imported.xml"));
    const QByteArray import = QFile::encodeName(m_importFile);
    QVERIFY(xml.createXmlFile(import.constData()));
    QVERIFY(xml.addMacro(import.constData(), "1", "Imported"));
    QVERIFY(xml.writeMacroItems(import.constData(), "1",
                                {keyFunctionFixture::keyEvent(6, 10, true, "c"),
                                 keyFunctionFixture::keyEvent(6, 10, false, "c")}));
}

// Each row starts from the same files. Writes go through the model's store inside batches, and
// each batch must commit.
void tst_fullDataFolderMacro::init()
{
    // Macro 1 ("Hello": A, B) is played by Z of the keyboard's current
    // profile, which keeps its copy; macro 2 has no key.
    xmlInterface *store = device()->shownModel()->store();
    m_profileKey = QByteArray::number(device()->shownModel()->currentProfileIndex());
    {
        xmlBatchScope batch(store, m_macroFile.constData());
        QVERIFY(store->createXmlFile(m_macroFile.constData()));
        QVERIFY(store->addMacro(m_macroFile.constData(), "1", "Hello"));
        QVERIFY(store->writeMacroItems(m_macroFile.constData(), "1",
                                       {keyFunctionFixture::keyEvent(4, 10, true, "a"),
                                        keyFunctionFixture::keyEvent(4, 20, false, "a"),
                                        keyFunctionFixture::keyEvent(5, 30, true, "b"),
                                        keyFunctionFixture::keyEvent(5, 40, false, "b")}));
        QVERIFY(store->addMacro(m_macroFile.constData(), "2", "Two"));
        QVERIFY(batch.commit());
    }
    {
        xmlBatchScope batch(store, m_profileFile.constData());
        // An old binding of Z is removed first, so addKeyBinding never meets one already there.
        if (store->hasKeyBinding(m_profileFile.constData(), m_profileKey.constData(), "29"))
            QVERIFY(store->deleteKeyBinding(m_profileFile.constData(), m_profileKey.constData(), "29"));
        QVERIFY(store->addKeyBinding(m_profileFile.constData(), m_profileKey.constData(), "29", "Z", "1", "1", "1",
                                     "1"));
        // The profile keeps its own copy of macro 1's events. A copy left from an earlier row is
        // deleted before a fresh one is written from the macro file.
        QList<macroEventInfo> copy;
        store->readBindMacroItems(m_profileFile.constData(), m_profileKey.constData(), "1", &copy);
        if (!copy.isEmpty())
            QVERIFY(store->deleteBindMacro(m_profileFile.constData(), m_profileKey.constData(), "1"));
        QVERIFY(store->writeBindMacro(m_profileFile.constData(), m_profileKey.constData(),
                                      store->readMacroItems(m_macroFile.constData(), "1"), "1", "Hello"));
        QVERIFY(batch.commit());
    }
    // The bindings were written straight to the file rather than through the device page, hence
    // this call.
    device()->profiles()->onKeyBindingsChangedElsewhere();

    m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Macro"))->click();
    QTRY_VERIFY(page()->isVisible());
    // Must follow the page being shown and come before any recording, so recorded ticks come from
    // m_clock.
    page()->setTickClock([this] { return m_clock; });
    page()->loadMacroList();
    // loadMacroList is expected to select macro 1 and show its four events. selectEvent relies on
    // this.
    QCOMPARE(page()->currentMacroIndex(), QStringLiteral("1"));
    QCOMPARE(page()->shownEventCount(), 4);
    // Answers the page's questions by title without a modal dialog. Deletions are confirmed,
    // export saves into m_outside, and import opens m_importFile.
    questionSeam::setAnswer(QStringLiteral("deleteMacro"), QStringLiteral("Yes"));
    questionSeam::setAnswer(QStringLiteral("deleteEvent"), QStringLiteral("Yes"));
    questionSeam::setAnswer(QStringLiteral("Save directory"), m_outside.path());
    questionSeam::setAnswer(QStringLiteral("Open macro file"), m_importFile);
}

// A row that failed mid-recording would leave recording on for the next row. Hello.xml is removed
// so the export check of the next row starts with no file.
void tst_fullDataFolderMacro::cleanup()
{
    if (page()->isRecording())
        page()->toggleRecording();
    page()->setTickClock(DMacroPage::TickClock());
    questionSeam::clearAnswers();
    questionSeam::clearCounts();
    QFile::remove(m_outside.filePath(QStringLiteral("Hello.xml")));
}

void tst_fullDataFolderMacro::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

DMacroListItem *tst_fullDataFolderMacro::macroRow(const QString &index) const
{
    for (DMacroListItem *row : page()->macroRows())
        if (row->macroIndex() == index)
            return row;
    return nullptr;
}

// Clicks inside the row at (300, 20). A failing QVERIFY here returns only from this helper, but
// the row is still marked failed.
void tst_fullDataFolderMacro::selectEvent(int position)
{
    DCatchKeyAndMouseItem *row = page()->eventRowAt(position);
    QVERIFY(row);
    QTRY_VERIFY(row->isVisible());
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
}

// The user's action; what needs no full folder (a selection, the start of a
// recording) is done before the limit is set, in prepare.
void tst_fullDataFolderMacro::act(const QString &action)
{
    // Each branch is one user action. The page's own save path runs under the file-size limit set
    // by the caller.
    if (action == QLatin1String("add")) {
        w<QPushButton>("pushButton_Add")->click();
    } else if (action == QLatin1String("rename")) {
        DMacroListItem *row = macroRow(QStringLiteral("1"));
        // The rename field only appears in edit mode, which onMacroModifyNanme opens.
        row->onMacroModifyNanme();
        row->findChild<QLineEdit *>(QStringLiteral("lineEdit_MacroName"))->setText(QStringLiteral("Renamed"));
        QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Save")), Qt::LeftButton);
    } else if (action == QLatin1String("delete")) {
        macroRow(QStringLiteral("1"))->onMacroDelete();
    } else if (action == QLatin1String("record")) {
        // Key events go where the keyboard focus is, or to the window when nothing has focus.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
        m_clock += 50;
        QTest::keyPress(target, Qt::Key_C);
        m_clock += 50;
        QTest::keyRelease(target, Qt::Key_C);
        // Stopping the recording is the step that runs under the limit. The start happened before
        // it, in savesOnAFullDataFolder.
        page()->toggleRecording();
    } else if (action == QLatin1String("insert")) {
        // Inserts a left mouse button event after the selected event.
        w<QRadioButton>("radioButton_InsertAfter")->click();
        w<QRadioButton>("radioButton_Mouse")->click();
        w<QRadioButton>("radioButton_MouseLeft")->click();
        w<QPushButton>("pushButton_InsertMacro")->click();
    } else if (action == QLatin1String("modify")) {
        // Gives the selected event a delay of 999.
        w<QLineEdit>("lineEdit_DelayNum")->setText(QStringLiteral("999"));
        w<QPushButton>("pushButton_ModifyMacro")->click();
    } else if (action == QLatin1String("move")) {
        w<QPushButton>("pushButton_MoveUp")->click();
    } else if (action == QLatin1String("delete event")) {
        // The row's delete button shows only while the pointer is over the row, so an Enter event
        // is sent first.
        DCatchKeyAndMouseItem *row = page()->eventRowAt(0);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row, &enter);
        auto *button = row->findChild<QPushButton *>(QStringLiteral("pushButton_Delete"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (action == QLatin1String("clear")) {
        w<QPushButton>("pushButton_ClearMacroLst")->click();
    } else if (action == QLatin1String("import")) {
        w<QPushButton>("pushButton_Import")->click();
        // Import finishes asynchronously. The check waits up to 30 s for isImporting to turn
        // false.
        QTRY_VERIFY_WITH_TIMEOUT(!page()->isImporting(), 30000);
    } else if (action == QLatin1String("export")) {
        macroRow(QStringLiteral("1"))->onMacroExport();
    } else {
        QFAIL(qPrintable(QStringLiteral("no action %1").arg(action)));
    }
}

void tst_fullDataFolderMacro::savesOnAFullDataFolder_data()
{
    // notice is the exact toast text the macro page must show for that action.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("notice");
    QTest::newRow("add") << "add" << "Add macro failed";
    QTest::newRow("rename") << "rename" << "Modify macro name failed";
    QTest::newRow("delete") << "delete" << "Delete macro failed";
    QTest::newRow("record") << "record" << "The recorded events could not be saved";
    QTest::newRow("edit: insert") << "insert" << "Insert failed";
    QTest::newRow("edit: modify") << "modify" << "Modify failed";
    QTest::newRow("edit: move") << "move" << "Move failed";
    QTest::newRow("edit: delete event") << "delete event" << "Delete failed";
    QTest::newRow("edit: clear") << "clear" << "Clear record macro failed";
    QTest::newRow("import") << "import" << "Import macro failed";
    QTest::newRow("export") << "export" << "Export macro failed";
}

void tst_fullDataFolderMacro::savesOnAFullDataFolder()
{
    QFETCH(QString, action);
    QFETCH(QString, notice);
    // The edit actions and record work on a selected event. Position 2 is the third row, the press
    // of B.
    if (action != QLatin1String("add") && action != QLatin1String("rename") && action != QLatin1String("delete")
        && action != QLatin1String("import") && action != QLatin1String("export"))
        selectEvent(2);
    // Recording is started here, before the limit, so only its stop and save run while the folder
    // is full.
    if (action == QLatin1String("record")) {
        page()->toggleRecording();
        QVERIFY(page()->isRecording());
    }
    const QString dataFolder = DDataManager::getInstance()->getAppDataPath();
    const QMap<QString, QByteArray> before = dataFolderFiles::snapshot(dataFolder);
    // Both files must be in the snapshot, or the comparison after the action would not cover them.
    QVERIFY(before.contains(QFile::decodeName(m_macroFile)));
    QVERIFY(before.contains(QFile::decodeName(m_profileFile)));
    // Kept so a device page toast is checked only if the action produced a new one. An older toast
    // may come from another row.
    const QString lastDeviceNotice = device()->lastNoticeText();
    {
        // The limit is lifted when this block ends, so only act runs under it.
        FileSizeLimit limit(64);   // no save fits
        QVERIFY(limit.ok());
        act(action);
    }

    // The files keep their bytes.
    const QMap<QString, QByteArray> after = dataFolderFiles::snapshot(dataFolder);
    // A non-empty list names the data folder files whose bytes changed.
    QCOMPARE(dataFolderFiles::changed(before, after), QStringList());
    QVERIFY(!QFileInfo::exists(m_outside.filePath(QStringLiteral("Hello.xml"))));

    // The user was told, and nothing says it worked.
    QCOMPARE(page()->lastNoticeText(), notice);
    QVERIFY(!page()->lastNoticeText().contains(QLatin1String("successful"), Qt::CaseInsensitive));
    if (device()->lastNoticeText() != lastDeviceNotice)
        QVERIFY2(!device()->lastNoticeText().contains(QLatin1String("successful"), Qt::CaseInsensitive),
                 qPrintable(device()->lastNoticeText()));

    // The page shows what the files hold.
    xmlInterface xml;
    // Macro list in file order as "index=name" strings. It must equal the page's rows in order, so
    // an added or removed row is caught.
    const xmlIndexList stored = xml.readMacroList(m_macroFile.constData());
    QStringList listed;
    for (DMacroListItem *row : page()->macroRows())
        listed << row->macroIndex() + QLatin1Char('=') + row->macroName();
    QStringList inFile;
    for (const auto &entry : stored)
        inFile << entry.first + QLatin1Char('=') + entry.second;
    QCOMPARE(listed, inFile);
    // Covers rename: the row's label must still read the stored name.
    QCOMPARE(macroRow(QStringLiteral("1"))->findChild<QLabel *>(QStringLiteral("label_MacroName"))->text(),
             QStringLiteral("Hello"));
    // Events of whichever macro the page has selected must match that macro's events in the file.
    QCOMPARE(describe(page()->shownEvents()),
             describe(xml.readMacroItems(m_macroFile.constData(), page()->currentMacroIndex().toLatin1().constData())));
    // Z still plays macro 1, and the keyboard view says so.
    QVERIFY(xml.hasKeyBinding(m_profileFile.constData(), m_profileKey.constData(), "29"));
    // The keyboard view must still mark Z as having a custom function.
    QVERIFY(device()->currentKeyboardPage()->getKeyButtonMap().value(kZ)->isHaveCustom());
}

QTEST_MAIN(tst_fullDataFolderMacro)
#include "emu_tst_fullDataFolderMacro.moc"

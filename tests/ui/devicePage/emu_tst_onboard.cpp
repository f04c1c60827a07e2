// The on-board editor against emulated KBD70 and KBD61 keyboards (and the
// KBD05 by name through the test layouts): the switch and its first-use
// files, profiles (lowest free index, names never doubled, export and
// import), layers (clean, Set FN1, the KBD05's fixed keys), the download
// into the keyboard's on-board memory (what the memory holds afterwards and
// the order of the reports) and its failures (no, dropped, doubled or
// missing acknowledgements, refused writes, unplugging, too many macros), the
// factory reset, keys captured from the keyboard (Escape never binds, a
// capture waits for OK), and a first set-up that a full disk cut short.

#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "ui/mainwidget/devicePage/deviceListController.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui_onboardArea.h"
#include "ui/mainwidget/devicePage/onboardArea.h"
#include "tests/common/devicePageAreas.h"
#include "ui_deviceListArea.h"

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "tests/device/emuDeviceFixture.h"
#include "device/ackedReportSequence.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "device/onboardModelRules.h"
#include "ui/mainwidget/devicePage/onboard/onboardProfileMenuToolWidget.h"
#include "ui/mainwidget/questionSeam.h"
#include "core/xmlInterface.h"
#include "model/deviceModel.h"
#include "tests/common/macroEventRecord.h"
#include "tests/common/fileSizeLimit.h"

#include <QLineEdit>
#include <QPushButton>

#include <QtTest>

namespace {

// Serial number given to each keyboard that showDevice plugs, set right after plugging and before
// the page opens the device; showDevice fails the test if the emulator refuses it.
const char kSerial[] = "ONBOARDTESTSERIAL000000000000001";
// Usage sent as Escape through the keyboard hook and picked on the soft keyboard in the capture
// test; after OK with the soft keyboard's Esc the binding reads "0:41", so the stored value there
// is this same number.
constexpr int kEscapeUsage = 41;

// Builds one macro event of kind "key" for a usage, pressed or released, with its delay; the "K"
// and "1" fields are the same for every event made here. bindMacro writes lists of these into a
// layer file.
macroEventInfo keyEvent(int usage, bool down, int delay)
{
    return macroEventRecord("key", usage, down, delay, "K", "1");
}

// Renders n bytes as upper-case hex pairs split by spaces: the bytes 0x00, 0x05, 0x00, 0x00 give
// "00 05 00 00", the form every flash and report comparison below uses.
QByteArray hex(const uint8_t *p, int n)
{
    return QByteArray(reinterpret_cast<const char *>(p), n).toHex(' ').toUpper();
}

} // namespace

// Qt Test fixture: each test plugs one emulated keyboard through showDevice, builds a fresh
// DDevicePage and reads or writes the on-board files through the xmlInterface it shares with the
// page; cleanup undoes all of it after every test and every data row.
class tst_Onboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void firstSwitchMakesTheFilesAndTellsTheKeyboard();
    void formControlsReachTheEditor();
    void widgetsFollowTheModel_data();
    void widgetsFollowTheModel();
    void createTakesTheLowestFreeIndex_data();
    void createTakesTheLowestFreeIndex();
    void namesAreNeverGivenTwice();
    void unknownProfileIndexSelectsTheLowest();
    void exportThenImportBringsBothLayersBack();
    void importTakesTheFirstTwoConfigs_data();
    void importTakesTheFirstTwoConfigs();
    void cleanLayerAndSetFn1();
    void kbd05FixedKeysAreNeverDoubled();
    void emptyKeyWithFn1LeavesBothLayers();

    void downloadWritesTheOnboardMemory();
    void neverAcknowledgedFailsAfterThreeResends();
    void droppedAcknowledgementIsResentOnce();
    void doubledAcknowledgementIsNotCountedForTheNext();
    void anotherKeyboardsAcknowledgementIsNotCounted();
    void keyMapWithoutAcknowledgementsStillSucceeds();
    void refusedWritesAndUnpluggingFail_data();
    void refusedWritesAndUnpluggingFail();
    void elevenMacroKeysAreRefused();
    void unreadableLayerIsRefused();
    void downloadClickedDuringADownload();
    void factoryResetClearsTheMemory();
    void factoryResetIsDoneWhenTheKeyboardSaysSo_data();
    void factoryResetIsDoneWhenTheKeyboardSaysSo();

    void capturedKeysWaitForOkAndEscapeNeverBinds_data();
    void capturedKeysWaitForOkAndEscapeNeverBinds();
    void failedFirstSetUpIsCompletedAtTheNextOpening_data();
    void failedFirstSetUpIsCompletedAtTheNextOpening();
    void layoutAndRestoreOnAFullDiskSayTheyFailed_data();
    void layoutAndRestoreOnAFullDiskSayTheyFailed();
    void menuSavesOnAFullDiskSayTheyFailed_data();
    void menuSavesOnAFullDiskSayTheyFailed();
    void fn1LeftInTheOtherLayerIsTold();

private:
    // A page with the model plugged in and shown; others are listed after it.
    void showDevice(const QString &model, const QList<hidStructInfo> &others = {});
    // What the device list says of the emulated device id of the model.
    static hidStructInfo infoOf(int id, const QString &model);
    // Switches the shown device to mode 1 and checks that the work mode became 1 and the on-board
    // view exists; a failed check here leaves only this helper, the calling test goes on already
    // marked failed.
    void enterOnboard();
    // The three file paths are asked of the on-board controller on each call, so they always
    // belong to the device shown now.
    QByteArray listFile() const { return m_page->onboard()->onboardListFilePath(); }
    QByteArray defaultFile() const { return m_page->onboard()->onboardDefaultLayerFilePath(); }
    QByteArray fn1File() const { return m_page->onboard()->onboardFn1LayerFilePath(); }
    // Current profile index as the key string used in the layer files, so bind and itemsOf always
    // act on whichever profile is current when they are called.
    QByteArray profileKey() const { return QByteArray::number(m_page->onboard()->onboardProfileIndex()); }
    // Items of a key in the current profile of a layer file.
    int itemsOf(const QByteArray &file, int keyCode);
    // Replaces any binding of the key in the current profile with one of the given type and value;
    // mode defaults to "1", bindMacro passes "2".
    void bind(const QByteArray &file, int keyCode, const char *type, const char *value, const char *mode = "1");
    void bindMacro(const QByteArray &file, int keyCode, int macroIndex, const QList<macroEventInfo> &events);
    // Position of a key in the view's list (its place in the key map).
    int position(int keyCode) const;
    // Returns the 4 bytes a key holds in one layer of the on-board flash, as hex text, or "no key"
    // when the view has no such key.
    QByteArray entryAt(const hidemu::OnboardFlash &f, int layer, int keyCode) const;
    // Waits for the running on-board job (download or factory reset) to finish; false when it is
    // still running after 15 seconds.
    bool downloadEnds();
    QList<hidemu::ReceivedReport> onboardReports() const;

    // Temporary home: initTestCase points HOME at it and each page's macro file lives in it;
    // QTemporaryDir removes it when the fixture is destroyed.
    QTemporaryDir m_home;
    // Shared with each page through setMacroFile; it caches documents, so each read that must see
    // what the page wrote calls clearCache first.
    xmlInterface m_xml;
    DDevicePage *m_page = nullptr;
    // Emulator id of the shown keyboard; -1 until showDevice plugs one, which requires a positive
    // id.
    int m_id = -1;
    QString m_model;
};

// Runs once, before any test: test mode and HOME are set before DDataManager is first created, so
// the user config path lands inside the temporary home and can be created here.
void tst_Onboard::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    DDataManager::getInstance();
    QDir().mkpath(DDataManager::getInstance()->getUserConfigPath());
    // KBD05 is registered as a copy of KBD70's emulator info with only the name changed; the page
    // still treats it as its own model, e.g. an on-board view 245 wide.
    hidemu::ModelInfo base;
    QVERIFY(hidemu::modelInfo("KBD70", &base));
    base.name = "KBD05";
    hidemu::addModel(base);
}

// Runs after every test function and data row. Answers and counts are cleared so a Yes set by one
// test never answers the next; the page is deleted before the emulated devices are unplugged.
void tst_Onboard::cleanup()
{
    questionSeam::clearAnswers();
    questionSeam::clearCounts();
    delete m_page;
    m_page = nullptr;
    hidemu::unplugAll();
    // Only the subdirectories of the user config path are removed; files directly in it stay. The
    // cache is cleared so no document read by the last test is reused.
    QDir config(DDataManager::getInstance()->getUserConfigPath());
    for (const QString &name : config.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(config.filePath(name)).removeRecursively();
    m_xml.clearCache();
}

// Plugs the model, gives it kSerial, builds the page with the macro file in the temporary home,
// and lists this device first with any others after it; then waits until its HID interface is open
// and its profile file path is known.
void tst_Onboard::showDevice(const QString &model, const QList<hidStructInfo> &others)
{
    m_model = model;
    m_id = hidemu::plug(model.toStdString());
    QVERIFY(m_id > 0);
    QVERIFY(hidemu::setSerialNumber(m_id, kSerial));
    m_page = new DDevicePage;
    m_page->setMacroFile(QFile::encodeName(m_home.filePath(QStringLiteral("macro.xml"))).constData(), &m_xml);
    QVERIFY(m_page->devices()->updateHidDeviceList(QList<hidStructInfo>{infoOf(m_id, model)} + others));
    QTRY_VERIFY(m_page->shownModel()->hidInterface() && m_page->shownModel()->hidInterface()->isHidOpen());
    QTRY_VERIFY(!m_page->shownModel()->profileFilePath().isEmpty());
}

// Builds the device-list entry from the emulator's ModelInfo: vid, pid, the command path of the id
// as hidPath, the model name as hidName and the kind cast to deviceKind. qstrncpy cuts both
// strings to their buffers and always ends them with a null.
hidStructInfo tst_Onboard::infoOf(int id, const QString &model)
{
    // The result of modelInfo is not checked: an unknown model leaves m as default-built.
    hidemu::ModelInfo m;
    hidemu::modelInfo(model.toStdString(), &m);
    hidStructInfo info;
    info.vid = m.vid;
    info.pid = m.pid;
    qstrncpy(info.hidPath, QFile::encodeName(emuFixture::commandPath(id)).constData(), sizeof info.hidPath);
    qstrncpy(info.hidName, model.toUtf8().constData(), sizeof info.hidName);
    info.type = static_cast<deviceKind>(m.kind);
    return info;
}

void tst_Onboard::enterOnboard()
{
    // Mode 1 is the on-board mode: afterwards the work mode is 1 and the on-board view exists, as
    // checked here.
    m_page->onboard()->onCurIndexChangedSelMode(1);
    QCOMPARE(m_page->shownModel()->deviceWorkMode(), 1);
    QVERIFY(m_page->onboard()->onboardPage());
}

// Counts how often the key code appears among the bound codes of the current profile: 0 when
// unbound, 1 when bound once, 2 when doubled. The cache is cleared first because the page may have
// just written the file.
int tst_Onboard::itemsOf(const QByteArray &file, int keyCode)
{
    m_xml.clearCache();
    QStringList codes;
    m_xml.readBoundKeyCodes(file.constData(), profileKey().constData(), &codes);
    return codes.count(QString::number(keyCode));
}

// The old binding is deleted before adding so the key ends up with one binding, not two; both
// calls must succeed or the test fails.
void tst_Onboard::bind(const QByteArray &file, int keyCode, const char *type, const char *value, const char *mode)
{
    const QByteArray code = QByteArray::number(keyCode);
    QVERIFY(m_xml.deleteKeyBinding(file.constData(), profileKey().constData(), code.constData()));
    QVERIFY(m_xml.addKeyBinding(file.constData(), profileKey().constData(), code.constData(), "K", type, "1", mode, value));
}

// The key is bound with type "1", mode "2" and the macro index as its value, then the events are
// written under that same index with "M"; bindMacro(defaultFile(), 60, 3, ...) leaves key 60 with
// value "3".
void tst_Onboard::bindMacro(const QByteArray &file, int keyCode, int macroIndex, const QList<macroEventInfo> &events)
{
    const QByteArray index = QByteArray::number(macroIndex);
    bind(file, keyCode, "1", index.constData(), "2");
    QVERIFY(m_xml.writeBindMacro(file.constData(), profileKey().constData(), events, index.constData(), "M"));
}

// Index of the key in the view's list, which is its place in the key map; -1 when the view has no
// such key. entryAt and the report-order checks use it, the latter dividing it by 14.
int tst_Onboard::position(int keyCode) const
{
    const QList<SoftKeyboardButCustom *> keys = m_page->onboard()->onboardPage()->getKeyButtonList();
    for (int i = 0; i < keys.size(); ++i)
        if (keys[i]->getKeyDec() == keyCode)
            return i;
    return -1;
}

// Each key takes 4 bytes of its layer's image, starting at position times 4: a key at position 10
// reads bytes 40 to 43. "no key" makes a missing key fail readably instead of reading before the
// image.
QByteArray tst_Onboard::entryAt(const hidemu::OnboardFlash &f, int layer, int keyCode) const
{
    const int p = position(keyCode);
    if (p < 0)
        return QByteArray("no key");
    return hex(f.layers[size_t(layer)].data() + p * 4, 4);
}

bool tst_Onboard::downloadEnds()
{
    // Polls every 5 ms for up to 15 s; QTest::qWait runs the event loop, so the job's timers and
    // the emulator's answers keep being handled while it waits.
    QElapsedTimer waited;
    waited.start();
    while (m_page->onboard()->isOnboardJobRunning() && waited.elapsed() < 15000)
        QTest::qWait(5);
    return !m_page->onboard()->isOnboardJobRunning();
}

QList<hidemu::ReceivedReport> tst_Onboard::onboardReports() const
{
    // Keeps the received reports whose second byte is 0x18, 0x19 or 0x14, the kinds the tests
    // count as key-map, macro and factory-reset reports; the size check keeps data[1] from being
    // read on a shorter report. An empty result means the keyboard got none of them.
    QList<hidemu::ReceivedReport> out;
    for (const hidemu::ReceivedReport &r : hidemu::received(m_id))
        if (r.data.size() > 1 && (r.data[1] == 0x18 || r.data[1] == 0x19 || r.data[1] == 0x14))
            out << r;
    return out;
}

static QByteArray fileBytes(const QByteArray &path)
{
    // Whole file, or an empty array when it cannot be opened, so a missing file compares equal to
    // an empty one; the full-disk tests use it to show that no byte changed.
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- mode switch, profiles, layers -----------------------------------------------------------

void tst_Onboard::firstSwitchMakesTheFilesAndTellsTheKeyboard()
{
    showDevice(QStringLiteral("KBD70"));
    // The mode-switch frame is shown for KBD70, so the on-board mode is offered.
    QVERIFY(!areaForm<onboardArea>(m_page)->frame_HidDeviceTypeChang->isHidden());
    // Cleared after the page opened the device, so only reports sent after the switch are looked
    // at.
    hidemu::clearReceived(m_id);
    enterOnboard();
    // The first switch makes all three files: the profile list, the default layer and the FN1
    // layer.
    for (const QByteArray &f : {listFile(), defaultFile(), fn1File()})
        QVERIFY2(QFileInfo::exists(QFile::decodeName(f)), f.constData());
    // The first profile takes index 1 and the name NewConfig1, and the profile box shows it.
    QCOMPARE(m_page->onboard()->onboardProfileMap(), (QMap<QString, int>{{QStringLiteral("NewConfig1"), 1}}));
    QCOMPARE(areaForm<onboardArea>(m_page)->comboBox_OnboardProfile->currentText(), QStringLiteral("NewConfig1"));
    // The default layer holds QWERTY (A remapped to itself), the FN1 layer only the Fn key.
    auto a = std::make_unique<keyFunctionInfo>();
    qstrncpy(a->keyCode, "-1", sizeof a->keyCode);
    // Profile "1", key "4" (A) holds the value "4" in the default layer.
    m_xml.readKeyBinding(defaultFile().constData(), "1", "4", a.get());
    QCOMPARE(QByteArray(a->Value), QByteArray("4"));
    QStringList fn1;
    m_xml.readBoundKeyCodes(fn1File().constData(), "1", &fn1);
    // -10 is the Fn key's code in the layer files; the FN1 layer of a new profile binds nothing
    // else.
    QCOMPARE(fn1, QStringList{QStringLiteral("-10")});
    // No toast during the first set-up.
    QVERIFY(m_page->lastNoticeText().isEmpty());
    QVERIFY(!areaForm<onboardArea>(m_page)->frame_OnboardDownload->isHidden());
    QCOMPARE(pagePart<QStackedWidget>(m_page, "stackedWidget_DeviceChang")->currentWidget(), pagePart<onboardArea>(m_page, "page_Onboard"));

    // The keyboard hears of it with the next handshake, and of the way back.
    auto handshakeByte6 = [this]() {
        // Byte 6 of the last 0x01 report the keyboard got, or -1 before any; the waits below
        // expect 1 after the switch to on-board and 0 after the switch back, each within 3
        // seconds.
        const QList<hidemu::ReceivedReport> hs = emuFixture::receivedWith(m_id, 0x01);
        return hs.isEmpty() ? -1 : int(hs.last().data[6]);
    };
    QTRY_COMPARE_WITH_TIMEOUT(handshakeByte6(), 1, 3000);
    m_page->onboard()->onCurIndexChangedSelMode(0);
    // Leaving the on-board mode destroys the on-board view.
    QVERIFY(!m_page->onboard()->onboardPage());
    QTRY_COMPARE_WITH_TIMEOUT(handshakeByte6(), 0, 3000);

    // Again: the files are read, not made anew; a fresh view.
    QVERIFY(m_xml.addKeyBinding(fn1File().constData(), "1", "30", "1", "0", "1", "1", "31"));
    enterOnboard();
    QStringList again;
    m_xml.clearCache();
    m_xml.readBoundKeyCodes(fn1File().constData(), "1", &again);
    QCOMPARE(again.size(), 2);
}

// The editor's controls on the page's form, used as the user uses them:
// each reaches the editor, and the files, the view and the keyboard show it.
void tst_Onboard::formControlsReachTheEditor()
{
    showDevice(QStringLiteral("KBD70"));
    auto handshakeByte6 = [this]() {
        const QList<hidemu::ReceivedReport> hs = emuFixture::receivedWith(m_id, 0x01);
        return hs.isEmpty() ? -1 : int(hs.last().data[6]);
    };
    hidemu::clearReceived(m_id);
    // The real buttons are clicked, so the form's connections are exercised, not just the
    // controller's slots.
    areaForm<onboardArea>(m_page)->pushButton_OnboardMode->click();
    QCOMPARE(pagePart<QStackedWidget>(m_page, "stackedWidget_DeviceChang")->currentWidget(), pagePart<onboardArea>(m_page, "page_Onboard"));
    QVERIFY(m_page->onboard()->onboardPage());
    QTRY_COMPARE_WITH_TIMEOUT(handshakeByte6(), 1, 3000);

    // The profile box: a second profile, then the first chosen again.
    m_page->onboard()->onProfileCreateNew();
    QCOMPARE(areaForm<onboardArea>(m_page)->comboBox_OnboardProfile->currentText(), QStringLiteral("NewConfig2"));
    // Picking NewConfig1 in the box writes its index, 1, into the list file.
    areaForm<onboardArea>(m_page)->comboBox_OnboardProfile->setCurrentIndex(areaForm<onboardArea>(m_page)->comboBox_OnboardProfile->findText(QStringLiteral("NewConfig1")));
    m_xml.clearCache();
    QCOMPARE(m_xml.readProfileIndex(listFile().constData()), 1);

    // The layer buttons: A shows B in the FN1 layer, A in the default one.
    bind(fn1File(), 4, "0", "5");
    SoftKeyboardButCustom *keyA = m_page->onboard()->onboardPage()->getKeyButtonMap().value(4);
    QVERIFY(keyA);
    areaForm<onboardArea>(m_page)->pushButton_FN1->click();
    QCOMPARE(keyA->getMappedKeyCharacter(), shownPageState(m_page).keyCaptions.value(5));
    areaForm<onboardArea>(m_page)->pushButton_Default->click();
    QCOMPARE(keyA->getMappedKeyCharacter(), shownPageState(m_page).keyCaptions.value(4));

    // The profile menu's rename: Cancel leaves it, Save renames.
    auto openRename = [&]() {
        areaForm<onboardArea>(m_page)->pushButton_OnboardMoreOperate->click();
        QWidget *popup = m_page->onboard()->onboardMenuPopup();
        QVERIFY(popup && popup->isVisible());
        auto *menu = popup->findChild<onboardProfileMenuToolWidget *>();
        QVERIFY(menu);
        emit menu->sigProfileModifyName();
        QCOMPARE(areaForm<onboardArea>(m_page)->stackedWidget_Onboard->currentWidget(), areaForm<onboardArea>(m_page)->page_OnboardModifyName);
    };
    openRename();
    areaForm<onboardArea>(m_page)->pushButton_OnboardCancel->click();
    // Cancel goes back to the operate page without renaming.
    QCOMPARE(areaForm<onboardArea>(m_page)->stackedWidget_Onboard->currentWidget(), areaForm<onboardArea>(m_page)->page_OnboardOperate);
    openRename();
    areaForm<onboardArea>(m_page)->lineEdit_OnboardModifyProfileName->setText(QStringLiteral("Gaming"));
    areaForm<onboardArea>(m_page)->pushButton_OnboardSave->click();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Modify config name successful"));
    QCOMPARE(areaForm<onboardArea>(m_page)->comboBox_OnboardProfile->currentText(), QStringLiteral("Gaming"));
    m_xml.clearCache();
    xmlIndexList listed;
    m_xml.readMacroList(listFile().constData(), &listed);
    // The rename is written to the list file as the pair (index, name).
    QVERIFY(listed.contains(qMakePair(QStringLiteral("1"), QStringLiteral("Gaming"))));
    areaForm<onboardArea>(m_page)->pushButton_OnboardConfigMoreOperate->click();
    QVERIFY(m_page->onboard()->onboardMenuPopup() && m_page->onboard()->onboardMenuPopup()->isVisible());

    // Set FN1: first a key must be chosen.
    areaForm<onboardArea>(m_page)->pushButton_Fn1Key->click();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Please select one Key first!"));
    emit m_page->onboard()->onboardPage()->sigKeyboardClicked(30, QStringLiteral("1"));
    areaForm<onboardArea>(m_page)->pushButton_Fn1Key->click();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Set FN1 key successful"));
    QCOMPARE(itemsOf(defaultFile(), 30), 1);

    // Download, then the factory reset: the keyboard's memory shows both.
    areaForm<onboardArea>(m_page)->toolButton_OnboardDownload->click();
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Download config successful"));
    // Layer 1 of the flash holds, for A, the same bytes downloadWritesTheOnboardMemory expects for
    // a key bound to B's code.
    QCOMPARE(entryAt(hidemu::onboardFlash(m_id), 1, 4), QByteArray("00 05 00 00"));
    // The question seam answers by the question's text, so the answer must be set before the click
    // that asks it.
    questionSeam::setAnswer(QStringLiteral("Whether to restore the factory settings?"), QStringLiteral("Yes"));
    areaForm<onboardArea>(m_page)->toolButton_RestoreFactorySettings->click();
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Restore the factory settings successful"));
    // The emulator counts one factory reset in its flash.
    QCOMPARE(hidemu::onboardFlash(m_id).resets, uint64_t(1));

    // And back to the APP mode.
    areaForm<onboardArea>(m_page)->pushButton_AppMode->click();
    // Back in APP mode the device page is shown again and the on-board view is gone.
    QCOMPARE(pagePart<QStackedWidget>(m_page, "stackedWidget_DeviceChang")->currentWidget(), pagePart<QWidget>(m_page, "page_deviceShow"));
    QVERIFY(!m_page->onboard()->onboardPage());
    QTRY_COMPARE_WITH_TIMEOUT(handshakeByte6(), 0, 3000);
}

void tst_Onboard::widgetsFollowTheModel_data()
{
    // Per model: the on-board view's width and the layer menu's visible entries, in order; KBD61's
    // menu has only QWERTY and Clean layer.
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("layerMenu");
    QTest::newRow("KBD70") << "KBD70" << 700
                           << QStringList{QStringLiteral("QWERTY"), QStringLiteral("Mac"), QStringLiteral("Dvorak"),
                                          QStringLiteral("Clean layer")};
    QTest::newRow("KBD61") << "KBD61" << 145 << QStringList{QStringLiteral("QWERTY"), QStringLiteral("Clean layer")};
}

void tst_Onboard::widgetsFollowTheModel()
{
    QFETCH(QString, model);
    QFETCH(int, width);
    QFETCH(QStringList, layerMenu);
    showDevice(model);
    enterOnboard();
    QCOMPARE(m_page->onboard()->onboardPage()->width(), width);
    // The view lists 132 keys for both models, whatever its width.
    QCOMPARE(m_page->onboard()->onboardPage()->getKeyButtonList().size(), 132);
    // The config button opens the layer menu; the other "more" button opens the profile menu
    // checked below.
    m_page->onboard()->on_pushButton_OnboardConfigMoreOperate_clicked();
    QPointer<QWidget> first = m_page->onboard()->onboardMenuPopup();
    QVERIFY(first);
    auto *menu = first->findChild<onboardProfileMenuToolWidget *>();
    QVERIFY(menu);
    QCOMPARE(menu->visibleEntries(), layerMenu);
    // Every opening makes a new menu; the previous one goes.
    m_page->onboard()->on_pushButton_OnboardMoreOperate_clicked();
    // Opening the second menu deletes the first; QTRY_VERIFY runs the event loop, so a deletion
    // done later in the loop is waited for too.
    QTRY_VERIFY(!first);
    menu = m_page->onboard()->onboardMenuPopup()->findChild<onboardProfileMenuToolWidget *>();
    QCOMPARE(menu->visibleEntries(),
             (QStringList{QStringLiteral("Create New"), QStringLiteral("Export"), QStringLiteral("Import"),
                          QStringLiteral("Delete"), QStringLiteral("Modify Name")}));
    // A release on an entry closes the menu, then runs the entry.
    QSignalSpy close(menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow);
    QSignalSpy create(menu, &onboardProfileMenuToolWidget::sigProfileCreateNew);
    QTest::mouseRelease(menu->entry(QStringLiteral("label_CreateNew")), Qt::LeftButton);
    QCOMPARE(close.count(), 1);
    QCOMPARE(create.count(), 1);
    QCOMPARE(m_page->onboard()->onboardProfileMap().size(), 2);
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Create new config successful"));
}

void tst_Onboard::createTakesTheLowestFreeIndex_data()
{
    // Each row lists the profile indices present before the create and the index it must take: the
    // lowest one not in use. Ten profiles still allow an eleventh.
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("expected");
    QTest::newRow("1,2,3") << QList<int>{1, 2, 3} << 4;
    QTest::newRow("2,3") << QList<int>{2, 3} << 1;
    QTest::newRow("1,3") << QList<int>{1, 3} << 2;
    QTest::newRow("1..10") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 11;
}

void tst_Onboard::createTakesTheLowestFreeIndex()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, expected);
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // The first switch made profile 1; this creates 2 up to the last index wanted. For "2,3": 2
    // and 3 are created and 1 deleted, so the create takes 1. For "1,3": 2 and 3 are created and 2
    // deleted, so it takes 2.
    for (int i = 2; i <= existing.last(); ++i)
        m_page->onboard()->onProfileCreateNew();
    if (!existing.contains(1)) {
        m_page->onboard()->onOnboardProfileComboxCurrentIndexChanged(QStringLiteral("NewConfig1"));
        m_page->onboard()->onProfileDelete();
    }
    if (!existing.contains(2) && existing.contains(3)) {
        m_page->onboard()->onOnboardProfileComboxCurrentIndexChanged(QStringLiteral("NewConfig2"));
        m_page->onboard()->onProfileDelete();
    }
    // Checks the starting set before the create, so a wrong setup cannot pass as a wrong index.
    const QList<int> have = m_page->onboard()->onboardProfileMap().values();
    QCOMPARE(QSet<int>(have.begin(), have.end()), QSet<int>(existing.begin(), existing.end()));
    m_page->onboard()->onProfileCreateNew();
    QCOMPARE(m_page->onboard()->onboardProfileIndex(), expected);
    QCOMPARE(m_page->onboard()->onboardProfileName(), QStringLiteral("NewConfig%1").arg(expected));
    m_xml.clearCache();
    // The new index is added as a profile to both layer files.
    QVERIFY(m_xml.findElementByValue(defaultFile().constData(), QByteArray::number(expected).constData()));
    QVERIFY(m_xml.findElementByValue(fn1File().constData(), QByteArray::number(expected).constData()));
}

void tst_Onboard::namesAreNeverGivenTwice()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // Profile 1 renamed to the name the next profile would get.
    m_page->onboard()->onProfileModifyName();
    areaForm<onboardArea>(m_page)->lineEdit_OnboardModifyProfileName->setText(QStringLiteral("NewConfig2"));
    m_page->onboard()->on_pushButton_OnboardSave_clicked();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Modify config name successful"));
    m_page->onboard()->onProfileCreateNew();
    // The new profile still takes index 2 but gets another name, since NewConfig2 is taken.
    QCOMPARE(m_page->onboard()->onboardProfileIndex(), 2);
    QVERIFY(m_page->onboard()->onboardProfileName() != QStringLiteral("NewConfig2"));
    const QString second = m_page->onboard()->onboardProfileName();
    // A rename to a name in use is refused; the list file keeps both names.
    m_page->onboard()->onProfileModifyName();
    areaForm<onboardArea>(m_page)->lineEdit_OnboardModifyProfileName->setText(QStringLiteral("NewConfig2"));
    m_page->onboard()->on_pushButton_OnboardSave_clicked();
    // A rename to a used name warns and stays on the rename page.
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The config name is already used"));
    QCOMPARE(areaForm<onboardArea>(m_page)->stackedWidget_Onboard->currentWidget(), areaForm<onboardArea>(m_page)->page_OnboardModifyName);
    // With blanks around it, it is still that name.
    areaForm<onboardArea>(m_page)->lineEdit_OnboardModifyProfileName->setText(QStringLiteral("  NewConfig2 "));
    m_page->onboard()->on_pushButton_OnboardSave_clicked();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The config name is already used"));
    m_xml.clearCache();
    const xmlIndexList list = m_xml.readMacroList(listFile().constData());
    QCOMPARE(list.size(), 2);
    // The list file holds two profiles with different names.
    QVERIFY(list.at(0).second != list.at(1).second);
    // Deleting by the combo deletes the profile chosen.
    m_page->onboard()->onOnboardProfileComboxCurrentIndexChanged(second);
    QCOMPARE(m_page->onboard()->onboardProfileIndex(), 2);
    m_page->onboard()->onProfileDelete();
    m_xml.clearCache();
    QCOMPARE(m_xml.readMacroList(listFile().constData()),
             (xmlIndexList{{QStringLiteral("1"), QStringLiteral("NewConfig2")}}));
    QCOMPARE(m_page->onboard()->onboardProfileIndex(), 1);
    // An empty name is refused too.
    m_page->onboard()->onProfileModifyName();
    areaForm<onboardArea>(m_page)->lineEdit_OnboardModifyProfileName->setText(QString());
    m_page->onboard()->on_pushButton_OnboardSave_clicked();
    // Both an empty and an all-blank name are refused with the same warning.
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Config name can't be empty"));
    areaForm<onboardArea>(m_page)->lineEdit_OnboardModifyProfileName->setText(QStringLiteral("   "));
    m_page->onboard()->on_pushButton_OnboardSave_clicked();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Config name can't be empty"));
}

void tst_Onboard::unknownProfileIndexSelectsTheLowest()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // Profiles 2 and 3 remain after profile 1 is deleted.
    m_page->onboard()->onProfileCreateNew();
    m_page->onboard()->onProfileCreateNew();
    m_page->onboard()->onOnboardProfileComboxCurrentIndexChanged(QStringLiteral("NewConfig1"));
    m_page->onboard()->onProfileDelete();
    m_page->onboard()->onCurIndexChangedSelMode(0);
    // Index 9 names no profile; the next opening falls back to the lowest existing index, 2.
    QVERIFY(m_xml.writeProfileIndex(listFile().constData(), 9));
    enterOnboard();
    QCOMPARE(m_page->onboard()->onboardProfileIndex(), 2);
    QCOMPARE(areaForm<onboardArea>(m_page)->comboBox_OnboardProfile->currentText(), QStringLiteral("NewConfig2"));
}

void tst_Onboard::exportThenImportBringsBothLayersBack()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // Default layer: A bound to code 5 with type "0"; FN1 layer: key 5 with type "3" and value
    // "9". Both must come back after export and import.
    bind(defaultFile(), 4, "0", "5");
    bind(fn1File(), 5, "3", "9");
    QTemporaryDir out;
    questionSeam::setAnswer(QStringLiteral("Save directory"), out.path());
    m_page->onboard()->onProfileExport();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Export profile successful"));
    // The exported file is named after the profile, plus ".xml".
    const QString exported = out.filePath(QStringLiteral("NewConfig1.xml"));
    QVERIFY(QFileInfo::exists(exported));
    // A second export replaces the file after a Yes, never appends.
    questionSeam::setAnswer(QStringLiteral("NewConfig1.xml already exists. Replace it?"), QStringLiteral("Yes"));
    m_page->onboard()->onProfileExport();
    m_xml.clearCache();
    QCOMPARE(m_xml.readMacroList(QFile::encodeName(exported).constData()).size(), 2);

    questionSeam::setAnswer(QStringLiteral("Open profile file"), exported);
    m_page->onboard()->onProfileImport();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Import profile successful"));
    // The import becomes a new profile, index 2 named NewConfig2, while profile 1 stays current.
    QCOMPARE(m_page->onboard()->onboardProfileMap().value(QStringLiteral("NewConfig2")), 2);
    QCOMPARE(m_page->onboard()->onboardProfileIndex(), 1);   // the current profile stays
    m_page->onboard()->onOnboardProfileComboxCurrentIndexChanged(QStringLiteral("NewConfig2"));
    auto b = std::make_unique<keyFunctionInfo>();
    m_xml.clearCache();
    // Profile 2's default layer has A on "5", and its FN1 layer has key 5 with type "3" and value
    // "9".
    m_xml.readKeyBinding(defaultFile().constData(), "2", "4", b.get());
    QCOMPARE(QByteArray(b->Value), QByteArray("5"));
    m_xml.readKeyBinding(fn1File().constData(), "2", "5", b.get());
    QCOMPARE(QByteArray(b->operateType), QByteArray("3"));
    QCOMPARE(QByteArray(b->Value), QByteArray("9"));
    // An export name that cannot be a file name writes nothing.
    m_page->onboard()->onProfileModifyName();
    areaForm<onboardArea>(m_page)->lineEdit_OnboardModifyProfileName->setText(QStringLiteral(".."));
    m_page->onboard()->on_pushButton_OnboardSave_clicked();
    QTemporaryDir other;
    questionSeam::setAnswer(QStringLiteral("Save directory"), other.path());
    m_page->onboard()->onProfileExport();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The profile name can't be used as a file name"));
    QVERIFY(QDir(other.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

void tst_Onboard::importTakesTheFirstTwoConfigs_data()
{
    // Number keys of the configs written to the import file; each config binds key 4 to its own
    // number, so the values show which config landed in which layer.
    QTest::addColumn<QList<int>>("configs");
    QTest::addColumn<bool>("imported");
    QTest::newRow("none") << QList<int>{} << false;
    QTest::newRow("one") << QList<int>{7} << true;
    QTest::newRow("three") << QList<int>{9, 3, 5} << true;
}

void tst_Onboard::importTakesTheFirstTwoConfigs()
{
    QFETCH(QList<int>, configs);
    QFETCH(bool, imported);
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("in.xml")));
    QVERIFY(m_xml.createXmlFile(file.constData()));
    for (int c : configs) {
        const QByteArray key = QByteArray::number(c);
        // The configs are given a name made of XML's special characters; the import still names
        // the profile NewConfig2.
        QVERIFY(m_xml.addProfile(file.constData(), key.constData(), "<&>", "", "", 0));
        QVERIFY(m_xml.addKeyBinding(file.constData(), key.constData(), "4", "A", "0", "1", "1", key.constData()));
    }
    questionSeam::setAnswer(QStringLiteral("Open profile file"), QFile::decodeName(file));
    m_page->onboard()->onProfileImport();
    m_xml.clearCache();
    // A file with no config is refused: the list keeps one profile and the default layer keeps
    // one.
    if (!imported) {
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The file holds no on-board profile"));
        QCOMPARE(m_xml.readMacroList(listFile().constData()).size(), 1);
        xmlIndexList layers;
        m_xml.readProfileList(defaultFile().constData(), &layers);
        QCOMPARE(layers.size(), 1);
        return;
    }
    // The two lowest numbers are taken, not the first two written: for {9, 3, 5} the default layer
    // gets config 3's value "3", the FN1 layer gets "5", and 9 is left out.
    QList<int> sorted = configs;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(m_page->onboard()->onboardProfileMap().value(QStringLiteral("NewConfig2")), 2);
    auto b = std::make_unique<keyFunctionInfo>();
    m_xml.readKeyBinding(defaultFile().constData(), "2", "4", b.get());
    QCOMPARE(QByteArray(b->Value), QByteArray::number(sorted.at(0)));
    // b is reused, so keyCode and Value are reset; a read that finds nothing then cannot pass with
    // the values of the read before.
    qstrncpy(b->keyCode, "-1", sizeof b->keyCode);
    qstrncpy(b->Value, "-1", sizeof b->Value);
    if (sorted.size() > 1) {
        m_xml.readKeyBinding(fn1File().constData(), "2", "4", b.get());
        QCOMPARE(QByteArray(b->Value), QByteArray::number(sorted.at(1)));
    } else {
        // No FN1 layer in the file: it starts as a new profile's.
        m_xml.readKeyBinding(fn1File().constData(), "2", "-10", b.get());
        QCOMPARE(QByteArray(b->Value), QByteArray("-10"));
    }
    xmlIndexList layers;
    m_xml.readProfileList(defaultFile().constData(), &layers);
    // Either way the default layer ends with two profiles.
    QCOMPARE(layers.size(), 2);
}

void tst_Onboard::cleanLayerAndSetFn1()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // Key 30 ("1") becomes FN1 in both layers.
    emit m_page->onboard()->onboardPage()->sigKeyboardClicked(30, QStringLiteral("1"));
    m_page->onboard()->on_pushButton_Fn1Key_clicked();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Set FN1 key successful"));
    QCOMPARE(itemsOf(defaultFile(), 30), 1);
    QCOMPARE(itemsOf(fn1File(), 30), 1);
    // The key's caption on the view turns to FN1.
    QCOMPARE(m_page->onboard()->onboardPage()->getKeyButtonMap().value(30)->getMappedKeyCharacter(), QStringLiteral("FN1"));

    // Clean the FN1 layer, keeping FN1: the Fn key and the kept FN1 key only.
    m_page->onboard()->onCurIndexChangedOn_board(1);
    const QString question = QStringLiteral("Do you want to keep the FN1 key setting?");
    questionSeam::setAnswer(question, QStringLiteral("Yes"));
    m_page->onboard()->onConfigCleanLayer();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Clean layer successful"));
    m_xml.clearCache();
    QStringList codes;
    m_xml.readBoundKeyCodes(fn1File().constData(), "1", &codes);
    // With Yes the FN1 layer keeps only the Fn key and key 30, and the default layer still has key
    // 30.
    QCOMPARE(codes, (QStringList{QStringLiteral("-10"), QStringLiteral("30")}));
    QCOMPARE(itemsOf(defaultFile(), 30), 1);
    // And with No: the other layer loses its FN1 key.
    questionSeam::setAnswer(question, QStringLiteral("No"));
    m_page->onboard()->onConfigCleanLayer();
    m_xml.clearCache();
    codes.clear();
    m_xml.readBoundKeyCodes(fn1File().constData(), "1", &codes);
    QCOMPARE(codes, QStringList{QStringLiteral("-10")});
    QCOMPARE(itemsOf(defaultFile(), 30), 0);
    // The question was asked once per clean, twice in total.
    QCOMPARE(questionSeam::askedCount(question), 2);
}

void tst_Onboard::kbd05FixedKeysAreNeverDoubled()
{
    showDevice(QStringLiteral("KBD05"));
    enterOnboard();
    // The KBD05 name gives a 245-wide view.
    QCOMPARE(m_page->onboard()->onboardPage()->width(), 245);
    const QString question = QStringLiteral("Do you want to keep the FN key setting?");
    questionSeam::setAnswer(question, QStringLiteral("Yes"));
    // For each layer: load layout 1, clean, load layout 1 again. However often this runs, each
    // fixed key stays bound once in each file.
    for (int layer : {0, 1}) {
        m_page->onboard()->onCurIndexChangedOn_board(layer);
        m_page->onboard()->loadOnboardLayout(1);
        m_page->onboard()->onConfigCleanLayer();
        m_page->onboard()->loadOnboardLayout(1);
    }
    for (const QByteArray &file : {defaultFile(), fn1File()}) {
        QCOMPARE(itemsOf(file, onboardModelRules::fixedFn1KeyCode), 1);
        QCOMPARE(itemsOf(file, onboardModelRules::fixedEscKeyCode), 1);
    }
    // Esc keeps its function: not selectable, its tip says so.
    emit m_page->onboard()->onboardPage()->getKeyButtonMap().value(41)->clicked();
    QVERIFY(!m_page->onboard()->onboardPage()->selectedKey());
    emit m_page->onboard()->onboardPage()->getKeyButtonMap().value(41)->sigCustomButMouseEnter();
    QVERIFY(m_page->onboard()->onboardPage()->tipPopup());
    auto *tip = m_page->onboard()->onboardPage()->tipPopup()->findChild<onboardKeyboardKeyTool *>();
    QVERIFY2(tip->captionText().startsWith(QStringLiteral("Cannot be")), qPrintable(tip->captionText()));
    // Set FN1 names the FN key on this model.
    emit m_page->onboard()->onboardPage()->getKeyButtonMap().value(30)->clicked();
    m_page->onboard()->on_pushButton_Fn1Key_clicked();
    // On this model the toast says "FN key" rather than "FN1 key".
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Set FN key successful"));
    // The tip goes with the view.
    QPointer<QWidget> popup = m_page->onboard()->onboardPage()->tipPopup();
    m_page->onboard()->onCurIndexChangedSelMode(0);
    QVERIFY(!popup);
}

void tst_Onboard::emptyKeyWithFn1LeavesBothLayers()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // Key 31 is made FN1, then emptied from the FN1 layer through the key menu, whose choice the
    // seam answers with "Empty".
    emit m_page->onboard()->onboardPage()->sigKeyboardClicked(31, QStringLiteral("2"));
    m_page->onboard()->on_pushButton_Fn1Key_clicked();
    m_page->onboard()->onCurIndexChangedOn_board(1);
    questionSeam::setAnswer(QStringLiteral("onboardKeyMenu"), QStringLiteral("Empty"));
    m_page->onboard()->onKeyboardMouseRightKeyClicked(31, QStringLiteral("2"));
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Empty the key successful"));
    // Emptying an FN1 key clears it in both layers.
    QCOMPARE(itemsOf(defaultFile(), 31), 0);
    QCOMPARE(itemsOf(fn1File(), 31), 0);
    // The key's own caption: 52 is apostrophe, blank, double quote.
    emit m_page->onboard()->onboardPage()->getKeyButtonMap().value(52)->clicked();
    QCOMPARE(m_page->onboard()->onboardSelectKeyDec(), 52);
    // The Fn key cannot be selected.
    emit m_page->onboard()->onboardPage()->getKeyButtonMap().value(-10)->clicked();
    QCOMPARE(m_page->onboard()->onboardSelectKeyDec(), 52);
}

// ---- download ------------------------------------------------------------------------------------

void tst_Onboard::downloadWritesTheOnboardMemory()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // Bindings of several types in both layers, including one macro in each, so each kind of flash
    // entry can be checked after the download.
    bind(defaultFile(), 4, "0", "5");                 // A sends B
    bind(defaultFile(), 38, "2", "2,38");              // 9 is Shift+9
    bind(defaultFile(), 58, "3", "9");                 // F1 is Calculator
    bind(fn1File(), 59, "4", "4");                     // FN1 layer: F2 is Wheel Down
    bindMacro(defaultFile(), 60, 3, {keyEvent(4, true, 300), keyEvent(4, false, 20)});
    bindMacro(fn1File(), 61, 5, {keyEvent(5, true, 1), keyEvent(5, false, 4096), keyEvent(6, true, 2)});
    hidemu::clearReceived(m_id);
    // Snapshot of the flash counters before the download; later checks compare with it, since the
    // flash keeps what earlier downloads wrote.
    const hidemu::OnboardFlash before = hidemu::onboardFlash(m_id);
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    // While the job runs, the APP-mode button and the device list are disabled; afterwards the
    // button is enabled again.
    QVERIFY(m_page->onboard()->isOnboardJobRunning());
    QVERIFY(!areaForm<onboardArea>(m_page)->pushButton_AppMode->isEnabled());
    QVERIFY(!areaForm<deviceListArea>(m_page)->scrollArea->isEnabled());
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Download config successful"));
    QCOMPARE(areaForm<onboardArea>(m_page)->label_LogMsg->text(), QStringLiteral("Write Over"));
    QVERIFY(areaForm<onboardArea>(m_page)->pushButton_AppMode->isEnabled());

    const hidemu::OnboardFlash f = hidemu::onboardFlash(m_id);
    // The emulator rejected no report of this download.
    QCOMPARE(f.badReports, before.badReports);
    QCOMPARE(entryAt(f, 0, 4), QByteArray("00 05 00 00"));
    // Key 5 is unbound in the file but holds QWERTY's own entry, the same bytes as A bound to 5.
    QCOMPARE(entryAt(f, 0, 5), QByteArray("00 05 00 00"));   // QWERTY: B is B
    QCOMPARE(entryAt(f, 0, 38), QByteArray("13 E1 26 00"));
    QCOMPARE(entryAt(f, 0, 58), QByteArray("07 32 00 00"));
    QCOMPARE(entryAt(f, 0, -10), QByteArray("01 00 00 00"));
    QCOMPARE(entryAt(f, 0, 60), QByteArray("10 3C 00 00"));
    QCOMPARE(entryAt(f, 1, 59), QByteArray("12 01 FF 00"));
    QCOMPARE(entryAt(f, 1, 61), QByteArray("10 3D 01 00"));
    // A in the FN1 layer has no binding there and its entry is all zero.
    QCOMPARE(entryAt(f, 1, 4), QByteArray("00 00 00 00"));
    // The default layer's macro fills slot 0 and the FN1 layer's macro fills slot 1, header and
    // event image each.
    QCOMPARE(hex(f.macroSlots[0].header.data(), 8), QByteArray("00 01 00 08 00 01 00 00"));
    QCOMPARE(hex(f.macroSlots[0].image.data(), 8), QByteArray("04 10 01 2C 04 00 00 14"));
    QCOMPARE(hex(f.macroSlots[1].header.data(), 8), QByteArray("00 01 00 0C 00 01 00 00"));
    QCOMPARE(hex(f.macroSlots[1].image.data(), 12), QByteArray("05 10 00 01 05 00 10 00 06 10 00 02"));
    // Slots 2 to 9 hold nothing, yet each was written at least five times: the clearing sends them
    // too, 10 slots times 5 reports giving the 50 0x19 reports counted below.
    for (int s = 2; s < 10; ++s) {
        QVERIFY(f.macroSlots[size_t(s)].empty());
        // Five reports each (more when a slow acknowledgement made one go again).
        QVERIFY(f.macroSlots[size_t(s)].writes >= before.macroSlots[size_t(s)].writes + 5);
    }

    // On the wire: each macro's five 0x19 before the 0x18 that holds its key,
    // twenty 0x18, the clearing after the pause.
    // A report resent after a slow acknowledgement counts once here.
    QList<hidemu::ReceivedReport> wire;
    QStringList order;
    // Each report is named type:data[2]:data[4]; a 0x19 with the same name as the one before is a
    // resend and is skipped.
    for (const hidemu::ReceivedReport &r : onboardReports()) {
        const QString name = QStringLiteral("%1:%2:%3").arg(r.data[1], 2, 16, QLatin1Char('0')).arg(r.data[2]).arg(r.data[4]);
        if (!order.isEmpty() && order.last() == name && r.data[1] == 0x19)
            continue;
        order << name;
        wire << r;
    }
    const int macro0 = order.indexOf(QStringLiteral("19:0:0"));
    // Each 0x18 report carries 14 keys of a layer, so a key at position 30 travels in report 2 of
    // its layer; slot 0's five reports must come before that report.
    const int packetOf60 = order.indexOf(QStringLiteral("18:0:%1").arg(position(60) / 14));
    QVERIFY(macro0 >= 0 && packetOf60 > macro0 + 4);
    QCOMPARE(order.mid(macro0, 5), (QStringList{"19:0:0", "19:0:1", "19:0:2", "19:0:3", "19:0:4"}));
    const int macro1 = order.indexOf(QStringLiteral("19:1:0"));
    QVERIFY(macro1 < order.indexOf(QStringLiteral("18:1:%1").arg(position(61) / 14)));
    // Twenty 0x18 reports in all, ten per layer.
    QCOMPARE(order.filter(QStringLiteral("18:")).size(), 20);
    QCOMPARE(order.filter(QRegularExpression(QStringLiteral("^19:"))).size(), 50);
    int lastKeyMap = -1;
    for (int i = 0; i < order.size(); ++i)
        if (order.at(i).startsWith(QLatin1String("18:")))
            lastKeyMap = i;
    // Slot 2's first report is the first of the clearing and must come after the last key-map
    // report.
    const int firstClear = order.indexOf(QStringLiteral("19:2:0"));
    QVERIFY2(firstClear > lastKeyMap && lastKeyMap >= 0 && firstClear < wire.size(),
             qPrintable(QStringLiteral("%1 %2 %3").arg(firstClear).arg(lastKeyMap).arg(wire.size())));
    // The pause starts when the last packet is queued; the worker writes it
    // a little later.
    QVERIFY(wire.at(firstClear).steadyNs - wire.at(lastKeyMap).steadyNs >= 300 * 1000000LL);
}

void tst_Onboard::neverAcknowledgedFailsAfterThreeResends()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // The keyboard never answers 0x19 reports.
    QVERIFY(hidemu::delayAnswer(m_id, 0x19, -1));
    hidemu::clearReceived(m_id);
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Download config failed, Please try again"));
    QCOMPARE(areaForm<onboardArea>(m_page)->label_LogMsg->text(), QStringLiteral("Onboard Download [Failed]"));
    // The first 0x19, then three resends of it, and nothing more.
    const QList<hidemu::ReceivedReport> macro = emuFixture::receivedWith(m_id, 0x19);
    // Four 0x19 reports, identical in their first six bytes: the first one and three resends of
    // it.
    QCOMPARE(macro.size(), 4);
    for (const hidemu::ReceivedReport &r : macro)
        QCOMPARE(hex(r.data.data(), 6), QByteArray("01 19 00 00 00 3A"));
    const size_t count = hidemu::receivedCount(m_id);
    // The download's sequence has ended with no timer left that could send
    // again, and what the worker was handed is written.
    const QList<ackedReportSequence *> sequences = m_page->shownModel()->findChildren<ackedReportSequence *>();
    QVERIFY(!sequences.isEmpty());
    for (ackedReportSequence *sequence : sequences) {
        QVERIFY(!sequence->isRunning());
        for (QTimer *timer : sequence->findChildren<QTimer *>())
            QVERIFY(!timer->isActive());
    }
    QVERIFY(emuFixture::handedCommandsWritten(m_page->shownModel()->hidInterface()));
    QCOMPARE(emuFixture::receivedWith(m_id, 0x19).size(), 4);
    // Fewer than three more reports arrived during the checks.
    QVERIFY(hidemu::receivedCount(m_id) - count < 3);   // handshakes only
}

void tst_Onboard::droppedAcknowledgementIsResentOnce()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    hidemu::clearReceived(m_id);
    // One acknowledgement is dropped; the keyboard answers 0x18 reports, but the download does not
    // wait for them, so the drop costs nothing and exactly 50 0x19 go out.
    QVERIFY(hidemu::setFault(m_id, hidemu::Fault::DropAcks, 1));
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Download config successful"));
    // The first acknowledgement dropped is a 0x18's (those are not awaited):
    // drop one of a 0x19 instead.
    const int macroReports = emuFixture::receivedWith(m_id, 0x19).size();
    QCOMPARE(macroReports, 50);
    hidemu::clearReceived(m_id);
    // With 0x18 never answered, the next dropped acknowledgement is a 0x19's, and that report goes
    // out once more: 51.
    QVERIFY(hidemu::delayAnswer(m_id, 0x18, -1));
    QVERIFY(hidemu::setFault(m_id, hidemu::Fault::DropAcks, 1));
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Download config successful"));
    QCOMPARE(emuFixture::receivedWith(m_id, 0x19).size(), 51);
}

void tst_Onboard::doubledAcknowledgementIsNotCountedForTheNext()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // The keyboard stays silent about 0x19; the test answers the first
    // report twice at once. The second answer must not count for report 1,
    // which then goes unanswered: resent three times, and the download fails.
    QVERIFY(hidemu::delayAnswer(m_id, 0x19, -1));
    hidemu::clearReceived(m_id);
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    // The sequence must exist right after the click, so the spy sees all of its stray
    // acknowledgements.
    QVERIFY(m_page->onboard()->onboardSequence());
    QSignalSpy strayAcks(m_page->onboard()->onboardSequence(), &ackedReportSequence::strayAcknowledgement);
    QTRY_COMPARE(emuFixture::receivedWith(m_id, 0x19).size(), 1);
    // Two identical acknowledgements are injected at once, after the first 0x19 arrived.
    const hidReportData answer = hidReport::acknowledgement(0x19);
    const std::vector<uint8_t> ack(answer.data, answer.data + hidReportData::size);
    QVERIFY(hidemu::inject(m_id, ack));
    QVERIFY(hidemu::inject(m_id, ack));
    QVERIFY(downloadEnds());
    QCOMPARE(strayAcks.count(), 1);
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Download config failed, Please try again"));
    QStringList packets;
    for (const hidemu::ReceivedReport &r : emuFixture::receivedWith(m_id, 0x19))
        packets << QString::number(r.data[4]);
    // On a busy machine the test's answer can come after report 0's own
    // timeout, so report 0 may have gone out more than once; what matters is
    // that report 1 went out once and was resent three times.
    QVERIFY2(!packets.isEmpty() && packets.first() == QLatin1String("0"), qPrintable(packets.join(',')));
    // Leading report-0 entries are removed, keeping at least one entry, so only report 1's are
    // left to compare.
    while (packets.size() > 1 && packets.first() == QLatin1String("0"))
        packets.removeFirst();
    QCOMPARE(packets, (QStringList{"1", "1", "1", "1"}));
}

// Two keyboards on the page; the one written to stays silent about 0x19,
// the other one acknowledges a 0x19: that answer is not the download's, so
// report 0 goes unanswered, is resent three times, and the download fails.
void tst_Onboard::anotherKeyboardsAcknowledgementIsNotCounted()
{
    // A second keyboard, KBD61, is listed after the shown KBD70.
    const int other = hidemu::plug("KBD61");
    QVERIFY(other > 0);
    showDevice(QStringLiteral("KBD70"), {infoOf(other, QStringLiteral("KBD61"))});
    // Waits until the second device's link is ready, so the answer injected into it arrives on an
    // open device.
    QTRY_VERIFY(m_page->devices()->getDeviceLinkMap().value(emuFixture::commandPath(other))
                && m_page->devices()->getDeviceLinkMap().value(emuFixture::commandPath(other))->isDeviceInfoReady());
    // The page still shows the first device.
    QCOMPARE(m_page->currentHidPath(), emuFixture::commandPath(m_id));
    enterOnboard();
    QVERIFY(hidemu::delayAnswer(m_id, 0x19, -1));
    hidemu::clearReceived(m_id);
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    QTRY_COMPARE(emuFixture::receivedWith(m_id, 0x19).size(), 1);
    const hidReportData answer = hidReport::acknowledgement(0x19);
    QVERIFY(hidemu::inject(other, std::vector<uint8_t>(answer.data, answer.data + hidReportData::size)));
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Download config failed, Please try again"));
    QStringList packets;
    for (const hidemu::ReceivedReport &r : emuFixture::receivedWith(m_id, 0x19))
        packets << QString::number(r.data[4]);
    // Report 0 went out four times: the other keyboard's answer was not counted for this download.
    QCOMPARE(packets, (QStringList{"0", "0", "0", "0"}));
}

void tst_Onboard::keyMapWithoutAcknowledgementsStillSucceeds()
{
    showDevice(QStringLiteral("KBD61"));
    enterOnboard();
    // KBD61 never answers 0x18 reports; the download still succeeds, and all 20 key-map reports
    // reach the flash.
    QVERIFY(hidemu::delayAnswer(m_id, 0x18, -1));
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Download config successful"));
    QCOMPARE(hidemu::onboardFlash(m_id).keyMapReports, uint64_t(20));
}

void tst_Onboard::refusedWritesAndUnpluggingFail_data()
{
    // Each row has a fault raised in the middle of a download and the toast expected after it;
    // only unplugging names the model.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told");
    const QString failed = QStringLiteral("Download config failed, Please try again");
    QTest::newRow("refused writes") << "refuse" << failed;
    QTest::newRow("unplugged") << "vanish" << "KBD70 was unplugged; the download did not finish";
    QTest::newRow("another device chosen") << "select" << failed;
}

void tst_Onboard::refusedWritesAndUnpluggingFail()
{
    QFETCH(QString, fault);
    QFETCH(QString, told);
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    hidemu::clearReceived(m_id);
    // Slow acknowledgements keep the download going long enough.
    QVERIFY(hidemu::delayAnswer(m_id, 0x19, 20));
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    // The fault comes after at least three macro reports.
    QTRY_VERIFY(emuFixture::receivedWith(m_id, 0x19).size() >= 3);
    if (fault == QLatin1String("refuse"))
        QVERIFY(hidemu::setFault(m_id, hidemu::Fault::RefuseWrites, 1));
    else if (fault == QLatin1String("vanish"))
        QVERIFY(hidemu::unplug(m_id));
    else
        m_page->onboard()->onCurIndexChangedSelMode(0);   // ignored while running
    // The mode change was ignored, so the job still runs in mode 1; loading the device again then
    // ends the download as failed.
    if (fault == QLatin1String("select")) {
        QVERIFY(m_page->onboard()->isOnboardJobRunning());
        QCOMPARE(m_page->shownModel()->deviceWorkMode(), 1);
        m_page->onInitLoadHid(m_model, 2);   // the device loaded anew
    }
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), told);
    // The failure stops the download before slot 9 is written; the unplug case is not checked
    // here.
    QVERIFY(hidemu::onboardFlash(m_id).macroSlots[9].writes == 0 || fault == QLatin1String("vanish"));
}

void tst_Onboard::elevenMacroKeysAreRefused()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // Six macro keys in the default layer and five in the FN1 layer make eleven, all using macro
    // index 1, so keys are counted, not macro indices.
    for (int k = 0; k < 6; ++k)
        bindMacro(defaultFile(), 4 + k, 1, {keyEvent(4, true, 1)});
    for (int k = 0; k < 5; ++k)
        bindMacro(fn1File(), 4 + k, 1, {keyEvent(4, true, 1)});
    hidemu::clearReceived(m_id);
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    // Refused at the click: no job runs, the toast names 11, and no on-board report is sent.
    QVERIFY(!m_page->onboard()->isOnboardJobRunning());
    QVERIFY(m_page->lastNoticeText().contains(QStringLiteral("11")));
    QVERIFY(emuFixture::handedCommandsWritten(m_page->shownModel()->hidInterface()));
    QVERIFY(onboardReports().isEmpty());
}

void tst_Onboard::unreadableLayerIsRefused()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // The FN1 layer lacks the profile; then it is no XML at all.
    QVERIFY(m_xml.deleteElementByValue(fn1File().constData(), "1"));
    hidemu::clearReceived(m_id);
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    QVERIFY(m_page->lastNoticeText().contains(QStringLiteral("FN1 layer")));
    QFile f(QFile::decodeName(fn1File()));
    // Then the file is replaced with broken XML; the cache is cleared so the broken file is read
    // from disk.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<Parameters><config");
    f.close();
    m_xml.clearCache();
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    QVERIFY(m_page->lastNoticeText().contains(QStringLiteral("FN1 layer")));
    QVERIFY(emuFixture::handedCommandsWritten(m_page->shownModel()->hidInterface()));
    QVERIFY(onboardReports().isEmpty());
}

void tst_Onboard::downloadClickedDuringADownload()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // 5 ms per 0x19 answer keeps the download running while the two buttons are clicked.
    QVERIFY(hidemu::delayAnswer(m_id, 0x19, 5));
    hidemu::clearReceived(m_id);
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    QTRY_VERIFY(emuFixture::receivedWith(m_id, 0x19).size() >= 2);
    // A second download and a factory reset clicked during the download do nothing: one download's
    // 20 and 50 reports go out and no 0x14.
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    m_page->onboard()->on_toolButton_RestoreFactorySettings_clicked();
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Download config successful"));
    QCOMPARE(emuFixture::receivedWith(m_id, 0x18).size(), 20);
    QCOMPARE(emuFixture::receivedWith(m_id, 0x19).size(), 50);
    QCOMPARE(emuFixture::receivedWith(m_id, 0x14).size(), 0);
}

void tst_Onboard::factoryResetClearsTheMemory()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // A macro in slot 0 and a key in the FN1 layer, downloaded first so the reset has something to
    // clear.
    bindMacro(defaultFile(), 60, 3, {keyEvent(4, true, 300)});
    bind(fn1File(), 59, "4", "4");
    m_page->onboard()->on_toolButton_OnboardDownload_clicked();
    QVERIFY(downloadEnds());
    QVERIFY(!hidemu::onboardFlash(m_id).macroSlots[0].empty());
    // No: nothing changes.
    const QString question = QStringLiteral("Whether to restore the factory settings?");
    // With No no job starts and the FN1 layer keeps key 59.
    questionSeam::setAnswer(question, QStringLiteral("No"));
    m_page->onboard()->on_toolButton_RestoreFactorySettings_clicked();
    QVERIFY(!m_page->onboard()->isOnboardJobRunning());
    QCOMPARE(itemsOf(fn1File(), 59), 1);
    questionSeam::setAnswer(question, QStringLiteral("Yes"));
    // The reset is started from layer 1 so that its return to layer 0 can be seen.
    m_page->onboard()->onCurIndexChangedOn_board(1);
    m_page->onboard()->on_toolButton_RestoreFactorySettings_clicked();
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Restore the factory settings successful"));
    // One reset counted: slot 0 is empty and A's default-layer entry is all zero.
    const hidemu::OnboardFlash f = hidemu::onboardFlash(m_id);
    QCOMPARE(f.resets, uint64_t(1));
    QVERIFY(f.macroSlots[0].empty());
    QCOMPARE(entryAt(f, 0, 4), QByteArray("00 00 00 00"));
    // The files: default layer QWERTY, FN1 layer cleaned, back on layer 0,
    // and no question was asked about the FN key.
    QCOMPARE(itemsOf(fn1File(), 59), 0);
    QCOMPARE(itemsOf(defaultFile(), 60), 1);
    QCOMPARE(m_page->onboard()->onboardLayerIndex(), 0);
    QVERIFY(areaForm<onboardArea>(m_page)->pushButton_Default->isChecked());
    // The reset asked nothing about the FN1 key.
    QCOMPARE(questionSeam::askedCount(QStringLiteral("Do you want to keep the FN1 key setting?")), 0);
    // A refused reset is no success.
    QVERIFY(hidemu::setFault(m_id, hidemu::Fault::RefuseWrites, 1));
    m_page->onboard()->on_toolButton_RestoreFactorySettings_clicked();
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Restore the factory settings failed"));
}

void tst_Onboard::factoryResetIsDoneWhenTheKeyboardSaysSo_data()
{
    // The answer to the 0x14 report is late, never sent, lost twice, or cut short by unplugging;
    // only the late answer ends in success.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told");
    const QString failed = QStringLiteral("Restore the factory settings failed");
    QTest::newRow("a slow answer") << "slow" << "Restore the factory settings successful";
    QTest::newRow("never answered") << "silent" << failed;
    QTest::newRow("both answers lost") << "drop" << failed;
    QTest::newRow("unplugged before the answer") << "vanish" << "KBD70 was unplugged; the factory reset did not finish";
}

// The factory reset is called done when the keyboard answers it, not when
// its report was queued; no answer, or an unplug before it, is told.
void tst_Onboard::factoryResetIsDoneWhenTheKeyboardSaysSo()
{
    QFETCH(QString, fault);
    QFETCH(QString, told);
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    questionSeam::setAnswer(QStringLiteral("Whether to restore the factory settings?"), QStringLiteral("Yes"));
    if (fault == QLatin1String("silent"))
        QVERIFY(hidemu::delayAnswer(m_id, 0x14, -1));
    else if (fault == QLatin1String("drop"))
        QVERIFY(hidemu::setFault(m_id, hidemu::Fault::DropAcks, 2));
    else
        QVERIFY(hidemu::delayAnswer(m_id, 0x14, 600));
    hidemu::clearReceived(m_id);
    m_page->onboard()->on_toolButton_RestoreFactorySettings_clicked();
    // Waits for the reset report to reach the keyboard before unplugging, so the unplug comes
    // before its answer.
    QTRY_VERIFY(!emuFixture::receivedWith(m_id, 0x14).isEmpty());
    if (fault == QLatin1String("vanish"))
        QVERIFY(hidemu::unplug(m_id));
    // With a late or lost answer the job still runs and success has not been told.
    if (fault == QLatin1String("slow") || fault == QLatin1String("vanish")) {
        // The answer is on its way: nothing is called done yet.
        QVERIFY(m_page->onboard()->isOnboardJobRunning());
        QVERIFY(m_page->lastNoticeText() != QStringLiteral("Restore the factory settings successful"));
    }
    QVERIFY(downloadEnds());
    QCOMPARE(m_page->lastNoticeText(), told);
    // After the late answer the flash counts one reset.
    if (fault == QLatin1String("slow"))
        QCOMPARE(hidemu::onboardFlash(m_id).resets, uint64_t(1));
}

// What a layer file holds for a key of the current profile: "kind:value",
// or "none".
static QString bindingOf(xmlInterface &xml, const QByteArray &file, int profile, int keyCode)
{
    // keyCode is preset to "-1"; if it is still "-1" after the read, the key has no binding.
    // Otherwise the result is type and value: A bound to B's code gives "0:5".
    xml.clearCache();
    auto b = std::make_unique<keyFunctionInfo>();
    qstrncpy(b->keyCode, "-1", sizeof b->keyCode);
    xml.readKeyBinding(file.constData(), QByteArray::number(profile).constData(),
                       QByteArray::number(keyCode).constData(), b.get());
    if (QByteArray(b->keyCode) == "-1")
        return QStringLiteral("none");
    return QStringLiteral("%1:%2").arg(QString::fromUtf8(b->operateType), QString::fromUtf8(b->Value));
}

void tst_Onboard::capturedKeysWaitForOkAndEscapeNeverBinds_data()
{
    // Button 2 opens the remap page and 7 the combination page; for the combination, 224 is
    // pressed before Escape and "224, 5" afterwards, saved as "2:1,5".
    QTest::addColumn<int>("functionButton");   // 2 remap, 7 combination
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<int>>("beforeEscape");   // usages pressed before the Escape
    QTest::addColumn<QList<int>>("keys");           // usages pressed afterwards
    QTest::addColumn<QString>("saved");             // the binding after OK
    QTest::newRow("remap") << 2 << "DChangeKeyPage" << QList<int>{} << QList<int>{5} << "0:5";
    QTest::newRow("combination") << 7 << "DKeyCombinationPage" << QList<int>{224} << QList<int>{224, 5} << "2:1,5";
}

// The tester's case: in the on-board editor the remap entry has the focus,
// Escape (pressed to close a panel) reaches it through the keyboard hook. It
// binds nothing and the entry lets go of the keyboard; keys typed into the
// entry are saved into the layer file only by OK.
void tst_Onboard::capturedKeysWaitForOkAndEscapeNeverBinds()
{
    QFETCH(int, functionButton);
    QFETCH(QString, page);
    QFETCH(QList<int>, beforeEscape);
    QFETCH(QList<int>, keys);
    QFETCH(QString, saved);
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // The page is shown and made active, since an entry only reports focus in the active window.
    m_page->show();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page));
    const int keyA = 4;
    // A is selected, then the function button opens its entry page, whose entry must take the
    // focus.
    m_page->onboard()->onOnboardKeyboardClicked(keyA, QStringLiteral("A"));
    pageArea<keyFunctionController>(m_page)->onCurIndexChanged_Key(functionButton);
    QWidget *entryPage = m_page->subPage(page);
    QVERIFY(entryPage && entryPage->isVisible());
    auto *entry = entryPage->findChild<QLineEdit *>();
    auto *ok = entryPage->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
    QVERIFY(entry && ok);
    QTRY_VERIFY(entry->hasFocus());
    QVERIFY(ok->isVisible());
    // Before any capture A holds QWERTY's own binding.
    const QString before = bindingOf(m_xml, defaultFile(), 1, keyA);
    QCOMPARE(before, QStringLiteral("0:4"));
    const QString noticeBefore = m_page->lastNoticeText();

    // Escape (for a combination after a modifier): nothing is taken, not
    // even by OK, the entry lets go of the keyboard and the help closes.
    m_page->showOnboardExplain();
    QVERIFY(m_page->onboardExplainPopup() && m_page->onboardExplainPopup()->isVisible());
    for (int usage : beforeEscape + QList<int>{kEscapeUsage}) {
        // Each usage comes through the hook signal as a press (1) and then a release (0).
        emit m_page->sigHookKeyboardRecviveStreamToDevice(0, usage, 1);
        emit m_page->sigHookKeyboardRecviveStreamToDevice(0, usage, 0);
    }
    // After Escape the entry has no focus, the help is closed, no "Esc" is shown, and the file and
    // the toast are unchanged, even after OK.
    QVERIFY(!entry->hasFocus());
    QVERIFY(!m_page->onboardExplainPopup()->isVisible());
    QVERIFY(!entry->text().contains(QStringLiteral("Esc")));
    QCOMPARE(bindingOf(m_xml, defaultFile(), 1, keyA), before);
    QCOMPARE(m_page->lastNoticeText(), noticeBefore);
    ok->click();
    QCOMPARE(bindingOf(m_xml, defaultFile(), 1, keyA), before);
    QCOMPARE(m_page->lastNoticeText(), noticeBefore);

    // Other keys are shown and wait for OK.
    QTest::mouseClick(entry, Qt::LeftButton);
    QTRY_VERIFY(entry->hasFocus());
    for (int usage : keys) {
        emit m_page->sigHookKeyboardRecviveStreamToDevice(0, usage, 1);
        emit m_page->sigHookKeyboardRecviveStreamToDevice(0, usage, 0);
    }
    QVERIFY(!entry->text().isEmpty());
    // The typed keys show in the entry but reach the file only with OK.
    QCOMPARE(bindingOf(m_xml, defaultFile(), 1, keyA), before);
    ok->click();
    QCOMPARE(bindingOf(m_xml, defaultFile(), 1, keyA), saved);
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Operate successful"));
    // The soft keyboard's Esc is a choice: it still picks Esc.
    if (functionButton == 2) {
        pageArea<keyFunctionController>(m_page)->onCurIndexChanged_Key(functionButton);
        QTest::mouseClick(entry, Qt::LeftButton);
        QTRY_VERIFY(entry->hasFocus());
        pageArea<keyFunctionController>(m_page)->onSoftKeyboardClicked(kEscapeUsage, QStringLiteral("Esc"));
        ok->click();
        QCOMPARE(bindingOf(m_xml, defaultFile(), 1, keyA), QStringLiteral("0:41"));
    }
    m_page->hide();
}

void tst_Onboard::failedFirstSetUpIsCompletedAtTheNextOpening_data()
{
    // Either the same page opens again, or the page is rebuilt as after a program restart.
    QTest::addColumn<bool>("restart");
    QTest::newRow("opened again") << false;
    QTest::newRow("program restarted") << true;
}

// The tester's case: the first opening of the on-board editor on a full disk
// left a list without a profile. The user is told, the keyboard stays in
// the APP mode, and the next opening (once there is room) sets the files up.
void tst_Onboard::failedFirstSetUpIsCompletedAtTheNextOpening()
{
    QFETCH(bool, restart);
    showDevice(QStringLiteral("KBD70"));
    {
        // Room for the three empty documents, none for a profile.
        FileSizeLimit limit(300);
        QVERIFY(limit.ok());
        m_page->onboard()->onCurIndexChangedSelMode(1);
    }
    // The switch fails: mode stays 0, no view is built, the APP-mode button stays checked, and the
    // toast names the native path of the folder holding the list file.
    QCOMPARE(m_page->shownModel()->deviceWorkMode(), 0);
    QVERIFY(!m_page->onboard()->onboardPage());
    QVERIFY(areaForm<onboardArea>(m_page)->pushButton_AppMode->isChecked());
    QVERIFY2(m_page->lastNoticeText().startsWith(QStringLiteral("The on-board configs could not be set up")),
             qPrintable(m_page->lastNoticeText()));
    QVERIFY(m_page->lastNoticeText().contains(
        QDir::toNativeSeparators(QFileInfo(QFile::decodeName(listFile())).absolutePath())));
    m_xml.clearCache();
    // The list file was left with no profile.
    QVERIFY(m_xml.readMacroList(listFile().constData()).isEmpty());

    // Same teardown as cleanup except the config folder, so the failed files are still there when
    // the page is rebuilt.
    if (restart) {
        delete m_page;
        m_page = nullptr;
        hidemu::unplugAll();
        m_xml.clearCache();
        showDevice(QStringLiteral("KBD70"));
    }
    // The next opening finishes the set-up: profile 1, A bound to itself, the Fn key in the FN1
    // layer, and A shown as "A".
    enterOnboard();
    QCOMPARE(m_page->onboard()->onboardProfileMap(), (QMap<QString, int>{{QStringLiteral("NewConfig1"), 1}}));
    QCOMPARE(bindingOf(m_xml, defaultFile(), 1, 4), QStringLiteral("0:4"));
    QCOMPARE(bindingOf(m_xml, fn1File(), 1, -10), QStringLiteral("0:-10"));
    QCOMPARE(m_page->onboard()->onboardPage()->getKeyButtonMap().value(4)->getMappedKeyCharacter(), QStringLiteral("A"));

    // A listed profile that lost a layer gets it back at the next opening.
    m_page->onboard()->onCurIndexChangedSelMode(0);
    QVERIFY(m_xml.deleteElementByValue(fn1File().constData(), "1"));
    enterOnboard();
    QCOMPARE(bindingOf(m_xml, fn1File(), 1, -10), QStringLiteral("0:-10"));
    QCOMPARE(bindingOf(m_xml, defaultFile(), 1, 4), QStringLiteral("0:4"));
}

void tst_Onboard::layoutAndRestoreOnAFullDiskSayTheyFailed_data()
{
    // Bytes of padding added to the default layer beforehand, and the file-size limit during the
    // saves.
    QTest::addColumn<int>("padding");   // bytes added to the default layer beforehand
    QTest::addColumn<int>("room");      // the file-size limit
    QTest::newRow("no room at all") << 0 << 300;
    // The layout's temporary copy fits, the layer file does not.
    QTest::newRow("room for the layout's copy") << 20000 << 20000;
}

// Saves the on-board menus make on a full disk are told as failures, and
// keep what the layer held.
void tst_Onboard::layoutAndRestoreOnAFullDiskSayTheyFailed()
{
    QFETCH(int, padding);
    QFETCH(int, room);
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    bind(defaultFile(), 4, "0", "5");
    // Profile 7, named with the padding bytes, makes the default layer too large to be written
    // again within the limit.
    if (padding > 0)
        QVERIFY(m_xml.addProfile(defaultFile().constData(), "7", QByteArray(padding, 'x').constData(), "", "", 0));
    // Labels are refreshed before the limit so the view shows what the files hold.
    m_page->onboard()->refreshOnboardKeyLabels();
    {
        FileSizeLimit limit(room);
        QVERIFY(limit.ok());
        // QWERTY over A bound to code 5 fails, and the file keeps "0:5"; creating a profile fails
        // too and the map keeps one profile.
        m_page->onboard()->onConfigQWERTY();
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The layout could not be saved: the on-board file could not be written"));
        QCOMPARE(bindingOf(m_xml, defaultFile(), 1, 4), QStringLiteral("0:5"));
        m_page->onboard()->onProfileCreateNew();
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Create new config failed"));
        QCOMPARE(m_page->onboard()->onboardProfileMap().size(), 1);
    }
    // Once the limit is gone the list still has one profile, and QWERTY then succeeds and puts A
    // back on "4".
    m_xml.clearCache();
    QCOMPARE(m_xml.readMacroList(listFile().constData()).size(), 1);
    m_page->onboard()->onConfigQWERTY();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Fast config successful"));
    QCOMPARE(bindingOf(m_xml, defaultFile(), 1, 4), QStringLiteral("0:4"));
}

void tst_Onboard::menuSavesOnAFullDiskSayTheyFailed_data()
{
    // Each row has a menu action and the exact toast it must give when no file can grow.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("told");
    const QString notWritten = QStringLiteral(": the on-board file could not be written");
    QTest::newRow("clean layer") << "clean" << QStringLiteral("The layer could not be cleaned") + notWritten;
    QTest::newRow("empty a key") << "empty" << QStringLiteral("The key could not be emptied") + notWritten;
    QTest::newRow("empty an FN1 key") << "emptyFn1" << QStringLiteral("The key could not be emptied") + notWritten;
    QTest::newRow("set FN1") << "fn1" << QStringLiteral("The FN1 key could not be set") + notWritten;
    QTest::newRow("delete") << "delete" << QStringLiteral("Delete config failed");
    QTest::newRow("restore") << "restore" << QStringLiteral("Restore config failed");
    QTest::newRow("factory reset")
        << "factory" << QStringLiteral("Restore the factory settings failed: the on-board files could not be written");
}

// Every save the on-board menus make is checked: on a full disk the user is
// told it failed, the three files keep every byte, and the keys show what
// the files hold.
void tst_Onboard::menuSavesOnAFullDiskSayTheyFailed()
{
    QFETCH(QString, action);
    QFETCH(QString, told);
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // Setup shared by every row: A bound to code 5 and key 30 as FN1 in both layers; the delete
    // row also makes a second profile to delete.
    bind(defaultFile(), 4, "0", "5");
    emit m_page->onboard()->onboardPage()->sigKeyboardClicked(30, QStringLiteral("1"));
    m_page->onboard()->on_pushButton_Fn1Key_clicked();
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Set FN1 key successful"));
    if (action == QLatin1String("delete")) {
        m_page->onboard()->onProfileCreateNew();
        QCOMPARE(m_page->onboard()->onboardProfileMap().size(), 2);
    }
    m_page->onboard()->refreshOnboardKeyLabels();
    m_xml.clearCache();
    // Snapshot of the three files' bytes, the profile count and A's caption; a new current profile
    // may leave A's caption empty, hence the exception for delete.
    const QList<QByteArray> before{fileBytes(listFile()), fileBytes(defaultFile()), fileBytes(fn1File())};
    const int profiles = m_page->onboard()->onboardProfileMap().size();
    const QString labelOf4 = m_page->onboard()->onboardPage()->getKeyButtonMap().value(4)->getMappedKeyCharacter();
    QVERIFY(!labelOf4.isEmpty() || action == QLatin1String("delete"));   // a new profile is current
    hidemu::clearReceived(m_id);
    // Answers for every question any row can ask: keep FN1 No, factory reset Yes, key menu Empty.
    questionSeam::setAnswer(QStringLiteral("Do you want to keep the FN1 key setting?"), QStringLiteral("No"));
    questionSeam::setAnswer(QStringLiteral("Whether to restore the factory settings?"), QStringLiteral("Yes"));
    questionSeam::setAnswer(QStringLiteral("onboardKeyMenu"), QStringLiteral("Empty"));
    {
        // With a limit of 0 no file can grow, so every save in this block fails; the toast is
        // checked before the limit is lifted.
        FileSizeLimit limit(0);
        QVERIFY(limit.ok());
        if (action == QLatin1String("clean")) {
            m_page->onboard()->onConfigCleanLayer();
        } else if (action == QLatin1String("empty")) {
            emit m_page->onboard()->onboardPage()->sigKeyboardClicked(4, QStringLiteral("A"));
            m_page->onboard()->onKeyboardMouseRightKeyClicked(4, QStringLiteral("A"));
        } else if (action == QLatin1String("emptyFn1")) {
            m_page->onboard()->onKeyboardMouseRightKeyClicked(30, QStringLiteral("1"));
        } else if (action == QLatin1String("fn1")) {
            emit m_page->onboard()->onboardPage()->sigKeyboardClicked(4, QStringLiteral("A"));
            m_page->onboard()->on_pushButton_Fn1Key_clicked();
        } else if (action == QLatin1String("delete")) {
            m_page->onboard()->onProfileDelete();
        } else if (action == QLatin1String("restore")) {
            m_page->onboard()->onProfileRestore();
        } else {
            m_page->onboard()->on_toolButton_RestoreFactorySettings_clicked();
        }
        QCOMPARE(m_page->lastNoticeText(), told);
    }
    // After the failure no job runs, every byte of the three files is unchanged, and the profile
    // count is the same.
    QVERIFY(!m_page->onboard()->isOnboardJobRunning());
    QCOMPARE(fileBytes(listFile()), before.at(0));
    QCOMPARE(fileBytes(defaultFile()), before.at(1));
    QCOMPARE(fileBytes(fn1File()), before.at(2));
    QCOMPARE(m_page->onboard()->onboardProfileMap().size(), profiles);
    // The keys show what the files hold; the keyboard got nothing.
    if (action != QLatin1String("delete")) {
        const QMap<int, SoftKeyboardButCustom *> keys = m_page->onboard()->onboardPage()->getKeyButtonMap();
        QCOMPARE(keys.value(30)->getMappedKeyCharacter(), QStringLiteral("FN1"));
        QCOMPARE(keys.value(4)->getMappedKeyCharacter(), labelOf4);
    }
    // No on-board report went out, not even for the factory reset.
    QVERIFY(onboardReports().isEmpty());
}

// A key function saved in the FN1 layer over the key's FN1 takes FN1 out of
// the default layer too; when that layer cannot be written, the toast says
// so instead of a plain success.
void tst_Onboard::fn1LeftInTheOtherLayerIsTold()
{
    showDevice(QStringLiteral("KBD70"));
    enterOnboard();
    // Key 30 is FN1 in both layers; then the FN1 layer is current and its key 30 is bound to code
    // 5 in the file.
    emit m_page->onboard()->onboardPage()->sigKeyboardClicked(30, QStringLiteral("1"));
    m_page->onboard()->on_pushButton_Fn1Key_clicked();
    m_page->onboard()->onCurIndexChangedOn_board(1);
    bind(fn1File(), 30, "0", "5");
    const QByteArray before = fileBytes(defaultFile());
    QWidget *remap = m_page->subPage(QStringLiteral("DChangeKeyPage"));
    QVERIFY(remap);
    // Room for the FN1 layer, not for the default layer with its layout.
    QVERIFY(before.size() > fileBytes(fn1File()).size() + 2000);
    {
        FileSizeLimit limit(rlim_t(fileBytes(fn1File()).size() + 1000));
        QVERIFY(limit.ok());
        // The remap page's signals are emitted as if it had just saved key 30.
        QVERIFY(QMetaObject::invokeMethod(remap, "sigShoudUpdateKeyboard", Q_ARG(int, 30)));
        QVERIFY(QMetaObject::invokeMethod(remap, "sigCustomKeyInfoSaveSuccessful"));
    }
    // The toast tells that the other layer still has FN1, and the default layer keeps every byte.
    QCOMPARE(m_page->lastNoticeText(),
             QStringLiteral("Saved, but the other layer still has this key as FN1: the on-board file could not be written"));
    QCOMPARE(fileBytes(defaultFile()), before);
    // Written once there is room.
    QVERIFY(QMetaObject::invokeMethod(remap, "sigShoudUpdateKeyboard", Q_ARG(int, 30)));
    QVERIFY(QMetaObject::invokeMethod(remap, "sigCustomKeyInfoSaveSuccessful"));
    QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Operate successful"));
    QCOMPARE(itemsOf(defaultFile(), 30), 0);
}

// Creates the application object and runs the private slots of tst_Onboard in their declared
// order, each followed by cleanup.
QTEST_MAIN(tst_Onboard)
#include "emu_tst_onboard.moc"

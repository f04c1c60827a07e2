// The keyboard link and its key-action executor against the emulated
// keyboard and mouse: what the program writes back for each kind of key
// function, byte for byte.

#include "tests/device/link/linkTestFixture.h"

#include "device/MainHidInterFace.h"

#include <QApplication>
#include <QDir>
#include <cstring>
#include <QClipboard>
#include <QFile>
#include <QSignalSpy>

using namespace linkFixture;

// Pairs of matrix coordinates that the recording light engine received, in the order they arrived;
// keyReaction_data fills them in the way keyMatrixInfo is built, so {2, 5} is key 0x04's place in
// keyReaction.
typedef QList<QPair<int, int>> reactionList;

Q_DECLARE_METATYPE(QByteArray *)

class tst_keyboardLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void readyAfterSerialAndLightLists();
    void keyFunctions_data();
    void keyFunctions();
    void identicalReportAnswersWithCurrentBuffer();
    void seventhKeyIsDropped();
    void rollOverAndReservedByteGarbage();
    void keysBeforeProfileReaderPassThrough();
    void multimediaFunctions_data();
    void multimediaFunctions();
    void mouseFunctions_data();
    void mouseFunctions();
    void twoKeysOnOneButtonHoldItUntilBothAreUp();
    void mediaInputBitsAreTakenByTheirOwnBit();
    void unboundMediaBitPassesThrough();
    void winKeyFilter_data();
    void winKeyFilter();
    void releaseUndoesPressAfterProfileSwitchOrEdit();
    void keysAnsweredWhileGuiThreadBusy();
    void guiFunctionsKeepTheOrderOfKeys();
    void closeDropsGuiFunctionsOnTheirWay();
    void profileSwitchKeyAndStoppedMacros();
    void removalReleasesHeldKeys();
    void quittingReleasesHeldKeys();
    void profilePathOfAnyLength();
    void serialNumberThatCannotBeWritten();
    void keyReaction_data();
    void keyReaction();
    void onboardModeOnlyDrivesLighting();
    void launchKey();
    void mouseButtons();
    void mouseLighting();
    void mouseReportWithUnknownBitsPassesThrough();

private:
    // The link winKeyFilter's rows share (opening one takes longer than a row).
    std::unique_ptr<openedLink> m_winKeyLink;
};

void tst_keyboardLink::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so nothing the links save lands among the
    // user's real files.
    QStandardPaths::setTestModeEnabled(true);
    // Every link opened afterwards checks models against this list, so the emulated models the
    // tests plug (KBD61, KBD70, MSE01) must be in it before any test runs.
    DDataManager::getInstance()->setHidSupportList(emuFixture::supportList());
}

// After winKeyFilter's last row: its link goes, and its keyboard.
void tst_keyboardLink::init()
{
    // Qt calls init before each data row as well as each function, so winKeyFilter's link outlives
    // its rows and goes only when a different function starts; a failed misuse check here fails
    // that next function.
    if (m_winKeyLink && QTest::currentTestFunction() != QLatin1String("winKeyFilter")) {
        m_winKeyLink.reset();
        hidemu::unplugAll();
        QCOMPARE(hidemu::misuseCount(), 0);
    }
}

void tst_keyboardLink::cleanup()
{
    // Between winKeyFilter rows the shared keyboard stays plugged, because the next row injects
    // into the same device id; every other test ends with all emulated devices unplugged and no
    // misuse counted.
    if (m_winKeyLink && QTest::currentTestFunction() == QLatin1String("winKeyFilter"))
        return;
    hidemu::unplugAll();
    QCOMPARE(hidemu::misuseCount(), 0);
}

void tst_keyboardLink::cleanupTestCase()
{
    // Reached when winKeyFilter was the last function, so no later init dropped its link; the link
    // goes before the devices, as in init.
    m_winKeyLink.reset();
    hidemu::unplugAll();
    QCOMPARE(hidemu::misuseCount(), 0);
}

void tst_keyboardLink::readyAfterSerialAndLightLists()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    // The serial the link reports is the one the emulator holds, and the worker reports the same
    // one.
    QCOMPARE(k.link->getHidSN(), QString::fromStdString(hidemu::serialNumber(k.id)));
    QVERIFY(!k.link->getKeyboardLightModeList().lightTypeList.isEmpty());
    QVERIFY(k.link->isLightReactionEnabled());
    QCOMPARE(k.link->getMainHidInterFace()->getDeviceSN(), k.link->getHidSN());

    // A device without a usable serial number gets one written.
    const int id = hidemu::plug("KBD70");
    // "short" stands for a serial the link will not keep, which makes it write the preset one.
    QVERIFY(hidemu::setSerialNumber(id, "short"));
    hidemu::ModelInfo m;
    QVERIFY(hidemu::modelInfo("KBD70", &m));
    // Opened by hand rather than through openedLink, so that the preset serial can be set on the
    // link before the open starts the handshake.
    hidStructInfo info;
    info.vid = m.vid;
    info.pid = m.pid;
    qstrncpy(info.hidName, "KBD70", sizeof info.hidName);
    // qstrncpy cuts the path to the buffer's size and always ends it with a zero.
    qstrncpy(info.hidPath, emuFixture::commandPath(id).toLocal8Bit().constData(), sizeof info.hidPath);
    DDeviceKeyboardLink link(2);
    link.setPresetSN(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    link.openHidDevice(info);
    QTRY_VERIFY(link.isDeviceInfoReady());
    QCOMPARE(link.getHidSN(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    // Exactly one report with command 0x16 reached the device: the preset serial was written once,
    // not once per retry.
    QCOMPARE(emuFixture::receivedWith(id, 0x16).size(), 1);
}

void tst_keyboardLink::keyFunctions_data()
{
    QTest::addColumn<int>("operateType");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("pressed");
    QTest::addColumn<QString>("clipboard");
    const QString none;
    // keys(modifier, usages) builds the expected report body; operateType -1 leaves 0x04 unbound,
    // so the pressed usage comes back unchanged.
    QTest::newRow("unbound") << -1 << QByteArray() << keys(0, {0x04}) << none;
    QTest::newRow("remap to b") << 0 << QByteArray("5") << keys(0, {0x05}) << none;
    QTest::newRow("remap to left shift") << 0 << QByteArray("225") << keys(0x02, {}) << none;
    // A remap value outside the usage range sends an empty report instead of a wrong key.
    QTest::newRow("remap out of range") << 0 << QByteArray("999") << keys(0, {}) << none;
    QTest::newRow("combination 5,30") << 2 << QByteArray("5,30") << keys(0x05, {30}) << none;
    // A combination needs "modifier,usage"; a lone value yields nothing, not a bare key.
    QTest::newRow("combination without comma") << 2 << QByteArray("30") << keys(0, {}) << none;
    QTest::newRow("disable") << 5 << QByteArray() << keys(0, {}) << none;
    // The text goes on the clipboard; the offscreen platform's clipboard is
    // nobody's, so no Ctrl+V follows (under X11 it does: x11_tst_textPaste).
    QTest::newRow("text") << 6 << QByteArray("h\xc3\xa9llo") << keys(0, {}) << QString::fromUtf8("h\xc3\xa9llo");
    // Kind 9 takes a shortcut index: 0 to 11 each give one modifier and usage, as listed; index 12
    // in the row below is beyond them and gives an empty report.
    QTest::newRow("close window") << 9 << QByteArray("0") << keys(0x04, {0x3D}) << none;
    QTest::newRow("alt tab") << 9 << QByteArray("1") << keys(0x04, {0x2B}) << none;
    QTest::newRow("show desktop") << 9 << QByteArray("2") << keys(0x08, {0x07}) << none;
    QTest::newRow("open my computer") << 9 << QByteArray("3") << keys(0x08, {0x08}) << none;
    QTest::newRow("lock computer") << 9 << QByteArray("4") << keys(0x08, {0x0F}) << none;
    QTest::newRow("copy") << 9 << QByteArray("5") << keys(0x01, {0x06}) << none;
    QTest::newRow("cut") << 9 << QByteArray("6") << keys(0x01, {0x1B}) << none;
    QTest::newRow("paste") << 9 << QByteArray("7") << keys(0x01, {0x19}) << none;
    QTest::newRow("find") << 9 << QByteArray("8") << keys(0x01, {0x09}) << none;
    QTest::newRow("new") << 9 << QByteArray("9") << keys(0x01, {0x11}) << none;
    QTest::newRow("print") << 9 << QByteArray("10") << keys(0x01, {0x13}) << none;
    QTest::newRow("save") << 9 << QByteArray("11") << keys(0x01, {0x16}) << none;
    QTest::newRow("unknown shortcut") << 9 << QByteArray("12") << keys(0, {}) << none;
    // An unknown binding kind swallows the key: the report is empty.
    QTest::newRow("unknown kind") << 42 << QByteArray("1") << keys(0, {}) << none;
}

void tst_keyboardLink::keyFunctions()
{
    QFETCH(int, operateType);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, pressed);
    QFETCH(QString, clipboard);
    openedLink k;
    QVERIFY(k.open("KBD61"));
    // Rows with operateType -1 bind nothing, so 0x04 keeps its raw meaning.
    if (operateType != -1)
        k.bind(0x04, operateType, value);
    // Cleared before the press, so text found afterwards can only come from this row's binding.
    QApplication::clipboard()->clear();
    QCOMPARE(k.press(0x04), keyReport(pressed));
    // The rows that check nothing pass a null QString, which isNull tells apart from the text
    // row's value.
    if (!clipboard.isNull())
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    // Whatever the binding did, the release empties the report and leaves no key counted as held.
    QCOMPARE(k.release(0x04), keyReport(keys(0, {})));
    QCOMPARE(k.link->heldKeyCount(), 0);
}

void tst_keyboardLink::identicalReportAnswersWithCurrentBuffer()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.bind(0x04, 0, "5");
    QCOMPARE(k.press(0x04), keyReport(keys(0, {0x05})));
    // The device repeating the same raw state does not reapply the remap a second time or add a
    // held key: the answer is again the current buffer, 0x05.
    QCOMPARE(k.inject(hidReport::rawKeyState(0, {0x04}), 0x04), keyReport(keys(0, {0x05})));
    QCOMPARE(k.link->heldKeyCount(), 1);
}

void tst_keyboardLink::seventhKeyIsDropped()
{
    DDeviceKeyboardLink link(1);
    // Usages 4 to 10 are seven presses; putSixKey keeps the first six and drops 10, since the
    // buffer has six places.
    for (int usage = 4; usage <= 10; ++usage)
        link.putSixKey(usage, 1);
    QCOMPARE(link.sixKeyBuffer(), keys(0, {4, 5, 6, 7, 8, 9}));
    // Releasing 4 frees a place, so 10 now fits at the end: 5, 6, 7, 8, 9, 10.
    link.putSixKey(4, 0);
    link.putSixKey(10, 1);
    QCOMPARE(link.sixKeyBuffer(), keys(0, {5, 6, 7, 8, 9, 10}));

    // Seven keys on the device: the report's six key places are full and
    // the seventh key, bound as a combination, adds only its modifier.
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.bind(0x0A, 2, "1,30");
    QCOMPARE(k.inject(hidReport::rawKeyState(0, {4, 5, 6, 7, 8, 9}), 0x04), keyReport(keys(0, {4, 5, 6, 7, 8, 9})));
    // From 4..9 to 4..8 plus 0x0A: 9 is released, and 0x0A's binding 1,30 adds modifier 0x01 but
    // usage 30 does not appear.
    QCOMPARE(k.inject(hidReport::rawKeyState(0, {4, 5, 6, 7, 8, 0x0A}), 0x04), keyReport(keys(0x01, {4, 5, 6, 7, 8})));
    QCOMPARE(k.inject(hidReport::rawKeyState(0, {}), 0x04), keyReport(keys(0, {})));
}

void tst_keyboardLink::rollOverAndReservedByteGarbage()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    QCOMPARE(k.press(0x04), keyReport(keys(0, {0x04})));
    // A roll-over report changes nothing.
    QCOMPARE(k.inject(hidReport::rawKeyState(0, {1, 1, 1, 1, 1, 1}), 0x04), keyReport(keys(0, {0x04})));
    hidReportData garbage = hidReport::rawKeyState(0x02, {0x04, 0x05});
    // Byte 7 carries 0xEE; the answer is built from the modifier and the usages alone, so the
    // garbage is not echoed.
    garbage[7] = 0xEE;
    QCOMPARE(k.inject(garbage, 0x04), keyReport(keys(0x02, {0x04, 0x05})));
    QCOMPARE(k.inject(hidReport::rawKeyState(0, {}), 0x04), keyReport(keys(0, {})));
}

void tst_keyboardLink::keysBeforeProfileReaderPassThrough()
{
    openedLink k;
    // With open's second argument false, the binding below has no effect: 0x04 comes back
    // unchanged on press and release.
    QVERIFY(k.open("KBD61", false));
    k.bind(0x04, 0, "5");
    QCOMPARE(k.press(0x04), keyReport(keys(0, {0x04})));
    QCOMPARE(k.release(0x04), keyReport(keys(0, {})));
}

void tst_keyboardLink::multimediaFunctions_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("media");
    QTest::addColumn<int>("browser");
    QTest::addColumn<int>("tools");
    // Each function sets one bit in one of the three multimedia bytes: 0 to 7 are the media bits
    // 0x01 to 0x80, 8 to 12 are single bits of the tools or browser byte, and 13 sets none.
    QTest::newRow("volume up") << 0 << 0x01 << 0 << 0;
    QTest::newRow("volume down") << 1 << 0x02 << 0 << 0;
    QTest::newRow("mute") << 2 << 0x04 << 0 << 0;
    QTest::newRow("play") << 3 << 0x08 << 0 << 0;
    QTest::newRow("next") << 4 << 0x10 << 0 << 0;
    QTest::newRow("previous") << 5 << 0x20 << 0 << 0;
    QTest::newRow("stop") << 6 << 0x40 << 0 << 0;
    QTest::newRow("bit 7") << 7 << 0x80 << 0 << 0;
    QTest::newRow("player") << 8 << 0 << 0 << 0x01;
    QTest::newRow("calculator") << 9 << 0 << 0 << 0x04;
    QTest::newRow("computer") << 10 << 0 << 0 << 0x10;
    QTest::newRow("browser") << 11 << 0 << 0x08 << 0;
    QTest::newRow("email") << 12 << 0 << 0x01 << 0;
    QTest::newRow("unknown") << 13 << 0 << 0 << 0;
}

void tst_keyboardLink::multimediaFunctions()
{
    QFETCH(int, function);
    QFETCH(int, media);
    QFETCH(int, browser);
    QFETCH(int, tools);
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.bind(0x04, 3, QByteArray::number(function));
    // answer runs the press and returns the report with command 0x06 the device received in reply.
    QCOMPARE(k.answer(0x06, [&] { hidemu::press(k.id, 0x04); }), multimediaReport(media, browser, tools));
    // Besides the multimedia report, exactly one key report comes back and it is empty: the bound
    // key itself never reaches the host as 0x04.
    QTRY_COMPARE(k.reportsWith(0x04).size(), 1);
    QCOMPARE(k.reportsWith(0x04).last(), keyReport(keys(0, {})));
    QCOMPARE(k.answer(0x06, [&] { hidemu::release(k.id, 0x04); }), multimediaReport(0, 0, 0));
}

void tst_keyboardLink::mouseFunctions_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("wheel");
    // Button bits are 1 left, 2 right, 4 middle, 8 back and 16 forward; wheel down is 0xFF, which
    // is −1 read as a signed byte.
    QTest::newRow("left") << 0 << 1 << 0;
    QTest::newRow("middle") << 1 << 4 << 0;
    QTest::newRow("right") << 2 << 2 << 0;
    QTest::newRow("wheel up") << 3 << 0 << 0x01;
    QTest::newRow("wheel down") << 4 << 0 << 0xFF;
    QTest::newRow("forward") << 5 << 16 << 0;
    QTest::newRow("back") << 6 << 8 << 0;
    QTest::newRow("unknown") << 9 << 0 << 0;
}

void tst_keyboardLink::mouseFunctions()
{
    QFETCH(int, function);
    QFETCH(int, buttons);
    QFETCH(int, wheel);
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.bind(0x04, 4, QByteArray::number(function));
    QCOMPARE(k.answer(0x13, [&] { hidemu::press(k.id, 0x04); }), mouseReport(buttons, wheel));
    QCOMPARE(k.answer(0x13, [&] { hidemu::release(k.id, 0x04); }), mouseReport(0, 0));
}

void tst_keyboardLink::twoKeysOnOneButtonHoldItUntilBothAreUp()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.bind(0x04, 4, "0");
    k.bind(0x05, 4, "0");
    k.bind(0x06, 3, "0");
    k.bind(0x07, 3, "0");
    // Left button is bound to two keys: releasing 0x04 while 0x05 is down still reports button 1;
    // only the last release clears it.
    QCOMPARE(k.answer(0x13, [&] { hidemu::press(k.id, 0x04); }), mouseReport(1, 0));
    QCOMPARE(k.answer(0x13, [&] { hidemu::press(k.id, 0x05); }), mouseReport(1, 0));
    QCOMPARE(k.answer(0x13, [&] { hidemu::release(k.id, 0x04); }), mouseReport(1, 0));
    QCOMPARE(k.answer(0x13, [&] { hidemu::release(k.id, 0x05); }), mouseReport(0, 0));
    // The same counting holds for media bit 0x01 bound to keys 0x06 and 0x07.
    QCOMPARE(k.answer(0x06, [&] { hidemu::press(k.id, 0x06); }), multimediaReport(1, 0, 0));
    QCOMPARE(k.answer(0x06, [&] { hidemu::press(k.id, 0x07); }), multimediaReport(1, 0, 0));
    QCOMPARE(k.answer(0x06, [&] { hidemu::release(k.id, 0x06); }), multimediaReport(1, 0, 0));
    QCOMPARE(k.answer(0x06, [&] { hidemu::release(k.id, 0x07); }), multimediaReport(0, 0, 0));
}

void tst_keyboardLink::mediaInputBitsAreTakenByTheirOwnBit()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    // Kind 5 disables; both media bits 0x01 and 0x80 read code 128, so the binding takes them both
    // and the answers stay zero.
    k.bind(128, 5, "");   // media bits 0 and 7 both read code 128
    QCOMPARE(k.inject(hidReport::multimediaState(0x81, 0, 0), 0x06), multimediaReport(0, 0, 0));
    // temporaryMask(1) tracks which multimedia bits are taken: 0x81 with both down, 0x01 after bit
    // 7 goes, 0 when none remain.
    QCOMPARE(k.link->temporaryMask(1), 0x81);
    QCOMPARE(k.inject(hidReport::multimediaState(0x01, 0, 0), 0x06), multimediaReport(0, 0, 0));
    QCOMPARE(k.link->temporaryMask(1), 0x01);
    QCOMPARE(k.inject(hidReport::multimediaState(0x00, 0, 0), 0x06), multimediaReport(0, 0, 0));
    QCOMPARE(k.link->temporaryMask(1), 0);
    // A bound tools bit (code 215 is bit 2) answers with the key report first.
    k.bind(215, 0, "4");
    QCOMPARE(k.inject(hidReport::multimediaState(0, 0, 0x04), 0x04), keyReport(keys(0, {0x04})));
    // The multimedia report sent along with that key report has the tools bit cleared, so the
    // bound bit is not passed on as well.
    QCOMPARE(k.reportsWith(0x06).last(), multimediaReport(0, 0, 0));
    QCOMPARE(k.inject(hidReport::multimediaState(0, 0, 0), 0x04), keyReport(keys(0, {})));
}

void tst_keyboardLink::unboundMediaBitPassesThrough()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    // No binding covers these bits, so all three bytes come back unchanged and nothing is counted
    // as held.
    QCOMPARE(k.inject(hidReport::multimediaState(0x06, 0x10, 0x80), 0x06), multimediaReport(0x06, 0x10, 0x80));
    QCOMPARE(k.inject(hidReport::multimediaState(0, 0, 0), 0x06), multimediaReport(0, 0, 0));
    QCOMPARE(k.link->heldKeyCount(), 0);
}

void tst_keyboardLink::winKeyFilter_data()
{
    QTest::addColumn<QByteArray>("features");   // feature1..4, "-" for a profile without switches
    QTest::addColumn<QByteArray>("held");       // modifier byte, 0, usages
    QTest::addColumn<QByteArray>("sent");
    // Features "0001" filter the GUI modifier, left (0x08) and right (0x80): only the usage is
    // sent; "1110" lets it through.
    QTest::newRow("gui filtered") << QByteArray("0001") << keys(0x08, {0x07}) << keys(0, {0x07});
    QTest::newRow("right gui filtered") << QByteArray("0001") << keys(0x80, {0x07}) << keys(0, {0x07});
    QTest::newRow("gui allowed") << QByteArray("1110") << keys(0x08, {0x07}) << keys(0x08, {0x07});
    // Feature 1 drops Tab (0x2B) from Alt+Tab and keeps Alt; feature 2 drops 0x3D from Alt with
    // 0x3D but keeps the other key; feature 3 drops Tab from Shift+Tab.
    QTest::newRow("alt tab") << QByteArray("1000") << keys(0x04, {0x2B}) << keys(0x04, {});
    QTest::newRow("right alt tab") << QByteArray("1000") << keys(0x40, {0x2B}) << keys(0x40, {});
    QTest::newRow("alt f4") << QByteArray("0100") << keys(0x04, {0x3D, 0x04}) << keys(0x04, {0x04});
    QTest::newRow("shift tab") << QByteArray("0010") << keys(0x02, {0x2B}) << keys(0x02, {});
    QTest::newRow("shift tab allowed") << QByteArray("1100") << keys(0x02, {0x2B}) << keys(0x02, {0x2B});
    // With GUI held as well (0x0C is Alt plus GUI) and "1110", the Alt+Tab state is sent
    // unchanged.
    QTest::newRow("gui held, alt tab kept") << QByteArray("1110") << keys(0x0C, {0x2B}) << keys(0x0C, {0x2B});
    QTest::newRow("no switches in profile") << QByteArray("-") << keys(0x0C, {0x2B}) << keys(0x0C, {0x2B});
}

void tst_keyboardLink::winKeyFilter()
{
    QFETCH(QByteArray, features);
    QFETCH(QByteArray, held);
    QFETCH(QByteArray, sent);
    // Only the first row opens a keyboard; init and cleanup keep it for the rows that follow.
    if (!m_winKeyLink) {
        m_winKeyLink.reset(new openedLink);
        QVERIFY(m_winKeyLink->open("KBD61"));
    }
    openedLink &k = *m_winKeyLink;
    // The keyboard's switch, told in a handshake answer at once rather than
    // at the program's next handshake.
    const auto filterOn = [&k](bool on) {
        hidemu::setWinKeyFilter(k.id, on);
        const hidReportData answer = hidReport::handshakeReply(on);
        return hidemu::inject(k.id, std::vector<uint8_t>(answer.data, answer.data + hidReportData::size));
    };
    QVERIFY(filterOn(true));
    // The filter counts only once the link has taken in the injected handshake answer; 30 s bounds
    // the wait.
    QTRY_VERIFY_WITH_TIMEOUT(k.link->isWinKeyOptionsActive(), 30000);
    // "-" selects profile 3, which has no switches; any other value writes its four digits as
    // profile 1's switches.
    if (features == "-") {
        k.link->setCurrentProfileIndex(3);
    } else {
        k.link->setCurrentProfileIndex(1);
        // Each character becomes one switch argument, e.g. "0100" gives "0", "1", "0", "0".
        const QByteArray f[4] = {features.mid(0, 1), features.mid(1, 1), features.mid(2, 1), features.mid(3, 1)};
        QVERIFY(k.xml.writeFunctionSetting(k.profilePath.constData(), "1", f[0].constData(), f[1].constData(),
                                           f[2].constData(), f[3].constData()));
    }
    std::vector<uint8_t> usages;
    // Byte 0 is the modifier and byte 1 is zero, so usages start at index 2 and end at the first
    // zero or index 8; keys(0x04, {0x3D, 0x04}) gives modifier 0x04 and usages 0x3D, 0x04.
    for (int i = 2; i < 8 && held[i]; ++i)
        usages.push_back(uint8_t(held[i]));
    QCOMPARE(k.inject(hidReport::rawKeyState(uint8_t(held[0]), usages), 0x04), keyReport(sent));
    QVERIFY(filterOn(false));
    QTRY_VERIFY_WITH_TIMEOUT(!k.link->isWinKeyOptionsActive(), 30000);
    // With the filter off the same raw state is sent exactly as held, so what the row removed came
    // from the filter alone.
    QCOMPARE(k.inject(hidReport::rawKeyState(uint8_t(held[0]), usages), 0x04), keyReport(held));
}

void tst_keyboardLink::releaseUndoesPressAfterProfileSwitchOrEdit()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    // 0x04 maps to 5 in profile 1 and to 6 in profile 2; 0x05 is the combination 1,30 in profile
    // 1.
    k.bind(0x04, 0, "5", 1, 1, "1");
    k.bind(0x04, 0, "6", 1, 1, "2");
    k.bind(0x05, 2, "1,30", 1, 1, "1");
    QCOMPARE(k.press(0x04), keyReport(keys(0, {0x05})));
    QCOMPARE(k.press(0x05), keyReport(keys(0x01, {0x05, 30})));
    k.link->setCurrentProfileIndex(2);
    // Released after the switch, 0x04 removes the 0x05 its press added, not profile 2's 6; 0x05's
    // combination 0x01 with 30 stays.
    QCOMPARE(k.release(0x04), keyReport(keys(0x01, {30})));
    k.bind(0x05, 5, "", 1, 1, "2");
    // 0x05 is now disabled in profile 2, yet its release still undoes what its press sent: the
    // report empties.
    QCOMPARE(k.release(0x05), keyReport(keys(0, {})));
    QCOMPARE(k.press(0x04), keyReport(keys(0, {0x06})));
    k.bind(0x04, 9, "2", 1, 1, "2");   // edited while held
    // Edited to a shortcut while held, 0x04 is still released as the 6 its press sent.
    QCOMPARE(k.release(0x04), keyReport(keys(0, {})));
    QCOMPARE(k.link->heldKeyCount(), 0);
}

namespace {

// Keeps this (the GUI) thread busy without handling any event until the
// device has received `count` reports with the command, or 2 s passed.
QList<QByteArray> busyUntil(const openedLink &k, uint8_t command, int count)
{
    // Sleeps in small steps instead of handling events, so any report that arrives meanwhile was
    // written without the GUI thread; 2 s bounds the wait, and a short list makes the caller's
    // comparisons fail.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 2000 && emuFixture::receivedWith(k.id, command).size() < count)
        QThread::usleep(200);
    return k.reportsWith(command);
}

} // namespace

void tst_keyboardLink::keysAnsweredWhileGuiThreadBusy()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.bind(0x04, 0, "5");
    k.bind(0x05, 3, "0");
    // No event is handled here meanwhile: remapped keys, multimedia
    // functions and their releases are answered all the same.
    hidemu::press(k.id, 0x04);
    QCOMPARE(busyUntil(k, 0x04, 1).value(0), keyReport(keys(0, {0x05})));
    hidemu::press(k.id, 0x05);
    QCOMPARE(busyUntil(k, 0x06, 1).value(0), multimediaReport(0x01, 0, 0));
    hidemu::release(k.id, 0x05);
    hidemu::release(k.id, 0x04);
    // Two 0x06 reports by then: the function's press and its release.
    QCOMPARE(busyUntil(k, 0x06, 2).value(1), multimediaReport(0, 0, 0));
    QCOMPARE(busyUntil(k, 0x04, 4).last(), keyReport(keys(0, {})));
    // An edit saved reaches the very next key, also while the thread that
    // saved it is busy.
    k.bind(0x04, 0, "6");
    hidemu::press(k.id, 0x04);
    QCOMPARE(busyUntil(k, 0x04, 5).last(), keyReport(keys(0, {0x06})));
    k.release(0x04);
    QCOMPARE(k.link->heldKeyCount(), 0);
}

void tst_keyboardLink::guiFunctionsKeepTheOrderOfKeys()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    // Whether the program's own window is active is the GUI thread's to tell:
    // the close-window shortcut is performed there.
    k.bind(0x04, 9, "0");
    k.bind(0x05, 0, "7");
    // The shortcut key goes down and up, then a remapped key goes down, all
    // before the GUI thread handles anything.
    hidemu::press(k.id, 0x04);
    hidemu::release(k.id, 0x04);
    hidemu::press(k.id, 0x05);
    // Waits for the remapped key's answer, then 50 ms more without events, so the shortcut still
    // waits for the GUI thread when QTRY starts handling events.
    busyUntil(k, 0x04, 1);
    QThread::msleep(50);
    QTRY_COMPARE(k.reportsWith(0x04).size(), 3);
    const QList<QByteArray> answers = k.reportsWith(0x04);
    // The remapped key was answered at once; the shortcut's press and release
    // follow in their order, each with the keys held then.
    QCOMPARE(answers.at(0), keyReport(keys(0, {0x07})));
    // The shortcut's press is answered with 0x07, held by then, plus its own Alt and 0x3D; its
    // release leaves only 0x07.
    QCOMPARE(answers.at(1), keyReport(keys(0x04, {0x07, 0x3D})));
    QCOMPARE(answers.at(2), keyReport(keys(0, {0x07})));
    QCOMPARE(k.release(0x05), keyReport(keys(0, {})));
    QCOMPARE(k.link->heldKeyCount(), 0);
}

void tst_keyboardLink::closeDropsGuiFunctionsOnTheirWay()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    // The text function puts text on the clipboard; like the close-window shortcut, its work waits
    // for the GUI thread.
    k.bind(0x04, 6, "text");
    k.bind(0x05, 9, "0");   // close window: asks the GUI thread whose window is active
    k.bind(0x06, 0, "7");
    hidemu::press(k.id, 0x04);
    hidemu::press(k.id, 0x05);
    hidemu::press(k.id, 0x06);
    // The remapped key is answered at once, so all three presses were read;
    // the functions of the first two wait for the GUI thread.
    QCOMPARE(busyUntil(k, 0x04, 1).value(0), keyReport(keys(0, {0x07})));
    // Closed while both GUI functions are still queued.
    k.link->closeHidDevice();
    // The functions the key path left to the GUI thread run now, after the
    // close: they find the device closed.
    QVERIFY(emuFixture::queuedCallsRan());
    // The close sent the empty report last: neither Ctrl+V nor Alt+F4 came.
    const QList<QByteArray> answers = k.reportsWith(0x04);
    QCOMPARE(answers.last(), keyReport(keys(0, {})));
    for (const QByteArray &a : answers)
        QCOMPARE(a.at(6), char(0));   // no modifier ever
    QCOMPARE(k.link->heldKeyCount(), 0);
    QVERIFY(!k.link->isAnythingHeld());
}

void tst_keyboardLink::profileSwitchKeyAndStoppedMacros()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    // The test wires the switch signal to setCurrentProfileIndex itself, so the profile changes
    // only because the link emitted it.
    QSignalSpy spy(k.link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
    connect(k.link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile, k.link.get(),
            &DDeviceKeyboardLink::setCurrentProfileIndex);
    // One macro: key code 8 goes down, then up, each after a delay of 20, saved as macro 1, "M1".
    QList<macroEventInfo> events;
    macroEventInfo down;
    qstrcpy(down.delay, "20");
    qstrcpy(down.type, "key");
    qstrcpy(down.keyCode, "8");
    qstrcpy(down.operateExplain, "down");
    macroEventInfo up = down;
    qstrcpy(up.operateExplain, "up");
    events << down << up;
    QVERIFY(k.xml.writeBindMacro(k.profilePath.constData(), "1", events, "1", "M1"));
    k.bind(0x06, 1, "1", 3);      // toggle
    k.bind(0x07, 1, "1", 4);      // while held
    k.bind(0x09, 7, "2");         // profile 2
    k.bind(0x04, 0, "5");
    k.press(0x04);
    k.press(0x06);
    k.release(0x06);
    k.press(0x07);
    // Two playbacks: the toggled one started by press and release, the held one still running
    // while 0x07 is down.
    QTRY_COMPARE(k.link->runningMacroCount(), 2);
    k.press(0x09);
    // The switch reaches the GUI thread queued, after the key's answer.
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toInt(), 2);
    QTRY_COMPARE(k.link->currentProfileIndex(), 2);
    // The switch to profile 2 stops both playbacks.
    QTRY_COMPARE(k.link->runningMacroCount(), 0);
    k.release(0x09);
    k.release(0x07);
    // What the stopped macros handed on is written: the next report is the
    // answer to the release.
    QVERIFY(emuFixture::handedCommandsWritten(k.link->getMainHidInterFace()));
    QCOMPARE(k.release(0x04), keyReport(keys(0, {})));
    QCOMPARE(k.link->heldKeyCount(), 0);
}

void tst_keyboardLink::removalReleasesHeldKeys()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.bind(0x04, 0, "5");
    k.bind(0x05, 4, "0");
    k.bind(0x06, 3, "1");
    QCOMPARE(k.press(0x04), keyReport(keys(0, {0x05})));
    k.answer(0x13, [&] { hidemu::press(k.id, 0x05); });
    k.answer(0x06, [&] { hidemu::press(k.id, 0x06); });
    // Writes that take a while (a busy machine, a slow hub): the releases are
    // still being written when a fixed pause before the close would be over.
    hidemu::setFault(k.id, hidemu::Fault::SlowWrites, 20000);
    // No waiting follows: closeHidDevice returns only once the releases are written, even with
    // each write slowed by the fault set above.
    k.link->closeHidDevice();
    // Each of the three report kinds ends in its empty state: the remapped key, the left button
    // and the media bit are released.
    QCOMPARE(k.reportsWith(0x04).last(), keyReport(keys(0, {})));
    QCOMPARE(k.reportsWith(0x13).last(), mouseReport(0, 0));
    QCOMPARE(k.reportsWith(0x06).last(), multimediaReport(0, 0, 0));
    QCOMPARE(k.link->heldKeyCount(), 0);
}

void tst_keyboardLink::quittingReleasesHeldKeys()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    k.bind(0x04, 2, "2,30");
    QCOMPARE(k.press(0x04), keyReport(keys(0x02, {30})));
    // Emits aboutToQuit without quitting; held keys are released through it, and the combination's
    // final report is empty.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    QTRY_COMPARE(k.reportsWith(0x04).last(), keyReport(keys(0, {})));
    QVERIFY(!k.link->isAnythingHeld());
}

void tst_keyboardLink::profilePathOfAnyLength()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    QDir deep(k.dir.path());
    const QString part(120, QLatin1Char('d'));
    // Four directories of 120 characters each add 484 bytes to the path, so it exceeds 480 bytes.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(deep.mkdir(part));
        QVERIFY(deep.cd(part));
    }
    const QByteArray longPath = QFile::encodeName(deep.filePath(QStringLiteral("profile.xml")));
    QVERIFY(longPath.size() > 480);
    QVERIFY(k.xml.createXmlFile(longPath.constData()));
    // Profile 1 maps key 4 to 5 and binds key 5 to macro 1, which presses and releases key code 8.
    QVERIFY(k.xml.addProfile(longPath.constData(), "1", "P", "", "", 0));
    QVERIFY(k.xml.addKeyBinding(longPath.constData(), "1", "4", "A", "0", "1", "1", "5"));
    macroEventInfo down;
    qstrcpy(down.delay, "0");
    qstrcpy(down.type, "key");
    qstrcpy(down.keyCode, "8");
    qstrcpy(down.operateExplain, "down");
    macroEventInfo up = down;
    qstrcpy(up.operateExplain, "up");
    QVERIFY(k.xml.writeBindMacro(longPath.constData(), "1", {down, up}, "1", "M1"));
    QVERIFY(k.xml.addKeyBinding(longPath.constData(), "1", "5", "B", "1", "1", "1", "1"));
    k.link->setProfileReader(&k.xml, longPath.constData());
    // The link keeps the whole long path, not a cut copy.
    QCOMPARE(k.link->profilePath(), longPath);
    QCOMPARE(k.press(0x04), keyReport(keys(0, {0x05})));
    k.release(0x04);
    k.press(0x05);
    k.release(0x05);
    // The macro copy is read from the same file by the playback thread.
    QTRY_VERIFY(k.reportsWith(0x04).contains(keyReport(keys(0, {0x08}))));
}

void tst_keyboardLink::serialNumberThatCannotBeWritten()
{
    // Without an open device nothing can be written: the link stays not
    // ready and keeps no serial number, also after the light lists arrive.
    DDeviceKeyboardLink link(1);
    // An empty serial in the reply: with no open device the link cannot write a new one.
    hidReportData reply = hidReport::serialNumberReply("");
    link.onHidSNDataArrived(nullptr, QByteArray(reinterpret_cast<const char *>(reply.data), 64), QString());
    QVERIFY(link.getHidSN().isEmpty());
    for (uint8_t command : {uint8_t(0x0A), uint8_t(0x02)}) {
        // Light lists with both commands, 0x0A and 0x02, arrive as the device would send them;
        // light reaction turns on but readiness still waits for a serial.
        hidReportData list = hidReport::lightModeListReply(command, hidLightModeList{{0, 1, 2}, 4, 4});
        link.parseKeyboardReport(list.data);
    }
    QVERIFY(link.isLightReactionEnabled());
    QVERIFY(!link.isDeviceInfoReady());
    QVERIFY(link.getHidSN().isEmpty());
}

void tst_keyboardLink::keyReaction_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<reactionList>("reactions");
    using R = reactionList;
    // Modes 6, 8, 11 and 16 react once, on the press, at 0x04's matrix place (2, 5); mode 12
    // reacts on press and release with (0, 0); static mode 0 never reacts.
    QTest::newRow("reactive") << 6 << R{{2, 5}};
    QTest::newRow("ripple") << 8 << R{{2, 5}};
    QTest::newRow("cross") << 11 << R{{2, 5}};
    QTest::newRow("fireworks") << 16 << R{{2, 5}};
    QTest::newRow("speed respond reacts to releases too") << 12 << R{{0, 0}, {0, 0}};
    QTest::newRow("static") << 0 << R{};
}

void tst_keyboardLink::keyReaction()
{
    QFETCH(int, mode);
    QFETCH(reactionList, reactions);
    openedLink k;
    QVERIFY(k.open("KBD61"));
    recordingLightDeal engine;
    k.link->setLightDealMain(&engine);
    // Places key 0x04 at matrix place (2, 5) for the engine.
    k.link->setKeyMatrixMap({{0x04, keyMatrixInfo{2, 5}}});
    k.link->setKeyLightMode(mode);
    k.press(0x04);
    k.release(0x04);
    // The engine is reached on the GUI thread, after the keys' answers.
    QTRY_COMPARE(engine.reactions, reactions);
}

void tst_keyboardLink::onboardModeOnlyDrivesLighting()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    recordingLightDeal engine;
    k.link->setLightDealMain(&engine);
    k.link->setKeyMatrixMap({{0x04, keyMatrixInfo{1, 3}}});
    k.link->setKeyLightMode(6);
    k.link->setOnboardMode(1);
    // Only that report, then cleared, so any 0x04 report counted later would come from the press
    // below.
    QTRY_COMPARE(k.reportsWith(0x04).size(), 1);   // switching releases what the PC mode held
    hidemu::clearReceived(k.id);
    QSignalSpy ack(k.link.get(), &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd);
    hidemu::press(k.id, 0x04);
    QTRY_COMPARE(engine.reactions.size(), 1);
    // In onboard mode the press still reaches the light engine at (1, 3), but no key report is
    // written back.
    QCOMPARE(engine.reactions.first(), qMakePair(1, 3));
    std::vector<uint8_t> ackReport(64, 0);
    ackReport[0] = 1;
    ackReport[1] = 0x19;
    // An injected report with byte 1 set to 0x19 raises the onboard acknowledgement signal.
    hidemu::inject(k.id, ackReport);
    QTRY_COMPARE(ack.size(), 1);
    QCOMPARE(k.reportsWith(0x04).size(), 0);
}

void tst_keyboardLink::launchKey()
{
    openedLink k;
    QVERIFY(k.open("KBD61"));
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("launched"));
    const QString script = dir.filePath(QStringLiteral("a program with spaces.sh"));
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The script touches "launched" beside itself; its name has spaces, so launching must keep the
    // path whole.
    f.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/launched\"\n");
    f.close();
    // Without owner execute permission the script could not be run.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    k.bind(0x04, 8, script.toUtf8());
    k.bind(0x05, 8, dir.filePath(QStringLiteral("missing program")).toUtf8());
    // A launch key is not passed on: press and release answer empty reports.
    QCOMPARE(k.press(0x04), keyReport(keys(0, {})));
    k.release(0x04);
    QTRY_VERIFY(QFile::exists(marker));
    // A missing program fails quietly: the key still answers empty reports.
    QCOMPARE(k.press(0x05), keyReport(keys(0, {})));
    QCOMPARE(k.release(0x05), keyReport(keys(0, {})));
}

void tst_keyboardLink::mouseButtons()
{
    openedLink m;
    QVERIFY(m.open("MSE01"));
    QSignalSpy dpi(m.link.get(), &DDeviceKeyboardLink::sigMouseTriggeredDPIkey);
    QSignalSpy sniper(m.link.get(), &DDeviceKeyboardLink::sigMouseActivatesSniperKey);
    // Unbound buttons pass through; DPI signals on its press only.
    QCOMPARE(body(m.answer(0x40, [&] { hidemu::press(m.id, 1); })), body(bytes(hidReport::mouseState(1, 0))));
    QCOMPARE(body(m.answer(0x40, [&] { hidemu::release(m.id, 1); })), body(bytes(hidReport::mouseState(0, 0))));
    // Button 32 is DPI; its press and release raise the DPI signal once.
    m.answer(0x40, [&] { hidemu::press(m.id, 32); });
    m.answer(0x40, [&] { hidemu::release(m.id, 32); });
    QTRY_COMPARE(dpi.size(), 1);

    // A button remapped to a key: the key report goes to the mouse and the
    // button is taken out of the report sent back.
    m.bind(2, 0, "4");
    QCOMPARE(body(m.answer(0x04, [&] { hidemu::press(m.id, 2); })), body(keyReport(keys(0, {0x04}))));
    QCOMPARE(body(m.reportsWith(0x40).last()), body(bytes(hidReport::mouseState(0, 0))));
    QCOMPARE(body(m.answer(0x04, [&] { hidemu::release(m.id, 2); })), body(keyReport(keys(0, {}))));

    // A button with a mouse function imposes the emulated bytes.
    m.bind(4, 4, "0");
    m.bind(8, 4, "3");
    QCOMPARE(body(m.answer(0x40, [&] { hidemu::press(m.id, 4); })), body(bytes(hidReport::mouseState(1, 0))));
    QVERIFY(m.link->isMouseEmulationActive());
    QCOMPARE(body(m.answer(0x40, [&] { hidemu::press(m.id, 8); })), body(bytes(hidReport::mouseState(1, 1))));
    QCOMPARE(body(m.answer(0x40, [&] { hidemu::release(m.id, 8); })), body(bytes(hidReport::mouseState(1, 0))));
    m.answer(0x40, [&] { hidemu::release(m.id, 4); });
    QVERIFY(!m.link->isMouseEmulationActive());

    // Sniper: two buttons hold it until both are up.
    m.bind(1, 4, "7");
    m.bind(16, 4, "7");
    m.answer(0x40, [&] { hidemu::press(m.id, 1); });
    m.answer(0x40, [&] { hidemu::press(m.id, 16); });
    m.answer(0x40, [&] { hidemu::release(m.id, 1); });
    QTRY_COMPARE(sniper.size(), 1);
    QCOMPARE(sniper.first().first().toBool(), true);
    m.answer(0x40, [&] { hidemu::release(m.id, 16); });
    QTRY_COMPARE(sniper.size(), 2);
    QCOMPARE(sniper.last().first().toBool(), false);
    QCOMPARE(m.link->temporaryMask(0), 0);
    QCOMPARE(m.link->heldKeyCount(), 0);
}

void tst_keyboardLink::mouseLighting()
{
    openedLink m;
    QVERIFY(m.open("MSE01"));
    recordingMouseLightDeal engine;
    m.link->setMouseLightDealMain(&engine);
    // Around mode 8 reacts on each press and release: two reaction calls, no count call.
    m.link->setMouseAroundLightMode(8);
    m.answer(0x40, [&] { hidemu::press(m.id, 1); });
    m.answer(0x40, [&] { hidemu::release(m.id, 1); });
    QTRY_COMPARE(engine.reactionCalls, 2);
    QCOMPARE(engine.countCalls, 0);
    m.link->setMouseAroundLightMode(2);
    m.link->setMouseLogoLightMode(3);
    m.answer(0x40, [&] { hidemu::press(m.id, 32); });
    m.answer(0x40, [&] { hidemu::release(m.id, 32); });
    m.answer(0x40, [&] { hidemu::press(m.id, 1); });
    m.answer(0x40, [&] { hidemu::release(m.id, 1); });
    // With around mode 2 and logo mode 3, these four reports give one count call and no further
    // reaction.
    QTRY_COMPARE(engine.countCalls, 1);
    QCOMPARE(engine.reactionCalls, 2);
}

void tst_keyboardLink::mouseReportWithUnknownBitsPassesThrough()
{
    openedLink m;
    QVERIFY(m.open("MSE01"));
    hidReportData r = hidReport::mouseState(0xC0, 0);
    // Byte 0 set to 6 and buttons 0xC0 unknown: the report comes back unchanged and no button is
    // held; so does a wheel-only 0xFF.
    r[0] = 6;
    QCOMPARE(body(m.inject(r, 0x40)), body(bytes(r)));
    QCOMPARE(m.link->heldKeyCount(), 0);
    hidReportData wheel = hidReport::mouseState(0, 0xFF);
    wheel[0] = 6;
    QCOMPARE(body(m.inject(wheel, 0x40)), body(bytes(wheel)));
}

// QTEST_MAIN supplies main; the .moc include carries the meta-object code of the class declared in
// this file.
QTEST_MAIN(tst_keyboardLink)
#include "emu_tst_keyboardLink.moc"

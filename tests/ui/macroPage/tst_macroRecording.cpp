// Recording and key capture on the macro page, with keys and clicks typed
// into the window through the capture filter and a fake clock: marks, delays
// and their policies, the limits, presses still held at the stop, the hooks
// while a key field loses the focus, the relay to the device page while
// another page is current, and capture into the focused key field.

#include "tests/ui/macroPage/macroPageFixture.h"

#include <QSignalSpy>

// Every slot writes its own macro file and opens the page through the shared fixture f. cleanup
// closes the page after each slot and after each data row, so no recording, hook or focus carries
// over into the next case.
class tst_macroRecording : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first slot, so the application exists before any page is opened.
    void initTestCase();
    void cleanup();

    void pressesAndReleasesKeepTheirOwnMarks();
    void delayPolicies_data();
    void delayPolicies();
    void aLongPauseIsTheLongestDelay();
    void theTwentyFirstPressIsDroppedWithItsRelease();
    void pairsAreNeverSplitAtTheEventLimit_data();
    void pairsAreNeverSplitAtTheEventLimit();
    void mouseReleasesTakeTheirOwnButtonsMark();
    void whatIsHeldAtTheStopIsReleased();
    void theRecordButtonsClicksAreNotRecorded();
    void aKeyFieldLosingTheFocusKeepsTheRecordingsHooks();
    void keysWithoutAUsageAreSkipped();
    void enterKeysGiveTheirUsages_data();
    void enterKeysGiveTheirUsages();
    void keysAreRelayedWhileAnotherPageIsCurrent();
    void eachKeyFieldCapturesItsOwnKey();
    void recordingNeedsASelectedMacro();

private:
    // The state is checked both before and after the toggle, so a toggle that does nothing fails
    // here rather than in a later comparison.
    void startRecording();
    void stopRecording();
    // Setting the fake clock before each half makes the recorded delay exactly upAt minus the
    // previous event's time. For example, tap(Qt::Key_A, 5000, 5040) gives the release a delay of
    // 40.
    void tap(Qt::Key key, qint64 downAt, qint64 upAt);
    // A press and a release are separate calls, so tests can interleave buttons or send a release
    // that has no press before it.
    void click(Qt::MouseButton button, bool down);

    macroPageFixture f;
};

void tst_macroRecording::initTestCase()
{
    macroPageFixture::initApplication();
}

void tst_macroRecording::cleanup()
{
    f.closePage();
}

void tst_macroRecording::startRecording()
{
    QVERIFY(!f.page->isRecording());
    f.page->toggleRecording();
    QVERIFY(f.page->isRecording());
}

void tst_macroRecording::stopRecording()
{
    QVERIFY(f.page->isRecording());
    f.page->toggleRecording();
    QVERIFY(!f.page->isRecording());
}

void tst_macroRecording::tap(Qt::Key key, qint64 downAt, qint64 upAt)
{
    f.clock = downAt;
    f.press(key);
    f.clock = upAt;
    f.release(key);
}

void tst_macroRecording::click(Qt::MouseButton button, bool down)
{
    // Anywhere in the window but the record button.
    QWidget *where = f.w<QWidget>("label_MacroGroup");
    // The same point is used for both halves, so a press and its release land on the same widget.
    if (down)
        QTest::mousePress(where, button, Qt::NoModifier, QPoint(5, 5));
    else
        QTest::mouseRelease(where, button, Qt::NoModifier, QPoint(5, 5));
}

// Worked delays: the A press at 1000 is the first event, so it gets 0. The B press at 1100 gets
// 100, the A release at 1250 gets 150 and the B release at 1400 gets 150. Marks follow the key,
// not the event position, so both halves of A carry mark A. The total time of 400 is
// 0+100+150+150, which is also 1400-1000.
void tst_macroRecording::pressesAndReleasesKeepTheirOwnMarks()
{
    f.writeMacros({{"1", "Macro1", {}}});
    f.openPage();
    QSignalSpy changed(f.page, &DMacroPage::sigMacroListHaveChanged);
    startRecording();
    f.clock = 1000;
    f.press(Qt::Key_A);
    f.clock = 1100;
    f.press(Qt::Key_B);
    f.clock = 1250;
    f.release(Qt::Key_A);
    f.clock = 1400;
    f.release(Qt::Key_B);
    QCOMPARE(f.page->shownEventCount(), 4);   // shown at once, written at the stop
    QVERIFY(f.fileEvents("1").isEmpty());
    stopRecording();
    const QStringList expected{"A:key:4:down:0", "B:key:5:down:100", "A:key:4:up:150", "B:key:5:up:150"};
    QCOMPARE(f.fileEvents("1"), expected);
    QCOMPARE(f.screenEvents(), expected);
    QCOMPARE(f.rowCaptions(), (QStringList{"A", "B", "A", "B"}));
    QCOMPARE(f.page->totalTime(), 400);
    // One change signal for the whole recording, not one per event, and it carries the macro
    // index.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toString(), QStringLiteral("1"));
}

// Every row records the same two taps: A from 5000 to 5040, then B from 5340 to 5400. The recorded
// delays are therefore 0, 40, 300 (5340-5040) and 60. The default policy puts its value on every
// event, even the first. A default of 99999 is stored as 65535.
void tst_macroRecording::delayPolicies_data()
{
    QTest::addColumn<QString>("policy");
    QTest::addColumn<QString>("defaultDelay");
    QTest::addColumn<QStringList>("delays");
    QTest::newRow("recorded") << "radioButton_RecordDelay" << "100" << QStringList{"0", "40", "300", "60"};
    QTest::newRow("none") << "radioButton_NoDelay" << "100" << QStringList{"0", "0", "0", "0"};
    QTest::newRow("default 100, also the first") << "radioButton_DefaultDelay" << "100"
                                                 << QStringList{"100", "100", "100", "100"};
    QTest::newRow("default 99999") << "radioButton_DefaultDelay" << "99999"
                                   << QStringList{"65535", "65535", "65535", "65535"};
}

void tst_macroRecording::delayPolicies()
{
    QFETCH(QString, policy);
    QFETCH(QString, defaultDelay);
    QFETCH(QStringList, delays);
    f.writeMacros({{"1", "Macro1", {}}});
    f.openPage();
    f.w<QRadioButton>(policy.toLatin1().constData())->click();
    // The default delay is typed into the field before recording starts, in every row. It must
    // leave the recorded and no-delay policies unchanged.
    f.w<QLineEdit>("lineEdit_DefaultDelayNum")->setText(defaultDelay);
    startRecording();
    tap(Qt::Key_A, 5000, 5040);
    tap(Qt::Key_B, 5340, 5400);
    stopRecording();
    QStringList got;
    // The delays are read straight from the file, so only the delay field is compared here.
    for (const macroEventInfo &e : f.xml.readMacroItems(f.path.constData(), "1"))
        got << QString::fromLatin1(e.delay);
    QCOMPARE(got, delays);
}

// The release comes 70000 ms after the press (71000-1000). That is more than 65535, so the stored
// delay is 65535.
void tst_macroRecording::aLongPauseIsTheLongestDelay()
{
    f.writeMacros({{"1", "Macro1", {}}});
    f.openPage();
    startRecording();
    tap(Qt::Key_A, 1000, 71000);
    stopRecording();
    QCOMPARE(f.fileEvents("1"), (QStringList{"A:key:4:down:0", "A:key:4:up:65535"}));
}

void tst_macroRecording::theTwentyFirstPressIsDroppedWithItsRelease()
{
    // Twenty presses already (wheel steps, single events): room for events,
    // none for another key press.
    QList<macroEventInfo> wheel;
    for (int i = 0; i < 20; ++i)
        wheel << macroEvents::makeEvent(QStringLiteral("w%1").arg(i), 5, QStringLiteral("mouse"), 522,
                                        QStringLiteral("Wheel DOWN"), QStringLiteral("down"));
    f.writeMacros({{"1", "Macro1", wheel}});
    f.openPage();
    startRecording();
    tap(Qt::Key_A, 1000, 1100);
    click(Qt::LeftButton, true);    // a click still is
    click(Qt::LeftButton, false);
    stopRecording();
    const QStringList events = f.fileEvents("1");
    // The 20 wheel events plus the click's press and release make 22. Any event from the A tap
    // would push the count to 23 or 24.
    QCOMPARE(events.size(), 22);
    // The click is the first event that is recorded, so its press gets delay 0. Its release also
    // gets 0, because the clock is never moved after 1100.
    QCOMPARE(events.mid(20), (QStringList{"U:mouse:513:down:0", "U:mouse:514:up:0"}));
}

// Row one: 19 pairs are 38 events, and 40 are expected, so A's pair takes the last two slots and
// neither B nor the right click fits. Row two is rebuilt in the test body.
void tst_macroRecording::pairsAreNeverSplitAtTheEventLimit_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("expected");
    QTest::newRow("room for one pair") << 19 << 40;
    QTest::newRow("room for one event only") << 0 << 0;   // filled below with 39 events
}

void tst_macroRecording::pairsAreNeverSplitAtTheEventLimit()
{
    QFETCH(int, pairs);
    QFETCH(int, expected);
    QList<macroEventInfo> events = keyPairs(pairs);
    // When the row gives zero pairs, the macro is filled with 19 pairs and one wheel event, 39
    // events in all. With one slot free no pair fits, so the count stays at 39.
    if (pairs == 0) {
        events = keyPairs(19);
        events << macroEvents::makeEvent(QStringLiteral("wheel"), 0, QStringLiteral("mouse"), 522,
                                         QStringLiteral("Wheel UP"), QStringLiteral("up"));
        expected = 39;
    }
    f.writeMacros({{"1", "Macro1", events}});
    f.openPage();
    startRecording();
    // Everything happens at one clock value. Delays play no part here; only the counts and the
    // pairing matter.
    f.clock = 1000;
    f.press(Qt::Key_A);       // fits with its release, or not at all
    f.press(Qt::Key_B);       // its release would not fit beside A's
    click(Qt::RightButton, true);
    click(Qt::RightButton, false);
    f.release(Qt::Key_B);
    f.release(Qt::Key_A);
    stopRecording();
    const QList<macroEventInfo> written = f.xml.readMacroItems(f.path.constData(), "1");
    QCOMPARE(written.size(), expected);
    // Every press has its release, with its mark.
    QMap<QByteArray, QStringList> halves;
    // The wheel event has key code 522 and is a lone event with no release, so it is left out.
    // Every other mark must then read down, then up, in that order.
    for (const macroEventInfo &e : written)
        if (QByteArray(e.keyCode) != "522")
            halves[QByteArray(e.mark)] << QString::fromLatin1(e.operateExplain);
    for (auto it = halves.cbegin(); it != halves.cend(); ++it)
        QCOMPARE(it.value(), (QStringList{"down", "up"}));
    // The screen must show exactly the events that reached the file, so nothing dropped at the
    // limit still appears on the screen.
    QCOMPARE(f.screenEvents(), describeEvents(written));
}

// A release takes the mark of its own button's press, not the next free letter. The left release
// is A and the right release is B, even though the right press came between them. The first right
// release has no press, so it records nothing. fileEvents with false compares the events without
// their delays.
void tst_macroRecording::mouseReleasesTakeTheirOwnButtonsMark()
{
    f.writeMacros({{"1", "Macro1", {}}});
    f.openPage();
    startRecording();
    click(Qt::RightButton, false);    // no press of its own: no event
    click(Qt::LeftButton, true);
    click(Qt::RightButton, true);
    click(Qt::LeftButton, false);
    click(Qt::RightButton, false);
    click(Qt::MiddleButton, true);
    click(Qt::MiddleButton, false);
    stopRecording();
    QCOMPARE(f.fileEvents("1", false), (QStringList{"A:mouse:513:down", "B:mouse:516:down", "A:mouse:514:up",
                                                    "B:mouse:517:up", "C:mouse:519:down", "C:mouse:520:up"}));
    QCOMPARE(f.rowCaptions(), (QStringList{"Left Click", "Right Click", "Left Click", "Right Click", "Center Click",
                                           "Center Click"}));
}

// Worked times: A is pressed at 1000 (delay 0) and the left button at 1010 (delay 10). The left
// release happens over the record button and is not recorded. At the stop, at 1500, the held
// inputs are released: left first with 490 (1500-1010), then A with 0, because the clock has not
// moved.
void tst_macroRecording::whatIsHeldAtTheStopIsReleased()
{
    f.writeMacros({{"1", "Macro1", {}}});
    f.openPage();
    startRecording();
    f.clock = 1000;
    f.press(Qt::Key_A);
    f.clock = 1010;
    click(Qt::LeftButton, true);
    // The pointer goes to the record button, where the release is not recorded.
    QEvent enter(QEvent::Enter);
    // The Enter event puts the pointer over the record frame for the page, and that is why the
    // following release is not recorded.
    QApplication::sendEvent(f.w<QWidget>("frame_Record"), &enter);
    click(Qt::LeftButton, false);
    f.clock = 1500;
    stopRecording();
    QCOMPARE(f.fileEvents("1"), (QStringList{"A:key:4:down:0", "B:mouse:513:down:10", "B:mouse:514:up:490",
                                             "A:key:4:up:0"}));
    f.release(Qt::Key_A);   // after the stop: nothing
    // The recording has stopped, so the late release adds nothing and the file keeps its four
    // events.
    QCOMPARE(f.fileEvents("1").size(), 4);
}

// Recording is started and stopped by clicking the record frame after an Enter event. Neither of
// those clicks shows up in the file. The tapped C key becomes mark A, because it is the first
// recorded key.
void tst_macroRecording::theRecordButtonsClicksAreNotRecorded()
{
    f.writeMacros({{"1", "Macro1", {}}});
    f.openPage();
    QWidget *record = f.w<QWidget>("frame_Record");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(record, &enter);
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(f.page->isRecording());
    // The Leave event takes the pointer off the record frame, so the label clicks that follow are
    // recorded.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(record, &leave);
    tap(Qt::Key_C, 2000, 2050);
    click(Qt::LeftButton, true);
    click(Qt::LeftButton, false);
    QApplication::sendEvent(record, &enter);
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(!f.page->isRecording());
    QCOMPARE(f.fileEvents("1", false), (QStringList{"A:key:6:down", "A:key:6:up", "B:mouse:513:down", "B:mouse:514:up"}));
}

void tst_macroRecording::aKeyFieldLosingTheFocusKeepsTheRecordingsHooks()
{
    f.writeMacros({{"1", "Macro1", {}}});
    f.openPage();
    QLineEdit *field = f.w<QLineEdit>("lineEdit_EnterKey");
    // The window is activated first so that setFocus takes effect. QTRY_VERIFY then waits, because
    // focus changes arrive asynchronously.
    f.page->activateWindow();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Recording disables the panels: the field loses the focus.
    startRecording();
    QTRY_VERIFY(!field->hasFocus());
    // The hook stays installed even though the key field it was focused for has lost the focus. It
    // is removed only at the stop.
    QVERIFY(WindowsHookInterface::isHookInstalled());
    tap(Qt::Key_D, 1000, 1020);
    stopRecording();
    QCOMPARE(f.fileEvents("1"), (QStringList{"A:key:7:down:0", "A:key:7:up:20"}));
    QVERIFY(!WindowsHookInterface::isHookInstalled());
}

// The VolumeMute tap records nothing and does not set the time base: E's press at 1100 still gets
// delay 0, and its release gets 10 (1110-1100).
void tst_macroRecording::keysWithoutAUsageAreSkipped()
{
    f.writeMacros({{"1", "Macro1", {}}});
    f.openPage();
    startRecording();
    tap(Qt::Key_VolumeMute, 1000, 1010);   // a key the key table has no usage for
    tap(Qt::Key_E, 1100, 1110);
    stopRecording();
    QCOMPARE(f.fileEvents("1"), (QStringList{"A:key:8:down:0", "A:key:8:up:10"}));
}

// Each row sends a single key with its modifiers and gives the usage and the caption that are
// expected for it. The KeypadModifier is what separates keypad Enter (88) from Enter (40). Alt
// held with Enter changes neither the usage nor the caption.
void tst_macroRecording::enterKeysGiveTheirUsages_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "40" << "Enter";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "88" << "Num Enter";
    QTest::newRow("Enter with Alt held") << int(Qt::Key_Return) << int(Qt::AltModifier) << "40" << "Enter";
    QTest::newRow("right Windows") << int(Qt::Key_Super_R) << int(Qt::NoModifier) << "231" << "Win";
    QTest::newRow("Henkan") << int(Qt::Key_Henkan) << int(Qt::NoModifier) << "138"
                            << QString::fromUtf8("\xE5\xA4\x89\xE6\x8F\x9B");
    QTest::newRow("Yen") << int(Qt::Key_yen) << int(Qt::NoModifier) << "137" << QString::fromUtf8("\xEF\xBF\xA5|-");
    QTest::newRow("Katakana/Hiragana") << int(Qt::Key_Hiragana_Katakana) << int(Qt::NoModifier) << "136"
                                       << QString::fromUtf8("\xE3\x82\xAB\xE3\x82\xBF\xE3\x82\xAB\xE3\x83\x8A/"
                                                            "\xE3\x81\xB2\xE3\x82\x89\xE3\x81\x8B\xE3\x81\xAA");
    QTest::newRow("Muhenkan") << int(Qt::Key_Muhenkan) << int(Qt::NoModifier) << "139"
                              << QString::fromUtf8("\xE7\x84\xA1\xE5\xA4\x89\xE6\x8F\x9B");
}

void tst_macroRecording::enterKeysGiveTheirUsages()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, usage);
    QFETCH(QString, caption);
    f.writeMacros({{"1", "Macro1", {}}});
    f.openPage();
    startRecording();
    // The key alone (Alt already held when it comes).
    f.sendKey(QEvent::KeyPress, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    f.sendKey(QEvent::KeyRelease, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    stopRecording();
    QCOMPARE(f.fileEvents("1", false), (QStringList{"A:key:" + usage + ":down", "A:key:" + usage + ":up"}));
    // The caption is the code name of the first written event, which is the press.
    QCOMPARE(QString::fromUtf8(f.xml.readMacroItems(f.path.constData(), "1").first().codeName), caption);
}

// The page is opened without being made current. Keys then go out on the relay signal, and nothing
// goes into the key fields or the macro file.
void tst_macroRecording::keysAreRelayedWhileAnotherPageIsCurrent()
{
    f.writeMacros({{"1", "Macro1", {}}});
    f.openPage(false);
    QSignalSpy relay(f.page, &DMacroPage::sigHookKeyboardRecviveStream);
    // The remap page captures through its own hook object.
    QCOMPARE(f.otherHook->installHook(2), 1);
    f.press(Qt::Key_A);
    f.release(Qt::Key_A);
    f.press(Qt::Key_Return);
    f.press(Qt::Key_VolumeMute);
    f.otherHook->uninstallHook();
    QCOMPARE(relay.size(), 4);
    // Each entry is 0, the usage, and then 1 for a press or 0 for a release, as A's pair shows.
    // Return gives 40. VolumeMute has no usage, but it is still relayed, with -1.
    const QList<QVariantList> expected{{0, 4, 1}, {0, 4, 0}, {0, 40, 1}, {0, -1, 1}};
    for (int i = 0; i < relay.size(); ++i)
        QCOMPARE(relay.at(i), expected.at(i));
    QVERIFY(f.w<QLineEdit>("lineEdit_EnterKey")->text().isEmpty());
    QVERIFY(f.w<QLineEdit>("lineEdit_PressKey")->text().isEmpty());
    QVERIFY(f.fileEvents("1").isEmpty());
}

void tst_macroRecording::eachKeyFieldCapturesItsOwnKey()
{
    // The macro starts with one key pair marked k, usage 4, caption A.
    f.writeMacros({{"1", "Macro1", keyPair("k", 4, "A")}});
    f.openPage();
    QSignalSpy relay(f.page, &DMacroPage::sigHookKeyboardRecviveStream);
    QLineEdit *enterKey = f.w<QLineEdit>("lineEdit_EnterKey");
    QLineEdit *pressKey = f.w<QLineEdit>("lineEdit_PressKey");
    f.page->activateWindow();
    enterKey->setFocus();
    QTRY_VERIFY(enterKey->hasFocus());
    f.press(Qt::Key_F);
    f.release(Qt::Key_F);
    QCOMPARE(enterKey->text(), QStringLiteral("F"));
    QVERIFY(pressKey->text().isEmpty());

    // Selecting row 0 fills the press-key field with that row's caption.
    f.clickEventRow(0);
    QCOMPARE(pressKey->text(), QStringLiteral("A"));
    pressKey->setFocus();
    QTRY_VERIFY(pressKey->hasFocus());
    f.press(Qt::Key_G);
    f.release(Qt::Key_G);
    QCOMPARE(pressKey->text(), QStringLiteral("G"));
    QCOMPARE(enterKey->text(), QStringLiteral("F"));
    // The page is current, so captured keys go into the fields and none is relayed.
    QCOMPARE(relay.size(), 0);

    // Insert takes the insert field's key, Modify the property field's.
    f.w<QPushButton>("pushButton_InsertMacro")->click();
    f.w<QPushButton>("pushButton_ModifyMacro")->click();
    // Insert puts F's pair (usage 9, mark B) right after the selected row 0, which is inside A's
    // pair. Modify changes the selected event's key to G (usage 10) and keeps its mark A.
    QCOMPARE(f.fileEvents("1", false), (QStringList{"A:key:10:down", "B:key:9:down", "B:key:9:up", "A:key:10:up"}));
    QCOMPARE(f.screenEvents(false), f.fileEvents("1", false));
    pressKey->clearFocus();
    // The hook is removed once no key field has the focus. QTRY_VERIFY waits for that asynchronous
    // focus change.
    QTRY_VERIFY(!WindowsHookInterface::isHookInstalled());
}

// The file has no macros, so none is selected. The toggle must not start recording, must show no
// notice and must install no hook.
void tst_macroRecording::recordingNeedsASelectedMacro()
{
    f.writeMacros({});
    f.openPage();
    f.page->toggleRecording();
    QVERIFY(!f.page->isRecording());
    QVERIFY(f.page->lastNoticeText().isEmpty());
    QVERIFY(!WindowsHookInterface::isHookInstalled());
}

QTEST_MAIN(tst_macroRecording)
#include "tst_macroRecording.moc"

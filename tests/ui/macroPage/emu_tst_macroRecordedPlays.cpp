// A macro recorded in the main window plays on an emulated KBD70: keys typed
// into the window through the capture filter while recording, the macro's
// copy bound to a key of the keyboard's current profile, and that key pressed
// on the device. The keyboard answers with the recorded keys, in their order,
// at least the recorded delays apart.

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"
#include "tests/common/testMainWindow.h"
#include "tests/device/emuDeviceFixture.h"
#include "core/xmlInterface.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include <QPushButton>
#include <QtTest>

#include <chrono>

namespace {

// The keys held in a key report (0x04): the usages of its keyboard state
// (8 bytes from byte 6: modifiers, a reserved byte, six usages).
QList<int> heldUsages(const std::vector<uint8_t> &report)
{
    QList<int> held;
    for (size_t i = 8; i < 14 && i < report.size(); ++i)
        if (report[i] != 0)
            held << report[i];
    return held;
}

// Waits until the keyboard's playback has ended and what it handed the
// worker has reached the device: no report of the macro is on its way.
bool playedOut(DDevicePage *device)
{
    DDeviceKeyboardLink *link = device->shownModel()->link();
    return link && emuFixture::queuedCallsRan()
        && QTest::qWaitFor([link] { return link->runningMacroCount() == 0; }, 10000)
        && emuFixture::handedCommandsWritten(link->getMainHidInterFace());
}

} // namespace

class tst_macroRecordedPlays : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordedMacroPlaysOnTheKeyboard();

private:
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_keyboard = -1;
};

void tst_macroRecordedPlays::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    m_keyboard = hidemu::plug("KBD70");
    QVERIFY(m_keyboard > 0);
    m_window = new DMainWidget;
    m_window->resize(1300, 960);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
}

void tst_macroRecordedPlays::cleanupTestCase()
{
    delete m_window;
    m_window = nullptr;
    hidemu::unplugAll();
}

void tst_macroRecordedPlays::recordedMacroPlaysOnTheKeyboard()
{
    DDevicePage *device = m_window->devicePage();
    QTRY_VERIFY_WITH_TIMEOUT(device->shownModel()->link() != nullptr, 6000);
    QTRY_VERIFY_WITH_TIMEOUT(device->shownModel()->link()->isDeviceInfoReady(), 6000);
    QTRY_VERIFY_WITH_TIMEOUT(!device->shownModel()->profileFilePath().isEmpty(), 6000);

    // A macro to record into, shown on the macro page.
    xmlInterface xml;
    const QByteArray macroPath = QFile::encodeName(m_window->macroFilePath());
    QVERIFY(xml.addMacro(macroPath.constData(), "1", "Typed"));
    DMacroPage *page = m_window->macroPage();
    m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Macro"))->click();
    page->loadMacroList();
    QTRY_VERIFY(!page->macroRows().isEmpty());
    DMacroListItem *row = page->macroRows().first();
    emit row->sigMacroItemMouseClicked(row->macroIndex(), row->macroName());

    // B down, C down, B up, C up, typed into the window with the delays the
    // clock gives them.
    qint64 now = 5000;
    page->setTickClock([&now] { return now; });
    page->toggleRecording();
    QVERIFY(page->isRecording());
    auto type = [this, &now](QEvent::Type kind, Qt::Key key, qint64 at) {
        now = at;
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
        if (kind == QEvent::KeyPress)
            QTest::keyPress(target, key);
        else
            QTest::keyRelease(target, key);
    };
    type(QEvent::KeyPress, Qt::Key_B, 5000);
    type(QEvent::KeyPress, Qt::Key_C, 5120);
    type(QEvent::KeyRelease, Qt::Key_B, 5200);
    type(QEvent::KeyRelease, Qt::Key_C, 5350);
    page->toggleRecording();
    page->setTickClock(DMacroPage::TickClock());

    const QList<macroEventInfo> recorded = xml.readMacroItems(macroPath.constData(), "1");
    QCOMPARE(recorded.size(), 4);
    QStringList described;
    for (const macroEventInfo &e : recorded)
        described << QStringLiteral("%1:%2:%3").arg(QLatin1String(e.keyCode), QLatin1String(e.operateExplain),
                                                    QLatin1String(e.delay));
    QCOMPARE(described, (QStringList{"5:down:0", "6:down:120", "5:up:80", "6:up:150"}));

    // Bound to the A key of the current profile, played once per press.
    // Through the device page's own store, whose saves the keyboard link
    // follows.
    xmlInterface &store = *device->shownModel()->store();
    const QByteArray profile = device->shownModel()->profileFilePath();
    const QByteArray profileIndex = QByteArray::number(device->shownModel()->currentProfileIndex());
    QVERIFY(store.writeBindMacro(profile.constData(), profileIndex.constData(), recorded, "1", "Typed"));
    QVERIFY(store.deleteKeyBinding(profile.constData(), profileIndex.constData(), "4"));
    QVERIFY(store.addKeyBinding(profile.constData(), profileIndex.constData(), "4", "A", "1", "1", "1", "1"));

    hidemu::clearReceived(m_keyboard);
    const qint64 pressedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    QVERIFY(hidemu::press(m_keyboard, 0x04));
    QVERIFY(hidemu::release(m_keyboard, 0x04));

    // The key reports the program wrote, each change of the held keys with
    // the time it arrived.
    auto changes = [this] {
        QList<QPair<QList<int>, qint64>> out;
        for (const hidemu::ReceivedReport &r : hidemu::received(m_keyboard)) {
            if (r.data.size() < 14 || r.data[1] != 0x04)
                continue;
            const QList<int> held = heldUsages(r.data);
            if (out.isEmpty() || out.last().first != held)
                out.append({held, r.steadyNs});
        }
        return out;
    };
    QTRY_VERIFY_WITH_TIMEOUT(changes().size() >= 5, 5000);
    QVERIFY(playedOut(device));
    const auto seen = changes();
    QList<QList<int>> held;
    QStringList shown;
    for (const auto &c : seen) {
        held << c.first;
        QStringList keys;
        for (int usage : c.first)
            keys << QString::number(usage);
        shown << QLatin1Char('{') + keys.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    qDebug() << "held keys:" << shown.join(QLatin1Char(' '));
    // Pressing A itself sends nothing held: the report of the press is empty.
    QCOMPARE(held, (QList<QList<int>>{{}, {5}, {5, 6}, {6}, {}}));
    // Each change no sooner than the delays up to it allow, counted from the
    // press of A (a short delay plays as 10 ms). Counted from the press, not
    // from the change before: a report held back on its way to the device
    // brings the next one closer to it.
    const qint64 ms = 1000000;
    const QList<qint64> earliest{10, 130, 210, 360};
    for (int i = 0; i < earliest.size(); ++i)
        QVERIFY2(seen[i + 1].second - pressedNs >= earliest[i] * ms - ms,
                 qPrintable(QStringLiteral("change %1 after %2 ns").arg(i + 1).arg(seen[i + 1].second - pressedNs)));

    // Edits: B's release moved before C's press, then D inserted after B's press.
    auto clickRow = [page](int position) {
        QTest::mouseClick(page->eventRowAt(position), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    };
    clickRow(2);
    page->findChild<QPushButton *>(QStringLiteral("pushButton_MoveUp"))->click();
    QLineEdit *enterKey = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_EnterKey"));
    m_window->activateWindow();
    enterKey->setFocus();
    QTRY_VERIFY(enterKey->hasFocus());
    QTest::keyPress(enterKey, Qt::Key_D);
    QTest::keyRelease(enterKey, Qt::Key_D);
    enterKey->clearFocus();
    clickRow(0);
    page->findChild<QRadioButton *>(QStringLiteral("radioButton_InsertAfter"))->click();
    page->findChild<QRadioButton *>(QStringLiteral("radioButton_Key"))->click();
    page->findChild<QPushButton *>(QStringLiteral("pushButton_InsertMacro"))->click();
    QCOMPARE(page->shownEventCount(), 6);
    hidemu::clearReceived(m_keyboard);
    QVERIFY(hidemu::press(m_keyboard, 0x04));
    QVERIFY(hidemu::release(m_keyboard, 0x04));
    QTRY_VERIFY_WITH_TIMEOUT(changes().size() >= 7, 5000);
    QVERIFY(playedOut(device));
    QStringList again;
    for (const auto &c : changes()) {
        QStringList keys;
        for (int usage : c.first)
            keys << QString::number(usage);
        again << QLatin1Char('{') + keys.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    QCOMPARE(again.join(QLatin1Char(' ')), QStringLiteral("{} {5} {5,7} {5} {} {6} {}"));
}

QTEST_MAIN(tst_macroRecordedPlays)
#include "emu_tst_macroRecordedPlays.moc"

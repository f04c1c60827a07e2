// Musical Rhythm end to end through the window: an emulated KBD70, a private
// PulseAudio daemon playing a tone, the light tab's Musical Rhythm button and
// the synchronisation box. The frames the keyboard receives show the tone's
// band; another effect ends the capture.

#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "lighting/music/DMusicInput.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "lighting/engine/lightDealMain.h"
#include "tests/common/environmentSkip.h"
#include "tests/common/privatePulseServer.h"
#include "platform/pulseLoopbackCapture.h"
#include "tests/common/testMainWindow.h"
#include "tests/common/devicePageAreas.h"
#include "ui_lightArea.h"

#include <QButtonGroup>
#include <QtTest>

namespace {

constexpr int kRows = lightDealMain::kRows;
constexpr int kColumns = lightDealMain::kColumns;

// KBD70 (98 keys) spreads 19 key columns over 11 bands: band 0 has column 0,
// bands 1 to 8 two columns each, bands 9 and 10 one each. 480 Hz lies in
// the middle of band 5 (439.1 .. 520.9 Hz): columns 9 and 10.
const QList<int> kToneColumns = {9, 10};
// Bands two or more away from band 5: 0 .. 3 and 7 .. 10.
const QList<int> kFarColumns = {0, 1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18};

bool captureThreadExists()
{
    const QStringList tasks = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &t : tasks) {
        QFile comm("/proc/self/task/" + t + "/comm");
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == pulseLoopbackCapture::threadName)
            return true;
    }
    return false;
}

// The last whole key frame the keyboard received: 6 rows of 22 colours.
struct keyFrame
{
    std::vector<uint8_t> bytes;

    bool isValid() const { return bytes.size() == size_t(kRows * kColumns * 3); }
    QRgb at(int row, int column) const
    {
        const size_t i = size_t(row * kColumns + column) * 3;
        return qRgb(bytes[i], bytes[i + 1], bytes[i + 2]);
    }
    // Rows lit in a column, counted from the bottom while they differ from
    // the background.
    int litFromBottom(int column, QRgb background) const
    {
        int n = 0;
        for (int row = kRows - 1; row >= 0 && at(row, column) != background; --row)
            ++n;
        return n;
    }
    int lit(int column, QRgb background) const
    {
        int n = 0;
        for (int row = 0; row < kRows; ++row)
            n += at(row, column) != background;
        return n;
    }
    QString dump() const
    {
        QString out;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < 19; ++column)
                out += QString::asprintf("%06x ", at(row, column) & 0xFFFFFF);
            out += '\n';
        }
        return out;
    }
};

} // namespace

class tst_DeviceMusicRhythm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void toneLightsItsBandOnTheKeyboard();
    void noSoundServerIsToldOncePerSelection();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    QAbstractButton *groupButton(const char *group, int id) const
    {
        return pagePart<QButtonGroup>(page(), QLatin1String(group))->button(id);
    }
    bool open() const
    {
        DDeviceKeyboardLink *link = page()->shownModel()->link();
        return link && link->getMainHidInterFace() && link->getMainHidInterFace()->isHidOpen();
    }
    keyFrame frame() const { return {hidemu::lightState(m_kbd).keyColours}; }

    QTemporaryDir m_home;
    std::unique_ptr<privatePulseServer> m_server;
    std::unique_ptr<pulseTestClient> m_tone;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
};

void tst_DeviceMusicRhythm::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    m_server.reset(new privatePulseServer);
    if (!m_server->start({{"zelvik_music", {}}}))
        SKIP_FOR_ENVIRONMENT("no PulseAudio server can start here: " + m_server->error());
    qputenv("PULSE_SERVER", m_server->serverAddress());
    m_tone.reset(new pulseTestClient(m_server->serverAddress()));
    QVERIFY(m_tone->isReady());
    // About -33 dBFS: a band amplitude of about 0.47 (0.15 ln(A 1023.75)),
    // level 3, so that the bar stands below the top row and shows which end
    // it grows from.
    QVERIFY(m_tone->playTone(480.0, 0.023, nullptr, 400));

    DMainWidget::setExitFunction([](int) {});
    m_kbd = hidemu::plug("KBD70");
    QVERIFY(m_kbd > 0);
    testMainWindow::show(&m_window);
    if (QTest::currentTestFailed())
        return;
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_kbd));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(m_kbd));
    QTRY_VERIFY(open());
}

void tst_DeviceMusicRhythm::cleanupTestCase()
{
    delete m_window;
    hidemu::unplugAll();
    QCOMPARE(hidemu::misuseCount(), 0);
    m_tone.reset();
    m_server.reset();
    qunsetenv("PULSE_SERVER");
}

void tst_DeviceMusicRhythm::toneLightsItsBandOnTheKeyboard()
{
    lightDealMain *engine = page()->keyboardLightEngine();
    auto *input = engine->findChild<DMusicInput *>();
    QVERIFY(input);

    groupButton("mainPage", 1)->click(); // the light tab
    QCOMPARE(page()->currentTab(), 1);
    QVERIFY(areaForm<lightArea>(page())->toolButton_MusicalRhythm->isVisibleTo(page()));
    QCOMPARE(engine->musicBandColumns().mid(0, 11), (QList<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1}));

    areaForm<lightArea>(page())->toolButton_MusicalRhythm->click();
    QVERIFY(engine->isMusicalRhythmEnabled());
    QVERIFY(input->isCapturing());
    QVERIFY(engine->isMusicWatchActive());

    hidemu::resetLightCounters(m_kbd);
    pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->click();
    QVERIFY(pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(hidemu::lightState(m_kbd).syncOn, 5000);

    // The frame the keyboard shows: band 5's columns lit from the bottom,
    // short of the top row, higher than any other column; the bands two or more away all at one
    // background colour. The first spectra may still hold the start of the
    // capture: wait for a clean frame (the machine may be loaded).
    QString last;
    auto banded = [&] {
        const keyFrame f = frame();
        if (!f.isValid())
            return false;
        last = f.dump();
        const QRgb background = f.at(0, kFarColumns.first());
        for (int column : kFarColumns)
            if (f.lit(column, background) != 0)
                return false;
        int highest = 0;
        for (int column = 0; column < 19; ++column)
            if (!kToneColumns.contains(column))
                highest = std::max(highest, f.litFromBottom(column, background));
        for (int column : kToneColumns) {
            const int n = f.litFromBottom(column, background);
            // Lit from the bottom: nothing above the bar differs, and the
            // top row is dark.
            if (n < 2 || n >= kRows || n <= highest || f.lit(column, background) != n)
                return false;
        }
        return true;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(banded(), qPrintable("last frame (rows 0..5, columns 0..18):\n" + last), 15000);
    qInfo("band 5 amplitude %.3f", engine->musicBandAmplitude(5));

    // Another effect ends the capture and its thread, and the watch.
    areaForm<lightArea>(page())->toolButton_Wave->click();
    QVERIFY(!engine->isMusicalRhythmEnabled());
    QVERIFY(!input->isCapturing());
    QVERIFY(!engine->isMusicWatchActive());
    QVERIFY(!captureThreadExists());

    pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->click();
    QTRY_VERIFY(!hidemu::lightState(m_kbd).syncOn);
}

// With the sound server gone, choosing Musical Rhythm shows the page's toast
// once; the engine's retries every second do not repeat it; choosing the
// effect again does.
void tst_DeviceMusicRhythm::noSoundServerIsToldOncePerSelection()
{
    m_tone.reset();
    m_server->kill();
    CbNotice *toast = page()->notice();
    const QString told = QStringLiteral("No sound output to listen to: Musical Rhythm needs a running sound server");
    groupButton("mainPage", 1)->click();
    toast->hide();
    areaForm<lightArea>(page())->toolButton_MusicalRhythm->click();
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(page()->lastNoticeText(), told);
    toast->hide();
    // The watch retries every second: two of its ticks pass unseen.
    lightDealMain *engine = page()->keyboardLightEngine();
    QVERIFY(engine->isMusicWatchActive());
    QTimer *watch = nullptr;
    for (QTimer *timer : engine->findChildren<QTimer *>())
        if (timer->isActive() && timer->interval() == 1000)
            watch = timer;
    QVERIFY(watch);
    QSignalSpy ticks(watch, &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 10000);
    QVERIFY(emuFixture::queuedCallsRan());
    QVERIFY(!toast->isVisible());

    areaForm<lightArea>(page())->toolButton_Wave->click();
    QVERIFY(!toast->isVisible());
    areaForm<lightArea>(page())->toolButton_MusicalRhythm->click();
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(page()->lastNoticeText(), told);
    areaForm<lightArea>(page())->toolButton_Wave->click();
    page()->lightTab()->clearLightChangedFlag();
}

TEST_MAIN_TELLING_SKIPS(tst_DeviceMusicRhythm)
#include "emu_tst_deviceMusicRhythm.moc"

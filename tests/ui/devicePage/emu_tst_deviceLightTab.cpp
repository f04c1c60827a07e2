// The device page's light tab on emulated devices, through the main window:
// effect and side buttons preview without sending, OK sends, only listed
// effects are shown, Cancel, panel changes, the synchronisation box, the
// save-light prompt on leaving, the mouse's light switch, an OK the profile
// file cannot take, and unplugging while streaming.

#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/CustomButton.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/lightPanel/SliderToolArea.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImagePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightPanel/buildUpColorShowArea.h"
#include "lighting/engine/lightDealMain.h"
#include "lighting/engine/mouseLightDealMain.h"
#include "ui/mainwidget/questionSeam.h"
#include "ui/mainwidget/devicePage/DTipInfoDia.h"
#include "tests/common/testMainWindow.h"
#include "tests/common/devicePageAreas.h"
#include "ui_lightArea.h"
#include "core/xmlInterface.h"
#include "tests/common/fileSizeLimit.h"

#include <QButtonGroup>
#include <QtTest>

class tst_DeviceLightTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void effectButtonsPreview_data();
    void effectButtonsPreview();
    void neonPreviewThenOkSends();
    void keyTabLeavesTheFlag();
    void sideButtons_data();
    void sideButtons();
    void sideCollisionOkSends0x08();
    void cancelReturnsToStatic();
    void panelChangesStoreOrRestart();
    void pictureOrderFollowsTheEffect();
    void gradientPreviewReachesTheKeys();
    void engineSetUpForTheModel();
    void syncOnStreamsOffStops();
    void musicalRhythmKeepsCustomListAndSyncs();
    void promptOnLeaving_data();
    void promptOnLeaving();
    void tabStaysCurrentWhileAsked();
    void onlyListedEffectsShown();
    void mouseSwitchSends0x42();
    void mouseEffectButtons_data();
    void mouseEffectButtons();
    void okOnAFullDiskSendsNothingAndSaysSo_data();
    void okOnAFullDiskSendsNothingAndSaysSo();
    void unplugWhileStreaming();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    ColorWheelTool *panel() const { return page()->findChild<ColorWheelTool *>(); }
    QByteArray file() const { return page()->shownModel()->profileFilePath(); }
    QAbstractButton *groupButton(const char *group, int id) const
    {
        return pagePart<QButtonGroup>(page(), QLatin1String(group))->button(id);
    }
    bool selected(const char *group, int id) const
    {
        return qobject_cast<CustomButton *>(groupButton(group, id))->isSelected();
    }
    void showDevice(int id);
    void openLightTab() { groupButton("mainPage", 1)->click(); }
    void openKeyTab() { groupButton("mainPage", 0)->click(); }
    bool open() const
    {
        DDeviceKeyboardLink *link = page()->shownModel()->link();
        return link && link->getMainHidInterFace() && link->getMainHidInterFace()->isHidOpen();
    }
    QPushButton *windowButton(const char *name) const
    {
        return m_window->findChild<QPushButton *>(QLatin1String(name));
    }

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;      // KBD70 with its own lists
    int m_narrow = -1;   // KBD61 with a short key list and no side light
    int m_mouse = -1;
    xmlInterface m_xml;
};

void tst_DeviceLightTab::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    m_kbd = hidemu::plug("KBD70");
    m_narrow = hidemu::plug("KBD61");
    m_mouse = hidemu::plug("MSE01");
    QVERIFY(m_kbd > 0 && m_narrow > 0 && m_mouse > 0);
    hidLightModeList keys;
    keys.modes = {0, 2, 3, 13, 42};   // 13 and 42 have no button
    keys.speedMax = 4;
    keys.brightnessMax = 0;           // a maximum of 0 is shown, not a crash
    QVERIFY(hidemu::setLightModeList(m_narrow, hidemu::LightList::Keys, keys));
    hidLightModeList side;
    side.speedMax = 2;
    side.brightnessMax = 3;
    QVERIFY(hidemu::setLightModeList(m_narrow, hidemu::LightList::Side, side));
    testMainWindow::show(&m_window);
    if (QTest::currentTestFailed())
        return;
    showDevice(m_kbd);
}

void tst_DeviceLightTab::showDevice(int id)
{
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(id));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(id));
    QTRY_VERIFY(open());
    QVERIFY(!file().isEmpty());
}

void tst_DeviceLightTab::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_DeviceLightTab::init()
{
    if (hidemu::devices().size() == 3 && page()->currentHidPath() != emuFixture::commandPath(m_kbd))
        showDevice(m_kbd);
    openLightTab();
    QCOMPARE(page()->currentTab(), 1);
}

void tst_DeviceLightTab::cleanup()
{
    questionSeam::clearAnswers();
    page()->lightTab()->clearLightChangedFlag();
}

void tst_DeviceLightTab::effectButtonsPreview_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("effect");
    QTest::newRow("Static") << 0 << 0;
    QTest::newRow("Neon") << 1 << 3;
    QTest::newRow("Twinkle") << 4 << 9;
    QTest::newRow("Snack") << 5 << 5;
    QTest::newRow("Radar") << 6 << 4;
    QTest::newRow("Speed Respond") << 9 << 12;
    QTest::newRow("Reactive") << 10 << 6;
    QTest::newRow("Cross") << 12 << 11;
    QTest::newRow("Fireworks") << 17 << 16;
}

// A button previews its effect in the panel and the engine, marks itself and
// the change as pending, and sends nothing.
void tst_DeviceLightTab::effectButtonsPreview()
{
    QFETCH(int, button);
    QFETCH(int, effect);
    const hidemu::LightSettings before = hidemu::lightSettings(m_kbd);
    groupButton("keyboardLed", button)->click();
    QCOMPARE(panel()->ledType(), effect);
    QCOMPARE(panel()->getColorInfoData().ledType, effect);
    QCOMPARE(page()->keyboardLightEngine()->currentKeyMode(), effect);
    QCOMPARE(page()->lightTab()->selectKeyboardLightType(), button);
    for (int id = 0; id < 18; ++id)
        QCOMPARE(selected("keyboardLed", id), id == button);
    QVERIFY(page()->lightTab()->isLightChanged());
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    QCOMPARE(hidemu::lightSettings(m_kbd).keyReports, before.keyReports);
}

void tst_DeviceLightTab::neonPreviewThenOkSends()
{
    groupButton("keyboardLed", 1)->click();
    QCOMPARE(page()->keyboardLightEngine()->currentKeyMode(), 3);
    QVERIFY(page()->lightTab()->isLightChanged());
    panel()->applySettings();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keys.type, 3);
    QCOMPARE(m_xml.readLightUsingIndex(file(), "1", 0), 3);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Set light effect successfully"));
    QVERIFY(!page()->lightTab()->isLightChanged());
}

void tst_DeviceLightTab::keyTabLeavesTheFlag()
{
    openKeyTab();
    page()->lightTab()->onCurIndexChanged_Led(1);
    QVERIFY(!page()->lightTab()->isLightChanged());
    page()->lightTab()->onCurIndexChanged_SideLed(2);
    QVERIFY(!page()->lightTab()->isLightChanged());
}

void tst_DeviceLightTab::sideButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("effect");
    QTest::newRow("Static") << 0 << 0;
    QTest::newRow("Neon") << 1 << 4;
    QTest::newRow("Breath") << 2 << 1;
    QTest::newRow("Wave") << 3 << 2;
    QTest::newRow("Collision") << 4 << 3;
}

void tst_DeviceLightTab::sideButtons()
{
    QFETCH(int, button);
    QFETCH(int, effect);
    groupButton("ledSelect", 1)->click();
    QCOMPARE(panel()->ledSelMode(), 1);
    QCOMPARE(areaForm<lightArea>(page())->stackedWidget->currentWidget(), areaForm<lightArea>(page())->page_SideLed);
    const uint64_t sideReports = hidemu::lightSettings(m_kbd).sideReports;
    groupButton("sideLed", button)->click();
    QCOMPARE(panel()->ledType(), effect);
    QCOMPARE(page()->keyboardLightEngine()->currentSideMode(), effect);
    for (int id = 0; id < 5; ++id)
        QCOMPARE(selected("sideLed", id), id == button);
    QVERIFY(page()->lightTab()->isLightChanged());
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    QCOMPARE(hidemu::lightSettings(m_kbd).sideReports, sideReports);
}

void tst_DeviceLightTab::sideCollisionOkSends0x08()
{
    groupButton("ledSelect", 1)->click();
    groupButton("sideLed", 4)->click();
    panel()->applySettings();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).side.type, 3);
    QCOMPARE(m_xml.readLightUsingIndex(file(), "1", 1), 3);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Set light effect successfully"));
    // Back to the keys: the panel ends on the keys' effect.
    groupButton("ledSelect", 0)->click();
    QCOMPARE(panel()->ledSelMode(), 0);
    QCOMPARE(areaForm<lightArea>(page())->stackedWidget->currentWidget(), areaForm<lightArea>(page())->page_KeyboardLed);
}

void tst_DeviceLightTab::cancelReturnsToStatic()
{
    groupButton("keyboardLed", 3)->click();
    page()->lightTab()->clearLightChangedFlag();
    page()->lightTab()->onLightCancelSettings(0);
    QCOMPARE(panel()->ledType(), 0);
    QVERIFY(selected("keyboardLed", 0));
    // Cancel leaves nothing to save: leaving the page asks nothing.
    QVERIFY(!page()->lightTab()->isLightChanged());
    groupButton("ledSelect", 1)->click();
    groupButton("sideLed", 3)->click();
    page()->lightTab()->onLightCancelSettings(1);
    QCOMPARE(panel()->ledType(), 0);
    QVERIFY(selected("sideLed", 0));
    groupButton("ledSelect", 0)->click();
}

// Brightness and speed keep the running effect; a colour restarts it; with
// Custom a colour paints the selected keys and speed does not.
void tst_DeviceLightTab::panelChangesStoreOrRestart()
{
    groupButton("keyboardLed", 1)->click();   // Neon
    lightDealMain *engine = page()->keyboardLightEngine();
    QCOMPARE(engine->currentKeyMode(), 3);
    panel()->speedSlider()->setValue(1);
    QCOMPARE(engine->keyLightRaw()[3], 1);   // the speed is kept
    panel()->onColorItemSelcSignal(QColor(10, 20, 30));
    QCOMPARE(engine->keyLightRaw()[4], 10);

    // Off the light tab a change reaches the engine only for Custom.
    openKeyTab();
    page()->lightTab()->onLightConfigHaveChanged(0, 0);
    openLightTab();

    groupButton("keyboardLed", 11)->click();   // Custom
    keyboardPage *keys = page()->currentKeyboardPage();
    keyboardButCustom *q = keys->keyButtons[2][1];
    QVERIFY(q);
    const QColor before = q->getColor();
    q->click();
    QCOMPARE(keys->getSelectedKeyList().size(), 1);
    panel()->speedSlider()->setValue(2);
    QCOMPARE(q->getColor(), before);
    panel()->onColorItemSelcSignal(QColor(200, 100, 50));
    QCOMPARE(q->getColor(), QColor(200, 100, 50, 180));
    QCOMPARE(engine->keyStateAt(2, 1).red, 200);
    keys->clearDragSelection();
}

void tst_DeviceLightTab::pictureOrderFollowsTheEffect()
{
    // The KBD70's picture is not transparent: the keys always lie on top.
    keyboardPage *keys = page()->currentKeyboardPage();
    QWidget *parent = keys->parentWidget();
    auto keysOnTop = [&] {
        const QObjectList children = parent->children();
        return children.indexOf(keys) > children.indexOf(page()->currentKeyboardImagePage());
    };
    groupButton("keyboardLed", 3)->click();
    QVERIFY(keysOnTop());
    page()->lightTab()->updateKeyboardLayerOrder(2);
    QVERIFY(keysOnTop());
}

void tst_DeviceLightTab::gradientPreviewReachesTheKeys()
{
    const QList<double> stops = {0.0, 0.4, 1.0};
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    emit panel()->sigSendUpdataColorBuildUp(stops, colours);
    buildUpColorShowArea *preview = page()->currentKeyboardPage()->colorBuildUpArea();
    QCOMPARE(preview->positions(), stops);
    QCOMPARE(preview->colors(), colours);
}

void tst_DeviceLightTab::engineSetUpForTheModel()
{
    lightDealMain *engine = page()->keyboardLightEngine();
    const int keyCount = DDataManager::getInstance()->getKeyNumMap().value(QStringLiteral("KBD70"));
    QVERIFY(keyCount > 0);
    QCOMPARE(engine->getLayoutKeyCount(), keyCount);
    QCOMPARE(engine->musicBandCount(), 11);
    QCOMPARE(page()->shownModel()->link()->keyLightMode(), m_xml.readLightUsingIndex(file(), "1", 0));
    QVERIFY(engine->keyButton(0, 0));
}

void tst_DeviceLightTab::syncOnStreamsOffStops()
{
    QCheckBox *box = pagePart<QCheckBox>(page(), "checkBox_LightSynchronize");
    hidemu::resetLightCounters(m_kbd);
    box->click();
    QVERIFY(box->isChecked());
    QCOMPARE(m_xml.readSynchronizeStatus(file(), "1"), 1);
    QTRY_VERIFY(hidemu::lightState(m_kbd).syncOn);
    QTRY_VERIFY(hidemu::lightState(m_kbd).keyFramesWhole >= 3);

    const uint64_t offBefore = hidemu::lightState(m_kbd).syncOffReports;
    box->click();
    QVERIFY(!box->isChecked());
    QCOMPARE(m_xml.readSynchronizeStatus(file(), "1"), 0);
    QTRY_VERIFY(!hidemu::lightState(m_kbd).syncOn);
    QCOMPARE(hidemu::lightState(m_kbd).syncOffReports, offBefore + 1);
    const hidemu::LightState stopped = hidemu::lightState(m_kbd);
    // Stopped at the source; once what the worker was handed is written,
    // nothing may have followed the 0x17.
    QVERIFY(!page()->keyboardLightEngine()->isSendTickerRunning());
    QVERIFY(!page()->keyboardLightEngine()->isStreamHandedOver());
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    const hidemu::LightState later = hidemu::lightState(m_kbd);
    QCOMPARE(later.keyFramesWhole + later.keyFramesTorn, stopped.keyFramesWhole + stopped.keyFramesTorn);
    QCOMPARE(later.syncOnReports, stopped.syncOnReports);
    QCOMPARE(later.streamWhileSyncOff, uint64_t(0));
}

// Musical Rhythm is a button like the others: it starts the music effect,
// leaves the custom list and drag selection as they were, and streams with
// the synchronisation box.
void tst_DeviceLightTab::musicalRhythmKeepsCustomListAndSyncs()
{
    groupButton("keyboardLed", 11)->click();
    QVERIFY(!areaForm<lightArea>(page())->frame_CustomLight->isHidden());
    QVERIFY(page()->currentKeyboardPage()->isDragSelectEnabled());
    groupButton("keyboardLed", 14)->click();
    QCOMPARE(panel()->ledType(), 100);
    QVERIFY(selected("keyboardLed", 14));
    QVERIFY(page()->keyboardLightEngine()->isMusicalRhythmEnabled());
    QVERIFY(!areaForm<lightArea>(page())->frame_CustomLight->isHidden());
    QVERIFY(page()->currentKeyboardPage()->isDragSelectEnabled());

    hidemu::resetLightCounters(m_kbd);
    pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->click();
    QTRY_VERIFY(hidemu::lightState(m_kbd).syncOn);
    pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->click();
    QTRY_VERIFY(!hidemu::lightState(m_kbd).syncOn);

    groupButton("keyboardLed", 3)->click();
    QVERIFY(!page()->keyboardLightEngine()->isMusicalRhythmEnabled());
    QVERIFY(areaForm<lightArea>(page())->frame_CustomLight->isHidden());
    QVERIFY(!page()->currentKeyboardPage()->isDragSelectEnabled());
}

void tst_DeviceLightTab::promptOnLeaving_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<bool>("sends");
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("Close stays") << int(DDevicePage::TipClosed) << false << false << false;
    QTest::newRow("Save sends and stays") << int(DDevicePage::TipSave) << false << true << false;
    QTest::newRow("Discard goes home") << int(DDevicePage::TipDiscard) << true << false << false;
    // The profile cannot take it: nothing is sent, the user is told and the
    // change stays pending, so leaving asks again.
    QTest::newRow("Save on a full disk stays pending") << int(DDevicePage::TipSave) << false << false << true;
}

void tst_DeviceLightTab::promptOnLeaving()
{
    QFETCH(int, answer);
    QFETCH(bool, leaves);
    QFETCH(bool, sends);
    QFETCH(bool, fullDisk);
    windowButton("pushButton_Device")->click();
    QVERIFY(!windowButton("pushButton_Home")->isChecked());
    QFile profile(QFile::decodeName(file()));
    QByteArray bytesBefore;
    if (fullDisk) {
        groupButton("keyboardLed", 3)->click();   // Wave in use to begin with
        panel()->applySettings();
        QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
        m_xml.clearCache();
        QCOMPARE(m_xml.readLightUsingIndex(file(), "1", 0), 2);
        QVERIFY(profile.open(QIODevice::ReadOnly));
        bytesBefore = profile.readAll();
        profile.close();
    }
    groupButton("keyboardLed", 2)->click();   // Breath, chosen and not confirmed
    QVERIFY(page()->lightTab()->isLightChanged());
    const uint64_t reports = hidemu::lightSettings(m_kbd).keyReports;
    questionSeam::setAnswer(QStringLiteral("saveLight"), QString::number(answer));
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (fullDisk) {
            limit = std::make_unique<FileSizeLimit>(1024);
            QVERIFY(limit->ok());
        }
        windowButton("pushButton_Home")->click();
    }
    QCOMPARE(windowButton("pushButton_Home")->isChecked(), leaves);
    if (fullDisk) {
        QCOMPARE(page()->lastNoticeText(),
                 QStringLiteral("The light effect could not be saved: the profile file could not be written"));
        QVERIFY(profile.open(QIODevice::ReadOnly));
        QCOMPARE(profile.readAll(), bytesBefore);
        QVERIFY(page()->lightTab()->isLightChanged());
        // Leaving again asks again.
        const int asked = questionSeam::askedCount(QStringLiteral("saveLight"));
        questionSeam::setAnswer(QStringLiteral("saveLight"), QString::number(DDevicePage::TipClosed));
        windowButton("pushButton_Home")->click();
        QCOMPARE(questionSeam::askedCount(QStringLiteral("saveLight")), asked + 1);
        QVERIFY(!windowButton("pushButton_Home")->isChecked());
    }
    if (sends) {
        QTRY_COMPARE(hidemu::lightSettings(m_kbd).keyReports, reports + 1);
        QCOMPARE(hidemu::lightSettings(m_kbd).keys.type, 1);
    } else {
        QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
        QCOMPARE(hidemu::lightSettings(m_kbd).keyReports, reports);
    }
    QCOMPARE(page()->lightTab()->isLightChanged(), answer == DDevicePage::TipClosed || fullDisk);
    questionSeam::clearAnswers();
    page()->lightTab()->clearLightChangedFlag();
    windowButton("pushButton_Device")->click();
}

// The save question is shown for real (no answer set): while it is open the
// tab row still shows the device page as the current one, not the tab the
// user clicked to leave; closing it leaves the device page current.
void tst_DeviceLightTab::tabStaysCurrentWhileAsked()
{
    windowButton("pushButton_Device")->click();
    groupButton("keyboardLed", 2)->click();   // Breath, chosen and not confirmed
    QVERIFY(page()->lightTab()->isLightChanged());
    bool homeDrawnCurrent = true;
    bool deviceDrawnCurrent = false;
    bool asked = false;
    QTimer::singleShot(0, this, [&] {
        const auto shownQuestion = [] {
            for (QWidget *w : QApplication::allWidgets())
                if (auto *question = qobject_cast<DTipInfoDia *>(w); question && question->isVisible())
                    return question;
            return static_cast<DTipInfoDia *>(nullptr);
        };
        DTipInfoDia *question = nullptr;
        QTRY_VERIFY((question = shownQuestion()));
        asked = true;
        homeDrawnCurrent = windowButton("pushButton_Home")->isChecked();
        deviceDrawnCurrent = windowButton("pushButton_Device")->isChecked();
        question->close();
    });
    windowButton("pushButton_Home")->click();
    QVERIFY(asked);
    QVERIFY(!homeDrawnCurrent);
    QVERIFY(deviceDrawnCurrent);
    QVERIFY(windowButton("pushButton_Device")->isChecked());
    QVERIFY(page()->lightTab()->isLightChanged());
    page()->lightTab()->clearLightChangedFlag();
}

// A device that lists few effects shows only their buttons (Custom and
// Musical Rhythm always, the mouse's DPI never), hides the side area when it
// has no side effects or no side strip, and its maxima reach the panel and
// the engine.
void tst_DeviceLightTab::onlyListedEffectsShown()
{
    showDevice(m_narrow);
    openLightTab();
    const QList<int> shown = {0, 1, 3, 11, 14};   // Static, Neon, Wave; Custom, Musical Rhythm
    for (int id = 0; id < 18; ++id)
        QVERIFY2(groupButton("keyboardLed", id)->isHidden() != shown.contains(id), qPrintable(QString::number(id)));
    QVERIFY(areaForm<lightArea>(page())->frame_19->isHidden());
    for (int id = 0; id < 5; ++id)
        QVERIFY(groupButton("sideLed", id)->isHidden());
    QCOMPARE(panel()->speedSlider()->maxNum(), 4);
    groupButton("keyboardLed", 3)->click();
    QCOMPARE(page()->keyboardLightEngine()->currentKeyMode(), 2);

    showDevice(m_kbd);
    openLightTab();
    const lightModeListInfo all = page()->shownModel()->link()->getKeyboardLightModeList();
    for (int effect : all.lightTypeList) {
        if (effect == 13 || effect > 16)
            continue;
        const int ids[] = {0, 2, 3, 1, 6, 5, 10, 7, 8, 4, 11, 12, 9};
        const int id = effect <= 12 ? ids[effect] : effect + 1;
        QVERIFY(!groupButton("keyboardLed", id)->isHidden());
    }
    QVERIFY(groupButton("keyboardLed", 13)->isHidden());
    // KBD70 lists side effects, but its layout has no side strip: no side tab.
    QVERIFY(!page()->shownModel()->link()->getSideLightModeList().lightTypeList.isEmpty());
    QVERIFY(!page()->currentKeyboardPage()->hasSideLight());
    QVERIFY(areaForm<lightArea>(page())->frame_19->isHidden());
}

void tst_DeviceLightTab::mouseSwitchSends0x42()
{
    showDevice(m_mouse);
    const QString node = QString::fromStdString(hidemu::commandNode(m_mouse));
    // The card click's own zone reports are written first.
    QCoreApplication::processEvents();
    QVERIFY(page()->shownModel()->hidInterface()->waitCommandsWritten(2000));
    QCoreApplication::processEvents();
    const uint64_t before = hidemu::lightSettings(m_mouse).mouseZoneReports;
    page()->lightTab()->on_pushButton_LightOnOff_clicked();
    QTRY_COMPARE(hidemu::lightSettings(m_mouse).mouseZoneReports, before + 1);
    const QList<hidemu::ReceivedReport> sent = emuFixture::receivedWith(m_mouse, 0x42);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(int(sent.last().data[2]), 0);
    QCOMPARE(int(sent.last().data[17]), 1);
    QCOMPARE(hidemu::lightSettings(m_mouse).mouseZones[0].openOrClose, 1);
    page()->lightTab()->on_pushButton_LightOnOff_clicked();
    QTRY_COMPARE(hidemu::lightSettings(m_mouse).mouseZones[0].openOrClose, 0);
    showDevice(m_kbd);
}

void tst_DeviceLightTab::mouseEffectButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("effect");
    QTest::newRow("Neon") << 1 << 3;
    QTest::newRow("Twinkle") << 4 << 6;
    QTest::newRow("Snack") << 5 << 4;
    QTest::newRow("Reactive") << 10 << 5;
    QTest::newRow("Speed Respond") << 9 << 8;
}

// On the mouse the effect buttons choose the ring's effects, previewed in
// the mouse engine; nothing is sent until OK.
void tst_DeviceLightTab::mouseEffectButtons()
{
    QFETCH(int, button);
    QFETCH(int, effect);
    showDevice(m_mouse);
    openLightTab();
    QCOMPARE(page()->currentTab(), 1);
    QCoreApplication::processEvents();
    QVERIFY(page()->shownModel()->hidInterface()->waitCommandsWritten(2000));
    QCoreApplication::processEvents();
    const uint64_t zoneReports = hidemu::lightSettings(m_mouse).mouseZoneReports;
    page()->lightTab()->onCurIndexChanged_Led(button);
    QCOMPARE(panel()->ledSelMode(), 0);
    QCOMPARE(panel()->ledType(), effect);
    QCOMPARE(page()->mouseLightEngine()->zone(0).mode, effect);
    QVERIFY(page()->lightTab()->isLightChanged());
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    QCOMPARE(hidemu::lightSettings(m_mouse).mouseZoneReports, zoneReports);
    // Cancel: the ring back to Static; a scroll or logo zone back to its
    // Static (the keyboard's side light is not the mouse's).
    page()->lightTab()->onLightCancelSettings(0);
    QCOMPARE(panel()->ledType(), 0);
    QVERIFY(selected("keyboardLed", 0));
    const int sideMode = page()->keyboardLightEngine()->currentSideMode();
    page()->lightTab()->onLightCancelSettings(1);
    QVERIFY(selected("scrollAndLogoLed", 0));
    QCOMPARE(page()->keyboardLightEngine()->currentSideMode(), sideMode);
    page()->lightTab()->clearLightChangedFlag();
    showDevice(m_kbd);
}

void tst_DeviceLightTab::okOnAFullDiskSendsNothingAndSaysSo_data()
{
    QTest::addColumn<int>("area");      // 0 keys, 1 side lights
    QTest::addColumn<int>("button");    // the effect tried on the full disk
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("laterButton");
    QTest::addColumn<int>("laterEffect");
    QTest::newRow("keys") << 0 << 1 << 3 << 2 << 1;
    QTest::newRow("side lights") << 1 << 2 << 1 << 3 << 2;
}

// The tester's case: on a full data folder OK said "Set light effect
// successfully" while nothing was saved. Now the keyboard gets nothing, the
// profile keeps the effect in use, the change stays pending and the toast
// says why.
void tst_DeviceLightTab::okOnAFullDiskSendsNothingAndSaysSo()
{
    QFETCH(int, area);
    QFETCH(int, button);
    QFETCH(int, effect);
    QFETCH(int, laterButton);
    QFETCH(int, laterEffect);
    groupButton("ledSelect", area)->click();
    const char *group = area == 0 ? "keyboardLed" : "sideLed";
    auto reports = [this, area]() {
        const hidemu::LightSettings s = hidemu::lightSettings(m_kbd);
        return area == 0 ? s.keyReports : s.sideReports;
    };
    auto sentType = [this, area]() {
        const hidemu::LightSettings s = hidemu::lightSettings(m_kbd);
        return area == 0 ? s.keys.type : s.side.type;
    };
    // Static in use to begin with.
    groupButton(group, 0)->click();
    panel()->applySettings();
    QTRY_COMPARE(sentType(), 0);
    m_xml.clearCache();
    const int inUse = m_xml.readLightUsingIndex(file(), "1", area);
    QCOMPARE(inUse, 0);
    const uint64_t before = reports();
    groupButton(group, button)->click();
    {
        FileSizeLimit limit(1024);
        QVERIFY(limit.ok());
        panel()->applySettings();
    }
    QCOMPARE(page()->lastNoticeText(),
             QStringLiteral("The light effect could not be saved: the profile file could not be written"));
    QVERIFY(page()->lightTab()->isLightChanged());
    QVERIFY2(sentType() != effect, "the effect tried on the full disk reached the keyboard");
    m_xml.clearCache();
    QCOMPARE(m_xml.readLightUsingIndex(file(), "1", area), inUse);
    // With room again another effect goes: it is the only report since.
    groupButton(group, laterButton)->click();
    panel()->applySettings();
    QTRY_COMPARE(sentType(), laterEffect);
    QCOMPARE(reports(), before + 1);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Set light effect successfully"));
    QCOMPARE(m_xml.readLightUsingIndex(file(), "1", area), laterEffect);
    groupButton("ledSelect", 0)->click();
}

void tst_DeviceLightTab::unplugWhileStreaming()
{
    pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->click();
    QTRY_VERIFY(hidemu::lightState(m_kbd).keyFramesWhole >= 1);
    const QString gone = emuFixture::commandPath(m_kbd);
    const QString next = emuFixture::commandPath(m_narrow);
    hidemu::unplug(m_kbd);
    // The other keyboard takes its place; its profile does not synchronise.
    QTRY_COMPARE(page()->currentHidPath(), next);
    QVERIFY(page()->currentHidPath() != gone);
    // What the removal and the switch queued has run and reached the other
    // keyboard: the stream stayed off.
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));
    QVERIFY(!page()->keyboardLightEngine()->isSendTickerRunning());
    QVERIFY(!pagePart<QCheckBox>(page(), "checkBox_LightSynchronize")->isChecked());
    QVERIFY(!page()->keyboardLightEngine()->isSyncOn());
    QCOMPARE(hidemu::lightState(m_narrow).syncOnReports, uint64_t(0));
}

QTEST_MAIN(tst_DeviceLightTab)
#include "emu_tst_deviceLightTab.moc"

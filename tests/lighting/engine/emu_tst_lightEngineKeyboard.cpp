// The keyboard lighting engine end to end: key presses on an emulated KBD70
// reach the engine through the real keyboard link, and the engine's frames
// reach the keys of an offscreen keyboard view.

#include "tests/device/link/linkTestFixture.h"

#include "lighting/engine/lightDealMain.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

#include <QtTest>

using namespace linkFixture;

class tst_lightEngineKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reactiveLightsThePressedKey();
    void speedRespondReactsToPressAndRelease();
    void keyWithoutMatrixPlaceChangesNothing();
    void paintsOnlyWhileTheViewIsShown();
    void stillEffectsRest_data();
    void stillEffectsRest();
    void reactiveEffectRestsBetweenKeys();
    void keysDrawnGreyWakeNothing();
    void movingEffectAfterARestWakesTheView();

private:
    struct bench
    {
        openedLink k;
        keyboardPage page;
        lightDealMain engine;
    };
    // Opens the link on an emulated KBD70, loads its view and wires the
    // engine as the device page does.
    bool setUp(bench &b, int mode, int direction = 0);
    static int litCells(const lightDealMain &engine);
};

void tst_lightEngineKeyboard::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

bool tst_lightEngineKeyboard::setUp(bench &b, int mode, int direction)
{
    if (!b.k.open("KBD70"))
        return false;
    b.page.setModel(QStringLiteral("KBD70"));
    b.page.resize(700, 220);
    // The engine paints only onto a view that is shown.
    b.page.show();
    b.engine.setKeyButtons(b.page.keyButtons);
    b.engine.setDeviceName(QStringLiteral("KBD70"));
    b.engine.setLayoutKeyCount(98); // the device list's key count of the KBD70
    b.engine.setModelFlag(QStringLiteral("M252"));
    b.engine.setSpeedAndBrightnessMax(4, 4, 4, 4);
    b.k.link->setLightDealMain(&b.engine);
    b.k.link->setKeyMatrixMap(b.page.getKeyMatrixMap());
    b.k.link->setKeyLightMode(mode);
    b.engine.setKeyboardLightData(0, mode, 4, 4, 255, 0, 0, 0, 0, 0, direction, 0, 1, 0);
    return true;
}

int tst_lightEngineKeyboard::litCells(const lightDealMain &engine)
{
    int n = 0;
    for (int r = 0; r < lightDealMain::kRows; ++r)
        for (int c = 0; c < lightDealMain::kColumns; ++c)
            n += engine.keyStateAt(r, c).level > 0;
    return n;
}

void tst_lightEngineKeyboard::reactiveLightsThePressedKey()
{
    bench b;
    QVERIFY(setUp(b, 6));
    keyboardButCustom *a = b.page.getKeyButtonMap().value(0x04);
    QVERIFY(a);
    QCOMPARE(a->getRow(), 3);
    QCOMPARE(a->getColumn(), 1);
    keyboardButCustom *s = b.page.getKeyButtonMap().value(0x16);
    b.k.press(0x04);
    // The engine hears of the key on the GUI thread, after its answer.
    QTRY_COMPARE(b.engine.reactionRowAt(), 3);
    QCOMPARE(b.engine.reactionColumnAt(), 1);
    // The paint ticker copies the fading red onto the key's button.
    QTRY_VERIFY(a->getColor().red() > 100 && a->getColor().alpha() > 100);
    QCOMPARE(a->getColor().green(), 0);
    QCOMPARE(s->getColor().red(), 0);
    QCOMPARE(litCells(b.engine), 1);
    b.k.release(0x04);
    // It fades out to the background within 128 frames of 8 ms.
    QTRY_COMPARE_WITH_TIMEOUT(b.engine.keyStateAt(3, 1).level, 0, 5000);
    QTRY_COMPARE(a->getColor().red(), 0);
}

void tst_lightEngineKeyboard::speedRespondReactsToPressAndRelease()
{
    bench b;
    QVERIFY(setUp(b, 12));
    b.k.press(0x04);
    QTRY_COMPARE(b.engine.respondRowCountAt(), 1);
    b.k.release(0x04);
    // The release came long before row 5 fell to 120 (6 frames of 8 ms).
    QVERIFY(b.engine.respondRowCountAt() >= 1);
    const int afterRelease = b.engine.respondRowCountAt();
    keyboardButCustom *space = b.page.getKeyButtonMap().value(0x2C);
    QCOMPARE(space->getRow(), 5);
    QTRY_VERIFY(space->getColor().red() > 0);
    if (afterRelease == 2) {
        keyboardButCustom *z = b.page.getKeyButtonMap().value(0x1D);
        QTRY_VERIFY(z->getColor().red() > 0);
    }
    // Typing stops: the rows go out.
    QTRY_COMPARE_WITH_TIMEOUT(b.engine.respondRowCountAt(), 0, 5000);
}

void tst_lightEngineKeyboard::keyWithoutMatrixPlaceChangesNothing()
{
    bench b;
    QVERIFY(setUp(b, 6));
    QVERIFY(!b.page.getKeyButtonMap().contains(0x68)); // F13: not on this keyboard
    b.k.press(0x68);
    // The press's work reached the GUI thread's queue before the reader read
    // the release: once the release is answered, that work has been queued.
    b.k.release(0x68);
    QVERIFY(emuFixture::queuedCallsRan());
    QCOMPARE(b.engine.reactionRowAt(), -10);
    QCOMPARE(litCells(b.engine), 0);
}

void tst_lightEngineKeyboard::paintsOnlyWhileTheViewIsShown()
{
    // Hidden to the tray or behind another page, the view's keys get hide
    // events: the frame and paint tickers stop, the effect keeps running.
    bench b;
    QVERIFY(setUp(b, 2));
    QTRY_VERIFY(b.engine.isPainting());
    QVERIFY(b.engine.isKeyTickerRunning() && b.engine.isUiTickerRunning());
    b.page.hide();
    QTRY_VERIFY(!b.engine.isPainting());
    QVERIFY(!b.engine.isKeyTickerRunning() && !b.engine.isUiTickerRunning());
    QVERIFY(b.engine.isKeyEffectRunning());
    keyboardButCustom *a = b.page.getKeyButtonMap().value(0x04);
    const QColor painted = a->getColor();
    // With both tickers stopped only a paint already queued could come.
    QVERIFY(emuFixture::queuedCallsRan());
    QCOMPARE(a->getColor(), painted);
    b.page.show();
    QTRY_VERIFY(b.engine.isKeyTickerRunning() && b.engine.isUiTickerRunning());
    QTRY_VERIFY(a->getColor() != painted);
}

void tst_lightEngineKeyboard::stillEffectsRest_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("static") << 0;
    QTest::newRow("custom") << 10;
}

void tst_lightEngineKeyboard::stillEffectsRest()
{
    // Shown and painted, an effect that does not move stops its tickers once
    // its keys have their colours; a new setting starts them again.
    QFETCH(int, mode);
    bench b;
    keyboardButCustom *a = nullptr;
    if (mode == 10) {
        QVERIFY(b.k.open("KBD70"));
        b.page.setModel(QStringLiteral("KBD70"));
        b.page.show();
        a = b.page.getKeyButtonMap().value(0x04);
        QVERIFY(a);
        a->setColor(QColor(0, 0, 255));
        b.engine.setKeyButtons(b.page.keyButtons);
        b.engine.setSpeedAndBrightnessMax(4, 4, 4, 4);
        b.engine.setKeyboardLightData(0, 10, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
        b.engine.setCustomLightFromKeys();
    } else {
        QVERIFY(setUp(b, mode));
        a = b.page.getKeyButtonMap().value(0x04);
    }
    QTRY_VERIFY(b.engine.isKeyEffectSettled());
    QVERIFY(b.engine.isPainting());
    QVERIFY(!b.engine.isKeyTickerRunning() && !b.engine.isUiTickerRunning());
    QVERIFY(b.engine.isKeyEffectRunning());
    const QColor shown = a->getColor();
    QCOMPARE(shown.rgb(), mode == 10 ? QColor(0, 0, 255).rgb() : QColor(255, 0, 0).rgb());
    if (mode == 0) {
        b.engine.setKeyboardLightData(0, 0, 4, 4, 0, 255, 0, 0, 0, 0, 0, 0, 1, 0);
        QVERIFY(!b.engine.isKeyEffectSettled());
        QTRY_COMPARE(a->getColor().rgb(), QColor(0, 255, 0).rgb());
        QTRY_VERIFY(b.engine.isKeyEffectSettled() && !b.engine.isKeyTickerRunning());
    }
    // Hidden and shown again, the keys are painted once more, then rest.
    b.page.hide();
    QTRY_VERIFY(!b.engine.isPainting());
    a->setColor(QColor(1, 2, 3));
    b.page.show();
    QTRY_VERIFY(a->getColor() != QColor(1, 2, 3));
    QTRY_VERIFY(b.engine.isKeyEffectSettled() && !b.engine.isUiTickerRunning());
}

void tst_lightEngineKeyboard::reactiveEffectRestsBetweenKeys()
{
    bench b;
    QVERIFY(setUp(b, 6));
    keyboardButCustom *a = b.page.getKeyButtonMap().value(0x04);
    QTRY_VERIFY(b.engine.isKeyEffectSettled() && !b.engine.isKeyTickerRunning());
    // A key wakes the effect; it fades out and rests again.
    b.k.press(0x04);
    QTRY_VERIFY(a->getColor().red() > 100);
    QVERIFY(!b.engine.isKeyEffectSettled());
    b.k.release(0x04);
    QTRY_VERIFY_WITH_TIMEOUT(b.engine.isKeyEffectSettled(), 5000);
    QVERIFY(!b.engine.isKeyTickerRunning() && !b.engine.isUiTickerRunning());
    QCOMPARE(b.engine.keyStateAt(3, 1).level, 0);
    QCOMPARE(a->getColor().red(), 0);
}

void tst_lightEngineKeyboard::keysDrawnGreyWakeNothing()
{
    // While keys are assigned the view draws them grey: a moving effect
    // does not tick for them; back on the light view it does.
    bench b;
    QVERIFY(setUp(b, 2));
    QTRY_VERIFY(b.engine.isKeyTickerRunning() && b.engine.isUiTickerRunning());
    auto repaint = [&](bool on) {
        for (auto &row : b.page.keyButtons)
            for (keyboardButCustom *button : row)
                if (button)
                    button->setColorRepaintEnabled(on);
    };
    repaint(false);
    QTRY_VERIFY(!b.engine.isPainting());
    QVERIFY(!b.engine.isKeyTickerRunning() && !b.engine.isUiTickerRunning());
    QVERIFY(b.engine.isKeyEffectRunning());
    repaint(true);
    QTRY_VERIFY(b.engine.isKeyTickerRunning() && b.engine.isUiTickerRunning());
    // Wave never stands still: frame after frame moves the key on, and none
    // settles it.
    keyboardButCustom *a = b.page.getKeyButtonMap().value(0x04);
    QVERIFY(a);
    for (int frame = 0; frame < 5; ++frame) {
        const QColor before = a->getColor();
        QTRY_VERIFY(a->getColor() != before);
        QVERIFY(!b.engine.isKeyEffectSettled());
    }
    QVERIFY(!b.engine.isKeyEffectSettled() && b.engine.isKeyTickerRunning());
}

void tst_lightEngineKeyboard::movingEffectAfterARestWakesTheView()
{
    // A still effect at rest, then Wave chosen: the shown keys keep changing.
    bench b;
    QVERIFY(setUp(b, 0));
    keyboardButCustom *a = b.page.getKeyButtonMap().value(0x04);
    QTRY_VERIFY(b.engine.isKeyEffectSettled() && !b.engine.isKeyTickerRunning() && !b.engine.isUiTickerRunning());
    b.k.link->setKeyLightMode(2);
    b.engine.setKeyboardLightData(0, 2, 4, 4, 255, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    QColor seen = a->getColor();
    for (int change = 0; change < 3; ++change) {
        QTRY_VERIFY(a->getColor() != seen);
        seen = a->getColor();
    }
    QVERIFY(b.engine.isKeyTickerRunning() && b.engine.isUiTickerRunning());
}

QTEST_MAIN(tst_lightEngineKeyboard)
#include "emu_tst_lightEngineKeyboard.moc"

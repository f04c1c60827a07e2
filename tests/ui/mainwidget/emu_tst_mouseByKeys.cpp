// The mouse's tasks done with key presses alone, against an emulated MSE01:
// the mouse opened from its home card, a button given another function, a
// DPI level put in use, a level chosen and its resolution changed, the
// polling rate changed, and the ring's effect and colour picked. Each
// control is reached by Tab from whatever holds the focus (a button of a
// group by the arrows) and shows its focus ring; the mouse holds each change.
#include "tests/common/devicePageAreas.h"
#include "tests/common/keyboardWalk.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "tests/common/testMainWindow.h"
#include "tests/device/emuDeviceFixture.h"
#include "ui/mainwidget/DHomeDeviceListItem.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightPanel/BasicColorArea.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DDpiConfigListItem.h"
#include "device/MainHidInterFace.h"
#include "model/deviceModel.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QtTest>

using namespace keyboardWalk;

class tst_MouseByKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void mouseTasksByKeysAlone();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_mouse = -1;
};

void tst_MouseByKeys::initTestCase()
{
    showWithOneDevice(m_home.path(), "MSE01", &m_mouse, &m_window);
}

void tst_MouseByKeys::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_MouseByKeys::mouseTasksByKeysAlone()
{
    auto *card = m_window->homePage()->findChild<DHomeDeviceListItem *>();
    QVERIFY(tabTo(card));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(m_mouse));
    QTRY_VERIFY(page()->shownModel()->hidInterface() && page()->shownModel()->hidInterface()->isHidOpen());

    // A button: Right Click by Tab and the arrows, chosen by Space; Disable; OK.
    auto *right = m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_Mouse4"));
    QVERIFY(right);
    QVERIFY(tabTo(right));
    QVERIFY(ringShownRound(right));
    QVERIFY(pressKey(Qt::Key_Space));
    auto *disable = m_window->findChild<QAbstractButton *>(QStringLiteral("toolButton_Disable"));
    QTRY_VERIFY(disable && disable->isVisible());
    QVERIFY(tabTo(disable));
    QVERIFY(ringShownRound(disable));
    QVERIFY(pressKey(Qt::Key_Space));
    QWidget *disablePage = page()->subPage(QStringLiteral("DKeyDisablePage"));
    QTRY_VERIFY(disablePage && disablePage->isVisible());
    auto *ok = disablePage->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK"));
    QVERIFY(tabTo(ok));
    QVERIFY(ringShownRound(ok));
    QVERIFY(pressKey(Qt::Key_Return));
    // The mouse sets a slot when the button's last report has come.
    const auto rightClick = [this] {
        const hidemu::MouseButtonState buttons = hidemu::mouseButtons(m_mouse);
        const auto slot = buttons.bySlot.find(1);
        return slot == buttons.bySlot.end() ? -1 : int(slot->second.function.kind);
    };
    // The profile's buttons go again with it, each report waiting for the mouse's answer.
    QTRY_COMPARE_WITH_TIMEOUT(rightClick(), int(hidReport::mouseButtonFunction::Disabled), 10000);

    // DPI: level 4 put in use by its radio button, by Tab and Space.
    QAbstractButton *level4 = nullptr;
    for (QAbstractButton *b : m_window->findChildren<QAbstractButton *>(QStringLiteral("radioButton_hasSet")))
        if (b->isVisible() && b->accessibleName().contains(QLatin1String("level 4")))
            level4 = b;
    QVERIFY(level4);
    QVERIFY(tabTo(level4));
    QVERIFY(ringShownRound(level4));
    QVERIFY(pressKey(Qt::Key_Space));
    QTRY_COMPARE(hidemu::mouseSettings(m_mouse).activeLevel, 4);
    // Level 4 chosen for editing (its row by Tab, Space), its X resolution
    // one step up by the arrow: 100 DPI more in the mouse.
    auto *row4 = page()->findChildren<DDpiConfigListItem *>().value(0);
    for (DDpiConfigListItem *row : page()->findChildren<DDpiConfigListItem *>())
        if (row->isVisible() && row->getIndex() == 4)
            row4 = row;
    QVERIFY(row4 && row4->getIndex() == 4);
    // A screen reader finds each row as a button named after its level,
    // pressed as Space presses it.
    for (DDpiConfigListItem *row : page()->findChildren<DDpiConfigListItem *>()) {
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(row);
        QVERIFY(reader && reader->actionInterface());
        QCOMPARE(reader->role(), QAccessible::Button);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("DPI level %1").arg(row->getIndex()));
        if (row->getIndex() == 5) {
            reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY(row->isSelectedStyle());
        }
    }
    QVERIFY(tabTo(row4));
    QVERIFY(ringShownRound(row4));
    QVERIFY(pressKey(Qt::Key_Space));
    QVERIFY(row4->isSelectedStyle());
    auto *x = m_window->findChild<QAbstractSlider *>(QStringLiteral("horizontalSlider_X"));
    QVERIFY(x && x->isVisible());
    QVERIFY(tabTo(x));
    QVERIFY(ringShownRound(x));
    const int dpiBefore = hidemu::mouseSettings(m_mouse).levels.at(3).dpiX;
    QCOMPARE(x->value() * 100, dpiBefore);
    QVERIFY(pressKey(Qt::Key_Right));
    QTRY_COMPARE(hidemu::mouseSettings(m_mouse).levels.at(3).dpiX, dpiBefore + 100);

    // The polling rate: the performance page by Tab and Space, its slider by Tab and the arrow.
    auto *performance = m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_MousePerformance"));
    QVERIFY(tabTo(performance));
    QVERIFY(pressKey(Qt::Key_Space));
    auto *rate = m_window->findChild<QAbstractSlider *>(QStringLiteral("horizontalSlider_RateReturn"));
    QTRY_VERIFY(rate && rate->isVisible());
    QVERIFY(tabTo(rate));
    QVERIFY(ringShownRound(rate));
    // The slider's places are 125, 250, 500 and 1000 Hz.
    const int rates[] = {125, 250, 500, 1000};
    QCOMPARE(rate->maximum() - rate->minimum(), 3);
    QTRY_COMPARE(hidemu::mouseSettings(m_mouse).rateHz, rates[rate->value() - rate->minimum()]);
    QVERIFY(pressKey(rate->value() > rate->minimum() ? Qt::Key_Left : Qt::Key_Right));
    QTRY_COMPARE(hidemu::mouseSettings(m_mouse).rateHz, rates[rate->value() - rate->minimum()]);

    // The ring's light: the light tab by Tab and Space, Breath by Tab and
    // the arrows, chosen by Enter; a swatch; OK.
    auto *lights = m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_Led"));
    QVERIFY(tabTo(lights));
    QVERIFY(pressKey(Qt::Key_Space));
    auto *breath = m_window->findChild<QAbstractButton *>(QStringLiteral("toolButton_Breath"));
    QTRY_VERIFY(breath && breath->isVisible());
    QVERIFY(tabTo(breath));
    QVERIFY(ringShownRound(breath));
    QVERIFY(pressKey(Qt::Key_Return));
    auto *panel = page()->findChild<ColorWheelTool *>();
    QVERIFY(panel && panel->isVisible());
    BasicColorItem *swatch = nullptr;
    for (BasicColorItem *s : panel->findChildren<BasicColorItem *>())
        if (s->isVisible() && s->color() == QColor(Qt::green))
            swatch = s;
    QVERIFY(swatch);
    QVERIFY(tabTo(swatch));
    QVERIFY(pressKey(Qt::Key_Space));
    auto *panelOk = panel->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK"));
    QVERIFY(tabTo(panelOk));
    QVERIFY(ringShownRound(panelOk));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(page()->lastNoticeText(), QStringLiteral("Set light effect successfully"));
    // The toast comes as the effect is queued; the mouse holds it once its
    // report has gone.
    const auto ring = [this] { return hidemu::lightSettings(m_mouse).mouseZones[0]; };
    QTRY_COMPARE(ring().type, 1);   // the ring's Breath
    QTRY_COMPARE(QColor(ring().red, ring().green, ring().blue), QColor(Qt::green));
}

QTEST_MAIN(tst_MouseByKeys)
#include "emu_tst_mouseByKeys.moc"

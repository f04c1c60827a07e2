// Custom per-key lighting on an emulated KBD70, through the device page:
// choosing Custom paints the set in use, painting keys and OK store exactly
// them and send the whole transfer, the two keyboard slots follow the Using
// boxes, the closing light mode is always the keys', profiles without sets
// or with stored keys outside the matrix, rename toasts, painted keys the
// profile file cannot take, and a device that goes in the middle of a
// transfer.

#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomLightListItem.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightTabController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "device/MainHidInterFace.h"
#include "tests/device/emuDeviceFixture.h"
#include "emu/hidEmulator.h"
#include "device/hidReportData.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "lighting/engine/lightDealMain.h"
#include "tests/common/testMainWindow.h"
#include "tests/common/devicePageAreas.h"
#include "ui_lightArea.h"
#include "core/xmlInterface.h"
#include "tests/common/fileSizeLimit.h"
#include "ui/mainwidget/questionSeam.h"

#include <QCheckBox>
#include <QButtonGroup>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QtTest>

class tst_DeviceCustomLight : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void choosingCustomPaintsTheSetInUse();
    void listTakesTheColumnsHeight_data();
    void listTakesTheColumnsHeight();
    void paintedKeysOfAnEmptySetStoredAndSent();
    void rowClickShowsItsSetAndSendsNothing();
    void usingBoxesShareTheTwoSlots();
    void closingLightModeIsTheKeys();
    void selectedRowAndKeysShowOneSet();
    void profileWithoutSetsRefuses();
    void renameToasts();
    void paintedKeysTheFileCannotTakeAreNotSent();
    void pickedColoursStoredUndimmed();
    void okAndCancelEndTheKeyChoice_data();
    void okAndCancelEndTheKeyChoice();
    void saveQuestionOnlyForUnsavedLight();
    void deviceGoneMidTransfer();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    ColorWheelTool *panel() const { return page()->findChild<ColorWheelTool *>(); }
    keyboardPage *keys() const { return page()->currentKeyboardPage(); }
    QByteArray file() const { return page()->shownModel()->profileFilePath(); }
    QByteArray profileKey() const { return QByteArray::number(page()->shownModel()->currentProfileIndex()); }
    QAbstractButton *groupButton(const char *group, int id) const
    {
        return pagePart<QButtonGroup>(page(), QLatin1String(group))->button(id);
    }
    DCustomLightListItem *row(const QString &index) const
    {
        for (DCustomLightListItem *r : page()->lightTab()->customLightItems())
            if (r->getIndex() == index)
                return r;
        return nullptr;
    }
    // The light-mode and custom-colour reports among a device's counters (the
    // handshake goes on meanwhile).
    static std::pair<uint64_t, uint64_t> lightCommands(const std::map<int, uint64_t> &counts)
    {
        auto at = [&](int c) { return counts.count(c) ? counts.at(c) : uint64_t(0); };
        return {at(0x07), at(0x09)};
    }
    void clickUsing(DCustomLightListItem *r) { r->findChild<QCheckBox *>()->click(); }
    // Whether the keys show exactly the set's stored items (with alpha), every
    // other key black.
    bool keysShow(const QByteArray &set, int alpha) const { return keysHold(set, alpha, false); }
    // The same for the colours painted (the frames may show them dimmed).
    bool keysPainted(const QByteArray &set, int alpha) const { return keysHold(set, alpha, true); }
    bool keysHold(const QByteArray &set, int alpha, bool painted) const;
    // The set's stored colours as 132 × (red, green, blue).
    std::vector<uint8_t> storedColours(const QByteArray &set) const;
    void openCustom()
    {
        groupButton("mainPage", 1)->click();
        groupButton("ledSelect", 0)->click();
        groupButton("keyboardLed", 11)->click();
    }
    // Everything the page queued so far has reached the keyboard (its worker
    // writes in order).
    void written() const
    {
        QCoreApplication::processEvents();
        DDeviceKeyboardLink *link = page()->shownModel()->link();
        if (link && link->getMainHidInterFace())
            QVERIFY(link->getMainHidInterFace()->waitCommandsWritten(30000));
        QCoreApplication::processEvents();
    }
    bool open() const
    {
        DDeviceKeyboardLink *link = page()->shownModel()->link();
        return link && link->getMainHidInterFace() && link->getMainHidInterFace()->isHidOpen();
    }

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
    mutable xmlInterface m_xml;
};

bool tst_DeviceCustomLight::keysHold(const QByteArray &set, int alpha, bool painted) const
{
    QList<customLightKeyInfo> items;
    m_xml.readCustomLightItems(file(), profileKey(), set, &items);
    QColor want[6][22];
    for (auto &r : want)
        for (QColor &c : r)
            c = QColor(0, 0, 0, 128);
    for (const customLightKeyInfo &i : items)
        if (i.indexX >= 0 && i.indexX < 6 && i.indexY >= 0 && i.indexY < 22)
            want[i.indexX][i.indexY] = QColor(i.colorR, i.colorG, i.colorB, alpha);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c) {
            const QColor has = painted ? keys()->keyButtons[r][c]->customColor() : keys()->keyButtons[r][c]->getColor();
            if (has != want[r][c]) {
                qWarning() << "key" << r << c << has << "want" << want[r][c];
                return false;
            }
        }
    return true;
}

std::vector<uint8_t> tst_DeviceCustomLight::storedColours(const QByteArray &set) const
{
    std::vector<uint8_t> out(132 * 3, 0);
    QList<customLightKeyInfo> items;
    m_xml.readCustomLightItems(file(), profileKey(), set, &items);
    for (const customLightKeyInfo &i : items) {
        const int p = (i.indexX * 22 + i.indexY) * 3;
        out[p] = uint8_t(i.colorR);
        out[p + 1] = uint8_t(i.colorG);
        out[p + 2] = uint8_t(i.colorB);
    }
    return out;
}

void tst_DeviceCustomLight::initTestCase()
{
    testMainWindow::plugAndShow(m_home.path(), "KBD70", &m_kbd, &m_window);
    if (QTest::currentTestFailed())
        return;
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_kbd));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(m_kbd));
    QTRY_VERIFY(open());
    QVERIFY(keys());
}

void tst_DeviceCustomLight::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_DeviceCustomLight::init()
{
    if (open())
        openCustom();
}

void tst_DeviceCustomLight::listTakesTheColumnsHeight_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("buttonsScroll");
    QTest::newRow("smallest") << DMainWidget::minimumSizeFor(QSize(1920, 1080)) << true;
    QTest::newRow("1560x960") << QSize(1560, 960) << false;
}

// The custom-light list reaches down to the bottom of the effect column (no
// empty band under it), keeps at least three rows in view and scrolls when
// its rows do not fit, showing whole rows; the effect buttons above it scroll where the window
// is too small for all of them and the list.
void tst_DeviceCustomLight::listTakesTheColumnsHeight()
{
    QFETCH(QSize, window);
    QFETCH(bool, buttonsScroll);
    const QSize before = m_window->size();
    m_window->resize(window);
    QTRY_COMPARE(m_window->size(), window);
    for (int i = 0; i < 3; ++i) {   // the layouts settle
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    QWidget *list = areaForm<lightArea>(page())->scrollArea_3;
    QVERIFY(list->isVisible());
    const QRect column = areaForm<lightArea>(page())->frame_18->contentsRect();
    const int listBottom = list->mapTo(areaForm<lightArea>(page())->frame_18, QPoint(0, list->height() - 1)).y();
    // frame_18 keeps a 5-pixel bottom margin.
    QCOMPARE(listBottom, column.bottom() - 5);
    QList<DCustomLightListItem *> rows;
    for (DCustomLightListItem *row : list->findChildren<DCustomLightListItem *>())
        if (!row->isHidden())
            rows << row;
    QVERIFY(!rows.isEmpty());
    const int row = rows.first()->height();
    QVERIFY2(list->height() >= 3 * row, qPrintable(QString::number(list->height())));
    const int rowsHeight = rows.size() * row;
    QScrollBar *bar = qobject_cast<QScrollArea *>(list)->verticalScrollBar();
    QCOMPARE(bar->maximum() > 0, rowsHeight > list->height());
    // Where the rows do not all fit, the list shows whole ones.
    if (rowsHeight > list->height())
        QCOMPARE(list->height() % row, 0);
    auto *buttons = page()->findChild<QScrollArea *>(QStringLiteral("scrollArea_LightEffects"));
    QVERIFY(buttons);
    QVERIFY(areaForm<lightArea>(page())->toolButton_CustomLed->isVisible());
    QCOMPARE(buttons->verticalScrollBar()->maximum() > 0, buttonsScroll);
    // Without the list the buttons have the column to themselves.
    groupButton("keyboardLed", 0)->click();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    QVERIFY(areaForm<lightArea>(page())->frame_CustomLight->isHidden());
    QCOMPARE(buttons->verticalScrollBar()->maximum() > 0, buttonsScroll && buttons->widget()->sizeHint().height()
                                                                               > areaForm<lightArea>(page())->frame_18->contentsRect().height() - 5);
    page()->lightTab()->clearLightChangedFlag();
    m_window->resize(before);
}

void tst_DeviceCustomLight::choosingCustomPaintsTheSetInUse()
{
    QCOMPARE(page()->lightTab()->customLightItems().size(), 5);
    QVERIFY(!areaForm<lightArea>(page())->frame_CustomLight->isHidden());
    QVERIFY(keys()->isDragSelectEnabled());
    QVERIFY(page()->lightTab()->currentCustomLightItem());
    QCOMPARE(page()->lightTab()->currentCustomLightItem()->getIndex(), QStringLiteral("0"));
    QCOMPARE(row("2")->getName(), QStringLiteral("Custom 3"));
    QVERIFY(row("0")->isSelected() && !row("1")->isSelected());
    QVERIFY(keysShow("0", 180));
    // The engine runs Custom from the painted keys.
    QCOMPARE(page()->keyboardLightEngine()->currentKeyMode(), 10);
    // No colour was picked: nothing asks for a key yet.
    QVERIFY2(page()->lastNoticeText() != QLatin1String("Please select one Key first!"),
             qPrintable(page()->lastNoticeText()));
}

void tst_DeviceCustomLight::rowClickShowsItsSetAndSendsNothing()
{
    written();
    const std::map<int, uint64_t> counts = hidemu::commandCounts(m_kbd);
    emit row("1")->sigCustomLightItemMouseClicked(QStringLiteral("1"), QStringLiteral("WASD+Arrows"));
    QCOMPARE(page()->lightTab()->currentCustomLightItem(), row("1"));
    QVERIFY(row("1")->isSelected() && !row("0")->isSelected());
    QVERIFY(keysShow("1", 180));
    // The current row again: nothing changes.
    emit row("1")->sigCustomLightItemMouseClicked(QStringLiteral("1"), QStringLiteral("WASD+Arrows"));
    QVERIFY(keysShow("1", 180));
    written();
    QVERIFY(lightCommands(hidemu::commandCounts(m_kbd)) == lightCommands(counts));
}

// Custom 3 (empty) chosen, three keys painted, OK: the set holds exactly
// them, eight 0x09 then the keys' 0x07 arrive, and slot 2 (a set not in use)
// holds the colours.
void tst_DeviceCustomLight::paintedKeysOfAnEmptySetStoredAndSent()
{
    emit row("2")->sigCustomLightItemMouseClicked(QStringLiteral("2"), QStringLiteral("Custom 3"));
    QVERIFY(keysShow("2", 180));
    QList<QPair<int, int>> painted = {{1, 2}, {3, 5}, {4, 7}};
    for (const auto &p : painted)
        keys()->keyButtons[p.first][p.second]->click();
    QCOMPARE(keys()->getSelectedKeyList().size(), 3);
    panel()->onColorItemSelcSignal(QColor(0, 200, 40));
    for (const auto &p : painted)
        QCOMPARE(keys()->keyButtons[p.first][p.second]->getColor(), QColor(0, 200, 40, 180));

    hidemu::clearReceived(m_kbd);
    const uint64_t transfers = hidemu::lightSettings(m_kbd).customTransfers;
    // Writes that take a while: the colour reports are still being written
    // when a pause timed from their queueing would be over, and the eight of
    // them take longer than any wait the window could afford (as on a busy
    // machine).
    hidemu::setFault(m_kbd, hidemu::Fault::SlowWrites, 20000);
    panel()->applySettings();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).customTransfers, transfers + 1);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Set light effect successfully"));

    QList<customLightKeyInfo> items;
    m_xml.readCustomLightItems(file(), profileKey(), "2", &items);
    QCOMPARE(items.size(), 3);
    for (const customLightKeyInfo &i : items) {
        QVERIFY(painted.contains(qMakePair(int(i.indexX), int(i.indexY))));
        QCOMPARE(QColor(i.colorR, i.colorG, i.colorB), QColor(0, 200, 40));
        QCOMPARE(i.transparentNum, 128);
        QCOMPARE(QByteArray(i.keyCode).toInt(), keys()->keyButtons[i.indexX][i.indexY]->getKeyDec());
    }
    QCOMPARE(m_xml.readLightUsingIndex(file(), profileKey(), 0), 10);

    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keys.type, 10);
    hidemu::setFault(m_kbd, hidemu::Fault::SlowWrites, 0);
    const hidemu::LightSettings s = hidemu::lightSettings(m_kbd);
    QVERIFY(s.customSlots.count(2));
    QVERIFY(s.customSlots.at(2) == storedColours("2"));
    // What went out: packets 0..7 of slot 2 in order, then the 0x07, nothing between.
    QList<hidemu::ReceivedReport> sent;
    for (const hidemu::ReceivedReport &r : hidemu::received(m_kbd))
        if (r.data[1] == 0x09 || r.data[1] == 0x07)
            sent.append(r);
    QCOMPARE(sent.size(), 9);
    for (int p = 0; p < 8; ++p) {
        QCOMPARE(int(sent[p].data[1]), 0x09);
        QCOMPARE(int(sent[p].data[2]), 2);
        QCOMPARE(int(sent[p].data[4]), p);
        QCOMPARE(int(sent[p].data[5]), p < 7 ? 54 : 18);
    }
    QCOMPARE(int(sent[8].data[1]), 0x07);
    QCOMPARE(int(sent[8].data[6]), 10);
    // The 5 ms pause lies between the last 0x09's write ending and the 0x07.
    QVERIFY2(sent[8].steadyNs - sent[7].doneNs >= 4 * 1000 * 1000,
             qPrintable(QString::number((sent[8].steadyNs - sent[7].doneNs) / 1000) + " us"));
}

// A third Using set takes slot 1 from the set there; unchecking sends a
// black set to the freed slot. The file changes before the reports.
void tst_DeviceCustomLight::usingBoxesShareTheTwoSlots()
{
    QVERIFY(row("0")->isUsingChecked() && row("1")->isUsingChecked() && !row("2")->isUsingChecked());
    const uint64_t transfers = hidemu::lightSettings(m_kbd).customTransfers;
    clickUsing(row("2"));
    QList<customLightInfo> sets;
    m_xml.readCustomLightList(file(), profileKey(), &sets);
    QMap<QString, QPair<QString, int>> state;
    for (const customLightInfo &s : sets)
        state.insert(QString::fromUtf8(s.index), qMakePair(QString::fromUtf8(s.isUsing), int(s.usingFlagIndex)));
    QCOMPARE(state.value("0"), qMakePair(QStringLiteral("Using"), 0));
    QCOMPARE(state.value("1"), qMakePair(QStringLiteral("UnUsing"), -1));
    QCOMPARE(state.value("2"), qMakePair(QStringLiteral("Using"), 1));
    QVERIFY(!row("1")->isUsingChecked() && row("2")->isUsingChecked());
    QCOMPARE(page()->lightTab()->currentCustomLightItem(), row("2"));
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).customTransfers, transfers + 1);
    QVERIFY(hidemu::lightSettings(m_kbd).customSlots.at(1) == storedColours("2"));

    clickUsing(row("2"));
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).customTransfers, transfers + 2);
    QVERIFY(hidemu::lightSettings(m_kbd).customSlots.at(1) == std::vector<uint8_t>(396, 0));
    sets.clear();
    m_xml.readCustomLightList(file(), profileKey(), &sets);
    for (const customLightInfo &s : sets)
        if (QByteArray(s.index) == "2")
            QCOMPARE(int(s.usingFlagIndex), -1);
    // The selected row and the keys still show one set.
    QCOMPARE(page()->lightTab()->currentCustomLightItem(), row("2"));
    QVERIFY(keysShow("2", 180));

    // With one set in use, the free slot is taken.
    clickUsing(row("1"));
    QCOMPARE(row("1")->getUsingFlagIndex(), 1);
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).customTransfers, transfers + 3);
    QVERIFY(hidemu::lightSettings(m_kbd).customSlots.at(1) == storedColours("1"));
}

// The closing 0x07 of a transfer and the item written after it are the
// keys' Custom, also while the panel shows the side lights.
void tst_DeviceCustomLight::closingLightModeIsTheKeys()
{
    groupButton("ledSelect", 1)->click();
    groupButton("sideLed", 3)->click();   // side Wave in the panel
    QCOMPARE(panel()->ledSelMode(), 1);
    QVERIFY(row("3"));
    const uint64_t keyReports = hidemu::lightSettings(m_kbd).keyReports;
    const uint64_t transfers = hidemu::lightSettings(m_kbd).customTransfers;
    clickUsing(row("3"));   // both slots taken: slot 1 changes hands
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).customTransfers, transfers + 1);
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keyReports, keyReports + 1);
    QCOMPARE(hidemu::lightSettings(m_kbd).keys.type, 10);
    QVERIFY(!m_xml.hasLightItem(file(), profileKey(), 1, 10));
    groupButton("ledSelect", 0)->click();
}

// A set list whose in-use index names no set: the first row is selected and
// its keys are the ones painted; stored keys outside the matrix are skipped.
void tst_DeviceCustomLight::selectedRowAndKeysShowOneSet()
{
    const QByteArray p = "7";
    QVERIFY(m_xml.addProfile(file(), p, "Profile7", "", "", 0));
    for (int zone = 0; zone < 3; ++zone)
        QVERIFY(m_xml.addLightItem(file(), p, zone, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0));
    QVERIFY(m_xml.addCustomLight(file(), p, "1", "One", "UnUsing", -1));
    QVERIFY(m_xml.addCustomLight(file(), p, "2", "Two", "UnUsing", -1));
    QList<customLightKeyInfo> items;
    auto item = [&](int x, int y, int r) {
        customLightKeyInfo i;
        qstrncpy(i.keyCode, "4", sizeof i.keyCode);
        i.indexX = x;
        i.indexY = y;
        i.colorR = r;
        i.transparentNum = 128;
        items.append(i);
    };
    item(0, 0, 11);
    item(5, 21, 12);
    item(6, 0, 13);
    item(0, 22, 14);
    item(-1, 3, 15);
    item(2, -4, 16);
    QVERIFY(m_xml.addCustomLightItems(file(), p, "1", items));

    page()->profiles()->applyKeyboardProfile(7);
    page()->lightTab()->buildCustomLightList();
    QCOMPARE(page()->lightTab()->customLightItems().size(), 2);
    QCOMPARE(page()->lightTab()->currentCustomLightItem(), row("1"));
    QCOMPARE(keys()->keyButtons[0][0]->getColor(), QColor(11, 0, 0, 180));
    QCOMPARE(keys()->keyButtons[5][21]->getColor(), QColor(12, 0, 0, 180));
    QVERIFY(keysShow("1", 180));
}

// No sets at all: no row; OK and Using are logged and refused, nothing is
// sent and no success is told.
void tst_DeviceCustomLight::profileWithoutSetsRefuses()
{
    const QByteArray p = "8";
    QVERIFY(m_xml.addProfile(file(), p, "Profile8", "", "", 0));
    for (int zone = 0; zone < 3; ++zone)
        QVERIFY(m_xml.addLightItem(file(), p, zone, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0));
    page()->profiles()->applyKeyboardProfile(8);
    // Profile 1 again however the test ends: the next tests use its sets.
    const auto backToProfile1 = qScopeGuard([this] { page()->profiles()->applyKeyboardProfile(1); });
    openCustom();
    QVERIFY(page()->lightTab()->customLightItems().isEmpty());
    QVERIFY(!page()->lightTab()->currentCustomLightItem());
    // The switch's own reports are out before the counts are taken.
    written();
    const std::map<int, uint64_t> counts = hidemu::commandCounts(m_kbd);
    const QString notice = page()->lastNoticeText();
    panel()->applySettings();
    page()->lightTab()->onCustomLightUsingStatus(true);
    written();
    QVERIFY(lightCommands(hidemu::commandCounts(m_kbd)) == lightCommands(counts));
    QCOMPARE(page()->lastNoticeText(), notice);
    // Outside the light tab too.
    groupButton("mainPage", 0)->click();
    page()->lightTab()->onSendSetKeyboardColorData();
    page()->lightTab()->onSetLightEffectSuccessful();
    written();
    QVERIFY(lightCommands(hidemu::commandCounts(m_kbd)) == lightCommands(counts));
    QCOMPARE(page()->lastNoticeText(), notice);
}

void tst_DeviceCustomLight::renameToasts()
{
    QVERIFY(row("2"));
    emit row("2")->sigModifyCustomLightItemNameIsEmpty();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Custom light name can't be empty"));
    emit row("2")->sigModifyCustomLightItemNameSuccess();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Modify custom light name successful"));
}

// The device vanishes after three packets of a transfer: the rest fails
// quietly, the file keeps the painted set, and the page goes on.
// The tester's case: a custom light's OK on a full disk said "Set light
// effect successfully". Now the set keeps what it held, the keyboard gets
// nothing, and the toast says the light was not saved.
void tst_DeviceCustomLight::paintedKeysTheFileCannotTakeAreNotSent()
{
    emit row("2")->sigCustomLightItemMouseClicked(QStringLiteral("2"), QStringLiteral("Custom 3"));
    const std::vector<uint8_t> stored = storedColours("2");
    // Every key of two rows: far more than the room left in the file.
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 22; ++c)
            if (keys()->keyButtons[r][c] && keys()->keyButtons[r][c]->isVisible())
                keys()->keyButtons[r][c]->click();
    QVERIFY(keys()->getSelectedKeyList().size() > 10);
    panel()->onColorItemSelcSignal(QColor(200, 10, 90));
    const uint64_t transfers = hidemu::lightSettings(m_kbd).customTransfers;
    const std::map<int, uint64_t> counts = hidemu::commandCounts(m_kbd);
    {
        // Room for the light item as it is, none for the painted keys.
        FileSizeLimit limit(QFileInfo(QFile::decodeName(file())).size() + 200);
        QVERIFY(limit.ok());
        panel()->applySettings();
    }
    QCOMPARE(page()->lastNoticeText(),
             QStringLiteral("The light effect could not be saved: the profile file could not be written"));
    m_xml.clearCache();
    QVERIFY(storedColours("2") == stored);
    QVERIFY(page()->lightTab()->isLightChanged());
    // Once there is room the same OK stores and sends the keys: one transfer,
    // so none went before.
    panel()->applySettings();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).customTransfers, transfers + 1);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Set light effect successfully"));
    QCOMPARE(lightCommands(hidemu::commandCounts(m_kbd)).second, lightCommands(counts).second + 8);
    m_xml.clearCache();
    QVERIFY(storedColours("2") != stored);
}

// The tester's case: blue picked for two keys, OK once the keys showed the
// blue dimmed by the brightness, stored 0,0,193. The set and the keyboard
// get the colour picked, whatever the screen shows.
void tst_DeviceCustomLight::pickedColoursStoredUndimmed()
{
    emit row("3")->sigCustomLightItemMouseClicked(QStringLiteral("3"), QStringLiteral("Custom 4"));
    keyboardButCustom *a = keys()->keyButtons[2][3];
    keyboardButCustom *b = keys()->keyButtons[3][4];
    a->click();
    b->click();
    panel()->onColorItemSelcSignal(QColor(0, 0, 255));
    // The engine's frames show the keys dimmed.
    QTRY_VERIFY(a->getColor().blue() < 255 && b->getColor().blue() < 255);
    const uint64_t transfers = hidemu::lightSettings(m_kbd).customTransfers;
    panel()->applySettings();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).customTransfers, transfers + 1);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Set light effect successfully"));
    m_xml.clearCache();
    QList<customLightKeyInfo> items;
    m_xml.readCustomLightItems(file(), profileKey(), "3", &items);
    QCOMPARE(items.size(), 2);
    for (const customLightKeyInfo &i : items)
        QCOMPARE(QColor(i.colorR, i.colorG, i.colorB), QColor(0, 0, 255));
    // Its slot when in use, else 2.
    const int slot = row("3")->getUsingStatus() == QLatin1String("Using") ? row("3")->getUsingFlagIndex() : 2;
    const hidemu::LightSettings s = hidemu::lightSettings(m_kbd);
    QVERIFY(s.customSlots.count(slot));
    QVERIFY(s.customSlots.at(slot) == storedColours("3"));
    // Shown again (the engine seeded from the keys once more), the set
    // still holds the colour picked.
    emit row("0")->sigCustomLightItemMouseClicked(QStringLiteral("0"), QStringLiteral("Alphabets"));
    emit row("3")->sigCustomLightItemMouseClicked(QStringLiteral("3"), QStringLiteral("Custom 4"));
    QTRY_VERIFY(a->getColor().blue() < 255);
    panel()->applySettings();
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).customTransfers, transfers + 2);
    m_xml.clearCache();
    items.clear();
    m_xml.readCustomLightItems(file(), profileKey(), "3", &items);
    QCOMPARE(items.size(), 2);
    for (const customLightKeyInfo &i : items)
        QCOMPARE(QColor(i.colorR, i.colorG, i.colorB), QColor(0, 0, 255));
}

void tst_DeviceCustomLight::okAndCancelEndTheKeyChoice_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// The tester's case: after OK the painted keys stayed chosen, and the next
// colour picked recoloured them. OK and Cancel end the choice; a colour
// picked with no key chosen paints nothing and says to choose keys.
void tst_DeviceCustomLight::okAndCancelEndTheKeyChoice()
{
    QFETCH(bool, ok);
    emit row("3")->sigCustomLightItemMouseClicked(QStringLiteral("3"), QStringLiteral("Custom 4"));
    keys()->keyButtons[1][2]->click();
    keys()->keyButtons[1][3]->click();
    panel()->onColorItemSelcSignal(QColor(0, 200, 40));
    QCOMPARE(keys()->getSelectedKeyList().size(), 2);
    QVERIFY(keys()->keyButtons[1][2]->isSelected());
    if (ok) {
        panel()->applySettings();
        QCOMPARE(page()->lastNoticeText(), QStringLiteral("Set light effect successfully"));
    } else {
        panel()->findChild<QPushButton *>(QStringLiteral("pushButton_Cancel"))->click();
        openCustom();
        emit row("3")->sigCustomLightItemMouseClicked(QStringLiteral("3"), QStringLiteral("Custom 4"));
    }
    QVERIFY(keys()->getSelectedKeyList().isEmpty());
    QVERIFY(!keys()->keyButtons[1][2]->isSelected() && !keys()->keyButtons[1][3]->isSelected());
    // The keys show the set as stored: painted and kept after OK, as it was
    // (empty) after Cancel.
    QVERIFY(keysPainted("3", 180));

    QColor before[6][22];
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c)
            before[r][c] = keys()->keyButtons[r][c]->customColor();
    page()->lightTab()->clearLightChangedFlag();
    panel()->onColorItemSelcSignal(QColor(255, 0, 0));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Please select one Key first!"));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c)
            QCOMPARE(keys()->keyButtons[r][c]->customColor(), before[r][c]);
    QVERIFY(!page()->lightTab()->isLightChanged());
    // A key chosen now takes the next colour, and only it.
    keys()->keyButtons[2][5]->click();
    panel()->onColorItemSelcSignal(QColor(1, 2, 250));
    QCOMPARE(keys()->keyButtons[2][5]->customColor(), QColor(1, 2, 250, 180));
    QCOMPARE(keys()->keyButtons[1][2]->customColor(), before[1][2]);
    page()->lightTab()->clearLightChangedFlag();
}

// The tester's case: "Do you want to save the current light mode?" came
// after the custom panel was closed with Cancel. The question comes only
// for a light change not saved: painted keys; not after Cancel, not after
// OK, not without a change.
void tst_DeviceCustomLight::saveQuestionOnlyForUnsavedLight()
{
    auto button = [this](const char *name) { return m_window->findChild<QPushButton *>(QLatin1String(name)); };
    // Asked or not, the question is answered here (Discard), never shown.
    questionSeam::setAnswer(QStringLiteral("saveLight"), QString::number(DDevicePage::TipDiscard));
    const auto clear = qScopeGuard([] { questionSeam::clearAnswers(); });
    auto leaveAndCome = [&]() {
        const int asked = questionSeam::askedCount(QStringLiteral("saveLight"));
        button("pushButton_Macro")->click();
        const bool left = m_window->macroPage()->isCurrentPage();
        button("pushButton_Device")->click();
        openCustom();
        return left ? questionSeam::askedCount(QStringLiteral("saveLight")) - asked : -1;
    };

    // The light tab opened and the set in use shown: nothing to save.
    page()->lightTab()->clearLightChangedFlag();
    QCOMPARE(leaveAndCome(), 0);
    // Keys painted and left: asked once.
    page()->lightTab()->clearLightChangedFlag();
    emit row("2")->sigCustomLightItemMouseClicked(QStringLiteral("2"), QStringLiteral("Custom 3"));
    keys()->keyButtons[3][3]->click();
    panel()->onColorItemSelcSignal(QColor(9, 9, 99));
    QVERIFY(page()->lightTab()->isLightChanged());
    QCOMPARE(leaveAndCome(), 1);
    // Painted, then Cancel: not asked; the macro page opens.
    emit row("2")->sigCustomLightItemMouseClicked(QStringLiteral("2"), QStringLiteral("Custom 3"));
    keys()->keyButtons[3][3]->click();
    panel()->onColorItemSelcSignal(QColor(9, 9, 99));
    panel()->findChild<QPushButton *>(QStringLiteral("pushButton_Cancel"))->click();
    QVERIFY(!page()->lightTab()->isLightChanged());
    QCOMPARE(leaveAndCome(), 0);
    // Painted, then OK: not asked.
    emit row("2")->sigCustomLightItemMouseClicked(QStringLiteral("2"), QStringLiteral("Custom 3"));
    keys()->keyButtons[3][4]->click();
    panel()->onColorItemSelcSignal(QColor(9, 99, 9));
    panel()->applySettings();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Set light effect successfully"));
    QCOMPARE(leaveAndCome(), 0);
    // An effect chosen and cancelled: not asked.
    groupButton("keyboardLed", 3)->click();
    QVERIFY(page()->lightTab()->isLightChanged());
    panel()->findChild<QPushButton *>(QStringLiteral("pushButton_Cancel"))->click();
    QCOMPARE(leaveAndCome(), 0);
}

void tst_DeviceCustomLight::deviceGoneMidTransfer()
{
    emit row("4")->sigCustomLightItemMouseClicked(QStringLiteral("4"), QStringLiteral("Custom 5"));
    keys()->keyButtons[2][2]->click();
    panel()->onColorItemSelcSignal(QColor(1, 2, 3));
    const QByteArray path = file();
    const QByteArray key = profileKey();
    QVERIFY(hidemu::setFault(m_kbd, hidemu::Fault::VanishAfterWrites, 3));
    panel()->applySettings();
    QTRY_VERIFY(page()->currentHidPath().isEmpty());
    QList<customLightKeyInfo> items;
    m_xml.readCustomLightItems(path, key, "4", &items);
    QCOMPARE(items.size(), 1);
    // Without a device a Using box or an OK sends nothing and does not crash.
    page()->lightTab()->onCustomLightUsingStatus(true);
    panel()->applySettings();
    QVERIFY(!page()->lastNoticeText().isEmpty());
}

QTEST_MAIN(tst_DeviceCustomLight)
#include "emu_tst_deviceCustomLight.moc"

// Keys that point at a macro or a profile by its number, end to end through
// the main window on an emulated KBD70 and MSE01: deleting the macro or the
// profile asks (naming the keys) and puts those keys back to their default,
// so that the next new macro or profile never becomes their target; a key
// bound to one that is gone says so; a switch key acts on its own device;
// the profile list and its editor follow a switch by key.

#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/mouseController.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "device/MainHidInterFace.h"
#include "tests/device/link/linkTestFixture.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "emu/hidEmulator.h"
#include "tests/ui/devicePage/keyFunctionFixture.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "ui/mainwidget/devicePage/onboard/profileListItem.h"
#include "ui/mainwidget/devicePage/onboardController.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "ui/mainwidget/questionSeam.h"
#include "platform/safeFile.h"
#include "tests/common/testMainWindow.h"
#include "core/themeColorData.h"
#include "tests/common/devicePageAreas.h"
#include "ui_deviceListArea.h"
#include "ui_keyFunctionArea.h"
#include "ui_profileArea.h"
#include "core/xmlInterface.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cerrno>

using namespace linkFixture;

namespace {

// A disk with no room left.
ssize_t fullDiskWrite(int, const void *, size_t)
{
    errno = ENOSPC;
    return -1;
}

constexpr int kZ = 29, kX = 27, kS = 22, kY = 28, kH = 11, kK = 14;

} // namespace

class tst_KeyReferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void deletedMacroKeysGoBackToDefault();
    void deletedMacroLeavesTheOnboardLayersAndTheMouse();
    void deletedMacroGivesOnboardKeysTheirOwnFunction();
    void keyOfAMissingMacroSaysSo();
    void deletedProfileKeysGoBackToDefault();
    void aProfileDeleteTheStoreRefusesSaysFailed();
    void listFollowsASwitchByKeyAndRenameActsOnTheRowShown();
    void switchKeyActsOnItsOwnDevice();
    void questionsAreThemed();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    QByteArray profile() const { return m_kbdFile; }
    QByteArray macroFile() const { return page()->shownModel()->macroFilePath(); }
    template <typename T>
    T *sub(const char *name) const
    {
        return qobject_cast<T *>(page()->subPage(QLatin1String(name)));
    }
    void showDevice(int id);
    void pick(int usage);
    void choose(int id) { pagePart<QButtonGroup>(page(), QStringLiteral("keyFunction"))->button(id)->click(); }
    void ok(QWidget *p) { p->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click(); }
    // The keyboard's key reports while the key is pressed and released: true
    // when one of them holds the usage.
    bool keySends(int key, int usage);
    // Profiles 1..n of the keyboard, each with its default lights; 1 current.
    void setProfiles(int n);
    DMacroListItem *macroRow(const QString &index) const;
    profileListItem *profileRow(const QString &index) const;
    bool bound(int key, int profileIndex) const
    {
        return pageArea<keyFunctionController>(page())->readBindingOf(profile(), profileIndex, key)->keyCode != QByteArray("-1");
    }

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
    int m_mouse = -1;
    QByteArray m_kbdFile;
    xmlInterface m_xml;
};

void tst_KeyReferences::initTestCase()
{
    testMainWindow::usePrivateHome(m_home.path());
    m_kbd = hidemu::plug("KBD70");
    m_mouse = hidemu::plug("MSE01");
    QVERIFY(m_kbd > 0 && m_mouse > 0);
    testMainWindow::show(&m_window);
    if (QTest::currentTestFailed())
        return;
    QApplication::setActiveWindow(m_window);
    showDevice(m_kbd);
    m_kbdFile = page()->shownModel()->profileFilePath();
    QVERIFY(!m_kbdFile.isEmpty());
}

void tst_KeyReferences::init()
{
    showDevice(m_kbd);
    page()->onCurIndexChangedMainPage(0);
}

void tst_KeyReferences::cleanup()
{
    if (page()->shownModel()->deviceWorkMode() == 1)
        page()->onboard()->onCurIndexChangedSelMode(0);
    questionSeam::clearAnswers();
    questionSeam::clearCounts();
    SafeFile::setWriteFunction(nullptr);
}

void tst_KeyReferences::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_KeyReferences::showDevice(int id)
{
    if (page()->currentHidPath() == emuFixture::commandPath(id))
        return;
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(id));
    QTRY_COMPARE(page()->currentHidPath(), emuFixture::commandPath(id));
    QTRY_VERIFY(!page()->shownModel()->profileFilePath().isEmpty());
}

void tst_KeyReferences::pick(int usage)
{
    keyboardButCustom *key = page()->currentKeyboardPage()->getKeyButtonMap().value(usage);
    QVERIFY2(key, qPrintable(QStringLiteral("no key %1").arg(usage)));
    key->click();
    QCOMPARE(shownPageState(page()).selectKeyDec, usage);
}

bool tst_KeyReferences::keySends(int key, int usage)
{
    hidemu::clearReceived(m_kbd);
    hidemu::press(m_kbd, key);
    hidemu::release(m_kbd, key);
    const auto holds = [&] {
        for (const auto &r : emuFixture::receivedWith(m_kbd, 0x04))
            if (std::find(r.data.begin() + 8, r.data.begin() + 14, uint8_t(usage)) != r.data.begin() + 14)
                return true;
        return false;
    };
    return QTest::qWaitFor(holds, 3000);
}

void tst_KeyReferences::setProfiles(int n)
{
    const QByteArray file = profile();
    QMap<QString, QString> all;
    m_xml.readProfileList(file, &all);
    for (const QString &k : all.keys())
        QVERIFY(m_xml.deleteElementByValue(file, k.toLatin1()));
    for (int i = 1; i <= n; ++i) {
        const QByteArray key = QByteArray::number(i);
        QVERIFY(m_xml.addProfile(file, key, "Profile" + key, "", "", 0));
        for (int zone = 0; zone < 3; ++zone)
            QVERIFY(m_xml.addLightItem(file, key, zone, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0));
    }
    QVERIFY(m_xml.writeProfileIndex(file, 1));
    page()->profiles()->onCustomEventChangProfile(1);
    page()->profiles()->loadProfileList(0);
}

DMacroListItem *tst_KeyReferences::macroRow(const QString &index) const
{
    for (DMacroListItem *row : m_window->macroPage()->macroRows())
        if (row->macroIndex() == index)
            return row;
    return nullptr;
}

profileListItem *tst_KeyReferences::profileRow(const QString &index) const
{
    for (profileListItem *row : page()->profiles()->profileItems())
        if (row->profileIndex() == index)
            return row;
    return nullptr;
}

// Z plays macro 1 ("Hello": H) in profile 1, X in profile 2. Deleting the
// macro asks and names both keys; No keeps everything; Yes puts both keys
// back to their default. The next macro gets number 1 again and Z, pressed,
// sends Z: not the new macro.
void tst_KeyReferences::deletedMacroKeysGoBackToDefault()
{
    setProfiles(2);
    keyFunctionFixture::makeMacroFile(m_xml, QFile::decodeName(macroFile()), {{"1", {kH}}});
    QVERIFY(m_xml.renameElement(macroFile(), "1", "Hello"));
    pick(kZ);
    choose(1);
    auto *macroPage = sub<DMacroCmdPage>("DMacroCmdPage");
    ok(macroPage);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Operate successful"));
    QVERIFY(m_xml.addKeyBinding(profile(), "2", "27", "X", "1", "1", "1", "1"));
    QVERIFY(keySends(kZ, kH));

    DMacroPage *editor = m_window->macroPage();
    editor->loadMacroList();
    DMacroListItem *row = macroRow(QStringLiteral("1"));
    QVERIFY(row);
    questionSeam::setAnswer(QStringLiteral("deleteMacro"), QStringLiteral("No"));
    row->onMacroDelete();
    const QString question = questionSeam::lastQuestionText();
    QVERIFY2(question.startsWith(QStringLiteral("Whether to delete the macro \"Hello\"?")), qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("Z (KBD70 Profile1)")), qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("X (KBD70 Profile2)")), qPrintable(question));
    QCOMPARE(m_xml.readMacroList(macroFile().constData()).size(), 1);
    QVERIFY(bound(kZ, 1) && bound(kX, 2));

    questionSeam::setAnswer(QStringLiteral("deleteMacro"), QStringLiteral("Yes"));
    row->onMacroDelete();
    QCOMPARE(editor->lastNoticeText(), QStringLiteral("Delete macro successful"));
    QVERIFY(m_xml.readMacroList(macroFile().constData()).isEmpty());
    QVERIFY(!bound(kZ, 1));
    QVERIFY(!bound(kX, 2));
    QList<macroEventInfo> copy;
    m_xml.readBindMacroItems(profile(), "1", "1", &copy);
    QVERIFY(copy.isEmpty());
    QVERIFY(!page()->currentKeyboardPage()->getKeyButtonMap().value(kZ)->isHaveCustom());

    // A new macro gets number 1 again; recording "K" into it.
    editor->findChild<QPushButton *>(QStringLiteral("pushButton_Add"))->click();
    QCOMPARE(editor->lastNoticeText(), QStringLiteral("Add macro successful"));
    QVERIFY(m_xml.writeMacroItems(macroFile().constData(), "1",
                                  {keyFunctionFixture::keyEvent(kK, 10, true, "k"),
                                   keyFunctionFixture::keyEvent(kK, 10, false, "k")}));
    emit editor->sigMacroListHaveChanged(QStringLiteral("1"), QStringLiteral("Macro1"));
    QVERIFY(keySends(kZ, kZ));
    // Nothing of the new macro reached the profile: no key of it plays it.
    m_xml.readBindMacroItems(profile(), "1", "1", &copy);
    QVERIFY(copy.isEmpty());
    QVERIFY(!bound(kZ, 1));
}

// Macro 1 is played by A in both on-board layers of the keyboard (which
// keep their own copies of it) and by the mouse's Forward_L button, which
// holds it; B plays macro 2. Deleting macro 1 names all three keys; Yes
// gives A its own function in both layers (copies gone, B and macro 2
// kept) and Forward_L its own: in the mouse's profile and in the mouse.
void tst_KeyReferences::deletedMacroLeavesTheOnboardLayersAndTheMouse()
{
    setProfiles(1);
    keyFunctionFixture::makeMacroFile(m_xml, QFile::decodeName(macroFile()), {{"1", {kH}}, {"2", {kK}}});
    const QDir folder = QFileInfo(QFile::decodeName(profile())).dir();
    const QByteArray list = QFile::encodeName(folder.filePath(QStringLiteral("zelvikOnboardProFile.xml")));
    const QByteArray layers[2] = {QFile::encodeName(folder.filePath(QStringLiteral("OnboardDefaultProFile.xml"))),
                                  QFile::encodeName(folder.filePath(QStringLiteral("OnboardFN1ProFile.xml")))};
    QVERIFY(m_xml.createXmlFile(list));
    QVERIFY(m_xml.addMacro(list, "1", "Travel"));
    const QList<macroEventInfo> copy{keyFunctionFixture::keyEvent(kH, 10, true, "h"),
                                     keyFunctionFixture::keyEvent(kH, 10, false, "h")};
    for (const QByteArray &layer : layers) {
        QVERIFY(m_xml.createXmlFile(layer));
        QVERIFY(m_xml.addProfile(layer, "1", "Profile1", "", "", 0));
        QVERIFY(m_xml.addKeyBinding(layer, "1", "4", "A", "1", "1", "1", "1"));
        QVERIFY(m_xml.writeBindMacro(layer, "1", copy, "1", "Macro1"));
        QVERIFY(m_xml.addKeyBinding(layer, "1", "5", "B", "1", "1", "1", "2"));
        QVERIFY(m_xml.writeBindMacro(layer, "1", copy, "2", "Macro2"));
    }

    showDevice(m_mouse);
    const QByteArray mouseFile = page()->shownModel()->profileFilePath();
    const QByteArray mouseProfile = QByteArray::number(page()->shownModel()->currentProfileIndex());
    const QString ownForward = QStringLiteral("slot 02 forward: buttons 10 forward");
    QTRY_VERIFY(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning());
    QTRY_COMPARE(emuFixture::buttonSlotLine(m_mouse, 2), ownForward);
    QVERIFY(m_xml.addKeyBinding(mouseFile, mouseProfile, "16", "Forward_L", "1", "1", "1", "1"));
    page()->shownModel()->store()->clearCache();
    page()->profiles()->onCustomEventChangProfile(mouseProfile.toInt());
    QTRY_VERIFY(emuFixture::buttonSlotLine(m_mouse, 2).startsWith(QStringLiteral("slot 02 forward: macro")));
    QTRY_VERIFY(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning());

    DMacroPage *editor = m_window->macroPage();
    editor->loadMacroList();
    DMacroListItem *row = macroRow(QStringLiteral("1"));
    QVERIFY(row);
    questionSeam::setAnswer(QStringLiteral("deleteMacro"), QStringLiteral("Yes"));
    row->onMacroDelete();
    const QString question = questionSeam::lastQuestionText();
    QVERIFY2(question.contains(QStringLiteral("A (KBD70 Travel, on-board default layer)")), qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("A (KBD70 Travel, on-board FN1 layer)")), qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("Forward_L (MSE01 ")), qPrintable(question));
    QCOMPARE(editor->lastNoticeText(), QStringLiteral("Delete macro successful"));

    // The mouse holds its own function again, and its profile says so.
    QTRY_COMPARE(emuFixture::buttonSlotLine(m_mouse, 2), ownForward);
    QTRY_VERIFY(!pageArea<mouseController>(page())->isMouseButtonDownloadRunning());
    QCOMPARE(hidemu::mouseButtons(m_mouse).macrosBroken, uint64_t(0));
    m_xml.clearCache();
    QVERIFY(!m_xml.hasKeyBinding(mouseFile, mouseProfile, "16"));
    QCOMPARE(page()->currentMousePage()->captionButton(2)->text(), QStringLiteral("Forward_L"));
    // The layers: A has its own function and its copy is gone; B and its
    // copy kept.
    for (const QByteArray &layer : layers) {
        keyFunctionInfo a;
        m_xml.readKeyBinding(layer, "1", "4", &a);
        QCOMPARE(QByteArray(a.operateType), QByteArray("0"));
        QCOMPARE(QByteArray(a.Value), QByteArray("4"));
        QVERIFY(m_xml.hasKeyBinding(layer, "1", "5"));
        QList<macroEventInfo> events;
        m_xml.readBindMacroItems(layer, "1", "1", &events);
        QVERIFY(events.isEmpty());
        m_xml.readBindMacroItems(layer, "1", "2", &events);
        QCOMPARE(events.size(), 2);
    }
    QVERIFY(QFile::remove(QFile::decodeName(list)));
    for (const QByteArray &layer : layers)
        QVERIFY(QFile::remove(QFile::decodeName(layer)));
}

// A plays macro 1 in both on-board layers of the keyboard, the on-board view
// shown. Deleting the macro gives A its own function back in both layers:
// the view captions it A again, and after Download the keyboard's memory
// holds A typing A in both layers, not an empty key.
void tst_KeyReferences::deletedMacroGivesOnboardKeysTheirOwnFunction()
{
    setProfiles(1);
    keyFunctionFixture::makeMacroFile(m_xml, QFile::decodeName(macroFile()), {{"1", {kH}}});
    onboardController *onboard = page()->onboard();
    onboard->onCurIndexChangedSelMode(1);
    QCOMPARE(page()->shownModel()->deviceWorkMode(), 1);
    QVERIFY(onboard->onboardPage());
    const QByteArray key = QByteArray::number(onboard->onboardProfileIndex());
    const QByteArray layers[2] = {onboard->onboardDefaultLayerFilePath(), onboard->onboardFn1LayerFilePath()};
    const QList<macroEventInfo> copy{keyFunctionFixture::keyEvent(kH, 10, true, "h"),
                                     keyFunctionFixture::keyEvent(kH, 10, false, "h")};
    xmlInterface *store = page()->shownModel()->store();
    for (const QByteArray &layer : layers) {
        if (store->hasKeyBinding(layer, key, "4"))
            QVERIFY(store->deleteKeyBinding(layer, key, "4"));
        QVERIFY(store->addKeyBinding(layer, key, "4", "A", "1", "1", "1", "1"));
        QVERIFY(store->writeBindMacro(layer, key, copy, "1", "Macro1"));
    }
    onboard->refreshOnboardKeyLabels();
    SoftKeyboardButCustom *a = onboard->onboardPage()->getKeyButtonMap().value(4);
    QVERIFY(a);
    QCOMPARE(a->getMappedKeyCharacter(), QStringLiteral("Play once"));

    DMacroPage *editor = m_window->macroPage();
    editor->loadMacroList();
    DMacroListItem *row = macroRow(QStringLiteral("1"));
    QVERIFY(row);
    questionSeam::setAnswer(QStringLiteral("deleteMacro"), QStringLiteral("Yes"));
    row->onMacroDelete();
    QCOMPARE(editor->lastNoticeText(), QStringLiteral("Delete macro successful"));
    QCOMPARE(a->captionShown(), QStringLiteral("A"));
    QCOMPARE(a->getMappedKeyCharacter(), QStringLiteral("A"));
    m_xml.clearCache();
    for (const QByteArray &layer : layers) {
        keyFunctionInfo info;
        m_xml.readKeyBinding(layer, key, "4", &info);
        QCOMPARE(QByteArray(info.operateType), QByteArray("0"));
        QCOMPARE(QByteArray(info.Value), QByteArray("4"));
        QList<macroEventInfo> events;
        m_xml.readBindMacroItems(layer, key, "1", &events);
        QVERIFY(events.isEmpty());
    }

    // Downloaded: A types A in both layers.
    onboard->on_toolButton_OnboardDownload_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(!onboard->isOnboardJobRunning(), 15000);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Download config successful"));
    const int position = onboard->onboardPage()->getKeyButtonList().indexOf(a);
    QVERIFY(position >= 0);
    const hidemu::OnboardFlash flash = hidemu::onboardFlash(m_kbd);
    const hidReport::onboardKeyEntry ownA = hidReport::onboardRemapEntry(4);
    QVERIFY(ownA != hidReport::onboardEmptyEntry());
    for (int layer = 0; layer < 2; ++layer) {
        const std::vector<uint8_t> &bytes = flash.layers[size_t(layer)];
        QVERIFY(bytes.size() >= size_t(position * 4 + 4));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes.data()) + position * 4, 4),
                 QByteArray(reinterpret_cast<const char *>(ownA.data()), 4));
    }
    onboard->onCurIndexChangedSelMode(0);
    QCOMPARE(page()->shownModel()->deviceWorkMode(), 0);
}

// A key bound to a macro the file does not have (an older file): its page
// and its chip say "Macro deleted"; OK binds nothing. A macro deleted while
// its page shows it is not bound either.
void tst_KeyReferences::keyOfAMissingMacroSaysSo()
{
    setProfiles(1);
    keyFunctionFixture::makeMacroFile(m_xml, QFile::decodeName(macroFile()), {{"1", {kH}}});
    QVERIFY(m_xml.addKeyBinding(profile(), "1", "28", "Y", "1", "1", "1", "5"));
    page()->profiles()->applyKeyboardProfile(1);
    pick(kY);
    auto *macroPage = sub<DMacroCmdPage>("DMacroCmdPage");
    QCOMPARE(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(page())->page_Macro);
    auto *missing = macroPage->findChild<QLabel *>(QStringLiteral("label_MissingTarget"));
    QVERIFY(missing && missing->isVisible());
    QCOMPARE(missing->text(), QStringLiteral("Macro deleted"));
    QCOMPARE(macroPage->findChild<QComboBox *>()->currentIndex(), -1);

    pagePart<QPushButton>(page(), "pushButton_CustomList")->click();
    auto *list = sub<DCustomEventListPage>("DCustomEventListPage");
    QStringList chips;
    for (DCustomEventListItem *chip : list->findChildren<DCustomEventListItem *>())
        chips << chip->keyText() + QLatin1Char('=') + chip->descriptionText();
    QVERIFY2(chips.contains(QStringLiteral("Y=Macro deleted")), qPrintable(chips.join(QLatin1Char(','))));

    // Macro 1 chosen on the page, then deleted behind it: OK says so.
    pick(kX);
    choose(1);
    QCOMPARE(macroPage->findChild<QComboBox *>()->currentData().toString(), QStringLiteral("1"));
    QVERIFY(m_xml.deleteElementByValue(macroFile(), "1"));
    ok(macroPage);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("This macro was deleted"));
    QVERIFY(!bound(kX, 1));
}

// S in profile 1 switches to profile 3. Deleting profile 3 asks and names
// S; Yes puts S back to its default. The next profile added gets number 3
// again, and S, pressed, sends S and switches nothing.
void tst_KeyReferences::deletedProfileKeysGoBackToDefault()
{
    setProfiles(3);
    pick(kS);
    choose(10);
    auto *switcher = sub<DChangProfilePage>("DChangProfilePage");
    auto *combo = switcher->findChild<QComboBox *>();
    combo->setCurrentIndex(combo->findData(QStringLiteral("3")));
    ok(switcher);
    hidemu::press(m_kbd, kS);
    hidemu::release(m_kbd, kS);
    QTRY_COMPARE(m_xml.readProfileIndex(profile()), 3);
    page()->profiles()->onCustomEventChangProfile(1);
    QCOMPARE(m_xml.readProfileIndex(profile()), 1);

    questionSeam::setAnswer(QStringLiteral("deleteProfile"), QStringLiteral("No"));
    emit profileRow(QStringLiteral("3"))->sigDeleteProfile(QStringLiteral("3"), QStringLiteral("Profile3"));
    QCOMPARE(questionSeam::lastQuestionText(),
             QStringLiteral("Whether to delete the profile \"Profile3\"?\n"
                            "These keys switch to it and go back to their default: S (Profile1)"));
    QVERIFY(profileRow(QStringLiteral("3")));
    QVERIFY(bound(kS, 1));

    questionSeam::setAnswer(QStringLiteral("deleteProfile"), QStringLiteral("Yes"));
    emit profileRow(QStringLiteral("3"))->sigDeleteProfile(QStringLiteral("3"), QStringLiteral("Profile3"));
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Delete profile successful"));
    QVERIFY(!profileRow(QStringLiteral("3")));
    QVERIFY(!bound(kS, 1));
    QVERIFY(!page()->currentKeyboardPage()->getKeyButtonMap().value(kS)->isHaveCustom());

    areaForm<profileArea>(page())->pushButton_Add->click();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Add profile successful"));
    QVERIFY(profileRow(QStringLiteral("3")));
    QVERIFY(keySends(kS, kS));
    QVERIFY(emuFixture::handedCommandsWritten(page()->shownModel()->hidInterface()));   // a switch would have been written by now
    QCOMPARE(m_xml.readProfileIndex(profile()), 1);
    QCOMPARE(page()->shownModel()->link()->currentProfileIndex(), 1);

    // A key bound to a profile that is gone (an older file) says so.
    QVERIFY(m_xml.addKeyBinding(profile(), "1", "28", "Y", "7", "1", "1", "9"));
    page()->profiles()->applyKeyboardProfile(1);
    pick(kY);
    QCOMPARE(areaForm<keyFunctionArea>(page())->stackedWidget_Customize->currentWidget(), areaForm<keyFunctionArea>(page())->page_SwitchProfile);
    auto *missing = switcher->findChild<QLabel *>(QStringLiteral("label_MissingTarget"));
    QVERIFY(missing && missing->isVisible());
    QCOMPARE(missing->text(), QStringLiteral("Profile deleted"));
    hidemu::press(m_kbd, kY);
    hidemu::release(m_kbd, kY);
    QTRY_COMPARE(page()->lastNoticeText(), QStringLiteral("The profile this key switches to was deleted"));

    // Profile 2 chosen on the page, then deleted behind it: OK says so.
    pick(kX);
    choose(10);
    combo->setCurrentIndex(combo->findData(QStringLiteral("2")));
    QVERIFY(m_xml.deleteElementByValue(profile(), "2"));
    ok(switcher);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("This profile was deleted"));
    QVERIFY(!bound(kX, 1));
}

void tst_KeyReferences::aProfileDeleteTheStoreRefusesSaysFailed()
{
    setProfiles(2);
    questionSeam::setAnswer(QStringLiteral("deleteProfile"), QStringLiteral("Yes"));
    SafeFile::setWriteFunction(fullDiskWrite);
    emit profileRow(QStringLiteral("2"))->sigDeleteProfile(QStringLiteral("2"), QStringLiteral("Profile2"));
    SafeFile::setWriteFunction(nullptr);
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Delete profile failed"));
    m_xml.clearCache();
    QMap<QString, QString> all;
    m_xml.readProfileList(profile(), &all);
    QCOMPARE(all.keys(), (QStringList{"1", "2"}));
    QVERIFY(profileRow(QStringLiteral("2")));
}

// After a switch by key the list marks the new profile and its name box
// shows it; a name typed there renames that profile, not another.
void tst_KeyReferences::listFollowsASwitchByKeyAndRenameActsOnTheRowShown()
{
    setProfiles(2);
    QVERIFY(m_xml.addKeyBinding(profile(), "1", "22", "S", "7", "1", "1", "2"));
    page()->profiles()->applyKeyboardProfile(1);
    hidemu::press(m_kbd, kS);
    hidemu::release(m_kbd, kS);
    QTRY_COMPARE(page()->shownModel()->currentProfileIndex(), 2);
    QTRY_COMPARE(areaForm<profileArea>(page())->textEdit_profileName->toPlainText(), QStringLiteral("Profile2"));
    QVERIFY(profileRow(QStringLiteral("2"))->findChild<QFrame *>(QStringLiteral("frame"))->styleSheet().contains(
        QStringLiteral("background-color")));
    QVERIFY(!profileRow(QStringLiteral("2"))
                 ->findChild<QFrame *>(QStringLiteral("frame"))
                 ->styleSheet()
                 .contains(QStringLiteral(":hover")));
    QVERIFY(profileRow(QStringLiteral("1"))
                ->findChild<QFrame *>(QStringLiteral("frame"))
                ->styleSheet()
                .contains(QStringLiteral(":hover")));
    areaForm<profileArea>(page())->textEdit_profileName->setPlainText(QStringLiteral("Mine"));
    areaForm<profileArea>(page())->pushButton_OK->click();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("Modify profile info successful"));
    QMap<QString, QString> all;
    m_xml.readProfileList(profile(), &all);
    QCOMPARE(all.value(QStringLiteral("2")), QStringLiteral("Mine"));
    QCOMPARE(all.value(QStringLiteral("1")), QStringLiteral("Profile1"));
    QCOMPARE(areaForm<deviceListArea>(page())->label_currentProfileName->text(), QStringLiteral("Mine"));

    // The profile shown in the editor deleted behind it: its rename says so.
    QVERIFY(m_xml.deleteElementByValue(profile(), "2"));
    areaForm<profileArea>(page())->textEdit_profileName->setPlainText(QStringLiteral("Other"));
    areaForm<profileArea>(page())->pushButton_OK->click();
    QCOMPARE(page()->lastNoticeText(), QStringLiteral("This profile was deleted"));
    all.clear();
    m_xml.readProfileList(profile(), &all);
    QCOMPARE(all.value(QStringLiteral("1")), QStringLiteral("Profile1"));
}

// The mouse is shown; the keyboard's S switches the keyboard to profile 2
// (its Radar light reaches the keyboard), and the mouse keeps its profile.
void tst_KeyReferences::switchKeyActsOnItsOwnDevice()
{
    setProfiles(2);
    QVERIFY(m_xml.addLightItem(profile(), "2", 0, 4, 3, 3, 9, 9, 9, 0, 0, 0, 0, 1, 0, 0));
    QVERIFY(m_xml.writeLightUsingIndex(profile(), "2", 0, 4));
    QVERIFY(m_xml.addKeyBinding(profile(), "1", "22", "S", "7", "1", "1", "2"));
    page()->profiles()->applyKeyboardProfile(1);
    DDeviceKeyboardLink *keyboardLink = page()->shownModel()->link();
    QTRY_VERIFY(keyboardLink->bindings() && keyboardLink->currentProfileIndex() == 1);

    showDevice(m_mouse);
    const QByteArray mouseFile = page()->shownModel()->profileFilePath();
    QVERIFY(mouseFile != profile());
    const int mouseProfile = m_xml.readProfileIndex(mouseFile);
    hidemu::press(m_kbd, kS);
    hidemu::release(m_kbd, kS);
    QTRY_COMPARE(m_xml.readProfileIndex(profile()), 2);
    QCOMPARE(keyboardLink->currentProfileIndex(), 2);
    QTRY_COMPARE(hidemu::lightSettings(m_kbd).keys.type, 4);
    QCOMPARE(m_xml.readProfileIndex(mouseFile), mouseProfile);
    QCOMPARE(page()->shownModel()->link()->currentProfileIndex(), mouseProfile);
}

// Reset's and the deletes' question box is drawn in the theme's colours.
void tst_KeyReferences::questionsAreThemed()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    QString sheet;
    QString name;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        sheet = box->styleSheet();
        name = box->objectName();
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QMessageBox::tr("No"))
                b->click();
    });
    QVERIFY(!questionSeam::askYesNo(m_window, QStringLiteral("Tip"), QStringLiteral("Whether to reset the current profile?")));
    QCOMPARE(name, QStringLiteral("themedQuestion"));
    QVERIFY2(sheet.contains(QStringLiteral("rgb(%1)").arg(t.MainWidgetBgColor.section(QLatin1Char(','), 0, 2))),
             qPrintable(sheet));
    QVERIFY(sheet.contains(t.TextFont));
}

QTEST_MAIN(tst_KeyReferences)
#include "emu_tst_keyReferences.moc"

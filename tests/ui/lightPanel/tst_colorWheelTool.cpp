// The lighting panel against a real profile file: when edits are signalled and
// written, defaults, the controls each effect shows, OK and Cancel, colour
// editing and custom swatches.

#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/devicePage/lightPanel/BasicColorArea.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "core/DDataManager.h"
#include "core/appPaths.h"
#include "ui/mainwidget/devicePage/lightPanel/SVColorArea.h"
#include "ui/mainwidget/devicePage/lightPanel/SliderToolArea.h"
#include "core/xmlInterface.h"
#include "tests/common/environmentSkip.h"

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Counts how often a file is replaced (the store saves through a temporary
// file renamed over the old one), from the moment it is created.
class SaveCounter
{
public:
    // The folder is watched rather than the file, because a rename over the file replaces its
    // inode. A watch on the old inode would miss every later save. IN_MOVED_TO catches renames
    // into the folder and IN_CLOSE_WRITE catches direct writes.
    SaveCounter(const QString &dir, const QString &fileName)
        : m_name(QFile::encodeName(fileName))
    {
        // Non-blocking, so take() can drain the queue and stop as soon as no event is left instead
        // of waiting.
        m_fd = inotify_init1(IN_NONBLOCK);
        // If inotify is unavailable the descriptor stays negative, isValid() returns false and
        // init() fails the test.
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(dir).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~SaveCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isValid() const { return m_fd >= 0; }
    // Saves since the last call.
    int take()
    {
        int saves = 0;
        // Aligned for inotify_event so the records can be read in place through the cast below.
        alignas(struct inotify_event) char buf[8192];
        for (;;) {
            // Once the non-blocking queue is empty, read() returns -1, which ends the loop; each
            // read returns whole events only.
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n;) {
                auto *ev = reinterpret_cast<struct inotify_event *>(buf + i);
                // len is 0 for events about the folder itself. For a child, name holds the file
                // name padded with NULs, and QByteArray(const char*) stops at the first NUL, so
                // only exact names count. Writes to a temporary file with another name are not
                // counted.
                if (ev->len && m_name == QByteArray(ev->name))
                    ++saves;
                // Each record is the fixed header followed by len bytes of name, so this steps to
                // the next record.
                i += sizeof(struct inotify_event) + ev->len;
            }
        }
        return saves;
    }

private:
    int m_fd = -1;
    QByteArray m_name;
};

// qFatal ends the whole run rather than failing one test, so a form widget that was renamed shows
// up at once by name.
template<typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

// Collects the direction buttons the panel would show, in this fixed order, with the 11-character
// "pushButton_" prefix cut off, so "pushButton_CW" gives "CW". isVisibleTo works whether or not
// the panel itself is shown.
QStringList visibleDirectionButtons(ColorWheelTool &panel)
{
    QStringList out;
    for (const char *n : {"pushButton_Right", "pushButton_Left", "pushButton_Up", "pushButton_Down",
                          "pushButton_Dispersion", "pushButton_Gather", "pushButton_CW", "pushButton_UnCW"}) {
        if (child<QPushButton>(&panel, n)->isVisibleTo(&panel))
            out << QString::fromLatin1(n).mid(11);
    }
    return out;
}

// top fills the ledMode channels and bottom fills the ledBg channels. The tests read modeType 1 as
// the full-colour box checked and 0 as unchecked (see loadShowsStoredItem and
// newEffectItemGetsDefaultDirection). Fields not set here keep the values of a default-constructed
// colorInfoData.
colorInfoData lightItem(int zone, int type, int brightness, int speed, QColor top, QColor bottom, int direction,
                        int modeType = 1)
{
    colorInfoData d;
    d.ledKeyboardOrSide = zone;
    d.ledType = type;
    d.ledBrightness = brightness;
    d.ledSpeed = speed;
    d.ledModeR = top.red();
    d.ledModeG = top.green();
    d.ledModeB = top.blue();
    d.ledBgR = bottom.red();
    d.ledBgG = bottom.green();
    d.ledBgB = bottom.blue();
    d.ledDirection = direction;
    d.ledModeType = modeType;
    return d;
}

// Compares the whole record byte for byte, so every field counts, not only those lightItem fills.
bool sameLight(const colorInfoData &a, const colorInfoData &b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class tst_ColorWheelTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionState();
    void hiddenBoxesLeaveNothingDrawn_data();
    void hiddenBoxesLeaveNothingDrawn();
    void groupsDrawNoBoxes();
    void editsBeforeFirstAreaEmitAndWriteNothing();
    void unboundPanelNeverWrites();
    void longProfilePathIsUsed();
    void newEffectItemGetsDefaultDirection_data();
    void newEffectItemGetsDefaultDirection();
    void missingItemShowsDefaults();
    void profileWithoutLightElements();
    void loadShowsStoredItem();
    void sideLightEffects_data();
    void sideLightEffects();
    void mouseZones_data();
    void mouseZones();
    void areaWithoutMaxima();
    void zeroMaxima();
    void sideLightNotSelectedIsNotLive();
    void okSavesAndSignals_data();
    void okSavesAndSignals();
    void cancelRestoresNothing();
    void typedEntries_data();
    void typedEntries();
    void typedColourEqualToTargetIsNotApplied();
    void swatchClickAppliesOnceEvenWhenEqual();
    void swatchClickWritesOnce();
    void wheelDragAppliesOnRelease();
    void discPressTakesPickedColour();
    void brightnessRing_data();
    void brightnessRing();
    void bottomColourSwitchWritesNothing();
    void customColoursStoredAndRestored();
    void customColourSlotRefusedIsNotStored();
    void sideMaximaSignal();
    void themeKeepsColoursWithNewAccent();
    void retranslateKeepsEntries();
    void aliases();
    void everyPictureOfTheFormExists();

private:
    ColorWheelTool *boundPanel(int kind = 0);
    colorInfoData storedItem(int zone, int type, bool *found = nullptr);

    // init() gives each test its own temporary folder and profile file. cleanup() deletes the
    // counter and the store before the folder, and the folder takes the file with it.
    QTemporaryDir *m_dir = nullptr;
    // The profile path in the local file-name encoding, passed to the store as a C string.
    QByteArray m_path;
    xmlInterface *m_xml = nullptr;
    SaveCounter *m_saves = nullptr;
};

void tst_ColorWheelTool::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Registered so QSignalSpy can record the list arguments of the gradient editor's signals.
    qRegisterMetaType<QList<double>>();
    qRegisterMetaType<QList<QColor>>();
    DDataManager::getInstance();
    AppPaths::initResources();
}

void tst_ColorWheelTool::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_path = QFile::encodeName(m_dir->filePath(QStringLiteral("zelvikProFile.xml")));
    m_xml = new xmlInterface;
    // The file is created before the counter starts, so its creation is never counted as a save.
    QVERIFY(m_xml->createXmlFile(m_path.constData()));
    m_saves = new SaveCounter(m_dir->path(), QStringLiteral("zelvikProFile.xml"));
    QVERIFY(m_saves->isValid());
}

void tst_ColorWheelTool::cleanup()
{
    delete m_saves;
    delete m_xml;
    delete m_dir;
    m_saves = nullptr;
    m_xml = nullptr;
    m_dir = nullptr;
}

// QVERIFY cannot be used in this function, because on failure it returns without a value and the
// function returns a pointer. QTest::qVerify records the failure under this file and line instead.
ColorWheelTool *tst_ColorWheelTool::boundPanel(int kind)
{
    // A failure is the calling test's; the panel is made either way.
    QTest::qVerify(m_xml->addProfile(m_path.constData(), "1", "Profile 1", "", "", kind), "addProfile", "",
                   __FILE__, __LINE__);
    // The caller owns the panel, and the tests hold it in a QScopedPointer.
    auto *panel = new ColorWheelTool;
    panel->setDeviceType(static_cast<deviceKind>(kind));
    panel->setProfileInfo(m_path.constData(), m_xml, 1);
    // Every maxima pair is 4, so sliders default to 3 (maximum - 1), as
    // newEffectItemGetsDefaultDirection and missingItemShowsDefaults expect.
    panel->setSpeedAndBrightnessMaxNum(4, 4);
    panel->setSideLightSpeedAndBrightnessMaxNum(4, 4);
    panel->setMouseAroundSpeedAndBrightnessMaxNum(4, 4);
    panel->setMouseScrollSpeedAndBrightnessMaxNum(4, 4);
    panel->setMouseLogoSpeedAndBrightnessMaxNum(4, 4);
    // Discards any saves made while binding, so each test counts only its own.
    m_saves->take();
    return panel;
}

colorInfoData tst_ColorWheelTool::storedItem(int zone, int type, bool *found)
{
    colorInfoData d;
    // The store's cache is cleared before each read, as everywhere the tests read back what the
    // panel wrote. found, when given, reports whether readLightItem succeeded.
    m_xml->clearCache();
    const bool ok = m_xml->readLightItem(m_path.constData(), "1", zone, type, &d);
    if (found)
        *found = ok;
    return d;
}

void tst_ColorWheelTool::constructionState()
{
    ColorWheelTool panel;
    // Before any profile or area is set, the panel expects: no area (-1), not ready, and
    // brightness 3 on a scale of 4. It also expects the gradient editor hidden with six handles,
    // Left and the top colour checked, nine swatch slots, a fixed width of 200 and three-character
    // colour entries.
    QCOMPARE(panel.ledSelMode(), -1);
    QVERIFY(!panel.isReady());
    QCOMPARE(panel.brightnessSlider()->value(), 3);
    QCOMPARE(panel.speedSlider()->maxNum(), 4);
    QCOMPARE(panel.brightnessSlider()->size(), QSize(165, 55));
    QCOMPARE(panel.colorBuildUpArea()->handleCount(), 6);
    QVERIFY(!panel.colorBuildUpArea()->isVisibleTo(&panel));
    QVERIFY(child<QPushButton>(&panel, "pushButton_Left")->isChecked());
    QVERIFY(child<QPushButton>(&panel, "pushButton_beforeColor")->isChecked());
    QCOMPARE(panel.basicColorArea()->slotCount(), 9);
    QCOMPARE(panel.minimumWidth(), 200);
    QCOMPARE(panel.maximumWidth(), 200);
    QCOMPARE(child<QLineEdit>(&panel, "lineEdit_R")->maxLength(), 3);
}

void tst_ColorWheelTool::editsBeforeFirstAreaEmitAndWriteNothing()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    // An item exists, but no area has been chosen yet, so the edits below are expected to reach
    // only the working values.
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(0, 0, 3, 3, Qt::red, Qt::black, 0)));
    m_saves->take();
    QSignalSpy changed(panel.data(), &ColorWheelTool::sigLightConfigHaveChanged);

    // The swatch at index 3 is green and the Up button gives direction 2; in loadShowsStoredItem,
    // direction 3 checks Down.
    panel->brightnessSlider()->setValue(1);
    panel->speedSlider()->setValue(2);
    QTest::mousePress(panel->basicColorArea()->presetItems().at(3), Qt::LeftButton);
    child<QPushButton>(panel.data(), "pushButton_Up")->click();
    // The checkbox click is an edit too, yet none of the five edits emits or writes.
    child<QCheckBox>(panel.data(), "checkBox_FullColorMode")->click();

    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_saves->take(), 0);
    // The controls did change the working values.
    const colorInfoData w = panel->workingValues();
    QCOMPARE(w.ledBrightness, 1);
    QCOMPARE(w.ledSpeed, 2);
    QCOMPARE(QColor(w.ledModeR, w.ledModeG, w.ledModeB), QColor(0, 255, 0));
    QCOMPARE(w.ledDirection, 2);

    // OK still saves and signals (area 0 after the profile binding).
    QSignalSpy keys(panel.data(), &ColorWheelTool::sigSendSetKeyboardColorData);
    QSignalSpy done(panel.data(), &ColorWheelTool::sigSetLightEffectSuccessful);
    panel->applySettings();
    QCOMPARE(keys.count(), 1);
    QCOMPARE(done.count(), 1);
    QVERIFY(m_saves->take() >= 1);
    const colorInfoData saved = storedItem(0, 0);
    QCOMPARE(saved.ledBrightness, 1);
    QCOMPARE(saved.ledModeG, 255);
}

void tst_ColorWheelTool::unboundPanelNeverWrites()
{
    // This panel is never given a profile. The file at m_path from init() exists, yet nothing may
    // be written to it.
    ColorWheelTool panel;
    panel.setSpeedAndBrightnessMaxNum(4, 4);
    QSignalSpy changed(&panel, &ColorWheelTool::sigLightConfigHaveChanged);
    QSignalSpy done(&panel, &ColorWheelTool::sigSetLightEffectSuccessful);
    panel.setLightArea(0, 2, 0);   // no store: defaults
    panel.setLedType(4, 0);
    QTest::mousePress(panel.basicColorArea()->presetItems().at(0), Qt::LeftButton);
    // Fills custom slot 0, which a bound panel would store (see customColoursStoredAndRestored).
    panel.basicColorArea()->addButton(0)->click();
    panel.applySettings();
    // OK still reports success and live changes are signalled, but without a store there are no
    // saves.
    QCOMPARE(done.count(), 1);
    QVERIFY(changed.count() > 0);
    QCOMPARE(m_saves->take(), 0);
}

void tst_ColorWheelTool::longProfilePathIsUsed()
{
    // A profile path of more than 255 bytes (nested folders) binds the panel
    // like any other: the setting lands in that file and nowhere else.
    const QString deep = m_dir->path() + QLatin1Char('/') + QString(100, QLatin1Char('a')) + QLatin1Char('/')
                         + QString(100, QLatin1Char('b')) + QLatin1Char('/') + QString(100, QLatin1Char('c'));
    // Three 100-character folder names under the temporary folder make a path of more than 300
    // bytes.
    QVERIFY(QDir().mkpath(deep));
    const QByteArray longPath = QFile::encodeName(deep + QStringLiteral("/zelvikProFile.xml"));
    QVERIFY(longPath.size() > 300);
    QVERIFY(m_xml->createXmlFile(longPath.constData()));
    QVERIFY(m_xml->addProfile(longPath.constData(), "1", "Profile 1", "", "", 0));
    ColorWheelTool panel;
    panel.setProfileInfo(longPath.constData(), m_xml, 1);
    panel.setSpeedAndBrightnessMaxNum(4, 4);
    m_saves->take();
    // setLedType with no area chosen, followed by OK, writes a type-2 item for area 0.
    panel.setLedType(2, 0);
    panel.applySettings();
    QVERIFY(m_xml->hasLightItem(longPath.constData(), "1", 0, 2));
    // The file at m_path, made by init(), may exist; if it does, it must not hold the item.
    QVERIFY(!QFileInfo::exists(m_dir->path() + QStringLiteral("/zelvikProFile.xml"))
            || !m_xml->hasLightItem(m_path.constData(), "1", 0, 2));
}

void tst_ColorWheelTool::newEffectItemGetsDefaultDirection_data()
{
    QTest::addColumn<int>("ledType");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("bottomColour");
    QTest::addColumn<bool>("speed");
    const QStringList none;
    // Columns: the direction stored for a new item, the direction buttons shown (in
    // visibleDirectionButtons order), and whether the bottom-colour button and the speed frame
    // show. For example, radar (4) gets direction 6 with only CW and UnCW, and aurora (7) gets 4
    // with Dispersion and Gather.
    QTest::newRow("static") << 0 << 0 << none << false << false;
    QTest::newRow("breath") << 1 << 0 << none << true << true;
    QTest::newRow("wave") << 2 << 0
                          << QStringList{"Right", "Left", "Up", "Down", "Dispersion", "Gather"} << true << true;
    QTest::newRow("radar") << 4 << 6 << QStringList{"CW", "UnCW"} << true << true;
    QTest::newRow("snack") << 5 << 6 << QStringList{"CW", "UnCW"} << true << true;
    QTest::newRow("aurora") << 7 << 4 << QStringList{"Dispersion", "Gather"} << true << true;
    QTest::newRow("ripple") << 8 << 4 << none << true << true;
    QTest::newRow("custom") << 10 << 0 << none << false << false;
    QTest::newRow("speed respond") << 12 << 2 << QStringList{"Up", "Down"} << true << false;
    QTest::newRow("auto ripple") << 14 << 4 << none << true << true;
    QTest::newRow("striation") << 15 << 6 << QStringList{"CW", "UnCW"} << true << true;
    QTest::newRow("fireworks") << 16 << 4 << none << true << true;
    QTest::newRow("musical rhythm") << 100 << 2 << none << true << false;
}

void tst_ColorWheelTool::newEffectItemGetsDefaultDirection()
{
    QFETCH(int, ledType);
    QFETCH(int, direction);
    QFETCH(QStringList, buttons);
    QFETCH(bool, bottomColour);
    QFETCH(bool, speed);

    QScopedPointer<ColorWheelTool> panel(boundPanel());
    panel->setLightArea(0, ledType, 0);   // no item yet: defaults
    QSignalSpy selected(panel.data(), &ColorWheelTool::sigSelectKeyboardLightType);
    // No item of this type exists, so choosing the effect creates it with defaults.
    panel->setLedType(ledType, 0);

    bool found = false;
    const colorInfoData stored = storedItem(0, ledType, &found);
    QVERIFY(found);
    QCOMPARE(stored.ledDirection, direction);
    // Besides direction, the defaults are brightness and speed 3 (maximum 4 - 1), a red top colour
    // and mode type 1.
    QCOMPARE(stored.ledBrightness, 3);
    QCOMPARE(stored.ledSpeed, 3);
    QCOMPARE(QColor(stored.ledModeR, stored.ledModeG, stored.ledModeB), QColor(255, 0, 0));
    QCOMPARE(stored.ledModeType, 1);
    QCOMPARE(panel->workingValues().ledDirection, direction);
    // The keyboard selection signal fires once, carrying the chosen type.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), ledType);

    // The direction frame shows exactly when the row lists buttons.
    QCOMPARE(child<QFrame>(panel.data(), "frame_Direction")->isVisibleTo(panel.data()), !buttons.isEmpty());
    if (!buttons.isEmpty())
        QCOMPARE(visibleDirectionButtons(*panel), buttons);
    QCOMPARE(child<QPushButton>(panel.data(), "pushButton_afterColor")->isVisibleTo(panel.data()), bottomColour);
    // Mode type 1 shows as the full-colour box checked, and entry R shows 255 from the red
    // default.
    QCOMPARE(child<QCheckBox>(panel.data(), "checkBox_FullColorMode")->isChecked(), true);
    QCOMPARE(child<QFrame>(panel.data(), "frame_SliderSpeed")->isVisibleTo(panel.data()), speed);
    QCOMPARE(panel->brightnessSlider()->value(), 3);
    QCOMPARE(child<QLineEdit>(panel.data(), "lineEdit_R")->text(), QStringLiteral("255"));
}

void tst_ColorWheelTool::hiddenBoxesLeaveNothingDrawn_data()
{
    QTest::addColumn<int>("ledType");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<bool>("direction");
    // The flags say whether the boxes the test pairs with them, frame_8 for speed and frame_9 for
    // direction, should be on screen. They agree with the speed and button columns of
    // newEffectItemGetsDefaultDirection_data.
    QTest::newRow("Breath") << 1 << true << false;
    QTest::newRow("Musical Rhythm") << 100 << false << false;
    QTest::newRow("Speed Respond") << 12 << false << true;
    QTest::newRow("Wave") << 2 << true << true;
}

// An effect without speed or direction hides those boxes and the frames
// around them: below the last box shown the panel is one colour down to the
// OK row.
// The frames that group the panel's controls draw no box of their own.
void tst_ColorWheelTool::groupsDrawNoBoxes()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    panel->setLightArea(0, 2, 0);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.data()));
    int frames = 0;
    for (QFrame *frame : panel->findChildren<QFrame *>()) {
        // Only objects whose class is exactly QFrame count; subclasses such as QLabel are skipped.
        if (frame->metaObject() != &QFrame::staticMetaObject)
            continue;
        ++frames;
        QVERIFY2(frame->frameWidth() == 0, qPrintable(frame->objectName()));
    }
    // More than five plain frames must be found, so the loop cannot pass by finding none.
    QVERIFY(frames > 5);
}

void tst_ColorWheelTool::hiddenBoxesLeaveNothingDrawn()
{
    QFETCH(int, ledType);
    QFETCH(bool, speed);
    QFETCH(bool, direction);
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    // A fixed size gives a fixed layout to measure between frame_6 and frame_5.
    panel->resize(200, 854);
    // Wave is chosen first and then the row's effect, so boxes that wave shows must vanish when
    // the row's effect has none.
    panel->setLightArea(0, 2, 0);
    panel->setLedType(ledType, 0);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.data()));

    // Between the brightness box and the OK row every row outside the boxes
    // shown is the panel's background.
    QWidget *boxes[] = {child<QFrame>(panel.data(), "frame_8"), child<QFrame>(panel.data(), "frame_9")};
    // The rows checked lie strictly between the bottom of frame_6 and the top of frame_5.
    const int top = child<QFrame>(panel.data(), "frame_6")->geometry().bottom() + 1;
    const int bottom = child<QFrame>(panel.data(), "frame_5")->geometry().top() - 1;
    QVERIFY(bottom >= top);
    const QImage shot = panel->grab().toImage();
    // The background is taken from the first checked row at x 0.
    const QRgb background = shot.pixel(0, top);
    for (int y = top; y <= bottom; ++y) {
        bool inBox = false;
        const bool wanted[] = {speed, direction};
        // A row is skipped only when it lies inside a box the row's effect should show. Rows of
        // hidden boxes are checked like any other, so anything they leave drawn fails the test.
        for (int b = 0; b < 2; ++b)
            inBox = inBox || (wanted[b] && y >= boxes[b]->geometry().top() && y <= boxes[b]->geometry().bottom());
        if (inBox)
            continue;
        // Every pixel of each remaining row must equal that background.
        for (int x = 0; x < shot.width(); ++x)
            QVERIFY2(shot.pixel(x, y) == background, qPrintable(QStringLiteral("a line at (%1, %2)").arg(x).arg(y)));
    }
}

void tst_ColorWheelTool::missingItemShowsDefaults()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QSignalSpy selected(panel.data(), &ColorWheelTool::sigSelectKeyboardLightType);
    // No item of type 4 exists, and the selection signal reports 2 rather than 4.
    panel->setLightArea(0, 4, 0);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 2);
    QVERIFY(!child<QFrame>(panel.data(), "frame_Direction")->isVisibleTo(panel.data()));
    // Showing defaults creates no item and writes nothing.
    QCOMPARE(m_saves->take(), 0);
    bool found = true;
    storedItem(0, 4, &found);
    QVERIFY(!found);
    const colorInfoData record = panel->getLightConfig();
    QCOMPARE(record.ledBrightness, 3);
    QCOMPARE(record.ledModeR, 255);
    QCOMPARE(record.ledModeType, 1);
    QCOMPARE(panel->brightnessSlider()->value(), 3);   // maximum - 1
    // Live edits of an effect without an item are signalled but not written.
    QSignalSpy changed(panel.data(), &ColorWheelTool::sigLightConfigHaveChanged);
    panel->brightnessSlider()->setValue(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_saves->take(), 0);
}

void tst_ColorWheelTool::profileWithoutLightElements()
{
    // A profile element that has none of the light containers.
    QFile f(QString::fromLocal8Bit(m_path));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\"><config index=\"1\" name=\"P\"/></Parameters>\n");
    f.close();
    // The file was rewritten outside the store, so the store's cache is cleared before the panel
    // reads it.
    m_xml->clearCache();

    ColorWheelTool panel;
    panel.setProfileInfo(m_path.constData(), m_xml, 1);
    panel.setSpeedAndBrightnessMaxNum(4, 4);
    QSignalSpy selected(&panel, &ColorWheelTool::sigSelectKeyboardLightType);
    panel.setLightArea(0, 2, 0);
    panel.setLedType(7, 0);
    QCOMPARE(selected.last().at(0).toInt(), 2);   // nothing could be created, so defaults
    // The edits after the failed creation must not add light elements either; afterwards the file
    // holds neither "light" nor "item".
    panel.brightnessSlider()->setValue(0);
    QTest::mousePress(panel.basicColorArea()->presetItems().at(2), Qt::LeftButton);
    QFile r(f.fileName());
    QVERIFY(r.open(QIODevice::ReadOnly));
    const QByteArray after = r.readAll();
    QVERIFY(!after.contains("light"));
    QVERIFY(!after.contains("item"));
}

void tst_ColorWheelTool::loadShowsStoredItem()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    // Top (10, 20, 30), bottom (40, 50, 60), brightness 1, speed 2, direction 3 and mode type 0
    // all differ from the defaults, so each control shows that the item was loaded.
    const colorInfoData item = lightItem(0, 2, 1, 2, QColor(10, 20, 30), QColor(40, 50, 60), 3, 0);
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", item));
    m_saves->take();
    QSignalSpy changed(panel.data(), &ColorWheelTool::sigLightConfigHaveChanged);
    QSignalSpy onOff(panel.data(), &ColorWheelTool::sigLightOpenOrCloseType);
    // The third argument, 1, comes back through the on/off signal.
    panel->setLightArea(0, 2, 1);

    QCOMPARE(panel->brightnessSlider()->value(), 1);
    QCOMPARE(panel->speedSlider()->value(), 2);
    // Direction 3 checks Down, and mode type 0 leaves the full-colour box unchecked.
    QVERIFY(child<QPushButton>(panel.data(), "pushButton_Down")->isChecked());
    QCOMPARE(child<QLineEdit>(panel.data(), "lineEdit_G")->text(), QStringLiteral("20"));
    QVERIFY(!child<QCheckBox>(panel.data(), "checkBox_FullColorMode")->isChecked());
    QCOMPARE(onOff.count(), 1);
    QCOMPARE(onOff.at(0).at(0).toInt(), 1);
    QVERIFY(!changed.isEmpty());
    // The last signal and the file carry the loaded setting; the file was written at most once.
    QVERIFY(m_saves->take() <= 1);
    colorInfoData expected = item;
    QVERIFY(sameLight(storedItem(0, 2), expected));
    QVERIFY(sameLight(panel->getLightConfig(), expected));
}

void tst_ColorWheelTool::sideLightEffects_data()
{
    QTest::addColumn<int>("ledType");
    QTest::addColumn<bool>("bottomAndSpeed");
    QTest::newRow("static") << 0 << false;
    QTest::newRow("breath") << 1 << true;
    QTest::newRow("wave") << 2 << true;
    QTest::newRow("collision") << 3 << true;
    QTest::newRow("neon") << 4 << true;
}

void tst_ColorWheelTool::sideLightEffects()
{
    QFETCH(int, ledType);
    QFETCH(bool, bottomAndSpeed);
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    // Marks the side light as selected; sideLightNotSelectedIsNotLive covers the unselected case.
    panel->setSideLightSelected(1);
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(1, ledType, 2, 2, Qt::blue, Qt::black, 0)));
    QSignalSpy side(panel.data(), &ColorWheelTool::sigSelectSideLightType);
    // Area 1 reports through the side-light signal, never shows the direction frame, and only
    // static (0) hides the bottom colour and the speed frame.
    panel->setLightArea(1, ledType, 0);
    QCOMPARE(side.count(), 1);
    QCOMPARE(side.at(0).at(0).toInt(), ledType);
    QVERIFY(!child<QFrame>(panel.data(), "frame_Direction")->isVisibleTo(panel.data()));
    QCOMPARE(child<QPushButton>(panel.data(), "pushButton_afterColor")->isVisibleTo(panel.data()), bottomAndSpeed);
    QCOMPARE(child<QFrame>(panel.data(), "frame_SliderSpeed")->isVisibleTo(panel.data()), bottomAndSpeed);
    QVERIFY(child<QFrame>(panel.data(), "frame_Color")->isVisibleTo(panel.data()));
}

void tst_ColorWheelTool::mouseZones_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("ledType");
    QTest::addColumn<bool>("bottomColour");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<bool>("colour");
    // Zones 0, 1 and 2 report through the ring, scroll and logo signals. Some types hide the
    // colour frames entirely (ring 7, scroll 3, logo 3), only some show the bottom colour or
    // speed, and brightness shows in every row.
    QTest::newRow("ring 0") << 0 << 0 << false << false << true;
    QTest::newRow("ring 7") << 0 << 7 << false << false << false;
    QTest::newRow("ring 8") << 0 << 8 << true << false << true;
    QTest::newRow("ring 3") << 0 << 3 << true << true << true;
    QTest::newRow("scroll 0") << 1 << 0 << false << false << true;
    QTest::newRow("scroll 3") << 1 << 3 << false << false << false;
    QTest::newRow("scroll 1") << 1 << 1 << true << true << true;
    QTest::newRow("logo 3") << 2 << 3 << false << false << false;
    QTest::newRow("logo 2") << 2 << 2 << true << true << true;
}

void tst_ColorWheelTool::mouseZones()
{
    QFETCH(int, zone);
    QFETCH(int, ledType);
    QFETCH(bool, bottomColour);
    QFETCH(bool, speed);
    QFETCH(bool, colour);
    // Kind 1 goes both to addProfile and to setDeviceType.
    QScopedPointer<ColorWheelTool> panel(boundPanel(1));
    // Stored with direction 5, which no mouse control may change.
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(zone, ledType, 2, 1, Qt::green, Qt::black, 5)));
    QSignalSpy ring(panel.data(), &ColorWheelTool::sigSelectightTypeMouseAround);
    QSignalSpy scroll(panel.data(), &ColorWheelTool::sigSelectightTypeMouseScroll);
    QSignalSpy logo(panel.data(), &ColorWheelTool::sigSelectightTypeMouseLogo);
    QSignalSpy keys(panel.data(), &ColorWheelTool::sigSelectKeyboardLightType);
    panel->setLightArea(zone, ledType, 0);

    // Exactly one signal fires, the zone's own mouse signal, and the keyboard signal never does.
    QSignalSpy *expected = zone == 0 ? &ring : zone == 1 ? &scroll : &logo;
    QCOMPARE(expected->count(), 1);
    QCOMPARE(expected->at(0).at(0).toInt(), ledType);
    QCOMPARE(ring.count() + scroll.count() + logo.count(), 1);
    QCOMPARE(keys.count(), 0);
    QVERIFY(!child<QFrame>(panel.data(), "frame_Direction")->isVisibleTo(panel.data()));
    QCOMPARE(child<QPushButton>(panel.data(), "pushButton_afterColor")->isVisibleTo(panel.data()), bottomColour);
    // The full-colour box shows and hides together with the bottom-colour button.
    QCOMPARE(child<QCheckBox>(panel.data(), "checkBox_FullColorMode")->isVisibleTo(panel.data()), bottomColour);
    QCOMPARE(child<QFrame>(panel.data(), "frame_SliderSpeed")->isVisibleTo(panel.data()), speed);
    for (const char *f : {"frame_Color", "frame", "frame_2", "frame_4"})
        QCOMPARE(child<QFrame>(panel.data(), f)->isVisibleTo(panel.data()), colour);
    QVERIFY(child<QFrame>(panel.data(), "frame_SliderBrightness")->isVisibleTo(panel.data()));
    // The mouse keeps its stored direction: no direction control touches it.
    QCOMPARE(panel->workingValues().ledDirection, 5);

    QSignalSpy mouseOk(panel.data(), &ColorWheelTool::sigSendSetMouseColorData);
    // OK sends the mouse data with the zone as first argument and records the type as the zone's
    // used index.
    panel->applySettings();
    QCOMPARE(mouseOk.count(), 1);
    QCOMPARE(mouseOk.at(0).at(0).toInt(), zone);
    m_xml->clearCache();
    QCOMPARE(m_xml->readLightUsingIndex(m_path.constData(), "1", zone), ledType);
}

void tst_ColorWheelTool::areaWithoutMaxima()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QSignalSpy any(panel.data(), &ColorWheelTool::sigSelectKeyboardLightType);
    QSignalSpy side(panel.data(), &ColorWheelTool::sigSelectSideLightType);
    // Area 2 on a kind-0 panel: the area and type are recorded, but the panel stays not ready,
    // signals nothing and writes nothing.
    panel->setLightArea(2, 5, 1);
    QCOMPARE(panel->ledSelMode(), 2);
    QCOMPARE(panel->ledType(), 5);
    QVERIFY(!panel->isReady());
    QCOMPARE(any.count() + side.count(), 0);
    QCOMPARE(m_saves->take(), 0);
}

void tst_ColorWheelTool::zeroMaxima()
{
    // The profile is added directly instead of through boundPanel, so no maxima are ever set.
    QVERIFY(m_xml->addProfile(m_path.constData(), "1", "Profile 1", "", "", 0));
    ColorWheelTool panel;
    panel.setProfileInfo(m_path.constData(), m_xml, 1);
    // The device has not reported its lists yet: all maxima are 0.
    panel.setLightArea(0, 2, 0);
    QCOMPARE(panel.brightnessSlider()->maxNum(), 0);
    QCOMPARE(panel.brightnessSlider()->value(), 0);
    QCOMPARE(panel.speedSlider()->value(), 0);
    // The stored default brightness is still 3 even though the slider's maximum is 0.
    panel.setLedType(1, 0);
    QCOMPARE(storedItem(0, 1).ledBrightness, 3);
}

void tst_ColorWheelTool::sideLightNotSelectedIsNotLive()
{
    // boundPanel never selects the side light, so edits to area 1 wait until OK.
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(1, 1, 2, 2, Qt::blue, Qt::black, 0)));
    panel->setLightArea(1, 1, 0);
    m_saves->take();
    QSignalSpy changed(panel.data(), &ColorWheelTool::sigLightConfigHaveChanged);
    panel->brightnessSlider()->setValue(0);
    QTest::mousePress(panel->basicColorArea()->presetItems().at(4), Qt::LeftButton);
    // Neither the brightness change nor the cyan swatch (index 4) is signalled or written.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_saves->take(), 0);

    QSignalSpy side(panel.data(), &ColorWheelTool::sigSendSetSideColorData);
    // OK then sends the side data and saves both edits.
    panel->applySettings();
    QCOMPARE(side.count(), 1);
    const colorInfoData saved = storedItem(1, 1);
    QCOMPARE(saved.ledBrightness, 0);
    QCOMPARE(QColor(saved.ledModeR, saved.ledModeG, saved.ledModeB), QColor(0, 255, 255));
}

void tst_ColorWheelTool::okSavesAndSignals_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("keysSignal");
    // Columns: the area passed to setLightArea (-1 for none) and whether OK sends keyboard data.
    // Areas 1 and -1 both expect side data.
    QTest::newRow("keys") << 0 << true;
    QTest::newRow("side light") << 1 << false;
    QTest::newRow("no area") << -1 << false;
}

void tst_ColorWheelTool::okSavesAndSignals()
{
    QFETCH(int, area);
    QFETCH(bool, keysSignal);
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    panel->setSideLightSelected(1);
    if (area >= 0)
        panel->setLightArea(area, 3, 0);
    else
        panel->setLightArea(-1, 3, 0);   // no maxima pair: only the fields change

    QStringList order;
    // Records the order in which OK's signals arrive. A failing QVERIFY inside the lambda returns
    // only from the lambda, but the failure is still recorded for the test.
    connect(panel.data(), &ColorWheelTool::sigSendSetKeyboardColorData, [&] {
        order << QStringLiteral("keys");
        // The item is in the profile when the device page is asked to send it.
        if (area >= 0)
            QVERIFY(m_xml->hasLightItem(m_path.constData(), "1", area, 3));
    });
    connect(panel.data(), &ColorWheelTool::sigSendSetSideColorData, [&] { order << QStringLiteral("side"); });
    connect(panel.data(), &ColorWheelTool::sigSetLightEffectSuccessful, [&] { order << QStringLiteral("done"); });
    panel->applySettings();
    // The send comes first and the success signal last.
    QCOMPARE(order, (QStringList{keysSignal ? QStringLiteral("keys") : QStringLiteral("side"),
                                 QStringLiteral("done")}));
    if (area >= 0) {
        bool found = false;
        storedItem(area, 3, &found);
        QVERIFY(found);
        // Type 3 is recorded as the area's used index.
        QCOMPARE(m_xml->readLightUsingIndex(m_path.constData(), "1", area), 3);
    }
}

void tst_ColorWheelTool::cancelRestoresNothing()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(0, 1, 2, 2, Qt::blue, Qt::black, 0)));
    panel->setLightArea(0, 1, 0);
    // Brightness 4 is set live before Cancel.
    panel->brightnessSlider()->setValue(4);
    m_saves->take();
    QSignalSpy cancel(panel.data(), &ColorWheelTool::sigLightCancelSettings);
    // Cancel reports area 0, writes nothing and restores nothing, so the slider and the stored
    // item both keep 4.
    panel->findChild<QPushButton *>(QStringLiteral("pushButton_Cancel"))->click();
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(cancel.at(0).at(0).toInt(), 0);
    QCOMPARE(m_saves->take(), 0);
    QCOMPARE(panel->brightnessSlider()->value(), 4);
    QCOMPARE(storedItem(0, 1).ledBrightness, 4);   // the live change stays
}

void tst_ColorWheelTool::typedEntries_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("red");
    // Columns: the text put in entry R, the keys typed, the text expected afterwards, and the red
    // value expected in the working values and the file. For example, "30" plus "0" would make
    // 300, above 255, so the entry reverts to "30". "25" plus "5" gives 255, which is accepted,
    // and "x" in an empty entry shows "0".
    QTest::newRow("300 reverts to 30") << "30" << "0" << "30" << 30;
    QTest::newRow("empty entry starts from 0") << "" << "7" << "7" << 7;
    QTest::newRow("negative reverts") << "4" << "-" << "4" << 4;
    QTest::newRow("not a number counts 0") << "" << "x" << "0" << 0;
    QTest::newRow("255 accepted") << "25" << "5" << "255" << 255;
    QTest::newRow("256 reverts") << "25" << "6" << "25" << 25;
}

void tst_ColorWheelTool::typedEntries()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, red);
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(0, 1, 2, 2, QColor(1, 2, 3), Qt::black, 0)));
    panel->setLightArea(0, 1, 0);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.data()));

    QLineEdit *entry = child<QLineEdit>(panel.data(), "lineEdit_R");
    // setText alone already counts as an edit (see typedColourEqualToTargetIsNotApplied), so after
    // a revert the starting value is what stays stored.
    entry->setText(start);
    if (start == QLatin1String("4"))
        entry->setCursorPosition(0);   // type the sign in front of the number
    // The click moves the cursor to where it lands, so for the sign row the cursor is put back in
    // front of the number afterwards.
    QTest::mouseClick(entry, Qt::LeftButton);
    if (start == QLatin1String("4"))
        entry->setCursorPosition(0);
    QTest::keyClicks(entry, typed);
    QCOMPARE(entry->text(), shown);
    // In every row, the text shown, the working red and the stored red agree.
    QCOMPARE(panel->workingValues().ledModeR, red);
    QCOMPARE(storedItem(0, 1).ledModeR, red);
}

void tst_ColorWheelTool::typedColourEqualToTargetIsNotApplied()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    // Stored red is 30; setting the entry to 3 and back to 30 gives two changes.
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(0, 1, 2, 2, QColor(30, 2, 3), Qt::black, 0)));
    panel->setLightArea(0, 1, 0);
    QLineEdit *entry = child<QLineEdit>(panel.data(), "lineEdit_R");
    QSignalSpy changed(panel.data(), &ColorWheelTool::sigLightConfigHaveChanged);
    entry->setText(QStringLiteral("3"));
    QCOMPARE(changed.count(), 1);
    entry->setText(QStringLiteral("30"));
    QCOMPARE(changed.count(), 2);
    m_saves->take();
    // A typed value that gives the colour the target already has changes nothing.
    panel->onRedValueChangedSlot(30);
    panel->onBlueValueChangedSlot(3);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(m_saves->take(), 0);
}

void tst_ColorWheelTool::swatchClickAppliesOnceEvenWhenEqual()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(0, 1, 2, 2, QColor(255, 0, 0), Qt::black, 0)));
    panel->setLightArea(0, 1, 0);
    QSignalSpy changed(panel.data(), &ColorWheelTool::sigLightConfigHaveChanged);
    QTest::mousePress(panel->basicColorArea()->presetItems().at(0), Qt::LeftButton);   // red, as stored
    QCOMPARE(changed.count(), 1);
    // A swatch is applied once even when its colour is unchanged, and the change signal carries
    // (0, 0).
    QCOMPARE(changed.at(0), (QList<QVariant>{0, 0}));
}

void tst_ColorWheelTool::swatchClickWritesOnce()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(0, 1, 2, 2, QColor(255, 0, 0), Qt::black, 0)));
    panel->setLightArea(0, 1, 0);
    m_saves->take();
    QSignalSpy changed(panel.data(), &ColorWheelTool::sigLightConfigHaveChanged);
    // Takes a snapshot of getLightConfig at each change signal.
    QList<colorInfoData> seen;
    connect(panel.data(), &ColorWheelTool::sigLightConfigHaveChanged,
            [&] { seen << panel->getLightConfig(); });
    // White differs from red in two channels: several live changes, one save.
    QTest::mousePress(panel->basicColorArea()->presetItems().at(8), Qt::LeftButton);
    QVERIFY(changed.count() >= 2);
    QCOMPARE(m_saves->take(), 1);
    const colorInfoData stored = storedItem(0, 1);
    // The single save holds what the last change signal reported.
    QVERIFY(sameLight(stored, seen.last()));
    QCOMPARE(QColor(stored.ledModeR, stored.ledModeG, stored.ledModeB), QColor(255, 255, 255));
}

void tst_ColorWheelTool::wheelDragAppliesOnRelease()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    // The starting colour has value 200 (its largest channel), which is the bound the final check
    // compares against.
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(0, 1, 2, 2, QColor(200, 100, 50), Qt::black, 0)));
    panel->setLightArea(0, 1, 0);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.data()));
    QCoreApplication::processEvents();
    m_saves->take();
    QSignalSpy changed(panel.data(), &ColorWheelTool::sigLightConfigHaveChanged);

    SVColorArea *wheel = panel->colorWheel();
    QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(79, 150));   // ring, value 50
    // Moves left while the button is held; each repaint lets the wheel redraw as it would during a
    // real drag.
    for (int x : {60, 40, 20}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 150), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wheel, &move);
        wheel->repaint();
    }
    // During the drag the working colour follows the wheel, but nothing is signalled or saved.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_saves->take(), 0);
    const colorInfoData during = panel->workingValues();
    QVERIFY(QColor(during.ledModeR, during.ledModeG, during.ledModeB) != QColor(200, 100, 50));

    QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(20, 150));
    // The release applies once: one change carrying (0, 0), one save, and the stored colour equals
    // the last colour seen during the drag.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), (QList<QVariant>{0, 0}));
    QCOMPARE(m_saves->take(), 1);
    const colorInfoData stored = storedItem(0, 1);
    QCOMPARE(QColor(stored.ledModeR, stored.ledModeG, stored.ledModeB),
             QColor(during.ledModeR, during.ledModeG, during.ledModeB));
    // The ring darkened the colour: same hue, lower value.
    QVERIFY(QColor(stored.ledModeR, stored.ledModeG, stored.ledModeB).value() < 200);
}

void tst_ColorWheelTool::discPressTakesPickedColour()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(0, 1, 2, 2, QColor(1, 2, 3), Qt::black, 0)));
    panel->setLightArea(0, 1, 0);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.data()));
    SVColorArea *wheel = panel->colorWheel();
    const QPoint at(100, 60);
    // The cursor is first placed over the press point; where the platform refuses, the test is
    // skipped rather than failed.
    QCursor::setPos(wheel->mapToGlobal(at));
    if (QCursor::pos() != wheel->mapToGlobal(at))
        SKIP_FOR_ENVIRONMENT("the platform does not let the test place the cursor");
    QSignalSpy rgb(wheel, &SVColorArea::sigGetRGB);
    QSignalSpy changed(panel.data(), &ColorWheelTool::sigLightConfigHaveChanged);
    QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, at);
    // The press alone makes the wheel report one picked colour but applies nothing. The release
    // applies it, and both the file and the edit colour take it.
    QCOMPARE(rgb.count(), 1);
    const QColor picked(rgb.at(0).at(0).toInt(), rgb.at(0).at(1).toInt(), rgb.at(0).at(2).toInt());
    QCOMPARE(changed.count(), 0);
    QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(changed.count(), 1);
    const colorInfoData stored = storedItem(0, 1);
    QCOMPARE(QColor(stored.ledModeR, stored.ledModeG, stored.ledModeB), picked);
    QCOMPARE(panel->editColor(), picked);
}

void tst_ColorWheelTool::brightnessRing_data()
{
    QTest::addColumn<int>("ring");
    QTest::addColumn<QColor>("edit");
    QTest::addColumn<QColor>("result");
    // Rows: ring step, edit colour and expected working colour. The value becomes 255 × (100 −
    // ring) / 100 rounded down, whatever the edit colour's own value, and hue and saturation are
    // kept. So 50 gives 127 for both red and grey 200, 1 gives 252, and 0 leaves the colour
    // unchanged.
    QTest::newRow("100 gives black") << 100 << QColor(255, 0, 0) << QColor(0, 0, 0);
    QTest::newRow("50 halves the value") << 50 << QColor(255, 0, 0) << QColor(127, 0, 0);
    QTest::newRow("1") << 1 << QColor(0, 0, 255) << QColor(0, 0, 252);
    QTest::newRow("grey stays grey") << 50 << QColor(200, 200, 200) << QColor(127, 127, 127);
    QTest::newRow("0 leaves it") << 0 << QColor(12, 34, 56) << QColor(12, 34, 56);
}

void tst_ColorWheelTool::brightnessRing()
{
    QFETCH(int, ring);
    QFETCH(QColor, edit);
    QFETCH(QColor, result);
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1",
                        lightItem(0, 1, 2, 2, edit, Qt::black, 0)));
    panel->setLightArea(0, 1, 0);
    QCOMPARE(panel->editColor(), edit);
    panel->onSVColorAreaMouseIsPress(true);   // as during a drag
    // The second argument is -3.6 per step, so ring 50 passes -180 and ring 100 passes -360.
    panel->onMoveingStatus(ring, int(-3.6 * ring));
    const colorInfoData w = panel->workingValues();
    QCOMPARE(QColor(w.ledModeR, w.ledModeG, w.ledModeB), result);
    QCOMPARE(panel->editColor(), edit);   // each ring position starts from the edit colour
    panel->onSVColorAreaMouseIsPress(false);
}

void tst_ColorWheelTool::bottomColourSwitchWritesNothing()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(0, 1, 2, 2, QColor(1, 2, 3), QColor(4, 5, 6), 0)));
    panel->setLightArea(0, 1, 0);
    m_saves->take();
    QSignalSpy changed(panel.data(), &ColorWheelTool::sigLightConfigHaveChanged);
    // Switching to the bottom colour shows its channels in the entries (B 6) but is not an edit.
    child<QPushButton>(panel.data(), "pushButton_afterColor")->click();
    QVERIFY(panel->isEditingBottomColor());
    QCOMPARE(child<QLineEdit>(panel.data(), "lineEdit_B")->text(), QStringLiteral("6"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_saves->take(), 0);

    // Now a swatch sets the bottom colour only.
    QTest::mousePress(panel->basicColorArea()->presetItems().at(5), Qt::LeftButton);
    const colorInfoData stored = storedItem(0, 1);
    // Blue (swatch 5) goes to the bottom colour only. The top colour stays (1, 2, 3), and the
    // button's sheet shows the new colour.
    QCOMPARE(QColor(stored.ledBgR, stored.ledBgG, stored.ledBgB), QColor(0, 0, 255));
    QCOMPARE(QColor(stored.ledModeR, stored.ledModeG, stored.ledModeB), QColor(1, 2, 3));
    QVERIFY(child<QPushButton>(panel.data(), "pushButton_afterColor")->styleSheet()
                .contains(QStringLiteral("rgb(0, 0, 255)")));

    // Back on the top colour, the entries show its channels again.
    child<QPushButton>(panel.data(), "pushButton_beforeColor")->click();
    QCOMPARE(child<QLineEdit>(panel.data(), "lineEdit_R")->text(), QStringLiteral("1"));

    // Picking another effect goes back to the top colour, button included,
    // also when the effect cannot be stored.
    child<QPushButton>(panel.data(), "pushButton_afterColor")->click();
    // On an unbound panel the effect change cannot be stored, yet it still switches back to the
    // top colour and checks that button.
    ColorWheelTool unbound;
    unbound.findChild<QPushButton *>(QStringLiteral("pushButton_afterColor"))->click();
    QVERIFY(unbound.isEditingBottomColor());
    unbound.setLedType(3, 0);
    QVERIFY(!unbound.isEditingBottomColor());
    QVERIFY(unbound.findChild<QPushButton *>(QStringLiteral("pushButton_beforeColor"))->isChecked());
}

void tst_ColorWheelTool::customColoursStoredAndRestored()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(0, 1, 2, 2, QColor(11, 22, 33), Qt::black, 0)));
    panel->setLightArea(0, 1, 0);
    BasicColorArea *row = panel->basicColorArea();
    // Two slots are filled, 4 then 1, and each takes the current top colour (11, 22, 33).
    row->addButton(4)->click();
    row->addButton(1)->click();
    QCOMPARE(row->customItems().size(), 2);

    QList<customColorInfo> stored;
    m_xml->clearCache();
    m_xml->readCustomColors(m_path.constData(), "1", &stored);
    QCOMPARE(stored.size(), 2);
    // Stored in the order they were added, with action status 1 and transparency 128.
    QCOMPARE(stored.at(0).index, 4);
    QCOMPARE(stored.at(0).actionStatus, 1);
    QCOMPARE(stored.at(0).transparentNum, 128);
    QCOMPARE(QColor(stored.at(0).colorR, stored.at(0).colorG, stored.at(0).colorB), QColor(11, 22, 33));

    // Cleared from the row only; binding the profile again brings them back.
    panel->clearCustomColors();
    QVERIFY(row->customItems().isEmpty());
    // Binding the profile again reloads the custom swatches from the file.
    panel->setProfileInfo(m_path.constData(), m_xml, 1);
    QCOMPARE(row->customItems().size(), 2);
    QVERIFY(row->customItem(4));
    QVERIFY(row->customItem(1));

    // Deleting through the row removes the stored colour too.
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.data()));
    // A right-press on a custom swatch opens the delete popup. Its button removes slot 4 from the
    // file and leaves slot 1.
    QTest::mousePress(row->customItem(4), Qt::RightButton);
    row->deletePopup()->findChild<deleteBasicColorItemTool *>()->button()->click();
    stored.clear();
    m_xml->clearCache();
    m_xml->readCustomColors(m_path.constData(), "1", &stored);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.at(0).index, 1);
}

void tst_ColorWheelTool::customColourSlotRefusedIsNotStored()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    // Slot 3 is stored once. The repeat is refused because the slot is filled, and 12 lies beyond
    // the nine slots counted in constructionState.
    panel->onAddColor(3);
    panel->onAddColor(3);    // filled
    panel->onAddColor(12);   // no such slot
    QList<customColorInfo> stored;
    m_xml->clearCache();
    m_xml->readCustomColors(m_path.constData(), "1", &stored);
    QCOMPARE(stored.size(), 1);
}

void tst_ColorWheelTool::sideMaximaSignal()
{
    ColorWheelTool panel;
    // Both pairs come in one signal; the first two arguments stay 0 on a panel never given
    // keyboard maxima, so (5, 6) follows two zeros.
    QSignalSpy spy(&panel, &ColorWheelTool::sigSendKeyboardAndSideLightSpeedAndBrightness);
    panel.setSideLightSpeedAndBrightnessMaxNum(5, 6);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{0, 0, 5, 6}));
}

void tst_ColorWheelTool::themeKeepsColoursWithNewAccent()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(0, 1, 2, 2, QColor(1, 2, 3), QColor(4, 5, 6), 0)));
    panel->setLightArea(0, 1, 0);
    // The theme is a setting of the shared singleton, so the test sets it back to 0 at the end for
    // the tests that follow.
    DDataManager::getInstance()->setTheme(1);
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    panel->applyThemeStyle();
    const QString top = child<QPushButton>(panel.data(), "pushButton_beforeColor")->styleSheet();
    const QString bottom = child<QPushButton>(panel.data(), "pushButton_afterColor")->styleSheet();
    QVERIFY(top.contains(QStringLiteral("rgb(1, 2, 3)")));
    QVERIFY(bottom.contains(QStringLiteral("rgb(4, 5, 6)")));
    // The checked border takes the theme's checked-text colour, while the fills keep the item's
    // colours.
    QVERIFY(top.contains(QStringLiteral("checked{border:2px solid rgb(%1)").arg(theme.TextCheckedColor)));
    QVERIFY(panel->styleSheet().contains(theme.DeviceRightBgColor));
    QVERIFY(panel->brightnessSlider()->slider()->styleSheet().contains(theme.DeviceColorToolSliderTopColor));
    QVERIFY(!panel->colorBuildUpArea()->isVisibleTo(panel.data()));
    // The entries really take the theme (not only the panel's sheet text).
    QStringList bg = theme.DeviceRightBgColor.split(QLatin1Char(','));
    // DeviceRightBgColor is an "r,g,b" string, and the entry's pixel near its bottom middle must
    // be exactly that colour.
    const QColor expected(bg.value(0).toInt(), bg.value(1).toInt(), bg.value(2).toInt());
    const QImage entry = child<QLineEdit>(panel.data(), "lineEdit_G")->grab().toImage();
    QCOMPARE(entry.pixelColor(entry.width() / 2, entry.height() - 3), expected);
    DDataManager::getInstance()->setTheme(0);
}

void tst_ColorWheelTool::retranslateKeepsEntries()
{
    QScopedPointer<ColorWheelTool> panel(boundPanel());
    QVERIFY(m_xml->addLightItem(m_path.constData(), "1", lightItem(0, 1, 2, 2, QColor(7, 8, 9), Qt::black, 0)));
    panel->setLightArea(0, 1, 0);
    // After retranslate, the entries keep the loaded colour (R 7) and the texts are the English
    // ones.
    panel->retranslate();
    QCOMPARE(child<QLineEdit>(panel.data(), "lineEdit_R")->text(), QStringLiteral("7"));
    QCOMPARE(panel->brightnessSlider()->title(), QStringLiteral("Brightness"));
    QCOMPARE(panel->speedSlider()->highText(), QStringLiteral("Fast"));
    QCOMPARE(child<QPushButton>(panel.data(), "pushButton_OK")->text(), QStringLiteral("OK"));
}

void tst_ColorWheelTool::aliases()
{
    ColorWheelTool panel;
    // Of the fourteen values, the second reads back as ledType 2, the last as ledUpdate 14, and
    // the thirteenth reaches the working values as ledOpenOrClose 1.
    panel.setCurrentColorData(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 14);
    colorInfoData d = panel.getColorInfoData();
    QCOMPARE(d.ledType, 2);
    QCOMPARE(d.ledUpdate, 14);
    QCOMPARE(panel.workingValues().ledOpenOrClose, 1);
    d.ledBrightness = 42;
    // setColorInfoData replaces the record that getLightConfig returns without touching the
    // controls.
    panel.setColorInfoData(d);
    QCOMPARE(panel.getLightConfig().ledBrightness, 42);
    QCOMPARE(panel.workingValues().ledBrightness, 0);   // the controls stay as they are
}

void tst_ColorWheelTool::everyPictureOfTheFormExists()
{
    ColorWheelTool panel;
    // Area type 1 is set so that the swatch row's sheet for that type is collected too.
    panel.basicColorArea()->setAreaType(1);
    QStringList sheets;
    sheets << panel.styleSheet() << panel.basicColorArea()->styleSheet();
    for (QWidget *w : panel.findChildren<QWidget *>())
        sheets << w->styleSheet();
    // A standalone delete tool adds the style sheet of its button.
    deleteBasicColorItemTool tool;
    sheets << tool.button()->styleSheet();

    // Captures what lies inside each url(...); duplicates collapse in the set.
    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    QSet<QString> pictures;
    for (const QString &sheet : qAsConst(sheets)) {
        auto it = url.globalMatch(sheet);
        while (it.hasNext())
            pictures << it.next().captured(1);
    }
    // At least 24 distinct pictures must be found, and each must load as a non-null QImage.
    QVERIFY(pictures.size() >= 24);
    for (const QString &picture : qAsConst(pictures)) {
        QImage image(picture);
        QVERIFY2(!image.isNull(), qPrintable(picture));
    }
}

TEST_MAIN_TELLING_SKIPS(tst_ColorWheelTool)
#include "tst_colorWheelTool.moc"

// What a bound key is said to do, as its chip in the custom-event list and
// its key tip show it: every kind of binding, with a long program path (cut
// in the middle, the program's name kept) and a long macro name (cut, the
// play mode kept), read from real profile and macro files.

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventWidget.h"
#include "ui/mainwidget/devicePage/keyFunction/keyBindingText.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardKeyTool.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kLongPath = QStringLiteral("/opt/very-long-vendor-folder/applications/graphics/bin/gimp-2.10");
const QString kLongMacro = QStringLiteral("Hello ABX and a long tail of words nobody reads");
const QChar kEllipsis(0x2026);

} // namespace

class tst_keyBindingText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void chipAndTip_data();
    void chipAndTip();
    void elidePathKeepsTheProgramName_data();
    void elidePathKeepsTheProgramName();

private:
    QTemporaryDir m_dir;
    QByteArray m_profile;
    QByteArray m_macros;
    xmlInterface m_xml;
    const QMap<int, QString> m_names{{4, QStringLiteral("A")}, {5, QStringLiteral("B")}};
};

void tst_keyBindingText::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_profile = QFile::encodeName(m_dir.filePath(QStringLiteral("zelvikProFile.xml")));
    m_macros = QFile::encodeName(m_dir.filePath(QStringLiteral("zelvikMacro.xml")));
    QVERIFY(m_xml.createXmlFile(m_profile.constData()));
    QVERIFY(m_xml.addProfile(m_profile.constData(), "1", "Profile1", "", "", 0));
    QVERIFY(m_xml.addProfile(m_profile.constData(), "2", "Games", "", "", 0));
    QVERIFY(m_xml.createXmlFile(m_macros.constData()));
    QVERIFY(m_xml.addMacro(m_macros.constData(), "1", "Hello ABX"));
    QVERIFY(m_xml.addMacro(m_macros.constData(), "2", kLongMacro.toUtf8().constData()));
}

void tst_keyBindingText::chipAndTip_data()
{
    QTest::addColumn<QString>("operateType");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("chip");      // the chip's whole text
    QTest::addColumn<QString>("chipKeeps"); // what it ends with when it is cut to fit
    QTest::addColumn<QString>("chipTip");   // the whole function where the chip's text does not say it (empty: chip)
    QTest::addColumn<QString>("tipKind");
    QTest::addColumn<QString>("tipValue");  // the tip's whole value
    QTest::addColumn<QString>("tipKeeps");  // what it ends with when it is cut to fit

    QTest::newRow("remap") << "0" << "1" << "1" << "5" << "Remap: B" << "" << "" << "Remap key" << "B" << "";
    QTest::newRow("macro once") << "1" << "1" << "1" << "1" << "Macro: Hello ABX, once" << ", once" << ""
                                << "Macro" << "Hello ABX, once" << ", once";
    QTest::newRow("macro 3 times") << "1" << "2" << "3" << "1" << "Macro: Hello ABX, 3 times" << ", 3 times" << ""
                                   << "Macro" << "Hello ABX, 3 times" << ", 3 times";
    QTest::newRow("macro on/off") << "1" << "3" << "1" << "1" << "Macro: Hello ABX, on/off" << ", on/off" << ""
                                  << "Macro" << "Hello ABX, on/off" << ", on/off";
    QTest::newRow("macro while held") << "1" << "4" << "1" << "1" << "Macro: Hello ABX, while held"
                                      << ", while held" << "" << "Macro" << "Hello ABX, while held"
                                      << ", while held";
    QTest::newRow("long macro name") << "1" << "1" << "1" << "2" << "Macro: " + kLongMacro + ", once" << ", once"
                                     << "Macro: " + kLongMacro + ", once" << "Macro" << kLongMacro + ", once"
                                     << ", once";
    QTest::newRow("combination") << "2" << "1" << "1" << "3,4" << "Keys: L_CTRL+L_SHIFT+A" << "" << ""
                                 << "Key combination" << "L_CTRL+L_SHIFT+A" << "";
    QTest::newRow("multimedia") << "3" << "1" << "1" << "2" << "Media: Mute" << "" << "" << "Multimedia" << "Mute"
                                << "";
    QTest::newRow("mouse") << "4" << "1" << "1" << "3" << "Mouse: Wheel Up" << "" << "" << "Mouse" << "Wheel Up"
                           << "";
    QTest::newRow("disable") << "5" << "1" << "1" << "0" << "Disable" << "" << "" << "Disable" << "Disable" << "";
    QTest::newRow("text") << "6" << "1" << "1" << "hi there" << "Text: hi there" << "" << "" << "Text"
                          << "hi there" << "";
    QTest::newRow("switch profile") << "7" << "1" << "1" << "2" << "Profile: Games" << "" << "" << "Switch profile"
                                    << "Games" << "";
    // A launch's chip names the program; its whole path is the chip's tool
    // tip, and the tip cuts the path in the middle.
    QTest::newRow("launch") << "8" << "1" << "1" << "/usr/bin/gimp" << "Launch: gimp" << "gimp"
                            << "Launch: /usr/bin/gimp" << "Launch application" << "/usr/bin/gimp" << "/gimp";
    QTest::newRow("launch desktop entry") << "8" << "1" << "1" << "/usr/share/applications/gimp.desktop"
                                          << "Launch: gimp" << "gimp"
                                          << "Launch: /usr/share/applications/gimp.desktop" << "Launch application"
                                          << "/usr/share/applications/gimp.desktop" << "/gimp.desktop";
    QTest::newRow("long launch path") << "8" << "1" << "1" << kLongPath << "Launch: gimp-2.10" << "gimp-2.10"
                                      << "Launch: " + kLongPath << "Launch application" << kLongPath << "/gimp-2.10";
    QTest::newRow("shortcut") << "9" << "1" << "1" << "5" << "Shortcut: Copy" << "" << "" << "Shortcuts" << "Copy"
                              << "";
}

// The whole text, or the text cut to fit: its start kept, an ellipsis,
// and what must stay at its end.
static bool shownAs(const QString &shown, const QString &whole, const QString &keeps)
{
    if (shown == whole)
        return true;
    return shown.contains(kEllipsis) && shown.endsWith(keeps) && shown.at(0) == whole.at(0)
           && (keeps.isEmpty() || shown.indexOf(kEllipsis) < shown.size() - keeps.size());
}

void tst_keyBindingText::chipAndTip()
{
    QFETCH(QString, operateType);
    QFETCH(QString, mode);
    QFETCH(QString, repeat);
    QFETCH(QString, value);
    QFETCH(QString, chip);
    QFETCH(QString, chipKeeps);
    QFETCH(QString, chipTip);
    QFETCH(QString, tipKind);
    QFETCH(QString, tipValue);
    QFETCH(QString, tipKeeps);
    const bool tooLong = value == kLongPath || (value == QLatin1String("2") && operateType == QLatin1String("1"));

    const char *code = "30";
    QVERIFY(m_xml.deleteKeyBinding(m_profile.constData(), "1", code));
    QVERIFY(m_xml.addKeyBinding(m_profile.constData(), "1", code, "K", operateType.toUtf8().constData(),
                                repeat.toUtf8().constData(), mode.toUtf8().constData(), value.toUtf8().constData()));

    // The chip, as the custom-event list shows it.
    // At its narrowest: a chip there has its narrowest room.
    DCustomEventListPage list;
    list.setMacroFilePath(m_macros);
    list.resize(DCustomEventListItem::kNarrowestWidth, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.rebuildList(&m_xml, m_profile.constData(), 1, m_names);
    QVERIFY(list.currentWidget());
    const QList<DCustomEventListItem *> chips = list.currentWidget()->items();
    QCOMPARE(chips.size(), 1);
    const QString shown = chips.first()->descriptionText();
    QVERIFY2(shownAs(shown, chip, chipKeeps), qPrintable(shown));
    // Whatever the chip does not show whole is its tool tip.
    const QString whole = chipTip.isEmpty() ? chip : chipTip;
    QCOMPARE(chips.first()->descriptionToolTip(), shown == whole ? QString() : whole);
    // What is shown fits the chip.
    const QFont chipFont = DCustomEventListItem::chipFont(DDataManager::getInstance()->getThemeColor());
    QVERIFY(QFontMetrics(chipFont).horizontalAdvance(shown) <= DCustomEventListItem::kDescriptionWidth);
    QVERIFY(QFontMetrics(chipFont).horizontalAdvance(shown)
            <= chips.first()->width() - DCustomEventListItem::kBesideDescription);
    if (tooLong && operateType != QLatin1String("8"))
        QVERIFY(shown != chip);

    // The key tip.
    keyboardKeyTool tool;
    tool.setProfileInfo(QFile::decodeName(m_profile), QString(), &m_xml, 1, m_names);
    tool.setMacroFilePath(m_macros);
    tool.setKeyInfo(QStringLiteral("KBD70"), 30, QStringLiteral("K"));
    QCOMPARE(tool.kindText(), tipKind);
    QVERIFY2(shownAs(tool.valueText(), tipValue, tipKeeps), qPrintable(tool.valueText()));
    QCOMPARE(tool.isElided(), tool.valueText() != tipValue);
    if (tooLong)
        QVERIFY(tool.isElided());
}

void tst_keyBindingText::elidePathKeepsTheProgramName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("start");   // what the shown text starts with
    QTest::addColumn<QString>("keeps");   // and ends with, an ellipsis between

    QTest::newRow("long folder") << kLongPath << 150 << "/o" << "/gimp-2.10";
    QTest::newRow("name alone too wide") << "/bin/a-program-name-far-too-long-for-the-room" << 60 << "a-" << "";
    QTest::newRow("no folder") << "a-program-name-far-too-long-for-the-room" << 60 << "a-" << "";
}

void tst_keyBindingText::elidePathKeepsTheProgramName()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(QString, start);
    QFETCH(QString, keeps);
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    QCOMPARE(keyBindingText::elidePath(path, metrics, 2000), path);
    const QString cut = keyBindingText::elidePath(path, metrics, width);
    QVERIFY2(cut.startsWith(start) && cut.endsWith(keeps) && cut.contains(kEllipsis), qPrintable(cut));
    QVERIFY(metrics.horizontalAdvance(cut) <= width);
}

QTEST_MAIN(tst_keyBindingText)
#include "tst_keyBindingText.moc"

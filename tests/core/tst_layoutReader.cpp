// The layout-description reader: the deviations from strict JSON that the
// shipped descriptions contain, damaged input, legends, and the shipped files
// themselves.

#include "core/appPaths.h"
#include "core/layoutReader.h"

#include <QDir>
#include <QtTest>
#include <cjson/cJSON.h>

namespace {

// Builds one keyboard row entry as JSON text. The character argument is pasted in unquoted, so
// callers pass "\"A\"" for a string or a bare number. The qtDec member is always 0. For example,
// keyEntry(0, 0, 10, 10, 4, "\"A\"") gives {"PosX": 0, "PosY": 0, "Width": 10, "Height": 10,
// "Dec": 4, "qtDec": 0, "Character": "A"}.
QByteArray keyEntry(int x, int y, int w, int h, int dec, const char *character)
{
    return QByteArray("{\"PosX\": ") + QByteArray::number(x) + ", \"PosY\": " + QByteArray::number(y)
        + ", \"Width\": " + QByteArray::number(w) + ", \"Height\": " + QByteArray::number(h)
        + ", \"Dec\": " + QByteArray::number(dec) + ", \"qtDec\": 0, \"Character\": " + character + "}";
}

// A minimal description with CRLF line ends and tabs, holding one Esc entry in Row01 (4, 5, 30 by
// 31, Dec 41, qtDec 27). The tolerance and damaged-input rows are made from it by text
// replacement, so the replaced substrings must stay exactly as written here.
const QByteArray kSmall = "{\r\n\t\"Keyboard\": {\"KeyboardIntroduction\": \"2Key\", \"sideLightHave\": 0,"
                          " \"supportOnboard\": 1, \"specialEnterKey\": 0, \"showOnboardSelect\": 0,"
                          " \"specialEnterKeyShape\": 0, \"flag\": \"true\"},\r\n"
                          "\t\"EveryKeyInfo_Row01\": [{\"PosX\": 4, \"PosY\": 5, \"Width\": 30, \"Height\": 31,"
                          " \"Dec\": 41, \"qtDec\": 27, \"Character\": \"Esc\"}]\r\n}\r\n";

} // namespace

// Each private slot is one Qt Test case, and each _data slot feeds rows to the slot of the same
// name. Only initTestCase keeps state, and that state is process-wide rather than held in members.
class tst_LayoutReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tolerance_data();
    void tolerance();
    void legend_data();
    void legend();
    void damagedInput_data();
    void damagedInput();
    void sideLedRowWithoutFlag();
    void mouseDescription();
    void mouseMemberCaseIgnored();
    void mouseEntriesMissingMembers();
    void shippedKeyboardFiles_data();
    void shippedKeyboardFiles();
    void softKeyboardRows();
    void readFileMissing();
    void truncatedAnywhere();
};

void tst_LayoutReader::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so running the suite does not touch the
    // user's own directories.
    QStandardPaths::setTestModeEnabled(true);
    // Runs before any case reads a path under ":/images/configDir", which mouseDescription,
    // shippedKeyboardFiles, softKeyboardRows and truncatedAnywhere all do.
    AppPaths::initResources();
}

// Every row is kSmall with one change the reader must accept. The tolerance test then expects the
// same Esc values and an empty skipped list for every row.
void tst_LayoutReader::tolerance_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("as written") << kSmall;
    // The NUL is added as QByteArray(1, '\0') because a string literal would end at it, so the
    // stray brace after it would never be appended.
    QTest::newRow("NUL and stray brace after the root") << kSmall + QByteArray(1, '\0') + "}";
    QTest::newRow("garbage after the root") << kSmall + "}}]] not json";
    QByteArray zeros = kSmall;
    // The expected values stay 4 and 41, so leading zeros must be read as decimal digits and not
    // rejected or taken as octal.
    zeros.replace("\"PosX\": 4", "\"PosX\": 0004");
    zeros.replace("\"Dec\": 41", "\"Dec\": 041");
    QTest::newRow("leading zeros") << zeros;
    QByteArray flags = kSmall;
    flags.replace("\"flag\": \"true\"", "\"flag\": \"true\", \"hidDeviceType\": 2, \"Mark\": \"0x01\"");
    QTest::newRow("string flags and unknown members") << flags;
    QByteArray row7 = kSmall;
    // "]\r\n}" occurs only where the Row01 array closes before the root ends, so Row07 is inserted
    // as a second row member. Because skipped must stay empty, a row numbered 07 must not be
    // reported as unknown.
    row7.replace("]\r\n}", "],\r\n\t\"EveryKeyInfo_Row07\": [" + keyEntry(1, 1, 5, 5, 135, "\"x\"") + "]\r\n}");
    QTest::newRow("row 07 present") << row7;
}

void tst_LayoutReader::tolerance()
{
    QFETCH(QByteArray, text);
    keyboardLayout layout;
    QVERIFY(layoutReader::parseKeyboard(text, &layout));
    QVERIFY(layout.hasKeyboard);
    QCOMPARE(layout.desc.supportOnboard, 1);
    // Rows are indexed by their number in the member name, so rows[1] holds EveryKeyInfo_Row01.
    QCOMPARE(layout.rows[1].size(), 1);
    const keyLayoutInfo &esc = layout.rows[1].first();
    QCOMPARE(esc.PosX, 4);
    QCOMPARE(esc.PosY, 5);
    QCOMPARE(esc.Width, 30);
    QCOMPARE(esc.Dec, 41);
    QCOMPARE(esc.qtDec, 27);
    QCOMPARE(esc.Character, QStringLiteral("Esc"));
    QVERIFY(layout.skipped.isEmpty());
}

void tst_LayoutReader::legend_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("legend");
    QTest::newRow("plain") << QByteArray("\"PrtSc\"") << QStringLiteral("PrtSc");
    QTest::newRow("escaped quote and bar") << QByteArray("\"\\\"|\"") << QStringLiteral("\\|");
    QTest::newRow("lone escaped quote") << QByteArray("\"\\\"\"") << QStringLiteral("\\");
    QTest::newRow("backslash stays escaped") << QByteArray("\"\\\\\"") << QStringLiteral("\\\\");
    QTest::newRow("UTF-8") << QByteArray("\"変換\"") << QStringLiteral("変換");
    QTest::newRow("control character") << QByteArray("\"a\\u0001b\"") << QStringLiteral("a\\u0001b");
    QTest::newRow("number") << QByteArray("7") << QStringLiteral("7");
    QTest::newRow("empty") << QByteArray("\"\"") << QString();
}

// cJSON_Parse hands back a tree that is freed with cJSON_Delete once it has been compared. The
// final check shows a null value gives an empty legend.
void tst_LayoutReader::legend()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, legend);
    cJSON *value = cJSON_Parse(json.constData());
    QVERIFY(value);
    QCOMPARE(layoutReader::layoutLegend(value), legend);
    cJSON_Delete(value);
    QCOMPARE(layoutReader::layoutLegend(nullptr), QString());
}

// The columns hold what parseKeyboard returns, how many entries rows[1] ends with, and how many
// lines go into skipped.
void tst_LayoutReader::damagedInput_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<int>("row1Entries");
    QTest::addColumn<int>("skippedLines");
    QTest::newRow("empty") << QByteArray() << false << 0 << 0;
    QTest::newRow("truncated") << kSmall.left(kSmall.size() / 2) << false << 0 << 0;
    QTest::newRow("array root") << QByteArray("[1, 2]") << false << 0 << 0;
    // A missing Keyboard object still parses and keeps the entry, but adds one line to skipped.
    QTest::newRow("no Keyboard object")
        << QByteArray("{\"EveryKeyInfo_Row01\": [" + keyEntry(0, 0, 10, 10, 4, "\"A\"") + "]}") << true << 1 << 1;
    // The number 5 in place of an entry object still takes a slot in rows[1], giving two entries,
    // and it is named once in skipped.
    QTest::newRow("entry not an object")
        << QByteArray("{\"Keyboard\": {}, \"EveryKeyInfo_Row01\": [5, " + keyEntry(0, 0, 10, 10, 4, "\"A\"") + "]}")
        << true << 2 << 1;
    QTest::newRow("row not an array") << QByteArray("{\"Keyboard\": {}, \"EveryKeyInfo_Row01\": 5}") << true << 0 << 1;
    // The second entry has no PosY, Height or Character and is still kept without a skipped line.
    // Keyboard entries are not dropped for missing members, unlike mouse entries.
    QTest::newRow("huge and negative numbers")
        << QByteArray("{\"Keyboard\": {}, \"EveryKeyInfo_Row01\": [" + keyEntry(-99999999, 0, 1, 0, 4, "\"A\"")
                      + ", {\"PosX\": 1e300, \"Width\": -1e300, \"Dec\": 4}]}")
        << true << 2 << 0;
    QTest::newRow("members missing")
        << QByteArray("{\"Keyboard\": {\"sideLightHave\": \"1\"}, \"EveryKeyInfo_Row01\": [{}]}") << true << 1 << 0;
}

void tst_LayoutReader::damagedInput()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, parses);
    QFETCH(int, row1Entries);
    QFETCH(int, skippedLines);
    keyboardLayout layout;
    QCOMPARE(layoutReader::parseKeyboard(text, &layout), parses);
    QCOMPARE(layout.rows[1].size(), row1Entries);
    QCOMPARE(layout.skipped.size(), skippedLines);
    // Values are taken as written (saturated to int); judging them is the view's task.
    for (const keyLayoutInfo &key : qAsConst(layout.rows[1])) {
        // Only the second entry of the huge-numbers row meets this: 1e300 saturates PosX to
        // INT_MAX, and -1e300 must then saturate Width to INT_MIN.
        if (key.present && key.PosX == INT_MAX)
            QCOMPARE(key.Width, INT_MIN);
    }
    QCOMPARE(layout.desc.sideLightHave, 0); // a string "1" is not the number 1
}

// A sideLightHave of 1 on its own does not produce a side LED row or any LEDs. An empty Row01
// array still counts as a present row, while the absent Row02 does not.
void tst_LayoutReader::sideLedRowWithoutFlag()
{
    const QByteArray text = "{\"Keyboard\": {\"sideLightHave\": 1}, \"EveryKeyInfo_Row01\": []}";
    keyboardLayout layout;
    QVERIFY(layoutReader::parseKeyboard(text, &layout));
    QCOMPARE(layout.desc.sideLightHave, 1);
    QVERIFY(!layout.hasSideLedRow);
    QVERIFY(layout.sideLeds.isEmpty());
    QVERIFY(layout.hasRow[1]);
    QVERIFY(!layout.hasRow[2]);
}

void tst_LayoutReader::mouseDescription()
{
    bool ok = false;
    // The expected numbers below come from the shipped mouse description, so any change to that
    // file must update them.
    const QByteArray text = layoutReader::readFile(QStringLiteral(":/images/configDir/mouseInfo_MSE01.config"), &ok);
    QVERIFY(ok);
    mouseLayout mouse;
    QVERIFY(layoutReader::parseMouse(text, &mouse));
    QVERIFY(mouse.hasMouse);
    QCOMPARE(mouse.desc.showInfoTextWidth, 125);
    QCOMPARE(mouse.desc.showInfoTextHeight, 20);
    QCOMPARE(mouse.desc.supportEnableXY, 1);
    QCOMPARE(mouse.buttons.size(), 8);
    // at(1) is the second button in file order, and its Index is 1.
    const mouseButtonLayoutInfo &dpi = mouse.buttons.at(1);
    QCOMPARE(dpi.Index, 1);
    QCOMPARE(dpi.Dec, 32);
    QCOMPARE(dpi.PosX01, 350);
    QCOMPARE(dpi.PosY01, 95);
    QCOMPARE(dpi.PosX03, 170);
    QCOMPARE(QByteArray(dpi.Character), QByteArray("Dpi Loop"));
    QCOMPARE(mouse.leds.size(), 18);
    int valid = 0;
    // The sum counts valid LEDs on the assumption that validStatus is 0 or 1: 8 of the 18.
    for (const sideLedLayoutInfo &led : qAsConst(mouse.leds))
        valid += led.validStatus;
    QCOMPARE(valid, 8);
    QCOMPARE(mouse.leds.at(5).Index, 6);
    QCOMPARE(mouse.leds.at(5).SidePosition, 2); // the logo
    QCOMPARE(mouse.leds.at(7).SidePosition, 1); // the scroll wheel
    QCOMPARE(mouse.leds.at(9).Width, 0);
    QCOMPARE(mouse.leds.at(9).SidePosition, 3);
}

// Member names in any case are matched, including the lowercase row and light array names and an
// all-uppercase description member.
void tst_LayoutReader::mouseMemberCaseIgnored()
{
    const QByteArray longName(80, 'x');
    const QByteArray text = "{\"mouse\": {\"SHOWINFOTEXTWIDTH\": 99}, \"everykeyinfo_row00\": [{\"index\": 3, "
                            "\"posx01\": 1, \"posy01\": 2, \"posx02\": 3, \"posy02\": 4, \"posx03\": 5, \"posy03\": 6, "
                            "\"dec\": 8, \"qtdec\": 0, \"character\": \""
        + longName
        + "\"}], \"EveryKeyInfo_MouseLight0\": [{\"posx\": 7, \"posy\": 1, \"width\": 2, \"height\": 2, "
          "\"index\": 1, \"validstatus\": 1, \"sideposition\": 0}]}";
    mouseLayout mouse;
    QVERIFY(layoutReader::parseMouse(text, &mouse));
    QCOMPARE(mouse.desc.showInfoTextWidth, 99);
    QCOMPARE(mouse.desc.showInfoTextHeight, 20); // the page default
    QCOMPARE(mouse.buttons.size(), 1);
    QCOMPARE(mouse.buttons.first().Index, 3);
    QCOMPARE(mouse.buttons.first().Dec, 8);
    // The 80-character legend is kept as at most 63 characters in the Character buffer.
    QCOMPARE(qstrlen(mouse.buttons.first().Character), size_t(63));
    QCOMPARE(mouse.leds.first().PosX, 7);
}

// A button or LED entry without one of its members would be drawn at 0 or
// read as the left button (Index 0): it is left out and named; a member list
// that is no array is named too. The others still load.
void tst_LayoutReader::mouseEntriesMissingMembers()
{
    // full is a complete button entry and noIndex lacks only Index. Without Index, noIndex would
    // be read as the left button.
    const QByteArray full = "{\"PosX01\": 325, \"PosY01\": 45, \"PosX02\": 260, \"PosY02\": 25, \"PosX03\": 170, "
                            "\"PosY03\": 25, \"Index\": 4, \"Dec\": 2, \"qtDec\": 0, \"Character\": \"Right Click\"}";
    const QByteArray noIndex = "{\"PosX01\": 325, \"PosY01\": 45, \"PosX02\": 260, \"PosY02\": 25, \"PosX03\": 170, "
                               "\"PosY03\": 25, \"Dec\": 32, \"qtDec\": 0, \"Character\": \"Dpi Loop\"}";
    const QByteArray led = "{\"PosX\": 1, \"PosY\": 2, \"Width\": 3, \"Height\": 4, \"Index\": 5, \"validStatus\": 1, "
                           "\"SidePosition\": 0}";
    mouseLayout mouse;
    // Of the four button entries, only full survives: noIndex lacks Index, {} lacks everything,
    // and 7 is not an object. Of the two LEDs, only led survives. Each dropped entry is named in
    // skipped as "member[index]: reason".
    QVERIFY(layoutReader::parseMouse("{\"Mouse\": {}, \"EveryKeyInfo_Row00\": [" + full + ", " + noIndex + ", {}, 7], "
                                     "\"EveryKeyInfo_MouseLight0\": [" + led + ", {\"PosX\": 9}]}",
                                     &mouse));
    QCOMPARE(mouse.buttons.size(), 1);
    QCOMPARE(mouse.buttons.first().Index, 4);
    QCOMPARE(mouse.leds.size(), 1);
    QCOMPARE(mouse.leds.first().Index, 5);
    const QString skipped = mouse.skipped.join(QLatin1Char('\n'));
    QVERIFY2(skipped.contains(QStringLiteral("EveryKeyInfo_Row00[1]: no Index")), qPrintable(skipped));
    QVERIFY2(skipped.contains(QStringLiteral("EveryKeyInfo_Row00[2]")), qPrintable(skipped));
    QVERIFY2(skipped.contains(QStringLiteral("EveryKeyInfo_Row00[3]: not an object")), qPrintable(skipped));
    QVERIFY2(skipped.contains(QStringLiteral("EveryKeyInfo_MouseLight0[1]: no PosY")), qPrintable(skipped));

    mouseLayout notArrays;
    // An object or a number where an array belongs loads nothing from that member and is named as
    // "not an array".
    QVERIFY(layoutReader::parseMouse("{\"Mouse\": {}, \"EveryKeyInfo_Row00\": {\"a\": " + full
                                         + "}, \"EveryKeyInfo_MouseLight0\": 3}",
                                     &notArrays));
    QVERIFY(notArrays.buttons.isEmpty());
    QVERIFY(notArrays.leds.isEmpty());
    QVERIFY(notArrays.skipped.contains(QStringLiteral("EveryKeyInfo_Row00: not an array")));
    QVERIFY(notArrays.skipped.contains(QStringLiteral("EveryKeyInfo_MouseLight0: not an array")));
}

// One row is added for each KeyInfo_*.config in the config directory, marked as a model file, and
// one for each in its onboard subdirectory. The "onboard " prefix keeps the two sets apart when a
// file name appears in both.
void tst_LayoutReader::shippedKeyboardFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("modelFile");
    const QDir config(QStringLiteral(":/images/configDir"));
    for (const QString &name : config.entryList({QStringLiteral("KeyInfo_*.config")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << config.filePath(name) << true;
    const QDir onboard(QStringLiteral(":/images/configDir/onboardDeviceConfig"));
    for (const QString &name : onboard.entryList({QStringLiteral("KeyInfo_*.config")}, QDir::Files))
        QTest::newRow(qPrintable("onboard " + name)) << onboard.filePath(name) << false;
}

void tst_LayoutReader::shippedKeyboardFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, modelFile);
    bool ok = false;
    const QByteArray text = layoutReader::readFile(path, &ok);
    QVERIFY(ok);
    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The raw bytes must contain CRLF while the readFile result has no '\r'. Together these show
    // that readFile converts line ends rather than merely receiving files that lack them.
    QVERIFY2(raw.readAll().contains("\r\n"), "layout descriptions use CRLF line ends");
    QVERIFY(!text.contains('\r')); // read in text mode
    keyboardLayout layout;
    QVERIFY(layoutReader::parseKeyboard(text, &layout));
    QVERIFY(layout.hasKeyboard);
    QVERIFY(layout.skipped.isEmpty());
    QSet<int> codes;
    // Every shipped file has 22 entries in each of rows 1 to 6.
    for (int n = 1; n <= 6; ++n) {
        QCOMPARE(layout.rows[n].size(), 22);
        for (const keyLayoutInfo &key : qAsConst(layout.rows[n])) {
            // Dec 0 marks a placeholder entry at PosX -1 with width 0 and legend "-". Placeholders
            // are left out of the duplicate-code check.
            if (key.Dec == 0) {
                QCOMPARE(key.PosX, -1);
                QCOMPARE(key.Width, 0);
                QCOMPARE(key.Character, QStringLiteral("-"));
                continue;
            }
            QVERIFY2(!codes.contains(key.Dec), qPrintable(QString::number(key.Dec)));
            codes.insert(key.Dec);
            QVERIFY(key.Width > 0 && key.Height > 0);
            QVERIFY(!key.Character.isEmpty());
            // Code 49 carries the escaped-backslash legend that the legend cases cover.
            if (key.Dec == 49)
                QCOMPARE(key.Character, QStringLiteral("\\|"));
        }
    }
    // At least 21 distinct key codes must appear across the six rows.
    QVERIFY(codes.size() >= 21);
    // Only files from the config directory carry showOnboardSelect. Onboard files are not checked
    // for it.
    if (modelFile)
        QVERIFY(text.contains("\"showOnboardSelect\""));
}

void tst_LayoutReader::softKeyboardRows()
{
    bool ok = false;
    const QByteArray text = layoutReader::readFile(QStringLiteral(":/images/configDir/softKeyInfoNormalUS.config"), &ok);
    QVERIFY(ok);
    keyboardLayout layout;
    QVERIFY(layoutReader::parseKeyboard(text, &layout));
    // That makes 103 entries in all, each of which must lie inside the soft keyboard page.
    const QList<int> expected = {16, 21, 21, 16, 17, 12};
    for (int n = 1; n <= 6; ++n) {
        QCOMPARE(layout.rows[n].size(), expected.at(n - 1));
        for (const keyLayoutInfo &key : qAsConst(layout.rows[n])) {
            // Inside the 700 by 150 page.
            QVERIFY(key.PosX >= 0 && key.PosX + key.Width <= 700);
            QVERIFY(key.PosY >= 0 && key.PosY + key.Height <= 150);
        }
    }
}

void tst_LayoutReader::readFileMissing()
{
    // ok starts as true so the test can see readFile clear it, both for a missing file and for an
    // empty path.
    bool ok = true;
    QVERIFY(layoutReader::readFile(QStringLiteral(":/images/configDir/KeyInfo_NOPE.config"), &ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(layoutReader::readFile(QString(), &ok).isEmpty());
    QVERIFY(!ok);
}

void tst_LayoutReader::truncatedAnywhere()
{
    // readFile is called here without the ok argument. The size check stands in for a successful
    // read.
    const QByteArray full = layoutReader::readFile(QStringLiteral(":/images/configDir/KeyInfo_KBD70.config"));
    QVERIFY(full.size() > 1000);
    int parsed = 0;
    const int lastBrace = full.lastIndexOf('}');
    // The text is cut every 37 bytes from 0 up to just before the last closing brace, so every
    // prefix lacks the root's end. A failed parse must leave rows[1] empty rather than half
    // filled.
    for (int cut = 0; cut < lastBrace; cut += 37) {
        keyboardLayout layout;
        if (layoutReader::parseKeyboard(full.left(cut), &layout))
            ++parsed;
        else
            QVERIFY(layout.rows[1].isEmpty());
    }
    QCOMPARE(parsed, 0); // a cut text never parses as a whole
    keyboardLayout layout;
    // The whole file does parse, so the failures above come from cutting and not from the file
    // itself.
    QVERIFY(layoutReader::parseKeyboard(full, &layout));
}

// Unlike the font test, this suite needs no GUI application, because nothing here lays out or
// draws text.
QTEST_GUILESS_MAIN(tst_LayoutReader)
#include "tst_layoutReader.moc"

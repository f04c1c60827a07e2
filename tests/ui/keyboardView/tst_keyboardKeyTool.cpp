// The key tip's texts for every kind of key binding, read from a real profile
// file through the XML store.

#include "core/xmlInterface.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardKeyTool.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_KeyboardKeyTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tipText_data();
    void tipText();
    void longTextIsElided();
    void withoutStore();
    void combinationText_data();
    void combinationText();

private:
    // The profile file lives in this directory for the whole test case; the directory and the file
    // go away with the test object.
    QTemporaryDir m_dir;
    QByteArray m_profile;
    xmlInterface m_xml;
    // Key names handed to the tool: codes 4, 5 and 41 have names, and any other code (such as 200
    // in "remap to unnamed key") has none, so it shows an empty value.
    QMap<int, QString> m_names{{4, QStringLiteral("A")}, {5, QStringLiteral("B")}, {41, QStringLiteral("Esc")}};
};

void tst_KeyboardKeyTool::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so the run stays out of the user's own
    // folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The path is kept as UTF-8 bytes because the xmlInterface calls take C strings.
    m_profile = m_dir.filePath(QStringLiteral("profile.xml")).toUtf8();
    QVERIFY(m_xml.createXmlFile(m_profile.constData()));
    // Profile "2" is named "Gaming", which the "switch profile" row must show for value "2"; value
    // "9" names no profile and shows nothing.
    QVERIFY(m_xml.addProfile(m_profile.constData(), "1", "Profile1", "", "", 0));
    QVERIFY(m_xml.addProfile(m_profile.constData(), "2", "Gaming", "", "", 0));
}

void tst_KeyboardKeyTool::tipText_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QString>("operateType"); // empty: no binding
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shown");

    // Each row binds its own key code in profile "1" with the given type, mode and value, then
    // expects the kind and value texts of the tip.
    QTest::newRow("no binding") << "KBD70" << 10 << "" << "1" << "" << "Default" << "Key";
    QTest::newRow("remap") << "KBD70" << 11 << "0" << "1" << "4" << "Remap key" << "A";
    QTest::newRow("remap to unnamed key") << "KBD70" << 12 << "0" << "1" << "200" << "Remap key" << "";
    // For macros, mode 1 gives "once" and mode 4 gives "while held"; any other mode, such as 9,
    // shows only the macro number.
    QTest::newRow("macro once") << "KBD70" << 13 << "1" << "1" << "3" << "Macro" << "Macro 3, once";
    QTest::newRow("macro while held") << "KBD70" << 14 << "1" << "4" << "3" << "Macro" << "Macro 3, while held";
    QTest::newRow("macro unknown mode") << "KBD70" << 15 << "1" << "9" << "3" << "Macro" << "Macro 3";
    // The combination value is "modifiers,key": 3 sets the first two modifier bits (L_CTRL and
    // L_SHIFT), and key 4 is named A.
    QTest::newRow("combination") << "KBD70" << 16 << "2" << "1" << "3,4" << "Key combination" << "L_CTRL+L_SHIFT+A";
    QTest::newRow("multimedia mute") << "KBD70" << 17 << "3" << "1" << "2" << "Multimedia" << "Mute";
    QTest::newRow("multimedia email") << "KBD70" << 18 << "3" << "1" << "12" << "Multimedia" << "Email";
    // Multimedia value 7 and shortcut value 1 have no text, so their value is empty.
    QTest::newRow("multimedia gap") << "KBD70" << 19 << "3" << "1" << "7" << "Multimedia" << "";
    QTest::newRow("mouse") << "KBD70" << 20 << "4" << "1" << "3" << "Mouse" << "Wheel Up";
    QTest::newRow("mouse back") << "KBD70" << 21 << "4" << "1" << "6" << "Mouse" << "Mouse left side key-Back";
    QTest::newRow("disable") << "KBD70" << 22 << "5" << "1" << "0" << "Disable" << "Disable";
    QTest::newRow("text") << "KBD70" << 23 << "6" << "1" << QString::fromUtf8("héllo") << "Text" << QString::fromUtf8("héllo");
    QTest::newRow("switch profile") << "KBD70" << 24 << "7" << "1" << "2" << "Switch profile" << "Gaming";
    QTest::newRow("switch to missing profile") << "KBD70" << 25 << "7" << "1" << "9" << "Switch profile" << "";
    QTest::newRow("launch") << "KBD70" << 26 << "8" << "1" << "/usr/bin/calc" << "Launch application" << "/usr/bin/calc";
    QTest::newRow("shortcut close") << "KBD70" << 27 << "9" << "1" << "0" << "Shortcuts" << "Close window";
    QTest::newRow("shortcut gap") << "KBD70" << 28 << "9" << "1" << "1" << "Shortcuts" << "";
    QTest::newRow("shortcut save") << "KBD70" << 29 << "9" << "1" << "11" << "Shortcuts" << "Save";
    // Type 10 gives the kind "Unknow", and an unknown type such as 42 falls back to "Default"; in
    // both cases the value is the key name.
    QTest::newRow("kind 10") << "KBD70" << 30 << "10" << "1" << "0" << "Unknow" << "Key";
    QTest::newRow("unknown kind") << "KBD70" << 31 << "42" << "1" << "0" << "Default" << "Key";
    // Fn (-10) cannot be remapped even with a binding; Esc (41) cannot be remapped only on KBD05,
    // and shows its name on other models.
    QTest::newRow("Fn") << "KBD70" << -10 << "0" << "1" << "4" << "Remap key" << "Cannot be remapped";
    QTest::newRow("KBD05 Esc") << "KBD05" << 41 << "" << "1" << "" << "Default" << "Cannot be remapped";
    QTest::newRow("Esc elsewhere") << "KBD70" << 41 << "" << "1" << "" << "Default" << "Key";
}

void tst_KeyboardKeyTool::tipText()
{
    QFETCH(QString, model);
    QFETCH(int, keyCode);
    QFETCH(QString, operateType);
    QFETCH(QString, mode);
    QFETCH(QString, value);
    QFETCH(QString, kind);
    QFETCH(QString, shown);

    const QByteArray code = QByteArray::number(keyCode);
    // Clearing the code first means a row without a type really has no binding; deleteKeyBinding
    // must report success even when nothing was bound.
    QVERIFY(m_xml.deleteKeyBinding(m_profile.constData(), "1", code.constData()));
    if (!operateType.isEmpty()) {
        // The binding is written for profile "1" under the key name "Key", and the row's type,
        // mode and value are passed as UTF-8.
        QVERIFY(m_xml.addKeyBinding(m_profile.constData(), "1", code.constData(), "Key", operateType.toUtf8().constData(), "1",
                                    mode.toUtf8().constData(), value.toUtf8().constData()));
    }
    keyboardKeyTool tool;
    // Profile index 1 matches the profile "1" that the binding was written to, and the name map
    // supplies remap names.
    tool.setProfileInfo(QString::fromUtf8(m_profile), QString(), &m_xml, 1, m_names);
    tool.setTextStyle(QStringLiteral("color: rgb(245, 245, 245); font: bold 12pt \"Sans\";"));
    tool.setKeyInfo(model, keyCode, QStringLiteral("Key"));
    QCOMPARE(tool.nameText(), QStringLiteral("Key"));
    QCOMPARE(tool.kindText(), kind);
    // Values of 140 pixels or more are cut with an ellipsis.
    if (tool.isElided()) {
        QVERIFY(tool.valueText().endsWith(QChar(0x2026)));
        QVERIFY(shown.startsWith(tool.valueText().chopped(1)));
    } else {
        QCOMPARE(tool.valueText(), shown);
    }
}

void tst_KeyboardKeyTool::longTextIsElided()
{
    // Key 60 is used by no tipText row, so this text binding (type 6), which is never deleted,
    // cannot change their results.
    QVERIFY(m_xml.addKeyBinding(m_profile.constData(), "1", "60", "F3", "6", "1", "1",
                                "a rather long text that the user types with one key press"));
    keyboardKeyTool tool;
    tool.setProfileInfo(QString::fromUtf8(m_profile), QString(), &m_xml, 1, m_names);
    tool.setKeyInfo(QStringLiteral("KBD70"), 60, QStringLiteral("F3"));
    QVERIFY(tool.isElided());
    QVERIFY(tool.valueText().endsWith(QChar(0x2026)));
    // The bound text has 57 characters; after elision it must be shorter than 40 and end with the
    // ellipsis.
    QVERIFY(tool.valueText().size() < 40);
}

void tst_KeyboardKeyTool::withoutStore()
{
    // Without setProfileInfo there is no store to read: the kind is "Default" and the value is the
    // key's own name.
    keyboardKeyTool tool;
    tool.setKeyInfo(QStringLiteral("KBD70"), 4, QStringLiteral("A"));
    QCOMPARE(tool.kindText(), QStringLiteral("Default"));
    QCOMPARE(tool.valueText(), QStringLiteral("A"));

    keyboardKeyTool missingFile;
    // A profile path that does not exist must give the same result as having no store.
    missingFile.setProfileInfo(m_dir.filePath(QStringLiteral("none.xml")), QString(), &m_xml, 1, m_names);
    missingFile.setKeyInfo(QStringLiteral("KBD70"), 4, QStringLiteral("A"));
    QCOMPARE(missingFile.kindText(), QStringLiteral("Default"));
    QCOMPARE(missingFile.valueText(), QStringLiteral("A"));
}

void tst_KeyboardKeyTool::combinationText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // Modifier bits count from bit 0 in the order L_CTRL, L_SHIFT, L_ALT, L_WIN, R_CTRL, R_SHIFT,
    // R_ALT, R_WIN, so 5 is L_CTRL+L_ALT and 16 is R_CTRL; a key part of 0 or none adds no name,
    // and text that is not numeric gives an empty string.
    QTest::newRow("ctrl shift A") << "3,4" << "L_CTRL+L_SHIFT+A";
    QTest::newRow("key only") << "0,4" << "A";
    QTest::newRow("no name for the key") << "5,0" << "L_CTRL+L_ALT";
    QTest::newRow("all modifiers") << "255,5" << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+B";
    QTest::newRow("right side") << "16,41" << "R_CTRL+Esc";
    QTest::newRow("no comma") << "2" << "L_SHIFT";
    QTest::newRow("garbage") << "x,y" << "";
}

void tst_KeyboardKeyTool::combinationText()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    // combinationText is static and needs only the value and the name map, not a tool or a store.
    QCOMPARE(keyboardKeyTool::combinationText(value, m_names), text);
}

QTEST_MAIN(tst_KeyboardKeyTool)
#include "tst_keyboardKeyTool.moc"

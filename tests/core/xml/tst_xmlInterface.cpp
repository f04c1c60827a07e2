// Tests of the XML store on small fixture files: each operation's main path,
// its failure paths, the edge cases of the file formats, and the behaviours
// that keep the user's files whole (unparsable files, safe saves, the cache).

#include "core/xmlInterface.h"
#include "tests/common/macroEventRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <tinyxml.h>

#include <sys/stat.h>

#include <atomic>

// A write the test relies on (or, with !, one it expects to be refused):
// checked without leaving the function, which may return a value.
#define VERIFY_WRITE(x) do { if (!(x)) QTest::qFail(#x, __FILE__, __LINE__); } while (false)
namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare the same; tests that check a file was left alone compare these bytes before and after.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Truncate drops any tail of the old content when the new text is shorter. QVERIFY and QCOMPARE
// here return only from this helper, not from the calling test, though the failure is still
// recorded.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), qint64(data.size()));
}

// Gives 0 when stat fails. deletingMissingBindingWritesNothing compares the number before and
// after a call: a save that writes a new file and renames it over the path would show a different
// number, while an untouched file keeps its own.
ino_t inodeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Takes the mark first and the key details after, and hands them on in macroEventRecord's order
// with the kind always "key"; ev("a", "10", "4", "A", "down") is the down event of key code 4
// named A, delay 10, mark a.
macroEventInfo ev(const char *mark, const char *delay, const char *keyCode, const char *name, const char *updown)
{
    return macroEventRecord("key", keyCode, updown, delay, name, mark);
}

// Joins code name and up/down text, e.g. "A-down", so a whole event sequence, order included,
// compares as one string list.
QStringList eventNames(const QList<macroEventInfo> &events)
{
    QStringList names;
    for (const macroEventInfo &e : events)
        names << QString::fromUtf8(e.codeName) + QLatin1Char('-') + QString::fromUtf8(e.operateExplain);
    return names;
}

QStringList indexes(const xmlIndexList &list)
{
    QStringList out;
    for (const auto &p : list)
        out << p.first;
    return out;
}

// Concatenates the four switches in order; switches "1", "0", "1", "0" give "1010".
QByteArray features(const functionSettingInfo &f)
{
    return QByteArray(f.feature1).append(f.feature2).append(f.feature3).append(f.feature4);
}

// Converting to QString replaces any malformed sequence, so the bytes survive the round trip only
// if they were valid UTF-8; a name cut inside a three-byte character fails. QByteArray(s) stops at
// the first NUL.
bool validUtf8(const char *s)
{
    const QByteArray bytes(s);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// The store's log lines, kept for the tests that expect one.
QStringList g_log;
// Installed as the store's log handler in initTestCase for every slot; lines pile up across tests,
// so a test clears g_log before the step whose lines it counts.
void collectLog(const QString &line)
{
    g_log << line;
}

} // namespace

// Every slot uses the one store object m_xml and the one temporary folder, and each file gets a
// fresh name so no test sees another's files; whatever state m_xml keeps carries from slot to
// slot.
class tst_xmlInterface : public QObject
{
    Q_OBJECT

private:
    // Created once for the test object; QTemporaryDir removes the folder and everything in it when
    // destroyed.
    QTemporaryDir m_dir;
    xmlInterface m_xml;
    // Only grows, so names from newPath never repeat within one run.
    int m_counter = 0;

    // A fresh file name in the temporary folder.
    QString newPath(const QString &name = QStringLiteral("file.xml"))
    {
        // The third call with the default name gives "3_file.xml" in the temporary folder; the
        // prefix keeps names unique even when tests pass the same name.
        return m_dir.filePath(QString::number(++m_counter) + QLatin1Char('_') + name);
    }
    // The store takes paths as local 8-bit bytes; QFile::decodeName turns them back into the
    // QString form that QFile and QFileInfo take.
    static QByteArray p(const QString &path) { return QFile::encodeName(path); }

    // A profile file with one keyboard profile "1".
    QByteArray newProfileFile(int profiles = 1)
    {
        // Profiles are numbered 1 to profiles and named "Profile" plus the number, e.g.
        // "Profile2", which copyOperations reads back.
        const QByteArray path = p(newPath(QStringLiteral("zelvikProFile.xml")));
        VERIFY_WRITE(m_xml.createXmlFile(path));
        for (int i = 1; i <= profiles; ++i) {
            const QByteArray index = QByteArray::number(i);
            VERIFY_WRITE(m_xml.addProfile(path, index, "Profile" + index, "", "", 0));
        }
        return path;
    }

    // Writes the text byte for byte, with no store call, so tests can hand the store files it
    // never wrote, malformed ones included.
    QByteArray fixture(const QByteArray &text, const QString &name = QStringLiteral("fixture.xml"))
    {
        const QString path = newPath(name);
        writeAll(path, text);
        return p(path);
    }

    // Macro 1 holds four events in the order A-down, A-up, B-down, B-up; the marks a and b tie
    // each down to its up, and moveMacroItem and modifyAndDeleteByMark build their expected orders
    // on this layout.
    QByteArray macroFile()
    {
        const QByteArray path = p(newPath(QStringLiteral("zelvikMacro.xml")));
        VERIFY_WRITE(m_xml.createXmlFile(path));
        VERIFY_WRITE(m_xml.addMacro(path, "1", "Macro1"));
        VERIFY_WRITE(m_xml.writeMacroItems(path, QList<macroEventInfo>{ev("a", "10", "4", "A", "down"),
                                                                 ev("a", "20", "4", "A", "up"),
                                                                 ev("b", "30", "5", "B", "down"),
                                                                 ev("b", "40", "5", "B", "up")},
                                     "1"));
        return path;
    }

private slots:
    // Test mode makes any standard location looked up during the run a test one rather than the
    // user's; the log handler is set once here for all slots.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        xmlInterface::setLogHandler(collectLog);
    }

    // ---- printed form ----

    void goldenProfileFile()
    {
        // Builds one file through many writers and compares it byte for byte with a stored file,
        // so any change in attribute order, escaping, indentation or line breaks fails here.
        const QByteArray path = p(newPath(QStringLiteral("golden.xml")));
        VERIFY_WRITE(m_xml.createXmlFile(path));
        VERIFY_WRITE(m_xml.addProfile(path, "1", "Profile1", "", "", 0));
        // A name with &, quotes and < checks how attribute values are escaped in the printed file.
        VERIFY_WRITE(m_xml.addProfile(path, "2", "Maus & \"Co\" <1>", "/usr/bin/app", "", 1));
        VERIFY_WRITE(m_xml.addLightItem(path, "1", colorInfoData{0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
        VERIFY_WRITE(m_xml.addCustomLight(path, "1", "0", "Alphabets", "Using", 0));
        customLightKeyInfo q{"20", "Q", 2, 1, 0, 0, 255, 128};
        VERIFY_WRITE(m_xml.addCustomLightItem(path, "1", "0", q));
        // The value holds a line break, so the golden file also fixes how a newline inside an
        // attribute is written.
        VERIFY_WRITE(m_xml.addKeyBinding(path, "1", "4", "A", "6", "1", "1", "line one\nline two"));
        VERIFY_WRITE(m_xml.writeBindMacro(path, "1", QList<macroEventInfo>{ev("0123456789abcdef", "50", "4", "A", "down")},
                                    "3", "Macro3"));
        VERIFY_WRITE(m_xml.addDpiItem(path, "2", dpiItemInfo{1, 0, 0, 800, 800, 255, 0, 0}));
        VERIFY_WRITE(m_xml.writeDpiUsingIndex(path, "2", 3));

        // APP_SOURCE_DIR comes from the build; the empty check makes a missing golden file fail on
        // its own line rather than as a byte mismatch.
        const QByteArray golden = readAll(QStringLiteral(APP_SOURCE_DIR "/tests/core/xml/data/golden_profile.xml"));
        QVERIFY(!golden.isEmpty());
        QCOMPARE(readAll(QFile::decodeName(path)), golden);
    }

    void newFileAndProfileDefaults()
    {
        const QByteArray path = p(newPath());
        VERIFY_WRITE(m_xml.createXmlFile(path));
        // A new file is exactly a declaration and an empty root whose profileIndex is 1, each on
        // its own line.
        QCOMPARE(readAll(QFile::decodeName(path)),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\" />\n"));
        xmlIndexList list;
        m_xml.readProfileList(path, &list);
        QVERIFY(list.isEmpty());
        // With no profile yet, the profile index still reads 1 from the root attribute.
        QCOMPARE(m_xml.readProfileIndex(path), 1);

        VERIFY_WRITE(m_xml.addProfile(path, "1", "Keys", "", "", 0));
        VERIFY_WRITE(m_xml.addProfile(path, "2", "Mouse", "", "", 1));
        // Defaults of freshly added profiles as the test expects them: link status 0 for light 1,
        // using index 2 for light 2, DPI using index 1.
        QCOMPARE(m_xml.readLightLinkStatus(path, "1", 1), 0);
        QCOMPARE(m_xml.readLightOpenOrClose(path, "1"), 0); // new profiles have their lights on
        QCOMPARE(m_xml.readLightUsingIndex(path, "1", 2), 2);
        QCOMPARE(m_xml.readDpiUsingIndex(path, "1"), 1);
        const QByteArray text = readAll(QFile::decodeName(path));
        QCOMPARE(text.count("linkStatus=\"0\""), 2); // only on the mouse profile's light1 and light2
        functionSettingInfo f;
        m_xml.readFunctionSetting(path, "2", &f);
        // Profile 2, added with last argument 1, starts with switches 0, 0, 0, 1.
        QCOMPARE(features(f), QByteArray("0001"));
    }

    // ---- finding profiles and macros by index ----

    void profileIsFoundByIndexNotByName()
    {
        // Renaming profile 1 to the name "2" leaves a profile whose name equals profile 2's index;
        // deleting by "2" must then remove profile 2, not the renamed one, leaving index 1 named
        // 2.
        const QByteArray path = newProfileFile(2);
        VERIFY_WRITE(m_xml.renameElement(path, "1", "2"));
        VERIFY_WRITE(m_xml.deleteElementByValue(path, "2"));
        xmlIndexList list;
        m_xml.readProfileList(path, &list);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().first, QStringLiteral("1"));
        QCOMPARE(list.first().second, QStringLiteral("2"));

        proFileInfo info;
        // A miss leaves the struct as constructed, so its index stays empty.
        m_xml.readProfileInfo(path, "2", &info);
        QCOMPARE(QByteArray(info.index), QByteArray()); // no profile 2 any more: untouched
    }

    void indexListOrder()
    {
        // The macro elements sit straight under the root and both list readers pick them up; index
        // 2 appears twice, and 10 sorts between 1 and 2 only as text.
        const QByteArray path = fixture("<Parameters profileIndex=\"1\">"
                                        "<macro index=\"2\" name=\"two\"/><macro index=\"10\" name=\"ten\"/>"
                                        "<macro index=\"1\" name=\"one\"/><macro index=\"2\" name=\"dup\"/>"
                                        "</Parameters>");
        xmlIndexList profiles;
        m_xml.readProfileList(path, &profiles);
        // readProfileList sorts indexes as text, so "10" comes before "2", and the duplicate 2
        // yields one entry.
        QCOMPARE(indexes(profiles), QStringList({"1", "10", "2"}));
        QCOMPARE(profiles.last().second, QStringLiteral("two")); // the first of two equal indexes wins

        const xmlIndexList macros = m_xml.readMacroList(path);
        // readMacroList sorts by number, giving 1, 2, 10, again with the duplicate dropped.
        QCOMPARE(indexes(macros), QStringList({"1", "2", "10"}));
        QMap<QString, QString> map;
        m_xml.readProfileList(path, &map);
        // QMap orders its QString keys as text, so the map overload gives the same order as the
        // list one.
        QCOMPARE(map.keys(), QStringList({"1", "10", "2"}));
    }

    // ---- copying profiles between files ----

    void copyOperations()
    {
        const QByteArray source = newProfileFile(3);
        const QByteArray target = p(newPath());
        VERIFY_WRITE(m_xml.createXmlFile(target));

        // Exporting profile 3 into a file with no profiles is expected to land under index 4;
        // readMacroList here lists the profiles' indexes.
        QVERIFY(m_xml.exportProfile(source, target, "3", true));
        QCOMPARE(indexes(m_xml.readMacroList(target)), QStringList({"4"}));
        QCOMPARE(indexes(m_xml.readMacroList(source)), QStringList({"1", "2", "3"})); // source keeps "3"

        const QByteArray empty = p(newPath());
        VERIFY_WRITE(m_xml.createXmlFile(empty));
        // Importing into a file with no profiles gives index 0.
        QVERIFY(m_xml.importProfile(empty, source, "1"));
        QCOMPARE(indexes(m_xml.readMacroList(empty)), QStringList({"0"}));

        const QByteArray three = fixture("<Parameters profileIndex=\"1\"><config index=\"1\"/>"
                                         "<config index=\"2\"/><config index=\"10\"/></Parameters>");
        // With indexes 1, 2 and 10 present the import takes 11: one past the highest by number,
        // not 3 and not a place after text-sorted "2".
        QVERIFY(m_xml.importProfile(three, source, "2"));
        QCOMPARE(indexes(m_xml.readMacroList(three)), QStringList({"1", "2", "10", "11"}));

        // Profile 9 does not exist, so import and export both fail and the target's bytes must be
        // exactly as before.
        const QByteArray before = readAll(QFile::decodeName(three));
        QVERIFY(!m_xml.importProfile(three, source, "9"));
        QVERIFY(!m_xml.exportProfile(source, three, "9", false));
        QCOMPARE(readAll(QFile::decodeName(three)), before);

        // Copies source profile 2 into target under the given number 7, keeping its name;
        // findElementByValue then finds 7 and not the unused 8.
        QVERIFY(m_xml.copyProfileWithIndex(target, 7, source, "2"));
        proFileInfo info;
        m_xml.readProfileInfo(target, "7", &info);
        QCOMPARE(QByteArray(info.name), QByteArray("Profile2"));
        QVERIFY(m_xml.findElementByValue(target, "7"));
        QVERIFY(!m_xml.findElementByValue(target, "8"));
    }

    void deletingProfileRemovesEverythingUnderIt()
    {
        // Profile 2 gets a key binding and a bound macro while profile 1 has neither, so after
        // deleting profile 2 the two text checks can only see what it held.
        const QByteArray path = newProfileFile(2);
        VERIFY_WRITE(m_xml.addKeyBinding(path, "2", "4", "A", "1", "1", "1", "3"));
        VERIFY_WRITE(m_xml.writeBindMacro(path, "2", QList<macroEventInfo>{ev("m", "1", "4", "A", "down")}, "3", "Macro3"));
        VERIFY_WRITE(m_xml.deleteElementByValue(path, "2"));
        const QByteArray text = readAll(QFile::decodeName(path));
        QVERIFY(!text.contains("Macro3"));
        QVERIFY(!text.contains("keyCode=\"4\""));
    }

    // ---- key bindings ----

    void bindingReplaceAndRead()
    {
        // Key 4 is deleted and bound again with value 7; the bound codes read 5 then 4, so a
        // rebinding goes after existing ones rather than back to its old place.
        const QByteArray path = newProfileFile();
        VERIFY_WRITE(m_xml.addKeyBinding(path, "1", "4", "A", "0", "1", "1", "5"));
        VERIFY_WRITE(m_xml.addKeyBinding(path, "1", "5", "B", "0", "1", "1", "6"));
        VERIFY_WRITE(m_xml.deleteKeyBinding(path, "1", "4"));
        VERIFY_WRITE(m_xml.addKeyBinding(path, "1", "4", "A", "0", "1", "1", "7"));
        QStringList codes;
        m_xml.readBoundKeyCodes(path, "1", &codes);
        QCOMPARE(codes, QStringList({"5", "4"}));
        keyFunctionInfo info;
        m_xml.readKeyBinding(path, "1", "4", &info);
        QCOMPARE(QByteArray(info.Value), QByteArray("7"));
        // hasKeyBinding fails both for an unbound code in a known profile and for any code in the
        // unknown profile 9.
        QVERIFY(m_xml.hasKeyBinding(path, "1", "5"));
        QVERIFY(!m_xml.hasKeyBinding(path, "1", "6"));
        QVERIFY(!m_xml.hasKeyBinding(path, "9", "5"));

        // Fields preset to "-1" show that a miss, here key code 99, writes nothing into the
        // struct.
        keyFunctionInfo none;
        qstrcpy(none.keyCode, "-1");
        qstrcpy(none.operateType, "-1");
        m_xml.readKeyBinding(path, "1", "99", &none);
        QCOMPARE(QByteArray(none.keyCode), QByteArray("-1"));
        QCOMPARE(QByteArray(none.operateType), QByteArray("-1"));
    }

    // All bindings of a profile at once read as each alone: the first item
    // of a key code wins, and texts are cut as the single read cuts them.
    void allBindingsReadAsEachAlone()
    {
        // Profile 1 gets three items, two of them for key 4; profile 2's item checks that the bulk
        // read takes one profile only, as the size 3 shows.
        const QByteArray path = newProfileFile(2);
        VERIFY_WRITE(m_xml.addKeyBinding(path, "1", "4", "A", "0", "1", "1", "5"));
        // An 11-character operate type and a 30000-byte value are both longer than the single read
        // keeps, so this item tests the cutting.
        VERIFY_WRITE(m_xml.addKeyBinding(path, "1", "5", "B", "12345678901", "22", "3", QByteArray(30000, 'v')));
        VERIFY_WRITE(m_xml.addKeyBinding(path, "1", "4", "A", "2", "1", "1", "1,30"));   // a second item for 4
        VERIFY_WRITE(m_xml.addKeyBinding(path, "2", "6", "C", "5", "1", "1", ""));
        QList<xmlInterface::keyBindingText> all;
        m_xml.readKeyBindings(path, "1", &all);
        // readKeyBindings returns every item, both key-4 items included; the loop compares only
        // the first item of each key code with readKeyBinding.
        QCOMPARE(all.size(), 3);
        QSet<QByteArray> seen;
        for (const xmlInterface::keyBindingText &b : all) {
            if (seen.contains(b.keyCode))
                continue;
            seen.insert(b.keyCode);
            keyFunctionInfo one;
            // Every compared field starts as "-1", so a field the single read leaves unfilled
            // would differ from the bulk read's text.
            for (char *f : {one.keyCode, one.operateType, one.repeatNum, one.mode, one.Value})
                qstrcpy(f, "-1");
            m_xml.readKeyBinding(path, "1", b.keyCode.constData(), &one);
            QCOMPARE(b.operateType, QByteArray(one.operateType));
            QCOMPARE(b.repeatNum, QByteArray(one.repeatNum));
            QCOMPARE(b.mode, QByteArray(one.mode));
            QCOMPARE(b.value, QByteArray(one.Value));
        }
        // Index 1 is key 5's item: its operate type comes back as the first 7 of its 11
        // characters, and its value fills Value's array less one byte for the terminating NUL.
        QCOMPARE(all.at(1).operateType.size(), 7);
        QCOMPARE(all.at(1).value.size(), int(sizeof(keyFunctionInfo::Value)) - 1);
        QList<xmlInterface::keyBindingText> none;
        m_xml.readKeyBindings(path, "9", &none);
        QVERIFY(none.isEmpty());
    }

    // Every save is announced after the store's lock is let go (a receiver
    // may read the store at once); reads and batched writes before the
    // batch's end announce nothing.
    void savesAreAnnounced()
    {
        const QByteArray path = newProfileFile();
        QList<QByteArray> announced;
        QList<QByteArray> valuesSeen;
        // Sender and receiver live in the test's thread, so the lambda runs during the write call;
        // it records the path and reads the binding back at once, which shows the saved value is
        // already readable when the signal comes.
        QMetaObject::Connection c = connect(&m_xml, &xmlInterface::sigFileSaved, this, [&](const QByteArray &saved) {
            announced.append(saved);
            keyFunctionInfo info;
            m_xml.readKeyBinding(saved.constData(), "1", "4", &info);
            valuesSeen.append(QByteArray(info.Value));
        });
        VERIFY_WRITE(m_xml.addKeyBinding(path, "1", "4", "A", "0", "1", "1", "5"));
        QCOMPARE(announced, QList<QByteArray>{path});
        QCOMPARE(valuesSeen, QList<QByteArray>{"5"});
        keyFunctionInfo info;
        m_xml.readKeyBinding(path, "1", "4", &info);
        QCOMPARE(announced.size(), 1);
        {
            // Leaving the scope announces the file once, so the count goes from 1 to 2, and the
            // read in the slot already sees value 6.
            xmlBatchScope batch(&m_xml, path);
            VERIFY_WRITE(m_xml.deleteKeyBinding(path, "1", "4"));
            VERIFY_WRITE(m_xml.addKeyBinding(path, "1", "4", "A", "0", "1", "1", "6"));
            QCOMPARE(announced.size(), 1);
        }
        QCOMPARE(announced.size(), 2);
        QCOMPARE(valuesSeen.last(), QByteArray("6"));
        // The lambda captures this slot's locals by reference and m_xml outlives the slot, so the
        // connection must end before they go out of scope.
        disconnect(c);
    }

    void deletingMissingBindingWritesNothing()
    {
        const QByteArray path = newProfileFile();
        const QString file = QFile::decodeName(path);
        const ino_t before = inodeOf(file);
        // Deleting key 77, which was never bound, still counts as success.
        QVERIFY(m_xml.deleteKeyBinding(path, "1", "77"));
        QCOMPARE(inodeOf(file), before); // the same bytes are not written again
    }

    void longTextBindingRoundTrip()
    {
        const QByteArray path = newProfileFile();
        // 5000 characters, two and three bytes each, with line breaks and markup characters.
        QString text;
        // Every hundredth character is a line break; the rest cycle through QChar(0x20AC), three
        // UTF-8 bytes, QChar(0xE9), two, and '<', one, so the text needs escaping and multibyte
        // handling at once.
        for (int i = 0; i < 5000; ++i)
            text += (i % 100 == 99) ? QChar('\n') : (i % 3 == 0 ? QChar(0x20AC) : (i % 3 == 1 ? QChar(0xE9) : QChar('<')));
        const QByteArray utf8 = text.toUtf8();
        // Guards the fixture itself: at about 1650 characters of each width the value is near
        // 10000 bytes, so the round trip covers values past 5120 bytes.
        QVERIFY(utf8.size() > 5120);
        VERIFY_WRITE(m_xml.addKeyBinding(path, "1", "4", "A", "6", "1", "1", utf8));
        keyFunctionInfo info;
        m_xml.readKeyBinding(path, "1", "4", &info);
        QCOMPARE(QByteArray(info.Value), utf8);
    }

    void overlongValuesAreCutAtCharacterBoundary()
    {
        const QByteArray path = newProfileFile();
        const QByteArray name = QString(100, QChar(0x20AC)).toUtf8(); // 300 bytes
        VERIFY_WRITE(m_xml.updateProfileInfo(path, "1", name, "", ""));
        proFileInfo info;
        m_xml.readProfileInfo(path, "1", &info);
        QCOMPARE(qstrlen(info.name), 126u); // 42 whole characters of 3 bytes
        QVERIFY(validUtf8(info.name));

        // addMacro works on this profile file too, at index 5, and readMacroInfo turns the index
        // attribute into the int 5.
        VERIFY_WRITE(m_xml.addMacro(path, "5", name));
        macroNameInfo macro;
        m_xml.readMacroInfo(path, "5", &macro);
        QCOMPARE(macro.index, 5);
        // 45 bytes is 15 whole three-byte characters; a cut inside a character would leave a
        // broken sequence that validUtf8 rejects.
        QCOMPARE(qstrlen(macro.name), 45u);
        QVERIFY(validUtf8(macro.name));
    }

    void countMacroBindings_data()
    {
        // Each row gives the macro items of profile 1 in a fixture; the check asks for kind 1 and
        // value 3.
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<int>("expected");
        // Value 3 appears twice and 13 once; the expected 2 shows values match whole, not as
        // substrings.
        QTest::newRow("3 twice, 13 once")
            << QByteArray("<item keyCode=\"4\" operateType=\"1\" Value=\"3\"/><item keyCode=\"5\" operateType=\"1\" Value=\"3\"/>"
                          "<item keyCode=\"6\" operateType=\"1\" Value=\"13\"/>")
            << 2;
        // Attribute order inside the item does not matter.
        QTest::newRow("Value before operateType") << QByteArray("<item keyCode=\"4\" Value=\"3\" operateType=\"1\"/>") << 1;
        // operateType 0 is another kind, so Value 3 is not counted there.
        QTest::newRow("other kind") << QByteArray("<item keyCode=\"4\" operateType=\"0\" Value=\"3\"/>") << 0;
        QTest::newRow("no items") << QByteArray() << 0;
    }
    void countMacroBindings()
    {
        QFETCH(QByteArray, items);
        QFETCH(int, expected);
        const QByteArray path = fixture("<Parameters><config index=\"1\"><macro>" + items + "</macro></config>"
                                        "<config index=\"2\"/></Parameters>");
        QCOMPARE(m_xml.countMacroBindings(path, "1", "1", "3"), expected);
        QCOMPARE(m_xml.countMacroBindings(path, "2", "3"), 0);  // no macro element
        QCOMPARE(m_xml.countMacroBindings(path, "9", "3"), -1); // no profile
        // A path with no file also gives -1.
        QCOMPARE(m_xml.countMacroBindings(p(newPath()), "1", "3"), -1);
    }

    void boundMacroCopies()
    {
        const QByteArray path = newProfileFile();
        // Macro 15 and macro 5 sit in one profile, so reading 5 checks that the index must match
        // whole rather than as the end of 15.
        VERIFY_WRITE(m_xml.writeBindMacro(path, "1", QList<macroEventInfo>{ev("x", "1", "4", "A", "down")}, "15", "Macro15"));
        VERIFY_WRITE(m_xml.writeBindMacro(path, "1", QList<macroEventInfo>{ev("y", "2", "5", "B", "down"),
                                                                     ev("y", "3", "5", "B", "up")}, "5", "Macro5"));
        QList<macroEventInfo> events;
        m_xml.readBindMacroItems(path, "1", "5", &events);
        QCOMPARE(eventNames(events), QStringList({"B-down", "B-up"}));

        // Deleting macro 15 by index and name leaves macro 5's two events in place, and the
        // five-argument read with an empty extra argument finds nothing for 15.
        VERIFY_WRITE(m_xml.deleteBindMacro(path, "1", "15", "Macro15"));
        events.clear();
        m_xml.readBindMacroItems(path, "1", "15", "", &events);
        QVERIFY(events.isEmpty());
        m_xml.readBindMacroItems(path, "1", "5", &events);
        QCOMPARE(events.size(), 2);
    }

    // ---- lights, swatches, custom lights, DPI, feature switches ----

    void lightItems()
    {
        const QByteArray path = newProfileFile();
        colorInfoData preset;
        // Preset so the failed read can be seen to leave the struct alone.
        preset.ledSpeed = 42;
        QVERIFY(!m_xml.readLightItem(path, "1", 0, 5, &preset));
        QCOMPARE(preset.ledSpeed, 42);

        const QByteArray before = readAll(QFile::decodeName(path));
        // Adding into zone 3 still returns true, yet the file's bytes must not change.
        VERIFY_WRITE(m_xml.addLightItem(path, "1", 3, 2, 3, 3, 1, 2, 3, 4, 5, 6, 0, 1, 0, 0)); // zone 3 does not exist
        QCOMPARE(readAll(QFile::decodeName(path)), before);

        VERIFY_WRITE(m_xml.addLightItem(path, "1", colorInfoData{1, 4, 2, 1, 10, 20, 30, 40, 50, 60, 3, 1, 0, 0}));
        // Zone 1, item 4 now exists; hasLightItem finds it only in that zone.
        QVERIFY(m_xml.hasLightItem(path, "1", 1, 4));
        QVERIFY(!m_xml.hasLightItem(path, "1", 0, 4));
        // The switch write after the update sets ledOpenOrClose to 1 without undoing the updated
        // brightness, red and update values, as the reads show.
        VERIFY_WRITE(m_xml.updateLightItem(path, "1", 1, 4, colorInfoData{1, 4, 3, 1, 11, 21, 31, 40, 50, 60, 3, 1, 0, 7}));
        VERIFY_WRITE(m_xml.writeLightItemOpenOrClose(path, "1", 1, 4, 1));
        colorInfoData read;
        QVERIFY(m_xml.readLightItem(path, "1", 1, 4, &read));
        QCOMPARE(read.ledBrightness, 3);
        QCOMPARE(read.ledModeR, 11);
        QCOMPARE(read.ledUpdate, 7);
        QCOMPARE(read.ledOpenOrClose, 1);

        // Profile-wide switches and per-light settings, each read back after its write; light 2's
        // link status is set to 1.
        VERIFY_WRITE(m_xml.writeLightOpenOrClose(path, "1", 1));
        VERIFY_WRITE(m_xml.writeSynchronizeStatus(path, "1", 1));
        VERIFY_WRITE(m_xml.writeLightUsingIndex(path, "1", 1, 4));
        VERIFY_WRITE(m_xml.writeLightLinkStatus(path, "1", 2, 1));
        QCOMPARE(m_xml.readLightOpenOrClose(path, "1"), 1);
        QCOMPARE(m_xml.readSynchronizeStatus(path, "1"), 1);
        QCOMPARE(m_xml.readLightUsingIndex(path, "1", 1), 4);
        QCOMPARE(m_xml.readLightLinkStatus(path, "1", 2), 1);
        // Light 5 is expected to read using index 1.
        QCOMPARE(m_xml.readLightUsingIndex(path, "1", 5), 1);
    }

    void swatchesAndDpiResetEveryRecord()
    {
        // The second item of each list lacks attributes: they read as 0, not as the first item's values.
        const QByteArray path = fixture(
            "<Parameters><config index=\"1\">"
            "<customColor><item index=\"0\" actionStatus=\"1\" colorR=\"9\" colorG=\"9\" colorB=\"9\" transparentNum=\"9\"/>"
            "<item index=\"1\"/></customColor>"
            "<dpi usingIndex=\"2\"><item index=\"0\" selectStatus=\"1\" isXY=\"1\" dpiX=\"800\" dpiY=\"900\" dpiColorR=\"5\"/>"
            "<item index=\"1\"/></dpi>"
            "<customLight><customLed index=\"0\" name=\"n\" isUsing=\"Using\" usingFlagIndex=\"1\"/>"
            "<customLed index=\"1\"/></customLight>"
            "</config></Parameters>");
        QList<customColorInfo> colors;
        m_xml.readCustomColors(path, "1", &colors);
        QCOMPARE(colors.size(), 2);
        QCOMPARE(colors[1].index, 1);
        QCOMPARE(colors[1].colorR, 0);
        QList<dpiItemInfo> dpis;
        m_xml.readDpiItems(path, "1", &dpis);
        QCOMPARE(dpis.size(), 2);
        // dpiY 900 differs from dpiX 800, so the two axes come from their own attributes.
        QCOMPARE(dpis[0].dpiY, 900);
        QCOMPARE(dpis[1].dpiX, 0);
        QCOMPARE(dpis[1].selectStatus, 0);
        QList<customLightInfo> lights;
        m_xml.readCustomLightList(path, "1", &lights);
        QCOMPARE(lights.size(), 2);
        QCOMPARE(QByteArray(lights[1].name), QByteArray());
        QCOMPARE(lights[1].usingFlagIndex, 0);
        // The dpi element's own usingIndex attribute, 2, is read apart from its items.
        QCOMPARE(m_xml.readDpiUsingIndex(path, "1"), 2);
    }

    void swatchesAndDpiWriters()
    {
        const QByteArray path = newProfileFile();
        // Both overloads, struct and separate numbers, add a swatch; deleting index 0 leaves the
        // second, whose green is 255.
        VERIFY_WRITE(m_xml.addCustomColor(path, "1", customColorInfo{0, 1, 255, 0, 0, 255}));
        VERIFY_WRITE(m_xml.addCustomColor(path, "1", 1, 0, 0, 255, 0, 128));
        VERIFY_WRITE(m_xml.deleteCustomColor(path, "1", "0"));
        QList<customColorInfo> colors;
        m_xml.readCustomColors(path, "1", &colors);
        QCOMPARE(colors.size(), 1);
        QCOMPARE(colors[0].colorG, 255);

        // Seven levels 0 to 6 at 400, 800 and so on up to 2800 on both axes; only level 0 is
        // selected.
        for (int level = 0; level < 7; ++level)
            VERIFY_WRITE(m_xml.addDpiItem(path, "1", level == 0, level, 0, 400 * (level + 1), 400 * (level + 1), 1, 2, 3));
        const QByteArray before = readAll(QFile::decodeName(path));
        // Level 7 does not exist, so the update succeeds but the file must be unchanged.
        VERIFY_WRITE(m_xml.updateDpiItem(path, "1", 7, dpiItemInfo{1, 7, 1, 1, 1, 1, 1, 1}));
        QCOMPARE(readAll(QFile::decodeName(path)), before);
        VERIFY_WRITE(m_xml.updateDpiItem(path, "1", 2, 1, 2, 1, 1600, 3200, 9, 8, 7));
        VERIFY_WRITE(m_xml.setDpiUsingIndex(path, "1", 4));
        QList<dpiItemInfo> dpis;
        m_xml.readDpiItems(path, "1", &dpis);
        QCOMPARE(dpis.size(), 7);
        QCOMPARE(dpis[2].dpiY, 3200);
        QCOMPARE(dpis[2].isXY, 1);
        QCOMPARE(m_xml.readDpiUsingIndex(path, "1"), 4);
        // The exact printed item fixes attribute order and how the separate-number update maps
        // onto attributes.
        QVERIFY(readAll(QFile::decodeName(path)).contains(
            "<item index=\"2\" selectStatus=\"1\" isXY=\"1\" dpiX=\"1600\" dpiY=\"3200\" dpiColorR=\"9\" dpiColorG=\"8\" dpiColorB=\"7\" />"));
    }

    void customLights()
    {
        const QByteArray path = newProfileFile();
        // Three custom lights, two marked Using; findUsingCustomLight gives the first Using one,
        // 1, and -1 for a profile that does not exist.
        VERIFY_WRITE(m_xml.addCustomLight(path, "1", "0", "A", "UnUsing", -1));
        VERIFY_WRITE(m_xml.addCustomLight(path, "1", "1", "B", "Using", 1));
        VERIFY_WRITE(m_xml.addCustomLight(path, "1", "2", "C", "Using", 0));
        QCOMPARE(m_xml.findUsingCustomLight(path, "1"), 1);
        QCOMPARE(m_xml.findUsingCustomLight(path, "2"), -1);

        QList<customLightKeyInfo> keys;
        // Keys laid out in six rows of 22: key i goes to indexX i / 22 and indexY i % 22, so key
        // 131 sits at 5, 21.
        for (int i = 0; i < 132; ++i)
            keys << customLightKeyInfo{"4", "A", i / 22, i % 22, i, 0, 0, 128};
        VERIFY_WRITE(m_xml.addCustomLightItems(path, "1", "2", keys));
        // The single add goes after the batch, giving 133 items with the batch's last still at
        // position 131.
        VERIFY_WRITE(m_xml.addCustomLightItem(path, "1", "2", customLightKeyInfo{"5", "B", 0, 0, 1, 1, 1, 1}));
        QList<customLightKeyInfo> read;
        m_xml.readCustomLightItems(path, "1", "2", &read);
        QCOMPARE(read.size(), 133);
        QCOMPARE(read[131].indexX, 5);
        QCOMPARE(read[131].indexY, 21);

        // Replacing with the first three keys drops all 133 before writing them.
        VERIFY_WRITE(m_xml.replaceCustomLightItems(path, "1", "2", keys.mid(0, 3)));
        read.clear();
        m_xml.readCustomLightItems(path, "1", "2", &read);
        QCOMPARE(read.size(), 3);

        // Clearing empties the items but keeps the light; rename and the Using switch touch only
        // the named lights, and with light 1 unset the first Using one becomes 2.
        VERIFY_WRITE(m_xml.clearCustomLightItems(path, "1", "2"));
        VERIFY_WRITE(m_xml.renameCustomLight(path, "1", "2", "Renamed"));
        VERIFY_WRITE(m_xml.setCustomLightUsing(path, "1", "1", "UnUsing", -1));
        read.clear();
        m_xml.readCustomLightItems(path, "1", "2", &read);
        QVERIFY(read.isEmpty());
        QList<customLightInfo> lights;
        m_xml.readCustomLightList(path, "1", &lights);
        QCOMPARE(lights.size(), 3);
        QCOMPARE(QByteArray(lights[2].name), QByteArray("Renamed"));
        QCOMPARE(QByteArray(lights[1].isUsing), QByteArray("UnUsing"));
        QCOMPARE(m_xml.findUsingCustomLight(path, "1"), 2);
    }

    void featureSwitches()
    {
        const QByteArray path = newProfileFile();
        // Four switches written at once; the count of 1 shows this replaces the profile's Setting
        // element rather than adding another.
        VERIFY_WRITE(m_xml.writeFunctionSetting(path, "1", "1", "0", "1", "0"));
        QCOMPARE(readAll(QFile::decodeName(path)).count("<Setting "), 1);
        functionSettingInfo f;
        m_xml.readFunctionSetting(path, "1", &f);
        QCOMPARE(features(f), QByteArray("1010"));
        // Feature numbers read as zero-based: 3 is the fourth switch just set, 2 the third,
        // already 1 from the write above, while 4 and -1 lie outside and give 0.
        VERIFY_WRITE(m_xml.writeFunctionFeature(path, "1", 3, 1));
        QCOMPARE(m_xml.readFunctionFeature(path, "1", 3), 1);
        QCOMPARE(m_xml.readFunctionFeature(path, "1", 2), 1);
        QCOMPARE(m_xml.readFunctionFeature(path, "1", 4), 0);
        QCOMPARE(m_xml.readFunctionFeature(path, "1", -1), 0);
    }

    // ---- the macro file ----

    void moveMacroItem_data()
    {
        // Direction 0 moves an event toward the end and 1 toward the start; second picks the
        // second event with the mark instead of the first.
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("second");
        QTest::addColumn<QStringList>("expected");
        const QStringList unchanged{"A-down", "A-up", "B-down", "B-up"};
        // A-up, the second a event, swaps with B-down.
        QTest::newRow("a's second half down") << QByteArray("a") << 0 << true
                                              << QStringList({"A-down", "B-down", "A-up", "B-up"});
        // A-down moves below A-up; a mark does not keep its pair in order.
        QTest::newRow("first event down") << QByteArray("a") << 0 << false
                                          << QStringList({"A-up", "A-down", "B-down", "B-up"});
        // The first event cannot move up and the last cannot move down, so these rows leave the
        // order as it was.
        QTest::newRow("first event up") << QByteArray("a") << 1 << false << unchanged;
        QTest::newRow("last event down") << QByteArray("b") << 0 << true << unchanged;
        // B-down, the first b event, moves above A-up.
        QTest::newRow("b's first half up") << QByteArray("b") << 1 << false
                                           << QStringList({"A-down", "B-down", "A-up", "B-up"});
        QTest::newRow("unknown mark") << QByteArray("c") << 1 << false << unchanged;
    }
    void moveMacroItem()
    {
        QFETCH(QByteArray, mark);
        QFETCH(int, direction);
        QFETCH(bool, second);
        QFETCH(QStringList, expected);
        const QByteArray path = macroFile();
        // Every row expects true, even when nothing moves or the mark is unknown.
        VERIFY_WRITE(m_xml.moveMacroItem(path, "1", mark, direction, second));
        QCOMPARE(eventNames(m_xml.readMacroItems(path, "1")), expected);
    }

    void modifyAndDeleteByMark()
    {
        const QByteArray path = macroFile();
        // Macro 2's marks are c and ab, so the later delete of a checks that marks match whole.
        VERIFY_WRITE(m_xml.addMacro(path, "2", "other"));
        VERIFY_WRITE(m_xml.writeMacroItems(path, "2", QList<macroEventInfo>{ev("c", "1", "6", "C", "down"),
                                                                      ev("ab", "1", "7", "D", "down")}));

        // Targets the second b event, B-up, which is events[3]; its delay 99 and name Z come from
        // the given event.
        VERIFY_WRITE(m_xml.modifyMacroItem(path, "1", "b", true, ev("zz", "99", "9", "Z", "down")));
        QList<macroEventInfo> events = m_xml.readMacroItems(path, "1");
        QCOMPARE(QByteArray(events[3].delay), QByteArray("99"));
        QCOMPARE(QByteArray(events[3].mark), QByteArray("b"));           // mark stays
        QCOMPARE(QByteArray(events[3].operateExplain), QByteArray("up")); // and so does up/down

        VERIFY_WRITE(m_xml.modifyMacroItem(path, "2", "c", true, ev("", "5", "5", "X", "up"))); // only one event bears "c"
        // With no second c event the call still succeeds and leaves macro 2 as it was.
        QCOMPARE(eventNames(m_xml.readMacroItems(path, "2")), QStringList({"C-down", "D-down"}));

        // A mark equal to another attribute's value or contained in another mark deletes nothing else.
        VERIFY_WRITE(m_xml.deleteMacroItemsByMark(path, "2", "a"));
        QCOMPARE(m_xml.readMacroItems(path, "2").size(), 2);
        VERIFY_WRITE(m_xml.deleteMacroItemsByMark(path, "1", "1"));
        QCOMPARE(m_xml.readMacroItems(path, "1").size(), 4);
        // An empty mark is refused and deletes nothing.
        VERIFY_WRITE(!m_xml.deleteMacroItemsByMark(path, "1", ""));
        QCOMPARE(m_xml.readMacroItems(path, "1").size(), 4);

        VERIFY_WRITE(m_xml.deleteMacroItemsByMark(path, "1", "a"));
        // Deleting a removes both of its events, leaving B-down and the modified event, now named
        // Z.
        QCOMPARE(eventNames(m_xml.readMacroItems(path, "1")), QStringList({"B-down", "Z-up"}));
    }

    void macroInfoAndList()
    {
        const QByteArray path = p(newPath());
        VERIFY_WRITE(m_xml.createXmlFile(path));
        for (int i = 1; i <= 10; ++i)
            VERIFY_WRITE(m_xml.addMacro(path, QByteArray::number(i), "Macro" + QByteArray::number(i)));
        // The four-argument rename is expected to leave macro 2's entry and name as they were, and
        // the list still holds ten entries.
        VERIFY_WRITE(m_xml.renameElement(path, "3", "old", "2"));
        const xmlIndexList list = m_xml.readMacroList(path);
        QCOMPARE(list.size(), 10);
        QCOMPARE(list[1].first, QStringLiteral("2"));
        // Numeric order puts 10 last rather than after 1.
        QCOMPARE(list.last().first, QStringLiteral("10"));

        macroNameInfo info;
        m_xml.readMacroInfo(path, "2", &info);
        QCOMPARE(info.index, 2);
        QCOMPARE(QByteArray(info.name), QByteArray("Macro2"));
        macroNameInfo untouched;
        untouched.index = 77;
        // Macro 11 does not exist, so index keeps the preset 77.
        m_xml.readMacroInfo(path, "11", &untouched);
        QCOMPARE(untouched.index, 77);
    }

    // ---- files this program did not write ----

    void unparsableFilesAreLeftAlone_data()
    {
        // Each row is content the parser must reject; the test then checks reads, refused writes
        // and the setting aside of the file.
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\">\n"
                                                 "    <config index=\"1\" name=\"x\">\n        <macro>\n");
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
        // The size is given so the bytes after the NUL stay in the array; the literal alone would
        // stop at it.
        QTest::newRow("NUL inside") << QByteArray("<Parameters profileIndex=\"1\">\0<config index=\"1\"/></Parameters>", 62);
        QTest::newRow("text only") << QByteArray("profiles go here");
        // 100000 opened elements that are never closed.
        QTest::newRow("deep nesting") << QByteArray("<Parameters>") + QByteArray("<a>").repeated(100000);
        // Attribute values holding /> must not count as the end of an element.
        QTest::newRow("deep nesting, quoted '/>'")
            << QByteArray("<Parameters>") + QByteArray("<a b=\"/>\" c='/>'>").repeated(100000);
        // The profileIndex value lacks its opening quote.
        QTest::newRow("bad attribute") << QByteArray("<Parameters profileIndex=1\"><config index=\"1\"/></Parameters>");
    }
    void unparsableFilesAreLeftAlone()
    {
        QFETCH(QByteArray, content);
        const QByteArray path = fixture(content, QStringLiteral("zelvikProFile.xml"));
        const QString file = QFile::decodeName(path);

        // Reads fall back to their defaults: profile index 1, an empty list and an untouched
        // binding.
        QCOMPARE(m_xml.readProfileIndex(path), 1);
        xmlIndexList list;
        m_xml.readProfileList(path, &list);
        QVERIFY(list.isEmpty());
        keyFunctionInfo info;
        qstrcpy(info.keyCode, "-1");
        m_xml.readKeyBinding(path, "1", "4", &info);
        QCOMPARE(QByteArray(info.keyCode), QByteArray("-1"));

        // Each write must be refused rather than replace the file with a new document.
        VERIFY_WRITE(!m_xml.writeProfileIndex(path, 3));
        VERIFY_WRITE(!m_xml.addProfile(path, "2", "x", "", "", 0));
        VERIFY_WRITE(!m_xml.addKeyBinding(path, "1", "4", "A", "0", "1", "1", "4"));
        // Cleared here so only the delete's log lines are counted; after all four refused writes
        // the bytes must still equal the row's content.
        g_log.clear();
        VERIFY_WRITE(!m_xml.deleteElementByValue(path, "1"));
        QCOMPARE(readAll(file), content);
        QCOMPARE(g_log.size(), 1);
        QVERIFY(g_log.first().contains(file));

        // A new file at that path keeps the old one under a dated name.
        VERIFY_WRITE(m_xml.createXmlFile(path));
        QCOMPARE(m_xml.readProfileIndex(path), 1);
        const QStringList aside = QDir(QFileInfo(file).path())
                                      .entryList({QFileInfo(file).completeBaseName() + "-unreadable-*.xml"});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(QFileInfo(file).dir().filePath(aside.first())), content);
    }

    void toleratedInput()
    {
        // BOM, CR LF, attributes in another order, unknown elements and attributes, comments,
        // non-numeric and huge numbers.
        const QByteArray text =
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<!-- edited by hand -->\r\n"
            "<Parameters profileIndex=\" 7x\">\r\n"
            "  <extra foo=\"bar\"><deeper/></extra>\r\n"
            "  <config name=\"Hand\" index=\"1\" colour=\"blue\">\r\n"
            "    <light0 usingIndex=\"abc\" ledOpenOrClose=\"99999999999999\"/>\r\n"
            "    <light1 usingIndex=\"-2147483649\"/>\r\n"
            "    <macro><item Value=\"x&#x0D;&#x0A;y\" keyCode=\"4\" operateType=\"6\"/></macro>\r\n"
            "  </config>\r\n"
            "</Parameters>\r\n";
        const QByteArray path = fixture(text);
        // " 7x" reads as 7: the space before and the letters after are ignored.
        QCOMPARE(m_xml.readProfileIndex(path), 7);
        // Non-numeric text reads as 0, a number above int's range as INT_MAX and one below as
        // INT_MIN; light0's ledOpenOrClose is what readLightOpenOrClose reads.
        QCOMPARE(m_xml.readLightUsingIndex(path, "1", 0), 0);
        QCOMPARE(m_xml.readLightOpenOrClose(path, "1"), INT_MAX);
        QCOMPARE(m_xml.readLightUsingIndex(path, "1", 1), INT_MIN);
        keyFunctionInfo info;
        m_xml.readKeyBinding(path, "1", "4", &info);
        // Character references decode to CR and LF in the value, and the absent keyChar reads
        // empty.
        QCOMPARE(QByteArray(info.Value), QByteArray("x\r\ny"));
        QCOMPARE(QByteArray(info.keyChar), QByteArray());

        // After a save the BOM stays, CR LF line ends become LF, and comment, unknown elements and
        // attributes and attribute order survive; the CR LF inside Value is written back as
        // references, so it survives as data.
        VERIFY_WRITE(m_xml.writeProfileIndex(path, 2));
        const QByteArray saved = readAll(QFile::decodeName(path));
        QVERIFY(saved.startsWith("\xEF\xBB\xBF<?xml"));
        QVERIFY(!saved.contains('\r'));
        QVERIFY(saved.contains("<!-- edited by hand -->"));
        QVERIFY(saved.contains("<extra foo=\"bar\">"));
        QVERIFY(saved.contains("<config name=\"Hand\" index=\"1\" colour=\"blue\">"));
        QVERIFY(saved.contains("Value=\"x&#x0D;&#x0A;y\""));
    }

    void missingFileAndRoot()
    {
        // Writes to a path with no file fail and do not create one; reads give their defaults, 1
        // and -1.
        const QByteArray missing = p(newPath());
        VERIFY_WRITE(!m_xml.writeProfileIndex(missing, 2));
        VERIFY_WRITE(!m_xml.addMacro(missing, "1", "x"));
        QVERIFY(!QFile::exists(QFile::decodeName(missing)));
        QCOMPARE(m_xml.readProfileIndex(missing), 1);
        QCOMPARE(m_xml.findUsingCustomLight(missing, "1"), -1);

        // An empty file and one with only a declaration have no root, so writes are refused and
        // the bytes stay as they were.
        const QByteArray empty = fixture("");
        VERIFY_WRITE(!m_xml.addMacro(empty, "1", "x"));
        QCOMPARE(readAll(QFile::decodeName(empty)), QByteArray());
        const QByteArray declOnly = fixture("<?xml version=\"1.0\"?>\n");
        VERIFY_WRITE(!m_xml.addMacro(declOnly, "1", "x"));
        QCOMPARE(readAll(QFile::decodeName(declOnly)), QByteArray("<?xml version=\"1.0\"?>\n"));
    }

    // ---- the cache ----

    void cacheSeesChangesByOthers()
    {
        const QByteArray path = fixture("<Parameters profileIndex=\"1\"/>");
        const QString file = QFile::decodeName(path);
        // The first read lets the store cache this file.
        QCOMPARE(m_xml.readProfileIndex(path), 1);
        // Rewritten in place with the same size: the modification time tells.
        QThread::msleep(5);
        writeAll(file, "<Parameters profileIndex=\"2\"/>");
        QCOMPARE(m_xml.readProfileIndex(path), 2);

        // A second store object writes: this one must not keep its stale copy.
        xmlInterface other;
        // A separate store object writes 5; m_xml must then read 5, not the 2 it read before.
        VERIFY_WRITE(other.writeProfileIndex(path, 5));
        QCOMPARE(m_xml.readProfileIndex(path), 5);

        // With the file removed, reads fall back to 1 and a write must fail instead of recreating
        // the file from memory.
        QFile::remove(file);
        QCOMPARE(m_xml.readProfileIndex(path), 1);
        VERIFY_WRITE(!m_xml.writeProfileIndex(path, 9));
        QVERIFY(!QFile::exists(file));
    }

    void copiesDoNotChangeTheCachedSource()
    {
        const QByteArray source = newProfileFile(3);
        const QByteArray target = p(newPath());
        VERIFY_WRITE(m_xml.createXmlFile(target));
        // Export of profile 2 and import of profile 1 use source only as a source; its list must
        // stay 1, 2, 3, with no copy's numbering showing up in it.
        QVERIFY(m_xml.exportProfile(source, target, "2", true));
        QVERIFY(m_xml.importProfile(target, source, "1"));
        QCOMPARE(indexes(m_xml.readMacroList(source)), QStringList({"1", "2", "3"}));
        // The same file as source and target.
        QVERIFY(m_xml.exportProfile(source, source, "3", true));
        // The export from the file into itself adds profile 4 and keeps 1 to 3.
        QCOMPARE(indexes(m_xml.readMacroList(source)), QStringList({"1", "2", "3", "4"}));
    }

    void playbackReadsDuringWrites()
    {
        const QByteArray path = newProfileFile();
        QList<macroEventInfo> events;
        // Forty events, marks 0 to 19 each shared by a down and an up, bound as macro 1.
        for (int i = 0; i < 40; ++i)
            events << ev(QByteArray::number(i / 2).constData(), "10", "4", "A", i % 2 ? "up" : "down");
        VERIFY_WRITE(m_xml.writeBindMacro(path, "1", events, "1", "Macro1"));

        // Flags and counters shared with the reader threads are atomic since they are written and
        // read across threads.
        std::atomic<bool> stop{false};
        std::atomic<int> bad{0};
        std::atomic<int> reads{0};
        QList<QThread *> readers;
        for (int t = 0; t < 3; ++t) {
            // Three readers loop on the one m_xml object, and every read must see all 40 events,
            // never a part-written or missing macro, while the main thread rewrites the same
            // profile.
            readers << QThread::create([&] {
                xmlInterface *xml = &m_xml;
                while (!stop) {
                    QList<macroEventInfo> got;
                    xml->readBindMacroItems(path, "1", "1", &got);
                    if (got.size() != 40)
                        ++bad;
                    ++reads;
                }
            });
            readers.last()->start();
        }
        // 200 rounds of delete and add of key 4 in profile 1, each a save of the file the readers
        // read; VERIFY_WRITE does not return from the slot, so the readers are always stopped and
        // joined even after a failed write.
        for (int i = 0; i < 200; ++i) {
            VERIFY_WRITE(m_xml.deleteKeyBinding(path, "1", "4"));
            VERIFY_WRITE(m_xml.addKeyBinding(path, "1", "4", "A", "1", "1", "1", "1"));
        }
        stop = true;
        // Each thread is joined before it is deleted and before the locals its lambda captures by
        // reference go away.
        for (QThread *t : readers) {
            t->wait();
            delete t;
        }
        QCOMPARE(bad.load(), 0);
        // At least one read must have run, or a zero count of bad reads would prove nothing.
        QVERIFY(reads.load() > 0);
    }
};

// Runs the tests with a QCoreApplication and no GUI; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_xmlInterface)
#include "tst_xmlInterface.moc"

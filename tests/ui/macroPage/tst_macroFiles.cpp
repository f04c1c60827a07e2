// Import and export of single macros, and the macro file itself when it is
// damaged: a round trip gives identical events; names that are no file name;
// an existing file replaced only after a Yes; an unwritable folder; damaged,
// huge, vanished or empty import files, files of other kinds and files read
// only up to the event over the limit; the checks of imported events and the
// marks they keep apart; names that exist get a number; both refused while
// recording; an unreadable macro file kept aside.

#include "tests/ui/macroPage/macroPageFixture.h"
#include "tests/common/fileSizeLimit.h"

#include <QDirIterator>

#include <unistd.h>

namespace {

const QString kFolderQuestion = QStringLiteral("Save directory");
const QString kFileQuestion = QStringLiteral("Open macro file");

// QVERIFY and QCOMPARE only return from this void helper, so a failed write is recorded but the
// calling test goes on; Truncate makes the file hold exactly these bytes even when a longer file
// was there.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// An unopenable file reads as an empty array, so a missing file compares equal to an empty one;
// the tests use it to check the macro file's bytes are unchanged.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One event as another program might write it.
QByteArray item(const QByteArray &mark, const char *type, int code, const char *operate)
{
    // item("a", "key", 4, "down") gives mark "a", delay 5, keyCode "4" and codeName "C4". Mark and
    // type go in unescaped, so raw non-UTF-8 bytes can be passed as a mark.
    return QByteArray("<item mark=\"") + mark + "\" delay=\"5\" type=\"" + type + "\" keyCode=\""
           + QByteArray::number(code) + "\" codeName=\"C" + QByteArray::number(code) + "\" operateExplain=\"" + operate
           + "\" />\n";
}

QByteArray macroFileText(const QByteArray &items)
{
    // Wraps the items in one macro, index 1 named "m", under a Parameters root: the shape of a
    // macro file that badImportFiles breaks one part at a time.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\">\n<macro index=\"1\" name=\"m\">\n"
           + items + "</macro>\n</Parameters>\n";
}

} // namespace

// All slots share one fixture. Each writes its own macro file and opens the page, and cleanup
// closes the page and clears the seam's answers and counts, so no answer set in one slot is seen
// by the next.
class tst_macroFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void exportAndImportGiveIdenticalEvents();
    void exportFileNames_data();
    void exportFileNames();
    void anExistingFileIsReplacedOnlyAfterYes();
    void unwritableExportFolder();
    void importNames_data();
    void importNames();
    void badImportFiles_data();
    void badImportFiles();
    void importedEventsAreChecked();
    void importedMarksStayApart_data();
    void importedMarksStayApart();
    void refusedWhileRecording();
    void importShowsItsProgressBox();
    void cancelledImportLeavesFileAndPage();
    void unreadableMacroFileIsKeptAside();

private:
    // Answers the folder question, then calls the row's export directly and returns the notice
    // left on the page. The row must exist, since macroRow returns null otherwise.
    QString exportMacro(const QString &index, const QString &answerFolder);
    // Answers the file question, clicks Import and waits up to 30 s for the reading thread to
    // finish. It returns the notice, or a text no expected notice matches when the import never
    // ends.
    QString importFile(const QString &file);

    macroPageFixture f;
};

void tst_macroFiles::initTestCase()
{
    macroPageFixture::initApplication();
}

void tst_macroFiles::cleanup()
{
    // closePage already clears the answers; clearCounts also resets how often each question was
    // asked, which askedCount reads.
    f.closePage();
    questionSeam::clearAnswers();
    questionSeam::clearCounts();
}

QString tst_macroFiles::exportMacro(const QString &index, const QString &answerFolder)
{
    questionSeam::setAnswer(kFolderQuestion, answerFolder);
    f.macroRow(index)->onMacroExport();
    return f.page->lastNoticeText();
}

QString tst_macroFiles::importFile(const QString &file)
{
    // The answer must be set before the click, because the click asks for the file at once.
    questionSeam::setAnswer(kFileQuestion, file);
    f.w<QPushButton>("pushButton_Import")->click();
    // The file is read on a thread of its own; the verdict follows.
    if (!QTest::qWaitFor([this] { return !f.page->isImporting(); }, 30000))
        return QStringLiteral("the import did not end");
    return f.page->lastNoticeText();
}

void tst_macroFiles::exportAndImportGiveIdenticalEvents()
{
    // A key pair with an up delay of 120, a right click whose up has the delay 65535, one wheel
    // step, and a pair with usage 138 and a non-Latin caption.
    QList<macroEventInfo> events = keyPair("a", 4, "A", 0, 120);
    events << macroEvents::makeEvent("m", 30, "mouse", 516, "Right Click Down", "down")
           << macroEvents::makeEvent("m", 65535, "mouse", 517, "Right Click Up", "up")
           << macroEvents::makeEvent("w", 5, "mouse", 522, "Wheel DOWN", "down")
           << keyPair("b", 138, QString::fromUtf8("\xE5\xA4\x89\xE6\x8F\x9B"), 1, 2);
    // The highest index is 5, so each import takes the next index above it: 6, then 7.
    f.writeMacros({{"3", "Combo", events}, {"5", "Other", {}}});
    f.openPage();
    const QString out = f.folder() + QStringLiteral("/out");
    QDir().mkpath(out);
    QCOMPARE(exportMacro("3", out), QStringLiteral("Export macro successful"));
    const QByteArray exported = QFile::encodeName(out + QStringLiteral("/Combo.xml"));
    // The exported file holds only the exported macro, keeping its index 3 and its name.
    const xmlIndexList list = f.xml.readMacroList(exported.constData());
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first(), qMakePair(QStringLiteral("3"), QStringLiteral("Combo")));

    QCOMPARE(importFile(out + QStringLiteral("/Combo.xml")), QStringLiteral("Import macro successful"));
    const xmlIndexList macros = f.xml.readMacroList(f.path.constData());
    // Three macros: the two written and the imported one.
    QCOMPARE(macros.size(), 3);
    // Its name is taken by the macro it came from.
    QCOMPARE(macros.last(), qMakePair(QStringLiteral("6"), QStringLiteral("Combo (2)")));
    const QList<macroEventInfo> original = f.xml.readMacroItems(f.path.constData(), "3");
    const QList<macroEventInfo> imported = f.xml.readMacroItems(f.path.constData(), "6");
    QCOMPARE(imported.size(), original.size());
    // Events are compared byte for byte as held in memory, so every field of macroEventInfo must
    // survive, not just those describeEvents prints.
    for (int i = 0; i < original.size(); ++i)
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&imported.at(i)), sizeof(macroEventInfo)),
                 QByteArray(reinterpret_cast<const char *>(&original.at(i)), sizeof(macroEventInfo)));
    // Once more: the next index, the next free number.
    QCOMPARE(importFile(out + QStringLiteral("/Combo.xml")), QStringLiteral("Import macro successful"));
    // "Combo" and "Combo (2)" are both taken now, so the next free number is 3.
    QCOMPARE(f.xml.readMacroList(f.path.constData()).last(), qMakePair(QStringLiteral("7"), QStringLiteral("Combo (3)")));
    QStringList names;
    for (DMacroListItem *row : f.page->macroRows())
        names << row->macroName();
    // The rows follow the file's order, and each imported macro is appended at the end.
    QCOMPARE(names, (QStringList{"Combo", "Other", "Combo (2)", "Combo (3)"}));
}

void tst_macroFiles::exportFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // A path separator in the name becomes an underscore, so the file stays inside the chosen
    // folder.
    QTest::newRow("../x") << "../x" << ".._x.xml";
    QTest::newRow("a/b") << "a/b" << "a_b.xml";
    QTest::newRow("non-Latin") << QString::fromUtf8("\xE5\xAE\x8F \xD0\xBC\xD0\xB0\xD0\xBA\xD1\x80\xD0\xBE")
                               << QString::fromUtf8("\xE5\xAE\x8F \xD0\xBC\xD0\xB0\xD0\xBA\xD1\x80\xD0\xBE.xml");
    // A name that is only ".." gives "Macro" plus the macro's index, here 4.
    QTest::newRow("..") << ".." << "Macro4.xml";
    // The list reads a name back as at most 63 bytes.
    QTest::newRow("1000 characters") << QString(1000, QLatin1Char('n')) << QString(63, QLatin1Char('n')) + ".xml";
}

void tst_macroFiles::exportFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    // Each row writes a fresh macro file holding macro 4 under the name being tested.
    f.writeMacros({{"4", name, keyPair("a", 4, "A")}});
    f.openPage();
    const QString out = f.folder() + QStringLiteral("/names");
    // The folder is emptied first so entryList sees only this row's file; QDir::Hidden makes a
    // name starting with a dot visible too.
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QCOMPARE(exportMacro("4", out), QStringLiteral("Export macro successful"));
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    // The file must be a readable macro file whose macro 4 keeps both events of the pair.
    QCOMPARE(f.xml.readMacroItems(QFile::encodeName(out + "/" + file).constData(), "4").size(), 2);
}

void tst_macroFiles::anExistingFileIsReplacedOnlyAfterYes()
{
    f.writeMacros({{"3", "Combo", keyPair("a", 4, "A")}});
    f.openPage();
    const QString out = f.folder() + QStringLiteral("/again");
    QDir().mkpath(out);
    const QString target = out + QStringLiteral("/Combo.xml");
    // Bytes that are no macro file, so any replacement shows in the byte comparison.
    writeFile(target, "precious");
    const QString question = QStringLiteral("Combo.xml already exists. Replace it?");
    questionSeam::setAnswer(question, QStringLiteral("No"));
    // With No the export gives up. Only the question count and the untouched bytes are checked,
    // not the notice.
    exportMacro("3", out);
    QCOMPARE(questionSeam::askedCount(question), 1);
    QCOMPARE(readFile(target), QByteArray("precious"));
    questionSeam::setAnswer(question, QStringLiteral("Yes"));
    QCOMPARE(exportMacro("3", out), QStringLiteral("Export macro successful"));
    QCOMPARE(f.xml.readMacroItems(QFile::encodeName(target).constData(), "3").size(), 2);
    // Cancelling the folder dialog.
    QCOMPARE(exportMacro("3", QString()), QStringLiteral("Please select save directory first"));
}

void tst_macroFiles::unwritableExportFolder()
{
    f.writeMacros({{"3", "Combo", keyPair("a", 4, "A")}});
    f.openPage();
    // A folder under a regular file cannot exist, even for root.
    const QString blocker = f.folder() + QStringLiteral("/blocker");
    // The parent of "blocker/sub" is a regular file, so that folder cannot be made whatever the
    // rights.
    writeFile(blocker, "x");
    QCOMPARE(exportMacro("3", blocker + QStringLiteral("/sub")), QStringLiteral("Export macro failed"));
    {
        const QString out = f.folder() + QStringLiteral("/full");
        QDir().mkpath(out);
        // With the limit of 32 in force for this block, the export must fail and leave no partial
        // Combo.xml behind.
        FileSizeLimit limit(32);
        QVERIFY(limit.ok());
        QCOMPARE(exportMacro("3", out), QStringLiteral("Export macro failed"));
        QVERIFY(!QFile::exists(out + QStringLiteral("/Combo.xml")));
    }
}

void tst_macroFiles::importNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    // The name is the file name up to its first dot: "Combo.alt.xml" gives "Combo".
    QTest::newRow("up to the first dot") << "Combo.alt.xml" << "Combo";
    // Nothing before the first dot: "Macro" plus the new index, 8.
    QTest::newRow("nothing before the dot") << ".x.xml" << "Macro8";
    QTest::newRow("non-Latin") << QString::fromUtf8("\xE5\xAE\x8F.xml") << QString::fromUtf8("\xE5\xAE\x8F");
    // 150 characters are cut to the 63 bytes a name keeps.
    QTest::newRow("long") << QString(150, QLatin1Char('L')) + ".xml" << QString(63, QLatin1Char('L'));
    // A name the list holds gets the first free number.
    QTest::newRow("taken") << "Two.xml" << "Two (2)";
    // "Five" and "Five (2)" are both in the list, so 3 is the first free number.
    QTest::newRow("taken with its number") << "Five.xml" << "Five (3)";
    // The name stays within 63 bytes with its suffix: " (2)" is 4 bytes, so 63 − 4 = 59 letters
    // are kept.
    QTest::newRow("long and taken") << QString(63, QLatin1Char('F')) + ".xml" << QString(59, QLatin1Char('F')) + " (2)";
    // 21 three-byte characters fill 63 bytes and are taken. 20 characters with " (2)" would be 60
    // + 4 = 64 bytes, so 19 are kept: 57 + 4 = 61.
    QTest::newRow("non-Latin and taken")
        << QString(21, QChar(0x5B8F)) + ".xml" << QString(19, QChar(0x5B8F)) + " (2)";   // 3 bytes each
}

void tst_macroFiles::importNames()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    // The indices skip 6 but top out at 7, so the import lands on 8, not in the gap.
    f.writeMacros({{"1", "One", {}}, {"2", "Two", {}}, {"3", "Five (2)", {}}, {"4", QString(63, QLatin1Char('F')), {}},
                   {"5", "Five", {}}, {"7", QString(21, QChar(0x5B8F)), {}}});
    f.openPage();
    const QString source = f.folder() + QStringLiteral("/") + file;
    {
        // Two macros in the source, added as 1 then 9 and filled in the other order. The import
        // takes index 9's events, usage 11, whichever comes first in the file.
        xmlInterface other;
        const QByteArray p = QFile::encodeName(source);
        QVERIFY(other.createXmlFile(p.constData()));
        QVERIFY(other.addMacro(p.constData(), "1", "low"));
        QVERIFY(other.addMacro(p.constData(), "9", "high"));
        QVERIFY(other.writeMacroItems(p.constData(), "9", keyPair("h", 11, "H")));
        QVERIFY(other.writeMacroItems(p.constData(), "1", keyPair("l", 15, "L")));
    }
    QCOMPARE(importFile(source), QStringLiteral("Import macro successful"));
    QCOMPARE(f.xml.readMacroList(f.path.constData()).last(), qMakePair(QStringLiteral("8"), name));
    QCOMPARE(f.fileEvents("8", false), (QStringList{"A:key:11:down", "A:key:11:up"}));   // the highest index's
    QCOMPARE(f.page->macroRows().last()->macroName(), name);
}

void tst_macroFiles::badImportFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("notice");
    QTest::newRow("truncated") << "truncated" << "The chosen file is not a macro file";
    QTest::newRow("binary") << "binary" << "The chosen file is not a macro file";
    QTest::newRow("huge") << "huge" << "The chosen file is not a macro file";
    QTest::newRow("vanished") << "vanished" << "The chosen file is no longer there";
    QTest::newRow("no macro") << "empty" << "The chosen file holds no macro";
    QTest::newRow("10,001 events") << "many" << "The macro holds more than 10000 events and is not imported";
    // Read no further than the event over the limit: what follows is no XML.
    QTest::newRow("10,001 events, then no XML") << "many, then no XML"
                                                << "The macro holds more than 10000 events and is not imported";
    QTest::newRow("0 bytes") << "zero" << "The chosen file is not a macro file";
    QTest::newRow("a profile file") << "profile" << "The chosen file is not a macro file";
    QTest::newRow("a child of another kind") << "note" << "The chosen file is not a macro file";
    QTest::newRow("another root") << "html" << "The chosen file is not a macro file";
    // Each of these is refused by one check of the file's shape alone: the
    // macro in it could be imported otherwise.
    QTest::newRow("another root holding a macro") << "other root" << "The chosen file is not a macro file";
    QTest::newRow("a <Config> child beside a macro") << "config child" << "The chosen file is not a macro file";
    QTest::newRow("a macro holding another element") << "macro child" << "The chosen file is not a macro file";
    QTest::newRow("an event holding an element") << "item child" << "The chosen file is not a macro file";
    QTest::newRow("a document type") << "doctype" << "The chosen file is not a macro file";
    QTest::newRow("no event that can be played") << "unusable" << "The chosen file is not a macro file";
    QTest::newRow("an empty macro") << "empty macro" << "The chosen file is not a macro file";
    QTest::newRow("a folder") << "folder" << "The chosen file is not a macro file";
    // Marks that are not UTF-8: the file is refused, whatever they become.
    QTest::newRow("bytes that are not UTF-8") << "not UTF-8" << "The chosen file is not a macro file";
    QTest::newRow("the macro file cannot be saved") << "full" << "Import macro failed";
}

void tst_macroFiles::badImportFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, notice);
    f.writeMacros({{"1", "One", keyPair("a", 4, "A")}});
    const QByteArray before = readFile(QFile::decodeName(f.path));
    f.openPage();
    const QString source = f.folder() + QStringLiteral("/bad.xml");
    QFile::remove(source);
    const QByteArray sourcePath = QFile::encodeName(source);
    if (kind == QLatin1String("truncated")) {
        // Cut off in the middle of an attribute name, so the XML never closes.
        writeFile(source, "<?xml version=\"1.0\"?><Parameters><macro index=\"1\" name=\"x\"><item mark=\"a\" del");
    } else if (kind == QLatin1String("binary")) {
        // Since 131 is odd, (i * 131) & 0xFF runs through all 256 byte values in every 256 bytes,
        // zero included.
        QByteArray bytes(4096, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 131) & 0xFF);
        writeFile(source, bytes);
    } else if (kind == QLatin1String("huge")) {
        QFile big(source);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(65LL * 1024 * 1024));   // sparse: no 65 MB written
    } else if (kind == QLatin1String("empty")) {
        // A valid file as createXmlFile makes it, with no macro in it.
        xmlInterface other;
        QVERIFY(other.createXmlFile(sourcePath.constData()));
    } else if (kind.startsWith(QLatin1String("many"))) {
        // i runs from 0 to 10000, so there are 10,001 events. Marks m0 to m5000 each get a down
        // and an up, except the last, m5000, which has only a down.
        QByteArray text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\">\n<macro index=\"1\" name=\"m\">\n");
        for (int i = 0; i <= 10000; ++i)
            text += "<item mark=\"m" + QByteArray::number(i / 2) + "\" delay=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\""
                    + (i % 2 ? "up" : "down") + "\" />\n";
        // "many" closes the file properly; the other row follows the events with 4096 bytes of
        // 0x01, which no XML allows. Both expect the over-limit notice, so the reader must stop at
        // event 10,001.
        text += kind == QLatin1String("many") ? QByteArray("</macro>\n</Parameters>\n") : QByteArray(4096, '\x01');
        writeFile(source, text);
    } else if (kind == QLatin1String("zero")) {
        writeFile(source, QByteArray());
    } else if (kind == QLatin1String("profile")) {
        // A profile file: three profiles and one key binding, but no macro element.
        xmlInterface other;
        QVERIFY(other.createXmlFile(sourcePath.constData()));
        for (const char *index : {"1", "2", "3"})
            QVERIFY(other.addProfile(sourcePath.constData(), index, "Profile", "", "", 0));
        QVERIFY(other.addKeyBinding(sourcePath.constData(), "1", "4", "A", "0", "1", "1", "5"));
    } else if (kind == QLatin1String("note")) {
        writeFile(source, "<?xml version=\"1.0\"?>\n<Parameters><note>not a macro</note></Parameters>\n");
    } else if (kind == QLatin1String("html")) {
        // A macro inside an html root instead of Parameters.
        writeFile(source, "<html><body><macro index=\"1\" name=\"m\">" + item("a", "key", 4, "down")
                              + item("a", "key", 4, "up") + "</macro></body></html>");
    } else if (kind == QLatin1String("other root")) {
        writeFile(source, "<?xml version=\"1.0\"?>\n<Config><macro index=\"1\" name=\"m\">\n" + item("a", "key", 4, "down")
                              + item("a", "key", 4, "up") + "</macro></Config>\n");
    } else if (kind == QLatin1String("config child")) {
        // A Config element beside an otherwise importable macro.
        writeFile(source, "<?xml version=\"1.0\"?>\n<Parameters profileIndex=\"1\">\n<Config language=\"1\" />\n"
                          "<macro index=\"1\" name=\"m\">\n" + item("a", "key", 4, "down") + item("a", "key", 4, "up")
                              + "</macro>\n</Parameters>\n");
    } else if (kind == QLatin1String("macro child")) {
        writeFile(source, macroFileText("<note>not an event</note>\n" + item("a", "key", 4, "down") + item("a", "key", 4, "up")));
    } else if (kind == QLatin1String("item child")) {
        // An event element that has a child element of its own.
        writeFile(source, macroFileText("<item mark=\"a\" delay=\"5\" type=\"key\" keyCode=\"4\" codeName=\"C4\" "
                                        "operateExplain=\"down\"><note /></item>\n" + item("a", "key", 4, "up")));
    } else if (kind == QLatin1String("doctype")) {
        // A document type declaring an entity that the macro's name then uses.
        writeFile(source, "<?xml version=\"1.0\"?>\n<!DOCTYPE Parameters [<!ENTITY a \"A\">]>\n"
                          "<Parameters><macro index=\"1\" name=\"&a;\">" + item("a", "key", 4, "down")
                              + item("a", "key", 4, "up") + "</macro></Parameters>");
    } else if (kind == QLatin1String("unusable")) {
        // A pen event, a pair with keyCode −1 and an up with no down before it.
        // importedEventsAreChecked shows each of these kinds being left out, so nothing would be
        // left.
        writeFile(source, macroFileText(item("p", "pen", 1, "down") + item("u", "key", -1, "down")
                                        + item("u", "key", -1, "up") + item("r", "key", 4, "up")));
    } else if (kind == QLatin1String("empty macro")) {
        writeFile(source, macroFileText(QByteArray()));
    } else if (kind == QLatin1String("not UTF-8")) {
        // Two wheel events whose marks are 62 bytes of 0xFF plus a letter; 0xFF never occurs in
        // valid UTF-8.
        writeFile(source, macroFileText(item(QByteArray(62, '\xFF') + "a", "mouse", 522, "down")
                                        + item(QByteArray(62, '\xFF') + "b", "mouse", 522, "down")));
    } else if (kind == QLatin1String("folder")) {
        // A folder at the chosen path instead of a file.
        QVERIFY(QDir().mkpath(source));
    }
    // "vanished": chosen, then gone before it is read.
    if (kind == QLatin1String("full")) {
        // A valid source, imported while the limit of 64 is in force, so saving the enlarged macro
        // file must fail.
        xmlInterface other;
        QVERIFY(other.createXmlFile(sourcePath.constData()));
        QVERIFY(other.addMacro(sourcePath.constData(), "1", "m"));
        QVERIFY(other.writeMacroItems(sourcePath.constData(), "1", keyPair("a", 4, "A")));
        FileSizeLimit limit(64);
        QVERIFY(limit.ok());
        QCOMPARE(importFile(source), notice);
    } else {
        QCOMPARE(importFile(source), notice);
    }
    // Every refusal leaves the macro file byte for byte as written and the page with its single
    // row.
    QCOMPARE(readFile(QFile::decodeName(f.path)), before);
    QCOMPARE(f.page->macroRows().size(), 1);
    // The source may be a folder or a file; removeRecursively takes the one and QFile::remove the
    // other.
    QDir(source).removeRecursively();
    QFile::remove(source);
}

void tst_macroFiles::importedEventsAreChecked()
{
    f.writeMacros({{"1", "One", {}}});
    f.openPage();
    const QString source = f.folder() + QStringLiteral("/Mixed.xml");
    const QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\">\n<macro index=\"1\" name=\"m\">\n"
        "<item mark=\"a\" delay=\"-5\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />\n"
        "<item mark=\"z\" delay=\"3\" type=\"key\" keyCode=\"5\" codeName=\"B\" operateExplain=\"up\" />\n"
        "<item mark=\"p\" delay=\"3\" type=\"pen\" keyCode=\"1\" codeName=\"?\" operateExplain=\"down\" />\n"
        "<item mark=\"a\" delay=\"99999\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\" />\n"
        "<item mark=\"u\" delay=\"3\" type=\"key\" keyCode=\"-1\" codeName=\"\" operateExplain=\"down\" />\n"
        "<item mark=\"u\" delay=\"3\" type=\"key\" keyCode=\"-1\" codeName=\"\" operateExplain=\"up\" />\n"
        "<item mark=\"w\" delay=\"8\" type=\"mouse\" keyCode=\"522\" codeName=\"Wheel UP\" operateExplain=\"up\" />\n"
        "</macro>\n</Parameters>\n";
    writeFile(source, text);
    // Four events are left out: z's up with no down, the pen event and both keyCode −1 events.
    QCOMPARE(importFile(source), QStringLiteral("Import macro successful; 4 event(s) could not be used and were left out"));
    // Index 2 is one above the highest. The delay −5 becomes 0 and 99999 becomes 65535, and the
    // wheel step keeps its 8 under its own mark, shown as letter B.
    QCOMPARE(f.fileEvents("2"), (QStringList{"A:key:4:down:0", "A:key:4:up:65535", "B:mouse:522:up:8"}));
}

// Every press and every wheel step of an import has a mark of its own:
// deleting one row takes that row (and its pair's other half) and nothing
// else, on screen and in the file.
void tst_macroFiles::importedMarksStayApart_data()
{
    QTest::addColumn<QByteArray>("items");
    // The row is counted from 0 in the imported macro as shown.
    QTest::addColumn<int>("row");   // the row deleted
    QTest::addColumn<QStringList>("left");
    const QByteArray pairA = item("a", "key", 4, "down") + item("a", "key", 4, "up");
    // The wheel step with an empty mark gets one of its own, so deleting row 2 takes only it.
    QTest::newRow("a wheel step without a mark")
        << pairA + item("", "mouse", 522, "down") << 2 << QStringList{"A:key:4:down", "A:key:4:up"};
    QTest::newRow("a wheel step inside the pair of its mark")
        << item("a", "key", 4, "down") + item("a", "mouse", 522, "down") + item("a", "key", 4, "up") << 1
        << QStringList{"A:key:4:down", "A:key:4:up"};
    // Deleting the key's down takes its up as well, but not the wheel step that shared the mark in
    // the file.
    QTest::newRow("the pair of a wheel step's mark")
        << item("a", "key", 4, "down") + item("a", "mouse", 522, "down") + item("a", "key", 4, "up") << 0
        << QStringList{"A:mouse:522:down"};
    QTest::newRow("a pair after a wheel step of its mark")
        << item("a", "mouse", 522, "up") + pairA << 0 << QStringList{"A:key:4:down", "A:key:4:up"};
    // Two steps with the same mark are still apart: deleting the first leaves the second.
    QTest::newRow("two wheel steps of one mark")
        << item("w", "mouse", 522, "down") + item("w", "mouse", 522, "up") << 0 << QStringList{"A:mouse:522:up"};
    // Marks are kept to 63 bytes: these two are one mark once cut.
    QByteArray replacement;
    // 62 three-byte sequences make 186 bytes, so cut at 63 bytes both marks are the same run of
    // bytes; the import must still give each step its own mark.
    for (int i = 0; i < 62; ++i)
        replacement += "\xEF\xBF\xBD";
    QTest::newRow("two wheel steps whose marks differ past 63 bytes")
        << item(replacement + "a", "mouse", 522, "down") + item(replacement + "b", "mouse", 522, "up") << 0
        << QStringList{"A:mouse:522:up"};
}

void tst_macroFiles::importedMarksStayApart()
{
    QFETCH(QByteArray, items);
    QFETCH(int, row);
    QFETCH(QStringList, left);
    // An empty macro file, so the import gets index 1 and becomes the selected macro.
    f.writeMacros({});
    f.openPage();
    const QString source = f.folder() + QStringLiteral("/Marks.xml");
    writeFile(source, macroFileText(items));
    QCOMPARE(importFile(source), QStringLiteral("Import macro successful"));
    QCOMPARE(f.page->currentMacroIndex(), QStringLiteral("1"));
    const int before = f.page->shownEventCount();
    f.deleteEventRow(row);
    // A failed delete also shrinks nothing, but the notice tells the failure apart.
    QVERIFY(f.page->lastNoticeText() != QStringLiteral("Delete failed"));
    QVERIFY(f.page->shownEventCount() < before);
    QCOMPARE(f.screenEvents(false), left);
    // The file must match the screen, so the delete reached the stored events too.
    QCOMPARE(f.fileEvents("1", false), left);
}

void tst_macroFiles::refusedWhileRecording()
{
    f.writeMacros({{"1", "One", {}}});
    f.openPage();
    const QByteArray before = readFile(QFile::decodeName(f.path));
    f.page->toggleRecording();
    // One recorded down is on screen before the import and export are tried.
    f.press(Qt::Key_A);
    questionSeam::setAnswer(kFileQuestion, f.folder() + QStringLiteral("/whatever.xml"));
    f.w<QPushButton>("pushButton_Import")->click();
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Stop recording first"));
    QCOMPARE(exportMacro("1", f.folder()), QStringLiteral("Stop recording first"));
    // Import is refused before the file question is asked.
    QCOMPARE(questionSeam::askedCount(kFileQuestion), 0);
    QCOMPARE(f.page->shownEventCount(), 1);   // the recording goes on
    // The release is still recorded after the refusals, giving a full pair once recording stops.
    f.release(Qt::Key_A);
    f.page->toggleRecording();
    QCOMPARE(f.fileEvents("1", false), (QStringList{"A:key:4:down", "A:key:4:up"}));
    QVERIFY(readFile(QFile::decodeName(f.path)) != before);
}

// While the file is read the page shows a box with the part read and a
// Cancel button; the box goes with the verdict.
void tst_macroFiles::importShowsItsProgressBox()
{
    f.writeMacros({{"1", "One", {}}});
    f.openPage();
    const QString source = f.folder() + QStringLiteral("/Combo.xml");
    writeFile(source, macroFileText(item("a", "key", 4, "down") + item("a", "key", 4, "up")));
    questionSeam::setAnswer(kFileQuestion, source);
    f.w<QPushButton>("pushButton_Import")->click();
    // Checked straight after the click, before the event loop runs, the reading thread has not yet
    // delivered its verdict.
    QVERIFY(f.page->isImporting());
    auto *box = f.page->findChild<QWidget *>(QStringLiteral("macroImportBox"));
    QVERIFY(box && box->isVisible());
    // The box covers the whole page, so the page cannot be used during the import.
    QCOMPARE(box->geometry(), f.page->rect());
    QCOMPARE(box->findChild<QLabel *>(QStringLiteral("label_ImportProgress"))->text(),
             QStringLiteral("Importing the macro file: 0%"));
    auto *cancel = box->findChild<QPushButton *>(QStringLiteral("pushButton_CancelImport"));
    QVERIFY(cancel && cancel->isVisible());
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QTRY_VERIFY(!f.page->isImporting());
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Import macro successful"));
    // The box is deleted, not just hidden: findChild no longer finds it.
    QVERIFY(!f.page->findChild<QWidget *>(QStringLiteral("macroImportBox")));
}

// Cancel while the file is read: the macro file keeps its bytes, the page
// its list and selection, and nothing is said to have been imported.
void tst_macroFiles::cancelledImportLeavesFileAndPage()
{
    f.writeMacros({{"1", "One", keyPair("a", 4, "A")}, {"2", "Two", {}}});
    f.openPage();
    const QByteArray fileBefore = readFile(QFile::decodeName(f.path));
    auto rowNames = [this] {
        QStringList names;
        for (DMacroListItem *row : f.page->macroRows())
            names << row->macroIndex() + QLatin1Char('/') + row->macroName() + (row->isSelected() ? "*" : "");
        return names;
    };
    const QStringList rowsBefore = rowNames();
    const int rowCount = f.page->macroRows().size();
    const QString selected = f.page->currentMacroIndex();
    const QStringList shown = f.screenEvents();
    const QString notice = f.page->lastNoticeText();

    const QString source = f.folder() + QStringLiteral("/Combo.xml");
    writeFile(source, macroFileText(item("a", "key", 5, "down") + item("a", "key", 5, "up")));
    questionSeam::setAnswer(kFileQuestion, source);
    f.w<QPushButton>("pushButton_Import")->click();
    auto *box = f.page->findChild<QWidget *>(QStringLiteral("macroImportBox"));
    QVERIFY(box);
    // Cancelled at once, while the file is still being read.
    box->findChild<QPushButton *>(QStringLiteral("pushButton_CancelImport"))->click();
    QTRY_VERIFY(!f.page->isImporting());

    QCOMPARE(readFile(QFile::decodeName(f.path)), fileBefore);
    QCOMPARE(f.xml.readMacroList(f.path.constData()).size(), 2);
    QCOMPARE(f.page->macroRows().size(), rowCount);
    QCOMPARE(rowNames(), rowsBefore);
    QCOMPARE(f.page->currentMacroIndex(), selected);
    QCOMPARE(f.screenEvents(), shown);
    // The notice is unchanged: no success and no failure is reported.
    QCOMPARE(f.page->lastNoticeText(), notice);
    QVERIFY(!f.page->findChild<QWidget *>(QStringLiteral("macroImportBox")));
}

void tst_macroFiles::unreadableMacroFileIsKeptAside()
{
    f.writeMacros({{"1", "One", {}}});
    // The file is damaged before the page opens, so the page meets it when it loads the list.
    writeFile(QFile::decodeName(f.path), "<?xml version=\"1.0\"?><Parameters><macro index=\"1\" name=\"");
    f.openPage();
    QCOMPARE(f.page->lastNoticeText(),
             QStringLiteral("The macro file could not be read: it was kept aside and a new one was made"));
    // A new, readable file now stands at the macro file's path.
    QCOMPARE(f.xml.fileStatus(f.path.constData()), xmlInterface::FileOk);
    QStringList aside;
    // The damaged file is kept beside it under a name matching this pattern, and exactly one such
    // file must exist.
    for (QDirIterator it(f.folder(), {"zelvikMacro-unreadable-*.xml"}, QDir::Files); it.hasNext();)
        aside << it.next();
    QCOMPARE(aside.size(), 1);
    QVERIFY(readFile(aside.first()).startsWith("<?xml version=\"1.0\"?><Parameters><macro"));
    // The page works on the new file.
    f.w<QPushButton>("pushButton_Add")->click();
    QCOMPARE(f.page->lastNoticeText(), QStringLiteral("Add macro successful"));
    QCOMPARE(f.xml.readMacroList(f.path.constData()).size(), 1);
    // The fixture's home is shared by all slots, so the kept-aside copy is removed to keep later
    // counts right.
    QFile::remove(aside.first());
}

QTEST_MAIN(tst_macroFiles)
#include "tst_macroFiles.moc"

// A save writes a document only when the store can read it back. Most saves
// are vouched for by a walk of the tree (names, nesting, node kinds) instead
// of a second parse; these cases are the ones the walk must not let through,
// each checked against what the parser makes of the printed bytes, and the
// ones that reach a save from a file on disk.

#include "core/xmlInterface.h"
#include "core/xmlPrint.h"
#include "core/xmlReadBack.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <tinyxml.h>

#include <memory>
#include <string>

namespace {

const int kDepth = 128;           // the store's nesting limit
const size_t kSize = 64u << 20;   // the store's file size limit

typedef void (*Builder)(TiXmlDocument *doc);

TiXmlElement *profileRoot(TiXmlDocument *doc)
{
    doc->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", "1");
    doc->LinkEndChild(root);
    auto *profile = new TiXmlElement("profile");
    profile->SetAttribute("index", "1");
    profile->SetAttribute("name", "A \"quoted\" <name> & 'more'\t\x01 \xC3\xBC");
    profile->LinkEndChild(new TiXmlText("text & <more>\n"));
    root->LinkEndChild(profile);
    return root;
}

// The bytes TinyXML's printer makes of the document, as the store used to
// write them.
std::string printed(const TiXmlDocument &doc)
{
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    doc.Accept(&printer);
    return printer.Str();
}

// What the store's load makes of the bytes: parsed, with a root element.
bool parsesWithRoot(const std::string &text)
{
    if (text.find('\0') != std::string::npos)
        return false; // the store refuses NUL before the parser sees it
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return !doc.Error() && doc.RootElement();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList g_log;
void collectLog(const QString &line)
{
    g_log << line;
}

} // namespace

Q_DECLARE_METATYPE(Builder)
Q_DECLARE_METATYPE(xmlReadBack::Verdict)

class tst_xmlReadBack : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        xmlInterface::setLogHandler(collectLog);
    }

    void init() { g_log.clear(); }

    // Each tree, printed, against the walk's verdict and the parser's.
    void walkAgreesWithParser_data()
    {
        using V = xmlReadBack::Verdict;
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QByteArray>("bytes");  // in place of the printed ones
        QTest::addColumn<bool>("sizeLimited");   // limit one byte under the printed size
        QTest::addColumn<V>("verdict");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QString>("problem");

        const QByteArray none;
        QTest::newRow("plain profile, escaped values") << Builder([](TiXmlDocument *d) { profileRoot(d); }) << none
                                                       << false << V::Reads << true << QString();
        QTest::newRow("text between elements") << Builder([](TiXmlDocument *d) {
            TiXmlElement *root = profileRoot(d);
            root->LinkEndChild(new TiXmlText("  between\x02 "));
            auto *e = new TiXmlElement("e");
            e->SetAttribute("v", "it's");
            e->LinkEndChild(new TiXmlElement("f"));
            e->LinkEndChild(new TiXmlText(std::string("nul\0inside", 10)));
            root->LinkEndChild(e);
        }) << none << false << V::Reads << true << QString();
        QTest::newRow("empty document") << Builder([](TiXmlDocument *) {}) << none << false << V::Refused << false
                                        << QString();
        QTest::newRow("declaration, no root")
            << Builder([](TiXmlDocument *d) { d->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "")); }) << none
            << false << V::Refused << false << QString();
        QTest::newRow("nesting one level too deep") << Builder([](TiXmlDocument *d) {
            TiXmlNode *at = d;
            for (int i = 0; i <= kDepth; ++i)
                at = at->LinkEndChild(new TiXmlElement("n"));
        }) << none << false << V::Refused << true << QStringLiteral("nest deeper than 128");
        QTest::newRow("nesting at the limit") << Builder([](TiXmlDocument *d) {
            TiXmlNode *at = d;
            for (int i = 0; i < kDepth; ++i)
                at = at->LinkEndChild(new TiXmlElement("n"));
        }) << none << false << V::Reads << true << QString();
        QTest::newRow("larger than the size limit") << Builder([](TiXmlDocument *d) { profileRoot(d); }) << none
                                                    << true << V::Refused << true << QStringLiteral("larger than");
        QTest::newRow("element name with a space") << Builder([](TiXmlDocument *d) {
            profileRoot(d)->LinkEndChild(new TiXmlElement("a b"));
        }) << none << false << V::Unsure << false << QString();
        QTest::newRow("empty element name") << Builder([](TiXmlDocument *d) {
            auto *e = new TiXmlElement(""); // read as an unknown node, its end tag unmatched
            e->LinkEndChild(new TiXmlElement("b"));
            profileRoot(d)->LinkEndChild(e);
        }) << none << false << V::Unsure << false << QString();
        QTest::newRow("element name starting with a digit") << Builder([](TiXmlDocument *d) {
            auto *e = new TiXmlElement("1a"); // read as an unknown node, its end tag unmatched
            e->LinkEndChild(new TiXmlElement("b"));
            profileRoot(d)->LinkEndChild(e);
        }) << none << false << V::Unsure << false << QString();
        QTest::newRow("element name starting with U+FEFF") << Builder([](TiXmlDocument *d) {
            auto *e = new TiXmlElement("\xEF\xBB\xBF" "a");
            e->LinkEndChild(new TiXmlElement("b"));
            profileRoot(d)->LinkEndChild(e);
        }) << none << false << V::Unsure << false << QString();
        QTest::newRow("attribute name with a slash") << Builder([](TiXmlDocument *d) {
            profileRoot(d)->SetAttribute("a/b", "1");
        }) << none << false << V::Unsure << false << QString();
        QTest::newRow("attribute named twice") << Builder([](TiXmlDocument *d) {
            TiXmlElement *root = profileRoot(d);
            root->SetAttribute("b", "2");
            root->LastAttribute()->SetName("profileIndex");
        }) << none << false << V::Unsure << false << QString();
        // Elements with more attributes than the walk keeps at hand.
        QTest::newRow("forty attributes, two alike") << Builder([](TiXmlDocument *d) {
            TiXmlElement *root = profileRoot(d);
            for (int i = 0; i < 40; ++i)
                root->SetAttribute(("a" + std::to_string(i)).c_str(), "1");
            root->SetAttribute("b", "2");
            root->LastAttribute()->SetName("a17");
        }) << none << false << V::Unsure << false << QString();
        QTest::newRow("forty attributes, all different") << Builder([](TiXmlDocument *d) {
            TiXmlElement *root = profileRoot(d);
            for (int i = 0; i < 40; ++i)
                root->SetAttribute(("a" + std::to_string(i)).c_str(), "1");
        }) << none << false << V::Reads << true << QString();
        QTest::newRow("attribute name alike after U+FFFE") << Builder([](TiXmlDocument *d) {
            TiXmlElement *root = profileRoot(d);
            root->SetAttribute("\xEF\xBF\xBE" "profileIndex", "2");
        }) << none << false << V::Unsure << false << QString();
        QTest::newRow("comment ending early at top") << Builder([](TiXmlDocument *d) {
            d->LinkEndChild(new TiXmlComment("a-->b"));
            profileRoot(d);
        }) << none << false << V::Unsure << false << QString();
        QTest::newRow("comment inside") << Builder([](TiXmlDocument *d) {
            profileRoot(d)->LinkEndChild(new TiXmlComment("a -- b"));
        }) << none << false << V::Unsure << true << QString();
        QTest::newRow("CDATA") << Builder([](TiXmlDocument *d) {
            auto *text = new TiXmlText("a]]>b");
            text->SetCDATA(true);
            profileRoot(d)->LinkEndChild(text);
        }) << none << false << V::Unsure << true << QString();
        QTest::newRow("unknown node printed as an element") << Builder([](TiXmlDocument *d) {
            profileRoot(d)->LinkEndChild(new TiXmlUnknown());
            d->RootElement()->LastChild()->SetValue("x");
        }) << none << false << V::Unsure << false << QString();
        QTest::newRow("text before the root") << Builder([](TiXmlDocument *d) {
            d->LinkEndChild(new TiXmlText("x"));
            profileRoot(d);
        }) << none << false << V::Unsure << false << QString();
        QTest::newRow("declaration with a broken reference") << Builder([](TiXmlDocument *d) {
            d->LinkEndChild(new TiXmlDeclaration("1&#xq;0", "UTF-8", ""));
            d->LinkEndChild(new TiXmlElement("Parameters"));
        }) << none << false << V::Unsure << false << QString();
        QTest::newRow("declaration with a quote") << Builder([](TiXmlDocument *d) {
            d->LinkEndChild(new TiXmlDeclaration("1\"0", "UTF-8", ""));
            d->LinkEndChild(new TiXmlElement("Parameters"));
        }) << none << false << V::Unsure << true << QString();
        // A printer that passes "&#x" through unescaped.
        QTest::newRow("reference that is not hexadecimal")
            << Builder([](TiXmlDocument *d) { d->LinkEndChild(new TiXmlElement("Parameters")); })
            << QByteArray("<Parameters a=\"&#xq;\" />\n") << false << V::Unsure << false << QString();
        QTest::newRow("reference cut short")
            << Builder([](TiXmlDocument *d) { d->LinkEndChild(new TiXmlElement("Parameters")); })
            << QByteArray("<Parameters>&#x41</Parameters>\n") << false << V::Unsure << false << QString();
        QTest::newRow("whole references")
            << Builder([](TiXmlDocument *d) { d->LinkEndChild(new TiXmlElement("Parameters")); })
            << QByteArray("<Parameters>&#x41;&#x0a;&amp;&lt;</Parameters>\n") << false << V::Reads << true
            << QString();
        QTest::newRow("NUL in the declaration") << Builder([](TiXmlDocument *d) {
            d->LinkEndChild(new TiXmlDeclaration(std::string("1\0" "0", 3), "UTF-8", ""));
            d->LinkEndChild(new TiXmlElement("Parameters"));
        }) << none << false << V::Refused << false << QStringLiteral("NUL");
    }
    void walkAgreesWithParser()
    {
        QFETCH(Builder, build);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, sizeLimited);
        QFETCH(xmlReadBack::Verdict, verdict);
        QFETCH(bool, parses);
        QFETCH(QString, problem);

        TiXmlDocument doc;
        build(&doc);
        const std::string text = bytes.isEmpty() ? printed(doc) : bytes.toStdString();
        QCOMPARE(parsesWithRoot(text), parses);
        QString said;
        const xmlReadBack::Verdict got =
            xmlReadBack::check(doc, text, kDepth, sizeLimited ? text.size() - 1 : kSize, &said);
        // Never "reads" for bytes the parser refuses.
        if (got == xmlReadBack::Verdict::Reads)
            QVERIFY2(parses, text.c_str());
        QCOMPARE(got, verdict);
        if (problem.isEmpty())
            QCOMPARE(said, QString());
        else
            QVERIFY2(said.contains(problem), qPrintable(said));
    }

    // The store prints in one buffer: the bytes must be TinyXML's, whatever
    // the tree holds (the fuzz target compares them on every input too).
    void printerMatchesTinyXml_data() { walkAgreesWithParser_data(); }
    void printerMatchesTinyXml()
    {
        QFETCH(Builder, build);
        TiXmlDocument doc;
        build(&doc);
        std::string ours = "kept";
        xmlPrintDocument(doc, &ours);
        QCOMPARE(QByteArray::fromStdString(ours), "kept" + QByteArray::fromStdString(printed(doc)));
    }

    // Files another program wrote, which the store reads but which would not
    // read back if saved as they were parsed: the save mends what it can and
    // refuses the rest, leaving the file as it was.
    void saveMendsOrRefuses_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QStringList>("profiles");
        QTest::newRow("declaration with an escaped broken reference")
            << QByteArray("<?xml version=\"1&amp;#xq;0\" ?>\n<Parameters profileIndex=\"1\" b=\"1\" />\n") << true
            << QStringLiteral("its XML declaration would not read back") << QStringList();
        // The lone lead byte takes the closing quote with it: repaired as it
        // was read, the version's quote would swallow the root element.
        QTest::newRow("declaration that swallows the root once repaired")
            << QByteArray("<?xml version=\"1.\xD5\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\" b=\"1\" />\n")
            << true << QStringLiteral("its XML declaration would not read back") << QStringList();
        // The same inside the root: the profile after it would be lost.
        QTest::newRow("declaration in the root that swallows a profile once repaired")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\" b=\"1\">\n"
                          "    <?xml version=\"1.\xD5\" x<?xml version=\"?>\n"
                          "    <config index=\"1\" name=\"kept\" />\n</Parameters>\n")
            << true << QStringLiteral("its XML declaration would not read back") << QStringList{QStringLiteral("kept")};
        QTest::newRow("attribute names alike once repaired")
            << QByteArray("<Parameters profileIndex=\"1\" a\xFF=\"1\" a\xFE=\"2\" b=\"1\" />\n") << false
            << QStringLiteral("refused, the printed document would not read back: Error parsing Element")
            << QStringList();
    }
    void saveMendsOrRefuses()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, saved);
        QFETCH(QString, logged);
        QFETCH(QStringList, profiles);
        const QString file = m_dir.filePath(QStringLiteral("%1.xml").arg(QTest::currentDataTag()));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(content), qint64(content.size()));
        }
        const QByteArray path = QFile::encodeName(file);
        xmlInterface xml;
        QCOMPARE(xml.fileStatus(path), xmlInterface::FileOk);
        QCOMPARE(xml.writeProfileIndex(path, 2), saved);
        // Every profile the file held is still there.
        xmlInterface fresh;
        xmlIndexList list;
        fresh.readProfileList(path, &list);
        QStringList names;
        for (const auto &entry : qAsConst(list))
            names << entry.second;
        QCOMPARE(names, profiles);
        QVERIFY2(!g_log.filter(logged).isEmpty(), qPrintable(g_log.join(QLatin1Char('\n'))));
        if (!saved) {
            QCOMPARE(readAll(file), content);
            return;
        }
        const QByteArray written = readAll(file);
        QVERIFY2(parsesWithRoot(written.toStdString()), written.constData());
        QVERIFY2(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters "), written.constData());
        QVERIFY(written.contains("b=\"1\""));
        QCOMPARE(fresh.readProfileIndex(path), 2);
    }
};

QTEST_GUILESS_MAIN(tst_xmlReadBack)
#include "tst_xmlReadBack.moc"

// The words a user reads: no shipped text (a tr() or .ui text of the program,
// or a source or translation in translations/*.ts) carries the misspellings
// and clumsy wordings once shipped, and the few fixed captions read right.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One translation entry. file holds the .ts file name alone, not its path, which is why
// germanCancelCancels matches "German.ts".
struct Message
{
    QString file;
    QString context;
    QString source;
    QString translation;
};

// Reads every *.ts in the source tree's translations directory in name order and silently skips
// unreadable files. Each <name> sets the context for the entries after it, each <source> starts a
// new entry, and only a following <translation> appends it. A source with no translation is never
// listed.
QList<Message> allMessages()
{
    QList<Message> list;
    const QDir dir(QStringLiteral(APP_SOURCE_DIR "/translations"));
    for (const QString &name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString context;
        Message current;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                current = Message{name, context, xml.readElementText(), QString()};
            } else if (xml.name() == QLatin1String("translation")) {
                // Text inside child elements is joined in rather than raising a read error.
                current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                list << current;
            }
        }
    }
    return list;
}

// The texts of the program's own files that a user may read: .ui strings
// and tr()/QT_TR_NOOP literals.
QStringList programTexts()
{
    QStringList texts;
    // Captures the text of each <string> up to the first '<'. Entities such as &amp; stay as
    // written.
    const QRegularExpression uiString(QStringLiteral("<string>([^<]*)</string>"));
    // Captures only the first literal after tr( or QT_TR_NOOP(, with escapes kept as written. The
    // \b keeps a call like str( from matching.
    const QRegularExpression trCall(QStringLiteral("(?:\\btr|QT_TR_NOOP)\\(\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    for (const char *top : {"app", "core", "device", "platform", "ui"}) {
        QDirIterator it(QStringLiteral(APP_SOURCE_DIR "/") + QLatin1String(top),
                        {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            // The regex is chosen by file suffix: .ui files use uiString, all others use trCall.
            const QRegularExpression &re = file.fileName().endsWith(QLatin1String(".ui")) ? uiString : trCall;
            auto match = re.globalMatch(text);
            while (match.hasNext())
                texts << match.next().captured(1);
        }
    }
    return texts;
}

} // namespace

class tst_UserTexts : public QObject
{
    Q_OBJECT
private slots:
    void translationsAreThere();
    void noMisspelling_data();
    void noMisspelling();
    void noClumsyCaption_data();
    void noClumsyCaption();
    void germanCancelCancels();
};

void tst_UserTexts::translationsAreThere()
{
    // More than 1300 messages and more than 100 program texts are required. A wrong or empty
    // source directory then fails here instead of letting the other tests pass on nothing.
    QVERIFY(allMessages().size() > 13 * 100);
    QVERIFY(programTexts().size() > 100);
}

void tst_UserTexts::noMisspelling_data()
{
    QTest::addColumn<QString>("word");
    // Each word is a case-sensitive substring searched anywhere, in sources, translations and
    // program texts alike.
    QTest::newRow("Wimdows") << "Wimdows";
    QTest::newRow("Continous") << "Continous";
    QTest::newRow("proFile") << "proFile";
    QTest::newRow("can't empty") << "can't empty";
    QTest::newRow("Like name") << "Like name";
    QTest::newRow("Close startup") << "Close startup";
}

void tst_UserTexts::noMisspelling()
{
    QFETCH(QString, word);
    for (const Message &m : allMessages()) {
        QVERIFY2(!m.source.contains(word), qPrintable(m.file + ": " + m.context + ": " + m.source));
        QVERIFY2(!m.translation.contains(word), qPrintable(m.file + ": " + m.context + ": " + m.translation));
    }
    for (const QString &text : programTexts())
        QVERIFY2(!text.contains(word), qPrintable(text));
}

// Whole captions that were wrong as they stood: "Stick" meant Paste, "Ok" sat
// beside "OK", and "key combination" starts a caption in lower case.
void tst_UserTexts::noClumsyCaption_data()
{
    // These are compared as whole texts, so "Ok" fails but "Ok button" would pass.
    QTest::addColumn<QString>("caption");
    QTest::newRow("Stick") << "Stick";
    QTest::newRow("Ok") << "Ok";
    QTest::newRow("key combination") << "key combination";
}

void tst_UserTexts::noClumsyCaption()
{
    QFETCH(QString, caption);
    for (const Message &m : allMessages()) {
        QVERIFY2(m.source != caption, qPrintable(m.file + ": " + m.context));
        QVERIFY2(m.translation != caption, qPrintable(m.file + ": " + m.context));
    }
    for (const QString &text : programTexts())
        QVERIFY2(text != caption, qPrintable(text));
}

// Every German.ts entry whose source is exactly "Cancel" must read "Abbruch". The count makes an
// absent file or an absent entry fail.
void tst_UserTexts::germanCancelCancels()
{
    int cancels = 0;
    for (const Message &m : allMessages()) {
        if (m.file != QLatin1String("German.ts") || m.source != QLatin1String("Cancel"))
            continue;
        ++cancels;
        QCOMPARE(m.translation, QStringLiteral("Abbruch"));
    }
    QVERIFY(cancels > 0);
}

QTEST_GUILESS_MAIN(tst_UserTexts)
#include "tst_userTexts.moc"

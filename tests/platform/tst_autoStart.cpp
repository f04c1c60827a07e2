// The autostart entry as a desktop reads it: every entry written for an odd
// program path or name passes desktop-file-validate, holds exactly its keys,
// and its Exec, read back by the desktop-entry rules (string escapes, then
// quoting, then field codes), gives the program's path and --AutoUp as its
// arguments, byte for byte. A path no entry can hold is refused, with
// nothing written.

#include "platform/autoStart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A string value's escapes undone: \s \n \t \r \\; any other escape is not
// valid (a reader refuses the value).
bool unescapeString(const QString &value, QString *out)
{
    out->clear();
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\')) {
            *out += c;
            continue;
        }
        if (++i == value.size())
            return false;
        switch (value.at(i).toLatin1()) {
        case 's': *out += QLatin1Char(' '); break;
        case 'n': *out += QLatin1Char('\n'); break;
        case 't': *out += QLatin1Char('\t'); break;
        case 'r': *out += QLatin1Char('\r'); break;
        case '\\': *out += QLatin1Char('\\'); break;
        default: return false;
        }
    }
    return true;
}

// The arguments of an unescaped Exec value: separated by spaces; an argument
// holding a reserved character is quoted, and inside the quotes only '"',
// '`', '$' and '\' are escaped, each by a backslash; then "%%" is a '%' and
// any other '%' a field code (refused here: the entry has none).
bool splitExec(const QString &exec, QStringList *argv)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    argv->clear();
    int i = 0;
    while (i < exec.size()) {
        if (exec.at(i) == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        QString arg;
        if (exec.at(i) == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < exec.size()) {
                const QChar c = exec.at(i++);
                if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                if (c == QLatin1Char('\\')) {
                    if (i == exec.size() || !QStringLiteral("\"`$\\").contains(exec.at(i)))
                        return false;
                    arg += exec.at(i++);
                } else if (c == QLatin1Char('`') || c == QLatin1Char('$')) {
                    return false;   // must be escaped inside quotes
                } else {
                    arg += c;
                }
            }
            if (!closed || (i < exec.size() && exec.at(i) != QLatin1Char(' ')))
                return false;
        } else {
            while (i < exec.size() && exec.at(i) != QLatin1Char(' ')) {
                if (reserved.contains(exec.at(i)))
                    return false;   // reserved outside quotes
                arg += exec.at(i++);
            }
        }
        QString plain;
        for (int k = 0; k < arg.size(); ++k) {
            if (arg.at(k) != QLatin1Char('%')) {
                plain += arg.at(k);
                continue;
            }
            if (k + 1 == arg.size() || arg.at(k + 1) != QLatin1Char('%'))
                return false;
            plain += QLatin1Char('%');
            ++k;
        }
        argv->append(plain);
    }
    return true;
}

// The keys of the entry's one group, values unescaped; false when a line is
// none of group, key, comment or blank, or a key comes twice.
bool readEntry(const QByteArray &bytes, QMap<QString, QString> *keys, QString *why)
{
    keys->clear();
    const QList<QByteArray> lines = bytes.split('\n');
    QString group;
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = QString::fromUtf8(lines.at(n));
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!group.isEmpty()) {
                *why = QStringLiteral("a second group: ") + line;
                return false;
            }
            group = line;
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || group != QLatin1String("[Desktop Entry]")) {
            *why = QStringLiteral("line %1 is not a key: %2").arg(n + 1).arg(line);
            return false;
        }
        const QString key = line.left(eq).trimmed();
        QString value;
        if (!unescapeString(line.mid(eq + 1).trimmed(), &value)) {
            *why = QStringLiteral("invalid escape in ") + line;
            return false;
        }
        if (keys->contains(key)) {
            *why = QStringLiteral("key twice: ") + key;
            return false;
        }
        keys->insert(key, value);
    }
    return true;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_autoStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void entryReadsBackExactly_data();
    void entryReadsBackExactly();
    void pathRefused_data();
    void pathRefused();
    void enabledFollowsTheEntry();

private:
    QTemporaryDir m_home;
};

void tst_autoStart::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty(),
             "desktop-file-validate is missing (scripts/install-deps.sh installs it)");
}

void tst_autoStart::init()
{
    QFile::remove(AutoStart::entryPath());
}

void tst_autoStart::entryReadsBackExactly_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameRead");
    QTest::newRow("plain") << "/opt/zelvik/zelvik" << "Kestrovane Keyboard" << "Kestrovane Keyboard";
    QTest::newRow("blanks") << "/opt/a folder/zelvik" << "Kestrovane" << "Kestrovane";
    QTest::newRow("percent, a field code's look") << "/opt/100%/zel%f %%u" << "50% %f" << "50% %f";
    QTest::newRow("backslashes") << "/opt/back\\slash\\\\/z" << "a\\b\\n" << "a\\b\\n";
    QTest::newRow("quote, backtick, dollar, apostrophe") << "/opt/a\"b`c$d'e/z" << "x\"y" << "x\"y";
    QTest::newRow("reserved of the shell") << "/opt/<>~|&;*?#()/z" << "n" << "n";
    QTest::newRow("line break in path and name") << "/opt/line\nbreak/z" << "x\nExec=y" << "x\nExec=y";
    QTest::newRow("tab and carriage return") << "/opt/tab\there\rcr/z" << "t\tn\rr" << "t\tn\rr";
    QTest::newRow("blanks at the ends of a name and folder") << "/opt/ lead and trail /z" << "  lead " << "  lead ";
    QTest::newRow("not ASCII") << QString::fromUtf8("/opt/j\xC3\xA9r\xC3\xB4me/\xE9\x94\xAE") << QString::fromUtf8("\xE9\x94\xAE\xE7\x9B\x98")
                               << QString::fromUtf8("\xE9\x94\xAE\xE7\x9B\x98");
    QTest::newRow("control characters in the name left out") << "/opt/z" << QString::fromUtf8("be\x01ll\x7F") << "bell";
    QTest::newRow("empty name: the program's") << "/opt/z" << "" << "tst_autoStart";
}

void tst_autoStart::entryReadsBackExactly()
{
    QFETCH(QString, program);
    QFETCH(QString, name);
    QFETCH(QString, nameRead);
    QVERIFY(AutoStart::setEnabled(true, program, name));
    const QByteArray bytes = fileBytes(AutoStart::entryPath());
    QVERIFY(!bytes.isEmpty());

    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {AutoStart::entryPath()});
    QVERIFY(validate.waitForFinished(30000));
    QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());

    QMap<QString, QString> keys;
    QString why;
    QVERIFY2(readEntry(bytes, &keys, &why), qPrintable(why + QStringLiteral("\n") + QString::fromUtf8(bytes)));
    QCOMPARE(keys.keys(), (QStringList{QStringLiteral("Exec"), QStringLiteral("Icon"), QStringLiteral("Name"),
                                       QStringLiteral("Terminal"), QStringLiteral("Type"),
                                       QStringLiteral("X-GNOME-Autostart-enabled")}));
    QCOMPARE(keys.value(QStringLiteral("Name")), nameRead);
    QCOMPARE(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QStringList argv;
    QVERIFY2(splitExec(keys.value(QStringLiteral("Exec")), &argv), qPrintable(keys.value(QStringLiteral("Exec"))));
    QCOMPARE(argv, (QStringList{program, QStringLiteral("--AutoUp")}));
    QVERIFY(AutoStart::isEnabled());
}

void tst_autoStart::pathRefused_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("bell") << QString::fromUtf8("/opt/be\x07ll/z");
    QTest::newRow("escape") << QString::fromUtf8("/opt/\x1B[1m/z");
    QTest::newRow("delete") << QString::fromUtf8("/opt/del\x7F/z");
}

void tst_autoStart::pathRefused()
{
    QFETCH(QString, program);
    QCOMPARE(AutoStart::execLine(program), QString());
    QVERIFY(!AutoStart::setEnabled(true, program, QStringLiteral("n")));
    QVERIFY(!QFileInfo::exists(AutoStart::entryPath()));
    QVERIFY(!AutoStart::isEnabled());
    // An entry written before stays as it was.
    QVERIFY(AutoStart::setEnabled(true, QStringLiteral("/opt/z"), QStringLiteral("n")));
    const QByteArray before = fileBytes(AutoStart::entryPath());
    QVERIFY(!AutoStart::setEnabled(true, program, QStringLiteral("n")));
    QCOMPARE(fileBytes(AutoStart::entryPath()), before);
}

// Switched off in the entry, as a desktop's start-up settings do, it starts nothing.
void tst_autoStart::enabledFollowsTheEntry()
{
    QVERIFY(!AutoStart::isEnabled());
    QVERIFY(AutoStart::setEnabled(true, QStringLiteral("/opt/z"), QStringLiteral("n")));
    QVERIFY(AutoStart::isEnabled());
    const QByteArray written = fileBytes(AutoStart::entryPath());
    for (const QByteArray &off : {QByteArray("Hidden=true\n"), QByteArray("X-GNOME-Autostart-enabled = false\n")}) {
        QFile f(AutoStart::entryPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(written).replace("X-GNOME-Autostart-enabled=true\n", off));
        f.close();
        QVERIFY2(!AutoStart::isEnabled(), off.constData());
    }
    QVERIFY(AutoStart::setEnabled(false));
    QVERIFY(!AutoStart::isEnabled());
}

QTEST_GUILESS_MAIN(tst_autoStart)
#include "tst_autoStart.moc"

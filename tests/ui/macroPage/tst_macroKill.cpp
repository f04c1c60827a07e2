// kill -9 during edits: a child process edits a macro of the macro file
// without pause (inserting, changing, moving and deleting events, each edit
// one save) and is killed with SIGKILL at a random moment, again and again.
// The macro file must parse after every kill and keep every macro.

#include "tests/ui/macroPage/macroPageFixture.h"

#include <QProcess>
#include <QRandomGenerator>

#include <cstring>

namespace {

const int kMacros = 30;

// The child: edits macro 1 of the macro file in its home until it is killed.
int editLoop(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QByteArray path = QFile::encodeName(QString::fromLocal8Bit(argv[2]));
    xmlInterface xml;
    DMacroPage page;
    page.setMacroFile(path.constData(), &xml);
    // Deleting an event asks; the loop agrees.
    questionSeam::setAnswer(QStringLiteral("deleteEvent"), QStringLiteral("Yes"));
    page.resize(1200, 791);
    page.show();
    page.setCurrentPageFlag(true);
    page.loadMacroList();
    auto click = [&page](int position) {
        DCatchKeyAndMouseItem *row = page.eventRowAt(position);
        emit row->sigKeyOrMouseEventClick(row->getDelay(), row->getType(), row->getKeyCode(), row->getCodeName(),
                                          row->getOperateExplain());
    };
    auto pushButton = [&page](const char *name) { page.findChild<QPushButton *>(QLatin1String(name))->click(); };
    page.findChild<QRadioButton *>(QStringLiteral("radioButton_Mouse"))->click();
    bool told = false;
    for (int n = 0;; ++n) {
        click(1);
        pushButton("pushButton_InsertMacro");
        page.findChild<QLineEdit *>(QStringLiteral("lineEdit_DelayNum"))->setText(QString::number(n % 1000));
        pushButton("pushButton_ModifyMacro");
        click(5);
        pushButton(n % 2 ? "pushButton_MoveDown" : "pushButton_MoveUp");
        emit page.eventRowAt(2)->sigDeleteKeyAndMouseEvent();
        if (!told) {
            std::fputs("editing\n", stdout);
            std::fflush(stdout);
            told = true;
        }
        app.processEvents();
    }
}

} // namespace

class tst_macroKill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void killedDuringEditsLeavesAFileThatParses();

private:
    macroPageFixture f;
};

void tst_macroKill::initTestCase()
{
    macroPageFixture::initApplication();
}

void tst_macroKill::killedDuringEditsLeavesAFileThatParses()
{
    QList<macroSpec> macros;
    for (int m = 1; m <= kMacros; ++m)
        macros << macroSpec{QString::number(m), QStringLiteral("Macro%1").arg(m), keyPairs(m == 1 ? 19 : 20)};
    f.writeMacros(macros);
    int kills = 0;
    for (int round = 0; round < 25; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), f.folder());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--edit-loop"), QFile::decodeName(f.path)});
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForReadyRead(20000), "the editing child did not start editing");
        // Somewhere inside the next saves.
        QThread::msleep(QRandomGenerator::global()->bounded(5, 120));
        child.kill();
        QVERIFY(child.waitForFinished(5000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        ++kills;

        xmlInterface fresh;
        QCOMPARE(fresh.fileStatus(f.path.constData()), xmlInterface::FileOk);
        const xmlIndexList list = fresh.readMacroList(f.path.constData());
        QCOMPARE(list.size(), kMacros);
        // Macro 1 holds its 38 events, or 40 when the kill came between the insert and the delete.
        const int events = fresh.readMacroItems(f.path.constData(), "1").size();
        QVERIFY2(events == 38 || events == 40, qPrintable(QString::number(events)));
        QCOMPARE(fresh.readMacroItems(f.path.constData(), "2").size(), 40);
    }
    QCOMPARE(kills, 25);
}

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--edit-loop") == 0)
        return editLoop(argc, argv);
    QApplication app(argc, argv);
    tst_macroKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_macroKill.moc"

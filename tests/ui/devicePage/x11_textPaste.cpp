// A text key on an X server (a virtual one, xvfb-run): the text key's page
// saves the text, and a press of the key on the emulated KBD70 puts it on the
// clipboard, which the program then owns, and answers with Ctrl+V; another
// program (xclip) reads the text from the clipboard. Also the clipboard layer
// alone: it takes the clipboard even when the program's last event is older
// than another program's copy. Run by ctest through
// xvfb-run with the xcb platform.

#include "device/DDeviceKeyboardLink.h"
#include "tests/common/devicePageAreas.h"
#include "platform/clipboardOwnership.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/DHomePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "tests/common/environmentSkip.h"
#include "tests/device/link/linkTestFixture.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QX11Info>
#include <QtTest>

using namespace linkFixture;

class tst_TextPasteX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void textKeyPastesWhatTheClipboardHolds();
    void staleEventTimeStillTakesTheClipboard();

private:
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd = -1;
};

void tst_TextPasteX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        SKIP_FOR_ENVIRONMENT(QStringLiteral("needs an X server (run through xvfb-run)"));
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        SKIP_FOR_ENVIRONMENT(QStringLiteral("xclip is not installed"));
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    DMainWidget::setExitFunction([](int) {});
    m_kbd = hidemu::plug("KBD70");
    m_window = new DMainWidget;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The devices come once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->devicesSettled(), 10000);
    emit m_window->homePage()->sigHomePage(emuFixture::commandPath(m_kbd));
    QTRY_VERIFY(!m_window->devicePage()->shownModel()->profileFilePath().isEmpty());
}

void tst_TextPasteX11::cleanupTestCase()
{
    delete m_window;
    hidemu::unplugAll();
}

void tst_TextPasteX11::textKeyPastesWhatTheClipboardHolds()
{
    DDevicePage *page = m_window->devicePage();
    page->onCurIndexChangedMainPage(0);
    page->currentKeyboardPage()->getKeyButtonMap().value(0x22)->click();
    pagePart<QButtonGroup>(page, QStringLiteral("keyFunction"))->button(4)->click();
    auto *text = qobject_cast<DKeyWithTextPage *>(page->subPage(QStringLiteral("DKeyWithTextPage")));
    const QString words = QStringLiteral("Grüße aus\nzwei Zeilen \U0001F600");
    text->findChild<QTextEdit *>()->setPlainText(words);
    text->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    QCOMPARE(page->lastNoticeText(), QStringLiteral("Operate successful"));

    // Another program owns the clipboard before the press.
    QProcess other;
    other.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
    QVERIFY(other.waitForStarted());
    other.write("stale");
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(5000));
    QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard());

    const auto before = emuFixture::receivedWith(m_kbd, 0x04).size();
    hidemu::press(m_kbd, 0x22);
    QTRY_VERIFY(emuFixture::receivedWith(m_kbd, 0x04).size() > before);
    QCOMPARE(bytes(emuFixture::receivedWith(m_kbd, 0x04).at(before).data), keyReport(keys(0x01, {0x19})));
    hidemu::release(m_kbd, 0x22);
    QTRY_VERIFY(emuFixture::receivedWith(m_kbd, 0x04).size() > before + 1);
    QCOMPARE(bytes(emuFixture::receivedWith(m_kbd, 0x04).at(before + 1).data), keyReport(keys(0, {})));

    // xclip asks this program for the clipboard, which the event loop answers.
    QProcess reader;
    reader.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    QVERIFY(reader.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(reader.state(), QProcess::NotRunning, 10000);
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()), words);
}

namespace {

// What another program reads from the clipboard (the event loop answers it).
QString readWithXclip()
{
    QProcess reader;
    reader.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    if (!reader.waitForStarted())
        return QStringLiteral("<xclip did not start>");
    QElapsedTimer t;
    t.start();
    while (reader.state() != QProcess::NotRunning && t.elapsed() < 10000)
        QTest::qWait(5);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

void copyWithXclip(const QByteArray &text)
{
    QProcess other;
    other.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
    QVERIFY(other.waitForStarted());
    other.write(text);
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(5000));
}

} // namespace

void tst_TextPasteX11::staleEventTimeStillTakesTheClipboard()
{
    for (int round = 0; round < 3; ++round) {
        copyWithXclip("stale");
        QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard());
        QCOMPARE(readWithXclip(), QStringLiteral("stale"));
        // The program's last event predates that copy: a claim stamped with it
        // is ignored by the server, though Qt still counts itself the owner.
        QX11Info::setAppTime(1);
        int answers = 0;
        bool pasteable = false;
        const QString text = QStringLiteral("fresh %1").arg(round);
        clipboardOwnership::putTextForPaste(text, [&](bool ok) {
            ++answers;
            pasteable = ok;
        });
        QCOMPARE(answers, 1);
        QVERIFY(pasteable);
        QCOMPARE(readWithXclip(), text);
    }
}

TEST_MAIN_TELLING_SKIPS(tst_TextPasteX11)
#include "x11_textPaste.moc"

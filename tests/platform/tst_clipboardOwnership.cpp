// A text key's clipboard: a paste follows only when the clipboard holds the
// text. The offscreen platform's clipboard is nobody's; on native Wayland the
// text goes through wl-copy, whose success or failure decides (a fake wl-copy
// in PATH here). The X11 case runs under Xvfb in x11_tst_textPaste.

#include "platform/clipboardOwnership.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

class tst_clipboardOwnership : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { qputenv("PATH", m_path); }
    void offscreenClipboardIsNobodys();
    void wlCopy_data();
    void wlCopy();

private:
    QTemporaryDir m_bin;
    QByteArray m_path = qgetenv("PATH");
};

void tst_clipboardOwnership::offscreenClipboardIsNobodys()
{
    QList<bool> answers;
    clipboardOwnership::putTextForPaste(QStringLiteral("hello"), [&](bool owned) { answers << owned; });
    // Answered at once, once: no paste.
    QCOMPARE(answers, QList<bool>{false});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
}

void tst_clipboardOwnership::wlCopy_data()
{
    QTest::addColumn<QByteArray>("script");   // empty: no wl-copy installed
    QTest::addColumn<bool>("owned");
    QTest::newRow("copied") << QByteArray("/bin/cat > \"${0%/*}/copied\"; exit 0") << true;
    QTest::newRow("failed") << QByteArray("/bin/cat > /dev/null; exit 1") << false;
    QTest::newRow("not installed") << QByteArray() << false;
}

void tst_clipboardOwnership::wlCopy()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, owned);
    QTemporaryDir bin;
    if (!script.isEmpty()) {
        QFile f(bin.filePath(QStringLiteral("wl-copy")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + script + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    qputenv("PATH", bin.path().toLocal8Bit());
    const QString text = QStringLiteral("line one\nline two \U0001F600");
    QList<bool> answers;
    clipboardOwnership::putTextWithWlCopy(text, [&](bool ok) { answers << ok; });
    QTRY_COMPARE(answers.size(), 1);
    QCOMPARE(answers.first(), owned);
    if (owned) {
        QFile copied(bin.filePath(QStringLiteral("copied")));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(copied.readAll()), text);
    }
    // A second answer would come from the same event loop round: what it
    // queued has run, and the ended process is gone with its signals.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(answers.size(), 1);
}

QTEST_MAIN(tst_clipboardOwnership)
#include "tst_clipboardOwnership.moc"

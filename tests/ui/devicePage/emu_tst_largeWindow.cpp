// A large window is used: on a screen of 2560x1440 (where the window's
// smallest size is that of a large screen) the keyboard view grows to the
// room of its area, keeping its shape, and the list of bound keys under it
// shows more of its chips; at the smallest window both keep their own size.
//
// ZELVIK_LARGE_SHOTS=folder: a picture of the window at each size, to look at.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventWidget.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardViewFrame.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/DMainWidget.h"
#include "core/xmlInterface.h"
#include "tests/common/devicePageAreas.h"
#include "tests/common/mainWindowWalk.h"
#include "tests/common/testMainWindow.h"

#include <QScrollArea>
#include <QtTest>

class tst_LargeWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void keyboardAndListUseTheRoom_data();
    void keyboardAndListUseTheRoom();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    void settle() const;

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd70 = -1;
};

void tst_LargeWindow::initTestCase()
{
    QList<int> ids;
    mainWindowWalk::openWindow(m_home.path(), &m_window, &ids);
    if (QTest::currentTestFailed())
        return;
    m_kbd70 = ids.at(0);
    mainWindowWalk walk(m_window, {});
    walk.showDevice(m_kbd70);
    // Twenty bound keys: more chips than four rows hold.
    xmlInterface *store = page()->shownModel()->store();
    const QByteArray file = page()->shownModel()->profileFilePath();
    const QByteArray profile = QByteArray::number(page()->shownModel()->currentProfileIndex());
    for (int code = 4; code < 24; ++code) {
        const QByteArray key = QByteArray::number(code);
        QVERIFY(store->addKeyBinding(file.constData(), profile.constData(), key.constData(), "K", "5", "1", "1", "0"));
    }
    walk.mainPage("pushButton_Device");
    pagePart<QButtonGroup>(page(), QStringLiteral("mainPage"))->button(0)->click();
    page()->findChild<QAbstractButton *>(QStringLiteral("pushButton_CustomList"))->click();
    page()->profiles()->onKeyBindingsChangedElsewhere();
    QTRY_COMPARE(page()->findChild<DCustomEventWidget *>()->items().size(), 20);
}

void tst_LargeWindow::cleanupTestCase()
{
    testMainWindow::closeAndUnplug(m_window);
}

void tst_LargeWindow::settle() const
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

void tst_LargeWindow::keyboardAndListUseTheRoom_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<qreal>("leastShare");   // of the window's width the keyboard view takes
    QTest::addColumn<bool>("moreRows");      // the list shows more rows than at the smallest size
    QTest::newRow("smallest") << QSize(1920, 1080) << QSize(1280, 715) << 0.0 << false;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1920, 1080) << 0.5 << true;
    QTest::newRow("2560x1440") << QSize(2560, 1440) << QSize(2560, 1440) << 0.5 << true;
}

void tst_LargeWindow::keyboardAndListUseTheRoom()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(qreal, leastShare);
    QFETCH(bool, moreRows);
    auto *view = page()->findChild<keyboardViewFrame *>();
    QVERIFY(view);
    auto *list = page()->findChild<DCustomEventWidget *>();
    QVERIFY(list);
    auto *listArea = qobject_cast<QScrollArea *>(list->parentWidget()->parentWidget()->parentWidget());
    QVERIFY(listArea);

    // The rows of chips the list shows at the smallest window.
    m_window->setMinimumSize(DMainWidget::minimumSizeFor(QSize(1920, 1080)));
    m_window->resize(DMainWidget::minimumSizeFor(QSize(1920, 1080)));
    settle();
    const int chipRow = DCustomEventListItem::kHeight;
    const int smallestRows = listArea->viewport()->height() / chipRow;
    QVERIFY(smallestRows >= 1);

    // As the program sets it on a screen of that size.
    m_window->setMinimumSize(DMainWidget::minimumSizeFor(screen));
    m_window->resize(window);
    QTRY_COMPARE(m_window->size(), window);
    settle();
    const QString shots = qEnvironmentVariable("ZELVIK_LARGE_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        m_window->grab().save(QStringLiteral("%1/%2x%3.png").arg(shots).arg(window.width()).arg(window.height()));
    }

    // The view keeps its shape.
    const QSize design = view->sizeHint();
    const qreal scale = view->viewScale();
    const QRect keys = view->findChild<QWidget *>(QStringLiteral("keyboardPage"))->geometry();
    QVERIFY2(qAbs(keys.width() - design.width() * scale) <= 1 && qAbs(keys.height() - design.height() * scale) <= 1,
             qPrintable(QStringLiteral("%1x%2 at %3").arg(keys.width()).arg(keys.height()).arg(scale)));
    const qreal share = qreal(keys.width()) / m_window->width();
    const int rows = listArea->viewport()->height() / chipRow;
    qInfo("%dx%d: keyboard %dx%d (scale %.2f), %.0f%% of the width; list %d rows (%d at the smallest)",
          window.width(), window.height(), keys.width(), keys.height(), scale, share * 100, rows, smallestRows);
    if (leastShare == 0.0)
        QCOMPARE(scale, 1.0);
    else
        QVERIFY2(share >= leastShare, qPrintable(QString::number(share)));
    // The view reaches its room's width or its height: no band of its area
    // is left empty both above and beside it.
    const QSize room = view->size();
    QVERIFY2(keys.width() >= room.width() - 2 || keys.height() >= room.height() - 2 || leastShare == 0.0,
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(keys.width()).arg(keys.height()).arg(room.width()).arg(room.height())));
    if (moreRows)
        QVERIFY2(rows > smallestRows, qPrintable(QStringLiteral("%1 rows, %2 at the smallest").arg(rows).arg(smallestRows)));
    m_window->setMinimumSize(DMainWidget::minimumSizeFor(QSize(1920, 1080)));
    m_window->resize(DMainWidget::minimumSizeFor(QSize(1920, 1080)));
}

QTEST_MAIN(tst_LargeWindow)
#include "emu_tst_largeWindow.moc"

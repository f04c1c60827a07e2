// A large window is used: on a screen of 2560x1440 (where the window's
// smallest size is that of a large screen) the keyboard view grows to the
// room of its area, keeping its shape, and the list of bound keys under it
// shows more of its chips; at the smallest window both keep their own size.
// At every size the custom light list shows whole rows of their own height:
// a row is seen wholly or not at all, never cut by the list's lower edge.
//
// ZELVIK_LARGE_SHOTS=folder: a picture of the window at each size, to look at
// (and of the custom light list at each size).

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventWidget.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardViewFrame.h"
#include "ui/mainwidget/devicePage/profileController.h"
#include "ui/mainwidget/DMainWidget.h"
#include "core/xmlInterface.h"
#include "tests/common/devicePageAreas.h"
#include "tests/common/mainWindowWalk.h"
#include "tests/common/testMainWindow.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

class tst_LargeWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void keyboardAndListUseTheRoom_data();
    void keyboardAndListUseTheRoom();
    void customLightRowsWhole_data();
    void customLightRowsWhole();

private:
    DDevicePage *page() const { return m_window->devicePage(); }
    void settle() const;

    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
    int m_kbd70 = -1;
    int m_kbd61 = -1;
};

void tst_LargeWindow::initTestCase()
{
    QList<int> ids;
    mainWindowWalk::openWindow(m_home.path(), &m_window, &ids);
    if (QTest::currentTestFailed())
        return;
    m_kbd70 = ids.at(0);
    m_kbd61 = ids.at(1);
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

void tst_LargeWindow::customLightRowsWhole_data()
{
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::newRow("KBD70 smallest") << false << QSize(1920, 1080) << QSize(1280, 715);
    QTest::newRow("KBD61 smallest") << true << QSize(1920, 1080) << QSize(1280, 715);
    QTest::newRow("KBD70 1920x1080") << false << QSize(1920, 1080) << QSize(1920, 1080);
    // The list grown past its least height, its last row cut without the mend.
    QTest::newRow("KBD70 1400x820") << false << QSize(1920, 1080) << QSize(1400, 820);
    QTest::newRow("KBD70 2560x1440") << false << QSize(2560, 1440) << QSize(2560, 1440);
}

void tst_LargeWindow::customLightRowsWhole()
{
    QFETCH(bool, narrow);
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    mainWindowWalk walk(m_window, {});
    walk.showDevice(narrow ? m_kbd61 : m_kbd70);
    walk.mainPage("pushButton_Device");
    pagePart<QButtonGroup>(page(), QStringLiteral("mainPage"))->button(1)->click();   // the light tab
    pagePart<QButtonGroup>(page(), QStringLiteral("keyboardLed"))->button(11)->click();   // Custom
    auto *list = page()->findChild<QScrollArea *>(QStringLiteral("scrollArea_3"));
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    m_window->setMinimumSize(DMainWidget::minimumSizeFor(screen));
    m_window->resize(window);
    QTRY_COMPARE(m_window->size(), window);
    settle();
    list->verticalScrollBar()->setValue(0);
    settle();
    const QString shots = qEnvironmentVariable("ZELVIK_LARGE_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        m_window->grab().save(QStringLiteral("%1/custom-%2.png").arg(shots, QString::fromLatin1(QTest::currentDataTag())));
    }
    QList<DCustomLightListItem *> rows;
    for (DCustomLightListItem *row : list->widget()->findChildren<DCustomLightListItem *>())
        if (!row->isHidden())
            rows << row;
    QVERIFY(rows.size() >= 5);
    // Rows keep their own height however tall the list.
    for (DCustomLightListItem *row : qAsConst(rows))
        QCOMPARE(row->height(), row->sizeHint().height());
    const QRect seen = list->viewport()->rect();
    int whole = 0;
    int lastBottom = 0;
    for (DCustomLightListItem *row : qAsConst(rows)) {
        const QRect at(row->mapTo(list->viewport(), QPoint(0, 0)), row->size());
        const QRect shown = at & seen;
        QVERIFY2(shown.isEmpty() || shown.height() == at.height(),
                 qPrintable(QStringLiteral("%1: %2 of %3 px seen").arg(row->getName()).arg(shown.height()).arg(at.height())));
        if (!shown.isEmpty()) {
            ++whole;
            lastBottom = qMax(lastBottom, at.bottom() + 1);
        }
    }
    QVERIFY(whole >= 1);
    // Not shorter than needed: the room left under the last whole row
    // cannot hold one more.
    const int pitch = rows.first()->height() + list->widget()->layout()->spacing();
    const int below = list->parentWidget()->height() - list->viewport()->mapTo(list->parentWidget(), QPoint(0, lastBottom)).y();
    QVERIFY2(whole == rows.size() || below < pitch + 2 * list->frameWidth() + list->parentWidget()->layout()->contentsMargins().bottom(),
             qPrintable(QStringLiteral("%1 of %2 rows, %3 px left below").arg(whole).arg(rows.size()).arg(below)));
    m_window->setMinimumSize(DMainWidget::minimumSizeFor(QSize(1920, 1080)));
    m_window->resize(DMainWidget::minimumSizeFor(QSize(1920, 1080)));
    settle();
}

QTEST_MAIN(tst_LargeWindow)
#include "emu_tst_largeWindow.moc"

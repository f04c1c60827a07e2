// The PC profile row: what a press and the operate menu report, and its looks.

#include "core/DDataManager.h"
#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/devicePage/onboard/profileListItem.h"
#include "ui/mainwidget/proFileOperateMenuToolWidget.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Renders the widget off screen and reads its middle pixel. For a 381 by 45 frame that is the
// pixel at (190, 22).
QColor centreOf(QWidget *w)
{
    return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2);
}

// Theme colours are "r,g,b" text. A missing part reads as 0, so "12,34" gives (12, 34, 0).
QColor themeColour(const QString &text)
{
    const QStringList p = text.split(QLatin1Char(','));
    return QColor(p.value(0).toInt(), p.value(1).toInt(), p.value(2).toInt());
}

// Builds the event by hand at local point (5, 5) with the left button held. It is sent straight to
// the widget, so QTest adds no events of its own and the exact sequence reaches the row.
void sendMouse(QWidget *w, QEvent::Type type)
{
    QMouseEvent e(type, QPointF(5, 5), w->mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class tst_profileListItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pressReportsIndexAndName();
    void doubleClickReportsOnce();
    void selectedLookAndBack();
    void menuClosesThenReports_data();
    void menuClosesThenReports();
};

void tst_profileListItem::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Fixes theme 0, so the colours compared below come from one known theme.
    DDataManager::getInstance()->setTheme(0);
}

void tst_profileListItem::pressReportsIndexAndName()
{
    // The row reports on press, not on release.
    profileListItem row;
    row.resize(381, 45);
    QSignalSpy clicked(&row, &profileListItem::sigProfileItemMouseClicked);
    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0), (QVariantList{QStringLiteral("-1"), QString()}));   // before setProfileInfo

    row.setProfileInfo(QStringLiteral("10"), QStringLiteral("Gäming\nnight"));
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("label_ProfileName"))->text(), QStringLiteral("Gäming\nnight"));
    QTest::mousePress(&row, Qt::RightButton, {}, QPoint(5, 5));   // any button
    QCOMPARE(clicked.at(1), (QVariantList{QStringLiteral("10"), QStringLiteral("Gäming\nnight")}));

    // A press on the operate button belongs to the button.
    auto *button = row.findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate"));
    // Shown so that the press reaches the child button as a real widget.
    row.show();
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    // The count stays at 2 because the button's press does not reach the row.
    QCOMPARE(clicked.count(), 2);
}

// Of a double click, only the first press is reported; the double-click event adds nothing.
void tst_profileListItem::doubleClickReportsOnce()
{
    profileListItem row;
    row.setProfileInfo(QStringLiteral("2"), QStringLiteral("P2"));
    QSignalSpy clicked(&row, &profileListItem::sigProfileItemMouseClicked);
    // What a double click delivers: press, release, double click, release.
    sendMouse(&row, QEvent::MouseButtonPress);
    sendMouse(&row, QEvent::MouseButtonRelease);
    sendMouse(&row, QEvent::MouseButtonDblClick);
    sendMouse(&row, QEvent::MouseButtonRelease);
    QCOMPARE(clicked.count(), 1);
}

void tst_profileListItem::selectedLookAndBack()
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    // The fresh row is never selected and serves as the reference for the normal colour.
    profileListItem fresh, row;
    for (profileListItem *r : {&fresh, &row}) {
        r->resize(381, 45);
        r->setProfileInfo(QStringLiteral("1"), QString());
    }
    auto *frame = row.findChild<QFrame *>(QStringLiteral("frame"));
    const QColor normal = centreOf(fresh.findChild<QFrame *>(QStringLiteral("frame")));

    row.setSelected(true);
    QCOMPARE(centreOf(frame), themeColour(theme.MacroListItemSelectedColor));
    row.setSelected(false);
    QCOMPARE(centreOf(frame), normal);
    // Guards against a theme whose selected and normal colours match, which would make the two
    // checks above prove nothing.
    QVERIFY(normal != themeColour(theme.MacroListItemSelectedColor));
}

void tst_profileListItem::menuClosesThenReports_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Export") << "label_Export" << QStringList{"hidden", "export 3 Work"};
    QTest::newRow("Delete") << "label_Delete" << QStringList{"hidden", "delete 3 Work"};
    // The object name is spelled as it is in the widget.
    QTest::newRow("Modify Name only closes") << "label_ModifyNanme" << QStringList{"hidden"};
}

void tst_profileListItem::menuClosesThenReports()
{
    QFETCH(QString, label);
    QFETCH(QStringList, expected);

    profileListItem row;
    row.resize(381, 45);
    row.setProfileInfo(QStringLiteral("3"), QStringLiteral("Work"));
    // Shown and exposed so that the pop-up's visibility is real rather than only a flag.
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QTest::mouseClick(row.findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate")), Qt::LeftButton);

    auto *popup = row.findChild<ArrowWidget *>();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QStringList log;
    // Each handler records the pop-up's visibility at the moment of the signal, so a logged
    // "hidden" proves the pop-up closed first.
    connect(&row, &profileListItem::sigExportProfileChildList, this, [&](const QString &i, const QString &n) {
        log << (popup->isVisible() ? "visible" : "hidden") << "export " + i + " " + n;
    });
    connect(&row, &profileListItem::sigDeleteProfile, this, [&](const QString &i, const QString &n) {
        log << (popup->isVisible() ? "visible" : "hidden") << "delete " + i + " " + n;
    });
    QSignalSpy clicked(&row, &profileListItem::sigProfileItemMouseClicked);

    auto *menu = popup->findChild<proFileOperateMenuToolWidget *>();
    QVERIFY(menu);
    QTest::mouseRelease(menu->findChild<QLabel *>(label), Qt::LeftButton, {}, QPoint(5, 5));
    // When no signal fired, the pop-up's state after the release is recorded instead.
    if (log.isEmpty())
        log << (popup->isVisible() ? "visible" : "hidden");
    QCOMPARE(log, expected);
    // Using the menu never counts as a press on the row.
    QCOMPARE(clicked.count(), 0);

    // Each press builds a fresh pop-up; the earlier one stays hidden.
    QTest::mouseClick(row.findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate")), Qt::LeftButton);
    QCOMPARE(row.findChildren<ArrowWidget *>().size(), 2);
    QVERIFY(!popup->isVisible());
}

QTEST_MAIN(tst_profileListItem)
#include "tst_profileListItem.moc"

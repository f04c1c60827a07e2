// Pop-ups and dialogs in their place under Wayland (a weston of the test's
// own, drawing its output as a window of a private X server, so that its
// seat takes clicks as a user gives them), where the compositor, not the
// program, places windows: the settings dialog, opened by a click on the
// gear, is drawn inside the main window, centred on it, with the pages
// behind it out of reach; its language list, opened by a click on its field,
// shows at that field in the compositor's own picture of the screen; a
// Yes/No question is the program's own themed box inside the main window,
// centred, without a frame of the compositor's; when they close, the control
// that opened them has the focus again. ZELVIK_WAYLAND_SHOTS=<folder> keeps
// the compositor's picture of each. Skipped, with the reason, where no
// compositor can be started.

#include "tests/common/environmentSkip.h"
#include "tests/common/privateWaylandCompositor.h"
#include "tests/common/privateXServer.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/questionSeam.h"
#include "ui/settings/DSettingsDia.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <QtTest>

namespace {

privateWaylandCompositor *g_compositor = nullptr;

// Generous: a loaded machine may be slow to show the first frame.
constexpr int kShowTimeoutMs = 30000;

bool exposed(QWidget *w)
{
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

void keepPicture(const QString &name)
{
    const QString folder = qEnvironmentVariable("ZELVIK_WAYLAND_SHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(300);   // for a picture only: the compositor draws the last frame
    if (!g_compositor->screenshot(QStringLiteral("%1/%2.png").arg(folder, name)))
        qWarning("no picture of %s", qPrintable(name));
}

// The compositor's picture of its whole output (a null image when none could
// be taken).
QImage compositorPicture()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("output.png"));
    if (!g_compositor->screenshot(file))
        return QImage();
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Where a widget's own drawing of part of itself (its grab) shows on the
// compositor's output: the top left corner of the first place where every
// pixel matches, or (-1, -1).
QPoint whereShown(const QImage &picture, QWidget *widget, const QRect &part)
{
    const QImage drawn = widget->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    if (picture.isNull() || drawn.isNull() || drawn.width() > picture.width() || drawn.height() > picture.height())
        return QPoint(-1, -1);
    const int w = drawn.width();
    for (int y = 0; y + drawn.height() <= picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x + w <= picture.width(); ++x) {
            if (row[x] != reinterpret_cast<const QRgb *>(drawn.constScanLine(0))[0])
                continue;
            bool same = true;
            for (int dy = 0; same && dy < drawn.height(); ++dy)
                same = std::equal(reinterpret_cast<const QRgb *>(drawn.constScanLine(dy)),
                                  reinterpret_cast<const QRgb *>(drawn.constScanLine(dy)) + w,
                                  reinterpret_cast<const QRgb *>(picture.constScanLine(y + dy)) + x);
            if (same)
                return QPoint(x, y) - part.topLeft();
        }
    }
    return QPoint(-1, -1);
}

// The main window's top left corner on the output: found by its logo, which
// nothing covers or changes.
QPoint windowOnOutput(QWidget *window)
{
    return whereShown(compositorPicture(), window, QRect(16, 8, 160, 24));
}

// Runs `inside` once a widget of class T is shown: for dialogs that run a
// loop of their own, looked at from inside that loop.
template<class T>
class whenShown : public QObject
{
public:
    explicit whenShown(std::function<void(T *)> inside)
        : m_inside(std::move(inside))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_inside) {
            if (auto *shown = qobject_cast<T *>(watched)) {
                auto inside = std::move(m_inside);
                m_inside = nullptr;
                QTimer::singleShot(0, shown, [inside, shown] { inside(shown); });
            }
        }
        return false;
    }

private:
    std::function<void(T *)> m_inside;
};

// How far the centre of inner lies from the centre of outer.
int offCentre(const QRect &inner, const QRect &outer)
{
    return (inner.center() - outer.center()).manhattanLength();
}

} // namespace

class tst_PopupsOnWayland : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void settingsAndItsListInPlace();
    void questionIsTheProgramsOwnBox();

private:
    QTemporaryDir m_home;
    DMainWidget *m_window = nullptr;
};

void tst_PopupsOnWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", m_home.path().toUtf8());
    DMainWidget::setExitFunction([](int) {});
    m_window = new DMainWidget;
    m_window->resize(1300, 760);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window, kShowTimeoutMs));
}

void tst_PopupsOnWayland::cleanupTestCase()
{
    delete m_window;
}

void tst_PopupsOnWayland::settingsAndItsListInPlace()
{
    QPushButton *gear = m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"));
    QVERIFY(gear);
    QPoint origin;
    QTRY_VERIFY_WITH_TIMEOUT((origin = windowOnOutput(m_window)) != QPoint(-1, -1), kShowTimeoutMs);

    bool checked = false;
    whenShown<DSettingsDia> look([&](DSettingsDia *settings) {
        const auto close = qScopeGuard([&] {
            checked = true;
            settings->close();
        });
        QTRY_VERIFY_WITH_TIMEOUT(settings->isVisible(), kShowTimeoutMs);
        keepPicture(QStringLiteral("settings"));
        // Inside the main window's surface, centred on it; the pages behind
        // it take no input meanwhile.
        QVERIFY(!settings->isWindow());
        QCOMPARE(settings->window(), static_cast<QWidget *>(m_window));
        QVERIFY2(offCentre(settings->geometry(), m_window->rect()) <= 2,
                 qPrintable(QStringLiteral("dialog at %1,%2, window %3x%4")
                                .arg(settings->x()).arg(settings->y()).arg(m_window->width()).arg(m_window->height())));
        QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("frame_Bg"))->isEnabled());

        // The language list, opened by a click on its field: a pop-up of
        // the main window's surface, shown by the compositor just below (or
        // over) the field.
        auto *language = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
        QVERIFY(language);
        QVERIFY(g_compositor->click(origin + language->mapTo(m_window, language->rect().center())));
        QWidget *popup = language->view()->window();
        QTRY_VERIFY_WITH_TIMEOUT(exposed(popup), kShowTimeoutMs);
        keepPicture(QStringLiteral("settings-language-list"));
        QCOMPARE(popup->windowHandle()->transientParent(), m_window->windowHandle());
        // Its last rows (away from the pointer, which lights the row under it).
        const QRect lastRows(4, popup->height() - 28, popup->width() - 8, 24);
        QPoint shown;
        QTRY_VERIFY_WITH_TIMEOUT((shown = whereShown(compositorPicture(), popup, lastRows)) != QPoint(-1, -1),
                                 kShowTimeoutMs);
        const QPoint field = language->mapTo(m_window, QPoint(0, 0));
        const QPoint list = shown - origin;
        QVERIFY2(qAbs(list.x() - field.x()) <= 4
                     && (qAbs(list.y() - (field.y() + language->height())) <= 4
                         || (list.y() <= field.y() && list.y() + popup->height() >= field.y() + language->height())),
                 qPrintable(QStringLiteral("list shown at %1,%2 in the window, field at %3,%4")
                                .arg(list.x()).arg(list.y()).arg(field.x()).arg(field.y())));
        language->hidePopup();
    });
    gear->setFocus(Qt::TabFocusReason);
    QVERIFY(g_compositor->click(origin + gear->mapTo(m_window, gear->rect().center())));
    QTRY_VERIFY_WITH_TIMEOUT(checked, 3 * kShowTimeoutMs);
    QTRY_VERIFY(m_window->findChild<QWidget *>(QStringLiteral("frame_Bg"))->isEnabled());
    // The pages were out of reach meanwhile; the focus is back on the gear.
    QCOMPARE(m_window->focusWidget(), static_cast<QWidget *>(gear));
}

void tst_PopupsOnWayland::questionIsTheProgramsOwnBox()
{
    bool checked = false;
    QTimer::singleShot(0, this, [&] {
        QMessageBox *box = nullptr;
        const auto answer = qScopeGuard([&] {
            checked = true;
            if (box)
                box->reject();
        });
        QTRY_VERIFY_WITH_TIMEOUT((box = m_window->findChild<QMessageBox *>()) && box->isVisible(), kShowTimeoutMs);
        keepPicture(QStringLiteral("question"));
        // The program draws the box, in its theme, inside the main window
        // and centred on it: no frame of the compositor's (title, minimise,
        // maximise).
        QVERIFY(!box->isWindow());
        QCOMPARE(box->objectName(), QStringLiteral("themedQuestion"));
        QCOMPARE(box->accessibleName(), QStringLiteral("Tip"));
        QVERIFY2(offCentre(box->geometry(), m_window->rect()) <= 2,
                 qPrintable(QStringLiteral("box at %1,%2 %3x%4, window %5x%6")
                                .arg(box->x()).arg(box->y()).arg(box->width()).arg(box->height())
                                .arg(m_window->width()).arg(m_window->height())));
        QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("frame_Bg"))->isEnabled());
    });
    QWidget *asker = m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Macro"));
    asker->setFocus(Qt::TabFocusReason);
    QVERIFY(!questionSeam::askYesNo(m_window, QStringLiteral("Tip"), QStringLiteral("Delete the macro?")));
    QVERIFY(checked);
    // The pages take input again, and the focus is back where it was.
    QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("frame_Bg"))->isEnabled());
    QCOMPARE(m_window->focusWidget(), asker);
}

int main(int argc, char **argv)
{
    // weston draws into a window of an X server of our own: its seat then
    // takes clicks as a user's, and pop-ups get the input they are tied to.
    privateXServer x;
    if (!x.start("1700x1100x24"))
        return environmentSkip::skipWholeRun(QStringLiteral("no X server for the compositor: ") + x.error());
    privateWaylandCompositor compositor;
    g_compositor = &compositor;
    compositor.onXDisplay(x.display());
    if (!(compositor.start(1600, 1000, true) && compositor.useForQt()))
        return environmentSkip::skipWholeRun(QStringLiteral("no Wayland compositor of our own: ") + compositor.error());
    QApplication app(argc, argv);
    tst_PopupsOnWayland test;
    return environmentSkip::exitCode(QTest::qExec(&test, argc, argv));
}

#include "tst_popupsOnWayland.moc"

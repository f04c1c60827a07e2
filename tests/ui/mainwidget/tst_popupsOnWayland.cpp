// Pop-ups and dialogs in their place under Wayland (a weston of the test's
// own, headless, drawing its output), where the compositor, not the program,
// places windows: the settings dialog is drawn inside the main window,
// centred on it, with the pages behind it out of reach; its language list
// opens as a pop-up of the main window's surface, at its field; a Yes/No
// question is the program's own themed box inside the main window, centred,
// without a frame of the compositor's; when they close, the control that
// opened them has the focus again. ZELVIK_WAYLAND_SHOTS=<folder> keeps
// the compositor's picture of each. Skipped, with the reason, where no
// compositor can be started.

#include "tests/common/environmentSkip.h"
#include "tests/common/privateWaylandCompositor.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/questionSeam.h"
#include "ui/settings/DSettingsDia.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>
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
    QPointer<DSettingsDia> settings;
    bool checked = false;
    // The dialog runs its own loop: looked at from inside it.
    QTimer::singleShot(0, this, [&] {
        const auto close = qScopeGuard([&] {
            checked = true;
            if (settings)
                settings->close();
        });
        QTRY_VERIFY_WITH_TIMEOUT((settings = m_window->findChild<DSettingsDia *>()) && settings->isVisible(),
                                 kShowTimeoutMs);
        keepPicture(QStringLiteral("settings"));
        // Inside the main window's surface, centred on it; the pages behind
        // it take no input meanwhile.
        QVERIFY(!settings->isWindow());
        QCOMPARE(settings->window(), static_cast<QWidget *>(m_window));
        QVERIFY2(offCentre(settings->geometry(), m_window->rect()) <= 2,
                 qPrintable(QStringLiteral("dialog at %1,%2, window %3x%4")
                                .arg(settings->x()).arg(settings->y()).arg(m_window->width()).arg(m_window->height())));
        QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("frame_Bg"))->isEnabled());

        // The language list: a pop-up of the main window's surface, just
        // below (or over) its field.
        auto *language = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
        QVERIFY(language);
        language->showPopup();
        QWidget *popup = language->view()->window();
        QTRY_VERIFY_WITH_TIMEOUT(exposed(popup), kShowTimeoutMs);
        keepPicture(QStringLiteral("settings-language-list"));
        QCOMPARE(popup->windowHandle()->transientParent(), m_window->windowHandle());
        const QPoint field = language->mapTo(m_window, QPoint(0, 0));
        const QPoint list = popup->geometry().topLeft() - m_window->geometry().topLeft();
        QVERIFY2(qAbs(list.x() - field.x()) <= 4
                     && (qAbs(list.y() - (field.y() + language->height())) <= 4
                         || (list.y() <= field.y() && list.y() + popup->height() >= field.y() + language->height())),
                 qPrintable(QStringLiteral("list at %1,%2 in the window, field at %3,%4")
                                .arg(list.x()).arg(list.y()).arg(field.x()).arg(field.y())));
        language->hidePopup();
    });
    QPushButton *gear = m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"));
    QVERIFY(gear);
    gear->setFocus(Qt::TabFocusReason);
    gear->click();
    QVERIFY(checked);
    QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("frame_Bg"))->isEnabled());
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
    privateWaylandCompositor compositor;
    g_compositor = &compositor;
    if (!(compositor.start(1600, 1000, true) && compositor.useForQt()))
        return environmentSkip::skipWholeRun(QStringLiteral("no Wayland compositor of our own: ") + compositor.error());
    QApplication app(argc, argv);
    tst_PopupsOnWayland test;
    return environmentSkip::exitCode(QTest::qExec(&test, argc, argv));
}

#include "tst_popupsOnWayland.moc"

#include "ui/mainwidget/themedPictureSheets.h"

#include "ui/mainwidget/whenShown.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace themedPictureSheets {

namespace {

// The open scopes, the widgets restyled inside them, and whether the
// pictures are to be restyled when the outermost closes.
int g_openScopes = 0;
QSet<const QObject *> g_restyled;
bool g_restyleAsked = false;

void restyleNow(const QSet<const QObject *> &restyled)
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *w : widgets) {
        if (restyled.contains(w) || !w->testAttribute(Qt::WA_WState_Polished)
            || !w->styleSheet().contains(QLatin1String(":/images/")))
            continue;
        // What the user sees now; the rest (other pages, closed pop-ups) as
        // it is shown.
        whenShown::run(w, "pictures", [w] { w->setStyleSheet(w->styleSheet()); });
    }
    // Owner-drawn icons are loaded as they are painted.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->update();
}

} // namespace

void restyleThemedPictures()
{
    if (g_openScopes > 0) {
        g_restyleAsked = true;
        return;
    }
    restyleNow({});
}

switchScope::switchScope()
{
    if (g_openScopes++ == 0 && qApp) {
        g_restyled.clear();
        g_restyleAsked = false;
        qApp->installEventFilter(this);
    }
}

switchScope::~switchScope()
{
    if (--g_openScopes > 0)
        return;
    if (qApp)
        qApp->removeEventFilter(this);
    QSet<const QObject *> restyled;
    restyled.swap(g_restyled);
    if (g_restyleAsked) {
        g_restyleAsked = false;
        restyleNow(restyled);
    }
}

bool switchScope::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        g_restyled.insert(watched);
    return false;
}

} // namespace themedPictureSheets

/*
 * Lets a device page be worked by the keyboard alone. attach() makes at most one filter object per
 * page, marked by a dynamic property on the page, so a second call does nothing. The filter hands
 * every control under the page to keyboardReach at once and again on each Show event of the page,
 * so controls added later are reached too. The custom key and light button classes listed below
 * are passed as exceptions.
 */
#include "ui/mainwidget/devicePage/devicePageKeyboardAccess.h"

#include "ui/mainwidget/keyboardReach.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {

// Controls that keep their own focus policy.
bool keepsItsPolicy(const QWidget *w)
{
    return w->inherits("keyboardButCustom") || w->inherits("SoftKeyboardButCustom")
           || w->inherits("sideLightButtonCustom") || w->inherits("mouseLightButtonCustom");
}

} // namespace

devicePageKeyboardAccess::devicePageKeyboardAccess(QWidget *devicePage)
    : QObject(devicePage)
    , m_page(devicePage)
{
    devicePage->installEventFilter(this);
}

void devicePageKeyboardAccess::attach(QWidget *devicePage)
{
    if (!devicePage || devicePage->property("_keyboardAccess").toBool())
        return;
    devicePage->setProperty("_keyboardAccess", true);
    auto *access = new devicePageKeyboardAccess(devicePage);
    access->reachAll();
}

void devicePageKeyboardAccess::reachAll()
{
    keyboardReach::reachAllUnder(m_page, &keepsItsPolicy);
}

bool devicePageKeyboardAccess::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page && event->type() == QEvent::Show)
        reachAll();
    // Returning false lets the Show event go on to the page unchanged.
    return false;
}

/*
 * hasCompositor answers true at once on every platform other than xcb. On xcb it opens a
 * connection of its own to the default display on the first call and keeps it. It then asks who
 * owns the compositing-manager selection of that connection's screen. A connection that failed
 * once is never retried, so every later call returns false.
 */
#include "platform/compositorCheck.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace compositorCheck {

namespace {

// One connection of our own to the display the program shows on, made on
// first use and kept.
struct xConnection
{
    xcb_connection_t *connection = nullptr;
    int screen = 0;
    bool failed = false;

    bool open()
    {
        // Once a connection is open or has failed, that outcome is returned without connecting
        // again.
        if (connection || failed)
            return connection != nullptr;
        connection = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            connection = nullptr;
            failed = true;
        }
        return connection != nullptr;
    }
};

xConnection &display()
{
    static xConnection c;
    return c;
}

} // namespace

bool hasCompositor()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    xConnection &x = display();
    if (!x.open())
        return false;
    // For example, screen 0 gives "_NET_WM_CM_S0".
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(x.screen);
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(x.connection, xcb_intern_atom(x.connection, 0, uint16_t(name.size()), name.constData()),
                              nullptr);
    if (!atom)
        return false;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(x.connection, xcb_get_selection_owner(x.connection, atom->atom), nullptr);
    // A missing owner reply counts the same as no owner.
    const bool composited = owner && owner->owner != XCB_NONE;
    std::free(owner);
    std::free(atom);
    return composited;
}

} // namespace compositorCheck

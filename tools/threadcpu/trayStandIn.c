/* zelvik-tray-stand-in: makes an X display look as if it had a system tray,
 * for measuring the program hidden to the tray on a virtual screen (Xvfb has
 * none). It takes the tray selection of the default screen, announces it as
 * a tray manager does, and then only waits (blocked on the X connection);
 * icons that ask to dock are never shown. Ends when the display goes.
 *
 *   DISPLAY=:N zelvik-tray-stand-in
 */
#include <X11/Xlib.h>

#include <stdio.h>

int main(void)
{
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "zelvik-tray-stand-in: cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Window owner = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    char name[64];
    snprintf(name, sizeof name, "_NET_SYSTEM_TRAY_S%d", DefaultScreen(display));
    const Atom selection = XInternAtom(display, name, False);
    XSetSelectionOwner(display, selection, owner, CurrentTime);
    if (XGetSelectionOwner(display, selection) != owner) {
        fprintf(stderr, "zelvik-tray-stand-in: %s is taken\n", name);
        return 1;
    }
    XEvent manager = {0};
    manager.xclient.type = ClientMessage;
    manager.xclient.window = root;
    manager.xclient.message_type = XInternAtom(display, "MANAGER", False);
    manager.xclient.format = 32;
    manager.xclient.data.l[0] = CurrentTime;
    manager.xclient.data.l[1] = (long)selection;
    manager.xclient.data.l[2] = (long)owner;
    XSendEvent(display, root, False, StructureNotifyMask, &manager);
    XFlush(display);
    printf("%s taken\n", name);
    fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

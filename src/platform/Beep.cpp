/*
 * Rings the X11 display bell through the application's xcb connection, and does nothing when there
 * is no GUI application or no X11 connection.
 */
#include "platform/Beep.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace fh {

void beep()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    xcb_bell(connection, 0);
    xcb_flush(connection);
}

} // namespace fh

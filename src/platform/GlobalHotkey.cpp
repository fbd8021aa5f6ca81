/*
 * Picks the hotkey backend: X11 key grabs when Qt runs on the xcb platform and an X11 connection
 * exists, otherwise the backend that registers nothing.
 */
#include "platform/GlobalHotkey.h"

#include "platform/GlobalHotkeyNone.h"
#include "platform/GlobalHotkeyX11.h"

#include <QGuiApplication>

namespace fh {

std::unique_ptr<GlobalHotkey> GlobalHotkey::create(QObject *parent)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto x11 = GlobalHotkeyX11::create(parent))
            return x11;
    }
    return std::make_unique<GlobalHotkeyNone>(parent);
}

} // namespace fh

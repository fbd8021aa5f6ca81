#pragma once

#include "platform/GlobalHotkey.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace fh {

// Global hotkey through X11 key grabs on the root window. The chord is
// grabbed four times, with and without Caps Lock and Num Lock, so the lock
// keys do not disable it; a keyboard mapping change grabs it again.
class GlobalHotkeyX11 final : public GlobalHotkey, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Null when the application runs on no X11 connection.
    static std::unique_ptr<GlobalHotkeyX11> create(QObject *parent = nullptr);
    ~GlobalHotkeyX11() override;

    bool isAvailable() const override { return true; }
    bool registerChord(const HotkeyChord &chord) override;
    void unregisterChord() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // The X keysym of a key a hotkey may use; 0 for any other key.
    static std::uint32_t keysymForKey(Qt::Key key);
    // The X modifier mask of Qt's modifiers (Alt is Mod1, Meta/Super Mod4).
    static std::uint16_t modifierMask(Qt::KeyboardModifiers modifiers);

private:
    GlobalHotkeyX11(xcb_connection_t *connection, std::uint32_t root, QObject *parent);

    bool grab();
    void ungrab();
    std::uint8_t keycodeForKeysym(std::uint32_t keysym) const;
    std::uint16_t numLockMask() const;

    xcb_connection_t *m_connection;
    std::uint32_t m_root;
    HotkeyChord m_chord;
    bool m_registered = false;
    std::uint8_t m_keycode = 0;
    std::uint16_t m_modifiers = 0;
    std::uint16_t m_numLock = 0;
    bool m_keyDown = false;
};

} // namespace fh

/*
 * Grabs one key chord on the X11 root window and turns its presses into activated signals. create
 * takes the first screen's root. grab maps the Qt key to a keysym, then finds that keysym's
 * current keycode. It grabs the chord with every combination of Caps Lock and the modifier bit
 * that Num Lock sits on. The native event filter matches key events against the stored keycode and
 * mask, and it regrabs on mapping changes. ungrab releases exactly the combinations that grab
 * made, because it reuses the stored keycode, modifiers and Num Lock bit.
 */
#include "platform/GlobalHotkeyX11.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace fh {

namespace {

// The Num Lock keysym; it is looked up to learn which modifier bit Num Lock sets on this keyboard.
constexpr std::uint32_t kKeysymNumLock = 0xff7f;

// xcb replies and errors are malloc'd, and the caller must release them with free.
struct Freer
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, Freer>;

} // namespace

std::unique_ptr<GlobalHotkeyX11> GlobalHotkeyX11::create(QObject *parent)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    // Only the first screen's root window is used; a setup with no screens gives no backend.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return nullptr;
    return std::unique_ptr<GlobalHotkeyX11>(new GlobalHotkeyX11(connection, screen->root, parent));
}

GlobalHotkeyX11::GlobalHotkeyX11(xcb_connection_t *connection, std::uint32_t root, QObject *parent)
    : GlobalHotkey(parent), m_connection(connection), m_root(root)
{
    // Installed on the application so the filter sees every xcb event; the destructor ungrabs
    // first, then removes the filter.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

GlobalHotkeyX11::~GlobalHotkeyX11()
{
    ungrab();
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::uint32_t GlobalHotkeyX11::keysymForKey(Qt::Key key)
{
    // X keysyms for F1..F35 are consecutive like Qt's keys; for example, Key_F3 gives 0xffbe + 2 =
    // 0xffc0.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return 0xffbe + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape:
        return 0xff1b;
    case Qt::Key_Print:
        return 0xff61;
    case Qt::Key_ScrollLock:
        return 0xff14;
    case Qt::Key_Pause:
        return 0xff13;
    case Qt::Key_PageUp:
        return 0xff55;
    case Qt::Key_PageDown:
        return 0xff56;
    default:
        return 0;
    }
}

std::uint16_t GlobalHotkeyX11::modifierMask(Qt::KeyboardModifiers modifiers)
{
    std::uint16_t mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

// m_registered stays true even when the grab fails, so a later keyboard mapping change tries the
// grab again.
bool GlobalHotkeyX11::registerChord(const HotkeyChord &chord)
{
    unregisterChord();
    m_chord = chord;
    m_registered = true;
    return grab();
}

void GlobalHotkeyX11::unregisterChord()
{
    // Clearing m_keyDown keeps a release missed while unregistered from swallowing the next press.
    ungrab();
    m_registered = false;
    m_keyDown = false;
}

// Fetches the whole keyboard mapping, then scans each keycode's keysym columns; the lowest
// matching keycode wins. For example, with min_keycode 8 and 7 keysyms per keycode, a hit at
// syms[17] is code 2, so it returns 10. Returns 0 when the request fails or no keycode carries the
// keysym.
std::uint8_t GlobalHotkeyX11::keycodeForKeysym(std::uint32_t keysym) const
{
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    XcbReply<xcb_get_keyboard_mapping_reply_t> reply(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count), nullptr));
    if (!reply)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply.get());
    const int perCode = reply->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        for (int i = 0; i < perCode; ++i) {
            if (syms[code * perCode + i] == keysym)
                return static_cast<std::uint8_t>(setup->min_keycode + code);
        }
    }
    return 0;
}

// Finds which of the eight modifier rows (Shift, Lock, Control, Mod1..Mod5) lists Num Lock's
// keycode, and returns that row's bit. For example, row 4 gives 0x10, which is Mod2. Returns 0
// when Num Lock has no keycode or is no modifier.
std::uint16_t GlobalHotkeyX11::numLockMask() const
{
    const std::uint8_t numLock = keycodeForKeysym(kKeysymNumLock);
    if (numLock == 0)
        return 0;
    XcbReply<xcb_get_modifier_mapping_reply_t> reply(xcb_get_modifier_mapping_reply(
        m_connection, xcb_get_modifier_mapping(m_connection), nullptr));
    if (!reply)
        return 0;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(reply.get());
    const int perModifier = reply->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            if (codes[modifier * perModifier + i] == numLock)
                return static_cast<std::uint16_t>(1u << modifier);
        }
    }
    return 0;
}

bool GlobalHotkeyX11::grab()
{
    const std::uint32_t keysym = keysymForKey(m_chord.key);
    // Keycode and Num Lock bit are looked up again on each grab, because a mapping change can move
    // both.
    m_keycode = keysym ? keycodeForKeysym(keysym) : 0;
    if (m_keycode == 0)
        return false;
    m_modifiers = modifierMask(m_chord.modifiers);
    m_numLock = numLockMask();
    const std::uint16_t variants[] = {0, XCB_MOD_MASK_LOCK, m_numLock,
                                      static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | m_numLock)};
    // Without owner events the key reaches the root window even while one of
    // our own windows has the focus, so the same key can send the window away.
    bool grabbed = true;
    for (std::uint16_t variant : variants) {
        // The checked request lets xcb_request_check wait for the server's answer; an error means
        // the combination could not be grabbed, typically because another client holds it.
        const xcb_void_cookie_t cookie =
            xcb_grab_key_checked(m_connection, 0, m_root, m_modifiers | variant, m_keycode,
                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (XcbReply<xcb_generic_error_t> error{xcb_request_check(m_connection, cookie)})
            grabbed = false;
    }
    // Releasing all variants after any failure leaves no partial grab in which only some lock
    // states would work.
    if (!grabbed) {
        std::fprintf(stderr, "folioharbour: the hotkey is held by another program\n");
        ungrab();
    }
    return grabbed;
}

void GlobalHotkeyX11::ungrab()
{
    // m_keycode 0 means nothing is grabbed, so ungrab is harmless to call twice.
    if (m_keycode == 0)
        return;
    const std::uint16_t variants[] = {0, XCB_MOD_MASK_LOCK, m_numLock,
                                      static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | m_numLock)};
    for (std::uint16_t variant : variants)
        xcb_ungrab_key(m_connection, m_keycode, m_root, m_modifiers | variant);
    // xcb_ungrab_key is unchecked, so the flush sends the requests now instead of leaving them
    // queued.
    xcb_flush(m_connection);
    m_keycode = 0;
}

bool GlobalHotkeyX11::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // Qt names raw xcb events "xcb_generic_event_t"; other event types and an unregistered chord
    // pass through untouched.
    if (eventType != "xcb_generic_event_t" || !m_registered)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit of response_type marks events sent by another client; masking it treats those
    // like server events.
    const std::uint8_t type = event->response_type & 0x7f;
    // The keycode or the Num Lock bit may have moved, so the chord is grabbed again. Returning
    // false lets Qt still handle the mapping change itself.
    if (type == XCB_MAPPING_NOTIFY) {
        ungrab();
        grab();
        return false;
    }
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *key = static_cast<const xcb_key_press_event_t *>(message);
    // Caps Lock and Num Lock are dropped so that any of the four grabbed variants matches. For
    // example, Ctrl+F5 with Num Lock on Mod2 has state 0x14, which leaves 0x04, Control alone.
    const std::uint16_t relevant = key->state & ~(XCB_MOD_MASK_LOCK | m_numLock);
    // Only events reported on the root window are taken; keys typed into the program's own windows
    // pass on to Qt.
    if (m_keycode == 0 || key->detail != m_keycode || key->event != m_root ||
        relevant != m_modifiers)
        return false;
    if (type == XCB_KEY_RELEASE) {
        m_keyDown = false;
        // Returning true consumes the event, so Qt does not deliver the grabbed key any further.
        return true;
    }
    // Detectable auto-repeat sends presses without releases between them.
    if (!m_keyDown) {
        m_keyDown = true;
        emit activated();
    }
    return true;
}

} // namespace fh

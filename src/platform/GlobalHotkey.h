#pragma once

#include <QObject>

#include <memory>

namespace fh {

// A key chord that calls the program from anywhere on the desktop.
struct HotkeyChord
{
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;

    friend bool operator==(const HotkeyChord &, const HotkeyChord &) = default;
};

// One system-wide hotkey. Registration failures are quiet: a key that another
// program holds is simply not ours, and the desktop without global keys
// (Wayland, offscreen) gets a backend that registers nothing.
class GlobalHotkey : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // False where the desktop offers no global keys.
    virtual bool isAvailable() const = 0;
    // Replaces the registered chord; false when the key could not be grabbed.
    virtual bool registerChord(const HotkeyChord &chord) = 0;
    virtual void unregisterChord() = 0;

    // The backend for the running desktop: X11 key grabs, or none.
    static std::unique_ptr<GlobalHotkey> create(QObject *parent = nullptr);

signals:
    // The key went down; auto-repeat does not repeat it.
    void activated();
};

} // namespace fh

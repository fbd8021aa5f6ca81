/*
 * Decodes stored hotkey codes into chords by range. Code 1 is Escape and 2..13 are F1..F12; 14..16
 * are Print, Scroll Lock and Pause. Codes 17..28 are Ctrl+F1..F12, and 29 and 30 are Ctrl+PageUp
 * and Ctrl+PageDown. Then come three blocks of 13 codes (Escape, F1..F12) with Alt, Shift and
 * Meta. Any other code gives no chord.
 */
#include "platform/HotkeyCodes.h"

namespace fh {

namespace {

Qt::Key functionKey(int index) // 0 -> F1
{
    return static_cast<Qt::Key>(Qt::Key_F1 + index);
}

// Codes 31..69: Escape then F1..F12, under one modifier per block of 13.
std::optional<HotkeyChord> modifiedBlock(int offset, Qt::KeyboardModifier modifier)
{
    // Offset 0 is Escape and offset n is F(n); for example, code 33 gives offset 2, which is
    // Alt+F2, and code 44 gives Shift+Escape.
    const Qt::Key key = offset == 0 ? Qt::Key_Escape : functionKey(offset - 1);
    return HotkeyChord{key, modifier};
}

} // namespace

std::optional<HotkeyChord> hotkeyChordForCode(int code)
{
    if (code == 1)
        return HotkeyChord{Qt::Key_Escape, Qt::NoModifier};
    if (code >= 2 && code <= 13)
        return HotkeyChord{functionKey(code - 2), Qt::NoModifier};
    switch (code) {
    case 14:
        return HotkeyChord{Qt::Key_Print, Qt::NoModifier};
    case 15:
        return HotkeyChord{Qt::Key_ScrollLock, Qt::NoModifier};
    case 16:
        return HotkeyChord{Qt::Key_Pause, Qt::NoModifier};
    case 29:
        return HotkeyChord{Qt::Key_PageUp, Qt::ControlModifier};
    case 30:
        return HotkeyChord{Qt::Key_PageDown, Qt::ControlModifier};
    default:
        break;
    }
    if (code >= 17 && code <= 28)
        return HotkeyChord{functionKey(code - 17), Qt::ControlModifier};
    if (code >= 31 && code <= 43)
        return modifiedBlock(code - 31, Qt::AltModifier);
    if (code >= 44 && code <= 56)
        return modifiedBlock(code - 44, Qt::ShiftModifier);
    if (code >= 57 && code <= 69)
        return modifiedBlock(code - 57, Qt::MetaModifier);
    return std::nullopt;
}

} // namespace fh

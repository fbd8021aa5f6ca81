#pragma once

#include "platform/GlobalHotkey.h"

#include <optional>

namespace fh {

// The stored hotkey codes 0..69: F-keys and a few others, alone or with one
// modifier ("Windows key" is Super, Qt's Meta). Code 0 and codes above 69
// stand for no hotkey.
std::optional<HotkeyChord> hotkeyChordForCode(int code);

} // namespace fh

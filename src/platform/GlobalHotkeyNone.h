#pragma once

#include "platform/GlobalHotkey.h"

namespace fh {

// The desktop has no global keys: nothing is ever registered.
class GlobalHotkeyNone final : public GlobalHotkey
{
    Q_OBJECT

public:
    using GlobalHotkey::GlobalHotkey;

    bool isAvailable() const override { return false; }
    bool registerChord(const HotkeyChord &) override { return false; }
    void unregisterChord() override {}
};

} // namespace fh

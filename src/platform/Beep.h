#pragma once

namespace fh {

// The display's bell; nothing where there is no X11 display.
void beep();

} // namespace fh

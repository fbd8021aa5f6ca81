#pragma once

namespace fh {

// The whole application's cursor as the hourglass, or back to normal.
// Both do nothing without a GUI application.
void showBusyCursor();
void showNormalCursor();

// Shows the hourglass for its lifetime; nests.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool m_shown = false;
};

} // namespace fh

#pragma once

#include "pages/ZoomHelper.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace fh {

struct AppState;

// What the window layout is computed from: the window's outer and client
// sizes, the screen height and the two zoom settings.
struct WindowLayoutInput
{
    int windowWidth = 0;  // outer width, frame included
    int windowHeight = 0; // outer height, frame included
    int clientWidth = 0;
    int clientHeight = 0;
    int screenHeight = 0;
    int tabBarHeight = 0; // userZoomPagesHeight
    int columnWidth = 0;  // userZoomCategoriesWidth
};

// Modes in which the layout stays as it is.
struct LayoutGuards
{
    bool starting = false;
    bool maximizeMode = false;
    bool freeformMode = false;

    bool frozen() const { return starting || maximizeMode || freeformMode; }
};

// The guards as the program state has them now.
LayoutGuards layoutGuards(const AppState &state);

// The metrics of a window layout (computeLayoutMetrics with the settings).
LayoutMetrics windowLayoutMetrics(const WindowLayoutInput &input);

// Rectangle of a named control in the window's client coordinates (controls
// of the freeform panel: in the panel's). Unknown names give (100,100,100,100).
QRect controlRectangle(const LayoutMetrics &metrics, const QString &name);
// The names controlRectangle knows, in table order.
const QStringList &controlRectangleNames();
// Every named rectangle at once, for the main window to apply by name.
QHash<QString, QRect> controlRectangles(const LayoutMetrics &metrics);

// layoutWindowControls: places the named children of root that follow every
// layout (splitter, tab bar, tab buttons, search box and start button), and
// the notebook unless the window frame is being dragged (the anti-flicker
// timer places it then). Controls not found are skipped.
void placeWindowControls(QWidget *root, const LayoutMetrics &metrics, bool windowSizingActive);

// Button of category 1..20; the current category's stands out to the left.
QRect categoryButtonRectangle(const LayoutMetrics &metrics, int category, int currentCategory);

// The splitter drag (ImageSlider). The new left edge of the splitter after a
// horizontal move by dx, kept between three quarters of the client width
// plus the margin and the window's right edge minus 130.
int splitterLeftAfterMove(int sliderLeft, int dx, int windowWidth, int clientWidth);
// userZoomCategoriesWidth for a splitter at sliderLeft.
int columnWidthForSplitter(int sliderLeft, int clientWidth);
// Width of the notebook left of a splitter at sliderLeft.
int notebookWidthForSplitter(int sliderLeft);
// Whether a press at x on the splitter starts the drag (the whole 8 px strip does).
bool splitterHandleHit(int x, int sliderWidth);
// The smallest window width for a column width.
int minimumWindowWidth(int columnWidth);

// The drag of the tab bar's top edge. The new top for a bar whose bottom
// stays put: never above the window height minus 180, and the bar never
// lower than 30 px.
int tabBarTopAfterMove(int top, int bottom, int dy, int windowHeight);
// Height of the notebook above a tab bar whose top is at top.
int notebookHeightForTabBar(int tabBarTop);
// The top edge's sizing zone: within 7 px of the bar's top, outside the
// maximize and freeform modes.
bool tabBarEdgeHit(int y, const LayoutGuards &guards);

inline constexpr int kSplitterWidth = 8;
inline constexpr int kMinimumTabBarHeight = 30;

} // namespace fh

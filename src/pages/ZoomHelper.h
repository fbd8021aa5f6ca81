#pragma once

#include "geometry/PageGrid.h"

#include <QString>

namespace fh {

// Every size of the window derived from its size, the screen height and the
// user's zoom settings. Recomputed whenever the window layout changes.
struct LayoutMetrics
{
    int windowHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    int screenHeight = 0;
    int tabBarHeight = 0;
    int columnWidth = 0;

    int sizeClass = 0; // 0 large, 1 medium, 2 small
    int pageAreaWidth = 0;
    int pageAreaHeight = 0;
    int tabBarTop = 0;

    int searchRowTop = 0;
    int searchBoxSize = 0;
    int columnLeft = 0;
    int categoryButtonTop = 0;
    int categoryButtonHeight = 0;
    int categoryButtonGap = 0;
    int categoryButtonWidth = 0;
    int categoryButtonLeft = 0;
    int selectedButtonLeft = 0;

    PageGrid grid;

    double windowFontScale = 0.0;
    double screenFontScale = 0.0;
    int textZoomPercent = 100;

    int snapX(double x) const { return grid.snapX(x); }
    int snapY(double y) const { return grid.snapY(y); }
};

// The frame margin around the page area.
inline constexpr int kFrameMargin = 30;
// The smallest point size a caption of the window is given.
inline constexpr int kSmallestReadableFont = 7;

int sizeClassOf(int windowHeight);
LayoutMetrics computeLayoutMetrics(int windowHeight, int clientWidth, int clientHeight,
                                   int screenHeight, int tabBarHeight, int columnWidth);

// Point size for a kind of control: "TextField", "Title", "Description",
// "Category", "AdvTabSet", "edtSearchBox"; userSize 0 means automatic.
// Any other kind gives 0.
int fontSizeFor(const LayoutMetrics &metrics, const QString &kind, int userSize);

// The user's explicit font sizes (0 = automatic, 1..26 explicit).
struct UserFontSizes
{
    int textFields = 0;
    int descriptions = 0; // titles and description lines
    int categoryButtons = 0;
    int pageTabs = 0;
};

// The sizes the other parts keep between layouts.
struct FontSizes
{
    int textField = 0;
    int title = 0;
    int description = 0;
    int category = 0;
    int pageTabs = 0;
    int searchBox = 0;
};

FontSizes computeFontSizes(const LayoutMetrics &metrics, const UserFontSizes &user);

} // namespace fh

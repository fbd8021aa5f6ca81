/*
 * Derives window positions and point sizes from the window, client and screen sizes.
 * computeLayoutMetrics picks a size class from the window height, then places the page area,
 * category column and buttons. It then computes the page grid, two font scales and a text zoom
 * from how much of the screen the window fills. fontSizeFor and computeFontSizes then read those
 * metrics to turn a user's font setting, or 0 for automatic, into a point size for each kind of
 * control.
 */
#include "pages/ZoomHelper.h"
#include "storage/Limits.h"

#include "geometry/Rounding.h"

#include <algorithm>

namespace fh {

namespace {

// Any class other than 0 or 1 takes the small value.
int bySizeClass(int sizeClass, int large, int medium, int small)
{
    return sizeClass == 0 ? large : sizeClass == 1 ? medium : small;
}

// Scales a base point size, never going below 5.
int scaledAtLeastFive(double base, double scale)
{
    return std::max(5, roundHalfEven(base * scale));
}

} // namespace

// The bounds are strict: a height of 750 is medium and 450 is small.
int sizeClassOf(int windowHeight)
{
    if (windowHeight > 750)
        return 0;
    if (windowHeight > 450)
        return 1;
    return 2;
}

LayoutMetrics computeLayoutMetrics(int windowHeight, int clientWidth, int clientHeight,
                                   int screenHeight, int tabBarHeight, int columnWidth)
{
    LayoutMetrics m;
    m.windowHeight = windowHeight;
    m.clientWidth = clientWidth;
    m.clientHeight = clientHeight;
    m.screenHeight = screenHeight;
    m.tabBarHeight = tabBarHeight;
    m.columnWidth = columnWidth;

    m.sizeClass = sizeClassOf(windowHeight);

    // What is left after both frame margins and the column: a client width of 1000 with a 200
    // column gives 740.
    m.pageAreaWidth = clientWidth - 2 * kFrameMargin - columnWidth;
    m.pageAreaHeight = clientHeight - tabBarHeight - 58;
    m.tabBarTop = clientHeight - tabBarHeight - 20;

    const int c = m.sizeClass;
    m.searchRowTop = bySizeClass(c, 2, 1, 1);
    m.searchBoxSize = bySizeClass(c, 25, 23, 20);
    m.columnLeft = m.pageAreaWidth + 39;
    m.categoryButtonTop = bySizeClass(c, 97, 68, 33);
    m.categoryButtonHeight = bySizeClass(
        c, (m.pageAreaHeight + 6) / 25, (m.pageAreaHeight + 44) / 25, (m.pageAreaHeight + 94) / 23);
    // The gap is 5/19 of the height, or 5/35 in the small class: a height of 36 in class 0 gives
    // 180 / 19 = 9.
    m.categoryButtonGap = m.categoryButtonHeight * 5 / (c == 2 ? 35 : 19);
    // The twenty buttons end inside the window at every height it allows.
    constexpr int kButtons = kCategoryCount;
    constexpr int kBottomMargin = 10;
    constexpr int kSmallestButton = 8;
    // Shrinks the height one step at a time, recomputing the gap, until the last button ends the
    // bottom margin above the client bottom; at height 8 it stops even if the buttons still
    // overflow.
    while (m.categoryButtonHeight > kSmallestButton &&
           m.categoryButtonTop + kButtons * m.categoryButtonHeight +
                   (kButtons - 1) * m.categoryButtonGap >
               clientHeight - kBottomMargin) {
        --m.categoryButtonHeight;
        m.categoryButtonGap = m.categoryButtonHeight * 5 / (c == 2 ? 35 : 19);
    }
    // Buttons start a tenth of the column in, while selectedButtonLeft is the column edge itself.
    m.categoryButtonWidth = columnWidth - columnWidth / 10 + 2;
    m.categoryButtonLeft = m.columnLeft + columnWidth / 10;
    m.selectedButtonLeft = m.columnLeft;

    m.grid = computePageGrid(m.pageAreaWidth, m.pageAreaHeight);

    // Height over 1024, rounded to two decimals: 768 gives 0.75.
    m.windowFontScale = roundHalfEven(windowHeight / 1024.0 * 100.0) / 100.0;
    m.screenFontScale = roundHalfEven(screenHeight / 1024.0 * 100.0) / 100.0;

    // With no screen height the zoom keeps its default of 100. Otherwise it moves halfway from the
    // window's share of the screen towards 100: 540 of 1080 gives 50, then 100 - 25 = 75. In the
    // large class anything above 90 becomes 100, so 900 of 1000 gives 95 and then 100.
    if (screenHeight > 0) {
        const int e = roundHalfEven(static_cast<double>(windowHeight) / screenHeight * 100.0);
        int z = 100 - roundHalfEven((100 - e) / 2.0);
        if (c == 0 && z > 90)
            z = 100;
        m.textZoomPercent = z;
    }
    return m;
}

int fontSizeFor(const LayoutMetrics &m, const QString &kind, int s)
{
    const int c = m.sizeClass;
    if (kind == QLatin1String("edtSearchBox"))
        return bySizeClass(c, 9, 8, 7);
    const bool known = kind == QLatin1String("TextField") || kind == QLatin1String("Title") ||
                       kind == QLatin1String("Description") || kind == QLatin1String("Category") ||
                       kind == QLatin1String("AdvTabSet");
    if (!known)
        return 0;
    // An explicit size is the user's setting plus 5.
    if (s > 0)
        return s + 5;
    // Follows the screen, not the window: a screen 1536 high gives scale 1.5, so 15, clamped to
    // 11.
    if (kind == QLatin1String("TextField"))
        return std::clamp(roundHalfEven(10.0 * m.screenFontScale), 8, 11);
    // Window 768 is class 0 with scale 0.75: 19 × 0.75 = 14.25 gives 14.
    if (kind == QLatin1String("Title"))
        return scaledAtLeastFive(bySizeClass(c, 19, 17, 15), m.windowFontScale);
    if (kind == QLatin1String("Description"))
        return scaledAtLeastFive(bySizeClass(c, 18, 16, 14), m.windowFontScale);
    if (kind == QLatin1String("Category"))
        return std::max(kSmallestReadableFont, scaledAtLeastFive(12, m.windowFontScale));
    // Page tabs keep a fixed size per class, with no scaling.
    return bySizeClass(c, 11, 9, 7);
}

FontSizes computeFontSizes(const LayoutMetrics &m, const UserFontSizes &user)
{
    FontSizes f;
    // Titles and descriptions both take the user's description size; the search box is always
    // automatic.
    f.textField = fontSizeFor(m, QStringLiteral("TextField"), user.textFields);
    f.title = fontSizeFor(m, QStringLiteral("Title"), user.descriptions);
    f.description = fontSizeFor(m, QStringLiteral("Description"), user.descriptions);
    f.category = fontSizeFor(m, QStringLiteral("Category"), user.categoryButtons);
    f.pageTabs = fontSizeFor(m, QStringLiteral("AdvTabSet"), user.pageTabs);
    f.searchBox = fontSizeFor(m, QStringLiteral("edtSearchBox"), 0);
    return f;
}

} // namespace fh

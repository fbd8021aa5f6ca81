/*
 * Computes where the main window's named controls go and applies part of that layout.
 * controlRectangle maps a control name to a rectangle derived from the metrics: client size,
 * column width, tab bar height, search box size and field grid. controlRectangles and
 * placeWindowControls apply these rectangles by name. The splitter and tab bar edge helpers clamp
 * drag positions and convert them into column width, notebook width and notebook height.
 * layoutGuards reads the starting, maximize and freeform states that freeze the layout.
 */
#include "ui/layout/WindowLayout.h"

#include "storage/AppState.h"

#include <QWidget>

#include <algorithm>

namespace fh {

namespace {

// M is the margin between the client edge and the controls in all rectangles below.
constexpr int M = kFrameMargin;

} // namespace

LayoutMetrics windowLayoutMetrics(const WindowLayoutInput &input)
{
    return computeLayoutMetrics(input.windowHeight, input.clientWidth, input.clientHeight,
                                input.screenHeight, input.tabBarHeight, input.columnWidth);
}

const QStringList &controlRectangleNames()
{
    static const QStringList names = {
        QStringLiteral("ntbNotebook"),
        QStringLiteral("ImageSlider"),
        QStringLiteral("AdvTabSet"),
        QStringLiteral("ButtonNewTab"),
        QStringLiteral("ButtonDeleteTab"),
        QStringLiteral("edtSearchBox"),
        QStringLiteral("JvPanelStartSearch"),
        QStringLiteral("JvPanelQuitSearch"),
        QStringLiteral("pnlMinimizeField"),
        QStringLiteral("pnlFreeform"),
        QStringLiteral("imgFreeformInsertField"),
        QStringLiteral("imgFreeformSplitField"),
        QStringLiteral("imgFreeformDeleteField"),
        QStringLiteral("imgFreeformToggleDescription"),
        QStringLiteral("ButtonFreeformOkay"),
        QStringLiteral("ButtonFreeformCancel"),
        QStringLiteral("sttFreeformLabel"),
        QStringLiteral("sttFreeformBandLabel"),
    };
    return names;
}

QRect controlRectangle(const LayoutMetrics &m, const QString &name)
{
    const int W = m.clientWidth;
    const int H = m.clientHeight;
    const int C = m.columnWidth;
    const int T = m.tabBarHeight;
    const int B = m.searchBoxSize;
    const int pw = m.pageAreaWidth;
    const int ph = m.pageAreaHeight;
    const int fw = m.grid.fieldAreaWidth;
    const int row = m.searchRowTop;

    // The notebook starts at the margin with the page area's size; the splitter strip follows
    // directly to its right.
    if (name == QLatin1String("ntbNotebook"))
        return {M, M, pw, ph};
    if (name == QLatin1String("ImageSlider"))
        return {M + pw, M, kSplitterWidth, ph};
    // The tab bar starts 50 px past the margin, ends 50 px before the column, and its bottom sits
    // 20 px above the client bottom.
    if (name == QLatin1String("AdvTabSet"))
        return {M + 50, H - T - 20, W - 2 * M - C - 100, T};
    if (name == QLatin1String("ButtonNewTab"))
        return {M + 5, H - 67, 44, 48};
    if (name == QLatin1String("ButtonDeleteTab"))
        return {W - M - C - 49, H - 67, 44, 48};
    if (name == QLatin1String("edtSearchBox")) {
        // A tenth of the page area, but wide enough for its hint where the
        // page area leaves room.
        constexpr int kReadableWidth = 130;
        // With pw 1000 and B 30 the width is max(100, min(130, 930)) = 130. With pw 100 it is
        // max(10, min(130, 30)) = 30.
        const int width = std::max(pw / 10, std::min(kReadableWidth, pw - 2 * B - 10));
        // The box ends 4 px left of the start and quit buttons, which together take 2*B, all left
        // of the column.
        return {W - M - 2 * B - width - 4 - C, row, width, B};
    }
    if (name == QLatin1String("JvPanelStartSearch"))
        return {W - M - 2 * B - 2 - C, row, B, B};
    // The quit button's right edge is W - M - C, the margin before the column; the start button
    // sits 2 px left of it.
    if (name == QLatin1String("JvPanelQuitSearch"))
        return {W - M - B - C, row, B, B};
    // Placed relative to the page area's right edge and the field grid's top.
    if (name == QLatin1String("pnlMinimizeField"))
        return {pw - 65, m.grid.fieldAreaTop + M, 44, 44};
    if (name == QLatin1String("pnlFreeform"))
        return {M + m.grid.fieldAreaLeft - 5, M + 2, fw + 10, 58};
    // The four freeform tool images are 110 px wide on a 126 px pitch, in the panel's coordinates.
    if (name == QLatin1String("imgFreeformInsertField"))
        return {12, 3, 110, 50};
    if (name == QLatin1String("imgFreeformSplitField"))
        return {138, 3, 110, 50};
    if (name == QLatin1String("imgFreeformDeleteField"))
        return {264, 3, 110, 50};
    if (name == QLatin1String("imgFreeformToggleDescription"))
        return {390, 3, 110, 50};
    // OK and Cancel are right-aligned to the field area width fw.
    if (name == QLatin1String("ButtonFreeformOkay"))
        return {fw - 290, 3, 140, 50};
    if (name == QLatin1String("ButtonFreeformCancel"))
        return {fw - 140, 3, 140, 50};
    // The label runs from 514, just past the fourth tool image, to fw - 300, which is 10 px left
    // of the OK button.
    if (name == QLatin1String("sttFreeformLabel"))
        return {514, 3, fw - 814, 46};
    // The label again in the top band, left of the search box, where the
    // panel is too narrow for it (in the window's coordinates).
    if (name == QLatin1String("sttFreeformBandLabel")) {
        // The search box's rectangle sets the band label's right end, 10 px left of the box; the
        // label is M high at the window's top.
        const int searchLeft = controlRectangle(m, QStringLiteral("edtSearchBox")).left();
        return {M, 0, searchLeft - 10 - M, M};
    }
    return {100, 100, 100, 100};
}

QHash<QString, QRect> controlRectangles(const LayoutMetrics &metrics)
{
    QHash<QString, QRect> rectangles;
    // Iterating the shared name list keeps the hash's keys the same as the names controlRectangle
    // knows.
    for (const QString &name : controlRectangleNames())
        rectangles.insert(name, controlRectangle(metrics, name));
    return rectangles;
}

void placeWindowControls(QWidget *root, const LayoutMetrics &metrics, bool windowSizingActive)
{
    // Only these controls, plus the notebook, are placed here; the quit button and the freeform
    // panel's rectangles are left for the window to apply.
    static const char *const placed[] = {"ImageSlider",     "AdvTabSet",    "ButtonNewTab",
                                         "ButtonDeleteTab", "edtSearchBox", "JvPanelStartSearch"};
    if (!root)
        return;
    const auto place = [&](const QString &name) {
        if (auto *widget = root->findChild<QWidget *>(name))
            widget->setGeometry(controlRectangle(metrics, name));
    };
    if (!windowSizingActive)
        place(QStringLiteral("ntbNotebook"));
    for (const char *name : placed)
        place(QLatin1String(name));
}

QRect categoryButtonRectangle(const LayoutMetrics &m, int category, int currentCategory)
{
    const int left = category == currentCategory ? m.selectedButtonLeft : m.categoryButtonLeft;
    // Categories count from 1: category 3 with button height 40 and gap 5 sits at
    // categoryButtonTop + 90.
    const int top =
        m.categoryButtonTop + (category - 1) * (m.categoryButtonHeight + m.categoryButtonGap);
    return {left, top, m.categoryButtonWidth, m.categoryButtonHeight};
}

int splitterLeftAfterMove(int sliderLeft, int dx, int windowWidth, int clientWidth)
{
    // A move that would reach windowWidth - M - 100 is refused, not clamped, so the splitter stays
    // where it was. Only a splitter already past that limit is pulled back to it.
    const int rightLimit = windowWidth - M - 100;
    int left = sliderLeft;
    if (left + dx < rightLimit)
        left += dx;
    else if (left > rightLimit)
        left = rightLimit;
    // The lower limit is applied last, so it wins over the upper one. With clientWidth 800 the
    // left edge never goes below 600 + M.
    const int leftLimit = (clientWidth / 4) * 3 + M;
    if (left < leftLimit)
        left = leftLimit;
    return left;
}

int columnWidthForSplitter(int sliderLeft, int clientWidth)
{
    // With clientWidth 1000 and sliderLeft 700 the column is 300 - M, with the strip counted in.
    return clientWidth - sliderLeft - M;
}

int notebookWidthForSplitter(int sliderLeft)
{
    return sliderLeft - M;
}

bool splitterHandleHit(int x, int sliderWidth)
{
    return x >= sliderWidth - 20;
}

int minimumWindowWidth(int columnWidth)
{
    return columnWidth + 300;
}

int tabBarTopAfterMove(int top, int bottom, int dy, int windowHeight)
{
    // A move that keeps the top below windowHeight - 180 is taken, and a top above that line is
    // pushed down to it. With windowHeight 800 the line is 620: top 650 with dy -40 would reach
    // 610, so the move is refused and the top stays 650.
    const int limit = windowHeight - 180;
    if (top + dy > limit)
        top += dy;
    else if (top < limit)
        top = limit;
    // Checked last, so it can override the limit above. With bottom 700 and top 690, the top
    // becomes 670.
    if (bottom - top < kMinimumTabBarHeight)
        top = bottom - kMinimumTabBarHeight;
    return top;
}

int notebookHeightForTabBar(int tabBarTop)
{
    return tabBarTop - M;
}

LayoutGuards layoutGuards(const AppState &state)
{
    return LayoutGuards{state.starting, state.modes().maximize(), state.modes().freeform()};
}

bool tabBarEdgeHit(int y, const LayoutGuards &guards)
{
    return y < 7 && !guards.maximizeMode && !guards.freeformMode;
}

} // namespace fh

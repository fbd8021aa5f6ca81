// Layout timings of the page area. Run offscreen in a Release build:
//   QT_QPA_PLATFORM=offscreen ./pages_bench
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "storage/AppState.h"

#include <QApplication>
#include <QStackedWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace fh;

namespace {

// Pages per category in these benchmarks.
constexpr int kPages = 50;

LayoutMetrics metricsFor(int width, int height)
{
    // Same arguments as FreeformHost uses for a window of this size.
    return computeLayoutMetrics(height + 38, width, height, 1080, 50, 180);
}

std::unique_ptr<PageArea> makeArea(AppState &state)
{
    // No parent, so the area is its own top-level window, shown at 1280 x 900.
    auto area = std::make_unique<PageArea>(state);
    area->resize(1280, 900);
    area->applyLayoutMetrics(metricsFor(1280, 900));
    area->show();
    return area;
}

void fillCategory(PageArea &area, int design)
{
    // The page count is set before any page is designed or filled.
    area.tabs().setPageCount(kPages);
    for (int n = 1; n <= kPages; ++n) {
        area.designer().makePageDesign(n, design);
        area.elements().getTitleLine(n)->setText(QStringLiteral("Page %1").arg(n));
        // Fields are filled up to the count of the chosen design, on every page.
        for (int m = 1; m <= fieldCountOfDesign(design); ++m) {
            area.elements().getDescriptionLine(n, m)->setText(QStringLiteral("Line %1").arg(m));
            area.elements().getTextField(n, m)->setPlainText(
                QStringLiteral("Some notes in field %1 of page %2.\nA second line.").arg(m).arg(n));
        }
    }
}

void BM_CreateAndLayOut50Pages(benchmark::State &st)
{
    AppState state;
    for (auto _ : st) {
        // The area is built, laid out and destroyed on every iteration, so creation is timed along
        // with layout.
        auto area = makeArea(state);
        area->tabs().setPageCount(kPages);
        for (int n = 1; n <= kPages; ++n)
            area->designer().makePageDesign(n, NINE_FIELDS_THREE_COLUMNS);
        // Pending layout work runs inside the timed loop.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CreateAndLayOut50Pages)->Unit(benchmark::kMillisecond);

void BM_Freeform64Fields(benchmark::State &st)
{
    AppState state;
    auto area = makeArea(state);
    TPageDesignRecord &record = area->designer().record(1);
    for (int m = 1; m <= 64; ++m) {
        // Field m sits at row (m - 1) / 8 and column (m - 1) % 8; field 64 gets row 7, column 7
        // and the rectangle (8750, 8700, 1200, 900).
        const int row = (m - 1) / 8;
        const int col = (m - 1) % 8;
        record.field(m) = {1, 1, QRect(col * 1250, 1000 + row * 1100, 1200, 900)};
        area->elements().getTextField(1, m)->setPlainText(QStringLiteral("Field %1").arg(m));
    }
    // The notebook alternates between two sizes, so every iteration lays the freeform page out for
    // a new geometry.
    bool small = false;
    for (auto _ : st) {
        small = !small;
        area->notebook()->resize(small ? QSize(900, 600) : QSize(1040, 772));
        area->designer().makePageDesign(1, FREEFORM);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Freeform64Fields)->Unit(benchmark::kMillisecond);

void BM_RelayAllPagesAfterResize(benchmark::State &st)
{
    AppState state;
    auto area = makeArea(state);
    // All 50 pages are filled and laid out once before timing.
    fillCategory(*area, NINE_FIELDS_THREE_COLUMNS);
    QApplication::processEvents();
    bool small = false;
    for (auto _ : st) {
        small = !small;
        // Alternating metrics make each relay a real change of layout.
        const LayoutMetrics m = small ? metricsFor(1100, 800) : metricsFor(1280, 900);
        area->applyLayoutMetrics(m);
        area->relayAllPages();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RelayAllPagesAfterResize)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Resident memory of the main window while the 20 categories are visited one
// after the other, each full (50 pages x 9 fields of about 2 KB of formatted
// text) and switched to as a click on its button does it; the first page of
// each is shown. Prints the resident set after each visit, the growth per
// category and the figure after the last.
//
//   QT_QPA_PLATFORM=offscreen bench_memory
#include "FullCategory.h"
#include "WindowFixture.h"
#include "storage/Limits.h"

#include "app/MainWindow.h"
#include "storage/AppState.h"
#include "ui/CategorySwitcher.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <vector>

using namespace fh;
using namespace fh::bench;

namespace {

constexpr double kGoalMb = 100;

// The resident set from /proc, in MB.
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4096 / (1024 * 1024) : -1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WindowFixture fixture;
    if (!fixture.ok() || !fixture.reportMessages())
        return 1;
    for (int n = 1; n <= kCategoryCount; ++n) {
        if (!fixture.writeCategory(n, formattedFullCategory(n)))
            return 1;
    }
    MainWindow &window = fixture.window();
    const double start = residentMb();
    std::printf("started on the welcome page: %.1f MB\n", start);
    // Category 1 is the one the window started on: it comes last.
    std::vector<double> after;
    for (int i = 1; i <= kCategoryCount; ++i) {
        const int n = i % kCategoryCount + 1;
        window.categorySwitcher().selectCategory(n);
        QApplication::processEvents();
        after.push_back(residentMb());
        std::printf("after category %2d: %6.1f MB\n", n, after.back());
    }
    const double growth = (after.back() - after.front()) / (kCategoryCount - 1);
    std::printf("first full category: +%.1f MB; then %.2f MB per category\n", after.front() - start,
                growth);
    std::printf("after all %d categories: %.1f MB (goal under %.0f MB)%s\n", kCategoryCount,
                after.back(), kGoalMb, after.back() < kGoalMb ? "  goal met" : "  GOAL MISSED");
    return fixture.reportMessages() ? 0 : 1;
}

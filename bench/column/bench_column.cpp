// Moving a category by five places (ten file exchanges, each verified by MD5
// over ~2 MB files) and the window layout for a resize step.
#include "persistence/CategoryLockService.h"
#include "persistence/CategoryReorder.h"
#include "storage/AppState.h"
#include "storage/DurableFile.h"
#include "storage/Host.h"
#include "ui/layout/WindowLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class QuietHost : public fh::Host
{
public:
    // Errors are counted, and the move benchmark stops as soon as the count is not zero.
    void showError(const QString &) override { ++errors; }
    void showInformation(const QString &) override {}
    bool askYesNo(const QString &) override { return false; }
    bool askOkIgnore(const QString &) override { return false; }
    void waitWithHourglass(int) override {}
    void emergencyExit(bool) override {}
    void showInFileManager(const QString &) override {}
    int errors = 0;
};

// A single instance: every lock is granted at once.
class GrantedLocks final : public fh::CategoryLockService
{
public:
    bool lockActualCategory() override { return true; }
    bool lockColumn() override { return true; }
    bool lockColumnAndCategory() override { return true; }
    void UNlockColumnAndSave() override {}
    void UNlockColumnKeineÄnderung() override {}
    void reloadCategoryIfChanged() override {}
    void reloadColumnIfChanged() override {}
};

void BM_MoveCategoryByFive(benchmark::State &state)
{
    QTemporaryDir dir;
    // Only the db and temp folders are created; the program directory is set but never made.
    QDir(dir.path()).mkpath(QStringLiteral("db"));
    QDir(dir.path()).mkpath(QStringLiteral("temp"));
    QuietHost host;
    fh::AppState app;
    app.host = &host;
    fh::StorageLocations::BaseFolders folders;
    folders.programDirectory = dir.filePath(QStringLiteral("program/"));
    folders.systemTempFolder = dir.filePath(QStringLiteral("temp"));
    app.locations.setBaseFolders(folders);
    app.locations.setDatabasePath(dir.filePath(QStringLiteral("db")));
    app.locations.setTempPath(dir.filePath(QStringLiteral("temp")));
    // The argument is in KB: Arg(2048) gives 2048 x 1024 = 2 MiB for each category file.
    const qsizetype fileSize = state.range(0) * 1024;
    for (int n = 1; n <= fh::kCategoryCount; ++n) {
        QByteArray data(fileSize, Qt::Uninitialized);
        // Seeding with n makes each file's bytes differ from the others yet stay the same from run
        // to run.
        QRandomGenerator generator(n);
        // Fills data.size() / 4 words of 32 bits, which covers every byte when the size is a
        // multiple of 4, as 2 MiB is.
        generator.fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
        fh::writeFileDurably(app.locations.getCategoryFileAndPath(n), data);
    }
    // Starting from category 3.
    app.currentCategory = 3;
    GrantedLocks locks;
    fh::CategoryReorder reorder(app, locks, fh::CategoryReorderHooks{});
    // The direction flips after each move, so every iteration undoes the previous one and the
    // categories stay in range for any number of iterations.
    bool down = true;
    for (auto _ : state) {
        const int moved = reorder.moveCategoryBy(5, down);
        if (moved != 5 || host.errors != 0) {
            state.SkipWithError("move failed");
            // Leaving the loop right after SkipWithError ends the benchmark instead of timing more
            // moves on a broken database.
            break;
        }
        down = !down;
    }
    // Five steps of four file-sized passes each: with 2 MiB files, 5 x 4 x 2 MiB = 40 MiB per
    // iteration.
    state.SetBytesProcessed(state.iterations() * 5 * 4 * fileSize);
}
BENCHMARK(BM_MoveCategoryByFive)->Arg(2048)->Unit(benchmark::kMillisecond);

void BM_LayoutForResize(benchmark::State &state)
{
    int width = 900;
    for (auto _ : state) {
        // The width climbs by 7 from 900 and goes back to 900 once it reaches at least 1900, e.g.
        // 900, 907, 914, and so on.
        width = width >= 1900 ? 900 : width + 7;
        fh::WindowLayoutInput input;
        input.windowWidth = input.clientWidth = width;
        // Window and client are the same size, with a 16:9 height: width 1600 gives 1600 * 9 / 16
        // = 900.
        input.windowHeight = input.clientHeight = width * 9 / 16;
        input.screenHeight = 1080;
        input.columnWidth = 180;
        input.tabBarHeight = 40;
        const fh::LayoutMetrics metrics = fh::windowLayoutMetrics(input);
        auto rectangles = fh::controlRectangles(metrics);
        for (int n = 1; n <= fh::kCategoryCount; ++n)
            rectangles.insert(QString(), fh::categoryButtonRectangle(metrics, n, 4));
        benchmark::DoNotOptimize(rectangles);
    }
}
BENCHMARK(BM_LayoutForResize)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The QCoreApplication is created before any benchmark runs and lives until main returns.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

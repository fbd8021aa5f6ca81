// SaveCategory and LoadCategory of a full category (50 pages x 9 fields, about
// 2 MB on disk) in a temporary database, every sync included. The pure file
// part of a save is saveCategory minus writeCategoryContent.
#include "FullCategory.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLoadSaveModelView.h"
#include "storage/AppState.h"
#include "storage/DurableFile.h"
#include "storage/Host.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Nothing is asked and nothing waits; a save failure ends the benchmark.
class QuietHost : public fh::Host
{
public:
    // Any error shown during a save sets failed, so save() reports false even when SaveCategory
    // itself returned true.
    void showError(const QString &) override { failed = true; }
    void showInformation(const QString &) override {}
    bool askYesNo(const QString &) override
    {
        // A yes/no question also counts as a failure and is answered no, so a save that would need
        // a decision fails instead of waiting.
        failed = true;
        return false;
    }
    bool askOkIgnore(const QString &) override { return false; }
    void waitWithHourglass(int) override {}
    void emergencyExit(bool) override { failed = true; }
    void showInFileManager(const QString &) override {}

    // Never reset, so once any save has failed every later save() on the same Database returns
    // false.
    bool failed = false;
};

// A database with category 1 holding the full category.
struct Database
{
    Database()
    {
        // The host goes into the state before anything else, and the locations get it too, so
        // every message from storage or saving reaches QuietHost.
        state.host = &host;
        const QString base = dir.path();
        fh::StorageLocations::BaseFolders folders;
        folders.programDirectory = base + QStringLiteral("/program/");
        folders.userDataFolder = base + QStringLiteral("/user/");
        folders.commonDataFolder = base + QStringLiteral("/common/");
        folders.documentsFolder = base + QStringLiteral("/documents/");
        folders.systemTempFolder = base + QStringLiteral("/temp");
        // All folders lie under the temporary directory, which removes them with the Database;
        // only the temp folder is created here.
        QDir().mkpath(folders.systemTempFolder);
        state.locations.setBaseFolders(folders);
        state.locations.setHost(&host);
        state.locations.setDatabasePath(base + QStringLiteral("/database/"));
        state.locations.setTempPath(folders.systemTempFolder);
        // The first load runs before the model is replaced, so the fullCategory(1) content
        // assigned next is what the constructor's save writes.
        store.LoadCategory();
        view.model() = fh::bench::fullCategory(1);
        // The constructor's save puts category 1 on disk, so loadCategory has a full file to read
        // and saveCategory starts from an existing file.
        save();
    }

    bool save()
    {
        // The flag is set on every call, so each SaveCategory is asked to save the same unchanged
        // model again.
        state.categoryChanged = true;
        return store.SaveCategory() && !host.failed;
    }

    // Members are built in this order: the directory before the state that points into it, and the
    // state and view before store, which takes references to both.
    QTemporaryDir dir;
    QuietHost host;
    fh::AppState state;
    fh::CategoryLoadSaveModelView view;
    fh::CategoryLoadSave store{state, view};
};

void saveCategory(benchmark::State &state)
{
    Database db;
    for (auto _ : state) {
        if (!db.save())
            state.SkipWithError("save failed");
    }
    // Counts only the serialized content per iteration (about 2 MB for 50 x 9 fields), so the
    // reported rate covers content bytes, not sync overhead.
    state.SetBytesProcessed(state.iterations() * fh::writeCategoryContent(db.view.model()).size());
}

void writeCategoryContent(benchmark::State &state)
{
    const fh::CategoryModel category = fh::bench::fullCategory(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(fh::writeCategoryContent(category));
}

// Only the bytes of the temporary file, written and synced.
void writeSyncedTemporaryFile(benchmark::State &state)
{
    Database db;
    // The content is serialized once outside the loop, so only the durable write of the same bytes
    // is timed.
    const QByteArray bytes = fh::writeCategoryContent(db.view.model());
    const QString fileName = db.state.locations.getTempPath() + QStringLiteral("/bench.tmp");
    for (auto _ : state) {
        if (!fh::writeFileDurably(fileName, bytes))
            state.SkipWithError("write failed");
    }
}

void loadCategory(benchmark::State &state)
{
    Database db;
    for (auto _ : state) {
        // A load that returns true but yields other than the 50 pages of fullCategory also counts
        // as failed.
        if (!db.store.LoadCategory() || db.view.pageCount() != 50)
            state.SkipWithError("load failed");
    }
}

} // namespace

BENCHMARK(saveCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(writeCategoryContent)->Unit(benchmark::kMillisecond);
BENCHMARK(writeSyncedTemporaryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(loadCategory)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

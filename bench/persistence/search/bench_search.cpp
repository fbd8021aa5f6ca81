// The file prefilter of the search over 20 full categories (about 40 MB): an
// absent word must be ruled out in every file, a present one found early.
#include "../format/FullCategory.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/search/CategorySearch.h"
#include "storage/FileNames.h"
#include "storage/Limits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Writes kCategoryCount full categories, each from its own seed, into a temporary directory and
// keeps their paths in order.
struct Database
{
    QTemporaryDir dir;
    QStringList files;

    Database()
    {
        for (int n = 1; n <= kCategoryCount; ++n) {
            const QString path = QDir(dir.path()).filePath(fh::getCategoryFileName(n));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(fh::writeCategoryContent(fh::bench::fullCategory(n)));
            files << path;
        }
    }
};

Database &database()
{
    // Built on the first call and then shared by both benchmarks until the program ends.
    static Database db;
    return db;
}

void BM_PrefilterAbsentWord(benchmark::State &state)
{
    // A word the generated words never form, so every file has to be read all the way to rule it
    // out.
    const fh::SearchText text(QStringLiteral("zqxjvw"));
    for (auto _ : state) {
        int candidates = 0;
        // Each file is checked on its own; candidates counts the files that pass the prefilter.
        for (const QString &file : database().files)
            candidates += fh::categoryFileContainsText(file, QString(), text) ? 1 : 0;
        benchmark::DoNotOptimize(candidates);
    }
}
BENCHMARK(BM_PrefilterAbsentWord)->Unit(benchmark::kMillisecond);

void BM_PrefilterOneCategory(benchmark::State &state)
{
    const fh::SearchText text(QStringLiteral("zqxjvw"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            fh::categoryFileContainsText(database().files.last(), QString(), text));
}
BENCHMARK(BM_PrefilterOneCategory)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

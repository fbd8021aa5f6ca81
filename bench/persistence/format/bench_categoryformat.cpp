// Parse and write of a full category (50 pages x 9 fields of ~2 KB), in memory.
#include "FullCategory.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "storage/CodePage.h"
#include "storage/TaggedFileLoader.h"

#include <benchmark/benchmark.h>

namespace {

const QByteArray &fullFile()
{
    static const QByteArray bytes = fh::writeCategoryContent(fh::bench::fullCategory(1));
    return bytes;
}

void writeCategory(benchmark::State &state)
{
    const fh::CategoryModel category = fh::bench::fullCategory(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(fh::writeCategoryContent(category));
    state.SetBytesProcessed(state.iterations() * fullFile().size());
}

// From the file's bytes: decoding, line splitting, root lookup and parsing.
void readCategory(benchmark::State &state)
{
    for (auto _ : state) {
        const fh::CategoryReadResult read = fh::readCategoryContent(fullFile());
        if (read.status != 0 || read.category.pages.size() != 50)
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * fullFile().size());
}

// parseCategory alone, on lines already split.
void parseCategoryLines(benchmark::State &state)
{
    const fh::TaggedFile file =
        fh::parseTaggedBytes(fullFile(), QStringLiteral("FolioharbourCategory"));
    for (auto _ : state) {
        fh::CategoryModel category;
        benchmark::DoNotOptimize(fh::parseCategory(file.lines, category));
    }
}

void readAndWriteCategory(benchmark::State &state)
{
    for (auto _ : state) {
        fh::CategoryModel category = fh::readCategoryContent(fullFile()).category;
        category.name = QStringLiteral("x");
        benchmark::DoNotOptimize(fh::writeCategoryContent(category));
    }
}

// The emptiness test of every field from its rich text (plain text and picture test).
void fieldEmptiness(benchmark::State &state)
{
    const fh::CategoryModel category = fh::bench::fullCategory(1);
    for (auto _ : state) {
        int empty = 0;
        for (const fh::CategoryPage &page : category.pages) {
            for (const fh::CategoryField &field : page.fields)
                empty += fh::isFieldEmpty(field.rtf);
        }
        benchmark::DoNotOptimize(empty);
    }
}

// Marker lookups at their most: 50 FREEFORM pages of 64 small fields, where
// every field id, position and content end occurs 50 times.
void parseManyMarkers(benchmark::State &state)
{
    fh::CategoryModel category;
    category.name = QStringLiteral("x");
    for (int p = 0; p < 50; ++p) {
        fh::CategoryPage page;
        page.design = QStringLiteral("FREEFORM");
        for (int k = 0; k < 64; ++k) {
            fh::CategoryField field;
            field.rtf = "{\\rtf1 x\\par\r\n}\r\n";
            field.empty = false;
            page.fields << field;
        }
        category.pages << page;
    }
    const QByteArray bytes = fh::writeCategoryContent(category);
    for (auto _ : state) {
        const fh::CategoryReadResult read = fh::readCategoryContent(bytes);
        if (read.status != 0 || read.category.pages.size() != 50)
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(read);
    }
}

} // namespace

BENCHMARK(parseManyMarkers)->Unit(benchmark::kMillisecond);
BENCHMARK(fieldEmptiness)->Unit(benchmark::kMillisecond);
BENCHMARK(writeCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(readCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(parseCategoryLines)->Unit(benchmark::kMillisecond);
BENCHMARK(readAndWriteCategory)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

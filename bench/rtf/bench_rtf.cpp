// Throughput of the RTF reader, writer and plain-text extractor on a generated corpus of
// about 1.5 MB of fields. "--write-corpus FILE" stores the corpus as one RTF document so
// that other tools can be timed on the same input.

#include "RtfCorpus.h"

#include "rtf/RtfPlainText.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// 1.5 MiB, that is 1,572,864 bytes of field RTF.
constexpr qint64 kCorpusBytes = 1536 * 1024;

const RtfCorpus &corpus()
{
    // Built once, on first use, which comes after main has created the QGuiApplication; every
    // benchmark then shares the same input.
    static const RtfCorpus c = RtfCorpus::generate(kCorpusBytes);
    return c;
}

void readFields(benchmark::State &state)
{
    const RtfCorpus &c = corpus();
    // One document is reused for every field and every iteration, so document creation is not part
    // of the timing.
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    for (auto _ : state) {
        for (const QByteArray &field : c.fields)
            fh::readRtf(field, &doc);
        // The character count is passed on so the reads cannot be optimised away.
        benchmark::DoNotOptimize(doc.characterCount());
    }
    // Throughput counts the RTF bytes read: iterations times fieldBytes.
    state.SetBytesProcessed(state.iterations() * c.fieldBytes);
}

void writeFields(benchmark::State &state)
{
    const RtfCorpus &c = corpus();
    // Unlike the other benchmarks, throughput here counts the RTF bytes actually written, summed
    // over every iteration.
    qint64 bytes = 0;
    for (auto _ : state) {
        for (const auto &doc : c.documents) {
            const QByteArray out = fh::writeRtf(doc.get());
            bytes += out.size();
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(bytes);
}

void extractFields(benchmark::State &state)
{
    const RtfCorpus &c = corpus();
    for (auto _ : state) {
        for (const QByteArray &field : c.fields) {
            const QString text = fh::rtfToPlainText(field);
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetBytesProcessed(state.iterations() * c.fieldBytes);
}

void extractWhole(benchmark::State &state)
{
    const RtfCorpus &c = corpus();
    for (auto _ : state) {
        const QString text = fh::rtfToPlainText(c.whole);
        benchmark::DoNotOptimize(text.data());
    }
    // Uses the size of the combined document, which is one RTF text whose size differs from
    // fieldBytes.
    state.SetBytesProcessed(state.iterations() * c.whole.size());
}

void hasObjectFields(benchmark::State &state)
{
    const RtfCorpus &c = corpus();
    for (auto _ : state) {
        for (const QByteArray &field : c.fields)
            benchmark::DoNotOptimize(fh::rtfHasObject(field));
    }
    state.SetBytesProcessed(state.iterations() * c.fieldBytes);
}

void visibleContentFields(benchmark::State &state)
{
    const RtfCorpus &c = corpus();
    for (auto _ : state) {
        for (const QByteArray &field : c.fields)
            benchmark::DoNotOptimize(fh::rtfHasVisibleContent(field));
    }
    state.SetBytesProcessed(state.iterations() * c.fieldBytes);
}

} // namespace

BENCHMARK(readFields)->Unit(benchmark::kMillisecond);
BENCHMARK(writeFields)->Unit(benchmark::kMillisecond);
BENCHMARK(extractFields)->Unit(benchmark::kMillisecond);
BENCHMARK(extractWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(hasObjectFields)->Unit(benchmark::kMillisecond);
BENCHMARK(visibleContentFields)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Set before the application is created, so the benchmarks run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Only the exact form "--write-corpus FILE" takes this path. A failed open or a short write
    // returns 1, and no benchmark runs.
    if (argc == 3 && QByteArray(argv[1]) == "--write-corpus") {
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::WriteOnly) || f.write(corpus().whole) != corpus().whole.size())
            return 1;
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

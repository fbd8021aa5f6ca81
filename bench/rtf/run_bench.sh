#!/bin/sh
# Builds the RTF benchmark in Release, runs it, and times unrtf --text on the same corpus.
# Usage: bench/rtf/run_bench.sh [build-dir]   (needs libbenchmark-dev and unrtf)
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build-rtf-bench}
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFH_BUILD_BENCH=ON \
    -DFH_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target bench_rtf -j2 >/dev/null
bench=$(find "$build" -name bench_rtf -type f -perm -u+x | head -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --write-corpus "$work/corpus.rtf"
"$bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$work/bench.json"
python3 - "$work" <<'PY'
import json, os, resource, subprocess, sys
work = sys.argv[1]
corpus = os.path.join(work, "corpus.rtf")
size = os.path.getsize(corpus)
# CPU time (user + system) of the child, like the benchmark's own figures, so that a
# loaded machine does not distort the ratio.
best = None
for _ in range(5):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(["unrtf", "--text", corpus], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    elapsed = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    best = elapsed if best is None else min(best, elapsed)
unrtf = size / best / 1e6
results = {}
for b in json.load(open(os.path.join(work, "bench.json")))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        results[b["run_name"]] = b["bytes_per_second"] / 1e6
print(f"corpus: {size / 1e6:.2f} MB as one document; all figures per CPU second")
for name, goal in [("readFields", 20), ("writeFields", 50), ("extractFields", 400),
                   ("extractWhole", 400), ("hasObjectFields", 0), ("visibleContentFields", 0)]:
    print(f"{name:16s} {results[name]:8.1f} MB/s  (goal {goal} MB/s)")
print(f"{'unrtf --text':16s} {unrtf:8.1f} MB/s")
print(f"extractor / unrtf on the same document: {results['extractWhole'] / unrtf:.1f} x (goal 10 x)")
PY

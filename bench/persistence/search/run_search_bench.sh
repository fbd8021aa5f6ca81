#!/bin/sh
# Times folioharbour-tool search over 20 full categories (about 40 MB), beside
# grep -c over the same files.
# Usage: run_search_bench.sh BUILD_DIR   (a Release build with -DFH_BUILD_BENCH=ON)
set -eu
build=${1:?build directory}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/bench/persistence/format/generate_categories" "$dir" 20
du -sh "$dir"
"$build/src/tool/folioharbour-tool" search "$dir" zqxjvw > /dev/null || true
for run in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$build/src/tool/folioharbour-tool" search "$dir" zqxjvw > /dev/null || true
    end=$(date +%s%N)
    echo "search run $run: $(( (end - start) / 1000000 )) ms"
    start=$(date +%s%N)
    grep -c zqxjvw "$dir"/*.fhc > /dev/null || true
    end=$(date +%s%N)
    echo "grep -c run $run: $(( (end - start) / 1000000 )) ms"
done

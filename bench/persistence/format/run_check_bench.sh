#!/bin/sh
# Times folioharbour-tool check over 20 full categories (about 40 MB).
# Usage: run_check_bench.sh BUILD_DIR   (a Release build with -DFH_BUILD_BENCH=ON)
set -eu
build=${1:?build directory}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/bench/persistence/format/generate_categories" "$dir" 20
du -sh "$dir"
"$build/src/tool/folioharbour-tool" check "$dir" > /dev/null
for run in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$build/src/tool/folioharbour-tool" check "$dir" > /dev/null
    end=$(date +%s%N)
    echo "check run $run: $(( (end - start) / 1000000 )) ms"
done

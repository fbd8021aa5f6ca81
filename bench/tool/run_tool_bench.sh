#!/bin/sh
# folioharbour-tool over 20 full categories of formatted text (about 55 MB):
# search for an absent word and for a word on every page, beside grep -c on
# the same files, and export to Markdown and to HTML. Prints every run and
# the median of each.
# Usage: run_tool_bench.sh BUILD_DIR [RUNS]   (a Release build with -DFH_BUILD_BENCH=ON)
set -eu
build=${1:?build directory}
runs=${2:-5}
tool="$build/src/tool/folioharbour-tool"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
db="$work/db"
"$build/bench/persistence/format/generate_categories" "$db" 20 --formatted
echo "database: $(du -sm "$db" | cut -f1) MB in $(ls "$db"/*.fhc | wc -l) category files"

# Median of RUNS timings of a command, in ms; the command's output is dropped.
median() {
    label=$1
    goal=$2
    shift 2
    times=""
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || true
        end=$(date +%s%N)
        times="$times $(( (end - start) / 1000000 ))"
    done
    sorted=$(echo $times | tr ' ' '\n' | sort -n)
    middle=$(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p")
    verdict=""
    if [ "$goal" -gt 0 ]; then
        if [ "$middle" -le "$goal" ]; then verdict="  goal met"; else verdict="  GOAL MISSED"; fi
    fi
    printf '%-34s median %6s ms  runs:%s%s\n' "$label" "$middle" "$times" "$verdict"
}

export_to() {
    rm -rf "$work/out"
    "$tool" export "$db" "$work/out" --format "$1"
}

"$tool" search "$db" zqxjvw >/dev/null 2>&1 || true # warm the page cache
median "tool search, absent word" 150 "$tool" search "$db" zqxjvw
median "grep -c, absent word" 0 grep -c zqxjvw "$db"/*.fhc
median "tool search, word on every page" 0 "$tool" search "$db" Sayfa
median "grep -c, word on every page" 0 grep -c Sayfa "$db"/*.fhc
median "tool export --format markdown" 2000 export_to markdown
echo "  $(find "$work/out" -type f | wc -l) files, $(du -sm "$work/out" | cut -f1) MB"
median "tool export --format html" 2000 export_to html
echo "  $(find "$work/out" -type f | wc -l) files, $(du -sm "$work/out" | cut -f1) MB"

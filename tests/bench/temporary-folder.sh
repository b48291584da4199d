#!/usr/bin/env bash
# Usage: temporary-folder.sh BENCH. The launch benchmark makes a save for the game in the temporary folder, and
# removes it when the program ends.
set -euo pipefail
bench=$1
export TMPDIR
TMPDIR=$(mktemp -d)
trap 'rm -rf "$TMPDIR"' EXIT

if ! output=$(SDL_VIDEODRIVER=offscreen "$bench" --benchmark_filter='^launch/' 2>&1) || [[ $output != *over_bare=* ]]; then
    echo "The launch was not measured: $output"
    exit 1
fi
left=$(find "$TMPDIR" -mindepth 1 -maxdepth 1 -name 'tarnwick-bench-*')
if [[ -n $left ]]; then
    echo "Left behind: $left"
    exit 1
fi

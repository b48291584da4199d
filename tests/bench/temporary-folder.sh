#!/usr/bin/env bash
# Usage: temporary-folder.sh BENCH. What the benchmarks and their children write to the temporary folder goes when the
# program ends: at its end, on SIGINT or SIGTERM, and when it dies without a chance to tidy up, such as by SIGKILL.
set -euo pipefail
source "$(dirname "$0")/../support/leaves-nothing.sh"
bench=$1

if ! output=$(SDL_VIDEODRIVER=offscreen "$bench" --benchmark_filter='^launch/' 2>&1) || [[ $output != *over_bare=* ]]; then
    echo "The launch was not measured: $output"
    exit 1
fi
left=$(find "$TMPDIR" -mindepth 1 -maxdepth 1 -name 'tarnwick-bench-*')
if [[ -n $left ]]; then
    echo "Left behind: $left"
    exit 1
fi

# In a group of its own, as from a terminal, so that SIGINT is not ignored as in a job of a script.
set -m
for signal in INT TERM KILL; do
    SDL_VIDEODRIVER=offscreen "$bench" --benchmark_filter='^memory/levels' >/dev/null 2>&1 &
    # Its child has begun the levels once their save is written.
    waitForFile -path '*levels*' -name userdata.bin
    endsLeavingNothing $! "$signal" 'The bench'
done

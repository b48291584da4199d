#!/usr/bin/env bash
# Usage: temporary-folder.sh BENCH. What the benchmarks and their children write to the temporary folder goes when the
# program ends: at its end, on SIGINT or SIGTERM, and when it dies without a chance to tidy up, such as by SIGKILL.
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

# In a group of its own, as from a terminal, so that SIGINT is not ignored as in a job of a script.
set -m
for signal in INT TERM KILL; do
    SDL_VIDEODRIVER=offscreen "$bench" --benchmark_filter='^memory/levels' >/dev/null 2>&1 &
    pid=$!
    # Its child has begun the levels once their save is written.
    for ((tries = 0; tries < 300; ++tries)); do
        [[ -n $(find "$TMPDIR" -path '*levels*' -name 'userdata.bin' 2>/dev/null) ]] && break || sleep 0.1
    done
    kill -s "$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    if ((status == 0)); then
        echo "SIG$signal ended the bench with status 0"
        exit 1
    fi
    for ((tries = 0; tries < 50; ++tries)); do
        left=$(find "$TMPDIR" -mindepth 1)
        [[ -z $left ]] && break || sleep 0.1
    done
    if [[ -n $left ]]; then
        echo "After SIG$signal, left behind: $left"
        exit 1
    fi
done

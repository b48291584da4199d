#!/usr/bin/env bash
# Usage: unmeasured.sh BENCH. A run that measures nothing gives a failing status: a filter that is no pattern, one
# that matches no benchmark, a benchmark that cannot measure, such as a launch with no display to open its window on,
# and flags that would run nothing or only print the usage.
set -euo pipefail
bench=$1

# Usage: fails EXPECTED [VARIABLE=VALUE...] -- ARGUMENT...
fails() {
    local expected=$1 output
    shift
    local environment=()
    while [ "$1" != -- ]; do environment+=("$1"); shift; done
    shift
    if output=$(env "${environment[@]}" "$bench" "$@" 2>&1) || [[ $output != *"$expected"* ]]; then
        echo "Expected $* to fail with \"$expected\", got: $output"
        exit 1
    fi
}

for filter in '(' 'no_such_benchmark' 'launch|('; do
    fails 'tarnwick-bench: no benchmark ran' -- --benchmark_filter="$filter"
done
for repetitions in 1 3; do
    fails 'tarnwick-bench: 1 of 1 benchmarks failed' -u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY= -- \
        --benchmark_filter='^launch/' --benchmark_repetitions=$repetitions
done

# Refused before anything runs, where the library ran nothing and passed, aborted, or printed its usage and passed.
while read -r flag expected; do
    fails "tarnwick-bench: $flag: $expected" -- --benchmark_filter=readJson "$flag"
done <<'END'
--benchmark_repetitions=0 a benchmark runs once at least
--benchmark_repetitions=-1 a benchmark runs once at least
--benchmark_format=bogus choose one of console json csv
--benchmark_out_format=xml choose one of console json csv
--benchmark_time_unit=h choose one of ns us ms s
END

#!/usr/bin/env bash
# Usage: unmeasured.sh BENCH. A run that measures nothing gives a failing status: a filter that is no pattern, one
# that matches no benchmark, and a benchmark that cannot measure, such as a launch with no display to open its window on.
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
fails 'tarnwick-bench: 1 of 1 benchmarks failed' -u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY= -- \
    --benchmark_filter='^launch/'

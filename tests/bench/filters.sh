#!/usr/bin/env bash
# Usage: filters.sh BENCH. A filter that is no pattern, or that matches no benchmark, gives a failing status.
set -euo pipefail
bench=$1

for filter in '(' 'no_such_benchmark' 'launch|('; do
    if output=$("$bench" --benchmark_filter="$filter" 2>&1) || [[ $output != *"tarnwick-bench: no benchmark ran"* ]]; then
        echo "Expected the filter \"$filter\" to fail, got: $output"
        exit 1
    fi
done

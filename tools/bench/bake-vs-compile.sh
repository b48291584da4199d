#!/usr/bin/env bash
# Usage: bake-vs-compile.sh [JOBS]. Compiles the game and bakes the whole package, both from clean and with the same
# number of jobs (default: CMAKE_BUILD_PARALLEL_LEVEL, else 4), and prints the seconds of each and their ratio. Baking
# should take less time than compiling.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/arguments.sh
[ $# -le 1 ] || { sed -n 2p "$0" | cut -c3- >&2; exit 2; }
jobs=${1:-${CMAKE_BUILD_PARALLEL_LEVEL:-4}}
wholeNumber JOBS "$jobs" 1
scripts/install-packages.sh --bench

build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
# Caches would time the cache instead of the compiler and the baker: an empty name makes the baker keep nothing.
export CCACHE_DISABLE=1 TARNWICK_BAKE_CACHE=
unset CMAKE_BUILD_PARALLEL_LEVEL

seconds() {
    local start=$EPOCHREALTIME
    "$@" >"$build/last.log" 2>&1 || { cat "$build/last.log" >&2; exit 1; }
    echo "$EPOCHREALTIME - $start" | bc
}

cmake --preset release -B "$build" >/dev/null
# The game is the library, the shell and its Java half, which the compile comes first to, so that it also pays for the
# objects that it shares with the baker.
compile=$(seconds cmake --build "$build" --target tarnwick_library tarnwick shell_jar -j "$jobs")
cmake --build "$build" --target tarnwick-bake -j "$jobs" >/dev/null
bake=$(seconds env OMP_NUM_THREADS="$jobs" "$build/bin/tarnwick-bake" --content content package "$build/package")

printf 'jobs %d: compiling the game %.1f s, baking the package %.1f s, bake/compile %.2f\n' \
    "$jobs" "$compile" "$bake" "$(echo "$bake / $compile" | bc -l)"

#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]. Configures the preset when it is new, then builds and bakes.
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -ge 1 ] || { sed -n 2p "$0" | cut -c3- >&2; exit 2; }
preset=$1
shift
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
cmake --build "build/$preset" --target "${@:-all}"

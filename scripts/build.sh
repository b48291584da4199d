#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]. Configures the preset when it is new, then builds and bakes.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
cmake --build "build/$preset" --target "${@:-all}"

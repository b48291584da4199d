#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests without a display. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"

#!/usr/bin/env bash
# Formats all C++ and Java sources; with --check, only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/arguments.sh

case "$#:${1:-}" in
0:) mode=(-i) ;;
1:--check) mode=(--dry-run --Werror) ;;
*) refuse "it takes --check or nothing, not $*" ;;
esac
git ls-files -z '*.h' '*.cpp' '*.java' | xargs -0 -r -n 40 -P "$(nproc)" clang-format "${mode[@]}"

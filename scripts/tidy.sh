#!/usr/bin/env bash
# Usage: tidy.sh [OUTPUT]. Runs clang-tidy with .clang-tidy over the game's own sources (not the tests), writes its
# findings to OUTPUT (build/release/tidy.txt by default) and prints how many there are of each check, each place once.
# Configures build/release with a compilation database when it has none. TIDY_JOBS sets the jobs (4).
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-build/release/tidy.txt}
[ -f build/release/compile_commands.json ] || cmake --preset release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# The database holds gcc's options, and clang does not know all of gcc's warning names.
run-clang-tidy -j "${TIDY_JOBS:-4}" -p build/release -quiet -extra-arg=-Wno-unknown-warning-option \
  "$PWD/(engine|Classes|jni|shell|tools)/" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' >"$out" || true
# A finding in a header shows once for each file that includes it.
grep -E ': (warning|error): .*\[[a-z0-9.-]+\]$' "$out" | sort -u | grep -oE '\[[a-z0-9.-]+\]$' | sort | uniq -c |
  sort -rn || echo "no findings"

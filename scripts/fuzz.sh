#!/usr/bin/env bash
# Usage: fuzz.sh SECONDS [TARGET...]. Builds the fuzz preset, seeds a corpus for each target (json, plist, save,
# featured; all by default) under build/fuzz/corpus, and runs each for SECONDS. Inputs that fail are left in
# build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=$1
shift
targets=("${@:-json plist save featured}")
read -ra targets <<<"${targets[*]}"

scripts/build.sh fuzz fuzzers
bin=build/fuzz/tests
corpus=build/fuzz/corpus
findings=build/fuzz/findings
mkdir -p "$findings"
"$bin/fuzz_seeds" "$corpus"

# The save target writes files with fsync, which costs next to nothing in memory.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

status=0
for target in "${targets[@]}"; do
    echo "== $target for $seconds s"
    mkdir -p "$corpus/$target"
    "$bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" "$corpus/$target" || status=1
done
exit $status

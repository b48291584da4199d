#!/usr/bin/env bash
# Usage: fuzz.sh SECONDS [TARGET...]. Builds the fuzz preset, seeds a corpus for each target (json, plist, save,
# featured; all by default) under build/fuzz/corpus, and runs each for SECONDS. Inputs that fail are left in
# build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -ge 1 ] || { sed -n 2p "$0" | cut -c3- >&2; exit 2; }
source scripts/arguments.sh
# libFuzzer takes a time of 0 or less as no limit at all.
wholeNumber SECONDS "$1" 1
seconds=$1
shift
known=(json plist save featured)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${known[@]}")
for target in "${targets[@]}"; do
    [[ " ${known[*]} " == *" $target "* ]] || refuse "there is no target \"$target\"; there are ${known[*]}"
done

scripts/install-packages.sh --fuzz
scripts/build.sh fuzz fuzzers
bin=build/fuzz/tests
corpus=build/fuzz/corpus
findings=build/fuzz/findings
mkdir -p "$findings"

# The targets write their files in a scratch folder; the save target writes with fsync, which costs next to nothing
# in memory.
memory=/dev/shm
[ -w "$memory" ] || memory=${TMPDIR:-/tmp}
TMPDIR=$(mktemp -d "$memory/tarnwick-fuzz.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

"$bin/fuzz_seeds" "$corpus"
status=0
for target in "${targets[@]}"; do
    echo "== $target for $seconds s"
    mkdir -p "$corpus/$target"
    "$bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" "$corpus/$target" || status=1
done
exit $status

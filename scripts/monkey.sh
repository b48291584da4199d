#!/usr/bin/env bash
# Usage: monkey.sh SECONDS [FIRST_SEED [SEEDS [JOBS]]]. Builds the sanitize preset and lets the driver's monkey play
# for SECONDS of game time from each of four saves (a new player, mid-map, late map, and in the middle of a level),
# with SEEDS seeds from FIRST_SEED (default 1, 1 seed, 1 job). Each run's log is left in build/sanitize/monkey; a
# line per run says how it ended.
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -ge 1 ] || { sed -n 2p "$0" | cut -c3- >&2; exit 2; }
[ $# -le 4 ] || { sed -n 2p "$0" | cut -c3- >&2; exit 2; }
seconds=$1
first=${2:-1}
count=${3:-1}
jobs=${4:-1}
source scripts/arguments.sh
wholeNumber SECONDS "$seconds" 1
wholeNumber FIRST_SEED "$first" 0
wholeNumber SEEDS "$count" 1 $((2147483647 - first + 1))
wholeNumber JOBS "$jobs" 1

# The sanitizers' build plays the package that the release build bakes, through a link of its own.
scripts/build.sh release baked_package game_config
scripts/build.sh sanitize baked_package tarnwick-drive
build=build/sanitize
out=$build/monkey
mkdir -p "$out"
export LSAN_OPTIONS=print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1
# Software GL draws on one thread a run, so that JOBS is about the number of cores that the runs take.
export LP_NUM_THREADS=${LP_NUM_THREADS:-1}

# What comes before the monkey, for each save.
prologue() {
    case $1 in
        new) echo "start --seed $2" ;;
        mid) printf 'wait 1\nset gameUser.m_nUnlockLvel 60\nset gameUser.m_nCoin 5000\nrestart 600 --seed %s\n' "$2" ;;
        late) printf 'wait 1\nset gameUser.m_nUnlockLvel 300\nset gameUser.m_nCoin 20000\nrestart 600 --seed %s\n' "$2" ;;
        level) printf 'wait 1\nset gameUser.m_nUnlockLvel 30\nrestart 600 --seed %s\nlevel 12\nwait 3\ntap 384 500\n' "$2" ;;
    esac
}

play() {
    local stage=$1 seed=$2
    local name="$out/$stage-$seed"
    { prologue "$stage" "$seed"; printf 'wait 3\nmonkey %s\n' "$seconds"; } >"$name.txt"
    local status=0
    tests/scenarios/run.py "$build/bin/tarnwick-drive" "$build/tests/scenarios/save-key" "$name.txt" >"$name.log" 2>&1 ||
        status=$?
    echo "$stage seed $seed: status $status, $(grep -c '"monkey_round"' "$name.log") rounds," \
        "$(grep -c '"outcome"' "$name.log") games of the bot, $(grep -c 'monkey_bot_gave_up' "$name.log") given up"
    return $status
}
export -f prologue play
export seconds build out

for seed in $(seq "$first" $((first + count - 1))); do
    for stage in new mid late level; do echo "$stage $seed"; done
done | xargs -P "$jobs" -L 1 bash -c 'play $0 $1'

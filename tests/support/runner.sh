#!/usr/bin/env bash
# Usage: runner.sh FIXTURE. A test program run whole fails where a child ran no test, refuses an argument that it does
# not know before it runs any, and leaves no data folder in the temporary folder when a test is interrupted or crashes.
set -euo pipefail
source "$(dirname "$0")/leaves-nothing.sh"
fixture=$1

# The listing names a test that the program no longer has when its child runs it.
if output=$(TARNWICK_FIXTURE_CHANGED="$TMPDIR/changed" "$fixture" --gtest_filter='ChangingProgram.*' 2>&1) ||
    [[ $output != *'[  FAILED  ] ChangingProgram.IsGoneWhenItsTurnComes (ran no test)'* ]]; then
    echo "A child that ran no test passed: $output"
    exit 1
fi
rm "$TMPDIR/changed"

for argument in --bogus --gtest_fliter=ChangingProgram.ChangesWhenThisRuns bogus; do
    if output=$("$fixture" "$argument" 2>&1) || [[ $output != *"no such argument: $argument"* ]] ||
        [[ $output == *'[ RUN      ]'* ]]; then
        echo "$argument was not refused: $output"
        exit 1
    fi
done
"$fixture" --help >/dev/null

# In a group of its own, as from a terminal, so that SIGINT is not ignored as in a job of a script.
set -m
for signal in INT TERM KILL; do
    "$fixture" --gtest_filter=EndedProcess.WaitsWithItsDataFolder >/dev/null 2>&1 &
    waitForFile -name started
    endsLeavingNothing $! "$signal" 'A test alone'
done
"$fixture" --gtest_filter='EndedProcess.WaitsWithItsDataFolder:ChangingProgram.*' >/dev/null 2>&1 &
waitForFile -name started
endsLeavingNothing $! TERM 'A run of tests'
for filter in EndedProcess.Crashes 'EndedProcess.Crashes:ChangingProgram.*'; do
    "$fixture" --gtest_filter="$filter" >/dev/null 2>&1 &
    endsLeavingNothing $! '' "A crash in $filter"
done

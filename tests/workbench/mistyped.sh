#!/usr/bin/env bash
# Usage: mistyped.sh BAKE LEVELS DRIVER KEY_FILE. A mistyped command of the workbench fails at once, saying why, before
# it installs or builds anything, and leaves every file of the tree as it was.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bake=$1 levels=$2 driver=$3 key=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"

# Whatever installs, builds, formats or checks at length fails at once here, so that a script which reaches it
# before it has checked its arguments shows it, and takes no time and no network to.
mkdir "$work/bin"
for tool in apt-get sudo cmake ninja clang-format run-clang-tidy xvfb-run; do
    printf '#!/bin/sh\necho "%s ran before the arguments were checked" >&2\nexit 97\n' "$tool" >"$work/bin/$tool"
done
chmod +x "$work/bin"/*
export PATH="$work/bin:$PATH"

treeState() { git diff HEAD --binary | sha1sum; }
before=$(treeState)

status=0
fails() {
    local reason=$1 output
    shift
    if output=$(timeout 10 "$@" 2>&1 </dev/null) || [[ $output != *"$reason"* ]]; then
        echo "Expected $* to fail at once with \"$reason\", got: $output"
        status=1
    fi
}

mkdir "$work/empty" "$work/layers"
touch "$work/kept.cpp"
printf '# a comment alone\n\n' >"$work/comments.txt"
echo 'add_layer(engine FOLDERS engine)' >"$work/layers/CMakeLists.txt"

fails 'engine/core/Log.cpp is a file of the tree' scripts/tidy.sh engine/core/Log.cpp
fails 'there is no folder /nonexistent for' scripts/tidy.sh /nonexistent/out.txt
fails "$work is a folder" scripts/tidy.sh "$work"
fails "$work/kept.cpp is a source" scripts/tidy.sh "$work/kept.cpp"
fails 'it takes one OUTPUT at most' scripts/tidy.sh "$work/a.txt" "$work/b.txt"
fails 'SECONDS is a whole number from 1 to 2147483647, not "0"' scripts/fuzz.sh 0 json
fails 'SECONDS is a whole number from 1 to 2147483647, not "-1"' scripts/fuzz.sh -1
fails 'SECONDS is a whole number from 1 to 2147483647, not "abc"' scripts/fuzz.sh abc
fails 'there is no target "jsn"' scripts/fuzz.sh 10 json jsn
fails 'SECONDS is a whole number from 1 to 2147483647, not "0"' tools/bench/minimised.sh 0
fails 'JOBS is a whole number from 1 to 2147483647, not "four"' tools/bench/bake-vs-compile.sh four
fails 'SEEDS is a whole number from 1 to 2147483647, not "0"' scripts/monkey.sh 5 1 0
fails 'FIRST_SEED is a whole number from 0 to 2147483647, not "-1"' scripts/monkey.sh 5 -1
fails 'FIRST_SEED is a whole number from 0 to 2147483647, not "x"' scripts/monkey.sh 5 x
fails 'it takes --check or nothing, not --chek' scripts/format.sh --chek
fails 'there is no option --bogus' scripts/install-packages.sh --bogus
fails 'there is no option --bogus' scripts/install-packages.sh --tidy --bogus
fails 'there is no option --bogus' ./run.sh --editor --bogus
fails '--data needs a value' ./run.sh --data
fails 'there is no option --siz' scripts/tour.sh --siz 1080x2340
fails 'there is no language "xx"' scripts/tour.sh "$work/tour" en xx
fails 'holds no manifest' "$bake" --content "$work/empty" package "$work/package"
fails "$work/driver: there is no such program" tests/scenarios/run.py "$work/driver" "$key" "$work/comments.txt"
fails 'the scenario has no command' tests/scenarios/run.py "$driver" "$key" "$work/comments.txt"
fails "$work/empty holds no Level_3.plist" tests/levels/same_game.py "$levels" "$work/empty"
fails 'holds no source in the folders of its layers' tests/layers/includes_point_down.py "$work/layers"

# Several sections are installed together: here nothing is installed, and apt-get says what it was asked for.
mkdir "$work/apt"
printf '#!/bin/sh\nexit 1\n' >"$work/apt/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*"\n' >"$work/apt/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$work/apt/sudo"
chmod +x "$work/apt"/*
asked=$(PATH="$work/apt:$PATH" scripts/install-packages.sh --window --tidy | grep '^apt-get install' || true)
for package in xdotool clang-tidy; do
    [[ " $asked " == *" $package "* ]] || { echo "--window --tidy did not install $package: $asked"; status=1; }
done
[[ " $asked " != *" bc "* ]] || { echo "--window --tidy installed a package of --bench: $asked"; status=1; }

[ "$(treeState)" = "$before" ] || { echo "A mistyped command changed the tree:"; git status --short; status=1; }
exit $status

#!/usr/bin/env bash
# Usage: copied-build.sh BUILD KEY_FILE. A copy of the build folder's programs, library and files, made elsewhere, plays
# a level and saves, with one library alone, the driver's and the Java half's: the copy's own, or that of the build
# when LD_LIBRARY_PATH names the build's.
set -euo pipefail
build=$1
key=$(<"$2")
archive=$(dirname "$0")/../support/archive.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Hard links keep the copy cheap where the file system allows them. The library is copied whole, so that the build's
# own is another file, as it is on another disk: the loader takes two names of one file for one library.
copy=$work/copy
mkdir "$copy"
cp -al "$build/bin" "$build/share" "$copy/" 2>/dev/null || { rm -rf "${copy:?}"/*; cp -a "$build/bin" "$build/share" "$copy/"; }
cp -a "$build/lib" "$copy/"

# Usage: play LIBRARY [VARIABLE=VALUE...]. Plays with the copy, in the environment given, and expects LIBRARY alone.
play() {
    local library run=$work/run status=0
    library=$(realpath "$1")
    shift
    local with=${*:+ with $*}
    rm -rf "$run"
    mkdir "$run"
    printf '%s\n' 'wait 2' 'level 1' 'autoplay' 'background' 'foreground' 'wait 1' |
        env "$@" LD_DEBUG=files LD_DEBUG_OUTPUT="$run/loader" "$copy/bin/tarnwick-drive" --data "$run/data" --no-draw - \
            >"$run/log" 2>&1 || status=$?
    if [ $status != 0 ]; then
        echo "The copy$with ended with status $status:"
        tail -n 20 "$run/log"
        exit 1
    fi

    # The loader names each library that it starts, once, and each that a program opens, such as the Java half
    # (through the address sanitizer where that is built in), whether it was loaded already or not.
    mapfile -t opened < <(sed -n 's/.*opening file=\(.*libtarnwick\.so\) \[.*/\1/p' "$run"/loader.* |
        xargs -r realpath | sort -u)
    if [ "${opened[*]}" != "$library" ]; then
        echo "The Java half$with did not load $library alone, but: ${opened[*]:-none}"
        exit 1
    fi
    mapfile -t loaded < <(sed -n 's/.*calling init: \(.*libtarnwick\.so\)$/\1/p' "$run"/loader.* | xargs -r realpath)
    if [ "${loaded[*]}" != "$library" ]; then
        echo "Expected $library alone$with, loaded: ${loaded[*]:-none}"
        exit 1
    fi

    if ! save=$("$archive" read "$key" "$run/data/userdata.bin") || [[ $save != *'"gameUser"'* ]]; then
        echo "The copy$with left no whole save:"
        ls -l "$run/data"
        exit 1
    fi
}

play "$copy/lib/libtarnwick.so"
# The loader looks in LD_LIBRARY_PATH before the folder beside the program.
play "$build/lib/libtarnwick.so" LD_LIBRARY_PATH="$build/lib"
# And it takes a folder relative to the working one as it is, which the Java half cannot load by.
play "$build/lib/libtarnwick.so" LD_LIBRARY_PATH="$(realpath --relative-to=. "$build/lib")"

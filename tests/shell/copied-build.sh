#!/usr/bin/env bash
# Usage: copied-build.sh BUILD KEY_FILE. A copy of the build folder's programs, library and files, made elsewhere, plays
# a level and saves, with the library of the copy alone: the driver's and the Java half's.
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

status=0
printf '%s\n' 'wait 2' 'level 1' 'autoplay' 'background' 'foreground' 'wait 1' |
    LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loader" "$copy/bin/tarnwick-drive" --data "$work/data" --no-draw - \
        >"$work/log" 2>&1 || status=$?
if [ $status != 0 ]; then
    echo "The copy ended with status $status:"
    tail -n 20 "$work/log"
    exit 1
fi

# The loader names each library that it starts, once, and each name that it is asked to open, such as the Java half's
# (through the address sanitizer where that is built in).
library=$(realpath "$copy/lib/libtarnwick.so")
if ! grep -q "file=$library .*dynamically loaded by" "$work"/loader.*; then
    echo "The Java half did not load $library"
    exit 1
fi
mapfile -t loaded < <(sed -n 's/.*calling init: \(.*libtarnwick\.so\)$/\1/p' "$work"/loader.* | xargs -r realpath)
if [ "${loaded[*]}" != "$library" ]; then
    echo "Expected the copy's library alone, loaded: ${loaded[*]:-none}"
    exit 1
fi

if ! save=$("$archive" read "$key" "$work/data/userdata.bin") || [[ $save != *'"gameUser"'* ]]; then
    echo "The copy left no whole save:"
    ls -l "$work/data"
    exit 1
fi

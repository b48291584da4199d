#!/usr/bin/env bash
# Usage: failures.sh TARNWICK DRIVER. What stops a program must give a non-zero status and a line that says why.
set -euo pipefail
game=$1
driver=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fails() {
    local reason=$1 output
    shift
    if output=$("$@" 2>&1) || [[ $output != *"$reason"* ]]; then
        echo "Expected a failure with \"$reason\", got: $output"
        exit 1
    fi
}
drive() { printf '%s\n' "$@" | "$driver" --data "$work/data" --no-draw -; }

fails '-:3: jump: there is no such command' drive '# comment' '' 'jump'
fails 'usage: tap X Y' drive 'tap 1'
fails '"1s" is not a number' drive 'wait 1s'
fails 'no visible menu item' drive 'press nothing.png'
fails 'the time ran out' drive 'until nothing.png 0.05'
fails 'it is on screen' drive 'expect-no Scene'
fails 'in the background' drive 'background' 'tap 1 1'
fails '-:3: wait x: "x" is not a number' drive 'repeat 2' 'wait 1' 'wait x' 'end'
fails 'the repeat has no end' drive 'repeat 2' 'wait 1'
fails 'an end without a repeat' drive 'end'
fails 'nothing was marked' drive 'expect-marked'
fails 'bytes of textures, where' drive 'wait 1' 'mark' 'level 1' 'wait 1' 'expect-marked'

# Words that a command cannot take, or values out of its range, are refused on their line, also where nothing runs them.
fails '-:2: end 3: usage: end' drive 'repeat 2' 'end 3'
fails '-:2: wait 1 2: usage: wait SECONDS' drive 'repeat 0' 'wait 1 2' 'end'
fails 'a quote has no end' drive 'press "Scene'
fails '"abc" is not a list of start boosters' drive 'level 1 abc'
fails 'a count cannot be negative' drive 'autoplay -2'
fails 'a time is 604800 seconds at most' drive 'wait 1e300'
fails '1e+30 5 lies outside the frame of 768x1280' drive 'tap 1e30 5'
fails '-1 5 lies outside the frame' drive 'drag 10 10 -1 5'
fails 'the clock would leave the years 1970 to 9999' drive 'clock -1e18'
fails '--now lies outside the years 1970 to 9999' "$driver" --data "$work/data" --now -1e18 /dev/null

# A script that cannot be read runs nothing.
fails "Cannot read $work: it is a folder" "$driver" --data "$work/data" "$work"
fails 'Cannot read -: it is a folder' "$driver" --data "$work/data" - <"$work"
fails '/proc/self/mem: cannot be read: Input/output error' "$driver" --data "$work/data" --no-draw /proc/self/mem

# The Java half may read but not write, so that writing its log of events throws into the game.
cat >"$work/read-only.policy" <<'END'
grant {
    permission java.io.FilePermission "<<ALL FILES>>", "read";
    permission java.lang.RuntimePermission "*";
    permission java.util.PropertyPermission "*", "read";
};
END
JAVA_TOOL_OPTIONS="-Djava.security.manager -Djava.security.policy==$work/read-only.policy" \
    fails '-:1: wait 1: the Java half threw java.security.AccessControlException' drive 'wait 1'
fails 'already running' flock "$work/data/lock" "$driver" --data "$work/data" --no-draw /dev/null
fails 'portrait' "$game" --size 800x600
fails 'Cannot open a window' env -u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY=none "$game" --data "$work/data"

# A program loads the library beside it, never the one of the folder that it was built in.
mkdir "$work/bin" "$work/lib"
cp "$driver" "$work/bin/"
fails 'libtarnwick.so: cannot open' "$work/bin/$(basename "$driver")" --data "$work/data" /dev/null

ln -s "$(dirname "$driver")/../lib/libtarnwick.so" "$work/lib/"
fails 'is missing' "$work/bin/$(basename "$driver")" --data "$work/data" /dev/null

mkdir -p "$work/share/tarnwick/package"
touch "$work/share/tarnwick/shell.jar"
fails 'package/Icon.png is missing' "$work/bin/$(basename "$driver")" --data "$work/data" /dev/null

# The window check's own tool, where there is no display to close a window on.
closeWindow=$(dirname "$0")/../../scripts/close-window.py
DISPLAY= fails 'cannot open the display' "$closeWindow" 1
DISPLAY= fails 'Usage: close-window.py WINDOW_ID' "$closeWindow" abc

# A repeat that runs never still refuses a line whose words its command cannot take.
for line in 'level 1 abc' 'level 0' 'wait -1' 'tap 99999 1' 'expect-draw-calls -1' 'store maybe' \
    'replace-level 1 /nonexistent.plist'; do
    fails "-:2: $line: " drive 'repeat 0' "$line" 'end'
done

# SIGINT and SIGTERM stop a driver that draws within moments, closing the app and failing the run.
printf '%s\n' time 'wait 100000' >"$work/long"
for signal in INT TERM; do
    rm -f "$work/out"
    # Without the trap the shell becomes the driver, so that the signal goes to it and not to a shell that waits.
    (
        trap - EXIT
        SDL_VIDEODRIVER=offscreen exec "$driver" --data "$work/signalled" "$work/long" >"$work/out" 2>"$work/err"
    ) &
    pid=$!
    # The first line has run once the clock is printed: the window is open.
    for ((tries = 0; tries < 200; ++tries)); do [[ -s $work/out ]] && break || sleep 0.1; done
    kill -s "$signal" "$pid"
    for ((tries = 0; tries < 30; ++tries)); do kill -0 "$pid" 2>/dev/null && sleep 0.1 || break; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -s KILL "$pid"
        echo "SIG$signal did not stop the driver within 3 s"
        exit 1
    fi
    status=0
    wait "$pid" || status=$?
    if ((status == 0)) || [[ $(<"$work/err") != *"wait 100000: stopped by SIG$signal"* ]]; then
        echo "SIG$signal ended the driver with status $status: $(<"$work/err")"
        exit 1
    fi
done

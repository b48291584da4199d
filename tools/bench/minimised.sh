#!/usr/bin/env bash
# Usage: minimised.sh [SECONDS]. Installs what it needs and builds the game, starts it in a real window under Xvfb and
# a window manager (twm, from Debian's package of that name), then minimises it with xdotool, and prints the CPU time
# that the game and the X server spent over so many seconds (default 5) on the map in view and minimised, and the
# frames that the game sent the X server meanwhile. A minimised game should send none and spend next to nothing.
set -euo pipefail
if [ "${1:-}" != --inside ]; then
    source "$(dirname "$0")/../../scripts/arguments.sh"
    [ $# -le 1 ] || { sed -n 2p "$0" | cut -c3- >&2; exit 2; }
    wholeNumber SECONDS "${1:-5}" 1
    "$(dirname "$0")/../../scripts/install-packages.sh" --bench
    "$(dirname "$0")/../../scripts/build.sh" release game
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$0" --inside "$@"
fi
shift
cd "$(dirname "$0")/../.."

seconds=${1:-5}
game=build/release/bin/tarnwick
data=$(mktemp -d)
trace=$(mktemp)
twmrc=$(mktemp)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait; rm -rf "$data" "$trace" "$twmrc"' EXIT
check=minimised
source scripts/window-checks.sh

# utime + stime of a process, in clock ticks.
cpuTicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
isMinimised() { xprop -id "$window" WM_STATE | grep -q Iconic; }

# Prints the CPU time of the game and of the X server over the seconds, and then counts the frames over as many more.
# Software GL asks the X server for the size of the window (GetGeometry, a request of opcode 14 and length 2) before
# it shows each frame.
measure() {
    local game0 server0
    game0=$(cpuTicks "$pid")
    server0=$(cpuTicks "$server")
    sleep "$seconds"
    local game=$((($(cpuTicks "$pid") - game0) * 10)) server=$((($(cpuTicks "$server") - server0) * 10))
    timeout "$seconds" strace -f -qq -e trace=writev,sendmsg,write -e signal=none -o "$trace" -p "$pid" 2>/dev/null || true
    printf '%-9s game %4d ms, X server %4d ms of CPU in %d s; %d frames\n' "$1" "$game" "$server" "$seconds" \
        "$(grep -cE 'iov_base="\\16\\[0-7]+\\2\\0' "$trace" || true)"
}

server=$(pgrep -f "^Xvfb $DISPLAY ")
# The fonts that twm asks for by default are seldom installed; without them it ends at once.
printf '%sFont "fixed"\n' Title Menu Icon Resize IconManager >"$twmrc"
twm -f "$twmrc" >/dev/null 2>&1 &
pids+=($!)
"$game" --data "$data" &
pid=$!
pids+=("$pid")
await "no window opened" hasWindow
await "the game did not get past the splash" hasLoaded
sleep 2

measure "in view"
xdotool windowminimize --sync "$window"
await "the window manager did not minimise the window" isMinimised
sleep 1
measure minimised
xdotool windowmap --sync "$window"
sleep 1
measure restored

#!/usr/bin/env bash
# Installs what it needs and starts the built game in a real window under Xvfb, uses it with real mouse and key events,
# and checks that closing the window, also while a new player's consent dialog waits, SIGINT and SIGTERM each end it
# with status 0 and a save.
set -euo pipefail
if [ "${1:-}" != --inside ]; then
    "$(dirname "$0")/install-packages.sh" --window
    # Left to reset, the server would do so whenever its last client leaves, and drop a game that connects meanwhile.
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset' "$0" --inside
fi
cd "$(dirname "$0")/.."

game=build/release/bin/tarnwick
data=$(mktemp -d)
pid=
trap 'kill -KILL $pid 2>/dev/null || true; rm -rf "$data"' EXIT
check=check-window
source scripts/window-checks.sh
hasSaved() { [ -s "$data/userdata.bin" ]; }
hasEnded() { ! kill -0 "$pid" 2>/dev/null; }
asksForConsent() { grep -q 'Consent=Display' "$data/analytics.log"; }

start() {
    rm -rf "${data:?}"/*
    "$game" --data "$data" &
    pid=$!
    await "no window opened" hasWindow
    await "the game did not get past the splash" hasLoaded
    xdotool windowfocus "$window"
    rm -f "$data"/userdata*
}

finish() {
    await "$1 did not end the game" hasEnded
    wait "$pid" || fail "$1 gave the status $?"
    pid=
    hasSaved || fail "$1 did not save"
}

start
"$game" --data "$data" 2>/dev/null && fail "a second instance was let into the same folder"
xdotool mousemove --window "$window" 270 300 click 1 sleep 0.5
xdotool windowsize "$window" 900 600 sleep 0.5
xdotool mousemove --window "$window" 450 200 mousedown 1 mousemove --window "$window" 20 100 mouseup 1 sleep 0.5
xdotool key Escape sleep 0.5
hasEnded && fail "the game ended by itself"

rm -f "$data"/userdata*
xdotool windowunmap "$window"
await "hiding the window did not save" hasSaved
xdotool windowmap --sync "$window" sleep 1

rm -f "$data"/userdata*
scripts/close-window.py "$window"
finish "closing the window"

# One request is enough, whenever it comes while the dialog waits.
for wait in 0 0.4 1 2 3.5; do
    start
    await "a new player was not asked for consent" asksForConsent
    sleep "$wait"
    scripts/close-window.py "$window"
    finish "closing the window $wait s into the consent dialog"
done

for signal in INT TERM; do
    start
    kill -"$signal" "$pid"
    finish "SIG$signal"
done
echo "The game runs in a window."

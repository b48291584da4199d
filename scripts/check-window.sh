#!/usr/bin/env bash
# Installs what it needs and starts the built game in a real window under Xvfb, uses it with real mouse and key events,
# and checks that closing the window, also while a new player's consent dialog waits, SIGINT and SIGTERM each end it
# with status 0 and a save. Then it starts the game again and again on an X server that has no other client and resets
# whenever its last client leaves.
set -euo pipefail
case "${1:-}" in
--inside | --alone) ;;
*)
    "$(dirname "$0")/install-packages.sh" --window
    # Left to reset, the server would do so whenever one of the check's own clients leaves, and drop a game that
    # connects meanwhile.
    xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset' "$0" --inside
    exec "$0" --alone
    ;;
esac
cd "$(dirname "$0")/.."

game=build/release/bin/tarnwick
data=$(mktemp -d)
errors=$(mktemp)
display=$(mktemp)
pid=
server=
trap '{ kill -KILL $pid; kill $server; } 2>/dev/null || true; rm -rf "$data" "$errors" "$display"' EXIT
check=check-window
source scripts/window-checks.sh
hasSaved() { [ -s "$data/userdata.bin" ]; }
hasEnded() { ! kill -0 "$pid" 2>/dev/null; }
asksForConsent() { grep -q 'Consent=Display' "$data/analytics.log"; }
hasLoadedOrEnded() { hasLoaded || hasEnded; }
isListening() { [ -s "$display" ]; }
isSlowed() { grep -qE '^TracerPid:\s+[1-9]' "/proc/$server/status"; }

# A game that lets go of the display between two connections while it opens its window, such as one to ask the
# display's size, is refused by a server that has no other client: the server resets when the first one closes, and
# takes down with it the second one, if that came in before the server saw the first one leave. This server lets 2 ms
# pass before it looks for what its clients sent, as a busy one does, and nothing but the game connects to it. The
# game's analytics log tells that it got past the splash, and so that it opened its window.
if [ "$1" = --alone ]; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display" 2>/dev/null &
    server=$!
    strace -qq -o /dev/null -p "$server" -e trace='?epoll_wait,?epoll_pwait' \
        -e inject='?epoll_wait,?epoll_pwait:delay_enter=2000' &
    await "Xvfb did not start" isListening
    await "strace did not slow Xvfb down" isSlowed
    export DISPLAY=:$(<"$display")
    for start in $(seq 20); do
        rm -rf "${data:?}"/*
        "$game" --data "$data" 2>"$errors" &
        pid=$!
        await "start $start on a server that resets did not get past the splash" hasLoadedOrEnded
        hasLoaded || fail "start $start on a server that resets ended: $(tail -n 1 "$errors")"
        kill -TERM "$pid"
        wait "$pid" || fail "start $start on a server that resets gave the status $? to SIGTERM"
        pid=
    done
    echo "The game opens its window on an X server that resets."
    exit
fi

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

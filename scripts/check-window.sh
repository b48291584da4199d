#!/usr/bin/env bash
# Installs what it needs and starts the built game in a real window under Xvfb, uses it with real mouse and key events,
# and checks that closing the window, also while a new player's consent dialog waits, SIGINT and SIGTERM each end it
# with status 0 and a save, which after a winning shot holds the win, also when its window manager ends with it. A window destroyed by another client ends it
# with a save and a line that says so. Then it starts the game again and again on an X server that has no other client
# and resets whenever its last client leaves, and at last ends that server under the game.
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
driver=build/release/bin/tarnwick-drive
key=$(<build/release/tests/scenarios/save-key)
data=$(mktemp -d)
errors=$(mktemp)
display=$(mktemp)
twmrc=$(mktemp)
pid=
server=
manager=
trap '{ kill -KILL $pid; kill $server $manager; } 2>/dev/null || true; rm -rf "$data" "$errors" "$display" "$twmrc"' EXIT
check=check-window
source scripts/window-checks.sh
hasSaved() { [ -s "$data/userdata.bin" ]; }
hasEnded() { ! kill -0 "$pid" 2>/dev/null; }
asksForConsent() { grep -q 'Consent=Display' "$data/analytics.log"; }
hasLoadedOrEnded() { hasLoaded || hasEnded; }
isListening() { [ -s "$display" ]; }
isSlowed() { grep -qE '^TracerPid:\s+[1-9]' "/proc/$server/status"; }

# Usage: endsWithLostDisplay WHAT. The game, whose errors went to the file `errors`, must end with a failure, a save and
# one line of its own.
endsWithLostDisplay() {
    await "$1 did not end the game" hasEnded
    if wait "$pid"; then fail "$1 gave the status 0"; fi
    pid=
    hasSaved || fail "$1 did not save"
    [ "$(cat "$errors")" = "tarnwick: The display was lost, so the game has saved and closed." ] ||
        fail "$1 ended with: $(cat "$errors")"
}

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

    rm -rf "${data:?}"/*
    "$game" --data "$data" 2>"$errors" &
    pid=$!
    await "the game did not get past the splash" hasLoaded
    rm -f "$data"/userdata*
    kill "$server"
    endsWithLostDisplay "the end of the X server"
    echo "The game saves when its X server ends."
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

# At the end of a desktop session the window manager and the game end together, and the frame that the manager put
# around the window goes with it while the game closes. The fonts that twm asks for by default are seldom installed;
# without them it ends at once.
printf '%sFont "fixed"\n' Title Menu Icon Resize IconManager >"$twmrc"
for round in $(seq 6); do
    twm -f "$twmrc" >/dev/null 2>&1 &
    manager=$!
    start
    kill -TERM "$manager" "$pid"
    wait "$manager" || true
    manager=
    finish "SIGTERM to the game and its window manager at once, round $round,"
done

rm -rf "${data:?}"/*
"$game" --data "$data" 2>"$errors" &
pid=$!
await "no window opened" hasWindow
await "the game did not get past the splash" hasLoaded
rm -f "$data"/userdata*
xdotool windowclose "$window"
endsWithLostDisplay "destroying the window"

# The level is won seconds before the win is recorded: the bonus of the shots left, the words, and then 2 s. A close
# meanwhile must save what watching to the end gives: level 4 open, the score of level 3 and the stars that it earns,
# and the life back. What falls into the barrels moves with the frames of real time, so the score is some 20k to 30k
# and may earn 2 stars or 3.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
startsLevel3() { grep -q 'start.Level_3' "$data/analytics.log"; }
savedWinOfLevel3() {
    python3 - "$key" "$data/userdata.bin" content/levels/Level_3.plist <<'END'
import plistlib, sys
sys.path.append("tests/support")
import archive
user = archive.read(sys.argv[1], sys.argv[2])["gameUser"]["CodingValue"]
with open(sys.argv[3], "rb") as file:
    level = plistlib.load(file)
score = int(user["m_pLevelScoreDic"].get("3", 0))
earned = sum(score >= int(level[goal]) for goal in ("goalscore_1", "goalscore_2", "goalscore"))
kept = (user["m_nUnlockLvel"], user["m_pLevelStarDic"].get("3"), user["m_nCurrentLives"])
if kept != (4, str(earned), 5) or earned == 0:
    sys.exit(f"saved the unlock level, the stars and the lives {kept}, and the score {score}")
END
}
# A player who has won levels 1 and 2 enters level 3 from the map, spending a life, closes its tutorial page and makes
# one bank shot off the left wall, at places of a frame of 480x800.
winLevel3() {
    rm -rf "${data:?}"/*
    "$driver" --data "$data" --no-draw - <<<'wait 3' >/dev/null
    python3 - "$key" "$data/userdata.bin" <<'END'
import sys
sys.path.append("tests/support")
import archive
save = archive.read(sys.argv[1], sys.argv[2])
save["gameUser"]["CodingValue"].update({
    "m_nUnlockLvel": 3, "m_pLevelStarDic": {"1": "3", "2": "3"}, "m_pLevelScoreDic": {"1": "5000", "2": "5000"},
    "m_nCurrentLives": 5, "m_bIsGiveNewUserBonus": False, "m_nEndlessLifeEndTime": 0, "m_bIsHaveConsentGDPR": True,
    "m_nDailyBonusTime": 4000000000})
archive.write(sys.argv[1], sys.argv[2], save)
END
    rm "$data/userdata.bin.bk"
    "$game" --data "$data" --size 480x800 &
    pid=$!
    await "no window opened" hasWindow
    # A returning player's start logs nothing that tells when the map is there.
    sleep 5
    click 117 558
    sleep 2
    click 240 606
    await "level 3 did not start" startsLevel3
    # The page comes some 7 s after the start, and waits for its tap.
    sleep 9
    click 118 444
    sleep 1.5
    click 118 444
}

for close in "close 1" "TERM 4" "INT 1" "HUP 1"; do
    read -r how after <<<"$close"
    winLevel3
    sleep "$after"
    if [ "$how" = close ]; then scripts/close-window.py "$window"; else kill -"$how" "$pid"; fi
    finish "$how $after s after the winning shot"
    savedWinOfLevel3 || fail "$how $after s after the winning shot did not keep the win"
done
echo "The game runs in a window."

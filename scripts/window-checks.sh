# Sourced by the scripts that check the game in a real window under Xvfb. They set `check` to their name, `data` to
# the game's data folder, and run the game there.
unset WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy

fail() {
    echo "$check: $1" >&2
    exit 1
}

# Usage: await MESSAGE COMMAND... Fails with the message unless the command succeeds within 30 seconds.
await() {
    for _ in $(seq 300); do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1"
}

# Sets `window` to the window of the game whose process is `pid`, and not to that of another one.
hasWindow() { window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnwick$'); }
hasLoaded() { [ -s "$data/analytics.log" ]; }

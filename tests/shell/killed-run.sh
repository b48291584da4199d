#!/usr/bin/env bash
# Usage: killed-run.sh TARNWICK DRIVER. A run that is killed, and so cleans up nothing, leaves nothing in the temporary
# folder: its Java VM keeps no file there.
set -euo pipefail
game=$1
driver=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'wait 604800' >"$work/week"

# Usage: kill_when_started NAME COMMAND.... Kills the run once its Java half has written into its data folder, which it
# does only after its VM has started whole.
kill_when_started() {
    local name=$1 data=$work/$1 pid
    shift
    "$@" --data "$data" >"$work/$name.log" 2>&1 &
    pid=$!
    for ((tries = 0; ; ++tries)); do
        [[ -s $data/analytics.log ]] && break
        if ! kill -0 "$pid" 2>/dev/null || ((tries == 600)); then
            echo "The $name did not start:"
            cat "$work/$name.log"
            exit 1
        fi
        sleep 0.1
    done
    kill -9 "$pid"
    { wait "$pid"; } 2>/dev/null || true
    local left=(/tmp/.java_pid"$pid" /tmp/hsperfdata_*/"$pid")
    for file in "${left[@]}"; do
        if [[ -e $file ]]; then
            rm -f "$file"
            echo "The $name that was killed left $file"
            exit 1
        fi
    done
}

kill_when_started game env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game"
kill_when_started driver "$driver" --no-draw "$work/week"

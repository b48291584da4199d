# Sourced by the tests of what a program leaves in the temporary folder when it is stopped or fails. It gives the script
# and what it starts an empty temporary folder of their own, $TMPDIR, which goes when the script ends.
export TMPDIR
TMPDIR=$(mktemp -d)
trap 'rm -rf "$TMPDIR"' EXIT

# Usage: waitForFile FIND-TEST... Waits, 30 s at most, until the temporary folder holds a file that find matches.
waitForFile() {
    for ((tries = 0; tries < 300; ++tries)); do
        [[ -n $(find "$TMPDIR" "$@" 2>/dev/null) ]] && return
        sleep 0.1
    done
}

# Usage: endsLeavingNothing PID SIGNAL WHAT. Sends the signal, unless it is empty, to the program, which must then end
# with a failing status and leave the temporary folder empty within 5 s.
endsLeavingNothing() {
    local pid=$1 signal=$2 what=$3 status=0 left
    if [[ -n $signal ]]; then
        kill -s "$signal" "$pid"
        what+=" with SIG$signal"
    fi
    wait "$pid" || status=$?
    if ((status == 0)); then
        echo "$what ended with status 0"
        exit 1
    fi
    for ((tries = 0; tries < 50; ++tries)); do
        left=$(find "$TMPDIR" -mindepth 1)
        [[ -z $left ]] && break || sleep 0.1
    done
    if [[ -n $left ]]; then
        echo "$what left behind: $left"
        exit 1
    fi
}

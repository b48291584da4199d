#!/usr/bin/env bash
# Plays tests/scenarios/tour.txt in every language and leaves its screenshots in DIR/LANGUAGE/.
#     scripts/tour.sh [DIR]     (default build/tour; needs the release build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-$root/build/tour}" && cd "${1:-$root/build/tour}" && pwd)"
build="$root/build/release"
pids=()
for language in en zh zh_TW ru es ar pt fr it; do
    mkdir -p "$out/$language"
    # Every start of the app gets the language, the first one too.
    { echo "start --language $language"
      sed -E "s/^(start|restart)( .*)?$/&  --language $language/" "$root/tests/scenarios/tour.txt"; } >"$out/$language.txt"
    (cd "$out/$language" && "$root/tests/scenarios/run.py" "$build/bin/tarnwick-drive" \
        "$build/tests/scenarios/save-key" "$out/$language.txt" >"$out/$language.log") &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ $failed = 0 ] || { echo "A language failed; see its .log in $out." >&2; exit 1; }
echo "Screenshots are in $out/<language>/."

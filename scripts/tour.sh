#!/usr/bin/env bash
# Plays tests/scenarios/tour.txt in every language, or in the ones named, and leaves its screenshots in DIR/LANGUAGE/.
#     scripts/tour.sh [--size WxH] [DIR [LANGUAGE...]]     (default 768x1280 into build/tour; needs the release build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/arguments.sh"
size=""
if [ "${1:-}" = --size ]; then
    [[ "${2:-}" =~ ^[0-9]+x[0-9]+$ ]] || { echo "--size takes WIDTHxHEIGHT, such as 1080x2340." >&2; exit 2; }
    size=" --size $2"
    shift 2
fi
[[ ${1:-} != -* ]] || refuse "there is no option $1"
known=(en zh zh_TW ru es ar pt fr it)
# The game plays a language that it does not have in English, which would pass as that language's tour.
for language in "${@:2}"; do
    [[ " ${known[*]} " == *" $language "* ]] || refuse "there is no language \"$language\"; there are ${known[*]}"
done
out="$(mkdir -p "${1:-$root/build/tour}" && cd "${1:-$root/build/tour}" && pwd)"
shift $(($# > 0 ? 1 : 0))
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=("${known[@]}")
build="$root/build/release"
pids=()
for language in "${languages[@]}"; do
    mkdir -p "$out/$language"
    # Every start of the app gets the language and the size, the first one too.
    { echo "start --language $language$size"
      sed -E "s/^(start|restart)( .*)?$/&  --language $language$size/" "$root/tests/scenarios/tour.txt"; } >"$out/$language.txt"
    (cd "$out/$language" && "$root/tests/scenarios/run.py" "$build/bin/tarnwick-drive" \
        "$build/tests/scenarios/save-key" "$out/$language.txt" >"$out/$language.log") &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ $failed = 0 ] || { echo "A language failed; see its .log in $out." >&2; exit 1; }
echo "Screenshots are in $out/<language>/."

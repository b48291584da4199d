#!/usr/bin/env bash
# Usage: tidy.sh [OUTPUT]. Runs clang-tidy with .clang-tidy over the game's own sources (not the tests), writes its
# findings to OUTPUT (build/release/tidy.txt by default) and prints how many there are of each check, each place once.
# Installs clang-tidy, configures build/release with a compilation database when it has none, and builds the headers
# that the build generates. OUTPUT is a new file or one that an earlier run wrote, never a file of the tree or a
# source, in a folder that exists; a relative OUTPUT is taken from the top of the tree. TIDY_JOBS sets the jobs (4).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/arguments.sh

fail() {
    echo "tidy.sh: $1" >&2
    exit 1
}

[ $# -le 1 ] || refuse "it takes one OUTPUT at most"
out=${1:-build/release/tidy.txt}
if [ $# = 1 ]; then
    # Through a link, what would be written over is its target.
    target=$(realpath -m -- "$out")
    [[ $out != -* ]] || refuse "there is no option $out"
    [ -d "$(dirname "$target")" ] || refuse "there is no folder $(dirname "$out") for $out"
    [ ! -d "$target" ] || refuse "$out is a folder"
    [ ! -e "$target" ] || [ -f "$target" ] || refuse "$out is not a plain file"
    ! git ls-files --error-unmatch -- "$target" >/dev/null 2>&1 || refuse "$out is a file of the tree"
    [[ ! -e $target || ! $target =~ \.(h|hpp|c|cc|cpp|inl|java|py|sh)$ ]] || refuse "$out is a source"
fi
wholeNumber TIDY_JOBS "${TIDY_JOBS:-4}" 1

scripts/install-packages.sh --tidy
command -v run-clang-tidy >/dev/null || fail "run-clang-tidy is missing: install clang-tidy (packages.txt, [tidy])"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
[ -f build/release/compile_commands.json ] || cmake --preset release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# A tree that was never built lacks them, and each include of one would be reported as an error.
mapfile -t generated < <(ninja -C build/release -t targets all | sed -n 's/^\([^/][^:]*\.h\): CUSTOM_COMMAND$/\1/p')
[ ${#generated[@]} = 0 ] || cmake --build build/release --target "${generated[@]}" >/dev/null
# The database holds gcc's options, and clang does not know all of gcc's warning names.
status=0
run-clang-tidy -j "${TIDY_JOBS:-4}" -p build/release -quiet -extra-arg=-Wno-unknown-warning-option \
  "$PWD/(engine|Classes|jni|shell|tools)/" 2>"$errors" | sed 's/\x1b\[[0-9;]*m//g' >"$out" || status=$?
# A file that does not compile fails its run, and its errors are findings; a run that found nothing to show for its
# failure did not check the sources.
findings=$(grep -E ': (warning|error): .*\[[a-z0-9.-]+\]$' "$out" | sort -u || true)
[ $status = 0 ] || [ -n "$findings" ] || fail "clang-tidy failed with status $status: $(tail -n 1 "$errors")"
grep -qE '^clang-tidy[-0-9]* ' "$out" || fail "clang-tidy checked no file of build/release/compile_commands.json"
# A finding in a header shows once for each file that includes it.
if [ -n "$findings" ]; then
    grep -oE '\[[a-z0-9.-]+\]$' <<<"$findings" | sort | uniq -c | sort -rn
else
    echo "no findings"
fi

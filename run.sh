#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")
source "$root/scripts/arguments.sh"

# The game reads its options once it is built; a mistyped one is refused before anything is installed or built.
options=("$@")
for ((i = 0; i < ${#options[@]}; ++i)); do
    case ${options[i]} in
    --data | --size)
        ((i + 1 < ${#options[@]})) || refuse "${options[i]} needs a value; try --help"
        ((++i))
        ;;
    --data=* | --size=* | --editor | --help | -h | --version) ;;
    *) refuse "there is no option ${options[i]}; there are --data DIR, --size WxH, --editor, --version and --help" ;;
    esac
done

"$root/scripts/install-packages.sh"
"$root/scripts/build.sh" release game
exec "$root/build/release/bin/tarnwick" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/install-packages.sh"
"$root/scripts/build.sh" release game
exec "$root/build/release/bin/tarnwick" "$@"

#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing; with --fuzz, also those of scripts/fuzz.sh, with --tidy those
# of scripts/tidy.sh, with --window those of scripts/check-window.sh, with --bench those of tools/bench, with --sound
# those that docs/sound.md looks at sounds with, and with --ci every one. Several options add their sections together.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/arguments.sh

# The first section is for everyone; the options add sections, named as a pattern.
sections=()
for option in "$@"; do
    case $option in
    --ci) sections+=('.*') ;;
    --fuzz | --tidy | --window | --bench | --sound) sections+=("${option#--}") ;;
    *) refuse "there is no option $option; there are --fuzz, --tidy, --window, --bench, --sound and --ci" ;;
    esac
done
wanted=$(IFS='|'; awk -v wanted="^(${sections[*]})\$" '
    /^\[/ { section = substr($0, 2, length($0) - 2); next }
    /^#/ || /^$/ { next }
    section == "" || section ~ wanted { print }' packages.txt | sort -u)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
    exit 0
fi

missing=()
for package in $wanted; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
asRoot=()
[ "$(id -u)" = 0 ] || asRoot=(sudo)
"${asRoot[@]}" apt-get update -qq
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing; with --fuzz, also those of scripts/fuzz.sh, and with --ci
# every one.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
--ci) beyond='' ;;
--fuzz) beyond='/^\[ci\]/,$d' ;;
*) beyond='/^\[fuzz\]/,$d' ;;
esac
wanted=$(sed -e "$beyond" -e '/^\[/d' -e '/^#/d' -e '/^$/d' packages.txt)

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

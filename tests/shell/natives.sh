#!/usr/bin/env bash
# Usage: natives.sh JAVAC JAR LIBRARY. The library must export the natives that the Java half declares, and no others.
set -euo pipefail
javap=$(dirname "$(realpath "$1")")/javap

declared=$(for class in KRJniHelper KRJniUmengHelper KRJniShareKitHelper GameRenderer; do
    "$javap" -p -cp "$2" "com.pellory.tarnwick.$class" |
        sed -n "s/.* native .* \(\w*\)(.*/Java_com_pellory_tarnwick_${class}_\1/p"
done | sort)
exported=$(nm -D --defined-only "$3" | grep -o '\bJava_.*' | sort)
diff <(echo "$declared") <(echo "$exported")

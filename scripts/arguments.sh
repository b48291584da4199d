# Sourced by the scripts of the workbench, which check their arguments before they install or build anything: a
# mistyped command fails at once and changes nothing.

# Fails with a message that names the script.
refuse() {
    echo "$(basename "$0"): $1" >&2
    exit 2
}

# Refuses VALUE unless it is a whole number from LEAST to MOST (2147483647, the largest that the tools take).
# usage: wholeNumber NAME VALUE LEAST [MOST]
wholeNumber() {
    local name=$1 value=$2 least=$3 most=${4:-2147483647}
    # Without a leading zero, which bash would read as octal.
    [[ $value =~ ^(0|[1-9][0-9]{0,9})$ ]] && ((value >= least && value <= most)) ||
        refuse "$name is a whole number from $least to $most, not \"$value\""
}

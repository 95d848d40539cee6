#!/usr/bin/env bash
# Writes every arrangement of the shuffled gate groups of the level files given, one file each, into OUT:
# arrangements.sh OUT LEVEL.json...
# A group with "shuffle": true stands in a different order at each counter; each written file fixes one order (with
# "shuffle" false), so that playing them all plays every order a player can meet. A level without such a group is
# written once as it is. The files are named LEVEL-K.json; each line of the output names one and its orders.
# Each group must stand on one line of its file, as the shipped levels have them.
set -euo pipefail
out=$1
shift

# Every order of the words given, one order a line.
orders() {
    if (($# <= 1)); then
        echo "$*"
        return
    fi
    local i rest
    for ((i = 1; i <= $#; i++)); do
        rest=("${@:1:i-1}" "${@:i+1}")
        while IFS= read -r tail; do
            echo "${!i} $tail"
        done < <(orders "${rest[@]}")
    done
}

for level in "$@"; do
    name=$(basename "$level" .json)
    files=("$out/$name-0.json")
    cp "$level" "${files[0]}"
    labels=("as shipped")
    while IFS=: read -r line _; do
        text=$(sed -n "${line}p" "$level")
        [[ $text =~ \"values\":\ *\[([^]]*)\] ]] || { echo "$level:$line: no values on the group's line" >&2; exit 1; }
        read -ra values <<<"${BASH_REMATCH[1]//,/ }"
        mapfile -t each < <(orders "${values[@]}" | sort -u)
        grown=()
        grownLabels=()
        for ((f = 0; f < ${#files[@]}; f++)); do
            for order in "${each[@]}"; do
                file="$out/$name-$((${#grown[@]})).json.next"
                listed=${order// /, }
                sed -e "${line}s/\"values\": *\[[^]]*\]/\"values\": [$listed]/" \
                    -e "${line}s/\"shuffle\": *true/\"shuffle\": false/" "${files[f]}" >"$file"
                grown+=("$file")
                label=${labels[f]}
                [[ $label == "as shipped" ]] && label=""
                grownLabels+=("${label:+$label; }line $line: [$listed]")
            done
        done
        rm -f "${files[@]}"
        files=()
        for file in "${grown[@]}"; do
            mv "$file" "${file%.next}"
            files+=("${file%.next}")
        done
        labels=("${grownLabels[@]}")
    done < <(grep -n '"shuffle": *true' "$level")
    for ((f = 0; f < ${#files[@]}; f++)); do
        echo "$(basename "${files[f]}") ${labels[f]}"
    done
done

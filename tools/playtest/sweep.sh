#!/usr/bin/env bash
# The bot against every level the game can deal: sweep.sh PLAYTEST [--seeds N] [--rounds R] [--jobs J]
#
# - every saved level counter from 0 to R times the level count (R 3 by default), at the seeds 1 to N (5) and at 30
#   and 60 frames a second: the bot must win each, in 20 to 45 seconds;
# - every order of every shuffled door group of every level file, at the same seeds and frame rates: the bot must win
#   each, whatever order a counter deals;
# - every counter and every door order untouched (--input none): at most two levels may be won.
# A run must log no error and no warning but the injector's two. Prints one line for each run that fails, then a
# summary; exit 1 when any run failed.
set -uo pipefail
playtest=$(realpath "$1")
shift
seeds=5 rounds=3 jobs=3
while (($#)); do
    case $1 in
    --seeds) seeds=$2 ;;
    --rounds) rounds=$2 ;;
    --jobs) jobs=$2 ;;
    *)
        echo "unknown option $1" >&2
        exit 2
        ;;
    esac
    shift 2
done

bin=$(dirname "$playtest")
settings=$bin/data/settings/VyraFrameworkSettings.json
count=$(grep '"activeGameSetup"' "$settings" | grep -o 'id' | wc -l)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/arrangements" "$scratch/runs"
"$(dirname "${BASH_SOURCE[0]}")/arrangements.sh" "$scratch/arrangements" "$bin"/data/levels/*.json >/dev/null || exit 2

# One run: KIND NAME SEED FPS, then playtest's options. Writes NAME's verdict into the runs folder.
one() {
    local kind=$1 name=$2 seed=$3 fps=$4
    shift 4
    local base="$scratch/runs/$kind-$name-$seed-$fps"
    "$playtest" --seed "$seed" --fps "$fps" "$@" >"$base.out" 2>"$base.err"
    local status=$? line problem=""
    line=$(grep '"result"' "$base.out" | head -1)
    local result seconds level
    result=$(grep -o '"result":"[A-Za-z]*"' <<<"$line" | cut -d'"' -f4)
    seconds=$(grep -o '"seconds":[0-9.]*' <<<"$line" | cut -d: -f2)
    level=$(grep -o '"levelId":"[^"]*"' <<<"$line" | cut -d'"' -f4)
    local warnings
    warnings=$(grep '^Warning' "$base.err" | grep -v -e '^Warning: Scene does not have a VyraFramework.$' \
        -e '^Warning: Adding additional installers$')
    if ((status != 0)); then
        problem="exited $status: $(grep -m1 '^Error' "$base.err")"
    elif [[ -n $warnings ]]; then
        problem="warned: $warnings"
    elif [[ $kind != untouched && $result != Won ]]; then
        problem="ended $result"
    elif [[ $kind != untouched ]] && ! awk -v s="$seconds" 'BEGIN { exit !(s >= 20 && s <= 45) }'; then
        problem="took $seconds seconds"
    fi
    echo "$kind $name $seed $fps ${level:-none} ${result:-none} ${seconds:-0} ${problem:+FAIL $problem}" >"$base.verdict"
    rm -f "$base.out" "$base.err"
}
export -f one
export playtest scratch

{
    for ((seed = 1; seed <= seeds; seed++)); do
        for fps in 30 60; do
            for ((n = 0; n <= rounds * count; n++)); do
                echo "counter $n $seed $fps --level $n"
            done
            for file in "$scratch"/arrangements/*.json; do
                echo "arrangement $(basename "$file" .json) $seed $fps --level-file $file"
            done
        done
    done
    for ((n = 0; n <= rounds * count; n++)); do
        echo "untouched $n 1 60 --level $n --input none --seconds 80"
    done
    for file in "$scratch"/arrangements/*.json; do
        echo "untouched $(basename "$file" .json) 1 60 --level-file $file --input none --seconds 80"
    done
} | xargs -P "$jobs" -L 1 bash -c 'one "$@"' one

cat "$scratch"/runs/*.verdict >"$scratch/verdicts"
grep ' FAIL ' "$scratch/verdicts"
failed=$(grep -c ' FAIL ' "$scratch/verdicts")
runs=$(wc -l <"$scratch/verdicts")
untouchedWins=$(awk '$1 == "untouched" && $6 == "Won" { print $5 }' "$scratch/verdicts" | sort -u | paste -sd, -)
untouchedCount=$(awk '$1 == "untouched" && $6 == "Won" { print $5 }' "$scratch/verdicts" | sort -u | grep -c .)
echo "runs $runs, failed $failed; counters 0 to $((rounds * count)) and $(ls "$scratch"/arrangements | wc -l)" \
    "door orders, at seeds 1 to $seeds, 30 and 60 frames a second"
echo "longest game $(awk '$1 != "untouched" { print $7 }' "$scratch/verdicts" | sort -g | tail -1) s," \
    "shortest $(awk '$1 != "untouched" { print $7 }' "$scratch/verdicts" | sort -g | head -1) s"
echo "untouched, won: ${untouchedWins:-none}"
((untouchedCount > 2)) && echo "FAIL untouched, the runner won $untouchedCount levels" && failed=$((failed + 1))
((failed == 0))

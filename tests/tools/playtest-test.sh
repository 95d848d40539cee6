#!/usr/bin/env bash
# Runs playtest as scripts do, and checks what it prints and writes: playtest-test.sh PLAYTEST CASE
set -uo pipefail
playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The members of each game line that do not depend on the frame rate.
results() {
    grep '"result"' | sed -E 's/"seconds":[0-9.]+,//'
}

case $2 in
same-trace)
    for run in 1 2; do
        "$playtest" --games 2 --trace "$scratch/trace$run.jsonl" >"$scratch/out$run" 2>/dev/null || fail "run $run exited $?"
    done
    [[ $(wc -l <"$scratch/trace1.jsonl") -gt 100 ]] || fail "the trace is too short"
    cmp "$scratch/trace1.jsonl" "$scratch/trace2.jsonl" || fail "two runs with the same options traced apart"
    grep -q '"state":"Playing","levelId":"L1"' "$scratch/trace1.jsonl" || fail "the trace never shows L1 played"
    ;;
frame-rates)
    for fps in 10 30 60 144; do
        "$playtest" --games 4 --fps "$fps" 2>/dev/null | results >"$scratch/$fps" || fail "--fps $fps exited $?"
        [[ $(grep -c '"result":"Won"' "$scratch/$fps") -eq 4 ]] || fail "the bot did not win the four levels at $fps: $(cat "$scratch/$fps")"
    done
    for fps in 10 30 144; do
        diff "$scratch/60" "$scratch/$fps" || fail "the results at $fps frames a second differ from those at 60"
    done
    ;;
bad-level-file)
    printf '{"id": "Bad", "tracks": {"main": [[0, 0], [0, 100]]}, "objects": [{"kind": "sawblade", "at": 30}]}' >"$scratch/bad.json"
    "$playtest" --level-file "$scratch/bad.json" >"$scratch/out" 2>"$scratch/err"
    status=$?
    [[ $status -eq 2 ]] || fail "a bad level file exited $status, not 2"
    [[ $(wc -l <"$scratch/err") -eq 1 ]] || fail "a bad level file gave other than one line: $(cat "$scratch/err")"
    grep -q "bad.json" "$scratch/err" && grep -q "kind" "$scratch/err" || fail "the line names neither the file nor the member: $(cat "$scratch/err")"
    printf 'not json' >"$scratch/notjson.json"
    "$playtest" --level-file "$scratch/notjson.json" >/dev/null 2>&1
    [[ $? -eq 2 ]] || fail "a file that is not JSON did not exit 2"
    "$playtest" --fps 0 >/dev/null 2>&1
    [[ $? -eq 2 ]] || fail "--fps 0 did not exit 2"
    ;;
level-file)
    # An enemy stronger than the runner, straight ahead: left alone, the runner is pushed back again and again.
    cat >"$scratch/level.json" <<'LEVEL'
{ "id": "Only", "startLevel": 3, "tracks": { "main": [[0, 0], [0, 200]] },
  "objects": [ { "kind": "enemy", "at": 60, "x": 0, "health": 9 }, { "kind": "finish", "at": 150 } ] }
LEVEL
    "$playtest" --level-file "$scratch/level.json" --data "$scratch/data" >"$scratch/bot" 2>/dev/null || fail "the bot's run exited $?"
    grep -q '"levelId":"Only","result":"Won","seconds":[0-9.]*,"value":3' "$scratch/bot" || fail "the bot did not steer round the enemy: $(cat "$scratch/bot")"
    [[ -f "$scratch/data/Save.dat" ]] || fail "no save was written in the data folder"
    "$playtest" --level-file "$scratch/level.json" --input none --seconds 20 --trace "$scratch/none.jsonl" >"$scratch/none" 2>/dev/null || fail "--input none exited $?"
    grep -q '"levelId":"Only","result":"Playing","seconds":[0-9.]*,"value":1' "$scratch/none" || fail "untouched, the runner was not pushed back to 1: $(cat "$scratch/none")"
    grep -q '"games":0,"frames":1200,' "$scratch/none" || fail "--seconds 20 did not end the run after 1200 frames"
    if grep -q '"offset":[1-9-]' "$scratch/none.jsonl"; then fail "untouched, the runner moved sideways"; fi
    # A drag to the right at the start, held, as a player would do it.
    printf '[{"t": 4, "touch": "down", "x": 0.5, "y": 0.3}, {"t": 4.1, "touch": "move", "x": 0.7, "y": 0.3},
             {"t": 4.2, "touch": "move", "x": 0.85, "y": 0.3}, {"t": 4.3, "touch": "up", "x": 0.85, "y": 0.3}]' >"$scratch/touches.json"
    "$playtest" --level-file "$scratch/level.json" --input "$scratch/touches.json" --trace "$scratch/file.jsonl" >"$scratch/file" 2>/dev/null || fail "the touch file's run exited $?"
    grep -q '"result":"Won","seconds":[0-9.]*,"value":3' "$scratch/file" || fail "the dragged runner did not pass the enemy: $(cat "$scratch/file")"
    grep -q '"offset":2\.[0-9]' "$scratch/file.jsonl" || fail "the drag did not take the runner to the right"
    printf '[{"t": 1, "touch": "tap"}]' >"$scratch/wrong.json"
    "$playtest" --input "$scratch/wrong.json" >/dev/null 2>&1
    [[ $? -eq 2 ]] || fail "a touch file it cannot use did not exit 2"
    ;;
fork)
    # A fork whose one branch shows a big gain and then a row of saws across its whole road; the other is plain.
    # Each side in turn holds the trap, so that no habit of the bot's can pass for a choice.
    for trap in left right; do
        if [[ $trap == left ]]; then side=-14 first=trap second=main; else side=14 first=main second=trap; fi
        cat >"$scratch/fork-$trap.json" <<LEVEL
{ "id": "Fork", "startLevel": 3,
  "tracks": { "main": [[0, 0], [0, 50], [0, 200]], "trap": [[0, 50], [$side, 95], [$side, 200]] },
  "objects": [
    { "kind": "junction", "at": 50, "branches": [{ "min": -3, "max": 0, "track": "$first" },
                                                  { "min": 0, "max": 3, "track": "$second" }] },
    { "kind": "gates", "at": 45, "track": "trap", "values": [40] },
    { "kind": "saw", "at": 60, "x": -2.5, "track": "trap" },
    { "kind": "saw", "at": 60, "x": 0, "track": "trap" },
    { "kind": "saw", "at": 60, "x": 2.5, "track": "trap" },
    { "kind": "finish", "at": 120, "track": "trap" },
    { "kind": "gates", "at": 95, "values": [2] },
    { "kind": "finish", "at": 170 }
  ] }
LEVEL
        "$playtest" --level-file "$scratch/fork-$trap.json" --trace "$scratch/fork-$trap.jsonl" >"$scratch/out" 2>/dev/null || fail "the fork with the trap on the $trap exited $?"
        grep -q '"result":"Won","seconds":[0-9.]*,"value":5,' "$scratch/out" || fail "the bot did not win by the plain branch with the trap on the $trap: $(cat "$scratch/out")"
        if grep -q '"track":"trap"' "$scratch/fork-$trap.jsonl"; then fail "the bot took the trap on the $trap"; fi
    done
    ;;
levels-*)
    # Every level of the order, and the rounds after the last one, where the repeatable levels come back and the
    # doors stand differently: levels-FPS, levels-past-SEED or levels-untouched.
    settings=$(dirname "$playtest")/data/settings/VyraFrameworkSettings.json
    count=$(grep '"activeGameSetup"' "$settings" | grep -o 'id' | wc -l)
    [[ $count -ge 12 ]] || fail "the level order holds $count levels"
    play() { # counter, then playtest's options
        local counter=$1
        shift
        "$playtest" --level "$counter" "$@" >"$scratch/out" 2>"$scratch/err"
        local status=$?
        [[ $status -eq 0 ]] || fail "counter $counter ($*) exited $status: $(grep -i error "$scratch/err")"
        local warnings
        warnings=$(grep '^Warning' "$scratch/err" | grep -v -e '^Warning: Scene does not have a VyraFramework.$' -e '^Warning: Adding additional installers$')
        [[ -z $warnings ]] || fail "counter $counter ($*) warned: $warnings"
        [[ $(grep -c '^Warning' "$scratch/err") -eq 2 ]] || fail "counter $counter ($*) lacks the injector's two warnings"
    }
    case $2 in
    levels-untouched)
        won=0
        for ((n = 0; n < count; n++)); do
            play $n --input none --seconds 80
            grep -q '"result":"Won"' "$scratch/out" && won=$((won + 1))
        done
        [[ $won -le 2 ]] || fail "untouched, the runner won $won levels"
        ;;
    levels-arrangements)
        # Every order of every shuffled door group, which the counters deal only some of, at 30 and 60 in turn.
        mkdir "$scratch/arrangements"
        "$(dirname "$0")/../../tools/playtest/arrangements.sh" "$scratch/arrangements" "$(dirname "$playtest")"/data/levels/*.json >"$scratch/orders" || fail "the door orders could not be written"
        k=0
        for file in "$scratch"/arrangements/*.json; do
            fps=$((k++ % 2 ? 30 : 60))
            "$playtest" --level-file "$file" --fps $fps >"$scratch/out" 2>"$scratch/err" || fail "$(basename "$file") at $fps exited $?: $(grep -m1 '^Error' "$scratch/err")"
            grep -q '"result":"Won"' "$scratch/out" || fail "the bot lost $(grep "^$(basename "$file") " "$scratch/orders") at $fps frames a second: $(head -1 "$scratch/out")"
        done
        [[ $k -gt 15 ]] || fail "only $k door orders were played"
        ;;
    levels-past-*)
        seed=${2#levels-past-}
        for ((n = count; n < 3 * count; n++)); do
            play $n --seed "$seed" --fps $((seed % 2 ? 60 : 30))
            grep -q '"result":"Won"' "$scratch/out" || fail "the bot lost at counter $n, seed $seed: $(head -1 "$scratch/out")"
        done
        ;;
    *)
        fps=${2#levels-}
        for ((n = 0; n < count; n++)); do
            play $n --fps "$fps"
            grep -q '"result":"Won"' "$scratch/out" || fail "the bot lost at counter $n, $fps frames a second: $(head -1 "$scratch/out")"
            seconds=$(grep -o '"seconds":[0-9.]*' "$scratch/out" | head -1 | cut -d: -f2)
            awk -v s="$seconds" 'BEGIN { exit !(s >= 20 && s <= 45) }' || fail "counter $n took $seconds seconds"
        done
        ;;
    esac
    ;;
*) fail "no case $2" ;;
esac

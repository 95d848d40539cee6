#!/usr/bin/env bash
# Plays the first level in the real game window under Xvfb, steering with the pointer, ends the game with SIGTERM
# and checks that the save holds the level counter advanced: window-test.sh VYRA PLAYTEST
# Exits 77, after one line that says why, where no Xvfb or xdotool can be had.
set -uo pipefail
vyra=$1
playtest=$2

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "window: skipped, $tool is not installed (packages.txt lists it under [check])"
        exit 77
    fi
done

scratch=$(mktemp -d)
xvfb=""
game=""
cleanup() {
    [[ -n $game ]] && kill "$game" 2>/dev/null
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ -s $scratch/log ]] && sed 's/^/  vyra: /' "$scratch/log" | tail -20 >&2
    exit 1
}

# The counter in a data folder's save, as the game reads it.
counter() {
    "$playtest" --data "$1" --input none --seconds 0.02 --trace "$scratch/trace.jsonl" >/dev/null 2>&1 ||
        fail "playtest could not read the save in $1"
    head -1 "$scratch/trace.jsonl" | grep -o '"counter":[0-9]*' | cut -d: -f2
}

# How long the bot takes over the first level, so that the window is given that long and some more.
seconds=$("$playtest" --level 0 2>/dev/null | grep -o '"seconds":[0-9.]*' | head -1 | cut -d: -f2)
[[ -n $seconds ]] || fail "playtest did not play the first level"

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1280x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 50); do
    [[ -s $scratch/display ]] && break
    sleep 0.1
done
[[ -s $scratch/display ]] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=:$(head -1 "$scratch/display")
unset WAYLAND_DISPLAY

mkdir -p "$scratch/data"
"$vyra" --data "$scratch/data" >"$scratch/log" 2>&1 &
game=$!
started=$(date +%s.%N)

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vyra Runner$' 2>/dev/null | head -1)
[[ -n $window ]] || fail "no window named Vyra Runner came up"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Window coordinates of a point given as shares of the window's width and height, from its top left.
point() {
    echo "$((X + WIDTH * $1 / 100)) $((Y + HEIGHT * $2 / 100))"
}

# The home menu starts the game by itself. The drag goes as a player's does: down low in the middle, then side to
# side across the gates, and it lets go before the finish.
sleep 2
read -r x y < <(point 50 70)
xdotool mousemove "$x" "$y" mousedown 1
for share in 55 60 65 70 65 60 55 50 45 40 35 30 35 40 45 50 55 60 55 50; do
    read -r x y < <(point "$share" 70)
    xdotool mousemove "$x" "$y"
    sleep 0.5
done
xdotool mouseup 1
kill -0 "$game" 2>/dev/null || fail "the game ended by itself"

# The won level goes on to the next by itself; the counter is written as the game quits.
left=$(awk -v s="$seconds" -v t0="$started" -v now="$(date +%s.%N)" 'BEGIN { w = s + 8 - (now - t0); print (w > 0 ? w : 0) }')
sleep "$left"
kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
kill -TERM "$game"
for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the game did not quit within 10 seconds of SIGTERM"
wait "$game"
status=$?
game=""
[[ $status -eq 0 ]] || fail "the game exited $status after SIGTERM"
if grep -q '^Error' "$scratch/log"; then fail "the game logged an error"; fi
[[ -f $scratch/data/Save.dat ]] || fail "no save was written"
reached=$(counter "$scratch/data")
[[ $reached -ge 1 ]] || fail "the level counter is $reached after the first level"
echo "window: won the first level in the real window; the save's level counter is $reached"

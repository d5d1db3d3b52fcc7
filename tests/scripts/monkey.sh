#!/usr/bin/env bash
# The random-touch soak over every scene the game reaches: starts the game with --monkey on one
# store again and again (the game may end a run itself, by the back key at home or a reset) until
# SECONDS of game time have been played, each run with the next seed. Any error line fails it.
# Usage: monkey.sh GAME WORK_DIR SECONDS [FIRST_SEED] [SIZE]
set -uo pipefail
game="$(realpath "$1")"
work="$2"
total="$3"
seed="${4:-1}"
size="${5:-1280x720}"
rm -rf "$work" && mkdir -p "$work"
played=0
run=0
while awk -v p="$played" -v t="$total" 'BEGIN { exit !(p < t) }'; do
  run=$((run + 1))
  left=$(awk -v p="$played" -v t="$total" 'BEGIN { l = t - p; if (l < 1) l = 1; printf "%.1f", l }')
  log="$work/run-$run.log"
  "$game" --headless --size "$size" --seed "$seed" --monkey "$left" --data-dir "$work/store" >"$log" 2>&1
  code=$?
  if [ "$code" -ne 0 ]; then
    echo "monkey run $run (seed $seed) failed with exit code $code:"
    grep -E '^Error|MonkeyDriver' "$log" | tail -5
    exit 1
  fi
  spent=$(grep -oE '\[MonkeyDriver\] (Done: [0-9]+ actions in|The game ended the run after [0-9]+ actions,) [0-9.e+-]+ s' "$log" |
          tail -1 | grep -oE '[0-9.e+-]+ s$' | tr -d ' s')
  if [ -z "$spent" ]; then
    echo "monkey run $run (seed $seed) said nothing of its time"; tail -5 "$log"; exit 1
  fi
  # A run that ends at once (the back key on the very first frames) still moves the soak on.
  played=$(awk -v p="$played" -v s="$spent" 'BEGIN { if (s < 1) s = 1; printf "%.2f", p + s }')
  seed=$((seed + 1))
done
echo "monkey: $run runs, $played s of game time, no error"

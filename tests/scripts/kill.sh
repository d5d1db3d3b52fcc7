#!/usr/bin/env bash
# Kills the game at random moments while it plays (random touches change the sound switch, the
# language and whatever else the screens allow) and checks after every kill that nothing was lost:
# the store is whole JSON, its record reads without being replaced, and the next start neither
# sets the store aside nor makes a new user.
# Usage: kill.sh GAME WORK_DIR KILLS [SEED]
set -uo pipefail
game="$(realpath "$1")"
work="$2"
kills="$3"
seed="${4:-1}"
rm -rf "$work" && mkdir -p "$work"
store="$work/store"
failures=0
check_store() {
  /usr/bin/python3 - "$store/preferences.json" <<'PY' || return 1
import json, sys
try:
    store = json.load(open(sys.argv[1], encoding="utf-8"))
except FileNotFoundError:
    sys.exit(0)  # killed before the first save
record = store.get("Kelvaro_user_state")
if record is None or record == "":
    sys.exit(0)
json.loads(record)
PY
}
for ((i = 1; i <= kills; i++)); do
  "$game" --headless --size 640x360 --seed $((seed + i)) --monkey 30 --data-dir "$store" >"$work/last.log" 2>&1 &
  pid=$!
  sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.2f", 0.05 + (r % 300) / 100 }')"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if ! check_store; then
    echo "kill $i: the store or its record is not whole"; failures=$((failures + 1)); cp -r "$store" "$work/broken-$i"
  fi
  # The next start must find everything as it was.
  "$game" --headless --size 640x360 --frames 5 --data-dir "$store" >"$work/check.log" 2>&1
  # (A reset asked for by the touches, or a first start killed before its first save, leaves no
  # record on purpose.)
  if grep -qE "Cannot use|Failed to parse userState|Creating new user" "$work/check.log" && [ "$i" -gt 1 ] &&
     ! grep -qE "Creating new user|^Reset$" "$work/last.log"; then
    echo "kill $i: the next start did not find the store whole"; grep -E "Cannot use|Failed|Creating" "$work/check.log"
    failures=$((failures + 1))
  fi
done
echo "kill: $kills kills, $failures losses"
[ "$failures" = 0 ]

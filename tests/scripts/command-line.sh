#!/usr/bin/env bash
# Bad command lines end before the game starts, with one clear line, the usage and exit code 2;
# --help prints the usage and exits 0; a window with no display exits at once, saying so.
# Usage: command-line.sh GAME WORK_DIR
set -uo pipefail
game="$(realpath "$1")"
work="$2"
rm -rf "$work" && mkdir -p "$work/a-folder"
failures=0

# expected-code | text the output must hold | arguments
cases=(
  "0|usage: kelvaro|--help"
  "2|unknown argument '--bogus'|--bogus"
  "2|--frames needs a number of frames (0 or more), not '-5'|--frames -5"
  "2|--size needs WIDTHxHEIGHT between 64 and 8192, not 'abc'|--size abc"
  "2|--seed needs a whole number, not 'x'|--seed x"
  "2|--renderer needs software, accelerated or auto, not 'fast'|--renderer fast"
  "2|missing value after --frames|--headless --frames"
  "2|missing value after --data-dir|--data-dir --headless"
  "2|--script: '$work/a-folder' is not a file|--headless --script $work/a-folder"
  "2|--script: there is no file '$work/none.txt'|--headless --script $work/none.txt"
  "2|--monkey needs a number of seconds above 0, not 'nan'|--headless --monkey nan"
  "2|--monkey and --script cannot be used together|--headless --monkey 5 --script $work/none.txt"
  "2|--scene: there is no scene \"Nowhere\"|--headless --scene Nowhere"
  "2|--scene: there is no scene \"../01_Init\"|--headless --scene ../01_Init"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r expected text args <<<"$entry"
  # shellcheck disable=SC2086
  output=$("$game" $args --data-dir "$work/store" 2>&1)
  code=$?
  if [ "$code" != "$expected" ]; then
    echo "FAIL: '$args' exited with $code, expected $expected"; failures=$((failures + 1))
  fi
  if ! grep -qF -- "$text" <<<"$output"; then
    echo "FAIL: '$args' did not say: $text"; echo "$output" | head -5; failures=$((failures + 1))
  fi
  if [ "$expected" = 2 ] && ! grep -q "^usage: kelvaro" <<<"$output"; then
    echo "FAIL: '$args' did not print the usage"; failures=$((failures + 1))
  fi
  if [ "$expected" = 2 ] && [ -e "$work/store" ]; then
    echo "FAIL: '$args' started the game (it opened a store)"; failures=$((failures + 1)); rm -rf "$work/store"
  fi
done
# A window with no display to show it on is refused at once, with a word on what to do instead.
output=$(env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$game" --frames 600 --data-dir "$work/no-display" 2>&1)
code=$?
if [ "$code" = 0 ] || [ "$code" = 124 ]; then
  echo "FAIL: a windowed start with no display exited with $code"; failures=$((failures + 1))
fi
if ! grep -q "cannot open a window: .*; use --headless" <<<"$output"; then
  echo "FAIL: a windowed start with no display did not say so"; echo "$output" | tail -3; failures=$((failures + 1))
fi

# A relative script path is read from the folder the command runs in.
printf 'wait 0.1\nquit\n' >"$work/relative.txt"
if ! (cd "$work" && "$game" --headless --frames 30 --script relative.txt --data-dir store >/dev/null 2>&1); then
  echo "FAIL: a relative --script path did not run"; failures=$((failures + 1))
fi
[ "$failures" = 0 ] && echo "every command line behaved" || exit 1

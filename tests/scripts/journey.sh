#!/usr/bin/env bash
# What a family meets over several starts, each one the real game run headless:
#   journey.sh KELVARO SCRIPTS_DIR WORK_DIR CASE
# CASE is one of: progress (first start, restart, fifth start, reset, the start after it),
# languages (first starts on Swedish, Japanese and Polish systems) and damaged (stores that
# cannot be used as they are). Every check that fails says what it expected; the exit code is 1.
set -uo pipefail

mkdir -p "$3"
game="$(realpath "$1")"
scripts="$(realpath "$2")"
work="$(realpath "$3")"
case_name="$4"

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# run NAME STORE [ARGS...]: one start of the game on the store folder, its log in NAME.log.
run() {
    local name="$1" store="$2"
    shift 2
    "$game" --headless --size 1280x720 --seed 1 --data-dir "$store" "$@" >"$work/$name.log" 2>&1
    local code=$?
    if [ "$code" -ne 0 ]; then
        fail "$name: the game ended with $code"
        tail -n 20 "$work/$name.log"
    fi
}

has_line() { # has_line NAME TEXT
    grep -qF -- "$2" "$work/$1.log" || fail "$1: no log line holds \"$2\""
}

lacks_line() { # lacks_line NAME TEXT
    if grep -qF -- "$2" "$work/$1.log"; then fail "$1: a log line holds \"$2\""; fi
}

# user_field STORE FIELD: one field of the saved user record, as JSON ("absent" when there is none).
user_field() {
    python3 - "$1/preferences.json" "$2" <<'EOF'
import json, sys
try:
    with open(sys.argv[1], encoding="utf-8") as f:
        store = json.load(f)
    record = json.loads(store["Kelvaro_user_state"])
    print(json.dumps(record[sys.argv[2]]) if sys.argv[2] in record else "absent")
except (OSError, KeyError, ValueError):
    print("absent")
EOF
}

expect_field() { # expect_field WHEN STORE FIELD VALUE
    local value
    value="$(user_field "$2" "$3")"
    [ "$value" = "$4" ] || fail "$1: the saved $3 is $value, expected $4"
}

store_entries() {
    python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1], encoding="utf-8"))))' "$1/preferences.json" \
        2>/dev/null || echo "unreadable"
}

progress() {
    local store="$work/progress-store"
    rm -rf "$store"

    # First start: intro, home with music, settings: sound off and German, back, quit.
    run first "$store" --script "$scripts/home.txt"
    has_line first "[InitUserCommand] Creating new user"
    has_line first "[HomeMediator::OnRegister] Main music playing=True"
    has_line first "[AudioService] Music active=False"
    has_line first "[AudioService] Effects active=False"
    has_line first "[ChangeLanguage] language=de texts=de"
    expect_field first "$store" musicActive false
    expect_field first "$store" sfxActive false
    expect_field first "$store" language '"de"'
    expect_field first "$store" gameStarts 1

    # Second start: German and no sound come back; one more start is counted.
    run second "$store" --script "$scripts/restart.txt"
    lacks_line second "Creating new user"
    lacks_line second "Rate-us requested"
    expect_field second "$store" gameStarts 2
    expect_field second "$store" language '"de"'

    # Third and fourth starts, short ones: quitting saves the count.
    run third "$store" --frames 20
    run fourth "$store" --frames 20
    lacks_line fourth "Rate-us requested"
    expect_field fourth "$store" gameStarts 4

    # The fifth start asks for a rating, and keeps the request until its popup can show it.
    run fifth "$store" --frames 20
    has_line fifth "[InitUserCommand] Rate-us requested at game start 5"
    expect_field fifth "$store" gameStarts 5

    # Reset from the settings: the store is emptied and the game quits on its own.
    run reset "$store" --script "$scripts/reset.txt"
    has_line reset "Reset"
    [ "$(store_entries "$store")" = "0" ] || fail "reset: the store holds $(store_entries "$store") entries, expected 0"

    # The next start is a first start.
    run after-reset "$store" --frames 20
    has_line after-reset "[InitUserCommand] Creating new user"
    lacks_line after-reset "Rate-us requested"
    expect_field after-reset "$store" gameStarts 1
}

languages() {
    # lang CODE SAVED UNIFORM_LOG UNIFORM_SAVED REGION
    lang() {
        local store="$work/lang-$1-store"
        rm -rf "$store"
        run "lang-$1" "$store" --lang "$1" --frames 20
        expect_field "lang-$1" "$store" language "\"$2\""
        expect_field "lang-$1" "$store" uniform "$4"
        has_line "lang-$1" "[ChangeLanguage] language=$2 texts=$2 uniform=$3 region=$5"
    }
    lang sv sv Uniform2 2 World
    lang ja ja Uniform3 3 Asia
    lang pl en Uniform1 1 World
    has_line lang-sv "[InitLanguagesCommand] Setting language to sv"
    has_line lang-ja "[InitLanguagesCommand] Setting language to ja"
    has_line lang-pl "[InitLanguagesCommand] User language (pl) no available -> Setting default language en"
}

damaged() {
    # damage NAME CONTENT: a store whose file holds CONTENT; the game must start, say what it did and play.
    damage() {
        local store="$work/damaged-$1-store"
        rm -rf "$store"
        mkdir -p "$store"
        printf '%s' "$2" >"$store/preferences.json"
        run "damaged-$1" "$store" --script "$scripts/play.txt"
    }
    local good='{\"formatVersion\":1,\"language\":\"en\",\"uniform\":1,\"sessions\":0,\"gameStarts\":3,\"musicActive\":true,\"sfxActive\":true'

    damage garbage $'\x89PNG\x00\x01 not a store at all'
    has_line damaged-garbage "preferences.json.unreadable-"
    has_line damaged-garbage "[InitUserCommand] Creating new user"

    damage truncated-store '{"Kelvaro_user_state": "{\"formatVersion\":1,\"lang'
    has_line damaged-truncated-store "preferences.json.unreadable-"
    has_line damaged-truncated-store "[InitUserCommand] Creating new user"

    damage truncated-record '{"Kelvaro_user_state": "{\"formatVersion\":1,\"language\":\"en\",\"gameSta"}'
    has_line damaged-truncated-record "[InitUserCommand] Failed to parse userState"
    has_line damaged-truncated-record "[InitUserCommand] Creating new user"
    # The unreadable record is kept beside the store, exactly as it was, before the new user.
    local kept="$work/damaged-truncated-record-store/preferences.json.Kelvaro_user_state.unreadable-1"
    if [ "$(cat "$kept" 2>/dev/null)" != '{"formatVersion":1,"language":"en","gameSta' ]; then
        fail "damaged-truncated-record: the unreadable record was not kept as $kept"
    fi

    # One field of the wrong type costs only that field: the rest of the record is kept.
    damage wrong-type "{\"Kelvaro_user_state\": \"$good,\\\"dollars\\\":\\\"12\\\",\\\"donuts\\\":5,\\\"collections\\\":[],\\\"progressMarker\\\":[]}\"}"
    has_line damaged-wrong-type "[InitUserCommand] Mended saved user state: \"dollars\" is a text"
    lacks_line damaged-wrong-type "Creating new user"
    expect_field damaged-wrong-type "$work/damaged-wrong-type-store" donuts 5
    expect_field damaged-wrong-type "$work/damaged-wrong-type-store" gameStarts 4

    # A value of another kind under some other key sets that entry aside, not the whole store.
    damage odd-entry "{\"Kelvaro_user_state\": \"$good,\\\"donuts\\\":6,\\\"collections\\\":[],\\\"progressMarker\\\":[]}\", \"BANNER\": 7}"
    has_line damaged-odd-entry "kept every other entry"
    lacks_line damaged-odd-entry "Creating new user"
    expect_field damaged-odd-entry "$work/damaged-odd-entry-store" donuts 6

    damage negative-level "{\"Kelvaro_user_state\": \"$good,\\\"collections\\\":[{\\\"id\\\":\\\"reception\\\",\\\"upgradeLevel\\\":-4,\\\"collectedItems\\\":[]}],\\\"progressMarker\\\":[]}\"}"
    has_line damaged-negative-level "[InitUserCommand] Mended saved user state"
    lacks_line damaged-negative-level "Creating new user"
    expect_field damaged-negative-level "$work/damaged-negative-level-store" collections \
        '[{"id": "reception", "upgradeLevel": 0, "collectedItems": []}]'

    damage null-lists "{\"Kelvaro_user_state\": \"$good,\\\"collections\\\":null,\\\"progressMarker\\\":null}\"}"
    has_line damaged-null-lists "[InitUserCommand] Mended saved user state"
    lacks_line damaged-null-lists "Creating new user"
    expect_field damaged-null-lists "$work/damaged-null-lists-store" gameStarts 4
}

cd "$work" || exit 1
case "$case_name" in
    progress) progress ;;
    languages) languages ;;
    damaged) damaged ;;
    *) echo "journey.sh: no case \"$case_name\""; exit 2 ;;
esac
if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; the logs are in $work"
    exit 1
fi
echo "journey $case_name: every check passed"

"""Checks what a script's run left in its preference store (the saved record under
"Kelvaro_user_state"): `--collected ROOM ITEM` the room's collection holds the item, `--loot KIND N`
the record counts N of that loot. Exits 1, naming what it found, when a check fails."""

import json
import sys


def main(argv):
    store, checks = argv[0], argv[1:]
    with open(store, encoding="utf-8") as f:
        state = json.loads(json.load(f)["Kelvaro_user_state"])
    failed = False
    while checks:
        if checks[0] == "--collected":
            room, item = checks[1], checks[2]
            held = [c["collectedItems"] for c in state.get("collections", []) if c.get("id") == room]
            ok = bool(held) and item in held[0]
            print("collection %s: %s" % (room, held[0] if held else "none"))
            checks = checks[3:]
        elif checks[0] == "--loot":
            kind, count = checks[1], int(checks[2])
            ok = state.get(kind) == count
            print("%s: %s" % (kind, state.get(kind)))
            checks = checks[3:]
        else:
            print("unknown check " + checks[0])
            return 2
        failed = failed or not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Writes the pictures of the hidden-object items (assets/art/items/{id}.svg) and their templates
(assets/Prefabs/Items/{id}.json, loaded as "Prefabs/Items/{id}") for every item of
data/config/items.json.

    python3 tools/items/make_items.py          # write everything
    python3 tools/items/make_items.py --check  # fail when a written file differs from the committed one

An item's template is a root named after the id with the HiddenObjectItem component and one
child, "Picture", whose sprite renderer shows the picture. The sprite's pivot is its middle and
the child stands half the picture's height above the root, so the picture stands on the root's
origin (as HiddenObjectItem's Bottom alignment puts it) and hangs from it or centres on it just
as well. The picture's size follows the item's size: the station's rooms are 16 by 9 world
units, and a Small item is about 0.6 units tall (a mug beside an officer), Medium 1.0 and
Large 1.6. Every item of the configuration needs a drawing in item_art.py: an id without one
stops the generator, so that no item ships without its picture.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # the check runs from the source tree: leave no caches in it
sys.path.insert(0, HERE)
import item_art  # noqa: E402
import pen  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONFIG = "data/config/items.json"
ART_DIR = "assets/art/items"
PREFAB_DIR = "assets/Prefabs/Items"
HEADER = "// Written by tools/items/make_items.py; change the generator and run it again.\n"

PPU = 100.0            # art units per world unit, as everywhere in the station
OUTLINE = 5.0          # the house outline in art units (tools/station/svg.py)
DESIGN_HEIGHT = 100.0  # the height the drawings are made at
HEIGHT = {"Small": 0.6, "Medium": 1.0, "Large": 1.6}  # world units for a drawing of DESIGN_HEIGHT
SORTING_ORDER = 60     # above the furniture a hiding place stands on or in


def load_items(root=ROOT):
    with open(os.path.join(root, CONFIG), encoding="utf-8") as f:
        items = json.load(f)
    out = []
    for i, entry in enumerate(items):
        item_id, size = entry.get("id"), entry.get("size")
        if not isinstance(item_id, str) or size not in HEIGHT:
            raise SystemExit("make_items.py: %s[%d]: needs a text id and a size of %s" % (CONFIG, i, ", ".join(HEIGHT)))
        out.append((item_id, size))
    return out


def picture(item_id, size):
    """The SVG of one item at its size, and that size in world units."""
    dw, dh, draw = item_art.DRAWINGS[item_id]
    k = HEIGHT[size] * PPU / DESIGN_HEIGHT
    pen.use(OUTLINE / k)  # the outline comes out at the house width once the picture is scaled
    body = draw()
    wd, ht = dw * k, dh * k
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
           '  <!-- %s (%s) -->\n  %s\n</svg>\n') % (pen.f(wd), pen.f(ht), pen.f(dw), pen.f(dh),
                                                  " ".join(draw.__doc__.split()), size, "\n  ".join(body))
    return doc, (wd / PPU, ht / PPU)


def template(item_id, size, extent):
    _w, h = extent
    root = {
        "name": item_id,
        "components": [{"type": "HiddenObjectItem"}],
        "children": [{
            "name": "Picture",
            "transform": {"position": [0, round(h / 2, 3), 0]},
            "components": [{"type": "SpriteRenderer", "fields": {
                "sprite": "art/items/%s.svg" % item_id, "sortingOrder": SORTING_ORDER}}],
        }],
    }
    return (HEADER + "// The hidden-object item \"%s\" (%s, %.2f world units tall).\n" % (item_id, size, h)
            + json.dumps([root], indent=1) + "\n")


def outputs(root=ROOT):
    items = load_items(root)
    missing = [i for i, _ in items if i not in item_art.DRAWINGS]
    if missing:
        raise SystemExit("make_items.py: no picture for the item(s) %s of %s: draw them in tools/items/item_art.py"
                         % (", ".join(missing), CONFIG))
    out = {}
    seen = {}
    for item_id, size in items:
        svg, extent = picture(item_id, size)
        body = svg.split("-->", 1)[1]
        if body in seen:
            raise SystemExit("make_items.py: the items %s and %s have the same picture" % (seen[body], item_id))
        seen[body] = item_id
        out["%s/%s.svg" % (ART_DIR, item_id)] = svg
        out["%s/%s.json" % (PREFAB_DIR, item_id)] = template(item_id, size, extent)
    return out


def main(argv):
    check = "--check" in argv
    written = outputs()
    stale = []
    for rel, text in sorted(written.items()):
        path = os.path.join(ROOT, rel)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        if check:
            stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    # a picture or template of an item no longer configured is left over: remove it (or report it)
    for folder, ext in ((ART_DIR, ".svg"), (PREFAB_DIR, ".json")):
        full = os.path.join(ROOT, folder)
        for name in sorted(os.listdir(full)) if os.path.isdir(full) else []:
            rel = "%s/%s" % (folder, name)
            if name.endswith(ext) and rel not in written:
                if check:
                    stale.append(rel + " (not an item)")
                else:
                    os.remove(os.path.join(full, name))
    if check and stale:
        print("make_items.py: out of date (run tools/items/make_items.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Writes assets/scenes/AnimationSheet.json: one officer playing every officer animation and one
crook playing every crook animation, each labelled, so that the motion can be checked frame by
frame (tests/scripts/animation-sheet.txt photographs it at several moments).

    python3 tools/figures/make_animation_sheet.py [repository root]
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import palette  # noqa: E402

COLUMNS = 11
SPACING_X = 1.7
SPACING_Y = 2.6


def animations(root, body):
    text = open(os.path.join(root, "assets", "skeletons", body + ".json"), encoding="utf-8").read()
    text = re.sub(r"^\s*//.*$", "", text, flags=re.M)
    return list(json.loads(text)["animations"])


def cell(index, top):
    row, col = divmod(index, COLUMNS)
    return (col - (COLUMNS - 1) / 2) * SPACING_X, top - row * SPACING_Y


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    groups = [("RegularCop", "charPAMx", animations(root, "RegularCop")),
              ("BigCrook", "charGUSTAVy", animations(root, "BigCrook"))]
    rows = sum((len(a) + COLUMNS - 1) // COLUMNS for _, _, a in groups)
    objects = [{"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                "components": [{"type": "Camera", "fields": {"orthographicSize": rows * SPACING_Y / 2 + 0.3,
                                                               "backgroundColor": palette.get("wall.cream")}}]}]
    top = (rows - 1) * SPACING_Y / 2 - 0.9
    for body, skin, names in groups:
        for i, name in enumerate(names):
            x, y = cell(i, top)
            objects.append({"name": "%s @%s" % (body, name), "transform": {"position": [round(x, 3), round(y, 3), 0]},
                            "components": [{"type": "SkeletonAnimation", "fields": {
                                "dataPath": "skeletons/" + body, "initialSkinName": skin,
                                "initialAnimation": name, "loop": True}}],
                            "children": [{"name": "Label", "transform": {"position": [0, -0.25, 0]},
                                          "components": [{"type": "TextRenderer", "fields": {
                                              "text": name, "fontSize": 22, "color": palette.get("outline.ink"),
                                              "sortingOrder": 5}}]}]})
        top -= ((len(names) + COLUMNS - 1) // COLUMNS) * SPACING_Y
    path = os.path.join(root, "assets", "scenes", "AnimationSheet.json")
    with open(path, "w", encoding="utf-8") as out:
        out.write("// Written by tools/figures/make_animation_sheet.py: every animation of an officer and a crook.\n")
        out.write(json.dumps({"objects": objects}, indent=1) + "\n")


if __name__ == "__main__":
    main()

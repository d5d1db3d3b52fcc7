#!/usr/bin/env python3
"""Writes tools/viewer/scenes/AnimationSheet.json: one officer playing every officer animation, one
crook playing every crook animation and the ghost playing each of its own, each labelled, so that the motion can be checked frame by
frame (tests/scripts/animation-sheet.txt photographs it at several moments).

    python3 tools/figures/make_animation_sheet.py [repository root]
    python3 tools/figures/make_animation_sheet.py --strip ANIMATION [CHARACTER SKIN] [repository root]

With --strip it writes tools/viewer/scenes/AnimationStrip.json instead (not part of the game; delete it
after use): one animation of one character (the home officer unless named; "Ghost" for the ghost) as a strip of frames
0.1 s apart, for a screenshot one second in. Each
frame is a figure whose time scale is its frame's time, so at 1 s the frames show 0 s, 0.1 s, ...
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


def duration(root, body, name):
    text = open(os.path.join(root, "assets", "skeletons", body + ".json"), encoding="utf-8").read()
    text = re.sub(r"^\s*//.*$", "", text, flags=re.M)
    return json.loads(text)["animations"][name]["duration"]


def strip(root, name, skin, body="RegularCop", per_row=10, step=0.1):
    frames = int(round(duration(root, body, name) / step)) + 1
    rows = (frames + per_row - 1) // per_row
    objects = [{"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                "components": [{"type": "Camera", "fields": {"orthographicSize": max(rows * 1.5 + 0.2, per_row * 1.6 * 9 / 32 + 0.3),
                                                               "backgroundColor": palette.get("wall.cream")}}]}]
    for i in range(frames):
        row, col = divmod(i, per_row)
        x = (col - (per_row - 1) / 2) * 1.6
        y = (rows - 1) * 1.5 - row * 3.0 - 1.2
        objects.append({"name": "%s @%.1f" % (name, i * step), "transform": {"position": [round(x, 3), round(y, 3), 0]},
                        "components": [{"type": "SkeletonAnimation", "fields": {
                            "dataPath": "skeletons/" + body, "initialSkinName": skin, "initialAnimation": name,
                            "loop": False, "timeScale": round(i * step, 3)}}],
                        "children": [{"name": "Label", "transform": {"position": [0, -0.3, 0]},
                                      "components": [{"type": "TextRenderer", "fields": {
                                          "text": "%.1f" % (i * step), "fontSize": 22,
                                          "color": palette.get("outline.ink"), "sortingOrder": 5}}]}]})
    path = os.path.join(root, "tools", "viewer", "scenes", "AnimationStrip.json")
    with open(path, "w", encoding="utf-8") as out:
        out.write("// Written by tools/figures/make_animation_sheet.py --strip: not part of the game.\n")
        out.write(json.dumps({"objects": objects}, indent=1) + "\n")


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--strip":
        import make_sheet
        args = sys.argv[2:]
        name = args[0]
        skin = args[1] if len(args) > 1 else "charPAULy"
        root = args[2] if len(args) > 2 else os.path.join(os.path.dirname(__file__), "..", "..")
        # "Ghost" names the ghost's figure, which has one skin
        strip(root, name, "default", "Ghost") if skin == "Ghost" else strip(root, name, skin, make_sheet.body_of(skin))
        return
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    groups = [("RegularCop", "charPAMx", animations(root, "RegularCop")),
              ("BigCrook", "charGUSTAVy", animations(root, "BigCrook")),
              ("Ghost", "default", animations(root, "Ghost"))]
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
    path = os.path.join(root, "tools", "viewer", "scenes", "AnimationSheet.json")
    with open(path, "w", encoding="utf-8") as out:
        out.write("// Written by tools/figures/make_animation_sheet.py: every animation of an officer and a crook.\n")
        out.write(json.dumps({"objects": objects}, indent=1) + "\n")


if __name__ == "__main__":
    main()

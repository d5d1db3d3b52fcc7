#!/usr/bin/env python3
"""Writes tools/viewer/scenes/FigureSheet.json: every body type with every character skin, the
uniform, helmet and loot merges, the wanted outfits and a row of poses, for checking the art
by eye. A figure whose name holds " + " shows its skins merged in that order (the sheet's
viewer merges them into a fresh skin, so the figure data stays as loaded).

    python3 tools/figures/make_sheet.py [repository root]
"""

import json
import os
import sys

import make_figures as mf

SPACING = 2.0
ROW = 3.0


def body_of(skin):
    for table in (mf.COPS, mf.CROOKS):
        if skin in table:
            return table[skin][0]
    raise KeyError(skin)


def figure(name, data, skins, animation="stand", x=0.0, y=0.0, time=None, flip=False):
    fields = {"dataPath": "skeletons/" + data, "initialSkinName": skins[0], "initialAnimation": animation,
              "sortingOrder": 0}
    obj = {"name": " + ".join(skins) if name is None else name,
           "transform": {"position": [round(x, 3), round(y, 3), 0]},
           "components": [{"type": "SkeletonAnimation", "fields": fields}]}
    if flip:
        obj["transform"]["scale"] = [-1, 1, 1]
    return obj


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    rows = []
    # 1: the officers, 2: the crooks, each with a loot merge
    rows.append([(body_of(s), [s], "stand") for s in mf.COPS])
    row = [(body_of(s), [s], "idle") for s in mf.CROOKS]
    crook = ["charGUSTAVy", "charGARRYy", "charGUYy", "charGISELAx"]
    for c, lt in zip(crook, mf.LOOT):
        row.append((body_of(c), [c, "loot" + lt], "lootrun"))
    rows.append(row)
    # 3: uniforms with the matching chest pieces, helmets, drivers
    row = []
    for i, u in enumerate(mf.UNIFORMS, 1):
        row.append(("RegularCop", ["charPAMx", u, "breast-female-u%d" % i], "stand"))
        row.append(("RegularCop", ["charPAULy", u, "breast-male-u%d" % i], "stand"))
    for h in mf.HELMETS:
        row.append(("RegularCop", ["charPEDROy", h], "stand"))
    rows.append(row)
    row = [("BigCop", ["figure-big2", "uniform2", "breast-male-u2"], "stand"),
           ("BigCop", ["figure-big3", "uniform3", "breast-male-u3"], "stand"),
           ("TallCop", ["figure-regular1", "uniform1", "breast-female-u1"], "stand"),
           ("RegularCop", ["figure-regular2", "uniform2", "breast-female-u2"], "stand"),
           ("BigCop", ["charBERTAx", "Gold"], "wave"), ("TallCop", ["charTIMy", "Silver"], "ask")]
    rows.append(row)
    # 5-6: the wanted line-ups
    for pair in (mf.WANTED[:2], mf.WANTED[2:]):
        rows.append([(body_of(c), ["%s-%d" % (c, i)], "stand") for c in pair for i in range(1, 7)])
    # 7: poses
    poses = ["wave", "ask", "cheer", "panic", "shock", "tickle", "shoot", "idle-donut", "idle-flashlight", "sit",
             "lure-up", "radio-talk"]
    rows.append([("RegularCop", ["charPOLLYx"], p) for p in poses])
    # 8: the ghost in each of its animations
    import ghost
    rows.append([("Ghost", ["default"], a) for a in ghost.animations()])
    objects = [{"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                "components": [{"type": "Camera", "fields": {"orthographicSize": ROW * len(rows) / 2 + 0.5,
                                                               "backgroundColor": mf.C("wall.cream")}}]}]
    top = ROW * (len(rows) - 1) / 2 - 1.0
    for r, row in enumerate(rows):
        left = -SPACING * (len(row) - 1) / 2
        for i, (data, skins, anim) in enumerate(row):
            o = figure(None, data, skins, anim, left + i * SPACING, top - r * ROW)
            o["name"] = "%d/%s" % (r + 1, o["name"] if anim in ("stand", "idle") else o["name"] + " @" + anim)
            objects.append(o)
    doc = {"objects": objects}
    path = os.path.join(root, "tools", "viewer", "scenes", "FigureSheet.json")
    with open(path, "w") as out:
        out.write("// The figure sheet, written by tools/figures/make_sheet.py: every body, skin, merge and a row of\n"
                  "// poses. Object names list the skins merged (\" + \") and the pose (\" @\").\n")
        out.write(json.dumps(doc, indent=1) + "\n")


if __name__ == "__main__":
    main()

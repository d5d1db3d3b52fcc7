#!/usr/bin/env python3
"""Writes tools/viewer/scenes/VehicleSheet.json: every vehicle, the cars with several drivers and
with each piece of loot, and every vehicle animation, for checking the art by eye. An object's
name lists the skins merged (" + ") after the figure file and the animation after " @"; the
sheet's test (VehicleFigureFilesTest) merges them into a fresh skin and can save the picture.

    python3 tools/vehicles/make_vehicle_sheet.py [repository root]
    python3 tools/vehicles/make_vehicle_sheet.py --strip FIGURE ANIMATION [SKIN] [repository root]

With --strip it writes tools/viewer/scenes/VehicleStrip.json instead (not shipped with the game; delete
it after use): one animation as frames 0.1 s apart (each frame a figure whose time scale is its
frame's time), for a screenshot one second in.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import make_vehicles as mv  # noqa: E402

SPACING = 6.0
ROW = 3.4
LOOT = ["lootDonuts", "lootDollars", "lootGoldbars", "lootPaintings"]
DRIVER_ROWS = [["default", "charPAMx", "charPEDROy", "charPOLLYx"], ["charPARKERy", "charPAULy", "charPETRAx", "charPINAx"]]


def figure_data(root, name):
    text = open(os.path.join(root, "assets", "skeletons", name + ".json"), encoding="utf-8").read()
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))


def figure(name, data, skins, animation, x, y, scale, loop=True, time_scale=None):
    fields = {"dataPath": "skeletons/" + data, "initialAnimation": animation, "loop": loop, "sortingOrder": 0}
    if skins and skins[0] != "default":
        fields["initialSkinName"] = skins[0]
    if time_scale is not None:
        fields["timeScale"] = round(time_scale, 3)
    return {"name": name, "transform": {"position": [round(x, 3), round(y, 3), 0], "scale": round(scale, 3)},
            "components": [{"type": "SkeletonAnimation", "fields": fields}]}


def label(text, y=-0.35):
    return {"name": "Label", "transform": {"position": [0, y, 0]},
            "components": [{"type": "TextRenderer", "fields": {"text": text, "fontSize": 22,
                                                               "color": mv.art.C("outline.ink"), "sortingOrder": 5}}]}


def camera(size):
    return {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
            "components": [{"type": "Camera", "fields": {"orthographicSize": size,
                                                         "backgroundColor": mv.art.C("wall.cream")}}]}


def sheet(root):
    rows = []
    for _kind, asset in mv.CARS:
        # loot first: the viewer dresses a figure in the first skin only, and shows the loot that way
        loot = [("%s + %s" % (l, d), "stand-start") for d, l in zip(["charPARKERy", "charPETRAx", "charPAULy",
                                                                      "charPINAx"], LOOT)]
        rows.append((asset, [(s, "stand-start") for s in DRIVER_ROWS[0]] + loot))
    for _asset, data, _w in mv.PARKED:
        anims = list(figure_data(root, data)["animations"])
        rows.append((data, [("default", a) for a in anims]))
    objects = []
    per_row = 8
    lines = []
    for data, cells in rows:
        for i in range(0, len(cells), per_row):
            lines.append((data, cells[i:i + per_row]))
    objects.append(camera(ROW * len(lines) / 2 + 0.4))
    top = ROW * (len(lines) - 1) / 2 - 0.9
    for r, (data, cells) in enumerate(lines):
        left = -SPACING / 2 * (per_row - 1) / 2
        for i, (skins, anim) in enumerate(cells):
            name = "%d/%s: %s @%s" % (r + 1, data, skins, anim)
            o = figure(name, data, skins.split(" + "), anim, left + i * SPACING / 2, top - r * ROW, 0.48)
            o["children"] = [label("%s %s" % (skins.replace("char", "").replace("loot", ""), anim), -0.6)]
            objects.append(o)
    path = os.path.join(root, "tools", "viewer", "scenes", "VehicleSheet.json")
    with open(path, "w", encoding="utf-8") as out:
        out.write("// The vehicle sheet, written by tools/vehicles/make_vehicle_sheet.py: every vehicle, drivers, loot and\n"
                  "// animations. Object names are \"row/figure: skin + merged skin @animation\".\n")
        out.write(json.dumps({"objects": objects}, indent=1) + "\n")


def strip(root, data, animation, skin, per_row=5, step=0.1):
    d = figure_data(root, data)["animations"][animation]["duration"]
    frames = int(round(d / step)) + 1
    rows = (frames + per_row - 1) // per_row
    objects = [camera(max(rows * 1.6 + 0.3, per_row * 3.0 * 9 / 32 + 0.3))]
    for i in range(frames):
        row, col = divmod(i, per_row)
        x = (col - (per_row - 1) / 2) * 3.0
        y = (rows - 1) * 1.6 - row * 3.2 - 1.0
        o = figure("%s @%.1f" % (animation, i * step), data, [skin], animation, x, y, 0.5, loop=False,
                   time_scale=i * step)
        o["children"] = [label("%.1f" % (i * step), -0.6)]
        objects.append(o)
    path = os.path.join(root, "tools", "viewer", "scenes", "VehicleStrip.json")
    with open(path, "w", encoding="utf-8") as out:
        out.write("// Written by tools/vehicles/make_vehicle_sheet.py --strip: not shipped with the game.\n")
        out.write(json.dumps({"objects": objects}, indent=1) + "\n")


def main():
    args = sys.argv[1:]
    if args and args[0] == "--strip":
        data, animation = args[1], args[2]
        skin = args[3] if len(args) > 3 else "default"
        root = args[4] if len(args) > 4 else os.path.join(HERE, "..", "..")
        strip(root, data, animation, skin)
        return
    sheet(args[0] if args else os.path.join(HERE, "..", ".."))


if __name__ == "__main__":
    main()

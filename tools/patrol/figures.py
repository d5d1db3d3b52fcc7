"""The accidents of a patrol as figure files: the fallen bicycle, the tree across the road and the
upset ice-cream cart. Each plays "trouble" (looping, with its sound, while it waits for help) and
"resolved" (looping: put right, with a small happy motion). `build()` gives {path under assets/: text}.
"""

import json

HEADER = "// Written by tools/patrol/make_patrol.py: %s. Change the generator, not this file.\n"


def image(name, w, h, x=0.0, y=0.0, rotation=0.0):
    d = {"image": "art/patrol/%s.svg" % name, "width": w, "height": h, "x": x, "y": y}
    if rotation:
        d["rotation"] = rotation
    return d


def key(t, **kw):
    d = {"time": t}
    d.update(kw)
    return d


def shown(*keys):
    return {"attachment": [{"time": t, "name": n} for t, n in keys]}


def bicycle():
    spin = {"rotate": [key(0, angle=0), key(0.5, angle=-180), key(1.0, angle=-360)]}
    # Nose down on its front wheel, the back wheel up in the air and still turning.
    lying = {"rotate": [key(0, angle=-26), key(0.5, angle=-23, curve="InOutSine"), key(1.0, angle=-26, curve="InOutSine")]}
    rolling = {"rotate": [key(0, angle=0), key(0.6, angle=-2, curve="InOutSine"), key(1.2, angle=0, curve="InOutSine")],
               "translate": [key(0, x=0, y=0), key(0.6, x=0, y=0.06, curve="InOutSine"), key(1.2, x=0, y=0, curve="InOutSine")]}
    stars_bob = {"rotate": [key(0, angle=-8), key(0.5, angle=8, curve="InOutSine"), key(1.0, angle=-8, curve="InOutSine")],
                 "scale": [key(0, x=1, y=1), key(0.5, x=1.1, y=0.9, curve="InOutSine"), key(1.0, x=1, y=1)]}
    return {
        "name": "AccidentBicycle",
        # The bike turns about where its front wheel meets the road.
        "bones": [{"name": "root"}, {"name": "bike", "parent": "root", "x": 0.8},
                  {"name": "wheelBack", "parent": "bike", "x": -1.6, "y": 0.52}, {"name": "wheelFront", "parent": "bike", "x": 0.0, "y": 0.52},
                  {"name": "helmet", "parent": "root", "x": 1.9, "y": 0.0}, {"name": "stars", "parent": "root", "x": 0.1, "y": 1.8}],
        "slots": [{"name": "wheelBack", "bone": "wheelBack", "attachment": "bike_wheel"},
                  {"name": "frame", "bone": "bike", "attachment": "bike_frame"},
                  {"name": "wheelFront", "bone": "wheelFront", "attachment": "bike_wheel"},
                  {"name": "helmet", "bone": "helmet", "attachment": "helmet"},
                  {"name": "stars", "bone": "stars"}],
        "skins": {"default": {
            "wheelBack": {"bike_wheel": image("bike_wheel", 1.04, 1.04)},
            "wheelFront": {"bike_wheel": image("bike_wheel", 1.04, 1.04)},
            "frame": {"bike_frame": image("bike_frame", 2.6, 1.5, -0.8, 0.85)},
            "helmet": {"helmet": image("helmet", 1.2, 0.8, 0.0, 0.4)},
            "stars": {"stars": image("stars", 2.0, 0.8)}}},
        "animations": {
            "trouble": {"duration": 1.0, "bones": {"bike": lying, "wheelBack": spin, "stars": stars_bob},
                        "slots": {"stars": shown((0, "stars")), "helmet": shown((0, "helmet"))}},
            "resolved": {"duration": 1.2, "bones": {"bike": rolling},
                         "slots": {"stars": shown((0, None)), "helmet": shown((0, None))}},
        },
    }


def tree():
    fallen = {"rotate": [key(0, angle=-86), key(0.4, angle=-84, curve="InOutSine"), key(0.8, angle=-86, curve="InOutSine")]}
    sway = {"rotate": [key(0, angle=0), key(1.0, angle=3, curve="InOutSine"), key(2.0, angle=0, curve="InOutSine")]}
    shake = {"translate": [key(0, x=0, y=0), key(0.4, x=0.3, y=0.5, curve="OutQuad"), key(0.8, x=0.6, y=0)],
             "scale": [key(0, x=1, y=1), key(0.6, x=1, y=1), key(0.8, x=0, y=0)]}
    return {
        "name": "AccidentTree",
        # Its foot half a tree's height behind the middle: fallen, the tree lies across the middle of the road.
        "bones": [{"name": "root"}, {"name": "trunk", "parent": "root", "x": -2.6}, {"name": "leaves", "parent": "root", "x": 0.4, "y": 0.6}],
        "slots": [{"name": "tree", "bone": "trunk", "attachment": "tree"}, {"name": "leaves", "bone": "leaves"}],
        "skins": {"default": {"tree": {"tree": image("tree", 3.0, 5.2, 0.0, 2.6)}, "leaves": {"leaves": image("leaves", 1.2, 0.6)}}},
        "animations": {
            "trouble": {"duration": 0.8, "bones": {"trunk": fallen, "leaves": shake}, "slots": {"leaves": shown((0, "leaves"))}},
            "resolved": {"duration": 2.0, "bones": {"trunk": sway}, "slots": {"leaves": shown((0, None))}},
        },
    }


def icecream():
    tipped = {"rotate": [key(0, angle=22), key(0.5, angle=19, curve="InOutSine"), key(1.0, angle=22, curve="InOutSine")],
              "translate": [key(0, x=0, y=0.1)]}
    bounce = {"translate": [key(0, x=0, y=0), key(0.35, x=0, y=0.12, curve="OutQuad"), key(0.7, x=0, y=0, curve="InQuad")]}

    def spilled(x, y, angle):
        return {"translate": [key(0, x=x, y=y)], "rotate": [key(0, angle=angle)],
                "scale": [key(0, x=1, y=1), key(0.5, x=1.08, y=0.92, curve="InOutSine"), key(1.0, x=1, y=1, curve="InOutSine")]}

    def stacked(y, t):
        return {"translate": [key(0, x=0, y=0), key(t, x=0, y=0.06, curve="OutQuad"), key(0.7, x=0, y=0)]}

    return {
        "name": "AccidentIcecream",
        "bones": [{"name": "root"}, {"name": "cart", "parent": "root"},
                  {"name": "wheel", "parent": "cart", "x": -0.6, "y": 0.42},
                  {"name": "scoop1", "parent": "root", "x": 0.0, "y": 2.5}, {"name": "scoop2", "parent": "root", "x": 0.0, "y": 3.0},
                  {"name": "scoop3", "parent": "root", "x": 0.0, "y": 3.5}],
        "slots": [{"name": "wheel", "bone": "wheel", "attachment": "bike_wheel"}, {"name": "cart", "bone": "cart", "attachment": "cart"},
                  {"name": "scoop1", "bone": "scoop1", "attachment": "scoop_pink"},
                  {"name": "scoop2", "bone": "scoop2", "attachment": "scoop_mint"},
                  {"name": "scoop3", "bone": "scoop3", "attachment": "scoop_vanilla"}],
        "skins": {"default": {
            "wheel": {"bike_wheel": image("bike_wheel", 0.84, 0.84)},
            "cart": {"cart": image("cart", 3.2, 2.4, 0.0, 1.3)},
            "scoop1": {"scoop_pink": image("scoop_pink", 0.9, 0.8)},
            "scoop2": {"scoop_mint": image("scoop_mint", 0.9, 0.8)},
            "scoop3": {"scoop_vanilla": image("scoop_vanilla", 0.9, 0.8)}}},
        "animations": {
            "trouble": {"duration": 1.0, "bones": {"cart": tipped, "scoop1": spilled(1.9, -2.2, -20), "scoop2": spilled(2.8, -2.7, 15),
                                                    "scoop3": spilled(-1.9, -3.2, 30)}},
            "resolved": {"duration": 0.7, "bones": {"cart": bounce, "scoop1": stacked(0, 0.3), "scoop2": stacked(0, 0.35),
                                                     "scoop3": stacked(0, 0.4)}},
        },
    }


FIGURES = {"AccidentBicycle": (bicycle, "the fallen bicycle"), "AccidentTree": (tree, "the tree across the road"),
           "AccidentIcecream": (icecream, "the upset ice-cream cart")}


def build():
    return {"assets/art/patrol/figures/%s.json" % name: HEADER % what + json.dumps(fn(), indent=1) + "\n"
            for name, (fn, what) in FIGURES.items()}

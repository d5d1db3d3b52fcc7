"""The station's moving props as figure files: the toilet's fountain, the tap's water and the mouse.

Each is a tiny skeleton of one or two bones whose pictures are drawn here too; the decorations
that play them name the animations ("blast", "blast-duck"; "idle", "on"; "appear", "wait", "idle",
"blink", "action"). `build()` gives {path under assets/: text}.
"""

import json

from svg import INK, C, circle, doc, ellipse, light, path, rect

BLUE_WATER = C("accent.sprinkleBlue")
HEADER = "// Written by tools/station/make_station.py: %s. Change the generator, not this file.\n"


def splash():
    w, h = 160, 220
    out = [path("M80 214 Q20 150 40 90 Q50 40 80 8 Q110 40 120 90 Q140 150 80 214 Z", BLUE_WATER),
           path("M62 150 Q52 110 66 70", "none", "#ffffff", 12),
           circle(22, 60, 14, BLUE_WATER), circle(138, 76, 12, BLUE_WATER), circle(30, 140, 10, BLUE_WATER)]
    return w, h, out, "The toilet's fountain."


def duck():
    w, h = 110, 100
    yellow = C("accent.yellow")
    out = [ellipse(55, 66, 46, 28, yellow), circle(72, 34, 22, yellow), path("M90 34 L108 40 L90 46 Z", C("accent.orange"), INK, 4),
           circle(76, 28, 5, INK, None), ellipse(40, 60, 18, 10, light(yellow, 0.4), None)]
    return w, h, out, "The rubber duck that the flush throws up."


def water():
    w, h = 40, 120
    out = [rect(6, 0, 28, 120, BLUE_WATER, 14, INK, 4), rect(12, 6, 6, 100, "#ffffff", 3, None, 0, 0.8)]
    return w, h, out, "The tap's running water."


def mouse(eyes_open):
    w, h = 120, 90
    grey = C("neutral.grey")
    out = [path("M100 70 Q118 60 116 40", "none", INK, 5), ellipse(60, 62, 44, 26, grey), circle(30, 34, 16, grey),
           circle(30, 34, 8, C("accent.cheek"), None), circle(14, 60, 6, C("accent.pink"))]
    if eyes_open:
        out += [circle(24, 54, 6, INK, None), circle(22, 52, 2, "#ffffff", None)]
    else:
        out.append(path("M18 54 Q24 58 30 54", "none", INK, 4))
    return w, h, out, "The mouse (eyes %s)." % ("open" if eyes_open else "shut")


def mouse_hole():
    w, h = 90, 70
    return w, h, [path("M4 70 L4 40 Q4 4 45 4 Q86 4 86 40 L86 70 Z", C("neutral.charcoal"))], "The mouse's hole in the skirting."


ART = {"splash": splash, "duck": duck, "tap_water": water, "mouse_hole": mouse_hole}


def art():
    out = {name: fn() for name, fn in ART.items()}
    out["mouse"] = mouse(True)
    out["mouse_blink"] = mouse(False)
    return {"assets/art/station/%s.svg" % name: doc(w, h, body, comment) for name, (w, h, body, comment) in out.items()}


def image(name, w, h, x=0.0, y=0.0):
    return {"image": "art/station/%s.svg" % name, "width": w, "height": h, "x": x, "y": y}


def key(t, **kw):
    d = {"time": t}
    d.update(kw)
    return d


def shown(*keys):
    """A slot's attachment over time: (time, name or None to hide)."""
    return {"attachment": [{"time": t, "name": n} for t, n in keys]}


# Scale keys multiply the set-up scale, so every bone is set up at scale 1 and the pictures are
# hidden by having no attachment until an animation shows them.
def toilet():
    blast = {"scale": [key(0, x=0.2, y=0), key(0.25, x=1.1, y=1.2, curve="OutBack"), key(0.9, x=1, y=1), key(1.3, x=0.2, y=0)]}
    duck_up = {"translate": [key(0, x=0, y=0), key(0.5, x=0.2, y=2.6, curve="OutCubic"), key(1.1, x=0.3, y=0, curve="InCubic"),
                             key(1.3, x=0.3, y=0)],
               "scale": [key(0, x=0, y=0), key(0.1, x=1, y=1, curve="OutBack"), key(1.1, x=1, y=1), key(1.3, x=0, y=0)]}
    return {
        "name": "StationToilet",
        "bones": [{"name": "root"}, {"name": "fountain", "parent": "root"}, {"name": "duck", "parent": "root"}],
        "slots": [{"name": "fountain", "bone": "fountain"}, {"name": "duck", "bone": "duck"}],
        "skins": {"default": {"fountain": {"splash": image("splash", 1.6, 2.2, 0, 1.1)}, "duck": {"duck": image("duck", 1.1, 1.0, 0, 0.5)}}},
        "animations": {
            "blast": {"duration": 1.3, "bones": {"fountain": blast}, "slots": {"fountain": shown((0, "splash"), (1.3, None))}},
            "blast-duck": {"duration": 1.3, "bones": {"fountain": blast, "duck": duck_up},
                           "slots": {"fountain": shown((0, "splash"), (1.3, None)), "duck": shown((0, "duck"), (1.3, None))}},
        },
    }


def tap():
    return {
        "name": "StationTap",
        "bones": [{"name": "root"}, {"name": "water", "parent": "root"}],
        "slots": [{"name": "water", "bone": "water"}],
        "skins": {"default": {"water": {"water": image("tap_water", 0.4, 1.2, 0, -0.6)}}},
        "animations": {
            "idle": {"duration": 0.5, "slots": {"water": shown((0, None))}},
            "on": {"duration": 0.6, "bones": {"water": {"scale": [key(0, x=1, y=0.9), key(0.3, x=1.15, y=1, curve="InOutSine"),
                                                                    key(0.6, x=1, y=0.9, curve="InOutSine")]}},
                   "slots": {"water": shown((0, "water"))}},
        },
    }


def mouse_figure():
    return {
        "name": "StationMouse",
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "slots": [{"name": "body", "bone": "body"}],
        "skins": {"default": {"body": {"mouse": image("mouse", 1.2, 0.9, 0, 0.45), "mouse_blink": image("mouse_blink", 1.2, 0.9, 0, 0.45)}}},
        "animations": {
            "appear": {"duration": 0.45, "bones": {"body": {
                "scale": [key(0, x=0, y=0), key(0.3, x=1.1, y=0.9, curve="OutBack"), key(0.45, x=1, y=1)],
                "translate": [key(0, x=0.3, y=0), key(0.45, x=0, y=0)]}}, "slots": {"body": shown((0, "mouse"))}},
            "wait": {"duration": 1.2, "bones": {"body": {"scale": [key(0, x=1, y=1), key(0.6, x=1.05, y=0.95, curve="InOutSine"),
                                                                    key(1.2, x=1, y=1, curve="InOutSine")]}},
                     "slots": {"body": shown((0, "mouse"))}},
            "idle": {"duration": 1.6, "bones": {"body": {"rotate": [key(0, angle=0), key(0.4, angle=8, curve="InOutSine"),
                                                                    key(1.2, angle=-8, curve="InOutSine"), key(1.6, angle=0)]}},
                     "slots": {"body": shown((0, "mouse"))}},
            "blink": {"duration": 0.6, "slots": {"body": shown((0, "mouse_blink"), (0.25, "mouse"))}},
            "action": {"duration": 0.9, "bones": {"body": {"translate": [key(0, x=0, y=0), key(0.15, x=0.15, y=0.2, curve="OutQuad"),
                                                                         key(0.9, x=-2.5, y=0, curve="InQuad")],
                                                           "scale": [key(0, x=1, y=1), key(0.7, x=1, y=1), key(0.9, x=0, y=0)]}},
                       "slots": {"body": shown((0, "mouse"), (0.9, None))}},
        },
    }


def build():
    out = art()
    for name, (fn, what) in {"StationToilet": (toilet, "the toilet's fountain"), "StationTap": (tap, "the tap's water"),
                             "StationMouse": (mouse_figure, "the mouse")}.items():
        out["assets/art/station/figures/%s.json" % name] = HEADER % what + json.dumps(fn(), indent=1) + "\n"
    return out

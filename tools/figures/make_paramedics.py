#!/usr/bin/env python3
"""Writes the paramedics of the patrol's accident: two of them, a woman in front and a man
behind, carrying a stretcher between them, as one figure (assets/skeletons/Paramedics.json, its
atlas assets/art/characters/Paramedics.svg). They wear white with a red cross and green trousers,
on the officers' regular build, so they look like people of the same town.

    python3 tools/figures/make_paramedics.py [--check] [repository root]

Animations: "run" (off to the accident and back), "stand" (waiting beside it), "blink" (idle).
Skins: "default" and "before" carry the stretcher empty, "resolved" carries the rescued person on
it, bandaged and smiling, for after the rescue. With --check nothing is written and the run fails
when a file on disk differs from what this generator makes.
"""

import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import animations  # noqa: E402
import art  # noqa: E402
import make_figures as mf  # noqa: E402
from art import C, OUTLINE, Part, circle, ellipse, path, rrect  # noqa: E402

NAME = "Paramedics"
BUILD = "RegularCop"
B = mf.BODIES[BUILD]
SHIRT = C("neutral.white")
TROUSERS = C("accent.green")
SHOES = C("uniform.night")
# prefix, x (world units), female, skin tone, hair (style, colour), the arm that holds the stretcher
PEOPLE = [("back", 0.85, False, "fair", ("short", "ginger"), "F"),
          ("front", -0.85, True, "brown", ("bun", "black"), "B")]
ANIMATIONS = ("run", "stand", "blink")


def hand_height():
    """Where the hanging hands are, in world units over the feet: the stretcher hangs there."""
    leg = (B["thigh"] + B["shin"] + B["limbR"] * 1.2) / mf.PPU
    shoulder = (B["torsoH"] - B["limbR"] * 1.6) / mf.PPU
    return round(leg + shoulder - (B["upperArm"] + B["foreArm"] + B["handR"]) / mf.PPU, 3)


def medic_detail():
    """The red cross on the chest and a reflective band round the waist."""
    w, h = B["torsoW"], B["torsoH"]
    cx, cy, s = w * 0.1, -h * 0.62, w * 0.16
    red = C("accent.red")
    return Part("detail-medic", [
        rrect(-w * 0.52, -h * 0.22, w * 1.04, h * 0.12, 3, C("uniform.reflective"), OUTLINE, 2.5),
        rrect(cx - s * 0.35, cy - s, s * 0.7, s * 2, 2, red, OUTLINE, 2),
        rrect(cx - s, cy - s * 0.35, s * 2, s * 0.7, 2, red, OUTLINE, 2),
        rrect(cx - s * 0.35 + 1.2, cy - s * 0.35 + 1.2, s * 0.7 - 2.4, s * 0.7 - 2.4, 1, red, None)])


def stretcher(length):
    """Two poles with handles and a white mattress, around the middle of the poles."""
    half = length / 2
    return Part("stretcher", [
        rrect(-half, -6, length, 12, 6, C("neutral.mid"), OUTLINE, 3.5),
        rrect(-half + 22, -22, length - 44, 18, 8, C("neutral.white"), OUTLINE, 3.5),
        art.line(-half + 30, 4, -half + 40, 24, OUTLINE, 4), art.line(half - 30, 4, half - 40, 24, OUTLINE, 4),
        circle(-half + 40, 26, 5, C("neutral.charcoal"), OUTLINE, 2.5), circle(half - 40, 26, 5, C("neutral.charcoal"), OUTLINE, 2.5),
        art.path("M%s -18 L%s -18" % (art.f(-half + 30), art.f(half - 30)), "none", C("outline.light"), 3)])


def patient(length):
    """The rescued person lying on the stretcher under a blanket, head on the left, bandaged, happy."""
    half = length / 2 - 30
    skin = mf.SKIN["light"]
    x0, x1 = -half + 40, half + 14
    return Part("patient", [
        path("M%s -20 Q%s -54 %s -50 Q%s -46 %s -20 Z" % (art.f(x0), art.f(x0 + 6), art.f((x0 + x1) / 2), art.f(x1 - 2),
                                                        art.f(x1)), C("accent.blueLight"), OUTLINE, 3.5),
        path("M%s -40 Q%s -46 %s -38" % (art.f(x0 + 14), art.f((x0 + x1) / 2), art.f(x1 - 12)), "none", C("outline.light"), 3),
        circle(-half + 26, -46, 24, skin, OUTLINE, 3.5),
        path("M%s -62 Q%s -74 %s -60" % (art.f(-half + 6), art.f(-half + 26), art.f(-half + 48)), C("neutral.white"),
             OUTLINE, 3),
        rrect(-half + 2, -66, 48, 12, 5, C("neutral.white"), OUTLINE, 2.5),
        circle(-half + 18, -46, 3.5, OUTLINE, None), circle(-half + 32, -48, 3.5, OUTLINE, None),
        path("M%s -38 Q%s -30 %s -38" % (art.f(-half + 16), art.f(-half + 25), art.f(-half + 34)), "none", OUTLINE, 3),
        circle(-half + 10, -38, 4, C("accent.cheek"), None)])


def prefixed(p, name):
    return "%s-%s" % (p, name)


def holding_bones(arm):
    return {"arm" + arm, "fore" + arm, "hand" + arm}


def build():
    at = mf.build_atlas(BUILD, B)
    length = round((PEOPLE[0][1] - PEOPLE[1][1]) * mf.PPU * 0.95)
    for part in (medic_detail(), stretcher(length), patient(length)):
        at.add(part)
    at.layout()
    image = "art/characters/%s.svg" % NAME
    sb = mf.SkinBuilder(at, image, B)

    bones = [{"name": "root"}, {"name": "stretcher", "parent": "root", "y": hand_height()}]
    slots = []
    default = {"stretcher": {"stretcher": sb.att("stretcher")}}
    for p, x, female, tone, hair, _arm in PEOPLE:
        for bone in mf.bones(B):
            b = dict(bone, name=prefixed(p, bone["name"]))
            if bone["name"] == "root":
                b["parent"] = "root"
                b["x"] = x
            else:
                b["parent"] = prefixed(p, bone["parent"])
            bones.append(b)
        person = sb.person(female, tone, hair, {}, SHIRT, TROUSERS, shoes=SHOES, detail="medic")
        if not female:
            person["eyes"] = {"eyes-" + e: sb.att("eyes-" + e) for e in mf.EYES}
        person["mouth"] = {"mouth-" + m: sb.att("mouth-" + m) for m in mf.MOUTHS}
        for slot, atts in person.items():
            default[prefixed(p, slot)] = atts
    # Back to front: the man behind, the stretcher between them, the woman in front.
    for p, *_ in PEOPLE[:1]:
        slots += [dict({"name": prefixed(p, s), "bone": prefixed(p, b)}, **({"attachment": a} if a else {}))
                  for s, b, a in mf.SLOTS]
    slots += [{"name": "stretcher", "bone": "stretcher", "attachment": "stretcher"},
              {"name": "patient", "bone": "stretcher", "attachment": "patient"}]
    for p, *_ in PEOPLE[1:]:
        slots += [dict({"name": prefixed(p, s), "bone": prefixed(p, b)}, **({"attachment": a} if a else {}))
                  for s, b, a in mf.SLOTS]
    skins = {"default": default, "before": {}, "resolved": {"patient": {"patient": sb.att("patient")}}}

    cop = animations.cop_animations()
    anims = {}
    for name in ANIMATIONS:
        source = cop[name].json()
        out = {k: copy.deepcopy(v) for k, v in source.items() if k not in ("bones", "slots")}
        out.update({"bones": {}, "slots": {}})
        for p, _x, _female, _tone, _hair, arm in PEOPLE:
            # The arm at the stretcher holds still; the rest of the body moves as an officer's does.
            for bone, timelines in source.get("bones", {}).items():
                if bone not in holding_bones(arm):
                    out["bones"][prefixed(p, bone)] = copy.deepcopy(timelines)
            for slot, timelines in source.get("slots", {}).items():
                out["slots"][prefixed(p, slot)] = copy.deepcopy(timelines)
        hip = source.get("bones", {}).get("hip", {}).get("translate")
        if hip:
            out["bones"]["stretcher"] = {"translate": copy.deepcopy(hip)}
        anims[name] = {k: v for k, v in out.items() if v}

    doc = {"name": NAME, "bones": bones, "slots": slots, "skins": skins, "animations": anims}
    figure = "// Written by tools/figures/make_paramedics.py: the paramedics with their stretcher. Edit the generator, not this file.\n%s\n" % (
        json.dumps(doc, separators=(",", ":")))
    return [(os.path.join("assets", image), at.svg()), (os.path.join("assets", "skeletons", NAME + ".json"), figure)]


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    root = args[0] if args else os.path.join(HERE, "..", "..")
    stale = []
    for rel, text in build():
        path_ = os.path.join(root, rel)
        if check:
            try:
                with open(path_, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(rel)
            except OSError:
                stale.append(rel)
        else:
            mf.write(path_, text)
    for rel in stale:
        print("out of date: %s (run tools/figures/make_paramedics.py)" % rel)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())

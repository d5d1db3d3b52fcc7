"""The ambulance that comes to the patrol's accident: a white van with a red band, a red cross on
its side and a blue lamp on the roof, driven by a paramedic. Its figure has the road animations of
the vehicles (among them "drive-driver" while it comes, "stand-driver" once it stands); the
accident's scene moves it. Built with the vehicles' own rig, so it looks like one of them.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "figures"))
sys.path.insert(0, HERE)

import art  # noqa: E402
import make_figures as mf  # noqa: E402
import make_vehicles as mv  # noqa: E402
import vehicle_animations as va  # noqa: E402
import vehicle_art as vart  # noqa: E402
from art import C, OUTLINE, path, rrect, circle  # noqa: E402

ASSET = "Ambulance"
RED = C("accent.red")
WHITE = C("outline.light")
STROKE = vart.STROKE


def cross(cx, cy, r):
    """The red cross on a white disc."""
    arm = r * 0.36
    return [circle(cx, cy, r, WHITE, OUTLINE, 3.5),
            path("M%s %s h%s v%s h%s v%s h%s v%s h%s v%s h%s v%s Z" % (
                art.f(cx - arm / 2), art.f(cy - r * 0.72), art.f(arm), art.f(r * 0.72 - arm / 2), art.f(r * 0.72 - arm / 2),
                art.f(arm), art.f(-(r * 0.72 - arm / 2)), art.f(r * 0.72 - arm / 2), art.f(-arm), art.f(-(r * 0.72 - arm / 2)),
                art.f(-(r * 0.72 - arm / 2)), art.f(-arm)), RED, OUTLINE, 3)]


def plan():
    """A tall van in root space (ground under its middle at 0, 0), facing the left."""
    body = [
        path("M-222 -36 L-222 -112 Q-220 -140 -180 -152 Q-146 -216 -80 -222 L196 -232 Q222 -232 222 -206 L222 -36 Z "
             "M-170 -138 Q-138 -206 -90 -212 L-90 -138 Z", WHITE, OUTLINE, STROKE, ' fill-rule="evenodd"'),
        path("M-222 -82 L222 -82 L222 -112 L-212 -112 Q-222 -100 -222 -82 Z", RED, OUTLINE, STROKE),
        rrect(-232, -46, 464, 18, 9, vart.STEEL, OUTLINE, STROKE),
        circle(-208, -96, 12, C("accent.cream"), OUTLINE, 3.5),
        rrect(-72, -206, 8, 166, 3, "none", OUTLINE, 3),
        rrect(214, -130, 12, 20, 5, RED, OUTLINE, 3),
        vart.highlight("M-128 -200 Q-92 -214 -52 -216 L188 -224"),
    ] + cross(70, -166, 40)
    cabin = [path("M-174 -134 Q-138 -216 -86 -216 L-86 -134 Z", vart.GLASS, OUTLINE, 3),
             circle(-140, -132, 16, "none", OUTLINE, 5)]
    return dict(L=464, cabin=cabin, body=body, wheelR=40, wheels=(-148, 146), light=(-10, -229), lamp=True,
                seat=(-120, -142), glint=(12, -280))


def build():
    """The figure file and its atlas, as (path, text) pairs under the repository root."""
    p = plan()
    at = mf.Atlas()
    image = "art/vehicles/%s.svg" % ASSET
    at.add(vart.shadow(p["L"] * 1.02))
    at.add(art.Part("cabin", p["cabin"]))
    at.add(art.Part("body", p["body"]))
    at.add(vart.wheel(p["wheelR"]))
    mv.light_pictures(at, p)
    mv.add_driver_art(at, "car")
    at.layout()
    rig = mv.Rig(ASSET, at, image)
    rig.bone("body", "root")
    rig.slot("shadow", "root", "shadow")
    rig.put("default", "shadow", "shadow", dict(rig.att("shadow"), color=mv.SHADOW_TINT))
    rig.slot("cabin", "body", "cabin")
    rig.put("default", "cabin", "cabin", rig.root_att("cabin", "body"))
    mv.driver_slots(rig, p["seat"], "car", 0.75)
    rig.slot("body", "body", "body")
    rig.put("default", "body", "body", rig.root_att("body", "body"))
    wheels = mv.wheel_slots(rig, p)
    glows = mv.lights(rig, p)
    mv.default_driver(rig, "cap")
    anims = va.road_set(wheels, glows)
    # It comes with its light flashing (the police cars drive to a mission with theirs off).
    va.flash(anims["drive-driver"], glows, 0.4)
    doc = rig.json(anims)
    figure = "// Written by tools/vehicles/make_mission_vehicles.py: the ambulance. Edit the generator, not this file.\n%s\n" % (
        json.dumps(doc, separators=(",", ":")))
    box = mv.bounds(p["body"], p["cabin"])
    w, h, left = (box[2] - box[0]) / mv.PPU, -(p["light"][1] - 50) / mv.PPU, box[0] / mv.PPU
    template = {"objects": [{
        "name": ASSET,
        "components": [
            {"type": "SkeletonAnimation", "fields": {"dataPath": "skeletons/" + ASSET, "initialAnimation": "stand-driver",
                                                     "sortingOrder": 10}},
            {"type": "BoxCollider2D", "fields": {"size": [round(w, 3), round(h, 3)],
                                                 "offset": [round(left + w / 2, 3), round(h / 2, 3)], "isTrigger": True}}]}]}
    prefab = "// Written by tools/vehicles/make_mission_vehicles.py: the ambulance of the patrol's accident.\n%s\n" % (
        json.dumps(template, indent=1))
    return [(os.path.join("assets", image), at.svg()),
            (os.path.join("assets", "skeletons", ASSET + ".json"), figure),
            (os.path.join("assets", "Prefabs", "Vehicles", "Mission", ASSET + ".json"), prefab)]

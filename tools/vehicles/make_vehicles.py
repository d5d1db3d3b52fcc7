#!/usr/bin/env python3
"""Writes the station's vehicles: the nine police cars (one figure file and one SVG atlas each, a
driver skin per regular officer and the four loot merges), the truck, the helicopter and the boat,
and their templates under assets/Prefabs/Vehicles/.

    python3 tools/vehicles/make_vehicles.py [repository root]

The drawings are in vehicle_art.py and the animations in vehicle_animations.py; the drivers wear
the officers' own heads, hair, hats and faces from tools/figures, so that each is recognisable at
the wheel. Standard library only.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "figures"))
sys.path.insert(0, HERE)

import art  # noqa: E402
import make_figures as mf  # noqa: E402
import vehicle_animations as va  # noqa: E402
import vehicle_art as vart  # noqa: E402

PPU = mf.PPU
HEAD_BODY = mf.BODIES["RegularCop"]
SHADOW_TINT = "#ffffff4d"

# The nine police cars in the order of PoliceCarId, with their template (and figure file) names.
CARS = [(kind, "PoliceCar" + kind) for kind in
        ("Beetle", "Cruiser", "CompactBus", "SUV", "Bus", "Jeep", "Bicycle", "Segway", "Bike")]
# The parked vehicles: template name, figure file, drawing, width in the station (world units).
PARKED = [("Truck", "PoliceTruck", 5.0), ("Helicopter", "PoliceHelicopter", 6.0), ("Boat", "PoliceBoat", 5.0)]
GARAGE = (6.0, 3.0)  # the garage's opening, world units; a car fills most of it
DRIVERS = [name for name in mf.COPS if mf.COPS[name][0] == "RegularCop"]
# The driver of the default skin: bare-headed, since an officer's skin without headwear (Polly)
# falls back to the default skin's; the crews of the truck and the helicopter wear the cap.
DEFAULT_DRIVER = (False, "light", ("short", "brown"), None, {})


def world(p):
    """Art units (y down) to world units (y up)."""
    return (round(p[0] / PPU, 4), round(-p[1] / PPU, 4))


class Rig:
    """A vehicle's bones, slots and skins as they are built; bones are given in root art space."""

    def __init__(self, name, atlas, image):
        self.name = name
        self.atlas = atlas
        self.image = image
        self.bones = [{"name": "root"}]
        self.where = {"root": (0.0, 0.0)}
        self.slots = []
        self.skins = {"default": {}}
        self.hand_origin = (0.0, 0.0)  # where the driver's hand sits, from the driver bone

    def bone(self, name, parent, at=(0, 0), scale=None):
        w = world(at)
        pw = self.where[parent]
        b = {"name": name, "parent": parent}
        x, y = round(w[0] - pw[0], 4), round(w[1] - pw[1], 4)
        if x:
            b["x"] = x
        if y:
            b["y"] = y
        if scale:
            b["scaleX"] = b["scaleY"] = scale
        self.bones.append(b)
        self.where[name] = w
        return name

    def slot(self, name, bone, attachment=None, color=None):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        if color:
            s["color"] = color
        self.slots.append(s)

    def att(self, picture, color=None, origin=(0.0, 0.0), scale=1.0):
        a = self.atlas.attachment(picture, self.image, color, origin)
        if scale != 1.0:
            for k in ("x", "y", "width", "height"):
                a[k] = round(a[k] * scale, 4)
        return a

    def put(self, skin, slot, name, a):
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name] = a

    def root_att(self, picture, bone):
        """An attachment drawn in root space, hung on a bone: offset by the bone's set-up place."""
        return self.att(picture, origin=self.where[bone])

    def json(self, animations):
        return {"name": self.name, "bones": self.bones, "slots": self.slots, "skins": self.skins,
                "animations": {k: v.json() for k, v in animations.items()}}


DRIVER_SLOTS = [("hairBack", "hairback"), ("head", "head"), ("eyes", "eyes-open"), ("mouth", "mouth-smile"),
                ("facial", "facial"), ("hair", "hair"), ("glasses", "glasses"), ("hat", "hat")]


def add_driver_art(at, kind):
    b = HEAD_BODY
    for p in (art.head(b), vart.driver_body(kind), vart.hand()):
        at.add(p)
    for e in ("open", "closed"):
        at.add(art.eyes(b, e))
        at.add(art.eyes(b, e, lashes=True))
    for m in ("smile", "open"):
        at.add(art.mouth(b, m))
    for h in mf.HAIRS:
        front, back = art.hair(b, h)
        for p in (front, back):
            if p:
                at.add(p)
    at.add(art.facial(b, "moustache"))
    at.add(art.glasses(b, "round"))
    for hw in mf.HEADWEAR.values():
        at.add(art.hat(b, hw))


def driver_slots(rig, seat, kind, scale):
    """The driver at the wheel: the body and hand on the driver bone, the head's pieces above."""
    rig.bone("driver", "body", seat, scale)
    rig.bone("driverHead", "driver", seat)
    rig.slot("driverBody", "driver", "driver")
    rig.slot("hand", "driver", "hand")
    for slot, attachment in DRIVER_SLOTS:
        rig.slot(slot, "driverHead", attachment)
    rig.put("default", "driverBody", "driver", rig.att("driver-" + kind))
    hx, hy = vart.hand_at(kind)
    rig.hand_origin = (-hx / PPU, hy / PPU)


def dress(rig, skin, female, tone, hair, headwear, extras):
    """One look of the driver, written into `skin`: the officer's skin tone, hair, headwear, face."""
    skin_colour = mf.SKIN[tone]
    rig.put(skin, "head", "head", rig.att("head", skin_colour))
    rig.put(skin, "hand", "hand", rig.att("hand", skin_colour, rig.hand_origin))
    style, colour = hair
    if "hair-" + style in rig.atlas.parts:
        rig.put(skin, "hair", "hair", rig.att("hair-" + style, skin_colour if style == "bald" else mf.HAIR[colour]))
    if "hairback-" + style in rig.atlas.parts:
        rig.put(skin, "hairBack", "hairback", rig.att("hairback-" + style, mf.HAIR[colour]))
    for e in ("open", "closed"):
        rig.put(skin, "eyes", "eyes-" + e, rig.att("eyes-%s%s" % (e, "-lash" if female else "")))
    if "facial" in extras:
        kind, c = extras["facial"]
        rig.put(skin, "facial", "facial", rig.att("facial-" + kind, mf.HAIR[c] if c else None))
    if extras.get("glasses"):
        rig.put(skin, "glasses", "glasses", rig.att("glasses-" + extras["glasses"]))
    if headwear:
        rig.put(skin, "hat", "hat", rig.att("hat-" + mf.HEADWEAR[headwear]))


def default_driver(rig, headwear=None):
    female, tone, hair, _headwear, extras = DEFAULT_DRIVER
    dress(rig, "default", female, tone, hair, headwear, extras)
    for m in ("smile", "open"):
        rig.put("default", "mouth", "mouth-" + m, rig.att("mouth-" + m))


def officer_skins(rig):
    for skin in DRIVERS:
        _body, female, tone, hair, headwear, _gear, extras = mf.COPS[skin]
        rig.skins[skin] = {}
        dress(rig, skin, female, tone, hair, headwear, extras)


def lights(rig, plan):
    """The light bar (or lamp), its glows, see-through until an animation lights them, and the glint."""
    rig.bone("lights", plan.get("lightParent", "body"), plan["light"])
    gl = plan["glint"]
    rig.bone("glint", "lights", gl)
    rig.slot("lightbar", "lights", "lightbar")
    rig.put("default", "lightbar", "lightbar", rig.att("lightbar"))
    glows = []
    if plan.get("lamp"):
        rig.slot("glowBlue", "lights", "glow-blue", va.OFF)
        rig.put("default", "glowBlue", "glow-blue", rig.att("glow-blue", origin=(0, -0.4)))
        glows = ["glowBlue"]
    else:
        w = plan.get("lightW", 70)
        rig.slot("glowRed", "lights", "glow-red", va.OFF)
        rig.slot("glowBlue", "lights", "glow-blue", va.OFF)
        rig.put("default", "glowRed", "glow-red", rig.att("glow-red", origin=(w / 4 / PPU, -w * 0.22 / PPU)))
        rig.put("default", "glowBlue", "glow-blue", rig.att("glow-blue", origin=(-w / 4 / PPU, -w * 0.22 / PPU)))
        glows = ["glowRed", "glowBlue"]
    rig.slot("glint", "glint", "glint")
    rig.put("default", "glint", "glint", rig.att("glint"))
    return glows


def light_pictures(at, plan):
    at.add(vart.lamp() if plan.get("lamp") else vart.light_bar(plan.get("lightW", 70)))
    r = 26 if plan.get("lamp") else plan.get("lightW", 70) * 0.3
    at.add(vart.glow(art.C("accent.heart"), r, "glow-red"))
    at.add(vart.glow(art.C("accent.sprinkleBlue"), r, "glow-blue"))
    at.add(vart.glint())


def bounds(*svgs):
    """The box (x0, y0, x1, y1) in art units that the drawings cover."""
    boxes = [art.measure("".join(s) if isinstance(s, list) else s, pad=0) for s in svgs if s]
    boxes = [b for b in boxes if b]
    x0 = min(b[0] for b in boxes)
    y0 = min(b[1] for b in boxes)
    x1 = max(b[0] + b[2] for b in boxes)
    y1 = max(b[1] + b[3] for b in boxes)
    return x0, y0, x1, y1


def wheel_slots(rig, plan):
    names = []
    xs = plan["wheels"]
    r = plan["wheelR"]
    for i, x in enumerate(xs):
        name = "wheel" if len(xs) == 1 else ("wheelF" if x < 0 else "wheelB")
        rig.bone(name, "root", (x, -r))
        rig.slot(name, name, "wheel")
        rig.put("default", name, "wheel", rig.att("wheel"))
        names.append(name)
    return names


def car(kind, asset, root):
    plan = vart.CARS[kind]()
    at = mf.Atlas()
    image = "art/vehicles/%s.svg" % asset
    L = plan["L"]
    at.add(vart.shadow(L * 1.02))
    if plan["cabin"]:
        at.add(art.Part("cabin", plan["cabin"]))
    at.add(art.Part("body", plan["body"]))
    at.add(vart.wheel(plan["wheelR"], spokes=plan.get("spokes", False)))
    if "extra" in plan:
        at.add(art.Part(plan["extra"][0], plan["extra"][1]))
    light_pictures(at, plan)
    rider = plan.get("rider", "car")
    add_driver_art(at, rider)
    for lt in mf.LOOT:
        at.add(vart.loot(lt))
    at.layout()

    rig = Rig(asset, at, image)
    rig.bone("body", "root")
    rig.slot("shadow", "root", "shadow")
    rig.put("default", "shadow", "shadow", dict(rig.att("shadow"), color=SHADOW_TINT))
    front = plan.get("front", False)  # an open two-wheeler: the rider sits on it, the loot rides on it
    behind = not front or plan.get("riderBehind", False)
    head = plan.get("headScale", 0.7)
    wheels = wheel_slots(rig, plan) if front else []
    if plan["cabin"]:
        rig.slot("cabin", "body", "cabin")
        rig.put("default", "cabin", "cabin", rig.root_att("cabin", "body"))
    rig.bone("loot", "body", plan["loot"])
    if not front:
        rig.slot("loot", "loot", "loot")  # seen through the back windows
    if behind:
        driver_slots(rig, plan["seat"], rider, head)
    rig.slot("body", "body", "body")
    rig.put("default", "body", "body", rig.root_att("body", "body"))
    if "extra" in plan:
        name, _svg, at_ = plan["extra"]
        rig.bone(name, "body", at_)
        rig.slot(name, name, name)
        rig.put("default", name, name, rig.att(name))
    if not behind:
        driver_slots(rig, plan["seat"], rider, head)
    if front:
        rig.slot("loot", "loot", "loot")
    else:
        wheels = wheel_slots(rig, plan)
    glows = lights(rig, plan)
    default_driver(rig)
    officer_skins(rig)
    for lt in mf.LOOT:
        # each piece of loot centred on the loot bone, whatever its drawing's joint
        loot = dict(rig.att("loot-" + lt, scale=plan["lootScale"]), x=0.0, y=0.0)
        rig.skins["loot" + lt] = {"loot": {"loot": loot}}
    anims = va.road_set(wheels, glows)
    box = bounds(plan["body"], plan["cabin"])
    # the top: the lamp's dome, or the driver's hat where it rises above everything
    top = min(box[1], plan["light"][1] - (44 if plan.get("lamp") else plan.get("lightW", 70) * 0.32 + 8),
              plan["seat"][1] - 110)
    size = ((box[2] - box[0]) / PPU, -top / PPU, box[0] / PPU)
    return finish(root, rig, at, image, anims, "the %s police car" % kind), size


def truck(root):
    plan = vart.truck()
    asset = "PoliceTruck"
    at = mf.Atlas()
    image = "art/vehicles/%s.svg" % asset
    at.add(vart.shadow(plan["L"] * 1.02))
    at.add(art.Part("cabin", plan["cabin"]))
    at.add(art.Part("body", plan["body"]))
    door, door_open = plan["doors"]
    at.add(art.Part("door", door.svg))
    at.add(art.Part("doorway", door_open.svg))
    at.add(vart.wheel(plan["wheelR"]))
    light_pictures(at, plan)
    add_driver_art(at, "car")
    at.layout()
    rig = Rig(asset, at, image)
    rig.bone("body", "root")
    rig.slot("shadow", "root", "shadow")
    rig.put("default", "shadow", "shadow", dict(rig.att("shadow"), color=SHADOW_TINT))
    rig.slot("cabin", "body", "cabin")
    rig.put("default", "cabin", "cabin", rig.root_att("cabin", "body"))
    driver_slots(rig, plan["seat"], "car", 0.75)
    rig.slot("body", "body", "body")
    rig.put("default", "body", "body", rig.root_att("body", "body"))
    # the rear door hangs from its top edge and rolls up by shrinking towards it
    rig.bone("door", "body", plan["door"])
    dx, dy = rig.where["door"]
    rig.slot("doorway", "body", "doorway")  # the dark inside stays while the door rolls away
    rig.put("default", "doorway", "doorway", rig.att("doorway", origin=(-dx, -dy)))
    rig.slot("door", "door", "door")
    rig.put("default", "door", "door", rig.att("door"))
    wheels = wheel_slots(rig, plan)
    glows = lights(rig, plan)
    default_driver(rig, "cap")
    anims = va.road_set(wheels, glows, door=True)
    anims.update(va.truck_extra(glows))
    box = bounds(plan["body"])
    size = ((box[2] - box[0]) / PPU, -(plan["light"][1] - 30) / PPU, box[0] / PPU)
    return finish(root, rig, at, image, anims, "the police truck"), size


def helicopter(root):
    plan = vart.helicopter()
    asset = "PoliceHelicopter"
    at = mf.Atlas()
    image = "art/vehicles/%s.svg" % asset
    at.add(vart.shadow(380))
    at.add(art.Part("cabin", plan["cabin"]))
    at.add(art.Part("body", plan["body"]))
    rotor, tail = plan["pieces"]
    at.add(rotor)
    at.add(tail)
    light_pictures(at, plan)
    add_driver_art(at, "car")
    at.layout()
    rig = Rig(asset, at, image)
    rig.bone("body", "root")
    rig.bone("shadow", "root")  # shrinks as the helicopter rises off the ground
    rig.slot("shadow", "shadow", "shadow")
    rig.put("default", "shadow", "shadow", dict(rig.att("shadow"), color=SHADOW_TINT))
    rig.slot("cabin", "body", "cabin")
    rig.put("default", "cabin", "cabin", rig.root_att("cabin", "body"))
    driver_slots(rig, plan["seat"], "car", 0.75)
    rig.bone("tailRotor", "body", plan["tail"])
    rig.slot("tailRotor", "tailRotor", "tail-rotor")
    rig.put("default", "tailRotor", "tail-rotor", rig.att("tail-rotor"))
    rig.slot("body", "body", "body")
    rig.put("default", "body", "body", rig.root_att("body", "body"))
    rig.bone("rotor", "body", plan["rotor"])
    rig.slot("rotor", "rotor", "rotor")
    rig.put("default", "rotor", "rotor", rig.att("rotor"))
    glows = lights(rig, plan)
    default_driver(rig, "peaked")
    anims = va.heli_set(glows)
    size = (6.3, 2.8, -3.0)
    return finish(root, rig, at, image, anims, "the police helicopter"), size


def boat(root):
    plan = vart.boat()
    asset = "PoliceBoat"
    at = mf.Atlas()
    image = "art/vehicles/%s.svg" % asset
    at.add(vart.shadow(plan["L"]))
    at.add(art.Part("trailer", plan["trailer"]))
    at.add(art.Part("cabin", plan["cabin"]))
    at.add(art.Part("hull", plan["hull"]))
    at.add(vart.wheel(plan["wheelR"]))
    light_pictures(at, plan)
    at.layout()
    rig = Rig(asset, at, image)
    rig.bone("trailer", "root")
    rig.bone("hull", "trailer", (0, -80))
    rig.slot("shadow", "root", "shadow")
    rig.put("default", "shadow", "shadow", dict(rig.att("shadow"), color=SHADOW_TINT))
    rig.slot("cabin", "hull", "cabin")
    rig.put("default", "cabin", "cabin", rig.root_att("cabin", "hull"))
    rig.slot("hull", "hull", "hull")
    rig.put("default", "hull", "hull", rig.root_att("hull", "hull"))
    rig.slot("trailer", "trailer", "trailer")
    rig.put("default", "trailer", "trailer", rig.root_att("trailer", "trailer"))
    wheel_slots(rig, plan)
    plan["lightParent"] = "hull"
    glows = lights(rig, plan)
    anims = va.boat_set(glows)
    box = bounds(plan["hull"], plan["trailer"])
    size = ((box[2] - box[0]) / PPU, -(plan["light"][1] - 60) / PPU, box[0] / PPU)
    return finish(root, rig, at, image, anims, "the police boat"), size


def finish(root, rig, at, image, anims, what):
    mf.write(os.path.join(root, "assets", image), at.svg())
    doc = rig.json(anims)
    text = "// Written by tools/vehicles/make_vehicles.py: %s. Edit the generator, not this file.\n%s\n" % (
        what, json.dumps(doc, separators=(",", ":")))
    mf.write(os.path.join(root, "assets", "skeletons", rig.name + ".json"), text)
    return rig.name


def template(root, folder, asset, skeleton, animation, size, scale, note):
    """A template: the vehicle's figure at a scale, with a box over it for a touch trigger. The
    root's origin is the ground under the vehicle's middle, where its wheels stand."""
    w, h, left = size
    doc = {"objects": [{
        "name": asset, "transform": {"scale": round(scale, 3)},
        "components": [
            {"type": "SkeletonAnimation", "fields": {"dataPath": "skeletons/" + skeleton, "initialAnimation": animation,
                                                     "sortingOrder": 0}},
            {"type": "BoxCollider2D", "fields": {"size": [round(w, 3), round(h, 3)],
                                                 "offset": [round(left + w / 2, 3), round(h / 2, 3)],
                                                 "isTrigger": True}}]}]}
    path = os.path.join(root, "assets", "Prefabs", "Vehicles", folder, asset + ".json")
    mf.write(path, "// Written by tools/vehicles/make_vehicles.py: %s.\n%s\n" % (note, json.dumps(doc, indent=1)))
    return path


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..")
    report = []
    for kind, asset in CARS:
        name, size = car(kind, asset, root)
        # fits the garage's opening with a margin, keeping its proportions
        scale = min(GARAGE[0] * 0.9 / size[0], GARAGE[1] * 0.9 / size[1])
        template(root, "Station", asset, name, "stand-start", size, scale, "the %s police car in the garage" % kind)
        report.append((asset, size[0] * scale, size[1] * scale, scale))
    for asset, build, width in zip([p[0] for p in PARKED], (truck, helicopter, boat), [p[2] for p in PARKED]):
        name, size = build(root)
        scale = width / size[0]
        template(root, "Parked", asset, name, "idle", size, scale, "the parked %s" % asset.lower())
        report.append((asset, size[0] * scale, size[1] * scale, scale))
    for asset, w, h, s in report:
        print("%-22s %.2f x %.2f world units (scale %.3f)" % (asset, w, h, s))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the game's people: one figure file per body type (world and interface variant) in
assets/skeletons/ and one SVG atlas per body type in assets/art/characters/.

    python3 tools/figures/make_figures.py [repository root]

Bodies, characters and outfits are described below; the drawings are in art.py and the
animations in animations.py. Standard library only.
"""

import json
import os
import sys

import art
import animations
from art import C, palette

PPU = 100.0  # art units per world unit
UI_SCALE = 100.0  # canvas units per world unit: interface figures are drawn in canvas units

COP_BASE = dict(headR=40, torsoW=62, torsoH=60, limbR=10, thigh=28, shin=26, upperArm=26, foreArm=24, handR=10)
BODIES = {
    "RegularCop": dict(COP_BASE, kind="cop"),
    "BigCop": dict(COP_BASE, kind="cop", headR=44, torsoW=92, torsoH=66, belly=14, limbR=13, thigh=26, shin=24,
                   upperArm=27, foreArm=25, handR=12, headWide=0.05),
    "TallCop": dict(COP_BASE, kind="cop", headR=38, torsoW=56, torsoH=74, limbR=9, thigh=40, shin=38, upperArm=34,
                    foreArm=32, handR=9),
    "BigCrook": dict(COP_BASE, kind="crook", headR=44, torsoW=96, torsoH=68, belly=16, limbR=14, thigh=26, shin=24,
                     upperArm=28, foreArm=26, handR=12, headWide=0.08),
    "BossCrook": dict(COP_BASE, kind="crook", headR=42, torsoW=74, torsoH=64, belly=8, limbR=11, thigh=30, shin=28,
                      upperArm=28, foreArm=26, handR=10),
    "RegularCrookMale": dict(COP_BASE, kind="crook", headR=38, torsoW=58, torsoH=58, limbR=9, thigh=30, shin=28,
                             upperArm=26, foreArm=24, handR=9),
    "RegularCrookFemale": dict(COP_BASE, kind="crook", headR=38, torsoW=54, torsoH=56, limbR=9, thigh=30, shin=28,
                               upperArm=25, foreArm=23, handR=9),
}

SKIN = palette.group("skin")
HAIR = palette.group("hair")

# Officers: body, female, skin tone, hair (style, colour), headwear, gear, face extras. Every officer
# differs from every other in at least two of body, hair, headwear and gear (checked below).
COPS = {
    "charPAMx": ("RegularCop", True, "light", ("ponytail", "red"), "cap", "whistle", {}),
    "charPARKERy": ("RegularCop", False, "dark", ("short", "black"), "peaked", "badge",
                    {"facial": ("moustache", "black")}),
    "charPAULy": ("RegularCop", False, "fair", ("spiky", "blond"), "cap", "radio", {}),
    "charPEDROy": ("RegularCop", False, "tan", ("curly", "black"), "helmet", "bag", {"facial": ("moustache", "dark")}),
    "charPETRAx": ("RegularCop", True, "brown", ("bun", "black"), "beret", "scarf", {}),
    "charPINAx": ("RegularCop", True, "fair", ("bob", "auburn"), "peaked", "bag", {"glasses": "round"}),
    "charPOLLYx": ("RegularCop", True, "deep", ("puffs", "black"), None, "badge", {}),
    "charBERTAx": ("BigCop", True, "light", ("curly", "grey"), "beret", "badge", {"glasses": "round"}),
    "charBROCKy": ("BigCop", False, "tan", ("bald", "brown"), "helmet", "radio", {"facial": ("beard", "brown")}),
    "charTIMy": ("TallCop", False, "pale", ("short", "ginger"), "peaked", "whistle", {"glasses": "round"}),
}
HEADWEAR = {"cap": "cap-Default", "peaked": "peaked", "helmet": "helmet", "beret": "beret"}
GEAR = ["radio", "badge", "bag", "whistle", "scarf"]
# Crooks: body, female, skin, hair, extras, shirt colour, shirt detail, hat (kind, colour).
CROOKS = {
    "charGUSTAVy": ("BigCrook", False, "fair", ("short", "brown"),
                    {"facial": ("stubble", None), "glasses": "mask"}, C("crook.white"), "stripes",
                    ("beanie", C("crook.hatRed"))),
    "charGARRYy": ("BossCrook", False, "tan", ("short", "black"), {"facial": ("moustache", "black")},
                   C("crook.violet"), "suit", ("fedora", None)),
    "charGUYy": ("RegularCrookMale", False, "light", ("short", "blond"), {"glasses": "mask"}, C("crook.white"),
                 "stripes", ("crookcap", C("crook.hatGreen"))),
    "charGERDy": ("RegularCrookMale", False, "brown", ("bald", "black"), {"glasses": "mask", "facial": ("beard", "black")},
                  C("crook.orange"), "stripes", ("headband", C("crook.hatBlue"))),
    "charGISELAx": ("RegularCrookFemale", True, "fair", ("long", "purple"), {"glasses": "mask"}, C("crook.white"),
                    "stripes", ("beanie", C("accent.pink"))),
}
# Wanted line-ups: six outfits per crook that differ at a glance (shirt, pattern, hat, eyewear).
OUTFITS = [
    dict(shirt=C("crook.white"), detail="stripes", hat=("beanie", C("crook.hatRed")), glasses="mask"),
    dict(shirt=C("crook.yellow"), detail="dots", hat=("crookcap", C("crook.hatBlue")), glasses="sunglasses"),
    dict(shirt=C("crook.green"), detail="zip", hat=None, glasses="mask"),
    dict(shirt=C("crook.coral"), detail="stripes", hat=("headband", C("crook.violet")), glasses=None),
    dict(shirt=C("crook.blue"), detail="suit", hat=("fedora", None), glasses="sunglasses"),
    dict(shirt=C("crook.lilac"), detail="dots", hat=("beanie", C("crook.hatOrange")), glasses=None),
]
WANTED = ["charGUSTAVy", "charGARRYy", "charGISELAx", "charGERDy"]

UNIFORMS = {  # shirt, trousers, detail
    "uniform1": (C("uniform.shirt"), C("uniform.trousers"), "cop1"),
    "uniform2": (C("uniform.night"), C("uniform.nightTrousers"), "cop2"),
    "uniform3": (C("uniform.sky"), C("uniform.skyTrousers"), "cop3"),
}
HELMETS = ["Default", "Bronze", "Silver", "Gold"]
LOOT = ["Donuts", "Dollars", "Goldbars", "Paintings"]
# Generic drivers: the male big builds and female regular ones; headwear and gear as the officers.
DRIVERS = {
    "figure-big2": (False, "tan", ("short", "black"), "cap", "radio", {}),
    "figure-big3": (False, "light", ("bald", "brown"), "helmet", "bag", {"facial": ("beard", "brown")}),
    "figure-regular1": (True, "fair", ("ponytail", "brown"), "beret", "whistle", {}),
    "figure-regular2": (True, "dark", ("bob", "black"), "peaked", "scarf", {}),
}


def look_of(cop):
    """What tells an officer apart at a glance: body, hair (style and colour), headwear, gear."""
    body, _female, _tone, hair, headwear, gear, _extras = cop
    return (body, hair, headwear, gear)


def check_officers_differ(cops):
    """Every pair of officers differs in at least two of the four features of look_of."""
    names = sorted(cops)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            same = sum(x == y for x, y in zip(look_of(cops[a]), look_of(cops[b])))
            if same > 2:
                raise SystemExit("make_figures: officers %s and %s look alike: %r" % (a, b, look_of(cops[a])))


SLOTS = [
    ("loot", "loot", None), ("armB", "armB", "sleeve"), ("foreB", "foreB", "sleeve"), ("handB", "handB", "hand"),
    ("thighB", "thighB", "leg"), ("shinB", "shinB", "leg"), ("shoeB", "footB", "shoe"),
    ("thighF", "thighF", "leg"), ("shinF", "shinF", "leg"), ("shoeF", "footF", "shoe"),
    ("torso", "torso", "torso"), ("detail", "torso", "detail"), ("breast", "torso", "breast"), ("gear", "torso", "gear"),
    ("hairBack", "hairBack", "hairback"), ("head", "head", "head"), ("eyes", "head", "eyes-open"),
    ("mouth", "head", "mouth-smile"), ("facial", "head", "facial"), ("hair", "head", "hair"),
    ("glasses", "head", "glasses"), ("hat", "hat", "hat"), ("bubble", "bubble", None),
    ("armF", "armF", "sleeve"), ("foreF", "foreF", "sleeve"), ("prop", "prop", None), ("handF", "handF", "hand"),
]
EYES = ["open", "closed", "wide", "happy"]
MOUTHS = ["smile", "open", "laugh", "o", "worry", "chew"]
HAIRS = ["short", "spiky", "curly", "bald", "ponytail", "bun", "bob", "long", "puffs"]
FACIALS = ["moustache", "beard", "stubble"]
GLASSES = ["round", "sunglasses", "mask"]
PROPS = ["flashlight", "donut", "radio", "watergun", "mask", "lure", "note"]
BUBBLES = ["question", "exclaim", "heart", "note"]


def HEAD_TOP(b):
    """Where hats and back hair hang, in world units from the head bone."""
    return (0.0, round(b["headR"] * 1.55 / PPU, 3))


SLOT_ORIGIN = {"hat": HEAD_TOP, "hairBack": HEAD_TOP}


def bones(b):
    leg = (b["thigh"] + b["shin"] + b["limbR"] * 1.2) / PPU
    T = b["torsoH"] / PPU
    sy = (b["torsoH"] - b["limbR"] * 1.6) / PPU
    w = b["torsoW"] / PPU
    r = b["headR"] / PPU

    def bone(name, parent, x=0.0, y=0.0, length=0.0):
        out = {"name": name}
        if parent:
            out["parent"] = parent
        if x:
            out["x"] = round(x, 3)
        if y:
            out["y"] = round(y, 3)
        if length:
            out["length"] = round(length, 3)
        return out

    return [
        bone("root", None),
        bone("hip", "root", 0, leg),
        bone("torso", "hip", 0, 0, T),
        bone("head", "torso", 0, T - 0.04, r * 2),
        # hats and back hair hang from the top of the head, so that they can lag behind it
        bone("hat", "head", *HEAD_TOP(b)),
        bone("hairBack", "head", *HEAD_TOP(b)),
        bone("bubble", "head", r * 1.0, r * 2.5),
        bone("loot", "torso", w * 0.4, T * 0.85),
        bone("armB", "torso", w * 0.3, sy, b["upperArm"] / PPU),
        bone("foreB", "armB", 0, -b["upperArm"] / PPU, b["foreArm"] / PPU),
        bone("handB", "foreB", 0, -b["foreArm"] / PPU),
        bone("thighB", "hip", w * 0.18, 0, b["thigh"] / PPU),
        bone("shinB", "thighB", 0, -b["thigh"] / PPU, b["shin"] / PPU),
        bone("footB", "shinB", 0, -b["shin"] / PPU),
        bone("thighF", "hip", -w * 0.18, 0, b["thigh"] / PPU),
        bone("shinF", "thighF", 0, -b["thigh"] / PPU, b["shin"] / PPU),
        bone("footF", "shinF", 0, -b["shin"] / PPU),
        bone("armF", "torso", -w * 0.32, sy, b["upperArm"] / PPU),
        bone("foreF", "armF", 0, -b["upperArm"] / PPU, b["foreArm"] / PPU),
        bone("handF", "foreF", 0, -b["foreArm"] / PPU),
        bone("prop", "handF", 0, -b["handR"] * 0.7 / PPU),
    ]


class Atlas:
    """Lays parts out in rows and remembers where each went."""

    def __init__(self, width=1280):
        self.width = width
        self.parts = {}
        self.places = {}

    def add(self, part, key=None):
        key = key or part.name
        if key not in self.parts:
            self.parts[key] = part
        return key

    def layout(self):
        x = y = row = 0
        gap = 4
        for key, p in sorted(self.parts.items(), key=lambda kv: -kv[1].box[3]):
            w, h = p.box[2], p.box[3]
            if x + w > self.width:
                x, y, row = 0, y + row + gap, 0
            self.places[key] = (x, y)
            x += w + gap
            row = max(row, h)
        self.height = y + row

    def svg(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            self.width, self.height, self.width, self.height)]
        for key, p in self.parts.items():
            px, py = self.places[key]
            bx, by = p.box[0], p.box[1]
            out.append('<g id="%s" transform="translate(%s %s)">%s</g>' % (
                key, art.f(px - bx), art.f(py - by), p.svg))
        out.append("</svg>")
        return "\n".join(out)

    def attachment(self, key, image, color=None, origin=(0.0, 0.0)):
        """The attachment of a part, placed for a bone at `origin` (world units) from the part's joint."""
        p = self.parts[key]
        px, py = self.places[key]
        bx, by, w, h = p.box
        a = {"image": image,
             "region": [round(px / self.width, 5), round(py / self.height, 5), round(w / self.width, 5),
                        round(h / self.height, 5)],
             "x": round((bx + w / 2) / PPU - origin[0], 4), "y": round(-(by + h / 2) / PPU - origin[1], 4),
             "width": round(w / PPU, 4), "height": round(h / PPU, 4)}
        if color:
            a["color"] = color
        return a


def build_atlas(name, b):
    at = Atlas()
    for part in [art.head(b), art.torso(b), art.hand(b), art.shoe(b),
                 art.limb("upper", b["upperArm"], b["limbR"]), art.limb("fore", b["foreArm"], b["limbR"] * 0.92),
                 art.limb("thigh", b["thigh"], b["limbR"] * 1.15), art.limb("shin", b["shin"], b["limbR"] * 1.05)]:
        at.add(part)
    for e in EYES:
        at.add(art.eyes(b, e))
        at.add(art.eyes(b, e, lashes=True))
    for m in MOUTHS:
        at.add(art.mouth(b, m))
    for h in HAIRS:
        front, back = art.hair(b, h)
        if front:
            at.add(front)
        if back:
            at.add(back)
    for x in FACIALS:
        at.add(art.facial(b, x))
    for g in GLASSES:
        at.add(art.glasses(b, g))
    for p in PROPS:
        at.add(art.prop(p))
    for bb in BUBBLES:
        at.add(art.bubble(bb))
    if b["kind"] == "cop":
        for hm in HELMETS:
            at.add(art.hat(b, "cap-" + hm))
        for hw in HEADWEAR.values():
            at.add(art.hat(b, hw))
        for g in GEAR:
            at.add(art.gear(b, g))
        for u in ("cop1", "cop2", "cop3"):
            at.add(art.torso_detail(b, u))
        for g in ("male", "female"):
            for u in ("u1", "u2", "u3"):
                at.add(art.breast(b, g + "-" + u))
    else:
        for hk in ("beanie", "fedora", "crookcap", "headband"):
            at.add(art.hat(b, hk))
        for d in ("stripes", "dots", "suit", "zip"):
            at.add(art.torso_detail(b, d))
        at.add(art.loot("sack"))
        for lt in LOOT:
            at.add(art.loot(lt))
    at.layout()
    return at


class SkinBuilder:
    def __init__(self, atlas, image, body):
        self.atlas = atlas
        self.image = image
        self.body = body

    def att(self, key, color=None, slot=None):
        origin = SLOT_ORIGIN[slot](self.body) if slot in SLOT_ORIGIN else (0.0, 0.0)
        return self.atlas.attachment(key, self.image, color, origin)

    def person(self, female, tone, hair, extras, shirt, trousers, shoes=C("uniform.night"), detail=None, hat=None,
               breast=None, gear=None):
        s = {}

        def put(slot, name, a):
            s.setdefault(slot, {})[name] = a

        put("head", "head", self.att("head", SKIN[tone]))
        for slot in ("handB", "handF"):
            put(slot, "hand", self.att("hand", SKIN[tone]))
        style, colour = hair
        key = "hair-" + style
        if key in self.atlas.parts:
            put("hair", "hair", self.att(key, SKIN[tone] if style == "bald" else HAIR[colour]))
        if "hairback-" + style in self.atlas.parts:
            put("hairBack", "hairback", self.att("hairback-" + style, HAIR[colour], "hairBack"))
        if female:
            for e in EYES:
                put("eyes", "eyes-" + e, self.att("eyes-%s-lash" % e))
        if "facial" in extras:
            kind, c = extras["facial"]
            put("facial", "facial", self.att("facial-" + kind, HAIR[c] if c else None))
        if extras.get("glasses"):
            put("glasses", "glasses", self.att("glasses-" + extras["glasses"]))
        for slot in ("armB", "foreB", "armF", "foreF"):
            put(slot, "sleeve", self.att("upper" if slot.startswith("arm") else "fore", shirt))
        put("torso", "torso", self.att("torso", shirt))
        for slot in ("thighB", "thighF"):
            put(slot, "leg", self.att("thigh", trousers))
        for slot in ("shinB", "shinF"):
            put(slot, "leg", self.att("shin", trousers))
        for slot in ("shoeB", "shoeF"):
            put(slot, "shoe", self.att("shoe", shoes))
        if detail:
            put("detail", "detail", self.att("detail-" + detail))
        if hat:
            kind, c = hat
            put("hat", "hat", self.att("hat-" + kind, c, "hat"))
        if breast:
            put("breast", "breast", self.att("breast-" + breast))
        if gear:
            put("gear", "gear", self.att("gear-" + gear))
        return s


def uniform_skin(sb, name):
    shirt, trousers, detail = UNIFORMS[name]
    s = {}
    for slot in ("armB", "foreB", "armF", "foreF"):
        s[slot] = {"sleeve": sb.att("upper" if slot.startswith("arm") else "fore", shirt)}
    s["torso"] = {"torso": sb.att("torso", shirt)}
    s["detail"] = {"detail": sb.att("detail-" + detail)}
    for slot in ("thighB", "thighF"):
        s[slot] = {"leg": sb.att("thigh", trousers)}
    for slot in ("shinB", "shinF"):
        s[slot] = {"leg": sb.att("shin", trousers)}
    return s


def figure(name, b, at, image):
    sb = SkinBuilder(at, image, b)
    skins = {}
    # The default skin: a plain figure, plus every face, prop and bubble the animations name.
    d = sb.person(False, "light", ("short", "brown"), {}, C("neutral.grey"), C("neutral.dark"))
    for e in EYES:
        d.setdefault("eyes", {})["eyes-" + e] = sb.att("eyes-" + e)
    for m in MOUTHS:
        d.setdefault("mouth", {})["mouth-" + m] = sb.att("mouth-" + m)
    d["glasses"] = {"glasses-mask": sb.att("glasses-mask")}
    d["prop"] = {"prop-" + p: sb.att("prop-" + p) for p in PROPS}
    d["bubble"] = {"bubble-" + x: sb.att("bubble-" + x) for x in BUBBLES}
    skins["default"] = d
    cop = b["kind"] == "cop"
    if cop:
        u_shirt, u_trousers, u_detail = UNIFORMS["uniform1"]
        for skin, (body, female, tone, hair, headwear, gear, extras) in COPS.items():
            if body == name:
                skins[skin] = sb.person(female, tone, hair, extras, u_shirt, u_trousers, detail=u_detail,
                                        hat=(HEADWEAR[headwear], None) if headwear else None,
                                        breast=("female" if female else "male") + "-u1", gear=gear)
        for skin, (female, tone, hair, headwear, gear, extras) in DRIVERS.items():
            skins[skin] = sb.person(female, tone, hair, extras, u_shirt, u_trousers, detail=u_detail,
                                    hat=(HEADWEAR[headwear], None), gear=gear)
        for u in UNIFORMS:
            skins[u] = uniform_skin(sb, u)
        for g in ("male", "female"):
            for u in ("u1", "u2", "u3"):
                skins["breast-%s-%s" % (g, u)] = {"breast": {"breast": sb.att("breast-%s-%s" % (g, u))}}
        for h in HELMETS:
            skins[h] = {"hat": {"hat": sb.att("hat-cap-" + h, slot="hat")}}
    else:
        d["loot"] = {"loot": sb.att("loot-sack")}
        for skin, (body, female, tone, hair, extras, shirt, detail, hat) in CROOKS.items():
            if body != name:
                continue
            skins[skin] = sb.person(female, tone, hair, extras, shirt, C("crook.trousers"), detail=detail, hat=hat)
            if skin in WANTED:
                for i, o in enumerate(OUTFITS, 1):
                    ex = dict(extras)
                    ex["glasses"] = o["glasses"]
                    skins["%s-%d" % (skin, i)] = sb.person(female, tone, hair, ex, o["shirt"], C("crook.trousers"),
                                                           detail=o["detail"], hat=o["hat"])
        for lt in LOOT:
            skins["loot" + lt] = {"loot": {"loot": sb.att("loot-" + lt)}}
    anims = animations.cop_animations() if cop else animations.crook_animations()
    slots = []
    for sname, bone, attachment in SLOTS:
        s = {"name": sname, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        slots.append(s)
    return {"name": name, "bones": bones(b), "slots": slots, "skins": skins,
            "animations": {k: v.json() for k, v in anims.items()}}


def scaled(fig, k):
    """A copy of a figure with every length times k (bones, attachments, translations)."""
    import copy
    out = copy.deepcopy(fig)
    for b in out["bones"]:
        for key in ("x", "y", "length"):
            if key in b:
                b[key] = round(b[key] * k, 3)
    for skin in out["skins"].values():
        for atts in skin.values():
            for a in atts.values():
                for key in ("x", "y", "width", "height"):
                    a[key] = round(a[key] * k, 3)
    for anim in out["animations"].values():
        for timelines in anim.get("bones", {}).values():
            for key in timelines.get("translate", []):
                for axis in ("x", "y"):
                    if axis in key:
                        key[axis] = round(key[axis] * k, 3)
    return out


def badge(root):
    at = Atlas(512)
    for p in art.badge_parts():
        at.add(p)
    at.layout()
    image = "art/characters/TransitionBadge.svg"
    write(os.path.join(root, "assets", image), at.svg())
    fig = {
        "name": "TransitionBadge",
        "bones": [{"name": "root"}, {"name": "rays", "parent": "root"}, {"name": "star", "parent": "root"},
                  {"name": "sparkle", "parent": "star", "x": 0.55, "y": 0.6}],
        "slots": [{"name": "rays", "bone": "rays", "attachment": "rays"},
                  {"name": "shield", "bone": "star", "attachment": "shield"},
                  {"name": "star", "bone": "star", "attachment": "star"},
                  {"name": "sparkle", "bone": "sparkle", "attachment": "sparkle"}],
        "skins": {"default": {k: {k: at.attachment(k, image)} for k in ("rays", "shield", "star", "sparkle")}},
        "animations": {k: v.json() for k, v in animations.badge_animations().items()},
    }
    # An interface figure, in canvas units; the parts are drawn around their own centres.
    write(os.path.join(root, "assets", "skeletons", "TransitionBadge.json"),
          dump(scaled(fig, UI_SCALE), "the transition badge"))


def ghost(root):
    """The ghost who asks for items (ghost.py): one figure file, its interface variant and its atlas."""
    import ghost as g
    at = Atlas(512)
    for p in g.parts():
        at.add(p)
    at.layout()
    image = "art/characters/Ghost.svg"
    write(os.path.join(root, "assets", image), at.svg())
    slots = [{"name": n, "bone": b, "attachment": a} for n, b, a in g.SLOTS]
    fig = {"name": "Ghost", "bones": g.bones(), "slots": slots,
           "skins": {"default": g.skin(lambda key: at.attachment(key, image))},
           "animations": {k: v.json() for k, v in g.animations().items()}}
    write(os.path.join(root, "assets", "skeletons", "Ghost.json"), dump(fig, "the ghost"))
    write(os.path.join(root, "assets", "skeletons", "GhostUI.json"),
          dump(dict(scaled(fig, UI_SCALE), name="GhostUI"), "the ghost for the interface"))


def dump(doc, what):
    return "// Written by tools/figures/make_figures.py: %s. Edit the generator, not this file.\n%s\n" % (
        what, json.dumps(doc, separators=(",", ":")))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    check_officers_differ(COPS)
    for name, b in BODIES.items():
        at = build_atlas(name, b)
        image = "art/characters/%s.svg" % name
        write(os.path.join(root, "assets", image), at.svg())
        fig = figure(name, b, at, image)
        write(os.path.join(root, "assets", "skeletons", name + ".json"), dump(fig, "the %s body" % name))
        # The interface variant: the same figure in canvas units.
        fig_ui = dict(scaled(fig, UI_SCALE), name=name + "UI")
        write(os.path.join(root, "assets", "skeletons", name + "UI.json"),
              dump(fig_ui, "the %s body for the interface" % name))
    badge(root)
    ghost(root)


if __name__ == "__main__":
    main()

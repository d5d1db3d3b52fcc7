#!/usr/bin/env python3
"""Writes the sky behind the station: the art of the three skies (assets/art/sky/*.svg) and the
template that holds them, their clouds and their sky movers (assets/Prefabs/Sky/SkyBackground.json).

    python3 tools/sky/make_sky.py           # write
    python3 tools/sky/make_sky.py --check   # fail when the committed output differs

The sky is drawn by a camera of its own, far from the station in the world, so that it fills the
view behind the station at every zoom; its art is ART_W x ART_H world units (100 art units each),
wide enough for 21:9 at the full height (see SkyCamera).
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, ".."))
import palette  # noqa: E402

C = palette.get
INK = C("outline.ink")
STROKE = 4
PPU = 100
ART_W, ART_H = 30, 10
W, H = ART_W * PPU, ART_H * PPU
# Far from anything the station or the home screen puts in the world.
SKY_ORIGIN = [0, -5000, 0]
HEADER = "Written by tools/sky/make_sky.py; change the generator and run it again."


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def svg(width, height, comment, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "  <!-- %s %s -->\n%s</svg>\n" % (width, height, width, height, comment, HEADER, body))


def outlined(d, fill, extra=""):
    return ('  <path d="%s" fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>\n' % (d, fill, INK, STROKE, extra))


def rolling(base, amplitude, waves, fill, phase=0.0):
    """Soft hills: a smooth wave along the bottom."""
    step = (W + 20) / (waves * 2)
    d = "M-10 %s" % f(base)
    x = -10.0
    for i in range(waves * 2):
        up = (i + int(phase)) % 2 == 0
        cy = base - amplitude if up else base + amplitude * 0.35
        d += " Q%s %s %s %s" % (f(x + step / 2), f(cy), f(x + step), f(base))
        x += step
    d += " V%d H-10 Z" % (H + 10)
    return outlined(d, fill)


def gradient(stops):
    body = '  <defs>\n    <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">\n' % H
    for offset, colour in stops:
        body += '      <stop offset="%s" stop-color="%s"/>\n' % (f(offset), colour)
    body += "    </linearGradient>\n  </defs>\n"
    body += '  <rect x="0" y="0" width="%d" height="%d" fill="url(#sky)"/>\n' % (W, H)
    return body


def glow(cx, cy, r, colour, rings=3):
    body = ""
    for i in range(rings, 0, -1):
        body += '  <circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="%s"/>\n' % (
            f(cx), f(cy), f(r * (1 + 0.45 * i)), colour, f(0.12 + 0.06 * (rings - i)))
    return body


def sun(cx, cy, r, fill, shine):
    body = glow(cx, cy, r, C("accent.cream"))
    body += '  <circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%d"/>\n' % (
        f(cx), f(cy), f(r), fill, INK, STROKE)
    body += '  <circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(cx - r * 0.35), f(cy - r * 0.35), f(r * 0.22), shine)
    return body


def city(base, blocks, fill, window):
    """A distant town: chunky rounded blocks with a few lit windows."""
    body = ""
    for (x, w, h) in blocks:
        top = base - h
        d = "M%s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Z" % (
            f(x), f(base + 20), f(top + 18), f(x), f(top), f(x + 18), f(top), f(x + w - 18),
            f(x + w), f(top), f(x + w), f(top + 18), f(base + 20))
        body += outlined(d, fill)
        for row in range(1, int(h // 60)):
            for col in range(int(w // 50)):
                if (row * 7 + col * 3 + int(x)) % 3 == 0:
                    continue
                body += '  <rect x="%s" y="%s" width="18" height="22" rx="6" fill="%s"/>\n' % (
                    f(x + 18 + col * 50), f(top + row * 60 - 30), window)
    return body


def blue_back():
    body = gradient([(0, C("uniform.sky")), (0.7, C("wall.sky")), (1, C("wall.sky"))])
    body += glow(900, 190, 140, C("neutral.white"), rings=4)
    body += rolling(820, 70, 4, C("prop.hill"), phase=1)
    body += rolling(900, 50, 6, C("crook.green"))
    return svg(W, H, "A clear day: a bright blue sky with a soft glow high on the left, over green hills.", body)


def yellow_back():
    body = gradient([(0, C("accent.amber")), (0.45, C("accent.yellow")), (1, C("accent.cream"))])
    # Setting behind the town, so that on the home screen it never reads as a second sun.
    body += sun(1000, 840, 170, C("accent.gold"), C("accent.cream"))
    # Low and light, far behind the station: it must not compete with it.
    blocks = [(180, 170, 130), (380, 120, 170), (530, 200, 110), (1750, 150, 150), (1930, 220, 120),
              (2180, 130, 190), (2340, 180, 140), (2560, 160, 160), (2760, 200, 120)]
    body += city(870, blocks, C("crook.orange"), C("accent.cream"))
    body += rolling(880, 45, 5, C("prop.dough"))
    return svg(W, H, "A warm late afternoon: a golden sky, the sun setting behind a distant town.", body)


def pink_back():
    body = gradient([(0, C("crook.lilac")), (0.5, C("prop.icing")), (1, C("prop.box"))])
    body += sun(1900, 800, 190, C("accent.yellow"), C("accent.cream"))
    body += rolling(800, 80, 3, C("prop.icingPurple"), phase=1)
    body += rolling(900, 50, 5, C("accent.purple"))
    return svg(W, H, "Dawn: a pink and lilac sky, a big sun rising behind purple hills.", body)


def cloud(width, height, fill, shade):
    """A puffy cloud filling its box, with a flat, shaded underside."""
    w, h = width, height
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(w * 0.16), f(h * 0.92), f(w * 0.02), f(h * 0.9), f(w * 0.08), f(h * 0.62),
        f(w * 0.1), f(h * 0.36), f(w * 0.32), f(h * 0.42),
        f(w * 0.38), f(h * 0.02), f(w * 0.6), f(h * 0.18),
        f(w * 0.8), f(h * 0.1), f(w * 0.84), f(h * 0.46),
        f(w * 0.99), f(h * 0.52), f(w * 0.9), f(h * 0.92),
        f(w * 0.5), f(h * 0.98), f(w * 0.16), f(h * 0.92)))
    body = outlined(d, fill)
    body += '  <path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round"/>\n' % (
        f(w * 0.22), f(h * 0.8), f(w * 0.5), f(h * 0.86), f(w * 0.8), f(h * 0.78), shade, STROKE * 3)
    return svg(int(w), int(h), "A puffy cloud.", body)


def birds():
    body = ""
    for (x, y, s) in [(40, 70, 1.0), (130, 30, 0.85), (150, 110, 0.8), (230, 60, 0.7)]:
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s" % (
            f(x - 36 * s), f(y), f(x - 18 * s), f(y - 26 * s), f(x), f(y + 4 * s),
            f(x + 18 * s), f(y - 26 * s), f(x + 36 * s), f(y))
        body += '  <path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>\n' % (
            d, INK, f(STROKE * 2.2))
    return svg(280, 140, "A small flock of birds.", body)


def balloon():
    red, yellow = C("accent.red"), C("accent.yellow")
    body = outlined("M120 20 Q210 20 214 110 Q216 170 150 220 L140 236 H100 L90 220 Q24 170 26 110 Q30 20 120 20 Z", red)
    body += outlined("M120 20 Q160 60 160 120 Q160 180 132 228 H108 Q80 180 80 120 Q80 60 120 20 Z", yellow)
    body += '  <path d="M100 236 L96 262 M140 236 L144 262" stroke="%s" stroke-width="%d" stroke-linecap="round"/>\n' % (INK, STROKE)
    body += outlined("M88 262 H152 V292 Q152 300 144 300 H96 Q88 300 88 292 Z", C("prop.rod"))
    body += '  <circle cx="70" cy="80" r="14" fill="%s" fill-opacity="0.7"/>\n' % C("neutral.white")
    return svg(240, 310, "A hot-air balloon, red and yellow, with its basket.", body)


def plane():
    body = outlined("M30 80 Q30 60 60 58 L250 54 Q300 56 306 78 Q300 100 250 102 L60 100 Q30 98 30 80 Z", C("neutral.white"))
    body += outlined("M40 60 L20 18 Q18 10 28 10 H50 Q58 10 62 18 L90 58 Z", C("accent.red"))
    body += outlined("M140 80 L110 140 Q108 148 118 148 H150 Q158 148 162 140 L200 80 Z", C("accent.red"))
    for x in (120, 160, 200, 240):
        body += '  <circle cx="%d" cy="72" r="9" fill="%s" stroke="%s" stroke-width="3"/>\n' % (x, C("neutral.lens"), INK)
    body += outlined("M300 60 Q316 78 300 96 Q292 78 300 60 Z", C("neutral.grey"))
    return svg(330, 160, "A small propeller plane with red wings.", body)


# --- the template -------------------------------------------------------------------------------

def sprite(name, art, position, order, extra_components=(), children=()):
    obj = {"name": name, "transform": {"position": position},
           "components": [{"type": "SpriteRenderer", "fields": {"sprite": art, "sortingOrder": order}}]}
    obj["components"].extend(extra_components)
    if children:
        obj["children"] = list(children)
    return obj


def start_box(name, centre, size):
    return {"name": name, "transform": {"position": centre},
            "components": [{"type": "BoxCollider2D", "fields": {"size": size, "isTrigger": True}}]}


def sky(sky_id, back, clouds, movers):
    """One sky's container: back art, clouds that cross it, and things that drift by."""
    root = sky_id
    cloud_objects = [start_box("HighStart", [-20, 3.2], [6, 1.2]), start_box("LowStart", [-20, 1.4], [6, 1.4]),
                     start_box("NearStart", [-6, 2.6], [10, 1.6])]
    for i, (art, box) in enumerate(clouds):
        cloud_objects.append(sprite("Cloud%d" % (i + 1), art, [-20 + 8 * i, 2.5], 2, [
            {"type": "CloudMover", "fields": {"start": {"path": "SkyBackground/%s/Clouds/%s" % (root, box),
                                                       "type": "BoxCollider2D"}}}]))
    mover_objects = []
    for (name, art, position, order, fields) in movers:
        mover_objects.append(sprite(name, art, position, order, [{"type": "SkyMoverView", "fields": fields}]))
    return {"name": root, "active": sky_id == "Blue",
            "children": [sprite("Back", back, [0, 0], 0),
                         {"name": "Movers", "children": mover_objects},
                         {"name": "Clouds", "children": cloud_objects}]}


BIRDS = {"xOffset": 1.5, "yOffset": 0.4, "xSpeedMin": 0.35, "xSpeedMax": 0.5, "ySpeedMin": -0.02, "ySpeedMax": 0.03}
BALLOON = {"xOffset": 2, "yOffset": 0.3, "xSpeedMin": 0.06, "xSpeedMax": 0.12, "ySpeedMin": 0.0, "ySpeedMax": 0.02}
PLANE = {"xOffset": 3, "yOffset": 0.3, "xSpeedMin": 0.7, "xSpeedMax": 0.9, "ySpeedMin": 0.0, "ySpeedMax": 0.01}


def template():
    skies = [
        sky("Blue", "art/sky/blue_back.svg",
            [("art/sky/cloud_white.svg", "NearStart"), ("art/sky/cloud_small.svg", "HighStart"),
             ("art/sky/cloud_white.svg", "LowStart"), ("art/sky/cloud_small.svg", "NearStart")],
            [("Birds", "art/sky/birds.svg", [-4, 3.4], 1, BIRDS),
             ("Balloon", "art/sky/balloon.svg", [5.6, 0.5], 1, BALLOON),
             ("Plane", "art/sky/plane.svg", [-16, 4.1], 1, PLANE)]),
        sky("Yellow", "art/sky/yellow_back.svg",
            [("art/sky/cloud_warm.svg", "NearStart"), ("art/sky/cloud_warm.svg", "HighStart"),
             ("art/sky/cloud_small.svg", "LowStart")],
            [("Birds", "art/sky/birds.svg", [2, 3.0], 1, BIRDS),
             ("Balloon", "art/sky/balloon.svg", [6.0, 0.2], 1, BALLOON),
             ("Plane", "art/sky/plane.svg", [-20, 4.0], 1, PLANE)]),
        sky("Pink", "art/sky/pink_back.svg",
            [("art/sky/cloud_pink.svg", "NearStart"), ("art/sky/cloud_pink.svg", "HighStart"),
             ("art/sky/cloud_small.svg", "LowStart"), ("art/sky/cloud_pink.svg", "LowStart")],
            [("Birds", "art/sky/birds.svg", [-2, 2.6], 1, BIRDS),
             ("Balloon", "art/sky/balloon.svg", [-6.2, 0.4], 1, BALLOON),
             ("Plane", "art/sky/plane.svg", [-18, 4.2], 1, PLANE)]),
    ]
    root = {
        "name": "SkyBackground",
        "transform": {"position": SKY_ORIGIN},
        "components": [{"type": "SkyBackgroundView", "fields": {"backgrounds": [
            {"id": s["name"], "container": "SkyBackground/" + s["name"]} for s in skies]}}],
        "children": [{"name": "Sky Camera", "transform": {"position": [0, 0, -10]},
                      "components": [
                          {"type": "Camera", "fields": {"orthographicSize": ART_H / 2, "depth": -100,
                                                        "backgroundColor": C("wall.sky")}},
                          {"type": "SkyCamera", "fields": {"artSize": [ART_W, ART_H]}}]}] + skies,
    }
    text = ("// %s\n// The sky behind the station and the home screen: one container per sky id (the\n"
            "// SkyBackgroundView shows the House's), drawn first by a camera of its own far from the\n"
            "// world's things. Scenes instantiate it as it is; their own camera clears nothing.\n" % HEADER)
    return text + json.dumps({"objects": [root]}, indent=1) + "\n"


def outputs():
    art = {
        "blue_back.svg": blue_back(), "yellow_back.svg": yellow_back(), "pink_back.svg": pink_back(),
        "cloud_white.svg": cloud(300, 150, C("neutral.white"), C("outline.shade")),
        "cloud_small.svg": cloud(200, 100, C("neutral.white"), C("outline.shade")),
        "cloud_warm.svg": cloud(300, 150, C("accent.cream"), C("crook.orange")),
        "cloud_pink.svg": cloud(300, 150, C("prop.box"), C("prop.icing")),
        "birds.svg": birds(), "balloon.svg": balloon(), "plane.svg": plane(),
    }
    out = {os.path.join("assets", "art", "sky", name): text for name, text in art.items()}
    out[os.path.join("assets", "Prefabs", "Sky", "SkyBackground.json")] = template()
    return out


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for rel, text in sorted(outputs().items()):
        path = os.path.join(ROOT, rel)
        if check:
            try:
                with open(path, encoding="utf-8") as fh:
                    if fh.read() != text:
                        stale.append(rel)
            except OSError:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text)
    if stale:
        print("make_sky: out of date, run tools/sky/make_sky.py: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""The patrol's pictures: the accident props (the bicycle, the tree, the ice-cream cart), the donut
shop, the action cloud, the confetti and the continue button's arrow, in art units (100 per world
unit), y down. `build()` gives {file name: svg text}; `size_of(name)` the size in world units.
"""

import math
import os
import sys

# Appended, not put first: the station has modules of the same names as the patrol's.
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "station"))
from svg import INK, C, box, circle, doc, ellipse, light, path, poly, rect, shade, shadow  # noqa: E402

RED = C("accent.red")
YELLOW = C("accent.yellow")
GREEN = C("accent.green")
ORANGE = C("accent.orange")
PINK = C("accent.pink")
TEAL = C("accent.teal")
BLUE = C("accent.blue")
CREAM = C("accent.cream")
LEATHER = C("accent.leather")
SILVER = C("accent.silver")
WHITE = "#ffffff"
TYRE = "#3b3450"


def wheel(r=46):
    w = h = 2 * r + 12
    cx = cy = w / 2
    out = [circle(cx, cy, r, TYRE), circle(cx, cy, r - 12, SILVER),
           circle(cx, cy, 9, "#3b3450")]
    for i in range(4):
        a = math.pi / 4 * i
        out.append(path("M%.1f %.1f L%.1f %.1f" % (cx - math.cos(a) * (r - 14), cy - math.sin(a) * (r - 14),
                                                  cx + math.cos(a) * (r - 14), cy + math.sin(a) * (r - 14)), "none", INK, 4))
    out.append(path("M%.1f %.1f A %d %d 0 0 1 %.1f %.1f" % (cx - r + 10, cy - 8, r - 10, r - 10, cx - 6, cy - r + 10),
                    "none", light(SILVER, 0.8), 5))
    return w, h, out, "A bicycle wheel (also the cart's)."


def bike_frame():
    w, h = 260, 150
    out = [path("M50 110 L110 40 L190 40 L210 110 M110 40 L130 110 L50 110 M190 40 L130 110", "none", INK, 22),
           path("M50 110 L110 40 L190 40 L210 110 M110 40 L130 110 L50 110 M190 40 L130 110", "none", RED, 12),
           rect(90, 18, 56, 18, LEATHER, 9), path("M188 40 L196 10 L228 6", "none", INK, 12),
           path("M188 40 L196 10 L228 6", "none", SILVER, 6), circle(130, 110, 14, SILVER)]
    return w, h, out, "The fallen bicycle's frame."


def helmet():
    w, h = 120, 80
    out = [path("M8 70 Q8 8 60 8 Q112 8 112 70 Z", ORANGE), rect(4, 62, 112, 14, shade(ORANGE), 7),
           path("M30 30 Q50 16 72 18", "none", light(ORANGE, 0.6), 8)]
    return w, h, out, "A child's bicycle helmet."


def stars():
    w, h = 200, 80
    out = []
    for x, y, r in [(30, 40, 20), (100, 28, 24), (170, 44, 18)]:
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
        out.append(poly(pts, YELLOW))
    return w, h, out, "Dizzy stars over a tumble."


def tree():
    w, h = 300, 520
    out = [path("M126 520 L132 300 Q150 280 168 300 L174 520 Z", LEATHER), path("M140 500 L144 320", "none", light(LEATHER, 0.4), 8),
           circle(150, 180, 120, GREEN), circle(70, 250, 70, GREEN), circle(230, 250, 70, GREEN), circle(150, 90, 80, GREEN),
           circle(110, 140, 30, light(GREEN, 0.45), None), circle(196, 206, 16, RED), circle(96, 270, 14, RED), circle(170, 120, 14, RED)]
    return w, h, out, "The tree (its trunk's foot is the bottom of the picture)."


def leaves():
    w, h = 120, 60
    out = [ellipse(30, 30, 24, 14, GREEN), ellipse(80, 24, 20, 12, light(GREEN, 0.2)), ellipse(100, 44, 14, 9, GREEN)]
    return w, h, out, "A few leaves shaken off the tree."


def cart():
    w, h = 320, 240
    out = box(20, 100, 280, 110, CREAM, 24) + [
        rect(20, 120, 280, 26, PINK, 8), rect(20, 168, 280, 12, TEAL, 6),
        path("M300 120 L318 60", "none", INK, 12), path("M300 120 L318 60", "none", SILVER, 6),
        path("M60 100 L60 30", "none", INK, 8), path("M260 100 L260 30", "none", INK, 8),
        path("M40 34 Q160 -6 280 34 Z", PINK), path("M70 26 Q160 4 250 26", "none", light(PINK, 0.6), 8)]
    return w, h, out, "The ice-cream cart with its awning."


def scoop(colour, name):
    w, h = 90, 80
    out = [path("M8 50 Q8 6 45 6 Q82 6 82 50 Q70 66 58 54 Q45 72 32 54 Q20 66 8 50 Z", colour),
           circle(32, 26, 9, light(colour, 0.6), None)]
    return w, h, out, "A scoop of %s ice cream." % name


def donut(w=160, h=160, comment="A donut."):
    cx, cy, r = w / 2, h / 2, w / 2 - 8
    out = [circle(cx, cy, r, C("accent.bronze")), circle(cx, cy, r - 12, PINK), circle(cx, cy, r * 0.32, C("wall.sky")),
           path("M%.1f %.1f l12 -6 M%.1f %.1f l-4 12 M%.1f %.1f l10 8" % (cx - r * 0.5, cy - r * 0.4, cx + r * 0.4, cy - r * 0.5,
                                                                          cx + r * 0.5, cy + r * 0.3), "none", YELLOW, 8),
           path("M%.1f %.1f l-10 6 M%.1f %.1f l8 8" % (cx - r * 0.4, cy + r * 0.5, cx + r * 0.05, cy + r * 0.6), "none", TEAL, 8)]
    return w, h, out, comment


def donut_shop():
    w, h = 900, 620
    out = box(40, 180, 820, 440, C("wall.cream"), 20) + [
        rect(20, 150, 860, 60, PINK, 20),
        path("M40 210 L100 280 L160 210 L220 280 L280 210 L340 280 L400 210 L460 280 L520 210 L580 280 L640 210 L700 280 "
             "L760 210 L820 280 L860 210 Z", WHITE),
        rect(90, 330, 280, 200, C("wall.sky"), 16), rect(110, 350, 110, 80, light(C("wall.sky"), 0.6), 8, None),
        rect(520, 320, 220, 300, TEAL, 16), circle(700, 480, 14, YELLOW), rect(540, 340, 180, 110, light(TEAL, 0.5), 12),
        rect(60, 540, 340, 40, C("wall.floor"), 10)]
    _, _, sign, _ = donut(300, 300)
    # The facade stands under the sign on the roof.
    out = ['<g transform="translate(0 150)">%s</g>' % "".join(out), '<g transform="translate(300 0)">%s</g>' % "".join(sign)]
    return w, h + 150, out, "The donut shop, with a giant donut on its roof."


def cloud():
    w, h = 560, 420
    out = []
    for cx, cy, r in [(150, 250, 120), (280, 170, 140), (410, 250, 120), (280, 300, 130), (110, 320, 80), (450, 320, 80)]:
        out.append(circle(cx, cy, r, WHITE))
    for cx, cy, r in [(150, 250, 110), (280, 170, 130), (410, 250, 110), (280, 300, 120), (110, 320, 70), (450, 320, 70)]:
        out.append(circle(cx, cy, r, WHITE, None))
    out += [circle(230, 140, 40, light(SILVER, 0.7), None)]
    _, _, s, _ = stars()
    out.append('<g transform="translate(180 220)">%s</g>' % "".join(s))
    out.append(path("M200 330 l20 -30 l20 30 M320 330 l20 -30 l20 30", "none", INK, 8))
    return w, h, out, "The action cloud that hides a rescue."


def confetti():
    w, h = 30, 18
    return w, h, [rect(2, 2, 26, 14, WHITE, 4, INK, 3)], "A bit of confetti, tinted by its particle system."


def arrow():
    w, h = 130, 130
    return w, h, [path("M30 18 L112 65 L30 112 Q18 65 30 18 Z", WHITE)], "The continue button's arrow."


def gauge_dial():
    """A half-round gauge: empty on the left, full on the right, and a bolt for the nitro."""
    w, h = 260, 160
    cx, cy, r = 130, 140, 112

    def arc(a0, a1, rr):
        # angles in degrees, 180 = left, 0 = right (y down: the arc bulges upwards)
        x0, y0 = cx + rr * math.cos(math.radians(a0)), cy - rr * math.sin(math.radians(a0))
        x1, y1 = cx + rr * math.cos(math.radians(a1)), cy - rr * math.sin(math.radians(a1))
        return x0, y0, x1, y1

    out = [path("M18 140 A112 112 0 0 1 242 140 Z", CREAM)]
    for a0, a1, colour in [(180, 120, GREEN), (120, 60, YELLOW), (60, 0, RED)]:
        x0, y0, x1, y1 = arc(a0, a1, 86)
        out.append(path("M%.1f %.1f A86 86 0 0 1 %.1f %.1f" % (x0, y0, x1, y1), "none", colour, 22))
    out.append(path("M18 140 A112 112 0 0 1 242 140 Z", "none"))
    out.append(path("M138 58 L112 104 L130 104 L120 136 L150 88 L132 88 Z", BLUE))
    return w, h, out, "The nitro gauge's dial."


def gauge_needle():
    w, h = 36, 120
    return w, h, [path("M18 6 L28 96 Q18 106 8 96 Z", RED), circle(18, 98, 14, TYRE)], "The nitro gauge's needle, turning about its hub."


def gauge_flame():
    w, h = 280, 120
    out = [path("M40 110 Q20 60 60 20 Q70 60 90 50 Q100 10 140 4 Q150 50 180 40 Q200 20 230 24 Q260 70 240 110 Z",
                ORANGE), path("M80 110 Q70 80 100 56 Q110 80 140 60 Q160 80 180 64 Q200 90 190 110 Z", YELLOW, None)]
    return w, h, out, "The flames round the gauge while the nitro burns."


def road_marker():
    w, h = 60, 160
    return w, h, [rect(16, 20, 28, 140, "#f1f3f5", 8), rect(8, 8, 44, 44, RED, 22), rect(20, 20, 20, 20, WHITE, 10, None)], \
        "A marker post at the side of the road."


ART = {
    "bike_wheel": wheel, "bike_frame": bike_frame, "helmet": helmet, "stars": stars, "tree": tree, "leaves": leaves,
    "cart": cart, "scoop_pink": lambda: scoop(PINK, "strawberry"), "scoop_mint": lambda: scoop(C("accent.sprinkleGreen"), "mint"),
    "scoop_vanilla": lambda: scoop(CREAM, "vanilla"), "donut": lambda: donut(comment="A donut from the shop."),
    "donut_shop": donut_shop, "action_cloud": cloud, "confetti": confetti, "icon_continue": arrow, "marker": road_marker,
    "gauge_dial": gauge_dial, "gauge_needle": gauge_needle, "gauge_flame": gauge_flame,
}


def shadow_art():
    return 200, 40, [shadow(100, 20, 96, 16)], "A soft shadow under whatever stands on the road."


def build():
    out = {}
    for name, fn in ART.items():
        w, h, body, comment = fn()
        out[name + ".svg"] = doc(w, h, body, comment)
    w, h, body, comment = shadow_art()
    out["shadow.svg"] = doc(w, h, body, comment)
    return out


def size_of(name):
    fn = ART.get(name)
    w, h = (fn()[:2] if fn else shadow_art()[:2])
    return w / 100.0, h / 100.0

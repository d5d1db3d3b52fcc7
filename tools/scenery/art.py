"""The patrol sceneries' art: skies, far hills and skylines, the middle row of houses and trees, the
near bushes and the small things that move, as SVG in art units (100 per world unit), y down.

Every colour comes from tools/palette.json (shades and highlights are mixed from it, as the
station's art does), every shape carries the one dark outline, and whatever stands on the ground
has a soft shadow.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "station"))
import palette  # noqa: E402
from svg import INK, STROKE, circle, doc, ellipse, f, light, line, mix, path, poly, rect, shade, shadow  # noqa: E402

C = palette.get
PPU = 100
HEADER = "Written by tools/scenery/make_scenery.py; change the generator and run it again."

WHITE = C("neutral.white")
GLASS = C("neutral.lens")
LIT = C("accent.cream")
GLOW = C("accent.amber")


def svg(w, h, body, comment):
    return doc(w, h, body, "%s %s" % (comment, HEADER))


# --- shapes -------------------------------------------------------------------------------------

def ridge(w, base, amplitude, bumps, fill, seed, bottom, flat_ends=True, sharp=False):
    """A row of rounded hills (or pointed peaks) whose two ends meet at `base`, filled down to `bottom`."""
    rnd = random.Random(seed)
    xs = [0.0]
    for i in range(1, bumps):
        xs.append(w * i / bumps + rnd.uniform(-0.2, 0.2) * w / bumps)
    xs.append(float(w))
    d = "M-6 %s L0 %s" % (f(base), f(base))
    for i in range(len(xs) - 1):
        x0, x1 = xs[i], xs[i + 1]
        top = base - amplitude * rnd.uniform(0.55, 1.0)
        if sharp:
            mid = (x0 + x1) / 2
            d += " L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s" % (
                f(mid - (x1 - x0) * 0.12), f(top + 30), f(mid), f(top - 10), f(mid + (x1 - x0) * 0.12), f(top + 30),
                f(mid + (x1 - x0) * 0.14), f(top + 40), f(mid + (x1 - x0) * 0.2), f(top + 60), f(x1), f(base))
        else:
            d += " C%s %s %s %s %s %s" % (f(x0 + (x1 - x0) * 0.3), f(top), f(x0 + (x1 - x0) * 0.7), f(top), f(x1), f(base))
    d += " L%s %s V%s H-6 Z" % (f(w + 6), f(base), f(bottom + 6))
    return [path(d, fill)]


def band(w, top, bottom, fill, stroke=True):
    """A flat strip of ground across the whole piece (its ends meet the neighbours')."""
    out = [rect(-6, top, w + 12, bottom - top + 6, fill, 0, None)]
    if stroke:
        out.append(line(-6, top, w + 6, top, INK, STROKE))
    return out


def round_tree(x, ground, h, leaf, trunk=None):
    trunk = trunk or C("hair.brown")
    r = h * 0.34
    out = [shadow(x, ground, r * 0.9)]
    out.append(rect(x - h * 0.06, ground - h * 0.45, h * 0.12, h * 0.45, trunk, h * 0.03))
    cy = ground - h + r
    out.append(circle(x, cy, r, leaf))
    out.append(circle(x - r * 0.55, cy + r * 0.35, r * 0.62, leaf))
    out.append(circle(x + r * 0.55, cy + r * 0.3, r * 0.66, leaf))
    out.append(circle(x - r * 0.3, cy - r * 0.35, r * 0.22, light(leaf, 0.4), None, 0))
    return out


def pine(x, ground, h, leaf, trunk=None, snow=None):
    trunk = trunk or C("hair.dark")
    w = h * 0.42
    out = [shadow(x, ground, w * 0.55)]
    out.append(rect(x - h * 0.045, ground - h * 0.2, h * 0.09, h * 0.2, trunk, 4))
    for i, (top, bottom, width) in enumerate([(0.0, 0.42, 0.6), (0.2, 0.66, 0.82), (0.42, 0.86, 1.0)]):
        t, b, ww = ground - h + h * top, ground - h * 0.14 - (0.86 - bottom) * h, w * width
        out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(x), f(t), f(x + ww * 0.25), f(t + (b - t) * 0.5), f(x + ww / 2), f(b),
            f(x), f(b + 14), f(x - ww / 2), f(b), f(x - ww * 0.25), f(t + (b - t) * 0.5), f(x), f(t)),
            leaf if i != 1 else shade(leaf, 0.08)))
    out.append(path("M%s %s Q%s %s %s %s" % (f(x - w * 0.06), f(ground - h * 0.9), f(x - w * 0.16),
                                             f(ground - h * 0.75), f(x - w * 0.22), f(ground - h * 0.62)),
                    "none", light(leaf, 0.45), STROKE * 1.6))
    return out


def palm(x, ground, h, leaf, lean=1):
    trunk = C("prop.dough")
    out = [shadow(x, ground, h * 0.2)]
    topx, topy = x + lean * h * 0.18, ground - h
    out.append(path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        f(x - 14), f(ground), f(x + lean * h * 0.02), f(ground - h * 0.55), f(topx - 8), f(topy),
        f(topx + 8), f(topy), f(x + lean * h * 0.1), f(ground - h * 0.55), f(x + 14), f(ground)), trunk))
    for i in range(1, 5):
        yy = ground - h * i / 5
        xx = x + lean * h * 0.18 * (i / 5) ** 1.6
        out.append(line(xx - 11, yy, xx + 11, yy - 4, shade(trunk, 0.3), 4))
    for ang in (-160, -120, -60, -20, 200):
        a = math.radians(ang)
        ex, ey = topx + math.cos(a) * h * 0.42, topy + math.sin(a) * h * 0.3 + h * 0.12
        cx, cy = topx + math.cos(a) * h * 0.22, topy - h * 0.12
        out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(topx), f(topy), f(cx), f(cy - 22), f(ex), f(ey), f(cx), f(cy + 26), f(topx), f(topy)), leaf))
    out.append(circle(topx - 10, topy + 10, 12, C("hair.brown")))
    out.append(circle(topx + 12, topy + 12, 12, C("hair.brown")))
    return out


def bush(x, ground, w, fill, flowers=None):
    h = w * 0.55
    out = [shadow(x, ground, w * 0.55)]
    out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(x - w / 2), f(ground), f(x - w * 0.62), f(ground - h * 0.7), f(x - w * 0.2), f(ground - h * 0.8),
        f(x), f(ground - h * 1.25), f(x + w * 0.22), f(ground - h * 0.85),
        f(x + w * 0.62), f(ground - h * 0.75), f(x + w / 2), f(ground)), fill))
    out.append(ellipse(x - w * 0.18, ground - h * 0.78, w * 0.1, h * 0.12, light(fill, 0.4), None, 0))
    if flowers:
        for i, (dx, dy) in enumerate([(-0.3, 0.45), (0.05, 0.75), (0.28, 0.4), (-0.05, 0.3)]):
            out.append(circle(x + dx * w, ground - dy * h, max(8, w * 0.06), flowers[i % len(flowers)], INK, 3))
    return out


def house(x, ground, w, h, wall, roof, door, lit=False, shop=None, storeys=1):
    out = [shadow(x + w / 2, ground, w * 0.6)]
    out.append(rect(x, ground - h, w, h, wall, 8))
    out.append(rect(x + 8, ground - h + 8, w * 0.08, h - 24, light(wall, 0.5), 4, None, 0, 0.8))
    roof_h = h * 0.45
    out.append(path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        f(x - 24), f(ground - h + 6), f(x + w / 2 - 16), f(ground - h - roof_h), f(x + w / 2), f(ground - h - roof_h - 8),
        f(x + w / 2 + 16), f(ground - h - roof_h), f(x + w + 24), f(ground - h + 6)), roof))
    window = GLOW if lit else GLASS
    rows = storeys
    for r in range(rows):
        wy = ground - h + 30 + r * (h - 40) / max(1, rows)
        for cx in (x + w * 0.22, x + w * 0.78):
            if shop and r == rows - 1:
                continue
            out.append(rect(cx - w * 0.1, wy, w * 0.2, min(70, (h - 40) / rows - 20), window, 8))
            out.append(line(cx, wy + 4, cx, wy + min(70, (h - 40) / rows - 20) - 4, INK, 3))
    if shop:
        out.append(rect(x + 10, ground - 110, w - 20, 100, window, 8))
        stripes = int((w + 24) // 36)
        for i in range(stripes):
            sx = x - 12 + i * (w + 24) / stripes
            out.append(path("M%s %s H%s L%s %s Q%s %s %s %s Z" % (
                f(sx), f(ground - 150), f(sx + (w + 24) / stripes), f(sx + (w + 24) / stripes), f(ground - 118),
                f(sx + (w + 24) / stripes / 2), f(ground - 100), f(sx), f(ground - 118)),
                shop if i % 2 == 0 else WHITE, INK, 4))
    else:
        out.append(rect(x + w / 2 - 26, ground - 90, 52, 90, door, 10))
        out.append(circle(x + w / 2 + 14, ground - 44, 5, C("accent.gold"), None, 0))
    return out


def tower(x, ground, w, h, wall, window, lit_seed=None, spire=False, top=None):
    """A tall city block with rows of windows; `lit_seed` lights some of them at random."""
    out = [rect(x, ground - h, w, h + 10, wall, 10)]
    out.append(rect(x + 8, ground - h + 10, w * 0.1, h - 20, light(wall, 0.4), 4, None, 0, 0.7))
    if top:
        out.append(rect(x + w * 0.15, ground - h - 40, w * 0.7, 44, top, 8))
    if spire:
        out.append(poly([(x + w / 2 - 14, ground - h - (40 if top else 0)), (x + w / 2, ground - h - 170),
                         (x + w / 2 + 14, ground - h - (40 if top else 0))], shade(wall, 0.1)))
    rnd = random.Random(lit_seed)
    cols = max(1, int((w - 30) // 44))
    gap = (w - cols * 26) / (cols + 1)
    y = ground - h + 30
    while y < ground - 60:
        for c in range(cols):
            wx = x + gap + c * (26 + gap)
            on = lit_seed is not None and rnd.random() < 0.45
            out.append(rect(wx, y, 26, 34, GLOW if on else window, 6, None, 0))
        y += 56
    return out


def barn(x, ground, w, h):
    red, white = C("accent.red"), WHITE
    out = [shadow(x + w / 2, ground, w * 0.6)]
    out.append(path("M%s %s V%s L%s %s L%s %s V%s Z" % (
        f(x), f(ground), f(ground - h * 0.65), f(x + w / 2), f(ground - h), f(x + w), f(ground - h * 0.65), f(ground)), red))
    out.append(path("M%s %s L%s %s L%s %s" % (f(x - 14), f(ground - h * 0.62), f(x + w / 2), f(ground - h - 16),
                                              f(x + w + 14), f(ground - h * 0.62)), "none", shade(red, 0.35), 16))
    out.append(rect(x + w * 0.3, ground - h * 0.45, w * 0.4, h * 0.45, shade(red, 0.15)))
    out.append(line(x + w * 0.3, ground - h * 0.45, x + w * 0.7, ground, white, 8))
    out.append(line(x + w * 0.7, ground - h * 0.45, x + w * 0.3, ground, white, 8))
    out.append(rect(x + w * 0.42, ground - h * 0.78, w * 0.16, h * 0.14, C("accent.yellow"), 6))
    return out


def silo(x, ground, w, h):
    grey = C("neutral.grey")
    return [shadow(x + w / 2, ground, w * 0.6), rect(x, ground - h, w, h, grey, 10),
            path("M%s %s Q%s %s %s %s Z" % (f(x), f(ground - h + 4), f(x + w / 2), f(ground - h - w * 0.6), f(x + w),
                                           f(ground - h + 4)), C("accent.red")),
            rect(x + 10, ground - h + 20, w * 0.15, h - 40, light(grey, 0.5), 6, None, 0)]


def cow(x, ground, s=1.0, flip=False):
    k = -1 if flip else 1
    white, black, pink = WHITE, C("crook.stripe"), C("accent.cheek")
    out = [shadow(x, ground, 70 * s)]
    for lx in (-40, -18, 22, 42):
        out.append(rect(x + k * lx * s - 7 * s, ground - 44 * s, 14 * s, 44 * s, white, 5 * s))
    out.append(ellipse(x, ground - 62 * s, 62 * s, 32 * s, white))
    out.append(ellipse(x - k * 18 * s, ground - 70 * s, 16 * s, 12 * s, black, None, 0))
    out.append(ellipse(x + k * 22 * s, ground - 56 * s, 12 * s, 10 * s, black, None, 0))
    hx = x + k * 64 * s
    out.append(ellipse(hx, ground - 84 * s, 24 * s, 22 * s, white))
    out.append(ellipse(hx + k * 10 * s, ground - 72 * s, 16 * s, 11 * s, pink))
    out.append(circle(hx - k * 2 * s, ground - 90 * s, 5 * s, INK, None, 0))
    out.append(path("M%s %s q%s %s %s %s" % (f(hx - k * 14 * s), f(ground - 104 * s), f(k * -4 * s), f(-12 * s),
                                            f(k * -12 * s), f(-14 * s)), "none", INK, 5 * s))
    return out


def haystack(x, ground, w):
    hay = C("accent.yellow")
    return [shadow(x, ground, w * 0.6),
            path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x - w / 2), f(ground), f(x - w * 0.5), f(ground - w * 0.9),
                                                      f(x), f(ground - w * 0.9), f(x + w * 0.5), f(ground - w * 0.9),
                                                      f(x + w / 2), f(ground)), hay),
            line(x - w * 0.3, ground - w * 0.3, x + w * 0.3, ground - w * 0.35, shade(hay, 0.25), 5),
            line(x - w * 0.25, ground - w * 0.55, x + w * 0.2, ground - w * 0.6, shade(hay, 0.25), 5)]


def fence(x0, x1, ground, h, fill):
    out = [rect(x0, ground - h * 0.7, x1 - x0, h * 0.14, fill, 5), rect(x0, ground - h * 0.35, x1 - x0, h * 0.14, fill, 5)]
    x = x0 + 10
    while x < x1 - 10:
        out.append(path("M%s %s V%s L%s %s L%s %s V%s Z" % (f(x), f(ground), f(ground - h + 12), f(x + 12), f(ground - h),
                                                           f(x + 24), f(ground - h + 12), f(ground)), fill))
        x += 60
    return out


def lamp(x, ground, h, on=False):
    metal = C("uniform.navy")
    out = [shadow(x, ground, 30)]
    if on:
        out.append(circle(x + 40, ground - h + 20, 70, C("accent.cream"), None, 0, 0.35))
    out.append(rect(x - 8, ground - h + 10, 16, h - 10, metal, 6))
    out.append(path("M%s %s Q%s %s %s %s" % (f(x), f(ground - h + 14), f(x + 10), f(ground - h - 16), f(x + 40),
                                             f(ground - h + 4)), "none", metal, 12))
    out.append(ellipse(x + 40, ground - h + 14, 22, 12, C("accent.yellow") if on else C("accent.cream")))
    return out


def cactus(x, ground, h, fill):
    w = h * 0.2
    out = [shadow(x, ground, w * 1.4)]
    out.append(path("M%s %s V%s Q%s %s %s %s V%s Z" % (f(x - w / 2), f(ground), f(ground - h + w / 2), f(x), f(ground - h - w * 0.2),
                                                      f(x + w / 2), f(ground - h + w / 2), f(ground)), fill))
    for side, at, arm in ((-1, 0.55, 0.3), (1, 0.4, 0.38)):
        ax = x + side * w / 2
        ay = ground - h * at
        out.append(path("M%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s H%s Z" % (
            f(ax), f(ay), f(ax + side * w * 0.8), f(ax + side * w * 1.3), f(ay), f(ax + side * w * 1.3), f(ay - w * 0.4),
            f(ay - h * arm), f(ax + side * w * 1.3 + side * -w * 0.5), f(ay - h * arm - w * 0.5), f(ax + side * w * 0.8),
            f(ay - h * arm), f(ax + side * w * 0.8)), fill))
        out.append(path("M%s %s V%s H%s V%s Z" % (f(ax), f(ay), f(ay - w * 0.55), f(ax + side * w * 0.9), f(ay)), fill, None, 0))
    out.append(line(x - w * 0.15, ground - h * 0.85, x - w * 0.15, ground - h * 0.2, light(fill, 0.4), 6))
    out.append(circle(x, ground - h - w * 0.05, w * 0.22, C("accent.pink"), INK, 4))
    return out


def mesa(x, ground, w, h, fill):
    return [path("M%s %s L%s %s Q%s %s %s %s H%s Q%s %s %s %s L%s %s Z" % (
        f(x), f(ground), f(x + w * 0.12), f(ground - h * 0.8), f(x + w * 0.14), f(ground - h), f(x + w * 0.22), f(ground - h),
        f(x + w * 0.78), f(x + w * 0.86), f(ground - h), f(x + w * 0.88), f(ground - h * 0.8), f(x + w), f(ground)), fill),
        line(x + w * 0.2, ground - h * 0.55, x + w * 0.8, ground - h * 0.55, shade(fill, 0.15), 10),
        line(x + w * 0.16, ground - h * 0.3, x + w * 0.84, ground - h * 0.3, shade(fill, 0.15), 10)]


def rock(x, ground, w, fill):
    return [shadow(x, ground, w * 0.6),
            path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x - w / 2), f(ground), f(x - w * 0.45), f(ground - w * 0.7),
                                                      f(x), f(ground - w * 0.6), f(x + w * 0.55), f(ground - w * 0.55),
                                                      f(x + w / 2), f(ground)), fill),
            ellipse(x - w * 0.12, ground - w * 0.38, w * 0.12, w * 0.06, light(fill, 0.45), None, 0)]


def flowers(x, ground, colours):
    out = []
    for i, c in enumerate(colours):
        fx = x + i * 34
        out.append(line(fx, ground, fx, ground - 40 - (i % 2) * 14, C("accent.green"), 5))
        out.append(circle(fx, ground - 44 - (i % 2) * 14, 12, c, INK, 3))
        out.append(circle(fx, ground - 44 - (i % 2) * 14, 4, C("accent.yellow"), None, 0))
    return out


def grass(x, ground, fill):
    return [path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (f(x - 22), f(ground), f(x - 14), f(ground - 34), f(x - 4),
                                                         f(ground - 10), f(x + 8), f(ground - 40), f(x + 22), f(ground)), fill, INK, 3)]


def umbrella(x, ground, h, colour):
    out = [shadow(x, ground, 60), line(x, ground, x - 10, ground - h, C("neutral.dark"), 8)]
    out.append(path("M%s %s Q%s %s %s %s Z" % (f(x - 10 - h * 0.5), f(ground - h + 10), f(x - 10), f(ground - h * 1.55),
                                              f(x - 10 + h * 0.5), f(ground - h + 10)), colour))
    out.append(path("M%s %s Q%s %s %s %s" % (f(x - 10), f(ground - h * 1.3), f(x - 2), f(ground - h * 1.1), f(x - 10),
                                             f(ground - h + 12)), "none", WHITE, 10))
    return out


def taxi(x, ground, s=1.0):
    """A yellow taxi, parked, seen from the side."""
    yellow = C("accent.yellow")
    w = 300 * s
    out = [shadow(x, ground, w * 0.55)]
    out.append(path("M%s %s V%s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s V%s Z" % (
        f(x - w / 2), f(ground - 30 * s), f(ground - 70 * s), f(x - w / 2), f(ground - 90 * s), f(x - w * 0.38), f(ground - 92 * s),
        f(x - w * 0.24), f(ground - 140 * s), f(x - w * 0.2), f(ground - 148 * s), f(x - w * 0.1), f(ground - 148 * s),
        f(x + w * 0.2), f(ground - 148 * s), f(x + w / 2), f(ground - 88 * s), f(x + w / 2), f(ground - 70 * s),
        f(ground - 30 * s)), yellow))
    out.append(path("M%s %s L%s %s H%s L%s %s Z" % (f(x - w * 0.32), f(ground - 94 * s), f(x - w * 0.2), f(ground - 136 * s),
                                                  f(x + w * 0.16), f(x + w * 0.32), f(ground - 94 * s)), GLASS, INK, 4))
    out.append(line(x - w * 0.02, ground - 136 * s, x - w * 0.02, ground - 94 * s, INK, 5))
    out.append(rect(x - w * 0.1, ground - 172 * s, w * 0.2, 26 * s, C("accent.cream"), 6))
    for i in range(6):
        out.append(rect(x - w * 0.4 + i * w * 0.14, ground - 66 * s, w * 0.07, 14 * s, INK if i % 2 == 0 else WHITE, 0, None))
    for wx in (x - w * 0.3, x + w * 0.3):
        out.append(circle(wx, ground - 28 * s, 30 * s, C("neutral.charcoal")))
        out.append(circle(wx, ground - 28 * s, 12 * s, C("neutral.grey"), None, 0))
    return out


def windmill(w, h):
    """The blades of a windmill (they turn); the tower is drawn with the piece."""
    wood, sail = C("accent.leather"), C("accent.cream")
    out = []
    cx, cy = w / 2, h / 2
    for ang in (0, 90, 180, 270):
        a = math.radians(ang)
        ex, ey = cx + math.cos(a) * (w / 2 - 10), cy + math.sin(a) * (h / 2 - 10)
        px, py = -math.sin(a), math.cos(a)
        out.append(line(cx, cy, ex, ey, wood, 12))
        out.append(poly([(cx + (ex - cx) * 0.3, cy + (ey - cy) * 0.3), (ex, ey), (ex + px * 44, ey + py * 44),
                         (cx + (ex - cx) * 0.3 + px * 44, cy + (ey - cy) * 0.3 + py * 44)], sail))
    out.append(circle(cx, cy, 20, wood))
    return svg(w, h, out, "The sails of a windmill.")


# --- the small things that move -------------------------------------------------------------------

def cloud(w, h, fill, shade_colour):
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(w * 0.16), f(h * 0.92), f(w * 0.02), f(h * 0.9), f(w * 0.08), f(h * 0.62),
        f(w * 0.1), f(h * 0.36), f(w * 0.32), f(h * 0.42), f(w * 0.38), f(h * 0.04), f(w * 0.6), f(h * 0.18),
        f(w * 0.8), f(h * 0.1), f(w * 0.84), f(h * 0.46), f(w * 0.98), f(h * 0.52), f(w * 0.9), f(h * 0.92),
        f(w * 0.5), f(h * 0.97), f(w * 0.16), f(h * 0.92)))
    body = [path(d, fill), path("M%s %s Q%s %s %s %s" % (f(w * 0.22), f(h * 0.8), f(w * 0.5), f(h * 0.86), f(w * 0.8),
                                                         f(h * 0.78)), "none", shade_colour, STROKE * 3)]
    return svg(w, h, body, "A puffy cloud.")


def birds(colour=INK):
    body = []
    for (x, y, s) in [(40, 70, 1.0), (130, 30, 0.85), (160, 110, 0.8)]:
        body.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (
            f(x - 36 * s), f(y), f(x - 18 * s), f(y - 26 * s), f(x), f(y + 4 * s), f(x + 18 * s), f(y - 26 * s),
            f(x + 36 * s), f(y)), "none", colour, STROKE * 2.2))
    return svg(220, 140, body, "A small flock of birds.")


def sun(r, fill, glow_colour):
    w = r * 5
    body = [circle(w / 2, w / 2, r * (1 + 0.45 * i), glow_colour, None, 0, 0.12 + 0.06 * (3 - i)) for i in (3, 2, 1)]
    body.append(circle(w / 2, w / 2, r, fill))
    body.append(circle(w / 2 - r * 0.35, w / 2 - r * 0.35, r * 0.22, light(fill, 0.6), None, 0))
    return svg(w, w, body, "The sun with its glow.")


def moon(r):
    w = r * 5.2
    fill = C("accent.cream")
    body = [circle(w / 2, w / 2, r * (1 + 0.5 * i), C("neutral.white"), None, 0, 0.06 + 0.04 * (3 - i)) for i in (3, 2, 1)]
    body.append(circle(w / 2, w / 2, r, fill))
    for (dx, dy, rr) in ((-0.3, -0.2, 0.18), (0.25, 0.2, 0.24), (0.1, -0.45, 0.1)):
        body.append(circle(w / 2 + dx * r, w / 2 + dy * r, rr * r, shade(fill, 0.12), None, 0))
    return svg(w, w, body, "A full moon.")


def star(r, fill):
    w = r * 2.6
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.48
        pts.append((w / 2 + math.cos(a) * rr, w / 2 + math.sin(a) * rr))
    return svg(w, w, [poly(pts, fill, INK, 4)], "A twinkling star.")


def boat(w, h):
    hull, sail = C("accent.red"), WHITE
    body = [path("M%s %s H%s L%s %s Q%s %s %s %s Z" % (f(10), f(h * 0.62), f(w - 10), f(w * 0.82), f(h - 10), f(w / 2), f(h - 2),
                                                     f(w * 0.18), f(h - 10)), hull),
            line(10, h * 0.7, w - 14, h * 0.7, WHITE, 8),
            line(w * 0.48, h * 0.62, w * 0.48, 14, C("hair.brown"), 8),
            poly([(w * 0.52, 18), (w * 0.88, h * 0.56), (w * 0.52, h * 0.56)], sail),
            poly([(w * 0.44, 40), (w * 0.44, h * 0.56), (w * 0.16, h * 0.56)], C("accent.yellow"))]
    return svg(w, h, body, "A little sailing boat.")


def tumbleweed(r):
    w = r * 2 + 20
    fill = C("prop.sackTie")
    body = [circle(w / 2, w / 2, r, mix(fill, C("wall.sand"), 0.4))]
    for i in range(6):
        a = math.radians(i * 60)
        body.append(path("M%s %s Q%s %s %s %s" % (
            f(w / 2 + math.cos(a) * r * 0.9), f(w / 2 + math.sin(a) * r * 0.9), f(w / 2 + math.cos(a + 1.2) * r * 0.2),
            f(w / 2 + math.sin(a + 1.2) * r * 0.2), f(w / 2 + math.cos(a + 2.6) * r * 0.9), f(w / 2 + math.sin(a + 2.6) * r * 0.9)),
            "none", shade(fill, 0.3), 6))
    return svg(w, w, body, "A tumbleweed.")


def window_light(w, h):
    return svg(w, h, [rect(3, 3, w - 6, h - 6, GLOW, 6, None, 0), rect(8, 8, (w - 16) * 0.4, (h - 16) * 0.5, LIT, 4, None, 0)],
               "A lit window that flickers.")


def splash():
    water, foam = C("accent.sprinkleBlue"), WHITE
    body = []
    for (dx, h, r) in ((-70, 70, 22), (-30, 110, 26), (20, 120, 28), (60, 80, 22)):
        body.append(path("M%s %s Q%s %s %s %s" % (f(110), f(150), f(110 + dx * 0.5), f(150 - h), f(110 + dx), f(150 - h * 0.7)),
                         "none", water, 14))
        body.append(circle(110 + dx, 150 - h * 0.7 - r * 0.4, r * 0.6, water, INK, 4))
    body.append(ellipse(110, 150, 90, 18, foam))
    return svg(220, 170, body, "A splash of puddle water.")


def puddle(w, h):
    water = C("accent.sprinkleBlue")
    return svg(w, h, [ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 6, water),
                      ellipse(w * 0.35, h * 0.4, w * 0.12, h * 0.12, light(water, 0.6), None, 0)],
               "A puddle on the road.")


def nitro(w, h):
    """A nitro pick-up: a round badge with a lightning bolt."""
    fill, bolt = C("accent.teal"), C("accent.yellow")
    body = [circle(w / 2, h / 2, w / 2 - 8, C("neutral.white"), None, 0, 0.35),
            circle(w / 2, h / 2, w / 2 - 22, fill),
            poly([(w * 0.56, h * 0.2), (w * 0.34, h * 0.54), (w * 0.5, h * 0.54), (w * 0.42, h * 0.82), (w * 0.68, h * 0.44),
                  (w * 0.52, h * 0.44)], bolt, INK, 4),
            circle(w * 0.36, h * 0.32, w * 0.06, light(fill, 0.7), None, 0)]
    return svg(w, h, body, "A nitro pick-up.")


def dash(w, h, colour):
    return svg(w, h, [rect(2, 2, w - 4, h - 4, colour, h / 2 - 2, None, 0)], "A road marking.")


def pebble(w, h, colour):
    return svg(w, h, [ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, colour, INK, 3)], "A pebble in the road.")

"""The pictures of the hidden-object items, one function per item id.

Each drawing is in a design box about 100 units tall (y down), standing on the box's bottom
edge; make_items.py scales it to the item's size. What tells each item apart at a glance is
written beside it: its colour, its silhouette and one telling detail. Items that share a name
(the two keys, stamps, magnifiers and cameras) differ in all three.
"""

import math

from pen import (C, INK, ball, blob, block, circle, curve, ellipse, f, group, hl, hl_dot, light, line, mix, path,
                 poly, pts_d, rect, shade, shadow, star, thick, w)

RED = C("accent.red")
YELLOW = C("accent.yellow")
GOLD = C("accent.gold")
GREEN = C("accent.green")
ORANGE = C("accent.orange")
PINK = C("accent.pink")
PURPLE = C("accent.purple")
TEAL = C("accent.teal")
BRONZE = C("accent.bronze")
SILVER = C("accent.silver")
WOOD = C("accent.leather")
CREAM = C("accent.cream")
BLUE = C("accent.blue")
BLUE_L = C("accent.blueLight")
SKY = C("accent.sprinkleBlue")
AMBER = C("accent.amber")
VISOR = C("accent.visor")
SHIRT = C("uniform.shirt")
WHITE = C("neutral.white")
PAPER = C("neutral.paper")
GREY = C("neutral.grey")
MID = C("neutral.mid")
DARK = C("neutral.dark")
CHARCOAL = C("neutral.charcoal")
LENS = C("neutral.lens")
DOUGH = C("prop.dough")
ICING = C("prop.icing")
SCREEN = C("prop.screen")
HILL = C("prop.hill")
LILAC = C("crook.lilac")
WATER = C("wall.sky")
LEAF = C("accent.sprinkleGreen")

DRAWINGS = {}


def item(width, height):
    """Registers a drawing under its function's name, with its design box."""
    def wrap(fn):
        DRAWINGS[fn.__name__] = (width, height, fn)
        return fn
    return wrap


def ring_d(cx, cy, r, ri, ry=None, riy=None):
    """A ring (or an ellipse with a hole), drawn with the even-odd rule so the hole is see-through."""
    ry = r if ry is None else ry
    riy = ri if riy is None else riy

    def e(rx, ryy):
        return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % (
            f(cx - rx), f(cy), f(rx), f(ryy), f(cx + rx), f(cy), f(rx), f(ryy), f(cx - rx), f(cy))
    return e(r, ry) + e(ri, riy)


def ring(cx, cy, r, ri, fill, ry=None, riy=None, k=1.0):
    d = ring_d(cx, cy, r, ri, ry, riy)
    return ['<path d="%s" fill="%s" fill-rule="evenodd"/>' % (d, fill),
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (d, INK, f(w(k)))]


def sprinkle(x, y, angle, colour, length=9):
    a = math.radians(angle)
    dx, dy = math.cos(a) * length / 2, math.sin(a) * length / 2
    return line(x - dx, y - dy, x + dx, y + dy, colour, 0.75)


# ---------------------------------------------------------------- reception

@item(100, 100)
def notebook():
    """A blue spiral notebook with a white label and a red ribbon: the rings down its side."""
    out = [shadow(52, 96, 40)]
    out.append(poly([(62, 86), (74, 86), (74, 100), (68, 94), (62, 100)], RED))
    out += block(16, 6, 72, 86, BLUE_L, 8)
    out += block(36, 20, 42, 24, PAPER, 4, shaded=False)
    out.append(line(43, 32, 70, 32, MID, 0.7))
    for y in range(14, 86, 14):
        out += block(6, y, 22, 8, SILVER, 4, lit=False)
    return out


@item(100, 100)
def bell():
    """A golden hand bell: a wooden handle on top, a round clapper below, and its ring."""
    out = [shadow(50, 97, 34)]
    out += [curve("M10 46 Q2 58 10 70", MID, 0.8), curve("M90 46 Q98 58 90 70", MID, 0.8)]
    out += ball(50, 90, 9, DARK)
    out += blob("M16 86 Q20 40 50 36 Q80 40 84 86 Q50 94 16 86 Z", GOLD,
                "M62 40 Q80 46 84 86 Q72 90 64 90 Q70 60 62 40 Z", "M30 52 Q34 44 40 42 Q36 58 34 74 Q28 70 30 52 Z")
    out += block(38, 30, 24, 10, DARK, 4, lit=False)
    out += block(40, 4, 20, 30, WOOD, 10)
    return out


@item(100, 100)
def pen():
    """A chunky blue pen with a red cap and its clip, writing a blue squiggle."""
    out = [curve("M10 90 Q18 78 26 90 T42 90 T58 90", BLUE, 0.9)]
    body = []
    body += block(16, 40, 54, 20, BLUE, 10)
    body.append(poly([(16, 42), (0, 50), (16, 58)], SILVER))
    body.append(circle(1, 50, 2.5, INK, None))
    body += block(62, 37, 32, 26, RED, 9)
    body += block(70, 29, 20, 9, SILVER, 4, lit=False)
    out.append(group(body, "rotate(-35 50 50) translate(2 2)"))
    return out


@item(100, 100)
def lost_teddy():
    """A brown teddy bear sitting up, with round ears, a cream muzzle and a red bow."""
    bear = BRONZE
    out = [shadow(50, 97, 36)]
    out += ball(27, 16, 10, bear) + ball(73, 16, 10, bear)
    out.append(circle(27, 16, 4.5, CREAM, None))
    out.append(circle(73, 16, 4.5, CREAM, None))
    out += ball(23, 62, 10, 14, bear) + ball(77, 62, 10, 14, bear)
    out += ball(50, 70, 25, 24, bear)
    out.append(ellipse(50, 74, 13, 13, CREAM, None))
    out += ball(33, 90, 13, 9, bear) + ball(67, 90, 13, 9, bear)
    out.append(ellipse(33, 90, 6, 4.5, CREAM, None))
    out.append(ellipse(67, 90, 6, 4.5, CREAM, None))
    out += ball(50, 34, 26, 23, bear)
    out += ball(50, 43, 12, 9, CREAM, shaded=False, lit=False)
    out.append(ellipse(50, 39, 5, 3.5, INK, None))
    out.append(curve("M44 46 Q50 51 56 46", INK, 0.7))
    for x in (40, 60):
        out.append(circle(x, 29, 4.2, INK, None))
        out.append(circle(x - 1.3, 27.6, 1.5, "#ffffff", None))
    out.append(poly([(50, 56), (38, 50), (38, 62)], RED))
    out.append(poly([(50, 56), (62, 50), (62, 62)], RED))
    out.append(circle(50, 56, 4, RED))
    return out


@item(100, 100)
def umbrella():
    """An open red-and-white umbrella with a scalloped edge and a hooked wooden handle."""
    out = []
    out += thick("M50 50 L50 86 Q50 96 41 96 Q33 96 33 88", WOOD, 2.2)
    edge = "M5 52 Q8 10 50 8 Q92 10 95 52 Q84 43 72 52 Q61 43 50 52 Q39 43 28 52 Q16 43 5 52 Z"
    out.append(path(edge, RED, None))
    out.append(path("M50 8 Q33 16 28 52 Q39 43 50 52 Z", "#ffffff", None))
    out.append(path("M50 8 Q87 12 95 52 Q84 43 72 52 Q68 16 50 8 Z", "#ffffff", None))
    out.append(hl(18, 24, 6, 14, opacity=0.6))
    out.append(path(edge, "none"))
    out += [curve("M50 8 Q33 16 28 52", INK, 0.6), curve("M50 8 Q68 16 72 52", INK, 0.6), line(50, 8, 50, 52, INK, 0.6)]
    out += block(46, 1, 8, 9, DARK, 3, lit=False)
    return out


# ---------------------------------------------------------------- operations room

@item(110, 100)
def radio():
    """A red transistor radio: a carrying handle, a tall antenna, a big round speaker and a dial."""
    out = [shadow(55, 97, 44)]
    out += thick("M86 32 L100 8", SILVER, 1.4)
    out += ball(100, 8, 5, DARK, lit=False)
    out += thick("M28 30 L28 14 L74 14 L74 30", DARK, 1.4)
    out += block(8, 28, 94, 62, RED, 14)
    out += ball(36, 60, 20, CHARCOAL, shaded=False)
    out += [circle(36, 60, 13, "none", GREY, 0.6), circle(36, 60, 6, GREY, None)]
    out += block(62, 38, 32, 15, CREAM, 4, shaded=False, lit=False)
    out.append(line(74, 41, 74, 50, RED, 0.7))
    out += ball(69, 73, 7, YELLOW) + ball(88, 73, 7, YELLOW)
    out += [rect(16, 88, 14, 8, DARK, 3), rect(80, 88, 14, 8, DARK, 3)]
    return out


@item(100, 100)
def headset():
    """A headset: a grey band over two big blue ear cups, and a microphone on its arm with a red tip."""
    out = [shadow(50, 97, 36)]
    out += thick("M20 50 Q18 8 50 8 Q82 8 80 50", GREY, 1.4)
    out += thick("M24 76 Q30 94 52 90", DARK, 1.1)
    out += ball(58, 89, 9, RED)
    for x in (4, 68):
        out += block(x, 40, 28, 42, BLUE_L, 12)
    out += block(30, 48, 8, 26, CHARCOAL, 4, shaded=False, lit=False)
    out += block(62, 48, 8, 26, CHARCOAL, 4, shaded=False, lit=False)
    return out


@item(130, 100)
def map():
    """A map folded in three: green land, a blue river, a dotted red way to a red cross."""
    out = [shadow(65, 96, 56)]
    panels = [[(6, 18), (46, 8), (46, 86), (6, 96)], [(46, 8), (86, 18), (86, 96), (46, 86)],
              [(86, 18), (124, 8), (124, 86), (86, 96)]]
    fills = [light(HILL, 0.35), shade(light(HILL, 0.35), 0.1), light(HILL, 0.35)]
    for p, c in zip(panels, fills):
        out.append(poly(p, c, None))
    out.append(path("M12 60 Q24 40 40 50 L40 80 Q24 86 12 86 Z", HILL, None))
    out.append(path("M92 30 Q110 20 118 32 L118 60 Q100 64 92 52 Z", HILL, None))
    out.append(curve("M14 30 Q40 40 60 30 Q80 20 100 72 Q110 86 124 78", SKY, 1.6))
    for i, (x, y) in enumerate([(22, 72), (34, 66), (46, 62), (58, 62), (70, 58), (82, 52), (92, 46)]):
        out.append(circle(x, y, 2.8, RED, None))
    out += [line(98, 34, 112, 48, RED, 1.5), line(112, 34, 98, 48, RED, 1.5)]
    for p in panels:
        out.append(poly(p, "none"))
    return out


@item(110, 100)
def torch():
    """A yellow torch lying on its side, its bright lens throwing a wide beam."""
    out = [poly([(74, 34), (110, 8), (110, 96), (74, 70)], CREAM, None, opacity=0.85)]
    out.append(poly([(74, 42), (110, 30), (110, 74), (74, 62)], "#ffffff", None, opacity=0.7))
    out.append(shadow(40, 90, 34))
    out += block(6, 40, 52, 24, YELLOW, 10)
    out += block(22, 34, 14, 8, RED, 3, lit=False)
    out += blob("M54 38 L72 30 L72 74 L54 66 Z", YELLOW, "M54 58 L72 62 L72 74 L54 66 Z")
    out += ball(74, 52, 8, 23, "#ffffff", shaded=False, lit=False)
    out.append(ellipse(74, 52, 4, 14, CREAM, None))
    return out


@item(100, 100)
def walkie_talkie():
    """A dark walkie-talkie standing tall: a long antenna with a knob, a green screen, a grille."""
    out = [shadow(50, 97, 28)]
    out += thick("M62 34 L64 6", DARK, 2.2)
    out += ball(64, 6, 6, DARK, lit=False)
    out += block(34, 22, 12, 12, RED, 3, lit=False)
    out += block(16, 42, 12, 22, YELLOW, 4, lit=False)
    out += block(24, 30, 52, 66, CHARCOAL, 12)
    out += block(32, 38, 36, 17, SCREEN, 4, shaded=False)
    for y in (66, 74, 82):
        out.append(line(36, y, 64, y, MID, 0.8))
    return out


# ---------------------------------------------------------------- office

@item(100, 100)
def badge():
    """The golden police star with round tips and a blue middle."""
    out = [shadow(50, 97, 30)]
    pts = star(50, 52, 46, 22)
    out += blob(pts_d(pts), GOLD, pts_d([(50, 52)] + pts[4:9]))
    for x, y in pts[::2]:
        out += ball(x, y, 6.5, GOLD, shaded=False, lit=False)
    out += ball(50, 54, 15, SHIRT, shaded=False)
    out.append(poly(star(50, 55, 8), YELLOW, None))
    out.append(hl_dot(36, 38, 5, 3))
    return out


@item(100, 100)
def stamp():
    """A rubber stamp with a red knob, a wooden block and a dark rubber foot."""
    out = [shadow(50, 97, 38)]
    out += block(20, 80, 60, 12, DARK, 3, lit=False)
    out += block(14, 56, 72, 26, WOOD, 7)
    out += block(40, 30, 20, 28, RED, 6)
    out += ball(50, 20, 17, RED)
    return out


@item(100, 100)
def trophy():
    """A golden cup with two handles and a star, on a wooden foot."""
    out = [shadow(50, 97, 36)]
    for d in ("M24 18 Q4 16 8 34 Q12 46 30 44", "M76 18 Q96 16 92 34 Q88 46 70 44"):
        out += thick(d, GOLD, 1.6)
    out += blob("M18 8 L82 8 Q82 56 50 60 Q18 56 18 8 Z", GOLD, "M60 10 L82 8 Q82 56 50 60 Q66 40 60 10 Z",
                "M28 14 L36 14 Q34 34 40 48 Q28 40 28 14 Z")
    out.append(poly(star(48, 30, 13), YELLOW))
    out += block(43, 58, 14, 14, GOLD, 3, lit=False)
    out += block(28, 70, 44, 10, GOLD, 4, lit=False)
    out += block(22, 78, 56, 18, WOOD, 5)
    return out


@item(100, 100)
def mug():
    """A red mug of hot cocoa with a white heart on it and steam rising."""
    out = [shadow(48, 97, 34)]
    out += [curve("M34 24 Q26 16 34 8 Q40 2 34 -4", GREY, 0.9), curve("M54 24 Q46 16 54 8", GREY, 0.9)]
    out += thick("M70 44 Q90 42 90 60 Q90 78 70 76", RED, 1.6)
    out += block(14, 28, 60, 66, RED, 12)
    out.append(ellipse(44, 32, 26, 5, WOOD, None))
    out.append(path("M44 74 Q28 62 34 54 Q40 48 44 56 Q48 48 54 54 Q60 62 44 74 Z", "#ffffff", INK, 0.6))
    return out


@item(100, 100)
def plant():
    """A leafy plant in a pink pot: five big round leaves on their stems."""
    out = [shadow(50, 97, 30)]
    leaves = [(-48, 28, 40), (-20, 40, 22), (0, 50, 8), (22, 60, 22), (50, 72, 40)]
    for a, x, y in leaves:
        out += thick("M50 66 Q%s %s %s %s" % (f(50 + (x - 50) * 0.3), f(y + 14), f(x), f(y)), C("prop.moneyTie"), 0.9)
    for a, x, y in leaves:
        leaf = [ellipse(x, y, 12, 20, GREEN, None), path("M%s %s Q%s %s %s %s L%s %s Z" % (
            f(x + 2), f(y - 18), f(x + 12), f(y), f(x + 2), f(y + 18), f(x + 2), f(y - 18)), shade(GREEN), None),
            ellipse(x, y, 12, 20, "none"), line(x, y - 14, x, y + 14, shade(GREEN, 0.4), 0.6)]
        out.append(group(leaf, "rotate(%d %s %s)" % (a * 0.6, f(x), f(y + 20))))
    out += blob("M26 66 L74 66 L68 96 L32 96 Z", PINK, "M58 66 L74 66 L68 96 L56 96 Z")
    out += block(22, 60, 56, 12, light(PINK, 0.2), 5, lit=False)
    return out


# ---------------------------------------------------------------- lockers

@item(100, 80)
def cap():
    """The officers' peaked cap: a wide bright-blue top, a dark band, a short black peak and the
    big golden star on its front."""
    out = [shadow(50, 77, 36)]
    crown = C("uniform.sky")
    out += blob("M4 22 Q50 -2 96 22 Q96 30 80 54 L20 54 Q4 30 4 22 Z", crown,
                "M70 10 Q92 14 96 22 Q96 30 80 54 L70 54 Q76 30 70 10 Z", "M16 20 Q30 10 44 8 Q30 18 24 30 Z")
    out += block(18, 46, 64, 14, SHIRT, 5, lit=False)
    out += blob("M16 58 L84 58 Q80 76 50 76 Q20 76 16 58 Z", VISOR)
    out.append(poly(star(50, 30, 19), YELLOW, INK, 0.6))
    return out


@item(110, 100)
def boots():
    """A pair of green rubber boots, one behind the other, on dark soles."""
    out = [shadow(58, 97, 48)]

    def boot(ox, fill):
        o = []
        o += blob("M%s 10 L%s 10 L%s 62 Q%s 62 %s 76 L%s 90 L%s 90 L%s 60 Z" % (
            f(ox + 8), f(ox + 38), f(ox + 40), f(ox + 58), f(ox + 64), f(ox + 64), f(ox + 4), f(ox + 6)), fill,
            "M%s 10 L%s 10 L%s 62 Q%s 64 %s 76 L%s 90 L%s 90 L%s 12 Z" % (
                f(ox + 30), f(ox + 38), f(ox + 40), f(ox + 58), f(ox + 64), f(ox + 64), f(ox + 34), f(ox + 30)),
            "M%s 16 L%s 16 L%s 56 L%s 56 Z" % (f(ox + 12), f(ox + 18), f(ox + 17), f(ox + 11)))
        o += block(ox + 2, 86, 64, 10, DARK, 4, lit=False)
        o += block(ox + 5, 4, 38, 12, light(fill, 0.25), 5, lit=False)
        return o
    out += boot(42, shade(GREEN, 0.1))
    out += boot(2, GREEN)
    return out


@item(100, 90)
def whistle():
    """A silver whistle: a long mouthpiece, the round body with its hole on top, and a red cord."""
    out = [shadow(52, 87, 40)]
    out += thick("M80 36 Q98 20 92 6 Q84 -2 72 8", RED, 1.3)
    out += block(2, 34, 54, 22, SILVER, 8)
    out += ball(62, 56, 28, SILVER)
    out += block(40, 30, 18, 9, INK, 3, shaded=False, lit=False)
    out.append(circle(64, 58, 8, shade(SILVER, 0.3), None))
    return out


@item(100, 100)
def raincoat():
    """A yellow raincoat with its hood, dark buttons and pockets, hanging on a hanger."""
    out = []
    out += thick("M50 22 L50 12 Q50 4 57 5 Q63 8 58 14", GREY, 0.9)
    out += thick("M20 24 L80 24", WOOD, 1.2)
    out += ball(50, 24, 20, 12, shade(YELLOW, 0.15), shaded=False, lit=False)
    coat = "M30 20 Q50 30 70 20 L88 38 L80 48 L76 44 L76 96 L24 96 L24 44 L20 48 L12 38 Z"
    out += blob(coat, YELLOW, "M64 26 L70 20 L88 38 L80 48 L76 44 L76 96 L62 96 Z", "M28 46 L34 46 L34 88 L28 88 Z")
    out.append(line(50, 30, 50, 96, INK, 0.6))
    for y in (42, 56, 70):
        out.append(circle(56, y, 3.5, DARK, None))
    out += [rect(30, 74, 14, 10, shade(YELLOW, 0.1), 2, INK, 0.6), rect(58, 74, 14, 10, shade(YELLOW, 0.1), 2, INK, 0.6)]
    return out


@item(100, 100)
def backpack():
    """A teal backpack with a top handle and a big orange front pocket."""
    out = [shadow(50, 97, 36)]
    out += thick("M38 18 Q50 2 62 18", DARK, 1.4)
    out += block(10, 30, 10, 50, shade(TEAL, 0.3), 5, lit=False)
    out += block(80, 30, 10, 50, shade(TEAL, 0.3), 5, lit=False)
    out += block(16, 14, 68, 82, TEAL, 24)
    out += block(26, 54, 48, 34, ORANGE, 10)
    out.append(line(30, 64, 70, 64, INK, 0.6))
    out.append(circle(50, 70, 3.5, DARK, None))
    return out


# ---------------------------------------------------------------- kitchen

@item(100, 80)
def doughnut():
    """A doughnut with pink icing, a see-through hole and bright sprinkles."""
    out = [shadow(50, 77, 40)]
    out += ring(50, 46, 44, 13, DOUGH, 28, 8)
    icing = "M10 40 Q10 18 50 16 Q90 18 90 40 Q90 48 84 50 Q80 58 74 52 Q62 60 50 56 Q38 60 30 54 Q20 60 16 50 Q10 48 10 40 Z"
    out.append(path(icing, ICING, INK))
    out.append(path(ring_d(50, 40, 15, 13, 9, 7), DOUGH, None))
    out.append(ellipse(50, 41, 13, 8, "none", INK, 0.8))
    out.append(hl_dot(26, 28, 7, 3.5))
    for x, y, a, c in ((24, 40, 30, "#ffffff"), (34, 26, -20, SKY), (64, 24, 40, YELLOW), (76, 38, -30, LEAF),
                       (60, 52, 10, SKY), (38, 52, -40, YELLOW), (80, 26, 70, "#ffffff")):
        out.append(sprinkle(x, y, a, c))
    return out


@item(100, 80)
def banana():
    """A fat curved yellow banana with a brown stalk and tip."""
    out = [shadow(50, 77, 38)]
    d = "M6 20 Q16 84 90 44 Q96 36 90 30 Q54 54 20 14 Q8 8 6 20 Z"
    out += blob(d, YELLOW, "M6 22 Q16 84 90 44 Q94 40 92 34 Q36 74 10 26 Z", "M24 28 Q44 46 66 44 Q42 40 26 24 Z")
    out += block(84, 20, 11, 16, WOOD, 3, lit=False)
    out.append(circle(8, 18, 4, WOOD, None))
    return out


@item(110, 100)
def kettle():
    """A teal kettle with a spout, a handle over its lid and steam from the spout."""
    out = [shadow(56, 97, 42)]
    out += [curve("M8 36 Q2 26 10 18 Q16 12 10 4", GREY, 0.9)]
    out += thick("M32 40 Q56 0 80 40", DARK, 1.6)
    out += blob("M26 62 L6 42 L14 36 L34 52 Z", TEAL)
    out += blob("M24 92 Q14 50 36 38 L76 38 Q98 50 88 92 Z", TEAL, "M70 38 L76 38 Q98 50 88 92 L72 92 Q82 60 70 38 Z",
                "M34 50 Q38 44 44 42 Q38 60 36 80 Q30 70 34 50 Z")
    out += ball(56, 38, 22, 6, light(TEAL, 0.2), shaded=False, lit=False)
    out += ball(56, 29, 7, DARK, lit=False)
    out += block(18, 86, 76, 10, DARK, 4, lit=False)
    return out


@item(100, 100)
def pizza():
    """A slice of pizza, point up: melted cheese, red pepperoni, green basil, a golden crust."""
    out = [shadow(50, 97, 40)]
    cheese = "M50 6 L90 80 Q50 92 10 80 Z"
    out += blob(cheese, AMBER, "M50 6 L90 80 Q74 86 62 87 Z", "M46 18 L50 12 L30 62 L24 64 Z")
    out.append(path("M21 60 Q18 74 24 76 Q30 74 26 62 Z", AMBER, INK, 0.7))
    for x, y, r in ((50, 34, 8), (37, 60, 9), (63, 64, 8)):
        out += ball(x, y, r, RED, shaded=False)
    out.append(ellipse(54, 50, 5, 3, GREEN, INK, 0.5))
    out.append(ellipse(45, 76, 5, 3, GREEN, INK, 0.5))
    out += blob("M8 78 Q50 92 92 78 L94 88 Q50 104 6 88 Z", DOUGH, "M6 86 Q50 100 94 86 L94 88 Q50 104 6 88 Z")
    return out


@item(100, 100)
def cake():
    """A birthday cake of two tiers with pink icing and three lit candles."""
    out = [ellipse(50, 94, 48, 6, WHITE)]
    drips = lambda x0, x1, y: "M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(x0), f(y), f(x1), f(y), f(x1), f(y + 8), f(x1 - (x1 - x0) * 0.12), f(y + 18), f(x1 - (x1 - x0) * 0.25), f(y + 8),
        f(x1 - (x1 - x0) * 0.45), f(y + 16), f(x0 + (x1 - x0) * 0.5), f(y + 8), f(x0 + (x1 - x0) * 0.3), f(y + 18),
        f(x0 + (x1 - x0) * 0.18), f(y + 8), f(x0 + (x1 - x0) * 0.06), f(y + 14), f(x0), f(y + 8))
    out += block(10, 56, 80, 36, CREAM, 6)
    out.append(path(drips(10, 90, 56), ICING))
    out += block(24, 30, 52, 28, CREAM, 6)
    out.append(path(drips(24, 76, 30), ICING))
    for x, c in ((34, SKY), (47, YELLOW), (60, LEAF)):
        out += block(x, 12, 7, 20, c, 3, lit=False)
        out.append(path("M%s 11 Q%s 4 %s -2 Q%s 4 %s 11 Q%s 14 %s 11 Z" % (
            f(x + 0.5), f(x + 2), f(x + 3.5), f(x + 6), f(x + 6.5), f(x + 3.5), f(x + 0.5)), ORANGE, INK, 0.6))
    return out


# ---------------------------------------------------------------- evidence room

@item(100, 100)
def magnifier():
    """A magnifier with a silver rim and a red handle, a fingerprint seen through its lens."""
    out = [shadow(60, 97, 30)]
    out += thick("M60 60 L84 86", RED, 3.2)
    out += block(56, 54, 12, 12, SILVER, 3, lit=False)
    out += ball(40, 40, 34, SILVER, lit=False)
    out.append(circle(40, 40, 25, LENS))
    for r in (6, 11, 16, 21):
        out.append(curve("M%s 46 A%s %s 0 1 1 %s 40" % (f(40 - r), f(r), f(r), f(40 + r)), PURPLE, 0.55))
    out.append(curve("M24 34 Q28 22 40 20", "#ffffff", 0.9))
    return out


@item(90, 100)
def fingerprint_card():
    """A white card with a blue top stripe and one big purple fingerprint of a few wide loops."""
    out = [shadow(46, 97, 32)]
    out += block(12, 6, 68, 88, PAPER, 8)
    out += block(12, 6, 68, 16, BLUE_L, 6, shaded=False, lit=False)
    for i, r in enumerate((7, 15, 23)):
        gap = 40 + i * 10
        a0, a1 = math.radians(90 + gap / 2), math.radians(450 - gap / 2)
        x0, y0 = 46 + r * math.cos(a0), 60 + r * 1.1 * math.sin(a0)
        x1, y1 = 46 + r * math.cos(a1), 60 + r * 1.1 * math.sin(a1)
        out.append(curve("M%s %s A%s %s 0 1 1 %s %s" % (f(x0), f(y0), f(r), f(r * 1.1), f(x1), f(y1)), PURPLE, 0.75))
    return out


@item(110, 90)
def camera():
    """A dark camera with a big blue lens, a cream flash and a red button."""
    out = [shadow(55, 87, 44)]
    out += block(28, 12, 36, 18, DARK, 5, lit=False)
    out += block(76, 14, 16, 10, RED, 3, lit=False)
    out += block(8, 24, 94, 60, CHARCOAL, 12)
    out += block(14, 32, 18, 12, CREAM, 3, shaded=False, lit=False)
    out += ball(57, 55, 24, DARK, lit=False)
    out += ball(57, 55, 15, BLUE)
    out.append(circle(57, 55, 6, VISOR, None))
    return out


@item(110, 90)
def treasure_box():
    """A wooden treasure chest with gold bands and lock, gold coins spilling at its foot."""
    out = [shadow(55, 87, 48)]
    out += block(10, 42, 90, 42, WOOD, 6)
    out += blob("M10 44 Q10 12 55 12 Q100 12 100 44 Z", light(WOOD, 0.15), "M10 44 Q10 34 14 28 Q55 22 96 28 Q100 34 100 44 Z")
    for x in (24, 80):
        out += block(x, 14, 8, 70, GOLD, 2, shaded=False, lit=False)
    out += block(46, 36, 18, 22, GOLD, 4, lit=False)
    out.append(path("M55 42 A3.5 3.5 0 1 1 55.1 42 Z M53.5 46 L56.5 46 L57.5 53 L52.5 53 Z", INK, None))
    for x, y in ((92, 84), (102, 82), (97, 76)):
        out += ball(x, y, 6, GOLD, shaded=False)
    return out


@item(100, 100)
def key():
    """A golden key with a big round bow, lying aslant."""
    body = []
    body += ring(24, 50, 20, 8, GOLD)
    body.append(hl_dot(16, 40, 4, 2.5))
    body += block(42, 44, 52, 12, GOLD, 5, lit=False)
    body += [rect(72, 55, 8, 14, GOLD, 2), rect(84, 55, 8, 10, GOLD, 2)]
    return [shadow(50, 96, 32), group(body, "rotate(-35 50 50)")]


# ---------------------------------------------------------------- garage

@item(100, 100)
def traffic_cone():
    """An orange traffic cone with two white stripes on a square foot."""
    out = [shadow(50, 97, 44)]
    out += block(6, 84, 88, 12, shade(ORANGE, 0.1), 4, lit=False)

    def x_at(y, side):
        t = (y - 8) / 80.0
        return 50 + side * (8 + 28 * t)
    out += blob("M42 8 Q50 2 58 8 L86 88 L14 88 Z", ORANGE, "M58 8 L86 88 L68 88 Q62 40 58 8 Z")
    for y0, y1 in ((30, 42), (56, 68)):
        out.append(poly([(x_at(y0, -1), y0), (x_at(y0, 1), y0), (x_at(y1, 1), y1), (x_at(y1, -1), y1)], "#ffffff", INK, 0.6))
    out.append(hl(40, 14, 5, 14))
    return out


@item(100, 100)
def tyre():
    """A black tyre standing on its tread, a silver wheel with its bolts in the middle."""
    out = [shadow(50, 97, 34)]
    out += ring(50, 50, 46, 24, CHARCOAL)
    for i in range(12):
        a = math.radians(i * 30)
        out.append(line(50 + 38 * math.cos(a), 50 + 38 * math.sin(a), 50 + 45 * math.cos(a), 50 + 45 * math.sin(a), DARK, 0.9))
    out += ball(50, 50, 24, SILVER)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        out.append(circle(50 + 13 * math.cos(a), 50 + 13 * math.sin(a), 3.5, DARK, None))
    out.append(circle(50, 50, 6, MID, INK, 0.6))
    return out


@item(100, 100)
def wrench():
    """A silver spanner with a red grip: a ring at one end, an open jaw at the other."""
    body = []
    body += block(30, 42, 46, 16, SILVER, 8, lit=False)
    body += block(38, 42, 30, 16, RED, 7)
    body += ring(20, 50, 18, 8, SILVER)
    body += blob("M72 32 Q98 30 100 50 Q98 70 72 68 L74 60 L88 58 L88 42 L74 40 Z", SILVER)
    return [shadow(50, 96, 34), group(body, "rotate(-35 50 50) translate(-2 0)")]


@item(100, 90)
def helmet():
    """A white motorbike helmet with a blue stripe and a dark visor."""
    out = [shadow(50, 87, 40)]
    dome = "M10 72 Q6 10 52 10 Q96 12 92 66 L92 78 L14 80 Z"
    out += blob(dome, WHITE, "M70 16 Q96 26 92 66 L92 78 L76 78 Q84 40 70 16 Z", "M22 34 Q30 18 44 14 Q30 30 28 48 Q20 46 22 34 Z")
    out.append(path("M46 10 Q62 10 64 12 L68 40 L48 40 Z", SHIRT, INK, 0.6))
    out += blob("M40 40 L92 40 L92 66 Q66 70 40 62 Z", VISOR, None, "M48 44 L60 44 L52 56 L46 56 Z")
    out.append(rect(12, 74, 82, 8, DARK, 3))
    return out


@item(100, 90)
def bicycle_bell():
    """A red bicycle bell on a slanting handlebar with a black grip: its round dome, the silver
    thumb lever at its side and its ring in the air."""
    out = [shadow(50, 87, 42)]
    out += [curve("M14 20 Q8 12 14 4", MID, 0.7), curve("M86 20 Q92 12 86 4", MID, 0.7)]
    out += block(4, 68, 80, 14, GREY, 7, lit=False)
    out += block(68, 64, 30, 22, CHARCOAL, 10, lit=False)
    out += block(40, 62, 20, 14, MID, 3, lit=False)
    out += thick("M28 56 L8 42", SILVER, 1.4)
    out += ball(7, 41, 7, SILVER, lit=False)
    out += blob("M20 62 Q20 20 50 20 Q80 20 80 62 Z", RED, "M62 22 Q80 28 80 62 L66 62 Q68 36 62 22 Z",
                "M30 42 Q32 30 40 26 Q36 38 36 52 Q30 52 30 42 Z")
    out.append(ellipse(50, 62, 31, 6, shade(RED, 0.2)))
    out += ball(50, 17, 6, SILVER, shaded=False)
    return out


# ---------------------------------------------------------------- cells

@item(110, 90)
def handcuffs():
    """A pair of silver handcuffs: two open rings, each with its lock, joined by a short chain."""
    out = [shadow(55, 87, 48)]
    for i, x in enumerate((46, 55, 64)):
        out.append(ellipse(x, 46 + (4 if i == 1 else 0), 6, 4, "none", INK, 1.1))
        out.append(ellipse(x, 46 + (4 if i == 1 else 0), 6, 4, "none", GREY, 0.45))
    for cx in (24, 86):
        out += ring(cx, 56, 24, 12, SILVER, k=0.7)
        out.append(curve("M%s 44 Q%s 40 %s 48" % (f(cx - 10), f(cx - 16), f(cx - 18)), "#ffffff", 0.6))
    out += block(32, 36, 14, 20, GREY, 4, lit=False)
    out += block(64, 36, 14, 20, GREY, 4, lit=False)
    out.append(circle(39, 48, 2.5, INK, None))
    out.append(circle(71, 48, 2.5, INK, None))
    return out


@item(100, 100)
def key_ring():
    """A silver ring with three keys hanging from it, each with a bow of its own colour."""
    out = [shadow(50, 97, 36)]
    out += [circle(50, 22, 16, "none", INK, 2.2), circle(50, 22, 16, "none", SILVER, 1.1)]

    def k(angle, colour):
        b = []
        b += block(46, 40, 8, 44, GREY, 3, lit=False)
        b += [rect(53, 66, 8, 6, GREY, 1.5, INK, 0.8), rect(53, 76, 8, 6, GREY, 1.5, INK, 0.8)]
        b += ball(50, 40, 10, colour, shaded=False)
        b.append(circle(50, 38, 3, INK, None))
        return group(b, "rotate(%d 50 30)" % angle)
    out.append(k(34, GOLD))
    out.append(k(-34, BLUE_L))
    out.append(k(0, GREEN))
    return out


@item(110, 80)
def pillow():
    """A plump lilac pillow with a yellow moon and stars: time to sleep."""
    out = [shadow(55, 77, 46)]
    d = "M12 14 Q55 2 98 14 Q106 40 98 66 Q55 78 12 66 Q4 40 12 14 Z"
    out += blob(d, LILAC, "M14 60 Q55 72 96 60 Q98 64 98 66 Q55 78 12 66 Z", "M20 18 Q40 12 54 12 Q36 18 24 26 Z")
    out.append(path("M48 28 A14 14 0 1 0 60 50 A11 11 0 1 1 48 28 Z", YELLOW, INK, 0.7))
    out.append(poly(star(76, 30, 7), YELLOW, INK, 0.6))
    out.append(poly(star(84, 50, 5), YELLOW, INK, 0.6))
    return out


@item(120, 90)
def blanket():
    """A folded red tartan blanket, its folds rounded at one side."""
    out = [shadow(60, 87, 52)]
    layers = [(10, 54, 100, 32), (14, 30, 94, 28), (18, 8, 88, 26)]
    for i, (x, y, wd, h) in enumerate(layers):
        c = RED if i % 2 == 0 else shade(RED, 0.08)
        out += block(x, y, wd, h, c, 12, lit=False)
        for sx in range(int(x) + 18, int(x + wd) - 6, 22):
            out.append(rect(sx, y + 3, 6, h - 6, CREAM, 0, None, opacity=0.55))
        out.append(rect(x + 4, y + h / 2 - 2, wd - 8, 5, CREAM, 0, None, opacity=0.55))
        out.append(rect(x, y, wd, h, "none", 12))
    return out


@item(100, 100)
def bucket():
    """A blue bucket full of water with a silver handle."""
    out = [shadow(50, 97, 34)]
    out += thick("M14 36 Q50 -6 86 36", SILVER, 1.2)
    out += blob("M12 36 L88 36 L78 94 L22 94 Z", BLUE, "M70 36 L88 36 L78 94 L66 94 Z", "M22 44 L28 44 L32 84 L27 84 Z")
    out.append(rect(16, 56, 68, 6, shade(BLUE, 0.25), 2, None))
    out += ball(50, 36, 40, 8, light(BLUE, 0.3), shaded=False, lit=False)
    out.append(ellipse(50, 37, 33, 5, WATER, None))
    out.append(hl_dot(40, 36, 8, 1.6))
    return out


# ---------------------------------------------------------------- washroom

@item(100, 80)
def soap():
    """A pink bar of soap with round bubbles floating up from it."""
    out = [shadow(48, 77, 38)]
    out += block(12, 40, 72, 34, PINK, 15)
    out.append(rect(22, 44, 52, 10, light(PINK, 0.35), 5, None))
    for x, y, r in ((72, 26, 11), (88, 44, 7), (52, 14, 8), (28, 24, 9)):
        out.append(circle(x, y, r, LENS, INK, 0.8, opacity=None))
        out.append(hl_dot(x - r * 0.35, y - r * 0.35, r * 0.28))
    return out


@item(100, 100)
def towel():
    """A teal towel with white stripes, hanging over a silver rail."""
    out = []
    out += block(16, 18, 68, 78, TEAL, 6)
    for y, h in ((70, 6), (80, 4)):
        out.append(rect(16, y, 68, h, "#ffffff", 0, None, opacity=0.9))
    out.append(rect(16, 18, 68, 78, "none", 6))
    out += block(4, 8, 92, 12, SILVER, 6, lit=False)
    out += block(16, 14, 68, 26, light(TEAL, 0.15), 8)
    return out


@item(100, 100)
def toothbrush():
    """A green toothbrush lying aslant, a blob of striped toothpaste on its white bristles."""
    body = []
    body += block(4, 48, 72, 14, GREEN, 7)
    body += block(66, 44, 30, 12, GREEN, 5, lit=False)
    body += block(68, 30, 26, 16, WHITE, 3, lit=False)
    for x in (74, 80, 86):
        body.append(line(x, 33, x, 44, GREY, 0.5))
    body.append(path("M64 30 Q62 18 72 20 Q76 10 84 18 Q94 14 98 26 Q90 32 64 30 Z", SKY))
    body.append(curve("M70 24 Q80 20 90 24", "#ffffff", 0.9))
    return [shadow(50, 96, 36), group(body, "rotate(-30 50 50) translate(-4 6)")]


@item(100, 90)
def rubber_duck():
    """A yellow rubber duck with an orange beak, a happy eye and its tail up."""
    out = [shadow(54, 87, 40)]
    out += blob("M16 62 Q16 88 54 88 Q90 88 94 56 L96 36 Q84 46 74 44 Q54 40 16 62 Z", YELLOW,
                "M60 86 Q90 84 94 56 L96 44 Q92 70 60 86 Z")
    out.append(curve("M50 60 Q62 74 78 62", shade(YELLOW, 0.3), 0.8))
    out += blob("M6 40 Q6 30 18 32 L30 36 L26 46 L14 48 Q6 48 6 40 Z", ORANGE, "M6 42 L26 42 L26 46 L14 48 Q6 48 6 42 Z")
    out += ball(38, 32, 21, YELLOW, shaded=False)
    out.append(path("M6 40 Q6 30 18 32 L30 36 L26 46 L14 48 Q6 48 6 40 Z", ORANGE))
    out.append(line(8, 41, 26, 41, INK, 0.6))
    out.append(circle(36, 26, 4.5, INK, None))
    out.append(circle(34.6, 24.6, 1.6, "#ffffff", None))
    return out


@item(90, 100)
def toilet_roll():
    """A roll of toilet paper standing up, its dark hole on top and a tail of paper hanging down."""
    out = [shadow(45, 97, 34)]
    roll = "M14 20 L76 20 L76 88 Q45 98 14 88 Z"
    out += blob(roll, WHITE, "M62 20 L76 20 L76 88 Q70 91 62 92 Z", "M20 30 L26 30 L26 82 L20 80 Z")
    out.append(ellipse(45, 20, 31, 9, PAPER))
    out.append(ellipse(45, 20, 10, 3.5, MID, None))
    out += blob("M70 44 L86 44 L86 96 L74 92 Z", WHITE, None)
    for y in (60, 78):
        out.append(line(72, y, 85, y, GREY, 0.5))
    return out


# ---------------------------------------------------------------- archive

@item(110, 90)
def folder():
    """An amber file folder with a tab, full of papers that peek out at the top."""
    out = [shadow(55, 87, 48)]
    out += blob("M8 16 L40 16 L46 24 L100 24 L100 84 L8 84 Z", shade(AMBER, 0.15))
    out.append(group(block(20, 14, 68, 40, PAPER, 3, lit=False), "rotate(-6 54 34)"))
    out += block(26, 20, 66, 36, WHITE, 3, lit=False)
    out += [line(34, 28, 72, 28, GREY, 0.55), line(34, 36, 80, 36, GREY, 0.55)]
    out += block(4, 38, 100, 48, AMBER, 6)
    out += block(40, 54, 28, 12, light(AMBER, 0.4), 3, shaded=False, lit=False)
    return out


@item(100, 100)
def magnifying_glass():
    """A magnifying glass with a golden rim and a wooden handle, leaning the other way, a
    glint on its sky-blue glass."""
    out = [shadow(42, 97, 30)]
    out += thick("M40 60 L16 86", WOOD, 3.4)
    out += ball(14, 88, 7, WOOD, shaded=False, lit=False)
    out += block(32, 54, 12, 12, GOLD, 3, lit=False)
    out += ball(60, 40, 34, GOLD, lit=False)
    out.append(circle(60, 40, 25, WATER))
    out.append(poly(star(68, 46, 9, 3, 4, 0), "#ffffff", None))
    out.append(curve("M44 34 Q48 22 60 20", "#ffffff", 0.9))
    return out


@item(100, 100)
def archive_stamp():
    """A purple date stamp standing on a sheet of paper beside the purple star it printed."""
    out = [shadow(50, 97, 44)]
    out.append(group(block(6, 68, 88, 28, PAPER, 4, lit=False), "rotate(-4 50 82)"))
    out.append(poly(star(74, 82, 10), PURPLE, None))
    out.append(poly(star(74, 82, 10), "none", INK, 0.5))
    out += block(14, 62, 44, 8, shade(PURPLE, 0.3), 3, lit=False)
    out += block(10, 40, 52, 24, SILVER, 6)
    out += block(28, 20, 16, 22, PURPLE, 5)
    out += ball(36, 14, 13, PURPLE)
    return out


@item(100, 100)
def archive_key():
    """A big old iron key with a clover-leaf bow and a red paper tag on a string."""
    iron = C("prop.zipGrey")
    out = [shadow(50, 96, 36)]
    out += [curve("M18 42 Q26 62 40 70", INK, 1.8), curve("M18 42 Q26 62 40 70", CREAM, 0.7)]
    out.append(group(block(36, 62, 40, 26, RED, 5), "rotate(12 56 75)"))
    out.append(circle(42, 68, 3, CREAM, INK, 0.6))
    for cx, cy in ((14, 26), (24, 16), (24, 36)):
        out += ball(cx, cy, 10, iron, shaded=False, lit=False)
    out.append(circle(22, 26, 4, INK, None))
    out += block(30, 21, 62, 10, iron, 4, lit=False)
    out += [rect(72, 29, 8, 16, iron, 2), rect(84, 29, 8, 12, iron, 2)]
    return out


@item(100, 100)
def old_camera():
    """An old wooden box camera on a tall tripod, with a brass lens and a flash on a stick."""
    out = [shadow(50, 97, 40)]
    for x1 in (14, 86, 50):
        out += thick("M50 56 L%d 96" % x1, WOOD, 1.5)
    out += thick("M72 20 L72 10", DARK, 0.8)
    out += blob("M62 10 L82 10 L78 2 L66 2 Z", SILVER)
    out += block(18, 18, 64, 42, WOOD, 6)
    out.append(rect(22, 22, 56, 34, "none", 3, GOLD, 0.8))
    out += ball(50, 40, 15, GOLD, shaded=False)
    out += ball(50, 40, 9, CHARCOAL)
    return out

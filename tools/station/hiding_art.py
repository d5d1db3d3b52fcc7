"""The hidden-object search's art in the station: the containers that open at a touch (bin, safe,
toolbox, archive box), the glint that makes a container look touchable, the officers' speech
bubble, and the small props that lie in a hiding place while nothing is hidden there.

Drawn like tools/station/art.py: art units (100 per world unit), y down, the one outline. An open
picture leaves the spot where the hiding place stands clear, so that an item there shows.
"""

from svg import INK, C, box, circle, doc, ellipse, light, line, path, poly, rect, shade, shadow

METAL = C("neutral.grey")
DARK = C("neutral.dark")
RED = C("accent.red")
YELLOW = C("accent.yellow")
GREEN = C("accent.green")
TEAL = C("accent.teal")
ORANGE = C("accent.orange")
BLUE = C("uniform.shirt")
PAPER = C("neutral.paper")
SACK = C("prop.sack")
WOOD = C("accent.leather")


def bin_(open_=False):
    """A pedal bin; open, its lid stands up behind it and the dark opening shows on top."""
    w, h = 110, 150
    body = TEAL
    out = [shadow(55, 146, 50, 7)]
    if open_:
        out.append('<g transform="rotate(-28 12 48)">%s</g>' % rect(4, 30, 102, 18, light(body, 0.2), 9))
    out.append(path("M10 50 L100 50 L92 144 L18 144 Z", body))
    out.append(rect(22, 62, 10, 66, light(body, 0.5), 5, None, 0, 0.8))
    for x in (46, 62, 78):
        out.append(line(x, 66, x - 2, 128, shade(body, 0.2), 5))
    if open_:
        out.append(ellipse(55, 52, 47, 9, C("neutral.charcoal")))
    else:
        out.append(rect(4, 38, 102, 18, light(body, 0.2), 9))
        out.append(rect(44, 28, 22, 12, DARK, 5))
    return w, h, out, "A bin (%s)." % ("lid up" if open_ else "closed")


def safe(open_=False):
    """The evidence room's safe; open, its door swings left and its floor inside is bare."""
    w, h = 160, 170
    steel = C("neutral.mid")
    out = [shadow(80, 166, 76, 7)]
    out += box(5, 6, 150, 158, steel, 14)
    if open_:
        out.append(rect(20, 20, 120, 130, C("neutral.charcoal"), 8))
        out.append(rect(24, 142, 112, 8, DARK, 4, None))
        out.append(poly([(5, 8), (-36, 22), (-36, 156), (5, 164)], light(steel, 0.2)))
        out.append(circle(-18, 88, 10, YELLOW))
    else:
        out.append(rect(20, 20, 120, 130, light(steel, 0.15), 10))
        out.append(circle(80, 80, 26, C("accent.silver")))
        out.append(circle(80, 80, 8, DARK, None))
        for a in range(0, 360, 45):
            out.append('<g transform="rotate(%d 80 80)">%s</g>' % (a, rect(78, 50, 4, 8, DARK, 2, None)))
        out.append(rect(120, 66, 12, 28, YELLOW, 5))
    return w, h, out, "The evidence room's safe (%s)." % ("open" if open_ else "closed")


def toolbox(open_=False):
    """The garage's red toolbox; open, its lid stands up and a spanner lies in the tray."""
    w, h = 170, 110
    out = [shadow(85, 106, 80, 7)]
    if open_:
        out.append(rect(12, 0, 146, 30, shade(RED, 0.1), 8))
        out.append(rect(10, 40, 150, 66, RED, 10))
        out.append(rect(18, 34, 134, 14, C("neutral.charcoal"), 6))
        out.append(rect(24, 66, 122, 10, shade(RED, 0.2), 4, None))
    else:
        out.append(path("M60 32 Q60 8 85 8 Q110 8 110 32", "none", INK, 10))
        out.append(path("M60 32 Q60 8 85 8 Q110 8 110 32", "none", DARK, 5))
        out.append(rect(10, 30, 150, 76, RED, 10))
        out.append(rect(10, 30, 150, 22, shade(RED, 0.1), 8))
        out.append(rect(72, 44, 26, 16, METAL, 4))
        out.append(rect(20, 60, 12, 34, light(RED, 0.5), 6, None, 0, 0.8))
    return w, h, out, "The garage's toolbox (%s)." % ("open" if open_ else "closed")


def archive_box(open_=False):
    """A box of files; open, its lid leans on its side and the files stick up."""
    w, h = 170, 110
    out = []
    if open_:
        out.append('<g transform="rotate(12 160 60)">%s</g>' % rect(112, 14, 60, 92, shade(SACK, 0.1), 6))
    out.append(rect(5, 30, 150, 76, SACK, 8))
    out.append(rect(50, 56, 60, 26, PAPER, 5, INK, 3))
    if open_:
        out.append(rect(8, 24, 144, 12, C("neutral.charcoal"), 5))
    else:
        out.append(rect(0, 18, 160, 22, shade(SACK, 0.1), 8))
    return w, h, out, "A box of files in the archive (%s)." % ("open" if open_ else "closed")


def glint():
    """A small four-pointed sparkle on a container: it twinkles now and then."""
    w, h = 60, 60
    d = "M30 2 Q34 26 58 30 Q34 34 30 58 Q26 34 2 30 Q26 26 30 2 Z"
    return w, h, [path(d, "#ffffff", INK, 3), circle(30, 30, 5, C("accent.cream"), None)], "A glint on a container."


def bubble():
    """The officers' speech bubble: a round cloud with a tail down to the speaker's head; the
    asked item stands in it, on a line a little above its bottom."""
    w, h = 290, 280
    out = [path("M127 236 L145 278 L165 236 Z", "#ffffff", INK, 7)]
    out.append(rect(4, 4, 282, 238, "#ffffff", 76, INK, 7))
    out.append(path("M131 232 L161 232", "none", "#ffffff", 12))
    out.append(path("M42 66 Q46 34 80 26", "none", C("wall.sky"), 10))
    return w, h, out, "The speech bubble of an officer who asks for an item."


# ---------------------------------------------------------------- what lies in a place
def books():
    w, h = 80, 40
    out = [rect(4, 22, 72, 16, RED, 4), rect(10, 6, 62, 16, TEAL, 4), rect(14, 10, 8, 8, "#ffffff", 2, None)]
    return w, h, out, "Two books."


def mug():
    w, h = 44, 40
    out = [path("M32 12 Q44 12 42 22 Q40 30 30 30", "none", INK, 5), rect(4, 6, 30, 32, YELLOW, 7),
           rect(10, 12, 6, 16, "#ffffff", 3, None, 0, 0.7)]
    return w, h, out, "A mug."


def towel():
    w, h = 80, 30
    out = [rect(4, 4, 72, 24, C("accent.pink"), 8), line(12, 16, 68, 16, light(C("accent.pink"), 0.5), 4)]
    return w, h, out, "A folded towel."


def paper_roll():
    w, h = 44, 44
    out = [rect(4, 4, 36, 38, PAPER, 10), ellipse(22, 10, 14, 6, C("neutral.grey"), INK, 3)]
    return w, h, out, "A toilet roll."


def spanner():
    w, h = 80, 24
    out = [rect(14, 8, 52, 10, METAL, 5), circle(12, 13, 10, METAL), circle(12, 13, 4, C("neutral.charcoal"), None),
           path("M62 3 L78 3 L78 23 L62 23 L68 13 Z", METAL)]
    return w, h, out, "A spanner."


def cup():
    w, h = 40, 34
    out = [path("M4 6 L36 6 L32 30 L8 30 Z", "#ffffff"), rect(2, 2, 36, 8, RED, 4)]
    return w, h, out, "A paper cup of coffee."


def folder():
    w, h = 70, 24
    out = [rect(4, 6, 62, 16, GREEN, 4), rect(10, 2, 22, 8, GREEN, 3), rect(40, 10, 18, 8, "#ffffff", 2, None)]
    return w, h, out, "A file folder lying flat."


def shoes():
    w, h = 90, 34
    out = [path("M4 30 L4 10 Q4 4 12 4 L24 4 Q30 16 40 20 Q44 30 40 30 Z", C("neutral.charcoal")),
           path("M48 30 L48 10 Q48 4 56 4 L68 4 Q74 16 84 20 Q88 30 84 30 Z", C("neutral.charcoal"))]
    return w, h, out, "A pair of shoes."


def cone_small():
    w, h = 50, 60
    out = [rect(2, 50, 46, 8, ORANGE, 4), poly([(19, 4), (31, 4), (42, 50), (8, 50)], ORANGE),
           poly([(15, 24), (35, 24), (38, 36), (12, 36)], "#ffffff", None)]
    return w, h, out, "A little traffic cone."


ART = {
    "bin_closed": lambda: bin_(False), "bin_open": lambda: bin_(True),
    "safe_closed": lambda: safe(False), "safe_open": lambda: safe(True),
    "toolbox_closed": lambda: toolbox(False), "toolbox_open": lambda: toolbox(True),
    "archive_box_closed": lambda: archive_box(False), "archive_box_open": lambda: archive_box(True),
    "glint": glint, "bubble": bubble,
    "prop_books": books, "prop_mug": mug, "prop_towel": towel, "prop_paper_roll": paper_roll, "prop_spanner": spanner,
    "prop_cup": cup, "prop_folder": folder, "prop_shoes": shoes, "prop_cone": cone_small,
}


def build():
    """{file name under assets/art/station/: SVG text}."""
    out = {}
    for name, fn in ART.items():
        w, h, body, comment = fn()
        out[name + ".svg"] = doc(w, h, body, comment)
    return out


ART_NAMES = {name + ".svg" for name in ART}


def size_of(file_name):
    """The size in world units at which a piece is drawn (its art size / 100)."""
    w, h = ART[file_name[:-len(".svg")]]()[:2]
    return w / 100.0, h / 100.0

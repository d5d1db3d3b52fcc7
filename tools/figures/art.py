"""Figure art: every part of a body type drawn as an SVG group around its joint.

Parts are drawn in art units (100 per world unit), y down, with the joint the part hangs from at
(0, 0). Tintable parts are drawn in white and light greys with the dark outline: a skin's
attachment colour multiplies them, so one drawing serves every skin tone, hair colour and
uniform. Parts with several fixed colours (faces, props, helmets) are drawn in their colours.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import palette  # noqa: E402

C = palette.get
OUTLINE = C("outline.ink")
STROKE = 3.5
SHADE = C("outline.shade")   # shading on tintable parts
LIGHT = C("outline.light")


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".") if abs(v - round(v)) > 1e-6 else str(int(round(v)))


def path(d, fill, stroke=OUTLINE, width=STROKE, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(width))
    return s + extra + "/>"


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, width=STROKE):
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (f(cx), f(cy), f(rx), f(ry), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(width))
    return s + "/>"


def circle(cx, cy, r, fill, stroke=OUTLINE, width=STROKE):
    return ellipse(cx, cy, r, r, fill, stroke, width)


def rrect(x, y, w, h, r, fill, stroke=OUTLINE, width=STROKE):
    s = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"' % (f(x), f(y), f(w), f(h), f(r), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(width))
    return s + "/>"


def line(x1, y1, x2, y2, color=OUTLINE, width=STROKE):
    return path("M%s %sL%s %s" % (f(x1), f(y1), f(x2), f(y2)), "none", color, width)


def capsule(x0, y0, x1, y1, r, fill, shade=True):
    """A rounded limb from (x0, y0) to (x1, y1) of radius r (vertical limbs only)."""
    top, bottom = min(y0, y1), max(y0, y1)
    out = [rrect(x0 - r, top - r, 2 * r, bottom - top + 2 * r, r, fill)]
    if shade:
        out.append(rrect(x0 + r * 0.25, top - r * 0.4, r * 0.55, bottom - top + r * 0.8, r * 0.27, SHADE, None))
    return out


class Part:
    """One picture of the atlas: SVG around its joint and the box it covers (x, y, w, h).

    The box is measured from the drawing itself (control points included, so it is on the
    safe side), so that no part reaches into its neighbour's cell of the atlas."""

    def __init__(self, name, svg, box=None):
        self.name = name
        self.svg = svg if isinstance(svg, str) else "".join(svg)
        self.box = measure(self.svg) or box


def measure(svg, pad=3.0):
    import re
    xs, ys = [], []

    def add(x, y, grow):
        xs.extend((x - grow, x + grow))
        ys.extend((y - grow, y + grow))

    for tag, attrs in re.findall(r"<(\w+)([^>]*)/>", svg):
        a = dict(re.findall(r'([\w-]+)="([^"]*)"', attrs))
        grow = float(a.get("stroke-width", 0)) / 2 if a.get("stroke", "none") != "none" else 0.0
        if tag == "path":
            nums = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", a["d"])]
            for i in range(0, len(nums) - 1, 2):
                add(nums[i], nums[i + 1], grow)
        elif tag == "ellipse":
            cx, cy, rx, ry = (float(a[k]) for k in ("cx", "cy", "rx", "ry"))
            add(cx - rx, cy - ry, grow)
            add(cx + rx, cy + ry, grow)
        elif tag == "rect":
            x, y, w, h = (float(a[k]) for k in ("x", "y", "width", "height"))
            add(x, y, grow)
            add(x + w, y + h, grow)
    if not xs:
        return None
    x0, y0 = min(xs) - pad, min(ys) - pad
    return (x0, y0, max(xs) + pad - x0, max(ys) + pad - y0)


def box_pad(x, y, w, h, pad=4):
    return (x - pad, y - pad, w + 2 * pad, h + 2 * pad)


# ---------------------------------------------------------------- bodies

def head(b):
    r = b["headR"]
    cy = -r * 0.95
    svg = [
        # ear on the far side (the figure looks to the left)
        ellipse(r * 0.82, cy + r * 0.08, r * 0.2, r * 0.25, LIGHT),
        ellipse(r * 0.84, cy + r * 0.08, r * 0.09, r * 0.13, SHADE, None),
        # neck
        rrect(-r * 0.22, cy + r * 0.7, r * 0.44, r * 0.42, r * 0.12, SHADE),
        ellipse(0, cy, r * (1.0 + b.get("headWide", 0)), r, LIGHT),
        # shade under the jaw
        path("M%s %sQ0 %s %s %s Q0 %s %s %s Z" % (f(-r * 0.7), f(cy + r * 0.55), f(cy + r * 1.05), f(r * 0.7),
                                                f(cy + r * 0.55), f(cy + r * 0.9), f(-r * 0.7), f(cy + r * 0.55)),
             SHADE, None),
        # cheeks
        ellipse(-r * 0.55, cy + r * 0.28, r * 0.17, r * 0.11, C("accent.cheek"), None),
        ellipse(r * 0.3, cy + r * 0.3, r * 0.15, r * 0.1, C("accent.cheek"), None),
        # nose towards the left
        path("M%s %sQ%s %s %s %s" % (f(-r * 0.28), f(cy - r * 0.05), f(-r * 0.62), f(cy + r * 0.16), f(-r * 0.3),
                                   f(cy + r * 0.22)), "none", OUTLINE, STROKE * 0.8),
    ]
    w = r * (1.0 + b.get("headWide", 0))
    return Part("head", svg, box_pad(-w - 2, cy - r - 2, w + r * 1.05 + 4, r * 2.2 + 4))


EYE_X = (-0.47, 0.1)   # the near and the far eye, in head radii from the head's centre
EYE_Y = -0.1


def eyes(b, kind, lashes=False):
    """Big eyes that read at phone size: a white with a dark pupil and two highlights, and brows."""
    r = b["headR"]
    cy = -r * 0.95 + r * EYE_Y
    out = []
    for i, ex in enumerate(EYE_X):
        x = ex * r
        s = 1.0 if i == 0 else 0.88  # the far eye is a little smaller: the face turns to the left
        if kind == "open":
            out.append(ellipse(x, cy, r * 0.19 * s, r * 0.24 * s, C("outline.light"), OUTLINE, 2.8))
            out.append(ellipse(x - r * 0.04 * s, cy + r * 0.03, r * 0.125 * s, r * 0.15 * s, OUTLINE, None))
            out.append(circle(x - r * 0.085 * s, cy - r * 0.04, r * 0.05 * s, C("outline.light"), None))
            out.append(circle(x + r * 0.02 * s, cy + r * 0.09, r * 0.025 * s, C("outline.light"), None))
        elif kind == "wide":
            out.append(ellipse(x, cy - r * 0.03, r * 0.23 * s, r * 0.29 * s, C("outline.light"), OUTLINE, 2.8))
            out.append(circle(x - r * 0.02, cy - r * 0.02, r * 0.085 * s, OUTLINE, None))
            out.append(circle(x - r * 0.05, cy - r * 0.06, r * 0.03 * s, C("outline.light"), None))
        elif kind == "closed":
            out.append(path("M%s %sQ%s %s %s %s" % (f(x - r * 0.19 * s), f(cy), f(x), f(cy + r * 0.16),
                                                  f(x + r * 0.19 * s), f(cy)), "none", OUTLINE, 4))
        elif kind == "happy":
            out.append(path("M%s %sQ%s %s %s %s" % (f(x - r * 0.19 * s), f(cy + r * 0.07), f(x), f(cy - r * 0.2),
                                                  f(x + r * 0.19 * s), f(cy + r * 0.07)), "none", OUTLINE, 4.2))
        if lashes and kind in ("open", "wide", "closed"):
            top = cy - r * (0.24 if kind == "open" else 0.32 if kind == "wide" else -0.02) * s
            lx = x + r * 0.15 * s
            out.append(path("M%s %sL%s %s" % (f(lx), f(top + r * 0.05), f(lx + r * 0.11), f(top - r * 0.04)), "none",
                            OUTLINE, 3))
            out.append(path("M%s %sL%s %s" % (f(lx - r * 0.1), f(top), f(lx - r * 0.05), f(top - r * 0.1)), "none",
                            OUTLINE, 3))
        # brows: raised for surprise, a friendly arch otherwise
        by = cy - r * (0.44 if kind == "wide" else 0.36)
        lift = r * (0.07 if kind == "wide" else 0.05)
        out.append(path("M%s %sQ%s %s %s %s" % (f(x - r * 0.16 * s), f(by + lift), f(x), f(by - lift),
                                              f(x + r * 0.16 * s), f(by + lift)), "none", OUTLINE, 4.6))
    return Part(("eyes-" + kind) + ("-lash" if lashes else ""), out, box_pad(-r * 0.75, cy - r * 0.6, r * 1.1, r * 0.95))


def mouth(b, kind):
    """A mouth big enough to read across the room; the smile is open, with a tongue."""
    r = b["headR"]
    cy = -r * 0.95 + r * 0.45
    x = -r * 0.2
    w = r * 0.3
    red = C("accent.mouth")
    pink = C("accent.tongue")
    if kind == "smile":
        svg = [path("M%s %sQ%s %s %s %s Q%s %s %s %s Z" % (f(x - w), f(cy - r * 0.06), f(x), f(cy - r * 0.01),
                                                       f(x + w), f(cy - r * 0.06), f(x), f(cy + r * 0.26),
                                                       f(x - w), f(cy - r * 0.06)), red, OUTLINE, 3.4),
               ellipse(x, cy + r * 0.12, w * 0.42, r * 0.05, pink, None)]
    elif kind == "open":
        svg = [path("M%s %sQ%s %s %s %s Z" % (f(x - w), f(cy - r * 0.06), f(x), f(cy + r * 0.38), f(x + w),
                                            f(cy - r * 0.06)), red, OUTLINE, 3.4),
               ellipse(x, cy + r * 0.12, w * 0.45, r * 0.07, pink, None)]
    elif kind == "laugh":
        svg = [path("M%s %sQ%s %s %s %s Z" % (f(x - w * 1.25), f(cy - r * 0.1), f(x), f(cy + r * 0.5),
                                            f(x + w * 1.25), f(cy - r * 0.1)), red, OUTLINE, 3.4),
               path("M%s %sL%s %sL%s %sZ" % (f(x - w * 1.05), f(cy - r * 0.07), f(x + w * 1.05), f(cy - r * 0.07),
                                            f(x + w * 0.8), f(cy + r * 0.04)), C("outline.light"), None),
               ellipse(x, cy + r * 0.24, w * 0.55, r * 0.09, pink, None)]
    elif kind == "o":
        svg = [ellipse(x, cy + r * 0.07, w * 0.5, r * 0.17, red, OUTLINE, 3.4)]
    elif kind == "worry":
        svg = [path("M%s %sQ%s %s %s %s" % (f(x - w), f(cy + r * 0.1), f(x), f(cy - r * 0.1), f(x + w),
                                          f(cy + r * 0.1)), "none", OUTLINE, 4.2)]
    else:  # chew
        svg = [ellipse(x, cy + r * 0.03, w * 0.7, r * 0.1, red, OUTLINE, 3.4)]
    return Part("mouth-" + kind, svg, box_pad(x - w * 1.4, cy - r * 0.2, w * 2.8, r * 0.75))


def hair(b, style):
    """Front hair (drawn over the head) and back hair (behind it), as (front, back) parts or None."""
    r = b["headR"]
    cy = -r * 0.95
    top = cy - r
    front, back = [], []
    H = LIGHT
    if style == "short":
        front.append(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 0.98), f(cy), f(-r * 1.05), f(top - r * 0.42), f(r * 1.05), f(top - r * 0.42), f(r * 0.98), f(cy + r * 0.05),
            f(r * 0.85), f(cy - r * 0.2), f(r * 0.6), f(cy - r * 0.55), f(r * 0.2), f(cy - r * 0.58),
            f(-r * 0.2), f(cy - r * 0.3), f(-r * 0.45), f(cy - r * 0.52),
            f(-r * 0.75), f(cy - r * 0.3), f(-r * 0.98), f(cy)), H))
    elif style == "spiky":
        pts = []
        n = 7
        for i in range(n + 1):
            a = 3.14159 * (1.0 - i / n)
            import math
            rr = r * (1.32 if i % 2 else 1.02)
            pts.append((math.cos(a) * rr, cy - math.sin(a) * rr * 0.95))
        d = "M%s %s" % (f(-r * 0.98), f(cy + r * 0.05))
        for x, y in pts:
            d += " L%s %s" % (f(x), f(y))
        d += " L%s %s Q%s %s %s %s Z" % (f(r * 0.98), f(cy + r * 0.05), f(0), f(cy - r * 0.5), f(-r * 0.98),
                                         f(cy + r * 0.05))
        front.append(path(d, H))
    elif style == "curly":
        import math
        for i in range(9):
            a = 3.14159 * (0.05 + 0.9 * i / 8)
            front.append(circle(math.cos(a) * r * 0.92, cy - math.sin(a) * r * 0.9, r * 0.3, H))
        front.append(ellipse(0, cy - r * 0.6, r * 0.8, r * 0.35, H, None))
    elif style == "bald":
        front.append(path("M%s %sQ%s %s %s %s" % (f(-r * 0.4), f(cy - r * 0.75), f(-r * 0.1), f(cy - r * 0.92),
                                                f(r * 0.2), f(cy - r * 0.8)), "none", C("outline.light"), 5))
        back.append(path("M%s %sQ%s %s %s %s" % (f(r * 0.55), f(cy - r * 0.3), f(r * 1.12), f(cy), f(r * 0.6),
                                               f(cy + r * 0.45)), H))
    elif style in ("ponytail", "bun", "bob", "long", "puffs"):
        # a fringe over the forehead shared by the longer styles
        front.append(path("M%s %s C%s %s %s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 1.0), f(cy + r * 0.1), f(-r * 1.1), f(top - r * 0.45), f(r * 1.1), f(top - r * 0.45), f(r * 1.0), f(cy + r * 0.15),
            f(r * 0.75), f(cy - r * 0.45), f(r * 0.25), f(cy - r * 0.5),
            f(-r * 0.15), f(cy - r * 0.2), f(-r * 0.5), f(cy - r * 0.45),
            f(-r * 0.85), f(cy - r * 0.2), f(-r * 1.0), f(cy + r * 0.1)), H))
        if style == "ponytail":
            back.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                f(r * 0.6), f(cy - r * 0.6), f(r * 1.8), f(cy - r * 0.7), f(r * 1.55), f(cy + r * 0.9),
                f(r * 1.35), f(cy + r * 0.2), f(r * 1.05), f(cy + r * 0.1), f(r * 0.8), f(cy - r * 0.1), f(r * 0.6),
                f(cy - r * 0.6)), H))
            back.append(ellipse(r * 0.92, cy - r * 0.55, r * 0.14, r * 0.14, C("accent.pink")))
        elif style == "bun":
            back.append(circle(r * 0.25, top - r * 0.05, r * 0.42, H))
            back.append(path("M%s %sQ%s %s %s %s" % (f(r * 0.05), f(top - r * 0.2), f(r * 0.3), f(top - r * 0.3),
                                                   f(r * 0.45), f(top)), "none", SHADE, 4))
        elif style == "bob":
            back.append(path("M%s %s C%s %s %s %s %s %s L%s %s Q0 %s %s %s Z" % (
                f(-r * 1.08), f(cy + r * 0.6), f(-r * 1.3), f(top - r * 0.3), f(r * 1.3), f(top - r * 0.3), f(r * 1.08),
                f(cy + r * 0.6), f(r * 1.0), f(cy + r * 0.72), f(cy + r * 0.5), f(-r * 1.0), f(cy + r * 0.72)), H))
        elif style == "long":
            back.append(path("M%s %s C%s %s %s %s %s %s Q%s %s %s %s Q0 %s %s %s Q%s %s %s %s Z" % (
                f(-r * 1.1), f(cy + r * 0.2), f(-r * 1.3), f(top - r * 0.35), f(r * 1.3), f(top - r * 0.35), f(r * 1.1),
                f(cy + r * 0.2), f(r * 1.25), f(cy + r * 1.2), f(r * 0.9), f(cy + r * 1.55), f(cy + r * 1.2),
                f(-r * 0.9), f(cy + r * 1.55), f(-r * 1.25), f(cy + r * 1.2), f(-r * 1.1), f(cy + r * 0.2)), H))
        else:  # puffs
            back.append(circle(-r * 0.85, top + r * 0.05, r * 0.45, H))
            back.append(circle(r * 0.85, top + r * 0.05, r * 0.45, H))
    bx = box_pad(-r * 1.5, top - r * 0.6, r * 3.4, r * 2.9)
    fpart = Part("hair-" + style, front, bx) if front else None
    bpart = Part("hairback-" + style, back, bx) if back else None
    return fpart, bpart


def facial(b, kind):
    r = b["headR"]
    cy = -r * 0.95 + r * 0.35
    x = -r * 0.22
    if kind == "moustache":
        svg = [path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(x - r * 0.36), f(cy + r * 0.08), f(x - r * 0.2), f(cy - r * 0.14), f(x), f(cy - r * 0.03),
            f(x + r * 0.2), f(cy - r * 0.14), f(x + r * 0.36), f(cy + r * 0.08),
            f(x + r * 0.15), f(cy + r * 0.02), f(x), f(cy + r * 0.06),
            f(x - r * 0.15), f(cy + r * 0.02), f(x - r * 0.36), f(cy + r * 0.08)), LIGHT)]
    elif kind == "beard":
        svg = [path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 0.92), f(cy - r * 0.3), f(-r * 0.8), f(cy + r * 0.75), f(-r * 0.1), f(cy + r * 0.78),
            f(r * 0.7), f(cy + r * 0.65), f(r * 0.85), f(cy - r * 0.3),
            f(r * 0.3), f(cy + r * 0.1), f(x), f(cy + r * 0.35),
            f(x - r * 0.3), f(cy + r * 0.05), f(-r * 0.92), f(cy - r * 0.3)), LIGHT)]
    else:  # stubble
        svg = []
        import random
        rnd = random.Random(7)
        for _ in range(34):
            px = rnd.uniform(-r * 0.8, r * 0.6)
            py = rnd.uniform(cy - r * 0.05, cy + r * 0.55)
            if (px / (r * 0.9)) ** 2 + ((py - (-r * 0.95)) / r) ** 2 < 0.92 and not (abs(px - x) < r * 0.3 and py < cy + r * 0.3):
                svg.append(circle(px, py, 1.6, C("prop.stubble"), None))
    return Part("facial-" + kind, svg, box_pad(-r, cy - r * 0.4, r * 2, r * 1.3))


def glasses(b, kind):
    r = b["headR"]
    cy = -r * 0.95 + r * EYE_Y
    xs = tuple(x * r for x in EYE_X)
    svg = []
    if kind == "round":
        # open rims: the eyes show through
        for x in xs:
            svg.append(circle(x, cy, r * 0.29, "none", OUTLINE, 3.6))
        svg.append(line(xs[0] + r * 0.29, cy, xs[1] - r * 0.29, cy, OUTLINE, 3.6))
        svg.append(line(xs[1] + r * 0.29, cy, r * 0.85, cy - r * 0.05, OUTLINE, 3.6))
    elif kind == "sunglasses":
        # bright party frames with pale tinted lenses: the eyes stay visible
        for x in xs:
            svg.append(rrect(x - r * 0.28, cy - r * 0.25, r * 0.56, r * 0.48, r * 0.2, C("accent.cream"), None)
                       [:-2] + ' fill-opacity="0.35"/>')
            svg.append(rrect(x - r * 0.28, cy - r * 0.25, r * 0.56, r * 0.48, r * 0.2, "none", C("accent.pink"), 5))
            svg.append(rrect(x - r * 0.28, cy - r * 0.25, r * 0.56, r * 0.48, r * 0.2, "none", OUTLINE, 1.6))
        svg.append(line(xs[0] + r * 0.28, cy - r * 0.08, xs[1] - r * 0.28, cy - r * 0.08, C("accent.pink"), 4))
    else:  # the crook's eye mask: a band with real holes, so the eyes show
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 0.9), f(cy - r * 0.05), f(-r * 0.78), f(cy - r * 0.42), f(-r * 0.17), f(cy - r * 0.3),
            f(r * 0.5), f(cy - r * 0.4), f(r * 0.66), f(cy),
            f(r * 0.5), f(cy + r * 0.36), f(-r * 0.17), f(cy + r * 0.2),
            f(-r * 0.8), f(cy + r * 0.38), f(-r * 0.9), f(cy - r * 0.05))
        for i, x in enumerate(xs):
            rx, ry = r * (0.25 if i == 0 else 0.22), r * (0.3 if i == 0 else 0.26)
            d += " M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                f(x - rx), f(cy), f(x - rx), f(cy - ry), f(x), f(cy - ry), f(x + rx), f(cy - ry), f(x + rx), f(cy),
                f(x + rx), f(cy + ry), f(x), f(cy + ry), f(x - rx), f(cy + ry), f(x - rx), f(cy))
        svg.append(path(d, C("crook.mask"), extra=' fill-rule="evenodd"'))
        svg.append(path("M%s %sL%s %s" % (f(r * 0.64), f(cy - r * 0.05), f(r * 0.98), f(cy + r * 0.18)), "none",
                        C("crook.mask"), 5))
    return Part("glasses-" + kind, svg, box_pad(-r * 1.0, cy - r * 0.5, r * 2.1, r * 1.0))


HAT_LIFT = 0.22  # hats sit this many head radii higher than the head's top, so the brows show


def hat(b, kind):
    r = b["headR"]
    cy = -r * 0.95 - r * HAT_LIFT
    top = cy - r
    svg = []
    if kind == "cap-Default" or kind == "cap":
        # the patrol cap: a round crown, a band and a visor towards the left, where the figure looks
        svg.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 1.02), f(cy - r * 0.38), f(-r * 0.9), f(top - r * 0.55), f(r * 0.15), f(top - r * 0.5),
            f(r * 1.1), f(top - r * 0.35), f(r * 1.02), f(cy - r * 0.38)), C("accent.capBlue")))
        svg.append(rrect(-r * 1.05, cy - r * 0.5, r * 2.1, r * 0.24, r * 0.1, C("uniform.navy")))
        svg.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 0.6), f(cy - r * 0.3), f(-r * 1.2), f(cy - r * 0.32), f(-r * 1.35), f(cy - r * 0.18),
            f(-r * 0.9), f(cy - r * 0.12), f(-r * 0.6), f(cy - r * 0.3)), C("accent.visor")))
        svg.append(path(star_path(-r * 0.15, top - r * 0.05, r * 0.26, r * 0.12), C("accent.yellow"), OUTLINE, 2.5))
    elif kind.startswith("cap-"):
        # the helmets earned by levels: a tall dome in bronze, silver or gold, with a crest and a star
        metal, glint = {"cap-Bronze": (C("accent.bronze"), C("accent.cream")),
                        "cap-Silver": (C("accent.silver"), C("outline.light")),
                        "cap-Gold": (C("accent.gold"), C("accent.cream"))}[kind]
        svg.append(rrect(-r * 0.12, top - r * 0.85, r * 0.24, r * 0.45, r * 0.12, metal))
        svg.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 1.08), f(cy - r * 0.25), f(-r * 1.05), f(top - r * 0.7), f(0), f(top - r * 0.66),
            f(r * 1.05), f(top - r * 0.7), f(r * 1.08), f(cy - r * 0.25)), metal))
        svg.append(path("M%s %s Q%s %s %s %s" % (f(-r * 0.7), f(cy - r * 0.6), f(-r * 0.6), f(top - r * 0.35),
                                               f(-r * 0.15), f(top - r * 0.45)), "none", glint, 5))
        svg.append(rrect(-r * 1.16, cy - r * 0.4, r * 2.32, r * 0.2, r * 0.1, C("uniform.navy")))
        svg.append(path(star_path(-r * 0.05, top - r * 0.02, r * 0.3, r * 0.14), C("outline.light") if kind == "cap-Gold"
                        else C("accent.gold"), OUTLINE, 2.5))
        if kind == "cap-Gold":
            for sx in (-0.65, 0.55):
                svg.append(path(star_path(sx * r, cy - r * 0.3, r * 0.1, r * 0.05), C("accent.cream"), OUTLINE, 1.5))
    elif kind == "peaked":
        # the flat-topped officer's hat: a wide crown, a white band and a shiny peak
        svg.append(path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
            f(-r * 0.92), f(cy - r * 0.42), f(-r * 1.3), f(top - r * 0.45), f(0), f(top - r * 0.75),
            f(r * 1.3), f(top - r * 0.45), f(r * 0.92), f(cy - r * 0.42)), C("uniform.navy")))
        svg.append(rrect(-r * 0.98, cy - r * 0.66, r * 1.96, r * 0.26, r * 0.06, C("outline.light")))
        svg.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 0.5), f(cy - r * 0.42), f(-r * 1.15), f(cy - r * 0.45), f(-r * 1.4), f(cy - r * 0.22),
            f(-r * 0.8), f(cy - r * 0.18), f(-r * 0.5), f(cy - r * 0.42)), C("neutral.shades")))
        svg.append(circle(-r * 0.3, cy - r * 0.98, r * 0.2, C("accent.gold"), OUTLINE, 2.5))
    elif kind == "helmet":
        # the round white patrol helmet with a blue stripe and a chin strap
        svg.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 1.12), f(cy - r * 0.2), f(-r * 1.1), f(top - r * 0.62), f(0), f(top - r * 0.6),
            f(r * 1.1), f(top - r * 0.62), f(r * 1.12), f(cy - r * 0.2)), C("outline.light")))
        svg.append(path("M%s %s Q%s %s %s %s" % (f(-r * 0.2), f(cy - r * 0.25), f(-r * 0.1), f(top - r * 0.5),
                                               f(r * 0.15), f(top - r * 0.55)), "none", C("accent.blueLight"), 9))
        svg.append(path("M%s %s Q%s %s %s %s" % (f(r * 0.85), f(cy - r * 0.2), f(r * 0.95), f(cy + r * 0.5),
                                               f(r * 0.4), f(cy + r * 1.0)), "none", C("uniform.dark"), 4))
        svg.append(rrect(-r * 1.2, cy - r * 0.32, r * 1.2, r * 0.16, r * 0.08, C("accent.visor")))
        svg.append(path(star_path(r * 0.45, top - r * 0.2, r * 0.2, r * 0.09), C("accent.yellow"), OUTLINE, 2))
    elif kind == "beret":
        # a soft beret pulled to one side, with a red pompom
        svg.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 1.2), f(cy - r * 0.45), f(-r * 1.35), f(top - r * 0.25), f(-r * 0.2), f(top - r * 0.42),
            f(r * 1.0), f(top - r * 0.5), f(r * 1.05), f(cy - r * 0.5), f(0), f(cy - r * 0.25), f(-r * 1.2),
            f(cy - r * 0.45)), C("uniform.shirt")))
        svg.append(rrect(-r * 1.0, cy - r * 0.52, r * 2.0, r * 0.18, r * 0.09, C("uniform.navy")))
        svg.append(circle(r * 0.15, top - r * 0.42, r * 0.17, C("accent.red")))
        svg.append(path(star_path(-r * 0.55, cy - r * 0.82, r * 0.2, r * 0.09), C("accent.yellow"), OUTLINE, 2))
    elif kind == "beanie":
        svg.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 1.02), f(cy - r * 0.3), f(-r * 0.95), f(top - r * 0.45), f(0), f(top - r * 0.42),
            f(r * 0.95), f(top - r * 0.45), f(r * 1.02), f(cy - r * 0.3)), LIGHT))
        svg.append(rrect(-r * 1.08, cy - r * 0.45, r * 2.16, r * 0.3, r * 0.12, SHADE))
        svg.append(circle(0, top - r * 0.42, r * 0.17, LIGHT))
    elif kind == "fedora":
        svg.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 1.45), f(cy - r * 0.42), f(-r * 0.2), f(cy - r * 0.75), f(r * 1.45), f(cy - r * 0.42),
            f(r * 0.2), f(cy - r * 0.2), f(-r * 1.45), f(cy - r * 0.42)), C("crook.fedora")))
        svg.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 0.85), f(cy - r * 0.5), f(-r * 0.9), f(top - r * 0.5), f(-r * 0.1), f(top - r * 0.25),
            f(r * 0.5), f(top - r * 0.6), f(r * 0.85), f(top - r * 0.3), f(r * 0.9), f(cy - r * 0.2), f(-r * 0.85),
            f(cy - r * 0.5)), C("crook.fedoraTop")))
        svg.append(rrect(-r * 0.88, cy - r * 0.72, r * 1.78, r * 0.22, r * 0.05, C("hair.red")))
    elif kind == "crookcap":
        svg.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 1.0), f(cy - r * 0.35), f(-r * 0.85), f(top - r * 0.42), f(r * 0.1), f(top - r * 0.38),
            f(r * 1.05), f(top - r * 0.3), f(r * 1.0), f(cy - r * 0.35)), LIGHT))
        svg.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(-r * 0.5), f(cy - r * 0.4), f(-r * 1.3), f(cy - r * 0.5), f(-r * 1.55), f(cy - r * 0.3),
            f(-r * 0.9), f(cy - r * 0.22), f(-r * 0.5), f(cy - r * 0.4)), SHADE))
    elif kind == "headband":
        svg.append(rrect(-r * 1.03, cy - r * 0.62, r * 2.06, r * 0.26, r * 0.1, LIGHT))
        svg.append(path("M%s %sQ%s %s %s %s" % (f(r * 0.95), f(cy - r * 0.5), f(r * 1.35), f(cy - r * 0.35),
                                              f(r * 1.3), f(cy)), "none", OUTLINE, 9))
        svg.append(path("M%s %sQ%s %s %s %s" % (f(r * 0.95), f(cy - r * 0.5), f(r * 1.35), f(cy - r * 0.35),
                                              f(r * 1.3), f(cy)), "none", C("outline.light"), 4))
    return Part("hat-" + kind, svg, box_pad(-r * 1.6, top - r * 0.9, r * 3.2, r * 2.3))


def star_path(cx, cy, ro, ri, points=5):
    import math
    d = ""
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = ro if i % 2 == 0 else ri
        d += ("M" if i == 0 else "L") + "%s %s" % (f(cx + math.cos(a) * rr), f(cy + math.sin(a) * rr))
    return d + "Z"


def torso(b, kind="plain"):
    """The shirt, from the hip (y 0) up to the neck (y -torsoH); tinted by the skin."""
    w = b["torsoW"]
    h = b["torsoH"]
    belly = b.get("belly", 0)
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q0 %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(-w * 0.5), f(0), f(-w * 0.55 - belly), f(-h * 0.45), f(-w * 0.42), f(-h * 0.88),
        f(-w * 0.3), f(-h * 1.02), f(0), f(-h * 1.0), f(-h * 1.02), f(w * 0.42), f(-h * 0.88),
        f(w * 0.55 + belly * 0.3), f(-h * 0.45), f(w * 0.5), f(0), f(0), f(h * 0.08), f(-w * 0.5), f(0))
    svg = [path(d, LIGHT)]
    svg.append(path("M%s %s Q%s %s %s %s L%s %s Z" % (f(w * 0.2), f(-h * 0.95), f(w * 0.6), f(-h * 0.5), f(w * 0.46),
                                                     f(-h * 0.02), f(w * 0.2), f(-h * 0.02)), SHADE, None))
    return Part("torso", svg, box_pad(-w * 0.6 - belly - 3, -h * 1.05, w * 1.2 + belly * 1.3 + 6, h * 1.18))


def torso_detail(b, kind):
    """Fixed-colour overlays of the shirt: belts, buttons, stripes."""
    w = b["torsoW"]
    h = b["torsoH"]
    belly = b.get("belly", 0)
    svg = []
    clip_w = w * 0.48
    if kind == "cop1":  # shirt with a tie, belt and a badge
        svg.append(path("M%s %sL%s %sL%s %sL%s %sZ" % (f(-w * 0.06), f(-h * 0.98), f(w * 0.06), f(-h * 0.98),
                                                     f(w * 0.09), f(-h * 0.35), f(-w * 0.09), f(-h * 0.35)), C("uniform.navy"),
                        OUTLINE, 2.5))
        svg.append(rrect(-w * 0.52 - belly * 0.5, -h * 0.16, w * 1.04 + belly * 0.7, h * 0.16, 4, C("crook.stripe")))
        svg.append(rrect(-w * 0.1, -h * 0.15, w * 0.2, h * 0.14, 3, C("accent.yellow"), OUTLINE, 2.5))
        svg.append(path(star_path(-w * 0.26, -h * 0.7, w * 0.11, w * 0.05), C("accent.yellow"), OUTLINE, 2.5))
    elif kind == "cop2":  # jacket with a reflective band and zip
        svg.append(rrect(-w * 0.52 - belly * 0.5, -h * 0.5, w * 1.04 + belly * 0.7, h * 0.14, 3, C("uniform.reflective"), OUTLINE, 2.5))
        svg.append(rrect(-w * 0.52 - belly * 0.5, -h * 0.44, w * 1.04 + belly * 0.7, h * 0.03, 1, C("prop.band"), None))
        svg.append(line(0, -h * 0.98, 0, -h * 0.04, C("prop.zipGrey"), 3))
        svg.append(path("M%s %sL0 %sL%s %s" % (f(-w * 0.28), f(-h * 1.0), f(-h * 0.8), f(w * 0.28), f(-h * 1.0)),
                        C("prop.band"), OUTLINE, 2.5))
        svg.append(rrect(-w * 0.36, -h * 0.85, w * 0.22, h * 0.12, 3, C("outline.light"), OUTLINE, 2.2))
    elif kind == "cop3":  # shirt with epaulettes, a cross strap and a pocket badge
        svg.append(path("M%s %sL%s %s" % (f(-w * 0.38), f(-h * 0.95), f(w * 0.42), f(-h * 0.1)), "none", C("uniform.strap"), 8))
        svg.append(rrect(-w * 0.48, -h * 1.0, w * 0.3, h * 0.08, 3, C("accent.yellow"), OUTLINE, 2))
        svg.append(rrect(w * 0.18, -h * 1.0, w * 0.3, h * 0.08, 3, C("accent.yellow"), OUTLINE, 2))
        svg.append(rrect(-w * 0.52 - belly * 0.5, -h * 0.14, w * 1.04 + belly * 0.7, h * 0.14, 4, C("uniform.strap")))
        for i in range(3):
            svg.append(circle(-w * 0.02, -h * (0.8 - i * 0.22), 3, C("outline.light"), OUTLINE, 1.8))
    elif kind == "stripes":
        # narrower towards the shoulders, so that the bands stay inside the shirt's outline
        for i, (t, hw) in enumerate(((0.2, 0.5), (0.4, 0.5), (0.6, 0.48), (0.8, 0.42))):
            y = -h * t
            left = w * hw + belly * (0.75 if t < 0.7 else 0.3)
            right = w * hw + belly * 0.2
            svg.append(rrect(-left + 3, y - h * 0.055, left + right - 6, h * 0.11, h * 0.05, C("crook.stripe"), None))
    elif kind == "dots":
        for i in range(3):
            for j in range(3):
                svg.append(circle(-w * 0.3 + j * w * 0.3 + (i % 2) * w * 0.08, -h * (0.22 + i * 0.28), w * 0.06,
                                  C("outline.light"), None))
    elif kind == "suit":
        svg.append(path("M%s %sL0 %sL%s %sZ" % (f(-w * 0.22), f(-h * 1.0), f(-h * 0.45), f(w * 0.22), f(-h * 1.0)),
                        C("outline.light"), OUTLINE, 2.5))
        svg.append(path("M%s %sL%s %sL%s %sL%s %sZ" % (f(-w * 0.05), f(-h * 0.95), f(w * 0.05), f(-h * 0.95),
                                                     f(w * 0.07), f(-h * 0.55), f(-w * 0.07), f(-h * 0.55)), C("crook.hatRed"),
                        OUTLINE, 2))
        svg.append(path("M%s %sL%s %sL%s %s" % (f(-w * 0.28), f(-h * 1.0), f(-w * 0.05), f(-h * 0.45), f(-w * 0.18),
                                              f(-h * 0.05)), "none", OUTLINE, 3))
        for i in range(2):
            svg.append(circle(-w * 0.08, -h * (0.35 - i * 0.18), 3.2, C("accent.yellow"), OUTLINE, 1.8))
    elif kind == "zip":
        svg.append(line(-w * 0.05, -h * 0.95, -w * 0.05, -h * 0.05, C("crook.stripe"), 3))
        svg.append(rrect(-w * 0.52 - belly * 0.5, -h * 0.12, w * 1.04 + belly * 0.7, h * 0.12, 4, SHADE))
    return Part("detail-" + kind, svg, box_pad(-w * 0.6 - belly - 3, -h * 1.05, w * 1.2 + belly * 1.3 + 6, h * 1.18))


def breast(b, kind):
    """The chest piece of a uniform: pocket flaps on the men's shirts, a rounded collar on the women's."""
    w = b["torsoW"]
    h = b["torsoH"]
    male, u = kind.split("-")
    colours = {"u1": C("uniform.navy"), "u2": C("uniform.night"), "u3": C("prop.moneyMark")}
    c = colours[u]
    svg = []
    if male == "male":
        for x in (-w * 0.3, w * 0.12):
            svg.append(rrect(x, -h * 0.72, w * 0.2, h * 0.09, 3, c, OUTLINE, 2.2))
    else:
        svg.append(path("M%s %s Q%s %s 0 %s Q%s %s %s %s Q%s %s 0 %s Q%s %s %s %s Z" % (
            f(-w * 0.34), f(-h * 0.98), f(-w * 0.32), f(-h * 0.72), f(-h * 0.68), f(w * 0.32), f(-h * 0.72),
            f(w * 0.34), f(-h * 0.98), f(w * 0.2), f(-h * 0.82), f(-h * 0.86), f(-w * 0.2), f(-h * 0.82),
            f(-w * 0.34), f(-h * 0.98)), c, OUTLINE, 2.5))
        svg.append(circle(0, -h * 0.7, 4, C("accent.yellow"), OUTLINE, 1.8))
    return Part("breast-" + kind, svg, box_pad(-w * 0.45, -h * 1.02, w * 0.9, h * 0.45))


def gear(b, kind):
    """What an officer wears over the uniform, drawn in its own colours: it tells officers apart."""
    w = b["torsoW"]
    h = b["torsoH"]
    belly = b.get("belly", 0)
    svg = []
    # the front arm covers the left of the chest: gear sits in the middle and on the right, or
    # reaches past the outline where it changes the silhouette
    if kind == "radio":  # a big chest radio with a stubby aerial and a green light
        x = w * 0.04
        svg.append(line(x + w * 0.3, -h * 0.78, x + w * 0.46, -h * 0.98, OUTLINE, 5))
        svg.append(circle(x + w * 0.47, -h * 1.0, 4.5, C("accent.red"), OUTLINE, 2))
        svg.append(rrect(x, -h * 0.86, w * 0.34, h * 0.44, 6, C("uniform.night")))
        svg.append(rrect(x + w * 0.06, -h * 0.8, w * 0.22, h * 0.12, 2, C("prop.screen"), None))
        for i in range(2):
            svg.append(line(x + w * 0.08, -h * (0.6 - i * 0.08), x + w * 0.26, -h * (0.6 - i * 0.08), C("prop.glint"), 2.5))
    elif kind == "badge":  # a big gold star on the chest
        svg.append(path(star_path(w * 0.1, -h * 0.66, w * 0.23, w * 0.11), C("accent.gold"), OUTLINE, 3))
        svg.append(circle(w * 0.1, -h * 0.65, w * 0.06, C("accent.cream"), None))
    elif kind == "bag":  # a satchel on a strap across the chest, at the back hip
        x0, y0 = -w * 0.25, -h * 1.0
        x1, y1 = w * 0.45 + belly * 0.3, -h * 0.3
        svg.append(line(x0, y0, x1, y1, OUTLINE, 11))
        svg.append(line(x0, y0, x1, y1, C("accent.leather"), 5.5))
        bx = w * 0.3 + belly * 0.3
        svg.append(rrect(bx, -h * 0.42, w * 0.48, h * 0.42, 7, C("accent.leather")))
        svg.append(path("M%s %s L%s %s Q%s %s %s %s Z" % (f(bx), f(-h * 0.36), f(bx + w * 0.48), f(-h * 0.36),
                                                        f(bx + w * 0.24), f(-h * 0.12), f(bx), f(-h * 0.36)),
                        C("accent.bronze"), OUTLINE, 2.5))
        svg.append(circle(bx + w * 0.24, -h * 0.19, 3.5, C("accent.yellow"), OUTLINE, 1.5))
    elif kind == "whistle":  # a yellow whistle on a red cord
        for sx in (-0.2, 0.24):
            svg.append(path("M%s %s Q%s %s %s %s" % (f(w * sx), f(-h * 0.98), f(w * sx * 0.6), f(-h * 0.7),
                                                   f(w * 0.04), f(-h * 0.55)), "none", C("accent.red"), 4.5))
        svg.append(rrect(-w * 0.02, -h * 0.6, w * 0.34, h * 0.17, 6, C("accent.yellow")))
        svg.append(circle(w * 0.24, -h * 0.515, 3.2, OUTLINE, None))
    elif kind == "scarf":  # a big red neckerchief tied at the front, its tails over the chest
        svg.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % (
            f(-w * 0.4), f(-h * 1.0), f(w * 0.0), f(-h * 0.9), f(w * 0.42), f(-h * 1.0),
            f(w * 0.3), f(-h * 0.55), f(w * 0.08), f(-h * 0.4), f(-w * 0.4), f(-h * 1.0)), C("accent.red")))
        svg.append(path("M%s %s Q%s %s %s %s" % (f(-w * 0.2), f(-h * 0.88), f(w * 0.05), f(-h * 0.7),
                                               f(w * 0.1), f(-h * 0.5)), "none", C("accent.cream"), 3))
        svg.append(circle(w * 0.06, -h * 0.84, 6.5, C("accent.red")))
    return Part("gear-" + kind, svg, box_pad(-w * 0.7 - belly - 3, -h * 1.3, w * 1.4 + belly + 6, h * 1.4))


def limb(name, length, r):
    """An upper or lower limb hanging down from its joint."""
    svg = capsule(0, 0, 0, length, r, LIGHT)
    return Part(name, svg, box_pad(-r - 2, -r - 2, 2 * r + 4, length + 2 * r + 4))


def hand(b):
    r = b["handR"]
    svg = [ellipse(0, r * 0.6, r, r * 1.05, LIGHT), ellipse(-r * 0.85, r * 0.25, r * 0.38, r * 0.55, LIGHT),
           ellipse(r * 0.3, r * 0.75, r * 0.4, r * 0.4, SHADE, None)]
    return Part("hand", svg, box_pad(-r * 1.4, -r * 0.6, r * 2.5, r * 2.4))


def shoe(b):
    r = b["limbR"]
    svg = [path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(-r * 2.1), f(r * 1.1), f(-r * 2.2), f(-r * 0.6), f(-r * 0.2), f(-r * 0.7), f(r * 1.2), f(-r * 0.5),
        f(r * 1.2), f(r * 1.1), f(0), f(r * 1.35), f(-r * 2.1), f(r * 1.1)), LIGHT),
        rrect(-r * 2.2, r * 0.8, r * 3.5, r * 0.45, r * 0.2, SHADE, OUTLINE, 2.5)]
    return Part("shoe", svg, box_pad(-r * 2.5, -r * 1.0, r * 4.0, r * 2.6))


# ---------------------------------------------------------------- props (held in the front hand)

def prop(kind):
    svg = []
    if kind == "flashlight":
        svg.append(rrect(-6, -6, 40, 14, 5, C("crook.trousers")))
        svg.append(rrect(-14, -10, 12, 22, 4, C("accent.yellow")))
        svg.append(path("M-15 -8 L-70 -30 L-70 36 L-15 10 Z", C("accent.yellow"), None, extra=' fill-opacity="0.5"'))
        box = (-74, -34, 114, 74)
    elif kind == "donut":
        svg.append(circle(-4, 0, 17, C("prop.dough")))
        svg.append(path("M-19 -3 Q-17 -16 -4 -17 Q10 -16 12 -3 Q6 2 0 -2 Q-8 4 -19 -3 Z", C("prop.icing"), None))
        svg.append(circle(-4, 0, 5.5, C("outline.light")))
        for x, y, c in ((-12, -9, C("accent.sprinkleBlue")), (2, -11, C("accent.yellow")), (7, -5, C("accent.sprinkleGreen")), (-8, -13, C("outline.light"))):
            svg.append(rrect(x, y, 5, 2.4, 1.2, c, None))
        box = (-25, -22, 42, 44)
    elif kind == "radio":
        svg.append(rrect(-10, -22, 22, 36, 5, C("uniform.night")))
        svg.append(line(6, -22, 6, -40, OUTLINE, 4))
        svg.append(rrect(-5, -16, 12, 9, 2, C("prop.screen"), None))
        for i in range(3):
            svg.append(line(-5, -2 + i * 4, 7, -2 + i * 4, C("neutral.mid"), 2))
        box = (-15, -45, 32, 64)
    elif kind == "watergun":
        svg.append(rrect(-44, -14, 52, 18, 8, C("prop.gunBlue")))
        svg.append(circle(-8, -18, 9, C("accent.yellow")))
        svg.append(rrect(-4, 0, 12, 20, 4, C("prop.gunOrange")))
        svg.append(rrect(-54, -10, 12, 9, 3, C("prop.gunOrange")))
        box = (-58, -31, 72, 56)
    elif kind == "mask":
        svg.append(path("M-26 -4 Q-22 -14 -4 -10 Q14 -14 20 -4 Q14 8 -4 2 Q-20 8 -26 -4 Z", C("crook.stripe")))
        svg.append(ellipse(-13, -4, 5, 4, C("prop.maskHole"), None))
        svg.append(ellipse(7, -4, 5, 4, C("prop.maskHole"), None))
        box = (-30, -18, 54, 30)
    elif kind == "lure":
        svg.append(line(0, 0, -70, -14, C("hair.brown"), 5))
        svg.append(line(-70, -14, -76, 22, OUTLINE, 1.8))
        svg.append(circle(-76, 34, 12, C("prop.dough")))
        svg.append(path("M-88 31 Q-86 20 -76 21 Q-66 20 -64 31 Q-70 34 -76 30 Q-82 35 -88 31 Z", C("prop.icing"), None))
        svg.append(circle(-76, 34, 4, C("outline.light")))
        box = (-92, -22, 98, 72)
    elif kind == "note":  # a little card, for asking
        svg.append(rrect(-20, -30, 30, 36, 4, C("outline.light")))
        svg.append(line(-14, -20, 4, -20, C("neutral.grey"), 2.5))
        svg.append(line(-14, -12, 4, -12, C("neutral.grey"), 2.5))
        box = (-24, -34, 38, 44)
    return Part("prop-" + kind, svg, box_pad(*box, pad=3))


def loot(kind):
    """What a crook carries on its back; the sack hangs from the shoulder joint."""
    svg = []
    if kind == "sack":
        svg.append(path("M-30 -10 Q-50 40 -20 70 Q20 82 45 60 Q62 30 35 -10 Q5 -2 -30 -10 Z", C("prop.sack")))
        svg.append(path("M-25 -14 Q5 -4 30 -14 L34 -4 Q4 8 -28 -4 Z", C("prop.sackTie")))
        svg.append(path("M10 20 Q24 40 12 58", "none", C("prop.sackTie"), 4))
        box = (-52, -20, 118, 100)
    elif kind == "Dollars":
        svg.append(path("M-30 -10 Q-50 40 -20 70 Q20 82 45 60 Q62 30 35 -10 Q5 -2 -30 -10 Z", C("prop.screen")))
        svg.append(path("M-25 -14 Q5 -4 30 -14 L34 -4 Q4 8 -28 -4 Z", C("prop.moneyTie")))
        svg.append(path("M8 18 L8 62 M-4 28 Q8 18 20 28 Q24 40 8 40 Q-8 40 -4 52 Q8 62 20 52", "none", C("prop.moneyMark"), 5))
        box = (-52, -20, 118, 100)
    elif kind == "Donuts":
        svg.append(rrect(-38, -8, 82, 56, 8, C("prop.box")))
        svg.append(rrect(-38, -8, 82, 14, 6, C("prop.icingPink")))
        for x in (-18, 20):
            svg.append(circle(x, 28, 13, C("prop.dough"), OUTLINE, 2.5))
            svg.append(circle(x, 28, 4, C("prop.box"), None))
        svg.append(circle(1, -16, 15, C("prop.dough"), OUTLINE, 2.5))
        svg.append(path("M-13 -18 Q0 -32 15 -18 Q8 -12 1 -16 Q-6 -12 -13 -18 Z", C("prop.icingPurple"), None))
        box = (-42, -34, 90, 86)
    elif kind == "Goldbars":
        for i, (x, y) in enumerate(((-34, 30), (4, 30), (-15, 6))):
            svg.append(path("M%d %d L%d %d L%d %d L%d %d Z" % (x, y + 22, x + 40, y + 22, x + 32, y, x + 8, y), C("accent.gold")))
            svg.append(path("M%d %d L%d %d" % (x + 12, y + 6, x + 26, y + 6), "none", C("accent.cream"), 3))
        box = (-40, 2, 88, 56)
    elif kind == "Paintings":
        svg.append(rrect(-40, -20, 86, 68, 4, C("prop.frame")))
        svg.append(rrect(-31, -11, 68, 50, 2, C("prop.canvas"), OUTLINE, 2.5))
        svg.append(path("M-31 39 L-10 14 L4 28 L16 16 L37 39 Z", C("accent.sprinkleGreen"), None))
        svg.append(circle(20, 0, 7, C("accent.yellow"), None))
        box = (-44, -24, 94, 76)
    return Part("loot-" + kind, svg, box_pad(*box, pad=3))


def bubble(kind):
    svg = [path("M-38 -20 Q-38 -48 0 -48 Q38 -48 38 -20 Q38 8 4 8 L-6 22 L-8 8 Q-38 8 -38 -20 Z", C("outline.light"))]
    if kind == "question":
        svg.append(path("M-11 -30 Q-10 -41 1 -41 Q12 -40 11 -30 Q10 -23 2 -20 L1 -13", "none", C("accent.blue"), 7))
        svg.append(circle(1, -3, 4.2, C("accent.blue"), None))
    elif kind == "exclaim":
        svg.append(rrect(-4, -42, 9, 28, 4, C("crook.hatRed"), None))
        svg.append(circle(0.5, -4, 5, C("crook.hatRed"), None))
    elif kind == "heart":
        svg.append(path("M0 -6 Q-24 -22 -16 -36 Q-8 -46 0 -34 Q8 -46 16 -36 Q24 -22 0 -6 Z", C("accent.heart")))
    elif kind == "note":
        svg.append(path("M-8 -10 L-8 -40 L12 -44 L12 -16", "none", C("accent.ink"), 5))
        svg.append(ellipse(-13, -10, 7, 5, C("accent.ink"), None))
        svg.append(ellipse(7, -15, 7, 5, C("accent.ink"), None))
    return Part("bubble-" + kind, svg, box_pad(-40, -50, 80, 74, pad=3))


def badge_parts():
    """The transition badge: a police star on a round shield with rays."""
    import math
    parts = []
    rays = []
    for i in range(12):
        a = i * math.pi / 6
        x1, y1 = math.cos(a - 0.12) * 150, math.sin(a - 0.12) * 150
        x2, y2 = math.cos(a + 0.12) * 150, math.sin(a + 0.12) * 150
        rays.append(path("M0 0 L%s %s L%s %s Z" % (f(x1), f(y1), f(x2), f(y2)), C("accent.cream"), None))
    parts.append(Part("rays", rays, (-152, -152, 304, 304)))
    shield = [circle(0, 0, 100, C("accent.blue"), OUTLINE, 7), circle(0, 0, 84, C("accent.blueLight"), C("accent.yellow"), 6)]
    parts.append(Part("shield", shield, (-106, -106, 212, 212)))
    star = [path(star_path(0, 4, 70, 32), C("accent.yellow"), OUTLINE, 6), circle(0, 4, 18, C("accent.amber"), OUTLINE, 4)]
    parts.append(Part("star", star, (-76, -72, 152, 148)))
    sparkle = [path(star_path(0, 0, 22, 6, 4), C("outline.light"), OUTLINE, 3)]
    parts.append(Part("sparkle", sparkle, (-26, -26, 52, 52)))
    return parts

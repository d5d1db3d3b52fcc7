"""Drawing helpers for the item pictures, on top of tools/station/svg.py.

An item is drawn in a design box about 100 units tall and then shown at its size (Small, Medium,
Large), so the outline is set per picture: `use(width)` makes every shape of the picture carry the
one outline at the width that comes out at the house thickness once the picture is scaled. Each
shape gets a flat fill, one shade and one highlight (`blob`, `ball`, `block`), with the outline
drawn last so that the shade never spills over it.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "station"))
import svg  # noqa: E402

C = svg.C
INK = svg.INK
f = svg.f
shade = svg.shade
light = svg.light
mix = svg.mix

_width = [svg.STROKE]


def use(width):
    _width[0] = width


def w(k=1.0):
    """The outline's width in this picture's units, times k (inner details are a little thinner)."""
    return _width[0] * k


def rect(x, y, wd, h, fill, r=0, stroke=INK, k=1.0, opacity=None):
    return svg.rect(x, y, wd, h, fill, r, stroke, w(k), opacity)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, k=1.0, opacity=None):
    return svg.ellipse(cx, cy, rx, ry, fill, stroke, w(k), opacity)


def circle(cx, cy, r, fill, stroke=INK, k=1.0, opacity=None):
    return svg.ellipse(cx, cy, r, r, fill, stroke, w(k), opacity)


def path(d, fill, stroke=INK, k=1.0, opacity=None):
    return svg.path(d, fill, stroke, w(k), opacity)


def poly(points, fill, stroke=INK, k=1.0, opacity=None):
    return svg.poly(points, fill, stroke, w(k), opacity)


def line(x1, y1, x2, y2, color=INK, k=1.0):
    return svg.line(x1, y1, x2, y2, color, w(k))


def curve(d, color=INK, k=1.0):
    """An open stroke (a handle, a cord, a steam curl)."""
    return svg.path(d, "none", color, w(k))


def thick(d, color, k=2.2):
    """A thick coloured stroke with the outline around it (a handle, a strap, a stem)."""
    return [svg.path(d, "none", INK, w(k + 2)), svg.path(d, "none", color, w(k))]


def shadow(cx, cy, rx):
    return svg.ellipse(cx, cy, rx, max(3.0, rx * 0.14), INK, None, 0, 0.18)


def hl(x, y, wd, h, r=None, opacity=0.7):
    """A highlight: a soft white stroke of light on the lit (upper left) side."""
    return svg.rect(x, y, wd, h, "#ffffff", min(wd, h) / 2 if r is None else r, None, 0, opacity)


def hl_dot(cx, cy, rx, ry=None, opacity=0.75):
    return svg.ellipse(cx, cy, rx, rx if ry is None else ry, "#ffffff", None, 0, opacity)


def _arc(cx, cy, rx, ry, a0, a1, n=14):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def ball(cx, cy, rx, *ry_fill, shaded=True, lit=True):
    """An ellipse with a shade crescent along its lower right and a highlight at its upper left:
    ball(x, y, r, fill) or ball(x, y, rx, ry, fill)."""
    ry, fill = (rx, ry_fill[0]) if len(ry_fill) == 1 else ry_fill
    out = [svg.ellipse(cx, cy, rx, ry, fill, None, 0)]
    if shaded:
        outer = _arc(cx, cy, rx, ry, -10, 170)
        inner = _arc(cx - rx * 0.06, cy - ry * 0.16, rx * 0.9, ry * 0.82, 170, -10)
        out.append(svg.poly(outer + inner, shade(fill), None, 0))
    if lit:
        out.append(hl_dot(cx - rx * 0.42, cy - ry * 0.45, rx * 0.2, ry * 0.14))
    out.append(svg.ellipse(cx, cy, rx, ry, "none", INK, w()))
    return out


def block(x, y, wd, h, fill, r=8, shaded=True, lit=True):
    """A rounded block: a shade band along its bottom and a highlight down its left side."""
    r = min(r, wd / 2, h / 2)
    out = [svg.rect(x, y, wd, h, fill, r, None, 0)]
    if shaded:
        b = min(h * 0.28, max(6.0, h * 0.22))
        y0 = y + h - b
        d = "M%s %s L%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            f(x), f(y0), f(x + wd), f(y0), f(x + wd), f(y + h - r), f(x + wd), f(y + h), f(x + wd - r), f(y + h),
            f(x + r), f(y + h), f(x), f(y + h), f(x), f(y + h - r))
        out.append(svg.path(d, shade(fill), None, 0))
    if lit and h > 16 and wd > 12:
        out.append(hl(x + max(w(0.9), wd * 0.1), y + max(w(0.9), h * 0.14), max(4.0, wd * 0.1), max(4.0, h * 0.42)))
    out.append(svg.rect(x, y, wd, h, "none", r, INK, w()))
    return out


def blob(d, fill, shade_d=None, hl_d=None):
    """Any outline with its own shade and highlight shapes, drawn inside it before the outline."""
    out = [svg.path(d, fill, None, 0)]
    if shade_d:
        out.append(svg.path(shade_d, shade(fill), None, 0))
    if hl_d:
        out.append(svg.path(hl_d, "#ffffff", None, 0, 0.7))
    out.append(svg.path(d, "none", INK, w()))
    return out


def star(cx, cy, ro, ri=None, points=5, rot=-90.0):
    ri = ro * 0.48 if ri is None else ri
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + i * 180.0 / points)
        rr = ro if i % 2 == 0 else ri
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def pts_d(points, close=True):
    return "M" + "L".join("%s %s" % (f(x), f(y)) for x, y in points) + ("Z" if close else "")


def group(body, transform):
    return '<g transform="%s">%s</g>' % (transform, "".join(body))

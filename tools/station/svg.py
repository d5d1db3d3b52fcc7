"""Small SVG drawing helpers for the station's art, in art units (100 per world unit), y down.

Every shape carries the one dark outline of the house style; `mix` makes the shade and the
highlight of a palette colour, so that every colour still comes from tools/palette.json.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import palette  # noqa: E402

C = palette.get
INK = C("outline.ink")
STROKE = 5.0


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".") if abs(v - round(v)) > 1e-6 else str(int(round(v)))


def mix(a, b, t):
    """Colour a moved towards b by t (0..1); both #rrggbb."""
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(pa, pb))


def shade(c, t=0.18):
    return mix(c, INK, t)


def light(c, t=0.45):
    return mix(c, "#ffffff", t)


def _stroke(stroke, width):
    if not stroke:
        return ""
    return ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(width))


def rect(x, y, w, h, fill, r=0, stroke=INK, width=STROKE, opacity=None):
    o = ' opacity="%s"' % f(opacity) if opacity is not None else ""
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s%s/>' % (
        f(x), f(y), f(w), f(h), f(r), fill, _stroke(stroke, width), o)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=STROKE, opacity=None):
    o = ' opacity="%s"' % f(opacity) if opacity is not None else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
        f(cx), f(cy), f(rx), f(ry), fill, _stroke(stroke, width), o)


def circle(cx, cy, r, fill, stroke=INK, width=STROKE, opacity=None):
    return ellipse(cx, cy, r, r, fill, stroke, width, opacity)


def path(d, fill, stroke=INK, width=STROKE, opacity=None):
    o = ' opacity="%s"' % f(opacity) if opacity is not None else ""
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, _stroke(stroke, width), o)


def poly(points, fill, stroke=INK, width=STROKE, opacity=None):
    d = "M" + "L".join("%s %s" % (f(x), f(y)) for x, y in points) + "Z"
    return path(d, fill, stroke, width, opacity)


def line(x1, y1, x2, y2, color=INK, width=STROKE):
    return path("M%s %sL%s %s" % (f(x1), f(y1), f(x2), f(y2)), "none", color, width)


def shadow(cx, cy, rx, ry=None):
    """The soft shadow under whatever stands on a floor."""
    return ellipse(cx, cy, rx, ry if ry is not None else rx * 0.14, INK, None, 0, 0.18)


def box(x, y, w, h, fill, r=10, hl=True):
    """A chunky rounded block: flat fill, one shade band at the bottom, one highlight."""
    out = [rect(x, y, w, h, fill, r)]
    out.append(rect(x + 6, y + h - min(18, h * 0.22) - 4, w - 12, min(18, h * 0.22), shade(fill, 0.12), r * 0.5, None))
    if hl:
        out.append(rect(x + 8, y + 8, max(4, w * 0.1), max(4, h - 30), light(fill, 0.55), min(r, 6), None, 0, 0.8))
    return out


def doc(w, h, body, comment):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
            '  <!-- %s -->\n  %s\n</svg>\n') % (f(w), f(h), f(w), f(h), comment, "\n  ".join(body))

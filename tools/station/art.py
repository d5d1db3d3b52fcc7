"""The station's art: room walls, the street, and every prop, as SVG in art units (100 per world unit).

`ART` maps a file name under assets/art/station/ to (width, height, body, comment); sizes are the
sizes the pieces are shown at in the scene (the scene places them at 100 art units per world unit).
"""

from svg import (INK, STROKE, C, box, circle, doc, ellipse, light, line, mix, path, poly, rect, shade,
                 shadow)

WALL = {k: C("wall." + k) for k in ("cream", "peach", "butter", "sand", "floor", "sky")}
WOOD = C("accent.leather")
METAL = C("neutral.grey")
PAPER = C("neutral.paper")
BLUE = C("uniform.shirt")
NAVY = C("uniform.navy")
RED = C("accent.red")
YELLOW = C("accent.yellow")
GREEN = C("accent.green")
TEAL = C("accent.teal")
ORANGE = C("accent.orange")
PINK = C("accent.pink")
SLAB = mix(C("wall.sand"), INK, 0.35)

ROOM_W, ROOM_H = 1600, 900
SLAB_H = 35          # half of the slab between two floors, drawn by each room
SIDE_W = 30          # half of the wall between two columns, drawn by each room
FLOOR_H = 70         # the floor boards above the slab


def room_wall(wall, floor, window=False, tiles=None, stripe=None):
    """The back wall of a room in cross-section: slabs above and below, cut walls at the sides."""
    w, h = ROOM_W, ROOM_H
    top, bottom = SLAB_H, h - SLAB_H - FLOOR_H
    out = [rect(0, 0, w, h, wall, 0, None)]
    out.append(rect(SIDE_W, top, w - 2 * SIDE_W, 60, light(wall, 0.35), 0, None))
    if tiles:
        for i, y in enumerate(range(bottom - 330, bottom, 55)):
            for x in range(SIDE_W + (27 if i % 2 else 0) - 55, w - SIDE_W, 55):
                out.append(rect(max(SIDE_W, x), y, min(55, w - SIDE_W - max(SIDE_W, x)), 55, tiles, 0, shade(tiles, 0.12), 2))
    if stripe:
        out.append(rect(SIDE_W, bottom - 300, w - 2 * SIDE_W, 34, stripe, 0, None))
        out.append(rect(SIDE_W, bottom - 266, w - 2 * SIDE_W, 8, shade(stripe, 0.2), 0, None))
    if window:
        for wx in (560, 860):
            out.append(rect(wx, 170, 180, 240, C("wall.sky"), 16))
            out.append(rect(wx + 16, 186, 30, 90, "#ffffff", 8, None, 0, 0.7))
            out.append(line(wx + 90, 174, wx + 90, 406, INK, 10))
            out.append(line(wx + 4, 290, wx + 176, 290, INK, 10))
            out.append(rect(wx - 14, 404, 208, 22, light(wall, 0.5), 8))
    # skirting board and floor boards
    out.append(rect(SIDE_W, bottom - 26, w - 2 * SIDE_W, 26, shade(wall, 0.15), 0, None))
    out.append(rect(SIDE_W, bottom, w - 2 * SIDE_W, FLOOR_H, floor, 0, None))
    out.append(rect(SIDE_W, bottom, w - 2 * SIDE_W, 12, light(floor, 0.3), 0, None))
    for x in range(SIDE_W + 140, w - SIDE_W, 190):
        out.append(line(x, bottom + 18, x, bottom + FLOOR_H - 4, shade(floor, 0.2), 4))
    # the cut concrete: slab below, slab above, walls left and right
    out.append(rect(0, h - SLAB_H, w, SLAB_H, SLAB, 0, None))
    out.append(rect(0, 0, w, SLAB_H, SLAB, 0, None))
    out.append(rect(0, 0, SIDE_W, h, SLAB, 0, None))
    out.append(rect(w - SIDE_W, 0, SIDE_W, h, SLAB, 0, None))
    out.append(line(SIDE_W, SLAB_H, w - SIDE_W, SLAB_H, INK, 6))
    out.append(line(SIDE_W, h - SLAB_H, w - SIDE_W, h - SLAB_H, INK, 6))
    out.append(line(SIDE_W, SLAB_H, SIDE_W, h - SLAB_H, INK, 6))
    out.append(line(w - SIDE_W, SLAB_H, w - SIDE_W, h - SLAB_H, INK, 6))
    return out


def ground():
    """The street in front of the station and the earth beneath it: 20 world units wide, 14 deep."""
    w, h = 2000, 1400
    soil = mix(C("wall.floor"), INK, 0.15)
    out = [rect(0, 0, w, h, soil, 0, None)]
    out.append(rect(0, 0, w, 60, C("neutral.mid"), 0, None))
    out.append(rect(0, 0, w, 14, C("neutral.grey"), 0, None))
    out.append(line(0, 60, w, 60, INK, 6))
    out.append(rect(0, 60, w, 40, C("accent.green"), 0, None))
    out.append(rect(0, 96, w, 70, shade(soil, -0.1), 0, None))
    for i, (x, y, r) in enumerate([(160, 320, 46), (520, 560, 34), (900, 300, 56), (1240, 720, 40),
                                   (1600, 420, 50), (1880, 880, 36), (300, 980, 58), (760, 1180, 44),
                                   (1400, 1080, 52), (1100, 520, 30), (1780, 1250, 40), (60, 1300, 34)]):
        out.append(ellipse(x, y, r * 1.3, r, mix(soil, "#ffffff", 0.25 + 0.05 * (i % 3))))
        out.append(ellipse(x - r * 0.4, y - r * 0.35, r * 0.35, r * 0.2, light(soil, 0.6), None))
    # a water pipe along the street
    out.append(rect(-10, 250, w + 20, 60, C("accent.silver"), 0))
    out.append(rect(-10, 262, w + 20, 12, "#ffffff", 0, None, 0, 0.7))
    for x in (400, 1400):
        out.append(rect(x, 236, 60, 88, C("neutral.grey"), 12))
    return out


def street():
    """The road surface at the side of the station where the vehicles stand (pivot at the top)."""
    return ground()


def reception_desk():
    """Low enough that the desk officer's chest and face show above it."""
    w, h = 620, 190
    out = [shadow(310, 184, 300, 12)]
    out += box(10, 36, 600, 144, WOOD, 18)
    out.append(rect(0, 18, 620, 36, light(WOOD, 0.3), 14))
    out.append(rect(60, 76, 500, 76, BLUE, 14))
    # the star of the police on the desk's front
    out.append(star(310, 114, 32, YELLOW))
    return w, h, out, "The front desk: a long wooden counter with the police star on its front."


def star(cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.48
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill, INK, 5)


def telephone():
    w, h = 140, 100
    out = [rect(10, 40, 120, 55, RED, 18)]
    out.append(rect(22, 48, 30, 12, light(RED, 0.5), 6, None))
    out.append(path("M14 38 Q20 6 46 10 L94 10 Q120 6 126 38 L100 40 Q96 26 70 26 Q44 26 40 40 Z", shade(RED, 0.1)))
    out.append(circle(70, 68, 16, "#ffffff"))
    return w, h, out, "The desk's red telephone, where the alarm rings."


def bell():
    w, h = 70, 60
    out = [rect(5, 48, 60, 10, C("neutral.dark"), 4), path("M10 48 Q10 10 35 10 Q60 10 60 48 Z", C("accent.gold")),
           circle(35, 8, 6, C("accent.gold")), ellipse(24, 28, 6, 10, "#ffffff", None, 0, 0.7)]
    return w, h, out, "The desk bell."


def plant():
    w, h = 180, 300
    out = [shadow(90, 294, 70, 8)]
    for cx, cy, rx, ry, a in ((60, 110, 40, 90, -25), (120, 110, 40, 90, 25), (90, 80, 40, 100, 0)):
        out.append('<g transform="rotate(%d %d %d)">%s</g>' % (a, cx, cy + 80, ellipse(cx, cy, rx, ry, GREEN)))
    out.append(path("M40 190 L140 190 L125 290 L55 290 Z", ORANGE))
    out.append(rect(30, 180, 120, 26, light(ORANGE, 0.2), 8))
    return w, h, out, "A potted plant."


def bench(color=BLUE):
    w, h = 420, 130
    out = [shadow(210, 126, 200, 8)]
    out.append(rect(30, 60, 24, 66, C("neutral.dark"), 6))
    out.append(rect(366, 60, 24, 66, C("neutral.dark"), 6))
    out += box(0, 20, 420, 50, color, 16)
    return w, h, out, "A bench to sit on."


def map_wall():
    w, h = 620, 380
    out = [rect(0, 0, 620, 380, C("neutral.dark"), 24)]
    out.append(rect(20, 20, 580, 340, C("wall.sky"), 14))
    # land masses, a river and roads
    out.append(path("M40 60 Q150 30 260 80 Q330 120 300 200 Q260 280 150 300 Q70 310 50 240 Z", C("prop.hill")))
    out.append(path("M360 70 Q480 40 570 90 L580 320 Q480 340 400 300 Q340 240 360 70 Z", light(GREEN, 0.3)))
    out.append(path("M300 30 Q320 180 330 350", "none", TEAL, 18))
    out.append(path("M40 180 L580 180 M180 40 L180 340 M460 40 L460 340", "none", "#ffffff", 12))
    out.append(star(180, 180, 26, YELLOW))
    return w, h, out, "The town map in the operations room; its lamps blink on top of it."


def map_lamp(color):
    w, h = 44, 44
    return w, h, [circle(22, 22, 18, color), circle(16, 16, 6, "#ffffff", None)], "A lamp on the map."


def screen_frame():
    w, h = 220, 200
    out = [rect(95, 150, 30, 40, C("neutral.dark"), 4), rect(50, 180, 120, 18, C("neutral.dark"), 8)]
    out.append(rect(0, 0, 220, 160, C("neutral.charcoal"), 18))
    return w, h, out, "A monitor of the operations room; its picture is shown on top."


def screen_picture(kind):
    w, h = 190, 130
    bg = {"map": C("prop.screen"), "car": C("accent.sprinkleBlue"), "chart": C("accent.cream")}[kind]
    out = [rect(0, 0, 190, 130, bg, 10, None)]
    if kind == "map":
        out.append(path("M10 100 L60 40 L110 80 L180 20", "none", INK, 8))
        out.append(circle(110, 80, 14, RED))
    elif kind == "car":
        out.append(rect(35, 55, 120, 40, BLUE, 14, INK, 5))
        out.append(rect(60, 35, 70, 30, "#ffffff", 10, INK, 5))
        out.append(rect(85, 22, 20, 14, RED, 4, INK, 4))
        out += [circle(65, 98, 14, C("neutral.charcoal")), circle(125, 98, 14, C("neutral.charcoal"))]
    else:
        for i, hh in enumerate((40, 80, 60, 100)):
            out.append(rect(25 + i * 40, 115 - hh, 28, hh, (GREEN, ORANGE, BLUE, RED)[i], 4, INK, 4))
    return w, h, out, "A picture on a monitor of the operations room (%s)." % kind


def desk(color=WOOD):
    w, h = 380, 170
    out = [shadow(190, 166, 180, 8)]
    out.append(rect(20, 40, 26, 126, shade(color, 0.25), 6))
    out += box(220, 40, 140, 126, color, 10)
    out.append(rect(240, 70, 100, 12, shade(color, 0.3), 6, None))
    out.append(rect(240, 116, 100, 12, shade(color, 0.3), 6, None))
    out.append(rect(0, 20, 380, 34, light(color, 0.2), 12))
    return w, h, out, "A desk with drawers."


def computer():
    w, h = 150, 140
    out = [rect(60, 100, 30, 30, C("neutral.dark"), 4), rect(30, 124, 90, 14, C("neutral.dark"), 6)]
    out.append(rect(0, 0, 150, 108, C("neutral.charcoal"), 16))
    out.append(rect(14, 12, 122, 80, C("accent.sprinkleBlue"), 8, None))
    out.append(star(75, 52, 24, YELLOW))
    return w, h, out, "A computer with the police star on its screen."


def filing_cabinet(open_=False):
    w, h = 150, 270
    out = [shadow(75, 266, 70, 7)]
    out += box(5, 10, 140, 256, METAL, 12)
    for i in range(3):
        y = 24 + i * 80
        out.append(rect(16, y, 118, 66, light(METAL, 0.25), 8))
        out.append(rect(55, y + 26, 40, 14, INK, 7, None))
    if open_:
        out.append(rect(2, 104, 146, 76, light(METAL, 0.35), 8))
        for i in range(4):
            out.append(rect(18 + i * 28, 84, 22, 40, (YELLOW, PINK, TEAL, ORANGE)[i], 4, INK, 4))
    return w, h, out, "A filing cabinet (%s)." % ("drawer open" if open_ else "closed")


def locker(color, open_=False):
    w, h = 140, 370
    out = [shadow(70, 366, 66, 7)]
    if open_:
        out.append(rect(6, 10, 128, 356, shade(color, 0.45), 10))
        out.append(rect(18, 40, 104, 10, METAL, 4, INK, 3))
        out.append(path("M40 50 L40 120 Q70 150 100 120 L100 50 Z", NAVY))
        out.append(rect(26, 290, 88, 50, C("neutral.charcoal"), 14))
        out.append(poly([(6, 10), (-40, 30), (-40, 346), (6, 366)], light(color, 0.2)))
    else:
        out += box(6, 10, 128, 356, color, 10)
        for y in (40, 62, 84):
            out.append(rect(30, y, 80, 10, shade(color, 0.3), 5, None))
        out.append(rect(104, 180, 16, 50, C("accent.silver"), 8))
    return w, h, out, "A locker (%s)." % ("open" if open_ else "closed")


def fridge(open_=False):
    w, h = 210, 380
    body = C("neutral.white")
    out = [shadow(105, 376, 100, 8)]
    out += box(5, 10, 200, 366, body, 22)
    out.append(line(10, 130, 200, 130, INK, 5))
    if open_:
        out.append(rect(20, 140, 170, 220, light(C("accent.sprinkleBlue"), 0.6), 10))
        out.append(line(24, 220, 186, 220, INK, 4))
        out.append(line(24, 290, 186, 290, INK, 4))
        out.append(rect(40, 170, 40, 50, GREEN, 8, INK, 4))
        out.append(circle(130, 196, 22, C("accent.cream"), INK, 4))
        out.append(rect(60, 240, 70, 50, PINK, 10, INK, 4))
        out.append(poly([(205, 140), (250, 150), (250, 370), (205, 376)], light(body, 0.1)))
    else:
        out.append(rect(170, 180, 16, 80, C("neutral.grey"), 8))
    out.append(rect(170, 50, 16, 60, C("neutral.grey"), 8))
    return w, h, out, "The kitchen's fridge (%s)." % ("open" if open_ else "closed")


def stove():
    w, h = 210, 200
    out = [shadow(105, 196, 100, 7)]
    out += box(5, 20, 200, 176, C("accent.silver"), 14)
    out.append(rect(0, 10, 210, 24, C("neutral.dark"), 8))
    out.append(rect(25, 70, 160, 100, C("neutral.charcoal"), 12))
    out.append(rect(40, 84, 40, 20, ORANGE, 8, None, 0, 0.8))
    out += [circle(50, 48, 9, RED), circle(105, 48, 9, RED), circle(160, 48, 9, RED)]
    return w, h, out, "The stove."


def pot():
    w, h = 150, 110
    out = [rect(10, 30, 130, 76, RED, 22), rect(0, 24, 150, 18, shade(RED, 0.1), 8),
           rect(60, 8, 30, 18, shade(RED, 0.2), 8), rect(24, 48, 14, 40, light(RED, 0.5), 7, None)]
    return w, h, out, "A cooking pot."


def kitchen_table():
    w, h = 420, 170
    out = [shadow(210, 166, 200, 8), rect(40, 40, 26, 126, shade(WOOD, 0.2), 6), rect(354, 40, 26, 126, shade(WOOD, 0.2), 6)]
    out.append(rect(0, 20, 420, 34, light(WOOD, 0.25), 14))
    out.append(rect(0, 54, 420, 60, C("accent.cream"), 0, INK, 5))
    for x in range(0, 420, 60):
        out.append(rect(x, 54, 30, 60, RED, 0, None, 0, 0.5))
    return w, h, out, "The kitchen table with a checked cloth."


def donut_plate():
    w, h = 240, 110
    out = [ellipse(120, 90, 115, 18, "#ffffff")]
    for cx, cy, icing in ((70, 62, C("prop.icing")), (170, 62, C("prop.icingPurple")), (120, 40, C("prop.icingPink"))):
        out += donut(cx, cy, 44, icing)
    return w, h, out, "A plate of donuts."


def donut(cx, cy, r, icing):
    out = [ellipse(cx, cy, r, r * 0.62, C("prop.dough")), ellipse(cx, cy - 4, r * 0.86, r * 0.5, icing, INK, 4)]
    out.append(ellipse(cx, cy - 4, r * 0.26, r * 0.15, C("prop.dough"), INK, 4))
    for dx, dy, col in ((-0.5, -0.1, "#ffffff"), (0.45, -0.2, C("accent.sprinkleBlue")), (0.1, 0.25, C("accent.sprinkleGreen"))):
        out.append(rect(cx + dx * r - 6, cy + dy * r - 3, 12, 6, col, 3, None))
    return out


def coffee_machine():
    w, h = 130, 170
    out = [rect(5, 5, 120, 160, C("neutral.charcoal"), 16), rect(20, 20, 90, 30, RED, 8, None),
           rect(35, 90, 60, 60, C("neutral.dark"), 8, None), rect(45, 110, 40, 36, "#ffffff", 6), rect(82, 118, 12, 18, "#ffffff", 5)]
    return w, h, out, "The coffee machine."


def cupboard(open_=False):
    w, h = 300, 160
    out = []
    if open_:
        out.append(rect(5, 5, 290, 150, shade(C("wall.butter"), 0.35), 12))
        out.append(line(10, 80, 290, 80, INK, 4))
        for i, col in enumerate((RED, TEAL, YELLOW, GREEN)):
            out.append(rect(24 + i * 66, 36, 44, 44, col, 10, INK, 4))
        out.append(poly([(5, 5), (-50, 20), (-50, 140), (5, 155)], light(C("accent.sprinkleBlue"), 0.3)))
    else:
        out += box(5, 5, 290, 150, light(C("accent.sprinkleBlue"), 0.3), 14)
        out.append(line(150, 10, 150, 150, INK, 5))
        out += [rect(124, 66, 12, 30, C("neutral.dark"), 6), rect(164, 66, 12, 30, C("neutral.dark"), 6)]
    return w, h, out, "A wall cupboard (%s)." % ("open" if open_ else "closed")


def radio():
    w, h = 200, 140
    out = [path("M150 30 L185 0", "none", INK, 6), circle(186, 0, 6, INK, None)]
    out += box(5, 30, 190, 105, ORANGE, 24)
    out.append(circle(60, 82, 34, C("neutral.charcoal")))
    for r in (22, 12):
        out.append(circle(60, 82, r, "none", C("neutral.grey"), 4))
    out.append(rect(110, 52, 66, 26, C("accent.cream"), 8))
    out.append(line(130, 56, 130, 74, RED, 5))
    out += [circle(125, 106, 12, YELLOW), circle(160, 106, 12, YELLOW)]
    return w, h, out, "The radio: a touch changes the music."


def ceiling_lamp(on):
    w, h = 300, 420
    out = []
    if on:
        out.append(path("M110 90 L190 90 L300 420 L0 420 Z", C("accent.cream"), None, 0, 0.35))
    out.append(line(150, 0, 150, 60, INK, 6))
    out.append(path("M90 100 Q90 50 150 50 Q210 50 210 100 Z", TEAL if on else shade(TEAL, 0.2)))
    out.append(ellipse(150, 100, 34, 14, YELLOW if on else C("neutral.grey")))
    return w, h, out, "The ceiling lamp (%s)." % ("on" if on else "off")


def toilet():
    w, h = 200, 240
    body = C("neutral.white")
    out = [shadow(100, 236, 90, 7)]
    out += box(120, 0, 70, 130, body, 14)
    out.append(rect(150, 20, 26, 12, C("neutral.grey"), 6))
    out.append(path("M20 120 L190 120 Q190 200 130 210 L140 236 L60 236 L70 210 Q20 200 20 120 Z", body))
    out.append(rect(10, 104, 190, 24, light(C("accent.sprinkleBlue"), 0.2), 12))
    return w, h, out, "The toilet; a touch flushes it."


def sink():
    w, h = 200, 210
    out = [shadow(100, 206, 60, 6), rect(80, 80, 40, 126, C("neutral.white"), 10)]
    out.append(path("M0 40 L200 40 Q190 110 100 110 Q10 110 0 40 Z", C("neutral.white")))
    out.append(rect(0, 30, 200, 22, C("accent.silver"), 10))
    return w, h, out, "The washbasin; its tap stands on it."


def tap(running):
    w, h = 90, 170
    out = []
    if running:
        out.append(rect(10, 60, 20, 110, C("accent.sprinkleBlue"), 10, None, 0, 0.85))
        out.append(rect(14, 66, 6, 90, "#ffffff", 3, None, 0, 0.8))
    out.append(path("M60 100 L60 30 Q60 10 40 10 L10 10 L10 60 L30 60 L30 40 L40 40 L40 100 Z", C("accent.silver")))
    out.append(rect(30, 0, 50, 18, RED if running else TEAL, 8))
    return w, h, out, "The tap (%s)." % ("running" if running else "off")


def mirror():
    w, h = 170, 220
    out = [rect(0, 0, 170, 220, C("accent.sprinkleBlue"), 60), ellipse(85, 110, 70, 96, light(C("wall.sky"), 0.3), INK, 4),
           path("M50 60 L80 40 M45 90 L100 45", "none", "#ffffff", 10)]
    return w, h, out, "The mirror over the basin."


def towel_rack():
    w, h = 200, 200
    out = [rect(0, 0, 200, 16, C("accent.silver"), 8)]
    out.append(path("M20 8 L20 180 Q20 196 36 196 L84 196 Q100 196 100 180 L100 8 Z", PINK))
    out.append(path("M110 8 L110 150 Q110 166 126 166 L164 166 Q180 166 180 150 L180 8 Z", TEAL))
    out += [rect(20, 150, 80, 14, "#ffffff", 0, None, 0, 0.7), rect(110, 120, 70, 14, "#ffffff", 0, None, 0, 0.7)]
    return w, h, out, "Towels on their rail."


def stall():
    w, h = 60, 420
    return w, h, box(5, 0, 50, 420, light(TEAL, 0.45), 12), "The wall of the toilet stall."


def shelf(items, w=340, h=520, boards=3):
    """A tall shelf; `items` draws on each board (board index, y of the board top)."""
    out = [shadow(w / 2, h - 4, w / 2 - 10, 8)]
    out.append(rect(0, 0, w, h, shade(WOOD, 0.05), 14))
    out.append(rect(16, 16, w - 32, h - 40, shade(WOOD, 0.4), 8, None))
    step = (h - 40) / boards
    for i in range(boards):
        y = 16 + step * (i + 1)
        out += items(i, y, w)
        out.append(rect(8, y - 6, w - 16, 20, light(WOOD, 0.2), 6))
    return out


def archive_shelf(variant):
    cols = (YELLOW, RED, TEAL, GREEN, ORANGE, PINK, BLUE, C("accent.purple"))

    def items(i, y, w):
        out = []
        if (i + variant) % 2 == 0:
            x = 26
            k = 0
            while x < w - 60:
                hh = 110 + (k * 37 % 40)
                out.append(rect(x, y - 6 - hh, 34, hh, cols[(k + i + variant) % len(cols)], 6, INK, 4))
                out.append(rect(x + 8, y - hh + 14, 18, 14, "#ffffff", 3, None))
                x += 38
                k += 1
        else:
            for k in range(2):
                x = 30 + k * 150
                out.append(rect(x, y - 106, 130, 100, C("prop.sack"), 8, INK, 5))
                out.append(rect(x + 36, y - 80, 58, 26, "#ffffff", 5, INK, 3))
        return out
    return 340, 520, shelf(items), "A shelf of the archive with folders and boxes."


def ladder():
    w, h = 140, 480
    out = [line(20, 0, 20, 480, INK, 20), line(120, 0, 120, 480, INK, 20), line(20, 0, 20, 480, ORANGE, 10),
           line(120, 0, 120, 480, ORANGE, 10)]
    for y in range(40, 480, 80):
        out.append(rect(20, y, 100, 16, light(ORANGE, 0.2), 6))
    return w, h, out, "The archive's ladder."


def evidence_shelf():
    def items(i, y, w):
        return []
    return 480, 520, shelf(items, 480, 520, 3), "An evidence shelf; the loot taken back from crooks stands on its boards."


def evidence_box(tag):
    w, h = 140, 110
    out = [rect(5, 10, 130, 96, C("prop.sack"), 8), rect(5, 10, 130, 22, shade(C("prop.sack"), 0.12), 8),
           rect(40, 48, 60, 34, tag, 6, INK, 4), circle(52, 65, 6, "#ffffff", None)]
    return w, h, out, "A box of evidence with its tag."


def loot(kind):
    if kind == "donut":
        return 80, 60, donut(40, 34, 34, C("prop.icing")), "A seized donut."
    if kind == "dollars":
        out = [rect(4, 10, 72, 40, C("prop.money"), 6), rect(30, 6, 20, 48, C("prop.moneyTie"), 4),
               circle(16, 30, 7, C("prop.moneyMark"), None), circle(64, 30, 7, C("prop.moneyMark"), None)]
        return 80, 60, out, "A seized bundle of dollars."
    if kind == "gold":
        out = [poly([(14, 16), (66, 16), (76, 54), (4, 54)], C("accent.gold")), poly([(20, 20), (40, 20), (36, 30), (18, 30)], "#ffffff", None)]
        return 80, 60, out, "A seized gold bar."
    out = [rect(2, 2, 76, 64, C("prop.frame"), 6), rect(12, 12, 56, 44, C("prop.canvas"), 2, INK, 3),
           path("M12 56 L32 30 L46 44 L56 34 L68 56 Z", C("prop.hill"), INK, 3), circle(56, 22, 6, YELLOW, INK, 2)]
    return 80, 68, out, "A seized painting."


def garage_door():
    w, h = 600, 540
    out = [rect(0, 0, 600, 540, C("neutral.dark"), 20)]
    out.append(rect(30, 30, 540, 510, C("accent.silver"), 8))
    for y in range(60, 540, 50):
        out.append(line(34, y, 566, y, shade(C("accent.silver"), 0.25), 6))
    out.append(rect(30, 30, 540, 40, YELLOW, 0, INK, 5))
    for x in range(50, 560, 80):
        out.append(poly([(x, 32), (x + 40, 32), (x + 20, 68), (x - 20, 68)], INK, None))
    out.append(rect(250, 480, 100, 20, C("neutral.dark"), 8))
    return w, h, out, "The garage's roller door, striped where it opens."


def tool_board():
    w, h = 300, 220
    out = [rect(0, 0, 300, 220, light(WOOD, 0.35), 14)]
    out.append(path("M40 40 L40 170 M30 40 L50 40", "none", RED, 14))
    out.append(path("M100 30 L100 140 Q100 180 80 180 M100 140 Q100 180 120 180", "none", C("neutral.grey"), 14))
    out.append(circle(200, 80, 40, "none", C("neutral.charcoal"), 16))
    out.append(path("M180 150 L260 150 L250 190 L190 190 Z", ORANGE))
    return w, h, out, "The tool board in the garage."


def tyres():
    w, h = 200, 260
    out = [shadow(100, 256, 96, 7)]
    for y in (180, 100, 20):
        out.append(rect(10, y, 180, 76, C("neutral.charcoal"), 30))
        out.append(rect(40, y + 24, 120, 28, C("neutral.dark"), 14, None))
    return w, h, out, "A stack of tyres."


def cone():
    w, h = 120, 160
    out = [shadow(60, 156, 56, 6), rect(0, 136, 120, 22, ORANGE, 8)]
    out.append(poly([(46, 6), (74, 6), (104, 140), (16, 140)], ORANGE))
    out.append(poly([(36, 60), (84, 60), (92, 96), (28, 96)], "#ffffff", None))
    return w, h, out, "A traffic cone."


def cell_back():
    w, h = 300, 520
    out = [rect(0, 0, 300, 520, shade(C("wall.sand"), 0.12), 0, INK, 4)]
    out.append(rect(110, 70, 80, 70, C("wall.sky"), 10))
    out.append(line(137, 72, 137, 138, INK, 8))
    out.append(line(163, 72, 163, 138, INK, 8))
    # the bunk
    out.append(rect(20, 360, 260, 40, C("accent.bronze"), 10))
    out.append(rect(30, 340, 80, 30, "#ffffff", 12))
    out.append(rect(30, 400, 20, 110, C("neutral.dark"), 4))
    out.append(rect(250, 400, 20, 110, C("neutral.dark"), 4))
    return w, h, out, "The inside of a jail cell: a barred window and a bunk."


def cell_bars():
    w, h = 300, 520
    out = [rect(0, 0, 300, 26, C("neutral.dark"), 6)]
    for x in range(22, 300, 44):
        out.append(rect(x, 20, 16, 500, C("neutral.grey"), 8))
        out.append(rect(x + 4, 28, 4, 480, "#ffffff", 2, None, 0, 0.6))
    out.append(rect(0, 240, 300, 22, C("neutral.dark"), 6))
    out.append(rect(250, 280, 40, 60, YELLOW, 10))
    out.append(circle(270, 302, 8, INK, None))
    return w, h, out, "The bars in front of a jail cell, with its lock."


def highlight_frame():
    w, h = ROOM_W, ROOM_H
    out = [rect(24, 24, w - 48, h - 48, "none", 40, YELLOW, 28), rect(24, 24, w - 48, h - 48, "none", 40, INK, 6)]
    return w, h, out, "The frame that draws the eye to a room."


def helipad():
    w, h = 700, 900
    out = [rect(50, 60, 600, 840, C("accent.silver"), 0)]
    for y in range(120, 900, 140):
        out.append(rect(100, y, 500, 70, shade(C("accent.silver"), 0.15), 6, None))
    out.append(rect(0, 0, 700, 70, C("neutral.dark"), 20))
    out.append(rect(80, 10, 540, 40, YELLOW, 14))
    out.append(path("M310 18 L310 44 M390 18 L390 44 M310 31 L390 31", "none", INK, 10))
    return w, h, out, "The helicopter's landing tower beside the station."


def icon_home():
    w, h = 120, 120
    out = [poly([(60, 12), (112, 58), (96, 58), (96, 106), (24, 106), (24, 58), (8, 58)], C("accent.cream"), INK, 8),
           rect(48, 66, 24, 40, RED, 6, INK, 6)]
    return w, h, out, "The home button's picture: a house."


def icon_zoom_out():
    w, h = 120, 120
    out = [circle(50, 50, 36, C("accent.cream"), INK, 9), line(76, 76, 108, 108, INK, 16), rect(30, 44, 40, 12, INK, 6, None)]
    return w, h, out, "The zoom-out button's picture: a magnifier with a minus."


def _room(comment, **kw):
    return (ROOM_W, ROOM_H, room_wall(**kw), comment)


def build():
    art = {
        "wall_cream.svg": _room("A room's back wall (cream) in cross-section.", wall=WALL["cream"], floor=WALL["floor"], window=True),
        "wall_peach.svg": _room("A room's back wall (peach) in cross-section.", wall=WALL["peach"], floor=WALL["floor"], window=True),
        "wall_butter.svg": _room("A room's back wall (butter) in cross-section.", wall=WALL["butter"], floor=WALL["floor"], stripe=BLUE),
        "wall_tiles.svg": _room("A tiled back wall for the washroom and the kitchen.", wall=WALL["cream"], floor=C("neutral.grey"), tiles=light(TEAL, 0.7)),
        "wall_sand.svg": _room("A plain back wall (sand) for the garage, archive and cells.", wall=WALL["sand"], floor=C("neutral.mid"), stripe=YELLOW),
        "ground.svg": (2000, 1400, ground(), "The street in front of the station and the earth beneath it."),
        "highlight.svg": highlight_frame(),
        "helipad.svg": helipad(),
        "reception_desk.svg": reception_desk(),
        "telephone.svg": telephone(),
        "bell.svg": bell(),
        "plant.svg": plant(),
        "bench.svg": bench(),
        "map.svg": map_wall(),
        "map_lamp_red.svg": map_lamp(RED),
        "map_lamp_yellow.svg": map_lamp(YELLOW),
        "map_lamp_green.svg": map_lamp(GREEN),
        "screen_frame.svg": screen_frame(),
        "screen_map.svg": screen_picture("map"),
        "screen_car.svg": screen_picture("car"),
        "screen_chart.svg": screen_picture("chart"),
        "desk.svg": desk(),
        "computer.svg": computer(),
        "filing_closed.svg": filing_cabinet(False),
        "filing_open.svg": filing_cabinet(True),
        "locker_blue_closed.svg": locker(C("accent.blueLight"), False),
        "locker_blue_open.svg": locker(C("accent.blueLight"), True),
        "locker_teal_closed.svg": locker(TEAL, False),
        "locker_teal_open.svg": locker(TEAL, True),
        "fridge_closed.svg": fridge(False),
        "fridge_open.svg": fridge(True),
        "stove.svg": stove(),
        "pot.svg": pot(),
        "kitchen_table.svg": kitchen_table(),
        "donut_plate.svg": donut_plate(),
        "coffee_machine.svg": coffee_machine(),
        "cupboard_closed.svg": cupboard(False),
        "cupboard_open.svg": cupboard(True),
        "radio.svg": radio(),
        "lamp_on.svg": ceiling_lamp(True),
        "lamp_off.svg": ceiling_lamp(False),
        "toilet.svg": toilet(),
        "sink.svg": sink(),
        "tap_off.svg": tap(False),
        "tap_on.svg": tap(True),
        "mirror.svg": mirror(),
        "towels.svg": towel_rack(),
        "stall.svg": stall(),
        "archive_shelf_a.svg": archive_shelf(0),
        "archive_shelf_b.svg": archive_shelf(1),
        "ladder.svg": ladder(),
        "evidence_shelf.svg": evidence_shelf(),
        "evidence_box_yellow.svg": evidence_box(YELLOW),
        "evidence_box_red.svg": evidence_box(RED),
        "loot_donut.svg": loot("donut"),
        "loot_dollars.svg": loot("dollars"),
        "loot_gold.svg": loot("gold"),
        "loot_painting.svg": loot("painting"),
        "garage_door.svg": garage_door(),
        "tool_board.svg": tool_board(),
        "tyres.svg": tyres(),
        "cone.svg": cone(),
        "cell_back.svg": cell_back(),
        "cell_bars.svg": cell_bars(),
        "touch.svg": (10, 10, [rect(0, 0, 10, 10, "#ffffff", 0, None)], "Nothing to see: it makes a touchable object count as drawn."),
        "car_shadow.svg": (600, 40, [shadow(300, 20, 290, 16)], "The soft shadow under the car in the garage."),
        "icon_home.svg": icon_home(),
        "icon_zoom_out.svg": icon_zoom_out(),
    }
    # the pieces of the front desk and of the jail, drawn in their own modules
    import front_desk
    import jail
    art.update(front_desk.ART)
    art.update(jail.ART)
    return {name: doc(w, h, body, comment) for name, (w, h, body, comment) in art.items()}


_BUILT = {}


def size_of(name):
    """The size in world units at which a piece is drawn (its art size / 100)."""
    import re
    if not _BUILT:
        _BUILT.update(build())
    text = _BUILT[name]
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', text)
    return float(m.group(1)) / 100.0, float(m.group(2)) / 100.0


__all__ = ["build", "size_of", "STROKE"]

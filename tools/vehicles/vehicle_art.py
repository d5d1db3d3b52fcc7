"""Vehicle art: the station's police cars, the truck, the helicopter and the boat, drawn piece by
piece as SVG in art units (100 per world unit), y down, in the figures' house style (art.py).

A vehicle faces the left, like the figures. Pictures named "in root space" are drawn with the ground
under the vehicle's middle at (0, 0); wheels, rotors, lights and heads around their own joint.
Every vehicle is blue and white with a light (a bar or a single lamp) and a yellow star.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "figures"))
sys.path.insert(0, os.path.join(HERE, ".."))

import art  # noqa: E402
from art import C, OUTLINE, Part, circle, ellipse, f, path, rrect, star_path  # noqa: E402

WHITE = C("outline.light")
SHADE = C("outline.shade")
BLUE = C("uniform.shirt")
BLUE_LIGHT = C("accent.blueLight")
NAVY = C("uniform.navy")
GLASS = C("neutral.lens")
INTERIOR = C("accent.sprinkleBlue")
TYRE = C("neutral.charcoal")
HUB = C("neutral.grey")
STEEL = C("neutral.mid")
RED = C("accent.red")
LAMP_BLUE = C("accent.blue")
STAR = C("accent.yellow")
SEAT = C("uniform.dark")
STROKE = 4.5


def star(cx, cy, r):
    return path(star_path(cx, cy, r, r * 0.45), STAR, OUTLINE, 3)


def highlight(d, width=6):
    """The one highlight of a shape: a light stroke along its upper edge."""
    return path(d, "none", WHITE, width, ' stroke-opacity="0.9"')


def shadow(width):
    """The soft shadow under whatever stands on the ground; tinted see-through by its skin entry."""
    return Part("shadow", [ellipse(0, 0, width / 2, width * 0.07, OUTLINE, None),
                           ellipse(0, 0, width * 0.42, width * 0.05, OUTLINE, None)])


def wheel(r, spokes=False, name="wheel"):
    """A chunky tyre with a hub whose bolts show that it turns."""
    out = [circle(0, 0, r, TYRE, OUTLINE, STROKE)]
    if spokes:
        out.append(circle(0, 0, r * 0.8, "none", HUB, 3))
        for i in range(8):
            a = i * math.pi / 4
            out.append(path("M0 0L%s %s" % (f(math.cos(a) * r * 0.78), f(math.sin(a) * r * 0.78)), "none", HUB, 2.5))
        out.append(circle(0, 0, r * 0.16, WHITE, OUTLINE, 3))
        out.append(path("M%s %sQ%s %s %s %s" % (f(-r * 0.7), f(-r * 0.45), f(-r * 0.45), f(-r * 0.9), f(r * 0.2),
                                              f(-r * 0.82)), "none", STEEL, 3))
    else:
        out.append(circle(0, 0, r * 0.55, WHITE, OUTLINE, 3.5))
        out.append(circle(0, 0, r * 0.2, HUB, OUTLINE, 3))
        for i in range(4):
            a = i * math.pi / 2 + 0.4
            out.append(circle(math.cos(a) * r * 0.37, math.sin(a) * r * 0.37, r * 0.07, BLUE, None))
        out.append(path("M%s %sQ%s %s %s %s" % (f(-r * 0.75), f(-r * 0.3), f(-r * 0.65), f(-r * 0.75), f(-r * 0.1),
                                              f(-r * 0.8)), "none", STEEL, 4))
    return Part(name, out)


def light_bar(w=70):
    """The roof's light bar: a red and a blue dome on a white base; its joint is the base's middle."""
    h = w * 0.32
    return Part("lightbar", [
        rrect(-w / 2 - 6, -8, w + 12, 12, 5, WHITE, OUTLINE, STROKE),
        path("M%s -6 Q%s %s %s %s Q%s %s 0 -6 Z" % (f(-w / 2), f(-w / 2), f(-h - 6), f(-w / 4), f(-h - 6), f(-2), f(-h - 6)),
             RED, OUTLINE, STROKE),
        path("M0 -6 Q2 %s %s %s Q%s %s %s -6 Z" % (f(-h - 6), f(w / 4), f(-h - 6), f(w / 2), f(-h - 6), f(w / 2)),
             LAMP_BLUE, OUTLINE, STROKE),
        highlight("M%s %s Q%s %s %s %s" % (f(-w / 2 + 7), f(-h * 0.6 - 6), f(-w / 4), f(-h - 2), f(-8), f(-h * 0.8 - 6)), 4),
        highlight("M%s %s Q%s %s %s %s" % (f(8), f(-h * 0.8 - 6), f(w / 4), f(-h - 2), f(w / 2 - 7), f(-h * 0.6 - 6)), 4),
    ])


def lamp(r=18):
    """A single blue lamp for the small vehicles, on a short post; its joint is the post's foot."""
    return Part("lightbar", [
        rrect(-5, -r * 0.9, 10, r * 0.9, 3, STEEL, OUTLINE, 3.5),
        path("M%s %s Q%s %s 0 %s Q%s %s %s %s Z" % (f(-r), f(-r * 0.8), f(-r), f(-r * 2.4), f(-r * 2.4), f(r), f(-r * 2.4),
                                                  f(r), f(-r * 0.8)), LAMP_BLUE, OUTLINE, STROKE),
        rrect(-r - 3, -r * 0.95, 2 * r + 6, 9, 4, WHITE, OUTLINE, 3.5),
        highlight("M%s %s Q%s %s %s %s" % (f(-r * 0.55), f(-r * 1.2), f(-r * 0.6), f(-r * 2.0), f(-r * 0.05), f(-r * 2.2)), 4),
    ])


def glow(colour, r, name):
    """The flash of a lamp: a soft disc with a white heart, faded in and out by the animations."""
    soft = ' fill-opacity="0.45"'
    return Part(name, ['<circle cx="0" cy="0" r="%s" fill="%s"%s/>' % (f(r * 1.15), colour, soft),
                       circle(0, 0, r * 0.75, colour, None, 0), circle(0, 0, r * 0.36, WHITE, None, 0),
                       path(star_path(0, 0, r * 1.4, r * 0.14, 4), WHITE, None, 0, ' fill-opacity="0.85"')],
                box=(-r * 1.5, -r * 1.5, r * 3, r * 3))


def glint():
    return Part("glint", [path(star_path(0, 0, 16, 4, 4), WHITE, OUTLINE, 2.5)])


# ---------------------------------------------------------------- police cars
#
# Each car draws a "cabin" (what is seen through the windows, behind the driver) and a "body"
# (everything in front of the driver), both in root space, and says where its pieces sit.

def _door_star(x, y, r=20):
    return [circle(x, y, r * 1.25, BLUE, OUTLINE, 3.5), star(x, y + 1, r)]


def beetle():
    body = [
        # the round shell, the fenders and the window frame, with the window left open
        path("M-168 -34 Q-172 -98 -120 -116 Q-92 -196 0 -200 Q96 -198 130 -112 Q176 -98 168 -34 Z "
             "M-96 -112 Q-74 -186 -8 -190 L-8 -112 Z M6 -112 L6 -190 Q78 -186 100 -112 Z", WHITE, OUTLINE, STROKE,
             ' fill-rule="evenodd"'),
        path("M-168 -34 Q-170 -70 -150 -84 L150 -84 Q170 -70 168 -34 Z", BLUE, OUTLINE, STROKE),
        path("M-150 -84 L150 -84", "none", OUTLINE, 3),
        rrect(-176, -44, 352, 18, 9, STEEL, OUTLINE, STROKE),
        circle(-150, -96, 13, C("accent.cream"), OUTLINE, 3.5),
        highlight("M-96 -150 Q-60 -190 10 -192"),
    ] + _door_star(20, -60, 18)
    cabin = [path("M-100 -110 Q-74 -194 0 -196 Q82 -192 104 -110 Z", GLASS, OUTLINE, 3),
             circle(-70, -108, 16, "none", OUTLINE, 5)]
    return dict(L=352, cabin=cabin, body=body, wheelR=36, wheels=(-108, 108), light=(0, -198), lightW=64,
                seat=(-46, -116), loot=(52, -146), lootScale=0.7, glint=(18, -222))


def bus():
    windows = "".join("M%d -214 L%d -214 L%d -140 L%d -140 Z " % (x, x + 72, x + 72, x) for x in (-170, -80, 10, 100))
    body = [
        path("M-290 -36 L-290 -206 Q-290 -236 -260 -236 L262 -236 Q290 -236 290 -206 L290 -36 Z "
             "M-272 -214 L-196 -214 L-196 -128 L-272 -128 Z " + windows, WHITE, OUTLINE, STROKE, ' fill-rule="evenodd"'),
        rrect(-290, -120, 580, 40, 8, BLUE, OUTLINE, STROKE),
        path("M-290 -80 L290 -80", "none", OUTLINE, 3),
        rrect(-300, -46, 600, 18, 9, STEEL, OUTLINE, STROKE),
        circle(-280, -62, 11, C("accent.cream"), OUTLINE, 3.5),
        rrect(-190, -124, 10, 80, 4, "none", OUTLINE, 3),
        highlight("M-258 -226 L250 -226"),
    ] + _door_star(-20, -100, 17) + _door_star(150, -100, 17)
    cabin = [rrect(-276, -218, 560, 94, 6, GLASS, OUTLINE, 3), circle(-240, -128, 17, "none", OUTLINE, 5)]
    for x in (-130, -40, 50, 140):
        cabin.append(rrect(x, -170, 30, 40, 8, SEAT, OUTLINE, 3))
    return dict(L=600, cabin=cabin, body=body, wheelR=40, wheels=(-190, 190), light=(-120, -236), lightW=76,
                seat=(-234, -132), loot=(136, -174), lootScale=0.75, glint=(-100, -264))


def compact_bus():
    body = [
        path("M-212 -36 L-212 -110 Q-210 -136 -170 -150 Q-132 -214 -60 -220 L186 -220 Q212 -220 212 -194 L212 -36 Z "
             "M-160 -136 Q-124 -206 -70 -210 L-70 -136 Z M-54 -210 L40 -210 L40 -136 L-54 -136 Z "
             "M56 -210 L190 -210 L190 -136 L56 -136 Z", WHITE, OUTLINE, STROKE, ' fill-rule="evenodd"'),
        path("M-212 -78 L212 -78 L212 -116 L-200 -116 Q-212 -100 -212 -78 Z", BLUE, OUTLINE, STROKE),
        rrect(-222, -46, 444, 18, 9, STEEL, OUTLINE, STROKE),
        circle(-198, -94, 12, C("accent.cream"), OUTLINE, 3.5),
        rrect(44, -200, 6, 150, 3, "none", OUTLINE, 3),
        highlight("M-118 -196 Q-80 -212 -40 -212 L180 -212"),
    ] + _door_star(-8, -96, 17)
    cabin = [path("M-164 -132 Q-128 -214 -66 -216 L196 -216 L196 -132 Z", GLASS, OUTLINE, 3),
             circle(-130, -130, 16, "none", OUTLINE, 5), rrect(90, -176, 30, 40, 8, SEAT, OUTLINE, 3)]
    return dict(L=444, cabin=cabin, body=body, wheelR=38, wheels=(-140, 140), light=(-10, -220), lightW=72,
                seat=(-104, -140), loot=(124, -170), lootScale=0.8, glint=(10, -248))


def cruiser():
    body = [
        path("M-226 -40 L-226 -92 Q-222 -112 -190 -116 L-112 -120 Q-88 -196 -30 -200 L64 -200 Q108 -196 130 -120 "
             "L196 -116 Q226 -112 226 -86 L226 -40 Z "
             "M-100 -120 Q-80 -186 -26 -188 L-26 -120 Z M-10 -120 L-10 -188 L60 -188 Q98 -184 116 -120 Z",
             WHITE, OUTLINE, STROKE, ' fill-rule="evenodd"'),
        path("M-112 -120 L130 -120 L130 -40 L-112 -40 Z", BLUE, OUTLINE, STROKE),
        path("M-226 -70 L-112 -70 M130 -70 L226 -70", "none", BLUE_LIGHT, 10),
        path("M8 -120 L8 -44", "none", OUTLINE, 3),
        rrect(-236, -50, 472, 18, 9, STEEL, OUTLINE, STROKE),
        circle(-214, -90, 12, C("accent.cream"), OUTLINE, 3.5),
        rrect(214, -100, 14, 18, 5, RED, OUTLINE, 3),
        highlight("M-210 -108 L-120 -112 M-76 -186 Q-44 -192 0 -192"),
    ] + _door_star(-52, -80, 18) + _door_star(70, -80, 18)
    cabin = [path("M-104 -118 Q-82 -194 -28 -194 L62 -194 Q104 -190 122 -118 Z", GLASS, OUTLINE, 3),
             circle(-80, -116, 15, "none", OUTLINE, 5)]
    return dict(L=472, cabin=cabin, body=body, wheelR=38, wheels=(-146, 150), light=(14, -200), lightW=80,
                seat=(-58, -124), loot=(50, -152), lootScale=0.7, glint=(36, -228))


def lift(d, dy):
    """A path with every point moved up by dy (the paths here use absolute x y pairs only)."""
    import re
    nums = iter(re.findall(r"[A-Za-z]|-?\d+(?:\.\d+)?", d))
    out, is_y = [], False
    for tok in nums:
        if tok.isalpha():
            out.append(tok)
            continue
        out.append(f(float(tok) - dy) if is_y else tok)
        is_y = not is_y
    return " ".join(out)


def suv():
    # a high, boxy off-roader: big wheels under a lifted body, a bull bar, a roof rack, a spare wheel
    up = 22
    body = [
        path(lift("M-216 -48 L-216 -118 Q-214 -140 -180 -146 L-142 -150 Q-122 -222 -80 -226 L188 -226 Q216 -226 216 -196 "
                  "L216 -48 Z M-132 -144 Q-114 -214 -76 -216 L-2 -216 L-2 -144 Z M14 -216 L100 -216 L100 -144 L14 -144 Z "
                  "M116 -216 L196 -216 L196 -144 L116 -144 Z", up), WHITE, OUTLINE, STROKE, ' fill-rule="evenodd"'),
        path(lift("M-216 -96 L216 -96 L216 -140 L-180 -140 Q-216 -136 -216 -110 Z", up), BLUE, OUTLINE, STROKE),
        rrect(-226, -62 - up, 452, 26, 10, NAVY, OUTLINE, STROKE),
        # the bull bar at the front
        path("M-222 -150 L-246 -150 L-246 -66 L-222 -66", "none", OUTLINE, 16),
        path("M-222 -150 L-246 -150 L-246 -66 L-222 -66", "none", STEEL, 7),
        path("M-246 -122 L-222 -122 M-246 -94 L-222 -94", "none", OUTLINE, 10),
        path("M-246 -122 L-222 -122 M-246 -94 L-222 -94", "none", STEEL, 4),
        circle(-200, -122 - up, 13, C("accent.cream"), OUTLINE, 3.5),
        # the roof rack: two posts and a rail
        path("M-30 -248 L-30 -262 L170 -262 L170 -248", "none", OUTLINE, 11),
        path("M-30 -248 L-30 -262 L170 -262 L170 -248", "none", STEEL, 4),
        highlight(lift("M-110 -204 Q-96 -218 -70 -218 L180 -218", up)),
    ] + _door_star(40, -118 - up, 18)
    cabin = [path(lift("M-136 -142 Q-118 -220 -78 -222 L204 -222 L204 -142 Z", up), GLASS, OUTLINE, 3),
             circle(-104, -140 - up, 16, "none", OUTLINE, 5)]
    spare = [circle(0, 0, 40, TYRE, OUTLINE, STROKE), circle(0, 0, 22, WHITE, OUTLINE, 3.5), star(0, 1, 14)]
    return dict(L=492, cabin=cabin, body=body, wheelR=56, wheels=(-138, 138), light=(-108, -248), lightW=72,
                seat=(-66, -148 - up), loot=(156, -178 - up), lootScale=0.75, glint=(-90, -276),
                extra=("spare", spare, (238, -142)))


def jeep():
    body = [
        path("M-200 -44 L-200 -110 Q-198 -128 -172 -130 L-86 -132 L-70 -110 L96 -110 L110 -132 L180 -132 "
             "Q200 -130 200 -110 L200 -44 Z", WHITE, OUTLINE, STROKE),
        path("M-200 -76 L200 -76 L200 -104 L-200 -104 Z", BLUE, OUTLINE, STROKE),
        # the windscreen frame and the roll bar
        path("M-92 -132 L-70 -216", "none", OUTLINE, 14), path("M-92 -132 L-70 -216", "none", STEEL, 6),
        path("M120 -132 L120 -222 Q120 -236 104 -236 L60 -236 Q46 -236 46 -222 L46 -132", "none", OUTLINE, 16),
        path("M120 -132 L120 -222 Q120 -236 104 -236 L60 -236 Q46 -236 46 -222 L46 -132", "none", BLUE_LIGHT, 8),
        rrect(-214, -58, 428, 22, 10, NAVY, OUTLINE, STROKE),
        circle(-184, -116, 13, C("accent.cream"), OUTLINE, 3.5),
        highlight("M-190 -120 L-100 -122 M104 -122 L184 -122"),
    ] + _door_star(-10, -90, 17)
    cabin = [path("M-86 -206 L-64 -132", "none", GLASS, 10), rrect(-60, -160, 40, 60, 12, SEAT, OUTLINE, 3.5),
             rrect(30, -156, 40, 56, 12, SEAT, OUTLINE, 3.5), circle(-84, -134, 16, "none", OUTLINE, 5)]
    return dict(L=428, cabin=cabin, body=body, wheelR=48, wheels=(-128, 128), light=(83, -236), lightW=60,
                seat=(-48, -114), loot=(150, -150), lootScale=0.8, glint=(100, -262))


def bicycle():
    frame = "M8 -52 L32 -136 M40 -132 L-60 -140 M8 -52 L-66 -132 M8 -52 L92 -52 L32 -136 M-66 -132 L-96 -52"
    body = [
        # frame: seat tube, top tube, down tube, the chain stays and the fork
        path(frame, "none", OUTLINE, 16), path(frame, "none", WHITE, 8),
        path("M40 -132 L-60 -140", "none", BLUE, 8),
        circle(8, -52, 14, STEEL, OUTLINE, 3.5),
        # the rear rack, which carries the lamp and the loot, and the saddle
        path("M92 -52 L70 -110 L160 -110", "none", OUTLINE, 10), path("M92 -52 L70 -110 L160 -110", "none", STEEL, 4),
        path("M60 -146 Q34 -158 10 -146 Q30 -138 60 -146 Z", SEAT, OUTLINE, 3.5),
        # handlebar with a front plate that carries the star
        path("M-66 -132 L-58 -170 L-34 -176", "none", OUTLINE, 12), path("M-66 -132 L-58 -170 L-34 -176", "none", STEEL, 5),
        rrect(-110, -140, 40, 40, 12, BLUE, OUTLINE, 3.5), star(-90, -120, 14),
    ]
    return dict(L=260, cabin=[], body=body, wheelR=48, wheels=(-96, 92), spokes=True, light=(150, -112), lamp=True,
                seat=(36, -148), loot=(102, -144), lootScale=0.6, glint=(150, -168), rider="bicycle",
                front=True, headScale=0.95)


def segway():
    body = [
        rrect(-74, -72, 148, 28, 12, WHITE, OUTLINE, STROKE),
        path("M-70 -58 L70 -58", "none", BLUE, 7),
        # the stem leaning forward to the handlebar, with the star on its plate
        path("M16 -68 L-10 -160", "none", OUTLINE, 22), path("M16 -68 L-10 -160", "none", WHITE, 13),
        circle(3, -112, 20, BLUE, OUTLINE, 3.5), star(3, -111, 14),
        path("M-30 -162 L10 -158", "none", OUTLINE, 16), path("M-30 -162 L10 -158", "none", STEEL, 7),
    ]
    return dict(L=160, cabin=[], body=body, wheelR=50, wheels=(0,), light=(-14, -166), lamp=True,
                seat=(30, -206), loot=(-46, -118), lootScale=0.5, glint=(-14, -216), rider="segway", front=True,
                riderBehind=True, headScale=0.9)


def bike():
    body = [
        # rear fender and seat, the tank, the front fairing with its windscreen
        path("M96 -86 Q120 -136 170 -112 L150 -96 Z", WHITE, OUTLINE, STROKE),
        path("M-20 -108 L104 -112 Q120 -118 128 -108 L118 -96 L-10 -94 Z", SEAT, OUTLINE, 3.5),
        path("M-84 -118 Q-46 -150 0 -140 Q20 -120 -6 -96 L-86 -90 Z", BLUE, OUTLINE, STROKE),
        path("M-4 -70 L96 -70 L104 -96 L-16 -96 Z", WHITE, OUTLINE, STROKE),
        path("M-30 -76 Q-30 -50 -10 -50 Q10 -50 10 -76 Z", STEEL, OUTLINE, 3.5),
        path("M-120 -60 L-138 -102 Q-150 -148 -100 -160 Q-78 -124 -70 -86 Z", WHITE, OUTLINE, STROKE),
        path("M-112 -150 Q-124 -196 -96 -200 L-90 -158 Z", GLASS, OUTLINE, 3.5),
        path("M-120 -60 L-138 -102 L-116 -110 L-96 -68 Z", BLUE, OUTLINE, 3.5),
        circle(-138, -124, 11, C("accent.cream"), OUTLINE, 3.5),
        path("M-120 -60 L-92 -148", "none", OUTLINE, 10), path("M-120 -60 L-92 -148", "none", STEEL, 4),
        path("M30 -60 L150 -40", "none", OUTLINE, 12), path("M30 -60 L150 -40", "none", STEEL, 5),
        highlight("M-72 -136 Q-40 -146 -10 -136"),
    ] + [star(-44, -116, 14)]
    return dict(L=300, cabin=[], body=body, wheelR=44, wheels=(-126, 122), light=(132, -112), lamp=True,
                seat=(34, -176), loot=(110, -142), lootScale=0.6, glint=(132, -168), rider="bike", front=True,
                headScale=0.95)


CARS = {"Beetle": beetle, "Bus": bus, "CompactBus": compact_bus, "Cruiser": cruiser, "SUV": suv, "Jeep": jeep,
        "Bicycle": bicycle, "Segway": segway, "Bike": bike}


# ---------------------------------------------------------------- drivers
#
# The driver's upper body in the uniform, the arm reaching for the wheel or the handlebar; the
# head, hair, hats and faces are the officers' own drawings from art.py. Joint: the driver's neck.

def driver_body(kind):
    shirt, trousers = C("uniform.shirt"), C("uniform.trousers")
    out = []
    if kind in ("bicycle", "bike", "segway"):
        if kind == "segway":  # standing: legs straight down to the platform
            out += [rrect(-20, 40, 22, 110, 10, trousers), rrect(-2, 40, 22, 110, 10, trousers),
                    rrect(-28, 140, 34, 16, 8, SEAT), rrect(-6, 140, 34, 16, 8, SEAT)]
        elif kind == "bicycle":  # sitting, a knee up to the pedal
            out += [path("M0 70 L-44 90 L-38 124", "none", OUTLINE, 26), path("M0 70 L-44 90 L-38 124", "none", trousers, 18),
                    rrect(-58, 116, 36, 16, 8, SEAT)]
        else:
            out += [path("M0 70 L-40 80 L-36 112", "none", OUTLINE, 26), path("M0 70 L-40 80 L-36 112", "none", trousers, 18),
                    rrect(-54, 104, 34, 16, 8, SEAT)]
    out += [path("M-32 8 Q-34 -6 -10 -8 L14 -8 Q36 -6 34 10 L30 80 L-28 80 Z", shirt),
            path("M-8 -6 L0 12 L8 -6 Z", WHITE, OUTLINE, 2.5),
            path(star_path(14, 30, 9, 4), STAR, OUTLINE, 2)]
    reach = {"car": "M-14 16 Q-40 40 -70 28", "bicycle": "M-14 16 Q-40 30 -66 -18", "segway": "M-14 16 Q-34 44 -44 60",
             "bike": "M-14 16 Q-60 40 -126 27"}[kind]
    out += [path(reach, "none", OUTLINE, 24), path(reach, "none", shirt, 16)]
    return Part("driver-" + kind, out)


def hand_at(kind):
    """Where the driver's hand holds the wheel or the handlebar, from the neck (art units)."""
    return {"car": (-70, 28), "bicycle": (-66, -18), "segway": (-44, 60), "bike": (-126, 27)}[kind]


def hand():
    return Part("hand", [circle(0, 0, 12, WHITE)])


# ---------------------------------------------------------------- truck

def truck():
    """A big police van: a cab at the front (left), a box with a rear door at the back."""
    body = [
        path("M-250 -46 L-250 -132 Q-248 -150 -222 -156 L-186 -160 Q-170 -226 -126 -230 L-70 -230 L-70 -46 Z "
             "M-178 -156 Q-160 -222 -124 -224 L-86 -224 L-86 -154 Z", WHITE, OUTLINE, STROKE, ' fill-rule="evenodd"'),
        rrect(-64, -262, 314, 218, 14, WHITE, OUTLINE, STROKE),
        rrect(-64, -150, 314, 44, 6, BLUE, OUTLINE, STROKE),
        path("M-250 -106 L-70 -106 L-70 -146 L-230 -146 Q-250 -142 -250 -122 Z", BLUE, OUTLINE, STROKE),
        rrect(-262, -60, 524, 24, 10, NAVY, OUTLINE, STROKE),
        circle(-236, -124, 13, C("accent.cream"), OUTLINE, 3.5),
        highlight("M-52 -250 L200 -250 M-160 -204 Q-140 -222 -110 -222"),
        circle(70, -200, 34, BLUE, OUTLINE, 4), star(70, -199, 26),
    ]
    cabin = [path("M-182 -154 Q-164 -228 -124 -228 L-80 -228 L-80 -150 Z", GLASS, OUTLINE, 3),
             circle(-150, -150, 16, "none", OUTLINE, 5)]
    door = Part("door-closed", [rrect(0, 0, 60, 196, 8, SHADE, OUTLINE, STROKE),
                                path("M8 60 L52 60 M8 100 L52 100 M8 140 L52 140", "none", STEEL, 4),
                                rrect(42, 100, 12, 26, 5, STEEL, OUTLINE, 3)])
    door_open = Part("door-open", [rrect(0, 0, 60, 196, 8, C("uniform.dark"), OUTLINE, STROKE),
                                   rrect(6, 150, 48, 40, 6, SEAT, None),
                                   rrect(56, 0, 22, 196, 6, SHADE, OUTLINE, STROKE)])
    return dict(L=524, cabin=cabin, body=body, wheelR=48, wheels=(-160, 150), light=(-128, -230), lightW=80,
                seat=(-126, -158), door=(184, -252), doors=(door, door_open), glint=(-108, -258))


# ---------------------------------------------------------------- helicopter

def helicopter():
    body = [
        # the round cabin with its big window, the tail boom and the fin
        path("M90 -150 L300 -170 L306 -146 L120 -104 Z", WHITE, OUTLINE, STROKE),
        path("M278 -168 L300 -240 Q312 -250 318 -236 L312 -146 Z", BLUE, OUTLINE, STROKE),
        path("M-170 -130 Q-176 -232 -40 -240 Q90 -244 130 -170 Q150 -120 110 -92 Q20 -70 -120 -78 Q-168 -84 -170 -130 Z "
             "M-150 -136 Q-148 -220 -50 -222 L-50 -136 Z", WHITE, OUTLINE, STROKE, ' fill-rule="evenodd"'),
        path("M-162 -100 Q40 -70 130 -120 Q140 -104 110 -92 Q20 -70 -120 -78 Q-160 -84 -162 -100 Z", BLUE, OUTLINE, STROKE),
        # the rotor mast and the skids
        rrect(-28, -262, 46, 24, 8, STEEL, OUTLINE, STROKE),
        path("M-120 -80 L-128 -22 M70 -86 L80 -22", "none", OUTLINE, 14), path("M-120 -80 L-128 -22 M70 -86 L80 -22", "none", STEEL, 6),
        path("M-190 -12 Q-196 -22 -180 -22 L150 -22", "none", OUTLINE, 16), path("M-186 -18 L150 -22", "none", STEEL, 7),
        circle(40, -170, 32, BLUE, OUTLINE, 4), star(40, -169, 24),
        highlight("M-130 -200 Q-100 -230 -60 -230 M0 -232 Q60 -230 100 -190"),
    ]
    cabin = [path("M-154 -138 Q-150 -226 -46 -228 L-46 -138 Z", GLASS, OUTLINE, 3), circle(-100, -124, 16, "none", OUTLINE, 5)]
    rotor = Part("rotor", [rrect(-300, -10, 600, 20, 10, C("neutral.dark"), OUTLINE, STROKE),
                           rrect(-290, -5, 120, 6, 3, STEEL, None), rrect(-16, -16, 32, 32, 10, STEEL, OUTLINE, STROKE)])
    tail = Part("tail-rotor", [rrect(-6, -50, 12, 100, 6, C("neutral.dark"), OUTLINE, 3.5),
                               rrect(-50, -6, 100, 12, 6, C("neutral.dark"), OUTLINE, 3.5), circle(0, 0, 9, STEEL, OUTLINE, 3)])
    return dict(L=520, cabin=cabin, body=body, seat=(-96, -140), rotor=(-5, -262), tail=(306, -196), pieces=(rotor, tail),
                light=(120, -168), lamp=True, glint=(120, -222))


# ---------------------------------------------------------------- boat

def boat():
    """A police boat on its trailer: a white hull with a blue band, a cabin with the alarm light. Its
    bow points to the right, the way it heads on the water (its driver is mirrored to match)."""
    hull = [
        path("M-240 -170 L230 -170 Q250 -170 240 -150 L200 -92 Q190 -80 170 -80 L-150 -80 Q-200 -84 -230 -130 Z",
             WHITE, OUTLINE, STROKE),
        path("M-234 -142 L244 -142 L228 -118 L-210 -118 Z", BLUE, OUTLINE, STROKE),
        path("M-60 -170 L-40 -250 L140 -250 L150 -170 Z M-26 -234 L40 -234 L40 -190 L-34 -190 Z "
             "M56 -234 L128 -234 L134 -190 L56 -190 Z", WHITE, OUTLINE, STROKE, ' fill-rule="evenodd"'),
        rrect(-44, -262, 196, 16, 7, BLUE, OUTLINE, STROKE),
        circle(190, -130, 22, BLUE, OUTLINE, 3.5), star(190, -129, 16),
        path("M-236 -176 L-80 -176", "none", OUTLINE, 9), path("M-236 -176 L-80 -176", "none", STEEL, 4),
        highlight("M-220 -162 L200 -162"),
    ]
    cabin = [path("M-30 -238 L136 -238 L140 -186 L-38 -186 Z", GLASS, OUTLINE, 3)]
    # the trailer's hitch is at the bow, on the right: on the water the boat heads to the right
    trailer = [
        path("M-200 -44 L230 -44", "none", OUTLINE, 20), path("M-200 -44 L230 -44", "none", STEEL, 10),
        path("M150 -44 L140 -80 M-120 -44 L-110 -80", "none", OUTLINE, 14),
        path("M150 -44 L140 -80 M-120 -44 L-110 -80", "none", STEEL, 6),
        path("M230 -44 L290 -40", "none", OUTLINE, 12), circle(292, -40, 10, STEEL, OUTLINE, 3.5),
        path("M-40 -44 Q-40 -84 0 -84 Q40 -84 40 -44", SHADE, OUTLINE, STROKE),
    ]
    return dict(L=560, hull=hull, cabin=cabin, trailer=trailer, wheelR=32, wheels=(0,), light=(54, -262), lamp=True,
                glint=(54, -318))


# ---------------------------------------------------------------- loot, kept in or on a vehicle

def loot(kind):
    return art.loot(kind)

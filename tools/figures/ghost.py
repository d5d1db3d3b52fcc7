"""The ghost who asks for the items of its room: a small, round white sheet with big dark eyes,
pink cheeks and two little arms, floating (its asker moves and hovers it; the figure only sways,
breathes and gestures). Friendly, never scary: no teeth, no holes for eyes, no dark hollows.

The ghost looks to the right, unlike the people: its asker mirrors it when it drifts to the left.
Its animations are the ones the asker plays: "wave" (getting the child's attention), "ask" (as
long as the ask, 3.8 s), "tickle", and the idles "idle", "stand", "blink" and "fly" (drifting to
the next spot). Every one winds up before its big moves, overshoots and settles, and the sheet's
hem lags behind the body (a damped spring, as the people's hats and hair do).
"""

import art
import motion
from animations import A
from art import C, OUTLINE, Part, box_pad, ellipse, f, path

SHEET = C("neutral.paper")
SHADE = C("outline.shade")
LIGHT = C("outline.light")
CHEEK = C("accent.cheek")
MOUTH = C("accent.mouth")
TONGUE = C("accent.tongue")
STROKE = art.STROKE

BODY_Y = 0.62        # the body's middle above the figure's origin, world units
HEM_Y = -0.14        # the hem hangs from here, below the body's middle
ARM = (0.44, -0.04)  # the near arm's joint; the far one is mirrored
EYES = ((32.0, -22.0, 1.0), (6.0, -22.0, 0.9))  # art units from the face: near eye, far eye, scale
MOUTH_AT = (20.0, -5.0)

EYE_KINDS = ["open", "closed", "happy", "wide"]
MOUTH_KINDS = ["smile", "o", "laugh"]


def body():
    """The dome and the sides of the sheet; its lower edge is covered by the hem."""
    d = "M-50 8 C-50 -38 -28 -64 0 -64 C28 -64 50 -38 50 8 L50 30 L-50 30 Z"
    svg = [path(d, SHEET, None),
           path("M26 -56 C42 -46 50 -26 50 8 L50 30 L30 30 C38 6 36 -30 26 -56 Z", SHADE, None),
           path("M-34 -36 C-30 -48 -20 -56 -10 -58 C-22 -48 -28 -36 -30 -24 Z", LIGHT, None),
           path(d, "none"),
           ellipse(0, -6, 7, 4.5, CHEEK, None), ellipse(42, -6, 6, 4.5, CHEEK, None)]
    return Part("body", svg, box_pad(-52, -66, 104, 98))


def hem():
    """The sheet's scalloped hem, with a wisp that trails behind; its top edge has no outline, so
    that it joins the body without a seam."""
    edge = "L50 20 Q46 34 32 30 Q22 40 8 33 Q-6 41 -20 33 Q-34 41 -46 32 Q-60 36 -64 24 Q-54 22 -50 12"
    svg = [path("M-50 0 L50 0 " + edge + " Z", SHEET, None),
           path("M30 0 L50 0 L50 20 Q46 34 32 30 Q38 14 30 0 Z", SHADE, None),
           path("M50 0 " + edge + " L-50 0", "none")]
    return Part("hem", svg, box_pad(-66, -2, 118, 44))


def arm():
    """A little round arm hanging from its joint."""
    svg = [art.rrect(-11, -11, 22, 40, 11, SHEET), art.rrect(2, -6, 6, 28, 3, SHADE, None)]
    return Part("arm", svg, box_pad(-13, -13, 26, 44))


def eyes(kind):
    """Big dark eyes with two highlights; closed and happy ones are a curved line."""
    out = []
    for x, y, s in EYES:
        if kind in ("open", "wide"):
            k = 1.22 if kind == "wide" else 1.0
            out.append(ellipse(x, y, 8 * s * k, 11 * s * k, OUTLINE, None))
            out.append(ellipse(x - 2.5 * s, y - 4 * s, 3 * s * k, 3.4 * s * k, LIGHT, None))
            out.append(art.circle(x + 2.6 * s, y + 4 * s, 1.5 * s, LIGHT, None))
        elif kind == "closed":
            out.append(path("M%s %sQ%s %s %s %s" % (f(x - 8 * s), f(y), f(x), f(y + 8 * s), f(x + 8 * s), f(y)),
                            "none", OUTLINE, 4.2))
        elif kind == "happy":
            out.append(path("M%s %sQ%s %s %s %s" % (f(x - 8 * s), f(y + 4), f(x), f(y - 8 * s), f(x + 8 * s), f(y + 4)),
                            "none", OUTLINE, 4.2))
    return Part("ghost-eyes-" + kind, out, box_pad(-6, -40, 48, 34))


def mouth(kind):
    x, y = MOUTH_AT
    if kind == "smile":
        svg = [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x - 9), f(y - 3), f(x), f(y + 10), f(x + 9), f(y - 3), f(x),
                                                           f(y + 1), f(x - 9), f(y - 3)), MOUTH, OUTLINE, 2.8)]
    elif kind == "o":
        svg = [ellipse(x, y + 1, 4.5, 6, MOUTH, OUTLINE, 2.8)]
    else:
        svg = [path("M%s %s Q%s %s %s %s Z" % (f(x - 9), f(y - 3), f(x), f(y + 13), f(x + 9), f(y - 3)), MOUTH,
                    OUTLINE, 2.8),
               ellipse(x, y + 5, 4.5, 2.6, TONGUE, None)]
    return Part("ghost-mouth-" + kind, svg, box_pad(x - 11, y - 8, 22, 24))


def parts():
    return [body(), hem(), arm()] + [eyes(k) for k in EYE_KINDS] + [mouth(k) for k in MOUTH_KINDS]


def bones():
    return [
        {"name": "root"},
        {"name": "body", "parent": "root", "y": BODY_Y, "length": 0.6},
        {"name": "face", "parent": "body"},
        {"name": "hem", "parent": "body", "y": HEM_Y},
        {"name": "armB", "parent": "body", "x": -ARM[0] - 0.03, "y": ARM[1] + 0.04, "rotation": -40},
        {"name": "armF", "parent": "body", "x": ARM[0], "y": ARM[1], "rotation": 20},
    ]


# back to front: the far arm, the sheet, its hem (over the sheet's lower edge), the face, the near arm
SLOTS = [("armB", "armB", "arm"), ("body", "body", "body"), ("hem", "hem", "hem"), ("eyes", "face", "eyes-open"),
         ("mouth", "face", "mouth-smile"), ("armF", "armF", "arm")]


def skin(att):
    """The one skin: every part, face and arm; `att(part key)` gives an attachment."""
    s = {"armB": {"arm": att("arm")}, "armF": {"arm": att("arm")}, "body": {"body": att("body")},
         "hem": {"hem": att("hem")}}
    s["eyes"] = {"eyes-" + k: att("ghost-eyes-" + k) for k in EYE_KINDS}
    s["mouth"] = {"mouth-" + k: att("ghost-mouth-" + k) for k in MOUTH_KINDS}
    return s


# ---------------------------------------------------------------- motion

HEM = motion.Hanger("hem", stiffness=80.0, damping=4.5, swing=1.6, lift=40.0, limit=14.0)


def body_pose(a, t):
    """What drives the hem: the body's turn and its height."""
    angle = motion.bone_value(a, "body", "rotate", "angle", t, 0.0)
    height = motion.bone_value(a, "body", "translate", "y", t, 0.0) + motion.bone_value(a, "root", "translate", "y", t, 0.0)
    return angle, height


def breathe(a, amount=0.03, times=1):
    """A breath: the sheet swells a little taller and narrower, from its middle."""
    keys = []
    for i in range(times * 2 + 1):
        t = a.duration * i / (times * 2)
        keys.append((t, 1 - (amount * 0.4 if i % 2 else 0), 1 + (amount if i % 2 else 0)))
    return a.scale("body", *keys)


def _raw():
    out = {}
    # idle: a breath, a sway from side to side with the arms fluttering after it, a look and a blink
    a = breathe(A(2.6))
    a.rot("body", (0, 0), (0.65, 3), (1.3, 0), (1.95, -3), (2.6, 0))
    a.move("body", (0, 0, 0), (1.3, 0, 0.035), (2.6, 0, 0))
    a.rot("armF", (0, 0), (0.75, 10), (1.4, -2), (2.05, 10), (2.6, 0))
    a.rot("armB", (0, 0), (0.75, -10), (1.4, 2), (2.05, -10), (2.6, 0))
    a.move("face", (0, 0, 0), (0.9, 0.025, 0.01), (1.8, -0.01, 0), (2.6, 0, 0))
    out["idle"] = a
    # stand: calm, looking out at the child; a breath and a slow blink
    a = breathe(A(2.4), 0.025)
    a.rot("body", (0, 0), (1.2, -1.5), (2.4, 0))
    a.move("face", (0, 0, 0), (0.6, 0.04, 0.015), (1.8, 0.04, 0.015), (2.4, 0, 0))
    a.show("eyes", (0, "eyes-open"), (1.2, "eyes-closed"), (1.38, "eyes-open"))
    out["stand"] = a
    # blink: a breath, a tilt of the head towards whoever watches, a blink and a double one
    a = breathe(A(3.0), 0.025)
    a.rot("body", (0, 0), (0.7, 4), (1.05, -1.5, "OutBack"), (1.9, 0), (3.0, 0))
    a.show("eyes", (0, "eyes-open"), (0.8, "eyes-closed"), (0.92, "eyes-open"), (2.1, "eyes-closed"), (2.22, "eyes-open"),
           (2.36, "eyes-closed"), (2.48, "eyes-open"))
    out["blink"] = a
    # fly: leaning into the drift, stretched along it, the arms pulling back in strokes (a small
    # reach forward first, then the pull that overshoots), the hem streaming behind
    a = A(0.9)
    a.rot("body", (0, -12), (0.12, -10), (0.45, -15, "OutBack"), (0.9, -12))
    a.scale("body", (0, 1.05, 0.96), (0.12, 1.02, 0.99), (0.45, 1.08, 0.93, "OutBack"), (0.9, 1.05, 0.96))
    a.move("body", (0, 0, 0), (0.12, 0, -0.02), (0.45, 0, 0.05, "OutBack"), (0.9, 0, 0))
    for bone, sign in (("armF", 1), ("armB", 1)):
        a.rot(bone, (0, -30 * sign), (0.12, -14 * sign, "OutSine"), (0.45, -62 * sign, "OutBack"), (0.9, -30 * sign))
    a.scale("hem", (0, 1.06, 1.0), (0.45, 1.1, 0.94), (0.9, 1.06, 1.0))
    a.show("eyes", (0, "eyes-open")).show("mouth", (0, "mouth-smile"))
    out["fly"] = a
    # wave: the near arm up high, waving twice a loop; each swing winds up the other way first and
    # overshoots its end; the body leans into it and bobs with each swing
    a = A(1.2)
    a.rot("armF", (0, 128), (0.07, 135, "OutBack"), (0.3, 92), (0.37, 86, "OutBack"), (0.6, 128),
          (0.67, 135, "OutBack"), (0.9, 92), (0.97, 86, "OutBack"), (1.2, 128))
    a.move("armF", (0, 0.02, 0.16), (1.2, 0.02, 0.16))
    a.rot("armB", (0, -10), (0.3, -18), (0.6, -10), (0.9, -18), (1.2, -10))
    a.rot("body", (0, -5), (0.3, -8), (0.6, -5), (0.9, -8), (1.2, -5))
    a.move("body", (0, 0, 0), (0.3, 0, 0.04, "OutBack"), (0.6, 0, 0), (0.9, 0, 0.04, "OutBack"), (1.2, 0, 0))
    a.scale("body", (0, 1, 1), (0.07, 1.03, 0.97), (0.3, 0.98, 1.03, "OutBack"), (0.6, 1, 1), (0.67, 1.03, 0.97),
            (0.9, 0.98, 1.03, "OutBack"), (1.2, 1, 1))
    a.move("face", (0, 0.03, 0.02), (1.2, 0.03, 0.02))
    a.show("eyes", (0, "eyes-happy")).show("mouth", (0, "mouth-laugh"))
    out["wave"] = a
    # ask: a crouch, a pop up tall that overshoots, the arm swung up to the bubble (a dip first),
    # a hopeful tilt of the head held while the child looks, a blink, and back to rest
    a = A(3.8)
    a.scale("body", (0, 1, 1), (0.22, 1.09, 0.9, "OutQuad"), (0.45, 0.94, 1.09, "OutBack"), (0.7, 1, 1), (1.4, 1, 1),
            (2.2, 0.99, 1.025), (3.0, 1, 1), (3.8, 1, 1))
    a.move("body", (0, 0, 0), (0.22, 0, -0.05), (0.45, 0, 0.08, "OutBack"), (0.8, 0, 0.03), (3.3, 0, 0.03), (3.8, 0, 0))
    a.rot("armF", (0, 0), (0.22, -18), (0.55, 112, "OutBack"), (1.6, 104), (2.4, 112), (3.2, 106), (3.5, -6, "InOutQuad"),
          (3.65, 3), (3.8, 0))
    a.move("armF", (0, 0, 0), (0.22, 0, -0.02), (0.55, 0.02, 0.12, "OutBack"), (3.2, 0.02, 0.12), (3.55, 0, 0), (3.8, 0, 0))
    a.rot("armB", (0, 0), (0.22, 10), (0.55, -30, "OutBack"), (3.2, -26), (3.55, 4), (3.8, 0))
    a.rot("body", (0, 0), (0.22, 3), (0.6, -4, "OutBack"), (0.95, 9, "OutBack"), (2.6, 7), (3.1, -2, "OutBack"),
          (3.45, 0), (3.8, 0))
    a.move("face", (0, 0, 0), (0.45, 0.035, 0.03, "OutBack"), (3.2, 0.035, 0.03), (3.6, 0, 0), (3.8, 0, 0))
    a.show("eyes", (0, "eyes-open"), (0.4, "eyes-wide"), (1.3, "eyes-open"), (2.3, "eyes-closed"), (2.42, "eyes-open"))
    a.show("mouth", (0, "mouth-smile"), (0.35, "mouth-o"), (1.4, "mouth-smile"))
    out["ask"] = a
    # tickle: squashed at once, springing up, then giggling from side to side, arms flapping
    a = A(0.8)
    a.scale("body", (0, 1, 1), (0.05, 1.14, 0.86, "OutQuad"), (0.18, 0.92, 1.1, "OutBack"), (0.32, 1.04, 0.97),
            (0.45, 1, 1), (0.8, 1, 1))
    a.rot("body", (0, 0), (0.05, 4), (0.2, -9, "OutBack"), (0.35, 8), (0.5, -7), (0.65, 4), (0.8, 0))
    a.move("body", (0, 0, 0), (0.05, 0, -0.05), (0.2, 0, 0.06, "OutQuad"), (0.35, 0, 0), (0.5, 0, 0.03), (0.8, 0, 0))
    a.rot("armF", (0, 0), (0.05, -10), (0.2, 75, "OutBack"), (0.35, 50), (0.5, 70), (0.8, 0))
    a.rot("armB", (0, 0), (0.05, 10), (0.2, -75, "OutBack"), (0.35, -50), (0.5, -70), (0.8, 0))
    # giggling all through: the asker loops it for as long as the tickle lasts
    a.show("eyes", (0, "eyes-happy")).show("mouth", (0, "mouth-laugh"))
    out["tickle"] = a
    return out


IDLES = ("idle", "stand", "blink", "fly")


def animations():
    anims = _raw()
    for name, a in anims.items():
        if name in IDLES and "eyes" not in a.slots:
            motion.blink_into(a, [1.7])
        # the asker plays every one of them looping
        motion.follow_through(a, loop=True, hangers=(HEM,), pose=body_pose)
    return anims

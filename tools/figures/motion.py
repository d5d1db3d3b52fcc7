"""Passes over the written animations that give them life: anticipation and overshoot on big
moves, follow-through on hats and back hair, squash and stretch on take-offs and landings,
breathing and blinking in the idle loops.

They work on the animation builders of animations.py (A) and read the timelines the way the
runtime does (relative keys, the same ease curves), so what they add matches what is seen.
"""

import math

BACK = 1.70158
STEP = 1.0 / 30.0  # simulation step, seconds
KEY_STEP = 0.05    # spacing of the keys written for simulated parts


def ease(curve, t):
    t = min(1.0, max(0.0, t))
    if curve in (None, "linear"):
        return t
    if curve == "stepped":
        return 0.0
    if curve == "InQuad":
        return t * t
    if curve == "OutQuad":
        return 1 - (1 - t) * (1 - t)
    if curve == "InOutQuad":
        return 2 * t * t if t < 0.5 else 1 - (-2 * t + 2) ** 2 / 2
    if curve == "InCubic":
        return t ** 3
    if curve == "OutCubic":
        return 1 - (1 - t) ** 3
    if curve == "InOutCubic":
        return 4 * t ** 3 if t < 0.5 else 1 - (-2 * t + 2) ** 3 / 2
    if curve == "InSine":
        return 1 - math.cos(t * math.pi / 2)
    if curve == "OutSine":
        return math.sin(t * math.pi / 2)
    if curve == "InOutSine":
        return -(math.cos(math.pi * t) - 1) / 2
    if curve == "InBack":
        return (BACK + 1) * t ** 3 - BACK * t * t
    if curve == "OutBack":
        u = t - 1
        return 1 + (BACK + 1) * u ** 3 + BACK * u * u
    raise ValueError("motion: unknown curve %r" % (curve,))


def sample(keys, field, t, default):
    """The value of one field of a timeline at time t, as the runtime computes it."""
    if not keys:
        return default
    if t <= keys[0]["time"]:
        return keys[0].get(field, default)
    for k0, k1 in zip(keys, keys[1:]):
        if t < k1["time"]:
            span = k1["time"] - k0["time"]
            f = ease(k0.get("curve"), (t - k0["time"]) / span) if span > 0 else 1.0
            v0, v1 = k0.get(field, default), k1.get(field, default)
            return v0 + (v1 - v0) * f
    return keys[-1].get(field, default)


def bone_value(a, bone, timeline, field, t, default):
    return sample(a.bones.get(bone, {}).get(timeline), field, t, default)


def anticipate(a, bones, threshold=45.0, min_span=0.22):
    """Before every big turn of these bones, a small wind-up the other way; the turn itself
    overshoots and settles on its key (OutBack)."""
    for bone in bones:
        keys = a.bones.get(bone, {}).get("rotate")
        if not keys:
            continue
        out = [keys[0]]
        for k0, k1 in zip(keys, keys[1:]):
            v0, v1 = k0.get("angle", 0.0), k1.get("angle", 0.0)
            span = k1["time"] - k0["time"]
            if abs(v1 - v0) >= threshold and span >= min_span and k0.get("curve") != "stepped":
                k0["curve"] = "OutSine"
                wind = round(v0 - (v1 - v0) * 0.12, 3)
                out.append({"time": round(k0["time"] + min(0.12, span * 0.3), 3), "angle": wind, "curve": "OutBack"})
            out.append(k1)
        a.bones[bone]["rotate"] = out


def squash(a, *keys):
    """Squash and stretch of the whole figure from its feet: (time, width, height[, curve])."""
    return a.scale("root", *keys)


def hop_squash(a, crouch, takeoff, land, amount=1.0):
    """The squash of a hop: flat in the crouch, tall at take-off, round again in the air, flat on
    landing and a small bounce as it settles."""
    s = amount
    return squash(a, (0, 1, 1), (crouch, 1 + 0.12 * s, 1 - 0.12 * s), (takeoff, 1 - 0.08 * s, 1 + 0.12 * s, "OutQuad"),
                  (takeoff + 0.12, 1, 1), (land, 1 + 0.14 * s, 1 - 0.14 * s, "OutBack"),
                  (min(land + 0.14, a.duration), 1, 1))


def blink_into(a, times, length=0.12):
    """Blinks at these times wherever the eyes are open then; the eyes' other keys stay."""
    keys = a.slots.get("eyes", {}).get("attachment")
    if not keys:
        keys = [{"time": 0.0, "name": "eyes-open"}]
    for t in times:
        shown = "eyes-open"
        for k in keys:
            if k["time"] <= t:
                shown = k["name"]
        if shown != "eyes-open" or any(t - 0.05 < k["time"] < t + length + 0.05 for k in keys):
            continue
        keys.append({"time": round(t, 3), "name": "eyes-closed"})
        keys.append({"time": round(t + length, 3), "name": "eyes-open"})
    keys.sort(key=lambda k: k["time"])
    a.slots.setdefault("eyes", {})["attachment"] = keys


def breathe_into(a, amount=0.025):
    """A breath over the loop (one per 2 to 3 seconds), if the torso's scale is not animated."""
    if "scale" in a.bones.get("torso", {}):
        return
    n = max(1, int(round(a.duration / 2.6)))
    keys = []
    for i in range(n * 2 + 1):
        keys.append((a.duration * i / (n * 2), 1 - (amount * 0.3 if i % 2 else 0), 1 + (amount if i % 2 else 0)))
    a.scale("torso", *keys)


class Hanger:
    """A part that hangs from the head and lags behind it: a damped spring on its angle, pushed
    by the head's turning and by the body's rise and fall."""

    def __init__(self, bone, stiffness, damping, swing, lift, limit):
        self.bone = bone
        self.k = stiffness
        self.c = damping
        self.swing = swing  # share of the head's angular acceleration that pushes the part
        self.lift = lift    # degrees per (world unit / s^2) of upward acceleration
        self.limit = limit  # degrees either way


HAT = Hanger("hat", stiffness=260.0, damping=12.0, swing=1.0, lift=6.0, limit=8.0)
HAIR = Hanger("hairBack", stiffness=110.0, damping=5.0, swing=1.5, lift=30.0, limit=22.0)


def head_pose(a, t):
    """The head's turn (degrees) and height (world units) that drive the hanging parts."""
    angle = bone_value(a, "torso", "rotate", "angle", t, 0.0) + bone_value(a, "head", "rotate", "angle", t, 0.0)
    height = bone_value(a, "hip", "translate", "y", t, 0.0) + bone_value(a, "root", "translate", "y", t, 0.0)
    return angle, height


def follow_through(a, loop, hangers=(HAT, HAIR), pose=head_pose):
    """Writes rotate keys for hats and back hair that lag behind the head. A loop is simulated
    for three rounds and the last is kept, so its end meets its start; a one-shot starts at rest
    and is brought to rest over its last 0.2 s, so that its held last pose is calm. `pose` gives
    the turn and height that drive the parts (the head's, unless a figure has none)."""
    d = a.duration
    if d <= 0:
        return
    rounds = 3 if loop else 1
    steps = int(math.ceil(d / STEP))
    dt = d / steps
    for h in hangers:
        if h.bone in a.bones and "rotate" in a.bones[h.bone]:
            continue  # written by hand
        theta = omega = 0.0  # the part's angle relative to the head, and its speed
        prev_angle, prev_h = pose(a, 0.0)
        prev_vel = prev_h_vel = 0.0
        trace = []
        for r in range(rounds):
            for i in range(steps):
                t = (i + 1) * dt
                angle, height = pose(a, t % d if loop and t >= d else t)
                if loop and i == steps - 1:
                    angle, height = pose(a, d)
                vel = (angle - prev_angle) / dt
                acc = (vel - prev_vel) / dt if (r or i) else 0.0
                h_vel = (height - prev_h) / dt
                h_acc = (h_vel - prev_h_vel) / dt if (r or i) else 0.0
                # the head's angular acceleration pushes the part the other way; a rise pulls it down
                force = -h.k * theta - h.c * omega - h.swing * acc - h.lift * h_acc
                omega += force * dt
                theta += omega * dt
                theta = max(-h.limit, min(h.limit, theta))
                prev_angle, prev_vel, prev_h, prev_h_vel = angle, vel, height, h_vel
                if r == rounds - 1:
                    trace.append((t, theta))
            if loop:
                prev_angle, prev_h = pose(a, 0.0)
        keys = [(0.0, trace[-1][1] if loop else 0.0)]
        n = max(1, int(round(d / KEY_STEP)))
        for j in range(1, n + 1):
            t = d * j / n
            v = min(trace, key=lambda p: abs(p[0] - t))[1]
            if not loop:
                fade = min(1.0, max(0.0, (d - t) / 0.2))
                v *= fade
            keys.append((t, v))
        if loop:
            keys[-1] = (d, keys[0][1])
        if max(abs(v) for _, v in keys) < 0.6:
            continue
        a.rot(h.bone, *[(t, round(v, 2), "linear") for t, v in thin(keys)])


def thin(keys, tolerance=0.25):
    """Drops the keys that the straight line between their neighbours gives within tolerance."""
    out = [keys[0]]
    for i in range(1, len(keys) - 1):
        t0, v0 = out[-1]
        t1, v1 = keys[i + 1]
        t, v = keys[i]
        between = keys[keys.index(out[-1]) + 1:i + 1]
        if all(abs(v0 + (v1 - v0) * (tt - t0) / (t1 - t0) - vv) <= tolerance for tt, vv in between):
            continue
        out.append(keys[i])
    out.append(keys[-1])
    return out

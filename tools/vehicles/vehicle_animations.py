"""The vehicles' animations, written with the figures' animation builder (animations.A).

Vehicles face the left and drive to the left, so a turning wheel's angle grows (counter-clockwise)
and a nose-up lean is a negative angle of the body. Wheel spins end on whole turns, so every loop
meets its start; lamps flash through their glow slots' colour (see-through when off).
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "figures"))

from animations import A  # noqa: E402

# The slots of the figure at the wheel (make_vehicles.driver_slots), hidden when nobody sits there.
DRIVER_SLOT_NAMES = ("driverBody", "hand", "hairBack", "head", "eyes", "mouth", "facial", "hair", "glasses", "hat")

ON = "#ffffffff"
OFF = "#ffffff00"
DIM = "#ffffff55"


def colour(a, slot, *keys):
    """Colour keys of a slot: (time, colour[, curve])."""
    out = []
    for k in keys:
        key = {"time": round(k[0], 3), "color": k[1]}
        if len(k) > 2:
            key["curve"] = k[2]
        out.append(key)
    a.slots.setdefault(slot, {})["color"] = out
    return a


def spin(a, wheels, turns, start=0.0, curve="linear", end=None):
    end = a.duration if end is None else end
    for w in wheels:
        a.rot(w, (0, 0), (start, 0, curve), (end, 360.0 * turns))
    return a


def flash(a, glows, period, start=0.0, end=None):
    """The glows take turns: each lights for half a period, with a soft edge, while the other rests."""
    end = a.duration if end is None else end
    for i, slot in enumerate(glows):
        keys = [(0, OFF)] if start > 0 else []
        t = start
        n = 0
        while t < end - 1e-6:
            lit = (n + i) % 2 == 0 if len(glows) > 1 else n % 2 == 0
            keys.append((t, ON if lit else OFF))
            keys.append((min(end, t + period / 2 * 0.8), ON if lit else OFF))
            t += period / 2
            n += 1
        keys.append((end, keys[0][1] if start == 0 else OFF))
        colour(a, slot, *keys)
    return a


def lights_off(a, glows):
    for slot in glows:
        colour(a, slot, (0, OFF))
    return a


def twinkle(a, at, size=1.2):
    """The light's glint: it pops up and shrinks away, to say that the vehicle can be touched."""
    d = a.duration
    keys = [(0, 0.01, 0.01)]
    if at > 0:
        keys.append((at, 0.01, 0.01))
    keys += [(at + 0.18, size, size, "OutBack"), (at + 0.42, 0.01, 0.01)]
    if at + 0.42 < d:
        keys.append((d, 0.01, 0.01))
    a.scale("glint", *keys)
    a.rot("glint", (0, 0), (at, 0), (at + 0.42, 90))
    return a


def no_glint(a):
    return a.scale("glint", (0, 0.01, 0.01))


def blink(a, times):
    keys = [(0, "eyes-open")]
    for t in times:
        keys += [(t, "eyes-closed"), (t + 0.12, "eyes-open")]
    return a.show("eyes", *keys)


def bob(a, bone, amount, times):
    d = a.duration
    keys = [(d * i / (times * 2), 0, (-amount if i % 2 else 0)) for i in range(times * 2 + 1)]
    return a.move(bone, *keys)


def dip(a, start, depth, bone="body", squash=0.06):
    """A dip of the body as someone climbs in or out, with a bounce as it settles."""
    a.move(bone, (0, 0, 0), (start, 0, 0), (start + 0.14, 0, -depth, "OutQuad"), (start + 0.34, 0, depth * 0.35),
           (start + 0.5, 0, 0))
    a.scale(bone, (0, 1, 1), (start, 1, 1), (start + 0.14, 1 + squash, 1 - squash, "OutQuad"),
            (start + 0.34, 1 - squash * 0.4, 1 + squash * 0.4), (start + 0.5, 1, 1))
    return a


# ---------------------------------------------------------------- cars and the truck

def road_set(wheels, glows, head=True, door=False):
    """The animations of a vehicle that drives on wheels: the station's parking and departure, and
    every state of the patrol's vehicle figure controller."""
    out = {}
    eyes = head

    a = A(2.4)
    a.scale("body", (0, 1, 1), (1.2, 1.006, 1.012), (2.4, 1, 1))
    lights_off(a, glows)
    twinkle(a, 0.5)
    if eyes:
        blink(a, [1.5])
        a.rot("driverHead", (0, 0), (1.0, 4), (1.9, 0), (2.4, 0))
    out["stand-start"] = a

    # Departure: a squat on the back wheels (nose up), the launch with a stretch, then away, the
    # wheels speeding up as the car's own move does (InQuad over the same four seconds).
    a = A(4.0)
    a.rot("body", (0, 0), (0.3, -4, "OutQuad"), (0.5, 2, "OutBack"), (0.8, 0), (4.0, 0))
    a.scale("body", (0, 1, 1), (0.3, 1.06, 0.93, "OutQuad"), (0.5, 0.96, 1.05, "OutQuad"), (0.75, 1, 1), (4.0, 1, 1))
    a.move("body", (0, 0, 0), (0.3, 0.04, 0), (0.5, -0.03, 0.03), (0.8, 0, 0), (1.2, 0, 0.02), (1.6, 0, 0),
           (2.0, 0, 0.02), (2.4, 0, 0), (2.8, 0, 0.02), (3.2, 0, 0), (3.6, 0, 0.02), (4.0, 0, 0))
    for w in wheels:
        a.rot(w, (0, 0), (0.3, -12, "InOutSine"), (4.0, 360.0 * 9, "InQuad"))
    flash(a, glows, 0.3)
    no_glint(a)
    if eyes:
        a.rot("driverHead", (0, 0), (0.3, 6), (0.5, -8, "OutBack"), (0.9, 0), (4.0, 0))
        a.show("mouth", (0, "mouth-smile"), (0.3, "mouth-open"), (1.4, "mouth-smile"))
    out["start-drive"] = a

    def drive(d, turns, lift, flashing, lean=0.0, stretch=1.0):
        a = A(d)
        spin(a, wheels, turns)
        bob(a, "body", -lift, 2)
        if lean:
            a.rot("body", (0, lean), (d / 2, lean * 0.6), (d, lean))
        if stretch != 1.0:
            a.scale("body", (0, stretch, 2 - stretch), (d / 2, stretch * 0.99, 2 - stretch * 0.99), (d, stretch, 2 - stretch))
        if flashing:
            flash(a, glows, d / 2 if d <= 0.6 else d / 4)
        else:
            lights_off(a, glows)
        no_glint(a)
        return a

    out["drive-driver"] = drive(0.8, 2, 0.02, False)
    out["drive-regular"] = drive(0.8, 2, 0.02, False)
    out["chase-fast"] = drive(0.6, 3, 0.03, True, lean=-1.5)
    a = drive(0.4, 3, 0.035, True, lean=-3, stretch=1.05)
    out["chase-boost"] = a

    a = A(0.8)  # a hard stop: the nose dives, overshoots and settles
    a.rot("body", (0, -1), (0.18, 5, "OutQuad"), (0.42, -1.5, "InOutSine"), (0.62, 0.5), (0.8, 0))
    a.move("body", (0, 0, 0), (0.18, -0.05, -0.02), (0.42, 0.01, 0.01), (0.8, 0, 0))
    for w in wheels:
        a.rot(w, (0, 0), (0.2, 40, "OutQuad"), (0.8, 40))
    lights_off(a, glows)
    no_glint(a)
    if eyes:
        a.rot("driverHead", (0, 0), (0.18, -10, "OutQuad"), (0.45, 4), (0.8, 0))
    out["stand-driver"] = a

    a = A(2.4)  # waiting at a mission: the lights keep going, the driver looks around
    flash(a, glows, 0.6)
    no_glint(a)
    if eyes:
        a.rot("driverHead", (0, 0), (0.6, 6), (1.4, -6), (2.0, 0), (2.4, 0))
        blink(a, [1.1])
    out["wait-driver"] = a

    def hop(start, depth, name, open_door=False, head_bob=False, up=False):
        d = start + 0.8
        a = A(d)
        if up:  # someone climbs out: the body rises a little as the weight leaves, then settles
            a.move("body", (0, 0, 0), (start, 0, -depth * 0.5), (start + 0.2, 0, depth * 0.5, "OutQuad"),
                   (start + 0.45, 0, -depth * 0.2), (start + 0.6, 0, 0))
            a.scale("body", (0, 1, 1), (start, 1.03, 0.97), (start + 0.2, 0.97, 1.04, "OutQuad"), (start + 0.6, 1, 1))
        else:
            dip(a, start, depth)
        lights_off(a, glows)
        no_glint(a)
        if door and open_door:
            a.scale("door", (0, 1, 1), (0.3, 1, 0.08, "InOutSine"), (start + 0.45, 1, 0.08), (d, 1, 1, "OutBack"))
        if eyes and head_bob:
            a.rot("driverHead", (0, 0), (start + 0.1, -8, "OutQuad"), (start + 0.4, 4), (d, 0))
            a.show("mouth", (0, "mouth-smile"), (start, "mouth-open"), (start + 0.5, "mouth-smile"))
        out[name] = a

    hop(0.4, 0.05, "hop-in", open_door=True)
    hop(0.1, 0.07, "hop-in-driver", head_bob=True)
    hop(0.4, 0.05, "hop-off", open_door=True, up=True)
    hop(0.4, 0.08, "hop-off-boss", open_door=True, up=True)

    a = A(2.4)  # the driver has got out (an accident on patrol): the car waits with its lights going
    flash(a, glows, 0.6)
    no_glint(a)
    for slot in DRIVER_SLOT_NAMES:
        a.show(slot, (0, None))
    out["stand-empty"] = a

    a = A(0.6)  # standing with the back open: the door rolls up and stays up
    if door:
        a.scale("door", (0, 1, 1), (0.5, 1, 0.08, "InOutSine"), (0.6, 1, 0.08))
    a.rot("body", (0, 0), (0.2, 1.5), (0.6, 0, "OutBack"))
    lights_off(a, glows)
    no_glint(a)
    out["stand-open"] = a
    return out


def truck_extra(glows):
    """The parked truck's idle and siren, and its rear door's roll."""
    out = {}
    a = A(3.0)
    a.scale("body", (0, 1, 1), (1.5, 1.004, 1.01), (3.0, 1, 1))
    lights_off(a, glows)
    twinkle(a, 0.8)
    blink(a, [1.9])
    out["idle"] = a
    a = A(1.2)
    flash(a, glows, 0.4)
    a.move("body", (0, 0, 0), (0.1, 0, -0.03, "OutQuad"), (0.3, 0, 0.01), (0.45, 0, 0), (1.2, 0, 0))
    a.scale("body", (0, 1, 1), (0.1, 1.03, 0.96, "OutQuad"), (0.3, 0.99, 1.02), (0.45, 1, 1), (1.2, 1, 1))
    no_glint(a)
    a.show("mouth", (0, "mouth-open"))
    out["alarm"] = a
    a = A(0.5)
    a.scale("door", (0, 1, 1), (0.5, 1, 1))
    out["shut"] = a
    a = A(0.5)
    a.scale("door", (0, 1, 1), (0.1, 1, 1.04, "OutQuad"), (0.5, 1, 0.08, "InOutSine"))
    out["roll-up"] = a
    a = A(0.5)
    a.scale("door", (0, 1, 0.08), (0.4, 1, 1.04, "InQuad"), (0.5, 1, 1))
    out["roll-down"] = a
    return out


# ---------------------------------------------------------------- helicopter

def rotor(a, half_turns, start=0.0, end=None, curve="linear"):
    """The main rotor seen from the side: its blades sweep towards and away from the eye, so the
    bar narrows and widens; each half turn is one narrowing."""
    end = a.duration if end is None else end
    keys = [(0, 1, 1)]
    if start > 0:
        keys.append((start, 1, 1))
    n = max(1, int(half_turns))
    for i in range(1, n * 2 + 1):
        keys.append((start + (end - start) * i / (n * 2), 0.12 if i % 2 else 1, 1, curve if i == 1 else "InOutSine"))
    if end < a.duration:
        keys.append((a.duration, 1, 1))
    a.scale("rotor", *[(k[0], k[1], k[2]) + ((k[3],) if len(k) > 3 else ()) for k in keys])
    return a


def heli_set(glows):
    out = {}
    a = A(0.4)
    rotor(a, 4)
    a.rot("tailRotor", (0, 0), (0.4, 720))
    bob(a, "body", -0.04, 1)
    a.rot("body", (0, 3), (0.2, 2), (0.4, 3))
    lights_off(a, glows)
    no_glint(a)
    out["fly"] = a
    a = A(2.4)  # parked: the rotor turns slowly
    rotor(a, 2)
    a.rot("tailRotor", (0, 0), (2.4, 360))
    lights_off(a, glows)
    twinkle(a, 0.9)
    blink(a, [1.7])
    out["idle"] = a
    a = A(1.0)  # coming to rest: the rotor runs down
    rotor(a, 2, end=1.0)
    a.rot("tailRotor", (0, 0), (1.0, 180, "OutQuad"))
    lights_off(a, glows)
    no_glint(a)
    out["stand"] = a
    b = A(1.0)
    b.bones = {k: dict(v) for k, v in a.bones.items()}
    b.slots = {k: dict(v) for k, v in a.slots.items()}
    blink(b, [0.6])
    out["stand-pilot"] = b
    a = A(1.2)  # start: the rotor spins up, a squat, and up it goes
    rotor(a, 6)
    a.rot("tailRotor", (0, 0), (1.2, 1080, "InQuad"))
    a.scale("body", (0, 1, 1), (0.5, 1.04, 0.95), (0.8, 0.97, 1.04, "OutQuad"), (1.2, 1, 1))
    # the lift is a little one: the mission moves the helicopter itself, and "fly" flies at rest height
    a.move("body", (0, 0, 0), (0.5, 0, -0.03), (0.9, 0, 0.22, "OutQuad"), (1.2, 0, 0.08))
    a.scale("shadow", (0, 1, 1), (0.5, 1, 1), (0.9, 0.8, 0.75, "OutQuad"), (1.2, 0.92, 0.9))
    flash(a, glows, 0.4)
    no_glint(a)
    out["start"] = a
    a = A(1.4)  # landing: a last float, down onto the skids with a squash, the rotor runs down
    rotor(a, 6)
    a.rot("tailRotor", (0, 0), (1.4, 900, "OutQuad"))
    a.move("body", (0, 0, 0), (0.3, 0, 0.1, "OutQuad"), (0.8, 0, 0, "InOutSine"), (1.0, 0, 0.03), (1.4, 0, 0))
    a.scale("shadow", (0, 1, 1), (0.3, 0.88, 0.85, "OutQuad"), (0.8, 1, 1, "InOutSine"))
    a.scale("body", (0, 1, 1), (0.8, 1, 1), (0.9, 1.05, 0.94, "OutQuad"), (1.1, 0.98, 1.02), (1.4, 1, 1))
    lights_off(a, glows)
    no_glint(a)
    out["landing"] = a
    a = A(0.9)
    dip(a, 0.3, 0.05)
    rotor(a, 1)
    lights_off(a, glows)
    no_glint(a)
    out["hop-in"] = a
    a = A(0.9)
    dip(a, 0.2, 0.06)
    rotor(a, 1)
    a.rot("driverHead", (0, 0), (0.3, -8, "OutQuad"), (0.6, 4), (0.9, 0))
    a.show("mouth", (0, "mouth-open"), (0.7, "mouth-smile"))
    lights_off(a, glows)
    no_glint(a)
    out["hop-in-pilot"] = a
    a = A(1.2)  # touched: lights and a slow rotor, a hop of joy
    flash(a, glows, 0.4)
    rotor(a, 2)
    a.rot("tailRotor", (0, 0), (1.2, 360))
    a.scale("body", (0, 1, 1), (0.1, 1.04, 0.95, "OutQuad"), (0.3, 0.98, 1.03), (0.45, 1, 1), (1.2, 1, 1))
    a.show("mouth", (0, "mouth-open"))
    no_glint(a)
    out["alarm"] = a
    return out


# ---------------------------------------------------------------- boat

def boat_set(glows):
    out = {}
    a = A(3.0)
    a.rot("hull", (0, 0), (0.75, 0.8), (2.25, -0.8), (3.0, 0))
    lights_off(a, glows)
    twinkle(a, 1.0)
    out["idle"] = a
    a = A(1.2)
    flash(a, glows, 0.4)
    a.rot("hull", (0, 0), (0.15, 2, "OutQuad"), (0.4, -1.2), (0.65, 0.4), (0.9, 0), (1.2, 0))
    no_glint(a)
    out["alarm"] = a
    a = A(0.6)
    flash(a, glows, 0.6)
    no_glint(a)
    out["on"] = a
    a = A(1.0)
    lights_off(a, glows)
    no_glint(a)
    out["off"] = a
    return out

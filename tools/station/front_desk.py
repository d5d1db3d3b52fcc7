"""The front desk of the station: the desk officer at the counter, the telephone that rings, the
trigger that answers it, the camera node that frames the call, and the alarm lights that flash
through the station once the call is taken. The scene "Station" wires them to its alarm desk
(`station_alert`), which also sends the garage's police car out and gives the garage a sign that
flips through the cars instead.

The art of these pieces is `ART` (drawn with the station's helpers, shown at 100 art units per
world unit) and joins the station's art.
"""

import math

from svg import INK, C, circle, ellipse, light, path, poly, rect, shade

RED = C("accent.red")
YELLOW = C("accent.yellow")

# The desk's group stands where the desk stands in the reception (its middle, on the floor).
DESK_X = 1.0
PHONE = (2.0, 1.72)          # the telephone on the counter, from the desk's foot
PHONE_SIZE = (1.4, 1.0)
OFFICER = (0.2, 1.0)         # the desk officer's feet, raised on a stool behind the counter
OFFICER_SCALE = 1.45
# What the camera frames while the officer takes the call, in the station's world (the desk's
# phone and officer). It stays out of the reception's own objects: the floors take the first node
# they find in a room as the room's node.
PHONE_NODE = (26.0, 3.25)
PHONE_NODE_SIZE = 3.0
# The alarm lights, in the station's world: high on the walls of the ground floor's rooms (the
# rooms' middles are at x 8, 24 and 40, y 4.5), so that the overview and the garage both see them.
ALARM_LIGHTS = [("Reception", (20.3, 7.3)), ("Garage", (3.6, 7.3)), ("Cells", (46.6, 7.3)),
                ("Operations", (30.6, 16.3))]
# Above the garage's police car while the alarm sounds: where the child's finger goes next.
CAR_HINT = (10.4, 5.55)


# The handset's outline as the telephone's own picture draws it, 4 units higher.
HANDSET = "M14 34 Q20 2 46 6 L94 6 Q120 2 126 34 L100 36 Q96 22 70 22 Q44 22 40 36 Z"


def telephone_handset():
    w, h = 140, 46
    out = [path(HANDSET, shade(RED, 0.1))]
    out.append(path("M26 12 Q34 6 46 7", "none", light(RED, 0.55), 6))
    return w, h, out, "The telephone's handset as it rattles on the ringing phone."


def phone_rings():
    """Ring marks on both sides of the phone: the picture of a sound, for children who cannot read."""
    w, h = 300, 160
    out = []
    for side in (-1, 1):
        for k, r in enumerate((46, 78, 110)):
            a0, a1 = math.radians(-32), math.radians(32)
            cx, cy = 150, 80
            x0, y0 = cx + side * r * math.cos(a0), cy + r * math.sin(a0)
            x1, y1 = cx + side * r * math.cos(a1), cy + r * math.sin(a1)
            sweep = 1 if side > 0 else 0
            d = "M%.1f %.1f A%d %d 0 0 %d %.1f %.1f" % (x0, y0, r, r, sweep, x1, y1)
            out.append(path(d, "none", INK, 22 - k * 3))
            out.append(path(d, "none", YELLOW, 12 - k * 2))
    return w, h, out, "Ring marks around the ringing telephone."


def ring_bubble():
    """A bubble with a ringing phone in it over the desk: seen from the overview too."""
    w, h = 200, 210
    out = [path("M100 196 L78 150 L122 150 Z", "#ffffff", INK, 8)]
    out.append(circle(100, 86, 80, "#ffffff", INK, 8))
    out.append(path("M84 150 L116 150", "none", "#ffffff", 10))
    out.append(rect(52, 88, 96, 48, RED, 14))
    out.append(path("M46 86 Q50 50 76 54 L124 54 Q150 50 154 86 L132 88 Q128 74 100 74 Q72 74 68 88 Z", shade(RED, 0.1)))
    out.append(circle(100, 112, 12, "#ffffff"))
    return w, h, out, "The bubble over the desk while the telephone rings."


def ring_burst():
    w, h = 170, 170
    pts = []
    for i in range(24):
        a = i * math.pi / 12
        r = 82 if i % 2 == 0 else 56
        pts.append((85 + r * math.cos(a), 85 + r * math.sin(a)))
    return w, h, [poly(pts, light(YELLOW, 0.35), INK, 5)], "The bright burst behind the ringing telephone."


def alarm_beacon():
    w, h = 110, 110
    out = [rect(8, 78, 94, 26, C("neutral.dark"), 10)]
    out.append(path("M18 80 Q18 14 55 14 Q92 14 92 80 Z", RED))
    out.append(ellipse(40, 44, 10, 20, "#ffffff", None, 0, 0.75))
    out.append(rect(48, 4, 14, 14, C("neutral.dark"), 5))
    return w, h, out, "The alarm light on the wall: a red dome on a dark foot."


def alarm_beam():
    """Two soft red beams that sweep round from the beacon's dome."""
    w, h = 900, 900
    cx, cy = 450, 450
    out = []
    for side in (0, math.pi):
        for spread, op in ((0.30, 0.16), (0.18, 0.22)):
            a0, a1 = side - spread, side + spread
            pts = [(cx, cy), (cx + 440 * math.cos(a0), cy + 440 * math.sin(a0)),
                   (cx + 440 * math.cos(a1), cy + 440 * math.sin(a1))]
            out.append(poly(pts, RED, None, 0, op))
    return w, h, out, "The sweeping beams of the alarm light."


def alarm_glow():
    w, h = 260, 260
    return w, h, [circle(130, 130, 126, RED, None, 0, 0.28), circle(130, 130, 80, light(RED, 0.4), None, 0, 0.35)], \
        "The red glow that pulses round the alarm light."


def car_hint():
    w, h = 120, 150
    out = [path("M30 6 L90 6 L90 70 L116 70 L60 144 L4 70 L30 70 Z", C("accent.yellow"), INK, 8)]
    out.append(rect(42, 16, 12, 48, "#ffffff", 6, None, 0, 0.7))
    return w, h, out, "The bouncing arrow that points at the police car while the alarm sounds."


def next_car_sign():
    w, h = 170, 170
    out = [circle(85, 85, 80, C("accent.yellow")), circle(85, 85, 62, light(C("accent.yellow"), 0.4), None)]
    # a round arrow: the next car comes round
    out.append(path("M50 98 A38 38 0 1 1 112 110", "none", INK, 24))
    out.append(path("M50 98 A38 38 0 1 1 112 110", "none", C("accent.blueLight"), 12))
    out.append(poly([(96, 118), (132, 92), (136, 132)], C("accent.blueLight"), INK, 6))
    return w, h, out, "The garage's sign that brings the next police car round."


ART = {
    "telephone_handset.svg": telephone_handset(),
    "phone_rings.svg": phone_rings(),
    "ring_burst.svg": ring_burst(),
    "ring_bubble.svg": ring_bubble(),
    "alarm_beacon.svg": alarm_beacon(),
    "alarm_beam.svg": alarm_beam(),
    "alarm_glow.svg": alarm_glow(),
    "next_car_sign.svg": next_car_sign(),
    "car_hint.svg": car_hint(),
}


def _tweens(*setups):
    return {"type": "TweenAnimation", "fields": {"animations": list(setups)}}


def _loop(id_, kind, end, duration, ease="InOutSine", loop_type="Yoyo", **extra):
    t = {"id": id_, "kind": kind, "endValue": end, "duration": duration, "ease": ease, "loops": -1, "loopType": loop_type}
    t.update(extra)
    return t


def desk(ms, p):
    """The desk's group in the reception (room path `p`): telephone, ringing, answer trigger and desk
    officer. `ms` is the station generator (its scene helpers)."""
    me = p + "/Furniture/FrontDesk"
    px, py = PHONE
    hx, hy = px, py + PHONE_SIZE[1] - 0.27   # the handset's middle, on top of the phone
    ringing = ms.obj("Ringing", None, None, [
        ms.obj("Burst", (px, py + 0.5), [{"type": "SpriteRenderer", "fields": {"sprite": "art/station/ring_burst.svg",
                                                                              "sortingOrder": 51}}, _tweens(
            _loop("spin", "Rotate", [360, 0, 0], 4.0, ease="Linear", loop_type="Restart", relative=True),
            _loop("pulse", "Scale", [1.15, 1.15, 1], 0.35))]),
        ms.obj("Handset", (hx, hy), [_tweens(_loop("hop", "LocalMove", [hx, hy + 0.07, 0], 0.12, ease="OutQuad"),
                                             _loop("rattle", "Rotate", [7, 0, 0], 0.07))],
               [ms.sprite("Art", "telephone_handset", (0, 0), 54)]),
        ms.sprite("Rings", "phone_rings", (px, py + 0.55), 55, extra=[_tweens(
            _loop("pulse", "Scale", [1.2, 1.2, 1], 0.3, ease="OutQuad"))]),
        ms.sprite("Bubble", "ring_bubble", (px + 0.3, py + 2.9), 58, extra=[_tweens(
            _loop("pulse", "Scale", [1.12, 1.12, 1], 0.3, ease="InOutQuad"),
            _loop("wobble", "Rotate", [6, 0, 0], 0.15))]),
    ], active=False)
    ringing["children"][1]["transform"]["rotation"] = -7
    officer_path = me + "/DeskOfficer"
    officer = ms.obj("DeskOfficer", OFFICER, [
        {"type": "BoxCollider2D", "fields": {"size": [1.6, 2.2], "offset": [0.0, 2.6], "isTrigger": True}},
        ms.drawn_at(46),
        {"type": "TouchReaction", "fields": {"audioId": "StaffTickle", "squash": 0.1, "squashTarget": officer_path + "/Figure"}},
    ], [
        ms.obj("Figure", (0, 0), [{"type": "SkeletonAnimation", "fields": {
            "dataPath": "skeletons/RegularCop", "initialSkinName": "figure-regular1", "initialAnimation": "sit",
            "loop": True, "sortingOrder": 45}}], scale=[-OFFICER_SCALE, OFFICER_SCALE]),
    ])
    return ms.obj("FrontDesk", (DESK_X, ms.FLOOR_Y), None, [
        ms.touchable("Telephone", "telephone", (px, py), 52, "TelephonePickUp", squash=0.22),
        ringing,
        officer,
        # child-sized, and drawn above the phone so that it takes the press while the phone rings
        ms.obj("AnswerTrigger", (px, py + 0.5), [
            {"type": "BoxCollider2D", "fields": {"size": [2.8, 2.6], "isTrigger": True}},
            ms.drawn_at(60),
            {"type": "TouchTrigger"},
            {"type": "TouchReaction", "fields": {"silent": True, "squash": 0.2, "squashTarget": me + "/Telephone"}},
        ], active=False),
    ])


def alarm_lights(ms, group="AlertLights", car_hint=True):
    """The station's alarm lights, one group (switched on by the alarm): a dome on the wall of
    each ground-floor room and of the operations room, its glow pulsing and its beams sweeping,
    and an arrow bouncing over the police car."""
    lights = []
    for name, pos in ALARM_LIGHTS:
        lights.append(ms.obj(name, pos, None, [
            ms.sprite("Glow", "alarm_glow", (0, 0.1), 4, extra=[_tweens(_loop("pulse", "Scale", [1.35, 1.35, 1], 0.25))]),
            ms.sprite("Beam", "alarm_beam", (0, 0.1), 4, extra=[_tweens(
                _loop("sweep", "Rotate", [360, 0, 0], 1.2, ease="Linear", loop_type="Restart", relative=True))]),
            ms.sprite("Dome", "alarm_beacon", (0, 0), 6),
        ]))
    hx, hy = CAR_HINT
    if car_hint:
        lights.append(ms.sprite("CarHint", "car_hint", CAR_HINT, 60, extra=[_tweens(
            _loop("bob", "LocalMove", [hx, hy + 0.45, 0], 0.45, ease="InOutQuad"),
            _loop("squash", "Scale", [1.1, 0.9, 1], 0.45, ease="InOutQuad"))]))
    return ms.obj(group, None, None, lights, active=False)


def station_alert(ms, jail_paths):
    """The alarm desk of the scene "Station": the station view with its two sequences, the alarm
    lights and the camera node of the call. `jail_paths` names the jail's objects (tools/station/jail.py)."""
    reception = "Station/Rooms/Reception/Furniture/FrontDesk"
    garage = "Station/Rooms/Garage"
    camera = ms.ref("Camera", "CameraControllerHouseView")
    lights = "StationAlert/AlertLights"
    return ms.obj("StationAlert", None, [
        ms.comp("StationView", cameraController=camera, vehicles=[
            {"id": "Car", "vehicle": ms.ref(garage, "HouseCarController"),
             "zoomOutNode": ms.ref("Station/Overview", "CameraNode"), "zoomInNode": ms.ref(garage + "/Node", "CameraNode")},
        ], inputTrigger=[garage + "/Furniture/CarShadow", garage + "/NextCar", reception + "/AnswerTrigger",
                          lights + "/CarHint"],
            alertSubView=ms.ref("StationAlert", "StationAlertSubView"),
            breakOutSubView=ms.ref("StationAlert", "StationBreakOutSubView")),
        ms.comp("StationAlertSubView", officerSkeletonAnimation=ms.ref(reception + "/DeskOfficer/Figure", "SkeletonAnimation"),
                answerPhoneTouchTrigger=reception + "/AnswerTrigger", startMissionTouchTrigger=garage + "/Furniture/CarShadow/Touch",
                alertSignal=lights, phoneCameraNode=ms.ref("StationAlert/PhoneNode", "CameraNode"),
                garageCameraNode=ms.ref(garage + "/Node", "CameraNode"), cameraController=camera,
                phoneRingingItems=[reception + "/Ringing"]),
        # the breakout's lights point at no car: the chase on foot follows by itself
        ms.comp("StationBreakOutSubView", cameraController=camera, alertSignal="StationAlert/BreakOutLights", **jail_paths),
    ], [alarm_lights(ms), alarm_lights(ms, "BreakOutLights", car_hint=False),
        ms.obj("PhoneNode", PHONE_NODE, [ms.comp("CameraNode", cameraSize=PHONE_NODE_SIZE, connections=[])])])


def reception_overrides(ms):
    """What the reception's template cannot reach: the answer trigger calls the alarm desk."""
    return {"Furniture/FrontDesk/AnswerTrigger": {"components": [ms.comp("TouchTrigger", onTouchEvent=[
        ms.call("StationAlert", "StationAlertSubView", "HandleRespondToPhone")])]}}


def garage_overrides(ms):
    """The police car's touch sends it out; the sign on the garage wall flips through the cars."""
    return {"Furniture/CarShadow/Touch": {"components": [ms.comp("TouchTrigger", onTouchEvent=[
        ms.call("StationAlert", "StationView", "OnCarTouched")])]}}


def garage_door_override(ms):
    """The roller door hangs on the back wall, behind the car, so that a leaving car drives past it
    and out instead of vanishing behind it."""
    return {"Furniture/Door": {"components": [ms.comp("SpriteRenderer", sortingLayer="Background", sortingOrder=1)]}}


def garage_children(ms):
    me = "Station/Rooms/Garage/NextCar"
    return [ms.sprite("NextCar", "next_car_sign", (-1.9, 2.3), 12, extra=[
        ms.touch_box("next_car_sign", grow=1.2),
        ms.comp("TouchTrigger", onTouchEvent=[ms.call("Station/Rooms/Garage", "GarageView", "OnCarTrigger")]),
        ms.comp("TouchReaction", silent=True, squash=0.2, squashTarget=me),
        _tweens(_loop("nudge", "Rotate", [-12, 0, 0], 0.9)),
    ])]

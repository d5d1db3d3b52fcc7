#!/usr/bin/env python3
"""Writes the patrol's police cars: one template per car under assets/Prefabs/Vehicles/PoliceCars/,
the station's figure of that car (assets/skeletons/PoliceCar*.json, made by make_vehicles.py) on a
physics body that rolls on two sprung, motor-driven wheels; and the ambulance of the patrol's
accident (ambulance.py: its figure, atlas and template "Prefabs/Vehicles/Mission/Ambulance").

    python3 tools/vehicles/make_mission_vehicles.py [--check] [repository root]

With --check nothing is written: the run fails when a template on disk differs from what this
generator makes (CTest runs it so).

A car must feel like a toy: it never tips over, never takes off over a crest and never sinks into
the road, at any speed. So every car has the same build underneath whatever its figure looks like:
a low, wide box for a body (its centre of mass near the axles), wheels with grippy tyres on soft,
well-damped springs, heavier gravity than a falling object has (it presses the car onto the road
over crests), damping against spinning, and motors whose torque climbs the scenery's hills without
lifting the nose. The speeds are the same on the road for every car (metres per second); the motor
speed of each follows from its wheel size. Vehicles face and drive to the left, so their motors turn
counter-clockwise (positive).
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "figures"))
sys.path.insert(0, HERE)

import vehicle_art as vart  # noqa: E402

PPU = 100.0
KINDS = ("Beetle", "Cruiser", "CompactBus", "SUV", "Bus", "Jeep", "Bicycle", "Segway", "Bike")

# Road speeds in metres per second, per speed of the controller's table.
ROAD_SPEED = {"None": 0.0, "Normal": 5.0, "Fast": 8.0, "Zero": 0.0, "Nitro": 11.0}
CAMERA_OFFSET = {"None": -5.0, "Normal": -5.0, "Fast": 0.0, "Zero": -8.0, "Nitro": 0.0}
ANIMATION = {"None": "None", "Normal": "DriveNormal", "Fast": "DriveFast", "Zero": "StopHard", "Nitro": "DriveNitro"}
SIREN = {"None": False, "Normal": False, "Fast": True, "Zero": False, "Nitro": True}
SOUND = {"None": "None", "Normal": "None", "Fast": "TruckAccelerate", "Zero": "None", "Nitro": "NitroBoost"}

GRAVITY_SCALE = 2.0
BODY_MASS = 30.0
WHEEL_MASS = 3.0
BODY_ANGULAR_DRAG = 2.0
BODY_DRAG = 0.05
WHEEL_FRICTION = 2.0
MOTOR_TORQUE = 160.0
SUSPENSION_HZ = 4.5
SUSPENSION_DAMPING = 0.9
MIN_WHEEL_GAP = 0.65  # a one-wheeled figure (the segway) stands on two wheels this far from its middle
NITRO_BOOST = 3.0
NITRO_RECHARGE = 1.5


def r4(v):
    return round(v, 4)


def plan_of(kind):
    plan = vart.CARS[kind]()
    r = plan["wheelR"] / PPU
    xs = [x / PPU for x in plan["wheels"]]
    if len(xs) == 1:
        xs = [xs[0] - max(MIN_WHEEL_GAP, r), xs[0] + max(MIN_WHEEL_GAP, r)]
    front, back = min(xs), max(xs)
    return plan, r, front, back


def sag():
    """How far the body settles on its springs: the weight on a wheel over the spring's stiffness,
    which the physics derives from the frequency and the two bodies' masses."""
    m = WHEEL_MASS * BODY_MASS / (WHEEL_MASS + BODY_MASS)
    k = m * (2 * math.pi * SUSPENSION_HZ) ** 2
    return BODY_MASS * 9.81 * GRAVITY_SCALE / 2 / k


def motor_speed(road_speed, r):
    return r4(math.degrees(road_speed / r))


def speed_rows(r):
    rows = []
    for speed in ("None", "Normal", "Fast", "Zero", "Nitro"):
        rows.append({"speedId": speed, "motorSpeed": motor_speed(ROAD_SPEED[speed], r),
                     "cameraOffset": CAMERA_OFFSET[speed], "alarmActive": SIREN[speed],
                     "animationState": ANIMATION[speed], "sound": SOUND[speed]})
    return rows


def dust(name, x):
    """Sand kicked up behind a wheel while it turns fast."""
    return {"name": name, "transform": {"position": [r4(x), 0.05]}, "components": [
        {"type": "ParticleSystem", "fields": {
            "sortingOrder": -1, "duration": 1.0, "loop": True, "maxParticles": 40,
            "simulationSpace": "World", "startLifetime": [0.4, 0.7], "startSpeed": [0.6, 1.4],
            "startSize": [0.18, 0.32], "startColor": "#e8d6b0cc", "gravity": [0, 0.4],
            "rateOverTime": 24, "emissionEnabled": False, "shapeRadius": 0.12, "shapeAngle": 60,
            "sizeOverLifetime": [[0, 0.6], [1, 1.6]],
            "colorOverLifetime": [{"time": 0, "color": "#ffffffff"}, {"time": 1, "color": "#ffffff00"}]}},
        {"type": "CarParticleToggle", "fields": {}}]}


def wheel(name, x, r):
    return {"name": name, "transform": {"position": [r4(x), r4(r)]}, "components": [
        {"type": "Rigidbody2D", "fields": {"mass": WHEEL_MASS, "gravityScale": GRAVITY_SCALE, "angularDrag": 0.05}},
        {"type": "CircleCollider2D", "fields": {"radius": r4(r), "friction": WHEEL_FRICTION}},
        {"type": "TruckWheel", "fields": {}}]}


def joint(x, r, wheel_path):
    return {"type": "WheelJoint2D", "fields": {
        "connectedBody": wheel_path, "anchor": [r4(x), r4(r)],
        "motor": {"motorSpeed": 0, "maxMotorTorque": MOTOR_TORQUE}, "useMotor": True,
        "suspension": {"dampingRatio": SUSPENSION_DAMPING, "frequency": SUSPENSION_HZ, "angle": 90}}}


def car(kind):
    asset = "PoliceCar" + kind
    plan, r, front, back = plan_of(kind)
    # The body: a low box between the wheels, its underside a little below the axles (the
    # clearance over a crest stays well above the dip of the road between the wheels).
    body_w = (back - front) + 2.2 * r
    body_y = r * 0.85
    body_h = max(0.35, r * 0.9)
    # What the child can touch: the whole figure.
    import make_vehicles as mv  # the station's generator measures the figure the same way
    box = mv.bounds(plan["body"], plan["cabin"])
    top = min(box[1], plan["light"][1] - 40, plan["seat"][1] - 110)
    touch_w = (box[2] - box[0]) / PPU
    touch_h = -top / PPU
    touch_x = (box[0] + box[2]) / 2 / PPU
    root = asset
    rows = speed_rows(r)
    fast = next(row["motorSpeed"] for row in rows if row["speedId"] == "Fast")
    normal = next(row["motorSpeed"] for row in rows if row["speedId"] == "Normal")
    s = sag()
    doc = {"objects": [{
        "name": root,
        "components": [
            {"type": "Rigidbody2D", "fields": {"mass": BODY_MASS, "gravityScale": GRAVITY_SCALE,
                                               "drag": BODY_DRAG, "angularDrag": BODY_ANGULAR_DRAG}},
            {"type": "BoxCollider2D", "fields": {"size": [r4(body_w), r4(body_h)],
                                                 "offset": [r4((front + back) / 2), r4(body_y + body_h / 2)],
                                                 "friction": 0.3}},
            joint(front, r, root + "/WheelFront"),
            joint(back, r, root + "/WheelBack"),
            {"type": "VehicleData", "fields": {
                "spineController": root + "/Figure", "vehicleRigidbody": root,
                "wheels": [root + "/WheelFront", root + "/WheelBack"],
                "carParticles": [root + "/DustFront", root + "/DustBack"]}},
            {"type": "PoliceCarController", "fields": {
                "slowSpeed": normal, "fastSpeed": fast, "spineController": root + "/Figure",
                "touchTrigger": root + "/TouchArea", "speedData": rows}},
            {"type": "NitroDriveController", "fields": {
                "boostDuration": NITRO_BOOST, "rechargeDuration": NITRO_RECHARGE, "controller": root,
                "nitroFlyUpTarget": root + "/NitroFlyUpTarget"}},
            {"type": "NitroTrigger", "fields": {"nitroDriveControllers": [root]}},
        ],
        "children": [
            # Drawn a settled spring higher, so that the drawn wheels stand on the road.
            {"name": "Figure", "transform": {"position": [0, r4(s)]}, "components": [
                {"type": "SkeletonAnimation", "fields": {"dataPath": "skeletons/" + asset,
                                                         "initialAnimation": "drive-regular", "sortingOrder": 10}},
                {"type": "TruckSpineController", "fields": {"skeletonAnimation": root + "/Figure"}}]},
            {"name": "TouchArea", "components": [
                {"type": "BoxCollider2D", "fields": {"size": [r4(touch_w), r4(touch_h)],
                                                     "offset": [r4(touch_x), r4(touch_h / 2)],
                                                     "isTrigger": True, "density": 0}},
                {"type": "TouchTrigger", "fields": {
                    "onTouchEvent": [{"target": {"path": root, "type": "NitroDriveController"}, "method": "OnTouch"}],
                    "onTouchReleasedEvent": [{"target": {"path": root, "type": "NitroDriveController"},
                                              "method": "OnTouchReleased"}]}}]},
            {"name": "NitroFlyUpTarget", "transform": {"position": [r4(touch_x), r4(touch_h + 1.2)]}},
            dust("DustFront", front),
            dust("DustBack", back),
            wheel("WheelFront", front, r),
            wheel("WheelBack", back, r),
        ]}]}
    text = ("// Written by tools/vehicles/make_mission_vehicles.py: the %s police car on patrol. "
            "Edit the generator, not this file.\n%s\n") % (kind, json.dumps(doc, indent=1))
    return os.path.join("assets", "Prefabs", "Vehicles", "PoliceCars", asset + ".json"), text


def outputs():
    import ambulance
    return [car(kind) for kind in KINDS] + ambulance.build()


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    root = args[0] if args else os.path.join(HERE, "..", "..")
    stale = []
    for rel, text in outputs():
        path = os.path.join(root, rel)
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(rel)
            except OSError:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if check:
        for rel in stale:
            print("out of date: %s (run tools/vehicles/make_mission_vehicles.py)" % rel)
        return 1 if stale else 0
    print("sag %.3f m; %d templates" % (sag(), len(KINDS)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the police station: its art (assets/art/station/), the scenes "Station" and "TutorialStation"
(assets/scenes/) and the templates they share (assets/Prefabs/Station/).

    python3 tools/station/make_station.py          # write everything
    python3 tools/station/make_station.py --check  # fail when a written file differs from the committed one

The station is three columns of rooms, 16 by 9 world units each, floor above floor; every room is
an instance of its own template (Prefabs/Station/Rooms/<Name>) holding its wall, props, officer,
camera node and touch area. The layout below is the one place that says which room stands where.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# Appended: the scene-document helpers beside the generators, after this folder's own modules.
sys.path.append(os.path.join(HERE, ".."))
import scene_doc  # noqa: E402
import art  # noqa: E402
import figures  # noqa: E402
import front_desk  # noqa: E402
import jail  # noqa: E402

# The station's scene helpers, handed to the modules that furnish parts of rooms.
ME = sys.modules[__name__]

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ROOM_W, ROOM_H = 16.0, 9.0
HEADER = "// Written by tools/station/make_station.py; change the generator and run it again.\n"

# Columns left to right: the ground-floor room, then the rooms above it, bottom to top.
COLUMNS = [
    ("garage", ["lockers", "washroom"]),
    ("reception", ["op", "office", "kitchen"]),
    ("cells", ["evidence", "archive"]),
]
ROOMS = {  # id -> object name, officer, wall art
    "garage": ("Garage", "Petra", "wall_sand"),
    "lockers": ("Lockers", "Parker", "wall_peach"),
    "washroom": ("Washroom", "Polly", "wall_tiles"),
    "reception": ("Reception", "Berta", "wall_cream"),
    "op": ("Operations", "Brock", "wall_butter"),
    "office": ("Office", "Pam", "wall_cream"),
    "kitchen": ("Kitchen", "Paul", "wall_tiles"),
    "cells": ("Cells", "Pina", "wall_sand"),
    "evidence": ("Evidence", "Pedro", "wall_butter"),
    "archive": ("Archive", "Tim", "wall_peach"),
}
# The skeleton and skin suffix of each officer (the characters' table of the game).
OFFICERS = {
    "Berta": ("BigCop", "x"), "Brock": ("BigCop", "y"), "Pam": ("RegularCop", "x"), "Parker": ("RegularCop", "y"),
    "Paul": ("RegularCop", "y"), "Pedro": ("RegularCop", "y"), "Petra": ("RegularCop", "x"),
    "Pina": ("RegularCop", "x"), "Polly": ("RegularCop", "x"), "Tim": ("TallCop", "y"),
}
POLICE_CARS = ["Beetle", "Bus", "CompactBus", "Cruiser", "SUV", "Jeep", "Bicycle", "Segway", "Bike"]

OFFICER_SCALE = 1.45
VEHICLE_SCALE = 1.3          # the vehicles' templates are sized for officers of scale 1
ROOM_NODE_SIZE = 4.9        # half-height of a room's view at 16:9: the room and a glimpse of its neighbours
ROOM_NODE_DROP = 0.5        # the room's node sits below its middle so that wide screens keep the floor
# 64 units wide at every aspect: the station and its yards. Its y lies below the lowest centre the
# camera allows, so every screen starts on the street and the ground floor (and drags up from there).
OVERVIEW = {"x": 24.0, "y": 14.0, "size": 18.0}
# The station reaches from the street (y = -3) to the sky over its roof (y = 44); the camera holds
# every view inside that band, given as the overview's lowest and highest centre at 16:9.
STATION_BOTTOM, STATION_TOP = -3.0, 44.0
CAMERA_Y_MIN, CAMERA_Y_MAX = STATION_BOTTOM + 18.0, STATION_TOP - 18.0
FLOOR_Y = -ROOM_H / 2 + 0.35 + 0.7   # a room's floor surface, from its middle (slab and floor boards)

# The hidden-object search's places, containers and askers; it reads the measures above.
import hiding  # noqa: E402


ref, call, comp, obj = scene_doc.ref, scene_doc.call, scene_doc.comp, scene_doc.obj


def sprite(name, art_name, pos, order, bottom=False, layer=None, extra=None, children=None, active=None, flip=False, top=False):
    s = "art/station/%s.svg" % art_name
    fields = {"sprite": {"path": s, "pivot": [0.5, 0]} if bottom else ({"path": s, "pivot": [0.5, 1]} if top else s),
              "sortingOrder": order}
    if layer:
        fields["sortingLayer"] = layer
    if flip:
        fields["flipX"] = True
    return obj(name, pos, [comp("SpriteRenderer", **fields)] + (extra or []), children, active)


def size(art_name):
    return art.size_of(art_name + ".svg")


def touch_box(art_name, bottom=False, grow=1.0):
    w, h = size(art_name)
    c = comp("BoxCollider2D", size=[round(w * grow, 3), round(h * grow, 3)], isTrigger=True)
    if bottom:
        c["fields"]["offset"] = [0, round(h / 2, 3)]
    return c


def drawn_at(order):
    """An invisible picture on a touchable object whose art hangs below it: a press is given to the
    collider drawn on top, and an object counts as drawn through a renderer of its own or above it."""
    return comp("SpriteRenderer", sprite="art/station/touch.svg", color="#ffffff00", sortingOrder=order)


def touchable(name, art_name, pos, order, sound, bottom=True, squash=0.15, events=None, extra=None, children=None):
    """A prop that answers a touch at once: its sound, a squash, and whatever `events` call."""
    comps = [touch_box(art_name, bottom), comp("TouchReaction", audioId=sound, squash=squash)]
    if events:
        comps.append(comp("TouchTrigger", onTouchEvent=events))
    return sprite(name, art_name, pos, order, bottom, extra=comps + (extra or []), children=children)


def door(path, name, closed_art, open_art, pos, order, others, sound_open, sound_close, open_dx=0.0):
    """A door that opens at a touch and closes the doors of its group."""
    me = path + "/" + name
    return obj(name, pos, [
        touch_box(closed_art, True), drawn_at(order),
        comp("DoorDecoration", open=me + "/Open", closed=me + "/Closed", audioIdOpen=sound_open, audioIdClose=sound_close,
             closeOnOpen=[ref(o, "DoorDecoration") for o in others], _isOpen=False),
        comp("TouchTrigger", onTouchEvent=[call(me, "DoorDecoration", "OnTouch")]),
        comp("TouchReaction", silent=True, squash=0.06),
    ], [
        sprite("Closed", closed_art, (0, 0), order, True),
        sprite("Open", open_art, (open_dx, 0), order, True, active=False),
    ])


CEILING_Y = ROOM_H / 2 - 0.35


def light(path, name, x, order):
    """A ceiling lamp that switches at a touch (the light plays its own sound)."""
    me = path + "/" + name
    return obj(name, (x, CEILING_Y), [
        comp("BoxCollider2D", size=[1.4, 1.1], offset=[0, -0.55], isTrigger=True), drawn_at(order),
        comp("LightDecoration", on=me + "/On", off=me + "/Off"),
        comp("TouchTrigger", onTouchEvent=[call(me, "LightDecoration", "OnTouch")]),
        comp("TouchReaction", silent=True, squash=0.12),
    ], [
        sprite("On", "lamp_on", (0, 0), order, top=True, active=True),
        sprite("Off", "lamp_off", (0, 0), order, top=True, active=False),
    ])


def officer(room_path, name, x, positions, states=None, face_right=False):
    """The room's officer: the figure of the officer's body, in the officer's skin, idling and ticklish."""
    skeleton, suffix = OFFICERS[name]
    me = room_path + "/Officer"
    states = states or [("Idle", 4, 2.0, 4.0), ("Moving", 3, 0, 0), ("IdleSpecial", 2, 2.0, 3.0), ("Wave", 1, 1.5, 2.5)]
    return obj("Officer", (x, FLOOR_Y), [
        comp("RoomId", id=ROOM_OF_PATH[room_path]),
        comp("CharacterSetupView", roomId=ROOM_OF_PATH[room_path]),
        comp("CharacterSpineController", container=me + "/Figure", skeletonAnimation=ref(me + "/Figure", "SkeletonAnimation"),
             direction="Right" if face_right else "Left"),
        comp("IdleCharacterController", spineCharacterController=ref(me, "CharacterSpineController"),
             characterContainer=me, positions=[room_path + "/Spots/" + p for p in positions],
             stateConfigurations=[{"state": s, "probability": p, "durationMin": a, "durationMax": b} for s, p, a, b in states],
             autostart=True),
    ], [
        # the touch spot hangs from the figure, so that a touch on the officer counts as drawn where the figure is
        obj("Figure", (0, 0), [comp("SkeletonAnimation", dataPath="skeletons/" + skeleton,
                                    initialSkinName="char" + name.upper() + suffix, initialAnimation="blink", loop=True,
                                    sortingOrder=40)], [
            obj("TickleSpot", (0, 1.1), [
                comp("BoxCollider2D", size=[1.2, 2.3], isTrigger=True),
                comp("TouchTrigger", onTouchEvent=[call(me, "IdleCharacterController", "StartTickling")]),
            ]),
        ], scale=OFFICER_SCALE),
    ])


ROOM_OF_PATH = {}


def figure(name, data, pos, order):
    """One of the station's moving props (tools/station/figures.py), still until its decoration plays it."""
    return obj(name, pos, [comp("SkeletonAnimation", dataPath="art/station/figures/" + data, sortingOrder=order)])


def mouse(path, x):
    """A mouse hole in the skirting; now and then the mouse peeks out (the mouse has no sound: it is shy)."""
    me = path + "/Mouse"
    return obj("Mouse", (x, FLOOR_Y), [comp("MouseDecoration", mouseAnimation=ref(me + "/Figure", "SkeletonAnimation"))], [
        sprite("Hole", "mouse_hole", (0, 0), 6, True),
        figure("Figure", "StationMouse", (0, 0), 7),
    ])


def spots(xs):
    return obj("Spots", None, None, [obj(n, (x, FLOOR_Y)) for n, x in xs])


# ---------------------------------------------------------------- the rooms' furnishing
# Each returns (furniture children, officer, extra components of the room root, extra children).
# Positions are from the room's middle; the floor is at FLOOR_Y.

def reception(p):
    f = [
        sprite("Bench", "bench", (-5.2, FLOOR_Y), 10, True),
        sprite("Plant", "plant", (-7.0, FLOOR_Y), 12, True),
        sprite("PlantRight", "plant", (6.8, FLOOR_Y), 12, True),
        light(p + "/Furniture", "Lamp", 0.6, 5),
        sprite("Desk", "reception_desk", (1.0, FLOOR_Y), 50, True),
        front_desk.desk(ME, p),
        touchable("Bell", "bell", (-1.2, FLOOR_Y + 1.72), 52, "UICollectionSuccess", squash=0.25),
    ]
    # the reception's officer keeps beside the desk officer, at the bell, and steps out to the bench and the plant
    return f, officer(p, "Berta", -1.0, ["SpotA", "SpotB", "SpotC"]), [], [spots([("SpotA", -2.6), ("SpotB", 5.3), ("SpotC", -3.4)])]


def operations(p):
    lamps = []
    for i, (x, y, col) in enumerate([(-4.9, 2.6, "red"), (-3.6, 1.4, "yellow"), (-2.6, 2.9, "green"), (-1.8, 0.9, "red"),
                                     (-4.2, 0.5, "green"), (-2.2, 2.0, "yellow")]):
        lamps.append(sprite("Lamp%d" % i, "map_lamp_" + col, (x, y), 12))
    screens = []
    for i, x in enumerate((2.2, 4.7)):
        me = p + "/Furniture/Screen%d" % i
        screens.append(obj("Screen%d" % i, (x, 0.3), [
            comp("ScreensDecoration", image=ref(me + "/Picture", "SpriteRenderer"),
                 sprites=["art/station/screen_map.svg", "art/station/screen_car.svg", "art/station/screen_chart.svg"],
                 idleDurationMin=1.0, idleDurationMax=3.0, activityDurationMin=1.0, activityDurationMax=2.5, frameDuration=0.4),
            touch_box("screen_frame"), drawn_at(14), comp("TouchReaction", audioId="PoliceRadioCall", squash=0.1),
        ], [
            sprite("Frame", "screen_frame", (0, 0), 14),
            sprite("Picture", "screen_map" if i == 0 else "screen_car", (0, 0.2), 15),
        ]))
    f = [
        obj("Map", (-3.4, 1.7), [
            comp("ButtonsDecoration", items=[p + "/Furniture/Map/Lamp%d" % i for i in range(len(lamps))],
                 idleDurationMin=0.5, idleDurationMax=1.5, activityDurationMin=2.0, activityDurationMax=4.0, frameDuration=0.3),
            touch_box("map"), drawn_at(10), comp("TouchReaction", audioId="PoliceRadioCall", squash=0.06),
        ], [sprite("Board", "map", (0, 0), 10)] + [dict(l, transform={"position": [l["transform"]["position"][0] + 3.4,
                                                                                     l["transform"]["position"][1] - 1.7]}) for l in lamps]),
        *screens,
        sprite("Desk", "desk", (3.4, FLOOR_Y), 30, True),
        sprite("Computer", "computer", (2.6, FLOOR_Y + 1.55), 32, True),
        light(p + "/Furniture", "Lamp", -0.4, 5),
        obj("Ambience", None, [comp("BackgroundAudio", minWaitingTime=8, maxWaitingTime=16, backgroundSounds=["PoliceRadioCall"])]),
    ]
    return f, officer(p, "Brock", -1.0, ["SpotA", "SpotB", "SpotC"]), [], [spots([("SpotA", -4.5), ("SpotB", 0.2), ("SpotC", 5.5)])]


def lockers(p):
    f = []
    names = ["Locker%d" % i for i in range(5)]
    for i, n in enumerate(names):
        colour = "blue" if i % 2 == 0 else "teal"
        others = [p + "/Furniture/" + o for o in names if o != n]
        f.append(door(p + "/Furniture", n, "locker_%s_closed" % colour, "locker_%s_open" % colour, (-6.2 + i * 1.42, FLOOR_Y), 10 + i,
                      others, "LockerDoorOpen", "LockerDoorClose"))
    f += [
        sprite("Bench", "bench", (4.2, FLOOR_Y), 30, True),
        light(p + "/Furniture", "Lamp", 1.5, 5),
        sprite("Plant", "plant", (7.0, FLOOR_Y), 12, True),
    ]
    return f, officer(p, "Parker", 2.0, ["SpotA", "SpotB", "SpotC"]), [], [spots([("SpotA", 0.0), ("SpotB", 3.0), ("SpotC", 6.0)])]


def washroom(p):
    tap = p + "/Furniture/Tap"
    f = [
        sprite("Stall", "stall", (-3.0, FLOOR_Y), 20, True),
        obj("Toilet", (-5.2, FLOOR_Y), [
            touch_box("toilet", True), drawn_at(15),
            comp("ToiletDecoration", fountainAnimation=ref(p + "/Furniture/Toilet/Fountain", "SkeletonAnimation")),
            comp("TouchTrigger", onTouchEvent=[call(p + "/Furniture/Toilet", "ToiletDecoration", "OnTouch")]),
            comp("TouchReaction", silent=True, squash=0.1),
        ], [sprite("Art", "toilet", (0, 0), 15, True),
            figure("Fountain", "StationToilet", (-0.3, 1.2), 16)]),
        sprite("Mirror", "mirror", (2.2, 1.4), 10),
        sprite("Sink", "sink", (2.2, FLOOR_Y), 20, True),
        obj("Tap", (2.0, FLOOR_Y + 1.15), [
            touch_box("tap_off", True, 1.6), drawn_at(22),
            comp("WatertapDecoration", waterAnimation=ref(tap + "/Water", "SkeletonAnimation")),
            comp("TouchReaction", audioId="ShowerOn", squash=0.2),
            comp("TouchTrigger", onTouchEvent=[call(tap, "WatertapDecoration", "OnTouch")]),
        ], [sprite("Art", "tap_off", (0, 0), 22, True), figure("Water", "StationTap", (-0.3, 1.05), 21)]),
        sprite("Towels", "towels", (5.6, 0.8), 10),
        light(p + "/Furniture", "Lamp", 0.0, 5),
        mouse(p + "/Furniture", 7.0),
    ]
    return f, officer(p, "Polly", 0.0, ["SpotA", "SpotB", "SpotC"]), [], [spots([("SpotA", -1.4), ("SpotB", 4.0), ("SpotC", 6.6)])]


def kitchen(p):
    cup = p + "/Furniture"
    f = [
        door(cup, "Fridge", "fridge_closed", "fridge_open", (-6.4, FLOOR_Y), 20, [cup + "/CupboardA", cup + "/CupboardB"],
             "FridgeDoorOpen", "FridgeDoorClose"),
        sprite("Stove", "stove", (-4.2, FLOOR_Y), 20, True),
        sprite("Pot", "pot", (-4.1, FLOOR_Y + 1.95), 22, True),
        door(cup, "CupboardA", "cupboard_closed", "cupboard_open", (-3.0, 1.2), 12, [cup + "/Fridge", cup + "/CupboardB"],
             "KitchenClosetDoorOpen", "KitchenClosetDoorClose"),
        door(cup, "CupboardB", "cupboard_closed", "cupboard_open", (0.2, 1.2), 12, [cup + "/Fridge", cup + "/CupboardA"],
             "KitchenClosetDoorOpen", "KitchenClosetDoorClose"),
        sprite("Coffee", "coffee_machine", (5.8, FLOOR_Y + 1.2), 22, True),
        obj("Counter", (5.8, FLOOR_Y), [], [sprite("Art", "desk", (0, 0), 20, True)]),
        sprite("Table", "kitchen_table", (2.0, FLOOR_Y), 50, True),
        touchable("Donuts", "donut_plate", (2.0, FLOOR_Y + 1.55), 52, "PoliceEnjoyDonut", squash=0.2),
        sprite("Radio", "radio", (5.3, 1.6), 12, extra=[touch_box("radio"), comp("TouchTrigger"),
                                                       comp("TouchReaction", silent=True, squash=0.15)]),
        light(p + "/Furniture", "Lamp", 2.0, 5),
    ]
    return f, officer(p, "Paul", -1.0, ["SpotA", "SpotB", "SpotC"]), [], [spots([("SpotA", -2.0), ("SpotB", 3.6), ("SpotC", 0.4)])]


def office(p):
    fc = p + "/Furniture"
    f = [
        sprite("DeskA", "desk", (-4.0, FLOOR_Y), 30, True),
        touchable("ComputerA", "computer", (-4.6, FLOOR_Y + 1.55), 32, "UIButtonClickedStandard", squash=0.12),
        sprite("DeskB", "desk", (2.6, FLOOR_Y), 30, True, flip=True),
        touchable("ComputerB", "computer", (3.2, FLOOR_Y + 1.55), 32, "UIButtonClickedStandard", squash=0.12),
        door(fc, "FilingA", "filing_closed", "filing_open", (6.0, FLOOR_Y), 20, [fc + "/FilingB"], "ClosetDoorOpen", "ClosetDoorClose"),
        door(fc, "FilingB", "filing_closed", "filing_open", (7.2, FLOOR_Y), 20, [fc + "/FilingA"], "ClosetDoorOpen", "ClosetDoorClose"),
        sprite("Plant", "plant", (-6.9, FLOOR_Y), 12, True),
        light(fc, "LampA", -4.0, 5),
        light(fc, "LampB", 2.6, 5),
    ]
    return f, officer(p, "Pam", -0.8, ["SpotA", "SpotB", "SpotC"]), [], [spots([("SpotA", -1.0), ("SpotB", 4.6), ("SpotC", -6.0)])]


def archive(p):
    f = [
        touchable("ShelfA", "archive_shelf_a", (-5.4, FLOOR_Y), 20, "Jalousie", squash=0.05),
        touchable("ShelfB", "archive_shelf_b", (-1.8, FLOOR_Y), 20, "Jalousie", squash=0.05),
        touchable("ShelfC", "archive_shelf_a", (4.0, FLOOR_Y), 20, "Jalousie", squash=0.05),
        sprite("Ladder", "ladder", (6.6, FLOOR_Y), 24, True),
        obj("FilingCabinet", (1.1, FLOOR_Y), [], [door(p + "/Furniture/FilingCabinet", "Drawer", "filing_closed", "filing_open", (0, 0), 22, [],
                                                       "ClosetDoorOpen", "ClosetDoorClose")]),
        light(p + "/Furniture", "Lamp", 1.0, 5),
        mouse(p + "/Furniture", -7.2),
    ]
    return f, officer(p, "Tim", 2.4, ["SpotA", "SpotB", "SpotC"]), [], [spots([("SpotA", -3.6), ("SpotB", 2.4), ("SpotC", 5.4)])]


LOOT_PER_TYPE = 10


def evidence(p):
    shelves = []
    lists = {"donats": [], "dollars": [], "gold": [], "paintings": []}
    # two shelves of three boards each: donuts and dollars on the left, gold on the right, paintings on the wall
    for s_i, x0 in enumerate((-5.0, 0.6)):
        shelves.append(sprite("Shelf%d" % s_i, "evidence_shelf", (x0, FLOOR_Y), 10, True))
    board_y = [FLOOR_Y + 0.4 + 1.6 * k + 0.02 for k in (2, 1, 0)]  # top board first
    pieces = []

    def put(kind, art_name, x0, y, count, name_list):
        for i in range(count):
            n = "%s%02d" % (kind, i)
            pieces.append(sprite(n, art_name, (x0 + (i % 5) * 0.82, y + (0.58 if i >= 5 else 0)), 14 + (1 if i >= 5 else 0), True))
            lists[name_list].append(p + "/Furniture/Loot/" + n)
    put("Donut", "loot_donut", -6.65, board_y[0] + 0.02, LOOT_PER_TYPE, "donats")
    put("Dollars", "loot_dollars", -6.65, board_y[1] + 0.02, LOOT_PER_TYPE, "dollars")
    put("Gold", "loot_gold", -1.05, board_y[0] + 0.02, LOOT_PER_TYPE, "gold")
    for i in range(LOOT_PER_TYPE):
        n = "Painting%02d" % i
        x = 3.7 + (i % 5) * 0.85
        y = 2.6 - (i // 5) * 1.0
        pieces.append(sprite(n, "loot_painting", (x, y), 12))
        lists["paintings"].append(p + "/Furniture/Loot/" + n)
    # the bottom boards always hold boxes of evidence, so that the room is an evidence room at once
    boxes = []
    for k, x in enumerate((-6.5, -5.0, -3.5, 0.0, 1.5)):
        boxes.append(touchable("Box%d" % k, "evidence_box_" + ("yellow" if k % 2 == 0 else "red"), (x - 0.1 + (0.8 if k > 2 else 0), board_y[2] + 0.02),
                               14, "Jalousie", squash=0.12))
    f = shelves + boxes + [
        obj("Loot", None, None, pieces),
        touchable("Cabinet", "filing_closed", (6.8, FLOOR_Y), 16, "Jalousie", squash=0.08),
        light(p + "/Furniture", "Lamp", -2.2, 5),
    ]
    view = comp("EvidenceRoomView", **{k: v for k, v in lists.items()})
    return f, officer(p, "Pedro", 4.2, ["SpotA", "SpotB", "SpotC"]), [view], [spots([("SpotA", 1.2), ("SpotB", 4.8), ("SpotC", 6.4)])]


def garage(p):
    """The garage: the roller door, the police car the child flips through, tools and tyres.

    The car's template draws at sorting order 0 on the default layer, above the walls (which are
    on the background layer) and below every prop, so nothing stands in front of it."""
    car = p + "/Furniture/CarStand/CarContainer"
    f = [
        sprite("Door", "garage_door", (-4.75, FLOOR_Y), 8, True),
        sprite("ToolBoard", "tool_board", (6.0, 2.0), 10),
        touchable("Tyres", "tyres", (6.7, FLOOR_Y), 20, "Jump", squash=0.12),
        light(p + "/Furniture", "Lamp", 1.7, 5),
        # the car rises into its container's place and sinks out of it (local y 0 and -8)
        obj("CarStand", (1.7, FLOOR_Y), None, [obj("CarContainer", (0, 0), scale=VEHICLE_SCALE)]),
        # the car's touch area hangs from its shadow, which draws above the car's own collider
        sprite("CarShadow", "car_shadow", (1.7, FLOOR_Y), 9, children=[
            obj("Touch", (0, 1.5), [comp("BoxCollider2D", size=[6.6, 3.0], isTrigger=True),
                                     comp("TouchTrigger", onTouchEvent=[call(p, "GarageView", "OnCarTrigger")]),
                                     comp("TouchReaction", silent=True, squash=0.08,
                                          squashTarget=p + "/Furniture/CarStand")]),
        ]),
        obj("OffScreen", (-30.0, FLOOR_Y)),
    ]
    view = comp("GarageView", carContainer=car,
                carIdToAssetIdMap=[{"carId": c, "assetId": "PoliceCar" + c} for c in POLICE_CARS])
    car_ctl = comp("HouseCarController", offScreenPosition=p + "/Furniture/OffScreen", garageView=ref(p, "GarageView"))
    # the garage's officer keeps beside the tyres, clear of the car that the child touches
    return f, officer(p, "Petra", 6.0, ["SpotA", "SpotB"]), [view, car_ctl], [spots([("SpotA", 5.8), ("SpotB", 7.0)])]


def cells(p):
    f = jail.cells(ME, p)
    f.append(light(p + "/Furniture", "Lamp", 0.0, 5))
    return f, officer(p, "Pina", 0.0, ["SpotA", "SpotB", "SpotC"]), [], [spots([("SpotA", -4.5), ("SpotB", 1.5), ("SpotC", 5.0)])]


FURNISH = {"reception": reception, "op": operations, "lockers": lockers, "washroom": washroom, "kitchen": kitchen,
           "office": office, "archive": archive, "evidence": evidence, "garage": garage, "cells": cells}


def room_template(room_id):
    """One room as a template: the room's root carries its id and view; paths start at the root."""
    name, _officer, wall = ROOMS[room_id]
    p = name
    ROOM_OF_PATH[p] = room_id
    furniture, fig, views, extra = FURNISH[room_id](p)
    area = obj("Area", (0, 0, 0), [
        comp("BoxCollider2D", size=[ROOM_W, ROOM_H], isTrigger=True),
        comp("TouchableCameraNode", cameraNode=ref(p + "/Node", "CameraNode")),
        comp("TouchTrigger", onTouchEvent=[call(p + "/Area", "TouchableCameraNode", "OnTouched")]),
    ])
    root = obj(name, None, [
        comp("RoomId", id=room_id),
        comp("RoomView", lockedItems=[p + "/Furniture", p + "/Officer"], unveilItems=[], highlight=p + "/Highlight"),
    ] + views, [
        sprite("Wall", wall, (0, 0), 0, layer="Background"),
        obj("Furniture", None, None, furniture),
        fig,
        obj("Node", (0, -ROOM_NODE_DROP), [comp("CameraNode", cameraSize=ROOM_NODE_SIZE, connections=[])]),
        area,
        sprite("Highlight", "highlight", (0, 0), 90, active=False, extra=[comp("TweenAnimation", animations=[
            {"id": "pulse", "kind": "Scale", "endValue": [1.03, 1.03, 1], "duration": 0.6, "ease": "InOutQuad", "loops": -1,
             "loopType": "Yoyo"}])]),
    ] + extra)
    return [hiding.furnish(root)]


def room_center(col, floor):
    return (col * ROOM_W + ROOM_W / 2, floor * ROOM_H + ROOM_H / 2)


def station_objects(tutorial):
    scene = "TutorialStation" if tutorial else "Station"
    node_paths = []
    rooms = []
    columns = []
    ground_nodes = []
    for c, (start, stack) in enumerate(COLUMNS):
        col_rooms = [start] + stack
        for floor, rid in enumerate(col_rooms):
            name = ROOMS[rid][0]
            x, y = room_center(c, floor)
            rooms.append(obj(name, (x, y), prefab="Prefabs/Station/Rooms/" + name))
            node_paths.append("Station/Rooms/%s/Node" % name)
        columns.append({"start": ref("Station/Rooms/" + ROOMS[start][0], "RoomId"),
                        "stack": [ref("Station/Rooms/" + ROOMS[r][0], "RoomId") for r in stack]})
        ground_nodes.append("Station/Rooms/%s/Node" % ROOMS[start][0])
    # the ground floor's sideways links, set by hand (the floors rebuild them the same way)
    overrides_by_room = {}
    for i, n in enumerate(ground_nodes):
        conns = []
        if i > 0:
            conns.append({"direction": "Left", "node": ref(ground_nodes[i - 1], "CameraNode")})
        if i + 1 < len(ground_nodes):
            conns.append({"direction": "Right", "node": ref(ground_nodes[i + 1], "CameraNode")})
        overrides_by_room[n.split("/")[2]] = conns
    # what a room's template cannot reach: the camera, the house view, the hand-set links
    for r in rooms:
        overrides = {"Area": {"components": [comp("TouchableCameraNode", cameraController=ref("Camera", "CameraControllerHouseView"))]}}
        if r["name"] in overrides_by_room:
            overrides["Node"] = {"components": [comp("CameraNode", connections=overrides_by_room[r["name"]])]}
        if r["name"] == "Reception" and not tutorial:
            overrides.update(front_desk.reception_overrides(ME))
        if r["name"] == "Garage":
            overrides.update(front_desk.garage_door_override(ME))
        if r["name"] == "Garage" and not tutorial:
            overrides.update(front_desk.garage_overrides(ME))
            r["children"] = front_desk.garage_children(ME)
        if r["name"] == "Kitchen":
            overrides["Furniture/Radio"] = {"components": [comp("TouchTrigger", onTouchEvent=[
                call("House", "HouseView", "OnSwitchBackgroundMusic")])]}
        r["overrides"] = overrides
    overview = "Station/Overview"
    vehicles_y = 0.0
    station = obj("Station", (0, 0), [comp("DynamicFloorsView", columns=columns, preventHiding=[])], [
        obj("Overview", (OVERVIEW["x"], OVERVIEW["y"]), [comp("CameraNode", cameraSize=OVERVIEW["size"], connections=[])]),
        obj("Rooms", None, None, rooms),
    ])
    ground = obj("Ground", None, None, [sprite("Tile%d" % i, "ground", (-16 + i * 19.9 + 10, -7.0), i % 2, layer="Foreground")
                                        for i in range(5)])
    yard = obj("Yard", None, None, [
        sprite("Helipad", "helipad", (51.8, 4.5), 2, layer="Background"),
    ])
    # the parked vehicles beside the station, each with its driver standing by
    vehicles = obj("Vehicles", None, None, [
        parked("Truck", (-3.9, vehicles_y), "HouseTruckController", ["TruckAlarm", "TruckAlarmEU", "TruckAlarmSilly"],
               "BigCop", "figure-big2", 2.6),
        parked("Helicopter", (51.8, 9.05), "HouseHelicopterController", ["HelicopterAlarm", "HelicopterAlarmEU"],
               "RegularCop", "figure-regular1", -2.6, scale=1.15),
        parked("Boat", (52.4, 0.0), "HouseBoatController", ["BoatAlarm", "BoatAlarmUS", "BoatAlarmEU"],
               "RegularCop", "figure-regular2", -3.4),
    ])
    camera_nodes = [ref(n, "CameraNode") for n in [overview] + node_paths]
    camera = obj("Camera", (OVERVIEW["x"], OVERVIEW["y"], -10), [
        # the sky's own camera draws first; this one draws the station over it
        comp("Camera", orthographicSize=OVERVIEW["size"], backgroundColor="#BFE3F5", clearFlags="Nothing"),
        comp("AspectRatioWidthScaler"),
        comp("CameraControllerHouseView", mainCamera=ref("Camera", "Camera"), cameraNodes=camera_nodes,
             startingNode=ref(overview, "CameraNode"), overviewNode=ref(overview, "CameraNode"),
             alertNode=ref("Station/Rooms/Reception/Node", "CameraNode"), touchFollower=ref("TouchFollower", "TouchFollower"),
             cameraYMin=CAMERA_Y_MIN, cameraYMax=CAMERA_Y_MAX),
        comp("SwipeControllerHouse", cameraController=ref("Camera", "CameraControllerHouseView"), cameraPanDuration=1.0),
    ])
    camera["tag"] = "MainCamera"
    follower = obj("TouchFollower", (OVERVIEW["x"], 18.0, 5), [
        comp("BoxCollider2D", size=[80.0, 70.0], isTrigger=True),
        comp("TouchFollower", catchAll=True),
    ])
    house = obj("House", None, [
        comp("HouseView", cameraController=ref("Camera", "CameraControllerHouseView"), vehicles=[
            {"id": "Truck", "vehicle": ref("Vehicles/Truck", "HouseTruckController")},
            {"id": "Helicopter", "vehicle": ref("Vehicles/Helicopter", "HouseHelicopterController")},
            {"id": "Boat", "vehicle": ref("Vehicles/Boat", "HouseBoatController")},
            {"id": "Car", "vehicle": ref("Station/Rooms/Garage", "HouseCarController")},
        ]),
        comp("BackgroundAudio", minWaitingTime=12, maxWaitingTime=25, backgroundSounds=["PoliceRadioCall", "TruckAlarmSilly"]),
    ])
    sky = obj("Sky", None, prefab="Prefabs/Sky/SkyBackground")
    # Opened directly (while authoring, or --scene), the scene starts the game from its first scene.
    check = obj("CheckFramework", (0, 0), [comp("CheckFramework")])
    # The alarm desk (the tutorial's station brings its own) registers before the house, so that the
    # music the house chose is the one heard.
    alert = [] if tutorial else [front_desk.station_alert(ME, jail.breakout_paths("Station/Rooms/Cells"))]
    return [check, camera, follower, sky] + alert + [house, ground, yard, station, vehicles, buttons()]


def parked(name, pos, controller, sounds, skeleton, base_skin, driver_x, driver_y=0.0, scale=VEHICLE_SCALE):
    """A parked vehicle beside the station with its driver standing by; a touch on the vehicle's own
    collider (in its template) makes it wail and flash."""
    me = "Vehicles/" + name
    body = me + "/Body/Vehicle"
    touch = ref(me, "VehicleIdleTouchDecoration")
    if controller == "HouseTruckController":
        controls = [comp("TruckSpineController", skeletonAnimation=ref(body, "SkeletonAnimation")),
                    comp(controller, truckSpineController=ref(me, "TruckSpineController"), touchDecoration=touch)]
    elif controller == "HouseHelicopterController":
        controls = [comp("HeliSpineController", skeletonAnimation=ref(body, "SkeletonAnimation")),
                    comp(controller, heliSpineController=ref(me, "HeliSpineController"), touchDecoration=touch)]
    else:
        controls = [comp(controller, container=me + "/Body", boatContainer=me + "/Rest")]
    return obj(name, pos, controls + [
        comp("VehicleIdleTouchDecoration", sounds=sounds, spineAnimationActiveId="alarm", spineAnimationIdleId="idle",
             spine=ref(me + "/Body/Vehicle", "SkeletonAnimation"), activeDuration=3.0),
    ], [
        obj("Body", (0, 0), None, [
            dict(obj("Vehicle", (0, 0), prefab="Prefabs/Vehicles/Parked/" + name),
                 components=[comp("TouchTrigger", onTouchEvent=[call(me, "VehicleIdleTouchDecoration", "OnTouch")]),
                             comp("TouchReaction", silent=True, squash=0.08)]),
        ], scale=scale),
        obj("Driver", (driver_x, driver_y), [comp("DriverCharacterController", skeletonAnimation=ref(me + "/Driver/Figure", "SkeletonAnimation"),
                                      characterContainer=me + "/Driver", enterPosition=me + "/Enter", inVehiclePosition=me + "/Seat",
                                      baseSkinId=base_skin)],
            [obj("Figure", (0, 0), [comp("SkeletonAnimation", dataPath="skeletons/" + skeleton, initialSkinName=base_skin,
                                         initialAnimation="stand-blink", loop=True, sortingOrder=40)], scale=OFFICER_SCALE)]),
        obj("Rest", (0, 0)),
        obj("Enter", (driver_x * 0.5, driver_y)),
        obj("Seat", (0.4, 1.0)),
    ])


def button(name, icon, anchor, pos, colour, onclick, active=True):
    return obj(name, None, [
        comp("RectTransform", sizeDelta=[190, 190], anchoredPosition=pos, anchorMin=anchor, anchorMax=anchor, pivot=anchor),
        comp("CanvasGroup"), comp("FadeableCanvasGroup", fadeDuration=0.25),
        comp("Image", sprite="art/ui/round_button.svg", color=colour),
        comp("Button", onClick=onclick),
    ], [obj("Icon", None, [comp("RectTransform", sizeDelta=[130, 130]),
                           comp("Image", sprite="art/station/%s.svg" % icon, raycastTarget=False)])], active=active)


def buttons():
    return obj("HouseButtons", None, [
        comp("Canvas", sortingOrder=10),
        comp("CanvasScaler", referenceResolution=[1920, 1080], matchWidthOrHeight=0.5),
        comp("HouseButtonsUIView", homeButton=ref("HouseButtons/Safe/HomeButton", "FadeableCanvasGroup"),
             zoomOutButton=ref("HouseButtons/Safe/ZoomOutButton", "FadeableCanvasGroup")),
    ], [obj("Safe", None, [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), comp("SafeArea")], [
        button("HomeButton", "icon_home", [0, 1], [36, -36], "#FFE066", [call("House", "HouseView", "OnHome")]),
        button("ZoomOutButton", "icon_zoom_out", [0, 1], [36, -36], "#8CE99A",
               [call("Camera", "CameraControllerHouseView", "MoveToOverviewNode", 1.0)], active=False),
        # The searched item's picture in a frame, popping in a while after the search starts (ItemUIView).
        obj("ItemUI", None, [comp("RectTransform", sizeDelta=[240, 240], anchoredPosition=[-36, -36], anchorMin=[1, 1],
                                  anchorMax=[1, 1], pivot=[1, 1]),
                             comp("ItemUIView", content="HouseButtons/Safe/ItemUI/Content",
                                  image=ref("HouseButtons/Safe/ItemUI/Content/Picture", "Image"))], [
            obj("Content", None, [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])], [
                obj("Frame", None, [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                                    comp("Image", sprite="art/ui/collections/cell.svg", color="#FFF3BF",
                                         raycastTarget=False)]),
                obj("Picture", None, [comp("RectTransform", sizeDelta=[180, 180], anchoredPosition=[0, 4]),
                                      comp("Image", raycastTarget=False)]),
            ], active=False),
        ]),
    ])])


def dump(data, comment):
    return HEADER + "// " + comment + "\n" + json.dumps(data, indent=1) + "\n"


def outputs():
    out = {}
    for name, text in art.build().items():
        out["assets/art/station/" + name] = text
    out.update(figures.build())
    out.update(hiding.art())
    for rid in ROOMS:
        name = ROOMS[rid][0]
        out["assets/Prefabs/Station/Rooms/%s.json" % name] = dump(
            room_template(rid), "The %s of the station (room id \"%s\"), placed by the station's floors." % (name.lower(), rid))
    # the search runs in the station; the tutorial's station brings its own
    out["assets/scenes/Station.json"] = dump({"objects": station_objects(False) + [hiding.search_view()]},
                                             "The police station in cross-section, floor above floor.")
    out["assets/scenes/TutorialStation.json"] = dump({"objects": station_objects(True)},
                                                     "The police station for its tutorial: the same station under this name.")
    return out


def main(argv):
    return scene_doc.write_outputs(outputs(), ROOT, argv, "tools/station/make_station.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

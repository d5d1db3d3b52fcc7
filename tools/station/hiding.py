"""The hidden-object search in the station's rooms: hiding places of three sizes, containers that
open at a touch, and each room's asker (its officer, or the archive's friendly ghost).

`furnish(root)` is called with every room template's root object as make_station.py builds it and
adds the search's share: the room's tag "Room" and its HiddenObjectRoomController, a "Hiding"
object holding the room's free-standing places and new containers, the doors of the furnishing
that become containers (a door's art and sounds stay, its DoorDecoration goes), and the asker.
`search_view()` is the station's HiddenObjectView object; `art()` the pictures of hiding_art.py.

A place's origin is the surface an item stands on (the search shows items standing on it). The
sizes below are the largest picture of each item size, in world units, so that a place is chosen
where such a picture fits, and a place's touch area covers that picture and at least a finger.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hiding_art  # noqa: E402
import make_station as ms  # noqa: E402

ITEM_SIZES = {"Small": (0.7, 0.6), "Medium": (1.1, 1.0), "Large": (2.1, 1.6)}
# 10 mm on a 6-inch phone at the rooms' zoom (9.8 units of screen height), with a little to spare.
TOUCH_MIN = 1.5
# A place's touch area is drawn above every prop of its room, so that it takes the finger while it
# is the search's target (open containers and officers included).
TOUCH_ORDER = 95
WIGGLE_ORDER = 39  # below the officers (40), so that a touch on an officer always reaches him
DEFAULT_ORDER = 56   # the props that lie in a place while nothing is hidden there, above the furniture
BUBBLE_ORDER = 90    # on "Overlay", under the asked item (the askers draw it there at order 100)
HALF_W, HALF_H = ms.ROOM_W / 2 - 0.05, ms.ROOM_H / 2 - 0.05
F = ms.FLOOR_Y

CLOSET = ("ClosetDoorOpen", "ClosetDoorClose")
LOCKER = ("LockerDoorOpen", "LockerDoorClose")

# ---------------------------------------------------------------- the rooms' places
# Free-standing places: (name, size, (x, y) in the room, default prop or None). Surfaces, from the
# furnishing of make_station.py: desks and tables 1.5 above the floor, the reception's counter 1.72,
# the benches' seats 1.1, shelf boards 0.3 / 1.9 / 3.5 and shelf tops 5.2, filing cabinets' tops
# 2.6, lockers' 3.6, the fridge's 3.7, the cells' 5.2, window sills at y 0.46.
PLACES = {
    "reception": [
        ("Counter", "Small", (0.0, F + 1.72), "prop_cup"),
        ("SillLeft", "Small", (-1.5, 0.46), None),
        ("SillRight", "Medium", (1.5, 0.46), None),
        ("Bench", "Large", (-4.3, F + 1.1), "prop_books"),
        ("UnderBench", "Small", (-5.3, F), None),
        ("FloorLeft", "Medium", (-2.6, F), None),
        ("FloorRight", "Large", (5.1, F), None),
    ],
    "op": [
        ("DeskEnd", "Small", (4.6, F + 1.52), "prop_mug"),
        ("ScreenTop", "Small", (4.7, 1.3), None),
        ("UnderDesk", "Medium", (2.8, F), None),
        ("CabinetTop", "Medium", (-7.0, F + 2.6), "prop_folder"),
        ("FloorRight", "Medium", (6.8, F), None),
        ("FloorLeft", "Large", (-4.8, F), None),
        ("FloorMiddle", "Large", (0.4, F), None),
    ],
    "lockers": [
        ("LockerTopLeft", "Large", (-6.2, F + 3.6), None),
        ("LockerTop", "Small", (-3.36, F + 3.6), "prop_shoes"),
        ("Sill", "Small", (1.6, 0.46), None),
        ("Bench", "Medium", (3.0, F + 1.1), "prop_towel"),
        ("UnderBench", "Small", (5.0, F), None),
        ("Floor", "Large", (0.9, F), None),
    ],
    "washroom": [
        ("Tank", "Small", (-4.65, F + 2.4), "prop_paper_roll"),
        ("SinkRim", "Small", (2.85, F + 1.8), None),
        ("UnderSink", "Small", (1.55, F), None),
        ("BySink", "Medium", (3.9, F), None),
        ("Floor", "Large", (-1.8, F), None),
        ("UnderTowels", "Large", (5.5, F), None),
    ],
    "kitchen": [
        ("FridgeTop", "Large", (-6.4, F + 3.7), None),
        ("Table", "Small", (0.35, F + 1.5), "prop_cup"),
        ("UnderTable", "Small", (1.3, F), None),
        ("CounterRight", "Small", (7.1, F + 1.5), "prop_mug"),
        ("UnderCounter", "Medium", (5.0, F), None),
        ("Floor", "Large", (-1.9, F), None),
    ],
    "office": [
        ("DeskA", "Small", (-3.1, F + 1.5), "prop_mug"),
        ("DeskB", "Small", (1.4, F + 1.5), "prop_books"),
        ("UnderDeskA", "Medium", (-4.57, F), None),
        ("UnderDeskB", "Medium", (3.17, F), None),
        ("Sill", "Medium", (1.5, 0.46), None),
        ("Floor", "Large", (-0.9, F), None),
        ("FilingTop", "Large", (6.6, F + 2.6), None),
    ],
    "archive": [
        ("ShelfATop", "Medium", (-5.4, F + 5.2), None),
        ("ShelfABottom", "Small", (-4.1, F + 0.3), None),
        ("ShelfCBoard", "Small", (4.0, F + 1.9), None),
        ("ShelfCTop", "Large", (4.0, F + 5.2), None),
        ("FilingTop", "Small", (1.1, F + 2.6), "prop_folder"),
        ("ByLadder", "Medium", (6.6, F), None),
        ("FloorShelfB", "Large", (-2.0, F), None),
    ],
    "evidence": [
        ("BoardLeft", "Small", (-1.1, F + 1.9), None),
        ("Board", "Medium", (0.6, F + 1.9), None),
        ("BottomBoard", "Small", (-0.9, F + 0.3), None),
        ("ShelfTopLeft", "Large", (-5.0, F + 5.2), None),
        ("ShelfTopRight", "Large", (0.6, F + 5.2), None),
        ("CabinetTop", "Medium", (6.8, F + 2.6), None),
        ("Floor", "Medium", (5.35, F), None),
    ],
    "garage": [
        ("DoorTop", "Small", (-6.95, F + 5.4), None),
        ("Gap", "Small", (5.35, F), None),
        ("FloorDoor", "Medium", (-5.0, F), "prop_cone"),
        ("FloorDoorRight", "Large", (-3.2, F), None),
        ("Tyres", "Large", (6.55, F + 2.4), "prop_spanner"),
    ],
    "cells": [
        ("CellsTopLeft", "Small", (-1.8, F + 5.2), None),
        ("CellsTop", "Medium", (2.0, F + 5.2), None),
        ("CellsTopRight", "Large", (5.0, F + 5.2), None),
        ("FloorLeft", "Medium", (-4.5, F), None),
        ("FloorMiddle", "Small", (-1.4, F), None),
        ("FloorRight", "Large", (3.4, F), None),
    ],
}

# The kinds of container: closed and open art, and where inside the open art the place stands
# (from the container's origin, which is the bottom middle of its art).
KINDS = {
    "cupboard": ("cupboard_closed", "cupboard_open", (0.0, 0.05)),
    "bin": ("bin_closed", "bin_open", (0.0, 0.9)),
    "safe": ("safe_closed", "safe_open", (0.0, 0.28)),
    "toolbox": ("toolbox_closed", "toolbox_open", (0.0, 0.6)),
    "box": ("box_closed", "box_open", (0.0, 0.7)),
    "filing": ("filing_closed", "filing_open", (0.0, 1.45)),
    "locker_blue": ("locker_blue_closed", "locker_blue_open", (0.0, 1.34)),
    "locker_teal": ("locker_teal_closed", "locker_teal_open", (0.0, 1.34)),
    "fridge": ("fridge_closed", "fridge_open", (0.0, 0.2)),
}
# New containers: (name, kind, (x, y) of its bottom middle in the room, sorting order, sounds, size).
# They keep out of the officers' strolls: an officer in front of a container would take its touch.
CONTAINERS = {
    # the reception's lost property on the bench
    "reception": [("Cupboard", "cupboard", (5.0, 0.9), 12, CLOSET, "Small"),
                  ("Box", "box", (-6.0, F + 1.1), 24, CLOSET, "Medium")],
    "op": [("Cupboard", "cupboard", (5.8, 2.0), 12, CLOSET, "Small"),
           ("Cabinet", "filing", (-7.0, F), 20, CLOSET, "Small")],
    "washroom": [("Cupboard", "cupboard", (-1.0, 1.1), 12, CLOSET, "Small"),
                 ("Bin", "bin", (-7.1, F), 24, CLOSET, "Medium")],
    "office": [("Cupboard", "cupboard", (-5.4, 1.0), 12, CLOSET, "Small")],
    "archive": [("Box", "box", (-1.8, F + 5.2), 24, CLOSET, "Small")],
    "evidence": [("Safe", "safe", (-2.2, F), 20, LOCKER, "Medium")],
    "garage": [("Toolbox", "toolbox", (-6.7, F), 24, LOCKER, "Medium"),
               ("Cupboard", "cupboard", (-4.8, F + 5.65), 12, CLOSET, "Small")],
    "cells": [("Cupboard", "cupboard", (-5.0, F + 5.2), 12, CLOSET, "Small"),
              ("Bin", "bin", (7.3, F), 34, CLOSET, "Medium")],  # in front of the cells' bars
}
# Props of the furnishing that become containers: (path under Furniture, kind, size of the place
# inside, sounds when the prop has none of its own).
CONVERTED = {
    "lockers": [("Locker1", "locker_teal", "Medium", None), ("Locker3", "locker_teal", "Medium", None)],
    "kitchen": [("Fridge", "fridge", "Medium", None), ("CupboardA", "cupboard", "Small", None)],
    "office": [("FilingA", "filing", "Small", None)],
    "archive": [("FilingCabinet/Drawer", "filing", "Small", None)],
    "evidence": [("Cabinet", "filing", "Small", CLOSET)],
}

# ---------------------------------------------------------------- the askers
# The bubble stands on the officer's head (heights of the bodies at the officers' scale).
HEAD_TOP = {"BigCop": 3.9, "RegularCop": 3.7, "TallCop": 4.1}
# Items stand on their origin: the asked one stands this high in the bubble (its tail included), so
# that the tallest picture keeps clear of the bubble's top.
BUBBLE_FLOOR = 0.8
HAUNTED = "archive"
GHOST_Y = -2.2               # the ghost floats between this and one unit higher
GHOST_SCALE = 1.6            # its figure is drawn 1.3 units tall
GHOST_NODES = (-5.5, -2.0, 1.5, 5.0)


def _art_size(name):
    """The size in world units of a station picture, whichever generator draws it."""
    if name + ".svg" in hiding_art.ART_NAMES:
        return hiding_art.size_of(name + ".svg")
    return ms.size(name)


def _touch_area(me, size, at_in_room, name="Touch", order=TOUCH_ORDER, method="OnTouched", active=False,
                finger=True):
    """The place's touch area: over the largest picture of its size and (with `finger`) at least a
    finger wide, moved inwards where the room's edge would cut it."""
    w, h = ITEM_SIZES[size]
    if finger:
        w, h = max(TOUCH_MIN, w + 0.3), max(TOUCH_MIN, h + 0.3)
    x, y = at_in_room
    cx = min(max(x, -HALF_W + w / 2), HALF_W - w / 2)
    cy = min(max(y + ITEM_SIZES[size][1] / 2, -HALF_H + h / 2), HALF_H - h / 2)
    return ms.obj(name, (cx - x, cy - y), [
        ms.comp("BoxCollider2D", size=[round(w, 3), round(h, 3)], isTrigger=True),
        ms.drawn_at(order),
        ms.comp("TouchTrigger", onTouchEvent=[ms.call(me, "HiddenObjectLocation", method)]),
    ], active=active)


def place(parent, name, size, pos, at_in_room, default=None):
    """A hiding place at `pos` (from its parent) standing at `at_in_room` in the room."""
    me = parent + "/" + name
    fields = {"size": size, "touchTrigger": me + "/Touch"}
    children = []
    if default:
        fields["defaultItem"] = me + "/Default"
        children.append(ms.sprite("Default", default, (0, 0), DEFAULT_ORDER, True))
    children.append(_touch_area(me, size, at_in_room))
    # Below the target's own area and only over the picture (neighbours' pictures keep their own):
    # what lies here wiggles with a boing when it is not the one asked for.
    children.append(_touch_area(me, size, at_in_room, "Wiggle", WIGGLE_ORDER, "Wiggle", active=None, finger=False))
    return ms.obj(name, pos, [ms.comp("HiddenObjectLocation", **fields),
                              ms.comp("TouchReaction", audioId="Jump", squash=0.18)], children)


def _glint(art_name, order, seed):
    """A twinkle at the closed art's upper corner: this opens."""
    w, h = _art_size(art_name)
    x, y = w / 2 - 0.22, h - 0.22
    # small most of the time, it pops up and shrinks back (each container at its own pace)
    return ms.obj("Glint", (x, y), [
        ms.comp("SpriteRenderer", sprite="art/station/glint.svg", sortingOrder=order + 1),
        ms.comp("TweenAnimation", animations=[
            {"id": "twinkle", "kind": "Scale", "endValue": [1, 1, 1], "duration": 1.1 + 0.17 * (seed % 4),
             "delay": 0.3 * (seed % 3), "ease": "InCubic", "loops": -1, "loopType": "Yoyo"}]),
    ], scale=0.2)


def container(parent, name, kind, pos, order, sounds, size, seed=0, origin=(0, 0)):
    """A container that opens at a touch and holds one place; its art's bottom middle is at `pos`
    from its parent, which stands at `origin` in the room."""
    closed_art, open_art, inner = KINDS[kind]
    me = parent + "/" + name
    w, h = _art_size(closed_art)
    tw, th = max(w, TOUCH_MIN), max(h, TOUCH_MIN)
    return ms.obj(name, pos, [
        ms.comp("BoxCollider2D", size=[round(tw, 3), round(th, 3)], offset=[0, round(th / 2, 3)], isTrigger=True),
        ms.drawn_at(order),
        ms.comp("HiddenObjectLocationContainer", audioIdOpen=sounds[0], audioIdClose=sounds[1],
                closedDecoration=me + "/Closed", openDecoration=me + "/Open",
                hiddenObjectLocation=ms.ref(me + "/Place", "HiddenObjectLocation")),
        ms.comp("TouchTrigger", onTouchEvent=[ms.call(me, "HiddenObjectLocationContainer", "OnTouch")]),
        ms.comp("TouchReaction", silent=True, squash=0.06),
    ], [
        ms.sprite("Closed", closed_art, (0, 0), order, True, children=[_glint(closed_art, order, seed)]),
        ms.sprite("Open", open_art, (0, 0), order, True, active=False),
        place(me, "Place", size, inner, (origin[0] + pos[0] + inner[0], origin[1] + pos[1] + inner[1])),
    ])


# ---------------------------------------------------------------- reading the room's objects
def _child(o, name):
    for c in o.get("children", []):
        if c["name"] == name:
            return c
    raise KeyError("%s has no child %s" % (o["name"], name))


def _find(o, path):
    for part in path.split("/"):
        o = _child(o, part)
    return o


def _component(o, type_):
    for c in o.get("components", []):
        if c["type"] == type_:
            return c
    return None


def _position(o):
    return o.get("transform", {}).get("position", [0, 0])[:2]


def _convert(room, furniture, path, kind, size, sounds, seed):
    """Turns a door of the furnishing (or a plain prop) into a container at the same spot, under
    the same name, and takes it out of the groups of doors that close each other."""
    parent_path, _, name = path.rpartition("/")
    holder = _find(furniture, parent_path) if parent_path else furniture
    old = _child(holder, name)
    door = _component(old, "DoorDecoration")
    if door:
        sounds = (door["fields"]["audioIdOpen"], door["fields"]["audioIdClose"])
        order = _component(_child(old, "Closed"), "SpriteRenderer")["fields"]["sortingOrder"]
    else:
        order = _component(old, "SpriteRenderer")["fields"]["sortingOrder"]
    parent = room["name"] + "/Furniture" + ("/" + parent_path if parent_path else "")
    origin = _position(holder) if parent_path else (0, 0)
    new = container(parent, name, kind, _position(old), order, sounds, size, seed, origin)
    holder["children"][holder["children"].index(old)] = new
    _drop_from_groups(furniture, ms.ref(parent + "/" + name, "DoorDecoration"))


def _drop_from_groups(o, door_ref):
    door = _component(o, "DoorDecoration")
    if door and door_ref in door["fields"].get("closeOnOpen", []):
        door["fields"]["closeOnOpen"].remove(door_ref)
    for c in o.get("children", []):
        _drop_from_groups(c, door_ref)


# ---------------------------------------------------------------- askers
def _bubble(head_top, children):
    return ms.sprite("Bubble", "bubble", (0, head_top), BUBBLE_ORDER, True, layer="Overlay", active=False,
                     children=children)


def _bubble_shift(room, officer):
    """How far the bubble stands beside the officer's head, so that it stays inside the room
    wherever the officer strolls to (it asks where it stands)."""
    xs = [_position(officer)[0]] + [_position(spot)[0] for spot in _child(room, "Spots").get("children", [])]
    reach = HALF_W - _art_size("bubble")[0] / 2
    return round(min(0, reach - max(xs)) + max(0, -reach - min(xs)), 3)


def _officer_asks(room, officer):
    """The room's officer asks for the items: waving, then the bubble with the item; the touch
    that tickles an idle officer also answers an asking one."""
    me = room["name"] + "/Officer"
    skeleton = _component(_child(officer, "Figure"), "SkeletonAnimation")["fields"]["dataPath"].split("/")[-1]
    officer["components"].append(ms.comp(
        "CharacterItemAskerController", itemContainer=me + "/Bubble/Item", askForItemContainer=me + "/Bubble",
        spineCharacterController=ms.ref(me, "CharacterSpineController"),
        idleCharacterController=ms.ref(me, "IdleCharacterController")))
    spot = _find(officer, "Figure/TickleSpot")
    _component(spot, "TouchTrigger")["fields"]["onTouchEvent"].insert(0, ms.call(me, "CharacterItemAskerController", "OnClick"))
    bubble = _bubble(HEAD_TOP[skeleton], [ms.obj("Item", (0, BUBBLE_FLOOR))])
    bubble["transform"]["position"][0] = _bubble_shift(room, officer)
    officer["children"].append(bubble)
    return ms.ref(me, "CharacterItemAskerController")


def _ghost(room):
    """The archive's friendly ghost, who floats along the shelves and asks for the archive's items."""
    me = room["name"] + "/Ghost"
    box = me + "/Container"
    ghost = ms.obj("Ghost", (0, GHOST_Y), [
        ms.comp("GhostItemAskerController", itemContainer=box + "/Bubble/Item", askForItemContainer=box + "/Bubble",
                characterContainer=box, spine=ms.ref(box + "/Figure", "SkeletonAnimation"),
                movementNodes=[me + "/Nodes/Node%d" % i for i in range(len(GHOST_NODES))]),
    ], [
        ms.obj("Container", (0, 0), None, [
            ms.obj("Figure", (0, 0), [ms.comp("SkeletonAnimation", dataPath="skeletons/Ghost", initialAnimation="idle", loop=True,
                                              sortingOrder=45)], [
                ms.obj("TouchSpot", (0, 0.65), [
                    ms.comp("BoxCollider2D", size=[1.3, 1.4], isTrigger=True),
                    ms.comp("TouchTrigger", onTouchEvent=[ms.call(me, "GhostItemAskerController", "OnClick")]),
                ]),
            ], scale=GHOST_SCALE),
            _bubble(2.2, [ms.obj("Item", (0, BUBBLE_FLOOR))]),
        ]),
        ms.obj("Nodes", None, None, [ms.obj("Node%d" % i, (x, 0)) for i, x in enumerate(GHOST_NODES)]),
    ])
    room["children"].append(ghost)
    return ms.ref(me, "GhostItemAskerController")


# ---------------------------------------------------------------- entry points
def furnish(room):
    """Adds the search's share to one room template's root object (see the module's comment)."""
    room_id = _component(room, "RoomId")["fields"]["id"]
    p = room["name"]
    furniture = _child(room, "Furniture")
    seed = 0
    for path, kind, size, sounds in CONVERTED.get(room_id, []):
        _convert(room, furniture, path, kind, size, sounds, seed)
        seed += 1
    hiding = p + "/Hiding"
    children = [place(hiding, n, s, pos, pos, d) for n, s, pos, d in PLACES[room_id]]
    for n, kind, pos, order, sounds, size in CONTAINERS.get(room_id, []):
        children.append(container(hiding, n, kind, pos, order, sounds, size, seed))
        seed += 1
    room["children"].append(ms.obj("Hiding", None, None, children))
    asker = _ghost(room) if room_id == HAUNTED else _officer_asks(room, _child(room, "Officer"))
    room["tag"] = "Room"
    room["components"].append(ms.comp("HiddenObjectRoomController", itemAsker=asker))
    return room


def search_view():
    """The search's view: it finds the rooms by their tag when the station starts."""
    return ms.obj("HiddenObjects", None, [ms.comp("HiddenObjectView")])


def art():
    return {"assets/art/station/" + name: text for name, text in hiding_art.build().items()}

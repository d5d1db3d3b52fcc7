#!/usr/bin/env python3
"""Writes the collections popup: its art (assets/art/ui/collections/*.svg), the popup's template
(assets/Prefabs/UI/CollectionsPopup.json) and the template of one item cell
(assets/Prefabs/CollectionItem.json).

    python3 tools/collections/make_collections.py          # write
    python3 tools/collections/make_collections.py --check  # fail when the committed output differs

The popup shows one room's collection at a time on a card: the room's officer on the left with a
shine behind him after a completed collection, the three badge places (bronze, silver, gold) above
two rows of item cells on the right, and round picture buttons for left, right and close that a
small finger finds (at least 16 % of the screen's shorter side). The scene "02_PersistentUI" holds
one instance of the popup's template.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, ".."))
import palette  # noqa: E402
import scene_doc  # noqa: E402

C = palette.get
INK = C("outline.ink")
WHITE = C("neutral.white")
STROKE = 8
HEADER = "Written by tools/collections/make_collections.py; change the generator and run it again."
ART = "art/ui/collections/"

# The levels after plain, in badge order: (name, fill, its darker rim, its light highlight).
LEVELS = [
    ("bronze", C("accent.bronze"), "#a85a1f", "#f2b57e"),
    ("silver", C("accent.silver"), "#97a1b0", WHITE),
    ("gold", C("accent.gold"), "#d99a00", C("accent.cream")),
]
# Officers by body: the interface figure and the skin it starts with.
FIGURES = [("RegularCop", "charPAMx"), ("BigCop", "charBERTAx"), ("TallCop", "charTIMy")]
FIGURE_SCALE = {"RegularCop": 2.45, "BigCop": 2.2, "TallCop": 2.15}
# The haunted room's asker is a ghost, shown in the popup by its own interface figure when there is one.
GHOST = ("archive", "GhostUI")

PANEL = [1380, 820]
CELL = 230
CELL_SPACING = 40
PICTURE = 176
BADGE_SLOT = 150
CONTROL = 200          # round picture buttons, in reference units of 1920 x 1080
EDGE = 36


# ---------------------------------------------------------------- art

def svg(width, height, comment, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "  <!-- %s %s -->\n%s</svg>\n" % (width, height, width, height, comment, HEADER, body))


def star_path(cx, cy, outer, inner, points=5, turn=-90.0):
    import math
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def badge(name, fill, rim, light):
    body = (
        '  <circle cx="100" cy="108" r="84" fill="%s" fill-opacity="0.25"/>\n' % INK +
        '  <circle cx="100" cy="100" r="84" fill="%s" stroke="%s" stroke-width="%d"/>\n' % (rim, INK, STROKE) +
        '  <circle cx="100" cy="100" r="64" fill="%s"/>\n' % fill +
        '  <path d="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
        % (star_path(100, 104, 46, 20), light, INK) +
        '  <ellipse cx="78" cy="58" rx="22" ry="11" fill="%s" fill-opacity="0.7" transform="rotate(-25 78 58)"/>\n' % WHITE)
    return svg(200, 200, "The %s badge: a round medal with a plump star." % name, body)


def frame(name, fill, rim, light):
    import math
    # A ring of round petals around the badge's place, in the level's metal.
    petals = []
    for i in range(12):
        a = math.radians(i * 30.0)
        petals.append('  <circle cx="%.1f" cy="%.1f" r="20" fill="%s" stroke="%s" stroke-width="6"/>\n'
                      % (100 + 82 * math.cos(a), 100 + 82 * math.sin(a), fill, INK))
    body = "".join(petals) + (
        '  <circle cx="100" cy="100" r="86" fill="%s" stroke="%s" stroke-width="%d"/>\n' % (light, INK, STROKE) +
        '  <circle cx="100" cy="100" r="72" fill="%s" fill-opacity="0.45"/>\n' % fill)
    return svg(200, 200, "The %s frame: a ring of petals that goes round the badge once it is won." % name, body)


def slot():
    body = ('  <circle cx="100" cy="100" r="80" fill="%s" stroke="%s" stroke-width="6" stroke-dasharray="18 14"'
            ' stroke-linecap="round"/>\n' % (C("outline.shade"), C("neutral.grey")) +
            '  <path d="%s" fill="%s" fill-opacity="0.9"/>\n' % (star_path(100, 104, 40, 17), WHITE))
    return svg(200, 200, "An empty badge place: a soft dashed circle with a pale star, waiting for its badge.", body)


def shine():
    import math
    rays = []
    for i in range(12):
        a0 = math.radians(i * 30.0 - 9)
        a1 = math.radians(i * 30.0 + 9)
        rays.append("M300 300 L%.1f %.1f L%.1f %.1f Z" % (300 + 300 * math.cos(a0), 300 + 300 * math.sin(a0),
                                                        300 + 300 * math.cos(a1), 300 + 300 * math.sin(a1)))
    body = ('  <path d="%s" fill="%s" fill-opacity="0.55"/>\n' % (" ".join(rays), C("accent.yellow")) +
            '  <circle cx="300" cy="300" r="170" fill="%s" fill-opacity="0.6"/>\n' % C("accent.cream") +
            '  <circle cx="300" cy="300" r="110" fill="%s" fill-opacity="0.7"/>\n' % WHITE)
    return svg(600, 600, "The shine behind a cheering officer: warm rays around a soft glow.", body)


def arrow():
    body = ('  <path d="M58 78 L112 78 L112 42 L170 100 L112 158 L112 122 L58 122 Z" fill="%s" stroke="%s"'
            ' stroke-width="%d" stroke-linejoin="round"/>\n' % (WHITE, INK, STROKE + 4) +
            '  <path d="M58 78 L112 78 L112 42 L170 100 L112 158 L112 122 L58 122 Z" fill="%s"/>\n' % WHITE)
    return svg(200, 200, "A chunky arrow pointing right (the left arrow is the same picture mirrored).", body)


def cell():
    body = ('  <rect x="10" y="22" width="220" height="210" rx="52" fill="%s" fill-opacity="0.22"/>\n' % INK +
            '  <rect x="10" y="10" width="220" height="212" rx="52" fill="%s" stroke="%s" stroke-width="%d"/>\n'
            % (WHITE, INK, STROKE) +
            '  <rect x="40" y="24" width="160" height="14" rx="7" fill="%s" fill-opacity="0.7"/>\n' % WHITE)
    return svg(240, 240, "The card of one item cell, white so that the element's colour tints it.", body)


def check():
    body = ('  <circle cx="60" cy="64" r="50" fill="%s" fill-opacity="0.25"/>\n' % INK +
            '  <circle cx="60" cy="60" r="50" fill="%s" stroke="%s" stroke-width="7"/>\n' % (C("accent.green"), INK) +
            '  <path d="M36 62 L53 79 L86 44" fill="none" stroke="%s" stroke-width="20" stroke-linecap="round"'
            ' stroke-linejoin="round"/>\n' % INK +
            '  <path d="M36 62 L53 79 L86 44" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"'
            ' stroke-linejoin="round"/>\n' % WHITE)
    return svg(120, 120, "The check mark of a collected item: a green disc with a white tick.", body)


def sparkle():
    body = ('  <path d="M50 4 C56 36 64 44 96 50 C64 56 56 64 50 96 C44 64 36 56 4 50 C36 44 44 36 50 4 Z" fill="%s"'
            ' stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n' % (C("accent.yellow"), INK) +
            '  <circle cx="50" cy="50" r="9" fill="%s"/>\n' % WHITE)
    return svg(100, 100, "A four-pointed sparkle.", body)


def medal():
    fill, rim, light = LEVELS[2][1], LEVELS[2][2], LEVELS[2][3]
    body = ('  <path d="M62 18 L92 18 L112 92 L86 104 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            % (C("accent.red"), INK) +
            '  <path d="M138 18 L108 18 L88 92 L114 104 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            % (C("accent.blue"), INK) +
            '  <circle cx="100" cy="126" r="58" fill="%s" stroke="%s" stroke-width="%d"/>\n' % (rim, INK, STROKE) +
            '  <circle cx="100" cy="126" r="43" fill="%s"/>\n' % fill +
            '  <path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
            % (star_path(100, 129, 31, 13), light, INK) +
            '  <ellipse cx="84" cy="98" rx="14" ry="7" fill="%s" fill-opacity="0.7" transform="rotate(-25 84 98)"/>\n' % WHITE)
    return svg(200, 200, "The collections button's picture: a gold medal on its ribbon.", body)


def art():
    out = {}
    for name, fill, rim, light in LEVELS:
        out["badge_%s.svg" % name] = badge(name, fill, rim, light)
        out["frame_%s.svg" % name] = frame(name, fill, rim, light)
    out["slot.svg"] = slot()
    out["shine.svg"] = shine()
    out["arrow.svg"] = arrow()
    out["cell.svg"] = cell()
    out["check.svg"] = check()
    out["sparkle.svg"] = sparkle()
    out["medal.svg"] = medal()
    return out


# ---------------------------------------------------------------- documents

def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def obj(name, components=None, children=None, active=None, scale=None):
    o = {"name": name}
    if active is not None:
        o["active"] = active
    if scale is not None:
        o["transform"] = {"scale": scale}
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def rect(size=None, pos=None, anchor=None, pivot=None, fill=False):
    f = {}
    if fill:
        f.update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    if anchor is not None:
        f.update(anchorMin=anchor, anchorMax=anchor)
    if pivot is not None:
        f["pivot"] = pivot
    if size is not None:
        f["sizeDelta"] = size
    if pos is not None:
        f["anchoredPosition"] = pos
    return comp("RectTransform", **f)


def image(sprite, raycast=False, color=None, sliced=None):
    f = {"sprite": {"path": sprite, "border": sliced} if sliced else sprite, "raycastTarget": raycast}
    if sliced:
        f["type"] = "Sliced"
    if color:
        f["color"] = color
    return comp("Image", **f)


def ref(path, type_=None):
    return {"path": path, "type": type_} if type_ else path


def call(path, type_, method):
    return {"target": {"path": path, "type": type_}, "method": method}


def tween(id_, kind, end, duration, ease="OutBack", loops=1, loop_type="Restart", autoplay=True, delay=0.0,
          from_=False, axis=None, relative=False):
    t = {"id": id_, "kind": kind, "endValue": end, "duration": duration, "ease": ease, "autoplay": autoplay}
    if loops != 1:
        t["loops"] = loops
        t["loopType"] = loop_type
    if delay:
        t["delay"] = delay
    if from_:
        t["from"] = True
    if axis:
        t["axis"] = axis
    if relative:
        t["relative"] = True
    return t


def round_button(name, colour, icon, method, anchor, pivot, pos, view, mirror=False):
    return obj(name, [
        rect(size=[CONTROL, CONTROL], pos=pos, anchor=anchor, pivot=pivot),
        image("art/ui/round_button.svg", raycast=True, color=colour),
        comp("Button", onClick=[call(view, "CollectionsPopupView", method)], pressedScale=0.88),
    ], [obj("Icon", [rect(size=[130, 130], pos=[0, 6]), image(icon)], scale=[-1, 1, 1] if mirror else None)])


def collection_item():
    root = "CollectionItem"
    sparkles = []
    for i, (x, y, s) in enumerate([(-92, 88, 62), (96, 70, 46), (-78, -86, 42), (90, -92, 58)]):
        sparkles.append(obj("Sparkle%d" % (i + 1), [
            rect(size=[s, s], pos=[x, y]),
            image(ART + "sparkle.svg"),
            comp("TweenAnimation", animations=[
                tween("twinkle", "Scale", [0.35, 0.35, 1], 0.45 + 0.1 * i, ease="InOutSine", loops=-1,
                      loop_type="Yoyo", delay=0.07 * i),
                tween("spin", "Rotate", [180, 0, 0], 1.6 + 0.2 * i, ease="Linear", loops=-1, relative=True),
            ]),
        ]))
    return obj(root, [
        rect(size=[CELL, CELL]),
        comp("Toggle", targetGraphic=ref(root + "/Background", "Image"), onGraphic=root + "/CheckMark",
             interactable=False, normalColor=WHITE, disabledColor=WHITE, pressedScale=1.0),
        comp("CollectionItem", background=ref(root + "/Background", "Image"),
             highlightAnimation=ref(root, "TweenAnimation"), checkmarkAnimation=ref(root + "/CheckMark", "TweenAnimation"),
             checkMark=root + "/CheckMark", particles=root + "/Particles"),
        comp("TweenAnimation", animations=[
            tween("scale_up", "Scale", [1.18, 1.18, 1], 0.45, autoplay=False),
            tween("bounce", "Scale", [1.22, 1.22, 1], 0.16, ease="OutQuad", loops=2, loop_type="Yoyo", autoplay=False),
        ]),
    ], [
        obj("Card", [rect(fill=True), image(ART + "cell.svg", color=C("accent.cream"))]),
        # The item's picture goes here (CollectionItem.SetItem); the toggle darkens it while uncollected.
        obj("Background", [rect(size=[PICTURE, PICTURE], pos=[0, 4]), comp("Image", color=WHITE, raycastTarget=False)]),
        obj("CheckMark", [
            rect(size=[86, 86], pos=[-6, 6], anchor=[1, 0], pivot=[1, 0]),
            image(ART + "check.svg"),
            comp("TweenAnimation", animations=[tween("pop", "Scale", [0, 0, 1], 0.35, from_=True)]),
        ], active=False),
        obj("Particles", [rect(fill=True)], sparkles, active=False),
    ])


def figure(name, skin, path):
    return obj(name, [
        rect(size=[380, 640], anchor=[0.5, 0], pivot=[0.5, 0]),
        comp("SkeletonGraphic", dataPath="skeletons/%sUI" % name, initialSkinName=skin, initialAnimation="blink",
             raycastTarget=False),
    ], scale=FIGURE_SCALE[name])


def popup(ghost):
    root = "CollectionsPopup"
    view = root
    main = root + "/Content/Safe/PageArea/Main"
    officer = main + "/Officer"
    figures = [figure(n, s, officer) for n, s in FIGURES]
    specials = []
    if ghost:
        room, data = GHOST
        specials.append(obj("Ghost", [
            rect(size=[380, 640], anchor=[0.5, 0], pivot=[0.5, 0], pos=[0, 110]),
            comp("SpecialCharacterContainer", id=room),
        ], [obj("Figure", [
            rect(size=[380, 640], anchor=[0.5, 0], pivot=[0.5, 0]),
            comp("SkeletonGraphic", dataPath="skeletons/" + data, initialAnimation="idle", raycastTarget=False),
            comp("TweenAnimation", animations=[
                tween("hover", "LocalMove", [0, 30, 0], 1.5, ease="InOutSine", loops=-1, loop_type="Yoyo", relative=True)]),
        ], scale=2.6)], active=False))
    slots = []
    for i, (name, _, _, _) in enumerate(LEVELS):
        slots.append(obj("Slot%d" % (i + 1), [rect(size=[BADGE_SLOT, BADGE_SLOT]), image(ART + "slot.svg")], [
            obj("Frame", [rect(size=[BADGE_SLOT + 28, BADGE_SLOT + 28]), image(ART + "frame_%s.svg" % name)],
                active=False),
            obj("Badge", [rect(size=[BADGE_SLOT - 24, BADGE_SLOT - 24]), image(ART + "badge_%s.svg" % name)],
                active=False),
        ]))
    badge_paths = [main + "/Badges/Slot%d/Badge" % (i + 1) for i in range(len(LEVELS))]
    frame_paths = [main + "/Badges/Slot%d/Frame" % (i + 1) for i in range(len(LEVELS))]
    right = PANEL[0] / 2 - (PANEL[0] - 420) / 2   # the middle of the part right of the officer
    row_width = 3 * CELL + 2 * CELL_SPACING

    def row(name, y):
        return obj(name, [
            rect(size=[row_width, CELL + 20], pos=[right, y]),
            comp("HorizontalLayoutGroup", spacing=CELL_SPACING, childAlignment="MiddleCenter"),
        ])

    return obj(root, [
        comp("Canvas", sortingOrder=90),
        comp("CanvasScaler", referenceResolution=[1920, 1080], matchWidthOrHeight=0.5),
        comp("CollectionsPopupView",
             row1=main + "/Row1", row2=main + "/Row2",
             staffGuy=ref(officer + "/RegularCop", "SkeletonGraphic"),
             skeletons=ref(officer, "CharacterSpineSkeletonController"),
             content=root + "/Content", main=main, levelUpCharacterShine=main + "/Shine",
             specialCharacters=[ref(officer + "/Ghost", "SpecialCharacterContainer")] if ghost else [],
             badges=badge_paths, frames=frame_paths),
    ], [obj("Content", [rect(fill=True)], [
        obj("Backdrop", [rect(fill=True), comp("Image", color="#2B2340A0")]),
        obj("Safe", [rect(fill=True), comp("SafeArea")], [
            obj("PageArea", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1],
                                  sizeDelta=[-2 * (CONTROL + EDGE + 24), -2 * EDGE])], [
                obj("Main", [
                    rect(size=PANEL),
                    comp("FitInside", margin=0, keepInSafeArea=False),
                    comp("TweenAnimation", animations=[tween("pop", "Scale", [0.85, 0.85, 1], 0.4, from_=True)]),
                ], [
                    obj("Panel", [rect(fill=True), image("art/ui/panel_rounded.svg", raycast=True, color="#FFF8E8",
                                                         sliced=[80, 80, 80, 80])]),
                    obj("Shine", [
                        rect(size=[560, 560], pos=[230, 400], anchor=[0, 0]),
                        image(ART + "shine.svg"),
                        comp("TweenAnimation", animations=[
                            tween("spin", "Rotate", [360, 0, 0], 9.0, ease="Linear", loops=-1, relative=True),
                            tween("pop", "Scale", [0.2, 0.2, 1], 0.6, from_=True)]),
                    ], active=False),
                    obj("Officer", [
                        rect(size=[380, 640], pos=[230, 34], anchor=[0, 0], pivot=[0.5, 0]),
                        comp("CharacterSpineSkeletonController", skeletons=[
                            {"type": n, "skeletonAnimationUI": ref(officer + "/" + n, "SkeletonGraphic")}
                            for n, _ in FIGURES]),
                    ], figures + specials),
                    obj("Badges", [
                        rect(size=[3 * BADGE_SLOT + 2 * 56, BADGE_SLOT + 30], pos=[right, 292]),
                        comp("HorizontalLayoutGroup", spacing=56, childAlignment="MiddleCenter"),
                    ], slots),
                    row("Row1", 48),
                    row("Row2", -212),
                ]),
            ]),
            round_button("ArrowLeft", C("accent.yellow"), ART + "arrow.svg", "OnArrowLeft", [0, 0.5], [0, 0.5],
                         [EDGE, 0], view, mirror=True),
            round_button("ArrowRight", C("accent.yellow"), ART + "arrow.svg", "OnArrowRight", [1, 0.5], [1, 0.5],
                         [-EDGE, 0], view),
            round_button("Close", "#FF8A65", "art/ui/icon_close.svg", "OnClose", [1, 1], [1, 1], [-EDGE, -EDGE], view),
        ]),
    ])])


def dump(root, comment):
    return "// %s\n// %s\n%s\n" % (HEADER, comment, json.dumps({"objects": [root]}, indent=1))


def outputs():
    out = {}
    for name, text in art().items():
        out["assets/art/ui/collections/" + name] = text
    ghost = os.path.exists(os.path.join(ROOT, "assets", "skeletons", GHOST[1] + ".json"))
    out["assets/Prefabs/UI/CollectionsPopup.json"] = dump(
        popup(ghost), "The collections popup: one room's collection at a time, its officer, its badges, the arrows.")
    out["assets/Prefabs/CollectionItem.json"] = dump(
        collection_item(), "One cell of the collections popup: an item's picture on a card, its check mark and sparkles.")
    return out


def main(argv):
    return scene_doc.write_outputs(outputs(), ROOT, argv, "tools/collections/make_collections.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

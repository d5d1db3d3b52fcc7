"""The station's jail: five cells in the cells room, each with a crook figure of every body type
(the cell shows the crook the mission lists for it, or stays empty), the bars, the bars blown open
and the smoke of the jailbreak. The scene's alarm desk switches the whole cells at a breakout
(`breakout_paths`).
"""

import math

from svg import INK, C, circle, light, path, rect, shade

CELLS = 5
CELL_X0, CELL_DX = -6.0, 3.0
CROOK_BODIES = ["RegularCrookMale", "RegularCrookFemale", "BigCrook", "BossCrook"]
CROOK_SCALE = 1.3
# what a crook does while sitting out its time: no walking, the cell is small
CROOK_STATES = [("Idle", 5, 2.0, 4.0), ("IdleSpecial", 2, 1.5, 2.5), ("Wave", 1, 1.5, 2.0)]


def cell_bars_broken():
    w, h = 300, 520
    grey, dark = C("neutral.grey"), C("neutral.dark")
    out = [rect(0, 0, 300, 26, dark, 6)]
    # the bars bent outwards round the hole the crooks blew
    for i, x in enumerate(range(22, 300, 44)):
        if 2 <= i <= 4:
            bend = (i - 3) * 70
            out.append(path("M%d 20 Q%d 200 %d 300 Q%d 420 %d 516" % (x + 8, x + 8 + bend * 0.3, x + 8 + bend, x + 8 + bend * 0.6,
                                                                        x + 8 + bend * 0.2), "none", INK, 24))
            out.append(path("M%d 20 Q%d 200 %d 300 Q%d 420 %d 516" % (x + 8, x + 8 + bend * 0.3, x + 8 + bend, x + 8 + bend * 0.6,
                                                                        x + 8 + bend * 0.2), "none", grey, 14))
        else:
            out.append(rect(x, 20, 16, 500, grey, 8))
            out.append(rect(x + 4, 28, 4, 480, "#ffffff", 2, None, 0, 0.6))
    out.append(rect(0, 240, 70, 22, dark, 6))
    out.append(rect(232, 240, 68, 22, dark, 6))
    # soot round the hole
    out.append(circle(150, 300, 70, INK, None, 0, 0.12))
    return w, h, out, "The bars of a jail cell, blown open by the breakout."


def smoke_puff():
    w, h = 240, 200
    grey = C("neutral.paper")
    out = []
    for cx, cy, r in ((80, 120, 62), (150, 110, 70), (118, 64, 56), (190, 140, 42), (50, 150, 40)):
        out.append(circle(cx, cy, r, grey))
    for cx, cy, r in ((70, 100, 18), (140, 84, 22), (112, 44, 14)):
        out.append(circle(cx, cy, r, "#ffffff", None, 0, 0.8))
    out.append(path("M40 170 Q120 196 206 168", "none", shade(grey, 0.2), 8))
    return w, h, out, "A puff of smoke from the breakout."


def blast_star():
    w, h = 260, 260
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        r = 126 if i % 2 == 0 else 62
        pts.append("%.1f %.1f" % (130 + r * math.cos(a), 130 + r * math.sin(a)))
    outer = path("M" + "L".join(pts) + "Z", C("accent.orange"))
    inner = circle(130, 130, 52, light(C("accent.yellow"), 0.3), None)
    return w, h, [outer, inner], "The flash of the breakout's bang."


ART = {
    "cell_bars_broken.svg": cell_bars_broken(),
    "smoke_puff.svg": smoke_puff(),
    "blast_star.svg": blast_star(),
}


def _pop(delay, grow, drift):
    """Pops up (overshooting), drifts up and fades away."""
    return {"type": "TweenAnimation", "fields": {"animations": [
        {"id": "pop", "kind": "Scale", "endValue": [1, 1, 1], "duration": 0.45, "delay": delay, "ease": "OutBack"},
        {"id": "grow", "kind": "Scale", "endValue": [grow, grow, 1], "duration": 2.0, "delay": delay + 0.45, "ease": "OutQuad"},
        {"id": "drift", "kind": "LocalMove", "endValue": [0, drift, 0], "relative": True, "duration": 2.4, "delay": delay, "ease": "OutQuad"},
        {"id": "fade", "kind": "Fade", "endValue": [0, 0, 0], "duration": 1.2, "delay": delay + 1.6, "ease": "InQuad"},
    ]}}


def _small(o):
    """Starts tiny, so that nothing shows before its pop."""
    o.setdefault("transform", {})["scale"] = 0.05
    return o


def inmate(ms, cell_path, index):
    me = cell_path + "/Inmate"
    bodies = [ms.obj(body, (0, 0), [ms.comp("SkeletonAnimation", dataPath="skeletons/" + body, initialAnimation="blink",
                                              loop=True, sortingOrder=20)], active=False, scale=CROOK_SCALE)
              for body in CROOK_BODIES]
    return ms.obj("Inmate", (0, 0), [
        ms.comp("GangsterStationView", gangsterId=index,
                characterSpineSkeletonController=ms.ref(me, "CharacterSpineSkeletonController"),
                characterSpineController=ms.ref(me, "CharacterSpineController"),
                idleCharacterController=ms.ref(me, "IdleCharacterController")),
        ms.comp("CharacterSpineSkeletonController", skeletons=[
            {"type": body, "skeletonAnimation": ms.ref(me + "/" + body, "SkeletonAnimation")} for body in CROOK_BODIES]),
        ms.comp("CharacterSpineController", container=me, direction="Left" if index % 2 == 0 else "Right"),
        dict(ms.comp("IdleCharacterController", spineCharacterController=ms.ref(me, "CharacterSpineController"),
                     characterContainer=me, positions=[me],
                     stateConfigurations=[{"state": s, "probability": p, "durationMin": a, "durationMax": b}
                                          for s, p, a, b in CROOK_STATES], autostart=True), enabled=False),
    ], bodies)


def cells(ms, p):
    """The five cells of the cells room (room path `p`), for its furniture."""
    out = []
    for i in range(CELLS):
        me = p + "/Furniture/Cell%d" % i
        out.append(ms.obj("Cell%d" % i, (CELL_X0 + i * CELL_DX, ms.FLOOR_Y), None, [
            ms.sprite("Back", "cell_back", (0, 0), 8, True),
            inmate(ms, me, i),
            ms.obj("Bars", (0, 0), [ms.touch_box("cell_bars", True), ms.comp("TouchReaction", audioId="Jalousie", squash=0.04)],
                   [ms.sprite("Art", "cell_bars", (0, 0), 30, True)]),
            ms.obj("BarsBroken", (0, 0), [ms.touch_box("cell_bars", True), ms.comp("TouchReaction", audioId="Jalousie", squash=0.04)],
                   [ms.sprite("Art", "cell_bars_broken", (0, 0), 30, True)], active=False),
        ]))
    puffs = []
    for i in range(CELLS):
        x = CELL_X0 + i * CELL_DX
        puffs.append(_small(ms.sprite("Blast%d" % i, "blast_star", (x, ms.FLOOR_Y + 2.4), 33, extra=[_pop(0.05 * i, 2.0, 0.4)])))
        for k, (dx, dy) in enumerate(((-0.6, 1.4), (0.7, 2.6), (-0.2, 3.6))):
            puffs.append(_small(ms.sprite("Puff%d_%d" % (i, k), "smoke_puff", (x + dx, ms.FLOOR_Y + dy), 34 + k,
                                          extra=[_pop(0.08 * i + 0.15 * k, 2.1, 1.6)])))
    out.append(ms.obj("Smoke", None, None, puffs, active=False))
    return out


def breakout_paths(cells_room):
    """The break-out's lists, from the scene: `cells_room` is the cells room's path there."""
    cells_ = [cells_room + "/Furniture/Cell%d" % i for i in range(CELLS)]
    return {
        "explosionItems": [cells_room + "/Furniture/Smoke"],
        "jailsNormal": [c + "/Bars" for c in cells_] + [c + "/Inmate" for c in cells_],
        "jailsExploded": [c + "/BarsBroken" for c in cells_],
    }

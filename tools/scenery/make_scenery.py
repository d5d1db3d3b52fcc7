#!/usr/bin/env python3
"""Writes the seven patrol sceneries: their art (assets/art/scenery/<id>/*.svg) and one template each
(assets/Prefabs/Scenery/<id>.json), plus the puddle splash (assets/Prefabs/Scenery/Splash.json).

    python3 tools/scenery/make_scenery.py           # write
    python3 tools/scenery/make_scenery.py --check   # fail when the committed output differs

A scenery is a row of layers along the road, which runs towards -x (the spawners' direction Left):

    planes (ParallaxScrollingPlane, moved by the patrol's parallax root):
      Sky    follow 1.0   the sky's colour band, sun or moon, clouds and birds that drift
      Far    follow 0.85  hills, forest, skyline, sea or mesas, in pieces a spawner recycles
      Middle follow 0.55  houses, barns, trees, beach, in pieces a spawner recycles
    the ground spawner    road pieces: Bézier splines that SplineToMeshGenerator turns into the road
                          band, its outlines and the earth below, with an edge collider along the top;
                          lamps, fences and parked cars behind, nitro pick-ups and puddles on it
    the foreground        bushes, flowers, fences, rocks in front of the road
    MissionTrack          a level road piece that goes under the mission location

World frame: the road's top line is at y 0 where pieces meet (hills and dips of at most about a
unit and a half between), the earth goes down to y -12, the sky up to y 17. The camera is expected
to look at about y -4 to 11.
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import art  # noqa: E402
import themes  # noqa: E402
from art import C, INK, STROKE, light, mix, shade  # noqa: E402

HEADER = art.HEADER
PPU = art.PPU
DIRECTION = "Left"

ROAD_W = 20.0            # every road piece, so that any two meet
ROAD_BAND = 0.42         # the road's visible thickness
OUTLINE = 0.07
DEEP = 1.5               # the darker earth starts this far below the road
EARTH_DEPTH = 12.0
MAX_SLOPE_DEG = 20.0
SAMPLES = 40
FAR_W, FAR_TOP, FAR_BOTTOM = 40.0, 10.0, -3.0
MID_W, MID_TOP, MID_BOTTOM = 30.0, 9.5, -1.5
FG_W, FG_TOP, FG_BOTTOM = 20.0, -0.8, -3.9
SKY_W, SKY_H, SKY_Y = 46.0, 24.0, 5.0
# The first piece of every row is laid this far behind the start (the car drives towards -x), so
# the road and the land reach behind the car as well as ahead of it from the first frame.
START = (16.0, 0.0, 0.0)


def r3(v):
    return round(v, 3)


# --- road shapes --------------------------------------------------------------------------------

def control_points(heights, width=ROAD_W):
    """A smooth chain through anchors spaced evenly across the piece; level at both ends so pieces
    join without a step or a kink."""
    n = len(heights) - 1
    step = width / n
    xs = [-width / 2 + i * step for i in range(n + 1)]
    slopes = []
    for i in range(n + 1):
        if i == 0 or i == n:
            slopes.append(0.0)
        else:
            slopes.append((heights[i + 1] - heights[i - 1]) / (2 * step))
    pts = []
    for i in range(n + 1):
        if i > 0:
            pts.append([xs[i] - step / 3, heights[i] - slopes[i] * step / 3, 0])
        pts.append([xs[i], heights[i], 0])
        if i < n:
            pts.append([xs[i] + step / 3, heights[i] + slopes[i] * step / 3, 0])
    return [[r3(p[0]), r3(p[1]), 0] for p in pts]


def bezier(pts, t):
    curves = (len(pts) - 1) // 3
    t = min(max(t, 0.0), 1.0) * curves
    i = min(int(t), curves - 1)
    t -= i
    p0, p1, p2, p3 = pts[3 * i], pts[3 * i + 1], pts[3 * i + 2], pts[3 * i + 3]
    u = 1 - t
    return [u ** 3 * p0[k] + 3 * u * u * t * p1[k] + 3 * u * t * t * p2[k] + t ** 3 * p3[k] for k in (0, 1)]


def height_at(pts, x):
    lo, hi = 0.0, 1.0
    for _ in range(40):
        mid = (lo + hi) / 2
        if bezier(pts, mid)[0] < x:
            lo = mid
        else:
            hi = mid
    return bezier(pts, (lo + hi) / 2)[1]


def slope_at(pts, x):
    return (height_at(pts, x + 0.05) - height_at(pts, x - 0.05)) / 0.1


def check_shape(name, pts):
    worst = 0.0
    for i in range(400):
        a, b = bezier(pts, i / 400), bezier(pts, (i + 1) / 400)
        if b[0] - a[0] <= 0:
            raise SystemExit("make_scenery: %s turns back on itself" % name)
        worst = max(worst, abs(math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))))
    if worst > MAX_SLOPE_DEG:
        raise SystemExit("make_scenery: %s is %.1f degrees steep; at most %.0f" % (name, worst, MAX_SLOPE_DEG))
    if abs(pts[0][1]) > 1e-6 or abs(pts[-1][1]) > 1e-6:
        raise SystemExit("make_scenery: %s does not end at height 0" % name)


# --- objects --------------------------------------------------------------------------------------

def obj(name, position=None, components=(), children=(), active=True, rotation=None, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    t = {}
    if position is not None:
        t["position"] = [r3(v) for v in position]
    if rotation:
        t["rotation"] = r3(rotation)
    if scale is not None:
        t["scale"] = scale
    if t:
        o["transform"] = t
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def sprite(name, art_path, position, order, layer, extra=(), children=(), rotation=None, active=True):
    comp = {"type": "SpriteRenderer", "fields": {"sprite": art_path, "sortingLayer": layer, "sortingOrder": order}}
    return obj(name, position, [comp] + list(extra), children, active, rotation)


def tweens(*setups):
    return {"type": "TweenAnimation", "fields": {"animations": list(setups)}}


def tween(id_, kind, axis, end, duration, ease="InOutSine", loops=-1, loop_type="Yoyo", relative=True, delay=0.0):
    return {"id": id_, "kind": kind, "axis": axis, "endValue": end, "duration": duration, "delay": delay, "ease": ease,
            "loops": loops, "loopType": loop_type, "relative": relative}


class Files:
    """The SVG files of one scenery, by name, and their paths as the templates name them."""

    def __init__(self, folder):
        self.folder = folder
        self.svgs = {}

    def add(self, name, text):
        self.svgs[name] = text
        return "art/scenery/%s/%s" % (self.folder, name)


# --- the layers -------------------------------------------------------------------------------------

def sky_plane(theme, files, root):
    s = theme["sky"]
    w, h = SKY_W * PPU, SKY_H * PPU
    body = ['<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">%s'
            '</linearGradient></defs>' % (h, "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in s["stops"])),
            '<rect x="0" y="0" width="%d" height="%d" fill="url(#sky)"/>' % (w, h)]
    back = files.add("sky.svg", art.svg(w, h, body, s["comment"]))
    children = [sprite("Back", back, [0, SKY_Y, 0], -100, "Background")]
    if s.get("sun"):
        x, y, r, fill = s["sun"]
        children.append(sprite("Sun", files.add("sun.svg", art.sun(r, fill, C("accent.cream"))), [x, y, 0], -99, "Background"))
    if s.get("moon"):
        x, y, r = s["moon"]
        children.append(sprite("Moon", files.add("moon.svg", art.moon(r)), [x, y, 0], -99, "Background",
                               [tweens(tween("glow", "Scale", "All", [0.04, 0.04, 0], 3.0))]))
    if s.get("stars"):
        star = files.add("star.svg", art.star(30, C("accent.yellow")))
        small = files.add("star_small.svg", art.star(18, C("accent.cream")))
        for i, (x, y) in enumerate(s["stars"]):
            children.append(sprite("Star%d" % (i + 1), star if i % 3 == 0 else small, [x, y, 0], -98, "Background",
                                   [tweens(tween("twinkle", "Fade", "All", [0.25, 0, 0], 1.2 + (i % 5) * 0.45, relative=False,
                                                 delay=(i % 4) * 0.3))]))
    cloud = files.add("cloud.svg", art.cloud(320, 160, s["cloud"], s["cloudShade"]))
    cloud_small = files.add("cloud_small.svg", art.cloud(210, 105, s["cloud"], s["cloudShade"]))
    for i, (x, y, big) in enumerate(s["clouds"]):
        children.append(sprite("Cloud%d" % (i + 1), cloud if big else cloud_small, [x, y, 0], -97, "Background",
                               [tweens(tween("drift", "LocalMove", "X", [3.5 + i % 3, 0, 0], 16 + 5 * (i % 3)))]))
    if s.get("birds"):
        flock = files.add("birds.svg", art.birds(s.get("birdColour", INK)))
        for i, (y, duration, delay) in enumerate(s["birds"]):
            children.append(sprite("Birds%d" % (i + 1), flock, [26, y, 0], -96, "Background",
                                   [tweens(tween("fly", "LocalMove", "X", [-52, 0, 0], duration, "Linear", -1, "Restart",
                                                 delay=delay),
                                           tween("flap", "LocalMove", "Y", [0, 0.35, 0], 0.9, "InOutSine"))]))
    return obj("Sky", [0, 0, 0], [{"type": "ParallaxScrollingPlane", "fields": {"followFactor": 1.0}}], children)


def art_y(top, world_y):
    return (top - world_y) * PPU


def spawner(name, pieces, amount, shift, position=(0, 0, 0)):
    """A spawner of its own template pieces, which wait switched off under it; the connector enables it."""
    templates = obj("Templates", children=pieces)
    paths = ["%s/Templates/%s" % (name, p["name"]) for p in pieces]
    comp = {"type": "SceneryElementSpawner", "enabled": False, "fields": {
        "amountElements": amount, "shiftDistance": shift, "direction": DIRECTION, "deactivatePrefabsOnAwake": True,
        "prefabs": paths}}
    return obj(name.split("/")[-1], list(position), [comp], [templates])


def piece_sprite(name, files, art_name, text, width, top, bottom, order, layer, extra_children=()):
    """A template piece of `width` whose art spans top..bottom in world y."""
    path = files.add(art_name, text)
    centre_y = (top + bottom) / 2
    return obj(name, [0, 0, 0], [{"type": "SceneryElement", "fields": {"width": width}}],
               [sprite("Art", path, [0, centre_y, 0], order, layer)] + list(extra_children), active=False)


def far_plane(theme, files, root):
    w, h = FAR_W * PPU, (FAR_TOP - FAR_BOTTOM) * PPU
    pieces = []
    for i, draw in enumerate(theme["far"]):
        body, movers = draw(w, h, lambda wy: art_y(FAR_TOP, wy))
        name = "Far%s" % "ABC"[i]
        children = [m for m in movers]
        pieces.append(piece_sprite(name, files, "far_%s.svg" % "abc"[i], art.svg(w, h, body, theme["farComment"]),
                                   FAR_W, FAR_TOP, FAR_BOTTOM, -80, "Background", children))
    sp = spawner("%s/Far/Spawner" % root, pieces, 3, 45.0, START)
    return obj("Far", [0, 0, 0], [{"type": "ParallaxScrollingPlane", "fields": {"followFactor": 0.85}}], [sp]), sp


def mid_plane(theme, files, root):
    w, h = MID_W * PPU, (MID_TOP - MID_BOTTOM) * PPU
    pieces = []
    for i, draw in enumerate(theme["mid"]):
        body, movers = draw(w, h, lambda wy: art_y(MID_TOP, wy))
        name = "Middle%s" % "ABC"[i]
        pieces.append(piece_sprite(name, files, "middle_%s.svg" % "abc"[i], art.svg(w, h, body, theme["midComment"]),
                                   MID_W, MID_TOP, MID_BOTTOM, -60, "Background", movers))
    sp = spawner("%s/Middle/Spawner" % root, pieces, 3, 42.0, START)
    return obj("Middle", [0, 0, 0], [{"type": "ParallaxScrollingPlane", "fields": {"followFactor": 0.55}}], [sp]), sp


def generator(spline_path, colour, depth, order, subs=(), collider=False, element=False, offset_y=0.0):
    comps = []
    if element:
        comps.append({"type": "SceneryElement", "fields": {"width": ROAD_W}})
    comps.append({"type": "SplineToMeshGenerator", "fields": {
        "samples": SAMPLES, "yBase": depth, "yBaseIsOffset": True, "color": colour, "spline": spline_path,
        "subMeshes": list(subs)}})
    comps.append({"type": "MeshRenderer", "fields": {"sortingLayer": "Default", "sortingOrder": order}})
    if collider:
        comps.append({"type": "EdgeCollider2D", "fields": {"friction": 0.9}})
    return comps


def road_piece(name, base_path, theme, files, pts, extras, active=False):
    """A road piece: the road band (with the edge collider the wheels roll on), the ink line above
    it and below it, and the earth under it, each a mesh of its own spline."""
    g = theme["ground"]
    me = "%s/%s" % (base_path, name)
    layers = [("Outline", OUTLINE, INK, 0.0, -14), ("Edge", -ROAD_BAND, INK, 0.0, -12),
              ("Earth", -ROAD_BAND - OUTLINE, g["earth"], 0.0, -11),
              ("Deep", -ROAD_BAND - DEEP, shade(g["earth"], 0.1), 0.0, -10)]
    subs = []
    children = [obj("Spline", [0, 0, 0], [{"type": "BezierSpline", "fields": {"controlPoints": pts}}])]
    for (lname, dy, colour, _, order) in layers:
        spline = "%s/%s/Spline" % (me, lname)
        depth = EARTH_DEPTH if lname in ("Earth", "Deep") else 1.5
        children.append(obj(lname, [0, 0, 0], generator(spline, colour, depth, order),
                            [obj("Spline", [0, dy, 0], [{"type": "BezierSpline", "fields": {"controlPoints": pts}}])]))
        subs.append({"path": "%s/%s" % (me, lname), "type": "SplineToMeshGenerator"})
    comps = generator("%s/Spline" % me, g["road"], 1.5, -13, subs, collider=True, element=True)
    return obj(name, [0, 0, 0], comps, children + extras, active=active)


def road_marks(theme, files, pts, prefix):
    g = theme["ground"]
    out = []
    if g.get("dash"):
        mark = files.add("dash.svg", art.dash(70, 12, g["dash"]))
        for i, x in enumerate([-9 + 2 * k for k in range(10)]):
            y = height_at(pts, x) - ROAD_BAND * 0.5
            ang = math.degrees(math.atan(slope_at(pts, x)))
            out.append(sprite("%sMark%d" % (prefix, i + 1), mark, [x, y, 0], -9, "Default", rotation=ang))
    if g.get("pebbles"):
        mark = files.add("pebble.svg", art.pebble(18, 12, g["pebbles"]))
        for i, x in enumerate([-8.6 + 1.9 * k + (k % 3) * 0.3 for k in range(10)]):
            y = height_at(pts, x) - ROAD_BAND * (0.3 + 0.35 * (k_frac(i)))
            out.append(sprite("%sPebble%d" % (prefix, i + 1), mark, [x, y, 0], -9, "Default"))
    return out


def k_frac(i):
    return ((i * 7) % 5) / 5.0


def standing(name, files, art_name, text, x, pts, height, order=-17, extra=(), lift=0.0):
    """Something that stands behind the road on its top line (its foot hidden by the road band)."""
    path = files.add(art_name, text)
    ground = height_at(pts, x) - 0.2 + lift
    return sprite(name, path, [x, ground + height / 2, 0], order, "Default", extra)


def nitro(files, x, pts, index):
    path = files.add("nitro.svg", art.nitro(110, 110))
    y = height_at(pts, x) + 1.3
    return obj("Nitro%d" % index, [x, y, 0], [
        {"type": "Nitro"},
        {"type": "BoxCollider2D", "fields": {"size": [1.0, 1.0], "isTrigger": True, "density": 0.0}}],
        [sprite("Badge", path, [0, 0, 0], -5, "Default",
                [tweens(tween("bob", "LocalMove", "Y", [0, 0.25, 0], 0.8), tween("pulse", "Scale", "All", [0.08, 0.08, 0], 0.6))])])


def puddle(files, x, pts, index):
    path = files.add("puddle.svg", art.puddle(180, 40))
    y = height_at(pts, x) + 0.04
    return obj("Puddle%d" % index, [x, y, 0], [
        {"type": "MissionPuddleController", "fields": {
            "pool": {"path": "Splashes", "type": "TemplateInstancePool"}, "sound": "TruckPuddleWet"}},
        {"type": "BoxCollider2D", "fields": {"size": [1.6, 0.5], "isTrigger": True, "density": 0.0}}],
        [sprite("Water", path, [0, 0, 0], -7, "Default"),
         obj("Splashes", components=[{"type": "TemplateInstancePool", "fields": {
             "template": "Prefabs/Scenery/Splash", "shouldUpdateName": False}}])])


def ground_spawner(theme, files, root):
    base = "%s/Ground/Templates" % root
    pieces = []
    for i, heights in enumerate(theme["roads"]):
        pts = control_points(heights)
        name = "Road%s" % "ABCD"[i]
        check_shape("%s %s" % (theme["id"], name), pts)
        extras = road_marks(theme, files, pts, "")
        extras += theme["verge"](files, pts, i)
        if i % 2 == 0:
            extras.append(nitro(files, -3.0 + i, pts, 1))
        if i in (1, 2):
            fixed = None
            for x in (4.0, 5.0, 3.0, 6.0, -6.0):
                if abs(math.degrees(math.atan(slope_at(pts, x)))) < 6:
                    fixed = x
                    break
            extras.append(puddle(files, fixed if fixed is not None else 4.0, pts, 1))
        # Puddles and pick-ups are addressed inside each piece: a copy's pool is its own.
        for e in extras:
            fix_paths(e, "Splashes", "%s/%s/%s/Splashes" % (base, name, e["name"]))
        pieces.append(road_piece(name, base, theme, files, pts, extras))
    sp = spawner("%s/Ground" % root, pieces, 5, 40.0, START)
    return sp


def fix_paths(o, short, full):
    for c in o.get("components", []):
        pool = c.get("fields", {}).get("pool")
        if isinstance(pool, dict) and pool.get("path") == short:
            pool["path"] = full


def foreground_spawner(theme, files, root):
    w, h = FG_W * PPU, (FG_TOP - FG_BOTTOM) * PPU
    pieces = []
    for i, draw in enumerate(theme["fg"]):
        body, movers = draw(w, h, lambda wy: art_y(FG_TOP, wy))
        pieces.append(piece_sprite("Front%s" % "ABC"[i], files, "front_%s.svg" % "abc"[i],
                                   art.svg(w, h, body, theme["fgComment"]), FG_W, FG_TOP, FG_BOTTOM, 0, "Foreground", movers))
    return spawner("%s/Foreground" % root, pieces, 4, 36.0, START)


def mission_track(theme, files, root):
    pts = control_points([0, 0, 0, 0, 0])
    extras = road_marks(theme, files, pts, "")
    return road_piece("MissionTrack", root, theme, files, pts, extras)


def scenery(theme):
    root = theme["id"]
    files = Files(theme["id"].lower())
    themes.Extra.files = files
    sky = sky_plane(theme, files, root)
    far, far_sp = far_plane(theme, files, root)
    mid, mid_sp = mid_plane(theme, files, root)
    ground = ground_spawner(theme, files, root)
    front = foreground_spawner(theme, files, root)
    track = mission_track(theme, files, root)
    sp = lambda p: {"path": p, "type": "SceneryElementSpawner"}  # noqa: E731
    data = {"type": "SceneryData", "fields": {
        "planes": [{"path": "%s/%s" % (root, n), "type": "ParallaxScrollingPlane"} for n in ("Sky", "Far", "Middle")],
        "spawners": [sp("%s/Far/Spawner" % root), sp("%s/Middle/Spawner" % root), sp("%s/Ground" % root),
                     sp("%s/Foreground" % root)],
        "movers": [],
        "groundSpawner": sp("%s/Ground" % root),
        "foregroundSpawner": sp("%s/Foreground" % root),
        "missionTrack": {"path": "%s/MissionTrack" % root, "type": "SceneryElement"}}}
    template = obj(root, [0, 0, 0], [data], [sky, far, mid, ground, front, track])
    text = ("// %s\n// The %s scenery of the patrol: %s\n// The patrol's scenery connector builds the ground meshes, "
            "enables the spawners and hands the planes to the parallax root.\n" % (HEADER, root, theme["about"]))
    return text + json.dumps({"objects": [template]}, indent=1, ensure_ascii=False) + "\n", files


def splash_template():
    path = "art/scenery/splash.svg"
    root = obj("Splash", [0, 0, 0], [], [sprite("Water", path, [0, 0.75, 0], -4, "Default",
                                                [tweens(tween("pop", "Scale", "All", [0.25, 0.25, 0], 0.25, "OutBack", 2, "Yoyo"))])],
               active=False)
    text = "// %s\n// The splash a puddle shows for a moment when a wheel rolls through it (pooled by the puddle).\n" % HEADER
    return text + json.dumps({"objects": [root]}, indent=1) + "\n", art.splash()


def outputs():
    out = {}
    for theme in themes.THEMES:
        text, files = scenery(theme)
        out[os.path.join("assets", "Prefabs", "Scenery", theme["id"] + ".json")] = text
        for name, svg_text in files.svgs.items():
            out[os.path.join("assets", "art", "scenery", files.folder, name)] = svg_text
    text, svg_text = splash_template()
    out[os.path.join("assets", "Prefabs", "Scenery", "Splash.json")] = text
    out[os.path.join("assets", "art", "scenery", "splash.svg")] = svg_text
    return out


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    written = outputs()
    for rel, text in sorted(written.items()):
        path = os.path.join(ROOT, rel)
        if check:
            try:
                with open(path, encoding="utf-8") as fh:
                    if fh.read() != text:
                        stale.append(rel)
            except OSError:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text)
    # Files the generator no longer writes would linger as stale art.
    for folder in (os.path.join("assets", "art", "scenery"), os.path.join("assets", "Prefabs", "Scenery")):
        for dirpath, _, names in os.walk(os.path.join(ROOT, folder)):
            for n in names:
                rel = os.path.relpath(os.path.join(dirpath, n), ROOT)
                if rel not in written:
                    if check:
                        stale.append(rel + " (not written by the generator)")
                    else:
                        os.remove(os.path.join(ROOT, rel))
    if stale:
        print("make_scenery: out of date, run tools/scenery/make_scenery.py: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

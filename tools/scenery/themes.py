"""The seven sceneries, each its own place: sky, far layer, middle row, road, verge and foreground.

A draw function of a layer gets the art's width and height and `Y(world_y)`, the art y of a world
height; it returns the SVG shapes and the child objects that move (in the piece's own coordinates,
world units from its centre).
"""

import math
import random

import art
from art import C, INK, light, mix, shade

PPU = art.PPU
GREEN = C("accent.green")
HILL = C("prop.hill")
LEAF = C("crook.green")
DARK_LEAF = C("prop.greenPocket")
SAND = C("wall.sand")
WHITE = C("neutral.white")
SKY = C("wall.sky")
SKY_HIGH = C("uniform.sky")
NAVY = C("uniform.navy")
NIGHT = C("uniform.dark")
ASPHALT = C("neutral.dark")
GREY = C("neutral.grey")


def sprite_child(name, path, x, y, order, layer="Background", comps=()):
    c = [{"type": "SpriteRenderer", "fields": {"sprite": path, "sortingLayer": layer, "sortingOrder": order}}]
    return {"name": name, "transform": {"position": [round(x, 3), round(y, 3), 0]}, "components": c + list(comps)}


def tw(id_, kind, axis, end, duration, ease="InOutSine", loops=-1, loop_type="Yoyo", relative=True):
    return {"id": id_, "kind": kind, "axis": axis, "endValue": end, "duration": duration, "ease": ease, "loops": loops,
            "loopType": loop_type, "relative": relative}


def anim(*setups):
    return {"type": "TweenAnimation", "fields": {"animations": list(setups)}}


def ground_fill(w, h, top, fill, edge=True):
    return art.band(w, top, h, fill, edge)


# Art that several layers share is kept once per scenery by make_scenery's Files; the movers below
# refer to paths the draw functions register through this small registry.
class Extra:
    files = None


def add_art(name, text):
    return Extra.files.add(name, text)


def wy(Y, art_y):
    """The world height (in the piece's own coordinates) of an art y; Y is linear."""
    return (Y(0) - art_y) / PPU


# --- countryside -------------------------------------------------------------------------------

def country_far(seed):
    def draw(w, h, Y):
        body = art.ridge(w, Y(1.6), 260, 3, mix(HILL, SKY, 0.45), seed, h)
        body += art.ridge(w, Y(0.6), 170, 4, HILL, seed + 1, h)
        # fields in stripes on the near hill
        for i in range(5):
            x = 300 + i * 760 + (seed % 3) * 90
            body.append(art.rect(x, Y(0.9), 420, 60, C("accent.yellow") if i % 2 else mix(HILL, C("prop.hill"), 0.5), 28,
                                 INK, 4))
        return body, []
    return draw


def country_mid(kind):
    def draw(w, h, Y):
        g = Y(0.2)
        body = ground_fill(w, h, g - 20, GREEN)
        movers = []
        if kind == 0:
            body += art.barn(500, g, 520, 480) + art.silo(1080, g, 150, 560)
            body += art.fence(1300, 2300, g + 10, 90, C("neutral.paper"))
            body += art.cow(1600, g + 30, 1.3) + art.cow(2050, g + 40, 1.2, True)
            body += art.round_tree(2600, g, 460, LEAF) + art.haystack(2900, g + 10, 170)
        elif kind == 1:
            body += art.round_tree(300, g, 520, LEAF) + art.round_tree(600, g, 400, DARK_LEAF)
            tower = C("neutral.paper")
            body.append(art.path("M1320 %s L1380 %s H1500 L1560 %s Z" % (g, g - 620, g), tower))
            body.append(art.rect(1410, g - 560, 60, 80, art.GLASS, 10))
            body.append(art.rect(1405, g - 150, 70, 150, C("accent.leather"), 12))
            sails = add_art("windmill.svg", art.windmill(440, 440))
            movers.append(sprite_child("Windmill", sails, (1440 - w / 2) / PPU, wy(Y, g - 600), -59, comps=[anim(tw("turn", "Rotate", "All", [-360, 0, 0], 9.0, "Linear", -1,
                                                           "Restart"))]))
            body += art.cow(2100, g + 30, 1.2) + art.haystack(2500, g + 10, 200) + art.haystack(2740, g + 20, 140)
            body += art.fence(1800, 2950, g + 10, 80, C("accent.leather"))
        else:
            body += art.house(400, g, 420, 300, C("wall.butter"), C("accent.red"), C("accent.leather"))
            body += art.round_tree(1100, g, 500, LEAF) + art.round_tree(1500, g, 380, LEAF)
            body += art.cow(1900, g + 30, 1.2, True)
            for i in range(4):
                body += art.bush(2300 + i * 180, g + 10, 170, DARK_LEAF, [C("accent.pink"), C("accent.yellow")])
        return body, movers
    return draw


def country_verge(files, pts, i):
    import make_scenery as m
    out = []
    if i % 2 == 0:
        out.append(m.standing("Fence", files, "verge_fence.svg",
                              art.svg(600, 110, art.fence(0, 600, 110, 100, C("neutral.paper")), "A white fence."),
                              6.0, pts, 1.1))
    else:
        out.append(m.standing("Mailbox", files, "verge_mailbox.svg", mailbox(), -5.0, pts, 1.4))
    return out


def mailbox():
    body = [art.rect(36, 60, 18, 80, C("accent.leather"), 4), art.rect(10, 10, 70, 56, C("accent.red"), 24),
            art.rect(70, 16, 10, 30, C("accent.yellow"), 3)]
    return art.svg(90, 140, body, "A mailbox by the road.")


def country_front(kind):
    def draw(w, h, Y):
        g = Y(-2.7)
        body = []
        if kind == 0:
            body += art.bush(200, g, 300, DARK_LEAF, [C("accent.red"), WHITE]) + art.flowers(700, g, [C("accent.pink"), C("accent.yellow"), WHITE, C("accent.purple")])
            body += art.fence(1100, 1700, g, 110, C("accent.leather")) + art.bush(1850, g, 240, LEAF)
        else:
            body += art.rock(250, g, 160, GREY) + art.grass(500, g, LEAF) + art.grass(560, g, DARK_LEAF)
            body += art.bush(900, g, 340, LEAF, [C("accent.yellow")]) + art.flowers(1400, g, [C("accent.red"), WHITE, C("accent.pink")])
            body += art.grass(1800, g, LEAF)
        return body, []
    return draw


# --- forest ------------------------------------------------------------------------------------

PINE = C("prop.greenPocket")
PINE_DARK = mix(PINE, NAVY, 0.35)


def forest_far(seed):
    def draw(w, h, Y):
        body = art.ridge(w, Y(2.0), 300, 3, mix(PINE, SKY, 0.55), seed, h, sharp=True)
        rnd = random.Random(seed)
        for i in range(26):
            x = 60 + i * 150 + rnd.uniform(-30, 30)
            body += art.pine(x, Y(0.8), rnd.uniform(280, 420), mix(PINE, SKY, 0.3))
        body += art.band(w, Y(0.6), h, mix(PINE, SKY, 0.3), False)
        return body, []
    return draw


def forest_mid(kind):
    def draw(w, h, Y):
        g = Y(0.2)
        body = ground_fill(w, h, g - 20, mix(GREEN, PINE, 0.5))
        rnd = random.Random(kind + 10)
        xs = [150 + i * 260 + rnd.uniform(-40, 40) for i in range(11)]
        cabin_at = 1300 if kind == 1 else None
        for i, x in enumerate(xs):
            if cabin_at and abs(x - cabin_at) < 380:
                continue
            body += art.pine(x, g + (i % 2) * 10, rnd.uniform(520, 640), PINE if i % 2 else PINE_DARK)
        if cabin_at:
            body += art.house(cabin_at - 220, g, 440, 260, C("accent.leather"), C("hair.dark"), C("hair.brown"))
        if kind == 2:
            for x in (600, 1900, 2500):
                body.append(art.ellipse(x, g + 30, 36, 26, C("accent.red")))
                body.append(art.rect(x - 12, g + 36, 24, 34, WHITE, 8))
        return body, []
    return draw


def forest_verge(files, pts, i):
    import make_scenery as m
    return [m.standing("Sign", files, "verge_sign.svg", deer_sign(), 6.5 if i % 2 else -6.0, pts, 1.8)]


def deer_sign():
    body = [art.rect(44, 80, 12, 100, GREY, 4),
            art.poly([(50, 6), (94, 84), (6, 84)], C("accent.yellow")),
            art.circle(50, 58, 12, INK, None, 0), art.line(50, 46, 42, 30, INK, 6), art.line(50, 46, 58, 30, INK, 6)]
    return art.svg(100, 180, body, "A road sign with a deer.")


def forest_front(kind):
    def draw(w, h, Y):
        g = Y(-2.7)
        body = []
        if kind == 0:
            body += art.bush(250, g, 360, PINE) + art.rock(700, g, 180, GREY)
            body.append(art.rect(1000, g - 70, 420, 70, C("hair.brown"), 35))
            body.append(art.circle(1420, g - 35, 35, C("prop.dough")))
            body += art.bush(1700, g, 280, PINE_DARK)
        else:
            body += art.grass(200, g, PINE) + art.bush(500, g, 300, PINE, [C("accent.red")])
            for x in (1000, 1140):
                body.append(art.ellipse(x, g - 40, 44, 30, C("accent.red")))
                body.append(art.rect(x - 14, g - 34, 28, 34, WHITE, 8))
            body += art.bush(1600, g, 340, PINE_DARK)
        return body, []
    return draw


# --- city --------------------------------------------------------------------------------------

def city_far(seed):
    def draw(w, h, Y):
        body = art.ridge(w, Y(1.0), 180, 3, mix(HILL, SKY, 0.5), seed, h)
        rnd = random.Random(seed)
        x = 40
        while x < w - 200:
            bw = rnd.uniform(180, 300)
            body += art.tower(x, Y(0.6), bw, rnd.uniform(280, 620), mix(C("wall.peach"), SKY, 0.45), mix(art.GLASS, SKY, 0.3))
            x += bw + rnd.uniform(30, 140)
        body += art.band(w, Y(0.6), h, mix(HILL, SKY, 0.35), False)
        return body, []
    return draw


SHOPS = [C("accent.red"), C("accent.teal"), C("accent.orange"), C("accent.pink")]
WALLS = [C("wall.butter"), C("wall.peach"), C("crook.blue"), C("crook.lilac"), C("wall.cream")]
ROOFS = [C("accent.red"), C("uniform.shirt"), C("accent.orange"), C("hair.dark")]


def city_mid(kind):
    def draw(w, h, Y, lit=False):
        g = Y(0.2)
        body = ground_fill(w, h, g - 20, C("neutral.silver") if False else GREY)
        rnd = random.Random(kind + 20)
        x = 80
        i = kind
        while x < w - 380:
            bw = rnd.uniform(340, 460)
            shop = SHOPS[i % 4] if i % 3 != 1 else None
            storeys = 2 if i % 2 == 0 else 1
            bh = 260 + storeys * 130
            body += art.house(x, g, bw, bh, WALLS[i % 5], ROOFS[i % 4], C("accent.leather"), lit, shop, storeys)
            x += bw + 60
            if i % 2 == 1 and x < w - 300:
                body += art.round_tree(x + 80, g, 420, LEAF)
                x += 220
            i += 1
        return body, []
    return draw


def city_verge(files, pts, i):
    import make_scenery as m
    out = [m.standing("Lamp", files, "verge_lamp.svg", art.svg(120, 360, art.lamp(30, 360, 350), "A street lamp."),
                      -6.0, pts, 3.6)]
    if i % 2 == 0:
        out.append(m.standing("Hydrant", files, "verge_hydrant.svg", hydrant(), 4.0, pts, 0.7))
    return out


def hydrant():
    red = C("accent.red")
    body = [art.rect(14, 16, 42, 54, red, 12), art.ellipse(35, 16, 26, 14, red), art.rect(2, 34, 66, 14, shade(red, 0.2), 6)]
    return art.svg(70, 70, body, "A fire hydrant.")


def city_front(kind):
    def draw(w, h, Y):
        g = Y(-2.7)
        body = []
        hedge = DARK_LEAF
        if kind == 0:
            body.append(art.rect(60, g - 150, 700, 150, hedge, 60))
            body += art.flowers(900, g, [C("accent.pink"), C("accent.yellow"), C("accent.red")])
            body += bench(1300, g)
        else:
            body += art.bush(300, g, 300, LEAF, [C("accent.pink")]) + art.rock(800, g, 120, GREY)
            body.append(art.rect(1100, g - 150, 700, 150, hedge, 60))
        return body, []
    return draw


def bench(x, g):
    wood = C("accent.leather")
    return [art.rect(x, g - 90, 300, 24, wood, 8), art.rect(x, g - 140, 300, 24, wood, 8),
            art.rect(x + 20, g - 70, 16, 70, INK, 4), art.rect(x + 264, g - 70, 16, 70, INK, 4)]


# --- florida -------------------------------------------------------------------------------------

SEA = C("accent.teal")


def florida_far(seed):
    def draw(w, h, Y):
        body = [art.rect(-6, Y(2.4), w + 12, h - Y(2.4) + 6, mix(SEA, SKY, 0.25), 0, None)]
        body.append(art.line(-6, Y(2.4), w + 6, Y(2.4), INK, art.STROKE))
        rnd = random.Random(seed)
        for i in range(12):
            x = rnd.uniform(100, w - 100)
            y = rnd.uniform(Y(2.1), Y(0.5))
            body.append(art.path("M%d %d q30 -18 60 0 q30 18 60 0" % (x, y), "none", light(SEA, 0.55), 6))
        ix = 600 + seed * 400
        body.append(art.path("M%d %d Q%d %d %d %d Z" % (ix, Y(2.4), ix + 300, Y(3.4), ix + 700, Y(2.4)), mix(LEAF, SKY, 0.35)))
        boat = add_art("boat.svg", art.boat(200, 170))
        movers = [sprite_child("Boat", boat, (2600 - w / 2) / PPU + seed * 3, 1.3, -79,
                               comps=[{"type": "WaveMover", "fields": {"amplitudeY": 0.18, "duration": 2.4}},
                                      anim(tw("rock", "Rotate", "All", [4, 0, 0], 1.6))])]
        return body, movers
    return draw


def florida_mid(kind):
    def draw(w, h, Y):
        g = Y(0.2)
        body = [art.rect(-6, Y(1.3), w + 12, g - Y(1.3) + 30, mix(SEA, WHITE, 0.25), 0, None)]
        body += ground_fill(w, h, g - 20, C("wall.butter"))
        body.append(art.path("M-6 %d Q%d %d %d %d T%d %d" % (g - 20, w / 4, g - 60, w / 2, g - 20, w + 6, g - 20), "none", WHITE, 12))
        rnd = random.Random(kind + 30)
        for i in range(4):
            x = 200 + i * 760 + rnd.uniform(-60, 60)
            body += art.palm(x, g + 10, rnd.uniform(520, 640), LEAF, 1 if i % 2 else -1)
        if kind == 0:
            body += art.umbrella(700, g + 10, 240, C("accent.red")) + art.umbrella(1700, g + 10, 220, C("accent.teal"))
        elif kind == 1:
            hut = C("accent.pink")
            body += art.house(1150, g, 360, 260, hut, C("accent.teal"), C("accent.leather"), False, C("accent.yellow"))
            body += art.umbrella(2000, g + 10, 230, C("accent.yellow"))
        else:
            body += art.umbrella(1300, g + 10, 240, C("accent.orange"))
            body.append(art.ellipse(2200, g + 10, 120, 30, C("accent.red")))
        return body, []
    return draw


def florida_verge(files, pts, i):
    import make_scenery as m
    return [m.standing("Palm", files, "verge_palm.svg", art.svg(360, 520, art.palm(180, 520, 480, LEAF), "A palm by the road."),
                       5.5 if i % 2 else -6.5, pts, 5.2, order=-18)]


def florida_front(kind):
    def draw(w, h, Y):
        g = Y(-2.7)
        body = []
        star, shell = C("accent.orange"), C("prop.box")
        if kind == 0:
            body += art.bush(300, g, 280, LEAF) + art.grass(700, g, LEAF)
            body.append(art.poly([(1100 + 40 * math.cos(math.radians(-90 + k * 36)) * (1 if k % 2 == 0 else 0.45),
                                   g - 40 + 40 * math.sin(math.radians(-90 + k * 36)) * (1 if k % 2 == 0 else 0.45))
                                  for k in range(10)], star))
            body.append(art.path("M1400 %d Q1440 %d 1480 %d Z" % (g, g - 70, g), shell))
        else:
            body += art.rock(400, g, 180, SAND) + art.bush(1000, g, 320, LEAF, [C("accent.pink")]) + art.grass(1500, g, LEAF)
        return body, []
    return draw


# --- night -------------------------------------------------------------------------------------

NIGHT_HILL = mix(NAVY, C("prop.greenPocket"), 0.35)


def night_far(seed):
    def draw(w, h, Y):
        body = art.ridge(w, Y(1.5), 220, 3, mix(NAVY, NIGHT, 0.3), seed, h)
        rnd = random.Random(seed)
        x = 200
        while x < w - 300:
            bw = rnd.uniform(160, 260)
            body += art.tower(x, Y(0.8), bw, rnd.uniform(200, 460), mix(NAVY, NIGHT, 0.5), NIGHT, lit_seed=seed * 100 + int(x))
            x += bw + rnd.uniform(120, 380)
        body += art.band(w, Y(0.8), h, NIGHT_HILL, False)
        return body, []
    return draw


def night_mid(kind):
    def draw(w, h, Y):
        g = Y(0.2)
        body = ground_fill(w, h, g - 20, NIGHT_HILL)
        rnd = random.Random(kind + 40)
        x = 120
        i = kind
        movers = []
        window = add_art("window.svg", art.window_light(60, 70))
        tree = mix(DARK_LEAF, NAVY, 0.5)
        while x < w - 420:
            bw = rnd.uniform(320, 420)
            storeys = 2 if i % 3 != 1 else 1
            bh = 240 + storeys * 80 + (i % 2) * 40
            body += art.house(x, g, bw, bh, mix(WALLS[i % 5], NAVY, 0.45), mix(ROOFS[i % 4], NAVY, 0.4),
                              mix(C("accent.leather"), NAVY, 0.4), True, None, storeys)
            if i % 2 == 0:
                # one window that is switched on and off now and then
                movers.append(sprite_child("Window%d" % (i + 1), window, (x + bw * 0.22 - w / 2) / PPU,
                                           wy(Y, g - bh + 30 + 35), -59,
                                           comps=[anim(tw("flicker", "Fade", "All", [0.0, 0, 0], 2.5 + i * 0.7, "InOutQuad",
                                                          -1, "Yoyo", False))]))
            x += bw
            gap = rnd.uniform(200, 320)
            if i % 2 == 0:
                body += art.round_tree(x + gap / 2, g, rnd.uniform(300, 380), tree)
            else:
                body += art.lamp(x + gap / 2 - 20, g, 320, True)
            x += gap
            i += 1
        return body, movers
    return draw


def night_verge(files, pts, i):
    import make_scenery as m
    return [m.standing("Lamp", files, "verge_lamp.svg", art.svg(160, 420, art.lamp(40, 420, 360, True), "A lit street lamp."),
                       -5.5 if i % 2 else 6.0, pts, 4.2)]


def night_front(kind):
    def draw(w, h, Y):
        g = Y(-2.7)
        dark = mix(DARK_LEAF, NAVY, 0.45)
        body = art.bush(300, g, 320, dark) + art.grass(800, g, dark)
        if kind == 0:
            body += art.fence(1100, 1800, g, 110, mix(C("neutral.paper"), NAVY, 0.4))
        else:
            body += art.rock(1200, g, 160, mix(GREY, NAVY, 0.4)) + art.bush(1600, g, 260, dark)
        return body, []
    return draw


# --- new york ---------------------------------------------------------------------------------------

def nyc_far(seed):
    def draw(w, h, Y):
        body = []
        rnd = random.Random(seed)
        x = -20
        k = 0
        while x < w:
            bw = rnd.uniform(200, 320)
            bh = rnd.uniform(560, 900)
            body += art.tower(x, Y(0.6), bw, bh, mix(C("crook.blue"), SKY, 0.45), mix(art.GLASS, SKY, 0.2),
                              lit_seed=seed * 50 + k, spire=(k % 4 == 1), top=mix(GREY, SKY, 0.4) if k % 3 == 0 else None)
            x += bw + rnd.uniform(10, 60)
            k += 1
        body += art.band(w, Y(0.6), h, mix(GREY, SKY, 0.4), False)
        return body, []
    return draw


def nyc_mid(kind):
    def draw(w, h, Y):
        g = Y(0.2)
        body = ground_fill(w, h, g - 20, C("neutral.mid"))
        rnd = random.Random(kind + 50)
        movers = []
        window = add_art("window.svg", art.window_light(26, 34))
        x = 30
        i = kind
        brick = [C("accent.bronze"), mix(C("accent.red"), C("hair.brown"), 0.4), C("wall.sand"), C("prop.dough")]
        while x < w - 300:
            bw = rnd.uniform(300, 420)
            bh = rnd.uniform(330, 430)
            body += art.tower(x, g, bw, bh, brick[i % 4], art.GLASS, lit_seed=kind * 31 + i)
            body.append(art.rect(x + 20, g - 130, bw - 40, 120, SHOPS[i % 4], 10))
            body.append(art.rect(x + 40, g - 110, bw - 80, 100, art.GLASS, 8))
            for k in range(2):
                movers.append(sprite_child("Window%d" % (len(movers) + 1), window,
                                           (x + 40 + k * (bw - 110) - w / 2) / PPU + 0.13, wy(Y, g - bh + 30 + 17), -59,
                                           comps=[anim(tw("blink", "Fade", "All", [0.0, 0, 0], 1.5 + (i + k) % 4, "InOutQuad",
                                                          -1, "Yoyo", False))]))
            x += bw + 14
            i += 1
        return body, movers
    return draw


def nyc_verge(files, pts, i):
    import make_scenery as m
    out = [m.standing("Lamp", files, "verge_lamp.svg", art.svg(120, 360, art.lamp(30, 360, 350), "A street lamp."),
                      8.0, pts, 3.6)]
    out.append(m.standing("Taxi", files, "verge_taxi.svg", art.svg(340, 200, art.taxi(170, 196), "A yellow taxi, parked."),
                          -4.0 if i % 2 else 2.0, pts, 2.0, order=-16, lift=0.16))
    if i % 2 == 0:
        out.append(m.standing("Taxi2", files, "verge_taxi.svg", art.svg(340, 200, art.taxi(170, 196), "A yellow taxi, parked."),
                              -7.2, pts, 2.0, order=-16, lift=0.16))
    return out


def nyc_front(kind):
    def draw(w, h, Y):
        g = Y(-2.7)
        body = []
        if kind == 0:
            body += art.bush(200, g, 220, LEAF) + bench(600, g)
            body.append(art.rect(1200, g - 160, 90, 160, C("accent.green"), 14))
            body.append(art.rect(1180, g - 176, 130, 30, shade(C("accent.green"), 0.2), 10))
        else:
            body.append(art.rect(200, g - 150, 24, 150, INK, 6))
            body.append(art.circle(212, g - 150, 36, C("accent.red")))
            body.append(art.rect(186, g - 158, 52, 16, WHITE, 4, None, 0))
            body += art.bush(900, g, 300, LEAF, [C("accent.yellow")]) + art.rock(1500, g, 120, GREY)
        return body, []
    return draw


# --- desert --------------------------------------------------------------------------------------

DUNE = C("wall.sand")
MESA = C("accent.bronze")
CACTUS = C("prop.moneyTie")


def desert_far(seed):
    def draw(w, h, Y):
        body = art.ridge(w, Y(1.0), 140, 3, mix(DUNE, C("accent.orange"), 0.25), seed, h)
        rnd = random.Random(seed)
        for i in range(3):
            x = 200 + i * 1300 + rnd.uniform(0, 300)
            body += art.mesa(x, Y(0.9), rnd.uniform(700, 1000), rnd.uniform(300, 460), mix(MESA, C("accent.red"), 0.2))
        body += art.band(w, Y(0.9), h, mix(DUNE, C("accent.orange"), 0.2), False)
        return body, []
    return draw


def desert_mid(kind):
    def draw(w, h, Y):
        g = Y(0.2)
        body = art.ridge(w, g - 20, 120, 4, DUNE, kind + 60, h)
        rnd = random.Random(kind + 60)
        for i in range(4):
            x = 300 + i * 720 + rnd.uniform(-80, 80)
            body += art.cactus(x, g + 10, rnd.uniform(360, 480), CACTUS)
        if kind == 1:
            body += art.house(1500, g, 420, 240, C("prop.dough"), C("accent.bronze"), C("accent.leather"))
        if kind == 2:
            body += art.rock(1500, g, 220, C("accent.bronze"))
        return body, []
    return draw


def desert_verge(files, pts, i):
    import make_scenery as m
    return [m.standing("Cactus", files, "verge_cactus.svg", art.svg(240, 320, art.cactus(120, 316, 260, CACTUS), "A cactus."),
                       5.0 if i % 2 else -5.5, pts, 3.2)]


def desert_front(kind):
    def draw(w, h, Y):
        g = Y(-2.7)
        body = art.rock(300, g, 200, C("accent.bronze")) + art.cactus(900, g, 240, CACTUS)
        if kind == 1:
            body += art.rock(1500, g, 140, mix(C("accent.bronze"), DUNE, 0.5))
        weed = add_art("tumbleweed.svg", art.tumbleweed(48))
        movers = [sprite_child("Tumbleweed", weed, 3.0 if kind == 0 else -4.0, -2.25, 1, "Foreground",
                               comps=[anim(tw("roll", "Rotate", "All", [360, 0, 0], 1.6, "Linear", -1, "Restart"),
                                           tw("wander", "LocalMove", "X", [-5.0, 0, 0], 6.0, "InOutSine"),
                                           tw("hop", "LocalMove", "Y", [0, 0.35, 0], 0.4, "OutQuad"))])]
        return body, movers
    return draw


def with_files(draws):
    return draws


THEMES = [
    {"id": "Countryside", "about": "green hills and fields, a red barn, a windmill, cows, fences and a dirt road.",
     "sky": {"stops": [(0, SKY_HIGH), (0.55, SKY), (1, SKY)], "comment": "A bright day over the countryside.",
             "sun": (9, 8.2, 110, C("accent.yellow")), "cloud": WHITE, "cloudShade": C("outline.shade"),
             "clouds": [(-12, 9.2, True), (-2, 9.0, False), (7, 8.4, True), (15, 8.6, False)],
             "birds": [(8.8, 30, 0), (10.2, 38, 12)]},
     "far": [country_far(1), country_far(2)], "mid": [country_mid(0), country_mid(1), country_mid(2)],
     "ground": {"road": C("prop.dough"), "earth": GREEN, "pebbles": C("prop.sackTie")},
     "roads": [[0, 0.6, 1.2, 0.6, 0], [0, -0.5, -0.9, -0.4, 0], [0, 0.8, 0.1, -0.6, 0], [0, 0.4, 0.9, 1.3, 0.6, 0]],
     "verge": country_verge, "fg": [country_front(0), country_front(1)],
     "farComment": "Far green hills with yellow fields.", "midComment": "Farms: a barn, a windmill, cows and haystacks.",
     "fgComment": "Bushes, flowers and a fence in front of the road."},
    {"id": "Forest", "about": "tall pines in rows, mountains behind, a log cabin, mushrooms and a forest track.",
     "sky": {"stops": [(0, SKY_HIGH), (0.6, mix(SKY, WHITE, 0.3)), (1, mix(SKY, WHITE, 0.3))],
             "comment": "A cool clear sky over the forest.", "sun": (-8, 8.4, 90, C("accent.yellow")), "cloud": WHITE,
             "cloudShade": C("outline.shade"), "clouds": [(-14, 8.8, False), (-4, 8.8, True), (10, 9.2, True)],
             "birds": [(9.4, 34, 4)]},
     "far": [forest_far(3), forest_far(4)], "mid": [forest_mid(0), forest_mid(1), forest_mid(2)],
     "ground": {"road": C("prop.rod"), "earth": mix(GREEN, PINE, 0.55), "pebbles": C("prop.dough")},
     "roads": [[0, 0.7, 1.1, 0.5, 0], [0, -0.6, 0.2, 0.7, 0], [0, 0.3, -0.6, -0.2, 0]],
     "verge": forest_verge, "fg": [forest_front(0), forest_front(1)],
     "farComment": "Mountains and a far row of pines.", "midComment": "Tall pines, a log cabin and mushrooms.",
     "fgComment": "Ferns, a log and mushrooms in front of the road."},
    {"id": "City", "about": "colourful houses and shops with awnings, trees, street lamps and an asphalt road.",
     "sky": {"stops": [(0, SKY_HIGH), (0.6, SKY), (1, mix(SKY, C("accent.cream"), 0.5))],
             "comment": "A sunny sky over the town.", "sun": (11, 8.4, 100, C("accent.yellow")), "cloud": WHITE,
             "cloudShade": C("outline.shade"), "clouds": [(-10, 8.4, True), (2, 9.0, False), (12, 8.6, True)],
             "birds": [(9.0, 28, 6)]},
     "far": [city_far(5), city_far(6)], "mid": [city_mid(0), city_mid(1), city_mid(2)],
     "ground": {"road": ASPHALT, "earth": C("neutral.grey"), "dash": WHITE},
     "roads": [[0, 0.3, 0.5, 0.3, 0], [0, -0.3, -0.5, -0.2, 0], [0, 0.2, 0, -0.2, 0]],
     "verge": city_verge, "fg": [city_front(0), city_front(1)],
     "farComment": "A far town on a hill.", "midComment": "Houses and shops with striped awnings.",
     "fgComment": "Hedges, flower beds and a bench in front of the road."},
    {"id": "Florida", "about": "a sunny beach with palms, umbrellas and a beach hut, the sea with a boat that bobs.",
     "sky": {"stops": [(0, C("accent.blueLight")), (0.5, SKY_HIGH), (1, mix(SKY, C("accent.cream"), 0.6))],
             "comment": "A hot blue sky over the sea.", "sun": (6, 8.0, 130, C("accent.gold")), "cloud": WHITE,
             "cloudShade": C("outline.shade"), "clouds": [(-13, 8.0, False), (-3, 8.8, True)],
             "birds": [(8.2, 26, 2), (9.6, 32, 15)], "birdColour": INK},
     "far": [florida_far(0), florida_far(1)], "mid": [florida_mid(0), florida_mid(1), florida_mid(2)],
     "ground": {"road": ASPHALT, "earth": C("wall.butter"), "dash": C("accent.yellow")},
     "roads": [[0, 0.4, 0.8, 0.4, 0], [0, -0.4, -0.7, -0.3, 0], [0, 0.5, 0, -0.5, 0]],
     "verge": florida_verge, "fg": [florida_front(0), florida_front(1)],
     "farComment": "The sea with a far island and a little boat.", "midComment": "The beach: palms, umbrellas, a hut.",
     "fgComment": "Sand, a starfish and a shell in front of the road."},
    {"id": "Night", "about": "a dark blue sky with the moon and twinkling stars, houses with lit windows and lamps.",
     "sky": {"stops": [(0, NIGHT), (0.6, NAVY), (1, mix(NAVY, C("accent.purple"), 0.35))],
             "comment": "A starry night sky.", "moon": (-7, 8.2, 100), "cloud": mix(NAVY, WHITE, 0.3),
             "cloudShade": NAVY, "clouds": [(2, 9.0, True), (14, 9.2, False)],
             "stars": [(-20, 9.4), (-16, 8.1), (-12.5, 9.6), (-3, 9.8), (0, 8.4), (3.5, 9.5), (7, 9.9), (10.5, 8.6),
                       (14, 9.7), (18.5, 8.2), (-18, 6.6), (-10, 7.0), (-4.5, 7.3), (2, 6.9), (5.5, 7.6), (12, 7.1),
                       (16, 6.5), (20, 7.2), (-14.5, 5.9), (8.5, 6.0)]},
     "far": [night_far(7), night_far(8)], "mid": [night_mid(0), night_mid(1), night_mid(2)],
     "ground": {"road": mix(ASPHALT, NAVY, 0.3), "earth": NIGHT_HILL, "dash": C("accent.cream")},
     "roads": [[0, 0.5, 0.8, 0.4, 0], [0, -0.4, -0.7, -0.3, 0], [0, 0.3, 0, -0.3, 0]],
     "verge": night_verge, "fg": [night_front(0), night_front(1)],
     "farComment": "A sleeping town on dark hills, a few windows lit.", "midComment": "Houses with lit windows and lamps.",
     "fgComment": "Dark bushes and a fence in front of the road."},
    {"id": "NYC", "about": "skyscrapers with lit windows, brick buildings with shops, yellow taxis parked by the road.",
     "sky": {"stops": [(0, SKY_HIGH), (0.7, mix(SKY, C("accent.cream"), 0.3)), (1, C("accent.cream"))],
             "comment": "A hazy bright sky over the big city.", "sun": (-10, 8.6, 90, C("accent.yellow")), "cloud": WHITE,
             "cloudShade": C("outline.shade"), "clouds": [(-4, 9.2, True), (9, 10.0, False)], "birds": [(10.8, 30, 8)]},
     "far": [nyc_far(9), nyc_far(10)], "mid": [nyc_mid(0), nyc_mid(1), nyc_mid(2)],
     "ground": {"road": ASPHALT, "earth": C("neutral.mid"), "dash": C("accent.yellow")},
     "roads": [[0, 0.2, 0.3, 0.2, 0], [0, -0.2, -0.3, -0.2, 0], [0, 0, 0, 0, 0]],
     "verge": nyc_verge, "fg": [nyc_front(0), nyc_front(1)],
     "farComment": "Skyscrapers with spires.", "midComment": "Brick buildings with shops and lit windows.",
     "fgComment": "A bench, a mailbox and a bus stop in front of the road."},
    {"id": "Desert", "about": "golden sand dunes, red mesas, cacti, an adobe house and tumbleweed rolling about.",
     "sky": {"stops": [(0, C("accent.blueLight")), (0.55, mix(SKY, C("accent.cream"), 0.4)), (1, C("accent.cream"))],
             "comment": "A hot pale sky over the desert.", "sun": (8, 8.3, 120, C("accent.amber")),
             "cloud": C("accent.cream"), "cloudShade": C("crook.orange"), "clouds": [(-9, 9.0, True)],
             "birds": [(10, 40, 3)]},
     "far": [desert_far(11), desert_far(12)], "mid": [desert_mid(0), desert_mid(1), desert_mid(2)],
     "ground": {"road": C("prop.dough"), "earth": mix(DUNE, C("accent.orange"), 0.15), "pebbles": C("accent.bronze")},
     "roads": [[0, 0.8, 1.3, 0.7, 0], [0, -0.6, -1.0, -0.5, 0], [0, 0.9, 0.2, -0.7, 0]],
     "verge": desert_verge, "fg": [desert_front(0), desert_front(1)],
     "farComment": "Red mesas over far dunes.", "midComment": "Sand dunes and cacti, an adobe house.",
     "fgComment": "Rocks and cacti in front of the road, and tumbleweed."},
]

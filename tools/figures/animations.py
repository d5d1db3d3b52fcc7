"""The figures' animations, written as poses over time.

Angles are degrees added to the set-up pose; the figures look to the left, limbs hang down, so a
negative angle swings a limb forward (to the left) and a positive one back. Every looping
animation ends on the pose it starts with.
"""

import motion

EASE = "InOutSine"


class A:
    """Builds one animation: bone timelines, slot attachment keys and events."""

    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def rot(self, bone, *keys):
        self.bones.setdefault(bone, {})["rotate"] = [self._key(k, ("angle",)) for k in keys]
        return self

    def move(self, bone, *keys):
        self.bones.setdefault(bone, {})["translate"] = [self._key(k, ("x", "y")) for k in keys]
        return self

    def scale(self, bone, *keys):
        self.bones.setdefault(bone, {})["scale"] = [self._key(k, ("x", "y")) for k in keys]
        return self

    def show(self, slot, *keys):
        self.slots.setdefault(slot, {})["attachment"] = [{"time": r(t), "name": n} for t, n in keys]
        return self

    def cycle(self, bone, amp, offset=0.0, phase=0.0, n=4, speed=1):
        """A smooth back-and-forth over the whole animation, `speed` times."""
        keys = []
        for i in range(n * speed + 1):
            t = self.duration * i / (n * speed)
            import math
            v = offset + amp * math.sin(2 * math.pi * (i / n + phase))
            keys.append((t, v))
        return self.rot(bone, *keys)

    def bob(self, bone, amp, times=2, y0=0.0):
        keys = []
        for i in range(times * 2 + 1):
            keys.append((self.duration * i / (times * 2), 0, y0 + (amp if i % 2 else 0)))
        return self.move(bone, *keys)

    @staticmethod
    def _key(k, fields):
        out = {"time": r(k[0])}
        for name, v in zip(fields, k[1:]):
            if v is not None:
                out[name] = r(v)
        curve = k[len(fields) + 1] if len(k) > len(fields) + 1 else EASE
        if curve != "linear":
            out["curve"] = curve
        return out

    def json(self):
        out = {"duration": r(self.duration)}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        return out


def r(v):
    return round(float(v), 3)


def blink_keys(a, times):
    keys = []
    for t in times:
        keys += [(t, "eyes-closed"), (t + 0.12, "eyes-open")]
    return a.show("eyes", (0, "eyes-open"), *keys)


def breathe(a, amount=0.025, times=1):
    return a.scale("torso", *[(a.duration * i / (times * 2), 1, 1 + (amount if i % 2 else 0)) for i in range(times * 2 + 1)])


def walk(d=0.8, big=1.0):
    a = A(d)
    h = d / 2
    a.rot("thighF", (0, -24 * big), (h, 24 * big), (d, -24 * big))
    a.rot("thighB", (0, 24 * big), (h, -24 * big), (d, 24 * big))
    a.rot("shinF", (0, 4), (h * 0.5, 2), (h, 18), (h * 1.5, 28), (d, 4))
    a.rot("shinB", (0, 18), (h * 0.5, 28), (h, 4), (h * 1.5, 2), (d, 18))
    a.rot("armF", (0, 22), (h, -22), (d, 22))
    a.rot("armB", (0, -22), (h, 22), (d, -22))
    a.rot("foreF", (0, -10), (h, -25), (d, -10))
    a.rot("foreB", (0, -25), (h, -10), (d, -25))
    a.bob("hip", 0.05, 2)
    a.rot("torso", (0, 3), (h * 0.5, 1), (h, 3), (h * 1.5, 1), (d, 3))
    a.rot("head", (0, -2), (h, 2), (d, -2))
    return a


def run(d=0.5, lean=12):
    a = A(d)
    h = d / 2
    a.rot("thighF", (0, -48), (h, 40), (d, -48))
    a.rot("thighB", (0, 40), (h, -48), (d, 40))
    a.rot("shinF", (0, 20), (h * 0.5, 10), (h, 70), (h * 1.5, 85), (d, 20))
    a.rot("shinB", (0, 70), (h * 0.5, 85), (h, 20), (h * 1.5, 10), (d, 70))
    a.rot("armF", (0, 45), (h, -50), (d, 45))
    a.rot("armB", (0, -50), (h, 45), (d, -50))
    a.rot("foreF", (0, -70), (h, -90), (d, -70))
    a.rot("foreB", (0, -90), (h, -70), (d, -90))
    a.bob("hip", 0.1, 2, y0=-0.05)
    a.rot("torso", (0, lean), (h * 0.5, lean - 4), (h, lean), (h * 1.5, lean - 4), (d, lean))
    a.rot("head", (0, -lean * 0.6), (d, -lean * 0.6))
    return a


def shock_face(a, t0=0.0):
    return a.show("eyes", (t0, "eyes-wide")).show("mouth", (t0, "mouth-o"))


def _cop_raw():
    A_ = {}
    # The home officer's and the station's idles: a breath, a settle of the weight, a blink (a
    # double one now and then), the head tilting towards whoever watches.
    a = breathe(A(3.0), 0.02)
    a.rot("head", (0, 0), (0.7, -4), (1.05, 1.5, "OutBack"), (1.9, 0), (3.0, 0))
    a.rot("torso", (0, 0), (1.5, 1.2), (3.0, 0))
    blink_keys(a, [0.8, 2.1, 2.36])
    A_["blink"] = a
    a = breathe(A(2.4), 0.02)
    a.move("hip", (0, 0, 0), (0.6, 0.015, -0.012), (1.5, -0.01, 0), (2.4, 0, 0))
    a.rot("torso", (0, 0), (0.6, -1.5), (1.5, 1.5), (2.4, 0))
    a.rot("head", (0, 0), (0.6, 3), (1.5, -3), (2.4, 0))
    blink_keys(a, [1.2])
    A_["stand"] = a
    a = breathe(A(3.0), 0.015)
    a.rot("head", (0, 0), (1.5, 2.5), (3.0, 0))
    blink_keys(a, [0.9, 1.8])
    A_["stand-blink"] = a
    A_["walk"] = walk()
    # a little squash on every footfall
    motion.squash(A_["walk"], (0, 1.025, 0.975), (0.2, 0.99, 1.015), (0.4, 1.025, 0.975), (0.6, 0.99, 1.015),
                  (0.8, 1.025, 0.975))
    A_["run"] = run()
    motion.squash(A_["run"], (0, 1.05, 0.95), (0.125, 0.97, 1.04), (0.25, 1.05, 0.95), (0.375, 0.97, 1.04),
                  (0.5, 1.05, 0.95))
    a = run(0.5, lean=4)
    a.rot("head", (0, 28), (0.5, 28))
    a.show("mouth", (0, "mouth-open"))
    A_["run-rear"] = a
    a = run(0.5)
    a.rot("armF", (0, -150), (0.25, -140), (0.5, -150))
    a.rot("foreF", (0, -30), (0.5, -30))
    a.show("prop", (0, "prop-donut")).show("mouth", (0, "mouth-laugh"))
    A_["donut-run"] = a

    a = A(0.9)
    a.move("hip", (0, 0, 0), (0.18, 0, -0.18), (0.45, 0, 0.7, "OutQuad"), (0.72, 0, 0.25, "InQuad"), (0.9, 0, 0))
    a.rot("thighF", (0, 0), (0.18, -50), (0.45, -30), (0.72, -60), (0.9, 0))
    a.rot("shinF", (0, 0), (0.18, 70), (0.45, 40), (0.72, 60), (0.9, 0))
    a.rot("thighB", (0, 0), (0.18, -40), (0.45, 10), (0.72, -30), (0.9, 0))
    a.rot("shinB", (0, 0), (0.18, 70), (0.45, 60), (0.72, 40), (0.9, 0))
    a.rot("armF", (0, 0), (0.18, 40), (0.45, -160), (0.9, 0))
    a.rot("armB", (0, 0), (0.18, 40), (0.45, 160), (0.9, 0))
    a.show("mouth", (0, "mouth-open"), (0.8, "mouth-smile"))
    motion.hop_squash(a, 0.18, 0.3, 0.74)
    A_["jump-on"] = a
    a = A(0.8)
    a.move("hip", (0, 0, 0), (0.15, 0, -0.15), (0.4, 0, 0.8, "OutQuad"), (0.65, 0, 0, "InQuad"), (0.8, 0, 0))
    a.rot("thighF", (0, 0), (0.15, -40), (0.4, -70), (0.65, -10), (0.8, 0))
    a.rot("shinF", (0, 0), (0.15, 60), (0.4, 90), (0.65, 20), (0.8, 0))
    a.rot("thighB", (0, 0), (0.15, -30), (0.4, -20), (0.65, -10), (0.8, 0))
    a.rot("shinB", (0, 0), (0.15, 50), (0.4, 80), (0.65, 20), (0.8, 0))
    a.rot("armF", (0, 0), (0.4, -170), (0.8, 0))
    a.rot("armB", (0, 0), (0.4, 170), (0.8, 0))
    a.show("eyes", (0, "eyes-happy"), (0.7, "eyes-open")).show("mouth", (0, "mouth-laugh"), (0.7, "mouth-smile"))
    motion.hop_squash(a, 0.15, 0.26, 0.65)
    A_["jump"] = a
    a = A(0.7)
    a.move("hip", (0, 0, 0), (0.15, 0, -0.12), (0.35, 0, 0.5, "OutQuad"), (0.55, 0, 0.2, "InQuad"), (0.7, 0, 0.1))
    a.move("root", (0, 0, 0), (0.7, -0.5, 0))
    a.rot("thighF", (0, 0), (0.35, -70), (0.7, -80))
    a.rot("shinF", (0, 0), (0.35, 80), (0.7, 80))
    a.rot("thighB", (0, 0), (0.35, -50), (0.7, -80))
    a.rot("shinB", (0, 0), (0.35, 70), (0.7, 80))
    a.rot("armF", (0, 0), (0.35, -90), (0.7, -40))
    motion.hop_squash(a, 0.15, 0.25, 0.55, 0.8)
    A_["hop-in"] = a

    a = A(0.6)
    a.rot("torso", (0, -18), (0.3, -20), (0.6, -18))
    a.rot("thighF", (0, -60), (0.6, -60)).rot("shinF", (0, 0), (0.6, 0))
    a.rot("thighB", (0, 10), (0.6, 10)).rot("shinB", (0, 60), (0.6, 60))
    a.rot("armF", (0, -100), (0.3, -95), (0.6, -100)).rot("armB", (0, 120), (0.3, 125), (0.6, 120))
    a.move("hip", (0, 0, -0.12), (0.3, 0, -0.1), (0.6, 0, -0.12))
    a.show("eyes", (0, "eyes-happy")).show("mouth", (0, "mouth-laugh"))
    A_["slide"] = a

    a = breathe(A(2.6), 0.02)
    a.rot("head", (0, 0), (0.6, 8), (1.4, -6), (2.0, 0), (2.6, 0))
    blink_keys(a, [1.0, 2.2])
    A_["idle"] = a
    a = A(1.2)
    a.rot("armF", (0, -135), (1.2, -135)).cycle("foreF", 30, -10, n=4, speed=2)
    a.rot("head", (0, 6), (0.6, 2), (1.2, 6))
    a.rot("torso", (0, 3), (0.6, -2), (1.2, 3))
    a.show("mouth", (0, "mouth-open")).show("eyes", (0, "eyes-happy"))
    A_["wave"] = a
    a = A(1.6)
    a.rot("armF", (0, -40), (1.6, -40)).rot("foreF", (0, -110), (0.8, -100), (1.6, -110))
    a.rot("head", (0, 0), (0.4, 12), (1.2, 12), (1.6, 0))
    a.rot("torso", (0, 0), (0.8, 4), (1.6, 0))
    a.scale("bubble", (0, 1, 1), (0.4, 1.15, 1.15), (0.8, 1, 1), (1.2, 1.15, 1.15), (1.6, 1, 1))
    a.show("bubble", (0, "bubble-question")).show("mouth", (0, "mouth-o"))
    A_["ask"] = a
    a = run(0.4, lean=6)
    a.rot("armF", (0, -160), (0.1, -130), (0.2, -170), (0.3, -130), (0.4, -160))
    a.rot("armB", (0, 160), (0.1, 130), (0.2, 170), (0.3, 130), (0.4, 160))
    a.rot("foreF", (0, -20), (0.2, 20), (0.4, -20)).rot("foreB", (0, 20), (0.2, -20), (0.4, 20))
    a.show("bubble", (0, "bubble-exclaim"))
    shock_face(a)
    A_["panic"] = a
    a = A(0.8)
    # the touch: squashed at once, springing up tall, then giggling from side to side
    motion.squash(a, (0, 1, 1), (0.05, 1.14, 0.86, "OutQuad"), (0.18, 0.93, 1.09, "OutBack"), (0.32, 1.03, 0.98),
                  (0.45, 1, 1), (0.8, 1, 1))
    a.rot("torso", (0, 0), (0.05, 4), (0.2, -7, "OutBack"), (0.35, 6), (0.5, -6), (0.65, 4), (0.8, 0))
    a.rot("head", (0, 0), (0.05, -6), (0.2, 10, "OutBack"), (0.35, -6), (0.5, 8), (0.65, -4), (0.8, 0))
    a.rot("armF", (0, 0), (0.05, 10), (0.2, 40, "OutBack"), (0.5, 30), (0.8, 0))
    a.rot("foreF", (0, 0), (0.2, -120, "OutBack"), (0.6, -115), (0.8, 0))
    a.rot("armB", (0, 0), (0.05, -10), (0.2, -40, "OutBack"), (0.5, -30), (0.8, 0))
    a.rot("foreB", (0, 0), (0.2, -120, "OutBack"), (0.6, -115), (0.8, 0))
    a.move("hip", (0, 0, 0), (0.05, 0, -0.05), (0.2, 0, 0.05, "OutQuad"), (0.35, 0, 0), (0.5, 0, 0.03), (0.8, 0, 0))
    a.show("eyes", (0, "eyes-wide"), (0.1, "eyes-happy"), (0.75, "eyes-open"))
    a.show("mouth", (0, "mouth-o"), (0.1, "mouth-laugh"), (0.75, "mouth-smile"))
    A_["tickle"] = a

    # the masked look: a figure in disguise
    a = breathe(A(2.0), 0.02)
    a.rot("head", (0, -4), (1.0, 4), (2.0, -4))
    a.show("glasses", (0, "glasses-mask"))
    A_["stand-mask"] = a
    a = run(0.5)
    a.show("glasses", (0, "glasses-mask"))
    A_["run-mask"] = a
    a = A(1.0)
    a.rot("armF", (0, 0), (0.3, -150), (0.6, -140), (1.0, -20))
    a.rot("foreF", (0, 0), (0.3, -60), (0.6, -40), (1.0, -30))
    a.show("glasses", (0, "glasses-mask"), (0.5, None)).show("prop", (0, None), (0.5, "prop-mask"))
    a.show("eyes", (0, "eyes-open"), (0.55, "eyes-wide"), (0.8, "eyes-happy")).show("mouth", (0.55, "mouth-laugh"))
    A_["mask-off"] = a
    a = breathe(A(2.0), 0.02)
    a.rot("armF", (0, -20), (1.0, -26), (2.0, -20)).rot("foreF", (0, -30), (2.0, -30))
    a.show("glasses", (0, None)).show("prop", (0, "prop-mask")).show("mouth", (0, "mouth-smile"))
    A_["stand-mask-off"] = a
    a = A(0.9)
    a.rot("armF", (0, -20), (0.35, 130, "InQuad"), (0.55, -150, "OutQuad"), (0.9, -10))
    a.rot("torso", (0, 0), (0.35, -10), (0.55, 12), (0.9, 0))
    a.show("glasses", (0, None)).show("prop", (0, "prop-mask"), (0.5, None)).show("mouth", (0.5, "mouth-laugh"))
    A_["mask-throw"] = a

    a = A(1.0)
    a.rot("armF", (0, -170), (0.5, -140), (1.0, -170)).rot("armB", (0, 140), (0.5, 170), (1.0, 140))
    a.rot("foreF", (0, 10), (0.5, -30), (1.0, 10)).rot("foreB", (0, 30), (0.5, -10), (1.0, 30))
    a.rot("thighF", (0, -70), (0.5, -10), (1.0, -70)).rot("shinF", (0, 80), (0.5, 20), (1.0, 80))
    a.rot("thighB", (0, -10), (0.5, -70), (1.0, -10)).rot("shinB", (0, 20), (0.5, 80), (1.0, 20))
    a.bob("hip", 0.08, 2)
    A_["climb"] = a
    a = A(0.6)
    a.rot("armF", (0, -90), (0.1, -100), (0.6, -90)).rot("foreF", (0, 0), (0.6, 0))
    a.rot("armB", (0, -70), (0.6, -70)).rot("foreB", (0, -30), (0.6, -30))
    a.rot("torso", (0, 0), (0.1, -4), (0.6, 0))
    a.show("prop", (0, "prop-watergun")).show("mouth", (0, "mouth-open")).show("eyes", (0, "eyes-happy"))
    A_["shoot"] = a
    a = A(1.4)
    a.rot("armF", (0, -80), (0.7, -86), (1.4, -80)).rot("foreF", (0, -10), (0.7, -4), (1.4, -10))
    a.rot("torso", (0, 4), (0.7, 6), (1.4, 4))
    a.show("prop", (0, "prop-lure")).show("mouth", (0, "mouth-smile"))
    A_["lure-level"] = a
    a = A(1.2)
    a.rot("armF", (0, -150), (0.6, -160), (1.2, -150)).rot("foreF", (0, -20), (0.6, -10), (1.2, -20))
    a.rot("head", (0, 10), (1.2, 10))
    a.bob("hip", 0.04, 1)
    a.show("prop", (0, "prop-lure")).show("mouth", (0, "mouth-open"))
    A_["lure-up"] = a
    a = A(0.8)
    a.rot("armF", (0, -160), (0.2, -140), (0.4, -170), (0.6, -140), (0.8, -160))
    a.rot("armB", (0, 160), (0.2, 140), (0.4, 170), (0.6, 140), (0.8, 160))
    a.rot("foreF", (0, -20), (0.8, -20)).rot("foreB", (0, 20), (0.8, 20))
    a.move("hip", (0, 0, 0), (0.2, 0, 0.25, "OutQuad"), (0.4, 0, 0, "InQuad"), (0.6, 0, 0.25, "OutQuad"), (0.8, 0, 0, "InQuad"))
    a.rot("thighF", (0, 0), (0.2, -20), (0.4, 0), (0.6, -20), (0.8, 0))
    a.rot("shinF", (0, 0), (0.2, 30), (0.4, 0), (0.6, 30), (0.8, 0))
    a.show("eyes", (0, "eyes-happy")).show("mouth", (0, "mouth-laugh")).show("bubble", (0, "bubble-heart"))
    motion.squash(a, (0, 1.1, 0.9), (0.08, 0.94, 1.08, "OutQuad"), (0.2, 1, 1), (0.4, 1.1, 0.9),
                  (0.48, 0.94, 1.08, "OutQuad"), (0.6, 1, 1), (0.8, 1.1, 0.9))
    A_["cheer"] = a
    a = A(1.0)
    a.move("hip", (0, 0, 0), (0.12, 0.1, 0.2, "OutQuad"), (0.3, 0.15, 0), (1.0, 0.15, 0))
    a.rot("torso", (0, 0), (0.12, -14), (0.5, -8), (1.0, -6))
    a.rot("armF", (0, 0), (0.12, -150), (0.6, -130), (1.0, -120)).rot("armB", (0, 0), (0.12, 150), (1.0, 120))
    a.rot("foreF", (0, 0), (0.12, -30), (1.0, -30)).rot("foreB", (0, 0), (0.12, 30), (1.0, 30))
    a.scale("head", (0, 1, 1), (0.12, 1.08, 1.12), (0.3, 1, 1))
    a.show("bubble", (0.05, "bubble-exclaim"))
    shock_face(a, 0.05)
    motion.squash(a, (0, 1, 1), (0.06, 1.08, 0.92), (0.14, 0.9, 1.12, "OutBack"), (0.32, 1.04, 0.97), (0.5, 1, 1))
    A_["shock"] = a
    # idle-wave: a breath, a dip of the shoulder (wind-up), the arm flies up past the wave and
    # settles, three waves of the hand, the arm drops with a little bounce.
    a = breathe(A(3.4), 0.02, 2)
    a.rot("armF", (0, 0), (1.0, 0), (1.25, 18, "InQuad"), (1.5, -150, "OutBack"), (1.62, -140), (2.5, -140),
          (2.75, 8, "InOutQuad"), (2.92, -4), (3.05, 0), (3.4, 0))
    a.rot("foreF", (0, 0), (1.25, 10), (1.5, -55, "OutBack"), (1.7, 8), (1.9, -55), (2.1, 8), (2.3, -55),
          (2.5, 0), (3.4, 0))
    a.rot("torso", (0, 0), (1.0, 0), (1.25, -4), (1.5, 5, "OutBack"), (2.5, 3), (2.9, -1.5), (3.1, 0), (3.4, 0))
    a.rot("head", (0, 0), (1.25, -5), (1.5, 8, "OutBack"), (2.5, 6), (2.9, -2), (3.1, 0), (3.4, 0))
    motion.squash(a, (0, 1, 1), (1.2, 1, 1), (1.3, 1.05, 0.95), (1.5, 0.97, 1.04, "OutBack"), (1.7, 1, 1),
                  (3.4, 1, 1))
    a.show("mouth", (0, "mouth-smile"), (1.3, "mouth-open"), (2.55, "mouth-smile"))
    a.show("eyes", (0, "eyes-open"), (0.6, "eyes-closed"), (0.72, "eyes-open"), (1.5, "eyes-happy"),
           (2.55, "eyes-open"), (3.1, "eyes-closed"), (3.22, "eyes-open"))
    A_["idle-wave"] = a
    # idle-flashlight: reach down to the belt, pull the torch up with a pop, sweep the beam left
    # and right with the head following, then tuck it away again.
    a = A(2.8)
    a.rot("armF", (0, 0), (0.25, 22, "InQuad"), (0.5, -92, "OutBack"), (1.1, -66), (1.7, -106), (2.2, -84),
          (2.45, 14, "InOutQuad"), (2.62, -4), (2.8, 0))
    a.rot("foreF", (0, 0), (0.25, -20), (0.5, 8, "OutBack"), (2.2, 0), (2.45, -20), (2.8, 0))
    a.rot("head", (0, 0), (0.25, -6), (0.55, 4, "OutBack"), (1.1, 9), (1.7, -10), (2.2, 0), (2.8, 0))
    a.rot("torso", (0, 0), (0.25, -5), (0.55, 3, "OutBack"), (1.1, 4), (1.7, -4), (2.3, 0), (2.8, 0))
    motion.squash(a, (0, 1, 1), (0.25, 1.05, 0.95), (0.5, 0.97, 1.04, "OutBack"), (0.7, 1, 1), (2.8, 1, 1))
    a.rot("prop", (0, 85), (2.8, 85))  # the torch points where the arm points
    a.show("prop", (0, None), (0.3, "prop-flashlight"), (2.45, None))
    a.show("eyes", (0, "eyes-open"), (0.5, "eyes-wide"), (2.2, "eyes-open"), (2.5, "eyes-closed"), (2.62, "eyes-open"))
    a.show("mouth", (0, "mouth-smile"), (0.5, "mouth-o"), (2.3, "mouth-smile"))
    A_["idle-flashlight"] = a
    # idle-donut: out of the pocket, up to the mouth with a pop, three happy bites with the head
    # bobbing (a squash on each bite), the last crumbs, the hand back down.
    a = A(2.8)
    a.rot("armF", (0, 0), (0.2, 20, "InQuad"), (0.5, -150, "OutBack"), (0.75, -132), (0.95, -150), (1.2, -132),
          (1.4, -150), (1.65, -132), (2.2, -40), (2.45, 10, "InOutQuad"), (2.62, -3), (2.8, 0))
    a.rot("foreF", (0, 0), (0.2, -10), (0.5, -106, "OutBack"), (0.75, -96), (0.95, -106), (1.2, -96), (1.4, -106),
          (1.65, -96), (2.2, -60), (2.45, -10), (2.8, 0))
    a.rot("head", (0, 0), (0.2, -4), (0.5, -8), (0.62, 5), (0.85, -6), (1.07, 5), (1.3, -6), (1.52, 5), (1.8, 0),
          (2.2, 3), (2.8, 0))
    a.scale("head", (0, 1, 1), (0.55, 1, 1), (0.62, 1.07, 0.93), (0.75, 1, 1), (1.0, 1, 1), (1.07, 1.07, 0.93),
            (1.2, 1, 1), (1.45, 1, 1), (1.52, 1.07, 0.93), (1.65, 1, 1), (2.8, 1, 1))
    a.show("prop", (0, None), (0.25, "prop-donut"), (2.3, None))
    a.show("mouth", (0, "mouth-smile"), (0.5, "mouth-open"), (0.62, "mouth-chew"), (0.8, "mouth-smile"),
           (0.95, "mouth-open"), (1.07, "mouth-chew"), (1.25, "mouth-smile"), (1.4, "mouth-open"), (1.52, "mouth-chew"),
           (1.75, "mouth-laugh"), (2.3, "mouth-smile"))
    a.show("eyes", (0, "eyes-open"), (0.5, "eyes-happy"), (2.0, "eyes-open"), (2.5, "eyes-closed"), (2.62, "eyes-open"))
    breathe(a, 0.02)
    A_["idle-donut"] = a
    # idle-look: hands behind the back, a little crouch, then up on the toes leaning forward to
    # peer left and right (the head overshoots and settles each way), and back down with a bounce.
    a = A(3.2)
    a.rot("armF", (0, 0), (0.25, -10), (0.55, 38, "OutBack"), (2.6, 34), (2.85, -6, "InOutQuad"), (3.0, 2), (3.2, 0))
    a.rot("foreF", (0, 0), (0.25, 0), (0.55, -75, "OutBack"), (2.6, -70), (2.85, 0), (3.2, 0))
    a.rot("armB", (0, 0), (0.25, -8), (0.55, 30, "OutBack"), (2.6, 28), (2.85, -4, "InOutQuad"), (3.2, 0))
    a.rot("foreB", (0, 0), (0.55, -70, "OutBack"), (2.6, -66), (2.85, 0), (3.2, 0))
    a.rot("head", (0, 0), (0.25, -4), (0.6, 2), (0.95, 14, "OutBack"), (1.5, 12), (1.85, -12, "OutBack"), (2.35, -10),
          (2.65, 2, "OutBack"), (2.9, 0), (3.2, 0))
    a.rot("torso", (0, 0), (0.25, -3), (0.6, 9, "OutBack"), (0.95, 5), (1.5, 6), (1.85, 10, "OutBack"),
          (2.4, 8), (2.7, -1), (2.95, 0), (3.2, 0))
    a.move("hip", (0, 0, 0), (0.25, 0, -0.05), (0.6, 0, 0.05, "OutBack"), (2.5, 0, 0.04), (2.7, 0, -0.03),
           (2.9, 0, 0), (3.2, 0, 0))
    motion.squash(a, (0, 1, 1), (0.25, 1.06, 0.94), (0.6, 0.96, 1.05, "OutBack"), (0.8, 1, 1.02), (2.5, 1, 1.02),
                  (2.7, 1.06, 0.94), (2.9, 1, 1), (3.2, 1, 1))
    a.show("eyes", (0, "eyes-open"), (0.95, "eyes-wide"), (1.4, "eyes-open"), (1.85, "eyes-wide"), (2.3, "eyes-open"),
           (2.7, "eyes-happy"), (3.1, "eyes-open"))
    a.show("mouth", (0, "mouth-smile"), (0.95, "mouth-o"), (2.6, "mouth-smile"))
    A_["idle-look"] = a

    def sit(a):
        a.move("hip", (0, 0, -0.3), (a.duration, 0, -0.3))
        a.rot("thighF", (0, -85), (a.duration, -85)).rot("shinF", (0, 85), (a.duration, 85))
        a.rot("thighB", (0, -80), (a.duration, -80)).rot("shinB", (0, 80), (a.duration, 80))
        return a

    a = sit(breathe(A(3.0), 0.02))
    a.rot("armF", (0, -20), (3.0, -20)).rot("foreF", (0, -50), (3.0, -50))
    blink_keys(a, [1.2, 2.4])
    A_["sit"] = a
    a = breathe(A(1.6), 0.03, 2)
    a.move("hip", (0, 0, -0.3), (0.4, 0, -0.2), (0.8, 0, -0.3), (1.2, 0, -0.2), (1.6, 0, -0.3))
    a.rot("thighF", (0, -85), (0.4, -95), (0.8, -85), (1.2, -95), (1.6, -85)).rot("shinF", (0, 60), (1.6, 60))
    a.rot("thighB", (0, -80), (1.6, -80)).rot("shinB", (0, 70), (1.6, 70))
    a.rot("armF", (0, -110), (0.8, -120), (1.6, -110)).rot("armB", (0, 110), (0.8, 120), (1.6, 110))
    a.show("eyes", (0, "eyes-happy")).show("mouth", (0, "mouth-laugh"))
    A_["sit-ring"] = a
    a = sit(A(1.6))
    a.rot("torso", (0, 0), (0.5, 30), (1.0, 30), (1.6, 0))
    a.rot("armF", (0, 0), (0.5, -10), (1.0, -10), (1.6, -60)).rot("foreF", (0, 0), (0.5, -20), (1.6, -80))
    a.show("prop", (0, None), (0.9, "prop-note")).show("mouth", (0.9, "mouth-open"))
    A_["sit-pick-up"] = a
    a = A(0.8)
    a.move("hip", (0, 0, -0.3), (0.3, 0, 0.25, "OutQuad"), (0.6, 0, 0, "InQuad"), (0.8, 0, 0))
    a.rot("thighF", (0, -85), (0.3, -30), (0.6, 0)).rot("shinF", (0, 85), (0.3, 30), (0.6, 0))
    a.rot("thighB", (0, -80), (0.3, -20), (0.6, 0)).rot("shinB", (0, 80), (0.3, 40), (0.6, 0))
    a.rot("armF", (0, 0), (0.3, -120), (0.8, 0)).rot("armB", (0, 0), (0.3, 120), (0.8, 0))
    a.show("mouth", (0, "mouth-open"), (0.7, "mouth-smile"))
    motion.hop_squash(a, 0.05, 0.16, 0.6)
    A_["sit-hop-off"] = a
    a = A(2.0)
    a.rot("armF", (0, 0), (0.3, -170), (1.7, -170), (2.0, 0))
    a.rot("foreF", (0, 0), (0.3, -120), (0.5, -90), (0.7, -130), (0.9, -90), (1.1, -130), (1.3, -90), (1.5, -130), (2.0, 0))
    a.rot("head", (0, 0), (0.3, -10), (1.7, -10), (2.0, 0))
    a.show("mouth", (0, "mouth-worry"), (1.8, "mouth-smile")).show("eyes", (0.3, "eyes-closed"), (1.7, "eyes-open"))
    A_["idle-scratch"] = a
    a = A(2.4)
    a.rot("armF", (0, 0), (0.4, -125), (1.4, -128), (1.7, -60), (2.4, 0))
    a.rot("foreF", (0, 0), (0.4, -150), (0.7, -145), (1.0, -152), (1.4, -150), (1.7, -20), (2.4, 0))
    a.rot("head", (0, 0), (0.4, 8), (1.4, 8), (2.4, 0))
    a.show("eyes", (0, "eyes-open"), (0.4, "eyes-closed"), (1.4, "eyes-happy"), (2.2, "eyes-open"))
    a.show("mouth", (0, "mouth-smile"), (0.4, "mouth-o"), (1.4, "mouth-laugh"), (2.2, "mouth-smile"))
    A_["idle-nosepick"] = a
    a = A(0.9)
    a.rot("torso", (0, 0), (0.25, 28), (0.6, 18), (0.9, 0))
    a.rot("armF", (0, 0), (0.15, -120), (0.3, 60), (0.45, -120), (0.6, 40), (0.9, 0))
    a.rot("armB", (0, 0), (0.15, 120), (0.3, -60), (0.45, 120), (0.6, -40), (0.9, 0))
    a.rot("thighF", (0, 0), (0.25, 30), (0.6, -20), (0.9, 0)).rot("thighB", (0, 0), (0.25, -40), (0.9, 0))
    a.move("hip", (0, 0, 0), (0.25, -0.1, -0.1), (0.9, 0, 0))
    shock_face(a).show("eyes", (0.8, "eyes-open")).show("mouth", (0.8, "mouth-smile"))
    A_["stumble"] = a
    a = A(0.8)
    a.rot("armF", (0, 0), (0.2, -100), (0.5, -70), (0.8, -70)).rot("foreF", (0, 0), (0.2, 0), (0.5, -60), (0.8, -60))
    a.rot("armB", (0, 0), (0.2, -90), (0.5, -60), (0.8, -60)).rot("foreB", (0, 0), (0.5, -60), (0.8, -60))
    a.rot("torso", (0, 0), (0.2, 10), (0.8, 0))
    a.show("eyes", (0, "eyes-wide"), (0.5, "eyes-happy")).show("mouth", (0, "mouth-o"), (0.5, "mouth-laugh"))
    motion.squash(a, (0, 1, 1), (0.22, 1.09, 0.91, "OutBack"), (0.38, 0.97, 1.03), (0.55, 1, 1))
    A_["catch"] = a
    a = A(0.8)
    a.rot("armF", (0, 0), (0.3, 20), (0.8, -160)).rot("foreF", (0, 0), (0.3, -30), (0.8, -150))
    a.show("prop", (0, None), (0.25, "prop-radio"))
    A_["radio-pull"] = a
    a = A(1.2)
    a.rot("armF", (0, -160), (1.2, -160)).rot("foreF", (0, -150), (0.6, -145), (1.2, -150))
    a.rot("head", (0, 0), (0.6, 6), (1.2, 0))
    a.show("prop", (0, "prop-radio"))
    a.show("mouth", (0, "mouth-open"), (0.2, "mouth-smile"), (0.4, "mouth-o"), (0.6, "mouth-open"), (0.85, "mouth-smile"),
           (1.0, "mouth-open"))
    A_["radio-talk"] = a
    a = breathe(A(2.0), 0.02)
    a.rot("armF", (0, -30), (1.0, -34), (2.0, -30)).rot("foreF", (0, -40), (2.0, -40))
    a.show("prop", (0, "prop-radio"))
    A_["radio-stand"] = a
    return A_


def crook_animations():
    c = _cop_raw()
    out = {k: c[k] for k in ("blink", "walk", "idle", "wave", "tickle", "cheer", "shock", "run", "stand")}
    a = run(0.5)
    a.rot("armB", (0, 165), (0.25, 160), (0.5, 165)).rot("foreB", (0, 40), (0.5, 40))
    a.show("loot", (0, "loot")).show("mouth", (0, "mouth-laugh"))
    out["lootrun"] = a
    a = run(0.45, lean=4)
    a.rot("armF", (0, -70), (0.45, -70)).rot("foreF", (0, -80), (0.45, -80))
    a.rot("armB", (0, 165), (0.225, 160), (0.45, 165))
    a.rot("head", (0, 20), (0.225, 16), (0.45, 20))
    a.show("loot", (0, "loot")).show("mouth", (0, "mouth-open")).show("eyes", (0, "eyes-wide"))
    out["lootrun-frontal"] = a
    a = A(1.0)
    a.move("hip", (0, 0, 0), (0.12, 0.1, 0.2, "OutQuad"), (0.3, 0.15, 0), (1.0, 0.15, 0))
    a.rot("torso", (0, 0), (0.12, -14), (1.0, -8))
    a.rot("armB", (0, 165), (1.0, 165)).rot("armF", (0, 0), (0.12, -150), (1.0, -120))
    a.show("loot", (0, "loot")).show("bubble", (0.05, "bubble-exclaim"))
    shock_face(a, 0.05)
    motion.squash(a, (0, 1, 1), (0.06, 1.08, 0.92), (0.14, 0.9, 1.12, "OutBack"), (0.32, 1.04, 0.97), (0.5, 1, 1))
    out["lootshock"] = a
    a = A(0.8)
    a.move("hip", (0, 0, 0), (0.15, 0, -0.15), (0.4, 0, 0.8, "OutQuad"), (0.65, 0, 0, "InQuad"), (0.8, 0, 0))
    a.rot("thighF", (0, 0), (0.4, -70), (0.8, 0)).rot("shinF", (0, 0), (0.4, 90), (0.8, 0))
    a.rot("thighB", (0, 0), (0.4, -20), (0.8, 0)).rot("shinB", (0, 0), (0.4, 80), (0.8, 0))
    a.rot("armB", (0, 165), (0.8, 165)).rot("armF", (0, 0), (0.4, -160), (0.8, 0))
    a.show("loot", (0, "loot")).show("mouth", (0, "mouth-laugh"))
    motion.hop_squash(a, 0.15, 0.26, 0.65)
    out["lootjump"] = a
    return finish(out)


# One-shots come to rest at their end; everything else may loop.
ONE_SHOTS = {"jump-on", "jump", "hop-in", "mask-off", "mask-throw", "shock", "sit-pick-up", "sit-hop-off", "stumble",
             "catch", "radio-pull", "lootshock", "idle-wave", "idle-flashlight", "idle-donut", "idle-look",
             "idle-scratch", "idle-nosepick"}
# Gestures whose big moves get a wind-up and an overshoot (the home idles are written that way).
GESTURES = {"ask", "mask-off", "mask-throw", "catch", "radio-pull", "idle-scratch", "idle-nosepick", "sit-pick-up",
            "stumble", "lure-up", "shoot", "jump-on", "jump", "hop-in", "sit-hop-off", "lootshock", "lootjump", "shock"}
GESTURE_BONES = ("armF", "armB", "foreF", "foreB", "torso", "head", "thighF", "thighB")
# Loops a figure stands in: they breathe and blink.
IDLES = {"blink", "stand", "stand-blink", "idle", "sit", "radio-stand", "stand-mask", "stand-mask-off", "lure-level",
         "ask", "wave", "radio-talk", "lure-up", "shoot", "idle-scratch", "idle-nosepick"}


def finish(anims):
    for name, a in anims.items():
        if name in GESTURES:
            motion.anticipate(a, GESTURE_BONES)
        if name in IDLES:
            motion.breathe_into(a)
            if "eyes" not in a.slots or name in ("ask", "radio-talk", "lure-up", "shoot", "wave"):
                motion.blink_into(a, [0.7 + 2.3 * i for i in range(int(a.duration / 2.3) + 1) if 0.7 + 2.3 * i < a.duration - 0.2])
        motion.follow_through(a, loop=name not in ONE_SHOTS)
    return anims


def cop_animations():
    return finish(_cop_raw())


def badge_animations():
    out = {}
    a = A(0.6)
    a.scale("star", (0, 0.2, 0.2), (0.4, 1.2, 1.2, "OutBack"), (0.6, 1, 1))
    a.rot("star", (0, -90), (0.45, 10, "OutBack"), (0.6, 0))
    a.rot("rays", (0, 0), (0.6, 30, "linear"))
    a.scale("rays", (0, 0.3, 0.3), (0.6, 1, 1))
    out["in"] = a
    a = A(2.4)
    a.rot("rays", (0, 30), (2.4, 150, "linear"))
    a.scale("star", (0, 1, 1), (0.6, 1.08, 1.08), (1.2, 1, 1), (1.8, 1.08, 1.08), (2.4, 1, 1))
    a.rot("star", (0, 0), (0.6, 6), (1.2, 0), (1.8, -6), (2.4, 0))
    a.scale("sparkle", (0, 0.4, 0.4), (0.6, 1.2, 1.2), (1.2, 0.4, 0.4), (1.8, 1.2, 1.2), (2.4, 0.4, 0.4))
    out["hold"] = a
    a = A(0.5)
    a.scale("star", (0, 1, 1), (0.15, 1.2, 1.2), (0.5, 0.1, 0.1, "InBack"))
    a.scale("rays", (0, 1, 1), (0.5, 0.2, 0.2))
    a.rot("rays", (0, 150), (0.5, 200, "linear"))
    out["out"] = a
    return out

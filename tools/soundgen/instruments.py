"""The music's instruments: one note or one drum hit at a time, as numpy arrays.

Every instrument is described in a recipe by a type and a few numbers (see README.md); a note is
rendered whole, its release included, and the sequencer adds it into the loop. Plucked strings and
mallets are sums of decaying partials (a string's upper harmonics die sooner, a bar's partials are
inharmonic); pads are slowly breathing detuned voices; drums are shaped and filtered noise.
"""

import numpy as np
from scipy import signal

TWO_PI = 2.0 * np.pi


def envelope(n, rate, attack, hold, release, decay=None, sustain=1.0):
    """Attack (raised cosine), optional decay to `sustain`, held to `hold` seconds, then released."""
    t = np.arange(n) / rate
    env = np.ones(n)
    if attack > 0:
        a = t < attack
        env[a] = 0.5 - 0.5 * np.cos(np.pi * t[a] / attack)
    if decay:
        d = t >= attack
        env[d] = sustain + (1.0 - sustain) * np.exp(-(t[d] - attack) / decay)
    if release > 0:
        r = t > hold
        env[r] *= np.clip(1.0 - (t[r] - hold) / release, 0.0, 1.0) ** 2
    else:
        env[t > hold] = 0.0
    return env


def partials(freqs, amps, decays, n, rate, rng):
    """A sum of sines of given frequencies, amplitudes and decay times (seconds to fall by 1/e)."""
    t = np.arange(n) / rate
    out = np.zeros(n)
    for f, a, d in zip(freqs, amps, decays):
        if f >= 0.45 * rate or a <= 0:
            continue
        phase = rng.uniform(0, TWO_PI)
        out += a * np.exp(-t / d) * np.sin(TWO_PI * f * t + phase)
    return out


def pluck(freq, seconds, p, rate, rng):
    """A plucked string: harmonics whose height follows the pluck point and whose upper ones fade
    first, slightly stretched like a real string, with a soft pick noise at the start."""
    ring = p.get("ring", 1.2) * (220.0 / freq) ** 0.35
    hold = seconds * p.get("gate", 1.0)
    release = p.get("release", 0.08)
    n = int((hold + release) * rate)
    n = min(n, int((5 * ring + release) * rate))
    count = int(min(p.get("harmonics", 24), 0.45 * rate / freq))
    k = np.arange(1, count + 1)
    position = p.get("position", 0.2)
    bright = p.get("bright", 1.0)
    amps = np.abs(np.sin(np.pi * k * position)) / k ** (1.4 - 0.4 * bright)
    freqs = freq * k * np.sqrt(1.0 + p.get("stretch", 0.00015) * k * k)
    decays = ring / (1.0 + p.get("damp", 0.35) * (k - 1) ** 1.3)
    out = partials(freqs, amps, decays, n, rate, rng)
    attack = max(1, int(0.003 * rate))
    out[:attack] *= np.linspace(0, 1, attack)
    pick = p.get("pick", 0.15)
    if pick:
        m = min(n, int(0.02 * rate))
        noise = rng.uniform(-1, 1, m) * np.exp(-np.arange(m) / (0.004 * rate))
        b, a = signal.butter(2, min(0.9, 4 * freq / (rate / 2)), "low")
        out[:m] += pick * signal.lfilter(b, a, noise)
    return out * envelope(n, rate, 0.0, hold, release)


def modal(freq, seconds, p, rate, rng):
    """A struck bar or bell: partials at fixed ratios of the fundamental, each with its own height
    and ring (marimba, vibraphone, kalimba, celesta), plus the mallet's soft knock."""
    modes = p.get("modes", [[1, 1, 0.5], [3.93, 0.3, 0.12], [9.2, 0.08, 0.04]])
    scale = (440.0 / freq) ** p.get("ringslope", 0.4)
    ring_max = max(m[2] for m in modes) * scale
    release = p.get("release", 0.05)
    hold = seconds * p.get("gate", 8.0)
    n = int(min(hold + release, 5 * ring_max + release) * rate)
    out = partials([freq * m[0] for m in modes], [m[1] for m in modes], [m[2] * scale for m in modes], n, rate, rng)
    attack = max(1, int(p.get("attack", 0.002) * rate))
    out[:attack] *= np.linspace(0, 1, attack)
    knock = p.get("knock", 0.1)
    if knock:
        m = min(n, int(0.015 * rate))
        noise = rng.uniform(-1, 1, m) * np.exp(-np.arange(m) / (0.003 * rate))
        lo = min(0.9, freq / (rate / 2))
        hi = min(0.95, 3 * freq / (rate / 2))
        b, a = signal.butter(1, [lo, max(hi, lo + 0.01)], "band")
        out[:m] += knock * signal.lfilter(b, a, noise)
    if "trem" in p:
        rate_hz, depth = p["trem"]
        t = np.arange(n) / rate
        out *= 1.0 - depth * (0.5 + 0.5 * np.sin(TWO_PI * rate_hz * t))
    return out * envelope(n, rate, 0.0, hold, release)


def pad(freq, seconds, p, rate, rng):
    """A soft pad: a few detuned voices of gently rolled-off harmonics, left and right apart, with a
    slow swell; returns a stereo pair."""
    attack = p.get("attack", 0.6)
    release = p.get("release", 0.8)
    hold = seconds * p.get("gate", 1.0)
    n = int((hold + release) * rate)
    t = np.arange(n) / rate
    cutoff = p.get("cutoff", 1200.0)
    count = int(min(p.get("harmonics", 10), 0.45 * rate / freq))
    k = np.arange(1, count + 1)
    amps = (1.0 / k) / np.sqrt(1.0 + (k * freq / cutoff) ** 4)
    spread = p.get("detune", 8.0)
    voices = p.get("voices", 3)
    sides = []
    for side in (0, 1):
        out = np.zeros(n)
        for v in range(voices):
            cents = spread * ((v + 0.5 * side) / max(1, voices - 0.5) - 0.5) * 2.0
            f = freq * 2.0 ** (cents / 1200.0)
            drift = 1.0 + 0.0008 * np.sin(TWO_PI * rng.uniform(0.1, 0.3) * t + rng.uniform(0, TWO_PI))
            phase = TWO_PI * np.cumsum(f * drift) / rate
            for kk, a in zip(k, amps):
                out += a * np.sin(kk * phase + rng.uniform(0, TWO_PI))
        sides.append(out / voices)
    env = envelope(n, rate, attack, hold, release)
    breath = 1.0 - p.get("swell", 0.15) * (0.5 + 0.5 * np.sin(TWO_PI * p.get("swellrate", 0.25) * t))
    return np.stack(sides, axis=1) * (env * breath)[:, None]


def flute(freq, seconds, p, rate, rng):
    """A soft blown lead (ocarina, recorder): a near-sine with a few harmonics, a breathy onset and
    vibrato that grows in."""
    attack = p.get("attack", 0.04)
    release = p.get("release", 0.12)
    hold = seconds * p.get("gate", 0.9)
    n = int((hold + release) * rate)
    t = np.arange(n) / rate
    vib_rate, vib_depth = p.get("vib", [5.0, 0.18])
    grow = np.clip((t - 0.15) / 0.3, 0, 1)
    ratio = 2.0 ** (vib_depth * grow * np.sin(TWO_PI * vib_rate * t) / 12.0)
    phase = TWO_PI * np.cumsum(freq * ratio) / rate
    out = np.sin(phase) + p.get("h2", 0.18) * np.sin(2 * phase) + p.get("h3", 0.08) * np.sin(3 * phase)
    breath = p.get("breath", 0.06)
    if breath:
        noise = rng.uniform(-1, 1, n)
        b, a = signal.butter(2, [min(0.9, 1.5 * freq / (rate / 2)), min(0.95, 4 * freq / (rate / 2))], "band")
        chiff = np.exp(-t / 0.05) * 3.0 + 1.0
        out += breath * signal.lfilter(b, a, noise) * chiff
    return out * envelope(n, rate, attack, hold, release)


INSTRUMENTS = {"pluck": pluck, "modal": modal, "pad": pad, "flute": flute}


def note(inst, freq, seconds, rate, rng):
    kind = inst.get("type", "pluck")
    if kind not in INSTRUMENTS:
        raise ValueError("unknown instrument type %r" % kind)
    sound = INSTRUMENTS[kind](freq, seconds, inst, rate, rng)
    # Every note ends in a short fade, so a ring cut off at its tail cannot click.
    tail = min(len(sound), int(0.005 * rate))
    ramp = np.linspace(1.0, 0.0, tail)
    sound[len(sound) - tail:] *= ramp if sound.ndim == 1 else ramp[:, None]
    return sound


# ---------------------------------------------------------------------------------------------
# Drums: soft and brushed, never a hard electronic hit.

def _noise(n, rng):
    return rng.uniform(-1, 1, n)


def _band(x, lo, hi, rate, order=2):
    nyq = rate / 2
    b, a = signal.butter(order, [lo / nyq, min(0.98, hi / nyq)], "band")
    return signal.lfilter(b, a, x)


def drum(kind, rate, rng):
    t_len = {"kick": 0.35, "brush": 0.25, "swish": 0.45, "shaker": 0.09, "hat": 0.06, "rim": 0.08,
             "tom": 0.4, "clap": 0.2, "snap": 0.06}
    if kind not in t_len:
        raise ValueError("unknown drum %r" % kind)
    n = int(t_len[kind] * rate)
    t = np.arange(n) / rate
    if kind == "kick":
        f = 48.0 + 60.0 * np.exp(-t * 25.0)
        out = np.sin(TWO_PI * np.cumsum(f) / rate) * np.exp(-t * 9.0)
        out[: int(0.004 * rate)] *= np.linspace(0, 1, int(0.004 * rate))
        return out
    if kind == "tom":
        f = 95.0 + 40.0 * np.exp(-t * 18.0)
        return np.sin(TWO_PI * np.cumsum(f) / rate) * np.exp(-t * 8.0) * np.minimum(1, t / 0.003)
    if kind == "brush":
        # A brush tapped on a snare: a short rise, a soft fizz, a hint of the drum's body.
        env = np.minimum(1.0, t / 0.006) * np.exp(-t * 16.0)
        body = 0.25 * np.sin(TWO_PI * 190.0 * t) * np.exp(-t * 30.0)
        return _band(_noise(n, rng), 1500, 7000, rate) * env * 1.6 + body
    if kind == "swish":
        # A brush swept round the head: swells and fades, brighter towards its end.
        shape = np.sin(np.pi * np.clip(t / t_len[kind], 0, 1)) ** 2
        low = _band(_noise(n, rng), 800, 3000, rate)
        high = _band(_noise(n, rng), 3000, 8000, rate)
        mix = t / t_len[kind]
        return (low * (1 - mix) + high * mix) * shape * 0.9
    if kind == "shaker":
        env = np.minimum(1.0, t / 0.02) * np.exp(-t * 45.0)
        return _band(_noise(n, rng), 4000, 10000, rate) * env * 1.4
    if kind == "hat":
        env = np.exp(-t * 70.0)
        return _band(_noise(n, rng), 6000, 10500, rate) * env
    if kind == "rim":
        return (np.sin(TWO_PI * 820.0 * t) + 0.5 * np.sin(TWO_PI * 1740.0 * t)) * np.exp(-t * 55.0) * np.minimum(1, t / 0.001)
    if kind == "snap":
        return _band(_noise(n, rng), 1200, 5000, rate) * np.exp(-t * 60.0) * 1.5
    # Soft hand clap: three quick bursts, then the room.
    out = np.zeros(n)
    noise = _band(_noise(n, rng), 900, 2500, rate)
    for i, start in enumerate((0.0, 0.011, 0.022)):
        s = t - start
        out += np.where(s >= 0, np.exp(-np.maximum(s, 0) * (180.0 if i < 2 else 28.0)), 0.0)
    return noise * out * 1.2

"""Voices: laughs, cheers, grunts, a cat's meow, made by formant synthesis.

A voice is a glottal tone (harmonics of a pitch contour, falling off towards the top) shaped by the
resonances of a vocal tract: three to four formants per vowel, gliding from vowel to vowel within a
syllable. Breath and the "h" before a vowel are noise shaped by the same formants. A bigger or
smaller tract (`size`) moves every formant: a man 1, a woman about 1.15, a child 1.35, a kitten more.
See README.md for the recipe format.
"""

import numpy as np
from scipy import signal

TWO_PI = 2.0 * np.pi

# Formant centres and bandwidths (Hz) of a grown man's vowels; other sizes scale them.
VOWELS = {
    "a": ([730, 1090, 2440, 3400], [80, 100, 150, 250]),
    "ah": ([640, 1190, 2390, 3400], [80, 100, 150, 250]),
    "ae": ([660, 1720, 2410, 3400], [80, 100, 150, 250]),
    "e": ([530, 1840, 2480, 3500], [70, 100, 150, 250]),
    "i": ([280, 2250, 2900, 3600], [60, 100, 150, 250]),
    "o": ([570, 840, 2410, 3400], [80, 90, 150, 250]),
    "u": ([320, 800, 2240, 3300], [70, 90, 150, 250]),
    "uh": ([520, 1190, 2390, 3400], [80, 100, 150, 250]),
    # Closed lips: the hum of "mmm", a low murmur with the upper formants damped away.
    "m": ([260, 1150, 2300, 3300], [60, 250, 350, 400]),
    "n": ([260, 1600, 2600, 3400], [60, 250, 350, 400]),
}
NASAL = {"m": 1.0, "n": 0.8}


def track(given, frac):
    """A contour over a syllable: a number, [start, end] (exponential), or [[fraction, value], ...]."""
    if isinstance(given, (int, float)):
        return np.full(len(frac), float(given))
    if len(given) == 2 and all(isinstance(v, (int, float)) for v in given):
        given = [[0.0, given[0]], [1.0, given[1]]]
    xs = [float(p[0]) for p in given]
    ys = np.log([float(p[1]) for p in given])
    return np.exp(np.interp(frac, xs, ys))


def vowel_tracks(given, frac, size):
    """Formant centres, bandwidths and nasality along the syllable, gliding smoothly between vowels."""
    if isinstance(given, str):
        given = [given]
    if isinstance(given[0], str):
        points = [[i / max(1, len(given) - 1), v] for i, v in enumerate(given)]
    else:
        points = given
    for _, v in points:
        if v not in VOWELS:
            raise ValueError("unknown vowel %r" % v)
    xs = np.array([float(p[0]) for p in points])
    if len(points) == 1:
        weights = [np.ones(len(frac))]
    else:
        # Cosine steps between targets: the tongue eases into each vowel.
        position = np.interp(frac, xs, np.arange(len(xs)))
        weights = []
        for i in range(len(xs)):
            d = np.clip(1.0 - np.abs(position - i), 0, 1)
            weights.append(0.5 - 0.5 * np.cos(np.pi * d))
        total = np.sum(weights, axis=0)
        weights = [w / total for w in weights]
    centres = np.zeros((4, len(frac)))
    widths = np.zeros((4, len(frac)))
    nasal = np.zeros(len(frac))
    for w, (_, v) in zip(weights, points):
        f, b = VOWELS[v]
        centres += np.outer(np.array(f) * size, w)
        widths += np.outer(np.array(b) * size ** 0.5, w)
        nasal += NASAL.get(v, 0.0) * w
    return centres, widths, nasal


def tract_gain(freq, centres, widths, nasal):
    """The vocal tract's gain at `freq` (per sample): a cascade of resonances, each 1 at 0 Hz; a
    closed mouth lets little above its murmur through."""
    gain = np.ones_like(freq)
    for c, b in zip(centres, widths):
        gain *= c * c / np.sqrt((c * c - freq * freq) ** 2 + (b * freq) ** 2)
    return gain / (1.0 + nasal * (freq / 350.0) ** 2)


def syllable(syl, voice, rate, rng, pitch_ratio=1.0, size=1.0):
    dur = float(syl["d"])
    aspirate = float(syl.get("h", 0.0))
    attack, release = syl.get("a", [0.015, 0.05])
    n_voiced = int((dur + release) * rate)
    n_h = int(aspirate * rate)
    n = n_h + n_voiced
    t = np.arange(n_voiced) / rate
    frac = np.clip(t / dur, 0, 1)
    f0 = track(syl.get("f0", voice.get("f0", 200)), frac) * pitch_ratio
    jitter = voice.get("jitter", 0.01)
    if jitter:
        wobble = signal.lfilter([0.02], [1, -0.98], rng.standard_normal(n_voiced)) * 3.0
        f0 = f0 * (1.0 + jitter * wobble)
    if "vib" in syl:
        vr, vd = syl["vib"]
        f0 = f0 * 2.0 ** (vd * np.sin(TWO_PI * vr * t) / 12.0)
    centres, widths, nasal = vowel_tracks(syl.get("v", "a"), frac, size)
    env = np.ones(n_voiced)
    a = t < attack
    env[a] = 0.5 - 0.5 * np.cos(np.pi * t[a] / attack)
    r = t > dur
    env[r] = np.clip(1.0 - (t[r] - dur) / release, 0, 1) ** 2
    if "amp" in syl:
        env *= np.interp(frac, [p[0] for p in syl["amp"]], [p[1] for p in syl["amp"]])

    phase = TWO_PI * np.cumsum(f0) / rate
    tilt = voice.get("tilt", 1.0)
    top = min(0.45 * rate, 5200.0 * size)
    voiced = np.zeros(n_voiced)
    count = int(top / max(40.0, f0.min()))
    for k in range(1, count + 1):
        fk = k * f0
        weight = np.where(fk < top, tract_gain(fk, centres, widths, nasal), 0.0)
        voiced += weight * np.sin(k * phase) / k ** tilt
    rough = voice.get("rough", 0.0)
    if rough:
        # A creaky voice: every other glottal pulse weaker, which adds a growl an octave down.
        voiced *= 1.0 + rough * np.sin(phase / 2.0)
    voiced *= env
    if not syl.get("voiced", True):
        # A whisper or a gasp: the tract's noise alone, at the level the voice would have.
        voiced_level = 0.15
        voiced = np.zeros(n_voiced)
    else:
        voiced_level = voiced_scale(voiced)

    out = np.zeros(n)
    out[n_h:] += voiced
    breathy = syl.get("breath", 1.0 if not syl.get("voiced", True) else voice.get("breathy", 0.05))
    noise_level = np.zeros(n)
    noise_level[n_h:] = breathy * env
    if n_h:
        # The "h" swells, then hands over to the voice during its attack instead of stopping dead.
        hgain = syl.get("hgain", 0.6)
        th = np.arange(n_h) / n_h
        noise_level[:n_h] = hgain * np.sin(np.pi * 0.5 * th) ** 2
        noise_level[n_h:] += hgain * np.clip(1.0 - t / max(attack, 1e-3), 0, 1) ** 2
    out += shaped_noise(n, n_h, centres, widths, nasal, noise_level, rate, rng) * voiced_level
    return out


def voiced_scale(voiced):
    """Noise is given relative to the voice's own level, so that 'breathy' means the same at any pitch."""
    return float(np.sqrt(np.mean(voiced ** 2))) * 3.0 or 0.15


def shaped_noise(n, n_h, centres, widths, nasal, level, rate, rng):
    """Noise through the vocal tract, frame by frame: breath and aspiration."""
    frame = 256
    noise = rng.standard_normal(n + frame)
    f, times, bins = signal.stft(noise, rate, nperseg=frame, noverlap=frame * 3 // 4)
    index = np.clip((times * rate).astype(int) - n_h, 0, centres.shape[1] - 1)
    grid = np.empty(bins.shape)
    for j, i in enumerate(index):
        grid[:, j] = tract_gain(f, centres[:, i:i + 1], widths[:, i:i + 1], nasal[i]) / 6.0
    _, shaped = signal.istft(bins * grid, rate, nperseg=frame, noverlap=frame * 3 // 4)
    shaped = shaped[:n]
    if len(shaped) < n:
        shaped = np.pad(shaped, (0, n - len(shaped)))
    # High-passed a little: breath has no rumble.
    b, a = signal.butter(1, 300.0 / (rate / 2), "high")
    return signal.lfilter(b, a, shaped) * level


def render(voices, n, rate, rng):
    """Every voice of a recipe, mixed into a clip of n samples."""
    out = np.zeros(n)
    for voice in voices:
        count, every = voice.get("rep", [1, 0.0])
        for r in range(int(count)):
            pitch = 2.0 ** ((rng.uniform(-1, 1) * voice.get("jit", 0.0)) / 12.0)
            size = voice.get("size", 1.0) * (1.0 + rng.uniform(-1, 1) * voice.get("sizejit", 0.0))
            start = voice.get("t0", 0.0) + r * every + rng.uniform(0, voice.get("tjit", 0.0))
            gain = voice.get("g", 1.0) * voice.get("repdecay", 1.0) ** r * (1.0 + rng.uniform(-1, 1) * voice.get("gjit", 0.0))
            for syl in voice["syl"]:
                times, spacing = syl.get("rep", [1, 0.0])
                for s in range(int(times)):
                    ratio = pitch * 2.0 ** (syl.get("pitchstep", 0.0) * s / 12.0)
                    sound = syllable(syl, voice, rate, rng, ratio, size)
                    sound *= gain * syl.get("g", 1.0) * syl.get("repdecay", 1.0) ** s
                    at = int((start + syl.get("t", 0.0) + s * spacing + rng.uniform(0, syl.get("tjit", 0.0))) * rate)
                    if at >= n:
                        continue
                    m = min(len(sound), n - at)
                    out[at:at + m] += sound[:m]
    return out

#!/usr/bin/python3
"""Kelvaro's sound generator: turns the recipes in tools/soundgen/recipes/ into the game's clips.

Every recipe is one JSON file named after its AudioId (recipes/<group>/<AudioId>.json). Effects are
layers of oscillators, noise and crackle with envelopes, pitch glides and filters, and voices made by
formant synthesis (voice.py); music is a sequencer of sections, instruments and drums (music.py)
whose loop is an exact number of beats. Every clip is brought to one loudness for its kind, and loops
are made seamless. Needs numpy and scipy; Ogg files are made with oggenc when it is installed, WAV
files otherwise.

    tools/soundgen/soundgen.py                 # every recipe
    tools/soundgen/soundgen.py Jump Explosion  # some of them
    tools/soundgen/soundgen.py --check         # measure the generated files only
"""

import argparse
import json
import math
import os
import random
import shutil
import sys

try:
    import numpy as np
    import scipy  # noqa: F401  (used by the modules below)
except ImportError:
    sys.exit("soundgen needs numpy and scipy (Debian: apt-get install python3-numpy python3-scipy)")

import levels
import music
import voice

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RECIPES = os.path.join(HERE, "recipes")
AUDIO_OUT = os.path.join(ROOT, "assets", "audio")
LIBRARY_OUT = os.path.join(ROOT, "assets", "Prefabs", "Audio")

SFX_RATE = 22050
# The loudness (dB, see levels.loudness) every clip of a kind is brought to, and how far a clip may
# miss it. The library's volumes set the music under the effects.
TARGET_LOUDNESS = {"sfx": -15.0, "music": -15.0}
LOUDNESS_TOLERANCE = 1.0
# What a decoded file may reach: lossy coding adds a little to the peaks, never up to full scale.
DECODED_PEAK_LIMIT = 0.97
# Ogg Vorbis quality per kind: the music is most of the download.
QUALITY = {"sfx": 5, "music": 3}
MAX_AUDIO_BYTES = 12 * 1000 * 1000
# Music: its length in seconds, and how alike two passages of PHRASE_BARS bars less than
# REPEAT_WINDOW seconds apart may be (an unchanged repeat measures about 0.9, a varied one below 0.7).
MUSIC_SECONDS = (60.0, 120.0)
PHRASE_BARS = 8
REPEAT_WINDOW = 60.0
REPEAT_LIMIT = 0.8
# Seconds of the cross-fade that closes an effect loop.
LOOP_FADE = 0.25
TWO_PI = 2.0 * math.pi

# The groups, their library templates and the order in which the main library lists them.
GROUPS = [
    ("music", "MusicLibrary"),
    ("interface", "InterfaceLibrary"),
    ("station", "StationLibrary"),
    ("vehicles", "VehicleLibrary"),
    ("missions", "MissionLibrary"),
    ("minigames", "MiniGameLibrary"),
]


# ---------------------------------------------------------------------------------------------
# Curves: a number, or [[time, value], ...] with straight lines between the points.

def curve(spec, n, rate, default=0.0, exponential=False):
    if spec is None:
        return [default] * n
    if isinstance(spec, (int, float)):
        return [float(spec)] * n
    points = sorted((float(t), float(v)) for t, v in spec)
    out = [0.0] * n
    first_t, first_v = points[0]
    last_t, last_v = points[-1]
    seg = 0
    for i in range(n):
        t = i / rate
        if t <= first_t:
            out[i] = first_v
            continue
        if t >= last_t:
            out[i] = last_v
            continue
        while points[seg + 1][0] < t:
            seg += 1
        t0, v0 = points[seg]
        t1, v1 = points[seg + 1]
        k = (t - t0) / (t1 - t0) if t1 > t0 else 1.0
        if exponential and v0 > 0 and v1 > 0:
            out[i] = v0 * (v1 / v0) ** k
        else:
            out[i] = v0 + (v1 - v0) * k
    return out


def curve_end(spec):
    if isinstance(spec, list) and spec:
        return max(float(t) for t, _ in spec)
    return 0.0


# ---------------------------------------------------------------------------------------------
# Oscillators, band-limited where they have edges.

def poly_blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def oscillator(wave_name, freqs, rate, rng, duty=0.5, fm=None, density=30.0):
    n = len(freqs)
    out = [0.0] * n
    phase = rng.random() if wave_name in ("noise", "crackle") else 0.0
    if wave_name == "noise":
        for i in range(n):
            out[i] = rng.uniform(-1.0, 1.0)
        return out
    if wave_name == "crackle":
        # Sparse pops of random size that ring down quickly: fire, gravel, static.
        level = 0.0
        p = density / rate
        for i in range(n):
            if rng.random() < p:
                level = rng.uniform(0.3, 1.0) * (1 if rng.random() < 0.5 else -1)
            out[i] = level * rng.uniform(0.2, 1.0)
            level *= 0.86
        return out
    fm_ratio, fm_index = (fm if fm else (0.0, 0.0))
    fm_index_curve = curve(fm_index, n, rate) if fm else None
    for i in range(n):
        dt = freqs[i] / rate
        if wave_name == "sine":
            if fm:
                out[i] = math.sin(TWO_PI * phase + fm_index_curve[i] * math.sin(TWO_PI * phase * fm_ratio))
            else:
                out[i] = math.sin(TWO_PI * phase)
        elif wave_name == "tri":
            out[i] = 4.0 * abs(phase - 0.5) - 1.0
        elif wave_name == "saw":
            out[i] = 2.0 * phase - 1.0 - poly_blep(phase, dt)
        elif wave_name == "sq":
            v = 1.0 if phase < duty else -1.0
            v += poly_blep(phase, dt)
            v -= poly_blep((phase - duty) % 1.0, dt)
            out[i] = v
        else:
            raise ValueError("unknown wave " + wave_name)
        phase += dt
        if phase >= 1.0:
            phase -= math.floor(phase)
    return out


# ---------------------------------------------------------------------------------------------
# A state-variable filter (trapezoidal), its cutoff following a curve.

def svf(signal, mode, cutoffs, q, rate):
    out = [0.0] * len(signal)
    ic1 = ic2 = 0.0
    k = 1.0 / max(q, 0.05)
    g = a1 = a2 = a3 = 0.0
    for i, x in enumerate(signal):
        if i % 16 == 0:
            fc = min(max(cutoffs[i], 20.0), rate * 0.45)
            g = math.tan(math.pi * fc / rate)
            a1 = 1.0 / (1.0 + g * (g + k))
            a2 = g * a1
            a3 = g * a2
        v3 = x - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "lp":
            out[i] = v2
        elif mode == "bp":
            out[i] = v1 * k
        else:
            out[i] = x - k * v1 - v2
    return out


def apply_filters(sig, layer, n, rate):
    if "lp" in layer:
        sig = svf(sig, "lp", curve(layer["lp"], n, rate, exponential=True), layer.get("q", 0.707), rate)
    if "hp" in layer:
        sig = svf(sig, "hp", curve(layer["hp"], n, rate, exponential=True), layer.get("q", 0.707), rate)
    if "bp" in layer:
        sig = svf(sig, "bp", curve(layer["bp"], n, rate, exponential=True), layer.get("bq", 4.0), rate)
    return sig


# ---------------------------------------------------------------------------------------------
# Effects: a sum of layers.

def render_layer(layer, rate, rng, jitter_semitones=0.0):
    amp_spec = layer.get("a", [[0, 1], [0.2, 0]])
    length = layer.get("len", curve_end(amp_spec))
    n = max(1, int(length * rate))
    semis = jitter_semitones
    freqs = curve(layer.get("f", 440.0), n, rate, exponential=True)
    if "vib" in layer:
        vib_rate, vib_depth = layer["vib"]
        for i in range(n):
            freqs[i] *= 2.0 ** ((vib_depth * math.sin(TWO_PI * vib_rate * i / rate)) / 12.0)
    if semis:
        ratio = 2.0 ** (semis / 12.0)
        freqs = [f * ratio for f in freqs]
    sig = oscillator(layer.get("w", "sine"), freqs, rate, rng, layer.get("duty", 0.5), layer.get("fm"),
                     layer.get("dens", 30.0))
    sig = apply_filters(sig, layer, n, rate)
    amps = curve(amp_spec, n, rate)
    gain = layer.get("g", 1.0)
    trem = layer.get("trem")
    drive = layer.get("drive", 0.0)
    for i in range(n):
        v = sig[i] * amps[i] * gain
        if trem:
            v *= 1.0 - trem[1] * (0.5 + 0.5 * math.sin(TWO_PI * trem[0] * i / rate))
        if drive:
            v = math.tanh(v * (1.0 + drive)) / math.tanh(1.0 + drive)
        sig[i] = v
    return sig


def render_sfx(recipe, rng, np_rng):
    rate = SFX_RATE
    length = recipe["len"]
    loop = recipe.get("loop", False)
    extra = LOOP_FADE if loop else 0.0
    n = int((length + extra) * rate)
    buf = [0.0] * n
    for layer in recipe.get("layers", []):
        count, every = layer.get("rep", [1, 0.0])
        for r in range(int(count)):
            jitter = rng.uniform(-1.0, 1.0) * layer.get("jit", 0.0)
            step = layer.get("step", 0.0) * r
            part = render_layer(layer, rate, rng, jitter + step)
            start = int((layer.get("t0", 0.0) + r * every + rng.uniform(0, layer.get("tjit", 0.0))) * rate)
            decay = layer.get("repdecay", 1.0) ** r
            for i, v in enumerate(part):
                j = start + i
                if j >= n:
                    if loop:
                        j %= n
                    else:
                        break
                buf[j] += v * decay
    if "voices" in recipe:
        sung = voice.render(recipe["voices"], n, rate, np_rng)
        buf = [a + b for a, b in zip(buf, sung.tolist())]
    if loop:
        buf = close_loop(buf, int(length * rate), int(extra * rate))
    else:
        fade_edges(buf, rate)
    return np.array(buf), rate


def close_loop(buf, length, fade):
    """The last `fade` samples cross-fade (equal power) into the first: the loop has no seam."""
    out = buf[:length]
    for i in range(fade):
        k = i / fade
        out[i] = buf[length + i] * math.cos(k * math.pi / 2) + out[i] * math.sin(k * math.pi / 2)
    return out


def fade_edges(buf, rate):
    n = len(buf)
    fin = min(n // 4, int(0.002 * rate))
    fout = min(n // 4, int(0.01 * rate))
    for i in range(fin):
        buf[i] *= i / fin
    for i in range(fout):
        buf[n - 1 - i] *= i / fout


# ---------------------------------------------------------------------------------------------
# Level, files and checks.

def recipes():
    found = []
    for group, _ in GROUPS:
        folder = os.path.join(RECIPES, group)
        for name in sorted(os.listdir(folder)):
            if name.endswith(".json"):
                found.append((group, name[:-5], os.path.join(folder, name)))
    return found


def load_recipe(path):
    with open(path) as f:
        return json.load(f)


def write_libraries(all_recipes):
    for group, library in GROUPS:
        items = []
        for g, name, path in all_recipes:
            if g != group:
                continue
            recipe = load_recipe(path)
            clip = "audio/%s/%s.%s" % ("music" if recipe.get("kind") == "music" else "sfx", name,
                                       "ogg" if shutil.which("oggenc") else "wav")
            items.append({"id": name, "clip": clip, "volume": recipe.get("volume", 1.0)})
        document = {"objects": [{"name": library,
                                 "components": [{"type": "AudioLibrary", "fields": {"items": items}}]}]}
        with open(os.path.join(LIBRARY_OUT, library + ".json"), "w") as f:
            f.write("// Generated by tools/soundgen/soundgen.py from its recipes; edit the recipes instead.\n")
            json.dump(document, f, indent=2)
            f.write("\n")
    children = [{"name": library, "prefab": "Prefabs/Audio/" + library} for _, library in GROUPS]
    document = {"objects": [{"name": "AudioLibrary",
                             "components": [{"type": "AudioLibrary",
                                             "fields": {"subLibraries": ["AudioLibrary/" + c["name"] for c in children]}}],
                             "children": children}]}
    with open(os.path.join(LIBRARY_OUT, "AudioLibrary.json"), "w") as f:
        f.write("// Every sound of the game: one sub-library per area, merged when the library wakes.\n")
        json.dump(document, f, indent=2)
        f.write("\n")


def measure(buf, rate, loop):
    x = levels.channels(buf)
    return {"seconds": len(x) / rate, "channels": x.shape[1], "rate": rate, "loudness": levels.loudness(buf, rate),
            "lufs": levels.lufs(buf, rate), "peak": float(np.max(np.abs(x))), "dc": float(np.max(np.abs(x.mean(axis=0)))),
            "seam": levels.seam(buf) if loop else 0.0}


def music_faults(recipe, m, buf):
    """The rules of the music: one to two minutes, stereo at 44.1 kHz, at least two different
    sections, and no passage that comes back unchanged within a minute."""
    faults = []
    if not MUSIC_SECONDS[0] <= m["seconds"] <= MUSIC_SECONDS[1]:
        faults.append("length")
    if m["channels"] != 2:
        faults.append("mono")
    if m["rate"] != music.RATE:
        faults.append("rate")
    form, total = music.layout(recipe)
    sections = music.resolve_sections(recipe)
    progressions = {sections[name]["chords"].replace("|", " ").strip() for name, _, _, _ in form}
    if len(form) < 2 or len(progressions) < 2:
        faults.append("sections")
    if abs(total / music.RATE - m["seconds"]) > 0.01:
        faults.append("beats")
    bar = 60.0 / recipe["bpm"] * recipe.get("beatsPerBar", 4)
    m["repeat"] = levels.closest_repeat(buf, m["rate"], PHRASE_BARS * bar, REPEAT_WINDOW)
    if m["repeat"] > REPEAT_LIMIT:
        faults.append("repeats")
    return faults


def render(name, recipe, kind, base):
    seed = recipe.get("seed", sum(map(ord, name)))
    if kind == "music":
        buf, _ = music.render(recipe, seed)
        rate = music.RATE
    else:
        buf, rate = render_sfx(recipe, random.Random(seed), np.random.default_rng(seed))
        buf = buf - buf.mean()
    buf = levels.normalise(buf, rate, TARGET_LOUDNESS[kind])
    quality = QUALITY[kind]
    target = levels.encode(buf, rate, base, quality)
    if target.endswith(".ogg") and shutil.which("oggdec"):
        # Lossy coding can push sharp transients up; such a clip is made again a little lower.
        decoded_peak = float(np.max(np.abs(levels.decode(base)[0])))
        if decoded_peak > DECODED_PEAK_LIMIT - 0.02:
            buf = buf * ((DECODED_PEAK_LIMIT - 0.04) / decoded_peak)
            levels.encode(buf, rate, base, quality)
    return buf, rate


def folder_bytes(folder):
    return sum(os.path.getsize(os.path.join(d, f)) for d, _, files in os.walk(folder) for f in files)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", help="AudioId names to make (default: all)")
    parser.add_argument("--check", action="store_true", help="only decode and measure the files made before")
    parser.add_argument("--libraries", action="store_true", help="only write the library templates")
    args = parser.parse_args()

    all_recipes = recipes()
    if args.libraries:
        write_libraries(all_recipes)
        return
    wanted = set(args.names)
    unknown = wanted - {name for _, name, _ in all_recipes}
    if unknown:
        sys.exit("no recipe for " + ", ".join(sorted(unknown)))
    os.makedirs(os.path.join(AUDIO_OUT, "sfx"), exist_ok=True)
    os.makedirs(os.path.join(AUDIO_OUT, "music"), exist_ok=True)
    os.makedirs(LIBRARY_OUT, exist_ok=True)

    print("%-24s %7s %2s %5s %6s %6s %6s %8s %6s %6s" % ("clip", "seconds", "ch", "Hz", "loud", "LUFS", "peak", "dc",
                                                       "seam", "repeat"))
    problems = 0
    for group, name, path in all_recipes:
        if wanted and name not in wanted:
            continue
        recipe = load_recipe(path)
        kind = "music" if recipe.get("kind") == "music" else "sfx"
        loop = kind == "music" or recipe.get("loop", False)
        base = os.path.join(AUDIO_OUT, "music" if kind == "music" else "sfx", name)
        try:
            if args.check:
                buf, rate = levels.decode(base)
            else:
                buf, rate = render(name, recipe, kind, base)
        except (ValueError, KeyError) as error:
            print("%-24s FAULT: %s: %s" % (name, os.path.relpath(path, HERE), error))
            problems += 1
            continue
        m = measure(buf, rate, loop)
        faults = []
        if m["peak"] > (DECODED_PEAK_LIMIT if args.check else levels.PEAK_LIMIT + 0.01):
            faults.append("peak")
        if abs(m["loudness"] - TARGET_LOUDNESS[kind]) > LOUDNESS_TOLERANCE:
            faults.append("level")
        if m["dc"] > 0.002:
            faults.append("dc")
        if loop and m["seam"] > 1.0:
            faults.append("seam")
        if kind == "music":
            faults += music_faults(recipe, m, buf)
        problems += len(faults)
        print("%-24s %7.2f %2d %5d %6.1f %6.1f %6.3f %8.5f %6.3f %6s%s%s" % (
            name, m["seconds"], m["channels"], m["rate"], m["loudness"], m["lufs"], m["peak"], m["dc"], m["seam"],
            "%.2f" % m["repeat"] if "repeat" in m else "", "  loop" if loop else "",
            "  FAULT: " + ", ".join(faults) if faults else ""))
    if not args.check and not wanted:
        write_libraries(all_recipes)
    if not wanted:
        size = folder_bytes(AUDIO_OUT)
        print("assets/audio: %.2f MB%s" % (size / 1e6, "  FAULT: size" if size > MAX_AUDIO_BYTES else ""))
        problems += size > MAX_AUDIO_BYTES
    if problems:
        sys.exit("%d fault(s) found" % problems)


if __name__ == "__main__":
    main()

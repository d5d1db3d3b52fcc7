#!/usr/bin/env python3
"""Kelvaro's sound generator: turns the recipes in tools/soundgen/recipes/ into the game's clips.

Every recipe is one JSON file named after its AudioId (recipes/<group>/<AudioId>.json). Effects are
layers of oscillators, noise and crackle with envelopes, pitch glides and filters; music is a small
sequencer (chords, bass, arpeggio, melody and drums) whose loop is an exact number of beats. Every
clip is brought to one loudness, and loops are made seamless. Only the standard library is used;
Ogg files are made with oggenc when it is installed, WAV files otherwise.

    python3 tools/soundgen/soundgen.py                 # every recipe
    python3 tools/soundgen/soundgen.py Jump Explosion  # some of them
    python3 tools/soundgen/soundgen.py --check         # measure the generated files only
"""

import argparse
import json
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RECIPES = os.path.join(HERE, "recipes")
AUDIO_OUT = os.path.join(ROOT, "assets", "audio")
LIBRARY_OUT = os.path.join(ROOT, "assets", "Prefabs", "Audio")

SFX_RATE = 22050
MUSIC_RATE = 32000
# Gated RMS every clip is brought to, and the peak nothing may pass.
TARGET_RMS = {"sfx": 0.16, "music": 0.13}
PEAK_LIMIT = 0.85
# What a decoded file may reach: lossy coding adds a little to the peaks, never up to full scale.
DECODED_PEAK_LIMIT = 0.97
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


def render_sfx(recipe, rng):
    rate = SFX_RATE
    length = recipe["len"]
    loop = recipe.get("loop", False)
    extra = LOOP_FADE if loop else 0.0
    n = int((length + extra) * rate)
    buf = [0.0] * n
    for layer in recipe["layers"]:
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
    if loop:
        buf = close_loop(buf, int(length * rate), int(extra * rate))
    else:
        fade_edges(buf, rate)
    return buf, rate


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
# Music: chords, bass, arpeggio, melody and drums, looping after a whole number of bars.

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "maj7": [0, 4, 7, 11], "m7": [0, 3, 7, 10],
                "sus": [0, 5, 7], "6": [0, 4, 7, 9]}


def midi(name):
    """'C#5' -> 73."""
    letter = name[0].upper()
    rest = name[1:]
    semis = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + semis


def hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def parse_chord(text):
    root = text[0]
    rest = text[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    return midi(root + "3") % 12, CHORD_SHAPES[rest]


def parse_line(text):
    """'C5/1 E5/0.5 r/0.5 C4+E4+G4/2' -> [(beats, [notes])]; bars may be split by '|'."""
    events = []
    for token in text.replace("|", " ").split():
        pitch, _, beats = token.partition("/")
        notes = [] if pitch == "r" else [midi(p) for p in pitch.split("+")]
        events.append((float(beats or 1), notes))
    return events


def render_note(buf, start, freq, beats_seconds, inst, rate, rng, velocity=1.0):
    attack, decay, sustain, release = inst.get("env", [0.005, 0.1, 0.6, 0.08])
    hold = beats_seconds * inst.get("gate", 0.85)
    length = hold + release
    n = int(length * rate)
    amp = [0.0] * n
    for i in range(n):
        t = i / rate
        if t < attack:
            level = t / attack
        elif t < attack + decay:
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay
        else:
            level = sustain
        if t > hold:
            level *= max(0.0, 1.0 - (t - hold) / release)
        amp[i] = level
    freqs = [freq] * n
    if "vib" in inst:
        vr, vd = inst["vib"]
        for i in range(n):
            freqs[i] *= 2.0 ** ((vd * math.sin(TWO_PI * vr * i / rate) * min(1.0, i / (0.15 * rate))) / 12.0)
    sig = oscillator(inst.get("w", "sq"), freqs, rate, rng, inst.get("duty", 0.5), inst.get("fm"))
    if "detune" in inst:
        cents = inst["detune"]
        other = oscillator(inst.get("w", "sq"), [f * 2.0 ** (cents / 1200.0) for f in freqs], rate, rng,
                           inst.get("duty", 0.5), inst.get("fm"))
        sig = [(a + b) * 0.5 for a, b in zip(sig, other)]
    if "lp" in inst:
        cutoff = inst["lp"]
        sig = svf(sig, "lp", [cutoff * (1.0 + inst.get("lpenv", 0.0) * a) for a in amp], inst.get("q", 0.8), rate)
    gain = inst.get("g", 0.3) * velocity
    size = len(buf)
    for i in range(n):
        buf[(start + i) % size] += sig[i] * amp[i] * gain


def drum(buf, start, kind, rate, rng, gain):
    size = len(buf)
    if kind == "kick":
        n = int(0.3 * rate)
        phase = 0.0
        for i in range(n):
            t = i / rate
            f = 45.0 + 110.0 * math.exp(-t * 30.0)
            phase += f / rate
            v = math.sin(TWO_PI * phase) * math.exp(-t * 11.0)
            buf[(start + i) % size] += v * gain
    elif kind in ("snare", "clap"):
        n = int(0.2 * rate)
        noise = svf([rng.uniform(-1, 1) for _ in range(n)], "bp", [1800.0 if kind == "snare" else 1200.0] * n,
                    1.2, rate)
        phase = 0.0
        for i in range(n):
            t = i / rate
            env = math.exp(-t * (22.0 if kind == "snare" else 30.0))
            if kind == "clap" and t < 0.03:
                env *= 0.6 + 0.4 * math.sin(TWO_PI * 100 * t) ** 2
            phase += 190.0 / rate
            tone = math.sin(TWO_PI * phase) * math.exp(-t * 35.0) if kind == "snare" else 0.0
            buf[(start + i) % size] += (noise[i] * 1.6 * env + 0.5 * tone) * gain
    elif kind in ("hat", "shaker"):
        n = int((0.05 if kind == "hat" else 0.09) * rate)
        noise = svf([rng.uniform(-1, 1) for _ in range(n)], "hp", [7000.0 if kind == "hat" else 4500.0] * n,
                    0.7, rate)
        for i in range(n):
            t = i / rate
            env = math.exp(-t * (70.0 if kind == "hat" else 35.0))
            if kind == "shaker":
                env *= min(1.0, t / 0.015)
            buf[(start + i) % size] += noise[i] * env * gain * 0.8
    elif kind == "block":
        n = int(0.08 * rate)
        phase = 0.0
        for i in range(n):
            t = i / rate
            phase += 1100.0 / rate
            buf[(start + i) % size] += math.sin(TWO_PI * phase) * math.exp(-t * 60.0) * gain * 0.6
    else:
        raise ValueError("unknown drum " + kind)


def chord_notes(chord, octave):
    root, shape = chord
    base = 12 * (octave + 1) + root
    return [base + s for s in shape]


def render_music(recipe, rng):
    rate = MUSIC_RATE
    bpm = recipe["bpm"]
    beat = int(round(rate * 60.0 / bpm))
    if beat * bpm != rate * 60:
        raise ValueError("bpm %s gives no whole number of samples per beat at %d Hz" % (bpm, rate))
    bar_beats = recipe.get("beatsPerBar", 4)
    chords = [parse_chord(c) for c in recipe["chords"]]
    bars = len(chords)
    total = beat * bar_beats * bars
    buf = [0.0] * total
    swing = recipe.get("swing", 0.0)

    def at(beats):
        whole = math.floor(beats * 2 + 1e-9)
        frac = beats * 2 - whole
        # Swing delays every second eighth note.
        offset = swing * 0.5 if whole % 2 == 1 and frac < 1e-6 else 0.0
        return int(round((beats + offset) * beat))

    for part in recipe.get("parts", []):
        inst = part["inst"]
        kind = part["kind"]
        if kind == "line":
            pos = 0.0
            events = parse_line(part["notes"])
            length = sum(b for b, _ in events)
            if abs(length - bar_beats * bars) > 1e-6 and not part.get("repeat"):
                raise ValueError("a line lasts %s beats, the loop %s" % (length, bar_beats * bars))
            while pos < bar_beats * bars - 1e-9:
                for beats, notes in events:
                    for note in notes:
                        render_note(buf, at(pos), hz(note + part.get("transpose", 0)), beats * 60.0 / bpm, inst,
                                    rate, rng)
                    pos += beats
        elif kind in ("bass", "arp", "pad"):
            pattern = parse_pattern(part["pattern"])
            octave = part.get("octave", 2)
            for b, chord in enumerate(chords):
                notes = chord_notes(chord, octave)
                for beat_pos, degree, beats in pattern:
                    if kind == "pad":
                        chosen = notes
                    else:
                        chosen = [pick_degree(notes, degree)]
                    for note in chosen:
                        render_note(buf, at(b * bar_beats + beat_pos), hz(note), beats * 60.0 / bpm, inst, rate,
                                    rng)
        else:
            raise ValueError("unknown part " + kind)

    for name, steps in recipe.get("drums", {}).items():
        kind, _, gain = name.partition("@")
        gain = float(gain or 0.5)
        pattern = steps.replace(" ", "")
        per_bar = len(pattern)
        for b in range(bars):
            for s, ch in enumerate(pattern):
                if ch in "xX":
                    drum(buf, at(b * bar_beats + s * bar_beats / per_bar), kind, rate, rng,
                         gain * (1.0 if ch == "X" else 0.75))
    return buf, rate


def parse_pattern(text):
    """'0:R:1 1:5:1 2:8:0.5' -> [(beat, degree, beats)]."""
    out = []
    for token in text.split():
        beat, degree, beats = token.split(":")
        out.append((float(beat), degree, float(beats)))
    return out


def pick_degree(notes, degree):
    """R root, 3 third, 5 fifth, 7 seventh (or octave), 8 octave, 10 tenth; '-' lowers an octave."""
    down = degree.startswith("-")
    degree = degree.lstrip("-")
    table = {"R": 0, "3": 1, "5": 2, "7": 3 if len(notes) > 3 else None}
    if degree == "8":
        note = notes[0] + 12
    elif degree == "10":
        note = notes[1] + 12
    else:
        index = table[degree]
        note = notes[index] if index is not None else notes[0] + 12
    return note - 12 if down else note


# ---------------------------------------------------------------------------------------------
# Level, files and checks.

def remove_dc(buf):
    mean = sum(buf) / len(buf)
    return [v - mean for v in buf]


def gated_rms(buf, rate):
    window = max(1, int(0.02 * rate))
    energies = []
    for s in range(0, len(buf) - window + 1, window):
        chunk = buf[s:s + window]
        energies.append(sum(v * v for v in chunk) / window)
    if not energies:
        return 0.0
    loudest = max(energies)
    gated = [e for e in energies if e > loudest * 1e-3] or energies
    return math.sqrt(sum(gated) / len(gated))


def normalise(buf, rate, target):
    rms = gated_rms(buf, rate)
    peak = max(abs(v) for v in buf) or 1.0
    gain = target / rms if rms > 0 else 1.0
    # Spiky sounds may not reach the level by gain alone; a soft knee takes the rest.
    gain = min(gain, 1.6 * PEAK_LIMIT / peak)
    knee = 0.6
    out = []
    for v in buf:
        x = v * gain
        a = abs(x)
        if a > knee:
            a = knee + (PEAK_LIMIT - knee) * math.tanh((a - knee) / (PEAK_LIMIT - knee))
            x = a if x > 0 else -a
        out.append(x)
    return out


def write_wav(path, buf, rate):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in buf))


def read_wav(path):
    with wave.open(path, "rb") as w:
        frames = w.readframes(w.getnframes())
        rate = w.getframerate()
    count = len(frames) // 2
    return [v / 32767.0 for v in struct.unpack("<%dh" % count, frames)], rate


def encode(buf, rate, out_base, kind):
    wav_fd, wav_path = tempfile.mkstemp(suffix=".wav")
    os.close(wav_fd)
    try:
        write_wav(wav_path, buf, rate)
        if shutil.which("oggenc"):
            target = out_base + ".ogg"
            quality = "4" if kind == "music" else "5"
            subprocess.run(["oggenc", "-Q", "-q", quality, "-o", target, wav_path], check=True)
            stale = out_base + ".wav"
        else:
            target = out_base + ".wav"
            shutil.copyfile(wav_path, target)
            stale = out_base + ".ogg"
        if os.path.exists(stale):
            os.remove(stale)
        return target
    finally:
        os.remove(wav_path)


def measure(buf, rate, loop):
    """Length, level, DC and, for a loop, how its seam compares with the steps inside it: the jump
    from the last sample to the first divided by the 99th percentile of sample-to-sample steps
    (1 or less means the seam is as smooth as the sound itself)."""
    peak = max(abs(v) for v in buf)
    dc = sum(buf) / len(buf)
    seam = 0.0
    if loop:
        steps = sorted(abs(buf[i + 1] - buf[i]) for i in range(len(buf) - 1))
        typical = steps[int(0.99 * (len(steps) - 1))] or 1e-9
        seam = abs(buf[0] - buf[-1]) / typical
    return {"seconds": len(buf) / rate, "rms": gated_rms(buf, rate), "peak": peak, "dc": dc, "seam": seam}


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

    print("%-26s %7s %7s %7s %9s %8s" % ("clip", "seconds", "rms", "peak", "dc", "seam"))
    problems = 0
    for group, name, path in all_recipes:
        if wanted and name not in wanted:
            continue
        recipe = load_recipe(path)
        kind = "music" if recipe.get("kind") == "music" else "sfx"
        loop = kind == "music" or recipe.get("loop", False)
        base = os.path.join(AUDIO_OUT, "music" if kind == "music" else "sfx", name)
        if args.check:
            buf, rate = decode(base)
        else:
            rng = random.Random(recipe.get("seed", sum(map(ord, name))))
            buf, rate = render_music(recipe, rng) if kind == "music" else render_sfx(recipe, rng)
            buf = normalise(remove_dc(buf), rate, TARGET_RMS[kind])
            target = encode(buf, rate, base, kind)
            if target.endswith(".ogg") and shutil.which("oggdec"):
                # Lossy coding can push sharp transients up; such a clip is made again a little lower.
                decoded_peak = max(abs(v) for v in decode(base)[0])
                if decoded_peak > DECODED_PEAK_LIMIT - 0.02:
                    scale = (DECODED_PEAK_LIMIT - 0.04) / decoded_peak
                    buf = [v * scale for v in buf]
                    encode(buf, rate, base, kind)
        m = measure(buf, rate, loop)
        faults = []
        if m["peak"] > (DECODED_PEAK_LIMIT if args.check else PEAK_LIMIT + 0.01):
            faults.append("peak")
        if abs(m["rms"] - TARGET_RMS[kind]) > 0.15 * TARGET_RMS[kind]:
            faults.append("level")
        if abs(m["dc"]) > 0.002:
            faults.append("dc")
        if loop and m["seam"] > 1.0:
            faults.append("seam")
        if kind == "music" and abs(m["seconds"] * recipe["bpm"] / 60.0 - round(m["seconds"] * recipe["bpm"] / 60.0)) > 1e-6:
            faults.append("beats")
        problems += len(faults)
        print("%-26s %7.2f %7.3f %7.3f %9.5f %8.3f%s%s" % (name, m["seconds"], m["rms"], m["peak"], m["dc"], m["seam"],
                                                          "  loop" if loop else "",
                                                          "  FAULT: " + ", ".join(faults) if faults else ""))
    if not args.check and not wanted:
        write_libraries(all_recipes)
    if problems:
        sys.exit("%d fault(s) found" % problems)


def decode(base):
    if os.path.exists(base + ".wav"):
        return read_wav(base + ".wav")
    if not shutil.which("oggdec"):
        sys.exit("oggdec is needed to measure Ogg files")
    fd, path = tempfile.mkstemp(suffix=".wav")
    os.close(fd)
    try:
        subprocess.run(["oggdec", "-Q", "-o", path, base + ".ogg"], check=True)
        return read_wav(path)
    finally:
        os.remove(path)


if __name__ == "__main__":
    main()

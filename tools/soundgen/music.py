"""The music sequencer: a recipe of instruments, sections and a form becomes one stereo loop.

A track is a row of sections (`form`), each a few bars with its own chords, parts and drums; a
section may start `like` another and change only some parts, which is how a melody returns with
variations. Every note that rings past the loop's end wraps round to its start and the reverb is
applied round the loop too, so the seam sounds like the music going on. See README.md for the format.
"""

import math
import random

import numpy as np

import instruments
import room

RATE = 44100

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "maj7": [0, 4, 7, 11], "m7": [0, 3, 7, 10],
                "sus": [0, 5, 7], "sus2": [0, 2, 7], "6": [0, 4, 7, 9], "m6": [0, 3, 7, 9], "add9": [0, 4, 7, 14],
                "dim": [0, 3, 6], "9": [0, 4, 7, 10, 14]}
SCALES = {"major": [0, 2, 4, 5, 7, 9, 11], "minor": [0, 2, 3, 5, 7, 8, 10], "pentatonic": [0, 2, 4, 7, 9],
          "minorpentatonic": [0, 3, 5, 7, 10], "dorian": [0, 2, 3, 5, 7, 9, 10]}


def midi(name):
    """'C#5' -> 73."""
    letter = name[:1].upper()
    if letter not in NOTE_INDEX:
        raise ValueError("unknown note %r" % name)
    rest = name[1:]
    semis = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if not rest.lstrip("-").isdigit():
        raise ValueError("note %r has no octave" % name)
    return 12 * (int(rest) + 1) + semis


def hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def parse_chord(text):
    if text[:1].upper() not in NOTE_INDEX:
        raise ValueError("unknown chord %r" % text)
    root = text[0]
    rest = text[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    if rest not in CHORD_SHAPES:
        raise ValueError("unknown chord %r" % text)
    return midi(root + "3") % 12, CHORD_SHAPES[rest]


def parse_chords(text, bar_beats):
    """'C Am | F,G G7' -> per bar [(beat, chord)]: a bar of 'F,G' is split in equal parts."""
    bars = []
    for token in text.replace("|", " ").split():
        names = token.split(",")
        bars.append([(i * bar_beats / len(names), parse_chord(c)) for i, c in enumerate(names)])
    return bars


def chord_at(bar, beat):
    current = bar[0][1]
    for start, chord in bar:
        if beat + 1e-9 >= start:
            current = chord
    return current


def chord_notes(chord, octave):
    root, shape = chord
    base = 12 * (octave + 1) + root
    return [base + s for s in shape]


def pick_degree(notes, degree):
    """R root, 3 third, 5 fifth, 7 seventh (or octave), 8 octave, 10 tenth; '-' lowers an octave."""
    down = degree.startswith("-")
    degree = degree.lstrip("-")
    table = {"R": 0, "3": 1, "5": 2, "7": 3 if len(notes) > 3 else None}
    if degree == "8":
        note = notes[0] + 12
    elif degree == "10":
        note = notes[1] + 12
    elif degree in table:
        index = table[degree]
        note = notes[index] if index is not None else notes[0] + 12
    else:
        raise ValueError("unknown degree %r" % degree)
    return note - 12 if down else note


def parse_pattern(text):
    """'0:R:1 1:5:1:0.7 2:*:0.5' -> [(beat, degree, beats, velocity)]; '*' is the whole chord strummed."""
    out = []
    for token in text.split():
        fields = token.split(":")
        beat, degree, beats = fields[:3]
        out.append((float(beat), degree, float(beats), float(fields[3]) if len(fields) > 3 else 1.0))
    return out


def parse_line(text):
    """'C5/1 E5/0.5 r/0.5 C4+E4+G4/2' -> [(beats, [notes])]; bars may be split by '|'."""
    events = []
    for token in text.replace("|", " ").split():
        pitch, _, beats = token.partition("/")
        notes = [] if pitch == "r" else [midi(p) for p in pitch.split("+")]
        events.append((float(beats or 1), notes))
    return events


def cycle(value, index):
    if isinstance(value, list):
        return value[index % len(value)]
    return value


# ---------------------------------------------------------------------------------------------
# Sections and form.

def resolve_sections(recipe):
    """Each section with `like` takes its model's chords, parts and drums and then its own."""
    raw = recipe["sections"]
    done = {}

    def resolve(name, seen=()):
        if name in done:
            return done[name]
        if name not in raw:
            raise ValueError("form names section %r, which is not defined" % name)
        if name in seen:
            raise ValueError("section %r is like itself" % name)
        own = raw[name]
        base = resolve(own["like"], seen + (name,)) if "like" in own else {"parts": {}, "drums": {}}
        merged = {key: value for key, value in base.items() if key not in ("parts", "drums")}
        merged.pop("fill", None)
        merged.update({k: v for k, v in own.items() if k not in ("like", "parts", "drums")})
        parts = dict(base["parts"])
        parts.update(own.get("parts", {}))
        drums = dict(base["drums"]) if "drums" not in own or own.get("keepDrums", True) else {}
        drums.update(own.get("drums", {}))
        merged["parts"] = {k: v for k, v in parts.items() if v is not None}
        merged["drums"] = {k: v for k, v in drums.items() if v is not None}
        done[name] = merged
        return merged

    return {name: resolve(name) for name in raw}


def beat_samples(recipe):
    bpm = recipe["bpm"]
    beat = int(round(RATE * 60.0 / bpm))
    if beat * bpm != RATE * 60:
        raise ValueError("bpm %s gives no whole number of samples per beat at %d Hz" % (bpm, RATE))
    return beat


def layout(recipe):
    """The form as [(section name, first bar, bars, seconds at start)] and the loop's length in samples."""
    sections = resolve_sections(recipe)
    bar_beats = recipe.get("beatsPerBar", 4)
    beat = beat_samples(recipe)
    out = []
    bar = 0
    for name in recipe["form"]:
        if name not in sections:
            raise ValueError("form names section %r, which is not defined" % name)
        bars = len(parse_chords(sections[name]["chords"], bar_beats))
        out.append((name, bar, bars, bar * bar_beats * beat / RATE))
        bar += bars
    return out, bar * bar_beats * beat


# ---------------------------------------------------------------------------------------------
# A generated tune: a two-bar motif that answers itself and comes home at the section's end.

def scale_notes(key, scale_name, low, high):
    tonic = midi(key + "0") % 12
    steps = SCALES[scale_name]
    return [n for n in range(low, high + 1) if (n - tonic) % 12 in steps]


def tune_events(part, recipe, chords_by_bar, bar_beats):
    """[(beat, beats, note)] across the section; same seed, same motif; `vary` alters some notes."""
    rng = random.Random(part.get("seed", 1))
    low, high = midi(part.get("range", ["C5", "C6"])[0]), midi(part.get("range", ["C5", "C6"])[1])
    notes = scale_notes(part.get("key", recipe.get("key", "C")), part.get("scale", "pentatonic"), low, high)
    rhythms = part["rhythm"]
    bars = len(chords_by_bar)
    # Mostly steps, now and then a skip: a tune a child can sing.
    motif = [rng.choice([-1, -1, 1, 1, -2, 2, 0, 1, -1, 2]) for _ in range(32)]
    vary_rng = random.Random(part.get("varySeed", part.get("seed", 1) * 7 + 3))
    vary = part.get("vary", 0.0)
    position = len(notes) // 2
    events = []
    for bar in range(bars):
        beat = 0.0
        # Two-bar cells; the second four bars of every eight take the motif's other half.
        step_in_motif = (bar % 2) * 8 + ((bar // 4) % 2) * 16
        tokens = cycle(rhythms, bar).split()
        last_bar = bar == bars - 1
        sounding = [i for i, token in enumerate(tokens) if not token.startswith("r")]
        final = sounding[-1] if last_bar and sounding else None
        for i, token in enumerate(tokens):
            rest = token.startswith("r")
            beats = float(token.lstrip("r"))
            if not rest:
                step = motif[(step_in_motif + i) % len(motif)]
                # The answering phrase turns the motif upside down, so the tune goes somewhere.
                if bar % 4 in (2, 3):
                    step = -step
                if vary and vary_rng.random() < vary:
                    step += vary_rng.choice([-1, 1])
                # At the edges of its range the tune turns back instead of sticking there.
                if not 0 <= position + step < len(notes):
                    step = -step
                position = max(0, min(len(notes) - 1, position + step))
                chord = chord_at(chords_by_bar[bar], beat)
                strong = abs(beat - round(beat)) < 1e-6 and int(round(beat)) % 2 == 0
                if strong or i == final or beats >= 2:
                    tones = {(chord[0] + s) % 12 for s in chord[1]}
                    if i == final:
                        tones = {chord[0]}
                    candidates = [j for j, n in enumerate(notes) if n % 12 in tones]
                    if candidates:
                        position = min(candidates, key=lambda j: (abs(j - position), j))
                events.append((bar * bar_beats + beat, beats, notes[position]))
            beat += beats
        if abs(beat - bar_beats) > 1e-6:
            raise ValueError("a tune's bar rhythm %r lasts %s beats, not %s" % (cycle(rhythms, bar), beat, bar_beats))
    return events


# ---------------------------------------------------------------------------------------------
# Rendering.

class Mix:
    """The loop's stereo dry bus and its mono reverb send; everything added wraps round the end."""

    def __init__(self, n):
        self.n = n
        self.dry = np.zeros((n, 2))
        self.send = np.zeros(n)

    def _add(self, target, start, sound):
        start %= self.n
        m = min(len(sound), self.n - start)
        target[start:start + m] += sound[:m]
        rest = sound[m:]
        while len(rest):
            k = min(len(rest), self.n)
            target[:k] += rest[:k]
            rest = rest[k:]

    def add(self, start, sound, pan, gain, reverb):
        if sound.ndim == 1:
            angle = (pan + 1.0) * math.pi / 4
            stereo = np.stack([sound * math.cos(angle), sound * math.sin(angle)], axis=1) * math.sqrt(2)
        else:
            stereo = sound.copy()
            if pan:
                stereo[:, 0] *= math.sqrt(1.0 - pan) if pan > 0 else 1.0
                stereo[:, 1] *= math.sqrt(1.0 + pan) if pan < 0 else 1.0
        self._add(self.dry, start, stereo * gain)
        if reverb:
            self._add(self.send, start, stereo.mean(axis=1) * gain * reverb)


def render(recipe, seed):
    """The whole loop as an (n, 2) array at RATE, and the form's layout."""
    rng = np.random.default_rng(seed)
    human = random.Random(seed)
    sections = resolve_sections(recipe)
    bar_beats = recipe.get("beatsPerBar", 4)
    beat = beat_samples(recipe)
    bpm = recipe["bpm"]
    swing = recipe.get("swing", 0.0)
    spread = recipe.get("humanise", 0.006)
    insts = recipe["instruments"]
    form, total = layout(recipe)
    mix = Mix(total)

    def at(beats):
        whole = math.floor(beats * 2 + 1e-9)
        frac = beats * 2 - whole
        offset = swing * 0.5 if whole % 2 == 1 and frac < 1e-6 else 0.0
        return int(round((beats + offset) * beat + human.uniform(-spread, spread) * RATE))

    def play(inst_name, start_beat, note, beats, velocity=1.0):
        inst = insts[inst_name]
        vel = velocity * (1.0 + human.uniform(-0.07, 0.07))
        sound = instruments.note(inst, hz(note + inst.get("transpose", 0)), beats * 60.0 / bpm, RATE, rng)
        mix.add(at(start_beat), sound, inst.get("pan", 0.0), inst.get("g", 0.3) * vel, inst.get("reverb", 0.2))

    for name, first_bar, bars, _ in form:
        section = sections[name]
        chords = parse_chords(section["chords"], bar_beats)
        origin = first_bar * bar_beats
        for part_name, part in sorted(section["parts"].items()):
            inst = part.get("inst", part_name)
            if inst not in insts:
                raise ValueError("part %r plays instrument %r, which is not defined" % (part_name, inst))
            kind = part["kind"]
            begin = part.get("from", 0)
            if kind == "line":
                pos = 0.0
                for beats, notes in parse_line(part["notes"]):
                    if pos >= begin * bar_beats:
                        for n in notes:
                            play(inst, origin + pos, n + part.get("transpose", 0), beats, part.get("vel", 1.0))
                    pos += beats
                if abs(pos - bars * bar_beats) > 1e-6:
                    raise ValueError("section %r: line %r lasts %s beats, the section %s"
                                     % (name, part_name, pos, bars * bar_beats))
            elif kind == "tune":
                for start, beats, n in tune_events(part, recipe, chords, bar_beats):
                    if start >= begin * bar_beats:
                        play(inst, origin + start, n + part.get("transpose", 0), beats * part.get("legato", 1.0),
                             part.get("vel", 1.0))
            elif kind in ("bass", "arp", "pad"):
                octave = part.get("octave", 2)
                for b in range(begin, bars):
                    pattern = parse_pattern(cycle(part["pattern"], b))
                    for beat_pos, degree, beats, vel in pattern:
                        chord = chord_at(chords[b], beat_pos)
                        notes = chord_notes(chord, octave)
                        start = origin + b * bar_beats + beat_pos
                        vel *= part.get("vel", 1.0)
                        if kind == "pad":
                            centre = 12 * (octave + 1) + 7
                            voiced = sorted(centre - 6 + (n - centre + 6) % 12 for n in notes)
                            for n in voiced:
                                play(inst, start, n, beats, vel)
                        elif degree == "*":
                            for k, n in enumerate(notes[:4]):
                                play(inst, start + k * 0.018 * bpm / 60.0, n, beats - k * 0.018 * bpm / 60.0,
                                     vel * (1.0 - 0.08 * k))
                        else:
                            play(inst, start, pick_degree(notes, degree), beats, vel)
            else:
                raise ValueError("section %r: unknown part kind %r" % (name, kind))

        kit = recipe.get("drums", {})
        for b in range(bars):
            kit_bar = section.get("fill") if (b == bars - 1 and "fill" in section) else section["drums"]
            for key, steps in sorted(kit_bar.items()):
                kind, _, gain = key.partition("@")
                gain = float(gain or 0.5)
                pattern = cycle(steps, b).replace(" ", "")
                settings = kit.get(kind, {})
                for s, ch in enumerate(pattern):
                    if ch not in "xXo":
                        continue
                    level = gain * {"X": 1.0, "x": 0.75, "o": 0.45}[ch] * (1.0 + human.uniform(-0.1, 0.1))
                    hit = instruments.drum(kind, RATE, rng)
                    mix.add(at(origin + b * bar_beats + s * bar_beats / len(pattern)), hit,
                            settings.get("pan", 0.0), level, settings.get("reverb", 0.15))

    space = recipe.get("room", {})
    wet = room.reverb(mix.send, RATE, space.get("seconds", 1.6), space.get("damping", 0.5), seed)
    out = mix.dry + wet * space.get("wet", 1.0)
    out -= out.mean(axis=0)
    return np.roll(out, -loop_point(out), axis=0), form


def loop_point(out):
    """Where the file starts: the quietest moment a little before the first downbeat. The loop is
    circular, so any start is seamless; a quiet one also keeps the lossy coder, which knows nothing
    of the wrap, from roughening it."""
    n = len(out)
    window = int(0.002 * RATE)
    first, last = n - int(0.04 * RATE), n - int(0.008 * RATE)
    level = np.convolve(np.abs(out[first - window:last + window]).sum(axis=1), np.ones(window), mode="same")
    return first + int(np.argmin(level[window:-window]))

#!/usr/bin/python3
"""Tests of the sound generator's measures, voices and music rules.

    /usr/bin/python3 -m unittest discover -s tools/soundgen
"""

import copy
import os
import sys
import unittest

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import levels  # noqa: E402
import music  # noqa: E402
import voice  # noqa: E402

SFX = 22050


def spectrum_peaks(x, rate, bands):
    """The frequency of the strongest smoothed spectral peak in each (low, high) band."""
    freqs = np.fft.rfftfreq(len(x), 1.0 / rate)
    # The source's fall of 1/k per harmonic taken out: what is left is the vocal tract.
    magnitude = np.abs(np.fft.rfft(x * np.hanning(len(x)))) * freqs
    # Smoothed over a few harmonics: the envelope, not a single harmonic.
    width = int(150.0 / (freqs[1] - freqs[0]))
    envelope = np.convolve(magnitude, np.ones(width) / width, mode="same")
    out = []
    for lo, hi in bands:
        sel = (freqs >= lo) & (freqs < hi)
        out.append(float(freqs[sel][np.argmax(envelope[sel])]))
    return out


def pitch(x, rate, low=80.0, high=900.0):
    """Fundamental by autocorrelation."""
    x = x - x.mean()
    corr = np.correlate(x, x, mode="full")[len(x) - 1:]
    lo, hi = int(rate / high), int(rate / low)
    return rate / (lo + int(np.argmax(corr[lo:hi])))


class VoiceTest(unittest.TestCase):
    def test_vowels_carry_their_formants_at_every_size(self):
        rng = np.random.default_rng(1)
        cases = [("a", 1.0, [(500, 950), (950, 1400)]), ("i", 1.0, [(150, 450), (1900, 2700)]),
                 ("u", 1.0, [(150, 500), (600, 1100)]), ("a", 1.35, [(750, 1250), (1250, 1800)])]
        for vowel, size, bands in cases:
            with self.subTest(vowel=vowel, size=size):
                syl = {"d": 0.5, "v": vowel, "f0": 50, "a": [0.01, 0.01]}
                x = voice.syllable(syl, {"jitter": 0, "breathy": 0}, SFX, rng, 1.0, size)
                expected = [f * size for f in voice.VOWELS[vowel][0][:2]]
                for measured, want in zip(spectrum_peaks(x[1000:10000], SFX, bands), expected):
                    self.assertAlmostEqual(measured / want, 1.0, delta=0.12)

    def test_pitch_follows_the_contour_and_repeats_step_down(self):
        rng = np.random.default_rng(2)
        laugh = [{"syl": [{"t": 0, "d": 0.12, "v": "a", "f0": 220, "a": [0.01, 0.02],
                           "rep": [3, 0.2], "pitchstep": -2.0}], "jitter": 0, "breathy": 0}]
        x = voice.render(laugh, int(0.6 * SFX), SFX, rng)
        pulses = [pitch(x[int((0.2 * k + 0.03) * SFX):int((0.2 * k + 0.1) * SFX)], SFX) for k in range(3)]
        for k, f in enumerate(pulses):
            self.assertAlmostEqual(f / (220 * 2 ** (-2 * k / 12)), 1.0, delta=0.04)

    def test_an_aspirated_onset_has_no_click(self):
        rng = np.random.default_rng(3)
        x = voice.syllable({"d": 0.1, "h": 0.05, "v": "a", "f0": 200}, {"jitter": 0}, SFX, rng)
        steps = np.abs(np.diff(x))
        onset = int(0.05 * SFX)
        # Where the "h" hands over to the voice, no step stands out from the voice's own.
        self.assertLess(steps[onset - 20:onset + 20].max(), 1.5 * np.percentile(steps, 99.5))

    def test_unknown_vowel_is_named(self):
        with self.assertRaisesRegex(ValueError, "'y'"):
            voice.syllable({"d": 0.1, "v": "y"}, {}, SFX, np.random.default_rng(0))


class LevelsTest(unittest.TestCase):
    def test_loudness_of_a_full_scale_tone(self):
        rate = 48000
        t = np.arange(rate * 3) / rate
        tone = np.sin(2 * np.pi * 997 * t)
        # The recommendation's reference: a 0 dBFS 1 kHz sine in one channel reads -3.01 LUFS.
        self.assertAlmostEqual(levels.lufs(tone, rate), -3.01, delta=0.1)
        self.assertAlmostEqual(levels.lufs(np.stack([tone, tone], axis=1), rate), 0.0, delta=0.1)

    def test_seam_finds_a_click_in_either_channel(self):
        rate = 44100
        t = np.arange(rate) / rate
        smooth = np.sin(2 * np.pi * 441 * t)  # a whole number of cycles in the loop
        cases = [("smooth", np.stack([smooth, smooth], axis=1), False),
                 ("left jumps", np.stack([smooth + np.linspace(0, 0.5, rate), smooth], axis=1), True),
                 ("right jumps", np.stack([smooth, smooth + np.linspace(0, 0.5, rate)], axis=1), True)]
        for name, loop, rough in cases:
            with self.subTest(name):
                self.assertEqual(levels.seam(loop) > 1.0, rough)

    def test_normalise_reaches_the_level_below_the_peak_limit(self):
        rng = np.random.default_rng(4)
        spiky = rng.standard_normal((20000, 2)) * 0.1
        spiky[5000] = 1.0
        for clip in (spiky, np.sin(np.arange(20000) * 0.05) * 0.01):
            out = levels.normalise(clip, SFX, -15.0)
            self.assertLess(np.max(np.abs(out)), levels.PEAK_LIMIT + 1e-9)
            self.assertAlmostEqual(levels.loudness(out, SFX), -15.0, delta=1.0)


def tiny_track():
    """Two sections of eight bars at 150 bpm (12.8 s each)."""
    inst = {"pluck": {"type": "pluck", "g": 0.3}, "mallet": {"type": "modal", "g": 0.3},
            "pad": {"type": "pad", "g": 0.1, "release": 2.0}}
    return {
        "kind": "music", "bpm": 150, "key": "C", "instruments": inst,
        "room": {"seconds": 1.0},
        "sections": {
            "A": {"chords": "C Am F G C Am Dm G",
                  "parts": {"tune": {"kind": "tune", "inst": "mallet", "seed": 1, "rhythm": ["1 1 1 1", "2 2"]},
                            "pluck": {"kind": "arp", "octave": 3, "pattern": "0:R:1 1:5:1 2:8:1 3:5:1"}},
                  "drums": {"kick@0.5": "x...x...", "shaker@0.3": "x.x.x.x."}},
            "B": {"chords": "F G Em Am F G C C",
                  "parts": {"tune": {"kind": "tune", "inst": "pluck", "seed": 7, "rhythm": ["2 1 1", "0.5 0.5 1 2"]},
                            "pad": {"kind": "pad", "octave": 4, "pattern": "0:R:4"}},
                  "drums": {"brush@0.5": "..x...x.", "swish@0.3": "x......."}},
        },
        "form": ["A", "B"],
    }


class MusicTest(unittest.TestCase):
    def test_the_loop_wraps_round_without_a_seam(self):
        recipe = tiny_track()
        # A pad held over the last bar rings on past the end: it must come out at the start.
        recipe["sections"]["B"]["parts"]["pad"]["pattern"] = "0:R:4"
        out, form = music.render(recipe, 1)
        self.assertEqual(out.shape, (int(16 * 4 * 60 / 150 * music.RATE), 2))
        self.assertEqual([name for name, _, _, _ in form], ["A", "B"])
        self.assertLess(levels.seam(levels.normalise(out, music.RATE, -15.0)), 1.0)

    def test_repeats_within_a_minute_are_found(self):
        bar = 4 * 60 / 150
        cases = [(["A", "B"], False), (["A", "A"], True)]
        for form, repeats in cases:
            with self.subTest(form=form):
                recipe = tiny_track()
                recipe["form"] = form
                out, _ = music.render(recipe, 1)
                self.assertEqual(levels.closest_repeat(out, music.RATE, 8 * bar, 60) > 0.8, repeats)

    def test_sections_inherit_and_override_parts(self):
        recipe = tiny_track()
        recipe["sections"]["A2"] = {"like": "A", "parts": {"pluck": None, "tune": {"kind": "tune", "seed": 2,
                                                                                  "inst": "mallet", "rhythm": "4"}}}
        sections = music.resolve_sections(recipe)
        self.assertEqual(sections["A2"]["chords"], sections["A"]["chords"])
        self.assertEqual(sorted(sections["A2"]["parts"]), ["tune"])
        self.assertEqual(sections["A2"]["parts"]["tune"]["seed"], 2)
        self.assertEqual(sections["A2"]["drums"], sections["A"]["drums"])

    def test_recipe_mistakes_are_named(self):
        def broken(change):
            recipe = copy.deepcopy(tiny_track())
            change(recipe)
            return recipe

        cases = [
            ("unknown chord", lambda r: r["sections"]["A"].update(chords="C Hm"), "'Hm'"),
            ("unknown section", lambda r: r.update(form=["A", "C"]), "'C'"),
            ("unknown instrument", lambda r: r["sections"]["A"]["parts"]["tune"].update(inst="tuba"), "'tuba'"),
            ("rhythm of the wrong length", lambda r: r["sections"]["A"]["parts"]["tune"].update(rhythm="1 1"),
             "lasts 2.0 beats"),
            ("line of the wrong length", lambda r: r["sections"]["A"]["parts"].update(
                line={"kind": "line", "inst": "pluck", "notes": "C5/4"}), "line 'line' lasts 4.0 beats"),
            ("tempo off the sample grid", lambda r: r.update(bpm=96), "bpm 96"),
            ("unknown drum", lambda r: r["sections"]["A"]["drums"].update({"cowbell@0.5": "x..."}), "'cowbell'"),
        ]
        for name, change, message in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(ValueError, message):
                    music.render(broken(change), 1)


if __name__ == "__main__":
    unittest.main()

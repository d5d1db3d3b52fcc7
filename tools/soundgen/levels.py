"""Levels, files and the measurements the generator checks every clip with.

Clips are numpy arrays: (n,) for mono, (n, 2) for stereo, samples in -1..1.
"""

import os
import shutil
import subprocess
import tempfile
import wave
import zlib

import numpy as np
from scipy import signal

PEAK_LIMIT = 0.85
KNEE = 0.6


def channels(buf):
    return buf if buf.ndim == 2 else buf[:, None]


def gated_rms(buf, rate):
    """RMS over 20 ms windows, leaving out those 30 dB below the loudest (silence between sounds)."""
    x = channels(buf)
    window = max(1, int(0.02 * rate))
    count = len(x) // window
    if count == 0:
        return float(np.sqrt(np.mean(x * x)))
    energies = np.mean((x[:count * window] ** 2).reshape(count, window, -1), axis=(1, 2))
    gated = energies[energies > energies.max() * 1e-3]
    return float(np.sqrt(np.mean(gated if len(gated) else energies)))


def k_weighting(rate):
    """The two stages of the loudness recommendation's K-weighting (a +4 dB shelf above about 1.7 kHz,
    a high-pass at 38 Hz), designed for any sample rate by the bilinear transform."""
    stages = []
    k = np.tan(np.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    stages.append((np.array([vh + vb * k / q + k * k, 2 * (k * k - vh), vh - vb * k / q + k * k]) / a0,
                   np.array([1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])))
    k = np.tan(np.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    stages.append((np.array([1.0, -2.0, 1.0]), np.array([1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])))
    return stages


def k_weighted(buf, rate):
    x = channels(buf).astype(float)
    for b, a in k_weighting(rate):
        x = signal.lfilter(b, a, x, axis=0)
    return x


def loudness(buf, rate):
    """The gated RMS of the K-weighted clip in dB (channels summed in power, as for LUFS): one
    loudness for a click of a tenth of a second and for a song alike."""
    x = k_weighted(buf, rate)
    return float(20 * np.log10(max(1e-9, gated_rms(x, rate) * np.sqrt(x.shape[1]))))


def lufs(buf, rate):
    """Integrated loudness after the broadcast loudness recommendation: K-weighting, 400 ms blocks
    overlapping by 75 %, an absolute gate at -70 and a relative one 10 LU below. Clips shorter than a
    block are measured as one block."""
    x = k_weighted(buf, rate)
    block = int(0.4 * rate)
    hop = block // 4
    if len(x) < block:
        powers = np.array([np.sum(np.mean(x * x, axis=0))])
    else:
        starts = range(0, len(x) - block + 1, hop)
        powers = np.array([np.sum(np.mean(x[s:s + block] ** 2, axis=0)) for s in starts])
    loud = -0.691 + 10 * np.log10(np.maximum(powers, 1e-12))
    kept = powers[loud > -70]
    if not len(kept):
        return -70.0
    relative = -0.691 + 10 * np.log10(np.mean(kept)) - 10
    kept = powers[(loud > -70) & (loud > relative)]
    return float(-0.691 + 10 * np.log10(np.mean(kept)))


def normalise(buf, rate, target_db):
    """Brought to the target loudness (see loudness()); a soft knee keeps every peak below PEAK_LIMIT."""
    peak = float(np.max(np.abs(buf))) or 1.0
    gain = 10 ** ((target_db - loudness(buf, rate)) / 20)
    # Spiky sounds may not reach the level by gain alone; the knee takes the rest.
    gain = min(gain, 1.6 * PEAK_LIMIT / peak)
    x = buf * gain
    a = np.abs(x)
    over = a > KNEE
    a[over] = KNEE + (PEAK_LIMIT - KNEE) * np.tanh((a[over] - KNEE) / (PEAK_LIMIT - KNEE))
    return np.sign(x) * a


def seam(buf):
    """How the jump from the last sample to the first compares with the clip's own steps: the jump
    divided by the 99th percentile of sample-to-sample steps, the worse channel counting (1 or less:
    the seam is as smooth as the sound itself)."""
    worst = 0.0
    x = channels(buf)
    for c in range(x.shape[1]):
        steps = np.abs(np.diff(x[:, c]))
        typical = float(np.percentile(steps, 99)) or 1e-9
        worst = max(worst, abs(float(x[0, c] - x[-1, c])) / typical)
    return worst


def closest_repeat(buf, rate, phrase_seconds, within_seconds):
    """The highest correlation between two phrases (windows of `phrase_seconds`, placed every half
    phrase) that start less than `within_seconds` apart, round the loop: near 1 means a listener
    hears the same passage twice within that time."""
    mono = channels(buf).mean(axis=1)
    # Compared as loudness contours in frequency bands: what the ear follows, robust to coding noise.
    frames = int(0.05 * rate)
    count = len(mono) // frames
    f, t, bins = signal.stft(mono[:count * frames], rate, nperseg=frames, noverlap=0, boundary=None, padded=False)
    bands = np.geomspace(60, min(12000, rate / 2 - 1), 25)
    rows = [np.log10(1e-9 + bins[(f >= lo) & (f < hi)].__abs__().mean(axis=0)) for lo, hi in zip(bands[:-1], bands[1:])]
    features = np.array(rows)
    # Each band relative to its own average: what changes over time, not the mix's constant colour.
    features = (features - features.mean(axis=1, keepdims=True)) / (features.std(axis=1, keepdims=True) + 1e-9)
    per_phrase = max(2, int(round(phrase_seconds / 0.05)))
    hop = per_phrase // 2
    total = features.shape[1]
    starts = list(range(0, total, hop))
    window = lambda s: np.take(features, np.arange(s, s + per_phrase) % total, axis=1).ravel()
    cells = [window(s) for s in starts]
    cells = [(c - c.mean()) / (c.std() or 1.0) for c in cells]
    best = 0.0
    limit = within_seconds / 0.05
    for i, si in enumerate(starts):
        for j in range(i + 1, len(starts)):
            lag = min(starts[j] - si, total - (starts[j] - si))
            if lag < per_phrase or lag > limit:
                continue
            best = max(best, float(np.mean(cells[i] * cells[j])))
    return best


def write_wav(path, buf, rate):
    x = channels(buf)
    data = (np.clip(x, -1.0, 1.0) * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(x.shape[1])
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        frames = w.readframes(w.getnframes())
        rate = w.getframerate()
        count = w.getnchannels()
    data = np.frombuffer(frames, dtype="<i2").astype(float) / 32767.0
    return (data if count == 1 else data.reshape(-1, count)), rate


def encode(buf, rate, out_base, quality):
    """An Ogg Vorbis file when oggenc is installed, else a 16-bit WAV; returns its path."""
    fd, wav_path = tempfile.mkstemp(suffix=".wav")
    os.close(fd)
    try:
        write_wav(wav_path, buf, rate)
        if shutil.which("oggenc"):
            target = out_base + ".ogg"
            # A serial number from the name, not a random one: the same recipe makes the same file.
            serial = zlib.crc32(os.path.basename(out_base).encode()) & 0x7FFFFFFF
            subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", target, wav_path], check=True)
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


def decode(base):
    if os.path.exists(base + ".wav"):
        return read_wav(base + ".wav")
    if not shutil.which("oggdec"):
        raise SystemExit("oggdec is needed to measure Ogg files")
    fd, path = tempfile.mkstemp(suffix=".wav")
    os.close(fd)
    try:
        subprocess.run(["oggdec", "-Q", "-o", path, base + ".ogg"], check=True)
        return read_wav(path)
    finally:
        os.remove(path)

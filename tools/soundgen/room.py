"""A small warm room for the music: a made-up stereo impulse response applied round the loop.

The response is decaying noise (its highs die sooner than its lows) after a few early reflections,
different on the left and the right. It is applied as a circular convolution over the whole loop, so
the reverb of the last bars rings into the first ones just as it would when the loop repeats.
"""

import numpy as np
from scipy import signal


def impulse(rate, seconds, damping, seed):
    rng = np.random.default_rng(seed)
    n = int(seconds * 1.3 * rate)
    t = np.arange(n) / rate
    pre = int(0.012 * rate)
    sides = []
    for side in range(2):
        noise = rng.standard_normal(n)
        b, a = signal.butter(1, 2500.0 / (rate / 2), "low")
        low = signal.lfilter(b, a, noise)
        high = noise - low
        tail = low * np.exp(-6.9 * t / seconds) + (1.0 - damping) * high * np.exp(-6.9 * t / (seconds * 0.4))
        tail *= np.minimum(1.0, t / 0.03)
        ir = np.zeros(n + pre)
        ir[pre:] = tail
        for delay, gain in ((0.011, 0.5), (0.019, 0.35), (0.027, 0.3), (0.041, 0.2)):
            d = int((delay + 0.003 * side) * rate)
            ir[pre + d] += gain * (1 if rng.random() < 0.5 else -1) * 8.0
        sides.append(ir / np.sqrt(np.sum(ir * ir)))
    return np.stack(sides, axis=1)


def reverb(send, rate, seconds, damping, seed):
    """The stereo wet signal of a mono send, wrapped round the loop's end."""
    n = len(send)
    ir = impulse(rate, seconds, damping, seed)
    if len(ir) > n:
        ir = ir[:n]
    spectrum = np.fft.rfft(send)
    out = np.empty((n, 2))
    for side in range(2):
        out[:, side] = np.fft.irfft(spectrum * np.fft.rfft(ir[:, side], n), n)
    return out

"""Loudness as the ear judges it, in LUFS (ITU-R BS.1770), of mono or stereo sounds."""

import numpy as np
from scipy import ndimage, signal

from audio.synth import gain, samples

# The standard's K-weighting at 44.1 kHz: a shelf for the head, and a high-pass.
K_WEIGHTING = (
    (1.530841, -2.650980, 1.169079, 1, -1.663655, 0.712595),
    (1, -2, 1, 1, -1.989170, 0.989199),
)


def sustained(sound):
    """The loudness of music, leaving out its rests."""
    power = _power(sound, 0.4)
    return _lufs(power[power > 0.1 * power[power > 1e-4 * power.max()].mean()].mean())


def loudest_moment(sound):
    """The loudness of an effect: that of its loudest fifth of a second."""
    return _lufs(_power(sound, 0.2).max())


def brought_to(sound, lufs, measure):
    return sound * gain(lufs - measure(sound))


def _power(sound, window_seconds):
    weighted = signal.sosfilt(np.array(K_WEIGHTING), sound, axis=0) ** 2
    power = weighted.sum(axis=1) if sound.ndim == 2 else 2 * weighted  # Mono comes out of both speakers.
    return ndimage.uniform_filter1d(power, samples(window_seconds), mode="constant")


def _lufs(power):
    return 10 * np.log10(power) - 0.691

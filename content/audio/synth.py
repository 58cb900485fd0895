"""The building blocks of the effects. A sound is an array of samples at RATE.

Wherever a *contour* is taken, it is a number, a list of values spread evenly over the sound, a dict
of values by the part of the sound that has gone by (0 to 1), or an array with a value per sample.
"""

import numpy as np
from scipy import interpolate, signal

from audio.score import midi_pitch

RATE = 44100

# The partials of things that are struck: (frequency ratio, level, share of the ringing time).
GLASS = ((1, 1, 1), (2, 0.3, 0.7), (3, 0.12, 0.45), (4.17, 0.1, 0.25), (5.43, 0.04, 0.15))
WOOD = ((1, 1, 1), (3.93, 0.22, 0.3), (9.2, 0.04, 0.1))
ROCK = ((1, 1, 1), (1.47, 0.8, 0.8), (2.09, 0.7, 0.6), (2.83, 0.5, 0.5), (3.9, 0.3, 0.35))


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    return 440 * 2 ** ((midi_pitch(note) - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def curve(seconds, contour):
    """A contour as one value per sample, joined smoothly."""
    if isinstance(contour, list):
        contour = dict(zip(np.linspace(0, 1, len(contour)), contour))
    if isinstance(contour, dict):
        spline = interpolate.PchipInterpolator(list(contour), list(contour.values()))
        return spline(np.linspace(0, 1, samples(seconds)))
    return np.broadcast_to(contour, samples(seconds))


def wobble(seconds, rate):
    """A sine between -1 and 1, at a contour of cycles a second."""
    return np.sin(phase(seconds, rate))


def drift(rng, seconds, rate):
    """A smooth random wander of about unit size, which turns `rate` times a second."""
    return curve(seconds, list(rng.standard_normal(int(seconds * rate) + 2)))


def strike(seconds, attack=0.002):
    """The envelope of something hit: a quick rise, then a decay that reaches silence at the end."""
    time = timeline(seconds)
    return np.sin(np.minimum(time / attack, 1) * np.pi / 2) ** 2 * np.exp(-4 * time / seconds) * (1 - time / seconds)


def phase(seconds, pitch):
    return 2 * np.pi * np.cumsum(curve(seconds, pitch)) / RATE


def tone(seconds, pitch, harmonics=(1,)):
    angle = phase(seconds, pitch)
    return sum(level * np.sin(number * angle) for number, level in enumerate(harmonics, 1))


def noise(rng, seconds, centre, octaves=0.5):
    """A band of noise that follows the `centre` contour, about as loud as a unit sine."""
    count, window = samples(seconds), 256
    frequencies, times, spectrum = signal.stft(rng.standard_normal(count + window), RATE, nperseg=window)
    centres = np.interp(times, timeline(seconds), curve(seconds, centre))
    band = np.exp(-0.5 * (np.log2((frequencies[:, None] + 1) / centres) / octaves) ** 2)
    sound = signal.istft(spectrum * band / np.linalg.norm(band, axis=0), RATE, nperseg=window)[1][:count]
    return 0.7 * sound / sound.std()


def struck(material, pitch, seconds):
    partials = [(ratio * pitch, level, share * seconds) for ratio, level, share in material]
    return mix(*((0, level, tone(ring, f) * strike(ring)) for f, level, ring in partials if f < 15000))


def run(material, notes, gap, ring):
    """The named notes struck one after another, `gap` seconds apart."""
    return mix(*((i * gap, 1, struck(material, hertz(note), ring)) for i, note in enumerate(notes.split())))


def bubble(pitch, seconds, rise=1.8):
    """A drop of liquid: its ring climbs as it dies."""
    return tone(seconds, [pitch, pitch * rise], (1, 0.1)) * strike(seconds, 0.004)


def thump(pitch, seconds):
    """A soft, heavy blow, with enough overtone to be heard on a phone's speaker."""
    fall = {0: 2.2 * pitch, 0.2: 1.15 * pitch, 1: 0.8 * pitch}
    return tone(seconds, fall, (1, 0.4, 0.2, 0.08)) * strike(seconds)


def mix(*layers):
    """Adds up layers of (start in seconds, peak level, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        total[samples(start) :][: len(sound)] += level * sound / np.abs(sound).max()
    return total


def filtered(sound, kind, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, kind, fs=RATE, output="sos"), sound, axis=0)


def room(rng, seconds):
    """The impulse response, of unit energy, of a warm room that rings for so long."""
    time = timeline(seconds)
    grain = filtered(rng.standard_normal(len(time)), "bandpass", (250, 5500))
    response = grain * gain(-60 * time / seconds) * np.clip((time - 0.012) / 0.01, 0, 1)
    return response / np.linalg.norm(response)


def reverberate(rng, sound, seconds, wet):
    response = wet * room(rng, seconds)
    response[0] = 1
    return signal.fftconvolve(sound, response)


def fold(sound, seconds):
    """Makes a loop of that length: whatever rings on past its end is added to its start."""
    loop = np.zeros((samples(seconds), *sound.shape[1:]))
    for start in range(0, len(sound), len(loop)):
        lap = sound[start : start + len(loop)]
        loop[: len(lap)] += lap
    return loop

"""What the dog lands on."""

import numpy as np

from audio.synth import ROCK, curve, filtered, mix, noise, phase, reverberate, strike, struck, thump, timeline, tone, wobble

# A spring's pitch, how long it rings, and how many times higher it ends; the faster the dog, the later the row.
SPRINGS = ((150, 0.42, 1.35), (185, 0.58, 1.7), (220, 0.8, 2.3))
# A stone's pitch, the times at which it splits, and the pebbles that it sheds.
STONES = ((520, (0, 0.035), 9), (700, (0, 0.02, 0.075), 13), (410, (0, 0.05, 0.085, 0.13), 18))


def bounce(rng):
    """A rubber ball on turf. It is heard all the time, so it is short, round and without treble."""
    seconds = 0.16
    ball = tone(seconds, {0: 250, 0.12: 205, 0.5: 290, 1: 370}, (1, 0.42, 0.14, 0.04)) * strike(seconds, 0.005)
    turf = noise(rng, 0.04, 700, 0.6) * strike(0.04, 0.003)
    return filtered(mix((0, 1, ball), (0, 0.12, turf)), "lowpass", 2000)


def boing(rng, pitch, seconds, rise):
    """A twanging coil: a buzz whose pitch and resonance swing together, ever less widely."""
    swing = wobble(seconds, [13, 19]) * np.exp(-2 * timeline(seconds) / seconds)
    coil = pitch * curve(seconds, {0: 0.7, 0.12: 1, 1: rise}) * (1 + 0.17 * swing)
    resonance = pitch * curve(seconds, {0: 2.2, 0.3: 5, 1: 8}) * (1 + 0.4 * swing)
    angle = phase(seconds, coil)
    twang = np.zeros_like(angle)
    for number in range(1, 17):
        octaves_off = np.log2(number * coil / resonance)
        twang += np.sin(number * angle) / number * (0.3 + 2.5 * np.exp(-((octaves_off / 0.4) ** 2)))
    twang *= curve(seconds, {0: 0, 0.01: 1, 0.35: 0.65, 1: 0})
    return reverberate(rng, mix((0, 1, twang), (0, 0.5, thump(pitch, 0.08))), 0.3, 0.1)


def spring(rng, variant):
    return boing(rng, *SPRINGS[variant])


def stone(rng, variant):
    pitch, splits, pebbles = STONES[variant]
    layers = [(0, 0.7, thump(pitch / 4, 0.16)), (0, 0.6, struck(ROCK, pitch, 0.1))]
    for start in splits:
        layers.append((start, rng.uniform(0.7, 1), noise(rng, 0.06, [5 * pitch, 2 * pitch], 0.9) * strike(0.06, 0.0005)))
    for start in np.geomspace(0.06, 0.4, pebbles) * rng.uniform(0.9, 1.1, pebbles):
        layers.append((start, rng.uniform(0.4, 0.9) * (0.5 - start), struck(ROCK, pitch * rng.uniform(1.5, 4), 0.03)))
    layers.append((0.02, 0.2, noise(rng, 0.45, [1800, 900], 1) * strike(0.45, 0.03)))
    return reverberate(rng, mix(*layers), 0.3, 0.12)


def deadly(rng):
    """A zap and a sizzle, kept brief and low to leave room for the yelp that comes with it."""
    seconds = 0.34
    buzz = tone(seconds, {0: 900, 0.15: 220, 1: 75}, [1 / n for n in range(1, 15)]) * (1 + 0.6 * wobble(seconds, 47))
    sizzle = noise(rng, 0.5, [4200, 2400], 0.5) * strike(0.5, 0.01) * (1 + 0.6 * wobble(0.5, 31))
    buzz *= curve(seconds, {0: 0, 0.01: 1, 0.5: 0.5, 1: 0})
    sound = mix((0, 0.8, thump(110, 0.2)), (0, 1, buzz), (0.01, 0.35, sizzle))
    return reverberate(rng, sound, 0.4, 0.12)

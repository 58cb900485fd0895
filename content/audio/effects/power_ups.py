"""The three power-ups, and the juice that starts a frenzy."""

import numpy as np

from audio.effects.interface import whoosh
from audio.effects.platforms import boing
from audio.synth import GLASS, WOOD, bubble, curve, fold, hertz, mix, noise, reverberate, run, strike, struck, thump, tone, wobble

SHIMMER_SECONDS = 3
SHIMMER_NOTES = "C6 G6 D6 A6 E6 C7 G6 D7 A6 E6 G6 D6 A5 E6 C6 G6 D6 A6 E7 C7 G6 E6 D6 G5"
# Whole numbers of cycles a second, so that every wave meets itself at the end of the loop.
SHIMMER_DRONE_HZ = (261, 263, 391, 394, 586, 588, 658, 661)


def use(rng):
    chime = run(GLASS, "G5 B5 D6 G6", 0.05, 0.5)
    sound = mix((0, 0.7, bubble(350, 0.1, 2.5)), (0.03, 1, chime), (0, 0.3, whoosh(rng, 0.3, [900, 4000])))
    return reverberate(rng, sound, 0.6, 0.2)


def jump(rng):
    return mix((0, 1, boing(rng, 200, 0.6, 3)), (0.03, 0.4, whoosh(rng, 0.55, [600, 3500])))


def save(rng):
    """A peg knocked into the ground, and a reassuring chord."""
    peg = struck(WOOD, 390, 0.1)
    sound = mix((0, 0.7, peg), (0, 0.5, thump(150, 0.1)), (0.11, 0.8, peg), (0.2, 1, run(GLASS, "F5 A5 C6 F6", 0.075, 0.9)))
    return reverberate(rng, sound, 0.8, 0.22)


def teleport_shimmer(rng):
    """A loop of glass notes circling over a slowly beating chord."""
    notes = SHIMMER_NOTES.split()
    gap = SHIMMER_SECONDS / len(notes)
    glints = mix(*((i * gap, rng.uniform(0.5, 1), struck(GLASS, hertz(note), 0.7)) for i, note in enumerate(notes)))
    drone = sum(tone(SHIMMER_SECONDS, pitch, (1, 0.2)) * rng.choice((-1, 0.6)) for pitch in SHIMMER_DRONE_HZ)
    return fold(reverberate(rng, mix((0, 1, glints), (0, 0.6, drone)), 1.5, 0.5), SHIMMER_SECONDS)


def teleport_landing(rng):
    """A warbling zip out of nowhere, and a pop back into the world."""
    seconds = 0.22
    zip_up = tone(seconds, curve(seconds, [330, 700, 1900]) * (1 + 0.1 * wobble(seconds, 38)), (1, 0.3, 0.12))
    zip_up *= curve(seconds, {0: 0, 0.03: 0.6, 0.8: 1, 1: 0})
    sound = mix((0, 0.5, zip_up), (0.21, 1, bubble(300, 0.11, 2.4)), (0.24, 0.7, run(GLASS, "C7 G6 E6 C6", 0.045, 0.55)))
    return reverberate(rng, sound, 0.7, 0.25)


def drink(rng):
    """A cork, three gulps, and the fizz going to the dog's head."""
    layers = [(0, 0.8, bubble(620, 0.05, 1.3)), (0, 0.3, noise(rng, 0.02, 2000) * strike(0.02))]
    for start, pitch in ((0.09, 210), (0.28, 240), (0.47, 280)):
        throat = tone(0.14, {0: 1.7 * pitch, 0.3: 0.75 * pitch, 1: 2.3 * pitch}, (1, 0.55, 0.3, 0.1))
        layers += [(start, 1, throat * curve(0.14, [0, 1, 0.3, 0.9, 0.6, 0])), (start + 0.09, 0.4, bubble(3 * pitch, 0.05))]
    for start in np.linspace(0.64, 1, 14):
        layers.append((start, rng.uniform(0.2, 0.45), bubble(2200 * start**2 * rng.uniform(0.8, 1.25), 0.05)))
    return reverberate(rng, mix(*layers), 0.3, 0.12)


def frenzy_run(rng):
    """Cartoon legs scrambling ever faster over a revving whirr."""
    seconds, steps = 2.2, 38
    swell = curve(seconds, {0: 0, 0.02: 0.7, 0.3: 1, 0.8: 0.8, 1: 0})
    whirr = tone(seconds, {0: 110, 0.3: 240, 1: 330}, (1, 0.7, 0.5, 0.3, 0.2, 0.1)) * (1 + 0.6 * wobble(seconds, [16, 28]))
    layers = [(0, 0.35, whirr * swell), (0, 0.3, noise(rng, seconds, [700, 1700, 2100], 0.5) * swell)]
    for step in range(steps):
        progress = step / steps
        pitch = (380, 510, 430, 570)[step % 4] * (1 + 0.45 * progress)
        layers.append((2.05 * progress**0.85, min(1, 4 * (1 - progress)) * rng.uniform(0.7, 1), struck(WOOD, pitch, 0.07)))
    return reverberate(rng, mix(*layers), 0.25, 0.1)

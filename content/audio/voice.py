"""An animal's throat: a buzzing source heard through a mouth that moves from vowel to vowel."""

import numpy as np

from audio.synth import curve, drift, noise, phase

# The first four resonances, in hertz, of a human-sized mouth.
VOWELS = {
    "m": (260, 1000, 2300, 3300),
    "u": (340, 780, 2300, 3300),
    "o": (520, 920, 2450, 3400),
    "a": (820, 1280, 2600, 3600),
    "ae": (760, 1720, 2550, 3700),
    "e": (560, 1900, 2600, 3700),
    "i": (330, 2250, 2950, 3800),
}
FORMANT_WIDTHS_HZ = (150, 190, 280, 380)
FORMANT_LEVELS = (1, 0.9, 0.5, 0.25)
HIGHEST_PARTIAL_HZ = 8000


def call(rng, seconds, pitch, vowels, loudness, mouth=1.0, breath=0.1, growl=0.0, mellow=0.6):
    """One unbroken call.

    `pitch`, `loudness`, `breath` and `growl` are contours; `vowels` names those of VOWELS that the
    mouth passes through. A `mouth` above 1 belongs to a smaller animal. `growl` adds the half-pitch
    partials of a rough throat, and `mellow` is how steeply the overtones fall away.
    """
    formants = [curve(seconds, [mouth * f for f in track]) for track in zip(*(VOWELS[v] for v in vowels.split()))]
    growl = curve(seconds, growl)
    jitter = 0.008 * drift(rng, seconds, 45) + 0.05 * growl * drift(rng, seconds, 400)
    pitch = curve(seconds, pitch) * (1 + jitter)
    angle = phase(seconds, pitch)

    buzz = np.zeros_like(angle)
    for number in np.arange(1, HIGHEST_PARTIAL_HZ / pitch.min(), 0.5):
        level = _resonance(number * pitch, formants) / number**mellow
        if number % 1:
            level *= growl
        buzz += level * np.sin(number * angle + rng.uniform(0, 2 * np.pi))

    # Air escapes in puffs, in time with the vocal folds; steady hiss would sound like a second source.
    air = sum(level * noise(rng, seconds, formant, 0.2) for formant, level in zip(formants, FORMANT_LEVELS))
    air *= curve(seconds, breath) * (1 + 0.7 * np.sin(angle))
    return (buzz / buzz.std() + air) * curve(seconds, loudness)


def _resonance(frequency, formants):
    peaks = zip(formants, FORMANT_WIDTHS_HZ, FORMANT_LEVELS)
    response = sum(level / (1 + ((frequency - centre) / width) ** 2) for centre, width, level in peaks)
    return (response + 0.02) * np.clip(1 - frequency / HIGHEST_PARTIAL_HZ, 0, 1)

"""Gathered sheep: a pop, a bleat and a chime. The white ones climb a chord of C major."""

from audio.synth import GLASS, bubble, curve, hertz, mix, reverberate, run, wobble
from audio.voice import call

# The bleat's note and length, the size of the mouth, and the chime.
WHITE_SHEEP = (
    ("C4", 0.55, 1.0, "G5 C6"),
    ("E4", 0.6, 1.08, "G5 C6 E6"),
    ("G4", 0.75, 1.17, "G5 C6 E6 G6 C7"),
)


def white(rng, variant):
    return _gathered(rng, *WHITE_SHEEP[variant], growl=0.08)


def black(rng):
    """A gruff old ram, with a chime from another key for a rare find."""
    return _gathered(rng, "Eb3", 0.85, 0.87, "Eb5 Bb5 D6 F6 G6 Bb6", growl=0.4)


def _gathered(rng, note, seconds, mouth, chime, growl):
    bleat = _bleat(rng, hertz(note), seconds, mouth, growl)
    sound = mix((0, 0.5, bubble(420, 0.06)), (0.02, 1, bleat), (0.03, 0.42, run(GLASS, chime, 0.07, 0.6)))
    return reverberate(rng, sound, 0.5, 0.14)


def _bleat(rng, pitch, seconds, mouth, growl):
    # The shake, which sets in once the lips have parted, is what tells a sheep from a singer.
    shake = wobble(seconds, [11.5, 9]) * curve(seconds, {0: 0, 0.1: 0.1, 0.28: 1, 1: 1})
    arch = curve(seconds, {0: 0.8, 0.12: 1.02, 0.7: 1, 1: 0.88})
    loudness = curve(seconds, {0: 0, 0.02: 0.35, 0.12: 1, 0.7: 0.75, 1: 0}) * (1 + 0.6 * shake)
    vowels = "m ae ae ae ae ae ae e e"
    return call(rng, seconds, pitch * arch * (1 + 0.055 * shake), vowels, loudness, mouth, 0.11, growl, mellow=0.55)

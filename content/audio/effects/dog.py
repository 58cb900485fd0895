"""The dog's voice: small, eager and a little theatrical."""

from audio.synth import curve, mix, reverberate, tone, wobble
from audio.voice import call

MOUTH = 1.15


def greeting(rng, variant):
    """On catching sight of a sheep."""
    phrases = (
        [(0, 1, _bark(rng, 480, 0.19, "u a a o u"))],
        [(0, 0.9, _bark(rng, 520, 0.14, "u a a u")), (0.19, 1, _bark(rng, 570, 0.16, "u a o u"))],
        [(0, 1, _bark(rng, 370, 0.23, "u o a o u", growl=0.6))],
        [(0, 1, _bark(rng, 720, 0.11, "i ae a u", growl=0.15)),
         (0.16, 0.9, _bark(rng, 680, 0.13, "i ae a u", growl=0.15))],
        [(0, 0.5, _growl(rng, 0.14)), (0.1, 1, _bark(rng, 450, 0.2, "o a a u", growl=0.5))],
        [(0, 0.9, _bark(rng, 430, 0.15, "u o a u")), (0.2, 1, _howl(rng, 0.2, [420, 560, 640, 800], "u a o u"))],
    )
    return _outdoors(rng, phrases[variant])


def whimper(rng, variant):
    """Hurt, or home without all the sheep."""
    phrases = (
        [(0, 1, _yelp(rng, 1150, 0.17)), (0.24, 0.6, _whine(rng, 0.5, [900, 980, 800, 600]))],
        [(0.17 * i, 1 - 0.2 * i, _yelp(rng, pitch, 0.14)) for i, pitch in enumerate((1200, 1080, 950, 820))],
        [(0, 1, _howl(rng, 0.75, {0: 520, 0.15: 800, 0.5: 640, 1: 380}, "i a a o u u m"))],
        [(0, 0.8, _whine(rng, 0.22, [850, 1100, 950])), (0.28, 1, _whine(rng, 0.5, [900, 1150, 900, 680]))],
        [(0, 1, _yelp(rng, 980, 0.2)), (0.26, 0.7, _howl(rng, 0.5, [600, 620, 470, 340], "a o u m"))],
        [(0, 1, _yelp(rng, 1300, 0.12)), (0.15, 0.9, _yelp(rng, 1150, 0.15)),
         (0.38, 0.5, _whine(rng, 0.4, [760, 660, 700, 880]))],
    )
    return _outdoors(rng, phrases[variant])


def cheer(rng, variant):
    """Home with the whole flock."""
    phrases = (
        [(0, 0.9, _bark(rng, 520, 0.13, "u a a u")), (0.17, 0.9, _bark(rng, 590, 0.13, "u a a u")),
         (0.36, 0.8, _howl(rng, 0.6, {0: 480, 0.25: 784, 0.8: 790, 1: 700}, "u a o u u u"))],
        [(0.14 * i, 1, _bark(rng, pitch, 0.11 + 0.025 * i, "i ae a u", growl=0.15))
         for i, pitch in enumerate((523, 659, 784, 1047))],
        [(0, 0.8, _howl(rng, 0.24, [400, 523, 523, 480], "u o u")),
         (0.26, 0.9, _howl(rng, 0.42, [560, 784, 800, 784, 660], "u a o u")),
         (0.74, 1, _bark(rng, 660, 0.14, "u a a u"))],
    )
    return _outdoors(rng, phrases[variant])


def fall(rng, variant):
    """A wail that drops away into the distance, chased by a slide whistle."""
    wails = (
        [(0, 1, _howl(rng, 1.2, {0: 620, 0.1: 920, 0.5: 660, 1: 330}, "i a a o o u u"))],
        [(0, 1, _yelp(rng, 1100, 0.15)), (0.2, 0.9, _howl(rng, 1.05, [820, 760, 540, 360], "u a u a u a o u"))],
    )
    seconds = 1.3
    whistle = tone(seconds, [2100 + 300 * variant, 1500, 650], (1, 0.05, 0.08)) * curve(seconds, [0, 1, 0.9, 0.6, 0])
    sound = mix(*wails[variant], (0.05, 0.2, whistle))
    return reverberate(rng, sound * curve(seconds + 0.05, [1, 0.8, 0.35]), 0.7, 0.2)


def _bark(rng, pitch, seconds, vowels, growl=0.25):
    arch = {0: 0.6 * pitch, 0.22: pitch, 0.5: 0.92 * pitch, 1: 0.5 * pitch}
    loudness = {0: 0, 0.07: 0.7, 0.22: 1, 0.55: 0.7, 1: 0}
    return call(rng, seconds, arch, vowels, loudness, MOUTH, breath=[0.5, 0.15, 0.25, 0.8], growl=growl)


def _growl(rng, seconds):
    loudness = curve(seconds, [0, 0.8, 1, 1, 0]) * (1 + 0.7 * wobble(seconds, 34))
    return call(rng, seconds, [170, 260], "u o", loudness, MOUTH, breath=0.4, growl=0.8)


def _yelp(rng, pitch, seconds):
    arch = {0: 0.6 * pitch, 0.2: pitch, 0.55: 0.9 * pitch, 1: 0.55 * pitch}
    loudness = {0: 0, 0.1: 1, 0.5: 0.8, 1: 0}
    return call(rng, seconds, arch, "ae a ae e", loudness, MOUTH, breath=0.12, growl=[0.2, 0, 0.05], mellow=1.1)


def _whine(rng, seconds, pitch):
    quaver = curve(seconds, pitch) * (1 + 0.025 * wobble(seconds, 11))
    return call(rng, seconds, quaver, "m u m", {0: 0, 0.08: 0.8, 0.4: 1, 1: 0}, MOUTH, breath=0.07, mellow=1)


def _howl(rng, seconds, pitch, vowels):
    vibrato = curve(seconds, pitch) * (1 + curve(seconds, [0, 0.035]) * wobble(seconds, 7))
    loudness = {0: 0, 0.04: 0.7, 0.2: 1, 0.75: 0.7, 1: 0}
    return call(rng, seconds, vibrato, vowels, loudness, MOUTH, breath=0.08, growl=[0.15, 0, 0, 0], mellow=0.8)


def _outdoors(rng, layers):
    return reverberate(rng, mix(*layers), 0.35, 0.14)

"""Buttons, panels, turns of the view and the level-complete screen."""

from audio.synth import GLASS, WOOD, bubble, curve, filtered, hertz, mix, noise, reverberate, run, strike, struck, thump, tone

STAR_CHIMES = ("C6 G5 C6", "E6 C6 E6", "G6 E6 G6 C7")


def button(rng):
    """A small, round pop on wood."""
    sound = mix((0, 1, bubble(470, 0.075, 1.6)), (0, 0.4, struck(WOOD, hertz("G5"), 0.06)))
    return reverberate(rng, filtered(sound, "lowpass", 3000), 0.15, 0.06)


def refusal(rng):
    """A friendly "uh-uh": two hollow notes that sag."""
    def grunt(note, seconds):
        pitch = hertz(note) * curve(seconds, [1.04, 1, 0.92])
        return tone(seconds, pitch, (1, 0.3, 0.6, 0.15, 0.25, 0.05, 0.08)) * curve(seconds, {0: 0, 0.05: 1, 0.6: 0.6, 1: 0})

    knock = struck(WOOD, 330, 0.06)
    sound = mix((0, 0.9, grunt("C4", 0.1)), (0, 0.5, knock), (0.13, 1, grunt("Ab3", 0.18)), (0.13, 0.4, knock))
    return reverberate(rng, sound, 0.2, 0.08)


def steer(rng, note):
    """A paw's pat."""
    return mix((0, 1, struck(WOOD, hertz(note), 0.11)), (0, 0.25, noise(rng, 0.04, 1200) * strike(0.04)))


def whoosh(rng, seconds, sweep):
    """Rushing air with a whistling edge, along a contour of pitch."""
    air = noise(rng, seconds, sweep, 0.7) + 0.7 * noise(rng, seconds, sweep, 0.12)
    return air * curve(seconds, {0: 0, 0.02: 0.25, 0.35: 1, 0.6: 0.8, 1: 0})


def turn_left(rng):
    return whoosh(rng, 0.55, [2200, 2400, 1300, 550])


def turn_right(rng):
    return whoosh(rng, 0.55, [550, 1300, 2300, 2600])


def panel_opens(rng):
    return _panel(rng, [600, 2400], "C5 E5 G5 C6")


def panel_closes(rng):
    return _panel(rng, [2200, 500], "G5 E5 C5 G4")


def stars_set_off(rng):
    """A glittering rush as the stars begin to fly."""
    glitter = run(GLASS, "C6 D6 E6 G6 A6 C7 D7 E7", 0.04, 0.35)
    return reverberate(rng, mix((0, 1, glitter), (0, 0.3, whoosh(rng, 0.45, [2000, 6000]))), 0.7, 0.25)


def star_lands(rng, variant):
    chime = run(GLASS, STAR_CHIMES[variant], 0.03, 1 + 0.25 * variant)
    sparkle = noise(rng, 0.35, 7000, 0.3) * strike(0.35)
    return reverberate(rng, mix((0, 1, chime), (0, 0.3, thump(200, 0.09)), (0, 0.1, sparkle)), 0.8, 0.2)


def stamp(rng):
    """A rubber stamp brought down on paper, and a proud ding."""
    paper = noise(rng, 0.08, [2200, 900], 0.9) * strike(0.08, 0.001)
    ding = run(GLASS, "G5 C6 E6", 0.035, 0.6)
    sound = mix((0, 1, thump(120, 0.2)), (0, 0.6, paper), (0, 0.4, struck(WOOD, 310, 0.1)), (0.05, 0.5, ding))
    return reverberate(rng, sound, 0.45, 0.15)


def _panel(rng, sweep, notes):
    return reverberate(rng, mix((0, 0.4, whoosh(rng, 0.24, sweep)), (0, 1, run(WOOD, notes, 0.045, 0.2))), 0.3, 0.12)

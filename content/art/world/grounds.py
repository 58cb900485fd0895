"""Plain platforms: six variants for each world, all with a bright top to land on."""

import random

from style import (
    CREAM, INK, ORANGE, PINK, RED, WHITE, YELLOW, blob, box, circle, curve, darker, ellipse, fill, group, highlight,
    lighter, line, mirrored, outlined, polar, polygon, rounded, shaded, stroke,
)  # fmt: skip
from world.tile import MIDDLE, TILE, bevel, face


def _fringe(level, drops, tip):
    """A covering down to `level`, whose hem hangs lower by each of `drops`; `tip` 0 is pointed, 1 round."""
    step = TILE / len(drops)
    data = f"M0,-10V{level}"
    for drop in drops:
        data += f"c{step * 0.3 * (1 - tip)},{drop * 0.7} {step * (0.5 - 0.3 * tip)},{drop} {step / 2},{drop}"
        data += f"c{step * 0.3 * tip},0 {step * (0.2 + 0.3 * tip)},{-drop * 0.3} {step / 2},{-drop}"
    return data + "V-10Z"


def _covering(shape, colour, shadow, light, ink):
    return "".join([
        group(fill(shape, ink, 0.3), y=9),
        outlined(shape, shadow, 3, ink),
        group(fill(shape, colour), y=-7),
        fill(box(0, 0, TILE, 13), light),
    ])  # fmt: skip


def bone():
    return box(-17, -4.5, 34, 9) + "".join(circle(x, y, 6.5) for x in (-18, 18) for y in (-5, 5))


# The meadow: turf on earth. The tutorial makes variant 0 glow up to five times as bright, and it
# turns yellow rather than white only because these colours hold almost no blue.

_EARTH_INK = "#341c04"
_EARTH = "#bc7210"
_EARTH_LIGHT = "#d48c12"
_EARTH_SHADOW = "#924e0c"


def _pebble(x, y, size, colour=_EARTH_LIGHT):
    stone = blob((-10, 2), (-6, -6), (5, -7), (11, 1), (3, 7), (-5, 7))
    return group(group(fill(stone, _EARTH_SHADOW), x=1, y=3), fill(stone, colour), x=x, y=y, scale=size)


def _daisy(x, y, colour):
    petals = "".join(circle(*polar(x, y, 6, turn), 4.4) for turn in range(-90, 270, 72))
    return outlined(petals, colour, 1.5, "#2f7a10") + fill(circle(x, y, 3.6), YELLOW)


def _earth_finds():
    worm = curve((38, 92), (50, 80), (64, 92), (78, 88), (84, 74))
    carrot = "M-11,0Q0,-7 11,0Q10,24 0,46Q-10,24 -11,0Z"
    roots = "M44,40Q40,62 52,76T50,100M47,68Q34,72 30,84M52,78Q66,80 70,92M88,40Q94,56 86,68"
    return [
        _pebble(36, 76, 1.2) + _pebble(86, 94, 1.4) + _pebble(92, 66, 0.7) + _pebble(48, 102, 0.6),
        group(shaded(bone(), CREAM, 2.5, 3, _EARTH_INK), x=66, y=84, turn=-18) + _pebble(26, 100, 0.7),
        stroke(roots, _EARTH_SHADOW, 5) + _pebble(94, 96, 1) + _daisy(34, 21, WHITE) + _daisy(92, 24, WHITE),
        stroke(worm, _EARTH_INK, 14) + stroke(worm, PINK, 9) + fill(circle(85, 74, 2), INK) + _pebble(100, 102, 0.7),
        _pebble(80, 78, 1.8, "#c2a67e") + _pebble(38, 94, 1.1, "#c2a67e") + _pebble(34, 66, 0.6),
        group(
            shaded(carrot, ORANGE, 2.5, 4, _EARTH_INK),
            stroke("M-8,12H-1M2,22H7", _EARTH_SHADOW, 2),
            x=48,
            y=58,
            turn=-12,
        )
        + _pebble(92, 86, 1.1)
        + _daisy(86, 22, PINK),
    ]


def meadow():
    faces = []
    for variant, find in enumerate(_earth_finds()):
        rng = random.Random(variant)
        turf = _fringe(32, [rng.uniform(8, 17) for _ in range(5)], tip=0.7)
        blades = stroke("".join(f"M{x},{rng.uniform(24, 29)}l2,-6" for x in range(18, 120, 23)), "#b4ee14", 3)
        grass = _covering(turf, "#7cd012", "#4aa010", "#c0f414", _EARTH_INK)
        faces.append(face(bevel(_EARTH, _EARTH_LIGHT, _EARTH_SHADOW), grass, blades, find, ink=_EARTH_INK))
    return faces


# The canyon: carved sandstone under glazed tiles.

_SANDSTONE = "#e2ac68"
_CARVING = "#a8663c"
_GLAZE = "#22c4b4"


def _carvings():
    sun = circle(0, 0, 10) + "".join(line(polar(0, 0, 17, turn), polar(0, 0, 23, turn)) for turn in range(0, 360, 45))
    spiral = "M-24,20V-18H22V18H-10V-5H8V5"
    waves = "".join(line(*[(-28 + 14 * i, y + 10 * (i % 2)) for i in range(5)]) for y in (-15, 4))
    paw = ellipse(0, 10, 11, 8) + "".join(ellipse(x, y, 2, 3.5) for x, y in ((-20, -4), (-8, -14), (8, -14), (20, -4)))
    diamond = polygon((0, -21), (26, 0), (0, 21), (-26, 0)) + circle(0, 0, 3)
    joints = "M-60,0H60M-14,-36V0M20,0V36"
    return [joints, sun, spiral, waves, paw, diamond]


def canyon():
    steps = [(x + dx, y) for x in range(0, TILE, 32) for dx, y in ((0, 32), (8, 32), (8, 42), (24, 42), (24, 32))]
    glaze = rounded([(-8, -10), (-8, 32), *steps, (TILE + 8, 32), (TILE + 8, -10)], 3)
    studs = "".join(fill(polygon((x, 18), (x + 5, 24), (x, 30), (x - 5, 24)), "#c4fbe6") for x in range(16, TILE, 32))
    return [
        face(
            bevel(_SANDSTONE, lighter(_SANDSTONE), "#c4844c"),
            group(
                group(stroke(carving, lighter(_SANDSTONE, 0.5), 6), y=2.5),
                stroke(carving, _CARVING, 5.5),
                x=MIDDLE,
                y=80,
            ),
            _covering(glaze, _GLAZE, "#128e98", "#8cf4d8", INK),
            studs,
        )
        for carving in _carvings()
    ]


# The glacier: timber under snow.

_TIMBER = "#cc6a3c"
_TIMBER_INK = "#5c2430"


def _plank(shape, colour=_TIMBER):
    return shaded(shape, colour, 2.5, 5, _TIMBER_INK)


def _log_end(x, y, radius):
    rings = stroke(circle(x, y, radius * 0.5) + circle(x, y, 1), "#cf8c52", 2.5)
    return (
        outlined(circle(x, y, radius), _TIMBER, 2.5, _TIMBER_INK)
        + fill(circle(x - 1, y - 1, radius - 5), "#f2bc78")
        + rings
    )


def _timbers():
    across = "".join(
        _plank(box(0, y, TILE, 26)) + stroke(f"M{y - 16},{y + 11}h30", darker(_TIMBER), 2.5) for y in (40, 69, 98)
    )
    upright = "".join(_plank(box(x, 0, 28, TILE)) for x in range(4, TILE, 31))
    nails = "".join(fill(circle(x, y, 2.6), _TIMBER_INK) for x in (16, 112) for y in (80, 109))

    def brace(turn):
        return group(_plank(box(-90, -10, 180, 20), "#e89450"), x=MIDDLE, y=80, turn=turn)

    sill = _plank(box(0, 106, TILE, 22), "#e89450")
    logs = "".join(
        _log_end(x, y, 20) for x, y in ((2, 62), (43, 62), (85, 62), (126, 62), (23, 101), (64, 101), (105, 101))
    )
    leaf = outlined("M2,0Q8,-14 14,-9Q22,-14 28,-5Q24,4 17,3Q10,9 2,0Z", "#3fae5a", 2, _TIMBER_INK)
    berries = "".join(outlined(circle(x, y, 4.5), RED, 2, _TIMBER_INK) for x, y in ((-5, 2), (5, 2), (0, -6)))
    holly = group(mirrored(leaf), berries, x=MIDDLE, y=82, scale=1.15)
    return [
        across + nails,
        upright + brace(-32) + sill,
        fill(box(0, 0, TILE, TILE), _TIMBER_INK) + logs,
        upright + sill,
        upright + brace(32) + brace(-32) + sill,
        across + nails + holly,
    ]


def glacier():
    faces = []
    for variant, timber in enumerate(_timbers()):
        rng = random.Random(10 + variant)
        snow = _fringe(33, [rng.uniform(6, 15) for _ in range(3 + variant % 2)], tip=1)
        icicles = "".join(
            outlined(rounded([(x - 6, 34), (x + 6, 34), (x, rng.uniform(58, 70))], 2), "#a8e6ff", 2.5)
            for x in rng.sample(range(18, 112, 15), 2)
        )
        faces.append(
            face(timber, icicles, _covering(snow, "#e0f0ff", "#98bcf4", WHITE, INK), highlight(34, 20, 14, 3, 0, 0.9))
        )
    return faces


GROUNDS = {1: meadow, 2: canyon, 3: glacier}

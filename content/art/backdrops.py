"""What lies behind a level: three strips of hills and four clouds for each world.

They are hazy and have no outlines, so that nothing here is taken for something the dog can touch.
All strips of a world are drawn in the coordinates of the nearest, then cut to the band they show in.
"""

import math
import random

from style import (
    blob, box, circle, clip, curve, ellipse, fade, fill, group, line, polygon, puff, rounded, stroke, svg,
)  # fmt: skip

WIDTH = 1016
HEIGHT = 400

# The top of each strip is where the game puts it; below its bottom, a nearer strip always covers it.
FAR_BAND = (round(HEIGHT * 99 / 487), 301)
MIDDLE_BAND = (round(HEIGHT * 38 / 487), 361)
NEAR_BAND = (0, HEIGHT)

CLOUD_SIZE = (384, 176)


class Ridge:
    """A rolling skyline that repeats with the strip. A wave is (crests per strip, height, phase)."""

    def __init__(self, level, *waves):
        self._level = level
        self._waves = waves

    def y(self, x):
        return self._level - sum(
            height * math.sin(2 * math.pi * (n * x / WIDTH + phase)) for n, height, phase in self._waves
        )

    def shape(self):
        skyline = [(x, self.y(x)) for x in range(-8, WIDTH + 9, 4)]
        return polygon(*skyline, (WIDTH + 8, HEIGHT + 8), (-8, HEIGHT + 8))

    def land(self, rim, top, bottom, *markings):
        """The ground under the skyline, with a lit rim."""
        below_rim = group(fade(self.shape(), top, bottom), x=3, y=7)
        return fill(self.shape(), rim) + clip(self.shape(), below_rim, *markings)

    def plant(self, drawing, *places):
        """Stands a drawing on the skyline at each (x, scale) or (x, scale, distance below the skyline)."""
        return tiled(*(group(drawing, x=x, y=self.y(x) + 4 + sum(below), scale=size) for x, size, *below in places))


def tiled(*drawings):
    """Repeats drawings on either side, so that what leaves one end of a strip comes in at the other."""
    return "".join(group(*drawings, x=shift) for shift in (-WIDTH, 0, WIDTH))


def two_tone(shape, light, shadow, depth=5):
    return fill(shape, shadow) + clip(shape, group(fill(shape, light), x=-depth, y=-depth))


def peak(x, top, spread, light, shadow, snow=None):
    """A mountain with a shaded right flank, standing on the bottom of the far strip."""
    height = FAR_BAND[1] + 10 - top

    def at(across, down):
        return x + across * spread, top + down * height

    body = rounded(
        [at(-1, 1), at(-0.52, 0.46), at(-0.38, 0.4), at(0, -0.04), at(0.42, 0.44), at(0.56, 0.48), at(1, 1)], 22
    )
    flank = polygon(at(0, -0.1), at(0.06, 0.2), at(-0.04, 0.36), at(0.16, 0.6), at(0.08, 1), at(1.2, 1), at(1.2, 0))
    cap = ""
    if snow:
        hem = [
            at(-0.5, 0.28),
            at(-0.24, 0.36),
            at(-0.14, 0.25),
            at(0, 0.4),
            at(0.13, 0.26),
            at(0.26, 0.37),
            at(0.5, 0.28),
        ]
        cap = fill(rounded([at(0, -0.5), *hem], 7), snow)
    return fill(body, light) + clip(body, cap, fill(flank, shadow, 0.45))


def mist(colour):
    top = FAR_BAND[1] - 110
    return fade(box(0, top, WIDTH, FAR_BAND[1] - top), (colour, 0), (colour, 0.8), colour)


# The meadow


def round_tree(leaves, shadow, trunk):
    crown = puff(0, -62, 30, 30, 8, 10)
    return fill("M-7,4Q-3,-16 -4,-40H4Q3,-16 7,4Z", trunk) + two_tone(crown, leaves, shadow, 7)


def poplar(leaves, shadow, trunk):
    return fill(box(-3, -20, 6, 24), trunk) + two_tone(
        "M0,-96C16,-80 28,-14 0,-12C-28,-14 -16,-80 0,-96Z", leaves, shadow
    )


def windmill(wall, shadow, roof):
    sail = fill(box(-1.5, -52, 3, 52), roof) + fill(box(1.5, -52, 12, 38, 2), wall)
    return "".join([
        two_tone(polygon((-20, 6), (-12, -56), (12, -56), (20, 6)), wall, shadow, 7),
        fill("M-16,-54Q0,-86 16,-54Z", roof),
        fill(box(-6, -16, 10, 22, 5), roof),
        *(group(sail, y=-58, turn=turn) for turn in range(28, 360, 90)),
    ])  # fmt: skip


def barn(wall, shadow, roof):
    gable = [(-26, -20), (-17, -38), (0, -46), (17, -38), (26, -20)]
    body = polygon((-24, 8), *gable, (24, 8))
    return two_tone(body, wall, shadow, 4) + stroke(line(*gable), roof, 6) + fill(box(-8, -16, 16, 22, 2), roof)


def fence(ridge, start, end, colour):
    posts = [(x, ridge.y(x) + 5) for x in range(start, end, 22)]
    rails = "".join(curve(*[(x, y - rise) for x, y in posts]) for rise in (11, 20))
    return stroke(rails, colour, 3) + stroke("".join(line((x, y), (x, y - 25)) for x, y in posts), colour, 5)


def meadow():
    peaks = [(90, 128, 190), (470, 140, 170), (880, 118, 200), (290, 92, 220), (680, 104, 210)]
    far = tiled(*(peak(*place, "#9fd6c0", "#74b5b8", "#eaf9e6") for place in peaks)) + mist("#cdeeae")

    behind = Ridge(250, (2, 20, 0.55), (3, 12, 0.2))
    hills = Ridge(266, (2, 26, 0.05), (5, 6, 0.4))
    furrows = "".join(
        stroke(curve((x, 220), (x + 50, 290), (x + 150, 370)), "#c6e88c", 16, 0.5) for x in range(0, WIDTH, 127)
    )
    grove = round_tree("#8fcf8c", "#7cc08a", "#93b383")
    middle = "".join([
        behind.plant(grove, (330, 0.4), (362, 0.5), (392, 0.36), (850, 0.45), (880, 0.35)),
        behind.land("#cdeda6", "#aedd98", "#b9e29a"),
        hills.plant(windmill("#f6f6d8", "#d5e0bd", "#cba48a"), (112, 1.0)),
        hills.plant(barn("#e8ab90", "#d49a88", "#f6f2d4"), (620, 0.85)),
        hills.plant(poplar("#86c983", "#72b981", "#93b383"), (560, 0.55), (580, 0.45), (668, 0.6), (176, 0.45)),
        hills.land("#d9f29c", "#aade80", "#9ad482", tiled(furrows)),
    ])  # fmt: skip

    ground = Ridge(328, (2, 15, 0.6), (3, 10, 0.1))
    rng = random.Random(1)
    flowers = "".join(
        fill(circle(rng.uniform(6, WIDTH - 6), rng.uniform(345, 395), 2.6), rng.choice(["#f4fadc", "#f7ee8e"]), 0.8)
        for _ in range(60)
    )
    near = "".join([
        ground.plant(round_tree("#78c46e", "#5fae70", "#97a070"), (330, 1.35), (392, 0.9), (846, 1.15)),
        ground.plant(poplar("#6fbd70", "#58a872", "#97a070"), (268, 1.0), (900, 1.2), (930, 0.85)),
        fence(ground, 470, 720, "#eef3c8"),
        ground.plant(two_tone(puff(0, -4, 30, 15, 9), "#7cc86e", "#66b470"), (60, 1), (104, 0.7), (740, 0.9)),
        ground.land("#bfe87c", "#8ed267", "#6cbb6a", flowers),
    ])  # fmt: skip
    return far, middle, near


# The canyon


def butte(x, top, half, bottom, light, shadow):
    """A flat-topped rock with banded cliffs and a skirt of scree."""
    knee = top + (bottom - top) * 0.56
    left = [
        (x - half * 1.2 - 70, bottom),
        (x - half * 1.1 - 8, knee),
        (x - half - 3, top + 24),
        (x - half + 6, top + 20),
    ]
    right = [(x + half, top), (x + half * 1.1 + 8, knee), (x + half * 1.2 + 70, bottom)]
    body = rounded([*left, (x - half + 9, top), *right], 9)
    bands = "".join(
        fill(box(x - 300, top + down, 600, thick), shadow, 0.35)
        for down, thick in ((16, 5), (36, 11), (62, 5), (84, 9))
    )
    flank = polygon(
        (x + half * 0.5, top), (x + half * 0.4, knee), (x + half * 0.8 + 20, bottom), (x + 400, bottom), (x + 400, top)
    )
    return fill(body, light) + clip(body, bands, fill(flank, shadow, 0.7))


def rock_arch(light, shadow):
    arch = "M-86,20C-70,-20 -78,-84 -30,-96C10,-104 60,-100 68,-56C72,-24 76,-10 92,20"
    arch += "H38C44,-40 26,-70 -4,-68C-40,-66 -42,-20 -36,20Z"
    return two_tone(arch, light, shadow, 8)


def palm(leaves, trunk):
    frond = "M0,0C14,-20 42,-16 52,6C36,-4 18,-4 0,0Z"
    fronds = [
        group(fill(frond, leaves), turn=side * turn, scale=(side, 1)) for side in (-1, 1) for turn in (-48, -8, 34)
    ]
    return fill("M-7,6Q-8,-50 10,-92H16Q2,-50 6,6Z", trunk) + group(*fronds, x=13, y=-92)


def canyon():
    mesas = [(70, 150, 60), (300, 112, 84), (440, 160, 24), (620, 138, 46), (850, 100, 58), (950, 146, 16)]
    far = tiled(*(butte(*mesa, FAR_BAND[1] + 4, "#e39080", "#cf7a86") for mesa in mesas)) + mist("#dc8490")

    dunes = Ridge(276, (2, 12, 0.3), (3, 9, 0.7))
    spires = [(150, 140, 26), (204, 186, 12), (760, 176, 44)]
    middle = "".join([
        tiled(*(butte(*spire, 310, "#cf6f78", "#b45c80") for spire in spires)),
        dunes.plant(rock_arch("#cf6f78", "#b45c80"), (500, 0.95)),
        dunes.land("#eb9c8a", "#cf7382", "#ba6088"),
    ])  # fmt: skip

    ground = Ridge(332, (2, 15, 0.85), (3, 9, 0.35))
    rng = random.Random(2)
    ripples = "".join(
        group(stroke("M-26,0Q-12,-6 0,0T26,0", "#c36c8c", 3, 0.6), x=rng.uniform(0, WIDTH), y=rng.uniform(352, 394))
        for _ in range(22)
    )
    boulder = two_tone(blob((-28, 6), (-22, -16), (2, -26), (24, -14), (30, 6)), "#ad5784", "#964a82")
    near = "".join([
        ground.plant(palm("#8f4680", "#9c4e80"), (330, 1.3), (286, 0.85), (880, 1.05)),
        ground.plant(boulder, (80, 1), (118, 0.6), (640, 0.8), (920, 0.6)),
        ground.land("#d67e8c", "#ac5584", "#8c4380", tiled(ripples)),
    ])  # fmt: skip
    return far, middle, near


# The glacier


def fir(needles, snow):
    drawing = fill(box(-3, -14, 6, 20), needles)
    for base, half in ((-10, 30), (-34, 23), (-56, 16)):
        tier = rounded([(-half, base), (0, base - 42), (half, base)], 5)
        drift = blob(
            (-half, base - 10),
            (-half * 0.3, base - 12),
            (0, base - 18),
            (half * 0.4, base - 16),
            (half, base - 30),
            (0, base - 60),
        )
        drawing += fill(tier, needles) + clip(tier, fill(drift, snow))
    return drawing


def igloo(ice, shadow, lamp):
    dome = "M-42,6C-44,-56 44,-56 42,6Z"
    joints = stroke("M-44,-10H44M-44,-26H44M-22,-10V-26M4,-10V-26M26,-10V-26M-8,-26V-42M16,-26V-42M12,4V-10", shadow, 2)
    door = fill("M-34,8C-36,-28 2,-28 0,8Z", shadow) + fill("M-28,8C-29,-19 -5,-19 -6,8Z", lamp)
    return two_tone(dome, ice, shadow) + clip(dome, joints) + door


def glacier():
    peaks = [(20, 130, 150), (380, 136, 150), (700, 124, 160), (190, 90, 190), (540, 100, 180), (870, 88, 190)]
    far = tiled(*(peak(*place, "#6aa6d8", "#3f74ba", "#c4e8fa") for place in peaks)) + mist("#5590cc")

    slopes = Ridge(268, (2, 20, 0.15), (5, 6, 0.8))
    rng = random.Random(3)
    wood = [
        (x + rng.uniform(-8, 8), rng.uniform(0.4, 0.68))
        for start in (30, 290, 760)
        for x in range(start, start + 170, 24)
    ]
    middle = "".join([
        slopes.plant(fir("#4480c0", "#8cc0e8"), *wood),
        slopes.plant(igloo("#b4dcf6", "#86b8e4", "#f4e6ac"), (600, 0.85)),
        slopes.land("#b0daf6", "#7cb2e2", "#5088ca"),
    ])  # fmt: skip

    tall_fir = fir("#2f66ac", "#86bae6")
    ground = Ridge(332, (2, 14, 0.7), (3, 10, 0.25))
    glints = "".join(
        fill(circle(rng.uniform(6, WIDTH - 6), rng.uniform(348, 395), 1.8), "#c4e8fa", 0.7) for _ in range(60)
    )
    near = "".join([
        ground.plant(tall_fir, (230, 1.5), (176, 1.0), (286, 0.85), (720, 1.25), (770, 0.85), (980, 0.9)),
        ground.land("#a4d2f4", "#669ed8", "#3a6eb8", glints),
    ])  # fmt: skip
    return far, middle, near


# Clouds

# The round billows of each cloud, as (x, y, radius); all rest on one flat base.
_BILLOWS = [
    [(62, 128, 38), (122, 96, 52), (200, 76, 68), (274, 106, 48), (328, 132, 34)],
    [(52, 136, 30), (116, 88, 62), (196, 108, 46), (258, 98, 50), (324, 130, 36)],
    [(56, 138, 28), (108, 120, 38), (170, 104, 44), (248, 80, 64), (320, 126, 40)],
    [(46, 142, 24), (98, 126, 34), (158, 108, 44), (226, 116, 40), (286, 128, 34), (338, 144, 22)],
]
_CLOUD_BASE = 166


def cloud(billows, light, shadow):
    left, right = billows[0], billows[-1]
    shape = "".join(circle(*billow) for billow in billows) + box(left[0], 120, right[0] - left[0], _CLOUD_BASE - 120)
    lit = "".join(ellipse(x - 5, y - 12, radius + 3, radius) for x, y, radius in billows)
    return group(fill(shape, shadow), clip(shape, fill(lit, light)), opacity=0.8)


_WORLDS = {
    1: (meadow, "#ffffff", "#cbe6f4"),
    2: (canyon, "#ffdca0", "#f3a682"),
    3: (glacier, "#ffffff", "#b4daf6"),
}


def pictures():
    """{frame name: SVG text}, at the size of the 1x folder."""
    frames = {}
    for world, (landscape, cloud_light, cloud_shadow) in _WORLDS.items():
        for number, (strip, (top, bottom)) in enumerate(zip(landscape(), (FAR_BAND, MIDDLE_BAND, NEAR_BAND)), 1):
            frames[f"{world:03}_bkg_{number:03}"] = svg(WIDTH, bottom - top, group(strip, y=-top))
        for number, billows in enumerate(_BILLOWS):
            frames[f"{world:03}_cloud_{number:03}"] = svg(*CLOUD_SIZE, cloud(billows, cloud_light, cloud_shadow))
    return frames

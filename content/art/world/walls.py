"""Walls: one picture of 11 by 11 tiles for each world, of which a wall shows any square of whole tiles.

Every ornament keeps within one tile, so no window cuts it in half. Walls are scenery: they have no dark
outline, no bright top edge and little contrast, which leaves those to the platforms.
"""

import itertools
import math
import random

from style import (
    blob, box, circle, clip, curve, darker, ellipse, fade, fill, glow, group, lighter, line, mirrored, mix, outlined,
    polar, polygon, puff, rounded, shaded, star, stroke,
)  # fmt: skip
from world.grounds import bone
from world.tile import TILE

TILES = 11
SIZE = TILES * TILE

_WHOLE = box(0, 0, SIZE, SIZE)


def _ornaments(plan, drawings):
    """Puts a drawing in the middle of each tile that has its letter in the plan."""
    return "".join(
        group(drawings[letter], x=(column + 0.5) * TILE, y=(row + 0.5) * TILE)
        for row, letters in enumerate(plan)
        for column, letter in enumerate(letters.split())
        if letter != "."
    )


def _relief(shape, colour, depth=5):
    """A stone standing a little proud of the wall."""
    face = group(fill(shape, lighter(colour, 0.13)), group(fill(shape, colour), x=2, y=3), x=-depth * 0.6, y=-depth)
    return fill(shape, darker(colour, 0.12)) + clip(shape, face)


# The meadow: an old castle, overgrown.

_MORTAR = "#9c846c"
_CASTLE_STONES = ("#ccb68c", "#c4b08c", "#d0bc8c", "#bcac90", "#ccb68c", "#d0ac88")
_CASTLE_INK = "#6a5a5c"
_DRESSED_STONE = "#dcd0b0"
_IVY = ("#64ac54", "#7cbc58", "#549c58")

_CASTLE_PLAN = (
    ". . . . . . . . . l .",
    ". w . . b . . f . . .",
    ". . . . . . . . . . s",
    ". . . s . . l . . w .",
    "s . . . . . . . . . .",
    ". . f . . r . . b . .",
    ". . . . . . . . . . .",
    ". l . . f . . w . . b",
    ". . . . . . . . . . .",
    ". . . w . . s . . f .",
    ". r . . . . . . . . .",
)


def _masonry(rng):
    course = TILE / 3
    drawing = fill(_WHOLE, _MORTAR)
    for row in range(TILES * 3):
        x = -rng.uniform(10, 60)
        while x < SIZE:
            width = rng.choice((48, 64, 64, 80, 96))
            top, bottom = row * course + 2, (row + 1) * course - 2
            corners = [(x + 2, top), (x + width - 2, top), (x + width - 2, bottom), (x + 2, bottom)]
            stone = rounded(
                [(cx + rng.uniform(-2, 2), cy + rng.uniform(-1, 1)) for cx, cy in corners], rng.uniform(8, 14)
            )
            colour = rng.choice(_CASTLE_STONES)
            drawing += _relief(stone, colour, 4)
            wear = rng.random()
            if wear < 0.09:
                drawing += clip(stone, fill(puff(x + rng.uniform(0, width), top, 26, 13, 9), "#98bc6c"))
            elif wear < 0.16:
                drawing += stroke(f"M{x + width / 2},{top + 1}l-5,10l7,6l-3,8", _MORTAR, 2)
            elif wear < 0.32:
                drawing += fill(circle(x + 18, top + 20, 3) + circle(x + 27, top + 25, 2), darker(colour, 0.13))
            x += width
    return drawing


def _ivy(rng, x, top, length):
    phase = rng.uniform(0, 6)
    stem = [(x + 16 * math.sin(y / 46 + phase), y) for y in range(top, top + length, 17)]
    leaf = "M0,0C-14,-4 -18,12 0,26C18,12 14,-4 0,0Z"
    drawing = stroke(curve(*stem), "#4c7452", 4)
    for i, (leaf_x, leaf_y) in enumerate(stem):
        size = rng.uniform(0.85, 1.15) * (0.6 + 0.6 * math.sin(math.pi * (i + 1) / (len(stem) + 1)))
        blade = outlined(leaf, rng.choice(_IVY), 1.5, "#46704f") + stroke("M0,3V16", "#8cc070", 1.6)
        drawing += group(blade, x=leaf_x, y=leaf_y, turn=(-1) ** i * rng.uniform(40, 80), scale=size)
    return drawing


def _arch(half, top, bottom):
    return f"M{-half},{bottom}V{top + half}A{half},{half} 0 0 1 {half},{top + half}V{bottom}Z"


def _castle_window():
    joints = "".join(line(polar(0, -16, 24, turn), polar(0, -16, 37, turn)) for turn in range(180, 361, 36))
    pane = _arch(25, -41, 44)
    lattice = "".join(f"M-40,{y}l80,80M40,{y}l-80,80" for y in range(-100, 50, 24))
    return "".join([
        outlined(_arch(37, -53, 50), _DRESSED_STONE, 2.5, _MORTAR),
        stroke(joints + "M-37,8H37M-37,30H37", _MORTAR, 2),
        outlined(pane, _CASTLE_INK, 2, _CASTLE_INK),
        clip(pane, group(fade(pane, "#5f86a8", "#8cbcc8"), x=3, y=5), stroke(lattice, _CASTLE_INK, 2)),
    ])  # fmt: skip


def _flower_window():
    shutter = outlined(box(26, -40, 22, 68, 4), "#5ca4c0", 2, _CASTLE_INK) + stroke(
        "M31,-26h12M31,-14h12M31,-2h12M31,10h12", "#4884a8", 2.5
    )
    blooms = "".join(
        fill(puff(x, y, 5, 5, 5), colour) + fill(circle(x, y, 2.2), "#ecd88c")
        for x, y, colour in (
            (-26, 28, "#dc8ca0"),
            (-9, 22, "#e4dcd4"),
            (8, 32, "#dc8ca0"),
            (25, 24, "#e4dcd4"),
            (-12, 42, "#dc8ca0"),
        )
    )
    return "".join([
        outlined(box(-23, -40, 46, 68, 4), "#56647c", 2.5, _CASTLE_INK),
        stroke("M0,-39V28M-22,-10H22", _DRESSED_STONE, 3.5),
        mirrored(shutter),
        shaded(puff(0, 32, 36, 15, 11), _IVY[0], 2, 5, "#46704f"),
        blooms,
    ])  # fmt: skip


def _banner():
    cloth = polygon((-27, -46), (27, -46), (27, 50), (0, 32), (-27, 50))
    paw = ellipse(0, 3, 10, 8) + "".join(ellipse(x, y, 4, 5) for x, y in ((-14, -8), (-5, -15), (5, -15), (14, -8)))
    return "".join([
        group(fill(cloth, _CASTLE_INK, 0.35), x=4, y=5),
        shaded(cloth, "#cc6874", 2, 5, "#7c5068", inside=stroke("M-27,-34H27", "#d4bc8c", 4)),
        fill(paw, "#dcc898"),
        stroke("M-35,-47H35", _CASTLE_INK, 5),
    ])  # fmt: skip


def _arrow_slit():
    return outlined(_arch(19, -46, 46), _DRESSED_STONE, 2.5, _MORTAR) + fill(_arch(8, -34, 36), _CASTLE_INK)


def _lantern():
    return "".join([
        glow(circle(0, 8, 56), ("#f8e8a0", 0.65), ("#f8e8a0", 0)),
        stroke(circle(0, -27, 5) + "M0,-32V-42", _CASTLE_INK, 3),
        outlined(rounded([(-15, -8), (15, -8), (10, 26), (-10, 26)], 4), "#ecd890", 3, _CASTLE_INK),
        fill(rounded([(-23, -6), (0, -26), (23, -6)], 4), _CASTLE_INK),
        fill("M0,2Q10,18 0,21Q-10,18 0,2Z", "#e0a058"),
    ])  # fmt: skip


def _rose_window():
    panes = "".join(
        group(outlined(ellipse(0, -19, 8, 12), colour, 1.5, _CASTLE_INK), turn=60 * i)
        for i, colour in enumerate(("#8cb4cc", "#c490a8") * 3)
    )
    return (
        outlined(circle(0, 0, 46), _DRESSED_STONE, 2.5, _MORTAR)
        + fill(circle(0, 0, 36), "#5c6c84")
        + panes
        + fill(circle(0, 0, 6), "#dcc898")
    )


def meadow():
    rng = random.Random(1)
    vines = [(320, 30, 330), (362, 60, 190), (730, 180, 380), (1090, 850, 430), (1130, 900, 240), (70, 740, 170)]
    vines += [(690, 880, 460), (1240, 20, 330), (450, 560, 300), (1290, 560, 280), (300, 1010, 370), (930, 420, 300)]
    ornaments = dict(
        w=_castle_window(), f=_flower_window(), b=_banner(), s=_arrow_slit(), l=_lantern(), r=_rose_window()
    )
    return _masonry(rng) + "".join(_ivy(rng, *vine) for vine in vines) + _ornaments(_CASTLE_PLAN, ornaments)


# The canyon: layered rock, with fossils and the marks of people long gone.

_STRATA = ("#7c4874", "#864e74", "#724470", "#8c5272", "#7e4872", "#6c4272", "#885074")
_SAND = "#9e5c6c"
_ROCK_INK = "#50305c"
_FOSSIL = "#cc9c9c"

_CANYON_PLAN = (
    ". . . . . . g . . . .",
    ". a . . d . . . . f .",
    ". . . . . . . p . . .",
    ". . g . . . . . . . d",
    "p . . . . f . . a . .",
    ". . . b . . . . . . .",
    ". d . . . . s . . g .",
    ". . . . a . . . . . .",
    ". . . . . . . d . . b",
    ". . f . . g . . . . .",
    "s . . . . . . . p . .",
)


def _seam(level):
    """The height, at any x, of the boundary between two beds of rock."""
    return lambda x: level + 18 * math.sin(x / 150 + level / 240) + 6 * math.sin(x / 47 + level)


def _boulders(rng, above, below, colour):
    """A hard bed, which has split into lumps."""
    drawing = ""
    top_x = bottom_x = -rng.uniform(20, 90)
    while min(top_x, bottom_x) < SIZE:
        next_top = (top_x + bottom_x) / 2 + rng.uniform(70, 150)
        next_bottom = next_top + rng.uniform(-26, 26)
        x = (top_x + next_top + bottom_x + next_bottom) / 4
        upper = [(at, above(at) + 2) for at in (top_x + 2, (top_x + next_top) / 2, next_top - 2)]
        lower = [(at, below(at) - 2) for at in (next_bottom - 2, (bottom_x + next_bottom) / 2, bottom_x + 2)]
        lump = rounded(upper + lower, 20)
        tone = mix(colour, rng.choice(_STRATA), 0.3)
        y = (above(x) + below(x)) / 2 + rng.uniform(-8, 8)
        pits = fill(ellipse(x - 14, y, 6, 4) + ellipse(x, y + 8, 3.5, 2.5), darker(tone, 0.16)) * (rng.random() < 0.4)
        flank = fill(polygon(upper[2], (x + 24, y), lower[1], lower[0]), _ROCK_INK, 0.14)
        drawing += _relief(lump, tone, 7) + clip(lump, flank, pits)
        top_x, bottom_x = next_top, next_bottom
    return drawing


def _gravel(rng, above, below, colour):
    """A soft bed, unbroken and full of pebbles."""
    across = range(-16, SIZE + 32, 16)
    drawing = _relief(
        polygon(*[(x, above(x) + 2) for x in across], *[(x, below(x) - 2) for x in reversed(across)]), colour, 3
    )
    for x in across:
        if rng.random() < 0.4:
            size = rng.uniform(2, 5)
            y = (above(x) + below(x)) / 2 + rng.uniform(-4, 4)
            drawing += fill(ellipse(x, y, size * 1.4, size), rng.choice((lighter(colour, 0.16), darker(colour, 0.16))))
    return drawing


def _strata(rng):
    beds = ((_boulders, 74), (_gravel, 30), (_boulders, 50), (_boulders, 86), (_gravel, 36))  # and their thickness
    drawing = fill(_WHOLE, darker(_STRATA[2], 0.26))
    level = -40
    for (bed, thickness), colour in zip(itertools.cycle(beds), itertools.cycle(_STRATA)):
        if level > SIZE + 40:
            return drawing
        drawing += bed(rng, _seam(level), _seam(level + thickness), _SAND if bed is _gravel else colour)
        level += thickness


def _embedded(shape, width):
    """Lines of bone, sunk into the rock."""
    return group(stroke(shape, _ROCK_INK, width + 3, 0.6), x=1, y=2) + stroke(shape, _FOSSIL, width)


def _ammonite():
    def radius(turn):
        return 40 * 0.5 ** (turn / 360)

    spiral = [polar(0, 0, radius(turn), 40 - turn) for turn in range(0, 1000, 20)]
    ribs = "".join(
        line(polar(0, 0, radius(turn), 40 - turn), polar(0, 0, radius(turn + 360), 48 - turn))
        for turn in range(0, 620, 24)
    )
    shell = polygon(*spiral[:19])
    return (
        outlined(shell, _FOSSIL, 2.5, _ROCK_INK) + stroke(ribs, "#a87488", 2.5) + stroke(curve(*spiral), "#744470", 3)
    )


def _fish_bones():
    ribs = "".join(f"M{x + 5},{-half}Q{x - 5},0 {x + 5},{half}" for x, half in ((-8, 19), (4, 17), (16, 13), (27, 8)))
    head = outlined("M-20,-19Q-42,-16 -50,2L-38,4L-45,10Q-34,19 -20,19Z", _FOSSIL, 2, _ROCK_INK) + fill(
        circle(-31, -5, 4), _ROCK_INK
    )
    return group(_embedded("M-20,0H38L50,-14M38,0L50,14" + ribs, 4.5), head, turn=-12)


def _dwelling():
    doorway = _arch(17, -14, 42)
    return "".join([
        outlined(_arch(52, -52, 46), "#5c3464", 2, _ROCK_INK),
        shaded(box(-36, -28, 72, 73, 9), "#b87878", 2, 5, _ROCK_INK),
        *(fill(circle(x, -20, 3), _ROCK_INK) for x in (-24, -8, 8, 24)),
        group(fade(doorway, "#4c2c54", "#4c2c54", "#d8905c"), x=-8, y=5, scale=0.9),
        fill(box(16, -2, 11, 14, 3), "#4c2c54"),
    ])  # fmt: skip


def _geode():
    hollow = blob((-40, 4), (-28, -26), (6, -34), (38, -16), (38, 18), (4, 32), (-26, 26))
    gems = "".join(
        group(_crystal("#5cacb8", "#3c4470"), x=x, y=34, turn=turn, scale=size)
        for x, turn, size in ((-14, -28, 0.6), (16, 26, 0.66), (0, 0, 0.85))
    )
    return outlined(hollow, "#4c2c58", 5, "#a8708c") + clip(hollow, gems)


def _painted_sheep():
    body = puff(2, -2, 24, 15, 9) + ellipse(-30, -12, 10, 8)
    legs = "M-12,12l-4,18M-3,12v18M12,12v18M20,10l5,18M-28,-19q8,-16 16,-4"
    return group(fill(body, _FOSSIL), stroke(legs, _FOSSIL, 4), fill(circle(-33, -13, 2), _ROCK_INK), opacity=0.8)


def _painted_sun():
    spiral = curve(*[polar(0, 0, turn / 34, turn) for turn in range(60, 800, 30)])
    rays = "".join(line(polar(0, 0, 32, turn), polar(0, 0, 43, turn)) for turn in range(0, 360, 30))
    return stroke(spiral + rays, "#dc9c68", 4.5, 0.85)


def canyon():
    old_bone = group(shaded(bone(), _FOSSIL, 1.6, 2.5, _ROCK_INK), turn=24, scale=1.6)
    ornaments = dict(
        a=_ammonite(), f=_fish_bones(), d=_dwelling(), g=_geode(), p=_painted_sheep(), s=_painted_sun(), b=old_bone
    )
    return _strata(random.Random(2)) + _ornaments(_CANYON_PLAN, ornaments)


# The glacier: a cliff of old ice, with things frozen into it.

_ICE = ("#7484cc", "#7c90d4", "#6c7cc4", "#8098d8", "#7888d0")
_ICE_INK = "#505ca8"
_FROST = "#bcd4f4"

_GLACIER_PLAN = (
    ". . . . . s . . . . .",
    ". f . . . . . . c . .",
    ". . . c . . m . . . s",
    ". . . . . . . . . . .",
    "s . . . . f . . . w .",
    ". . w . . . . s . . .",
    ". . . . c . . . . . f",
    ". . . . . . . p . . .",
    ". p . . s . . . . c .",
    ". . . . . . w . . . .",
    "c . . m . . . . f . .",
)


def _ice_facets(rng):
    """A honeycomb whose corners have been shaken out of true."""
    across, down = 46, 74
    columns, rows = SIZE // across + 4, SIZE // down + 3
    corner = {
        (i, j): ((i - 2) * across + rng.uniform(-15, 15), (j - 1) * down + 13 * (-1) ** (i + j) + rng.uniform(-15, 15))
        for i in range(columns + 2)
        for j in range(rows + 1)
    }
    drawing = fill(_WHOLE, "#5e6cb8")
    for j in range(rows):
        for i in range(j % 2, columns, 2):
            points = [corner[i + di, j + dj] for di, dj in ((0, 0), (1, 0), (2, 0), (2, 1), (1, 1), (0, 1))]
            x, y = (sum(axis) / len(points) for axis in zip(*points))
            facet = rounded([(x + (px - x) * 0.955, y + (py - y) * 0.955) for px, py in points], 9)
            colour = rng.choice(_ICE)
            ridge = (x + rng.uniform(-14, 14), y + rng.uniform(-14, 14))
            planes = fill(polygon(points[5], points[0], points[1], ridge), _FROST, 0.16) + fill(
                polygon(*points[2:5], ridge), _ICE_INK, 0.2
            )
            drawing += _relief(facet, colour, 4) + clip(facet, planes)
            mark = rng.random()
            if mark < 0.25:
                drawing += stroke(f"M{x - 22},{y - 2}l18,-20M{x - 16},{y + 5}l9,-10", _FROST, 3, 0.55)
            elif mark < 0.4:
                drawing += stroke(circle(x, y, 5) + circle(x + 11, y - 13, 3), _FROST, 1.8, 0.55)
    return drawing


def _crystal(colour, ink):
    """A prism standing on the origin."""
    prism = polygon((-9, 0), (-13, -48), (0, -66), (13, -48), (9, 0))
    return outlined(prism, colour, 2, ink) + fill(
        polygon((-9, 0), (-13, -48), (0, -66), (-2, -44), (-1, 0)), lighter(colour, 0.35)
    )


def _crystal_cluster():
    prisms = ((-14, -42, 0.7, "#84c4dc"), (16, 36, 0.85, "#b49cdc"), (0, -6, 1.25, "#8cd0e4"))
    return "".join([
        glow(circle(0, 4, 60), (_FROST, 0.55), (_FROST, 0)),
        *(group(_crystal(colour, _ICE_INK), x=x, y=42, turn=turn, scale=size) for x, turn, size, colour in prisms),
        fill(star(32, -30, 10, 2.5, 4), _FROST),
    ])  # fmt: skip


def _frozen(*drawings):
    """Something seen dimly in a pocket of clear ice."""
    pocket = rounded([(-54, -22), (-22, -54), (30, -50), (55, -12), (46, 40), (0, 55), (-46, 38)], 14)
    glints = stroke("M-40,-14L-16,-40M-36,-2L-28,-11M28,38L40,24", "#dceafc", 3.5, 0.7)
    return outlined(pocket, "#94b4e4", 2.5, "#5e6cb8") + group(*drawings, opacity=0.72) + glints


def _fish():
    body = "M-36,0C-24,-26 12,-22 22,-4L40,-18Q34,0 40,18L22,4C12,22 -24,26 -36,0Z"
    stripes = stroke("M-8,-22Q-1,0 -8,22M8,-20Q13,0 8,20", "#f4e4dc", 5)
    return group(
        shaded(body, "#e8987c", 2, 5, _ICE_INK, inside=stripes),
        outlined(circle(-22, -4, 2.5), _ICE_INK, 3, "#f4f0f4"),
        turn=14,
    )


def _mammoth():
    fur = "#8c6488"
    body = puff(10, -2, 27, 22, 11) + circle(-17, -11, 19) + box(-8, 8, 14, 26, 4) + box(18, 8, 14, 26, 4)
    return "".join([
        stroke("M-29,-6Q-40,10 -32,26", fur, 10),
        shaded(body, fur, 2, 5, _ICE_INK),
        fill(ellipse(-4, -11, 8, 12), darker(fur)),
        stroke("M-21,3Q-32,16 -44,2", "#f4f0f4", 4.5),
        outlined(circle(-23, -14, 2), _ICE_INK, 2.5, "#f4f0f4"),
    ])  # fmt: skip


def _penguin():
    coat = "#444884"
    return "".join([
        mirrored(group(fill(ellipse(0, 14, 7, 19), coat), x=19, y=-8, turn=-36)),
        mirrored(fill(ellipse(11, 36, 10, 5), "#e8a874")),
        fill(ellipse(0, 0, 24, 37), coat),
        fill(ellipse(0, 11, 17, 23) + circle(-8, -17, 9) + circle(8, -17, 9), "#e8ecf8"),
        mirrored(fill(circle(7, -18, 2.8), coat)),
        fill(rounded([(-7, -12), (7, -12), (0, -2)], 2), "#e8a874"),
    ])  # fmt: skip


def _snowflake():
    arm = stroke("M0,0V-40M-10,-33L0,-25L10,-33M-8,-19L0,-12L8,-19", _FROST, 4)
    return group(*(group(arm, turn=turn) for turn in range(10, 370, 60)), opacity=0.75)


def _ice_window():
    pane = _arch(22, -32, 36)
    joints = "".join(line(polar(0, -10, 22, turn), polar(0, -10, 37, turn)) for turn in range(180, 361, 45))
    return "".join([
        outlined(_arch(37, -47, 44), "#a4bce8", 2.5, _ICE_INK),
        stroke(joints + "M-37,18H37", mix(_ICE_INK, _FROST, 0.3), 2),
        stroke(pane, _ICE_INK, 4) + fade(pane, "#d0a090", "#ecd4a0"),
        stroke("M0,-32V36M-22,2H22", _ICE_INK, 3),
    ])  # fmt: skip


def glacier():
    ornaments = dict(
        f=_frozen(_fish()),
        m=_frozen(_mammoth()),
        p=_frozen(_penguin()),
        c=_crystal_cluster(),
        s=_snowflake(),
        w=_ice_window(),
    )
    return _ice_facets(random.Random(3)) + _ornaments(_GLACIER_PLAN, ornaments)


WALLS = {1: meadow, 2: canyon, 3: glacier}

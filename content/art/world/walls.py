"""Walls: one picture of 11 by 11 tiles for each world, of which a wall shows any square of whole tiles.

Neighbouring walls show unrelated squares, so each tile joins every other on all four sides, and every ornament and
vine keeps within one tile, so no window cuts it in half. Walls are scenery: they have no dark outline, no bright top
edge and little contrast, which leaves those to the platforms.
"""

import math
import random

from style import (
    blob, box, circle, clip, curve, darker, ellipse, fade, fill, glow, group, lighter, line, mirrored, mix, outlined,
    polar, polygon, puff, rounded, shaded, star, stroke,
)  # fmt: skip
from world.grounds import bone
from world.tile import SQUARE, TILE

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

# A wall shows any square of whole tiles beside any other, so every tile must join every other one. Its courses end
# on the mortar at its top and bottom. At its left and right sides one course has a joint, the same in every tile,
# and the other two have a stone across, of one colour in every tile, so that any tile's right end and any other's
# left end make one stone. Only where the joints inside a tile fall, and the stones between them, differ.
_COURSE = TILE / 3
_BOND = ((22, 86), (44, 108), (0, 64))  # the joints of each course in a tile, so that no two courses line up
_BOND_SHIFT = 5  # how far a joint may stray from its place
_SIDE_STONES = ("#ccb68c", "#c8b28c", "#c4b08c")  # the colour of the stone across the sides, for each course
_STONE_CORNER = 10


def _tiled(tile):
    """The whole picture, one tile after another, each drawn by `tile()` in its own square and cut to it."""
    return "".join(
        group(clip(SQUARE, tile()), x=column * TILE, y=row * TILE) for row in range(TILES) for column in range(TILES)
    )


def _stone_wear(rng, stone, left, right, top, colour):
    """Moss, a crack or pits on a stone that lies wholly inside the tile between `left` and `right`."""
    width = right - left
    wear = rng.random()
    if wear < 0.09:
        return clip(stone, fill(puff(left + rng.uniform(0, width), top, 26, 13, 9), "#98bc6c"))
    if wear < 0.16:
        return stroke(f"M{left + width / 2},{top + 1}l-5,10l7,6l-3,8", _MORTAR, 2)
    if wear < 0.32:
        return fill(circle(left + 18, top + 20, 3) + circle(left + 27, top + 25, 2), darker(colour, 0.13))
    return ""


def _castle_tile(rng):
    drawing = fill(SQUARE, _MORTAR)
    for course, (places, side_colour) in enumerate(zip(_BOND, _SIDE_STONES)):
        top, bottom = course * _COURSE + 2, (course + 1) * _COURSE - 2
        joints = [place + rng.uniform(-_BOND_SHIFT, _BOND_SHIFT) for place in places if place]
        if places[0] == 0:
            if rng.random() < 0.15:
                joints = []  # a long stone, the length of the tile
            ends = [0, *joints, TILE]
        else:
            # The stones across the sides run on flat and unworn beyond the tile, into the next one.
            ends = joints
            for left, right in ((-TILE, joints[0]), (joints[-1], 2 * TILE)):
                corners = [(left + 2, top), (right - 2, top), (right - 2, bottom), (left + 2, bottom)]
                stone = rounded(corners, _STONE_CORNER)
                drawing += _relief(stone, side_colour, 4)
                inside = (max(left, 0), min(right, TILE))
                if rng.random() < 0.2 and inside[1] - inside[0] >= 44:
                    x = inside[1] - 34 if left < 0 else inside[0] + 14
                    drawing += fill(circle(x + 4, top + 20, 3) + circle(x + 13, top + 25, 2), darker(side_colour, 0.13))
        for left, right in zip(ends, ends[1:]):
            # A stone that ends on the tile's side has the same corners there in every tile.
            on_side = left == 0 or right == TILE
            corners = [(left + 2, top), (right - 2, top), (right - 2, bottom), (left + 2, bottom)]
            stone = rounded(
                [
                    (x, y) if x in (2, TILE - 2) else (x + rng.uniform(-2, 2), y + rng.uniform(-1, 1))
                    for x, y in corners
                ],
                _STONE_CORNER if on_side else rng.uniform(8, 14),
            )
            colour = rng.choice(_CASTLE_STONES)
            drawing += _relief(stone, colour, 4) + _stone_wear(rng, stone, left, right, top, colour)
    return drawing


def _masonry(rng):
    return _tiled(lambda: _castle_tile(rng))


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
        glow(circle(0, 4, 54), ("#f8e8a0", 0.65), ("#f8e8a0", 0)),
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
    # Ivy grows from a joint near a tile's top and ends short of its bottom, so that no window cuts a vine.
    vines = ((2, 0), (6, 0), (9, 2), (0, 1), (4, 3), (7, 4), (1, 6), (5, 6), (9, 6), (3, 8), (7, 8), (10, 9), (5, 10))
    ivy = "".join(
        _ivy(rng, round((column + 0.5) * TILE + rng.uniform(-10, 10)), row * TILE + 16, rng.randrange(52, 76))
        for column, row in vines
    )
    ornaments = dict(
        w=_castle_window(), f=_flower_window(), b=_banner(), s=_arrow_slit(), l=_lantern(), r=_rose_window()
    )
    return _masonry(rng) + ivy + _ornaments(_CASTLE_PLAN, ornaments)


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


# As with the masonry, every tile joins every other one. Each tile holds a soft bed at its top and bottom, which
# runs on unbroken into the tile above or below, and two hard beds between. The seams between the beds meet the
# tile's sides at the same heights in every tile and lie flat near them; only in the middle of a tile do they wave.
# A hard bed's lump across the sides has one colour in every tile, and its joints inside the tile fall anywhere.
_SEAMS = (14, 68, 112)  # where they meet the tile's sides
_FLAT = 14  # how far in from the sides they lie flat
_HARD_BEDS = (_STRATA[3], _STRATA[5])
_ROCK_GAP = darker(_STRATA[2], 0.26)


def _middle(x, start=_FLAT, end=TILE - _FLAT):
    """0 outside `start` to `end`, which lie within the tile, rising smoothly to 1 between them."""
    if not start < x < end:
        return 0
    return math.sin(math.pi * (x - start) / (end - start)) ** 2


def _seam(rng, level, reach):
    """The height, at any x, of a seam that waves by up to `reach` in the middle of the tile."""
    rise, ripple, phase = rng.uniform(-2, 2) * reach / 3, rng.uniform(0, reach / 3), rng.uniform(0, 2 * math.pi)
    wave = 2 * math.pi / (TILE - 2 * _FLAT)
    return lambda x: level + _middle(x) * (rise + ripple * math.sin(wave * (x - _FLAT) + phase))


def _along(seam, start, end, offset):
    """Points on a seam from `start` to `end`, moved down by `offset`."""
    steps = max(2, math.ceil(abs(end - start) / 12))
    xs = [start + (end - start) * i / steps for i in range(steps + 1)]
    return [(x, seam(x) + offset) for x in xs]


def _boulders(rng, above, below, colour):
    """A hard bed, which has split into lumps."""
    if rng.random() < 0.6:
        places = [rng.uniform(44, 84)]
    else:
        first = rng.uniform(24, 48)
        places = [first, rng.uniform(first + 40, 104)]
    joints = [(x + rng.uniform(-10, 10), x + rng.uniform(-10, 10)) for x in places]  # where each meets the beds
    sides = [(-TILE, -TILE), *joints, (2 * TILE, 2 * TILE)]
    drawing = ""
    for (top_x, bottom_x), (next_top, next_bottom) in zip(sides, sides[1:]):
        across = top_x < 0 or next_top > TILE
        lump = rounded(
            _along(above, top_x + 2, next_top - 2, 2) + _along(below, next_bottom - 2, bottom_x + 2, -2), 20
        )
        tone = colour if across else mix(colour, rng.choice(_STRATA), 0.3)
        drawing += _relief(lump, tone, 7)
        # A shadow down the right of each lump, and pits, all inside this tile.
        left, right = max(top_x, bottom_x, 0) + 8, min(next_top, next_bottom, TILE) - 2
        if next_top < TILE and right - left > 30:
            x = max(left, right - 46)
            ends = (next_top - 2, above(next_top)), (next_bottom - 2, below(next_bottom))
            flank = polygon(ends[0], (x + 20, (above(x) + below(x)) / 2), (x + 16, below(x)), ends[1])
            drawing += clip(lump, fill(flank, _ROCK_INK, 0.14))
        if not across and rng.random() < 0.4:
            x = (top_x + next_top + bottom_x + next_bottom) / 4
            y = (above(x) + below(x)) / 2 + rng.uniform(-6, 6)
            drawing += clip(lump, fill(ellipse(x - 10, y, 6, 4) + ellipse(x + 4, y + 8, 3.5, 2.5), darker(tone, 0.16)))
    return drawing


def _gravel(rng, above, below):
    """A soft bed, unbroken and full of pebbles, of which this tile holds the part between `above` and `below`."""
    across = range(-16, TILE + 32, 8)
    upper = [(x, above(x) + 2) for x in across]
    lower = [(x, max(below(x) - 2, top)) for x, top in reversed(upper)]
    drawing = _relief(polygon(*upper, *lower), _SAND, 3)
    for x in range(12, TILE - 11, 9):
        size = rng.uniform(2, 4)
        top, bottom = max(above(x) + 2, 0) + size + 3, min(below(x) - 2, TILE) - size - 3
        if rng.random() < 0.45 and top < bottom:
            colour = rng.choice((lighter(_SAND, 0.16), darker(_SAND, 0.16)))
            drawing += fill(ellipse(x + rng.uniform(-2, 2), rng.uniform(top, bottom), size * 1.4, size), colour)
    return drawing


def _rock_tile(rng):
    lens = rng.uniform(8, 14) if rng.random() < 0.4 else 0
    seams = [_seam(rng, level, reach) for level, reach in zip(_SEAMS, (9, 21 - lens * 0.75, 9))]
    # Some tiles have a lens of gravel between the hard beds, which thins out before it reaches the sides.
    start = rng.uniform(_FLAT, TILE / 2)
    end = rng.uniform(start + 44, TILE - _FLAT)

    def lens_top(x):
        return seams[1](x) - lens / 2 * _middle(x, start, end)

    def lens_bottom(x):
        return seams[1](x) + lens / 2 * _middle(x, start, end)

    beyond_top, beyond_bottom = (lambda x: -_SEAMS[0] - 20), (lambda x: TILE + _SEAMS[0] + 20)
    return "".join([
        fill(SQUARE, _ROCK_GAP),
        _gravel(rng, beyond_top, seams[0]),
        _boulders(rng, seams[0], lens_top, _HARD_BEDS[0]),
        _gravel(rng, lens_top, lens_bottom) if lens else "",
        _boulders(rng, lens_bottom, seams[2], _HARD_BEDS[1]),
        _gravel(rng, seams[2], beyond_bottom),
    ])  # fmt: skip


def _strata(rng):
    return _tiled(lambda: _rock_tile(rng))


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

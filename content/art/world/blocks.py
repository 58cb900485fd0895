"""Platforms that do something. Each kind has a colour and an emblem of its own, the same in every world."""

import math

from style import (
    CREAM, INK, ORANGE, PINK, RED, WHITE, YELLOW, box, circle, clip, darker, ellipse, fade, fill, glow, group,
    highlight, lerp, lighter, line, mirrored, mix, outlined, polar, polygon, shaded, star, stroke,
)  # fmt: skip
from world.tile import EDGE, MIDDLE, SQUARE, TILE, bevel, face

# Springs

# How far the pad is pressed in each frame of a bounce: at rest, slammed down, then ringing out.
_SPRING_TRAVEL = (0, 0.7, 1, 0.45, -0.12, 0.28, -0.05, 0.1)


def _coil(top, bottom, half, turns, colour, thickness):
    pitch = (bottom - top) / turns
    behind = "".join(line((half, top + pitch * i), (-half, top + pitch * (i + 0.5))) for i in range(turns))
    drawing = stroke(behind, INK, thickness + 5) + stroke(behind, darker(colour, 0.45), thickness - 1)
    for i in range(turns):
        y = top + pitch * (i + 0.5)
        wire = f"M{-half},{y}Q0,{y + pitch * 0.55} {half},{y + pitch * 0.5}"
        drawing += stroke(wire, INK, thickness + 6) + stroke(wire, colour, thickness)
        drawing += group(stroke(wire, lighter(colour, 0.7), thickness * 0.3), y=-thickness * 0.2)
    return group(drawing, x=MIDDLE)


def _spring(press, casing, pad, wire, floor, half, turns, arrows):
    top = EDGE + press * (floor - 62)
    chevron = stroke(line((-9, 4), (0, -5), (9, 4)), WHITE, 6)
    marks = "".join(group(chevron, x=MIDDLE + 32 * (i - (arrows - 1) / 2), y=top + 15) for i in range(arrows))
    rivets = "".join(outlined(circle(x, (floor + TILE - EDGE) / 2, 3), lighter(casing, 0.7), 1.5) for x in (18, 110))
    return face(
        fill(SQUARE, darker(casing, 0.55)),
        glow(circle(MIDDLE, 66, 66), casing, (casing, 0)),
        _coil(top + 30, floor - 2, half + 4 * press, turns, wire, 10),
        shaded(box(0, floor, TILE, TILE - floor), casing, 3.5, 9, inside=fill(box(0, floor, TILE, 4), lighter(casing))),
        rivets,
        shaded(box(2, top, TILE - 4, 31, 9), pad, 3.5, 7, inside=fill(box(0, top, TILE, 6), lighter(pad, 0.5))),
        marks,
    )


def spring():
    return [
        _spring(press, "#3474f0", "#ff4fa0", YELLOW, floor=108, half=32, turns=3, arrows=3) for press in _SPRING_TRAVEL
    ]


def small_spring():
    return [
        _spring(press, "#58b8f0", "#3a6cf0", "#eef2ff", floor=86, half=19, turns=2, arrows=1)
        for press in _SPRING_TRAVEL
    ]


# The fire pit, which kills from above only

_FIRE_FRAMES = 24


def _flames(phase, height, tongues, offset, colour):
    """A row of tongues, each swaying and leaping a whole number of times in a loop."""
    shape = box(0, 68, TILE, 20)
    half = TILE / tongues * 0.5
    for i in range(tongues + 1):
        x = (i + offset) * TILE / tongues
        beat = 2 * math.pi * (phase * (2 + i % 2) + i * 0.37 + height)
        top = 66 - height * (0.84 + 0.16 * math.sin(beat))
        sway = 8 * math.sin(2 * math.pi * (2 * phase + i * 0.29))
        waist = lerp(top, 66, 0.45)
        shape += f"M{x - half * 0.6},76C{x - half * 1.7},{waist} {x - sway * 0.6},{waist - 4} {x + sway},{top}"
        shape += f"C{x + sway + half * 0.8},{top + 12} {x + half * 1.5},{waist + 8} {x + half * 0.6},76Z"
    return outlined(shape, colour, 1.5, darker(mix(colour, RED, 0.6), 0.1))


def _skull(ember):
    head = ellipse(0, -5, 26, 22) + box(-15, 5, 30, 21, 6)
    socket = "M4,-2L19,-11C23,6 8,10 4,-2Z"
    return "".join([
        shaded(head, WHITE, 3.5, 3),
        mirrored(outlined(socket, INK, 1.5), fill(circle(13, -1, 1.5 + 2 * ember), RED)),
        fill(polygon((0, 5), (4, 12), (-4, 12)), INK),
        stroke("M-7,18V26M0,18V26M7,18V26", width=2.5),
    ])  # fmt: skip


def _fire(phase):
    sparks = "".join(
        fill(circle(x + 5 * math.sin(9 * rise), 50 - 52 * rise, 3.4 * (1 - rise) + 0.6), CREAM)
        for x, start in ((22, 0), (50, 0.6), (82, 0.3), (108, 0.8))
        for rise in [(2 * phase + start) % 1]
    )
    trough = box(0, 74, TILE, 60)
    stripes = "".join(
        fill(polygon((x, TILE), (x + 30, 74), (x + 46, 74), (x + 16, TILE)), RED) for x in range(-26, TILE, 32)
    )
    return face(
        fade(SQUARE, "#7c0c22", "#f02c1c", "#f02c1c"),
        _flames(phase, 70, 3, 0.5, "#ff6a14"),
        _flames(phase, 50.3, 3, 0, "#ffa01a"),
        _flames(phase, 28.6, 4, 0.5, "#ffe050"),
        sparks,
        outlined(trough, "#3a2a3c", 3.5) + clip(trough, stripes, fill(box(0, 116, TILE, 12), INK, 0.35)),
        group(_skull((1 + math.sin(4 * math.pi * phase)) / 2), x=MIDDLE, y=88, scale=1.08),
    )


def fire_pit():
    return [_fire(frame / _FIRE_FRAMES) for frame in range(_FIRE_FRAMES)]


# The cactus, which kills from every side


def _cactus(rage):
    green = "#3cb440"
    body = box(-37, -37, 74, 74, 31)
    spines = ""
    for turn in range(0, 360, 30):
        reach = 60 / max(abs(math.cos(math.radians(turn))), abs(math.sin(math.radians(turn))))
        spine = polygon((30, -8), (reach * lerp(0.92, 1.06, rage), 0), (30, 8))
        spines += group(
            outlined(spine, WHITE, 2),
            fill(polygon((30, 1), (reach * 0.9, 0), (30, 8)), "#e0b8a8"),
            turn=turn + 8 * rage - 4,
        )
    ribs = stroke(ellipse(0, 0, 11, 44) + ellipse(0, 0, 27, 44), darker(green, 0.28), 3)
    eye = "M4,-4L25,-15C30,4 10,10 4,-4Z"
    jaws = box(-18, 12, 36, 9 + 8 * rage, 5)
    teeth = polygon(*[(-18 + 6 * i, 12 + 8 * (i % 2)) for i in range(7)])
    prickles = "".join(
        f"M{x - 4},{y - 4}L{x},{y}L{x + 4},{y - 4}M{x},{y}v-6" for x, y in ((-11, -22), (11, -22), (-28, 16), (28, 16))
    )
    petals = "".join(group(outlined(ellipse(0, -9, 4.5, 9), "#ff5c9c", 2), turn=turn) for turn in (-70, 70, -35, 35, 0))
    plant = [
        shaded(body, green, 3.5, 8, inside=ribs + stroke(prickles, CREAM, 2)),
        group(petals, fill(circle(0, 0, 4), YELLOW), y=-35),
        mirrored(
            outlined(eye, YELLOW, 2.5),
            fill(circle(14, -3, 4), INK),
            stroke(line((3, -6), (27, -18 - 3 * rage)), width=6),
        ),
        outlined(jaws, INK, 2) + clip(jaws, fill(teeth, WHITE)),
    ]
    return face(
        glow(SQUARE, RED, mix("#c81c28", RED, rage), "#7c0c22"),
        group(spines, group(*plant, scale=1 + 0.07 * rage), x=MIDDLE, y=MIDDLE),
    )


def cactus():
    return [_cactus(rage) for rage in (0, 0.5, 1)]


# Cushions, which swallow a bounce


def _cushion(pattern):
    cloth = "#d880b8"
    seam = darker(cloth, 0.42)
    gathers = "".join(group(stroke("M57,53L47,49M53,57L49,47", seam, 2.5), turn=turn) for turn in range(0, 360, 90))
    stitches = f'<g stroke-dasharray="6 8">{stroke(box(18, 20, 92, 88, 26), WHITE, 3)}</g>'
    return face(
        fill(SQUARE, darker(cloth, 0.24)),
        fill(box(3, -2, 116, 117, 36), cloth),
        glow(circle(52, 46, 56), (lighter(cloth, 0.5), 0.9), (lighter(cloth, 0.5), 0)),
        highlight(52, 10, 30, 3.5, 0, 0.7),
        stitches,
        group(gathers, x=MIDDLE, y=MIDDLE),
        group(pattern(seam), x=MIDDLE, y=63),
    )


def _button(seam):
    creases = "".join(
        line(polar(0, 0, 14, turn), polar(0, 0, 32 if turn % 90 else 23, turn)) for turn in range(0, 360, 45)
    )
    holes = "".join(fill(circle(x, y, 1.8), seam) for x in (-3.5, 3.5) for y in (-3.5, 3.5))
    return stroke(creases, seam, 3.5) + shaded(circle(0, 0, 11), WHITE, 2.5, 3, seam) + holes


def _quilting(seam):
    knots = [(0, -22), (22, 0), (0, 22), (-22, 0)]
    return stroke("M-33,-11L11,33M-11,-33L33,11M-33,11L11,-33M-11,33L33,-11", seam, 3) + "".join(
        outlined(circle(x, y, 4.5), WHITE, 2, seam) for x, y in knots
    )


def _sleeper(seam):
    ink = darker(seam, 0.5)
    return mirrored(stroke("M9,-8Q19,4 29,-8", ink, 4.5), fill(ellipse(27, 9, 8, 5), "#e05898")) + fill(
        ellipse(0, 14, 5, 6.5), ink
    )


def _feather(seam):
    vane = "M0,26C-22,10 -16,-22 0,-38C14,-22 17,-12 15,-2L8,2L14,5Q11,18 0,26Z"
    return group(outlined(vane, WHITE, 2.5, seam), stroke("M0,36V-20M0,6L-8,-3M0,-6L6,-13", seam, 2.5), turn=38)


def cushions():
    return [_cushion(pattern) for pattern in (_button, _sleeper, _quilting, _feather)]


# Crumbling stone


def _stone(landings):
    grey = "#a4aec8"
    cracks = [
        "M88,2L82,18L90,28M2,96L16,92L24,100",
        "M48,2L56,22L44,36L52,50M56,22L70,28M126,84L104,90L94,82L80,102L86,126M80,102L62,98",
        "M2,42L22,50L30,42L44,36M22,50L28,74L16,92M126,36L104,44L90,28"
        "M104,44L94,60L104,90M62,98L46,106L40,126M46,106L28,74",
    ]
    damage = 3 - landings
    split = "".join(cracks[: damage + 1])
    chips = [polygon((TILE, 104), (112, 112), (106, TILE), (TILE, TILE)), polygon((0, 22), (14, 16), (20, 0), (0, 0))]
    pips = "".join(
        group(
            shaded(circle(0, 0, 12), ORANGE, 3, 4),
            highlight(-4, -5, 4, 2.5),
            x=MIDDLE + 33 * (i - (landings - 1) / 2),
            y=66,
        )
        for i in range(landings)
    )
    return face(
        bevel(darker(grey, 0.07 * damage), lighter(grey), darker(grey, 0.36)),
        fill(box(0, 0, TILE, 15), lighter(grey, 0.7)),
        *(
            fill(ellipse(x, y, size, size * 0.7), darker(grey, 0.22))
            for x, y, size in ((28, 32, 5), (104, 104, 4), (36, 104, 3), (106, 26, 3))
        ),
        group(stroke(split, lighter(grey, 0.7), 3 + damage), x=2, y=2),
        stroke(split, INK, 3 + damage),
        *(fill(chip, INK) for chip in chips[:damage]),
        pips,
    )


def crumbling_stones():
    """By the landings left: one, two, three."""
    return [_stone(landings) for landings in (1, 2, 3)]


# The juice bottle that starts a frenzy

_BOTTLE_IDLE_FRAMES = 6
_BOTTLE_POUR_FRAMES = 5
_JUICE = "#a4f028"
_CABINET = "#9440e0"


def _bottle(level, phase):
    glass = "M-10,-40H10V-24C24,-19 31,-8 31,8C31,30 18,40 0,40C-18,40 -31,30 -31,8C-31,-8 -24,-19 -10,-24Z"
    surface = lerp(44, -16, level)
    tilt = 4 * math.sin(2 * math.pi * phase)
    juice = f"M-34,{surface + tilt}Q-16,{surface - tilt * 2} 0,{surface}T34,{surface - tilt}V60H-34Z"
    bubbles = "".join(
        fill(circle(x, 36 - 52 * ((phase + start) % 1), size), WHITE, 0.85)
        for x, start, size in ((-19, 0, 3), (20, 0.45, 3.6), (13, 0.8, 2.2))
    )
    bolt = polygon((5, -12), (-12, 13), (-2, 13), (-6, 32), (12, 6), (2, 6))
    cork = group(shaded(box(-8, -52, 16, 14, 3), ORANGE, 3, 3), y=-70 * (1 - level), turn=30 * (1 - level))
    return "".join([
        cork,
        outlined(glass, "#d4c4f4", 3.5),
        clip(glass, fill(juice, darker(_JUICE)), clip(juice, fill(circle(-5, 0, 34), _JUICE), bubbles)),
        outlined(box(-13, -42, 26, 7, 3), WHITE, 2.5),
        outlined(bolt, YELLOW if level else "#d4c4f4", 2.2),
        highlight(-19, -6, 9, 3.5, -58, 0.85),
    ])  # fmt: skip


def _bottle_block(level, phase):
    rays = "".join(polygon((0, 0), polar(0, 0, 100, turn), polar(0, 0, 100, turn + 18)) for turn in range(0, 360, 36))
    twinkle = star(0, 0, 10, 3, 4)
    twinkles = [
        group(
            fill(twinkle, WHITE), x=x, y=y, scale=level * (0.7 + 0.4 * math.sin(2 * math.pi * (phase + start))) + 0.01
        )
        for x, y, start in ((22, 34, 0), (106, 42, 0.5))
    ]
    return face(
        fill(SQUARE, darker(_CABINET, 0.4 * (1 - level))),
        group(fill(rays, PINK, 0.08 + 0.36 * level), x=MIDDLE, y=72, turn=36 * phase),
        outlined(box(0, 0, TILE, 14), lighter(_CABINET, 0.6), 3),
        *twinkles,
        group(_bottle(level, phase), x=MIDDLE, y=74, turn=5 * math.sin(2 * math.pi * phase), scale=1.04),
    )


def idle_bottle():
    return [_bottle_block(1, frame / _BOTTLE_IDLE_FRAMES) for frame in range(_BOTTLE_IDLE_FRAMES)]


def emptying_bottle():
    return [_bottle_block(1 - frame / (_BOTTLE_POUR_FRAMES - 1), frame / 4) for frame in range(_BOTTLE_POUR_FRAMES)]

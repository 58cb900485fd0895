"""The dog and the sheep as balls: each frame is a flat view from the front, and each animal has one from behind.

The builder wraps the two views round a sphere. Everything lies within RADIUS of the origin, and the dark
ring along the edge of the front view is what shows as the ball's outline. The view from behind is a map
of the rest of the ball, evenly spaced from the tail outwards, since it is mostly seen from the side.
"""

import math
from dataclasses import replace

import characters
from characters import BLACK_FLEECE, CALM, CONTENT, RADIUS, WHITE_FLEECE, Expression, blend

from style import (
    INK, YELLOW, blob, box, circle, clip, darker, fill, group, highlight, mirrored, mix, outlined, polar, puff,
    shaded, stroke,
)  # fmt: skip

_BEHIND = box(-2 * RADIUS, -2 * RADIUS, 4 * RADIUS, 4 * RADIUS)

# The dog

_DOG_MOODS = {1: characters.DELIGHTED, 2: characters.DETERMINED, 3: characters.SILLY, 4: characters.ANGRY}


def _dog(expression):
    ear = group(characters.dog_ear(), x=61, y=-66, turn=-3 - 9 * expression.ears, scale=(0.95, 1))
    head = characters.dog_fur() + group(characters.dog_face(expression), scale=0.97) + mirrored(ear)
    return fill(_BEHIND, INK) + group(clip(circle(0, 0, RADIUS), head), scale=0.92)


def dog_from_behind():
    """From the side, while the view turns, the outline and the red ring here pass for a collar."""
    tail = "M-10,30C-22,0 -8,-30 20,-40C16,-18 22,6 12,30Q0,40 -10,30Z"
    tip = fill(circle(18, -38, 24), characters.DOG_MUZZLE)
    return "".join([
        fill(_BEHIND, characters.DOG_COLLAR),
        *(outlined(circle(*polar(0, 0, 92, turn), 3), YELLOW, 1.2) for turn in range(0, 360, 20)),
        outlined(circle(0, 0, 81), characters.DOG_FUR, 2.5),
        fill(blob((-68, -14), (-52, -46), (-24, -46), (-30, -16), (-50, 6)), characters.DOG_EAR),
        fill(blob((38, 18), (56, 0), (70, 18), (50, 44)), characters.DOG_EAR),
        group(shaded(tail, characters.DOG_FUR, 4, 6, inside=tip), scale=0.7),
    ])  # fmt: skip


def dog():
    """{(mood, frame): drawing}. Frame 0 of a mood is its full expression; 1 and 2 lead back to the plain face."""
    frames = {(0, 0): _dog(CONTENT)}
    for mood, expression in _DOG_MOODS.items():
        for frame in range(3):
            frames[mood, frame] = _dog(blend(expression, CONTENT, frame / 3))
    return frames


# Sheep

_SHEEP_LOOKS = (
    CALM,
    Expression(look_x=-1, look_y=0.2, jaw=-0.6, ears=0.4),
    Expression(look_x=1, look_y=-0.4, jaw=0.6, ears=-0.4),
    Expression(mouth=1, pupil=0.8, look_y=-0.3, ears=1),
)
_CHEWING_LOOK = 4
_CHEWING_FRAMES = 8
_FLYING_FRAMES = 12
_WING_BLUE = "#5cc4ff"
_FLYING_CAPS = {1: "#ee5a48", 2: "#22b8b0", 3: "#f08a2c"}


def _lock(fleece, x, y, radius):
    lock = circle(x, y, radius)
    return fill(lock, fleece.wool_shadow) + clip(lock, fill(circle(x - 2.5, y - 5, radius), fleece.wool))


def _in_fleece(fleece, *drawings):
    """The locks are shallow, since the gaps between them add to the outline."""
    locks = circle(0, 0, 74) + "".join(circle(*polar(0, 0, 70.5, turn), 20) for turn in range(6, 366, 24))
    curl = stroke("M-6,2A6,6 0 1 1 3,6", fleece.wool_shadow, 3.5)
    curls = "".join(group(curl, x=x, y=y, turn=turn) for turn in range(30, 360, 48) for x, y in [polar(0, 0, 73, turn)])
    wool = shaded(locks, fleece.wool, 0, 10, shadow=fleece.wool_shadow, inside=curls)
    return fill(_BEHIND, mix(INK, fleece.wool_shadow, 0.12)) + wool + clip(circle(0, 0, 91), *drawings)


def _sheep(expression, fleece=WHITE_FLEECE):
    return _in_fleece(fleece, group(characters.sheep_head(expression, fleece), y=4, scale=0.96))


def sheep_from_behind(fleece):
    rings = ((88, 18), (68, 20), (48, 30), (28, 45))  # radius, and degrees between locks
    locks = [
        _lock(fleece, *polar(0, 0, radius, turn + radius), 16) for radius, step in rings for turn in range(0, 360, step)
    ]
    tail = shaded(puff(0, 4, 13, 13, 7), fleece.wool, 2.5, 5, shadow=fleece.wool_shadow)
    return fill(_BEHIND, fleece.wool_shadow) + "".join(locks) + tail


def _blink(expression, fleece=WHITE_FLEECE):
    return [_sheep(replace(expression, lid=lid), fleece) for lid in (0, 0.55, 1)]


def _chewing(frame):
    turn = 2 * math.pi * frame / _CHEWING_FRAMES
    return Expression(lid=0.45, jaw=math.cos(turn), mouth=0.3 + 0.28 * math.sin(turn), ears=0.3 * math.sin(turn) - 0.3)


def white_sheep():
    """{(look, frame): drawing}. A look starts with its blink, or its chewing; its last two frames lead to another."""
    leads_to = (1, 2, 0, 0)
    frames = {}
    for look, expression in enumerate(_SHEEP_LOOKS):
        change = [_sheep(blend(expression, _SHEEP_LOOKS[leads_to[look]], step / 3)) for step in (1, 2)]
        frames.update({(look, frame): drawing for frame, drawing in enumerate(_blink(expression) + change)})

    chewing = [_chewing(frame) for frame in range(_CHEWING_FRAMES)] + [
        blend(_chewing(0), CALM, step / 3) for step in (1, 2)
    ]
    frames.update({(_CHEWING_LOOK, frame): _sheep(expression) for frame, expression in enumerate(chewing)})
    return frames


def black_sheep():
    return _blink(Expression(look_x=0.4, jaw=0.4, ears=0.5), BLACK_FLEECE)


def _flying_sheep(cap_colour, beat):
    wing = "M0,6C2,-16 22,-30 50,-30C54,-22 50,-16 44,-13C50,-6 45,1 37,2C39,10 32,15 25,13C20,22 4,20 0,6Z"
    feathers = stroke("M44,-13L26,-8M37,2L22,2", darker(_WING_BLUE, 0.4), 3)
    cap = "M-55,-14C-60,-84 60,-84 55,-14C44,-30 30,-38 0,-38C-30,-38 -44,-30 -55,-14Z"
    goggle = (
        outlined(circle(18, -56, 14), YELLOW, 3)
        + outlined(circle(18, -56, 8), _WING_BLUE, 1.5)
        + highlight(15, -59, 4, 2)
    )
    head = characters.sheep_head(Expression(mouth=0.35, look_y=-0.4 * beat, ears=-1))
    return _in_fleece(
        WHITE_FLEECE,
        mirrored(group(shaded(wing, _WING_BLUE, 3.5, 6), feathers, x=37, y=18, turn=4 - 46 * beat, scale=(1, 1.2))),
        group(
            head,
            shaded(cap, cap_colour, 4, 6),
            stroke("M-46,-50Q0,-62 46,-50", width=8),
            mirrored(goggle),
            y=2 * beat,
            scale=0.86,
        ),
    )


def flying_sheep(world):
    """Two wing beats, the second a little weaker."""
    beats = [math.sin(4 * math.pi * frame / _FLYING_FRAMES + 0.3) for frame in range(_FLYING_FRAMES)]
    return [_flying_sheep(_FLYING_CAPS[world], beat * (1 - 0.02 * frame)) for frame, beat in enumerate(beats)]

"""The tutorial's cloud, the pictures shown on it, and its pointing hand."""

from dataclasses import replace

import characters
from characters import BLACK_FLEECE, CALM, CONTENT, DELIGHTED, SAD
from style import (
    GREEN, RED, WHITE, YELLOW, box, circle, clip, ellipse, fade, fill, glow, group, outlined, shaded, stroke,
)  # fmt: skip
from ui.cast import EAGER, standing_sheep
from ui.lettering import label
from ui.picture import centred, clip_frames, picture
from ui.props import GLOWING, JUICE, MEADOW, arrow, bottle, cubes, curved_arrow, dog_house, hand, sparkle, trail
from ui.shop import jump_icon, save_icon, teleport_icon

# A hint's picture is shown at the cloud's scale, so they all share one zoom. The cloud has room for 672 by 306.
ZOOM = 0.72
HEIGHT = 300


def _hint(width, *drawings):
    return picture(width, HEIGHT, *drawings, zoom=ZOOM)


def _cloud():
    """Dark inside, for the yellow text; square-shouldered, for that text and the picture above it."""
    top = ((66, 440), (70, 270), (140, 122), (290, 70), (480, 62), (670, 70), (820, 122), (890, 270), (894, 440))
    bottom = ((842, 594), (660, 624), (480, 628), (300, 624), (118, 594))
    shape = "M{},{}".format(*bottom[-1]) + "".join(f"A116,116 0 0 1 {x},{y}" for x, y in top + bottom)
    inside = (
        fade(box(0, 0, 960, 680), "#4aa3e8", "#2b6fc4", "#1f4a9c")
        + stroke(shape, "#1a3c86", 46, 0.35)
        + stroke(shape, WHITE, 26)
    )
    return picture(960, 680, outlined(shape, WHITE, 6), clip(shape, inside), zoom=ZOOM)


def _dog(expression, x, y, scale=0.46, turn=0):
    return group(characters.dog(expression), x=x, y=y, scale=scale, turn=turn)


def _floor(x, y, scale, *cells):
    return group(cubes(MEADOW, *cells), x=x, y=y, scale=scale)


def _phone():
    """Its screen is dark and nearly empty, as the gestures play on it."""
    screen = box(44, 24, 432, 252, 14)
    ground = _floor(66, 254, 0.44, *((i, 0) for i in range(10)), (9, 1))
    scene = fade(screen, "#16336f", "#2c6fb8") + ground + _dog(CONTENT, 88, 226, 0.26)
    case = shaded(box(8, 8, 504, 284, 38), "#f0edf8", 6, 9)
    return _hint(
        520,
        case,
        outlined(screen, WHITE, 3),
        clip(screen, scene),
        fill(circle(26, 150, 6) + box(490, 120, 7, 60, 4), "#8f89a8"),
    )


def _swipe(direction):
    """A finger with an arrow ahead of it."""
    touch = fill(circle(-58, -38, 30), WHITE, 0.35)
    drawing = touch + group(arrow(), x=24, y=-38) + group(hand(), x=-58, y=-42, scale=(-0.62, 0.62), turn=-14)
    return centred(216, 180, group(drawing, scale=(direction, 1)), zoom=ZOOM)


def _flock():
    """Serves the hints about white sheep, the black one and the dog house alike."""
    sheep = ((70, replace(CALM, look_x=0.7), -6), (290, replace(CALM, look_x=-0.7, mouth=0.5), 6), (180, DELIGHTED, 0))
    return _hint(
        600,
        fill(ellipse(300, 268, 296, 26), GREEN),
        group(dog_house(), x=486, y=256, scale=1.55),
        group(standing_sheep(CALM, BLACK_FLEECE), x=400, y=214, scale=0.5),
        *(
            group(standing_sheep(expression), x=x, y=196 if tilt else 202, turn=tilt, scale=0.6 if tilt else 0.66)
            for x, expression, tilt in sheep
        ),
        *(label(str(number), x, 84, 60, YELLOW) for number, x in enumerate((66, 180, 294), 1)),
    )


def _yellow_spot():
    return _hint(
        500,
        glow(circle(390, 196, 104), (YELLOW, 1), (YELLOW, 0.7), (YELLOW, 0)),
        _floor(70, 200, 0.8, (0, 0), (1, 0), (2, 0), (3, 0)),
        group(cubes(GLOWING, (0, 0)), x=390, y=200, scale=0.8),
        trail("M160,84Q260,-14 344,70"),
        _dog(EAGER, 100, 116, 0.56, 10),
        group(arrow(length=96), x=390, y=116, turn=90),
        sparkle(462, 150, 18),
        sparkle(326, 156, 13),
    )


def _fading_bounce():
    battery = (
        outlined(box(-48, -24, 96, 48, 10) + box(46, -10, 12, 20, 4), WHITE, 5)
        + fill(box(-41, -17, 82, 34, 5), "#4a4060")
        + fill(box(-38, -14, 20, 28, 4), RED)
    )
    return _hint(
        520,
        _floor(56, 226, 0.58, *((i, 0) for i in range(8))),
        trail("M120,70Q160,110 176,220Q226,10 276,220Q312,100 348,220Q368,170 388,220"),
        _dog(DELIGHTED, 72, 58),
        _dog(SAD, 440, 178),
        group(battery, x=436, y=74),
    )


def _gifts():
    icons = (jump_icon(), save_icon(), teleport_icon())
    return _hint(
        520,
        *(
            group(icon, label("+1", 36, 96, 96, YELLOW), x=88 + 172 * i, y=150 - 24 * (i % 2), scale=0.82)
            for i, icon in enumerate(icons)
        ),
    )


def _spinning_dog(x, y, scale, turn):
    swirls = "".join(group(curved_arrow(134, 200, 290, JUICE, 16, 5), turn=a) for a in (0, 180))
    return group(
        swirls,
        characters.dog(replace(EAGER, frown=0.45, look_x=0.4, tongue=1, jaw=-1)),
        x=x,
        y=y,
        scale=scale,
        turn=turn,
    )


def _frenzy_juice():
    return _hint(
        540,
        group(bottle(), x=88, y=156, turn=-10, scale=1.15),
        group(arrow(length=86), x=222, y=160),
        _spinning_dog(404, 152, 0.82, 14),
    )


def _climb(dog, pressed):
    """One step of the climb, beside the steering button as it should be held at that moment."""
    button = shaded(box(-52, -46, 104, 92, 28), "#7fb4ee" if pressed else "#27508f", 4, 6, ink=WHITE)
    button += group(arrow(length=80), scale=0.75)
    finger = group(hand(), x=10, y=8 if pressed else 58, scale=0.56, turn=-16)
    return _hint(
        520,
        _floor(50, 238, 0.52, *((i, 0) for i in range(6)), (4, 1), (5, 1), (4, 2), (5, 2)),
        dog,
        group(button, finger, x=436, y=126),
    )


def pictures():
    rush = stroke("M14,176H44M6,198H40M18,218H46", WHITE, 6)
    climb = (
        _climb(rush + _spinning_dog(104, 196, 0.38, 20), True),
        _climb(_spinning_dog(176, 190, 0.38, 110), False),
        _climb(trail("M186,222Q190,100 226,78") + _dog(DELIGHTED, 280, 76, 0.42, 10), False),
    )
    return {
        "hintcloud": _cloud(),
        "hintType_sheeps": _flock(),
        "QK_helper_content2_gr1": _phone(),
        "QK_helper_content2_gr2": _swipe(1),
        "QK_helper_content2_gr3": _swipe(-1),
        "QK_helper_content4": _fading_bounce(),
        "QK_helper_content5": _yellow_spot(),
        "QK_helper_content_plus_one": _gifts(),
        "QK_helper_content_015_000": _frenzy_juice(),
        **clip_frames("QK_helper_content_016_", climb),
        # The game points with the frame's upper left corner.
        "ZB_forefinger": picture(192, 176, group(hand(), x=12, y=12, turn=-38, scale=0.98)),
    }

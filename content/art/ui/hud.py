"""What lies over a level: the fence that fills with gathered sheep, and the frenzy gauge."""

from dataclasses import replace

from characters import BLACK_FLEECE, CALM, DELIGHTED, WHITE_FLEECE
from style import INK, PURPLE, WHITE, box, circle, darker, fill, group, polar, puff, rounded, shaded, stroke
from ui.cast import standing_sheep
from ui.picture import centred, clip_frames, picture
from ui.props import JUICE, bottle

FENCE_WIDTH = 340
SLOTS = (0.16, 0.36, 0.57, 0.82)  # where the game stands the sheep, as fractions of the fence's width
MARK_GROWTH = 1.1  # the scale at which the game shows them
SHEEP_SCALE = 0.37
SHEEP_HEIGHT = 62  # of a sheep's centre above the ground
FENCE_WOOD = "#e9a858"
# The wool of a place still empty: greyed, a white sheep's lighter than the black one's, with the sleeping eyes
_EMPTY_WHITE, _EMPTY_BLACK = ("#b3a8bc", "#6e6380"), ("#5a4d68", "#a99fb6")

GAUGE_FRAMES = 20


def _picket(x, bottom, height):
    return rounded(
        [
            (x - 8, bottom),
            (x - 8, bottom - height + 9),
            (x, bottom - height - 2),
            (x + 8, bottom - height + 9),
            (x + 8, bottom),
        ],
        4,
    )


def _fence():
    rails = shaded(
        box(5, 18, FENCE_WIDTH - 10, 8, 4) + box(5, 33, FENCE_WIDTH - 10, 8, 4), darker(FENCE_WOOD, 0.12), 3, 3
    )
    posts = [16 + i * (FENCE_WIDTH - 32) / 9 for i in range(10)]
    pickets = "".join(
        shaded(_picket(x, 48, 42), FENCE_WOOD, 3, 5) + fill(circle(x, 22, 1.8) + circle(x, 37, 1.8), INK) for x in posts
    )
    return picture(FENCE_WIDTH, 52, rails, pickets)


def _empty_places():
    """Greyed sheep for the places still empty; each is hidden by the sheep that comes to stand there.

    They are opaque, inked and rimmed in white, so that they read over sky, cloud, pale masonry and dark rock alike,
    and flat, headless and asleep, so that no one takes them for a sheep already gathered.
    """
    height, places = 116, ""
    for slot, (wool, sleep) in zip(SLOTS, (_EMPTY_WHITE,) * 3 + (_EMPTY_BLACK,)):
        fleece = puff(0, 0, 28, 27, 10)
        places += group(
            stroke(fleece, WHITE, 12),
            shaded(fleece, wool, 3, 5),
            stroke("M-14,-1q5,5 10,0M4,-1q5,5 10,0", sleep, 3),
            x=slot * FENCE_WIDTH,
            y=height - SHEEP_HEIGHT * MARK_GROWTH,
        )
    return picture(FENCE_WIDTH, height, places)


def _mark(expression, fleece, tilt):
    sheep = group(standing_sheep(expression, fleece), x=44, y=108 - SHEEP_HEIGHT, turn=tilt, scale=SHEEP_SCALE)
    return picture(88, 108, sheep)


def _gauge(left):
    """The bottle in a ring; both show the share of the frenzy that is `left`."""
    x, y = polar(0, 0, 88, -90 + 359.9 * left)
    arc = f"M0,-88A88,88 0 {int(left > 0.5)} 1 {x:.2f},{y:.2f}"
    dial = fill(circle(0, 0, 88), PURPLE) + stroke(circle(0, 0, 88), INK, 22) + stroke(circle(0, 0, 88), "#5b4668", 12)
    return centred(204, 204, dial, stroke(arc, JUICE, 12), group(bottle(left), scale=0.76, y=1), zoom=0.63)


def pictures():
    flock = (
        (replace(CALM, look_x=0.6), WHITE_FLEECE, -7),
        (DELIGHTED, WHITE_FLEECE, 4),
        (replace(CALM, look_x=-0.6, mouth=0.5), WHITE_FLEECE, 7),
        (CALM, BLACK_FLEECE, -4),
    )
    return {
        "ZB_basegame_fence": _fence(),
        "ZB_basegame_fence_ghost": _empty_places(),
        **{f"ZB_basegame_fence_sheep{number}": _mark(*sheep) for number, sheep in enumerate(flock, 1)},
        **clip_frames("002_bottleIndicator_000_", (_gauge(1 - i / GAUGE_FRAMES) for i in range(GAUGE_FRAMES))),
    }

"""The main menu's landscape, and the ray of light that turns behind every menu."""

import math
import random

from characters import CALM, DELIGHTED
from style import (
    GREEN, PINK, WHITE, YELLOW, box, clip, curve, darker, fade, fill, group, lighter, mix, outlined, polygon, rounded,
    shaded, stroke,
)  # fmt: skip
from ui.cast import EYES_BOTTOM, EYES_WIDTH, ground_shadow, standing_sheep
from ui.picture import picture
from ui.props import MEADOW, bone, bush, cubes, dog_house, flower, tree, tuft

WIDTH, HEIGHT = 1920, 500

# Where the menu lays the blinking eyes: the middle of their lower edge from the picture's bottom centre and
# their width, as fractions of the picture, and their tilt in degrees.
EYE_PLACES = ((0.2625, -0.25, 0.032, -3), (0.445, -0.24, 0.03, 10), (0.35, -0.28, 0.04, 0))

HAZE = "#bfeccb"


def mountain(x, foot, half_width, height, rock, ink, cap=WHITE):
    top = foot - height
    shape = rounded([(x - half_width, foot), (x, top), (x + half_width, foot)], height * 0.16)

    def at(across, down):
        return x + across * half_width, top + down * height

    snow_line = ((-0.5, 0.3), (-0.24, 0.42), (-0.11, 0.3), (0.02, 0.45), (0.14, 0.3), (0.28, 0.41), (0.5, 0.3))
    snow = rounded([at(-0.6, -0.1), *(at(*point) for point in snow_line), at(0.6, -0.1)], 12)
    dark_side = polygon(at(0.02, 0), at(0.1, 0.3), at(0.02, 0.5), at(0.22, 0.72), at(0.16, 1), at(1, 1), at(1, 0))
    return outlined(shape, rock, 4, ink) + clip(shape, fill(snow, cap), fill(dark_side, "#33358a", 0.2))


def hill(ridge, bottom, colour, ink=None):
    """Land below a smooth line through the points of `ridge`, with a sunlit edge."""
    edge = curve(*ridge)
    shape = f"{edge}V{bottom}H{ridge[0][0]}Z"
    sunlit = stroke(edge, lighter(colour, 0.35), 22)
    return stroke(edge, ink or darker(colour, 0.4), 8) + fade(shape, colour, darker(colour, 0.1)) + clip(shape, sunlit)


def _range():
    far = ((40, 260, 300), (560, 280, 290), (1010, 300, 230), (1330, 260, 280), (1880, 260, 330))
    near = ((280, 310, 400), (780, 240, 220), (1630, 330, 410))
    return "".join(
        [mountain(x, 390, half, height, "#94cbe0", "#6fa9cc") for x, half, height in far]
        + [mountain(x, 390, half, height, "#6f9fdc", "#41599e") for x, half, height in near]
    )


def _meadow_plants():
    chance = random.Random(4)
    plants = ""
    for i, x in enumerate(range(30, WIDTH, 62)):
        plant = tuft(darker(GREEN, 0.25)) if i % 3 else flower(chance.choice((WHITE, YELLOW, PINK)))
        plants += group(plant, x=x + chance.uniform(-16, 16), y=chance.uniform(462, 496))
    return plants


def _sheep(place, expression):
    """A sheep without eyes, posed so that the eyes laid on at `place` are its own."""
    x, y, width, tilt = place
    scale = width * WIDTH / EYES_WIDTH
    x, y = WIDTH * (0.5 + x), HEIGHT * (1 + y)
    feet = (126 - EYES_BOTTOM) * scale
    shadow = group(ground_shadow(feet, 90 * scale), x=x - feet * math.sin(math.radians(tilt)), y=y)
    sheep = group(standing_sheep(expression, eyes=False), y=-EYES_BOTTOM)
    return shadow + group(sheep, x=x, y=y, turn=tilt, scale=scale)


def _paddock():
    posts = "".join(
        rounded([(x - 9, 410), (x - 9, 338), (x, 324), (x + 9, 338), (x + 9, 410)], 4)
        for x in range(1340, WIDTH + 20, 48)
    )
    rails = box(1322, 350, 620, 11, 5) + box(1322, 378, 620, 11, 5)
    return shaded(rails, "#c98a48", 3, 3) + shaded(posts, "#e9a858", 3, 5)


def _landscape():
    far_trees = ((384, 312, 0.5), (430, 320, 0.38), (1750, 282, 0.5), (1812, 284, 0.4))
    return picture(
        WIDTH,
        HEIGHT,
        _range(),
        hill(
            [(-20, 290), (220, 280), (520, 326), (860, 296), (1180, 312), (1500, 290), (1760, 272), (1940, 290)],
            HEIGHT,
            mix(GREEN, HAZE, 0.45),
            "#4f9f68",
        ),
        *(group(tree("#62bb62"), x=x, y=y, scale=scale) for x, y, scale in far_trees),
        hill(
            [(-20, 364), (300, 346), (640, 352), (960, 384), (1300, 362), (1640, 338), (1940, 346)],
            HEIGHT,
            mix(GREEN, HAZE, 0.15),
            "#3a8f3c",
        ),
        group(tree(), x=1262, y=398, scale=1.3),
        group(
            cubes(MEADOW, (0, 0), (1, 0), (2, 0), (1, 1), (2, 1)),
            group(dog_house(), x=152, y=-96, scale=1.3),
            x=470,
            y=336,
            scale=0.8,
        ),
        _paddock(),
        hill(
            [(-20, 424), (300, 412), (640, 408), (960, 428), (1300, 408), (1640, 396), (1940, 404)],
            HEIGHT + 4,
            GREEN,
            "#2f7d32",
        ),
        group(bush(), x=704, y=428, scale=0.9),
        group(bush(), x=1196, y=432, scale=(-0.8, 0.8)),
        group(bone(), x=470, y=448, turn=-12, scale=0.6),
        _meadow_plants(),
        *map(_sheep, EYE_PLACES, (CALM, CALM, DELIGHTED)),
    )


def _ray():
    """Narrow and faint: forty-eight of them overlap."""
    opacities = (0, 0.1, 0.16, 0.24)
    return picture(52, 640, fade(polygon((1, 0), (51, 0), (26, 640)), *((WHITE, opacity) for opacity in opacities)))


def pictures():
    return {"ZB_menu_moutains": _landscape(), "ZB_menu_starARM": _ray()}

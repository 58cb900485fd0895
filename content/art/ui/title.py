"""The logo, and the pictures outside the atlases that carry it: the splash and the icon."""

from dataclasses import replace

import characters
from characters import CALM, CONTENT
from style import (
    BLUE,
    INK,
    WHITE,
    YELLOW,
    box,
    circle,
    clip,
    ellipse,
    fade,
    fill,
    group,
    lighter,
    outlined,
    polar,
    polygon,
    stroke,
)
from ui.cast import standing_sheep
from ui.picture import centred, picture, tube
from ui.props import paw, sparkle

# Each letter is one fat line: its path about its foot, the foot's place, its tilt and its thickness.
LETTERS = (
    ("M-66,-196H62L-66,0H70", (146, 352), -6, 64),
    ("M-46,-122V-48a46,48 0 0 0 92,0V-122V0", (326, 356), 3, 54),
    ("M-56,-226V0" + ellipse(2, -62, 56, 62), (502, 350), 2, 54),
    ("M-56,-226V0" + ellipse(2, -62, 56, 62), (678, 358), 3, 54),
    ("M-4,-230V-34Q-4,0 22,0", (806, 350), 1, 54),
    ("M-56,-58H56C62,-154 -60,-156 -60,-62C-60,2 6,14 48,-6", (942, 358), -7, 46),
)
LOGO_SIZE = (1070, 440)


def _logo():
    def each_letter(paint):
        return [group(paint(path, thickness), x=x, y=y, turn=tilt) for path, (x, y), tilt, thickness in LETTERS]

    rim = each_letter(lambda path, thickness: stroke(path, INK, thickness + 54))
    return "".join(
        [
            group(standing_sheep(replace(CALM, look_x=-0.8)), x=950, y=98, turn=7, scale=0.68),
            group(*rim, y=12),
            *rim,
            *each_letter(lambda path, thickness: stroke(path, WHITE, thickness + 40)),
            *(fill(circle(x, 292, 26), WHITE) for x in (506, 684)),
            *each_letter(lambda path, thickness: stroke(path, INK, thickness + 16)),
            *each_letter(lambda path, thickness: tube(path, YELLOW, thickness, 5, "#ff8a1f")),
            group(characters.dog(replace(CONTENT, mouth=0.8, tongue=0.8, ears=0.5)), x=320, y=102, turn=-6, scale=0.84),
            sparkle(84, 72, 26),
            sparkle(548, 118, 20),
            sparkle(720, 110, 22),
        ]
    )


def splash():
    """Lies on plain blue."""
    width, height = LOGO_SIZE
    walk = (
        group(paw(WHITE, 0.2 + 0.1 * i), x=220 + 90 * i, y=height + (96 if i % 2 else 52), turn=90) for i in range(8)
    )
    return picture(width, height + 136, _logo(), *walk, zoom=0.9)


def icon():
    tile = box(-118, -118, 236, 236, 54)
    rays = "".join(polygon((0, 20), polar(0, 20, 220, a), polar(0, 20, 220, a + 15)) for a in range(0, 360, 30))
    scene = (
        fade(tile, "#2c8ac2", lighter(BLUE, 0.5))
        + fill(rays, WHITE, 0.16)
        + outlined(ellipse(0, 150, 190, 80), "#6cc83c")
    )
    dog = group(characters.dog(replace(CONTENT, mouth=0.8, tongue=0.8, ears=0.3)), y=6, turn=-7, scale=0.86)
    return centred(256, 256, outlined(tile, BLUE, 6), clip(tile, scene), dog)


def pictures():
    return {"ZB_menu_logo": picture(*LOGO_SIZE, _logo(), zoom=0.718)}

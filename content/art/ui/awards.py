"""What the player earns, and the board on which it is counted."""

import characters
from characters import BLACK_FLEECE, DELIGHTED
from style import (
    INK, RED, WHITE, WOOD, YELLOW, box, circle, clip, darker, fade, fill, group, lighter, line, mirrored,
    outlined, polar, polygon, puff, shaded, star, stroke,
)  # fmt: skip
from ui.lettering import label
from ui.picture import centred, cord, picture
from ui.props import bush, flower, paw, sparkle

GOLD_SHADOW = "#f59a1e"
BOARD = "#6b3d2c"


def _star_picture(*drawings):
    return picture(268, 254, group(*drawings, x=134, y=142))


STAR = star(0, 0, 136, 72, corner=26)


def _star():
    facets = "".join(polygon((0, 0), polar(0, 0, 140, a), polar(0, 0, 74, a + 36)) for a in range(-90, 270, 72))
    inside = fill(facets, GOLD_SHADOW, 0.3) + fill(star(-2, -4, 84, 44, corner=16), lighter(YELLOW, 0.45), 0.75)
    gloss = stroke("M-26,-58L-7,-96", WHITE, 10, 0.9) + stroke("M-92,-32L-56,-39", WHITE, 10, 0.9)
    return _star_picture(shaded(STAR, YELLOW, 9, 15, shadow=GOLD_SHADOW, inside=inside + gloss))


def _star_slot():
    hollow = star(0, 0, 108, 56, corner=20)
    pit = outlined(hollow, "#643a32", 3) + clip(hollow, group(fill(hollow, "#a06a4a"), x=5, y=12))
    return _star_picture(shaded(STAR, lighter(WOOD, 0.7), 8, 9), pit)


def coin():
    """Of radius 100."""
    face = circle(0, 0, 69)
    return "".join(
        [
            shaded(circle(0, 0, 91), YELLOW, 8, 11, shadow=GOLD_SHADOW),
            outlined(face, "#e08416", 3, "#b9661a"),
            clip(face, fill(circle(4, 8, 69), "#ffb628")),
            group(paw("#b9661a"), y=7, scale=1.4),
            group(paw("#fff3a6"), y=1, scale=1.4),
            stroke("M-76,-26A80,80 0 0 1 -30,-74", WHITE, 9, 0.9),
        ]
    )


def _padlock():
    """Of steel, since gold is for rewards."""
    shackle = cord("M-42,-8V-38a42,42 0 0 1 84,0V-8", "#8f97b8", 22, 8)
    shackle += stroke("M-45,-22V-40a42,42 0 0 1 34,-41", WHITE, 7, 0.85)
    gloss = stroke("M-58,30V10Q-58,-3 -44,-3", WHITE, 8)
    body = shaded(box(-74, -18, 148, 108, 26), "#d3dcf0", 8, 14, shadow="#8f97b8", inside=gloss)
    keyhole = fill(circle(0, 26, 14) + polygon((-6, 28), (6, 28), (11, 62), (-11, 62)), INK)
    return centred(200, 200, shackle, body, keyhole, zoom=0.8)


def wooden_frame(x, y, width, height, border, *field):
    """A frame of light wood round a sunken field."""
    opening = box(x + border, y + border, width - 2 * border, height - 2 * border, border)
    sheen = stroke(
        line((x + 2 * border, y + 0.3 * border), (x + width * 0.4, y + 0.3 * border)), WHITE, border * 0.2, 0.5
    )
    return "".join(
        [
            shaded(box(x, y, width, height, 1.7 * border), "#e9a858", 7, 0.36 * border, shadow="#b8703a", inside=sheen),
            outlined(opening, INK, 4),
            clip(opening, *field, group(stroke(opening, INK, 0.6 * border, 0.25), y=0.15 * border)),
        ]
    )


def _banner():
    """Has no round ornament to speak of, as the message popup stretches it."""
    planks = ""
    for row in range(4):
        top = 36 + 88 * row
        planks += fade(box(0, top, 960, 88), lighter(BOARD, 0.04 + 0.04 * (row % 2)), BOARD)
        planks += stroke(line((0, top), (960, top)), darker(BOARD, 0.45), 4)
        for x in (90 + 230 * row % 400, 560 + 170 * row % 260):
            planks += stroke(f"M{x},{top + 34}q40,-8 80,0t70,0M{x + 40},{top + 60}q36,7 72,0", darker(BOARD, 0.2), 4)
    corner = group(bush(), x=-428, y=424, scale=0.9) + group(bush("#6cc83c"), x=-374, y=424, scale=(-0.55, 0.55))
    corner += group(flower(), x=-434, y=422)
    nail = outlined(circle(-436, 40, 6), "#d9d4e8", 3)
    return picture(960, 430, wooden_frame(14, 8, 932, 408, 30, planks), group(mirrored(corner, nail), x=480), zoom=0.88)


def _stamp():
    ribbon = group(shaded(polygon((-26, 0), (26, 0), (26, 140), (0, 120), (-26, 140)), "#3a86e0", 6, 8), turn=24)
    seal = group(
        shaded(puff(0, 0, 100, 100, 18), YELLOW, 6, 9, shadow=GOLD_SHADOW),
        shaded(circle(0, 0, 86), RED, 4, 10),
        stroke(circle(0, 0, 77), lighter(RED, 0.5), 3),
        label("HIGH", 0, -22, 46),
        label("SCORE", 0, 22, 46),
        *(fill(star(0, y, 13, 6), YELLOW) for y in (-58, 60)),
        turn=-14,
    )
    return picture(240, 272, group(mirrored(ribbon), seal, x=120, y=118))


def _black_sheep_medal():
    medal = shaded(puff(0, 0, 116, 116, 20), YELLOW, 7, 10, shadow=GOLD_SHADOW)
    medal += outlined(circle(0, 0, 103), "#fff0b8", 3)
    return centred(
        272, 272, medal, group(characters.sheep(DELIGHTED, BLACK_FLEECE), scale=0.88), sparkle(-92, -92, 28), zoom=0.86
    )


def _black_sheep_mark():
    halo = stroke(puff(0, 0, 90, 90, 12), WHITE, 34)
    return centred(
        252,
        252,
        halo,
        characters.sheep_wool(BLACK_FLEECE),
        group(characters.sheep_head(fleece=BLACK_FLEECE), scale=1.15),
        zoom=0.44,
    )


def pictures():
    return {
        "ZB_menu_star": _star(),
        "ZB_menu_starEMPTY": _star_slot(),
        "ZB_coin": centred(220, 220, coin(), zoom=0.96),
        "Padlock": _padlock(),
        "ZB_menu_baner": _banner(),
        "ZB_stamp": _stamp(),
        "ZB_menu_baner_blackSHEEP": _black_sheep_medal(),
        "ZB_BLACKsheep_MARK": _black_sheep_mark(),
    }

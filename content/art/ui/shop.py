"""The shop, which is a market stall, and the power-ups that it sells."""

import characters
from characters import DELIGHTED
from style import (
    BLUE, CREAM, GREEN, INK, ORANGE, RED, WHITE, YELLOW, box, circle, clip, darker, ellipse, fade, fill, glow,
    curve, group, lighter, line, mirrored, outlined, polar, shaded, stroke,
)  # fmt: skip
from ui.awards import coin
from ui.buttons import disc
from ui.lettering import label
from ui.picture import centred, cord, picture
from ui.props import bone, paw, sparkle

# The stall is as high as a 20:9 screen allows. The tabs hang in its upper half, and the cards lie below the middle.
WIDTH, HEIGHT = 1728, 860
TAB_CENTRES = (281, 670, 1058, 1447)
TRAY_TOP, TRAY_BOTTOM = 416, 652
WALL = "#3f2a6b"
TRAY = "#7a55c4"
TIMBER = "#e9a858"

CARD_COLOURS = ("#3f9f45", "#2f86d6", "#e0622b", "#d6337f")


def _awning():
    stripes, width = "", (WIDTH - 16) / 16
    for i in range(16):
        colour = CREAM if i % 2 else RED
        flap = f"M{8 + i * width},30h{width}v26a{width / 2},34 0 0 1 {-width},0Z"
        stripes += group(fill(flap, INK, 0.3), y=14) + shaded(flap, colour, 4, 9, shadow=darker(colour, 0.16))
    return stripes + shaded(box(7, 7, WIDTH - 14, 26, 13), TIMBER, 6, 8)


def _counter():
    top = TRAY_BOTTOM + 34
    front = box(44, top, WIDTH - 88, HEIGHT - top - 8, 22)
    joints = stroke("".join(line((x, top), (x, HEIGHT)) for x in range(126, WIDTH - 60, 123)), "#87502f", 5)
    sign = shaded(box(-210, -56, 420, 112, 30), "#2f8f6a", 6, 12) + stroke(box(-196, -44, 392, 84, 20), "#8fdcae", 3)
    pile = "".join(group(coin(), x=x, y=y, turn=x, scale=0.36) for x, y in ((486, -8), (440, 20), (528, 22)))
    return "".join(
        [
            shaded(front, "#b8743f", 7, 16, inside=joints + fill(box(0, top, WIDTH, 26), INK, 0.25)),
            shaded(
                box(16, TRAY_BOTTOM, WIDTH - 32, 38, 19),
                TIMBER,
                7,
                11,
                inside=stroke(line((60, TRAY_BOTTOM + 9), (700, TRAY_BOTTOM + 9)), WHITE, 6, 0.45),
            ),
            group(
                sign,
                label("SHOP", 0, -4, 88, YELLOW),
                mirrored(group(bone(), x=310, turn=-24, scale=1.1), pile),
                x=WIDTH / 2,
                y=top + 88,
            ),
        ]
    )


def _stall():
    wall = box(60, 30, WIDTH - 120, TRAY_BOTTOM)
    paws = "".join(
        group(paw(WHITE, 0.05), x=130 + 134 * column + 67 * (row % 2), y=130 + 105 * row, turn=20 if row % 2 else -20)
        for row in range(3)
        for column in range(12)
    )
    tray = box(60, TRAY_TOP, WIDTH - 120, TRAY_BOTTOM - TRAY_TOP + 10)
    shelves = "".join(shaded(box(x - 130, 335, 260, 20, 10), TIMBER, 5, 7) for x in TAB_CENTRES)
    post = shaded(box(-WIDTH / 2 + 44, 20, 46, TRAY_BOTTOM), "#cf8c48", 7, 16)
    walk = "".join(group(paw(WHITE, 0.12), x=190 + 123 * i, y=534 + (32 if i % 2 else -32), turn=90) for i in range(12))
    drawing = (
        fade(wall, darker(WALL, 0.3), WALL, WALL)
        + paws
        + shelves
        + outlined(tray, TRAY, 5)
        + walk
        + group(mirrored(post), x=WIDTH / 2)
    )
    return picture(WIDTH, HEIGHT, drawing, _counter(), _awning(), zoom=0.7)


def _selected_tab():
    """Reaches down to the tray of cards and merges with it."""
    edge = "M0,318Q24,318 24,296V52Q24,8 68,8H282Q326,8 326,52V296Q326,318 350,318"
    tab = edge + "V330H0Z"
    light = glow(circle(175, 140, 150), ("#fff3b0", 0.75), ("#fff3b0", 0.3), ("#fff3b0", 0))
    drawing = stroke(edge, INK, 10) + fade(tab, lighter(TRAY, 0.25), TRAY) + clip(tab, light)
    return picture(350, 330, drawing, stroke("M40,70V56Q40,24 72,24H110", WHITE, 7, 0.5), zoom=0.7)


def _count_board():
    return picture(
        176, 64, shaded(box(5, 5, 166, 54, 24), "#8f2fb0", 4, 7), stroke(box(9, 9, 158, 46, 20), "#e3a6f5", 3), zoom=0.9
    )


def _card(colour):
    card = box(10, 5, 329, 185, 30)
    price = outlined(box(22, 98, 306, 80, 36), darker(colour, 0.55), 3, lighter(colour, 0.25))
    rays = "".join(line((60, 60), polar(60, 60, 400, a), polar(60, 60, 400, a + 9)) + "Z" for a in range(-20, 120, 18))
    inside = fill(rays, WHITE, 0.1) + stroke(card, lighter(colour, 0.45), 9) + price
    return picture(344, 196, shaded(card, colour, 5, 8, inside=inside), zoom=0.84)


def jump_icon():
    coil = cord("M-22,58L24,50L-24,38L24,28L-18,18", "#e3e6f5", 8, 4)
    lift = stroke("M-50,4V26M50,4V26", WHITE, 7, 0.85)
    return disc(GREEN, lift, coil, group(characters.dog(DELIGHTED), y=-22, scale=0.42))


def save_icon():
    flag = "M-24,-50C0,-62 20,-36 52,-46C44,-26 44,-18 52,2C20,12 0,-14 -24,-2Z"
    mound = shaded(ellipse(-14, 50, 38, 12), GREEN, 4, 5)
    pole = cord("M-26,46V-52", CREAM, 9, 4) + outlined(circle(-26, -57, 7), YELLOW)
    return disc(BLUE, mound, shaded(flag, RED, 4, 6), stroke("M-2,-28L10,-14L30,-32", WHITE, 8), pole)


def teleport_icon():
    """Has no light and shade, as it spins."""
    arm = curve(*(polar(0, 0, 3 + 7.2 * step, 36 * step) for step in range(12)))
    colours = ("#7ff0ff", "#ff8fe0", WHITE)
    arms = "".join(group(stroke(arm, colour, 10), turn=120 * i) for i, colour in enumerate(colours))
    pool = circle(0, 0, 77)
    vortex = (
        glow(pool, "#b98aff", "#5a2fc0", "#2f1a7a")
        + clip(pool, arms)
        + glow(circle(0, 0, 30), WHITE, (WHITE, 0.8), (WHITE, 0))
    )
    return outlined(circle(0, 0, 90), CREAM, 6) + stroke(pool, INK, 7) + vortex


def _mystery_icon():
    return disc(ORANGE, label("?", 0, 0, 140), sparkle(-48, 16, 13), sparkle(48, -14, 15))


def pictures():
    icons = {
        "ZB_shop_powerup_004_v2": jump_icon(),
        "ZB_shop_powerup_001": save_icon(),
        "ZB_shop_powerup_002": teleport_icon(),
        "ZB_shop_powerup_000": _mystery_icon(),
    }
    return {
        **{name: centred(200, 200, icon, zoom=1.16) for name, icon in icons.items()},
        **{f"ZB_shop_prizeTABLE_{number:03}": _card(colour) for number, colour in enumerate(CARD_COLOURS, 1)},
        "ZB_shop_bckg": _stall(),
        "ZB_shop_banner_1": _selected_tab(),
        "ZB_shop_purpleBOARD": _count_board(),
    }

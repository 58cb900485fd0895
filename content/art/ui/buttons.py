"""The round buttons. Green goes on, orange stops or goes back, blue does the rest."""

from style import (
    BLUE, CREAM, GREEN, INK, ORANGE, PURPLE, RED, WHITE, YELLOW, box, circle, clip, darker, fade, fill, group,
    highlight, lighter, line, outlined, rounded, shaded, stroke,
)  # fmt: skip
from ui.picture import centred, cord, picture
from ui.props import curved_arrow

SWITCHED_OFF = "#9a94ad"


def disc(colour, *emblem):
    """A glossy button in a cream rim that fills a frame of 200 about the origin."""
    face = circle(0, -2, 75)
    gloss = stroke("M-58,-24A62,62 0 0 1 -18,-61", WHITE, 9, 0.65) + highlight(0, -64, 5, 4.5, 0, 0.65)
    return "".join(
        [
            fill(circle(0, 4, 94), INK),
            shaded(circle(0, -2, 88), CREAM, 6, 7, shadow="#e0b585"),
            outlined(face, darker(colour, 0.26), 3.5),
            clip(face, fade(circle(-2, -13, 76), lighter(colour, 0.3), colour, colour), gloss),
            group(*emblem, y=-3),
        ]
    )


def _emblem(shape, colour=WHITE):
    return group(stroke(shape, INK, 10), y=3) + shaded(shape, colour, 5, 6, shadow=darker(colour, 0.14))


def _triangle(x, size):
    return rounded([(x - 0.7 * size, -size), (x + size, 0), (x - 0.7 * size, size)], size * 0.36)


def _arrow():
    return rounded([(-46, -17), (-2, -17), (-2, -50), (56, 0), (-2, 50), (-2, 17), (-46, 17)], 11)


def _note():
    stems = "M-18,26V-34Q-18,-40 -12,-42L32,-51Q40,-52 40,-44V18H28V-25L-6,-18V26Z"
    return group(_emblem(stems + circle(-24, 28, 18) + circle(22, 20, 18)), y=2, scale=0.95)


def _speaker():
    horn = rounded([(-50, -18), (-28, -18), (4, -48), (4, 48), (-28, 18), (-50, 18)], 8)
    return _emblem(horn) + cord("M20,-14Q29,0 20,14M36,-30Q55,0 36,30", WHITE, 8)


def _switch(name, emblem):
    slash = cord(line((-48, -48), (48, 48)), RED, 13, 5)
    return {
        name: centred(200, 200, disc(BLUE, emblem), zoom=0.56),
        f"{name}_OFF": centred(200, 200, disc(SWITCHED_OFF, emblem, slash), zoom=0.56),
    }


def _cart():
    basket = rounded([(-36, -26), (52, -26), (40, 20), (-24, 20)], 9)
    mesh = stroke("M-10,-14L-7,8M9,-14V8M28,-14L25,8", darker(PURPLE, 0.1), 6)
    coins = "".join(shaded(circle(x, y, 15), YELLOW, 4, 4) for x, y in ((22, -33), (-4, -36)))
    wheels = outlined(circle(-14, 40, 9) + circle(30, 40, 9), WHITE, 5)
    return group(coins, cord("M-52,-38H-40L-30,-10", WHITE, 9, 5), wheels, _emblem(basket), mesh, scale=0.95)


def _steering(side):
    """Sits in the lower, outer corner of its frame, which keeps it clear of the hint's text on wide screens."""
    pad = box(-80, -72, 160, 144, 46)
    glass = group(outlined(pad, "#2a62c0", 5), opacity=0.68) + stroke(box(-75, -67, 150, 134, 41), WHITE, 7, 0.9)
    gloss = fill(box(-62, -56, 124, 46, 27), WHITE, 0.16)
    pointer = group(_emblem(_arrow(), YELLOW), scale=(side, 1), x=-2 * side, y=-2)
    return picture(220, 220, group(glass, gloss, pointer, x=110 + 12 * side, y=131), zoom=1.2)


def pictures():
    grid = "".join(box(x, y, 34, 34, 9) for x in (-41, 7) for y in (-41, 7))
    bolt = rounded([(20, -62), (-40, 12), (-6, 12), (-20, 62), (40, -14), (6, -14)], 6)
    forward = _emblem(_triangle(-23, 36)) + _emblem(_triangle(24, 36))
    again = group(curved_arrow(34, 10, 280, WHITE, 17, 5), y=4)
    return {
        "ZB_buttons_PLAY": centred(200, 200, disc(GREEN, _emblem(_triangle(3, 50))), zoom=1.44),
        "ZB_buttons_next": centred(200, 200, disc(GREEN, forward), zoom=1.3),
        "ZB_buttons_pouse": centred(
            200,
            200,
            group(disc(ORANGE, _emblem(box(-33, -37, 24, 74, 10) + box(9, -37, 24, 74, 10))), scale=0.9),
            zoom=0.96,
        ),
        "ZB_buttons_back": centred(200, 200, disc(ORANGE, group(_emblem(_arrow()), scale=(-1, 1))), zoom=0.96),
        "ZB_buttons_refresh": centred(200, 200, disc(BLUE, again), zoom=0.96),
        "ZB_buttons_levels": centred(200, 200, group(disc(ORANGE, _emblem(grid)), scale=0.96), zoom=0.96),
        "ZB_buttons_shop": centred(200, 200, disc(PURPLE, _cart()), zoom=0.96),
        "ZB_buttons_bolt": centred(200, 200, disc(PURPLE, _emblem(bolt, YELLOW)), zoom=0.8),
        "ZB_buttons_left": _steering(-1),
        "ZB_buttons_right": _steering(1),
        **_switch("ZB_buttons_music", _note()),
        **_switch("ZB_buttons_sound", _speaker()),
    }

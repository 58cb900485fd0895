"""The six world tiles, each a little scene, and the level buttons of the three worlds that have levels."""

import random
from dataclasses import replace

import characters
from characters import BLACK_FLEECE, CALM, CONTENT, DELIGHTED
from style import (
    BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, box, circle, darker, ellipse, fade, fill,
    glow, group, highlight, lighter, line, mirrored, outlined, polygon, puff, rounded, shaded, stroke,
)  # fmt: skip
from ui.awards import wooden_frame
from ui.cast import EAGER, standing_sheep
from ui.lettering import label
from ui.menu import hill, mountain
from ui.picture import cord, picture, tube
from ui.props import DESERT, GLACIER, MEADOW, Ground, cloud, cubes, dog_house, flower, sparkle, topping, trail, tree

SIDE = 576  # a tile is square: the strip that holds it is as high as a tile is wide
WHOLE = box(0, 0, SIDE, SIDE)


def _land(colour, *heights):
    step = SIDE / (len(heights) - 1)
    return hill([(i * step, y) for i, y in enumerate(heights)], SIDE, colour)


def _sun(x, y, radius, colour):
    halo = glow(circle(x, y, radius * 2.2), (colour, 0.9), (colour, 0.4), (colour, 0))
    return halo + fill(circle(x, y, radius), colour)


def _specks(seed, count, draw):
    chance = random.Random(seed)
    return "".join(draw(chance.uniform(40, 540), chance.uniform(60, 420), chance.uniform(0.5, 1)) for _ in range(count))


def _dog(expression, x, y, turn=0):
    return group(characters.dog(expression), x=x, y=y, turn=turn, scale=0.6)


def _meadow():
    return [
        fade(WHOLE, "#2f9be0", "#9fe0f0", "#f2ff9b"),
        _sun(96, 150, 36, "#fff7b0"),
        group(cloud(), x=470, y=170, scale=0.8),
        mountain(420, 470, 220, 240, "#86b4e4", "#5f82c0"),
        _land("#96d873", 400, 380, 430, 420),
        group(tree(), x=84, y=440, scale=0.9),
        _land(GREEN, 470, 490, 480, 500),
        group(cubes(MEADOW, (0, 0), (1, 0), (2, 0), (2, 1)), x=190, y=420, scale=0.92),
        group(standing_sheep(replace(CALM, look_x=-1)), x=384, y=262, scale=0.52),
        trail("M186,408Q170,350 190,300"),
        _dog(EAGER, 222, 232, 12),
        group(flower(), x=76, y=520),
        group(flower(PINK), x=108, y=534),
    ]


def _cactus():
    arms = "M0,-52H-22Q-38,-52 -38,-70V-92M0,-36H22Q38,-36 38,-54V-72"
    spines = stroke("M-6,-100l-5,-5M6,-74l5,-5M-5,-28l-5,-5M5,-14l5,-4", INK, 2.5)
    return (
        tube(arms, "#4fb25a", 20)
        + tube("M0,0V-116", "#4fb25a", 32)
        + spines
        + outlined(puff(4, -136, 7, 5, 5), PINK, 2)
    )


def _desert():
    mesas = rounded([(0, 440), (40, 290), (150, 290), (190, 440)], 16)
    mesas += rounded([(380, 440), (420, 250), (520, 250), (576, 440)], 16)
    return [
        fade(WHOLE, "#e8792b", "#ffc45e", "#d96aa0"),
        _sun(290, 300, 84, "#fff0a8"),
        shaded(mesas, "#cf6468", 3, 22, ink="#a04a68"),
        _land("#f59a62", 410, 390, 420, 396),
        _land("#e8794f", 490, 466, 490, 476),
        group(_cactus(), x=96, y=506, scale=1.15),
        group(cubes(DESERT, (0, 0), (1, 0)), x=250, y=420, scale=0.92),
        group(
            cubes(DESERT, (0, 0)), group(standing_sheep(CALM, BLACK_FLEECE), y=-72, scale=0.58), x=446, y=266, scale=0.8
        ),
        stroke("M150,268l-46,22M160,300l-56,28M184,324l-36,20", WHITE, 7, 0.8),
        _dog(EAGER, 240, 252, 20),
    ]


def _fir():
    tiers = ((-22, 50), (-58, 40), (-92, 28))
    boughs = ""
    for y, half in tiers:
        bough = rounded([(-half, y), (0, y - 58), (half, y)], 9)
        boughs += shaded(bough, "#2f9a86", 4, 8, inside=fill(topping(-42, y - 60, 84, 30, 6), WHITE))
    return outlined(box(-8, -26, 16, 26), "#7a4a30") + boughs


def _glacier():
    return [
        fade(WHOLE, "#96feff", "#4f9fdc", "#2155a1"),
        mountain(130, 470, 220, 320, "#8fb8ee", "#4f74c0"),
        mountain(440, 470, 240, 290, "#7aa4e4", "#4f74c0"),
        _land("#dcefff", 440, 456, 430, 450),
        group(_fir(), x=490, y=476),
        _land("#f4fbff", 500, 486, 510, 500),
        group(cubes(GLACIER, (0, 0), (0, 1), (1, 0), (2, 0)), group(dog_house(), y=-98, x=2), x=128, y=424, scale=0.92),
        trail("M318,410Q356,370 350,320"),
        _dog(DELIGHTED, 330, 250, -16),
        _specks(3, 30, lambda x, y, size: fill(circle(x, y, 5 * size), WHITE, 0.85)),
    ]


def _lollipop(colour):
    swirl = stroke("M0,-120a7,7 0 0 1 14,0a15,15 0 0 1 -30,0a23,23 0 0 1 46,0a31,31 0 0 1 -62,0", WHITE, 7)
    return cord("M0,0V-100", CREAM, 9) + shaded(circle(0, -120, 42), colour, 4, 6, inside=swirl)


def _candy():
    colours = (RED, ORANGE, YELLOW, GREEN, BLUE)
    cake = Ground("#ffe3f0", "#8a4a36")
    return [
        fade(WHOLE, "#b07ae8", "#ffb3d9", "#fff0cf"),
        *(stroke(circle(300, 440, 270 - 17 * i), lighter(colour, 0.3), 18) for i, colour in enumerate(colours)),
        group(cloud(), x=470, y=300, scale=0.9),
        _land("#ff9ec7", 420, 400, 440, 410),
        group(_lollipop(RED), x=98, y=480, turn=-8, scale=1.2),
        group(_lollipop(BLUE), x=480, y=470, turn=8, scale=0.8),
        _land("#ff77ae", 496, 480, 500, 484),
        group(cubes(cake, (0, 0), (1, 0)), x=246, y=420, scale=0.92),
        _dog(replace(DELIGHTED, tongue=1, jaw=1), 292, 300, -10),
        *(sparkle(x, y, 15) for x, y in ((110, 170), (470, 160), (200, 290))),
    ]


def _volcano():
    cone = rounded([(130, 500), (320, 220), (420, 220), (620, 500)], 14)
    lava = "M300,210H440V262q-6,26 -22,4q-4,70 -24,66q-14,-2 -16,-56q-14,30 -28,-2q-20,40 -36,16Z"
    basalt = Ground("#8f7f9f", "#54435f")
    return [
        fade(WHOLE, "#4a1c4e", "#c93a3a", "#ffa23a"),
        _sun(370, 220, 44, "#ffc93a"),
        *(group(cloud("#7a5470"), x=x, y=y, scale=scale) for x, y, scale in ((440, 150, 0.8), (120, 180, 0.6))),
        shaded(cone, "#66405a", 4, 30, inside=outlined(lava, ORANGE, 3, RED)),
        _land("#ff8a2b", 470, 484, 466, 480),
        stroke("M60,520q20,-10 40,0t40,0M330,516q20,-10 40,0t40,0", YELLOW, 6),
        group(cubes(basalt, (0, 0)), x=124, y=404, scale=0.92),
        group(
            cubes(basalt, (0, 0)),
            group(standing_sheep(replace(CALM, mouth=1, ears=1)), y=-62, scale=0.5),
            x=340,
            y=424,
            scale=0.8,
        ),
        _specks(8, 16, lambda x, y, size: fill(circle(x, y, 5 * size), YELLOW, 0.8)),
        trail("M122,392Q124,350 144,330"),
        _dog(EAGER, 190, 272, 16),
    ]


def _moon():
    ring = ellipse(0, 0, 78, 17)
    planet = (
        cord(ring, CREAM, 8, 3) + shaded(circle(0, 0, 44), PINK, 4, 12) + cord("M-78,0A78,17 0 0 0 78,0", CREAM, 8, 3)
    )
    helmet = (
        fill(circle(0, 0, 86), lighter(BLUE), 0.22)
        + cord(circle(0, 0, 86), "#d5f1ff", 4, 3)
        + stroke("M-68,-26A72,72 0 0 1 -26,-68", WHITE, 8, 0.8)
    )
    return [
        fade(WHOLE, "#161446", "#3b2a86", PURPLE),
        _specks(5, 34, lambda x, y, size: sparkle(x, y, 11 * size * size, "#fff7c8")),
        group(planet, x=446, y=190, turn=-18),
        _land("#c4bfe4", 470, 440, 444, 480),
        fill(ellipse(100, 506, 36, 11) + ellipse(400, 490, 28, 9) + ellipse(250, 526, 22, 7), "#968fc4"),
        group(cubes(Ground("#7fffe0", "#3f6fc0"), (0, 0), (1, 0)), x=150, y=400, scale=0.8),
        group(standing_sheep(DELIGHTED), x=420, y=340, turn=32, scale=0.46),
        group(helmet, x=210, y=256),
        _dog(replace(CONTENT, look_x=0.8), 210, 256, -14),
    ]


SCENES = ((_meadow, GREEN), (_desert, RED), (_glacier, BLUE), (_candy, "#ff6fae"), (_volcano, ORANGE), (_moon, PURPLE))


def _ribbon(text, colour):
    end = shaded(polygon((120, -18), (204, -18), (184, 14), (204, 46), (120, 46)), darker(colour, 0.2), 6, 6)
    band = shaded(
        box(-156, -38, 312, 76, 16), colour, 6, 10, inside=stroke(line((-138, -26), (-60, -26)), WHITE, 6, 0.45)
    )
    return mirrored(end) + band + label(text, 0, -4, 60)


def _tile(number, scene, colour):
    frame = wooden_frame(9, 30, SIDE - 18, SIDE - 39, 25, *scene())
    return picture(SIDE, SIDE, frame, group(_ribbon(f"WORLD {number}", colour), x=SIDE / 2, y=47), zoom=0.78)


def _level_button(ground):
    """Lower than it is wide, so that the bonus row still has room on a 20:9 screen. Stars stand on its top."""
    block = box(8, 14, 234, 196, 38)
    cover = topping(8, 8, 234, 38, 7)
    pebbles = ellipse(42, 126, 11, 8) + ellipse(208, 112, 9, 6) + ellipse(196, 166, 13, 8) + ellipse(62, 170, 8, 6)
    inside = "".join(
        [
            fill(pebbles, darker(ground.side, 0.18)),
            group(fill(cover, darker(ground.side, 0.35)), y=10),
            shaded(cover, ground.top, 3, 6, shadow=darker(ground.top, 0.14)),
            highlight(62, 29, 28, 6, -4, 0.55),
        ]
    )
    return picture(
        250, 220, shaded(block, ground.side, 7, 18, shadow=darker(ground.side, 0.32), inside=inside), zoom=0.84
    )


def pictures():
    # Sandstone is too pale to carry a yellow number, so the canyon's button is glazed and topped with sand.
    grounds = (MEADOW, Ground("#ffd98a", "#18a09e"), GLACIER)
    return {
        **{f"ZB_buttons_WORLD_{index:03}": _tile(index + 1, *scene) for index, scene in enumerate(SCENES)},
        **{f"ZB_buttons_level{number}": _level_button(ground) for number, ground in enumerate(grounds, 1)},
    }

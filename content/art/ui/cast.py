"""The dog and the sheep with legs, for the screens on which they are more than balls."""

import math
from dataclasses import replace

import characters
from characters import CALM, CONTENT, DOG_FUR, DOG_FUR_SHADOW, DOG_MUZZLE, SAD, SHEEP_EYES, WHITE_FLEECE
from style import INK, box, circle, clip, ellipse, fill, group, highlight, mirrored, outlined, puff, shaded, stroke
from ui.picture import centred, clip_frames, cord, picture

RUN_FRAMES = 10
BLINK = (0, 0.4, 0.8, 1, 0.5, 0)  # how far the lids are down, frame by frame

# The frame of the blinking eyes in a sheep's own units: its width, its height and the y of its lower edge.
EYES_WIDTH, EYES_HEIGHT, EYES_BOTTOM = 92, 56, 18

EAGER = replace(CONTENT, look_x=0.8, mouth=0.8, tongue=0.7, ears=1)
TEAR = "#8fdcff"


def standing_sheep(expression=CALM, fleece=WHITE_FLEECE, eyes=True):
    """Its hooves are 128 below the origin."""
    leg = shaded(box(20, 70, 26, 56, 11), fleece.skin, 5, 5, inside=fill(box(14, 110, 40, 20), "#5a3a4a"))
    return mirrored(leg) + characters.sheep(expression, fleece, eyes)


def ground_shadow(y, radius, opacity=0.22):
    return fill(ellipse(0, y, radius, radius * 0.15), INK, opacity)


def _leg(x, swing, fur):
    foot = shaded(ellipse(7, 58, 23, 15), DOG_MUZZLE, 5, 5) + stroke("M14,62V71M23,59V67", width=3)
    return group(cord("M0,0V52", fur, 26, 5), foot, x=x, y=68, turn=swing)


def _tail(wag):
    tail = "M8,16C-30,18 -58,-10 -50,-58C-34,-40 -22,-22 8,-18Z"
    return group(shaded(tail, DOG_FUR, 5, 7, inside=fill(circle(-54, -56, 30), DOG_MUZZLE)), x=-88, y=28, turn=wag)


def running_dog(phase):
    """One moment (0 to 1) of a gallop to the right; the ground is 148 below the origin."""

    def beat(lag):
        return math.sin(2 * math.pi * (phase - lag))

    expression = replace(CONTENT, look_x=0.6, mouth=0.85, tongue=0.85 + 0.15 * beat(0.3), jaw=-0.3, frown=-0.15)
    body = group(
        _leg(-22, 16 + 46 * beat(0.1), DOG_FUR_SHADOW),
        _leg(52, -16 - 46 * beat(0.1), DOG_FUR_SHADOW),
        _tail(-8 + 16 * beat(0.3)),
        group(characters.dog_ear(), x=52, y=-76, turn=-52 - 22 * beat(0.25), scale=0.85),
        _leg(-48, 20 + 48 * beat(0), DOG_FUR),
        _leg(26, -12 - 48 * beat(0), DOG_FUR),
        characters.dog_fur(),
        clip(circle(0, 0, characters.RADIUS), group(characters.dog_face(expression), x=24, y=-1, scale=(0.95, 1))),
        group(characters.dog_ear(), x=-42, y=-70, turn=48 + 26 * beat(0.2), scale=(-1.05, 1.05)),
        y=-9 - 13 * beat(0),
        turn=3 + 5 * beat(0.25),
    )
    return ground_shadow(146, 92 - 10 * beat(0)) + body


def _sad_dog():
    drop = "M0,-16C6,-6 11,0 11,6a11,11 0 0 1 -22,0C-11,0 -6,-6 0,-16Z"
    tear = outlined(drop, TEAR, 3) + highlight(-3, 4, 2.5, 4.5, 10, 0.9)
    hind_paw = shaded(ellipse(80, 100, 30, 18), DOG_MUZZLE, 5, 5)
    fore_paw = shaded(ellipse(32, 110, 25, 17), DOG_MUZZLE, 5, 5) + stroke("M25,114V125M39,114V125", width=3)
    return "".join(
        [
            fill(ellipse(0, 122, 132, 17), TEAR, 0.45),
            group(_tail(-62), y=42, x=12),
            mirrored(hind_paw),
            group(characters.dog(SAD), group(tear, x=-46, y=16), group(tear, x=48, y=30, scale=0.8), y=10, turn=-6),
            mirrored(fore_paw),
            *(group(tear, x=x, y=y, scale=0.45) for x, y in ((-46, -108), (44, -112))),
            shaded(puff(0, -140, 52, 13, 8, 20), "#8f8bb0", 4, 8),
        ]
    )


def _eyes(lid):
    expression = replace(CALM, lid=lid, look_x=-0.35)
    pair = (group(characters.eye(expression, x / abs(x), WHITE_FLEECE.skin, 18, 22), x=x, y=y) for x, y in SHEEP_EYES)
    return picture(EYES_WIDTH, EYES_HEIGHT, group(*pair, x=EYES_WIDTH / 2, y=EYES_HEIGHT - EYES_BOTTOM))


def pictures():
    run = (picture(340, 306, group(running_dog(i / RUN_FRAMES), x=176, y=142), zoom=0.88) for i in range(RUN_FRAMES))
    return {
        **clip_frames("ZB_menu_dog_", run),
        **clip_frames("menu_sheepEYES_", map(_eyes, BLINK)),
        "ZB_menu_SAD_dog": centred(320, 324, group(_sad_dog(), y=16)),
    }

"""Zubble the dog and the sheep, seen from the front.

Both are balls of radius 100 about the origin. `dog` and `sheep` draw them whole; their parts are
public, for pictures that give them a body or another pose. An expression is a record of numbers,
so `blend` gives the frames between two of them.
"""

from dataclasses import astuple, dataclass

from style import (
    INK, PINK, WHITE, box, circle, clip, darker, ellipse, fill, group, highlight, lerp, lighter, line,
    mirrored, outlined, polar, polygon, puff, shaded, stroke,
)  # fmt: skip

RADIUS = 100
OUTLINE = 6

DOG_FUR = "#ffa631"
DOG_FUR_SHADOW = "#e8782a"
DOG_EAR = "#8a4424"
DOG_MUZZLE = "#fff6e0"
DOG_COLLAR = "#e8383d"
MOUTH = "#7a1f35"
TONGUE = "#ff6f87"


@dataclass(frozen=True)
class Fleece:
    wool: str
    wool_shadow: str
    skin: str
    nose: str


WHITE_FLEECE = Fleece(wool=WHITE, wool_shadow="#cfc8ea", skin="#ffc9a6", nose="#d9587a")
BLACK_FLEECE = Fleece(wool="#4d4563", wool_shadow="#302a44", skin="#a79bc0", nose=INK)


@dataclass(frozen=True)
class Expression:
    look_x: float = 0  # pupils, -1 (left) to 1
    look_y: float = 0  # pupils, -1 (up) to 1
    pupil: float = 1  # their size
    lid: float = 0  # upper lids, 0 (open) to 1 (shut)
    cheer: float = 0  # lower lids pushed up by the cheeks, 0 to 1 (shut, laughing)
    frown: float = 0  # brows and lids, -1 (sad) to 1 (angry)
    smile: float = 1  # corners of the mouth, -1 (down) to 1
    mouth: float = 0  # 0 (shut) to 1 (wide open)
    jaw: float = 0  # sideways shift of the mouth, -1 to 1
    tongue: float = 0  # how far it hangs out, 0 to 1
    teeth: float = 0  # a clenched grin, 0 to 1
    ears: float = 0  # -1 (drooping) to 1 (flying)


CONTENT = Expression(mouth=0.45, tongue=0.45)
DELIGHTED = Expression(cheer=1, mouth=1, tongue=0.6, ears=1, frown=-0.2)
DETERMINED = Expression(frown=0.5, lid=0.15, teeth=1, ears=0.6, smile=0.6)
SILLY = Expression(look_x=0.7, look_y=-0.7, mouth=0.7, tongue=1, jaw=1, ears=0.8, cheer=0.2)
ANGRY = Expression(frown=1, lid=0.25, pupil=0.55, smile=-1, mouth=0.8, ears=-0.6)
SAD = Expression(frown=-1, lid=0.25, look_y=0.4, pupil=1.15, smile=-1, ears=-1)
CALM = Expression()


def blend(first, second, amount):
    return Expression(*(lerp(a, b, amount) for a, b in zip(astuple(first), astuple(second))))


def eye(expression, side, skin, rx=21, ry=26):
    """One eye about the origin; `side` is -1 for the one on the left of the picture, 1 for the other."""
    if expression.cheer > 0.85:
        return stroke(f"M{-rx * 0.85},{ry * 0.3}Q0,{-ry * 0.95} {rx * 0.85},{ry * 0.3}", width=8)
    if expression.lid > 0.85:
        return stroke(f"M{-rx * 0.85},{ry * 0.1}Q0,{ry * 0.85} {rx * 0.85},{ry * 0.1}", width=7)

    white = ellipse(0, 0, rx, ry)
    size = rx * 0.64 * expression.pupil
    pupil = group(
        fill(ellipse(0, 0, size, size * 1.18), INK),
        fill(circle(-size * 0.32, -size * 0.45, size * 0.4), WHITE),
        fill(circle(size * 0.4, size * 0.5, size * 0.18), WHITE),
        x=(expression.look_x * 0.36 - side * 0.1) * rx,
        y=(expression.look_y * 0.36 + 0.06) * ry,
    )
    lids = ""
    if expression.lid > 0:
        lid = outlined(box(-2 * rx, -2 * ry, 4 * rx, 2 * ry), darker(skin, 0.12), 4)
        lids += group(lid, y=lerp(-ry, ry * 0.8, expression.lid), turn=-side * 26 * expression.frown)
    if expression.cheer > 0:
        lids += outlined(ellipse(0, lerp(2, 0.8, expression.cheer) * ry, rx * 1.5, ry), skin, 4)
    return outlined(white, WHITE, 4) + clip(white, pupil, lids)


def dog_ear():
    """The ear on the right of the picture, hanging from the origin."""
    ear = "M-14,-8C4,-22 30,-4 38,30C45,60 38,88 20,88C2,88 -2,62 -4,40C-6,22 -22,6 -14,-8Z"
    return shaded(ear, DOG_EAR, 4.5, 9, inside=highlight(10, 10, 6, 15, -25, 0.28))


def _dog_mouth(expression):
    corner = 36 - 10 * expression.smile
    if expression.teeth > 0.5:
        grin = f"M-40,{corner}Q0,50 40,{corner}Q42,{48 + 22 * expression.teeth} 0,{52 + 20 * expression.teeth}"
        grin += f"Q-42,{48 + 22 * expression.teeth} -40,{corner}Z"
        bite = line(*[(-40 + 10 * i, 58 - abs(i - 4) ** 2 * 0.7 - 9 * (i % 2)) for i in range(9)])
        return stroke("M0,22V40", width=5) + outlined(grin, WHITE, 4.5) + clip(grin, stroke(bite, width=4))

    if expression.smile < 0:
        lip = f"M-26,{corner + 12}Q0,26 26,{corner + 12}"
        opening = lip + f"Q0,{50 + 40 * expression.mouth} -26,{corner + 12}Z"
        fangs = mirrored(fill(polygon((8, 38), (21, 44), (13, 56)), WHITE))
    else:
        lip = f"M-38,{corner}Q-20,52 0,36Q20,52 38,{corner}"
        depth = 48 + 46 * expression.mouth
        opening = f"M-30,{corner + 8}Q-16,48 0,36Q16,48 30,{corner + 8}C28,{depth} -28,{depth} -30,{corner + 8}Z"
        fangs = ""
    drawing = ""
    if expression.mouth > 0.1:
        drawing += outlined(opening, MOUTH, 4) + clip(opening, fangs)
    if expression.tongue > 0.1:
        length = 14 + 26 * expression.tongue
        tongue = f"M-13,0Q0,-6 13,0C19,{length * 1.25} -19,{length * 1.25} -13,0Z"
        crease = stroke(line((0, 0), (0, length * 0.55)), darker(TONGUE), 3)
        top = 42 + 16 * expression.mouth * (1 - abs(expression.jaw))
        drawing += group(
            outlined(tongue, TONGUE, 3), crease, x=10 * expression.jaw, y=top + 2, turn=-26 * expression.jaw
        )
    return drawing + stroke(lip + "M0,22V36", width=5)


def dog_face(expression=CONTENT):
    """Blaze, muzzle, eyes, brows, nose and mouth, to lie on a ball of fur."""
    blaze = "M-9,-97Q0,-100 9,-97C5,-60 10,-20 26,4H-26C-10,-20 -5,-60 -9,-97Z"
    muzzle = "M0,-4C30,-6 56,10 56,38C56,68 30,88 0,88C-30,88 -56,68 -56,38C-56,10 -30,-6 0,-4Z"
    nose = "M-19,6Q0,-3 19,6C24,14 10,27 0,27C-10,27 -24,14 -19,6Z"
    brow = stroke("M-11,2Q0,-5 11,2", DOG_EAR, 7)
    return "".join([
        fill(muzzle, "#f3d2a8"),
        fill(blaze, DOG_MUZZLE),
        clip(muzzle, group(fill(muzzle, DOG_MUZZLE), x=-3, y=-7)),
        *(group(eye(expression, side, DOG_FUR, 22, 27), x=side * 30, y=-25) for side in (-1, 1)),
        mirrored(group(brow, x=31, y=-64 + 7 * max(expression.frown, 0), turn=8 - 34 * expression.frown)),
        _dog_mouth(expression),
        outlined(nose, INK, 1.5),
        highlight(-5, 7, 8, 3.5, -6, 0.75),
    ])  # fmt: skip


def dog_fur(outline=OUTLINE):
    """The bare ball."""
    ball = circle(0, 0, RADIUS)
    return shaded(ball, DOG_FUR, outline, 15, shadow=DOG_FUR_SHADOW, inside=highlight(-38, -76, 22, 9, -26, 0.5))


def dog(expression=CONTENT):
    ears = mirrored(group(dog_ear(), x=66, y=-68, turn=-8 - 32 * expression.ears * (expression.ears > 0)))
    return dog_fur() + dog_face(expression) + ears


def sheep_wool(fleece=WHITE_FLEECE, outline=OUTLINE):
    """The bare fleece."""
    curl = stroke("M-7,2A7,7 0 1 1 3,7", fleece.wool_shadow, 4)
    curls = "".join(group(curl, x=x, y=y, turn=a) for a in range(15, 360, 36) for x, y in [polar(0, 0, 78, a)])
    return shaded(puff(0, 0, 90, 90, 12), fleece.wool, outline, 14, shadow=fleece.wool_shadow, inside=curls)


SHEEP_EYES = ((-22, -10), (22, -10))


def sheep_head(expression=CALM, fleece=WHITE_FLEECE, eyes=True):
    """Ears, face and forelock; without `eyes`, they can be laid over it at SHEEP_EYES."""
    ear = shaded("M0,-8C14,-18 34,-12 42,2C32,16 12,16 0,8Z", fleece.skin, 4, 5) + fill(ellipse(22, 1, 11, 4.5), PINK)
    head = "M0,-54C34,-54 52,-30 52,4C52,20 56,26 54,38C50,60 26,70 0,70C-26,70 -50,60 -54,38C-56,26 -52,20 -52,4"
    head += "C-52,-30 -34,-54 0,-54Z"
    cheeks = mirrored(fill(ellipse(37, 30, 11, 8), PINK, 0.7))
    corner = 43 - 4 * expression.smile
    mouth = stroke(f"M0,32V41M-17,{corner}Q-8,50 0,41Q8,50 17,{corner}", width=4)
    if expression.mouth > 0.1:
        opening = ellipse(0, 44 + 6 * expression.mouth, 9 + 7 * expression.mouth, 3 + 10 * expression.mouth)
        mouth = outlined(opening, MOUTH, 3.5) + clip(opening, fill(ellipse(0, 62, 12, 9), TONGUE))
    both_eyes = [group(eye(expression, x / abs(x), fleece.skin, 18, 22), x=x, y=y) for x, y in SHEEP_EYES]
    return "".join([
        mirrored(group(ear, x=44, y=-20, turn=14 - 34 * expression.ears)),
        shaded(head, fleece.skin, 4.5, 7, shadow=darker(fleece.skin, 0.14), inside=cheeks),
        *(both_eyes if eyes else []),
        group(mouth, x=7 * expression.jaw),
        outlined("M-9,22Q0,18 9,22Q6,31 0,31Q-6,31 -9,22Z", fleece.nose, 1.5, fleece.nose),
        shaded(puff(0, -56, 33, 14, 7, 12), lighter(fleece.wool, 0.08), 4, 6, shadow=fleece.wool_shadow),
    ])  # fmt: skip


def sheep(expression=CALM, fleece=WHITE_FLEECE, eyes=True):
    return sheep_wool(fleece) + sheep_head(expression, fleece, eyes)

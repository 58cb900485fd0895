"""Things that turn up in several pictures. Each is drawn about the origin, or standing on it."""

from dataclasses import dataclass

from style import (
    BLUE, CREAM, INK, RED, WHITE, WOOD, YELLOW, box, circle, clip, darker, ellipse, fill, group, highlight,
    lighter, line, outlined, polar, polygon, puff, rounded, shaded, star, stroke,
)  # fmt: skip
from ui.picture import cord

JUICE = "#a4f028"


@dataclass(frozen=True)
class Ground:
    """The colours of a cube."""

    top: str
    side: str


MEADOW = Ground("#7cd022", "#ad6a2a")
DESERT = Ground("#22c4b4", "#e0a85c")
GLACIER = Ground("#f4fbff", "#c4643c")
GLOWING = Ground("#fff59a", YELLOW)


def topping(x, y, width, depth, drips):
    """The grass, sand or snow that hangs over the top of a cube's face."""
    step = width / drips
    scallops = "".join(
        f"a{step / 2:.2f},{step * (0.42 if i % 2 else 0.3):.2f} 0 0 1 {-step:.2f},0" for i in range(drips)
    )
    return f"M{x},{y}h{width}v{depth}{scallops}Z"


def cube_face(ground):
    """A cube's front, 100 wide, hanging from the origin."""
    pebbles = ellipse(-24, 66, 9, 6) + ellipse(20, 56, 7, 5) + ellipse(14, 84, 10, 6)
    cover = topping(-50, 0, 100, 22, 4)
    return (
        fill(box(-50, 0, 100, 100), ground.side)
        + fill(pebbles, darker(ground.side, 0.2))
        + group(fill(cover, darker(ground.side, 0.3)), y=7)
        + fill(cover, ground.top)
    )


def cube(ground):
    """A cube of side 100 seen from above and the right; the origin is where things stand on it."""
    outline = rounded([(-50, 0), (-22, -22), (78, -22), (78, 78), (50, 100), (-50, 100)], 8)
    side = cube_face(Ground(darker(ground.top), darker(ground.side, 0.28)))
    faces = (
        f'<g transform="matrix(0.28,-0.22,0,1,64,-11)">{side}</g>'
        + fill(polygon((-50, 1), (-22, -22), (78, -22), (50, 1)), lighter(ground.top, 0.3))
        + cube_face(ground)
    )
    return group(outlined(outline, ground.side, 5), clip(outline, faces), x=-14, y=11)


def cubes(ground, *cells):
    """Cubes at (column, level) cells, nearer ones over farther ones."""
    return "".join(group(cube(ground), x=100 * column, y=-100 * level) for column, level in sorted(cells))


def cloud(colour=WHITE, opacity=None):
    shape = "M-70,24a24,24 0 0 1 2,-48a34,34 0 0 1 60,-18a27,27 0 0 1 46,14a27,27 0 0 1 30,52Z"
    return group(shaded(shape, colour, 0, 9, shadow=darker(colour, 0.1)), opacity=opacity)


def tree(leaves="#4fb23a"):
    trunk = shaded("M-13,0Q-7,-40 -10,-80H10Q7,-40 15,0Q0,6 -13,0Z", "#96592f", 4, 8)
    apples = "".join(outlined(circle(x, y, 6), RED, 2) for x, y in ((-26, -96), (20, -128), (30, -90)))
    gloss = highlight(-22, -138, 18, 8, opacity=0.3)
    return trunk + shaded(puff(0, -110, 52, 46, 9, 10), leaves, 4, 16, inside=gloss + apples)


def bush(leaves="#4fb23a"):
    shape = "M-50,0a22,22 0 0 1 12,-36a28,28 0 0 1 50,-8a24,24 0 0 1 34,20a15,15 0 0 1 4,24Z"
    return shaded(shape, leaves, 4, 10, inside=highlight(-18, -46, 12, 5, opacity=0.3))


def flower(petals=WHITE):
    head = outlined(puff(0, -24, 8, 8, 5, -18), petals, 2) + fill(circle(0, -24, 4.5), "#ffb52b")
    return stroke("M0,0V-18", "#2f7d32", 4) + head


def tuft(colour):
    return stroke("M-8,0Q-9,-8 -14,-13M0,0V-18M8,0Q9,-8 14,-13", colour, 4.5)


def sparkle(x, y, radius, colour=WHITE):
    return fill(star(x, y, radius, radius * 0.3, 4, radius * 0.25), colour)


def paw(colour, opacity=None):
    pad = "M0,-4C14,-4 28,14 22,24C17,31 8,26 0,26C-8,26 -17,31 -22,24C-28,14 -14,-4 0,-4Z"
    toes = ellipse(-27, -7, 8, 10.5) + ellipse(-10, -22, 8.5, 12) + ellipse(10, -22, 8.5, 12) + ellipse(27, -7, 8, 10.5)
    return fill(pad + toes, colour, opacity)


def bone():
    knobs = "".join(circle(x, y, 13) for x in (-38, 38) for y in (-10, 10))
    return shaded(box(-38, -10, 76, 20) + knobs, CREAM, 4, 5)


def dog_house():
    walls = polygon((-48, 0), (-48, -62), (0, -104), (48, -62), (48, 0))
    boards = stroke("".join(line((-50, y), (50, y)) for y in (-20, -40, -60, -80)), darker("#ffd98a", 0.18), 2.5)
    roof = rounded([(-68, -56), (0, -122), (68, -56), (55, -44), (0, -97), (-55, -44)], 7)
    return (
        shaded(walls, "#ffd98a", 4, 9, inside=boards)
        + outlined(box(-48, -7, 96, 7), BLUE, 2)
        + outlined("M-27,0V-30a27,27 0 0 1 54,0V0Z", BLUE, 2.5)
        + outlined("M-19,0V-30a19,19 0 0 1 38,0V0Z", "#4a2536", 2.5)
        + shaded(roof, RED, 4, 6)
        + group(bone(), y=-72, scale=0.3)
    )


def bottle(level=1):
    """The frenzy juice, 190 high; `level` (0 to 1) is what is left of it."""
    glass = "M-19,-72H19V-42C46,-33 64,-8 64,24C64,64 36,88 0,88C-36,88 -64,64 -64,24C-64,-8 -46,-33 -19,-42Z"
    surface = 84 - 112 * level
    wave = 9 if round(level * 20) % 2 else -9
    juice = f"M-80,{surface}q20,{wave} 40,0t40,0t40,0t40,0V100H-80Z"
    bubbles = "".join(
        circle(x, 84 - (y + 90 * (1 - level)) % 100, r) for x, y, r in ((-38, 45, 5), (36, 70, 6), (28, 18, 4))
    )
    bolt = rounded([(8, -8), (-20, 34), (-3, 34), (-8, 66), (21, 22), (4, 22)], 3)
    contents = (
        fill(juice, darker(JUICE))
        + clip(
            juice,
            fill(circle(-6, 14, 63), JUICE),
            fill(bubbles, lighter(JUICE, 0.6)),
            stroke(juice, lighter(JUICE), 12),
        )
        + outlined(bolt, YELLOW, 3)
        + stroke("M-50,20Q-49,-10 -26,-24", WHITE, 8, 0.8)
    )
    return (
        shaded(box(-16, -96, 32, 30, 7), WOOD, 5, 6)
        + outlined(glass, "#d4c4f4", 6)
        + clip(glass, contents)
        + shaded(box(-27, -78, 54, 16, 8), WHITE, 5, 4)
    )


def hand():
    """A gloved hand, 170 long, pointing up with its fingertip at the origin."""
    glove = (
        "M-15,15a15,15 0 0 1 30,0V58a13,13 0 0 1 25,5a12.5,12.5 0 0 1 24,6a12,12 0 0 1 22,9"
        "V102C86,124 76,134 70,146H2C-8,130 -30,116 -46,92C-54,78 -38,64 -26,76L-15,88Z"
    )
    creases = stroke("M15,58V80M40,63V82M64,69V86", width=4) + stroke("M24,104V122M42,104V122M60,104V120", "#cfc8ea", 4)
    return shaded(glove, WHITE, 5, 9, shadow="#cfc8ea") + creases + shaded(box(-6, 140, 84, 26, 12), BLUE, 5, 7)


def arrow(colour=YELLOW, length=140):
    """Points to the right."""
    tip, tail = length / 2, -length / 2
    neck = tip - 50
    shape = rounded([(tail, -16), (neck, -16), (neck, -44), (tip + 4, 0), (neck, 44), (neck, 16), (tail, 16)], 10)
    return shaded(shape, colour, 5, 8, inside=stroke(line((tail + 10, -8), (neck - 4, -8)), WHITE, 5, 0.6))


def curved_arrow(radius, start, end, colour, thickness, outline=4):
    """Runs clockwise about the origin between two angles."""
    (x0, y0), (x1, y1) = polar(0, 0, radius, start), polar(0, 0, radius, end)
    arc = f"M{x0:.1f},{y0:.1f}A{radius},{radius} 0 {int(end - start > 180)} 1 {x1:.1f},{y1:.1f}"
    head = rounded([(-0.2 * thickness, -1.5 * thickness), (1.8 * thickness, 0), (-0.2 * thickness, 1.5 * thickness)], 7)
    at_end = dict(x=x1, y=y1, turn=end + 96)
    return (
        group(stroke(head, INK, 2 * outline), **at_end)
        + cord(arc, colour, thickness, outline)
        + group(fill(head, colour), **at_end)
    )


def trail(shape, colour=WHITE, width=7, opacity=None):
    """A dotted line of flight."""
    return f'<g stroke-dasharray="0.1 {width * 2.1}">{stroke(shape, colour, width, opacity)}</g>'

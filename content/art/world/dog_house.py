"""The dog house: its shape, and the views of it that make up its texture.

The game looks at it squarely from one of four sides, so each face simply takes its picture from the
view that it faces. Model space: y is up, the origin is the middle of its cell, and the door faces -z.
"""

from style import (
    CREAM, INK, RED, WHITE, YELLOW, box, circle, clip, darker, fade, fill, group, highlight, lighter, line, outlined,
    polygon, shaded, stroke,
)  # fmt: skip
from world.grounds import bone

VIEW = 256  # pixels along each side of one view
PIXELS_PER_UNIT = 190
TEXTURE_SIZE = (2 * VIEW, 2 * VIEW)

_HEIGHT_AT_MIDDLE = 0.09  # the model's y in the middle of a view
_VIEW_CENTRES = {"front": (128, 128), "back": (384, 128), "side": (128, 384), "roof": (384, 384)}

# Outlines seen from the front, clockwise, and how far each reaches forwards and backwards.
_WALLS = ((-0.47, -0.5), (-0.47, 0.12), (0, 0.55), (0.47, 0.12), (0.47, -0.5))
_WALLS_DEPTH = 0.46
_ROOF = ((-0.63, 0.13), (0, 0.69), (0.63, 0.13), (0.53, 0.01), (0, 0.48), (-0.53, 0.01))
_ROOF_DEPTH = 0.56

_BOARDS = "#ffd98a"
_TRIM = "#4aa8e8"
_LINE = 6


def _on_view(across, height):
    return across * PIXELS_PER_UNIT, (_HEIGHT_AT_MIDDLE - height) * PIXELS_PER_UNIT


def _shape(outline):
    return polygon(*(_on_view(*point) for point in outline))


def _oblong(half, bottom, top):
    return _shape(((-half, bottom), (-half, top), (half, top), (half, bottom)))


def _edged(shape, *drawings):
    """Drawings within a shape, with the outline inside it: there is no model outside."""
    return clip(shape, *drawings, stroke(shape, INK, 2 * _LINE))


def _boards():
    joints = "".join(line((-128, y), (128, y)) for y in range(-84, 112, 28))
    return (
        fill(box(-128, -128, VIEW, VIEW), _BOARDS)
        + stroke(joints, darker(_BOARDS, 0.26), 3.5)
        + outlined(box(-128, 94, VIEW, 30), _TRIM, 3)
    )


def _gable(*fittings):
    roof = _shape(_ROOF)
    eaves_shadow = group(fill(roof, INK, 0.25), y=14)
    return _edged(_shape(_WALLS), _boards(), eaves_shadow, *fittings) + _edged(
        roof, fill(roof, RED), group(fill(roof, lighter(RED, 0.3)), y=-19)
    )


def _porthole(y, radius):
    bars = stroke(line((-radius, y), (radius, y)) + line((0, y - radius), (0, y + radius)), INK, 3.5)
    return (
        outlined(circle(0, y, radius + 7), _TRIM, 3.5)
        + outlined(circle(0, y, radius), YELLOW, 3)
        + highlight(-8, y - 9, 6, 3)
        + bars
    )


def _front():
    doorway = "M-42,120V48A42,42 0 0 1 42,48V120Z"
    return _gable(
        stroke(doorway, INK, 26) + stroke(doorway, _TRIM, 18) + stroke(doorway, INK, 5),
        fade(doorway, INK, "#4c2436", "#a85a34"),
        group(shaded(bone(), WHITE, 2.6, 2.5), y=-26, scale=1.25),
    )


def _back():
    heart = "M0,12C-26,-6 -12,-22 0,-9C12,-22 26,-6 0,12Z"
    return _gable(_porthole(44, 22), group(outlined(heart, RED, 3), y=-22, scale=1.15))


def _side():
    return _edged(
        _oblong(_WALLS_DEPTH, -0.5, 0.3), _boards(), fill(box(-128, 0, VIEW, 27), INK, 0.25), _porthole(58, 19)
    )


def _roof():
    rows = ""
    for row, y in reversed(list(enumerate(range(-122, 0, 28)))):
        for x in range(-126 + 18 * (row % 2), 128, 36):
            rows += shaded(
                box(x, y - 20, 36, 46, 15), RED, 1.8, 6, "#7a1f35", inside=highlight(x + 11, y + 9, 6, 3, 0, 0.35)
            )
    ridge = outlined(box(-128, -128, VIEW, 30), CREAM, 3)
    return _edged(_oblong(_ROOF_DEPTH, 0.01, 0.69), fill(box(-128, -128, VIEW, VIEW), darker(RED, 0.4)), rows, ridge)


def texture():
    views = {"front": _front(), "back": _back(), "side": _side(), "roof": _roof()}
    placed = (group(views[name], x=x, y=y) for name, (x, y) in _VIEW_CENTRES.items())
    return fill(box(0, 0, *TEXTURE_SIZE), INK) + "".join(placed)


def _vertex(view, x, y, z, rightwards):
    across, down = _on_view(rightwards, y)
    centre = _VIEW_CENTRES[view]
    return (x, y, z), ((centre[0] + across) / TEXTURE_SIZE[0], (centre[1] + down) / TEXTURE_SIZE[1])


def _prism(outline, depth, ends, flank_view):
    """The faces of an outline drawn out along z. `ends` splits the outline into convex pieces."""
    for piece in ends:
        yield [_vertex("front", *outline[i], -depth, outline[i][0]) for i in piece]
        yield [_vertex("back", *outline[i], depth, -outline[i][0]) for i in reversed(piece)]
    for start, end in zip(outline, outline[1:] + outline[:1]):
        side = 1 if start[0] + end[0] > 0 else -1
        corners = ((*start, -depth), (*start, depth), (*end, depth), (*end, -depth))
        yield [_vertex(flank_view, *corner, side * corner[2]) for corner in corners]


def triangles():
    """Each as three (position, (u, v)), clockwise from outside; v runs down the texture."""
    faces = [
        *_prism(_WALLS, _WALLS_DEPTH, [range(5)], "side"),
        *_prism(_ROOF, _ROOF_DEPTH, [(0, 1, 4, 5), (1, 2, 3, 4)], "roof"),
    ]
    return [(face[0], face[i], face[i + 1]) for face in faces for i in range(1, len(face) - 1)]

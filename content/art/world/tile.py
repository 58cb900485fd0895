"""What all cube faces share. A face is an opaque square, seen flat and side by side with others."""

from style import INK, box, clip, fill

TILE = 128
MIDDLE = TILE / 2
EDGE = 4  # the outline; two neighbours show twice this between them

SQUARE = box(0, 0, TILE, TILE)


def face(*drawings, ink=INK):
    """Drawings cut to a rounded square inside an outline."""
    return fill(SQUARE, ink) + clip(box(EDGE, EDGE, TILE - 2 * EDGE, TILE - 2 * EDGE, 9), *drawings)


def bevel(colour, light, shadow):
    """The body of a block, lit along its left and shaded along its right and bottom."""
    return fill(SQUARE, shadow) + fill(box(0, 0, 117, 115, 12), light) + fill(box(10, 0, 107, 115, 12), colour)

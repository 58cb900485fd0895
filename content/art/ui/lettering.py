"""The game's typeface as shapes, for the bitmap font and for words painted on pictures."""

from functools import cache

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from style import INK, WHITE, group, outlined, stroke

TYPEFACE = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"

# As fractions of the type size. The strokes are fattened to match the chunky pictures.
FATTENING = 0.016
OUTLINE = 0.06
DROP = 0.035
TRACKING = 0.05


@cache
def _font():
    return TTFont(TYPEFACE)


def _glyph(character):
    return _font().getGlyphSet()[_font().getBestCmap()[ord(character)]]


def _trace(character, size, pen, x=0):
    scale = size / _font()["head"].unitsPerEm
    outline = DecomposingRecordingPen(_font().getGlyphSet())
    _glyph(character).draw(outline)
    if character == "0":
        # The typeface's zero has a dot, its last contour, which would make it look like an eight once outlined.
        starts = [i for i, (step, _) in enumerate(outline.value) if step == "moveTo"]
        del outline.value[starts[-1] :]
    outline.replay(TransformPen(pen, (scale, 0, 0, -scale, x, 0)))
    return pen


def advance(character, size):
    return size * (_glyph(character).width / _font()["head"].unitsPerEm + TRACKING)


def bounds(character, size):
    """(left, top, right, bottom) of the bare character from its origin on the baseline; None for a space."""
    return _trace(character, size, BoundsPen(None)).bounds


def cap_height(size):
    return -bounds("H", size)[1]


def text_shape(text, size):
    """The text, starting at the origin on its baseline."""
    pen, x = SVGPathPen(None, lambda value: f"{value:.2f}"), 0
    for character in text:
        _trace(character, size, pen, x)
        x += advance(character, size)
    return pen.getCommands()


def inked(shape, size, colour=WHITE, ink=INK):
    """Letter shapes, fattened, in an outline that is heavier below. With no `ink` they are bare."""
    letters = outlined(shape, colour, FATTENING * size, colour)
    if ink is None:
        return letters
    edge = stroke(shape, ink, 2 * (FATTENING + OUTLINE) * size)
    return group(edge, y=DROP * size) + edge + letters


def label(text, x, y, size, colour=WHITE, ink=INK):
    """A line of capitals centred on (x, y)."""
    width = sum(advance(character, size) for character in text) - TRACKING * size
    return group(inked(text_shape(text, size), size, colour, ink), x=x - width / 2, y=y + cap_height(size) / 2)

"""Renders the game's typeface as a bitmap font: one image, and a descriptor in the BMFont XML form."""

import math

import atlas
from style import group, svg
from ui import lettering

SIZE = 80  # pixels: a little above the largest text on a screen of 1080 lines
LINE = 88  # pixels: the size that the font declares, which leaves room for the outline
SHEET = (1024, 512)
GUTTER = 2
CHARACTERS = [chr(code) for code in range(32, 127)]

# A line is no higher than the declared size, since some labels get a box that low. Capitals are centred in it.
BASE = round((LINE + lettering.cap_height(SIZE) - lettering.DROP * SIZE) / 2)
MARGIN = (lettering.FATTENING + lettering.OUTLINE) * SIZE + 1


def _cell(character):
    """The whole pixels that the character's ink covers, from its origin on the baseline."""
    left, top, right, bottom = lettering.bounds(character, SIZE) or (0, 0, 0, 0)
    x, y = math.floor(left - MARGIN), math.floor(top - MARGIN)
    return atlas.Rect(x, y, math.ceil(right + MARGIN) - x, math.ceil(bottom + MARGIN + lettering.DROP * SIZE) - y)


def _document(character, cell):
    drawing = lettering.inked(lettering.text_shape(character, SIZE), SIZE, "#ffffff")
    return svg(cell.width, cell.height, group(drawing, x=-cell.x, y=-cell.y))


def _entry(character, cell, place):
    # Half the tracking goes before each letter, so that centred text is truly centred.
    left = cell.x + round(lettering.TRACKING * SIZE / 2)
    return (
        f'    <char id="{ord(character)}" x="{place.x}" y="{place.y}" width="{place.width}" height="{place.height}"'
        f' xoffset="{left}" yoffset="{BASE + cell.y}" xadvance="{round(lettering.advance(character, SIZE))}"'
        ' page="0" chnl="15"/>'
    )


def write_font(path):
    """Writes the PNG file `path` and the descriptor beside it. The font is named after the file."""
    cells = {character: _cell(character) for character in CHARACTERS}
    images = atlas.rasterise_all({character: _document(character, cell) for character, cell in cells.items()})
    places = atlas.pack(images, SHEET, GUTTER)
    atlas.compose(images, places, SHEET, GUTTER).save(path, optimize=True)

    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<font>",
        f'  <info face="{path.stem}" size="{LINE}" smooth="1"/>',
        f'  <common lineHeight="{LINE}" base="{BASE}" scaleW="{SHEET[0]}" scaleH="{SHEET[1]}" pages="1"/>',
        f'  <pages><page id="0" file="{path.name}"/></pages>',
        f'  <chars count="{len(CHARACTERS)}">',
        *(_entry(character, cells[character], places[character]) for character in CHARACTERS),
        "  </chars>",
        "</font>",
        "",
    ]
    path.with_suffix(".fnt").write_text("\n".join(lines))

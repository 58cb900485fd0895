"""What the picture builders share: rasterising SVG, packing frames, and writing an atlas with its descriptor."""

import io
import math
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from xml.sax.saxutils import quoteattr

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "data" / "assets"

MAX_SIDE = 2048  # pixels: the largest texture that every phone takes


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    def overlaps(self, other):
        return self.x < other.right and other.x < self.right and self.y < other.bottom and other.y < self.bottom

    def contains(self, other):
        return self.x <= other.x and self.y <= other.y and self.right >= other.right and self.bottom >= other.bottom

    def around(self, hole):
        """The largest rectangles within this one that avoid `hole`."""
        pieces = (
            Rect(self.x, self.y, hole.x - self.x, self.height),
            Rect(hole.right, self.y, self.right - hole.right, self.height),
            Rect(self.x, self.y, self.width, hole.y - self.y),
            Rect(self.x, hole.bottom, self.width, self.bottom - hole.bottom),
        )
        return [piece for piece in pieces if piece.width > 0 and piece.height > 0]


def rasterise(svg, zoom=1.0):
    """Renders the text of an SVG document, at `zoom` times its own size, as an RGBA image with straight alpha."""
    png = subprocess.run(["rsvg-convert", f"--zoom={zoom}"], input=svg.encode(), stdout=subprocess.PIPE, check=True)
    return Image.open(io.BytesIO(png.stdout)).convert("RGBA")


def rasterise_all(pictures, zoom=1.0):
    """Turns {name: SVG text} into {name: image}, in parallel."""
    with ThreadPoolExecutor() as pool:
        return dict(zip(pictures, pool.map(lambda svg: rasterise(svg, zoom), pictures.values())))


def pack_what_fits(images, size, gutter):
    """Finds places for {name: image}, largest first, on a sheet of `size`, each with `gutter` pixels on every side.

    Returns {name: Rect}, without the gutters, and leaves out the images for which there is no room.
    """
    free = [Rect(0, 0, *size)]
    places = {}
    for name in sorted(images, key=lambda name: (-math.prod(images[name].size), name)):
        width, height = (side + 2 * gutter for side in images[name].size)
        roomy = [space for space in free if space.width >= width and space.height >= height]
        if not roomy:
            continue
        best = min(roomy, key=lambda space: (space.y, space.x))
        taken = Rect(best.x, best.y, width, height)
        places[name] = Rect(best.x + gutter, best.y + gutter, *images[name].size)

        split = [piece for space in free for piece in (space.around(taken) if space.overlaps(taken) else [space])]
        split = list(dict.fromkeys(split))
        free = [space for space in split if not any(other != space and other.contains(space) for other in split)]
    return places


def pack(images, size, gutter):
    """As `pack_what_fits`, but raises ValueError unless everything fits."""
    places = pack_what_fits(images, size, gutter)
    if left_out := sorted(images.keys() - places.keys()):
        raise ValueError(f"no room on a sheet of {size[0]}x{size[1]} for {', '.join(left_out)}")
    return places


def compose(images, places, size, gutter):
    """Draws the packed images on one sheet. Edge pixels fill the gutters, so filtering never picks up a neighbour."""
    sheet = Image.new("RGBA", size)
    for name, place in places.items():
        padded = np.pad(np.asarray(images[name].convert("RGBA")), ((gutter,) * 2, (gutter,) * 2, (0, 0)), mode="edge")
        sheet.paste(Image.fromarray(padded), (place.x - gutter, place.y - gutter))
    return sheet


def write_descriptor(path, image_name, places):
    """Writes the XML that says where each frame lies on the image."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', f"<TextureAtlas imagePath={quoteattr(image_name)}>"]
    lines += [
        f'  <SubTexture name={quoteattr(name)} x="{at.x}" y="{at.y}" width="{at.width}" height="{at.height}"/>'
        for name, at in sorted(places.items())
    ]
    path.write_text("\n".join([*lines, "</TextureAtlas>", ""]))


def write_atlas(path, images, size=(MAX_SIDE, MAX_SIDE), gutter=2):
    """Packs {name: image} into the PNG file `path`, with the descriptor beside it."""
    places = pack(images, size, gutter)
    path.parent.mkdir(parents=True, exist_ok=True)
    compose(images, places, size, gutter).save(path, optimize=True)
    write_descriptor(path.with_suffix(".xml"), path.name, places)


def write_atlases(paths, images, size=(MAX_SIDE, MAX_SIDE), gutter=2):
    """Spreads {name: image} over several atlases, filling each before the next."""
    left = dict(images)
    for path in paths[:-1]:
        write_atlas(path, {name: left.pop(name) for name in pack_what_fits(left, size, gutter)}, size, gutter)
    write_atlas(paths[-1], left, size, gutter)

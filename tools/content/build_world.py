"""Builds the world atlas of both resolution folders, and the dog house, from content/art/world."""

import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import astuple, dataclass

import numpy as np
from PIL import Image

import atlas
import collada

sys.path.insert(0, str(atlas.ROOT / "content" / "art"))

from characters import BLACK_FLEECE, RADIUS, WHITE_FLEECE
from style import group, svg
from world import balls, blocks, dog_house, grounds, walls
from world.tile import TILE

WORLDS = (1, 2, 3)

# Walls fill much of the screen, and three of them at the size they are seen at need a sheet this large.
SHEET = 4096
FOLDER_SIDES = {"1x": SHEET, "05x": SHEET // 2}
DESCRIPTOR_SIDE = 2048  # the game divides the descriptor's numbers by this, whatever the image's size
GUTTER = 16  # still two pixels at the mipmap level of the farthest zoom
JPEG_OPTIONS = dict(quality=90, subsampling=0, optimize=True)

# The game brightens the front of a cube by up to 1.4 and dims its back to 0.7. Faces are stored darker than
# drawn, by so much that the front comes out a little brighter than the drawing and the back is not murky.
PLATFORM_EXPOSURE = 0.85
WALL_EXPOSURES = {1: 0.94, 2: 0.96, 3: 1.0}

SKIN_SIZE = (352, 192)
SKIN_OVERSAMPLING = 3
FACE_REACH = np.radians(88)  # from the nose: just short of the silhouette
BALL_VIEW = 600  # pixels across the flat view that a skin is taken from


@dataclass(frozen=True)
class Flat:
    """A square picture for the faces of a cube."""

    drawing: str
    side: int = TILE
    exposure: float = PLATFORM_EXPOSURE

    def render(self):
        image = atlas.rasterise(svg(self.side, self.side, self.drawing)).convert("RGB")
        return image.point(lambda value: round(value * self.exposure))


@dataclass(frozen=True)
class Skin:
    """A picture that wraps a sphere so that it looks like `front` from u = 0.5, and like `back` from behind."""

    front: str
    back: str

    def render(self):
        width, height = (side * SKIN_OVERSAMPLING for side in SKIN_SIZE)
        longitude = ((np.arange(width) + 0.5) / width - 0.5)[None, :] * 2 * np.pi
        from_pole = ((np.arange(height) + 0.5) / height)[:, None] * np.pi
        right, down = np.broadcast_arrays(np.sin(from_pole) * np.sin(longitude), -np.cos(from_pole))
        from_nose = np.arccos(np.sin(from_pole) * np.cos(longitude))
        spread = (np.pi - from_nose) / (np.pi - FACE_REACH) / np.sin(from_nose)
        front = self._sample(self.front, right, down)
        back = self._sample(self.back, -right * spread, down * spread)
        skin = np.where(from_nose[..., None] < FACE_REACH, front, back)
        return Image.fromarray(skin).resize(SKIN_SIZE, Image.LANCZOS)

    @staticmethod
    def _sample(drawing, right, down):
        half = BALL_VIEW / 2
        view = atlas.rasterise(svg(BALL_VIEW, BALL_VIEW, group(drawing, x=half, y=half, scale=half / RADIUS)))
        column, row = (np.clip((axis + 1) * half, 0, BALL_VIEW - 1).astype(int) for axis in (right, down))
        return np.asarray(view.convert("RGB"))[row, column]


def variants(drawings):
    return {(variant, 0): drawing for variant, drawing in enumerate(drawings)}


def animation(drawings, variant=0):
    return {(variant, frame): drawing for frame, drawing in enumerate(drawings)}


def frames():
    """{frame name: picture}"""
    pictures = {}

    def add(number, part, drawings, make):
        for (variant, frame), drawing in drawings.items():
            pictures[f"{number:03}_{part}_{variant:03}_{frame:03}"] = make(drawing)

    def wrapped(back):
        return lambda front: Skin(front, back)

    white_fleece = wrapped(balls.sheep_from_behind(WHITE_FLEECE))
    for world in WORLDS:
        add(world, "wall", variants([walls.WALLS[world]()]), lambda wall: Flat(wall, walls.SIZE, WALL_EXPOSURES[world]))
        add(world, "ground", variants(grounds.GROUNDS[world]()), Flat)
        add(world, "prohib", animation(blocks.fire_pit()), Flat)
        add(world, "cactus", animation(blocks.cactus()), Flat)
        add(world, "spring", animation(blocks.spring()), Flat)
        add(world, "springSMALL", animation(blocks.small_spring()), Flat)
        add(world, "noBounce", variants(blocks.cushions()), Flat)
        add(world, "lifeLimit", variants(blocks.crumbling_stones()), Flat)
        add(world, "bottle", animation(blocks.idle_bottle()) | animation(blocks.emptying_bottle(), variant=1), Flat)
        add(world, "sheep", animation(balls.flying_sheep(world), variant=5), white_fleece)

    # These look the same in every world, and the game asks for them under a fixed number.
    add(1, "sheep", balls.white_sheep(), white_fleece)
    add(1, "BLACKsheep", animation(balls.black_sheep()), wrapped(balls.sheep_from_behind(BLACK_FLEECE)))
    add(2, "dog", balls.dog(), wrapped(balls.dog_from_behind()))
    return pictures


def build_atlas():
    pictures = frames()
    first_names = {}  # equal pictures share one region, under the first name that they have
    for name, picture in pictures.items():
        first_names.setdefault(picture, name)
    with ThreadPoolExecutor() as pool:
        images = dict(zip(first_names.values(), pool.map(lambda picture: picture.render(), first_names)))

    places = atlas.pack(images, (SHEET, SHEET), GUTTER)
    sheet = atlas.compose(images, places, (SHEET, SHEET), GUTTER).convert("RGB")
    regions = {
        name: atlas.Rect(*(value * DESCRIPTOR_SIDE // SHEET for value in astuple(places[first_names[picture]])))
        for name, picture in pictures.items()
    }
    for folder, side in FOLDER_SIDES.items():
        path = atlas.ASSETS / folder / "000_world_0.jpg"
        path.parent.mkdir(parents=True, exist_ok=True)
        sheet.resize((side, side), Image.LANCZOS).save(path, **JPEG_OPTIONS)
        atlas.write_descriptor(path.with_suffix(".xml"), path.name, regions)


def build_dog_house():
    texture = atlas.ASSETS / "001_dogHouse_000.jpg"
    atlas.rasterise(svg(*dog_house.TEXTURE_SIZE, dog_house.texture())).convert("RGB").save(texture, **JPEG_OPTIONS)
    (atlas.ASSETS / "dogHouse6.DAE").write_text(collada.document(dog_house.triangles(), texture.name))


if __name__ == "__main__":
    build_atlas()
    build_dog_house()

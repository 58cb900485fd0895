"""Builds the 2D atlases of both resolutions, the bitmap font, the splash and the icon from content/art."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content" / "art"))

import atlas
import backdrops
import bitmap_font
from ui import awards, buttons, cast, hints, hud, menu, shop, title, worlds

SUBJECTS = (awards, buttons, cast, hints, hud, menu, shop, title, worlds)
LOW_RESOLUTION = 0.5


def render(pictures, resolution=1):
    return atlas.rasterise_all({name: picture.document(resolution) for name, picture in pictures.items()})


def main():
    interface = {name: picture for subject in SUBJECTS for name, picture in subject.pictures().items()}
    hills_and_clouds = backdrops.pictures()

    full, low = atlas.ASSETS / "1x", atlas.ASSETS / "05x"
    atlas.write_atlases([full / "s_basicAssets_0.png", full / "s_basicAssets_1.png"], render(interface))
    atlas.write_atlas(full / "000_background_0.png", atlas.rasterise_all(hills_and_clouds), gutter=4)

    # Small screens load no background atlas, so their one atlas holds everything.
    everything = render(interface, LOW_RESOLUTION) | atlas.rasterise_all(hills_and_clouds, LOW_RESOLUTION)
    atlas.write_atlas(low / "s_basicAssets_0.png", everything)

    bitmap_font.write_font(atlas.ASSETS / "survivant.png")
    for name, image in render({"splash": title.splash(), "icon": title.icon()}).items():
        image.save(atlas.ASSETS / f"{name}.png", optimize=True)


if __name__ == "__main__":
    main()

"""A drawing with its frame, and the two ways of painting that the interface adds to the house style."""

from dataclasses import dataclass

from style import INK, darker, group, lighter, stroke, svg


@dataclass(frozen=True)
class Picture:
    """The game sizes a picture by its frame, so the frame's proportions decide whether a screen fits."""

    width: int
    height: int
    drawing: str
    zoom: float = 1  # pixels for each unit of the drawing, at full resolution

    def document(self, resolution=1):
        width, height = (round(side * self.zoom * resolution) for side in (self.width, self.height))
        return svg(width, height, group(self.drawing, scale=(width / self.width, height / self.height)))


def picture(width, height, *drawings, zoom=1):
    return Picture(width, height, "".join(drawings), zoom)


def centred(width, height, *drawings, zoom=1):
    """A picture of drawings made about the origin."""
    return picture(width, height, group(*drawings, x=width / 2, y=height / 2), zoom=zoom)


def clip_frames(prefix, frames):
    """Names the frames of a clip so that they sort in playing order."""
    return {f"{prefix}{number:03}": frame for number, frame in enumerate(frames)}


def cord(shape, colour, thickness, outline=4, ink=INK):
    """A thick, flat line with an outline."""
    return stroke(shape, ink, thickness + 2 * outline) + stroke(shape, colour, thickness)


def tube(shape, colour, thickness, outline=4, shadow=None):
    """A thick line that looks inflated."""
    return (
        cord(shape, shadow or darker(colour), thickness, outline)
        + group(stroke(shape, colour, thickness * 0.76), x=-0.04 * thickness, y=-0.11 * thickness)
        + group(stroke(shape, lighter(colour, 0.4), thickness * 0.2), x=-0.14 * thickness, y=-0.22 * thickness)
    )

"""The house style: round, chunky shapes with a dark outline, two tones and a highlight.

A *shape* is SVG path data (`circle`, `box`, `blob`, ...); shapes joined with `+` are one shape.
A *drawing* is SVG markup (`fill`, `stroke`, `shaded`, `group`, ...). Light comes from the upper left.
"""

import hashlib
import math

INK = "#2e1a2b"
WHITE = "#fffdf6"
CREAM = "#fff0cf"
YELLOW = "#ffd23a"
ORANGE = "#ff9a2b"
RED = "#ee4440"
PINK = "#ff8fa6"
PURPLE = "#8a55d4"
BLUE = "#38a8ee"
GREEN = "#6cc83c"
WOOD = "#c4833f"

# Shadows lean towards violet and lights towards cream, which keeps both from looking muddy.
_SHADOW_TINT = "#38164e"
_LIGHT_TINT = "#fffbe6"

# The top and bottom colours of each world's sky, as the game draws them.
SKIES = {1: ("#2c8ac2", "#f2ff7b"), 2: ("#d88829", "#c25c9e"), 3: ("#96feff", "#2155a1")}


# Colours


def rgb(colour):
    return tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from `first` to `second`."""
    return "#" + "".join(f"{round(lerp(a, b, amount)):02x}" for a, b in zip(rgb(first), rgb(second)))


def darker(colour, amount=0.22):
    return mix(colour, _SHADOW_TINT, amount)


def lighter(colour, amount=0.35):
    return mix(colour, _LIGHT_TINT, amount)


def lerp(start, end, amount):
    return start + (end - start) * amount


# Shapes


def _xy(point):
    return f"{point[0]:.2f},{point[1]:.2f}"


def polar(x, y, radius, degrees):
    """The point `radius` away from (x, y); 0 degrees is to the right, 90 is down."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def ellipse(x, y, rx, ry):
    arc = f"A{rx:.2f},{ry:.2f} 0 1 1"
    return f"M{_xy((x - rx, y))}{arc} {_xy((x + rx, y))}{arc} {_xy((x - rx, y))}Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(x, y, width, height, corner=0):
    """A rectangle from its upper left corner, rounded by the radius `corner`."""
    r = min(corner, width / 2, height / 2)
    across, down, arc = width - 2 * r, height - 2 * r, f"a{r:.2f},{r:.2f} 0 0 1 "
    return (
        f"M{_xy((x + r, y))}h{across:.2f}{arc}{_xy((r, r))}v{down:.2f}{arc}{_xy((-r, r))}"
        f"h{-across:.2f}{arc}{_xy((-r, -r))}v{-down:.2f}{arc}{_xy((r, -r))}Z"
    )


def line(*points):
    return "M" + "L".join(map(_xy, points))


def polygon(*points):
    return line(*points) + "Z"


def _spline(points):
    """Catmull-Rom segments through all points but the first and the last, which only steer."""
    data = f"M{_xy(points[1])}"
    for before, start, end, after in zip(points, points[1:], points[2:], points[3:]):
        leave = [start[i] + (end[i] - before[i]) / 6 for i in (0, 1)]
        arrive = [end[i] - (after[i] - start[i]) / 6 for i in (0, 1)]
        data += f"C{_xy(leave)} {_xy(arrive)} {_xy(end)}"
    return data


def curve(*points):
    """A smooth open line through the points."""
    return _spline([points[0], *points, points[-1]])


def blob(*points):
    """A smooth closed shape through the points."""
    return _spline([points[-1], *points, points[0], points[1]]) + "Z"


def rounded(points, corner):
    """A polygon whose corners are rounded off over the distance `corner`."""
    data = ""
    for i, point in enumerate(points):
        ends = []
        for other in (points[i - 1], points[(i + 1) % len(points)]):
            share = min(0.5, corner / max(math.dist(point, other), 1e-6))
            ends.append((lerp(point[0], other[0], share), lerp(point[1], other[1], share)))
        data += f"{'L' if i else 'M'}{_xy(ends[0])}Q{_xy(point)} {_xy(ends[1])}"
    return data + "Z"


def star(x, y, outer, inner, tips=5, corner=0):
    radii = [outer, inner] * tips
    return rounded([polar(x, y, radius, -90 + 180 * i / tips) for i, radius in enumerate(radii)], corner)


def puff(x, y, rx, ry, bumps, turn=0):
    """An ellipse with a scalloped edge that bulges beyond it: wool, bushes, clouds."""
    angles = [math.radians(turn + 360 * i / bumps) for i in range(bumps + 1)]
    points = [(x + rx * math.cos(angle), y + ry * math.sin(angle)) for angle in angles]
    data = f"M{_xy(points[0])}"
    for start, end in zip(points, points[1:]):
        radius = math.dist(start, end) * 0.58
        data += f"A{radius:.2f},{radius:.2f} 0 0 1 {_xy(end)}"
    return data + "Z"


# Drawings


def _attributes(attributes):
    return "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items() if value is not None)


def _name_for(markup):
    """Equal definitions get equal ids, so drawings combine freely and the output never varies."""
    return "d" + hashlib.md5(markup.encode()).hexdigest()[:10]


def fill(shape, colour, opacity=None):
    return f"<path{_attributes(dict(d=shape, fill=colour, opacity=opacity))}/>"


def stroke(shape, colour=INK, width=4, opacity=None):
    look = dict(stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", opacity=opacity)
    return f'<path d="{shape}" fill="none"{_attributes(look)}/>'


def outlined(shape, colour, width=4, ink=INK):
    """A flat shape with an outline of `width` outside it; overlapping parts share one outline."""
    return stroke(shape, ink, 2 * width) + fill(shape, colour)


def shaded(shape, colour, width=4, depth=8, ink=INK, shadow=None, inside=""):
    """An outlined shape with a shadow `depth` thick along its lower right; `inside` is clipped to it."""
    lit = group(fill(shape, colour), x=-0.5 * depth, y=-depth)
    return outlined(shape, shadow or darker(colour), width, ink) + clip(shape, lit, inside)


def highlight(x, y, rx, ry, turn=-30, opacity=0.6):
    return group(fill(ellipse(0, 0, rx, ry), WHITE, opacity), x=x, y=y, turn=turn)


def group(*drawings, x=0, y=0, turn=0, scale=1, opacity=None):
    """Drawings scaled (by a number or an (x, y) pair), turned clockwise in degrees, then moved."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f},{y:.2f}) rotate({turn:.2f}) scale({sx:.4f},{sy:.4f})"
    return f"<g{_attributes(dict(transform=transform, opacity=opacity))}>{''.join(drawings)}</g>"


def mirrored(*drawings):
    """The drawings and their reflection about x = 0."""
    return "".join(drawings) + group(*drawings, scale=(-1, 1))


def clip(shape, *drawings):
    name = _name_for(shape)
    return f'<clipPath id="{name}"><path d="{shape}"/></clipPath><g clip-path="url(#{name})">{"".join(drawings)}</g>'


def _gradient(shape, element, geometry, colours):
    stops = ""
    for i, entry in enumerate(colours):
        colour, opacity = entry if isinstance(entry, tuple) else (entry, 1)
        stops += f'<stop offset="{i / (len(colours) - 1):.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    name = _name_for(element + stops)
    return f'<{element} id="{name}"{geometry}>{stops}</{element}>' + fill(shape, f"url(#{name})")


def fade(shape, *colours):
    """A shape shading evenly from top to bottom; a colour may be a (colour, opacity) pair."""
    return _gradient(shape, "linearGradient", ' x2="0" y2="1"', colours)


def glow(shape, *colours):
    """A shape shading evenly from its centre outwards; a colour may be a (colour, opacity) pair."""
    return _gradient(shape, "radialGradient", "", colours)


def svg(width, height, *drawings):
    """A whole SVG document with its origin in the upper left corner."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
        f"{''.join(drawings)}</svg>"
    )

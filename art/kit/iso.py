"""True 2:1 isometric solids.

A point is (u, v, z): u cells down to the right and v cells down to the left, as on the board, and z art
pixels up. So the origin is the hindmost corner of a footprint.
"""

from typing import NamedTuple

from kit import shapes
from kit.paint import fill, inked, line, linear
from kit.palette import GOLD, INK, SHADOW, WATER, WHITE, WOOD
from kit.svg import Element, numbers

#: Half a cell's width: how far across the picture one cell along a wall goes.
CELL = 18


def project(u, v, z=0):
    return (u - v) * CELL, (u + v) * CELL / 2 - z


def face(*points):
    return shapes.polygon(*(project(*point) for point in points))


def _laid(children, origin, across, down):
    """Lays a flat drawing on a plane, given where its origin and its two axes go."""
    return Element("g", children, transform=f"matrix({numbers(*across, *down, *origin)})")


class Block(NamedTuple):
    """An upright box with its hindmost lower corner at (u, v, z)."""

    u: float
    v: float
    length: float  #: Along u.
    depth: float  #: Along v.
    height: float
    z: float = 0

    def point(self, along, across, up):
        """By fractions of its length, depth and height."""
        return self.u + along * self.length, self.v + across * self.depth, self.z + up * self.height

    def face(self, *fractions):
        return face(*(self.point(*corner) for corner in fractions))

    def grown(self, cells):
        return self._replace(u=self.u - cells, v=self.v - cells,
                             length=self.length + 2 * cells, depth=self.depth + 2 * cells)

    def above(self, height):
        """The block that stands on this one."""
        return self._replace(z=self.z + self.height, height=height)

    def on_left(self, *children):
        """Puts a flat drawing on the lit wall, with its origin in the middle of the wall's foot."""
        return _laid(children, project(*self.point(0.5, 1, 0)), (1, 0.5), (0, 1))

    def on_right(self, *children):
        """The same for the shaded wall."""
        return _laid(children, project(*self.point(1, 0.5, 0)), (1, -0.5), (0, 1))


def ground_shadow(block):
    cast = block.grown(0.25)._replace(length=block.length + 1.1, z=0)
    outline = cast.face((0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0))
    return Element("g", inked(outline, SHADOW, ink=SHADOW, width=4), opacity=0.24,
                   filter=Element("filter", Element("feGaussianBlur", stdDeviation=2)))


def _panel(outline, paint, *details):
    """Faces meet edge to edge, so their outline lies on the edge and not outside it."""
    return [inked(outline, paint, *details, width=0), line(outline)]


def box(block, ramp, left=None, right=None):
    """`left` and `right` are flat drawings for the walls, cut off at their edges: see Block.on_left."""
    return [_panel(block.face((0, 1, 0), (1, 1, 0), (1, 1, 1), (0, 1, 1)), ramp, block.on_left(left)),
            _panel(block.face((1, 1, 0), (1, 0, 0), (1, 0, 1), (1, 1, 1)), ramp.shaded(), block.on_right(right)),
            _panel(block.face((0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1)), ramp.lit().light)]


def roof_blocks(walls, rise, eaves, thickness, span):
    """The blocks of a gable roof `rise` high on the block `walls`, whose width across the ridge is `span`:
    the attic under it, the roof's underside, which reaches `eaves` cells beyond the walls and sags there to
    keep its pitch, and its top, `thickness` higher. Also the edge of the roof between two of its points."""
    attic = walls.above(rise)
    sag = rise * eaves / (span / 2)
    roof = attic.grown(eaves)._replace(z=attic.z - sag, height=rise + sag)
    top = roof._replace(z=roof.z + thickness)

    def rim(start, end):
        return face(roof.point(*start), roof.point(*end), top.point(*end), top.point(*start))

    return attic, roof, top, rim


def gable_roof(walls, rise, ramp, gable, eaves=0.4, thickness=5):
    """A tiled roof on the block `walls`, with its ridge along u. `gable` is the ramp of the wall under it."""
    attic, roof, top, rim = roof_blocks(walls, rise, eaves, thickness, walls.depth)

    ridge, eave = project(*top.point(0, 0.5, 1)), project(*top.point(0, 1, 0))
    run = roof.depth / 2 * CELL + roof.height * 0.6
    tiles = _laid(_tiles(roof.length * CELL, run, ramp), ridge, (1, 0.5),
                  [(to - start) / run for start, to in zip(ridge, eave)])
    return [_panel(top.face((0, 0, 0), (1, 0, 0), (1, 0.5, 1), (0, 0.5, 1)), ramp.shaded(0.3)),
            _panel(roof.face((0, 0, 0), (1, 0, 0), (1, 0.5, 1), (0, 0.5, 1)), ramp.edge),
            _panel(attic.face((1, 1, 0), (1, 0, 0), (1, 0.5, 1)), gable.shaded().light),
            _panel(rim((1, 0, 0), (1, 0.5, 1)), ramp.shaded(0.3)),
            _panel(rim((1, 1, 0), (1, 0.5, 1)), ramp.shaded(0.3)),
            _panel(rim((0, 1, 0), (1, 1, 0)), ramp.shaded(0.15).dark),
            _panel(top.face((0, 0.5, 1), (1, 0.5, 1), (1, 1, 0), (0, 1, 0)), ramp, tiles)]


def _tiles(width, run, ramp, size=14):
    rows = max(1, round(run / size))
    step = run / rows
    for row in reversed(range(rows)):
        for column in range(-1, int(width / size) + 1):
            tile = shapes.rect((column + row % 2 / 2) * size, (row - 1) * step, size, 2 * step, size * 0.42)
            shade = 0.15 + 0.55 * row / rows + 0.07 * ((column * 7 + row * 3) % 4)
            yield inked(tile, ramp.at(shade), ink=ramp.shaded(0.3).dark, width=0.9)


# Flat drawings for walls.

def courses(block, spacing, color=INK):
    """The level joints of planks or logs, for either wall of `block`."""
    reach = max(block.length, block.depth) * CELL / 2
    levels = range(spacing, round(block.height), spacing)
    return line("".join(shapes.polyline((-reach, -y), (reach, -y)) for y in levels), color, 1, opacity=0.3)


def door(x, width, height, ramp=WOOD):
    half = width / 2
    outline = f"M{numbers(x - half)} 0V{numbers(half - height)}A{numbers(half, half)} 0 0 1 " \
              f"{numbers(x + half, half - height)}V0Z"
    boards = "".join(shapes.polyline((x + offset, 0), (x + offset, -height)) for offset in (-width / 6, width / 6))
    return [inked(outline, ramp, line(boards, ramp.edge, 1, opacity=0.5)),
            inked(shapes.circle(x + half * 0.6, -height * 0.42, 1.8), GOLD, width=1)]


def window(x, y, width, height):
    """Centred on (x, y)."""
    left, top = x - width / 2, y - height / 2
    gleam = shapes.polygon((left, y), (x, top), (x + 4, top), (left, y + 4))
    bars = shapes.polyline((x, top), (x, top + height)) + shapes.polyline((left, y), (left + width, y))
    pane = shapes.rect(left, top, width, height, 2)
    return [inked(pane, linear(WATER, end=(1, 1)), fill(gleam, WHITE, opacity=0.5), line(bars, WHITE, 1.6),
                  line(pane, WHITE, 3), width=1.5),
            inked(shapes.rect(left - 2, top + height, width + 4, 3, 1), WOOD, width=1.3)]

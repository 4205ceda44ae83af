"""House shapes beside the gable cottage of _workshops, so that houses that stand side by side differ in
outline: a roof that slopes on all four sides, a barn's roof that breaks into two pitches, a shed roof of one
slope, a flat roof behind a ledge, and round walls under a cap.

Points are (u, v, z) as in kit.iso: drawings are made from the hindmost corner of the footprint, and each
form answers its drawing and, where a ruin needs them, the corners of its roof's planes.
"""

import math
import random

from kit import iso, shapes
from kit.iso import CELL, project
from kit.paint import fill, inked, line, linear, sideways
from kit.palette import INK, WOOD
from kit.svg import within

from board.buildings._workshops import DARK
from board.buildings._yard import face, panel


def mix(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def on_plane(corners, across, down):
    """A screen point of a four-cornered plane: `across` from its first corner to its second, `down` from those
    to its fourth and third."""
    top, bottom = mix(corners[0], corners[1], across), mix(corners[3], corners[2], across)
    return mix(top, bottom, down)


def courses(corners, rows, color, width=1.1, opacity=0.45):
    """Lines across a roof's plane, from its ridge (first two corners) to its eaves, like rows of shingles."""
    path = "".join(shapes.polyline(on_plane(corners, 0, d / rows), on_plane(corners, 1, d / rows)) for d in range(1, rows))
    return line(path, color, width, opacity)


def roof_break(corners, seed, reach=0.6):
    """A hole broken through a roof's plane (its screen corners, ridge first) down to bare rafters."""
    chance = random.Random(seed)
    start = chance.uniform(0.18, 0.32)
    end = start + chance.uniform(0.3, 0.4)
    steps = 5
    lower = [(start + (end - start) * i / steps, chance.uniform(reach * 0.7, reach)) for i in range(steps + 1)]
    top = chance.uniform(0.02, 0.12)
    outline = shapes.polygon(on_plane(corners, start, top), *(on_plane(corners, a, d) for a, d in lower),
                             on_plane(corners, end, top))
    rafters = []
    for a, d in lower[1:-1:2]:
        path = shapes.polyline(on_plane(corners, a, 0), on_plane(corners, a, d + 0.08))
        rafters += [line(path, INK, 6), line(path, WOOD.shaded(0.2).light, 3.4)]
    return [inked(outline, linear(DARK, end=(0, 1)), width=1.6), rafters]


def hip_roof(body, rise, ramp, eaves=0.35, thickness=5, hip=0.6):
    """A roof that slopes on all four sides over the block `body`, its short ridge along v; `hip` is the share of
    the block's length by which the ridge stops short of each end. Answers the drawing and the screen corners of
    the slope that faces +u and of the end that faces +v, ridge first."""
    sag = rise * eaves / (body.length / 2)
    low, peak = body.z + body.height - sag, body.z + body.height + rise
    u0, u1 = body.u - eaves, body.u + body.length + eaves
    v0, v1 = body.v - eaves, body.v + body.depth + eaves
    middle = body.u + body.length / 2
    inset = min(body.length * hip / 2, body.depth / 2)
    back, front = (middle, body.v + inset, peak), (middle, body.v + body.depth - inset, peak)
    side = [project(*back), project(*front), project(u1, v1, low), project(u1, v0, low)]
    end = [project(*front), project(*front), project(u1, v1, low), project(u0, v1, low)]
    fascia = [face((u0, v1, low), (u1, v1, low), (u1, v1, low - thickness), (u0, v1, low - thickness)),
              face((u1, v1, low), (u1, v0, low), (u1, v0, low - thickness), (u1, v1, low - thickness))]
    rows = max(2, round(rise / 9))
    drawing = [panel(fascia[0], ramp.shaded(0.3)), panel(fascia[1], ramp.shaded(0.45)),
               panel(shapes.polygon(*side), linear(ramp.shaded(0.15)), courses(side, rows, ramp.edge)),
               panel(shapes.polygon(*end[1:]), linear(ramp.lit(0.05)), courses(end, rows, ramp.edge))]
    return drawing, side, end


def gambrel_roof(body, rise, ramp, gable, eaves=0.3, thickness=5, knee=0.2, gable_details=()):
    """A barn's roof over `body` with its ridge along v, steep below its knees and gentle above, and its gable
    over the wall that faces +v carrying `gable_details` (a drawing laid like Block.on_left's). Answers the
    drawing and the screen corners of its two planes that face +u, ridge first."""
    top = body.z + body.height
    steep = rise * 0.62 / (knee * body.length)
    shares = [(-eaves / body.length, top - eaves * steep), (knee, top + rise * 0.62), (0.5, top + rise),
              (1 - knee, top + rise * 0.62), (1 + eaves / body.length, top - eaves * steep)]
    v0, v1 = body.v - eaves, body.v + body.depth + eaves

    def point(index, v):
        share, z = shares[index]
        return body.u + share * body.length, v, z

    planes = [[project(*point(i, v1)), project(*point(i, v0)), project(*point(i + 1, v0)), project(*point(i + 1, v1))]
              for i in (2, 3)]
    # The planes' corners go ridge first: turn them so their first two lie along the upper edge.
    planes = [[p[1], p[0], p[3], p[2]] for p in planes]
    wall = [(body.u, body.v + body.depth, top)] + [point(i, body.v + body.depth) for i in (1, 2, 3)] + \
        [(body.u + body.length, body.v + body.depth, top)]
    gable_face = face(*wall)
    drawing = [panel(shapes.polygon(*planes[0]), linear(ramp.shaded(0.1)), courses(planes[0], 3, ramp.edge)),
               panel(shapes.polygon(*planes[1]), linear(ramp.shaded(0.22)), courses(planes[1], 3, ramp.edge)),
               panel(gable_face, gable.lit(0.1),
                     iso._laid(list(gable_details), project(*body.point(0.5, 1, 1)), (1, 0.5), (0, 1))),
               line(shapes.polyline(*(project(*point(i, v1)) for i in range(5))), INK, thickness + 3.2),
               line(shapes.polyline(*(project(*point(i, v1)) for i in range(5))), ramp.shaded(0.1).light, thickness)]
    return drawing, planes


def shed_walls(block, ramp, high, low, left=(), right=()):
    """Walls under a roof of one slope, `high` at the back (u = 0 of the block) and `low` at the front, over the
    block's foot. `left` and `right` are flat drawings as for Block.on_left and on_right."""
    u0, u1 = block.u, block.u + block.length
    v0, v1 = block.v, block.v + block.depth
    z = block.z
    lit = face((u0, v1, z), (u1, v1, z), (u1, v1, z + low), (u0, v1, z + high))
    shaded = face((u1, v1, z), (u1, v0, z), (u1, v0, z + low), (u1, v1, z + low))
    return [panel(lit, ramp, block.on_left(*left)), panel(shaded, ramp.shaded(), block.on_right(*right))]


def shed_roof(block, high, low, ramp, eaves=0.35, thickness=5):
    """The roof of one slope over shed_walls, reaching `eaves` beyond them. Answers the drawing and its screen
    corners, high edge first."""
    slope = (high - low) / block.length
    u0, u1 = block.u - eaves, block.u + block.length + eaves
    v0, v1 = block.v - eaves, block.v + block.depth + eaves
    z0, z1 = block.z + high + slope * eaves, block.z + low - slope * eaves
    corners = [project(u0, v0, z0), project(u0, v1, z0), project(u1, v1, z1), project(u1, v0, z1)]
    edge = [face((u0, v1, z0), (u1, v1, z1), (u1, v1, z1 - thickness), (u0, v1, z0 - thickness)),
            face((u1, v1, z1), (u1, v0, z1), (u1, v0, z1 - thickness), (u1, v1, z1 - thickness))]
    plane = [corners[1], corners[2], corners[3], corners[0]]
    # Boards run down the slope, with a batten over every seam.
    seams = max(2, round(block.depth * 2.5))
    battens = "".join(shapes.polyline(mix(corners[0], corners[1], i / seams), mix(corners[3], corners[2], i / seams))
                      for i in range(1, seams))
    drawing = [panel(edge[0], ramp.shaded(0.3)), panel(edge[1], ramp.shaded(0.45)),
               panel(shapes.polygon(*corners), linear(ramp.lit(0.05)), line(battens, ramp.edge, 2.6, 0.55),
                     line(battens, ramp.lit(0.3).light, 1, 0.7))]
    return drawing, [corners[0], corners[1], corners[2], corners[3]], plane


def flat_roof(body, ramp, ledge=0.15, height=6):
    """A flat roof behind a ledge that stands out `ledge` cells over the walls of `body`. Answers the drawing and
    the roof's screen corners, back first."""
    slab = body.above(height).grown(ledge)
    inner = slab.grown(-0.22)._replace(z=slab.z + slab.height, height=0)
    corners = [project(*inner.point(0, 0, 0)), project(*inner.point(0, 1, 0)), project(*inner.point(1, 1, 0)),
               project(*inner.point(1, 0, 0))]
    return [iso.box(slab, ramp), panel(shapes.polygon(*corners), ramp.shaded(0.25))], corners


class Round:
    """Round walls on the board: a circle of `radius` cells about (u, v), from `z` up `height`."""

    def __init__(self, u, v, radius, height, z=0):
        self.u, self.v, self.radius, self.height, self.z = u, v, radius, height, z
        self.rx = math.sqrt(2) * radius * CELL
        self.ry = self.rx / 2
        self.x, self.foot = project(u, v, z)
        self.top = self.foot - height

    def surface(self, across, up):
        """A screen point on the front of the walls: `across` from -1 (left edge) to 1, `up` art pixels up."""
        return self.x + self.rx * across, self.foot + self.ry * math.sqrt(max(0.0, 1 - across * across)) - up

    def outline(self, top=None):
        top = self.top if top is None else top
        x, rx, ry = self.x, self.rx, self.ry
        return (f"M{x - rx:g} {self.foot:g}V{top:g}A{rx:g} {ry:g} 0 0 1 {x + rx:g} {top:g}V{self.foot:g}"
                f"A{rx:g} {ry:g} 0 0 1 {x - rx:g} {self.foot:g}Z")

    def walls(self, ramp, *details):
        """The walls, lit from the left, with `details` drawn over them in screen points (see `surface`)."""
        shape = self.outline()
        return [inked(shape, sideways(ramp), within(shape, details), width=2)]

    def rim(self, up, color, width):
        """A band round the walls at `up` pixels, as for a course of bricks or a hoop."""
        x, rx, ry, y = self.x, self.rx, self.ry, self.foot - up
        return line(f"M{x - rx:g} {y:g}A{rx:g} {ry:g} 0 0 0 {x + rx:g} {y:g}", color, width)


def vault(body, rise, ramp, end_ramp=None, bands=(), band_ramp=None, strips=14):
    """A rounded lid over the block `body`, its curve across v and running along u like a chest's, `rise` pixels
    high. `bands` are shares of the length where straps of `band_ramp` go over it. Answers the drawing and the screen
    point of its top at the middle."""
    top = body.z + body.height
    v0, depth = body.v, body.depth

    def arc(u):
        return [project(u, v0 + depth * i / strips, top + rise * math.sin(math.pi * i / strips)) for i in range(strips + 1)]

    back, front = arc(body.u), arc(body.u + body.length)
    parts = []
    for i in range(strips):
        # The nearer the strip lies to the lit side (+v), the lighter it is.
        share = 0.15 + 0.7 * (1 - abs(i + 0.5 - strips * 0.62) / strips)
        parts.append(fill(shapes.polygon(back[i], front[i], front[i + 1], back[i + 1]), ramp.at(1 - share)))
    # The outline that the curve makes against the sky: the strip edge that lies highest across the u direction.
    along = (CELL, CELL / 2)
    rim = max(range(strips + 1), key=lambda i: back[i][0] * along[1] - back[i][1] * along[0])
    end = [inked(shapes.polygon(*front), linear(end_ramp or ramp.shaded(0.25)), width=1.6)]
    straps = []
    for share in bands:
        curve = arc(body.u + body.length * share)
        straps += [line(shapes.polyline(*curve[rim:]), INK, 6.4), line(shapes.polyline(*curve[rim:]), band_ramp.at(0.35), 3.6)]
    outline = [line(shapes.polyline(*back[rim:]), INK, 2), line(shapes.polyline(back[rim], front[rim]), INK, 2),
               line(shapes.polyline(back[-1], front[-1]), INK, 2)]
    middle = project(body.u + body.length / 2, v0 + depth / 2, top + rise)
    return [parts, straps, outline, end], middle

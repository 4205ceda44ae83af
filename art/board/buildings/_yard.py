"""What the buildings' scripts share: a footprint's frame, the faces of walls and roofs that the kit lacks,
ruins, shadows and grounds, the clips file, and a building's main pictures and clips.

Every picture of a building is drawn from the building's front corner, the corner of its footprint with
the greatest u and v, which is where the clips place it. A part of the parts table is saved on the front
corner of its own rectangle (`Footprint.on_own_corner`), where the game stands it.
"""

import json
import os
import random
from pathlib import Path

from kit import iso, shapes
from kit.iso import CELL, _panel, project
from kit.paint import fill, inked, line
from kit.palette import INK, SHADOW, STONE, WOOD, Ramp
from kit.svg import Element, group, save, within

TRODDEN = Ramp("#eed9a0", "#d4b677")


class Footprint:
    """A kind's footprint of `size` cells, and its parts' rectangles as the parts table gives them."""

    def __init__(self, size):
        self.size = size
        self.front = project(*size)

    def at(self, u, v, z=0):
        """A point of the footprint, from its hindmost corner, in pixels from the front corner."""
        x, y = project(u, v, z)
        return x - self.front[0], y - self.front[1]

    def place(self, *children):
        """Draws children made in the footprint's own (u, v) frame from the front corner."""
        return group(*children, at=(-self.front[0], -self.front[1]))

    def rect(self, offset, size):
        """The (u, v) of the hindmost corner of a part that lies `offset` cells before the front corner."""
        return self.size[0] - offset[0] - size[0], self.size[1] - offset[1] - size[1]

    def cut(self, drawing, start=None, end=None, along="u"):
        """What a drawing made from the front corner shows over the cells from `start` to `end` along u (or
        v), in the footprint's frame, cut upright where those lines cross the middle of its depth; None leaves
        that side open. The pieces of a long wall cut so fit together again when each stands on its own part."""
        def x(at):
            u, v = (at, self.size[1] / 2) if along == "u" else (self.size[0] / 2, at)
            return project(u - self.size[0], v - self.size[1])[0]

        # Along v the cells run to the left.
        low, high = (start, end) if along == "u" else (end, start)
        left = x(low) if low is not None else -4000
        right = x(high) if high is not None else 4000
        return within(shapes.rect(left, -4000, right - left, 8000), drawing)

    @staticmethod
    def on_own_corner(part, drawing):
        """A part's drawing, made from the building's front corner, moved onto the part's own: `part` is its
        (offset, size) in the parts table."""
        return group(drawing, at=project(*part[0]))


def face(*points):
    return shapes.polygon(*(project(*point) for point in points))


def panel(outline, paint, *details):
    return _panel(outline, paint, *details)


def walls(block, ramp, left=None, right=None):
    """The kit's box: the wall that faces +v is lit, the one that faces +u in shade."""
    return iso.box(block, ramp, left, right)


def roof_along_v(walls_block, rise, ramp, gable, eaves=0.35, thickness=5):
    """A tiled gable roof whose ridge runs along v, with its gable over the wall that faces +v."""
    attic, roof, top, rim = iso.roof_blocks(walls_block, rise, eaves, thickness, walls_block.length)

    ridge, eave = project(*top.point(0.5, 1, 1)), project(*top.point(1, 1, 0))
    run = roof.length / 2 * CELL + roof.height * 0.6
    tiles = iso._laid(iso._tiles(roof.depth * CELL, run, ramp.shaded(0.12)), ridge, (1, -0.5),
                      [(to - start) / run for start, to in zip(ridge, eave)])
    return [panel(top.face((0, 0, 0), (0, 1, 0), (0.5, 1, 1), (0.5, 0, 1)), ramp.shaded(0.3)),
            panel(attic.face((0, 1, 0), (1, 1, 0), (0.5, 1, 1)), gable.lit(0.1)),
            panel(rim((0, 1, 0), (0.5, 1, 1)), ramp.shaded(0.15)),
            panel(rim((1, 1, 0), (0.5, 1, 1)), ramp.shaded(0.15)),
            panel(rim((1, 0, 0), (1, 1, 0)), ramp.shaded(0.35).dark),
            panel(top.face((0.5, 0, 1), (0.5, 1, 1), (1, 1, 0), (1, 0, 0)), ramp.shaded(0.12), tiles)]


def ground_shadow(u, v, length, depth, reach=1.2, opacity=0.26):
    """A soft shadow cast towards +u, as the light comes from the upper left."""
    cast = iso.Block(u - 0.2, v - 0.2, length + reach, depth + 0.4, 0)
    outline = cast.face((0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0))
    return Element("g", inked(outline, SHADOW, ink=SHADOW, width=5), opacity=opacity,
                   filter=Element("filter", Element("feGaussianBlur", stdDeviation=3)))


def worn_patch(u, v, length, depth, ramp=TRODDEN, seed=0, opacity=0.85):
    """Trodden earth with a wandering rim, lying flat."""
    chance = random.Random(seed)
    rim = []
    for side, (start, end) in enumerate((((0, 0), (1, 0)), ((1, 0), (1, 1)), ((1, 1), (0, 1)), ((0, 1), (0, 0)))):
        for step in range(4):
            share = step / 4
            a, b = start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share
            wobble = chance.uniform(-0.12, 0.12)
            rim.append(project(u + (a + wobble) * length, v + (b + wobble) * depth))
    outline = shapes.blob(*rim)
    return Element("g", fill(outline, ramp), line(outline, ramp.dark, 1.5, opacity=0.6), opacity=opacity)


def stones(points, seed=0, ramp=STONE):
    """Small flat stones at (u, v) points."""
    chance = random.Random(seed)
    result = []
    for u, v in points:
        x, y = project(u, v)
        rx = chance.uniform(5, 8)
        result.append([inked(shapes.ellipse(x, y - 2, rx, rx * 0.55), ramp, width=1.2),
                       fill(shapes.ellipse(x - rx * 0.3, y - 3.5, rx * 0.35, rx * 0.18), "#ffffff", 0.5)])
    return result


def plank(start, end, width=5, ramp=WOOD):
    """A board between two (u, v, z) points, seen edge on."""
    a, b = project(*start), project(*end)
    return [line(shapes.polyline(a, b), INK, width + 3), line(shapes.polyline(a, b), ramp.light, width),
            line(shapes.polyline(a, b), ramp.dark, 1.2, opacity=0.6)]


def rubble(points, seed=0):
    """Heaps of broken stone and splintered boards."""
    chance = random.Random(seed)
    pieces = []
    for u, v in points:
        x, y = project(u, v)
        for _ in range(3):
            dx, dy = chance.uniform(-10, 10), chance.uniform(-4, 3)
            w = chance.uniform(6, 10)
            pieces.append(inked(shapes.polygon((x + dx - w, y + dy), (x + dx - w * 0.4, y + dy - w * 0.8),
                                               (x + dx + w * 0.6, y + dy - w * 0.6), (x + dx + w, y + dy)),
                                STONE.shaded(chance.uniform(0, 0.2)), width=1.3))
        pieces.append(plank((u - 0.6, v + 0.3, 2), (u + 0.5, v - 0.4, 5), 3.5))
    return pieces


def write_clips(file, clips):
    Path(os.environ["QUOFFLES_BAKE_DIR"], file).write_text(json.dumps(clips, indent=1), encoding="utf-8")


def still(sprite, x=0, y=0):
    return [[sprite, x, y]]


#: A clip of one empty frame, for a part whose cells the building takes while its main picture draws it.
NOTHING = {"frames": [[]]}


def cut_into_parts(kind, footprint, body, body_cut, parts, drawing, body_name, suffix="", along="u"):
    """Saves a long wall's drawing, made from the front corner, in pieces: `body_name` over the body, which
    stands on the body's own corner, and `<kind>_<part><suffix>` over each part. `parts` gives each part's
    (offset, size) in the parts table and the cells along u (or v) that its piece shows, from the hindmost
    corner. Gives the parts' clips, `<part><suffix>`."""
    save(body_name, Footprint.on_own_corner(body, footprint.cut(drawing, *body_cut, along=along)))
    clips = {}
    for name, (part, cut) in parts.items():
        save(f"{kind}_{name}{suffix}", Footprint.on_own_corner(part, footprint.cut(drawing, *cut, along=along)))
        clips[f"{name}{suffix}"] = {"frames": [still(f"{kind}_{name}{suffix}")]}
    return clips


def main_clip(body, ground, shadow, icon):
    """A building's main clip: the building, then its ground, and last its shadow."""
    return {"frames": [still(body), still(ground), still(shadow)], "icon": icon}


def save_building(kind, body, ruins, ground, shadow):
    """Saves a building's main pictures, `<kind>_body`, `_ruins`, `_ground` and `_shadow`; only the building
    is picked by a tap."""
    save(f"{kind}_body", body)
    save(f"{kind}_ruins", ruins)
    save(f"{kind}_ground", ground, outline=[])
    save(f"{kind}_shadow", shadow, outline=[])


#: From this many cells a side a footprint is a yard, and the game stands the scaffolds one cell inside it.
YARDED_SIDE = 5


def pennant_clip(yard, icon, body=None):
    """While it is being built, a pennant flies over the scaffolds at their right corner. They stand round
    `body`, the (offset, size) of the parts table's body where it has one, as the game lays them; else round
    the footprint, one cell inside it for a yard."""
    if body:
        u, v = yard.rect(*body)
        corner = (u + body[1][0], v)
    elif min(yard.size) >= YARDED_SIDE:
        corner = (yard.size[0] - 1, 1)
    else:
        corner = (yard.size[0], 0)
    at = [round(a) for a in yard.at(corner[0] + 0.6, corner[1] + 0.4)]
    return {"fps": 3, "icon": icon, "frames": [still(f"pennant_{step}", *at) for step in (0, 1, 2, 1, 0, 3)]}


def building_clips(kind, yard, icon, body=None):
    """A building's main clips from the pictures that save_building saves, whole and in ruins, and the pennant
    while it is built, over the scaffolds round `body` (see pennant_clip)."""
    return {"complete": main_clip(f"{kind}_body", f"{kind}_ground", f"{kind}_shadow", icon),
            "ruins": main_clip(f"{kind}_ruins", f"{kind}_ground", f"{kind}_shadow", icon),
            "in_progress": pennant_clip(yard, icon, body)}

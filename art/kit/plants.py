"""Growing things. Those that take a `seed` look different for each, and the same at every bake."""

import math
import random

from kit import shapes
from kit.paint import fill, inked, line, linear, rounded, sideways
from kit.palette import BARK, GOLD, LEAVES, SHADOW, WHITE
from kit.svg import group, numbers


def leaf_shape(length, width):
    """From the origin straight up."""
    return f"M0 0Q{numbers(-width, -length * 0.45, 0, -length)}Q{numbers(width, -length * 0.45)} 0 0Z"


def leaf(at, length, rotate=0, ramp=LEAVES, slimness=2):
    vein = line(shapes.polyline((0, 0), (0, -length * 0.65)), ramp.edge, 1, opacity=0.45)
    return group(inked(leaf_shape(length, length / slimness), ramp, vein, ink=ramp.edge, width=1.4),
                 at=at, rotate=rotate)


def _puff(x, y, radius, chance):
    lobes = max(7, round(radius / 3.2))
    turn = chance.uniform(0, 360)
    rim = (shapes.polar(radius * chance.uniform(0.88, 0.96), turn + (i + chance.uniform(-0.18, 0.18)) * 360 / lobes,
                        (x, y)) for i in range(lobes))
    return shapes.scalloped(*rim, bulge=0.5)


def _dapples(x, y, radius, ramp, chance):
    """Single leaves that catch the light on one side of a puff and fall into shade on the other."""
    for angles, color in (((-95, -50, -5), ramp.lit(0.5).light), ((105, 160), ramp.dark)):
        for angle in angles:
            at = shapes.polar(radius * chance.uniform(0.3, 0.52), angle + chance.uniform(-12, 12), (x, y))
            length = chance.uniform(5.5, 7.5) + radius * 0.08
            yield group(fill(leaf_shape(length, length * 0.55), color, opacity=0.7),
                        at=at, rotate=angle + chance.uniform(-25, 25))


def foliage(puffs, ramp=LEAVES, seed=0):
    """A leafy mass with one outline. `puffs` are (x, y, radius), the hindmost first."""
    chance = random.Random(seed)
    outlines = [_puff(*puff, chance) for puff in puffs]
    layers = []
    for index, ((x, y, radius), outline) in enumerate(zip(puffs, outlines)):
        depth = 1 - (index + 1) / len(puffs)
        tone = ramp.toward(ramp.dark, 0.4 * depth)
        layers += [group(fill(outline, SHADOW, opacity=0.2), at=(1.5, 3)),
                   fill(outline, rounded(tone)),
                   _dapples(x, y, radius, tone, chance)]
    return inked("".join(outlines), ramp.dark, layers, ink=ramp.edge)


def trunk(width, height, ramp=BARK):
    """Stands on the origin, with flaring roots."""
    w, h = width / 2, height
    outline = (f"M{numbers(-w, -h)}L{numbers(w, -h)}"
               f"C{numbers(w * 0.7, -h * 0.5, w * 0.9, -h * 0.15, w * 1.8, -1)}"
               f"Q{numbers(w * 1.4, 3, w * 0.6, 1)}Q{numbers(0, 7, -w * 0.6, 1)}Q{numbers(-w * 1.4, 3, -w * 1.8, -1)}"
               f"C{numbers(-w * 0.9, -h * 0.15, -w * 0.7, -h * 0.5, -w, -h)}Z")
    grain = (shapes.curve((w * 0.6, 0), (w * 0.2, -h * 0.15), (w * 0.3, -h * 0.4)) +
             shapes.curve((-w * 0.6, 0), (-w * 0.3, -h * 0.1), (-w * 0.3, -h * 0.22)))
    return inked(outline, sideways(ramp), line(grain, ramp.edge, 1.2, opacity=0.55))


def flower(at, radius, color=WHITE, petals=5):
    ring = "".join(shapes.circle(*shapes.polar(radius * 0.58, i * 360 / petals), radius * 0.42) for i in range(petals))
    return group(inked(ring, color, ink=LEAVES.edge, width=0.7),
                 fill(shapes.circle(0, 0, radius * 0.32), GOLD), at=at)


def tuft(at, height=12, ramp=LEAVES):
    """A few blades of grass."""
    blades = (group(inked(leaf_shape(height * math.cos(math.radians(angle * 0.9)), height * 0.28), linear(ramp),
                          ink=ramp.edge, width=0.9), rotate=angle) for angle in (-38, 38, 0))
    return group(blades, at=at)

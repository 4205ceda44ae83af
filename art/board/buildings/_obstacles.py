"""What stands in the way of new land, and goes once it is cleared: a glacier's tongue of ice, a great mossy
boulder, a slide of snow and stones, an age-old stump, a fallen giant of a tree, a hedge of green palings,
a raccoon's gate of logs, a blackthorn thicket, a huge gift; and a bridge of rope that stays, broken until it
is mended.

Each is drawn from its own cell, the one that the level names, and lays itself out over the rectangles that
the parts table gives it, which may lie behind or before that cell. Where the table names parts, each has a
picture standing on its own rectangle, so that its cells are taken and it hides the hedgehog only where it
stands before him: the raccoon's gate is cut into its gate and its palisade, the thicket grows in clumps.
"""

import math
import random

from board.buildings._yard import Footprint, plank, rubble, stones
from kit import iso, shapes
from kit.iso import project
from kit.paint import fill, highlight, inked, line, linear, rounded, sideways
from kit.palette import BARK, GOLD, INK, LEAVES, NEEDLES, STONE, WATER, WHITE, WOOD, Ramp
from kit.plants import flower, foliage, leaf, trunk, tuft
from kit.trees import bough
from kit.svg import Element, group, within

CELL = Footprint((1, 1))
ICE = Ramp("#eefcff", "#8fd3ee")
SNOW = Ramp("#ffffff", "#d6e8f4")
MOSS = Ramp("#b8d77a", "#6e9a3c")
BOULDER = Ramp("#d8d4c8", "#8a857a")
GREENSTONE = Ramp("#c6dcc0", "#5f8068")
HEDGE = Ramp("#8fd46a", "#3f8a3a")
LOG = Ramp("#c98f5a", "#7a4a26")
RINGS = Ramp("#f6d9a4", "#d6a86a")
PALING = Ramp("#e8c88a", "#a8763a")


def rect(offset, size):
    """The hindmost corner and the size of a parts table rectangle, in the frame of the named cell."""
    u, v = CELL.rect(offset, size)
    return u, v, size[0], size[1]


def points(u, v, length, depth, count, seed, margin=0.8):
    chance = random.Random(seed)
    return [(u + margin + chance.random() * (length - 2 * margin), v + margin + chance.random() * (depth - 2 * margin))
            for _ in range(count)]


def mound(u, v, length, depth, height, ramp, seed, cap=None):
    """A rounded heap over a rectangle, higher in the middle, with a cap of another colour along its top."""
    chance = random.Random(seed)
    left, right = project(u, v + depth), project(u + length, v)
    front = project(u + length * 0.9, v + depth * 0.9)
    tops = sorted((project(u + length * a, v + depth * b, height * (0.75 + 0.25 * chance.random()))
                   for a, b in ((0.15, 0.6), (0.35, 0.45), (0.55, 0.35), (0.7, 0.15))), key=lambda point: point[0])
    outline = shapes.blob(left, *tops, right, front)
    parts = [inked(outline, sideways(ramp), width=2.2)]
    if cap:
        crown = shapes.blob(*tops, *[(x + 6, y + 18) for x, y in reversed(tops)])
        parts.append(fill(crown, rounded(cap), 0.95))
    parts.append(highlight(tops[1][0], tops[1][1] + 10, 12, 5))
    return parts


# ---- The glacier's tongue: blocks and spires of ice under snow

GLACIER_RUINS = ((-3, 0), (14, 11))


def glacier():
    """A tongue of old ice come down from the heights: a broken cliff of blue ice columns along its front,
    banded by the years and split by crevasses, under a drooping cap of snow with icicles, seracs on its back
    and blocks calved off into a pool of melt at its foot."""
    u, v, length, depth = rect(*GLACIER_RUINS)
    chance = random.Random(3)
    corners = ((0.06, 0.9), (0.25, 0.9), (0.45, 0.86), (0.62, 0.78), (0.78, 0.62), (0.9, 0.4), (0.94, 0.1))
    foot = []
    for (a1, b1), (a2, b2) in zip(corners, corners[1:]):
        foot += [(a1 + (a2 - a1) * t, b1 + (b2 - b1) * t) for t in (0, 0.5)]
    foot.append(corners[-1])
    foot = [project(u + length * a, v + depth * b) for a, b in foot]
    heights = [chance.uniform(52, 78) for _ in foot]
    heights[0], heights[-1] = 30, 34
    back = [project(u + length * a, v + depth * b, h) for a, b, h in ((0.05, 0.7, 60), (0.1, 0.3, 130), (0.3, 0.08, 150),
                                                                    (0.6, 0.05, 110), (0.9, 0.05, 60))]
    columns, icicles = [], []
    for index, ((x1, y1), (x2, y2)) in enumerate(zip(foot, foot[1:])):
        h1, h2 = heights[index], heights[index + 1]
        peak = max(h1, h2) + chance.uniform(2, 10)
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        outline = shapes.polygon((x1, y1), (x2, y2), (x2, y2 - h2), (mx + 3, my - peak), (x1, y1 - h1))
        ramp = ICE.shaded(0.08) if index % 2 else ICE
        bands = line("".join(shapes.polyline((x1, y1 - h1 * f), (x2, y2 - h2 * f)) for f in (0.3, 0.55)), ICE.edge, 1.1, 0.35)
        columns.append(inked(outline, linear(ramp, start=(0, 0), end=(0.3, 1)), bands,
                             line(shapes.polyline((mx - 2, my - peak + 8), (mx, my - 8)), WHITE, 1.6, 0.6), width=1.8))
        if index % 3 == 1:
            columns.append(inked(f"M{x2 - 3} {y2 - h2 + 6}L{x2} {y2 - 4}L{x2 + 3} {y2 - h2 + 10}Z",
                                 linear(Ramp("#5fb3d9", "#2f6f9c")), width=1.1))
        for share in (0.3, 0.7):
            x, y = x1 + (x2 - x1) * share, y1 + (y2 - y1) * share - (h1 + (h2 - h1) * share) + 2
            icicles.append(inked(f"M{x - 3} {y}L{x} {y + chance.uniform(8, 14)}L{x + 3} {y}Z", ICE.light, width=1))
    rim = [(x, y - h - 4) for (x, y), h in zip(foot, heights)]
    surface = shapes.blob(*back, *reversed([(x, y + 6) for x, y in rim]))
    middle = [((x1 + x2) / 2, (y1 + y2) / 2) for (x1, y1), (x2, y2) in
              zip(rim[::2], [back[0], back[1], back[1], back[2], back[3], back[4], back[4]])]
    cap = shapes.blob(*back, *reversed(middle))
    lip = shapes.blob(*[(x, y + 6) for x, y in rim], *reversed([(x + 4, y - 8) for x, y in rim]))
    splits = line("".join(shapes.curve((x - 20, y), (x, y + 5), (x + 22, y - 2)) for x, y in
                          (shapes.between(a, b, 0.45) for a, b in zip(rim[1::3], middle[1:]))), Ramp("#5fb3d9", "#2f6f9c").dark, 2, 0.6)
    drifts = line("".join(shapes.curve((x - 30, y + 8), (x, y - 6), (x + 30, y + 6))
                          for x, y in (project(u + length * 0.3, v + depth * 0.3, 130), project(u + length * 0.55, v + depth * 0.15, 120))),
                  SNOW_EDGE, 1.2, 0.35)
    seracs = []
    for a, b, tall in ((0.42, 0.42, 54), (0.6, 0.32, 44), (0.3, 0.6, 38), (0.75, 0.45, 34), (0.5, 0.6, 30)):
        x, y = project(u + length * a, v + depth * b, 86 - 30 * b)
        seracs.append(inked(f"M{x - 12} {y + 4}L{x - 8} {y - tall + 8}L{x} {y - tall}L{x + 9} {y - tall + 10}L{x + 13} {y + 4}Z",
                            sideways(ICE), line(f"M{x} {y - tall}L{x - 1} {y + 2}", WHITE, 1.6, 0.8),
                            fill(f"M{x - 8} {y - tall + 8}L{x} {y - tall}L{x + 9} {y - tall + 10}Q{x} {y - tall + 6} {x - 8} {y - tall + 8}Z",
                                 SNOW.light), width=1.8))
    blocks = []
    for a, b in ((u + length - 0.4, v + 3.2), (u + length * 0.5, v + depth - 0.3), (u + length - 1.8, v + depth - 2.0)):
        x, y = project(a, b)
        w = chance.uniform(10, 15)
        blocks.append(inked(shapes.polygon((x - w, y), (x - w * 0.8, y - w * 1.1), (x + w * 0.3, y - w * 1.4),
                                           (x + w, y - w * 0.7), (x + w * 0.9, y)), sideways(ICE),
                            line(f"M{x - w * 0.5} {y - w}L{x + w * 0.2} {y - w * 1.2}", WHITE, 1.4, 0.8), width=1.6))
    melt = inked(shapes.blob(*[(x, y + 10) for x, y in foot[1:-1]], *[(x, y - 4) for x, y in reversed(foot[1:-1])]),
                 rounded(WATER), ink=WATER.edge, width=1.4)
    back_face = shapes.blob(foot[0], *back, foot[-1], *reversed(foot[1:-1]))
    return CELL.place(inked(back_face, sideways(ICE.shaded(0.1)), width=2.4), melt, columns,
                      inked(surface, linear(ICE.lit(0.3), start=(0.2, 0), end=(0.6, 1)), splits, width=2),
                      inked(cap, linear(Ramp("#ffffff", "#d6e8f4"), start=(0.2, 0), end=(0.7, 1)), drifts, ink=SNOW_EDGE, width=2),
                      inked(lip, SNOW.light, ink=SNOW_EDGE, width=1.4), icicles, highlight(back[2][0] - 10, back[2][1] + 30, 22, 7), seracs, blocks,
                      [tuft(project(a, b), 10) for a, b in ((u + length, v + 2), (u + 2, v + depth))])


# ---- The great boulder, green with moss, with smaller stones about it

BOULDER_BODY = ((-4, -2), (7, 7))


def huge_stone():
    u, v, length, depth = rect(*BOULDER_BODY)
    x, y = project(u + length / 2, v + depth / 2)
    # A great knobbly boulder of green stone, veined paler, with a smaller one fallen against its right side.
    body = shapes.blob((x - 72, y + 8), (x - 78, y - 46), (x - 52, y - 96), (x - 14, y - 118), (x + 30, y - 114),
                       (x + 58, y - 84), (x + 64, y - 40), (x + 40, y + 18), (x - 16, y + 32))
    flank = shapes.blob((x + 6, y - 116), (x + 34, y - 110), (x + 60, y - 82), (x + 64, y - 40), (x + 40, y + 18),
                        (x + 18, y + 24), (x + 26, y - 40), (x + 20, y - 90))
    cracks = line(f"M{x - 30} {y - 96}L{x - 18} {y - 66}L{x - 26} {y - 36}L{x - 16} {y - 8}"
                  f"M{x - 18} {y - 66}L{x - 4} {y - 58}M{x + 14} {y - 104}L{x + 24} {y - 70}", GREENSTONE.edge, 1.8, 0.7)
    veins = line(f"M{x - 60} {y - 20}Q{x - 30} {y - 40} {x - 4} {y - 30}T{x + 40} {y - 50}M{x - 40} {y + 10}Q{x - 10} {y - 4} {x + 20} {y + 4}",
                 "#eef7e4", 1.6, 0.55)
    small = shapes.blob((x + 30, y + 26), (x + 34, y - 6), (x + 58, y - 24), (x + 84, y - 12), (x + 92, y + 14),
                        (x + 70, y + 34))
    moss_patch = shapes.blob((x - 70, y - 40), (x - 60, y - 84), (x - 24, y - 112), (x + 10, y - 114), (x + 6, y - 98),
                             (x - 14, y - 92), (x - 30, y - 70), (x - 44, y - 64), (x - 52, y - 44), (x - 62, y - 30))
    moss_low = shapes.blob((x - 30, y + 20), (x - 12, y + 8), (x + 12, y + 14), (x + 4, y + 28), (x - 20, y + 30))
    moss_small = shapes.blob((x + 44, y - 16), (x + 60, y - 24), (x + 80, y - 14), (x + 68, y - 6), (x + 50, y - 6))
    specks = [fill(shapes.circle(x + dx, y + dy, 1.8), MOSS.dark, 0.6)
              for dx, dy in ((-50, -70), (-36, -96), (-20, -104), (-58, -52), (-40, -82), (-6, -106), (-16, 18))]
    lichen = [fill(shapes.circle(x + dx, y + dy, r), "#e9e38a", 0.85) for dx, dy, r in
              ((-44, -16, 4), (-38, -10, 2.4), (36, -60, 3.2), (2, -30, 2.6))]
    fern = [leaf((x + dx, y + dy), length, angle, LEAVES.shaded(0.05), slimness=3.4)
            for dx, dy, length, angle in ((-70, 12, 26, -58), (-66, 14, 30, -22), (-60, 16, 24, 12),
                                          (88, 22, 24, 40), (84, 26, 28, 8))]
    sprout = [leaf((x - 20, y - 114), 12, -30, LEAVES), leaf((x - 18, y - 114), 10, 28, LEAVES)]
    return CELL.place(inked(body, sideways(GREENSTONE), fill(flank, GREENSTONE.shaded(0.2).dark, 0.45), veins, cracks, lichen,
                            inked(moss_patch, rounded(MOSS), specks[:6], ink=MOSS.edge, width=1.4),
                            inked(moss_low, rounded(MOSS.shaded(0.1)), specks[6:], ink=MOSS.edge, width=1.2)),
                      highlight(x - 46, y - 30, 12, 5, opacity=0.45),
                      inked(small, sideways(GREENSTONE.shaded(0.06)), line(f"M{x + 60} {y - 20}L{x + 66} {y + 6}", GREENSTONE.edge, 1.4, 0.6),
                            inked(moss_small, rounded(MOSS), ink=MOSS.edge, width=1.2)),
                      highlight(x + 46, y - 6, 6, 3, opacity=0.45), sprout, fern,
                      stones([(u + 0.6, v + depth - 0.4), (u + length - 0.2, v + 1.0), (u + length - 0.6, v + depth - 0.8),
                              (u + 1.6, v + depth + 0.2)], seed=4),
                      [tuft(project(u + a, v + b), 12) for a, b in ((length, 3), (2, depth), (length - 1, depth - 0.5))])


# ---- The slide of snow and stones across the pass

AVALANCHE_RUINS = ((-6, -7), (7, 8))


def snow_lump(x, y, radius, tall, seed):
    """A heap of snow with a lumpy top, in blue shadow at its foot and lit from the upper left."""
    chance = random.Random(seed)
    top = [(x + radius * math.cos(math.radians(a)) * chance.uniform(0.88, 1.04),
            y - tall * math.sin(math.radians(a)) * chance.uniform(0.78, 1.12)) for a in range(180, -1, -20)]
    outline = shapes.blob(*top, (x + radius * 0.7, y + radius * 0.18), (x - radius * 0.7, y + radius * 0.18))
    return [inked(outline, linear(Ramp("#ffffff", "#cfe2f3"), start=(0.2, 0), end=(0.8, 1)),
                  within(outline, fill(shapes.ellipse(x + radius * 0.25, y + radius * 0.2, radius * 1.1, tall * 0.42),
                                       "#9fc2e2", 0.55)), ink=SNOW_EDGE, width=2),
            highlight(x - radius * 0.35, y - tall * 0.7, radius * 0.25, tall * 0.12)]


SNOW_EDGE = "#5a7590"


def buried_rock(x, y, size, seed):
    """A boulder half under the snow, with snow on its crown."""
    chance = random.Random(seed)
    lean = chance.uniform(-4, 4)
    rock = shapes.blob((x - size, y), (x - size * 0.8 + lean, y - size * 0.9), (x + size * 0.3, y - size * 1.2),
                       (x + size, y - size * 0.5), (x + size * 0.9, y + 2))
    cap = shapes.blob((x - size * 0.7 + lean, y - size * 0.8), (x + size * 0.2, y - size * 1.3), (x + size * 0.8, y - size * 0.6),
                      (x + size * 0.2, y - size * 0.75))
    return [inked(rock, sideways(BOULDER), width=1.8), fill(cap, rounded(SNOW))]


def avalanche():
    """A slide of snow come down across the pass: heaped drifts with boulders and a snapped fir caught in them,
    snowballs and ice rolled out to its edge."""
    u, v, length, depth = rect(*AVALANCHE_RUINS)
    chance = random.Random(21)
    spread = shapes.blob(*(project(u + length * a, v + depth * b) for a, b in
                           ((0.05, 0.5), (0.2, 0.1), (0.55, 0.02), (0.95, 0.2), (1.0, 0.6), (0.8, 0.95), (0.4, 1.0), (0.1, 0.9))))
    lumps = sorted(((u + length * a, v + depth * b, r, t) for a, b, r, t in
                    ((0.3, 0.25, 50, 44), (0.65, 0.2, 44, 36), (0.2, 0.55, 46, 40), (0.5, 0.5, 62, 58), (0.8, 0.5, 40, 34),
                     (0.35, 0.8, 42, 32), (0.7, 0.8, 38, 28))), key=lambda lump: lump[0] + lump[1])
    heaps = []
    for index, (a, b, radius, tall) in enumerate(lumps):
        heaps.append(snow_lump(*project(a, b), radius, tall, index))
        if index in (1, 3, 5):
            x, y = project(a + 0.6, b + 0.6)
            heaps.append(buried_rock(x + 10, y - 4, 12 + index, index))
    x, y = project(u + length * 0.86, v + depth * 0.3, 16)
    fir = group(trunk(10, 70, BARK.shaded(0.1)),
                [inked(outline, linear(NEEDLES, start=(0.2, 0.35), end=(0.8, 1)), line(ribs, NEEDLES.edge, 1.3, 0.55),
                       fill(outline, "#ffffff", 0.35), ink=NEEDLES.edge)
                 for outline, ribs in (bough(-64, 56, 34, 4), bough(-84, 42, 30, 3), bough(-100, 28, 24, 3))],
                at=(x, y), rotate=64, scale=0.85)
    snapped = [plank((u + length * 0.84, v + depth * 0.24, 20), (u + length * 0.84, v + depth * 0.22, 44), 6, BARK)]
    balls = [inked(shapes.circle(*project(a, b, 5), chance.uniform(5, 8)), rounded(SNOW), ink=SNOW_EDGE, width=1.4)
             for a, b in ((u + length - 0.4, v + depth * 0.7), (u + length * 0.55, v + depth - 0.2), (u + length - 1.2, v + depth - 0.8))]
    ice = [inked(shapes.polygon((x - 7, y), (x - 4, y - 9), (x + 5, y - 7), (x + 8, y)), sideways(ICE), width=1.3)
           for x, y in (project(u + length * 0.95, v + depth * 0.35), project(u + length * 0.25, v + depth * 0.98))]
    return CELL.place(fill(spread, Ramp("#f4fbff", "#cfe3f2").light, 0.9), line(spread, SNOW_EDGE, 1.4, 0.4),
                      heaps[:-3], snapped, fir, heaps[-3:], balls, ice,
                      [plank((a, b, 0), (a + 1.0, b + 0.5, 8), 4, BARK) for a, b in ((u + length * 0.15, v + depth * 0.95),)],
                      [tuft(project(a, b), 10) for a, b in ((u + length + 0.2, v + 1.0), (u + 0.6, v + depth + 0.2))])


# ---- The age-old stump, wider than a cottage, with roots and mushrooms

STUMP_BODY = ((-2, 0), (4, 7))


SHELF = Ramp("#f6dca0", "#c98f4a")


def old_stump():
    u, v, length, depth = rect(*STUMP_BODY)
    x, y = project(u + length / 2, v + depth / 2)
    rx, ry, tall = 52, 26, 46
    # The rim is broken, higher at the back where the trunk tore as it fell.
    body = (f"M{x - rx} {y - tall}L{x - rx + 6} {y - tall - 10}L{x - 30} {y - tall - 6}L{x - 20} {y - tall - 22}"
            f"L{x - 8} {y - tall - 14}L{x + 6} {y - tall - 30}L{x + 14} {y - tall - 16}L{x + 30} {y - tall - 20}"
            f"L{x + rx - 4} {y - tall - 6}L{x + rx} {y - tall}V{y}A{rx} {ry} 0 0 1 {x - rx} {y}Z")
    plates = line("".join(f"M{x + dx} {y - tall + ry * 0.9 + 4 * (i % 2)}Q{x + dx + 3} {y - tall / 2} {x + dx - 1} "
                          f"{y + ry * 0.8 - abs(dx) * 0.3}" for i, dx in enumerate((-40, -26, -12, 2, 16, 30, 42))),
                  BARK.edge, 1.6, 0.5)
    rings = [line(shapes.ellipse(x, y - tall, r, r * 0.5), RINGS.edge, 1.4, 0.7) for r in (10, 22, 34, 44)]
    crack = line(f"M{x - 4} {y - tall - 4}L{x + 10} {y - tall + 6}L{x + 22} {y - tall + 4}", BARK.edge, 1.6, 0.8)
    hollow = inked(f"M{x - 10} {y + 14}Q{x - 12} {y - 14} {x} {y - 18}Q{x + 12} {y - 14} {x + 10} {y + 16}Z",
                   linear(Ramp("#5a3a22", "#2a1a0e")), width=1.6)

    def root(angle, reach, width):
        """A root flaring out of the stump's foot at `angle` round it (0 to the right, 90 towards the viewer)."""
        c, n = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        foot = (x + rx * c * 0.8, y + ry * n * 0.8 - 14)
        tip = (x + (rx + reach) * c, y + (ry + reach * 0.5) * n + 4)
        bend = (foot[0] + (tip[0] - foot[0]) * 0.3, tip[1] - 2)
        path = shapes.curve(foot, bend, tip)
        rounded_stroke = {"fill": "none", "stroke_linecap": "round"}
        return [Element("path", d=path, stroke=INK, stroke_width=width + 4, **rounded_stroke),
                Element("path", d=path, stroke=BARK.at(0.35 + 0.3 * c), stroke_width=width, **rounded_stroke),
                Element("path", d=shapes.curve(foot, bend, tip), stroke=BARK.edge, stroke_width=1.2, stroke_opacity=0.5,
                        **rounded_stroke)]

    roots = [root(-20, 22, 12), root(200, 20, 11), root(25, 26, 14), root(150, 24, 14), root(118, 14, 11)]
    shelves = [inked(f"M{x + dx - 12} {y + dy}Q{x + dx} {y + dy - 8} {x + dx + 12} {y + dy}Q{x + dx} {y + dy + 4} "
                     f"{x + dx - 12} {y + dy}Z", linear(SHELF), line(f"M{x + dx - 8} {y + dy}Q{x + dx} {y + dy - 4} {x + dx + 8} {y + dy}",
                                                                  SHELF.edge, 0.9, 0.6), width=1.3)
               for dx, dy in ((30, -26), (36, -14), (-34, -20))]
    mushrooms = [group(inked("M-3 0V-8H3V0Z", rounded(Ramp("#fff6e8", "#e8d4b8")), width=1),
                       inked("M-8-7Q0-18 8-7Z", rounded(Ramp("#ff8a6b", "#d6382c")), width=1.2),
                       fill(shapes.circle(-2, -11, 1.4), WHITE), at=project(u + length + 0.4, v + b))
                 for b in (2.6, 3.8)]
    sapling = [line(f"M{x - 20} {y - tall - 2}L{x - 22} {y - tall - 18}", LEAVES.dark, 1.6),
               leaf((x - 22, y - tall - 16), 10, -50, LEAVES), leaf((x - 22, y - tall - 18), 11, 30, LEAVES)]
    top_moss = fill(shapes.blob((x - 44, y - tall - 2), (x - 30, y - tall - 10), (x - 14, y - tall - 4),
                                (x - 22, y - tall + 8), (x - 40, y - tall + 8)), rounded(MOSS), 0.95)
    return CELL.place(roots[:2], inked(body, sideways(BARK), plates, hollow, shelves),
                      inked(shapes.ellipse(x, y - tall, rx - 6, ry - 4), rounded(RINGS), rings, crack, width=2.2),
                      top_moss, sapling, roots[2:], mushrooms,
                      [tuft(project(u + a, v + b), 12) for a, b in ((0.2, depth - 0.5), (length, 0.6), (length + 1, depth))])


# ---- The fallen giant: a trunk across the way, its crown of dry branches at one end

LOG_RUINS = ((3, -7), (4, 11))


DRY_LEAVES = Ramp("#f0cf6e", "#b0742e")


def fallen_tree():
    u, v, length, depth = rect(*LOG_RUINS)
    start, end = (u + length / 2, v + 0.6, 16), (u + length / 2, v + depth - 0.8, 16)
    a, b = project(*start), project(*end)
    grooves = "".join(f"M{a[0] + (b[0] - a[0]) * s0 + dx} {a[1] + (b[1] - a[1]) * s0 + dy}"
                      f"L{a[0] + (b[0] - a[0]) * s1 + dx} {a[1] + (b[1] - a[1]) * s1 + dy}"
                      for s0, s1, dx, dy in ((0.08, 0.3, 0, -8), (0.4, 0.7, 0, -9), (0.2, 0.45, 0, 6), (0.55, 0.85, 0, 5),
                                             (0.75, 0.95, 0, -7)))
    trunk = [line(shapes.polyline(a, b), INK, 42), line(shapes.polyline(a, b), LOG.dark, 38),
             line(shapes.polyline((a[0], a[1] - 8), (b[0], b[1] - 8)), LOG.light, 14, 0.8),
             line(grooves, LOG.edge, 2, 0.7)]
    mx, my = project(start[0], (start[1] + end[1]) / 2, 16)
    moss = [fill(shapes.ellipse(mx + 6, my - 14, 16, 6), MOSS.light, 0.9), fill(shapes.ellipse(mx - 30, my - 4, 10, 4), MOSS.light, 0.8)]
    stub = plank((start[0], (start[1] + end[1]) / 2 + 1, 26), (start[0] + 0.2, (start[1] + end[1]) / 2 + 1.4, 48), 4, BARK)
    cut = [inked(shapes.ellipse(b[0], b[1], 20, 21), rounded(RINGS),
                 line(shapes.ellipse(b[0], b[1], 12, 13) + shapes.ellipse(b[0], b[1], 5, 6), RINGS.edge, 1.4), width=2)]
    # Its crown: bare boughs forking into twigs, a few dry leaves still clinging and more fallen under them.
    boughs = ((-1.5, -1.0, 10), (1.2, -1.4, 20), (0.4, -2.0, 0), (-0.8, 0.6, 24))
    crown, leaves = [], []
    chance = random.Random(15)
    for i, (da, db, dz) in enumerate(boughs):
        crown.append(plank((start[0], start[1], 20), (start[0] + da, start[1] + db, 40 + dz), 5, BARK))
        x, y = project(start[0] + da, start[1] + db, 40 + dz)
        for turn in (-40, 0, 35):
            angle = math.radians(turn - 90 + chance.uniform(-15, 15))
            reach = chance.uniform(14, 22)
            tip = (x + reach * math.cos(angle), y + reach * math.sin(angle))
            crown.append([line(shapes.polyline((x, y), tip), INK, 3.6), line(shapes.polyline((x, y), tip), BARK.light, 1.8)])
            fork = (tip[0] + 7 * math.cos(angle + 0.7), tip[1] + 7 * math.sin(angle + 0.7))
            crown.append([line(shapes.polyline(tip, fork), INK, 2.4), line(shapes.polyline(tip, fork), BARK.light, 1)])
            leaves.append(leaf(tip, chance.uniform(6, 8), chance.uniform(-60, 60), DRY_LEAVES))
    litter = [leaf(project(start[0] + chance.uniform(-2, 2), start[1] + chance.uniform(-2.4, 0.6)), chance.uniform(6, 8),
                   chance.uniform(40, 140) * chance.choice((-1, 1)), DRY_LEAVES) for _ in range(8)]
    fungus = [inked(f"M{mx + dx - 9} {my + dy}Q{mx + dx} {my + dy - 6} {mx + dx + 9} {my + dy}Q{mx + dx} {my + dy + 3} "
                    f"{mx + dx - 9} {my + dy}Z", linear(Ramp("#f6dca0", "#c98f4a")), width=1.2) for dx, dy in ((34, 2), (46, -4))]
    return CELL.place(litter, crown, leaves, trunk, moss, fungus, stub, cut,
                      [tuft(project(u + length, v + b), 12) for b in (2, 6, 9)])


# ---- The green hedge-fence: palings grown through with hedge, along the way

FENCE = Footprint((2, 47))


def green_fence():
    chance = random.Random(47)
    palings = []
    for i in range(47):
        x, y = project(1.0, i + 0.5)
        height = 30 + (i * 5) % 8
        lean = chance.uniform(-4, 4)
        palings.append(group(inked(f"M-4 0V-{height}L0-{height + 5}L4-{height}V0Z", sideways(PALING), width=1.2),
                             at=(x, y), rotate=lean))
    # A hedge grown thick behind the palings the whole way, higher in some places than others, and sprigs of it
    # pushing through between them, with bindweed flowering over the top.
    hedge = []
    for i, b in enumerate(x * 1.5 + 0.8 for x in range(31)):
        x, y = project(0.6, b)
        tall = chance.uniform(0, 14)
        hedge.append(foliage([(x - 8, y - 12, 11), (x + 8, y - 16, 11), (x, y - 26 - tall, 12 + tall * 0.3)], ramp=HEDGE,
                             seed=i))
    sprigs = [foliage([(x - 3, y - 8, 6), (x + 4, y - 10, 6)], ramp=HEDGE.lit(0.1), seed=100 + i)
              for i, (x, y) in enumerate(project(1.3, b + 0.5) for b in range(1, 47, 4))]
    bindweed = []
    for b in range(2, 46, 3):
        x, y = project(1.0, b + 0.3, 36)
        colour = ("#ffffff", "#ffc6dc")[b % 2]
        bindweed += [line(shapes.curve((x - 8, y + 6), (x, y - 6), (x + 8, y + 4)), HEDGE.dark, 1.2),
                     flower((x + chance.uniform(-4, 4), y - 2), 3.4, colour)]
    rails = []
    for z in (10, 24):
        start, end = project(1.0, 0.3, z), project(1.0, 46.7, z)
        rails += [line(shapes.polyline(start, end), INK, 6), line(shapes.polyline(start, end), PALING.light, 3.4)]
    return FENCE.place(hedge, rails, palings, sprigs, bindweed, [tuft(project(1.6, b + 0.2), 9) for b in range(3, 47, 5)])


# ---- The raccoon's gate: a palisade of logs with a barred gate, a raccoon's paw painted on it

GATE = Footprint((52, 2))
#: The gate stands on the body's cells and the palisade on its parts', from the hindmost corner.
GATE_OPENING = (16, 25)
GATE_BODY = ((27, 0), (9, 2))
GATE_BODY_CUT = (16, 25)
GATE_PARTS = {"part_left": (((36, 0), (16, 2)), (None, 16)), "part_right2": (((11, 0), (16, 2)), (25, 41)),
              "part_right": (((0, 0), (11, 2)), (41, None))}


def raccoon_gate():
    chance = random.Random(52)
    gate = GATE_OPENING
    logs = []
    for i in range(52):
        if gate[0] <= i < gate[1]:
            continue
        x, y = project(i + 0.5, 1.0)
        tall = 40 + (i * 7) % 10 + chance.uniform(0, 6)
        lean = chance.uniform(-1.5, 1.5)
        logs.append(group(inked(f"M-7 0V-{tall}L{lean} -{tall + 12}L7-{tall}V0Z", sideways(LOG), width=1.4),
                          line(f"M-2-{tall * 0.2}V-{tall * 0.7}", LOG.edge, 1, 0.5),
                          inked(f"M-7-{tall}L{lean} -{tall + 12}L-1-{tall - 2}Z", RINGS, width=0.8),
                          at=(x, y)))
    # Two rails of rope bind the logs together on either side of the gate.
    binding = []
    for a, b in ((0, gate[0]), (gate[1], 52)):
        for z in (12, 32):
            start, end = project(a + 0.3, 1.3, z), project(b - 0.3, 1.3, z)
            binding += [line(shapes.polyline(start, end), INK, 4), line(shapes.polyline(start, end), "#e6cf98", 2.2)]
    # The gate: two tall posts under a lintel with a little roof, and barred leaves of split logs.
    posts = [plank((u, 1.0, 0), (u, 1.0, 74), 9, LOG) for u in (gate[0] - 0.1, gate[1] + 0.1)]
    lintel = [plank((gate[0] - 0.8, 1.0, 74), (gate[1] + 0.8, 1.0, 74), 8, LOG)]
    leaves = []
    for i in range(gate[0], gate[1]):
        x, y = project(i + 0.5, 1.0)
        leaves.append(group(inked("M-6 0V-50Q0-54 6-50V0Z", sideways(LOG.shaded(0.1)), width=1.2), at=(x, y)))
    gate_left, gate_right = project(gate[0], 1.0), project(gate[1], 1.0)
    bars = []
    for z in (14, 38):
        bar = shapes.polyline((gate_left[0], gate_left[1] - z), (gate_right[0], gate_right[1] - z))
        bars += [line(bar, INK, 9), line(bar, WOOD.light, 5)]
    brace = shapes.polyline((gate_left[0] + 8, gate_left[1] - 16), (gate_right[0] - 8, gate_right[1] - 36))
    bars += [line(brace, INK, 8), line(brace, WOOD.light, 4.4)]
    px, py = project(gate[0] + 4.5, 1.0, 22)
    board = inked(f"M{px - 20} {py - 30}L{px + 20} {py - 10}V{py + 12}L{px - 20} {py - 8}Z", sideways(Ramp("#f3e2bd", "#cfae72")),
                  width=1.4)
    paw = [fill(shapes.ellipse(px - 2, py - 8, 7, 5), INK, 0.8)] + [fill(shapes.circle(px + dx, py + dy, 2.4), INK, 0.8)
                                                                     for dx, dy in ((-10, -12), (-5, -17), (2, -19), (7, -17))]
    lx, ly = project(gate[1] + 0.1, 1.0, 60)
    lantern = [line(f"M{lx} {ly}h10v6", INK, 1.6),
               inked(shapes.rect(lx + 5, ly + 6, 10, 13, 2), rounded(GOLD), width=1.2)]
    pile = [group(inked(shapes.circle(0, 0, 6), rounded(RINGS), line(shapes.circle(0, 0, 2.6), RINGS.edge, 0.8, 0.6),
                        width=1.3), at=(x, y - 6)) for x, y in
            (project(gate[1] + a, 2.0, z) for a, z in ((2.5, 0), (3.3, 0), (2.9, 10), (4.1, 0)))]
    acorns = [inked(shapes.ellipse(x, y - 3, 3, 3.6), rounded(Ramp("#d9a35a", "#8a5a28")), width=0.9)
              for x, y in (project(gate[0] - 2.4, 2.1), project(gate[0] - 2.0, 2.2), project(gate[0] - 2.2, 1.9))]
    return GATE.place(logs, binding, posts[:1], leaves, bars, board, paw, posts[1:], lintel, lantern, pile, acorns,
                      [tuft(project(i + 0.5, 2.0), 10) for i in range(2, 52, 6)])


# ---- The bridge that stays: planks hung on ropes over the stream

ROPE_DECK = ((0, -5), (15, 6))


ROPE = Ramp("#efd9a6", "#b8924f")


#: The near posts and ropes of the mended bridge are a part of their own, which the hedgehog crosses behind.
ROPE_FRONT = ((-1, -5), (16, 2))


def rope_bridge(broken=False, side=None):
    """The bridge whole, or with `side` "far" all but its near posts and ropes, and with "near" those alone."""
    u, v, length, depth = rect(*ROPE_DECK)
    near, far = v + depth - 0.8, v + 0.8
    posts = {far: [], near: []}
    for a in (u + 0.4, u + length - 0.4):
        for b in (far, near):
            posts[b].append([plank((a, b, 0), (a, b, 44), 7, LOG),
                          inked(shapes.ellipse(*project(a, b, 46), 4.4, 2.4), rounded(RINGS), width=1.2),
                          line("".join(shapes.polyline(project(a, b, z) , project(a, b, z - 3)) for z in (40, 36, 20, 16)),
                               ROPE.dark, 5)])
    gap = (int(length * 0.35) * 2, int(length * 0.6) * 2)

    def sag(a):
        return 10 * (1 - ((a - u) / length * 2 - 1) ** 2)

    boards = []
    dangling = []
    for i in range(int(length * 2)):
        a = u + 0.25 + i * 0.5
        z = 18 - sag(a)
        if broken and gap[0] <= i <= gap[1]:
            if i in (gap[0], gap[1]):
                # A board hangs by one rope at each end of the break.
                x, y = project(a + 0.2, (far + near) / 2, z)
                dangling.append(group(inked(shapes.rect(-3, 0, 6, 22, 1.5), WOOD.at(0.4), width=1), at=(x, y),
                                      rotate=14 if i == gap[0] else -14))
            continue
        shade = WOOD.at(0.2 + 0.15 * (i % 3)) if not broken else weathered_wood(i)
        boards.append(inked(iso.face((a, far + 0.3, z), (a + 0.42, far + 0.3, z), (a + 0.42, near - 0.3, z), (a, near - 0.3, z)),
                            shade, width=1))
    ropes, hangers = {far: [], near: []}, {far: [], near: []}
    for b, z in ((far, 40), (near, 40), (far, 20), (near, 20)):
        start, middle, end = project(u + 0.4, b, z), project(u + length / 2, b, z - 14), project(u + length - 0.4, b, z)
        if broken and b == near and z == 40:
            path = shapes.curve(start, middle, (middle[0], middle[1] + 30))
        else:
            path = shapes.curve(start, middle, end)
        ropes[b].append([line(path, INK, 4.4), line(path, ROPE.light, 2.4)])
        if z == 40:
            for i in range(1, int(length), 2):
                a = u + 0.4 + i
                if broken and (b == near or gap[0] <= (a - u - 0.25) * 2 <= gap[1]):
                    continue
                top = project(a, b, 40 - 14 * (1 - ((a - u) / length * 2 - 1) ** 2) * 0.95)
                foot = project(a, b, 18 - sag(a))
                hangers[b].append(line(shapes.polyline(top, foot), ROPE.dark, 1.4))
    back = [posts[far], ropes[far], hangers[far], boards, dangling]
    front = [posts[near], ropes[near], hangers[near]]
    return CELL.place(back if side != "near" else [], front if side != "far" else [])


def weathered_wood(i):
    return WOOD.shaded(0.15).at(0.2 + 0.15 * (i % 3))


# ---- The blackthorn thicket: thorny bushes in white flower, in clumps along a slope

THICKET = (((18, 10), (11, 6)), ((0, 0), (6, 5)), ((6, 3), (6, 5)), ((12, 6), (6, 5)), ((29, 15), (6, 5)),
           ((35, 16), (6, 5)), ((41, 17), (6, 5)))
THORN = Ramp("#6f9a5a", "#2f5a3a")
STEM = Ramp("#7a5a5e", "#3b2630")
SLOE = Ramp("#8a8fd6", "#2f2f6e")


def thorny_stem(base, tip, bend, chance):
    """An arching black stem with its thorns, from the ground at `base` out to `tip`."""
    control = ((base[0] + tip[0]) / 2 + bend, min(base[1], tip[1]) - 12)
    path = shapes.curve(base, control, tip)
    thorns = ""
    for share in (0.3, 0.5, 0.7, 0.88):
        a = (1 - share) ** 2
        b = 2 * share * (1 - share)
        c = share ** 2
        x, y = (a * base[0] + b * control[0] + c * tip[0], a * base[1] + b * control[1] + c * tip[1])
        side = chance.choice((-1, 1))
        thorns += f"M{x:.1f} {y:.1f}l{side * 4:.1f} {-3 - chance.random() * 2:.1f}"
    return [line(path, INK, 5), line(path, sideways(STEM), 2.6), line(thorns, STEM.dark, 1.4)]


def blackthorn(x, y, size, seed):
    """One bush: black thorny stems arching out of a dark, small-leaved mass in white blossom, a few sloes."""
    chance = random.Random(seed)
    stems = [thorny_stem((x + chance.uniform(-4, 4), y - 2), (x + dx * size, y - dy * size), bend * size, chance)
             for dx, dy, bend in ((-36, 30, -14), (35, 33, 12), (-12, 52, -10), (15, 50, 8))]
    puffs = sorted(((x + dx * size, y - dy * size, r * size) for dx, dy, r in
                    ((-12, 16, 13), (12, 18, 12), (0, 30, 14), (-18, 8, 9), (18, 9, 9), (2, 12, 12))),
                   key=lambda puff: puff[1])
    mass = foliage(puffs, ramp=THORN, seed=seed)
    blossoms = [flower((x + chance.uniform(-22, 22) * size, y - chance.uniform(8, 38) * size), chance.uniform(3, 4.2),
                       "#fffaf6") for _ in range(6)]
    sloes = [inked(shapes.circle(x + dx * size, y - dy * size, 2.6), rounded(SLOE), width=0.9)
             for dx, dy in ((-8, 8), (-4, 6), (16, 12))[:chance.randint(1, 3)]]
    return [stems, mass, blossoms, sloes, tuft((x - 18 * size, y + 2), 9), tuft((x + 20 * size, y + 1), 8)]


#: The parts table lays the thicket out as its body and clumps of two kinds, each kind the same wherever it lies.
THICKET_BODY = THICKET[0]
THICKET_CLUMPS = {"part1": THICKET[1], "part2": THICKET[2]}


def thicket(part, index):
    """The bushes over one rectangle of the parts table, stood on that rectangle's own front corner."""
    offset, size = part
    u, v, length, depth = rect(offset, size)
    clumps = []
    spots = points(u, v, length, depth, max(4, int(length * depth / 3)), 40 + index, 0.8)
    for number, (a, b) in enumerate(sorted(spots, key=sum)):
        x, y = project(a, b)
        chance = random.Random(index * 31 + number)
        clumps.append(blackthorn(x, y, chance.uniform(0.85, 1.15), index * 10 + number))
    return Footprint.on_own_corner(part, CELL.place(clumps))


# ---- The huge gift: a box as tall as a house, tied with rope, that nobody could carry off

GIFT_BODY = ((0, -1), (5, 5))
WRAP = Ramp("#ff9aa8", "#c94a62")


def huge_gift():
    """A gift box as big as a cottage, in dotted paper, tied with a golden ribbon under a bow of two loops and two
    tails, with a paper tag and a soft shadow."""
    u, v, length, depth = rect(*GIFT_BODY)
    box = iso.Block(u + 0.4, v + 0.4, length - 0.8, depth - 0.8, 70)
    lid = iso.Block(box.u - 0.15, box.v - 0.15, box.length + 0.3, box.depth + 0.3, 12, 70)

    def dots(cells, height):
        reach = cells * iso.CELL / 2
        return [fill(shapes.circle(x, -y, 3.4), WHITE, 0.45) for x in range(int(-reach) + 10, int(reach) - 6, 16)
                for y in range(12, height - 4, 16) if abs(x) > 10]

    def band(height):
        return [line(f"M0 0V-{height}", GOLD.dark, 12), line(f"M0 0V-{height}", GOLD.light, 7), line(f"M-2 0V-{height}", WHITE, 1.6, 0.6)]

    x, y = project(*lid.point(0.5, 0.5, 1))
    loops = [inked(f"M{x} {y}C{x - 10 * k} {y - 40} {x - 46 * k} {y - 36} {x - 34 * k} {y - 8}C{x - 28 * k} {y + 4} {x - 10 * k} {y + 2} {x} {y}Z",
                   rounded(GOLD), line(f"M{x - 8 * k} {y - 6}Q{x - 26 * k} {y - 28} {x - 32 * k} {y - 12}", WHITE, 2.4, 0.55), width=2)
             for k in (1, -1)]
    tails = [inked(f"M{x} {y}L{x - 18 * k} {y + 26}L{x - 10 * k} {y + 22}L{x - 6 * k} {y + 30}Z", rounded(GOLD.shaded(0.1)), width=1.6)
             for k in (1, -1)]
    tag = group(line("M-4-6Q0-12 6-14", INK, 1.2), inked("M-8 0L8-4L12 10L-4 14Z", rounded(Ramp("#fff4d6", "#f0d6a0")), width=1.3),
                fill(shapes.circle(-3, 3, 1.6), INK), at=project(*box.point(1, 0.7, 0.6)), rotate=-10)
    cross = [[line(shapes.polyline(a, b), GOLD.dark, 12), line(shapes.polyline(a, b), GOLD.light, 7)]
             for a, b in ((project(*lid.point(0.5, 0, 1)), project(*lid.point(0.5, 1, 1))),
                          (project(*lid.point(0, 0.5, 1)), project(*lid.point(1, 0.5, 1))))]
    return CELL.place(iso.box(box, WRAP, [dots(box.length, 70), band(70)], [dots(box.depth, 70), band(70)]),
                      iso.box(lid, WRAP.lit(0.15), band(12), band(12)), cross, tails, loops,
                      inked(shapes.ellipse(x, y - 2, 8, 6), rounded(GOLD), width=1.6), tag,
                      highlight(*project(*box.point(0.2, 1, 0.8)), 10, 4),
                      [tuft(project(u + a, v + b), 10) for a, b in ((length, 1), (1, depth))])
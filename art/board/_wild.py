"""The garbage of the farther areas: brambles, snow-covered bushes, firs and stones, birches, dead trees,
mossy stumps, glowing and layered stones, reeds, ferns and fallen logs.

As in garbage.py, each is drawn once for every damage step, standing on the middle of its footprint, and
each later step is more battered than the one before.
"""

import random

from kit import shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, sideways
from kit.palette import BARK, INK, LEAVES, NEEDLES, STONE, WHITE, Ramp
from kit.plants import foliage, leaf, leaf_shape, trunk, tuft
from kit.svg import group, within
from kit.trees import bough

SNOW = Ramp("#ffffff", "#cfe4f4")
BRAMBLE = Ramp("#8a5a6a", "#4a2a3a")
BLACKBERRY = Ramp("#6a4a9a", "#2a1a4a")
BIRCH = Ramp("#ffffff", "#d8d4c8")
BIRCH_LEAVES = Ramp("#d6ec7a", "#6fa83a")
DEAD_WOOD = Ramp("#b8a690", "#6e5e4e")
MOSS = Ramp("#b6dc5a", "#4f8a2a")
MUSHROOM = Ramp("#ff8a6b", "#c8302a")
GLOW = Ramp("#b8ffcf", "#2fb87a")
SANDSTONE = Ramp("#f4d9a0", "#c08a4a")
REED = Ramp("#c6dc7a", "#5f8a3a")
CATTAIL = Ramp("#b07a4a", "#5a3418")
FERN = Ramp("#a6e070", "#2f8a4a")
HEARTWOOD = Ramp("#ffe4b0", "#dcae6a")
SOIL = Ramp("#b98a55", "#7d5631")
HOLLOW = Ramp("#3a2a1a", "#1a100a")
STALK = Ramp("#fff6e8", "#e6d2b8")


def crumbs(seed, count, spread, ramp, size=3.2):
    chance = random.Random(seed)
    for _ in range(count):
        x, y = chance.uniform(-spread, spread), chance.uniform(-spread * 0.3, spread * 0.3)
        yield group(inked(shapes.rect(-size, -size * 0.4, 2 * size, size * 0.8, size * 0.3), ramp, width=0.9),
                    at=(x, y), rotate=chance.uniform(0, 180))


def scattered_stones(seed, count, spread, ramp=STONE):
    chance = random.Random(seed)
    for _ in range(count):
        x, y, r = chance.uniform(-spread, spread), chance.uniform(-3, 5), chance.uniform(3, 5)
        yield inked(shapes.ellipse(x, y, r, r * 0.7), rounded(ramp), width=1)


def snow_cap(x, y, width, height=None):
    """A soft heap of snow lying on something, its lower edge dripping."""
    h = height or width * 0.35
    shape = (f"M{x - width / 2} {y}Q{x - width * 0.45} {y - h} {x} {y - h}Q{x + width * 0.45} {y - h} {x + width / 2} {y}"
             f"Q{x + width * 0.3} {y + h * 0.5} {x + width * 0.12} {y + 1}Q{x} {y + h * 0.7} {x - width * 0.15} {y + 1}"
             f"Q{x - width * 0.32} {y + h * 0.4} {x - width / 2} {y}Z")
    return [inked(shape, linear(SNOW), ink="#7f9fb8", width=1), highlight(x - width * 0.2, y - h * 0.6, width * 0.12, h * 0.2)]


# ---- Bushes

def cane(points, width=3.2):
    path = shapes.polyline(*points)
    return [line(path, BRAMBLE.edge, width + 2.2), line(path, BRAMBLE.light, width)]


def thorns(points):
    return [fill(shapes.polygon((x - 2, y), (x + 3, y - 4), (x + 1, y + 1)), BRAMBLE.dark) for x, y in points]


def berries(x, y):
    return [inked(shapes.circle(x + dx, y + dy, 2.4), rounded(BLACKBERRY), ink=BLACKBERRY.edge, width=0.7)
            for dx, dy in ((0, 0), (-2.4, 2), (2.4, 2), (0, 3.6))]


def thorny_bush(step):
    arches = [[(-28, 2), (-26, -24), (-10, -40), (6, -32)], [(26, 2), (22, -26), (6, -44), (-8, -36)],
              [(-14, 2), (-4, -30), (14, -36), (26, -20)], [(10, 2), (0, -22), (-16, -28), (-28, -14)]]
    kept = {1: 4, 2: 3, 3: 1}[step]
    leaves = [leaf((x, y), 9, turn, LEAVES.shaded(0.1)) for x, y, turn in
              ((-20, -30, -40), (14, -40, 30), (22, -24, 60), (-6, -36, -10), (-26, -14, -70), (2, -26, 20))]
    parts = [foliage([(-14, -10, 14), (14, -10, 14), (0, -18, 15)], LEAVES.shaded(0.18), seed=21 + step)]
    parts += [cane(points) for points in arches[:kept]]
    parts += [thorns([(-20, -31), (-4, -38), (16, -36), (20, -16), (-22, -10), (8, -26)][:kept * 2])]
    parts += leaves[:kept + 2]
    if step == 1:
        parts += [berries(x, y) for x, y in ((-12, -22), (10, -30), (20, -12), (-22, -8), (0, -14))]
    else:
        parts += [crumbs(30 + step, 4 * step, 26, BRAMBLE)]
    return parts


SNOW_BUSH = [(-21, -13, 15), (22, -13, 15), (8, -28, 18), (-9, -27, 16), (10, -11, 15), (-8, -11, 15)]


def snow_bush(step):
    dark = LEAVES.toward(NEEDLES.dark, 0.45)
    if step == 1:
        return [foliage(SNOW_BUSH, dark, seed=33), snow_cap(-10, -38, 26), snow_cap(12, -40, 28), snow_cap(-22, -22, 16),
                snow_cap(24, -22, 16)]
    if step == 2:
        puffs = [(-15, -11, 13), (16, -11, 13), (2, -22, 15), (-3, -10, 13)]
        return [scattered_stones(41, 5, 26, SNOW), foliage(puffs, dark.shaded(0.08), seed=34), snow_cap(2, -34, 24),
                snow_cap(-14, -18, 12)]
    return [scattered_stones(42, 8, 26, SNOW), foliage([(-8, -5, 7), (8, -6, 8)], dark.shaded(0.15), seed=35),
            snow_cap(6, -12, 12)]


# ---- Trees

def notch(height, depth, half=9.5):
    edge, tip = -half, -half + depth * 1.4
    upper = shapes.polygon((edge, -height - depth), (tip, -height), (edge, -height))
    lower = shapes.polygon((edge, -height), (tip, -height), (edge, -height + depth * 0.8))
    return [fill(upper, BARK.edge), fill(lower, HEARTWOOD.light),
            line(shapes.polyline((edge, -height - depth), (tip, -height), (edge, -height + depth * 0.8)), INK, 1.2)]


def birch_trunk(height):
    marks = [fill(shapes.rect(x, -y, w, 2.2, 1), INK, opacity=0.75)
             for x, y, w in ((-7, 14, 6), (1, 26, 5), (-6, 40, 4), (2, 52, 6), (-4, 64, 5), (-7, 76, 4))
             if y < height]
    return [trunk(15, height, BIRCH), marks]


BIRCH_CROWN = [(-2, -140, 22), (-22, -122, 20), (20, -124, 21), (-28, -98, 19), (28, -98, 19), (0, -112, 24),
               (14, -84, 18), (-14, -84, 18)]


def birch(step):
    if step == 1:
        return [birch_trunk(90), foliage(BIRCH_CROWN, BIRCH_LEAVES, seed=51), leaf((26, -140), 12, 40, BIRCH_LEAVES),
                tuft((-16, 4)), tuft((18, 4), 9)]
    if step == 2:
        return [crumbs(52, 6, 24, BIRCH), birch_trunk(90), notch(22, 6, 7.5),
                foliage(BIRCH_CROWN[1:], BIRCH_LEAVES.shaded(0.06), seed=52), tuft((18, 4), 9)]
    crown = [(-4, -118, 18), (-22, -102, 16), (18, -104, 17), (0, -94, 18)]
    return [crumbs(53, 10, 28, BIRCH), group(birch_trunk(90), notch(22, 10, 7.5),
                                             foliage(crown, BIRCH_LEAVES.shaded(0.12), seed=53), rotate=8)]


def snow_fir(step):
    shapes_of = [(-88, 100, 62, 5), (-114, 82, 56, 5), (-138, 62, 50, 4), (-160, 42, 42, 3)]
    kept = {1: 4, 2: 3, 3: 2}[step]
    dark = NEEDLES.shaded(0.12)
    layers = []
    for top, width, height, fringes in shapes_of[:kept]:
        outline, ribs = bough(top, width, height, fringes)
        layers.append(inked(outline, linear(dark, start=(0.2, 0.35), end=(0.8, 1)),
                            line(ribs, dark.edge, 1.3, opacity=0.55), ink=dark.edge))
        layers += [snow_cap(-width * 0.2, top + height * 0.7, width * 0.34), snow_cap(width * 0.24, top + height * 0.8,
                                                                                       width * 0.3)]
    top = shapes_of[kept - 1][0]
    layers.append(snow_cap(0, top + 8, 14, 7))
    stem = [trunk(14, 34, BARK.shaded(0.1)), notch(14, 4 + 3 * step, 7) if step > 1 else None]
    debris = [scattered_stones(60 + step, 4 * step, 28, SNOW)] if step > 1 else [snow_cap(16, 3, 16)]
    return [debris, group(stem, layers, rotate=(step - 1) * 4)]


def branch(start, turn, length, width):
    end = shapes.polar(length, turn, start)
    middle = shapes.polar(length * 0.55, turn - 12, start)
    path = shapes.curve(start, middle, end)
    return [line(path, DEAD_WOOD.edge, width + 2.4), line(path, DEAD_WOOD.light, width)], end


def dead_tree(step):
    limbs = [((0, -60), -40, 40, 6), ((0, -70), 35, 44, 5.5), ((0, -84), -5, 34, 5), ((-3, -40), -70, 26, 4)]
    kept = {1: 4, 2: 3, 3: 1}[step]
    parts = [trunk(20, 86 if step < 3 else 56, DEAD_WOOD)]
    for start, turn, length, width in limbs[:kept]:
        drawn, end = branch(start, turn, length, width)
        twig, _ = branch(end, turn + 30, length * 0.4, width * 0.5)
        parts += [drawn, twig]
    if step == 1:
        parts += [group(inked(shapes.ellipse(0, 0, 4, 6), rounded(HOLLOW),
                              width=1), at=(2, -46)), tuft((-20, 4)), tuft((22, 3), 9)]
    else:
        parts += [notch(20, 4 + 3 * step, 10), crumbs(70 + step, 5 * step, 30, DEAD_WOOD)]
    return group(parts, rotate=(step - 1) * 3)


# ---- Stumps

def stump_body(height, ramp=BARK):
    side = f"M-17 0V{-height}H17V0Q0 6-17 0Z"
    top = shapes.ellipse(0, -height, 17, 7)
    grain = "".join(shapes.curve((x, -2), (x + 1.5, -height * 0.5), (x, -height + 4)) for x in (-9, 2, 10))
    return [inked(side, sideways(ramp), line(grain, ramp.edge, 1.1, opacity=0.5)),
            inked(top, rounded(HEARTWOOD.toward(SOIL.dark, 0.25)), width=1.6)]


def moss_patch(x, y, width):
    return fill(shapes.scalloped((x - width, y), (x - width * 0.5, y - width * 0.5), (x + width * 0.5, y - width * 0.5),
                                 (x + width, y), bulge=0.5), rounded(MOSS), opacity=0.95)


def mushroom(x, y, size):
    return [inked(shapes.rect(x - size * 0.25, y - size, size * 0.5, size, size * 0.2), rounded(STALK),
                  width=0.8),
            inked(f"M{x - size * 0.8} {y - size}Q{x} {y - size * 2} {x + size * 0.8} {y - size}Z", rounded(MUSHROOM),
                  width=0.9),
            fill(shapes.circle(x - size * 0.2, y - size * 1.35, size * 0.15), WHITE)]


def mossy_stump(step):
    if step == 1:
        return [stump_body(24), moss_patch(-6, -24, 12), moss_patch(10, -8, 8), mushroom(14, 2, 7), mushroom(20, 3, 5),
                mushroom(-16, 3, 6), tuft((-20, 5), 8)]
    if step == 2:
        return [stump_body(18), moss_patch(-4, -18, 10), mushroom(16, 3, 6),
                line(shapes.polyline((-3, -18), (2, -10), (-2, -3)), INK, 2), crumbs(81, 5, 20, BARK)]
    return [inked(shapes.ellipse(0, 2, 24, 10), linear(SOIL), width=1.2), crumbs(82, 9, 22, HEARTWOOD),
            inked(shapes.rect(-8, -7, 16, 8, 3), sideways(BARK), width=1.2), moss_patch(10, 2, 6)]


# ---- Stones

def rock(points, ramp, cracks="", ink=INK):
    outline = shapes.blob(*points)
    top = min(y for _, y in points)
    left = min(x for x, _ in points)
    return inked(outline, rounded(ramp), line(cracks, ink, 1.6, opacity=0.8) if cracks else None,
                 highlight(left * 0.4, top * 0.75, 5, 2.5), ink=ink)


SHAPE = [(-22, 0), (-24, -14), (-10, -28), (10, -30), (24, -16), (22, 0)]
SMALL = [(-14, 0), (-15, -10), (-4, -16), (6, -14), (12, -6), (10, 0)]
DARK_STONE = Ramp("#8a9a9a", "#4a5a5e")


def crystal(x, y, height, turn):
    shape = shapes.polygon((-3, 0), (-3.5, -height * 0.7), (0, -height), (3.5, -height * 0.7), (3, 0))
    return group(inked(shape, linear(GLOW), fill(shapes.polygon((0, 0), (0, -height), (3.5, -height * 0.7), (3, 0)),
                                                 GLOW.dark, opacity=0.4), ink="#1f6a4a", width=1),
                 at=(x, y), rotate=turn)


def green_stone(step):
    halo = glow(0, -16, 30, 20, GLOW.light, 0.35)
    if step == 1:
        return [halo, rock(SHAPE, DARK_STONE), crystal(-8, -20, 16, -18), crystal(4, -24, 20, 6), crystal(14, -14, 12, 28),
                crystal(-16, -6, 9, -40)]
    if step == 2:
        cracks = shapes.polyline((2, -29), (-2, -18), (5, -10), (1, -1))
        return [halo, rock(SHAPE, DARK_STONE.shaded(0.05), cracks), crystal(4, -24, 18, 8), crystal(14, -14, 10, 30),
                scattered_stones(91, 4, 24, GLOW)]
    return [scattered_stones(92, 7, 20, GLOW), rock(SMALL, DARK_STONE), crystal(0, -12, 10, 10)]


def slab(x, y, width, height, ramp, turn=0):
    """A flat block of layered rock, its lit top showing above its banded side."""
    side = shapes.rect(x - width / 2, y - height, width, height, 3)
    top = shapes.ellipse(x, y - height, width / 2, height * 0.32)
    bands = "".join(shapes.curve((x - width / 2 + 2, y - height * share), (x, y - height * share + 2),
                                 (x + width / 2 - 2, y - height * share)) for share in (0.35, 0.7))
    return group(inked(side, linear(ramp.shaded(0.08)), line(bands, ramp.edge, 1.2, opacity=0.5)),
                 inked(top, rounded(ramp.lit(0.15)), width=1.4), highlight(x - width * 0.2, y - height * 1.05, width * 0.12,
                                                                            height * 0.08), rotate=turn)


def sandstone(step):
    if step == 1:
        return [slab(0, 0, 50, 14, SANDSTONE), slab(-3, -14, 38, 12, SANDSTONE.toward(WHITE, 0.08), -4),
                slab(2, -26, 24, 10, SANDSTONE.toward(WHITE, 0.15), 5), tuft((-26, 4), 8)]
    if step == 2:
        return [slab(0, 0, 50, 14, SANDSTONE.shaded(0.04)), slab(-6, -14, 34, 11, SANDSTONE, -8),
                crumbs(93, 6, 26, SANDSTONE)]
    return [crumbs(94, 10, 26, SANDSTONE), slab(0, 0, 34, 10, SANDSTONE)]


def snow_stone(step):
    if step == 1:
        return [rock(SHAPE, STONE.lit(0.1)), snow_cap(-2, -26, 36, 10), snow_cap(18, 2, 14)]
    if step == 2:
        cracks = shapes.polyline((2, -29), (-2, -18), (5, -10), (1, -1))
        return [rock(SHAPE, STONE.shaded(0.04), cracks), snow_cap(-8, -24, 22, 8), scattered_stones(95, 5, 24, SNOW)]
    return [scattered_stones(96, 7, 20, SNOW), rock(SMALL, STONE), snow_cap(-2, -14, 16, 6)]


# ---- Grass

def reed(x, height, turn, head):
    stem = line(shapes.curve((x, 0), (x + turn * 0.2, -height * 0.5), (x + turn * 0.5, -height)), REED.dark, 1.6)
    parts = [stem, group(inked(leaf_shape(height * 0.7, 2.6), linear(REED), ink=REED.edge, width=0.8), at=(x, 0),
                         rotate=turn * 2)]
    if head:
        parts.append(inked(shapes.rect(x + turn * 0.5 - 2.6, -height - 2, 5.2, 12, 2.6), sideways(CATTAIL),
                           ink=CATTAIL.edge, width=0.9))
    return parts


def reeds(step):
    chance = random.Random(101 + step)
    if step == 1:
        # A wet hollow thick with reeds: tall dark blades at the back, paler ones in front, and cattails on
        # their own stalks among them.
        hollow = [fill(shapes.ellipse(0, 1, 22, 7), Ramp("#9fe3f2", "#4fb1d8"), 0.75),
                  line(f"M-12 0Q-6-2 0 0", WHITE, 1.2, 0.8)]
        back = [group(inked(leaf_shape(chance.uniform(30, 40), 2.8), linear(REED.shaded(0.12)), ink=REED.edge, width=0.8),
                      at=(chance.uniform(-16, 16), -1), rotate=chance.uniform(-22, 22)) for _ in range(8)]
        cattails = []
        for x, height, turn in ((-10, 42, -6), (4, 48, 4), (13, 38, 10), (-3, 36, -2)):
            stalk = shapes.curve((x, 0), (x + turn * 0.2, -height * 0.5), (x + turn * 0.5, -height))
            tip = (x + turn * 0.5, -height)
            cattails.append([line(stalk, REED.edge, 2.6), line(stalk, REED.dark, 1.4),
                             inked(shapes.rect(tip[0] - 3, tip[1] - 1, 6, 13, 3), sideways(CATTAIL), ink=CATTAIL.edge,
                                   width=0.9),
                             line(f"M{tip[0]} {tip[1] - 1}v-5", CATTAIL.edge, 1)])
        front = [reed(chance.uniform(-20, 20), chance.uniform(16, 26), chance.uniform(-18, 18), False) for _ in range(7)]
        return [hollow, back, cattails, front, tuft((-18, 3), 9), tuft((19, 4), 8)]
    return [inked(shapes.ellipse(0, 2, 18, 7), linear(SOIL), width=1.1),
            [reed(chance.uniform(-14, 14), chance.uniform(8, 12), chance.uniform(-20, 20), False) for _ in range(5)]]


def frond(length, turn):
    leaflets = [group(fill(leaf_shape(length * 0.28 * (1 - i / 9), 2.2), FERN.light), at=(0, -length * i / 8),
                      rotate=side * 70) for i in range(1, 8) for side in (-1, 1)]
    rib = line(shapes.curve((0, 0), (length * 0.1, -length * 0.6), (length * 0.3, -length)), FERN.dark, 1.4)
    return group(inked(f"M0 0Q{-length * 0.35} {-length * 0.5} {length * 0.3} {-length}Q{length * 0.35} {-length * 0.5} 0 0Z",
                       linear(FERN), ink=FERN.edge, width=0.9), leaflets, rib, rotate=turn)


def fern(step):
    if step == 1:
        return [frond(30, turn) for turn in (-62, 58, -30, 28, 0)] + [tuft((18, 4), 8)]
    return [inked(shapes.ellipse(0, 2, 18, 7), linear(SOIL), width=1.1), frond(12, -40), frond(10, 35)]


# ---- Brushwood

def log(length, radius, ramp=BARK):
    body = f"M{-length / 2} {-radius * 2}H{length / 2}V0H{-length / 2}Z"
    end = shapes.ellipse(length / 2, -radius, radius * 0.6, radius)
    return [inked(body, linear(ramp), line(shapes.curve((-length / 2 + 6, -radius * 1.4), (0, -radius * 1.2),
                                                        (length / 2 - 8, -radius * 1.5)), ramp.edge, 1.1, opacity=0.5)),
            inked(end, rounded(HEARTWOOD), line(shapes.ellipse(length / 2, -radius, radius * 0.3, radius * 0.5), BARK.dark,
                                                0.9, opacity=0.6), width=1.4)]


def fallen_log(step):
    if step == 1:
        return [group(log(48, 10), moss_patch(-8, -20, 10), moss_patch(12, -20, 6), rotate=-12),
                group(line(shapes.polyline((0, 0), (-4, -12)), BARK.edge, 5), line(shapes.polyline((0, 0), (-4, -12)),
                                                                                   BARK.light, 3), at=(-6, -14)),
                mushroom(-20, 6, 5), tuft((22, 6), 8)]
    return [crumbs(111, 7, 22, BARK), group(log(26, 8), rotate=-8)]


#: kind: (footprint, drawing, steps, shadow radius, height of hints above the footprint's middle)
KINDS = {
    "ga_thorny_bush": ((2, 2), thorny_bush, 3, 34, 70),
    "ga_snow_bush": ((2, 2), snow_bush, 3, 34, 70),
    "ga_birch": ((2, 2), birch, 3, 44, 180),
    "ga_snow_fir": ((2, 2), snow_fir, 3, 44, 180),
    "ga_dead_tree": ((2, 2), dead_tree, 3, 40, 150),
    "ga_mossy_stump": ((1, 1), mossy_stump, 3, 24, 50),
    "ga_green_stone": ((1, 1), green_stone, 3, 26, 55),
    "ga_sandstone": ((1, 1), sandstone, 3, 28, 50),
    "ga_snow_stone": ((1, 1), snow_stone, 3, 26, 50),
    "ga_reeds": ((1, 1), reeds, 2, 18, 55),
    "ga_fern": ((1, 1), fern, 2, 18, 45),
    "ga_fallen_log": ((1, 1), fallen_log, 2, 26, 40),
}

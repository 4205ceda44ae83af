"""Drawings of the garden: seedbeds and their crops, the apple tree and the tulip bed.

Each drawing stands on the front corner of its kind's footprint, where the clips place it.
"""

import random

from kit import iso, shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, sideways
from kit.palette import BARK, GOLD, LEAVES, SHADOW, STONE, WHITE, WOOD, Ramp
from kit.plants import flower, foliage, leaf, leaf_shape, trunk, tuft
from kit.svg import group

BED = (3, 3)
TREE = (2, 2)
SOIL = Ramp("#a87450", "#6e4529")
TILLED = Ramp("#8a5a38", "#5a3620")
WEED = Ramp("#c2dc5e", "#5d8c2c")
SPROUT = Ramp("#c6ef7a", "#4f9a3a")
ORANGE = Ramp("#ffb648", "#ee6f1c")
TOMATO = Ramp("#ff7a5c", "#d6382c")
BERRY = Ramp("#ff7d80", "#d62246")
UNRIPE = Ramp("#d8ef86", "#8cbd45")
APPLE = Ramp("#ff8f6b", "#c8232c")
BLOSSOM = "#ffe3ee"
TULIPS = (Ramp("#ff9ac1", "#d83a7c"), Ramp("#ffe66b", "#f2a31b"), Ramp("#ff8a6b", "#d6382c"),
          Ramp("#e6b8ff", "#9a5cd6"), Ramp("#ffffff", "#f0d6e4"))
SOIL_TOP = 6


def at(size, u, v, z=0):
    """Where a point of the footprint lies from its front corner."""
    x, y = iso.project(u, v, z)
    fx, fy = iso.project(*size)
    return x - fx, y - fy


def in_order(points):
    """Back to front, so that nearer plants cover those behind them."""
    return sorted(points, key=lambda point: (point[0] + point[1], point[0]))


def placed(size, points, draw):
    return [group(draw(index, u, v), at=at(size, u, v, SOIL_TOP)) for index, (u, v) in enumerate(in_order(points))]


GRID = [(u, v) for u in (0.5, 1.5, 2.5) for v in (0.5, 1.5, 2.5)]
PAIRS = [(0.85, 0.85), (0.85, 2.15), (2.15, 0.85), (2.15, 2.15), (1.5, 1.5)]


# ---- The seedbed

def seedbed_soil():
    frame = iso.Block(0.08, 0.08, 2.84, 2.84, 9)
    inner = iso.Block(0.32, 0.32, 2.36, 2.36, SOIL_TOP)
    # Drawn from the footprint's hindmost corner, as the blocks are, and moved onto the front corner at the end.
    furrows = "".join(shapes.polyline(iso.project(0.4, v, SOIL_TOP), iso.project(2.6, v, SOIL_TOP))
                      for v in (0.5, 1.5, 2.5))
    ridges = "".join(shapes.polyline(iso.project(0.4, v, SOIL_TOP), iso.project(2.6, v, SOIL_TOP))
                     for v in (1.0, 2.0))
    crumbs = random.Random(7)
    clods = [fill(shapes.ellipse(*iso.project(crumbs.uniform(0.5, 2.5), crumbs.uniform(0.5, 2.5), SOIL_TOP),
                                 crumbs.uniform(1.2, 2.2), crumbs.uniform(0.7, 1.2)), TILLED.dark, opacity=0.5)
             for _ in range(16)]
    top = iso.face(*(inner.point(*corner) for corner in ((0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1))))
    body = [iso.ground_shadow(frame), iso.box(frame, WOOD, left=iso.courses(frame, 4, WOOD.edge),
                                              right=iso.courses(frame, 4, WOOD.edge)),
            inked(top, SOIL, line(furrows, TILLED.dark, 6, opacity=0.5),
                  line(ridges, SOIL.lit(0.3).light, 3, opacity=0.45), clods, width=1.2)]
    return group(body, at=at(BED, 0, 0))


def weed(index, u, v, chance):
    height = chance.uniform(9, 14)
    parts = [tuft((0, 0), height, WEED)]
    if index % 3 == 0:
        parts.append(group(leaf((0, 0), height * 0.9, -50, WEED), leaf((0, 0), height * 0.8, 55, WEED)))
    if index % 4 == 1:
        parts.append(group(inked(shapes.polyline((0, 0), (1, -height - 4)), WEED.dark, width=0.6),
                           flower((1, -height - 5), 3.2, GOLD.light, petals=8)))
    return parts


#: The frames of overgrown soil: how many weeds, and the seed that scatters them.
WEED_FRAMES = {1: (5, 11), 2: (5, 12), 3: (12, 13), 4: (13, 14)}


def weeds(count, seed):
    chance = random.Random(seed)
    spots = [(chance.uniform(0.45, 2.55), chance.uniform(0.45, 2.55)) for _ in range(count)]
    return placed(BED, spots, lambda index, u, v: weed(index, u, v, chance))


WEED_FRAMES = {1: (5, 11), 2: (5, 12), 3: (12, 13), 4: (13, 14)}


# ---- Crops: each drawn standing on the origin, in the soil

def seedling(length, width, ramp=SPROUT, leaves=2, spread=50):
    turns = [-spread + 2 * spread * i / (leaves - 1) for i in range(leaves)] if leaves > 1 else [0]
    return [group(inked(leaf_shape(length, width), linear(ramp), ink=ramp.edge, width=0.9), rotate=turn)
            for turn in turns]


# ---- A crop's first leaves, each of its own shape, so that a bed just sown already says what grows in it

def stem(height, ramp=LEAVES, width=1.2, lean=0):
    return line(shapes.curve((0, 1), (lean * 0.3, -height * 0.5), (lean, -height)), ramp.dark, width)


def toothed_leaf(length, width, teeth=3):
    """A leaf from the origin straight up, its edges cut into `teeth` points a side."""
    left, right = [], []
    for i in range(1, teeth + 1):
        y = -length * (i - 0.5) / (teeth + 0.6)
        swell = width * (1 - (i / (teeth + 1)) ** 2) + 0.4
        left += [(-swell, y), (-swell * 0.55, y - length / (teeth + 0.6) * 0.5)]
        right += [(swell, y), (swell * 0.55, y - length / (teeth + 0.6) * 0.5)]
    return shapes.polygon((0, 0), *left, (0, -length), *reversed(right))


def pinnate(length, leaflet, ramp, teeth=2, pairs=1):
    """A stalk from the origin straight up with pairs of toothed leaflets and one at its tip."""
    parts = [line(shapes.polyline((0, 0), (0, -length)), ramp.dark, 0.9)]
    for pair in range(pairs):
        y = -length * (0.45 + 0.3 * pair / max(1, pairs))
        for side in (-1, 1):
            parts.append(group(inked(toothed_leaf(leaflet, leaflet * 0.4, teeth), linear(ramp), ink=ramp.edge, width=0.7),
                               at=(0, y), rotate=side * 62))
    parts.append(group(inked(toothed_leaf(leaflet * 1.1, leaflet * 0.42, teeth), linear(ramp), ink=ramp.edge, width=0.7),
                       at=(0, -length)))
    return parts


def lobed_leaf(radius, lobes, depth, ramp, turn=0):
    """A round leaf seen from above, cut `depth` of the way in between its `lobes`."""
    points = []
    for i in range(lobes * 2):
        points.append(shapes.polar(radius * (1 if i % 2 == 0 else 1 - depth), turn + i * 180 / lobes))
    veins = "".join(shapes.polyline((0, 0), shapes.polar(radius * 0.8, turn + i * 360 / lobes)) for i in range(lobes))
    return inked(shapes.scalloped(*points, bulge=0.35), rounded(ramp), line(veins, ramp.edge, 0.6, opacity=0.5),
                 ink=ramp.edge, width=0.8)


def tendril(x, y, size=1.0, ramp=LEAVES):
    return line(f"M{x} {y}q{3 * size} {-1 * size} {3 * size} {-4 * size}q0-2 {-2 * size}-2q-1 0-1 {1.2 * size}",
                ramp.dark, 0.7)


def frond(length, turn, ramp=LEAVES):
    """A feathery leaf: a thin stalk with fine leaflets along it."""
    leaflets = "".join(shapes.polyline((0, -length * t), (side * 2.4 * (1.1 - t), -length * t - 2))
                       for t in (0.35, 0.55, 0.75, 0.92) for side in (-1, 1))
    return group(line(leaflets, ramp.edge, 2.2), line(leaflets, ramp.at(0.35), 1.3),
                 line(shapes.polyline((0, 0), (0, -length)), ramp.dark, 1), rotate=turn)


def carrot(step):
    if step == 1:
        return [frond(8, -26), frond(9, 22), frond(7, 0)]
    length = 13 if step == 2 else 19
    fronds = [group(inked(leaf_shape(length * (1 - abs(turn) / 120), 2.6), linear(LEAVES), ink=LEAVES.edge, width=0.9),
                    rotate=turn) for turn in (-44, 44, -22, 22, 0)]
    if step == 2:
        return fronds
    shoulder = inked(shapes.ellipse(0, 1, 6, 4), rounded(ORANGE), ink=ORANGE.edge, width=1)
    return [shoulder, group(fronds, at=(0, -2)), highlight(-2.5, 0, 2, 1.1, opacity=0.5)]


def bush_puffs(radius):
    return [(-radius * 0.55, -radius * 0.9, radius * 0.7), (radius * 0.55, -radius * 0.9, radius * 0.7),
            (0, -radius * 1.45, radius * 0.75), (0, -radius * 0.75, radius * 0.7)]


def stake(height):
    return inked(shapes.rect(-1.2, -height, 2.4, height + 2, 1), sideways(WOOD), width=0.9)


TOMATO_LEAF = Ramp("#a6d86a", "#3f8139")


def tomato(step):
    if step == 1:
        # Two small leaves cut into toothed leaflets, on a downy stem.
        return [stem(5, TOMATO_LEAF), group(pinnate(6, 3.6, TOMATO_LEAF), at=(0, -4), rotate=-48),
                group(pinnate(6.5, 3.6, TOMATO_LEAF), at=(0, -5), rotate=44)]
    radius = 9 if step == 2 else 12
    parts = [stake(radius * 2.6), foliage(bush_puffs(radius), LEAVES, seed=step)]
    if step == 2:
        parts += [flower(point, 2.6, GOLD.light) for point in ((-5, -12), (6, -16), (1, -8))]
    else:
        for x, y in ((-6, -9), (6, -12), (-1, -16), (3, -5)):
            parts.append([inked(shapes.circle(x, y, 4.2), rounded(TOMATO), ink=TOMATO.edge, width=1),
                          highlight(x - 1.5, y - 1.5, 1.4, 0.9, opacity=0.7)])
    return parts


def trefoil(turn, length):
    lobes = [group(inked(leaf_shape(length, length * 0.55), linear(LEAVES), ink=LEAVES.edge, width=0.8),
                   rotate=lobe) for lobe in (-30, 30, 0)]
    return group(line(shapes.polyline((0, 0), (0, -length * 0.6)), LEAVES.dark, 1), group(lobes, at=(0, -length * 0.6)),
                 rotate=turn)


def strawberry(step):
    if step == 1:
        return [trefoil(-25, 5), trefoil(25, 5)]
    leaves = [trefoil(turn, 7 if step == 2 else 8.5) for turn in (-70, 70, -35, 35, 0)]
    if step == 2:
        return [leaves, [flower(point, 3, WHITE) for point in ((-7, -4), (6, -6))]]
    berries = []
    for x, y in ((-8, -1), (8, -2), (0, 2)):
        body = f"M{x} {y - 3}C{x + 5} {y - 5} {x + 5} {y + 2} {x} {y + 5}C{x - 5} {y + 2} {x - 5} {y - 5} {x} {y - 3}Z"
        berries.append([inked(body, rounded(BERRY), ink=BERRY.edge, width=0.9),
                        fill(leaf_shape(3, 2.4), LEAVES.dark), highlight(x - 1.6, y - 1, 1.2, 0.8, opacity=0.7)])
    return [leaves, berries]


def round_leaf(at_point, radius, turn):
    shape = shapes.scalloped(*(shapes.polar(radius, i * 72 + turn) for i in range(5)), bulge=0.45)
    return group(inked(shape, rounded(LEAVES), line(shapes.polyline((0, 0), shapes.polar(radius * 0.8, turn)),
                                                     LEAVES.edge, 0.8, opacity=0.5), ink=LEAVES.edge, width=0.9),
                 at=at_point)


PUMPKIN_LEAF = Ramp("#b4e070", "#4f9a3a")


def pumpkin(step):
    if step == 1:
        # Its first true leaf, broad and lobed, over two round seed leaves, and a curl of tendril.
        return [seedling(5, 3.4, leaves=2, spread=80), stem(4), group(lobed_leaf(6, 5, 0.25, PUMPKIN_LEAF, -90), at=(0, -6)),
                tendril(4, -3)]
    if step == 2:
        return [line(shapes.curve((-12, 1), (0, 4), (12, 0)), LEAVES.dark, 1.6), round_leaf((-7, -5), 7, 10),
                round_leaf((7, -6), 7.5, -20), round_leaf((0, -9), 8, 0), flower((3, -3), 4, GOLD, petals=5)]
    lobes = [(-7, -6, 7, 6.5), (7, -6, 7, 6.5), (-3, -6.5, 7.5, 7), (3, -6.5, 7.5, 7), (0, -7, 7.5, 7.2)]
    outline = "".join(shapes.ellipse(x, y, rx, ry) for x, y, rx, ry in lobes)
    ribs = [fill(shapes.ellipse(x, y, rx, ry), rounded(ORANGE.toward(ORANGE.edge, 0.08 * i)))
            for i, (x, y, rx, ry) in enumerate(lobes)]
    return [round_leaf((-13, -4), 7, 20),
            inked(outline, ORANGE, ribs, highlight(-6, -10, 3, 1.5), ink=ORANGE.edge, width=1.1),
            inked("M-1-13Q0-17-2-19L1-20Q3-16 2-13Z", LEAVES.dark, width=0.8), round_leaf((12, -2), 6, -30)]


CORN_COB = Ramp("#fff09a", "#f0b429")
HUSK = Ramp("#d9ef8f", "#7fae3e")


def corn_leaf(length, turn, ramp=LEAVES):
    return group(inked(leaf_shape(length, 2.4), linear(ramp), ink=ramp.edge, width=0.8), rotate=turn)


def corn(step):
    if step == 1:
        # Broad straps with a pale rib that arch over, rather than the onion's thin upright tubes.
        ramp = Ramp("#c8ea6a", "#5f9a32")
        return [group(corn_leaf(11, -30, ramp), line("M0 0Q-1-5 0-10", ramp.light, 0.6)),
                group(corn_leaf(9, 34, ramp), at=(0, -1)), corn_leaf(7, -4, ramp)]
    height = 18 if step == 2 else 26
    stalk = line(shapes.polyline((0, 2), (0, -height)), LEAVES.dark, 2.6)
    leaves = [group(corn_leaf(height * 0.55, turn), at=(0, -height * share))
              for share, turn in ((0.15, -58), (0.3, 62), (0.5, -48), (0.65, 50))]
    if step == 2:
        return [stalk, leaves]
    cob = [inked(shapes.ellipse(4, -13, 2.8, 5.5), rounded(CORN_COB), ink=CORN_COB.edge, width=0.8),
           fill(leaf_shape(7, 3), HUSK.dark, opacity=0.8), highlight(3, -15, 1, 1.6, opacity=0.7)]
    tassel = [line(shapes.polyline((0, -height), (turn, -height - 5)), GOLD.dark, 1) for turn in (-3, 0, 3)]
    return [stalk, leaves, group(cob, rotate=14), tassel]


#: Each crop with where in the bed its plants stand.
CROPS = {"carrot": (carrot, GRID), "tomato": (tomato, GRID), "corn": (corn, GRID), "strawberry": (strawberry, GRID),
         "pumpkin": (pumpkin, PAIRS)}


# ---- The apple tree

def apple(x, y, ramp, radius=4.2):
    return [inked(shapes.circle(x, y, radius), rounded(ramp), ink=ramp.edge, width=1),
            line(shapes.curve((x, y - radius + 1), (x + 1, y - radius - 2), (x + 2, y - radius - 3)), BARK.dark, 1.2),
            highlight(x - radius * 0.35, y - radius * 0.35, radius * 0.35, radius * 0.22, opacity=0.7)]


CROWN = [(-2, -118, 27), (-30, -102, 25), (28, -104, 26), (-38, -78, 22), (38, -80, 22), (-2, -92, 28),
         (18, -68, 22), (-18, -68, 23)]
FRUIT_SPOTS = [(-24, -96), (10, -110), (26, -88), (-36, -72), (0, -80), (34, -66), (-14, -62), (16, -64),
               (-6, -104), (-26, -80)]


def tree_leaf(kind, length, ramp, vein=None):
    """A fruit tree's own leaf, from the origin straight up: the apple's broad oval, the pear's glossy leaf that
    narrows to a sharp tip, the cherry's long toothed one and the plum's slim leaf with a red rib."""
    if kind == "pear":
        width = length * 0.42
        shape = (f"M0 0C{-width:g} {-length * 0.15:g} {-width:g} {-length * 0.55:g} 0 {-length:g}"
                 f"C{width:g} {-length * 0.55:g} {width:g} {-length * 0.15:g} 0 0Z")
        details = [fill(shapes.ellipse(-width * 0.35, -length * 0.45, width * 0.18, length * 0.2), WHITE, 0.55)]
    elif kind == "cherry":
        shape = toothed_leaf(length * 1.25, length * 0.24, 4)
        details = []
    elif kind == "plum":
        shape = leaf_shape(length * 1.1, length * 0.3)
        vein = vein or "#a8405a"
        details = []
    else:
        shape = leaf_shape(length, length * 0.62)
        details = []
    rib = line(shapes.polyline((0, -length * 0.1), (0, -length * 0.8)), vein or ramp.edge, 0.9, opacity=0.7)
    return inked(shape, linear(ramp), rib, details, ink=ramp.edge, width=1.1)


def sprigs(kind, crown, ramp, count=8):
    """Leaves of the tree's own kind that stand out at the rim of its crown, a pair or three to a twig."""
    parts = []
    for i, (x, y, radius) in enumerate(crown[:count]):
        side = -1 if x < 0 or (x == 0 and i % 2) else 1
        # Large and bright enough to tell the kind's leaf even with the valley seen whole.
        base = (x + side * radius * 0.72, y + radius * 0.35)
        twig = [group(tree_leaf(kind, 13, ramp.lit(0.12)), at=(side * 3, -1.5), rotate=side * turn) for turn in (40, 80, 118)]
        parts.append(group(line(shapes.polyline((-side * 2, 1), (side * 4, -2)), BARK.dark, 1.8), twig, at=base))
    return parts


def apple_tree(state):
    middle = at(TREE, 1, 1)
    ramp = LEAVES if state else LEAVES.toward("#b8c05a", 0.25)
    parts = [trunk(15, 62), foliage(CROWN, ramp, seed=11), sprigs("apple", CROWN, ramp.lit(0.1))]
    if state == 1:
        parts += [flower(point, 4.2, BLOSSOM) for point in FRUIT_SPOTS[::2]]
        parts += [apple(x + 3, y + 5, UNRIPE, 2.8) for x, y in FRUIT_SPOTS[1::2]]
    elif state == 2:
        parts += [apple(x, y, APPLE) for x, y in FRUIT_SPOTS]
    else:
        parts += [group(tree_leaf("apple", 9, LEAVES.toward("#d9b24a", 0.4)), at=(x, y + 6), rotate=30 * (i - 2))
                  for i, (x, y) in enumerate(FRUIT_SPOTS[:5])]
    return group(parts, at=middle)


def tree_ground():
    middle = at(TREE, 1, 1)
    ring = shapes.ellipse(0, 0, 34, 17)
    return group(inked(ring, rounded(TILLED.toward(SOIL.light, 0.25)), fill(shapes.ellipse(0, 0, 24, 11), TILLED.dark, 0.35),
                       width=1.2), at=middle)


# ---- The tulip bed

def bed_rim():
    """A round bed of soil in a ring of pebbles, lying on the ground."""
    middle = at(BED, 1.5, 1.5)
    rx, ry = 50, 25
    pebbles = []
    for i in range(22):
        x, y = shapes.polar(1, i * 360 / 22)
        pebbles.append(inked(shapes.ellipse(x * rx, y * ry, 5.2, 3.4), rounded(STONE.toward(WOOD.light, 0.12 * (i % 3))),
                             ink=STONE.edge, width=0.9))
    back = [p for p, i in zip(pebbles, range(22)) if not 5 < i < 17]
    front = [p for p, i in zip(pebbles, range(22)) if 5 < i < 17]
    return group(glow(4, 6, rx + 8, ry + 6, SHADOW, 0.25), back,
                 inked(shapes.ellipse(0, 0, rx, ry), rounded(SOIL), fill(shapes.ellipse(3, 3, rx - 10, ry - 6), TILLED.dark, 0.25),
                       width=1.2), front, at=middle)


#: A tulip in the middle of the bed and a ring of them round it.
FLOWER_SPOTS = [(1.5, 1.5)] + [(1.5 + 0.85 * x, 1.5 + 0.85 * y) for x, y in
                               (shapes.polar(1, 45 + turn) for turn in range(0, 360, 60))]


def tulip(ramp, height):
    head = "M-4-2C-5-7-4-10-3.5-11L-1.5-8L0-12L1.5-8L3.5-11C4-10 5-7 4-2C3 1-3 1-4-2Z"
    return [line(shapes.polyline((0, 0), (0, -height)), LEAVES.dark, 1.4),
            group(inked(head, rounded(ramp), ink=ramp.edge, width=0.8), highlight(-1.8, -6, 0.9, 2, rotate=-8),
                  at=(0, -height))]


def bud(ramp, height):
    return [line(shapes.polyline((0, 0), (0, -height)), LEAVES.dark, 1.4),
            group(inked("M0-7C3-5 3-1 0 0C-3-1-3-5 0-7Z", linear(UNRIPE.toward(ramp.dark, 0.35)), ink=LEAVES.edge,
                        width=0.8), at=(0, -height))]


def tulip_plant(stage, index):
    """From a shoot to a flower: 1 shoots, 2 leaves, 3 buds, 4 open."""
    if stage == 1:
        return seedling(6, 1.8, leaves=2, spread=18)
    leaves = [group(inked(leaf_shape(9 + stage * 2, 3), linear(LEAVES), ink=LEAVES.edge, width=0.9), rotate=turn)
              for turn in (-24, 24)]
    ramp = TULIPS[index % len(TULIPS)]
    if stage == 2:
        return leaves
    return [leaves, bud(ramp, 15) if stage == 3 else tulip(ramp, 17)]


def flowerbed(iteration):
    """Iterations 1, 3 and 5 are overgrown, 2, 4 and 6 grow, 7 is in bloom."""
    stage = {1: 0, 2: 1, 3: 1, 4: 2, 5: 2, 6: 3, 7: 4}[iteration]
    chance = random.Random(20 + iteration)
    parts = []
    if stage:
        parts += placed(BED, FLOWER_SPOTS, lambda index, u, v: group(tulip_plant(stage, index), scale=1.5))
    if iteration in (1, 3, 5):
        spots = [(1.5 + 1.1 * x, 1.5 + 1.1 * y) for x, y in
                 (shapes.polar(chance.uniform(0.25, 1), chance.uniform(0, 360)) for _ in range(8))]
        parts += placed(BED, spots, lambda index, u, v: group(weed(index, u, v, chance), scale=1.25))
    return parts

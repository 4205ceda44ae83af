"""What covers the valley until the hedgehog clears it: bushes, trees, stumps, stones, grass and brushwood.

The kinds of the farther areas are drawn in _wild.py.

Each kind is drawn once for every damage step, "step1" being the intact look and each later one more
battered. A step's clip has the picture and then its shadow, which the object lays flat under it. The
pictures stand on the middle of their footprint; the clips, written into garbage.clips, put them there.
"""

import json
import math
import os
import random
from pathlib import Path

from kit import iso, shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, sideways, soft_shadow
from kit.palette import BARK, INK, LEAVES, NEEDLES, PATH, SHADOW, STONE, WOOD, Ramp
from kit.plants import flower, foliage, leaf, leaf_shape, trunk, tuft
from kit.svg import group, save, within
from kit.trees import bough

from board._wild import KINDS as WILD_KINDS

HEARTWOOD = Ramp("#ffe4b0", "#dcae6a")
SOIL = Ramp("#b98a55", "#7d5631")
DRY = Ramp("#e2d27a", "#a99a3c")
BERRY = Ramp("#ff8fa8", "#c8344f")


def chips(seed, count, spread, ramp=WOOD, size=3.2):
    """Splinters and crumbs scattered on the ground around the origin."""
    chance = random.Random(seed)
    for _ in range(count):
        x, y = chance.uniform(-spread, spread), chance.uniform(-spread * 0.35, spread * 0.35)
        turn = chance.uniform(0, 180)
        yield group(inked(shapes.rect(-size, -size * 0.4, 2 * size, size * 0.8, size * 0.3), ramp, width=0.9),
                    at=(x, y), rotate=turn)


def fallen_leaves(seed, count, spread, ramp=LEAVES):
    chance = random.Random(seed)
    for _ in range(count):
        at = (chance.uniform(-spread, spread), chance.uniform(-spread * 0.3, spread * 0.3))
        yield leaf(at, chance.uniform(7, 10), chance.uniform(50, 130) * chance.choice((-1, 1)), ramp)


def dug(radius, seed=0):
    """A patch of turned earth."""
    chance = random.Random(seed)
    rim = [shapes.polar(radius * chance.uniform(0.85, 1.05), i * 36, (0, 0)) for i in range(10)]
    squashed = [(x, y * 0.45) for x, y in rim]
    return inked(shapes.blob(*squashed), linear(SOIL.shaded(0.1)), ink=SOIL.edge, width=1.2)


# ---- Bushes

BUSH_PUFFS = [(-21, -13, 15), (22, -13, 15), (8, -28, 18), (-9, -27, 16), (10, -11, 15), (-8, -11, 15)]


def bush(step):
    if step == 1:
        berries = (inked(shapes.circle(x, y, 3.2), rounded(BERRY), width=0.9)
                   for x, y in ((-20, -19), (4, -33), (18, -14), (-4, -12), (12, -25)))
        return [leaf((22, -26), 13, 45), leaf((-18, -31), 12, -40), foliage(BUSH_PUFFS, LEAVES, seed=2), berries,
                highlight(-10, -34, 5, 3)]
    if step == 2:
        puffs = [(-15, -11, 13), (16, -11, 13), (2, -22, 15), (-3, -10, 13)]
        return [fallen_leaves(3, 5, 26), twig((20, -14), 40), foliage(puffs, LEAVES.shaded(0.08), seed=5),
                twig((-18, -10), -50)]
    return [fallen_leaves(4, 7, 24), twig((-8, 0), -25), twig((6, 0), 20), twig((0, 0), 0),
            foliage([(-8, -5, 7), (8, -6, 8)], LEAVES.shaded(0.15), seed=9)]


def twig(at, rotate):
    stick = shapes.polyline((0, 0), (0, -16)) + shapes.polyline((0, -9), (5, -14))
    return group(line(stick, BARK.edge, 4.4), line(stick, BARK.light, 2.2), at=at, rotate=rotate)


# ---- Trees

TREE_CROWN = [(-2, -134, 31), (-32, -116, 28), (31, -116, 29), (-44, -88, 26), (44, -88, 26), (-3, -106, 30),
              (22, -78, 26), (-18, -78, 27)]


def notch(height, depth):
    """The wedge that the axe has cut into a trunk from its lit side: pale wood below, shade above."""
    edge, tip = -9.5, -9.5 + depth * 1.4
    upper = shapes.polygon((edge, -height - depth), (tip, -height), (edge, -height))
    lower = shapes.polygon((edge, -height), (tip, -height), (edge, -height + depth * 0.8))
    return [fill(upper, BARK.edge), fill(lower, HEARTWOOD.light),
            line(shapes.polyline((edge, -height - depth), (tip, -height), (edge, -height + depth * 0.8)),
                 INK, 1.2)]


def tree(step):
    if step == 1:
        return [trunk(19, 70), within(shapes.rect(-9, -70, 18, 40), glow(0, -54, 22, 16, INK, 0.45)),
                leaf((24, -144), 16, 40), leaf((-55, -104), 16, -55), foliage(TREE_CROWN, seed=4),
                tuft((-19, 5)), tuft((21, 4), 9)]
    if step == 2:
        crown = [(-2, -128, 28), (-30, -108, 25), (29, -110, 26), (-36, -84, 22), (40, -86, 22), (-2, -100, 27),
                 (18, -78, 22)]
        return [chips(7, 6, 26), trunk(19, 70), notch(22, 6), fallen_leaves(8, 4, 40),
                foliage(crown, LEAVES.shaded(0.05), seed=6), tuft((21, 4), 9)]
    crown = [(-4, -118, 24), (-26, -100, 21), (22, -102, 22), (0, -92, 22)]
    return [chips(9, 10, 30), fallen_leaves(10, 7, 44),
            group(trunk(19, 70), notch(22, 10), foliage(crown, LEAVES.shaded(0.12), seed=8), rotate=7)]


def fir(step):
    tiers = [bough(-88, 100, 62, 5), bough(-114, 82, 56, 5), bough(-138, 62, 50, 4), bough(-160, 42, 42, 3)]
    kept = {1: 4, 2: 3, 3: 2}[step]
    layers = []
    for index, (outline, ribs) in enumerate(tiers[:kept]):
        above = tiers[index + 1][0] if index + 1 < kept else ""
        layers.append(inked(outline, linear(NEEDLES, start=(0.2, 0.35), end=(0.8, 1)),
                            group(line(outline, NEEDLES.lit(0.35).light, 2, opacity=0.5), at=(2.5, 0)),
                            line(ribs, NEEDLES.edge, 1.3, opacity=0.55),
                            group(fill(above, SHADOW, opacity=0.28), at=(2, 8)), ink=NEEDLES.edge))
    stem = [trunk(14, 34, BARK.shaded(0.1)), notch(14, 4 + 3 * step) if step > 1 else None]
    cones = (inked(shapes.ellipse(x, y, 3, 5), sideways(BARK), width=0.8) for x, y in ((-22, 0), (18, 3)))
    debris = [chips(11, 4 * step, 28), cones] if step > 1 else [tuft((16, 4), 9)]
    return [debris, group(stem, layers, rotate=(step - 1) * 4)]


# ---- Stumps

def stump_body(height, rings=True):
    side = f"M-17 0V{-height}H17V0Q0 6-17 0Z"
    top = shapes.ellipse(0, -height, 17, 7)
    grain = "".join(shapes.curve((x, -2), (x + 1.5, -height * 0.5), (x, -height + 4)) for x in (-9, 2, 10))
    return [inked(side, sideways(BARK), line(grain, BARK.edge, 1.1, opacity=0.5)),
            inked(top, rounded(HEARTWOOD),
                  line(shapes.ellipse(0, -height, 10, 4) + shapes.ellipse(0, -height, 4.5, 1.8), WOOD.dark, 1,
                       opacity=0.7) if rings else None, width=1.6)]


def roots(spread, height=5):
    path = (shapes.curve((-12, -3), (-spread * 0.8, -1), (-spread, 3)) +
            shapes.curve((11, -3), (spread * 0.75, -2), (spread, 2)) + shapes.curve((2, 0), (4, 5), (-2, 8)))
    return [line(path, BARK.edge, height + 2.6), line(path, BARK.dark, height)]


def stump(step):
    if step == 1:
        return [roots(26), stump_body(20), leaf((10, -21), 8, 30), tuft((-16, 4), 8)]
    if step == 2:
        split = shapes.polyline((-3, -20), (2, -12), (-2, -4))
        return [dug(24, 2), roots(22), stump_body(16), line(split, INK, 2), chips(3, 5, 20)]
    return [dug(24, 3), roots(18, 4), chips(5, 9, 22, HEARTWOOD),
            inked(shapes.rect(-8, -7, 16, 8, 3), sideways(BARK), width=1.2)]


# ---- Stones

STONE_LIGHT = STONE.lit(0.1)


def rock(points, ramp=STONE_LIGHT, cracks=""):
    outline = shapes.blob(*points)
    top = min(y for _, y in points)
    left = min(x for x, _ in points)
    return inked(outline, rounded(ramp), line(cracks, INK, 1.6, opacity=0.8) if cracks else None,
                 highlight(left * 0.4, top * 0.75, 5, 2.5))


STONE_SHAPE = [(-22, 0), (-24, -14), (-10, -28), (10, -30), (24, -16), (22, 0)]


def stone(step):
    if step == 1:
        return [rock(STONE_SHAPE), tuft((18, 3), 8), moss((-14, -6))]
    if step == 2:
        cracks = shapes.polyline((2, -29), (-2, -18), (5, -10), (1, -1)) + shapes.polyline((-2, -18), (-12, -14))
        return [rock(STONE_SHAPE, STONE_LIGHT.shaded(0.05), cracks), pebbles(4, 5, 24)]
    return [pebbles(6, 5, 20), rock([(-14, 0), (-15, -10), (-4, -16), (6, -14), (12, -6), (10, 0)]),
            group(rock([(-8, 0), (-8, -8), (2, -11), (9, -4), (7, 0)]), at=(14, 3))]


def moss(at):
    return group(fill(shapes.scalloped((-7, 0), (-3, -5), (4, -5), (8, 0), bulge=0.5), LEAVES.light, opacity=0.8),
                 at=at)


def pebbles(seed, count, spread):
    chance = random.Random(seed)
    for _ in range(count):
        x, y, r = chance.uniform(-spread, spread), chance.uniform(-3, 5), chance.uniform(3, 5)
        yield inked(shapes.ellipse(x, y, r, r * 0.7), rounded(STONE), width=1)


BOULDER = [(-44, 0), (-48, -22), (-30, -50), (0, -60), (30, -52), (48, -26), (44, 0)]


def boulder(step):
    if step == 1:
        return [rock(BOULDER), moss((-26, -10)), moss((20, -44)), tuft((36, 4), 10), tuft((-40, 3), 8)]
    if step == 2:
        cracks = shapes.polyline((0, -60), (-6, -40), (4, -26), (-2, 0)) + shapes.polyline((-6, -40), (-24, -34))
        return [rock(BOULDER, STONE_LIGHT.shaded(0.04), cracks), moss((20, -44)), pebbles(7, 4, 40)]
    if step == 3:
        return [pebbles(8, 6, 44), rock([(-44, 0), (-48, -22), (-30, -48), (-6, -54), (-4, -26), (-6, 0)]),
                group(rock([(0, 0), (2, -30), (12, -50), (34, -44), (46, -22), (42, 0)]), at=(6, 2))]
    return [pebbles(9, 9, 40), group(stone(3), at=(-12, 0)), group(rock([(-8, 0), (-9, -9), (3, -13), (10, -4),
                                                                          (8, 0)]), at=(24, 4))]


# ---- Old window frames, left over from the greenhouse

#: The glass mirrors the sky, so that it reads as glass on the grass; the frames are of weathered wood.
PANE = Ramp("#d8f6ff", "#4fa6d6")
FRAME = Ramp("#d9a66a", "#8c5a2e")


def pane(width, height, lean, broken=False):
    """A window of four panes in a wooden frame, standing on its lower edge and leaning back by `lean`; a broken
    one has lost a pane, and the glass of another has cracked."""
    top = -height

    def point(a, b):
        """A point of the frame, by shares of its width from the left and of its height from the foot."""
        return -width / 2 + width * a + lean * b, top * b

    glass = shapes.polygon(point(0, 0), point(1, 0), point(1, 1), point(0, 1))
    bars = shapes.polyline(point(0.5, 0), point(0.5, 1)) + shapes.polyline(point(0, 0.5), point(1, 0.5))
    parts = [inked(glass, linear(PANE), ink=FRAME.edge, width=1.2)]
    if broken:
        # The upper right pane is gone, and grass shows through it; jagged teeth of glass are left in its corner.
        hole = shapes.polygon(point(0.55, 0.55), point(0.95, 0.55), point(0.95, 0.95), point(0.55, 0.95))
        teeth = shapes.polygon(point(0.55, 0.55), point(0.8, 0.55), point(0.66, 0.66), point(0.62, 0.8),
                               point(0.55, 0.9))
        parts += [fill(hole, LEAVES.light, opacity=0.9), inked(teeth, linear(PANE), ink=FRAME.edge, width=0.8),
                  line(shapes.polyline(point(0.1, 0.2), point(0.25, 0.3), point(0.2, 0.42)), "#ffffff", 1.1)]
    # The sky's glints, two bright strokes across the left panes.
    parts += [line(shapes.polyline(point(0.08, 0.62), point(0.3, 0.9)), "#ffffff", 2.4, opacity=0.85),
              line(shapes.polyline(point(0.1, 0.12), point(0.22, 0.3)), "#ffffff", 1.6, opacity=0.7)]
    parts += [line(glass + bars, INK, 5.6), line(glass + bars, sideways(FRAME), 3.4),
              line(bars, FRAME.light, 1.2, opacity=0.6)]
    return parts


def shards(seed, count, spread):
    chance = random.Random(seed)
    for _ in range(count):
        x, y, size = chance.uniform(-spread, spread), chance.uniform(-3, 5), chance.uniform(3.5, 5.5)
        yield [inked(shapes.polygon((x - size, y), (x - size * 0.2, y - size * 1.3), (x + size, y + 0.5)), PANE.light,
                     ink=PANE.edge, width=0.9),
               line(shapes.polyline((x - size * 0.4, y - 0.6), (x - size * 0.1, y - size * 0.8)), "#ffffff", 1.1)]


def glass_pile(step):
    """Old window frames from the greenhouse leaning on one another in the grass, glass and all, one broken;
    once the first is carried off, the broken one lies in its shards."""
    if step == 1:
        return [group(pane(26, 34, 8), at=(-8, -3)), group(pane(24, 28, -7, broken=True), at=(9, 1)),
                tuft((-20, 4), 9), tuft((19, 5), 8), list(shards(21, 3, 18)),
                glow(-14, -30, 5, 5, "#ffffff", 0.8)]
    flat = group(pane(24, 20, 10, broken=True), at=(-2, 3), scale=(1, 0.55))
    return [list(shards(22, 6, 18)), flat, tuft((16, 5), 8)]


# ---- Grass and brushwood

def grass(step):
    chance = random.Random(12 + step)
    if step > 1:
        blades = [tuft((chance.uniform(-18, 18), chance.uniform(-3, 4)), 9 * chance.uniform(0.8, 1.2), DRY)
                  for _ in range(7)]
        return [dug(18, 7), blades]
    # A thick, overgrown clump: long blades at the back bending over, shorter ones in front, seed heads on
    # stalks and a few buttercups.
    back = [group(inked(leaf_shape(chance.uniform(24, 32), 3.4), linear(LEAVES.shaded(0.1)), ink=LEAVES.edge, width=0.9),
                  at=(chance.uniform(-16, 16), 0), rotate=chance.uniform(-40, 40)) for _ in range(9)]
    heads = []
    for x, height, turn in ((-8, 34, -8), (6, 38, 6), (15, 30, 12)):
        stalk = shapes.curve((x, 0), (x + turn * 0.3, -height * 0.6), (x + turn, -height))
        spikelets = [group(inked(shapes.ellipse(0, -2.6, 1.5, 3), DRY.lit(0.25).light, ink=DRY.edge, width=0.6),
                           at=(x + turn + dx, -height + dy), rotate=angle)
                     for dx, dy, angle in ((0, 0, turn * 2), (-2, 4, -40), (2, 5, 40), (-2, 9, -50), (2, 10, 50))]
        heads.append([line(stalk, LEAVES.edge, 1.4), spikelets])
    front = [tuft((chance.uniform(-20, 20), chance.uniform(0, 5)), 16 * chance.uniform(0.8, 1.2)) for _ in range(6)]
    blossoms = [flower((x, y), 3.8, "#fff2a8") for x, y in ((-12, -16), (10, -20), (0, -12), (18, -8))]
    return [back, heads, front, blossoms]


def stick(start, end, thickness=4.5):
    path = shapes.polyline(start, end)
    return [line(path, BARK.edge, thickness + 2.6), line(path, sideways(BARK), thickness),
            inked(shapes.circle(*end, thickness * 0.45), HEARTWOOD, width=0.8)]


def brushwood(step):
    heap = [((-22, 0), (18, -10)), ((-18, -8), (22, 0)), ((-14, -14), (16, -4)), ((-20, -4), (10, -18)),
            ((-6, -20), (20, -8))]
    if step == 1:
        return [stick(*ends) for ends in heap] + [leaf((-4, -21), 8, -60, DRY), leaf((14, -14), 7, 70, DRY)]
    return [chips(13, 5, 20, BARK), stick(*heap[0]), stick(*heap[1])]


# ---- What moves about them

WINGS = (Ramp("#fff3a6", "#f2b62b"), Ramp("#cfe9ff", "#6fa6e8"))


def butterfly(ramp, open_share):
    """Seen from above the grass, its wings spread by `open_share` (1 flat, 0.2 nearly shut)."""
    wing = "M0 0C-3-7-11-8-10-2C-9 2-4 2 0 0ZM0 0C-2 4-7 7-7 3C-7 1-3 0 0 0Z"
    wings = [group(inked(wing, rounded(ramp), ink=ramp.edge, width=0.7), scale=(open_share * side, 1))
             for side in (1, -1)]
    return [wings, inked(shapes.ellipse(0, 0, 1, 3.6), INK, width=0.4)]


def falling_leaf(turn):
    return group(leaf((0, 0), 9, 0, LEAVES.lit(0.1)), rotate=turn)


def flutter(name, around, reach, seed):
    """A butterfly that wanders in loops over `around`, beating its wings: a clip's frames."""
    frames = []
    for step in range(24):
        angle = 2 * math.pi * step / 24
        x = around[0] + reach * math.sin(angle + seed)
        y = around[1] - 6 * math.sin(2 * angle) - 4 * math.cos(angle * 3 + seed)
        frames.append([[f"{name}_{step % 2}", round(x), round(y)]])
    return {"fps": 10, "frames": frames}


def drift(name, start, fall):
    """A leaf that sways down from a crown and is gone before it reaches the ground, then a long pause."""
    frames = []
    for step in range(20):
        share = step / 20
        x = start[0] + 10 * math.sin(share * 2 * math.pi * 1.5)
        frames.append([[f"{name}_{step % 4}", round(x), round(start[1] + fall * share)]])
    frames += [[] for _ in range(30)]
    return {"fps": 10, "frames": frames}


for index, ramp in enumerate(WINGS):
    for beat, share in enumerate((1, 0.3)):
        save(f"ga_butterfly_{index}_{beat}", butterfly(ramp, share), outline=[])
for turn in range(4):
    save(f"ga_leaf_falling_{turn}", falling_leaf(-40 + 30 * turn), outline=[])

#: kind: its companion of the intact step, from the middle of the footprint.
COMPANIONS = {
    "ga_bush": lambda at: flutter("ga_butterfly_0", (at[0] + 4, at[1] - 48), 22, 0.5),
    "ga_grass": lambda at: flutter("ga_butterfly_1", (at[0], at[1] - 30), 14, 1.7),
    "ga_tree": lambda at: drift("ga_leaf_falling", (at[0] + 30, at[1] - 90), 70),
}

# ---- The art and the clips

#: kind: (footprint, drawing, steps, shadow radius, height of hints above the footprint's middle)
KINDS = {
    "ga_bush": ((2, 2), bush, 3, 34, 70),
    "ga_tree": ((2, 2), tree, 3, 52, 180),
    "ga_fir": ((2, 2), fir, 3, 44, 180),
    "ga_stump": ((1, 1), stump, 3, 24, 45),
    "ga_stone": ((1, 1), stone, 3, 26, 50),
    "ga_boulder": ((2, 2), boulder, 4, 48, 80),
    "ga_grass": ((1, 1), grass, 2, 18, 40),
    "ga_brushwood": ((1, 1), brushwood, 2, 24, 40),
    "ga_glass_pile": ((1, 1), glass_pile, 2, 22, 45),
    **WILD_KINDS,
}


def middle(size):
    """The middle of a footprint, from its front corner."""
    return iso.project(-size[0] / 2, -size[1] / 2)


clips = {}
for kind, (size, draw, steps, shadow, icon) in KINDS.items():
    save(f"{kind}_shadow", soft_shadow(shadow), outline=[])
    at = [round(value) for value in middle(size)]
    kind_clips = {}
    for step in range(1, steps + 1):
        sprite = kind if step == 1 else f"{kind}_{step}"
        save(sprite, draw(step))
        kind_clips[f"step{step}"] = {"frames": [[[sprite, *at]], [[f"{kind}_shadow", *at]]],
                                     "icon": [0, icon - at[1]]}
    if kind in COMPANIONS:
        kind_clips["step1_anim"] = {**COMPANIONS[kind](at), "icon": [0, icon - at[1]]}
    clips[kind] = {"size": list(size), "clips": kind_clips}

Path(os.environ["QUOFFLES_BAKE_DIR"], "garbage.clips").write_text(json.dumps(clips, indent=1), encoding="utf-8")

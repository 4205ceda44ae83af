"""The decorations and floor tiles of the valley, drawn from the front corner of their footprint.

A bench sees its seat turned the other way when flipped, so it draws both sides ("base" and "base2", with
the shadows "sh1" and "sh2"). The signpost's arm points either way ("left" and "right"). The lantern's flame
flickers and the flowers of the pot sway: those loops play over the still picture.
"""

import random

from kit import iso, shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, sideways, soft_shadow
from kit.palette import BARK, GOLD, INK, LEAVES, PATH, SHADOW, STONE, WHITE, WOOD, Ramp
from kit.plants import flower, leaf
from kit.svg import group

CLAY = Ramp("#f0a070", "#b85a34")
IRON = Ramp("#6f7a86", "#39414c")
MOSS = Ramp("#b6d86a", "#6f9a3a")
PETALS = ("#ff8fb1", "#ffd35c", "#b99cff")


def at(size, u, v, z=0):
    """Where a point of the footprint lies from its front corner."""
    x, y = iso.project(u, v, z)
    fx, fy = iso.project(*size)
    return x - fx, y - fy


def placed(size, *children):
    """Drawings made in the footprint's cells, moved so that its front corner is the origin."""
    fx, fy = iso.project(*size)
    return group(children, at=(-fx, -fy))


# ---- The bench

BENCH = (2, 1)


def bench(turned):
    """Along u, or along v when `turned`. Its back is on the far side either way."""
    def block(along, across, length, depth, height, z=0):
        if turned:
            return iso.Block(across, along, depth, length, height, z)
        return iso.Block(along, across, length, depth, height, z)

    legs = [iso.box(block(u, v, 0.12, 0.12, 11), BARK) for u in (0.3, 1.58) for v in (0.62,)]
    back_legs = [iso.box(block(u, 0.28, 0.12, 0.1, 28), BARK) for u in (0.3, 1.58)]
    seat = block(0.22, 0.3, 1.56, 0.46, 4, 11)
    rails = [iso.box(block(0.18, 0.26, 1.64, 0.07, 5, z), WOOD, left=iso.courses(seat, 2, WOOD.edge))
             for z in (19, 27)]
    body = back_legs + rails + [iso.box(seat, WOOD, left=iso.courses(seat, 2, WOOD.edge))] + legs
    size = BENCH[::-1] if turned else BENCH
    return placed(size, body)


def bench_shadow(turned):
    size = BENCH[::-1] if turned else BENCH
    middle = at(size, size[0] / 2, size[1] / 2)
    return group(soft_shadow(30), at=middle, scale=(1, 0.8))


# ---- The lantern

LANTERN_TOP = 64


def lantern():
    middle = at((1, 1), 0.5, 0.5)
    post = shapes.rect(-2.5, -LANTERN_TOP + 8, 5, LANTERN_TOP - 8, 2)
    foot = shapes.ellipse(0, 0, 8, 4)
    cage = shapes.polygon((-8, -LANTERN_TOP - 12), (8, -LANTERN_TOP - 12), (6, -LANTERN_TOP + 8),
                          (-6, -LANTERN_TOP + 8))
    cap = shapes.polygon((-11, -LANTERN_TOP - 12), (0, -LANTERN_TOP - 22), (11, -LANTERN_TOP - 12))
    pane = shapes.polygon((-5, -LANTERN_TOP - 9), (5, -LANTERN_TOP - 9), (4, -LANTERN_TOP + 5),
                          (-4, -LANTERN_TOP + 5))
    return group(inked(foot, rounded(STONE)), inked(post, sideways(IRON)),
                 inked(cage, sideways(IRON)), fill(pane, linear(GOLD.lit(0.4))),
                 inked(cap, linear(IRON)), fill(shapes.circle(0, -LANTERN_TOP - 23, 2.5), IRON.light),
                 highlight(-2, -LANTERN_TOP - 5, 1.5, 3, rotate=0), at=middle)


def lantern_flame(frame):
    """One moment of the flicker: the flame and its halo."""
    middle = at((1, 1), 0.5, 0.5)
    sway = (-1, 0.5, 1.2, 0)[frame]
    tall = (9, 10.5, 8.5, 10)[frame]
    flame = f"M0 {-LANTERN_TOP + 3}Q{6 + sway} {-LANTERN_TOP - 3} {sway} {-LANTERN_TOP - tall}" \
            f"Q{-6 + sway} {-LANTERN_TOP - 3} 0 {-LANTERN_TOP + 3}Z"
    return group(glow(0, -LANTERN_TOP - 2, 16 + frame, 14 + frame, "#ffe9a0", 0.35 + 0.05 * frame),
                 fill(flame, linear(Ramp("#fff7c0", "#ffa43a"))), at=middle)


# ---- The flowerpot

def flowerpot():
    middle = at((1, 1), 0.5, 0.5)
    pot = "M-13 -20L13 -20L9 0Q0 4 -9 0Z"
    rim = shapes.rect(-15, -25, 30, 6, 2.5)
    soil = shapes.ellipse(0, -22, 12, 3)
    return group(inked(pot, sideways(CLAY)), inked(rim, linear(CLAY.lit(0.2))), fill(soil, BARK.dark),
                 highlight(-8, -14, 2, 5, rotate=10), at=middle)


def flowers(frame):
    """The pot's flowers, swaying by `frame`."""
    middle = at((1, 1), 0.5, 0.5)
    lean = (-4, 0, 4, 0)[frame]
    stems = [((-6, -22), (-10 + lean, -42)), ((1, -22), (lean, -50)), ((7, -22), (10 + lean, -40))]
    parts = []
    for index, (root, tip) in enumerate(stems):
        parts.append(line(shapes.curve(root, (root[0], (root[1] + tip[1]) / 2), tip), LEAVES.edge, 2.2))
        parts.append(leaf(((root[0] + tip[0]) / 2, (root[1] + tip[1]) / 2 + 4), 8, -50 + 50 * index))
    blooms = [flower(tip, 7, PETALS[index]) for index, (_, tip) in enumerate(stems)]
    return group(parts, blooms, at=middle)


# ---- The signpost

def signpost():
    middle = at((1, 1), 0.5, 0.5)
    post = shapes.rect(-3, -56, 6, 56, 1.5)
    return group(inked(post, sideways(WOOD)), fill(shapes.ellipse(0, 0, 7, 3), SHADOW, opacity=0.25),
                 highlight(-1.5, -46, 1, 6, rotate=0), at=middle)


def signpost_arm(pointing_left):
    middle = at((1, 1), 0.5, 0.5)
    side = -1 if pointing_left else 1
    board = shapes.polygon((-4 * side, -52), (20 * side, -52), (28 * side, -45), (20 * side, -38),
                           (-4 * side, -38))
    nails = [fill(shapes.circle(x * side, -45, 1.2), INK) for x in (0, 16)]
    return group(inked(board, linear(WOOD.lit(0.15))),
                 line(shapes.polyline((2 * side, -45), (14 * side, -45)), WOOD.edge, 1.2, opacity=0.5),
                 nails, at=middle)


# ---- The cairn

def cairn():
    middle = at((1, 1), 0.5, 0.5)
    stones = [(0, -6, 15, 7), (-2, -17, 11, 6), (1, -26, 8, 5), (0, -33, 5, 3.5)]
    parts = [inked(shapes.ellipse(x, y, rx, ry), rounded(STONE.shaded(0.05 * index)))
             for index, (x, y, rx, ry) in enumerate(stones)]
    moss = [fill(shapes.ellipse(-7, -7, 5, 2), MOSS.dark, opacity=0.7), fill(shapes.ellipse(5, -18, 4, 1.6), MOSS.light)]
    return group(parts, moss, highlight(-4, -29, 2, 1), at=middle)


def round_shadow(radius):
    return group(soft_shadow(radius), at=at((1, 1), 0.5, 0.5))


# ---- Tiles

COBBLE = Ramp("#e9e2d2", "#b1a790")
PLANK = Ramp("#e0a868", "#a66a35")


def cell():
    return iso.face((0, 0), (1, 0), (1, 1), (0, 1))


def cobbles(seed):
    chance = random.Random(seed)
    stones = []
    for row in range(3):
        for column in range(3):
            u = (column + 0.5 + chance.uniform(-0.08, 0.08)) / 3
            v = (row + 0.5 + chance.uniform(-0.08, 0.08)) / 3
            x, y = iso.project(u, v)
            rx = chance.uniform(4.2, 5.2)
            stones.append(inked(shapes.ellipse(x, y, rx, rx * 0.55), linear(COBBLE.shaded(chance.uniform(0, 0.15))),
                                ink=COBBLE.edge, width=0.9))
    return placed((1, 1), inked(cell(), linear(PATH), ink=PATH.edge, width=0.8), stones)


def planks(seed):
    chance = random.Random(seed)
    boards = []
    for index in range(3):
        strip = iso.face((0, index / 3), (1, index / 3), (1, (index + 1) / 3), (0, (index + 1) / 3))
        boards.append(inked(strip, PLANK.shaded(chance.uniform(0, 0.18)).light, ink=PLANK.edge, width=0.9))
        knot = iso.project(chance.uniform(0.2, 0.8), (index + 0.5) / 3)
        boards.append(fill(shapes.ellipse(*knot, 1.8, 0.9), PLANK.edge, opacity=0.6))
    return placed((1, 1), boards)


FLAG = Ramp("#d8d6d0", "#9c9890")
BRICK = Ramp("#e8886a", "#b0503a")
GRAVEL = Ramp("#e2dccd", "#b8ae98")
MOSAIC = ("#79b8ff", "#ffe66b", "#ff8a6b", "#9be04f", "#fffaf0")


def flagstones(seed):
    """Four slabs with a joint of sand between, cut a little differently on each look."""
    chance = random.Random(seed)
    split_u, split_v = chance.uniform(0.4, 0.6), chance.uniform(0.4, 0.6)
    gap = 0.04
    slabs = []
    for u0, u1 in ((0, split_u), (split_u, 1)):
        for v0, v1 in ((0, split_v), (split_v, 1)):
            slab = iso.face((u0 + gap, v0 + gap), (u1 - gap, v0 + gap), (u1 - gap, v1 - gap), (u0 + gap, v1 - gap))
            slabs.append(inked(slab, linear(FLAG.shaded(chance.uniform(0, 0.15))), ink=FLAG.edge, width=0.8))
    crack = iso.project(chance.uniform(0.1, 0.4), chance.uniform(0.1, 0.4))
    return placed((1, 1), inked(cell(), linear(PATH), ink=PATH.edge, width=0.8), slabs,
                  line(shapes.polyline(crack, (crack[0] + 4, crack[1] + 2)), FLAG.edge, 0.7, opacity=0.6))


def bricks(seed):
    """Herringbone: pairs of bricks that turn at every step."""
    chance = random.Random(seed)
    parts = [inked(cell(), linear(Ramp("#c9a98a", "#a08060")), ink=BRICK.edge, width=0.8)]
    step = 0.25
    for row in range(4):
        for column in range(4):
            u, v = column * step, row * step
            if (row + column) % 2 == 0:
                brick = iso.face((u + 0.02, v + 0.02), (u + step - 0.02, v + 0.02), (u + step - 0.02, v + step / 2 - 0.01),
                                 (u + 0.02, v + step / 2 - 0.01))
                other = iso.face((u + 0.02, v + step / 2 + 0.01), (u + step - 0.02, v + step / 2 + 0.01),
                                 (u + step - 0.02, v + step - 0.02), (u + 0.02, v + step - 0.02))
            else:
                brick = iso.face((u + 0.02, v + 0.02), (u + step / 2 - 0.01, v + 0.02),
                                 (u + step / 2 - 0.01, v + step - 0.02), (u + 0.02, v + step - 0.02))
                other = iso.face((u + step / 2 + 0.01, v + 0.02), (u + step - 0.02, v + 0.02),
                                 (u + step - 0.02, v + step - 0.02), (u + step / 2 + 0.01, v + step - 0.02))
            for piece in (brick, other):
                parts.append(fill(piece, BRICK.shaded(chance.uniform(0, 0.2)).light))
    return placed((1, 1), parts)


def gravel(seed):
    chance = random.Random(seed)
    pebbles = []
    for _ in range(34):
        x, y = iso.project(chance.uniform(0.08, 0.92), chance.uniform(0.08, 0.92))
        radius = chance.uniform(0.9, 1.8)
        pebbles.append(fill(shapes.ellipse(x, y, radius, radius * 0.6),
                            GRAVEL.shaded(chance.uniform(0.1, 0.4)).light if chance.random() < 0.6 else WHITE,
                            opacity=0.9))
    return placed((1, 1), inked(cell(), linear(GRAVEL), ink=GRAVEL.edge, width=0.8), pebbles)


def mosaic(seed):
    """Small square tiles that make a flower in the middle; the looks turn its colours."""
    centre, petals = MOSAIC[seed % 4], MOSAIC[(seed + 1) % 4]
    parts = [inked(cell(), linear(Ramp("#fffaf0", "#e6d3a8")), ink=PATH.edge, width=0.8)]
    count = 5
    for row in range(count):
        for column in range(count):
            distance = abs(row - 2) + abs(column - 2)
            colour = centre if distance == 0 else petals if distance == 1 else (
                MOSAIC[4] if distance == 2 else ROSE_TILE)
            u, v = column / count, row / count
            tile = iso.face((u + 0.02, v + 0.02), (u + 1 / count - 0.02, v + 0.02),
                            (u + 1 / count - 0.02, v + 1 / count - 0.02), (u + 0.02, v + 1 / count - 0.02))
            parts.append(fill(tile, colour))
    return placed((1, 1), parts)


ROSE_TILE = "#b9d8f0"

"""The valley's ground: grass tiles that repeat without a seam, and what lies on the grass.

Water, sand, paths, snow and cliff faces are shapes that the game paints over the tiles in plain colours,
so only the grass and the little things scattered on it are pictures.
"""

import random

from kit import shapes
from kit.paint import fill, highlight, inked, line, rounded
from kit.palette import GRASS, LEAVES, STONE, WHITE, mix
from kit.plants import flower, tuft
from kit.svg import group, save

TILE = 256
BASE = mix(GRASS.light, GRASS.dark, 0.45)


def _wrapped(x, y, radius):
    """The places at which something near a side is drawn again, so that the tile meets itself."""
    for dx in (-TILE, 0, TILE):
        for dy in (-TILE, 0, TILE):
            if -radius < x + dx < TILE + radius and -radius < y + dy < TILE + radius:
                yield x + dx, y + dy


def _blade(x, y, height, color):
    return fill(shapes.curve((x - 1.5, y), (x - 0.5, y - height * 0.6), (x + 1.5, y - height)) +
                shapes.curve((x + 1.5, y - height), (x + 0.8, y - height * 0.5), (x + 1.8, y)), color)


def _near_side(x, y, reach):
    return min(x, y, TILE - x, TILE - y) < reach


def grass_tile(seed):
    """Every tile shares what crosses its sides, so that any two of them meet without a seam."""
    parts = [fill(shapes.rect(0, 0, TILE, TILE), BASE)]
    patches, blades = [], []
    for rng, at_side in ((random.Random(1), True), (random.Random(seed), False)):
        for _ in range(9):
            x, y, r = rng.uniform(0, TILE), rng.uniform(0, TILE), rng.uniform(30, 60)
            tone = GRASS.light if rng.random() < 0.6 else GRASS.dark
            if _near_side(x, y, r) == at_side:
                patches.append((x, y, r, tone))
        for _ in range(60):
            x, y, height = rng.uniform(0, TILE), rng.uniform(0, TILE), rng.uniform(5, 9)
            color = mix(GRASS.dark, LEAVES.dark, rng.uniform(0.1, 0.5))
            if _near_side(x, y, 10) == at_side:
                blades.append((x, y, height, color))
    for x, y, r, tone in patches:
        for px, py in _wrapped(x, y, r):
            parts.append(fill(shapes.ellipse(px, py, r, r * 0.6), tone, opacity=0.22))
    for x, y, height, color in blades:
        for px, py in _wrapped(x, y, 10):
            parts.append(_blade(px, py, height, color))
    return parts


for variant in range(3):
    save(f"ground_grass_{variant}", *grass_tile(variant + 11), size=(TILE, TILE), tile="xy", outline=[])

# For little memory: a quarter as wide, stretched over the same ground.
save("ground_grass_low", group(*grass_tile(11), scale=0.25), size=(TILE / 4, TILE / 4), tile="xy", outline=[])

for name, color in (("white", WHITE), ("pink", "#ffb3c7"), ("yellow", "#ffe66b")):
    save(f"ground_flower_{name}", flower((0, -4), 4.5, color), outline=[])

save("ground_tuft", group(tuft((-5, 0), 11), tuft((5, 1), 9)), outline=[])
save("ground_pebbles", inked(shapes.ellipse(-5, -4, 7, 4.5), rounded(STONE)),
     inked(shapes.ellipse(6, -2, 4.5, 3), rounded(STONE)), highlight(-7, -6, 2.5, 1.2), outline=[])

# Little waves that glint on open water.
save("ground_ripple", line(shapes.curve((-9, 0), (-4.5, -4), (0, 0)) + shapes.curve((0, 0), (4.5, -4), (9, 0)),
                           WHITE, 1.6, opacity=0.8), outline=[])

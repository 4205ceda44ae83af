"""The flowerbeds besides the tulips: roses, daisies and lavender, through the seven states of a bed.

A plant goes from a shoot (1) through leaves (2) and buds (3) to bloom (4), as the tulips do, and the bed
is overgrown in iterations 1, 3 and 5.
"""

import random

from board._garden import BED, FLOWER_SPOTS, UNRIPE, placed, seedling, weed
from kit import shapes
from kit.paint import highlight, inked, line, linear, rounded
from kit.palette import GOLD, LEAVES, Ramp
from kit.plants import leaf_shape
from kit.svg import group

ROSES = (Ramp("#ff7a8a", "#c8203c"), Ramp("#ffb3c8", "#e0577c"), Ramp("#fff2a0", "#f0b42c"))
DAISY = Ramp("#ffffff", "#e6e0f0")
LAVENDER = Ramp("#c8a6ff", "#7448c0")
ROSE_LEAVES = Ramp("#8ccf5a", "#2f7a3a")


def stem(height, ramp=LEAVES, width=1.4):
    return line(shapes.polyline((0, 0), (0, -height)), ramp.dark, width)


def rose_head(ramp, radius):
    swirl = f"M{-radius * 0.5} 0Q0 {-radius * 0.7} {radius * 0.5} 0Q0 {radius * 0.5} {-radius * 0.2} {-radius * 0.1}"
    return [inked(shapes.scalloped(*(shapes.polar(radius, turn) for turn in range(15, 375, 72)), bulge=0.4),
                  rounded(ramp), line(swirl, ramp.edge, 0.8, opacity=0.7), ink=ramp.edge, width=0.8),
            highlight(-radius * 0.4, -radius * 0.4, radius * 0.3, radius * 0.2, opacity=0.6)]


def rose_plant(stage, index):
    if stage == 1:
        return seedling(6, 2.4, leaves=2, spread=30, ramp=ROSE_LEAVES)
    leaves = [group(inked(leaf_shape(6, 3.6), linear(ROSE_LEAVES), ink=ROSE_LEAVES.edge, width=0.8), at=(0, -y),
                    rotate=turn) for y, turn in ((4, -60), (7, 60), (10, -50), (13, 55))]
    height = 10 + stage * 2
    parts = [stem(height, ROSE_LEAVES), leaves[:stage + 1]]
    ramp = ROSES[index % len(ROSES)]
    if stage == 3:
        parts.append(group(inked("M0-6C3-4 3 0 0 1C-3 0-3-4 0-6Z", linear(UNRIPE.toward(ramp.dark, 0.5)),
                                 ink=ROSE_LEAVES.edge, width=0.8), at=(0, -height)))
    elif stage == 4:
        parts.append(group(rose_head(ramp, 5), at=(0, -height - 2)))
    return parts


def daisy_head(radius, ramp=DAISY):
    petals = [group(inked(leaf_shape(radius, radius * 0.36), rounded(ramp), ink=LEAVES.edge, width=0.5),
                    rotate=turn) for turn in range(0, 360, 30)]
    return [petals, inked(shapes.circle(0, 0, radius * 0.34), rounded(GOLD), ink=GOLD.edge, width=0.6)]


def daisy_plant(stage, index):
    if stage == 1:
        return seedling(5, 2, leaves=3, spread=30)
    rosette = [group(inked(leaf_shape(6, 2.2), linear(LEAVES), ink=LEAVES.edge, width=0.7), rotate=turn)
               for turn in (-70, -35, 35, 70)]
    if stage == 2:
        return rosette
    heads = ((-3, 13), (3, 16)) if index % 2 else ((0, 15),)
    parts = [rosette]
    for x, height in heads:
        parts.append(line(shapes.curve((0, 0), (x * 0.3, -height * 0.5), (x, -height)), LEAVES.dark, 1.1))
        if stage == 3:
            parts.append(inked(shapes.circle(x, -height, 2), rounded(UNRIPE), ink=LEAVES.edge, width=0.6))
        else:
            parts.append(group(daisy_head(4.6), at=(x, -height)))
    return parts


def lavender_spike(height, ramp, florets):
    dots = [inked(shapes.ellipse(side * 1.1, -height + i * 2.2, 1.4, 1.1), rounded(ramp), ink=ramp.edge, width=0.5)
            for i in range(florets) for side in (-1, 1)]
    return [line(shapes.polyline((0, 0), (0, -height)), LEAVES.dark, 1), dots]


def lavender_plant(stage, index):
    if stage == 1:
        return seedling(6, 1.4, leaves=3, spread=18, ramp=Ramp("#c6e6a0", "#5f8f4a"))
    grey = Ramp("#c6e6a0", "#5f8f4a")
    tuft = [group(inked(leaf_shape(8, 1.6), linear(grey), ink=grey.edge, width=0.6), rotate=turn)
            for turn in (-40, -20, 0, 20, 40)]
    if stage == 2:
        return tuft
    ramp = LAVENDER if stage == 4 else LAVENDER.toward(grey.light, 0.55)
    florets = 6 if stage == 4 else 3
    spikes = [group(lavender_spike(17 + (turn % 3), ramp, florets), rotate=turn) for turn in (-16, -6, 4, 14)]
    return [spikes, tuft]


#: Each bed's plant, and how large it stands in the bed.
BEDS = {"roses": (rose_plant, 1.5), "daisies": (daisy_plant, 1.5), "lavender": (lavender_plant, 1.5)}


def flowers(name, iteration):
    """Iterations 1, 3 and 5 are overgrown, 2, 4 and 6 grow, 7 is in bloom."""
    plant, scale = BEDS[name]
    stage = {1: 0, 2: 1, 3: 1, 4: 2, 5: 2, 6: 3, 7: 4}[iteration]
    chance = random.Random(30 + iteration + len(name))
    parts = []
    if stage:
        parts += placed(BED, FLOWER_SPOTS, lambda index, u, v: group(plant(stage, index), scale=scale))
    if iteration in (1, 3, 5):
        spots = [(1.5 + 1.1 * x, 1.5 + 1.1 * y) for x, y in
                 (shapes.polar(chance.uniform(0.25, 1), chance.uniform(0, 360)) for _ in range(8))]
        parts += placed(BED, spots, lambda index, u, v: group(weed(index, u, v, chance), scale=1.25))
    return parts


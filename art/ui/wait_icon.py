"""The flower that turns in place of a picture that is still loading."""

import math

from kit import shapes
from kit.paint import inked
from kit.palette import GOLD, PAPER
from kit.svg import save

SIZE = 64
PETALS = 6


def petal(index):
    angle = 2 * math.pi * index / PETALS
    radius = 7 + 3 * index / (PETALS - 1)
    return inked(shapes.ellipse(SIZE / 2 + 19 * math.cos(angle), SIZE / 2 + 19 * math.sin(angle), radius, radius), PAPER)


save("wait_icon", *map(petal, range(PETALS)), inked(shapes.ellipse(SIZE / 2, SIZE / 2, 12, 12), GOLD), size=(SIZE, SIZE))

"""The emerald mine: the copper mine's hill, mouth, headframe, rails and trolley laid out on the emerald mine's
own footprint, as the parts table gives it, with green stones in its rock and its trolley, and crystals
standing out of its crown.

It loads a second copy of _mine and gives that copy this footprint and these colours, so that each mine keeps
one drawing of its own shape.
"""

import importlib.util

from board.buildings._yard import Footprint
from kit import shapes
from kit.iso import project
from kit.paint import inked, line, rounded
from kit.palette import WHITE, Ramp

EMERALD = Ramp("#9ff0b0", "#1f9a5a")
GEM = Ramp("#c8ffe0", "#2fb878")

_spec = importlib.util.find_spec("board.buildings._mine")
mine = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(mine)
mine.YARD = Footprint((11, 10))
mine.BODY = ((5, 0), (6, 10))
mine.RUINS_BODY = ((2, 0), (9, 10))
mine.FENCE = ((0, 5), (1, 3))
mine.TROLLEY = ((0, 0), (4, 3))
mine.RAIL_V = 8.5
mine.COPPER = EMERALD
mine.ROCK = Ramp("#d9d6cc", "#8a877c")

YARD = mine.YARD
FENCE = mine.FENCE
WHEEL_FRAMES = mine.WHEEL_FRAMES


def crystals():
    """Green crystals that stand out of the crown of the hill."""
    u, v = YARD.rect(*mine.BODY)
    points = ((u + 1.2, v + 2.2, 96), (u + 0.9, v + 5.0, 104), (u + 1.6, v + 7.4, 88))
    drawn = []
    for index, (a, b, z) in enumerate(points):
        x, y = project(a, b, z)
        tall = (26, 34, 22)[index]
        drawn.append([inked(f"M{x - 8} {y}L{x - 6} {y - tall}L{x} {y - tall - 8}L{x + 6} {y - tall}L{x + 8} {y}Z",
                            rounded(GEM), line(f"M{x} {y - tall - 8}V{y}", WHITE, 1.2, 0.6), width=1.6),
                      inked(f"M{x + 6} {y + 2}L{x + 10} {y - tall * 0.5}L{x + 15} {y - tall * 0.5 - 4}L{x + 18} {y + 2}Z",
                            rounded(EMERALD), width=1.3)])
    return YARD.place(drawn)


def body():
    return [mine.mine(), crystals()]


def ruins():
    return mine.mine_ruins()

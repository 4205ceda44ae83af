"""The sundial that the sheep sends by post, drawn from the front corner of its footprint."""

from board._decor import at
from kit import shapes
from kit.paint import fill, highlight, inked, line, linear, rounded
from kit.palette import GOLD, INK, STONE
from kit.svg import group

def sundial():
    """A stone column with a brass dial and its pointer on top."""
    middle = at((1, 1), 0.5, 0.5)
    foot = inked(shapes.ellipse(0, -3, 13, 6), rounded(STONE.shaded(0.1)))
    column = inked(shapes.rect(-7, -30, 14, 28, 3), linear(STONE))
    dial = inked(shapes.ellipse(0, -32, 16, 7), linear(GOLD))
    marks = [line(shapes.curve((0, -32), (dx * 0.5, -32 + dy * 0.5), (dx, -32 + dy)), INK, 1.1)
             for dx, dy in ((-11, 2), (-6, 4.5), (6, 4.5), (11, 2))]
    gnomon = inked("M-1 -32L9 -32L-1 -45Z", linear(GOLD.lit(0.1)))
    return group(foot, column, dial, marks, gnomon, fill(shapes.ellipse(0, -32, 3, 1.3), GOLD.dark),
                 highlight(-4, -24, 1.6, 5), at=middle)

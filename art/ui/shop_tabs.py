"""The pictures of the shop's sub-tabs that the storage has none of: its coins and its goods for guests."""

from kit import shapes
from kit.icons import save_icon, solid
from kit.paint import highlight, linear, rounded
from kit.palette import ALERT, GOLD, PAPER, Ramp
from kit.svg import group

ROSE = Ramp("#ffa9c4", "#e8507f")


def coin_stack():
    def coin(y):
        return group(solid(shapes.ellipse(0, 8, 40, 13), GOLD.shaded(0.2)), solid(shapes.ellipse(0, 0, 40, 13),
                                                                                   rounded(GOLD)), at=(0, y))
    return [coin(y) for y in (34, 16, -2, -20)] + [highlight(-18, -24, 9, 3)]


def for_guests():
    """A small house with a heart on its door."""
    walls = shapes.rect(-36, -8, 72, 54, 6)
    roof = shapes.polygon((-50, -4), (0, -50), (50, -4))
    heart = "M0-2C5-12 19-8 18 2C17 11 7 17 0 22C-7 17-17 11-18 2C-19-8-5-12 0-2Z"
    return [solid(walls, linear(PAPER, (0, 0), (1, 1))), solid(roof, rounded(ALERT)),
            group(solid(heart, rounded(ROSE), width=2.4), at=(0, 16))]


# The storage's sub-tabs draw the rest, which both lists share.
for name, draw in (("coins", coin_stack), ("for_guests", for_guests)):
    save_icon(f"icon_subcategory_{name}", draw())

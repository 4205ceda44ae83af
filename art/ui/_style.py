"""What the interface's pictures share: their hues, their outline and the shapes of their frames."""

from kit import shapes
from kit.paint import INTERFACE_INK_WIDTH
from kit.palette import ALERT, CONFIRM, GOLD, PAPER, WATER, Ramp

EDGE = INTERFACE_INK_WIDTH

CREAM = Ramp("#fbf1d8", "#efdcb0")
GREY = Ramp("#e9e6e1", "#bdb8b0")
#: The hues of buttons and bars, by the names that the kit's sprites end in.
HUES = {"green": CONFIRM, "gold": GOLD, "red": ALERT, "blue": WATER, "cream": CREAM, "grey": GREY}

TAN = "#dcc59a"
TILE = Ramp("#ffffff", "#fbf6ec")
SUNKEN = Ramp("#f1e2bf", "#f6ead0")
DISC = Ramp("#eaf5dc", "#dcefc8")


def inset(size, by, radius):
    """A rounded rectangle that keeps `by` clear of the picture's edges, where the corners have `radius`."""
    return shapes.rect(by, by, size[0] - 2 * by, size[1] - 2 * by, radius - by)


def pill(size, by=0):
    return inset(size, by, size[1] / 2)


__all__ = ["EDGE", "CREAM", "GREY", "HUES", "TAN", "TILE", "SUNKEN", "DISC", "PAPER", "inset", "pill"]

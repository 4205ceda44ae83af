"""The gift boxes as the interface shows them, where a selected box offers its kick or the shop sells one: the
board's box, wrapped, larger. The lantern fair's box is the small one, with a paper lantern on its ribbon."""

from board._gifts import GIANT_RIBBON, GIANT_WRAP, RIBBON, WRAP, present
from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import highlight, line, rounded
from kit.palette import GOLD, Ramp
from kit.svg import group

LANTERN = Ramp("#ffb36b", "#e0502c")


def wrapped(size, wrap, ribbon, scale):
    """The wrapped box, which stands on its footprint's middle, with that middle a little below the icon's."""
    return group(present(size, wrap, ribbon, 1, 4), at=(0, 24 + 6 * size), scale=scale)


def lantern():
    """A round paper lantern hung from the bow on a thread."""
    return group(stalk("M0-18V-6", "#6d5238", 2),
                 solid(shapes.ellipse(0, 4, 11, 12), rounded(LANTERN), line("M-6-6Q-10 4-6 14M6-6Q10 4 6 14",
                                                                            LANTERN.edge, 1.4, opacity=0.6)),
                 solid(shapes.rect(-6, -9, 12, 4, 1.5), GOLD), solid(shapes.rect(-5, 15, 10, 4, 1.5), GOLD),
                 highlight(-4, -1, 3, 2), at=(40, 6))


save_icon("gb_gift_box", wrapped(1, WRAP, RIBBON, 2.5))
save_icon("gb_giant_gift_box", wrapped(2, GIANT_WRAP, GIANT_RIBBON, 1.45))
save_icon("gb_festival_gift_box", wrapped(1, WRAP, RIBBON, 2.5), lantern())

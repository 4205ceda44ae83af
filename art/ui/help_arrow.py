"""The arrow of quest help that bobs over a board object: a fat golden arrow pointing down at it."""

from kit import shapes
from kit.paint import highlight, inked, rounded
from kit.palette import GOLD
from kit.svg import save

W, H = 120, 150

ARROW = shapes.polygon((40, 10), (80, 10), (80, 72), (108, 72), (60, 138), (12, 72), (40, 72))

save("help_arrow", inked(ARROW, rounded(GOLD), width=5), highlight(52, 30, 8, 14, rotate=0, opacity=0.7),
     size=(W, H), pivot=(60, 142))

"""What the bees bring home."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import highlight, linear, rounded
from board.buildings._bee_garden import garden
from kit.palette import PAPER, WOOD, Ramp
from kit.svg import group

HONEY = Ramp("#ffd86b", "#e0901c")
CLOTH = Ramp("#ff9d8a", "#d6382c")


def honey():
    """A round jar of honey under a checked cloth, tied with string."""
    jar = "M-34-22Q-46 0-40 26Q-34 46 0 46Q34 46 40 26Q46 0 34-22Z"
    cloth = "M-40-30Q-46-44-30-46Q0-54 30-46Q46-44 40-30Q20-22 0-24Q-20-22-40-30Z"
    drip = "M-18-22Q-20-8-14-4Q-8-8-10-22Z"
    return [solid(jar, linear(HONEY, (0.2, 0), (0.8, 1)), highlight(-22, 4, 7, 14)),
            solid(shapes.rect(-24, 6, 48, 22, 6), rounded(PAPER), width=2.4),
            solid(shapes.rect(-14, 12, 28, 10, 4), rounded(HONEY), width=1.6),
            solid(drip, rounded(HONEY), width=2),
            solid(cloth, rounded(CLOTH), highlight(-16, -42, 8, 3)),
            stalk("M-38-30Q0-20 38-30", WOOD.at(0.6), 3)]


save_icon("ra_honey", honey())
save_icon("bl_bee_garden", group(garden(2), at=(-4, 40), scale=0.56))

"""The signs of the travel screens: the backpack's two limits, the way home, and a visit's action points."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, inked, line, rounded, sideways
from kit.palette import ALERT, GOLD, INK, PAPER, STONE, WATER, WHITE, WOOD, Ramp
from kit.svg import group, save

PACK = Ramp("#a6d85b", "#4f8f2f")
POCKET = Ramp("#c4e88c", "#6fae3f")
BOLT = Ramp("#fff3a0", "#f2a31b")


def backpack(*badge):
    """A backpack with a rolled blanket on top, and something on its pocket."""
    pack = solid(shapes.rect(-40, -26, 80, 84, 22), rounded(PACK),
                 solid(shapes.rect(-26, 10, 52, 34, 10), rounded(POCKET)), line("M-26 20H26", INK, 3),
                 highlight(-22, -12, 9, 5))
    straps = stalk("M-24-26Q-28-56 0-58Q28-56 24-26", WOOD.dark, 7)
    blanket = solid(shapes.rect(-46, -50, 92, 28, 14), sideways(ALERT), line("M-24-50V-22M24-50V-22", ALERT.edge, 3))
    return group(straps, pack, blanket, badge, at=(0, 4), scale=0.92)


save_icon("tm_backpack", backpack(solid(shapes.circle(0, 27, 9), rounded(GOLD))))
save_icon("tm_backpack_energy", backpack(
    solid(shapes.polygon((4, 8), (-12, 30), (-1, 30), (-6, 48), (12, 22), (1, 22), (8, 8)), rounded(BOLT), width=2.5)))

# A little house, for the way home.
SIZE = 64
save("tm_glyph_home", inked("M10 30L32 10L54 30Z", rounded(Ramp("#ff8a6b", "#d6382c")), width=3.5),
     inked(shapes.rect(16, 30, 32, 24, 3), rounded(PAPER), width=3.5),
     inked(shapes.rect(27, 38, 10, 16, 2), sideways(WOOD), width=2.5),
     inked(shapes.rect(41, 12, 6, 12, 1), STONE, width=2.5), size=(SIZE, SIZE))

# A visit's action point: a paw print that glows while the point is left, and its pale socket.
TOES = ((-15, -8, 7), (-6, -18, 7.5), (6, -18, 7.5), (15, -8, 7))
PAD = shapes.blob((-14, 10), (-8, 0), (8, 0), (14, 10), (8, 18), (-8, 18))


def paw(paint, ink_color, gleam):
    toes = [inked(shapes.circle(x, y, r), paint, ink=ink_color, width=2.5) for x, y, r in TOES]
    return group(toes, inked(PAD, paint, ink=ink_color, width=2.5), highlight(-4, 4, 4, 2.5) if gleam else None,
                 at=(30, 32))


save("fr_action_point", paw(rounded(GOLD), INK, True), size=(60, 60))
save("fr_action_point_empty", group(fill(shapes.circle(0, 0, 27), WHITE, 0.35), at=(30, 30)),
     paw(Ramp("#e9e6e1", "#cfc8bd"), "#a39a8c", False), size=(60, 60))

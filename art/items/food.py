"""The snacks that give the hedgehog energy."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded
from kit.palette import ALERT, BARK, GOLD, LEAVES, PAPER, WATER, WHITE, WOOD, Ramp
from kit.plants import leaf_shape
from kit.svg import group

BRAMBLE = Ramp("#8a5ad0", "#3b1f6b")
CRUST = Ramp("#f5c778", "#c47b32")
HONEY = Ramp("#ffd86b", "#e0901c")
MINT = Ramp("#c8f0c0", "#6fbf73")


def leaf(at, length, rotate):
    return group(solid(leaf_shape(length, length * 0.5), LEAVES, width=2.6), at=at, rotate=rotate)


def blackberry():
    """Three berries of round drupelets on a sprig."""
    def berry(x, y, scale):
        bumps = [(dx, dy) for dy in (-14, 0, 14) for dx in ((-14, 0, 14) if dy == 0 else (-7, 7))] + [(0, 26)]
        return group(solid(shapes.blob((0, -24), (22, -6), (16, 22), (0, 32), (-16, 22), (-22, -6)), rounded(BRAMBLE),
                           fill("".join(shapes.circle(bx, by, 7) for bx, by in bumps), BRAMBLE.light, opacity=0.45),
                           highlight(-9, -12, 5, 3)),
                     at=(x, y), scale=scale)
    return [stalk("M-30-46Q0-40 20-20", LEAVES.at(0.5), 5), leaf((-26, -44), 30, -70), leaf((12, -30), 26, 40),
            berry(-20, 4, 0.85), berry(22, 8, 0.8), berry(0, 22, 0.95)]


def mint_tea():
    """A cup of tea with a sprig of mint and a wisp of steam."""
    cup = "M-40-12H30Q30 34 0 44Q-30 40-40-12Z"
    handle = "M28-4C52-6 52 24 22 26"
    return [line("M-14-30Q-22-42-12-52M4-30Q-4-42 6-54", WHITE, 5, opacity=0.85),
            stalk(handle, PAPER.dark, 7),
            solid(cup, linear(PAPER, (0, 0), (1, 1)), fill(shapes.ellipse(-5, -12, 34, 8), MINT.dark),
                  line("M-34 8Q-4 16 26 6", WATER.dark, 4, opacity=0.6), highlight(-26, 2, 5, 9, rotate=-10)),
            leaf((-4, -18), 26, -30), leaf((8, -18), 22, 30),
            solid(shapes.ellipse(-4, 46, 50, 9), PAPER, width=2.6)]


def berry_pie():
    """A round pie with a lattice top and a slice of filling showing."""
    dish = shapes.ellipse(0, 16, 54, 24)
    top = shapes.ellipse(0, 4, 48, 22)
    lattice = "".join(f"M{x}-14L{x + 14}24" for x in (-34, -14, 6, 26)) + "".join(
        f"M{x}24L{x + 14}-14" for x in (-44, -24, -4, 16))
    return [solid(dish, CRUST.shaded(0.1)), solid(top, rounded(BRAMBLE)),
            group(line(lattice, CRUST.light, 7), line(lattice, CRUST.dark, 1.4, opacity=0.4)),
            line(top, CRUST.light, 8), line(top, CRUST.dark, 2, opacity=0.5),
            highlight(-26, -4, 8, 3)]


def honey_cake():
    """Layers of cake and honey, with a drop running down."""
    layer = shapes.rect(-44, -8, 88, 18, 6)
    return [solid(shapes.ellipse(0, 40, 54, 10), PAPER, width=2.6),
            [group(solid(layer, linear(CRUST, (0, 0), (0, 1)), width=2.8), at=(0, y)) for y in (26, 6, -14)],
            solid("M-46-24Q-46-36 0-36Q46-36 46-24Q46-16 34-16Q30 2 24-16H-20Q-26-6-30-16Q-46-16-46-24Z",
                  rounded(HONEY), highlight(-22, -30, 9, 3)),
            solid(shapes.circle(0, -42, 9), ALERT, highlight(-3, -45, 3, 2), width=2.4),
            stalk("M0-50Q4-58 10-60", LEAVES.at(0.5), 3)]


for kind, draw in (("en_blackberry", blackberry), ("en_mint_tea", mint_tea), ("en_berry_pie", berry_pie),
                   ("en_honey_cake", honey_cake)):
    save_icon(kind, draw())

"""The pictures of the shop's sub-tabs, one for each kind of goods."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded
from kit.palette import ALERT, BARK, CONFIRM, GOLD, LEAVES, PAPER, PATH, STONE, WATER, WHITE, WOOD, Ramp
from kit.plants import leaf_shape
from kit.svg import group

LIGHTNING = Ramp("#a5ecff", "#2b8be0")
ROSE = Ramp("#ffa9c4", "#e8507f")
METAL = Ramp("#e3ebf1", "#8194a6")


def every():
    """Four tiles of four colours: all of it."""
    return [solid(shapes.rect(x, y, 44, 44, 10), rounded(ramp))
            for (x, y), ramp in (((-48, -48), CONFIRM), ((4, -48), GOLD), ((-48, 4), WATER), ((4, 4), ROSE))]


def coin_stack():
    def coin(y):
        return group(solid(shapes.ellipse(0, 8, 40, 13), GOLD.shaded(0.2)), solid(shapes.ellipse(0, 0, 40, 13),
                                                                                   rounded(GOLD)), at=(0, y))
    return [coin(y) for y in (34, 16, -2, -20)] + [highlight(-18, -24, 9, 3)]


def materials():
    log = group(solid(shapes.rect(-46, -14, 78, 30, 14), linear(BARK, (0, 0), (0, 1))),
                solid(shapes.ellipse(32, 1, 12, 15), WOOD.lit(0.3), line(shapes.ellipse(32, 1, 6, 8), BARK.dark, 2)),
                at=(-4, -18), rotate=-12)
    stone = solid(shapes.blob((-10, 10), (22, 4), (44, 26), (30, 48), (-6, 48), (-24, 30)), rounded(STONE),
                  highlight(2, 18, 8, 4))
    return [log, stone]


def other():
    return [solid(shapes.star(0, 2, 54, 24), rounded(GOLD), highlight(-10, -14, 8, 3, rotate=-50)),
            fill(shapes.circle(0, 4, 8), WHITE, opacity=0.6)]


def decor():
    """A flowerpot in bloom."""
    pot = "M-30 0H30L22 46H-22Z"
    bloom = [group(solid(shapes.circle(0, -16, 13), rounded(ramp), width=2.6), at=at)
             for at, ramp in (((-18, -10), ROSE), ((18, -12), GOLD), ((0, -26), ALERT))]
    return [stalk("M0 0V-30M-14-6L-18-20M14-6L18-22", LEAVES.at(0.5), 4), bloom,
            solid(pot, linear(ALERT.shaded(0.1), (0, 0), (1, 0))), solid(shapes.rect(-36, -6, 72, 14, 5), ALERT)]


def tiles():
    """Paving slabs seen from above."""
    return [group(solid(shapes.rect(-22, -22, 44, 44, 6), linear(PATH, (0, 0), (1, 1))), at=at, rotate=8)
            for at in ((-24, -24), (24, -20), (-20, 24), (26, 26))]


def for_guests():
    """A small house with a heart on its door."""
    walls = shapes.rect(-36, -8, 72, 54, 6)
    roof = shapes.polygon((-50, -4), (0, -50), (50, -4))
    heart = "M0-2C5-12 19-8 18 2C17 11 7 17 0 22C-7 17-17 11-18 2C-19-8-5-12 0-2Z"
    return [solid(walls, linear(PAPER, (0, 0), (1, 1))), solid(roof, rounded(ALERT)),
            group(solid(heart, rounded(ROSE), width=2.4), at=(0, 16))]


def energy():
    bolt = shapes.polygon((-6, -55), (30, -55), (12, -16), (38, -16), (-20, 56), (-7, 8), (-35, 8))
    return solid(bolt, LIGHTNING, line("M0-45L-19-3", WHITE, 4.5, opacity=0.85))


def instruments():
    """A hammer over a spanner."""
    spanner = group(stalk("M0-30V40", METAL.light, 12),
                    solid("M-16-52Q-20-30 0-28Q20-30 16-52L8-44H-8Z", rounded(METAL)), rotate=40)
    hammer = group(stalk("M0-24V46", WOOD.light, 9), solid(shapes.rect(-28, -44, 56, 22, 5), rounded(METAL)),
                   rotate=-40)
    return [spanner, hammer]


def fertilizers():
    """A sack of fertiliser with a sprout on it."""
    sack = "M-34-30Q-40 20-32 46H32Q40 20 34-30Q0-40-34-30Z"
    return [solid(sack, linear(PAPER.shaded(0.2), (0, 0), (1, 0)), line("M-30-22Q0-30 30-22", BARK, 3)),
            stalk("M0 30V6", LEAVES.at(0.5), 4),
            group(solid(leaf_shape(22, 11), LEAVES, width=2.4), at=(0, 10), rotate=-50),
            group(solid(leaf_shape(22, 11), LEAVES, width=2.4), at=(0, 10), rotate=50)]


for name, draw in (("all", every), ("coins", coin_stack), ("materials", materials), ("other", other),
                   ("decor", decor), ("tile", tiles), ("for_guests", for_guests), ("energy", energy),
                   ("instruments", instruments), ("fertilizers", fertilizers)):
    save_icon(f"icon_subcategory_{name}", draw())

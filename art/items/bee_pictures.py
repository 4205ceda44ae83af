"""The bee garden's pictures: its three travels, and the targets of the day's list with a bee beside them."""

from kit import shapes, trees
from kit.icons import save_icon, solid
from kit.paint import fill, highlight, line, linear, rounded
from kit.palette import GOLD, INK, LEAVES, STONE, WHITE, WOOD, Ramp
from kit.plants import flower, foliage, trunk, tuft
from kit.svg import group

STRIPE = "#4a2f1b"
BODY = Ramp("#ffe66b", "#f2a31b")
WING = Ramp("#ffffff", "#cfeaff")
APPLE = Ramp("#ff8a6b", "#d6382c")
LINDEN = Ramp("#fff3a0", "#e6c23a")
BAG = Ramp("#e8b877", "#b97c3f")


def bee(at=(0, 0), scale=1.0):
    """A round bee flying to the right, wings up."""
    body = shapes.ellipse(0, 0, 24, 17)
    return group(solid(shapes.ellipse(-8, -22, 12, 16), rounded(WING), width=2.2),
                 solid(shapes.ellipse(8, -24, 12, 17), rounded(WING), highlight(5, -30, 4, 3), width=2.2),
                 solid(body, linear(BODY, (0.3, 0), (0.7, 1)), line("M-8-15V15M4-16V16", STRIPE, 5),
                       highlight(-10, -8, 6, 3)),
                 fill(shapes.circle(15, -3, 3.2), INK), line("M20-12Q26-22 30-20", INK, 2.4),
                 at=at, scale=scale)


def trail(*points):
    """The dotted way the bee came."""
    return [fill(shapes.circle(x, y, r), WHITE, opacity=0.9) for x, y, r in points]


def travel_long():
    bag = solid(shapes.rect(-14, -8, 28, 24, 6), rounded(BAG), line("M-14 0H14", WOOD.dark, 2))
    return [[tuft((x, 48), 18) for x in (-42, -10, 26)],
            [flower((x, y), 9, color) for (x, y), color in (((-30, 40), GOLD.light), ((12, 44), WHITE), ((40, 38), APPLE.light))],
            trail((-52, 10, 3), (-40, 0, 3.5), (-28, -6, 4)),
            group(bag, at=(6, 14)), bee((6, -8), 1.0)]


def travel_orchard():
    apple = solid("M0-20Q22-30 26-2Q28 26 0 28Q-28 26-26-2Q-22-30 0-20Z", rounded(APPLE), highlight(-10, -8, 6, 4))
    return [group(apple, at=(-14, 22), scale=1.15), line("M-14 0Q-12-10-6-14", WOOD.dark, 3.4),
            trail((-52, -30, 3), (-40, -36, 3.5)), bee((22, -12), 1.0)]


def travel_linden():
    leaf = solid("M0 30Q-34 10-30-18Q0-30 28-14Q32 12 0 30Z", linear(LEAVES, (0.2, 0), (0.8, 1)),
                 line("M0 28V-20", LEAVES.edge, 2.2))
    blossoms = [solid(shapes.circle(x, y, 7), rounded(LINDEN), width=1.8) for x, y in ((-18, 34), (-6, 40), (6, 34))]
    return [group(leaf, at=(-14, 8)), blossoms, trail((-52, -36, 3), (-42, -30, 3.5)), bee((24, -12), 1.0)]


def with_bee(*target):
    return [group(*target, at=(-10, 10)), bee((30, -20), 0.75)]


def grass():
    """A clump of meadow grass gone to seed, with clover at its foot."""
    stems = line("M-26 40Q-30 12-40-6M2 40Q4 4 6-18M18 40Q22 18 28 2", LEAVES.edge, 2.4)
    heads = [group(solid(shapes.ellipse(0, 0, 4, 9), rounded(Ramp("#f4e3a1", "#c9a962")), width=1.6),
                   at=(x, y), rotate=turn) for x, y, turn in ((-40, -12, -24), (6, -26, 0), (28, -4, 22))]
    clumps = [tuft((x, 42), height) for x, height in ((-30, 30), (12, 34), (-10, 42), (28, 26), (-40, 22))]
    clover = [group(solid(shapes.circle(0, -5, 5), rounded(LEAVES), width=1.4), at=(-20, 46), rotate=turn)
              for turn in (-60, 60, 180)]
    return with_bee(group(stems, heads, clumps, clover, flower((20, 42), 6, WHITE), at=(4, -2), scale=0.9))


def bush():
    return with_bee(group(foliage(((-26, 4, 22), (0, -10, 26), (24, 6, 22), (0, 16, 24)), seed=4), at=(0, 10)))


def tree():
    return with_bee(group(trunk(12, 40), at=(0, 44)), group(foliage(((-18, -18, 22), (10, -26, 24), (18, -4, 20), (-8, -2, 24)), seed=7), at=(0, 0)))


def stump():
    side = "M-26-4V20Q0 32 26 20V-4Z"
    return with_bee(solid(side, linear(Ramp(WOOD.light, WOOD.dark), (0, 0), (1, 0))),
                    solid(shapes.ellipse(0, -4, 26, 10), rounded(Ramp("#ffe9b8", "#e9bc78")),
                          line(shapes.ellipse(0, -4, 14, 5), WOOD.light, 2)))


def fir():
    return with_bee(group(trees.fir(), at=(-4, 48), scale=0.62))


def stone():
    """A field stone, low and flat, with a pebble beside it."""
    return with_bee(solid("M-36 34Q-40 14-20 8Q2 0 22 8Q38 16 32 34Z", rounded(STONE), highlight(-16, 14, 7, 3),
                          line("M2 10L6 20L2 26", STONE.edge, 1.8, opacity=0.6)),
                    solid(shapes.ellipse(38, 32, 9, 6), rounded(STONE), width=2))


def boulder():
    """A great boulder, as tall as wide, cracked and with moss on its crown."""
    rock = "M-40 36Q-48 4-30-22Q-10-44 16-38Q42-28 42 4Q44 30 34 38Q0 46-40 36Z"
    moss = shapes.blob((-30, -20), (-10, -40), (18, -38), (34, -22), (10, -24), (-14, -14))
    return with_bee(group(solid(rock, rounded(STONE.shaded(0.1)), fill(moss, rounded(LEAVES), opacity=0.95),
                          line("M-6-12L-12 6L-4 18M20 4L28 22", STONE.edge, 2, opacity=0.7),
                          highlight(-26, -2, 8, 4)),
                    [solid(shapes.ellipse(x, 40, r, r * 0.6), rounded(STONE), width=1.6) for x, r in ((-46, 5), (46, 6))],
                    tuft((-30, 42), 12), tuft((26, 44), 10), at=(4, -2), scale=0.9))


for kind, draw in (("bee_travel1", travel_long), ("bee_travel2", travel_orchard), ("bee_travel3", travel_linden),
                   ("bee_ga_grass", grass), ("bee_ga_bush", bush), ("bee_ga_tree", tree), ("bee_ga_fir", fir),
                   ("bee_ga_stump", stump), ("bee_ga_stone", stone), ("bee_ga_boulder", boulder)):
    save_icon(kind, draw())
save_icon("fr_linden", group(travel_linden()[0], travel_linden()[1], at=(22, -22), scale=1.45))

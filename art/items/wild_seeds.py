"""What grows wild things back where it is spread: acorns for new trees, seeds of grass, cuttings of bushes,
pebbles that grow into stones, and compost that grows a little of everything."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded
from kit.palette import BARK, LEAVES, PAPER, Ramp
from kit.plants import leaf_shape
from kit.svg import group

NUT = Ramp("#e8b56a", "#a8692c")
CUP = Ramp("#9c7a4c", "#5e4324")


def acorn(at, turn, size=1.0):
    nut = "M-16-4Q-18 22 0 32Q18 22 16-4Z"
    cup = shapes.ellipse(0, -6, 19, 11)
    scales = "M-12-10L-6-4M-4-12L2-6M6-12L12-6M-14-2H14"
    return group(solid(nut, rounded(NUT), line("M6 2Q10 14 4 24", NUT.edge, 2.2, opacity=0.45)),
                 solid(cup, linear(CUP, (0, 0), (1, 1)), line(scales, CUP.edge, 1.8, opacity=0.7)),
                 stalk("M0-16Q2-24 6-28", BARK.dark, 4), highlight(-8, 6, 3, 7, rotate=10),
                 at=at, rotate=turn, scale=size)


def acorns():
    return [group(solid(leaf_shape(40, 15), LEAVES), at=(18, 30), rotate=-70),
            acorn((-24, 6), -18), acorn((22, -6), 16, 0.9), acorn((0, 22), 4, 1.05)]


save_icon("fe_woods_grown", acorns())


# ---- Seeds of grass, bushes and stones, and compost for everything

POUCH = Ramp("#f0d9a6", "#b8924f")
COMPOST = Ramp("#a87450", "#5a3620")
PEBBLE = Ramp("#e6e4e0", "#9b9898")
BERRY = Ramp("#ff8fa8", "#c8344f")
GRASS = Ramp("#b6e46a", "#4f9a3a")


def pouch(tie, peeking, mark):
    """A tied pouch with what it holds peeking out of its neck, and a label stamped with what that grows into."""
    body = "M-40-6Q-48 40-4 48Q44 44 40-6Q30-18 0-18Q-30-18-40-6Z"
    neck = "M-20-18Q-26-34-16-42L0-34L16-42Q26-34 20-18Z"
    label = shapes.circle(2, 16, 21)
    return [solid(body, linear(POUCH, (0, 0), (1, 1)), fill("M10-12Q30 14 20 44H40V-12Z", POUCH.dark, opacity=0.3)),
            peeking, solid(neck, rounded(POUCH.lit(0.15))), stalk("M-22-20Q0-14 22-20", tie, 4),
            solid(label, rounded(PAPER), line(shapes.circle(2, 16, 17), tie, 1.6, opacity=0.7), width=2.6),
            group(mark, at=(2, 16)), highlight(-28, 2, 4, 10, rotate=8)]


def grass_seed():
    """Seeds of grass, and a tuft on the label."""
    seeds = [solid(shapes.ellipse(x, y, 3.4, 5), rounded(POUCH.shaded(0.2)), width=1.8) for x, y in ((-7, -45), (5, -48))]
    tuft = [group(solid(leaf_shape(22, 5), GRASS, width=2), at=(x, 12), rotate=r) for x, r in ((-8, -26), (0, 0), (8, 24))]
    return pouch(LEAVES.dark, seeds, tuft)


def bush_cuttings():
    """Cuttings of a bush, and a round bush with berries on the label."""
    twigs = [stalk("M-6-20Q-8-36-16-44", BARK.at(0.4), 4), stalk("M6-20Q10-34 18-42", BARK.at(0.4), 4),
             group(solid(leaf_shape(12, 6), LEAVES, width=2), at=(-16, -44), rotate=-50),
             group(solid(leaf_shape(11, 5), LEAVES, width=2), at=(18, -42), rotate=55)]
    bush = [solid("M-15 12Q-20 2-12-4Q-10-14 0-13Q10-14 12-4Q20 2 15 12Z", rounded(LEAVES), width=2),
            [solid(shapes.circle(x, y, 3.2), rounded(BERRY), width=1.6) for x, y in ((-6, 2), (6, -2), (2, 7))]]
    return pouch(BERRY.dark, twigs, bush)


def pebbles():
    """Pebbles, and a boulder on the label."""
    stones = [solid(shapes.ellipse(x, y, rx, ry), rounded(PEBBLE), width=2)
              for x, y, rx, ry in ((-8, -45, 8, 6), (7, -46, 7, 5))]
    boulder = [solid("M-15 11Q-18-2-8-9Q2-15 11-7Q18 1 15 11Z", rounded(PEBBLE), width=2),
               line("M-2-4Q2 2 0 8", PEBBLE.edge, 1.6, opacity=0.6), highlight(-7, -3, 3, 1.6)]
    return pouch(Ramp("#9b9898", "#5e5c5a").dark, stones, boulder)


def compost():
    bucket = "M-40-14L-32 44Q0 52 32 44L40-14Z"
    heap = "M-40-14Q-30-40-6-36Q10-48 26-34Q42-30 40-14Q0-4-40-14Z"
    bits = [group(solid(leaf_shape(12, 5), LEAVES.shaded(0.2), width=1.8), at=(x, y), rotate=r)
            for x, y, r in ((-20, -28, -40), (14, -34, 30), (2, -22, 80))]
    return [solid(bucket, linear(Ramp("#d99a55", "#a9692f"), (0, 0), (1, 0)),
                  line("M-36 6Q0 14 36 6M-34 26Q0 34 34 26", Ramp("#d99a55", "#a9692f").edge, 3, opacity=0.6)),
            solid(heap, rounded(COMPOST), [fill(shapes.circle(x, y, 2.4), COMPOST.light, opacity=0.7)
                                           for x, y in ((-24, -20), (-6, -28), (12, -22), (26, -18))]),
            bits, stalk("M-44-12Q0-64 44-12", Ramp("#9b9898", "#5e5c5a").at(0.4), 3)]


save_icon("fe_grass_grown", grass_seed())
save_icon("fe_bush_grown", bush_cuttings())
save_icon("fe_stone_grown", pebbles())
save_icon("fe_garbage_grown", compost())

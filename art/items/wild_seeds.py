"""What grows wild things back where it is spread: acorns for new trees, seeds of grass, cuttings of bushes,
pebbles that grow into stones, and compost that grows a little of everything."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded
from kit.palette import BARK, LEAVES, Ramp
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


def pouch(tie, *shown):
    body = "M-40-6Q-48 40-4 48Q44 44 40-6Q30-18 0-18Q-30-18-40-6Z"
    neck = "M-20-18Q-26-34-16-42L0-34L16-42Q26-34 20-18Z"
    return [solid(body, linear(POUCH, (0, 0), (1, 1)), fill("M10-12Q30 14 20 44H40V-12Z", POUCH.dark, opacity=0.3)),
            solid(neck, rounded(POUCH.lit(0.15))), stalk("M-22-20Q0-14 22-20", tie, 4), shown,
            highlight(-26, 4, 5, 12, rotate=8)]


def grass_seed():
    blades = [group(solid(leaf_shape(30, 7), GRASS, width=2.2), at=(x, 18), rotate=r)
              for x, r in ((-14, -24), (0, 0), (14, 22))]
    return pouch(LEAVES.dark, blades, [fill(shapes.ellipse(x, 38, 3.4, 2.2), POUCH.dark) for x in (-20, -6, 8, 22)])


def bush_cuttings():
    twigs = [stalk("M-12 34Q-8 10 4 0", BARK.at(0.4), 4), stalk("M10 36Q8 16 18 4", BARK.at(0.4), 4)]
    leaves = [group(solid(leaf_shape(18, 8), LEAVES, width=2), at=(x, y), rotate=r)
              for x, y, r in ((4, 2, 40), (-6, 14, -50), (18, 6, 30))]
    berries = [solid(shapes.circle(x, y, 5), rounded(BERRY), width=2) for x, y in ((-14, 24), (22, 22))]
    return pouch(BERRY.dark, twigs, leaves, berries)


def pebbles():
    stones = [solid(shapes.ellipse(x, y, rx, ry), rounded(PEBBLE), highlight(x - rx * 0.4, y - ry * 0.4, 3, 1.6), width=2.4)
              for x, y, rx, ry in ((-18, 24, 13, 9), (10, 28, 14, 10), (-2, 8, 12, 8), (20, 10, 9, 7))]
    return pouch(Ramp("#9b9898", "#5e5c5a").dark, stones)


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

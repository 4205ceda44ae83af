"""What grows wild things back where it is spread: a handful of acorns for new trees."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import highlight, line, linear, rounded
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

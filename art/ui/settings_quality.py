"""The two choices of graphics in the settings, each a little view of the same meadow: the detailed one with
shaded trees, flowers and tufts, the simple one in flat colours with the tufts and flowers left out."""

from _style import EDGE
from kit import shapes
from kit.paint import fill, line, linear
from kit.palette import CLOUD, GRASS, INK, LEAVES, NEEDLES, PATH, WHITE, WOOD, Ramp
from kit.plants import flower, tuft
from kit.sky import cloud
from kit.svg import group, save, within
from kit.trees import bush, fir, tree

WIDTH, HEIGHT = 300, 200
FRAME = shapes.rect(EDGE, EDGE, WIDTH - 2 * EDGE, HEIGHT - 2 * EDGE, 22)
SKY = Ramp("#cdeffa", "#a9e0f4")
HILL = f"M0 118Q80 92 160 110T{WIDTH} 100V{HEIGHT}H0Z"
PATH_WAY = f"M118 {HEIGHT}Q136 160 176 140T236 118L244 122Q210 140 190 156T150 {HEIGHT}Z"


def detailed():
    flowers = [flower(at, 4.5, color) for at, color in (((52, 168), "#ffe3ee"), ((92, 180), WHITE),
                                                        ((214, 176), "#fff3a8"), ((262, 160), "#ffe3ee"))]
    tufts = [tuft(at, 11) for at in ((30, 150), (76, 186), (196, 190), (248, 182), (282, 140))]
    return [fill(FRAME, linear(SKY)),
            cloud([(58, 48, 13), (86, 42, 17), (108, 50, 11)]),
            fill(HILL, linear(GRASS)),
            fill(PATH_WAY, linear(PATH)),
            group(fir(), at=(236, 126), scale=0.52),
            group(tree(), at=(74, 140), scale=0.62),
            group(bush(), at=(150, 132), scale=0.7),
            flowers, tufts]


def simple():
    crown = shapes.circle(74, 84, 40)
    cone = shapes.polygon((236, 36), (262, 118), (210, 118))
    return [fill(FRAME, SKY.light),
            fill(shapes.ellipse(72, 44, 26, 10), CLOUD.light),
            fill(HILL, GRASS.light),
            fill(PATH_WAY, PATH.light),
            fill(shapes.rect(231, 110, 10, 16), WOOD.dark), fill(cone, NEEDLES.dark),
            fill(shapes.rect(68, 110, 12, 30), WOOD.dark), fill(crown, LEAVES.light),
            fill(shapes.ellipse(150, 122, 24, 14), LEAVES.dark)]


for name, scene in (("settings_quality_high", detailed()), ("settings_quality_low", simple())):
    save(name, within(FRAME, scene), line(FRAME, INK, EDGE), size=(WIDTH, HEIGHT))

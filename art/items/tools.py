"""The hand tools, a head on a wooden handle. Each level shines in another metal."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, line, linear
from kit.palette import BARK, GOLD, WHITE, WOOD, Ramp
from kit.svg import group

METALS = (Ramp("#e3ebf1", "#8194a6"), Ramp("#ffc79a", "#c0622f"), GOLD)
HANDLE = "M-34 46L30-40"


def handle(path=HANDLE, thickness=9):
    return stalk(path, WOOD.light, thickness)


def shine(path):
    return line(path, WHITE, 3, opacity=0.8)


def axe(metal):
    blade = "M6-30Q28-46 44-20Q46-2 30 8Q26-12 6-12Z"
    return [handle(), solid(blade, linear(metal, (0, 0), (1, 1))), shine("M14-30Q28-38 38-22")]


def pickaxe(metal):
    head = "M-30-30Q2-52 40 -6L34 0Q4-30-28-22Z"
    return [handle("M-30 48L22-22"), solid(head, linear(metal, (0, 0), (1, 1))), shine("M-20-32Q4-44 30-14")]


def shovel(metal):
    spade = "M6-22Q30-50 48-44Q54-26 26 2Q14 0 6-22Z"
    return [handle("M-40 50L18-10"), solid(spade, linear(metal, (0, 0), (1, 1))), shine("M22-34Q36-44 44-38")]


def hammer(metal):
    head = shapes.rect(-24, -12, 48, 24, 5)
    return [handle("M-34 50L10-22"), group(solid(head, linear(metal, (0, 0), (0, 1))), shine("M-16-6H16"),
                                            rotate=35, at=(16, -30))]


def basket(metal):
    bowl = "M-44-6H44L32 42H-32Z"
    weave = "M-38 8H38M-35 22H35M-33 34H33M-18-6L-14 42M0-6V42M18-6L14 42"
    return [stalk("M-34-6Q0-64 34-6", BARK.light, 7),
            solid(bowl, linear(WOOD, (0, 0), (0, 1)), line(weave, BARK.dark, 2.4)),
            solid(shapes.rect(-48, -12, 96, 12, 5), linear(metal, (0, 0), (0, 1)))]


def pan(metal):
    return [handle("M8 10L50 48", 10), solid(shapes.ellipse(-14, -10, 40, 34), linear(metal, (0, 0), (1, 1)),
                                                 fill(shapes.ellipse(-14, -10, 29, 24), metal.dark, opacity=0.6)),
            shine("M-40-18Q-36-34-20-40")]


def fishing_rod(metal):
    return [handle("M-44 50L36-48", 6), line("M36-48Q50-10 40 22", "#4a2f1b", 2.5),
            solid(shapes.circle(-26, 28, 10), linear(metal, (0, 0), (1, 1))),
            solid("M34 18Q44 24 40 36Q30 34 34 18Z", linear(metal, (0, 0), (1, 1)))]


for draw in (axe, pickaxe, shovel, hammer, basket, pan, fishing_rod):
    for level, metal in enumerate(METALS):
        save_icon(draw.__name__ + (f"_{level}" if level else ""), draw(metal))

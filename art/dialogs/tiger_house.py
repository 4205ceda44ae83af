"""The tiger's chest in the interface: shut with its striped bands and paw lock, and open with its lid thrown
back and a glow of the treasure inside. Both share one frame, so that one takes the other's place."""

from kit import shapes
from kit.icons import solid
from kit.paint import fill, glow, highlight, line, linear, rounded
from kit.palette import GOLD, WOOD, Ramp
from kit.svg import group, save

FRAME = (300, 300)
AMBER = Ramp("#ffb648", "#ee6f1c")
STRIPE = "#5a3418"
COIN = GOLD


def bands(top, bottom):
    return [fill(f"M{x - 7} {top}Q{x + 4} {(top + bottom) / 2} {x - 5} {bottom}H{x + 5}"
                 f"Q{x + 12} {(top + bottom) / 2} {x + 7} {top}Z", STRIPE, 0.8) for x in (-70, -28, 34, 74)]


def paw(x, y, size, color):
    toes = "".join(shapes.ellipse(x + dx * size, y + dy * size, 0.16 * size, 0.2 * size)
                   for dx, dy in ((-0.38, -0.1), (-0.14, -0.38), (0.14, -0.38), (0.38, -0.1)))
    return fill(toes + shapes.ellipse(x, y + 0.22 * size, 0.3 * size, 0.24 * size), color)


def box():
    return [fill(shapes.ellipse(0, 92, 120, 16), "#1f3d14", 0.2),
            solid(shapes.rect(-100, -10, 200, 100, 12), linear(AMBER, (0, 0), (1, 1)), bands(-6, 86)),
            solid(shapes.rect(-104, -14, 208, 16, 6), rounded(WOOD))]


def chest_shut():
    lid = [solid("M-104-14V-52Q0-110 104-52V-14Z", linear(AMBER.lit(0.15), (0, 0), (1, 1)), bands(-84, -18)),
           solid(shapes.rect(-20, -30, 40, 44, 8), rounded(GOLD)), paw(0, -9, 26, STRIPE),
           highlight(-60, -62, 18, 6)]
    return group(box(), lid, at=(150, 170))


def chest_open():
    """The lid thrown back shows its dark lining inside a striped rim; coins heap over the front and spill out."""
    lid = [solid("M-104-16L-96-96Q0-132 96-96L104-16Z", linear(AMBER.shaded(0.25), (0, 0), (1, 1)), bands(-110, -18)),
           fill("M-86-24L-80-86Q0-114 80-86L86-24Z", linear(Ramp("#a0522a", "#5a2c14"), (0, 0), (0, 1)), 0.9)]
    coin = lambda x, y, r: solid(shapes.circle(x, y, r), rounded(COIN), paw(x, y - 1, r, AMBER.dark), width=3)
    treasure = [glow(0, -24, 120, 66, GOLD.light, 0.75),
                [coin(x, -22 + dy, 18) for x, dy in ((-52, 6), (-16, -6), (22, -2), (58, 8), (-34, -16), (40, -14))]]
    spilled = [coin(x, y, r) for x, y, r in ((-112, 84, 14), (110, 80, 16), (84, 96, 12))]
    sparkles = [group(fill(shapes.star(0, 0, 10, 3, 4), "#ffffff", 0.9), at=(x, y)) for x, y in ((-70, -60), (64, -70), (0, -50))]
    return group(lid, treasure, box(), spilled, sparkles, at=(150, 170))


save("tiger_chest", chest_shut(), size=FRAME)
save("tiger_chest_open", chest_open(), size=FRAME)

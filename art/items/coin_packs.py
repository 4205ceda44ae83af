"""The packs of coins that the shop sells for gold: a short stack, a tied pouch and a chest that brims over,
so that the larger pack looks the richer at a glance."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear
from kit.palette import GOLD, INK, WOOD, Ramp
from kit.svg import group

RIM = GOLD.shaded(0.3).dark
CLOTH = Ramp("#f3dca8", "#c79a58")
IRON = Ramp("#b9b4ac", "#77716a")
STRING = "#d6382c"


def flat_coin(x, y, rx=26):
    """A coin lying down, seen from a little above: its face and its edge below."""
    ry = rx * 0.42
    edge = shapes.rect(x - rx, y - ry / 2, 2 * rx, ry + 7, ry)
    return [solid(edge, RIM),
            solid(shapes.ellipse(x, y - 3, rx, ry), linear(GOLD, (0.2, 0), (0.8, 1))),
            line(shapes.ellipse(x, y - 3, rx * 0.66, ry * 0.6), RIM, 2, opacity=0.7)]


def standing_coin(x, y, r=22, rotate=0):
    return group(solid(shapes.circle(0, 0, r), linear(GOLD, (0.2, 0), (0.8, 1)),
                       line(shapes.circle(0, 0, r * 0.68), RIM, 2.4),
                       line(f"M{-r * 0.75:.1f} {-r * 0.3:.1f}A{r} {r} 0 0 1 {-r * 0.3:.1f} {-r * 0.75:.1f}",
                            "#ffffff", 3, opacity=0.8)),
                 at=(x, y), rotate=rotate)


def stack():
    coins = []
    for i in range(4):
        coins += flat_coin(-14, 36 - 13 * i)
    return [coins, standing_coin(28, 22, 24, rotate=14)]


def pouch():
    body = "M-40 44C-58 20-40-12-14-22L14-22C40-12 58 20 40 44Z"
    neck = "M-16-22C-24-34-26-44-14-48C-6-40 6-40 14-48C26-44 24-34 16-22Z"
    return [solid(body, CLOTH, line("M-22 40C-34 20-26 0-10-12", CLOTH.dark, 3, opacity=0.5),
                  highlight(-24, 8, 8, 4, rotate=-60)),
            solid(neck, CLOTH),
            stalk("M-18-24Q0-16 18-24", STRING, 5),
            flat_coin(-30, 50, 20), standing_coin(34, 40, 20, rotate=-12), standing_coin(4, 4, 16)]


def chest():
    lid = "M-50-6V-26C-50-44 50-44 50-26V-6Z"
    box = shapes.rect(-52, -6, 104, 54, 6)
    heap = "M-46-6C-40-30-14-40 0-38C14-40 40-30 46-6Z"
    return [solid(lid, WOOD, line("M-50-20H50", WOOD.dark, 3, opacity=0.6)),
            solid(heap, linear(GOLD, (0.3, 0), (0.7, 1)),
                  [line(shapes.ellipse(x, y, 8, 3.5), RIM, 2) for x, y in ((-24, -16), (2, -26), (26, -14), (-6, -12))]),
            standing_coin(-20, -30, 15, rotate=-20), standing_coin(16, -34, 15, rotate=12),
            solid(box, linear(WOOD, (0, 0), (0, 1)),
                  fill(shapes.rect(-52, 8, 104, 8, 0), WOOD.dark, opacity=0.5),
                  line("M-18-6V48M18-6V48", IRON.dark, 6)),
            solid(shapes.rect(-9, 6, 18, 20, 4), IRON, fill(shapes.circle(0, 14, 3), INK)),
            flat_coin(-40, 52, 18), standing_coin(46, 40, 16, rotate=20)]


save_icon("st_coins_small", stack())
save_icon("st_coins_medium", group(pouch(), at=(0, -4), scale=0.92))
save_icon("st_coins_large", group(chest(), at=(-3, -3), scale=0.86))

"""The festivals' pictures in the interface: the spoon and spool tokens they pay in, the pictures of their
orders, and their prizes."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, glow, highlight, line, linear, rounded
from kit.palette import ALERT, GOLD, PAPER, WATER, WOOD, Ramp
from kit.svg import group

TOMATO = Ramp("#ff9a7a", "#d8483a")
LEAF = Ramp("#b9f07a", "#4fa82d")
SKY = Ramp("#8fd0ff", "#3f86c9")
VIOLET = Ramp("#d2adff", "#8451d0")
CRUST = Ramp("#ffd08a", "#c9772f")
STEEL = Ramp("#d9dde3", "#7d838c")
CREAM = Ramp("#fffaf0", "#efd9b6")


def coin_rim(ramp):
    rim = shapes.scalloped(*(shapes.polar(52, 30 * i) for i in range(12)), bulge=0.4)
    return [solid(rim, rounded(ramp)), fill(shapes.circle(0, 0, 41), ramp.shaded(0.22).dark)]


def spoon_token():
    spoon = group(stalk("M0 34L0-6", WOOD.light, 8), solid(shapes.ellipse(0, -18, 14, 19), rounded(STEEL)),
                  highlight(-5, -24, 4, 6), rotate=-30)
    return [coin_rim(TOMATO), spoon, highlight(-30, -32, 8, 3, rotate=-45, opacity=0.8)]


def spool_token():
    spool = [solid(shapes.rect(-18, -16, 36, 32, 4), rounded(SKY)),
             line("M-18-8H18M-18 0H18M-18 8H18", SKY.dark, 2, 0.6),
             solid(shapes.rect(-24, -24, 48, 9, 3), rounded(WOOD)), solid(shapes.rect(-24, 15, 48, 9, 3), rounded(WOOD)),
             stalk("M18 4Q34 12 26 30", SKY.light, 3)]
    return [coin_rim(LEAF), group(spool, rotate=-12), highlight(-30, -32, 8, 3, rotate=-45, opacity=0.8)]


def pie():
    return [solid("M-50 4H50L40 30H-40Z", linear(CRUST.shaded(0.2), (0, 0), (0, 1))),
            solid(shapes.ellipse(0, 4, 50, 18), rounded(CRUST)),
            line("M-30 0L-10 8M-4-4L16 6M14-6L34 4", CRUST.dark, 3, 0.7),
            glow(0, -24, 24, 16, "#ffffff", 0.3), stalk("M-8-22q-6-12 2-24M10-20q-6-12 2-24", "#ffffff", 3)]


def soup():
    return [solid("M-46-6H46Q44 34 0 36Q-44 34-46-6Z", linear(TOMATO.shaded(0.1), (0, 0), (0, 1))),
            solid(shapes.ellipse(0, -6, 46, 12), rounded(TOMATO.lit(0.3))),
            stalk("M22-10L44-44", WOOD.light, 6), stalk("M-14-24q-6-12 2-22M6-26q-6-12 2-22", "#ffffff", 3)]


def salad():
    return [solid("M-50-4H50Q46 34 0 36Q-46 34-50-4Z", linear(SKY.lit(0.3), (0, 0), (0, 1))),
            [solid(shapes.circle(x, y, r), rounded(ramp)) for x, y, r, ramp in
             ((-26, -10, 14, LEAF), (0, -16, 16, LEAF), (24, -10, 13, LEAF), (-8, -6, 8, TOMATO), (14, -4, 7, TOMATO))],
            solid(shapes.ellipse(0, -4, 50, 8), rounded(SKY.lit(0.5)))]


def jam():
    return [solid(shapes.rect(-30, -20, 60, 56, 10), linear(VIOLET, (0, 0), (1, 1))),
            solid(shapes.rect(-34, -34, 68, 16, 5), rounded(Ramp("#ffe1e1", "#ff8a6b"))),
            line("M-34-30L34-22M-34-22L34-30", "#ffffff", 2, 0.6),
            solid(shapes.rect(-18, -2, 36, 22, 3), PAPER), highlight(-18, -8, 5, 10, rotate=0)]


def cake():
    return [solid(shapes.rect(-44, -4, 88, 36, 8), linear(CREAM, (0, 0), (0, 1))),
            solid(shapes.rect(-32, -30, 64, 30, 8), linear(Ramp("#ffd6e6", "#f08ab0"), (0, 0), (0, 1))),
            line("M-44 8Q-33 16-22 8T0 8T22 8T44 8", "#f08ab0", 4),
            [solid(shapes.rect(x - 3, -48, 6, 18, 2), rounded(SKY)) for x in (-14, 0, 14)],
            [solid(shapes.ellipse(x, -52, 4, 6), rounded(GOLD)) for x in (-14, 0, 14)]]


def lanterns():
    return [stalk("M-54-34Q0-14 54-34", "#6b4a2a", 3),
            [group(glow(0, 8, 20, 20, GOLD.light, 0.5), solid(shapes.ellipse(0, 8, 15, 18), rounded(ramp)),
                   solid(shapes.rect(-7, -12, 14, 6, 2), rounded(WOOD)), at=(x, y))
             for x, y, ramp in ((-32, -18, TOMATO), (0, -8, GOLD), (32, -18, LEAF))]]


def garland():
    flags = [solid(shapes.polygon((x - 10, y), (x + 10, y), (x, y + 26)), rounded(ramp))
             for x, y, ramp in ((-40, -26, TOMATO), (-20, -16, GOLD), (0, -12, SKY), (20, -16, LEAF), (40, -26, VIOLET))]
    return [stalk("M-56-34Q0 0 56-34", "#6b4a2a", 3), flags]


def kite():
    body = shapes.polygon((0, -54), (34, -10), (0, 30), (-34, -10))
    return [solid(body, linear(TOMATO, (0, 0), (1, 1)), line("M0-54V30M-34-10H34", TOMATO.dark, 2.5, 0.6)),
            stalk("M0 30Q-18 42-6 54", "#6b4a2a", 3),
            [solid(shapes.polygon((x - 6, y), (x + 6, y), (x, y + 8)), rounded(GOLD)) for x, y in ((-10, 40), (-4, 50))]]


def chair():
    return [stalk("M-22 44V-40M22 44V-4M-22-4H22", WOOD.dark, 7),
            solid(shapes.rect(-28, -8, 56, 12, 3), rounded(WOOD)),
            solid(shapes.rect(-26, -46, 12, 44, 3), rounded(WOOD.shaded(0.1))),
            solid(shapes.rect(-24, -44, 8, 8, 2), rounded(TOMATO))]


def toy():
    wheels = [solid(shapes.circle(x, 30, 11), rounded(WOOD.shaded(0.3)), fill(shapes.circle(x, 30, 3), WOOD.dark))
              for x in (-24, 24)]
    return [solid(shapes.rect(-42, -6, 84, 32, 8), linear(SKY, (0, 0), (1, 1))),
            solid(shapes.rect(-18, -34, 36, 30, 6), rounded(GOLD)),
            solid(shapes.rect(-10, -28, 20, 14, 3), rounded(SKY.lit(0.5))), wheels,
            stalk("M42 10Q52 4 54-6", "#6b4a2a", 3)]


def prize(ramp, ribbon, badge):
    """A wrapped prize with the festival's badge on its tag."""
    return [solid(shapes.rect(-42, -14, 84, 54, 8), linear(ramp, (0, 0), (1, 1))),
            solid(shapes.rect(-8, -14, 16, 54, 2), rounded(ribbon)),
            solid("M0-14C-18-50-52-34-24-14ZM0-14C18-50 52-34 24-14Z", rounded(ribbon)),
            group(badge, at=(34, 30), scale=0.34)]


save_icon("CookingCoins", spoon_token())
save_icon("CraftingCoins", spool_token())
save_icon("festival_order_pie", pie())
save_icon("festival_order_soup", soup())
save_icon("festival_order_salad", salad())
save_icon("festival_order_jam", jam())
save_icon("festival_order_cake", cake())
save_icon("festival_order_lantern", lanterns())
save_icon("festival_order_garland", garland())
save_icon("festival_order_kite", kite())
save_icon("festival_order_chair", chair())
save_icon("festival_order_toy", toy())
save_icon("bx_cooking_festival", prize(TOMATO, GOLD, spoon_token()))
save_icon("bx_crafting_festival", prize(LEAF, GOLD, spool_token()))
save_icon("bx_festival_treats", prize(VIOLET, Ramp("#ffe1e1", "#ff8a6b"), cake()))

"""The festivals' pictures in the interface: the spoon and spool tokens they pay in, the pictures of their
orders, and their prizes."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, glow, highlight, line, linear, rounded, sideways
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
    """A round tureen of tomato soup for the long table, its lid tipped back on one side, a ladle in it, steam."""
    body = "M-46-6Q-50 30-20 38H20Q50 30 46-6Z"
    return [stalk("M-14-26q-6-12 2-22M6-28q-6-12 2-22", "#ffffff", 3),
            stalk("M18-12L40-46", WOOD.light, 6), solid(shapes.ellipse(42, -48, 7, 5), rounded(STEEL), width=2.2),
            solid(body, linear(CREAM, (0, 0), (1, 1)), line("M-40 10Q0 22 40 10", TOMATO, 4, 0.8)),
            [stalk(f"M{x * 46} 2Q{x * 60} 4 {x * 56} 16", CREAM.dark, 5) for x in (-1, 1)],
            solid(shapes.ellipse(0, -6, 46, 12), CREAM.lit(0.2)), fill(shapes.ellipse(0, -6, 40, 9), rounded(TOMATO.lit(0.2))),
            fill(shapes.ellipse(-12, -8, 9, 2.6), "#ffffff", 0.8), fill(shapes.circle(10, -6, 3), LEAF.dark),
            solid(shapes.rect(-16, 38, 32, 8, 3), rounded(CREAM.shaded(0.1)), width=2.4),
            group(solid("M-44 0Q-40-18 0-20Q40-18 44 0Z", linear(CREAM, (0, 0), (0, 1)),
                        line("M-30-4Q0-12 30-4", TOMATO, 3, 0.7)),
                  solid(shapes.circle(0, -22, 6), rounded(TOMATO), width=2.2), at=(-30, -8), rotate=-28, scale=0.62),
            highlight(-32, 10, 4, 9, rotate=10)]


def salad():
    """A glass bowl heaped with a garden salad: frilled lettuce, tomato wedges, cucumber rounds and a sprig on top."""
    lettuce = [group(solid(shapes.scalloped((-16, 8), (-18, -8), (-6, -18), (8, -16), (18, -4), (14, 10), bulge=0.5),
                           rounded(LEAF), line("M-10 6Q0-2 8-12", LEAF.dark, 2, 0.6), width=2.6), at=(x, y), rotate=r)
               for x, y, r in ((-26, -12, -20), (22, -14, 20), (0, -22, 0))]
    wedges = [group(solid("M-10 4Q0-14 10 4Z", rounded(TOMATO), line("M-6 2Q0-6 6 2", TOMATO.lit(0.5).light, 1.6),
                          width=2.2), at=(x, y), rotate=r) for x, y, r in ((-14, -6, -16), (18, -4, 14))]
    cucumbers = [solid(shapes.ellipse(x, y, 8, 6), rounded(Ramp("#eaffd0", "#9fd66a")),
                       line(shapes.ellipse(x, y, 8, 6), LEAF.dark, 2.4), width=1.8) for x, y in ((-32, -2), (2, 0), (34, -2))]
    return [solid(shapes.ellipse(0, -2, 52, 8), rounded(SKY.lit(0.6))), lettuce,
            solid("M-52-2H52Q48 36 0 38Q-48 36-52-2Z", linear(SKY.lit(0.45), (0, 0), (0, 1)),
                  line("M-40 14Q0 26 40 14", "#ffffff", 3, 0.5)),
            wedges, cucumbers, highlight(-34, 10, 4, 9, rotate=10)]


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
    """A box kite for the fair, unlike the toy house's flat diamond: two bands of sky-blue cloth on a frame of
    sticks, tilted in the wind, with a tail of gold bows."""
    cells = [solid(shapes.polygon((-22, y), (22, y - 14), (22, y + 6), (-22, y + 20)), linear(SKY, (0, 0), (1, 1)),
                   line(f"M0 {y - 7}V{y + 13}", SKY.dark, 2, 0.6), width=3) for y in (-40, 4)]
    sticks = line("M-22-40V24M22-54V10M0-47V17", WOOD.dark, 3.4)
    tail = stalk("M-22 24Q-32 36-22 44Q-14 50-22 56", "#6b4a2a", 2.6)
    bows = [group(solid("M0 0L-7-5V5ZM0 0L7-5V5Z", rounded(GOLD), width=1.8), at=(x, y)) for x, y in ((-29, 38), (-19, 52))]
    return group(sticks, cells, line("M-22-20L22-34M-22 4L22-10", SKY.edge, 2, 0.6), tail, bows,
                 at=(14, -4), rotate=-12, scale=0.88)


def chair():
    """A wooden chair for the fair seen from one corner: a back of two slats, a red cushion and four turned legs."""
    legs = [stalk(path, WOOD.dark, 6) for path in ("M-30 4V46", "M26 14V52", "M-6-4V34", "M40 0V38")]
    seat = solid("M-38 4L-8-8L46 0L18 16Z", linear(WOOD.lit(0.2), (0, 0), (1, 1)), width=3)
    edge = solid("M-38 4L18 16V24L-38 12Z", sideways(WOOD), width=3)
    side = solid("M18 16L46 0V8L18 24Z", WOOD.shaded(0.2), width=3)
    cushion = solid("M-28 2L-6-6L36 0L14 10Z", rounded(TOMATO), line("M-16 0L22 4", TOMATO.dark, 1.6, 0.5), width=2.4)
    back = [stalk("M-34 4V-52", WOOD.dark, 7), stalk("M-4-8V-58", WOOD.dark, 7),
            solid("M-36-46L-2-56V-42L-36-32Z", linear(WOOD, (0, 0), (1, 0)), width=2.6),
            solid("M-36-24L-2-34V-22L-36-12Z", linear(WOOD, (0, 0), (1, 0)), width=2.6)]
    return group(legs[2:3], back, legs[3:], seat, edge, side, cushion, legs[:2], at=(-4, 4), scale=0.95)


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
save_icon("festival_order_soup", group(soup(), at=(0, 4), scale=0.86))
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

"""What the craft houses make: the mill's flour, oil and sawdust, drinks and soups, dried goods, furniture,
jams, flowers, feasts, paints, toys, iron, rolls, coffee, sweets, bricks, shoes, candles and jewels."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, glow, highlight, line, linear, rounded, sideways
from kit.palette import ALERT, BARK, GOLD, INK, LEAVES, PAPER, STONE, WATER, WHITE, WOOD, Ramp
from kit.plants import flower, leaf
from kit.svg import group

CREAM = Ramp("#fff4d6", "#f0d6a0")
SACK = Ramp("#f7ecd4", "#d6bd8e")
AMBER = Ramp("#ffd66b", "#d98a1b")
ORANGE = Ramp("#ffb35c", "#e9781f")
BERRY = Ramp("#ff8fa8", "#d63a62")
TOMATO = Ramp("#ff7d6b", "#d6382c")
CORN = Ramp("#fff08a", "#f2c21b")
GLASS = Ramp("#f2fdff", "#b3e6f3")
CLAY = Ramp("#f0a978", "#b8643c")
PLANK = Ramp("#f0c58a", "#c48645")
COFFEE = Ramp("#c98f62", "#6e3f22")
IRON = Ramp("#c4c8d2", "#666b7a")
TEAL = Ramp("#8fe0d2", "#2f9c8e")
SKY = Ramp("#9fd6ff", "#3f8fdc")
MOSS = Ramp("#c9f2a2", "#5fa83c")
PLUM = Ramp("#e3a6e8", "#9a4fb0")
WAX = Ramp("#fff6c8", "#f0cf6a")
CRUST = Ramp("#ffd58a", "#d98c3a")
BRICK = Ramp("#f29a74", "#b5553a")
TILE = Ramp("#8fd0ff", "#2f6fc0")
BASKET = Ramp("#efd9a6", "#b8924f")


def bowl(broth, contents=()):
    return [solid("M-48 0Q-44 40 0 42Q44 40 48 0Z", sideways(CREAM), line("M-38 20Q0 30 38 20", CREAM.edge, 2, 0.4)),
            solid(shapes.ellipse(0, 0, 48, 13), CREAM.lit(0.2)), fill(shapes.ellipse(0, 0, 42, 9), rounded(broth)),
            list(contents), highlight(-30, 18, 8, 3)]


def steam(xs, top=-20):
    return [line(f"M{x} {top}Q{x - 6} {top - 10} {x} {top - 20}Q{x + 6} {top - 30} {x} {top - 40}", PAPER.dark, 3.4, 0.8)
            for x in xs]


def glass_of(juice, height=70):
    top = -height / 2
    body = f"M-24 {top}L-18 {-top}Q0 {-top + 6} 18 {-top}L24 {top}Z"
    return [solid(body, GLASS), fill(f"M-22 {top + 16}L-17.5 {-top - 2}Q0 {-top + 3} 17.5 {-top - 2}L22 {top + 16}Z",
                                     rounded(juice)),
            line(f"M-16 {top + 8}L-12 {-top - 8}", WHITE, 4, 0.6)]


def jar(contents, label=None):
    body = "M-30 44Q-38 40-38 24V-10Q-38-20-28-22H28Q38-20 38-10V24Q38 40 30 44Z"
    parts = [solid(body, rounded(contents)), solid(shapes.rect(-30, -38, 60, 16, 5), rounded(CREAM)),
             line("M-30-30H30", CREAM.edge, 1.6, 0.6),
             solid(shapes.rect(-24, -2, 48, 28, 6), CREAM.lit(0.3), width=2.4)]
    if label:
        parts.append(group(label, at=(0, 12), scale=0.55))
    parts.append(highlight(-24, 8, 4, 10, rotate=0))
    return parts


def apple(x=0, y=0, r=18):
    return group(solid(shapes.circle(0, 0, r), rounded(TOMATO), highlight(-r * 0.4, -r * 0.3, r * 0.22, r * 0.14)),
                 stalk(f"M0 {-r + 2}Q2 {-r - 6} 6 {-r - 10}", BARK.dark, 2.4),
                 solid(f"M3 {-r - 2}Q14 {-r - 12} 20 {-r - 4}Q12 {-r + 2} 3 {-r - 2}Z", LEAVES, width=2), at=(x, y))


def strawberry(x=0, y=0, s=1.0):
    body = "M0 20Q-20 6-16-8Q-12-16 0-14Q12-16 16-8Q20 6 0 20Z"
    seeds = [fill(shapes.ellipse(dx, dy, 1.4, 2), CORN.light) for dx, dy in ((-7, -4), (5, -6), (-2, 4), (8, 3), (0, 12))]
    return group(solid(body, rounded(BERRY), seeds), solid("M-10-14L-4-20L0-14L4-20L10-14Q0-10-10-14Z", LEAVES, width=2),
                 at=(x, y), scale=s)


def tulip(x, y, ramp, lean=0):
    return group(stalk(f"M0 0Q{lean} -30 {lean * 0.6} -50", LEAVES.dark, 4),
                 solid("M-10-48Q-12-66-6-70L0-62L6-70Q12-66 10-48Q0-42-10-48Z", rounded(ramp), width=2.4), at=(x, y))


def crystal(x, y, s=1.0, ramp=TEAL):
    return group(solid("M-10-4L-5-12H5L10-4L0 12Z", rounded(ramp), line("M-10-4H10M-5-12L0 12L5-12", WHITE, 1.2, 0.6),
                       width=2.4), at=(x, y), scale=s)


def bottle(contents, cork=WOOD):
    body = "M-10-34V-22Q-28-14-28 6V36Q-28 44-20 44H20Q28 44 28 36V6Q28-14 10-22V-34Z"
    return [solid(body, GLASS), fill("M-24 0Q-24-10-10-16H10Q24-10 24 0V34Q24 40 18 40H-18Q-24 40-24 34Z", rounded(contents)),
            solid(shapes.rect(-12, -46, 24, 14, 4), rounded(cork)), line("M-18 4V30", WHITE, 4, 0.6)]


# ---- The mill and the bench

sack = "M-40 44Q-48 10-32-24Q-22-36-20-40L20-40Q22-36 32-24Q48 10 40 44Q0 52-40 44Z"
save_icon("ra_flour", solid(sack, rounded(SACK), line("M-22-26Q0-18 22-26", SACK.edge, 2)),
          stalk("M-20-40Q0-34 20-40", BARK.dark, 4), solid("M-14-40Q-20-54-8-58Q0-52 0-44Q2-54 12-58Q20-54 14-40Z", CREAM.lit(0.3)),
          group(solid("M0 22Q-10 10-8-6Q0-18 8-6Q10 10 0 22Z", rounded(CORN),
                      line("M-6 0H6M-7 8H7M-5-6H5", CORN.edge, 1.4)), at=(0, 8)),
          highlight(-26, 0, 6, 12, rotate=10))
save_icon("ra_pumpkin_oil", bottle(AMBER, WOOD),
          group(solid("M-12 0Q-14-10 0-10Q14-10 12 0Q10 10 0 10Q-10 10-12 0Z", rounded(ORANGE),
                      line("M-4-9Q-6 0-4 9M4-9Q6 0 4 9", ORANGE.edge, 1.4)), at=(0, 18)))
def shaving(length, ramp):
    """A curl of wood off a plane: a ribbon that rolls up at its end."""
    return [solid(f"M0 0Q{length * 0.6} -10 {length} -2Q{length + 12} 8 {length} 16Q{length - 8} 16 {length - 6} 8"
                  f"Q{length - 6} 2 {length - 12} 4Q{length * 0.5} 6 0 12Z", ramp, width=2.4),
            line(f"M4 6Q{length * 0.5} 0 {length - 6} 2", ramp.edge, 1.4, 0.6)]


dust = Ramp("#fbe2b0", "#dcae6a")
burlap = Ramp("#e9cf9a", "#b08a52")
save_icon("ra_sawdust",
          solid("M-40 44Q-50 14-34-14Q-40-22-34-26Q0-34 34-26Q40-22 34-14Q50 14 40 44Q0 52-40 44Z", sideways(burlap),
                line("M-30 0Q0 8 30 0M-34 24Q0 32 34 24", burlap.edge, 1.6, 0.45)),
          solid("M-32-20Q-16-36 0-34Q18-38 32-20Q0-10-32-20Z", rounded(dust)),
          group(shaving(30, PLANK), at=(-26, -36), rotate=-16), group(shaving(26, PLANK.lit(0.2)), at=(2, -44), rotate=10),
          solid("M-4 50Q8 30 30 34Q52 36 58 50Z", rounded(dust), width=2.4),
          [fill(shapes.circle(x, y, 2), PLANK.dark, 0.7) for x, y in ((-20, -24), (8, -26), (22, -22), (14, 44), (34, 40), (46, 46))],
          group(shaving(22, PLANK.shaded()), at=(22, 26), rotate=-20), highlight(-30, 6, 4, 9, rotate=10))
crate_top = "M0-44L46-22L0 0L-46-22Z"
save_icon("ra_crate", solid("M-46-22L0 0V48L-46 26Z", PLANK, line("M-46-6L0 16M-46 10L0 32", PLANK.edge, 2)),
          solid("M46-22L0 0V48L46 26Z", PLANK.shaded(), line("M46-6L0 16M46 10L0 32", PLANK.edge, 2)),
          solid(crate_top, PLANK.lit(0.2), line("M-23-33L23-11M23-33L-23-11", PLANK.edge, 2)),
          stalk("M-46-14L0 8L46-14", BASKET.dark, 4))

# ---- The cider press

save_icon("ra_apple_juice", group(glass_of(AMBER), group(solid("M0 0A16 16 0 0 1 16 0Z", CREAM, width=2.4), at=(14, -34)),
          apple(-4, -48, 10), at=(0, 8), scale=0.86))
save_icon("ra_carrot_juice", group(bottle(ORANGE, CREAM),
          group([solid("M0 0Q-10-12-6-22Q2-14 0 0Z", LEAVES, width=2), solid("M0 0Q10-12 6-22Q-2-14 0 0Z", LEAVES, width=2)],
                at=(0, -44)), at=(0, 6), scale=0.86))
save_icon("ra_berry_smoothie", stalk("M8-20L22-56", ALERT.light, 5), glass_of(BERRY, 80), strawberry(-16, -44, 0.7),
          fill(shapes.ellipse(0, -22, 18, 5), CREAM.light, 0.9))

# ---- The soup pot

PUMPKIN = Ramp("#ffb04a", "#d9641c")
# Served in a hollowed pumpkin, its lid leaning beside it, so that it is not one more bowl among the soups.
save_icon("ra_pumpkin_soup", group(steam((-20, 0, 20), -20),
          solid("M-46-6Q-54 30-30 42Q0 52 30 42Q54 30 46-6Z", sideways(PUMPKIN),
                line("M-24-4Q-30 22-18 44M0-2V48M24-4Q30 22 18 44", PUMPKIN.edge, 2.4, 0.55)),
          solid(shapes.ellipse(0, -6, 46, 12), PUMPKIN.lit(0.3)),
          fill(shapes.ellipse(0, -5, 40, 9), rounded(ORANGE.lit(0.2))),
          fill(shapes.ellipse(-10, -7, 11, 3), CREAM.light, 0.9), solid(shapes.circle(12, -6, 3.6), LEAVES, width=1.4),
          group(solid("M-16 0Q-18-12 0-14Q18-12 16 0Q0 6-16 0Z", rounded(PUMPKIN)), stalk("M0-13Q2-22 8-24", BARK.dark, 4),
                at=(40, 40), rotate=30, scale=0.8),
          highlight(-32, 14, 4, 9, rotate=10), at=(-6, 2), scale=0.92))
# A cob leans on the bowl, so that the chowder is told from the other soups by more than its colour.
cob = group(solid(shapes.ellipse(0, 0, 11, 30), linear(CORN, (0, 0), (1, 0)),
                  line("M-11-16H11M-11-6H11M-11 4H11M-11 14H11M-4-30V30M4-30V30", CORN.edge, 1.2, 0.5), width=2.6),
            solid("M-4 30Q-22 10-16-20Q-6 4 2 30Z", LEAVES, width=2.2), solid("M4 30Q22 10 16-18Q6 4-2 30Z", LEAVES, width=2.2),
            at=(34, -16), rotate=24)
save_icon("ra_corn_chowder", group(cob, steam((-10, 14), -14),
                                   bowl(CREAM.toward("#ffe27a", 0.5), [fill(shapes.circle(x, y, 3.4), rounded(CORN)) for x, y in
                                                                        ((-24, 0), (-12, 3), (0, -2), (10, 2), (22, -1), (-4, 4))]),
                                   at=(-4, 8)))
pot = "M-44-10Q-46 36 0 40Q46 36 44-10Z"
save_icon("ra_tomato_soup", group(steam((-10, 12), -22),
          solid(pot, sideways(Ramp("#8a8f9e", "#4a4e5c"))),
          stalk("M-44 0H-56M44 0H56", Ramp("#8a8f9e", "#4a4e5c").dark, 5),
          solid(shapes.ellipse(0, -10, 44, 11), Ramp("#8a8f9e", "#4a4e5c").lit(0.3)),
          fill(shapes.ellipse(0, -10, 38, 8), rounded(TOMATO)),
          [leaf((x, -10), 9, r, LEAVES) for x, r in ((-12, -30), (8, 40))], highlight(-30, 8, 6, 10, rotate=0), at=(0, 6), scale=0.9))

# ---- The drying racks

save_icon("ra_dried_apples", stalk("M-50-40Q0-20 50-40", BARK.dark, 3),
          [group(solid(shapes.circle(0, 0, 15), rounded(CREAM), fill(shapes.circle(0, 0, 6), CREAM.dark),
                       line(shapes.circle(0, 0, 15), TOMATO.dark, 3)), at=(x, y))
           for x, y in ((-34, -22), (0, -8), (34, -22), (-17, 16), (17, 16))])
HERB = Ramp("#d4e09a", "#7d9a3c")
save_icon("ra_dried_herbs", stalk("M0-58V-40", BARK.dark, 2.4),
          group([group(stalk("M0 0V-80", HERB.dark, 2.6),
                       [leaf((0, -dy), 18, side * 55, HERB) for dy, side in ((30, -1), (42, 1), (54, -1), (66, 1), (78, -1))],
                       rotate=turn) for turn in (-20, 20, 0)], at=(0, -36), rotate=180),
          solid(shapes.rect(-10, -44, 20, 12, 3), rounded(ALERT)), line("M-8-38H8", WHITE, 1.6, 0.6))
def sunflower_seed(x, y, r):
    return group(solid("M0-12Q9-4 5 10Q0 14-5 10Q-9-4 0-12Z", rounded(Ramp("#5a4a42", "#241a16")), width=2,
                       *[line(f"M{dx}-8Q{dx * 1.4} 0 {dx}  8", "#e9e2d4", 1.4, 0.9) for dx in (-2.5, 2.5)]),
                 at=(x, y), rotate=r)


save_icon("ra_roasted_seeds", solid("M-36-22Q0-32 36-22L6 54Q0 60-6 54Z", sideways(SACK),
                                    line("M-30-8Q0-16 30-8", ALERT, 5), line("M-26 4Q0-2 26 4", ALERT, 2.4, 0.8)),
          [sunflower_seed(x, y, r) for x, y, r in ((-24, -30, -30), (-8, -38, 10), (8, -34, -20), (24, -30, 40),
                                                  (-14, -24, 60), (2, -26, -70), (16, -24, 20))],
          solid("M-36-22Q0-12 36-22Q36-16 0-8Q-36-16-36-22Z", SACK.lit(0.2), width=2.4),
          sunflower_seed(34, 46, 80), sunflower_seed(46, 36, 20), highlight(-22, -4, 4, 10, rotate=20))

# ---- The joiner's barn

save_icon("ra_stool", solid(shapes.ellipse(0, -20, 40, 14), rounded(PLANK.lit(0.2))),
          stalk("M-28-14L-38 46M28-14L38 46M0-8V52", PLANK.dark, 7), stalk("M-32 20H32", PLANK.dark, 4),
          solid("M-40-20V-12Q0 6 40-12V-20Q0-4-40-20Z", PLANK))
save_icon("ra_cupboard", group(solid(shapes.rect(-38, -56, 76, 108, 6), sideways(WOOD)),
          solid(shapes.rect(-30, -48, 28, 50, 3), GLASS), solid(shapes.rect(2, -48, 28, 50, 3), GLASS),
          [solid(shapes.rect(x, 10, 28, 32, 3), WOOD.lit(0.2)) for x in (-30, 2)],
          [fill(shapes.circle(x, -14, 5), rounded(c)) for x, c in ((-16, ALERT), (16, SKY))],
          [solid(shapes.circle(x, 26, 3), GOLD, width=1.4) for x in (-6, 6)], solid(shapes.rect(-44, -62, 88, 10, 3), WOOD.lit(0.3)), at=(0, 4), scale=0.88))
save_icon("ra_rocking_chair", group(stalk("M-50 44Q0 64 50 44", WOOD.dark, 6),
          stalk("M-30 50L-24 0M26 50L22 0M-24-56L-24 0", WOOD.dark, 6),
          solid("M-34-60H-14V4H-34Z", WOOD.lit(0.2), line("M-24-50V-6", WOOD.edge, 2)),
          solid("M-32 0H32L28 10H-30Z", rounded(WOOD)), solid(shapes.rect(-24, -10, 50, 10, 4), rounded(ALERT)), at=(0, 3), scale=0.92))

# ---- The jam cottage

save_icon("ra_strawberry_jam", jar(BERRY, strawberry()))
save_icon("ra_apple_jam", solid("M-36 44Q-44 10-34-18H34Q44 10 36 44Z", sideways(CLAY)),
          solid("M-44-18Q-30-34 0-36Q30-34 44-18Q30-8 0-10Q-30-8-44-18Z", rounded(Ramp("#ffd1dc", "#e26b8a")),
                [fill(shapes.circle(x, -22, 3), WHITE) for x in (-24, -8, 8, 24)]),
          stalk("M-38-14Q0 0 38-14", ALERT.dark, 3), group(apple(0, 0, 12), at=(0, 16)))
save_icon("ra_candied_pumpkin", bowl(AMBER, [group(solid(shapes.rect(-7, -7, 14, 14, 3), rounded(ORANGE), width=2),
                                                     at=(x, y), rotate=r) for x, y, r in
                                               ((-24, -8, 10), (-6, -12, -14), (12, -8, 20), (26, -12, -6), (2, -22, 30))]),
          [fill(shapes.circle(x, y, 2), WHITE, 0.8) for x, y in ((-20, -12), (8, -14), (0, -26))])

# ---- The flower shop

save_icon("ra_bouquet", tulip(-14, 20, TOMATO, -8), tulip(14, 20, GOLD, 8), tulip(0, 14, BERRY),
          solid("M-34-10L0 56L34-10Q0 4-34-10Z", rounded(CREAM)), solid("M-10 22L0 14L10 22L0 30Z", ALERT, width=2))
save_icon("ra_wreath", line(shapes.circle(0, 0, 38), LEAVES.dark, 18), line(shapes.circle(0, 0, 38), LEAVES.light, 12),
          [leaf(shapes.polar(38, a), 16, a + 90) for a in range(0, 360, 30)],
          [flower(shapes.polar(38, a), 7, c) for a, c in ((200, TOMATO.light), (250, GOLD.light), (300, BERRY.light))],
          solid("M-10 36L0 44L10 36L4 58H-4Z", ALERT, width=2))
save_icon("ra_flower_basket", group(stalk("M-36 0Q0-70 36 0", BASKET.dark, 6),
          [tulip(x, 4, c, l) for x, c, l in ((-20, TOMATO, -6), (0, GOLD, 0), (20, BERRY, 6))],
          solid("M-44 0H44L34 44H-34Z", sideways(BASKET), line("M-40 14H40M-37 28H37M-20 0V44M0 0V44M20 0V44",
                                                               BASKET.edge, 2)), at=(0, 8), scale=0.86))

# ---- The manor kitchen

save_icon("ra_layer_cake", solid("M-46 50V-4H46V50Z", rounded(CREAM)), solid(shapes.rect(-46, 10, 92, 8), BERRY, width=2),
          solid(shapes.rect(-46, 30, 92, 8), BERRY, width=2), solid("M-46-4Q0-22 46-4Q46 8 38 6Q30 14 24 4Q12 14 0 6Q-12 14"
                                                                    "-22 4Q-32 14-46 6Z", rounded(Ramp("#ffd1dc", "#e26b8a"))),
          strawberry(0, -20, 0.7), highlight(-32, 20, 5, 10, rotate=0))
save_icon("ra_roast_vegetables", group(solid("M-58 4Q-54 40 0 42Q54 40 58 4Z", sideways(IRON)),
          [solid(shapes.rect(x, 0, 14, 9, 4), IRON.shaded(), width=2.4) for x in (-66, 52)],
          solid(shapes.ellipse(0, 4, 58, 16), IRON.lit(0.3)), fill(shapes.ellipse(0, 6, 50, 11), COFFEE),
          [group(solid("M-14 0Q-14-12 0-12Q14-12 14 0Q14 10 0 10Q-14 10-14 0Z", rounded(CRUST),
                       fill(shapes.ellipse(-3, -4, 5, 3), CREAM.light, 0.7)), at=(x, y))
           for x, y in ((-30, 0), (10, 6), (30, -4))],
          [group(solid("M-18-5L16-3Q20 0 16 3L-18 5Z", sideways(ORANGE), line("M-8-4V4M4-3V3", ORANGE.edge, 1.6)),
                 at=(x, y), rotate=r) for x, y, r in ((-8, -6, -20), (-10, 10, 15))],
          solid(shapes.circle(22, 12, 8), rounded(TOMATO), width=2.4),
          [leaf((x, y), 12, rotate=r) for x, y, r in ((-44, 6, -60), (42, 8, 40), (0, -14, -10))],
          steam((-16, 16), top=-20), highlight(-40, 22, 8, 3, rotate=10), scale=0.88))
save_icon("ra_festive_pie", solid("M-52 20Q-48 46 0 48Q48 46 52 20Z", sideways(STONE)),
          solid("M-50 20Q-52-20 0-26Q52-20 50 20Q0 34-50 20Z", rounded(CRUST)),
          line("M-44 8Q-22 22 0 10Q22 22 44 8", CRUST.dark, 5), line("M-36-8Q-18 4 0-8Q18 4 36-8", CRUST.dark, 5),
          [group(solid("M0 0Q8-10 18-6Q10 2 0 0Z", LEAVES, width=2), at=(x, -26), rotate=r) for x, r in ((-8, -20), (4, 10))],
          apple(0, -32, 8))

# ---- The paint vats

save_icon("ra_paint", solid("M-36-20V36Q0 50 36 36V-20Z", sideways(STONE)), solid(shapes.ellipse(0, -20, 36, 12), STONE.lit(0.2)),
          fill(shapes.ellipse(0, -20, 30, 8), rounded(TOMATO)), solid("M-30-16V10Q-24 18-20 8V-12Z", rounded(TOMATO), width=2),
          group(stalk("M0 0L26-40", WOOD.dark, 6), solid(shapes.rect(-6, -2, 12, 14, 3), rounded(TOMATO), width=2),
                at=(18, -8)))
cloth = [group(solid(shapes.rect(-40, -7, 80, 14, 5), sideways(ramp), line("M-30 0H30", ramp.edge, 1.6, 0.5)), at=(0, y))
         for y, ramp in ((44, SKY), (30, LEAVES), (16, ORANGE))]
save_icon("ra_dye", group(cloth, at=(-14, 0)),
          group(bottle(ORANGE), at=(28, -10), scale=0.85),
          group(solid("M0-8Q6 0 6 4Q6 10 0 10Q-6 10-6 4Q-6 0 0-8Z", rounded(ORANGE), width=2), at=(-30, -12)))
varnished = Ramp("#f7b860", "#a8561c")
save_icon("ra_varnish",
          group(solid("M-20-16V16Q0 24 20 16V-16Z", sideways(Ramp("#d8dce4", "#7c8594")),
                      solid(shapes.rect(-20, -6, 40, 14, 2), CREAM, fill(shapes.circle(0, 1, 4), AMBER))),
                solid(shapes.ellipse(0, -16, 20, 6), rounded(AMBER)), at=(-28, -24)),
          solid("M-52 26L12 -8L56 14L-8 48Z", PLANK, line("M-34 26L18 0M-20 34L32 8", PLANK.edge, 1.4, 0.5),
                fill("M4-4L12-8L56 14L-8 48L-16 44Z", varnished, 0.9),
                line("M14 4L40 18M4 16L30 30", WHITE, 3, 0.6)),
          group(stalk("M0 0L40-30", WOOD.light, 6), solid(shapes.rect(-8, -6, 12, 12, 3), sideways(STONE), width=2),
                solid("M-8-6Q-22 0-8 6Z", rounded(varnished), width=2), at=(-2, 18), rotate=0))

# ---- The toy house

save_icon("ra_spinning_top", solid("M0 52L-46 0Q-40-24 0-26Q40-24 46 0Z", rounded(SKY),
                                   line("M-40-4Q0 14 40-4", WHITE, 5), line("M-26 22Q0 34 26 22", GOLD.light, 5)),
          solid(shapes.rect(-7, -50, 14, 26, 4), rounded(TOMATO)), highlight(-22, -10, 8, 4))
save_icon("ra_wooden_horse", stalk("M-48 40Q0 58 48 40", TOMATO.dark, 6),
          stalk("M-28 40L-20 8M26 40L18 8", WOOD.dark, 5),
          solid("M-34 10Q-38-10-20-12H12L22-40Q28-50 40-44L46-30Q40-24 32-28L26-8Q24 12 14 12Z", rounded(PAPER)),
          stalk("M14-40Q4-34 8-20", TOMATO, 5), fill(shapes.circle(36, -38, 2.6), INK), stalk("M-34-4Q-50 0-46 18", BARK, 4))
save_icon("ra_kite", group(stalk("M0 40Q-20 50-10 60Q10 56-6 48", INK, 2), solid("M0-58L36-6L0 40L-36-6Z", rounded(TOMATO)),
          solid("M0-58L36-6H-36Z", rounded(GOLD)), line("M0-58V40M-36-6H36", WOOD.dark, 3),
          [group(solid("M-6 0L0-6L6 0L0 6Z", rounded(c), width=1.6), at=(x, y)) for x, y, c in ((-12, 50, SKY), (-2, 56, LEAVES))], at=(0, -4), scale=0.88))

# ---- The smeltery

def ingot(x, y):
    """A steel bar seen from above its near corner: a sloping top, a lit front and a shaded end."""
    return group(solid("M-40 10L-30-10H30L40 10Z", IRON.lit(0.35)), solid("M-40 10H40V24H-40Z", sideways(IRON)),
                 solid("M30-10L40 10V24L32 6Z", IRON.shaded(0.25)),
                 line("M-12 2L-8-4H8L12 2", IRON.edge, 1.6, 0.6), highlight(-22, 16, 10, 2, rotate=0), at=(x, y))


save_icon("ra_iron_bar", ingot(-10, 22), ingot(14, 20), ingot(2, -4))
save_icon("ra_nails", [group(stalk("M0-40V30", IRON.dark, 5), solid(shapes.ellipse(0, -42, 12, 4), rounded(IRON), width=2),
                             solid("M-3 30L0 42L3 30Z", IRON.dark, width=1.4), at=(x, 0), rotate=r)
                       for x, r in ((-26, -20), (0, 0), (26, 24))])
save_icon("ra_chain", [group(line(shapes.ellipse(0, 0, 20, 11), INK, 12), line(shapes.ellipse(0, 0, 20, 11), IRON.light, 7),
                             at=(x, y), rotate=-35) for x, y in ((-36, 24), (-12, 8), (12, -8), (36, -24))])

# ---- The roll bar

NORI = Ramp("#4f8a5a", "#1f4a32")


def roll(x, y):
    """A slice of a vegetable roll standing on its end: dark nori round the side, rice and vegetables on top."""
    return group(solid("M-20 0V16Q0 26 20 16V0Z", sideways(NORI)),
                 solid(shapes.ellipse(0, 0, 20, 10), NORI.lit(0.2), fill(shapes.ellipse(0, 0, 16, 7.5), CREAM.light),
                       fill(shapes.ellipse(-5, -1, 5, 3), ORANGE.dark), fill(shapes.ellipse(5, 1, 4, 2.6), MOSS.dark),
                       fill(shapes.ellipse(1, -3, 3, 2), CORN.dark)), at=(x, y))


save_icon("ra_veggie_roll",
          solid("M-54 20L-10-4L54 14L10 40Z", linear(PLANK, (0, 0), (1, 1)),
                line("M-36 18L20 34M-20 10L36 24", PLANK.edge, 1.4, 0.5)),
          solid("M-54 20L10 40V46L-54 26Z", sideways(PLANK.shaded(0.1))), solid("M10 40L54 14V20L10 46Z", PLANK.shaded(0.3)),
          roll(-8, -18), roll(-28, 0), roll(20, -6), roll(2, 10),
          group(solid("M0 0Q10-10 18-2Q10 8 0 0Z", rounded(Ramp("#ffc4b8", "#f08a7a")), width=1.8), at=(34, 20)))
save_icon("ra_tomato_skewer", stalk("M-54 44L54-44", WOOD.light, 4),
          [solid(shapes.circle(x, -x * 0.8, 14), rounded(TOMATO), highlight(x - 5, -x * 0.8 - 5, 3, 2)) for x in (-28, 0, 28)])
# The sushi bar's: one large crisp fritter on a leaf, with its dipping sauce and chopsticks, unlike the oven's
# stack of small ones.
save_icon("ra_corn_fritter", solid(shapes.ellipse(-4, 30, 54, 20), rounded(LEAVES), line("M-54 30H46", LEAVES.edge, 2, 0.6)),
          solid(shapes.blob((-40, 10), (-30, -16), (0, -22), (30, -14), (38, 12), (10, 30), (-24, 30)), rounded(CRUST),
                [fill(shapes.circle(x, y, 3.6), rounded(CORN)) for x, y in
                 ((-22, -4), (-6, -10), (12, -6), (24, 6), (-14, 12), (4, 6), (16, 18), (-28, 12))],
                highlight(-16, -10, 8, 3)),
          group(solid("M-14 0Q-14 12 0 12Q14 12 14 0Z", sideways(STONE)), solid(shapes.ellipse(0, 0, 14, 5), STONE.lit(0.3)),
                fill(shapes.ellipse(0, 0, 11, 3.5), Ramp("#a0552a", "#5e2c12")), at=(40, 40)),
          stalk("M-50-30L20-50", WOOD.light, 4), stalk("M-50-22L22-40", WOOD.light, 4))

# ---- The coffee house

cup = "M-38-20H26V10Q26 40-6 40Q-38 40-38 10Z"
save_icon("ra_acorn_coffee", group(steam((-18, -2), -26), solid(cup, rounded(PAPER)), fill(shapes.ellipse(-6, -20, 30, 6), COFFEE),
          stalk("M26-10Q46-10 44 8Q42 22 22 20", PAPER.dark, 5),
          group(solid(shapes.ellipse(0, 6, 10, 12), rounded(WOOD)), solid("M-12 -2Q0-16 12-2Z", rounded(BARK)),
                at=(34, 34)), at=(0, 6), scale=0.9))
save_icon("ra_herbal_tea", solid("M-40 36Q-50 0-30-20H30Q50 0 40 36Z", rounded(Ramp("#bfe9b0", "#5fa85a"))),
          stalk("M40 0Q58-4 56-24", Ramp("#bfe9b0", "#5fa85a").dark, 6), solid("M-40 10Q-58 8-60-8Q-50-6-42 0Z", rounded(Ramp("#bfe9b0", "#5fa85a"))),
          solid(shapes.ellipse(0, -20, 30, 8), Ramp("#bfe9b0", "#5fa85a").lit(0.3)),
          solid(shapes.circle(0, -30, 7), GOLD), [leaf((x, 10), 10, r) for x, r in ((-10, -30), (10, 30))])
save_icon("ra_honey_bun", solid("M-48 28Q-52-20 0-26Q52-20 48 28Q0 40-48 28Z", rounded(CRUST)),
          line("M-26 4Q-4-6 4 10Q14 22 28 6", CRUST.dark, 3), solid("M-30-20Q0-34 30-20Q24-6 12-12Q6 4 0-12Q-12-2-18-14Z",
                                                                     rounded(AMBER)), highlight(-24, 10, 8, 4))

# ---- The sweet machine

save_icon("ra_lollipop", group(stalk("M0 10V60", WHITE, 6), solid(shapes.circle(0, -14, 34), rounded(BERRY)),
          line("M0-14m-22 0a22 22 0 1 1 22 22a15 15 0 1 1-15-15a8 8 0 1 1 8 8", WHITE, 5, 0.8),
          highlight(-18, -30, 8, 4), at=(0, -6), scale=0.88))
save_icon("ra_toffee", solid("M-52-20L-30 0L-52 20Z", rounded(GOLD)), solid("M52-20L30 0L52 20Z", rounded(GOLD)),
          solid(shapes.rect(-32, -20, 64, 40, 12), rounded(Ramp("#e8a65c", "#a65a22"))),
          line("M-20-10Q0-4 20-10", WHITE, 3, 0.6), stalk("M-30-14V14M30-14V14", GOLD.dark, 3))
save_icon("ra_caramel_apple", group(stalk("M0-10V-56", WOOD.light, 6), apple(0, 14, 30),
          solid("M-30 10Q-30-14 0-16Q30-14 30 10Q24 18 18 8Q10 20 2 8Q-8 20-14 8Q-22 18-30 10Z",
                rounded(Ramp("#f3b05c", "#b8641e"))), at=(0, 6), scale=0.88))

# ---- The old kiln

save_icon("ra_brick", [group(solid("M-40 0L0 20V40L-40 20Z", BRICK), solid("M40 0L0 20V40L40 20Z", BRICK.shaded()),
                             solid("M0-20L40 0L0 20L-40 0Z", BRICK.lit(0.2)), at=(x, y))
                       for x, y in ((-14, 14), (18, 4), (2, -22))])
save_icon("ra_clay_pot", solid("M-24-36Q-50 0-36 30Q-20 48 0 48Q20 48 36 30Q50 0 24-36Z", sideways(CLAY),
                               line("M-40 6Q0 20 40 6", CLAY.edge, 2, 0.5)),
          solid(shapes.ellipse(0, -38, 28, 8), CLAY.lit(0.2)), fill(shapes.ellipse(0, -38, 20, 5), CLAY.dark),
          highlight(-24, -4, 6, 12, rotate=10))
save_icon("ra_glazed_tile", solid("M0-50L54 0L0 50L-54 0Z", rounded(TILE)),
          line("M0-32L34 0L0 32L-34 0Z", WHITE, 4, 0.8), flower((0, 0), 10, WHITE), highlight(-20, -16, 10, 4))

# ---- The shoemaker's

def pair(shoe):
    """Two shoes side on, toes to the right: the far one a little up, back and in shade."""
    return [group(shoe(True), at=(-8, -12), scale=0.86), group(shoe(False), at=(6, 12), scale=0.86)]


def bast_shoe(far):
    weave = BASKET.shaded(0.25) if far else BASKET
    body = "M-40 22Q-46 0-40-22Q-22-12-4-14Q10-14 22-4Q36 4 44 10Q50 16 44 22Z"
    return [solid(body, weave, line("M-34 20L-22-4M-20 22L-4-10M-6 22L12-10M8 22L26-2M22 22L36 8"
                                    "M-38-8L-22 20M-24-10L-6 20M-8-12L12 20M10-12L26 20M24-4L38 18", weave.edge, 1.8)),
            fill("M-38-22Q-22-12-6-14Q-20-24-38-22Z", INK, 0.7),
            solid("M-46 20H46Q50 28 42 28H-42Q-48 28-46 20Z", weave.shaded(0.3), width=2.4),
            stalk("M-36-18Q-44-34-30-38Q-18-38-20-16", BARK.dark, 3)]


def clog(far):
    wood = Ramp("#f6d28e", "#c98b3a")
    wood = wood.shaded(0.25) if far else wood
    body = "M-40 24Q-46 0-40-20Q-22-12-4-14Q20-12 34-2Q44 4 48-6Q54 12 44 24Z"
    return [solid(body, wood, line("M-30 14Q0 6 40 14", wood.edge, 1.6, 0.6),
                  fill("M-40 24Q-42 8-38 2H-30Q-34 12-32 24Z", wood.dark, 0.5)),
            fill("M-38-20Q-22-12-6-14Q-20-22-38-20Z", INK, 0.75),
            flower((18, 4), 7, TOMATO.light), highlight(-30, -6, 3, 8, rotate=0)]


def slipper(far):
    felt = MOSS.shaded(0.25) if far else MOSS
    body = "M-40 18Q-46 2-38-10Q-20-2-4-10Q22-12 38 0Q48 8 44 18Z"
    return [solid("M-46 16H48Q52 28 42 28H-42Q-50 28-46 16Z", CREAM.shaded(0.2) if far else CREAM, width=2.4),
            solid(body, rounded(felt), [fill(shapes.circle(x, y, 2.6), felt.dark, 0.6)
                                        for x, y in ((-30, 10), (-14, 6), (2, 12), (18, 6), (32, 12))]),
            fill("M-36-10Q-20-2-6-10Q-20-14-36-10Z", INK, 0.7),
            solid(shapes.circle(14, -10, 11), rounded(ORANGE), highlight(10, -14, 4, 2))]


save_icon("ra_bast_shoes", pair(bast_shoe))
save_icon("ra_clogs", pair(clog))
save_icon("ra_slippers", pair(slipper))

# ---- The old hearth

BRASS = Ramp("#ffd98a", "#c98a2a")
save_icon("ra_candle", glow(0, -36, 34, 30, "#ffe9a0", 0.6),
          stalk("M30 34Q50 34 48 20Q46 10 36 14", BRASS.dark, 5),
          solid("M-40 36Q-40 46 0 48Q40 46 40 36Q40 28 0 26Q-40 28-40 36Z", rounded(BRASS)),
          solid(shapes.ellipse(0, 34, 22, 6), BRASS.shaded(0.2)),
          solid("M-16-14V34Q0 40 16 34V-14Z", sideways(WAX), line("M-8-6V28", "#ffffff", 3, 0.6)),
          solid("M-16-14Q-16-20 0-20Q16-20 16-14Q16-6 12-6Q10 6 7-6Q0-2-6-4Q-8 10-11-4Q-16-6-16-14Z", WAX.lit(0.3)),
          stalk("M0-18V-26", INK, 2),
          solid("M0-58Q12-40 6-32Q0-26-6-32Q-12-40 0-58Z", rounded(Ramp("#ffe27a", "#ff7a2e")), width=2),
          fill("M0-48Q5-38 2-34Q0-32-2-34Q-5-38 0-48Z", "#fff6c8", 0.9))
SOAP = Ramp("#d6f3c4", "#7fbf6a")
save_icon("ra_soap",
          solid("M-48 4Q-50-10-36-16L-4-30Q6-34 18-28L44-14Q52-8 50 4V16Q50 24 42 28L6 44Q-2 48-10 44L-42 28Q-48 24-48 16Z",
                sideways(SOAP.shaded(0.1))),
          solid("M-44 2Q-46-8-34-14L-4-27Q6-31 16-26L42-13Q48-8 44 0L8 16Q0 20-8 16Z", linear(SOAP.lit(0.25), (0, 0), (1, 1)),
                group(leaf((0, 0), 22, 0, SOAP, 2.4), at=(0, 4), rotate=-60),
                line("M-32-8Q-10-20 6-24", "#ffffff", 3, 0.7)),
          solid("M-18 44Q-30 38-22 32Q-12 28-4 36Q6 30 12 38Q16 48 2 48Z", rounded(Ramp("#ffffff", "#dff0f6")), width=2),
          [solid(shapes.circle(x, y, r), GLASS, highlight(x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.2), width=1.6)
           for x, y, r in ((-30, -40, 9), (-10, -50, 6), (30, -38, 11), (42, -52, 5))])
save_icon("ra_healing_balm", solid("M-40-10V32Q0 44 40 32V-10Z", sideways(CLAY)), solid(shapes.ellipse(0, -10, 40, 12), CREAM),
          fill(shapes.ellipse(0, -10, 32, 8), rounded(Ramp("#e0f7c8", "#9ad47a"))),
          [leaf((x, -14), 18, r) for x, r in ((-8, -50), (8, 40))], solid("M-6 8H6V14H12V24H6V30H-6V24H-12V14H-6Z", WHITE, width=2))

# ---- The jeweller's

save_icon("ra_ring", line(shapes.ellipse(0, 16, 36, 28), INK, 16), line(shapes.ellipse(0, 16, 36, 28), IRON.light, 10),
          crystal(0, -20, 2.2))
save_icon("ra_necklace", group(stalk("M-44-44Q-50 20 0 34Q50 20 44-44", GOLD.dark, 3),
          [crystal(x, y, 1.2) for x, y in ((-32, 6), (-16, 24), (16, 24), (32, 6))], crystal(0, 42, 1.8, PLUM), at=(0, -4), scale=0.88))
save_icon("ra_brooch", solid(shapes.ellipse(0, 0, 50, 38), rounded(IRON)), solid(shapes.ellipse(0, 0, 40, 28), rounded(TILE)),
          flower((0, 0), 10, WHITE), crystal(0, 0, 1.3, PLUM), highlight(-22, -14, 8, 4))

# ---- The emerald mine

save_icon("ra_emerald", solid("M-30-14L-16-40H16L30-14L0 46Z", rounded(Ramp("#9ff0b0", "#1f9a5a")),
                              line("M-30-14H30M-16-40L-8-14L0 46L8-14L16-40M-8-14L0-40L8-14", WHITE, 2, 0.6)),
          highlight(-12, -26, 6, 3))

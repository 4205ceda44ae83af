"""The snacks and dishes that give the hedgehog energy, and the provisions that he packs for journeys."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded
from kit.palette import ALERT, BARK, GOLD, LEAVES, PAPER, WATER, WHITE, WOOD, Ramp
from kit.plants import leaf_shape
from kit.svg import group

BRAMBLE = Ramp("#8a5ad0", "#3b1f6b")
CRUST = Ramp("#f5c778", "#c47b32")
HONEY = Ramp("#ffd86b", "#e0901c")
MINT = Ramp("#c8f0c0", "#6fbf73")


def leaf(at, length, rotate):
    return group(solid(leaf_shape(length, length * 0.5), LEAVES, width=2.6), at=at, rotate=rotate)


def blackberry():
    """Three berries of round drupelets on a sprig."""
    def berry(x, y, scale):
        bumps = [(dx, dy) for dy in (-14, 0, 14) for dx in ((-14, 0, 14) if dy == 0 else (-7, 7))] + [(0, 26)]
        return group(solid(shapes.blob((0, -24), (22, -6), (16, 22), (0, 32), (-16, 22), (-22, -6)), rounded(BRAMBLE),
                           fill("".join(shapes.circle(bx, by, 7) for bx, by in bumps), BRAMBLE.light, opacity=0.45),
                           highlight(-9, -12, 5, 3)),
                     at=(x, y), scale=scale)
    return [stalk("M-30-46Q0-40 20-20", LEAVES.at(0.5), 5), leaf((-26, -44), 30, -70), leaf((12, -30), 26, 40),
            berry(-20, 4, 0.85), berry(22, 8, 0.8), berry(0, 22, 0.95)]


def mint_tea():
    """A cup of tea with a sprig of mint and a wisp of steam."""
    cup = "M-40-12H30Q30 34 0 44Q-30 40-40-12Z"
    handle = "M28-4C52-6 52 24 22 26"
    return [line("M-14-30Q-22-42-12-52M4-30Q-4-42 6-54", WHITE, 5, opacity=0.85),
            stalk(handle, PAPER.dark, 7),
            solid(cup, linear(PAPER, (0, 0), (1, 1)), fill(shapes.ellipse(-5, -12, 34, 8), MINT.dark),
                  line("M-34 8Q-4 16 26 6", WATER.dark, 4, opacity=0.6), highlight(-26, 2, 5, 9, rotate=-10)),
            leaf((-4, -18), 26, -30), leaf((8, -18), 22, 30),
            solid(shapes.ellipse(-4, 46, 50, 9), PAPER, width=2.6)]


def berry_pie():
    """A deep round pie in its dish, woven over with a lattice of crust through which the dark filling shows, and
    blackberries on top."""
    dish = shapes.ellipse(0, 18, 56, 24)
    top = shapes.ellipse(0, 6, 48, 22)
    lattice = "".join(f"M{x} -20L{x + 22} 32" for x in range(-58, 50, 20)) + "".join(
        f"M{x} 32L{x + 22} -20" for x in range(-68, 40, 20))
    side = "M-48 6Q-48 34 0 34Q48 34 48 6Z"
    berries = [group(solid(shapes.circle(0, 0, 7), rounded(BRAMBLE), width=2),
                     fill("".join(shapes.circle(dx, dy, 2.6) for dx, dy in ((-3, -3), (3, -2), (0, 3))), BRAMBLE.light, 0.5),
                     at=(x, y)) for x, y in ((-8, -6), (6, -8), (-1, 2))]
    return group(solid(dish, linear(Ramp("#e6e3de", "#9b9898"), (0, 0), (1, 0))),
                 solid(side, linear(CRUST, (0, 0), (1, 0)), line("M-40 22Q0 34 40 22", CRUST.dark, 2, 0.5)),
                 solid(top, rounded(BRAMBLE),
                       group(line(lattice, CRUST.dark, 8), line(lattice, CRUST.light, 5.4))),
                 line(top, CRUST.light, 7), line(top, CRUST.dark, 1.6, opacity=0.5),
                 berries, fill(shapes.ellipse(-8, -16, 6, 4), LEAVES.dark), highlight(-30, -2, 8, 3), at=(0, 2))


def honey_cake():
    """Layers of cake and honey, with a drop running down."""
    layer = shapes.rect(-44, -8, 88, 18, 6)
    return group(solid(shapes.ellipse(0, 40, 54, 10), PAPER, width=2.6),
            [group(solid(layer, linear(CRUST, (0, 0), (0, 1)), width=2.8), at=(0, y)) for y in (26, 6, -14)],
            solid("M-46-24Q-46-36 0-36Q46-36 46-24Q46-16 34-16Q30 2 24-16H-20Q-26-6-30-16Q-46-16-46-24Z",
                  rounded(HONEY), highlight(-22, -30, 9, 3)),
            solid(shapes.circle(0, -42, 9), ALERT, highlight(-3, -45, 3, 2), width=2.4),
            stalk("M0-50Q4-58 10-60", LEAVES.at(0.5), 3), at=(0, 6), scale=0.9)


for kind, draw in (("en_blackberry", blackberry), ("en_mint_tea", mint_tea), ("en_berry_pie", berry_pie),
                   ("en_honey_cake", honey_cake)):
    save_icon(kind, draw())


# ---- Dishes cooked from the garden's later crops

BOWL = Ramp("#fdf3de", "#e2b98a")
PLATE = Ramp("#ffffff", "#dcd6cc")
POTATO = Ramp("#f4d58e", "#c08a40")
PEA_SOUP = Ramp("#c8e67a", "#7fae3e")
BORSCHT = Ramp("#e0507a", "#9a1c48")
PEPPER = Ramp("#ff7a5c", "#c8202c")
CHERRY = Ramp("#ff6b7a", "#a8102c")
LAVENDER = Ramp("#d8c2ff", "#8a62d0")
SEEDS = Ramp("#8a6a4a", "#3a2818")
EGGPLANT = Ramp("#b486e0", "#4a2370")
TOMATO = Ramp("#ff7d6b", "#d6382c")
PEAR = Ramp("#f6f28e", "#b9b232")
PLUM = Ramp("#b996ec", "#4f2a8a")
MELON = Ramp("#ff8a8a", "#e0354a")
ROSE_JAM = Ramp("#ff6b8a", "#b81c48")


def steam(xs, top=-12):
    return [line(f"M{x} {top}Q{x - 6} {top - 12} {x} {top - 22}Q{x + 6} {top - 32} {x} {top - 42}", PAPER.dark, 3.4,
                 opacity=0.8) for x in xs]


def bowl(broth, *contents):
    rim = shapes.ellipse(0, 4, 50, 14)
    body = "M-50 4Q-46 44 0 46Q46 44 50 4Z"
    return [solid(body, linear(BOWL, (0, 0), (1, 0)), line("M-40 22Q0 34 40 22", BOWL.edge, 2, opacity=0.4)),
            solid(rim, BOWL.lit(0.2)), fill(shapes.ellipse(0, 4, 44, 10), rounded(broth)), contents,
            highlight(-30, 20, 8, 3)]


def plate(*food):
    return [solid(shapes.ellipse(0, 28, 56, 16), rounded(PLATE), line(shapes.ellipse(0, 27, 40, 10), PLATE.dark, 2,
                                                                      opacity=0.6)), food]


def baked_potato():
    skin = "M-40 16C-44-8-20-26 6-24C32-22 46-6 40 16C36 32 14 38-6 36C-26 34-38 28-40 16Z"
    return group(plate(solid(skin, rounded(POTATO.shaded(0.15)), fill(shapes.ellipse(2, 0, 22, 10), POTATO.light),
                             solid(shapes.rect(-8, -8, 18, 12, 3), rounded(Ramp("#fff6b0", "#f2c83c")), width=2.4),
                             highlight(-24, -6, 6, 3)),
                       group(solid(leaf_shape(14, 6), LEAVES, width=2), at=(12, -6), rotate=40)), at=(0, 2))


def pea_soup():
    peas = [solid(shapes.circle(x, y, 5), rounded(PEA_SOUP.lit(0.3)), width=1.8) for x, y in ((-20, 2), (-4, 6),
                                                                                               (14, 2), (26, 6))]
    return group(steam((-14, 6, 24)), bowl(PEA_SOUP, peas), at=(0, 10))


def borscht():
    cream = solid(shapes.blob((-10, -2), (6, -4), (12, 2), (-4, 6)), rounded(PAPER), width=2)
    dill = [group(solid(leaf_shape(10, 3), LEAVES, width=1.6), at=(x, 2), rotate=r) for x, r in ((16, 50), (20, 110))]
    return group(steam((-16, 4, 22)), bowl(BORSCHT, cream, dill), at=(0, 10))


def stuffed_pepper():
    body = "M-30-16C-40 4-34 34-16 38C-6 42 6 42 16 38C34 34 40 4 30-16Z"
    filling = shapes.ellipse(0, -16, 30, 10)
    grains = [fill(shapes.ellipse(x, -17 + (x % 3), 3, 1.8), PAPER.light) for x in range(-20, 24, 8)]
    return group(plate(solid(body, rounded(PEPPER), line("M-10-8Q-16 14-8 34M10-8Q16 14 8 34", PEPPER.edge, 3,
                                                            opacity=0.45), highlight(-20, 4, 4, 10, rotate=-8)),
                       solid(filling, rounded(Ramp("#ffd27a", "#d89a3a")), grains),
                       stalk("M0-26Q2-40 12-44", LEAVES.at(0.5), 6)), at=(0, 0))


def cherry_pie():
    dish = "M-54 10Q-50 36 0 38Q50 36 54 10Z"
    top = shapes.ellipse(0, 6, 52, 20)
    lattice = "".join(f"M{x}-10L{x + 18} 22" for x in range(-44, 44, 16))
    cherries = [solid(shapes.circle(x, y, 6), rounded(CHERRY), width=2) for x, y in ((-20, 2), (4, 10), (24, 0))]
    return group(solid(dish, linear(Ramp("#e6e3de", "#9b9898"), (0, 0), (1, 0))),
                 solid(top, rounded(CHERRY.shaded(0.1)), line(lattice, Ramp("#ffd58a", "#d98c3a").light, 6),
                       cherries), highlight(-26, -2, 10, 3), at=(0, 12))


def lavender_tea():
    cup = "M-40-12H30Q30 34 0 44Q-30 40-40-12Z"
    sprig = [solid(shapes.ellipse(20 + i * 3, -30 - i * 6, 4, 3), rounded(LAVENDER), width=1.6) for i in range(5)]
    return [line("M-14-30Q-22-42-12-52M4-30Q-4-42 6-54", WHITE, 5, opacity=0.85),
            stalk("M28-4C52-6 52 24 22 26", PAPER.dark, 7),
            solid(cup, linear(PAPER, (0, 0), (1, 1)), fill(shapes.ellipse(-5, -12, 34, 8), LAVENDER.dark),
                  highlight(-26, 2, 5, 9, rotate=-10)),
            stalk("M8-14L30-54", LEAVES.at(0.5), 3), sprig,
            solid(shapes.ellipse(-4, 46, 50, 9), PAPER, width=2.6)]


def roasted_seeds():
    seed = "M0-8C4-6 5 4 0 9C-5 4-4-6 0-8Z"
    seeds = [group(solid(seed, rounded(SEEDS), line("M0-6V7", PAPER.light, 1.4, opacity=0.6), width=2), at=(x, y),
                   rotate=r) for x, y, r in ((-22, 0, -30), (-8, -6, 10), (8, -2, 40), (22, -6, -10), (-14, 10, 60),
                                             (2, 8, -50), (16, 10, 20), (-2, -14, 80), (28, 6, -70))]
    paper = "M-46 30L-34-12Q0-24 34-12L46 30Q0 42-46 30Z"
    return [solid(paper, rounded(Ramp("#fffaf0", "#e8cfa0")), line("M-38 12Q0 2 38 12", GOLD.dark, 2, opacity=0.5)),
            seeds]


def ratatouille():
    rounds = [solid(shapes.ellipse(x, y, 10, 7), rounded(ramp), width=2)
              for (x, y), ramp in zip(((-30, 16), (-14, 10), (2, 16), (18, 10), (32, 16), (-22, 24), (8, 24), (26, 24)),
                                      (EGGPLANT, TOMATO, PEA_SOUP, EGGPLANT, TOMATO, PEA_SOUP, EGGPLANT, TOMATO))]
    return group(steam((-10, 12), top=0), plate(rounds), at=(0, -2))


def fruit_salad():
    pieces = [solid(shapes.circle(-20, -2, 9), rounded(PEAR), width=2),
              solid(shapes.ellipse(0, -6, 8, 10), rounded(PLUM), width=2),
              solid("M10 4L30-10L32 6Z", rounded(MELON), width=2),
              solid(shapes.circle(18, 4, 7), rounded(CHERRY), width=2),
              solid(shapes.circle(-6, 6, 8), rounded(PEAR.shaded(0.05)), width=2)]
    return group(bowl(Ramp("#fff2c0", "#f2c86a"), pieces, group(solid(leaf_shape(16, 7), LEAVES, width=2),
                                                                 at=(-30, -4), rotate=-50)), at=(0, 10))


def rose_jam():
    jar = "M-34-20Q-40 30-30 42Q0 50 30 42Q40 30 34-20Z"
    jam = "M-34-4Q0 4 34-4Q38 30 30 40Q0 48-30 40Q-38 30-34-4Z"
    petals = [group(solid(leaf_shape(11, 7), rounded(Ramp("#ffb3c8", "#e0577c")), width=1.8), at=(0, 20), rotate=r)
              for r in (-60, 0, 60)]
    return [solid(jar, linear(Ramp("#fdfcff", "#d8e8f0"), (0, 0), (1, 0)), fill(jam, rounded(ROSE_JAM)),
                  highlight(-24, 6, 4, 12, rotate=-6)),
            solid(shapes.rect(-38, -34, 76, 16, 6), rounded(Ramp("#fff0f4", "#f0a0b8"))),
            line("M-38-26H38", Ramp("#fff0f4", "#f0a0b8").dark, 2, opacity=0.6),
            solid(shapes.circle(0, 14, 15), rounded(PAPER), width=2), petals]


for kind, draw in (("en_baked_potato", baked_potato), ("en_rose_jam", rose_jam), ("en_pea_soup", pea_soup), ("en_borscht", borscht),
                   ("en_stuffed_pepper", stuffed_pepper), ("en_cherry_pie", cherry_pie),
                   ("en_lavender_tea", lavender_tea), ("en_roasted_seeds", roasted_seeds),
                   ("en_ratatouille", ratatouille), ("en_fruit_salad", fruit_salad)):
    save_icon(kind, draw())


# ---- Provisions for journeys, which the kcal exchange takes

POT = Ramp("#8a8f96", "#3e434a")
STEW = Ramp("#f2b45c", "#b8702a")
FRITTER = Ramp("#ffd27a", "#c88a34")
DOUGH = Ramp("#fffaf0", "#e8d6b4")


def veggie_stew():
    pot = "M-46-6Q-48 40 0 44Q48 40 46-6Z"
    pieces = [solid(shapes.rect(x - 6, y - 5, 12, 10, 3), rounded(ramp), width=2)
              for (x, y), ramp in zip(((-24, -8), (-4, -4), (16, -8), (30, -4)), (POTATO, PEA_SOUP, POTATO, STEW.lit(0.3)))]
    return group(steam((-18, 4, 24), top=-18),
                 solid(pot, linear(POT, (0, 0), (1, 0)), highlight(-30, 10, 6, 12, rotate=-8)),
                 stalk("M-46 0H-54M46 0H54", POT.dark, 6),
                 solid(shapes.ellipse(0, -6, 46, 11), POT.lit(0.3)), fill(shapes.ellipse(0, -6, 40, 8), rounded(STEW)),
                 pieces, at=(0, 8))


def corn_fritters():
    def fritter(y, scale):
        return group(solid(shapes.ellipse(0, 0, 40, 12), rounded(FRITTER),
                           [fill(shapes.circle(x, dy, 3), ramp) for x, dy, ramp in
                            ((-22, -2, GOLD.light), (-6, 3, PEA_SOUP.light), (10, -3, GOLD.light), (24, 2, PEA_SOUP.light))]),
                     at=(0, y), scale=scale)
    return [solid(shapes.ellipse(0, 40, 56, 12), rounded(PLATE)), fritter(30, 1.0), fritter(14, 0.94), fritter(-2, 0.88),
            group(solid(leaf_shape(18, 7), LEAVES, width=2), at=(20, -10), rotate=50)]


def plum_dumplings():
    def dumpling(x, y):
        return [solid(shapes.ellipse(x, y, 17, 14), rounded(DOUGH), highlight(x - 6, y - 6, 4, 2.4)),
                fill(shapes.ellipse(x + 3, y + 5, 6, 3), PLUM.dark, opacity=0.55)]
    return group(plate(dumpling(-22, 14), dumpling(20, 16), dumpling(0, 2),
                       solid(shapes.ellipse(28, -4, 9, 11), rounded(PLUM), width=2.2)), at=(0, 0))


for kind, draw in (("ra_veggie_stew", veggie_stew), ("ra_corn_fritters", corn_fritters),
                   ("ra_plum_dumplings", plum_dumplings)):
    save_icon(kind, draw())

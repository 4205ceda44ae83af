"""The science machine made small, and the pictures of its researches: each the thing that is found out."""

import math

from board.buildings._science import machine
from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, glow, highlight, line, linear, rounded, sideways
from kit.palette import ALERT, BARK, GOLD, INK, LEAVES, PAPER, STONE, WATER, WHITE, WOOD, Ramp
from kit.plants import flower
from kit.svg import group

SOIL = Ramp("#9a6238", "#5e3820")
CLOTH = Ramp("#fffaf0", "#e3d2ad")
NIGHT = Ramp("#4a5fa8", "#28306a")
CUP = Ramp("#ffffff", "#cfe3ef")
TEA = Ramp("#e9b45a", "#a8672a")
FIRE = Ramp("#ffe66b", "#f0662a")


def compost():
    """A heap of dark soil with leaves on top and a sprout coming out of it."""
    heap = "M-52 40Q-46 4-20-10Q0-20 22-8Q48 6 52 40Z"
    crumbs = "".join(shapes.circle(x, y, 2.6) for x, y in ((-30, 26), (-8, 16), (16, 24), (34, 32), (-18, 34)))
    leaves = [group(solid("M0-16C10-10 12 4 0 12C-12 4-10-10 0-16Z", LEAVES if i % 2 else Ramp("#ffcf5e", "#d9822b"),
                          width=2.4), at=(x, y), rotate=r) for i, (x, y, r) in enumerate(((-24, -8, -60), (18, -6, 50),
                                                                                         (-2, -16, 10)))]
    sprout = [stalk("M4-16Q6-34 2-44", LEAVES.dark, 4),
              group(solid("M0 0C12-10 26-6 28 2C16 8 6 6 0 0Z", LEAVES, width=2.4), at=(2, -42)),
              group(solid("M0 0C-12-10-24-6-26 2C-14 8-6 6 0 0Z", LEAVES, width=2.4), at=(2, -38))]
    return [solid(heap, SOIL, fill(crumbs, SOIL.dark, opacity=0.8), highlight(-20, 0, 10, 3)), leaves, sprout]


def weather_lore():
    """A cloud with a drop of rain under it and a vane that points into the wind."""
    cloud = shapes.scalloped((-44, 6), (-40, -16), (-18, -30), (8, -30), (30, -18), (46, -2), (38, 10), (-34, 12))
    drops = [group(solid("M0-10Q8 2 0 8Q-8 2 0-10Z", rounded(WATER), width=2.2), at=at) for at in ((-20, 30), (4, 40),
                                                                                                  (26, 28))]
    return [solid(cloud, rounded(Ramp("#ffffff", "#cfe3f2")), highlight(-14, -16, 10, 3.5)), drops,
            stalk("M40-50V-10", BARK, 4), solid("M40-50L20-58L26-50L20-42Z", ALERT, width=2.2),
            solid("M40-50L56-54L56-46Z", GOLD, width=2)]


def star_chart():
    """A scroll of the night sky with stars joined into a figure."""
    sheet = shapes.rect(-44, -38, 88, 72, 6)
    stars = ((-26, -18), (-6, -24), (12, -6), (28, -20), (4, 16))
    figure = shapes.polyline(*stars)
    return [solid(sheet, NIGHT, line(figure, WHITE, 2, opacity=0.7),
                  [fill(shapes.star(x, y, 7, 3), GOLD.light) for x, y in stars],
                  [fill(shapes.circle(x, y, 1.6), WHITE, 0.8) for x, y in ((-34, 20), (30, 22), (-16, 6), (36, -2))]),
            [solid(shapes.rect(-50, y - 7, 100, 14, 7), sideways(PAPER.toward(WOOD.light, 0.4)), width=2.6)
             for y in (-40, 36)]]


def millstone():
    """A round stone with its grooves and the hole for the spindle."""
    grooves = "".join(shapes.polyline((math.cos(a) * 14, math.sin(a) * 9),
                                      (math.cos(a + 0.5) * 46, math.sin(a + 0.5) * 30))
                      for a in (i * math.pi / 4 for i in range(8)))
    return [solid(shapes.rect(-48, -4, 96, 26, 12), sideways(STONE.shaded(0.1))),
            solid(shapes.ellipse(0, -4, 48, 31), rounded(STONE), line(grooves, STONE.edge, 2.2, opacity=0.7),
                  fill(shapes.ellipse(0, -4, 10, 6.5), INK), highlight(-22, -16, 10, 4))]


def sail_cloth():
    """A sail on its frame, billowing."""
    sail = "M-34-48Q6-40 40-52Q26-4 44 40Q6 30-36 44Q-22-2-34-48Z"
    seams = "M-30-20Q6-14 40-24M-28 10Q8 14 42 6"
    return [stalk("M-40 54L-34-52", WOOD, 5), solid(sail, linear(CLOTH, (0, 0), (1, 1)), line(seams, CLOTH.edge, 2)),
            highlight(-14, -32, 10, 3)]


def herbal_tea():
    """A cup of tea with a leaf and a flower floating in it, and steam."""
    cup = "M-38-14H30Q30 28 0 36Q-36 30-38-14Z"
    steam = "M-14-24Q-22-36-12-44Q-4-52-10-58M8-24Q0-36 10-44Q18-52 12-58"
    return [line(steam, WHITE, 4, opacity=0.9), line(steam, CUP.dark, 1.5, opacity=0.6),
            stalk("M28-4Q50-6 44 12Q40 22 22 18", CUP.dark, 5),
            solid(cup, sideways(CUP), fill(shapes.ellipse(-4, -14, 34, 8), TEA)),
            group(solid("M0-8C8-4 8 4 0 8C-8 4-8-4 0-8Z", LEAVES, width=1.8), at=(-14, -14), rotate=70),
            group(flower((0, 0), 5, ALERT.light), at=(8, -15)),
            solid(shapes.ellipse(-4, 40, 46, 8), PAPER.shaded(0.1), width=2.4), highlight(-24, 2, 4, 9, rotate=-10)]


def cosy_hearth():
    """A stone hearth with a fire of coal."""
    arch = "M-46 44V-18Q-46-50 0-50Q46-50 46-18V44Z"
    mouth = "M-26 44V-6Q-26-28 0-28Q26-28 26-6V44Z"
    flames = "M-16 40Q-20 18-6 6Q-4 20 2 8Q6 -8 0-18Q20-4 18 22Q22 14 20 6Q30 22 16 40Z"
    bricks = "M-46-4H-26M26-4H46M-46 20H-26M26 20H46M-36-4V20M36-4V20M-20-40Q0-44 20-40"
    return [solid(arch, STONE, line(bricks, STONE.edge, 2, opacity=0.6), highlight(-30, -30, 8, 3)),
            solid(mouth, INK, glow(0, 30, 30, 20, GOLD.light, 0.6), fill(flames, FIRE),
                  [fill(shapes.ellipse(x, 40, 8, 5), Ramp("#676a7c", "#2a2a36")) for x in (-12, 4, 16)], width=2.4)]


save_icon("bl_science_machine", group(machine(), at=(0, 50), scale=0.5))
for kind, draw in (("rs_compost", compost), ("rs_weather_lore", weather_lore), ("rs_star_chart", star_chart),
                   ("rs_millstone", millstone), ("rs_sail_cloth", sail_cloth), ("rs_herbal_tea", herbal_tea),
                   ("rs_cosy_hearth", cosy_hearth)):
    save_icon(kind, draw())


def sugar_work():
    """A copper saucepan of golden caramel, a wooden spoon lifting a long drip out of it, and sugar cubes."""
    caramel = Ramp("#ffc766", "#c0641e")
    copper = Ramp("#f4a77a", "#b0552c")
    pan = [stalk("M38 8L60-2", WOOD.dark, 8),
           solid("M-46 4Q-44 42 -4 44Q38 42 40 4Z", sideways(copper), highlight(-30, 22, 4, 9, rotate=10)),
           solid(shapes.ellipse(-3, 4, 43, 11), copper.lit(0.25)),
           fill(shapes.ellipse(-3, 5, 36, 8), rounded(caramel)),
           line("M-22 6Q-10 2 4 6", "#ffffff", 2.4, 0.6)]
    spoon = group(stalk("M0 0L26-38", WOOD.light, 6), solid(shapes.ellipse(0, 2, 9, 7), rounded(WOOD), width=2.6),
                  at=(-6, -16))
    drip = solid("M-10-12Q-6 2-8 4Q-4 8-2 4Q-4-4-4-12Z", rounded(caramel), width=2)
    cubes = [group(solid(shapes.rect(-8, -8, 16, 16, 3), rounded(Ramp("#ffffff", "#e6dccb")), width=2.4),
                   at=(x, y), rotate=r) for x, y, r in ((-44, 44, -12), (-28, 50, 10))]
    return group(pan, drip, spoon, cubes, at=(2, 4), scale=0.86)


def glazing():
    """A clay jug dipped in glaze: the lower part glossy blue with drips running down, the neck still bare clay,
    and a brush wet with the same blue."""
    glaze = Ramp("#8fd0ff", "#2f6fc0")
    clay = Ramp("#f0a978", "#b8643c")
    jug = "M-14-44H14V-34Q14-24 24-14Q36 0 34 20Q30 44 0 46Q-30 44-34 20Q-36 0-24-14Q-14-24-14-34Z"
    glazed = "M-40-2Q-22 4-14 0Q-10 10-6 2Q8 6 14 0Q18 12 22 2Q32 4 40-2V60H-40Z"
    handle = stalk("M22-26Q46-26 40 2Q38 10 32 12", clay.dark, 7)
    brush = group(stalk("M0 0L-26 30", WOOD.light, 6), solid(shapes.rect(-4, -10, 8, 12, 2), sideways(STONE), width=2),
                  solid("M-5-10Q0-26 5-10Z", rounded(glaze), width=2), at=(-36, -10), rotate=-20)
    return [handle,
            solid(jug, sideways(clay), fill(glazed, linear(glaze, (0, 0), (1, 1))),
                  line("M-22 10Q-24 24-16 36", "#ffffff", 3, 0.6), line("M-14-40H14", clay.dark, 2, 0.7)),
            highlight(-10, -30, 2.5, 6, rotate=0), brush]


def setting():
    """A crystal held in the four prongs of a setting, under a glass."""
    crystal = Ramp("#8fe0d2", "#2f9c8e")
    return [line(shapes.ellipse(0, 24, 34, 12), INK, 10), line(shapes.ellipse(0, 24, 34, 12), STONE.light, 5),
            stalk("M-20 20L-16-6M20 20L16-6M-6 24L-4-10M6 24L4-10", STONE.dark, 4),
            solid("M-20-8L-10-24H10L20-8L0 14Z", rounded(crystal), line("M-20-8H20M-10-24L0 14L10-24", WHITE, 1.4, 0.6)),
            line(shapes.circle(26, -30, 18), INK, 6), line(shapes.circle(26, -30, 18), WATER.light, 2.4),
            stalk("M38-16L54 2", WOOD.dark, 6), highlight(20, -36, 6, 3)]


save_icon("rs_sugar_work", sugar_work())
save_icon("rs_glazing", glazing())
save_icon("rs_fine_setting", setting())

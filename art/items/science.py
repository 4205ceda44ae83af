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
    steam = "M-14-26Q-22-40-12-50Q-4-60-12-70M8-26Q0-40 10-50Q18-60 10-68"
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
    """A pan of golden caramel with a spoon drawing a thread from it."""
    caramel = Ramp("#f3b05c", "#b8641e")
    return [solid("M-52 10Q-48 40 0 42Q48 40 52 10Z", sideways(STONE)), solid(shapes.ellipse(0, 10, 52, 14), STONE.lit(0.2)),
            fill(shapes.ellipse(0, 10, 44, 10), rounded(caramel)), stalk("M52 10H66", WOOD.dark, 6),
            stalk("M-6-30Q-16-10 4 4", caramel.dark, 3), group(solid(shapes.ellipse(0, 0, 9, 6), rounded(STONE)),
                                                            stalk("M0-4L16-24", WOOD.light, 4), at=(-8, -32)),
            highlight(-30, 28, 8, 3)]


def glazing():
    """A tile half glazed, with a brush of blue glaze over it."""
    tile = Ramp("#8fd0ff", "#2f6fc0")
    clay = Ramp("#f0a978", "#b8643c")
    return [solid("M0-30L52 4L0 38L-52 4Z", rounded(clay)), fill("M0-30L52 4L26 21L-26-13Z", rounded(tile)),
            line("M-26-13L26 21", WHITE, 3, 0.7), group(stalk("M0 0L22-28", WOOD.dark, 6),
                                                       solid(shapes.rect(-8, -4, 16, 16, 4), rounded(tile)), at=(14, -18))]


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

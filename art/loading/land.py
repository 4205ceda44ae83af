"""The valley of the loading screen. The origin is the middle of the horizon.

A wide screen shows it down to about y = 370, and an upright one from about x = -300 to 300. The game puts the
sails, the smoke and the hedgehog on it: see src/ui/loading/valley_picture.cpp.
"""

import random

from kit import shapes
from kit.paint import fill, glow, inked, line, linear, rounded, soft_shadow
from kit.palette import GOLD, GRASS, LEAVES, NEEDLES, PATH, WATER, WHITE, Ramp
from kit.plants import flower, tuft
from kit.svg import group, numbers, save
from kit.trees import bush, fir, tree
from loading import _props as props

HALF_WIDTH, TOP, BOTTOM = 600, -120, 600
HAZE = "#cdeef0"
chance = random.Random(7)


def slope(*points, bottom=BOTTOM):
    """The ground below a smooth line that leans towards `points`, which reach past both edges."""
    bends = "".join(f"Q{numbers(*point, *shapes.between(point, after))}" for point, after in zip(points[1:], points[2:]))
    return f"M{numbers(*shapes.between(*points[:2]))}{bends}V{bottom}H{points[0][0]}Z"


def mountain(x, top, half, ramp):
    rise = 60 - top
    shape = f"M{-half} 60Q{numbers(-half * 0.4, top + rise * 0.45, -14, top + 6)}Q0 {top - 5} 14 {top + 6}" \
            f"Q{numbers(half * 0.4, top + rise * 0.45, half)} 60Z"
    snow = shapes.polygon((-70, top - 9), (70, top - 9), (52, top + 40), (30, top + 30), (17, top + 43), (2, top + 29),
                          (-14, top + 41), (-27, top + 29), (-52, top + 40))
    shade = shapes.polygon((2, top - 5), (half, top), (half, 60), (34, 60), (10, top + 70), (20, top + 48), (0, top + 24))
    return group(inked(shape, Ramp(ramp, HAZE), fill(snow, WHITE, 0.92), fill(shade, "#4f6fb8", 0.17), width=0), at=(x, 0))


def far_tree(x, y, size):
    if chance.random() < 0.45:
        ramp = NEEDLES.toward(HAZE, 0.3)
        shape = inked("M0-24Q3-12 8 0H-8Q-3-12 0-24Z", linear(ramp, end=(1, 1)), ink=ramp.dark, width=0.7)
    else:
        ramp = LEAVES.toward(HAZE, 0.2)
        shape = [line("M0 0V-6", "#8a6a48", 2),
                 inked(shapes.circle(0, -13, 7) + shapes.circle(-4, -9, 5) + shapes.circle(4, -9, 5), rounded(ramp),
                       ink=ramp.dark, width=0.7)]
    return group(shape, at=(x, y), scale=size)


def copse(x, y, count, size=1):
    places = sorted(((x + (i - count / 2) * 10 * size, y + chance.uniform(-4, 4)) for i in range(count)), key=lambda p: p[1])
    return [far_tree(*place, size * chance.uniform(0.8, 1.15)) for place in places]


def field(left, right, lean, ramp):
    rows = "".join(shapes.curve((x, -10), (x + lean * 0.25, 40), (x + lean, 110)) for x in range(left + 8, right, 12))
    shape = f"M{left}-10H{right}Q{numbers(right + lean * 0.25, 40, right + lean)} 110H{left + lean}" \
            f"Q{numbers(left + lean * 0.25)} 40 {left}-10Z"
    return inked(shape, ramp, line(rows, ramp.dark, 2, 0.6), ink="#7fbe5c", width=2)


def distance():
    peaks = ((-560, -70, 170, "#a3c1ec"), (-310, -62, 150, "#a3c1ec"), (250, -58, 170, "#a3c1ec"), (570, -76, 160, "#a3c1ec"),
             (-440, -104, 190, "#86a8e2"), (410, -112, 210, "#86a8e2"))
    far = slope((-800, 30), (-560, -14), (-330, 34), (-60, -14), (180, 16), (420, 22), (620, -16), (800, 20), bottom=140)
    left = slope((-800, 30), (-520, 62), (-230, -4), (20, 70), (200, 110), (300, 130), bottom=160)
    right = slope((-200, 130), (40, 84), (330, 0), (560, 50), (800, 20), (900, 20), bottom=160)
    wheat, clover = Ramp("#fbe88e", "#e8c45a"), Ramp("#c4e67c", "#9ccf5c")
    return [[mountain(*peak) for peak in peaks],
            fill(far, Ramp("#a2dba4", "#c8ebb4")), copse(-560, 12, 7, 0.6), copse(-60, 6, 8, 0.6), copse(540, 10, 6, 0.6),
            inked(right, Ramp("#b5e07a", "#8cc95c"), field(250, 330, -50, wheat), field(330, 390, -6, clover),
                  field(390, 470, 70, Ramp("#d9c2f2", "#b592dc")), field(500, 600, 90, wheat), ink="#86c468", width=1),
            inked(left, Ramp("#bfe67c", "#8cc95c"), field(-470, -370, -90, wheat), field(-370, -300, -70, clover),
                  field(-130, -50, 70, wheat), ink="#86c468", width=1),
            copse(-290, 30, 4), copse(-130, 34, 3, 0.9), copse(-530, 52, 6), copse(300, 26, 4, 0.9), copse(490, 40, 4),
            copse(-10, 70, 6, 1.2), group(props.mill(), at=(-200, 58))]


def meadow():
    shape = slope((-800, 70), (-500, 76), (-220, 112), (100, 56), (380, 104), (620, 70), (800, 80))
    patches = [glow(chance.uniform(-600, 600), chance.uniform(110, 600), chance.uniform(70, 150), chance.uniform(22, 44),
                    *chance.choice((("#d6f07e", 0.4), ("#58a83e", 0.22)))) for _ in range(46)]
    return inked(shape, Ramp("#b4e066", "#6fb843"), patches, ink="#74b84c", width=1.2)


def path():
    shape = ("M158 164C150 196 60 196-30 212C-130 230-190 262-170 312C-152 356-70 392-76 456C-80 510-130 560-150 610H110"
             "C116 550 110 500 84 446C56 390-14 346-28 306C-40 270-10 250 40 238C130 218 208 212 200 156Z")
    pebbles = ((120, 206), (60, 218), (-20, 232), (-130, 306), (-70, 336), (-30, 384), (30, 420), (-36, 470), (60, 500),
               (-70, 560), (20, 572))
    return inked(shape, Ramp("#f7e7b8", "#e2c482"), line(shape, PATH.dark, 9, 0.25),
                 [fill(shapes.ellipse(x, y, y / 60, y / 130) + shapes.ellipse(x + y / 30, y + 4, y / 120, y / 240),
                       PATH.dark, 0.6) for x, y in pebbles], ink=PATH.dark, width=1.5)


def pond():
    shape = shapes.blob((-520, 226), (-430, 186), (-310, 196), (-226, 226), (-250, 276), (-360, 298), (-480, 282))
    ripples = "".join(shapes.curve((x, y), (x + 9, y + 4), (x + 18, y))
                      for x, y in ((-450, 226), (-390, 212), (-300, 222), (-410, 268), (-330, 276)))
    return [inked(shape, WATER, line(shape, "#d8f8ff", 6, 0.8), line(ripples, WHITE, 1.6, 0.8), ink=PATH.light, width=6),
            [group(props.lily_pad(), at=at) for at in ((-452, 254), (-432, 262), (-276, 254))],
            flower((-452, 250), 5.5, props.PINK, petals=7)]


def ground_cover():
    for _ in range(330):
        x, y = chance.uniform(-600, 600), chance.uniform(112, 600)
        size = 0.5 + y / 520
        if chance.random() < 0.55:
            yield group(line("M-4 0L-6-5M0 0V-7M4 0L6-5", GRASS.shaded(0.15).dark, 1.2, 0.7), at=(x, y), scale=size)
        else:
            yield flower((x, y), 3.2 * size, chance.choice((WHITE, WHITE, props.PINK, GOLD.light)))


def inhabitants():
    """(x, y, size, picture), painted from the back to the front."""
    pine, oak, apple, shrub = fir(), tree(), props.apple_tree(), bush()
    white, yellow = Ramp(WHITE, "#dfe6ee"), GOLD
    things = [
        (-580, 124, 0.8, pine), (-530, 108, 0.62, pine), (-486, 132, 0.72, oak), (-566, 190, 0.95, oak),
        (-420, 116, 0.55, pine), (-440, 146, 0.7, shrub), (-345, 140, 0.9, props.sheep()), (-292, 132, 0.72, props.sheep()),
        (-232, 168, 0.9, group(props.sheep(), scale=(-1, 1))), (-262, 100, 0.5, props.haystack()),
        (-232, 106, 0.62, props.haystack()), (-30, 112, 0.62, pine), (8, 98, 0.7, pine),
        (120, 96, 1.08, props.cottage()), (228, 112, 0.75, oak), (274, 160, 0.86, apple), (392, 140, 0.74, apple),
        (470, 186, 0.92, apple), (540, 118, 0.7, pine), (588, 150, 0.85, pine), (336, 112, 0.5, pine),
        (20, 158, 0.8, shrub), (222, 160, 0.62, shrub), (-196, 140, 0.7, props.fence(4, 0.12)),
        (350, 190, 0.85, props.beehive()), (392, 202, 0.85, props.beehive()), (572, 222, 1, shrub),
        (-350, 246, 1, props.duck(white)), (-318, 252, 0.55, props.duck(yellow)), (-386, 252, 0.5, props.duck(yellow)),
        (-500, 236, 1, props.reeds()), (-246, 222, 0.9, props.reeds()), (-262, 288, 1, props.stone()),
        (-410, 306, 1.1, props.reeds()), (-330, 330, 1.1, props.toadstool()), (-314, 336, 0.8, props.toadstool()),
        (110, 272, 1, props.bed(props.carrot())), (212, 240, 0.92, props.bed(props.cabbage())),
        (262, 292, 1.05, props.bed(props.pumpkin(), 2)), (366, 256, 0.95, props.bed(props.strawberries())),
        (430, 312, 1.1, props.bed(props.carrot())), (520, 268, 1, props.stone()),
        (-92, 280, 1, soft_shadow(54)),
        (-310, 420, 1.35, props.fence(8, 0.12)), (-220, 500, 1.3, shrub), (-122, 462, 1.5, props.toadstool()),
        (-144, 472, 1.05, props.toadstool()), (186, 432, 1.3, props.bed(props.strawberries())),
        (134, 516, 1.4, props.stone()), (400, 450, 1.4, shrub),
        (-384, 440, 1.1, props.haystack()), (-100, 420, 1.3, tuft((0, 0))),
    ]
    return [group(picture, at=(x, y), scale=size) for x, y, size, picture in sorted(things, key=lambda thing: thing[1])]


SIZE = (2 * HALF_WIDTH, BOTTOM - TOP)
save("loading_land", group(distance(), meadow(), ground_cover(), path(), pond(), inhabitants(), at=(HALF_WIDTH, -TOP)),
     size=SIZE, pivot=(HALF_WIDTH, -TOP), outline=[])
save("loading_sails", props.sails(), outline=[])

"""The travel map: the neighbourhood seen from above, as a storybook draws it.

The origin is the middle of the map and y points down. An upright screen shows it from about x = -390 to 390,
and one on its side from about y = -390 to 390; what lies beyond is the rim, where the sea is. The game puts the
clouds, the waves, the flags, the pins, the boat and the hedgehog on it: see
src/features/travel_map/travel_map_picture.cpp, whose places are these.
"""

import math
import random

from kit import shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, sideways, soft_shadow
from kit.palette import ALERT, GOLD, GRASS, INK, LEAVES, NEEDLES, PAPER, PATH, STONE, WATER, WHITE, WOOD, Ramp
from kit.plants import flower
from kit.sky import cloud
from kit.svg import Element, group, numbers, save
from kit.trees import bush, fir, tree
from loading import _props as props

SIZE = 1400
HALF = SIZE / 2
chance = random.Random(11)

HOME = (0, 70)
#: The neighbours' valleys, each with the colour of its roofs.
NEIGHBOURS = (((-250, -190), Ramp("#8fc7ff", "#3f7fd6")), ((240, -230), Ramp("#ffe36b", "#e0a020")),
              ((270, 200), Ramp("#c9a6f2", "#8a5cc8")), ((-290, 250), Ramp("#9be04f", "#4fa82d")))
SEA = Ramp("#8fe0f2", "#4aaedc")
DEEP = "#3f9fd0"
SAND = Ramp("#fbeab8", "#e9cf8a")
MEADOW = Ramp("#b4e066", "#7dbf48")
HILL = Ramp("#c8ec82", "#8cc95c")


def coast(radius_x, radius_y, wobble, seed):
    """A closed, wandering shore around the middle."""
    wander = random.Random(seed)
    phases = [wander.uniform(0, 6.3) for _ in range(3)]
    points = []
    for i in range(28):
        angle = 2 * math.pi * i / 28
        swell = 1 + wobble * sum(math.sin(angle * (k + 2) + phases[k]) / (k + 1) for k in range(3))
        points.append((math.cos(angle) * radius_x * swell, math.sin(angle) * radius_y * swell))
    return shapes.blob(*points)


def sea():
    ripples = "".join(shapes.curve((x, y), (x + 14, y - 6), (x + 28, y))
                      for x, y in ((chance.uniform(-HALF, HALF), chance.uniform(-HALF, HALF)) for _ in range(70))
                      if math.hypot(x / 640, y / 640) > 1)
    return [fill(shapes.rect(-HALF, -HALF, SIZE, SIZE), linear(SEA, (0.2, 0), (0.8, 1))),
            line(ripples, WHITE, 2.5, 0.55)]


def land():
    shore = coast(650, 660, 0.05, 3)
    inner = coast(610, 620, 0.05, 3)
    patches = [glow(chance.uniform(-560, 560), chance.uniform(-560, 560), chance.uniform(60, 140),
                    chance.uniform(30, 60), *chance.choice((("#d6f07e", 0.45), ("#58a83e", 0.2))))
               for _ in range(60)]
    return [group(fill(shore, DEEP, 0.35), at=(10, 18)), inked(shore, SAND, width=3, ink=PATH.dark),
            inked(inner, MEADOW, patches, width=0)]


def hills():
    bumps = ((-120, -330, 150, 60), (150, -40, 130, 50), (-420, 60, 120, 60), (420, 20, 140, 70), (60, 380, 170, 60),
             (-120, 520, 150, 50))
    return [inked(shapes.ellipse(x, y, rx, ry), linear(HILL, (0.3, 0), (0.7, 1)),
                  fill(shapes.ellipse(x + rx * 0.3, y + ry * 0.35, rx * 0.75, ry * 0.6), LEAVES.dark, 0.12),
                  highlight(x - rx * 0.4, y - ry * 0.4, rx * 0.3, ry * 0.16, rotate=-10, opacity=0.35),
                  ink="#86c468", width=1.5) for x, y, rx, ry in bumps]


def mountain(x, y, half, height, ramp=Ramp("#c9d6f0", "#7f94c8")):
    outline = f"M{numbers(x - half, y)}Q{numbers(x - half * 0.4, y - height * 0.55, x - 10, y - height)}" \
              f"Q{numbers(x, y - height - 6, x + 10, y - height)}Q{numbers(x + half * 0.4, y - height * 0.55, x + half, y)}Z"
    snow = shapes.polygon((x - 26, y - height + 14), (x - 8, y - height - 2), (x + 10, y - height - 2),
                          (x + 30, y - height + 18), (x + 14, y - height + 26), (x + 2, y - height + 16),
                          (x - 12, y - height + 28))
    shade = shapes.polygon((x + 4, y - height), (x + half, y), (x + 16, y), (x + 24, y - height * 0.5))
    return [soft_shadow(half * 0.9, at=(x, y)),
            inked(outline, linear(ramp, (0.3, 0), (0.6, 1)), fill(shade, "#4f6fb8", 0.2), fill(snow, WHITE, 0.95),
                  ink=ramp.edge, width=2)]


def range_of_mountains():
    peaks = ((-470, -450, 90, 150), (-330, -500, 110, 200), (-170, -470, 90, 150), (350, -470, 100, 170),
             (470, -420, 80, 130), (-560, -320, 70, 110), (560, -300, 70, 110))
    return [mountain(*peak) for peak in sorted(peaks, key=lambda peak: peak[1])]


def river():
    course = "M-20-470C-40-380 60-360 40-290C20-230-90-210-120-140C-150-70-40-60 90-50" \
             "C170-40 200 90 330 100C430 108 520 60 660 90"
    return [line(course, PATH.dark, 34, 0.35), line(course, WATER.dark, 28), line(course, WATER.light, 18),
            line(course, WHITE, 3, 0.5)]


def lake():
    shape = shapes.blob((-540, -120), (-470, -170), (-380, -150), (-350, -80), (-410, -30), (-510, -40))
    ripples = "".join(shapes.curve((x, y), (x + 10, y - 4), (x + 20, y)) for x, y in ((-490, -110), (-430, -90),
                                                                                        (-470, -70), (-400, -130)))
    return [inked(shape, WATER, line(shape, "#d8f8ff", 6, 0.8), line(ripples, WHITE, 2, 0.8), ink=PATH.light,
                  width=6), [group(props.lily_pad(), at=at, scale=1.4) for at in ((-470, -132), (-420, -62))]]


def bridge(x, y, angle):
    deck = shapes.rect(-26, -12, 52, 24, 4)
    planks = "".join(shapes.polyline((px, -12), (px, 12)) for px in range(-18, 26, 9))
    rails = "M-28-13H28M-28 13H28"
    return group(soft_shadow(26), inked(deck, sideways(WOOD), line(planks, WOOD.dark, 1.5)), line(rails, INK, 6),
                 line(rails, WOOD.light, 3), at=(x, y), rotate=angle)


def road(start, end, bend):
    """A dotted trail between two places, leaning toward `bend`."""
    shape = shapes.curve(start, bend, end)
    dashes = Element("path", d=shape, fill="none", stroke=ALERT.dark, stroke_width=5, stroke_dasharray="2 16",
                     stroke_opacity=0.8)
    return [line(shape, PATH.dark, 30, 0.3), line(shape, PATH.light, 22), dashes]


def roads():
    x, y = HOME
    bends = ((-150, -40), (150, -120), (180, 150), (-200, 200))
    return [road((x, y), place, bend) for (place, _), bend in zip(NEIGHBOURS, bends)]


def cottage(roof, scale):
    saved, props.ROOF = props.ROOF, roof
    try:
        return group(props.cottage(), scale=scale, at=(-60 * scale, -20 * scale))
    finally:
        props.ROOF = saved


def valley(at, roof, home=False):
    """A clearing with a house, a fence and a garden: a valley that can be visited."""
    x, y = at
    ground = shapes.ellipse(x, y + 6, 96 if home else 80, 46 if home else 38)
    garden = [group(props.bed(props.carrot() if i % 2 else props.cabbage()), at=(x - 56 + 40 * i, y + 30), scale=0.8)
              for i in range(3)] if home else []
    return [inked(ground, Ramp("#d3ef93", "#a8d868"), width=2, ink="#86c468"), garden,
            group(cottage(roof, 0.9 if home else 0.7), at=(x + 4, y - 4)),
            group(props.fence(5, 0.12), at=(x - 70, y + 4), scale=0.8)]


def forests():
    """Firs to the north and round trees to the south, painted from the back to the front."""
    pine, oak, apple, shrub = fir(), tree(), props.apple_tree(), bush()
    things = []
    for _ in range(70):
        angle, reach = chance.uniform(0, 2 * math.pi), chance.uniform(380, 590)
        x, y = math.cos(angle) * reach, math.sin(angle) * reach
        if y < -360 and abs(x) < 600:
            continue  # The mountains stand there.
        things.append((x, y, chance.uniform(0.45, 0.65), pine if y < 0 else chance.choice((oak, apple, pine))))
    groves = ((-90, -170, pine), (-30, -200, pine), (60, -180, pine), (110, -330, pine), (-380, 130, oak),
              (-420, 170, apple), (400, -100, pine), (450, -60, pine), (120, 300, apple), (190, 320, oak),
              (-150, 350, oak), (-60, 300, shrub), (350, 340, shrub), (-330, -300, pine), (320, -330, pine),
              (-160, 90, shrub), (130, 120, shrub), (40, -80, shrub))
    things += [(x, y, 0.6, picture) for x, y, picture in groves]
    return [group(picture, at=(x, y), scale=size) for x, y, size, picture in sorted(things, key=lambda thing: thing[1])]


def meadow_flowers():
    for _ in range(160):
        x, y = chance.uniform(-560, 560), chance.uniform(-340, 560)
        if math.hypot(x, y - 60) < 110:
            continue
        yield flower((x, y), chance.uniform(3, 4.5), chance.choice((WHITE, WHITE, props.PINK, GOLD.light)))


def compass(x, y):
    needle = shapes.polygon((0, -46), (10, 0), (0, 46), (-10, 0))
    cross = shapes.polygon((-46, 0), (0, -10), (46, 0), (0, 10))
    return group(soft_shadow(40), inked(shapes.circle(0, 0, 36), rounded(PAPER), line(shapes.circle(0, 0, 28), WOOD.dark,
                                                                                        2)),
                 inked(cross, STONE.light, width=2), inked(needle, linear(ALERT, (0, 0), (0, 0.5)), width=2),
                 inked(shapes.circle(0, 0, 6), GOLD, width=1.5), at=(x, y))


def sheep_flock():
    return [group(props.sheep(), at=at, scale=0.8) for at in ((-200, 40), (-170, 52), (-228, 58))]


save("travel_map_land", group(sea(), land(), hills(), lake(), river(), range_of_mountains(), roads(),
                              bridge(94, -49, -51), list(meadow_flowers()), sheep_flock(),
                              forests(), [valley(place, roof) for place, roof in NEIGHBOURS],
                              valley(HOME, props.ROOF, home=True), compass(470, 430),
                              at=(HALF, HALF)),
     size=(SIZE, SIZE), outline=[])

# What moves over it, each standing on its own pivot.
save("travel_map_cloud_wide", cloud([(-70, -8, 34), (-26, -30, 44), (24, -24, 40), (64, -6, 30), (0, 0, 36)]),
     outline=[])
save("travel_map_cloud_round", cloud([(-40, -6, 30), (0, -30, 40), (38, -10, 30), (2, 2, 32)]), outline=[])
save("travel_map_wave", line("M-22 4Q-11-8 0 0Q11 8 22-4", WHITE, 5), line("M-22 4Q-11-8 0 0Q11 8 22-4", SEA.light, 2),
     outline=[])
save("travel_map_flag", line("M0 0V-56", INK, 6), line("M0 0V-56", WOOD.light, 3),
     inked("M2-56Q16-62 30-54Q22-48 30-40Q16-36 2-42Z", linear(ALERT, (0, 0), (1, 1)), width=1.5), outline=[])
save("travel_map_pin", soft_shadow(12), inked("M0 0C-6-14-20-24-20-40A20 20 0 1 1 20-40C20-24 6-14 0 0Z",
                                                rounded(GOLD), inked(shapes.circle(0, -40, 8), PAPER, width=1.5),
                                                highlight(-8, -50, 5, 3)), outline=[])
# A little sailing boat: a wooden hull with a red stripe, a striped mainsail and a jib, a pennant at the masthead
# and a curl of foam at the bow.
save("travel_map_boat", soft_shadow(30),
     line("M0-10V-76", INK, 5), line("M0-10V-76", WOOD.light, 2.5),
     inked("M-3-64Q-22-40-26-16H-3Z", linear(PAPER, (1, 0), (0, 1)), width=1.5),
     inked("M3-72Q32-50 32-18H3Z", linear(PAPER, (0, 0), (1, 1)),
           line("M3-58H20M3-44H28M3-30H31", ALERT.light, 3, opacity=0.8), width=1.5),
     inked("M0-76L16-72L0-68Z", ALERT, width=1.2),
     inked("M-36-12H36Q28 10 0 12Q-28 10-36-12Z", sideways(WOOD), line("M-32-5H32", ALERT.dark, 3),
           line("M-24 2H24", WOOD.dark, 1.6, opacity=0.6), width=1.5),
     line("M30 4Q38 0 40-6M-30 6Q-38 4-40-2", WHITE, 3, opacity=0.9), outline=[])

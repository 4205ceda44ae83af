"""The garden's larger choice of decorations, drawn from the front corner of their footprint, like those of
_decor.py. Those seen from the side (the swing, the hammock, the arch, the bicycle) are drawn flat and laid
along the footprint's long side, so that they stand square on the board.

Each function gives the still picture; a loop (the fountain's spray, the windmill's sails, the fireflies, the
campfire, the balloon's sway) is a function of its frame, drawn over it.
"""

import math
import random

from board._decor import CLAY, IRON, MOSS, at
from kit import iso, shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, sideways, soft_shadow
from kit.palette import (ALERT, BARK, GOLD, GRASS, INK, LEAVES, SHADOW, STONE, WATER, WHITE, WOOD, Ramp)
from kit.plants import flower, foliage, leaf, trunk, tuft
from kit.svg import Element, group, numbers

HAY = Ramp("#ffe49a", "#d9a441")
ROSE = Ramp("#ffb3c8", "#e0517f")
CANVAS = Ramp("#f6e7c1", "#c9a46a")
CLOTH = Ramp("#ff8a6b", "#d6382c")
SKIN = Ramp("#ffe0c4", "#f0b088")
COAT = Ramp("#79b8ff", "#3a6fd0")
BRASS = Ramp("#ffe08a", "#c98a1c")
ROOF_GREEN = Ramp("#8fd16a", "#3f8f3a")
GLASS = Ramp("#eafaff", "#9fd6ea")
LILY = Ramp("#9be07a", "#3f9142")
BLOOM_COLOURS = ("#ff8fb1", "#ffd35c", "#b99cff", "#ffffff", "#ff9d6b")


def middle_of(size):
    """The middle of a footprint, from its front corner."""
    return at(size, size[0] / 2, size[1] / 2)


def standing(size, *children):
    """A drawing made around the footprint's middle."""
    return group(children, at=middle_of(size))


def side_point(size, x, y):
    """A point of a side view stood along the footprint's long side (u) through its middle: `x` runs from 0
    to 72 over two cells, and `y` is height, up being negative."""
    ox, oy = at(size, 0, size[1] / 2)
    share = x / 72 * size[0]
    return ox + share * iso.CELL, oy + share * iso.CELL / 2 + y


def side_path(size, *points):
    return shapes.polyline(*(side_point(size, *point) for point in points))


def side_upright(size, x, bottom, top, width, ramp):
    """A post of the side view, drawn upright so that its outline keeps its width."""
    px, py = side_point(size, x, 0)
    return inked(shapes.rect(px - width / 2, py + top, width, bottom - top, 1.2), sideways(ramp))


def along(size, *children):
    """A flat drawing laid along the footprint's long side, for small flat parts (a seat, cloth, a basket)."""
    origin = at(size, 0, size[1] / 2)
    share = size[0] / 72 * iso.CELL
    return Element("g", children, transform=f"matrix({numbers(share, share / 2, 0, 1, *origin)})")


def shadow(size, radius, squash=1.0):
    return group(soft_shadow(radius), at=middle_of(size), scale=(1, squash))


def roses(points, radius=4.2, colours=("#ff8fb1", "#ffb3c8", "#e0517f")):
    return [flower(point, radius, colours[index % len(colours)], petals=6) for index, point in enumerate(points)]


# ---- Small things on one cell

def birdhouse():
    post = inked(shapes.rect(-2.5, -48, 5, 48, 1.5), sideways(WOOD))
    body = "M-11-46V-64L0-73L11-64V-46Z"
    roof = "M-14-62L0-76L14-62L12-60L0-71L-12-60Z"
    bird = [inked(shapes.ellipse(7, -49, 4.5, 3.5), rounded(Ramp("#b07a4a", "#6e4322")), width=1),
            fill(shapes.ellipse(8.5, -48, 2.2, 2), ALERT.light), fill(shapes.circle(10, -50.5, 0.9), INK),
            fill("M11.5-50L14-49.5L11.5-49Z", GOLD.dark)]
    return standing((1, 1), fill(shapes.ellipse(0, 0, 7, 3), SHADOW, opacity=0.25), post,
                    inked(body, linear(Ramp("#9ad0ff", "#4f8fd8"))), inked(roof, ALERT.shaded(0.1)),
                    fill(shapes.circle(0, -57, 3.6), INK), line("M-5-47H5", WOOD.dark, 2.4),
                    highlight(-6, -60, 1.5, 3, rotate=0), bird)


def wheelbarrow():
    tray = "M-16-26L14-26L10-12L-10-12Z"
    handles = line("M-14-20L-24-10", INK, 4.2), line("M-14-20L-24-10", WOOD.light, 2.2)
    legs = line("M-8-12L-10-2M6-12L4-2", INK, 2.6)
    wheel = [inked(shapes.circle(13, -8, 7), rounded(Ramp("#8a8a8a", "#4a4a4a")), width=1.2),
             fill(shapes.circle(13, -8, 2.2), GOLD.light)]
    stems = [leaf((x, -26), 9, angle) for x, angle in ((-10, -40), (-3, -10), (5, 20), (11, 45))]
    blooms = [flower(point, 5, BLOOM_COLOURS[index]) for index, point in
              enumerate(((-10, -33), (-3, -37), (4, -34), (10, -31), (-1, -29)))]
    return standing((1, 1), legs, handles, stems, inked(tray, linear(ALERT.toward("#ff9d6b", 0.3))),
                    line("M-14-22H12", ALERT.edge, 1, opacity=0.5), blooms, wheel, highlight(-9, -23, 3, 1.2))


def garden_gnome():
    base = inked(shapes.ellipse(0, -1, 11, 4.5), rounded(STONE))
    boots = [inked(shapes.ellipse(x, -4, 4.5, 2.6), BARK.dark, width=1) for x in (-4, 5)]
    coat = inked("M-10-5Q-12-22-6-28H6Q12-22 10-5Q0-2-10-5Z", linear(COAT), line("M-9-12H9", BARK.dark, 2.4))
    beard = inked("M-7-30Q-8-18 0-15Q8-18 7-30Z", rounded(Ramp("#ffffff", "#dcdcdc")), width=1.2)
    face = inked(shapes.ellipse(0, -32, 6.5, 5), rounded(SKIN), width=1.2)
    nose = inked(shapes.circle(0, -31, 2.2), BLUSH_NOSE, width=0.8)
    eyes = [fill(shapes.circle(x, -34, 0.9), INK) for x in (-2.6, 2.6)]
    cap = inked("M-8-35Q-6-50 6-58Q4-46 8-35Q0-33-8-35Z", linear(ALERT.toward("#ff6b6b", 0.2)))
    return standing((1, 1), base, boots, coat, beard, face, nose, eyes, cap, highlight(-3, -44, 1.4, 3))


BLUSH_NOSE = Ramp("#ffb0a0", "#e0705a")


def scarecrow():
    post = inked(shapes.rect(-2.5, -60, 5, 60, 1.2), sideways(WOOD))
    bar = inked(shapes.rect(-22, -48, 44, 4, 1.5), linear(WOOD))
    coat = inked("M-11-50H11L13-24Q0-20-13-24Z", linear(Ramp("#c98a5a", "#8a5430")),
                 fill(shapes.rect(2, -40, 7, 7, 1), Ramp("#8fd16a", "#3f8f3a")),
                 line("M2-40h7v7h-7z", INK, 0.8, opacity=0.6))
    sleeves = [inked(f"M{side * 10}-50L{side * 22}-49L{side * 22}-43L{side * 10}-42Z", Ramp("#c98a5a", "#8a5430"))
               for side in (-1, 1)]
    straw = [line(f"M{side * 22}-46l{side * 5}{dy}", HAY.dark, 1.6) for side in (-1, 1) for dy in (-3, 0, 3)]
    head = inked(shapes.circle(0, -58, 8), rounded(CANVAS),
                 line("M-4-56Q0-53 4-56", INK, 1), fill(shapes.circle(-3, -60, 1.1), INK),
                 fill(shapes.circle(3, -60, 1.1), INK))
    hat = [inked(shapes.ellipse(0, -64, 13, 3.5), linear(HAY)),
           inked("M-7-64Q-7-73 0-73Q7-73 7-64Z", rounded(HAY), line("M-7-66H7", ALERT.dark, 1.6))]
    crow = [inked(shapes.ellipse(17, -52, 4.5, 3.2), Ramp("#5a5a6a", "#2a2a3a"), width=1),
            fill(shapes.circle(19, -54.5, 2.4), "#3a3a4a"), fill("M21-55L24-54L21-53Z", GOLD.dark),
            fill(shapes.circle(19.5, -55, 0.7), WHITE)]
    return standing((1, 1), fill(shapes.ellipse(0, 0, 7, 3), SHADOW, opacity=0.25), post, straw, sleeves, bar,
                    coat, head, hat, crow)


def rose_bush():
    puffs = [(-11, -12, 10), (11, -12, 10), (0, -24, 12), (-6, -10, 10), (6, -9, 10)]
    blooms = roses(((-12, -16), (-2, -30), (9, -24), (12, -10), (-5, -8), (3, -17), (-9, -25)))
    return standing((1, 1), soft_shadow(18, at=(0, 0)), foliage(puffs, LEAVES, seed=5), blooms)


def haystack():
    mound = "M-17-2Q-19-24-8-34Q0-40 8-34Q19-24 17-2Q0 3-17-2Z"
    strands = line("".join(shapes.curve((x, -2), (x * 0.8, -18), (x * 0.4, -32)) for x in (-12, -6, 0, 6, 12)),
                   HAY.edge, 0.9, opacity=0.5)
    twine = line("M-17-14Q0-9 17-14", BARK.dark, 1.6)
    tufts = line("M-3-37l-3-5M1-38l1-6M4-36l4-4", HAY.dark, 1.4)
    return standing((1, 1), soft_shadow(17), tufts, inked(mound, rounded(HAY), strands, twine),
                    highlight(-7, -26, 3, 5))


def toadstool():
    stem = inked("M-6-2Q-4-14-4-24H4Q4-14 6-2Q0 1-6-2Z", linear(Ramp("#fffaf0", "#e8d8b8")))
    skirt = inked(shapes.ellipse(0, -20, 7, 2.4), Ramp("#fffaf0", "#e0cfa8"), width=1)
    cap = "M-21-23Q-20-44 0-46Q20-44 21-23Q0-19-21-23Z"
    spots = [fill(shapes.ellipse(x, y, r, r * 0.8), WHITE, opacity=0.95)
             for x, y, r in ((-10, -32, 3.2), (2, -39, 3), (11, -30, 3.4), (-3, -27, 2.2), (15, -25, 1.8))]
    grass = [tuft((-8, 0), 8), tuft((9, 1), 7)]
    return standing((1, 1), soft_shadow(15), stem, skirt, inked(cap, rounded(ALERT), spots),
                    highlight(-9, -38, 4, 2), grass)


def topiary():
    planter = iso.Block(0.22, 0.22, 0.56, 0.56, 12)
    balls = [(0, -28, 9), (0, -44, 7.5), (0, -57, 6)]
    greens = [foliage([ball], LEAVES.shaded(0.05 * index), seed=index) for index, ball in enumerate(balls)]
    return [placed_box(planter, STONE), standing((1, 1), line("M0-16V-56", BARK.dark, 2.4), greens)]


def placed_box(block, ramp):
    """An iso box on a single cell, from the cell's front corner."""
    fx, fy = iso.project(1, 1)
    return group(iso.box(block, ramp), at=(-fx, -fy))


def windmill():
    tower = inked("M-8 0L-5-46H5L8 0Z", linear(Ramp("#fffaf0", "#e6d3a8")),
                  inked(shapes.rect(-2.5, -12, 5, 12, 2.5), linear(WOOD), width=1),
                  fill(shapes.circle(0, -26, 2.2), WATER.dark))
    cap = inked("M-8-45L0-57L8-45Z", linear(ALERT.shaded(0.1)))
    return standing((1, 1), fill(shapes.ellipse(0, 0, 10, 4), SHADOW, opacity=0.25), tower, cap)


WINDMILL_HUB = (0, -47)


def windmill_sails(frame):
    turn = frame * 22.5
    blades = []
    for index in range(4):
        blade = shapes.polygon((-1.5, -3), (1.5, -3), (4.5, -21), (-1, -21))
        blades.append(group(inked(blade, linear(Ramp("#ffffff", "#e0d6c8")), line("M0-8V-19", WOOD.dark, 0.8),
                                  width=1.2), rotate=turn + 90 * index))
    return standing((1, 1), group(blades, inked(shapes.circle(0, 0, 2.6), GOLD, width=1), at=WINDMILL_HUB))


BRONZE = Ramp("#e0b070", "#8a5a2a")


def statue():
    plinth = iso.Block(0.15, 0.15, 0.7, 0.7, 16)
    spines = []
    for angle in range(-200, -60, 20):
        base_a = shapes.polar(12, angle - 10, (-2, -28))
        base_b = shapes.polar(12, angle + 10, (-2, -28))
        tip = shapes.polar(22, angle - 3, (-2, -28))
        spines.append(shapes.polygon(base_a, tip, base_b))
    quills = inked("".join(spines) + shapes.circle(-2, -28, 13), rounded(BRONZE.shaded(0.3)), width=1.6)
    body = inked(shapes.blob((-8, -16), (-9, -30), (2, -38), (12, -30), (10, -16), (1, -14)), rounded(BRONZE))
    head = inked("M2-38C0-46 5-50 9-50C13-50 15-47 16-44C18-43 21-42 22-41C23-38 19-36 15-35C9-34 3-34 2-38Z",
                 rounded(BRONZE), width=1.6)
    eye = fill(shapes.circle(11, -44, 1.2), BRONZE.shaded(0.6).dark)
    nose = fill(shapes.circle(22, -40, 1.6), BRONZE.shaded(0.6).dark)
    arm = [line("M9-28Q15-38 15-50", INK, 5.4), line("M9-28Q15-38 15-50", BRONZE.light, 3.2)]
    hat = [inked(shapes.ellipse(15, -52, 7, 2), BRONZE.shaded(0.1), width=1.2),
           inked("M11-52Q11-59 15-59Q19-59 19-52Z", rounded(BRONZE.shaded(0.1)), width=1.2)]
    feet = [inked(shapes.ellipse(x, -15, 4, 2), BRONZE.shaded(0.2), width=1) for x in (-3, 7)]
    figure = group(quills, body, feet, head, eye, nose, arm, hat, highlight(4, -31, 2, 4), at=(0, -3))
    return [placed_box(plinth, STONE), standing((1, 1), figure)]


def fireflies_jar():
    stump = group(trunk(22, 12, BARK), at=(0, 0))
    top = inked(shapes.ellipse(0, -12, 11, 3.5), rounded(Ramp("#f0d29a", "#c4854a")), width=1.2)
    jar = "M-7-13Q-9-20-8-32Q-8-36-5-37H5Q8-36 8-32Q9-20 7-13Q0-11-7-13Z"
    glass = [fill(jar, GLASS, opacity=0.45), line(jar, Ramp("#7fb8c8", "#4f8898").dark, 1.6)]
    lid = [inked(shapes.rect(-6.5, -41, 13, 5, 2), linear(Ramp("#ff9d7a", "#d4553a")), width=1.2),
           line("M-6-37Q0-35 6-37", BARK.dark, 1)]
    return standing((1, 1), soft_shadow(14), stump, top, glass, lid,
                    highlight(-4.5, -28, 1.2, 5, rotate=0, opacity=0.8))


def fireflies(frame):
    chance = random.Random(frame)
    lights = []
    for _ in range(5):
        x, y = chance.uniform(-5, 5), chance.uniform(-33, -16)
        lights += [glow(x, y, 5, 5, "#fff6a0", 0.55), fill(shapes.circle(x, y, 1.3), "#fffbd0")]
    for _ in range(2):
        x, y = chance.uniform(-16, 16), chance.uniform(-56, -40)
        lights += [glow(x, y, 4, 4, "#fff6a0", 0.5), fill(shapes.circle(x, y, 1.1), "#fffbd0")]
    return standing((1, 1), lights)


def bird_bath():
    foot = inked(shapes.ellipse(0, -2, 10, 4), rounded(STONE.shaded(0.1)))
    pillar = inked("M-5-4Q-3-14-4-26H4Q3-14 5-4Z", sideways(STONE))
    bowl = inked("M-17-30Q-14-22 0-21Q14-22 17-30Z", linear(STONE))
    rim = inked(shapes.ellipse(0, -30, 17, 5.5), linear(STONE.lit(0.2)))
    water = fill(shapes.ellipse(0, -30, 13.5, 3.8), linear(WATER))
    bird = [inked(shapes.ellipse(12, -37, 4.5, 3.2), rounded(Ramp("#9ad0ff", "#4f8fd8")), width=1),
            fill(shapes.circle(14.5, -39.5, 2.3), "#4f8fd8"), fill("M16.5-40L19-39.5L16.5-38.8Z", GOLD.dark),
            fill(shapes.circle(15, -40, 0.7), WHITE), line("M8-37l-4-2", "#3a6fd0", 1.6)]
    return standing((1, 1), soft_shadow(15), foot, pillar, bowl, rim, water, highlight(-6, -31, 3, 0.9, rotate=0),
                    bird)


CLOCK_TOP = 78


def street_clock():
    post = inked(shapes.rect(-2.5, -CLOCK_TOP + 12, 5, CLOCK_TOP - 12, 1.5), sideways(IRON))
    foot = inked("M-9 0L-6-8H6L9 0Q0 3-9 0Z", linear(IRON))
    collar = inked(shapes.rect(-4.5, -CLOCK_TOP + 10, 9, 5, 1.5), linear(BRASS), width=1)
    box = inked(shapes.circle(0, -CLOCK_TOP, 12), rounded(IRON))
    face = inked(shapes.circle(0, -CLOCK_TOP, 9), rounded(Ramp("#fffaf0", "#f0e2c0")), width=1)
    ticks = [fill(shapes.circle(*shapes.polar(7, angle, (0, -CLOCK_TOP)), 0.8), INK) for angle in range(0, 360, 30)]
    hands = line(f"M0 {-CLOCK_TOP}V{-CLOCK_TOP - 6}M0 {-CLOCK_TOP}L4 {-CLOCK_TOP + 2}", INK, 1.3)
    finial = inked(f"M-4 {-CLOCK_TOP - 11}L0 {-CLOCK_TOP - 20}L4 {-CLOCK_TOP - 11}Z", linear(BRASS), width=1)
    return standing((1, 1), fill(shapes.ellipse(0, 0, 9, 3.5), SHADOW, opacity=0.25), foot, post, collar, finial,
                    box, face, ticks, hands, fill(shapes.circle(0, -CLOCK_TOP, 1), INK),
                    highlight(-5, -CLOCK_TOP - 5, 2.2, 1.2))


# ---- Side-on things on a long footprint

SWING = (2, 1)


def swing():
    def p(u, v, z=0):
        x, y = at(SWING, u, v)
        return x, y - z

    height = 64
    frames = [shapes.polyline(p(u, 0.05), p(u, 0.5, height), p(u, 0.95)) for u in (0.12, 1.88)]
    beam = shapes.polyline(p(0.1, 0.5, height + 2), p(1.9, 0.5, height + 2))
    ropes = line(shapes.polyline(p(0.7, 0.5, height), p(0.7, 0.5, 18)) +
                 shapes.polyline(p(1.3, 0.5, height), p(1.3, 0.5, 18)), BARK.dark, 1.4)
    seat = shapes.polyline(p(0.64, 0.5, 17), p(1.36, 0.5, 17))
    return [shadow(SWING, 24, 0.7), line(frames[0], INK, 5.4), line(frames[0], WOOD.at(0.3), 3.2), ropes,
            line(seat, INK, 6), line(seat, ALERT.light, 3.8), line(beam, INK, 6.4), line(beam, WOOD.light, 4.2),
            line(frames[1], INK, 5.4), line(frames[1], WOOD.at(0.3), 3.2)]


HAMMOCK = (2, 1)


def hammock():
    """A striped hammock slung between two A-framed posts, sagging under a cushion, with its fringe hanging."""
    size = HAMMOCK
    posts = []
    for x in (6, 66):
        foot, top = side_point(size, x, 0), side_point(size, x, -44)
        for dv in (-0.35, 0.35):
            spread = at(size, x / 72 * size[0], size[1] / 2 + dv)
            posts.append([line(shapes.polyline(spread, top), INK, 6), line(shapes.polyline(spread, top), WOOD.light, 3.4)])
        posts.append(inked(shapes.circle(*top, 3), rounded(WOOD), width=1.2))
        brace = shapes.polyline(at(size, x / 72 * size[0], size[1] / 2 - 0.2), at(size, x / 72 * size[0], size[1] / 2 + 0.2))
        posts.append(group(line(brace, INK, 4), line(brace, WOOD.light, 2), at=(0, -16)))

    def edge(dv, dip):
        """The hammock's edge on one side, sagging between the posts."""
        points = []
        for x in range(10, 63, 3):
            base = at(size, x / 72 * size[0], size[1] / 2 + dv)
            points.append((base[0], base[1] - 38 + dip * math.sin(math.pi * (x - 10) / 52)))
        return points

    far, near = edge(-0.3, 20), edge(0.3, 24)
    cloth = shapes.polygon(*far, *reversed(near))
    stripes = [line(shapes.polyline(far[i], near[i]), colour, 3.4, opacity=0.9)
               for i, colour in zip(range(2, len(far) - 1, 2), ("#ff8a6b", "#ffe66b", "#79b8ff") * 4)]
    fringe = line("".join(f"M{x} {y}v5" for x, y in near[1:-1]), CANVAS.edge, 1.2)
    cords = line(shapes.polyline(side_point(size, 6, -40), far[0]) + shapes.polyline(side_point(size, 6, -40), near[0]) +
                 shapes.polyline(side_point(size, 66, -40), far[-1]) + shapes.polyline(side_point(size, 66, -40), near[-1]),
                 BARK.dark, 1.2)
    pillow = inked(shapes.ellipse(near[3][0] - 2, near[3][1] - 8, 6, 4), rounded(Ramp("#ffffff", "#e8dcc8")), width=1)
    return [shadow(HAMMOCK, 24, 0.7), posts[:3], cords, inked(cloth, linear(CANVAS), stripes), fringe, pillow, posts[3:]]


ARCH = (2, 1)


def arch_point(t, inner=0.0):
    """Along the arch from its left foot (0) to its right one (1)."""
    radius = 26 - inner
    if t < 0.2:
        return 10 + inner, -t / 0.2 * 44
    if t > 0.8:
        return 62 - inner, -(1 - t) / 0.2 * 44
    angle = math.pi * (t - 0.2) / 0.6
    return 36 - radius * math.cos(angle), -44 - radius * math.sin(angle)


def flower_arch():
    outer = side_path(ARCH, *(arch_point(step / 40) for step in range(41)))
    inner = side_path(ARCH, *(arch_point(step / 40, 6) for step in range(41)))
    chance = random.Random(3)
    leaves, blooms = [], []
    for step in range(18):
        x, y = side_point(ARCH, *arch_point(0.08 + step / 17 * 0.84, 3))
        leaves.append(leaf((x + chance.uniform(-3, 3), y + chance.uniform(-3, 3)), 8, chance.uniform(-90, 90)))
        if step % 2 == 0:
            blooms.append((x + chance.uniform(-2, 2), y + chance.uniform(-2, 2)))
    return [shadow(ARCH, 22, 0.6), line(outer, INK, 6), line(outer, WOOD.at(0.3), 3.6), line(inner, INK, 4.4),
            line(inner, WOOD.at(0.5), 2.4), leaves, roses(blooms, 4.5)]


BICYCLE = (2, 1)


def flower_bicycle():
    tyre = Ramp("#6a6a6a", "#3a3a3a")
    wheels = []
    for x in (16, 58):
        cx, cy = side_point(BICYCLE, x, -14)
        wheels.append(group(inked(shapes.ellipse(0, 0, 7.5, 13), tyre, width=1.4),
                            fill(shapes.ellipse(0, 0, 5.4, 10), "#fff6e0"),
                            line("M0-10V10M-5 0H5M-4-7L4 7M4-7L-4 7", STONE.dark, 0.6),
                            fill(shapes.ellipse(0, 0, 1.2, 1.8), STONE.dark), at=(cx, cy), rotate=-12))
    tubes = (side_path(BICYCLE, (16, -14), (32, -14), (46, -34), (28, -34), (16, -14)) +
             side_path(BICYCLE, (32, -14), (26, -40)) + side_path(BICYCLE, (46, -34), (58, -14)) +
             side_path(BICYCLE, (46, -34), (50, -46)))
    frame = [line(tubes, INK, 4.6), line(tubes, "#3fb2a4", 2.6)]
    sx, sy = side_point(BICYCLE, 26, -42)
    seat = inked(shapes.ellipse(sx, sy, 5, 2), BARK.dark, width=1.2)
    bars = line(side_path(BICYCLE, (46, -47), (54, -48)), INK, 2.4)
    basket = along(BICYCLE, inked("M50-44H68L66-30H52Z", linear(WOOD),
                                  line("M51-39H67M55-44V-30M60-44V-30M64-44V-30", WOOD.edge, 0.8, opacity=0.7)))
    blooms = [flower(side_point(BICYCLE, *point), 4.2, BLOOM_COLOURS[index]) for index, point in
              enumerate(((53, -47), (58, -50), (63, -48), (67, -46), (60, -45)))]
    stand = line(side_path(BICYCLE, (32, -14), (28, -2)), INK, 2)
    return [shadow(BICYCLE, 24, 0.6), wheels[0], stand, frame, seat, bars, wheels[1],
            [leaf(side_point(BICYCLE, x, -44), 7, a) for x, a in ((52, -50), (66, 45))], basket, blooms]


# ---- Things on four cells

BIG = (2, 2)


def well():
    mid = (0, 0)
    wall = "M-24-6V-24A24 9 0 0 1 24-24V-6A24 9 0 0 1-24-6Z"
    stones = [line(f"M-24 {y}A24 9 0 0 0 24 {y}", STONE.shaded(0.3).dark, 1, opacity=0.5) for y in (-12, -18)]
    joints = line("".join(f"M{x}-24V-18M{x + 6}-18V-12M{x}-12V-6" for x in (-16, -4, 8)),
                  STONE.shaded(0.3).dark, 1, opacity=0.5)
    rim = inked(shapes.ellipse(0, -24, 24, 9), linear(STONE.lit(0.2)))
    water = fill(shapes.ellipse(0, -24, 18, 6), linear(Ramp("#3f7fa0", "#1f4f70")))
    posts = [inked(shapes.rect(x - 2.5, -66, 5, 44, 1.5), sideways(WOOD)) for x in (-20, 20)]
    roof = inked("M-30-62L0-84L30-62L26-58L0-77L-26-58Z", linear(ALERT.shaded(0.1)))
    roof_face = inked("M-26-60L0-79L26-60Z", linear(WOOD.lit(0.1)))
    axle = line("M-18-56H22", INK, 3.4), line("M-18-56H22", WOOD.dark, 1.8)
    crank = line("M22-56L28-56L28-50", INK, 2)
    rope = line("M4-56V-40", BARK.dark, 1.2)
    bucket = inked("M-1-40H9L8-32H0Z", linear(STONE.shaded(0.2)), line("M-1-37H9", IRON.dark, 1))
    return [shadow(BIG, 34, 0.8), standing(BIG, posts[0], inked(wall, linear(STONE), stones, joints), rim, water,
                                           posts[1], roof_face, roof, axle, crank, rope, bucket,
                                           highlight(-14, -28, 4, 1.4, rotate=0))]


def picnic_table():
    top = iso.Block(0.45, 0.6, 1.1, 0.8, 3, 20)
    legs = [iso.box(iso.Block(u, v, 0.08, 0.08, 20), WOOD.shaded(0.1)) for u in (0.55, 1.37) for v in (0.7, 1.22)]
    benches = [iso.box(iso.Block(0.4, v, 1.2, 0.28, 3, 11), WOOD) for v in (0.15, 1.57)]
    bench_legs = [iso.box(iso.Block(u, v + 0.1, 0.07, 0.07, 11), WOOD.shaded(0.1)) for u in (0.5, 1.45)
                  for v in (0.15, 1.57)]
    cloth = Ramp("#ffffff", "#f0e0e0")
    checks = []
    for i in range(6):
        for j in range(4):
            if (i + j) % 2 == 0:
                u, v = top.u + i * top.length / 6, top.v + j * top.depth / 4
                checks.append(fill(iso.face((u, v, top.z + 3), (u + top.length / 6, v, top.z + 3),
                                            (u + top.length / 6, v + top.depth / 4, top.z + 3),
                                            (u, v + top.depth / 4, top.z + 3)), CLOTH.light, opacity=0.9))
    table = [iso.box(top, cloth), checks]
    cx, cy = iso.project(1.0, 1.0, top.z + 3)
    teapot = group(inked(shapes.ellipse(0, -5, 6, 5), rounded(Ramp("#9ad0ff", "#4f8fd8")), width=1.2),
                   line("M5-6L10-10", INK, 2), inked(shapes.ellipse(0, -10, 2.5, 1.2), GOLD, width=0.8),
                   at=(cx - 6, cy))
    cups = [group(inked("M-3-4H3L2 0H-2Z", WHITE, width=1), at=(cx + dx, cy + dy)) for dx, dy in ((8, -2), (4, 5))]
    fx, fy = iso.project(*BIG)
    return [shadow(BIG, 36, 0.7), group(benches[0], bench_legs[:2], legs[:2], table, legs[2:], teapot, cups,
                                        bench_legs[2:], benches[1], at=(-fx, -fy))]


def fountain(frame=None):
    basin = "M-30-4V-14A30 11 0 0 1 30-14V-4A30 11 0 0 1-30-4Z"
    stones = line("M-30-9A30 11 0 0 0 30-9", STONE.shaded(0.3).dark, 1, opacity=0.5)
    rim = inked(shapes.ellipse(0, -14, 30, 11), linear(STONE.lit(0.2)))
    water = fill(shapes.ellipse(0, -14, 25, 8.5), linear(WATER))
    column = inked("M-4-14Q-3-30-5-38H5Q3-30 4-14Z", sideways(STONE))
    bowl = inked("M-14-40Q-10-34 0-34Q10-34 14-40Z", linear(STONE))
    bowl_rim = inked(shapes.ellipse(0, -40, 14, 4.5), linear(STONE.lit(0.2)))
    bowl_water = fill(shapes.ellipse(0, -40, 11, 3), WATER.light)
    return [shadow(BIG, 38, 0.8), standing(BIG, inked(basin, linear(STONE), stones), rim, water, column, bowl,
                                           bowl_rim, bowl_water, highlight(-16, -18, 5, 1.5, rotate=0))]


def fountain_spray(frame):
    """The jet, the water falling over the bowl, and rings on the pool."""
    phase = frame / 4
    jet_height = 58 + 3 * math.sin(phase * 2 * math.pi)
    jet = f"M-2-41Q-1 {-jet_height} 0 {-jet_height - 2}Q1 {-jet_height} 2-41Z"
    falls = [line(shapes.curve((side * 11, -40), (side * 16, -36), (side * 18, -18)), WATER.light, 2.2,
                  opacity=0.85) for side in (-1, 1)]
    arcs = [line(shapes.curve((0, -jet_height), (side * 8, -jet_height - 4), (side * 12, -44)), WHITE, 1.6,
                 opacity=0.8) for side in (-1, 1)]
    drops = [fill(shapes.circle(side * (6 + 6 * ((phase + k / 3) % 1)), -jet_height + 16 * ((phase + k / 3) % 1),
                                1.3), WHITE, opacity=0.9) for side in (-1, 1) for k in range(3)]
    ring = 8 + 10 * phase
    rings = [line(shapes.ellipse(side * 18, -16, ring * 0.4, ring * 0.14), WHITE, 1, opacity=0.6 * (1 - phase))
             for side in (-1, 1)]
    return standing(BIG, fill(jet, linear(Ramp("#ffffff", "#9fe4f4"))), arcs, falls, drops, rings)


def garden_pond():
    edge = shapes.blob((-32, -14), (-14, -27), (14, -26), (32, -14), (16, -2), (-16, -2))
    inner = shapes.blob((-27, -14), (-12, -23), (12, -22), (27, -14), (13, -5), (-13, -5))
    rocks = [inked(shapes.ellipse(x, y, rx, ry), rounded(STONE.shaded(shade)), width=1.4)
             for x, y, rx, ry, shade in ((-28, -12, 6, 4, 0.1), (24, -20, 5, 3.5, 0), (30, -10, 5, 3.5, 0.15),
                                         (-6, -2, 6, 3.5, 0.05), (10, -3, 5, 3, 0.1))]
    reeds = [line(shapes.curve((x, -22), (x + 1, -34), (x + lean, -44)), LEAVES.dark, 1.6) for x, lean in
             ((-16, -2), (-13, 2), (-10, 0))]
    cattails = [inked(shapes.rect(x + lean - 1.6, -44, 3.2, 8, 1.6), BARK.dark, width=0.8) for x, lean in
                ((-16, -2), (-10, 0))]
    pads = [group(fill("M0 0L7-2A7 4 0 1 1 6 2Z", LILY.dark), fill("M0 0L6-2A6 3.2 0 1 1 5 2Z", LILY.light),
                  at=(x, y), scale=scale) for x, y, scale in ((8, -16, 1.1), (-4, -10, 0.9), (16, -10, 0.8))]
    lily = flower((12, -18), 3.6, "#ffd0e0", petals=6)
    frog = [inked(shapes.ellipse(-2, -11, 4, 2.8), rounded(Ramp("#9be04f", "#4fa82d")), width=1),
            fill(shapes.circle(-4, -13.5, 1.3), WHITE), fill(shapes.circle(-0.5, -13.5, 1.3), WHITE),
            fill(shapes.circle(-4, -13.5, 0.6), INK), fill(shapes.circle(-0.5, -13.5, 0.6), INK)]
    return standing(BIG, inked(edge, linear(Ramp("#c8b890", "#8a7a5a"))), fill(inner, linear(WATER)),
                    highlight(-10, -18, 6, 1.4, rotate=0), reeds, cattails, pads, lily, frog, rocks,
                    tuft((-20, -4), 8), tuft((26, -24), 7))


def camping_tent():
    """A ridge tent along u in green canvas with a yellow stripe: its lit side faces the viewer's left, its door
    the right, tied back to show a rolled blanket inside; poles, a pennant, guy ropes and pegs."""
    height, back, front, ridge = 38, 0.3, 1.5, 0.9
    near, far = 0.3, 1.45
    tent = Ramp("#a8e07a", "#4f9a3a")

    def p(u, v, z=0):
        x, y = at(BIG, u, v)
        return x, y - z

    far_slope = shapes.polygon(p(near, ridge, height), p(far, ridge, height), p(far, back), p(near, back))
    near_slope = shapes.polygon(p(near, ridge, height), p(far, ridge, height), p(far, front), p(near, front))
    end = shapes.polygon(p(far, back), p(far, front), p(far, ridge, height))
    door = shapes.polygon(p(far, ridge, height - 5), p(far, ridge - 0.3), p(far, ridge + 0.3))
    flap = shapes.polygon(p(far, ridge, height - 5), p(far, ridge + 0.3), p(far + 0.25, ridge + 0.45, 1))
    stripe = shapes.polygon(p(near, ridge + 0.36, height * 0.6), p(far, ridge + 0.36, height * 0.6),
                            p(far, ridge + 0.44, height * 0.51), p(near, ridge + 0.44, height * 0.51))
    seams = line(shapes.polyline(p(near + 0.38, ridge, height), p(near + 0.38, front)) +
                 shapes.polyline(p(near + 0.76, ridge, height), p(near + 0.76, front)), tent.edge, 1, opacity=0.4)
    ropes = line(shapes.polyline(p(far, ridge, height), p(1.95, ridge + 0.1)) +
                 shapes.polyline(p(near, ridge, height), p(near - 0.35, ridge - 0.1)) +
                 shapes.polyline(p(near + 0.6, front), p(near + 0.6, front + 0.35)), BARK.dark, 1)
    pegs = [line(shapes.polyline(p(u, v), p(u, v, 4)), BARK.dark, 2) for u, v in ((1.95, ridge + 0.1), (near - 0.35, ridge - 0.1),
                                                                              (near + 0.6, front + 0.35))]
    blanket = inked(shapes.ellipse(*p(far, ridge + 0.05, 5), 4, 3), rounded(Ramp("#ff8a6b", "#d6382c")), width=0.8)
    poles = [line(shapes.polyline(p(u, ridge), p(u, ridge, height + 8)), BARK.dark, 2) for u in (near, far)]
    x, y = p(far, ridge, height + 8)
    pennant = inked(f"M{x} {y}L{x + 10} {y + 3}L{x} {y + 6}Z", rounded(GOLD), width=0.8)
    return [shadow(BIG, 34, 0.8), poles[:1], inked(far_slope, linear(tent.shaded(0.25))),
            inked(near_slope, linear(tent.lit(0.1), (0, 0), (0, 1)), seams, fill(stripe, GOLD.light, 0.9)),
            inked(end, linear(tent.shaded(0.15))), fill(door, linear(Ramp("#6a4a2a", "#2a1a0a"))), blanket,
            inked(flap, linear(tent.lit(0.2)), width=1.2), poles[1:], pennant, ropes, pegs,
            line(shapes.polyline(p(near, ridge, height), p(far, ridge, height)), tent.edge, 2.4),
            highlight(*p(0.6, 1.2, 20), 4, 2, rotate=25)]


def between(start, end, share):
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


CAMPFIRE = (1.75, 1.7)


def campfire():
    fx, fy = iso.project(*BIG)
    x, y = iso.project(*CAMPFIRE)
    stones = [inked(shapes.ellipse(dx, dy, 3, 2), rounded(STONE), width=1) for dx, dy in
              ((-8, 0), (-5, -4), (1, -5), (7, -3), (8, 1), (3, 4), (-3, 4))]
    logs = [line("M-6 1L6-3", INK, 4), line("M-6 1L6-3", BARK.at(0.3), 2.4), line("M-6-3L6 1", INK, 4),
            line("M-6-3L6 1", BARK.at(0.5), 2.4)]
    return group(stones, logs, at=(x - fx, y - fy))


def campfire_flame(frame):
    fx, fy = iso.project(*BIG)
    x, y = iso.project(*CAMPFIRE)
    sway = (-1.5, 0.5, 1.5, -0.5)[frame]
    tall = (14, 17, 13, 16)[frame]
    flame = f"M-5-1Q-6-8 {sway} {-tall}Q6-8 5-1Z"
    core = f"M-2.5-1Q-3-5 {sway * 0.6} {-tall * 0.6}Q3-5 2.5-1Z"
    return group(glow(0, -6, 16 + frame, 10 + frame, "#ffd080", 0.35), fill(flame, linear(Ramp("#ffd24a", "#ff6a2a"))),
                 fill(core, "#fff4b0"), at=(x - fx, y - fy))


def gazebo():
    floor_rim = inked("M-34-6V-10A34 13 0 0 1 34-10V-6A34 13 0 0 1-34-6Z", linear(WOOD.shaded(0.1)))
    floor = inked(shapes.ellipse(0, -10, 34, 13), linear(WOOD.lit(0.15)),
                  line("".join(f"M{x}-24V4" for x in range(-28, 30, 7)), WOOD.edge, 0.8, opacity=0.4))
    angles = [200, 250, 290, 340, 20, 70, 110, 160]
    back = [a for a in angles if 180 < a < 360]
    front = [a for a in angles if not 180 < a < 360]

    def post(angle):
        x, y = 30 * math.cos(math.radians(angle)), -10 + 11 * math.sin(math.radians(angle))
        return inked(shapes.rect(x - 2.2, y - 46, 4.4, 46, 1.2), sideways(WHITE_WOOD))

    def rail(a, b):
        pa = 30 * math.cos(math.radians(a)), -10 + 11 * math.sin(math.radians(a)) - 14
        pb = 30 * math.cos(math.radians(b)), -10 + 11 * math.sin(math.radians(b)) - 14
        return [line(shapes.polyline(pa, pb), INK, 3.4), line(shapes.polyline(pa, pb), WHITE_WOOD.light, 1.6)]

    eave = -56
    roof = inked(f"M-40 {eave}Q-30 {eave - 26} 0 {eave - 44}Q30 {eave - 26} 40 {eave}A40 12 0 0 1-40 {eave}Z",
                 linear(ROOF_GREEN), line(f"M-20 {eave + 8}Q-14 {eave - 20} 0 {eave - 44}M20 {eave + 8}Q14 {eave - 20}"
                                          f" 0 {eave - 44}M0 {eave + 12}V{eave - 44}", ROOF_GREEN.edge, 1, opacity=0.5))
    trim = line(f"M-40 {eave}A40 12 0 0 0 40 {eave}", WHITE_WOOD.light, 3)
    finial = [line(f"M0 {eave - 44}V{eave - 52}", INK, 2.4), inked(shapes.circle(0, eave - 54, 3), GOLD, width=1)]
    inside = fill(shapes.ellipse(0, -10, 28, 10), SHADOW, opacity=0.15)
    return [shadow(BIG, 40, 0.8), standing(BIG, floor_rim, floor, inside, [post(a) for a in back],
                                           [rail(a, b) for a, b in zip(back, back[1:])],
                                           [post(a) for a in front], [rail(a, b) for a, b in zip(front, front[1:])],
                                           roof, trim, finial, highlight(-16, eave - 22, 5, 2.2))]


WHITE_WOOD = Ramp("#fffaf0", "#e6d3a8")

BALLOON_STRIPES = ("#ff8a6b", "#ffe66b", "#79b8ff", "#9be04f")


def balloon_basket():
    basket = iso.Block(0.7, 0.7, 0.6, 0.6, 14)
    weave = iso.courses(basket, 4, WOOD.edge)
    fx, fy = iso.project(*BIG)
    pegs = [line(shapes.polyline(p, (p[0], p[1] - 6)), BARK.dark, 2) for p in
            (at(BIG, 0.15, 1.0), at(BIG, 1.85, 1.0))]
    return [shadow(BIG, 22, 0.8), group(iso.box(basket, WOOD, left=weave, right=weave), at=(-fx, -fy)), pegs]


def balloon(frame):
    """The envelope, its ropes to the basket and its tethers, bobbing by `frame`."""
    lift = (0, -1.5, -2.5, -1.5)[frame]
    mx, my = middle_of(BIG)
    cx, top = mx, my - 150 + lift
    envelope = (f"M{cx} {top}C{cx + 44} {top} {cx + 46} {top + 52} {cx + 24} {top + 78}L{cx + 10} {top + 92}"
                f"H{cx - 10}L{cx - 24} {top + 78}C{cx - 46} {top + 52} {cx - 44} {top} {cx} {top}Z")
    gores = [fill(f"M{cx} {top}C{cx + w * 1.15} {top + 2} {cx + w * 1.2} {top + 54} {cx + w * 0.5} {top + 80}"
                  f"L{cx + w * 0.2} {top + 92}H{cx - w * 0.2}L{cx - w * 0.5} {top + 80}"
                  f"C{cx - w * 1.2} {top + 54} {cx - w * 1.15} {top + 2} {cx} {top}Z", colour)
             for w, colour in ((40, BALLOON_STRIPES[0]), (28, BALLOON_STRIPES[1]), (16, BALLOON_STRIPES[2]),
                               (5, BALLOON_STRIPES[3]))]
    basket_top = my - 24
    ropes = line(f"M{cx - 9} {top + 92}L{cx - 8} {basket_top}M{cx + 9} {top + 92}L{cx + 8} {basket_top}", BARK.dark, 1)
    left, right = at(BIG, 0.15, 1.0), at(BIG, 1.85, 1.0)
    tethers = line(f"M{cx - 20} {top + 80}L{left[0]} {left[1] - 6}M{cx + 20} {top + 80}L{right[0]} {right[1] - 6}",
                   "#fff6e0", 0.9, opacity=0.9)
    return [tethers, ropes, inked(envelope, "#ff8a6b", gores, line(f"M{cx - 40} {top + 40}Q{cx} {top + 50} "
                                                                   f"{cx + 40} {top + 40}", INK, 1, opacity=0.3),
                                  fill(envelope, linear(Ramp("#ffffff", "#000000"), (0, 0), (1, 0)), opacity=0.12)),
            inked(shapes.rect(cx - 11, top + 90, 22, 4, 1.5), linear(BARK), width=1),
            highlight(cx - 20, top + 22, 6, 10, rotate=20, opacity=0.45)]

"""The little wild things that lie on the farther lands' ground, each land its own: reeds and cattails by the
water, ferns, mushrooms, cones and moss in the woods, gravel and flat stones in the quarries, lumps of snow,
frosted grass and shards of ice on the snowfields, windfall apples and clover in the orchard, poppies,
cornflowers and lavender on the meadows.

They are scattered as the grass's flowers are, under everything that stands, so each keeps low.
"""

import random

from kit import shapes
from kit.paint import fill, highlight, inked, line, linear, rounded
from kit.palette import BARK, NEEDLES, STONE, WHITE, Ramp
from kit.plants import flower, leaf, leaf_shape, tuft
from kit.svg import group, save

REED = Ramp("#c6dc7a", "#5f8a3a")
CATTAIL = Ramp("#b07a4a", "#5a3418")
FERN = Ramp("#a6e070", "#2f8a4a")
CAP = Ramp("#ff8a6b", "#c8302a")
STEM = Ramp("#fff6e8", "#e8d4b8")
CONE = Ramp("#c48a4e", "#6e3f25")
MOSS = Ramp("#b6dc5a", "#4f8a2a")
SLATE = Ramp("#c9c6d2", "#7d7a8a")
SNOW = Ramp("#ffffff", "#cfe4f4")
FROST = Ramp("#f2fbff", "#9fc4d8")
ICE = Ramp("#f2fdff", "#8ccfe9")
APPLE = Ramp("#ff8a6b", "#c8302a")
CLOVER = Ramp("#8fd46a", "#3f8a3a")
LAVENDER = Ramp("#c9a6ff", "#7a4ac9")


def blades(ramp, heights, spread=3.0, lean=0.12):
    return [group(inked(leaf_shape(h, 2.2), linear(ramp), ink=ramp.edge, width=0.8), at=(i * spread - spread * (len(heights) - 1) / 2, 0),
                  rotate=(i - (len(heights) - 1) / 2) * lean * 60) for i, h in enumerate(heights)]


def reeds():
    return [blades(REED, (16, 22, 18, 14), 2.6)]


def cattails():
    heads = [inked(shapes.rect(x - 2, -26 + dy, 4, 9, 2), rounded(CATTAIL), width=0.8) for x, dy in ((-3, 0), (4, 3))]
    stems = [line(f"M{x} 0V{-18 + dy}", REED.dark, 1.4) for x, dy in ((-3, 0), (4, 3))]
    return [blades(REED, (12, 15, 11), 3.2), stems, heads]


def fern():
    fronds = [leaf((dx, 0), 15, angle, FERN, slimness=3.2) for dx, angle in ((-3, -48), (0, -12), (3, 26), (1, 60))]
    return fronds


def mushrooms():
    parts = []
    for x, size in ((-4, 1.0), (4, 0.75)):
        parts.append(group(inked("M-2 0V-6H2V0Z", rounded(STEM), width=0.8),
                           inked("M-6-5Q0-14 6-5Z", rounded(CAP), width=1),
                           fill(shapes.circle(-2, -8, 1.1), WHITE), fill(shapes.circle(2, -7, 0.9), WHITE),
                           at=(x, 0), scale=size))
    return parts


def cones():
    parts = []
    for x, y, turn in ((-5, 0, -30), (4, 1, 20)):
        body = inked(shapes.ellipse(0, -4, 3.4, 5), rounded(CONE), line("M-3-5L3-3M-3-2L3 0M-2-8L3-6", CONE.edge, 0.8),
                     width=0.9)
        parts.append(group(body, at=(x, y), rotate=turn))
    return parts


def twigs():
    return [line("M-9 0L8-3M-2-1L-5-6M4-2L7-6", BARK.edge, 3.2), line("M-9 0L8-3M-2-1L-5-6M4-2L7-6", BARK.light, 1.6)]


def moss():
    return [fill(shapes.ellipse(0, -1, 11, 4.5), rounded(MOSS), 0.9),
            fill(shapes.ellipse(-4, -2, 4, 1.6), MOSS.lit(0.4).light, 0.7), tuft((6, 0), 6, MOSS)]


def gravel():
    chance = random.Random(5)
    return [inked(shapes.ellipse(chance.uniform(-10, 10), chance.uniform(-4, 1), r, r * 0.6),
                  STONE.shaded(chance.uniform(0, 0.25)), width=0.8)
            for r in (2.2, 1.8, 2.6, 1.6, 2.0, 2.4)]


def rock():
    body = "M-9 0Q-10-8-3-10Q4-12 8-6Q11-1 8 1Q0 3-9 0Z"
    return [inked(body, rounded(STONE.shaded(0.08)), line("M-2-9L0-4", STONE.edge, 1, 0.6), width=1.2),
            highlight(-4, -7, 2.6, 1.2), tuft((9, 1), 6)]


def slate():
    return [inked(shapes.ellipse(0, -1 - i * 2.4, 10 - i * 2.4, 3.6 - i * 0.7), rounded(SLATE.shaded(0.06 * i)), width=0.9)
            for i in range(3)]


def snow_lump():
    return [inked("M-11 0Q-10-7-3-8Q2-11 7-6Q11-3 10 0Z", rounded(SNOW), width=1.1), highlight(-4, -6, 3, 1.4)]


def frost_tuft():
    return [tuft((-3, 0), 9, FROST), tuft((4, 1), 7, FROST), fill(shapes.circle(1, -8, 1.1), WHITE)]


def ice_shard():
    return [inked("M-6 0L-4-9L0-14L3-7L6 0Z", linear(ICE), line("M0-14L-1 0", WHITE, 1, 0.8), width=1),
            fill(shapes.ellipse(0, 0, 8, 2.4), SNOW.light, 0.8)]


def apples():
    parts = []
    for x, y in ((-5, 0), (4, 1)):
        parts.append(group(inked(shapes.circle(0, -3.6, 3.8), rounded(APPLE), width=0.9),
                           line("M0-7L1-9", BARK.dark, 1.1), highlight(-1.4, -5, 1.2, 0.7), at=(x, y)))
    return [tuft((0, 1), 6), parts]


def clover():
    parts = []
    for x, y in ((-5, 0), (3, -1), (7, 1)):
        parts.append(group([fill(shapes.circle(dx, dy - 4, 2.1), rounded(CLOVER)) for dx, dy in ((-1.6, 0), (1.6, 0), (0, -2.4))],
                           line("M0-3V0", CLOVER.dark, 0.9), at=(x, y)))
    parts.append(flower((0, -6), 2.4, WHITE))
    return parts


def daisies():
    return [tuft((0, 1), 7), flower((-4, -5), 3.4, WHITE), flower((4, -7), 3.0, WHITE), flower((1, -2), 2.6, WHITE)]


def poppies():
    return [tuft((0, 1), 8), flower((-4, -8), 3.6, "#ff5a4a"), flower((4, -10), 3.2, "#ff7a5a")]


def cornflowers():
    return [tuft((0, 1), 8), flower((-3, -8), 3.2, "#6a9aff", 7), flower((4, -6), 2.8, "#8ab0ff", 7)]


def lavender():
    spikes = []
    for x, h in ((-4, 14), (0, 17), (4, 13)):
        spikes.append(line(f"M{x} 0V{-h}", NEEDLES.dark, 1.1))
        spikes += [fill(shapes.ellipse(x, -h + i * 2.2, 1.7, 1.3), LAVENDER.at(0.2 + 0.2 * (i % 3))) for i in range(4)]
    return spikes


def snow_drift():
    """A long drift blown against nothing, bluer where it curls over."""
    return [inked("M-26 0Q-24-9-12-10Q-4-17 6-13Q18-15 24-6Q27-1 25 0Z", linear(SNOW),
                  fill("M-12-10Q-4-17 6-13Q0-9-6-8Z", FROST.dark, 0.35), width=1.2),
            highlight(-10, -9, 5, 1.6), fill(shapes.circle(14, -10, 1), WHITE), fill(shapes.circle(-18, -5, 0.9), WHITE)]


def leaf_litter():
    """Fallen leaves, brown and gold, about a cone on the woods' floor."""
    chance = random.Random(8)
    colors = (Ramp("#f0c25a", "#b8741e"), Ramp("#d9884a", "#8a4a22"), Ramp("#c9b25a", "#7a6a2a"))
    litter = [leaf((chance.uniform(-16, 16), chance.uniform(-3, 2)), chance.uniform(6, 8),
                   chance.uniform(40, 140) * chance.choice((-1, 1)), colors[i % 3]) for i in range(7)]
    return [litter, group(cones(), at=(4, 1))]


def scree():
    """A little heap of broken stone where the quarry's face has shed it."""
    chance = random.Random(13)
    stones = [inked(shapes.polygon((x - r, y), (x - r * 0.5, y - r * 0.9), (x + r * 0.6, y - r * 0.7), (x + r, y)),
                    rounded(STONE.shaded(chance.uniform(0, 0.25))), width=0.9)
              for x, y, r in ((-10, 1, 5), (6, 2, 4.5), (-2, -1, 6.5), (10, 0, 3.5), (-14, 2, 3), (2, -6, 4))]
    return [stones, gravel()]


def flower_patch():
    """A patch of mixed wildflowers, taller than a single tuft."""
    return [tuft((-8, 1), 10), tuft((6, 2), 11), tuft((0, 0), 9), flower((-10, -9), 3.4, "#ff5a4a"),
            flower((-2, -13), 3.2, WHITE), flower((6, -10), 3.2, "#6a9aff", 7), flower((12, -6), 2.8, "#fff2a8"),
            flower((-5, -5), 2.6, "#ffb0d0")]


for name, drawing in (("snow_drift", snow_drift), ("leaf_litter", leaf_litter), ("scree", scree),
                      ("flower_patch", flower_patch), ("reeds", reeds), ("cattails", cattails), ("fern", fern), ("mushrooms", mushrooms),
                      ("cones", cones), ("twigs", twigs), ("moss", moss), ("gravel", gravel), ("rock", rock),
                      ("slate", slate), ("snow_lump", snow_lump), ("frost_tuft", frost_tuft), ("ice_shard", ice_shard),
                      ("apples", apples), ("clover", clover), ("daisies", daisies), ("poppies", poppies),
                      ("cornflowers", cornflowers), ("lavender", lavender)):
    save(f"ground_{name}", drawing(), outline=[])

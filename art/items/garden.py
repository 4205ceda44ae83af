"""The garden's own kinds: the seedbed, the fruit trees and the flowerbeds as the shop shows them, and plant food.

Food that halves the growth comes in a sack, food that ends it at once in a bottle; crops and trees take the
green kind with a sprout, flowerbeds the pink one with a flower.
"""

from board._flowers import BEDS, flowers
from board._garden import BED, CROPS, TREE, apple_tree, at, bed_rim, flowerbed, placed, seedbed_soil
from board._orchard import TREES, fruit_tree
from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, rounded, sideways
from kit.palette import GOLD, LEAVES, PAPER, WATER, WHITE, Ramp
from kit.plants import flower, leaf_shape
from kit.svg import group

SACK_GREEN = Ramp("#b9e07a", "#5f9b39")
SACK_PINK = Ramp("#ffc2da", "#d8629a")
POTION_GREEN = Ramp("#d8ff8a", "#46b04a")
POTION_PINK = Ramp("#ffd0ea", "#e2559d")


def centred(drawing, size, scale):
    """A board drawing, moved so that its footprint's middle is the icon's."""
    middle = at(size, size[0] / 2, size[1] / 2)
    return group(group(drawing, at=(-middle[0], -middle[1])), scale=scale)


def seedbed():
    draw, spots = CROPS["carrot"]
    return group(centred([seedbed_soil(), placed(BED, spots, lambda index, u, v: draw(3))], BED, 1.0), at=(0, 14))


def sprout(ramp=LEAVES):
    return [stalk("M0 10Q1 0 0-8", ramp.dark, 4),
            group(solid(leaf_shape(20, 9), ramp), at=(0, -6), rotate=-55),
            group(solid(leaf_shape(17, 8), ramp), at=(0, -6), rotate=50)]


def emblem(for_flowers):
    return flower((0, 0), 18, Ramp("#ffffff", "#ffd6e8"), petals=6) if for_flowers else group(sprout(), scale=1.1)


def sack(paint, for_flowers):
    body = "M-36-26Q-40 20-34 46Q0 56 34 46Q40 20 36-26Z"
    neck = "M-30-30Q-38-44-24-52L-12-44L0-54L12-44L24-52Q38-44 30-30Z"
    return [solid(body, paint, fill("M8-30Q26 10 18 50H44V-30Z", paint.dark, opacity=0.3),
                  fill(shapes.ellipse(0, 12, 22, 20), PAPER.light, opacity=0.9)),
            solid(neck, paint.lit(0.15)), solid(shapes.rect(-32, -34, 64, 9, 4), GOLD),
            group(emblem(for_flowers), at=(0, 14)), highlight(-24, -8, 5, 12, rotate=8)]


def bottle(potion, for_flowers):
    glass = "M-12-38V-22Q-40-8-40 20Q-40 50 0 50Q40 50 40 20Q40-8 12-22V-38Z"
    liquid = "M-36 6Q0-6 36 6Q40 16 38 26Q34 46 0 46Q-34 46-38 26Q-40 16-36 6Z"
    sparkles = [fill(shapes.star(x, y, r, r * 0.38, 4), WHITE) for x, y, r in ((-30, -40, 9), (32, -30, 7), (36, 40, 6))]
    return [solid(glass, rounded(WATER.toward(WHITE, 0.7)), fill(liquid, rounded(potion)),
                  group(emblem(for_flowers), at=(0, 22), scale=0.75), highlight(-24, 0, 5, 12, rotate=20)),
            solid(shapes.rect(-15, -52, 30, 16, 5), sideways(Ramp("#d99a55", "#a9692f"))), sparkles]


save_icon("sb_seedbed", seedbed())
save_icon("te_apple", group(centred(apple_tree(2), TREE, 0.64), at=(0, 54)))
save_icon("fl_tulips", group(centred([bed_rim(), flowerbed(7)], BED, 1.05), at=(0, 8)))
for name in TREES:
    save_icon(f"te_{name}", group(centred(fruit_tree(name, 2), TREE, 0.64), at=(0, 54)))
for name in BEDS:
    save_icon(f"fl_{name}", group(centred([bed_rim(), flowers(name, 7)], BED, 1.05), at=(0, 8)))
save_icon("fe_fast_grown50", sack(SACK_GREEN, False))
save_icon("fe_fast_grown100", bottle(POTION_GREEN, False))
save_icon("fe_flower_fast_grown50", sack(SACK_PINK, True))
save_icon("fe_flower_fast_grown100", bottle(POTION_PINK, True))

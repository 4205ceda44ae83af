"""Whole trees and bushes, standing on the origin."""

from kit import shapes
from kit.paint import fill, glow, inked, line, linear, soft_shadow
from kit.palette import BARK, INK, LEAVES, NEEDLES, SHADOW
from kit.plants import flower, foliage, leaf, trunk, tuft
from kit.svg import group, numbers, within


def tree():
    crown = [(-2, -134, 31), (-32, -116, 28), (31, -116, 29), (-44, -88, 26), (44, -88, 26), (-3, -106, 30),
             (22, -78, 26), (-18, -78, 27)]
    return [soft_shadow(52), trunk(19, 70), within(shapes.rect(-9, -70, 18, 40), glow(0, -54, 22, 16, INK, 0.45)),
            leaf((24, -144), 16, 40), leaf((-55, -104), 16, -55), foliage(crown, seed=4),
            tuft((-19, 5)), tuft((21, 4), 9)]


def bough(top, width, height, fringes):
    """One tier of a fir: a cone with a hem of drooping tips."""
    half, hem = width / 2, top + height
    outline = f"M{numbers(0, top)}Q{numbers(half * 0.4, top + height * 0.68, half, hem - 3)}"
    ribs = ""
    for index in range(fringes):
        right, left = (1 - 2 * i / fringes for i in (index, index + 1))
        middle = (right + left) / 2
        droop = 9 * (1 - middle * middle)
        outline += f"Q{numbers(half * middle * 1.12, hem + droop + 6, half * left, hem - 3 + 5 * (1 - left * left))}"
        ribs += shapes.curve((half * left * 0.62, hem - height * 0.24), (half * left * 0.8, hem - height * 0.08),
                             (half * left, hem - 3 + 5 * (1 - left * left))) if index + 1 < fringes else ""
    outline += f"Q{numbers(-half * 0.4, top + height * 0.68, 0, top)}Z"
    return outline, ribs


def fir():
    tiers = [bough(-88, 100, 62, 5), bough(-114, 82, 56, 5), bough(-138, 62, 50, 4), bough(-160, 42, 42, 3)]
    layers = []
    for (outline, ribs), (above, _) in zip(tiers, tiers[1:] + [("", "")]):
        layers.append(inked(outline, linear(NEEDLES, start=(0.2, 0.35), end=(0.8, 1)),
                            group(line(outline, NEEDLES.lit(0.35).light, 2, opacity=0.5), at=(2.5, 0)),
                            line(ribs, NEEDLES.edge, 1.3, opacity=0.55),
                            group(fill(above, SHADOW, opacity=0.28), at=(2, 8)), ink=NEEDLES.edge))
    return [soft_shadow(44), trunk(14, 34, BARK.shaded(0.1)), layers, tuft((16, 4), 9)]


def bush():
    puffs = [(-21, -13, 15), (22, -13, 15), (8, -28, 18), (-9, -27, 16), (10, -11, 15), (-8, -11, 15)]
    blossoms = (flower(at, 4, "#ffe3ee") for at in ((-20, -19), (4, -33), (18, -14), (-4, -12)))
    return [soft_shadow(36, at=(0, 1)), leaf((22, -26), 13, 45), leaf((-18, -31), 12, -40),
            foliage(puffs, LEAVES, seed=2), blossoms]

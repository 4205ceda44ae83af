"""What the hedgehog brings home from other valleys, and the dishes he packs for the road."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded, sideways
from kit.palette import ALERT, BARK, GOLD, GRASS, LEAVES, PAPER, PATH, STONE, WATER, WHITE, WOOD, Ramp
from kit.plants import leaf_shape
from kit.svg import group

AMETHYST = Ramp("#d9b8ff", "#7a4cc4")
CAP = Ramp("#c99058", "#7a4a22")
NUT = Ramp("#f2c46b", "#b9772f")
MOSS = Ramp("#b9e06a", "#4f8f2e")
SHELL = Ramp("#ffd08a", "#c4743a")
SLUG = Ramp("#e6e0c8", "#a89c78")
BEETLE = Ramp("#6fd0a8", "#1f5f6b")
STRAW = Ramp("#f7e08a", "#c9a23e")
ROOT = Ramp("#e8c08a", "#9a6a3a")
WING = Ramp("#ffb86b", "#e0602c")
BREAD = Ramp("#f7d79a", "#d09a52")
PUMPKIN = Ramp("#ffb45a", "#e0701c")


def crystal():
    """A cluster of three pointed crystals on a pebble."""
    def point(x, height, width, rotate):
        body = shapes.polygon((-width, 0), (-width, -height), (0, -height - width), (width, -height), (width, 0))
        return group(solid(body, sideways(AMETHYST),
                           fill(shapes.polygon((0, 0), (0, -height - width), (width, -height), (width, 0)),
                                AMETHYST.dark, opacity=0.35),
                           line(shapes.polyline((0, -height - width), (0, 0)), WHITE, 2, opacity=0.6)),
                     at=(x, 30), rotate=rotate)
    return [solid(shapes.ellipse(0, 34, 50, 14), rounded(STONE)), point(-24, 44, 12, -22), point(24, 40, 11, 20),
            point(0, 62, 15, 0), highlight(-6, -22, 3, 10, rotate=0, opacity=0.8)]


def acorn():
    """A glossy nut in its scaly cap, with a little stalk."""
    scales = "".join(f"M{x}-12Q{x + 6}-4 {x + 12}-12" for x in range(-36, 36, 12)) + "".join(
        f"M{x}-24Q{x + 6}-16 {x + 12}-24" for x in range(-30, 30, 12))
    return [solid("M-34-6Q-36 34 0 56Q36 34 34-6Z", rounded(NUT), highlight(-16, 12, 7, 14, rotate=-10)),
            solid("M-44-4Q-46-40 0-42Q46-40 44-4Q0 6-44-4Z", linear(CAP, (0, 0), (0, 1)),
                  line(scales, CAP.edge, 2, opacity=0.6)),
            stalk("M0-42Q2-54 12-58", CAP.dark, 6)]


def moss():
    """A soft green cushion of moss on a flat stone."""
    tufts = "".join(shapes.circle(x, y, r) for x, y, r in ((-26, -2, 18), (0, -14, 22), (26, -2, 18), (-10, 6, 16),
                                                            (14, 8, 16)))
    sprigs = "".join(f"M{x} {y}l-3-8M{x} {y}l3-8" for x, y in ((-30, -12), (-6, -28), (18, -24), (32, -10), (4, -6)))
    return [solid(shapes.ellipse(0, 30, 52, 16), rounded(STONE)),
            solid(tufts, rounded(MOSS), fill(shapes.circle(-12, -14, 10), MOSS.light, opacity=0.6),
                  line(sprigs, MOSS.edge, 2, opacity=0.6)),
            highlight(-8, -22, 8, 3)]


def beetle():
    """A round shiny beetle seen from above, its legs and feelers out."""
    legs = "".join(f"M{side * 28} {y}L{side * 44} {y + 8}" for side in (-1, 1) for y in (-10, 6, 22))
    return [line(legs, width=5), line("M-8-36Q-14-52-24-54M8-36Q14-52 24-54", width=4),
            solid(shapes.circle(0, -30, 14), BEETLE.dark),
            solid(shapes.ellipse(0, 8, 34, 38), rounded(BEETLE), line("M0-30V46", BEETLE.edge, 3),
                  fill("".join(shapes.circle(x, y, 5) for x, y in ((-16, 0), (16, 0), (-12, 22), (12, 22))),
                       BEETLE.edge, opacity=0.5),
                  highlight(-14, -12, 9, 4))]


def snail():
    """A snail with a spiral shell, creeping to the right."""
    spiral = "M10-4C10-12 0-14-6-8C-14 0-8 14 4 14C18 14 26 2 24-12C20-30 0-34-14-26"
    return [solid("M-52 40Q-50 24-30 24H30Q46 22 50 4L56-8Q64-6 60 10Q54 40 30 42H-46Z", linear(SLUG, (0, 0), (0, 1))),
            stalk("M46 2L50-22M54 4L64-16", SLUG.dark, 4),
            solid(shapes.circle(50, -24, 4), SLUG.dark, width=2), solid(shapes.circle(64, -18, 4), SLUG.dark, width=2),
            solid(shapes.circle(0, -2, 34), rounded(SHELL), line(spiral, SHELL.edge, 3.4), highlight(-16, -18, 8, 4))]


def dry_grass():
    """A sheaf of dry stalks tied round the middle."""
    blades = "".join(f"M{x * 0.3} 8Q{x * 0.8}-20 {x}-54" for x in range(-36, 40, 9))
    bottom = "".join(f"M{x * 0.3} 8Q{x * 0.6} 30 {x * 0.8} 54" for x in range(-36, 40, 9))
    return group(line(blades + bottom, width=9), line(blades + bottom, STRAW.dark, 5), line(blades, STRAW.light, 2.4),
                 solid(shapes.rect(-18, 0, 36, 14, 5), linear(WOOD, (0, 0), (0, 1))),
                 [solid(shapes.ellipse(x, -56 + abs(x) * 0.2, 5, 10), STRAW, width=2) for x in (-36, -18, 0, 18, 36)],
                 at=(0, 4), scale=0.88)


def root():
    """A knobbly root with its thin tails."""
    body = "M-14-50Q8-52 12-30Q16-4 8 18Q2 40-6 56Q-12 40-16 18Q-26-8-24-30Q-26-48-14-50Z"
    tails = "M10-10Q30-8 46 6M-20 0Q-36 6-48 22M6 20Q22 30 28 48"
    return [stalk(tails, ROOT.dark, 4), solid(body, sideways(ROOT),
                                              line("M-14-20Q-4-24 4-18M-12 8Q-2 4 6 10", ROOT.edge, 2, opacity=0.6)),
            stalk("M-10-50Q-20-60-10-64M0-50Q6-62 16-60", LEAVES.dark, 4), highlight(-14, -30, 4, 9, rotate=0)]


def butterfly():
    """A butterfly with four bright wings, spotted."""
    def wings(side):
        upper = group(solid("M0-4C20-44 60-40 52-8C48 8 20 10 0 4Z", rounded(WING),
                            fill(shapes.circle(30, -16, 7), PAPER.light)), scale=(side, 1))
        lower = group(solid("M0 4C20 10 44 20 36 44C28 56 8 40 0 12Z", rounded(WING.toward(GOLD.light, 0.3)),
                            fill(shapes.circle(20, 30, 5), WING.dark)), scale=(side, 1))
        return [upper, lower]
    return [wings(-1), wings(1), solid(shapes.ellipse(0, 6, 6, 26), BARK.dark, width=2),
            stalk("M-2-18Q-10-36-18-40M2-18Q10-36 18-40", BARK.dark, 2.5)]


def sandwich():
    """Two slices of bread with tomato and carrot between them."""
    slice_ = "M-48 4Q-50-14-36-16H36Q50-14 48 4Q48 12 40 12H-40Q-48 12-48 4Z"
    return [group(solid(slice_, linear(BREAD, (0, 0), (0, 1))), at=(0, 34)),
            solid("M-46 26Q-30 10-12 24Q6 12 22 24Q38 12 48 24L44 32H-44Z", LEAVES),
            solid(shapes.ellipse(-18, 18, 18, 6), ALERT, width=2.4), solid(shapes.ellipse(18, 18, 18, 6), ALERT, width=2.4),
            solid(shapes.rect(-36, 8, 72, 8, 4), PUMPKIN, width=2.4),
            group(solid(slice_, linear(BREAD, (0, 0), (0, 1)), highlight(-24, -10, 10, 3)), at=(0, -4))]


def pancakes():
    """A stack of pancakes on a plate with a strawberry on top."""
    cake = shapes.ellipse(0, 0, 44, 12)
    return [solid(shapes.ellipse(0, 44, 58, 12), rounded(PAPER)),
            [group(solid(cake, linear(BREAD, (0, 0), (0, 1))), at=(0, y)) for y in (34, 22, 10, -2)],
            solid("M-30-8Q-10-14 0-6Q14-14 32-8Q24 4 14 0Q6 10 0 2Q-10 8-16 0Q-26 4-30-8Z", rounded(GOLD), width=2.4),
            solid("M0-14C-16-18-14-40 0-38C14-40 16-18 0-14Z", rounded(ALERT), highlight(-4, -30, 3, 2)),
            stalk("M0-38L-4-46M0-38L6-46", LEAVES.dark, 3)]


def stuffed_pumpkin():
    """A baked pumpkin with its lid aside and vegetables peeking out."""
    ribs = "M-20-20Q-30 10-20 40M0-24V44M20-20Q30 10 20 40"
    return [solid(shapes.ellipse(0, 48, 56, 10), rounded(PAPER)),
            solid("M-50 10Q-50-26 0-26Q50-26 50 10Q50 46 0 46Q-50 46-50 10Z", rounded(PUMPKIN),
                  line(ribs, PUMPKIN.edge, 2.6, opacity=0.5), highlight(-30, 0, 6, 12, rotate=-10)),
            solid(shapes.ellipse(0, -24, 40, 9), PUMPKIN.dark),
            solid(shapes.circle(-14, -30, 10), ALERT, width=2.4), solid(shapes.circle(12, -32, 9), LEAVES, width=2.4),
            group(solid("M-22 0Q-22-12 0-12Q22-12 22 0Z", rounded(PUMPKIN)), stalk("M0-12V-22", BARK.dark, 5),
                  at=(36, -38), rotate=30)]


# Those that reach out further are drawn a little smaller, or moved in.
PLACING = {"ra_snail": {"at": (-8, 4), "scale": 0.86}, "ra_root": {"at": (0, 4), "scale": 0.88},
           "ra_stuffed_pumpkin": {"at": (-2, 4), "scale": 0.9}, "ra_acorn": {"at": (0, 4), "scale": 0.94}}

for kind, draw in (("ra_crystal", crystal), ("ra_acorn", acorn), ("ra_moss", moss), ("ra_beetle", beetle),
                   ("ra_snail", snail), ("ra_dry_grass", dry_grass), ("ra_root", root), ("ra_butterfly", butterfly),
                   ("ra_sandwich", sandwich), ("ra_pancakes", pancakes), ("ra_stuffed_pumpkin", stuffed_pumpkin)):
    save_icon(kind, group(draw(), **PLACING.get(kind, {})))


WICKER = Ramp("#f0c27a", "#b47a38")
CANVAS = Ramp("#8fc7a0", "#3f8a5c")


def basket():
    """A wicker basket heaped with the trader's goods."""
    weave = "".join(f"M{x} -2Q{x + 6} 18 {x} 38" for x in range(-38, 42, 12)) + "M-46 10H46M-42 26H42"
    return [stalk("M-34-4Q0-62 34-4", WICKER.dark, 7),
            solid(shapes.circle(-18, -10, 14), rounded(ALERT), highlight(-22, -15, 4, 2)),
            solid(shapes.circle(16, -12, 15), rounded(GOLD), highlight(11, -17, 4, 2)),
            solid(shapes.ellipse(-2, -18, 10, 13), rounded(NUT)),
            solid("M-50-4H50L40 44Q0 52-40 44Z", linear(WICKER, (0, 0), (0, 1)), line(weave, WICKER.edge, 2.2, opacity=0.6)),
            solid(shapes.rect(-52, -8, 104, 10, 5), WICKER.light)]


def backpack():
    """The hedgehog's travel backpack, with its flap and a pocket."""
    body = "M-40-20Q-40-48 0-48Q40-48 40-20V40Q40 52 28 52H-28Q-40 52-40 40Z"
    return [stalk("M-18-46Q-18-62 0-62Q18-62 18-46", CANVAS.dark, 6),
            solid(body, sideways(CANVAS)),
            solid("M-40-22Q-40-46 0-46Q40-46 40-22V-2Q0 10-40-2Z", rounded(CANVAS.lit(0.2))),
            solid(shapes.rect(-24, 14, 48, 28, 8), CANVAS.shaded(0.1)),
            solid(shapes.rect(-7, -8, 14, 16, 4), GOLD, width=2.2),
            highlight(-26, -30, 8, 3)]


save_icon("trade_basket", group(basket(), at=(0, 4), scale=0.95))
save_icon("backpack", group(backpack(), at=(0, 4), scale=0.95))

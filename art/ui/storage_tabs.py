"""The signs of the storage's sub-tabs: what each shelf holds, drawn small and bold."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, rounded, sideways
from kit.palette import ALERT, BARK, CONFIRM, GOLD, INK, LEAVES, PAPER, PATH, STONE, WATER, WHITE, WOOD, Ramp
from kit.svg import group

BERRY = Ramp("#c98bf0", "#6e3aa8")
STEEL = Ramp("#eef3f6", "#8ea3b3")
SACK = Ramp("#f0d9a8", "#c09a5c")
CLAY = Ramp("#f3a36b", "#c25c2e")


def apple(at=(0, 0), scale=1.0):
    body = "M0-26C-14-40-44-34-44-6C-44 22-22 42-10 42C-4 42-2 38 0 38C2 38 4 42 10 42C22 42 44 22 44-6C44-34 14-40 0-26Z"
    leaf = "M3-30C8-46 24-50 32-46C28-32 14-28 3-30Z"
    return group(solid(body, rounded(ALERT)), stalk("M0-26Q-2-38 4-46", BARK.dark, 5),
                 solid(leaf, rounded(LEAVES)), highlight(-24, -14, 8, 5), at=at, scale=scale)


def all_goods():
    """Four small boxes on one another: a bit of everything."""
    def box(x, y, ramp):
        return solid(shapes.rect(x, y, 42, 42, 7), rounded(ramp), line(f"M{x + 21} {y + 4}V{y + 38}", ramp.edge, 3))

    return [box(-46, 4, WOOD), box(4, 4, GOLD), box(-21, -42, CONFIRM)]


def fruit():
    return [apple(at=(0, 6))]


def dishes():
    bowl = "M-50-6H50C48 26 28 42 0 42C-28 42-48 26-50-6Z"
    steam = "M-14-18C-22-28-6-34-14-46M6-18C-2-28 14-34 6-46"
    return [line(steam, WHITE, 7), line(steam, STONE.dark, 3),
            solid(shapes.ellipse(0, -6, 50, 12), rounded(Ramp("#fff0c8", "#e8b86a"))),
            solid(bowl, rounded(Ramp("#8fd6ff", "#2f86c8")), line("M-40 10Q0 22 40 10", WHITE, 4, opacity=0.6))]


def craft():
    """A spool of thread and a needle."""
    spool = [solid(shapes.rect(-30, -40, 60, 12, 5), sideways(WOOD)),
             solid(shapes.rect(-22, -30, 44, 56, 4), sideways(BERRY),
                   line("M-22-18H22M-22-6H22M-22 6H22M-22 18H22", BERRY.edge, 2.5, opacity=0.7)),
             solid(shapes.rect(-30, 26, 60, 12, 5), sideways(WOOD))]
    needle = [stalk("M30 46L50-40", STEEL.dark, 5), line("M-6 0Q20 30 38 8", BERRY.dark, 3)]
    return [group(spool, at=(-8, 0)), needle]


def materials():
    log = [solid("M-50 0L10-26A16 16 0 0 1 22 4L-38 30Z", sideways(BARK)),
           solid(shapes.circle(-44, 15, 16), rounded(Ramp("#ffe9b8", "#e9bc78")), line(shapes.circle(-44, 15, 7), WOOD.light, 2.5))]
    stone = solid(shapes.blob((8, 40), (0, 18), (18, -2), (42, 2), (52, 26), (40, 44)), rounded(STONE),
                  highlight(22, 10, 7, 4))
    return [group(log, at=(4, -10)), stone]


def travels():
    """A backpack with a rolled blanket on top."""
    pack = solid(shapes.rect(-34, -24, 68, 70, 18), rounded(Ramp("#a6d85b", "#4f8f2f")),
                 solid(shapes.rect(-22, 6, 44, 28, 8), rounded(Ramp("#c4e88c", "#6fae3f"))),
                 line("M-22 14H22", INK, 3))
    blanket = solid(shapes.rect(-40, -46, 80, 24, 12), sideways(ALERT), line("M-20-46V-22M20-46V-22", ALERT.edge, 3))
    return [stalk("M-20-24Q-24-50 0-52Q24-50 20-24", WOOD.dark, 6), pack, blanket]


def other():
    """A little chest, for whatever fits nowhere else."""
    lid = "M-46-10V-22C-46-40-30-46 0-46C30-46 46-40 46-22V-10Z"
    return [solid(shapes.rect(-46, -10, 92, 52, 8), sideways(WOOD), line("M-46 6H46", WOOD.edge, 3)),
            solid(lid, rounded(WOOD.lit(0.15))), solid(shapes.rect(-9, -16, 18, 24, 4), rounded(GOLD)),
            line("M-30-10V42M30-10V42", BARK.dark, 5, opacity=0.7)]


def energy():
    bolt = shapes.polygon((6, -52), (-30, 8), (-4, 8), (-12, 52), (30, -12), (4, -12), (16, -52))
    return [solid(bolt, rounded(GOLD), highlight(2, -30, 5, 10, rotate=20))]


def instruments():
    """A shovel crossed with a rake."""
    shovel = group(stalk("M0-52V8", WOOD.dark, 9), stalk("M-10-52H10", WOOD.dark, 8),
                   solid("M-17 6H17V24C17 40 0 52 0 52C0 52-17 40-17 24Z", rounded(STEEL), highlight(-7, 18, 3, 8, rotate=0)),
                   rotate=32)
    rake = group(stalk("M0 52V-24", WOOD.dark, 9), solid(shapes.rect(-26, -34, 52, 10, 4), sideways(STEEL)),
                 [stalk(f"M{x}-34V-50", STEEL.dark, 4) for x in (-20, -7, 7, 20)], rotate=-32)
    return [rake, shovel]


def fertilizers():
    """A tied sack with a sprout on it."""
    sack = "M-30-26C-48 0-46 46 0 46C46 46 48 0 30-26Z"
    sprout = [stalk("M0 30V6", LEAVES.dark, 5), solid("M0 8C-4-6-22-8-26 0C-18 10-6 12 0 8Z", rounded(LEAVES)),
              solid("M0 4C4-10 22-12 26-4C18 6 6 8 0 4Z", rounded(LEAVES))]
    return [solid(sack, rounded(SACK), highlight(-22, 0, 6, 10, rotate=10)),
            solid("M-20-30L-28-50H28L20-30Z", rounded(SACK.shaded(0.1))),
            stalk("M-24-30H24", ALERT.dark, 5), group(sprout, at=(0, 4))]


def decor():
    """A flower in a clay pot."""
    petals = [solid(shapes.circle(*shapes.polar(15, 72 * i, (0, -26)), 12), rounded(Ramp("#ffd1e6", "#f07aa8")))
              for i in range(5)]
    return [stalk("M0-14V14", LEAVES.dark, 6), solid("M0 4C-10-6-26-2-28 6C-18 12-6 12 0 4Z", rounded(LEAVES)),
            petals, solid(shapes.circle(0, -26, 9), rounded(GOLD)),
            solid("M-30 12H30L22 50H-22Z", sideways(CLAY)), solid(shapes.rect(-34, 8, 68, 12, 4), sideways(CLAY.lit(0.1)))]


def tile():
    """Two paving stones side by side, seen from above at a slant."""
    def stone(x, ramp):
        return solid(shapes.polygon((x, -30), (x + 34, -12), (x, 6), (x - 34, -12)), rounded(ramp),
                     highlight(x - 8, -18, 6, 3, rotate=0))

    def stone_low(x, ramp):
        return solid(shapes.polygon((x, 8), (x + 34, 26), (x, 44), (x - 34, 26)), rounded(ramp))

    return [group(stone(-18, PATH), stone(22, STONE), stone_low(2, STONE.lit(0.2)), stone_low(-38, PATH.lit(0.2)),
                  stone_low(42, PATH.lit(0.2)), at=(0, -2), scale=0.72)]


for name, draw in (("all", all_goods), ("fruit", fruit), ("dishes", dishes), ("craft", craft),
                   ("materials", materials), ("travels", travels), ("other", other), ("energy", energy),
                   ("instruments", instruments), ("fertilizers", fertilizers), ("decor", decor), ("tile", tile)):
    save_icon(f"icon_subcategory_{name}", draw())

"""The currencies and the counters. Each has a shape of its own, since prices show them very small."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded
from kit.palette import ALERT, BARK, CONFIRM, GOLD, INK, PAPER, WATER, WHITE, WOOD, Ramp
from kit.svg import group

AMBER = Ramp("#ffb648", "#ee6f1c")
LIGHTNING = Ramp("#a5ecff", "#2b8be0")
ROSE = Ramp("#ffa9c4", "#e8507f")
VIOLET = Ramp("#d2adff", "#8451d0")


def sparkle(x, y, size):
    return solid(shapes.star(x, y, size, size * 0.3, rays=4), WHITE, width=1.6)


def token(outline, ramp, *face):
    """A coin of any shape, with a thick edge below."""
    return solid(outline, ramp.shaded(0.22).dark,
                 group(fill(outline, linear(ramp, (0.2, 0), (0.8, 1))), face, at=(0, -4), scale=(0.98, 0.94)))


def coins():
    relief = GOLD.shaded(0.42).dark
    nut = "M-15-2C-17 15-7 21 0 26C7 21 17 15 15-2Z"
    cap = "M-20-2C-21-23 21-23 20-2Q0 4-20-2Z"
    acorn = group(line("M0-17q0-7 5-10", relief, 5), fill(nut, GOLD.lit(0.4).light), line(nut, relief, 3),
                  fill(cap, GOLD.shaded(0.08).dark), line(cap, relief, 3), rotate=18)
    return token(shapes.circle(0, 0, 54), GOLD,
                 fill(shapes.circle(0, 0, 39), Ramp(GOLD.dark, GOLD.at(0.25))),
                 line(shapes.circle(0, 0, 39), GOLD.shaded(0.22).dark, 3), acorn,
                 line("M-43-19A47 47 0 0 1-18-43", WHITE, 5, opacity=0.85))


def gold():
    top = ((-44, -8), (12, -36), (44, -22), (-12, 7))
    foot = ((-55, 22), (-10, 42), (56, 6))
    return [solid(shapes.polygon(*top[:3], *reversed(foot)), GOLD,
                  fill(shapes.polygon(top[3], top[2], foot[2], foot[1]), GOLD.toward(AMBER.dark, 0.3)),
                  fill(shapes.polygon(*top), GOLD.lit(0.45).light),
                  line(shapes.polyline(top[0], top[3], top[2]) + shapes.polyline(top[3], foot[1]), WHITE, 2.4, 0.7),
                  line(shapes.polygon((-26, -9), (12, -28), (27, -21), (-12, -2)), GOLD.dark, 2.2, opacity=0.7)),
            sparkle(-36, -39, 14), sparkle(42, 36, 10)]


def energy():
    bolt = shapes.polygon((-6, -55), (30, -55), (12, -16), (38, -16), (-20, 56), (-7, 8), (-35, 8))
    return solid(bolt, LIGHTNING, line(bolt, WHITE, 5, opacity=0.35), line("M0-45L-19-3", WHITE, 4.5, opacity=0.85))


def exp():
    tips = [shapes.polar(57, 72 * i, (0, 5)) for i in range(5)]
    notches = [shapes.polar(29, 72 * i + 36, (0, 5)) for i in range(5)]
    facets = [fill(shapes.polygon((0, 5), tip, notch), AMBER.dark, opacity=0.2) for tip, notch in zip(tips, notches)]
    return solid(shapes.star(0, 5, 57, 29), rounded(GOLD), facets, highlight(-8, -20, 10, 3.2, rotate=-62, opacity=0.85))


def comfort():
    """A heart-shaped cushion."""
    heart = "M0-28C14-58 56-48 54-12C52 16 20 40 0 51C-20 40-52 16-54-12C-56-48-14-58 0-28Z"
    seam = group(line(heart, WHITE, 3.2, opacity=0.8), at=(0, -1), scale=0.76)
    seam.attributes["stroke-dasharray"] = "7 9"
    tucks = "".join(shapes.polyline(shapes.polar(11, angle), shapes.polar(18, angle)) for angle in range(45, 360, 90))
    return solid(heart, rounded(ROSE), seam, line(tucks, ROSE.edge, 2.2, opacity=0.45),
                 solid(shapes.circle(0, 0, 6.5), PAPER, width=2), highlight(-37, -34, 8, 3, opacity=0.75))


def provisions():
    """A traveller's bundle on its stick."""
    bundle = "M4-16C34-16 52 10 48 30C44 50 22 54 4 54C-14 54-36 50-40 30C-44 10-26-16 4-16Z"
    dots = "".join(shapes.circle(x, y, 5.5) for x, y in ((-22, 14), (4, 20), (29, 12), (-30, 38), (-8, 41), (19, 40),
                                                         (42, 32)))
    ears = [group(solid("M0 0C-16-10-12-28 0-35C12-28 16-10 0 0Z", ALERT, width=3), at=(4, -20), rotate=turn)
            for turn in (-40, 32)]
    return [stalk("M-53-4L52-34", WOOD.light, 7), ears,
            solid(bundle, rounded(ALERT), fill(dots, PAPER.light),
                  line("M0-14Q-8-6-10 4M8-14Q14-6 15 3", ALERT.edge, 2.4, opacity=0.6)),
            solid(shapes.rect(-8, -26, 24, 14, 7), ALERT, width=3)]


def scrap(ramp, pattern, **placing):
    """A square of cloth cut with pinking shears."""
    side = [(-30 + 6 * i, -30 - 4.5 * (i % 2)) for i in range(10)]
    turns = (lambda x, y: (x, y), lambda x, y: (-y, x), lambda x, y: (-x, -y), lambda x, y: (y, -x))
    return group(solid(shapes.polygon(*(turn(*point) for turn in turns for point in side)), ramp, pattern, width=2.8),
                 **placing)


def rag():
    checks = line("".join(f"M{at}-40V40M-40 {at}H40" for at in (-20, 0, 20)), WHITE, 9, opacity=0.4)
    dots = fill("".join(shapes.circle(x + y % 32 / 2, y, 3.6) for x in range(-32, 33, 16) for y in range(-32, 33, 16)),
                PAPER.light)
    return [scrap(CONFIRM, dots, at=(-16, -15), rotate=-16), scrap(WATER, checks, at=(15, 15), rotate=12),
            solid(shapes.circle(15, 15, 14), rounded(GOLD), line(shapes.circle(15, 15, 10), GOLD.dark, 1.6),
                  [fill(shapes.circle(x, y, 2.1), INK) for x in (11.5, 18.5) for y in (11.5, 18.5)], width=2.4)]


def tiger_coins():
    stripes = [group(fill("M-7-58L0-39L7-58Z", INK, opacity=0.85), rotate=angle) for angle in range(0, 360, 40)]
    toes = "".join(shapes.ellipse(x, y, 6, 7.5) for x, y in ((-21, -4), (-8, -17), (8, -17), (21, -4)))
    pad = "M0-4C10-4 13 5 17 11C22 22 10 25 0 21C-10 25-22 22-17 11C-13 5-10-4 0-4Z"
    return token(shapes.circle(0, 0, 54), AMBER, stripes, solid(shapes.circle(0, 0, 35), PAPER, width=2),
                 fill(toes + pad, BARK.dark))


def bee_coins():
    def cell(radius):
        return shapes.polygon(*(shapes.polar(radius, 60 * i) for i in range(6)))

    wings = [group(solid(shapes.ellipse(0, -13, 8.5, 13), WATER.lit(0.7), width=2), at=(x, -4), rotate=turn)
             for x, turn in ((-6, -28), (1, 18))]
    body = solid("M-29 8L-20 3C-12-12 24-13 24 7C24 26-12 27-20 13Z", GOLD.lit(0.2),
                 line("M-11-10Q-16 8-11 26M3-10Q-2 8 3 26", INK, 6), fill(shapes.circle(15, 4, 2.6), INK), width=2.4)
    return token(cell(56), GOLD, fill(cell(43), Ramp(AMBER.dark, AMBER.light)), line(cell(43), GOLD.edge, 2, 0.6),
                 group(wings, body, at=(2, 3)), line("M-42-8V-24L-24-35", WHITE, 4, opacity=0.85))


def ticket(ramp, **placing):
    stub = "M-46-26H46V-8A8 8 0 0 0 46 8V26H-46V8A8 8 0 0 0-46-8Z"
    flags = [fill(shapes.polygon((x - 8, y), (x + 8, y), (x, y + 19)), color)
             for x, y, color in ((-18, -11, WATER.dark), (0, -8, GOLD.dark), (18, -11, CONFIRM.dark))]
    return group(solid(stub, ramp, fill(shapes.rect(-32, -19, 64, 38, 6), PAPER), flags,
                       line("M-31-14Q0-3 31-14", INK, 1.8)), **placing)


def festival():
    return [ticket(GOLD, at=(-2, -11), rotate=-26), ticket(ALERT, at=(3, 15), rotate=-8)]


def event_coins():
    rosette = shapes.scalloped(*(shapes.polar(49, 30 * i) for i in range(12)), bulge=0.5)
    bow = "M0-12C-8-30-24-20-14-12ZM0-12C8-30 24-20 14-12Z"
    ribbon = line("M0-14V26", ALERT.dark, 8)
    return token(rosette, VIOLET, fill(shapes.circle(0, 0, 38), VIOLET.shaded(0.15).dark),
                 line(shapes.circle(0, 0, 38), VIOLET.lit(0.4).light, 2.5),
                 solid(bow, ALERT, width=2), solid(shapes.rect(-17, -4, 34, 27, 3), PAPER, ribbon, width=2),
                 solid(shapes.rect(-21, -12, 42, 11, 3), PAPER, ribbon, width=2),
                 highlight(-32, -33, 8, 3, rotate=-45, opacity=0.8))


for kind, draw in (("Coins", coins), ("Gold", gold), ("Energy", energy), ("Exp", exp), ("Comfort", comfort),
                   ("kcal", provisions), ("Rag", rag), ("TigerCoins", tiger_coins), ("BeeCoins", bee_coins),
                   ("Festival", festival), ("EventCoins", event_coins)):
    save_icon(kind, draw())

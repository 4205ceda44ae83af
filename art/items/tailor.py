"""The tailor's pictures: the yarn of the competition, the six garments that its orders ask for, the tailor's
chest and gift, and the competition's button on the HUD."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded
from kit.palette import ALERT, BARK, CONFIRM, GOLD, INK, PAPER, WATER, WHITE, WOOD, Ramp
from kit.svg import group

ROSE = Ramp("#ffb3cb", "#e0517f")
WOOL = Ramp("#fff4e0", "#e6cfa6")
BERRY = Ramp("#c9a2ff", "#7b48c8")
MOSS = Ramp("#bde77a", "#5e9f37")
SKY = Ramp("#a8e2ff", "#3f93d6")
FUR = Ramp("#e2b07a", "#9a6234")


def yarn_ball(ramp, radius=40, at=(0, 0), tail=True):
    """A ball of yarn, its strands wound across it, and a loose end."""
    x, y = at
    strands = "".join(f"M{x - radius * 0.8} {y + dy}Q{x} {y + dy - radius * 0.7} {x + radius * 0.8} {y + dy + 6}"
                      for dy in (-radius * 0.35, 0, radius * 0.35))
    cross = "".join(f"M{x + dx} {y - radius * 0.85}Q{x + dx - radius * 0.5} {y} {x + dx + 4} {y + radius * 0.85}"
                    for dx in (-radius * 0.3, radius * 0.25))
    parts = [solid(shapes.circle(x, y, radius), rounded(ramp), line(strands, ramp.edge, 3, 0.75),
                   line(cross, ramp.dark, 2.5, 0.6)),
             highlight(x - radius * 0.4, y - radius * 0.45, radius * 0.25, radius * 0.13)]
    if tail:
        parts.insert(0, stalk(f"M{x + radius * 0.7} {y + radius * 0.6}Q{x + radius * 1.2} {y + radius * 1.1} "
                              f"{x + radius * 0.4} {y + radius * 1.3}", ramp.light, 4))
    return parts


def knit_rows(left, top, width, height, color):
    """The little "v"s of stocking stitch."""
    rows = []
    for row in range(int(height // 10)):
        y = top + 6 + row * 10
        rows += [f"M{x} {y}l4 5l4-5" for x in range(int(left) + 2, int(left + width) - 8, 9)]
    return line("".join(rows), color, 1.6, 0.55)


def yarn():
    return [yarn_ball(ROSE, 44, (-4, -4))]


def mittens():
    mitten = "M-14 28V-4C-22-6-26-16-20-22C-16-26-12-22-12-18C-12-34 18-36 18-10V28Z"
    cuff = shapes.rect(-16, 20, 36, 14, 4)
    def one(ramp, at, rotate):
        return group(solid(mitten, linear(ramp), knit_rows(-10, -28, 26, 46, ramp.edge)),
                     solid(cuff, linear(WOOL)), highlight(0, -20, 7, 3), at=at, rotate=rotate)
    return [one(ALERT, (-18, 4), -12), one(ALERT.lit(0.25), (18, 0), 10)]


def sweater():
    body = "M-22-34L-44-22L-52 6L-38 12L-32-6V38H32V-6L38 12L52 6L44-22L22-34Q0-20-22-34Z"
    return [solid(body, linear(SKY), knit_rows(-30, -24, 60, 58, SKY.edge),
                  line("M-32 30H32M-44 0L-52 6M44 0L52 6", WOOL.light, 5),
                  fill("M-12-30Q0-18 12-30", WOOL.dark)),
            solid(shapes.star(0, 6, 12, 5), GOLD, width=2), highlight(-18, -14, 8, 3)]


def fur_hat():
    return group(solid("M-36 4Q-38-44 0-46Q38-44 36 4Z", linear(BERRY), knit_rows(-30, -36, 60, 36, BERRY.edge)),
            solid(shapes.rect(-46, 0, 92, 26, 13), rounded(FUR),
                  line("M-34 8q4 8 0 12M-16 8q4 8 0 12M2 8q4 8 0 12M20 8q4 8 0 12", FUR.edge, 2, 0.6)),
            solid(shapes.circle(0, -48, 13), rounded(WOOL)), highlight(-16, -30, 8, 3), at=(0, 8), scale=0.9)


def scarf():
    loop = "M-44-36Q0 10 44-36L36-46Q0-10-36-46Z"
    tails = ("M-4-16L-18 38L-2 44L10-12Z", "M8-14L20 36L36 30L22-16Z")
    stripes = "M-30-30L-24-40M-12-22L-8-34M8-22L12-34M26-30L30-40"
    fringes = line("M-18 38l-3 8M-12 40l-2 8M-6 42l-1 8M20 36l0 8M26 34l2 8M32 32l3 7", ALERT.dark, 2.5)
    return [fringes, [solid(tail, linear(CONFIRM), line("M-12 16H8M10 14H28", WOOL.light, 5)) for tail in tails],
            solid(loop, linear(CONFIRM), line(stripes, WOOL.light, 5)), highlight(-26, -34, 8, 3)]


def socks():
    sock = "M-10-36H12V8Q12 30-6 32H-26Q-38 32-38 22Q-38 12-26 12H-10Z"
    def one(at, rotate):
        return group(solid(sock, linear(GOLD), knit_rows(-8, -30, 18, 36, GOLD.edge),
                           line("M-10-26H12", ALERT.dark, 5), fill("M-38 22Q-38 32-26 32H-22V12H-26Q-38 12-38 22Z",
                                                                 ALERT.light)),
                     at=at, rotate=rotate)
    return [one((-8, 0), -8), one((18, 4), 10)]


def blanket():
    """A knitted blanket spread out a little askew: cream wool in stocking stitch with broad rose checks, one
    corner turned back to show its rose side, and a fringe of tassels along its foot."""
    square = shapes.polygon((-44, -36), (40, -44), (46, 28), (-40, 36))
    checks = [line("M-18-40L-14 34M14-42L18 31", ROSE, 9, 0.75), line("M-44-12L42-20M-42 12L44 4", ROSE, 9, 0.6)]
    fringe = [stalk(f"M{x} {34 - (x + 40) * 0.094}l{-1} 12", ROSE.dark, 2.6) for x in range(-36, 46, 10)]
    corner = solid("M24 29.5L46 28L44 8Z", linear(ROSE.lit(0.1), (0, 0), (1, 1)), width=3)
    return group(fringe, solid(square, linear(WOOL), knit_rows(-40, -40, 82, 72, WOOL.dark), checks,
                               line("M-44-36L40-44", ROSE.edge, 3), width=3.4),
                 corner, highlight(-28, -26, 9, 3), at=(0, -4))


def tailor_chest():
    body = shapes.rect(-46, -8, 92, 48, 8)
    lid = "M-46-8V-22Q-46-42 0-42Q46-42 46-22V-8Z"
    bands = line("M-26-40V40M26-40V40", BARK.dark, 6)
    return [solid(body, linear(WOOD), bands, line("M-46 14H46", WOOD.edge, 2, 0.5)),
            solid(lid, linear(WOOD.lit(0.1)), line("M-26-40V-8M26-40V-8", BARK.dark, 6)),
            solid(shapes.rect(-9, -16, 18, 22, 4), rounded(GOLD), fill(shapes.circle(0, -6, 3), INK), width=2.2),
            yarn_ball(ROSE, 13, (-30, -46), tail=False), highlight(-30, -32, 10, 3)]


def tailor_gift():
    box = shapes.rect(-40, -14, 80, 54, 6)
    lid = shapes.rect(-46, -30, 92, 20, 6)
    ribbon = line("M0-30V40", ROSE.dark, 10)
    return [solid(box, linear(PAPER), ribbon, knit_rows(-36, -10, 72, 46, WOOL.dark)),
            solid(lid, linear(PAPER.toward(ROSE.light, 0.3)), line("M0-30V-10", ROSE.dark, 10)),
            stalk("M0-30C-30-60-38-30 0-30C38-30 30-60 0-30", ROSE.light, 5),
            line("M30 -48l10-16M36-44l16-6", BARK.dark, 4), yarn_ball(ROSE, 12, (38, -44), tail=False)]


def promo_tailor():
    needles = [stalk("M-40 36L26-44", WOOD.light, 6), stalk("M40 36L-26-44", WOOD.light, 6),
               fill(shapes.circle(-40, 36, 6), ALERT.dark), fill(shapes.circle(40, 36, 6), ALERT.dark)]
    return [needles, yarn_ball(BERRY, 34, (0, 6)), solid(shapes.star(30, -34, 12, 5, 4), GOLD, width=2)]


for kind, draw in (("Yarn", yarn), ("order1", mittens), ("order2", sweater), ("order3", fur_hat),
                   ("order4", scarf), ("order5", socks), ("order6", blanket), ("tailor_chest", tailor_chest),
                   ("tailor_gift", tailor_gift), ("promo_tailor", promo_tailor)):
    # The chest and the gift carry a ball of yarn above them, so they are drawn a little smaller to keep it in.
    save_icon(kind, group(draw(), at=(0, 6), scale=0.9) if kind in ("tailor_chest", "tailor_gift") else draw())

"""The tailor's cottage: a half-timbered house under a violet roof, a round sign with a ball of yarn over the
door, a basket of yarn by the wall and a washing line with a sweater and a scarf hung out to dry; and its
ruins, the roof holed, the windows boarded, the line fallen and the basket overturned.
"""

from board.buildings._workshops import door, fallen_tiles, ivy, roof_hole, wear, weathered, window
from board.buildings._yard import Footprint, ground_shadow, plank, roof_along_v, stones, walls, worn_patch
from kit import iso, shapes
from kit.paint import fill, highlight, inked, line, linear, rounded
from kit.palette import ALERT, BARK, CONFIRM, GOLD, PAPER, STONE, WATER, WOOD, Ramp
from kit.plants import tuft
from kit.svg import group

YARD = Footprint((4, 4))
ROOF = Ramp("#c9a2ff", "#7b48c8")
PLASTER = Ramp(PAPER.light, "#ecd8b0")
ROSE = Ramp("#ffb3cb", "#e0517f")
SKY = Ramp("#a8e2ff", "#3f93d6")
WICKER = Ramp("#e8c27a", "#b07f3a")


def body():
    return iso.Block(0.4, 0.4, 2.4, 2.5, 10)


def timbers(wall):
    """The dark beams of the half-timbering, on both walls."""
    beams = line("M-34-44V-4M34-44V-4M-34-24L-10-44M34-24L10-44", BARK.dark, 3.2)
    return [wall.on_left(beams), wall.on_right(line("M-26-44V-4M26-44V-4M-26-26L0-44L26-26", BARK.dark, 3.2))]


def yarn(x, y, radius, ramp):
    strands = f"M{x - radius * 0.8} {y}Q{x} {y - radius * 0.7} {x + radius * 0.8} {y + 2}"
    return [inked(shapes.circle(x, y, radius), rounded(ramp), line(strands, ramp.edge, 1.2, 0.7), width=1.3),
            highlight(x - radius * 0.4, y - radius * 0.4, radius * 0.3, radius * 0.15)]


def sign(wall):
    """A round board with a ball of yarn and two needles, hanging over the door."""
    return wall.on_left(line("M-6-54V-50M6-54V-50", BARK.dark, 1.5),
                        inked(shapes.circle(0, -40, 11), rounded(WOOD), width=1.5),
                        line("M-8-32L8-48M8-32L-8-48", WOOD.shaded(0.3).dark, 1.6), yarn(0, -40, 6, ROSE))


def basket(at, spilled=False):
    x, y = iso.project(*at)
    if spilled:
        return [inked(f"M{x - 12} {y - 2}Q{x - 16} {y - 16} {x - 2} {y - 18}L{x + 10} {y - 8}Q{x + 6} {y + 2} {x - 12}"
                      f" {y - 2}Z", linear(WICKER), width=1.4), yarn(x + 14, y - 2, 5, ROSE), yarn(x + 22, y + 2, 4, SKY)]
    return [inked(f"M{x - 13} {y - 14}L{x + 13} {y - 14}L{x + 10} {y}Q{x} {y + 4} {x - 10} {y}Z", linear(WICKER),
                  line(f"M{x - 12} {y - 8}H{x + 12}", WICKER.edge, 1, 0.6), width=1.4),
            yarn(x - 5, y - 16, 6, ROSE), yarn(x + 5, y - 17, 5.5, SKY), yarn(x, y - 21, 5, ALERT)]


def washing_line(fallen=False):
    """Two posts before the cottage with a line between them, a sweater and a scarf pegged to it."""
    a, b = iso.project(0.6, 3.6), iso.project(2.9, 3.9)
    if fallen:
        return [plank((0.6, 3.6, 2), (1.2, 3.9, 20), 3), line(f"M{a[0]} {a[1] - 2}Q{(a[0] + b[0]) / 2} {a[1] + 6} "
                                                             f"{b[0]} {b[1] - 2}", PAPER.dark, 1.2)]
    top = 40
    posts = [inked(shapes.rect(x - 2, y - top, 4, top, 1.5), linear(WOOD), width=1.2) for x, y in (a, b)]
    mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - top + 6)
    cord = line(f"M{a[0]} {a[1] - top + 2}Q{mid[0]} {mid[1] + 4} {b[0]} {b[1] - top + 2}", PAPER.dark, 1.2)
    sx, sy = a[0] + (b[0] - a[0]) * 0.32, a[1] + (b[1] - a[1]) * 0.32 - top + 6
    sweater = inked(f"M{sx - 8} {sy}L{sx - 15} {sy + 5}L{sx - 13} {sy + 11}L{sx - 8} {sy + 9}V{sy + 22}H{sx + 8}"
                    f"V{sy + 9}L{sx + 13} {sy + 11}L{sx + 15} {sy + 5}L{sx + 8} {sy}Q{sx} {sy + 5} {sx - 8} {sy}Z",
                    linear(SKY), line(f"M{sx - 8} {sy + 19}H{sx + 8}", PAPER.light, 2), width=1.3)
    cx, cy = a[0] + (b[0] - a[0]) * 0.72, a[1] + (b[1] - a[1]) * 0.72 - top + 7
    scarf = inked(f"M{cx - 4} {cy}H{cx + 4}L{cx + 3} {cy + 24}H{cx - 5}Z", linear(CONFIRM),
                  line(f"M{cx - 4} {cy + 8}H{cx + 4}M{cx - 4} {cy + 16}H{cx + 4}", PAPER.light, 2), width=1.2)
    return [posts, cord, sweater, scarf]


def cottage(ruined=False):
    base = body()
    wall = base.above(46)
    plaster, roof = (weathered(PLASTER), weathered(ROOF, 0.22)) if ruined else (PLASTER, ROOF)
    front = [door(-14, 18, 30, WOOD, ruined), window(14, -22, 14, 12, ruined)]
    gable = [window(0, -24, 14, 12, ruined)]
    if ruined:
        front += wear(wall.length, 46, 33)
        gable += wear(wall.depth, 46, 34)
    house = [iso.box(base, STONE.shaded(0.1) if ruined else STONE), walls(wall, plaster, front, gable), timbers(wall),
             roof_along_v(wall, 28, roof, plaster)]
    if ruined:
        return YARD.place(house, roof_hole(wall, 28, seed=33), ivy(wall, 46, 33), washing_line(fallen=True),
                          basket((3.3, 2.4), spilled=True), fallen_tiles([(3.4, 0.8), (1.0, 3.4)], ROOF),
                          [tuft(iso.project(a, b), 11) for a, b in ((3.6, 1.0), (3.4, 3.6), (0.5, 3.7))])
    return YARD.place(house, sign(wall), basket((3.3, 2.2)), washing_line(),
                      [tuft(iso.project(u, v), 10) for u, v in ((0.3, 3.8), (3.8, 0.4))])


def cottage_ruins():
    return cottage(ruined=True)


def ground():
    return YARD.place(worn_patch(0.2, 0.2, 3.6, 3.6, seed=52, opacity=0.6), stones([(3.8, 0.9), (3.7, 3.2)], seed=9))


def shadow():
    base = body()
    return YARD.place(ground_shadow(base.u, base.v, base.length, base.depth, reach=2.0))

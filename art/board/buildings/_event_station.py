"""The fair booth of the event station: a wooden stall on a plank floor under a striped tent roof, with a
counter of prizes, a board for the orders on its shaded wall and a string of flags across its front. While a
fair is on, paper lanterns hang glowing under the eaves and a banner stands on the ridge. Its ruins are the
same booth left to the weather, its canvas torn, its roof holed and its order board fallen.
"""

from board.buildings._workshops import DARK, roof_hole, wear, weathered
from board.buildings._yard import Footprint, ground_shadow, plank, roof_along_v, rubble, stones, walls, worn_patch
from kit import iso, shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded
from kit.palette import ALERT, GOLD, PAPER, WATER, WOOD, Ramp
from kit.plants import tuft
from kit.svg import group

YARD = Footprint((5, 5))
CANVAS = Ramp("#fff6e4", "#e9d6b0")
TENT = Ramp("#8fd0ff", "#3f86c9")
BOARDS = Ramp("#e3b276", "#b5773d")
LANTERN = Ramp("#ffd36b", "#ff8a3d")
FLAGS = (ALERT, GOLD, TENT, Ramp("#b9f07a", "#4fa82d"))


def body():
    return iso.Block(0.6, 0.6, 3.0, 3.0, 8)


def counter(wall):
    """The counter of the lit wall, with jars of sweets and a bell on it."""
    front = inked(shapes.rect(-40, -16, 80, 16, 2), linear(BOARDS.shaded(0.15), (0, 0), (0, 1)),
                  line("M-40-8H40", BOARDS.edge, 1, 0.5), width=1.6)
    board = inked(shapes.rect(-42, -20, 84, 6, 2), linear(WOOD, (0, 0), (0, 1)), width=1.4)
    jars = [inked(shapes.rect(x - 5, -32, 10, 12, 3), rounded(ramp), width=1.2) for x, ramp in
            ((-26, ALERT), (-12, GOLD), (2, FLAGS[3]))]
    bell = inked("M18-21Q18-32 24-32Q30-32 30-21Z", rounded(GOLD), width=1.2)
    return wall.on_left(front, board, jars, bell)


def order_board(wall):
    """A board on the shaded wall with three notes pinned to it."""
    notes = [inked(shapes.rect(x, y, 10, 12, 1), PAPER, width=1) for x, y in ((-34, -40), (-21, -43), (-28, -27))]
    pins = [fill(shapes.circle(x + 5, y + 2, 1.6), ALERT.dark) for x, y in ((-34, -40), (-21, -43), (-28, -27))]
    return wall.on_right(inked(shapes.rect(-40, -48, 32, 36, 3), rounded(BOARDS), width=1.5), notes, pins)


def bunting(yard, sag=10):
    """Flags on a string from the left post to the right one, over the front."""
    a, b = yard.at(0.7, 3.7, 62), yard.at(3.7, 3.7, 62)
    left, right = yard.at(0.6, 3.6, 0), yard.at(3.6, 3.6, 0)
    mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + sag)
    string = line(shapes.curve(a, mid, b), "#6b4a2a", 1.4)
    flags = []
    for i in range(1, 7):
        t = i / 7
        x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * mid[0] + t * t * b[0]
        y = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * mid[1] + t * t * b[1]
        flags.append(inked(shapes.polygon((x - 5, y - 1), (x + 5, y - 1), (x, y + 11)), FLAGS[i % 4], width=1))
    return [string, flags]


def lanterns(yard):
    """Paper lanterns hanging under the eaves, lit."""
    hung = []
    for u, v in ((0.9, 3.9), (2.2, 3.9), (3.9, 3.0), (3.9, 1.6)):
        x, y = yard.at(u, v, 54)
        hung += [line(shapes.polyline((x, y - 10), (x, y - 4)), "#6b4a2a", 1.2),
                 glow(x, y + 4, 14, 14, LANTERN.light, 0.45),
                 inked(shapes.ellipse(x, y + 4, 7, 8), rounded(LANTERN), width=1.2),
                 line(shapes.polyline((x - 7, y + 4), (x + 7, y + 4)), LANTERN.dark, 0.8, 0.6)]
    return hung


def banner(yard):
    """A pennant on a pole over the ridge."""
    x, y = yard.at(2.1, 2.1, 104)
    return [line(shapes.polyline((x, y + 26), (x, y - 14)), WOOD.dark, 2.4),
            inked(f"M{x} {y - 14}L{x + 26} {y - 8}L{x} {y - 1}Z", rounded(ALERT), width=1.2),
            fill(shapes.circle(x + 9, y - 8, 2.4), GOLD.light)]


def booth():
    base = body()
    wall = base.above(48)
    return YARD.place(iso.box(base, BOARDS.shaded(0.2)), walls(wall, CANVAS, None, None),
                      roof_along_v(wall, 34, TENT, CANVAS), counter(wall), order_board(wall),
                      [tuft(iso.project(u, v), 10) for u, v in ((0.4, 4.6), (4.6, 4.5))])


def booth_with_flags(festive=False):
    return [booth(), bunting(YARD, 12 if festive else 9)] + ([lanterns(YARD), banner(YARD)] if festive else [])


def booth_ruins():
    """The booth left to the weather: its canvas walls stained and torn, its tent roof holed over bare poles, the
    counter bare and the order board fallen."""
    base = body()
    wall = base.above(48)
    canvas, tent = weathered(CANVAS, 0.3), weathered(TENT, 0.3)
    rips = [fill("M-30-40L-20-46L-14-30L-24-20Z", DARK.dark, 0.55), line("M-14-30L-6-24M-24-20L-28-10", "#6b4a2a", 1.2)]
    bare = inked(shapes.rect(-40, -16, 80, 16, 2), linear(weathered(BOARDS, 0.35), (0, 0), (0, 1)),
                 line("M-40-8H40M-6-16L2 0", BOARDS.edge, 1, 0.6), width=1.6)
    fallen = group(inked(shapes.rect(-16, -10, 32, 20, 3), rounded(weathered(BOARDS, 0.3)), width=1.5),
                   inked(shapes.rect(-6, -6, 10, 12, 1), PAPER.shaded(0.1), width=1),
                   at=iso.project(4.4, 1.8), scale=(1, 0.6), rotate=-20)
    return YARD.place(iso.box(base, BOARDS.shaded(0.3)), walls(wall, canvas, [rips, wear(wall.length, 48, 7)], wear(wall.depth, 48, 8)),
                      roof_along_v(wall, 34, tent, canvas), roof_hole(wall, 34, seed=7), wall.on_left(bare), fallen,
                      plank((0.8, 4.6, 2), (2.2, 4.9, 6), 4, BOARDS), rubble([(4.4, 3.4)], seed=7),
                      [tuft(iso.project(a, b), 11) for a, b in ((4.4, 1.2), (3.9, 4.6), (0.7, 4.7))])


def ground():
    return YARD.place(worn_patch(0.3, 0.3, 4.4, 4.4, seed=63, opacity=0.6), stones([(4.7, 1.2), (4.5, 4.1)], seed=9))


def shadow():
    base = body()
    return YARD.place(ground_shadow(base.u, base.v, base.length, base.depth, reach=2.0))

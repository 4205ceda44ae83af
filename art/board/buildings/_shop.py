"""The shop: a plastered market house under a red roof, with a striped awning over its counter, a sign with
a coin above the door and crates of vegetables and sacks of seed set out in front; and its ruins, the
roof holed, its door hanging, the awning torn and the crates empty.
"""

from board.buildings._workshops import door, fallen_tiles, ivy, roof_hole, wear, weathered
from board.buildings._yard import Footprint, ground_shadow, plank, roof_along_v, stones, walls, worn_patch
from kit import iso, shapes
from kit.paint import fill, highlight, inked, line, linear, rounded
from kit.palette import ALERT, BARK, CONFIRM, GOLD, PAPER, STONE, WOOD, Ramp
from kit.plants import tuft
from kit.svg import group

YARD = Footprint((5, 5))
ROOF = Ramp("#ff8a5e", "#c2402c")
PLASTER = Ramp(PAPER.light, "#e8cf9c")
CANVAS = Ramp("#fff6e4", "#e9d6b0")
SACK = Ramp("#f3e2b8", "#c9a76a")
CARROT = Ramp("#ffb648", "#ee6f1c")
CABBAGE = Ramp("#c6ef8a", "#5da83a")


def body():
    return iso.Block(0.5, 0.4, 3.0, 3.2, 12)


def awning(wall, torn=False):
    """Red and white stripes over the counter of the lit wall, which faces the front left."""
    stripes = []
    for i in range(7):
        x0 = -42 + i * 12
        ramp = ALERT if i % 2 == 0 else CANVAS
        hang = 16 if not torn else (16, 8, 20, 4, 14, 10, 6)[i]
        stripes.append(inked(f"M{x0} -48H{x0 + 12}V{-36 + hang}Q{x0 + 6} {-28 + hang} {x0} {-36 + hang}Z",
                             linear(ramp, (0, 0), (0, 1)), width=1.4))
    return wall.on_left(stripes)


def counter(wall):
    """The counter under the awning, with goods on it."""
    front = inked(shapes.rect(-38, -14, 76, 14, 2), linear(WOOD.shaded(0.2), (0, 0), (0, 1)),
                  line("M-38-7H38", WOOD.edge, 1, 0.5), width=1.6)
    board = inked(shapes.rect(-40, -18, 80, 6, 2), linear(WOOD, (0, 0), (0, 1)), width=1.4)
    goods = [inked(shapes.circle(x, -22, 5), rounded(ramp), width=1.2)
             for x, ramp in ((-28, CARROT), (-16, CABBAGE), (-4, ALERT), (10, CARROT), (24, CABBAGE))]
    return wall.on_left(front, board, goods)


def sign(wall):
    """A round board with a coin, hanging beside the door on the shaded wall."""
    coin = [inked(shapes.circle(-22, -33, 8), rounded(GOLD), line(shapes.circle(-22, -33, 5), GOLD.dark, 1.2),
                  width=1.3),
            highlight(-25, -36, 2.4, 1.2)]
    return wall.on_right(line("M-29-48V-44M-15-48V-44", BARK.dark, 1.6),
                         inked(shapes.rect(-33, -45, 22, 24, 5), rounded(WOOD), width=1.5), coin)


def crate(at, ramp, empty=False):
    x, y = iso.project(*at)
    box = [inked(f"M{x - 12} {y - 6}L{x} {y}L{x + 12} {y - 6}V{y - 16}L{x} {y - 22}L{x - 12} {y - 16}Z",
                 linear(WOOD, (0, 0), (1, 1)), line(f"M{x - 12} {y - 11}L{x} {y - 5}L{x + 12} {y - 11}", WOOD.edge,
                                                     1, 0.6), width=1.5)]
    if not empty:
        box += [inked(shapes.circle(x + dx, y - 19 + dy, 4.5), rounded(ramp), width=1.1)
                for dx, dy in ((-5, 0), (4, -1), (0, -5))]
    return box


def sack(at):
    x, y = iso.project(*at)
    return group(inked("M-10 0Q-14-11-7-17Q-9-22-4-24Q0-20 4-24Q9-22 7-17Q14-11 10 0Q0 4-10 0Z", rounded(SACK),
                       line("M-5-17Q0-14 5-17", SACK.edge, 1.4), fill(shapes.circle(0, -8, 3), CONFIRM.dark)),
                 at=(x, y))


def shop(ruined=False):
    base = body()
    wall = base.above(50)
    if ruined:
        plaster, roof = weathered(PLASTER), weathered(ROOF, 0.22)
        return YARD.place(iso.box(base, STONE.shaded(0.1)),
                          walls(wall, plaster, wear(wall.length, 50, 22), [door(10, 22, 34, WOOD, True)] + wear(wall.depth, 50, 23)),
                          roof_along_v(wall, 30, roof, plaster), roof_hole(wall, 30, seed=21), awning(wall, torn=True),
                          wall.on_left(inked(shapes.rect(-38, -14, 76, 14, 2), linear(WOOD.shaded(0.35), (0, 0), (0, 1)),
                                             line("M-38-7H38M-10-14L-4 0", WOOD.edge, 1, 0.6), width=1.6)),
                          ivy(wall, 50, 21), crate((2.1, 4.5), CARROT, empty=True),
                          group(crate((0, 0), CABBAGE, empty=True), at=iso.project(3.4, 4.4), rotate=24),
                          plank((0.8, 4.6, 2), (2.0, 4.9, 8), 4), fallen_tiles([(4.2, 1.0), (1.2, 4.4)], ROOF),
                          [tuft(iso.project(a, b), 11) for a, b in ((4.4, 1.2), (3.9, 4.6), (0.7, 4.7))])
    return YARD.place(iso.box(base, STONE), walls(wall, PLASTER, None, [iso.door(10, 22, 34)]),
                      roof_along_v(wall, 30, ROOF, PLASTER), counter(wall), awning(wall), sign(wall),
                      crate((2.0, 4.4), CARROT), crate((2.9, 4.5), CABBAGE), sack((4.4, 2.6)), sack((4.5, 1.6)),
                      [tuft(iso.project(u, v), 10) for u, v in ((0.4, 4.6), (4.6, 4.6))])


def shop_ruins():
    return shop(ruined=True)


def ground():
    return YARD.place(worn_patch(0.3, 0.3, 4.4, 4.4, seed=41, opacity=0.6), stones([(4.7, 1.0), (4.6, 3.9)], seed=5))


def shadow():
    base = body()
    return YARD.place(ground_shadow(base.u, base.v, base.length, base.depth, reach=2.2))

"""The grounds of the two festivals: a striped marquee at the back, a notice board for the orders at the left
corner, a market stall and a long table at the right, and before them a trodden square where the guests dance.
The cooking festival's marquee is red with a steaming pot on its sign, its table laid with pies and its round
table with a cloth; the crafting festival's is green with a spool, its table strewn with work and a workbench
in front. Their ruins are the marquee's torn canvas over its frame, and broken boards in the grass.

Every part is drawn from the grounds' front corner, on its own rectangle of the parts table.
"""

from board.buildings._yard import Footprint, ground_shadow, plank, roof_along_v, rubble, stones, walls, worn_patch
from kit import iso, shapes
from kit.paint import fill, highlight, inked, line, linear, rounded
from kit.palette import ALERT, GOLD, PAPER, WOOD, Ramp
from kit.plants import tuft
from kit.svg import group

YARD = Footprint((16, 16))
#: The parts' (offset, size) as the parts table has them.
BODY = ((8, 7), (8, 9))
BOARD = ((14, 0), (2, 6))
STALL = ((0, 13), (7, 3))
TABLE2 = ((0, 10), (7, 2))
COOKING_TABLE = ((7, 0), (6, 5))
CRAFTING_TABLE = ((8, 1), (5, 6))

CANVAS = Ramp("#fff6e4", "#e9d6b0")
BOARDS = Ramp("#e3b276", "#b5773d")
CLOTH = Ramp("#fffaf0", "#efd9b6")
STYLES = {
    "cooking": {"tent": Ramp("#ff9a7a", "#d8483a"), "trim": GOLD},
    "crafting": {"tent": Ramp("#a8e07a", "#4f9a3a"), "trim": Ramp("#8fd0ff", "#3f86c9")},
}
BALLOONS = (ALERT, GOLD, Ramp("#8fd0ff", "#3f86c9"), Ramp("#d2adff", "#8451d0"), Ramp("#b9f07a", "#4fa82d"))


def rect_of(part):
    """(u, v, length, depth) of a part's rectangle, from the hindmost corner of the grounds."""
    (offset, size) = part
    u, v = YARD.rect(offset, size)
    return u, v, size[0], size[1]


def marquee_block():
    u, v, length, depth = rect_of(BODY)
    return iso.Block(u + 0.8, v + 0.8, length - 1.6, depth - 1.6, 60)


def sign(style):
    """The sign over the marquee's door: a steaming pot, or a spool of thread."""
    trim = STYLES[style]["trim"]
    board = inked(shapes.rect(-34, -96, 68, 30, 6), rounded(BOARDS), width=1.6)
    if style == "cooking":
        emblem = [inked("M-14-86H14L10-72H-10Z", rounded(Ramp("#8a8f99", "#4d525c")), width=1.2),
                  line("M-6-90q-3-6 0-10M4-90q-3-6 0-10", "#ffffff", 2, 0.8)]
    else:
        emblem = [inked(shapes.rect(-12, -88, 24, 14, 3), rounded(trim), width=1.2),
                  inked(shapes.rect(-15, -90, 30, 4, 1), rounded(BOARDS.shaded(0.2)), width=1),
                  inked(shapes.rect(-15, -76, 30, 4, 1), rounded(BOARDS.shaded(0.2)), width=1)]
    return [board, emblem]


def marquee(style):
    tent = STYLES[style]["tent"]
    base = marquee_block()
    wall = base._replace(height=46)
    stripes = line("".join(shapes.polyline((x, 0), (x, -46)) for x in range(-60, 64, 16)), tent.dark, 5, 0.5)
    door = inked("M-14 0V-30Q0-42 14-30V0Z", linear(tent.shaded(0.3), (0, 0), (0, 1)), width=1.4)
    return [walls(wall, CANVAS, [stripes, door, group(sign(style), at=(0, 30))], stripes),
            roof_along_v(wall, 44, tent, CANVAS),
            pennants(base, tent)]


def pennants(base, tent):
    """Small flags on the ridge's ends."""
    drawn = []
    for along in (0.0, 1.0):
        x, y = iso.project(base.u + base.length * 0.5, base.v + base.depth * along, base.height + 40)
        drawn += [line(shapes.polyline((x, y), (x, y - 26)), WOOD.dark, 2.4),
                  inked(f"M{x} {y - 26}L{x + 20} {y - 20}L{x} {y - 14}Z", rounded(tent), width=1.1)]
    return drawn


def marquee_ruins(style):
    tent = STYLES[style]["tent"]
    base = marquee_block()
    u, v, length, depth = base.u, base.v, base.length, base.depth
    poles = [plank((u + a, v + b, 0), (u + a + 0.1, v + b, h), 5, BOARDS)
             for a, b, h in ((0, depth, 44), (length, depth, 24), (length, 0, 36), (0, 0, 20))]
    torn = inked("M-60-6Q-10 16 50-4L64 18Q4 34-70 14Z", linear(tent, (0, 0), (1, 1)),
                 line("M-48 2Q-4 18 44 4", tent.light, 3), width=1.6)
    return [poles, group(torn, at=iso.project(u + length * 0.5, v + depth * 0.7, 8)),
            rubble([(u + length * 0.3, v + depth * 0.4), (u + length * 0.7, v + depth * 0.6)], seed=21)]


def notice_board(ruined=False):
    u, v, length, depth = rect_of(BOARD)
    posts = [plank((u + 0.8, v + y, 0), (u + 0.9, v + y, 0 if ruined else 46), 5, BOARDS) for y in (0.6, depth - 0.6)]
    if ruined:
        return [posts, plank((u + 0.4, v + 1.0, 2), (u + 1.4, v + 4.5, 6), 6, BOARDS)]
    board = iso.Block(u + 0.7, v + 0.4, 0.3, depth - 0.8, 30, 16)
    notes = [inked(shapes.rect(x, y, 12, 14, 1), PAPER, width=1) for x, y in ((-40, -28), (-22, -26), (-4, -30),
                                                                            (-30, -12), (-12, -10))]
    return [posts, iso.box(board, BOARDS, None, notes)]


def stall(style, ruined=False):
    u, v, length, depth = rect_of(STALL)
    counter = iso.Block(u + 0.4, v + 0.4, length - 0.8, depth - 0.8, 26)
    if ruined:
        return [iso.box(counter._replace(height=14), BOARDS.shaded(0.3)),
                plank((u + 1, v + 2.8, 2), (u + 4, v + 3.2, 6), 5, BOARDS)]
    tent = STYLES[style]["tent"]
    goods = [inked(shapes.circle(x, -6, 6), rounded(ramp), width=1) for x, ramp in
             ((-40, ALERT), (-24, GOLD), (-8, STYLES[style]["trim"]), (8, ALERT), (24, GOLD))]
    roof = counter.above(34)
    posts = [plank((counter.u + a, counter.v + b, 26), (counter.u + a, counter.v + b, 60), 4, BOARDS)
             for a, b in ((0, counter.depth), (counter.length, counter.depth))]
    return [iso.box(counter, BOARDS, goods), posts, roof_along_v(roof.above(0), 16, tent, CANVAS)]


def long_table(style, ruined=False):
    u, v, length, depth = rect_of(TABLE2)
    top = iso.Block(u + 0.3, v + 0.3, length - 0.6, depth - 0.6, 4, 20)
    legs = [plank((top.u + a, top.v + b, 0), (top.u + a, top.v + b, 20), 3, BOARDS)
            for a in (0.3, top.length - 0.3) for b in (0.3, top.depth - 0.3)]
    if ruined:
        return [legs[:2], plank((u + 0.5, v + 0.5, 2), (u + length - 1, v + 1.6, 4), 6, BOARDS)]
    dishes = []
    for i in range(5):
        x, y = iso.project(top.u + 0.8 + i * (top.length - 1.6) / 4, top.v + top.depth / 2, 24)
        if style == "cooking":
            dishes.append(inked(shapes.ellipse(x, y - 3, 9, 5), rounded(GOLD.toward("#c9772f", 0.3)), width=1))
        else:
            dishes.append(inked(shapes.rect(x - 7, y - 10, 14, 10, 2), rounded(STYLES[style]["trim"]), width=1))
    return [legs, iso.box(top, CLOTH if style == "cooking" else BOARDS), dishes]


def front_table(style, ruined=False):
    u, v, length, depth = rect_of(COOKING_TABLE if style == "cooking" else CRAFTING_TABLE)
    top = iso.Block(u + 0.6, v + 0.6, length - 1.2, depth - 1.2, 5, 22)
    legs = [plank((top.u + a, top.v + b, 0), (top.u + a, top.v + b, 22), 4, BOARDS)
            for a in (0.4, top.length - 0.4) for b in (0.4, top.depth - 0.4)]
    if ruined:
        return [legs[1:3], plank((u + 1, v + 1, 2), (u + length - 1, v + depth - 1.5, 5), 7, BOARDS)]
    x, y = iso.project(top.u + top.length / 2, top.v + top.depth / 2, 27)
    if style == "cooking":
        things = [inked(shapes.ellipse(x, y - 8, 22, 12), rounded(GOLD.toward("#c9772f", 0.25)), width=1.4),
                  fill(shapes.ellipse(x, y - 12, 14, 6), "#fff1c8", 0.8),
                  inked(shapes.ellipse(x - 40, y + 6, 10, 6), rounded(ALERT), width=1),
                  inked(shapes.ellipse(x + 38, y - 14, 10, 6), rounded(Ramp("#b9f07a", "#4fa82d")), width=1)]
        return [legs, iso.box(top, CLOTH), things]
    things = [inked(shapes.rect(x - 28, y - 14, 20, 10, 2), rounded(BOARDS.shaded(0.1)), width=1.1),
              line(shapes.polyline((x + 6, y - 18), (x + 30, y - 6)), "#8a8f99", 4),
              inked(shapes.circle(x + 6, y - 18, 4), rounded(WOOD), width=1),
              inked(shapes.rect(x - 4, y + 2, 16, 8, 2), rounded(STYLES[style]["trim"]), width=1)]
    return [legs, iso.box(top, BOARDS), things]


def body(style):
    return YARD.place(marquee(style), [tuft(iso.project(u, v), 10) for u, v in ((0.4, 8.6), (7.6, 0.4))])


def ruins(style):
    return YARD.place(marquee_ruins(style), [tuft(iso.project(u, v), 11) for u, v in ((1.2, 7.9), (6.8, 0.9))])


def ground():
    return YARD.place(worn_patch(0.5, 0.5, 15, 15, seed=81, opacity=0.7),
                      stones([(15.2, 3.0), (3.5, 15.3), (12.8, 15.2)], seed=13))


def shadow():
    base = marquee_block()
    return YARD.place(ground_shadow(base.u, base.v, base.length, base.depth, reach=2.4))


def part(drawing_in_yard, rectangle):
    """A part's drawing, from the grounds' hindmost corner, stood on its own rectangle's front corner."""
    return Footprint.on_own_corner(rectangle, YARD.place(drawing_in_yard))


def balloons(x, y, seed=0):
    """A bunch of three balloons on strings, tied at (x, y)."""
    drawn = []
    for i, (dx, dy) in enumerate(((-12, -58), (10, -66), (0, -48))):
        ramp = BALLOONS[(seed + i) % len(BALLOONS)]
        bx, by = x + dx, y + dy
        drawn += [line(shapes.curve((x, y), (bx - 4, (y + by) / 2), (bx, by + 14)), "#6b4a2a", 1.2),
                  inked(shapes.ellipse(bx, by, 11, 14), rounded(ramp), width=1.4),
                  highlight(bx - 4, by - 5, 3.5, 2)]
    return drawn

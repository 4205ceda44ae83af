"""The tiger's two buildings in the home meadow.

His house is a snug log house whose boards are painted amber with dark stripes, under a deep red roof, with a
round window, a paw on the sign by the door and a pumpkin and a basket of carrots waiting by the step. His
pavilion is an open market stall under a striped amber awning, with shelves of jars and crates behind its
counter and a big paw coin hanging on a post. Their ruins are the same left to the
weather: the house faded with its roof holed, the stall with half its roof fallen and its counter down.
"""

from board.buildings._workshops import (DARK, door, fallen_tiles, ivy, roof_hole, wear, weathered,
                                        window)
from board.buildings._yard import Footprint, ground_shadow, plank, roof_along_v, rubble, stones, walls, worn_patch
from kit import iso, shapes
from kit.paint import fill, highlight, inked, line, linear, rounded
from kit.palette import ALERT, BARK, CONFIRM, GOLD, INK, PAPER, WATER, WOOD, Ramp
from kit.plants import tuft
from kit.svg import group

HOUSE_YARD = Footprint((4, 4))
PAVILION_YARD = Footprint((4, 4))
AMBER = Ramp("#ffb648", "#ee6f1c")
STRIPE = "#5a3418"
ROOF = Ramp("#e8674a", "#9c2f22")
CANVAS = Ramp("#fff6e4", "#e9d6b0")
BOARDS = Ramp("#e3b276", "#b5773d")
PUMPKIN = Ramp("#ffb04a", "#e0631c")
JAR = Ramp("#bfe8ff", "#5fa9d8")


def stripes(width, height, count, seed=0):
    """Tiger stripes painted across a wall of that width, from its foot up to `height`."""
    marks = []
    for i in range(count):
        x = -width / 2 + (i + 0.5) * width / count
        lean = 5 if (i + seed) % 2 else -5
        top, low = -height + 6, -10
        marks.append(fill(f"M{x - 4} {top}Q{x + lean} {(top + low) / 2} {x - 3} {low}L{x + 3} {low}"
                          f"Q{x + lean + 5} {(top + low) / 2} {x + 4} {top}Z", STRIPE, opacity=0.75))
    return marks


def paw(x, y, size, color=STRIPE):
    toes = "".join(shapes.ellipse(x + dx * size, y + dy * size, 0.16 * size, 0.2 * size)
                   for dx, dy in ((-0.38, -0.1), (-0.14, -0.38), (0.14, -0.38), (0.38, -0.1)))
    pad = shapes.ellipse(x, y + 0.22 * size, 0.3 * size, 0.24 * size)
    return fill(toes + pad, color)


# ---- The house

def house_body():
    return iso.Block(0.5, 0.5, 2.8, 2.6, 46)


def house(ruined=False):
    base = house_body()
    amber, roof = (weathered(AMBER, 0.25), weathered(ROOF, 0.22)) if ruined else (AMBER, ROOF)
    left = [stripes(86, 46, 6), door(20, 22, 36, WOOD, ruined), window(-18, -26, 18, 16, ruined),
            inked(shapes.rect(-44, -2, 88, 4, 1), BARK, width=1)]
    porthole = (inked(shapes.circle(-6, -30, 9), DARK.dark, fill("M-12-32L-6-38L-9-28Z", WATER.light, 0.7), width=1.4) if ruined else
                inked(shapes.circle(-6, -30, 9), linear(WATER, end=(1, 1)), line(shapes.circle(-6, -30, 9), PAPER.light, 2),
                      width=1.4))
    sign = [inked(shapes.circle(0, -28, 11), rounded(PAPER), width=1.4), paw(0, -29, 16)]
    right = [stripes(78, 46, 5, seed=1), porthole, [] if ruined else group(sign, at=(22, 4))]
    if ruined:
        # The paint has faded, the roof is holed, the chimney has lost its top and the pumpkin has rotted.
        px, py = iso.project(3.7, 3.0)
        x, y = iso.project(*base.point(0.5, 0.3, 1))
        stump = inked(shapes.rect(x - 6, y - 40, 12, 12, 2), linear(BOARDS.shaded(0.2), (0, 0), (1, 0)), width=1.4)
        sign_down = group(inked(shapes.circle(0, 0, 11), rounded(weathered(PAPER, 0.3)), width=1.4), paw(0, -1, 16),
                          at=iso.project(3.9, 2.0), scale=(1, 0.6), rotate=-14)
        return HOUSE_YARD.place(walls(base, amber, left + wear(base.length, 46, 91), right + wear(base.depth, 46, 92)),
                                roof_along_v(base, 40, roof, amber), roof_hole(base, 40, seed=91), stump, ivy(base, 46, 91),
                                inked(shapes.ellipse(px, py + 2, 9, 5), rounded(weathered(PUMPKIN, 0.5)), width=1.3), sign_down,
                                fallen_tiles([(3.8, 0.8), (1.0, 3.8)], ROOF),
                                [tuft(iso.project(u, v), 11) for u, v in ((0.3, 3.7), (3.8, 0.4), (3.4, 3.6))])
    px, py = iso.project(3.7, 3.0)
    porch = [inked(shapes.ellipse(px, py, 9, 7), rounded(PUMPKIN), line(f"M{px} {py - 7}V{py + 6}", PUMPKIN.dark, 1, 0.6),
                   width=1.3),
             fill(shapes.rect(px - 1.5, py - 11, 3, 5, 1), CONFIRM.dark), basket(*iso.project(3.6, 1.4))]
    return HOUSE_YARD.place(walls(base, AMBER, left, right), roof_along_v(base, 40, ROOF, AMBER), porch,
                            chimney(base), [tuft(iso.project(u, v), 11) for u, v in ((0.3, 3.7), (3.8, 0.4))])


def chimney(base):
    x, y = iso.project(*base.point(0.5, 0.3, 1))
    return [inked(shapes.rect(x - 6, y - 58, 12, 30, 2), linear(BOARDS, (0, 0), (1, 0)), width=1.4),
            inked(shapes.rect(x - 8, y - 62, 16, 6, 2), BARK, width=1.2)]


def basket(x, y):
    """A little basket of carrots."""
    tops = [inked(f"M{x + dx} {y - 10}l-3 -8l3 3l3 -3Z", CONFIRM, width=0.8) for dx in (-5, 0, 5)]
    carrots = [inked(shapes.ellipse(x + dx, y - 9, 3, 4), rounded(PUMPKIN), width=0.8) for dx in (-5, 0, 5)]
    return [tops, carrots, inked(f"M{x - 11} {y - 8}H{x + 11}L{x + 8} {y + 2}H{x - 8}Z", linear(WOOD), width=1.2),
            line(f"M{x - 9} {y - 3}H{x + 9}", WOOD.dark, 1, 0.6)]


def house_ruins():
    return house(ruined=True)


def house_ground():
    return HOUSE_YARD.place(worn_patch(0.2, 0.2, 3.6, 3.6, seed=41, opacity=0.6),
                            stones([(3.8, 2.2), (2.4, 3.8), (3.7, 3.7)], seed=5))


def house_shadow():
    base = house_body()
    return HOUSE_YARD.place(ground_shadow(base.u, base.v, base.length, base.depth, reach=1.6))


# ---- The pavilion

def pavilion_floor():
    return iso.Block(0.4, 0.4, 3.2, 3.2, 7)


def awning(block, torn=False):
    """Amber and cream stripes hanging from the front edges of the roof."""
    flaps = []
    for side, edge in (("left", block.on_left), ("right", block.on_right)):
        pieces = []
        for i in range(8):
            x0 = -48 + i * 12
            ramp = AMBER if i % 2 == 0 else CANVAS
            hang = 14 if not torn else (14, 6, 18, 2, 12, 8, 4, 16)[i]
            pieces.append(inked(f"M{x0} 0H{x0 + 12}V{hang}Q{x0 + 6} {hang + 8} {x0} {hang}Z",
                                linear(ramp, (0, 0), (0, 1)), width=1.3))
        flaps.append(edge(pieces))
    return flaps


def shelves(block):
    """The back shelves, seen through the open front: jars, a crate of goods and a lantern."""
    x, y = iso.project(*block.point(0.15, 0.15, 0))
    boards = [inked(shapes.rect(x - 38, y - 58 + row * 22, 76, 5, 1), linear(BOARDS), width=1.2) for row in range(3)]
    jars = [inked(shapes.rect(x + dx - 5, y - 70 + row * 22, 10, 12, 3), rounded(ramp), width=1.1)
            for row, (dx, ramp) in enumerate(((-22, JAR), (6, GOLD), (-8, ALERT)))]
    crates = [inked(shapes.rect(x + dx, y - 24, 16, 14, 2), linear(WOOD), line(f"M{x + dx} {y - 17}h16", WOOD.dark, 1),
                    width=1.2) for dx in (-30, 12)]
    return [boards, jars, crates]


def counter(block):
    front = [inked(shapes.rect(-44, -22, 88, 22, 3), linear(BOARDS.shaded(0.1), (0, 0), (0, 1)),
                   stripes(88, 22, 6), width=1.6),
             inked(shapes.rect(-47, -26, 94, 6, 2), linear(WOOD), width=1.4)]
    goods = [inked(shapes.ellipse(-24, -32, 8, 6), rounded(PUMPKIN), width=1.2),
             inked(shapes.rect(-6, -38, 12, 12, 3), rounded(JAR), width=1.1),
             inked(shapes.ellipse(20, -31, 9, 5), rounded(GOLD), highlight(17, -33, 3, 1.5), width=1.2)]
    return block.on_left(front, goods)


def coin_post(yard):
    x, y = yard.at(3.9, 3.9, 0)
    return [plank((3.9, 3.9, 0), (3.9, 3.9, 78), 6, WOOD),
            line(f"M{x + 2} {y - 76}L{x + 14} {y - 66}", INK, 1.4),
            inked(shapes.circle(x + 16, y - 54, 13), rounded(AMBER), line(shapes.circle(x + 16, y - 54, 9), AMBER.dark, 1.2),
                  width=1.6),
            paw(x + 16, y - 55, 14, PAPER.light)]


def pavilion():
    floor = pavilion_floor()
    space = floor.above(52)
    posts = [plank(space.point(a, b, 0), space.point(a, b, 1), 7, WOOD) for a, b in ((0, 1), (1, 1), (1, 0))]
    roof_base = space.above(1)
    return PAVILION_YARD.place(iso.box(floor, BOARDS.shaded(0.2)), shelves(space),
                               counter(space), posts, roof_along_v(roof_base, 36, AMBER, CANVAS, eaves=0.3),
                               awning(roof_base), coin_post(PAVILION_YARD),
                               [tuft(iso.project(u, v), 10) for u, v in ((0.3, 3.8), (3.8, 0.3))])


def pavilion_ruins():
    """Its posts have snapped and its roof has come down whole onto the floor, holed, with the awning in
    tatters; its counter has fallen and the coin post leans."""
    floor = pavilion_floor()
    space = floor.above(52)
    posts = [plank(space.point(a, b, 0), space.point(a, b, h), 7, weathered(WOOD, 0.3)) for a, b, h in ((0, 1, 0.3), (1, 1, 0.2), (1, 0, 0.45))]
    down = space._replace(z=space.z + 8, height=1)
    u, v, length, depth = floor.u, floor.v, floor.length, floor.depth
    fallen_counter = inked(shapes.polygon(*(iso.project(*point) for point in
                                            ((u + 0.4, v + depth + 0.2, 0), (u + length, v + depth + 0.5, 0),
                                             (u + length, v + depth + 0.5, 10), (u + 0.4, v + depth + 0.2, 18)))),
                           linear(weathered(BOARDS, 0.3), (0, 0), (0, 1)), width=1.4)
    cx, cy = iso.project(4.3, 3.4)
    post = plank((3.9, 3.9, 0), (3.6, 4.2, 58), 6, WOOD)
    coin = [inked(shapes.ellipse(cx, cy, 12, 7), rounded(weathered(AMBER, 0.3)), width=1.4), paw(cx, cy - 2, 10, PAPER.light)]
    return PAVILION_YARD.place(iso.box(floor, BOARDS.shaded(0.3)), posts,
                               roof_along_v(down, 30, weathered(AMBER, 0.25), weathered(CANVAS), eaves=0.3),
                               roof_hole(down, 30, eaves=0.3, seed=17), awning(down.above(1), torn=True),
                               fallen_counter, rubble([(u + length * 0.35, v + depth * 0.4)], seed=17), post, coin,
                               [tuft(iso.project(a, b), 11) for a, b in ((3.8, 1.0), (3.3, 3.8), (0.5, 3.9))])


def pavilion_ground():
    return PAVILION_YARD.place(worn_patch(0.2, 0.2, 3.6, 3.6, seed=29, opacity=0.6),
                               stones([(3.8, 1.4), (1.2, 3.8)], seed=13))


def pavilion_shadow():
    floor = pavilion_floor()
    return PAVILION_YARD.place(ground_shadow(floor.u, floor.v, floor.length, floor.depth, reach=1.8))

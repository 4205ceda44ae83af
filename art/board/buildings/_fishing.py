"""The fishing buildings: the tackle, a boathouse of boards with a rack of rods and a bench on a plank deck
before it; the farthest cordon, a lookout on stilts with a ladder and a flag; the crab traps, a low shed with
wicker traps stacked by it and a net hung to dry. Their ruins are the same
huts left to the weather: roofs holed, doors gone, a stilt given way and the net torn.
"""

from board.buildings._workshops import DARK, ivy, roof_hole, wear, weathered
from board.buildings._yard import Footprint, ground_shadow, plank, roof_along_v, rubble, stones, walls, worn_patch
from kit import iso, shapes
from kit.paint import fill, highlight, inked, line, linear, rounded
from kit.palette import ALERT, GOLD, PAPER, STONE, WATER, WOOD, Ramp
from kit.plants import tuft
from kit.svg import group

BOARDS = Ramp("#e3b276", "#b5773d")
WEATHERED = Ramp("#c9b08a", "#8f7352")
ROOF = Ramp("#7fb6c9", "#3f7f9c")
NET = "#6b4a2a"
WICKER = Ramp("#e8c77a", "#b08436")

TACKLE = Footprint((7, 6))
#: The tackle's parts: its boathouse at the back, and the bench on its deck, as (offset, size).
TACKLE_HOUSE = ((4, 0), (3, 6))
TACKLE_CHAIR = ((0, 0), (2, 5))
CORDON = Footprint((6, 6))
CRABS = Footprint((6, 5))


def rod(start, end, ramp=WOOD):
    """A rod leaning, with its line hanging from the tip."""
    a, b = iso.project(*start), iso.project(*end)
    return [line(shapes.polyline(a, b), "#4a2f1b", 4.2), line(shapes.polyline(a, b), ramp.light, 2.2),
            line(shapes.curve(b, (b[0] + 6, b[1] + 10), (b[0] + 4, b[1] + 22)), "#4a2f1b", 0.9, 0.7)]


# ---- The tackle

def boathouse(ruined=False):
    base = iso.Block(0.4, 0.6, 2.4, 4.8, 6)
    wall = base.above(44)
    boards, roof = (weathered(BOARDS, 0.3), weathered(ROOF, 0.3)) if ruined else (BOARDS, ROOF)
    if ruined:
        # Its door has come off, its porthole is broken, its rods lie in the grass and its roof is holed.
        door = wall.on_left(inked(shapes.rect(-14, -36, 28, 36, 4), linear(DARK, (0, 0), (0, 1)), width=1.4),
                            group(inked(shapes.rect(-12, -32, 24, 32, 3), linear(WEATHERED, (0, 0), (0, 1)), width=1.3),
                                  at=(-8, 2), rotate=-14))
        porthole = wall.on_right(inked(shapes.circle(0, -26, 7), DARK.dark, width=1.6),
                                 fill("M-6-28L-1-32L-4-24Z", WATER.light, 0.7))
        x, y = iso.project(3.6, 3.6)
        ring = inked(shapes.ellipse(x, y, 10, 5), ALERT.shaded(0.2), fill(shapes.ellipse(x, y, 5, 2.4), WEATHERED.light), width=1.4)
        rods = [rod((3.2, 4.6 + 0.4 * i, 1), (0.6, 6.0 + 0.3 * i, 3), WOOD) for i in range(2)]
        return [iso.box(base, BOARDS.shaded(0.35)), walls(wall, boards, wear(wall.length, 44, 61), wear(wall.depth, 44, 62)),
                door, porthole, roof_along_v(wall, 30, roof, boards), roof_hole(wall, 30, seed=61), ivy(wall, 44, 61), rods, ring]
    rack = [rod((0.5 + 0.45 * i, 5.7, 6), (0.2 + 0.45 * i, 5.5, 92), WOOD) for i in range(4)]
    door = wall.on_left(inked(shapes.rect(-14, -36, 28, 36, 4), linear(WEATHERED, (0, 0), (0, 1)),
                              line("M-5-36V0M5-36V0", WEATHERED.edge, 1, 0.5), width=1.4))
    porthole = wall.on_right(inked(shapes.circle(0, -26, 7), linear(WATER, (0, 0), (1, 1)),
                                   line(shapes.circle(0, -26, 7), PAPER.light, 1.6, 0.7), width=1.6))
    life_ring = wall.on_right(inked(shapes.circle(-30, -22, 8), ALERT, fill(shapes.circle(-30, -22, 4), WEATHERED.light),
                                    width=1.4))
    return [iso.box(base, BOARDS.shaded(0.25)), walls(wall, BOARDS, None, None), door, porthole, life_ring,
            roof_along_v(wall, 30, ROOF, BOARDS), rack]


def deck(u, v, length, depth):
    slab = iso.Block(u, v, length, depth, 5)
    seams = [line(shapes.polyline(iso.project(u + s, v, 5), iso.project(u + s, v + depth, 5)), BOARDS.edge, 1, 0.5)
             for s in (0.5, 1.0, 1.5) if s < length]
    return [iso.box(slab, BOARDS.shaded(0.1)), seams]


def bench():
    """A striped deckchair with a tackle box and a bucket of the day's catch, and a rod on its forked stand, on
    its own deck: the part the player taps."""
    near, far = 3.5, 2.7
    frames = []
    for b in (far, near):
        frames.append([plank((5.5, b, 5), (5.8, b, 42), 3.2, BOARDS), plank((6.6, b, 5), (6.1, b, 22), 3.2, BOARDS),
                       plank((5.9, b, 20), (6.5, b, 18), 3, BOARDS)])
    corners = [iso.project(5.75, far, 40), iso.project(5.75, near, 40), iso.project(6.45, near, 17), iso.project(6.45, far, 17)]
    sag = ((corners[1][0] + corners[2][0]) / 2 + 2, (corners[1][1] + corners[2][1]) / 2 + 5)
    canvas_outline = (f"M{corners[0][0]} {corners[0][1]}L{corners[1][0]} {corners[1][1]}"
                      f"Q{sag[0]} {sag[1]} {corners[2][0]} {corners[2][1]}L{corners[3][0]} {corners[3][1]}"
                      f"Q{sag[0] - 14} {sag[1] - 6} {corners[0][0]} {corners[0][1]}Z")
    stripes = "".join(shapes.polyline(iso.project(5.75, far + (near - far) * t, 40), iso.project(6.45, far + (near - far) * t, 17))
                      for t in (0.25, 0.5, 0.75))
    canvas = inked(canvas_outline, linear(Ramp("#fffaf0", "#e9dcc4")), line(stripes, ALERT.light, 5, 0.9), width=1.4)
    x, y = iso.project(6.4, 4.6, 5)
    bucket = [inked(f"M{x - 8} {y - 14}L{x + 8} {y - 14}L{x + 6} {y}L{x - 6} {y}Z", linear(STONE, (0, 0), (1, 0)),
                    line(f"M{x - 7} {y - 8}H{x + 7}", STONE.edge, 1, 0.6), width=1.3),
              fill(shapes.ellipse(x, y - 14, 8, 3), WATER.dark),
              inked(f"M{x + 1} {y - 15}l6-9l-2 6l5 1Z", linear(Ramp("#bfe3f0", "#5f9fb8")), width=1),
              line(f"M{x - 8} {y - 14}Q{x} {y - 28} {x + 8} {y - 14}", "#4a2f1b", 1.2)]
    box = iso.Block(5.3, 4.3, 0.7, 0.9, 10, 5)
    latch = box.on_left(fill(shapes.rect(-3, -7, 6, 4, 1), GOLD.dark))
    handle = line(shapes.polyline(iso.project(5.65, 4.45, 15), iso.project(5.65, 4.45, 19), iso.project(5.65, 5.05, 19),
                                  iso.project(5.65, 5.05, 15)), "#4a2f1b", 2)
    fork = [plank((6.8, 1.7, 5), (6.8, 1.7, 24), 3, BOARDS), plank((6.8, 1.7, 24), (6.9, 1.5, 30), 2.4, BOARDS),
            plank((6.8, 1.7, 24), (6.7, 1.9, 30), 2.4, BOARDS)]
    return [deck(5.1, 1.2, 1.8, 4.6), frames[0], canvas, frames[1], iso.box(box, Ramp("#8fd07a", "#3f8a4a")), latch, handle,
            bucket, fork, rod((6.9, 2.1, 5), (5.2, 0.2, 70))]


def tackle():
    return TACKLE.place(boathouse(), [tuft(iso.project(u, v), 10) for u, v in ((3.4, 5.8), (0.2, 5.9))])


def tackle_chair():
    return TACKLE.place(bench())


def tackle_ruins():
    return TACKLE.place(boathouse(ruined=True), plank((4.4, 1.4, 2), (6.6, 2.0, 5), 4, WEATHERED),
                        plank((5.0, 4.4, 2), (6.4, 5.2, 4), 4, WEATHERED), rubble([(5.6, 3.2)], seed=21),
                        [tuft(iso.project(u, v), 11) for u, v in ((3.8, 5.6), (6.6, 1.2), (0.3, 5.8))])


def tackle_ground():
    return TACKLE.place(worn_patch(0.2, 0.4, 6.6, 5.4, seed=41, opacity=0.6), stones([(6.7, 0.6), (3.6, 5.7)], seed=5))


def tackle_shadow():
    return TACKLE.place(ground_shadow(0.4, 0.6, 2.4, 4.8, reach=1.8))


# ---- The farthest cordon

def stilts(block, ramp):
    legs = [plank((block.u + a, block.v + b, 0), (block.u + a, block.v + b, block.z), 5, ramp)
            for a, b in ((0, block.depth), (block.length, block.depth), (block.length, 0))]
    brace = plank((block.u, block.v + block.depth, 8), (block.u + block.length, block.v + block.depth, block.z - 6), 3, ramp)
    return [legs, brace]


def lookout(ruined=False):
    floor = iso.Block(1.2, 1.2, 3.2, 3.2, 6, 46)
    cabin = floor.above(34)
    x, y = iso.project(*cabin.point(0.5, 0.5, 1))
    if ruined:
        # A stilt has given way, so the lookout leans; its flag is gone, its ladder has lost its rungs.
        wall, roof = weathered(WEATHERED, 0.3), weathered(ROOF.shaded(0.1), 0.3)
        window = cabin.on_left(inked(shapes.rect(-16, -26, 32, 16, 3), linear(DARK, (0, 0), (1, 1)), width=1.4),
                               line("M-18-14L18-22", WEATHERED.dark, 4))
        legs = [plank((floor.u, floor.v + floor.depth, 0), (floor.u, floor.v + floor.depth, floor.z), 5, WEATHERED),
                plank((floor.u + floor.length, floor.v, 0), (floor.u + floor.length, floor.v, floor.z), 5, WEATHERED),
                plank((floor.u + floor.length + 0.8, floor.v + floor.depth + 0.6, 0),
                      (floor.u + floor.length, floor.v + floor.depth, floor.z - 10), 5, WEATHERED)]
        ladder = [plank((4.6, 3.4, 0), (5.6, 3.0, 8), 3, WOOD), plank((4.8, 4.0, 0), (5.8, 3.6, 8), 3, WOOD),
                  plank((5.0, 3.3, 4), (5.1, 3.85, 5), 2, WOOD)]
        house = group(iso.box(floor, BOARDS.shaded(0.3)), walls(cabin, wall, wear(cabin.length, 34, 71), wear(cabin.depth, 34, 72)),
                      window, roof_along_v(cabin, 26, roof, wall), roof_hole(cabin, 26, seed=71),
                      line(shapes.polyline((x, y - 36), (x + 8, y - 58)), WOOD.dark, 2.4), rotate=4)
        return [legs, house, ladder]
    flag = [line(shapes.polyline((x, y - 36), (x, y - 74)), WOOD.dark, 2.4),
            inked(f"M{x} {y - 74}L{x + 26} {y - 66}L{x} {y - 58}Z", rounded(GOLD), width=1.2)]
    ladder = [plank((4.4, 3.4, 0), (4.4, 3.0, 52), 3, WOOD), plank((4.4, 4.0, 0), (4.4, 3.6, 52), 3, WOOD)] + [
        plank((4.4, 3.4 - 0.08 * k, 6 + 9 * k), (4.4, 4.0 - 0.08 * k, 6 + 9 * k), 2, WOOD) for k in range(5)]
    window = cabin.on_left(inked(shapes.rect(-16, -26, 32, 16, 3), linear(WATER, (0, 0), (1, 1)), width=1.4))
    return [stilts(floor, WEATHERED), iso.box(floor, BOARDS.shaded(0.2)), walls(cabin, WEATHERED, None, None), window,
            roof_along_v(cabin, 26, ROOF.shaded(0.1), WEATHERED), flag, ladder]


def cordon():
    return CORDON.place(lookout(), rod((5.2, 1.0, 0), (5.8, -0.6, 66)),
                        [tuft(iso.project(u, v), 11) for u, v in ((0.4, 5.4), (5.5, 5.2), (5.6, 0.6))])


def cordon_ruins():
    return CORDON.place(lookout(ruined=True), rubble([(5.0, 2.0)], seed=33),
                        [tuft(iso.project(u, v), 11) for u, v in ((0.6, 5.2), (5.4, 1.0), (3.0, 5.2))])


def cordon_ground():
    return CORDON.place(worn_patch(0.4, 0.4, 5.2, 5.2, seed=52, opacity=0.55), stones([(5.5, 1.4), (0.6, 4.9)], seed=7))


def cordon_shadow():
    return CORDON.place(ground_shadow(1.2, 1.2, 3.2, 3.2, reach=2.6))


# ---- The crab traps

def wicker_trap(u, v, z=0, scale=1.0):
    x, y = iso.project(u, v, z)
    w, h = 14 * scale, 12 * scale
    body = inked(f"M{x - w} {y}Q{x - w} {y - h * 1.6} {x} {y - h * 1.7}Q{x + w} {y - h * 1.6} {x + w} {y}Z",
                 linear(WICKER, (0, 0), (1, 1)),
                 line(f"M{x - w * 0.5} {y - h * 1.4}V{y}M{x + w * 0.5} {y - h * 1.4}V{y}M{x - w} {y - h * 0.7}H{x + w}",
                      WICKER.edge, 1.1, 0.7), width=1.4)
    mouth = fill(shapes.ellipse(x, y - h * 0.6, w * 0.35, h * 0.35), WICKER.dark)
    return [body, mouth]


def shed(ruined=False):
    base = iso.Block(0.5, 0.4, 3.2, 2.6, 6)
    wall = base.above(36)
    x0, y0 = iso.project(2.0, 3.4, 0)
    if ruined:
        # Its net hangs torn from one nail, its door has gone and its roof is holed.
        boards, roof = weathered(WEATHERED, 0.3), weathered(ALERT.shaded(0.15), 0.3)
        net = [line(f"M{x0 - 34} {y0 - 52}Q{x0 - 30} {y0 - 30} {x0 - 24} {y0 - 14}", NET, 1.6),
               line(f"M{x0 - 32} {y0 - 44}L{x0 - 20} {y0 - 40}M{x0 - 30} {y0 - 34}L{x0 - 22} {y0 - 30}"
                    f"M{x0 - 28} {y0 - 24}L{x0 - 18} {y0 - 22}", NET, 1.1, 0.8)]
        door = wall.on_left(inked(shapes.rect(-12, -30, 24, 30, 3), linear(DARK, (0, 0), (0, 1)), width=1.4))
        return [iso.box(base, BOARDS.shaded(0.35)), walls(wall, boards, wear(wall.length, 36, 81), wear(wall.depth, 36, 82)), door,
                roof_along_v(wall, 24, roof, boards), roof_hole(wall, 24, seed=81), ivy(wall, 36, 81), net]
    net = [line(f"M{x0 - 34} {y0 - 52}Q{x0} {y0 - 30} {x0 + 34} {y0 - 52}", NET, 1.6),
           line(f"M{x0 - 28} {y0 - 48}L{x0 - 20} {y0 - 28}M{x0 - 10} {y0 - 40}L{x0 - 4} {y0 - 24}"
                f"M{x0 + 8} {y0 - 40}L{x0 + 4} {y0 - 24}M{x0 + 22} {y0 - 46}L{x0 + 16} {y0 - 28}", NET, 1.1, 0.8)]
    door = wall.on_left(inked(shapes.rect(-12, -30, 24, 30, 3), linear(WEATHERED, (0, 0), (0, 1)), width=1.4))
    return [iso.box(base, BOARDS.shaded(0.25)), walls(wall, WEATHERED, None, None), door,
            roof_along_v(wall, 24, ALERT.shaded(0.15), WEATHERED), net]


def crab_traps():
    traps = [wicker_trap(u, v, 0, s) for u, v, s in ((4.4, 1.2, 1.0), (5.2, 2.0, 0.9), (4.6, 2.6, 1.1), (4.9, 1.9, 0.8))]
    return CRABS.place(shed(), traps, [tuft(iso.project(u, v), 10) for u, v in ((0.3, 4.6), (5.6, 4.4))])


def crab_traps_ruins():
    broken = group(wicker_trap(0, 0, 0, 0.9), at=iso.project(4.8, 1.6), rotate=80)
    return CRABS.place(shed(ruined=True), broken, wicker_trap(5.0, 3.6, 0, 0.8), rubble([(4.6, 2.8)], seed=17),
                       [tuft(iso.project(u, v), 11) for u, v in ((5.6, 0.8), (0.5, 4.6))])


def crab_traps_ground():
    return CRABS.place(worn_patch(0.2, 0.2, 5.6, 4.6, seed=61, opacity=0.6), stones([(5.6, 4.2), (0.4, 4.2)], seed=3))


def crab_traps_shadow():
    return CRABS.place(ground_shadow(0.5, 0.4, 3.2, 2.6, reach=1.6))

"""The three guest houses: tall cottages of two floors on a yard of 13 by 12 cells, each with its roof,
shutters and door in its own colour, a picket fence along two edges and a round bed of flowers before the
porch, each where the parts table puts it. Their ruins are one faded house left to the weather, the fence
fallen over and the bed run to weeds.
"""

from board.buildings._forms import gambrel_roof, hip_roof
from board.buildings._homestead import fence
from board.buildings._workshops import DARK, door, fallen_tiles, ivy, roof_hole, wear, weathered, window
from board.buildings._yard import Footprint, ground_shadow, plank, roof_along_v, rubble, stones, walls, worn_patch
from kit import iso, shapes
from kit.iso import project
from kit.paint import fill, glow, inked, line, linear, rounded
from kit.palette import GOLD, INK, PAPER, STONE, WHITE, WOOD, Ramp
from kit.plants import flower, foliage, leaf, tuft
from kit.svg import group

YARD = Footprint((13, 12))
#: The parts table's rectangles: (offset, size).
BODY = ((6, 4), (4, 7))
FENCE_RIGHT = ((10, 1), (3, 7))
FENCE_LEFT = ((4, 11), (5, 1))
FLOWER = ((3, 8), (3, 3))

#: Each house by its colour: the roof, the shutters and door, and the flowers of its bed.
COLOURS = {
    "violet": (Ramp("#c9a4ff", "#7a4fc9"), Ramp("#e2ccff", "#9a6fd6"), ("#d9b8ff", "#ffffff", "#b98cf2")),
    "green": (Ramp("#a6e07a", "#3f9142"), Ramp("#c8f0a0", "#5fae4a"), ("#ffe66b", "#ffffff", "#9be04f")),
    "yellow": (Ramp("#ffe66b", "#e0961b"), Ramp("#fff0a0", "#f2b31b"), ("#ff9d8a", "#ffffff", "#ffd36b")),
}
MOSS = Ramp("#b7d98a", "#6f9a4a")
SOIL = Ramp("#9a6238", "#6e4224")


def body_block():
    u, v = YARD.rect(*BODY)
    return iso.Block(u + 0.2, v + 0.3, BODY[1][0] - 0.4, BODY[1][1] - 0.6, 8)


def shuttered_window(x, y, shutters, ruined=False):
    """A window with a shutter on either side, in the house's colour; in ruins one shutter hangs by a hinge."""
    right = inked(shapes.rect(x + 12, y - 11, 7, 22, 2), rounded(shutters), width=1.2)
    return [inked(shapes.rect(x - 19, y - 11, 7, 22, 2), rounded(shutters), width=1.2),
            group(right, at=(x + 12, y - 11), rotate=28) if ruined else right, window(x, y, 20, 20, ruined)]


def house(colour):
    roof, shutters, blooms = COLOURS[colour]
    return drawn_house(roof, shutters, style=colour)


def window_box(x, y, blooms):
    """A box of flowers under a window, for a wall's flat frame."""
    return [inked(shapes.rect(x - 14, y, 28, 7, 2), rounded(WOOD), width=1.2),
            [flower((x + dx, y - 2), 3.2, blooms[i % 3]) for i, dx in enumerate((-9, -3, 3, 9))]]


def cupola(upper, roof):
    """A little bell tower on the ridge, with an arched opening and a finial."""
    tower = iso.Block(upper.u + upper.length / 2 - 0.45, upper.v + upper.depth * 0.42, 0.9, 0.9, 22,
                      upper.z + upper.height + 38)
    opening = [inked("M-4 0V-10Q0-15 4-10V0Z", DARK.dark, width=1), fill(shapes.circle(0, -8, 2), GOLD.light)]
    top = project(*tower.point(0.5, 0.5, 1))
    peak = (top[0], top[1] - 26)
    cap = [inked(shapes.polygon(project(*tower.point(0, 1, 1)), project(*tower.point(1, 1, 1)), peak), linear(roof),
                 width=1.5),
           inked(shapes.polygon(project(*tower.point(1, 1, 1)), project(*tower.point(1, 0, 1)), peak),
                 linear(roof.shaded(0.25)), width=1.5),
           line(f"M{peak[0]} {peak[1]}V{peak[1] - 10}", INK, 1.6), inked(shapes.circle(peak[0], peak[1] - 12, 3), rounded(GOLD),
                                                                         width=1)]
    return [iso.box(tower, PAPER, [opening], [opening]), cap]


def balcony(upper, shutters):
    """A balcony on the upper floor's front, on brackets, with a white railing and a box of flowers."""
    u, v = upper.u + upper.length, upper.v + upper.depth / 2 - 2.3
    rails = Ramp("#ffffff", "#d8d0c0")
    deck = iso.Block(u, v, 1.1, 2.4, 4, upper.z)
    posts = [plank((u + 1.0, v + b, upper.z + 4), (u + 1.0, v + b, upper.z + 24), 2.4, rails)
             for b in (0.1, 0.5, 0.9, 1.3, 1.7, 2.1, 2.3)]
    ends = [plank((u + a, v + b, upper.z + 24), (u + 1.0, v + b, upper.z + 24), 3, rails) for a, b in ((0, 0.05), (0, 2.35))]
    rail = plank((u + 1.0, v + 0.05, upper.z + 24), (u + 1.0, v + 2.35, upper.z + 24), 3.4, rails)
    brackets = [plank((u, v + b, upper.z - 14), (u + 1.0, v + b, upper.z), 3, WOOD) for b in (0.3, 2.1)]
    pots = [flower(project(u + 1.05, v + b, upper.z + 27), 3.4, colour)
            for b, colour in ((0.5, "#ff9d8a"), (0.9, "#ffffff"), (1.3, "#ffd36b"), (1.7, "#ff9d8a"))]
    return [brackets, iso.box(deck, WOOD), ends[:1], posts, ends[1:], rail, pots]


def trellis(base, ground_floor, blooms):
    """An arch of laths over the front door, grown over with a climbing rose."""
    u = base.u + base.length + 0.15
    mid = base.v + base.depth / 2 + 44 / iso.CELL
    left, right = project(u, mid + 0.9, 0), project(u, mid - 0.9, 0)
    arch = (f"M{left[0]} {left[1]}V{left[1] - 50}Q{(left[0] + right[0]) / 2} {(left[1] + right[1]) / 2 - 74} "
            f"{right[0]} {right[1] - 50}V{right[1]}")
    leaves = [leaf((left[0] + (right[0] - left[0]) * t + dx, left[1] + (right[1] - left[1]) * t - h), 7, angle,
                   Ramp("#9bdc5a", "#3f9142"))
              for t, h, dx, angle in ((0, 20, -2, -40), (0, 38, 2, 30), (0.2, 58, 0, -60), (0.5, 66, 0, 10),
                                      (0.8, 58, 0, 60), (1, 36, 2, 40), (1, 16, -2, -30))]
    roses = [flower((left[0] + (right[0] - left[0]) * t, left[1] + (right[1] - left[1]) * t - h), 3.4, blooms[i % 3])
             for i, (t, h) in enumerate(((0, 30), (0.35, 64), (0.7, 62), (1, 26), (0, 48)))]
    return [line(arch, INK, 5), line(arch, WOOD.light, 3), leaves, roses]


def house_roof(upper, roof, paper, style):
    """Each house's own roof: the violet one hipped on all four sides under its bell tower, the green one a
    barn's gambrel with a round window in its gable, the yellow one and the ruins a plain steep gable."""
    if style == "violet":
        return hip_roof(upper, 56, roof, eaves=0.4, hip=0.7)[0]
    if style == "green":
        pane = inked(shapes.circle(0, -24, 9), Ramp("#c9f3ff", "#3fa9dc"), line("M-9-24H9M0-33V-15", WHITE, 1.4), width=1.5)
        return gambrel_roof(upper, 54, roof, paper, eaves=0.35, knee=0.24, gable_details=[pane])[0]
    return roof_along_v(upper, 50, roof, paper)


def drawn_house(roof, shutters, ruined=False, style=None):
    base = body_block()
    ground_floor = base.above(46)
    upper = ground_floor.above(40)
    paper = weathered(PAPER, 0.25) if ruined else PAPER
    beams = line("M-84 0V-46M84 0V-46", WOOD.dark, 4)
    front = [beams, door(-44, 26, 38, shutters, ruined), [] if ruined else glow(-44, -44, 10, 6, GOLD.light, 0.7),
             shuttered_window(4, -24, shutters, ruined), shuttered_window(54, -24, shutters)]
    gable = [line("M-30 0V-46M30 0V-46", WOOD.dark, 4), shuttered_window(0, -24, shutters, ruined)]
    upstairs_front = [shuttered_window(x, -20, shutters, ruined and x != 20) for x in (-40, 20, 70)]
    upstairs_gable = [inked(shapes.circle(0, -20, 8), DARK.dark if ruined else Ramp("#c9f3ff", "#3fa9dc"),
                            line("M-8-20H8M0-28V-12", WHITE, 1.4), width=1.5)]
    if style == "green":
        blooms = COLOURS["green"][2]
        front += [window_box(4, -12, blooms), window_box(54, -12, blooms)]
        gable += [window_box(0, -12, blooms)]
    if ruined:
        front += wear(ground_floor.depth, 46, 11)
        gable += wear(ground_floor.length, 46, 12)
        upstairs_front += wear(upper.depth, 40, 13)
    joints = line("".join(shapes.polyline((x, 0), (x, -8)) for x in range(-90, 91, 12)), STONE.edge, 1, 0.5)
    porch = iso.Block(base.u + base.length, base.v + base.depth * 0.18, 0.8, 1.4, 5)
    chimney = iso.Block(base.u + 0.9, base.v + base.depth * 0.7, 0.7, 0.7, 14 if ruined else 34, upper.z + upper.height + 10)
    drawing = [iso.box(base, STONE.shaded(0.1) if ruined else STONE, joints, joints), walls(ground_floor, paper, gable, front),
               walls(upper, paper.shaded(0.05), upstairs_gable, upstairs_front),
               line("".join(shapes.polyline(project(*upper.point(0, 1, 0)), project(*upper.point(1, 1, 0)))
                            + shapes.polyline(project(*upper.point(1, 1, 0)), project(*upper.point(1, 0, 0)))),
                    WOOD.dark, 5),
               house_roof(upper, roof, paper, style),
               iso.box(chimney, STONE, iso.courses(chimney, 7), iso.courses(chimney, 7)),
               iso.box(porch, WOOD.shaded(0.2) if ruined else WOOD)]
    if style == "violet":
        drawing.append(cupola(upper, roof))
    elif style == "yellow":
        drawing.append(balcony(upper, shutters))
    elif style == "green":
        drawing.append(trellis(base, ground_floor, COLOURS["green"][2]))
    if ruined:
        u, v, length, depth = base.u, base.v, base.length, base.depth
        drawing += [roof_hole(upper, 50, seed=11), ivy(ground_floor, 86, 11),
                    plank((u + length * 0.1, v + depth + 0.8, 2), (u + length + 0.8, v + depth * 0.7, 10), 5),
                    fallen_tiles([(u + length + 0.8, v + depth * 0.4), (u + length * 0.4, v + depth + 0.9),
                                  (u + length + 1.2, v + depth * 0.8)], roof),
                    [tuft(project(u + length + a, v + depth * b), 10) for a, b in ((0.5, 0.15), (0.4, 0.9), (1.2, 0.6))]]
    return YARD.place(drawing)


def house_ruins():
    """The house left to the weather, its paint faded to the wood, so that it may become any of the three: the
    roof holed, windows boarded, a shutter hanging, the chimney broken and ivy up its corner."""
    return drawn_house(weathered(Ramp("#c9a98a", "#8a6a4a"), 0.3), weathered(Ramp("#d9c6a8", "#a08462"), 0.3), ruined=True)


def house_ground():
    u, v = YARD.rect(*BODY)
    return YARD.place(worn_patch(u - 0.2, v + 0.2, 4.4, 7.4, seed=21, opacity=0.55),
                      worn_patch(u + 4.0, v + 1.0, 3.2, 1.8, seed=22),
                      stones([(u + 4.6 + i * 0.9, v + 1.6 + (i % 2) * 0.3) for i in range(4)], seed=4))


def house_shadow():
    u, v = YARD.rect(*BODY)
    return YARD.place(ground_shadow(u, v, 4, 7, reach=2.6))


def fence_right():
    u, v = YARD.rect(*FENCE_RIGHT)
    return fence((u + 1.5, v + 0.5), "v", 7)


def fence_left():
    u, v = YARD.rect(*FENCE_LEFT)
    return fence((u + 0.5, v + 0.5), "u", 5)


def fallen_fence(start, along, posts, seed=0):
    """What is left of a fence: a few pickets standing askew, the rest lying in the grass."""
    pieces = []
    for i in range(posts):
        pu = start[0] + (i if along == "u" else 0)
        pv = start[1] + (i if along == "v" else 0)
        x, y = iso.project(pu, pv)
        if (i + seed) % 3 == 0:
            pieces.append(group(inked("M-3.5 0V-18L0-22L3.5-18V0Z", rounded(PAPER.shaded(0.15)), width=1.3),
                                at=(x, y), rotate=(i * 17 + seed * 5) % 30 - 15))
        else:
            pieces.append(group(inked("M0-3H20L24 0L20 3H0Z", rounded(PAPER.shaded(0.25)), width=1.2),
                                at=(x - 8, y), rotate=(i * 29 + seed) % 40 - 20))
        if i % 2 == 0:
            pieces.append(tuft(iso.project(pu + 0.3, pv + 0.4), 9))
    return YARD.place(pieces)


def fence_right_ruins():
    u, v = YARD.rect(*FENCE_RIGHT)
    return fallen_fence((u + 1.5, v + 0.5), "v", 7, seed=1)


def fence_left_ruins():
    u, v = YARD.rect(*FENCE_LEFT)
    return fallen_fence((u + 0.5, v + 0.5), "u", 5, seed=2)


def flower_bed(colour):
    blooms_colours = COLOURS[colour][2]
    u, v = YARD.rect(*FLOWER)
    frame = iso.Block(u + 0.3, v + 0.3, 2.4, 2.4, 6)
    soil = frame.grown(-0.15).face((0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1))
    spots = [(0.5, 0.6), (1.3, 0.5), (2.0, 0.8), (0.7, 1.5), (1.5, 1.3), (1.9, 1.9), (1.0, 2.0)]
    return YARD.place(walls(frame, STONE), inked(soil, SOIL, width=1),
                      [[leaf(project(u + 0.3 + a, v + 0.3 + b, 6), 11, turn) for turn in (-35, 35)]
                       + [group(flower((0, -12), 4.6, blooms_colours[i % 3]), at=project(u + 0.3 + a, v + 0.3 + b, 6))]
                       for i, (a, b) in enumerate(spots)])


def flower_bed_ruins():
    u, v = YARD.rect(*FLOWER)
    frame = iso.Block(u + 0.3, v + 0.3, 2.4, 2.4, 6)
    soil = frame.grown(-0.15).face((0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1))
    weeds = [(0.5, 0.6), (1.4, 0.7), (0.8, 1.6), (1.8, 1.6)]
    return YARD.place(walls(frame, STONE.shaded(0.2)), inked(soil, SOIL.shaded(0.2), width=1),
                      foliage([(*project(u + 0.3 + a, v + 0.3 + b, 6), 6) for a, b in weeds], MOSS),
                      [tuft(project(u + 0.3 + a, v + 0.3 + b, 6), 10) for a, b in weeds[::2]])

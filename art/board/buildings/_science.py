"""The science machine: a little laboratory on a stone plinth, with a copper dome and its telescope, brass
gears on the shaded wall, a glass flask of green brew by the door and a lightning rod on top. While a
research runs the gears turn, the brew bubbles and sparks jump at the rod. Its ruins are the plinth with the
stumps of its walls, the dome cracked open in the grass and gears strewn about.
"""

import math

from board.buildings._homestead import jagged_wall
from board.buildings._yard import Footprint, ground_shadow, plank, rubble, stones, worn_patch
from kit import iso, shapes
from kit.iso import project
from kit.paint import fill, glow, highlight, inked, line, rounded, sideways
from kit.palette import GOLD, INK, PAPER, STONE, WATER, WHITE, WOOD, Ramp
from kit.plants import tuft
from kit.svg import group

YARD = Footprint((5, 5))
PLINTH = iso.Block(0.5, 0.5, 4.0, 4.0, 9)
BODY = iso.Block(1.1, 1.1, 2.8, 2.8, 44, PLINTH.height)
BRICK = Ramp("#8fc7c2", "#4f8f93")
COPPER = Ramp("#f2b27a", "#b8652f")
BRASS = Ramp("#ffe08a", "#c98f2a")
BREW = Ramp("#c9f77f", "#4fa82d")
GLASS = Ramp("#eafcff", "#9fd9ea")
WORK_FRAMES = 8
VANE_FRAMES = 8

#: The dome's centre on top of the body, the gears' hubs on the shaded wall, and the flask's foot.
DOME = project(*BODY.point(0.5, 0.5, 1))
GEARS = [(project(*BODY.point(1, 0.3, 0.62)), 11, 10), (project(*BODY.point(1, 0.62, 0.34)), 8, 8)]
FLASK = project(PLINTH.u + PLINTH.length * 0.92, PLINTH.v + PLINTH.depth + 0.35, 0)
ROD_TIP = (DOME[0] - 4, DOME[1] - 68)


def gear_path(radius, teeth, turn=0.0):
    points = []
    for i in range(teeth * 4):
        angle = math.radians(turn) + i * math.pi * 2 / (teeth * 4)
        r = radius if i % 4 in (0, 1) else radius * 0.76
        points.append((math.cos(angle) * r, math.sin(angle) * r))
    return shapes.polygon(*points)


def gear(at, radius, teeth, turn=0.0):
    return group(inked(gear_path(radius, teeth, turn), rounded(BRASS), fill(shapes.circle(0, 0, radius * 0.3), BRASS.dark),
                       width=1.3),
                 inked(shapes.circle(0, 0, radius * 0.18), WOOD.dark, width=0.8), at=at)


def gears(turn=0.0):
    """The large gear turns one way and the small one the other, tooth in tooth."""
    (big, r1, t1), (small, r2, t2) = GEARS
    return [gear(big, r1, t1, turn), gear(small, r2, t2, -turn * t1 / t2 + 20)]


def dome():
    x, y = DOME
    cap = f"M{x - 34} {y}A34 30 0 0 1 {x + 34} {y}Q{x} {y + 12} {x - 34} {y}Z"
    seams = f"M{x - 12} {y + 4}Q{x - 14} {y - 20} {x - 4} {y - 29}M{x + 12} {y + 4}Q{x + 14} {y - 20} {x + 4} {y - 29}"
    slot = shapes.polygon((x - 5, y + 4), (x - 3, y - 29), (x + 3, y - 29), (x + 5, y + 4))
    ring = f"M{x - 36} {y + 1}Q{x} {y + 15} {x + 36} {y + 1}"
    return [inked(cap, rounded(COPPER), line(seams, COPPER.dark, 1.5, 0.6), fill(slot, INK, 0.75)),
            line(ring, INK, 7), line(ring, BRASS.dark, 4), highlight(x - 18, y - 16, 6, 3)]


def telescope():
    x, y = DOME
    tube = shapes.rect(-5, -38, 10, 40, 3)
    return group(inked(tube, sideways(BRASS), line("M-5-30H5M-5-8H5", BRASS.dark, 1.5)),
                 inked(shapes.rect(-7, -44, 14, 8, 3), sideways(COPPER), width=1.5),
                 inked(shapes.ellipse(0, -44, 6, 2.2), GLASS, width=1), at=(x + 2, y - 14), rotate=38)


def lightning_rod():
    x, y = DOME
    return [line(f"M{x - 4} {y - 28}V{ROD_TIP[1]}", INK, 4.5), line(f"M{x - 4} {y - 28}V{ROD_TIP[1]}", BRASS.light, 2),
            inked(shapes.circle(*ROD_TIP, 4), rounded(BRASS), width=1.2)]


def flask(bubbles=()):
    x, y = FLASK
    stand = inked(shapes.rect(x - 13, y - 6, 26, 6, 2), WOOD, width=1.3)
    body = f"M{x - 4} {y - 38}V{y - 28}A14 14 0 1 0 {x + 4} {y - 28}V{y - 38}Z"
    brew = shapes.rect(x - 18, y - 26, 36, 30)
    glass = [inked(body, GLASS, fill(brew, BREW, 0.9), [fill(shapes.circle(x + dx, y + dy, r), WHITE, 0.75)
                                                       for dx, dy, r in bubbles], width=1.6),
             highlight(x - 7, y - 20, 3.5, 2), inked(shapes.rect(x - 5, y - 42, 10, 5, 2), WOOD.dark, width=1)]
    pipe = f"M{x} {y - 42}Q{x - 2} {y - 60} {x - 22} {y - 62}"
    return [stand, line(pipe, INK, 6), line(pipe, COPPER.light, 3), glass]


def walls():
    side = [iso.door(-14, 22, 34), iso.window(16, -30, 14, 14)]
    gable = [iso.window(0, -28, 18, 16)]
    bricks = iso.courses(BODY, 8, BRICK.dark)
    return iso.box(BODY, BRICK, [bricks, side], [bricks, gable])


def plinth():
    return iso.box(PLINTH, STONE, iso.courses(PLINTH, 9), iso.courses(PLINTH, 9))


def machine():
    return [YARD.place(plinth(), walls(), group(gears())), YARD.place(dome(), telescope(), lightning_rod(), flask())]


def work(step):
    """What moves while it researches, over the still machine: the gears, bubbles in the brew, the glow of the
    flask and a spark at the rod."""
    share = step / WORK_FRAMES
    bubbles = [(-6 + 4 * ((step + i) % 3), -6 - ((share * 18 + i * 7) % 18), 1.6 + i % 2) for i in range(3)]
    x, y = ROD_TIP
    spark_turn = 45 * step
    spark = group(inked(shapes.star(0, 0, 9 + 3 * (step % 2), 3.5, 4), rounded(GOLD), width=1),
                  at=(x, y), rotate=spark_turn) if step % 4 != 3 else None
    fx, fy = FLASK
    return YARD.place(group(gears(360 / GEARS[0][2] * share * 2)),
                      glow(fx, fy - 24, 26, 22, BREW.light, 0.35 + 0.25 * math.sin(share * math.pi * 2)),
                      flask(bubbles), spark)


def vane(step):
    """The cups of the wind gauge on the rod, turning."""
    x, y = ROD_TIP
    cups = []
    for i in range(3):
        angle = math.radians(step * 360 / VANE_FRAMES / 3 + i * 120)
        cx, cy = math.cos(angle) * 20, math.sin(angle) * 7
        cups.append((cy, [line(shapes.polyline((0, 0), (cx, cy)), INK, 2.2),
                          inked(shapes.circle(cx, cy, 4.8), rounded(COPPER), width=1.2)]))
    cups.sort(key=lambda cup: cup[0])
    return YARD.place(group([cup for _, cup in cups], at=(x, y + 12)))


def machine_ruins():
    """The plinth, the stumps of the walls, the dome fallen open beside it and gears in the grass."""
    u, v, length, depth, z0 = BODY.u, BODY.v, BODY.length, BODY.depth, BODY.z
    floor = BODY._replace(z=z0 - 1, height=1).face((0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1))
    back = [jagged_wall(u + 0.25, v, v + depth, "v", [30, 34, 22, 26, 12, 16, 6], z0, BRICK.shaded(0.2)),
            jagged_wall(v + 0.25, u, u + length, "u", [36, 28, 32, 18, 24, 10], z0, BRICK)]
    front = [jagged_wall(u + length, v, v + depth, "v", [14, 8, 12, 4, 9, 3], z0, BRICK.shaded(0.2)),
             jagged_wall(v + depth, u, u + length, "u", [10, 16, 6, 11, 4], z0, BRICK)]
    x, y = project(PLINTH.u + PLINTH.length + 0.7, PLINTH.v + 0.9)
    fallen_dome = group(inked("M-30 0A30 26 0 0 1 30 0L18-4L12 4L4-6L-6 3L-14-5L-22 2Z", rounded(COPPER.shaded(0.15)),
                              line("M-10-2Q-12-16-3-24", COPPER.dark, 1.5, 0.6)), at=(x, y), rotate=-18)
    strewn = [gear(project(PLINTH.u + a, PLINTH.v + b), r, t, turn)
              for a, b, r, t, turn in ((4.6, 3.2, 9, 10, 12), (1.4, 4.7, 7, 8, 30), (3.3, 4.6, 6, 8, 5))]
    bx, by = FLASK
    shards = [inked(shapes.polygon((bx + dx, by + dy), (bx + dx + 5, by + dy - 7), (bx + dx + 9, by + dy)),
                    GLASS, width=1) for dx, dy in ((-14, 2), (0, 6), (8, -2))]
    return YARD.place(plinth(), inked(floor, Ramp("#c9a873", "#9c7a4a"), width=1), back,
                      rubble([(BODY.u + 1.0, BODY.v + 1.2), (BODY.u + 2.0, BODY.v + 1.8)], seed=21), front,
                      plank((PLINTH.u + 0.4, PLINTH.v + 4.3, 10), (PLINTH.u + 2.6, PLINTH.v + 4.6, 2), 4),
                      fallen_dome, strewn, shards,
                      [tuft(project(PLINTH.u + a, PLINTH.v + b), 9) for a, b in ((4.4, 0.4), (0.3, 4.4), (4.7, 4.2))])


def ground():
    return YARD.place(worn_patch(0.2, 0.2, 4.6, 4.6, seed=31, opacity=0.55),
                      stones([(4.8, 1.0), (4.9, 2.2), (1.2, 4.9)], seed=6))


def shadow():
    return YARD.place(ground_shadow(PLINTH.u, PLINTH.v, PLINTH.length, PLINTH.depth, reach=2.0))

"""The hedgehog's house in its yard, and the mailbox by the path.

The house stands on a yard of 9 by 14 cells: its body, the fences along the two back edges, the storage
chest before the gable and a bed of flowers, each where the parts table puts it. Both kinds have their
ruins as well as their finished look. See _yard for the frame the pictures are drawn in.
"""

from board.buildings._yard import (Footprint, face, ground_shadow, main_clip, panel, plank, roof_along_v, rubble,
                                   still, stones, walls, worn_patch, write_clips)
from kit import iso, shapes
from kit.iso import project
from kit.paint import fill, glow, highlight, inked, line, rounded, sideways
from kit.palette import ALERT, BARK, GOLD, INK, LEAVES, PAPER, STONE, WHITE, WOOD, Ramp
from kit.plants import flower, foliage, leaf, tuft
from kit.svg import group, save

YARD = Footprint((9, 14))
#: The parts table's rectangles: (offset, size).
BODY = ((2, 4), (4, 9))
FENCE_BACK_LEFT = ((8, 0), (1, 10))
FENCE_BACK_RIGHT = ((1, 13), (7, 1))
CHEST = ((3, 0), (3, 4))
FLOWERS = ((0, 10), (2, 2))

ROOF = Ramp("#ff8a5e", "#d64a32")
SMOKE = Ramp("#fbfaf6", "#c9c4bd")
PINK = "#ffb9d4"
SACK = Ramp("#f3e2b8", "#c9a76a")


def body_block():
    u, v = YARD.rect(*BODY)
    return iso.Block(u + 0.25, v + 0.3, BODY[1][0] - 0.5, BODY[1][1] - 0.6, 8)


def flower_box(x, y):
    return [foliage([(x - 7, y - 3, 4.5), (x + 7, y - 3, 4.5), (x, y - 4, 5)]),
            [flower((x + dx, y - 6 + dx % 3), 3.2, color) for dx, color in ((-8, PINK), (0, WHITE), (8, PINK))],
            inked(shapes.rect(x - 13, y - 2, 26, 6, 1.5), WOOD, width=1.2)]


def house():
    base = body_block()
    wall = base.above(50)
    beams = "".join(shapes.polyline((x, 0), (x, -50)) for x in (-74, -26, 26, 74))
    side = [line(beams, WOOD.dark, 4), iso.door(-50, 27, 40),
            glow(-28, -30, 8, 8, GOLD.light, 0.8), inked(shapes.rect(-31, -34, 6, 8, 2), GOLD, width=1.2),
            [[iso.window(x, -27, 18, 18), flower_box(x, -15)] for x in (2, 50)]]
    gable = [line("M-30 0V-50M30 0V-50", WOOD.dark, 4), iso.window(0, -27, 20, 20), flower_box(0, -15)]
    joints = line("".join(shapes.polyline((x, 0), (x, -8)) for x in range(-80, 81, 11)), STONE.edge, 1, 0.5)
    attic = wall.above(46)
    attic_window = inked(shapes.circle(0, -20, 7), Ramp("#c9f3ff", "#3fa9dc"), line("M-7-20H7M0-27V-13", WHITE, 1.4),
                         width=1.5)
    chimney = iso.Block(base.u + 1.1, base.v + 1.6, 0.8, 0.8, 30, 92)
    step = iso.Block(base.u + base.length, base.v + base.depth * 0.62, 0.7, 1.6, 5)
    return YARD.place(
        iso.box(base, STONE, joints, joints), walls(wall, PAPER, gable, side),
        roof_along_v(wall, 46, ROOF, PAPER), attic.on_left(attic_window),
        iso.box(chimney, STONE, iso.courses(chimney, 7), iso.courses(chimney, 7)),
        iso.box(chimney.grown(0.12).above(4), STONE.shaded(0.15)),
        fill(chimney.above(4).face((0.1, 0.1, 1), (0.9, 0.1, 1), (0.9, 0.9, 1), (0.1, 0.9, 1)), INK),
        iso.box(step, STONE))


def jagged_wall(fixed, start, end, along, heights, z0, ramp, thickness=0.28):
    """A broken wall whose face looks towards +u (along "v") or +v (along "u"), its top at the `heights`
    spread evenly from `start` to `end`, with the thickness of its broken top showing behind."""
    def point(share, z, back=0.0):
        at = start + (end - start) * share
        return (fixed - back, at, z) if along == "v" else (at, fixed - back, z)

    steps = len(heights) - 1
    top = [point(i / steps, z0 + h) for i, h in enumerate(heights)]
    rim = [point(i / steps, z0 + h, thickness) for i, h in enumerate(heights)]
    face_outline = shapes.polygon(project(*point(0, z0)), *(project(*p) for p in top), project(*point(1, z0)))
    top_outline = shapes.polygon(*(project(*p) for p in top), *(project(*p) for p in reversed(rim)))
    cracks = line("".join(shapes.polyline(project(*point(s, z0 + 4)), project(*point(s + 0.04, z0 + h * 0.6)))
                          for s, h in ((0.3, heights[len(heights) // 3]), (0.7, heights[2 * len(heights) // 3]))),
                  ramp.edge, 1.2, opacity=0.5)
    return [inked(top_outline, ramp.lit(0.25).light, width=1.4), inked(face_outline, ramp, cracks)]


def house_ruins():
    """The cracked base with its floor of rubble, the two back walls broken off, the stump of the chimney,
    bare rafters, low remains of the front walls and the roof's tiles fallen in the grass."""
    base = body_block()
    joints = line("".join(shapes.polyline((x, 0), (x, -8)) for x in range(-80, 81, 11)), STONE.edge, 1, 0.5)
    u, v, length, depth = base.u, base.v, base.length, base.depth
    z0 = base.z + base.height
    floor = base._replace(z=0).face((0.05, 0.05, 1), (0.95, 0.05, 1), (0.95, 0.95, 1), (0.05, 0.95, 1))
    chimney = iso.Block(u + 1.1, v + 1.6, 0.8, 0.8, 44, z0)
    inside = [(u + length * a, v + depth * b) for a, b in ((0.3, 0.3), (0.6, 0.55), (0.35, 0.75), (0.7, 0.2))]
    wall_paint = PAPER.shaded(0.12)
    return YARD.place(
        iso.box(base, STONE.shaded(0.1), joints, joints),
        inked(floor, Ramp("#c9a873", "#9c7a4a"), width=1),
        # The back walls: along v at the far side of u, and along u at the far side of v.
        jagged_wall(u + 0.3, v, v + depth, "v", [54, 50, 38, 44, 30, 22, 30, 12, 6], z0, wall_paint.shaded(0.2)),
        jagged_wall(v + 0.3, u, u + length, "u", [54, 46, 50, 34, 40], z0, wall_paint),
        iso.box(chimney, STONE, iso.courses(chimney, 7), iso.courses(chimney, 7)),
        [plank((u + 0.3, v + depth * s, z0 + 48), (u + length * 0.55, v + depth * s + 0.1, z0 + 84 - 30 * s), 4)
         for s in (0.05, 0.28)],
        plank((u + 0.3, v + 0.3, z0), (u + 0.3, v + 0.3, z0 + 56), 5),
        rubble(inside, seed=7),
        jagged_wall(u + length, v, v + depth, "v", [26, 18, 8, 12, 4, 16, 10, 22, 30], z0, wall_paint.shaded(0.2)),
        jagged_wall(v + depth, u, u + length, "u", [30, 16, 22, 6, 14], z0, wall_paint),
        plank((u + length, v + depth, z0), (u + length, v + depth, z0 + 32), 5),
        plank((u + length * 0.2, v + depth + 0.9, 2), (u + length + 0.9, v + depth * 0.6, 12), 4),
        rubble([(u + length + 0.8, v + depth * 0.3), (u + length * 0.3, v + depth + 0.9),
                (u + length + 0.9, v + depth * 0.8)], seed=3),
        [inked(shapes.polygon((x - 7, y), (x - 2, y - 5), (x + 7, y - 3), (x + 3, y + 2)), ROOF.shaded(0.1), width=1.2)
         for x, y in (project(u + length + 1.4, v + depth * 0.5), project(u + length * 0.6, v + depth + 1.3),
                      project(u + length + 0.6, v + depth * 0.15), project(u + length + 1.1, v + depth * 0.35),
                      project(u + length * 0.2, v + depth + 1.1))],
        [tuft(project(u + length + a, v + depth * b), 10) for a, b in ((0.5, 0.1), (0.4, 0.95), (1.3, 0.65))])


def house_ground():
    u, v = YARD.rect(*BODY)
    return YARD.place(worn_patch(u - 0.2, v + 0.2, 4.6, 9.6, seed=5, opacity=0.55),
                      worn_patch(u + 4.1, v + 5.4, 3.0, 1.6, seed=6),
                      stones([(u + 4.8 + i * 0.9, v + 6.1 + (i % 2) * 0.3) for i in range(5)], seed=2))


def house_shadow():
    u, v = YARD.rect(*BODY)
    return YARD.place(ground_shadow(u, v, 4, 9, reach=2.2))


def fence(start, along, posts, seed=0):
    """A white picket fence from (u, v) `start`, along "u" or "v"."""
    pickets = []
    for i in range(posts):
        pu = start[0] + (i if along == "u" else 0)
        pv = start[1] + (i if along == "v" else 0)
        x, y = iso.project(pu, pv)
        pickets.append(group(inked("M-3.5 0V-22L0-27L3.5-22V0Z", sideways(PAPER), width=1.3), at=(x, y)))
    end = (start[0] + (posts - 1 if along == "u" else 0), start[1] + (posts - 1 if along == "v" else 0))
    rails = []
    for z in (7, 17):
        a, b = iso.project(*start, z), iso.project(*end, z)
        rails += [line(shapes.polyline(a, b), INK, 6), line(shapes.polyline(a, b), PAPER.dark, 3.4)]
    tufts = [tuft(iso.project(start[0] + (i if along == "u" else 0) + 0.3, start[1] + (i if along == "v" else 0) + 0.4),
                  8) for i in range(0, posts - 1, 3)]
    return YARD.place(rails, pickets, tufts)


def fence_back_left():
    u, v = YARD.rect(*FENCE_BACK_LEFT)
    return fence((u + 0.5, v + 0.5), "v", 10)


def fence_back_right():
    u, v = YARD.rect(*FENCE_BACK_RIGHT)
    return fence((u + 0.5, v + 0.5), "u", 7)


def chest():
    """The storage chest with a sack and a barrel beside it."""
    u, v = YARD.rect(*CHEST)
    box = iso.Block(u + 0.6, v + 0.8, 1.8, 1.3, 20)
    lid = box.above(7)
    bands = line("M-20 0V-20M20 0V-20", INK, 3, opacity=0.55)
    lock = [inked(shapes.rect(-4, -24, 8, 9, 2), GOLD, width=1.2), fill(shapes.circle(0, -20, 1.4), INK)]
    barrel_at = iso.project(u + 1.0, v + 2.9)
    barrel = group(inked("M-11 0Q-14-14-11-28H11Q14-14 11 0Q0 4-11 0Z", sideways(WOOD),
                         line("M-13-8Q0-4 13-8M-13-21Q0-17 13-21", BARK.dark, 2.4)),
                   inked(shapes.ellipse(0, -28, 11, 4), WOOD.lit(0.2)), at=barrel_at)
    sack_at = iso.project(u + 2.6, v + 2.7)
    sack = group(inked("M-11 0Q-15-12-8-19Q-10-24-4-26Q0-22 4-26Q10-24 8-19Q15-12 11 0Q0 4-11 0Z", rounded(SACK),
                       line("M-6-19Q0-16 6-19", SACK.edge, 1.4)), at=sack_at)
    return YARD.place(ground_shadow(u + 0.6, v + 0.8, 1.8, 1.3, reach=0.8, opacity=0.2),
                      walls(box, WOOD, bands, bands), walls(lid, WOOD.shaded(0.1)),
                      box.on_left(lock), barrel, sack)


def flower_bed():
    u, v = YARD.rect(*FLOWERS)
    frame = iso.Block(u + 0.2, v + 0.2, 1.6, 1.6, 5)
    soil = frame.grown(-0.15).face((0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1))
    blooms = [(0.5, 0.5, ALERT.light), (1.2, 0.6, PINK), (0.7, 1.2, GOLD.light), (1.3, 1.3, WHITE), (1.0, 0.9, PINK)]
    return YARD.place(walls(frame, STONE), inked(soil, Ramp("#9a6238", "#6e4224"), width=1),
                      [[leaf(iso.project(u + 0.2 + a, v + 0.2 + b, 5), 10, turn) for turn in (-35, 35)]
                       + [group(flower((0, -11), 4.2, color), at=iso.project(u + 0.2 + a, v + 0.2 + b, 5))]
                       for a, b, color in blooms])


def puff(radius):
    lobes = [(-radius * 0.45, radius * 0.1, radius * 0.7), (radius * 0.4, radius * 0.15, radius * 0.65),
             (0, -radius * 0.3, radius * 0.8)]
    body = "".join(shapes.circle(x, y, r) for x, y, r in lobes)
    return [inked(body, rounded(SMOKE), ink=SMOKE.edge, width=1.4),
            highlight(-radius * 0.3, -radius * 0.55, radius * 0.28, radius * 0.16)]


# ---- The mailbox, on a patch of 4 by 4 cells that one may walk around.

POST = Footprint((4, 4))
HINGE = (11, -56)


def mailbox_body(flag_step=0):
    x, y = POST.at(2, 2)
    post = shapes.rect(x - 2.5, y - 47, 5, 40, 1.5)
    box = shapes.rect(x - 13, y - 64, 26, 17, 7)
    slot = shapes.rect(x - 8, y - 58, 12, 2.4, 1.2)
    parcels = [iso.box(iso.Block(2.6, 0.9, 0.9, 0.7, 12), Ramp("#e9c58f", "#b98a4e"),
                       line("M0 0V-12", ALERT.dark, 2)),
               iso.box(iso.Block(2.75, 1.0, 0.6, 0.5, 8, 12), Ramp("#f6d9a8", "#c99d5e"),
                       line("M0 0V-8", "#3d6fc2", 2))]
    sign = POST.place(group(line("M0 0V-30", BARK.dark, 4), at=iso.project(0.9, 2.9)),
                      group(inked(shapes.rect(-10, -36, 20, 10, 2), WOOD, width=1.2),
                            inked("M-5-33H5L0-29Z", WHITE, width=0.6), at=iso.project(0.9, 2.9)))
    return [POST.place(parcels), sign,
            inked(shapes.ellipse(x, y - 5, 10, 5), STONE.shaded(0.1), width=1.2),
            inked(post, sideways(WOOD)), inked(box, rounded(Ramp("#7fb8f0", "#3d6fc2")), line(slot, INK, 2)),
            highlight(x - 7, y - 60, 4, 2), group(flag(90 * flag_step / 2), at=(x + HINGE[0], y + HINGE[1]))]


def flag(degrees):
    """The flag on its arm, turned up from lying along the box by `degrees`."""
    arm = shapes.rect(-1.5, -18, 3, 19, 1.5)
    banner = shapes.polygon((1, -18), (12, -14.5), (1, -11))
    return group(inked(banner, rounded(ALERT), ink=ALERT.edge, width=1.2), inked(arm, GOLD, width=1.2),
                 rotate=90 - degrees)


def mailbox_ruins():
    # The post has snapped at its foot and lies in the grass; the box has come off it, dented and faded, its
    # door hanging open and its letters blown out; the little signpost leans, and the parcels have burst.
    x, y = POST.at(2, 2)
    faded = Ramp("#8fb3d8", "#4a6a9a")
    box = group(inked(shapes.rect(-13, -17, 26, 17, 7), rounded(faded), line(shapes.rect(-8, -11, 12, 2.4, 1.2), INK, 2),
                      line("M-4-16Q-1-12-5-8", faded.edge, 1.2, 0.7)),
                inked("M13-14L22-18L22-4L13-2Z", rounded(faded.shaded(0.2)), width=1.2),
                fill(shapes.rect(-11, -15, 6, 12, 3), DARK_MOUTH, 0.9),
                at=(x + 22, y + 6), rotate=14)
    arm = group(inked(shapes.rect(-1.5, -18, 3, 19, 1.5), weathered_gold(), width=1.2), at=(x + 40, y + 14), rotate=100)
    sign = POST.place(group(line("M0 0V-30", BARK.dark, 4),
                            inked(shapes.rect(-10, -36, 20, 10, 2), WOOD.shaded(0.25), width=1.2),
                            inked("M-5-33H5L0-29Z", PAPER.shaded(0.2), width=0.6), at=iso.project(0.9, 2.9), rotate=-9))
    burst = POST.place(iso.box(iso.Block(2.6, 0.9, 0.9, 0.7, 9), Ramp("#d9bd92", "#a8875a"), line("M0 0V-9", ALERT.dark, 2)),
                       [inked(shapes.polygon(*(iso.project(2.6 + a, 0.9 + b, 9) for a, b in flap)), Ramp("#e9d3ad", "#b99a6a"),
                              width=1) for flap in (((0, 0), (-0.3, -0.4), (0.4, -0.4), (0.9, 0)),
                                                    ((0.9, 0), (1.3, 0.1), (1.2, 0.7), (0.9, 0.7)))])
    letters = [group(inked(shapes.rect(-5, -3.5, 10, 7, 1), PAPER, line("M-5-3.5L0 0.5L5-3.5", INK, 0.9)), at=(x + dx, y + dy),
                     rotate=r) for dx, dy, r in ((-30, 4, -12), (-14, 16, 20), (34, -4, 8), (-40, 14, 30), (6, 20, -24))]
    return [inked(shapes.ellipse(x, y - 5, 10, 5), STONE.shaded(0.2), width=1.2),
            inked(shapes.polygon((x - 3, y - 4), (x - 2, y - 20), (x + 1, y - 16), (x + 3, y - 22), (x + 3, y - 4)),
                  sideways(WOOD.shaded(0.2))),
            sign, burst, box, arm,
            group(inked(shapes.rect(-2.5, -40, 5, 40, 1.5), sideways(WOOD.shaded(0.2))), at=(x - 8, y + 10), rotate=-72),
            letters, POST.place(rubble([(2.6, 3.0)], seed=9)),
            tuft((x - 18, y + 2), 9), tuft((x + 14, y + 18), 10)]


DARK_MOUTH = "#2e1d12"


def weathered_gold():
    return Ramp("#e6d08a", "#b8924a")


def mailbox_ground():
    return POST.place(worn_patch(0.9, 0.9, 2.2, 2.2, seed=8, opacity=0.6))


def mailbox_shadow():
    return POST.place(ground_shadow(1.6, 1.6, 0.8, 0.8, reach=1.4, opacity=0.22))



"""The buildings where things are made and bought: the workshop's barn with its paint pots and sawing place,
the glass greenhouse, the summer kitchen with its stove under a roof on posts, the clay oven, the
carpenter's bench in its yard; and two that stand in the way of new land, the old fence and the bridge.

Each has ruins as well as its finished look, and those that produce have a loop that plays while they work.
See _yard for the frame the pictures are drawn in.
"""

import random

from board.buildings._homestead import puff
from board.buildings._yard import (Footprint, ground_shadow, plank, roof_along_v, rubble, stones, walls,
                                   worn_patch)
from kit import iso, shapes
from kit.iso import CELL, project
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, sideways
from kit.palette import ALERT, BARK, GOLD, INK, LEAVES, PAPER, STONE, WATER, WHITE, WOOD, Ramp
from kit.plants import flower, foliage, leaf, tuft
from kit.svg import group, within

ROOF = Ramp("#ff8a5e", "#d64a32")
SHINGLE = Ramp("#9bc3d9", "#5a86a8")
GLASS = Ramp("#e6fbff", "#9fdff0")
CLAY = Ramp("#f0a978", "#b8643c")
FIRE = Ramp("#ffe27a", "#ff7a2e")
PLANKS = Ramp("#e8b877", "#b97c3f")
PAINTS = (ALERT, GOLD, Ramp("#8fd0ff", "#3f8fdc"), Ramp("#b6f07a", "#58b03a"))


def inset(footprint, margin):
    """The block that the footprint leaves with `margin` cells on each side."""
    return iso.Block(margin, margin, footprint.size[0] - 2 * margin, footprint.size[1] - 2 * margin, 0)


# ---- Shared pieces

def plinth(block, height=6):
    base = block._replace(height=height)
    joints = line("".join(shapes.polyline((x, 0), (x, -height)) for x in range(-120, 121, 11)), STONE.edge, 1, 0.5)
    return iso.box(base, STONE, joints, joints), base


def cottage(block, wall=PAPER, roof=ROOF, height=44, rise=34, left=(), right=(), chimney=None, ruined=None):
    """A house of walls on a plinth with a gable roof whose ridge runs along v; `chimney` is its (u, v)
    share of the block. Answers the drawing and the chimney's top.

    With a seed for `ruined` it is the same house left to fall down: weathered walls with cracks and ivy, a
    hole in the roof over bare rafters and a chimney broken off. Its openings come from `window` and `door`
    with the same flag, so that it keeps the shape of the house it will become."""
    if ruined is not None:
        wall, roof = weathered(wall), weathered(roof, 0.22)
        left = list(left) + wear(block.length, height, ruined)
        right = list(right) + wear(block.depth, height, ruined + 1)
    base_drawing, base = plinth(block)
    body = base.above(height)
    parts = [base_drawing, walls(body, wall, list(left), list(right)), roof_along_v(body, rise, roof, wall)]
    if ruined is not None:
        parts.append(roof_hole(body, rise, seed=ruined))
    top = None
    if chimney:
        stack = iso.Block(block.u + block.length * chimney[0], block.v + block.depth * chimney[1], 0.7, 0.7,
                          rise + 24, body.z + body.height - 4)
        if ruined is not None:
            stack = stack._replace(height=rise * 0.55)
            loose = iso.Block(stack.u + 0.35, stack.v, 0.35, 0.3, 7, stack.z + stack.height)
            parts += [iso.box(stack, STONE.shaded(0.1), iso.courses(stack, 7), iso.courses(stack, 7)),
                      iso.box(loose, STONE.shaded(0.15))]
        else:
            parts += [iso.box(stack, STONE, iso.courses(stack, 7), iso.courses(stack, 7)),
                      fill(stack.above(1).face((0.1, 0.1, 1), (0.9, 0.1, 1), (0.9, 0.9, 1), (0.1, 0.9, 1)), INK)]
            top = project(*stack.point(0.5, 0.5, 1))
    if ruined is not None:
        parts.append(ivy(block, height, ruined))
    return parts, top


# ---- A house left to fall down: the pieces of `cottage` with `ruined`, for houses drawn in their own way too

DARK = Ramp("#6b4a34", "#2e1d12")


def weathered(ramp, share=0.16):
    """A paint gone dull and grey with the years."""
    return ramp.toward("#b9ad98", share).shaded(share * 0.6)


def window(x, y, width, height, ruined=False):
    """The kit's window, or its dark empty frame with a shard of glass left and a board nailed across."""
    if not ruined:
        return iso.window(x, y, width, height)
    left, top = x - width / 2, y - height / 2
    shard = shapes.polygon((left, top), (left + width * 0.5, top), (left + width * 0.15, top + height * 0.45),
                           (left, top + height * 0.7))
    return [inked(shapes.rect(left, top, width, height, 2), linear(DARK, end=(1, 1)),
                  fill(shard, WATER.light, 0.6), width=1.5),
            inked(shapes.rect(left - 2, top + height, width + 4, 3, 1), WOOD.shaded(0.3), width=1.3),
            board(left - 4, y + height * 0.3, left + width + 4, y - height * 0.25)]


def door(x, width, height, ramp=WOOD, ruined=False):
    """The kit's door, or its dark doorway with the door hanging from one hinge."""
    if not ruined:
        return iso.door(x, width, height, ramp)
    half = width / 2
    doorway = (f"M{x - half:g} 0V{half - height:g}A{half:g} {half:g} 0 0 1 {x + half:g} {half - height:g}V0Z")
    leaf = group(iso.door(0, width * 0.8, height * 0.82, weathered(ramp, 0.3)), at=(x - half + width * 0.4, 1),
                 rotate=-9)
    return [inked(doorway, linear(DARK, end=(1, 1)), width=1.5), leaf]


def board(x1, y1, x2, y2, width=4.5):
    """A plank nailed over a flat face from one point to another."""
    return [line(shapes.polyline((x1, y1), (x2, y2)), INK, width + 2.6),
            line(shapes.polyline((x1, y1), (x2, y2)), WOOD.shaded(0.15).light, width),
            fill(shapes.circle(x1 + (x2 - x1) * 0.12, y1 + (y2 - y1) * 0.12, 0.9), INK),
            fill(shapes.circle(x1 + (x2 - x1) * 0.88, y1 + (y2 - y1) * 0.88, 0.9), INK)]


def wear(cells, height, seed):
    """Cracks and bare bricks where the plaster has fallen, on a wall `cells` long (a flat drawing, see
    iso.Block.on_left)."""
    chance = random.Random(seed)
    reach = cells * CELL / 2
    drawing = []
    for _ in range(2):
        x = chance.uniform(-reach * 0.8, reach * 0.8)
        y = -height
        path = [(x, y)]
        while y < -height * 0.35:
            x, y = x + chance.uniform(-5, 5), y + chance.uniform(5, 9)
            path.append((x, y))
        drawing.append(line(shapes.polyline(*path), INK, 1.3, opacity=0.55))
    x, y = chance.choice((-reach * 0.85, reach * 0.85 - 20)), -chance.uniform(height * 0.15, height * 0.3)
    patch = shapes.blob((x, y), (x + 9, y - 5), (x + 20, y - 2), (x + 17, y + 7), (x + 5, y + 8))
    bricks = "".join(shapes.polyline((x + 1, y + d), (x + 20, y + d)) for d in (-1, 4)) + \
        "".join(shapes.polyline((x + a, y + d), (x + a, y + d + 5)) for a, d in ((7, -1), (14, -1), (10, 4)))
    drawing.append([inked(patch, BRICK_BARE, line(bricks, BRICK_BARE.edge, 0.9, opacity=0.7), width=1.1)])
    return drawing


BRICK_BARE = Ramp("#dba487", "#b07458")


def roof_hole(walls_block, rise, eaves=0.35, thickness=5, seed=0):
    """A hole broken through the lit side of `roof_along_v`'s roof, down to bare rafters under the ridge."""
    _, _, top, _ = iso.roof_blocks(walls_block, rise, eaves, thickness, walls_block.length)
    chance = random.Random(seed)

    def on_slope(down, across):
        """A point of the lit slope: `down` from the ridge (0) to the eaves (1), `across` along v."""
        return project(*top.point(0.5 + down / 2, across, 1 - down))

    start = chance.uniform(0.18, 0.3)
    end = start + chance.uniform(0.32, 0.42)
    steps = 5
    lower = [(chance.uniform(0.45, 0.75), start + (end - start) * i / steps) for i in range(steps + 1)]
    outline = shapes.polygon(on_slope(0, start), *(on_slope(d, a) for d, a in lower), on_slope(0, end))
    rafters = [[line(shapes.polyline(on_slope(0, a), on_slope(d + 0.1, a)), INK, 6),
                line(shapes.polyline(on_slope(0, a), on_slope(d + 0.1, a)), WOOD.shaded(0.2).light, 3.4)]
               for d, a in lower[1:-1:2]]
    tiles = [inked(shapes.polygon((x - 6, y), (x - 2, y - 4), (x + 6, y - 2), (x + 3, y + 2)), DARK.light, width=1)
             for x, y in (on_slope(d + 0.05, a) for d, a in lower[::2])]
    return [inked(outline, linear(DARK, end=(0, 1)), width=1.6), rafters,
            line(shapes.polyline(on_slope(0, start - 0.02), on_slope(0, end + 0.02)), INK, 6),
            line(shapes.polyline(on_slope(0, start - 0.02), on_slope(0, end + 0.02)), WOOD.shaded(0.2).light, 3.4),
            tiles]


def broken_roof(walls_block, rise, ramp, gable, keep=0.5, seed=0, eaves=0.35):
    """The back part of `roof_along_v`'s roof, broken off `keep` of the way along v, its ridge beam and rafters
    sticking out of the break."""
    _, _, top, _ = iso.roof_blocks(walls_block, rise, eaves, 5, walls_block.length)
    chance = random.Random(seed)

    def on_roof(along, across):
        return project(*top.point(along, across, 1 - abs(2 * along - 1)))

    cut = [on_roof(a, keep + chance.uniform(-0.08, 0.08)) for a in (-0.3, 0, 0.2, 0.4, 0.5, 0.6, 0.8, 1.0, 1.3)]
    cut[0], cut[-1] = (cut[0][0], cut[0][1] + 40), (cut[-1][0], cut[-1][1] + 40)
    back = [(x + 400, y - 200) for x, y in reversed(cut)]
    kept = within(shapes.polygon(*cut, *back), roof_along_v(walls_block, rise, weathered(ramp, 0.22), weathered(gable), eaves))
    beams = [plank(top.point(0.5, keep - 0.1, 1), top.point(0.5, keep + 0.18, 1), 4, WOOD.shaded(0.2)),
             plank(top.point(0.75, keep, 0.5), top.point(0.8, keep + 0.14, 0.4), 3.4, WOOD.shaded(0.2))]
    return [kept, beams]


def ivy(block, height, seed):
    """Ivy that climbs the front corner of a house's walls."""
    chance = random.Random(seed)
    x, y = project(block.u + block.length, block.v + block.depth, 6)
    leaves = []
    for i in range(7):
        dx, dy = chance.uniform(-7, 7), -i * height / 8
        leaves.append(leaf((x + dx, y + dy - 4), chance.uniform(7, 10), chance.choice((-60, -30, 30, 60, 120)),
                           LEAVES.shaded(0.1)))
    stem = line(shapes.polyline(*((x + (3 if i % 2 else -3), y - i * height / 8) for i in range(7))), LEAVES.dark, 1.4)
    return [stem, leaves]


def fallen_tiles(points, roof, seed=0):
    """Tiles fallen from a roof into the grass, at (u, v) points."""
    chance = random.Random(seed)
    return [group(inked(shapes.polygon((-7, 0), (-2, -5), (7, -3), (3, 2)), weathered(roof, 0.22).light, width=1.2),
                  at=project(u, v), rotate=chance.uniform(-30, 30)) for u, v in points]


def yard_ground(footprint, seed=0):
    return footprint.place(worn_patch(0.6, 0.6, footprint.size[0] - 1.2, footprint.size[1] - 1.2, seed=seed,
                                      opacity=0.55))


def yard_shadow(footprint, block):
    return footprint.place(ground_shadow(block.u, block.v, block.length, block.depth, reach=1.6))


def smoke(origin, step, steps, sprite):
    """Three puffs a third of the way apart, rising and drifting with the wind, as placements."""
    placements = []
    for lag in range(3):
        share = ((step + lag * steps / 3) % steps) / steps
        size = min(3, int(share * 4))
        placements.append([f"{sprite}_{size}", round(origin[0] + 14 * share + 3 * share * share),
                           round(origin[1] - 6 - 60 * share)])
    return placements


def smoke_puffs(sprite, save):
    for index, radius, opacity in ((0, 4, 1.0), (1, 6, 0.95), (2, 8, 0.85), (3, 10, 0.6)):
        save(f"{sprite}_{index}", group(puff(radius), opacity=opacity), outline=[])


def flame(step):
    """A small fire that leaps from frame to frame."""
    lean = (0, 2, -2, 1)[step % 4]
    tall = (16, 19, 14, 18)[step % 4]
    outer = f"M-9 0Q-11-8-4-{tall - 4}Q{lean}-{tall + 2} 3-{tall - 5}Q11-8 9 0Z"
    inner = f"M-4 0Q-5-5 0-{tall - 8}Q5-5 4 0Z"
    return [inked(outer, rounded(FIRE), ink=ALERT.edge, width=1.2), fill(inner, GOLD.light)]


# ---- The workshop: a blue-roofed barn with a wide door, its paint pots and its sawing place

WORKSHOP = Footprint((9, 12))
#: The parts table's rectangles: (offset, size).
WORKSHOP_BODY = ((2, -1), (7, 8))
WORKSHOP_PAINT = ((2, 1), (2, 2))
WORKSHOP_WORKPLACE = ((0, 6), (4, 5))


def workshop_block():
    """The barn keeps to the back of its body's rectangle, clear of the paint pots and the sawing place."""
    u, v = WORKSHOP.rect(*WORKSHOP_BODY)
    paint_u, _ = WORKSHOP.rect(*WORKSHOP_PAINT)
    return iso.Block(u + 0.4, v + 0.6, paint_u - u - 0.8, WORKSHOP.size[1] - v - 1.2, 0)


IRON = Ramp("#b9bcc6", "#6a6e7c")


def wall_tools():
    """A saw, a hammer and a pair of pincers hung on pegs, for a wall's flat frame (origin at the wall's foot)."""
    saw = [inked("M-10-40L-10-24L4-20L4-38Z", linear(IRON), line("M-10-24L-8-22L-6-24L-4-22L-2-24L0-22L2-24L4-20", INK, 0.8),
                 width=1.1), inked("M4-40H10V-30H4Z", rounded(WOOD), width=1.1)]
    hammer = [line("M16-40V-22", INK, 4), line("M16-40V-22", WOOD.light, 2.2), inked("M11-42H21V-37H11Z", IRON, width=1)]
    pegs = [fill(shapes.circle(x, -42, 1.4), INK) for x in (-3, 16)]
    return [pegs, saw, hammer]


def workshop(ruined=False):
    block = workshop_block()
    side = [door(-30, 40, 40, WOOD, ruined), [] if ruined else line("M-50-2L-10-38M-50-38L-10-2", WOOD.dark, 2.4, opacity=0.7),
            window(24, -26, 18, 16, ruined), [] if ruined else group(wall_tools(), at=(0, 2), scale=0.8)]
    gable = [window(0, -28, 18, 16, ruined), line("M-24 0V-44M24 0V-44", WOOD.dark, 3)]
    drawing, _ = cottage(block, PLANKS, SHINGLE, height=48, rise=40, left=gable, right=side, ruined=21 if ruined else None)
    if ruined:
        u, v, length, depth = block.u, block.v, block.length, block.depth
        return WORKSHOP.place(drawing, fallen_tiles([(u + length + 0.6, v + depth * 0.3), (u + length * 0.4, v + depth + 0.7),
                                                     (u + length + 1.0, v + depth * 0.7)], SHINGLE),
                              plank((u + length * 0.2, v + depth + 0.8, 2), (u + length + 0.8, v + depth * 0.6, 10), 4),
                              rubble([(u + length + 0.8, v + depth * 0.5)], seed=21),
                              [tuft(project(u + length + a, v + depth * b), 10) for a, b in ((0.5, 0.1), (0.3, 0.95))])
    u, v, length, depth = block.u, block.v, block.length, block.depth
    # Boards leant against the shaded wall to season, and a keg of nails by the door.
    boards = [plank((u + length + 0.25, v + depth * share, 0), (u + length, v + depth * share - 0.3, 40), 5, PLANKS)
              for share in (0.05, 0.12, 0.19)]
    kx, ky = project(u + length + 0.5, v + depth * 0.95)
    keg = [inked(f"M{kx - 7} {ky}V{ky - 14}H{kx + 7}V{ky}Q{kx} {ky + 3} {kx - 7} {ky}Z", sideways(WOOD),
                 line(f"M{kx - 7} {ky - 4}H{kx + 7}M{kx - 7} {ky - 10}H{kx + 7}", INK, 1, 0.6)),
           inked(shapes.ellipse(kx, ky - 14, 7, 2.6), IRON.shaded(0.2), width=1.1)]
    return WORKSHOP.place(drawing, boards, keg, tuft(project(u + length + 0.5, v + 0.1), 9))


def workshop_ruins():
    return workshop(ruined=True)


def paint_pots():
    u, v = WORKSHOP.rect(*WORKSHOP_PAINT)
    pots = []
    for index, (a, b) in enumerate(((0.5, 0.6), (1.3, 0.7), (0.8, 1.4))):
        x, y = project(u + a, v + b)
        ramp = PAINTS[index]
        pots.append(group(inked("M-8 0V-14H8V0Q0 3-8 0Z", sideways(STONE)),
                          inked(shapes.ellipse(0, -14, 8, 3), ramp), at=(x, y)))
    brush = plank((u + 1.4, v + 1.5, 0), (u + 1.9, v + 1.1, 10), 2.5, BARK)
    return WORKSHOP.place(pots, brush)


def workplace():
    """The sawing place: a plank across two trestles with a saw left in its cut, sawdust under it, and a
    chopping block with its axe by a pile of logs."""
    u, v = WORKSHOP.rect(*WORKSHOP_WORKPLACE)

    def trestle(a):
        return [plank((u + a - 0.3, v + b - 0.25, 0), (u + a, v + b, 20), 3) for b in (1.2, 3.6)] + \
               [plank((u + a + 0.3, v + b + 0.25, 0), (u + a, v + b, 20), 3) for b in (1.2, 3.6)] + \
               [plank((u + a, v + 1.2, 20), (u + a, v + 3.6, 20), 4)]

    top = iso.Block(u + 0.4, v + 2.0, 2.8, 0.7, 4, 21)
    cut = project(u + 2.0, v + 2.35, 25)
    saw = [inked(f"M{cut[0] - 2} {cut[1] + 2}L{cut[0] + 14} {cut[1] - 14}L{cut[0] + 22} {cut[1] - 8}L{cut[0] + 6} {cut[1] + 6}Z",
                 linear(IRON), width=1.1),
           inked(f"M{cut[0] + 14} {cut[1] - 14}l6-6l8 7l-6 5Z", rounded(WOOD), width=1.1)]
    dust = [fill(shapes.ellipse(*project(u + 2.0, v + 2.6), 14, 5), Ramp("#f6deb0", "#e0b878"), 0.85)]
    x, y = project(u + 3.3, v + 4.3)
    block = [inked(f"M{x - 10} {y}V{y - 12}H{x + 10}V{y}Q{x} {y + 4} {x - 10} {y}Z", sideways(BARK)),
             inked(shapes.ellipse(x, y - 12, 10, 4), rounded(Ramp("#ffe9b8", "#e9bc78")), width=1.2),
             line(f"M{x + 2} {y - 14}L{x + 14} {y - 30}", INK, 4.4), line(f"M{x + 2} {y - 14}L{x + 14} {y - 30}", WOOD.light, 2.4),
             inked(f"M{x - 4} {y - 20}L{x + 4} {y - 10}L{x + 8} {y - 16}Z", IRON, width=1)]
    logs = [group(inked(shapes.circle(0, 0, 6), rounded(Ramp("#ffe9b8", "#e9bc78")),
                        line(shapes.circle(0, 0, 2.4), Ramp("#ffe9b8", "#e9bc78").edge, 0.8, 0.6), width=1.4),
                  at=project(u + 3.5, v + b, z)) for b, z in ((0.9, 6), (1.6, 6), (1.25, 16))]
    return WORKSHOP.place(dust, trestle(0.9), trestle(2.7), iso.box(top, PLANKS), saw, logs, block, tuft(project(u + 3.6, v + 4.6), 9), tuft(project(u + 0.3, v + 4.2), 9))


# ---- The greenhouse: walls and roof of glass on a white frame, full of green

GREENHOUSE = Footprint((6, 6))


def greenhouse_block():
    return inset(GREENHOUSE, 0.7)


def glass_wall(length, height, panes):
    width = length * iso.CELL
    frames = "".join(shapes.polyline((-width / 2 + width * i / panes, 0), (-width / 2 + width * i / panes, -height))
                     for i in range(1, panes))
    return [line(frames, WHITE, 3), line(f"M{-width / 2} {-height / 2}H{width / 2}", WHITE, 2.4),
            fill(shapes.polygon((-width / 2 + 4, -height + 6), (-width / 2 + 14, -height + 6),
                                (-width / 2 + 4, -height + 24)), WHITE, 0.6)]


def greenhouse(plants=True):
    block = greenhouse_block()
    base_drawing, base = plinth(block, 5)
    body = base.above(40)
    green = []
    extras = []
    if plants:
        # Tomatoes on canes and flowers in pots, tall enough to show through the glass.
        for index, (a, b) in enumerate(((0.25, 0.3), (0.65, 0.3), (0.3, 0.7), (0.7, 0.72), (0.5, 0.5))):
            x, y = project(*body.point(a, b, 0))
            green.append(line(f"M{x} {y}V{y - 34}", BARK.dark, 1.6))
            green.append(foliage([(x - 7, y - 12, 8), (x + 6, y - 16, 7), (x - 2, y - 26, 8)], seed=index))
            green += [inked(shapes.circle(x + dx, y - dy, 2.8), rounded(ALERT), width=0.8) for dx, dy in ((-4, 14), (5, 20), (0, 28))]
        # A watering can and a tray of seedlings by the door.
        cx, cy = project(*body.point(1, 0.2, 0))
        extras = [group(inked("M-7 0V-10H7V0Z", sideways(Ramp("#a6e07a", "#3f9142")), width=1.2),
                        line("M7-8L15-14", INK, 2.6), line("M7-8L15-14", Ramp("#a6e07a", "#3f9142").light, 1.2),
                        line("M-5-10Q0-16 5-10", INK, 1.2), at=(cx + 14, cy + 8)),
                  group(inked("M-10 0L-8-5H8L10 0Z", WOOD, width=1.1),
                        [leaf((dx, -5), 5, turn, LEAVES) for dx, turn in ((-6, -20), (-2, 20), (2, -20), (6, 20))],
                        at=(cx + 30, cy + 2))]
    glass = Ramp(GLASS.light, GLASS.dark)
    translucent = group(walls(body, glass, glass_wall(body.depth, 40, 4), glass_wall(body.length, 40, 4)),
                        roof_along_v(body, 30, Ramp("#f1fdff", "#b8e9f5"), glass), opacity=0.62 if plants else 0.82)
    return GREENHOUSE.place(base_drawing, green, translucent, highlight(*project(*body.point(0.2, 1, 0.8)), 8, 3), extras)


def greenhouse_ruins():
    """The frame still stands, but its glass has gone dull and cracked, panes are out and lie in shards, and
    weeds have grown up inside."""
    block = greenhouse_block()
    base_drawing, base = plinth(block, 5)
    body = base.above(40)
    u, v, length, depth = base.u, base.v, base.length, base.depth
    weeds = []
    for a, b in ((0.3, 0.35), (0.7, 0.4), (0.45, 0.7), (0.75, 0.75), (0.2, 0.75)):
        x, y = project(*body.point(a, b, 0))
        weeds.append(foliage([(x - 7, y - 10, 8), (x + 6, y - 12, 7), (x, y - 20, 8)], Ramp("#b8d77a", "#6e9a3c"), seed=int(a * 10)))
    glass = weathered(Ramp(GLASS.light, GLASS.dark), 0.35)

    def cracked(cells, height, seed):
        chance = random.Random(seed)
        reach = cells * iso.CELL / 2
        holes, cracks = [], ""
        for i in range(2):
            x, y = chance.uniform(-reach * 0.7, reach * 0.5), -chance.uniform(height * 0.4, height * 0.8)
            holes.append(fill(shapes.polygon((x, y), (x + 14, y - 4), (x + 18, y + 8), (x + 6, y + 14), (x - 2, y + 6)), DARK.dark, 0.45))
            cracks += shapes.polyline((x + 18, y + 8), (x + 26, y + 4), (x + 30, y + 14)) + \
                shapes.polyline((x - 2, y + 6), (x - 10, y + 12), (x - 12, y + 20))
        return [glass_wall(cells, height, 4), holes, line(cracks, WHITE, 1.4, 0.9)]

    dull = group(walls(body, glass, cracked(body.depth, 40, 1), cracked(body.length, 40, 2)),
                 roof_along_v(body, 30, weathered(Ramp("#f1fdff", "#b8e9f5"), 0.35), glass), opacity=0.8)
    shards = [inked(shapes.polygon((x - 6, y), (x, y - 6), (x + 7, y - 1)), GLASS, width=1)
              for x, y in (project(u + length + 0.6, v + 1), project(u + 1.4, v + depth + 0.7),
                           project(u + length + 0.9, v + depth * 0.7), project(u + length * 0.5, v + depth + 0.5))]
    pane = group(inked(shapes.rect(-10, -24, 20, 24, 2), Ramp(GLASS.light, GLASS.dark), line("M-10-12H10", WHITE, 2.4),
                       width=1.4), at=project(u + length + 0.5, v + depth * 0.4), rotate=-24)
    return GREENHOUSE.place(base_drawing, weeds, dull, roof_hole(body, 30, seed=32), pane, shards,
                            [tuft(project(u + length + a, v + depth * b), 10) for a, b in ((0.4, 0.2), (0.3, 0.9))])


# ---- The summer kitchen: a stove with a chimney and a cooking pot under a roof on posts

KITCHEN = Footprint((6, 6))


def kitchen_block():
    return inset(KITCHEN, 0.8)


def stove_block():
    block = kitchen_block()
    return iso.Block(block.u + 0.3, block.v + 0.3, 1.8, 2.2, 26, 5)


def kitchen_fire(step):
    """The fire in the stove's mouth while the kitchen cooks."""
    return KITCHEN.place(group(flame(step), at=project(*stove_block().point(1, 0.5, 0.35)), scale=0.8))


def kitchen():
    block = kitchen_block()
    base_drawing, base = plinth(block, 5)
    u, v, length, depth = block.u, block.v, block.length, block.depth
    stove = iso.Block(u + 0.3, v + 0.3, 1.8, 2.2, 26, base.height)
    table = iso.Block(u + length - 1.9, v + depth - 1.6, 1.5, 1.2, 4, base.height + 18)
    posts = [iso.Block(u + a, v + b, 0.35, 0.35, 62, base.height)
             for a, b in ((0.1, 0.1), (length - 0.45, 0.1), (0.1, depth - 0.45), (length - 0.45, depth - 0.45))]
    pot_at = project(*stove.point(0.55, 0.5, 1))
    pot = group(inked("M-10 0Q-12-12-9-14H9Q12-12 10 0Q0 4-10 0Z", sideways(Ramp("#7b7f8e", "#3e4150"))),
                inked(shapes.ellipse(0, -14, 9, 3), Ramp("#f3e2b8", "#c9a76a")), at=pot_at)
    canopy = iso.Block(u - 0.1, v - 0.1, length + 0.2, depth + 0.2, 0, base.height + 62)
    stack = iso.Block(u + 0.5, v + 0.5, 0.7, 0.7, 44, base.height + 26)
    parts = [base_drawing, [iso.box(post, WOOD) for post in posts[:1]],
             iso.box(stove, STONE, iso.courses(stove, 7), iso.courses(stove, 7)),
             iso.box(stack, STONE, iso.courses(stack, 7), iso.courses(stack, 7)), pot,
             iso.box(table, WOOD), iso.box(table._replace(height=18, z=base.height, length=0.3, depth=0.3), WOOD),
             [iso.box(post, WOOD) for post in posts[1:]],
             roof_along_v(canopy._replace(height=1), 26, ROOF, PAPER)]
    mouth = project(*stove.point(1, 0.5, 0.3))
    parts.append(glow(mouth[0], mouth[1], 7, 5, GOLD.light, 0.6))
    vegetables = [group(inked(shapes.circle(0, 0, 3.2), rounded(color), width=1), at=project(*table.point(a, b, 1)))
                  for a, b, color in ((0.3, 0.4, ALERT), (0.6, 0.5, Ramp("#ffb35c", "#e9781f")),
                                      (0.4, 0.75, LEAVES))]
    return KITCHEN.place(parts, vegetables)


#: Where the kitchen's smoke leaves its chimney, from the front corner.
KITCHEN_SMOKE = KITCHEN.at(0.8 + 0.85, 0.8 + 0.85, 5 + 26 + 44)


def kitchen_ruins():
    """Its back posts still hold what is left of the roof; the front ones have snapped, the stove is broken down
    to its lower courses, its chimney has fallen and the pot lies on its side."""
    block = kitchen_block()
    base_drawing, base = plinth(block, 5)
    u, v, length, depth = block.u, block.v, block.length, block.depth
    stove = iso.Block(u + 0.3, v + 0.3, 1.8, 2.2, 16, base.height)
    posts = [iso.Block(u + a, v + b, 0.35, 0.35, h, base.height)
             for a, b, h in ((0.1, 0.1, 62), (length - 0.45, 0.1, 62), (0.1, depth - 0.45, 22), (length - 0.45, depth - 0.45, 14))]
    canopy = iso.Block(u - 0.1, v - 0.1, length + 0.2, depth + 0.2, 1, base.height + 61)
    stack = iso.Block(u + 0.5, v + 0.5, 0.7, 0.7, 10, base.height + 16)
    pot = group(inked("M-10 0Q-12-12-9-14H9Q12-12 10 0Q0 4-10 0Z", sideways(Ramp("#7b7f8e", "#3e4150").shaded(0.15))),
                at=project(u + length + 0.4, v + depth * 0.4), rotate=-80)
    fallen_stack = iso.Block(u + length - 1.4, v + depth + 0.2, 1.6, 0.6, 10)
    return KITCHEN.place(base_drawing, iso.box(posts[0], weathered(WOOD, 0.3)),
                         iso.box(stove, STONE.shaded(0.1), iso.courses(stove, 7), iso.courses(stove, 7)),
                         iso.box(stack, STONE.shaded(0.1)), [iso.box(post, weathered(WOOD, 0.3)) for post in posts[1:]],
                         broken_roof(canopy, 26, ROOF, PAPER, keep=0.45, seed=5),
                         plank((u + length, v + 1, 2), (u + 1, v + depth + 0.6, 6), 5),
                         iso.box(fallen_stack, STONE.shaded(0.15), iso.courses(fallen_stack, 7)), pot,
                         fallen_tiles([(u + length + 0.6, v + 2.6), (u + 1.4, v + depth + 0.8), (u + length * 0.6, v + depth + 0.5)], ROOF),
                         rubble([(u + length * 0.6, v + depth * 0.6)], seed=5),
                         [tuft(project(u + a, v + b), 10) for a, b in ((3.5, 1.5), (1.5, 4.1), (4.4, 4.4))])


# ---- The oven: a dome of clay on a stone table, with a wood pile

OVEN = Footprint((5, 5))


OVEN_TABLE = iso.Block(0.8, 0.8, 3.2, 3.2, 14)


def oven_fire(step):
    """The fire in the oven's mouth while it bakes."""
    top = project(*OVEN_TABLE.point(0.5, 0.5, 1))
    return OVEN.place(group(flame(step), at=(top[0] + 19, top[1] + 3), scale=0.75))


def split_logs(u, v, rows, seed=0, ramp=Ramp("#ffe9b8", "#e9bc78")):
    """A stack of split logs, their cut ends towards the viewer, at (u, v)."""
    chance = random.Random(seed)
    logs = []
    for row, count in enumerate(rows):
        for i in range(count):
            x, y = project(u + i * 0.55 + row * 0.27, v, 0)
            y -= row * 8.5
            logs.append(group(inked(shapes.circle(0, 0, 5), rounded(ramp), line(shapes.circle(0, 0, 2.2), ramp.edge, 0.8, 0.6),
                                    width=1.3), at=(x + chance.uniform(-1, 1), y - 5)))
    return logs


def oven(broken=False):
    table = OVEN_TABLE
    top = project(*table.point(0.5, 0.5, 1))
    x, y = top
    dome = (f"M{x - 40} {y}Q{x - 42} {y - 48} {x} {y - 54}Q{x + 42} {y - 48} {x + 40} {y}Q{x} {y + 12} {x - 40} {y}Z")
    mouth = (f"M{x + 6} {y + 4}Q{x + 6} {y - 22} {x + 20} {y - 22}Q{x + 32} {y - 20} {x + 32} {y + 2}"
             f"Q{x + 19} {y + 8} {x + 6} {y + 4}Z")
    arch = (f"M{x + 1} {y + 5}Q{x} {y - 29} {x + 20} {y - 29}Q{x + 38} {y - 27} {x + 37} {y + 3}"
            f"L{x + 32} {y + 2}Q{x + 32} {y - 20} {x + 20} {y - 22}Q{x + 6} {y - 22} {x + 6} {y + 4}Z")
    bricks = "".join(f"M{x + 20 + 15 * a} {y - 10 - 13 * b}L{x + 20 + 19 * a} {y - 11 - 17 * b}"
                     for a, b in ((-0.93, 0.2), (-0.7, 0.75), (0, 1), (0.7, 0.8), (0.95, 0.2)))
    table_parts = iso.box(table, STONE, iso.courses(table, 7), iso.courses(table, 7))
    # The baker's peel: its blade on the ground and its handle up, drawn from the blade's foot.
    peel = [line("M0-16L-10-62", INK, 5.4), line("M0-16L-10-62", WOOD.light, 3),
            inked("M-4-18Q-8-2 0 2Q10 0 8-16Z", sideways(WOOD), width=1.4)]
    if broken:
        # The dome has fallen in: only its lower wall stands, cracked, round a heap of its own clay.
        rim = (f"M{x - 40} {y}Q{x - 41} {y - 26} {x - 30} {y - 34}L{x - 22} {y - 26}L{x - 14} {y - 38}L{x - 4} {y - 24}"
               f"L{x + 8} {y - 30}L{x + 16} {y - 18}L{x + 26} {y - 28}L{x + 34} {y - 16}Q{x + 41} {y - 12} {x + 40} {y}"
               f"Q{x} {y + 12} {x - 40} {y}Z")
        inside = (f"M{x - 34} {y - 10}Q{x} {y - 30} {x + 34} {y - 12}Q{x} {y - 2} {x - 34} {y - 10}Z")
        cracked = weathered(CLAY, 0.22)
        shards = [group(inked(shapes.polygon((-8, 0), (-3, -7), (8, -4), (5, 2)), cracked.light, width=1.2),
                        at=project(u, v), rotate=r) for u, v, r in ((4.4, 2.8, 10), (3.0, 4.6, -20), (4.6, 4.2, 30),
                                                                     (1.0, 3.6, -5))]
        heap = [inked(shapes.ellipse(x + dx, y + dy, r, r * 0.6), rounded(cracked), width=1.2)
                for dx, dy, r in ((-12, -14, 9), (6, -16, 10), (-2, -10, 8), (16, -10, 7))]
        parts = [table_parts, fill(rim, INK), inked(rim, sideways(cracked),
                 line(f"M{x - 22} {y - 26}L{x - 18} {y - 12}L{x - 22} {y - 4}M{x + 16} {y - 18}L{x + 20} {y - 6}",
                      INK, 1.2, 0.6)),
                 inked(inside, linear(DARK), width=1.2), heap,
                 leaf((x - 8, y - 30), 10, -30, LEAVES.shaded(0.1)), leaf((x + 2, y - 32), 9, 25, LEAVES.shaded(0.1)),
                 rubble([(3.8, 1.8)], seed=9), shards,
                 split_logs(0.4, 4.4, (2,), seed=3, ramp=weathered(Ramp("#ffe9b8", "#e9bc78"), 0.35)),
                 group(peel, at=project(4.2, 4.9), rotate=-75)]
    else:
        loaves = [group(inked("M-8 0Q-9-9 0-9Q9-9 8 0Z", rounded(Ramp("#f7c76f", "#c7812f")),
                              line("M-4-7L-2-3M1-8L3-4", Ramp("#f7c76f", "#c7812f").edge, 1), width=1.2),
                        at=project(*point)) for point in ((3.9, 1.4, 14), (3.9, 2.1, 14))]
        parts = [table_parts,
                 inked(dome, sideways(CLAY), line(f"M{x - 30} {y - 12}Q{x} {y - 4} {x + 30} {y - 12}", CLAY.edge, 1.2, 0.5),
                       line(f"M{x - 34} {y - 30}Q{x - 8} {y - 20} {x + 8} {y - 24}", CLAY.edge, 1, 0.35)),
                 inked(arch, linear(BRICK_BARE), line(bricks, BRICK_BARE.edge, 1.2), width=1.4),
                 inked(mouth, linear(DARK), width=1.4), inked(shapes.ellipse(x - 2, y - 53, 5, 2.2), DARK.dark, width=1.2),
                 highlight(x - 18, y - 36, 8, 4), loaves, group(peel, at=project(4.3, 1.0), rotate=14)]
    parts.append(split_logs(0.3, 4.3, (3, 2, 1) if not broken else (), seed=2))
    return OVEN.place(parts, tuft(project(4.6, 0.8), 9), tuft(project(4.7, 4.4), 10))


#: Where the oven's smoke leaves the top of its dome, from the front corner.
OVEN_SMOKE = OVEN.at(2.4, 2.4, 14 + 54)


# ---- The bench: a carpenter's bench under an awning in a yard, with planks and a saw

BENCH = Footprint((11, 11))


def bench_block():
    return iso.Block(3.5, 3.5, 4.0, 4.0, 0)


def bench_top():
    block = bench_block()
    return iso.Block(block.u + 0.6, block.v + 0.8, 2.8, 1.4, 5, 22)


def bench_hammer(step):
    """The hammer that rises and falls on the bench while it works, with sparks as it strikes."""
    top = bench_top()
    angle = (-50, -20, 10, -20)[step % 4]
    parts = [group(line("M0 0L0-20", WOOD.dark, 3), inked(shapes.rect(-6, -26, 12, 6, 1.5), sideways(STONE), width=1.1),
                   at=project(*top.point(0.75, 0.5, 1)), rotate=angle)]
    if step % 4 == 2:
        x, y = project(*top.point(0.8, 0.5, 1))
        parts.append([fill(shapes.circle(x + dx, y - 3 + dy, 1.6), GOLD.light) for dx, dy in ((-5, -4), (4, -6), (7, -1))])
    return BENCH.place(parts)


def bench(broken=False):
    block = bench_block()
    u, v = block.u, block.v
    top = bench_top()
    legs = [plank((u + 0.8 + a, v + 1.0 + b, 0), (u + 0.8 + a, v + 1.0 + b, 22), 4)
            for a, b in ((0, 0), (2.4, 0), (0, 1.0), (2.4, 1.0))]
    posts = [plank((u + a, v + b, 0), (u + a, v + b, 60), 5) for a, b in ((0, 0), (block.length, 0), (0, block.depth),
                                                                          (block.length, block.depth))]
    canopy = iso.Block(u - 0.2, v - 0.2, block.length + 0.4, block.depth + 0.4, 1, 60)
    stack = [plank((u + 0.3 + i * 0.35, v + block.depth + 0.4, 3 + i * 4), (u + 3.4 + i * 0.35, v + block.depth + 0.4,
                                                                            3 + i * 4), 5, PLANKS) for i in range(3)]
    parts = [legs[:2], posts[:1]]
    if broken:
        # The bench's top has split and fallen between its legs; half the awning hangs on its back posts.
        parts += [plank((u + 0.6, v + 1.2, 2), (u + 3.2, v + 2.0, 12), 5, PLANKS),
                  legs[2:], posts[1:2], broken_roof(canopy, 18, ROOF, PAPER, keep=0.45, seed=4),
                  rubble([(u + 2.5, v + 3.2)], seed=4), plank((u + block.length, v + block.depth, 0),
                                                               (u + block.length - 0.5, v + block.depth - 1, 26), 5),
                  plank((u + 0.4, v + block.depth + 0.6, 2), (u + 3.0, v + block.depth + 0.9, 5), 5, weathered(PLANKS, 0.3)),
                  fallen_tiles([(u + block.length + 0.6, v + 2.0), (u + 1.0, v + block.depth + 1.4)], ROOF)]
    else:
        parts += [iso.box(top, PLANKS), legs[2:], posts[1:], stack,
                  roof_along_v(canopy, 18, ROOF, PAPER)]
        saw = group(inked("M0 0L22-6L24 0L2 6Z", sideways(STONE), width=1.1),
                    inked(shapes.rect(-8, -3, 9, 7, 2), WOOD, width=1.1), at=project(*top.point(0.3, 0.5, 1)))
        parts.append(saw)
    grass = [tuft(project(a, b), 10) for a, b in ((1.2, 2.0), (9.5, 3.1), (2.4, 9.4), (8.6, 9.1))]
    return BENCH.place(parts, grass)


# ---- The old fence: a long row of grey rotten boards across the way, taken down once repaired

FENCE = Footprint((1, 46))
#: Its wicket stands on the body's cells and the rest of it on the parts', counted along v from the hindmost
#: corner.
FENCE_BODY = ((0, 16), (1, 13))
FENCE_BODY_CUT = (17, 30)
FENCE_PARTS = {"part_left": (((0, 0), (1, 16)), (30, None)), "part_right": (((0, 29), (1, 17)), (None, 17))}


def old_fence():
    """A long fence of grey boards gone to ruin: boards fallen out or lying in the grass, its rails broken and
    sagging in places, brambles and nettles grown up along it, and in its middle a wicket chained shut."""
    grey = Ramp("#c9bba5", "#8c7d68")
    gate = (21, 25)
    boards, fallen = [], []
    for i in range(46):
        x, y = project(0.5, i + 0.5)
        if gate[0] <= i < gate[1]:
            continue
        if i % 7 == 4:
            fallen.append(group(inked("M0-3H24L27 0L24 3H0Z", rounded(grey.shaded(0.15)), width=1.1),
                                at=(x - 30, y + 10), rotate=(i * 13) % 30 - 15))
            continue
        height = 26 + (i * 7) % 9 - (6 if i % 5 == 3 else 0)
        lean = (-3, 2, 0, 4, -1)[i % 5] * (2.5 if i % 11 == 6 else 1)
        boards.append(group(inked(f"M-4 0L{-3 + lean}-{height}L{1 + lean}-{height + 4}L{4 + lean}-{height}L4 0Z",
                                  sideways(grey), line(f"M0-{height * 0.2}L{lean * 0.5}-{height * 0.8}", grey.edge, 0.9, 0.5),
                                  width=1.2), at=(x, y)))
    rails = []
    # Each rail runs in pieces: where it has broken, its end droops to the ground.
    for z in (8, 20):
        for a0, a1, droop in ((0.3, 9.4, 0), (9.4, 14.0, z - 2), (14.6, gate[0], 0), (gate[1], 33.0, 0), (33.0, 38.2, z - 3),
                              (38.6, 45.7, 0)):
            a, b = project(0.5, a0, z), project(0.5, a1, z - droop)
            rails += [line(shapes.polyline(a, b), INK, 6), line(shapes.polyline(a, b), "#a89a86", 3.4)]
    # The wicket: two stout posts and a door of boards with a chain and a rusty lock across it.
    posts = [plank((0.5, b, 0), (0.5, b, 40), 7, grey.shaded(0.1)) for b in (gate[0], gate[1])]
    door = []
    for k in range(6):
        x, y = project(0.5, gate[0] + 0.35 + k * 0.66)
        door.append(group(inked("M-4.5 0V-30L4.5-30V0Z", sideways(grey.shaded(0.05)), width=1.1), at=(x, y)))
    brace = [line(shapes.polyline(project(0.5, gate[0] + 0.3, 6), project(0.5, gate[1] - 0.3, 24)), INK, 5),
             line(shapes.polyline(project(0.5, gate[0] + 0.3, 6), project(0.5, gate[1] - 0.3, 24)), "#a89a86", 2.6)]
    cx, cy = project(0.5, (gate[0] + gate[1]) / 2, 18)
    lock = [line(f"M{cx - 20} {cy - 10}Q{cx} {cy + 2} {cx + 20} {cy + 10}", "#6d6a78", 2.4),
            inked(shapes.rect(cx - 4, cy - 1, 8, 8, 2), rounded(Ramp("#c98a5a", "#7a4a26")), width=1.1),
            line(f"M{cx - 2.5} {cy - 1}V{cy - 5}Q{cx} {cy - 8} {cx + 2.5} {cy - 5}V{cy - 1}", INK, 1.2)]
    weeds = []
    for i in range(2, 46, 5):
        x, y = project(0.9, i + 0.3)
        weeds.append(foliage([(x - 5, y - 6, 6), (x + 5, y - 8, 6), (x, y - 14, 7)], ramp=Ramp("#8fbf5a", "#3f7a3a"), seed=i))
        if i % 3 == 0:
            weeds.append(inked(shapes.circle(x + 3, y - 12, 2.2), rounded(Ramp("#8a8fd6", "#2f2f6e")), width=0.8))
    grass = [tuft(project(0.9, i + 0.2), 10) for i in range(1, 46, 4)]
    return FENCE.place(rails, boards, posts[:1], door, brace, lock, posts[1:], fallen, weeds, grass)


# ---- The bridge: planks on piers over the water, broken in the middle until it is mended

#: It stands on one cell, and its body, which the parts table lays out, reaches 15 by 8 cells forward from
#: there: the drawing's frame is that cell's.
BRIDGE = Footprint((1, 1))


#: The near railing of the mended bridge is a part of its own, which the hedgehog walks behind.
BRIDGE_FRONT = ((-14, -7), (15, 3))


def bridge(broken=False, near=True, far=True):
    """The bridge whole; once mended, `near=False` leaves out its near railing and `far=False` draws that alone."""
    deck = iso.Block(0.5, 2.5, 14.0, 3.0, 4, 14)
    piers = [iso.Block(a, 2.7, 0.6, 2.6, 14) for a in (1.0, 4.5, 8.0, 11.5)]
    boards = []
    for i in range(28):
        if broken and 11 <= i <= 16:
            continue
        a = 0.5 + i * 0.5
        boards.append(inked(face((a, 2.5, 18), (a + 0.48, 2.5, 18), (a + 0.48, 5.5, 18), (a, 5.5, 18)),
                            PLANKS.at(0.2 + 0.15 * (i % 3)), width=1))
    rail_near = [plank((0.5, 5.4, 18), (6.0 if broken else 14.5, 5.4, 18), 3), plank((0.5, 5.4, 32),
                                                                                      (6.0 if broken else 14.5, 5.4,
                                                                                       32), 4)]
    if broken:
        rail_near += [plank((8.6, 5.4, 18), (14.5, 5.4, 18), 3), plank((8.6, 5.4, 32), (14.5, 5.4, 32), 4),
                      plank((6.2, 4.0, 18), (7.4, 5.8, 2), 4, PLANKS)]
    standing = [a for a in (0.6, 3.5, 6.0, 9.0, 11.5, 14.4) if not (broken and 6.5 < a < 8.6)]
    rail_far = [plank((a, 2.6, 18), (a, 2.6, 36), 4) for a in standing] + [plank((0.5, 2.6, 32), (14.5, 2.6, 32), 4)]
    posts = [plank((a, 5.4, 18), (a, 5.4, 36), 4) for a in standing]
    back = [rail_far, [iso.box(pier, STONE, iso.courses(pier, 7), iso.courses(pier, 7)) for pier in piers], boards]
    return BRIDGE.place(back if far else [], [posts, rail_near] if near else [])


def face(*points):
    return shapes.polygon(*(project(*point) for point in points))

"""The valley's great old works, each broken until it is mended and standing once it is: the rich gates of
stone and gilded iron behind the moat, the drawbridge over that moat, the heavy oak gates of the south road,
the stone bridge over the lower river, the iceberg on the snowfield that becomes an ice castle, and the cool
place by the lake, a shady deck with a cool box.

The gates are drawn over their whole footprint from its front corner, and saved cut into the rectangles of
the parts table, each piece standing on its own rectangle's front corner as the game stands it: the gates on
the body's cells, the wall on the parts'. The bridges, the iceberg and the cool place are drawn from the cell
that the level names and lay themselves out over the rectangles of the parts table, which may lie before that
cell; a mended bridge's near side is a part of its own, which the hedgehog crosses behind.
"""

import math
import random

from board.buildings._yard import Footprint, plank, rubble, stones
from kit import iso, shapes
from kit.iso import project
from kit.paint import fill, highlight, inked, line, linear, rounded, sideways
from kit.palette import BARK, GOLD, INK, LEAVES, STONE, WHITE, WOOD, Ramp
from kit.plants import foliage, tuft
from kit.svg import group, within

CELL = Footprint((1, 1))
ASHLAR = Ramp("#f2e6cc", "#c2ad86")
GRANITE = Ramp("#d9d6cf", "#8f8b84")
IRON = Ramp("#6d6a78", "#34323d")
RUST = Ramp("#b7774a", "#6e3f25")
OAK = Ramp("#c48a4e", "#7a4a26")
ICE = Ramp("#f2fdff", "#8ccfe9")
SNOW = Ramp("#ffffff", "#d6e8f4")
IVY = Ramp("#8fd46a", "#3f8a3a")
AWNING = Ramp("#ff9d8a", "#d6382c")
COOLBOX = Ramp("#8fe0ff", "#2f8fc9")
STRAW = "#ff6b8a"
PAPER_SHADE = "#e9e2d6"
BANNER = Ramp("#7fb0ff", "#3a5fc9")


def rect(offset, size):
    """The hindmost corner and the size of a parts table rectangle, in the frame of the named cell."""
    u, v = CELL.rect(offset, size)
    return u, v, size[0], size[1]


def ivy(points, seed):
    return [foliage([(x - 6, y - 4, 8), (x + 5, y - 8, 7), (x, y - 12, 6)], ramp=IVY, seed=seed + i)
            for i, (x, y) in enumerate(points)]


def wall_run(u0, u1, v, thickness, height, ramp, broken=None, seed=0):
    """A wall along u from u0 to u1, of blocks with courses; `broken` gives each block a jagged lower top."""
    chance = random.Random(seed)
    parts = []
    step = 1.5
    u = u0
    while u < u1 - 0.01:
        length = min(step, u1 - u)
        tall = height if broken is None else height * chance.uniform(*broken)
        block = iso.Block(u, v, length, thickness, tall)
        parts.append(iso.box(block, ramp.shaded(chance.uniform(0, 0.08))))
        for z in range(14, int(tall) - 4, 14):
            a, b = project(*block.point(0, 1, 0)), project(*block.point(1, 1, 0))
            parts.append(line(shapes.polyline((a[0], a[1] - z), (b[0], b[1] - z)), ramp.edge, 1.1, 0.45))
        u += length
    return parts


def coping(u0, u1, v, thickness, height, ramp):
    """The capping stones along a whole wall's top."""
    return iso.box(iso.Block(u0 - 0.1, v - 0.1, u1 - u0 + 0.2, thickness + 0.2, 6, height), ramp)


def pillar(u, v, size, height, ramp, finial=GOLD, broken=False):
    block = iso.Block(u, v, size, size, height)
    parts = [iso.box(block, ramp), iso.box(iso.Block(u - 0.15, v - 0.15, size + 0.3, size + 0.3, 8, height), ramp.lit(0.1))]
    x, y = project(*block.point(0.5, 0.5, 1))
    if broken:
        parts = [iso.box(block, ramp),
                 inked(f"M{x - 14} {y + 6}L{x - 8} {y - 4}L{x + 2} {y + 2}L{x + 10} {y - 6}L{x + 16} {y + 6}Z",
                       rounded(ramp.shaded(0.1)), width=1.4)]
    elif finial:
        parts += [inked(shapes.circle(x, y - 18, 9), rounded(finial), width=1.6), highlight(x - 3, y - 21, 3, 2)]
    return parts


def railing(start, end, height, bars, ramp, tips=None, missing=()):
    """Upright bars between two (u, v) points with a rail at the top, and spear tips if `tips` is a ramp."""
    parts = []
    for i in range(bars + 1):
        if i in missing:
            continue
        share = i / bars
        u, v = start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share
        foot, top = project(u, v, 0), project(u, v, height)
        parts += [line(shapes.polyline(foot, top), INK, 4.4), line(shapes.polyline(foot, top), ramp.light, 2.2)]
        if tips:
            parts.append(inked(f"M{top[0] - 3.4} {top[1]}L{top[0]} {top[1] - 9}L{top[0] + 3.4} {top[1]}Z", rounded(tips),
                               width=1))
    for z in (height * 0.25, height * 0.85):
        a, b = project(*start, z), project(*end, z)
        parts += [line(shapes.polyline(a, b), INK, 5.4), line(shapes.polyline(a, b), ramp.light, 3)]
    return parts


def leaf_points(hinge, length, angle):
    """Where a gate's leaf of `length` cells ends when it is swung `angle` degrees from the wall's line
    towards -v."""
    return hinge[0] + length * math.cos(math.radians(angle)), hinge[1] - length * math.sin(math.radians(angle))


# ---- The rich gates: a wall of dressed stone with a gilded coping, two tall pillars and gates of wrought iron

RICH_GATES = Footprint((61, 2))
#: The gates stand on the body's cells, from the hindmost corner, and the walls on the parts'. The part of
#: the wall on the right serves twice, at 18 and 16 cells long, so the body's picture reaches two cells past
#: its own to where the shorter one begins.
RICH_OPENING = (20.1, 25.9)
RICH_BODY = ((34, 0), (9, 2))
RICH_PARTS = {"part_left": (((43, 0), (18, 2)), (None, 18)), "part_right": (((16, 0), (18, 2)), (29, 45))}
RICH_BODY_CUT = (18, 29)


def rich_gates(broken=False, reach=None):
    """The gates and their walls; with `reach`, only that many cells of wall on either side, as the gates'
    picture of their kind shows them."""
    left, right = RICH_OPENING
    start, end = (0, 61) if reach is None else (left - 1.8 - reach, right + 1.8 + reach)
    v, thick, tall = 0.6, 0.8, 58
    chance = random.Random(7)
    back, front = [], []
    if broken:
        # Broken through here and there, on either side of the gates: the wall on the right is seen twice, from
        # where its part begins, so its breaks lie there.
        runs = ((0, 7.5), (9.5, left - 1.8), (right + 1.8, 36.5), (38.5, 45), (45, 52), (54.5, 61))
        walls = [wall_run(a, b, v, thick, tall, ASHLAR, broken=(0.35, 0.95), seed=int(a) + 1) for a, b in runs]
        heaps = rubble([(8.5, 1.6), (37.5, 1.8), (53.2, 1.5), ((left + right) / 2, 1.9)], seed=31)
        # One leaf hangs from its hinge, the other lies flat in the grass before the gate.
        hanging = railing((left + 0.4, 1.0), leaf_points((left + 0.4, 1.0), 3.8, 28), 62, 7, IRON, tips=IRON, missing=(3,))
        fallen = [inked(iso.face((right - 4.6, 1.5, 0), (right - 0.6, 1.5, 0), (right - 0.6, 2.4, 2),
                                 (right - 4.6, 2.4, 2)), rounded(IRON), width=1.4),
                  line("".join(f"M{project(right - 4.4 + 0.5 * i, 1.5, 0)[0]} {project(right - 4.4 + 0.5 * i, 1.5, 0)[1]}"
                               f"L{project(right - 4.4 + 0.5 * i, 2.4, 2)[0]} {project(right - 4.4 + 0.5 * i, 2.4, 2)[1]}"
                               for i in range(8)), IRON.light, 1.2, 0.7)]
        weeds = ivy([project(a, 1.2, chance.uniform(10, 40)) for a in (3, 15, 33, 42, 58)], 40)
        front = [pillar(left - 1.8, 0.5, 1.8, 70, ASHLAR, broken=True), hanging,
                 pillar(right, 0.5, 1.8, 56, ASHLAR, broken=True), fallen, heaps, weeds]
        back = walls
    else:
        walls = [wall_run(start, left - 1.8, v, thick, tall, ASHLAR, seed=1),
                 wall_run(right + 1.8, end, v, thick, tall, ASHLAR, seed=2),
                 coping(start, left - 1.8, v, thick, tall, GOLD.toward(ASHLAR.light, 0.55)),
                 coping(right + 1.8, end, v, thick, tall, GOLD.toward(ASHLAR.light, 0.55))]
        # The leaves stand open, swung in towards the land that they guard.
        leaf_left = railing((left + 0.1, 1.0), leaf_points((left + 0.1, 1.0), 4.3, 70), 70, 8, IRON, tips=GOLD)
        hinge = (right - 0.1, 1.0)
        far = (hinge[0] - 4.3 * math.cos(math.radians(70)) * 0.2, hinge[1] - 4.3 * math.sin(math.radians(70)))
        leaf_right = railing(hinge, far, 70, 8, IRON, tips=GOLD)
        banners = []
        for u in (left - 0.9, right + 0.9):
            x, y = project(u, 0.5, 78)
            banners.append(inked(f"M{x - 9} {y}H{x + 9}V{y + 34}L{x} {y + 26}L{x - 9} {y + 34}Z", sideways(BANNER),
                                 inked(shapes.star(x, y + 13, 6, 2.6), GOLD, width=0.8), width=1.4))
        urns = [group(inked("M-9 0Q-12-14-6-18H6Q12-14 9 0Z", rounded(GRANITE), width=1.4),
                      foliage([(-6, -22, 7), (6, -22, 7), (0, -28, 7)], ramp=LEAVES, seed=i),
                      at=project(u, 2.0)) for i, u in enumerate((left - 3.2, right + 3.2))]
        back = [leaf_left, leaf_right, walls]
        front = [pillar(left - 1.8, 0.5, 1.8, 96, ASHLAR), pillar(right, 0.5, 1.8, 96, ASHLAR), banners, urns,
                 ivy([project(a, 1.3, 20) for a in (6, 27, 51) if start < a < end], 60)]
    grass = [tuft(project(a + 0.5, 2.0), 10) for a in range(2, 61, 5) if start <= a < end]
    return RICH_GATES.place(back, front, grass)


# ---- The safe gates: a stockade of squared oak banded with iron, with a heavy double door and its padlock

SAFE_GATES = Footprint((61, 2))
#: The doors and their towers stand on the body's cells, from the hindmost corner, the stockade on the parts'.
SAFE_OPENING = (25.9, 31.3)
SAFE_BODY = ((28, 0), (9, 2))
SAFE_PARTS = {"part_left": (((37, 0), (24, 2)), (None, 24)), "part_right": (((0, 0), (28, 2)), (33, None))}
SAFE_BODY_CUT = (24, 33)


def stockade(u0, u1, height, broken=False, seed=0):
    chance = random.Random(seed)
    posts = []
    u = u0
    while u < u1 - 0.2:
        if broken and chance.random() < 0.28:
            # A post that has fallen outward lies in the grass.
            posts.append(plank((u + 0.4, 1.3, 2), (u + 0.9, 2.4, 6), 9, OAK))
            u += 0.9
            continue
        tall = height * (chance.uniform(0.45, 0.9) if broken else 1)
        block = iso.Block(u, 0.6, 0.8, 0.8, tall)
        posts.append(iso.box(block, OAK.shaded(chance.uniform(0, 0.12))))
        if not broken or chance.random() < 0.6:
            for z in (tall * 0.3, tall * 0.75):
                a, b = project(*block.point(0, 1, 0)), project(*block.point(1, 1, 0))
                ramp = RUST if broken else IRON
                posts.append(line(shapes.polyline((a[0], a[1] - z), (b[0], b[1] - z)), ramp.dark, 3.2))
        u += 0.9
    return posts


def safe_gates(broken=False, reach=None):
    """The gates and their stockade; with `reach`, only that many cells of it on either side, as the gates'
    picture of their kind shows them."""
    left, right = SAFE_OPENING
    start, end = (0, 61) if reach is None else (left - 1.6 - reach, right + 1.6 + reach)
    parts = [stockade(start, left - 1.6, 64, broken, seed=3), stockade(right + 1.6, end, 64, broken, seed=4)]
    towers = []
    for u in (left - 1.6, right):
        block = iso.Block(u, 0.3, 1.6, 1.6, 40 if broken else 92)
        towers.append(iso.box(block, GRANITE))
        if not broken:
            roof = iso.Block(u - 0.3, 0.0, 2.2, 2.2, 8, 92)
            x, y = project(*roof.point(0.5, 0.5, 1))
            towers += [iso.box(roof, OAK), inked(f"M{x - 26} {y + 6}L{x} {y - 30}L{x + 26} {y + 6}Z", sideways(RUST.lit(0.2)),
                                                 width=1.6)]
    doors = []
    if broken:
        doors.append([inked(iso.face((left + 0.2, 1.6, 0), (right - 0.2, 1.6, 0), (right - 0.2, 2.6, 3), (left + 0.2, 2.6, 3)),
                            rounded(OAK.shaded(0.2)), width=1.6),
                      line(shapes.polyline(project(left + 2, 1.6, 1), project(left + 2, 2.6, 4)), RUST.dark, 3),
                      line(shapes.polyline(project(right - 2, 1.6, 1), project(right - 2, 2.6, 4)), RUST.dark, 3)])
        doors.append(rubble([(left + 1, 1.3), (right - 1.5, 1.4)], seed=44))
    else:
        for a, b in ((left, (left + right) / 2), ((left + right) / 2, right)):
            leaf = iso.Block(a + 0.05, 0.9, b - a - 0.1, 0.25, 74)
            straps = [line(shapes.polyline(project(*leaf.point(0, 1, z)), project(*leaf.point(1, 1, z))), IRON.dark, 4)
                      for z in (0.2, 0.5, 0.8)]
            doors.append([iso.box(leaf, OAK), straps])
        x, y = project((left + right) / 2, 1.15, 34)
        doors.append([inked(shapes.rect(x - 7, y - 4, 14, 12, 3), rounded(GOLD), width=1.4),
                      line(f"M{x - 4} {y - 4}Q{x} {y - 14} {x + 4} {y - 4}", IRON.dark, 2.4)])
        lx, ly = project(left - 0.8, 1.9, 60)
        doors.append([line(f"M{lx} {ly + 60}V{ly}", INK, 4), inked(shapes.rect(lx - 6, ly - 2, 12, 14, 3),
                                                                   rounded(GOLD.lit(0.2)), width=1.2)])
    grass = [tuft(project(a + 0.5, 2.0), 10) for a in range(1, 61, 4) if start <= a < end]
    return SAFE_GATES.place(parts, towers, doors, grass)


# ---- The drawbridge: a deck of planks on iron bands over the moat, hung on chains from a frame by the gate

DRAWBRIDGE_RUINS = ((-7, 0), (8, 10))
DRAWBRIDGE = ((-7, -1), (8, 12))


def chain(top, end, links=9):
    """An iron chain of oval links from one screen point to another."""
    parts = [line(shapes.polyline(top, end), IRON.dark, 1.2, 0.6)]
    for i in range(links):
        t = (i + 0.5) / links
        x, y = top[0] + (end[0] - top[0]) * t, top[1] + (end[1] - top[1]) * t
        wide = i % 2 == 0
        parts.append(inked(shapes.ellipse(x, y, 2.6 if wide else 1.4, 3.6), "none", ink=IRON.dark, width=1.2))
    return parts


def winch(x, y, turn=0):
    """The windlass on the frame that hauls the bridge up: a spoked wheel on its axle."""
    spokes = "".join(shapes.polyline(shapes.polar(10, turn + a, (x, y)), shapes.polar(10, turn + a + 180, (x, y)))
                     for a in (0, 45, 90, 135))
    return [inked(shapes.circle(x, y, 12), "none", ink=INK, width=2.4), line(shapes.circle(x, y, 12), OAK.light, 2.2),
            line(spokes, INK, 3.4), line(spokes, OAK.light, 1.6), inked(shapes.circle(x, y, 3), IRON, width=1)]


#: Mended, the frame's post, chain and lamp on its near side are a part of their own, which the hedgehog
#: crosses behind.
DRAWBRIDGE_FRONT = ((-7, -1), (2, 11))


def drawbridge(broken=False, side=None):
    """The bridge whole, or mended with `side` "far" all but the post, chain and lamp of its near side, and
    with "near" those alone."""
    u, v, length, depth = rect(*DRAWBRIDGE)
    parts = []
    # The abutments, by the gate and on the near bank, of coursed granite.
    far = iso.Block(u + 0.2, v, length - 0.4, 1.4, 14)
    near = iso.Block(u + 0.2, v + depth - 3.2, length - 0.4, 3.0, 10)
    parts += [iso.box(far, GRANITE, iso.courses(far, 5), iso.courses(far, 5)),
              iso.box(near, GRANITE.shaded(0.05), iso.courses(near, 5), iso.courses(near, 5))]
    frame = []
    for a in (u + 0.6, u + length - 0.9):
        post = iso.Block(a, v + 0.2, 0.5, 0.5, 90 if not broken else 50)
        frame.append(iso.box(post, OAK, line("M-3 0V-90", OAK.edge, 1, 0.5), line("M-3 0V-90", OAK.edge, 1, 0.5)))
    if not broken:
        beam = iso.Block(u + 0.5, v + 0.2, length - 1.2, 0.5, 10, 90)
        frame.append(iso.box(beam, OAK))
        frame.append(winch(*project(u + length - 0.65, v + 0.95, 66)))
        frame.append(winch(*project(u + 0.85, v + 0.95, 66), turn=20))
    else:
        # The beam has come down: it lies across the near abutment, and the windlass's wheel has rolled off.
        frame.append(plank((u + 0.8, v + depth - 2.0, 12), (u + length - 1.4, v + depth - 1.4, 12), 9, OAK.shaded(0.2)))
        frame.append(group(winch(0, 0, turn=30), at=project(u + length + 0.4, v + depth - 1.0, 8), scale=(1, 0.55)))
    deck = []
    boards = int(depth * 2) - 6
    for i in range(boards):
        b = v + 1.4 + i * 0.5
        if broken and (i % 5 == 2 or 7 <= i <= 10):
            continue
        z = 14 if not broken else 14 - max(0, i - 10) * 1.6
        deck.append(inked(iso.face((u + 0.8, b, z), (u + length - 0.8, b, z), (u + length - 0.8, b + 0.45, z),
                                   (u + 0.8, b + 0.45, z)), (WOOD if not broken else WOOD.shaded(0.2)).at(0.2 + 0.12 * (i % 3)),
                          width=1))
    bands = []
    for a in (u + 1.6, u + length - 1.6):
        if broken:
            bands.append(line(shapes.polyline(project(a, v + 1.4, 14), project(a, v + 4.4, 14)), IRON.dark, 3))
            continue
        bands.append(line(shapes.polyline(project(a, v + 1.4, 14), project(a, v + depth - 3.2, 14)), IRON.dark, 3))
        bands += [fill(shapes.circle(*project(a, v + 1.6 + i * 1.2, 14), 1.4), IRON.light) for i in range(int((depth - 5) / 1.2))]
    chains = []
    for a in (u + 0.85, u + length - 0.65):
        top = project(a, v + 0.45, 88 if not broken else 48)
        end = project(a, v + depth - 4, 16) if not broken else project(a, v + 4.5, 30)
        chains.append(chain(top, end))
    if broken:
        chains.append(chain(project(u + length - 0.65, v + 4.5, 30), project(u + length - 0.4, v + 5.6, 4), 4))
        deck.append(plank((u + 2, v + depth - 4.5, 0), (u + 4.5, v + depth - 5.5, 6), 6, WOOD))
    posts = [iso.box(iso.Block(a, v + depth - 3, 0.5, 0.5, 28), OAK) for a in (u + 0.4, u + length - 0.9)]
    lamp = []
    if not broken:
        x, y = project(u + length - 0.65, v + depth - 2.75, 28)
        lamp = [line(f"M{x} {y}V{y - 4}", INK, 1.6), inked(shapes.rect(x - 5, y - 16, 10, 12, 3), rounded(GOLD.lit(0.2)), width=1.2),
                inked(f"M{x - 6} {y - 16}L{x} {y - 21}L{x + 6} {y - 16}Z", IRON, width=1)]
        x, y = project(u + 0.65, v + depth - 2.75, 28)
        lamp += [line(f"M{x} {y}V{y - 4}", INK, 1.6), inked(shapes.rect(x - 5, y - 16, 10, 12, 3), rounded(GOLD.lit(0.2)), width=1.2),
                 inked(f"M{x - 6} {y - 16}L{x} {y - 21}L{x + 6} {y - 16}Z", IRON, width=1)]
    grass = [tuft(project(u + a, v + depth - 0.4), 10) for a in (0.5, length - 0.3)]
    if broken:
        grass += [tuft(project(u + a, v + b), 9) for a, b in ((1.2, depth - 1.6), (length - 2.0, 0.9))]
    if side is None or broken:
        return CELL.place(parts[:1], frame, deck, bands, parts[1:], posts, chains, lamp, grass)
    # The near side: its post of the frame with the wheel on it, its chain, its post on the bank and its lamp.
    near = [frame[1], frame[3], posts[1], chains[1], lamp[:3]]
    far = [parts[:1], frame[0], frame[2], frame[4], deck, bands, parts[1:], posts[0], chains[0], lamp[3:], grass]
    return CELL.place(near if side == "near" else far)


# ---- The stone bridge: two round arches of grey granite over the river, with a parapet on each side


def arched_side(u, v, length, rise, span):
    """The bridge's near wall between two shares of its length: under the deck's curve, down into the river,
    with two round arches cut out of it."""
    def deck(a):
        return 14 + rise * math.sin(math.pi * (a - u) / length)

    def foot(a):
        share = (a - u) / length
        for low, high in ((0.08, 0.47), (0.53, 0.92)):
            if low < share < high:
                return 34 * math.sin(math.pi * (share - low) / (high - low))
        return -6

    steps = [u + length * (span[0] + (span[1] - span[0]) * i / 40) for i in range(41)]
    outline = [(a, v, deck(a)) for a in steps] + [(a, v, foot(a)) for a in reversed(steps)]
    voussoirs = line("".join(f"M{project(a, v, foot(a))[0]} {project(a, v, foot(a))[1]}"
                             f"L{project(a, v, foot(a) + 8)[0]} {project(a, v, foot(a) + 8)[1]}"
                             for a in steps[::3] if foot(a) > 0), GRANITE.edge, 1.2, 0.6)
    return inked(iso.face(*outline), sideways(GRANITE.shaded(0.08)), voussoirs, width=1.6)

STONE_BRIDGE_RUINS = ((-1, -9), (12, 10))


#: Mended, its near parapet and wall are a part of their own, which the hedgehog crosses behind; the bridge is
#: then as wide as its body and that part reach.
STONE_BRIDGE_FRONT = ((-1, -8), (12, 2))
STONE_BRIDGE_DEPTH = 8.6


def stone_bridge(broken=False, side=None):
    """The bridge whole, or mended with `side` "far" all but its near parapet and wall, and with "near" those."""
    u, v, length, depth = rect(*STONE_BRIDGE_RUINS)
    if not broken:
        depth = STONE_BRIDGE_DEPTH
    rise = 26
    parts = []

    def parapet(b, missing=()):
        stones_ = []
        for i in range(int(length * 2)):
            if i in missing:
                continue
            a = u + 0.1 + i * 0.5
            z = 14 + rise * math.sin(math.pi * (a - u) / length)
            stones_.append(iso.box(iso.Block(a, b, 0.46, 0.7, 14, z), GRANITE.shaded(0.06 * (i % 3))))
        return stones_

    # The far parapet, the deck and its arches, and then the near parapet before them.
    hollow = range(int(length * 0.75), int(length * 1.25)) if broken else ()
    parts.append(parapet(v + 0.3, missing=hollow))
    for i in range(int(length * 2)):
        if broken and i in hollow:
            continue
        a = u + 0.1 + i * 0.5
        z = 14 + rise * math.sin(math.pi * (a - u) / length)
        # Each course of the roadway is laid as setts, their joints staggered from the next course's.
        joints = "".join(shapes.polyline(project(a, b, z), project(a + 0.5, b, z))
                         for b in (v + 1.0 + 0.45 * (i % 2) + k * 0.9 for k in range(1, int(depth / 0.9))) if b < v + depth - 1.1)
        parts.append(inked(iso.face((a, v + 1.0, z), (a + 0.5, v + 1.0, z), (a + 0.5, v + depth - 1.0, z),
                                    (a, v + depth - 1.0, z)), GRANITE.lit(0.3).at(0.15 + 0.12 * (i % 3)),
                           line(joints, GRANITE.edge, 0.9, 0.7), width=0.8))
    near = []
    for span in ((0, 0.45), (0.55, 1.0)) if broken else ((0, 1.0),):
        near.append(arched_side(u, v + depth - 0.3, length, rise, span))
    near.append(parapet(v + depth - 1.0, missing=hollow))
    if broken:
        near.append(stones([(u + length / 2 + da, v + db) for da, db in ((-1, 3), (0.4, 5), (1.2, 7), (-0.5, 6.2))],
                           seed=9, ramp=GRANITE))
    else:
        for a in (u + 0.3, u + length - 0.8):
            x, y = project(a, v + depth - 0.7, 28)
            near.append([line(f"M{x} {y + 14}V{y - 26}", INK, 4),
                         inked(shapes.rect(x - 6, y - 40, 12, 14, 3), rounded(GOLD.lit(0.2)), width=1.2)])
    grass = [tuft(project(u + a, v + b), 10) for a, b in ((0.2, 1), (0.4, depth - 0.5), (length - 0.2, 1.5),
                                                          (length, depth - 1))]
    return CELL.place(parts if side != "near" else [], near if side != "far" else [],
                      grass if side != "near" else [])


# ---- The iceberg: a mountain of old ice on the snowfield, and the ice castle carved out of it

ICEBERG = ((0, -4), (18, 8))


def iceberg(carved=False):
    u, v, length, depth = rect(*ICEBERG)
    chance = random.Random(12)
    parts = []
    base = iso.Block(u + 0.6, v + 0.8, length - 1.2, depth - 1.6, 30)
    if not carved:
        # A berg of old ice broken into facets, lit on their left and in blue shade on their right, with snow
        # on its peaks, a pool of meltwater at its foot and floes broken off it.
        x0, y0 = project(u + 1, v + depth - 1)
        x1, y1 = project(u + length - 1, v + 1)
        xm, ym = project(u + length / 2, v + depth / 2)
        peaks = [(x0 + 20, y0 - 40), (xm - 90, ym - 150), (xm - 30, ym - 110), (xm + 10, ym - 190), (xm + 70, ym - 120),
                 (xm + 140, ym - 160), (x1 - 30, y1 - 60)]
        foot = [(x0 - 10, y0 + 6), (xm - 120, ym + 40), (xm - 60, ym + 60), (xm + 40, ym + 50), (xm + 120, ym + 30),
                (x1 + 10, y1 + 6)]
        pool = shapes.blob(*[(x - 16 * (i < 3) + 16 * (i >= 3), y + 14) for i, (x, y) in enumerate(foot)],
                           (xm + 60, ym + 10), (xm - 60, ym + 14))
        parts.append(inked(pool, rounded(Ramp("#bfeefa", "#5fb8e0")), ink=ICE.edge, width=1.6))
        outline = shapes.polygon(*foot[:1], *peaks, *reversed(foot))
        parts.append(inked(outline, sideways(ICE), width=2.4))
        facets = []
        bottoms = [foot[0], foot[1], foot[1], foot[2], foot[3], foot[4], foot[5]]
        for index, ((xa, ya), (xb, yb)) in enumerate(zip(peaks, peaks[1:])):
            ridge = ((xa + xb) / 2 + chance.uniform(-10, 10), max(ya, yb) + 50 + chance.uniform(0, 20))
            lit = index % 2 == 0
            facets.append(fill(shapes.polygon((xa, ya), (xb, yb), ridge), ICE.light if lit else ICE.dark, 0.45 if lit else 0.3))
            facets.append(fill(shapes.polygon(ridge, bottoms[index + 1], bottoms[index]), Ramp("#cdeefa", "#5aaed6").dark, 0.18))
            facets.append(line(shapes.polyline((xb, yb), ridge, bottoms[index + 1]), ICE.edge, 1.4, 0.5))
        cracks = "".join(f"M{x} {y + 20}L{x + chance.uniform(-14, 14)} {y + 60}L{x + chance.uniform(-10, 10)} {y + 100}"
                         for x, y in peaks[1:-1:2])
        caps = [shapes.blob((x - 40, y + 40), (x - 12, y - 4), (x, y - 6), (x + 14, y - 2), (x + 44, y + 44), (x + 16, y + 30),
                            (x, y + 40), (x - 16, y + 28))
                for x, y in peaks[1:-1]]
        parts.append(within(outline, facets, line(cracks, ICE.edge, 1.6, 0.6),
                            [inked(cap, rounded(SNOW), ink=ICE.edge, width=1.4) for cap in caps]))
        parts.append(line(shapes.polyline(*foot), "#ffffff", 3, 0.7))
        parts.append(highlight(xm - 70, ym - 100, 18, 8))
        floes = []
        for a, b, w in ((u + length - 0.8, v + 3.2, 16), (u + 3.0, v + depth + 0.4, 14), (u + length * 0.6, v + depth - 0.2, 12)):
            x, y = project(a, b)
            floes.append([fill(shapes.ellipse(x, y + 3, w + 6, 5), "#5fb8e0", 0.35),
                          inked(shapes.polygon((x - w, y), (x - w * 0.7, y - w * 0.8), (x + w * 0.2, y - w * 1.1),
                                               (x + w, y - w * 0.5), (x + w * 0.8, y)), sideways(ICE),
                                fill(shapes.polygon((x - w * 0.7, y - w * 0.8), (x + w * 0.2, y - w * 1.1), (x + w, y - w * 0.5),
                                                    (x, y - w * 0.6)), SNOW.light), width=1.6)])
        parts.append(floes)
    else:
        parts.append(iso.box(base, ICE))
        steps = [iso.box(iso.Block(u + length - 3.2 + i * 0.5, v + depth - 2.6, 0.5, 1.4, 30 - i * 7), ICE.lit(0.1))
                 for i in range(4)]
        towers = []
        for a, b, tall in ((u + 2, v + 1.4, 110), (u + length - 4.5, v + 1.2, 120), (u + length / 2 - 1.2, v + 1.0, 150),
                           (u + 3.5, v + depth - 3.4, 80), (u + length - 6, v + depth - 3.6, 84)):
            block = iso.Block(a, b, 1.8, 1.8, tall, 30)
            x, y = project(*block.point(0.5, 0.5, 1))
            towers.append([iso.box(block, ICE),
                           inked(f"M{x - 26} {y + 8}L{x} {y - 40}L{x + 26} {y + 8}Z", sideways(SNOW), width=1.8),
                           line(f"M{x} {y - 40}V{y - 62}", INK, 2.4),
                           inked(f"M{x} {y - 62}L{x + 16} {y - 56}L{x} {y - 50}Z", rounded(BANNER), width=1)])
        wall = iso.box(iso.Block(u + 2.4, v + 2.4, length - 6, depth - 4.4, 46, 30), ICE.lit(0.15))
        windows = []
        for a in (5, 8, 11):
            x, y = project(u + a, v + depth - 2, 56)
            windows.append(inked(shapes.rect(x - 5, y - 10, 10, 16, 5), rounded(Ramp("#ffffff", "#7fc9ef")), width=1.2))
        parts += [towers[:3], wall, windows, towers[3:], steps, highlight(*project(u + 4, v + 2, 120), 10, 4)]
    drifts = []
    for a, b in ((1, depth - 0.6), (length - 1, 1.2), (length - 2, depth - 1)):
        x, y = project(u + a, v + b)
        drift = shapes.blob((x - 32, y + 4), (x - 26, y - 8), (x - 8, y - 14), (x + 10, y - 10), (x + 30, y - 6), (x + 32, y + 4),
                            (x, y + 8))
        drifts.append([inked(drift, rounded(SNOW), ink=ICE.edge, width=1.6), highlight(x - 12, y - 8, 8, 2.5)])
    return CELL.place(parts, drifts)


# ---- The cool place: a shady deck by the water under a striped awning, and a cool box beside it

COOL_PLACE = ((0, 0), (5, 5))
COOL_BOX = ((-3, -3), (2, 3))


def cool_place(broken=False):
    u, v, length, depth = rect(*COOL_PLACE)
    deck = iso.Block(u + 0.3, v + 0.3, length - 0.6, depth - 0.6, 8)
    parts = [iso.box(deck, WOOD)]
    planks = line("".join(f"M{project(u + 0.3 + i * 0.55, v + 0.3, 8)[0]} {project(u + 0.3 + i * 0.55, v + 0.3, 8)[1]}"
                          f"L{project(u + 0.3 + i * 0.55, v + depth - 0.3, 8)[0]} {project(u + 0.3 + i * 0.55, v + depth - 0.3, 8)[1]}"
                          for i in range(1, 8)), WOOD.edge, 1, 0.5)
    parts.append(planks)
    poles = [(u + 0.6, v + 0.6), (u + length - 0.8, v + 0.6), (u + 0.6, v + depth - 0.8), (u + length - 0.8, v + depth - 0.8)]
    if broken:
        # Two poles still hold the awning's back edge; the front ones have snapped, so the striped cloth slopes
        # down onto the deck, torn, and the deck has lost boards to the weeds.
        parts[0] = iso.box(deck, WOOD.shaded(0.25))
        gaps = [inked(iso.face((u + 0.3 + i * 0.55, v + 0.5, 8), (u + 0.85 + i * 0.55, v + 0.5, 8),
                               (u + 0.85 + i * 0.55, v + depth - 1.6, 8), (u + 0.3 + i * 0.55, v + depth - 1.6, 8)),
                      "#5a4030", width=1) for i in (2, 5)]
        back = [plank((a, b, 8), (a, b, 70), 4, BARK) for a, b in poles[:2]]
        snapped = [plank((a, b, 8), (a + 0.1, b, 26 - 8 * i), 4, BARK) for i, (a, b) in enumerate(poles[2:])]
        cloth = iso.face((u + 0.2, v + 0.2, 72), (u + length - 0.2, v + 0.2, 72), (u + length - 0.2, v + depth - 0.4, 12),
                         (u + length * 0.6, v + depth - 0.9, 16), (u + length * 0.35, v + depth - 0.4, 10), (u + 0.2, v + depth - 0.6, 14))
        stripes = "".join(shapes.polyline(project(u + 0.2 + (length - 0.4) * t, v + 0.2, 72),
                                          project(u + 0.2 + (length - 0.4) * t, v + depth - 0.5, 12)) for t in (0.2, 0.4, 0.6, 0.8))
        seat = Ramp("#fff4d6", "#e8c88a").shaded(0.3)
        chair = group(iso.box(iso.Block(0, 0, 2.0, 0.9, 10), seat), at=project(u + length + 0.2, v + 1.4), rotate=14)
        parts += [gaps, [tuft(project(u + 0.3 + i * 0.55 + 0.3, v + 1.4, 8), 14) for i in (2, 5)], back, snapped, chair,
                  inked(cloth, linear(AWNING.shaded(0.25), (0, 0), (1, 1)), line(stripes, WHITE, 6, 0.7), width=1.6),
                  rubble([(u + length - 1, v + depth - 1)], seed=71),
                  [tuft(project(u + length + a, v + b), 12) for a, b in ((0.3, 0.6), (0.6, 3.6))]]
    else:
        uprights = [plank((a, b, 8), (a, b, 70), 4, BARK) for a, b in poles]
        seat = Ramp("#fff4d6", "#e8c88a")
        chair = [iso.box(iso.Block(u + 1.2, v + 1.8, 2.0, 0.9, 10, 8), seat),
                 plank((u + 1.2, v + 1.8, 18), (u + 1.2, v + 2.7, 36), 5, seat)]
        table = iso.Block(u + 3.0, v + 2.2, 0.8, 0.8, 16, 8)
        x, y = project(*table.point(0.5, 0.5, 1))
        drink = [iso.box(table, WOOD.lit(0.1)),
                 inked(f"M{x - 5} {y}L{x - 6} {y - 14}H{x + 6}L{x + 5} {y}Z", rounded(Ramp("#ffe9a8", "#f2a31b")), width=1.2),
                 line(f"M{x + 2} {y - 14}L{x + 6} {y - 24}", STRAW, 2)]
        roof = iso.face((u + 0.2, v + 0.2, 74), (u + length - 0.2, v + 0.2, 74), (u + length - 0.2, v + depth - 0.2, 74),
                        (u + 0.2, v + depth - 0.2, 74))
        valance = []
        for i in range(5):
            a0, a1 = u + 0.2 + i * (length - 0.4) / 5, u + 0.2 + (i + 1) * (length - 0.4) / 5
            valance.append(inked(iso.face((a0, v + depth - 0.2, 74), (a1, v + depth - 0.2, 74), (a1, v + depth - 0.2, 62),
                                          (a0, v + depth - 0.2, 62)), AWNING.light if i % 2 else WHITE, width=1))
        for i in range(5):
            b0, b1 = v + 0.2 + i * (depth - 0.4) / 5, v + 0.2 + (i + 1) * (depth - 0.4) / 5
            valance.append(inked(iso.face((u + length - 0.2, b0, 74), (u + length - 0.2, b1, 74),
                                          (u + length - 0.2, b1, 62), (u + length - 0.2, b0, 62)),
                                 AWNING.shaded(0.2).light if i % 2 else PAPER_SHADE, width=1))
        parts += [uprights[:2], chair, drink, uprights[2:], inked(roof, rounded(AWNING), width=1.8), valance]
    return CELL.place(parts)


def cool_box(broken=False):
    u, v, length, depth = rect(*COOL_BOX)
    block = iso.Block(u + 0.3, v + 0.4, length - 0.6, depth - 0.8, 26)
    if broken:
        parts = [iso.box(block._replace(height=18), COOLBOX.shaded(0.35)), tuft(project(u + 0.4, v + depth - 0.2), 12)]
    else:
        lid = iso.Block(block.u - 0.08, block.v - 0.08, block.length + 0.16, block.depth + 0.16, 7, 26)
        x, y = project(*lid.point(0.5, 0.5, 1))
        parts = [iso.box(block, COOLBOX), iso.box(lid, Ramp("#ffffff", "#d6e8f4")),
                 line(f"M{x - 12} {y}Q{x} {y - 12} {x + 12} {y}", INK, 2.6),
                 [inked(shapes.rect(*project(*block.point(0.2 + 0.3 * i, 1, 0.5)), 6, 6, 2), ICE, width=0.8)
                  for i in range(2)]]
    return CELL.on_own_corner(COOL_BOX, CELL.place(parts))


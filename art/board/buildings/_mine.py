"""The copper mine: a rocky hill at the back of its yard with a timbered mouth, a headframe whose wheel turns
while the trolley is down, and rails that run out of the mouth to where the trolley stands; and its ruins,
the mouth fallen in and the headframe toppled. The trolley is an object of its own, drawn from its own
front corner, which is the yard's.
"""

import math
import random

from board.buildings._yard import Footprint, ground_shadow, plank, rubble, stones, worn_patch
from kit import iso, shapes
from kit.paint import fill, glow, highlight, inked, line, rounded, sideways
from kit.palette import BARK, GOLD, INK, LEAVES, STONE, WOOD, Ramp
from kit.plants import tuft
from kit.svg import group

YARD = Footprint((10, 10))
BODY = ((7, 0), (3, 10))
RUINS_BODY = ((4, 0), (6, 10))
FENCE = ((1, 7), (2, 3))
TROLLEY = ((0, 0), (4, 4))
ROCK = Ramp("#e2cfae", "#9a7b5c")
EARTH = Ramp("#8f6a49", "#5d4129")
RUST = "#8f4a2e"
COPPER = Ramp("#f6a46a", "#c0582d")
COAL = Ramp("#676a7c", "#2a2a36")
IRON = Ramp("#cfdeea", "#6f879d")
#: The rails run along u through the middle of the trolley's cells.
RAIL_V = 8
WHEEL_FRAMES = 8


def hill():
    """A long rocky mound over the body's cells, lit from the upper left, with grass on its crown."""
    u, v = YARD.rect(*BODY)
    length, depth = BODY[1]
    chance = random.Random(3)
    crest = []
    for step in range(11):
        share = step / 10
        crest.append(iso.project(u + 0.4 + chance.uniform(-0.2, 0.2), v + depth * share,
                                 72 + 26 * math.sin(share * math.pi) + chance.uniform(-8, 8)))
    front = [iso.project(u + length, v + depth * (1 - share)) for share in (0, 0.25, 0.5, 0.75, 1)]
    outline = shapes.blob(iso.project(u, v), *crest, iso.project(u + length * 0.6, v + depth + 0.2), *front,
                          iso.project(u + length * 0.5, v - 0.2))
    cracks = "".join(shapes.polyline(iso.project(u + a, v + b, z), iso.project(u + a + 0.8, v + b + 0.6, z - 20))
                     for a, b, z in ((1.2, 1.5, 60), (1.8, 3.5, 40), (1.0, 5.5, 70), (2.0, 2.5, 20)))
    moss = [fill(shapes.ellipse(*iso.project(u + 0.8, v + depth * share, 88 + 10 * math.sin(share * math.pi)),
                                18, 7), rounded(LEAVES), opacity=0.9)
            for share in (0.15, 0.35, 0.55, 0.8)]
    boulders = [inked(shapes.ellipse(*iso.project(u + length - 0.2, v + b, 10), r, r * 0.7), rounded(ROCK), width=1.6)
                for b, r in ((1.0, 14), (2.6, 10), (5.0, 12))]
    strata = "".join(shapes.curve(iso.project(u + 0.3, v + 0.6, z), iso.project(u + 1.8, v + depth * 0.5, z + 14),
                                  iso.project(u + 2.6, v + depth - 0.8, z - 6))
                     for z in (28, 52))
    ore = [inked(shapes.ellipse(*iso.project(u + a, v + b, z), 3.2, 2.4), rounded(COPPER), width=1)
           for a, b, z in ((2.4, 1.6, 34), (1.6, 3.2, 58), (2.8, 4.6, 22), (1.2, 6.0, 66), (2.2, 2.6, 70))]
    crown = shapes.blob(*[iso.project(u + 0.3 + 0.5 * math.sin(share * 7), v + depth * share,
                                      86 + 24 * math.sin(share * math.pi)) for share in (0.05, 0.3, 0.55, 0.8, 0.95)],
                        *[iso.project(u + 1.1, v + depth * share, 72 + 20 * math.sin(share * math.pi))
                          for share in (0.85, 0.5, 0.15)])
    return [inked(outline, sideways(ROCK), line(strata, ROCK.edge, 1.6, opacity=0.45),
                  line(cracks, ROCK.edge, 1.5, opacity=0.6)), ore,
            inked(crown, rounded(LEAVES), width=1.6), moss,
            [tuft(iso.project(u + 0.6, v + depth * share, 92 + 8 * math.sin(share * math.pi)), 12)
             for share in (0.25, 0.45, 0.7)],
            boulders, highlight(*iso.project(u + 0.5, v + 2, 96), 12, 4)]


def mouth(lit=0.0):
    """The tunnel's timbered mouth on the shaded face of the hill, where the rails come out."""
    u = YARD.rect(*BODY)[0] + BODY[1][0]
    v = RAIL_V - 0.5
    block = iso.Block(u - 0.2, v - 1.1, 0.2, 2.2, 58)
    dark = block.face((1, 0.12, 0), (1, 0.12, 0.85), (1, 0.88, 0.85), (1, 0.88, 0))
    posts = [plank((u, v + side, 0), (u, v + side, 60), 6, BARK) for side in (-1.0, 1.0)]
    lintel = plank((u + 0.05, v - 1.3, 58), (u + 0.05, v + 1.3, 58), 7, BARK)
    glow_at = iso.project(u, v, 24)
    return [inked(dark, Ramp("#3a2a1e", "#1c130c"), width=1.8),
            glow(glow_at[0], glow_at[1], 14, 10, GOLD.light, 0.25 + 0.35 * lit), posts, lintel]


def lantern(lit):
    u = YARD.rect(*BODY)[0] + BODY[1][0] + 0.1
    x, y = iso.project(u, RAIL_V - 2.0, 46)
    return [line(shapes.polyline((x, y - 8), (x, y - 2)), INK, 1.5),
            inked(shapes.rect(x - 4, y - 2, 8, 10, 2), GOLD.toward("#ffffff", 0.4 * lit), width=1.3),
            glow(x, y + 3, 10, 10, GOLD.light, 0.2 + 0.5 * lit)]


def headframe():
    """Two leaning legs over the mouth that carry the wheel's axle."""
    u = YARD.rect(*BODY)[0] + BODY[1][0] - 0.6
    base = [(u, RAIL_V - 1.8, 56), (u, RAIL_V + 0.8, 56)]
    top = (u - 0.3, RAIL_V - 0.5, 128)
    return [plank(base[0], top, 6, WOOD), plank(base[1], top, 6, WOOD),
            plank((u, RAIL_V - 1.4, 86), (u, RAIL_V + 0.4, 86), 4, WOOD)]


def wheel(turn):
    u = YARD.rect(*BODY)[0] + BODY[1][0] - 0.9
    x, y = iso.project(u, RAIL_V - 0.5, 128)
    spokes = "".join(shapes.polyline(shapes.polar(15, turn + a, (x, y)), shapes.polar(15, turn + a + 180, (x, y)))
                     for a in (0, 60, 120))
    return [inked(shapes.ellipse(x, y, 17, 17), "none", width=4.5), line(shapes.ellipse(x, y, 17, 17), WOOD.light, 2.2),
            line(spokes, INK, 3), line(spokes, WOOD.light, 1.4), inked(shapes.circle(x, y, 3.5), GOLD, width=1.2)]


def ore_heap(u, v):
    x, y = iso.project(u, v)
    lumps = [(-12, -4, COPPER), (0, -10, COAL), (10, -3, IRON), (-4, 2, COPPER), (6, 3, COAL)]
    return [inked(shapes.ellipse(x + dx, y + dy, 8, 6), rounded(ramp), width=1.3) for dx, dy, ramp in lumps]


def mine():
    return YARD.place(hill(), mouth(), headframe(), ore_heap(YARD.rect(*BODY)[0] + 4.0, 2.0))


def works(turn, lit):
    """The wheel and the lantern over the mouth, drawn over the mine."""
    return YARD.place(wheel(turn), lantern(lit))


def headframe_glow():
    """A warm light in the mouth of the tunnel."""
    u = YARD.rect(*BODY)[0] + BODY[1][0]
    x, y = iso.project(u + 0.3, RAIL_V - 0.5, 12)
    return YARD.place(glow(x, y, 22, 10, GOLD.light, 0.35))


def mine_ruins():
    u, v = YARD.rect(*RUINS_BODY)
    fallen_posts = [plank((u + 3.4, v + 6.6, 2), (u + 5.0, v + 8.2, 20), 6, BARK),
                    plank((u + 4.2, v + 5.8, 4), (u + 5.6, v + 6.4, 26), 6, BARK)]
    frame_down = [plank((u + 4.0, v + 2.0, 3), (u + 5.8, v + 4.6, 8), 6, WOOD),
                  plank((u + 4.6, v + 1.4, 3), (u + 5.6, v + 4.2, 10), 6, WOOD)]
    broken_wheel = group(inked(shapes.ellipse(0, 0, 17, 8), "none", width=4), line(shapes.ellipse(0, 0, 17, 8), WOOD.light, 2),
                         at=iso.project(u + 5.2, v + 3.0, 2))
    # The mouth has fallen in: a heap of boulders stands where the rails went in.
    heap = [inked(shapes.ellipse(*iso.project(u + a, v + b, z), r, r * 0.75), rounded(ROCK.shaded(0.1)), width=1.6)
            for a, b, z, r in ((3.1, 7.2, 4, 13), (3.2, 8.4, 6, 15), (3.0, 7.8, 26, 12), (3.4, 9.2, 2, 10),
                               (3.3, 6.6, 18, 9))]
    return YARD.place(hill(), heap,
                      fallen_posts, frame_down, broken_wheel,
                      rubble([(u + 4.2, v + 7.6), (u + 3.6, v + 8.6), (u + 4.8, v + 5.0), (u + 5.2, v + 9.2)], seed=8),
                      [tuft(iso.project(u + a, v + b), 11) for a, b in ((4.6, 2.4), (5.4, 8.0), (3.8, 4.2))])


def ground():
    u, v = YARD.rect(*TROLLEY)
    return YARD.place(worn_patch(3.2, RAIL_V - 2.2, 6.6, 3.6, seed=21, opacity=0.7),
                      worn_patch(u - 0.4, v - 0.4, 4.6, 4.6, seed=22, opacity=0.5),
                      stones([(4.2, 4.2), (5.6, 9.4), (9.4, 5.2)], seed=6))


def shadow():
    u, v = YARD.rect(*BODY)
    return YARD.place(ground_shadow(u, v, BODY[1][0], BODY[1][1], reach=1.6))


def fence():
    """A low rail fence on the right, with a pick leaning on it."""
    u, v = YARD.rect(*FENCE)
    posts = [plank((u + 1, v + b, 0), (u + 1, v + b, 26), 5, WOOD) for b in (0.3, 1.5, 2.7)]
    rails = [plank((u + 1, v + 0.2, z), (u + 1, v + 2.8, z), 4, WOOD) for z in (10, 21)]
    pick = [plank((u + 1.3, v + 1.9, 0), (u + 1.2, v + 2.3, 30), 3, BARK),
            line(shapes.curve(iso.project(u + 1.2, v + 1.9, 31), iso.project(u + 1.2, v + 2.3, 37),
                              iso.project(u + 1.2, v + 2.8, 29)), IRON.dark, 4)]
    return YARD.place(posts, rails, pick)


def fence_ruins():
    """The same fence rotted: one post leaning, its top rail down in the grass, the lower one hanging from the
    last post, and the pick gone to a rusty head by a tuft."""
    u, v = YARD.rect(*FENCE)
    grey = WOOD.toward("#a89a88", 0.45)
    posts = [plank((u + 1, v + 0.3, 0), (u + 1, v + 0.3, 24), 5, grey), plank((u + 1, v + 1.5, 0), (u + 1.3, v + 1.7, 20), 5, grey),
             plank((u + 1, v + 2.7, 0), (u + 1, v + 2.7, 16), 5, grey)]
    rails = [plank((u + 1, v + 0.3, 9), (u + 1.25, v + 1.7, 4), 4, grey), plank((u + 1.5, v + 0.2, 1), (u + 1.9, v + 2.6, 2), 4, grey)]
    head = line(shapes.curve(iso.project(u + 1.9, v + 2.1, 2), iso.project(u + 1.9, v + 2.5, 6), iso.project(u + 1.9, v + 2.9, 1)),
                RUST, 4)
    return YARD.place(posts[:1], rails[:1], posts[1:], rails[1:], head,
                      [tuft(iso.project(u + 1.4, v + b), 10) for b in (0.9, 2.3)])


# ---- The trolley, from its own front corner, which is the yard's

def rails():
    """Two rails on sleepers from the mouth of the tunnel to the front of the yard."""
    start, end = -6.9, 0.2
    v = RAIL_V - 10
    sleepers = [inked(iso.face((u - 0.18, v - 0.75), (u + 0.18, v - 0.75), (u + 0.18, v + 0.75), (u - 0.18, v + 0.75)),
                      BARK.shaded(0.1), width=1.2) for u in [start + 0.5 + i * 0.8 for i in range(9)]]
    bars = [line(shapes.polyline(iso.project(start, v + side), iso.project(end, v + side)), IRON.dark, 3.2)
            for side in (-0.45, 0.45)]
    shine = [line(shapes.polyline(iso.project(start, v + side, 1), iso.project(end, v + side, 1)), IRON.light, 1.2)
             for side in (-0.45, 0.45)]
    return [sleepers, bars, shine]


def trolley(load):
    """The trolley on the rails; `load` from 1 (heaped) to 0 (empty)."""
    centre = (-2.0, RAIL_V - 10)
    body = iso.Block(centre[0] - 1.1, centre[1] - 0.8, 2.2, 1.6, 30, 8)
    wheels = [inked(shapes.ellipse(*iso.project(centre[0] + du, centre[1] + dv, 6), 6, 6), rounded(IRON.shaded(0.3)),
                    width=1.5) for du in (-0.7, 0.7) for dv in (0.85,)]
    rim = body.above(0)
    heap = []
    if load > 0:
        chance = random.Random(5)
        count = round(4 + 10 * load)
        for i in range(count):
            du = chance.uniform(-0.8, 0.8)
            dv = chance.uniform(-0.55, 0.55)
            z = 38 + 14 * load * (1 - abs(du) / 1.1) * (1 - abs(dv) / 0.8)
            ramp = (COPPER, COAL, IRON)[i % 3]
            x, y = iso.project(centre[0] + du, centre[1] + dv, z)
            heap.append(inked(shapes.ellipse(x, y, 6.5, 5), rounded(ramp), width=1.1))
    return [wheels, iso.box(body, Ramp("#9aa7b5", "#5c6b7c"), iso.courses(body, 10), iso.courses(body, 10)),
            inked(rim.face((0.06, 0.06, 0), (0.94, 0.06, 0), (0.94, 0.94, 0), (0.06, 0.94, 0)), Ramp("#3b3026", "#221a13"),
                  width=1), heap, highlight(*iso.project(centre[0] - 0.6, centre[1] + 0.8, 30), 4, 1.5)]

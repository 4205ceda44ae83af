"""The grounds of the two festivals: a striped marquee on two poles at the back, a notice board for the orders at the left
corner, a market stall and a long table at the right, and before them a trodden square where the guests dance.
The cooking festival's marquee is red with a steaming pot on its sign, its table laid with pies and its round
table with a cloth; the crafting festival's is green with a spool, its table strewn with work and a workbench
in front. Their ruins are the marquee fallen in, poles down and canvas slumped, the stall's roof slid off, the
tables tipped over and the notice board fallen.

Every part is drawn from the grounds' front corner, on its own rectangle of the parts table.
"""

import math

from board.buildings._forms import hip_roof, on_plane
from board.buildings._yard import Footprint, ground_shadow, plank, roof_along_v, rubble, stones, walls, worn_patch
from kit import iso, shapes
from kit.iso import project
from kit.paint import fill, highlight, inked, line, linear, rounded
from kit.palette import ALERT, GOLD, INK, PAPER, WOOD, Ramp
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


def striped(corners, stripes, colour, opacity=0.85):
    """Every other band of a roof's plane, from its ridge (first two corners) down to its eaves."""
    return [fill(shapes.polygon(on_plane(corners, i / stripes, 0), on_plane(corners, (i + 1) / stripes, 0),
                                on_plane(corners, (i + 1) / stripes, 1), on_plane(corners, i / stripes, 1)), colour, opacity)
            for i in range(0, stripes, 2)]


def valance(start, end, count, colours):
    """Scallops of cloth hanging from the eaves between two screen points."""
    flaps = []
    for i in range(count):
        a, b = shapes.between(start, end, i / count), shapes.between(start, end, (i + 1) / count)
        flaps.append(inked(f"M{a[0]:g} {a[1]:g}A5 6 0 0 0 {b[0]:g} {b[1]:g}Z", rounded(colours[i % 2]), width=1.1))
    return flaps


RISE = 66


def marquee(style):
    """A festival marquee: striped canvas walls under a tent roof of striped cloth on two tall poles, a scalloped
    valance all round its eaves, its door's flaps tied back, guy ropes to pegs, and flags on the poles."""
    tent = STYLES[style]["tent"]
    trim = STYLES[style]["trim"]
    base = marquee_block()
    wall = base._replace(height=46)
    stripes = line("".join(shapes.polyline((x, 0), (x, -46)) for x in range(-60, 64, 16)), tent.dark, 5, 0.5)
    door = group(inked("M-14 0V-34H14V0Z", linear(Ramp("#7a4a34", "#3e2418"), (0, 0), (0, 1)), width=1.4),
                 inked("M-14-34H-3Q-7-18-14-8Z", rounded(tent), width=1.2), inked("M14-34H3Q7-18 14-8Z", rounded(tent), width=1.2),
                 line("M-12-17L-8-19M12-17L8-19", GOLD.dark, 1.6), at=(30, 0))
    roof, side, end = hip_roof(wall, RISE, CANVAS, eaves=0.3, thickness=3, hip=0.9)
    roof = [roof, striped(side, 10, tent.at(0.4)), striped(end, 8, tent.at(0.3))]
    eaves = [project(*p) for p in ((wall.u - 0.3, wall.v + wall.depth + 0.3, wall.height - 3),
                                   (wall.u + wall.length + 0.3, wall.v + wall.depth + 0.3, wall.height - 3),
                                   (wall.u + wall.length + 0.3, wall.v - 0.3, wall.height - 3))]
    trimmed = [valance(eaves[0], eaves[1], 9, (trim, tent)), valance(eaves[1], eaves[2], 10, (tent, trim))]
    # The poles stand through the ridge's two ends, each with a flag.
    poles = []
    for share in (0.28, 0.72):
        foot = (wall.u + wall.length / 2, wall.v + wall.depth * share)
        x, y = project(*foot, wall.height + RISE)
        poles += [line(f"M{x} {y + 2}V{y - 30}", INK, 4), line(f"M{x} {y + 2}V{y - 30}", WOOD.light, 2.2),
                  inked(shapes.circle(x, y - 31, 3), rounded(GOLD), width=1),
                  inked(f"M{x} {y - 28}Q{x + 12} {y - 30} {x + 24} {y - 22}Q{x + 12} {y - 20} {x} {y - 16}Z",
                        rounded(tent if share < 0.5 else trim), width=1.1)]
    ropes = []
    for corner, peg in (((wall.u + wall.length, wall.v + wall.depth), (wall.u + wall.length + 0.9, wall.v + wall.depth + 0.9)),
                        ((wall.u, wall.v + wall.depth), (wall.u - 0.2, wall.v + wall.depth + 1.0)),
                        ((wall.u + wall.length, wall.v), (wall.u + wall.length + 1.0, wall.v - 0.2))):
        a, b = project(*corner, wall.height - 4), project(*peg)
        ropes += [line(shapes.polyline(a, b), "#f6e7c8", 1.2), line(shapes.polyline(a, b), INK, 0.5, 0.5),
                  inked(shapes.rect(b[0] - 1.5, b[1] - 4, 3, 5, 1), WOOD, width=0.8)]
    return [walls(wall, CANVAS, [stripes, door], stripes), roof, trimmed, poles, ropes,
            wall.on_left(group(sign(style), at=(0, 30)))]


def marquee_ruins(style):
    """The same marquee fallen in on its footprint: both poles down, the striped canvas slumped over what it held
    in lumps and hollows, its walls sagging out onto the grass, the valance torn, guy ropes slack, one pole lying
    out across the grass with its flag and the other poking out through a rent, and the sign fallen by the door."""
    tent = STYLES[style]["tent"]
    trim = STYLES[style]["trim"]
    base = marquee_block()
    u, v, length, depth = base.u, base.v, base.length, base.depth
    # Lumps where the canvas lies over the fallen poles and the tables, hollows between them.
    lumps = ((0.5, 0.3, 16, 0.16), (0.42, 0.6, 12, 0.14), (0.75, 0.2, -7, 0.15), (0.22, 0.78, 9, 0.12),
             (0.78, 0.72, -6, 0.14), (0.2, 0.3, 5, 0.15))

    def height(a, b):
        """The canvas's height over a share `a` of the length and `b` of the depth."""
        mound = max(0.0, min(1 - abs(2 * a - 1), 1 - abs(2 * b - 1)))
        sag = 3 * math.sin(a * 11 + b * 3) + 2 * math.sin(b * 13 - a * 5)
        bumps = sum(h * math.exp(-((a - la) ** 2 + (b - lb) ** 2) / r ** 2) for la, lb, h, r in lumps)
        return 22 + sag + 16 * mound + bumps

    def point(a, b, skirt=0.0, z=None):
        return project(u + length * a + skirt * (a - 0.5) * 2, v + depth * b + skirt * (b - 0.5) * 2,
                       height(a, b) if z is None else z)

    def shade(a, b):
        """How far a spot of canvas turns from the light, by its slope: lit toward +v, shaded toward +u."""
        e = 0.02
        du, dv = (height(a + e, b) - height(a - e, b)) / (2 * e * length), (height(a, b + e) - height(a, b - e)) / (2 * e * depth)
        return max(0.0, min(1.0, 0.45 + 0.03 * du - 0.03 * dv))

    # The top: bands of canvas that run out from the middle as the marquee's roof did, nearest drawn last.
    bands, rings = 28, 6
    quads = []
    for i in range(bands):
        for j in range(rings):
            corners = []
            for di, dj in ((0, 0), (1, 0), (1, 1), (0, 1)):
                angle = 2 * math.pi * (i + di) / bands
                dx, dy = math.cos(angle), math.sin(angle)
                reach = 0.5 * (j + dj) / rings / max(abs(dx), abs(dy))
                corners.append((0.5 + dx * reach, 0.5 + dy * reach))
            ca, cb = sum(c[0] for c in corners) / 4, sum(c[1] for c in corners) / 4
            ramp = tent if i % 2 == 0 else CANVAS
            color = ramp.at(shade(ca, cb))
            quad = shapes.polygon(*(point(a, b) for a, b in corners))
            quads.append((ca + cb, [fill(quad, color), line(quad, color, 0.9)]))
    top = [drawn for _, drawn in sorted(quads, key=lambda q: q[0])]
    steps = [k / 16 for k in range(17)]
    back_edge = line(shapes.polyline(*(point(0, 1 - s) for s in steps), *(point(s, 0) for s in steps)), INK, 2)

    def wall(edge, ramp):
        """A sagging wall along one front edge, its foot spread out on the grass."""
        tops = [point(*edge(s)) for s in steps]
        feet = [point(*edge(s), skirt=0.35 + 0.15 * math.sin(s * 9), z=0) for s in steps]
        stripes = [fill(shapes.polygon(tops[k], tops[k + 1], feet[k + 1], feet[k]), tent.at(0.35), 0.85)
                   for k in range(0, 16, 2)]
        return inked(shapes.polygon(*tops, *reversed(feet)), linear(ramp, (0, 0), (0, 1)), stripes, width=2)

    left = wall(lambda s: (s, 1), CANVAS)
    right = wall(lambda s: (1, 1 - s), CANVAS.shaded(0.15))
    # The door's flap fallen open: a dark slit in the lit wall.
    door = inked(shapes.polygon(point(0.58, 1, z=0), point(0.63, 1, z=height(0.63, 1) - 3), point(0.7, 1, z=height(0.7, 1) - 6),
                                point(0.78, 1, z=0)), linear(Ramp("#7a4a34", "#3e2418"), (0, 0), (0, 1)), width=1.4)
    # What is left of the valance: scallops that still hang along the front eaves, with gaps where they tore away.
    flaps = []
    for edge, skip in ((lambda s: (s, 1), {3, 4, 9}), (lambda s: (1, 1 - s), {6, 11, 12})):
        for k in range(16):
            if k not in skip:
                flaps.append(valance(point(*edge(steps[k])), point(*edge(steps[k + 1])), 1, ((trim, tent)[k % 2],)))
    # A rent in the top, with the second pole poking out of it and lying down over the wall onto the grass.
    rent = inked(shapes.blob(point(0.4, 0.66), point(0.5, 0.62), point(0.56, 0.7), point(0.46, 0.76)),
                 linear(Ramp("#5a3626", "#2e1a10"), (0, 0), (0, 1)), width=1.4)
    lean_top, lean_foot = point(0.48, 0.7, z=height(0.48, 0.7) + 4), project(u + length * 0.28, v + depth + 1.5)
    knob = (lean_foot[0] - 6, lean_foot[1] + 3)
    leaning = [line(shapes.polyline(lean_top, knob), INK, 5), line(shapes.polyline(lean_top, knob), WOOD.light, 2.8),
               inked(shapes.circle(*knob, 3.5), rounded(GOLD), width=1),
               inked(f"M{knob[0] + 4} {knob[1] - 4}Q{knob[0] + 14} {knob[1] - 2} {knob[0] + 24} {knob[1] + 6}"
                     f"Q{knob[0] + 12} {knob[1] + 8} {knob[0] + 6} {knob[1] + 4}Z", rounded(trim), width=1.1)]
    # The first pole slid out from under the shaded wall and lies along the grass, its flag crumpled beside it.
    foot = project(u + length + 0.1, v + depth * 0.3, 3)
    tip = project(u + length + 2.6, v + depth * 0.1, 2)
    lying = [line(shapes.polyline(foot, tip), INK, 5), line(shapes.polyline(foot, tip), WOOD.light, 2.8),
             inked(shapes.circle(*tip, 3.5), rounded(GOLD), width=1),
             inked(f"M{tip[0] - 6} {tip[1] + 2}Q{tip[0] - 2} {tip[1] + 14} {tip[0] - 18} {tip[1] + 16}"
                   f"Q{tip[0] - 14} {tip[1] + 8} {tip[0] - 16} {tip[1] + 2}Z", rounded(tent), width=1.1)]
    # Guy ropes gone slack, one peg pulled out of the ground.
    ropes = []
    for (a, b), peg, pulled in (((1, 1), (u + length + 0.9, v + depth + 0.9), False),
                                ((0, 1), (u - 0.2, v + depth + 1.0), True)):
        start, end = point(a, b, z=height(a, b) - 4), project(*peg)
        sag_to = ((start[0] + end[0]) / 2, max(start[1], end[1]) + 6)
        ropes += [line(shapes.curve(start, sag_to, end), "#f6e7c8", 1.2), line(shapes.curve(start, sag_to, end), INK, 0.5, 0.5)]
        peg_shape = (f"M{end[0] - 4} {end[1] + 1}L{end[0] + 4} {end[1] - 2}L{end[0] + 5} {end[1]}L{end[0] - 3} {end[1] + 3}Z"
                     if pulled else shapes.rect(end[0] - 1.5, end[1] - 4, 3, 5, 1))
        ropes.append(inked(peg_shape, WOOD, width=0.8))
    sx, sy = project(u + length * 0.35, v + depth + 0.9)
    fallen = group(sign(style), at=(sx, sy + 70), rotate=-8, scale=(1, 0.8))
    return [top, back_edge, rent, right, left, door, flaps, ropes, lying, leaning, fallen]


def notice_board(ruined=False):
    u, v, length, depth = rect_of(BOARD)
    if ruined:
        # One post stands snapped off, splintered; the board has come down across the other's stump, a plank
        # split from it, and its orders are blown about the grass, one still pinned by a corner.
        board = inked(shapes.polygon(iso.project(u + 0.8, v + 0.5, 0), iso.project(u + 0.8, v + depth - 0.8, 26),
                                     iso.project(u + 0.8, v + depth - 0.8, 50), iso.project(u + 0.8, v + 0.5, 20)),
                      linear(BOARDS.shaded(0.25), (0, 0), (1, 1)),
                      line(shapes.polyline(iso.project(u + 0.8, v + 1.4, 14), iso.project(u + 0.8, v + 3.4, 30)),
                           BOARDS.edge, 1.2, 0.6),
                      line(shapes.polyline(iso.project(u + 0.8, v + 0.5, 10), iso.project(u + 0.8, v + depth - 0.8, 38)),
                           BOARDS.edge, 1.2, 0.6), width=1.6)
        top = iso.project(u + 0.9, v + 0.6, 46)
        splinters = inked(shapes.polygon((top[0] - 3, top[1] + 3), (top[0] - 2, top[1] - 5), (top[0], top[1] - 1),
                                         (top[0] + 1.5, top[1] - 7), (top[0] + 3, top[1] + 3)), BOARDS.light, width=1)
        pinned = group(inked(shapes.polygon((-5, -7), (6, -8), (7, 4), (-1, 6)), PAPER.shaded(0.05), width=1),
                       fill(shapes.circle(-3, -5, 1.2), ALERT.dark), at=iso.project(u + 0.8, v + 2.8, 26), rotate=24)
        notes = [group(inked(shapes.rect(-6, -4, 12, 8, 1), PAPER.shaded(0.08), line("M-4-1H4M-4 2H2", BOARDS.edge, 0.8, 0.6),
                             width=1), at=iso.project(u + a, v + b), rotate=r)
                 for a, b, r in ((1.5, 1.4, 20), (1.8, 3.2, -25), (1.3, 4.6, 10), (0.4, 5.4, 35), (1.9, 5.8, -8))]
        split = plank((u + 1.4, v + 1.8, 1), (u + 1.7, v + 4.2, 2), 4, BOARDS.shaded(0.2))
        return [plank((u + 0.8, v + 0.6, 0), (u + 0.9, v + 0.6, 46), 5, BOARDS), splinters,
                plank((u + 0.8, v + depth - 0.6, 0), (u + 0.85, v + depth - 0.6, 18), 5, BOARDS), board, pinned, split,
                notes, [tuft(iso.project(u + 1.4, v + b), 10) for b in (0.6, 5.2)], tuft(iso.project(u + 0.2, v + 3.0), 9)]
    posts = [plank((u + 0.8, v + y, 0), (u + 0.9, v + y, 46), 5, BOARDS) for y in (0.6, depth - 0.6)]
    board = iso.Block(u + 0.7, v + 0.4, 0.3, depth - 0.8, 30, 16)
    notes = [inked(shapes.rect(x, y, 12, 14, 1), PAPER, width=1) for x, y in ((-40, -28), (-22, -26), (-4, -30),
                                                                            (-30, -12), (-12, -10))]
    return [posts, iso.box(board, BOARDS, None, notes)]


def stall(style, ruined=False):
    u, v, length, depth = rect_of(STALL)
    counter = iso.Block(u + 0.4, v + 0.4, length - 0.8, depth - 0.8, 26)
    if ruined:
        # Its roof has slid off the last post onto the counter, and its goods have rolled into the grass.
        tent = STYLES[style]["tent"]
        low = counter._replace(height=18)
        slid = iso.Block(counter.u + 0.4, counter.v + 0.2, counter.length - 0.4, counter.depth, 4, 18)
        spilt = [inked(shapes.circle(*iso.project(u + a, v + depth + 0.1 + b), 5), rounded(ramp.shaded(0.2)), width=1)
                 for a, b, ramp in ((1.0, 0.2, ALERT), (2.6, 0.5, GOLD), (4.4, 0.1, STYLES[style]["trim"]))]
        return [iso.box(low, BOARDS.shaded(0.2), line("M-50-8L-20-12M10-6L40-10", BOARDS.edge, 1.2, 0.5)),
                plank((counter.u + counter.length, counter.v + counter.depth, 18), (counter.u + counter.length, counter.v + counter.depth, 54), 4, BOARDS),
                roof_along_v(slid, 10, tent.shaded(0.2), CANVAS.shaded(0.1)),
                plank((u + 0.6, v + depth + 0.3, 2), (u + 3.2, v + depth + 0.1, 3), 4, BOARDS), spilt]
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
        # Its far legs have given way, so its top slopes to the grass; its cloth has slid half off and lies torn,
        # a snapped leg lies before it, and what stood on it is broken and strewn about.
        slab = iso.face((top.u, top.v, 20), (top.u, top.v + top.depth, 20), (top.u + top.length, top.v + top.depth, 2),
                        (top.u + top.length, top.v, 2))
        side = iso.face((top.u, top.v + top.depth, 20), (top.u + top.length, top.v + top.depth, 2),
                        (top.u + top.length, top.v + top.depth, -2), (top.u, top.v + top.depth, 16))
        ware = (GOLD.toward("#c9772f", 0.3) if style == "cooking" else STYLES[style]["trim"]).light
        bits = [group(inked(shapes.polygon((-6, 0), (-2, -4), (5, -2), (2, 2)), ware, width=1), at=iso.project(top.u + a, top.v + b),
                      rotate=r) for a, b, r in ((top.length + 0.4, 0.8, 0), (top.length - 1.2, top.depth + 0.6, 30),
                                                (top.length * 0.4, top.depth + 0.9, -20), (top.length * 0.7, top.depth + 1.2, 50))]
        # The cloth: over the top's upper half and hanging down its front in a torn hem.
        cloth_ramp = (CLOTH if style == "cooking" else STYLES[style]["tent"].toward("#fffaf0", 0.5)).shaded(0.12)
        a0, a1 = top.u + 0.2, top.u + top.length * 0.55
        hem = [iso.project(a0 + (a1 - a0) * i / 6, top.v + top.depth, 20 - 18 * (a0 + (a1 - a0) * i / 6 - top.u) / top.length
                           - (8 if i % 2 else 3)) for i in range(7)]
        cloth = inked(shapes.polygon(iso.project(a0, top.v + 0.1, 20 - 18 * (a0 - top.u) / top.length + 1),
                                     iso.project(a1, top.v + 0.1, 20 - 18 * (a1 - top.u) / top.length + 1),
                                     *reversed(hem)), linear(cloth_ramp, (0, 0), (1, 1)),
                      line(shapes.polyline(iso.project(a0 + 0.8, top.v + 0.2, 19), iso.project(a0 + 0.8, top.v + top.depth, 8)),
                           cloth_ramp.edge, 1, 0.5), width=1.3)
        snapped = plank((top.u + top.length * 0.5, top.v + top.depth + 0.8, 1), (top.u + top.length * 0.8, top.v + top.depth + 0.6, 2),
                        3, BOARDS.shaded(0.2))
        if style == "cooking":
            spill = [group(inked("M-7 0Q-9-9-4-12H4Q9-9 7 0Z", rounded(PAPER.shaded(0.1)), width=1.1),
                           inked(shapes.ellipse(0, -12, 4, 1.6), PAPER.shaded(0.25), width=0.8),
                           at=iso.project(top.u + top.length + 0.5, top.v + top.depth + 0.1), rotate=80),
                     fill(shapes.ellipse(*iso.project(top.u + top.length + 1.2, top.v + top.depth + 0.3), 12, 4), "#f6d27a", 0.6)]
        else:
            spill = [group(inked(shapes.rect(-6, -9, 12, 9, 2), rounded(STYLES[style]["trim"].shaded(0.15)), width=1),
                           at=iso.project(top.u + top.length + 0.6, top.v + top.depth), rotate=25),
                     line(shapes.polyline(iso.project(top.u + 1.0, top.v + top.depth + 1.0),
                                          iso.project(top.u + 2.2, top.v + top.depth + 0.7)), "#8a8f99", 3.4)]
        return [legs[:2], inked(side, BOARDS.shaded(0.3), width=1.4),
                inked(slab, linear(BOARDS.shaded(0.15), (0, 0), (1, 1)), width=1.6), cloth,
                bits, snapped, spill, tuft(iso.project(top.u + top.length + 0.6, top.v + 1.2), 10),
                tuft(iso.project(top.u - 0.2, top.v + top.depth + 0.4), 9)]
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
        # The table lies on its side, its legs in the air, with what was on it spilled before it.
        side = iso.Block(top.u + top.length * 0.4, top.v, 0.5, top.depth, 24)
        up = [plank((side.u, side.v + b, 12), (side.u - 1.0, side.v + b, 14), 4, BOARDS) for b in (0.4, top.depth - 0.4)]
        x, y = iso.project(top.u + top.length * 0.75, top.v + top.depth * 0.6)
        if style == "cooking":
            spilt = [inked(shapes.ellipse(x, y, 18, 8), rounded(GOLD.toward("#c9772f", 0.35)), width=1.3),
                     fill(shapes.ellipse(x - 4, y - 2, 9, 3), "#fff1c8", 0.7),
                     inked(shapes.ellipse(x - 30, y + 10, 9, 5), rounded(ALERT.shaded(0.15)), width=1)]
        else:
            spilt = [inked(shapes.rect(x - 20, y - 6, 20, 10, 2), rounded(BOARDS.shaded(0.2)), width=1.1),
                     line(shapes.polyline((x + 4, y + 4), (x + 28, y - 2)), "#8a8f99", 4),
                     inked(shapes.rect(x - 6, y + 8, 16, 8, 2), rounded(STYLES[style]["trim"].shaded(0.15)), width=1)]
        return [up[:1], iso.box(side, BOARDS.shaded(0.15), None, line("M-20-12H20", BOARDS.edge, 1.2, 0.5)), up[1:],
                spilt, tuft(iso.project(top.u + 0.4, top.v + top.depth), 10)]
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
    return YARD.place(marquee_ruins(style), [tuft(iso.project(u, v), 11) for u, v in ((0.4, 8.6), (7.6, 0.4))])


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

"""The valley's craft houses, each told apart by its shape and by what stands in its yard: the manor kitchen
with its two chimneys, the joiner's barn with chairs outside, the cider press before its barrel shed, the great soup pot, the toy
house with its pinwheel, the flower shop with its glass room and stands, the paint vats, the fish-roll bar on its beached boat,
the round jam cottage under its checked cloth, the sweet machine with its glass globe by a round striped kiosk, the old kiln, the old hearth, the flat-roofed coffee house with a great cup on top, the drying racks, the jeweller's casket with its table of stones, the shoemaker's in a great boot, and the smeltery's furnace.

Each drawing stands on the front corner of its footprint; see _yard for the frame. Every kind has its ruins
as well, and what plays while it works.
"""

import math
import random

from board.buildings._forms import Round, flat_roof, gambrel_roof, hip_roof, roof_break, shed_roof, shed_walls, vault
from board.buildings._workshops import (DARK, PLANKS, ROOF, SHINGLE, board, cottage, door, fallen_tiles, flame, glass_wall,
                                        inset, ivy, plinth, roof_hole, wear, weathered, window)
from board.buildings._yard import Footprint, face, plank, roof_along_v, rubble, stones, walls
from kit import iso, shapes
from kit.iso import project
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, sideways
from kit.palette import ALERT, BARK, GOLD, INK, LEAVES, PAPER, STONE, WATER, WHITE, WOOD, Ramp
from kit.plants import flower, foliage, leaf, tuft
from kit.svg import group

BRICK = Ramp("#f29a74", "#b5553a")
MOSS = Ramp("#b8d77a", "#6e9a3c")
OLD_STONE = Ramp("#d8d2bf", "#8f8a78")
TEAL = Ramp("#8fe0d2", "#2f9c8e")
PLUM = Ramp("#e3a6e8", "#9a4fb0")
SKY = Ramp("#9fd6ff", "#3f8fdc")
CREAM = Ramp("#fff4d6", "#f0d6a0")
JAM = Ramp("#ff7d8f", "#c22a4a")
COPPER = Ramp("#ffb07a", "#c0622e")
GLASS = Ramp("#f2fdff", "#b3e6f3")
COFFEE = Ramp("#c98f62", "#6e3f22")
MINT = Ramp("#c9f2c2", "#6cc067")
LILAC = Ramp("#e6d4ff", "#9b7fd6")
IRON = Ramp("#a9aebb", "#555a6a")
CANDY = (ALERT, GOLD, SKY, Ramp("#b6f07a", "#58b03a"), PLUM)


def at(point, *children, scale=1, rotate=0):
    return group(*children, at=point, scale=scale, rotate=rotate)


def tufts(points):
    return [tuft(project(u, v), 10) for u, v in points]


def sign(symbol, width=30, height=26):
    """A board on a wall with a picture on it, for the wall's flat frame (origin at the wall's foot)."""
    return [inked(shapes.rect(-width / 2, -height, width, height, 4), rounded(CREAM), width=1.6), symbol]


def hanging_sign(x, y, symbol, size=1.0):
    """A round sign on a bracket, hung at the screen point (x, y)."""
    return [line(f"M{x - 20 * size} {y - 24 * size}H{x + 4 * size}", INK, 4.4),
            line(f"M{x - 20 * size} {y - 24 * size}H{x + 4 * size}", WOOD.dark, 2.4),
            line(f"M{x - 6 * size} {y - 24 * size}V{y - 18 * size}", INK, 1.4),
            at((x - 6 * size, y - 4 * size), inked(shapes.circle(0, 0, 14), rounded(CREAM), width=1.8), symbol,
               scale=size)]


def barrel(x, y, radius=9, height=20, ramp=WOOD):
    body = f"M{x - radius} {y}V{y - height}Q{x} {y - height - 5} {x + radius} {y - height}V{y}Q{x} {y + 5} {x - radius} {y}Z"
    hoops = line(f"M{x - radius} {y - height * 0.25}Q{x} {y - height * 0.25 + 5} {x + radius} {y - height * 0.25}"
                 f"M{x - radius} {y - height * 0.75}Q{x} {y - height * 0.75 + 5} {x + radius} {y - height * 0.75}",
                 IRON.dark, 1.6)
    return [inked(body, sideways(ramp), hoops), inked(shapes.ellipse(x, y - height, radius, radius * 0.4), ramp.lit(0.2),
                                                      width=1.2)]


def jar(x, y, ramp=JAM, scale=1.0):
    body = "M-6 0Q-8-2-8-8V-12Q-8-15-5-16H5Q8-15 8-12V-8Q8-2 6 0Z"
    return at((x, y), inked(body, rounded(ramp)), inked(shapes.rect(-6, -20, 12, 5, 1.5), rounded(CREAM), width=1.2),
              fill(shapes.rect(-4, -12, 8, 5, 1), CREAM.light, 0.8), highlight(-4, -10, 1.4, 3), scale=scale)


def crate(u, v, z=0, size=0.8, ramp=PLANKS, contents=None):
    block = iso.Block(u, v, size, size, 12, z)
    parts = [iso.box(block, ramp, iso.courses(block, 4, ramp.edge), iso.courses(block, 4, ramp.edge))]
    if contents:
        x, y = project(*block.point(0.5, 0.5, 1))
        parts.append([inked(shapes.circle(x + dx, y - 2 + dy, 3.6), rounded(contents), width=1)
                      for dx, dy in ((-5, 0), (4, 1), (0, -3))])
    return parts


def table(u, v, length, depth, z=16, ramp=WOOD):
    top = iso.Block(u, v, length, depth, 3, z)
    legs = [plank((u + a, v + b, 0), (u + a, v + b, z), 3, ramp) for a, b in ((0.15, 0.15), (length - 0.15, 0.15),
                                                                             (0.15, depth - 0.15),
                                                                             (length - 0.15, depth - 0.15))]
    return [legs[:3], iso.box(top, ramp), legs[3:]], top


def chimney_top(block, share, rise):
    """Where smoke leaves a chimney at `share` of a cottage's block, from the footprint's hindmost corner."""
    return block.u + block.length * share[0] + 0.35, block.v + block.depth * share[1] + 0.35, rise


def lantern(x, y, ramp=ALERT):
    return [line(f"M{x} {y - 10}V{y - 14}", INK, 1.2),
            inked(shapes.ellipse(x, y - 4, 5, 7), rounded(ramp), line(f"M{x - 5} {y - 4}H{x + 5}", ramp.edge, 0.8),
                  width=1.2),
            glow(x, y - 4, 8, 8, GOLD.light, 0.35)]


def fallen_sign(u, v, symbol):
    """A house's round sign fallen from its bracket, lying in the grass at (u, v)."""
    return at(project(u, v), group(inked(shapes.circle(0, 0, 14), rounded(weathered(CREAM, 0.3)), width=1.8),
                                   group(symbol, opacity=0.8), scale=(1, 0.6), rotate=-12))


# ---- Symbols for signs, drawn around their origin within 12 pixels

def sym_cake():
    return [inked("M-9 2V-5H9V2Z", rounded(CREAM), width=1.2), inked("M-9-5Q0-11 9-5Z", rounded(JAM), width=1.2),
            inked(shapes.circle(0, -10, 2.2), ALERT, width=0.8)]


def sym_chair():
    return line("M-5-10V8M-5-1H6V8M6-1V3", WOOD.dark, 3)


def sym_apple():
    return [inked(shapes.circle(0, 1, 8), rounded(ALERT), width=1.2), line("M0-6Q1-10 3-11", BARK.dark, 1.6),
            inked("M1-7Q6-11 9-7Q5-5 1-7Z", LEAVES, width=0.8)]


def sym_ladle():
    return [line("M6-10L-1 2", INK, 4), line("M6-10L-1 2", STONE.light, 2),
            inked("M-9 2Q-8 9-2 9Q4 9 4 2Z", sideways(STONE), width=1.2)]


def sym_flower():
    return [flower((0, -1), 4.5, ALERT.light), line("M0 4V10", LEAVES.dark, 1.6)]


def sym_drop(ramp=SKY):
    return inked("M0-10Q8 0 6 4Q0 10-6 4Q-8 0 0-10Z", rounded(ramp), width=1.2)


def sym_fish():
    return [inked("M-9 0Q-2-7 6 0Q-2 7-9 0ZM6 0L11-5V5Z", rounded(SKY), width=1.2), fill(shapes.circle(-4, -1, 1.2), INK)]


def sym_jar():
    return jar(0, 9, scale=0.95)


def sym_candy():
    return [inked(shapes.circle(0, -2, 7), rounded(CANDY[0]), line("M-4-6Q0-2 4 2", WHITE, 1.6), width=1.2),
            line("M0 5V11", INK, 1.8)]


def sym_pot():
    return [inked("M-9-3Q-9 7 0 7Q9 7 9-3Z", sideways(CLAY := Ramp("#f0a978", "#b8643c")), width=1.2),
            inked(shapes.ellipse(0, -3, 9, 3), CLAY.lit(0.2), width=1)]


def sym_cup():
    return [inked("M-8-4H6V2Q6 8-1 8Q-8 8-8 2Z", rounded(PAPER), width=1.2), line("M6-2Q11-2 10 2Q9 5 5 4", INK, 1.4),
            line("M-3-7Q-5-10-2-13M2-7Q0-10 3-13", COFFEE.light, 1.4)]


def sym_rings():
    return [inked(shapes.circle(x, 0, 4), rounded(GOLD), fill(shapes.circle(x, 0, 1.6), CREAM.light), width=1)
            for x in (-6, 0, 6)]


def sym_gem():
    return inked("M-8-3L-4-8H4L8-3L0 8Z", rounded(TEAL), line("M-8-3H8M-4-8L0 8L4-8", WHITE, 0.8, opacity=0.6), width=1.2)


def sym_boot():
    return inked("M-6-10H2V2H9Q10 8 6 8H-6Z", rounded(COFFEE), line("M-6 4H9", COFFEE.dark, 1.2), width=1.2)


def sym_ingot():
    return inked("M-9 4L-6-3H6L9 4Z", rounded(IRON), line("M-6-3L-4 0H4L6-3", WHITE, 0.8, opacity=0.5), width=1.2)


# ---- The manor kitchen: a long stone house under a hipped roof, two great stacks, an awning over a table with a cake

RICH_KITCHEN = Footprint((8, 7))


def rich_kitchen_block():
    return iso.Block(0.8, 0.8, 6.0, 4.4, 0)


MANOR_HEIGHT, MANOR_RISE = 50, 44
SLATE = Ramp("#e8776a", "#a8382e")


def manor_chimneys(block):
    """The manor kitchen's two great stacks: one built against the back of the shaded end wall from the ground, one
    at the back of the roof."""
    outside = iso.Block(block.u + block.length - 0.05, block.v + 0.15, 0.75, 0.9, 5 + MANOR_HEIGHT + MANOR_RISE + 10)
    back = iso.Block(block.u + 0.9, block.v + 0.7, 0.8, 0.8, 5 + MANOR_HEIGHT + MANOR_RISE + 14)
    return outside, back


def rich_kitchen(ruined=False):
    """The manor kitchen: a long house of dressed stone with pale quoins at its corners, tall arched windows, a
    hipped roof with a cresting along its ridge, a great chimney stack against its end wall and another behind."""
    block = rich_kitchen_block()
    stone = weathered(STONE.lit(0.1), 0.25) if ruined else STONE.lit(0.1)
    slate = weathered(SLATE, 0.3) if ruined else SLATE

    def quoins(cells):
        reach = cells * iso.CELL / 2
        return [inked(shapes.rect(x, -y - 7, 8 if (y // 8) % 2 else 5, 7), STONE.lit(0.4), width=0.9)
                for x in (-reach, reach - 8) for y in range(6, MANOR_HEIGHT - 2, 8)]

    def tall_window(x):
        if ruined:
            return window(x, -26, 14, 22, True)
        return [inked(f"M{x - 7} -15V-32Q{x} -40 {x + 7} -32V-15Z", rounded(GLASS), line(f"M{x} -15V-38M{x - 7} -26H{x + 7}", WHITE, 1.2),
                      width=1.4), inked(shapes.rect(x - 9, -16, 18, 3, 1), STONE.lit(0.3), width=1)]

    side = [quoins(block.depth), door(-22, 22, 34, WOOD, ruined), tall_window(0), tall_window(14)]
    front = [quoins(block.length), tall_window(-30), tall_window(-10), tall_window(10), tall_window(30)]
    if ruined:
        front += wear(block.length, MANOR_HEIGHT, 41)
        side += wear(block.depth, MANOR_HEIGHT, 42)
    outside, back = manor_chimneys(block)
    if ruined:
        outside, back = outside._replace(height=outside.height * 0.55), back._replace(height=back.height * 0.7)
    stack = [iso.box(back, stone, iso.courses(back, 7), iso.courses(back, 7))]
    base_drawing, base = plinth(block)
    body = base.above(MANOR_HEIGHT)
    roof, slope, end = hip_roof(body, MANOR_RISE, slate, hip=0.3)
    drawing = [stack, base_drawing, walls(body, stone, front, side), roof]
    ridge = [project(body.u + body.length / 2, body.v + body.length * 0.15 + t * (body.depth - body.length * 0.3),
                     body.z + body.height + MANOR_RISE) for t in (0, 1)]
    if ruined:
        drawing.append(roof_break(slope, 41, 0.7))
    else:
        crest = [inked(shapes.circle(ridge[0][0] + (ridge[1][0] - ridge[0][0]) * t, ridge[0][1] + (ridge[1][1] - ridge[0][1]) * t - 3,
                                     2.4), rounded(GOLD), width=0.8) for t in (0, 0.25, 0.5, 0.75, 1)]
        drawing += [line(shapes.polyline(*ridge), INK, 4), line(shapes.polyline(*ridge), GOLD.dark, 2), crest]
    drawing.append(iso.box(outside, stone, iso.courses(outside, 7), iso.courses(outside, 7)))
    if not ruined:
        drawing += [iso.box(outside.above(6).grown(0.1), stone.lit(0.2)),
                    fill(outside.above(7).face((0.15, 0.15, 1), (0.85, 0.15, 1), (0.85, 0.85, 1), (0.15, 0.85, 1)), INK),
                    iso.box(back.above(5).grown(0.08), stone.lit(0.2))]
    awning_end = 3.0 if ruined else 4.6
    stripes = "".join(shapes.polyline(project(6.9, 1.4 + s, 35), project(7.8, 1.4 + s, 30)) for s in (0.4, 1.2, 2.0, 2.8)
                      if 1.4 + s < awning_end)
    awning_face = inked(iso.face((6.9, 1.4, 35), (7.8, 1.4, 30), (7.8, awning_end, 30), (6.9, awning_end, 35)),
                        rounded(weathered(ALERT, 0.3) if ruined else ALERT), line(stripes, WHITE, 5), width=1.4)
    if ruined:
        # The awning is torn off halfway, its bare rail sags, and the table lies on its side.
        return RICH_KITCHEN.place(drawing, awning_face, plank((6.9, awning_end, 35), (7.8, 4.6, 12), 3),
                                  plank((7.0, 5.2, 0), (7.8, 6.4, 10), 4), plank((7.2, 5.4, 0), (7.2, 5.6, 14), 3),
                                  fallen_sign(7.2, 2.8, sym_cake()), fallen_tiles([(7.4, 0.8), (2.4, 6.0), (5.0, 6.2)], SLATE),
                                  rubble([(1.6, 6.0), (7.4, 3.6)], seed=41), tufts([(7.6, 0.4), (0.5, 6.6), (4.2, 6.4)]))
    tbl, top = table(7.0, 5.3, 0.8, 1.2)
    cake = at(project(*top.point(0.5, 0.5, 1)), sym_cake(), scale=0.9)
    return RICH_KITCHEN.place(drawing, awning_face, tbl, cake,
                              hanging_sign(*project(block.u + block.length, block.v + 3.9, 36), sym_cake()),
                              tufts([(7.6, 0.4), (0.5, 6.6)]))


RICH_KITCHEN_SMOKE = RICH_KITCHEN.at(*manor_chimneys(rich_kitchen_block())[0].point(0.5, 0.5, 1)[:2],
                                     manor_chimneys(rich_kitchen_block())[0].height + 6)


def rich_kitchen_ruins():
    return rich_kitchen(ruined=True)


# ---- The joiner's barn: a timber barn under a two-pitched roof, braced doors in its gable, chairs and a cupboard out front

FURNITURE = Footprint((7, 7))


def furniture_block():
    return iso.Block(0.7, 0.7, 4.2, 4.0, 0)


def chair(u, v, ramp=WOOD, back=True):
    seat = iso.Block(u, v, 0.7, 0.7, 2, 12)
    legs = [plank((u + a, v + b, 0), (u + a, v + b, 12), 2.4, ramp) for a, b in ((0.1, 0.1), (0.6, 0.1), (0.1, 0.6),
                                                                               (0.6, 0.6))]
    parts = [legs[:3], iso.box(seat, ramp), legs[3:]]
    if back:
        parts.insert(0, [plank((u + 0.1, v + b, 12), (u + 0.1, v + b, 30), 2.6, ramp) for b in (0.1, 0.6)]
                     + [plank((u + 0.1, v + 0.1, 26), (u + 0.1, v + 0.6, 26), 3, ramp)])
    return parts


BARN_ROOF = Ramp("#9fd38a", "#4f9a52")
BARN_HEIGHT, BARN_RISE = 42, 46
BARN_PIPE = (0.7 + 4.2 * 0.72, 0.7 + 4.0 * 0.3)
BARN_PIPE_FOOT = 5 + BARN_HEIGHT + BARN_RISE * (0.62 + 0.38 * (0.8 - 0.72) / 0.3) - 6


def barn_doors(ruined):
    """The barn's great double doors with their braces, on its gable end (a flat drawing, see iso.Block.on_left);
    in ruins one leaf has fallen and the doorway gapes."""
    leaf = "M0 0V-34H20V0Z"
    brace = "M2-2L18-32M2-32L18-2M2-17H18"
    doors = [inked(shapes.rect(-23, -37, 46, 37, 2), linear(DARK, end=(1, 1)), width=1.6)]
    for x, keep in ((-21, True), (1, not ruined)):
        if keep:
            doors.append(at((x, 0), inked(leaf, sideways(weathered(WOOD, 0.3) if ruined else WOOD),
                                          line(brace, WOOD.dark, 2.4), width=1.4), rotate=-6 if ruined else 0))
    doors.append(inked(shapes.rect(-25, -40, 50, 4, 1.5), WOOD.shaded(0.2), width=1.2))
    if ruined:
        doors.append(board(-22, -22, 22, -12))
    return doors


def furniture(ruined=False):
    """The joiner's barn: a timber barn under a roof that breaks into two pitches, with great braced doors in its
    gable, a hay door and hoist above them, and chairs, a cupboard and a stack of boards in the yard."""
    block = furniture_block()
    wall = weathered(PLANKS, 0.25) if ruined else PLANKS
    roof_ramp = weathered(BARN_ROOF, 0.3) if ruined else BARN_ROOF
    boards = line("".join(f"M{x} 0V-{BARN_HEIGHT}" for x in range(-36, 40, 8)), wall.edge, 1, 0.45)
    front = [boards, barn_doors(ruined)]
    side = [boards, window(-14, -26, 16, 14, ruined), window(14, -26, 16, 14, ruined)]
    if ruined:
        front += wear(block.length, BARN_HEIGHT, 42)
        side += wear(block.depth, BARN_HEIGHT, 43)
    base_drawing, base = plinth(block)
    body = base.above(BARN_HEIGHT)
    hatch = inked(shapes.rect(-8, -30, 16, 20, 2), linear(DARK, end=(1, 1)) if ruined else sideways(WOOD),
                  [] if ruined else line("M0-30V-10", WOOD.dark, 1.4), width=1.4)
    gable = [line("".join(f"M{x} 0V-60" for x in range(-36, 40, 8)), wall.edge, 1, 0.45), hatch]
    roof, planes = gambrel_roof(body, BARN_RISE, roof_ramp, wall, gable_details=gable)
    drawing = [base_drawing, walls(body, wall, front, side), roof]
    pipe = Round(*BARN_PIPE, 0.16, 10 if ruined else 26, BARN_PIPE_FOOT)
    drawing += [pipe.walls(IRON), [] if ruined else fill(shapes.ellipse(pipe.x, pipe.top, pipe.rx, pipe.ry), INK)]
    top = body.z + body.height
    middle, gable_v = body.u + body.length / 2, body.v + body.depth
    beam_z = top + BARN_RISE - 8
    if ruined:
        drawing += [roof_break(planes[0], 42, 0.7), roof_break(planes[1], 43, 0.5)]
        # The cupboard has fallen on its back, the chairs are broken and the hoist's beam hangs down.
        cupboard = iso.Block(5.2, 0.9, 1.6, 0.9, 9)
        return FURNITURE.place(drawing, plank((middle, gable_v, beam_z), (middle - 0.2, gable_v + 0.7, beam_z - 26), 4),
                               iso.box(cupboard, weathered(WOOD, 0.3), line("M-10-4H10", WOOD.dark, 1.4)),
                               chair(5.6, 3.4, weathered(WOOD, 0.3), back=False), plank((5.2, 4.6, 0), (6.2, 4.4, 14), 2.6),
                               chair(2.4, 5.6, weathered(Ramp("#b6f07a", "#58b03a"), 0.35), back=False),
                               [plank((1.0, 5.2 + 0.2 * i, 2), (3.0 + 0.3 * i, 5.0 + 0.3 * i, 3), 5, weathered(PLANKS, 0.3))
                                for i in range(2)],
                               fallen_sign(5.8, 2.4, sym_chair()), fallen_tiles([(1.2, 5.6), (5.6, 5.8)], BARN_ROOF),
                               rubble([(6.2, 5.6)], seed=42), tufts([(6.6, 6.4), (0.4, 6.5), (3.8, 5.6)]))
    hook_x, hook_y = project(middle, gable_v + 0.8, beam_z)
    hoist = [plank((middle, gable_v, beam_z), (middle, gable_v + 0.9, beam_z), 4),
             line(f"M{hook_x} {hook_y}V{hook_y + 24}", BARK.dark, 1.6),
             line(f"M{hook_x - 3} {hook_y + 27}Q{hook_x} {hook_y + 31} {hook_x + 3} {hook_y + 25}", IRON.dark, 1.8)]
    cupboard = iso.Block(5.6, 0.9, 0.8, 1.4, 38)
    doors = line("M0 -4V-34", WOOD.dark, 1.4)
    stack = [iso.box(iso.Block(1.0 + 0.1 * i, 5.1, 2.4, 0.6, 4, 4 * i), PLANKS.lit(0.1 * (i % 2))) for i in range(4)]
    return FURNITURE.place(drawing, hoist, stack,
                           iso.box(cupboard, WOOD, doors, [doors, line("M-6-20H-2M2-20H6", GOLD.dark, 2)]),
                           chair(5.6, 3.2), chair(5.4, 4.8, PLANKS, back=False), chair(4.4, 5.8, Ramp("#b6f07a", "#58b03a")),
                           hanging_sign(*project(block.u + block.length, block.v + 0.6, 40), sym_chair()),
                           tufts([(6.6, 6.4), (0.4, 6.5)]))


FURNITURE_SMOKE = FURNITURE.at(BARN_PIPE[0], BARN_PIPE[1], BARN_PIPE_FOOT + 26)


def furniture_ruins():
    return furniture(ruined=True)


# ---- The cider press: a great barrel under a screw and a beam before an open shed of one slope full of barrels

PRESS = Footprint((6, 6))


def press_block():
    return iso.Block(0.6, 0.6, 2.6, 3.4, 0)


def press(turn=0):
    """The screw's beam swings with `turn` from -1 to 1 while it presses."""
    x, y = project(4.3, 3.8)
    frame = [line(f"M{x - 18} {y - 6}V{y - 56}M{x + 18} {y - 6}V{y - 56}M{x - 22} {y - 56}H{x + 22}", INK, 6),
             line(f"M{x - 18} {y - 6}V{y - 56}M{x + 18} {y - 6}V{y - 56}M{x - 22} {y - 56}H{x + 22}", WOOD.light, 3.6)]
    screw = [line(f"M{x} {y - 56}V{y - 30}", INK, 5), line(f"M{x} {y - 56}V{y - 30}", IRON.light, 3),
             line(f"M{x - 20 * (1 - abs(turn) * 0.4)} {y - 48 + 4 * turn}L{x + 20 * (1 - abs(turn) * 0.4)} {y - 48 - 4 * turn}",
                  INK, 5),
             line(f"M{x - 20 * (1 - abs(turn) * 0.4)} {y - 48 + 4 * turn}L{x + 20 * (1 - abs(turn) * 0.4)} {y - 48 - 4 * turn}",
                  WOOD.light, 3)]
    trough = inked(f"M{x - 20} {y - 4}Q{x} {y + 8} {x + 20} {y - 4}Q{x} {y + 2} {x - 20} {y - 4}Z", rounded(WOOD), width=1.4)
    return [trough, barrel(x, y - 4, 14, 26), frame, screw, fill(shapes.ellipse(x, y - 30, 12, 4), rounded(GOLD), 0.9)]


PRESS_HIGH, PRESS_LOW = 58, 36
PRESS_ROOF = Ramp("#ffd36b", "#d9982b")


def press_house(turn=0, ruined=False):
    """The cider press's shed under a roof of one slope, its high end open on barrels stacked in the dark; the
    press itself stands before it."""
    block = press_block()
    wall = weathered(PAPER, 0.25) if ruined else PAPER
    roof_ramp = weathered(PRESS_ROOF, 0.3) if ruined else PRESS_ROOF
    base_drawing, base = plinth(block)
    body = base.above(PRESS_HIGH)
    # The lit end is open on barrels that lie stacked in the dark, their round ends out.
    ends = [] if ruined else [
        [inked(shapes.circle(x, y, 7.5), rounded(WOOD), line(shapes.circle(x, y, 5), IRON.dark, 1.2), width=1.2),
         fill(shapes.circle(x - 1, y + 1, 1.6), WOOD.dark)] for x, y in ((-12, -8), (3, -8), (-4.5, -22))]
    opening = [inked("M-24 0V-28Q-24-34-18-34H12Q18-34 18-28V0Z", linear(DARK, end=(0, 1)), width=1.6), ends,
               inked(shapes.rect(-27, -37, 48, 4, 1.5), WOOD.shaded(0.2), width=1.2)]
    if ruined:
        opening += [board(-26, -26, 20, -10), board(-24, -8, 18, -20)]
    left = [opening, window(22, -44, 10, 12, ruined)] + (wear(block.length, PRESS_LOW, 43) if ruined else [])
    right = [line("M-30 0V-36M30 0V-36", WOOD.dark, 3.4), window(0, -22, 16, 14, ruined)] + \
        (wear(block.depth, PRESS_LOW, 44) if ruined else [])
    drawing = [base_drawing, shed_walls(body, wall, PRESS_HIGH, PRESS_LOW, left=left, right=right)]
    roof, corners, plane = shed_roof(body, PRESS_HIGH, PRESS_LOW, roof_ramp)
    drawing.append(roof)
    if ruined:
        drawing.append(roof_break(plane, 43, 0.8))
        # The press's barrel has burst into staves under one standing post, and the glasses lie broken.
        x, y = project(4.3, 3.8)
        staves = [plank((4.0 + a, 3.4 + b, 0), (4.6 + a, 4.2 + b, 6), 4) for a, b in ((0, 0), (0.4, -0.3), (-0.3, 0.4))]
        hoop = inked(shapes.ellipse(x + 6, y + 2, 16, 6), "none", width=2.4)
        post = [line(f"M{x - 18} {y - 6}V{y - 40}", INK, 6), line(f"M{x - 18} {y - 6}V{y - 40}", WOOD.light, 3.6),
                line(f"M{x - 18} {y - 40}L{x + 4} {y - 28}", INK, 6), line(f"M{x - 18} {y - 40}L{x + 4} {y - 28}", WOOD.light, 3.6)]
        shards = [at(project(1.2 + a, 4.9 + a * 0.2), inked("M-4 0L-5-6H3Z", GLASS, width=1)) for a in (0, 0.6)]
        rolled = at(project(4.9, 1.2), inked(shapes.ellipse(0, -8, 12, 9), sideways(weathered(WOOD, 0.3)),
                                             line("M-6-16V0M6-16V0", IRON.dark, 1.4), width=1.2), rotate=20)
        return PRESS.place(drawing, rolled, hoop, staves, post, shards,
                           fallen_sign(5.0, 2.4, sym_apple()), fallen_tiles([(3.8, 1.0), (0.8, 4.6)], PRESS_ROOF),
                           tufts([(5.6, 0.3), (0.4, 5.6), (3.6, 4.8)]))
    apples = crate(4.6, 0.8, contents=ALERT)
    glasses = [at(project(1.2 + a, 4.9 + a * 0.2), inked("M-4 0L-5-12H5L4 0Z", rounded(GLASS), width=1.1),
                  fill("M-4-2L-4.6-8H4.6L4-2Z", GOLD.light, 0.9)) for a in (0, 0.6)]
    heap = [inked(shapes.circle(*project(2.2 + a, 4.6 + b, 5 + c), 4.2), rounded(ALERT if i % 3 else GOLD), width=1)
            for i, (a, b, c) in enumerate(((0, 0, 0), (0.35, 0.1, 0), (0.15, 0.35, 0), (0.2, 0.15, 6), (0.5, 0.4, 0)))]
    return PRESS.place(drawing, apples, heap, press(turn), glasses,
                       hanging_sign(*project(block.u + block.length, block.v + 0.1, 40), sym_apple()),
                       tufts([(5.6, 0.3), (0.4, 5.6)]))


def press_ruins():
    return press_house(ruined=True)


# ---- The soup pot: a great copper cauldron over a fire under a little roof, with a ladle and a bench

SOUP = Footprint((6, 6))


def cauldron_at():
    return project(3.0, 3.0, 0)


def soup_pot(step=None):
    x, y = cauldron_at()
    stones_ring = stones([(2.0, 3.4), (2.6, 4.0), (3.5, 4.1), (4.0, 3.4), (3.6, 2.4), (2.4, 2.3)], seed=7)
    pot = [inked(f"M{x - 30} {y - 30}Q{x - 34} {y + 2} {x} {y + 4}Q{x + 34} {y + 2} {x + 30} {y - 30}Z",
                 sideways(COPPER), line(f"M{x - 26} {y - 14}Q{x} {y - 6} {x + 26} {y - 14}", COPPER.edge, 1.2, 0.5)),
           inked(shapes.ellipse(x, y - 30, 30, 9), rounded(COPPER.lit(0.2)), width=1.6),
           fill(shapes.ellipse(x, y - 29, 25, 6.5), rounded(Ramp("#ffcf6b", "#e08a2a"))),
           highlight(x - 18, y - 18, 6, 3)]
    ladle = [line(f"M{x + 6} {y - 30}L{x + 24} {y - 62}", INK, 5), line(f"M{x + 6} {y - 30}L{x + 24} {y - 62}", WOOD.light, 3)]
    posts = [plank((u, v, 0), (u, v, 78), 4) for u, v in ((0.8, 0.8), (5.2, 0.8), (0.8, 5.2), (5.2, 5.2))]
    canopy = iso.Block(0.6, 0.6, 4.8, 4.8, 1, 78)
    fire = at((x, y + 2), flame(step or 0), scale=1.1) if step is not None else []
    bench = iso.Block(0.6, 5.4, 2.4, 0.5, 3, 10)
    return SOUP.place(posts[:1], stones_ring, fire, pot, ladle, posts[1:], iso.box(bench, WOOD),
                      roof_along_v(canopy, 26, Ramp("#ffb35c", "#d9682b"), PAPER),
                      hanging_sign(*project(5.3, 3.0, 66), sym_ladle()), tufts([(5.6, 5.7), (0.3, 3.0)]))


def soup_fire(step):
    x, y = cauldron_at()
    return SOUP.place(at((x, y + 6), flame(step), scale=1.1))


SOUP_SMOKE = SOUP.at(3.0, 3.0, 40)


def soup_pot_ruins():
    # The little roof has come down on its broken posts and lies slantwise over the cold fire; the cauldron
    # has rolled out on its side, its last soup gone dark in the grass, and the bench has lost a leg.
    x, y = cauldron_at()
    tarnish = weathered(COPPER, 0.3)
    tipped = at((x - 26, y + 10), inked("M-24-18Q-28 6 0 8Q28 6 24-18Z", sideways(tarnish),
                                        line("M-20-4Q0 2 20-4", tarnish.edge, 1.1, 0.5)),
                inked(shapes.ellipse(0, -18, 24, 7), rounded(tarnish.shaded(0.35)), width=1.4),
                fill(shapes.ellipse(0, -18, 19, 4.5), Ramp("#5a3b22", "#3b2614")),
                highlight(-14, -8, 5, 2.5, opacity=0.35), rotate=-70)
    spill = at(project(3.2, 4.6), fill(shapes.blob((-22, 0), (-8, -7), (10, -5), (22, 1), (6, 7), (-12, 6)),
                                       Ramp("#a0703a", "#7a5028"), opacity=0.55))
    ashes = [at((x, y + 2), fill(shapes.ellipse(0, 0, 16, 6), Ramp("#8a8580", "#5b5650"), opacity=0.8),
                [line(f"M{dx - 5} {dy}L{dx + 5} {dy - 2}", INK, 3.4) for dx, dy in ((-6, -1), (4, 1))],
                [line(f"M{dx - 5} {dy}L{dx + 5} {dy - 2}", BARK.dark, 2) for dx, dy in ((-6, -1), (4, 1))])]
    ring = stones([(2.0, 3.4), (2.6, 4.0), (3.5, 4.1), (4.0, 3.4), (3.7, 2.2)], seed=8)
    # The roof rests on the two hind posts, snapped to stubs, and its front edge on the ground.
    sag = iso.Block(1.6, 0.2, 3.8, 3.2, 1, 12)
    roof = group(broken_roof_pieces(sag), at=(4, 4), rotate=-6)
    stubs = [plank((0.8, 0.8, 0), (0.8, 0.8, 46), 4), plank((5.2, 0.8, 0), (5.2, 0.8, 22), 4)]
    fallen_post = plank((1.0, 5.4, 1), (4.6, 5.8, 3), 4)
    bench = [plank((0.9, 5.2, 0), (0.9, 5.2, 9), 3), iso.box(iso.Block(0.6, 5.0, 2.4, 0.5, 3, 4), weathered(WOOD, 0.25)),
             plank((2.7, 5.6, 0), (2.9, 5.9, 1), 3)]
    ladle = [line(f"M{x + 30} {y + 20}L{x + 58} {y + 8}", INK, 5), line(f"M{x + 30} {y + 20}L{x + 58} {y + 8}", WOOD.light, 3),
             inked(shapes.ellipse(x + 27, y + 21, 6, 3.5), tarnish, width=1.2)]
    return SOUP.place(stubs[:1], roof, stubs[1:], ashes, ring, spill, tipped, fallen_post, bench, ladle,
                      rubble([(4.8, 1.6)], seed=18), fallen_tiles([(4.6, 4.6), (5.6, 3.4)], Ramp("#ffb35c", "#d9682b")),
                      fallen_sign(5.4, 4.4, sym_ladle()), tufts([(3.4, 4.6), (1.6, 2.0), (5.8, 5.6), (0.3, 4.0)]))


def broken_roof_pieces(canopy):
    """The soup pot's roof, faded, with a hole through it where it struck a post."""
    orange = weathered(Ramp("#ffb35c", "#d9682b"), 0.22)
    return [roof_along_v(canopy, 26, orange, weathered(PAPER, 0.2)), roof_hole(canopy, 26, seed=4)]


# ---- The toy house: children's building blocks stacked into a house, a round turret with a striped cone and a
# pinwheel on top, a ball and a rocking horse in its yard

TOYS = Footprint((6, 6))
TOY_BASE = iso.Block(0.8, 0.8, 2.2, 3.0, 42, 5)
TOY_SIDE = iso.Block(3.0, 1.9, 1.0, 1.7, 30, 5)
TOY_UPPER = iso.Block(1.0, 1.2, 1.8, 2.3, 32, 5 + 42)
TOY_TURRET = Round(1.9, 2.35, 0.62, 20, 5 + 42 + 32)
TOY_CONE = 34


def toys_block():
    return iso.Block(0.8, 0.8, 3.2, 3.0, 0)


def pinwheel(turn=0):
    blades = [at((0, 0), inked("M0 0L0-18Q10-14 0 0Z", rounded(CANDY[i])), rotate=turn + i * 90, scale=1) for i in range(4)]
    return [blades, inked(shapes.circle(0, 0, 3), GOLD, width=1)]


TOYS_PINWHEEL = TOYS.at(TOY_TURRET.u, TOY_TURRET.v, TOY_TURRET.z + TOY_TURRET.height + TOY_CONE + 8)


def toy_face(length, height, mark, ramp):
    """A block's face as children's blocks have it: a raised border round a big painted shape (a flat drawing,
    see iso.Block.on_left)."""
    width = length * iso.CELL
    return [inked(shapes.rect(-width / 2 + 4, -height + 4, width - 8, height - 8, 5), "none", ink=ramp.light, width=1.2),
            at((0, -height / 2), mark)]


def toy_mark(shape, ramp, size=1.0):
    marks = {"star": shapes.star(0, 0, 11 * size, 5 * size),
             "circle": shapes.circle(0, 0, 8 * size),
             "heart": "M0 8C-12 0-10-9-4-9C-1-9 0-6 0-5C0-6 1-9 4-9C10-9 12 0 0 8Z",
             "diamond": shapes.polygon((0, -10 * size), (8 * size, 0), (0, 10 * size), (-8 * size, 0))}
    return inked(marks[shape], rounded(ramp), width=1.2)


def cone(x, base, radius, rise, ramp, stripes=6, stripe=WHITE):
    """A round roof of `radius` screen pixels on a circle at (x, base), striped from its tip in `stripe`."""
    ry = radius / 2
    tip = (x, base - rise)
    outline = f"M{x - radius:g} {base:g}L{tip[0]:g} {tip[1]:g}L{x + radius:g} {base:g}A{radius:g} {ry:g} 0 0 1 {x - radius:g} {base:g}Z"
    bands = [fill(shapes.polygon(tip, (x + radius * math.cos(math.pi * (i + 0.5) / stripes), base + ry * math.sin(math.pi * (i + 0.5) / stripes)),
                                 (x + radius * math.cos(math.pi * (i + 1) / stripes), base + ry * math.sin(math.pi * (i + 1) / stripes))),
                  stripe, 0.85) for i in range(0, stripes, 2)]
    return [inked(outline, sideways(ramp), bands, width=1.8), highlight(x - radius * 0.4, base - rise * 0.45, 3, 6, rotate=20)]


def toy_house(ruined=False):
    block = toys_block()
    paints = [SKY.lit(0.2), ALERT.lit(0.15), GOLD.lit(0.1), CANDY[3], PLUM.lit(0.2)]
    if ruined:
        paints = [weathered(p, 0.32) for p in paints]
    base, side, upper = TOY_BASE, TOY_SIDE, TOY_UPPER
    base_left = [toy_face(base.length, base.height, [], paints[0]), window(-10, -24, 12, 12, ruined),
                 door(9, 18, 30, ALERT, ruined)]
    base_right = [toy_face(base.depth, base.height, toy_mark("circle", paints[1]), paints[0]),
                  window(-14, -24, 14, 12, ruined)]
    side_left = [toy_face(side.length, side.height, toy_mark("heart", paints[4], 0.8), paints[3])]
    side_right = [toy_face(side.depth, side.height, toy_mark("diamond", paints[0]), paints[3])]
    upper_left = [toy_face(upper.length, upper.height, [], paints[2]),
                  inked(shapes.circle(0, -16, 8), DARK.dark if ruined else rounded(GLASS),
                        line("M-8-16H8M0-24V-8", WHITE, 1.2), width=1.4)]
    upper_right = [toy_face(upper.depth, upper.height, toy_mark("star", paints[1], 0.9), paints[2])]
    if ruined:
        base_left += wear(base.length, base.height, 44)
        upper_right += wear(upper.depth, upper.height, 45)
    drawing = [plinth(block, 5)[0], iso.box(base, paints[0], base_left, base_right),
               iso.box(side, paints[3], side_left, side_right), iso.box(upper, paints[2], upper_left, upper_right)]
    turret = TOY_TURRET
    if ruined:
        # The turret has snapped off short, its cone lies in the grass and the ball has gone flat.
        stub = Round(turret.u, turret.v, turret.radius, 9, turret.z)
        drawing += [stub.walls(paints[3]), fill(shapes.ellipse(stub.x, stub.top, stub.rx, stub.ry), DARK.dark),
                    roof_break([project(*upper.point(0, 0, 1)), project(*upper.point(1, 0, 1)),
                                project(*upper.point(1, 1, 1)), project(*upper.point(0, 1, 1))], 44, 0.7)]
        fallen = at(project(4.8, 3.6), cone(0, 0, turret.rx + 4, TOY_CONE, paints[1]), rotate=-100, scale=0.9)
        ball = at(project(4.9, 1.8), inked(shapes.ellipse(0, -4, 9, 4.5), rounded(weathered(ALERT, 0.3)), width=1.2))
        horse = at(project(1.6, 5.6), inked("M-8-4V-16H6L10-24H14V-18L10-14V-4Z", rounded(weathered(PAPER, 0.3)), width=1.3),
                   rotate=-80)
        blocks = [iso.box(iso.Block(3.4 + a, 4.6 + b, 0.5, 0.5, 9), weathered(CANDY[i], 0.3))
                  for i, (a, b) in enumerate(((0, 0), (0.9, 0.4)))]
        return TOYS.place(drawing, fallen, ball, horse, blocks, tufts([(5.6, 0.4), (0.4, 5.5), (3.6, 5.0)]))
    top = turret.top
    drawing += [turret.walls(paints[3], turret.rim(4, paints[3].edge, 1.2),
                             inked(shapes.rect(turret.x - 12, top + 7, 8, 9, 3), rounded(GLASS), width=1.2)),
                cone(turret.x, top, turret.rx + 5, TOY_CONE, paints[1]),
                line(f"M{turret.x} {top - TOY_CONE}V{top - TOY_CONE - 8}", INK, 2.4)]
    ball = at(project(4.8, 1.4), inked(shapes.circle(0, -9, 9), rounded(ALERT), line("M-9-9Q0-4 9-9M0-18Q-4-9 0 0", WHITE, 2.2),
                                         width=1.4))
    horse = at(project(4.9, 4.5), line("M-12 0Q0 6 12 0", INK, 4), line("M-12 0Q0 6 12 0", ALERT.dark, 2.4),
               inked("M-8-4V-16H6L10-24H14V-18L10-14V-4Z", rounded(PAPER), width=1.3),
               fill(shapes.circle(11, -21, 1.2), INK))
    blocks = [iso.box(iso.Block(1.2 + a, 5.0, 0.5, 0.5, 9, z), CANDY[i]) for i, (a, z) in enumerate(((0, 0), (0.6, 0), (0.3, 9)))]
    return TOYS.place(drawing, ball, horse, blocks, tufts([(5.6, 0.4), (0.4, 5.5)]))


def toy_house_ruins():
    return toy_house(ruined=True)


# ---- The flower shop: a house under a lilac hipped roof with a glass room of flowers before it, and two stands of pots

FLOWER_SHOP = Footprint((9, 10))
FLOWER_BODY = ((3, 1), (6, 9))
FLOWER_PART1 = ((0, 1), (3, 2))
FLOWER_PART2 = ((1, 6), (2, 4))


def flower_shop_block():
    u, v = FLOWER_SHOP.rect(*FLOWER_BODY)
    return iso.Block(u + 0.5, v + 0.6, FLOWER_BODY[1][0] - 1.0, FLOWER_BODY[1][1] - 1.2, 0)


def flower_shop_parts(block):
    """The shop's house at the back of its block, and the glass room before it."""
    house = iso.Block(block.u, block.v, block.length, block.depth - 3.2, 0)
    glass = iso.Block(block.u + 0.4, block.v + block.depth - 3.2, block.length - 0.8, 3.2, 34, 5)
    return house, glass


def glass_room(glass, ruined):
    """A glass room full of flowers, seen through its panes; in ruins the panes are gone from the frames and only
    dry stalks stand inside."""
    inside = []
    chance = random.Random(66)
    for i in range(9):
        a, b = 0.15 + 0.7 * (i % 3) / 2, 0.2 + 0.6 * (i // 3) / 2
        x, y = project(*glass.point(a, b, 0))
        if ruined:
            inside.append(line(f"M{x - 3} {y}L{x - 5} {y - 16}M{x + 2} {y}L{x + 4} {y - 20}", BARK.dark, 1.4))
        else:
            inside += [foliage([(x, y - 10, 9)], seed=i),
                       flower((x + chance.uniform(-4, 4), y - 18), 4, (ALERT.light, GOLD.light, LILAC.dark, WHITE)[i % 4])]
    left = glass.face((0, 1, 0), (1, 1, 0), (1, 1, 1), (0, 1, 1))
    right = glass.face((1, 1, 0), (1, 0, 0), (1, 0, 1), (1, 1, 1))
    panes = 0 if ruined else 0.45
    frames = [glass.on_left(glass_wall(glass.length, glass.height, 4)), glass.on_right(glass_wall(glass.depth, glass.height, 3))]
    roof = glass.above(0)
    peak = [glass.point(0.5, 0, 1), glass.point(0.5, 1, 1)]
    peak = [(u, v, z + 16) for u, v, z in peak]
    gable = face(glass.point(0, 1, 1), glass.point(1, 1, 1), peak[1])
    slope = face(peak[0], peak[1], glass.point(1, 1, 1), glass.point(1, 0, 1))
    sill = iso.box(glass._replace(height=5, z=0).grown(0.05), STONE)
    ribs = line(shapes.polyline(project(*peak[1]), project(*glass.point(1, 1, 1))) +
                "".join(shapes.polyline(project(*(peak[0][0], peak[0][1] + glass.depth * t, peak[0][2])),
                                        project(*glass.point(1, t, 1))) for t in (0.33, 0.66)), WHITE, 2.4)
    if ruined:
        frames, ribs = group(frames, opacity=0.5), group(ribs, opacity=0.5)
    drawing = [sill, inside, fill(left, GLASS.light, panes), fill(right, GLASS.dark, panes), frames,
               line(left), line(right), fill(slope, GLASS.light, panes + 0.1), fill(gable, GLASS.light, panes),
               line(slope), line(gable), ribs]
    if ruined:
        drawing += [at(project(*glass.point(0.6, 1, 0.4)), inked("M0 0L6-12L10-2Z", GLASS, width=1)),
                    at(project(*glass.point(1, 0.4, 0.6)), inked("M0 0L-5-10L-9 0Z", GLASS, width=1))]
    else:
        drawing.append(fill(shapes.polygon(project(*glass.point(0.1, 1, 0.9)), project(*glass.point(0.3, 1, 0.9)),
                                           project(*glass.point(0.1, 1, 0.4))), WHITE, 0.6))
    return drawing


def flower_shop(ruined=False):
    """The flower shop: a house under a lilac roof that slopes on all sides, with a glass room full of flowers
    before it, a striped awning over its side window and buckets of cut flowers at the door."""
    block = flower_shop_block()
    house, glass = flower_shop_parts(block)
    wall = weathered(PAPER, 0.25) if ruined else PAPER
    roof_ramp = weathered(LILAC, 0.3) if ruined else LILAC
    front = [window(-24, -30, 18, 14, ruined), window(24, -30, 18, 14, ruined)]
    side = [door(-20, 22, 34, Ramp("#b6f07a", "#58b03a"), ruined), window(16, -26, 26, 20, ruined)]
    if ruined:
        front += wear(house.length, 50, 45)
        side += wear(house.depth, 50, 46)
    base_drawing, base = plinth(house)
    body = base.above(50)
    roof, slope, end = hip_roof(body, 40, roof_ramp, hip=0.5)
    drawing = [base_drawing, walls(body, wall, front, side), roof]
    awning_u = house.u + house.length
    if ruined:
        drawing += [roof_break(slope, 45, 0.6), glass_room(glass, True),
                    scalloped_awning(awning_u, awning_u + 0.7, 2.6, 4.4, 40, 31, weathered(ALERT, 0.35), 3, torn_from=3.4)]
        boxes = [at(project(block.u + block.length + 0.05, block.v + b, 14), line("M-6-5L-7-14M0-5L2-16M6-5L5-12", BARK.dark, 1.4),
                    inked("M-10 0V-6H10V0Z", weathered(WOOD, 0.3), width=1.1)) for b in (0.9,)]
        return FLOWER_SHOP.place(drawing, boxes, fallen_sign(block.u + block.length + 0.9, block.v + 3.0, sym_flower()),
                                 fallen_tiles([(block.u + block.length + 0.6, block.v + 1.0), (block.u + 1.0, block.v + block.depth + 0.6)],
                                              LILAC), tufts([(block.u + block.length + 0.5, block.v + block.depth)]))
    drawing += [glass_room(glass, False),
                scalloped_awning(awning_u, awning_u + 0.7, 2.6, 4.4, 40, 31, ALERT, 3)]
    buckets = []
    for i, b in enumerate((4.6, 5.1)):
        x, y = project(awning_u + 0.5, block.v + b)
        buckets.append(at((x, y), foliage([(0, -16, 7)], seed=i + 3),
                          [flower((dx, -20 + abs(dx) / 2), 3.4, (ALERT.light, GOLD.light, LILAC.dark)[(i + j) % 3])
                           for j, dx in enumerate((-5, 0, 5))],
                          inked("M-7 0L-8-12H8L7 0Z", sideways(IRON), width=1.1)))
    boxes = [at(project(block.u + block.length + 0.05, block.v + 0.9, 14), inked("M-10 0V-6H10V0Z", WOOD, width=1.1),
                [flower((dx, -8), 3, (ALERT.light, GOLD.light, LILAC.dark)[i % 3]) for i, dx in enumerate((-6, 0, 6))])]
    return FLOWER_SHOP.place(drawing, boxes, buckets, hanging_sign(*project(block.u + block.length, block.v + 2.0, 46),
                                                                   sym_flower()))


def pot_stand(part, colours, ruined=False):
    u, v = FLOWER_SHOP.rect(*part)
    length, depth = part[1]
    shelf = iso.Block(u + 0.2, v + 0.2, length - 0.4, depth - 0.4, 3, 14)
    pots = []
    for i in range(int(length * depth)):
        a, b = (i % length) + 0.5, (i // length) + 0.5
        x, y = project(u + a, v + b, 17)
        pots.append(at((x, y), inked("M-6 0L-7-9H7L6 0Z", sideways(Ramp("#f0a978", "#b8643c")), width=1.1),
                       [] if ruined else [foliage([(0, -14, 6)], seed=i), flower((0, -17), 3, colours[i % len(colours)])]))
    legs = [plank((u + 0.3, v + 0.3, 0), (u + 0.3, v + 0.3, 14), 3), plank((u + length - 0.3, v + depth - 0.3, 0),
                                                                      (u + length - 0.3, v + depth - 0.3, 14), 3)]
    if ruined:
        return FLOWER_SHOP.on_own_corner(part, FLOWER_SHOP.place(plank((u + 0.2, v + 0.4, 2), (u + length, v + depth, 6), 4),
                                                                 pots[:2], tufts([(u + 0.8, v + 1.2)])))
    return FLOWER_SHOP.on_own_corner(part, FLOWER_SHOP.place(legs[:1], iso.box(shelf, WOOD), legs[1:], pots))


def flower_shop_ruins():
    return flower_shop(ruined=True)


# ---- The paint vats: three round vats of red, yellow and blue with a ladder and a paint-splashed lean-to

PAINT = Footprint((6, 6))


def vat(u, v, ramp, ripple=0):
    x, y = project(u, v)
    body = f"M{x - 16} {y}V{y - 30}H{x + 16}V{y}Q{x} {y + 8} {x - 16} {y}Z"
    return [inked(body, sideways(WOOD), line(f"M{x - 16} {y - 8}Q{x} {y}  {x + 16} {y - 8}M{x - 16} {y - 22}Q{x} {y - 14} "
                                             f"{x + 16} {y - 22}", IRON.dark, 1.8)),
            inked(shapes.ellipse(x, y - 30, 16, 6), WOOD.lit(0.2), width=1.4),
            fill(shapes.ellipse(x, y - 30, 13, 4.4), rounded(ramp)),
            fill(shapes.ellipse(x - 4 + ripple * 3, y - 31, 3, 1), WHITE, 0.6)]


def paint_vats(ripple=0, ruined=False):
    shed = iso.Block(0.6, 0.6, 2.2, 2.2, 0)
    # The painter's lean-to: boards splashed with every colour, under a roof of one slope that drips with them.
    wall = weathered(PLANKS, 0.3) if ruined else PLANKS
    splashes = [fill(shapes.blob((x - 6, y), (x - 2, y - 6), (x + 5, y - 4), (x + 6, y + 3), (x - 1, y + 5)), ramp.at(0.3),
                     0.55 if ruined else 0.9) for x, y, ramp in ((-10, -30, ALERT), (8, -14, SKY), (-2, -8, GOLD))]
    boards = line("".join(f"M{x} 0V-44" for x in range(-18, 20, 6)), wall.edge, 0.9, 0.45)
    left = [boards, splashes, window(4, -26, 12, 10, ruined)]
    right = [boards, door(0, 18, 26, WOOD, ruined), fill(shapes.circle(12, -18, 3), ALERT.at(0.3), 0.8)]
    if ruined:
        left += wear(shed.length, 30, 46)
    base_drawing, base = plinth(shed)
    body = base.above(0)
    roof, _, plane = shed_roof(body, 44, 30, weathered(SHINGLE, 0.3) if ruined else SHINGLE, eaves=0.3)
    drawing = [base_drawing, shed_walls(body, wall, 44, 30, left=left, right=right), roof]
    if ruined:
        drawing.append(roof_break(plane, 46, 0.7))
    else:
        edge = [project(shed.u + shed.length + 0.3, shed.v + a, 5 + 30 - 4) for a in (0.4, 1.1, 1.8)]
        drawing += [inked(f"M{x - 2.5} {y}V{y + d}Q{x} {y + d + 4} {x + 2.5} {y + d}V{y}Z", ramp, width=1)
                    for (x, y), d, ramp in zip(edge, (8, 12, 6), (ALERT, GOLD, SKY))]
    if ruined:
        # Two vats have burst into staves over dried stains; the ladder lies in the grass.
        staves = [plank((3.2 + a, 1.4 + b, 0), (4.0 + a, 2.0 + b, 4), 4) for a, b in ((0, 0), (0.3, 0.6))]
        staves += [plank((1.2 + a, 4.0 + b, 0), (2.0 + a, 4.6 + b, 4), 4) for a, b in ((0, 0), (0.4, 0.3))]
        stains = [fill(shapes.ellipse(*project(u, v), 14, 6), ramp, 0.55) for u, v, ramp in ((3.8, 1.8, ALERT.dark),
                                                                                        (1.8, 4.4, SKY.dark),
                                                                                        (4.2, 4.4, GOLD.dark))]
        rails = [((4.6, 2.0), (5.8, 3.2)), ((4.95, 1.65), (6.15, 2.85))]
        ladder = [[plank((*a, 0), (*b, 0), 2.6) for a, b in rails],
                  [plank((4.6 + 1.2 * t, 2.0 + 1.2 * t, 0), (4.95 + 1.2 * t, 1.65 + 1.2 * t, 0), 2) for t in (0.2, 0.5, 0.8)]]
        return PAINT.place(stains, drawing, staves, ladder, vat(4.2, 4.4, weathered(GOLD, 0.5)),
                           fallen_sign(3.2, 3.0, sym_drop()), tufts([(5.7, 0.4), (0.3, 5.7), (3.0, 5.2)]))
    drips = line("M-8-30V-22M6-30V-18", ALERT.dark, 3)
    ladder = [plank((4.9, 2.4, 0), (4.9, 2.4, 40), 2.6), plank((4.9, 3.0, 0), (4.9, 3.0, 40), 2.6),
              [plank((4.9, 2.4, z), (4.9, 3.0, z), 2) for z in (10, 20, 30)]]
    return PAINT.place(drawing, vat(3.8, 1.6, ALERT, ripple), vat(1.6, 4.4, SKY, -ripple), ladder,
                       vat(4.2, 4.4, GOLD, ripple), at(project(2.6, 5.6), line("M0 0L4-14", BARK.dark, 2.4),
                                                         inked(shapes.rect(-1, -22, 10, 8, 2), ALERT, width=1)),
                       hanging_sign(*project(2.8, 1.6, 30), sym_drop()), tufts([(5.7, 0.4), (0.3, 5.7)]))


def paint_vats_ruins():
    return paint_vats(ruined=True)


# ---- The fish-roll bar: a cabin on a beached boat, a fish flying from its mast, lanterns and a counter with stools

SUSHI = Footprint((6, 6))
HULL = Ramp("#8fc9e8", "#2f7fb0")
HULL_BAND = Ramp("#fff4d6", "#e9d6a8")
#: The boat lies along u: its stern at the back, its bow pointing out at the right.
BOAT = iso.Block(0.7, 0.8, 3.0, 2.6, 22, 0)
BOW = 0.9


def sushi_block():
    return iso.Block(0.7, 0.7, 3.2, 3.4, 0)


def hull(ruined):
    """The boat's hull as it lies beached: a long side in blue planks with a white band and portholes, its stem
    rising to the bow, and its deck."""
    b = BOAT
    paint = weathered(HULL, 0.35) if ruined else HULL
    u0, u1, v0, v1, top = b.u, b.u + b.length, b.v, b.v + b.depth, b.height
    bow = (u1 + BOW, b.v + b.depth / 2, top + 6)
    # The near side: its keel curves up towards the stern and more steeply towards the bow.
    keel = [(u0, v1, 9), (u0 + 0.6, v1, 2), (u1 - 0.4, v1, 0), (u1 + 0.4, v1 - 0.3, 8)]
    side = shapes.polygon(*(project(*p) for p in keel), project(*bow), project(u1, v1, top), project(u0, v1, top + 4))
    band = shapes.polygon(project(u0, v1, top - 2), project(u1, v1, top - 6), project(u1 + 0.55, v1 - 0.4, top - 2),
                          project(u1 + 0.6, v1 - 0.45, top + 2), project(u1, v1, top - 1), project(u0, v1, top + 3))
    planks = "".join(shapes.polyline(project(u0, v1, z), project(u1, v1, z - 3)) for z in (7, 13))
    portholes = [[inked(shapes.ellipse(*project(u0 + a, v1, 13), 3.6, 4.2), DARK.dark if ruined else rounded(GLASS), width=1.2)]
                 for a in (0.7, 1.5, 2.3)]
    stern = shapes.polygon(project(u0, v0, top + 4), project(u0, v1, top + 4), project(u0, v1, 9), project(u0, v0, 9))
    deck = shapes.polygon(project(u0, v0, top + 4), project(u1, v0, top), project(*bow), project(u1, v1, top),
                          project(u0, v1, top + 4))
    parts = [inked(stern, paint.shaded(0.2), width=1.4),
             inked(side, linear(paint, (0, 0), (0, 1)), line(planks, paint.edge, 1.1, 0.6),
                   fill(band, HULL_BAND if not ruined else weathered(HULL_BAND, 0.3)), portholes, width=1.8),
             inked(deck, linear(PLANKS.lit(0.1), (0, 0), (1, 1)), width=1.4)]
    if ruined:
        parts.append(inked(shapes.blob(project(u0 + 1.6, v1, 16), project(u0 + 2.1, v1, 20), project(u0 + 2.4, v1, 8),
                                       project(u0 + 1.8, v1, 4)), linear(DARK, end=(0, 1)), width=1.3))
    return parts, bow


def sushi_bar(ruined=False):
    """The fish-roll bar: a house built on a beached boat, a cabin with a curved teal roof on its deck, a mast at the
    bow flying a fish, lanterns strung from it and a counter with stools before the boat."""
    boat, bow = hull(ruined)
    cabin = iso.Block(BOAT.u + 0.3, BOAT.v + 0.35, 1.9, BOAT.depth - 0.7, 28, BOAT.height + 3)
    wall, roof = PAPER.toward("#ffe8c4", 0.3), TEAL
    front = [window(0, -16, 18, 12, ruined)]
    side = [door(-8, 14, 22, COFFEE, ruined), window(10, -16, 10, 10, ruined)]
    if ruined:
        wall, roof = weathered(wall), weathered(roof, 0.22)
        front += wear(cabin.length, 28, 47)
    house = [boat, walls(cabin, wall, front, side), roof_along_v(cabin, 20, roof, wall, eaves=0.5)]
    mast_foot = (bow[0] - 0.5, bow[1], BOAT.height + 2)
    mx, my = project(*mast_foot)
    tall = 30 if ruined else 78
    mast = [line(f"M{mx} {my}V{my - tall}", INK, 5), line(f"M{mx} {my}V{my - tall}", WOOD.light, 2.8)]
    if ruined:
        house.append(roof_hole(cabin, 20, eaves=0.5, seed=47))
        stools = [iso.box(iso.Block(2.0, 5.2, 0.4, 0.4, 10), weathered(WOOD, 0.3)),
                  at(project(3.8, 5.6), iso.box(iso.Block(0, 0, 0.4, 0.4, 10), weathered(WOOD, 0.3)), rotate=70)]
        net = line("M0 0L10 6L20 0L30 6M5 3V12M15 3V12M25 3V12", "#d8ccb0", 1.1)
        return SUSHI.place(house, mast, plank((mast_foot[0], mast_foot[1] + 0.2, 0), (mast_foot[0] + 0.9, mast_foot[1] + 1.6, 4), 4),
                           plank((1.0, 4.4, 0), (3.6, 4.7, 8), 5), stools, at(project(4.6, 4.6), net),
                           lantern(*project(4.9, 3.9, 8), weathered(ALERT, 0.35)),
                           fallen_sign(1.2, 5.3, sym_fish()), fallen_tiles([(4.8, 0.8), (1.4, 5.6)], TEAL),
                           tufts([(5.7, 5.6), (0.4, 5.5), (3.2, 5.0)]))
    fish = at((mx + 2, my - tall + 8), inked("M0-6Q14-12 26-4L34-10V8L26 2Q14 10 0 6Z", rounded(ALERT),
                                             fill(shapes.circle(6, -1, 1.6), INK),
                                             line("M12-6Q14 0 12 6M18-6Q20 0 18 6", ALERT.edge, 1, 0.6), width=1.3))
    top = project(*cabin.point(0.2, 0.5, 1))
    string = line(f"M{mx} {my - tall + 4}Q{(mx + top[0]) / 2} {my - tall + 34} {top[0]} {top[1] - 18}", INK, 1)
    lanterns = [lantern(mx + (top[0] - mx) * t, my - tall + 4 + (top[1] - 18 - my + tall - 4) * t + 22 * t * (1 - t) * 2.2,
                        (ALERT, GOLD, ALERT)[i]) for i, t in enumerate((0.25, 0.5, 0.75))]
    counter = iso.Block(1.0, 4.4, 3.0, 0.7, 14)
    rolls = [at(project(1.6 + a, 4.75, 14), inked(shapes.ellipse(0, -3, 4, 3), rounded(PAPER), width=1),
                fill(shapes.circle(0, -3.4, 1.8), ALERT)) for a in (0.2, 1.0, 1.8)]
    stools = [iso.box(iso.Block(1.4 + a, 5.4, 0.4, 0.4, 10), WOOD) for a in (0, 1.1, 2.2)]
    return SUSHI.place(house, mast, fish, string, lanterns, iso.box(counter, WOOD), rolls, stools,
                       hanging_sign(*project(cabin.u + 0.2, cabin.v + cabin.depth, BOAT.height + 46), sym_fish()),
                       tufts([(5.7, 5.6), (0.4, 5.5)]))


def sushi_bar_ruins():
    return sushi_bar(ruined=True)


# ---- The jam cottage: a round house under a checked cloth, with shelves of jars outside and a great jar in the grass

JAM_HOUSE = Footprint((6, 6))
GINGHAM = Ramp("#ff8c9c", "#d2405c")
JAM_ROUND = Round(2.2, 2.3, 1.45, 40, 6)
JAM_CAP = 30
JAM_PIPE = Round(2.95, 1.55, 0.17, 30, 6 + 40 + 8)


def jam_block():
    return iso.Block(0.7, 0.7, 3.0, 3.2, 0)


def jam_cap(house, ruined):
    """The round house's roof: a cloth tied over it like the cover of a jar, checked and frilled at the hem,
    with a knob of string on top. In ruins it is faded and torn open over the rafters."""
    x, top, rx, ry = house.x, house.top, house.rx + 7, house.ry + 3.5
    peak = top - JAM_CAP
    dome = (f"M{x - rx:g} {top + 6:g}C{x - rx:g} {peak - 4:g} {x + rx:g} {peak - 4:g} {x + rx:g} {top + 6:g}"
            f"A{rx:g} {ry:g} 0 0 1 {x - rx:g} {top + 6:g}Z")
    cloth = weathered(GINGHAM, 0.35) if ruined else GINGHAM
    checks = "".join(f"M{x + d:g} {peak - 10:g}V{top + ry + 14:g}" for d in range(-48, 49, 12)) + \
        "".join(f"M{x - rx - 4:g} {y:g}H{x + rx + 4:g}" for y in range(round(peak), round(top + ry + 14), 9))
    # In ruins the frill is torn away on the right.
    lower = [house.surface(a / 6 * 1.04, house.height - 8) for a in range(-6, 3 if ruined else 7)]
    lower = [(x + (px - x) * 1.04, py) for px, py in lower]
    hem = f"M{lower[0][0]:g} {lower[0][1] - 10:g}L{lower[0][0]:g} {lower[0][1]:g}" + "".join(
        f"A5 5 0 0 0 {px:g} {py:g}" for px, py in lower[1:]) + "".join(
        f"L{px:g} {py - 10:g}" for px, py in reversed(lower)) + "Z"
    parts = [inked(dome, sideways(cloth), line(checks, WHITE, 5, opacity=0.55), width=2),
             inked(hem, sideways(cloth.lit(0.15)), line(checks, WHITE, 5, opacity=0.45), width=1.4)]
    string = f"M{x - rx + 4:g} {top - 2:g}A{rx - 4:g} {ry - 2:g} 0 0 0 {x + rx - 4:g} {top - 2:g}"
    if ruined:
        ribs = [(x + dx, top + dy) for dx, dy in ((-20, -4), (-6, 2), (8, 0))]
        hole = shapes.blob((x - 26, top - 14), (x - 8, peak + 4), (x + 10, top - 20), (x + 4, top - 2), (x - 18, top + 2))
        parts += [inked(hole, linear(DARK, end=(0, 1)), width=1.6),
                  [[line(shapes.polyline((x, peak + 2), rib), INK, 6),
                    line(shapes.polyline((x, peak + 2), rib), WOOD.shaded(0.2).light, 3.4)] for rib in ribs],
                  line(f"M{x + rx - 6:g} {top - 2:g}Q{x + rx + 6:g} {top + 10:g} {x + rx + 2:g} {top + 22:g}", BARK.dark, 1.6)]
    else:
        bow = (f"M{x:g} {peak + 4:g}C{x - 12:g} {peak - 6:g} {x - 14:g} {peak + 6:g} {x - 3:g} {peak + 6:g}Z"
               f"M{x:g} {peak + 4:g}C{x + 12:g} {peak - 6:g} {x + 14:g} {peak + 6:g} {x + 3:g} {peak + 6:g}Z")
        parts += [line(string, BARK.dark, 2.4), inked(bow, rounded(CREAM), width=1.3),
                  inked(shapes.circle(x, peak + 4, 2.4), CREAM.dark, width=1),
                  highlight(x - rx * 0.45, peak + 10, 8, 4)]
    return parts


def jam_cottage(ruined=False):
    block = jam_block()
    house = JAM_ROUND
    walls_ = Ramp("#ffe9d6", "#f0c6a8")
    if ruined:
        walls_ = weathered(walls_, 0.25)

    def on_wall(across, up, *drawing, narrow=1.0):
        point = house.surface(across, 0)
        return at((point[0], point[1] - up), *drawing, scale=(narrow * math.sqrt(1 - across * across), 1))

    base = Round(house.u, house.v, house.radius + 0.08, 6, 0)
    openings = [on_wall(-0.38, 0, door(0, 20, 30, WOOD, ruined)), on_wall(0.42, 0, window(0, -24, 16, 14, ruined)),
                on_wall(-0.86, 0, window(0, -24, 16, 14, ruined))]
    boxes = [] if ruined else [on_wall(a, 14, inked("M-10 0V-5H10V-0Z", WOOD, width=1.1),
                                       [flower((dx, -7), 3, (ALERT.light, GOLD.light)[i % 2]) for i, dx in enumerate((-5, 3))])
                               for a in (0.42, -0.86)]
    cracks = [at(house.surface(-0.1, 0), wear(2.2, house.height, 48))] if ruined else []
    pipe = Round(JAM_PIPE.u, JAM_PIPE.v, JAM_PIPE.radius, 12, JAM_PIPE.z) if ruined else JAM_PIPE
    drawing = [base.walls(STONE, base.rim(3, STONE.edge, 1)),
               house.walls(walls_, house.rim(house.height - 2, walls_.shaded(0.2).dark, 2), cracks, openings, boxes),
               pipe.walls(IRON), [] if ruined else fill(shapes.ellipse(pipe.x, pipe.top, pipe.rx, pipe.ry), INK),
               jam_cap(house, ruined)]
    if ruined:
        drawing.append(ivy(block, 40, 48))
        # The shelf has come down at one end and its jars lie broken in the grass.
        shelf = [plank((4.3, 0.8, 24), (4.3, 3.6, 3), 4), plank((4.3, 0.8, 0), (4.3, 0.8, 26), 3)]
        jars = [jar(*project(4.6 + a, 2.0 + b), ramp=weathered(ramp, 0.3), scale=0.7)
                for a, b, ramp in ((0, 0, JAM), (0.5, 0.9, GOLD))]
        shards = [at(project(4.9 + a, 3.2 + b), inked("M-4 0L-5-5H3Z", GLASS, width=1)) for a, b in ((0, 0), (0.4, -0.6))]
        return JAM_HOUSE.place(drawing, shelf, jars, shards, at(project(2.0, 5.3), jar(0, 0, weathered(JAM, 0.3), 1.6),
                                                               rotate=80),
                               crate(3.6, 4.8, ramp=weathered(PLANKS, 0.3)), fallen_sign(1.0, 4.6, sym_jar()),
                               rubble([(5.0, 4.6)], seed=48), tufts([(5.6, 5.6), (0.4, 5.6), (4.0, 2.4)]))
    shelf = [plank((4.3, 0.8, z), (4.3, 3.6, z), 4) for z in (10, 24)]
    jars = [jar(*project(4.3, 1.0 + b, z), ramp=(JAM, GOLD, PLUM)[i % 3], scale=0.7)
            for i, (b, z) in enumerate(((0.2, 12), (0.9, 12), (1.6, 12), (2.3, 12), (0.5, 26), (1.3, 26), (2.1, 26)))]
    legs = [plank((4.3, b, 0), (4.3, b, 26), 3) for b in (0.8, 3.6)]
    big = jar(*project(2.0, 5.2), scale=1.6)
    sign_at = house.surface(0.9, 40)
    return JAM_HOUSE.place(drawing, legs, shelf, jars, big, crate(3.6, 4.8, contents=JAM),
                           hanging_sign(sign_at[0] + 22, sign_at[1] + 4, sym_jar()),
                           tufts([(5.6, 5.6), (0.4, 5.6)]))


JAM_SMOKE = JAM_HOUSE.at(JAM_PIPE.u, JAM_PIPE.v, JAM_PIPE.z + JAM_PIPE.height)


def jam_cottage_ruins():
    return jam_cottage(ruined=True)


# ---- The sweet machine: a glass globe full of sweets on a red stand with a crank, beside a round striped kiosk

CANDY_MACHINE = Footprint((6, 6))


def globe_centre():
    x, y = project(3.6, 3.6, 0)
    return x, y - 62


SWEET_KIOSK = Round(1.25, 3.95, 1.05, 36)


def lollipop(x, y, size=1.0, rotate=0):
    """A great lollipop on its stick, the stick's foot at (x, y)."""
    r = 10 * size
    swirl = (f"M0 {-30 * size:g}m{-r * 0.2:g} 0a{r * 0.2:g} {r * 0.2:g} 0 1 1 {r * 0.4:g} 0"
             f"a{r * 0.5:g} {r * 0.5:g} 0 1 1 {-r:g} 0a{r * 0.8:g} {r * 0.8:g} 0 1 1 {r * 1.6:g} 0")
    return group(line(f"M0 0V{-22 * size:g}", INK, 4.2 * size), line(f"M0 0V{-22 * size:g}", WHITE, 2.4 * size),
                 inked(shapes.circle(0, -30 * size, r), rounded(ALERT), width=1.6),
                 line(swirl, WHITE, 2.2 * size, 0.9), highlight(-r * 0.45, -30 * size - r * 0.45, 2.6 * size, 1.6 * size),
                 at=(x, y), rotate=rotate)


def sweet_kiosk(ruined=False):
    """A round booth in red and white stripes under a striped cone with a scalloped fringe and a great lollipop
    on its tip, jars of sweets on the counter of its hatch under a little awning."""
    kiosk = SWEET_KIOSK
    paint = weathered(PAPER, 0.3) if ruined else PAPER
    stripe = weathered(ALERT, 0.35) if ruined else ALERT
    stripes = [line(shapes.polyline(kiosk.surface(math.sin(t), 0), kiosk.surface(math.sin(t), kiosk.height)), stripe.at(0.2), 6)
               for t in (k * math.pi / 9 - math.pi / 2 for k in range(1, 9, 2))]
    hx, hy = kiosk.surface(0.2, 10)
    hatch = [inked(shapes.rect(hx - 11, hy - 18, 22, 16, 3), linear(DARK, end=(1, 1)), width=1.4)]
    counter = inked(shapes.rect(hx - 14, hy - 3, 28, 5, 1.5), rounded(WOOD), width=1.2)
    if ruined:
        hatch += [board(hx - 14, hy - 4, hx + 13, hy - 17), board(hx - 13, hy - 16, hx + 12, hy - 5)]
        treats = []
    else:
        treats = [jar(hx + dx, hy - 3, ramp=ramp, scale=0.5) for dx, ramp in ((-7, CANDY[2]), (1, CANDY[1]), (8, CANDY[3]))]
    awning = [] if ruined else [inked(f"M{hx - 15} {hy - 19}H{hx + 15}L{hx + 18} {hy - 11}H{hx - 18}Z", rounded(PAPER), width=1.2),
                                fill(shapes.polygon((hx - 9, hy - 19), (hx - 3, hy - 19), (hx - 4, hy - 11), (hx - 11, hy - 11)), ALERT.light),
                                fill(shapes.polygon((hx + 3, hy - 19), (hx + 9, hy - 19), (hx + 11, hy - 11), (hx + 4, hy - 11)), ALERT.light)]
    body = kiosk.walls(paint, stripes, kiosk.rim(3, stripe.dark, 2), hatch)
    radius = kiosk.rx + 6
    if ruined:
        # The cone has caved in to a jagged stump; its tip and the lollipop lie in the grass.
        x, top = kiosk.x, kiosk.top
        stump = inked(f"M{x - radius} {top}L{x - 14} {top - 14}L{x - 6} {top - 8}L{x + 2} {top - 17}L{x + 9} {top - 9}"
                      f"L{x + 18} {top - 12}L{x + radius} {top}A{radius} {radius / 2} 0 0 1 {x - radius} {top}Z",
                      sideways(weathered(ALERT, 0.3)),
                      line(f"M{x - 20} {top + 6}L{x - 10} {top - 10}M{x + 2} {top + 11}L{x + 3} {top - 15}", weathered(PAPER, 0.2).light, 5, 0.85),
                      width=1.8)
        tx, ty = project(0.5, 5.4)
        tip = group(cone(0, 0, 13, 20, weathered(ALERT, 0.3), stripes=4), at=(tx, ty), rotate=-70)
        return [body, stump, counter, tip, lollipop(*project(2.3, 5.5), 0.8, rotate=-78)]
    x, top = kiosk.x, kiosk.top
    roof = cone(x, top, radius, 32, ALERT, stripes=8)
    fringe = [inked(f"M{a[0]:g} {a[1]:g}A3.4 4 0 0 0 {b[0]:g} {b[1]:g}Z", rounded((GOLD, PAPER)[i % 2]), width=1)
              for i, (a, b) in enumerate((kiosk_rim(x, top, radius, i / 9), kiosk_rim(x, top, radius, (i + 1) / 9))
                                         for i in range(9))]
    return [body, counter, treats, awning, roof, fringe, lollipop(x, top - 28)]


def kiosk_rim(x, top, radius, share):
    """A screen point along the front of a cone roof's rim, from its left end (0) to its right (1)."""
    angle = math.pi * (1 - share)
    return x + radius * math.cos(angle), top + radius / 2 * math.sin(angle)


def candy_machine(turn=0, ruined=False):
    drawing = sweet_kiosk(ruined)
    x, y = project(3.6, 3.6)
    cx, cy = globe_centre()
    if ruined:
        # The globe has shattered: its lower half stands jagged on the stand, its sweets in the grass.
        stand = inked(f"M{x - 16} {y}L{x - 12} {y - 34}H{x + 12}L{x + 16} {y}Q{x} {y + 6} {x - 16} {y}Z",
                      sideways(weathered(ALERT, 0.3)))
        bowl = inked(f"M{cx - 24} {cy + 10}L{cx - 16} {cy + 2}L{cx - 8} {cy + 8}L{cx} {cy - 2}L{cx + 9} {cy + 7}"
                     f"L{cx + 17} {cy}L{cx + 24} {cy + 10}Q{cx} {cy + 36} {cx - 24} {cy + 10}Z", GLASS, width=1.6)
        left = [fill(shapes.circle(cx + dx, cy + dy, 4.2), rounded(weathered(CANDY[i], 0.2)))
                for i, (dx, dy) in enumerate(((-10, 16), (0, 18), (10, 15)))]
        shards = [inked(shapes.polygon((px - 6, py), (px, py - 6), (px + 7, py - 1)), GLASS, width=1)
                  for px, py in (project(3.0, 4.6), project(4.4, 3.0), project(4.6, 4.4))]
        spilt = [fill(shapes.circle(*project(u, v), 3.6), CANDY[i]) for i, (u, v) in
                 enumerate(((4.8, 2.2), (2.6, 5.0), (5.2, 4.0), (4.2, 5.0)))]
        return CANDY_MACHINE.place(drawing, stand, bowl, left, fill(shapes.ellipse(cx, cy + 14, 18, 6), GLASS.light, 0.3),
                                   shards, spilt, fallen_sign(5.0, 1.4, sym_candy()),
                                   fallen_tiles([(3.4, 0.8), (5.4, 2.9)], ALERT), tufts([(5.6, 5.6), (0.4, 5.6), (3.0, 1.6)]))
    stand = [inked(f"M{x - 16} {y}L{x - 12} {y - 34}H{x + 12}L{x + 16} {y}Q{x} {y + 6} {x - 16} {y}Z", sideways(ALERT)),
             inked(shapes.rect(x - 6, y - 26, 12, 10, 2), GOLD, width=1.2)]
    sweets = [fill(shapes.circle(cx + dx, cy + dy, 4.2), rounded(CANDY[i % 5]))
              for i, (dx, dy) in enumerate(((-14, 14), (-5, 17), (5, 16), (14, 12), (-10, 6), (0, 8), (10, 4), (-16, -2),
                                            (-4, -2), (7, -4), (16, -6), (-8, -10), (3, -12)))]
    glass = [inked(shapes.circle(cx, cy, 26), GLASS, width=1.8)]
    ball = group(glass, sweets, fill(shapes.circle(cx, cy, 26), GLASS.light, 0.25), highlight(cx - 12, cy - 14, 7, 4))
    cap = inked(f"M{cx - 10} {cy - 24}Q{cx} {cy - 34} {cx + 10} {cy - 24}Z", rounded(ALERT), width=1.2)
    crank_end = (x + 16 + 8 * (1 if turn % 2 == 0 else -0.4), y - 21 - 8 * (turn % 2))
    crank = [line(f"M{x + 6} {y - 21}L{crank_end[0]} {crank_end[1]}", INK, 3.4),
             inked(shapes.circle(*crank_end, 3), GOLD, width=1)]
    return CANDY_MACHINE.place(drawing, stand, ball, cap, crank,
                               at(project(5.0, 1.4), sym_candy(), scale=1.3), tufts([(5.6, 5.6), (0.4, 5.6)]))


def candy_machine_ruins():
    return candy_machine(ruined=True)


# ---- The old kiln: a mossy dome of old stone with a dark mouth, bricks stacked beside it

KILN = Footprint((6, 6))


def kiln(lit=0.0):
    x, y = project(3.0, 3.0)
    dome = f"M{x - 44} {y}Q{x - 48} {y - 64} {x} {y - 70}Q{x + 48} {y - 64} {x + 44} {y}Q{x} {y + 16} {x - 44} {y}Z"
    joints = line(f"M{x - 40} {y - 20}Q{x} {y - 10} {x + 40} {y - 20}M{x - 36} {y - 42}Q{x} {y - 32} {x + 36} {y - 42}"
                  f"M{x - 20} {y - 60}Q{x} {y - 54} {x + 20} {y - 60}", OLD_STONE.edge, 1.4, 0.6)
    mouth = f"M{x + 4} {y + 6}Q{x + 4} {y - 26} {x + 20} {y - 26}Q{x + 36} {y - 26} {x + 36} {y + 2}Q{x + 20} {y + 8} {x + 4} {y + 6}Z"
    moss = [fill(shapes.ellipse(x + dx, y + dy, rx, ry), rounded(MOSS), 0.9) for dx, dy, rx, ry in
            ((-24, -52, 14, 6), (10, -64, 10, 4), (-36, -18, 8, 10))]
    bricks = [iso.box(iso.Block(0.5 + (i % 2) * 0.7, 5.0, 0.6, 0.4, 6, (i // 2) * 6), BRICK) for i in range(5)]
    ivy = [at((x - 30 + i * 7, y - 30 - (i % 3) * 8), inked("M0 0Q4-6 8-2Q4 2 0 0Z", LEAVES, width=0.8)) for i in range(5)]
    return KILN.place(inked(dome, sideways(OLD_STONE), joints), moss, ivy,
                      inked(mouth, INK, width=1.4), glow(x + 20, y - 8, 14, 10, GOLD.light, 0.2 + 0.6 * lit),
                      bricks, hanging_sign(x - 46, y - 40, sym_pot()), tufts([(5.6, 5.6), (5.4, 1.0)]))


KILN_SMOKE = KILN.at(3.0, 3.0, 72)


def kiln_ruins():
    """The dome has fallen in at the front: its back shell stands, dark inside, over a heap of its stones, with
    moss on what is left, its bricks tumbled and its sign in the grass."""
    x, y = project(3.0, 3.0)
    shell = f"M{x - 44} {y}Q{x - 48} {y - 64} {x} {y - 70}Q{x + 48} {y - 64} {x + 44} {y}Q{x} {y + 16} {x - 44} {y}Z"
    hole = (f"M{x - 26} {y + 6}L{x - 30} {y - 26}L{x - 16} {y - 40}L{x - 6} {y - 34}L{x + 6} {y - 52}L{x + 18} {y - 44}"
            f"L{x + 30} {y - 48}L{x + 36} {y - 24}L{x + 40} {y + 4}Q{x + 8} {y + 14} {x - 26} {y + 6}Z")
    joints = line(f"M{x - 40} {y - 20}Q{x - 32} {y - 16} {x - 28} {y - 16}M{x - 36} {y - 42}Q{x - 26} {y - 36} {x - 18} {y - 38}"
                  f"M{x - 20} {y - 60}Q{x} {y - 54} {x + 20} {y - 60}", OLD_STONE.edge, 1.4, 0.6)
    chance = random.Random(50)
    heap = []
    for dx, dy, r in ((-20, 8, 10), (0, 12, 12), (20, 10, 11), (36, 6, 9), (-6, 0, 9), (12, -2, 10), (28, -4, 8), (4, -12, 8)):
        heap.append(inked(shapes.blob((x + dx - r, y + dy), (x + dx - r * 0.7, y + dy - r * 0.8), (x + dx + r * 0.4, y + dy - r),
                                      (x + dx + r, y + dy - r * 0.2), (x + dx + r * 0.6, y + dy + r * 0.4)),
                          sideways(OLD_STONE.shaded(chance.uniform(0, 0.15))), width=1.4))
    moss = [fill(shapes.ellipse(x + dx, y + dy, rx, ry), rounded(MOSS), 0.9) for dx, dy, rx, ry in
            ((-24, -52, 14, 6), (-38, -18, 6, 9), (10, 0, 8, 3))]
    bricks = [at(project(0.8 + a, 5.0 + b), iso.box(iso.Block(0, 0, 0.6, 0.4, 6), BRICK.shaded(0.15)), rotate=r)
              for a, b, r in ((0, 0, 0), (1.0, 0.3, 30), (0.4, 0.8, -20))]
    return KILN.place(inked(shell, sideways(OLD_STONE.shaded(0.1)), joints), inked(hole, linear(Ramp("#4a3324", "#1e140c")), width=1.6),
                      fill(f"M{x - 26} {y + 6}Q{x + 8} {y + 14} {x + 40} {y + 4}L{x + 36} {y - 6}Q{x + 6} {y + 2} {x - 24} {y - 4}Z",
                           "#000000", 0.2),
                      heap, moss, bricks, fallen_sign(1.2, 4.4, sym_pot()), tufts([(5.0, 5.0), (1.0, 2.0), (4.6, 3.4)]))


# ---- The old hearth: a slab of warm stone on four old columns over a long hearth, a cauldron, jars and herbs

HEARTH = Footprint((7, 7))
#: Warm old sandstone, worn smooth.
HEARTH_STONE = Ramp("#f2e2c0", "#ad9470")
IVY_LEAVES = Ramp("#9bdc5a", "#3f8a3a")
COPPER_POT = Ramp("#ffb07a", "#b0552a")


def hearth_block():
    return iso.Block(1.0, 1.0, 5.0, 5.0, 0)


def column(u, v, height=70, broken=False):
    """A fluted column on a square base, with a capital under the slab unless it has broken off."""
    block = iso.Block(u, v, 0.6, 0.6, height * (0.5 if broken else 1))
    flutes = line("M-6 0V-80M0 0V-80M6 0V-80", HEARTH_STONE.edge, 0.8, 0.5)
    parts = [iso.box(block, HEARTH_STONE, flutes, flutes), iso.box(iso.Block(u - 0.1, v - 0.1, 0.8, 0.8, 6, 6), HEARTH_STONE.lit(0.1))]
    if not broken:
        parts.append(iso.box(iso.Block(u - 0.12, v - 0.12, 0.84, 0.84, 6, height - 6), HEARTH_STONE.lit(0.15)))
    return parts


def hearth():
    block = hearth_block()
    base_drawing, base = plinth(block, 6)
    stove = iso.Block(1.4, 1.4, 3.6, 1.4, 24, base.height)
    firebox = [inked("M-8 0V-9Q0-18 8-9V0Z", linear(DARK), width=1.2), line("M-10 0V-10Q0-21 10-10V0", BRICK.dark, 2.4)]
    slab = iso.Block(0.8, 0.8, 5.4, 5.4, 8, 76)
    # A stepped cap over the slab, its upper course carved with a band, under a low stone pyramid.
    step = iso.Block(1.3, 1.3, 4.4, 4.4, 8, 84)
    band = line("M-40-4H40", HEARTH_STONE.edge, 1.2, 0.6)
    cap = [inked(shapes.polygon(project(*step.point(0, 1, 1)), project(*step.point(1, 1, 1)), project(3.5, 3.5, 112)),
                 linear(HEARTH_STONE.lit(0.1)), width=1.6),
           inked(shapes.polygon(project(*step.point(1, 1, 1)), project(*step.point(1, 0, 1)), project(3.5, 3.5, 112)),
                 linear(HEARTH_STONE.shaded(0.2)), width=1.6),
           inked(shapes.circle(*project(3.5, 3.5, 116), 4), rounded(GOLD), width=1.2)]
    herbs = [at(project(5.7, 2.0 + b, 64), line("M0 0V8", BARK.dark, 1.2),
                [leaf((dx, 8), 9, angle, weathered(LEAVES, 0.2)) for dx, angle in ((-2, 160), (0, 180), (2, 200))])
             for i, b in enumerate((0, 1.2, 2.4))]
    pots = [at(project(2.0 + a, 3.4, base.height + 24), sym_pot(), scale=0.9) for a in (0.4, 1.8)]
    logs = [at(project(6.4, 3.0 + a, z), inked(shapes.circle(0, -5, 5), rounded(Ramp("#ffe9b8", "#e9bc78")), width=1.2))
            for a, z in ((0, 0), (0.55, 0), (0.27, 9))]
    moss = [fill(shapes.ellipse(*project(*slab.point(0.3, 0.4, 1)), 20, 6), rounded(MOSS), 0.9),
            fill(shapes.ellipse(*project(3.0, 3.0, 104), 12, 4), rounded(MOSS), 0.85)]
    # A copper cauldron hangs on its chain over the hearth's front, and ivy trails from the slab's corner.
    hook = project(2.3, 3.5, 76)
    pot = [line(f"M{hook[0]} {hook[1]}V{hook[1] + 52}", IRON.dark, 1.6),
           at((hook[0], hook[1] + 64), inked("M-11-10Q-12 4 0 5Q12 4 11-10Z", sideways(COPPER_POT), width=1.4),
              inked(shapes.ellipse(0, -10, 11, 3.4), COPPER_POT.dark, width=1.2),
              line("M-9-10Q0-22 9-10", IRON.dark, 1.4), highlight(-6, -4, 2, 3, rotate=0))]
    top_x, top_y = project(6.2, 6.2, 76)
    trail = [line(f"M{top_x} {top_y}Q{top_x + 4} {top_y + 14} {top_x - 1} {top_y + 30}", IVY_LEAVES.dark, 1.3),
             [leaf((top_x + dx, top_y + dy), 8, turn, IVY_LEAVES) for dx, dy, turn in
              ((1, 4, 50), (3, 11, -40), (2, 18, 60), (0, 25, -30), (-1, 31, 40))]]
    return HEARTH.place(base_drawing, column(1.0, 1.0), column(5.4, 1.0), column(1.0, 5.4),
                        iso.box(stove, HEARTH_STONE, iso.courses(stove, 8), [iso.courses(stove, 8), firebox]), pots, pot,
                        column(5.4, 5.4), iso.box(slab, HEARTH_STONE, iso.courses(slab, 4), iso.courses(slab, 4)),
                        moss, iso.box(step, HEARTH_STONE.lit(0.05), band, band), cap, herbs, trail, logs,
                        tufts([(6.6, 6.4), (0.4, 6.5), (6.5, 0.5)]))


HEARTH_SMOKE = HEARTH.at(3.2, 2.1, 36)


def hearth_fire(step):
    return HEARTH.place(at(project(5.0, 2.1, 12), flame(step), scale=0.7))


def hearth_ruins():
    """Its front columns have crumbled, so the slab has broken across: the back half still rests on the back
    columns over the cold hearth, the front half slopes down into the grass, and a column's drum lies by it."""
    block = hearth_block()
    base_drawing, base = plinth(block, 6)
    stove = iso.Block(1.4, 1.4, 3.6, 1.4, 16, base.height)
    back = iso.Block(0.8, 0.8, 5.4, 2.5, 8, 76)
    slope = [(0.8, 3.3, 84), (6.2, 3.3, 84), (6.2, 6.6, 8), (0.8, 6.6, 8)]
    top = inked(iso.face(*slope), linear(HEARTH_STONE.shaded(0.05), (0, 0), (1, 1)),
                line(shapes.polyline(project(2.4, 4.4, 60), project(3.2, 5.0, 44), project(3.0, 5.8, 26)), HEARTH_STONE.edge, 1.4, 0.7),
                width=2)
    edge = inked(iso.face((0.8, 6.6, 8), (6.2, 6.6, 8), (6.2, 6.6, 0), (0.8, 6.6, 0)), HEARTH_STONE.shaded(0.2), width=1.6)
    side = inked(iso.face((6.2, 3.3, 84), (6.2, 6.6, 8), (6.2, 6.6, 0), (6.2, 3.3, 76)), HEARTH_STONE.shaded(0.3), width=1.6)
    drum = at(project(6.6, 4.4), inked("M-12-10Q-14 0-12 6H14Q16 0 14-10Z", sideways(HEARTH_STONE.shaded(0.1)), width=1.6),
              inked(shapes.ellipse(-12, -2, 4, 8), HEARTH_STONE.lit(0.2), width=1.4))
    # The pyramid that capped it has rolled off and lies broken on its side in the grass, its finial by it.
    cap = at(project(0.4, 7.4), inked("M-26 0L-4-30L22-6Z", linear(HEARTH_STONE.shaded(0.1)), width=1.6),
             inked("M-4-30L22-6L26 2L-2-22Z", HEARTH_STONE.shaded(0.3), width=1.4),
             line("M-12-10L-6-4L-10 0", HEARTH_STONE.edge, 1.2, 0.7), rotate=-8)
    finial = inked(shapes.circle(*project(1.6, 7.6, 4), 4), rounded(weathered(GOLD, 0.3)), width=1.2)
    shards = [at(project(4.6 + a, 3.0 + b, base.height), inked("M-5 0L-4-6L3-4L5 0Z", Ramp("#f0a978", "#b8643c"), width=1))
              for a, b in ((0, 0), (0.5, 0.4))]
    moss = [fill(shapes.ellipse(*project(*point), rx, ry), rounded(MOSS), 0.9) for point, rx, ry in
            (((2.0, 1.6, 84), 18, 6), ((4.0, 5.0, 40), 14, 5))]
    return HEARTH.place(base_drawing, column(1.0, 1.0), column(5.4, 1.0),
                        iso.box(stove, HEARTH_STONE.shaded(0.1), iso.courses(stove, 8), iso.courses(stove, 8)), shards,
                        iso.box(back, HEARTH_STONE.shaded(0.05), iso.courses(back, 4), iso.courses(back, 4)),
                        column(1.0, 5.4, broken=True), side, top, edge, drum, cap, finial, moss,
                        rubble([(6.8, 2.2), (2.2, 6.8)], seed=51), tufts([(6.5, 0.5), (0.4, 6.8), (6.8, 6.0)]))


# ---- The coffee house: a flat-roofed café with a great cup on its roof and a scalloped awning over its terrace

COFFEE_HOUSE = Footprint((7, 6))


def coffee_block():
    return iso.Block(0.7, 0.7, 3.4, 3.6, 0)


def sunshade(u, v):
    x, y = project(u, v)
    return [line(f"M{x} {y}V{y - 46}", INK, 3.4), line(f"M{x} {y}V{y - 46}", WHITE, 1.6),
            inked(f"M{x - 26} {y - 36}Q{x} {y - 60} {x + 26} {y - 36}Z", rounded(MINT),
                  line(f"M{x} {y - 48}L{x - 12} {y - 37}M{x} {y - 48}L{x + 12} {y - 37}", WHITE, 3), width=1.4)]


COFFEE_CUP = (2.6, 2.5, 5 + 44 + 6)
TAN = Ramp("#f0d2a8", "#c0925e")


def roof_cup(x, y, ruined=False):
    """The great cup on the coffee house's roof, standing on its saucer at (x, y); in ruins it lies on its side,
    cracked and empty."""
    saucer = inked(shapes.ellipse(0, 0, 26, 9), rounded(PAPER), fill(shapes.ellipse(0, -2, 14, 4.5), PAPER.dark, 0.5),
                   width=1.6)
    body = "M-18-34H18V-16Q18 0 0 0Q-18 0-18-16Z"
    handle = "M17-28Q30-28 29-18Q28-9 15-10"
    cup = [line(handle, INK, 8), line(handle, PAPER.light, 4.4),
           inked(body, rounded(PAPER), line("M-18-24H18", ALERT.dark, 3, opacity=0.8), width=1.8),
           inked(shapes.ellipse(0, -34, 18, 6), rounded(CREAM), width=1.6)]
    if ruined:
        return at((x, y), saucer, at((6, -8), cup, line("M-6-30L-2-20L-7-12", INK, 1.4), rotate=-84), scale=0.9)
    return at((x, y), saucer, at((0, -4), cup, fill(shapes.ellipse(0, -34, 14, 4.2), COFFEE.dark),
                                 highlight(-10, -24, 3, 6, rotate=10)))


def scalloped_awning(u0, u1, v0, v1, z0, z1, ramp, stripes, torn_from=None):
    """A striped awning that slopes from the wall at u0 (z0 high) out to u1 (z1), along v from v0 to v1, with a
    scalloped hem; torn off beyond `torn_from` along v."""
    end = v1 if torn_from is None else torn_from
    cover = face((u0, v0, z0), (u1, v0, z1), (u1, end, z1), (u0, end, z0))
    bands = [fill(face((u0, v0 + a, z0), (u1, v0 + a, z1), (u1, v0 + a + 0.35, z1), (u0, v0 + a + 0.35, z0)), WHITE, 0.9)
             for a in [i * 0.7 for i in range(stripes)] if v0 + a + 0.35 <= end]
    hem = []
    steps = max(1, round((end - v0) / 0.35))
    for i in range(steps):
        a, b = project(u1, v0 + (end - v0) * i / steps, z1), project(u1, v0 + (end - v0) * (i + 1) / steps, z1)
        hem.append(inked(f"M{a[0]:g} {a[1]:g}A5 4 0 0 0 {b[0]:g} {b[1]:g}Z", WHITE if i % 2 else ramp.light, width=1.1))
    return [inked(cover, rounded(ramp), bands, width=1.4), hem]


def coffee_house(ruined=False):
    """A café under a flat roof with a great cup on top, a scalloped awning over its terrace and a wainscot of
    dark wood; the cup's steam rises while it brews."""
    block = coffee_block()
    wall, wood, mint = (CREAM, COFFEE, MINT) if not ruined else (weathered(CREAM, 0.3), weathered(COFFEE, 0.3),
                                                                  weathered(MINT, 0.3))
    front = [inked(shapes.rect(-40, -11, 80, 11), sideways(wood.lit(0.2)), width=1.2),
             window(-14, -26, 22, 20, ruined), window(16, -26, 22, 20, ruined)]
    side = [inked(shapes.rect(-40, -11, 80, 11), sideways(wood.lit(0.1)), width=1.2),
            door(-14, 22, 34, COFFEE, ruined), window(14, -26, 24, 20, ruined)]
    if ruined:
        front += wear(block.length, 44, 52)
        side += wear(block.depth, 44, 53)
    base_drawing, base = plinth(block)
    body = base.above(44)
    roof, corners = flat_roof(body, weathered(TAN, 0.3) if ruined else TAN, ledge=0.15, height=6)
    drawing = [base_drawing, walls(body, wall, front, side), roof]
    cup_at = project(*COFFEE_CUP)
    awning = scalloped_awning(4.1, 4.95, 0.9, 4.3, 38, 29, mint, 5, torn_from=2.4 if ruined else None)
    if ruined:
        drawing.append(roof_break(corners, 52, 0.75))
        # Half the awning is torn away, the sunshade lies in the grass and the cup has toppled.
        shade = at(project(5.6, 3.4), sunshade(0, 0), rotate=-72, scale=0.9)
        return COFFEE_HOUSE.place(drawing, roof_cup(*cup_at, ruined=True), awning, plank((4.1, 2.4, 36), (4.9, 4.3, 10), 3),
                                  plank((5.3, 2.4, 0), (6.2, 3.2, 12), 4), shade, chair(5.0, 3.8, weathered(COFFEE, 0.3), back=False),
                                  fallen_sign(1.6, 5.2, sym_cup()), rubble([(4.6, 5.2)], seed=52),
                                  tufts([(6.6, 5.6), (0.4, 5.5), (3.4, 5.2)]))
    tbl, top = table(5.3, 2.4, 0.9, 0.9)
    cups = [at(project(*top.point(a, b, 1)), sym_cup(), scale=0.55) for a, b in ((0.3, 0.4), (0.7, 0.7))]
    return COFFEE_HOUSE.place(drawing, roof_cup(*cup_at), awning, chair(6.2, 2.0, COFFEE, back=False), tbl, cups,
                              sunshade(5.75, 2.85), chair(5.0, 3.8, COFFEE, back=False),
                              hanging_sign(*project(block.u + 0.6, block.v + block.depth, 40), sym_cup()),
                              tufts([(6.6, 5.6), (0.4, 5.5)]))


COFFEE_SMOKE = COFFEE_HOUSE.at(COFFEE_CUP[0], COFFEE_CUP[1], COFFEE_CUP[2] + 40)


def coffee_house_ruins():
    return coffee_house(ruined=True)


# ---- The drying racks: long frames under a light roof, hung with rings of apple, herbs and strings of peppers

DRYER = Footprint((7, 6))


def drying_racks(sway=0):
    posts = [plank((u, v, 0), (u, v, 56), 3.4) for u, v in ((0.8, 0.8), (6.2, 0.8), (0.8, 5.2), (6.2, 5.2))]
    bars = [plank((0.8, v, 44), (6.2, v, 44), 2.6) for v in (2.0, 4.0)]
    hangs = []
    for row, v in enumerate((2.0, 4.0)):
        for i in range(6):
            u = 1.4 + i * 0.85
            x, y = project(u, v, 44)
            dx = sway * (1 if (i + row) % 2 else -1)
            kind = (i + row) % 3
            string = line(f"M{x} {y}L{x + dx} {y + 20}", INK, 1)
            if kind == 0:
                things = [inked(shapes.circle(x + dx * s, y + 6 + s * 14, 3.6), rounded(CREAM),
                                fill(shapes.circle(x + dx * s, y + 6 + s * 14, 1.4), GOLD.dark), width=1)
                          for s in (0, 0.5, 1)]
            elif kind == 1:
                things = [at((x + dx, y + 18), foliage([(0, 0, 5), (-3, 4, 4), (3, 4, 4)], seed=i))]
            else:
                things = [inked(shapes.ellipse(x + dx * s, y + 6 + s * 14, 2.6, 4.4), rounded(ALERT), width=0.9)
                          for s in (0, 0.5, 1)]
            hangs.append([string, things])
    baskets = [at(project(u, v), inked("M-10 0L-12-10H12L10 0Z", sideways(Ramp("#efd9a6", "#b8924f")),
                                       line("M-11-5H11", Ramp("#efd9a6", "#b8924f").edge, 1), width=1.2),
                  [fill(shapes.circle(dx, -12, 3.2), rounded(c)) for dx, c in ((-5, ALERT), (1, GOLD), (6, ALERT))])
               for u, v in ((1.6, 5.6), (3.0, 5.7))]
    # The bars rest on a beam across each end, from post to post.
    beams = [plank((u, 0.8, 46), (u, 5.2, 46), 3.4) for u in (0.8, 6.2)]
    return DRYER.place(posts[:1], beams[0], bars[0], hangs[:6], posts[1:2], bars[1], hangs[6:], posts[2:], beams[1],
                       baskets, hanging_sign(*project(6.3, 3.0, 40), sym_rings()), tufts([(6.7, 5.7), (0.3, 5.6)]))


def drying_racks_ruins():
    # A storm has brought the racks down: one post still stands with its bar hanging off it, the other lies
    # in the grass, and the strings of peppers, garlic and herbs lie where they fell, gone grey and brown.
    faded_pepper, faded_garlic = weathered(ALERT, 0.35), weathered(CREAM, 0.3)
    wicker = weathered(Ramp("#efd9a6", "#b8924f"), 0.25)

    def string_on_ground(start, end, kind, seed):
        a, b = project(*start), project(*end)
        chance = random.Random(seed)
        beads = []
        for step in range(5):
            share = step / 4
            x, y = a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share - chance.uniform(0, 1.5)
            if kind == "pepper":
                beads.append(at((x, y), inked(shapes.ellipse(0, 0, 4.2, 2.4), rounded(faded_pepper), width=0.9),
                                rotate=chance.uniform(-30, 30)))
            else:
                beads.append(inked(shapes.circle(x, y - 1.5, 3.4), rounded(faded_garlic),
                                   fill(shapes.circle(x, y - 1.5, 1.2), GOLD.dark, 0.6), width=0.9))
        return [line(shapes.polyline(a, b), INK, 1), beads]

    snapped = project(6.2, 0.8, 24)
    splinters = inked(shapes.polygon((snapped[0] - 2.6, snapped[1] + 2), (snapped[0] - 1.6, snapped[1] - 5),
                                     (snapped[0], snapped[1] - 1), (snapped[0] + 1.2, snapped[1] - 6),
                                     (snapped[0] + 2.6, snapped[1] + 2)), WOOD.light, width=1)
    hanging = project(0.8, 0.8, 40)
    rag = inked(f"M{hanging[0] + 2} {hanging[1] + 1}l14 6l-2 14l-5-4l-3 6l-6-9Z", weathered(CREAM, 0.25),
                line(f"M{hanging[0] + 6} {hanging[1] + 5}l2 10", CREAM.edge, 0.8, 0.6), width=1.1)
    herbs = [at(project(u, v), foliage([(0, -3, 4.5), (-3, 0, 3.6), (3, 0, 3.6)], weathered(LEAVES, 0.45), seed=seed))
             for u, v, seed in ((2.4, 3.2, 3), (4.8, 4.4, 5), (3.4, 1.6, 7))]
    tipped = at(project(1.8, 5.2), inked("M-10-14L10-11V-1L-10 2Z", linear(wicker),
                                         line("M-3-13V1M4-12V-1", wicker.edge, 1), width=1.2),
                inked(shapes.ellipse(-10, -6, 4, 8), rounded(wicker.shaded(0.45)), width=1.2))
    spilled = [inked(shapes.circle(x, y - 3, 3.2), rounded(faded_pepper), width=0.9) for x, y in
               (project(2.4, 5.6), project(2.7, 5.2), project(3.1, 5.7))]
    basket = at(project(3.2, 5.8), inked("M-10 0L-12-10H12L10 0Z", sideways(wicker),
                                         line("M-11-5H11", wicker.edge, 1), width=1.2))
    return DRYER.place(
        plank((0.8, 0.8, 0), (0.8, 0.8, 40), 3.4), plank((0.8, 0.8, 38), (3.6, 2.0, 0), 2.6), rag,
        plank((6.2, 0.8, 0), (6.2, 0.8, 24), 3.4), splinters,
        plank((6.2, 5.2, 0), (6.0, 3.6, 10), 3.4),
        string_on_ground((1.6, 2.6), (3.8, 3.0), "pepper", 11), string_on_ground((4.2, 3.2), (5.8, 2.6), "garlic", 12),
        string_on_ground((2.6, 4.2), (4.4, 4.8), "garlic", 13), herbs,
        plank((1.2, 4.0, 0), (5.6, 4.0, 2), 2.6), string_on_ground((5.0, 5.0), (6.0, 4.6), "pepper", 14),
        tipped, spilled, basket, rubble([(4.6, 1.6)], seed=53),
        fallen_sign(5.4, 5.2, sym_rings()), tufts([(2.0, 3.6), (5.0, 5.4), (4.0, 1.2), (0.4, 2.8), (6.5, 2.2)]))


# ---- The jeweller's: a house made as a jewel casket under a rounded lid, and a long table of stones before it

JEWELER = Footprint((10, 10))
JEWELER_BODY = ((3, 4), (7, 6))
JEWELER_TABLE = ((1, 0), (9, 4))


def jeweler_block():
    u, v = JEWELER.rect(*JEWELER_BODY)
    return iso.Block(u + 0.6, v + 0.6, JEWELER_BODY[1][0] - 1.2, JEWELER_BODY[1][1] - 1.2, 0)


def jeweler(ruined=False):
    """The jeweller's: a house made as a jewel casket, violet walls bound at the corners with gold and studded, under
    a rounded lid strapped with gold and crowned with a great stone; in ruins the lid is split and the stone gone."""
    block = jeweler_block()
    wall = PAPER.toward("#efe2ff", 0.5).toward("#c9a8f0", 0.45)
    lid = PLUM
    if ruined:
        wall, lid = weathered(wall, 0.3), weathered(lid, 0.3)
    studs = [inked(shapes.circle(x, -44, 1.8), GOLD, width=0.6) for x in range(-48, 52, 12)]
    def corners(cells):
        reach = cells * iso.CELL / 2
        return [inked(shapes.rect(x, -48, 7, 48, 1.5), sideways(GOLD if not ruined else weathered(GOLD, 0.4)), width=1.1)
                for x in (-reach, reach - 7)]

    keyhole = [inked(shapes.rect(-9, -46, 18, 14, 3), rounded(GOLD), width=1.2),
               fill("M0-43a2.4 2.4 0 1 1 0.1 0L1.6-36H-1.6Z", DARK.dark)]
    front = [studs, corners(block.length), window(-30, -22, 16, 16, ruined), window(28, -22, 16, 16, ruined), keyhole]
    side = [studs, corners(block.depth), door(-14, 22, 36, PLUM, ruined), window(20, -24, 16, 16, ruined)]
    if ruined:
        front += wear(block.length, 48, 55)
        side += wear(block.depth, 48, 56)
    base_drawing, base = plinth(block)
    body = base.above(48)
    rim = iso.box(body.above(6).grown(0.12), GOLD.shaded(0.1) if not ruined else weathered(GOLD, 0.4))
    cover, top = vault(body.above(6).grown(0.12)._replace(height=0, z=body.z + body.height + 6), 40, lid,
                       bands=(0.22, 0.78), band_ramp=GOLD if not ruined else weathered(GOLD, 0.4))
    drawing = [base_drawing, walls(body, wall, front, side), rim, cover]
    if ruined:
        x, y = top
        crack = [inked(shapes.blob((x - 30, y + 8), (x - 6, y - 2), (x + 14, y + 6), (x - 4, y + 20), (x - 26, y + 22)),
                       linear(DARK, end=(0, 1)), width=1.6),
                 line(f"M{x - 20} {y + 6}L{x - 10} {y + 24}M{x} {y + 2}L{x + 6} {y + 18}", WOOD.shaded(0.2).light, 3.4)]
        return JEWELER.place(drawing, crack, fallen_sign(block.u + block.length + 0.8, block.v + 1.2, sym_gem()),
                             at(project(block.u + block.length + 0.6, block.v + 3.4), sym_gem(), scale=0.8),
                             rubble([(block.u + block.length + 0.6, block.v + 4.2)], seed=55),
                             tufts([(block.u + block.length + 0.4, block.v + block.depth + 0.2), (block.u + 0.4, block.v + block.depth + 0.4)]))
    x, y = top
    crown = [inked(shapes.rect(x - 10, y - 8, 20, 9, 2), rounded(GOLD), width=1.3), at((x, y - 18), sym_gem(), scale=1.5),
             glow(x, y - 18, 16, 14, WHITE, 0.35)]
    return JEWELER.place(drawing, crown, hanging_sign(*project(block.u + block.length, block.v + 1.0, 44), sym_gem()))


def jeweler_table(ruined=False):
    u, v = JEWELER.rect(*JEWELER_TABLE)
    length, depth = JEWELER_TABLE[1]
    if ruined:
        drawing = [plank((u + 1.0, v + 1.0, 0), (u + length - 2, v + depth - 1, 8), 5), rubble([(u + 4, v + 2)], seed=54),
                   tufts([(u + 2, v + 3), (u + 6, v + 1)])]
    else:
        tbl, top = table(u + 1.2, v + 1.0, length - 2.6, 1.4, 18, PLANKS)
        gems = [at(project(*top.point(a, 0.5, 1)), sym_gem(), scale=0.55)
                for a in (0.1, 0.3, 0.5, 0.7, 0.9)]
        cloth = fill(top.face((0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1)), rounded(PLUM), 0.7)
        stool = iso.box(iso.Block(u + 3.0, v + 2.8, 0.5, 0.5, 12), WOOD)
        drawing = [tbl, cloth, gems, stool, tufts([(u + length - 0.5, v + 3.5)])]
    return JEWELER.on_own_corner(JEWELER_TABLE, JEWELER.place(drawing))


def jeweler_ruins():
    return jeweler(ruined=True)


# ---- The shoemaker's: a house in a great boot, with shoes drying on a bench and a boot hung out as its sign

SHOES = Footprint((6, 6))
LEATHER = Ramp("#d39a68", "#7a4526")
SHINGLE_BROWN = Ramp("#c98f62", "#8a5530")
BOOT_SHAFT = Round(2.3, 1.9, 1.1, 78, 0)
BOOT_CONE = 34
BOOT_PIPE = Round(2.75, 1.5, 0.14, 24, 78 + 10)


def shoes_block():
    return iso.Block(0.7, 0.7, 3.2, 3.2, 0)


def boot(x, y, scale=1.0, ramp=COFFEE):
    return at((x, y), inked("M-7-22H4V-4H14Q16 2 10 2H-7Z", rounded(ramp), line("M-7-6H14", ramp.dark, 1.4),
                            line("M-5-18H2M-5-13H2", GOLD.light, 1.2)), scale=scale)


def boot_house(ruined):
    """The shoemaker lives in a great boot: its shaft is a round tower laced up the front, its toe a low room with a
    door, a cuff turned down at the top under a round shingled roof, a heel and a sole in dark leather."""
    shaft = BOOT_SHAFT
    leather = weathered(LEATHER, 0.3) if ruined else LEATHER
    x, foot, rx, ry = shaft.x, shaft.foot, shaft.rx, shaft.ry
    toe = (f"M{x - rx + 6:g} {foot - 46:g}C{x - rx - 26:g} {foot - 44:g} {x - rx - 50:g} {foot - 26:g} {x - rx - 52:g} {foot - 4:g}"
           f"Q{x - rx - 52:g} {foot + 20:g} {x - rx - 26:g} {foot + 26:g}L{x - 6:g} {foot + ry + 4:g}Z")
    sole = (f"M{x - rx - 50:g} {foot + 6:g}Q{x - rx - 50:g} {foot + 24:g} {x - rx - 26:g} {foot + 28:g}L{x - 4:g} {foot + ry + 6:g}"
            f"Q{x + rx * 0.6:g} {foot + ry + 2:g} {x + rx:g} {foot + 2:g}V{foot + 10:g}Q{x + rx * 0.6:g} {foot + ry + 10:g} "
            f"{x - 4:g} {foot + ry + 13:g}L{x - rx - 28:g} {foot + 35:g}Q{x - rx - 56:g} {foot + 30:g} {x - rx - 50:g} {foot + 6:g}Z")
    heel = inked(shapes.rect(x + rx * 0.35, foot - 4, rx * 0.62, 16, 3), sideways(DARK.lit(0.3)), width=1.4)
    eyelets = [(x - rx * 0.55 + 5 * i % 2, foot - 30 - 10 * i) for i in range(5)]
    laces = "".join(f"M{x - rx * 0.62:g} {foot - 28 - 10 * i:g}L{x - rx * 0.1:g} {foot - 36 - 10 * i:g}"
                    f"M{x - rx * 0.1:g} {foot - 28 - 10 * i:g}L{x - rx * 0.62:g} {foot - 36 - 10 * i:g}" for i in range(4))
    walls = shaft.walls(leather, shaft.rim(20, leather.edge, 1.2),
                        [] if ruined else [line(laces, INK, 3.4), line(laces, CREAM.light, 1.8)],
                        [inked(shapes.circle(px, py, 1.6), GOLD, width=0.6) for px, py in
                         [(x - rx * 0.62, foot - 28 - 10 * i) for i in range(5)] + [(x - rx * 0.1, foot - 28 - 10 * i) for i in range(5)]],
                        at(shaft.surface(0.45, 44), window(0, 0, 14, 14, ruined), scale=(0.9, 1)),
                        at(shaft.surface(0.1, 66), window(0, 0, 12, 10, ruined), scale=(0.95, 1)))
    cuff = Round(shaft.u, shaft.v, shaft.radius + 0.12, 12, shaft.height - 10)
    parts = [heel, inked(sole, sideways(DARK.lit(0.25)), width=1.6), walls,
             inked(toe, rounded(leather), line(f"M{x - rx - 40:g} {foot - 10:g}Q{x - rx - 24:g} {foot - 36:g} {x - rx + 4:g} {foot - 40:g}",
                                                leather.edge, 1.2, 0.6), width=2),
             at((x - rx - 24, foot + 18), door(0, 18, 28, WOOD, ruined), scale=(0.9, 1)),
             at((x - rx - 6, foot + 2), window(0, -22, 10, 10, ruined), scale=(0.8, 1)),
             cuff.walls(leather.lit(0.25), cuff.rim(6, leather.edge, 1)),
             fill(shapes.ellipse(cuff.x, cuff.top, cuff.rx, cuff.ry), leather.shaded(0.3))]
    top = cuff.top
    if ruined:
        stub = [line(f"M{x - 20:g} {top:g}L{x - 4:g} {top - 22:g}M{x + 18:g} {top:g}L{x + 2:g} {top - 18:g}", INK, 6),
                line(f"M{x - 20:g} {top:g}L{x - 4:g} {top - 22:g}M{x + 18:g} {top:g}L{x + 2:g} {top - 18:g}", WOOD.shaded(0.2).light, 3.4)]
        hole = inked(shapes.blob((x - rx - 40, foot - 10), (x - rx - 30, foot - 26), (x - rx - 14, foot - 22), (x - rx - 20, foot - 6)),
                     linear(DARK, end=(0, 1)), width=1.4)
        return parts + [stub, hole, at(shaft.surface(-0.2, 30), wear(2.0, 60, 56))]
    pipe = BOOT_PIPE
    return parts + [cone(x, top, cuff.rx + 6, BOOT_CONE, SHINGLE_BROWN, 10, SHINGLE_BROWN.dark), pipe.walls(IRON),
                    fill(shapes.ellipse(pipe.x, pipe.top, pipe.rx, pipe.ry), INK)]


def shoemaker(ruined=False):
    """The shoemaker's: a house in a great boot, a bench of shoes at its side and a boot hung out as a sign."""
    block = shoes_block()
    x, y = project(block.u + block.length + 0.2, block.v + 1.2, 50)
    bracket = [line(f"M{x - 24} {y - 8}H{x + 6}", INK, 4.4), line(f"M{x - 24} {y - 8}H{x + 6}", WOOD.dark, 2.4),
               line(f"M{x} {y - 8}V{y - 2}", INK, 1.4)]
    post = [plank((block.u + block.length + 0.4, block.v + 1.2, 0), (block.u + block.length + 0.4, block.v + 1.2, 52), 4)]
    if ruined:
        # The great boot hangs by one corner from its bracket; the bench has fallen and an old shoe lies by it.
        return SHOES.place(boot_house(True), post, bracket, group(boot(0, 0, 1.3, weathered(COFFEE, 0.3)), at=(x + 2, y - 2), rotate=35),
                           plank((4.5, 1.6, 0), (4.9, 4.2, 8), 4), plank((4.6, 1.8, 0), (4.6, 1.8, 12), 3),
                           boot(*project(5.2, 3.0), 0.55, weathered(ALERT, 0.35)),
                           fallen_tiles([(4.6, 0.6), (1.0, 4.6)], SHINGLE_BROWN),
                           tufts([(5.6, 5.6), (0.4, 5.6), (3.0, 4.8)]))
    bench = iso.Block(4.5, 1.6, 0.7, 2.6, 3, 12)
    shoes = [boot(*project(4.85, 2.0 + b, 15), 0.55, ramp) for b, ramp in ((0, COFFEE), (0.9, ALERT), (1.8, SKY))]
    return SHOES.place(boot_house(False), post, bracket, boot(x + 2, y + 28, 1.3),
                       [plank((4.6, 1.8, 0), (4.6, 1.8, 12), 3), plank((5.1, 4.0, 0), (5.1, 4.0, 12), 3)],
                       iso.box(bench, WOOD), shoes, tufts([(5.6, 5.6), (0.4, 5.6)]))


SHOES_SMOKE = SHOES.at(BOOT_PIPE.u, BOOT_PIPE.v, BOOT_PIPE.z + BOOT_PIPE.height)


def shoemaker_ruins():
    return shoemaker(ruined=True)


# ---- The smeltery: a tall brick furnace on a stone plinth, its stack banded with iron, a pair of bellows at its
# side, its glowing mouth, a spout that pours into the moulds, and a heap of coal

SMELTERY = Footprint((6, 6))
FURNACE = iso.Block(1.0, 1.0, 2.6, 2.6, 52, 0)
#: The stack narrows as it rises, in three courses: (inset from the furnace's sides, height).
STACK = ((0.7, 20), (0.8, 18), (0.9, 16))
MOLTEN = Ramp("#fff3a0", "#ff7a1f")


def bellows(x, y, puffed):
    """A pair of leather bellows lying at the furnace's foot, their nozzle to its wall, their handles out."""
    rise = 4 + 3 * puffed
    boards = [inked(f"M{x} {y}L{x - 26} {y + 4}Q{x - 30} {y + 10} {x - 24} {y + 12}L{x} {y + 6}Z", sideways(WOOD),
                    width=1.3),
              inked(f"M{x} {y - 2}L{x - 26} {y - 2 - rise}Q{x - 31} {y + 2 - rise} {x - 25} {y + 4}L{x} {y + 2}Z",
                    sideways(WOOD.lit(0.1)), width=1.3)]
    pleats = line("".join(f"M{x - 22 + 6 * i} {y + 3 - rise * 0.6}l0 {rise * 0.6 + 5}" for i in range(4)),
                  Ramp("#c98f62", "#6e3f22").edge, 1, 0.6)
    leather = inked(f"M{x - 24} {y + 4}Q{x - 12} {y - rise - 2} {x} {y}L{x} {y + 6}Q{x - 12} {y + 10} {x - 24} {y + 11}Z",
                    sideways(Ramp("#c98f62", "#6e3f22")), pleats, width=1.1)
    nozzle = inked(shapes.rect(x - 2, y - 1, 8, 4, 1.5), rounded(IRON), width=1)
    handles = [line(f"M{x - 25} {y + 11}l-10 3", INK, 4), line(f"M{x - 25} {y + 11}l-10 3", WOOD.light, 2),
               line(f"M{x - 26} {y + 1 - rise}l-10 -1", INK, 4), line(f"M{x - 26} {y + 1 - rise}l-10 -1", WOOD.light, 2)]
    return [boards[0], leather, boards[1], nozzle, handles]


def smeltery(lit=0.0):
    furnace = FURNACE
    plinth = iso.Block(furnace.u - 0.3, furnace.v - 0.3, furnace.length + 0.6, furnace.depth + 0.6, 6)
    body = furnace._replace(z=plinth.height, height=furnace.height - plinth.height)
    stack, z = [], furnace.height
    for inset, height in STACK:
        course = iso.Block(furnace.u + inset, furnace.v + inset, furnace.length - 2 * inset, furnace.depth - 2 * inset,
                           height, z)
        stack += [iso.box(course, BRICK.shaded(0.04), iso.courses(course, 6, BRICK.edge), iso.courses(course, 6, BRICK.edge)),
                  iso.box(course._replace(height=3, z=z + height - 3).grown(0.04), IRON)]
        z += height
    top = stack and iso.Block(furnace.u + 0.9, furnace.v + 0.9, furnace.length - 1.8, furnace.depth - 1.8, 1, z)
    # The mouth in the wall in shade, an arch of firebrick round glowing coals.
    mouth_x, mouth_y = project(*furnace.point(1, 0.5, 0.3))
    arch = f"M{mouth_x - 11} {mouth_y + 10}V{mouth_y - 6}Q{mouth_x} {mouth_y - 20} {mouth_x + 11} {mouth_y - 12}V{mouth_y + 4}Z"
    inner = f"M{mouth_x - 8} {mouth_y + 8}V{mouth_y - 5}Q{mouth_x} {mouth_y - 16} {mouth_x + 8} {mouth_y - 10}V{mouth_y + 3}Z"
    mouth = [inked(arch, rounded(BRICK.shaded(0.25)), width=1.4), inked(inner, rounded(MOLTEN), width=1.1),
             [fill(shapes.circle(mouth_x + dx, mouth_y + dy, 2.2), MOLTEN.dark) for dx, dy in ((-4, 4), (1, 5), (5, 2))]]
    # The spout at the front corner, and the bright thread that runs from it into the nearest mould.
    spout_x, spout_y = project(*furnace.point(1, 1, 0.36))
    spout = [inked(f"M{spout_x - 3} {spout_y - 3}L{spout_x + 14} {spout_y + 3}L{spout_x + 13} {spout_y + 7}L{spout_x - 3} {spout_y + 3}Z",
                   sideways(IRON), width=1.2)]
    mould_x, mould_y = project(4.9, 3.3, 4)
    pour = [line(f"M{spout_x + 13} {spout_y + 5}Q{spout_x + 18} {spout_y + 12} {mould_x} {mould_y}", MOLTEN.dark, 3.4),
            line(f"M{spout_x + 13} {spout_y + 5}Q{spout_x + 18} {spout_y + 12} {mould_x} {mould_y}", MOLTEN.light, 1.6),
            glow(mould_x, mould_y, 10, 6, GOLD.light, 0.3 + 0.5 * lit)]
    coal = [inked(shapes.circle(*project(1.4 + a, 4.6 + b, 4 * c), 5), rounded(Ramp("#6b6f7e", "#2d2f3a")), width=1.1)
            for a, b, c in ((0, 0, 0), (0.5, 0.2, 0), (1.0, 0, 0), (0.3, 0.7, 0), (0.5, 0.3, 1.5), (0.8, 0.6, 0))]
    moulds = [iso.box(iso.Block(4.4, 1.2 + b, 1.0, 0.6, 4), IRON) for b in (0, 0.9, 1.8)]
    bars = [at(project(4.9, 1.5 + b, 4), sym_ingot(), scale=0.6) for b in (0, 0.9)]
    bellows_at = project(*furnace.point(0.35, 1, 0.12))
    return SMELTERY.place(iso.box(plinth, STONE, iso.courses(plinth, 3, STONE.edge), iso.courses(plinth, 3, STONE.edge)),
                          iso.box(body, BRICK, iso.courses(body, 6, BRICK.edge), iso.courses(body, 6, BRICK.edge)),
                          iso.box(furnace._replace(z=furnace.height - 4, height=4).grown(0.08), BRICK.lit(0.15)),
                          stack, fill(top.face((0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1)), INK),
                          mouth, glow(mouth_x, mouth_y, 20, 16, GOLD.light, 0.25 + 0.6 * lit), coal, moulds, bars,
                          spout, pour, bellows(*bellows_at, lit),
                          hanging_sign(*project(furnace.u + 0.3, furnace.v + furnace.depth, 44), sym_ingot()),
                          tufts([(5.6, 5.6), (0.4, 5.5)]))


SMELTERY_SMOKE = SMELTERY.at(2.3, 2.3, FURNACE.height + sum(height for _, height in STACK) + 2)


def smeltery_ruins():
    """The furnace broken down to a ragged stump of brick, its mouth cold and sooty, its stack fallen beside it."""
    furnace = FURNACE._replace(height=22)
    ragged = [iso.box(iso.Block(furnace.u + a, furnace.v + b, 0.6, 0.5, h, furnace.height), BRICK.shaded(0.05),
                      iso.courses(iso.Block(furnace.u + a, furnace.v + b, 0.6, 0.5, h, furnace.height), 6, BRICK.edge))
              for a, b, h in ((0.0, 0.0, 12), (0.0, 0.6, 6), (0.7, 0.0, 8), (2.0, 0.0, 14), (2.0, 2.1, 10), (0.0, 2.1, 16))]
    mouth_x, mouth_y = project(*furnace.point(1, 0.5, 0.25))
    mouth = inked(f"M{mouth_x - 8} {mouth_y + 7}V{mouth_y - 3}Q{mouth_x} {mouth_y - 12} {mouth_x + 8} {mouth_y - 7}"
                  f"V{mouth_y + 3}Z", Ramp("#4a4550", "#1e1b22"), width=1.4)
    stack = iso.Block(3.6, 3.4, 1.8, 0.9, 9)
    bricks = [iso.box(iso.Block(1.0 + a, 4.2 + b, 0.6, 0.4, 6), BRICK.shaded(0.1)) for a, b in ((0, 0), (0.8, 0.3), (0.3, 0.9))]
    return SMELTERY.place(iso.box(furnace, BRICK.shaded(0.1), iso.courses(furnace, 6, BRICK.edge),
                                  iso.courses(furnace, 6, BRICK.edge)),
                          ragged, mouth, fill(shapes.ellipse(mouth_x, mouth_y - 14, 12, 6), INK, 0.25),
                          iso.box(stack, BRICK.shaded(0.15), iso.courses(stack, 6, BRICK.edge), iso.courses(stack, 6, BRICK.edge)),
                          rubble([(2.0, 4.4), (4.2, 2.0), (4.6, 4.6)], seed=57), bricks, tufts([(3.6, 5.2), (1.0, 3.8), (5.4, 1.2)]))


# ---- What plays while they work, beside smoke from a chimney

def sparkle(x, y, size):
    return [inked(shapes.star(x, y, size, size * 0.35, 4), rounded(GOLD), width=0.8),
            fill(shapes.circle(x, y, size * 0.3), WHITE)]


def glints(footprint, points, step):
    """Stars that wink over (u, v, z) points, one after another."""
    shown = []
    for index, point in enumerate(points):
        phase = (step + index * 2) % 6
        if phase < 4:
            x, y = project(*point)
            shown.append(sparkle(x, y, (4, 7, 5, 3)[phase]))
    return footprint.place(shown)


def falling(footprint, start, step, ramp, steps=6, fall=26):
    """A drop that runs down from the screen point of (u, v, z) `start`, with the next behind it."""
    x, y = project(*start)
    drops = []
    for lag in (0, steps / 2):
        share = ((step + lag) % steps) / steps
        drops.append(inked(f"M0-4Q3 0 2 2Q0 4-2 2Q-3 0 0-4Z", rounded(ramp), width=0.8))
        drops[-1] = group(drops[-1], at=(x, y + fall * share))
    return footprint.place(drops)

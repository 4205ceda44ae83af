"""The forge: a stone smithy under a tiled roof with a tall chimney, its hearth glowing through the open
front, an anvil on a stump in the yard and a bellows beside the door; and its ruins, the roof holed, the
chimney broken, the hearth cold and the anvil tipped over in the grass. The hearth blazes and sparks fly while a tool is made.
"""

import random

from board.buildings._workshops import door, fallen_tiles, ivy, roof_hole, wear, weathered, window
from board.buildings._yard import Footprint, ground_shadow, plank, roof_along_v, rubble, stones, walls, worn_patch
from kit import iso, shapes
from kit.paint import fill, glow, highlight, inked, line, rounded
from kit.palette import ALERT, BARK, GOLD, INK, STONE, WOOD, Ramp
from kit.plants import tuft
from kit.svg import group

YARD = Footprint((6, 6))
ROOF = Ramp("#7fa7c9", "#45678f")
BRICK = Ramp("#e0a17c", "#a85f3e")
IRON = Ramp("#b8c4d0", "#5e6c7b")
EMBER = Ramp("#fff2a0", "#ff7a2a")
SPARK_FRAMES = 6


def body():
    return iso.Block(0.6, 0.6, 3.4, 3.6, 8)


def joints():
    return line("".join(shapes.polyline((x, 0), (x, -8)) for x in range(-80, 81, 11)), STONE.edge, 1, 0.5)


def hearth_opening(blaze):
    """The wide arch in the lit wall through which the fire shows."""
    arch = "M-17 0V-17Q0-30 17-17V0Z"
    return [inked(arch, Ramp("#3a2418", "#1d120b")),
            fill("M-13 0V-6Q0-11 13-6V0Z", EMBER, opacity=0.45 + 0.45 * blaze),
            glow(0, -5, 11 + 4 * blaze, 6 + 2 * blaze, GOLD.light, 0.25 + 0.45 * blaze),
            line("M-20 1V-17Q0-34 20-17V1", STONE.shaded(0.3).dark, 3.5)]


def smithy(blaze=0.0):
    base = body()
    wall = base.above(44)
    side = [hearth_opening(blaze), iso.window(40, -26, 14, 14)]
    gable = [iso.door(0, 24, 36)]
    chimney = iso.Block(base.u + 0.6, base.v + 0.5, 0.9, 0.9, 70, 52)
    return [iso.box(base, STONE, joints(), joints()), walls(wall, STONE.lit(0.15), gable, side),
            roof_along_v(wall, 34, ROOF, STONE.lit(0.15)),
            iso.box(chimney, BRICK, iso.courses(chimney, 8), iso.courses(chimney, 8)),
            iso.box(chimney.grown(0.1).above(5), BRICK.shaded(0.15)),
            fill(chimney.above(5).face((0.1, 0.1, 1), (0.9, 0.1, 1), (0.9, 0.9, 1), (0.1, 0.9, 1)), INK)]


def anvil(at, tipped=False):
    x, y = iso.project(*at)
    stump = [inked(shapes.rect(x - 9, y - 16, 18, 17, 4), rounded(BARK), width=1.5),
             inked(shapes.ellipse(x, y - 16, 9, 4), Ramp("#f2d39b", "#d8a866"), width=1.2)]
    top = "M-14-28H12Q18-28 20-24H10V-20H6V-18H-6V-20H-10Z"
    iron = inked(top, IRON, highlight(-4, -26, 5, 1.5))
    if tipped:
        return [stump, group(iron, at=(x + 14, y + 2), rotate=70)]
    return [stump, group(iron, at=(x, y + 2))]


def bellows(at):
    x, y = iso.project(*at)
    return [inked(f"M{x - 12} {y - 4}Q{x - 14} {y - 16} {x} {y - 18}L{x + 14} {y - 10}Q{x + 8} {y} {x - 12} {y - 4}Z",
                  rounded(Ramp("#c98d5a", "#8d5630")), width=1.5),
            line(shapes.polyline((x + 14, y - 10), (x + 24, y - 12)), IRON.dark, 3)]


def tools_rack(at):
    x, y = iso.project(*at)
    return [plank((at[0], at[1], 0), (at[0], at[1], 30), 4, WOOD),
            line(shapes.polyline((x - 8, y - 26), (x + 8, y - 22)), WOOD.dark, 3),
            line(f"M{x - 5} {y - 24}V{y - 8}M{x + 4} {y - 22}V{y - 6}", IRON.dark, 2.2)]


def forge():
    return YARD.place(smithy(), anvil((4.9, 3.0)), bellows((4.6, 1.3)), tools_rack((2.0, 5.1)),
                      [tuft(iso.project(u, v), 10) for u, v in ((5.5, 5.3), (0.6, 5.5))])


def sparks(step, steps=SPARK_FRAMES):
    """The fire in the hearth and sparks that leap from the anvil, drawn over the forge."""
    blaze = (0.3, 1.0, 0.6, 0.9, 0.4, 0.8)[step % 6]
    base = body()
    wall = base.above(44)
    chance = random.Random(step)
    x, y = iso.project(4.9, 3.0)
    flecks = []
    for i in range(6):
        share = ((step + i * steps / 6) % steps) / steps
        dx = chance.uniform(-14, 14) * share * 2
        flecks.append(fill(shapes.circle(x + dx, y - 30 - 26 * share, 2.4 * (1 - share) + 0.8), GOLD.light,
                           opacity=1 - share * 0.7))
    return YARD.place(wall.on_right(hearth_opening(blaze)), flecks)


def forge_ruins():
    """The smithy left cold: its roof holed over bare rafters, its chimney broken off, the hearth's arch dark and
    choked with soot, its window boarded and the anvil tipped over in the grass."""
    base = body()
    wall = base.above(44)
    stone = weathered(STONE.lit(0.15))
    cold = [inked("M-17 0V-17Q0-30 17-17V0Z", Ramp("#3a2418", "#1d120b")), line("M-20 1V-17Q0-34 20-17V1", STONE.shaded(0.3).dark, 3.5),
            fill(shapes.ellipse(0, -30, 14, 6), INK, 0.3)]
    side = [cold, window(40, -26, 14, 14, True)] + wear(wall.depth, 44, 13)
    gable = [door(0, 24, 36, WOOD, True)] + wear(wall.length, 44, 14)
    chimney = iso.Block(base.u + 0.6, base.v + 0.5, 0.9, 0.9, 30, 52)
    return YARD.place(iso.box(base, STONE.shaded(0.1), joints(), joints()), walls(wall, stone, gable, side),
                      roof_along_v(wall, 34, weathered(ROOF, 0.22), stone), roof_hole(wall, 34, seed=12),
                      iso.box(chimney, BRICK.shaded(0.1), iso.courses(chimney, 8), iso.courses(chimney, 8)),
                      iso.box(iso.Block(chimney.u + 0.4, chimney.v, 0.5, 0.4, 8, chimney.z + chimney.height), BRICK.shaded(0.15)),
                      ivy(wall, 44, 12), fallen_tiles([(5.1, 2.0), (3.4, 5.3), (5.4, 4.1)], ROOF),
                      iso.box(iso.Block(4.4, 4.6, 1.0, 0.5, 8), BRICK.shaded(0.2), iso.courses(iso.Block(4.4, 4.6, 1.0, 0.5, 8), 4)),
                      anvil((5.0, 3.2), tipped=True), plank((1.2, 5.3, 2), (2.8, 5.6, 10), 4),
                      [tuft(iso.project(a, b), 11) for a, b in ((5.2, 1.2), (4.4, 5.4), (1.0, 5.6))])


def ground():
    return YARD.place(worn_patch(0.4, 0.4, 5.2, 5.2, seed=31, opacity=0.6), stones([(5.6, 1.8), (5.5, 4.6)], seed=9))


def shadow():
    base = body()
    return YARD.place(ground_shadow(base.u, base.v, base.length, base.depth, reach=2.6))

"""The windmill on the meadow: a white tower with a red cap and four sails that turn in the wind, and its
ruins, a broken stump of a tower with its sails fallen in the grass. Its door faces the front right, where
the hedgehog stands to work at it.
"""

from board.buildings._yard import (Footprint, ground_shadow, main_clip, plank, rubble, still, stones, worn_patch,
                                   write_clips)
from kit import iso, shapes
from kit.paint import glow, highlight, inked, line, rounded, sideways
from kit.palette import BARK, GOLD, INK, LEAVES, PAPER, STONE, WHITE, WOOD, Ramp
from kit.plants import tuft
from kit.svg import group, save

YARD = Footprint((6, 6))
ROOF = Ramp("#ff8a5e", "#d64a32")
PLASTER = Ramp(PAPER.light, "#e6c995")
SACK = Ramp("#f3e2b8", "#c9a76a")
FOOT = YARD.at(3, 3)
HUB = (FOOT[0] + 4, FOOT[1] - 128)
SAIL_FRAMES = 8


def tower(height=132, broken=False):
    x, y = FOOT
    w0, w1 = 38, 25
    if broken:
        top = y - height
        outline = (f"M{x - w0} {y}L{x - w0 + 5} {top + 10}L{x - 14} {top - 6}L{x - 4} {top + 8}L{x + 6} {top - 2}"
                   f"L{x + 16} {top + 14}L{x + w0 - 5} {top + 4}L{x + w0} {y}Q{x} {y + 12} {x - w0} {y}Z")
    else:
        outline = f"M{x - w0} {y}L{x - w1} {y - height}H{x + w1}L{x + w0} {y}Q{x} {y + 12} {x - w0} {y}Z"
    bands = f"M{x - w0 + 2} {y - 10}Q{x} {y - 2} {x + w0 - 2} {y - 10}"
    door_x = x + 16
    door = [inked(f"M{door_x - 9} {y + 4}V{y - 22}Q{door_x} {y - 32} {door_x + 9} {y - 22}V{y + 3}Z", WOOD,
                  line(f"M{door_x} {y + 4}V{y - 27}", WOOD.edge, 1, 0.5)),
            inked(shapes.circle(door_x + 5, y - 10, 1.6), GOLD, width=0.8)]
    windows = [] if broken else [inked(shapes.rect(x - 6, y - 80, 12, 16, 5), Ramp("#c9f3ff", "#3fa9dc"),
                                       line(f"M{x} {y - 80}V{y - 64}", WHITE, 1.4), width=1.5),
                                 glow(x - 15, y - 44, 6, 6, GOLD.light, 0.5)]
    body = [inked(outline, sideways(PLASTER), line(bands, WOOD.dark, 3, opacity=0.8),
                  line(f"M{x + 12} {y - 6}L{x + 9} {y - height + 8}", PLASTER.shaded(0.2).dark, 10, opacity=0.35),
                  width=2), door, windows]
    if not broken:
        cap = f"M{x - w1 - 6} {y - height + 2}Q{x - 18} {y - height - 34} {x} {y - height - 42}" \
              f"Q{x + 18} {y - height - 34} {x + w1 + 6} {y - height + 2}Q{x} {y - height + 10} {x - w1 - 6} " \
              f"{y - height + 2}Z"
        body.append(inked(cap, sideways(ROOF), line(f"M{x - 4} {y - height - 38}Q{x + 6} {y - height - 16} "
                                                    f"{x + 8} {y - height + 4}", ROOF.dark, 2, opacity=0.5)))
        body.append(highlight(x - 10, y - height - 22, 5, 2.5))
    return body


def plinth():
    return YARD.place(iso.box(iso.Block(1.6, 1.6, 2.8, 2.8, 7), STONE,
                              iso.courses(iso.Block(0, 0, 2.8, 2.8, 7), 7), None))


def sacks():
    def sack(u, v):
        return group(inked("M-10 0Q-14-11-7-17Q-9-22-4-24Q0-20 4-24Q9-22 7-17Q14-11 10 0Q0 4-10 0Z", rounded(SACK),
                           line("M-5-17Q0-14 5-17", SACK.edge, 1.4)), at=iso.project(u, v))
    return YARD.place(sack(5.1, 1.6), sack(5.3, 2.5), group(sack(0, 0), at=(iso.project(5.2, 2.0)[0],
                                                                               iso.project(5.2, 2.0)[1] - 14)))


def sail(angle, broken=False):
    lattice = "M7-16V-70" + "".join(f"M0 {y}H16" for y in range(-24, -70, -9))
    frame = inked(shapes.rect(0, -70, 16, 54, 1.5), PAPER, line(lattice, WOOD.dark, 0.9), width=1.3)
    arm = [line("M0 0V-74", INK, 5), line("M0 0V-74", WOOD.light, 2.6)]
    return group(arm, [] if broken else frame, rotate=angle)


def sails(turn):
    return group([sail(turn + quarter) for quarter in range(0, 360, 90)],
                 inked(shapes.circle(0, 0, 5), GOLD, width=1.3), at=HUB)


def mill():
    return [plinth(), tower(), sacks()]


def mill_ruins():
    """The tower broken off halfway, dark inside its jagged rim, its red cap fallen on its side in the grass, one
    sail down and one leaning on the wall, its door boarded and ivy up its side."""
    x, y = FOOT
    fallen = group(sail(0), at=(x - 46, y + 30), rotate=-100)
    leaning = group(sail(0, broken=True), at=(x + 40, y + 18), rotate=38)
    inside = inked(f"M{x - 30} {y - 50}L{x - 14} {y - 62}L{x - 4} {y - 48}L{x + 6} {y - 58}L{x + 16} {y - 44}L{x + 30} {y - 52}"
                   f"Q{x} {y - 40} {x - 30} {y - 50}Z", Ramp("#5a3e2a", "#2a1a0e"), width=1.4)
    cap = group(inked("M-31 2Q-18-34 0-42Q18-34 31 2Q0 10-31 2Z", sideways(ROOF.shaded(0.2)),
                      line("M-20-10Q0-4 20-10", ROOF.edge, 1.4, 0.5), width=2),
                inked(shapes.ellipse(0, 2, 31, 8), Ramp("#5a3e2a", "#2a1a0e"), width=1.6),
                at=(x + 56, y + 12), rotate=-72, scale=0.8)
    board = line(f"M{x + 6} {y - 14}L{x + 26} {y - 20}", WOOD.shaded(0.2).light, 4.5)
    ivy = [line(f"M{x - 30} {y}Q{x - 34} {y - 20} {x - 26} {y - 40}", LEAVES.dark, 1.4),
           [group(inked("M0 0Q4-6 8-2Q4 2 0 0Z", LEAVES, width=0.8), at=(x - 32 + (i % 2) * 6, y - 6 - i * 8), rotate=(-40, 30)[i % 2])
            for i in range(5)]]
    return [plinth(), tower(58, broken=True), inside, line(f"M{x + 6} {y - 14}L{x + 26} {y - 20}", INK, 7), board, ivy,
            fallen, leaning, cap,
            YARD.place(rubble([(4.6, 4.4), (1.7, 4.8), (4.9, 2.6)], seed=11),
                       plank((0.8, 3.6, 1), (2.2, 5.2, 3), 4), [tuft(iso.project(u, v), 10)
                                                               for u, v in ((1.2, 2.1), (5.0, 5.0), (3.3, 5.4))])]


def ground():
    return YARD.place(worn_patch(1.1, 1.1, 3.8, 3.8, seed=13, opacity=0.6),
                      stones([(5.4, 1.3), (5.6, 2.3), (5.5, 3.2)], seed=4))


def shadow():
    return YARD.place(ground_shadow(1.7, 1.7, 2.6, 2.6, reach=3.2))



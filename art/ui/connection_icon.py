"""The network icon of the top bar: a mast whose waves light up one after another while the game talks to a
server, and the mast with a red cross when that failed or there is no network."""

from _style import EDGE, GREY
from kit import shapes
from kit.paint import inked, line
from kit.palette import ALERT, PAPER, WATER
from kit.svg import save

SIZE = 48
MAST = (SIZE / 2, SIZE - 13)
WAVES = 3
DIM = GREY.dark


def wave(index, lit):
    radius = 9 + 7 * index
    cx, cy = MAST
    arc = f"M{cx - radius * 0.7:.1f} {cy - radius * 0.7:.1f}A{radius} {radius} 0 0 1 {cx + radius * 0.7:.1f} {cy - radius * 0.7:.1f}"
    return line(arc, WATER.dark if lit else DIM, 5)


def badge():
    return inked(shapes.circle(SIZE / 2, SIZE / 2, SIZE / 2 - EDGE), PAPER, width=EDGE)


def mast(ramp):
    cx, cy = MAST
    return inked(shapes.circle(cx, cy, 5), ramp, width=EDGE)


# Frame n lights the waves up to n, and the last frame rests with none lit.
for frame in range(WAVES + 1):
    save(f"net_link_{frame}", badge(), *(wave(i, i < frame) for i in range(WAVES)), mast(WATER), size=(SIZE, SIZE))

cross = [line("M28 10L40 22M40 10L28 22", ALERT.dark, 5)]
save("net_link_error", badge(), *(wave(i, False) for i in range(WAVES)), mast(GREY), *cross, size=(SIZE, SIZE))

"""The network icon of the top bar: a cream badge with a mast whose waves light up blue one after another while
the game talks to a server, and a red badge with a white cross when that failed or there is no network. Its
bold rim and shadow keep it clear on the grass and on the blue button it sits on."""

from _style import EDGE, GREY
from kit import shapes
from kit.paint import fill, highlight, inked, line, rounded
from kit.palette import ALERT, INK, PAPER, WATER, WHITE
from kit.svg import save

SIZE = 56
C = SIZE / 2
RADIUS = C - EDGE - 2
MAST = (C, C + 9)
WAVES = 3


def wave(index, color):
    radius = 8 + 6.5 * index
    cx, cy = MAST
    arc = f"M{cx - radius * 0.7:.1f} {cy - radius * 0.7:.1f}A{radius} {radius} 0 0 1 {cx + radius * 0.7:.1f} {cy - radius * 0.7:.1f}"
    return line(arc, color, 4.5)


def badge(ramp):
    return [fill(shapes.circle(C + 1.5, C + 2.5, RADIUS + EDGE / 2), INK, opacity=0.35),
            inked(shapes.circle(C, C, RADIUS), rounded(ramp), width=EDGE),
            line(shapes.circle(C, C, RADIUS - EDGE / 2 - 1), WHITE, 2, opacity=0.8),
            highlight(C - 9, C - 12, 6, 3, opacity=0.45)]


def mast(color):
    cx, cy = MAST
    return fill(shapes.circle(cx, cy, 4.5), color)


LIT = WATER.shaded(0.15).dark
DIM = GREY.dark
# Frame n lights the waves up to n, and the last frame rests with none lit.
for frame in range(WAVES + 1):
    save(f"net_link_{frame}", badge(PAPER), *(wave(i, LIT if i < frame else DIM) for i in range(WAVES)),
         mast(LIT), size=(SIZE, SIZE))

cross = [line(f"M{C - 9} {C - 9}L{C + 9} {C + 9}M{C + 9} {C - 9}L{C - 9} {C + 9}", INK, 9),
         line(f"M{C - 9} {C - 9}L{C + 9} {C + 9}M{C + 9} {C - 9}L{C - 9} {C + 9}", WHITE, 5)]
save("net_link_error", badge(ALERT), *cross, size=(SIZE, SIZE))

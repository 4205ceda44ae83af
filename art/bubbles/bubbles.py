"""The speech bubble: a paper frame that stretches around its text, and the arrow that points at the speaker.

The arrow points left, and its right edge is its base. The base lies over the frame's outline, so the two
read as one shape on whichever side the arrow is put.
"""

from kit import shapes
from kit.paint import INTERFACE_INK_WIDTH as EDGE
from kit.paint import fill, highlight, inked, line
from kit.palette import INK, PAPER, PATH, WHITE
from kit.svg import numbers, save

#: Clear of the outline, on every side alike, so that the arrow finds the outline where it expects it.
MARGIN = 2


def frame(size=(120, 104), radius=34):
    inset = MARGIN + EDGE
    paper = shapes.rect(inset, inset, size[0] - 2 * inset, size[1] - 2 * inset, radius - inset)
    # A little shade along the lower edge gives the paper some thickness.
    shade = shapes.rect(0, size[1] - inset - 16, size[0], 16 + inset)
    save("bubble_frame",
         inked(paper, PAPER.light, fill(shade, PATH.light, opacity=0.4), line(paper, WHITE, 6, opacity=0.8),
               width=EDGE),
         highlight(30, 21, 10, 4.5, rotate=-18, opacity=0.9),
         size=size, border=radius + 4)


def arrow(size=(50, 52)):
    width, height = size
    top, bottom, tip = (width, 8), (width, height - 8), (4, height / 2 + 2)
    sides = shapes.curve(top, (width * 0.5, 16), tip) + "Q" + numbers(width * 0.5, height - 14, *bottom)
    save("bubble_arrow", line(sides, INK, 2 * EDGE), fill(sides + "Z", PAPER.light), size=size)


frame()
arrow()

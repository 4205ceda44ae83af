"""The small signs on buttons and beside short texts. White ones sit on coloured buttons."""

from kit import shapes
from kit.paint import fill, inked, line
from kit.palette import CONFIRM, INK, WATER, WHITE, Ramp
from kit.svg import Element, save

SIZE = 64
C = SIZE / 2
#: Strokes are drawn twice: in ink, and thinner in their colour.
STROKE = 11
INKED = 19


def stroked(path, color=WHITE):
    return [line(path, INK, INKED), line(path, color, STROKE)]


def glyph(name, *children):
    save(name, *children, size=(SIZE, SIZE))


def arrow(name, degrees):
    shaft = shapes.polyline((C, 51), (C, 15))
    head = shapes.polyline((C - 16, 30), (C, 14), (C + 16, 30))
    glyph(name, Element("g", stroked(shaft), stroked(head), line(shaft, WHITE, STROKE),
                        transform=f"rotate({degrees} {C} {C})"))


glyph("glyph_close", stroked(shapes.polyline((17, 17), (47, 47))), stroked(shapes.polyline((47, 17), (17, 47))),
      [line(shapes.polyline((17, 17), (47, 47)), WHITE, STROKE), line(shapes.polyline((47, 17), (17, 47)), WHITE, STROKE)])
glyph("glyph_plus", stroked(shapes.polyline((C, 13), (C, 51))), stroked(shapes.polyline((13, C), (51, C))),
      line(shapes.polyline((C, 13), (C, 51)), WHITE, STROKE))
glyph("glyph_minus", stroked(shapes.polyline((13, C), (51, C))))
glyph("glyph_back", stroked(shapes.polyline((38, 13), (19, C), (38, 51))))
glyph("glyph_chevron_down", stroked(shapes.polyline((14, 24), (C, 42), (50, 24))))
for name, degrees in (("up", 0), ("right", 90), ("down", 180), ("left", 270)):
    arrow(f"glyph_arrow_{name}", degrees)

glyph("glyph_check", stroked(shapes.polyline((13, 33), (27, 47), (52, 18)), CONFIRM.dark))
glyph("glyph_info", inked(shapes.circle(C, C, 27), WATER, width=3),
      fill(shapes.circle(C, 19, 5), WHITE), fill(shapes.rect(C - 4.5, 27, 9, 23, 4.5), WHITE))
glyph("glyph_lock", line(shapes.rect(19, 12, 26, 30, 13), INK, 14), line(shapes.rect(19, 12, 26, 30, 13), "#c9c3b8", 7),
      inked(shapes.rect(11, 27, 42, 31, 8), Ramp("#fff2b0", "#e8b43a"), width=3),
      fill(shapes.circle(C, 39, 4.5), INK), fill(shapes.rect(C - 2, 40, 4, 9, 2), INK))
glyph("glyph_clock", inked(shapes.circle(C, C, 26), Ramp("#ffffff", "#f1ead9"), width=3.5),
      line(shapes.polyline((C, C), (C, 18)), INK, 5), line(shapes.polyline((C, C), (43, 38)), INK, 5),
      fill(shapes.circle(C, C, 3.5), INK))

"""The signs on the buttons of the edit-mode menu and on the HUD's edit button, in the kit's glyph style."""

from kit import shapes
from kit.paint import inked, line
from kit.palette import INK, WHITE, Ramp
from kit.svg import Element, save

SIZE = 64
C = SIZE / 2
STROKE = 11
INKED = 19
WOOD = Ramp("#ffe2b0", "#c98a45")


def stroked(path, color=WHITE):
    return [line(path, INK, INKED), line(path, color, STROKE)]


def glyph(name, *children):
    save(name, *children, size=(SIZE, SIZE))


def heads(*points_and_degrees, length=12):
    """Arrow heads at the ends of strokes, their points at `p`, facing `d` degrees clockwise from up."""
    return [shapes.polyline(shapes.polar(length, d + 135, p), p, shapes.polar(length, d - 135, p))
            for p, d in points_and_degrees]


# Four ways out from the middle: all the ink first, then all the white, so that no stroke cuts another.
MOVE = [shapes.polyline((C, 13), (C, 51)), shapes.polyline((13, C), (51, C)),
        *heads(((C, 11), 0), ((C, 53), 180), ((11, C), 270), ((53, C), 90))]
glyph("glyph_move", [line(path, INK, INKED - 2) for path in MOVE], [line(path, WHITE, STROKE - 2) for path in MOVE])
# A turn about the middle.
TURN = [shapes.curve((16, 44), (10, 14), (C, 13)), shapes.curve((C, 13), (54, 14), (50, 38)),
        *heads(((50, 42), 180), length=11)]
glyph("glyph_rotate", [line(path, INK, INKED) for path in TURN], [line(path, WHITE, STROKE) for path in TURN])
# A crate with its lid.
glyph("glyph_storage", inked(shapes.rect(12, 26, 40, 28, 5), WOOD, width=4),
      inked(shapes.rect(8, 15, 48, 14, 5), WOOD.shaded(), width=4), line(shapes.polyline((26, 38), (38, 38)), INK, 5))
# A hammer, for rearranging the valley.
glyph("glyph_edit", Element("g", stroked(shapes.polyline((20, 50), (40, 24))),
                            inked(shapes.rect(28, 10, 26, 14, 4), Ramp("#e6eef2", "#8fa3ad"), width=4)))

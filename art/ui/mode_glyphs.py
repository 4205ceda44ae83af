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
MOVE = [shapes.polyline((C, 12), (C, 52)), shapes.polyline((12, C), (52, C)),
        *heads(((C, 9), 0), ((C, 55), 180), ((9, C), 270), ((55, C), 90), length=10)]
glyph("glyph_move", [line(path, INK, INKED - 6) for path in MOVE], [line(path, WHITE, STROKE - 5) for path in MOVE])
# A turn about the middle.
TURN = [shapes.curve((14, 46), (8, 14), (C - 3, 13)), shapes.curve((C - 3, 13), (50, 14), (46, 38)),
        *heads(((46, 42), 180), length=11)]
glyph("glyph_rotate", [line(path, INK, INKED) for path in TURN], [line(path, WHITE, STROKE) for path in TURN])
# A crate with its lid.
glyph("glyph_storage", inked(shapes.rect(12, 26, 40, 28, 5), WOOD, width=4),
      inked(shapes.rect(8, 15, 48, 14, 5), WOOD.shaded(), width=4), line(shapes.polyline((26, 38), (38, 38)), INK, 5))
# A hammer, for rearranging the valley: a wooden handle, and across its top a steel head with a flat face.
STEEL = Ramp("#f2f6f8", "#8fa3ad")
glyph("glyph_edit", Element("g", Element("g", stroked(shapes.polyline((17, 53), (37, 24)), WOOD.light),
                            Element("g", inked(shapes.rect(24, 13, 34, 15, 4), STEEL, width=4),
                                    inked(shapes.rect(50, 11, 9, 19, 3), STEEL.shaded(0.15), width=4),
                                    line(shapes.polyline((28, 17), (44, 17)), WHITE, 3, 0.8),
                                    transform=f"rotate(36 {C + 9} 20)")),
                            transform=f"translate({C * 0.12} {C * 0.12}) scale(0.88)"))

"""The signs of the settings: the three volumes, copying, the three ways of control and the frame that marks
the chosen one."""

from kit import shapes
from kit.paint import fill, inked, line
from kit.palette import ALERT, CONFIRM, GOLD, INK, PAPER, WATER, WHITE, WOOD, Ramp
from kit.svg import save

SIZE = 64
C = SIZE / 2
SKIN = Ramp("#ffe3c4", "#f0b98a")


def glyph(name, *children):
    save(name, *children, size=(SIZE, SIZE))


# A speaker with two waves.
glyph("glyph_sound", inked(shapes.polygon((8, 24), (20, 24), (34, 12), (34, 52), (20, 40), (8, 40)), WATER, width=4),
      line(shapes.curve((42, 22), (49, 32), (42, 42)), INK, 5), line(shapes.curve((48, 15), (60, 32), (48, 49)), INK, 5))
# Two notes on one beam.
NOTE_HEADS = [shapes.ellipse(17, 48, 9, 7), shapes.ellipse(45, 42, 9, 7)]
glyph("glyph_music", line(shapes.polyline((25, 47), (25, 14), (53, 8), (53, 41)), INK, 8),
      line(shapes.polyline((25, 47), (25, 14), (53, 8), (53, 41)), GOLD.dark, 3.5),
      [inked(head, GOLD, width=4) for head in NOTE_HEADS])
# A speech bubble with three dots.
BUBBLE = "M10 14Q10 8 16 8H48Q54 8 54 14V36Q54 42 48 42H28L16 54V42Q10 42 10 36Z"
glyph("glyph_voice", inked(BUBBLE, PAPER, width=4),
      [fill(shapes.circle(x, 25, 4), ALERT.dark) for x in (22, 32, 42)])
# Two sheets, one over the other, white for a coloured button.
glyph("glyph_copy", inked(shapes.rect(9, 9, 30, 36, 5), Ramp("#ffffff", "#e3eef2"), width=4),
      inked(shapes.rect(25, 21, 30, 36, 5), Ramp("#ffffff", "#e3eef2"), width=4),
      line(shapes.polyline((32, 33), (48, 33)), INK, 3.5), line(shapes.polyline((32, 42), (48, 42)), INK, 3.5))


def ring(x, y, radius):
    """The centre pointer's ring on the ground."""
    return [line(shapes.ellipse(x, y, radius, radius * 0.55), INK, 7), line(shapes.ellipse(x, y, radius, radius * 0.55), GOLD.light, 3.5)]


def finger(x, y):
    """A hand whose forefinger taps down onto (x, y): the fist above, the finger with its nail below."""
    return [inked(shapes.rect(x - 9, y - 30, 23, 15, 6), SKIN.shaded(0.1), width=3.5),
            inked(shapes.rect(x - 6, y - 21, 12, 22, 6), SKIN, fill(shapes.rect(x - 3.5, y - 7, 7, 6, 3), WHITE, 0.75),
                  width=3.5),
            line(shapes.polyline((x + 6, y - 22), (x + 6, y - 16)), SKIN.edge, 2)]


def carrot(x, y):
    body = shapes.polygon((x - 7, y - 10), (x + 7, y - 10), (x, y + 12))
    leaves = [line(shapes.polyline((x, y - 10), (x + dx, y - 20)), CONFIRM.dark, 4) for dx in (-5, 0, 5)]
    return [leaves, inked(body, Ramp("#ffb35c", "#ef7a1f"), width=3)]


# The ring under the board's centre, and a tap anywhere.
glyph("glyph_mode_ring", ring(C - 6, 44, 20), carrot(C - 6, 40), finger(45, 36),
      line(shapes.curve((54, 28), (57, 34), (54, 40)), INK, 3))
# The ring, and the round button that pops up beside it.
glyph("glyph_mode_helper", ring(24, 44, 17), carrot(24, 40),
      inked(shapes.circle(48, 20, 12), CONFIRM, width=3.5), line(shapes.polyline((43, 20), (47, 24), (54, 16)), WHITE, 3.5))
# A tap straight on the thing.
glyph("glyph_mode_tap", carrot(C, 46), finger(C + 2, 36),
      line(shapes.curve((18, 30), (14, 36), (18, 42)), INK, 3), line(shapes.curve((46, 30), (50, 36), (46, 42)), INK, 3))

# The frame around the chosen way of control: an empty middle, nine-sliced to the tile.
FRAME = 96
EDGE = 14
save("glyph_selection_frame",
     line(shapes.rect(EDGE / 2 + 2, EDGE / 2 + 2, FRAME - EDGE - 4, FRAME - EDGE - 4, 24), INK, EDGE),
     line(shapes.rect(EDGE / 2 + 2, EDGE / 2 + 2, FRAME - EDGE - 4, FRAME - EDGE - 4, 24), GOLD.light, EDGE - 6),
     size=(FRAME, FRAME), border=32)

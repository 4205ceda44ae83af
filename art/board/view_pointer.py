"""The centre pointer of the control modes that act where the view points, its looks and the signs of the
modes that move or store objects, in world pixels: 100 to the unit."""

from kit import shapes
from kit.paint import fill, inked, line
from kit.palette import INK, Ramp
from kit.svg import group, save

SIZE = 96
C = SIZE / 2
GOLD = Ramp("#fff3b8", "#f2b83c")
RED = Ramp("#ffd2c4", "#e0503a")
LEAF = Ramp("#e9ffc2", "#6fbf3a")
WOOD = Ramp("#ffe2b0", "#c98a45")


def ring(ramp):
    """A ring on the ground, seen from above at the board's slant, with four ticks toward its middle."""
    ticks = [line(shapes.polyline(shapes.polar(30, a, (C, C)), shapes.polar(40, a, (C, C))), INK, 9)
             for a in (0, 90, 180, 270)]
    inner = [line(shapes.polyline(shapes.polar(30, a, (C, C)), shapes.polar(40, a, (C, C))), ramp.light, 4)
             for a in (0, 90, 180, 270)]
    return group(line(shapes.circle(C, C, 36), INK, 11), line(shapes.circle(C, C, 36), ramp.dark, 6),
                 line(shapes.circle(C, C, 36), ramp.light, 2.5), *ticks, *inner,
                 fill(shapes.circle(C, C, 5), ramp.dark), scale=1)


save("view_pointer", group(ring(GOLD), scale=1), size=(SIZE, SIZE), outline=[])
save("view_pointer_cancel", ring(RED), line(shapes.polyline((C - 12, C - 12), (C + 12, C + 12)), INK, 7),
     line(shapes.polyline((C + 12, C - 12), (C - 12, C + 12)), INK, 7), size=(SIZE, SIZE), outline=[])

# The signs stand above the ring's upper right.
arrows = []
for degrees in (0, 90, 180, 270):
    head = shapes.polygon(shapes.polar(22, degrees - 90, (32, 32)), shapes.polar(12, degrees - 65, (32, 32)),
                          shapes.polar(12, degrees - 115, (32, 32)))
    arrows.append(inked(head, LEAF, width=3))
save("view_pointer_move", inked(shapes.circle(32, 32, 24), Ramp("#ffffff", "#e9f4da"), width=4),
     line(shapes.polyline((32, 16), (32, 48)), INK, 5), line(shapes.polyline((16, 32), (48, 32)), INK, 5), *arrows,
     size=(64, 64), outline=[])
save("view_pointer_storage", inked(shapes.circle(32, 32, 24), Ramp("#ffffff", "#e9f4da"), width=4),
     inked(shapes.rect(18, 26, 28, 20, 3), WOOD, width=3), inked(shapes.rect(15, 19, 34, 9, 3), WOOD.shaded(), width=3),
     fill(shapes.rect(28, 31, 8, 4, 2), INK), size=(64, 64), outline=[])
# Where the garbage fertiliser will let things grow: a patch of ground around the view point.
save("view_fertilizing_area", fill(shapes.ellipse(C * 2, C, C * 2 - 4, C - 4), "#8fe05a", opacity=0.28),
     line(shapes.ellipse(C * 2, C, C * 2 - 4, C - 4), "#5aa82c", 4), size=(SIZE * 2, SIZE), outline=[])

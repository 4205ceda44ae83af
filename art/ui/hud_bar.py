"""The two backgrounds of the bottom bar: a wide board that the buttons stand on upright, and a low ledge on
its side, where the screen has little height to spare. Both are open at the bottom, where the screen ends."""

from _style import EDGE
from kit import shapes
from kit.paint import fill, inked, line
from kit.palette import WHITE, WOOD
from kit.svg import save

GRAIN = WOOD.shaded(0.3).dark


def board(name, size, radius, seams):
    width, height = size
    # The shape runs on below the frame, so that no outline closes it at the bottom.
    face = shapes.rect(EDGE, EDGE, width - 2 * EDGE, height + radius, radius)
    rim = shapes.rect(EDGE + 7, EDGE + 7, width - 2 * EDGE - 14, height + radius, radius - 7)
    parts = [inked(face, WOOD, line(rim, WOOD.lit(0.5).light, 4, opacity=0.7), ink=GRAIN, width=EDGE),
             fill(shapes.rect(radius, EDGE + 12, width - 2 * radius, 10, 5), WHITE, opacity=0.25)]
    for y in seams:
        parts.append(line(f"M{EDGE + 10} {y}H{width - EDGE - 10}", GRAIN, 3, opacity=0.45))
    # Knots in the wood, in the corners, which do not stretch.
    for x, y in ((radius * 0.75, radius * 0.75), (width - radius * 0.8, radius * 0.85)):
        parts.append(inked(shapes.ellipse(x, y, 7, 4), WOOD.shaded(0.15), ink=GRAIN, width=2))
    save(name, *parts, size=size, border=(radius + 10, radius + 10, radius + 10, 10), outline=[])


board("hud_bar_upright", (160, 180), 48, (80, 132))
board("hud_bar_on_side", (140, 84), 36, (50,))

"""The badge of a new level: a golden star on a rosette of ribbons, with room for the number in its middle."""

from kit import shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded
from kit.palette import ALERT, GOLD, WATER, WHITE, Ramp
from kit.svg import group, save

SIZE = 300
MIDDLE = SIZE / 2
RIBBON = Ramp(ALERT.light, ALERT.dark)
SASH = Ramp(WATER.light, WATER.dark)


def tail(x, angle, ramp):
    strip = "M-22 0H22V96L0 78L-22 96Z"
    return group(inked(strip, linear(ramp), fill("M6 0H22V96L6 84Z", ramp.dark, opacity=0.35)),
                 at=(MIDDLE + x, MIDDLE + 44), rotate=angle)


def rosette():
    points = [shapes.polar(128, 15 * i, (MIDDLE, MIDDLE)) for i in range(24)]
    return inked(shapes.scalloped(*points, bulge=0.45), rounded(SASH),
                 line(shapes.circle(MIDDLE, MIDDLE, 112), WHITE, 3, opacity=0.5))


def star():
    outline = shapes.star(MIDDLE, MIDDLE + 6, 104, 56)
    return [inked(outline, rounded(GOLD), width=4),
            fill(shapes.star(MIDDLE, MIDDLE + 6, 84, 46), GOLD.lit(0.35).light, opacity=0.55),
            highlight(MIDDLE - 36, MIDDLE - 34, 16, 6)]


def rays():
    return [line(f"M{MIDDLE + x1} {MIDDLE + y1}L{MIDDLE + x2} {MIDDLE + y2}", WHITE, 5, opacity=0.8)
            for (x1, y1), (x2, y2) in ((shapes.polar(132, a), shapes.polar(146, a)) for a in (-60, -30, 210, 240))]


save("level_up_badge", glow(MIDDLE, MIDDLE, 148, 148, GOLD.light, 0.45), tail(-38, 18, RIBBON),
     tail(38, -18, RIBBON), rosette(), star(), rays(), size=(SIZE, SIZE), outline=[])

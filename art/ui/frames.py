"""The nine-slice parts of the interface: the card, buttons and bars."""

from kit import shapes
from kit.paint import INTERFACE_INK_WIDTH as EDGE
from kit.paint import fill, highlight, inked, line
from kit.palette import ALERT, CONFIRM, GOLD, INK, PAPER, PATH, WHITE, WOOD, Ramp
from kit.svg import save


def inset(size, by, radius):
    """A rounded rectangle that keeps `by` clear of the picture's edges, where the corners have `radius`."""
    return shapes.rect(by, by, size[0] - 2 * by, size[1] - 2 * by, radius - by)


def card(size=(256, 256), radius=76, frame=24):
    paper = inset(size, frame, radius)
    save("card",
         inked(inset(size, EDGE, radius), WOOD, width=EDGE),
         line(inset(size, EDGE + 4, radius), Ramp(WOOD.lit(0.5).light, WOOD.dark), 3),
         inked(paper, PAPER, line(paper, PATH.light, 10, opacity=0.55), ink=WOOD.shaded(0.25).dark, width=2.5),
         size=size, border=radius + 4)


def button(name, ramp, size=(128, 104), radius=38, lip=11):
    width, height = size[0] - 2 * EDGE, size[1] - 2 * EDGE
    top = shapes.rect(EDGE, EDGE, width, height - lip, radius - EDGE)
    save(name,
         inked(inset(size, EDGE, radius), ramp.shaded(0.36).dark, width=EDGE),
         inked(top, ramp, line(top, ramp.lit(0.3).light, 5, opacity=0.5),
               fill(shapes.rect(18, 12, size[0] - 36, 22, 11), WHITE, opacity=0.3), width=0),
         highlight(26, 21, 7, 4, rotate=-25, opacity=0.8),
         size=size, border=(radius + 2, radius + 2, radius + 2, radius + lip))


def bar(size=(96, 56)):
    radius = size[1] / 2
    groove = Ramp(WOOD.shaded(0.8).dark, WOOD.shaded(0.4).dark)
    save("bar", inked(inset(size, EDGE, radius), groove, ink=INK, width=EDGE), size=size, border=(30, 0, 30, 0))


def bar_fill(size=(84, 44)):
    """Lies 6 pixels inside the bar."""
    save("bar_fill", fill(inset(size, 0, size[1] / 2), GOLD),
         fill(shapes.rect(12, 5, size[0] - 24, 11, 5.5), WHITE, opacity=0.45), size=size, border=(24, 0, 24, 0))


card()
button("button_green", CONFIRM)
button("button_gold", GOLD)
button("button_red", ALERT)
bar()
bar_fill()

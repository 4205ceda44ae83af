"""The frames and surfaces of the interface: the card and its ribbon, tiles, wells, rows, plates and slots."""

from _style import DISC, EDGE, SUNKEN, TAN, TILE, inset, pill
from kit import shapes
from kit.paint import fill, highlight, inked, line
from kit.palette import ALERT, INK, PAPER, PATH, WHITE, WOOD, Ramp
from kit.svg import save


def card(size=(256, 256), radius=76, frame=24):
    paper = inset(size, frame, radius)
    save("card",
         inked(inset(size, EDGE, radius), WOOD, width=EDGE),
         line(inset(size, EDGE + 4, radius), Ramp(WOOD.lit(0.5).light, WOOD.dark), 3),
         inked(paper, PAPER, line(paper, PATH.light, 10, opacity=0.55), ink=WOOD.shaded(0.25).dark, width=2.5),
         size=size, border=radius + 4)


def ribbon(size=(240, 124), radius=44, lip=10):
    """The red plate that carries a card's title across its top edge."""
    face = shapes.rect(EDGE, EDGE, size[0] - 2 * EDGE, size[1] - 2 * EDGE - lip, radius - EDGE)
    save("ribbon",
         inked(inset(size, EDGE, radius), ALERT.shaded(0.45).dark, width=EDGE),
         inked(face, ALERT, line(face, ALERT.lit(0.35).light, 5, opacity=0.6),
               fill(shapes.rect(26, 12, size[0] - 52, 24, 12), WHITE, opacity=0.28), width=0),
         highlight(34, 24, 9, 5, rotate=-20, opacity=0.7),
         size=size, border=(radius + 4, radius, radius + 4, radius + lip))


def surface(name, paint, outline, size=(128, 128), radius=36, shadow=True):
    """A raised sheet: a soft shadow below it, a thin outline and a faint rim of light."""
    shape = inset(size, EDGE, radius)
    below = shapes.rect(EDGE, EDGE + 5, size[0] - 2 * EDGE, size[1] - 2 * EDGE - 2, radius - EDGE)
    save(name,
         fill(below, "#c9ad7a", opacity=0.35) if shadow else None,
         inked(shape, paint, line(shape, WHITE, 6, opacity=0.6), ink=outline, width=2.5),
         size=size, border=radius + 4)


def well(size=(128, 128), radius=32):
    """A sunken area: shaded along its top edge, as the light comes from above."""
    shape = inset(size, EDGE, radius)
    save("well",
         inked(shape, SUNKEN, line(shapes.rect(EDGE, EDGE + 3, size[0] - 2 * EDGE, size[1], radius), "#d9c193", 6,
                                   opacity=0.7), ink="#d7bf90", width=2),
         size=size, border=radius + 4)


def plate(name, paint, outline, size=(128, 72)):
    shape = pill(size, EDGE)
    save(name, inked(shape, paint, line(pill((size[0], size[1] + 6), EDGE + 3), WHITE, 4, opacity=0.5),
                     ink=outline, width=2.5),
         size=size, border=(size[1] / 2, size[1] / 2 - 1, size[1] / 2, size[1] / 2 - 1))


def divider(size=(64, 8)):
    save("divider", fill(pill(size), TAN, opacity=0.8), size=size, border=(4, 0, 4, 0))


def disc(size=220):
    r = size / 2
    save("disc", fill(shapes.circle(r, r, r - 2), DISC), line(shapes.circle(r, r, r - 5), WHITE, 3, opacity=0.5),
         size=(size, size))


def slot(size=(160, 160), radius=34):
    shape = inset(size, EDGE, radius)
    save("slot", inked(shape, Ramp("#fffdf8", "#f6eedd"), line(shape, "#efe2c4", 8), ink=TAN, width=3),
         size=size, border=radius + 6)


def list_panel(size=(200, 200), radius=44):
    """The paper of a list that drops down in front of a dialog, and the arrow that points at its control."""
    shape = inset(size, EDGE, radius)
    save("list_panel", fill(shapes.rect(EDGE, EDGE + 8, size[0] - 2 * EDGE, size[1] - 2 * EDGE, radius), INK,
                            opacity=0.18),
         inked(shape, Ramp(PAPER.light, PAPER.dark), ink=WOOD.dark, width=EDGE), size=size, border=radius + 6)
    save("list_arrow", inked(shapes.polygon((6, 34), (26, 6), (46, 34)), PAPER.light, ink=WOOD.dark, width=EDGE),
         fill(shapes.rect(2, 32, 48, 10), PAPER.light), size=(52, 40))
    active = inset((120, 100), 4, 30)
    save("list_active", inked(active, Ramp("#fff4c2", "#ffe58a"), ink="#e0a526", width=3), size=(120, 100),
         border=36)


card()
ribbon()
surface("tile", TILE, "#ead9b6")
surface("list_row", TILE, "#ead9b6", radius=30)
well()
plate("plate", Ramp("#fbf1d8", "#f2e2bb"), TAN)
plate("plate_locked", Ramp("#f5e7c6", "#eedcb2"), "#d8c190", size=(160, 96))
divider()
disc()
slot()
list_panel()

"""Buttons in every hue, oblong and round, each with the look it has while held; and the tabs."""

from _style import EDGE, HUES, TAN, CREAM, inset
from kit import shapes
from kit.paint import fill, highlight, inked, line
from kit.palette import GOLD, WHITE, Ramp
from kit.svg import save

#: A held button's face sinks by this much: it comes down onto its lip.
SINK = 7


def oblong(name, ramp, pressed, size=(128, 108), radius=38, lip=11):
    drop = SINK if pressed else 0
    width, height = size[0] - 2 * EDGE, size[1] - 2 * EDGE
    top = shapes.rect(EDGE, EDGE + drop, width, height - lip, radius - EDGE)
    save(name,
         inked(inset(size, EDGE, radius), ramp.shaded(0.36).dark, width=EDGE),
         inked(top, ramp.shaded(0.08) if pressed else ramp, line(top, ramp.lit(0.3).light, 5, opacity=0.5),
               fill(shapes.rect(18, 12 + drop, size[0] - 36, 22, 11), WHITE, opacity=0.3), width=0),
         highlight(26, 21 + drop, 7, 4, rotate=-25, opacity=0.8),
         size=size, border=(radius + 2, radius + 2, radius + 2, radius + lip))


def round_button(name, ramp, pressed, size=112, lip=8):
    drop = SINK * 0.8 if pressed else 0
    r = size / 2
    face = shapes.ellipse(r, r - lip / 2 + drop / 2, r - EDGE, r - EDGE - lip / 2)
    save(name,
         inked(shapes.circle(r, r, r - EDGE), ramp.shaded(0.36).dark, width=EDGE),
         inked(face, ramp.shaded(0.08) if pressed else ramp, line(face, ramp.lit(0.3).light, 5, opacity=0.5),
               width=0),
         highlight(r - 24, r - 30 + drop, 9, 5, rotate=-35, opacity=0.8),
         size=(size, size))


def tab(name, ramp, outline, size=(160, 100), radius=34):
    shape = inset(size, EDGE, radius)
    save(name, inked(shape, ramp, line(shape, WHITE, 5, opacity=0.5),
                     fill(shapes.rect(20, 12, size[0] - 40, 18, 9), WHITE, opacity=0.35), ink=outline, width=3),
         size=size, border=radius + 4)


for hue, ramp in HUES.items():
    for pressed in (False, True):
        suffix = "_pressed" if pressed else ""
        oblong(f"button_{hue}{suffix}", ramp, pressed)
        round_button(f"button_round_{hue}{suffix}", ramp, pressed)

tab("tab", Ramp("#f6e9c9", "#efddb4"), TAN)
tab("tab_chosen", GOLD, GOLD.shaded(0.45).dark)

"""Bars, badges and the controls that take input: switch, checkbox, slider and text field."""

from _style import EDGE, HUES, TAN, inset, pill
from kit import shapes
from kit.paint import fill, highlight, inked, line
from kit.palette import CONFIRM, GOLD, INK, WHITE, WOOD, Ramp
from kit.svg import save

GROOVE = Ramp(WOOD.shaded(0.8).dark, WOOD.shaded(0.4).dark)


def bar(size=(96, 56)):
    save("bar", inked(pill(size, EDGE), GROOVE, ink=INK, width=EDGE), size=size, border=(30, 0, 30, 0))


def bar_fill(name, ramp, size=(84, 44)):
    """Lies 6 pixels inside the bar."""
    save(name, fill(pill(size), ramp), fill(shapes.rect(12, 5, size[0] - 24, 11, 5.5), WHITE, opacity=0.45),
         size=size, border=(24, 0, 24, 0))


def badge(size=(64, 64)):
    shape = pill(size, 3)
    save("badge", inked(shape, Ramp("#ff7d62", "#d6382c"), ink=WHITE, width=3.5),
         highlight(20, 17, 6, 3.5, opacity=0.7), size=size, border=(31, 31, 31, 31))


def switch(size=(150, 84)):
    for name, ramp in (("switch_off", Ramp("#e7dfd1", "#cfc4b1")), ("switch_on", CONFIRM)):
        save(name, inked(pill(size, EDGE), ramp, line(pill((size[0], size[1] + 8), EDGE + 4), INK, 5, opacity=0.12),
                         ink=ramp.shaded(0.4).dark, width=EDGE), size=size, border=(42, 0, 42, 0))
    r = 34
    save("switch_knob", fill(shapes.circle(40, 44, r), INK, opacity=0.2),
         inked(shapes.circle(40, 40, r), Ramp("#ffffff", "#efe9de"), ink="#8a7658", width=3),
         highlight(30, 28, 8, 5), size=(80, 84))


def checkbox(size=84):
    shape = inset((size, size), EDGE, 22)
    save("checkbox", inked(shape, Ramp("#ffffff", "#f6eedd"), line(shape, "#efe2c4", 6), ink="#b9985f", width=3),
         size=(size, size))


def slider(height=40):
    save("slider_track", inked(pill((96, height), EDGE), GROOVE, ink=INK, width=EDGE), size=(96, height),
         border=(height / 2, 0, height / 2, 0))
    save("slider_fill", fill(pill((84, height - 12)), CONFIRM),
         fill(shapes.rect(10, 4, 64, 8, 4), WHITE, opacity=0.45), size=(84, height - 12),
         border=((height - 12) / 2, 0, (height - 12) / 2, 0))
    save("slider_knob", fill(shapes.circle(40, 44, 32), INK, opacity=0.2),
         inked(shapes.circle(40, 40, 32), GOLD, ink=GOLD.shaded(0.5).dark, width=EDGE), highlight(30, 28, 8, 5),
         size=(80, 84))


def text_field(size=(160, 112), radius=30):
    shape = inset(size, EDGE, radius)
    save("text_field", inked(shape, Ramp("#fffdf7", "#ffffff"),
                             line(shapes.rect(EDGE, EDGE + 4, size[0] - 2 * EDGE, size[1], radius), "#e8d8b8", 6),
                             ink=TAN, width=3),
         size=size, border=radius + 6)


bar()
bar_fill("bar_fill", GOLD)
for hue, ramp in HUES.items():
    bar_fill(f"bar_fill_{hue}", ramp)
badge()
switch()
checkbox()
slider()
text_field()

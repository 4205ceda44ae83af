"""The tiles that tell apart what a trip brings: energy, trade goods, and a rare trade."""

from _style import EDGE, inset
from kit import shapes
from kit.paint import fill, inked, line
from kit.palette import WHITE, Ramp
from kit.svg import save


def tinted(name, paint, outline, size=(128, 128), radius=36):
    """A raised sheet like the plain tile, in a hue of its own."""
    shape = inset(size, EDGE, radius)
    below = shapes.rect(EDGE, EDGE + 5, size[0] - 2 * EDGE, size[1] - 2 * EDGE - 2, radius - EDGE)
    save(name,
         fill(below, "#c9ad7a", opacity=0.35),
         inked(shape, paint, line(shape, WHITE, 6, opacity=0.6), ink=outline, width=2.5),
         size=size, border=radius + 4)


tinted("tile_energy", Ramp("#f3fbff", "#d9f0fb"), "#9fcfe6")
tinted("tile_offer", Ramp("#fffbe6", "#fdeeb4"), "#e8c66a")
tinted("tile_rare", Ramp("#fbf3ff", "#ead9fb"), "#b99be0")

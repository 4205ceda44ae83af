"""The bar over an object that shows how far its work has come: a dark trough and the green fill, whose
pivot is its left edge, so that the bar grows to the right as steps are done."""

from kit import shapes
from kit.paint import fill, inked, linear
from kit.palette import CONFIRM, INK, Ramp
from kit.svg import save

WIDTH, HEIGHT = 64, 12
INSET = 2.5
TROUGH = Ramp("#6b4a2e", "#3e2716")

save("work_bar_back", inked(shapes.rect(0, 0, WIDTH, HEIGHT, HEIGHT / 2), linear(TROUGH), ink=INK, width=2),
     size=(WIDTH, HEIGHT), outline=[])
inner = HEIGHT - 2 * INSET
save("work_bar_fill", fill(shapes.rect(0, 0, WIDTH - 2 * INSET, inner, inner / 2), linear(CONFIRM)),
     fill(shapes.rect(inner / 2, 1, WIDTH - 2 * INSET - inner, inner * 0.35, inner * 0.2), "#ffffff", opacity=0.35),
     size=(WIDTH - 2 * INSET, inner), pivot=(0, inner / 2), outline=[])

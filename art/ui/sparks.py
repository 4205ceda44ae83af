"""The white sparks of bursts and fireworks, which the particles tint."""

from kit import shapes
from kit.paint import fill, glow
from kit.palette import WHITE
from kit.svg import save

SIZE = 48
MIDDLE = SIZE / 2

save("fx_star", glow(MIDDLE, MIDDLE, 23, 23, WHITE, 0.55), fill(shapes.star(MIDDLE, MIDDLE, 17, 7), WHITE),
     size=(SIZE, SIZE), outline=[])
save("fx_spark", glow(MIDDLE, MIDDLE, 23, 23, WHITE, 0.9), fill(shapes.circle(MIDDLE, MIDDLE, 6), WHITE),
     size=(SIZE, SIZE), outline=[])

"""The sign of the newcomer's ladder: a wooden ladder with a present tied with a red ribbon on its top rung."""

from kit import shapes
from kit.paint import inked, line
from kit.palette import ALERT, INK, WHITE, Ramp
from kit.svg import save

SIZE = 64
WOOD = Ramp("#ffd9a0", "#b97a3a")
BOX = Ramp("#b9f08a", "#4fae3a")

RAILS = [inked(shapes.rect(12, 14, 7, 46, 3), WOOD, width=3), inked(shapes.rect(35, 14, 7, 46, 3), WOOD, width=3)]
RUNGS = [inked(shapes.rect(17, y, 20, 5, 2), WOOD, width=2.5) for y in (24, 36, 48)]
PRESENT = [inked(shapes.rect(30, 6, 28, 22, 4), BOX, width=3.5),
           inked(shapes.rect(41, 6, 6, 22, 1), ALERT, width=2),
           line("M44 6Q36 -1 35 5Q36 9 44 6Q52 -1 53 5Q52 9 44 6", INK, 5),
           line("M44 6Q36 -1 35 5Q36 9 44 6Q52 -1 53 5Q52 9 44 6", ALERT.light, 2.5),
           line("M34 11Q35 9 38 9", WHITE, 2.5, opacity=0.7)]
save("newbies_bonuses", RAILS, RUNGS, PRESENT, size=(SIZE, SIZE))

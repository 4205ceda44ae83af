"""The signs of the friend valley's controls: the way home, the next valley and the guest house's heart."""

from kit import shapes
from kit.paint import inked, line
from kit.palette import ALERT, PAPER, Ramp
from kit.svg import save

SIZE = 64
ROSE = Ramp("#ffa9c4", "#e8507f")
WOOD = Ramp("#d99a55", "#a9692f")
LEAVES = Ramp("#9bdc5a", "#3f9142")
INK = "#4a2f1b"

# A little house with a door: home.
save("glyph_go_home", inked(shapes.rect(14, 28, 36, 28, 4), PAPER, width=4),
     inked(shapes.polygon((6, 32), (32, 8), (58, 32)), ALERT, width=4),
     inked(shapes.rect(27, 38, 11, 18, 3), WOOD, width=3), size=(SIZE, SIZE))

# A path that winds away over a hill, and a signpost beside it pointing on: the next valley.
HILL = "M2 56Q20 26 40 30Q54 32 62 56Z"
PATH = "M26 55Q30 48 34 44Q38 38 48 34"
save("glyph_next_valley", inked(HILL, LEAVES, width=4),
     line(PATH, INK, 9), line(PATH, "#eed9a0", 5),
     line("M16 48V20", INK, 7), line("M16 48V20", WOOD.light, 3.4),
     inked("M8 14H34L42 21L34 28H8Z", WOOD, line("M12 21H32", INK, 2.4, opacity=0.6), width=3.4),
     size=(SIZE, SIZE))

# A heart: the owner of this valley lives in one of the guest houses.
HEART = "M32 20C38 8 58 10 56 26C55 38 42 48 32 56C22 48 9 38 8 26C6 10 26 8 32 20Z"
save("glyph_guest_heart", inked(HEART, ROSE, width=4), line("M18 22Q20 16 26 16", "#ffffff", 3, opacity=0.7),
     size=(SIZE, SIZE))

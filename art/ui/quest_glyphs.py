"""Pictures that quests show for work that has no goods of its own: a wild bush with the axe that clears it."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import highlight, rounded, sideways
from kit.palette import BARK, LEAVES, STONE, Ramp
from kit.plants import foliage

BERRY = Ramp("#ff8fa8", "#c8344f")

# Clearing the valley: a berried bush grown wild, and an axe leaning on it.
bush = foliage([(-24, 18, 24), (22, 16, 24), (-2, -6, 28), (-4, 20, 26)], LEAVES, seed=2)
berries = [solid(shapes.circle(x, y, 5), rounded(BERRY), width=2) for x, y in ((-26, 4), (12, -10), (26, 14), (-6, 22))]
axe = [stalk("M40 52L14-30", BARK.at(0.35), 7),
       solid("M6-44Q22-52 34-38L22-24Q14-34 4-30Z", sideways(STONE), width=2.6),
       highlight(16, -40, 5, 2)]
save_icon("glyph_clearing", bush, berries, axe)

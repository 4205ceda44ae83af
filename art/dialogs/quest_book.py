"""The marks of the quest book and the quests dialog: the star on the tab of a quest not yet started."""

from kit import shapes
from kit.paint import highlight, inked, rounded
from kit.palette import GOLD
from kit.svg import save

save("quest_new_mark", inked(shapes.star(32, 34, 28, 13), rounded(GOLD), width=3), highlight(24, 24, 5, 2.5),
     size=(64, 64), outline=[])

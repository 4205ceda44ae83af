"""The sundial's picture, as the shop, the storage and the quests show it: its board art, larger."""

from board._sundial import sundial
from kit.icons import save_icon
from kit.svg import group

save_icon("dc_sundial", group([sundial()], at=(0, 58), scale=1.95))

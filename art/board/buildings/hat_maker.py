"""Saves the tailor's cottage that _hat_maker draws, with its clips."""

from board.buildings._hat_maker import YARD, cottage, cottage_ruins, ground, shadow
from board.buildings._yard import building_clips, save_building, write_clips

save_building("bl_hat_maker", cottage(), cottage_ruins(), ground(), shadow())

# Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [0, 150]
write_clips("hat_maker.clips",
            {"bl_hat_maker": {"size": list(YARD.size), "clips": building_clips("bl_hat_maker", YARD, ICON)}})

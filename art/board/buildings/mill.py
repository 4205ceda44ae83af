"""Saves the windmill that _mill draws, with its clips."""

from board.buildings._mill import SAIL_FRAMES, YARD, ground, mill, mill_ruins, sails, shadow
from board.buildings._yard import building_clips, save_building, still, write_clips
from kit.svg import save

save_building("bl_mill", mill(), mill_ruins(), ground(), shadow())
for step in range(SAIL_FRAMES):
    save(f"bl_mill_sails_{step}", sails(step * 90 / SAIL_FRAMES))

# Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [0, 170]
write_clips("mill.clips", {"bl_mill": {"size": list(YARD.size), "clips": {
    **building_clips("bl_mill", YARD, ICON),
    "complete_above": {"fps": 6, "icon": ICON, "frames": [still(f"bl_mill_sails_{step}")
                                                           for step in range(SAIL_FRAMES)]},
}}})

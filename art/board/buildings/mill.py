"""Saves the windmill that _mill draws, with its clips."""

from board.buildings._mill import SAIL_FRAMES, YARD, ground, mill, mill_ruins, sails, shadow
from board.buildings._yard import main_clip, still, write_clips
from kit.svg import save

save("bl_mill_body", mill())
save("bl_mill_ruins", mill_ruins())
save("bl_mill_ground", ground(), outline=[])
save("bl_mill_shadow", shadow(), outline=[])
for step in range(SAIL_FRAMES):
    save(f"bl_mill_sails_{step}", sails(step * 90 / SAIL_FRAMES))

# Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [0, 170]
PENNANT = [round(a) for a in YARD.at(YARD.size[0] + 0.6, 0.4)]
write_clips("mill.clips", {"bl_mill": {"size": list(YARD.size), "clips": {
    "complete": main_clip("bl_mill_body", "bl_mill_ground", "bl_mill_shadow", ICON),
    "ruins": main_clip("bl_mill_ruins", "bl_mill_ground", "bl_mill_shadow", ICON),
    # While it is being built, a pennant flies over the scaffolds at its right corner.
    "in_progress": {"fps": 3, "icon": ICON, "frames": [still(f"pennant_{step}", *PENNANT) for step in (0, 1, 2, 1, 0, 3)]},
    "complete_above": {"fps": 6, "icon": ICON, "frames": [still(f"bl_mill_sails_{step}")
                                                           for step in range(SAIL_FRAMES)]},
}}})

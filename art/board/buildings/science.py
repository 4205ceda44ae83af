"""Saves the science machine that _science draws, with its clips."""

from board.buildings._science import (VANE_FRAMES, WORK_FRAMES, YARD, ground, machine, machine_ruins, shadow, vane,
                                      work)
from board.buildings._yard import building_clips, save_building, still, write_clips
from kit.svg import save

save_building("bl_science_machine", machine(), machine_ruins(), ground(), shadow())
for step in range(WORK_FRAMES):
    save(f"bl_science_machine_work_{step}", work(step), outline=[])
for step in range(VANE_FRAMES):
    save(f"bl_science_machine_vane_{step}", vane(step), outline=[])

# Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [0, 190]
write_clips("science.clips", {"bl_science_machine": {"size": list(YARD.size), "clips": {
    **building_clips("bl_science_machine", YARD, ICON),
    # The wind gauge on its rod turns whenever it stands finished.
    "complete_above": {"fps": 6, "icon": ICON, "frames": [still(f"bl_science_machine_vane_{step}")
                                                           for step in range(VANE_FRAMES)]},
    # While a research runs.
    "work": {"fps": 8, "icon": ICON, "frames": [still(f"bl_science_machine_work_{step}") for step in range(WORK_FRAMES)]},
}}})

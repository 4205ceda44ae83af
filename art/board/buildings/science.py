"""Saves the science machine that _science draws, with its clips."""

from board.buildings._science import (VANE_FRAMES, WORK_FRAMES, YARD, ground, machine, machine_ruins, shadow, vane,
                                      work)
from board.buildings._yard import main_clip, still, write_clips
from kit.svg import save

save("bl_science_machine_body", machine())
save("bl_science_machine_ruins", machine_ruins())
save("bl_science_machine_ground", ground(), outline=[])
save("bl_science_machine_shadow", shadow(), outline=[])
for step in range(WORK_FRAMES):
    save(f"bl_science_machine_work_{step}", work(step), outline=[])
for step in range(VANE_FRAMES):
    save(f"bl_science_machine_vane_{step}", vane(step), outline=[])

# Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [0, 190]
PENNANT = [round(a) for a in YARD.at(YARD.size[0] + 0.6, 0.4)]
write_clips("science.clips", {"bl_science_machine": {"size": list(YARD.size), "clips": {
    "complete": main_clip("bl_science_machine_body", "bl_science_machine_ground", "bl_science_machine_shadow", ICON),
    "ruins": main_clip("bl_science_machine_ruins", "bl_science_machine_ground", "bl_science_machine_shadow", ICON),
    # While it is being built, a pennant flies over the scaffolds at its right corner.
    "in_progress": {"fps": 3, "icon": ICON, "frames": [still(f"pennant_{step}", *PENNANT) for step in (0, 1, 2, 1, 0, 3)]},
    # The wind gauge on its rod turns whenever it stands finished.
    "complete_above": {"fps": 6, "icon": ICON, "frames": [still(f"bl_science_machine_vane_{step}")
                                                           for step in range(VANE_FRAMES)]},
    # While a research runs.
    "work": {"fps": 8, "icon": ICON, "frames": [still(f"bl_science_machine_work_{step}") for step in range(WORK_FRAMES)]},
}}})

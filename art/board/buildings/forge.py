"""Saves the forge that _forge draws, with its clips."""

from board.buildings._forge import SPARK_FRAMES, YARD, forge, forge_ruins, ground, shadow, sparks
from board.buildings._yard import building_clips, save_building, still, write_clips
from kit.svg import save

save_building("bl_forge", forge(), forge_ruins(), ground(), shadow())
for step in range(SPARK_FRAMES):
    save(f"bl_forge_sparks_{step}", sparks(step), outline=[])

# Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [0, 190]
write_clips("forge.clips", {"bl_forge": {"size": list(YARD.size), "clips": {
    **building_clips("bl_forge", YARD, ICON),
    # Held at its first frame while idle; the fire blazes and sparks fly while a tool is made.
    "work_static": {"fps": 8, "icon": ICON, "frames": [still(f"bl_forge_sparks_{step}") for step in range(SPARK_FRAMES)]},
}}})

"""Saves the forge that _forge draws, with its clips."""

from board.buildings._forge import SPARK_FRAMES, YARD, forge, forge_ruins, ground, shadow, sparks
from board.buildings._yard import main_clip, still, write_clips
from kit.svg import save

save("bl_forge_body", forge())
save("bl_forge_ruins", forge_ruins())
save("bl_forge_ground", ground(), outline=[])
save("bl_forge_shadow", shadow(), outline=[])
for step in range(SPARK_FRAMES):
    save(f"bl_forge_sparks_{step}", sparks(step), outline=[])

# Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [0, 190]
PENNANT = [round(a) for a in YARD.at(YARD.size[0] + 0.6, 0.4)]
write_clips("forge.clips", {"bl_forge": {"size": list(YARD.size), "clips": {
    "complete": main_clip("bl_forge_body", "bl_forge_ground", "bl_forge_shadow", ICON),
    "ruins": main_clip("bl_forge_ruins", "bl_forge_ground", "bl_forge_shadow", ICON),
    # While it is being built, a pennant flies over the scaffolds at its right corner.
    "in_progress": {"fps": 3, "icon": ICON, "frames": [still(f"pennant_{step}", *PENNANT) for step in (0, 1, 2, 1, 0, 3)]},
    # Held at its first frame while idle; the fire blazes and sparks fly while a tool is made.
    "work_static": {"fps": 8, "icon": ICON, "frames": [still(f"bl_forge_sparks_{step}") for step in range(SPARK_FRAMES)]},
}}})

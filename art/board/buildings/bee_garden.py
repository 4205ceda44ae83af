"""Saves the bee garden that _bee_garden draws, with its clips "complete" (level 0) to "complete4" (level 3)."""

from board.buildings._bee_garden import GARDEN, ICON, garden, ruins, yard_ground, yard_shadow
from board.buildings._yard import pennant_clip, write_clips
from kit.svg import save

save("bl_bee_garden_ruins", ruins())
save("bl_bee_garden_ground", yard_ground(), outline=[])
save("bl_bee_garden_shadow", yard_shadow(), outline=[])
for level in range(4):
    save(f"bl_bee_garden_body{level}", garden(level))


def main(body):
    return {"frames": [[[body, 0, 0]], [["bl_bee_garden_ground", 0, 0]], [["bl_bee_garden_shadow", 0, 0]]],
            "icon": ICON}


clips = {"ruins": main("bl_bee_garden_ruins"), "complete": main("bl_bee_garden_body0"),
         "in_progress": pennant_clip(GARDEN, ICON)}
for level in range(1, 4):
    clips[f"complete{level + 1}"] = main(f"bl_bee_garden_body{level}")
write_clips("bee_garden.clips", {"bl_bee_garden": {"size": list(GARDEN.size), "clips": clips}})

"""Saves the house and the mailbox that _homestead draws, with their clips."""

from board.buildings._homestead import (CHEST, FENCE_BACK_LEFT, FENCE_BACK_RIGHT, FLOWERS, POST, YARD, body_block, chest, fence_back_left, fence_back_right,
                                        flower_bed, house, house_ground, house_ruins, house_shadow, mailbox_body,
                                        mailbox_ground, mailbox_ruins, mailbox_shadow, puff)
from board.buildings._yard import Footprint, building_clips, main_clip, save_building, still, write_clips
from kit.svg import group, save

save_building("bl_house", house(), house_ruins(), house_ground(), house_shadow())
# The parts stand on the front corners of their own rectangles.
save("bl_house_fence1", Footprint.on_own_corner(FENCE_BACK_RIGHT, fence_back_right()))
save("bl_house_fence2", Footprint.on_own_corner(FENCE_BACK_LEFT, fence_back_left()))
save("bl_house_chest", Footprint.on_own_corner(CHEST, chest()))
save("bl_house_flowers", Footprint.on_own_corner(FLOWERS, flower_bed()))
PUFFS = [(0, 5, 1.0), (1, 7, 0.95), (2, 9, 0.85), (3, 11, 0.65)]
for index, radius, opacity in PUFFS:
    save(f"bl_house_smoke_{index}", group(puff(radius), opacity=opacity), outline=[])

for step in range(3):
    save(f"bl_mailbox_body_{step}", mailbox_body(step))
save("bl_mailbox_ruins", mailbox_ruins())
save("bl_mailbox_ground", mailbox_ground(), outline=[])
save("bl_mailbox_shadow", mailbox_shadow(), outline=[])

#: Where the smoke leaves the chimney, from the yard's front corner.
_block = body_block()
CHIMNEY = YARD.at(_block.u + 1.5, _block.v + 2.0, 92 + 30 + 4)


def smoke_frame(step, steps):
    """Three puffs, each a third of the way behind the next, rising and drifting with the wind."""
    placements = []
    for lag in range(3):
        share = ((step + lag * steps / 3) % steps) / steps
        size = min(len(PUFFS) - 1, int(share * len(PUFFS)))
        placements.append([f"bl_house_smoke_{size}", round(CHIMNEY[0] + 16 * share + 3 * share * share),
                           round(CHIMNEY[1] - 8 - 70 * share)])
    return placements


# Where hints and bars stand, in art pixels from the front corner, upward.
HOUSE_ICON = [-30, 300]
MAILBOX_ICON = [0, 110]
MAILBOX_RUINS_ICON = [0, 75]

write_clips("homestead.clips", {
    "bl_house": {"size": list(YARD.size), "clips": {
        **building_clips("bl_house", YARD, HOUSE_ICON, body=((2, 4), (4, 9))),
        "complete_above": {"fps": 6, "icon": HOUSE_ICON, "frames": [smoke_frame(step, 12) for step in range(12)]},
        "fence1": {"frames": [still("bl_house_fence1")]},
        "fence2": {"frames": [still("bl_house_fence2")]},
        "flowers": {"frames": [still("bl_house_flowers")]},
        # The chest is an object of its own.
        "chest": {"frames": [still("bl_house_chest")], "icon": [0, 40]},
    }},
    "bl_mailbox": {"size": list(POST.size), "clips": {
        "complete": main_clip("bl_mailbox_body_0", "bl_mailbox_ground", "bl_mailbox_shadow", MAILBOX_ICON),
        # The snapped post is low: help's arrow over it, not over the house's wall behind.
        "ruins": main_clip("bl_mailbox_ruins", "bl_mailbox_ground", "bl_mailbox_shadow", MAILBOX_RUINS_ICON),
        "flag_up": {"frames": [still("bl_mailbox_body_2")], "icon": MAILBOX_ICON},
        # Played once, and then the object holds its last frame or shows "flag_up".
        "flag_raise": {"fps": 8, "frames": [still(f"bl_mailbox_body_{step}") for step in range(3)],
                       "icon": MAILBOX_ICON},
    }},
})

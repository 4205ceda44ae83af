"""Saves the three guest houses that _guest_house draws, whole and in ruins, with the fences and the flower
bed of the parts table, and writes their clips. The fences and the ruins are the same for all three."""

from board.buildings._guest_house import (COLOURS, FENCE_LEFT, FENCE_RIGHT, FLOWER, YARD, fence_left,
                                          fence_left_ruins, fence_right, fence_right_ruins, flower_bed,
                                          flower_bed_ruins, house, house_ground, house_ruins, house_shadow)
from board.buildings._yard import Footprint, building_clips, still, write_clips
from kit.svg import save

save("guest_house_fence1", Footprint.on_own_corner(FENCE_RIGHT, fence_right()))
save("guest_house_fence2", Footprint.on_own_corner(FENCE_LEFT, fence_left()))
save("guest_house_fence1_ruins", Footprint.on_own_corner(FENCE_RIGHT, fence_right_ruins()))
save("guest_house_fence2_ruins", Footprint.on_own_corner(FENCE_LEFT, fence_left_ruins()))
save("guest_house_flower_ruins", Footprint.on_own_corner(FLOWER, flower_bed_ruins()))
save("guest_house_ruins", house_ruins())
save("guest_house_ground", house_ground(), outline=[])
save("guest_house_shadow", house_shadow(), outline=[])

# Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [-40, 330]

clips = {}
for colour in COLOURS:
    kind = f"bl_{colour}_guest_house"
    save(f"{kind}_body", house(colour))
    save(f"{kind}_flower", Footprint.on_own_corner(FLOWER, flower_bed(colour)))
    main = building_clips(kind, YARD, ICON, body=((6, 4), (4, 7)))
    main["ruins"] = {"frames": [still("guest_house_ruins"), still("guest_house_ground"),
                                still("guest_house_shadow")], "icon": ICON}
    main["complete"]["frames"][1:] = [still("guest_house_ground"), still("guest_house_shadow")]
    clips[kind] = {"size": list(YARD.size), "clips": {
        **main,
        "fence1": {"frames": [still("guest_house_fence1")]},
        "fence2": {"frames": [still("guest_house_fence2")]},
        "flower": {"frames": [still(f"{kind}_flower")]},
        "fence1_ruins": {"frames": [still("guest_house_fence1_ruins")]},
        "fence2_ruins": {"frames": [still("guest_house_fence2_ruins")]},
        "flower_ruins": {"frames": [still("guest_house_flower_ruins")]},
    }}
write_clips("guest_houses.clips", clips)

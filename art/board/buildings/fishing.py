"""Saves the fishing buildings that _fishing draws, with their clips; the tackle's bench is an object of
its own, which the player taps."""

from board.buildings._fishing import (CORDON, CRABS, TACKLE, TACKLE_CHAIR, cordon, cordon_ground, cordon_ruins,
                                      cordon_shadow, crab_traps, crab_traps_ground, crab_traps_ruins,
                                      crab_traps_shadow, tackle, tackle_chair, tackle_ground, tackle_ruins,
                                      tackle_shadow)
from board.buildings._yard import Footprint, building_clips, save_building, still, write_clips
from kit.svg import save

save_building("bl_fishing_tackle", tackle(), tackle_ruins(), tackle_ground(), tackle_shadow())
save("bl_fishing_tackle_chair", Footprint.on_own_corner(TACKLE_CHAIR, tackle_chair()))
save_building("bl_farthest_cordon", cordon(), cordon_ruins(), cordon_ground(), cordon_shadow())
save_building("bl_crab_traps", crab_traps(), crab_traps_ruins(), crab_traps_ground(), crab_traps_shadow())

# Where hints and bars stand, in art pixels from the front corner, upward.
TACKLE_ICON = [-60, 150]
CORDON_ICON = [-10, 190]
CRABS_ICON = [-20, 120]

write_clips("fishing.clips", {
    "bl_fishing_tackle": {"size": list(TACKLE.size), "clips": {
        **building_clips("bl_fishing_tackle", TACKLE, TACKLE_ICON),
        "chair": {"frames": [still("bl_fishing_tackle_chair")], "icon": [0, 80]},
    }},
    "bl_farthest_cordon": {"size": list(CORDON.size), "clips": building_clips("bl_farthest_cordon", CORDON, CORDON_ICON)},
    "bl_crab_traps": {"size": list(CRABS.size), "clips": building_clips("bl_crab_traps", CRABS, CRABS_ICON)},
})

"""Saves the tiger's house and his pavilion that _tiger draws, with their clips."""

from board.buildings._tiger import (HOUSE_YARD, PAVILION_YARD, house, house_ground, house_ruins, house_shadow,
                                    pavilion, pavilion_ground, pavilion_ruins, pavilion_shadow)
from board.buildings._yard import building_clips, save_building, write_clips

save_building("bl_tiger", house(), house_ruins(), house_ground(), house_shadow())
save_building("bl_fair_pavillion", pavilion(), pavilion_ruins(), pavilion_ground(), pavilion_shadow())

# Where hints and bars stand, in art pixels from the front corner, upward.
write_clips("tiger.clips", {
    "bl_tiger": {"size": list(HOUSE_YARD.size), "clips": building_clips("bl_tiger", HOUSE_YARD, [0, 190])},
    "bl_fair_pavillion": {"size": list(PAVILION_YARD.size),
                          "clips": building_clips("bl_fair_pavillion", PAVILION_YARD, [0, 170])},
})

"""Saves the shop that _shop draws, with its clips."""

from board.buildings._shop import YARD, ground, shadow, shop, shop_ruins
from board.buildings._yard import building_clips, save_building, write_clips

save_building("bl_shop", shop(), shop_ruins(), ground(), shadow())

# Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [0, 160]
write_clips("shop.clips", {"bl_shop": {"size": list(YARD.size), "clips": building_clips("bl_shop", YARD, ICON)}})

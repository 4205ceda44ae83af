"""Saves the shop that _shop draws, with its clips."""

from board.buildings._shop import YARD, ground, shadow, shop, shop_ruins
from board.buildings._yard import main_clip, still, write_clips
from kit.svg import save

save("bl_shop_body", shop())
save("bl_shop_ruins", shop_ruins())
save("bl_shop_ground", ground(), outline=[])
save("bl_shop_shadow", shadow(), outline=[])

# Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [0, 160]
PENNANT = [round(a) for a in YARD.at(YARD.size[0] + 0.6, 0.4)]
write_clips("shop.clips", {"bl_shop": {"size": list(YARD.size), "clips": {
    "complete": main_clip("bl_shop_body", "bl_shop_ground", "bl_shop_shadow", ICON),
    "ruins": main_clip("bl_shop_ruins", "bl_shop_ground", "bl_shop_shadow", ICON),
    # While it is being built, a pennant flies over the scaffolds at its right corner.
    "in_progress": {"fps": 3, "icon": ICON, "frames": [still(f"pennant_{step}", *PENNANT) for step in (0, 1, 2, 1, 0, 3)]},
}}})

"""The pictures of the buildings' kinds: each building as it stands on the board, made small."""

from board.buildings import _crafts as crafts
from board.buildings import _emerald_mine as emerald
from board.buildings import _landmarks as landmarks
from board.buildings import _obstacles as obstacles
from board.buildings._event_station import booth_with_flags
from board.buildings._forge import forge, sparks
from board.buildings._hat_maker import cottage
from board.buildings._guest_house import house as guest_house
from board.buildings._homestead import house, mailbox_body
from board.buildings._mill import mill, sails
from board.buildings._mine import mine, rails, trolley, works
from board.buildings._shop import shop
from board.buildings._tiger import house as tiger_house
from board.buildings._tiger import pavilion as tiger_pavilion
from board.buildings._festival import body as festival_grounds
from kit.icons import save_icon
from kit.paint import glow
from kit.palette import GOLD
from kit.svg import group

# Each drawing stands on its footprint's front corner; these bring it into the icon's frame.
save_icon("bl_house", group(house(), at=(-33, 68), scale=0.41))
save_icon("bl_mailbox", group(mailbox_body(2), at=(0, 72), scale=1.06))
save_icon("bl_mill", group(mill(), sails(20), at=(-2, 56), scale=0.44))
save_icon("bl_copper_mine", group(mine(), works(30, 0.5), rails(), trolley(1), at=(18, 38), scale=0.37))
save_icon("bl_forge", group(forge(), sparks(1), at=(-4, 40), scale=0.42))
save_icon("bl_shop", group(shop(), at=(4, 54), scale=0.61))
save_icon("bl_event_station", group(booth_with_flags(), at=(5, 56), scale=0.64))
save_icon("bl_cooking_festival", group(festival_grounds("cooking"), at=(4, 102), scale=0.38))
save_icon("bl_crafting_festival", group(festival_grounds("crafting"), at=(4, 102), scale=0.38))
save_icon("bl_hat_maker", group(cottage(), at=(1, 57), scale=0.73))
for colour in ("violet", "green", "yellow"):
    save_icon(f"bl_{colour}_guest_house", group(guest_house(colour), at=(4, 92), scale=0.44))
save_icon("bl_tiger", group(tiger_house(), at=(0, 52), scale=0.67))
save_icon("bl_fair_pavillion", group(tiger_pavilion(), at=(0, 48), scale=0.63))


def fit(drawing, footprint, rise=40):
    """A craft house made small, its footprint's middle a little under the icon's."""
    w, h = footprint.size
    scale = min(118 / ((w + h) * 18), 118 / ((w + h) * 9 + 2 * rise + 30))
    centre = (-(w - h) * 9, -(w + h) * 4.5 - rise)
    return group(drawing, at=(-centre[0] * scale, -centre[1] * scale), scale=scale)


save_icon("bl_rich_kitchen", fit(crafts.rich_kitchen(), crafts.RICH_KITCHEN))
save_icon("bl_furniture_workshop", fit(crafts.furniture(), crafts.FURNITURE))
save_icon("bl_juice_press", fit(crafts.press_house(), crafts.PRESS))
save_icon("bl_soup_pot", fit(crafts.soup_pot(), crafts.SOUP))
save_icon("bl_toy_factory", fit(crafts.toy_house(), crafts.TOYS, 50))
save_icon("bl_flower_shop", fit([crafts.flower_shop(), crafts.pot_stand(crafts.FLOWER_PART1, [crafts.ALERT.light]),
                                 crafts.pot_stand(crafts.FLOWER_PART2, [crafts.LILAC.light])], crafts.FLOWER_SHOP))
save_icon("bl_paint_tank", fit(crafts.paint_vats(), crafts.PAINT, 24))
save_icon("bl_sushibar", fit(crafts.sushi_bar(), crafts.SUSHI))
save_icon("bl_jam_maker", fit(crafts.jam_cottage(), crafts.JAM_HOUSE))
save_icon("bl_candy_machine", fit(crafts.candy_machine(), crafts.CANDY_MACHINE))
save_icon("bl_ancient_oven", fit(crafts.kiln(), crafts.KILN, 30))
# The old hearth with its fire lit and glowing under the cap, so that its picture says what it is.
HEARTH_GLOW = crafts.HEARTH.place(glow(*crafts.project(4.2, 2.4, 26), 40, 22, GOLD.light, 0.55))
save_icon("bl_ancient_kitchen", fit([crafts.hearth(), HEARTH_GLOW, crafts.hearth_fire(1)], crafts.HEARTH, 30))
save_icon("bl_coffeehouse", fit(crafts.coffee_house(), crafts.COFFEE_HOUSE))
save_icon("bl_dryer", fit(crafts.drying_racks(), crafts.DRYER, 30))
save_icon("bl_jeweler", fit([crafts.jeweler(), crafts.jeweler_table()], crafts.JEWELER))
save_icon("bl_shoes_workshop", fit(crafts.shoemaker(), crafts.SHOES))
save_icon("bl_smeltery", fit(crafts.smeltery(), crafts.SMELTERY, 50))

save_icon("bl_emerald_mine", group(emerald.body(), emerald.mine.works(30, 0.5), emerald.mine.rails(),
                                   emerald.mine.trolley(1), at=(22, 38), scale=0.34))

# What stands in the way of new land, made small: each drawn from its own cell, which these bring into the frame.
save_icon("bl_raccoon_gate", group(obstacles.raccoon_gate(), at=(119, 74), scale=0.34))
save_icon("bl_green_fence", group(obstacles.green_fence(), at=(-147, 91), scale=0.36))
save_icon("bl_huge_green_stone", group(obstacles.huge_stone(), at=(-18, 35), scale=0.5))
save_icon("bl_avalanche", group(obstacles.avalanche(), at=(4, -4), scale=0.4))
save_icon("bl_huge_log", group(obstacles.fallen_tree(), at=(38, 20), scale=0.36))
save_icon("bl_age_old_stump", group(obstacles.old_stump(), at=(-35, 22), scale=0.55))
save_icon("bl_glacier", group(obstacles.glacier(), at=(-8, 36), scale=0.3))
save_icon("bl_huge_gift", group(obstacles.huge_gift(), at=(9, 30), scale=0.5))

# The valley's old works, mended; the gates with a few cells of their walls, so that they show whole.
save_icon("bl_rich_gates", group(landmarks.rich_gates(reach=3), at=(203, 118), scale=0.3))
save_icon("bl_safe_gates", group(landmarks.safe_gates(reach=3), at=(170, 105), scale=0.3))
save_icon("bl_drawbridge", group(landmarks.drawbridge(), at=(-40, 20), scale=0.3))
save_icon("bl_stone_bridge", group(landmarks.stone_bridge(), at=(42, 10), scale=0.28))
save_icon("bl_iceberg", group(landmarks.iceberg(carved=True), at=(34, 40), scale=0.22))
save_icon("bl_cool_place", group(landmarks.cool_place(), landmarks.cool_box(), at=(0, 50), scale=0.60))

"""The pictures of the buildings' kinds: each building as it stands on the board, made small."""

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
from festivals._grounds import body as festival_grounds
from kit.icons import save_icon
from kit.svg import group

# Each drawing stands on its footprint's front corner; these bring it into the icon's frame.
save_icon("bl_house", group(house(), at=(-30, 26), scale=0.28))
save_icon("bl_mailbox", group(mailbox_body(2), at=(2, 44), scale=0.85))
save_icon("bl_mill", group(mill(), sails(20), at=(-2, 56), scale=0.44))
save_icon("bl_copper_mine", group(mine(), works(30, 0.5), rails(), trolley(1), at=(18, 38), scale=0.37))
save_icon("bl_forge", group(forge(), sparks(1), at=(-4, 40), scale=0.42))
save_icon("bl_shop", group(shop(), at=(-2, 40), scale=0.42))
save_icon("bl_event_station", group(booth_with_flags(), at=(-2, 40), scale=0.42))
save_icon("bl_cooking_festival", group(festival_grounds("cooking"), at=(4, 102), scale=0.38))
save_icon("bl_crafting_festival", group(festival_grounds("crafting"), at=(4, 102), scale=0.38))
save_icon("bl_hat_maker", group(cottage(), at=(-2, 44), scale=0.5))
for colour in ("violet", "green", "yellow"):
    save_icon(f"bl_{colour}_guest_house", group(guest_house(colour), at=(-20, 30), scale=0.3))
save_icon("bl_tiger", group(tiger_house(), at=(-2, 44), scale=0.42))
save_icon("bl_fair_pavillion", group(tiger_pavilion(), at=(-2, 44), scale=0.42))

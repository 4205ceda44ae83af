"""Saves the festival grounds that _grounds draws, with their parts and clips, for both festivals."""

from board.buildings._festival import (BOARD, COOKING_TABLE, CRAFTING_TABLE, STALL, TABLE2, YARD, balloons, body,
                                        front_table, ground, long_table, notice_board, part, ruins, shadow, stall)
from board.buildings._yard import building_clips, save_building, still, write_clips
from kit.svg import save

#: Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [0, 300]
clips = {}
for style in ("cooking", "crafting"):
    kind = f"bl_{style}_festival"
    table = COOKING_TABLE if style == "cooking" else CRAFTING_TABLE
    save_building(kind, body(style), ruins(style), ground(), shadow())
    pieces = {"board": (lambda ruined: notice_board(ruined), BOARD),
              "stall": (lambda ruined, s=style: stall(s, ruined), STALL),
              "table2": (lambda ruined, s=style: long_table(s, ruined), TABLE2),
              "table": (lambda ruined, s=style: front_table(s, ruined), table)}
    kind_clips = building_clips(kind, YARD, ICON, body=((8, 7), (8, 9)))
    for name, (draw, rectangle) in pieces.items():
        save(f"{kind}_{name}", part(draw(False), rectangle))
        save(f"{kind}_{name}_ruins", part(draw(True), rectangle))
        kind_clips[name] = {"frames": [still(f"{kind}_{name}")]}
        kind_clips[f"{name}_ruins"] = {"frames": [still(f"{kind}_{name}_ruins")]}
    # Balloons while the festival celebrates: two bunches at the corners of the square, one by the marquee.
    left, right, back = YARD.at(14.5, 9.0), YARD.at(9.0, 14.5), YARD.at(7.5, 7.5)
    save(f"{kind}_balloons_a", balloons(0, 0, 0), outline=[])
    save(f"{kind}_balloons_b", balloons(0, 0, 2), outline=[])
    kind_clips["balloon"] = {"frames": [still(f"{kind}_balloons_a", *[round(c) for c in left]),
                                        still(f"{kind}_balloons_b", *[round(c) for c in right])]}
    kind_clips["balloon2"] = {"frames": [still(f"{kind}_balloons_a", *[round(c) for c in back])]}
    clips[kind] = {"size": list(YARD.size), "clips": kind_clips}

write_clips("festivals.clips", clips)

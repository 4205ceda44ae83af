"""Saves what _landmarks draws and writes the clips: each of the valley's old works in ruins and mended, and
the cool place's box as a part of its own."""

from board.buildings import _landmarks as m
from board.buildings._yard import still, write_clips
from kit.svg import save


def two_looks(kind, whole, broken, icon, size=(1, 1), parts=None):
    save(f"{kind}_body", whole)
    save(f"{kind}_ruins", broken)
    return {"size": list(size), "clips": {"complete": {"frames": [still(f"{kind}_body")], "icon": icon},
                                          "ruins": {"frames": [still(f"{kind}_ruins")], "icon": icon},
                                          **(parts or {})}}


save("bl_cool_place_box", m.cool_box())

write_clips("landmarks.clips", {
    "bl_rich_gates": two_looks("bl_rich_gates", m.rich_gates(), m.rich_gates(broken=True), [225, 20],
                               m.RICH_GATES.size),
    "bl_safe_gates": two_looks("bl_safe_gates", m.safe_gates(), m.safe_gates(broken=True), [9, 110],
                               m.SAFE_GATES.size),
    "bl_drawbridge": two_looks("bl_drawbridge", m.drawbridge(), m.drawbridge(broken=True), [144, 130]),
    "bl_stone_bridge": two_looks("bl_stone_bridge", m.stone_bridge(), m.stone_bridge(broken=True), [-162, 90]),
    "bl_iceberg": two_looks("bl_iceberg", m.iceberg(carved=True), m.iceberg(), [-162, 240]),
    "bl_cool_place": two_looks("bl_cool_place", m.cool_place(), m.cool_place(broken=True), [0, 120], (5, 5),
                               {"box": {"frames": [still("bl_cool_place_box")]}}),
})

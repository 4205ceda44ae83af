"""Saves what _landmarks draws and writes the clips: each of the valley's old works in ruins and mended, and
the cool place's box as a part of its own."""

from board.buildings import _landmarks as m
from board.buildings._yard import NOTHING, Footprint, cut_into_parts, still, write_clips
from kit.svg import save


def two_looks(kind, whole, broken, icon, size=(1, 1), parts=None):
    save(f"{kind}_body", whole)
    save(f"{kind}_ruins", broken)
    return {"size": list(size), "clips": {"complete": {"frames": [still(f"{kind}_body")], "icon": icon},
                                          "ruins": {"frames": [still(f"{kind}_ruins")], "icon": icon},
                                          **(parts or {})}}


def front(kind, part, drawing):
    """A bridge's near side, which the hedgehog crosses behind, as the part `front` once it is mended; until
    then its ruins draw it."""
    save(f"{kind}_front", Footprint.on_own_corner(part, drawing))
    return {"front": {"frames": [still(f"{kind}_front")]}, "front_ruins": NOTHING}


def gates(kind, footprint, body, body_cut, parts, draw, icon):
    """Gates in a long wall, in ruins and mended: the gates stand on the body's cells and the wall on its parts'
    cells, each piece where the game stands it, so that cells and depths follow the pictures. Until they are
    mended the parts show their ruins."""
    clips = cut_into_parts(kind, footprint, body, body_cut, parts, draw(), f"{kind}_body")
    clips.update(cut_into_parts(kind, footprint, body, body_cut, parts, draw(broken=True), f"{kind}_ruins", "_ruins"))
    return {"size": list(footprint.size), "clips": {"complete": {"frames": [still(f"{kind}_body")], "icon": icon},
                                                    "ruins": {"frames": [still(f"{kind}_ruins")], "icon": icon},
                                                    **clips}}


save("bl_cool_place_box", m.cool_box())

write_clips("landmarks.clips", {
    "bl_rich_gates": gates("bl_rich_gates", m.RICH_GATES, m.RICH_BODY, m.RICH_BODY_CUT, m.RICH_PARTS, m.rich_gates,
                           [-54, 150]),
    "bl_safe_gates": gates("bl_safe_gates", m.SAFE_GATES, m.SAFE_BODY, m.SAFE_BODY_CUT, m.SAFE_PARTS, m.safe_gates,
                           [-54, 150]),
    "bl_drawbridge": two_looks("bl_drawbridge", m.drawbridge(side="far"), m.drawbridge(broken=True), [144, 130],
                               parts=front("bl_drawbridge", m.DRAWBRIDGE_FRONT, m.drawbridge(side="near"))),
    "bl_stone_bridge": two_looks("bl_stone_bridge", m.stone_bridge(side="far"), m.stone_bridge(broken=True),
                                 [-162, 90], parts=front("bl_stone_bridge", m.STONE_BRIDGE_FRONT,
                                                         m.stone_bridge(side="near"))),
    "bl_iceberg": two_looks("bl_iceberg", m.iceberg(carved=True), m.iceberg(), [-162, 240]),
    "bl_cool_place": two_looks("bl_cool_place", m.cool_place(), m.cool_place(broken=True), [0, 120], (5, 5),
                               {"box": {"frames": [still("bl_cool_place_box")]}}),
})

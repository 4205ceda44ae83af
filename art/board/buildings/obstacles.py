"""Saves what _obstacles draws and writes the clips: the obstacles that go once cleared have their ruins only,
the two bridges also their finished look."""

from board.buildings import _obstacles as o
from board.buildings._yard import still, write_clips
from kit.svg import save


def ruins_only(kind, drawing, icon, size=(1, 1)):
    save(f"{kind}_ruins", drawing)
    return {"size": list(size), "clips": {"ruins": {"frames": [still(f"{kind}_ruins")], "icon": icon}}}


def bridge(kind, whole, broken, icon):
    save(f"{kind}_body", whole)
    save(f"{kind}_ruins", broken)
    return {"size": [1, 1], "clips": {"complete": {"frames": [still(f"{kind}_body")], "icon": icon},
                                      "ruins": {"frames": [still(f"{kind}_ruins")], "icon": icon}}}


write_clips("obstacles.clips", {
    "bl_glacier": ruins_only("bl_glacier", o.glacier(), [27, 160]),
    "bl_huge_green_stone": ruins_only("bl_huge_green_stone", o.huge_stone(), [36, 150]),
    "bl_avalanche": ruins_only("bl_avalanche", o.avalanche(), [-9, 40]),
    "bl_age_old_stump": ruins_only("bl_age_old_stump", o.old_stump(), [63, 100]),
    "bl_huge_log": ruins_only("bl_huge_log", o.fallen_tree(), [-117, 80]),
    "bl_green_fence": ruins_only("bl_green_fence", o.green_fence(), [405, 250], o.FENCE.size),
    "bl_raccoon_gate": ruins_only("bl_raccoon_gate", o.raccoon_gate(), [-405, 260], o.GATE.size),
    "bl_blackthorn_thicket": ruins_only("bl_blackthorn_thicket", o.thicket(), [-225, 330]),
    "bl_huge_gift": ruins_only("bl_huge_gift", o.huge_gift(), [-18, 130]),
    "bl_rope_bridge": bridge("bl_rope_bridge", o.rope_bridge(), o.rope_bridge(broken=True), [-171, 90]),
})

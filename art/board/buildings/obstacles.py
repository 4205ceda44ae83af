"""Saves what _obstacles draws and writes the clips: the obstacles that go once cleared have their ruins only,
the two bridges also their finished look."""

from board.buildings import _obstacles as o
from board.buildings._yard import NOTHING, Footprint, cut_into_parts, still, write_clips
from kit.svg import save


def ruins_only(kind, drawing, icon, size=(1, 1)):
    save(f"{kind}_ruins", drawing)
    return {"size": list(size), "clips": {"ruins": {"frames": [still(f"{kind}_ruins")], "icon": icon}}}


def bridge(kind, whole, broken, front, icon):
    """A bridge that stays, broken until it is mended: its near side, which the hedgehog crosses behind, is the
    part `front` once it is mended, and is drawn with the rest of its ruins until then."""
    save(f"{kind}_body", whole)
    save(f"{kind}_ruins", broken)
    save(f"{kind}_front", front)
    return {"size": [1, 1], "clips": {"complete": {"frames": [still(f"{kind}_body")], "icon": icon},
                                      "ruins": {"frames": [still(f"{kind}_ruins")], "icon": icon},
                                      "front": {"frames": [still(f"{kind}_front")]}, "front_ruins": NOTHING}}


def thicket():
    """The thicket's body and its two kinds of clump, which the parts table lays out around it."""
    clips = ruins_only("bl_blackthorn_thicket", o.thicket(o.THICKET_BODY, 0), [0, 110])
    for index, (name, part) in enumerate(o.THICKET_CLUMPS.items(), 1):
        save(f"bl_blackthorn_thicket_{name}", o.thicket(part, index))
        clips["clips"][name] = {"frames": [still(f"bl_blackthorn_thicket_{name}")]}
    return clips


def cleared_in_parts(clips, *parts):
    """An obstacle whose ruins draw it whole, and whose parts, once its clearing has begun, take their cells."""
    clips["clips"].update({part: NOTHING for part in parts})
    return clips


write_clips("obstacles.clips", {
    "bl_glacier": cleared_in_parts(ruins_only("bl_glacier", o.glacier(), [27, 160]), "part"),
    "bl_huge_green_stone": ruins_only("bl_huge_green_stone", o.huge_stone(), [36, 150]),
    "bl_avalanche": cleared_in_parts(ruins_only("bl_avalanche", o.avalanche(), [-9, 40]), "part"),
    "bl_age_old_stump": ruins_only("bl_age_old_stump", o.old_stump(), [63, 100]),
    "bl_huge_log": cleared_in_parts(ruins_only("bl_huge_log", o.fallen_tree(), [-117, 80]), "left", "right"),
    "bl_green_fence": ruins_only("bl_green_fence", o.green_fence(), [405, 250], o.FENCE.size),
    "bl_raccoon_gate": {"size": list(o.GATE.size), "clips": {
        "ruins": {"frames": [still("bl_raccoon_gate_ruins")], "icon": [-54, 140]},
        **cut_into_parts("bl_raccoon_gate", o.GATE, o.GATE_BODY, o.GATE_BODY_CUT, o.GATE_PARTS, o.raccoon_gate(),
                         "bl_raccoon_gate_ruins")}},
    "bl_blackthorn_thicket": thicket(),
    "bl_huge_gift": ruins_only("bl_huge_gift", o.huge_gift(), [-18, 130]),
    "bl_rope_bridge": bridge("bl_rope_bridge", o.rope_bridge(side="far"), o.rope_bridge(broken=True),
                             Footprint.on_own_corner(o.ROPE_FRONT, o.rope_bridge(side="near")), [-171, 90]),
})

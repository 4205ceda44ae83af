"""Saves the emerald mine that _emerald_mine draws, with its fence and its trolley, and writes its clips."""

from board.buildings._emerald_mine import FENCE, WHEEL_FRAMES, YARD, body, mine, ruins
from board.buildings._yard import Footprint, main_clip, still, write_clips
from kit.svg import save

KIND = "bl_emerald_mine"
save(f"{KIND}_body", body())
save(f"{KIND}_ruins", ruins())
save(f"{KIND}_ground", mine.ground(), outline=[])
save(f"{KIND}_shadow", mine.shadow(), outline=[])
save(f"{KIND}_fence", Footprint.on_own_corner(FENCE, mine.fence()))
save(f"{KIND}_fence_ruins", Footprint.on_own_corner(FENCE, mine.fence_ruins()))
for step in range(WHEEL_FRAMES):
    save(f"{KIND}_work_{step}", mine.works(step * 120 / WHEEL_FRAMES, (0.2, 0.9, 0.6, 1.0)[step % 4]), outline=[])
save(f"{KIND}_lamp", mine.headframe_glow(), outline=[])
save(f"{KIND}_rails", mine.rails(), outline=[])
for stage, load in enumerate((1, 0.75, 0.5, 0.25, 0), start=1):
    save(f"{KIND}_trolley_{stage}", mine.trolley(load))

ICON = [-40, 170]
TROLLEY_ICON = [0, 90]
write_clips("emerald_mine.clips", {KIND: {"size": list(YARD.size), "clips": {
    "complete": main_clip(f"{KIND}_body", f"{KIND}_ground", f"{KIND}_shadow", ICON),
    "ruins": main_clip(f"{KIND}_ruins", f"{KIND}_ground", f"{KIND}_shadow", ICON),
    "fence": {"frames": [still(f"{KIND}_fence")]},
    "fence_ruins": {"frames": [still(f"{KIND}_fence_ruins")]},
    "work_static": {"fps": 8, "icon": ICON, "frames": [still(f"{KIND}_work_{step}") for step in range(WHEEL_FRAMES)]},
    "complete_above": {"icon": ICON, "frames": [still(f"{KIND}_lamp")]},
    "trolley": {"icon": TROLLEY_ICON, "frames": [still(f"{KIND}_trolley_5"), still(f"{KIND}_rails")]},
    **{f"trolley_{stage}": {"icon": TROLLEY_ICON, "frames": [still(f"{KIND}_trolley_{stage}"), still(f"{KIND}_rails")]}
       for stage in range(1, 6)},
}}})

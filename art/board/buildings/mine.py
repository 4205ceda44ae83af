"""Saves the copper mine and its trolley that _mine draws, with their clips."""

from board.buildings._mine import (FENCE, WHEEL_FRAMES, YARD, fence, fence_ruins, ground, headframe_glow, mine, mine_ruins,
                                   rails, shadow, trolley, works)
from board.buildings._yard import Footprint, main_clip, still, write_clips
from kit.svg import save

save("bl_copper_mine_body", mine())
save("bl_copper_mine_ruins", mine_ruins())
save("bl_copper_mine_ground", ground(), outline=[])
save("bl_copper_mine_shadow", shadow(), outline=[])
save("bl_copper_mine_fence", Footprint.on_own_corner(FENCE, fence()))
save("bl_copper_mine_fence_ruins", Footprint.on_own_corner(FENCE, fence_ruins()))
# The wheel over the mouth turns and the lantern flickers while the trolley is down.
for step in range(WHEEL_FRAMES):
    save(f"bl_copper_mine_work_{step}", works(step * 120 / WHEEL_FRAMES, (0.2, 0.9, 0.6, 1.0)[step % 4]), outline=[])
save("bl_copper_mine_work_still", works(0, 0), outline=[])
save("bl_copper_mine_lamp", headframe_glow(), outline=[])

save("bl_copper_mine_rails", rails(), outline=[])
# Full to empty, as the hedgehog empties it.
for stage, load in enumerate((1, 0.75, 0.5, 0.25, 0), start=1):
    save(f"bl_copper_mine_trolley_{stage}", trolley(load))

# Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [-60, 170]
TROLLEY_ICON = [0, 90]
write_clips("mine.clips", {"bl_copper_mine": {"size": list(YARD.size), "clips": {
    "complete": main_clip("bl_copper_mine_body", "bl_copper_mine_ground", "bl_copper_mine_shadow", ICON),
    "ruins": main_clip("bl_copper_mine_ruins", "bl_copper_mine_ground", "bl_copper_mine_shadow", ICON),
    "fence": {"frames": [still("bl_copper_mine_fence")]},
    "fence_ruins": {"frames": [still("bl_copper_mine_fence_ruins")]},
    # Held at its first frame while idle, and played while the trolley is away.
    "work_static": {"fps": 8, "icon": ICON, "frames": [still(f"bl_copper_mine_work_{step}")
                                                        for step in range(WHEEL_FRAMES)]},
    "complete_above": {"icon": ICON, "frames": [still("bl_copper_mine_lamp")]},
    # The trolley's: the empty trolley over the rails, which are its last frame and stay as its shadow.
    "trolley": {"icon": TROLLEY_ICON, "frames": [still("bl_copper_mine_trolley_5"), still("bl_copper_mine_rails")]},
    **{f"trolley_{stage}": {"icon": TROLLEY_ICON, "frames": [still(f"bl_copper_mine_trolley_{stage}"),
                                                              still("bl_copper_mine_rails")]}
       for stage in range(1, 6)},
}}})

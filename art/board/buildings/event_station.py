"""Saves the fair booth that _event_station draws, with its clips: the look of no fair, and the festive one of
the fairs of building level 1."""

from board.buildings._event_station import YARD, booth_ruins, booth_with_flags, ground, shadow
from board.buildings._yard import building_clips, main_clip, save_building, write_clips
from kit.svg import save

KIND = "bl_event_station"
save_building(KIND, booth_with_flags(), booth_ruins(), ground(), shadow())
save(f"{KIND}_body1", booth_with_flags(festive=True))

# Where hints and bars stand, in art pixels from the front corner, upward.
ICON = [0, 170]
write_clips("event_station.clips", {KIND: {"size": list(YARD.size), "clips": {
    **building_clips(KIND, YARD, ICON),
    "complete1": main_clip(f"{KIND}_body1", f"{KIND}_ground", f"{KIND}_shadow", ICON),
}}})

"""The garden's larger choice of decorations and their clips, written beside them into decor_garden.clips.

A still decoration has its "base" and its shadow "sh1"; one that moves has a "period" loop over its base.
"""

import json
import os
from pathlib import Path

from board import _decor_garden as art
from board._decor import round_shadow
from kit.svg import save

#: kind: (footprint, the drawing, where its hints stand, its shadow's radius or None if drawn in)
STILLS = {
    "dc_birdhouse": ((1, 1), art.birdhouse, 90, 10),
    "dc_wheelbarrow": ((1, 1), art.wheelbarrow, 60, 17),
    "dc_garden_gnome": ((1, 1), art.garden_gnome, 70, 12),
    "dc_scarecrow": ((1, 1), art.scarecrow, 95, 14),
    "dc_bush_rose": ((1, 1), art.rose_bush, 55, None),
    "dc_haystack": ((1, 1), art.haystack, 60, None),
    "dc_toadstool": ((1, 1), art.toadstool, 65, None),
    "dc_topiary": ((1, 1), art.topiary, 85, 13),
    "dc_windmill_toy": ((1, 1), art.windmill, 90, 12),
    "dc_statue": ((1, 1), art.statue, 95, 15),
    "dc_fireflies_jar": ((1, 1), art.fireflies_jar, 75, None),
    "dc_bird_bath": ((1, 1), art.bird_bath, 65, None),
    "dc_street_clock": ((1, 1), art.street_clock, 120, 10),
    "dc_swing": (art.SWING, art.swing, 95, None),
    "dc_hammock": (art.HAMMOCK, art.hammock, 70, None),
    "dc_flower_arch": (art.ARCH, art.flower_arch, 105, None),
    "dc_flower_bicycle": (art.BICYCLE, art.flower_bicycle, 80, None),
    "dc_well": (art.BIG, art.well, 115, None),
    "dc_picnic_table": (art.BIG, art.picnic_table, 60, None),
    "dc_fountain": (art.BIG, art.fountain, 95, None),
    "dc_garden_pond": (art.BIG, art.garden_pond, 60, None),
    "dc_camping_tent": (art.BIG, art.camping_tent, 80, None),
    "dc_gazebo": (art.BIG, art.gazebo, 140, None),
    "dc_balloon": (art.BIG, art.balloon_basket, 190, None),
}

#: kind: (the loop's frames, its frames a second, the drawing of one frame, the still picture under it)
LOOPS = {
    "dc_fountain": ([0, 1, 2, 3], 8, art.fountain_spray),
    "dc_windmill_toy": ([0, 1, 2, 3], 8, art.windmill_sails),
    "dc_fireflies_jar": ([0, 1, 2, 1], 3, art.fireflies),
    "dc_camping_tent": ([0, 1, 2, 3, 2, 1], 8, art.campfire_flame),
    "dc_balloon": ([0, 1, 2, 3, 2, 1], 3, art.balloon),
}


def hull(*points):
    return [list(point) for point in points]


def side(x, y):
    return art.side_point(art.HAMMOCK, x, y)


#: The hit shapes of those whose solid parts leave the middle of their front cell bare (a wheelbarrow stands on
#: its legs, a well is round), so that a tap there finds them too: the outline of each from its front corner.
OUTLINES = {
    "dc_wheelbarrow": [hull((-26, -49), (22, -49), (22, -7), (-26, -7))],
    "dc_well": [hull((-30, -104), (30, -104), (30, -18), (0, -4), (-30, -18))],
    "dc_picnic_table": [hull((-40, -60), (40, -60), (40, -18), (0, -2), (-40, -18))],
    "dc_fountain": [hull((-31, -84), (31, -84), (31, -18), (0, -4), (-31, -18))],
    "dc_garden_pond": [hull((-33, -50), (33, -50), (33, -18), (0, -4), (-33, -18)),
                       hull((-21, -66), (-6, -66), (-6, -48), (-21, -48))],
    "dc_gazebo": [hull((-40, -100), (0, -132), (40, -100), (40, -18), (0, -4), (-40, -18))],
    "dc_balloon": [hull((-44, -170), (44, -170), (44, -82), (12, -40), (12, -18), (0, -4), (-12, -18), (-12, -40),
                        (-44, -82))],
    "dc_hammock": [hull(side(2, -48), side(70, -48), side(70, 5), side(2, 5))],
}

#: What a loop's still picture shows beside the drawing itself.
UNDER_THE_LOOP = {"dc_camping_tent": art.campfire}


def still(sprite, icon=None):
    clip = {"frames": [[[sprite, 0, 0]]]}
    if icon:
        clip["icon"] = [0, icon]
    return clip


clips = {}
for kind, (size, draw, icon, shadow) in STILLS.items():
    extra = UNDER_THE_LOOP.get(kind)
    save(f"{kind}_base", draw(), extra() if extra else None, outline=OUTLINES.get(kind))
    kind_clips = {"base": still(f"{kind}_base", icon)}
    if shadow:
        save(f"{kind}_sh1", round_shadow(shadow), outline=[])
        kind_clips["sh1"] = still(f"{kind}_sh1")
    if kind in LOOPS:
        frames, fps, frame_of = LOOPS[kind]
        for frame in sorted(set(frames)):
            save(f"{kind}_loop_{frame}", frame_of(frame), outline=[])
        kind_clips["period"] = {"fps": fps, "frames": [[[f"{kind}_loop_{frame}", 0, 0]] for frame in frames]}
    clips[kind] = {"size": list(size), "clips": kind_clips}

Path(os.environ["QUOFFLES_BAKE_DIR"], "decor_garden.clips").write_text(json.dumps(clips, indent=1), encoding="utf-8")

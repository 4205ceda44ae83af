"""Decorations and floor tiles, and their clips, written beside them into decor.clips.

A decoration's "base" is its picture and "sh1" its shadow; one that draws its flipped side itself has
"base2" and "sh2", or the pair "left" and "right" beside its base. A loop ("period", "anim") plays over
the base. A tile's "stand" has one frame for each look, of which a tile shows one.
"""

import json
import os
from pathlib import Path

from board._decor import (BENCH, bench, bench_shadow, bricks, cairn, cobbles, flagstones, flowerpot, flowers,
                          gravel, lantern, lantern_flame, mosaic, planks, round_shadow, signpost, signpost_arm)
from kit.svg import save

save("dc_bench_base", bench(False))
save("dc_bench_base2", bench(True))
save("dc_bench_sh1", bench_shadow(False), outline=[])
save("dc_bench_sh2", bench_shadow(True), outline=[])
save("dc_lantern_base", lantern())
for frame in range(4):
    save(f"dc_lantern_flame_{frame}", lantern_flame(frame), outline=[])
save("dc_flowerpot_base", flowerpot())
for frame in range(4):
    save(f"dc_flowerpot_flowers_{frame}", flowers(frame))
save("dc_signpost_base", signpost())
save("dc_signpost_left", signpost_arm(True))
save("dc_signpost_right", signpost_arm(False))
save("dc_cairn_base", cairn())
save("decor_shadow_small", round_shadow(14), outline=[])
save("decor_shadow_medium", round_shadow(20), outline=[])
for look in range(3):
    save(f"tl_cobble_{look}", cobbles(look))
for look in range(2):
    save(f"tl_planks_{look}", planks(look))
#: The tiles drawn by a function of their look, and how many looks each has.
TILES = {"tl_flagstone": (flagstones, 3), "tl_brick": (bricks, 2), "tl_gravel": (gravel, 3), "tl_mosaic": (mosaic, 4)}
for kind, (draw, looks) in TILES.items():
    for look in range(looks):
        save(f"{kind}_{look}", draw(look))


def still(sprite, icon=None):
    clip = {"frames": [[[sprite, 0, 0]]]}
    if icon:
        clip["icon"] = [0, icon]
    return clip


def loop(sprites, fps):
    return {"fps": fps, "frames": [[[sprite, 0, 0]] for sprite in sprites]}


clips = {
    "dc_bench": {"size": list(BENCH), "clips": {
        "base": still("dc_bench_base", 50), "base2": still("dc_bench_base2", 50),
        "sh1": still("dc_bench_sh1"), "sh2": still("dc_bench_sh2")}},
    "dc_lantern": {"size": [1, 1], "clips": {
        "base": still("dc_lantern_base", 100), "sh1": still("decor_shadow_small"),
        "period": loop([f"dc_lantern_flame_{frame}" for frame in (0, 1, 2, 3, 2, 1)], 8)}},
    "dc_flowerpot": {"size": [1, 1], "clips": {
        "base": still("dc_flowerpot_base", 70), "sh1": still("decor_shadow_small"),
        "anim": loop([f"dc_flowerpot_flowers_{frame}" for frame in range(4)], 3)}},
    "dc_signpost": {"size": [1, 1], "clips": {
        "base": still("dc_signpost_base", 80), "left": still("dc_signpost_left"),
        "right": still("dc_signpost_right"), "sh1": still("decor_shadow_small"),
        "sh2": still("decor_shadow_small")}},
    "dc_cairn": {"size": [1, 1], "clips": {
        "base": still("dc_cairn_base", 55), "sh1": still("decor_shadow_medium")}},
    "tl_cobble": {"size": [1, 1], "clips": {
        "stand": {"icon": [0, 20], "frames": [[[f"tl_cobble_{look}", 0, 0]] for look in range(3)]}}},
    "tl_planks": {"size": [1, 1], "clips": {
        "stand": {"icon": [0, 20], "frames": [[[f"tl_planks_{look}", 0, 0]] for look in range(2)]}}},
}
for kind, (_, looks) in TILES.items():
    clips[kind] = {"size": [1, 1], "clips": {
        "stand": {"icon": [0, 20], "frames": [[[f"{kind}_{look}", 0, 0]] for look in range(looks)]}}}
Path(os.environ["QUOFFLES_BAKE_DIR"], "decor.clips").write_text(json.dumps(clips, indent=1), encoding="utf-8")

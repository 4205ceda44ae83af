"""Seedbeds with the crops that grow in them, the fruit trees and the flowerbeds, and their clips.

The clips are written beside the pictures, into crops.clips. A seedbed shows its soil as its ground in five
frames: clean, then lightly and thickly overgrown, two of each so that neighbouring beds differ. A crop's kind
has the clips "step1" to "step3", which a bed takes on while the crop grows in it. A fruit tree's "stand" is
empty, growing and ripe, then its ground and its shadow; a flowerbed's "step1" to "step7" each show the
bed's state over its ring of pebbles, which lies on the ground as its shadow.
"""

import json
import os
from pathlib import Path

from board._flowers import BEDS, flowers
from board._garden import (BED, CROPS, SOIL, TILLED, TREE, WEED_FRAMES, apple_tree, at, bed_rim, flowerbed,
                           placed, seedbed_soil, tree_ground, weeds)
from board._orchard import TREES, fruit_tree
from board._vegetables import CROPS as VEGETABLES
from kit import shapes
from kit.paint import inked, line, soft_shadow
from kit.svg import group, save

#: How much larger a seedling is drawn than the crop's own first leaves, so that a bed just sown reads as
#: sown at the usual zoom, and not as bare soil.
SEEDLING_SCALE = 1.3


def sown(seedling):
    """A seedling standing on its own little hill of fresh, dark earth, which lifts it off the tilled soil."""
    hill = [inked(shapes.ellipse(0, 0.5, 9, 4), TILLED.shaded(0.15), ink=TILLED.edge, width=0.9),
            line("M-6-1Q0-3.6 6-1", SOIL.light, 1.4, opacity=0.7)]
    return [hill, group(seedling, scale=SEEDLING_SCALE)]


ALL_CROPS = {**CROPS, **VEGETABLES}
save("seedbed_soil", seedbed_soil())
for frame, (count, seed) in WEED_FRAMES.items():
    save(f"seedbed_weeds_{frame}", weeds(count, seed))
for name, (draw, spots) in ALL_CROPS.items():
    for step in (1, 2, 3):
        save(f"crop_{name}_{step}", placed(BED, spots, lambda index, u, v: sown(draw(1)) if step == 1 else draw(step)))
for state, name in enumerate(("empty", "growing", "ripe")):
    save(f"apple_tree_{name}", apple_tree(state))
save("apple_tree_ground", tree_ground())
save("apple_tree_shadow", group(soft_shadow(56), at=at(TREE, 1, 1)), outline=[])
save("flowerbed_rim", bed_rim())
for iteration in range(1, 8):
    save(f"flowerbed_{iteration}", flowerbed(iteration))
for name in TREES:
    for state, stage in enumerate(("empty", "growing", "ripe")):
        save(f"{name}_tree_{stage}", fruit_tree(name, state))
for name in BEDS:
    for iteration in range(1, 8):
        save(f"flowerbed_{name}_{iteration}", flowers(name, iteration))


def still(*sprites):
    return [[sprite, 0, 0] for sprite in sprites]


BED_ICON = [0, 70]
clips = {
    "sb_seedbed": {"size": list(BED), "clips": {
        "stand": {"icon": BED_ICON, "frames": [still("seedbed_soil")] +
                  [still("seedbed_soil", f"seedbed_weeds_{frame}") for frame in WEED_FRAMES]},
    }},
    "te_apple": {"size": list(TREE), "clips": {
        "stand": {"icon": [0, 170], "frames": [still(f"apple_tree_{name}") for name in
                                               ("empty", "growing", "ripe", "ground", "shadow")]},
    }},
    "fl_tulips": {"size": list(BED), "clips": {
        f"step{iteration}": {"icon": BED_ICON, "frames": [still(f"flowerbed_{iteration}"), still("flowerbed_rim")]}
        for iteration in range(1, 8)
    }},
}
for name in TREES:
    clips[f"te_{name}"] = {"size": list(TREE), "clips": {
        "stand": {"icon": [0, 170], "frames": [still(f"{name}_tree_{stage}") for stage in ("empty", "growing", "ripe")] +
                  [still("apple_tree_ground"), still("apple_tree_shadow")]},
    }}
for name in BEDS:
    clips[f"fl_{name}"] = {"size": list(BED), "clips": {
        f"step{iteration}": {"icon": BED_ICON, "frames": [still(f"flowerbed_{name}_{iteration}"), still("flowerbed_rim")]}
        for iteration in range(1, 8)
    }}
for name in ALL_CROPS:
    clips[f"pl_{name}"] = {"clips": {f"step{step}": {"icon": BED_ICON, "frames": [still(f"crop_{name}_{step}")]}
                                     for step in (1, 2, 3)}}
Path(os.environ["QUOFFLES_BAKE_DIR"], "crops.clips").write_text(json.dumps(clips, indent=1), encoding="utf-8")

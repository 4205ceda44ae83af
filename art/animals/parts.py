"""The animals of the valley: their parts, and the two rigs of each that place them (see _animal.py)."""

import json
import os
from pathlib import Path

from animals._animal import SPECIES, drawn, order, parts, scaled
from kit.icons import save_icon
from kit.svg import group, save

clips = {}
for sp in SPECIES:
    table = parts(sp)
    for name in table:
        # The shadow is not the animal: a tap is meant for what is drawn above it.
        save(f"an_{sp.name}_{name}", drawn(sp, name, table), **({"outline": []} if name == "shadow" else {}))
    rigs = {view: {"frames": [[[f"an_{sp.name}_{name}", *scaled(table[name][0], sp)] for name in order(sp, view)]]}
            for view in ("front", "back")}
    clips[f"animal_{sp.name}"] = {"size": [1, 1], "clips": rigs}

Path(os.environ["QUOFFLES_BAKE_DIR"], "animals.clips").write_text(json.dumps(clips, indent=1), encoding="utf-8")

# Their portraits, the pictures of their kinds: the head from the front, within 60 of the icon's middle.
PORTRAIT = ["front_ear_far", "front_head", "front_eyes", "front_ear_near"]
for sp in SPECIES:
    table = parts(sp)
    names = ["front_ear_near", "front_ear_far", "front_head", "front_eyes"] if sp.ears == "long" else PORTRAIT
    # As large as the other pictures of kinds; long ears and the raccoon's tall cap reach higher, so such a head is
    # drawn a little smaller and lower to keep them in.
    scale, drop = (2.1, 10) if sp.ears == "long" else (2.3, 6) if sp.name == "raccoon" else (2.5, -6)
    head = group([table[name][1]() for name in names], at=(-7 * scale, 62 * scale - 10 + drop), scale=scale)
    save_icon(f"un_{sp.name}", head)

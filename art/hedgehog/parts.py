"""The hedgehog on the board: his parts, and the two rigs that place them (see _puppet.py)."""

import json
import os
from pathlib import Path

from hedgehog._puppet import BACK, FRONT, PARTS, at_joint, stands_at
from kit.svg import save

for name, (joint, draw) in PARTS.items():
    save(f"hh_{name}", at_joint(joint, draw()), outline=[])

rigs = {view: {"frames": [[[f"hh_{name}", *stands_at(name, view)] for name in parts]]}
        for view, parts in (("front", FRONT), ("back", BACK))}
clips = {"hedgehog": {"size": [1, 1], "clips": rigs}}
Path(os.environ["QUOFFLES_BAKE_DIR"], "hedgehog.clips").write_text(json.dumps(clips, indent=1), encoding="utf-8")

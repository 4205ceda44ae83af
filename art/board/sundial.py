"""The sundial, which the sheep sends by post, and its clips, written beside it into sundial.clips."""

import json
import os
from pathlib import Path

from board._decor import round_shadow
from board._sundial import sundial
from kit.svg import save

save("dc_sundial_base", sundial())
save("decor_shadow_sundial", round_shadow(18), outline=[])

clips = {"dc_sundial": {"size": [1, 1], "clips": {
    "base": {"frames": [[["dc_sundial_base", 0, 0]]], "icon": [0, 70]},
    "sh1": {"frames": [[["decor_shadow_sundial", 0, 0]]]}}}}
Path(os.environ["QUOFFLES_BAKE_DIR"], "sundial.clips").write_text(json.dumps(clips, indent=1), encoding="utf-8")

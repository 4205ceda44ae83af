"""Draws the game's icon for the desktop: the hedgehog's smiling head on a meadow-green tile.

    make_icon.py ART_FOLDER OUTPUT.svg
"""

import os
import sys
import tempfile
from pathlib import Path

art, output = Path(sys.argv[1]), Path(sys.argv[2])
sys.path.insert(0, str(art))

from kit import faces, shapes  # noqa: E402
from kit.paint import fill, highlight, inked, line, rounded  # noqa: E402
from kit.palette import GRASS, INK, Ramp  # noqa: E402
from kit.svg import group, save  # noqa: E402

FUR = Ramp("#fff0d6", "#f3c996")
QUILLS = Ramp("#b5794a", "#6b4026")

tile = inked(shapes.rect(8, 8, 240, 240, 52), rounded(GRASS), width=4)
shine = fill(shapes.ellipse(92, 44, 70, 20), "#ffffff", opacity=0.25)
smile = line("M100 170Q120 188 140 170", INK, 3.4)
head = group(faces.hedgehog_head(QUILLS, FUR), faces.hedgehog_eyes(), smile, highlight(94, 104, 8, 4),
             at=(8, 22))

with tempfile.TemporaryDirectory() as folder:
    os.environ["QUOFFLES_BAKE_DIR"] = folder
    save("quoffles", tile, shine, head, size=(256, 256))
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes((Path(folder) / "quoffles.svg").read_bytes())

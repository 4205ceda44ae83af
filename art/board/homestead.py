"""The hedgehog's house with its smoking chimney, and the mailbox whose flag goes up when post comes.

Each picture's pivot is the front corner of its kind's footprint, where the clips place it. The clips
themselves are written beside the pictures, into homestead.clips.
"""

import json
import os
from pathlib import Path

from kit import iso, shapes
from kit.paint import highlight, inked, line, rounded, sideways
from kit.palette import ALERT, GOLD, INK, STONE, WOOD, Ramp
from kit.svg import group, save
from loading._props import cottage

HOUSE = (5, 4)
SMOKE = Ramp("#fbfaf6", "#c9c4bd")
#: Where the smoke leaves the chimney, from the house's front corner.
CHIMNEY = tuple(a - b for a, b in zip(iso.project(1.5, 2.55, 121), iso.project(*HOUSE)))
#: Where the flag is hinged to the mailbox, from the front corner of its cell.
HINGE = (11, -56)


def from_front(size, *children):
    front = iso.project(*size)
    return group(*children, at=(-front[0], -front[1]))


def puff(radius):
    lobes = [(-radius * 0.45, radius * 0.1, radius * 0.7), (radius * 0.4, radius * 0.15, radius * 0.65),
             (0, -radius * 0.3, radius * 0.8)]
    body = "".join(shapes.circle(x, y, r) for x, y, r in lobes)
    return [inked(body, rounded(SMOKE), ink=SMOKE.edge, width=1.4),
            highlight(-radius * 0.3, -radius * 0.55, radius * 0.28, radius * 0.16)]


def mailbox():
    post = shapes.rect(-2.5, -47, 5, 38, 1.5)
    box = shapes.rect(-13, -64, 26, 17, 7)
    slot = shapes.rect(-8, -58, 12, 2.4, 1.2)
    return [inked(shapes.ellipse(0, -9, 9, 4.5), STONE.shaded(0.1), width=1.2),
            inked(post, sideways(WOOD)), inked(box, rounded(Ramp("#7fb8f0", "#3d6fc2")), line(slot, INK, 2)),
            highlight(-7, -60, 4, 2)]


def flag(degrees):
    """The flag on its arm, turned up from lying along the box by `degrees`."""
    arm = shapes.rect(-1.5, -18, 3, 19, 1.5)
    banner = shapes.polygon((1, -18), (12, -14.5), (1, -11))
    return group(inked(banner, rounded(ALERT), ink=ALERT.edge, width=1.2), inked(arm, GOLD, width=1.2),
                 rotate=90 - degrees)


save("house", from_front(HOUSE, cottage()))
PUFFS = [(0, 5, 1.0), (1, 7, 0.95), (2, 9, 0.85), (3, 11, 0.65)]
for index, radius, opacity in PUFFS:
    save(f"house_smoke_{index}", group(puff(radius), opacity=opacity), outline=[])

save("mailbox", mailbox())
for index, degrees in enumerate((0, 45, 90)):
    save(f"mailbox_flag_{index}", flag(degrees))


def smoke_frame(step, steps):
    """Three puffs, each a third of the way behind the next, rising and drifting with the wind."""
    placements = [["house", 0, 0]]
    for lag in range(3):
        share = ((step + lag * steps / 3) % steps) / steps
        size = min(len(PUFFS) - 1, int(share * len(PUFFS)))
        placements.append([f"house_smoke_{size}", round(CHIMNEY[0] + 16 * share + 3 * share * share),
                           round(CHIMNEY[1] - 8 - 70 * share)])
    return placements


def mailbox_frame(flag_step):
    return [["mailbox", 0, 0], [f"mailbox_flag_{flag_step}", *HINGE]]


clips = {
    "bl_house": {"size": list(HOUSE), "clips": {
        "stand": {"fps": 6, "icon": [0, 230], "frames": [smoke_frame(step, 12) for step in range(12)]},
        "still": {"frames": [[["house", 0, 0]]], "icon": [0, 230]},
    }},
    "bl_mailbox": {"size": [1, 1], "clips": {
        "stand": {"frames": [mailbox_frame(0)], "icon": [0, 80]},
        "flag_up": {"frames": [mailbox_frame(2)], "icon": [0, 80]},
        # Played once, and then the object holds its last frame or shows "flag_up".
        "flag_raise": {"fps": 8, "frames": [mailbox_frame(0), mailbox_frame(1), mailbox_frame(2)], "icon": [0, 80]},
    }},
}
Path(os.environ["QUOFFLES_BAKE_DIR"], "homestead.clips").write_text(json.dumps(clips, indent=1), encoding="utf-8")

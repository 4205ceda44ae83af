"""The scaffolding that stands around a building while it is being built: pieces of 2, 3 and 4 cells, each
along u ("left") or along v ("right"), drawn from the front corner of its own cells. The building lays them
along its footprint's edges, so their planks run on from one piece into the next.
"""

from board.buildings._yard import Footprint, plank, still, write_clips
from kit import iso, shapes
from kit.paint import inked, line, sideways
from kit.palette import ALERT, BARK, INK, WOOD, Ramp
from kit.svg import group, save

# About as high as a small building's walls, so that the scaffolds do not tower over what they stand around.
HEIGHT = 54
POLE = WOOD.shaded(0.15)
DECKS = (24, 46)


def pole(u, v):
    x, y = iso.project(u, v)
    return group(inked(shapes.rect(-2.6, -HEIGHT, 5.2, HEIGHT + 2, 2), sideways(POLE), width=1.4), at=(x, y))


def piece(length, along):
    frame = Footprint((length, 1) if along == "u" else (1, length))

    def point(share, z):
        return (share, 0.5, z) if along == "u" else (0.5, share, z)

    poles = [pole(*point(i + 0.5, 0)[:2]) for i in range(length)]
    decks = [plank(point(0, z), point(length, z), 5, WOOD) for z in DECKS]
    braces = [line(shapes.polyline(iso.project(*point(i + 0.5, 6)), iso.project(*point(i + 1.5, HEIGHT - 10))),
                   BARK.dark, 2.4, opacity=0.9) for i in range(0, length - 1, 2)]
    ties = [line(shapes.polyline(iso.project(*point(i + 0.5, z - 3)), iso.project(*point(i + 0.5, z + 3))), INK, 3)
            for i in range(length) for z in DECKS]
    return frame.place(braces, poles, decks, ties)


clips = {}
for length in (2, 3, 4):
    for name, along in (("left", "u"), ("right", "v")):
        save(f"scaffolding_{name}{length}", piece(length, along))
        clips[f"{name}{length}"] = {"frames": [still(f"scaffolding_{name}{length}")]}

# A set of pictures that buildings borrow; without a size of its own it never stands on the board.
write_clips("scaffolding.clips", {"scaffolding": {"clips": clips}})


def pennant(step):
    """A little flag on a pole that flies over a building site, its tip swinging with the wind."""
    swing = (0, 5, 2, -4)[step]
    cloth = shapes.blob((2, -126), (30, -122 + swing), (44, -116 + swing * 1.4), (30, -112 + swing), (2, -108))
    return [line("M0 0V-130", INK, 5.4), line("M0 0V-130", WOOD.light, 2.8),
            inked(cloth, Ramp("#ffd36b", "#f2a31b"), line("M4-118Q20-117 34-115", Ramp("#ffd36b", "#f2a31b").edge,
                                                        1.2, opacity=0.6), width=1.4),
            inked(shapes.circle(0, -131, 3), ALERT, width=1.1)]


for step in range(4):
    save(f"pennant_{step}", pennant(step), outline=[])

"""The fruit trees besides the apple: each empty, growing (in blossom, with small green fruit) and ripe.

A tree stands in the middle of its footprint, as the apple tree does, and shares its ground and shadow.
"""

from board._garden import TREE, UNRIPE, at, sprigs, tree_leaf
from kit import shapes
from kit.paint import fill, highlight, inked, line, rounded
from kit.palette import BARK, LEAVES, Ramp
from kit.plants import flower, foliage, trunk
from kit.svg import group

PEAR = Ramp("#f4f08a", "#b9b232")
CHERRY = Ramp("#ff6b7a", "#a8102c")
PLUM = Ramp("#b28ae8", "#4f2a8a")
PLUM_LEAVES = Ramp("#8fd07a", "#2f7c5a")
CHERRY_LEAVES = Ramp("#a6e066", "#3a8a3a")


def pear(x, y, ramp, size=1.0):
    s = size
    body = (f"M{x} {y - 6 * s}C{x + 3 * s} {y - 6 * s} {x + 3 * s} {y - 2 * s} {x + 5 * s} {y + 1 * s}"
            f"C{x + 7 * s} {y + 5 * s} {x + 4 * s} {y + 8 * s} {x} {y + 8 * s}C{x - 4 * s} {y + 8 * s} {x - 7 * s} "
            f"{y + 5 * s} {x - 5 * s} {y + 1 * s}C{x - 3 * s} {y - 2 * s} {x - 3 * s} {y - 6 * s} {x} {y - 6 * s}Z")
    return [inked(body, rounded(ramp), ink=ramp.edge, width=1),
            line(shapes.curve((x, y - 6 * s), (x + 1, y - 9 * s), (x + 2.5, y - 10 * s)), BARK.dark, 1.2),
            highlight(x - 2 * s, y + 1 * s, 1.2 * s, 2.2 * s, rotate=-15, opacity=0.7)]


def cherries(x, y, ramp, size=1.0):
    s = size
    return [line(f"M{x - 3 * s} {y}Q{x - 2 * s} {y - 7 * s} {x + 1} {y - 10 * s}"
                 f"M{x + 3 * s} {y + 1}Q{x + 3 * s} {y - 6 * s} {x + 1} {y - 10 * s}", BARK.dark, 1),
            [[inked(shapes.circle(cx, cy, 3 * s), rounded(ramp), ink=ramp.edge, width=0.9),
              highlight(cx - 1 * s, cy - 1 * s, 0.9 * s, 0.6 * s, opacity=0.8)]
             for cx, cy in ((x - 3 * s, y + 2 * s), (x + 3 * s, y + 3 * s))]]


def plum(x, y, ramp, size=1.0):
    s = size
    return [inked(shapes.ellipse(x, y, 3.6 * s, 4.6 * s), rounded(ramp),
                  line(f"M{x + 0.5} {y - 4 * s}Q{x + 2 * s} {y} {x + 0.5} {y + 4 * s}", ramp.edge, 0.7, opacity=0.5),
                  ink=ramp.edge, width=0.9),
            highlight(x - 1.4 * s, y - 1.6 * s, 1 * s, 1.6 * s, rotate=-20, opacity=0.55)]


PEAR_CROWN = [(0, -134, 22), (-22, -116, 22), (22, -118, 22), (-26, -90, 21), (26, -92, 21), (0, -108, 25),
              (12, -72, 20), (-12, -72, 20)]
PEAR_SPOTS = [(-16, -112), (12, -124), (22, -96), (-26, -86), (0, -92), (18, -72), (-10, -70), (4, -110)]

# Low and wide, on a short trunk that forks.
CHERRY_CROWN = [(-30, -92, 24), (30, -94, 24), (0, -100, 26), (-52, -72, 20), (52, -74, 20), (0, -78, 28),
                (-28, -62, 22), (28, -62, 22)]
CHERRY_SPOTS = [(-34, -86), (6, -98), (34, -84), (-52, -68), (-8, -74), (48, -64), (-24, -56), (22, -58),
                (-14, -92), (24, -96)]

PLUM_CROWN = [(-4, -116, 26), (-30, -98, 24), (26, -100, 25), (-36, -76, 21), (36, -78, 21), (-2, -88, 28),
              (16, -66, 21), (-18, -66, 22)]
PLUM_SPOTS = [(-24, -94), (8, -108), (26, -86), (-34, -70), (2, -78), (32, -64), (-14, -60), (14, -62)]

#: Each tree: its crown, where its fruit hang, its leaves, its blossom, how it draws a fruit and in what colour.
TREES = {
    "pear": (PEAR_CROWN, PEAR_SPOTS, LEAVES, "#fffaf0", pear, PEAR),
    "cherry": (CHERRY_CROWN, CHERRY_SPOTS, CHERRY_LEAVES, "#ffc8dc", cherries, CHERRY),
    "plum": (PLUM_CROWN, PLUM_SPOTS, PLUM_LEAVES, "#f4e8ff", plum, PLUM),
}


def fruit_tree(name, state):
    """0 empty, 1 growing, 2 ripe."""
    crown, spots, ramp, blossom, fruit, color = TREES[name]
    parts = [trunk(14 if name == "pear" else 16, 50 if name == "cherry" else 64)]
    if name == "cherry":
        parts += [line(shapes.curve((-2, -46), (-12, -58), (-24, -66)), BARK.edge, 9), line(
            shapes.curve((-2, -46), (-12, -58), (-24, -66)), BARK.light, 6),
                  line(shapes.curve((2, -46), (12, -58), (24, -66)), BARK.edge, 9), line(
            shapes.curve((2, -46), (12, -58), (24, -66)), BARK.light, 6)]
    leaves = ramp if state else ramp.toward("#b8c05a", 0.25)
    parts += [foliage(crown, leaves, seed=len(name) + 40), sprigs(name, crown, leaves.lit(0.1))]
    if state == 1:
        parts += [flower(point, 4.2, blossom) for point in spots[::2]]
        parts += [fruit(x + 3, y + 5, UNRIPE, 0.7) for x, y in spots[1::2]]
    elif state == 2:
        parts += [fruit(x, y, color) for x, y in spots]
    else:
        parts += [group(tree_leaf(name, 9, ramp.toward("#d9b24a", 0.4)), at=(x, y + 6), rotate=30 * (i - 2))
                  for i, (x, y) in enumerate(spots[:5])]
    return group(parts, at=at(TREE, 1, 1))


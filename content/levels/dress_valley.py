"""Strews the farther areas of valley.json with wild things that suit each land: snowy firs on the snowfields,
firs and birches in the woods, boulders and sandstone in the quarries, reeds and bushes by the water, trees
and bushes on the meadows. The player clears them as any garbage, for what they drop.

Run it in this folder after changing valley.map, valley.land.json or the buildings of valley.json; it keeps
every other object and writes the same rows for the same input. Their ids begin with "dress_"; ids that
have shipped never change, so add new rows at the end of an area's list rather than reordering it.
"""

import json
import math
import random

ORIGIN = (-52, -65)
# What stands in each land, by weight, and at least how many; a larger land gets one for every CELLS_EACH cells.
LANDS = {
    2: (16, [("ga_snow_fir", 5), ("ga_snow_bush", 3), ("ga_snow_stone", 3)]),
    3: (18, [("ga_fir", 4), ("ga_tree", 3), ("ga_birch", 3), ("ga_mossy_stump", 2), ("ga_fern", 2), ("ga_bush", 2)]),
    4: (16, [("ga_boulder", 3), ("ga_sandstone", 3), ("ga_stone", 3), ("ga_dead_tree", 1), ("ga_green_stone", 1)]),
    5: (16, [("ga_tree", 4), ("ga_bush", 3), ("ga_birch", 2), ("ga_thorny_bush", 1), ("ga_grass", 2)]),
    6: (18, [("ga_fir", 4), ("ga_birch", 3), ("ga_fern", 2), ("ga_mossy_stump", 2), ("ga_fallen_log", 1)]),
    7: (16, [("ga_snow_fir", 4), ("ga_snow_stone", 3), ("ga_snow_bush", 2), ("ga_boulder", 1)]),
    8: (16, [("ga_reeds", 3), ("ga_bush", 3), ("ga_tree", 2), ("ga_birch", 2), ("ga_mossy_stump", 1)]),
    9: (16, [("ga_reeds", 3), ("ga_bush", 3), ("ga_tree", 2), ("ga_stone", 1), ("ga_birch", 1)]),
    10: (12, [("ga_tree", 3), ("ga_bush", 3), ("ga_grass", 2), ("ga_birch", 1)]),
    11: (16, [("ga_bush", 3), ("ga_grass", 3), ("ga_stump", 2), ("ga_tree", 2)]),
    12: (14, [("ga_tree", 4), ("ga_bush", 3), ("ga_thorny_bush", 1), ("ga_fern", 1)]),
    13: (16, [("ga_sandstone", 3), ("ga_boulder", 3), ("ga_stone", 2), ("ga_green_stone", 1), ("ga_dead_tree", 1)]),
    14: (16, [("ga_boulder", 3), ("ga_stone", 3), ("ga_dead_tree", 2), ("ga_green_stone", 2), ("ga_fallen_log", 1)]),
    15: (16, [("ga_birch", 3), ("ga_tree", 3), ("ga_bush", 3), ("ga_fern", 2)]),
}
# Then, once every land has those, more of each land's own, one for every MORE_EACH cells, so that no screenful
# of it is bare and no two lands of a kind look alike: a snowfield of firs and drifts and a frosty field of
# stones, a leafy wood and a fir wood, a sandstone quarry, a dell of mossy green stones and a dead wood, an
# orchard meadow, a birch shore and a stony one, a mill meadow, a clearing of old stumps, a bramble of thorns
# and a birch grove. They come after all the first rows, so that those stay as they shipped.
MORE_EACH = 120
MORE = {
    2: [("ga_snow_fir", 3), ("ga_snow_stone", 2), ("ga_snow_bush", 2)],
    3: [("ga_tree", 3), ("ga_fern", 3), ("ga_mossy_stump", 2), ("ga_bush", 2), ("ga_fallen_log", 1)],
    4: [("ga_sandstone", 4), ("ga_boulder", 2), ("ga_stone", 2)],
    5: [("ga_tree", 4), ("ga_bush", 2), ("ga_grass", 2), ("ga_stump", 1)],
    6: [("ga_fir", 4), ("ga_fern", 2), ("ga_fallen_log", 2), ("ga_mossy_stump", 2)],
    7: [("ga_snow_stone", 3), ("ga_boulder", 2), ("ga_snow_fir", 2), ("ga_snow_bush", 1)],
    8: [("ga_reeds", 3), ("ga_birch", 3), ("ga_fern", 1), ("ga_mossy_stump", 1)],
    9: [("ga_reeds", 3), ("ga_stone", 2), ("ga_bush", 2), ("ga_grass", 2)],
    10: [("ga_bush", 3), ("ga_grass", 3), ("ga_tree", 2), ("ga_stump", 1)],
    11: [("ga_stump", 3), ("ga_mossy_stump", 3), ("ga_fallen_log", 2), ("ga_grass", 2), ("ga_tree", 1)],
    12: [("ga_thorny_bush", 4), ("ga_bush", 2), ("ga_fern", 2), ("ga_tree", 1)],
    13: [("ga_green_stone", 3), ("ga_stone", 2), ("ga_fern", 2), ("ga_mossy_stump", 1)],
    14: [("ga_dead_tree", 3), ("ga_fallen_log", 2), ("ga_boulder", 2), ("ga_stone", 1)],
    15: [("ga_birch", 4), ("ga_fern", 2), ("ga_bush", 2), ("ga_tree", 1)],
}
TWO_BY_TWO = ("ga_bush", "ga_tree", "ga_fir", "ga_boulder", "ga_thorny_bush", "ga_snow_bush", "ga_birch",
              "ga_snow_fir", "ga_dead_tree")
# How far each new thing keeps from any other object, from water and from a building's cell.
SPACING = 5
CELLS_EACH = 260
SHORE = 4
CLEAR_OF_BUILDINGS = 10
# The buildings that reach far from their cell: how far back along x and y, and forward, they reach.
REACH = {"bl_rich_gates": (61, 2, 0, 14), "bl_safe_gates": (61, 2, 0, 3), "bl_raccoon_gate": (52, 2, 0, 2),
         "bl_green_fence": (2, 47, 0, 47), "bl_blackthorn_thicket": (47, 22, 0, 2), "bl_glacier": (14, 11, 4, 2),
         "bl_drawbridge": (2, 12, 8, 2), "bl_stone_bridge": (11, 2, 2, 10), "bl_iceberg": (18, 5, 2, 5),
         "bl_old_fence": (2, 46, 0, 46), "bl_rope_bridge": (16, 2, 1, 7), "bl_bridge": (15, 8, 1, 1)}
# Openers that the rows above keep too far from, so that the land around them was left bare: the cells that
# the opener covers (back along x and y, and forward, from its cell); how many cells behind them and in
# front of them stay free, so that the hedgehog walks up to it from any side and nothing tall stands between
# it and the view; and how far out the last pass dresses the land. Its rows come after all the others, so
# that those stay as they shipped.
NEAR_OPENERS = {"bl_avalanche": ((0, 0, 6, 7), 4, 9, 18)}
# How far apart the things of that pass stand, closer than the rest, since the land there is small; and
# what stands too tall or too long to be put in front of an opener.
NEAR_SPACING = 4
TALL = TWO_BY_TWO + ("ga_fallen_log",)


def read_map():
    rows = [line.rstrip("\n") for line in open("valley.map")]
    return [row for row in rows if row and not row.startswith(("#", "origin", "cells", "map"))]


def stray(patch, angle):
    phase = patch.get("seed", 0)
    return 1 + patch.get("wobble", 0) * (0.6 * math.sin(3 * angle + phase) + 0.4 * math.sin(5 * angle + 2.3 * phase))


def in_patch(patch, x, y):
    (cx, cy), (rx, ry) = patch["center"], patch["radius"]
    sx, sy = (x - cx) / rx, (y - cy) / ry
    return math.hypot(sx, sy) <= stray(patch, math.atan2(sy, sx))


def near_line(points, x, y, reach):
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        wx, wy = bx - ax, by - ay
        length2 = wx * wx + wy * wy
        t = max(0.0, min(1.0, ((x - ax) * wx + (y - ay) * wy) / length2)) if length2 else 0.0
        if math.hypot(x - ax - t * wx, y - ay - t * wy) <= reach:
            return True
    return False


def main():
    rows = read_map()
    land = json.load(open("valley.land.json"))
    document = json.load(open("valley.json"))
    kept = [o for o in document["objects"] if not o["id"].startswith("dress_")]

    def area(x, y):
        column, row = x - ORIGIN[0], y - ORIGIN[1]
        if not (0 <= row < len(rows) and 0 <= column < len(rows[row])):
            return 0, False
        letter = rows[row][column]
        return (0, False) if letter == "." else (ord(letter.upper()) - 64, letter.islower())

    def wet(x, y, reach):
        return (any(in_patch({**lake, "radius": [r + reach for r in lake["radius"]]}, x, y) for lake in land["lakes"])
                or any(near_line(river["points"], x, y, river["width"] / 2 + reach) for river in land["rivers"]))

    def on_way(x, y):
        return (any(near_line(path["points"], x, y, path["width"] / 2 + 2) for path in land["paths"])
                or any(near_line(cliff["points"], x, y, 2.5) for cliff in land["cliffs"]))

    blocked = []
    openers = []
    for o in kept:
        x, y = o["pos"]
        if o["kind"] in NEAR_OPENERS:
            openers.append((len(blocked), o))
        if o["kind"].startswith("bl_"):
            back_x, back_y, ahead_x, ahead_y = REACH.get(o["kind"], (8, 8, 2, 2))
            blocked.append((x - back_x - CLEAR_OF_BUILDINGS, y - back_y - CLEAR_OF_BUILDINGS,
                            x + ahead_x + CLEAR_OF_BUILDINGS, y + ahead_y + CLEAR_OF_BUILDINGS))
        else:
            blocked.append((x - SPACING, y - SPACING, x + SPACING, y + SPACING))

    def free(x, y, size):
        for dx in range(size):
            for dy in range(size):
                cx, cy = x - dx, y - dy
                number, path = area(cx, cy)
                if number < 2 or path:
                    return False
        centre = (x - size / 2 + 0.5, y - size / 2 + 0.5)
        if wet(*centre, SHORE + size) or on_way(*centre):
            return False
        return not any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in blocked)

    cells = {}
    for row, line in enumerate(rows):
        for column, letter in enumerate(line):
            if letter != "." and letter.isupper():
                cells.setdefault(ord(letter) - 64, []).append((ORIGIN[0] + column, ORIGIN[1] + row))

    added = {}
    later = []
    for number, (count, weights) in LANDS.items():
        chance = random.Random(number * 7919)
        weighted = [kind for kind, weight in weights for _ in range(weight)]
        candidates = sorted(cells.get(number, []))
        chance.shuffle(candidates)
        count = max(count, len(candidates) // CELLS_EACH)
        placed = 0
        for index, (x, y) in enumerate(candidates):
            if placed == count:
                later.append((number, candidates[index:], placed, max(count, len(candidates) // MORE_EACH)))
                break
            kind = weighted[placed % len(weighted)] if placed < len(weighted) else chance.choice(weighted)
            size = 2 if kind in TWO_BY_TWO else 1
            if not free(x, y, size):
                continue
            placed += 1
            added.setdefault(number, []).append({"id": f"dress_{number}_{placed}", "kind": kind, "param": None,
                                                 "flipped": False, "pos": [x, y]})
            blocked.append((x - SPACING, y - SPACING, x + SPACING, y + SPACING))
    for number, candidates, placed, total in later:
        more = [kind for kind, weight in MORE[number] for _ in range(weight)]
        first = placed
        for x, y in candidates:
            if placed == total:
                break
            kind = more[(placed - first) % len(more)]
            size = 2 if kind in TWO_BY_TWO else 1
            if not free(x, y, size):
                continue
            placed += 1
            added[number].append({"id": f"dress_{number}_{placed}", "kind": kind, "param": None, "flipped": False,
                                  "pos": [x, y]})
            blocked.append((x - SPACING, y - SPACING, x + SPACING, y + SPACING))
    for index, o in openers:
        (back_x, back_y, ahead_x, ahead_y), behind, in_front, reach = NEAR_OPENERS[o["kind"]]
        x, y = o["pos"]
        x0, y0, x1, y1 = x - back_x, y - back_y, x + ahead_x, y + ahead_y
        blocked[index] = (x0 - behind, y0 - behind, x1 + in_front, y1 + in_front)
        near = [(cx, cy) for cx in range(x0 - reach, x1 + reach + 1) for cy in range(y0 - reach, y1 + reach + 1)]
        chance = random.Random(x * 7919 + y)
        chance.shuffle(near)
        for cx, cy in near:
            number, _ = area(cx, cy)
            if number not in LANDS:
                continue
            weighted = [kind for kind, weight in MORE[number] for _ in range(weight)]
            # In front of the opener, only what is low enough not to hide it.
            if cx > x0 - behind and cy > y0 - behind:
                weighted = [kind for kind in weighted if kind not in TALL] or weighted
            kind = chance.choice(weighted)
            size = 2 if kind in TWO_BY_TWO else 1
            if not free(cx, cy, size):
                continue
            rows_of = added.setdefault(number, [])
            rows_of.append({"id": f"dress_{number}_{len(rows_of) + 1}", "kind": kind, "param": None,
                            "flipped": False, "pos": [cx, cy]})
            blocked.append((cx - NEAR_SPACING, cy - NEAR_SPACING, cx + NEAR_SPACING, cy + NEAR_SPACING))
    added = [row for number in LANDS for row in added.get(number, [])]
    with open("valley.json", "w") as out:
        out.write('{\n  "objects": [\n')
        out.write(",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in kept + added))
        out.write("\n  ]\n}\n")


main()

"""Writes the valleys that ship for visits, friend_*.json, from the home meadow of valley.json.

Each keeps the buildings of the home meadow where a new valley has them, and fills the free places around
them in a character of its own. Run it in this folder after changing it, valley.map or valley.json; ids
that have shipped never change.
"""

import json
import random

ORIGIN = (-52, -65)
LAKE = ((88, 98.5), (15, 10))


def read_map():
    rows = [line.rstrip("\n") for line in open("valley.map")]
    return [row for row in rows if row and not row.startswith(("#", "origin", "cells"))]


def free_plots(rows, shipped):
    def at(x, y):
        column, row = x - ORIGIN[0], y - ORIGIN[1]
        return rows[row][column] if 0 <= row < len(rows) and 0 <= column < len(rows[row]) else "."

    def usable(x, y):
        if any(at(x + dx, y + dy) != "A" for dx in range(-3, 2) for dy in range(-3, 2)):
            return False
        (cx, cy), (rx, ry) = LAKE
        if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1:
            return False
        return all(abs(o["pos"][0] - x) >= 6 or abs(o["pos"][1] - y) >= 6 for o in shipped)

    plots = []
    for cell in sorted(((x, y) for x in range(64, 150) for y in range(58, 126) if usable(x, y)),
                       key=lambda c: ((c[0] - 110) ** 2 + (c[1] - 90) ** 2, c)):
        if all(abs(cell[0] - p[0]) >= 4 or abs(cell[1] - p[1]) >= 4 for p in plots):
            plots.append(cell)
    return plots


def in_meadow(rows, pos):
    column, row = pos[0] - ORIGIN[0], pos[1] - ORIGIN[1]
    return 0 <= row < len(rows) and 0 <= column < len(rows[row]) and rows[row][column] in "Aa"


def record(id, kind, pos, param=None):
    return {"id": id, "kind": kind, "param": None if param is None else json.dumps(param), "flipped": False,
            "pos": list(pos)}


# What each valley holds in its free places, by weight, and in which state its buildings stand.
VALLEYS = {
    # An orchard keeper: fruit and flowers everywhere, everything repaired.
    "friend_orchard": {
        "seed": 1, "ruins": False, "count": 34,
        "fill": [("te_apple", {"state": "ready"}, 6), ("fl_tulips", None, 5), ("dc_flowerpot", None, 2),
                 ("dc_bench", None, 1), ("dc_lantern", None, 1), ("ga_grass", None, 2), ("ga_bush", None, 1)],
        "low": [("fl_tulips", None)],
    },
    # A thicket where the owner has just arrived: trees, stumps and brushwood to clear.
    "friend_thicket": {
        "seed": 2, "ruins": True, "count": 38,
        "fill": [("ga_fir", None, 5), ("ga_tree", None, 4), ("ga_bush", None, 4), ("ga_stump", None, 3),
                 ("ga_brushwood", None, 3), ("ga_grass", None, 2), ("dc_signpost", None, 1)],
        "low": [("ga_stump", None), ("ga_brushwood", None), ("ga_bush", None)],
    },
    # A stony farm: beds of ripe vegetables among stones and cairns.
    "friend_quarry": {
        "seed": 3, "ruins": False, "count": 36,
        "fill": [("sb_seedbed", {"state": "ready_for_harvest", "plant": "pl_pumpkin"}, 2),
                 ("sb_seedbed", {"state": "ready_for_harvest", "plant": "pl_tomato"}, 2),
                 ("sb_seedbed", {"state": "ready_for_harvest", "plant": "pl_strawberry"}, 2),
                 ("ga_stone", None, 4), ("ga_boulder", None, 3), ("dc_cairn", None, 2), ("dc_sundial", None, 1)],
        "low": [("ga_stone", None)],
    },
}

KEPT = ("bl_", "tl_", "dc_")

# The owner waits for the player 4 cells along x and 1 along y from the house; nothing tall stands before
# that spot on the screen, so that the owner and the trade are seen. What would, is one of the valley's low
# kinds instead, in turn.
OWNER_OFFSET = (4, 1)
TALL = ("te_", "ga_tree", "ga_fir")


def hides(spot, pos):
    depth = (pos[0] + pos[1]) - (spot[0] + spot[1])
    return 0 < depth <= 16 and abs((pos[0] - pos[1]) - (spot[0] - spot[1])) <= 6


def main():
    rows = read_map()
    shipped = json.load(open("valley.json"))["objects"]
    plots = free_plots(rows, shipped)
    for name, valley in VALLEYS.items():
        chance = random.Random(valley["seed"])
        objects = []
        for o in shipped:
            if not o["kind"].startswith(KEPT) or o["kind"] == "bl_bridge":
                continue
            state = "finished"
            if valley["ruins"] and o["kind"] not in ("bl_house", "bl_mailbox") and o["kind"].startswith("bl_"):
                state = chance.choice(["ruins", "finished"])
            param = {"state": state} if o["kind"].startswith("bl_") else None
            objects.append(record(o["id"], o["kind"], o["pos"], param))
        # The places of the new valley's garbage and garden in the home meadow are free here too; what stands
        # in the other areas is the visited valley's own.
        places = [tuple(o["pos"]) for o in shipped if o["kind"].startswith(("ga_", "sb_", "te_", "fl_", "gb_"))
                  and in_meadow(rows, o["pos"])]
        places += plots
        weighted = [entry for entry in valley["fill"] for _ in range(entry[2])]
        house = next(o["pos"] for o in shipped if o["kind"] == "bl_house")
        spot = (house[0] + OWNER_OFFSET[0], house[1] + OWNER_OFFSET[1])
        lowered = 0
        for i, pos in enumerate(places[: valley["count"]]):
            kind, param, _ = chance.choice(weighted)
            if kind.startswith(TALL) and hides(spot, pos):
                kind, param = valley["low"][lowered % len(valley["low"])]
                lowered += 1
            objects.append(record(f"{name}_{i}", kind, pos, param))
        with open(f"{name}.json", "w") as out:
            out.write('{\n  "objects": [\n')
            out.write(",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in objects))
            out.write("\n  ]\n}\n")


main()

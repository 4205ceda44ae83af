"""Writes valley.map, the valley's areas and paths, from the seeds below and the paths of valley.land.json.

Run it from this folder after changing either: python3 make_valley_map.py
Each cell belongs to the area whose seed is nearest, with a gentle sway so that borders wander. Cells on a
path of the land are the area's path cells.
"""

import json
import math

ORIGIN = (-52, -65)
SIZE = (330, 350)
# Area 1 is the home meadow, with the house and the first lake; 2 is the snowy corner at the top.
SEEDS = [(95, 100), (-10, -25), (100, 5), (190, 0), (255, 50), (10, 75), (-25, 165), (133, 222), (234, 121),
         (170, 140), (250, 225), (45, 250), (185, 268), (-35, 262), (70, 178)]
LETTERS = "ABCDEFGHIJKLMNO"
# The rich lands (area 5) end at the wall of their gates, which runs along x on this row from the river to the
# valley's eastern rim: all north of it is area 5, the moat and all south of it area 9.
RICH_WALL_Y = 90
RICH_WALL_X = 186


def sway(x, y):
    return 7 * math.sin(x * 0.071 + y * 0.043) + 5 * math.sin(y * 0.097 - x * 0.031)


def margin(x, y):
    """How far in from the rectangle's sides the valley begins, so that its rim is not straight."""
    return 3 + 2.5 * (math.sin(x * 0.13) + math.sin(y * 0.11 + 1.7))


def near_segment(point, a, b, reach):
    (px, py), (ax, ay), (bx, by) = point, a, b
    wx, wy = bx - ax, by - ay
    length2 = wx * wx + wy * wy
    t = max(0.0, min(1.0, ((px - ax) * wx + (py - ay) * wy) / length2)) if length2 else 0.0
    return math.hypot(px - ax - t * wx, py - ay - t * wy) <= reach


def main():
    with open("valley.land.json", encoding="utf-8") as file:
        paths = json.load(file)["paths"]
    rows = []
    for j in range(SIZE[1]):
        y = ORIGIN[1] + j
        row = []
        for i in range(SIZE[0]):
            x = ORIGIN[0] + i
            edge = min(i, j, SIZE[0] - 1 - i, SIZE[1] - 1 - j)
            if edge < margin(x, y):
                row.append(".")
                continue
            s = sway(x, y)
            area = min(range(len(SEEDS)), key=lambda k: math.hypot(x + s - SEEDS[k][0], y - s - SEEDS[k][1]))
            if area in (4, 8) and x >= RICH_WALL_X:
                area = 4 if y <= RICH_WALL_Y else 8
            centre = (x + 0.5, y + 0.5)
            on_path = any(near_segment(centre, p["points"][k - 1], p["points"][k], p["width"] / 2)
                          for p in paths for k in range(1, len(p["points"])))
            letter = LETTERS[area]
            row.append(letter.lower() if on_path else letter)
        rows.append("".join(row))
    head = ["# The valley's areas, one character for each cell; see src/core/level/level_map.h.",
            "# Made by make_valley_map.py: change that, or valley.land.json, and run it again.",
            "# Rows grow in y downwards, characters in x to the right. \".\" is no part of the valley.",
            f"origin {ORIGIN[0]} {ORIGIN[1]}"]
    for k, letter in enumerate(LETTERS):
        head.append(f"cells {letter} {k + 1} expansion")
        head.append(f"cells {letter.lower()} {k + 1} path")
    with open("valley.map", "w", encoding="utf-8") as file:
        file.write("\n".join(head + ["map"] + rows) + "\n")


main()

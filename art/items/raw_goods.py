"""What clearing the land and digging in the mine turn up."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded, sideways
from kit.palette import BARK, LEAVES, PATH, STONE, WATER, WHITE, WOOD, Ramp
from kit.svg import group

COAL = Ramp("#676a7c", "#2a2a36")
IRON = Ramp("#cfdeea", "#6f879d")
HEARTWOOD = Ramp("#ffe9b8", "#e9bc78")


def log(at):
    side = "M-12-17L32-42A21 21 0 0 1 54-7L12 17Z"
    grain = "M14-22L34-33M24-9L46-22M30 1L42-6"
    rings = shapes.circle(0, 0, 12) + shapes.circle(0, 0, 5)
    return group(solid(side, linear(BARK, (0.3, 0), (0.7, 1)), line(grain, BARK.edge, 2.2, opacity=0.6), width=3),
                 solid(shapes.circle(0, 0, 20), BARK.light, fill(shapes.circle(0, 0, 17), rounded(HEARTWOOD)),
                       line(rings, WOOD.light, 2), width=3),
                 at=at)


def wood():
    return group(log((-38, 20)), log((2, 34)), log((-16, -8)), at=(-2, 1), scale=0.9)


def bark():
    inside = "M-24-48Q2-64 30-46L22 0H-18Z"
    outside = ("M-28-46L-18-36L-10-42L-2-30L8-37L16-31L31-46Q27-4 34 40L22 52L14 44L4 56L-6 46L-16 53L-29 40"
               "Q-23 0-28-46Z")
    furrows = "M-15-26q4 14-1 26q-2 8 2 16M2-20q-3 10 0 18M18-22q-4 18 1 32q2 12 0 24M-13 26v14M3 30q2 6 0 14"
    return group(solid(inside, HEARTWOOD, line("M-10-56V-30M6-58V-30M20-54V-30", PATH.dark, 1.6)),
                 solid(outside, sideways(BARK), line(furrows, BARK.edge, 3, opacity=0.75),
                       line(shapes.ellipse(3, 13, 5.5, 9), BARK.edge, 2.6),
                       line("M-22-30Q-19-8-21 12", WOOD.lit(0.4).light, 3, opacity=0.7),
                       fill(shapes.scalloped((16, 36), (27, 24), (40, 30), (34, 56), (14, 52)), LEAVES)),
                 rotate=28, scale=0.95)


def leaf():
    blade = "M0-66C18-48 40-26 38 6C36 32 14 44 0 40C-14 44-36 32-38 6C-40-26-18-48 0-66Z"
    veins = "M0 40V-50" + "".join(f"M{-reach} {y - 17}Q{-reach / 2} {y - 4} 0 {y}Q{reach / 2} {y - 4} {reach} {y - 17}"
                                  for y, reach in ((26, 27), (4, 25), (-18, 17)))
    return group(stalk("M0 36Q0 54-7 64", LEAVES.dark, 5),
                 solid(blade, LEAVES, fill("M0-70H50V50H0Z", LEAVES.dark, opacity=0.25),
                       line(veins, LEAVES.lit(0.55).light, 2.8, opacity=0.85)),
                 solid(shapes.circle(17, 5, 6.5), WATER.lit(0.3), highlight(14, 4, 2.6, 1.6, opacity=0.95), width=1),
                 at=(1, 0), rotate=40)


def stone():
    boulder = "M-50 26L-48-2Q-46-10-41-16L-24-36Q-20-40-12-41L14-42Q21-41 25-36L44-10Q47-4 47 4L46 24Q44 33 34 36L-36 38Q-49 36-50 26Z"
    pebble = shapes.blob((18, 50), (16, 24), (40, 14), (58, 30), (56, 50))
    return [solid(boulder, STONE,
                  fill(shapes.polygon((-52, -6), (-22, -46), (22, -46), (14, -14), (-20, -4)), WHITE, opacity=0.4),
                  fill(shapes.polygon((22, -46), (52, -8), (50, 42), (6, 42), (14, -14)), STONE.edge, opacity=0.25),
                  line("M-22 38L-18 24L-26 15M-18 24L-8 18", STONE.edge, 2.4, opacity=0.7),
                  highlight(-20, -26, 9, 3.6, opacity=0.8)),
            solid(pebble, rounded(STONE), highlight(31, 27, 5, 2.4, opacity=0.8), width=3)]


def lump(at, scale, rotate):
    corners = ((-30, 12), (-25, -14), (-6, -28), (20, -22), (31, 2), (20, 24), (-14, 26))
    peak = (-2, -2)
    return group(solid(shapes.polygon(*corners), COAL,
                       fill(shapes.polygon(*corners[1:4], peak), WHITE, opacity=0.22),
                       fill(shapes.polygon(*corners[3:6], peak), COAL.dark, opacity=0.7),
                       line(shapes.polyline((-19, -12), (-5, -22)), WHITE, 3, opacity=0.75), width=3.2 / scale),
                 at=at, scale=scale, rotate=rotate)


def coal():
    return [lump((0, -13), 1.25, 5), lump((-28, 26), 0.9, -14), lump((28, 27), 0.85, 24)]


def iron():
    """A length of girder, so that nobody takes it for an ingot of gold."""
    end = ((-52, -8), (-2, -2), (-2, 11), (-20, 9), (-20, 33), (-2, 35), (-2, 48), (-52, 42), (-52, 29), (-34, 31),
           (-34, 7), (-52, 5))

    def face(index, paint):
        start, stop = end[index], end[index + 1]
        far = [(x + 54, y - 38) for x, y in (stop, start)]
        return solid(shapes.polygon(start, stop, *far), paint, width=2.6)

    rivets = [solid(shapes.ellipse(x, y, 4.2, 2.8), IRON, width=1.4)
              for x, y in ((-8, -10), (10, -23), (28, -35), (-32, -13), (-14, -26), (4, -38))]
    return [face(8, IRON.light), face(5, IRON.dark), face(4, IRON.at(0.35)), face(3, IRON.shaded(0.3).dark),
            face(1, IRON.dark), face(0, IRON.lit(0.2).light), rivets,
            solid(shapes.polygon(*end), IRON, width=2.8), line("M-46-2L-26 0", WHITE, 3, opacity=0.8)]


for kind, draw in (("ra_wood", wood), ("ra_bark", bark), ("ra_leaf", leaf), ("ra_stone", stone), ("ra_coal", coal),
                   ("ra_iron", iron)):
    save_icon(kind, draw())

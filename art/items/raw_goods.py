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
    """Two thin shells, one on its face and one on its back, so that nobody takes them for logs."""
    shell = ("M-24-44L-15-52L-8-44L1-55L9-45L17-50L25-40Q20-2 27 38L18 50L10 42L1 54L-8 44L-17 50L-26 37"
             "Q-19-2-24-44Z")
    fibres = "M-8-38Q-5 0-8 36M2-44Q3 0 1 44M11-36Q8 0 11 34"
    hollow = solid(shell, BARK.shaded(0.15),
                   fill("M-17-60Q-11 0-18 60H19Q12 0 18-60Z", sideways(Ramp(HEARTWOOD.dark, HEARTWOOD.light))),
                   line(fibres, PATH.dark, 1.8))
    plates = [solid(shapes.rect(x, top, 11, bottom - top, 5), sideways(BARK.lit(0.08)), width=0)
              for x, joints in ((-25, (-58, -18, 20, 58)), (-12, (-58, -30, 4, 33, 58)), (1, (-58, -12, 22, 58)),
                                (14, (-58, -26, 8, 58)))
              for top, bottom in zip((joint + 2.5 for joint in joints), joints[1:])]
    moss = fill(shapes.scalloped((-30, 22), (-17, 24), (-8, 35), (-6, 56), (-32, 56)), LEAVES)
    return [group(hollow, at=(18, -2), rotate=24, scale=0.92),
            group(solid(shell, BARK.edge, plates, moss), highlight(-7, -14, 8, 2.2, rotate=-90, opacity=0.5),
                  at=(-17, 3), rotate=-16, scale=0.95)]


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
    return [face(8, IRON.light), face(5, IRON.dark), face(4, IRON.at(0.35)), face(3, IRON.toward(COAL.dark, 0.4).dark),
            face(1, IRON.dark), face(0, IRON.toward(WHITE, 0.35).light), rivets,
            solid(shapes.polygon(*end), IRON, width=2.8), line("M-46-2L-26 0", WHITE, 3, opacity=0.8)]


GLASS = Ramp("#f2fdff", "#8fd2e6")


def glass():
    """Two panes of window glass, one leaning on the other, with a glint."""
    def sheet(at, rotate):
        body = shapes.rect(-30, -42, 60, 84, 4)
        return group(solid(body, linear(GLASS, (0, 0), (1, 1)),
                           fill(shapes.polygon((-22, -34), (-8, -34), (-22, 6)), WHITE, opacity=0.75),
                           line("M6 30L22 14", WHITE, 3, opacity=0.8), width=3),
                     at=at, rotate=rotate)

    return [sheet((-14, 4), -14), sheet((16, 8), 10)]


for kind, draw in (("ra_wood", wood), ("ra_bark", bark), ("ra_leaf", leaf), ("ra_stone", stone), ("ra_coal", coal),
                   ("ra_iron", iron), ("ra_glass", glass)):
    save_icon(kind, draw())

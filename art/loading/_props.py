"""The things that stand in the loading screen's valley. Each stands on the origin."""

from kit import faces, iso, shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, sideways, soft_shadow
from kit.palette import ALERT, BARK, GOLD, INK, LEAVES, PAPER, STONE, WHITE, WOOD, Ramp
from kit.plants import flower, foliage, leaf, tuft
from kit.svg import group
from kit.trees import tree

ORANGE = Ramp("#ffb648", "#ee6f1c")
SOIL = Ramp("#9a6238", "#6e4224")
ROOF = Ramp("#ff8a5e", "#d64a32")
STRAW = Ramp("#ffe98c", "#e0a838")
PINK = "#ffb9d4"


def apple_tree():
    apples = ((-38, -96), (-16, -128), (18, -138), (40, -100), (8, -104), (-16, -78), (24, -74))
    return [tree(), [[inked(shapes.circle(x, y, 6.5), rounded(ALERT), ink=ALERT.edge, width=1.2),
                      highlight(x - 2, y - 2.5, 2.2, 1.3)] for x, y in apples]]


def _flower_box(x):
    return [foliage([(x - 8, -17, 5), (x + 8, -17, 5), (x, -18, 5)]),
            [flower((x + dx, -20 + dx % 3), 3.4, color) for dx, color in ((-9, PINK), (0, WHITE), (9, PINK))],
            inked(shapes.rect(x - 14, -16, 28, 6, 1.5), WOOD, width=1.2)]


def cottage():
    """The origin is the hindmost corner."""
    base = iso.Block(0, 0, 5.4, 4.2, 8)
    walls = base.above(46)
    beams = "".join(shapes.polyline((x, 0), (x, -50)) for x in (-47, 0, 47))
    front = [line(beams, WOOD.dark, 4), [[iso.window(x, -26, 19, 19), _flower_box(x)] for x in (-24, 24)]]
    side = [line("M-36 0V-50M36 0V-50", WOOD.dark, 4), iso.door(0, 27, 39),
            glow(23, -29, 9, 9, GOLD.light, 0.8), inked(shapes.rect(20, -33, 6, 8, 2), GOLD, width=1.2)]
    joints = line("".join(shapes.polyline((x, 0), (x, -8)) for x in range(-44, 50, 11)), STONE.edge, 1, 0.5)
    attic_window = [inked(shapes.circle(0, -60, 7), Ramp("#c9f3ff", "#3fa9dc"), line("M-7-60H7M0-67V-53", WHITE, 1.4),
                          width=1.5), line("M-36-46H36", WOOD.dark, 4)]
    chimney = iso.Block(1.1, 2.2, 0.8, 0.7, 26, 91)
    return [iso.ground_shadow(base), iso.box(base, STONE, joints, joints), iso.box(walls, PAPER, front, side),
            iso.gable_roof(walls, 44, ROOF, PAPER), walls.on_right(attic_window),
            iso.box(chimney, STONE, iso.courses(chimney, 7), iso.courses(chimney, 7)),
            iso.box(chimney.grown(0.12).above(4), STONE.shaded(0.15)),
            fill(chimney.above(4).face((0.1, 0.1, 1), (0.9, 0.1, 1), (0.9, 0.9, 1), (0.1, 0.9, 1)), INK),
            iso.box(iso.Block(5.4, 1.2, 0.6, 1.8, 4), STONE)]


def mill():
    """Without its sails, whose hub is 72 above the origin."""
    return [soft_shadow(34), inked("M-25 0L-15-66H15L25 0Q0 8-25 0Z", sideways(Ramp(PAPER.light, "#e6c995")),
                                   line("M-24-8Q0 0 24-8", WOOD.dark, 3), width=1.5),
            inked("M-20-64Q-18-88 0-96Q18-88 20-64Q0-58-20-64Z", sideways(ROOF), width=1.5),
            inked("M-6 4V-12Q0-21 6-12V4Z", WOOD, width=1.2), inked(shapes.circle(0, -36, 4), "#7fdcf0", width=1.2)]


def sails():
    lattice = "M7-14V-56" + "".join(f"M0 {y}H15" for y in range(-22, -56, -8))
    sail = [inked(shapes.rect(0, -56, 15, 42, 1.5), PAPER, line(lattice, WOOD.dark, 0.9), width=1.3),
            line("M0 0V-59", INK, 4.6), line("M0 0V-59", WOOD.light, 2.2)]
    return [[group(sail, rotate=angle) for angle in range(0, 360, 90)], inked(shapes.circle(0, 0, 4), GOLD, width=1.3)]


def carrot():
    return [inked("M-5 1Q-6-7 0-7Q6-7 5 1Q0 3-5 1Z", sideways(ORANGE), width=1.1),
            [leaf((0, -6), length, turn, slimness=2.6) for length, turn in ((15, -32), (15, 32), (19, 0))]]


def pumpkin():
    lobes = [inked(shapes.ellipse(x, -9, rx, ry), rounded(ORANGE), ink=ORANGE.edge, width=0.6)
             for x, rx, ry in ((-7, 7, 9), (7, 7, 9), (0, 6, 10))]
    return [leaf((-6, -2), 16, -80), leaf((6, -3), 15, 75), line(shapes.ellipse(0, -9, 14, 9.6), INK, 2.4), lobes,
            line("M0-18Q0-23 3-24", LEAVES.edge, 3.2), highlight(-8, -12, 3, 1.3, rotate=-65)]


def cabbage():
    pale = Ramp("#e2f7b0", "#7fc45a")
    return [[leaf((0, 0), 16, turn, slimness=1.3) for turn in (-72, 72, -35, 35)],
            inked(shapes.circle(0, -7, 8), rounded(pale), line("M-7-11Q2-9 3 1M7-11Q2-10 0-7", LEAVES.dark, 1),
                  ink=LEAVES.edge, width=1.1)]


def strawberries():
    berries = [inked(f"M{x - 3} {y}q3-3 6 0q0 5-3 6q-3-1-3-6Z", rounded(ALERT), ink=ALERT.edge, width=0.8)
               for x, y in ((-6, -5), (5, -4))]
    return [[leaf((0, 0), 16, turn, slimness=1.6) for turn in (-62, 62, -22, 22)], berries, flower((0, -13), 3.2)]


def bed(crop, plants=3):
    """A square seedbed around the origin."""
    frame = iso.Block(-2, -2, 4, 4, 6)
    soil = frame.grown(-0.25).face((0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1))
    places = [(i - (plants - 1) / 2) * 3.3 / plants for i in range(plants)]
    furrows = "".join(shapes.polyline(iso.project(-1.5, v, 6), iso.project(1.5, v, 6)) for v in places)
    cells = sorted(((u, v) for u in places for v in places), key=sum)
    return [iso.ground_shadow(frame._replace(length=3.4)), iso.box(frame, WOOD),
            inked(soil, SOIL, line(furrows, SOIL.lit(0.15).light, 6), ink=SOIL.edge, width=0.8),
            [group(crop, at=iso.project(u, v, 5), scale=(3 / plants) ** 0.6) for u, v in cells]]


def fence(posts, slope):
    """From the origin to the right."""
    end = 17 * (posts - 1)
    rails = "".join(shapes.polyline((-4, y - 4 * slope), (end + 4, y + (end + 4) * slope)) for y in (-8, -19))
    picket = inked("M-4 0V-24L0-30L4-24V0Z", sideways(PAPER), width=1.3)
    return [line(rails, INK, 6), line(rails, PAPER.dark, 3.4),
            [group(picket, at=(x, x * slope)) for x in range(0, end + 1, 17)],
            [tuft((x + 5, x * slope + 3), 9) for x in range(0, end, 51)]]


def haystack():
    wisps = "M-16-8q1-10 6-16M2-6q2-12-1-20M16-9q-1-8-5-14M-6-28q2-6 6-9"
    return [soft_shadow(32), line("M0-40V-52", BARK.dark, 3),
            inked("M-28 0C-28-24-14-44 0-44S28-24 28 0Q0 8-28 0Z", rounded(STRAW), line(wisps, STRAW.dark, 1.6),
                  width=1.5)]


def beehive():
    coils = [inked(shapes.rect(-half, y, 2 * half, 10, 5), sideways(STRAW), width=1.2)
             for half, y in ((17, -24), (16, -31), (13, -38), (8, -44))]
    return [soft_shadow(22), line("M-12 0V-12M12 0V-12", BARK.edge, 4),
            inked(shapes.rect(-20, -15, 40, 5, 2), WOOD, width=1.2), coils, fill("M-4-15V-19Q0-25 4-19V-15Z", INK)]


def sheep():
    wool = shapes.scalloped(*((x * 1.35, y - 22) for x, y in (shapes.polar(14, a) for a in range(0, 360, 36))), bulge=0.8)
    return [soft_shadow(24), line("M-11 0V-10M-4 2V-10M7 2V-10M13 0V-10", INK, 3.6),
            inked(wool, rounded(Ramp(WHITE, "#e4dcd4")), width=1.4),
            [inked(shapes.ellipse(x, -28, 5, 2.6), "#e8b48c", width=1.1) for x in (-30, -10)],
            inked(shapes.ellipse(-20, -24, 8, 9), rounded(Ramp("#ffe6c8", "#e8b48c")), width=1.3),
            inked("".join(shapes.circle(x, y, 3.6) for x, y in ((-24, -33), (-20, -35), (-16, -33))), WHITE, width=1),
            faces.face((-20, -24), 9)]


def duck(ramp):
    body = shapes.circle(-9, -19, 7.5) + "M-15-8Q-12-15 2-12Q12-11 17-17Q20 1 2 1H-6Q-16 0-15-8Z"
    return [line(shapes.ellipse(1, 0, 22, 4.5), WHITE, 1.4, 0.7), inked("M-15-21L-23-18L-15-15Z", ORANGE, width=1.1),
            inked(body, ramp, line("M-2-8Q4 0 11-9", ramp.edge, 1.1, 0.6), width=1.3), faces.eye(-11, -21, 1.8)]


def reeds():
    stems = ((-7, 30, -12), (0, 40, 0), (7, 33, 13))
    return [[group(line(f"M0 0V-{height + 5}", LEAVES.edge, 1.8),
                   inked(shapes.rect(-2.5, -height, 5, 13, 2.5), sideways(BARK), width=1), at=(x / 2, 0), rotate=turn)
             for x, height, turn in stems], tuft((-5, 1), 20), tuft((6, 2), 16)]


def lily_pad():
    return inked("M0 0L10-3C4-8-12-6-12 0S8 8 12 1Z", LEAVES, ink=LEAVES.edge, width=0.9)


def toadstool():
    spots = fill(shapes.circle(-5, -14, 2) + shapes.circle(2, -17, 1.7) + shapes.circle(6, -12, 1.6), WHITE)
    return [soft_shadow(11), inked("M-3-10H3L4 0Q0 2-4 0Z", PAPER, width=1.2),
            inked("M-11-9C-11-23 11-23 11-9Q0-6-11-9Z", rounded(ALERT), spots, width=1.2)]


def stone():
    return [soft_shadow(17), inked(shapes.blob((-18, 3), (-13, -14), (4, -18), (17, -6), (16, 4)), rounded(STONE),
                                   highlight(-6, -10, 4, 2), width=1.4), tuft((13, 3), 9)]


def stem(x, height, bend, bloom, leaves):
    """A tall flower. `leaves` are (share of the height, length, angle)."""
    top = (x + bend, -height)
    path = shapes.curve((x, 12), (x, -height * 0.6), top)
    return [line(path, LEAVES.edge, 6), line(path, LEAVES.at(0.4), 3.4),
            [leaf((x + bend * share * share, -height * share), length, turn) for share, length, turn in leaves],
            group(bloom, at=top, rotate=bend)]


def butterfly(ramp):
    wing = [inked("M0 1Q10 1 9 8Q3 12 0 1Z", ramp.lit(0.3), width=0.9),
            inked("M0 0Q3-13 12-11Q16-1 0 1Z", linear(ramp), fill(shapes.circle(8.5, -6.5, 2), WHITE), width=0.9)]
    return [wing, group(wing, scale=(-1, 1)), line("M0-4V6", INK, 2.4), line("M-3-10L0-4L3-10", INK, 0.8)]

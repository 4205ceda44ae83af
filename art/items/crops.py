"""What grows on a seedbed, and the packets of seeds that show it."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, rounded, sideways
from kit.palette import ALERT, BARK, GOLD, LEAVES, PAPER, PATH, WATER, WHITE, Ramp
from kit.plants import leaf_shape
from kit.svg import group

ORANGE = Ramp("#ffb648", "#ee6f1c")
BERRY = Ramp("#ff7d80", "#d62246")


def leaf(at, length, rotate, width=None):
    vein = line(shapes.polyline((0, 0), (0, -length * 0.7)), LEAVES.edge, 1.8, opacity=0.5)
    return group(solid(leaf_shape(length, width or length * 0.48), LEAVES, vein, width=2.8), at=at, rotate=rotate)


def carrot():
    root = "M-20-20C-20-37 20-37 20-20C20 8 10 46 3 62Q0 67-3 62C-10 46-20 8-20-20Z"
    rings = "M-20-10q8 4 16 3M20 3q-8 4-16 3M-16 18q7 3 13 2M12 34q-5 2-10 2"
    return group([leaf((0, -27), length, turn) for length, turn in ((36, -38), (36, 38), (43, 0))],
                 solid(root, sideways(ORANGE), line(rings, ORANGE.shaded(0.3).dark, 3),
                       highlight(-10, -21, 5.5, 3.2)),
                 at=(-3, 3), rotate=38)


def tomato():
    body = "M0-30C24-46 54-26 54 6C54 36 28 51 0 51C-28 51-54 36-54 6C-54-26-24-46 0-30Z"
    creases = "M-16-27Q-29-18-31-5M16-27Q29-18 31-5"
    return [solid(body, rounded(ALERT), line(creases, ALERT.dark, 3, opacity=0.45),
                  line("M42 18Q35 38 12 42", ALERT.light, 4, opacity=0.55),
                  highlight(-36, -6, 11, 5.5, rotate=-62)),
            [leaf((0, -30), length, turn, 11) for length, turn in ((27, -66), (27, 66), (33, -108), (33, 108),
                                                                   (27, -158), (27, 158))],
            stalk("M0-31Q-1-45 8-51", LEAVES.at(0.5), 6)]


CORN = Ramp("#fff09a", "#f0b429")


def corn():
    """A cob half out of its husk."""
    cob = "M0-54C15-54 20-28 18 0C16 28 10 48 0 52C-10 48-16 28-18 0C-20-28-15-54 0-54Z"
    kernels = "".join(f"M{-14 + 7 * (i % 5)} {-38 + 12 * (i // 5)}h5" for i in range(25))
    return group(solid(cob, rounded(CORN), line(kernels, CORN.dark, 2.4, opacity=0.5), highlight(-8, -28, 4, 9)),
                 leaf((-6, 40), 64, -22, 22), leaf((6, 40), 60, 26, 20), at=(0, -2), rotate=18)


def strawberry():
    body = "M0-30C24-42 46-28 43-2C40 24 17 50 4 55Q0 57-4 55C-17 50-40 24-43-2C-46-28-24-42 0-30Z"
    rows = ((-6, (-29, 29)), (3, (-15, 15)), (13, (-28, 0, 28)), (23, (-14, 14)), (34, (0,)), (38, (-14, 14)))
    seeds = [group(fill(leaf_shape(9, 4.6), GOLD.light), at=(x, y + 4), rotate=x * 0.4) for y, xs in rows for x in xs]
    return group(solid(body, rounded(BERRY), seeds, highlight(-32, -17, 7, 3.6, rotate=-55)),
                 stalk("M0-34Q0-46-7-52", LEAVES.at(0.5), 5.5),
                 [leaf((0, -33), length, turn, 14) for length, turn in ((35, -88), (35, 88), (32, -132), (32, 132),
                                                                        (29, 180))],
                 rotate=12)


def pumpkin():
    lobes = ((-29, 25, 35, 0.14), (29, 25, 35, 0.22), (-16, 22, 39, 0.05), (16, 22, 39, 0.12), (0, 17, 41, 0))
    ribs = [solid(shapes.ellipse(x, 13, rx, ry), rounded(ORANGE.toward(ORANGE.edge, shade)), width=1.2)
            for x, rx, ry, shade in lobes]
    outline = "".join(shapes.ellipse(x, 13, rx, ry) for x, rx, ry, _ in lobes)
    return [stalk("M4-27C14-46 36-48 36-37C36-30 26-31 29-41Q33-50 44-48", LEAVES.light, 1.6),
            leaf((-3, -27), 40, -66, 22),
            solid(outline, ORANGE, ribs, highlight(-26, 0, 11, 3.6, rotate=-72)),
            solid("M-9-25Q-4-36-5-49Q2-54 9-50Q5-37 10-25Q0-19-9-25Z", sideways(Ramp("#8fb54a", "#4f7a2c")),
                  width=2.8)]


def seed(at, rotate):
    return group(solid("M0-9C7-3 7 7 0 7C-7 7-7-3 0-9Z", rounded(PATH.lit(0.4)), width=2.2), at=at, rotate=rotate)


def packet(crop, band):
    """A paper packet with a crimped top, the crop on its label and a few seeds spilled in front."""
    teeth = [(-40 + 8 * i, -49 - 5 * (i % 2)) for i in range(11)]
    bag = shapes.polygon(*teeth, (42, 47), (37, 52), (-37, 52), (-42, 47))
    return [group(solid(bag, PAPER,
                        fill(shapes.rect(-45, -56, 90, 23), band), line("M-45-33H45", band.edge, 2),
                        line("M-33-41H33", WHITE, 2, opacity=0.6),
                        fill("M-45 40Q0 30 45 40V56H-45Z", BARK),
                        fill(shapes.circle(0, 4, 33), band.light, opacity=0.3)),
                  group(crop, at=(0, 4), scale=0.56),
                  at=(-5, -1), rotate=-7),
            seed((50, 35), 25), seed((33, 50), -50), seed((49, 51), 80)]


APPLE = Ramp("#ff8f6b", "#c8232c")
TULIP = Ramp("#ff9ac1", "#d83a7c")


def apple():
    body = "M0-30C18-44 50-36 50-2C50 30 26 50 8 46Q0 44-8 46C-26 50-50 30-50-2C-50-36-18-44 0-30Z"
    return [solid(body, rounded(APPLE), line("M-30 26Q-14 40 4 40", APPLE.light, 4, opacity=0.5),
                  highlight(-28, -14, 10, 6, rotate=-50)),
            stalk("M0-28Q2-44 8-54", BARK.at(0.4), 5),
            leaf((6, -42), 32, 62, 14)]


def tulip(at, rotate, shade):
    petals = Ramp(TULIP.light, TULIP.dark).toward("#ffd24a", shade)
    head = "M-14-4C-18-20-14-34-12-38L-6-26L0-42L6-26L12-38C14-34 18-20 14-4C10 6-10 6-14-4Z"
    return group(stalk("M0 0Q-3 40 0 80", LEAVES.at(0.45), 5),
                 solid(head, petals, line("M0-26V2M-6-20Q-4-6 0 2M6-20Q4-6 0 2", petals.edge, 1.6, opacity=0.5),
                       highlight(-7, -18, 3, 7, rotate=-10)),
                 at=at, rotate=rotate)


def tulips():
    """A small bunch tied with a ribbon."""
    return group(leaf((-10, 26), 44, -34, 14), leaf((10, 26), 44, 34, 14),
            tulip((-22, -22), -18, 0), tulip((22, -22), 18, 0.45), tulip((0, -30), 0, 0.15),
            solid("M-13 28Q0 22 13 28L11 40Q0 36-11 40Z", rounded(GOLD)),
            solid("M0 32L-16 52L-8 54ZM0 32L16 52L8 54Z", GOLD.dark, width=2), at=(0, 6), scale=0.86)


for name, picture, color in (("carrot", carrot(), LEAVES), ("tomato", tomato(), GOLD), ("corn", corn(), ALERT),
                             ("strawberry", strawberry(), WATER), ("pumpkin", pumpkin(), Ramp("#c9a2f2", "#8a5cc9"))):
    save_icon(f"fr_{name}", picture)
    save_icon(f"pl_{name}", packet(picture, color))
save_icon("fr_apple", apple())
save_icon("fr_tulip", tulips())

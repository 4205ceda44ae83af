"""What grows on a seedbed, and the packets of seeds that show it."""

from kit import shapes
from kit.icons import EDGE, save_icon, solid, stalk
from kit.paint import fill, highlight, line, rounded, sideways
from kit.palette import ALERT, BARK, GOLD, INK, LEAVES, PAPER, PATH, WATER, WHITE, Ramp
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


# ---- The later crops

POTATO = Ramp("#f0cf8a", "#b07d40")
ONION = Ramp("#ffd98a", "#c9822c")
CABBAGE = Ramp("#dcf5a8", "#6fae52")
BEET = Ramp("#d8508a", "#7a1844")
PEA = Ramp("#c8ef7e", "#4f9a3a")
PEPPER = Ramp("#ff7a5c", "#c8202c")
EGGPLANT = Ramp("#b486e0", "#4a2370")
PETALS = Ramp("#fff08a", "#f2b21b")
SEEDS = Ramp("#9a6a3a", "#4a2f1b")
MELON = Ramp("#ff8a8a", "#e0354a")
RIND = Ramp("#8fd45a", "#2f7a34")


def potato():
    body = "M-46-4C-48-30-16-40 8-34C34-30 52-14 48 10C44 34 14 42-12 36C-34 32-44 18-46-4Z"
    eyes = [fill(shapes.ellipse(x, y, 3.4, 2.2), POTATO.dark, opacity=0.8) for x, y in ((-22, -14), (12, -20),
                                                                                      (26, 14), (-8, 18))]
    return [solid(body, rounded(POTATO), eyes, line("M-30 22Q-10 32 14 28", POTATO.light, 4, opacity=0.5),
                  highlight(-26, -22, 10, 5, rotate=-20))]


def onion():
    bulb = "M0-40C10-30 46-18 46 12C46 38 22 50 0 50C-22 50-46 38-46 12C-46-18-10-30 0-40Z"
    lines = "M-16-24Q-32 10-14 46M16-24Q32 10 14 46M0-36V48"
    return [stalk("M-2-38Q-4-52-12-58M2-38Q6-52 14-60", LEAVES.at(0.4), 5),
            solid(bulb, rounded(ONION), line(lines, ONION.edge, 2.4, opacity=0.45),
                  highlight(-26, -2, 8, 13, rotate=-20)),
            stalk("M-8 50Q-12 56-16 58M0 50V59M8 50Q12 56 16 58", "#e8d2a0", 2)]


def cabbage():
    outer = "M-52 6C-54-30-26-50 0-50C26-50 54-30 52 6C50 36 26 52 0 52C-26 52-50 36-52 6Z"
    inner = "M-30 0C-30-24-12-34 0-34C12-34 30-24 30 0C30 20 14 30 0 30C-14 30-30 20-30 0Z"
    veins = "M0 48V-30M0 30Q-20 20-34-10M0 30Q20 20 34-10M-44 20Q-30 10-36-24M44 20Q30 10 36-24"
    return [solid(outer, rounded(CABBAGE.toward(LEAVES.dark, 0.25)), line(veins, CABBAGE.light, 3, opacity=0.7),
                  solid(inner, rounded(CABBAGE), line("M-18-6Q0 10 18-6", CABBAGE.edge, 2, opacity=0.5)),
                  highlight(-14, -22, 8, 4))]


def beet():
    root = "M0-24C30-24 44-6 40 14C36 32 14 40 4 56Q0 60-4 56C-14 40-36 32-40 14C-44-6-30-24 0-24Z"
    return [[group(stalk("M0 0L0-30", BEET.light, 4), leaf((0, -28), 34, 0, 18), rotate=turn, at=(0, -20))
             for turn in (-30, 0, 30)],
            solid(root, rounded(BEET), line("M-26 10Q-12 16 0 14M20 24Q10 30 2 30", BEET.light, 3, opacity=0.5),
                  highlight(-24, -6, 9, 5, rotate=-30))]


def pea():
    pod = "M-56 6C-40-30 30-40 56-24C52 6 10 36-40 26C-50 24-56 16-56 6Z"
    peas = [solid(shapes.circle(x, y, 11), rounded(PEA.lit(0.2)), highlight(x - 4, y - 4, 3.5, 2.2), width=2.4)
            for x, y in ((-30, 4), (-6, -4), (18, -10), (40, -16))]
    return [solid(pod, rounded(PEA), fill("M-50 4C-30-16 20-24 50-22C44-6 10 16-40 18Z", PEA.dark, 0.35)),
            peas, solid("M-40 20C0 32 40 6 54-16C44 18 0 40-42 30Z", rounded(PEA.toward(LEAVES.dark, 0.2)), width=2.6),
            stalk("M52-24Q60-32 58-44", LEAVES.at(0.5), 5)]


def bell_pepper():
    body = ("M-38-22C-50 0-44 36-26 46C-14 54-6 46 0 50C6 46 14 54 26 46C44 36 50 0 38-22C28-36 12-30 0-32"
            "C-12-30-28-36-38-22Z")
    return [solid(body, rounded(PEPPER), line("M-14-24Q-20 10-10 44M14-24Q20 10 10 44", PEPPER.edge, 3, opacity=0.45),
                  highlight(-28, -6, 6, 14, rotate=-8)),
            solid("M-20-30Q0-42 20-30Q10-22 0-26Q-10-22-20-30Z", rounded(LEAVES)),
            stalk("M0-34Q0-48 10-54", LEAVES.at(0.5), 7)]


def eggplant():
    body = "M-10-30C10-40 36-20 40 10C44 40 26 58 2 54C-22 50-34 30-30 6C-28-10-26-22-10-30Z"
    return group(solid(body, rounded(EGGPLANT), line("M26 16Q28 36 12 46", EGGPLANT.light, 4, opacity=0.5),
                       highlight(-18, 4, 5, 12, rotate=-10)),
                 solid("M-24-26Q-10-44 8-34Q20-36 18-22Q4-20 0-14Q-6-24-24-26Z", rounded(LEAVES)),
                 stalk("M-4-36Q-6-48 2-56", LEAVES.at(0.5), 7), rotate=-20, at=(4, 0))


def sunflower():
    petals = [group(solid(leaf_shape(30, 12), rounded(PETALS), width=2.4), at=shapes.polar(24, turn), rotate=turn)
              for turn in range(0, 360, 30)]
    seeds = [fill(shapes.circle(*shapes.polar(radius, turn), 2), GOLD.dark, opacity=0.7)
             for radius in (8, 17) for turn in range(15 if radius > 10 else 0, 360, 40 if radius > 10 else 60)]
    return [petals, solid(shapes.circle(0, 0, 26), rounded(SEEDS), seeds), highlight(-10, -12, 5, 3, opacity=0.4)]


def watermelon():
    slice_ = "M-56-10Q0 70 56-10Z"
    flesh = "M-46-6Q0 56 46-6Z"
    pips = [group(fill(leaf_shape(8, 3.6), INK), at=(x, y), rotate=r) for x, y, r in
            ((-24, 4, 20), (-8, 14, 5), (10, 14, -8), (26, 4, -20), (0, 2, 0), (-16, -2, 10), (16, -2, -10))]
    return [solid(slice_, rounded(RIND), fill("M-52-8Q0 62 52-8Z", RIND.light)),
            solid(flesh, rounded(MELON), pips, highlight(-24, 0, 6, 3, rotate=20), width=2.2),
            line("M-56-10H56", INK, EDGE)]


for name, picture, color in (("potato", potato(), Ramp("#c9a2f2", "#8a5cc9")), ("onion", group(onion(), at=(0, 4), scale=0.9), LEAVES),
                             ("cabbage", cabbage(), GOLD), ("beet", group(beet(), at=(0, 9), scale=0.82), LEAVES), ("pea", group(pea(), at=(-3, 3), scale=0.9), ALERT),
                             ("pepper", bell_pepper(), WATER), ("eggplant", eggplant(), GOLD),
                             ("sunflower", sunflower(), WATER), ("watermelon", watermelon(), GOLD)):
    save_icon(f"fr_{name}", picture)
    save_icon(f"pl_{name}", packet(picture, color))


# ---- The fruit of the orchard and the flowerbeds

PEAR = Ramp("#f6f28e", "#b9b232")
CHERRY = Ramp("#ff6b7a", "#a8102c")
PLUM = Ramp("#b996ec", "#4f2a8a")
ROSE = Ramp("#ff7a8a", "#c8203c")
LAVENDER = Ramp("#c8a6ff", "#7448c0")


def pear():
    body = "M0-36C14-36 14-14 24-2C38 14 32 50 0 50C-32 50-38 14-24-2C-14-14-14-36 0-36Z"
    return [solid(body, rounded(PEAR), line("M22 22Q20 40 2 44", PEAR.light, 4, opacity=0.6),
                  highlight(-14, 6, 6, 12, rotate=-12)),
            stalk("M0-34Q2-48 10-56", BARK.at(0.4), 5), leaf((10, -46), 30, 68, 13)]


def cherries():
    stems = "M-18 14Q-14-20 6-50M20 18Q20-14 6-50"
    return [stalk(stems, LEAVES.at(0.6), 4), leaf((6, -50), 30, 55, 13),
            [solid(shapes.circle(x, y, 20), rounded(CHERRY), highlight(x - 8, y - 7, 5, 3)) for x, y in ((-20, 28),
                                                                                                   (22, 32))]]


def plums():
    def one(x, y, scale):
        return group(solid(shapes.ellipse(0, 0, 24, 30), rounded(PLUM), line("M2-28Q12 0 2 28", PLUM.edge, 2.6, opacity=0.5),
                           highlight(-9, -10, 5, 9, rotate=-15)), at=(x, y), scale=scale, rotate=-12)
    return [leaf((12, -36), 34, 40, 15), one(-16, 10, 1.0), one(20, 16, 0.92), stalk("M-14-20Q-12-34-2-40", BARK.at(0.4), 4)]


def rose_head(x, y, ramp, radius):
    rim = shapes.scalloped(*(shapes.polar(radius, turn, (x, y)) for turn in range(10, 370, 72)), bulge=0.45)
    swirl = (f"M{x - radius * 0.55} {y}Q{x} {y - radius * 0.8} {x + radius * 0.55} {y}"
             f"Q{x} {y + radius * 0.6} {x - radius * 0.25} {y - radius * 0.1}")
    return solid(rim, rounded(ramp), line(swirl, ramp.edge, 2.6, opacity=0.7),
                 highlight(x - radius * 0.45, y - radius * 0.45, radius * 0.22, radius * 0.14))


def roses():
    return group(stalk("M-16-10Q-8 20 0 50M16-14Q8 20 0 50M0-24V50", LEAVES.at(0.45), 5),
                 leaf((-6, 22), 30, -60, 14), leaf((6, 28), 30, 60, 14),
                 rose_head(-20, -14, ROSE, 18), rose_head(22, -18, ROSE.toward("#ffb3c8", 0.4), 18),
                 rose_head(0, -32, ROSE, 19), at=(0, 4))


def daisy(x, y, radius):
    petals = [group(solid(leaf_shape(radius, radius * 0.38), rounded(Ramp("#ffffff", "#e6e0f0")), width=2),
                    rotate=turn) for turn in range(0, 360, 30)]
    return group(petals, solid(shapes.circle(0, 0, radius * 0.36), rounded(GOLD), width=2.4), at=(x, y))


def daisies():
    return group(stalk("M-20-16Q-8 20 0 54M22-10Q8 20 0 54M0-30V54", LEAVES.at(0.45), 4.5),
                 leaf((-4, 30), 26, -50, 10), leaf((4, 34), 26, 55, 10),
                 daisy(-22, -14, 22), daisy(24, -8, 20), daisy(0, -34, 22), at=(0, 0))


def lavender():
    def spike(turn):
        florets = [solid(shapes.ellipse(side * 5, -30 - i * 7, 5, 4.2), rounded(LAVENDER), width=1.8)
                   for i in range(6) for side in (-1, 1)]
        return group(stalk("M0 50V-28", Ramp("#a6cf80", "#5f8f4a").at(0.4), 4), florets, rotate=turn, at=(0, 6))
    return [spike(-22), spike(22), spike(-8), spike(8),
            solid("M-12 26Q0 20 12 26L10 38Q0 34-10 38Z", rounded(GOLD)),
            solid("M0 30L-14 50L-6 52ZM0 30L14 50L6 52Z", GOLD.dark, width=2)]


save_icon("fr_pear", pear())
save_icon("fr_cherry", group(cherries(), at=(0, 6), scale=0.9))
save_icon("fr_plum", group(plums(), at=(0, 4), scale=0.92))
save_icon("fr_rose", roses())
save_icon("fr_daisy", daisies())
save_icon("fr_lavender", group(lavender(), at=(0, 5), scale=0.9))

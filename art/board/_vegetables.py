"""The later crops of the seedbed, each drawn standing on the origin, in the soil, at its three steps.

Step 1 is a seedling, step 2 the young plant, often in flower, and step 3 the plant with its crop showing.
"""

from board._garden import GRID, PAIRS, bush_puffs, lobed_leaf, pinnate, round_leaf, seedling, stake, stem, tendril
from kit import shapes
from kit.paint import fill, highlight, inked, line, linear, rounded
from kit.palette import GOLD, LEAVES, WHITE, Ramp
from kit.plants import flower, foliage, leaf_shape
from kit.svg import group

POTATO = Ramp("#e8c27a", "#a8763c")
ONION = Ramp("#ffd98a", "#c9822c")
CABBAGE = Ramp("#d8f2a4", "#6fae52")
BEET = Ramp("#d2467a", "#7a1844")
PEA = Ramp("#c8ef7e", "#5fa23a")
PEPPER = Ramp("#ff7a5c", "#c8202c")
EGGPLANT = Ramp("#a874d6", "#4a2370")
PETALS = Ramp("#fff08a", "#f2b21b")
SEEDS = Ramp("#8a5a30", "#4a2f1b")
MELON = Ramp("#8fd45a", "#2f7a34")
STRIPE = "#245c2a"


def blades(length, count, spread, ramp=LEAVES, width=2.2):
    turns = [-spread + 2 * spread * i / (count - 1) for i in range(count)]
    return [group(inked(leaf_shape(length * (1 - abs(turn) / 150), width), linear(ramp), ink=ramp.edge, width=0.8),
                  rotate=turn) for turn in turns]


def potato(step):
    if step == 1:
        return seedling(6, 3.6, leaves=3, spread=40)
    radius = 8 if step == 2 else 10
    parts = []
    if step == 3:
        parts += [[inked(shapes.ellipse(x, 1, 4.6, 3.2), rounded(POTATO), ink=POTATO.edge, width=0.9),
                   fill(shapes.circle(x + 1.5, 0.5, 0.6), POTATO.dark)] for x in (-9, 9)]
    parts.append(foliage(bush_puffs(radius), LEAVES.toward("#6f9a3a", 0.2), seed=30 + step))
    flowers = ((-4, -10), (5, -13), (0, -16)) if step == 2 else ((-5, -11), (6, -9))
    parts += [flower(point, 2.6, Ramp("#f4ecff", "#c9b2ec")) for point in flowers]
    return parts


def onion(step):
    if step == 1:
        return blades(8, 2, 16, width=1.4)
    tall = blades(16 if step == 2 else 20, 4, 22, width=1.8)
    if step == 2:
        return [inked(shapes.ellipse(0, 0, 3.5, 2.4), rounded(ONION), ink=ONION.edge, width=0.8), tall]
    bulb = "M0-10C5-9 8-5 8 0C8 3 4 4 0 4C-4 4-8 3-8 0C-8-5-5-9 0-10Z"
    return [group(tall, at=(0, -8)),
            inked(bulb, rounded(ONION), line("M-3-7Q-5-2-3 3M3-7Q5-2 3 3", ONION.edge, 0.8, opacity=0.5),
                  highlight(-4, -4, 1.6, 2.4, opacity=0.6), ink=ONION.edge, width=1)]


def cabbage_leaf(radius, turn, ramp):
    shape = shapes.scalloped(*(shapes.polar(radius, turn + i * 60) for i in range(6)), bulge=0.3)
    return group(inked(shape, rounded(ramp), ink=ramp.edge, width=0.9), at=shapes.polar(radius * 0.45, turn))


def cabbage(step):
    if step == 1:
        return [round_leaf((-3, -2), 3.5, 0), round_leaf((3, -2), 3.5, 30)]
    outer = [group(cabbage_leaf(7, turn, CABBAGE.toward(LEAVES.dark, 0.3)), at=(0, -4)) for turn in (200, 340, 270)]
    if step == 2:
        return [outer, group(cabbage_leaf(5, 90, CABBAGE), at=(0, -5))]
    head = [inked(shapes.circle(0, -8, 8), rounded(CABBAGE), ink=CABBAGE.edge, width=1),
            line("M-6-12Q0-4 6-12M-7-7Q0 1 7-7", CABBAGE.edge, 0.9, opacity=0.5), highlight(-3, -12, 2.2, 1.4)]
    return [group(cabbage_leaf(10, turn, CABBAGE.toward(LEAVES.dark, 0.3)), at=(0, -3)) for turn in (200, 340)] + head


def beet(step):
    if step == 1:
        return seedling(7, 3, leaves=2, spread=30, ramp=Ramp("#c6ef7a", "#8a3a50"))
    length = 13 if step == 2 else 17
    stems = [group(line(shapes.polyline((0, 0), (0, -length * 0.5)), BEET.light, 1.2),
                   group(inked(leaf_shape(length * 0.7, 4.2), linear(LEAVES), line(
                       shapes.polyline((0, 0), (0, -length * 0.55)), BEET.dark, 0.9), ink=LEAVES.edge, width=0.8),
                         at=(0, -length * 0.4)), rotate=turn) for turn in (-40, 40, -14, 14)]
    if step == 2:
        return stems
    root = inked(shapes.ellipse(0, 1, 6.2, 4.6), rounded(BEET), highlight(-2.5, -1, 1.8, 1.1, opacity=0.6),
                 ink=BEET.edge, width=1)
    return [root, group(stems, at=(0, -2))]


def pod(x, y, turn):
    peas = [fill(shapes.circle(0, dy, 1.3), PEA.lit(0.5).light, opacity=0.9) for dy in (-2.5, 0.5, 3.5)]
    return group(inked("M0-6C3.4-3 3.4 3 0 7C-3.4 3-3.4-3 0-6Z", rounded(PEA.lit(0.35)), peas,
                       ink=PEA.edge, width=0.8), at=(x, y), rotate=turn)


def pea(step):
    if step == 1:
        # Pairs of round leaflets up a pale stem that already reaches out with a tendril.
        pair = [group(inked(shapes.ellipse(0, -2.6, 2.2, 2.8), rounded(PEA), ink=PEA.edge, width=0.7), rotate=turn)
                for turn in (-70, 70)]
        return [stem(10, PEA, 1), group(pair, at=(0, -3)), group(pair, at=(0, -7), scale=0.85),
                tendril(0, -10, 0.9, PEA)]
    height = 20 if step == 2 else 26
    vine = line(shapes.curve((0, 0), (-6, -height * 0.5), (1, -height)), LEAVES.dark, 1.3)
    tendrils = [line(f"M{x} {y}q4-2 3-5q-2-1-2 1", LEAVES.dark, 0.7) for x, y in ((-3, -12), (0, -20))]
    leaves = [group(inked(leaf_shape(6, 3.6), linear(LEAVES), ink=LEAVES.edge, width=0.7), at=(x, y), rotate=turn)
              for x, y, turn in ((-3, -6, -60), (-3, -10, 55), (-2, -16, -50), (0, -19, 60), (0, -height + 2, 10))]
    parts = [group(stake(height + 2), at=(3, 0)), vine, tendrils, leaves]
    if step == 2:
        parts += [flower(point, 2.4, WHITE) for point in ((-5, -14), (3, -22))]
    else:
        parts += [group(pod(0, 0, turn), at=(x, y), scale=1.2) for x, y, turn in ((-7, -9, 20), (6, -14, -15),
                                                                                  (-5, -20, 25))]
    return parts


def fruiting_bush(step, fruit, seed, sprout):
    if step == 1:
        return sprout()
    radius = 8 if step == 2 else 10
    parts = [foliage(bush_puffs(radius), LEAVES, seed=seed + step)]
    if step == 2:
        return parts + [flower(point, 2.4, WHITE if seed < 50 else Ramp("#f0dcff", "#b38ce0"))
                        for point in ((-5, -11), (5, -14), (1, -7))]
    return parts + [fruit(x, y) for x, y in ((-6, -6), (6, -8), (0, -13))]


def bell(x, y):
    body = f"M{x - 4} {y - 3}C{x - 5} {y + 3} {x - 3} {y + 6} {x} {y + 5}C{x + 3} {y + 6} {x + 5} {y + 3} {x + 4} {y - 3}Z"
    return [inked(body, rounded(PEPPER), ink=PEPPER.edge, width=0.9),
            fill(shapes.rect(x - 1, y - 5, 2, 3, 1), LEAVES.dark), highlight(x - 2, y, 0.9, 1.8, rotate=0, opacity=0.7)]


def aubergine(x, y):
    body = f"M{x - 1} {y - 4}C{x + 4} {y - 3} {x + 5} {y + 7} {x + 1} {y + 8}C{x - 3} {y + 8} {x - 4} {y} {x - 1} {y - 4}Z"
    return [inked(body, rounded(EGGPLANT), ink=EGGPLANT.edge, width=0.9),
            fill(shapes.ellipse(x - 0.5, y - 4, 2.6, 1.5), LEAVES.dark),
            highlight(x - 1.5, y + 1, 0.8, 2, rotate=-10, opacity=0.7)]


PEPPER_LEAF = Ramp("#8ad86a", "#2f8a3c")
EGGPLANT_LEAF = Ramp("#b9d49a", "#5f7f52")


def pepper_sprout():
    """Glossy, narrow leaves, each with a shine."""
    leaves = [group(inked(leaf_shape(7, 2.6), linear(PEPPER_LEAF), fill(shapes.ellipse(-0.8, -4, 0.6, 1.6), WHITE, 0.7),
                          ink=PEPPER_LEAF.edge, width=0.8), rotate=turn) for turn in (-48, 48, 0)]
    return [stem(3, PEPPER_LEAF), group(leaves, at=(0, -2))]


def eggplant_sprout():
    """Broad, wavy, grey-green leaves with purple ribs on a purple stem."""
    leaf_path = shapes.scalloped((0, 0), (-4, -3), (-3.6, -7), (0, -9.5), (3.6, -7), (4, -3), bulge=0.4)
    leaves = [group(inked(leaf_path, linear(EGGPLANT_LEAF), line("M0 0V-8.5", EGGPLANT.light, 0.8),
                          ink=EGGPLANT_LEAF.edge, width=0.8), rotate=turn) for turn in (-55, 50)]
    return [stem(4, EGGPLANT, 1.4), group(leaves, at=(0, -3))]


def pepper(step):
    return fruiting_bush(step, bell, 40, pepper_sprout)


def eggplant(step):
    return fruiting_bush(step, aubergine, 60, eggplant_sprout)


def sunflower_head(radius):
    petals = [group(inked(leaf_shape(radius * 0.9, radius * 0.35), rounded(PETALS), ink=PETALS.edge, width=0.6),
                    at=shapes.polar(radius * 0.55, turn), rotate=turn) for turn in range(0, 360, 30)]
    seeds = inked(shapes.circle(0, 0, radius * 0.6), rounded(SEEDS), ink=SEEDS.edge, width=0.7)
    dots = [fill(shapes.circle(*shapes.polar(radius * share, turn), 0.5), GOLD.dark, opacity=0.6)
            for share in (0.2, 0.4) for turn in range(0, 360, 60)]
    return [petals, seeds, dots]


def sunflower(step):
    if step == 1:
        # Taller than the others from the start: a stout stem, two broad heart-shaped leaves and a green bud.
        heart = "M0 0C-5-2-6-7-3.4-9C-1.6-10.2 0-9 0-7.6C0-9 1.6-10.2 3.4-9C6-7 5-2 0 0Z"
        leaves = [group(inked(heart, linear(LEAVES), ink=LEAVES.edge, width=0.8), at=(0, -5), rotate=turn)
                  for turn in (-80, 80)]
        return [stem(12, LEAVES, 1.6), leaves, inked(shapes.circle(0, -12.5, 2.2), rounded(PEA), ink=LEAVES.edge, width=0.7)]
    height = 22 if step == 2 else 32
    stalk = line(shapes.polyline((0, 0), (0, -height)), LEAVES.dark, 1.8)
    leaves = [group(inked(leaf_shape(9, 5), linear(LEAVES), ink=LEAVES.edge, width=0.8), at=(0, -height * share),
                    rotate=turn) for share, turn in ((0.25, -65), (0.45, 60), (0.65, -55))]
    if step == 2:
        bud = inked(shapes.circle(0, -height, 3.6), rounded(PEA), ink=LEAVES.edge, width=0.8)
        return [stalk, leaves, bud]
    return [stalk, leaves, group(sunflower_head(7), at=(1, -height), rotate=-12)]


def melon(x, y, radius):
    stripes = "".join(f"M{x + dx} {y - radius * 0.9}Q{x + dx * 1.6} {y} {x + dx} {y + radius * 0.9}"
                      for dx in (-radius * 0.5, 0, radius * 0.5))
    return inked(shapes.ellipse(x, y, radius * 1.25, radius), rounded(MELON), line(stripes, STRIPE, 1.4, opacity=0.8),
                 highlight(x - radius * 0.5, y - radius * 0.5, radius * 0.3, radius * 0.18), ink=MELON.edge, width=1.1)


MELON_LEAF = Ramp("#a9d98a", "#3f8a5a")


def watermelon(step):
    if step == 1:
        # A deeply cut, blue-green leaf that lies low, and a tendril.
        return [seedling(4.6, 2.6, MELON_LEAF, leaves=2, spread=80), stem(3),
                group(lobed_leaf(6.5, 3, 0.6, MELON_LEAF, -90), at=(0, -5)), tendril(-5, -2, 0.9)]
    vine = line(shapes.curve((-14, 1), (0, 5), (14, -1)), LEAVES.dark, 1.4)
    leaves = [round_leaf((-10, -4), 6, 15), round_leaf((10, -5), 6.5, -25), round_leaf((0, -8), 7, 5)]
    if step == 2:
        return [vine, leaves, flower((4, -3), 3.2, GOLD, petals=5), melon(-4, -2, 3)]
    return [vine, leaves[:2], melon(0, -6, 8), round_leaf((11, -1), 5, -40)]


#: Each crop with where in the bed its plants stand.
CROPS = {"potato": (potato, GRID), "onion": (onion, GRID), "cabbage": (cabbage, GRID), "beet": (beet, GRID),
         "pea": (pea, GRID), "pepper": (pepper, GRID), "eggplant": (eggplant, GRID),
         "sunflower": (sunflower, GRID), "watermelon": (watermelon, PAIRS)}

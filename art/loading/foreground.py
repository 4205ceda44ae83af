"""The flowers in the two lower corners of the loading screen, and the butterflies. A corner is the origin."""

from kit import shapes
from kit.paint import fill, highlight, inked, rounded
from kit.palette import ALERT, BARK, GOLD, INK, LEAVES, NEEDLES, Ramp
from kit.plants import flower, foliage, leaf, leaf_shape
from kit.svg import group, save
from loading._props import PINK, butterfly, stem


def sunflower(radius):
    def ring(turn, length, ramp):
        return [group(inked(leaf_shape(length, length * 0.36), ramp, ink=GOLD.edge, width=1), rotate=angle + turn)
                for angle in range(0, 360, 30)]
    seeds = "".join(shapes.circle(*shapes.polar(radius * 0.062 * n ** 0.5, n * 137.5), 0.9) for n in range(1, 36))
    return [ring(15, radius, GOLD.shaded(0.08)), ring(0, radius * 0.94, GOLD.lit(0.1)),
            inked(shapes.circle(0, 0, radius * 0.43), rounded(BARK.shaded(0.3)), fill(seeds, GOLD.dark, 0.7), width=1.2)]


def poppy(radius):
    petals = [inked(shapes.circle(*shapes.polar(radius * 0.45, angle), radius * 0.58), rounded(ALERT), ink=ALERT.edge,
                    width=1) for angle in (-36, 36, -108, 108, 180)]
    return [petals, inked(shapes.circle(0, 0, radius * 0.24), INK, ink=GOLD.light, width=1), highlight(-1, -1, 1.6, 1)]


def lupin():
    violet = Ramp("#d5b4ff", "#8a5cc9")
    return [inked(shapes.circle(side * (2 + row * 0.9), row * 6 - 34, 3.2 + row * 0.3), rounded(violet), ink=violet.edge,
                  width=0.8) for row in reversed(range(7)) for side in (-1, 1)]


def thicket(side):
    blades = [leaf((side * x, 12), length, side * turn, LEAVES.toward(NEEDLES.dark, 0.25), 4)
              for x, length, turn in ((8, 96, -6), (56, 84, 14), (104, 66, 26), (140, 50, 42))]
    puffs = [(side * x, y, radius) for x, y, radius in ((0, -26, 34), (50, -12, 30), (96, 0, 26), (132, 12, 22), (18, 4, 28))]
    blossoms = (flower((side * x, y), 6.5, color) for x, y, color in ((22, -34, "#fff"), (62, -18, PINK), (104, -8, "#fff")))
    return [blades, foliage(puffs, LEAVES.toward(NEEDLES.dark, 0.22), seed=side), blossoms]


save("loading_sunflowers",
     stem(22, 168, 10, sunflower(36), [(0.62, 36, 62), (0.45, 34, -58)]),
     stem(70, 108, 14, sunflower(30), [(0.45, 32, 66)]), stem(118, 52, 12, flower((0, 0), 14, petals=8), []),
     thicket(1), outline=[])
save("loading_poppies",
     stem(-18, 132, -4, lupin(), [(0.6, 28, -50)]), stem(-84, 84, -12, lupin(), []),
     stem(-48, 122, -12, poppy(19), [(0.55, 26, 48)]), stem(-24, 82, 4, poppy(16), []),
     stem(-112, 58, -16, poppy(17), []), thicket(-1), outline=[])
save("loading_butterfly_pink", butterfly(Ramp("#ffc2dc", "#f2609a")), outline=[])
save("loading_butterfly_blue", butterfly(Ramp("#b9e6ff", "#4a8fe8")), outline=[])

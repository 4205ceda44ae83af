"""The pictures of the puzzles, each whole and cut into its six pieces, and the puzzles' promotion button."""

from kit import shapes
from kit.icons import save_icon, solid
from kit.paint import fill, glow, highlight, inked, line, linear, rounded
from kit.palette import BARK, ALERT, CLOUD, GOLD, GRASS, INK, LEAVES, PAPER, WHITE, Ramp
from kit.svg import group, save

# A picture is two pieces wide and three high.
PIECE = 160
WIDTH, HEIGHT = 2 * PIECE, 3 * PIECE
SKY = Ramp("#bfeaff", "#7cc8f0")
DUSK = Ramp("#ffd9a0", "#f59a6b")
HILL = Ramp("#b6e06a", "#6fae3e")


def cloud(x, y, scale):
    puff = shapes.blob((-40, 10), (-30, -14), (-4, -24), (22, -16), (40, 4), (20, 18), (-20, 18))
    return group(inked(puff, linear(CLOUD), width=3), at=(x, y), scale=scale)


def tree(x, y, scale, fruit=None):
    crown = shapes.blob((-46, -10), (-34, -52), (0, -70), (36, -52), (48, -12), (24, 12), (-24, 12))
    parts = [inked(shapes.rect(-9, 0, 18, 54, 5), linear(BARK), width=3),
             inked(crown, rounded(LEAVES), width=3), highlight(-20, -44, 10, 5)]
    if fruit:
        for fx, fy in ((-22, -22), (14, -40), (24, -10), (-6, -50), (-2, -8)):
            parts.append(inked(shapes.circle(fx, fy, 7), rounded(fruit), width=2))
    return group(parts, at=(x, y), scale=scale)


def flowers(points, color):
    return [group(fill(shapes.star(0, 0, 9, 4, 5), color), fill(shapes.circle(0, 0, 3), GOLD.light), at=p)
            for p in points]


def hedgehog(x, y, scale):
    spines = shapes.scalloped((-44, 10), (-40, -22), (-14, -40), (18, -36), (38, -12), (34, 12), bulge=0.5)
    face = shapes.blob((20, -8), (46, 0), (54, 10), (40, 20), (18, 18))
    return group(inked(spines, linear(BARK), width=3), inked(face, rounded(PAPER), width=3),
                 fill(shapes.circle(40, 2, 3.5), INK), fill(shapes.circle(55, 10, 4), INK),
                 fill(shapes.ellipse(0, 20, 40, 6), INK, opacity=0.18), at=(x, y), scale=scale)


def meadow():
    """A hedgehog resting under a tree on a sunny meadow, with a bolt of energy in the sky."""
    return [fill(shapes.rect(0, 0, WIDTH, HEIGHT), linear(SKY)),
            glow(250, 90, 70, 70, GOLD.light, 0.8), inked(shapes.circle(250, 90, 38), rounded(GOLD), width=3),
            cloud(80, 70, 1.1), cloud(190, 180, 0.8),
            fill("M0 300Q90 230 190 280T320 250V480H0Z", linear(HILL)),
            fill("M0 360Q120 320 220 350T320 340V480H0Z", linear(GRASS)),
            tree(232, 330, 1.3), hedgehog(110, 400, 1.1),
            flowers(((40, 440), (70, 460), (180, 450), (280, 430), (300, 465), (150, 470)), ALERT.light),
            line("M60 140l18-30h-12l14-26", GOLD.dark, 7), line("M60 140l18-30h-12l14-26", GOLD.light, 3)]


def orchard():
    """Apple trees on a hill at sundown, and a basket full of apples."""
    basket = shapes.rect(-40, -10, 80, 44, 10)
    return [fill(shapes.rect(0, 0, WIDTH, HEIGHT), linear(DUSK)),
            glow(80, 120, 80, 80, GOLD.light, 0.7), inked(shapes.circle(80, 120, 42), rounded(GOLD), width=3),
            cloud(230, 80, 1.0),
            fill("M0 260Q160 190 320 260V480H0Z", linear(HILL)),
            fill("M0 350Q160 310 320 360V480H0Z", linear(GRASS)),
            tree(80, 290, 1.2, ALERT), tree(240, 300, 1.4, ALERT), tree(160, 250, 0.8, ALERT),
            group([inked(shapes.circle(x, -14, 12), rounded(ALERT), width=2.5) for x in (-22, 0, 22)],
                  inked(basket, linear(BARK), line("M-34 6H34M-34 20H34", INK, 2, opacity=0.5), width=3),
                  at=(170, 420)),
            flowers(((30, 450), (60, 420), (280, 440), (300, 470)), WHITE)]


def promo_puzzle():
    """A piece of a puzzle, with its knobs, in gold."""
    piece = ("M-34-34H-8C-10-46 10-46 8-34H34V-8C46-10 46 10 34 8V34H8C10 22-10 22-8 34H-34V8"
             "C-22 10-22-10-34-8Z")
    return [solid(piece, GOLD, width=4), fill(shapes.rect(-22, -22, 44, 44, 6), SKY.light, opacity=0.6),
            highlight(-20, -24, 8, 3, opacity=0.8)]


for kind, draw in (("pz_out_of_energy", meadow), ("pz_orchard", orchard)):
    picture = draw()
    save(f"{kind}_picture", picture, size=(WIDTH, HEIGHT))
    for index in range(6):
        column, row = index % 2, index // 2
        save(f"{kind}_piece{index + 1}", group(picture, at=(-column * PIECE, -row * PIECE)), size=(PIECE, PIECE))

save_icon("promo_puzzle", promo_puzzle())

"""The pictures of the puzzles, each whole and cut into its six pieces, and the puzzles' promotion button."""

import math

from kit import shapes, sky, trees
from kit.faces import cheek, eye
from kit.icons import save_icon, solid
from kit.paint import fill, glow, highlight, inked, line, linear, rounded
from kit.palette import ALERT, BARK, GOLD, GRASS, INK, WHITE, Ramp
from kit.svg import group, save, within

# A picture is two pieces wide and three high.
PIECE = 160
WIDTH, HEIGHT = 2 * PIECE, 3 * PIECE
SKY = Ramp("#bfeaff", "#7cc8f0")
DUSK = Ramp("#ffd9a0", "#f59a6b")
HILL = Ramp("#b6e06a", "#6fae3e")


def cloud(x, y, scale):
    return group(sky.cloud([(-24, 2, 16), (0, -10, 22), (26, 0, 17), (-10, 6, 16), (12, 6, 16)]), at=(x, y),
                 scale=scale * 1.2)


def tree(x, y, scale, fruit=None):
    """The valley's broad-leaved tree, hung with fruit when there is any."""
    parts = [trees.tree()]
    if fruit:
        for fx, fy in ((-30, -96), (18, -124), (34, -86), (-8, -140), (-4, -82), (-42, -118), (10, -100)):
            parts += [inked(shapes.circle(fx, fy, 7), rounded(fruit), width=2), highlight(fx - 2, fy - 3, 2.4, 1.4)]
    return group(parts, at=(x, y), scale=scale)


def flowers(points, color):
    return [group(fill(shapes.star(0, 0, 9, 4, 5), color), fill(shapes.circle(0, 0, 3), GOLD.light), at=p)
            for p in points]


FUR = Ramp("#fbe3c0", "#d9a06a")


def hedgehog(x, y, scale):
    """Asleep on his side of the meadow, facing right: quills over his back, a pointed snout and closed eyes."""
    spikes = []
    for step in range(15):
        for share, radius in ((step / 15, 54), ((step + 0.5) / 15, 40)):
            angle = math.radians(190 - 160 * share)
            spikes.append((-6 + radius * math.cos(angle), -4 - radius * 0.85 * math.sin(angle)))
    spikes.append((24, 2))
    quills = "M" + "L".join(f"{px:.1f} {py:.1f}" for px, py in spikes) + "Z"
    face = shapes.blob((6, -36), (30, -30), (46, -16), (58, -7), (50, 3), (22, 5), (2, -8))
    sleep = [line(f"M{zx} {zy}h{size}l-{size} {size}h{size}", INK, 2.6) for zx, zy, size in ((46, -62, 9), (62, -82, 12))]
    return group(fill(shapes.ellipse(4, 4, 56, 8), INK, opacity=0.18),
                 [inked(shapes.ellipse(fx, 2, 9, 5), rounded(FUR), width=2.4) for fx in (-26, 30)],
                 inked(quills, rounded(BARK), line("M-40-20L-28-24M-24-40L-14-36M-2-48L2-38M16-42L12-32M-36-4L-24-8",
                                                     BARK.light, 2.4, opacity=0.7), width=3),
                 inked(face, rounded(FUR), width=3), inked(shapes.circle(18, -32, 6), rounded(FUR), width=2.4),
                 fill(shapes.circle(58, -6, 4.5), INK), highlight(57, -8, 1.6, 1, opacity=0.8),
                 eye(34, -19, 4.5, closed=True), cheek(40, -9, 5), sleep, at=(x, y), scale=scale)


def meadow():
    """A hedgehog resting under a tree on a sunny meadow, with a bolt of energy in the sky."""
    return [fill(shapes.rect(0, 0, WIDTH, HEIGHT), linear(SKY)),
            glow(250, 90, 70, 70, GOLD.light, 0.8), inked(shapes.circle(250, 90, 38), rounded(GOLD), width=3),
            cloud(80, 70, 1.1), cloud(190, 180, 0.8),
            fill("M0 300Q90 230 190 280T320 250V480H0Z", linear(HILL)),
            fill("M0 360Q120 320 220 350T320 340V480H0Z", linear(GRASS)),
            tree(238, 372, 1.25), hedgehog(100, 420, 1.0),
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
            tree(160, 270, 0.8, ALERT), tree(70, 350, 1.2, ALERT), tree(250, 370, 1.35, ALERT),
            group([inked(shapes.circle(x, -14, 12), rounded(ALERT), width=2.5) for x in (-22, 0, 22)],
                  inked(basket, linear(BARK), line("M-34 6H34M-34 20H34", INK, 2, opacity=0.5), width=3),
                  at=(170, 420)),
            flowers(((30, 450), (60, 420), (280, 440), (300, 470)), WHITE)]


PIECE_SHAPE = ("M-34-34H-8C-10-46 10-46 8-34H34V-8C46-10 46 10 34 8V34H8C10 22-10 22-8 34H-34V8"
               "C-22 10-22-10-34-8Z")


def promo_puzzle():
    """Two pieces of a puzzle about to fit together, each showing its share of the orchard's picture, with a
    gleam where they meet."""
    picture = orchard()

    def piece(shift, at, rotate):
        return group(solid(PIECE_SHAPE, GOLD, within(PIECE_SHAPE, group(picture, at=shift, scale=0.32)), width=4),
                     at=at, rotate=rotate)

    return group(piece((-26, -60), (-28, 22), -8), piece((-78, -62), (30, -26), 12),
                 solid(shapes.star(46, 42, 13, 5, 4), GOLD, width=2.4), highlight(-50, 0, 7, 3, opacity=0.8), scale=0.8)


for kind, draw in (("pz_out_of_energy", meadow), ("pz_orchard", orchard)):
    picture = draw()
    save(f"{kind}_picture", picture, size=(WIDTH, HEIGHT))
    for index in range(6):
        column, row = index % 2, index // 2
        save(f"{kind}_piece{index + 1}", group(picture, at=(-column * PIECE, -row * PIECE)), size=(PIECE, PIECE))

save_icon("promo_puzzle", promo_puzzle())

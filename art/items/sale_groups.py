"""The pictures of the sale groups' offers: unlimited energy, the promotion buttons and the backs of the cards."""

from kit import shapes
from kit.icons import save_icon, solid
from kit.paint import fill, glow, highlight, line, linear, rounded
from kit.palette import ALERT, CONFIRM, GOLD, INK, PAPER, WHITE, WOOD, Ramp
from kit.svg import group

LIGHTNING = Ramp("#a5ecff", "#2b8be0")
LOOP = "M0 0C-14-24-50-24-50 0C-50 24-14 24 0 0C14-24 50-24 50 0C50 24 14 24 0 0Z"


def bolt(scale=1.0, **placing):
    shape = shapes.polygon((-5, -44), (22, -44), (9, -13), (29, -13), (-15, 44), (-5, 6), (-26, 6))
    return group(solid(shape, LIGHTNING, line("M-1-36L-14 0", WHITE, 4, opacity=0.85)), scale=scale, **placing)


def energy_infinite():
    """A bolt over a golden loop that closes on itself: energy without end."""
    return [line(LOOP, INK, 17), line(LOOP, GOLD.light, 10), line(LOOP, GOLD.dark, 4, opacity=0.5),
            line("M-40-10C-34-18-22-18-14-10", WHITE, 3.5, opacity=0.8), bolt(0.95)]


def promo_infinite_energy():
    """A clock face with a bolt on it, ringed in gold: energy for a while."""
    face = shapes.circle(0, 4, 46)
    ticks = "".join(shapes.polyline(shapes.polar(36, a, (0, 4)), shapes.polar(42, a, (0, 4))) for a in range(0, 360, 30))
    return [solid(face, rounded(GOLD), fill(shapes.circle(0, 4, 38), PAPER.light), line(ticks, INK, 3)),
            solid(shapes.rect(-10, -52, 20, 12, 4), GOLD, width=3), bolt(0.7, at=(0, 6)),
            highlight(-26, -22, 8, 3, opacity=0.8)]


def promo_items_pack():
    """A gift box with its lid lifted off and tipped aside, and the pack's things heaping out of it: a gold bar, an
    apple, planks and a coin, with a sparkle."""
    box = shapes.rect(-44, 0, 88, 50, 8)
    ribbon = fill(shapes.rect(-8, 0, 16, 50), GOLD.light)
    plank = Ramp("#f0c58a", "#c48645")
    goods = [group(solid(shapes.rect(-26, -7, 52, 14, 3), linear(plank, (0, 0), (0, 1)), width=3), at=(-14, -14), rotate=-24),
             group(solid("M-18 8L-12-6H14L20 8Z", linear(GOLD, (0, 0), (1, 1)), width=3), at=(18, -12), rotate=10),
             solid(shapes.circle(-2, -20, 13), rounded(ALERT), highlight(-7, -24, 4, 2.4), width=3),
             solid(shapes.circle(24, -28, 10), rounded(GOLD), line(shapes.circle(24, -28, 6), GOLD.dark, 2), width=3)]
    lid = group(solid(shapes.rect(-50, -11, 100, 22, 7), rounded(ALERT), fill(shapes.rect(-8, -11, 16, 22), GOLD.light)),
                solid("M0-12C-12-38-40-30-24-12ZM0-12C12-38 40-30 24-12Z", GOLD, width=3),
                solid(shapes.circle(0, -12, 7), GOLD.dark, width=3), at=(-26, -30), rotate=-30, scale=0.66)
    return group(goods, solid(box, linear(ALERT, (0, 0), (0, 1)), ribbon, line("M-36 12H36", WHITE, 3, opacity=0.4)),
                 lid, fill(shapes.star(40, -44, 10, 3, 4), WHITE, 0.95), highlight(-34, 8, 7, 2.5, opacity=0.8),
                 at=(4, 8), scale=0.94)


def offer_card_plain():
    """The round plate that a card's seedbed stands on: a low wooden tray rimmed with grass and a daisy."""
    grass = Ramp("#b9e36e", "#6fb23e")
    return [glow(0, 8, 56, 42, CONFIRM.light, 0.45),
            solid(shapes.ellipse(0, 26, 54, 24), linear(WOOD.shaded(0.15), (0, 0), (0, 1))),
            solid(shapes.ellipse(0, 18, 54, 24), rounded(WOOD), fill(shapes.ellipse(0, 18, 44, 18), rounded(grass)),
                  line("M-34 12Q0 2 34 12", WHITE, 3, opacity=0.45)),
            line("M-40 16l-3-7M-36 18l1-8M-32 16l4-6M36 20l3-7M32 22l-1-8M28 20l-4-6", grass.dark, 2.4),
            [fill(shapes.circle(x + dx, 30 + dy, 3), WHITE) for x in (-22,) for dx, dy in ((-3, 0), (3, 0), (0, -3), (0, 3))],
            fill(shapes.circle(-22, 30, 2), GOLD.dark)]


def offer_card_cool():
    """Rays of light behind a better card, over a golden plate with a ring of sparkles."""
    rays = [group(fill("M-9 0L0-62L9 0Z", GOLD.light, opacity=0.8), rotate=angle) for angle in range(0, 360, 30)]
    sparkles = [group(fill(shapes.star(0, 0, 7, 2.4, 4), WHITE), at=at) for at in ((-46, -16), (44, -26), (-30, -44), (50, 6))]
    return [glow(0, 0, 60, 60, GOLD.light, 0.7), rays,
            solid(shapes.ellipse(0, 30, 52, 22), linear(GOLD.shaded(0.2), (0, 0), (0, 1))),
            solid(shapes.ellipse(0, 22, 52, 22), rounded(GOLD), fill(shapes.ellipse(0, 22, 40, 15), rounded(GOLD.lit(0.4))),
                  line("M-32 16Q0 6 32 16", WHITE, 3, opacity=0.6)),
            sparkles]


for kind, draw in (("Energy_Infinite", energy_infinite), ("promo_infinite_energy", promo_infinite_energy),
                   ("promo_items_pack", promo_items_pack), ("offer_card_plain", offer_card_plain),
                   ("offer_card_cool", offer_card_cool)):
    save_icon(kind, draw())

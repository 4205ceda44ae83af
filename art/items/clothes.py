"""What the hedgehog wears: a straw hat, a little vest and a pair of boots."""

import math

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import highlight, line, linear, rounded
from kit.palette import ALERT, GOLD, INK, Ramp
from kit.svg import group

HAT = Ramp("#ffe08a", "#d9a441")
VEST = Ramp("#ff9d7a", "#d4553a")
BOOTS = Ramp("#b07a4a", "#6e4322")


def hat():
    brim = shapes.ellipse(0, 18, 56, 20)
    crown = "M-28 16Q-32-34 0-36Q32-34 28 16Q0 26-28 16Z"
    weave = "M-24-8Q0-2 24-8M-26 4Q0 10 26 4"
    return [solid(brim, linear(HAT, (0, 0), (0.8, 1))),
            solid(crown, rounded(HAT), line(weave, HAT.edge, 2, opacity=0.5),
                  line("M-28 8Q0 18 28 8", ALERT.dark, 8)),
            highlight(-14, -20, 9, 5)]


def vest():
    body = "M-38 46L-44-14Q-40-40-18-44L0-18L18-44Q40-40 44-14L38 46Q0 56-38 46Z"
    buttons = [solid(shapes.circle(-8, y, 4), GOLD, width=2) for y in (-8, 10, 28)]
    pocket = shapes.rect(12, 14, 18, 12, 3)
    return [solid(body, linear(VEST, (0, 0), (1, 1)), line("M0-18V52", VEST.edge, 3),
                  line(pocket, VEST.edge, 2.4), buttons),
            highlight(-26, -24, 8, 4)]


def boot(at):
    shape = "M-16-46H14V10Q36 12 38 30V38H-18Q-20 0-16-46Z"
    cuff = shapes.rect(-19, -50, 36, 12, 5)
    return group(solid(shape, linear(BOOTS, (0, 0), (1, 1)), line("M-16 26H38", INK, 4)),
                 solid(cuff, BOOTS.lit(0.25)), highlight(-8, -28, 4, 8, rotate=0), at=at)


def boots():
    return [boot((-20, 4)), boot((12, 12))]


save_icon("ct_common_hat", hat())
save_icon("ct_common_vest", vest())
save_icon("ct_common_boots", group(boots(), scale=0.92))


# The rest of the wardrobe. Hats and boots are the puppet's own drawings, enlarged; the body's pieces are drawn
# whole, as the red vest is, since the puppet shows only what is not behind his arms.
from hedgehog import _puppet as puppet  # noqa: E402

BODY = "M-38 46L-44-14Q-40-40-18-44L0-18L18-44Q40-40 44-14L38 46Q0 56-38 46Z"


def worn_hat(draw, scale=3.6):
    return group(draw((0, 0)), at=(0, 18), scale=scale)


def worn_boots(draw, details=(), scale=4.2):
    """A pair of the puppet's boots, enlarged, with `details` that only show at this size, in the boot's units."""
    return [group(draw((-2, 6), 5), details, at=(x, y), scale=scale) for x, y in ((-16, -6), (8, 8))]


# At the size of a picture each kind of boot shows what it is for: rubber boots a deep tread and a shine off their
# wet rubber, snow boots a fluffy cuff, laces and a tread for ice, dancing shoes a shine on their patent.
RUBBER_DETAILS = [line("M-5 8.2L-3.5 9.4L-2 8.2L-0.5 9.4L1 8.2L2.5 9.4L4 8.2L5.5 9.4", INK, 0.9),
                  line("M-2.6-1V5", "#ffffff", 1.1, opacity=0.75)]
SNOW_DETAILS = [solid(shapes.scalloped((-7.5, -2), (-4.5, -4.2), (-1, -4.2), (2.5, -2), (-1, 0.4), (-4.5, 0.4), bulge=0.6),
                      rounded(puppet.FUR_TRIM), width=0.6),
                line("M-3 0L1 1.5M-3 1.5L1 0M-3 3L1 4.5M-3 4.5L1 3", "#fff6dc", 0.7),
                line("M-5 9L-4 8.2M-2 9L-1 8.2M1 9L2 8.2M4 9L5 8.2", "#ffffff", 0.6)]
DANCE_DETAILS = [line("M-3.6 4.6Q0 3.6 5 6", "#ffffff", 0.8, opacity=0.7)]


def wreath():
    ring = stalk(shapes.ellipse(0, 6, 40, 20), puppet.LEAVES_DARK, 6)
    colours = ("#ffffff", "#7fb2ff", "#ffe066", "#ff9dc0")
    spots = sorted(range(0, 360, 30), key=lambda angle: math.sin(math.radians(angle)))
    blossoms = []
    for index, angle in enumerate(spots):
        x, y = 40 * math.cos(math.radians(angle)), 6 + 20 * math.sin(math.radians(angle))
        petals = "".join(shapes.circle(*shapes.polar(7, turn, (x, y)), 5.5) for turn in range(0, 360, 72))
        blossoms += [solid(petals, colours[index % len(colours)], width=2.4),
                     solid(shapes.circle(x, y, 3.6), GOLD, width=1.6)]
    return [ring, blossoms]


def jacket():
    quilting = line("M-44-10Q0 0 44-10M-44 10Q0 20 44 10M-42 30Q0 40 42 30", puppet.JACKET.edge, 2.4, opacity=0.55)
    collar = solid("M-22-46Q0-30 22-46L26-36Q0-18-26-36Z", puppet.JACKET.lit(0.3))
    return [solid(BODY, linear(puppet.JACKET, (0, 0), (1, 1)), quilting, line("M0-18V52", GOLD.dark, 3)), collar,
            highlight(-26, -20, 8, 4)]


def waistcoat():
    """A festive waistcoat, not a plain vest: a deep V over a white shirt and a bow tie, a hem cut to two points,
    gold buttons, welt pockets and a watch chain."""
    body = ("M-20-46L0-4L20-46Q38-42 42-20Q36 0 40 30L36 50L6 38L0 42L-6 38L-36 50L-40 30Q-36 0-42-20Q-38-42-20-46Z")
    shirt = solid("M-22-46H22L0-2Z", linear(Ramp("#ffffff", "#dfe6ee")), width=2.6)
    bow = [solid("M0-38L-16-46V-30Z", rounded(ALERT), width=2.2), solid("M0-38L16-46V-30Z", rounded(ALERT), width=2.2),
           solid(shapes.circle(0, -38, 4.5), ALERT.shaded(0.1), width=2)]
    trim = line("M-20-46L0-4L20-46M-36 50L-6 38L0 42L6 38L36 50", GOLD.light, 3, opacity=0.9)
    pockets = line("M-32 12L-14 10M14 10L32 12", puppet.PURPLE.edge, 3)
    buttons = [solid(shapes.circle(0, y, 4), GOLD, width=2) for y in (6, 20, 32)]
    chain = [line("M-22 12Q-12 24 0 20", GOLD.dark, 2.4), solid(shapes.circle(-24, 14, 5), rounded(GOLD), width=2)]
    return [shirt, solid(body, linear(puppet.PURPLE, (0, 0), (1, 1)), trim, pockets,
                         line("M0-4V38", puppet.PURPLE.edge, 2.4)),
            bow, chain, buttons, highlight(-28, -24, 7, 4)]


save_icon("ct_knit_cap", worn_hat(puppet.HATS["ct_knit_cap"]))
save_icon("ct_miner_helmet", group(worn_hat(puppet.HATS["ct_miner_helmet"]), at=(-8, 0)))
save_icon("ct_flower_wreath", wreath())
save_icon("ct_gardener_apron", group(puppet.gardener_apron(), at=(-12, 66), scale=3.1))
save_icon("ct_warm_jacket", jacket())
save_icon("ct_festive_waistcoat", waistcoat())
for kind, details in (("ct_rubber_boots", RUBBER_DETAILS), ("ct_snow_boots", SNOW_DETAILS),
                      ("ct_festive_shoes", DANCE_DETAILS)):
    save_icon(kind, worn_boots(puppet.BOOTS_BY_KIND[kind], details))

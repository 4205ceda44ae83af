"""What the hedgehog wears: a straw hat, a little vest and a pair of boots."""

from kit import shapes
from kit.icons import save_icon, solid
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

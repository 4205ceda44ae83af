"""The offer that a short video pays for: an old film camera on its reel, with a play sign."""

from kit import shapes
from kit.icons import save_icon, solid
from kit.paint import fill, highlight, line
from kit.palette import ALERT, CONFIRM, INK, PAPER, WATER, WHITE, Ramp

SCREEN = Ramp("#bff3ff", "#4bb2e2")


def reel(x, y, radius):
    holes = [fill(shapes.circle(*shapes.polar(radius * 0.55, 72 * i + 18, (x, y)), radius * 0.2), INK, opacity=0.75)
             for i in range(5)]
    return [solid(shapes.circle(x, y, radius), Ramp(ALERT.light, ALERT.dark)), holes,
            fill(shapes.circle(x, y, radius * 0.16), PAPER.light)]


def video():
    screen = shapes.rect(-50, -14, 100, 66, 14)
    play = shapes.polygon((-12, 2), (-12, 38), (20, 20))
    return [reel(-24, -34, 22), reel(22, -36, 20),
            solid(screen, SCREEN, fill(shapes.rect(-40, -5, 80, 48, 9), Ramp(WATER.light, WATER.dark), opacity=0.5),
                  highlight(-34, -2, 10, 4)),
            solid(play, Ramp(WHITE, CONFIRM.light), width=2.4),
            line("M-44 46H44", WHITE, 2.5, opacity=0.5)]


save_icon("RewardedVideo", video())

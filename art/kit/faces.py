"""Faces. Each feature is a function of its own, so that a puppet can bake it as a layer."""

from kit import shapes
from kit.paint import fill, glow, inked, line
from kit.palette import ALERT, BLUSH, INK, WHITE
from kit.svg import group, numbers

_PUPIL = "#2b1a10"


def eye(x, y, size, closed=False):
    """`size` is half its height."""
    if closed:
        return line(shapes.curve((x - size * 0.8, y), (x, y + size * 0.9), (x + size * 0.8, y)), _PUPIL, size * 0.4)
    return [fill(shapes.ellipse(x, y, size * 0.75, size), _PUPIL),
            fill(shapes.circle(x - size * 0.22, y - size * 0.38, size * 0.32), WHITE),
            fill(shapes.circle(x + size * 0.25, y + size * 0.42, size * 0.14), WHITE, opacity=0.7)]


def cheek(x, y, size):
    return glow(x, y, size * 1.3, size * 0.9, BLUSH, 0.75)


def smile(x, y, width, laughing=False):
    half = width / 2
    if not laughing:
        return line(shapes.curve((x - half, y), (x, y + half), (x + half, y)), INK, width * 0.15)
    mouth = f"M{numbers(x - half, y)}H{numbers(x + half)}C{numbers(x + half, y + width, x - half, y + width, x - half, y)}Z"
    tongue = fill(shapes.ellipse(x, y + width * 0.7, half * 0.7, half * 0.6), ALERT.light)
    return inked(mouth, ALERT.edge, tongue, width=width * 0.1)


def face(at, radius, blinking=False, laughing=False):
    """Seen from the front, for a round head of that radius."""
    halves = ([cheek(side * 12, 5, 3.4), eye(side * 7.5, -2, 3.6, blinking)] for side in (-1, 1))
    return group(halves, smile(0, 5, 8, laughing), at=at, scale=radius / 20)

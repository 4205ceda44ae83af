"""Faces. Each feature is a function of its own, so that a puppet can bake it as a layer."""

from kit import shapes
from kit.paint import fill, glow, highlight, inked, line, rounded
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


def hedgehog_head(quills, fur):
    """A hedgehog's head from the front, on a canvas of 240: the quills fanned out behind it, the ears, the
    face, its cheeks and the nose, in the ramps `quills` and `fur`. The eyes (hedgehog_eyes) and the mouth
    are the expression's."""
    def quill(angle):
        return group(inked("M-16 -60Q-12 -88 0 -100Q12 -88 16 -60Z", rounded(quills), width=1.7), at=(120, 132),
                     rotate=angle)

    fan = [quill(angle) for angle in sorted(range(-100, 101, 20), key=abs, reverse=True)]
    back = fill(shapes.circle(120, 128, 72), quills.dark)
    ears = [[inked(shapes.circle(x, 78, 14), rounded(fur)), fill(shapes.circle(x, 78, 8), "#ffab9c")]
            for x in (68, 172)]
    face = inked(shapes.ellipse(120, 140, 62, 56), rounded(fur), glow(120, 170, 40, 16, WHITE, 0.4))
    nose = [inked(shapes.ellipse(120, 152, 11, 9), "#3a2114", width=1.4), highlight(116, 149, 4, 2, opacity=0.8)]
    cheeks = [glow(x, 160, 13, 8, BLUSH, 0.55) for x in (82, 158)]
    return [fan, back, ears, face, cheeks, nose]


def hedgehog_eyes():
    """The eyes of hedgehog_head."""
    return [eye(x, 126, 10) for x in (96, 144)]

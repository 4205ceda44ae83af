"""Turns shapes into elements. A paint is a colour, a gradient, or a Ramp, which runs from top to bottom."""

from kit import shapes
from kit.palette import INK, SHADOW, WHITE, Ramp
from kit.svg import Element, within

#: The outline's width on the board. The interface is seen smaller, so it takes a bolder one.
INK_WIDTH = 2
INTERFACE_INK_WIDTH = 4


def _stops(ramp):
    return Element("stop", offset=0, stop_color=ramp.light), Element("stop", offset=1, stop_color=ramp.dark)


def linear(ramp, start=(0, 0), end=(0, 1)):
    """The two points are fractions of the shape's bounds."""
    return Element("linearGradient", _stops(ramp), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def sideways(ramp):
    """For upright cylinders."""
    return linear(ramp, end=(1, 0))


def rounded(ramp):
    """For balls."""
    return Element("radialGradient", _stops(ramp), cx=0.35, cy=0.25, r=0.85)


def _paint(paint):
    return linear(paint) if isinstance(paint, Ramp) else paint


def fill(shape, paint, opacity=None):
    return Element("path", d=shape, fill=_paint(paint), fill_opacity=opacity)


def line(shape, color=INK, width=INK_WIDTH, opacity=None):
    return Element("path", d=shape, fill="none", stroke=_paint(color), stroke_width=width, stroke_opacity=opacity)


def inked(shape, paint, *details, ink=INK, width=INK_WIDTH):
    """A filled shape with `details` inside it. The outline lies outside, so a union has just one."""
    return [line(shape, ink, 2 * width), fill(shape, paint), within(shape, details) if details else None]


def highlight(x, y, rx, ry, rotate=-35, opacity=0.6):
    return Element("path", d=shapes.ellipse(x, y, rx, ry), fill=WHITE, fill_opacity=opacity,
                   transform=f"rotate({rotate} {x} {y})")


def glow(x, y, rx, ry, color, opacity):
    """An oval that fades out towards its rim."""
    stops = (Element("stop", offset=offset, stop_color=color, stop_opacity=opacity * share)
             for offset, share in ((0.55, 1), (0.8, 0.55), (1, 0)))
    return fill(shapes.ellipse(x, y, rx, ry), Element("radialGradient", stops))


def soft_shadow(radius, at=(0, 0)):
    """On the ground under something of that radius. It is too faint to be part of the hit shape."""
    return glow(at[0] + radius * 0.18, at[1], radius * 1.1, radius * 0.45, SHADOW, 0.3)

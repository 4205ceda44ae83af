"""Outlines, as SVG path data. The closed ones run clockwise, so adding two strings gives their union."""

import math

from kit.svg import numbers


def polar(radius, degrees, center=(0, 0)):
    """The point at that angle, clockwise from straight up."""
    angle = math.radians(degrees)
    return center[0] + radius * math.sin(angle), center[1] - radius * math.cos(angle)


def between(start, end, share=0.5):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def ellipse(x, y, rx, ry):
    arc = f"A{numbers(rx, ry)} 0 0 1 "
    return f"M{numbers(x - rx, y)}{arc}{numbers(x + rx, y)}{arc}{numbers(x - rx, y)}Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rect(left, top, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    right, bottom = left + width, top + height
    arc = f"A{numbers(r, r)} 0 0 1 "
    return (f"M{numbers(left + r, top)}H{numbers(right - r)}{arc}{numbers(right, top + r)}"
            f"V{numbers(bottom - r)}{arc}{numbers(right - r, bottom)}"
            f"H{numbers(left + r)}{arc}{numbers(left, bottom - r)}"
            f"V{numbers(top + r)}{arc}{numbers(left + r, top)}Z")


def polyline(*points):
    return "M" + "L".join(numbers(*point) for point in points)


def polygon(*points):
    return polyline(*points) + "Z"


def curve(start, control, end):
    """An open arc that leans towards `control`."""
    return f"M{numbers(*start)}Q{numbers(*control, *end)}"


def blob(*points):
    """A smooth closed shape that leans towards each of `points`."""
    following = points[1:] + points[:1]
    bends = "".join(f"Q{numbers(*point, *between(point, after))}" for point, after in zip(points, following))
    return f"M{numbers(*between(points[-1], points[0]))}{bends}Z"


def scalloped(*points, bulge=0.6):
    """A polygon whose sides swell outwards: 1 makes them half circles."""
    path = f"M{numbers(*points[-1])}"
    for start, end in zip(points[-1:] + points, points):
        radius = math.dist(start, end) * (1 + bulge * bulge) / (4 * bulge)
        path += f"A{numbers(radius, radius)} 0 0 1 {numbers(*end)}"
    return path + "Z"


def star(x, y, outer, inner, rays=5):
    return polygon(*(polar(inner if i % 2 else outer, i * 180 / rays, (x, y)) for i in range(2 * rays)))

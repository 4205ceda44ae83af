"""The gift boxes' drawing, which the board's boxes and the boxes' pictures in the interface share."""

from kit import iso, shapes
from kit.paint import fill, highlight, inked, line, rounded
from kit.palette import ALERT, GOLD, INK, Ramp
from kit.svg import group

WRAP = Ramp("#8fd3ff", "#3f86d6")
GIANT_WRAP = Ramp("#d9a6ff", "#8451c8")
RIBBON = ALERT
GIANT_RIBBON = GOLD
PAPER_INSIDE = Ramp("#fff4d8", "#e9cf9a")


def present(size, wrap, ribbon, step, steps):
    """A box of `size` cells standing on its footprint's middle, opened further at each step."""
    u = v = size * 0.8
    height = 11 + 9 * size
    body = iso.Block(-u / 2, -v / 2, u, v, height)
    opened = (step - 1) / (steps - 1)
    lid_lift = 0 if step == 1 else 4 * size * opened
    lid_turn = 0 if step < steps - 1 else 14 + 16 * opened
    parts = []
    if step == steps:
        # Torn open: the walls are split and the paper inside shows.
        parts.append(inked(iso.face(*(body.point(*corner) for corner in ((0, 0, 0.6), (1, 0, 0.6), (1, 1, 0.6),
                                                                          (0, 1, 0.6)))),
                           PAPER_INSIDE.dark, ink=INK, width=1.2))
        low = body._replace(height=height * 0.6)
        parts += iso.box(low, wrap, left=band(ribbon, low.height, size), right=band(ribbon, low.height, size))
        parts += [tear(body, 0.6, wrap)]
        return parts
    parts += iso.box(body, wrap, left=band(ribbon, height, size), right=band(ribbon, height, size))
    if step >= 3:
        parts.append(line(shapes.polyline(iso.project(*body.point(1, 0.2, 0.8)), iso.project(*body.point(1, 0.5, 0.55)),
                                          iso.project(*body.point(1, 0.35, 0.3))), INK, 1.6))
    lid = body.above(4 + 2 * size).grown(0.06 * size)._replace(z=height + lid_lift)
    lid_parts = iso.box(lid, wrap.lit(0.08), left=band(ribbon, lid.height, size), right=band(ribbon, lid.height, size))
    top = iso.project(*lid.point(0.5, 0.5, 1))
    lid_parts.append(cross(lid, ribbon))
    if step < 3:
        lid_parts.append(bow(top, size, ribbon, loose=step == 2))
    parts.append(group(lid_parts, rotate=lid_turn, at=(0, 0)) if lid_turn == 0 else
                 group(group(lid_parts, at=(-top[0], -top[1])), at=top, rotate=lid_turn))
    parts.append(highlight(*iso.project(*body.point(0.15, 1, 0.8)), 3 * size, 1.5 * size))
    return parts


def band(ribbon, height, size):
    """The ribbon down the middle of a wall."""
    width = 2.6 * size
    return inked(shapes.rect(-width / 2, -height, width, height), ribbon, ink=ribbon.edge, width=0.6)


def cross(lid, ribbon):
    top = lid.above(0)
    strips = (iso.face(top.point(0.43, 0, 0), top.point(0.57, 0, 0), top.point(0.57, 1, 0), top.point(0.43, 1, 0)) +
              iso.face(top.point(0, 0.43, 0), top.point(1, 0.43, 0), top.point(1, 0.57, 0), top.point(0, 0.57, 0)))
    return fill(strips, ribbon.light)


def bow(at, size, ribbon, loose):
    scale = (0.55 + 0.45 * size) * (0.9 if loose else 1)
    loop = "M0 0C-14-12-18 2-12 5C-8 7-4 4 0 0ZM0 0C14-12 18 2 12 5C8 7 4 4 0 0Z"
    tails = "M0 0L-7 10L-4 11L0 3ZM0 0L7 10L4 11L0 3Z" if not loose else "M0 0L-13 6L-11 9L0 3ZM0 0L4 14L7 13L0 3Z"
    return group(inked(tails, ribbon.shaded(0.1), ink=ribbon.edge, width=0.9),
                 inked(loop, rounded(ribbon), ink=ribbon.edge, width=0.9),
                 inked(shapes.circle(0, 0, 2.6), ribbon.dark, ink=ribbon.edge, width=0.8),
                 at=at, scale=scale, rotate=-25 if loose else 0)


def tear(body, share, wrap):
    """Jagged edges along the tops of the two front walls."""
    corners = [body.point(0, 1, share), body.point(1, 1, share), body.point(1, 0, share)]
    points = []
    for (a, b) in zip(corners, corners[1:]):
        for i in range(6):
            t = i / 6
            point = iso.project(*(p + (q - p) * t for p, q in zip(a, b)))
            points.append((point[0], point[1] - (4 if i % 2 else 0)))
    points.append(iso.project(*corners[-1]))
    return line(shapes.polyline(*points), wrap.edge, 1.6)

"""The pictures of kinds. One is drawn around the origin and stays within 60 of it in every direction."""

from kit import svg
from kit.paint import INTERFACE_INK_WIDTH, inked, line

SIZE = 128
EDGE = INTERFACE_INK_WIDTH * 0.85


def solid(shape, paint, *details, width=EDGE):
    """A part of an icon, with the bold outline that keeps it readable when small."""
    return inked(shape, paint, *details, width=width)


def stalk(shape, color, thickness):
    """An outlined stroke: a stem, a thread, a handle."""
    return [line(shape, width=thickness + 2 * EDGE), line(shape, color, thickness)]


def save_icon(kind, *children):
    svg.save(kind.lower(), svg.group(children, at=(SIZE / 2, SIZE / 2)), size=(SIZE, SIZE))

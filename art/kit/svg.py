"""Builds SVG documents and hands them to the baker."""

import os
from pathlib import Path


def numbers(*values):
    return " ".join(f"{round(value, 3):g}" for value in values)


def _flattened(items):
    for item in items:
        if isinstance(item, Element):
            yield item
        elif item is not None:
            yield from _flattened(item)


class Element:
    """An SVG element. Children may be nested in lists; a child or an attribute that is None is left out.

    An underscore in an attribute's name stands for a hyphen. An attribute may itself be an element, such as
    a gradient: that is then defined once and referred to.
    """

    def __init__(self, tag, *children, **attributes):
        self.tag = tag
        self.children = list(_flattened(children))
        self.attributes = {name.replace("_", "-"): value for name, value in attributes.items() if value is not None}

    def markup(self, definitions):
        """`definitions` gathers the markup of all that is referred to, each with its id."""
        def text(value):
            if isinstance(value, Element):
                definition = value.markup(definitions)
                return f"url(#{definitions.setdefault(definition, f'd{len(definitions)}')})"
            return value if isinstance(value, str) else numbers(value)

        attributes = "".join(f' {name}="{text(value)}"' for name, value in self.attributes.items())
        inside = "".join(child.markup(definitions) for child in self.children)
        return f"<{self.tag}{attributes}>{inside}</{self.tag}>\n"


def group(*children, at=(0, 0), rotate=0, scale=1, opacity=None):
    """Scales (by one factor or a pair), turns clockwise by degrees, and then moves."""
    factors = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({numbers(*at)}) rotate({numbers(rotate)}) scale({numbers(*factors)})"
    return Element("g", children, transform=transform, opacity=opacity)


def within(shape, *children):
    """Shows `children` only inside `shape`."""
    return Element("g", children, clip_path=Element("clipPath", Element("path", d=shape)))


def save(name, *children, size=None, pivot=None, border=None, outline=None, tile=None):
    """Makes the sprite `name`.

    Without a `size` it is as large as what is drawn, and its pivot is the origin. With one it reaches from
    the origin to that point, and its pivot is its middle.

    border   for nine-slicing: one width, or (left, top, right, bottom)
    outline  the hit shape as a list of polygons, each a list of points; traced from the picture if not given
    tile     "x", "y" or "xy": the directions in which it repeats
    """
    if outline is not None:
        outline = "; ".join(" ".join(numbers(*point) for point in polygon) for polygon in outline) or "none"
    definitions = {}
    drawing = Element("g", children, stroke_linejoin="round", stroke_linecap="round").markup(definitions)
    defs = "".join(markup.replace(">", f' id="{key}">', 1) for markup, key in definitions.items())
    root = Element("svg", xmlns="http://www.w3.org/2000/svg",
                   viewBox=size and numbers(0, 0, *size),
                   data_pivot=pivot and numbers(*pivot),
                   data_border=numbers(*border) if isinstance(border, tuple) else border,
                   data_outline=outline,
                   data_tile=tile)
    with open(Path(os.environ["QUOFFLES_BAKE_DIR"], f"{name}.svg"), "x", encoding="utf-8") as file:
        file.write(root.markup({}).replace("</svg>", f"\n<defs>\n{defs}</defs>\n{drawing}</svg>"))

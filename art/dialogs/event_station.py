"""The fair's pictures in the interface: the lantern tokens it pays in, the pictures of its four orders, and the
gift box of a level with its lid."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, glow, highlight, line, linear, rounded
from kit.palette import ALERT, GOLD, PAPER, WATER, WOOD, Ramp
from kit.svg import group, save

LANTERN = Ramp("#ffd36b", "#ff8a3d")
VIOLET = Ramp("#c9a7ff", "#7a4fd1")
GREEN = Ramp("#b9f07a", "#4fa82d")
WICKER = Ramp("#f0c98a", "#b98a45")
RIBBON = ALERT


def lantern(x=0, y=0, scale=1.0, ramp=LANTERN):
    """A round paper lantern on its string, lit."""
    return group(glow(0, 6, 46, 46, ramp.light, 0.5),
                 stalk(shapes.polyline((0, -46), (0, -30)), "#6b4a2a", 3),
                 solid(shapes.rect(-12, -32, 24, 8, 3), rounded(WOOD)),
                 solid(shapes.ellipse(0, 4, 32, 30), rounded(ramp),
                       line("M-31 4H31M-26-12Q0-6 26-12M-26 20Q0 14 26 20", ramp.dark, 2, 0.55)),
                 solid(shapes.rect(-10, 32, 20, 8, 3), rounded(WOOD)),
                 highlight(-14, -8, 8, 4), at=(x, y), scale=scale)


def token():
    rim = shapes.scalloped(*(shapes.polar(52, 30 * i) for i in range(12)), bulge=0.45)
    return [solid(rim, rounded(VIOLET)), fill(shapes.circle(0, 0, 42), VIOLET.shaded(0.2).dark),
            lantern(0, 4, 0.7), highlight(-30, -32, 8, 3, rotate=-45, opacity=0.8)]


def basket(ramp, goods):
    weave = "".join(shapes.polyline((x, -6), (x + 4, 34)) for x in range(-40, 44, 12))
    return [stalk("M-34-4Q0-62 34-4", WICKER.dark, 7),
            solid("M-48-8H48L38 36Q0 44-38 36Z", linear(WICKER, (0, 0), (0, 1)), line(weave, WICKER.dark, 2, 0.5)),
            [solid(shapes.circle(x, -12 + dy, 12), rounded(r)) for x, dy, r in goods],
            solid(shapes.rect(-50, -12, 100, 10, 4), rounded(ramp))]


def hamper():
    """A picnic hamper, square and lidded, unlike the open basket: a wicker box with a lid propped open on its
    hinges, a checked cloth spilling over the rim and lanterns' fruit inside, and two leather straps."""
    weave = "".join(shapes.polyline((x, -4), (x, 40)) for x in range(-36, 44, 10)) + "M-44 10H44M-44 24H44"
    lid = solid("M-46-8L-40-40H40L46-8Z", linear(WICKER.lit(0.15), (0, 0), (0, 1)),
                line("M-34-32H34M-38-20H38", WICKER.dark, 2, 0.5))
    cloth = solid("M-44-6L-36 10L-24-2L-12 10L0-2L12 10L24-2L36 10L44-6Z", rounded(PAPER),
                  line("M-32-4L-28 6M-8-4L-4 6M16-4L20 6", ALERT.light, 3), width=2.4)
    fruit = [solid(shapes.circle(x, -12, 10), rounded(r), width=2.2) for x, r in ((-18, ALERT), (2, LANTERN), (22, GREEN))]
    box = solid(shapes.rect(-46, -6, 92, 48, 6), linear(WICKER, (0, 0), (0, 1)), line(weave, WICKER.dark, 2, 0.5))
    straps = [solid(shapes.rect(x - 5, -8, 10, 24, 2), linear(WOOD.shaded(0.2), (0, 0), (1, 0)), width=2) for x in (-26, 26)]
    return group(lid, fruit, box, cloth, straps, at=(0, 6))


def crate():
    slats = "M-44 4H44M-44 22H44M-30-14V40M30-14V40"
    return [solid(shapes.rect(-46, -16, 92, 58, 5), linear(WOOD, (0, 0), (1, 1)), line(slats, WOOD.dark, 2.5, 0.6)),
            [solid(shapes.circle(x, -24, 13), rounded(r)) for x, r in ((-24, ALERT), (0, GREEN), (24, GOLD))]]


def cart():
    return [solid("M-50-10H44L34 22H-40Z", linear(WOOD, (0, 0), (0, 1))),
            stalk("M44-10L54-28", WOOD.dark, 6),
            [solid(shapes.circle(x, -20, 12), rounded(r)) for x, r in ((-28, LANTERN), (-4, ALERT), (20, GREEN))],
            [solid(shapes.circle(x, 28, 14), rounded(WOOD.shaded(0.3)), fill(shapes.circle(x, 28, 4), WOOD.dark))
             for x in (-26, 22)]]


#: The gift box and its lid share one frame, so that the lid sits on the box wherever both are shown.
BOX_FRAME = (300, 300)


#: How far the box's depth runs across and up the picture: it is seen from a little above and to its right.
DEPTH = (42, -22)


def giftbox():
    """The body of the level's gift box, a solid box seen from the front and a little to its right: violet paper
    with gold stars, its side in shade, a gold ribbon round both faces and a paper tag."""
    dx, dy = DEPTH
    stars = [group(fill(shapes.star(0, 0, 9, 4, 5), GOLD.light, 0.75), at=(x, y), rotate=r)
             for x, y, r in ((-66, 34, 10), (-46, 88, -12), (30, 30, 20), (50, 88, 0), (-72, 104, 30), (26, 70, -20))]
    side_shape = shapes.polygon((70, 0), (70 + dx, dy), (70 + dx, 120 + dy), (70, 120))
    side_ribbon = shapes.polygon((86, dy * 16 / dx), (96, dy * 26 / dx), (96, 120 + dy * 26 / dx), (86, 120 + dy * 16 / dx))
    side = solid(side_shape, linear(VIOLET.shaded(0.3), (0, 0), (1, 1)),
                 fill(side_ribbon, linear(GOLD.shaded(0.2), (0, 0), (1, 0))),
                 [group(fill(shapes.star(0, 0, 7, 3, 5), GOLD.light, 0.45), at=(x, y)) for x, y in ((78, 30), (104, 74))])
    front = solid(shapes.rect(-90, 0, 160, 120, 4), linear(VIOLET, (0, 0), (1, 1)), stars,
                  fill(shapes.rect(-25, 0, 30, 120), linear(GOLD, (0, 0), (1, 0))), line("M-19 6V114", "#ffffff", 3.5, 0.55))
    tag = group(stalk("M0-26Q10-14 18-4", "#6b4a2a", 1.6),
                solid("M8-4L30-12L42 14L20 22Z", rounded(PAPER), fill(shapes.circle(14, 2, 2.4), "#6b4a2a")),
                at=(4, 30))
    return group(fill(shapes.ellipse(14, 122, 124, 18), "#1f3d14", 0.22), side, front, tag,
                 highlight(-60, 24, 16, 6), at=(150, 130))


def giftbox_lid():
    """The lid, which pops up as the box is tapped: a deep rim over the box's top, the ribbon crossing its top, and
    a bow of two loops, a knot and two tails."""
    dx, dy = DEPTH
    loops = [solid(f"M0-12C{-14 * k}-62 {-80 * k}-58 {-56 * k}-18C{-44 * k} 0 {-18 * k} 0 0-12Z", rounded(GOLD),
                   line(f"M{-10 * k}-20Q{-40 * k}-50 {-54 * k}-24", "#ffffff", 4, 0.5), width=4) for k in (1, -1)]
    tails = [solid(f"M0-6L{-26 * k} 40L{-14 * k} 34L{-8 * k} 46Z", rounded(GOLD.shaded(0.1)), width=3.4) for k in (1, -1)]
    left, right, low = -98, 78, -14
    top = solid(shapes.polygon((left, low), (left + dx, low + dy), (right + dx, low + dy), (right, low)),
                linear(VIOLET.lit(0.35), (0, 0), (0, 1)),
                fill(shapes.polygon((-27, low), (-27 + dx, low + dy), (7 + dx, low + dy), (7, low)), GOLD.light),
                fill(shapes.polygon((left + dx * 0.42, low + dy * 0.42), (right + dx * 0.42, low + dy * 0.42),
                                    (right + dx * 0.58, low + dy * 0.58), (left + dx * 0.58, low + dy * 0.58)), GOLD.light))
    side = solid(shapes.polygon((right, low), (right + dx, low + dy), (right + dx, 30 + dy), (right, 30)),
                 linear(VIOLET.shaded(0.25), (0, 0), (1, 1)),
                 fill(shapes.polygon((right + dx * 0.23, low + dy * 0.23), (right + dx * 0.45, low + dy * 0.45),
                                     (right + dx * 0.45, 30 + dy * 0.45), (right + dx * 0.23, 30 + dy * 0.23)), GOLD.shaded(0.2)))
    rim = solid(shapes.rect(left, low, right - left, 44, 8), linear(VIOLET.lit(0.15), (0, 0), (1, 1)),
                fill(shapes.rect(-27, low, 34, 44), linear(GOLD, (0, 0), (1, 0))), line("M-70-4H50", "#ffffff", 3, 0.35))
    bow = group(tails, loops, solid(shapes.ellipse(0, -12, 16, 13), rounded(GOLD), width=4), at=(11, -11))
    return group(top, side, rim, bow, highlight(-72, 0, 14, 4), at=(150, 102))


save_icon("ScaryCoins", token())
save_icon("event_order_basket", basket(RIBBON, ((-20, 0, ALERT), (4, -4, GOLD), (26, 2, GREEN))))
save_icon("event_order_hamper", hamper())
save_icon("event_order_crate", crate())
save_icon("event_order_cart", cart())
save("event_giftbox", giftbox(), size=BOX_FRAME)
save("event_giftbox_lid", giftbox_lid(), size=BOX_FRAME)

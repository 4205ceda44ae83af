"""The bank: its six packs of gold, from one bar to a chest that brims over, so that the richer pack looks
richer at a glance; the glow behind a pack (warm, or orange for double gold), and the turning rays behind a
pack just bought."""

from kit import shapes
from kit.paint import fill, glow, inked, line, linear, soft_shadow
from kit.palette import GOLD, INK, WHITE, WOOD, Ramp
from kit.svg import group, save

SIZE = 240
MIDDLE = SIZE / 2
AMBER = Ramp("#ffb648", "#ee6f1c")
RIM = GOLD.shaded(0.3).dark
IRON = Ramp("#b9b4ac", "#77716a")


def bar(x, y, scale=1.0):
    """A gold bar lying down, its long side to the viewer; (x, y) is the middle of its foot."""
    top = ((-30, -22), (22, -22), (34, -12), (-18, -12))
    front = ((-18, -12), (34, -12), (36, 8), (-22, 8))
    side = ((-30, -22), (-18, -12), (-22, 8), (-36, -4))
    return group(
        inked(shapes.polygon(*front), linear(GOLD, (0, 0), (0, 1))),
        inked(shapes.polygon(*side), GOLD.toward(AMBER.dark, 0.35).dark),
        inked(shapes.polygon(*top), GOLD.lit(0.45).light,
              line(shapes.polygon((-20, -19), (16, -19), (22, -14), (-14, -14)), GOLD.dark, 1.6, opacity=0.7)),
        line(shapes.polyline((-16, -9), (30, -9)), WHITE, 2.2, opacity=0.7),
        at=(x, y), scale=scale)



def sparkle(x, y, size):
    return inked(shapes.star(x, y, size, size * 0.3, rays=4), WHITE, width=1.6)


def pile(rows, scale=1.0, foot=MIDDLE + 62):
    """Bars stacked in rows from the bottom, each row a little narrower."""
    parts = []
    for level, count in enumerate(rows):
        y = foot - level * 22 * scale
        width = 62 * scale
        start = MIDDLE - (count - 1) * width / 2 + level * 6 * scale
        parts += [bar(start + i * width, y, scale) for i in range(count)]
    return parts


def coin(x, y, r=16):
    return inked(shapes.circle(x, y, r), linear(GOLD, (0.2, 0), (0.8, 1)),
                 line(shapes.circle(x, y, r * 0.66), RIM, 2))


def crate():
    """An open crate of planks, heaped with bars above its rim."""
    left, right, top, bottom = MIDDLE - 80, MIDDLE + 80, MIDDLE + 22, MIDDLE + 80
    back = f"M{left + 10} {top}L{left + 24} {top - 16}H{right - 4}L{right - 10} {top}Z"
    box = shapes.rect(left, top, right - left, bottom - top, 6)
    battens = [inked(shapes.rect(x, top - 2, 16, bottom - top + 4, 4), linear(WOOD.shaded(0.1), (0, 0), (0, 1)),
                     fill(shapes.circle(x + 8, top + 8, 2.4), INK, 0.6), fill(shapes.circle(x + 8, bottom - 8, 2.4), INK, 0.6))
               for x in (left - 4, MIDDLE - 8, right - 12)]
    return [inked(back, WOOD.shaded(0.35).dark), pile((3, 2, 1), foot=top + 6),
            inked(box, linear(WOOD, (0, 0), (0, 1)),
                  line(f"M{left} {top + 20}H{right}M{left} {top + 40}H{right}", WOOD.dark, 3, opacity=0.55),
                  line(f"M{left + 20} {top + 10}q10-2 20 0M{MIDDLE + 24} {top + 30}q10-2 20 0", WOOD.dark, 2, opacity=0.4)),
            battens, coin(left - 6, bottom - 4, 14), coin(right + 8, bottom - 8, 12)]


def chest():
    lid = (f"M{MIDDLE - 88} {MIDDLE - 4}V{MIDDLE - 30}C{MIDDLE - 88} {MIDDLE - 58} {MIDDLE + 88} {MIDDLE - 58} "
           f"{MIDDLE + 88} {MIDDLE - 30}V{MIDDLE - 4}Z")
    box = shapes.rect(MIDDLE - 90, MIDDLE - 4, 180, 84, 8)
    heap = (f"M{MIDDLE - 82} {MIDDLE - 4}C{MIDDLE - 70} {MIDDLE - 52} {MIDDLE - 20} {MIDDLE - 70} {MIDDLE} "
            f"{MIDDLE - 66}C{MIDDLE + 20} {MIDDLE - 70} {MIDDLE + 70} {MIDDLE - 52} {MIDDLE + 82} {MIDDLE - 4}Z")
    return [inked(lid, WOOD, line(f"M{MIDDLE - 88} {MIDDLE - 20}H{MIDDLE + 88}", WOOD.dark, 4, opacity=0.6)),
            inked(heap, linear(GOLD, (0.3, 0), (0.7, 1))),
            bar(MIDDLE - 34, MIDDLE - 36, 0.9), bar(MIDDLE + 30, MIDDLE - 42, 0.9), bar(MIDDLE, MIDDLE - 62, 0.8),
            coin(MIDDLE - 60, MIDDLE - 30, 13), coin(MIDDLE + 64, MIDDLE - 28, 13),
            inked(box, linear(WOOD, (0, 0), (0, 1)),
                  fill(shapes.rect(MIDDLE - 90, MIDDLE + 22, 180, 10, 0), WOOD.dark, opacity=0.5),
                  line(f"M{MIDDLE - 40} {MIDDLE - 4}V{MIDDLE + 80}M{MIDDLE + 40} {MIDDLE - 4}V{MIDDLE + 80}",
                       IRON.dark, 7)),
            inked(shapes.rect(MIDDLE - 13, MIDDLE + 12, 26, 28, 5), IRON, fill(shapes.circle(MIDDLE, MIDDLE + 24, 4), INK)),
            bar(MIDDLE - 80, MIDDLE + 94, 0.8), coin(MIDDLE + 96, MIDDLE + 84, 14), coin(MIDDLE + 72, MIDDLE + 94, 11)]


PACKS = {
    1: lambda: [bar(MIDDLE, MIDDLE + 50, 1.6)],
    2: lambda: [bar(MIDDLE - 8, MIDDLE + 62, 1.45), bar(MIDDLE + 8, MIDDLE + 24, 1.45)],
    3: lambda: pile((2, 1), 1.35),
    4: lambda: pile((3, 2, 1), 1.1),
    5: crate,
    6: chest,
}
SPARKLES = {1: 1, 2: 1, 3: 2, 4: 2, 5: 3, 6: 4}
SPOTS = ((MIDDLE - 70, MIDDLE - 62, 16), (MIDDLE + 74, MIDDLE - 44, 12), (MIDDLE + 84, MIDDLE + 40, 10),
         (MIDDLE - 92, MIDDLE + 10, 11))

for number, draw in PACKS.items():
    save(f"gt_{number}", soft_shadow(92, (MIDDLE, MIDDLE + 72)), draw(),
         [sparkle(*spot) for spot in SPOTS[:SPARKLES[number]]], size=(SIZE, SIZE))


def backdrop(name, ramp):
    save(name, glow(MIDDLE, MIDDLE, MIDDLE, MIDDLE, ramp.light, 0.9),
         fill(shapes.circle(MIDDLE, MIDDLE, MIDDLE * 0.62), ramp.light, opacity=0.35), size=(SIZE, SIZE), outline=[])


backdrop("bank_back", Ramp("#fff3bf", "#ffd86b"))
backdrop("bank_back_double", Ramp("#ffc46b", "#ff8a3c"))

RAYS = 520
CENTRE = RAYS / 2
# Twelve rays: a half turn brings the picture back to itself, so it can turn without a seam.
rays = [fill(shapes.polygon((CENTRE, CENTRE), shapes.polar(CENTRE, 30 * i - 6, (CENTRE, CENTRE)),
                            shapes.polar(CENTRE, 30 * i + 6, (CENTRE, CENTRE))), GOLD.light, opacity=0.55)
        for i in range(12)]
save("purchase_rays", glow(CENTRE, CENTRE, CENTRE, CENTRE, GOLD.light, 0.8), rays, size=(RAYS, RAYS), outline=[])

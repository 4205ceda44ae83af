"""The fishing spots on the water: a swirl of ripples where fish gather, the red and white float that bobs
while a fish bites, bubbles rising by it, and the crab trap sunk at a spot with its buoy, waiting or holding
a crab that waves a claw.

Every picture stands on the spot's cell, its pivot at the middle of the cell, y down."""

import math

from board.buildings._yard import write_clips
from kit import shapes
from kit.icons import save_icon
from kit.paint import fill, highlight, inked, line, linear, rounded
from kit.palette import ALERT, WATER, WHITE, Ramp
from kit.svg import group, save

FOAM = "#f4fdff"
DEEP = Ramp("#5fc4e6", "#2d88c0")
WICKER = Ramp("#e8c77a", "#b08436")
SHELL = Ramp("#ff9a6b", "#d6472c")
FRAMES = 4


def ripple(radius, phase, opacity):
    """Broken arcs of one ring, turned by `phase`."""
    arcs = []
    for k in range(3):
        start = phase + k * 120
        a = math.radians(start)
        b = math.radians(start + 80)
        p = (radius * math.cos(a), radius * 0.5 * math.sin(a))
        q = (radius * math.cos(b), radius * 0.5 * math.sin(b))
        arcs.append(f"M{p[0]:.1f} {p[1]:.1f}A{radius} {radius * 0.5} 0 0 1 {q[0]:.1f} {q[1]:.1f}")
    return line("".join(arcs), FOAM, 2.6, opacity)


def swirl(step):
    phase = step * 360 / FRAMES / 3
    pool = fill(shapes.ellipse(0, 0, 30, 15), DEEP.dark, opacity=0.35)
    eye = fill(shapes.ellipse(0, 0, 9, 4.5), DEEP.dark, opacity=0.55)
    fin = inked(f"M{6 + step} -2Q{12 + step} -14 {18 + step} -3Z", rounded(DEEP), width=1.2)
    return [pool, ripple(26, phase, 0.75), ripple(17, phase + 40, 0.85), ripple(9, phase + 80, 0.9), eye, fin]


def bob(step):
    return [0, -2, -3, -1][step % 4]


def float_picture(step):
    dy = bob(step)
    body = group(inked(shapes.circle(0, 0, 6), linear(ALERT, (0, 0), (1, 1)), width=1.3),
                 inked("M-6 0A6 6 0 0 0 6 0Z", WHITE, width=1.3), highlight(-2, -3, 2, 1.2),
                 line("M0-6V-14", "#4a2f1b", 1.6), at=(0, dy - 2))
    rings = line(shapes.ellipse(0, 4, 12 + step, 5 + step * 0.4), FOAM, 1.4, 0.8 - step * 0.15)
    return [rings, body]


def bubbles(step):
    result = []
    for k, (x, r) in enumerate(((-4, 2.4), (3, 1.8), (-1, 3))):
        y = -((step * 6 + k * 9) % 26)
        result.append(inked(shapes.circle(x, y, r), WHITE, width=0.9))
    return result


def trap(crab, step):
    """The trap under the water, its buoy on a rope; with a crab, a claw waves from its mouth."""
    sunk = group(inked("M-16 4Q-16-10 0-11Q16-10 16 4Z", linear(WICKER, (0, 0), (1, 1)),
                       line("M-8-8V4M8-8V4M-16-2H16", WICKER.edge, 1.1, 0.7), width=1.3), opacity=0.7)
    water = fill(shapes.ellipse(0, 2, 22, 8), DEEP.light, opacity=0.45)
    dy = bob(step)
    buoy = [line(f"M0 -4Q6 -10 10 {-16 + dy}", "#6b4a2a", 1.3),
            inked(shapes.ellipse(10, -18 + dy, 5, 4), rounded(ALERT), width=1.2), highlight(8, -20 + dy, 1.6, 1)]
    parts = [sunk, water, buoy]
    if crab:
        wave = [0, 4, 8, 4][step % 4]
        parts.append(group(inked("M-2 0Q-8-8 -2-14Q2-10 0-8Q4-12 2-16Q10-8 2 0Z", rounded(SHELL), width=1.2),
                           rotate=-wave, at=(-12, -4)))
    return parts


def glint(step):
    """Over a trap that holds a crab: sparkles that catch the eye."""
    size = [3, 5, 3, 1.5][step]
    return [inked(shapes.star(0, -34, size * 1.8, size * 0.6, 4), rounded(Ramp("#fff7c0", "#ffd34a")), width=1),
            inked(shapes.star(12, -28, size, size * 0.35, 4), WHITE, width=0.8)]


for step in range(FRAMES):
    # The whole pool is the spot to tap, not only its thin ripples.
    pool = [[(30 * math.cos(math.radians(a)), 15 * math.sin(math.radians(a))) for a in range(0, 360, 30)]]
    save(f"maelstrom_{step}", swirl(step), outline=pool)
    save(f"fishing_float_{step}", float_picture(step), outline=[])
    save(f"fishing_bubbles_{step}", bubbles(step), outline=[])
    save(f"crab_trap_set_{step}", trap(False, step))
    save(f"crab_trap_full_{step}", trap(True, step))
    save(f"crab_trap_glint_{step}", glint(step), outline=[])


def pond_fish():
    """A fish of the pond seen from above through the water: a dark shape with a paler back."""
    body = "M-22 0Q-8-9 10-6Q20-3 22 0Q20 3 10 6Q-8 9-22 0Z"
    tail = "M-20 0L-32-8Q-28 0-32 8Z"
    return group(fill(tail, DEEP.dark, 0.7), fill(body, DEEP.dark, 0.75), fill("M-10 0Q2-4 14-1", WATER.light, 0.5),
                 fill(shapes.circle(15, -2, 1.4), "#1f3d4a", 0.8))


def pond_splash():
    drops = [inked(shapes.ellipse(x, y, 3, 4), rounded(WATER), width=1) for x, y in ((-12, -14), (0, -20), (11, -13))]
    return [line(shapes.ellipse(0, 0, 20, 8), FOAM, 2, 0.9), line(shapes.ellipse(0, 0, 12, 5), FOAM, 1.6, 0.8), drops]


# The spot's own icon, as help shows it over a spot that waits for the rod.
save_icon("maelstrom", group(swirl(0), scale=2))

save("pond_fish", pond_fish(), outline=[])
save("pond_splash", pond_splash(), outline=[])


def frames(sprite, x=0, y=0):
    return [[[f"{sprite}_{step}", x, y]] for step in range(FRAMES)]


# "maelstrom" is the kind of every spot; its clips are the layers the spot shows by its state.
write_clips("fishing_spots.clips", {"maelstrom": {"size": [1, 1], "clips": {
    "maelstrom": {"fps": 4, "frames": frames("maelstrom"), "icon": [0, 40]},
    "float": {"fps": 5, "frames": frames("fishing_float", -23, -37), "icon": [0, 40]},
    "fish_loader": {"fps": 6, "frames": frames("fishing_bubbles", -50, -50), "icon": [0, 40]},
    "trap1": {"fps": 3, "frames": frames("crab_trap_set"), "icon": [0, 50]},
    "trap2": {"fps": 4, "frames": frames("crab_trap_full"), "icon": [0, 50]},
    "trap2_a": {"fps": 5, "frames": frames("crab_trap_glint"), "icon": [0, 50]},
}}})

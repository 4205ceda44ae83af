"""The pictures of the mailbox's news: a banner for each item, the banner of no news in each language, and the
pictures of the offers that news items carry. A banner is a little scene of the valley in a rounded frame."""

from kit import shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, soft_shadow
from kit.palette import (ALERT, BARK, CLOUD, CONFIRM, GOLD, GRASS, INK, NEEDLES, PAPER, PATH, STONE, WATER, WHITE,
                         WOOD, Ramp, mix)
from kit.plants import flower, tuft
from kit.sky import cloud
from kit.svg import group, save, within
from kit.trees import bush, fir, tree

W, H = 880, 440
FRAME = shapes.rect(6, 6, W - 12, H - 12, 46)

DAY = Ramp("#bfeafc", "#7fcdf2")
DUSK = Ramp("#ffb98a", "#8a6fc4")
WINTER_SKY = Ramp("#e8f4fb", "#a9cfe8")
SNOW = Ramp("#ffffff", "#d6e6f2")
NIGHT_GRASS = Ramp("#7fae5a", "#4f7f44")


def hills(ground, far):
    """Two rolling hills across the lower part: a far one, lighter, and the near meadow."""
    back = f"M0 250Q200 180 420 232Q640 286 {W} 212V{H}H0Z"
    near = f"M0 318Q260 262 520 300Q720 330 {W} 290V{H}H0Z"
    return [fill(back, linear(far)), fill(near, linear(ground))]


def scene(sky, ground, far, *subject, extras=()):
    """The framed scene: sky, hills, what stands on them, and the frame's ink over it all."""
    inside = within(FRAME, fill(FRAME, linear(sky)), extras, hills(ground, far), subject)
    return [inside, line(FRAME, INK, 5), highlight(80, 52, 26, 9, opacity=0.45)]


def at(elements, x, y, scale=1.0):
    return group(elements, at=(x, y), scale=scale)


def sun(x, y, radius=40):
    return [glow(x, y, radius * 2, radius * 2, GOLD.light, 0.5), inked(shapes.circle(x, y, radius), rounded(GOLD))]


def envelope(x, y, scale=1.0, seal=ALERT):
    body = shapes.rect(-90, -58, 180, 116, 12)
    flap = "M-86-52L0 12L86-52"
    return group(soft_shadow(70, at=(0, 64)), inked(body, rounded(PAPER), line(flap, INK, 3), width=4),
                 inked(shapes.circle(0, 8, 18), rounded(seal), width=3), highlight(-58, -40, 14, 5),
                 at=(x, y), scale=scale)


def mailbox(x, y, flag_up=True, scale=1.0):
    post = inked(shapes.rect(-9, -60, 18, 120, 4), linear(WOOD), width=3)
    box = inked("M-54-60V-120Q-54-160 0-160Q54-160 54-120V-60Z", rounded(Ramp("#72c4f7", "#2f7fd0")),
                line("M-54-120Q0-130 54-120", INK, 2, 0.5), width=4)
    door = inked(shapes.circle(0, -112, 26), rounded(Ramp("#9ad6fa", "#4c96d9")), width=3)
    flag = (inked("M58-120V-190H106L94-172L106-154H66V-120Z", rounded(ALERT), width=3) if flag_up
            else inked("M58-84H128L116-98L128-112H58Z", rounded(ALERT), width=3))
    return group(soft_shadow(60, at=(0, 60)), post, box, door, flag, highlight(-30, -140, 10, 5), at=(x, y),
                 scale=scale)


def bunting(x0, x1, y, sag, colors):
    """A string of little flags hung between two points."""
    count = len(colors)
    parts = [line(shapes.curve((x0, y), ((x0 + x1) / 2, y + sag), (x1, y)), INK, 3)]
    for index, color in enumerate(colors):
        t = (index + 0.5) / count
        px = x0 + (x1 - x0) * t
        py = y + sag * 4 * t * (1 - t) / 2 + 2
        parts.append(inked(shapes.polygon((px - 18, py), (px + 18, py), (px, py + 38)), rounded(color), width=2.5))
    return parts


def pot(x, y, bloom):
    body = inked("M-26-34H26L18 0H-18Z", rounded(Ramp("#f2a06b", "#c4612f")), width=3)
    rim = inked(shapes.rect(-30, -42, 60, 12, 4), rounded(Ramp("#f7b585", "#d2703c")), width=3)
    stems = line("M0-42V-70M-10-44L-18-66M10-44L18-64", CONFIRM.dark, 4)
    blooms = [flower((0, -74), 11, bloom), flower((-19, -68), 9, bloom), flower((19, -66), 9, bloom)]
    return group(soft_shadow(30, at=(0, 2)), stems, blooms, body, rim, at=(x, y))


def cobbles(x, y, rows=2, cols=5):
    stones = []
    for row in range(rows):
        for col in range(cols):
            cx = col * 52 + (26 if row % 2 else 0)
            cy = row * 30
            stones.append(inked(shapes.ellipse(cx, cy, 24, 13), rounded(STONE), width=2.5))
    return group(stones, at=(x, y))


def lantern(x, y, scale=1.0, lit=True):
    cage = inked("M-22-40H22L28 20H-28Z", rounded(Ramp("#fff4b8", "#ffc857") if lit else STONE), width=3)
    ribs = line("M-8-40L-10 20M8-40L10 20", INK, 2, 0.6)
    cap = inked("M-30-40L0-62L30-40Z", rounded(Ramp("#5a4a3c", "#33261d")), width=3)
    foot = inked(shapes.rect(-32, 18, 64, 10, 3), rounded(Ramp("#5a4a3c", "#33261d")), width=3)
    ring = line(shapes.circle(0, -70, 8), INK, 3)
    light = glow(0, -10, 70, 70, GOLD.light, 0.55) if lit else []
    return group(light, ring, cap, cage, ribs, foot, at=(x, y), scale=scale)


def snowflake(x, y, size, opacity=0.9):
    arms = "".join(f"M0 0L{p[0]:.1f} {p[1]:.1f}" for p in (shapes.polar(size, a) for a in range(0, 360, 60)))
    return group(line(arms, WHITE, size / 4, opacity), at=(x, y))


def snowy_fir(x, y, scale=1.0):
    caps = [fill(shapes.blob((-30, -96), (0, -118), (30, -96), (0, -104)), SNOW.light, opacity=0.95),
            fill(shapes.blob((-22, -122), (0, -146), (22, -122), (0, -130)), SNOW.light, opacity=0.95)]
    return group(fir(), caps, at=(x, y), scale=scale)


# ---- The banners

save("ns_valley_gazette",
     scene(DAY, GRASS, Ramp("#c6e88a", "#98cc62"),
           at(tree(), 120, 330, 1.2), at(bush(), 240, 350, 1.3), at(fir(), 770, 300, 1.1),
           mailbox(620, 372, flag_up=True, scale=1.05), envelope(400, 300, 1.15),
           at(tuft((0, 0), 16), 330, 400), at(tuft((0, 0), 14), 520, 410),
           extras=[sun(760, 90), at(cloud([(0, 0, 30), (34, -12, 36), (70, 0, 28)]), 120, 110),
                   at(cloud([(0, 0, 24), (28, -10, 28), (56, 0, 22)]), 420, 70)]),
     size=(W, H), outline=[])

save("ns_garden_fair",
     scene(DAY, GRASS, Ramp("#c6e88a", "#98cc62"),
           bunting(30, 850, 60, 90, [ALERT, GOLD, Ramp("#72c4f7", "#2f7fd0"), CONFIRM, ALERT, GOLD,
                                    Ramp("#72c4f7", "#2f7fd0"), CONFIRM, ALERT, GOLD]),
           at(tree(), 110, 320, 1.1), cobbles(300, 360, 2, 6),
           pot(260, 320, "#ffd1e3"), pot(560, 330, "#fff1a8"), pot(680, 310, "#ffffff"),
           at(bush(), 780, 350, 1.2),
           extras=[sun(720, 150, 34)]),
     size=(W, H), outline=[])

save("ns_lantern_evenings",
     scene(DUSK, NIGHT_GRASS, Ramp("#a38ad0", "#6f5aa8"),
           line(shapes.curve((20, 80), (440, 200), (860, 80)), INK, 3),
           lantern(180, 170, 0.9), lantern(440, 212, 1.0), lantern(700, 170, 0.9),
           at(fir(), 90, 360, 1.2), at(fir(), 800, 350, 1.1),
           fill("M330 440Q400 340 440 330Q480 340 560 440Z", PATH.dark, opacity=0.7),
           extras=[inked(shapes.circle(760, 70, 26), rounded(Ramp("#fffbe0", "#ffe69a")), width=3)]
                  + [fill(shapes.star(x, y, 6, 2.5), WHITE, opacity=0.85)
                     for x, y in ((90, 60), (300, 40), (560, 56), (640, 110), (220, 120))]),
     size=(W, H), outline=[])

save("ns_winter_valley",
     scene(WINTER_SKY, SNOW, Ramp("#f4f9fd", "#c9dcec"),
           snowy_fir(120, 320, 1.3), snowy_fir(220, 350, 1.0), snowy_fir(760, 330, 1.25),
           group(inked(shapes.rect(-70, -60, 140, 60, 6), linear(WOOD), width=3),
                 inked(shapes.polygon((-86, -58), (0, -120), (86, -58)), rounded(ALERT), width=3),
                 fill(shapes.blob((-86, -60), (0, -126), (86, -60), (0, -100)), SNOW.light, opacity=0.95),
                 inked(shapes.rect(-18, -40, 36, 40, 4), rounded(Ramp("#fff1a8", "#f2c14b")), width=3),
                 at=(480, 360)),
           extras=[snowflake(x, y, s) for x, y, s in ((80, 70, 14), (300, 110, 10), (420, 50, 16), (610, 90, 12),
                                                     (820, 60, 14), (700, 180, 9), (180, 180, 9))]),
     size=(W, H), outline=[])

# No news: the mailbox waits on the meadow. The Russian and the English banners stand for one empty mailbox,
# seen from either side of the path.
for name, x, flip in (("ns_release", 560, 1), ("ns_release_eng", 320, -1)):
    save(name,
         scene(DAY, GRASS, Ramp("#c6e88a", "#98cc62"),
               fill(f"M{x - 40} {H}Q{x - 10} 380 {x} 372Q{x + 10} 380 {x + 60} {H}Z", PATH.light, opacity=0.9),
               group(mailbox(0, 0, flag_up=False), at=(x, 372), scale=(flip, 1)),
               at(tree(), 880 - x + 60 * flip, 330, 1.15), at(bush(), 880 - x - 110 * flip, 360, 1.2),
               extras=[at(cloud([(0, 0, 30), (34, -12, 36), (70, 0, 28)]), 160, 100),
                       at(cloud([(0, 0, 24), (28, -10, 28), (56, 0, 22)]), 600, 80)]),
         size=(W, H), outline=[])

# ---- The offers: a gift box, and over its lid what the set is for.

BOX = 200


def gift(ribbon, emblem):
    """A gift box in dotted paper with its lid lifted off to one side, and what the set is for rising out of it."""
    ramp = Ramp(mix(ribbon, "#ffffff", 0.45), ribbon)
    paper = PAPER.toward(ribbon, 0.14)
    dots = [fill(shapes.circle(x, y, 3.2), ribbon, 0.3) for x in range(50, 164, 18) for y in range(110, 184, 18)
            if not 84 < x < 116]
    inside = inked(shapes.polygon((38, 98), (46, 84), (154, 84), (162, 98)), linear(Ramp("#7a5238", "#3e2818")), width=4)
    box = inked(shapes.rect(36, 96, 128, 88, 10), linear(paper, (0, 0), (1, 1)), dots,
                fill(shapes.rect(90, 96, 20, 88), linear(ramp, (0, 0), (1, 0))),
                line("M94 100V180", "#ffffff", 3, 0.55), width=4)
    loops = [inked(f"M0 0C{-8 * side} -26 {-36 * side} -26 {-30 * side} -6C{-26 * side} 4 {-10 * side} 4 0 0Z",
                   rounded(ramp), line(f"M{-6 * side} -4Q{-20 * side} -16 {-26 * side} -8", "#ffffff", 2.5, 0.5), width=3)
             for side in (1, -1)]
    tails = [inked(f"M0 0L{-14 * side} 22L{-8 * side} 20L{-4 * side} 26Z", rounded(ramp), width=2.6) for side in (1, -1)]
    lid = group(inked(shapes.rect(-72, -14, 144, 28, 8), linear(paper.shaded(0.04), (0, 0), (0, 1)),
                      fill(shapes.rect(-10, -14, 20, 28), linear(ramp, (0, 0), (1, 0))), width=4),
                tails, loops, inked(shapes.circle(0, -2, 7), rounded(ramp), width=3), highlight(-56, -6, 8, 3),
                at=(80, 58), rotate=-18)
    return [soft_shadow(80, at=(100, 186)), inside, emblem, box, lid, highlight(50, 114, 9, 4)]


save("ns_offer_garden_set", gift(CONFIRM.dark, [pot(150, 104, "#ffd1e3")]), size=(BOX, BOX), outline=[])
save("ns_offer_lantern_set", gift(GOLD.dark, [lantern(150, 82, 0.7)]), size=(BOX, BOX), outline=[])
def crystal(x, y, size):
    """A snow crystal: six arms, each with two pairs of twigs, inked like the rest of the set."""
    strokes = ""
    for angle in range(0, 360, 60):
        tip = shapes.polar(size, angle)
        strokes += f"M0 0L{tip[0]:.1f} {tip[1]:.1f}"
        for share, twig in ((0.5, 0.34), (0.78, 0.22)):
            root = shapes.polar(size * share, angle)
            for side in (-50, 50):
                end = shapes.polar(size * twig, angle + side, root)
                strokes += f"M{root[0]:.1f} {root[1]:.1f}L{end[0]:.1f} {end[1]:.1f}"
    return group(line(strokes, INK, size / 4.5 + 5), line(strokes, WATER.light, size / 4.5 + 1),
                 line(strokes, WHITE, size / 4.5 - 2.5), at=(x, y))


save("ns_offer_winter_set", gift(WATER.dark, [glow(150, 50, 44, 44, WATER.light, 0.7), crystal(150, 50, 32)]),
     size=(BOX, BOX), outline=[])

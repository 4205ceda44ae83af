"""What fishing brings and takes: the fish and the crabs (each in the colour of its class, bronze, silver
or gold, and large for the catch's card), the lures, the crab traps, and the pieces of the catch's controls:
the reel button, two splashes and an empty hook where a fish got away."""

import math

from kit import shapes
from kit.icons import SIZE, save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded, sideways
from kit.palette import ALERT, GOLD, LEAVES, STONE, WATER, WHITE, WOOD, Ramp
from kit.svg import group, save

PERCH = Ramp("#d8e27a", "#7f9a3a")
CARP = Ramp("#ffd08a", "#d9862f")
TROUT = Ramp("#cfe3f0", "#6f93b0")
PIKE = Ramp("#b7d88a", "#4f7f3a")
BRONZE = Ramp("#f0b27a", "#b0662f")
SILVER = Ramp("#f2f6fa", "#9aaab8")
SHELL = Ramp("#ff9a6b", "#d6472c")
BLUE_SHELL = Ramp("#8fc8ff", "#3f78c9")
KING_SHELL = Ramp("#ffb36b", "#c0392b")
WICKER = Ramp("#e8c77a", "#b08436")
COPPER = Ramp("#ffc79a", "#c0622f")
CLASS = {"bronze": BRONZE, "silver": SILVER, "gold": GOLD}


def medal(klass):
    """The class's mark: a small round badge at the lower right."""
    ramp = CLASS[klass]
    return group(solid(shapes.circle(0, 0, 11), rounded(ramp)), highlight(-3, -4, 3, 2), at=(40, 40))


def fish_body(ramp, length=92, height=40, stripes=0, spots=0, jaw=False):
    half, h = length / 2, height / 2
    body = f"M{-half} 0Q{-half * 0.4} {-h * 1.4} {half * 0.55} {-h * 0.5}Q{half} 0 {half * 0.55} {h * 0.5}" \
           f"Q{-half * 0.4} {h * 1.4} {-half} 0Z"
    tail = f"M{-half + 6} 0L{-half - 16} {-h}Q{-half - 10} 0 {-half - 16} {h}Z"
    fin = f"M{-half * 0.3} {-h * 0.9}Q{0} {-h * 1.8} {half * 0.3} {-h * 0.75}Z"
    marks = [line(f"M{x} {-h * 0.8}Q{x + 3} 0 {x} {h * 0.8}", ramp.dark, 3, 0.55)
             for x in [(-half * 0.4) + k * 12 for k in range(stripes)]]
    dots = [fill(shapes.circle(-half * 0.3 + 11 * (k % 4), -6 + 9 * (k // 4), 2.6), ramp.dark, 0.6) for k in range(spots)]
    mouth = line(f"M{half * 0.75} {h * 0.1}L{half * 0.98} {h * 0.05}" if jaw else f"M{half * 0.8} {h * 0.2}Q{half * 0.9} {h * 0.3} {half * 0.95} {h * 0.15}",
                 "#4a2f1b", 2)
    eye = [fill(shapes.circle(half * 0.55, -h * 0.25, 5), WHITE), fill(shapes.circle(half * 0.58, -h * 0.25, 2.6), "#4a2f1b")]
    belly = fill(f"M{-half * 0.6} {h * 0.35}Q0 {h * 1.05} {half * 0.5} {h * 0.45}Q0 {h * 0.6} {-half * 0.6} {h * 0.35}Z", WHITE, 0.45)
    return [solid(tail, linear(ramp.shaded(0.1), (1, 0), (0, 1))), solid(fin, rounded(ramp.shaded(0.15))),
            solid(body, linear(ramp, (0, 0), (0, 1)), belly, *marks, *dots), mouth, eye, highlight(-8, -h * 0.6, 10, 3)]


def crab(ramp, size=1.0, crown=False):
    legs = [stalk(f"M{s * 16} {y}Q{s * 38} {y - 8} {s * 44} {y + 12}", ramp.dark, 5) for s in (-1, 1) for y in (6, 16)]
    claws = [group(solid("M0 0Q-6-16 6-24Q16-22 14-12L6-14Q8-6 0 0Z", rounded(ramp)), at=(s * 30, -10), scale=1.1)
             if s > 0 else group(solid("M0 0Q6-16 -6-24Q-16-22 -14-12L-6-14Q-8-6 0 0Z", rounded(ramp)), at=(-30, -10), scale=1.1)
             for s in (-1, 1)]
    shell = solid(shapes.ellipse(0, 8, 30, 20), rounded(ramp), highlight(-10, 0, 8, 4))
    eyes = [stalk(f"M{x} -6V-18", ramp.dark, 3) for x in (-8, 8)] + \
           [solid(shapes.circle(x, -20, 4.5), WHITE, fill(shapes.circle(x + 1, -20, 2), "#4a2f1b"), width=1.6) for x in (-8, 8)]
    extra = [solid(shapes.polygon((-14, -2), (-10, -16), (-4, -6), (0, -20), (4, -6), (10, -16), (14, -2)),
                   rounded(GOLD))] if crown else []
    return group(legs, claws, shell, eyes, extra, scale=size)


def framed(drawing, scale=0.82):
    """A long fish, brought within the icon's frame with its tail."""
    return group(drawing, at=(8, -2), scale=scale)


FISH = {
    "fs_perch_bronze": lambda: framed(fish_body(PERCH, stripes=4)),
    "fs_carp_silver": lambda: framed(fish_body(CARP, 96, 48, spots=0)),
    "fs_trout_silver": lambda: framed(fish_body(TROUT, 100, 38, spots=8)),
    "fs_pike_gold": lambda: framed(fish_body(PIKE, 112, 30, spots=6, jaw=True), 0.76),
    "fs_crab_bronze": lambda: crab(SHELL, 0.9),
    "fs_crab_silver": lambda: crab(BLUE_SHELL, 1.0),
    "fs_crab_gold": lambda: crab(KING_SHELL, 1.1, crown=True),
}

for kind, draw in FISH.items():
    klass = kind.rsplit("_", 1)[1]
    save_icon(kind, draw(), medal(klass))
    # The catch's card shows it large, leaping from a splash.
    splash = [fill(shapes.ellipse(0, 48, 56, 12), WATER.light, 0.7),
              line("M-50 44Q-40 30-30 44M30 44Q40 30 50 44", WATER.dark, 3, 0.7)]
    save(f"{kind}_big", group(splash, group(draw(), rotate=-12), medal(klass), at=(SIZE / 2, SIZE / 2)), size=(SIZE, SIZE))


def worm():
    body = "M-40 20Q-30-10 0 0Q30 10 36-24"
    return [stalk(body, "#ff9db0", 14), line("M-24 4l3 6M-10 0l2 7M8 3l1 7M22-4l4 5", "#d65a78", 2),
            fill(shapes.circle(36, -26, 2.5), "#4a2f1b")]


def spinner():
    """A spinner lure on the slant: a swivel and a wire shaft with red beads, a broad silver spoon turning on it
    beside a painted body, and a treble hook with a red tuft."""
    wire = "#6a7280"
    blade = solid("M0-18Q22-14 20 10Q14 26 2 22Q-10 10 0-18Z", linear(SILVER, (0, 0), (1, 1)),
                  line("M4-10Q14-6 14 8", "#ffffff", 2.6, 0.8), width=2.6)
    body = solid("M-6-4Q-8 12-4 22H4Q8 12 6-4Q0-10-6-4Z", linear(GOLD, (0, 0), (1, 0)),
                 line("M-6 6H6M-5 14H5", ALERT.dark, 2.4), width=2.4)
    hook = [line("M0 30V40M0 40Q-10 48-14 40M0 40Q10 48 14 40M0 40Q0 50 6 52", wire, 3.4),
            solid("M-6 24L6 24L4 34Q0 38-4 34Z", rounded(ALERT), width=2)]
    return group(line("M0-56V30", wire, 2.6),
                 line(shapes.ellipse(0, -52, 4, 6), wire, 2.4), line(shapes.circle(0, -42, 3), wire, 2),
                 group(blade, at=(4, -24), rotate=14),
                 [solid(shapes.circle(0, y, 4), rounded(ALERT), width=1.8) for y in (-32, -6)],
                 body, hook, at=(2, 4), rotate=-24, scale=1.0)


def fly():
    feathers = [group(solid(shapes.ellipse(0, -24, 9, 24), rounded(ramp), line("M0-44V-4", ramp.dark, 1.6)),
                      rotate=angle) for angle, ramp in ((-28, ALERT), (0, GOLD), (28, LEAVES))]
    return [group(feathers, at=(0, 6)), solid(shapes.ellipse(0, 10, 9, 14), rounded(Ramp("#8a6a4a", "#4a2f1b"))),
            line("M0 22Q0 44 14 40Q20 34 12 30", "#9aaab8", 3)]


def trap_icon(ramp, bands=None):
    cage = "M-46 30Q-46-34 0-38Q46-34 46 30Z"
    weave = "M-30-26V30M-10-36V30M10-36V30M30-26V30M-46 0H46M-42-18H42M-46 16H46"
    parts = [solid(cage, linear(ramp, (0, 0), (1, 1)), line(weave, ramp.edge, 2, 0.8)),
             solid(shapes.ellipse(0, 10, 16, 12), ramp.dark, fill(shapes.ellipse(0, 10, 10, 7), "#4a2f1b", 0.6))]
    if bands:
        parts.append(line("M-46 6H46M-40-22H40", bands.dark, 5))
    parts.append(solid(shapes.rect(-50, 28, 100, 10, 4), linear(WOOD, (0, 0), (0, 1))))
    return parts


save_icon("lu_worm", worm())
save_icon("lu_spinner", spinner())
save_icon("lu_fly", fly())
save_icon("ra_crab_trap", trap_icon(Ramp("#d7b487", "#8f6a3f")))
save_icon("ra_crab_trap_wicker", trap_icon(WICKER))
save_icon("ra_crab_trap_copper", trap_icon(WICKER, COPPER))
# Any crab: one peeks out of a trap's mouth, so which one stays a surprise.
save_icon("fs_random_base_crab", trap_icon(WICKER), group(crab(SHELL, 0.45), at=(0, 4)),
          group(solid(shapes.star(0, 0, 12, 5, 4), rounded(GOLD)), at=(34, -40)))


def reel():
    """The catch button's face: a reel with its handle, over a ring of water."""
    ring = [fill(shapes.circle(0, 0, 56), WATER.light, 0.5)]
    spool = solid(shapes.circle(0, 0, 34), linear(SILVER, (0, 0), (1, 1)),
                  line(shapes.circle(0, 0, 22), STONE.dark, 3), fill(shapes.circle(0, 0, 8), GOLD.dark))
    handle = [stalk("M0 0L30 -30", WOOD.dark, 8), solid(shapes.circle(30, -30, 9), rounded(ALERT))]
    return [ring, spool, handle, highlight(-12, -14, 10, 5)]


def splash(seed):
    """Water thrown up where a fish broke the surface: rings on the pool, a crown of spray and flying drops."""
    pool = [fill(shapes.ellipse(0, 36, 56, 14), WATER.light, 0.75),
            line(shapes.ellipse(0, 36, 46 + seed * 4, 10 + seed), WHITE, 2.4, 0.8),
            line(shapes.ellipse(0, 38, 56, 14), WATER.dark, 2, 0.5)]
    lift = seed * 6
    crown = solid(f"M-36 36Q-34 10-30 {-4 - lift}Q-24 6-18 {-22 - lift}Q-10 0-4 {-32 - lift}Q4 0 10 {-24 - lift}"
                  f"Q18 4 24 {-10 - lift}Q30 10 36 36Q0 46-36 36Z",
                  linear(WATER, (0, 0), (0, 1)), line("M-22 30Q-18 10-14 -4M4 30Q6 8 8-8", WHITE, 3, 0.7), width=2.5)
    foam = fill("M-30 36Q0 28 30 36Q0 42-30 36Z", WHITE, 0.85)
    drops = []
    for k in range(7):
        angle = math.radians(205 + k * 22 + seed * 8)
        r = 44 + (k * 7 + seed * 5) % 12
        x, y = r * math.cos(angle), -2 + r * math.sin(angle) * 0.8 - lift / 2
        drops.append(group(solid("M0-7Q6 0 5 3Q3 8 0 8Q-3 8-5 3Q-6 0 0-7Z", rounded(WATER), width=2),
                           highlight(-1.5, 1, 1.6, 2.4, opacity=0.8), at=(x, y), rotate=math.degrees(angle) + 90,
                           scale=0.9 + (k % 3) * 0.25))
    return [pool, crown, foam, drops]


def empty_hook():
    hook = "M0-50V20Q0 44 22 40Q38 34 30 16"
    return [fill(shapes.ellipse(0, 46, 50, 10), WATER.light, 0.6), stalk(hook, "#9aaab8", 6),
            solid("M28 8L40 20L24 22Z", STONE.light),
            group(fish_body(PERCH, 60, 24), rotate=160, at=(-34, 30), opacity=0.55),
            line("M-10 36Q-20 30-30 38M10 44Q20 36 30 44", WATER.dark, 2.5, 0.7)]


save_icon("fishing_catch_button", reel())
save_icon("fishing_splash_1", splash(0))
save_icon("fishing_splash_2", splash(1))
save_icon("fishing_escaped", empty_hook())

# The buildings' own pictures: each as it stands on the board, made small.
from board.buildings._fishing import cordon, crab_traps, tackle, tackle_chair  # noqa: E402

save_icon("bl_fishing_tackle", group(tackle(), tackle_chair(), at=(6, 30), scale=0.5))
save_icon("bl_farthest_cordon", group(cordon(), at=(0, 52), scale=0.48))
save_icon("bl_crab_traps", group(crab_traps(), at=(0, 34), scale=0.55))

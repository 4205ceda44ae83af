"""What stands between the home meadow and the valley's other lands: each picture tells how a land opens."""

from board.buildings import _obstacles as obstacles
from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded, sideways, soft_shadow
from kit.palette import BARK, CLOUD, GOLD, LEAVES, STONE, WATER, WHITE, WOOD, Ramp
from kit.plants import foliage, leaf, tuft
from kit.svg import group

RUST = Ramp("#d98a5a", "#8f4a2e")
PALING = Ramp("#e8c88a", "#a8763a")
ASHLAR = Ramp("#f2e6cc", "#c2ad86")
IRON = Ramp("#6d6a78", "#34323d")
ROPE = "#b8924f"


def bridge():
    """A plank bridge over a stream, one plank gone."""
    stream = solid("M-60 30Q-20 18 0 30T60 30V50H-60Z", linear(WATER), line("M-40 40Q-30 36-20 40M10 42Q20 38 30 42",
                                                                            WHITE, 2.5, opacity=0.8), width=2.4)
    planks = [solid(shapes.rect(x, -6 + abs(x) * 0.08, 14, 16, 3), linear(WOOD, (0, 0), (0, 1)), width=2.6)
              for x in (-52, -36, -20, 16, 32)]
    rails = stalk("M-54-24Q0-40 54-24", BARK.dark, 5)
    posts = [stalk(f"M{x}-26V8", BARK.at(0.5), 6) for x in (-46, 46)]
    return [stream, posts, rails, planks, highlight(-40, -2, 6, 2, opacity=0.5)]


def fallen_tree():
    """A giant trunk across the path, its broken boughs in dry leaf."""
    boughs = [stalk("M10-4Q14-26 6-40", BARK.dark, 7), stalk("M22-8Q34-22 46-24", BARK.dark, 6),
              stalk("M-16 8Q-20-8-12-20", BARK.dark, 5)]
    crown = [foliage([(2, -40, 13), (16, -46, 12), (44, -26, 13), (52, -12, 10), (-10, -22, 10)], obstacles.DRY_LEAVES, 3),
             leaf((30, -40), 12, 30, obstacles.DRY_LEAVES), leaf((-20, -30), 10, -40, obstacles.DRY_LEAVES)]
    trunk = solid("M-50 20L30-14Q40-18 44-8L46 0Q46 8 38 12L-42 44Q-50 44-54 36Z", sideways(BARK),
                  line("M-36 24Q-10 10 20-2M-28 34Q0 22 30 8M-12 22l8-3M10 16l8-4", BARK.dark, 2, opacity=0.6),
                  highlight(-10, 10, 14, 3, rotate=-22, opacity=0.45))
    rings = solid(shapes.ellipse(-50, 30, 9, 13), rounded(WOOD),
                  line(shapes.ellipse(-50, 30, 5.5, 8) + shapes.ellipse(-50, 30, 2.2, 3.5), BARK.dark, 1.6),
                  width=2.4)
    return [soft_shadow(50, at=(0, 44)), boughs, crown, trunk, rings, tuft((20, 48), 10), tuft((-30, 52), 8)]


def rockfall():
    """Boulders heaped on a path."""
    def boulder(x, y, r, tilt):
        return solid(shapes.blob((x - r, y + r * 0.5), (x - r * 0.7, y - r * 0.7), (x + r * 0.6, y - r * 0.8),
                                 (x + r, y + r * 0.3), (x + r * 0.2, y + r * 0.9)),
                     rounded(STONE), highlight(x - r * 0.4, y - r * 0.4, r * 0.3, r * 0.15, rotate=tilt))

    return [soft_shadow(52, at=(0, 42)), boulder(-30, 22, 24, -30), boulder(28, 24, 22, -40),
            boulder(0, -12, 28, -35), boulder(-12, 40, 12, -20), boulder(40, -20, 10, -30)]


def old_gate():
    """A wooden gate hanging from one hinge, with rust on its hasp."""
    posts = [solid(shapes.rect(x, -52, 14, 104, 4), sideways(BARK)) for x in (-56, 42)]
    boards = solid("M-40-30L38-38V26L-40 34Z", linear(WOOD), line("M-40-10L38-16M-40 12L38 6", BARK.dark, 2.2))
    brace = stalk("M-36 30L34-34", WOOD.at(0.7), 6)
    hasp = solid(shapes.rect(28, -4, 12, 10, 2), rounded(RUST), width=2)
    return [soft_shadow(50, at=(0, 52)), posts, group(boards, brace, hasp, at=(0, 4), rotate=6)]


def snowdrift():
    """A deep drift of snow with a shovel stuck in it."""
    drift = solid("M-60 40Q-50-8-16-14Q8-40 36-18Q60-8 60 40Z", linear(CLOUD),
                  fill("M-40 40Q-20 10 10 20T60 40Z", CLOUD.dark, opacity=0.6), highlight(-12, -4, 12, 4))
    handle = stalk("M18-56L6-6", BARK, 5)
    blade = solid("M-2-10L16-4L12 18L-8 12Z", linear(STONE), width=2.4)
    return [drift, handle, blade]


def old_mill():
    """A mill with a patched roof and sails that have lost their cloth."""
    body = solid("M-34 52L-26-8H26L34 52Z", sideways(Ramp("#f3e3c4", "#c9a77a")),
                 solid(shapes.rect(-9, 24, 18, 28, 8), linear(BARK), width=2.2),
                 line("M-22 10H-6M8 30H24", BARK.dark, 2, opacity=0.5))
    roof = solid("M-38-4L0-46L38-4Z", linear(RUST), line("M-14-20l10 6M8-30l10 8", RUST.dark, 2.2))
    sails = [group(stalk("M0 0V-58", WOOD.at(0.4), 5), line("M-8-20H8M-8-38H8M-8-54H8", WOOD.dark, 2.4),
                   at=(0, -30), rotate=angle) for angle in (20, 110, 200, 290)]
    hub = solid(shapes.circle(0, -30, 6), rounded(STONE), width=2)
    return group(soft_shadow(46, at=(0, 54)), body, roof, sails, hub, at=(0, 8), scale=0.82)


for kind, draw in (("ex_bridge", bridge), ("ex_fallen_tree", fallen_tree), ("ex_rockfall", rockfall),
                   ("ex_old_gate", old_gate), ("ex_snowdrift", snowdrift), ("ex_old_mill", old_mill)):
    save_icon(kind, draw())


def thicket():
    """Three thorny bushes in white flower."""
    thorn = obstacles.THORN
    bushes = []
    for x, y, r in ((-30, 20, 26), (30, 24, 24), (0, 0, 32)):
        bushes.append([obstacles.foliage([(x - r * 0.5, y, r * 0.7), (x + r * 0.5, y + 2, r * 0.65), (x, y - r * 0.5, r * 0.75)],
                                         ramp=thorn, seed=x + 60),
                       line("".join(f"M{x + dx} {y + dy}l{4 if dx > 0 else -4}-6" for dx, dy in ((-r * 0.8, 0), (r * 0.8, -4),
                                                                                         (0, -r * 0.9))), obstacles.INK, 2.4),
                       [fill(shapes.circle(x + dx, y + dy, 3.4), WHITE) for dx, dy in ((-10, -8), (8, -16), (14, 6))]])
    return bushes


# The obstacles that open the farther land, made small for the dialog of a locked area.
save_icon("ex_old_stump", group(obstacles.old_stump(), at=(-35, 22), scale=0.55))
save_icon("ex_glacier", group(obstacles.glacier(), at=(-11, 40), scale=0.4))
save_icon("ex_thicket", thicket())
save_icon("ex_huge_gift", group(obstacles.huge_gift(), at=(9, 30), scale=0.5))


def palisade():
    """A palisade of pointed logs, barred across, with a raccoon's paw painted on it."""
    logs = [solid(f"M{x - 10} 50V-30L{x} -46L{x + 10} -30V50Z", sideways(BARK), line(f"M{x - 3} -24V40", BARK.dark, 1.6, 0.5))
            for x in (-44, -22, 0, 22, 44)]
    bars = [stalk(f"M-58 {y}L58 {y - 6}", WOOD.at(0.4), 7) for y in (-8, 30)]
    paw = [fill(shapes.ellipse(0, 12, 9, 7), BARK.dark, 0.8)] + [fill(shapes.circle(dx, 12 + dy, 3), BARK.dark, 0.8)
                                                               for dx, dy in ((-9, -9), (-3, -13), (3, -13), (9, -9))]
    return [soft_shadow(56, at=(0, 50)), logs, bars, paw]


def green_palings():
    """Pointed palings grown right through with hedge."""
    palings = [solid(f"M{x - 7} 50V-28L{x} -40L{x + 7} -28V50Z", sideways(PALING)) for x in range(-48, 56, 16)]
    rails = [stalk(f"M-58 {y}H58", PALING.dark, 6) for y in (-10, 26)]
    hedge = [solid(shapes.blob((x - 18, 50), (x - 16, 20), (x, 8), (x + 16, 18), (x + 18, 50)), rounded(LEAVES),
                   highlight(x - 4, 18, 5, 2)) for x in (-34, 10, 44)]
    return [soft_shadow(56, at=(0, 50)), hedge[1:2], palings, rails, hedge[0:1], hedge[2:]]


def rich_gates():
    """Two stone pillars with gilded balls, and gates of wrought iron between them, one leaf off its hinge."""
    pillars = [solid(shapes.rect(x, -30, 22, 84, 3), sideways(ASHLAR), line(f"M{x} -8H{x + 22}M{x} 16H{x + 22}M{x} 38H{x + 22}",
                                                                             ASHLAR.dark, 1.6, 0.6)) for x in (-58, 36)]
    caps = [[solid(shapes.rect(x - 4, -38, 30, 10, 2), rounded(ASHLAR)), solid(shapes.circle(x + 11, -48, 9), rounded(GOLD))]
            for x in (-58, 36)]
    bars = []
    for x in range(-30, 34, 10):
        tilt = 6 if x > 0 else 0
        bars.append(stalk(f"M{x} 50L{x + tilt} -16", IRON.light, 3.4))
        bars.append(solid(f"M{x + tilt - 4} -16L{x + tilt} -26L{x + tilt + 4} -16Z", rounded(GOLD), width=2))
    rails = [stalk("M-36 0H0M0 -2L36 -6", IRON.light, 4), stalk("M-36 36H0M0 36L36 32", IRON.light, 4)]
    return [soft_shadow(58, at=(0, 54)), bars, rails, pillars, caps]


def rope_bridge():
    """Planks hung on ropes over a stream, half of them fallen in."""
    stream = solid("M-60 30Q-20 18 0 30T60 30V50H-60Z", linear(WATER), line("M-40 40Q-30 36-20 40M10 42Q20 38 30 42",
                                                                            WHITE, 2.5, opacity=0.8), width=2.4)
    posts = [stalk(f"M{x}-40V14", BARK.at(0.5), 7) for x in (-50, 50)]
    ropes = [stalk("M-50-36Q0-4 50-36", ROPE, 3), stalk("M-50-12Q0 14 50-12", ROPE, 3)]
    planks = [solid(shapes.rect(x, -14 + (1 - (x / 50) ** 2) * 20, 10, 12, 2), linear(WOOD, (0, 0), (0, 1)), width=2.4)
              for x in (-46, -34, -22, 18, 30)]
    fallen = solid(shapes.rect(-6, 28, 16, 8, 2), linear(WOOD), width=2.2)
    return [stream, fallen, posts, ropes, planks]


for kind, draw in (("ex_raccoon_gate", palisade), ("ex_green_fence", green_palings), ("ex_rich_gates", rich_gates),
                   ("ex_rope_bridge", rope_bridge)):
    save_icon(kind, group(draw(), scale=0.88))
save_icon("ex_mossy_boulder", group(obstacles.huge_stone(), at=(-18, 35), scale=0.5))

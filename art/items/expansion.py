"""What stands between the home meadow and the valley's other lands: each picture tells how a land opens."""

from board.buildings import _obstacles as obstacles
from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded, sideways, soft_shadow
from kit.palette import BARK, GOLD, LEAVES, STONE, WATER, WHITE, WOOD, Ramp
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
    return group(soft_shadow(50, at=(0, 44)), boughs, crown, trunk, rings, tuft((20, 48), 10), tuft((-30, 52), 8),
                 at=(4, 0), scale=0.9)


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
    """A slide of snow heaped over the path, with a boulder caught in it and a shovel stuck in its top."""
    snow = Ramp("#ffffff", "#cfe2f3")
    back = solid("M-60 40Q-62 0-34-6Q-20-30 6-22Q20-44 44-26Q64-12 60 40Z", linear(snow, (0.2, 0), (0.8, 1)), width=2.6)
    front = solid("M-44 46Q-50 20-22 16Q0 4 20 18Q44 14 48 46Z", linear(snow, (0.2, 0), (0.8, 1)),
                  fill("M-44 46Q-20 30 10 36T48 46Z", "#a9c8e4", opacity=0.6), width=2.4)
    rock = [solid("M24 10Q26-6 40-8Q54-6 54 8Z", sideways(STONE), width=2.2), fill("M28 0Q38-10 50-2Q40-4 28 0Z", WHITE)]
    handle = stalk("M-2-58L-10-14", BARK, 5)
    blade = solid("M-20-18L-2-12L-6 8L-24 2Z", linear(STONE), width=2.4)
    balls = [solid(shapes.circle(x, y, r), rounded(snow), width=2) for x, y, r in ((-52, 46, 6), (54, 44, 5))]
    return [soft_shadow(58, at=(0, 46)), back, rock, handle, blade, front, highlight(-26, 22, 10, 3), highlight(-30, -2, 8, 3),
            balls]


def old_mill():
    """A mill with a patched roof and sails that have lost their cloth."""
    body = solid("M-34 52L-26-8H26L34 52Z", sideways(Ramp("#f3e3c4", "#c9a77a")),
                 solid(shapes.rect(-9, 24, 18, 28, 8), linear(BARK), width=2.2),
                 line("M-22 10H-6M8 30H24", BARK.dark, 2, opacity=0.5))
    roof = solid("M-38-4L0-46L38-4Z", linear(RUST), line("M-14-20l10 6M8-30l10 8", RUST.dark, 2.2))
    sails = [group(stalk("M0 0V-58", WOOD.at(0.4), 5), line("M-8-20H8M-8-38H8M-8-54H8", WOOD.dark, 2.4),
                   at=(0, -30), rotate=angle) for angle in (20, 110, 200, 290)]
    hub = solid(shapes.circle(0, -30, 6), rounded(STONE), width=2)
    return group(soft_shadow(46, at=(0, 54)), body, roof, sails, hub, at=(0, 10), scale=0.76)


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
    return group(bushes, at=(3, 0), scale=0.92)


def old_stump():
    """A stump wider than a cottage, its rings on top, its roots in the grass and mushrooms at its foot."""
    body = solid("M-46-14V26Q0 50 46 26V-14Z", sideways(BARK),
                 line("M-30-2V34M-12 2V42M8 2V42M28-2V34", BARK.dark, 2.4, opacity=0.55))
    top = solid(shapes.ellipse(0, -14, 46, 20), rounded(obstacles.RINGS),
                line(shapes.ellipse(0, -14, 32, 13) + shapes.ellipse(0, -14, 18, 7) + shapes.ellipse(0, -14, 6, 2.5),
                     obstacles.RINGS.edge, 2, opacity=0.7))
    roots = [stalk(path, BARK.at(0.5), 9) for path in ("M-40 28Q-48 36-54 36", "M36 30Q44 38 52 38", "M-6 44Q-8 52-14 56")]
    mushrooms = [group(solid("M-4 0V-10H4V0Z", rounded(Ramp("#fff6e8", "#e8d4b8")), width=2),
                       solid("M-11-9Q0-24 11-9Z", rounded(Ramp("#ff8a6b", "#d6382c")), width=2.2),
                       fill(shapes.circle(-3, -14, 2), WHITE), at=at, scale=scale) for at, scale in (((30, 44), 1), ((44, 40), 0.7))]
    moss = fill(shapes.ellipse(-20, -16, 14, 6), rounded(obstacles.MOSS), 0.95)
    return [soft_shadow(56, at=(0, 44)), roots, body, top, moss, highlight(-26, -20, 8, 3), mushrooms, tuft((-30, 50), 10)]


def mossy_boulder():
    """A great grey boulder, green with moss on its crown, with small stones about it."""
    rock = solid("M-50 36Q-60-10-26-38Q4-56 34-36Q58-18 54 20Q50 44 10 46Q-36 50-50 36Z", sideways(obstacles.BOULDER),
                 line("M-14-30L-6-10L-14 8M20-8L30 14", obstacles.BOULDER.edge, 2.4, opacity=0.6))
    moss = [fill(shapes.blob(*points), rounded(obstacles.MOSS), 0.95) for points in
            (((-40, -18), (-20, -42), (10, -48), (30, -36), (0, -30), (-24, -22)), ((-52, 10), (-48, -6), (-40, 4), (-44, 22)))]
    pebbles = [solid(shapes.ellipse(x, y, r, r * 0.6), rounded(STONE), width=2) for x, y, r in ((-50, 48, 7), (46, 46, 7), (54, 32, 4))]
    return [soft_shadow(56, at=(0, 44)), rock, moss, highlight(-30, -6, 9, 4), pebbles, tuft((-30, 52), 10), tuft((28, 50), 9)]


def huge_gift():
    """A gift box as big as a house, tied with a golden ribbon and a bow."""
    pink = Ramp("#ffb2bd", "#d94f6b")
    ribbon = GOLD
    left = solid("M-50-14L0 10V54L-50 30Z", linear(pink, (0, 0), (1, 1)), line("M-25-2V42", ribbon.dark, 9),
                 line("M-25-2V42", ribbon.light, 5))
    right = solid("M0 10L50-14V30L0 54Z", linear(pink.shaded(0.25), (0, 0), (1, 1)), line("M25-2V42", ribbon.dark, 9),
                  line("M25-2V42", ribbon.light, 5))
    top = solid("M-50-14L0-38L50-14L0 10Z", linear(pink.lit(0.3), (0, 0), (1, 1)),
                line("M-25-26L25-2M25-26L-25-2", ribbon.dark, 9), line("M-25-26L25-2M25-26L-25-2", ribbon.light, 5))
    bow = [solid("M0-16Q-30-40-26-18Q-22-6 0-16Z", rounded(ribbon), width=2.4),
           solid("M0-16Q30-40 26-18Q22-6 0-16Z", rounded(ribbon), width=2.4),
           solid(shapes.circle(0, -16, 6), rounded(ribbon), width=2.2)]
    tag = group(solid(shapes.rect(-7, -5, 14, 10, 2), rounded(Ramp("#fffaf0", "#f0d6a0")), width=2), at=(16, 30), rotate=-24)
    return [soft_shadow(58, at=(0, 50)), left, right, top, bow, tag, highlight(-36, 0, 6, 3)]


def glacier():
    """A cliff of blue ice under a cap of snow, with icicles, a spire on its back and a block calved off."""
    ice = obstacles.ICE
    water = solid("M-60 38Q-30 30 0 38T60 36V50H-60Z", linear(WATER), line("M-40 44Q-30 40-20 44M10 46Q20 42 30 46",
                                                                          WHITE, 2.5, opacity=0.8), width=2.4)
    cliff = solid("M-56 40L-58-2L-40-10L-20-4L0-14L20-6L40-14L58-4L56 36Q0 48-56 40Z", linear(ice, (0, 0), (0.3, 1)),
                  line("M-40-8L-38 40M-20-2L-18 44M0-12V44M20-4L22 44M40-12L40 40", ice.edge, 2, opacity=0.45),
                  line("M-52 14Q0 22 54 12M-54 28Q0 36 54 26", ice.edge, 1.6, opacity=0.3))
    spires = [solid(f"M{x - 10} {y}L{x - 6} {y - h}L{x} {y - h - 8}L{x + 8} {y - h + 2}L{x + 11} {y}Z", sideways(ice),
                    line(f"M{x} {y - h - 8}L{x - 1} {y - 4}", WHITE, 2, opacity=0.8)) for x, y, h in ((-14, -30, 20), (18, -28, 14))]
    cap = solid("M-58-2Q-54-34-20-38Q10-50 38-34Q60-24 58-4L40-12L20-4L0-12L-20-2L-40-8Z",
                linear(Ramp("#ffffff", "#d6e8f4")), width=2.6)
    icicles = [solid(f"M{x - 3} {y}L{x} {y + 12}L{x + 3} {y}Z", ice.light, width=1.6)
               for x, y in ((-48, -4), (-30, -7), (-10, -9), (10, -8), (30, -9), (48, -7))]
    block = solid("M30 46L32 30L46 26L54 36L52 48Z", sideways(ice), width=2.2)
    return [water, spires[:1], cliff, cap, spires[1:], icicles, highlight(-30, -28, 10, 4), block]


# The obstacles that open the farther land, drawn for the dialog of a locked area.
save_icon("ex_old_stump", old_stump())
save_icon("ex_glacier", group(glacier(), at=(0, -2), scale=0.88))
save_icon("ex_thicket", thicket())
# The thicket itself is far too long to show whole at this size, so its picture is the same bushes close up.
save_icon("bl_blackthorn_thicket", thicket())
save_icon("ex_huge_gift", huge_gift())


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
                   highlight(x - 4, 18, 5, 2)) for x in (-34, 10, 38)]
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


def rope_bridge(mended=False):
    """Planks hung on ropes over a stream: half of them fallen in, or all in place once it is mended."""
    stream = solid("M-60 30Q-20 18 0 30T60 30V50H-60Z", linear(WATER), line("M-40 40Q-30 36-20 40M10 42Q20 38 30 42",
                                                                            WHITE, 2.5, opacity=0.8), width=2.4)
    posts = [stalk(f"M{x}-40V14", BARK.at(0.5), 7) for x in (-50, 50)]
    ropes = [stalk("M-50-36Q0-4 50-36", ROPE, 3), stalk("M-50-12Q0 14 50-12", ROPE, 3)]
    planks = [solid(shapes.rect(x, -14 + (1 - (x / 50) ** 2) * 20, 10, 12, 2), linear(WOOD, (0, 0), (0, 1)), width=2.4)
              for x in ((-46, -34, -22, -10, 2, 14, 26, 38) if mended else (-46, -34, -22, 18, 30))]
    if mended:
        return [stream, posts, ropes, planks]
    fallen = solid(shapes.rect(-6, 28, 16, 8, 2), linear(WOOD), width=2.2)
    return [stream, fallen, posts, ropes, planks]


for kind, draw in (("ex_raccoon_gate", palisade), ("ex_green_fence", green_palings), ("ex_rich_gates", rich_gates),
                   ("ex_rope_bridge", rope_bridge)):
    save_icon(kind, group(draw(), scale=0.88))
save_icon("ex_mossy_boulder", group(mossy_boulder(), at=(-2, 0), scale=0.92))
# The rope bridge mended: too long to show whole at this size, so it is the same span close up, every plank back.
save_icon("bl_rope_bridge", group(rope_bridge(mended=True), scale=0.88))

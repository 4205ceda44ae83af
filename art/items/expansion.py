"""What stands between the home meadow and the valley's other lands: each picture tells how a land opens."""

from board.buildings import _obstacles as obstacles
from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded, sideways, soft_shadow
from kit.palette import BARK, CLOUD, LEAVES, STONE, WATER, WHITE, WOOD, Ramp
from kit.svg import group

RUST = Ramp("#d98a5a", "#8f4a2e")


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
    """A trunk across the path, with its crown still green."""
    crown = solid(shapes.blob((20, -40), (56, -30), (58, 6), (30, 16), (12, -8)), rounded(LEAVES),
                  highlight(32, -24, 9, 4))
    trunk = solid("M-58 18L24-12Q32-14 34-6L36 2Q36 8 30 10L-52 38Q-60 38-62 30Z", sideways(BARK),
                  line("M-40 20L10 0M-30 30L20 8", BARK.dark, 2, opacity=0.6))
    rings = solid(shapes.ellipse(-56, 28, 8, 11), rounded(WOOD), line(shapes.ellipse(-56, 28, 3.5, 5), BARK.dark, 1.6),
                  width=2.4)
    return [soft_shadow(48, at=(0, 40)), crown, trunk, rings]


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

"""The bee garden: white hives on a trodden yard among flowers, more of them with each level, and in ruins
the hives left alone, a box tipped with its combs spilled and the flowers gone to seed. See _yard for the frame the pictures are drawn in."""

from board.buildings._yard import Footprint, ground_shadow, plank, rubble, worn_patch
from kit import iso, shapes
from kit.iso import project
from kit.paint import fill, inked, line, rounded
from kit.palette import GOLD, INK, Ramp
from kit.plants import flower, tuft
from kit.svg import group

GARDEN = Footprint((8, 8))
ICON = [0, 120]
HIVE = Ramp("#fffaf0", "#e9dcc0")
ROOF = Ramp("#ffcf5a", "#e0901c")
COMB = Ramp("#ffd86b", "#d99a1f")
BLOSSOMS = (Ramp("#ff9d8a", "#d6382c").light, "#ffffff", Ramp("#c7a6ff", "#7d5bd6").light, GOLD.light)
#: The hives' places, (u, v) of their hindmost corners, the hindmost first; each level stands one more.
SPOTS = ((1.2, 1.0), (4.4, 1.2), (1.4, 4.2), (4.6, 4.4), (3.0, 2.8))


def hive(u, v, storeys=2):
    """A stack of white boxes under a yellow lid, with the bees' slit at its foot."""
    parts = []
    block = iso.Block(u, v, 1.6, 1.6, 14)
    for storey in range(storeys):
        parts.append(iso.box(block, HIVE.shaded(0.04 * storey)))
        block = block.above(14)
    lid = block._replace(u=block.u - 0.15, v=block.v - 0.15, length=block.length + 0.3, depth=block.depth + 0.3,
                         height=6)
    parts.append(iso.box(lid, ROOF))
    slit = iso.Block(u, v, 1.6, 1.6, 14)
    parts.append(fill(slit.face((0.3, 1, 0.15), (0.7, 1, 0.15), (0.7, 1, 0.3), (0.3, 1, 0.3)), INK))
    return parts


def blossoms(seed):
    points = [(0.6, 7.2), (2.2, 7.4), (3.8, 7.1), (7.3, 6.4), (7.4, 3.6), (7.2, 1.2), (6.0, 7.5), (0.4, 5.5)]
    return [flower(project(u, v), 5 + (i + seed) % 3, BLOSSOMS[(i + seed) % len(BLOSSOMS)])
            for i, (u, v) in enumerate(points)]


def garden(level):
    """Level 0 has two hives, and each level one more."""
    count = min(len(SPOTS), level + 2)
    spots = sorted(enumerate(SPOTS[:count]), key=lambda spot: spot[1][0] + spot[1][1])
    return GARDEN.place(blossoms(level), [hive(u, v, 2 + (i + level) % 2) for i, (u, v) in spots])


def ruins():
    """The hives left alone: one still stands with its lid slid askew, another has lost its top box, which lies
    tipped in the grass with its combs spilled, a lid has fallen in the weeds and the flowers have gone to seed."""
    old = HIVE.shaded(0.25)
    first = iso.Block(1.2, 1.0, 1.6, 1.6, 14)
    upper = first.above(14)
    lid = iso.Block(first.u + 0.25, first.v - 0.35, 1.9, 1.9, 6, upper.z + upper.height - 2)
    second = iso.Block(4.4, 1.2, 1.6, 1.6, 14)
    slits = [fill(block.face((0.3, 1, 0.15), (0.7, 1, 0.15), (0.7, 1, 0.3), (0.3, 1, 0.3)), INK) for block in (first, second)]
    tipped = iso.Block(4.0, 3.4, 1.6, 1.1, 12)
    combs = [inked(iso.face((u, v, 0), (u + 0.9, v, 0), (u + 0.9, v + 0.5, 0), (u, v + 0.5, 0)), rounded(COMB),
                   line(shapes.polyline(project(u + 0.2, v + 0.25), project(u + 0.7, v + 0.25)), COMB.edge, 1.2, 0.6), width=1.2)
             for u, v in ((5.8, 3.8), (4.6, 4.8))]
    fallen_lid = iso.box(iso.Block(1.6, 4.6, 1.9, 1.9, 5), ROOF.shaded(0.35))
    seed_heads = [group(line("M0 0V-14", "#8a6a3a", 1.4), fill(shapes.circle(0, -15, 3), "#c9b07a"), at=project(u, v))
                  for u, v in ((0.6, 7.2), (2.2, 7.4), (7.3, 6.4), (7.4, 3.6), (6.0, 7.5))]
    return GARDEN.place(iso.box(first, old), iso.box(upper, old.shaded(0.05)), iso.box(lid, ROOF.shaded(0.3)),
                        iso.box(second, old.shaded(0.08)), slits, fallen_lid, iso.box(tipped, old.shaded(0.12)), combs,
                        rubble([(6.4, 6.6)], seed=61), plank((0.6, 6.8, 2), (2.8, 7.4, 6), 4), seed_heads,
                        [tuft(project(u, v), 14) for u, v in ((6.8, 1.0), (0.6, 4.0), (3.4, 6.8), (6.8, 6.8), (1.2, 7.4), (3.6, 3.8))])


def yard_ground():
    return GARDEN.place(worn_patch(0.4, 0.4, 7.2, 7.2, seed=62, opacity=0.5))


def yard_shadow():
    return GARDEN.place(ground_shadow(0.8, 0.8, 6.0, 6.0, reach=1.4))

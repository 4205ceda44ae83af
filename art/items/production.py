"""What the kitchen, the oven and the bench make, and the pictures of their buildings and of the workshop,
the greenhouse, the old fence and the bridge, made small."""

from board.buildings._workshops import bench, greenhouse, kitchen, oven, workshop
from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, rounded, sideways
from kit.palette import GOLD, INK, LEAVES, PAPER, Ramp
from kit.plants import tuft
from kit.svg import group

BOWL = Ramp("#fdf3de", "#e2b98a")
SOUP = Ramp("#ffb35c", "#e9781f")
CRUST = Ramp("#ffd58a", "#d98c3a")
PLANK = Ramp("#f0c58a", "#c48645")
ROPE = Ramp("#efd9a6", "#b8924f")


def bowl(contents, broth=None):
    rim = shapes.ellipse(0, 4, 50, 14)
    body = "M-50 4Q-46 44 0 46Q46 44 50 4Z"
    parts = [solid(body, sideways(BOWL), line("M-40 22Q0 34 40 22", BOWL.edge, 2, opacity=0.4))]
    parts.append(solid(rim, BOWL.lit(0.2)))
    if broth:
        parts.append(fill(shapes.ellipse(0, 4, 44, 10), rounded(broth)))
    parts.append(contents)
    parts.append(highlight(-30, 20, 8, 3))
    return parts


def carrot_soup():
    pieces = [solid(shapes.circle(x, y, 6), SOUP.lit(0.2), width=2) for x, y in ((-18, 2), (4, 6), (20, 1))]
    steam = [line(f"M{x} -12Q{x - 6} -24 {x} -34Q{x + 6} -44 {x} -54", PAPER.dark, 3.4, opacity=0.8) for x in (-16, 4, 22)]
    # A carrot leans on the bowl's far side, so that this soup is told from the others by more than its colour.
    carrot = group(solid("M0-30Q9-30 8-18L2 24Q0 29-2 24L-8-18Q-9-30 0-30Z", sideways(SOUP),
                         line("M-6-14L-1-12M4-2L0 0M-4 10L0 12", SOUP.edge, 1.6, 0.6), width=2.6),
                   [group(solid("M0 0Q-6-12 0-22Q6-12 0 0Z", LEAVES, width=2), at=(0, -30), rotate=r) for r in (-24, 0, 24)],
                   at=(30, -4), rotate=28, scale=0.85)
    return group(carrot, steam, bowl(pieces, SOUP), at=(-4, 12))


def tomato_salad():
    greens = [group(solid("M0 0Q-14-10-8-26Q4-18 0 0Z", LEAVES, width=2), at=(x, 4), rotate=r)
              for x, r in ((-30, -30), (-10, 10), (14, -10), (32, 30))]
    reds = [solid(shapes.circle(x, -4, 11), rounded(Ramp("#ff7d6b", "#d6382c")), highlight(x - 4, -8, 3, 1.6), width=2.4)
            for x in (-16, 14)]
    slices = [solid(shapes.circle(x, 2, 6), SOUP.lit(0.2), width=2) for x in (-2, 26)]
    return group(bowl([greens, reds, slices]), at=(0, 10))


def pie(filling):
    dish = "M-54 10Q-50 36 0 38Q50 36 54 10Z"
    top = shapes.ellipse(0, 6, 52, 20)
    lattice = line("".join(f"M{x}-10L{x + 18} 22" for x in range(-44, 44, 16))
                   + "".join(f"M{x}-10L{x - 18} 22" for x in range(-28, 60, 16)), CRUST.dark, 4, opacity=0.8)
    return [solid(dish, sideways(Ramp("#e6e3de", "#9b9898"))), solid(top, rounded(filling), lattice),
            highlight(-26, -2, 10, 3)]


def apple_pie():
    leaf = solid("M0 0Q10-16 26-14Q18 2 0 0Z", LEAVES, width=2)
    return group(pie(Ramp("#fff0a8", "#e9b44c")), group(leaf, at=(-6, -12)), at=(0, 12))


def pumpkin_bread():
    loaf = "M-52 24Q-58-10-30-26Q0-38 30-26Q58-10 52 24Q0 36-52 24Z"
    cuts = line("M-26-20Q-18-2-22 14M0-26Q6-6 2 16M26-20Q32-2 26 14", CRUST.dark, 4, opacity=0.7)
    return group(solid(loaf, rounded(CRUST), cuts), fill(shapes.circle(-10, -6, 3), GOLD.light, opacity=0.7),
                 fill(shapes.circle(12, -14, 3), GOLD.light, opacity=0.7), highlight(-28, -12, 10, 4), at=(0, 8))


def plank():
    board = [group(solid(shapes.rect(-56, -10, 112, 22, 4), sideways(PLANK),
                         line("M-40-2Q-10 4 20-2T50 0", PLANK.edge, 1.8, opacity=0.5),
                         fill(shapes.ellipse(18, 2, 5, 3), PLANK.dark, opacity=0.5)), at=(0, y), rotate=r)
             for y, r in ((18, -8), (-8, -14))]
    return group(board, highlight(-30, -14, 10, 2.4))


def rope():
    coil = "".join(shapes.ellipse(0, 0, r, r * 0.62) for r in (46, 34, 22))
    twist = line("".join(f"M{x} -4L{x + 6} 4" for x in range(-44, 44, 8)), ROPE.edge, 1.6, opacity=0.5)
    end = stalk("M40 8Q56 30 44 52", ROPE.dark, 7)
    return group(end, solid(shapes.ellipse(0, 0, 52, 32), rounded(ROPE), line(coil, ROPE.dark, 5), twist),
                 highlight(-24, -14, 10, 3), at=(0, -2), scale=0.92)


save_icon("en_carrot_soup", carrot_soup())
save_icon("en_tomato_salad", tomato_salad())
save_icon("en_apple_pie", apple_pie())
save_icon("en_pumpkin_bread", pumpkin_bread())
save_icon("ra_plank", plank())
save_icon("ra_rope", rope())

# Each drawing stands on its footprint's front corner; these bring it into the icon's frame.
save_icon("bl_workshop", group(workshop(), at=(6, 52), scale=0.4))
save_icon("bl_greenhouse", group(greenhouse(), at=(0, 50), scale=0.5))
save_icon("bl_summer_kitchen", group(kitchen(), at=(0, 54), scale=0.52))
save_icon("bl_oven", group(oven(), at=(0, 44), scale=0.62))
save_icon("bl_bench", group(bench(), at=(0, 62), scale=0.4))


def old_fence_stretch():
    """A few yards of the old fence brought close: grey pointed boards, leaning and of uneven height, one gone,
    nailed to two rails, with grass at their feet; too long to show whole at the size of a picture."""
    weathered = Ramp("#c9bba5", "#8c7d68")
    posts = [(-44 + i * 18, 30 - i * 9, height, lean)
             for i, height, lean in ((0, 50, -4), (1, 58, 2), (2, 44, 0), (4, 56, -3), (5, 48, 4))]
    boards = [group(solid(f"M-7 0L{-6 + lean} {-height}L{lean} {-height - 8}L{6 + lean} {-height}L7 0Z",
                          sideways(weathered), line(f"M0 -6L{lean * 0.6} {-height + 8}", weathered.edge, 1.4, 0.5),
                          width=2.6), at=(x, y)) for x, y, height, lean in posts]
    rails = [stalk(f"M-54 {y}L52 {y - 53}", "#b3a690", 4) for y in (22, 2)]
    nails = [fill(shapes.circle(x, y - drop, 1.8), INK) for x, y, _, _ in posts for drop in (12, 32)]
    grass = [tuft((x + 8, y + 4), 14) for x, y, _, _ in posts[::2]] + [tuft((10, 8), 18)]
    return group(boards, rails, nails, grass, at=(-1, 22), scale=0.92)


save_icon("bl_old_fence", old_fence_stretch())


def mended_bridge():
    """The bridge close up, whole again: a deck of planks on piers across the river, with a rail on posts."""
    water = Ramp("#7fdcf0", "#3fa9dc")
    stone = Ramp("#dcdad6", "#9b9898")
    river = solid("M-64 14Q-20 6 0 14T64 14Q70 34 60 50H-60Q-70 34-64 14Z", sideways(water),
                  line("M-44 34Q-34 30-24 34M14 40Q24 36 34 40M-10 46Q0 42 10 46", "#ffffff", 2.5, 0.8), width=2.4)
    piers = [solid(shapes.rect(x - 7, 6, 14, 30, 3), sideways(stone), width=2.4) for x in (-34, 0, 34)]
    deck = solid("M-60 6L-56-8H56L60 6Z", PLANK.lit(0.15),
                 line("".join(f"M{x} -8L{x * 1.07:.1f} 6" for x in range(-44, 56, 12)), PLANK.edge, 1.6, 0.6))
    edge = solid(shapes.rect(-60, 6, 120, 8, 2), sideways(PLANK), width=2.4)
    posts = [stalk(f"M{x} 6V-30", PLANK.dark, 5) for x in (-52, -18, 18, 52)]
    rail = stalk("M-54-26H54", PLANK.light, 5)
    return group(river, piers, posts[:2], deck, edge, posts[2:], rail, at=(0, 6), scale=0.84)


save_icon("bl_bridge", mended_bridge())

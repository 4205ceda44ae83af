"""The signs of the top strip: the settings gear, energy that never runs out, the flags of the languages and
the double gold of a running event, and the wrapped box of the daily gift."""

from kit import shapes
from kit.paint import fill, inked, line
from kit.palette import ALERT, GOLD, INK, WHITE, Ramp
from kit.svg import group, save, within

SIZE = 64
C = SIZE / 2
STEEL = Ramp("#ffffff", "#d5dde2")


def gear():
    teeth = [shapes.polar(radius, 45 * i + turn, (C, C))
             for i in range(8) for radius, turn in ((21, -22.5), (28, -10), (28, 10), (21, 22.5))]
    return [inked(shapes.polygon(*teeth), STEEL, width=4), inked(shapes.circle(C, C, 8), Ramp("#7fdcf0", "#3fa9dc"), width=3.5)]


save("glyph_settings", gear(), size=(SIZE, SIZE))

# A bolt inside a loop that closes on itself: energy without end.
LOOP = "M32 32C23 17 9 19 9 32C9 45 23 47 32 32C41 17 55 19 55 32C55 45 41 47 32 32Z"
BOLT = shapes.polygon((30, 8), (42, 8), (35, 24), (44, 24), (26, 56), (30, 36), (21, 36))
save("hud_energy_infinite", line(LOOP, INK, 13), line(LOOP, GOLD.light, 7), line(LOOP, GOLD.dark, 3, opacity=0.5),
     inked(BOLT, Ramp("#a5ecff", "#2b8be0"), width=3.5), size=(SIZE, SIZE))


def flag(name, *stripes):
    """Bands from top to bottom on a cloth that waves a little, in a round frame."""
    cloth = shapes.rect(6, 14, 52, 36, 7)
    height = 36 / len(stripes)
    bands = [fill(shapes.rect(6, 14 + i * height, 52, height + 0.5), color) for i, color in enumerate(stripes)]
    save(name, inked(cloth, WHITE), within(cloth, bands), line(cloth, INK, 3.5),
         line("M12 20H30", WHITE, 3, opacity=0.6), size=(SIZE, SIZE))


flag("country_flag_ru", "#ffffff", "#2f63c8", "#d8362c")


def crossed_flag(name):
    """A blue cloth under a white saltire and cross, each with a red one along it."""
    cloth = shapes.rect(6, 14, 52, 36, 7)
    saltire = "M6 14L58 50M58 14L6 50"
    cross = "M32 14V50M6 32H58"
    save(name, inked(cloth, "#2f4fa8"),
         within(cloth, line(saltire, WHITE, 8), line(saltire, "#d8362c", 2.5), line(cross, WHITE, 11),
                line(cross, "#d8362c", 6)),
         line(cloth, INK, 3.5), size=(SIZE, SIZE))


crossed_flag("country_flag_en")

# A market stall under a striped awning, for the shop.
STALL_WOOD = Ramp("#ffd9a0", "#c98a45")
AWNING = "M6 24L12 8H52L58 24Q52 31 45 24Q38 31 32 24Q26 31 19 24Q12 31 6 24Z"
save("glyph_shop", inked(shapes.rect(11, 24, 42, 32, 4), STALL_WOOD, width=4),
     inked(shapes.rect(24, 36, 16, 20, 3), Ramp("#7fdcf0", "#3fa9dc"), width=3),
     inked(AWNING, Ramp("#ff8a6b", "#d6382c"), width=4),
     [fill(shapes.polygon((x, 8), (x + 8, 8), (x + 6.5, 24), (x - 1.5, 24)), WHITE, opacity=0.9)
      for x in (16, 32)], size=(SIZE, SIZE))

# A bead of the dotted curve that joins the help pointer to the board's centre pointer.
save("help_line_dot", inked(shapes.circle(11, 11, 7.5), Ramp("#fffaf0", "#fbeccb"), width=3), size=(22, 22))

# A gold cup with two handles on a wooden foot, for the achievements.
CUP = "M18 10H46V24Q46 40 32 42Q18 40 18 24Z"
HANDLES = "M19 15Q8 15 9 24Q10 32 21 33M45 15Q56 15 55 24Q54 32 43 33"
save("glyph_achievements", line(HANDLES, INK, 8), line(HANDLES, GOLD.dark, 4),
     inked(shapes.rect(29, 41, 6, 8, 1), GOLD, width=3),
     inked(shapes.rect(18, 48, 28, 9, 3), Ramp("#d99a55", "#a9692f"), width=3.5),
     inked(CUP, GOLD, width=4), line("M24 15Q23 26 28 33", WHITE, 3, opacity=0.6), size=(SIZE, SIZE))

# Two gold coins, one before the other, with a red seal that says twice: while gold is doubled.
COIN_RIM = GOLD.shaded(0.3).dark


def coin(x, y, r):
    return [inked(shapes.circle(x, y, r), GOLD, width=3.5), line(shapes.circle(x, y, r * 0.66), COIN_RIM, 2.5),
            line(f"M{x - r * 0.45} {y - r * 0.35}Q{x - r * 0.2} {y - r * 0.62} {x + r * 0.1} {y - r * 0.6}", WHITE,
                 2.5, opacity=0.7)]


TWICE = "M35 44L43 52M43 44L35 52M46 43Q46 39 50 39Q54 39 54 43Q54 46 46 53H54"
save("glyph_double_gold", coin(24, 24, 16), coin(36, 30, 18),
     inked(shapes.rect(30, 36, 29, 22, 8), ALERT, width=3), line(TWICE, WHITE, 3.2), size=(SIZE, SIZE))

# A wrapped box under a red bow, in the board's gift paper: the daily gift and the quests of gift boxes.
WRAP = Ramp("#8fd3ff", "#3f86d6")
BOW = "M32 15C24 3 12 5 14 12C15 17 24 17 32 15ZM32 15C40 3 52 5 50 12C49 17 40 17 32 15Z"
TAILS = "M32 15L25 25L29 27L32 19ZM32 15L39 25L35 27L32 19Z"
# Drawn at twice the strip's size, since the quest book shows it as large as the goods' pictures.
save("glyph_gift_box", group(
     inked(shapes.rect(12, 27, 40, 29, 4), WRAP, width=2.4),
     fill(shapes.rect(12, 27, 40, 6), WRAP.dark, opacity=0.35),
     inked(shapes.rect(8, 17, 48, 12, 4), WRAP.lit(0.12), width=2.4),
     inked(shapes.rect(27, 17, 10, 39), ALERT, width=1.8),
     inked(TAILS, ALERT.shaded(0.1), width=1.6), inked(BOW, ALERT, width=1.8),
     inked(shapes.circle(32, 15, 4), ALERT.dark, width=1.6),
     line("M16 34V48", WHITE, 2.4, opacity=0.6), line("M13 21H22", WHITE, 2, opacity=0.7), scale=2),
     size=(2 * SIZE, 2 * SIZE))

"""The signs of the bottom menu's mail, travel and festival buttons, and the marks on the shop button while an
event runs or a sale is on."""

from kit import shapes
from kit.paint import fill, inked, line
from kit.palette import ALERT, GOLD, INK, PAPER, WHITE, WOOD, Ramp
from kit.svg import group, save

SIZE = 64

# An envelope sealed with a red dot, for the mailbox.
save("glyph_mail", inked(shapes.rect(8, 16, 48, 34, 5), PAPER, width=4),
     line("M10 19L32 36L54 19", INK, 3.5), inked(shapes.circle(32, 35, 6), ALERT, width=3),
     line("M14 22H24", WHITE, 3, opacity=0.7), size=(SIZE, SIZE))

# A folded map with a dotted way to a flag, for travel.
MAP = "M6 16L22 10L42 16L58 10V48L42 54L22 48L6 54Z"
save("glyph_travel", inked(MAP, Ramp("#fff1c9", "#ecd08e"), width=4),
     fill("M22 10V48L42 54V16Z", Ramp("#bfe7a0", "#88c464")),
     line(MAP, INK, 4), line("M22 10V48M42 16V54", INK, 2.5, opacity=0.6),
     [fill(shapes.circle(x, y, 2.4), ALERT.dark) for x, y in ((12, 44), (18, 36), (25, 33), (32, 35), (39, 33))],
     line("M46 28V12", INK, 3), inked("M46 12H56L53 16L56 20H46Z", ALERT, width=2.5), size=(SIZE, SIZE))

# A striped fair tent with a pennant, for the festivals.
TENT = "M6 52L32 12L58 52Z"
save("glyph_festival", inked(TENT, GOLD, width=4),
     [fill(shapes.polygon((32, 12), (x0, 52), (x1, 52)), ALERT.light, opacity=0.95)
      for x0, x1 in ((14, 22), (30, 34), (42, 50))],
     line(TENT, INK, 4), inked("M26 52L32 38L38 52Z", Ramp("#6b4b36", "#3c281a"), width=3),
     line("M32 12V7", INK, 3), inked("M32 7H42L38 10L42 13H32Z", Ramp("#72c4f7", "#2f7fd0"), width=2.5),
     size=(SIZE, SIZE))

# A price tag with a star punched in it: a sale is on.
TAG = "M10 30L30 10H52V32L32 52Z"
save("hud_shop_sale", inked(TAG, ALERT, width=4), inked(shapes.circle(44, 18, 4), WHITE, width=2.5),
     fill(shapes.star(28, 34, 10, 4.5), WHITE, opacity=0.95), size=(SIZE, SIZE))

# A rosette with ribbons, the mark of a running event: one colour and emblem for each look of the event
# station (its building level, the number in the name).
ROSETTE = shapes.scalloped(*(shapes.polar(21, i * 30, (32, 26)) for i in range(12)), bulge=0.5)
RIBBONS = ("M20 38L14 58L22 54L26 60L30 42Z", "M44 38L50 58L42 54L38 60L34 42Z")
HEART = "M32 35C23 29 22 20 27 18C30 17 32 20 32 22C32 20 34 17 37 18C42 20 41 29 32 35Z"
LOOKS = {
    1: (Ramp("#72c4f7", "#2f7fd0"), lambda ink: [fill(shapes.star(32, 26, 10, 4.5), ink)]),
    2: (ALERT, lambda ink: [fill(HEART, ink)]),
    3: (Ramp("#c7a2f2", "#7b4fc4"),
        lambda ink: [line("M{:g} {:g}L{:g} {:g}".format(*shapes.polar(9, a, (32, 26)),
                                                        *shapes.polar(9, a + 180, (32, 26))), ink, 3.5)
                     for a in (90, 30, 150)]),
}
for level, (colour, emblem) in LOOKS.items():
    save(f"event{level}", group([inked(ribbon, colour.shaded(), width=2.5) for ribbon in RIBBONS],
                                inked(ROSETTE, colour, width=3.5), inked(shapes.circle(32, 26, 13), PAPER, width=2),
                                emblem(colour.dark), at=(3.2, 3.2), scale=0.9), size=(SIZE, SIZE))

# The event's stall in the shop: a striped awning in the colours of its look over a counter, the emblem on
# its sign.
AWNING = "M8 24L14 10H50L56 24Z"
for level, (colour, emblem) in LOOKS.items():
    save(f"event_shop{level}", inked(shapes.rect(12, 22, 40, 32, 3), WOOD, width=3.5),
         inked(AWNING, colour,
               *[fill(shapes.polygon((x, 10), (x + 6, 10), (x + 5, 24), (x - 3, 24)), PAPER, opacity=0.9)
                 for x in (18, 30, 42)], width=3.5),
         inked(shapes.circle(32, 39, 11), PAPER, width=2),
         group(emblem(colour.dark), at=(3.2, 15.6), scale=0.9), size=(SIZE, SIZE))

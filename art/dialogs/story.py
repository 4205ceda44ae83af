"""The pieces of stories and tutorial clips: the light behind whoever speaks, the finger that taps, its ripple,
and the little patch of meadow on which the clips are played."""

from kit import shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded
from kit.palette import GOLD, GRASS, INK, PATH, WHITE, Ramp
from kit.svg import group, save

# A warm light that fades out from its middle, with a few soft rays.
LIGHT = 400
rays = [group(fill("M-26 0L0-196L26 0Z", GOLD.light, opacity=0.18), at=(LIGHT / 2, LIGHT / 2), rotate=angle)
        for angle in range(0, 360, 30)]
save("story_light", glow(LIGHT / 2, LIGHT / 2, LIGHT / 2, LIGHT / 2, GOLD.light, 0.8), rays,
     glow(LIGHT / 2, LIGHT / 2, LIGHT / 4, LIGHT / 4, WHITE, 0.6), size=(LIGHT, LIGHT), outline=[])

# A pointing hand, its fingertip on the pivot.
SKIN = Ramp("#fff3de", "#f0c48e")
CUFF = Ramp("#72c4f7", "#2f7fd0")
finger = shapes.rect(-9, -50, 12, 40, 6)
palm = ("M3-30Q5-36 11-35Q16-34 16-28Q19-33 24-31Q28-29 27-24Q31-27 34-24Q37-21 35-14"
        "L32 4Q30 14 20 16H2Q-6 14-9 4L-14-10Q-16-16-11-18Q-7-19-5-14Z")
hand = [inked(palm, rounded(SKIN), line("M16-28V-20M27-24V-18", INK, 2, 0.6)),
        inked(finger, rounded(SKIN)),
        inked("M0 14H24V30H0Z", linear(CUFF), width=2.5),
        highlight(-5, -40, 2.5, 5, rotate=0)]
save("tutorial_finger", group(hand, scale=1.6), pivot=(-4.8, -78), outline=[])

# The ripple of a tap.
save("tutorial_tap", line(shapes.circle(40, 40, 32), WHITE, 7, opacity=0.9), line(shapes.circle(40, 40, 32), GOLD.dark, 3),
     size=(80, 80), outline=[])

# The meadow of the clips: grass with a path across it, seen from above, mottled with darker grass, with
# tufts, daisies and pebbles kept to its edges, where the clips play nothing.
MEADOW = (1000, 600)
meadow = shapes.rect(8, 8, MEADOW[0] - 16, MEADOW[1] - 16, 60)
path = "M-20 470Q300 380 520 420Q760 470 1020 360V450Q760 560 520 510Q300 470-20 560Z"
verge = "M-20 470Q300 380 520 420Q760 470 1020 360M-20 560Q300 470 520 510Q760 560 1020 450"
mottles = [fill(shapes.ellipse(x, y, rx, ry), GRASS.dark, 0.22) for x, y, rx, ry in
           ((160, 120, 90, 34), (820, 150, 110, 40), (480, 70, 70, 24), (110, 330, 60, 24), (900, 300, 70, 26),
            (300, 560, 80, 20), (760, 560, 90, 22))]
tufts = [line(shapes.curve((x, y), (x + 4, y - 12), (x + 8, y)) + shapes.curve((x + 6, y), (x + 12, y - 10), (x + 16, y + 2)),
              GRASS.dark, 3, 0.7)
         for x, y in ((120, 140), (260, 90), (420, 60), (640, 70), (860, 220), (900, 90), (70, 300), (940, 320), (200, 560),
                      (640, 570))]
daisies = [group(fill("".join(shapes.circle(*shapes.polar(5, a), 3.4) for a in range(0, 360, 72)), WHITE),
                 fill(shapes.circle(0, 0, 2.6), GOLD.dark), at=at)
           for at in ((90, 90), (330, 130), (700, 110), (930, 160), (60, 380), (960, 250), (380, 575), (860, 575))]
pebbles = [inked(shapes.ellipse(x, y, 7, 4), rounded(Ramp("#e8e4dc", "#a9a49a")), width=1.4)
           for x, y in ((60, 452), (240, 420), (840, 395), (980, 372), (150, 530), (900, 470))]
save("tutorial_meadow", inked(meadow, linear(GRASS), mottles, fill(path, PATH.light, opacity=0.9),
                              line(verge, PATH.dark, 2.5, 0.45), pebbles, tufts, daisies, width=4),
     size=MEADOW, outline=[])


# The help button of the clip: a cream disc on which the picture of what it does is laid.
save("tutorial_help_button", inked(shapes.circle(60, 60, 54), rounded(Ramp("#fffaf0", "#f3dfb4")), width=4),
     highlight(38, 36, 12, 6), size=(120, 120), outline=[])

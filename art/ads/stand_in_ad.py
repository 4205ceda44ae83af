"""The clip of the stand-in ad: a sunny hillside over which the sun comes up, the hedgehog pops up from
behind the near hill and a jar of blackberry jam drops in and sparkles. Drawn at 100 pixels to the unit of
the clip's stage."""

from kit import faces, shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, soft_shadow
from kit.palette import GOLD, GRASS, INK, LEAVES, PAPER, WHITE, Ramp
from kit.sky import cloud
from kit.svg import group, save

SKY = Ramp("#9fe0ff", "#e8f8ff")
FAR = Ramp("#c4e889", "#93cf62")
QUILLS = Ramp("#9a6a44", "#5b3a22")
FUR = Ramp("#f7dcb4", "#e2b07a")
JAM = Ramp("#b0529c", "#5e1f5a")
GLASS = Ramp("#f4fbff", "#cfe3ee")

# The stage is 1000 by 700: the sky, and two far hills under it.
W, H = 1000, 700
far = "M0 430Q180 340 380 400Q560 450 720 370Q860 310 1000 380V700H0Z"
save("ad_backdrop", fill(shapes.rect(0, 0, W, H), linear(SKY, (0, 0), (0, 1))),
     inked(far, linear(FAR), width=4), size=(W, H), outline=[])

# The near hill, which the hedgehog hides behind; its crest is its pivot's line.
near = "M0 60Q260 -10 520 30Q780 70 1000 20V260H0Z"
tufts = [line(shapes.curve((x, y), (x + 5, y - 14), (x + 10, y)), GRASS.dark, 3, 0.8)
         for x, y in ((90, 80), (240, 60), (400, 90), (610, 100), (760, 80), (900, 70))]
save("ad_hill", inked(near, linear(GRASS), tufts, width=4), size=(W, 260), pivot=(W / 2, 40), outline=[])

# The sun, with soft rays.
rays = [group(fill("M-14 0L0-110L14 0Z", GOLD.light, opacity=0.5), at=(120, 120), rotate=angle)
        for angle in range(0, 360, 30)]
save("ad_sun", rays, glow(120, 120, 110, 110, GOLD.light, 0.5),
     inked(shapes.circle(120, 120, 62), rounded(GOLD), width=3), highlight(98, 96, 16, 9),
     size=(240, 240), outline=[])

save("ad_cloud", cloud([(60, 70, 34), (110, 50, 44), (160, 74, 30), (100, 84, 30)]), size=(220, 120), outline=[])

# The hedgehog's head, laughing.
mouth = faces.smile(120, 166, 30, laughing=True)
save("ad_hedgehog", faces.hedgehog_head(QUILLS, FUR), faces.hedgehog_eyes(), mouth, size=(240, 240),
     pivot=(120, 220), outline=[])

# A jar of jam with a cloth lid and a paper label, standing on its pivot.
jar = shapes.rect(20, 60, 160, 170, 36)
jam = shapes.rect(30, 90, 140, 132, 28)
lid = "M14 44Q100 20 186 44L178 70Q100 52 22 70Z"
berry = [inked(shapes.circle(100 + dx, 150 + dy, 11), rounded(JAM), width=1.5) for dx, dy in
         ((-12, -6), (10, -8), (0, 8), (-14, 12), (14, 12))]
save("ad_jam", soft_shadow(80, at=(100, 236)), inked(jar, linear(GLASS), width=4),
     fill(jam, linear(JAM)), inked(shapes.rect(40, 120, 120, 66, 12), rounded(PAPER), berry, width=2.5),
     inked(lid, rounded(Ramp("#ff8a6b", "#d6382c")), line("M40 56Q100 40 160 56", WHITE, 3, 0.6), width=3),
     highlight(46, 100, 8, 28, rotate=0, opacity=0.7), size=(200, 250), pivot=(100, 240), outline=[])

# A twinkle.
save("ad_sparkle", inked(shapes.star(40, 40, 36, 12, rays=4), rounded(Ramp("#fffbd0", GOLD.light)), width=2.5),
     size=(80, 80), outline=[])

# A leaf that drifts across.
save("ad_leaf", inked("M0 20Q20 -4 50 6Q30 34 0 20Z", rounded(LEAVES), line("M4 19Q26 12 46 8", INK, 1.5, 0.6),
                      width=2.5), size=(54, 36), outline=[])

# The plates of the mark and of the close button, nine-sliced.
for name, ramp in (("ad_mark_plate", GOLD), ("ad_button_plate", PAPER)):
    save(name, inked(shapes.rect(4, 4, 112, 92, 30), rounded(ramp), width=4), highlight(30, 24, 12, 5),
         size=(120, 100), border=40, outline=[])

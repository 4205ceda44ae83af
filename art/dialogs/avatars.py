"""The two faces of the message box: a cheerful beaver for good news and a worried hedgehog for bad."""

from kit import faces, shapes
from kit.paint import fill, highlight, inked, line, rounded
from kit.palette import ALERT, INK, WHITE, WOOD, Ramp
from kit.svg import group, save

FUR = Ramp("#fff0d6", "#f3c996")
QUILLS = Ramp("#b5794a", "#6b4026")
BEAVER = Ramp("#b97a48", "#6e4226")
MUZZLE = Ramp("#f6dfbf", "#e2b98a")


TEETH = Ramp("#ffe2a0", "#f0a23a")


def beaver():
    """A broad, flat head with little ears low on its sides, a wide whiskered muzzle and long orange teeth."""
    ears = [[inked(shapes.circle(x, 96, 13), rounded(BEAVER)), fill(shapes.circle(x, 96, 6), "#6e3f22")]
            for x in (46, 194)]
    head = inked(shapes.ellipse(120, 128, 80, 66), rounded(BEAVER), highlight(66, 100, 11, 6))
    muzzle = inked(shapes.ellipse(120, 156, 50, 32), rounded(MUZZLE), width=1.6)
    teeth = inked(shapes.rect(106, 166, 28, 32, 6), TEETH, line("M120 167V197", TEETH.edge, 1.8), width=1.8)
    nose = [inked(shapes.ellipse(120, 142, 18, 10), "#4a2a18", width=1.5), highlight(114, 139, 5, 2.5, opacity=0.8)]
    mouth = line("M92 156Q106 170 120 158Q134 170 148 156", INK, 3)
    whiskers = line("M80 150L50 142M80 158L50 162M80 166L56 178M160 150L190 142M160 158L190 162M160 166L184 178", INK,
                    1.6)
    dots = [fill(shapes.circle(x, y, 1.8), INK, 0.6) for x, y in ((96, 150), (90, 158), (144, 150), (150, 158))]
    eyes = [faces.eye(x, 110, 11) for x in (92, 148)]
    brows = line("M78 88Q92 80 104 88M136 88Q148 80 162 88", "#5c3418", 3.5)
    cheeks = [faces.cheek(x, 136, 12) for x in (68, 172)]
    return [ears, head, cheeks, muzzle, teeth, mouth, nose, whiskers, dots, eyes, brows]


def hedgehog():
    # Brows raised at the middle and a small frown: something has gone wrong.
    brows = line("M82 108Q92 100 106 104M134 104Q148 100 158 108", QUILLS.dark, 3.5)
    frown = line("M104 180Q120 168 136 180", INK, 3.2)
    tear = inked("M162 134Q170 148 162 154Q154 148 162 134Z", "#8fd8f6", highlight(160, 146, 2, 3), width=1.3)
    return [faces.hedgehog_head(QUILLS, FUR), brows, faces.hedgehog_eyes(), frown, tear]


# Drawn on a canvas of 240, and framed close so that each fills its portrait.
save("avatar_happy_beaver", group(beaver(), at=(-24, -33), scale=0.9), size=(168, 168))
save("avatar_sad_hedgehog", group(hedgehog(), at=(-4, -14), scale=0.9), size=(204, 204))

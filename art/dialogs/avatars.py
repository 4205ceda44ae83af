"""The two faces of the message box: a cheerful beaver for good news and a worried hedgehog for bad."""

from kit import faces, shapes
from kit.paint import fill, highlight, inked, line, rounded
from kit.palette import ALERT, INK, WHITE, WOOD, Ramp
from kit.svg import group, save

FUR = Ramp("#fff0d6", "#f3c996")
QUILLS = Ramp("#b5794a", "#6b4026")
BEAVER = Ramp("#c98b52", "#8a5530")
MUZZLE = Ramp("#f6dfbf", "#e2b98a")


def beaver():
    ears = [[inked(shapes.circle(x, 62, 20), rounded(BEAVER)), fill(shapes.circle(x, 62, 10), "#7a4526")]
            for x in (62, 178)]
    head = inked(shapes.ellipse(120, 124, 76, 70), rounded(BEAVER), highlight(66, 104, 11, 6))
    muzzle = inked(shapes.ellipse(120, 154, 44, 32), rounded(MUZZLE), width=1.6)
    teeth = inked(shapes.rect(107, 166, 26, 30, 5), WHITE, line("M120 167V195", INK, 1.5), width=1.8)
    nose = [inked(shapes.ellipse(120, 142, 15, 10), "#4a2a18", width=1.5), highlight(115, 139, 5, 2.5, opacity=0.8)]
    mouth = line("M94 154Q107 168 120 156Q133 168 146 154", INK, 3)
    whiskers = line("M78 150L54 144M78 158L54 162M162 150L186 144M162 158L186 162", INK, 1.6)
    eyes = [faces.eye(x, 110, 11) for x in (92, 148)]
    brows = line("M78 88Q92 80 104 88M136 88Q148 80 162 88", "#5c3418", 3.5)
    cheeks = [faces.cheek(x, 136, 12) for x in (72, 168)]
    return [ears, head, cheeks, muzzle, teeth, mouth, nose, whiskers, eyes, brows]


def hedgehog():
    # Brows raised at the middle and a small frown: something has gone wrong.
    brows = line("M82 108Q92 100 106 104M134 104Q148 100 158 108", QUILLS.dark, 3.5)
    frown = line("M104 180Q120 168 136 180", INK, 3.2)
    tear = inked("M162 134Q170 148 162 154Q154 148 162 134Z", "#8fd8f6", highlight(160, 146, 2, 3), width=1.3)
    return [faces.hedgehog_head(QUILLS, FUR), brows, faces.hedgehog_eyes(), frown, tear]


# Drawn on a canvas of 240, and framed close so that each fills its portrait.
save("avatar_happy_beaver", group(beaver(), at=(-36, -36)), size=(168, 168))
save("avatar_sad_hedgehog", group(hedgehog(), at=(-4, -14), scale=0.9), size=(204, 204))

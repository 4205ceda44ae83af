"""The hedgehog's face on the arrow that points the way back to him."""

from kit import faces, shapes
from kit.paint import fill, glow, highlight, inked, line, rounded
from kit.palette import BLUSH, INK, WHITE, Ramp
from kit.svg import group, save

QUILLS = Ramp("#9a6a44", "#5b3a22")
FUR = Ramp("#f7dcb4", "#e2b07a")


def hedgehog():
    def quill(angle):
        return group(inked("M-16 -60Q-12 -88 0 -100Q12 -88 16 -60Z", rounded(QUILLS), width=1.7), at=(120, 132),
                     rotate=angle)

    quills = [quill(angle) for angle in sorted(range(-100, 101, 20), key=abs, reverse=True)]
    back = fill(shapes.circle(120, 128, 72), QUILLS.dark)
    ears = [[inked(shapes.circle(x, 78, 14), rounded(FUR)), fill(shapes.circle(x, 78, 8), "#ffab9c")]
            for x in (68, 172)]
    face = inked(shapes.ellipse(120, 140, 62, 56), rounded(FUR), glow(120, 170, 40, 16, WHITE, 0.4))
    nose = [inked(shapes.ellipse(120, 152, 11, 9), "#3a2114", width=1.4), highlight(116, 149, 4, 2, opacity=0.8)]
    eyes = [faces.eye(x, 126, 10) for x in (96, 144)]
    smile = line("M104 170Q120 184 136 170", INK, 3.2)
    cheeks = [glow(x, 160, 13, 8, BLUSH, 0.55) for x in (82, 158)]
    return [quills, back, ears, face, cheeks, nose, eyes, smile]


save("pointer_hedgehog", group(hedgehog(), at=(-18, -26)), size=(204, 204))

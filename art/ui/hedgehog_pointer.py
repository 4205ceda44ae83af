"""The hedgehog's face on the arrow that points the way back to him."""

from kit import faces
from kit.paint import line
from kit.palette import INK, Ramp
from kit.svg import group, save

QUILLS = Ramp("#9a6a44", "#5b3a22")
FUR = Ramp("#f7dcb4", "#e2b07a")


def hedgehog():
    smile = line("M104 170Q120 184 136 170", INK, 3.2)
    return [faces.hedgehog_head(QUILLS, FUR), faces.hedgehog_eyes(), smile]


save("pointer_hedgehog", group(hedgehog(), at=(-4, -14), scale=0.9), size=(204, 204))

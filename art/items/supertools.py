"""The supertools, which finish a whole job in one go and are used up by it: the hedgehog's own, made large."""

from hedgehog._puppet import cultivator, jackhammer, saw
from kit.icons import save_icon
from kit.svg import group

save_icon("ra_chainsaw", group(saw(), at=(-36, 16), scale=3.8, rotate=-24))
save_icon("ra_jackhammer", group(jackhammer(), at=(0, -27), scale=4.5))
save_icon("ra_cultivator", group(cultivator(), at=(0, -28), scale=5.2))

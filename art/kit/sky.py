"""What floats overhead."""

from kit import shapes
from kit.paint import fill, inked, linear
from kit.palette import CLOUD, WATER, mix
from kit.svg import group


def cloud(puffs):
    """`puffs` are (x, y, radius), the hindmost first."""
    rounds = [shapes.circle(*puff) for puff in puffs]
    shade = mix(CLOUD.dark, WATER.dark, 0.12)
    billows = ([group(fill(puff, shade, opacity=0.45), at=(1, -3)), fill(puff, linear(CLOUD, (0.35, 0.45), (0.6, 1.1)))]
               for puff in rounds)
    return inked("".join(rounds), CLOUD.dark, billows, ink=mix(CLOUD.dark, WATER.dark, 0.3))

"""Clouds. They are not solid: a tap goes through them."""

from kit import shapes
from kit.paint import fill, inked, linear
from kit.palette import CLOUD, WATER, mix
from kit.svg import group, save


def cloud(puffs):
    """`puffs` are (x, y, radius), the hindmost first."""
    rounds = [shapes.circle(*puff) for puff in puffs]
    shade = mix(CLOUD.dark, WATER.dark, 0.12)
    billows = ([group(fill(puff, shade, opacity=0.45), at=(1, -3)), fill(puff, linear(CLOUD, (0.35, 0.45), (0.6, 1.1)))]
               for puff in rounds)
    return inked("".join(rounds), CLOUD.dark, billows, ink=mix(CLOUD.dark, WATER.dark, 0.3))


save("cloud", cloud([(-14, -24, 48), (44, -12, 38), (-64, -2, 34), (86, 15, 26), (-96, 19, 22), (44, 20, 28),
                     (-54, 21, 27), (-6, 19, 33)]), outline=[])

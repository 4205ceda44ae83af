"""Clouds. They are not solid: a tap goes through them."""

from kit import shapes
from kit.paint import fill, inked, linear
from kit.palette import CLOUD, WATER, mix
from kit.svg import group, save


def cloud(puffs, base):
    """`puffs` are (x, y, radius), the hindmost first."""
    rounds = [shapes.circle(*puff) for puff in puffs]
    shade = mix(CLOUD.dark, WATER.dark, 0.12)
    billows = ([group(fill(puff, shade, opacity=0.45), at=(1, -3)), fill(puff, linear(CLOUD, (0.35, 0.45), (0.6, 1.1)))]
               for puff in rounds)
    return inked(base + "".join(rounds), CLOUD.dark, billows, ink=mix(CLOUD.dark, WATER.dark, 0.3))


save("cloud", cloud([(-14, -26, 48), (44, -14, 38), (-66, 0, 34), (86, 14, 27), (-100, 20, 21), (42, 20, 29),
                     (-50, 24, 25), (-6, 20, 32)], shapes.rect(-104, 10, 196, 30, 15)), outline=[])

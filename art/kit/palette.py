"""The colours of the game. Most come as a ramp from the lit side to the shaded one."""

from typing import NamedTuple

INK = "#4a2f1b"
WHITE = "#ffffff"
SHADOW = "#1f3d14"
BLUSH = "#ff9d8a"


def mix(start, end, share):
    """The colour `share` of the way from `start` to `end`."""
    channels = (round(int(start[i:i + 2], 16) * (1 - share) + int(end[i:i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02x}" for channel in channels)


class Ramp(NamedTuple):
    light: str
    dark: str

    def at(self, share):
        return mix(self.light, self.dark, share)

    def toward(self, color, share):
        return Ramp(mix(self.light, color, share), mix(self.dark, color, share))

    def shaded(self, share=0.2):
        """Darker and warmer: blue fades most, so that shade never turns grey."""
        def darken(color):
            fades = {1: 0.75 * share, 3: share, 5: min(1, 1.45 * share)}
            return "#" + "".join(mix(color, INK, fade)[i:i + 2] for i, fade in fades.items())

        return Ramp(darken(self.light), darken(self.dark))

    def lit(self, share=0.2):
        return self.toward("#fffbd0", share)

    @property
    def edge(self):
        """An outline that keeps the hue, for things too soft for plain ink."""
        return mix(mix(self.dark, INK, 0.4), "#000000", 0.25)


PAPER = Ramp("#fffaf0", "#fbeccb")
WOOD = Ramp("#d99a55", "#a9692f")
GRASS = Ramp("#a6d85b", "#7dbf48")
LEAVES = Ramp("#9bdc5a", "#3f9142")
WATER = Ramp("#7fdcf0", "#3fa9dc")
PATH = Ramp("#eed9a0", "#c9a962")
CONFIRM = Ramp("#9be04f", "#4fa82d")
GOLD = Ramp("#ffe66b", "#f2a31b")
ALERT = Ramp("#ff8a6b", "#d6382c")

BARK = Ramp("#c4854a", "#84502a")
NEEDLES = Ramp("#62bd72", "#1f7050")
STONE = Ramp("#dcdad6", "#9b9898")
CLOUD = Ramp("#ffffff", "#dcecf8")

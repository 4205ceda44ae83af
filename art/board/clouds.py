"""Clouds. They are not solid: a tap goes through them."""

from kit.sky import cloud
from kit.svg import save

save("cloud", cloud([(-14, -24, 48), (44, -12, 38), (-64, -2, 34), (86, 15, 26), (-96, 19, 22), (44, 20, 28),
                     (-54, 21, 27), (-6, 19, 33)]), outline=[])

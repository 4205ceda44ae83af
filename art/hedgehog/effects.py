"""The bits that fly when the hedgehog digs, plants and harvests."""

from kit import shapes
from kit.paint import highlight, inked, rounded
from kit.palette import LEAVES, Ramp
from kit.plants import leaf_shape
from kit.svg import group, save

SOIL = Ramp("#b98a5a", "#6e4224")

save("fx_clod", inked(shapes.blob((-4, -1), (-1, -4), (4, -2), (3, 3), (-2, 3)), rounded(SOIL), width=1),
     highlight(-1, -2, 1.4, 0.8), outline=[])
save("fx_leaf", group(inked(leaf_shape(10, 5), LEAVES, ink=LEAVES.edge, width=1), at=(0, 5)), outline=[])

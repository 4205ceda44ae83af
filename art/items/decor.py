"""The pictures of the decorations and tiles, as the shop and the storage show them: their board art, larger."""

from board._decor import bench, cairn, cobbles, flowerpot, flowers, lantern, lantern_flame, planks, signpost, \
    signpost_arm
from kit.icons import save_icon
from kit.svg import group


def enlarged(scale, drop, *children):
    """Board art stands on its front corner; this stands it `drop` below the icon's middle."""
    return group(children, at=(0, drop), scale=scale)


save_icon("dc_bench", enlarged(1.45, 22, bench(False)))
save_icon("dc_lantern", enlarged(1.15, 52, lantern(), lantern_flame(1)))
save_icon("dc_flowerpot", enlarged(1.6, 46, flowerpot(), flowers(1)))
save_icon("dc_signpost", enlarged(1.45, 50, signpost(), signpost_arm(False)))
save_icon("dc_cairn", enlarged(2.2, 42, cairn()))
save_icon("tl_cobble", enlarged(2.6, 24, cobbles(0)))
save_icon("tl_planks", enlarged(2.6, 24, planks(0)))

"""The pictures of the decorations and tiles, as the shop and the storage show them: their board art, larger."""

from board import _decor_garden as garden
from board._decor import (bench, bricks, cairn, cobbles, flagstones, flowerpot, flowers, gravel, lantern,
                          lantern_flame, mosaic, planks, signpost, signpost_arm)
from kit.icons import save_icon
from kit.svg import group


def enlarged(scale, drop, *children):
    """Board art stands on its front corner; this stands it `drop` below the icon's middle."""
    return group(children, at=(0, drop), scale=scale)


save_icon("dc_bench", group(bench(False), at=(16, 57), scale=1.9))
save_icon("dc_lantern", enlarged(1.15, 52, lantern(), lantern_flame(1)))
save_icon("dc_flowerpot", enlarged(1.6, 46, flowerpot(), flowers(1)))
save_icon("dc_signpost", enlarged(1.45, 50, signpost(), signpost_arm(False)))
save_icon("dc_cairn", enlarged(2.4, 64, cairn()))
save_icon("tl_cobble", enlarged(2.6, 24, cobbles(0)))
save_icon("tl_planks", enlarged(2.6, 24, planks(0)))


def fitted(left, right, top, bottom, *children):
    """Board art whose drawing spans these bounds, from its front corner, scaled and centred to fill an icon."""
    scale = min(112 / (right - left), 112 / (bottom - top), 2.4)
    return group(children, at=(-(left + right) / 2 * scale, -(top + bottom) / 2 * scale), scale=scale)


# The garden's larger choice: the bounds of each drawing, then the drawing with its loop's first frame.
for kind, bounds, drawing in (
        ("dc_birdhouse", (-16, 16, -85, -5), [garden.birdhouse()]),
        ("dc_wheelbarrow", (-26, 22, -49, -3), [garden.wheelbarrow()]),
        ("dc_garden_gnome", (-12, 12, -67, -4), [garden.garden_gnome()]),
        ("dc_scarecrow", (-25, 25, -85, -5), [garden.scarecrow()]),
        ("dc_bush_rose", (-23, 23, -47, -1), [garden.rose_bush()]),
        ("dc_haystack", (-19, 19, -53, -3), [garden.haystack()]),
        ("dc_toadstool", (-22, 22, -55, -3), [garden.toadstool()]),
        ("dc_topiary", (-13, 13, -72, 0), garden.topiary()),
        ("dc_windmill_toy", (-27, 27, -79, -5), [garden.windmill(), garden.windmill_sails(1)]),
        ("dc_statue", (-15, 15, -79, 0), garden.statue()),
        ("dc_fireflies_jar", (-15, 15, -67, -1), [garden.fireflies_jar(), garden.fireflies(0)]),
        ("dc_bird_bath", (-19, 19, -51, -3), [garden.bird_bath()]),
        ("dc_street_clock", (-13, 13, -107, -5), [garden.street_clock()]),
        ("dc_swing", (-36, 20, -94, 4), garden.swing()),
        ("dc_hammock", (-30, 12, -64, -4), garden.hammock()),
        ("dc_flower_arch", (-30, 12, -92, -4), garden.flower_arch()),
        ("dc_flower_bicycle", (-30, 12, -70, -4), garden.flower_bicycle()),
        ("dc_well", (-36, 36, -102, 0), garden.well()),
        ("dc_picnic_table", (-40, 40, -54, 0), garden.picnic_table()),
        ("dc_fountain", (-36, 36, -78, 0), [garden.fountain(), garden.fountain_spray(0)]),
        ("dc_garden_pond", (-34, 34, -62, -16), [garden.garden_pond()]),
        ("dc_camping_tent", (-42, 34, -78, 8), [garden.camping_tent(), garden.campfire(), garden.campfire_flame(1)]),
        ("dc_gazebo", (-42, 42, -131, -10), garden.gazebo()),
        ("dc_balloon", (-46, 46, -168, 0), [garden.balloon_basket(), garden.balloon(0)])):
    save_icon(kind, fitted(*bounds, *drawing))

save_icon("tl_flagstone", enlarged(2.6, 24, flagstones(0)))
save_icon("tl_brick", enlarged(2.6, 24, bricks(0)))
save_icon("tl_gravel", enlarged(2.6, 24, gravel(0)))
save_icon("tl_mosaic", enlarged(2.6, 24, mosaic(0)))

"""The sky of the loading screen, its bar and sign, and the hems of the curtains."""

from kit import faces, shapes
from kit.paint import fill, glow, inked, linear, rounded
from kit.palette import CLOUD, GOLD, LEAVES, PAPER, SHADOW, WHITE, WOOD, Ramp
from kit.plants import flower, foliage, leaf
from kit.sky import cloud
from kit.svg import Element, group, save

# The cloth of each curtain, which the game paints.
SKY_CLOTH = "#8fdcf5"
MEADOW_CLOTH = "#8cc94f"


def stops(*entries):
    return [Element("stop", offset=offset, stop_color=color, stop_opacity=alpha) for offset, color, alpha in entries]


def sky(size=(8, 128)):
    shades = stops((0, "#3fa9ec", 1), (0.45, "#8fdcf5", 1), (0.78, "#d8f4f2", 1), (1, "#fff6d2", 1))
    save("loading_sky", fill(shapes.rect(0, 0, *size), Element("linearGradient", shades, x2=0, y2=1)), size=size)


def sun():
    fading = Element("radialGradient", stops((0.08, "#fffbd8", 0.55), (0.5, "#fffbd8", 0.17), (1, "#fffbd8", 0)),
                     gradientUnits="userSpaceOnUse", cx=0, cy=0, r=130)
    beams = "".join(shapes.polygon((0, 0), shapes.polar(130, angle - 7), shapes.polar(130, angle + 7))
                    for angle in range(0, 360, 30))
    save("loading_rays", fill(beams, fading), glow(0, 0, 34, 34, "#fffbd8", 0.5), outline=[])

    petals = shapes.scalloped(*(shapes.polar(41, angle) for angle in range(0, 360, 30)), bulge=0.8)
    save("loading_sun", inked(petals, Ramp("#ffe98a", "#ffc53d"), ink="#f2a31b", width=1.2),
         inked(shapes.circle(0, 0, 35), rounded(Ramp("#fffbc4", "#ffd94a")), ink="#f7b32a", width=1.2),
         faces.face((2, 1), 30, blinking=True), outline=[])


def clouds():
    save("loading_cloud_tall", group(cloud([(-8, -28, 44), (40, -8, 34), (-54, -4, 32), (76, 16, 22), (-86, 17, 21),
                                            (38, 18, 24), (-48, 19, 23), (-4, 14, 29)]), scale=0.7), outline=[])
    save("loading_cloud_long", group(cloud([(22, -14, 36), (-30, -6, 30), (66, 4, 25), (-72, 10, 21), (98, 16, 15),
                                            (-100, 17, 13), (52, 16, 18), (-38, 16, 19), (6, 12, 24)]), scale=0.7),
         outline=[])
    save("loading_smoke", fill(shapes.circle(-6, 2, 9) + shapes.circle(2, -4, 10) + shapes.circle(7, 4, 8), CLOUD),
         outline=[])


def bar_fill(size=(392, 27)):
    shape = shapes.rect(0, 0, *size, size[1] / 2)
    stripes = "".join(shapes.polygon((x, 27), (x + 14, 0), (x + 28, 0), (x + 14, 27)) for x in range(-14, size[0], 28))
    save("loading_bar_fill",
         inked(shape, GOLD, fill(stripes, WHITE, opacity=0.18),
               fill(shapes.rect(8, 3, size[0] - 16, 7, 3.5), WHITE, opacity=0.45), width=0), size=size)


def sign(size=(400, 52)):
    """The board on which the waiting texts stand."""
    sprig = group([leaf((0, 0), length, turn) for length, turn in ((21, -135), (21, -45), (24, -90))],
                  flower((0, 0), 8.5, "#ffd3e4"), at=(-173, 0))
    paper = shapes.rect(-168, -16.5, 336, 33, 16.5)
    save("loading_sign",
         group(fill(shapes.rect(-175, -19, 352, 44, 22), SHADOW, opacity=0.3),
               inked(shapes.rect(-173, -21.5, 346, 43, 21.5), WOOD),
               inked(paper, PAPER, ink=WOOD.shaded(0.25).dark, width=1), sprig, group(sprig, scale=(-1, 1)),
               at=(size[0] / 2, size[1] / 2)), size=size)


def hems(size=(240, 100)):
    width, height = size
    copies = (-width, 0, width)

    def bank(y, puffs):
        return cloud([(shift + x, y + dy, radius) for x, dy, radius in puffs for shift in copies])

    save("curtain_clouds",
         bank(62, [(20, 2, 28), (110, 4, 31), (196, 0, 30), (66, -4, 26), (154, -6, 26)]),
         bank(40, [(44, 0, 27), (134, 2, 29), (218, -2, 26), (88, -4, 24), (178, -6, 22), (8, -6, 20)]),
         fill(shapes.rect(-1, -1, width + 2, 60),
              Element("linearGradient", stops((0.3, SKY_CLOTH, 1), (1, SKY_CLOTH, 0)), x2=0, y2=1)),
         size=size, tile="x")

    def shrubs(y, puffs, ramp):
        return [group(foliage([(x, y + dy, radius)], ramp, seed=x), at=(shift, 0))
                for x, dy, radius in puffs for shift in copies]

    blossoms = ((24, 42, "#ffd3e4"), (78, 30, WHITE), (128, 48, "#ffe66b"), (170, 28, "#ffd3e4"), (214, 46, WHITE))
    save("curtain_hedge",
         [leaf((x, 26), 20, turn) for x, turn in ((38, -30), (104, 24), (186, -20))],
         shrubs(42, [(10, 0, 30), (130, 2, 28), (70, -4, 32), (186, -4, 31)], LEAVES.toward(LEAVES.dark, 0.25)),
         shrubs(66, [(40, 0, 30), (160, 0, 30), (100, -2, 32), (220, -2, 32)], LEAVES),
         fill(shapes.rect(-1, 50, width + 2, height - 49),
              Element("linearGradient", stops((0, MEADOW_CLOTH, 0), (0.8, MEADOW_CLOTH, 1)), x2=0, y2=1)),
         [flower((x, y), 6.5, color) for x, y, color in blossoms], size=size, tile="x")


sky()
sun()
clouds()
bar_fill()
sign()
hems()

"""The drawing of the hedgehog on the board: a puppet of parts, seen from the front and from the back, facing right.

Each part is drawn with its pivot on its joint, in art pixels from the point between his feet. The two
rigs written beside the pictures, clips "front" and "back" of the kind "hedgehog", place every part
there, from back to front; the game moves the parts by keyframes and mirrors the whole to face left.

A part's name says where it hangs: a hat on the head, a vest on the body, a boot on its foot and a tool
in the near paw. Clothes are named after their kinds.
"""

import math

from kit import faces, shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, sideways, soft_shadow
from kit.palette import ALERT, BLUSH, GOLD, INK, STONE, WATER, WHITE, WOOD, Ramp
from kit.svg import group

FUR = Ramp("#fff3de", "#f0c48e")
QUILLS = Ramp("#a8703f", "#5e3820")
DENIM = Ramp("#72c4f7", "#2f7fd0")
NOSE = "#3a2114"
EAR_INSIDE = "#ffab9c"
STEEL = Ramp("#eef3f6", "#93a3ad")
HANDLE = Ramp("#e0a565", "#9c5f2b")

# Joints, from the point between the feet, y down.
HIPS = (0, -10)
NECK = (3, -31)
SHOULDER_NEAR = (1, -25)
SHOULDER_FAR = (12, -27)
PAW = (7, -14)  # where the near paw holds a tool
FOOT_NEAR = (-4, -4)
FOOT_FAR = (7, -5)
BACK_SHOULDER_NEAR = (-10, -24)
BACK_PAW = (-13, -13)
BACK_SHOULDER_FAR = (12, -25)

THIN = 1.4  # the ink of small details


def at_joint(joint, *children):
    """Drawn where it stands on the whole puppet, moved so that `joint` is the origin."""
    return group(*children, at=(-joint[0], -joint[1]))


def quill_fan(center, radius, angles, ramp, length=9):
    """Spines around a centre, the longest at the back."""
    spines = []
    for angle in angles:
        base_left = shapes.polar(radius - 3, angle - 11, center)
        base_right = shapes.polar(radius - 3, angle + 11, center)
        tip = shapes.polar(radius + length, angle - 4, center)
        spines.append(f"M{base_left[0]:.2f} {base_left[1]:.2f}Q{tip[0] - 1:.2f} {tip[1]:.2f} {tip[0]:.2f} {tip[1]:.2f}"
                      f"Q{tip[0] + 1:.2f} {tip[1] + 1:.2f} {base_right[0]:.2f} {base_right[1]:.2f}Z")
    mass = shapes.circle(*center, radius)
    outline = "".join(spines) + mass
    ribs = [line(shapes.curve(shapes.polar(radius - 2, angle, center), shapes.polar(radius + 3, angle - 3, center),
                              shapes.polar(radius + length - 3, angle - 4, center)), ramp.lit(0.35).light, 1, 0.6)
            for angle in angles[::2]]
    return inked(outline, rounded(ramp), ribs)


# ---- Front, facing right and down

def front_quills():
    return [quill_fan((-5, -31), 19, range(-175, 41, 24), QUILLS.shaded(0.2), 10),
            quill_fan((-4, -33), 15, range(-160, 31, 27), QUILLS, 8)]


def front_torso():
    body = shapes.blob((-13, -8), (-15, -30), (0, -40), (15, -30), (14, -8), (0, -4))
    overalls = "M-20-19Q-6-16 4-18Q10-19 20-22V0H-20Z"
    bib = "M1-17V-27H13V-19Q8-17 1-17Z"
    straps = "M3-27L-1-36M12-26L14-35"
    return inked(body, rounded(FUR),
                 glow(6, -26, 8, 6, WHITE, 0.5),
                 inked(overalls, linear(DENIM, (0.2, 0), (0.8, 1)), width=1),
                 inked(bib, DENIM.lit(0.2), ink=DENIM.edge, width=0.8),
                 line(straps, DENIM.edge, 3.2), line(straps, DENIM.at(0.3), 2),
                 fill(shapes.circle(4, -25, 1.2), GOLD.light), fill(shapes.circle(11, -25, 1.2), GOLD.light),
                 line("M-4-9Q2-7 8-9", DENIM.edge, 0.8, 0.7))


def front_head():
    crown = quill_fan((-1, -44), 10, range(-150, 1, 30), QUILLS, 6)
    shape = ("M-6-40C-8-50-2-56 5-56C12-56 15-51 16-47C19-45 23-44 25-43"
             "C27-39 22-35 16-33C8-30-5-31-6-40Z")
    face = inked(shape, rounded(FUR), glow(12, -38, 9, 4, WHITE, 0.5), faces.cheek(9, -37, 3),
                 line("M15-35Q19-33 22-35", INK, 1.1))
    nose = [inked(shapes.ellipse(25.5, -43, 2.8, 2.5), NOSE, width=0.8), highlight(24.6, -44, 1, 0.6, opacity=0.8)]
    fringe = fill("M-5-46Q0-52 6-55Q1-55-4-50Z", QUILLS.at(0.3))
    return [crown, face, fringe, nose]


def ear(center, radius):
    return [inked(shapes.circle(*center, radius), rounded(FUR), width=1.2),
            fill(shapes.circle(center[0] + 0.3, center[1] + 0.3, radius * 0.55), EAR_INSIDE)]


def front_eyes():
    return [faces.eye(8, -45, 3.3), faces.eye(15.5, -45.5, 2.9)]


def front_eyelids():
    lids = [fill(shapes.ellipse(8, -45, 3.1, 3.6), FUR.at(0.25)), fill(shapes.ellipse(15.5, -45.5, 2.7, 3.2), FUR.at(0.3))]
    return [lids, faces.eye(8, -45, 3.3, closed=True), faces.eye(15.5, -45.5, 2.9, closed=True)]


def front_mouth_open():
    return inked("M14-36Q18-34 22-36Q21-31 18-31Q15-31 14-36Z", ALERT.edge,
                 fill(shapes.ellipse(18, -31.5, 2.4, 1.6), ALERT.light), width=0.8)


def arm(shoulder, paw, shade=0.0):
    ramp = FUR.shaded(shade) if shade else FUR
    path = shapes.curve(shoulder, (shoulder[0] - 1, paw[1] + 2), paw)
    return [line(path, INK, 7.6), line(path, ramp.at(0.45), 4.8),
            inked(shapes.circle(*paw, 3.3), rounded(ramp), width=1.1)]


def foot(center, length, shade=0.0):
    ramp = FUR.shaded(0.15 + shade)
    return [inked(shapes.ellipse(center[0] + 2, center[1], length, 3.3), rounded(ramp), width=1.1),
            line(f"M{center[0] + length - 1} {center[1] - 1}v2", INK, 0.7, 0.6)]


# ---- Back, facing right and up

def back_torso():
    body = shapes.blob((-13, -8), (-15, -30), (0, -38), (15, -30), (14, -8), (0, -4))
    overalls = "M-20-20Q0-16 20-20V0H-20Z"
    straps = "M-6-20L4-36M6-20L-4-36"
    return inked(body, rounded(FUR.shaded(0.1)),
                 inked(overalls, linear(DENIM.shaded(0.1), (0.2, 0), (0.8, 1)), width=1),
                 line(straps, DENIM.edge, 3.2), line(straps, DENIM.at(0.4), 2),
                 inked(shapes.rect(-4, -16, 8, 6, 2), DENIM.at(0.3), ink=DENIM.edge, width=0.8))


def back_quills():
    return [quill_fan((-1, -28), 15, range(-140, 141, 28), QUILLS.shaded(0.25), 8),
            quill_fan((0, -30), 11, range(-110, 111, 36), QUILLS.shaded(0.1), 6)]


def back_head():
    snout = inked("M8-44Q16-46 18-41Q17-37 10-37Z", rounded(FUR), width=1)
    cheek = inked(shapes.ellipse(9, -40, 5, 4), rounded(FUR.shaded(0.05)), width=1)
    crown = quill_fan((2, -44), 10, range(-160, 161, 32), QUILLS, 6)
    return [snout, fill(shapes.circle(18, -41.5, 1.7), NOSE), cheek, crown]


# ---- Clothes, named after their kinds

HAT = Ramp("#ffe08a", "#d9a441")
VEST = Ramp("#ff9d7a", "#d4553a")
BOOTS = Ramp("#b07a4a", "#6e4322")


def straw_hat(center, back=False):
    x, y = center
    brim = shapes.ellipse(x, y, 15, 4.6)
    crown = f"M{x - 8} {y}Q{x - 9} {y - 10} {x} {y - 10.5}Q{x + 9} {y - 10} {x + 8} {y}Q{x} {y + 2.5} {x - 8} {y}Z"
    weave = line(f"M{x - 7} {y - 5}Q{x} {y - 3} {x + 7} {y - 5}", HAT.edge, 0.8, 0.5)
    band = line(f"M{x - 8} {y - 1.6}Q{x} {y + 0.8} {x + 8} {y - 1.6}", ALERT.dark if not back else ALERT.at(0.7), 2.4)
    return [inked(brim, linear(HAT, (0, 0), (0.8, 1)), line(f"M{x - 12} {y + 1}Q{x} {y + 4} {x + 12} {y + 1}",
                                                           HAT.edge, 0.7, 0.5), width=1.2),
            inked(crown, rounded(HAT), weave, band, width=1.2), highlight(x - 3.5, y - 7, 2.4, 1.3)]


def vest(back=False):
    if back:
        shape = "M-15-10Q-16-26-10-34Q0-37 10-34Q16-26 15-10Q0-6-15-10Z"
        return inked(shape, linear(VEST, (0, 0), (1, 1)), line("M-10-22Q0-19 10-22", VEST.edge, 0.9, 0.6),
                     highlight(-8, -28, 3, 1.6), width=1.2)
    left = "M-15-10Q-16-26-8-35L0-33Q-3-22 2-11Q-6-8-15-10Z"
    right = "M9-11Q13-21 11-33L14-32Q17-22 15-12Z"
    buttons = [inked(shapes.circle(1.5, y, 1.1), GOLD, width=0.6) for y in (-27, -21, -15)]
    return [inked(left, linear(VEST, (0, 0), (1, 1)), line(shapes.rect(-10, -19, 6, 4, 1), VEST.edge, 0.8),
                  highlight(-9, -29, 2.6, 1.4), width=1.2),
            inked(right, VEST.shaded(0.15), width=1.2), buttons]


def boot(center, length):
    x, y = center
    shape = f"M{x - 4} {y - 6}H{x + 3}V{y - 2.5}Q{x + length + 2} {y - 3} {x + length + 2} {y + 1}V{y + 3}H{x - 4.5}Z"
    return [inked(shape, linear(BOOTS, (0, 0), (1, 1)), line(f"M{x - 4} {y + 1.5}H{x + length + 2}", INK, 1.1),
                  width=1.1),
            inked(shapes.rect(x - 5, y - 7.5, 9, 3, 1.4), BOOTS.lit(0.25), width=0.9)]


WOOL = Ramp("#7fd8d0", "#2f9a9a")
HELMET = Ramp("#ffe066", "#e0a020")
APRON = Ramp("#9be07a", "#3f9142")
JACKET = Ramp("#8ac4ff", "#3a6fd0")
PURPLE = Ramp("#c9a0ff", "#7a4ad0")
RUBBER = Ramp("#ffe566", "#e5a81a")
SNOW_BOOT = Ramp("#c98a5a", "#7a4a28")
FUR_TRIM = Ramp("#ffffff", "#e0d8cc")
DANCE = Ramp("#ff7a6b", "#c0302a")


def knit_cap(center, back=False):
    x, y = center
    dome = f"M{x - 10} {y + 1}Q{x - 11} {y - 13} {x} {y - 14}Q{x + 11} {y - 13} {x + 10} {y + 1}Z"
    ribs = "".join(f"M{x + dx} {y - 2}V{y + 2}" for dx in range(-8, 10, 3))
    stripe = f"M{x - 10} {y - 6}Q{x} {y - 8} {x + 10} {y - 6}"
    return [inked(dome, rounded(WOOL), line(stripe, WHITE, 2.2, 0.9), width=1.2),
            inked(shapes.rect(x - 11, y - 3, 22, 5.5, 2.5), WOOL.shaded(0.15), line(ribs, WOOL.edge, 0.7, 0.6), width=1.1),
            inked(shapes.circle(x - 1 if back else x + 1, y - 16, 3.6), rounded(FUR_TRIM), width=1),
            highlight(x - 4, y - 9, 2, 1.2)]


def flower_wreath(center, back=False):
    x, y = center
    ring = line(shapes.ellipse(x, y, 12, 3.6), LEAVES_DARK, 2.2)
    colours = ("#ffffff", "#7fb2ff", "#ffe066", "#ff9dc0")
    blossoms = []
    for index, angle in enumerate(sorted(range(0, 360, 40), key=lambda a: math.sin(math.radians(a)))):
        px, py = x + 12 * math.cos(math.radians(angle)), y + 3.6 * math.sin(math.radians(angle))
        blossoms.append(flower_at(px, py, colours[index % len(colours)]))
    return [ring, blossoms]


LEAVES_DARK = "#3f9142"


def flower_at(x, y, colour):
    petals = "".join(shapes.circle(*shapes.polar(2.2, angle, (x, y)), 1.7) for angle in range(0, 360, 72))
    return [inked(petals, colour, width=0.6), fill(shapes.circle(x, y, 1.2), GOLD.dark)]


def miner_helmet(center, back=False):
    x, y = center
    dome = f"M{x - 10} {y}Q{x - 10} {y - 14} {x} {y - 14}Q{x + 10} {y - 14} {x + 10} {y}Z"
    brim = shapes.ellipse(x, y, 14, 3.2)
    ridge = f"M{x} {y - 14}Q{x - 1} {y - 7} {x} {y}"
    parts = [inked(brim, linear(HELMET.shaded(0.1)), width=1.2),
             inked(dome, rounded(HELMET), line(ridge, HELMET.edge, 1.4, 0.6), width=1.2), highlight(x - 4, y - 9, 2, 1.3)]
    if not back:
        parts += [glow(x + 12, y - 6, 8, 6, "#fff6a0", 0.5),
                  inked(shapes.rect(x + 6, y - 9, 6, 6, 2), linear(STONE), width=1),
                  fill(shapes.circle(x + 10, y - 6, 2), "#fff6c0")]
    return parts


def body_cover(ramp, back, *details, back_details=(), collar=None):
    """A vest-like piece in the shape of the red vest, in other cloth and with its own details."""
    if back:
        shape = "M-15-10Q-16-26-10-34Q0-37 10-34Q16-26 15-10Q0-6-15-10Z"
        return inked(shape, linear(ramp, (0, 0), (1, 1)), *back_details, highlight(-8, -28, 3, 1.6), width=1.2)
    left = "M-15-10Q-16-26-8-35L0-33Q-3-22 2-11Q-6-8-15-10Z"
    right = "M9-11Q13-21 11-33L14-32Q17-22 15-12Z"
    return [inked(left, linear(ramp, (0, 0), (1, 1)), *details, highlight(-9, -29, 2.6, 1.4), width=1.2),
            inked(right, ramp.shaded(0.15), width=1.2), collar]


def gardener_apron(back=False):
    if back:
        straps = "M-8-34L8-14M8-34L-8-14"
        return [line(straps, INK, 3.6), line(straps, APRON.at(0.3), 2),
                inked(shapes.ellipse(0, -14, 3, 2), APRON.dark, width=0.8)]
    bib = "M-2-30H12V-20Q14-12 14-4H-6Q-5-14-2-20Z"
    pocket = shapes.rect(1, -14, 9, 6, 1.5)
    return [line("M-2-30L-6-37M12-30L13-36", INK, 2.6), line("M-2-30L-6-37M12-30L13-36", APRON.at(0.3), 1.4),
            inked(bib, linear(APRON, (0, 0), (1, 1)), line(pocket, APRON.edge, 0.9),
                  line("M5-14l1-5M7-14l2-4", BARK_HANDLE, 1.2), width=1.1)]


BARK_HANDLE = "#9c5f2b"


def warm_jacket(back=False):
    quilting = line("M-16-28Q0-25 16-28M-16-21Q0-18 16-21M-16-14Q0-11 16-14", JACKET.edge, 0.8, 0.55)
    collar = inked("M-9-35Q0-39 12-34L11-31Q0-35-8-32Z", JACKET.lit(0.2), width=1)
    zip_line = line("M1-33Q-2-22 2-11", GOLD.dark, 1)
    return body_cover(JACKET, back, quilting, zip_line, back_details=(quilting,), collar=None if back else collar)


def festive_waistcoat(back=False):
    """As its picture shows it: a deep V over a white shirt with a red bow tie, gold trim along the V and the hem,
    which is cut to a point, gold buttons and a watch on its chain."""
    if back:
        back_trim = line("M-13-12Q0-8 13-12", GOLD.light, 1.4, 0.9)
        return body_cover(PURPLE, True, back_details=(back_trim,))
    shirt = inked(shapes.polygon((-1.5, -34.5), (12.5, -34.5), (6, -18)), linear(Ramp("#ffffff", "#dfe6ee")), width=1)
    left = "M-15-10Q-16-26-8-35L-1.5-34.5Q-1-26 5-18Q3.5-13 2.5-7L-3-10.5Q-9-8-15-10Z"
    right = "M7-19.5Q11-26 12.5-34.5L14-32Q17-22 15-12L10.5-8.5Z"
    trim = line("M-1.5-34.5Q-1-26 5-18Q3.5-13 2.5-7L-3-10.5Q-9-8-15-10M7-19.5Q11-26 12.5-34.5", GOLD.light, 1.1, 0.95)
    chain = [line("M-10-17Q-5-13 2-15", GOLD.dark, 0.8), inked(shapes.circle(-10.5, -17.5, 1.6), rounded(GOLD), width=0.6)]
    buttons = [inked(shapes.circle(x, y, 1.1), GOLD, width=0.6) for x, y in ((3.6, -14.5), (2.8, -10.5))]
    # The head hides the collar, so the bow sits where the chest first shows below it.
    bow = [inked("M7-28.5L2.2-31.5V-25.5Z", rounded(ALERT), width=0.7), inked("M7-28.5L11.8-31.5V-25.5Z", rounded(ALERT), width=0.7),
           inked(shapes.circle(7, -28.5, 1.3), ALERT.shaded(0.1), width=0.6)]
    return [shirt, inked(left, linear(PURPLE, (0, 0), (1, 1)), trim, chain, highlight(-9, -29, 2.6, 1.4), width=1.2),
            inked(right, PURPLE.shaded(0.15), trim, width=1.2), buttons, bow]


def tall_boot(center, length, ramp, cuff, height=8.5, cuff_height=3.4):
    x, y = center
    shape = (f"M{x - 4} {y - height}H{x + 3}V{y - 2.5}Q{x + length + 2} {y - 3} {x + length + 2} {y + 1}V{y + 3}"
             f"H{x - 4.5}Z")
    return [inked(shape, linear(ramp, (0, 0), (1, 1)), line(f"M{x - 4} {y + 1.5}H{x + length + 2}", INK, 1.1),
                  width=1.1),
            inked(shapes.rect(x - 5.5, y - height - 1.5, 10, cuff_height, 1.6), rounded(cuff), width=0.9)]


def rubber_boot(center, length):
    return tall_boot(center, length, RUBBER, RUBBER.lit(0.3), 9.5, 2.6)


def snow_boot(center, length):
    return tall_boot(center, length, SNOW_BOOT, FUR_TRIM, 8.5, 4.2)


def dancing_shoe(center, length):
    x, y = center
    shape = f"M{x - 4} {y - 3}Q{x + 2} {y - 4} {x + length + 2} {y}V{y + 3}H{x - 4.5}Z"
    return [inked(shape, linear(DANCE, (0, 0), (1, 1)), line(f"M{x - 4} {y + 1.8}H{x + length + 2}", INK, 1),
                  width=1.1),
            inked(shapes.rect(x + 0.5, y - 3.4, 3, 2.4, 0.6), GOLD, width=0.6)]


#: The clothes that the puppet wears, by slot and kind: a hat is drawn around its middle on the head, a boot
#: around its foot.
HATS = {"ct_common_hat": straw_hat, "ct_knit_cap": knit_cap, "ct_flower_wreath": flower_wreath,
        "ct_miner_helmet": miner_helmet}
VESTS = {"ct_common_vest": vest, "ct_gardener_apron": gardener_apron, "ct_warm_jacket": warm_jacket,
         "ct_festive_waistcoat": festive_waistcoat}
BOOTS_BY_KIND = {"ct_common_boots": boot, "ct_rubber_boots": rubber_boot, "ct_snow_boots": snow_boot,
                 "ct_festive_shoes": dancing_shoe}


# ---- The travel backpack, emptiest first

PACK = Ramp("#8fd16a", "#3f8f3a")


def backpack(center, size, back=False):
    """A bag on his back that swells as it fills; the fullest has a rolled blanket on top."""
    x, y = center
    w = 6 + 2.2 * size
    h = 7 + 2.6 * size
    body = shapes.rect(x - w, y - h, 2 * w, 2 * h, 4 + size)
    flap = f"M{x - w + 1} {y - h + 2}Q{x} {y - h - 2 - size} {x + w - 1} {y - h + 2}V{y - h + 5}H{x - w + 1}Z"
    parts = [inked(body, rounded(PACK), line(f"M{x - w * 0.6} {y + h * 0.3}H{x + w * 0.6}", PACK.edge, 0.8, 0.6),
                   highlight(x - w * 0.45, y - h * 0.3, w * 0.3, h * 0.18), width=1.2),
             inked(flap, PACK.shaded(0.15), inked(shapes.circle(x, y - h + 4, 1.2), GOLD, width=0.5), width=1)]
    if size >= 2:
        roll = shapes.rect(x - w - 1, y - h - 5, 2 * w + 2, 5, 2.5)
        parts.insert(0, inked(roll, sideways(ALERT.toward("#fff0d0", 0.3)), width=1))
    if back:
        parts.append(line(f"M{x - w * 0.5} {y - h}V{y + h * 0.5}M{x + w * 0.5} {y - h}V{y + h * 0.5}", INK, 1.4, 0.5))
    return parts


# ---- Tools, each held at its grip

def stick(start, end, width=2.6, ramp=HANDLE):
    path = shapes.polyline(start, end)
    return [line(path, INK, width + 2.2), line(path, ramp.at(0.3), width)]


def axe():
    head = "M-1-19Q7-22 10-16Q11-12 9-9Q6-13-1-12Z"
    return [stick((0, 5), (0, -19)), inked(head, sideways(STEEL), line("M9-16Q10-12 8.5-9.5", WHITE, 0.8), width=1.1)]


def saw():
    blade = "M3-4L25-6L25 0Q14 1 3 2Z"
    teeth = "".join(f"M{x} 1l1.5 2l1.5-2" for x in range(5, 24, 3))
    return [inked(blade, linear(STEEL, (0, 0), (0, 1)), width=1), line(teeth, INK, 0.8),
            inked(shapes.rect(-4, -5, 8, 8, 2.5), rounded(ALERT), width=1.1),
            fill(shapes.rect(-1.5, -2.5, 3, 3, 1.2), ALERT.dark)]


def pickaxe():
    head = "M-12-17Q0-24 12-17Q0-20-12-17Z"
    return [stick((0, 5), (0, -19)), inked(head, sideways(STEEL), width=1.3)]


def jackhammer():
    body = shapes.rect(-4, -4, 8, 14, 2)
    grip = "M-8-6H8"
    return [line(grip, INK, 4.4), line(grip, STONE.dark, 2.4),
            inked(body, sideways(Ramp("#ffd45e", "#e08a1c")), line("M-4 0H4M-4 4H4", INK, 0.7, 0.5), width=1.1),
            stick((0, 10), (0, 18), 1.8, STEEL)]


def shovel():
    blade = "M-4 14Q-5 20 0 23Q5 20 4 14Z"
    return [stick((0, -10), (0, 15), 2.2), inked(blade, rounded(STEEL), width=1.1),
            line("M-3-10H3", INK, 3.4), line("M-3-10H3", HANDLE.dark, 1.6)]


def cultivator():
    prongs = "M-4 8Q-5 13-3 15M0 8V16M4 8Q5 13 3 15"
    return [stick((0, -5), (0, 8), 2.2), line("M-4 8H4", INK, 2.6), line(prongs, INK, 2.6), line(prongs, STEEL.light, 1.2)]


def hammer():
    head = shapes.rect(-6, -16, 12, 5, 1.5)
    return [stick((0, 4), (0, -12), 2.2), inked(head, sideways(STEEL), width=1.1)]


def basket():
    body = "M-8 3H8L6 12Q0 14-6 12Z"
    weave = "M-7 6H7M-6.5 9H6.5M-3 3.5L-2 13M2 3.5L2 13"
    return [line("M-7 3Q0-7 7 3", INK, 2.6), line("M-7 3Q0-7 7 3", WOOD.light, 1.2),
            inked(body, linear(WOOD, (0, 0), (0, 1)), line(weave, WOOD.edge, 0.7, 0.8), width=1.1),
            [inked(shapes.circle(x, 2, 2.2), rounded(ALERT), width=0.7) for x in (-3, 1.5, 5)]]


def pan():
    return [stick((0, 0), (-8, 0), 2.2, Ramp("#5a5a5a", "#333333")),
            inked(shapes.ellipse(4, 1, 8, 3), rounded(STONE.shaded(0.2)), fill(shapes.ellipse(4, 0.6, 6, 2), "#8a8a8a"),
                  [fill(shapes.circle(x, 0.5, 0.9), GOLD.light) for x in (2, 5, 7)], width=1)]


def rod():
    pole = shapes.curve((0, 4), (8, -14), (22, -26))
    return [line(pole, INK, 3.2), line(pole, WOOD.dark, 1.5),
            line("M22-26Q26-14 25 2", "#f5f5f5", 0.6, 0.8), inked(shapes.circle(-1, -1, 2), STONE.dark, width=0.6)]


def watering_can():
    body = shapes.rect(-7, -2, 11, 10, 2.5)
    spout = "M4 2L13-4"
    return [line(spout, INK, 3.4), line(spout, WATER.dark, 1.6), inked(body, sideways(WATER), width=1.1),
            line("M-7 1Q-11 3-7 6", INK, 1.6), highlight(-4, 0, 1.6, 1)]


def crate():
    box = shapes.rect(-10, -18, 20, 14, 2)
    return inked(box, linear(WOOD, (0, 0), (1, 1)), line("M-10-11H10M-3-18V-4M4-18V-4", WOOD.edge, 0.9, 0.8),
                 highlight(-6, -15, 2.4, 1.2), width=1.1)


TOOLS = {"axe": axe, "saw": saw, "pickaxe": pickaxe, "jackhammer": jackhammer, "shovel": shovel,
         "cultivator": cultivator, "hammer": hammer, "basket": basket, "pan": pan, "rod": rod,
         "watering_can": watering_can, "crate": crate}


BACK_FOOT_NEAR = (-5, -4)
BACK_FOOT_FAR = (6, -4)

#: Every part: its joint, and its drawing on the whole puppet.
PARTS = {
    "shadow": ((0, 0), lambda: soft_shadow(17)),
    "front_quills": (HIPS, front_quills),
    "front_torso": (HIPS, front_torso),
    "front_head": (NECK, front_head),
    "front_ear_far": (NECK, lambda: ear((11, -54), 2.8)),
    "front_ear_near": (NECK, lambda: ear((1, -54), 3.4)),
    "front_eyes": (NECK, front_eyes),
    "front_eyelids": (NECK, front_eyelids),
    "front_mouth_open": (NECK, front_mouth_open),
    "front_arm_far": (SHOULDER_FAR, lambda: arm(SHOULDER_FAR, (17, -17), 0.15)),
    "front_arm_near": (SHOULDER_NEAR, lambda: arm(SHOULDER_NEAR, PAW)),
    "front_foot_far": (FOOT_FAR, lambda: foot(FOOT_FAR, 5.5, 0.1)),
    "front_foot_near": (FOOT_NEAR, lambda: foot(FOOT_NEAR, 6)),
    "back_torso": (HIPS, back_torso),
    "back_quills": (HIPS, back_quills),
    "back_head": (NECK, back_head),
    "back_ear_far": (NECK, lambda: ear((9, -54), 3)),
    "back_ear_near": (NECK, lambda: ear((-5, -53), 3.4)),
    "back_arm_far": (BACK_SHOULDER_FAR, lambda: arm(BACK_SHOULDER_FAR, (15, -15), 0.15)),
    "back_arm_near": (BACK_SHOULDER_NEAR, lambda: arm(BACK_SHOULDER_NEAR, BACK_PAW)),
    "back_foot_far": (BACK_FOOT_FAR, lambda: foot((5, -3), 4.5, 0.2)),
    "back_foot_near": (BACK_FOOT_NEAR, lambda: foot((-6, -3), 4.5, 0.2)),
}
for kind, draw in HATS.items():
    PARTS[f"front_hat_{kind}"] = (NECK, lambda draw=draw: draw((3, -55)))
    PARTS[f"back_hat_{kind}"] = (NECK, lambda draw=draw: draw((2, -55), back=True))
for kind, draw in VESTS.items():
    PARTS[f"front_vest_{kind}"] = (HIPS, draw)
    PARTS[f"back_vest_{kind}"] = (HIPS, lambda draw=draw: draw(back=True))
for kind, draw in BOOTS_BY_KIND.items():
    PARTS[f"front_bootfar_{kind}"] = (FOOT_FAR, lambda draw=draw: draw(FOOT_FAR, 5))
    PARTS[f"front_bootnear_{kind}"] = (FOOT_NEAR, lambda draw=draw: draw(FOOT_NEAR, 5.5))
    PARTS[f"back_bootfar_{kind}"] = (BACK_FOOT_FAR, lambda draw=draw: draw((5, -3), 3))
    PARTS[f"back_bootnear_{kind}"] = (BACK_FOOT_NEAR, lambda draw=draw: draw((-6, -3), 3))
PARTS.update({f"tool_{name}": ((0, 0), draw) for name, draw in TOOLS.items()})
PACKS = range(3)
for size in PACKS:
    PARTS[f"front_pack_{size}"] = (HIPS, lambda size=size: backpack((-13, -24), size))
    PARTS[f"back_pack_{size}"] = (HIPS, lambda size=size: backpack((0, -26), size, back=True))

#: The parts of each view from back to front, each with where its pivot stands. Tools are held at the paw.
def worn(view, slot, kinds):
    return [f"{view}_{slot}_{kind}" for kind in kinds]


FRONT = ["shadow", "front_quills", *(f"front_pack_{size}" for size in PACKS), "front_arm_far", "front_ear_far", "front_foot_far",
         *worn("front", "bootfar", BOOTS_BY_KIND), "front_torso", *worn("front", "vest", VESTS), "front_foot_near",
         *worn("front", "bootnear", BOOTS_BY_KIND), "front_head", "front_eyes", "front_eyelids", "front_mouth_open",
         "front_ear_near", *worn("front", "hat", HATS), *(f"tool_{name}" for name in TOOLS), "front_arm_near"]
BACK = ["shadow", *(f"tool_{name}" for name in TOOLS), "back_arm_near", "back_foot_far",
        *worn("back", "bootfar", BOOTS_BY_KIND), "back_foot_near", *worn("back", "bootnear", BOOTS_BY_KIND), "back_torso",
        *worn("back", "vest", VESTS), "back_arm_far", "back_quills", *(f"back_pack_{size}" for size in PACKS), "back_head", "back_ear_far", "back_ear_near",
        *worn("back", "hat", HATS)]


def stands_at(name, view):
    """Where a part's pivot stands in a view."""
    if name.startswith("tool_"):
        return PAW if view == "front" else BACK_PAW
    return PARTS[name][0]


def drawn(name, view):
    """A part as it stands on the whole puppet."""
    joint, draw = PARTS[name]
    place = stands_at(name, view)
    return group(draw(), at=place) if name.startswith("tool_") else draw()

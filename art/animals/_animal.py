"""The animals of the valley: puppets of parts like the hedgehog's, seen from the front and from the back.

Each animal stands upright on two feet and is drawn facing right, with the hedgehog's joints (torso, head,
ears, arms, feet, eyes, eyelids and the open mouth) and a tail, which hangs on the torso. Every part is
drawn with its pivot on its joint; the rigs "front" and "back" of the kind "animal_" + its name place them from back to
front, and the game moves them with the hedgehog's keyframes and mirrors the whole to face left.

A species says its colours, its size and what makes it itself: the ears, the tail, the muzzle and what it
wears for the work it does beside its building.
"""

from kit import faces, shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, sideways, soft_shadow
from kit.palette import ALERT, GOLD, INK, LEAVES, STONE, WHITE, WOOD, Ramp
from kit.svg import group, within

# Joints, from the point between the feet, y down, before the species' scale.
HIPS = (0, -12)
NECK = (3, -38)
EAR_NEAR = (-2, -60)
EAR_FAR = (10, -62)
SHOULDER_NEAR = (0, -30)
SHOULDER_FAR = (12, -32)
FOOT_NEAR = (-5, -4)
FOOT_FAR = (7, -5)
TAIL = (-13, -16)
BACK_SHOULDER_NEAR = (-12, -29)
BACK_SHOULDER_FAR = (13, -30)
BACK_FOOT_NEAR = (-6, -4)
BACK_FOOT_FAR = (6, -4)
BACK_TAIL = (-2, -14)
BACK_EAR_NEAR = (-6, -60)
BACK_EAR_FAR = (8, -62)

NOSE = "#3a2114"
PINK = "#ffab9c"


class Species:
    """What one animal looks like. `dress(view)` and `hat(view)` add what it wears over its torso and head."""

    def __init__(self, name, fur, belly, muzzle, scale=1.0, ears="round", tail="stub", eyelid=None,
                 nose=NOSE, dress=None, hat=None, marks=None, teeth=False, wool=False, broad=False):
        self.name = name
        self.fur = fur
        self.belly = belly
        self.muzzle = muzzle
        self.scale = scale
        self.ears = ears
        self.tail = tail
        self.eyelid = eyelid or fur.at(0.25)
        self.nose = nose
        self.dress = dress or (lambda view: [])
        self.hat = hat or (lambda view: [])
        self.marks = marks or (lambda where: [])
        self.teeth = teeth
        self.wool = wool
        #: A wide, flat head with a blunt, whiskered muzzle, as a beaver's.
        self.broad = broad


# ---- Bodies

WOOL = Ramp("#ffffff", "#e3dccd")


def woolly(center, rx, ry, ramp=WOOL, puffs=9):
    """A fleece: a cloud of curls around an ellipse."""
    x, y = center
    points = [shapes.polar(1, 360 * i / puffs) for i in range(puffs)]
    outline = shapes.scalloped(*[(x + rx * px, y + ry * py) for px, py in points], bulge=0.55)
    curls = [line(shapes.curve((x + rx * 0.55 * px - 2, y + ry * 0.55 * py), (x + rx * 0.55 * px, y + ry * 0.55 * py - 3),
                               (x + rx * 0.55 * px + 2, y + ry * 0.55 * py)), ramp.edge, 0.7, 0.35)
             for px, py in points[::2]]
    return inked(outline, rounded(ramp), curls, width=1.2)


def front_torso(sp):
    if sp.wool:
        body = [woolly((1, -25), 16, 17)]
    else:
        shape = shapes.blob((-13, -8), (-15, -32), (1, -44), (16, -32), (14, -8), (0, -3))
        belly = shapes.ellipse(6, -22, 8, 12)
        body = [inked(shape, rounded(sp.fur), fill(belly, sp.belly), sp.marks("torso"),
                      glow(6, -30, 8, 6, WHITE, 0.35))]
    return [body, sp.dress("front")]


def back_torso(sp):
    if sp.wool:
        body = [woolly((0, -25), 16, 17, WOOL.shaded(0.08))]
    else:
        shape = shapes.blob((-13, -8), (-15, -32), (0, -43), (15, -32), (14, -8), (0, -3))
        body = [inked(shape, rounded(sp.fur.shaded(0.1)), sp.marks("back"))]
    return [body, sp.dress("back")]


TEETH = Ramp("#ffe2a0", "#f0a23a")


def front_head(sp):
    skull = shapes.ellipse(5, -50, 14.5, 11) if sp.broad else shapes.ellipse(5, -51, 13, 12)
    snout = shapes.ellipse(16.5, -46, 9, 6.8) if sp.broad else shapes.ellipse(16, -46.5, 8, 6)
    parts = [inked(skull, rounded(sp.fur), sp.marks("head"), glow(2, -56, 6, 4, WHITE, 0.4), width=1.3)]
    if sp.wool:
        parts = [inked(skull, rounded(sp.muzzle), glow(2, -56, 6, 4, WHITE, 0.3), width=1.3),
                 woolly((2, -62), 10, 5.5, puffs=7)]
    parts.append(inked(snout, rounded(sp.muzzle if not sp.wool else sp.muzzle.lit(0.15)), width=1.1))
    parts.append(faces.cheek(10, -45, 2.6))
    if sp.teeth:
        # A beaver's long front teeth are orange.
        parts.append(inked(shapes.rect(16.8, -42.5, 6, 7, 1.2), linear(TEETH), line("M19.8-42.5V-35.5", TEETH.edge, 0.7),
                           width=0.9))
    parts.append(line("M16.5-41.5Q20-39 24-41.5", INK, 1.0))
    if sp.broad:
        parts.append(line("M18-45L10-46.5M18-44L10.5-42.5M22-45.5L29-47M22-44.5L29-43", INK, 0.6, opacity=0.8))
        parts.append([fill(shapes.circle(x, y, 0.5), INK, 0.7) for x, y in ((19, -46.5), (20.5, -45.5), (22, -46.8))])
    parts.append(inked(shapes.ellipse(23.5, -48.5, 3.4, 2.4) if sp.broad else shapes.ellipse(23, -48, 2.8, 2.3), sp.nose,
                       width=0.8))
    parts.append(highlight(22.2, -48.8, 1, 0.6, opacity=0.8))
    return [parts, sp.hat("front")]


def back_head(sp):
    if sp.broad:
        # Wide and flat from behind too, the blunt muzzle and its whiskers showing past the cheek.
        skull = shapes.ellipse(3, -49.5, 15, 10.5)
        snout_tip = [inked(shapes.ellipse(16, -46.5, 6, 5), rounded(sp.muzzle), width=1),
                     line("M17-47L27-49M17.5-45.5L27-45M16.5-44L25-41.5", INK, 0.6, opacity=0.8)]
    else:
        skull = shapes.ellipse(3, -51, 13, 12)
        snout_tip = inked(shapes.ellipse(15, -49, 4.5, 4), rounded(sp.muzzle), width=1)
    if sp.wool:
        head = [inked(skull, rounded(sp.muzzle.shaded(0.1)), width=1.3), woolly((2, -58), 12, 8, WOOL.shaded(0.06), 8)]
    else:
        head = [inked(skull, rounded(sp.fur.shaded(0.08)), sp.marks("nape"), width=1.3)]
    return [snout_tip, head, sp.hat("back")]


def front_eyes(sp):
    return [faces.eye(9, -52, 3.1), faces.eye(16.5, -52.5, 2.7)]


def front_eyelids(sp):
    lids = [fill(shapes.ellipse(9, -52, 3, 3.4), sp.eyelid), fill(shapes.ellipse(16.5, -52.5, 2.6, 3), sp.eyelid)]
    return [lids, faces.eye(9, -52, 3.1, closed=True), faces.eye(16.5, -52.5, 2.7, closed=True)]


def front_mouth_open(sp):
    return inked("M16-42Q19.5-40 23-42Q22-37 19.5-37Q17-37 16-42Z", ALERT.edge,
                 fill(shapes.ellipse(19.5, -37.8, 2.2, 1.4), ALERT.light), width=0.8)


# ---- Ears, each drawn from its base

def ear(sp, base, near, back=False):
    x, y = base
    ramp = sp.fur.shaded(0.12) if back else sp.fur
    if sp.ears == "long":
        lean = -8 if near else 6
        shape = shapes.ellipse(0, -13, 4.2, 13)
        inside = [] if back else [fill(shapes.ellipse(0.4, -12, 2.2, 9.5), PINK)]
        return group(inked(shape, rounded(ramp), inside, width=1.2), at=base, rotate=lean)
    if sp.ears == "floppy":
        side = -1 if near else 1
        shape = shapes.ellipse(side * 6, 3, 7, 3.2)
        return group(inked(shape, rounded(sp.muzzle.shaded(0.1 if back else 0)), width=1.1), at=base,
                     rotate=side * 18)
    if sp.ears == "small":
        # Little round ears set low and far back on the sides of the head, close to the fur.
        x, y = x - 3, y + 7
        if back:
            # From behind they stand just out from the broad head's sides, under the brim of whatever it wears.
            x, y = (-11.5, -52) if near else (17, -53.5)
        parts = [inked(shapes.circle(x, y, 2.6), rounded(ramp), width=1.1)]
        if not back:
            parts.append(fill(shapes.circle(x + 0.3, y + 0.2, 1.2), ramp.dark))
        return parts
    radius = 4.6 if sp.ears == "big" else 3.8
    parts = [inked(shapes.circle(x, y - radius * 0.6, radius), rounded(ramp), width=1.2)]
    if not back:
        parts.append(fill(shapes.circle(x + 0.3, y - radius * 0.5, radius * 0.55), PINK if sp.ears != "big" else WHITE))
    return parts


# ---- Limbs

def arm(sp, shoulder, paw, shade=0.0):
    ramp = sp.fur.shaded(shade) if shade else sp.fur
    if sp.wool:
        ramp = sp.muzzle.shaded(shade)
    path = shapes.curve(shoulder, (shoulder[0] - 1, paw[1] + 2), paw)
    return [line(path, INK, 7.8), line(path, ramp.at(0.45), 5),
            inked(shapes.circle(*paw, 3.4), rounded(ramp), width=1.1)]


def foot(sp, center, length, shade=0.0):
    ramp = (sp.muzzle if sp.wool else sp.fur).shaded(0.12 + shade)
    return [inked(shapes.ellipse(center[0] + 2, center[1], length, 3.4), rounded(ramp), width=1.1),
            line(f"M{center[0] + length - 1} {center[1] - 1}v2", INK, 0.7, 0.6)]


# ---- Tails, each drawn from its root

def tail(sp, back=False):
    ramp = sp.fur.shaded(0.05 if back else 0.12)
    if sp.tail == "paddle":
        if back:
            # From behind it is the first thing one sees: broad and flat on the ground, scaled in a criss-cross.
            shape = "M0-2Q-13 0-15 9Q-14 17 0 17Q14 17 15 9Q13 0 0-2Z"
            hatch = "".join(f"M{x} -4L{x + 14} 20M{x + 14} -4L{x} 20" for x in range(-26, 14, 5))
            return inked(shape, linear(Ramp("#8a6a55", "#4f3a2c"), (0, 0), (1, 1)),
                         within(shape, line(hatch, "#3a271c", 0.7, 0.45)), highlight(-6, 4, 3.5, 1.8, opacity=0.35),
                         width=1.3)
        shape = "M0 0Q-6 4-7 12Q-6 18 0 18Q6 18 7 12Q6 4 0 0Z"
        scales = line("M-5 8H5M-6 12H6M-4 15.5H4", "#4a3226", 0.7, 0.5)
        # From the front it lies out behind on the ground, broad and flat, so that it shows beside the body.
        return group(inked(shape, linear(Ramp("#8a6a55", "#4f3a2c"), (0, 0), (1, 1)), scales, width=1.2),
                     rotate=62 if not back else 8, scale=1.0 if back else 1.25)
    if sp.tail == "bushy" or sp.tail == "ringed":
        shape = "M0 0Q-12-2-16-14Q-17-22-11-24Q-6-14 3-6Z"
        rings = [] if sp.tail == "bushy" else [
            line("M-7-4Q-9-9-4-11M-12-10Q-14-15-9-17M-15-17Q-16-21-12-22", INK, 3, 0.75)]
        return group(inked(shape, rounded(ramp), rings, width=1.2), rotate=0 if not back else 40)
    if sp.tail == "striped":
        path = "M0 0Q-10 2-13-8Q-15-16-9-20"
        return [line(path, INK, 7), line(path, ramp.at(0.3), 4.6),
                line("M-6.5 1.5l1.5-4M-11.5-3l3.5-2.5M-13.5-11l4-0.5", INK, 1.6, 0.85),
                inked(shapes.circle(-9, -20, 2.6), INK, width=0.6)]
    # A round puff.
    return inked(shapes.circle(0, 0, 5.5), rounded(Ramp("#ffffff", "#e6e0d8")), width=1.1)


# ---- The rig

def parts(sp):
    """Every part of a species: its joint, and its drawing on the whole puppet before the scale."""
    return {
        "shadow": ((0, 0), lambda: soft_shadow(19)),
        "front_tail": (TAIL, lambda: group(tail(sp), at=TAIL)),
        "front_torso": (HIPS, lambda: front_torso(sp)),
        "front_head": (NECK, lambda: front_head(sp)),
        "front_ear_far": (EAR_FAR, lambda: ear(sp, EAR_FAR, False)),
        "front_ear_near": (EAR_NEAR, lambda: ear(sp, EAR_NEAR, True)),
        "front_eyes": (NECK, lambda: front_eyes(sp)),
        "front_eyelids": (NECK, lambda: front_eyelids(sp)),
        "front_mouth_open": (NECK, lambda: front_mouth_open(sp)),
        "front_arm_far": (SHOULDER_FAR, lambda: arm(sp, SHOULDER_FAR, (17, -19), 0.15)),
        "front_arm_near": (SHOULDER_NEAR, lambda: arm(sp, SHOULDER_NEAR, (6, -16))),
        "front_foot_far": (FOOT_FAR, lambda: foot(sp, FOOT_FAR, 5.5, 0.1)),
        "front_foot_near": (FOOT_NEAR, lambda: foot(sp, FOOT_NEAR, 6)),
        "back_torso": (HIPS, lambda: back_torso(sp)),
        "back_tail": (BACK_TAIL, lambda: group(tail(sp, back=True), at=BACK_TAIL)),
        "back_head": (NECK, lambda: back_head(sp)),
        "back_ear_far": (BACK_EAR_FAR, lambda: ear(sp, BACK_EAR_FAR, False, back=True)),
        "back_ear_near": (BACK_EAR_NEAR, lambda: ear(sp, BACK_EAR_NEAR, True, back=True)),
        "back_arm_far": (BACK_SHOULDER_FAR, lambda: arm(sp, BACK_SHOULDER_FAR, (16, -17), 0.15)),
        "back_arm_near": (BACK_SHOULDER_NEAR, lambda: arm(sp, BACK_SHOULDER_NEAR, (-15, -15))),
        "back_foot_far": (BACK_FOOT_FAR, lambda: foot(sp, (5, -3), 4.5, 0.2)),
        "back_foot_near": (BACK_FOOT_NEAR, lambda: foot(sp, (-7, -3), 4.5, 0.2)),
    }


FRONT = ["shadow", "front_tail", "front_arm_far", "front_ear_far", "front_foot_far", "front_torso",
         "front_foot_near", "front_head", "front_eyes", "front_eyelids", "front_mouth_open", "front_ear_near",
         "front_arm_near"]
BACK = ["shadow", "back_arm_near", "back_foot_far", "back_foot_near", "back_torso", "back_arm_far",
        "back_tail", "back_head", "back_ear_far", "back_ear_near"]
# Ears that stand up go behind the head; floppy ones hang in front of it, and small ones sit on its sides.
BACK_UPRIGHT_EARS = ["shadow", "back_arm_near", "back_foot_far", "back_foot_near", "back_torso", "back_arm_far",
                     "back_tail", "back_ear_far", "back_ear_near", "back_head"]


def order(sp, view):
    if view == "front":
        if sp.ears == "long":
            names = list(FRONT)
            names.remove("front_ear_near")
            names.insert(names.index("front_head"), "front_ear_near")
            return names
        return FRONT
    return BACK if sp.ears in ("floppy", "small") else BACK_UPRIGHT_EARS


def scaled(point, sp):
    return (round(point[0] * sp.scale, 2), round(point[1] * sp.scale, 2))


def drawn(sp, name, table):
    """A part's picture, moved so that its joint is the origin, at the species' size."""
    joint, draw = table[name]
    return group(draw(), at=scaled((-joint[0], -joint[1]), sp), scale=sp.scale) if joint != (0, 0) else \
        group(draw(), scale=sp.scale if name != "shadow" else 1)


# ---- What they wear

APRON = Ramp("#9be04f", "#4fa82d")
DENIM = Ramp("#72c4f7", "#2f7fd0")
BELT = Ramp("#c98b52", "#7a4a24")
SCARF = Ramp("#ff8a6b", "#d6382c")
CHEF = Ramp("#ffffff", "#dfe7ee")
HARD_HAT = Ramp("#ffe066", "#e8a11c")


def shop_apron(view):
    if view == "back":
        return line("M-13-30Q0-24 13-30", APRON.edge, 1.6)
    bib = "M0-34H13Q15-22 13-8Q6-5 0-7Z"
    return [inked(bib, linear(APRON, (0, 0), (1, 1)), inked(shapes.rect(3, -22, 7, 5, 1.5), APRON.lit(0.25),
                                                             ink=APRON.edge, width=0.7), width=1.1),
            line("M1-34L-4-40M12-34L15-40", APRON.edge, 1.5),
            fill(shapes.circle(6.5, -19.5, 1), GOLD.light)]


def tool_belt(view):
    band = "M-15-17Q0-12 16-17V-13Q0-8-15-13Z" if view == "front" else "M-15-16Q0-12 15-16V-12Q0-8-15-12Z"
    parts = [inked(band, sideways(BELT), width=1)]
    if view == "front":
        parts.append(inked(shapes.rect(4, -16.5, 5, 4, 1), GOLD, width=0.8))
        parts.append(inked("M12-13V-5", "none", ink=WOOD.edge, width=2.4))
        parts.append(inked(shapes.rect(9.5, -15.5, 5, 3, 0.8), STONE, width=0.8))
    return parts


def hard_hat(view):
    x, y = (4, -61) if view == "front" else (3, -61)
    dome = f"M{x - 11} {y + 2}Q{x - 11} {y - 11} {x} {y - 11}Q{x + 11} {y - 11} {x + 11} {y + 2}Z"
    brim = shapes.ellipse(x + (3 if view == "front" else 0), y + 2, 14, 3)
    return [inked(brim, sideways(HARD_HAT), width=1.1), inked(dome, rounded(HARD_HAT), width=1.2),
            line(f"M{x} {y - 11}V{y + 1}", HARD_HAT.edge, 1.2, 0.6), highlight(x - 5, y - 6, 2.6, 1.4)]


def dungarees(view):
    if view == "back":
        return [inked("M-16-17Q0-13 16-17V-6Q0-2-16-6Z", linear(DENIM.shaded(0.1), (0, 0), (1, 1)), width=1),
                line("M-6-17L4-38M6-17L-4-38", DENIM.edge, 2.6)]
    carrot = [inked("M11-22L14-15L16-22Z", Ramp("#ffb347", "#f07a1a").light, width=0.7),
              fill("M12.5-22l-1.5-3M14-22l0-3.5M15.5-22l1.5-3", LEAVES.dark, None), line("M12.5-22l-1.5-3M14-22v-3.5M15.5-22l1.5-3", LEAVES.dark, 1)]
    return [inked("M-16-18Q-2-15 16-19V-6Q0-2-16-6Z", linear(DENIM, (0, 0), (1, 1)), width=1),
            inked("M1-18V-29H13V-19Q7-17 1-18Z", DENIM.lit(0.2), ink=DENIM.edge, width=0.8),
            line("M3-29L-1-38M12-28L14-37", DENIM.edge, 2.4), carrot]


def garden_hat(view):
    x, y = (4, -62) if view == "front" else (3, -62)
    return [inked(shapes.ellipse(x, y, 16, 4.5), linear(Ramp("#ffe08a", "#d9a441"), (0, 0), (0.8, 1)), width=1.2),
            inked(f"M{x - 8} {y}Q{x - 9} {y - 9} {x} {y - 9.5}Q{x + 9} {y - 9} {x + 8} {y}Z", rounded(Ramp("#ffe08a", "#d9a441")),
                  line(f"M{x - 8} {y - 1.6}Q{x} {y + 0.8} {x + 8} {y - 1.6}", LEAVES.dark, 2.2), width=1.2)]


def chef_apron(view):
    if view == "back":
        return line("M-14-18Q0-13 14-18", INK, 1.2, 0.7)
    return inked("M-2-32H12Q15-20 13-6Q5-3-2-6Z", linear(CHEF, (0, 0), (1, 1)),
                 line("M1-25H10", ALERT.light, 1.4), width=1.1)


def chef_hat(view):
    x, y = (3, -62) if view == "front" else (2, -62)
    puff = shapes.scalloped((x - 9, y), (x - 11, y - 10), (x - 4, y - 17), (x + 5, y - 17), (x + 11, y - 10),
                            (x + 9, y), bulge=0.5)
    return [inked(puff, rounded(CHEF), width=1.2), inked(shapes.rect(x - 9, y - 3, 18, 6, 2), sideways(CHEF), width=1.1)]


def scarf(view):
    if view == "back":
        return [inked("M-10-40Q3-35 14-40V-35Q3-30-10-35Z", sideways(SCARF), width=1),
                inked("M-8-36L-12-24L-6-25Z", SCARF.shaded(0.1), width=1)]
    return [inked("M-9-41Q4-35 16-41V-36Q4-30-9-36Z", sideways(SCARF), width=1),
            inked("M10-35L13-24L17-27Z", SCARF.shaded(0.1), width=1)]


def raccoon_marks(where):
    if where == "head":
        mask = "M0-54Q8-59 20-55Q22-50 17-49Q12-52 9-49Q4-48 0-54Z"
        return [fill(mask, "#3b3535"), fill(shapes.ellipse(6, -60, 5, 1.6), "#f2efe9", 0.8)]
    return []


def tiger_marks(where):
    stripe = "#2f1d14"
    if where == "torso":
        return line("M-13-26l6 2M-14-18l6 1M-12-34l5 3M14-28l-5 2M15-20l-5 1", stripe, 2.2, 0.9)
    if where == "back":
        return line("M-13-26l7 2M-14-18l7 1M-11-35l6 3M13-26l-7 2M14-18l-7 1M12-35l-6 3M-2-40v7M2-40v6", stripe, 2.2, 0.9)
    if where == "head":
        return [line("M0-63l1 5M5-64v5M10-63l-1 5M-7-53l5 1M-7-48l5 0", stripe, 1.8, 0.9)]
    if where == "nape":
        return line("M-4-62l2 6M3-63v6M10-62l-2 6M-9-52l5 1M15-52l-5 1", stripe, 1.8, 0.9)
    return []


SPECIES = [
    Species("sheep", fur=WOOL, belly=WOOL.light, muzzle=Ramp("#6b5a52", "#45372f"), scale=1.15, ears="floppy",
            tail="puff", eyelid="#5c4c44", nose="#2a1e19", dress=shop_apron, wool=True),
    Species("beaver", fur=Ramp("#b97a48", "#6e4226"), belly=Ramp("#e2b98a", "#d6a36e").light,
            muzzle=Ramp("#e2c19a", "#b98a5e"), scale=1.12, ears="small", tail="paddle", dress=tool_belt, hat=hard_hat,
            teeth=True, broad=True),
    Species("rabbit", fur=Ramp("#f4efe8", "#cfc5b9"), belly="#ffffff", muzzle=Ramp("#ffffff", "#e9e2da"), scale=1.1,
            ears="long", tail="puff", nose="#f28c8c", dress=dungarees),
    Species("raccoon", fur=Ramp("#b3adaa", "#6f6864"), belly="#d9d4cf", muzzle=Ramp("#f4f1ec", "#d6d0c8"),
            scale=1.12, tail="ringed", eyelid="#3b3535", dress=chef_apron, hat=chef_hat, marks=raccoon_marks),
    Species("tiger", fur=Ramp("#ffb14d", "#e5761c"), belly="#fff4e0", muzzle=Ramp("#fffaf0", "#f0e4cc"), scale=1.35,
            ears="big", tail="striped", dress=scarf, marks=tiger_marks),
]

"""Gift boxes, which the hedgehog kicks open, and the clothes that lie on the board once one is open.

A box is drawn for each damage step, "step1" being the wrapped box and the last its torn remains, and
the wrapped box twinkles now and then ("step1_anim"). The pictures are named `<kind>_<step>`: the kind's
own name is its picture in the interface (art/items/gifts.py). Its clips, written into gifts.clips, end with the
shadow. Clothes lie flat on the grass.
"""

import json
import os
from pathlib import Path

from board._gifts import GIANT_RIBBON, GIANT_WRAP, RIBBON, WRAP, present
from hedgehog import _puppet as puppet
from kit import iso, shapes
from kit.paint import fill, highlight, inked, line, linear, rounded, soft_shadow
from kit.palette import ALERT, GOLD, INK, WHITE, WOOD, Ramp
from kit.svg import group, save


def twinkle(phase):
    """A star that grows and fades above the box."""
    size = (0.3, 0.8, 1, 0.5)[phase]
    star = shapes.star(0, 0, 7 * size, 2.6 * size, 4)
    return group(inked(star, WHITE, ink=GOLD.dark, width=0.8), opacity=0.35 + 0.6 * size)


BOXES = {
    # kind: (cells, wrap, ribbon, steps)
    "gb_gift_box": (1, WRAP, RIBBON, 4),
    "gb_giant_gift_box": (2, GIANT_WRAP, GIANT_RIBBON, 4),
}


def middle(size):
    return [round(value) for value in iso.project(-size / 2, -size / 2)]


clips = {}
for kind, (size, wrap, ribbon, steps) in BOXES.items():
    save(f"{kind}_shadow", soft_shadow(20 * size), outline=[])
    at = middle(size)
    kind_clips = {}
    for step in range(1, steps + 1):
        sprite = f"{kind}_{step}"
        save(sprite, present(size, wrap, ribbon, step, steps))
        kind_clips[f"step{step}"] = {"frames": [[[sprite, *at]], [[f"{kind}_shadow", *at]]],
                                     "icon": [0, 42 * size - at[1]]}
    sparkle = []
    for phase in range(4):
        save(f"{kind}_twinkle_{phase}", twinkle(phase), outline=[])
    spots = [(-8 * size, -34 * size), (10 * size, -22 * size), (4 * size, -44 * size)]
    for frame in range(12):
        phase, spot = frame % 4, spots[frame // 4]
        sparkle.append([[f"{kind}_twinkle_{phase}", at[0] + round(spot[0]), at[1] + round(spot[1])]])
    kind_clips["step1_anim"] = {"fps": 6, "frames": sparkle, "icon": [0, 42 * size - at[1]]}
    clips[kind] = {"size": [size, size], "clips": kind_clips}

# ---- Clothes on the grass

HAT = Ramp("#ffe08a", "#d9a441")
VEST = Ramp("#ff9d7a", "#d4553a")
BOOTS = Ramp("#b07a4a", "#6e4322")


def hat():
    brim = shapes.ellipse(0, -4, 22, 8)
    crown = "M-11-5Q-12-20 0-21Q12-20 11-5Q0-1-11-5Z"
    band_path = "M-11-8Q0-4 11-8"
    return [inked(brim, linear(HAT, (0, 0), (0.8, 1))), inked(crown, rounded(HAT), line(band_path, ALERT.dark, 3)),
            highlight(-5, -16, 3.5, 2)]


def vest():
    body = "M-16-2L-18-22Q-12-28-6-26L0-18L6-26Q12-28 18-22L16-2Q0 3-16-2Z"
    buttons = [inked(shapes.circle(-3, y, 1.6), GOLD, width=0.7) for y in (-16, -10, -5)]
    return [group(inked(body, linear(VEST, (0, 0), (1, 1)), line("M0-18V1", VEST.edge, 1.2), buttons),
                  scale=(1, 0.8))]


def boot(at, turn):
    shape = "M-5-18H5V-6Q13-5 14 0H-6Q-7-8-5-18Z"
    return group(inked(shape, linear(BOOTS, (0, 0), (1, 1)), line("M-5-14H5", BOOTS.light, 2, opacity=0.7)),
                 inked(shapes.rect(-6.5, -1, 21, 3, 1.5), INK, width=0.6), at=at, rotate=turn)


def boots():
    return [boot((-9, 0), -8), boot((6, 3), 6)]


def cloth_vest(ramp, *details):
    """The rest of the body's pieces, laid out like the red vest in their own cloth."""
    body = "M-16-2L-18-22Q-12-28-6-26L0-18L6-26Q12-28 18-22L16-2Q0 3-16-2Z"
    return [group(inked(body, linear(ramp, (0, 0), (1, 1)), *details), scale=(1, 0.8))]


def festive_waistcoat():
    """The festive waistcoat as its picture shows it: a deep V over a white shirt and a red bow tie, gold trim and a
    hem cut to a point."""
    body = "M-16-2L-18-22Q-12-28-6-26L0-9L6-26Q12-28 18-22L16-2L5 0L0 4L-5 0Z"
    trim = line("M-6-26L0-9L6-26M-16-2L-5 0L0 4L5 0L16-2", GOLD.light, 1.3)
    shirt = inked(shapes.polygon((-7, -26), (7, -26), (0, -10)), Ramp("#ffffff", "#dfe6ee"), width=0.9)
    bow = [inked("M0-24L-5-27V-21Z", ALERT, width=0.7), inked("M0-24L5-27V-21Z", ALERT, width=0.7),
           inked(shapes.circle(0, -24, 1.2), ALERT.shaded(0.1), width=0.6)]
    buttons = [inked(shapes.circle(0, y, 1.3), GOLD, width=0.6) for y in (-6, -2)]
    return [group(shirt, inked(body, linear(puppet.PURPLE, (0, 0), (1, 1)), trim), bow, buttons, scale=(1, 0.8))]


def pair(draw):
    return [group(draw((-2, 6), 5), at=(-9, -8), rotate=-8, scale=1.7),
            group(draw((-2, 6), 5), at=(5, -4), rotate=6, scale=1.7)]


WORN = [(kind, lambda draw=draw: group(draw((0, 0)), at=(0, -4), scale=1.4), 20)
        for kind, draw in puppet.HATS.items() if kind != "ct_common_hat"]
WORN += [(kind, lambda draw=draw: pair(draw), 20) for kind, draw in puppet.BOOTS_BY_KIND.items()
         if kind != "ct_common_boots"]
WORN += [("ct_gardener_apron", lambda: group(puppet.gardener_apron(), at=(-5, 8), scale=1.0), 18),
         ("ct_warm_jacket", lambda: cloth_vest(puppet.JACKET, line("M-18-14Q0-8 18-14M-18-7Q0-1 18-7",
                                                                   puppet.JACKET.edge, 1, opacity=0.6),
                                              line("M0-18V1", GOLD.dark, 1.2)), 20),
         ("ct_festive_waistcoat", lambda: festive_waistcoat(), 20)]

for kind, draw, radius in (("ct_common_hat", hat, 22), ("ct_common_vest", vest, 20), ("ct_common_boots", boots, 20),
                           *WORN):
    sprite = f"{kind}_lying"
    save(sprite, draw())
    save(f"{sprite}_shadow", soft_shadow(radius), outline=[])
    at = middle(1)
    clips[kind] = {"size": [1, 1], "clips": {
        # Help's arrow stands just over what lies in the grass, not over the bench or the path behind it.
        "stand": {"frames": [[[sprite, *at]], [[f"{sprite}_shadow", *at]]], "icon": [0, 14 - at[1]]}}}

Path(os.environ["QUOFFLES_BAKE_DIR"], "gifts.clips").write_text(json.dumps(clips, indent=1), encoding="utf-8")

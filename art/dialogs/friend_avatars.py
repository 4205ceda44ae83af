"""The avatars of the six friends who answer gift requests: the five animals of the valley from the chest up,
as the portraits draw them but smaller and looking at the player, and the queen of the bee garden."""

from animals._animal import SPECIES, order, parts
from kit import faces, shapes
from kit.paint import fill, glow, highlight, inked, line, rounded
from kit.palette import GOLD, INK, WHITE, Ramp
from kit.svg import group, save

SIZE = 200
#: The middle of the face, in the frame.
FACE = (100, 116)

#: What a bust leaves out: what stands on the ground, is carried or sticks out behind, and the closed eyes
#: and open mouth.
LEFT_OUT = ("shadow", "foot", "boot", "tool_", "pack", "vest", "tail", "eyelids", "mouth_open")

#: Long ears need more room above the head.
ROOMY = {"rabbit": 0.85}

#: The avatar's name for each species.
NAMES = {"raccoon": "coon"}


def bust(sp):
    table = parts(sp)
    return [group(table[name][1](), scale=sp.scale) for name in order(sp, "front")
            if not any(part in name for part in LEFT_OUT)]


for sp in SPECIES:
    scale = 3.3 * ROOMY.get(sp.name, 1) / sp.scale
    x, y = 8 * sp.scale, -50 * sp.scale
    figure = group(bust(sp), at=(FACE[0] - x * scale, FACE[1] - y * scale), scale=scale)
    save(f"avatar_{NAMES.get(sp.name, sp.name)}", figure, size=(SIZE, SIZE), outline=[])

# ---- The bee queen

BODY = Ramp("#ffe066", "#f0a81c")
STRIPE = "#3b2616"
WING = Ramp("#ffffff", "#cfeefc")


def bee_queen():
    wings = [inked(shapes.ellipse(100 + side * 48, 92, 30, 21), rounded(WING), width=1.6) for side in (-1, 1)]
    wing_veins = line("M66 92Q54 88 46 84M134 92Q146 88 154 84", "#9cc9e0", 1.4)
    body = inked(shapes.ellipse(100, 172, 50, 40), rounded(BODY), width=2.2)
    stripes = [fill(shapes.rect(54, 160 + i * 22, 92, 10, 5), STRIPE, opacity=0.85) for i in range(2)]
    head = inked(shapes.circle(100, 108, 46), rounded(BODY), highlight(78, 88, 10, 6), width=2.2)
    antennae = [line(shapes.curve((100 + side * 14, 68), (100 + side * 24, 44), (100 + side * 36, 40)), INK, 3)
                for side in (-1, 1)]
    tips = [inked(shapes.circle(100 + side * 37, 39, 6), rounded(BODY), width=1.6) for side in (-1, 1)]
    crown = inked("M72 72L74 46L87 60L100 40L113 60L126 46L128 72Z", rounded(GOLD),
                  fill(shapes.circle(100, 58, 5), "#ff6f8f"), width=2)
    eyes = [faces.eye(100 + side * 17, 106, 9) for side in (-1, 1)]
    cheeks = [faces.cheek(100 + side * 30, 122, 8) for side in (-1, 1)]
    smile = faces.smile(100, 124, 18)
    shine = glow(100, 140, 26, 8, WHITE, 0.3)
    return [wings, wing_veins, body, stripes, antennae, tips, head, shine, cheeks, eyes, smile, crown]


# Larger, so that her face fills the frame as the animals' do.
save("avatar_bee_queen", group(bee_queen(), at=(-20, -10), scale=1.2), size=(SIZE, SIZE), outline=[])

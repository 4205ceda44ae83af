"""The portraits of the characters who tell stories and give quests: the puppets of the board, from the chest up.

Each is the very puppet that walks the valley (hedgehog/_puppet.py, animals/_animal.py), drawn large and facing
right, cut off at the chest by the frame's lower edge. A character has three faces, named after it and the face:

joy    eyes open and mouth open, speaking gladly
calm   eyes open and mouth shut, listening
laugh  eyes shut and mouth open, laughing
"""

from animals._animal import SPECIES, order, parts
from hedgehog._puppet import FRONT, drawn
from kit.svg import group, save

SIZE = 420
#: The face of every character is laid out around this point of the frame.
FACE = (196, 212)

FACES = {
    "joy": {"eyes": True, "mouth": True},
    "calm": {"eyes": True, "mouth": False},
    "laugh": {"eyes": False, "mouth": True},
}

#: What a bust leaves out of the puppet: what stands on the ground or is carried.
LEFT_OUT = ("shadow", "foot", "boot", "tool_", "pack", "vest", "hat")


def wanted(name, face):
    if any(part in name for part in LEFT_OUT):
        return False
    if name.endswith("eyelids"):
        return not face["eyes"]
    if name.endswith("eyes"):
        return face["eyes"]
    if name.endswith("mouth_open"):
        return face["mouth"]
    return True


def hedgehog(face):
    return [drawn(name, "front") for name in FRONT if name.startswith("front_") and wanted(name, face)]


def animal(sp, face):
    table = parts(sp)
    return [group(table[name][1](), scale=sp.scale) for name in order(sp, "front") if wanted(name, face)]


#: Long ears need more room above the head.
ROOMY = {"rabbit": 0.85}

#: Who, the puppet, the point of the puppet that goes to FACE, and how large it is drawn.
CHARACTERS = [
    ("hedgehog", hedgehog, (-12, -40), 5.2),
    *((("coon" if sp.name == "raccoon" else sp.name), (lambda face, sp=sp: animal(sp, face)),
       (8 * sp.scale, -50 * sp.scale), 5.4 * ROOMY.get(sp.name, 1) / sp.scale) for sp in SPECIES),
]

for who, puppet, (x, y), scale in CHARACTERS:
    for name, face in FACES.items():
        figure = group(puppet(face), at=(FACE[0] - x * scale, FACE[1] - y * scale), scale=scale)
        save(f"{who}_{name}", figure, size=(SIZE, SIZE), outline=[])

"""Uses the parts of the art kit that buildings and characters are made of."""

from kit import iso, shapes
from kit.faces import face
from kit.paint import highlight, inked, rounded
from kit.palette import ALERT, GOLD, PAPER, STONE, WOOD
from kit.svg import save

plinth = iso.Block(0, 0, length=7, depth=5, height=9)
walls = plinth.grown(-0.12).above(58)
save("cottage", iso.ground_shadow(plinth), iso.box(plinth, STONE),
     iso.box(walls, PAPER, left=[iso.courses(walls, 10), (iso.window(x, -25, 22, 22) for x in (-28, 28))],
             right=[iso.courses(walls, 10), iso.door(0, 28, 46)]),
     iso.gable_roof(walls, 52, ALERT, PAPER))

crate = iso.Block(0, 0, 2, 2, 32)
save("crate", iso.box(crate, WOOD, iso.courses(crate, 8), iso.courses(crate, 8)))

for name, mood in {"smiling": {}, "laughing": {"blinking": True, "laughing": True}}.items():
    save(name, inked(shapes.star(0, 0, 48, 36, rays=12), GOLD), inked(shapes.circle(0, 0, 32), rounded(GOLD), width=1),
         highlight(-15, -20, 7, 4), face((0, 0), 30, **mood))

save("pebble", inked(shapes.blob((-30, 0), (-18, -30), (20, -26), (32, 2), (0, 10)), rounded(STONE)))

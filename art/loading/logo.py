"""The game's name, lettered with a fat round brush. The Q has quills and the o is an apple."""

from kit import shapes
from kit.paint import fill, highlight, inked, line, linear, rounded
from kit.palette import ALERT, BARK, INK, LEAVES, PAPER, WHITE
from kit.plants import flower, leaf
from kit.svg import Element, group, save

BRUSH = 22
EFF = "M0 2V-74C0-102 16-108 30-101M-15-56H22"
APPLE = "M0-60C16-72 41-60 40-30C39-4 22 14 8 11Q0 8-8 11C-22 14-39-4-40-30C-41-60-16-72 0-60Z"

#: The middle of each stroke, a gleam on it, where the letter stands, and how it leans.
LETTERS = [
    (shapes.ellipse(0, -52, 45, 53) + "M10-28C24-10 30 26 70 30Q88 31 100 24", "M-47-62Q-43-92-20-103", (-216, 12), -7),
    ("M-22-58V-24C-22 8 22 6 22-26M22-58V0", "M-25-58V-38M19-58V-48", (-120, 2), -4),
    (None, None, (-42, -2), -3),
    (EFF, "M-3-74Q-3-96 10-104", (28, -5), 0),
    (EFF, "M-3-74Q-3-96 10-104", (85, -3), 2),
    ("M0-102V-16Q0 2 12 0", "M-3-102V-72", (144, -1), 3),
    ("M-26-27Q6-22 26-34C22-70-28-68-28-29C-28 2 6 7 23-4", "M-29-42Q-22-59-6-62", (207, 4), 5),
    ("M19-54C4-66-22-60-19-44C-16-28 20-35 21-16C22 2-8 7-22-6", "M-21-50Q-15-63 0-63", (281, 12), 8),
]

HONEY = Element("linearGradient",
                [Element("stop", offset=offset, stop_color=color)
                 for offset, color in ((0, "#fff7ae"), (0.45, "#ffd93f"), (1, "#f59a16"))],
                gradientUnits="userSpaceOnUse", x1=0, y1=-112, x2=0, y2=16)


def each(draw):
    return [group(draw(stroke, gleam), at=at, rotate=lean) for stroke, gleam, at, lean in LETTERS]


def swollen(color, by, drop=0):
    """The word's silhouette, grown on all sides."""
    def draw(stroke, _):
        return line(stroke, color, BRUSH + 2 * by) if stroke else inked(APPLE, color, ink=color, width=by)
    return group(each(draw), at=(0, drop))


def letter(stroke, gleam):
    if not stroke:
        return [line("M0-58Q-1-72-7-80", INK, 10), line("M0-58Q-1-72-7-80", BARK.light, 4.5),
                fill(APPLE, rounded(ALERT)), line("M30-20Q25-2 10 2", ALERT.light, 3.5, opacity=0.6),
                inked(shapes.ellipse(0, -25, 8, 11), PAPER.light, width=3.5),
                highlight(-23, -44, 10, 5, rotate=-55, opacity=0.75), leaf((-1, -66), 32, 42, slimness=1.8)]
    return [line(stroke, "#d9770f", BRUSH), group(line(stroke, HONEY, BRUSH - 4), at=(-0.6, -2)),
            line(gleam, WHITE, 4.5, opacity=0.85)]


def quills():
    def row(angles, length, ramp):
        quill = f"M-17-40Q-16-{length - 22} 3-{length}Q12-{length - 26} 17-40Z"
        return [group(inked(quill, linear(ramp), width=3), rotate=angle) for angle in angles]
    crest = [row(range(-118, 40, 22), 98, BARK.shaded(0.35)), row(range(-107, 30, 22), 86, BARK)]
    return group(group(crest, at=(0, -52)), at=LETTERS[0][2], rotate=LETTERS[0][3])


def sprig(at, turn):
    return group([leaf((0, 0), length, angle, LEAVES) for length, angle in ((34, -48), (34, 44), (44, 0))],
                 at=at, rotate=turn, scale=1.3)


save("loading_logo",
     group(sprig((300, -36), 42), sprig((196, -62), 14), sprig((-252, 22), -140), sprig((262, 26), 150), quills(),
           swollen(INK, 13, 7), swollen(INK, 13), swollen("#d8b071", 10, 6), swollen(PAPER.light, 10),
           swollen(INK, 3.5, 2), swollen(INK, 3.5), each(letter),
           flower((318, -48), 13, "#ffd3e4"), flower((-268, 22), 12), flower((204, -82), 10),
           at=(-14, 46), scale=0.96),
     outline=[])

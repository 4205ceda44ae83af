"""The hedgehog who waves from the loading screen. He stands on the origin; his arm turns at the shoulder."""

from kit import faces, shapes
from kit.paint import fill, glow, highlight, inked, line, linear, rounded, sideways
from kit.palette import ALERT, BARK, GOLD, INK, WHITE, Ramp
from kit.plants import leaf
from kit.svg import group, numbers, save
from loading._props import ORANGE

FUR = Ramp("#fff0d6", "#f3c996")
QUILLS = Ramp("#b5794a", "#6b4026")
DENIM = Ramp("#6cc2f7", "#2f7fd0")
EYES = ((-2, -122), (26, -124))


def quills(center, radius, angles, ramp):
    def quill(angle):
        tip = radius + 24 + angle * 7 % 5
        sweep = 5 if angle > 0 else -5
        outline = f"M-15 {-radius + 8}Q-13 {-radius - 10} {numbers(sweep, -tip)}Q13 {-radius - 10} 15 {-radius + 8}Z"
        rib = line(shapes.polyline((sweep * 0.2, -radius - 2), (sweep * 0.6, -tip + 10)), ramp.lit(0.4).light, 1.5, 0.7)
        return group(inked(outline, linear(ramp), rib, width=1.7), at=center, rotate=angle)
    return [[quill(angle) for angle in sorted(angles, key=abs, reverse=True)],
            fill(shapes.circle(*center, radius - 1), ramp.dark)]


def boot(x, facing):
    shape = "M-12-16H8V-12C20-13 25-6 23 0H-12Q-15-8-12-16Z"
    return group(inked(shape, ALERT, line("M-14-1H25", ALERT.edge, 4), highlight(12, -8, 4, 1.8, rotate=15)),
                 at=(x, 0), scale=(facing, 1))


def body():
    shape = "M-26-88C-44-66-44-22-24-13Q-10-9-3-16H3Q10-9 24-13C44-22 44-66 26-88Z"
    overalls = "M-50-46Q-24-44-20-52V-66H20V-52Q24-44 50-46V0H-50Z"
    straps = "M-15-64L-21-88M15-64L21-88"
    return [inked(shape, rounded(FUR), line(straps, INK, 9.5), line(straps, DENIM.at(0.4), 6.5),
                  inked(overalls, linear(DENIM, (0.3, 0), (0.7, 0.9)), width=1.5),
                  inked("M-10-50H10V-42Q10-34 0-34Q-10-34-10-42Z", DENIM.lit(0.25), ink=DENIM.edge, width=1)),
            [inked(shapes.circle(x, -61, 3), GOLD, width=1) for x in (-14, 14)]]


def neckerchief():
    return [inked("M2-80L-9-66Q0-65 4-72Q9-66 17-69Z", ALERT, width=1.5),
            inked("M-28-90Q0-80 30-90Q32-82 24-79Q2-72-22-79Q-30-82-28-90Z", ALERT, width=1.5),
            inked(shapes.circle(3, -76, 4), rounded(ALERT), width=1.3)]


def head():
    shape = ("M-38-110C-41-132-32-149-17-151Q-4-152 6-143Q14-153 25-150C35-146 39-134 42-125C47-118 56-118 64-119"
             "C68-108 54-94 38-88C14-78-36-78-38-110Z")
    mouth = "M12-102Q26-96 43-102Q38-89 27-89Q16-90 12-102Z"
    ears = [[inked(shapes.circle(x, y, radius), rounded(FUR)), fill(shapes.circle(x, y, radius * 0.58), "#ffab9c")]
            for x, y, radius in ((-35, -139, 11), (35, -148, 8.5))]
    return [ears,
            inked(shape, rounded(FUR), glow(38, -106, 30, 16, WHITE, 0.5), faces.cheek(-15, -103, 8.5)),
            [faces.eye(x, y, 8) for x, y in EYES],
            line("M-10-136Q-4-141 3-138M21-139Q26-142 31-137", QUILLS.dark, 1.8),
            inked(mouth, ALERT.edge, fill(shapes.ellipse(26, -89, 9, 5.5), ALERT.light), width=1.2),
            line("M9-101Q10-104 13-105", INK, 1.6),
            fill(shapes.ellipse(64, -118, 8, 7), "#3a2114"), highlight(61.5, -120.5, 3, 1.7, opacity=0.8)]


def carrot():
    root = "M-13-22C-13-35 13-35 13-22C13 0 7 28 2 42Q0 45-2 42C-7 28-13 0-13-22Z"
    return group([leaf((0, -28), length, turn, slimness=2.3) for length, turn in ((30, -32), (30, 36), (38, 2))],
                 inked(root, sideways(ORANGE), line("M-13-14q5 3 11 2M13-4q-5 3-10 2M-9 20q4 2 8 1", ORANGE.edge, 1.4, 0.6),
                       highlight(-6, -24, 4, 2)),
                 at=(54, -44), rotate=36, scale=0.92)


def limb(path):
    return [line(path, INK, 18), line(path, FUR.at(0.45), 14)]


save("loading_hedgehog",
     quills((-4, -66), 38, (-140, -118, -96, -74), QUILLS.shaded(0.25)),
     quills((-6, -118), 48, range(-130, 71, 20), QUILLS.shaded(0.25)),
     quills((-3, -118), 37, range(-120, 61, 20), QUILLS),
     boot(-15, -1), boot(15, 1), body(), limb("M28-70Q42-62 52-46"), carrot(),
     inked(shapes.ellipse(52, -41, 9.5, 8), rounded(FUR), line("M55-43h6M55-39h6", INK, 1, 0.6)),
     neckerchief(), head(), outline=[])

save("loading_eyelids",
     [[fill(shapes.ellipse(x, y, 7.5, 9.2), FUR.at(0.15 if x < 0 else 0.35)), faces.eye(x, y, 8, closed=True)]
      for x, y in EYES], outline=[])

PAW = shapes.circle(-29, -23, 10) + "".join(shapes.circle(*shapes.polar(9.5, angle, (-29, -23)), 4.2)
                                            for angle in (-82, -40, 2, 58))
save("loading_arm", line("M-3 1Q-20 0-28-20", INK, 18), line(PAW, INK, 4), line("M3 3Q-20 0-28-20", FUR.at(0.3), 14),
     fill(PAW, rounded(FUR)), fill(shapes.ellipse(-29.5, -23, 4.8, 4.2), "#ffab9c"), outline=[])

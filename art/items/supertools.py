"""The supertools, which finish a whole job in one go and are used up by it: the hedgehog's own, made large."""

from kit import shapes
from kit.icons import save_icon, solid, stalk
from kit.paint import fill, highlight, line, linear, rounded, sideways
from kit.palette import STONE, WHITE, Ramp
from kit.svg import group

HOUSING = Ramp("#ffd45e", "#e08a1c")
STEEL = Ramp("#e4e8ee", "#7c8594")
GRIP = Ramp("#5d5f6b", "#2e2f38")


def jackhammer():
    """A hammer drill standing on its bit: black grips on a T handle, a yellow motor with vents, a steel barrel
    and a chisel that has just split the stone under it."""
    handle = [stalk("M-40-46H40", STEEL.dark, 6), stalk("M0-46V-34", STEEL.dark, 6),
              [solid(shapes.rect(x, -53, 22, 14, 6), linear(GRIP, (0, 0), (0, 1)), width=2.2) for x in (-48, 26)]]
    motor = solid(shapes.rect(-22, -36, 44, 40, 9), sideways(HOUSING),
                  line("M-12-24V-6M-4-24V-6M4-24V-6M12-24V-6", HOUSING.edge, 3, opacity=0.7),
                  highlight(-14, -30, 5, 2.4))
    barrel = solid("M-11 4H11V30Q11 34 7 34H-7Q-11 34-11 30Z", sideways(STEEL),
                   line("M-11 12H11M-11 20H11", STEEL.edge, 1.6, opacity=0.6))
    collar = solid(shapes.rect(-14, 28, 28, 7, 3), sideways(GRIP), width=2)
    bit = solid("M-4 35H4V48L0 56L-4 48Z", sideways(STEEL), width=2)
    stone = solid("M-50 58Q-46 48-20 50L-6 54L0 60L6 54L20 50Q46 48 50 58Z", sideways(STONE), width=2.2)
    crack = line("M0 60L-6 56M0 60L5 57", "#5a5560", 1.8)
    chips = [solid(shapes.polygon((x - 4, y), (x - 1, y - 5), (x + 4, y - 2)), rounded(STONE), width=1.6)
             for x, y in ((-22, 44), (24, 42), (-32, 38))]
    shakes = line("M-34-18Q-38-10-34-2M-42-14Q-46-8-42-2M34-18Q38-10 34-2M42-14Q46-8 42-2", WHITE, 2.6, opacity=0.9)
    return [stone, crack, chips, bit, barrel, collar, motor, handle, shakes,
            fill(shapes.circle(0, -16, 4), HOUSING.dark, 0.5)]



def chainsaw():
    """A chain saw: an orange motor with a loop handle over it and a long guide bar ringed by its chain."""
    body_ramp = Ramp("#ff9a5a", "#d8582a")
    bar = solid("M-2-8H52Q60-8 60 0Q60 8 52 8H-2Z", sideways(STEEL), line("M6 0H48", STEEL.edge, 1.6, opacity=0.5))
    chain = line("M-2-9H52Q61-9 61 0Q61 9 52 9H-2", GRIP.dark, 3.2, opacity=0.9)
    teeth = line("".join(f"M{x}-9l3-4l3 4M{x} 9l3 4l3-4" for x in range(2, 50, 9)), GRIP.dark, 2)
    motor = solid("M-46-14Q-46-26-34-26H-6Q6-26 6-14V12Q6 20-2 20H-38Q-46 20-46 12Z", sideways(body_ramp),
                  line("M-36-12V8M-28-12V8M-20-12V8", body_ramp.edge, 2.6, opacity=0.6), highlight(-36, -20, 5, 2))
    loop = stalk("M-30-26Q-30-42-14-42Q0-42 0-26", GRIP.light, 6)
    rear = solid("M-46-6H-60Q-64-6-64-2V6Q-64 10-60 10H-46Z", linear(GRIP, (0, 0), (0, 1)), width=2.2)
    guard = solid(shapes.rect(2, -20, 6, 34, 2), linear(GRIP, (0, 0), (0, 1)), width=2)
    chips = [solid(shapes.polygon((x - 4, y), (x - 1, y - 5), (x + 4, y - 2)), rounded(Ramp("#f6d9a4", "#c9985e")), width=1.6)
             for x, y in ((50, 22), (38, 28), (58, 16))]
    return [chain, bar, teeth, guard, rear, motor, loop, chips]


save_icon("ra_chainsaw", group(chainsaw(), at=(0, 6), rotate=-18, scale=0.92))
save_icon("ra_jackhammer", group(jackhammer(), at=(0, -2)))


def cultivator():
    """A hand cultivator: a wooden handle with a red grip, a steel collar and three curved tines in loose earth."""
    handle = [stalk("M0-58V-6", Ramp("#e8b877", "#a9692f").light, 12), solid(shapes.rect(-8, -60, 16, 20, 6), sideways(Ramp("#ff8a6b", "#d6382c")), width=2.2),
              line("M-3-56V-44", WHITE, 2.4, opacity=0.6)]
    collar = solid(shapes.rect(-10, -8, 20, 10, 3), sideways(STEEL), width=2.2)
    tines = [stalk(path, STEEL.light, 6) for path in ("M-6 2Q-24 10-22 34Q-21 42-16 44", "M0 2V46", "M6 2Q24 10 22 34Q21 42 16 44")]
    earth = solid("M-50 58Q-44 44-24 46Q-10 40 0 46Q14 40 26 46Q46 44 50 58Z", sideways(Ramp("#b07a4a", "#6e4224")), width=2.2)
    clods = [solid(shapes.circle(x, y, r), rounded(Ramp("#b07a4a", "#6e4224")), width=1.8) for x, y, r in ((-34, 40, 4), (36, 38, 5), (-12, 36, 3))]
    return [earth, tines, collar, handle, clods, highlight(-2, -20, 2, 8, rotate=0)]


save_icon("ra_cultivator", cultivator())

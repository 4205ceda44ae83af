"""Farming and things in hand: planting, harvesting, drops, storage, fishing and walking."""

from kit.effects import knock, pop, rustle, scrape, sparkle, splash, thud, whoosh
from kit.synth import after, louder, mix, save, seamless, then

# A crop comes up: a rustle of leaves and a soft pluck.
for number, (hertz, seed) in enumerate(((500, 1), (560, 2), (450, 3)), 1):
    save(f"harvest{number}", mix(louder(rustle(0.25, seed, 1500, 7000, 10), 0.6), after(0.06, pop(hertz, 0.1, 1.5))),
         peak=0.42)
save("plant", mix(scrape(0.15, seed=4, low=200, high=1400), after(0.1, thud(130, 0.15)),
                  after(0.2, louder(pop(700, 0.07, 1.4), 0.5))), peak=0.4)
save("fertilizer", mix(louder(rustle(0.45, seed=5, low=2500, high=9000, grains=24), 0.7),
                       after(0.15, louder(sparkle(0.35, seed=5, count=5), 0.5))), peak=0.38)

# Things that fall out for the player: bubbles at three heights.
for number, hertz in enumerate((520, 620, 740), 1):
    save(f"drop{number}", mix(pop(hertz, 0.1, 1.7), after(0.07, louder(pop(hertz * 1.5, 0.08, 1.4), 0.5))),
         peak=0.4)

save("place", mix(thud(120, 0.2), louder(rustle(0.12, seed=6, low=600, high=3000, grains=5), 0.4)), peak=0.45)
save("to_storage", mix(louder(whoosh(0.25, 500, 2500, rising=False, seed=7), 0.6), after(0.2, knock(300, 0.12, 7)),
                       after(0.22, louder(thud(110, 0.15), 0.6))), peak=0.42)
for number, seed in enumerate((8, 9), 1):
    save(f"unpack{number}", mix(louder(rustle(0.35, seed, 500, 4000, 12), 0.8), after(0.3, pop(500 + 80 * number, 0.1))),
         peak=0.42)

# Fishing: the rod swings, and a fish comes out of the water.
save("fish_rod_swing", whoosh(0.4, 300, 3000, seed=10), peak=0.35)
save("fish_get", mix(splash(0.5, seed=11), after(0.25, pop(800, 0.1, 1.8))), peak=0.42)

# Footsteps on grass, four to a loop of one second: it repeats for as long as the hedgehog walks.
steps = mix(*(after(0.25 * i, mix(louder(thud(90 + 10 * (i % 2), 0.08), 0.6),
                                   louder(rustle(0.09, seed=20 + i, low=1500, high=6000, grains=4), 0.5)))
              for i in range(4)), [0.0] * int(1.05 * 44100))
save("walk", seamless(steps, 0.05), peak=0.3)

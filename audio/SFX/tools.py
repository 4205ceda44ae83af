"""Work with the hand tools: chopping, mining, digging, hammering, sawing, building."""

from kit.effects import clink, crack, knock, scrape, thud
from kit.synth import after, louder, mix, save, then

# The axe: a dull bite into wood and a splinter, each of the three a little different.
for number, (hertz, seed) in enumerate(((150, 1), (170, 2), (135, 3)), 1):
    save(f"axe{number}", mix(thud(hertz, 0.2), louder(crack(0.14, seed, 600, 3200), 0.8),
                             louder(knock(hertz * 3, 0.08, seed), 0.5)), peak=0.5)

# The pickaxe rings on stone; the last blow crumbles it.
for number, (hertz, seed) in enumerate(((1700, 4), (1900, 5), (1550, 6)), 1):
    save(f"pickaxe{number}", mix(clink(hertz, 0.3, seed), louder(thud(180, 0.1), 0.6)), peak=0.45)
save("pickaxe_end", mix(louder(clink(1600, 0.25, 7), 0.7), thud(120, 0.3),
                        *(after(0.06 * i + 0.05, louder(crack(0.1, 10 + i, 300, 1800), 0.7 - 0.1 * i))
                          for i in range(5))), peak=0.5)

# The spade: into the earth and out with a clod.
save("shovel1", mix(scrape(0.25, seed=8, low=250, high=1800), after(0.18, thud(95, 0.2)),
                    after(0.3, louder(scrape(0.15, seed=9, low=400, high=2500), 0.5))), peak=0.45)

# A hammer on a nail, and the build of something from parts.
save("hammer1", mix(clink(1200, 0.25, 11), louder(knock(500, 0.08, 11), 0.8), louder(thud(160, 0.1), 0.5)),
     peak=0.45)
for number, hertz in enumerate((380, 440, 330), 1):
    save(f"assemble{number}", mix(knock(hertz, 0.09, number), after(0.14, knock(hertz * 1.2, 0.09, number + 3)),
                                  after(0.3, louder(knock(hertz * 0.9, 0.12, number + 6), 0.9))), peak=0.45)

# Getting ready to work: the cultivator's teeth in the soil, hammer blows, and a saw going back and forth.
save("pre_cultivator1", then(*(louder(scrape(0.22, seed=20 + i, low=200, high=1600), 1 - 0.1 * (i % 2))
                               for i in range(4))), peak=0.4)
save("pre_molot1", mix(*(after(0.35 * i, mix(knock(460 - 20 * i, 0.1, 30 + i), louder(thud(150, 0.12), 0.6)))
                         for i in range(3))), peak=0.45)
save("pre_sawing1", then(*(scrape(0.3, seed=40 + i, low=1200 if i % 2 else 900, high=4500) for i in range(8))),
     peak=0.35)

# A pan on the stove.
save("pan1", mix(clink(900, 0.4, 50), louder(clink(1350, 0.3, 51), 0.5)), peak=0.4)

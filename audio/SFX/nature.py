"""The valley itself: birds, wind and water, now and then, and the steady beds under them."""

import random

from kit.effects import splash
from kit.synth import after, band_pass, louder, low_pass, mix, noise, place, save, seamless, shaped, sweep, tone


def tweet(hertz, seconds, bend, seed):
    """One bird's note: a quick whistle that bends."""
    return shaped(tone(seconds, hertz, glide_to=hertz * bend, partials=(1, 0.05)), attack=0.006, release=0.015)


def song(notes, seed=0):
    """A bird's phrase: (start, hertz, seconds, bend) for each note."""
    return mix(*(after(at, tweet(hertz, seconds, bend, seed)) for at, hertz, seconds, bend in notes))


def gust(seconds, seed):
    """Wind rising through the grass and falling again."""
    return shaped(sweep(noise(seconds, seed), 250, 900), attack=seconds * 0.45, release=seconds * 0.5)


# Ambient effects, heard at a fifth of full volume every two seconds or so.
AMBIENT = [
    ("nature1", song([(0, 3200, 0.07, 1.3), (0.1, 3400, 0.07, 1.3), (0.2, 3000, 0.12, 0.7)])),
    ("nature2", song([(0, 2400, 0.18, 1.6), (0.25, 2600, 0.1, 0.8), (0.38, 2600, 0.1, 0.8),
                      (0.51, 2600, 0.1, 0.8)])),
    ("nature3", gust(1.6, 3)),
    ("nature4", louder(splash(0.35, seed=4), 0.5)),
    ("nature5", song([(0, 880, 0.22, 0.97), (0.3, 700, 0.3, 0.97)])),
]


def bed(seconds, seed, chirps):
    """A loop: a breath of air with birds far off, folded so that its end runs into its start."""
    chance = random.Random(seed)
    air = louder(band_pass(noise(seconds + 1, seed), 150, 900), 0.6)
    for _ in range(chirps):
        hertz = chance.uniform(2500, 4200)
        phrase = song([(0.09 * k, hertz * chance.uniform(0.95, 1.1), 0.06, chance.uniform(0.7, 1.4))
                       for k in range(chance.randint(2, 5))])
        place(air, louder(low_pass(phrase, 3000), chance.uniform(0.05, 0.15)), chance.uniform(0, seconds - 0.5))
    return seamless(air, 1)


def water(seconds, seed):
    """A brook: low rushing, with bubbles breaking at random."""
    chance = random.Random(seed)
    rush = louder(band_pass(noise(seconds + 1, seed), 300, 2500), 0.5)
    for _ in range(int(seconds * 9)):
        hertz = chance.uniform(500, 1400)
        bubble = shaped(tone(0.05, hertz, glide_to=hertz * 1.6), attack=0.004, release=0.02, decay=25)
        place(rush, bubble, chance.uniform(0, seconds), chance.uniform(0.05, 0.15))
    return seamless(rush, 1)


def wind(seconds, seed):
    """Wind that swells and settles without stopping."""
    total = louder(low_pass(noise(seconds + 1, seed), 500), 0.4)
    at = 0.0
    while at < seconds:
        length = 2.5 + (seed + int(at * 7)) % 3
        place(total, gust(length, seed + int(at)), at, 0.8)
        at += length * 0.6
    return seamless(total[:int((seconds + 1) * 44100)], 1)


for name, sound in AMBIENT:
    save(name, sound, peak=0.3 if name in ("nature1", "nature2", "nature5") else 0.45)
save("ambience_meadow", bed(8, 100, 10), peak=0.3)
save("ambience_wind", wind(8, 200), peak=0.3)
save("ambience_water", water(8, 300), peak=0.3)

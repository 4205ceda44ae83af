"""The pieces that the game's effects are made of: knocks, chimes, rustles and the like. Each is soft at both
ends, and none is loud on its own: `save` sets the level."""

import operator
import random

from kit import synth
from kit.instruments import bell, celesta, pitch
from kit.synth import after, band_pass, high_pass, louder, mix, noise, oscillate, place, shaped, sweep, tone, wave_table

_SINE = wave_table((1,))


def thud(hertz=110, seconds=0.18):
    """Something soft landing: a low note that sinks as it stops."""
    return shaped(tone(seconds, hertz, glide_to=hertz * 0.6, partials=(1, 0.2)), attack=0.003, release=0.05,
                  decay=14)


def knock(hertz=420, seconds=0.09, seed=0):
    """Wood on wood: a short hollow note with a tick of noise."""
    body = shaped(tone(seconds, hertz, glide_to=hertz * 0.85, partials=(1, 0.3, 0.1)), attack=0.001,
                  release=0.02, decay=35)
    tick = shaped(band_pass(noise(0.02, seed), 1500, 5000), attack=0.0005, release=0.01, decay=150)
    return mix(body, louder(tick, 0.5))


def clink(hertz=1800, seconds=0.35, seed=0):
    """Metal on stone: partials out of tune with each other, ringing briefly."""
    ratios = ((1, 1), (2.4, 0.5), (3.9, 0.3), (5.6, 0.15))
    rings = [louder(shaped(oscillate(_SINE, seconds, hertz * r), attack=0.0005, release=0.05, decay=14 + 6 * r), a)
             for r, a in ratios]
    grit = shaped(high_pass(noise(0.03, seed), 2500), attack=0.0005, release=0.01, decay=120)
    return mix(*rings, louder(grit, 0.4))


def crack(seconds=0.12, seed=0, low=700, high=3500):
    """A splintering snap: a burst of filtered noise that dies at once."""
    return shaped(band_pass(noise(seconds, seed), low, high), attack=0.0008, release=0.02, decay=40)


def rustle(seconds=0.3, seed=0, low=1200, high=6000, grains=14):
    """Leaves or paper: noise that flutters in small grains."""
    body = band_pass(noise(seconds, seed), low, high)
    chance = random.Random(seed)
    flutter = [0.15] * len(body)
    grain = shaped([1.0] * round(0.03 * synth.RATE), attack=0.004, release=0.02, decay=60)
    for _ in range(grains):
        place(flutter, grain, chance.uniform(0, max(0.0, seconds - 0.03)), chance.uniform(0.4, 1))
    return shaped(list(map(operator.mul, body, flutter)), attack=0.01, release=0.05)


def whoosh(seconds=0.35, low=300, high=2500, rising=True, seed=0):
    """Air moving past: noise whose brightness sweeps up (or down)."""
    start, end = (low, high) if rising else (high, low)
    return shaped(sweep(noise(seconds, seed), start, end), attack=seconds * 0.35, release=seconds * 0.5)


def pop(hertz=600, seconds=0.08, rise=1.8):
    """A bubble: a round blip that leaps up in pitch."""
    return shaped(tone(seconds, hertz, glide_to=hertz * rise, partials=(1, 0.1)), attack=0.002, release=0.02,
                  decay=20)


def chime(names, gap=0.09, instrument=bell, ring=0.3):
    """Notes struck one after another: `names` such as ("C5", "E5", "G5")."""
    return mix(*(after(i * gap, instrument(pitch(name), ring)) for i, name in enumerate(names)))


def sparkle(seconds=0.6, seed=0, count=9, low=2200, high=5200):
    """Tiny glints scattered over a moment, each a little higher than the last."""
    glints = []
    for i in range(count):
        hertz = low + (high - low) * i / max(1, count - 1) * (0.9 + 0.2 * ((i * 31 + seed) % 7) / 7)
        glints.append(after(seconds * 0.8 * i / count, louder(celesta(hertz, 0.05), 0.6 - 0.3 * i / count)))
    return mix(*glints)


def coin(hertz=2600, seed=0):
    """One small coin: a bright ping."""
    return clink(hertz, 0.25, seed)


def jingle(count=4, seed=0, hertz=2400):
    """A few coins falling together."""
    return mix(*(after(0.055 * i + 0.01 * ((i * 13 + seed) % 3), louder(coin(hertz * (1 + 0.07 * ((i + seed) % 4)),
                                                                            seed + i), 1 - 0.12 * i))
                 for i in range(count)))


def splash(seconds=0.5, seed=0):
    """Water broken and falling back."""
    body = shaped(sweep(noise(seconds, seed), 5000, 600), attack=0.004, release=0.15, decay=6)
    drops = mix(*(after(0.08 + 0.06 * i, louder(pop(900 + 250 * ((i * 5 + seed) % 4), 0.05, 1.6), 0.35))
                  for i in range(4)))
    return mix(body, drops)


def scrape(seconds=0.4, seed=0, low=300, high=2500):
    """Grit dragged over grit."""
    grit = band_pass(noise(seconds, seed), low, high)
    return shaped(grit, attack=0.03, release=0.1, decay=3)

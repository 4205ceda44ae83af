"""A small synthesiser. A sound is a list of samples, mono, at RATE a second."""

import array
import math
import os
import random
import wave
from pathlib import Path

RATE = 44100


def _count(seconds):
    return round(seconds * RATE)


def tone(seconds, hertz, glide_to=None, partials=(1,)):
    """`partials` are the strengths of the note and of its overtones."""
    count = _count(seconds)
    ratio = ((glide_to or hertz) / hertz) ** (1 / count)
    sound, phase, step = [], 0.0, math.tau * hertz / RATE
    for _ in range(count):
        sound.append(sum(strength * math.sin(phase * order) for order, strength in enumerate(partials, 1)))
        phase += step
        step *= ratio
    return sound


def noise(seconds, seed=0):
    chance = random.Random(seed)
    return [chance.uniform(-1, 1) for _ in range(_count(seconds))]


def low_pass(sound, hertz):
    follow = 1 - math.exp(-math.tau * hertz / RATE)
    level = 0.0
    return [level := level + (sample - level) * follow for sample in sound]


def struck(sound, attack=0.002):
    """Swells for `attack` seconds, then dies away to nothing by its end, so that neither end clicks."""
    count, rise = len(sound), max(1, _count(attack))
    return [sample * min(1, i / rise) * math.exp(-4 * i / count) * (1 - i / count) for i, sample in enumerate(sound)]


def louder(sound, factor):
    return [sample * factor for sample in sound]


def after(seconds, sound):
    return [0.0] * _count(seconds) + sound


def mix(*sounds):
    total = [0.0] * max(map(len, sounds))
    for sound in sounds:
        total[:len(sound)] = map(float.__add__, total, sound)
    return total


def save(name, sound, peak=0.5):
    """Makes the clip `name`, scaled so that its loudest sample is `peak` of full scale."""
    scale = peak * 32767 / (max(map(abs, sound)) or 1)
    with open(Path(os.environ["QUOFFLES_BAKE_DIR"], f"{name}.wav"), "xb") as file, wave.open(file, "wb") as clip:
        clip.setparams((1, 2, RATE, 0, "NONE", ""))
        clip.writeframes(array.array("h", (round(sample * scale) for sample in sound)))

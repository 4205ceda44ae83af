"""A small synthesiser. A sound is a list of samples, mono, at RATE a second.

Whatever runs once a sample is written as a comprehension or a C-level map, so that a minute of music bakes
in a second or two: the baker runs every script again whenever this kit changes.
"""

import array
import itertools
import math
import operator
import os
import random
import wave
from pathlib import Path

RATE = 44100
_TABLE = 4096  # The length of a wave table, a power of two.
_LOOP = 2048  # About how many samples a steady note computes before it repeats them.


def set_rate(rate):
    """For a whole script, before it makes any sound: a tune of soft instruments needs no more than 22050."""
    global RATE
    RATE = rate


def _count(seconds):
    return max(0, round(seconds * RATE))


def seconds_of(sound):
    return len(sound) / RATE


def tone(seconds, hertz, glide_to=None, partials=(1,)):
    """`partials` are the strengths of the note and of its overtones. A glide bends it evenly in pitch."""
    count = _count(seconds)
    ratio = ((glide_to or hertz) / hertz) ** (1 / max(1, count))
    sound, phase, step = [], 0.0, math.tau * hertz / RATE
    for _ in range(count):
        sound.append(sum(strength * math.sin(phase * order) for order, strength in enumerate(partials, 1)))
        phase += step
        step *= ratio
    return sound


def wave_table(partials):
    """One cycle of a steady timbre: `partials` as in `tone`."""
    return [sum(strength * math.sin(math.tau * i * order / _TABLE) for order, strength in enumerate(partials, 1))
            for i in range(_TABLE)]


def oscillate(table, seconds, hertz, vibrato=0.0, vibrato_hertz=5.0):
    """A wave table played at a pitch, with an optional vibrato of `vibrato` (a share of the pitch)."""
    count, step = _count(seconds), hertz * _TABLE / RATE
    if vibrato:
        wobble = math.tau * vibrato_hertz / RATE
        # The phase of a sine vibrato, integrated: the pitch itself swings by `vibrato` around `hertz`.
        depth = vibrato * step / wobble
        return [table[int(i * step + depth * (1 - math.cos(i * wobble))) & (_TABLE - 1)] for i in range(count)]
    # A steady note repeats a whole number of cycles that fits a whole number of samples. Bending the pitch
    # to fit, by under a cent, lets the rest of the note be copied rather than computed.
    cycles = max(1, round(_LOOP * hertz / RATE))
    length = max(1, round(cycles * RATE / hertz))
    step = cycles * _TABLE / length
    loop = [table[int(i * step) & (_TABLE - 1)] for i in range(length)]
    return (loop * (count // length + 1))[:count]


def noise(seconds, seed=0):
    draw = random.Random(seed).random
    return [draw() * 2 - 1 for _ in range(_count(seconds))]


def low_pass(sound, hertz):
    follow = 1 - math.exp(-math.tau * hertz / RATE)
    level = 0.0
    return [level := level + (sample - level) * follow for sample in sound]


def high_pass(sound, hertz):
    return list(map(operator.sub, sound, low_pass(sound, hertz)))


def band_pass(sound, low, high):
    return high_pass(low_pass(low_pass(sound, high), high), low)


def sweep(sound, start_hertz, end_hertz):
    """A low pass whose corner moves evenly in pitch from `start_hertz` to `end_hertz`."""
    count = max(1, len(sound))
    ratio = (end_hertz / start_hertz) ** (1 / count)
    level, out, hertz = 0.0, [], start_hertz
    for sample in sound:
        level += (sample - level) * (1 - math.exp(-math.tau * hertz / RATE))
        out.append(level)
        hertz *= ratio
    return out


def decaying(count, per_second):
    """An envelope that starts at 1 and falls by the factor e every 1 / `per_second` seconds."""
    return list(itertools.accumulate(itertools.repeat(math.exp(-per_second / RATE), count), operator.mul))


def shaped(sound, attack=0.005, release=0.01, decay=0.0):
    """Rises for `attack` s, falls away at `decay` (as in `decaying`), and closes in `release` s."""
    count = len(sound)
    envelope = decaying(count, decay) if decay else [1.0] * count
    rise, fall = min(count, max(1, _count(attack))), min(count, max(1, _count(release)))
    for i in range(rise):
        envelope[i] *= 0.5 - 0.5 * math.cos(math.pi * i / rise)
    for i in range(fall):
        envelope[count - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fall)
    return list(map(operator.mul, sound, envelope))


def struck(sound, attack=0.002):
    """Swells for `attack` seconds, then dies away to nothing by its end, so that neither end clicks."""
    count, rise = len(sound), max(1, _count(attack))
    return [sample * min(1, i / rise) * math.exp(-4 * i / count) * (1 - i / count) for i, sample in enumerate(sound)]


def louder(sound, factor):
    return [sample * factor for sample in sound]


def after(seconds, sound):
    return [0.0] * _count(seconds) + sound


def then(*sounds):
    """One after the other."""
    return [sample for sound in sounds for sample in sound]


def mix(*sounds):
    total = [0.0] * max(map(len, sounds))
    for sound in sounds:
        total[:len(sound)] = map(operator.add, total, sound)
    return total


def place(track, sound, at, gain=1.0):
    """Adds `sound` into `track` from `at` seconds on, lengthening the track where it must."""
    start = _count(at)
    end = start + len(sound)
    if end > len(track):
        track.extend([0.0] * (end - len(track)))
    scaled = sound if gain == 1 else map(gain.__mul__, sound)
    track[start:end] = map(operator.add, track[start:end], scaled)
    return track


def echoes(sound, delay, feedback):
    """A feedback echo every `delay` s, each `feedback` as loud as the one before, with the tail kept."""
    step = max(1, _count(delay))
    tail = math.ceil(math.log(0.001) / math.log(feedback)) if 0 < feedback < 1 else 0
    out = list(sound) + [0.0] * (step * tail)
    for start in range(step, len(out), step):
        block = out[start - step:start]
        out[start:start + step] = map(operator.add, out[start:start + step], map(feedback.__mul__, block))
    return out


def room(sound, size=1.0, wet=0.25):
    """A soft room: two feedback echoes in a row, spaced apart so that their repeats do not line up,
    darkened and laid under the dry sound."""
    reflections = echoes(echoes(sound, 0.0371 * size, 0.6), 0.0533 * size, 0.65)
    return mix(sound, louder(low_pass(reflections, 3000), wet))


def seamless(sound, overlap):
    """Folds the last `overlap` s over the first, so that the clip loops without a seam."""
    count = min(_count(overlap), len(sound) // 2)
    body, tail = sound[:len(sound) - count], sound[len(sound) - count:]
    for i in range(count):
        share = i / count
        body[i] = body[i] * math.sqrt(share) + tail[i] * math.sqrt(1 - share)
    return body


def save(name, sound, peak=0.5):
    """Makes the clip `name`, scaled so that its loudest sample is `peak` of full scale."""
    scale = peak * 32767 / (max(map(abs, sound)) or 1)
    with open(Path(os.environ["QUOFFLES_BAKE_DIR"], f"{name}.wav"), "xb") as file, wave.open(file, "wb") as clip:
        clip.setparams((1, 2, RATE, 0, "NONE", ""))
        clip.writeframes(array.array("h", map(round, map(scale.__mul__, sound))))

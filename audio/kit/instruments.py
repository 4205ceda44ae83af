"""Soft instruments for tunes and chimes. Each takes a pitch in hertz and a length in seconds, and gives a note
that starts and ends at silence. Notes are kept, since a tune plays the same ones again and again: treat a
note as read-only."""

import functools

from kit.synth import band_pass, decaying, louder, mix, noise, oscillate, shaped, wave_table

_MELLOW = wave_table((1, 0.35, 0.12, 0.05))
_ROUND = wave_table((1, 0.08, 0.04))
_BRIGHT = wave_table((1, 0.5, 0.33, 0.25, 0.2, 0.15, 0.1))
_WARM = wave_table((1, 0.45, 0.15))
_SINE = wave_table((1,))
_HOLLOW = wave_table((1, 0, 0.3, 0, 0.12, 0, 0.05))


def _key(hertz, seconds):
    return round(hertz, 2), round(seconds, 3)


def note_cache(instrument):
    """Remembers each note made, by its pitch and length rounded to what an ear can tell."""
    cached = functools.lru_cache(maxsize=None)(lambda hertz, seconds: instrument(hertz, seconds))

    @functools.wraps(instrument)
    def play(hertz, seconds):
        return cached(*_key(hertz, seconds))
    return play


@note_cache
def harp(hertz, seconds):
    """A plucked string: bright at first, mellow as it rings. It rings on for a while past `seconds`."""
    ring = seconds + 1.2
    bright = shaped(oscillate(_BRIGHT, ring, hertz), attack=0.003, release=0.3, decay=6)
    body = shaped(oscillate(_MELLOW, ring, hertz), attack=0.004, release=0.4, decay=2.2)
    return mix(louder(bright, 0.35), body)


@note_cache
def bell(hertz, seconds):
    """A small glass bell, with a partial that is not in tune to make it shimmer."""
    ring = seconds + 1.5
    return mix(shaped(oscillate(_SINE, ring, hertz), attack=0.002, release=0.4, decay=2.5),
               louder(shaped(oscillate(_SINE, ring, hertz * 2.76), attack=0.002, release=0.3, decay=6), 0.3),
               louder(shaped(oscillate(_SINE, ring, hertz * 5.4), attack=0.001, release=0.2, decay=12), 0.12))


@note_cache
def marimba(hertz, seconds):
    """A wooden bar: a round tone that dies fast, and a knock."""
    ring = min(seconds, 0.6) + 0.5
    return mix(shaped(oscillate(_ROUND, ring, hertz), attack=0.002, release=0.2, decay=5),
               louder(shaped(oscillate(_SINE, ring, hertz * 4), attack=0.001, release=0.1, decay=30), 0.2))


@note_cache
def flute(hertz, seconds):
    """A breathy, held note that swells in and bends a little once it has sounded a while."""
    length = seconds + 0.1
    body = shaped(oscillate(_HOLLOW, length, hertz, vibrato=0.004, vibrato_hertz=4.8), attack=0.07, release=0.18)
    breath = shaped(band_pass(noise(length, seed=int(hertz)), hertz * 0.8, hertz * 2.5), attack=0.03,
                    release=0.1, decay=3)
    return mix(body, louder(breath, 0.25))


@note_cache
def pad(hertz, seconds):
    """Two voices a hair apart, swelling slowly: the soft bed under a tune."""
    length = seconds + 0.6
    return shaped(mix(oscillate(_WARM, length, hertz * 0.998), oscillate(_WARM, length, hertz * 1.002)),
                  attack=min(0.6, length / 3), release=0.6)


@note_cache
def bass(hertz, seconds):
    """A round, plucked low string."""
    length = seconds + 0.3
    return shaped(oscillate(_WARM, length, hertz), attack=0.008, release=0.25, decay=1.6)


@note_cache
def celesta(hertz, seconds):
    """A music box: tiny, clear, and gone soon."""
    ring = min(seconds, 0.5) + 0.8
    return mix(shaped(oscillate(_SINE, ring, hertz), attack=0.001, release=0.3, decay=4),
               louder(shaped(oscillate(_SINE, ring, hertz * 3), attack=0.001, release=0.2, decay=9), 0.18))


_NAMES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(name):
    """Hertz of a note name such as "A4" (440), "F#3" or "Bb5"."""
    semitones = _NAMES[name[0]] + name.count("#") - name.count("b") + 12 * (int(name.lstrip("ABCDEFG#b")) - 4)
    return 440 * 2 ** (semitones / 12)


def chord_pitches(root, kind="major"):
    """The three notes of a chord from its root's name, in close position."""
    steps = {"major": (0, 4, 7), "minor": (0, 3, 7), "sus": (0, 5, 7), "seventh": (0, 4, 7, 10),
             "major7": (0, 4, 7, 11), "minor7": (0, 3, 7, 10)}[kind]
    base = pitch(root)
    return [base * 2 ** (step / 12) for step in steps]


def semitones(hertz, steps):
    return hertz * 2 ** (steps / 12)

"""Writing tunes down: bars and beats, lines of notes, and chords that accompany them."""

from kit.instruments import chord_pitches, pitch
from kit import synth
from kit.synth import place, room, shaped


class Song:
    """A tune being written. Times are in bars (from 0) and beats; `render` makes the clip.

    An accompaniment is made once for each chord and figure, and then only copied into place."""

    def __init__(self, bpm, beats_per_bar=4):
        self.beat = 60 / bpm
        self.beats_per_bar = beats_per_bar
        self.track = []
        self._figures = {}

    def at(self, bar, beat=0.0):
        return (bar * self.beats_per_bar + beat) * self.beat

    def note(self, instrument, hertz, bar, beat, beats, gain=1.0):
        place(self.track, instrument(hertz, beats * self.beat), self.at(bar, beat), gain)

    def line(self, instrument, text, bar, gain=1.0):
        """Notes such as "E5/1.5 D5/0.5 C5 -/2": a name (or "-" for a rest) and beats, 1 when left out.
        Bar lines "|" are only for the reader. Gives the bar after the line."""
        beat = 0.0
        for token in text.replace("|", " ").split():
            name, _, length = token.partition("/")
            beats = float(length) if length else 1.0
            if name != "-":
                self.note(instrument, pitch(name), bar, beat, beats, gain)
            beat += beats
        return bar + beat / self.beats_per_bar

    def arpeggio(self, instrument, chords, bar, order, step=0.5, gain=1.0):
        """Each chord of `chords` ("C4", "A3 minor"...) for one bar, its notes picked by `order`: indices into
        the chord, stacked an octave up past its end."""
        def figure(track, notes):
            for i, index in enumerate(order):
                if i * step >= self.beats_per_bar:
                    break
                octave, degree = divmod(index, len(notes))
                place(track, instrument(notes[degree] * 2 ** octave, step * 2 * self.beat), i * step * self.beat)
        self._accompany(("arpeggio", instrument, tuple(order), step), figure, chords, bar, 1, gain)

    def held(self, instrument, chords, bar, gain=1.0, bars_each=1):
        """Each chord of `chords` held for `bars_each` bars."""
        def figure(track, notes):
            for hertz in notes:
                place(track, instrument(hertz, self.beats_per_bar * bars_each * self.beat), 0, 0.5)
        self._accompany(("held", instrument, bars_each), figure, chords, bar, bars_each, gain)

    def roots(self, instrument, chords, bar, beats=(0,), length=None, gain=1.0):
        """The root of each chord an octave down, struck on `beats` of its bar."""
        def figure(track, notes):
            for beat in beats:
                place(track, instrument(notes[0] / 2, (length or self.beats_per_bar - beat) * self.beat),
                      beat * self.beat)
        self._accompany(("roots", instrument, tuple(beats), length), figure, chords, bar, 1, gain)

    def _accompany(self, key, figure, chords, bar, bars_each, gain):
        for offset, chord in enumerate(chords):
            made = self._figures.get((key, chord))
            if made is None:
                made = self._figures[(key, chord)] = []
                figure(made, _chord(chord))
            place(self.track, made, self.at(bar + offset * bars_each), gain)

    def render(self, wet=0.3, rest=2.5):
        """The finished clip: in a soft room, with its ring faded out, and `rest` s of quiet after it so that
        the next tune does not tread on its heels."""
        return shaped(room(self.track, size=1.3, wet=wet), attack=0.01, release=1.5) + [0.0] * round(
            rest * synth.RATE)

    @property
    def seconds(self):
        return len(self.track) / synth.RATE


def _chord(text):
    root, _, kind = text.partition(" ")
    return chord_pitches(root, kind or "major")

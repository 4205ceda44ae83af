"""The second tune: an afternoon waltz in the garden. F major in three, wooden bars over a harp, a music box
answering."""

from kit.instruments import bass, celesta, harp, marimba, pad
from kit.score import Song
from kit.synth import save, set_rate

set_rate(22050)
song = Song(bpm=108, beats_per_bar=3)

VERSE = ["F3", "C4", "D3 minor", "A#3", "F3", "G3 minor", "C4", "F3"]
BRIDGE = ["A#3", "F3", "G3 minor", "C4", "A3 minor", "D3 minor", "G3 minor", "C4"]

TUNE = """C5/2 A4 | G4/2 E4 | F4 A4 D5 | D5/2 - |
          C5/2 A4 | A#4 G4 E5 | E5 D5 C5 | A4/3"""
TUNE_AGAIN = """C5/2 A4 | G4/2 E4 | F4 A4 D5 | F5/2 - |
                E5/1.5 D5/0.5 C5 | D5 A#4 G4 | E4 G4 A#4 | A4/3"""
ANSWER = """D5/2 F5 | C5/2 A4 | A#4 D5 G5 | E5/2 - |
            C5 E5 A5 | F5/2 D5 | D5 C5 A#4 | G4/2 C5"""
ANSWER_AGAIN = """D5/2 F5 | C5/2 A4 | A#4 D5 G5 | G5/2 E5 |
                  E5 D5 C5 | F5/2 A5 | G5 F5 E5 | C5/3"""
ECHO = "- C6 A5 | - G5 E5 | - A5 F5 | - F5/2 | - E6 C6 | - D6 A#5 | - G5 E5 | - C6/2"

FIGURE = (0, 1, 2)
bar = 0
# Four bars of the figure to set the step, then the verse twice and the bridge twice, each with its echo once.
song.arpeggio(harp, ["F3", "C4", "F3", "C4"], bar, order=(0, 2, 4), step=1, gain=0.4)
song.roots(bass, ["F3", "C4", "F3", "C4"], bar, beats=(0,), length=2, gain=0.55)
bar += 4
for chords, melody, echo in ((VERSE, TUNE, False), (VERSE, TUNE_AGAIN, True),
                             (BRIDGE, ANSWER, False), (BRIDGE, ANSWER_AGAIN, True),
                             (VERSE, TUNE_AGAIN, False)):
    song.roots(bass, chords, bar, beats=(0,), length=2, gain=0.55)
    song.arpeggio(harp, chords, bar, order=(1, 2, 3, 4, 3, 2), step=0.5, gain=0.32)
    song.held(pad, chords, bar, gain=0.15)
    song.line(marimba, melody, bar, gain=0.6)
    if echo:
        song.line(celesta, ECHO, bar, gain=0.25)
    bar += len(chords)
song.held(pad, ["F3"], bar, gain=0.2, bars_each=2)
song.note(harp, 174.61, bar, 0, 6, 0.4)
song.note(harp, 349.23, bar, 0.5, 5.5, 0.3)
song.note(bass, 43.65 * 2, bar, 0, 6, 0.5)
song.note(celesta, 698.46, bar, 1, 5, 0.3)

save("music_2", song.render(wet=0.28), peak=0.6)

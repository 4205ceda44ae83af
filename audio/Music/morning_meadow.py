"""The first tune: a morning in the meadow. C major at an easy walk, a flute over a harp, then small bells."""

from kit.instruments import bass, bell, flute, harp, pad
from kit.score import Song
from kit.synth import save, set_rate

set_rate(22050)

song = Song(bpm=80)

VERSE = ["C4", "G3", "A3 minor", "F3", "C4", "F3", "G3", "C4"]
BRIDGE = ["A3 minor", "F3", "C4", "G3", "F3", "G3", "E3 minor", "A3 minor"]
ENDING = ["C4", "G3", "A3 minor", "F3", "G3", "C4"]

TUNE = """E5/1.5 D5/0.5 C5 G4 | B4/1.5 C5/0.5 D5/2 | C5/1.5 B4/0.5 A4 E5 | F5 E5 C5/2 |
          E5/1.5 G5/0.5 E5 C5 | A5/1.5 G5/0.5 F5 A4 | B4 D5 G5 F5 | E5/3 -"""
ANSWER = """A5 E5 C5 E5 | F5/1.5 E5/0.5 C5/2 | G5 E5 C5 E5 | D5/3 - |
            A5 G5 F5 A5 | G5/1.5 F5/0.5 D5/2 | E5 G5 B5 G5 | A5/2 G5/2"""
CLOSE = """E5/1.5 D5/0.5 C5 G4 | B4/1.5 C5/0.5 D5/2 | C5/1.5 B4/0.5 A4 E5 | F5 E5 C5 A4 |
           D5 E5 F5 D5 | C5/4"""


# Two bars of harp alone, then the verse, the bridge on bells, and the verse again to close.
song.arpeggio(harp, ["C4", "F3"], 0, order=(0, 1, 2, 3, 4, 3, 2, 1), gain=0.5)
start = 2
for section, chords, melody, voice, gain in ((0, VERSE, TUNE, flute, 0.55), (8, BRIDGE, ANSWER, bell, 0.4),
                                            (16, ENDING, CLOSE, flute, 0.55)):
    bar = start + section
    song.arpeggio(harp, chords, bar, order=(0, 1, 2, 3, 4, 3, 2, 1), gain=0.45)
    song.held(pad, chords, bar, gain=0.22)
    song.roots(bass, chords, bar, beats=(0, 2.5), length=1.5, gain=0.5)
    song.line(voice, melody, bar, gain=gain)
# The last chord rings on.
song.held(pad, ["C4"], start + 22, gain=0.25)
song.note(harp, 261.63, start + 22, 0, 4, 0.5)
song.note(bass, 65.41, start + 22, 0, 4, 0.5)

save("music_1", song.render(), peak=0.6)

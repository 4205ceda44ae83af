"""The third tune: evening by the brook. A slow song in A minor that finds its way to C, a flute over soft
chords and a music box that ripples like the water."""

from kit.instruments import bass, bell, celesta, flute, pad
from kit.score import Song
from kit.synth import save, set_rate

set_rate(22050)
song = Song(bpm=66)

VERSE = ["A3 minor", "F3", "C4", "G3", "A3 minor", "F3", "G3", "E3"]
CHORUS = ["F3", "G3", "E3 minor", "A3 minor", "D3 minor", "G3", "C4", "E3"]
CLOSE = ["F3", "G3", "A3 minor", "A3 minor"]

TUNE = """E5/2 C5 D5 | C5/1.5 A4/0.5 A4/2 | G4 C5 E5 G5 | D5/3 - |
          E5/2 A5 G5 | F5/1.5 E5/0.5 C5/2 | D5 E5 F5 D5 | B4/3 -"""
CHORUS_TUNE = """A4 C5 F5/2 | G5/1.5 F5/0.5 D5/2 | E5 G5 B5/2 | A5/3 - |
                 F5 E5 D5 A4 | B4 D5 G5/2 | E5/1.5 D5/0.5 C5/2 | B4/2 G#4/2"""
CLOSE_TUNE = "A4 C5 F5/2 | G5/1.5 F5/0.5 D5/2 | E5/2 C5 B4 | A4/4"

RIPPLE = (0, 1, 2, 4, 5, 4, 2, 1)
bar = 0
# The water alone for two bars, then verse, chorus, verse on the bell, and the close.
song.arpeggio(celesta, ["A3 minor", "F3"], bar, order=RIPPLE, gain=0.3)
song.held(pad, ["A3 minor", "F3"], bar, gain=0.18)
bar += 2
for chords, melody, voice, gain in ((VERSE, TUNE, flute, 0.5), (CHORUS, CHORUS_TUNE, flute, 0.5),
                                    (VERSE, TUNE, bell, 0.35), (CLOSE, CLOSE_TUNE, flute, 0.5)):
    song.arpeggio(celesta, chords, bar, order=RIPPLE, gain=0.26)
    song.held(pad, chords, bar, gain=0.2)
    song.roots(bass, chords, bar, beats=(0, 3), length=2.5, gain=0.5)
    song.line(voice, melody, bar, gain=gain)
    bar += len(chords)
song.held(pad, ["A3 minor"], bar, gain=0.2)
song.note(celesta, 440.0, bar, 0, 4, 0.3)
song.note(bass, 55.0, bar, 0, 4, 0.5)

save("music_3", song.render(wet=0.35), peak=0.6)

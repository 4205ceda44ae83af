"""The sounds of the player's progress."""

from kit.synth import after, louder, mix, save, struck, tone

# A bright rising arpeggio that lands on a held chord: a new level.
NOTES = (523.25, 659.25, 783.99, 1046.5)
arpeggio = [after(0.09 * i, struck(tone(0.35, hertz, partials=(1, 0.3, 0.1)))) for i, hertz in enumerate(NOTES)]
chord = after(0.36, mix(*(louder(struck(tone(0.9, hertz, partials=(1, 0.25)), attack=0.01), 0.6)
                          for hertz in NOTES[1:])))
save("level_up", mix(*arpeggio, chord), peak=0.45)

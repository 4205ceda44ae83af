"""What the player gains: coins, energy, experience, rare things, and the fanfares of progress."""

from kit.effects import chime, jingle, pop, sparkle, whoosh
from kit.instruments import bell, celesta, harp, marimba, pad, pitch
from kit.synth import after, louder, mix, save


def chord(names, instrument, seconds, gain=1.0):
    return louder(mix(*(instrument(pitch(name), seconds) for name in names)), gain)


save("payment", mix(jingle(5, seed=1), after(0.05, louder(chime(("E6", "B6"), gap=0.07, ring=0.2), 0.35))),
     peak=0.45)
save("sell", mix(jingle(4, seed=3, hertz=2200), after(0.18, chime(("C6", "G6"), gap=0.08, ring=0.3))),
     peak=0.45)

# Energy: a rising shimmer, longer and richer the more there is.
save("en_small", mix(pop(700, 0.09, 1.6), louder(sparkle(0.25, seed=1, count=4), 0.6)), peak=0.4)
save("en_inc", mix(pop(650, 0.1, 1.8), louder(sparkle(0.3, seed=2, count=5), 0.6)), peak=0.4)
save("en_big", mix(chime(("C5", "E5", "G5"), gap=0.06, instrument=marimba, ring=0.12),
                   after(0.1, sparkle(0.45, seed=3, count=7))), peak=0.45)
save("en_super_big", mix(chime(("C5", "E5", "G5", "C6"), gap=0.06, instrument=marimba, ring=0.12),
                         after(0.12, sparkle(0.7, seed=4, count=11)), after(0.3, chord(("C6", "E6"), bell, 0.4, 0.4))),
     peak=0.45)

save("take_energy", mix(pop(800, 0.08, 1.7), after(0.05, louder(sparkle(0.2, seed=5, count=3), 0.5))), peak=0.38)
save("take_exp", mix(chime(("G5", "D6"), gap=0.05, instrument=celesta, ring=0.12), louder(pop(900, 0.06), 0.5)),
     peak=0.38)
save("take_rare", mix(chime(("E5", "B5", "E6"), gap=0.07, instrument=celesta, ring=0.2),
                      after(0.12, louder(sparkle(0.4, seed=6, count=6), 0.7))), peak=0.4)
save("jewell_add", mix(chime(("B5", "F#6", "B6"), gap=0.06, ring=0.25), after(0.05, sparkle(0.5, seed=7, count=8))),
     peak=0.42)

# Fanfares: a quest done, a level gained, research finished, a battle won, a journey's reward, new land.
save("quest_finish", mix(chime(("C5", "E5", "G5"), gap=0.11, instrument=marimba, ring=0.15),
                         after(0.33, chord(("C5", "E5", "G5", "C6"), bell, 0.6, 0.5))), peak=0.45)
save("level_up", mix(chime(("C5", "E5", "G5", "C6", "E6"), gap=0.09, instrument=harp, ring=0.2),
                     after(0.45, chord(("C4", "G4", "E5"), pad, 1.0, 0.6)),
                     after(0.45, chord(("C6", "G6"), bell, 0.8, 0.35)),
                     after(0.5, louder(sparkle(0.8, seed=8, count=10), 0.6))), peak=0.5)
save("science_complete", mix(chime(("A5", "C#6", "E6", "A6"), gap=0.08, instrument=celesta, ring=0.3),
                             after(0.2, louder(sparkle(0.7, seed=9, count=10, low=3000, high=6500), 0.6)),
                             after(0.3, chord(("A4", "E5"), pad, 0.6, 0.4))), peak=0.45)
save("battle_win", mix(chime(("G4", "C5", "E5"), gap=0.12, instrument=harp, ring=0.15),
                       after(0.36, chord(("G4", "C5", "E5", "G5"), harp, 0.8, 0.8)),
                       after(0.36, chord(("C6",), bell, 0.6, 0.3))), peak=0.5)
save("travel_reward", mix(chime(("D5", "F#5", "A5", "D6"), gap=0.08, instrument=marimba, ring=0.15),
                          after(0.3, louder(jingle(3, seed=4), 0.5))), peak=0.45)
save("new_expansion", mix(louder(whoosh(0.6, 300, 3000, seed=5), 0.5),
                          after(0.25, chime(("F5", "A5", "C6", "F6"), gap=0.1, instrument=harp, ring=0.3)),
                          after(0.55, chord(("F4", "C5", "A5"), pad, 0.9, 0.5))), peak=0.5)
save("fish_reward", mix(chime(("E5", "G#5", "B5", "E6"), gap=0.08, ring=0.25), after(0.2, louder(jingle(3, seed=9), 0.4))),
     peak=0.45)

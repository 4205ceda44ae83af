"""The sounds of the interface: taps, dialogs and pages."""

from kit.effects import chime, rustle, whoosh
from kit.instruments import celesta, marimba
from kit.synth import after, louder, low_pass, mix, noise, save, struck, tone

# A soft wooden pop: a rising blip over a low knock, and a tick to start it.
save("button_click", mix(struck(tone(0.09, 520, glide_to=880, partials=(1, 0.15))),
                         louder(struck(tone(0.05, 240, glide_to=170)), 0.5),
                         louder(struck(low_pass(noise(0.012), 3000), attack=0.0005), 0.4)), peak=0.4)

# A card slides up and settles with two light notes.
save("dialog", mix(louder(whoosh(0.22, 400, 2200, seed=3), 0.5),
                   after(0.08, chime(("G5", "D6"), gap=0.06, instrument=marimba, ring=0.1))), peak=0.35)

# A story opens with a page and a little music box phrase; its lines turn one page each.
save("story", mix(louder(rustle(0.35, seed=8, low=800, high=5000), 0.5),
                  after(0.12, chime(("C5", "G5", "E6"), gap=0.11, instrument=celesta, ring=0.3))), peak=0.4)
save("story_n1", rustle(0.22, seed=11, low=900, high=5500, grains=8), peak=0.3)
save("story_n2", rustle(0.26, seed=12, low=700, high=4800, grains=10), peak=0.3)

# A letter arrives: paper, then a friendly two-note bell.
save("mail", mix(louder(rustle(0.3, seed=21), 0.45), after(0.15, chime(("A5", "E6"), gap=0.14, ring=0.3))),
     peak=0.4)

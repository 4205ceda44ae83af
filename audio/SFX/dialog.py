"""The sound of a card that comes up or goes away."""

from kit.synth import after, louder, low_pass, mix, noise, save, struck, tone

# A short breath of paper over two soft, rising notes.
save("dialog", mix(louder(struck(low_pass(noise(0.16, seed=3), 1400), attack=0.03), 0.35),
                   struck(tone(0.12, 392, glide_to=440, partials=(1, 0.2)), attack=0.01),
                   after(0.06, louder(struck(tone(0.16, 587, partials=(1, 0.15)), attack=0.01), 0.7))),
     peak=0.3)

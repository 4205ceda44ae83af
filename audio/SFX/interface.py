"""The sounds of the interface."""

from kit.synth import louder, low_pass, mix, noise, save, struck, tone

# A soft wooden pop: a rising blip over a low knock, and a tick to start it.
save("button_click", mix(struck(tone(0.09, 520, glide_to=880, partials=(1, 0.15))),
                         louder(struck(tone(0.05, 240, glide_to=170)), 0.5),
                         louder(struck(low_pass(noise(0.012), 3000), attack=0.0005), 0.4)), peak=0.4)

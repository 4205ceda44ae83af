"""The hedgehog's voice: short happy squeaks, the same in every language."""

from kit.synth import after, louder, mix, save, struck, tone


def squeak(start, hertz, rise):
    return after(start, struck(tone(0.12, hertz, glide_to=hertz * rise, partials=(1, 0.4, 0.15)), attack=0.005))


CHEERS = {
    "v_level_up1": mix(squeak(0, 900, 1.5), squeak(0.15, 1100, 1.6)),
    "v_level_up2": mix(squeak(0, 1000, 1.3), louder(squeak(0.12, 1250, 1.4), 0.8), squeak(0.26, 1400, 1.7)),
}
for name, cheer in CHEERS.items():
    for suffix in ("", "_en"):
        save(name + suffix, cheer, peak=0.4)

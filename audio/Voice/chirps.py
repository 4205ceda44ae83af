"""The hedgehog's voice: no words, only chirps, with a tune to each line that tells its mood. Every language
plays the same chirps, so each line is one clip."""

import random

from kit.synth import place, save, shaped, tone

LINES = {
    "glad": ["v_achievement", "v_gift1", "v_gift2", "v_level_up1", "v_level_up2", "v_quest_reward1",
             "v_quest_reward2", "v_quest_reward3", "v_science1", "v_science2"],
    "busy": ["v_confirm1", "v_confirm2", "v_decor1", "v_decor2", "v_decor3", "v_home1", "v_home2", "v_move1",
             "v_move2", "v_next1", "v_next2", "v_next3", "v_speed_up", "v_travel1", "v_travel2", "v_travel3",
             "v_trolley1", "v_trolley2", "v_fishing", "v_fish_back1", "v_fish_back2"],
    "curious": ["v_news1", "v_news2", "v_news3", "v_ra_coal", "v_ra_fungus", "v_ra_hibiscus", "v_ra_iron",
                "v_ra_phosphorus", "v_ra_resin", "v_ra_salt", "v_ra_shavings", "v_ra_spikes", "v_ra_spring_onion",
                "v_ra_whitebell", "v_ra_wild_rice"],
    "sorry": ["v_restriction"],
}

# How a mood sings: the middle pitch, how many syllables, how long each, and the bend of the whole line.
MOODS = {
    "glad": (820, (3, 5), (0.07, 0.12), 1.35),
    "busy": (700, (2, 4), (0.07, 0.11), 1.0),
    "curious": (720, (2, 3), (0.09, 0.14), 1.25),
    "sorry": (560, (2, 3), (0.1, 0.15), 0.7),
}


def syllable(hertz, seconds, bend):
    """One chirp: a rounded tone with a squeak of overtone that scoops up into its note and slides on."""
    voiced = tone(seconds, hertz * 0.88, glide_to=hertz * bend, partials=(1, 0.45, 0.2, 0.08))
    return shaped(voiced, attack=0.012, release=0.03)


def line(name, mood):
    chance = random.Random(name)
    middle, (fewest, most), (shortest, longest), contour = MOODS[mood]
    count = chance.randint(fewest, most)
    sound, at = [], 0.0
    for i in range(count):
        # The line leans from its start toward `contour`, and a curious one rises only at its end.
        share = i / max(1, count - 1)
        lean = contour ** (share if mood != "curious" else share * share)
        hertz = middle * lean * chance.uniform(0.92, 1.1)
        seconds = chance.uniform(shortest, longest) * (1.6 if i == count - 1 else 1)
        # Each chirp leans the way of the line; its last one the most.
        bend = chance.uniform(0.95, 1.3) * contour ** (0.8 if i == count - 1 else 0.4)
        place(sound, syllable(hertz, seconds, bend), at)
        at += seconds + chance.uniform(0.015, 0.05)
    return sound


for mood, names in LINES.items():
    for name in names:
        save(name, line(name, mood), peak=0.45)

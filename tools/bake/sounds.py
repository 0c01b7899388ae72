"""The sound effects, each a short recipe."""

import numpy as np

from synthesis import decay, glide, key_of, layered, noise, normalised, perform, save, shaped, sine, times

GLOCKENSPIEL, MARIMBA, TRUMPET, TROMBONE, BRASS, TIMPANI, WOOD_BLOCK = 9, 12, 56, 57, 61, 47, 115
UH, OO, AH, OH = (640, 1190, 2400), (380, 900, 2300), (800, 1300, 2600), (520, 900, 2500)  # Formants, in Hz.


def hit(seed, pitch, weight):
    """A thump for the weight, a slap for the skin, and air after it."""
    length = 0.22 + 0.3 * weight
    thump = sine(glide(length, pitch * 3, pitch, 0.012)) * decay(length, 0.028 + 0.05 * weight)
    knock = noise(length, pitch * 2, pitch * 7, seed) * decay(length, 0.02 + 0.02 * weight)
    slap = noise(length, 900 + 130 * (seed % 6), 4500, seed + 100) * decay(length, 0.011 + 0.008 * weight, 0.0003)
    air = noise(length, 2500, 9000, seed + 200) * decay(length, 0.035 + 0.04 * weight, 0.012)
    return np.tanh(1.8 * (0.9 * thump + 1.1 * knock + 1.5 * slap + 0.16 * air))


def heavy_hit(seed, pitch):
    crack = sine(glide(0.2, pitch * 9, pitch * 7.3, 0.02)) * decay(0.2, 0.018)
    return layered(hit(seed, pitch, 0.8), 0.35 * crack, (0.035, 0.3 * hit(seed + 1, pitch * 1.4, 0.1)))


def ground_slam():
    rumble = noise(0.9, 30, 260, 70) * decay(0.9, 0.14, 0.01)
    grit = [(0.1 + 0.055 * i, 0.3 * 0.8 ** i * noise(0.05, 900, 3500, i) * decay(0.05, 0.008)) for i in range(8)]
    return layered(hit(71, 55, 1.3), 0.9 * rumble, *grit)


def big_blow_boom():
    """Under a big blow: a deep drop in pitch and a rumble, with a crack on top, which stand out of a scuffle's slaps."""
    length = 0.75
    drop = sine(glide(length, 170, 40, 0.045)) * decay(length, 0.16, 0.002)
    rumble = noise(length, 28, 190, 80) * decay(length, 0.11, 0.004)
    crack = noise(length, 1500, 7000, 81) * decay(length, 0.012, 0.0005)
    return np.tanh(1.5 * (1.1 * drop + 0.7 * rumble + 0.45 * crack))


def voice(length, start, end, vowel, seed, attack=0.015):
    """A toy's voice: a buzz that slides in pitch, through a vowel's resonances."""
    t = times(length)
    pitch = (start + (end - start) * (t / length) ** 1.4) * (1 + 0.02 * np.sin(2 * np.pi * (6 + seed % 3) * t))
    buzz = sum(sine(pitch * n) / n for n in range(1, 20)) + 0.35 * noise(length, 500, 4000, seed)
    spoken = shaped(buzz, lambda f: 0.1 + sum(gain / (1 + ((f - at) / 110) ** 2) for at, gain in zip(vowel, (1, 0.7, 0.4))))
    return normalised(spoken) * np.minimum(t / attack, 1) * np.minimum((length - t) / (0.45 * length), 1)


def crowd(length, calls, vowel, seed):
    """Many voices that shout together at each (start, length, pitch factor) call."""
    random = np.random.default_rng(seed)
    shouts = []
    for person in range(22):
        pitch = random.uniform(150, 380)
        for start, held, rise in calls:
            shout = voice(held * random.uniform(0.85, 1.1), pitch * rise, pitch * rise * 0.88, vowel, person, held / 5)
            shouts.append((start + random.uniform(0, 0.08), shout))
    return normalised(layered(np.zeros(len(times(length))), *shouts))


def applause(seed):
    random = np.random.default_rng(seed)
    claps = []
    for person in range(26):
        clap = noise(0.06, random.uniform(600, 1300), random.uniform(2000, 4500), seed * 50 + person) * decay(0.06, 0.007)
        for start in np.arange(random.uniform(0, 0.3), 2.8, random.uniform(0.17, 0.26)):
            claps.append((start + random.uniform(0, 0.03), clap * random.uniform(0.5, 1) * min((2.8 - start) / 1.4, 1)))
    return layered(normalised(layered(*claps)), 0.35 * crowd(2, [(0.05, 1.3 + 0.2 * seed, 1.1)], (AH, OH, AH)[seed - 1], seed))


def pop(length, start, end):
    return sine(glide(length, start, end, length / 8)) * decay(length, length / 6) + 0.2 * noise(length, 2000, 7000, 5) * decay(length, 0.002)


def phrase(length, step, *parts):
    """Each part is (program, "C5 - . E5+G5"): notes a step apart, "-" to hold, "." to rest, "+" for a chord."""
    notes = []
    for channel, (_, text) in enumerate(parts):
        words = text.split()
        for i, word in enumerate(words):
            held = next((n for n, later in enumerate(words[i + 1:]) if later != "-"), len(words) - i - 1) + 0.9
            notes += [(channel, key_of(name), i * step, held * step, 110) for name in word.split("+") if word not in "-."]
    take = perform({channel: (program, 110, 64) for channel, (program, _) in enumerate(parts)}, notes, length).mean(axis=1)
    return take * np.minimum((length - times(length)) / (length / 4), 1)


def recipes():
    """Each sound's name, its peak level and its signal."""
    for i, pitch in enumerate((105, 122, 96, 134, 112, 88)):
        yield f"PunchHit{i + 1}", 0.8, hit(i, pitch, 0.1 * (i % 3))
    for i, pitch in enumerate((72, 82, 64)):
        yield f"HeavyHit{i + 1}", 0.88, heavy_hit(20 + 2 * i, pitch)
    for i, grunt in enumerate(((0.17, 310, 220, UH), (0.2, 280, 190, OO), (0.16, 360, 260, AH), (0.22, 330, 200, OH))):
        yield f"PlayerHurt{i + 1}", 0.45, voice(*grunt, i)
    yield "PlayerKnockDown", 0.7, layered(0.8 * voice(0.42, 390, 190, OH, 7), (0.05, hit(40, 70, 0.5)))
    yield "PlayerDeath", 0.6, layered(voice(1.0, 470, 150, AH, 8), 0.25 * sine(glide(1.1, 1700, 300, 0.35)) * decay(1.1, 0.4, 0.05))
    yield "GroundPunchHit", 0.88, ground_slam()
    yield "BigBlowBoom", 0.8, big_blow_boom()

    yield "ButtonPress", 0.5, layered(pop(0.1, 300, 620), (0.06, pop(0.16, 500, 930)))
    yield "sfx_click", 0.4, pop(0.08, 420, 880)
    yield "sfx_score_loop", 0.14, pop(0.035, 1500, 1900)
    yield "sfx_score_stop", 0.4, phrase(0.7, 0.07, (GLOCKENSPIEL, "G5 C6+E6 - -"))
    yield "sfx_timer_0", 0.45, phrase(0.25, 0.1, (WOOD_BLOCK, "C5"))
    yield "sfx_timer_1", 0.45, phrase(0.25, 0.1, (WOOD_BLOCK, "F4"))
    yield "sfx_toast_notice", 0.35, phrase(0.6, 0.09, (MARIMBA, "E5 A5 -"))
    yield "sfx_toast_error", 0.4, phrase(0.6, 0.12, (MARIMBA, "D#4+A4 C4+F#4 -"))
    yield "sfx_toast_unlock", 0.4, phrase(1.0, 0.07, (GLOCKENSPIEL, "C5 E5 G5 C6 - -"))
    yield "sfx_unlock", 0.55, phrase(1.6, 0.07, (GLOCKENSPIEL, "C5 E5 G5 C6 E6 G6 C7 - - -"), (BRASS, ". . . G4+C5 . . C5+E5+G5 - - - - -"))
    yield "sfx_intro", 0.55, phrase(1.8, 0.11, (BRASS, "E4+A4 . E4+A4 G4+C5 . A4+C#5+E5 - - - -"), (TIMPANI, "A2 . A2 E2 . A2 - -"))
    yield "sfx_results_win", 0.65, phrase(2.6, 0.11, (TRUMPET, "G4 C5 E5 G5 - E5 G5 - C6 - - - - - - -"),
                                          (BRASS, ". . . C4+E4+G4 - . D4+G4+B4 - E4+G4+C5 - - - - - - -"), (TIMPANI, "G2 G2 G2 C3 - . G2 - C3 - -"))
    yield "sfx_results_lose", 0.55, phrase(2.4, 0.16, (TROMBONE, "E4 - C4 - A3 G#3 - F3 E3 - - - -"), (MARIMBA, ". . . . . . . . . . . . E3"))

    for stars in range(3):
        calls = [(0.42 * i, 0.3, 1) for i in range(stars + 1)] + [(0.42 * (stars + 1), 0.8, 1.2)]
        yield f"sfx_ball_crowd_chants_{stars}", 0.45, crowd(1, calls, OH, 30 + stars)
    for take in (1, 2, 3):
        yield f"sfx_crowd_applause_0{take}", 0.6, applause(take)


if __name__ == "__main__":
    for name, peak, signal in recipes():
        save(f"Sounds/{name}", normalised(signal, peak), quality=4)

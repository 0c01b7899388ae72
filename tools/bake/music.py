"""Bakes assets/scores/theme.score into a seamless loop.

A section has one chord a bar, and a line for each voice. A line is bars ended by "|"; it repeats to fill the section,
and lines of one voice join up. The words of a bar share it evenly: a note ("F#5"), "-" to hold, "." to rest, "x" for a
drum or for the bar's chord, or for the bass a degree of the chord (1, 5, 7, 8).
"""

import collections

import numpy as np

from synthesis import ASSETS, DRUM_CHANNEL, RATE, decay, glide, key_of, noise, normalised, perform, save, sine, times

DRUMS = {"snare": (38, 96), "clap": (39, 80), "hat": (42, 74), "openhat": (46, 56), "crash": (49, 84), "cowbell": (56, 66)}
BASS_DEGREES = {"1": 0, "5": 7, "7": 10, "8": 12}
TAIL = 4  # Seconds of ringing, which are folded back over the start.


def read_score(path):
    header, instruments, sections, section = {}, {}, {}, None
    for line in path.read_text().splitlines():
        word, _, rest = line.partition(" ")
        if word == "instrument":
            name, *numbers = rest.split()
            instruments[name] = tuple(map(int, numbers))
        elif word == "section":
            section = sections[rest] = collections.defaultdict(str)
        elif word and not word.startswith("#"):
            target = header if section is None else section
            target[word] = target.get(word, "") + " " + rest
    return float(header["tempo"]), instruments, [sections[name] for name in header["order"].split()]


def keys_of(word, voice, chord):
    root = key_of(chord.rstrip("m") + "0") % 12
    if voice == "kick":
        return [0]
    if voice in DRUMS:
        return [DRUMS[voice][0]]
    if word in BASS_DEGREES:
        return [31 + (root - 31) % 12 + BASS_DEGREES[word]]
    if word == "x":
        return [57 + (root + step - 57) % 12 for step in (0, 3 if chord.endswith("m") else 4, 7)]
    return [key_of(word)]


def notes_of(sections, bar_length):
    """Yields (voice, key, start, length, on the beat)."""
    bars = [(section, i, chord) for section in sections for i, chord in enumerate(section["chords"].split())]
    for number, (section, index, chord) in enumerate(bars):
        for voice, line in section.items():
            if voice == "chords":
                continue
            written = line.split("|")[:-1]
            words = written[index % len(written)].split()
            step = bar_length / len(words)
            for i, word in enumerate(words):
                held = next((n for n, later in enumerate(words[i + 1:]) if later != "-"), len(words) - i - 1) + 0.8
                for key in [] if word in "-." else keys_of(word, voice, chord):
                    yield voice, key, number * bar_length + i * step, held * step, i * 4 % len(words) == 0


def kick():
    """It settles at 54 Hz, a frequency that the game's beat detector samples, and holds long enough to fill its window."""
    body = sine(glide(0.2, 190, 54, 0.007)) * np.minimum(1, 1.7 * decay(0.2, 0.07)) * np.minimum((0.2 - times(0.2)) / 0.07, 1)
    return body + 0.25 * noise(0.2, 1200, 5000, 1) * decay(0.2, 0.003)


def bake():
    tempo, instruments, sections = read_score(ASSETS / "scores/theme.score")
    bar_length = 240 / tempo
    length = bar_length * sum(len(section["chords"].split()) for section in sections)
    channels = {name: i for i, name in enumerate(instruments)}
    notes = list(notes_of(sections, bar_length))

    played = [(channels.get(voice, DRUM_CHANNEL), key, start, held, DRUMS.get(voice, (0, 96))[1] + 8 * strong)
              for voice, key, start, held, strong in notes if voice != "kick"]
    setup = {channels[name]: values for name, values in instruments.items()} | {DRUM_CHANNEL: (0, 100, 64)}
    band = 0.42 * np.tanh(normalised(perform(setup, played, length + TAIL), 1.5))

    drum = kick()[:, None]
    for start in (round(note[2] * RATE) for note in notes if note[0] == "kick"):
        band[start:start + len(drum)] *= 1 - 0.45 * np.sin(np.linspace(0, np.pi, len(drum)))[:, None] ** 0.5
        band[start:start + len(drum)] += 0.42 * drum

    end = round(length * RATE)
    band[:len(band) - end] += band[end:]
    save("tracks/theme", band[:end], quality=3)


if __name__ == "__main__":
    bake()

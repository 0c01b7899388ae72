"""The building blocks of the sounds. A signal is a numpy array of samples; times are seconds."""

import pathlib
import struct
import subprocess
import tempfile

import numpy as np

RATE = 44100
ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
DRUM_CHANNEL = 9


def times(length):
    return np.arange(round(length * RATE)) / RATE


def decay(length, half_life, attack=0.001):
    t = times(length)
    return np.minimum(t / attack, 1) * 0.5 ** (t / half_life) * np.minimum((length - t) / 0.02, 1)


def glide(length, start, end, half_life):
    """A frequency that falls, or rises, from `start` towards `end`."""
    return end + (start - end) * 0.5 ** (times(length) / half_life)


def sine(frequencies):
    return np.sin(2 * np.pi * np.cumsum(frequencies) / RATE)


def shaped(signal, gain_at):
    return np.fft.irfft(np.fft.rfft(signal) * gain_at(np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6), len(signal))


def normalised(signal, peak=1.0):
    return signal * peak / np.abs(signal).max()


def noise(length, low, high, seed):
    white = np.random.default_rng(seed).standard_normal(len(times(length)))
    return normalised(shaped(white, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4))))


def layered(*layers):
    """Each layer is a signal, or a (start time, signal) pair."""
    placed = [(round(layer[0] * RATE), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    mix = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        mix[start:start + len(signal)] += signal
    return mix


def key_of(name):
    """The MIDI key of a note such as "F#5"."""
    return "C.D.EF.G.A.B".index(name[0]) + ("#" in name) + 12 * (int(name[-1]) + 1)


def perform(instruments, notes, length):
    """Plays (channel, key, start, length, velocity) notes on {channel: (program, volume, pan)}; gives stereo."""
    events = [(0, bytes([0xC0 | channel, program]))
              for channel, (program, _, _) in instruments.items()]
    events += [(0, bytes([0xB0 | channel, controller, value]))
               for channel, (_, volume, pan) in instruments.items() for controller, value in ((7, volume), (10, pan), (91, 35))]
    for channel, key, start, duration, velocity in notes:
        events += [(start, bytes([0x90 | channel, key, velocity])), (start + duration, bytes([0x80 | channel, key, 0]))]
    events.append((length, b"\xff\x2f\x00"))

    track, last = b"", 0
    for time, message in sorted(events, key=lambda event: event[0]):
        delta, last = round(time * 1000) - last, round(time * 1000)  # A tick is a millisecond.
        track += bytes([0x80 | delta >> 14, 0x80 | delta >> 7 & 0x7F, delta & 0x7F]) + message
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = pathlib.Path(folder, "score.mid"), pathlib.Path(folder, "take.raw")
        midi.write_bytes(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track)
        subprocess.run(["fluidsynth", "-niq", "-g", "0.5", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
                        "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, dtype=np.float32).reshape(-1, 2)[:len(times(length))].astype(float)


def save(name, signal, quality):
    pcm = (np.clip(signal, -1, 1) * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", "-Q", "-r", "-C", str(signal.ndim), "-R", str(RATE), "-q", str(quality), "--serial", "1",
                    "-o", ASSETS / f"{name}.ogg", "-"], input=pcm, check=True)

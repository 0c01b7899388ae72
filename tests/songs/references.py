"""Checks knockabout-songs, whose path is the first argument, against real files and other people's MIDI tools."""

import array
import hashlib
import json
import math
import os
import random
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import mido

PROGRAM = os.path.abspath(sys.argv.pop(1))
CORPUS = Path("/usr/share/games/openttd/baseset/openmsx")
NOT_KEPT = {"Header", "Start_track", "End_of_file", "MIDI_port", "Unknown_meta_event"}
TEXTS = {"Text_t", "Copyright_t", "Title_t", "Instrument_name_t", "Lyric_t", "Marker_t", "Cue_point_t"}


def output_of(*command, data=None):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def csv_rows(path):
    """(track, tick, kind, values) of the messages that we keep. Texts are left out unless they are plain ASCII."""
    rows = []
    for line in output_of("midicsv", path).decode("latin-1").rstrip("\n").split("\n"):
        track, tick, kind, *values = line.split(", ", 3)
        if kind in TEXTS and (not line.isascii() or "\\" in line or "?" in line):
            values = []
        if kind not in NOT_KEPT:
            rows.append((int(track), int(tick), kind, values))
    return rows


def note_times(path):
    """When the notes of the first track with any begin, by mido."""
    song = mido.MidiFile(path)
    sounds = lambda message: message.type == "note_on" and message.velocity > 0
    charted = next(track for track in song.tracks if any(map(sounds, track)))
    for track in song.tracks:
        if track is not charted:
            track[:] = [mido.MetaMessage("marker", time=m.time) if sounds(m) else m for m in track]
    now, times = 0, []
    for message in song:
        now += message.time
        if sounds(message):
            times.append(now)
    return times, now


def write_drums(path, bpm, rate=22050, beats=40):
    """Kick and snare by turns, and a quiet hi-hat between them; played a little unevenly. Returns the hits' times."""
    chance = random.Random(bpm)
    noise = lambda: chance.uniform(-1, 1)
    kick = lambda t: 0.8 * math.exp(-t * 18) * math.sin(2 * math.pi * (50 * t + 3 * (1 - math.exp(-t * 30))))
    snare = lambda t: math.exp(-t * 22) * (0.4 * noise() + 0.25 * math.sin(2 * math.pi * 190 * t))
    hat = lambda t: 0.12 * math.exp(-t * 60) * noise()
    hits = [1.2 + step * 30 / bpm + 0.004 * noise() for step in range(2 * beats)]
    samples = [0.001 * noise() for _ in range(int((hits[-1] + 1) * rate))]
    for step, time in enumerate(hits):
        drum, force = (kick, hat, snare, hat)[step % 4], chance.uniform(0.6, 1)
        for i in range(rate * 2 // 5):
            samples[int(time * rate) + i] += force * drum(i / rate)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, rate, 0, "NONE", ""))
        file.writeframes(array.array("h", (int(30000 * sample) for sample in samples)))
    return hits


def song(*tracks, lengths=()):
    """A format 1 file of these tracks' events, written in hex; `lengths` gives the first tracks other lengths."""
    file = bytes.fromhex("4D546864 00000006 0001") + len(tracks).to_bytes(2, "big") + bytes.fromhex("01E0")
    for track, events in enumerate(tracks):
        events = bytes.fromhex(events)
        length = lengths[track] if track < len(lengths) else len(events)
        file += b"MTrk" + length.to_bytes(4, "big") + events
    return file


NOTES = "00 FF 51 03 07 A1 20  00 90 3C 40  87 40 80 3C 00  00 FF 2F 00"

# Each file, and the one line that dump, copy and chart alike end with, after "knockabout-songs: FILE: ".
BROKEN_MIDI = {
    "short.mid": (song(NOTES, lengths=[7]),
                  "MIDI track 1 is shorter than its events: it has no End of Track, and 13 bytes follow it"),
    "cut.mid": (song(NOTES, lengths=[9]), "MIDI track 1: the event at tick 0 runs past the end of the track"),
    "loud.mid": (song("00 90 3C C0  00 FF 2F 00"),
                 "MIDI track 1: the event at tick 0 has the data byte 192, and a data byte is at most 127"),
    "key.mid": (song("00 FF 2F 00", "00 FF 03 01 41  83 60 90 BC 40"),
                'MIDI track 2 ("A"): the event at tick 480 has the data byte 188, and a data byte is at most 127'),
    "long.mid": (song("00 FF 2F 00", lengths=[100]),
                 "MIDI track 1 is cut short: its length is 100 bytes, and the file ends 4 bytes into it"),
}


def wav(samples, rate=22050, code=1, width=2, form="h"):
    """A mono WAV file of these samples, PCM (code 1) or floating point (code 3)."""
    data = array.array(form, samples).tobytes()
    header = code.to_bytes(2, "little")
    header += (1).to_bytes(2, "little") + rate.to_bytes(4, "little") + (rate * width).to_bytes(4, "little")
    header += width.to_bytes(2, "little") + (8 * width).to_bytes(2, "little")
    chunks = b"fmt " + len(header).to_bytes(4, "little") + header + b"data" + len(data).to_bytes(4, "little") + data
    return b"RIFF" + (4 + len(chunks)).to_bytes(4, "little") + b"WAVE" + chunks


def float_wav(value, seconds=10, rate=22050):
    return wav([value] * (seconds * rate), rate, code=3, width=4, form="f")


def encrypted(plain, phrase, salt):
    secret = hashlib.pbkdf2_hmac("sha1", hashlib.sha256(phrase.encode()).digest(), bytes.fromhex(salt), 1000, 48)
    return output_of("openssl", "enc", "-aes-256-cbc", "-K", secret[:32].hex(), "-iv", secret[32:].hex(), data=plain)


PHRASE, SALT = "twenty-two characters!", "0123456789abcdef"
SECRETS = ["--set", f"contentPassPhrase={PHRASE}", "--set", f"contentSalt={SALT}"]
EASY_ONLY = song("00 FF 2F 00", "8F 00 90 48 40  87 40 80 48 00  00 FF 2F 00")

# What each fault says: the command, the file it is given, the one line on standard error after "knockabout-songs: "
# (FILE stands for the file's path, COPY for a file to write) and the exit code.
FAULTS = [
    *[([command, "FILE", *extra], name, content, f"FILE: {line}", 1)
      for name, (content, line) in BROKEN_MIDI.items()
      for command, extra in (("dump", []), ("copy", ["COPY"]), ("chart", []))],
    (["chart", "FILE"], "quiet.mid", song("00 FF 51 03 07 A1 20  00 FF 2F 00"),
     "FILE: The MIDI file has no notes: no track holds a NoteOn whose velocity is above 0", 1),
    (["chart", "FILE", "--type", "Hard", *SECRETS], "easy.bin", lambda: encrypted(EASY_ONLY, PHRASE, SALT),
     "FILE: The content has no notes at the difficulty Hard, which plays the keys 96 to 102", 1),
    (["rank", "FILE"], "empty.mid", b"", "No song could be ranked: The file FILE is empty", 1),
    (["create", "FILE"], "silent.wav", wav([0] * 220500), 'FILE: No chart was made of "silent": it is silent', 1),
    (["create", "FILE"], "nan.wav", float_wav(math.nan), 'FILE: No chart was made of "nan": it is silent', 1),
    (["create", "FILE"], "inf.wav", float_wav(math.inf), 'FILE: No chart was made of "inf": it is silent', 1),
    (["create", "FILE"], "one.wav", wav([1000]),
     'FILE: No chart was made of "one": it lasts 0.000 s, and notes begin only after its first second', 1),
    (["create", "FILE"], "cut.wav", wav([1000] * 22050)[:60],
     'FILE: No chart was made of "cut": it lasts 0.000 s, and notes begin only after its first second', 1),
]


class References(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def songs(self, *arguments, status=0):
        """Standard output; for a failure, the one line on standard error."""
        environment = {key: value for key, value in os.environ.items() if not key.startswith("KNOCKABOUT_CONTENT")}
        run = subprocess.run([PROGRAM, *arguments, "--data-dir", self.folder], capture_output=True, text=True,
                             env=environment)
        self.assertEqual(run.returncode, status, run.stderr)
        if status:
            self.assertEqual((run.stdout, run.stderr.count("\n")), ("", 1), run.stderr)
        return run.stderr if status else run.stdout

    def test_real_files_agree_with_midicsv_and_mido(self):
        files = sorted(CORPUS.glob("*.mid"))
        self.assertEqual(len(files), 31)
        for path in files:
            with self.subTest(path.name):
                rows, dump = csv_rows(path), json.loads(self.songs("dump", path))
                ticks = [(n, message["tick"]) for n, track in enumerate(dump["tracks"], 1) for message in track]
                self.assertTrue(ticks == [row[:2] for row in rows])
                self.songs("copy", path, self.folder / "copy.mid")
                self.assertTrue(csv_rows(self.folder / "copy.mid") == rows)

                times, length = note_times(path)
                self.assertAlmostEqual(dump["duration"], length, delta=0.001)
                notes = [note["atTime"] for note in json.loads(self.songs("chart", path))["notes"][1:]]
                self.assertTrue(notes)
                for note in notes:
                    self.assertLess(min(abs(note - time) for time in times), 0.001)
                # A note is left out of the chart only when it comes too early or too soon after a charted one.
                for time in times:
                    if time >= 3.001:
                        self.assertTrue(any(-0.001 < time - note < 0.126 for note in notes), time)

    def test_known_songs(self):
        self.assertAlmostEqual(json.loads(self.songs("dump", CORPUS / "keep_on_rolling.mid"))["duration"], 196.154, 3)
        notes = json.loads(self.songs("chart", CORPUS / "chemistry_lab.mid"))["notes"]
        self.assertEqual((len(notes), round(notes[1]["atTime"], 3)), (341, 4.286))
        rows = [line.split("\t") for line in self.songs("rank", *CORPUS.glob("*.mid")).splitlines()[1:]]
        self.assertEqual([int(row[1]) for row in rows], list(range(31)))
        self.assertEqual(rows, sorted(rows, key=lambda row: float(row[4])))

    def test_content_made_with_csvmidi_and_openssl(self):
        bands = {"SupperEasy": 60, "Easy": 72, "Medium": 84, "Hard": 96, "Expert": 120}
        lines = ["0, 0, Header, 1, 6, 480", "1, 0, Start_track", "1, 0, Tempo, 1000000", "1, 0, End_track"]
        for level, lowest in enumerate(bands.values()):
            track, starts = level + 2, [1920 + 48 * level + 240 * lane for lane in range(5)]
            lines.append(f"{track}, 0, Start_track")
            for lane, start in enumerate(starts):
                lines.append(f"{track}, {start}, Note_on_c, 0, {lowest + lane}, 90")
                if lane:
                    lines.append(f"{track}, {start + 60}, Note_on_c, 0, {lowest + lane}, 0")
            lines += [f"{track}, 4000, Note_off_c, 0, {lowest}, 0", f"{track}, 4000, End_track"]
        plain = output_of("csvmidi", data="\n".join(lines + ["0, 0, End_of_file\n"]).encode())
        phrase, path = PHRASE, self.folder / "song.bin"
        path.write_bytes(encrypted(plain, PHRASE, SALT))

        settings = SECRETS
        for level, name in enumerate(bands):
            chart = json.loads(self.songs("chart", path, "--type", name, *settings))
            self.assertEqual([(round(note["atTime"], 3), note["stringIndex"]) for note in chart["notes"][1:]],
                             [(round(4 + level / 10 + lane / 2, 3), lane) for lane in range(5)])
            self.assertEqual(chart["combos"], {"X2": ["1-2-3-4-5"]})
        self.assertIn("contentPassPhrase and contentSalt", self.songs("chart", path, "--type", "Easy", status=1))
        self.assertNotIn(phrase, (self.folder / "knockabout.log").read_text())

    def test_create_hears_the_hits_and_the_tempo_of_drums(self):
        for bpm in (84, 100, 128, 165):
            with self.subTest(bpm):
                audio = self.folder / "drums.wav"
                hits = write_drums(audio, bpm)
                charted = lambda *flags: [row[1] / 960 for row in csv_rows(self.songs("create", audio, *flags).strip())
                                          if row[2] == "Note_on_c"]
                onsets, beats = charted(), charted("--beat")
                found = sum(any(abs(onset - hit) <= 0.03 for onset in onsets) for hit in hits)
                self.assertGreaterEqual(found, 0.95 * max(len(hits), len(onsets)))
                self.assertAlmostEqual(60 * (len(beats) - 1) / (beats[-1] - beats[0]), bpm, delta=2)
                on_the_beat = sum(any(abs(beat - hit) <= 0.03 for hit in hits[::2]) for beat in beats)
                self.assertGreaterEqual(on_the_beat, 0.9 * len(beats))

    def test_a_recording_too_long_to_chart_says_how_long_one_may_last(self):
        # Silent MPEG-1 Layer III frames of 1152 samples, 48 kHz, two channels: 26 minutes of sound in 6 MB.
        audio = self.folder / "long.mp3"
        audio.write_bytes((bytes.fromhex("FF FB 14 00") + bytes(92)) * 65536)
        self.assertIn("long.mp3 is too long to chart: at its rate and channels, a recording may last at most "
                      "23 minutes 18 seconds", self.songs("create", audio, status=1))

    def test_each_fault_is_one_line_that_says_what_is_wrong_and_where(self):
        for command, name, content, line, status in FAULTS:
            with self.subTest(name=name, command=command[0]):
                path = self.folder / name
                path.write_bytes(content() if callable(content) else content)
                places = {"FILE": path, "COPY": self.folder / "copy.mid"}
                arguments = [str(places.get(word, word)) for word in command]
                expected = "knockabout-songs: " + line.replace("FILE", str(path)) + "\n"
                self.assertEqual(self.songs(*arguments, status=status), expected)
        self.assertFalse((self.folder / "copy.mid").exists())

    def test_a_failure_is_one_line(self):
        junk = self.folder / "junk.mid"
        junk.write_bytes(b"MThd junk")
        for path in (junk, self.folder / "missing.mid"):
            for command in (["dump", path], ["copy", path, junk], ["chart", path], ["rank", path], ["create", path]):
                self.songs(*command, status=1)
        self.assertEqual(junk.read_bytes(), b"MThd junk")
        self.songs("chart", junk, "--type", "Nightmare", status=2)


unittest.main()

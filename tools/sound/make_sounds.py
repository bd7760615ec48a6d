#!/usr/bin/env python3
"""Synthesises the game's four sounds into assets/sound/ (16-bit mono WAV at 22050 Hz).

    python3 tools/sound/make_sounds.py

Only the Python standard library is used, and every random draw comes from a generator with a
fixed seed, so running the script again writes the same files byte for byte.

- woo:      a short rising whoosh with a pop, played when a holder is tapped (about 0.35 s).
- applause: a bright four-note fanfare over a patter of claps and sparkles (2 s).
- fail:     a descending 'wah wah wah waaah' on a muted brass-like tone (1 s).
- music:    a cheerful 8-bar tune at 120 beats a minute (16 s). Every note is written into the
            buffer modulo its length, so the tails of the last bar ring on into the first and
            the loop has no seam.
"""

from __future__ import annotations

import math
import pathlib
import random
import struct
import wave

RATE = 22050
OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sound"


def midi_hz(note: int) -> float:
    return 440.0 * 2 ** ((note - 69) / 12)


NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(name: str) -> int:
    """'C5', 'F#4', 'Bb3' to a MIDI note number (C4 = 60)."""
    base = NOTE_INDEX[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        base, rest = base + 1, rest[1:]
    elif rest.startswith("b"):
        base, rest = base - 1, rest[1:]
    return 12 * (int(rest) + 1) + base


class Buffer:
    """A mono mix buffer; `wrap` makes writes past the end continue at the start (for loops)."""

    def __init__(self, seconds: float, wrap: bool = False):
        self.data = [0.0] * int(round(seconds * RATE))
        self.wrap = wrap

    def add(self, start: float, samples) -> None:
        i0 = int(round(start * RATE))
        n = len(self.data)
        for k, v in enumerate(samples):
            i = i0 + k
            if self.wrap:
                self.data[i % n] += v
            elif 0 <= i < n:
                self.data[i] += v

    def write(self, name: str, peak: float = 0.85) -> pathlib.Path:
        top = max(1e-9, max(abs(v) for v in self.data))
        scale = peak / top * 32767
        frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in self.data)
        OUT.mkdir(parents=True, exist_ok=True)
        target = OUT / f"{name}.wav"
        with wave.open(str(target), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(frames)
        return target


def envelope(t: float, length: float, attack: float, decay: float) -> float:
    """Attack to full, then an exponential fall with time constant `decay`, closed at `length`."""
    if t < attack:
        return t / attack
    tail = max(0.0, min(1.0, (length - t) / 0.01))
    return math.exp(-(t - attack) / decay) * tail


def tone(freq: float, length: float, harmonics=(1.0,), attack=0.005, decay=0.3,
         vibrato=0.0, vib_rate=5.5, bright=None):
    """An additive tone. `bright(t)` (optional) scales the upper harmonics over time."""
    out = []
    phase = [0.0] * len(harmonics)
    for i in range(int(length * RATE)):
        t = i / RATE
        f = freq * (1 + vibrato * math.sin(2 * math.pi * vib_rate * t))
        b = bright(t) if bright else 1.0
        v = 0.0
        for h, amp in enumerate(harmonics):
            phase[h] += 2 * math.pi * f * (h + 1) / RATE
            if h + 1 < RATE / 2 / f:
                v += amp * (b ** h) * math.sin(phase[h])
        out.append(v * envelope(t, length, attack, decay))
    return out


def sweep(f0: float, f1: float, length: float, decay: float):
    """A sine gliding exponentially from f0 to f1, with a soft octave above it."""
    out, phase = [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        f = f0 * (f1 / f0) ** min(1.0, t / (length * 0.7))
        phase += 2 * math.pi * f / RATE
        out.append((math.sin(phase) + 0.3 * math.sin(2 * phase)) * envelope(t, length, 0.006, decay))
    return out


def noise(rng: random.Random, length: float, decay: float, smooth: float = 0.0, attack=0.001):
    """White noise through a one-pole low-pass (smooth 0 = none, near 1 = dull)."""
    out, last = [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * envelope(t, length, attack, decay))
    return out


def highpass(samples, amount=0.9):
    out, prev_in, prev_out = [], 0.0, 0.0
    for v in samples:
        prev_out = amount * (prev_out + v - prev_in)
        prev_in = v
        out.append(prev_out)
    return out


def scaled(samples, gain):
    return [v * gain for v in samples]


def make_woo():
    rng = random.Random(1)
    buf = Buffer(0.36)
    buf.add(0.0, scaled(sweep(330, 1320, 0.34, 0.09), 0.8))
    buf.add(0.0, scaled(highpass(noise(rng, 0.3, 0.08, smooth=0.6, attack=0.04)), 0.35))
    buf.add(0.0, scaled(noise(rng, 0.015, 0.004, smooth=0.3), 0.6))
    buf.write("woo")


BRASSY = tuple(1.0 / n for n in range(1, 13))
SQUAREISH = tuple((1.0 / n if n % 2 else 0.15 / n) for n in range(1, 10))


def make_applause():
    rng = random.Random(2)
    buf = Buffer(2.0)
    for k, name in enumerate(["C5", "E5", "G5"]):
        buf.add(0.11 * k, scaled(tone(midi_hz(note_number(name)), 0.16, SQUAREISH, decay=0.2), 0.3))
    for name in ["C5", "E5", "G5", "C6"]:
        buf.add(0.33, scaled(tone(midi_hz(note_number(name)), 1.5, SQUAREISH, attack=0.01,
                                  decay=0.55, vibrato=0.004), 0.2))
    # Claps: short bright noise bursts, dense at first and thinning out.
    t = 0.3
    while t < 1.9:
        buf.add(t, scaled(highpass(noise(rng, 0.05, 0.012, smooth=0.2), 0.8),
                          rng.uniform(0.25, 0.5)))
        t += rng.uniform(0.02, 0.05) * (1 + (t - 0.3) * 1.2)
    # Sparkles: little high pings.
    for _ in range(12):
        f = midi_hz(rng.choice([84, 88, 91, 96]))
        buf.add(rng.uniform(0.4, 1.6), scaled(tone(f, 0.25, (1.0, 0.0, 0.3), decay=0.06), 0.12))
    fade = len(buf.data) - int(0.3 * RATE)
    for i in range(fade, len(buf.data)):
        buf.data[i] *= (len(buf.data) - i) / (len(buf.data) - fade)
    buf.write("applause")


def make_fail():
    buf = Buffer(1.0)
    notes = [("G3", 0.0, 0.2), ("F#3", 0.2, 0.2), ("F3", 0.4, 0.2), ("E3", 0.6, 0.4)]
    for k, (name, start, length) in enumerate(notes):
        last = k == len(notes) - 1
        def wah(t, length=length):  # the mute opening and closing over each note
            return 0.35 + 0.5 * math.sin(math.pi * min(1.0, t / length))
        buf.add(start, scaled(tone(midi_hz(note_number(name)) * (0.985 if last else 1.0),
                                   length - 0.01, BRASSY, attack=0.02,
                                   decay=0.5 if last else 0.25,
                                   vibrato=0.012 if last else 0.0, vib_rate=6.0, bright=wah), 0.5))
    buf.write("fail", peak=0.55)


def parse_bar(line: str):
    """Eight tokens a bar, one per eighth note: a note name, '-' to hold, '.' to rest."""
    return line.split()


MELODY = [
    "C5 E5 G5 E5 A5 G5 E5 -",
    "A4 C5 E5 C5 D5 E5 C5 -",
    "F5 - E5 D5 C5 - A4 C5",
    "D5 - G5 - B4 C5 D5 -",
    "C5 E5 G5 E5 A5 G5 C6 -",
    "B5 A5 G5 E5 D5 E5 C5 -",
    "A4 C5 F5 A5 G5 F5 E5 D5",
    "D5 - B4 - G4 - . .",
]
CHORDS = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]] * 2
BASS = ["C3", "A2", "F2", "G2"] * 2

BEAT = 0.5  # seconds: 120 beats a minute
EIGHTH = BEAT / 2
BAR = 4 * BEAT


def mallet(freq, length=0.45):
    """A soft marimba-like hit: a sine with a quickly fading inharmonic partial."""
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        v = math.sin(2 * math.pi * freq * t) + 0.35 * math.exp(-t / 0.03) * math.sin(
            2 * math.pi * freq * 3.9 * t)
        out.append(v * envelope(t, length, 0.002, 0.16))
    return out


def kick():
    out, phase = [], 0.0
    for i in range(int(0.14 * RATE)):
        t = i / RATE
        phase += 2 * math.pi * (50 + 90 * math.exp(-t / 0.03)) / RATE
        out.append(math.sin(phase) * envelope(t, 0.14, 0.001, 0.05))
    return out


def make_music():
    rng = random.Random(3)
    buf = Buffer(len(MELODY) * BAR, wrap=True)
    for bar, line in enumerate(MELODY):
        tokens = parse_bar(line)
        k = 0
        while k < len(tokens):
            name = tokens[k]
            length = 1
            while k + length < len(tokens) and tokens[k + length] == "-":
                length += 1
            if name not in ("-", "."):
                start = bar * BAR + k * EIGHTH
                dur = length * EIGHTH * 0.95
                buf.add(start, scaled(tone(midi_hz(note_number(name)), dur + 0.12, SQUAREISH,
                                           attack=0.012, decay=0.35, vibrato=0.003), 0.22))
            k += length
    for bar, chord in enumerate(CHORDS):
        for step in (1, 3, 5, 7):
            for name in chord:
                buf.add(bar * BAR + step * EIGHTH,
                        scaled(mallet(midi_hz(note_number(name))), 0.08))
        root = note_number(BASS[bar])
        for beat, note in enumerate([root, root + 7, root + 12, root + 7]):
            buf.add(bar * BAR + beat * BEAT,
                    scaled(tone(midi_hz(note), 0.42, (1.0, 0.45, 0.2), attack=0.004, decay=0.18),
                           0.3))
        for beat in range(4):
            at = bar * BAR + beat * BEAT
            if beat in (0, 2):
                buf.add(at, scaled(kick(), 0.45))
            else:
                buf.add(at, scaled(highpass(noise(rng, 0.12, 0.04, smooth=0.3), 0.85), 0.22))
            buf.add(at + EIGHTH, scaled(highpass(noise(rng, 0.03, 0.008), 0.6), 0.12))
    buf.write("music", peak=0.8)


def main():
    make_woo()
    make_applause()
    make_fail()
    make_music()
    for p in sorted(OUT.glob("*.wav")):
        with wave.open(str(p)) as w:
            print(f"{p.name}: {w.getnframes() / w.getframerate():.2f} s, {p.stat().st_size} bytes")


if __name__ == "__main__":
    main()

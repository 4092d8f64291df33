"""Turns a written score into a stereo loop.

Every part is text: bars are separated by "|", and the tokens of a bar share its length equally.
"-" holds the previous token and "." rests. A part shorter than the song repeats.
"""

import re
from dataclasses import dataclass
from functools import lru_cache
from typing import Callable

import numpy as np

from .synth import RATE, hertz, midi, reverberation

_CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
                 "maj7": (0, 4, 7, 11), "sus": (0, 5, 7)}
_STRUM_SECONDS = 0.008


@dataclass(frozen=True)
class Part:
    voice: Callable
    text: str
    gain: float
    pan: float = 0.0  # -1 left .. 1 right
    bars: range = range(1000)  # the bars in which it plays
    octave: int = 0


class Melody(Part):
    """Tokens are notes, shifted by `octave`."""

    def sounds(self, token, chord, held):
        return [_note(self.voice, midi(token) + 12 * self.octave, held)]


class Backing(Part):
    """Tokens follow the bar's chord in `octave`: 1, 3, 5 and 8 are its notes, and x is all of them."""

    def sounds(self, token, chord, held):
        name, shape = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
        steps = _CHORD_SHAPES[shape]
        lowest = midi(f"C{self.octave}")
        root = midi(f"{name}{self.octave}")
        if token == "x":  # voiced within one octave, so that the chords move by small steps
            return [_note(self.voice, n, held) for n in sorted(lowest + (root + step) % 12 for step in steps)]
        root -= 12 if root - lowest > 7 else 0
        return [_note(self.voice, root + {"1": 0, "3": steps[1], "5": 7, "8": 12}[token], held)]


class Drum(Part):
    """Tokens are single characters: x is a full stroke and o a soft one."""

    def sounds(self, token, chord, held):
        return [_stroke(self.voice) * {"x": 1.0, "o": 0.5}[token]]


@dataclass(frozen=True)
class Song:
    tempo: float  # beats per minute, four to the bar
    chords: str  # one for each bar
    parts: tuple
    swing: float = 0.0  # how late the off-beat eighths come, in beats
    reverb: float = 0.2


@lru_cache(maxsize=None)
def _note(voice, number, held):
    return voice(hertz(number), held)


@lru_cache(maxsize=None)
def _stroke(voice):
    return voice()


def _events(part, bar):
    """Yields (token, start, length) of one bar, in beats."""
    bars = part.text.split("|")
    text = bars[bar % len(bars)]
    tokens = list(text.strip()) if isinstance(part, Drum) else text.split()
    step = 4 / len(tokens)
    for index, token in enumerate(tokens):
        if token not in ("-", "."):
            end = next((i for i in range(index + 1, len(tokens)) if tokens[i] != "-"), len(tokens))
            yield token, index * step, (end - index) * step


def _add_wrapped(track, start, signal):
    """Whatever rings past the end of the loop sounds at its beginning, which leaves no seam."""
    head = signal[:len(track) - start]
    track[start:start + len(head)] += head
    track[:len(signal) - len(head)] += signal[len(head):]


def _render_part(song, part, length):
    beat = 60 / song.tempo
    track = np.zeros(length)
    for bar, chord in enumerate(song.chords.split()):
        for token, start, beats in _events(part, bar) if bar in part.bars else ():
            swung = start + song.swing * (1 - abs(2 * (start % 1) - 1))
            accent = 1.0 if start % 1 == 0 else 0.85
            for string, signal in enumerate(part.sounds(token, chord, beats * beat * 0.92)):
                seconds = (4 * bar + swung) * beat + string * _STRUM_SECONDS
                _add_wrapped(track, round(seconds * RATE) % length, accent * signal)
    return part.gain * track


def render(song):
    """The song as samples of shape (length, 2)."""
    length = round(len(song.chords.split()) * 4 * 60 / song.tempo * RATE)
    channels = np.zeros((2, length))
    for part in song.parts:
        angle = (part.pan + 1) * np.pi / 4
        channels += np.outer((np.cos(angle), np.sin(angle)), _render_part(song, part, length))
    for seed, channel in enumerate(channels):
        _add_wrapped(channel, 0, song.reverb * reverberation(channel, 1.4, seed))
    return channels.T

"""Voices. A pitched one takes (frequency, seconds held) and may ring on; a drum takes nothing."""

import numpy as np

from .synth import band, contour, decay, glide, mix, noise, shaped, struck, timeline, tone, vibrato

_SAW = [1 / n for n in range(1, 13)]


def guitar(frequency, held):
    partials = [abs(np.sin(n * 0.7)) / n for n in range(1, 11)]
    return 1.2 * shaped(tone(held + 0.12, frequency, partials, damping=2.6), release=0.1)


def banjo(frequency, held):
    return 0.6 * shaped(tone(held + 0.2, frequency, (0.8, 1, 0.8, 0.5, 0.5, 0.3, 0.25, 0.15), damping=5), release=0.1)


def zither(frequency, held):
    """Plucked a little flat and pressed up to pitch."""
    seconds = held + 0.6
    pitch = frequency * (1 - 0.03 * decay(seconds, 0.035))
    return 0.8 * shaped(tone(seconds, pitch, (1, 0.6, 0.45, 0.2, 0.22, 0.1, 0.08), damping=3), release=0.3)


def whistler(frequency, held):
    seconds = held + 0.06
    pitch = vibrato(seconds, frequency, 0.012, 6) * (1 - 0.06 * decay(seconds, 0.03))
    return 0.7 * shaped(tone(seconds, pitch, (1, 0.06, 0.02)), 0.03, 0.09)


def flute(frequency, held):
    seconds = held + 0.06
    breath = 0.06 * noise(seconds, frequency * 1.5, frequency * 4)
    return 0.65 * shaped(tone(seconds, vibrato(seconds, frequency, 0.009), (1, 0.4, 0.2, 0.06)) + breath, 0.04, 0.1)


def brass(frequency, held):
    seconds = held + 0.04
    pitch = vibrato(seconds, frequency) * (1 - 0.025 * decay(seconds, 0.02))
    blare = (1 - decay(seconds, 0.025)) * (0.55 + 0.45 * decay(seconds, 0.2))
    body = tone(seconds, pitch * 1.003, (0.6, 0.25)) + blare * tone(seconds, pitch, _SAW[:8])
    return 0.5 * shaped(body, 0.012, 0.06)


def synth_lead(frequency, held):
    seconds = held + 0.04
    pitch = vibrato(seconds, frequency)
    body = tone(seconds, pitch, (1, 0, 0.33, 0, 0.2, 0, 0.1), 0.6) + 0.5 * tone(seconds, pitch * 1.006, _SAW[:6], 0.8)
    return 0.6 * shaped(body, 0.006, 0.06)


def pad(frequency, held):
    seconds = held + 0.2
    body = sum(tone(seconds, frequency * detune, (1, 0.4, 0.2, 0.1, 0.05)) for detune in (0.996, 1, 1.005))
    return 0.3 * shaped(body, 0.15, 0.3)


def keys(frequency, held):
    seconds = held + 0.2
    phase = 2 * np.pi * frequency * timeline(seconds)
    return shaped(np.sin(phase + 1.3 * decay(seconds, 0.3) * np.sin(phase)) * decay(seconds, 0.9), 0.004, 0.2)


def marimba(frequency, held):
    return shaped(struck(0.35 + held, frequency, ((1, 1, 0.17), (4, 0.3, 0.035), (9.2, 0.06, 0.012))), release=0.1)


def bell(frequency, held):
    modes = ((1, 1, 0.2 + held / 3), (2, 0.25, 0.15), (3.01, 0.12, 0.08), (4.2, 0.08, 0.04))
    return shaped(struck(0.5 + held, frequency, modes), release=0.3)


def bass(frequency, held):
    """Rich in low harmonics, which is all that a phone's speaker can play of it."""
    return 0.8 * shaped(tone(held + 0.03, frequency, (1, 0.7, 0.4, 0.22, 0.12), damping=1.5), 0.005, 0.05)


def synth_bass(frequency, held):
    return 0.85 * shaped(tone(held, frequency, _SAW, damping=1.8), 0.004, 0.04)


def thump(seconds, start, end):
    """A skin or a ball: a pitch that drops at once from start to end."""
    pitch = end + (start - end) * decay(seconds, seconds / 9)
    return shaped(tone(seconds, pitch, (1, 0.25)) * decay(seconds, seconds / 4), 0.001)


def burst(seconds, low, high):
    return shaped(noise(seconds, low, high) * decay(seconds, seconds / 5), 0.001, seconds / 4)


def kick():
    return mix((0, 1, thump(0.26, 190, 52)), (0, 0.2, burst(0.02, 800, 3000)))


def snare():
    return mix((0, 0.5, thump(0.13, 300, 185)), (0, 0.7, burst(0.22, 900, 6500)))


def clap():
    slap = burst(0.04, 800, 3200)
    return mix((0, 0.5, slap), (0.011, 0.6, slap), (0.022, 0.7, burst(0.17, 800, 3500)))


def hat():
    return 0.5 * burst(0.07, 6000, 10000)


def shaker():
    return 0.65 * shaped(burst(0.11, 4000, 8500), 0.015)


def block(frequency=880):
    return 0.5 * shaped(struck(0.1, frequency, ((1, 1, 0.02), (2.6, 0.4, 0.008))), 0.001)


def low_block():
    return block(620)


def big_drum():
    return mix((0, 1, thump(0.5, 170, 82)), (0, 0.35, burst(0.12, 150, 900)))


def cymbal():
    return 0.3 * burst(1.8, 3500, 9000)


def gong():
    modes = ((1, 1, 0.9), (1.52, 0.7, 0.8), (2.09, 0.6, 0.7), (2.76, 0.4, 0.5), (3.9, 0.3, 0.5), (5.4, 0.15, 0.3))
    return 0.25 * shaped(struck(3, 147, modes), 0.01, 1)


def referee_whistle(seconds):
    """Two chambers, and the pea that rattles in them."""
    pea = np.sin(2 * np.pi * 34 * timeline(seconds))
    pitch = 2350 * (1 + 0.025 * pea) * (1 - 0.1 * decay(seconds, 0.015))
    body = tone(seconds, pitch) + 0.4 * tone(seconds, pitch * 1.13) + 0.15 * noise(seconds, 1800, 3500)
    return shaped(body * (0.75 + 0.25 * pea), 0.015, 0.04)


def crowd(seconds, pitches, levels):
    """Many voices on an open vowel, following the contours of relative pitch and of level."""
    random = np.random.default_rng(7)
    voices = sum(tone(seconds, glide(seconds, *(random.uniform(170, 430) * np.array(pitches)
                                                * random.uniform(0.93, 1.07, len(pitches)))), _SAW[:6])
                 * contour(seconds, *random.uniform(0.2, 1, 7)) for _ in range(28))
    roar = 0.3 * band(voices, 550, 1400) + 0.7 * noise(seconds, 400, 2200)
    return shaped(roar * contour(seconds, *levels), 0.06, 0.4)


def applause(seconds):
    random = np.random.default_rng(3)
    hands = [burst(0.04, low, low * 2.5) for low in (700, 950, 1250, 1600)]
    starts = random.triangular(0, seconds / 4, seconds, round(70 * seconds))
    return mix(*((start, random.uniform(0.2, 0.7), hands[i % 4]) for i, start in enumerate(starts)))

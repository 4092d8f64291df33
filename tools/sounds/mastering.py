"""Brings sounds to a common level, and measures what was written."""

import numpy as np

from .synth import RATE, band

MUSIC_LEVEL = -16.0  # dB below full scale, as `loudness` measures it
EFFECT_LEVEL = -16.0
_LEVEL_TOLERANCE = 1.0  # dB
_CEILING = 0.85  # leaves room for the overshoot of the Vorbis codec and of resampling
_SHORTEST_LOOP = 30  # seconds
_WINDOW = RATE // 10  # about how long the ear takes to judge a level


class SoundError(Exception):
    """A sound is out of bounds."""


def _window_powers(samples):
    mono = samples.mean(axis=1) if samples.ndim == 2 else samples
    energy = np.cumsum(np.pad(band(mono, 90, 12000), (1, _WINDOW)) ** 2)
    return (energy[_WINDOW:] - energy[:-_WINDOW]) / _WINDOW


def loudness(samples):
    """The level in dB, without the deep bass: of the loudest tenth of a second if mono, else the mean."""
    powers = _window_powers(samples)
    return 10 * np.log10((powers.max() if samples.ndim == 1 else powers.mean()) + 1e-12)


def levelled(samples, level):
    """Scaled to the level, with its peaks rounded off below the ceiling."""
    return _CEILING * np.tanh(samples * 10 ** ((level + 0.4 - loudness(samples)) / 20) / _CEILING)


def _require(condition, name, problem):
    if not condition:
        raise SoundError(f"{name}: {problem}")


def _check_level(name, samples, level):
    measured = loudness(samples)
    _require(abs(measured - level) <= _LEVEL_TOLERANCE, name, f"level is {measured:.1f} dB, not {level} dB")
    _require(np.abs(samples).max() < 0.99, name, "a sample is clipped")
    return f"{name:20}{len(samples) / RATE:6.2f} s {measured:6.1f} dB  peak {np.abs(samples).max():.2f}"


def check_effect(name, samples):
    """Returns a line of measurements, or raises SoundError."""
    _require(max(abs(samples[0]), abs(samples[-1])) < 0.002, name, "starts or ends with a click")
    return _check_level(name, samples, EFFECT_LEVEL)


def check_loop(name, samples):
    """Returns a line of measurements, or raises SoundError."""
    _require(len(samples) >= _SHORTEST_LOOP * RATE, name, f"shorter than {_SHORTEST_LOOP} s")
    jump = np.abs(samples[0] - samples[-1]).max()
    usual = np.percentile(np.abs(np.diff(samples, axis=0)), 95)
    _require(jump <= usual, name, f"jumps by {jump:.3f} at the seam, where {usual:.3f} is usual")
    _require(samples[-_WINDOW:].std() > 0.05 * samples.std(), name, "falls silent before the seam")
    return f"{_check_level(name, samples, MUSIC_LEVEL)}  seam {jump:.3f} (limit {usual:.3f})"

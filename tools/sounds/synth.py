"""Signal primitives. A signal is a numpy array of mono samples at RATE."""

import numpy as np

RATE = 44100
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_HIGHEST_PARTIAL = 11000  # Hz; nothing above it, which keeps every tone soft and free of aliasing


def midi(name):
    """The MIDI number of a note such as "C4", "F#5" or "Bb3"."""
    return 12 * (int(name[-1]) + 1) + _SEMITONES[name[0]] + name.count("#") - name.count("b")


def hertz(number):
    return 440.0 * 2 ** ((number - 69) / 12)


def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def decay(seconds, time_constant):
    return np.exp(-timeline(seconds) / time_constant)


def contour(seconds, *values):
    """A line through values that are spread evenly over the duration."""
    return np.interp(timeline(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *frequencies):
    """A pitch contour that is even to the ear."""
    return np.exp(contour(seconds, *np.log(frequencies)))


def vibrato(seconds, frequency, depth=0.006, rate=5.5, onset=0.25):
    t = timeline(seconds)
    return frequency * (1 + depth * np.minimum(t / onset, 1) * np.sin(2 * np.pi * rate * t))


def shaped(signal, attack=0.002, release=0.02):
    """Rounds both ends, so that the signal starts and stops without a click."""
    t = np.arange(len(signal)) / RATE
    gate = np.minimum(t / attack, 1) * np.minimum((t[-1] - t) / release, 1)
    return signal * np.sin(gate * np.pi / 2) ** 2


def tone(seconds, frequency, partials=(1,), damping=0.0):
    """Harmonics over a pitch or a pitch contour. Harmonic n dies away at damping * n per second."""
    t = timeline(seconds)
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(frequency, t.shape)) / RATE
    signal = np.zeros_like(t)
    for n, level in enumerate(partials, 1):
        if level and n * np.max(frequency) < _HIGHEST_PARTIAL:
            signal += level * np.sin(n * phase) * np.exp(-damping * n * t)
    return signal


def struck(seconds, frequency, modes):
    """A struck body: modes are (frequency ratio, level, time constant)."""
    return sum(level * tone(seconds, frequency * ratio) * decay(seconds, time_constant)
               for ratio, level, time_constant in modes)


def band(signal, low, high):
    """A gentle band-pass filter between two frequencies."""
    size = 1 << len(signal).bit_length()
    f = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal, size) * response)[:len(signal)]


def noise(seconds, low, high, seed=0):
    """Band-limited noise, about as strong as a full sine."""
    signal = band(np.random.default_rng(seed).standard_normal(round(seconds * RATE)), low, high)
    return 0.5 * signal / signal.std()


def whoosh(seconds, *centres):
    """Noise whose band travels through the centre frequencies."""
    position = np.log2(glide(seconds, *centres))
    octaves = np.arange(np.floor(position.min()), position.max() + 0.5, 0.5)
    return sum(noise(seconds, 2 ** (octave - 0.2), 2 ** (octave + 0.2), seed)
               * np.maximum(1 - 2 * np.abs(position - octave), 0) for seed, octave in enumerate(octaves))


def mix(*layers):
    """Sums layers given as (start in seconds, gain, signal)."""
    starts = [round(start * RATE) for start, _, _ in layers]
    result = np.zeros(max(start + len(layer[2]) for start, layer in zip(starts, layers)))
    for start, (_, gain, signal) in zip(starts, layers):
        result[start:start + len(signal)] += gain * signal
    return result


def reverberation(signal, seconds, seed=0):
    """What a room of this decay time answers; longer than the signal by that time."""
    response = shaped(noise(seconds, 250, 4500, seed) * decay(seconds, seconds / 6), attack=0.025)
    response /= np.sqrt(np.sum(response ** 2))
    length = len(signal) + len(response)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:length]


def in_room(signal, wet=0.15, seconds=0.5):
    return mix((0, 1, signal), (0, wet, reverberation(signal, seconds)))
